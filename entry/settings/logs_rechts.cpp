/*
 * Fills, shows and stores the settings panel of a QSO list. EinstellungenRechts copies the program
 * settings, the logbook's defaults and the columns into RechtsRec and builds controls bound to its
 * fields by address. RechtsAnpassen brings a changed control back into the record, SpeichereRechts
 * writes the record to its stores, and MeldeLogAenderung then tells the list's callback whether
 * the columns differ and whether an update is asked for. The alt... fields hold what was last
 * reported and decide that comparison. Columns pass through SpaltenCtrl, and Freigeben releases a
 * column record before it is filled again.
 */
#include "entry/settings/logs_rechts.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_paint.h"

#include <algorithm>

namespace {

String T(const char16_t* s) { return Uebersetze(s); }
constexpr auto kWo = eRechtsCtrlEinstellungenMitte;

// The entries as names in quotation marks joined by commas.
String Quotiert(const TStringList* l) {
    // A null list gives the same empty text as an empty list. The comma goes in front of every
    // entry but the first, so Call and Zeit become "Call","Zeit".
    String r;
    if (!l) return r;
    for (Integer i = 0; i < l->Count(); ++i) r += (i ? u",\"" : u"\"") + (*l)[i] + u"\"";
    return r;
}

// Makes column texts comparable whatever their quoting: "Call","Zeit" and Call,Zeit both come out
// as Call,Zeit.
String OhneQuoten(String s) {
    s.erase(std::remove(s.begin(), s.end(), u'"'), s.end());
    return s;
}

// Gives the caller a list of its own. A missing source becomes an empty list, not a null pointer,
// so the result can be used without a check.
std::unique_ptr<TStringList> Kopie(const std::unique_ptr<TStringList>& l) {
    auto r = std::make_unique<TStringList>();
    if (l) r->AddStrings(*l);
    return r;
}

}  // namespace

TLogsControlRechtsCtrl::TLogsControlRechtsCtrl(TqkForm* Owner, bool InUnterEbene, TdbProject* projekt,
                                               enumShowLogWas was, TAktualisieren aktualisierenproc, Integer browID,
                                               TPanel* OwnerHauptPanel, bool MitSpaltenColor)
    : TControlRechtsCtrlCustom(Owner, eFarbNrQSO, InUnterEbene),
      eShowLogWas(was),
      dbProjectFest(projekt),
      LogRechtsAktualisierenproc(std::move(aktualisierenproc)),
      BrowID(browID) {
    // No settings are read here; RechtsRec keeps its defaults until EinstellungenRechts runs.
    SpaltenCtrl = std::make_unique<TLogSpaltenAuswahlCtrl>(projekt, was);
    const bool eng = browID == 33 || browID == 34 || browID == 35 || browID == 36 || browID == 39 || browID == 41 ||
                     browID == 42 || browID == 68;
    // Changes made in the embedded lists panel are reported through this panel's
    // MeldeLogAenderung. The callback keeps a bare this, which holds because the embedded panel is
    // a member and goes with this object.
    ListenControlRechtsCtrl = std::make_unique<TListenControlRechtsCtrl>(
        Owner, true, false, OwnerHauptPanel, false, eng, true, browID == 39, MitSpaltenColor,
        [this] { MeldeLogAenderung(); }, projekt, true);
}

// The records are released in the body, while SpaltenCtrl still exists; the members are destroyed
// only afterwards.
TLogsControlRechtsCtrl::~TLogsControlRechtsCtrl() {
    Freigeben(RechtsRec.spaltenrec);
    Freigeben(RechtsRec.origspaltenrec);
}

// Takes the record out of SpaltenCtrl before its lists are freed. Afterwards both pointers are
// null, which Quotiert and Kopie accept.
void TLogsControlRechtsCtrl::Freigeben(TLogSpaltenAuswahlCtrlRec& R) {
    if (SpaltenCtrl) SpaltenCtrl->EntferneDatenRec(R);
    R.tsLinks.reset();
    R.tsrechts.reset();
}

// Changes only the data behind the panel. The controls and the texts in RechtsRec stay as they are
// until EinstellungenRechts runs again.
void TLogsControlRechtsCtrl::reinit(TdbProject* projekt, enumShowLogWas was) {
    // Released before SpaltenCtrl is set to the new logbook, since the record was filled for the
    // former one.
    Freigeben(RechtsRec.spaltenrec);
    dbProjectFest = projekt;
    eShowLogWas = was;
    if (SpaltenCtrl) SpaltenCtrl->initMitDaten(projekt, was);
    // The embedded panel holds its own logbook pointer, which has to follow this one.
    ListenControlRechtsCtrl->dbProjectFest = projekt;
    // The restore link works on the columns of the list now shown.
    Freigeben(RechtsRec.origspaltenrec);
    // Without this reset, SpaltenZuruecksetzenClick would take the lists just freed for a valid
    // copy and store an empty column choice.
    RechtsRec.origspaltenrecda = false;
}

// Expects a released record. It fills the two lists, derives the texts for the column control and
// sets altspalten to the same state, so freshly read columns do not count as a change. A caller
// that wants them reported has to clear altspalten afterwards.
void TLogsControlRechtsCtrl::LeseSpalten() {
    TLogsRechtsRec& R = RechtsRec;
    if (SpaltenCtrl) SpaltenCtrl->InitDatenRec(R.spaltenrec);
    R.spaltenlinks_s = Quotiert(R.spaltenrec.tsLinks.get());
    R.spaltenrechts_s = Quotiert(R.spaltenrec.tsrechts.get());
    altspalten = OhneQuoten(R.spaltenrechts_s);
}

// The captions serve as keys: the same pairs build the check list and later read its ticks back,
// so both sides see the same items. The captions have to be set first, which EinstellungenRechts
// does. The pointers lead into RechtsRec and stay valid as long as this object.
std::vector<std::pair<String, bool*>> TLogsControlRechtsCtrl::Schreibweisen() {
    TLogsRechtsRec& R = RechtsRec;
    std::vector<std::pair<String, bool*>> v{{sc_ecallfett, &R.ecallfett_b},
                                            {sc_ezahlrechts, &R.ezahlrechts_b},
                                            {sc_cmitnull, &R.cmitnull_b},
                                            {sc_cnullzeit, &R.cnullzeit_b},
                                            {sc_cDatumESC, &R.cDatumESC_b}};
    // List 39 ends up with nine items, list 41 with six and the others with the five above.
    if (BrowID == 39 || BrowID == 41) v.push_back({sc_schalterdnlog, &R.schalterdnlog_b});
    if (BrowID == 39) {
        v.push_back({sc_eLEListesofortaktualisieren, &R.eLEListesofortaktualisieren_b});
        v.push_back({sc_eLEListeleer, &R.eLEListeleer_b});
        v.push_back({sc_sortdxcc, &R.calleingabe_sortdxcc_b});
    }
    return v;
}

// Works in a fixed order: captions, settings, columns, then controls. The controls are described
// last because they take the values and addresses prepared before them.
void TLogsControlRechtsCtrl::EinstellungenRechts() {
    IDRec = TLogRechtsIDRec{};
    TRechtsCtrlBasis* r = Rechts();
    // Without a panel nothing is read, and DatenInitialisiert is not set here.
    if (!r) return;
    DatenInitialisiert = true;
    Spur(u"EinstellungenRechts", u" in");
    // The captions are kept as members because RechtsAnpassen recognises a ticked item by its
    // text. They therefore have to differ from each other in every language.
    sc_ecallfett = T(u"Rufzeichen in Fettschrift");
    sc_ezahlrechts = T(u"Zahlen in den QSO-Listen rechtsbündig");
    sc_cmitnull = T(u"Null bei Call, Loc, DOK mit Querstrich");
    sc_cnullzeit = T(u"Wenn Zeit=0, dann 00:00 darstellen (statt Anzeige leer lassen)");
    sc_cDatumESC = T(u"QSO-Listen nach Datum  so sortieren, dass das neueste QSO oben erscheint");
    sc_schalterdnlog = T(u"Schalter zum Drucken eines VU-Zeds unter Zuvuzev anzeigen");
    sc_eLEListesofortaktualisieren =
        T(u"bei der QSO-Eingabe Log-Liste nach jeder Call-Zeicheneingabe sofort aktualisieren");
    sc_eLEListeleer = T(u"bei der QSO-Eingabe Log-Liste leeren, wenn kein QSO mit eingegebenen Call gefunden");
    sc_sortdxcc = T(u"während der Call-Eingabe nach DXCC statt nach Call sortieren");

    TLogsRechtsRec& R = RechtsRec;
    const ToSetupAnimation& A = *Setups().getAnimation();
    const ToSetupWeitere& W = *Setups().getWeitere();
    const ToSetupLayout& L = *Setups().getLayout();
    R.FlaggenList_b = A.Flaggenlist;
    R.eLEListesofortaktualisieren_b = A.LEListesofortaktualisieren;
    R.eLEListeleer_b = A.LEListeLeer;
    R.cSortDatumVierteljahr_i = A.SortDatumVierteljahr;
    R.ezahlrechts_b = W.ZahlRechts;
    R.ecallfett_b = W.CallFett;
    R.cmitnull_b = W.MitNull;
    R.cnullzeit_b = W.NullZeit;
    R.cDatumESC_b = W.DatumESC;
    R.AnzNachkomma_s = IntToStr(W.AnzNachkomma);
    R.letzteSucheBegriffe_b = W.letzteSuchbegriffe_anzeigen;
    R.letzteSucheSpeichern_b = W.letzteSuchbegriffe_speichern;
    R.DBListe_HintLabel_b = L.DBListe_HintLabel;
    R.Liste_SeiteHochrunter_b = L.Liste_SeiteHochrunter;
    // Without a logbook these three fields keep the values they had.
    if (TLogVorgabe* v = dbProjectFest ? dbProjectFest->getLogVorgabeP() : nullptr) {
        R.dxcclandname_b = v->dxcclandname != 0;
        R.schalterdnlog_b = v->schalterdnlog != 0;
        R.calleingabe_sortdxcc_b = v->calleingabe_sortdxcc != 0;
    }
    // Starting point for the comparison in MeldeLogAenderung; LeseSpalten does the same for the
    // columns.
    altdxcclandname = R.dxcclandname_b;
    altflaggen = R.FlaggenList_b;
    Freigeben(R.spaltenrec);
    LeseSpalten();
    // The restore copy is taken once per logbook and list kind. Later rebuilds of the panel leave
    // it alone, so restoring goes back to the columns found at the first description and not to
    // those stored last.
    if (!R.origspaltenrecda) {
        R.origspaltenrec.tsLinks = Kopie(R.spaltenrec.tsLinks);
        R.origspaltenrec.tsrechts = Kopie(R.spaltenrec.tsrechts);
        R.origspaltenrecda = true;
    }

    const TNotifyEvent anpassen = [this](TObject* o) { RechtsAnpassen(o); };
    const TNotifyEvent kein;
    // Colour, module and heading are set only when the panel stands on its own; inside another
    // panel they are left to its surroundings.
    if (!inunterebene) {
        r->SetFarbNr(eFarbNrQSO);
        r->SetModulIndex(eHauptModul_Log);
        r->SetExpertenModusVisible(true);
        r->AddStdHeader(T(u"Einstellungen für die QSO-Listen"), T(u"Listeneinstellungen"));
    }
    r->AddStdGruppe(u"<b>" + T(u"Spalten") + u"</b>" + u"Welche Log-Spalten in welcher Reihenfolge?",
                    T(u"Spalten-Einstellungen"), false, kein, String(), eRechtsCtrlFeldtypNone, nullptr, kein);
    r->AddStdAbsatz(false, kWo);
    r->AddStdAnmerkung(T(u"Mit dieser Funktion kannst Du bestimmen, welche Spalten in der Zuvuzevliste angezeigt "
                         u"werden sollen."),
                       kWo);
    r->AddStdAbsatz(true, kWo);
    r->AddStdLabel(T(u"Ziehe mit der Maus die gewünschten Einträge in der gewünschten Reihenfolge aus der linken in "
                     u"die rechte Liste."),
                   kWo);
    if (BrowID == 35)
        r->AddStdLabel(T(u"Änderungen erfolgen nur im aktuellen Log (linke Seite)."), kWo);
    else
        r->AddStdLabel(T(u"Die folgenden Einstellungen gelten nur für das gerade gewählte Logbuch in den Ansichten "
                         u"\"Balken\" oder \"Tabelle\"."),
                       kWo);
    r->AddStdAnmerkung(u" ", kWo);
    r->AddStdAnmerkung(T(u"Links:    alle Felder"), kWo);
    r->AddStdAnmerkung(T(u"Rechts:  angezeigte Spalten"), kWo);
    r->AddStdLabel(u" ", kWo);
    // The address of spaltenrechts_s is also the identity of this control: RechtsAnpassen compares
    // against it, and the two click handlers use it to refresh the control.
    r->AddLogSpalteneinstellung(R.spaltenlinks_s, &R.spaltenrechts_s, false, anpassen,
                                [this](TObject* o) { SpaltenStandardClick(o); },
                                [this](TObject* o) { SpaltenZuruecksetzenClick(o); });
    r->AddStdLabel(u" ", kWo);
    r->AddStdLabel(u" ", kWo);
    r->AddStdCheckbox(T(u"In der DXCC-Spalte der Zuvuzevliste auch Landesnamen anzeigen"), &R.dxcclandname_b, anpassen,
                      false, kWo, 0);
    if (BrowID != 35)
        r->AddStdCheckbox(T(u"Landes-Flaggen anzeigen"), &R.FlaggenList_b, anpassen, false, kWo, 0);
    r->AddStdEndGruppe();

    r->AddStdGruppe(u"<b>" + T(u"Farben") + u"</b>" + T(u"Farben") + u", " + T(u"Schrift") + u", " +
                        T(u"Zeilenabstand"),
                    T(u"Farben und Schrift"), false, kein, String(), eRechtsCtrlFeldtypNone, nullptr, kein);
    // The embedded panel adds its controls at this point, so the call has to stay between the
    // start and the end of the group.
    ListenControlRechtsCtrl->EinstellungenRechts();
    r->AddStdEndGruppe();

    r->AddStdGruppe(u"<b>" + T(u"weitere Einstellungen") + u"</b>" + T(u"Schreibweisen") + u", " +
                        T(u"Datumseinschränkung"),
                    T(u"weitere Einstellungen"), false, kein, String(), eRechtsCtrlFeldtypNone, nullptr, kein);
    r->AddStdAbsatz(true, kWo);
    r->AddStdCheckListBox(String(), &R.varprofi_s, anpassen, 1, kWo);
    // The number has to be fetched before another control is added, because GetLastID speaks of
    // the last one. The items below and RechtsAnpassen refer to the list box by it.
    IDRec.ID_Checklistbox_Profi = r->GetLastID();
    for (const auto& [caption, wert] : Schreibweisen())
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_Profi, caption, *wert, true, true);
    r->AddStdLabel(u" ", kWo);
    r->AddStdEdit(T(u"Anzahl Frequenz-Nachkommastellen:"), &R.AnzNachkomma_s, anpassen, false, false, false, kWo);
    r->AddStdAnmerkung(String(), kWo);
    r->AddStdCheckbox(T(u"Unter den Listen Schalter für \"Seite hoch\" und \"Seite runter\" anzeigen"),
                      &R.Liste_SeiteHochrunter_b, anpassen, false, kWo, 0);
    r->AddStdAbsatz(false, kWo);
    r->AddStdUeberschrift(T(u"Datumseinschränkung"), true, kWo, false);
    r->AddStdAbsatz(true, kWo);
    r->AddStdAnmerkung(u" ", kWo);
    // The four entries fit the range 0 to 3 to which SpeichereRechts limits the number. An
    // additional entry needs that limit raised as well.
    r->AddStdComboauswahlBreit(T(u"Log bei Datumssortierung einschränken (kürzer ist schneller)"),
                               u"\"" + T(u"Vierteljahr") + u"\",\"" + T(u"30 Tage") + u"\",\"" + T(u"7 Tage") +
                                   u"\",\"" + T(u"alle anzeigen") + u"\"",
                               &R.cSortDatumVierteljahr_i, anpassen, kWo);
    r->AddStdAbsatz(false, kWo);
    r->AddStdUeberschrift(T(u"Lupe"), true, kWo, false);
    r->AddStdAbsatz(true, kWo);
    r->AddStdAnmerkung(T(u"Die folgende Einstellung betrifft nur die Listenansicht \"Balken\"."), kWo);
    r->AddStdCheckbox(T(u"Inhalt einer Zelle vergrößert darstellen, wenn sich die Maus darüber befindet"),
                      &R.DBListe_HintLabel_b, anpassen, false, kWo, 0);
    if (BrowID == 41) {
        r->AddStdAbsatz(true, kWo);
        r->AddStdUeberschrift(T(u"Suche"), false, kWo, false);
        r->AddStdCheckbox(T(u"letzte Suchbegriffe unter Suchleiste anzeigen"), &R.letzteSucheBegriffe_b, anpassen,
                          false, kWo, 0);
        r->AddStdCheckbox(T(u"letzte Suchbegriffe bei Programmende speichern"), &R.letzteSucheSpeichern_b, anpassen,
                          false, kWo, 0);
        r->AddStdAbsatz(true, kWo);
    }
    r->AddStdEndGruppe();
    r->AddStdBedeutend(u"weitere Hilfe", eRechtsCtrlHilfeUnten);
    r->AddStdSchalter(T(u"Programmhilfe zum Thema"), [](TObject*) { Application->HelpContext(310110010); }, false,
                      eRechtsCtrlHilfeUnten);
    if (!inunterebene) r->AddStdRest(false);
    Spur(u"EinstellungenRechts", u" out");
}

// Finds out which control changed by the address of its bound field, notes what SpeichereRechts
// may write, and then takes the form's data into the record.
void TLogsControlRechtsCtrl::RechtsAnpassen(TObject* Sender) {
    if (!AnpassenErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    TRechtsAnpassenLauf lauf(*this, KlassenName());
    TLogsRechtsRec& R = RechtsRec;
    // Without a sender the pointer is null and matches none of the fields below, so only the
    // general transfer takes place.
    void* v = Sender ? r->GetVarPointer(dynamic_cast<TControl*>(Sender)) : nullptr;
    if (v == &R.varprofi_s) {
        const String c = r->GetCaptionCheckListBoxItemChecked(Sender);
        // These two marks are set here and not taken back. Until then SpeichereRechts leaves the
        // stored value alone, so an untouched item cannot overwrite it with the copy read when the
        // panel was built.
        if (c == sc_cmitnull) R.cmitnull_geaendert = true;
        if (c == sc_cnullzeit) R.cnullzeit_geaendert = true;
    }
    // Unlike the two marks above, these are assigned anew on each call and tell only about the
    // control that changed this time.
    R.DBListe_HintLabel_geaendert = v == &R.DBListe_HintLabel_b;
    R.AnzNachkomma_geaendert = v == &R.AnzNachkomma_s;
    // Has to come before the column text is read below, as it moves the contents of the controls
    // into the bound fields.
    r->DatenAusForm();
    if (v == &R.spaltenrechts_s) {
        if (!R.spaltenrec.tsrechts) R.spaltenrec.tsrechts = std::make_unique<TStringList>();
        // Turns the control's text back into entries, since SpeichereDatenRec receives the list
        // and not the text: "Call","Zeit" becomes two entries.
        R.spaltenrec.tsrechts->SetCommaText(R.spaltenrechts_s);
    }
    // Remembered until MeldeLogAenderung passes it to the list and clears it.
    if (v == &R.cSortDatumVierteljahr_i) AktualisiereMitUpdate = true;
    if (v == &R.varprofi_s) {
        // Reads the ticks item by item through the caption pairs and writes them straight into the
        // flags of RechtsRec.
        for (auto& [caption, wert] : Schreibweisen()) r->GetStdCheckListBoxItemChecked(IDRec.ID_Checklistbox_Profi, caption, *wert);
        AktualisiereMitUpdate = true;
    }
}

// Each settings block is copied whole, changed in the fields of this panel and set again, so its
// other fields keep their values. The parameter is only written to the trace.
void TLogsControlRechtsCtrl::SpeichereRechts(bool onclose_oder_neuaufbau) {
    if (!SpeichernErlaubt()) return;
    Spur(u"SpeichereRechts", String(u" in (onclose_oder_neuaufbau:") + (onclose_oder_neuaufbau ? u"ja" : u"nein") + u")");
    {
        // The lock ends with the inner block. The list is informed after that, also when storing
        // failed.
        TRechtsSperre sperre(Rechts());
        try {
            Rechts()->DatenAusForm();
            TLogsRechtsRec& R = RechtsRec;
            ToSetupWeitere w = *Setups().getWeitere();
            w.letzteSuchbegriffe_anzeigen = R.letzteSucheBegriffe_b;
            w.letzteSuchbegriffe_speichern = R.letzteSucheSpeichern_b;
            w.ZahlRechts = R.ezahlrechts_b;
            w.CallFett = R.ecallfett_b;
            w.DatumESC = R.cDatumESC_b;
            if (R.cmitnull_geaendert) w.MitNull = R.cmitnull_b;
            if (R.cnullzeit_geaendert) w.NullZeit = R.cnullzeit_b;
            // Text that is not a number leaves the old setting. A number is limited to what a Byte
            // holds, so 300 is stored as 255.
            if (R.AnzNachkomma_geaendert && Strings().IstZahl(Trim(R.AnzNachkomma_s), true))
                w.AnzNachkomma = static_cast<Byte>(std::clamp<Integer>(StrToIntDef(Trim(R.AnzNachkomma_s), 0), 0, 255));
            Setups().setWeitere(w);
            ToSetupAnimation a = *Setups().getAnimation();
            a.Flaggenlist = R.FlaggenList_b;
            a.LEListesofortaktualisieren = R.eLEListesofortaktualisieren_b;
            a.LEListeLeer = R.eLEListeleer_b;
            a.SortDatumVierteljahr = static_cast<Byte>(std::clamp<Integer>(R.cSortDatumVierteljahr_i, 0, 3));
            Setups().setAnimation(a);
            ToSetupLayout l = *Setups().getLayout();
            if (R.DBListe_HintLabel_geaendert) l.DBListe_HintLabel = R.DBListe_HintLabel_b;
            l.Liste_SeiteHochrunter = R.Liste_SeiteHochrunter_b;
            Setups().setLayout(l);
            // The defaults are changed in place, handed back with setLogVorgabe and then stored
            // with the logbook record by Change. A panel without a logbook skips this.
            if (TLogVorgabe* v = dbProjectFest ? dbProjectFest->getLogVorgabeP() : nullptr) {
                v->dxcclandname = R.dxcclandname_b ? 1 : 0;
                v->schalterdnlog = R.schalterdnlog_b ? 1 : 0;
                v->calleingabe_sortdxcc = R.calleingabe_sortdxcc_b ? 1 : 0;
                dbProjectFest->setLogVorgabe(*v);
                dbProjectFest->Change(eDBChangeStd, u"TLogsControlRechtsCtrl.SpeichereRechts");
            }
            // Comes last, so an exception in a step above also leaves the columns unstored, while
            // settings already set stay set.
            if (SpaltenCtrl) SpaltenCtrl->SpeichereDatenRec(R.spaltenrec, 1);
        } catch (const Exception&) {
            // The store of one change is lost, the panel goes on; the protocol names it.
            ProtokolliereAusnahme(u"TLogsControlRechtsCtrl.SpeichereRechts");
        }
    }
    MeldeLogAenderung();
    Spur(u"SpeichereRechts", u" out");
}

// Compares the record with what was reported last. Only a difference in columns, country names or
// flags asks for rebuilt columns; other changes still call the list, with mitspalten false.
void TLogsControlRechtsCtrl::MeldeLogAenderung() {
    if (RechtsOwner) PaintFkt().forcewechselThemaMuster = true;
    const TLogsRechtsRec& R = RechtsRec;
    const String spalten = OhneQuoten(R.spaltenrechts_s);
    const bool mitspalten = spalten != altspalten || R.dxcclandname_b != altdxcclandname || R.FlaggenList_b != altflaggen;
    // Without a callback the old values and the update mark stay untouched, since nobody has been
    // told.
    if (!LogRechtsAktualisierenproc) return;
    altspalten = spalten;
    altdxcclandname = R.dxcclandname_b;
    altflaggen = R.FlaggenList_b;
    const bool update = AktualisiereMitUpdate;
    // Cleared before the call, so a report that comes in from within the callback does not ask for
    // the same update again.
    AktualisiereMitUpdate = false;
    LogRechtsAktualisierenproc(mitspalten, update);
}

// Deletes the stored choice first, so that LeseSpalten reads what SpaltenCtrl delivers without it,
// and then refreshes the control with the result.
void TLogsControlRechtsCtrl::SpaltenStandardClick(TObject*) {
    TLogsRechtsRec& R = RechtsRec;
    Freigeben(R.spaltenrec);
    if (SpaltenCtrl) SpaltenCtrl->LoescheSpalten();
    LeseSpalten();
    if (TRechtsCtrlBasis* r = Rechts()) {
        r->ChangeEintraege(&R.spaltenrechts_s, R.spaltenlinks_s, false);
        r->UpdateElement(&R.spaltenrechts_s);
    }
    // LeseSpalten has just made altspalten equal to the new columns; clearing it lets the next
    // line see a change and rebuild the list.
    altspalten.clear();
    MeldeLogAenderung();
}

// Works with copies of the restore lists, so the link can be used repeatedly. The columns are
// stored and then read back, which leaves the record filled by SpaltenCtrl as after a normal
// start.
void TLogsControlRechtsCtrl::SpaltenZuruecksetzenClick(TObject*) {
    TLogsRechtsRec& R = RechtsRec;
    if (!R.origspaltenrecda) return;
    Freigeben(R.spaltenrec);
    R.spaltenrec.tsLinks = Kopie(R.origspaltenrec.tsLinks);
    R.spaltenrec.tsrechts = Kopie(R.origspaltenrec.tsrechts);
    if (SpaltenCtrl) SpaltenCtrl->SpeichereDatenRec(R.spaltenrec, 1);
    Freigeben(R.spaltenrec);
    LeseSpalten();
    if (TRechtsCtrlBasis* r = Rechts()) {
        r->ChangeEintraege(&R.spaltenrechts_s, R.spaltenlinks_s, false);
        r->UpdateElement(&R.spaltenrechts_s);
    }
    altspalten.clear();
    MeldeLogAenderung();
}
