/*
 * Builds and runs the settings panel for up to four transceivers. EinstellungenRechts loads the
 * settings into RechtsRec and binds each control to the address of a field there. When a control
 * changes, RechtsAnpassen compares that address with the fields to find what was edited and
 * refreshes the lists and captions that depend on it. SpeichereRechts writes the record back and,
 * on closing, brings the running CAT link in line with the chosen rig. The test functions open a
 * temporary connection that a timer polls, and every edit ends it.
 */
#include "ui/rightpanel/cat_rechts.h"
#include "ui/rightpanel/einstellungen_rechts_rolle.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_geraete_intern.h"

#include <algorithm>

using namespace kv::detail::rechts;

namespace {
// Polling intervals in milliseconds, in the order of the radio group's entries. IntervallWahl maps
// a stored value to an index here and SpeichereRechts maps the index back, so both must change
// together.
constexpr Integer kIntervalle[4] = {300, 600, 1200, 2500};
const char16_t* const kAlleAnderen = u"[alle anderen]";

// Picks the radio entry for a stored interval; zero, negative values and 601 to 2000 all give
// entry 2. The mapping is lossy: a stored 1000 selects entry 2, and the next save writes 1200.
Integer IntervallWahl(Integer ms) {
    if (ms >= 1 && ms <= 300) return 0;
    if (ms >= 301 && ms <= 600) return 1;
    if (ms > 2000) return 3;
    return 2;
}

// Pads to two digits for the clock text, so 7 becomes "07" and 12 stays "12".
String ZweiStellen(Word w) { return w < 10 ? u"0" + IntToStr(w) : IntToStr(w); }
}  // namespace

TCATControlRechtsCtrl::TCATControlRechtsCtrl(TqkForm* Owner, bool InUnterEbene)
    : TControlRechtsCtrlCustom(Owner, eFarbNrAllg, InUnterEbene) {
    EinstellungenKVCtrl = RechtsEinstellungen().ErstelleEinstellungenKVCtrl();
}

TCATControlRechtsCtrl::~TCATControlRechtsCtrl() {
    // A test connection still open is closed, which also gives back the CAT_Nr it replaced.
    if (testoffen_ && EinstellungenKVCtrl) {
        // The timer stops before the link is closed so that no further tick reads from it. DiscCat
        // is also given the timer, so both objects are released only after this call.
        if (Timercat) Timercat->SetEnabled(false);
        EinstellungenKVCtrl->DiscCat(true, Timercat.get());
    }
    Timercat.reset();
    EinstellungenKVCtrl.reset();
}

// A slot counts as set up only with both a type name and a manufacturer above 0. Entry 0 of the
// manufacturer list is "---" and EinstellungenLoeschen stores -1, so both count as free. Nr runs
// from 1 to 4.
bool TCATControlRechtsCtrl::Eingerichtet(Integer Nr) const {
    const TEinstellungenKVCtrlRecCAT& c = RechtsRec.alleCAT.rCAT[size_t(Nr)];
    return !c.Typname_s.empty() && c.Hersteller_i > 0;
}

Integer TCATControlRechtsCtrl::AnzahlTRX() const {
    Integer n = 0;
    for (Integer i = 1; i <= 4; ++i) n += Eingerichtet(i);
    return n;
}

// Title of a slot's group and its entry in the rig selection. The catch-all type "[alle anderen]"
// is shown as KENWOOD, while manufacturers 6 and 7 override the type name altogether. The two
// numbers are positions in GetHerstellerEintraege.
String TCATControlRechtsCtrl::GetKapitelCaption(Integer Nr) const {
    if (!Eingerichtet(Nr)) return Uebersetze(u"neuen TRX einrichten");
    const TEinstellungenKVCtrlRecCAT& c = RechtsRec.alleCAT.rCAT[size_t(Nr)];
    String s = c.Typname_s == kAlleAnderen ? String(u"KENWOOD") : c.Typname_s;
    if (c.Hersteller_i == 6) s = u"PowerSDR";
    if (c.Hersteller_i == 7) s = u"JRC";
    return s;
}

// Builds the rig selection and, as a side effect, sets maxtrxnr to its number of entries. Unused
// slots at the end are dropped, but gaps stay as "-" so that an entry's index is still its slot
// number minus one. With slots 1 and 3 set up there are four entries: rig, "-", rig and "Kein
// TRX", so maxtrxnr is 4. With no rig at all, one "-" remains and maxtrxnr is 2.
String TCATControlRechtsCtrl::GetTRXAuswahlEintraege() {
    std::vector<String> e;
    for (Integer Nr = 1; Nr <= 4; ++Nr) e.push_back(Eingerichtet(Nr) ? GetKapitelCaption(Nr) : String(u"-"));
    while (e.size() > 1 && e.back() == u"-") e.pop_back();
    e.push_back(Uebersetze(u"Kein TRX verbunden und eingeschaltet"));
    maxtrxnr = Integer(e.size());
    TStringList l;
    for (const String& x : e) l.Add(x);
    return l.CommaText();
}

// The position in this list is what Hersteller_i stores, and the code tests for 1 (ICOM), 6 and 7
// by number. Reordering the entries would change the meaning of saved settings and of those tests.
String TCATControlRechtsCtrl::GetHerstellerEintraege() { return u"---,ICOM,KENWOOD,YAESU,ELECRAFT,TENTEC,POWERSDR,JRC"; }

std::vector<String> TCATControlRechtsCtrl::SortierteTypen(Integer Hersteller, TStringList* unsortiert) {
    return SortierteTRXTypen(Cat(), Hersteller, unsortiert);
}

// Returns the sorted type names for the combo box and also sets TypSort_i[Nr] from the stored type
// name, so that the selection fits the new list. Without a manufacturer the result is empty and
// TypSort_i keeps its old value.
String TCATControlRechtsCtrl::GetTypEintraege(Integer Nr, Integer Hersteller) {
    if (Hersteller <= 0) return String();
    const std::vector<String> s = SortierteTypen(Hersteller, nullptr);
    RechtsRec.TypSort_i[size_t(Nr)] = LetzterGleicher(s, RechtsRec.alleCAT.rCAT[size_t(Nr)].Typname_s);
    return KommaText(s);
}

// Translates a position in the sorted list shown to the user into the manufacturer's unsorted
// order, which is how TypTemp_i counts and what GetTRXBaudUndCIV is given.
Integer TCATControlRechtsCtrl::GetTypIndexUnsortiert(Integer i, Integer Hersteller) {
    return TRXTypIndexUnsortiert(Cat(), i, Hersteller);
}

String TCATControlRechtsCtrl::GetComportEintraege() {
    String s;
    for (Integer i = 1; i <= 50; ++i) s += (i > 1 ? u"," : u"") + IntToStr(i);
    return s;
}

// Asks the CAT module for the rates of this rig type and sets Baudrate_i[Nr] from the stored rate
// text. The address and rate number that the call also delivers are dropped here. Without a CAT
// module the list is empty.
String TCATControlRechtsCtrl::GetBaudrateEintraege(Integer Nr, Integer Hersteller, Integer Typ, const String& Typname) {
    TStringList l;
    String adr;
    Integer baudnr = 0;
    if (ICatSS* c = Cat()) c->GetTRXBaudUndCIV(Nr, l, Hersteller, Typ, Typname, adr, baudnr);
    RechtsRec.Baudrate_i[size_t(Nr)] = LetzterGleicher(l, RechtsRec.alleCAT.rCAT[size_t(Nr)].RS232.Baud_s);
    return l.CommaText();
}

// Short summary of the general settings, shown on their chapter button. It reads the record, so
// the caller must have taken over the form's values first.
String TCATControlRechtsCtrl::GetEinstellungenWerte() const {
    String s;
    if (RechtsRec.alleCAT.checkautocat_b) TRechtsCtrlBasis::AddEingestellt(s, Uebersetze(u"automatisch starten"), true);
    TRechtsCtrlBasis::AddEingestellt(
        s, Uebersetze(RechtsRec.alleCAT.rcatintervall_b ? u"Intervallabfrage" : u"Abfrage nur bei Calleingabe"), true);
    TRechtsCtrlBasis::EndEingestellt(s);
    return s;
}

// Builds the whole panel from the stored settings. The order of the calls matters: GetLastID,
// SetLastAddVisible and SetLastAddImage refer to the element added just before them, so nothing
// may be inserted between an Add call and the calls that follow it.
void TCATControlRechtsCtrl::EinstellungenRechts() {
    IDRec = TCATRechtsIDRec{};
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    DatenInitialisiert = true;
    Spur(u"EinstellungenRechts", u" in");
    // These captions also serve as keys: RechtsAnpassen finds a checklist item by the same text
    // with which it was added. They are therefore translated once here and kept in members.
    sc_stopbit = Uebersetze(u"nur ein Stopbit");
    sc_stromversorgung = Uebersetze(u"Stromversorgung aus der RS232");
    sc_catmodenichtabfragen = Uebersetze(u"Mode nicht abfragen");
    sc_ecatzurueck = Uebersetze(u"nach Übernahme einer Meldung aus dem DXCluster in die QSO-Eingabe TRX auf "
                                u"ursprüngliche Frequenz zurücksetzen (wenn CAT aktiviert)");
    sc_catmodenichtsetzen = Uebersetze(u"bei DXCluster-Übernahme Betriebsart nicht am TRX einstellen");
    // Remembers which rig was in use when the panel was built, or 0 if the link was closed.
    // SpeichereRechts decides from this number whether to close, switch or reopen the link.
    startcatnr = 0;
    if (ICatSS* c = Cat(); c && c->isOpen() && oSetups) startcatnr = oSetups->getGeraete()->CAT.CAT_Nr;
    TEinstellungenKVCtrlRecAlleCAT& a = RechtsRec.alleCAT;
    if (EinstellungenKVCtrl) EinstellungenKVCtrl->InitCat(a);
    RechtsRec.Intervall_i = IntervallWahl(a.trackcat_i);
    // A switched-off CAT is treated as rig number 0, whatever number is stored, so no slot is
    // shown as active below.
    if (a.rcataus_b) a.CATNr_i = 0;
    RechtsRec.CatNrTemp_i = Integer(a.CATNr_i) - 1;
    const String auswahl = GetTRXAuswahlEintraege();
    if (RechtsRec.CatNrTemp_i == -1) RechtsRec.CatNrTemp_i = maxtrxnr;
    const TNotifyEvent anpassen = [this](TObject* o) { RechtsAnpassen(o); };
    const TNotifyEvent kein;
    const auto wo = eRechtsCtrlEinstellungenMitte;
    const bool experte = r->Expertenmodus();
    if (!inunterebene) {
        r->SetFarbNr(eFarbNrAllg);
        r->AddStdHeader(Uebersetze(u"Einstellungen für die TRX (CAT)"), Uebersetze(u"CAT-Einstellungen"));
    }
    r->AddStdAbsatz(false, wo);
    IDRec.ID_Absatz_Auswahl1 = r->GetLastID();
    r->SetLastAddVisible(false);
    r->AddStdUeberschrift(Uebersetze(u"Auswahl des TRX"), true, wo, false);
    r->AddStdAnmerkung(Uebersetze(u"Welcher TRX soll genutzt werden?"), wo);
    r->AddStdAbsatz(true, wo);
    IDRec.ID_Absatz_Auswahl2 = r->GetLastID();
    r->SetLastAddVisible(false);
    r->AddStdRadiogroup(u" ", &RechtsRec.CatNrTemp_i, anpassen, auswahl, 1, eRechtsCtrlStd, wo);
    r->SetLastAddVisible(false);
    r->AddStdKapitelEx(Uebersetze(u"Einstellungen für alle TRX"),
                       Uebersetze(u"Angaben zum automatischen Start und zum Abfrageintervall der TRX."),
                       GetEinstellungenWerte(), true, eRechtsCtrlFeldtypNone, String(), nullptr, String(), nullptr, kein,
                       wo, false);
    // The ID kept here is one above the last one reported. RechtsAnpassen uses it to renew the
    // summary on the chapter button.
    IDRec.ID_KapitelBtn_EinstellungenWerte = r->GetLastID() + 1;
    r->AddStdCheckbox(Uebersetze(u"Verbindung automatisch herstellen, wenn QSOs eingetragen werden"),
                      &a.checkautocat_b, anpassen, false, wo, 0);
    if (experte) {
        r->AddStdCheckbox(Uebersetze(u"regelmäßige Abfrage (empfohlen) , statt nur einmalig nach Rufzeicheneingabe"),
                          &a.rcatintervall_b, anpassen, false, wo, 0);
        r->AddStdRadiogroup(Uebersetze(u"Intervall") + u":", &RechtsRec.Intervall_i, anpassen, IntervallEintraege(), 2,
                            eRechtsCtrlStd, wo);
        // The interval matters only with regular polling, so the group is hidden otherwise.
        // RechtsAnpassen switches it when the checkbox above changes.
        r->SetLastAddVisible(a.rcatintervall_b);
    }
    r->AddStdAbsatz(false, wo);
    r->AddStdUeberschrift(Uebersetze(u"TRX einrichten oder ändern"), true, wo, false);
    r->AddStdAnmerkung(Uebersetze(u"Festlegung der Schnittstellen-Werte der einzelnen TRX."), wo);
    r->AddStdTabelle(u"ein/aus;", u"R100;", wo);
    const Integer anzahl = AnzahlTRX();
    for (Integer Nr = 1; Nr <= 4; ++Nr) {
        const size_t k = size_t(Nr);
        TEinstellungenKVCtrlRecCAT& c = a.rCAT[k];
        // Only the slot whose number equals CATNr_i is ticked, so at most one box is set at the
        // start. RechtsAnpassen keeps it that way.
        RechtsRec.CatAktiv[k] = Integer(a.CATNr_i) == Nr;
        r->AddStdGruppe(GetKapitelCaption(Nr), u"TRX " + IntToStr(Nr), false, kein, Uebersetze(u"diesen TRX nutzen"),
                        eRechtsCtrlCheckbox, &RechtsRec.CatAktiv[k], anpassen);
        IDRec.ID_Kapitel_EinCAT[k] = r->GetLastID();
        // Empty slots stay hidden, except that slot 1 is offered when no rig is set up yet, so the
        // user has a place to begin.
        r->SetLastAddVisible(Eingerichtet(Nr) || (Nr == 1 && anzahl == 0));
        r->SetLastAddImage(u"rechtstrxsvg_aktiv", u"rechtstrxsvg_inaktiv");
        r->AddStdAbsatzEx(Uebersetze(u"TRX-Typ"), String(), wo);
        r->AddStdComboauswahl(Uebersetze(u"Hersteller"), GetHerstellerEintraege(), &c.Hersteller_i, anpassen, wo);
        // GetTypEintraege sets TypSort_i[k] while it builds the list. Only the field's address is
        // passed along with it, so the order in which the arguments are evaluated does not matter.
        // The same holds for the baud rates below.
        r->AddStdComboauswahl(Uebersetze(u"Treibername"), GetTypEintraege(Nr, c.Hersteller_i), &RechtsRec.TypSort_i[k],
                              anpassen, wo);
        r->AddStdEdit(Uebersetze(u"CIV-Adresse (HEX)"), &c.RS232.CIV_s, anpassen, false, false, false, wo);
        // Only ICOM, entry 1 of the manufacturer list, uses a CI-V address.
        r->SetLastAddVisible(c.Hersteller_i == 1);
        r->AddStdAbsatzEx(Uebersetze(u"Serielle Schnittstelle"), String(), wo);
        r->AddStdComboauswahl(Uebersetze(u"COM-Port"), GetComportEintraege(), &c.RS232.Port_i, anpassen, wo);
        r->AddStdComboauswahl(Uebersetze(u"Baudrate"),
                              GetBaudrateEintraege(Nr, c.Hersteller_i, c.TypTemp_i, c.Typname_s),
                              &RechtsRec.Baudrate_i[k], anpassen, wo);
        // The bound string serves to recognise the list in RechtsAnpassen. The actual settings are
        // the two flags passed with the items, which are read back one by one.
        r->AddStdCheckListBox(String(), &RechtsRec.varrs232_s[k], anpassen, 1, wo);
        IDRec.ID_Checklistbox_RS232[k] = r->GetLastID();
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_RS232[k], sc_stopbit, c.RS232.Stop1Bit_b, true, true);
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_RS232[k], sc_stromversorgung, c.RS232.VCC_b, true, true);
        if (experte) {
            // Nr is captured by value because the link is clicked long after the loop has ended.
            r->AddStdInternLink(Uebersetze(u"Erweiterte Einstellungen (Handshake,Modeersetzung,Offset)"),
                                [this, Nr](TObject*) { ErweiterteEinstellungen(Nr); }, String(), wo);
            r->AddStdLabel(u" ", wo);
        }
        r->AddStdInternLink(Uebersetze(u"Einstellungen testen"), [this, Nr](TObject*) { TestmodusEin(Nr); }, String(),
                            wo);
        IDRec.ID_Internlink_Test[k] = r->GetLastID();
        r->SetLastAddVisible(!testmodus[k]);
        // Stores the ID of the element just added and shows it only in test mode. It has to follow
        // each Add call directly. Since testmodus outlives a rebuild, an open test area is visible
        // again afterwards.
        auto test = [&](Integer& id) {
            id = r->GetLastID();
            r->SetLastAddVisible(testmodus[k]);
        };
        // The received text and the protocol checkbox need no stored ID, because TestmodusZeigen
        // reaches them through the address of their data field.
        Integer dummy = 0;
        r->AddStdAbsatz(true, wo);
        test(IDRec.ID_Absatz_Test[k]);
        r->AddStdBedeutend(Uebersetze(u"Einstellungen testen"), wo);
        test(IDRec.ID_Ueberschrift_Test[k]);
        r->AddStdAnmerkung(Uebersetze(u"Über diese Funktion können Sie feststellen, ob die TRX-Einstellungen korrekt "
                                      u"sind und das Programm Werte für Frequenz und Mode empfangen kann."),
                           wo);
        test(IDRec.ID_Anmerkung_Test[k]);
        r->AddStdSchalter(Uebersetze(u"Verbinden"), [this, Nr](TObject*) { TestVerbinden(Nr); }, true, wo);
        test(IDRec.ID_Schalter_Verbinden[k]);
        r->AddStdSchalter(Uebersetze(u"Trennen"), [this, Nr](TObject*) { TestTrennen(Nr); }, true, wo);
        test(IDRec.ID_Schalter_Trennen[k]);
        r->AddStdBedeutend(Uebersetze(u"ermittelte Werte"), wo);
        test(IDRec.ID_Label_Testwerte[k]);
        r->AddStdLabel(Uebersetze(u"Mode") + u": ---", wo);
        test(IDRec.ID_Label_TestMode[k]);
        r->AddStdLabel(Uebersetze(u"QRG") + u": ---", wo);
        test(IDRec.ID_Label_TestQRG[k]);
        r->AddStdLabel(Uebersetze(u"Abfragezeit") + u": ---", wo);
        test(IDRec.ID_Label_TestZeit[k]);
        r->AddStdEdit(Uebersetze(u"vom TRX gesendete Zeichenfolgen"), &RechtsRec.TRXText[k], kein, false, false, false,
                      wo);
        test(dummy);
        r->AddStdCheckbox(Uebersetze(u"Protokoll erstellen"), &RechtsRec.Protokoll[k], anpassen, false, wo, 0);
        test(dummy);
        r->AddStdAnmerkung(Uebersetze(u"Wenn es Probleme mit der Ansprache der TRX gibt, können Sie die "
                                      u"Protokollfunktion aktivieren, dann verbinden, am TRX einige Frequenzen und "
                                      u"Modi einstellen, dann wieder trennen und die Protokolldatei an die Hotline "
                                      u"senden."),
                           wo);
        test(IDRec.ID_Anmerkung_Protokoll1[k]);
        r->AddStdAnmerkung(ProtokollHinweis(), wo);
        test(IDRec.ID_Anmerkung_Protokoll2[k]);
        r->AddStdLabel(u" ", wo);
        r->AddStdInternLink(Uebersetze(u"Testfenster schließen"), [this, Nr](TObject*) { TestmodusAus(Nr); }, String(),
                            wo);
        test(IDRec.ID_Internlink_Testaus[k]);
        // Outside expert mode this list is not built and its ID stays 0. Its flags then keep the
        // loaded values, since no control can report a change to them.
        if (experte) {
            r->AddStdAbsatzEx(Uebersetze(u"Gerätesteuerung"), String(), wo);
            r->AddStdCheckListBox(String(), &RechtsRec.varsteuerung_s[k], anpassen, 1, wo);
            IDRec.ID_Checklistbox_Steuerung[k] = r->GetLastID();
            const Integer id = IDRec.ID_Checklistbox_Steuerung[k];
            r->AddStdCheckListBoxItem(id, sc_catmodenichtabfragen, c.modenichtabfragen_b, true, true);
            r->AddStdCheckListBoxItem(id, sc_ecatzurueck, c.Zuruecksetzen_b, true, true);
            r->AddStdCheckListBoxItem(id, sc_catmodenichtsetzen, c.Modenichtsetzen_b, true, true);
        }
        r->AddStdAbsatz(false, wo);
        r->AddStdInternLink(Uebersetze(u"Einstellungen löschen"), [this, Nr](TObject*) { EinstellungenLoeschen(Nr); },
                            String(), wo);
        IDRec.ID_Internlink_Loeschen[k] = r->GetLastID();
        r->SetLastAddVisible(!testmodus[k]);
        r->AddStdEndGruppe();
    }
    r->AddStdAbsatz(false, wo);
    IDRec.ID_Absatz_WeitereTRX = r->GetLastID();
    // With no rig, group 1 is already on show, and with four there is no free slot, so the link is
    // offered for one to three rigs.
    r->SetLastAddVisible(anzahl >= 1 && anzahl <= 3);
    r->AddStdInternLink(Uebersetze(u"weiteren TRX einrichten"), [this](TObject* o) { WeiterenTRXEinrichten(o); },
                        u"rechts,imgplus", wo);
    Spur(u"EinstellungenRechts", u" out");
}

// Turns the zero-based selection into the stored rig number, where 0 means none. The last entry is
// "Kein TRX": with maxtrxnr 4, index 3 gives 4 and becomes 0, while index 1 gives rig 2.
// startcatnr follows only if it is above 0, so a link that was closed when the panel was built is
// not opened by a selection. Repeated calls with the same selection give the same result, which
// matters because RechtsAnpassen calls this in each pass of its loop.
void TCATControlRechtsCtrl::AuswahlUebernehmen() {
    TEinstellungenKVCtrlRecAlleCAT& a = RechtsRec.alleCAT;
    a.CATNr_i = Byte(RechtsRec.CatNrTemp_i + 1);
    if (Integer(a.CATNr_i) == maxtrxnr) a.CATNr_i = 0;
    if (startcatnr > 0) startcatnr = a.CATNr_i;
    a.rcataus_b = a.CATNr_i == 0;
}

// Handles each change in the panel. The sender's bound address is compared with the fields of all
// four slots, and only the matching branches run. A new control therefore needs its own field in
// RechtsRec to be recognised.
void TCATControlRechtsCtrl::RechtsAnpassen(TObject* Sender) {
    if (!AnpassenErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    TRechtsAnpassenLauf lauf(*this, KlassenName());
    void* v = r->GetVarPointer(dynamic_cast<TControl*>(Sender));
    // The form's values must be in the record before the branches below read them.
    r->DatenAusForm();
    TEinstellungenKVCtrlRecAlleCAT& a = RechtsRec.alleCAT;
    for (Integer Nr = 1; Nr <= 4; ++Nr) {
        const size_t k = size_t(Nr);
        TEinstellungenKVCtrlRecCAT& c = a.rCAT[k];
        // Runs in every pass and for any edit, so a test connection does not go on with settings
        // that have since changed. It also acts on the link when no test is open, which is why
        // SpeichereRechts may have to reopen the rig.
        TestTrennen(Nr);
        if (v == &RechtsRec.CatNrTemp_i) AuswahlUebernehmen();
        const bool hersteller = v == &c.Hersteller_i;
        const bool typ = v == &RechtsRec.TypSort_i[k];
        if (hersteller) {
            r->ChangeEintraege(&RechtsRec.TypSort_i[k], GetTypEintraege(Nr, c.Hersteller_i), false);
            // No type has been picked for the new manufacturer yet, so the rates are requested
            // with type 0 and an empty name.
            r->ChangeEintraege(&RechtsRec.Baudrate_i[k], GetBaudrateEintraege(Nr, c.Hersteller_i, 0, String()), false);
            if (c.Hersteller_i == 1) {
                // Preset the CI-V address with that of the first type in ICOM's unsorted list. If
                // the lookup fails, the address already entered stays.
                TStringList unsortiert;
                SortierteTypen(1, &unsortiert);
                TStringList l;
                String adr;
                Integer baudnr = 0;
                if (ICatSS* cs = Cat(); cs && unsortiert.Count() > 0)
                    if (cs->GetTRXBaudUndCIV(Nr, l, 1, 0, unsortiert[0], adr, baudnr)) c.RS232.CIV_s = adr;
            }
            r->VisibleElement(&c.RS232.CIV_s, c.Hersteller_i == 1);
            r->UpdateElement(&c.RS232.CIV_s);
            // Choosing "---" hides the slot's group, just as if the slot had never been filled.
            r->VisibleElementByID(IDRec.ID_Kapitel_EinCAT[k], c.Hersteller_i > 0, true);
        }
        if (typ) {
            // The combo box reports a position in the sorted list. It has to be converted before
            // it can select a name from the unsorted list or be passed to the CAT module.
            c.TypTemp_i = GetTypIndexUnsortiert(RechtsRec.TypSort_i[k], c.Hersteller_i);
            TStringList unsortiert;
            SortierteTypen(c.Hersteller_i, &unsortiert);
            const String name = c.TypTemp_i >= 0 && c.TypTemp_i < unsortiert.Count() ? unsortiert[c.TypTemp_i] : String();
            r->ChangeEintraege(&RechtsRec.Baudrate_i[k], GetBaudrateEintraege(Nr, c.Hersteller_i, c.TypTemp_i, name),
                               false);
            if (c.Hersteller_i == 1) {
                TStringList l;
                String adr;
                Integer baudnr = 0;
                if (ICatSS* cs = Cat(); cs && cs->GetTRXBaudUndCIV(Nr, l, 1, c.TypTemp_i, name, adr, baudnr))
                    c.RS232.CIV_s = adr;
            }
            r->UpdateElement(&c.RS232.CIV_s);
        }
        if (hersteller || typ) {
            TStringList unsortiert;
            if (c.Hersteller_i > 0) SortierteTypen(c.Hersteller_i, &unsortiert);
            // An index outside the list gives an empty name, which makes Eingerichtet false.
            // Choosing "---" leads here with an empty list, so the slot counts as free again and
            // the captions, the rig selection and the link for further rigs below follow from
            // that.
            c.Typname_s =
                c.TypTemp_i >= 0 && c.TypTemp_i < unsortiert.Count() ? unsortiert[c.TypTemp_i] : String();
            r->ChangeCaption(IDRec.ID_Kapitel_EinCAT[k], GetKapitelCaption(Nr), true);
            r->ChangeEintraege(&RechtsRec.CatNrTemp_i, GetTRXAuswahlEintraege(), false);
            const Integer n = AnzahlTRX();
            r->VisibleElementByID(IDRec.ID_Absatz_WeitereTRX, n >= 1 && n <= 3, false);
        }
        if (v == &RechtsRec.Baudrate_i[k]) {
            // Every entry of the list is a real rate, the first one included.
            TStringList l;
            String adr;
            Integer baudnr = 0;
            // The record keeps the rate as text, not as an index, because the list differs between
            // rig types. The list is therefore requested again to look up the chosen entry, and an
            // index outside it leaves the stored rate alone.
            if (ICatSS* cs = Cat()) cs->GetTRXBaudUndCIV(Nr, l, c.Hersteller_i, c.TypTemp_i, c.Typname_s, adr, baudnr);
            if (RechtsRec.Baudrate_i[k] >= 0 && RechtsRec.Baudrate_i[k] < l.Count())
                c.RS232.Baud_s = l[RechtsRec.Baudrate_i[k]];
        }
        if (v == &a.rcatintervall_b) r->VisibleElement(&RechtsRec.Intervall_i, a.rcatintervall_b);
        if (v == &RechtsRec.varrs232_s[k]) {
            r->GetStdCheckListBoxItemChecked(IDRec.ID_Checklistbox_RS232[k], sc_stopbit, c.RS232.Stop1Bit_b);
            r->GetStdCheckListBoxItemChecked(IDRec.ID_Checklistbox_RS232[k], sc_stromversorgung, c.RS232.VCC_b);
        }
        if (v == &RechtsRec.varsteuerung_s[k]) {
            const Integer id = IDRec.ID_Checklistbox_Steuerung[k];
            r->GetStdCheckListBoxItemChecked(id, sc_catmodenichtabfragen, c.modenichtabfragen_b);
            r->GetStdCheckListBoxItemChecked(id, sc_ecatzurueck, c.Zuruecksetzen_b);
            r->GetStdCheckListBoxItemChecked(id, sc_catmodenichtsetzen, c.Modenichtsetzen_b);
        }
        if (v == &RechtsRec.Protokoll[k]) {
            // The protocol is switched for all rigs at once, so the four checkboxes are kept equal
            // whichever one was clicked.
            const bool an = RechtsRec.Protokoll[k];
            for (size_t j = 1; j <= 4; ++j) {
                RechtsRec.Protokoll[j] = an;
                r->UpdateElement(&RechtsRec.Protokoll[j]);
            }
            if (EinstellungenKVCtrl) EinstellungenKVCtrl->AktiviereProtokoll(an);
        }
        if (v == &RechtsRec.CatAktiv[k]) {
            // The four checkboxes act like a radio group: ticking one clears the others. Unticking
            // the active one leaves none set.
            if (RechtsRec.CatAktiv[k])
                for (size_t j = 1; j <= 4; ++j)
                    if (j != k) {
                        RechtsRec.CatAktiv[j] = false;
                        r->UpdateElement(&RechtsRec.CatAktiv[j]);
                    }
            // Starts from the "Kein TRX" entry and replaces it if a box is ticked. With maxtrxnr
            // 4, ticking slot 2 gives index 1 and rig 2; unticking it gives index 3, which
            // AuswahlUebernehmen turns into 0.
            RechtsRec.CatNrTemp_i = maxtrxnr - 1;
            for (Integer j = 1; j <= 4; ++j)
                if (RechtsRec.CatAktiv[size_t(j)]) RechtsRec.CatNrTemp_i = j - 1;
            r->UpdateElement(&RechtsRec.CatNrTemp_i);
            AuswahlUebernehmen();
        }
    }
    r->ChangeCaption(IDRec.ID_KapitelBtn_EinstellungenWerte, GetEinstellungenWerte(), true);
}

// Stores the record. With false, as used before a test and after deleting a rig, the decisions
// about the running link are left out. With true, the link is closed, switched to another rig or
// reopened according to startcatnr.
void TCATControlRechtsCtrl::SpeichereRechts(bool onclose_oder_neuaufbau) {
    if (!SpeichernErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    Spur(u"SpeichereRechts", u" in (onclose_oder_neuaufbau:" + JaNeinText(onclose_oder_neuaufbau) + u")");
    {
        TRechtsSperre sperre(r);
        r->DatenAusForm();
        // An index outside 0 to 3 would read past the table, so the loaded interval is kept in
        // that case.
        if (RechtsRec.Intervall_i >= 0 && RechtsRec.Intervall_i <= 3)
            RechtsRec.alleCAT.trackcat_i = kIntervalle[RechtsRec.Intervall_i];
        if (EinstellungenKVCtrl) EinstellungenKVCtrl->SpeicherCAT(RechtsRec.alleCAT);
        if (onclose_oder_neuaufbau) {
            // The timer exists once a test has been started. The number 1 only selects whose
            // buttons are reset; the disconnect itself does not depend on it.
            if (Timercat) TestTrennen(1);
            ICatSS* c = Cat();
            // 0 means that CAT was closed when the panel was built or that the user chose no rig,
            // so the link ends closed.
            if (startcatnr == 0) {
                if (c) c->close(true, u"Rechts Sp", false);
            } else if (oSetups && oSetups->getGeraete()->CAT.CAT_Nr != startcatnr) {
                if (c) c->close(true, u"Rechts Sp2", true);
                // The old rig is closed before the number changes. The device settings are copied,
                // changed and set as a whole, and only then is the link opened, so that it starts
                // with the new number.
                ToSetupGeraete g = *oSetups->getGeraete();
                g.CAT.CAT_Nr = Byte(startcatnr);
                oSetups->setGeraete(g);
                String hinweis;
                if (c) c->open(hinweis, {}, true);
            } else if (c && !c->isOpen()) {
                // A change in the panel closed the running rig; it runs again as before.
                String hinweis;
                c->open(hinweis, {}, true);
            }
        }
    }
    Spur(u"SpeichereRechts", u" out");
}

void TCATControlRechtsCtrl::TestmodusEin(Integer Nr) { TestmodusZeigen(Nr, true); }
void TCATControlRechtsCtrl::TestmodusAus(Integer Nr) { TestmodusZeigen(Nr, false); }

// Shows or hides the test area of one slot, while the link that opens it does the opposite. The
// check of Nr also protects the array accesses, as the arrays have room for indices 0 to 4.
void TCATControlRechtsCtrl::TestmodusZeigen(Integer Nr, bool an) {
    TRechtsCtrlBasis* r = Rechts();
    if (!r || Nr < 1 || Nr > 4) return;
    const size_t k = size_t(Nr);
    testmodus[k] = an;
    r->VisibleElementByID(IDRec.ID_Internlink_Test[k], !an, false);
    for (Integer id : {IDRec.ID_Internlink_Testaus[k], IDRec.ID_Absatz_Test[k], IDRec.ID_Ueberschrift_Test[k],
                       IDRec.ID_Anmerkung_Test[k], IDRec.ID_Schalter_Verbinden[k], IDRec.ID_Schalter_Trennen[k],
                       IDRec.ID_Label_Testwerte[k], IDRec.ID_Label_TestMode[k], IDRec.ID_Label_TestQRG[k],
                       IDRec.ID_Label_TestZeit[k], IDRec.ID_Anmerkung_Protokoll1[k], IDRec.ID_Anmerkung_Protokoll2[k]})
        r->VisibleElementByID(id, an, false);
    r->VisibleElement(&RechtsRec.TRXText[k], an);
    r->VisibleElement(&RechtsRec.Protokoll[k], an);
}

void TCATControlRechtsCtrl::TestVerbinden(Integer Nr) {
    TRechtsCtrlBasis* r = Rechts();
    if (!r || !EinstellungenKVCtrl || Nr < 1 || Nr > 4) return;
    // ConCat receives only the slot number, so the values on the form are stored first. The
    // argument false leaves the running link to ConCat.
    SpeichereRechts(false);
    String strx;
    if (!EinstellungenKVCtrl->ConCat(Byte(Nr), strx)) return;
    // Set only after a successful connection, so the destructor disconnects only when there is
    // something to undo.
    testoffen_ = true;
    TestSchalter(*r, IDRec.ID_Schalter_Verbinden[size_t(Nr)], IDRec.ID_Schalter_Trennen[size_t(Nr)], true);
    StarteTestTimer(Timercat, Cardinal(oSetups ? oSetups->getGeraete()->CAT.CAT_Intervall : 0), Nr,
                    [this](TObject* o) { TimercatTimer(o); });
}

// Ends the test connection. The order is the same as in the destructor: timer first, then the
// link. Nr serves only to reset the buttons, so a number outside 1 to 4 still disconnects. The
// timer object is kept for the next test.
void TCATControlRechtsCtrl::TestTrennen(Integer Nr) {
    if (Timercat) Timercat->SetEnabled(false);
    if (EinstellungenKVCtrl) EinstellungenKVCtrl->DiscCat(true, Timercat.get());
    testoffen_ = false;
    if (TRechtsCtrlBasis* r = Rechts(); r && Nr >= 1 && Nr <= 4) {
        TestSchalter(*r, IDRec.ID_Schalter_Verbinden[size_t(Nr)], IDRec.ID_Schalter_Trennen[size_t(Nr)], false);
    }
}

void TCATControlRechtsCtrl::TimercatTimer(TObject*) {
    // The slot under test travels in the timer's Tag. Without a timer Nr is 0, and the check below
    // ends the call.
    const Integer Nr = Timercat ? Integer(Timercat->Tag()) : 0;
    TRechtsCtrlBasis* r = Rechts();
    if (Nr < 1 || Nr > 4 || !r || !EinstellungenKVCtrl) return;
    // While the keyer is sending, this tick is skipped and the rig is not queried; the next tick
    // tries again.
    if (IKeyerSS* k = Keyer(); k && k->Sending()) return;
    ICatSS* c = Cat();
    if (c) c->ssProt(u"CATControlRechts Timer In");
    const size_t k = size_t(Nr);
    r->ChangeCaption(IDRec.ID_Label_TestMode[k], Uebersetze(u"Mode") + u": ---", false);
    String msg, zeit, qrg, mode;
    // On failure the message takes the place of the mode, while frequency and query time keep
    // their last values.
    if (!EinstellungenKVCtrl->ReadCat(msg, zeit, qrg, mode, RechtsRec.TRXText[k])) {
        r->ChangeCaption(IDRec.ID_Label_TestMode[k], msg, false);
        return;
    }
    r->ChangeCaption(IDRec.ID_Label_TestMode[k], Uebersetze(u"Mode") + u": " + mode, false);
    r->ChangeCaption(IDRec.ID_Label_TestQRG[k], Uebersetze(u"QRG") + u": " + qrg, false);
    r->ChangeCaption(IDRec.ID_Label_TestZeit[k], Uebersetze(u"Abfragezeit") + u": " + zeit, false);
    // In the CAT module's test mode the received text is replaced by the time of day, for example
    // "09:05".
    if (c && c->sstest()) {
        Word h = 0, m = 0, s = 0, ms = 0;
        DecodeTime(Now(), h, m, s, ms);
        RechtsRec.TRXText[k] = ZweiStellen(h) + u":" + ZweiStellen(m);
    }
    r->UpdateElement(&RechtsRec.TRXText[k]);
    if (c) c->ssProt(u"CATControlRechts Timer Out");
}

void TCATControlRechtsCtrl::EinstellungenLoeschen(Integer Nr) {
    TRechtsCtrlBasis* r = Rechts();
    if (!r || Nr < 1 || Nr > 4) return;
    const size_t k = size_t(Nr);
    TEinstellungenKVCtrlRecCAT& c = RechtsRec.alleCAT.rCAT[k];
    // A slot without a type name is called by its number in the question, for example "Nr. 2".
    const String name = !c.Typname_s.empty() ? c.Typname_s : Uebersetze(u"Nr.") + u" " + IntToStr(Nr);
    if (!Messages().qkJaNeinFrage(Uebersetze(u"Geräteeinstellung"),
                                  Uebersetze(u"Einstellung löschen") + u":" + name + u"?",
                                  Uebersetze(u"Soll dieses Gerät aus der Liste entfernt werden? Es kann jederzeit "
                                             u"wieder neu hinzugefügt werden."),
                                  true))
        return;
    // These two values free the slot; the other fields, such as port and baud rate, keep their
    // contents. The other slots do not move up, so a gap is shown as "-" in the rig selection.
    c.Hersteller_i = -1;
    c.Typname_s.clear();
    // The control must show the new value before SpeichereRechts below, which reads the form back
    // into the record and would otherwise pick up the old manufacturer.
    r->UpdateElement(&c.Hersteller_i);
    r->ChangeCaption(IDRec.ID_Kapitel_EinCAT[k], GetKapitelCaption(Nr), true);
    r->KapitelEinAus(IDRec.ID_Kapitel_EinCAT[k] + 1);
    r->VisibleElementByID(IDRec.ID_Kapitel_EinCAT[k], false, true);
    SpeichereRechts(false);
    r->ChangeEintraege(&RechtsRec.CatNrTemp_i, GetTRXAuswahlEintraege(), false);
    const Integer n = AnzahlTRX();
    r->VisibleElementByID(IDRec.ID_Absatz_WeitereTRX, n >= 1 && n <= 3, false);
    // After the last rig is deleted, slot 1 is shown again so that a new one can be entered, as on
    // a fresh build.
    if (n == 0) r->VisibleElementByID(IDRec.ID_Kapitel_EinCAT[1], true, true);
}

void TCATControlRechtsCtrl::ErweiterteEinstellungen(Integer Nr) {
    if (EinstellungenKVCtrl) EinstellungenKVCtrl->CATWeitere(Nr);
}

// Opens the first slot without a manufacturer and changes no data; the slot counts as set up once
// manufacturer and type are chosen. A slot that has a manufacturer but no type is passed over, and
// with none free nothing happens.
void TCATControlRechtsCtrl::WeiterenTRXEinrichten(TObject*) {
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    for (Integer Nr = 1; Nr <= 4; ++Nr) {
        if (RechtsRec.alleCAT.rCAT[size_t(Nr)].Hersteller_i > 0) continue;
        r->VisibleElementByID(IDRec.ID_Kapitel_EinCAT[size_t(Nr)], true, true);
        r->OeffneGruppeManuell(IDRec.ID_Kapitel_EinCAT[size_t(Nr)]);
        return;
    }
}
