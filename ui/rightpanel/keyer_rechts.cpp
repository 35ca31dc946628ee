/*
 * Builds the settings panel for CW keyers, takes changes on the form into a record, stores it and
 * lets the user try the keyer. EinstellungenRechts loads the record and binds its fields to
 * controls by address; RechtsAnpassen recognises the changed field by that address and adjusts
 * dependent lists, captions and visibility; SpeichereRechts hands the record to
 * EinstellungenKVCtrl. Two numberings run side by side: keyer_typ_i is 1 sound card, 2 WinKeyer, 3
 * serial-line keying, 4 CAT, while the test blocks count k as 1 serial line, 2 CAT, 3 WinKeyer, 4
 * sound card.
 */
#include "ui/rightpanel/keyer_rechts.h"
#include "ui/rightpanel/einstellungen_rechts_rolle.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "ui/rightpanel/cat_rechts.h"
#include "ui/rightpanel/gps_rechts.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_dienste.h"
#include "ui/rightpanel/rechts_geraete_intern.h"
#include "ui/widgets/qk_form.h"

#include <algorithm>

using namespace kv::detail::rechts;

// The callback may be empty; it is tested before it is called, after saving and after the
// function-key texts were edited.
TKeyerControlRechtsCtrl::TKeyerControlRechtsCtrl(TqkForm* Owner, bool InUnterEbene,
                                                 TKeyerRechtsAktualisierenproc aktualisierenproc)
    : TControlRechtsCtrlCustom(Owner, eFarbNrAllg, InUnterEbene),
      KeyerRechtsAktualisierenproc(std::move(aktualisierenproc)) {
    // The pointer may stay null, which is why the methods below test it before each use; the panel
    // then still builds, but loads and stores nothing.
    EinstellungenKVCtrl = RechtsEinstellungen().ErstelleEinstellungenKVCtrl();
}

TKeyerControlRechtsCtrl::~TKeyerControlRechtsCtrl() {
    // A test keyer still open is closed with its panel.
    if (testoffen_ && EinstellungenKVCtrl) EinstellungenKVCtrl->DiscKeyer(true);
    // Released only after the DiscKeyer call above, which still goes through this object.
    EinstellungenKVCtrl.reset();
    tsSoundnamen.reset();
}

// The position of an entry is the value of keyer_typ_i, since the radio group writes its index
// straight into that field: 0 is no keyer, 2 the WinKeyer. Reordering the texts would therefore
// change the meaning of the stored numbers and break the switches on the type.
String TKeyerControlRechtsCtrl::GetKeyerTypEintraege() {
    TStringList l;
    for (const char16_t* t : {u"Kein Keyer angeschlossen und eingeschaltet", u"Soundkarte",
                              u"WinKeyer oder kompatibler Keyer", u"PTT/CW - Interface am TRX",
                              u"CW über CAT-Befehle an TRX"})
        l.Add(Uebersetze(t));
    return l.CommaText();
}

// Picks the explanation by keyer_typ_i; type 0 or an unknown number gives an empty text, so the
// label under the heading is then blank.
String TKeyerControlRechtsCtrl::GetBeschreibung() const {
    const String nl = u"\r\n";
    switch (RechtsRec.alleKeyer.keyer_typ_i) {
        case 1:
            return Uebersetze(u"CW-Ausgabe direkt über die Soundkarte des PCs. Der Lautsprecherausgang des PCs kann "
                              u"über ein Interface mit dem TRX verbunden werden.") +
                   nl + nl +
                   Uebersetze(u"Diese Art eines CW-Keyers kann unsaubere Signale liefern und wird deshalb nicht "
                              u"favorisiert. Man kann aber mit dieser Einstellung sehr gut die gesendeten Zeichen über "
                              u"Lautsprecher überprüfen.");
        case 2:
            return Uebersetze(u"WinKeyer oder Kompatible") + nl + nl +
                   Uebersetze(u"Zwischen PC und TRX wird ein Interface geschaltet, das die von Korvane gelieferten "
                              u"Textzeichen als Telegrafiezeichen an den TRX sendet.") +
                   u" " +
                   Uebersetze(u"Oft kann an das Interface auch zusätzlich eine Morstetaste angeschlossen werden, so "
                              u"daß abwechselnd manuell oder über den PC CW gegeben wird.") +
                   u" " +
                   Uebersetze(u"Das Interface muss den Winkeyer-Befehlssatz verstehen. Diese Hardware-Erzeugung der "
                              u"Telegrafiezeichen bringt die saubersten CW-Töne, da es keine softwarebedingten "
                              u"Verzögerungen gibt.") +
                   nl +
                   Uebersetze(u"Korvane wird über eine echte oder eine virtuelle seriellen Schnittstelle mit dem "
                              u"Interface verbunden. Der serielle Port darf nicht identisch mit dem Port für die "
                              u"CAT-Kommunikation sein.");
        case 3:
            return Uebersetze(u"Direktes Tasten der Keyer-Buchse des TRX. Zwischen PC und TRX wird eine kleine "
                              u"Interfaceschaltung gesetzt, die die Signalzustände am PC-Ausgang (serieller Port) auf "
                              u"den Pegel für die Keyer-Buchse bringt.") +
                   u" " +
                   Uebersetze(u"In Korvane ist anzugeben, welche Steuerleitung zum Senden (PTT) und welche zum "
                              u"Tasten verwendet werden soll. Korvane erzeugt dann direkt die Telegrafiezeichen durch "
                              u"Setzen der Signalzustände.") +
                   nl + nl +
                   Uebersetze(u"Das ist die einfachste und verbreiteste Möglichkeit der CW-Ausgabe über PC. Der hier "
                              u"angesprochene Port und TRX kann identisch sein mit dem der CAT-Steuerung.") +
                   u" " +
                   Uebersetze(u"In diesem Fall ist dann aber u.U. bei der CAT-Schnittstelle (erweiterte "
                              u"Einstellungen) der Handshake bei RTS oder/und DTR auszuschalten.");
        case 4:
            return Uebersetze(u"Der TRX selbst erzeugt die Telegrafiezeichen. Da der Zeichenpuffer begrenzt ist, "
                              u"werden längere CW-Texte in Blöcken verschickt. Das kann zu Verzögerungen führen.") +
                   nl +
                   Uebersetze(u"Verschiedene TRX haben keine Steuerbefehle, um Morsezeichen zu versenden. Bei "
                              u"Geräten von ICOM und YAESU ist diese Funktion nicht verfügbar. (Die Abfrage von "
                              u"Frequenz und Mode via CAT funktioniert aber auch dort).") +
                   nl +
                   Uebersetze(u"Es kann der gleiche TRX genutzt werden, über den auch Frequenz und Mode abgefragt "
                              u"werden. Über einen anderen seriellen Port kann aber auch ein anderer TRX angeschlossen "
                              u"werden.");
        default: return String();
    }
}

// Decides from the record alone whether the chosen type has its one essential value: a device name
// other than the "---" entry, a port above 0, or for CAT either a stored TRX slot or a type name
// of its own. It does not open the device. The captions and the description paragraphs depend on
// this answer, so they must be refreshed after one of these values changes.
bool TKeyerControlRechtsCtrl::KeyerEingerichtet() const {
    const TEinstellungenKVCtrlRecAlleKeyer& a = RechtsRec.alleKeyer;
    switch (a.keyer_typ_i) {
        case 1: return !a.cbKeyer_Sound_Geraet_s.empty() && a.cbKeyer_Sound_Geraet_s != u"---";
        case 2: return a.rKeyerWinkey_RS232.Port_i > 0;
        case 3: return a.rKeyerPTT_RS232.Port_i > 0;
        // One of the two is enough: slot 3 with an empty type name counts as set up, and so does
        // slot 0 with a type name.
        case 4: return a.keyer_cat_trxnr_i > 0 || !a.rKeyerCAT.Typname_s.empty();
        default: return false;
    }
}

// Depends on the selected type and not on the chapter it is used for, so a chapter button has to
// get its caption again when the type changes; RechtsAnpassen does this.
String TKeyerControlRechtsCtrl::GetKapitelCaption() const {
    const bool da = KeyerEingerichtet();
    switch (RechtsRec.alleKeyer.keyer_typ_i) {
        case 1: return Uebersetze(da ? u"Soundkarte ändern" : u"Soundkarte einrichten");
        case 2: return Uebersetze(da ? u"Keyer ändern" : u"Keyer einrichten");
        case 3: return Uebersetze(da ? u"PTT ändern" : u"PTT einrichten");
        case 4: return Uebersetze(da ? u"TRX ändern" : u"TRX einrichten");
        default: return String();
    }
}

// The return value is the order shown in the combo. A list passed as unsortiert is there for the
// driver's own order, which TypTemp_i indexes; nullptr is passed when only the display order is
// needed.
std::vector<String> TKeyerControlRechtsCtrl::SortierteTypen(Integer Hersteller, TStringList* unsortiert) {
    return SortierteTRXTypen(Cat(), Hersteller, unsortiert);
}

// Besides returning the entries it sets TypSortCAT_i to the position of the stored type name, so
// it has to run before the combo reads that field. Without a manufacturer it returns early and
// leaves the index as it was.
String TKeyerControlRechtsCtrl::GetTypEintraege(Integer Hersteller) {
    if (Hersteller <= 0) return String();
    const std::vector<String> s = SortierteTypen(Hersteller, nullptr);
    RechtsRec.TypSortCAT_i = LetzterGleicher(s, RechtsRec.alleKeyer.rKeyerCAT.Typname_s);
    return KommaText(s);
}

// Translates a position in the sorted combo into the position in the driver's list. If the name
// shown first stands at 4 in the driver's list, then 0 becomes 4.
Integer TKeyerControlRechtsCtrl::GetTypIndexUnsortiert(Integer i, Integer Hersteller) {
    return TRXTypIndexUnsortiert(Cat(), i, Hersteller);
}

// Sets BaudratePTT_i as a side effect, so that the combo bound to it opens on the stored rate. The
// rate is kept as text in Baud_s; the index is only valid for this list.
String TKeyerControlRechtsCtrl::GetBaudrateEintraegePTT() {
    TStringList l;
    TGPSControlRechtsCtrl::FuelleBaudraten(l);
    RechtsRec.BaudratePTT_i = LetzterGleicher(l, RechtsRec.alleKeyer.rKeyerPTT_RS232.Baud_s);
    return l.CommaText();
}

// Works like the PTT variant but on the WinKeyer's own rate and index, because both chapters exist
// side by side in the form.
String TKeyerControlRechtsCtrl::GetBaudrateEintraegeWinKeyer() {
    TStringList l;
    TGPSControlRechtsCtrl::FuelleBaudraten(l);
    RechtsRec.BaudrateWinKeyer_i = LetzterGleicher(l, RechtsRec.alleKeyer.rKeyerWinkey_RS232.Baud_s);
    return l.CommaText();
}

// The rates come from the CAT service for the given rig and not from the fixed list the other two
// chapters use. Without the service the list stays empty. The CIV address and the rate number are
// delivered by the same call and dropped here.
String TKeyerControlRechtsCtrl::GetBaudrateEintraegeCAT(Integer Hersteller, Integer Typ, const String& Typname) {
    TStringList l;
    String adr;
    Integer baudnr = 0;
    if (ICatSS* c = Cat()) c->GetTRXBaudUndCIV(1, l, Hersteller, Typ, Typname, adr, baudnr);
    RechtsRec.BaudrateCAT_i = LetzterGleicher(l, RechtsRec.alleKeyer.rKeyerCAT.RS232.Baud_s);
    return l.CommaText();
}

String TKeyerControlRechtsCtrl::GetSoundkartenEintraege() {
    // The devices are asked for once and the list is kept for the life of the panel, so
    // Soundkarte_i still fits the same list when RechtsAnpassen looks up the name. A device
    // plugged in later does not appear until the panel is created anew.
    if (!tsSoundnamen) {
        tsSoundnamen = std::make_unique<TStringList>();
        if (ISoundSS* s = Sound()) s->GetOutDevices(*tsSoundnamen);
        // The "no device" entry takes index 0 and moves the devices to 1 and up, also when the
        // sound service is absent and the list would otherwise be empty.
        tsSoundnamen->Insert(0, u"---");
    }
    // A stored name that is no longer among the devices falls back to the "---" entry. With "---",
    // A, B and B stored the loop ends at 2.
    RechtsRec.Soundkarte_i = 0;
    for (Integer i = 0; i < tsSoundnamen->Count(); ++i)
        if ((*tsSoundnamen)[i] == RechtsRec.alleKeyer.cbKeyer_Sound_Geraet_s) {
            RechtsRec.Soundkarte_i = i;
            break;
        }
    return tsSoundnamen->CommaText();
}

// Counts the occupied CAT slots. Because GetTRXAuswahlEintraege lists just these slots and puts
// "anderen TRX nutzen" behind them, the count is also the index of that last entry. The loop
// limits and the test for an empty type name must stay the same in both methods.
Integer TKeyerControlRechtsCtrl::AnzahlCATTRX() const {
    Integer n = 0;
    if (oSetups)
        for (Integer i = 1; i <= 4; ++i) n += !oSetups->getGeraete()->CAT.EinCAT[i].Typname.empty();
    return n;
}

// Fills trxslots_ in step with the entries, so that an index can be turned back into a slot. With
// slots 1 and 3 occupied there are three entries and trxslots_ is {1, 3, 0}; the 0 marks the rig
// entered in this panel.
String TKeyerControlRechtsCtrl::GetTRXAuswahlEintraege() {
    trxslots_.clear();
    TStringList l;
    if (oSetups)
        for (Integer i = 1; i <= 4; ++i) {
            const String& typ = oSetups->getGeraete()->CAT.EinCAT[i].Typname;
            if (typ.empty()) continue;
            l.Add(u"CAT - TRX" + IntToStr(i) + u" (" + typ + u")");
            trxslots_.push_back(i);
        }
    // With no CAT rig there is nothing to choose from: the result is empty, trxslots_ stays empty,
    // and the caller hides the radio group and shows the keyer's own CAT fields.
    if (l.Count() == 0) return String();
    const String& eigen = RechtsRec.alleKeyer.rKeyerCAT.Typname_s;
    l.Add(Uebersetze(u"anderen TRX nutzen") + (eigen.empty() ? String() : u" (" + eigen + u")"));
    trxslots_.push_back(0);
    return l.CommaText();
}

// The long description is shown only while a type is chosen but not yet set up. WinKeyer with port
// 0 shows it, with port 3 it is hidden. EinstellungenRechts uses the same condition when building,
// so a change here belongs there too.
void TKeyerControlRechtsCtrl::Beschreibungsabsaetze() {
    TRechtsCtrlBasis* r = Rechts();
    const bool b = RechtsRec.alleKeyer.keyer_typ_i >= 1 && !KeyerEingerichtet();
    r->VisibleElementByID(IDRec.ID_Absatz_Beschreibung1, b, false);
    r->VisibleElementByID(IDRec.ID_Absatz_Beschreibung2, b, false);
}

// Shows the fields for a separate rig only if no stored CAT rig is to be used, and works in two
// stages: the manufacturer first, then type, port and baud rate once a manufacturer is chosen.
// With two occupied slots and entry 2 selected but manufacturer 0, only the heading and the
// manufacturer combo are visible.
void TKeyerControlRechtsCtrl::ZeigeEigeneCAT() {
    TRechtsCtrlBasis* r = Rechts();
    TEinstellungenKVCtrlRecCAT& c = RechtsRec.alleKeyer.rKeyerCAT;
    const Integer n = AnzahlCATTRX();
    // Three cases lead to the separate rig: its entry is selected, the radio group reports no
    // selection (-1), or there is no CAT slot at all.
    const bool eigen = RechtsRec.tempcat_trxnr_i == n || RechtsRec.tempcat_trxnr_i == -1 || n == 0;
    const bool mit = eigen && c.Hersteller_i >= 1;
    r->VisibleElementByID(IDRec.ID_Label_TRXTYP, eigen, false);
    r->VisibleElementByID(IDRec.ID_Label_TRXRS232, mit, false);
    r->VisibleElement(&RechtsRec.TypSortCAT_i, mit);
    r->VisibleElement(&c.RS232.Port_i, mit);
    r->VisibleElement(&RechtsRec.BaudrateCAT_i, mit);
    r->VisibleElement(&c.Hersteller_i, eigen);
    // The CIV address is tied to manufacturer number 1; the automatic address lookup in
    // RechtsAnpassen tests the same number.
    r->VisibleElement(&c.RS232.CIV_s, eigen && c.Hersteller_i == 1);
}

void TKeyerControlRechtsCtrl::EinstellungenRechts() {
    // Done before the check for the builder, so that IDs of an earlier build are not used on when
    // the elements are created anew.
    IDRec = TKeyerRechtsIDRec{};
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    DatenInitialisiert = true;
    Spur(u"EinstellungenRechts", u" in");
    sc_stopbit = Uebersetze(u"nur ein Stopbit");
    sc_AnmerkungProtokoll = Uebersetze(u"Wenn es Probleme mit der Ansprache des Keyers gibt, können Sie die "
                                       u"Protokollfunktion aktivieren, dann verbinden, dann Text senden, dann wieder "
                                       u"trennen und die Protokolldatei an die Hotline senden.");
    sc_AnmerkungProtokoll2 = ProtokollHinweis();
    sc_verbinden = Uebersetze(u"Verbinden");
    sc_trennen = Uebersetze(u"Trennen");
    sc_checkprotokoll = Uebersetze(u"Protokoll erstellen");
    sc_linktest = Uebersetze(u"Einstellungen testen");
    sc_geraetesteuerung = Uebersetze(u"Gerätesteuerung");
    sc_sendtext = Uebersetze(u"zu sendender Text");
    sc_stromversorgung = Uebersetze(u"Stromversorgung aus der RS232");
    TEinstellungenKVCtrlRecAlleKeyer& a = RechtsRec.alleKeyer;
    // Must come before the controls are added: the number texts, the TRX list, the indices and the
    // visibility below are all derived from the record filled here.
    if (EinstellungenKVCtrl) EinstellungenKVCtrl->InitKeyer(a);
    // The edit fields work on strings, so each number gets a text copy. RechtsAnpassen carries a
    // changed text back into the number; saving takes the number, not the text.
    RechtsRec.SpeedPTT_s = IntToStr(a.eKeyer_PTT_BPMSpeed_i);
    RechtsRec.SpeedCAT_s = IntToStr(a.eKeyer_CAT_BPMSpeed_i);
    RechtsRec.SpeedWinKeyer_s = IntToStr(a.eKeyer_Winkey_BPMSpeed_i);
    RechtsRec.SpeedSound_s = IntToStr(a.eKeyer_Sound_BPMSpeed_i);
    RechtsRec.TonhoeheSound_s = IntToStr(a.eKeyer_Sound_Freq_i);
    // Called ahead of the loop below because it fills trxslots_, which the loop searches for the
    // stored slot.
    const String trx = GetTRXAuswahlEintraege();
    // The entry of the stored slot; none chosen selects no entry.
    RechtsRec.tempcat_trxnr_i = AnzahlCATTRX() + 1;
    // With slots 1 and 3 occupied and slot 3 stored, index 1 is selected. If nothing matches, the
    // value stays at 3, one past the last entry 2. The test for a number above 0 keeps a stored 0
    // from matching the 0 at the end of trxslots_.
    for (size_t i = 0; i < trxslots_.size(); ++i)
        if (a.keyer_cat_trxnr_i > 0 && trxslots_[i] == a.keyer_cat_trxnr_i) RechtsRec.tempcat_trxnr_i = Integer(i);
    // The handler holds this, so the controls must not raise events once the panel object is gone.
    const TNotifyEvent anpassen = [this](TObject* o) { RechtsAnpassen(o); };
    const TNotifyEvent kein;
    const auto wo = eRechtsCtrlEinstellungenMitte;
    const Integer art = a.keyer_typ_i;
    // Inside another panel the surrounding one supplies colour and header, so they are set only
    // when standing alone.
    if (!inunterebene) {
        r->SetFarbNr(eFarbNrAllg);
        r->AddStdHeader(Uebersetze(u"Einstellungen für CW-Keyer"), Uebersetze(u"CW-Keyer-Einstellungen"));
    }
    r->AddStdAbsatzEx(Uebersetze(u"Auswahl des CW-Keyers"), Uebersetze(u"Welcher Keyer soll genutzt werden?"), wo);
    r->AddStdRadiogroup(u" ", &a.keyer_typ_i, anpassen, GetKeyerTypEintraege(), 1, eRechtsCtrlStd, wo);
    IDRec.ID_Radiogroup_KeyerTyp = r->GetLastID();
    const bool beschreibung = art >= 1 && !KeyerEingerichtet();
    r->AddStdAbsatz(false, wo);
    IDRec.ID_Absatz_Beschreibung1 = r->GetLastID();
    r->SetLastAddVisible(beschreibung);
    r->AddStdUeberschrift(Uebersetze(u"Anmerkung zum Einsatz des Keyers"), true, wo, true);
    r->AddStdAbsatz(true, wo);
    IDRec.ID_Absatz_Beschreibung2 = r->GetLastID();
    r->SetLastAddVisible(beschreibung);
    r->AddStdAnmerkung(GetBeschreibung(), wo);
    IDRec.ID_Label_Beschreibung = r->GetLastID();
    r->AddStdAbsatz(false, wo);
    IDRec.ID_Absatz_Einrichten = r->GetLastID();
    r->AddStdUeberschrift(Uebersetze(u"CW-Keyer einrichten oder ändern"), true, wo, true);
    r->AddStdAnmerkung(Uebersetze(u"Festlegung der Schnittstellen-Werte und Eigenschaften des Keyers."), wo);
    r->SetLastAddVisible(art > 0);
    // Adds a collapsible chapter and notes two IDs: the chapter for showing and hiding, and its
    // button for the caption. The button is taken to have the ID directly after the chapter; this
    // depends on the builder numbering them in a row.
    auto kapitel = [&](Integer& id, Integer& btn, bool sichtbar) {
        r->AddStdKapitel(GetKapitelCaption(), true, eRechtsCtrlFeldtypNone, String(), nullptr, String(), nullptr, kein,
                         wo, false, String());
        id = r->GetLastID();
        btn = id + 1;
        r->SetLastAddVisible(sichtbar);
        r->SetLastAddImage(u"rechtskeyersvg_aktiv", u"rechtskeyersvg_inaktiv");
    };
    // The item captions double as keys: RechtsAnpassen reads the check marks back with the same
    // sc_stopbit and sc_stromversorgung strings, so both places must use these members.
    auto rs232 = [&](String* var, Integer& id, TEinstellungenKVCtrlRecRS232& s) {
        r->AddStdCheckListBox(String(), var, anpassen, 1, wo);
        id = r->GetLastID();
        r->AddStdCheckListBoxItem(id, sc_stopbit, s.Stop1Bit_b, true, true);
        r->AddStdCheckListBoxItem(id, sc_stromversorgung, s.VCC_b, true, true);
    };
    // Builds one test block per chapter. The link and the block exclude each other through
    // testmodus: at first only the link is visible, and after TestmodusEin only the block, also
    // when the panel is built again.
    auto testteil = [&](Integer k, const char16_t* anmerkung) {
        const size_t i = size_t(k);
        // k is captured by value, since the handler runs long after this lambda has returned.
        r->AddStdInternLink(sc_linktest, [this, k](TObject*) { TestmodusEin(k); }, String(), wo);
        IDRec.ID_Internlink_Test[i] = r->GetLastID();
        r->SetLastAddVisible(!testmodus[i]);
        // Reads the ID of the element just added and sets its visibility, so it has to follow each
        // Add call directly.
        auto test = [&](Integer& id) {
            id = r->GetLastID();
            r->SetLastAddVisible(testmodus[i]);
        };
        // The log check box needs no stored ID, because TestmodusEin reaches it through the
        // address of its variable.
        Integer dummy = 0;
        r->AddStdBedeutend(sc_linktest, wo);
        test(IDRec.ID_Ueberschrift_Test[i]);
        r->AddStdAnmerkung(Uebersetze(anmerkung), wo);
        test(IDRec.ID_Anmerkung_Test[i]);
        r->AddStdEdit(sc_sendtext, &RechtsRec.TestText[i], kein, false, false, false, wo);
        test(IDRec.ID_Edit_Test[i]);
        r->AddStdSchalter(sc_verbinden, [this, k](TObject*) { TestVerbinden(k); }, true, wo);
        test(IDRec.ID_Schalter_Verbinden[i]);
        r->AddStdSchalter(sc_trennen, [this, k](TObject*) { TestTrennen(k); }, true, wo);
        test(IDRec.ID_Schalter_Trennen[i]);
        r->AddStdCheckbox(sc_checkprotokoll, &RechtsRec.Protokoll_b[i], anpassen, false, wo, 0);
        test(dummy);
        r->AddStdAnmerkung(sc_AnmerkungProtokoll, wo);
        test(IDRec.ID_Anmerkung_Protokoll1[i]);
        r->AddStdAnmerkung(sc_AnmerkungProtokoll2, wo);
        test(IDRec.ID_Anmerkung_Protokoll2[i]);
    };
    // Serial-line keying.
    kapitel(IDRec.ID_Kapitel_EinrichtenPTT, IDRec.ID_KapitelBtn_EinrichtenPTT, art == 3);
    r->AddStdBedeutend(Uebersetze(u"Serielle Schnittstelle"), wo);
    r->AddStdComboauswahl(Uebersetze(u"COM-Port"), TGPSControlRechtsCtrl::GetComportEintraege(),
                          &a.rKeyerPTT_RS232.Port_i, anpassen, wo);
    r->AddStdComboauswahl(Uebersetze(u"Baudrate"), GetBaudrateEintraegePTT(), &RechtsRec.BaudratePTT_i, anpassen, wo);
    r->AddStdComboauswahl(Uebersetze(u"Line"), u"\"Key=DTR, PTT=RTS\",\"Key=RTS, PTT=DTR\",\"Key=RTS low, PTT=DTR\"",
                          &a.cbxComLineKeyerPTT_i, anpassen, wo);
    rs232(&RechtsRec.varrs232ptt_s, IDRec.ID_Checklistbox_RS232PTT, a.rKeyerPTT_RS232);
    r->AddStdBedeutend(sc_geraetesteuerung, wo);
    r->AddStdEdit(Uebersetze(u"BpM"), &RechtsRec.SpeedPTT_s, anpassen, false, false, false, wo);
    testteil(1, u"Über diese Funktion können Sie feststellen, ob die PTT-Einstellungen korrekt sind und das Programm "
                u"CW senden kann.");
    // CW over CAT.
    TEinstellungenKVCtrlRecCAT& c = a.rKeyerCAT;
    // Visible for type 4 only; within the chapter the separate-rig fields have their own
    // conditions, which ZeigeEigeneCAT applies again after later changes.
    kapitel(IDRec.ID_Kapitel_EinrichtenCAT, IDRec.ID_KapitelBtn_EinrichtenCAT, art == 4);
    r->AddStdRadiogroup(Uebersetze(u"Welcher TRX soll genutzt werden?"), &RechtsRec.tempcat_trxnr_i, anpassen, trx, -1,
                        eRechtsCtrlStd, wo);
    IDRec.ID_Radiogroup_TRX = r->GetLastID();
    r->SetLastAddVisible(!trx.empty());
    // Uses >= so that both the last entry and the "nothing selected" value count as a separate
    // rig. With two occupied slots these are 2 and 3.
    const bool eigen = trx.empty() || RechtsRec.tempcat_trxnr_i >= AnzahlCATTRX();
    r->AddStdBedeutend(Uebersetze(u"TRX-Typ"), wo);
    IDRec.ID_Label_TRXTYP = r->GetLastID();
    r->SetLastAddVisible(eigen);
    r->AddStdComboauswahl(Uebersetze(u"Hersteller"), TCATControlRechtsCtrl::GetHerstellerEintraege(), &c.Hersteller_i,
                          anpassen, wo);
    r->SetLastAddVisible(eigen);
    // The entries are computed as an argument, so TypSortCAT_i is already set when the combo is
    // created with its address. The same holds for the baud rate combos.
    r->AddStdComboauswahl(Uebersetze(u"Treibername"), GetTypEintraege(c.Hersteller_i), &RechtsRec.TypSortCAT_i,
                          anpassen, wo);
    r->SetLastAddVisible(eigen && c.Hersteller_i > 0);
    r->AddStdEdit(Uebersetze(u"CIV-Adresse (HEX)"), &c.RS232.CIV_s, anpassen, false, false, false, wo);
    r->SetLastAddVisible(eigen && c.Hersteller_i == 1);
    r->AddStdBedeutend(Uebersetze(u"Serielle Schnittstelle"), wo);
    IDRec.ID_Label_TRXRS232 = r->GetLastID();
    r->SetLastAddVisible(eigen && c.Hersteller_i > 0);
    r->AddStdComboauswahl(Uebersetze(u"COM-Port"), TCATControlRechtsCtrl::GetComportEintraege(), &c.RS232.Port_i,
                          anpassen, wo);
    r->SetLastAddVisible(eigen && c.Hersteller_i > 0);
    r->AddStdComboauswahl(Uebersetze(u"Baudrate"), GetBaudrateEintraegeCAT(c.Hersteller_i, c.TypTemp_i, c.Typname_s),
                          &RechtsRec.BaudrateCAT_i, anpassen, wo);
    r->SetLastAddVisible(eigen && c.Hersteller_i > 0);
    rs232(&RechtsRec.varrs232cat_s, IDRec.ID_Checklistbox_RS232Cat, c.RS232);
    r->SetLastAddVisible(eigen && c.Hersteller_i > 0);
    r->AddStdBedeutend(sc_geraetesteuerung, wo);
    r->AddStdEdit(Uebersetze(u"BpM"), &RechtsRec.SpeedCAT_s, anpassen, false, false, false, wo);
    testteil(2, u"Über diese Funktion können Sie feststellen, ob die CAT-Einstellungen korrekt sind und das Programm "
                u"CW senden kann.");
    // WinKeyer.
    kapitel(IDRec.ID_Kapitel_EinrichtenWinKeyer, IDRec.ID_KapitelBtn_EinrichtenWinKeyer, art == 2);
    r->AddStdBedeutend(Uebersetze(u"Serielle Schnittstelle"), wo);
    r->AddStdComboauswahl(Uebersetze(u"COM-Port"), TGPSControlRechtsCtrl::GetComportEintraege(),
                          &a.rKeyerWinkey_RS232.Port_i, anpassen, wo);
    r->AddStdComboauswahl(Uebersetze(u"Baudrate"), GetBaudrateEintraegeWinKeyer(), &RechtsRec.BaudrateWinKeyer_i,
                          anpassen, wo);
    rs232(&RechtsRec.varrs232winkey_s, IDRec.ID_Checklistbox_RS232Winkey, a.rKeyerWinkey_RS232);
    r->AddStdBedeutend(sc_geraetesteuerung, wo);
    r->AddStdEdit(Uebersetze(u"BpM"), &RechtsRec.SpeedWinKeyer_s, anpassen, false, false, false, wo);
    testteil(3, u"Über diese Funktion können Sie feststellen, ob die WinKeyer-Einstellungen korrekt sind und das "
                u"Programm CW senden kann.");
    // Sound card.
    kapitel(IDRec.ID_Kapitel_EinrichtenSound, IDRec.ID_KapitelBtn_EinrichtenSound, art == 1);
    // The devices are queried only if the sound card is the chosen type; otherwise a placeholder
    // fills the combo until RechtsAnpassen replaces the entries on switching to type 1.
    r->AddStdComboauswahl(Uebersetze(u"Soundkarte"), art == 1 ? GetSoundkartenEintraege() : String(u"Soundinterfaces"),
                          &RechtsRec.Soundkarte_i, anpassen, wo);
    IDRec.ID_Combobox_Soundkarte = r->GetLastID();
    r->AddStdBedeutend(sc_geraetesteuerung, wo);
    r->AddStdEdit(Uebersetze(u"BpM"), &RechtsRec.SpeedSound_s, anpassen, false, false, false, wo);
    TStringList abstand;
    for (const char16_t* t : {u"kurz", u"mittel", u"lang"}) abstand.Add(Uebersetze(t));
    r->AddStdComboauswahl(Uebersetze(u"Zeichenabstand"), abstand.CommaText(), &a.cbKeyer_Sound_Zeichenabstand_i,
                          anpassen, wo);
    r->AddStdComboauswahl(Uebersetze(u"Lautstärke"), u"1,2,3,4,5,6,7,8", &a.eKeyer_Sound_Volume_i, anpassen, wo);
    r->AddStdEdit(Uebersetze(u"Tonhöhe (kHz)"), &RechtsRec.TonhoeheSound_s, anpassen, false, false, false, wo);
    testteil(4, u"Über diese Funktion können Sie feststellen, ob die Sound-Einstellungen korrekt sind und das Programm "
                u"CW senden kann.");
    // The function-key texts.
    r->AddStdAbsatz(false, wo);
    IDRec.ID_Absatz_Texte1 = r->GetLastID();
    r->SetLastAddVisible(art > 0);
    r->AddStdUeberschrift(Uebersetze(u"Texte"), true, wo, true);
    r->AddStdAnmerkung(Uebersetze(u"Festlegung der CW-Texte, die bei Betätigung der F-Tasten gesendet werden sollen"),
                       wo);
    r->AddStdAbsatz(true, wo);
    IDRec.ID_Absatz_Texte2 = r->GetLastID();
    r->SetLastAddVisible(art > 0);
    r->AddStdSchalter(Uebersetze(u"Texte festlegen"), [this](TObject* o) { TexteFestlegen(o); }, true, wo);
    Spur(u"EinstellungenRechts", u" out");
}

// Handles a change in the form: it finds the variable bound to the sending control, reads the form
// into the record and then compares addresses to run the matching branches. This works only as
// long as the controls are bound to these very fields, so a field must not be replaced by a copy.
void TKeyerControlRechtsCtrl::RechtsAnpassen(TObject* Sender) {
    if (!AnpassenErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    TRechtsAnpassenLauf lauf(*this, KlassenName());
    void* v = r->GetVarPointer(dynamic_cast<TControl*>(Sender));
    // Has to come before the branches, which read the new values from the record and not from the
    // control.
    r->DatenAusForm();
    TEinstellungenKVCtrlRecAlleKeyer& a = RechtsRec.alleKeyer;
    TEinstellungenKVCtrlRecCAT& c = a.rKeyerCAT;
    // Gives the chapter button for the chosen type; 0 means no keyer, and the caller then skips
    // the caption.
    auto kapitelBtn = [&]() -> Integer {
        switch (a.keyer_typ_i) {
            case 1: return IDRec.ID_KapitelBtn_EinrichtenSound;
            case 2: return IDRec.ID_KapitelBtn_EinrichtenWinKeyer;
            case 3: return IDRec.ID_KapitelBtn_EinrichtenPTT;
            case 4: return IDRec.ID_KapitelBtn_EinrichtenCAT;
            default: return 0;
        }
    };
    // A new type switches the visible chapter and everything that depends on it: paragraphs,
    // description and button caption. The values of the other types remain in the record.
    if (v == &a.keyer_typ_i) {
        Beschreibungsabsaetze();
        const bool art = a.keyer_typ_i > 0;
        for (Integer id : {IDRec.ID_Absatz_Einrichten, IDRec.ID_Absatz_Texte1, IDRec.ID_Absatz_Texte2})
            r->VisibleElementByID(id, art, false);
        r->VisibleElementByID(IDRec.ID_Kapitel_EinrichtenPTT, a.keyer_typ_i == 3, true);
        r->VisibleElementByID(IDRec.ID_Kapitel_EinrichtenCAT, a.keyer_typ_i == 4, true);
        r->VisibleElementByID(IDRec.ID_Kapitel_EinrichtenWinKeyer, a.keyer_typ_i == 2, true);
        r->VisibleElementByID(IDRec.ID_Kapitel_EinrichtenSound, a.keyer_typ_i == 1, true);
        // Replaces the placeholder from the build with the real devices and sets Soundkarte_i to
        // the stored one.
        if (a.keyer_typ_i == 1) r->ChangeEintraege(&RechtsRec.Soundkarte_i, GetSoundkartenEintraege(), false);
        r->ChangeCaption(IDRec.ID_Label_Beschreibung, GetBeschreibung(), true);
        if (Integer btn = kapitelBtn()) r->ChangeCaption(btn, GetKapitelCaption(), true);
    }
    // A port decides whether the keyer counts as set up, so caption and description follow it.
    // Port 0 means none, and only then is the chapter switched as well.
    auto port = [&](Integer btn, Integer wert) {
        r->ChangeCaption(btn, GetKapitelCaption(), true);
        Beschreibungsabsaetze();
        if (wert == 0) r->KapitelEinAus(btn);
    };
    if (v == &a.rKeyerPTT_RS232.Port_i) port(IDRec.ID_KapitelBtn_EinrichtenPTT, a.rKeyerPTT_RS232.Port_i);
    if (v == &a.rKeyerWinkey_RS232.Port_i) port(IDRec.ID_KapitelBtn_EinrichtenWinKeyer, a.rKeyerWinkey_RS232.Port_i);
    const bool hersteller = v == &c.Hersteller_i;
    const bool typ = v == &RechtsRec.TypSortCAT_i;
    if (hersteller) {
        r->ChangeEintraege(&RechtsRec.TypSortCAT_i, GetTypEintraege(c.Hersteller_i), false);
        // No type is chosen yet for the new manufacturer, so the rates are asked for with type 0
        // and an empty name.
        r->ChangeEintraege(&RechtsRec.BaudrateCAT_i, GetBaudrateEintraegeCAT(c.Hersteller_i, 0, String()), false);
        // Proposes the address of the first type in the driver's order. If the service is missing,
        // the list is empty or the call fails, the old address stays.
        if (c.Hersteller_i == 1) {
            TStringList unsortiert, l;
            SortierteTypen(1, &unsortiert);
            String adr;
            Integer baudnr = 0;
            if (ICatSS* cs = Cat(); cs && unsortiert.Count() > 0 &&
                                    cs->GetTRXBaudUndCIV(1, l, 1, 0, unsortiert[0], adr, baudnr))
                c.RS232.CIV_s = adr;
            r->UpdateElement(&c.RS232.CIV_s);
        }
    }
    if (typ) {
        // The combo delivers a position in the sorted list, while the driver calls need its own
        // index, so this conversion comes before the name, the rates and the address are looked
        // up.
        c.TypTemp_i = GetTypIndexUnsortiert(RechtsRec.TypSortCAT_i, c.Hersteller_i);
        TStringList unsortiert;
        SortierteTypen(c.Hersteller_i, &unsortiert);
        // An index outside the list gives an empty name instead of an access past its end.
        const String name = c.TypTemp_i >= 0 && c.TypTemp_i < unsortiert.Count() ? unsortiert[c.TypTemp_i] : String();
        r->ChangeEintraege(&RechtsRec.BaudrateCAT_i, GetBaudrateEintraegeCAT(c.Hersteller_i, c.TypTemp_i, name), false);
        if (c.Hersteller_i == 1) {
            TStringList l;
            String adr;
            Integer baudnr = 0;
            if (ICatSS* cs = Cat(); cs && cs->GetTRXBaudUndCIV(1, l, 1, c.TypTemp_i, name, adr, baudnr))
                c.RS232.CIV_s = adr;
        }
        r->UpdateElement(&c.RS232.CIV_s);
    }
    if (hersteller || typ) {
        TStringList unsortiert;
        if (c.Hersteller_i > 0) SortierteTypen(c.Hersteller_i, &unsortiert);
        // Typname_s has to be set before the steps that follow: the TRX list shows it in brackets
        // behind its last entry, and KeyerEingerichtet uses it for the caption and the
        // description.
        c.Typname_s = c.TypTemp_i >= 0 && c.TypTemp_i < unsortiert.Count() ? unsortiert[c.TypTemp_i] : String();
        r->ChangeEintraege(&RechtsRec.tempcat_trxnr_i, GetTRXAuswahlEintraege(), false);
        // The caption follows the type name just taken over.
        r->ChangeCaption(IDRec.ID_KapitelBtn_EinrichtenCAT, GetKapitelCaption(), true);
        Beschreibungsabsaetze();
        ZeigeEigeneCAT();
    }
    if (v == &RechtsRec.tempcat_trxnr_i) {
        // The slot of the chosen entry, so that a gap between the stored slots keys the right rig.
        const Integer i = RechtsRec.tempcat_trxnr_i;
        // With trxslots_ as {1, 3, 0}, entry 1 stores slot 3 and entry 2 stores 0. An index of -1
        // or past the end also stores 0, meaning no CAT slot.
        a.keyer_cat_trxnr_i = i >= 0 && i < Integer(trxslots_.size()) ? trxslots_[size_t(i)] : 0;
        ZeigeEigeneCAT();
    }
    // A text that is not a number leaves the last valid value in the record, so a half-typed entry
    // does not overwrite it.
    auto zahl = [&](const String& text, Integer& ziel) {
        if (oStrings->IstZahl(text, true)) ziel = oStrings->StrToInt_(text);
    };
    if (v == &RechtsRec.SpeedPTT_s) zahl(RechtsRec.SpeedPTT_s, a.eKeyer_PTT_BPMSpeed_i);
    if (v == &RechtsRec.SpeedCAT_s) zahl(RechtsRec.SpeedCAT_s, a.eKeyer_CAT_BPMSpeed_i);
    if (v == &RechtsRec.SpeedWinKeyer_s) zahl(RechtsRec.SpeedWinKeyer_s, a.eKeyer_Winkey_BPMSpeed_i);
    if (v == &RechtsRec.SpeedSound_s) zahl(RechtsRec.SpeedSound_s, a.eKeyer_Sound_BPMSpeed_i);
    if (v == &RechtsRec.TonhoeheSound_s) zahl(RechtsRec.TonhoeheSound_s, a.eKeyer_Sound_Freq_i);
    if (v == &RechtsRec.Soundkarte_i) {
        // Starts from "no device" and is overwritten only by an index from 1 up to the end of the
        // list. Index 0 therefore ends in the else branch, where KeyerEingerichtet is false and
        // the caption asks to set up the card.
        a.cbKeyer_Sound_Geraet_s = u"---";
        if (RechtsRec.Soundkarte_i >= 1 && tsSoundnamen && RechtsRec.Soundkarte_i < tsSoundnamen->Count()) {
            a.cbKeyer_Sound_Geraet_s = (*tsSoundnamen)[RechtsRec.Soundkarte_i];
        } else {
            r->ChangeCaption(IDRec.ID_KapitelBtn_EinrichtenSound, GetKapitelCaption(), true);
            Beschreibungsabsaetze();
            r->KapitelEinAus(IDRec.ID_KapitelBtn_EinrichtenSound);
        }
    }
    // Every entry of a baud list is a real rate, the first one included.
    auto baud = [](Integer i, const TStringList& l, String& ziel) {
        // An index of -1 or past the end keeps the stored rate.
        if (i >= 0 && i < l.Count()) ziel = l[i];
    };
    if (v == &RechtsRec.BaudratePTT_i || v == &RechtsRec.BaudrateWinKeyer_i) {
        TStringList l;
        // The same fill routine that supplied the combo gives the same order, so the index can be
        // used directly.
        TGPSControlRechtsCtrl::FuelleBaudraten(l);
        if (v == &RechtsRec.BaudratePTT_i) baud(RechtsRec.BaudratePTT_i, l, a.rKeyerPTT_RS232.Baud_s);
        else baud(RechtsRec.BaudrateWinKeyer_i, l, a.rKeyerWinkey_RS232.Baud_s);
    }
    if (v == &RechtsRec.BaudrateCAT_i) {
        TStringList l;
        String adr;
        Integer baudnr = 0;
        // Asks again for the rates of the rig now in the record, since the combo gives only an
        // index and the CAT list differs from rig to rig.
        if (ICatSS* cs = Cat()) cs->GetTRXBaudUndCIV(1, l, c.Hersteller_i, c.TypTemp_i, c.Typname_s, adr, baudnr);
        baud(RechtsRec.BaudrateCAT_i, l, c.RS232.Baud_s);
    }
    // The check list has one bound variable for the whole list, so both items are read again
    // whichever of them was clicked.
    auto rs = [&](Integer id, TEinstellungenKVCtrlRecRS232& s) {
        r->GetStdCheckListBoxItemChecked(id, sc_stopbit, s.Stop1Bit_b);
        r->GetStdCheckListBoxItemChecked(id, sc_stromversorgung, s.VCC_b);
    };
    if (v == &RechtsRec.varrs232ptt_s) rs(IDRec.ID_Checklistbox_RS232PTT, a.rKeyerPTT_RS232);
    if (v == &RechtsRec.varrs232cat_s) rs(IDRec.ID_Checklistbox_RS232Cat, c.RS232);
    if (v == &RechtsRec.varrs232winkey_s) rs(IDRec.ID_Checklistbox_RS232Winkey, a.rKeyerWinkey_RS232);
    // Logging is a single switch shown in four test blocks. The clicked box sets the other three,
    // so they agree when the type is changed, and AktiviereProtokoll is called once before the
    // loop ends.
    for (size_t k = 1; k <= 4; ++k)
        if (v == &RechtsRec.Protokoll_b[k]) {
            const bool an = RechtsRec.Protokoll_b[k];
            for (size_t j = 1; j <= 4; ++j) {
                RechtsRec.Protokoll_b[j] = an;
                r->UpdateElement(&RechtsRec.Protokoll_b[j]);
            }
            if (EinstellungenKVCtrl) EinstellungenKVCtrl->AktiviereProtokoll(an);
            break;
        }
}

// Reads the form once more and passes the whole record on, including the values of types not
// selected. The CAT rate goes along as a number too, because the record keeps it as text. The
// parameter only appears in the trace and does not change what is stored.
void TKeyerControlRechtsCtrl::SpeichereRechts(bool onclose_oder_neuaufbau) {
    if (!SpeichernErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    Spur(u"SpeichereRechts", u" in (onclose_oder_neuaufbau:" + JaNeinText(onclose_oder_neuaufbau) + u")");
    {
        // The inner block limits the lock to reading, storing and the callback; it is released
        // before the closing trace line.
        TRechtsSperre sperre(r);
        r->DatenAusForm();
        if (EinstellungenKVCtrl)
            EinstellungenKVCtrl->SpeicherKeyer(RechtsRec.alleKeyer,
                                               oStrings->StrToInt_(RechtsRec.alleKeyer.rKeyerCAT.RS232.Baud_s));
        if (KeyerRechtsAktualisierenproc) KeyerRechtsAktualisierenproc();
    }
    Spur(u"SpeichereRechts", u" out");
}

// Replaces the link by the test block of chapter k. The flag stays set, so the block is still open
// after a rebuild. Numbers outside 1 to 4 are turned away, as they index the ID and text arrays.
void TKeyerControlRechtsCtrl::TestmodusEin(Integer k) {
    TRechtsCtrlBasis* r = Rechts();
    if (!r || k < 1 || k > 4) return;
    const size_t i = size_t(k);
    testmodus[i] = true;
    r->VisibleElementByID(IDRec.ID_Internlink_Test[i], false, false);
    for (Integer id : {IDRec.ID_Ueberschrift_Test[i], IDRec.ID_Anmerkung_Test[i], IDRec.ID_Schalter_Verbinden[i],
                       IDRec.ID_Schalter_Trennen[i], IDRec.ID_Anmerkung_Protokoll1[i], IDRec.ID_Anmerkung_Protokoll2[i]})
        r->VisibleElementByID(id, true, false);
    // The edit field and the check box are addressed by their variables, the other elements by ID.
    r->VisibleElement(&RechtsRec.TestText[i], true);
    r->VisibleElement(&RechtsRec.Protokoll_b[i], true);
}

void TKeyerControlRechtsCtrl::TestVerbinden(Integer k) {
    TRechtsCtrlBasis* r = Rechts();
    if (!r || !EinstellungenKVCtrl || k < 1 || k > 4) return;
    // Translates the test number into the keyer type; this order differs from keyer_typ_i, so the
    // two must not be mixed. k = 3 gives eKeyerWinKey, while type 3 is serial-line keying. Entry 0
    // only fills the place, as k starts at 1.
    static const enumKeyerTyp kArten[5] = {eKeyerNone, eKeyerPTT, eKeyerCat, eKeyerWinKey, eKeyerSound};
    // ConKeyer receives just the type and the text, not the record, so the current settings are
    // stored first.
    SpeichereRechts(false);
    // Closes a keyer left open by an earlier test, from whichever chapter, before the new one is
    // connected.
    EinstellungenKVCtrl->DiscKeyer(true);
    testoffen_ = false;
    r->DatenAusForm();
    // On failure testoffen_ remains false and the buttons keep their state, so the user can try
    // again and the destructor has nothing to close.
    if (!EinstellungenKVCtrl->ConKeyer(kArten[k], StringToAnsi(RechtsRec.TestText[size_t(k)]))) return;
    testoffen_ = true;
    TestSchalter(*r, IDRec.ID_Schalter_Verbinden[size_t(k)], IDRec.ID_Schalter_Trennen[size_t(k)], true);
}

// Disconnects whatever the value of k, which is needed only to find the two buttons.
void TKeyerControlRechtsCtrl::TestTrennen(Integer k) {
    if (EinstellungenKVCtrl) EinstellungenKVCtrl->DiscKeyer(true);
    testoffen_ = false;
    if (TRechtsCtrlBasis* r = Rechts(); r && k >= 1 && k <= 4) {
        TestSchalter(*r, IDRec.ID_Schalter_Verbinden[size_t(k)], IDRec.ID_Schalter_Trennen[size_t(k)], false);
    }
}

// Chooses the text editor by where the panel is used. The order counts: "UKW" is itself a
// non-empty name and must be tested before the general case, and the log entry window is asked
// about only if no name is set.
void TKeyerControlRechtsCtrl::TexteFestlegen(TObject*) {
    IKeyerSS* k = Keyer();
    // Without a keyer service the type is eKeyerNone and the first three branches open nothing;
    // the last one goes through EinstellungenKVCtrl and does not need the service.
    const enumKeyerTyp art = k ? k->eKeyerTyp() : eKeyerNone;
    testoffen_ = false;  // the editor closes an open keyer first
    if (TexteSaveDateiName == u"UKW") {
        if (k) k->EingabeTexte(1, true, true, true, art, u"UKW");
    } else if (!TexteSaveDateiName.empty()) {
        if (k) k->EingabeTexte(1, true, false, false, art, TexteSaveDateiName);
    } else if (RechtsDienste().FormIstLE && RechtsOwner && RechtsDienste().FormIstLE(RechtsOwner)) {
        const bool xpress = GeraeteHooks().LEXPressLayout && GeraeteHooks().LEXPressLayout(RechtsOwner);
        if (k) k->EingabeTexte(0, xpress, false, false, art, String());
    } else if (EinstellungenKVCtrl) {
        EinstellungenKVCtrl->KeyerTexte(enumKeyerTyp(RechtsRec.alleKeyer.keyer_typ_i));
    }
    // Runs after each branch, even if no editor was opened, so that the owner can take over
    // changed texts.
    if (KeyerRechtsAktualisierenproc) KeyerRechtsAktualisierenproc();
}
