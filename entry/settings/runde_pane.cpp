/*
 * Keeps a table of round participants whose QSOs are still open and shows it as a pane of the log
 * entry. The form builds the controls and passes buttons, menu and double click to its controller.
 * The controller ties each row to its log QSO by the QSO's automatic number: saving a QSO without
 * an end time adds or changes the row, and one with an end time removes it. Signing off sets the
 * end time or deletes the QSO, then drops the row. A list controller turns rows into text, and
 * TLEControlRunde creates and holds the form.
 */
#include "entry/settings/runde_pane.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/settings/logpane_ctrl.h"
#include "entry/settings/logpane_fkt.h"
#include "entry/window/logeingabe.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/global_routines.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/layout/layout_basis.h"
#include "ui/lists/dbliste.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "storage/db_zeilen_link.h"

#include <algorithm>

namespace {

const char16_t* const kTitel = u"aktuelle Runde";
const char16_t* const kKopf = u"Sicherheitsabfrage";

String Datum(Integer d) { return Dates().DateToDateString(d, u"yyyy-mm-dd"); }
String Zeit(Integer t) { return Dates().TimeToTimeString(t, u"hh:mm"); }

bool Frage(const String& text) { return Messages().qkJaNeinFrage(Uebersetze(kTitel), Uebersetze(kKopf), text, false); }

// The QSO's automatic number (its main key in the log; field 59 where the field list carries it).
String QSONr(TdbQSO& q) {
    // Zero counts as no number. The text of field 59 is then used, which may be empty.
    const Integer nr = q.getAutore();
    return nr != 0 ? IntToStr(nr) : Trim(q.LbGet(59));
}

// Gives null for a missing data set and for one of another class, so the result has to be checked.
TFDQuery* Abfrage(TDataSet* d) { return dynamic_cast<TFDQuery*>(d); }


}  // namespace

// Gives null when there is no window, when its member is empty, or when that member is of another
// class.
TLEControlRunde* LEControlRunde(TLogEingabeAM* w) { return w ? dynamic_cast<TLEControlRunde*>(w->LEControlRunde.get()) : nullptr; }

// =============================================================================================
// List controller

TRundeBrowCtrl::TRundeBrowCtrl(TqkBrow* b, bool uebernahme, TdbBase* BrowdbFeld, TqkForm* skal, enumbrLayoutInhalt ebrLayout)
    : TDatenBrowCtrl(b, uebernahme, BrowdbFeld, skal, ebrLayout) {
    // The allowed views are passed as a bit set. The third one, drawn by BrowOnDrawDBListePanel,
    // is added only when the layout function is switched on.
    const bool drei = KV7Fkt(eKV7FktLayout);
    const enumsetbrLayoutInhalt ansichten = brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutKurz) |
                                            (drei ? brLayoutBit(ebrLayoutListe1) : enumsetbrLayoutInhalt(0));
    brow->InitAnsichtDirekt(ansichten, ebrLayout);
    brow->brThemaMusterID = eThemaMusterIDRunde;
    // The handler keeps a bare this, which is why the destructor takes it off the list again.
    brow->OnCalcFields = [this](TDataSet* d) { DoBrowCalcFields(d); };
}

TRundeBrowCtrl::~TRundeBrowCtrl() {
    if (brow) brow->OnCalcFields = nullptr;
}

// Row building, painting and calculated fields share this one record, created at first use. Its
// content counts only within the current call, so each user links or loads it first. It is
// separate from the controller's dbRunde, so drawing does not move the record that the commands
// work on.
TdbRunde& TRundeBrowCtrl::Buildrow() {
    if (!dbRundeBuildrow) dbRundeBuildrow = std::make_unique<TdbRunde>(eRunde, eTreiberSQLite);
    return *dbRundeBuildrow;
}

void TRundeBrowCtrl::Reinit(TdbBase* BrowdbFeld, bool eng) {
    browdbFeld = BrowdbFeld;
    // Has to come first, because the query used below is taken from the list after this call.
    brow->InitBrowser(38, BrowdbFeld, 2, nullptr, false, TKeyStr{}, TKeyStr{}, false, SkalForm, true, false, true, true);
    // The data grid shows the calculated columns of the header through fields of the query.
    if (auto* q = Abfrage(brow->GetDataSet())) {
        // These are the names that DoBrowCalcFields fills. The check for an existing field allows
        // Reinit to run repeatedly without adding a field twice.
        for (const char16_t* f : {u"Datum.", u"Zeit.", u"QTH", u"Special", u"Remarks"})
            if (!q->FindField(f)) q->AddCalcField(f, 200);
        // A query that is already open is read again, so that the added fields receive values.
        if (q->Active()) q->Refresh();
    }
    if (KV7Fkt(eKV7FktLayout)) brow->brThemaMusterID = eThemaMusterIDNone;
    (void)eng;
    LayoutObjekt().BrowserKv4(brow);
}

// The seven parts stand in the order of the headings in DoBrowSetHeaderFooter; a change in one
// place needs the same change in the other.
String TRundeBrowCtrl::Zeile(const TdbRundeBase& r) {
    return Datum(r.Datum()) + u";" + Zeit(r.Zeit()) + u";" + r.Call() + u";" + r.Name() + u";" + r.QTH() + u";" +
           r.special() + u";" + r.Rem();
}

// In the database list the data set already stands on the row, so the record is linked to it. In
// other list types ds stays null, no link comes about, and the row is loaded by its reference.
void TRundeBrowCtrl::DoBrowBuildRow(RowRec& RR) {
    TdbRunde& db = Buildrow();
    TDataSet* ds = brow->getBrowTyp() == eBrowTypDBliste ? brow->GetDataSet() : nullptr;
    TdbZeilenLink link(db, ds);
    if (!link.an()) db.reloadRef(RR.Ref);
    RR.Row = StringToAnsi(Zeile(db));
}

void TRundeBrowCtrl::DoBrowSetHeaderFooter() {
    if (!brow || !brow->PBrowser) return;
    const auto& S = Strings();
    const String kopf = S.PadCut(u" Datum.    ", 11, true) + u";" + S.PadCut(u"Zeit.", 5, true) + u";" +
                        S.PadCut(u"Call", 11, true) + u";" + S.PadCut(u"Name", 20, true) + u";" + S.PadCut(u"QTH", 20, true) +
                        u";" + S.PadCut(u"Special", 20, true) + u";" + S.PadCut(u"Remarks", 200, true);
    TCol2key k{};
    // Assigns sort keys to columns counted from 0: date and time use key 2, call key 1 and name
    // key 3. The remaining columns keep the 0 from the initialisation.
    k[0] = 2, k[1] = 2, k[2] = 1, k[3] = 3;
    // The last text pairs each heading with a field of the query. The dotted names and QTH,
    // Special and Remarks are the calculated fields added in Reinit.
    brow->SetHeaderFooter(kopf, u"", k, TbrFormat{}, u"Datum.:Datum.;Zeit.:Zeit.;Call:Call;Name:Name;QTH:QTH;Special:Special;Remarks:Remarks");
}

// The order is binding: DoBrowSortList2Key derives the key number from an entry's position.
void TRundeBrowCtrl::DoBrowInitSortList() {
    brow->Sortlistitemsclear();
    for (const char16_t* s : {u"Call", u"Zeit", u"Name"}) brow->SortlistItemsadd(Uebersetze(s), u"");
}

// Entry 0, Call, gives key 1, entry 1, Zeit, key 2 and entry 2, Name, key 3, matching the column
// keys of the header. The two range keys are left as they came.
Integer TRundeBrowCtrl::DoBrowSortList2Key(Integer i, TKeyStr&, TKeyStr&) { return i + 1; }

void TRundeBrowCtrl::BrowOnDrawDBListeUeberschrift() {
    // The width pairs repeat those in BrowOnDrawDBListePanel, such as 30 and 50 for the time, so
    // headings and cells line up. The closing 2 and 1 are the key numbers of time and call.
    brow->brLayoutListe1Ueberschrift = u" ,4,50;" + Uebersetze(u"Zeit") + u",30,50,2;" + Uebersetze(u"Call") + u",30,100,1;" +
                                       Uebersetze(u"Bemerkung") + u",100,1000;";
}

// Draws one row in steps that each may end it: the preparation supplies reference, colours and
// rectangle, then the shared record is linked to the data set's row, and only after
// PaintPanelVorTextout are the texts written.
void TRundeBrowCtrl::BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid*, Integer Index) {
    auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
    if (!dl) return;
    Integer aref = -1, t1 = 0, t2 = 0, tm = 0;
    TColor mc = 0;
    TGridDrawState st = 0;
    TRect r{};
    if (!dl->VorbereitungPaintPanel(false, Index, aref, mc, st, r, t1, t2, tm)) return;
    TdbRunde& db = Buildrow();
    TdbZeilenLink link(db, brow->GetDataSet());
    if (!dl->PaintPanelVorTextout(aref, st, mc, r, -1, Index)) return;
    const Word key = brow->GetCurrentKeyNr();
    Integer left = dl->GetTextLinks(4, 50);
    dl->DoText(Zeit(db.Zeit()), left, 30, 50, false, key == 2, false, 0, true, false);
    dl->DoText(db.Call(), left, 30, 100, key == 1, false, false, 0, true, false);
    // Name, place, special and remark share the wide last column, which has no sort key.
    dl->DoText(db.Name() + u", " + db.QTH() + u", " + db.special() + u" " + db.Rem(), left, 100, 1000, false, false, false, 0,
               true, false);
}

// Fills the calculated fields of the data set's current row. An exception is logged and shown here
// and does not travel on into the data set.
void TRundeBrowCtrl::DoBrowCalcFields(TDataSet* DataSet) {
    if (!DataSet) return;
    TdbRunde& db = Buildrow();
    try {
        TdbZeilenLink link(db, DataSet);
        auto setze = [DataSet](const char16_t* name, const String& wert) {
            // A field the query does not have is skipped, so the handler also works before Reinit
            // has added the fields.
            if (TField* f = DataSet->FindField(name)) f->SetAsString(wert);
        };
        setze(u"Datum.", Datum(db.Datum()));
        setze(u"Zeit.", Zeit(db.Zeit()));
        setze(u"QTH", db.QTH());
        setze(u"Special", db.special());
        setze(u"Remarks", db.Rem());
    } catch (const Exception& e) {
        ProtokolliereAusnahme(u"TRundeBrowCtrl.DoBrowCalcFields");
        Messages().qkHinweis(Uebersetze(u"Datenbankfehler"), Uebersetze(u"Feldzugriff fehlgeschlagen"),
                             u"Runde " + Utf8ToString(e.what()), false);
    }
}

// =============================================================================================
// Controller

TLogeingabe_RundeCtrl::TLogeingabe_RundeCtrl(TLogeingam_RundeForm* owner, TLogEingabeAM* le)
    : RundeOwner(owner), LEOwner(le), dbRunde(std::make_unique<TdbRunde>(eRunde, eTreiberSQLite)) {
    // Needs dbRunde and the form's list to exist already, which is why the form creates this
    // controller after its controls.
    RundeBrowCtrl = std::make_unique<TRundeBrowCtrl>(owner->browRunde, false, dbRunde.get(), owner->GetSkalForm(), ebrLayoutLang);
}

TLogeingabe_RundeCtrl::~TLogeingabe_RundeCtrl() = default;

// Also false without an owner, so callers may use LEOwner after a true result.
bool TLogeingabe_RundeCtrl::ZeigtLog() const { return LEOwner && LEOwner->eShowLogWas == eShowZuvuzev; }

// With change set, the entry mode no longer matters: a call with (true, true) depends only on the
// round pane being active and the log being shown. With add alone, the entry has to be in the mode
// for a new QSO.
bool TLogeingabe_RundeCtrl::InRundenEingabe(bool add, bool change) {
    if (!LEOwner || !LEOwner->LEControlFAufteilung) return false;
    const bool neu = add && LEOwner->Tab().ewie_ == eLEMneu;
    return (neu || change) && LEOwner->LEControlFAufteilung->In_aktiveModule(efRunde) && ZeigtLog();
}

// Both bars carry the number, so it is right whichever of them is visible.
void TLogeingabe_RundeCtrl::ZeigeAnzahl(Integer n) {
    const String s = IntToStr(n);
    RundeOwner->lRundeEintraegeGross_Wert->SetCaption(s);
    RundeOwner->lRundeEintraegeKlein_Wert->SetCaption(s);
}

// Brings the participant table in line with the QSO in the entry. The end time in field 37
// decides: empty or 00:00 means still open and keeps the row, while 18:45 removes the row if there
// is one.
void TLogeingabe_RundeCtrl::Speichern() {
    if (!InRundenEingabe(true, true)) return;
    TdbQSO* q = LEOwner->aktdbQSOLEHaupt();
    if (!q) return;
    // A record of its own, so that dbRunde is not moved by saving.
    TdbRunde r(eRunde, eTreiberSQLite);
    const String nr = QSONr(*q);
    const String ende = Trim(q->LbGet(37));
    const bool offen = ende.empty() || ende == u"00:00";
    if (!offen) {
        if (r.FindeQSONr(nr)) r.Loesche();
    } else {
        const bool da = r.FindeQSONr(nr);
        // A new row starts from a cleared record. An existing one stays loaded, so fields not set
        // below keep their values.
        if (!da) r.Clear();
        r.SetCall(q->LbGet(2));
        r.SetName(q->LbGet(19));
        r.SetQTH(q->LbGet(20));
        r.SetRem(q->LbGet(29));
        r.Setspecial(q->LbGet(38));
        r.SetDatum(Dates().DateStringToDate(Trim(q->LbGet(1)), u"yyyy-mm-dd"));
        r.SetZeit(Dates().TimeStringToTime(Trim(q->LbGet(44)), u"hh:mm:ss"));
        // The link to the log QSO is set only for a new row; an existing one was found by that
        // very number.
        if (!da) r.SetQSOautore(StrToIntDef(Trim(nr), 0));
        const bool ok = da ? r.Change() : r.Add();
        // A failed store is only logged; counter and list are refreshed all the same.
        if (!ok) SchreibeProtokoll(u"Runde: Teilnehmer " + r.Call() + u" nicht gespeichert");
    }
    ZeigeAnzahl(r.UsedRecs());
    const Integer ref = r.getWorkRefNr();
    if (TqkBrow* b = RundeOwner->browRunde; b->PBrowser) b->SetAndUpdateBrowser(ref, eBrowRefExakt, true, u"");
}

// Gives the caller a separate record on the entry's current table kind, so searching in it does
// not move the QSO being edited. Null without a logbook.
std::unique_ptr<TdbQSO> TLogeingabe_RundeCtrl::LogQSO() {
    TdbProject* p = LEOwner ? LEOwner->aktdbProjectLE() : nullptr;
    if (!p) return nullptr;
    return std::make_unique<TdbQSO>(&p->QSOSicht(), LEOwner->eLbWas, eDBFlushNein, eTreiberSQLite);
}

// Finds the QSO by its automatic number and either completes it or removes it. The key text is
// built to suit the record's driver. False means that the QSO was not found or that the change or
// the deletion failed.
bool TLogeingabe_RundeCtrl::SchliesseQSO(TdbQSO& q, Integer autore, bool ja) {
    if (!q.FindWithHauptKeyStr(Strings().link2KeyStr(autore, q.getTreiberTyp() == eTreiberIsam))) return false;
    if (ja) {
        // Field 37 is the end time that Speichern looks at. The current UTC time is written, which
        // ends the QSO.
        q.LbSet(37, Dates().CurrentTimeStringUTC(u"hh:mm"));
        return q.Change(eDBChangeStd);
    }
    // The answer no deletes the QSO from the log; it does not leave it open.
    return LoescheLogQSO(LEOwner, q);
}

// Refreshes the participant list at the record dbRunde stands on, then the log pane at ref. The
// callers pass 0 when no QSO was completed.
void TLogeingabe_RundeCtrl::LogPaneAuf(Integer ref) {
    TqkBrow* b = RundeOwner->browRunde;
    if (b->PBrowser) b->SetAndUpdateBrowser(dbRunde->getWorkRefNr(), eBrowRefExakt, true, u"");
    if (LEOwner && LEOwner->LEControlLog) LEOwner->LEControlLog->Updatebrowser(ref);
}

// Signs off the selected participant. The question is about keeping the QSO in the log, not about
// going ahead: the participant is removed with either answer.
void TLogeingabe_RundeCtrl::Abmelden() {
    TqkBrow* b = RundeOwner->browRunde;
    const Integer zeile = b->PBrowser ? b->GetCurrentDatRef() : 0;
    // Stops when no row is selected or when the row can no longer be loaded.
    if (zeile <= 0 || !dbRunde->reloadRef(zeile)) return;
    dbRunde->reload_(true, true, true);
    const bool ja = Frage(Uebersetze(u"Eintrag im Log speichern?") + u" (" + Trim(dbRunde->Call()) + u")");
    std::unique_ptr<TdbQSO> q = LogQSO();
    Integer ref = 0;
    // Only a completed QSO gives a row for the log pane to go to; a deleted one has none.
    if (q && SchliesseQSO(*q, dbRunde->QSOautore(), ja) && ja) ref = q->getWorkRefNr();
    // Loads the selected row once more, so that the deletion hits it. It also takes place when no
    // matching QSO was found.
    dbRunde->reloadRef(zeile);
    dbRunde->Loesche();
    ZeigeAnzahl(dbRunde->UsedRecs());
    LogPaneAuf(ref);
}

void TLogeingabe_RundeCtrl::AlleAbmelden() {
    const Integer n = dbRunde->UsedRecs();
    if (n <= 0) return;
    // One answer covers all participants: yes ends their QSOs with the current time, no deletes
    // them from the log.
    const bool ja = Frage(Uebersetze(u"Einträge im Log speichern?") + u" (" + IntToStr(n) + u")");
    std::unique_ptr<TdbQSO> q = LogQSO();
    Integer ref = 0;
    // Each pass removes the first participant, so a row that cannot be removed ends the loop.
    for (Integer rest = n; rest > 0 && dbRunde->Erste(2, eDBLimit1, String()); --rest) {
        dbRunde->reload_(true, true, true);
        // After the loop ref belongs to the last QSO that was completed.
        if (q && SchliesseQSO(*q, dbRunde->QSOautore(), ja) && ja) ref = q->getWorkRefNr();
        if (!dbRunde->Loesche()) break;
    }
    LogPaneAuf(ref);
}

// Ends the whole round. Unlike AlleAbmelden, the answer no leaves everything as it is, and yes
// completes the QSOs without offering to delete them. It works only while the log is shown.
void TLogeingabe_RundeCtrl::RundeAbmelden() {
    if (!ZeigtLog()) return;
    TqkBrow* b = RundeOwner->browRunde;
    // The list's state is saved before the question, so it is kept even if the user declines.
    if (b->PBrowser) b->speicher_in_registry();
    TdbRunde r(eRunde, eTreiberSQLite);
    const Integer n = r.UsedRecs();
    if (n <= 0 || !Frage(Uebersetze(u"Runde abmelden?"))) return;
    std::unique_ptr<TdbQSO> q = LogQSO();
    for (Integer rest = n; rest > 0 && r.Erste(2, eDBLimit1, String()); --rest) {
        r.reload_(true, true, true);
        if (q) SchliesseQSO(*q, r.QSOautore(), true);
        if (!r.Loesche()) break;
    }
    ZeigeAnzahl(r.UsedRecs());
}

// Leads from the participant to its log QSO and starts the change there. Nothing happens if the
// row, the QSO or the log pane is missing.
void TLogeingabe_RundeCtrl::Aendern() {
    TqkBrow* b = RundeOwner->browRunde;
    const Integer zeile = b->PBrowser ? b->GetCurrentDatRef() : 0;
    if (zeile <= 0 || !dbRunde->reloadRef(zeile)) return;
    dbRunde->reload_(true, true, true);
    std::unique_ptr<TdbQSO> q = LogQSO();
    // The false selects the key form for a driver other than Isam; LogQSO opens its record with
    // SQLite.
    if (!q || !q->FindWithHauptKeyStr(Strings().link2KeyStr(dbRunde->QSOautore(), false))) return;
    auto* log = LEOwner ? dynamic_cast<TLEControlLog*>(LEOwner->LEControlLog.get()) : nullptr;
    if (!log) return;
    // The log pane has to stand on the QSO before ClickAendern, which is given no record of its
    // own.
    log->Updatebrowser(q->getWorkRefNr());
    log->ClickAendern();
}

void TLogeingabe_RundeCtrl::Neu() {
    if (LEOwner) LEOwner->btnLEClearClick(nullptr);
}

// Removes the participant that belongs to the QSO in the entry; the QSO itself is not touched
// here.
void TLogeingabe_RundeCtrl::Loeschen() {
    if (!ZeigtLog()) return;
    TdbQSO* q = LEOwner->aktdbQSOLEHaupt();
    if (!q) return;
    TdbRunde r(eRunde, eTreiberSQLite);
    if (r.FindeQSONr(QSONr(*q))) {
        r.Loesche();
        // After the deletion the record moves to the first row, so the list below has a remaining
        // row to go to.
        r.Erste(1, eDBLimit1, String());
    }
    ZeigeAnzahl(r.UsedRecs());
    if (InRundenEingabe(true, true))
        if (TqkBrow* b = RundeOwner->browRunde; b->PBrowser) b->SetAndUpdateBrowser(r.getWorkRefNr(), eBrowRefExakt, true, u"");
}

void TLogeingabe_RundeCtrl::Reinit() {
    TdbProject* p = LEOwner ? LEOwner->dbProjectLEHaupt() : nullptr;
    RundeBrowCtrl->Reinit(dbRunde.get(), p && p->LEFenstereng(LEOwner->aktlbmode));
}

// =============================================================================================
// Pane form

TLogeingam_RundeForm::TLogeingam_RundeForm(TLogEingabeAM* owner) : TqkForm(nullptr, false), LEOwner(owner) {
    SetName(u"Logeingam_RundeForm");
    SetCaption(u"Runde");
    SetClientSize(700, 300);
    Font().SetName(u"Arial");
    Font().SetHeight(-12);

    // The controls are created with the form as owner, which frees them; the pointers here are not
    // deleted by hand.
    pForm = new TqkPaintPanel(this);
    pForm->SetName(u"pForm");
    pForm->SetParent(this);
    pForm->SetAlign(alClient);
    paneluntenrechtsRunde = new TqkPanel(this);
    paneluntenrechtsRunde->SetName(u"paneluntenrechtsRunde");
    paneluntenrechtsRunde->SetParent(pForm);
    paneluntenrechtsRunde->SetAlign(alClient);
    paneluntenrechtsRunde->SetBevelOuter(bvNone);
    paneluntenrechtsRunde->SetCaption(String());
    // Hides the bottom bar when the pane becomes too low.
    paneluntenrechtsRunde->OnResize = [this](TObject*) { ResizeRechts(); };

    // Caption bar.
    panelRundeoben = new TqkPaintPanel(this);
    panelRundeoben->SetName(u"panelRundeoben");
    panelRundeoben->SetParent(paneluntenrechtsRunde);
    panelRundeoben->SetAlign(alTop);
    panelRundeoben->SetHeight(22);
    // The same colour that AktiviereFenster uses for the active pane.
    panelRundeoben->SetColor(0x800000);
    lCaptionRunde_ = new TLabel(this);
    lCaptionRunde_->SetName(u"lCaptionRunde_");
    lCaptionRunde_->SetParent(panelRundeoben);
    lCaptionRunde_->SetBounds(6, 3, 300, 16);
    lCaptionRunde_->SetCaption(Uebersetze(u"Runde"));
    lCaptionRunde_->Font().SetColor(clWhite);
    lCaptionRunde_->Font().SetStyle(fsBold);
    // A click on the caption hands the focus to the list. The list is created further down, but
    // the handler reads the pointer only when clicked.
    lCaptionRunde_->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer, Integer) {
        if (LEOwner) LEOwner->LEActiveControl(browRunde);
    };
    btnRundeObenschliessen_ = new TqkBitBtn(this);
    btnRundeObenschliessen_->TComponent::SetName(u"btnRundeObenschliessen_");
    btnRundeObenschliessen_->SetParent(panelRundeoben);
    btnRundeObenschliessen_->SetqkKind(bkKClose);
    btnRundeObenschliessen_->SetHint(Uebersetze(u"Runde schließen"));
    btnRundeObenschliessen_->SetCaption(String());
    btnRundeObenschliessen_->SetWidth(22);
    btnRundeObenschliessen_->SetAlign(alRight);

    // Bottom bar: the full bar with counters and buttons, or the small bar.
    panelRundeunten_ = new TqkHorizSplitView(this);
    panelRundeunten_->SetName(u"panelRundeunten_");
    panelRundeunten_->SetParent(paneluntenrechtsRunde);
    panelRundeunten_->SetPlacement(hsvpBottom);
    panelRundeunten_->SetAlign(alBottom);
    panelRundeunten_->SetCloseStyle(hsvcCompact);
    panelRundeunten_->SetCompactHeight(17);
    panelRundeunten_->SetOpenedHeight(63);
    panelRundeunten_->SetCaption(String());
    panelRundeunten_->OnResize = [this](TObject*) { ResizeUnten(); };
    panelbuttonsrundekv4min_ = new TqkPaintPanel(this);
    panelbuttonsrundekv4min_->SetName(u"panelbuttonsrundekv4min_");
    panelbuttonsrundekv4min_->SetParent(panelRundeunten_);
    panelbuttonsrundekv4min_->SetAlign(alTop);
    panelbuttonsrundekv4min_->SetHeight(17);
    panelbuttonsrundekv4min_->SetVisible(false);
    btnRundeBtnMax = new TqkBitBtn(this);
    btnRundeBtnMax->TComponent::SetName(u"btnRundeBtnMax");
    btnRundeBtnMax->SetParent(panelbuttonsrundekv4min_);
    btnRundeBtnMax->SetqkKind(bkKOption);
    // The doubled sign shows one ampersand; a single one would mark a shortcut key.
    btnRundeBtnMax->SetCaption(Uebersetze(u"An- && Abmeldung"));
    btnRundeBtnMax->SetHint(Uebersetze(u"Einstellungen"));
    btnRundeBtnMax->SetBounds(0, 0, 130, 17);
    btnRundeBtnMax->OnClick = [this](TObject*) {
        StartPanelAnimation(true, true);
        if (LEOwner) LEOwner->ActivateFenster(efRunde, false, true);
    };
    lRundeEintraegeKlein_Caption = new TLabel(this);
    lRundeEintraegeKlein_Caption->SetName(u"lRundeEintraegeKlein_Caption");
    lRundeEintraegeKlein_Caption->SetParent(panelbuttonsrundekv4min_);
    lRundeEintraegeKlein_Caption->SetBounds(140, 1, 80, 15);
    lRundeEintraegeKlein_Caption->SetCaption(Uebersetze(u"Teilnehmer:"));
    lRundeEintraegeKlein_Wert = new TLabel(this);
    lRundeEintraegeKlein_Wert->SetName(u"lRundeEintraegeKlein_Wert");
    lRundeEintraegeKlein_Wert->SetParent(panelbuttonsrundekv4min_);
    lRundeEintraegeKlein_Wert->SetBounds(225, 1, 60, 15);
    lRundeEintraegeKlein_Wert->SetCaption(u"0");

    panelbuttonsRundeKv4 = new TqkPaintPanel(this);
    panelbuttonsRundeKv4->SetName(u"panelbuttonsRundeKv4");
    panelbuttonsRundeKv4->SetParent(panelRundeunten_);
    panelbuttonsRundeKv4->SetAlign(alClient);
    lRundeEintraegeGross_Caption = new TLabel(this);
    lRundeEintraegeGross_Caption->SetName(u"lRundeEintraegeGross_Caption");
    lRundeEintraegeGross_Caption->SetParent(panelbuttonsRundeKv4);
    lRundeEintraegeGross_Caption->SetBounds(10, 12, 90, 16);
    lRundeEintraegeGross_Caption->SetCaption(Uebersetze(u"Teilnehmer:"));
    lRundeEintraegeGross_Wert = new TLabel(this);
    lRundeEintraegeGross_Wert->SetName(u"lRundeEintraegeGross_Wert");
    lRundeEintraegeGross_Wert->SetParent(panelbuttonsRundeKv4);
    lRundeEintraegeGross_Wert->SetBounds(10, 32, 90, 16);
    lRundeEintraegeGross_Wert->SetCaption(u"0");
    panelbuttonsRunderechtsKv4 = new TqkPaintPanel(this);
    panelbuttonsRunderechtsKv4->SetName(u"panelbuttonsRunderechtsKv4");
    panelbuttonsRunderechtsKv4->SetParent(panelbuttonsRundeKv4);
    panelbuttonsRunderechtsKv4->SetAlign(alRight);

    Integer platz = 0;
    // Creates a button at the running position platz and moves it on by 80. In the right panel the
    // buttons are also aligned left, and their rising positions give the order from Neu to
    // Abmelden.
    auto knopf = [this, &platz](const char16_t* name, const char16_t* caption, TqkBitBtnKind kind, TWinControl* parent) {
        auto* b = new TqkBitBtn(this);
        b->TComponent::SetName(String(name));
        b->SetParent(parent);
        b->SetqkKind(kind);
        b->SetqkKindKv5(kind);
        b->SetCaption(Uebersetze(caption));
        b->SetLayout(blGlyphTop);
        b->SetBounds(platz, 1, 80, 54);
        platz += 80;
        if (parent == panelbuttonsRunderechtsKv4) b->SetAlign(alLeft);
        return b;
    };
    // Alignment rests until all four buttons are placed and the panel has its width, 4 times 80 =
    // 320.
    panelbuttonsRunderechtsKv4->DisableAlign();
    btnRundeNeuKv4 = knopf(u"btnRundeNeuKv4", u"&Neu", bkGRundeNeu, panelbuttonsRunderechtsKv4);
    btnRundeAendernKv4 = knopf(u"btnRundeAendernKv4", u"&Ändern", bkGRundeAendern, panelbuttonsRunderechtsKv4);
    btnRundeAlleAbmeldenKv4 = knopf(u"btnRundeAlleAbmeldenKv4", u"alle abmelden", bkGRundeAlleabmelden, panelbuttonsRunderechtsKv4);
    btnRundeAbmeldenKv4 = knopf(u"btnRundeAbmeldenKv4", u"Abmelden", bkGRundeAbmelden, panelbuttonsRunderechtsKv4);
    panelbuttonsRunderechtsKv4->SetWidth(platz);
    panelbuttonsRunderechtsKv4->EnableAlign();
    // Starts again from the left edge, since the next button belongs to another panel.
    platz = 0;
    btnRundeFunktionen = knopf(u"btnRundeFunktionen", u"Funktionen", bkGweitereFunktionen, panelbuttonsRundeKv4);
    // Appears only when ResizeUnten finds too little room for the four buttons.
    btnRundeFunktionen->SetVisible(false);

    browRunde = new TqkBrow(this);
    browRunde->SetName(u"browRunde");
    browRunde->SetParent(paneluntenrechtsRunde);
    browRunde->SetAlign(alClient);

    PopupRunde = new TPopupMenu(this);
    auto eintrag = [this](const char16_t* caption, std::function<void()> f) {
        auto* m = new TMenuItem(this);
        // The dash makes a separator line and must not go through the translation.
        m->SetCaption(String(caption) == u"-" ? String(u"-") : Uebersetze(caption));
        if (f) m->OnClick = [f](TObject*) { f(); };
        PopupRunde->Items().Add(m);
    };
    eintrag(u"Ändern", [this] {
        if (Ctrl) Ctrl->Aendern();
    });
    eintrag(u"Abmelden", [this] {
        if (Ctrl) Ctrl->Abmelden();
    });
    eintrag(u"Neu", [this] {
        if (Ctrl) Ctrl->Neu();
    });
    eintrag(u"-", nullptr);
    eintrag(u"alle abmelden", [this] {
        if (Ctrl) Ctrl->AlleAbmelden();
    });

    // The handlers ask for Ctrl each time, because the controls exist before the controller is
    // created and remain after the destructor has released it.
    btnRundeNeuKv4->OnClick = [this](TObject*) {
        if (Ctrl) Ctrl->Neu();
    };
    btnRundeAendernKv4->OnClick = [this](TObject*) {
        if (Ctrl) Ctrl->Aendern();
    };
    btnRundeAbmeldenKv4->OnClick = [this](TObject*) {
        if (Ctrl) Ctrl->Abmelden();
    };
    btnRundeAlleAbmeldenKv4->OnClick = [this](TObject*) {
        if (Ctrl) Ctrl->AlleAbmelden();
    };
    btnRundeFunktionen->OnClick = [this](TObject*) {
        // The menu expects screen coordinates; the point is the lower left corner of the button.
        const TPoint p = btnRundeFunktionen->ClientToScreen(TPoint{0, btnRundeFunktionen->Height()});
        PopupRunde->Popup(p.X, p.Y);
    };
    btnRundeObenschliessen_->OnClick = [this](TObject*) {
        if (LEOwner && LEOwner->LEControlFAufteilung) LEOwner->LEControlFAufteilung->SchliesseTeilFenster(efRunde);
    };

    // FormCreate: the controller and the list's events.
    Ctrl = std::make_unique<TLogeingabe_RundeCtrl>(this, LEOwner);
    browRunde->OnBuildRow = [this](RowRec& rr) {
        if (Ctrl) Ctrl->RundeBrowCtrl->DoBrowBuildRow(rr);
    };
    browRunde->OnSetHeaderFooter = [this] {
        if (Ctrl) Ctrl->RundeBrowCtrl->DoBrowSetHeaderFooter();
    };
    browRunde->OnInitSortList = [this] {
        if (Ctrl) Ctrl->RundeBrowCtrl->DoBrowInitSortList();
    };
    browRunde->OnSortList2Key = [this](Integer i, TKeyStr& l, TKeyStr& h) -> Integer {
        // Without a controller the list falls back to key 1, the call.
        return Ctrl ? Ctrl->RundeBrowCtrl->DoBrowSortList2Key(i, l, h) : 1;
    };
    browRunde->OnBrowDoppelKlick = [this] {
        if (Ctrl) Ctrl->Aendern();
    };
}

TLogeingam_RundeForm::~TLogeingam_RundeForm() {
    // The controller goes while browRunde still exists, because its list controller takes a
    // handler off the list when it is destroyed.
    Ctrl.reset();
    // The main panel may live in the entry window: it goes with this form.
    if (paneluntenrechtsRunde) paneluntenrechtsRunde->SetParent(pForm);
}

// Sizes follow the entry window's scaling, so the pane matches its neighbours; without such a
// window the form scales itself.
TqkForm* TLogeingam_RundeForm::GetSkalForm() {
    if (auto* f = dynamic_cast<TqkForm*>(LEOwner)) return f->GetSkalForm();
    return this;
}

// Can be reached through initForm as well as DoOnCreateBrow, so it only sets states that may be
// set repeatedly.
void TLogeingam_RundeForm::DoOnCreate() {
    if (browRunde->CaptionPanel) browRunde->CaptionPanel->SetVisible(false);
    if (browRunde->HeadPanel) browRunde->HeadPanel->SetVisible(false);
    browRunde->GridSetPopupMenue(PopupRunde);
    panelRundeunten_->SetOpenedHeight(GetSkalForm()->Wert2ScreenX(KV7Fkt(eKV7FktNurNeuLayout) ? 74 : 63, eFontFaktorHeight));
    panelRundeunten_->Open(true);
    // Placed after the height is set and the bar opened, since the labels are centred by the
    // panel's height.
    ResizeUnten();
}

void TLogeingam_RundeForm::Reinit() {
    if (Ctrl) Ctrl->Reinit();
}

// The list has to be set up by Reinit before it can be moved to its last row.
void TLogeingam_RundeForm::SetzeInFenster() {
    Reinit();
    TdbRunde r(eRunde, eTreiberSQLite);
    if (Ctrl) Ctrl->ZeigeAnzahl(r.UsedRecs());
    if (browRunde->PBrowser) browRunde->SetAndUpdateBrowser(0, eBrowRefLetzte, true, u"");
}

void TLogeingam_RundeForm::DoFormCloseOderHide() {
    if (browRunde->PBrowser) browRunde->speicher_in_registry();
}

void TLogeingam_RundeForm::AktiviereFenster(bool aktiv, bool selected, bool mouseover) {
    (void)selected, (void)mouseover;
    panelRundeoben->SetColor(aktiv ? TColor(0x800000) : TColor(0x808080));
}

void TLogeingam_RundeForm::SetPanelAnimation() {
    // Only opening is tied to the mouse here; closing needs a call of StartPanelAnimation with
    // false.
    browRunde->OnMouseEnter = [this](TObject*) { StartPanelAnimation(true, false); };
}

// Shows the full bar on entering and shrinks it on leaving. Only the closing passes sofort on.
void TLogeingam_RundeForm::StartPanelAnimation(bool enterleave, bool sofort) {
    const TLogVorgabe* lv = LEOwner && LEOwner->aktdbProjectLE() ? &LEOwner->aktdbProjectLE()->neuRecProject().LogVorgabe : nullptr;
    if (enterleave) {
        panelRundeunten_->Open(true);
        panelbuttonsrundekv4min_->SetVisible(false);
        panelbuttonsRundeKv4->SetVisible(true);
    } else {
        panelRundeunten_->Close(sofort);
        panelbuttonsRundeKv4->SetVisible(false);
        // After closing, the small bar appears if there are no logbook defaults, if the buttons
        // are animated, or if they are not set to be shown. With btnanimiert off and btneinblenden
        // on, neither bar's content is visible.
        panelbuttonsrundekv4min_->SetVisible(!lv || lv->btnanimiert || !lv->btneinblenden);
    }
}

void TLogeingam_RundeForm::AnpassungNachZoom(bool erzwingen) {
    if (!KV7Fkt(eKV7FktZoom)) return;
    TqkForm::AnpassungNachZoom(erzwingen);
    // Runs after the base class has scaled the controls, because it calculates with their new
    // sizes.
    ResizeUnten();
}

void TLogeingam_RundeForm::ResizeRechts() {
    // The bar needs more than 40 pixels left above it: at a bar height of 63 it is hidden at a
    // pane height of 103 and visible from 104.
    panelRundeunten_->SetVisible(panelRundeunten_->Height() + 40 < paneluntenrechtsRunde->Height());
}

// Centres the caption and the number below it as one block, then chooses between the four buttons
// and the single menu button.
void TLogeingam_RundeForm::ResizeUnten() {
    TqkForm* s = GetSkalForm();
    const Integer links = s->Wert2ScreenX(10, eFontFaktorWidth);
    const Integer h = lRundeEintraegeGross_Caption->Height() + lRundeEintraegeGross_Wert->Height();
    // With a panel of 63 and two labels of 16 the block starts at (63 - 32) / 2 = 15. A panel
    // lower than the labels starts at 0 and not above its edge.
    const Integer oben = std::max<Integer>(0, (panelbuttonsRundeKv4->Height() - h) / 2);
    lRundeEintraegeGross_Caption->SetBounds(links, oben, lRundeEintraegeGross_Caption->Width(), lRundeEintraegeGross_Caption->Height());
    lRundeEintraegeGross_Wert->SetBounds(links, oben + lRundeEintraegeGross_Caption->Height(), lRundeEintraegeGross_Wert->Width(),
                                         lRundeEintraegeGross_Wert->Height());
    // Unscaled, the limit is 320 + 10 + 100 = 430: a narrower bar shows the menu button, which
    // offers the same four commands.
    const bool schmal = panelRundeunten_->Width() < panelbuttonsRunderechtsKv4->Width() + links + 100;
    panelbuttonsRunderechtsKv4->SetVisible(!schmal);
    btnRundeFunktionen->SetVisible(schmal);
    if (schmal) btnRundeFunktionen->SetBounds(panelbuttonsRundeKv4->Width() - 80, 1, 80, 54);
}

// =============================================================================================
// Handle

TLEControlRunde::TLEControlRunde(TLogEingabeAM* aowner, bool CreateForm) : LEOwner(aowner) {
    // If no form is wanted yet, the pointer stays empty until initForm; the methods that use it
    // check for that.
    if (CreateForm) RundeForm = std::make_unique<TLogeingam_RundeForm>(LEOwner);
}

TLEControlRunde::~TLEControlRunde() = default;

// Creates the form only if it is missing, so a repeated call keeps the existing one and just sets
// it up again.
void TLEControlRunde::initForm() {
    if (!RundeForm) RundeForm = std::make_unique<TLogeingam_RundeForm>(LEOwner);
    RundeForm->DoOnCreate();
}

// Does not create a form itself; without one there is nothing to set up.
void TLEControlRunde::DoOnCreateBrow() {
    if (!RundeForm) return;
    RundeForm->DoOnCreate();
    RundeForm->SetPanelAnimation();
}

void TLEControlRunde::DoCreateBrow() {
    // The form's set-up comes before the list is bound to its data.
    DoOnCreateBrow();
    ReinitBrow();
}

// The list is built without a search field.
TWinControl* TLEControlRunde::GeteSuchfeld() const { return nullptr; }

void TLEControlRunde::AnpassungNachZoom(bool erzwingen) {
    if (RundeForm) RundeForm->AnpassungNachZoom(erzwingen);
}
