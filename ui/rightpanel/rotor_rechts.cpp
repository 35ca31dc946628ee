/*
 * Builds and runs the settings panel for up to two rotors, with a test mode that connects to one,
 * reads its direction and sends a new one. EinstellungenRechts loads the stored values and binds
 * controls to fields by address; RechtsAnpassen finds a changed field by that address and carries
 * it into RechtsRec.alleRotor, which SpeichereRechts hands to EinstellungenKVCtrl. IDs gathered in
 * IDRec during the build let later methods show, hide or recaption elements, so the build must
 * come first. Both rotors share one controller and one test timer; arrays are indexed by rotor
 * number, 1 or 2.
 */
#include "ui/rightpanel/rotor_rechts.h"
#include "ui/rightpanel/einstellungen_rechts_rolle.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "ui/rightpanel/gps_rechts.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_geraete_intern.h"

#include <algorithm>

using namespace kv::detail::rechts;

TRotorControlRechtsCtrl::TRotorControlRechtsCtrl(TqkForm* Owner, bool InUnterEbene)
    : TControlRechtsCtrlCustom(Owner, eFarbNrAllg, InUnterEbene) {
    // The methods below test this pointer before using it, so the panel can still be built and
    // edited without a controller.
    EinstellungenKVCtrl = RechtsEinstellungen().ErstelleEinstellungenKVCtrl();
}

TRotorControlRechtsCtrl::~TRotorControlRechtsCtrl() {
    // The timer goes first because its tick handler reads through EinstellungenKVCtrl.
    TimerRotor.reset();
    EinstellungenKVCtrl.reset();
}

// Builds the comma-separated radio entries so that an entry's index equals the rotor number, with
// 0 for no rotor. A gap is filled with "---": if only rotor 2 has a type, letzter is 2 and the
// entries are the "Kein Rotor" text, "---" and "Rotor 2", which keeps rotor 2 at index 2. With no
// type set at all the result is empty.
String TRotorControlRechtsCtrl::GetRotorAuswahlEintraege() const {
    Integer letzter = 0;
    for (Integer n = 1; n <= 2; ++n)
        if (HatTyp(n)) letzter = n;
    if (letzter == 0) return String();
    String s = Uebersetze(u"\"Kein Rotor verbunden und eingeschaltet\"");
    for (Integer n = 1; n <= letzter; ++n)
        s += HatTyp(n) ? u",\"" + Uebersetze(u"Rotor") + u" " + IntToStr(n) + u"\"" : String(u",---");
    return s;
}

// Takes the protocol names from the rotor object, or from a fixed list when there is none, and
// sorts them without regard to case. GetProtokollEintraege stores an index into this list and
// RechtsAnpassen turns the index back into a name using a freshly built list, so both must get the
// same order.
std::vector<String> TRotorControlRechtsCtrl::ProtokollListe() const {
    TStringList l;
    if (IRotorSS* ro = Rotor()) {
        ro->GetProtokolle(l);
    } else {
        for (const char16_t* p : {u"-", u"Yaesu GS232B", u"Hygain DCU-1", u"Hygain DCU-3", u"CBOX 2003"}) l.Add(p);
    }
    std::vector<String> v = l.ToStringArray();
    std::stable_sort(v.begin(), v.end(), [](const String& a, const String& b) { return CompareText(a, b) < 0; });
    return v;
}

// Besides returning the entries, this sets TreiberTyp_i[n] to the position of the stored type, so
// the combo box bound to that field starts on the right entry. The number is not checked here; it
// has to be 1 or 2.
String TRotorControlRechtsCtrl::GetProtokollEintraege(Integer n) {
    const std::vector<String> l = ProtokollListe();
    RechtsRec.TreiberTyp_i[size_t(n)] = LetzterGleicher(l, RechtsRec.alleRotor.rRotor[size_t(n)].Typ_s);
    return KommaText(l);
}

// Works like GetProtokollEintraege: it returns the entries and sets Baudrate_i[n] from the stored
// rate. The list comes from the GPS panel's FuelleBaudraten, which RechtsAnpassen also uses to map
// the index back.
String TRotorControlRechtsCtrl::GetBaudrateEintraege(Integer n) {
    TStringList l;
    TGPSControlRechtsCtrl::FuelleBaudraten(l);
    RechtsRec.Baudrate_i[size_t(n)] = LetzterGleicher(l, RechtsRec.alleRotor.rRotor[size_t(n)].RS232.Baud_s);
    return l.CommaText();
}

// The caption depends on whether the slot has a type, so it must be set again whenever a type is
// chosen or deleted.
String TRotorControlRechtsCtrl::GetKapitelCaption(Integer n) const {
    if (!HatTyp(n)) return Uebersetze(u"neuen Rotor einrichten");
    return Uebersetze(u"Rotor") + u" " + Uebersetze(u"Nr.") + IntToStr(n);
}

// Summarises the settings common to both rotors for the chapter heading. Automatic start is
// mentioned only when it is on, while one of the two polling texts is always added.
String TRotorControlRechtsCtrl::GetEinstellungenWerte() const {
    String s;
    if (RechtsRec.alleRotor.checkautoRotor_b)
        TRechtsCtrlBasis::AddEingestellt(s, Uebersetze(u"automatisch starten"), true);
    TRechtsCtrlBasis::AddEingestellt(
        s, Uebersetze(RechtsRec.rRotorintervall_b ? u"Intervallabfrage" : u"Abfrage nur bei Calleingabe"), true);
    TRechtsCtrlBasis::EndEingestellt(s);
    return s;
}

// Yields 0, 1 or 2. The link for a further rotor is offered at exactly 1: at 0 the empty chapter
// of rotor 1 is already shown, and at 2 no slot is free.
Integer TRotorControlRechtsCtrl::AnzahlRotoren() const { return Integer(HatTyp(1)) + Integer(HatTyp(2)); }

void TRotorControlRechtsCtrl::EinstellungenRechts() {
    // Clears the IDs of an earlier build, which would no longer match the elements added below.
    IDRec = TRotorRechtsIDRec{};
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    DatenInitialisiert = true;
    Spur(u"EinstellungenRechts", u" in");
    // These captions are kept as members because the check list items are later looked up by
    // caption in RechtsAnpassen; adding and reading must use the same string.
    sc_cluster = Uebersetze(u"bei Übernahme eines Eintrags aus dem DXCluster Position setzen");
    sc_stopbit = Uebersetze(u"nur ein Stopbit");
    sc_stromversorgung = Uebersetze(u"Stromversorgung aus der RS232");
    // Remembers which rotor is in use if the connection is open now, so that SpeichereRechts can
    // reopen it when the panel closes or is rebuilt.
    if (IRotorSS* ro = Rotor(); ro && ro->isOpen() && oSetups) Startrotornr = oSetups->getGeraete()->Rotor.Rotor_Nr;
    TEinstellungenKVCtrlRecAlleRotor& a = RechtsRec.alleRotor;
    // Has to run before the lines below, which derive the bound helper fields from this record.
    if (EinstellungenKVCtrl) EinstellungenKVCtrl->InitRotor(a);
    RechtsRec.Intervall_i = GeraetIntervallWahl(a.trackRotor_i);
    // The stored value is inverted: radioRotor_i 0 means regular polling, 1 means a query on
    // callsign entry. RechtsAnpassen converts it back.
    RechtsRec.rRotorintervall_b = a.radioRotor_i == 0;
    const TNotifyEvent anpassen = [this](TObject* o) { RechtsAnpassen(o); };
    const TNotifyEvent kein;
    const auto wo = eRechtsCtrlEinstellungenMitte;
    if (!inunterebene) {
        r->SetFarbNr(eFarbNrAllg);
        r->AddStdHeader(Uebersetze(u"Einstellungen für Rotor"), Uebersetze(u"Rotor-Einstellungen"));
    }
    r->AddStdAbsatz(false, wo);
    // GetLastID and the SetLast calls refer to the element added last, so they must follow their
    // Add call before anything else is added.
    IDRec.ID_Absatz_Auswahl1 = r->GetLastID();
    r->SetLastAddVisible(false);
    r->AddStdUeberschrift(Uebersetze(u"Auswahl des Rotors"), true, wo, false);
    r->AddStdAnmerkung(Uebersetze(u"Welcher Rotor soll genutzt werden?"), wo);
    r->AddStdAbsatz(true, wo);
    IDRec.ID_Absatz_Auswahl2 = r->GetLastID();
    r->SetLastAddVisible(false);
    // The radio group is bound to this copy rather than to RotorNr_i, which is a Byte;
    // RechtsAnpassen and SpeichereRechts copy it back after a range check.
    auswahlNr_ = a.RotorNr_i;
    r->AddStdRadiogroup(u" ", &auswahlNr_, kein, GetRotorAuswahlEintraege(), 1, eRechtsCtrlStd, wo);
    IDRec.ID_Radiogroup_Auswahl = r->GetLastID();
    r->AddStdKapitelEx(Uebersetze(u"Einstellungen für alle Rotor-Interfaces"),
                       Uebersetze(u"Angaben zum automatischen Start und zum Abfrageintervall des Rotors."),
                       GetEinstellungenWerte(), true, eRechtsCtrlFeldtypNone, String(), nullptr, String(), nullptr, kein,
                       wo, false);
    // The summary text sits in the element one ID after the chapter's; RechtsAnpassen rewrites its
    // caption through this ID.
    IDRec.ID_KapitelBtn_EinstellungenWerte = r->GetLastID() + 1;
    r->AddStdCheckbox(Uebersetze(u"Verbindung automatisch herstellen, wenn QSOs eingetragen werden"),
                      &a.checkautoRotor_b, anpassen, false, wo, 0);
    // Without expert mode the polling controls appear only if polling is off, so that a user in
    // that state can still switch it on again.
    if (r->Expertenmodus() || !RechtsRec.rRotorintervall_b) {
        r->AddStdCheckbox(Uebersetze(u"regelmäßige Abfrage (empfohlen) , statt nur einmalig nach Rufzeicheneingabe"),
                          &RechtsRec.rRotorintervall_b, anpassen, false, wo, 0);
        r->AddStdRadiogroup(Uebersetze(u"Intervall") + u":", &RechtsRec.Intervall_i, anpassen, IntervallEintraege(), 2,
                            eRechtsCtrlStd, wo);
        r->SetLastAddVisible(RechtsRec.rRotorintervall_b);
    }
    r->AddStdAbsatz(false, wo);
    r->AddStdUeberschrift(Uebersetze(u"Rotor einrichten oder ändern"), true, wo, false);
    r->AddStdAnmerkung(Uebersetze(u"Festlegung der Schnittstellen-Werte der einzelnen Rotor-Interfaces."), wo);
    r->AddStdTabelle(u"ein/aus;", u"R100;", wo);
    for (Integer n = 1; n <= 2; ++n) {
        const size_t k = size_t(n);
        TEinstellungenKVCtrlRecRotor& ro = a.rRotor[k];
        // Derived from the single stored number, so at most one of the two flags is true after the
        // build.
        RechtsRec.RotorAktiv[k] = n == Integer(a.RotorNr_i);
        r->AddStdKapitel(GetKapitelCaption(n), true, eRechtsCtrlCheckbox, Uebersetze(u"diesen Rotor nutzen"),
                         &RechtsRec.RotorAktiv[k], String(), nullptr, anpassen, wo, false, String());
        IDRec.ID_Kapitel_EinRotor[k] = r->GetLastID();
        // Shows the chapters of rotors that have a type. If neither has one, chapter 1 is shown as
        // the place to set up the first rotor; chapter 2 stays hidden until it is asked for.
        r->SetLastAddVisible(HatTyp(n) || (n == 1 && AnzahlRotoren() == 0));
        r->SetLastAddImage(u"rechtsrotorsvg_aktiv", u"rechtsrotorsvg_inaktiv");
        r->AddStdBedeutend(Uebersetze(u"Rotor-Typ"), wo);
        // The helper sets TreiberTyp_i[k] while the arguments are evaluated, so the bound index is
        // already right when the combo box is added.
        r->AddStdComboauswahl(Uebersetze(u"Protokoll"), GetProtokollEintraege(n), &RechtsRec.TreiberTyp_i[k], anpassen,
                              wo);
        r->AddStdBedeutend(Uebersetze(u"Serielle Schnittstelle"), wo);
        r->AddStdComboauswahl(Uebersetze(u"COM-Port"), TGPSControlRechtsCtrl::GetComportEintraege(), &ro.RS232.Port_i,
                              anpassen, wo);
        r->AddStdComboauswahl(Uebersetze(u"Baudrate"), GetBaudrateEintraege(n), &RechtsRec.Baudrate_i[k], anpassen, wo);
        r->AddStdCheckListBox(String(), &RechtsRec.varrs232_s[k], anpassen, 1, wo);
        IDRec.ID_Checklistbox_RS232[k] = r->GetLastID();
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_RS232[k], sc_stopbit, ro.RS232.Stop1Bit_b, true, true);
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_RS232[k], sc_stromversorgung, ro.RS232.VCC_b, true, true);
        r->AddStdBedeutend(Uebersetze(u"Gerätesteuerung"), wo);
        r->AddStdCheckListBox(String(), &RechtsRec.varsteuerung_s[k], anpassen, 1, wo);
        IDRec.ID_Checklistbox_Steuerung[k] = r->GetLastID();
        // This flag belongs to the common record, not to one rotor, so both chapters show the same
        // value.
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_Steuerung[k], sc_cluster, a.checkClusterRotor_b, true, true);
        // The rotor number is captured by value because the handler runs long after this loop
        // variable is gone.
        r->AddStdInternLink(Uebersetze(u"Einstellungen testen"), [this, n](TObject*) { TestmodusEin(n); }, String(), wo);
        IDRec.ID_Internlink_Test[k] = r->GetLastID();
        r->AddStdInternLink(Uebersetze(u"Einstellungen löschen"), [this, n](TObject*) { EinstellungenLoeschen(n); },
                            String(), wo);
        IDRec.ID_Internlink_Loeschen[k] = r->GetLastID();
        r->SetLastAddVisible(!testmodus[k]);
        // Records the ID of the element just added and shows it only if this rotor is in test
        // mode. It must be called directly after the Add call it belongs to.
        auto test = [&](Integer& id) {
            id = r->GetLastID();
            r->SetLastAddVisible(testmodus[k]);
        };
        // Takes the IDs of the received-text field and the log checkbox, which need not be kept:
        // TestmodusEin reaches these two through the address of their bound variable.
        Integer dummy = 0;
        r->AddStdBedeutend(Uebersetze(u"Einstellungen testen"), wo);
        test(IDRec.ID_Ueberschrift_Test[k]);
        r->AddStdAnmerkung(Uebersetze(u"Über diese Funktion können Sie feststellen, ob die Rotor-Einstellungen korrekt "
                                      u"sind und das Programm die Rotorposition empfangen und setzen kann."),
                           wo);
        test(IDRec.ID_Anmerkung_Test[k]);
        r->AddStdSchalter(Uebersetze(u"Verbinden"), [this, n](TObject*) { TestVerbinden(n); }, true, wo);
        test(IDRec.ID_Schalter_Verbinden[k]);
        r->AddStdSchalter(Uebersetze(u"Trennen"), [this, n](TObject*) { TestTrennen(n); }, true, wo);
        test(IDRec.ID_Schalter_Trennen[k]);
        r->AddStdBedeutend(Uebersetze(u"ermittelte Werte"), wo);
        test(IDRec.ID_Label_Testwerte[k]);
        r->AddStdLabel(Uebersetze(u"aktuelle Richtung") + u": ---", wo);
        test(IDRec.ID_Label_TestRichtung[k]);
        r->AddStdEdit(Uebersetze(u"Neue Richtung"), &RechtsRec.eNeueRichtung_s[k], kein, false, false, true, wo);
        test(IDRec.ID_Edit_TestNeueRichtung[k]);
        r->AddStdSchalter(Uebersetze(u"Richtung setzen"), [this, n](TObject*) { TestRichtungSetzen(n); }, true, wo);
        test(IDRec.ID_Schalter_TestNeueRichtungSetzen[k]);
        r->AddStdSchalter(Uebersetze(u"Stop"), [this, n](TObject*) { TestRichtungStop(n); }, true, wo);
        test(IDRec.ID_Schalter_TestNeueRichtungStop[k]);
        r->AddStdEdit(Uebersetze(u"vom Rotor gesendete Zeichenfolgen"), &RechtsRec.RotorText[k], kein, false, false,
                      true, wo);
        test(dummy);
        r->AddStdCheckbox(Uebersetze(u"Protokoll erstellen"), &RechtsRec.Protokoll[k], anpassen, false, wo, 0);
        test(dummy);
        r->AddStdAnmerkung(Uebersetze(u"Wenn es Probleme mit der Ansprache des Rotors gibt, können Sie die "
                                      u"Protokollfunktion aktivieren, dann verbinden, am Rotor eine Richtung "
                                      u"einstellen, dann wieder trennen und die Protokolldatei an die Hotline senden."),
                           wo);
        test(IDRec.ID_Anmerkung_Protokoll1[k]);
        r->AddStdAnmerkung(ProtokollHinweis(), wo);
        test(IDRec.ID_Anmerkung_Protokoll2[k]);
    }
    r->AddStdAbsatz(false, wo);
    IDRec.ID_Absatz_WeitererRotor = r->GetLastID();
    r->SetLastAddVisible(AnzahlRotoren() == 1);
    r->AddStdInternLink(Uebersetze(u"weiteren Rotor einrichten"), [this](TObject* o) { WeiterenRotorEinrichten(o); },
                        u"rechts,imgplus", wo);
    Spur(u"EinstellungenRechts", u" out");
}

// Handles a change in nearly all bound controls. The sender is translated into the address of its
// variable, and the comparisons in the loop pick the matching branch; if none matches, a running
// test is still ended and the summary still refreshed.
void TRotorControlRechtsCtrl::RechtsAnpassen(TObject* Sender) {
    if (!AnpassenErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    TRechtsAnpassenLauf lauf(*this, KlassenName());
    void* v = r->GetVarPointer(dynamic_cast<TControl*>(Sender));
    // Brings the entered values into the bound variables before any of them is read below.
    r->DatenAusForm();
    TEinstellungenKVCtrlRecAlleRotor& a = RechtsRec.alleRotor;
    // The check guards the cast: an index of -1, for example, would turn into 255 as a Byte.
    // Out-of-range values leave RotorNr_i as it was.
    if (auswahlNr_ >= 0 && auswahlNr_ <= 2) a.RotorNr_i = Byte(auswahlNr_);
    for (Integer n = 1; n <= 2; ++n) {
        const size_t k = size_t(n);
        TEinstellungenKVCtrlRecRotor& ro = a.rRotor[k];
        // Any change ends a running test, since the test connection was made with the earlier
        // settings.
        TestTrennen(n);
        if (v == &RechtsRec.TreiberTyp_i[k]) {
            // Cleared first, so an index outside the list leaves the rotor without a type.
            // Caption, selection entries and the link for a further rotor depend on the types and
            // are therefore refreshed afterwards.
            ro.Typ_s.clear();
            const std::vector<String> l = ProtokollListe();
            if (RechtsRec.TreiberTyp_i[k] >= 0 && RechtsRec.TreiberTyp_i[k] < Integer(l.size()))
                ro.Typ_s = l[size_t(RechtsRec.TreiberTyp_i[k])];
            r->ChangeCaption(IDRec.ID_Kapitel_EinRotor[k] + 1, GetKapitelCaption(n), true);
            r->ChangeEintraege(&auswahlNr_, GetRotorAuswahlEintraege(), false);
            r->VisibleElementByID(IDRec.ID_Absatz_WeitererRotor, AnzahlRotoren() == 1, false);
        }
        if (v == &RechtsRec.rRotorintervall_b) {
            a.radioRotor_i = RechtsRec.rRotorintervall_b ? 0 : 1;
            r->VisibleElement(&RechtsRec.Intervall_i, RechtsRec.rRotorintervall_b);
        }
        if (v == &RechtsRec.varsteuerung_s[k])
            r->GetStdCheckListBoxItemChecked(IDRec.ID_Checklistbox_Steuerung[k], sc_cluster, a.checkClusterRotor_b);
        if (v == &RechtsRec.varrs232_s[k]) {
            r->GetStdCheckListBoxItemChecked(IDRec.ID_Checklistbox_RS232[k], sc_stopbit, ro.RS232.Stop1Bit_b);
            r->GetStdCheckListBoxItemChecked(IDRec.ID_Checklistbox_RS232[k], sc_stromversorgung, ro.RS232.VCC_b);
        }
        if (v == &RechtsRec.Baudrate_i[k]) {
            // Every entry is a real rate, the first one included.
            TStringList l;
            TGPSControlRechtsCtrl::FuelleBaudraten(l);
            // Unlike the protocol branch, an index outside the list keeps the previous rate.
            if (RechtsRec.Baudrate_i[k] >= 0 && RechtsRec.Baudrate_i[k] < l.Count())
                ro.RS232.Baud_s = l[RechtsRec.Baudrate_i[k]];
        }
        if (v == &RechtsRec.Protokoll[k]) {
            const bool an = RechtsRec.Protokoll[k];
            // Logging is switched for the controller as a whole, without a rotor number, so both
            // checkboxes are set to the same state and redrawn.
            for (size_t j = 1; j <= 2; ++j) {
                RechtsRec.Protokoll[j] = an;
                r->UpdateElement(&RechtsRec.Protokoll[j]);
            }
            if (EinstellungenKVCtrl) EinstellungenKVCtrl->AktiviereProtokoll(an);
        }
        if (v == &RechtsRec.RotorAktiv[k]) {
            // Switching one rotor on switches the other off, so two are never active together.
            // Example: rotor 1 is active and the user ticks rotor 2; RotorAktiv[1] becomes false
            // and the loop below sets RotorNr_i to 2. Unticking rotor 2 then leaves RotorNr_i at
            // 0, no rotor.
            if (RechtsRec.RotorAktiv[k]) {
                const size_t anderer = k == 1 ? 2 : 1;
                RechtsRec.RotorAktiv[anderer] = false;
                r->UpdateElement(&RechtsRec.RotorAktiv[anderer]);
            }
            a.RotorNr_i = 0;
            for (size_t j = 1; j <= 2; ++j)
                if (RechtsRec.RotorAktiv[j]) a.RotorNr_i = Byte(j);
            // The hidden radio group must follow, otherwise the next read of the form would copy
            // the old number back into RotorNr_i.
            auswahlNr_ = a.RotorNr_i;
            r->UpdateElement(&auswahlNr_);
            // Follows the choice only if a rotor was in use when the panel was built. Deselecting
            // both makes it 0, and SpeichereRechts then does not reopen the connection.
            if (Startrotornr > 0) Startrotornr = a.RotorNr_i;
        }
    }
    // Comes after the loop so that the summary shows the polling mode just changed.
    r->ChangeCaption(IDRec.ID_KapitelBtn_EinstellungenWerte, GetEinstellungenWerte(), true);
}

// Reads the form and stores the rotor record. With false it stops there, as the test and delete
// functions need; with true, on closing or rebuilding, it also ends the test and restarts the
// regular connection.
void TRotorControlRechtsCtrl::SpeichereRechts(bool onclose_oder_neuaufbau) {
    if (!SpeichernErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    Spur(u"SpeichereRechts", u" in (onclose_oder_neuaufbau:" + JaNeinText(onclose_oder_neuaufbau) + u")");
    {
        TRechtsSperre sperre(r);
        r->DatenAusForm();
        if (auswahlNr_ >= 0 && auswahlNr_ <= 2) RechtsRec.alleRotor.RotorNr_i = Byte(auswahlNr_);
        // Intervall_i is a position in kGeraetIntervalle, valid from 0 to 3; with any other value
        // the stored interval is kept.
        if (RechtsRec.Intervall_i >= 0 && RechtsRec.Intervall_i <= 3)
            RechtsRec.alleRotor.trackRotor_i = kGeraetIntervalle[RechtsRec.Intervall_i];
        if (EinstellungenKVCtrl) EinstellungenKVCtrl->SpeicherRotor(RechtsRec.alleRotor);
        if (onclose_oder_neuaufbau) {
            // The argument matters only for the buttons. Timer and test connection are shared, so
            // this also ends a test of rotor 2.
            if (TimerRotor) TestTrennen(1);
            IRotorSS* ro = Rotor();
            // The regular connection is closed before the rotor number is written and opened again
            // afterwards, so it comes back with the new choice. It stays closed if Startrotornr is
            // 0.
            if (ro) ro->close(nullptr, true);
            if (Startrotornr > 0 && oSetups) {
                // Works on a copy of the whole device record, so setGeraete receives the other
                // device settings unchanged.
                ToSetupGeraete g = *oSetups->getGeraete();
                g.Rotor.Rotor_Nr = Byte(Startrotornr);
                oSetups->setGeraete(g);
                if (ro) ro->open(nullptr, true);
            }
        }
    }
    Spur(u"SpeichereRechts", u" out");
}

// Reveals the test controls that the build left hidden. The state is kept in testmodus, so a later
// rebuild shows them again.
void TRotorControlRechtsCtrl::TestmodusEin(Integer n) {
    TRechtsCtrlBasis* r = Rechts();
    if (!r || n < 1 || n > 2) return;
    const size_t k = size_t(n);
    testmodus[k] = true;
    r->VisibleElementByID(IDRec.ID_Internlink_Test[k], false, false);
    for (Integer id : {IDRec.ID_Ueberschrift_Test[k], IDRec.ID_Anmerkung_Test[k], IDRec.ID_Schalter_Verbinden[k],
                       IDRec.ID_Schalter_Trennen[k], IDRec.ID_Label_Testwerte[k], IDRec.ID_Label_TestRichtung[k],
                       IDRec.ID_Edit_TestNeueRichtung[k], IDRec.ID_Schalter_TestNeueRichtungSetzen[k],
                       IDRec.ID_Schalter_TestNeueRichtungStop[k], IDRec.ID_Anmerkung_Protokoll1[k],
                       IDRec.ID_Anmerkung_Protokoll2[k]})
        r->VisibleElementByID(id, true, false);
    r->VisibleElement(&RechtsRec.RotorText[k], true);
    r->VisibleElement(&RechtsRec.Protokoll[k], true);
}

void TRotorControlRechtsCtrl::TestVerbinden(Integer n) {
    TRechtsCtrlBasis* r = Rechts();
    if (!r || !EinstellungenKVCtrl || n < 1 || n > 2) return;
    // ConRotor gets only the rotor number, so the entered values are stored first. Passing false
    // leaves the regular connection alone.
    SpeichereRechts(false);
    String richtung;
    // On failure the buttons stay as they are and no timer is started.
    if (!EinstellungenKVCtrl->ConRotor(n, richtung)) return;
    TestSchalter(*r, IDRec.ID_Schalter_Verbinden[size_t(n)], IDRec.ID_Schalter_Trennen[size_t(n)], true);
    // The timer carries the rotor number, which TimerRotorTimer reads back from its Tag. The
    // interval comes from the device setup, or is 0 without one.
    StarteTestTimer(TimerRotor, Cardinal(oSetups ? oSetups->getGeraete()->Rotor.Rotor_Intervall : 0), n,
                    [this](TObject* o) { TimerRotorTimer(o); });
}

void TRotorControlRechtsCtrl::TestTrennen(Integer n) {
    // Stopped before the connection is dropped, so that no further tick tries to read from it. The
    // timer is only disabled and can be used for the next test. Timer and connection are handled
    // for any n, and with no test running; just the buttons need a valid number.
    if (TimerRotor) TimerRotor->SetEnabled(false);
    if (EinstellungenKVCtrl) EinstellungenKVCtrl->DiscRotor(true, TimerRotor.get());
    if (TRechtsCtrlBasis* r = Rechts(); r && n >= 1 && n <= 2) {
        TestSchalter(*r, IDRec.ID_Schalter_Verbinden[size_t(n)], IDRec.ID_Schalter_Trennen[size_t(n)], false);
    }
}

void TRotorControlRechtsCtrl::TestRichtungSetzen(Integer n) {
    if (!EinstellungenKVCtrl || n < 1 || n > 2) return;
    // The direction field has no change handler, so its text reaches RechtsRec only when the form
    // is read here.
    if (TRechtsCtrlBasis* r = Rechts()) r->DatenAusForm();
    EinstellungenKVCtrl->RotorSendeRichtung(StringToAnsi(RechtsRec.eNeueRichtung_s[size_t(n)]));
}

// The number is not needed because the stop goes to the one connection the controller holds.
void TRotorControlRechtsCtrl::TestRichtungStop(Integer) {
    if (EinstellungenKVCtrl) EinstellungenKVCtrl->StopRotor();
}

void TRotorControlRechtsCtrl::TimerRotorTimer(TObject*) {
    const Integer n = TimerRotor ? Integer(TimerRotor->Tag()) : 0;
    TRechtsCtrlBasis* r = Rechts();
    if (n < 1 || n > 2 || !r || !EinstellungenKVCtrl) return;
    const size_t k = size_t(n);
    // The placeholder stands while ReadRotor runs, so an old direction is not mistaken for a new
    // one. A reading of "90" then gives "Richtung: 90".
    r->ChangeCaption(IDRec.ID_Label_TestRichtung[k], Uebersetze(u"Richtung") + u": ---", false);
    String richtung;
    // Also writes into RotorText[k], which is why that field is redrawn at the end.
    EinstellungenKVCtrl->ReadRotor(richtung, RechtsRec.RotorText[k]);
    r->ChangeCaption(IDRec.ID_Label_TestRichtung[k], Uebersetze(u"Richtung") + u": " + richtung, false);
    r->UpdateElement(&RechtsRec.RotorText[k]);
}

void TRotorControlRechtsCtrl::EinstellungenLoeschen(Integer n) {
    TRechtsCtrlBasis* r = Rechts();
    if (!r || n < 1 || n > 2) return;
    const size_t k = size_t(n);
    TEinstellungenKVCtrlRecRotor& ro = RechtsRec.alleRotor.rRotor[k];
    // The question names the protocol, or the rotor number if no type is set.
    const String name = !ro.Typ_s.empty() ? ro.Typ_s : Uebersetze(u"Nr.") + u" " + IntToStr(n);
    if (!Messages().qkJaNeinFrage(Uebersetze(u"Geräteeinstellung"),
                                  Uebersetze(u"Einstellung löschen") + u":" + name + u"?",
                                  Uebersetze(u"Soll dieses Gerät aus der Liste entfernt werden? Es kann jederzeit "
                                             u"wieder neu hinzugefügt werden."),
                                  true))
        return;
    RechtsRec.TreiberTyp_i[k] = 0;
    // The type must be cleared before the calls below, because caption, selection entries and
    // rotor count are worked out from it. Port, baud rate and the other values of the slot are
    // left as they are.
    ro.Typ_s.clear();
    r->UpdateElement(&RechtsRec.TreiberTyp_i[k]);
    r->ChangeCaption(IDRec.ID_Kapitel_EinRotor[k] + 1, GetKapitelCaption(n), true);
    r->ChangeEintraege(&auswahlNr_, GetRotorAuswahlEintraege(), false);
    r->KapitelEinAus(IDRec.ID_Kapitel_EinRotor[k] + 1);
    r->VisibleElementByID(IDRec.ID_Kapitel_EinRotor[k], false, true);
    r->VisibleElementByID(IDRec.ID_Absatz_WeitererRotor, AnzahlRotoren() == 1, false);
    // Keeps the rule of the build that one chapter is always offered: deleting the last rotor
    // brings up chapter 1 as an empty one, even if it was just hidden above.
    if (AnzahlRotoren() == 0) r->VisibleElementByID(IDRec.ID_Kapitel_EinRotor[1], true, true);
    SpeichereRechts(false);
}

// Opens the chapter of the first slot without a type: with only rotor 2 set up, that is chapter 1.
// Nothing is stored yet; the slot counts as a rotor once a protocol has been chosen. If both slots
// are taken, nothing happens.
void TRotorControlRechtsCtrl::WeiterenRotorEinrichten(TObject* Sender) {
    TRechtsCtrlBasis* r = Rechts();
    if (!Sender || !r) return;
    for (Integer n = 1; n <= 2; ++n) {
        if (HatTyp(n)) continue;
        r->VisibleElementByID(IDRec.ID_Kapitel_EinRotor[size_t(n)], true, true);
        r->KapitelEinAus(IDRec.ID_Kapitel_EinRotor[size_t(n)] + 1);
        return;
    }
}
