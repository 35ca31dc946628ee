/*
 * Builds one panel out of up to five device groups, each with a status caption, an optional on/off
 * switch and the elements of a sub-panel that is created on the first build and then kept.
 * EinstellungenRechts adds the groups and notes their IDs in IDRec, which the caption and back
 * methods need afterwards. The captions come from the stored settings, the switch states from the
 * devices that are open. RechtsAnpassen passes a flipped switch to the caller's callback, and for
 * some devices to the sub-panel as well. SpeichereRechts hands the saving down to the sub-panels
 * that exist.
 */
#include "ui/rightpanel/geraete_rechts.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "ui/rightpanel/cat_rechts.h"
#include "ui/rightpanel/geraete_hooks.h"
#include "ui/rightpanel/gps_rechts.h"
#include "ui/rightpanel/keyer_rechts.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_geraete_intern.h"
#include "ui/rightpanel/rotor_rechts.h"
#include "ui/rightpanel/webcall_rechts.h"

using namespace kv::detail::rechts;

namespace {
// Returns nullptr as long as there are no settings, so the callers test the result before they
// read from it.
ToSetupGeraete* Geraete() { return oSetups ? oSetups->getGeraete() : nullptr; }

String Titel(const char16_t* titel, const String& status) { return u"<b>" + Uebersetze(titel) + u"</b>" + status; }
}  // namespace

// The five device flags are plain bools in the order CAT, GPS, rotor, keyer, web, which is not the
// order in which the groups appear; swapped arguments would still compile. The callbacks may be
// left empty, as RechtsAnpassen tests each before calling it.
TGeraeteControlRechtsCtrl::TGeraeteControlRechtsCtrl(TqkForm* Owner, bool InUnterEbene, bool acat, bool agps,
                                                     bool arotor, bool akeyer, bool aweb, bool aMitSwitch,
                                                     TKeyerRechtsAktualisierenproc akeyeraktualisierenproc,
                                                     TGeraetEinAusProc aCatEinAusProc,
                                                     TGeraetEinAusProc aKeyerEinAusProc,
                                                     TGeraetEinAusProc aRotorEinAusProc,
                                                     TGeraetEinAusProc aGPSEinAusProc)
    : TControlRechtsCtrlCustom(Owner, eFarbNrAllg, InUnterEbene),
      cat(acat),
      gps(agps),
      rotor(arotor),
      keyer(akeyer),
      web(aweb),
      keyeraktualisierenproc(std::move(akeyeraktualisierenproc)),
      MitSwitch(aMitSwitch),
      KeyerEinAusProc(std::move(aKeyerEinAusProc)),
      RotorEinAusProc(std::move(aRotorEinAusProc)),
      GPSEinAusProc(std::move(aGPSEinAusProc)),
      CatEinAusProc(std::move(aCatEinAusProc)) {}

// Defined here because the header only forward-declares the sub-panel classes, and unique_ptr
// needs the complete type to delete them. The explicit resets also fix the order, transceiver
// first and look-ups last; the members by themselves would go in reverse order of declaration.
TGeraeteControlRechtsCtrl::~TGeraeteControlRechtsCtrl() {
    catcontrolrechtsctrl.reset();
    gpscontrolrechtsctrl.reset();
    rotorcontrolrechtsctrl.reset();
    keyercontrolrechtsctrl.reset();
    WebCallcontrolrechtsctrl.reset();
}

// Does nothing on a panel without switches, so the caption methods can call it in either case. A
// group ID of 0 means that the group has not been added yet; then only the element bound to the
// address wert is addressed.
void TGeraeteControlRechtsCtrl::Schalter(Integer gruppe, bool* wert, bool zeigen) {
    if (!MitSwitch) return;
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    if (gruppe > 0) r->VisibleElementByIDinArr(gruppe, true, zeigen);
    r->VisibleElement(wert, zeigen);
}

// Besides making the text, this shows or hides the switch and sets it to the real state of the
// device. A selected slot with a type name gives "eingestellt:" and that name; a selected slot
// without one counts as not set up and hides the switch. Without settings the status stays empty
// and the switch visible.
String TGeraeteControlRechtsCtrl::GetCATCaption() {
    String status;
    bool zeigen = true;
    if (ToSetupGeraete* g = Geraete()) {
        const ToSetupGeraeteCAT& c = g->CAT;
        if (c.CAT_Nr >= 1 && c.CAT_Nr <= 4) {
            const String& typ = c.EinCAT[c.CAT_Nr].Typname;
            zeigen = !typ.empty();
            status = zeigen ? Uebersetze(u"eingestellt:") + u" " + typ : Uebersetze(u"nicht eingerichtet");
        } else {
            // No slot is selected: one named slot among the four is enough for "nicht ausgewählt"
            // and a visible switch. With all four names empty the switch is hidden.
            bool irgendeiner = false;
            for (Integer i = 1; i <= 4; ++i) irgendeiner = irgendeiner || !c.EinCAT[i].Typname.empty();
            zeigen = irgendeiner;
            status = Uebersetze(irgendeiner ? u"nicht ausgewählt" : u"nicht eingerichtet");
        }
    }
    Schalter(IDRec.ID_Gruppe_CAT, &RechtsRec.CAT_b, zeigen);
    if (MitSwitch) {
        ICatSS* c = Cat();
        // The device may have been opened or closed since the build, for instance in the
        // sub-panel, so CAT_b is read afresh and then pushed to the form; without UpdateElement
        // the switch would go on showing the old state.
        RechtsRec.CAT_b = c && c->isOpen();
        if (TRechtsCtrlBasis* r = Rechts()) r->UpdateElement(&RechtsRec.CAT_b);
    }
    return Titel(u"TRX (CAT)", status);
}

String TGeraeteControlRechtsCtrl::GetKeyerCaption() {
    static const char16_t* const kArten[] = {u"Soundkarte eingestellt", u"WinKeyer eingestellt", u"PTT eingestellt",
                                             u"CW-Keyer über CAT eingestellt"};
    // Types 1 to 4 pick the text at index typ - 1, so 3 gives "PTT eingestellt". Missing settings
    // count as 0, which like other values outside the range reads as not set up and hides the
    // switch.
    const Integer typ = Geraete() ? Integer(Geraete()->Keyer.Keyer_Typ) : 0;
    const bool da = typ >= 1 && typ <= 4;
    Schalter(IDRec.ID_Gruppe_Keyer, &RechtsRec.keyer_b, da);
    return Titel(u"CW-Keyer", Uebersetze(da ? kArten[typ - 1] : u"nicht eingerichtet"));
}

String TGeraeteControlRechtsCtrl::GetRotorCaption() {
    String status = Uebersetze(u"nicht eingerichtet");
    bool zeigen = false;
    if (ToSetupGeraete* g = Geraete()) {
        const ToSetupGeraeteRotor& ro = g->Rotor;
        // A selected rotor is reported by its number alone, for example "Nr.2 eingestellt". With
        // none selected, a protocol name on interface 1 or 2 still keeps the switch visible.
        if (ro.Rotor_Nr >= 1 && ro.Rotor_Nr <= 4) {
            status = Uebersetze(u"Nr.") + IntToStr(ro.Rotor_Nr) + u" " + Uebersetze(u"eingestellt");
            zeigen = true;
        } else if (!ro.EinRotor[1].Typ.empty() || !ro.EinRotor[2].Typ.empty()) {
            status = Uebersetze(u"nicht ausgewählt");
            zeigen = true;
        }
    }
    Schalter(IDRec.ID_Gruppe_Rotor, &RechtsRec.rotor_b, zeigen);
    return Titel(u"Rotor", status);
}

String TGeraeteControlRechtsCtrl::GetGPSCaption() {
    // The port alone decides: 0 stands for no port chosen, whatever the other serial values are.
    const bool da = Geraete() && Geraete()->GPS.RS232.Port != 0;
    Schalter(IDRec.ID_Gruppe_GPS, &RechtsRec.gps_b, da);
    return Titel(u"GPS", Uebersetze(da ? u"eingerichtet" : u"nicht eingerichtet"));
}

String TGeraeteControlRechtsCtrl::GetWebCaption() {
    String namen;
    if (oSetups) {
        const ToSetupExternCallBook& cb = oSetups->getExtern()->Callbook;
        for (Integer i = 1; i <= 10; ++i) {
            const ToSetupExternEinCallBook& e = cb.EinCB[i];
            // An entry is listed only if it has both a name and a path and is enabled for parsing
            // or for the web view. Two such entries named A and B give "eingestellt: A, B"; none
            // gives "nicht eingerichtet".
            if (e.Name.empty() || e.Pfad.empty() || !(e.Parse || e.Web)) continue;
            if (!namen.empty()) namen += u", ";
            namen += e.Name;
        }
    }
    // The doubled && is the VCL way to show a single & in a caption, where one alone would mark a
    // shortcut key.
    return Titel(u"Web-Abfragen && Callbook",
                 namen.empty() ? Uebersetze(u"nicht eingerichtet") : Uebersetze(u"eingestellt:") + u" " + namen);
}

// The sub-panel may have changed the selection or the connection, so the caption is computed
// again; GetCATCaption brings the switch up to date along the way. The other back methods work the
// same way for their groups.
void TGeraeteControlRechtsCtrl::CATZurueck(TObject*) {
    if (TRechtsCtrlBasis* r = Rechts()) r->ChangeCaption(IDRec.ID_Gruppe_CAT, GetCATCaption(), true);
}
void TGeraeteControlRechtsCtrl::KeyerZurueck(TObject*) {
    if (TRechtsCtrlBasis* r = Rechts()) r->ChangeCaption(IDRec.ID_Gruppe_Keyer, GetKeyerCaption(), true);
}
void TGeraeteControlRechtsCtrl::RotorZurueck(TObject*) {
    if (TRechtsCtrlBasis* r = Rechts()) r->ChangeCaption(IDRec.ID_Gruppe_Rotor, GetRotorCaption(), true);
}
void TGeraeteControlRechtsCtrl::GPSZurueck(TObject*) {
    if (TRechtsCtrlBasis* r = Rechts()) r->ChangeCaption(IDRec.ID_Gruppe_GPS, GetGPSCaption(), true);
}
void TGeraeteControlRechtsCtrl::WebZurueck(TObject*) {
    if (TRechtsCtrlBasis* r = Rechts()) r->ChangeCaption(IDRec.ID_Gruppe_Web, GetWebCaption(), true);
}

void TGeraeteControlRechtsCtrl::EinstellungenRechts() {
    // A rebuild gives out new IDs. Clearing the old ones first keeps the caption methods, which
    // run before their group is added, from addressing elements of the previous build.
    IDRec = TGeraeteRechtsIDRec{};
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    DatenInitialisiert = true;
    Spur(u"EinstellungenRechts", u" in");
    ICatSS* c = Cat();
    IKeyerSS* k = Keyer();
    IRotorSS* ro = Rotor();
    IGPSSS* g = GPS();
    // Set before the groups are added, because AddStdGruppe binds the switches to the addresses of
    // these fields.
    RechtsRec.CAT_b = c && c->isOpen();
    RechtsRec.keyer_b = k && k->isOpen();
    RechtsRec.rotor_b = ro && ro->isOpen();
    RechtsRec.gps_b = g && g->isOpen();
    // As part of another panel this one adds neither header nor colour, since the outer panel has
    // its own.
    if (!inunterebene) {
        r->SetFarbNr(eFarbNrAllg);
        r->SetModulIndex(enumHauptModul(0));
        r->SetExpertenModusVisible(true);
        r->AddStdHeader(Uebersetze(u"Einstellungen für Geräte && Web"), Uebersetze(u"Geräte-Einstellungen"));
    }
    const TNotifyEvent anpassen = [this](TObject* o) { RechtsAnpassen(o); };
    const TNotifyEvent kein;
    // One group: caption, short caption, back event, switch (none for the look-ups), ID, sub-panel.
    auto gruppe = [&](const String& caption, const char16_t* kurz, const TNotifyEvent& zurueck,
                      const char16_t* hinweis, bool* wert, Integer& id, const std::function<String()>& neuCaption,
                      TControlRechtsCtrlCustom& sub) {
        if (MitSwitch && wert) {
            r->AddStdGruppe(caption, Uebersetze(kurz), false, zurueck, Uebersetze(hinweis), eRechtsCtrlSwitch, wert,
                            anpassen);
            // The ID has to be taken before the sub-panel adds its elements, since GetLastID
            // refers to the element added last.
            id = r->GetLastID();
            // The caption passed in was computed while the ID was still 0, so that call could not
            // reach the group. This second call is made for its effect on the switch, and its text
            // is dropped.
            neuCaption();  // the switch follows the status now that the group's ID is known
        } else {
            r->AddStdGruppe(caption, Uebersetze(kurz), false, zurueck, String(), eRechtsCtrlFeldtypNone, nullptr, kein);
            id = r->GetLastID();
        }
        sub.EinstellungenRechts();
        r->AddStdEndGruppe();
    };
    if (cat) {
        // The sub-panel survives a rebuild, and with it the state it holds, such as the device to
        // be opened again on closing. The true tells it that it is nested, so that it leaves out
        // its own header.
        if (!catcontrolrechtsctrl) catcontrolrechtsctrl = std::make_unique<TCATControlRechtsCtrl>(RechtsOwner, true);
        gruppe(GetCATCaption(), u"TRX", [this](TObject* o) { CATZurueck(o); }, u"CAT einschalten", &RechtsRec.CAT_b,
               IDRec.ID_Gruppe_CAT, [this] { return GetCATCaption(); }, *catcontrolrechtsctrl);
    }
    if (keyer) {
        if (!keyercontrolrechtsctrl)
            keyercontrolrechtsctrl = std::make_unique<TKeyerControlRechtsCtrl>(RechtsOwner, true, keyeraktualisierenproc);
        // Assigned on each build, not just at creation, so a file name changed in between reaches
        // the existing keyer panel.
        keyercontrolrechtsctrl->TexteSaveDateiName = KeyerTexteSaveDateiname;
        gruppe(GetKeyerCaption(), u"CW-Keyer", [this](TObject* o) { KeyerZurueck(o); }, u"Keyer einschalten",
               &RechtsRec.keyer_b, IDRec.ID_Gruppe_Keyer, [this] { return GetKeyerCaption(); }, *keyercontrolrechtsctrl);
    }
    if (rotor) {
        if (!rotorcontrolrechtsctrl)
            rotorcontrolrechtsctrl = std::make_unique<TRotorControlRechtsCtrl>(RechtsOwner, true);
        gruppe(GetRotorCaption(), u"Rotor", [this](TObject* o) { RotorZurueck(o); }, u"Rotor einschalten",
               &RechtsRec.rotor_b, IDRec.ID_Gruppe_Rotor, [this] { return GetRotorCaption(); },
               *rotorcontrolrechtsctrl);
    }
    if (gps) {
        if (!gpscontrolrechtsctrl) gpscontrolrechtsctrl = std::make_unique<TGPSControlRechtsCtrl>(RechtsOwner, true);
        gruppe(GetGPSCaption(), u"GPS", [this](TObject* o) { GPSZurueck(o); }, u"GPS einschalten", &RechtsRec.gps_b,
               IDRec.ID_Gruppe_GPS, [this] { return GetGPSCaption(); }, *gpscontrolrechtsctrl);
    }
    if (web) {
        if (!WebCallcontrolrechtsctrl)
            WebCallcontrolrechtsctrl = std::make_unique<TWebCallControlRechtsCtrl>(RechtsOwner, true);
        // The null pointer in place of a switch field sends this group into the branch without a
        // switch, even when MitSwitch is set.
        gruppe(GetWebCaption(), u"Call-Abfragen", [this](TObject* o) { WebZurueck(o); }, u"", nullptr,
               IDRec.ID_Gruppe_Web, [this] { return GetWebCaption(); }, *WebCallcontrolrechtsctrl);
    }
    Spur(u"EinstellungenRechts", u" out");
}

void TGeraeteControlRechtsCtrl::RechtsAnpassen(TObject* Sender) {
    if (!AnpassenErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    TRechtsAnpassenLauf lauf(*this, KlassenName());
    // The sender is recognised by the address of the field its element is bound to, so the
    // comparisons below work with pointers and not with values.
    void* v = r->GetVarPointer(dynamic_cast<TControl*>(Sender));
    r->DatenAusForm();
    ToSetupGeraete* g = Geraete();
    if (v == &RechtsRec.CAT_b) {
        // Tells the sub-panel which slot was in use: with CAT_Nr 2, switching on gives 2 and
        // switching off gives 0. It is set before the callback runs, which may itself rebuild or
        // query the panel.
        if (catcontrolrechtsctrl) catcontrolrechtsctrl->startcatnr = RechtsRec.CAT_b && g ? g->CAT.CAT_Nr : 0;
        if (CatEinAusProc) CatEinAusProc(RechtsRec.CAT_b);
    }
    if (v == &RechtsRec.keyer_b && KeyerEinAusProc) KeyerEinAusProc(RechtsRec.keyer_b);
    if (v == &RechtsRec.rotor_b) {
        if (rotorcontrolrechtsctrl)
            rotorcontrolrechtsctrl->Startrotornr = RechtsRec.rotor_b && g ? g->Rotor.Rotor_Nr : 0;
        if (RotorEinAusProc) RotorEinAusProc(RechtsRec.rotor_b);
    }
    if (v == &RechtsRec.gps_b) {
        // The GPS panel reopens the receiver on closing if startgpsnr is above 0. Setting 0 here
        // keeps a receiver that was switched off from coming back on.
        if (gpscontrolrechtsctrl) gpscontrolrechtsctrl->startgpsnr = RechtsRec.gps_b ? 1 : 0;
        if (GPSEinAusProc) GPSEinAusProc(RechtsRec.gps_b);
    }
}

void TGeraeteControlRechtsCtrl::SpeichereRechts(bool onclose_oder_neuaufbau) {
    if (!SpeichernErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    Spur(u"SpeichereRechts", u" in (onclose_oder_neuaufbau:" + JaNeinText(onclose_oder_neuaufbau) + u")");
    {
        // The block ends the lock before the sub-panels save, since they read the form and take
        // locks of their own.
        TRechtsSperre sperre(r);
        r->DatenAusForm();
    }
    // Sub-panels are made only for the groups asked for, so each pointer may be null. The flag is
    // passed on unchanged, because it decides there whether a device is opened again.
    if (catcontrolrechtsctrl) catcontrolrechtsctrl->SpeichereRechts(onclose_oder_neuaufbau);
    if (gpscontrolrechtsctrl) gpscontrolrechtsctrl->SpeichereRechts(onclose_oder_neuaufbau);
    if (rotorcontrolrechtsctrl) rotorcontrolrechtsctrl->SpeichereRechts(onclose_oder_neuaufbau);
    if (keyercontrolrechtsctrl) keyercontrolrechtsctrl->SpeichereRechts(onclose_oder_neuaufbau);
    if (WebCallcontrolrechtsctrl) WebCallcontrolrechtsctrl->SpeichereRechts(onclose_oder_neuaufbau);
    Spur(u"SpeichereRechts", u" out");
}
