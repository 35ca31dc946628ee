/*
 * Shows, searches and edits the table of QSL managers, each row a call, a manager and a note.
 * TDatenQSLMBrowCtrl hangs its callbacks into a TqkBrow and supplies row texts, headings,
 * painting, search filters and the saving of edited cells; one TdbQSLM buffer, made on first use,
 * serves all its display paths. TDatenQSLMListe creates that controller and passes the import on
 * to the shared function object. TDatenQSLMEing runs the entry dialog and writes the row after OK.
 * RegistriereQSLMFenster makes these classes available through factories, and EntferneQSLMFenster
 * withdraws them.
 */
#include "ui/reftables/qslm_liste.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dbcgrids.h"
#include "platform/vcl/grids.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "storage/db_treiber.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/lists/dbliste.h"
#include "ui/lists/such_panel.h"
#include "ui/lists/such_regel_manager.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/winskal.h"
#include "storage/db_zeilen_link.h"

namespace {

// The table keeps 12 characters of a call and 10 of a manager.
constexpr Integer kCallLaenge = 12;
constexpr Integer kManagerLaenge = 10;

// Row text and heading both decide by this test, so they stay in the same format. A null browser
// counts as not short.
bool KurzeAnsicht(const TqkBrow* b) { return b && (b->brLayout == ebrLayoutKurz || b->brLayout == ebrLayoutIcons); }


}  // namespace

// =============================================================================================
// Row controller

TDatenQSLMBrowCtrl::TDatenQSLMBrowCtrl(TqkBrow* b, bool Uebernahme_, TdbBase* BrowdbFeld, TqkForm* SkalForm_,
                                       enumbrLayoutInhalt ebrLayout, bool klein)
    : TDatenBrowCtrl(b, Uebernahme_, BrowdbFeld, SkalForm_, ebrLayout) {
    // Without loaded setups this is false, and the switch alone decides which pair of layouts is
    // offered.
    const bool blinde = oSetups && oSetups->getLayout()->Blinde;
    if (KV7Fkt(eKV7FktLayout) && !blinde)
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutKurz) | brLayoutBit(ebrLayoutListe1), ebrLayout);
    else
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutKurz), ebrLayout);
    brow->brThemaMusterID = eThemaMusterIDQSLM;
    ID = Uebernahme ? 12 : 11;
    // These callbacks capture this; the destructor has to take them off again while the browser
    // still exists.
    brow->OnCalcFields = [this](TDataSet* d) { DoBrowCalcFields(d); };
    brow->OnBrowEditorModusSave = [this](TObject* s, const String& h, const String& v) { DoBrowEditorModusSave(s, h, v); };
    brow->OnBrowTextSelectCell = [this](TObject* s, Integer c, Integer r, const String& h) { return DoBrowTextSelectCell(s, c, r, h); };
    brow->OnBrowTextausZelle = [this](TObject* s, Integer c, Integer r, const String& v) { DoBrowTextausZelle(s, c, r, v); };
    // The painted rows of the data-list view: where the display does not hand its row painter to
    // the controller, the controller paints the rows of list layout 1 itself.
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
        dl && dl->Grid && !dynamic_cast<IqkDBListeCtrlDienste*>(dl)) {
        // Kept so that the layouts this controller does not paint still reach the former painter.
        // The layout is tested at each paint, so switching it needs no new hook.
        malerAlt_ = dl->Grid->OnPaintPanel;
        dl->Grid->OnPaintPanel = [this, dl](TDBCtrlGrid* g, Integer i) {
            if (brow->brLayout == ebrLayoutListe1) BrowOnDrawDBListePanel(dl->Grid, i);
            else if (malerAlt_) malerAlt_(g, i);
        };
    }
    // Decides on one of two places for the search: its negation goes into InitBrowser, and only
    // the top variant calls InitSuche, after the browser has been set up.
    const bool obenSuche = KV7Fkt(eKV7FktSuchpanelTop);
    brow->InitBrowser(ID, BrowdbFeld, 1, nullptr, false, TKeyStr{}, TKeyStr{}, !obenSuche, SkalForm_, false, !klein, true, true);
    if (obenSuche) InitSuche(Uebersetze(u"Call") + u", " + Uebersetze(u"via"), 11, u"", 5, 15);
}

TDatenQSLMBrowCtrl::~TDatenQSLMBrowCtrl() {
    // Without a browser there is nothing to detach.
    if (!brow) return;
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get()); dl && dl->Grid && malerAlt_)
        dl->Grid->OnPaintPanel = malerAlt_;
    brow->OnCalcFields = nullptr;
    brow->OnBrowEditorModusSave = nullptr;
    brow->OnBrowTextSelectCell = nullptr;
    brow->OnBrowTextausZelle = nullptr;
}

// Creates the shared buffer with the browser's driver type, or SQLite without a browser. The
// painter and the calculated fields use the same buffer and create it themselves if they run
// first.
TdbQSLM& TDatenQSLMBrowCtrl::Buildrow() {
    if (!dbQSLMBuildrow)
        dbQSLMBuildrow = std::make_unique<TdbQSLM>(eQSLMdorrik, brow ? brow->getBrowTreiberTyp() : eTreiberSQLite);
    return *dbQSLMBuildrow;
}

void TDatenQSLMBrowCtrl::DoBrowBuildRow(RowRec& RR) {
    TdbQSLM& db = Buildrow();
    TDataSet* ds = brow->getBrowTyp() == eBrowTypDBliste ? brow->GetDataSet() : nullptr;
    // In the list display the buffer is linked to the data set's current row. In any other display
    // ds is null; whenever no link comes about, the row is loaded by its reference instead.
    TdbZeilenLink link(db, ds);
    if (!link.an()) db.reloadRef(RR.Ref);
    // The long form gives "call;manager;note;" and must keep the order and separators of the
    // heading in DoBrowSetHeaderFooter.
    String row = KurzeAnsicht(brow) ? db.Rufz() + u"[14] " + db.Manager()
                                    : db.Rufz() + u";" + db.Manager() + u";" + db.Hinweis() + u";";
    RR.Row = StringToAnsi(row);
}

void TDatenQSLMBrowCtrl::DoBrowSetHeaderFooter() {
    if (!brow || !brow->PBrowser) return;
    const auto& S = Strings();
    String kopf;
    if (KurzeAnsicht(brow)) {
        kopf = S.PadCut(u"Call / Manager", 30, true);
    } else {
        // The columns are one character wider than the stored lengths, 13 for a call of 12 and 11
        // for a manager of 10.
        kopf = u" " + S.PadCut(u"Call", 13, true) + u";" + S.PadCut(u"Manager", 11, true) + u";" +
               S.PadCut(u"Hinweis", 50, true) + u";" + String(255, u' ');
    }
    // The icon layout shares the short heading above but does not get this one.
    if (brow->brLayout == ebrLayoutKurz) brow->brLayoutUeberschriftKurz = u"Call[14] / Manager";
    brow->SetHeaderFooter(kopf, u" Call", TCol2key{}, TbrFormat{}, u"Call:RufZ");
}

void TDatenQSLMBrowCtrl::DoBrowInitSortList() {
    brow->Sortlistitemsclear();
    brow->SortlistItemsadd(u"Call", u"");
}

// Turns the position in the sort list, counted from 0, into a key number counted from 1: entry 0
// gives key 1. The panel is missing when the search is not at the top.
Integer TDatenQSLMBrowCtrl::DoBrowSortList2Key(Integer i, TKeyStr&, TKeyStr&) {
    if (panelsuchetop) panelsuchetop->SetCheckboxNurCaption_(u"");
    return i + 1;
}

void TDatenQSLMBrowCtrl::BrowOnDrawDBListeUeberschrift() {
    // The pairs 4,50 and 20,200 and 100,1000 are the same ones BrowOnDrawDBListePanel paints with;
    // change them in both places, or headings and texts no longer line up.
    brow->brLayoutListe1Ueberschrift =
        u" ,4,50;" + Uebersetze(u"Rufzeichen") + u",20,200,1;" + Uebersetze(u"Manager") + u",100,1000,2;";
}

void TDatenQSLMBrowCtrl::BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid*, Integer Index) {
    auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
    if (!dl) return;
    Integer aref = -1, t1 = 0, t2 = 0, tm = 0;
    TColor mc = 0;
    TGridDrawState st = 0;
    TRect r{};
    // Supplies the reference, colour, state and rectangle that the following steps need; if it
    // refuses, nothing is painted.
    if (!dl->VorbereitungPaintPanel(false, Index, aref, mc, st, r, t1, t2, tm)) return;
    if (!dbQSLMBuildrow) dbQSLMBuildrow = std::make_unique<TdbQSLM>(eQSLMdorrik, eTreiberSQLite);
    // Must exist before the texts are drawn, because Rufz and Manager are read from the row linked
    // here.
    TdbZeilenLink link(*dbQSLMBuildrow, brow->GetDataSet());
    if (!dl->PaintPanelVorTextout(aref, st, mc, r, -1, Index)) return;
    // The column of the current sort key is drawn with its flag set: key 1 is the call, key 2 the
    // manager.
    const Word key = brow->GetCurrentKeyNr();
    Integer left = dl->GetTextLinks(4, 50);
    dl->DoText(dbQSLMBuildrow->Rufz(), left, 20, 200, key == 1, false, false, 0, false, false);
    dl->DoText(dbQSLMBuildrow->Manager(), left, 100, 1000, key == 2, false, false, 0, false, false);
}

// Reads whatever row the shared buffer holds, so DoBrowCalcFields links it first. Another field
// name, or no buffer yet, gives an empty text.
String TDatenQSLMBrowCtrl::DoBrowGetCalcField(const String& feld) {
    return feld == u"Hinweis" && dbQSLMBuildrow ? dbQSLMBuildrow->Hinweis() : String();
}

void TDatenQSLMBrowCtrl::DoBrowCalcFields(TDataSet* DataSet) {
    if (!dbQSLMBuildrow) dbQSLMBuildrow = std::make_unique<TdbQSLM>(eQSLMdorrik, eTreiberSQLite);
    try {
        TdbZeilenLink link(*dbQSLMBuildrow, DataSet);
        // Only the long layout needs the note; in the others the work ends here. A missing data
        // set is also caught here, before its field is looked up.
        if (brow->brLayout != ebrLayoutLang || !DataSet) return;
        if (TField* f = DataSet->FindField(u"Hinweis")) f->SetAsString(DoBrowGetCalcField(u"Hinweis"));
    } catch (const Exception& e) {
        // The error is logged and shown but not passed on, so a row that cannot be read does not
        // throw out of the data set's event.
        ProtokolliereAusnahme(u"TDatenQSLMBrowCtrl.DoBrowCalcFields");
        const String tabelle = ToDatQSLM::GetDatName(eQSLMdorrik);
        Messages().qkHinweis(Uebersetze(u"Datenbankfehler"), Uebersetze(u"Feldzugriff fehlgeschlagen"),
                             tabelle + u" " + Utf8ToString(e.what()), false);
    }
}

void TDatenQSLMBrowCtrl::DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool nur) {
    String filter;
    Integer limit = 0;
    // An empty search term leaves the filter empty and the limit at 0, which takes back an earlier
    // search.
    if (!RegelMgr.GetSuchbegriff().empty()) {
        const String woerter = u"Call,Calls,Rufzeichen,Manager,QSLManager,QSL-Manager,via,qslvia";
        RegelMgr.ResetFelder();
        // With nur the search covers only the column sorted by. For the manager a part of the text
        // is enough, while the call must match as a whole; without nur either column may match,
        // but as a whole.
        if (nur) {
            if (brow->GetCurrentKeyNr() == 2) RegelMgr.AddFeld(0, u"Manager", eMatchEnthaelt, eStrDatenStreng, false, u"", false);
            else RegelMgr.AddFeld(0, u"RufZ", eMatchGleich, eStrCall, false, u"", false);
        } else {
            RegelMgr.AddFeld(0, u"RufZ", eMatchGleich, eStrCall, false, u"", false);
            RegelMgr.AddFeld(0, u"Manager", eMatchGleich, eStrDatenStreng, false, u"", false);
        }
        filter = RegelMgr.execute(woerter, limit, brow->GetFDFilter());
    }
    // The old key range, filter and limit are replaced first and the refresh comes last, so the
    // browser reloads with all the new values together.
    brow->SetLowHighKey(TKeyStr{}, TKeyStr{});
    brow->SetFDFilter(filter, false);
    brow->SetFDLimit(limit);
    brow->SetAndUpdateBrowser(0, eBrowRefNone, true, RegelMgr.GetSuchbegriff());
}

bool TDatenQSLMBrowCtrl::DoBrowTextSelectCell(TObject*, Integer, Integer, const String& Header) {
    // Trimmed because the headings are padded with blanks. The call column and columns without a
    // heading cannot be selected.
    const String h = Trim(Header);
    return !h.empty() && h != u"Call";
}

void TDatenQSLMBrowCtrl::DoBrowTextausZelle(TObject* sender, Integer ACol, Integer, const String& Value) {
    if (brow->GetCurrentDatRef() <= 0) return;
    String kopf;
    // Row 0 of the grid holds the headings. If the sender is not a string grid, kopf stays empty
    // and the save routine ends without writing.
    if (auto* sg = dynamic_cast<TStringGrid*>(sender)) kopf = Trim(sg->Cells(ACol, 0));
    DoBrowEditorModusSave(sender, kopf, Value);
}

void TDatenQSLMBrowCtrl::DoBrowEditorModusSave(TObject*, const String& Header, const String& value) {
    // A separate object loaded from the table, so the edit neither depends on nor changes the row
    // in the shared display buffer.
    TdbQSLM db(eQSLMdorrik, brow->getBrowTreiberTyp());
    if (!db.reloadRef(brow->GetCurrentDatRef())) return;
    String alt;
    if (Header == u"RufZ") {
        alt = db.Rufz();
        db.SetRufz(value);
        // Compared after setting, not with the raw input: if the setter leaves the same text as
        // before, nothing is written.
        if (db.Rufz() == alt) return;
    } else if (Header == u"Manager") {
        alt = db.Manager();
        db.SetManager(value);
        if (db.Manager() == alt) return;
    } else if (Header == u"Hinweis") {
        alt = db.Hinweis();
        db.SetHinweis(value);
        if (db.Hinweis() == alt) return;
    } else {
        // An unknown heading ends here, before the change flag is set and the row is written.
        return;
    }
    brow->TextausZelleChanged = true;
    db.Change(eDBChangeStd);
}

// =============================================================================================
// List controller

TDatenQSLMListe::TDatenQSLMListe(TComponent* AOwner_, bool MitUebernahme_, TPanel* Aufpanel, bool klein_) {
    // Created before Init, because InitBrowCtrl hands it on to the row controller.
    browdbfeld = new TdbQSLM(eQSLMdorrik, eTreiberSQLite);
    DatenFkt = &DatenQSLMFkt();
    Init(AOwner_, MitUebernahme_, u"liQM", Aufpanel, klein_);
    HelpIndex = 300060001;
    Caption = u"Dorrik QSL-Manager";
    MitSuche = false;
    MitDruck = false;
    // The list's additional function is the import; ListeZusatzfunktion1 runs it under the caption
    // set below.
    MitZusatzfunktion1 = true;
    Zusatzfunktion1caption = Uebersetze(u"Daten einlesen");
}

void TDatenQSLMListe::InitBrowCtrl() {
    // The row controller works on the form's browser, so without a form none is created.
    if (!DatenListeForm) return;
    BrowCtrl = std::make_unique<TDatenQSLMBrowCtrl>(DatenListeForm->Brow, MitUebernahme, browdbfeld, DatenListeForm,
                                                    ebrLayoutLang, klein);
}

bool TDatenQSLMListe::ListeZusatzfunktion1() {
    TDatenQSLMFkt& f = DatenQSLMFkt();
    // The function object is shared, so it has this list's progress callback only while the import
    // runs. An Exception is caught and turned into false, which lets the two resets after it run
    // in that case too.
    f.OnFortschritt = OnFortschritt;
    InZusatzFunktion = true;
    bool ok = false;
    try {
        ok = f.Import();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDatenQSLMListe.ListeZusatzfunktion1");
        ok = false;
    }
    InZusatzFunktion = false;
    f.OnFortschritt = nullptr;
    return ok;
}

void TDatenQSLMListe::StartePreloads() { DatenQSLMFkt().StartePreloads(DatenListeForm); }
void TDatenQSLMListe::EntfernePreloads() { DatenQSLMFkt().EntfernePreloads(); }

// =============================================================================================
// Entry dialog

TDatenQSLMEing::TDatenQSLMEing(TComponent* aowner_, TdbQSLM* db, enumQSLMEingabe modus)
    : dbQSLM(db), aowner(aowner_), NeuAendern(modus) {}

// The variant for preloading: the form is built at once, and InitMitDaten has to supply the row
// before Execute.
TDatenQSLMEing::TDatenQSLMEing(TComponent* aowner_) : aowner(aowner_) { Form = new TDatenQSLMEingForm(aowner, this); }

TDatenQSLMEing::~TDatenQSLMEing() {
    // Form is cleared before the delete, so the form's destructor no longer finds itself
    // registered here. If its owner freed it earlier, Form is already null and the delete does
    // nothing.
    TDatenQSLMEingForm* f = Form;
    Form = nullptr;
    delete f;
}

void TDatenQSLMEing::InitMitDaten(TdbQSLM* db, enumQSLMEingabe modus) {
    dbQSLM = db;
    NeuAendern = modus;
}

bool TDatenQSLMEing::Execute() {
    if (!dbQSLM) return false;
    // A preloaded form is used again and stays alive. Otherwise one is made for this call only,
    // and halter frees it on every way out; Form is set to null beforehand so that it does not
    // point to a freed window.
    const bool eigen = !Form;
    std::unique_ptr<TDatenQSLMEingForm> halter;
    try {
        if (eigen) {
            Form = new TDatenQSLMEingForm(aowner, this);
            halter.reset(Form);
        }
        TDatenQSLMEingRec r;
        r.NeuAendern = NeuAendern == eQSLMEingabeNeu;
        if (r.NeuAendern) {
            // A new entry starts from an empty row object, so its former contents are lost even if
            // the operator cancels.
            dbQSLM->Clear();
            r.lcaption2_caption = Uebersetze(u"Neuer Eintrag");
        } else {
            r.lcaption2_caption = Uebersetze(u"Eintrag ändern");
        }
        r.eCall_text = dbQSLM->Rufz();
        r.eName_text = dbQSLM->Manager();
        Form->DatenInForm(r);
        if (Form->ShowTransparentModal(nullptr) != mrOk) {
            if (eigen) Form = nullptr;
            return false;
        }
        // The texts go into the record while the form is still there; dbQSLM takes them only after
        // OK, so cancelling a change leaves the row object as it was.
        Form->DatenAusForm(r);
        if (eigen) Form = nullptr;
        dbQSLM->SetRufz(Trim(r.eCall_text));
        dbQSLM->SetManager(Trim(r.eName_text));
        // A failed write is reported as such: the row was not saved.
        return r.NeuAendern ? dbQSLM->Add(eDBAddStd) : dbQSLM->Change(eDBChangeStd);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDatenQSLMEing.Execute");
        // halter was declared outside the try block and frees the form only on return, so the
        // pointer is cleared first.
        if (eigen) Form = nullptr;
        return false;
    }
}

TDatenQSLMEingForm::TDatenQSLMEingForm(TComponent* aowner, TDatenQSLMEing* ctrl) : TqkForm(aowner, false), Ctrl(ctrl) {
    SetCaption(u"Eingabe QSL Manager");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetHelpContext(310110012);
    SetKeyPreview(true);
    SetClientSize(359, 251);
    Font().SetName(u"Arial");

    panelCaptions = new TqkPanel(this);
    panelCaptions->SetParent(this);
    panelCaptions->SetAlign(alTop);
    panelCaptions->SetHeight(64);
    panelCaptions->SetBevelOuter(bvNone);
    panelCaptions->SetColor(clWhite);
    lCaption1 = new TLabel(this);
    lCaption1->SetParent(panelCaptions);
    lCaption1->SetBounds(16, 8, 320, 24);
    lCaption1->Font().SetName(u"Arial");
    lCaption1->Font().SetHeight(-19);
    lCaption1->SetCaption(u"QSL Manager");
    lCaption2 = new TLabel(this);
    lCaption2->SetParent(panelCaptions);
    lCaption2->SetBounds(16, 36, 320, 18);
    lCaption2->Font().SetName(u"Arial");
    lCaption2->Font().SetHeight(-13);
    lCaption2->Font().SetStyle(fsBold);
    lCaption2->SetCaption(u"neuer Eintrag");

    panelAllgemein = new TqkPanel(this);
    panelAllgemein->SetParent(this);
    panelAllgemein->SetAlign(alClient);
    panelAllgemein->SetBevelOuter(bvNone);
    panelAllgemein->SetColor(clWhite);
    // Builds one input line: caption, connecting rule and edit field, placed relative to top. l
    // and e are references, so the form's members receive the new controls.
    auto zeile = [this](TLabel*& l, TqkEdit*& e, const String& text, Integer top) {
        l = new TLabel(this);
        l->SetParent(panelAllgemein);
        l->SetBounds(16, top + 4, 80, 18);
        l->SetCaption(text);
        auto* linie = new TZelkLinie(this);
        linie->SetParent(panelAllgemein);
        linie->SetBounds(100, top + 12, 40, 1);
        e = new TqkEdit(this);
        e->SetParent(panelAllgemein);
        e->SetBounds(144, top, 190, 24);
        l->SetFocusControl(e);
    };
    zeile(Label1, eCall, u"Call", 24);
    zeile(Label2, eName, u"Manager", 64);
    // The length limits match what the table keeps, so an entry cannot be typed longer than it
    // will be stored.
    eCall->SetCharCase(ecUpperCase);
    eCall->SetMaxLength(kCallLaenge);
    eName->SetMaxLength(kManagerLaenge);

    panelbuttonskv4 = new TqkPanel(this);
    panelbuttonskv4->SetParent(this);
    panelbuttonskv4->SetAlign(alBottom);
    panelbuttonskv4->SetHeight(50);
    panelbuttonskv4->SetBevelOuter(bvNone);
    panelschalter = new TqkPanel(this);
    panelschalter->SetParent(panelbuttonskv4);
    panelschalter->SetAlign(alClient);
    panelschalter->SetBevelOuter(bvNone);
    btnabbruchkv4 = new TqkBitBtn(this);
    btnabbruchkv4->SetParent(panelschalter);
    btnabbruchkv4->SetqkKind(bkCancel);
    btnabbruchkv4->SetBounds(359 - 8 - 120, 6, 120, 38);
    btnEndekv4 = new TqkBitBtn(this);
    btnEndekv4->SetParent(panelschalter);
    btnEndekv4->SetqkKind(bkOK);
    btnEndekv4->SetBounds(359 - 8 - 120 - 8 - 120, 6, 120, 38);
    // Set after the OK kind, so the button does not close the dialog by itself; only the check in
    // btnEndekv3Click does that.
    btnEndekv4->SetModalResult(mrNone);
    btnEndekv4->OnClick = [this](TObject*) { btnEndekv3Click(); };

    // Scaling and layout work on the finished controls, so both calls stand after their creation.
    InitForm();
    FormCreate();
    SetActiveControl(eCall);
}

TDatenQSLMEingForm::~TDatenQSLMEingForm() {
    // If the owner frees the form first, the controller must forget it, or its destructor would
    // delete it a second time.
    if (Ctrl && Ctrl->Form == this) Ctrl->Form = nullptr;
}

void TDatenQSLMEingForm::FormCreate() {
    SetScaled(Winskal().Skal10(this, false));
    LayoutObjekt().FormLayout(this, true, true);
}

void TDatenQSLMEingForm::DatenInForm(const TDatenQSLMEingRec& rec) {
    lCaption2->SetCaption(rec.lcaption2_caption);
    eCall->SetText(rec.eCall_text);
    eName->SetText(rec.eName_text);
    TWinControl* a = ActiveControl();
    // A form used again may still have the focus on the button pressed last; entry then starts at
    // the call. A focused input field keeps the focus.
    if (!a || dynamic_cast<TButton*>(a)) SetActiveControl(eCall);
}

void TDatenQSLMEingForm::DatenAusForm(TDatenQSLMEingRec& rec) {
    rec.lcaption2_caption = lCaption2->Caption();
    rec.eCall_text = eCall->Text();
    rec.eName_text = eName->Text();
}

void TDatenQSLMEingForm::btnEndekv3Click() {
    // The button panel is taken out of use through AusForm and brought back through InForm around
    // the message; afterwards the field to be corrected has the focus.
    auto warne = [this](const String& kopf, const String& text, TqkEdit* feld) {
        LayoutObjekt().AusForm(panelbuttonskv4, nullptr);
        Messages().qkAchtung(kopf, Uebersetze(text));
        LayoutObjekt().InForm(panelbuttonskv4, feld);
        SetActiveControl(feld);
    };
    // Counted without surrounding blanks: " A1 " has two characters and is refused. The early
    // return sets no modal result, so the dialog stays open for correction.
    if (Trim(eCall->Text()).size() < 3) {
        warne(Messages().caUngueltig, u"ungültiges Rufzeichen", eCall);
        return;
    }
    if (Trim(eName->Text()).empty()) {
        warne(Messages().caEingabe, u"kein Manager angegeben", eName);
        return;
    }
    SetModalResult(mrOk);
}

// =============================================================================================
// Registration

void RegistriereQSLMFenster() {
    TDatenQSLMCtrlFabrik& f = DatenQSLMCtrlFabrik();
    // Only stores the row and the mode; the form is made later, in Execute. Preload below builds
    // the form at once and leaves the row to InitMitDaten.
    f.InitDirekt = [](TComponent* aowner, TdbQSLM* db, enumQSLMEingabe modus) -> std::unique_ptr<TDatenQSLMEingCtrl> {
        return std::make_unique<TDatenQSLMEing>(aowner, db, modus);
    };
    f.Preload = [](TComponent* aowner) -> std::unique_ptr<TDatenQSLMEingCtrl> { return std::make_unique<TDatenQSLMEing>(aowner); };
    f.ListeCtrl = [](TComponent* owner, bool pick, TPanel* AufPanel, bool klein) -> std::unique_ptr<TDatenQSLMListeCtrl> {
        return std::make_unique<TDatenQSLMListe>(owner, pick, AufPanel, klein);
    };
}

void EntferneQSLMFenster() {
    // The functions' controllers belong to these windows: they go before the windows' code does.
    DatenQSLMFkt().DestroyQSLMManager();
    TDatenQSLMCtrlFabrik& f = DatenQSLMCtrlFabrik();
    // Cleared so that no caller can still reach the window classes through the factory.
    f.InitDirekt = nullptr;
    f.Preload = nullptr;
    f.ListeCtrl = nullptr;
}
