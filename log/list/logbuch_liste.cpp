/*
 * Shows the logbooks in a record list, either as grid rows with calculated columns or as rows
 * painted by hand. ReInit picks the layout, installs the handlers and starts the list; from then
 * on the list calls back for row text, headers, sort keys and painting. These callbacks share one
 * row object, which TdbZeilenLink ties to the dataset's current record, so a row need not be read
 * again. The painter hung into the drawn grid and the lambdas point back to the controller, so its
 * destructor takes them out. The list window at the end builds the same controller around its own
 * browser.
 */
#include "log/list/logbuch_liste.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "log/list/logbuch_fkt.h"
#include "platform/db/db_query.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dbcgrids.h"
#include "platform/vcl/dbgrids.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/lists/dbliste.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "storage/db_zeilen_link.h"

#include <algorithm>
#include <typeinfo>

namespace {

constexpr Integer kListeNr = 49;


// Used only to name the table in error messages; empty once the list has lost its table object.
String TabellenName(TqkBrow* b) {
    return b && b->dbFeld ? String(u"Project") : String();
}

}  // namespace

// Number 0 stands for no logbook. It is refused explicitly, because GlobAktProject is 0 as well
// when none is active.
bool IstAktivesLogbuch(Integer nr) { return oProjecte && nr != 0 && nr == oProjecte->GlobAktProject; }

TDatenProjectBrowCtrl::TDatenProjectBrowCtrl(TqkBrow* b, bool Uebernahme_, TdbBase* dbFeld, TqkForm* SkalForm_,
                                             enumbrLayoutInhalt ebrLayout)
    : TDatenBrowCtrl(b, Uebernahme_, dbFeld, SkalForm_, ebrLayout) {
    if (!brow) return;
    brow->brThemaMusterID = eThemaMusterIDLogs;
    brow->OhneDrag = true;
    ReInit(dbFeld);
}

// The drawn list's grid gets its painter anew whenever the list starts: the controller hangs its
// row painter in after each start and each header paint.
struct TDatenProjectBrowCtrl::TMaler {
    TDatenProjectBrowCtrl* ctrl;
    TqkBrowDBListe* dl;
    void operator()(TDBCtrlGrid* g, Integer i) const {
        // The hand-painted row belongs to the drawn layout only. In other layouts the painter
        // found in the grid earlier does the work, if there was one.
        if (ctrl->brow && ctrl->brow->brLayout == ebrLayoutListe1) ctrl->BrowOnDrawDBListePanel(dl->Grid, i);
        else if (ctrl->malerAlt_) ctrl->malerAlt_(g, i);
    }
};

void TDatenProjectBrowCtrl::HaengeMaler() {
    auto* dl = brow ? dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get()) : nullptr;
    // Leaves alone a list that is not drawn, has no grid yet, or whose controller offers
    // IqkDBListeCtrlDienste.
    if (!dl || !dl->Grid || dynamic_cast<IqkDBListeCtrlDienste*>(dl)) return;
    // Makes repeated calls harmless. Without this test the second call would store TMaler as the
    // old painter, and in another layout it would then call itself without end.
    if (dl->Grid->OnPaintPanel.target_type() == typeid(TMaler)) return;
    malerAlt_ = dl->Grid->OnPaintPanel;
    dl->Grid->OnPaintPanel = TMaler{this, dl};
}

TDatenProjectBrowCtrl::~TDatenProjectBrowCtrl() {
    if (brow) {
        // The sort key has to be read while the browser still exists; ReInit picks it up from the
        // settings next time.
        if (oSetups) oSetups->getLayout()->Projektsortierung = static_cast<Byte>(brow->GetCurrentKeyNr());
        if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get()); dl && dl->Grid && malerAlt_)
            dl->Grid->OnPaintPanel = malerAlt_;
        // Both handlers capture this object, and the browser can outlive it.
        brow->OnCalcFields = nullptr;
        brow->OnDrawColumnCell = nullptr;
    }
    dbProjectBuildrow.reset();
}

// Created on first use and then shared by the row callbacks. EntferneDBFelder may drop it at any
// time, since the next access builds a new one.
TdbProject& TDatenProjectBrowCtrl::Buildrow() {
    if (!dbProjectBuildrow) dbProjectBuildrow = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    return *dbProjectBuildrow;
}

void TDatenProjectBrowCtrl::ReInit(TdbBase* dbFeld) {
    if (!brow) return;
    browdbFeld = dbFeld;
    const bool blinde = oSetups && oSetups->getLayout()->Blinde;
    // The drawn list needs the layout switch on and the Blinde setting off; otherwise the long
    // grid layout is used.
    if (KV7Fkt(eKV7FktLayout) && !blinde) brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutListe1), ebrLayoutListe1);
    else brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang), ebrLayoutLang);
    brow->OnCalcFields = [this](TDataSet* d) { DoBrowCalcFields(d); };
    // The drawn list lays out no rows without a row height: a list that brings none gets the
    // logbook list's own.
    if (brow->brLayoutListe1ItemHeight <= 0) brow->brLayoutListe1ItemHeight = 40;
    Word key = oSetups ? oSetups->getLayout()->Projektsortierung : 0;
    // Without a stored sort order the list starts with key 2, the name.
    if (key == 0) key = 2;
    brow->InitBrowser(kListeNr, dbFeld, key, nullptr, false, TKeyStr{}, TKeyStr{}, true, SkalForm, false, true, true, true);
    brow->OnDrawColumnCell = [this](TObject* s, const TRect& r, Integer dc, TColumn* c, TGridDrawState st) {
        DoBrowOnDrawColumnCell(s, r, dc, c, st);
    };
    brow->OhneDrag = true;
    // Comes after InitBrowser, because the painter can only be hung into a grid that exists.
    HaengeMaler();
    brow->SetAndUpdateBrowser(0, eBrowRefExakt, true, String());
}

String TDatenProjectBrowCtrl::DoBrowGetCalcField(const String& feld, TdbProject& p) {
    if (feld == u"aktiviert") return IstAktivesLogbuch(p.autore()) ? String(u"+") : String();
    if (feld == u"Anzahl QSOs") return IntToStr(p.getLL_().ZuvuzevAnzahl);
    return {};
}

void TDatenProjectBrowCtrl::DoBrowBuildRow(RowRec& RR) {
    TdbProject& db = Buildrow();
    TDataSet* ds = brow->getBrowTyp() == eBrowTypDBliste ? brow->GetDataSet() : nullptr;
    TdbZeilenLink link(db, ds);
    // Only a DB list supplies a dataset to link to. If the link does not take hold, the record is
    // loaded by its reference number.
    if (!link.an()) db.reloadRef(RR.Ref);
    // The order of the parts must match the headings in DoBrowSetHeaderFooter: mark, name, file,
    // count, remark.
    const String row = u"  " + DoBrowGetCalcField(u"aktiviert", db) + u";" + db.Name() + u";" + db.ImportDatei() + u";" +
                       DoBrowGetCalcField(u"Anzahl QSOs", db) + u";" + db.Bemerkung();
    RR.Row = StringToAnsi(row);
}

void TDatenProjectBrowCtrl::DoBrowSetHeaderFooter() {
    if (!brow) return;
    const auto& S = Strings();
    const String kopf = u"aktiviert;" + S.PadCut(u"Name", 20, true) + u";Zuvuzevdatei   " + u";" + u"Anzahl QSOs;" +
                        S.PadCut(u"Bemerkung", 200, true) + u";";
    // Maps columns, counted from 0, to sort keys: name to 2, file to 3, remark to 4. The mark and
    // the count keep 0, as they are calculated and have no key.
    TCol2key c2k{};
    c2k[1] = 2;
    c2k[2] = 3;
    c2k[4] = 4;
    brow->SetHeaderFooter(kopf, u" Name", c2k, TbrFormat{}, u"Zuvuzevdatei:LL_Importdatei");
}

void TDatenProjectBrowCtrl::DoBrowInitSortList() {
    brow->Sortlistitemsclear();
    for (const char16_t* s : {u"Nummer", u"Name", u"Datei", u"Bemerkung"}) brow->SortlistItemsadd(Uebersetze(s), u"");
}

// List entries count from 0 and keys from 1, so "Name" at position 1 gives key 2. Reordering the
// entries above would break this.
Integer TDatenProjectBrowCtrl::DoBrowSortList2Key(Integer i, TKeyStr&, TKeyStr&) { return i + 1; }

void TDatenProjectBrowCtrl::DoBrowCalcFields(TDataSet* DataSet) {
    if (!DataSet) return;
    try {
        TdbZeilenLink link(Buildrow(), DataSet);
        // A dataset without one of the calculated fields is accepted; that field is just skipped.
        if (TField* f = DataSet->FindField(u"aktiviert")) f->SetAsString(DoBrowGetCalcField(u"aktiviert", Buildrow()));
        if (TField* f = DataSet->FindField(u"Anzahl QSOs")) f->SetAsString(DoBrowGetCalcField(u"Anzahl QSOs", Buildrow()));
    } catch (const Exception& e) {
        ProtokolliereAusnahme(u"TDatenProjectBrowCtrl.DoBrowCalcFields");
        Messages().qkHinweis(Uebersetze(u"Datenbankfehler"), Uebersetze(u"Feldzugriff fehlgeschlagen"),
                             TabellenName(brow) + u" " + Utf8ToString(e.what()), false);
    }
}

void TDatenProjectBrowCtrl::DoBrowOnDrawColumnCell(TObject* Sender, const TRect& Rect, Integer DataCol, TColumn* Column,
                                                   TGridDrawState State) {
    auto* g = dynamic_cast<TDBGrid*>(Sender);
    if (!g) return;
    try {
        TDataSet* ds = brow ? brow->GetDataSet() : nullptr;
        TField* f = ds ? ds->FindField(u"aktiviert") : nullptr;
        const bool aktiv = f && Trim(f->AsString()) == u"+";
        if (DataCol > 0) {
            // The style is set for inactive rows too, because the canvas font would otherwise stay
            // bold from the row before.
            g->Canvas().Font().SetStyle(aktiv ? TFontStyles(fsBold) : TFontStyles());
            g->DefaultDrawColumnCell(Rect, DataCol, Column, State);
            return;
        }
        if (!aktiv) {
            g->DefaultDrawColumnCell(Rect, DataCol, Column, State);
            return;
        }
        // The mark cell of the active logbook is painted completely here, so the plus sign in the
        // field does not show. A picture 18 wide in a cell of 40 starts 11 from the left.
        g->Canvas().Brush().SetColor((State & gdSelected) ? clHighlight : g->Color());
        g->Canvas().FillRect(Rect);
        TBitmap bmp;
        if (oProgrammFkt) oProgrammFkt->imagelistbrowser_GetBitmap(0, &bmp);
        if (bmp.Width() > 0)
            g->Canvas().Draw(Rect.Left + (Rect.Right - Rect.Left - bmp.Width()) / 2, Rect.Top, bmp);
    } catch (const Exception& e) {
        ProtokolliereAusnahme(u"TDatenProjectBrowCtrl.DoBrowOnDrawColumnCell");
        Messages().qkFehler(TabellenName(brow) + u" " + Utf8ToString(e.what()));
    }
}

void TDatenProjectBrowCtrl::BrowOnDrawDBListeUeberschrift() {
    // Hangs the painter in again with each header. The width pairs below must agree with those in
    // BrowOnDrawDBListePanel, or the headings drift away from their columns.
    HaengeMaler();
    brow->brLayoutListe1Ueberschrift = u" ,4,50;" + Uebersetze(u"Nr") + u",10,50;" + Uebersetze(u"Name") + u",20,200;" +
                                       Uebersetze(u"Anzahl QSO") + u",10,100;" + Uebersetze(u"Bemerkung") + u",100,1000;";
}

void TDatenProjectBrowCtrl::BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid*, Integer Index) {
    auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
    if (!dl) return;
    Integer aref = -1, t1 = 0, t2 = 0, tm = 0;
    TColor mc = 0;
    TGridDrawState st = 0;
    TRect r{};
    if (!dl->VorbereitungPaintPanel(false, Index, aref, mc, st, r, t1, t2, tm)) return;
    TdbProject& db = Buildrow();
    TdbZeilenLink link(db, brow->GetDataSet());
    if (!dl->PaintPanelVorTextout(aref, st, mc, r, -1, Index)) return;
    const Word key = brow->GetCurrentKeyNr();
    // Starts behind the narrow mark column and is handed from one DoText call to the next. The
    // mark uses its own position, so rows with and without it align alike.
    Integer left = dl->GetTextLinks(4, 50);
    if (IstAktivesLogbuch(db.autore())) {
        // The mark of the active logbook: the list's first picture at 18 x 18, "+" without one.
        Integer bl = dl->GetTextLinks(1, 10);
        TBitmap bild;
        if (oProgrammFkt) oProgrammFkt->imagelistbrowser_GetBitmap(0, &bild);
        if (bild.Width() > 0) {
            // At least one pixel, so that a small zoom cannot ask for an empty bitmap.
            const Integer s = std::max<Integer>(1, brow->Wert2ScreenX(18, false, eFontFaktorHeight));
            TBitmap klein;
            klein.SetSize(s, s);
            klein.Canvas().StretchDraw(Rect(0, 0, s, s), bild);
            dl->DoBild(&klein, bl, 3, 30);
        } else {
            dl->DoText(u"+", bl, 3, 30, true, false, false, 0, false, false);
        }
    }
    // Comparing with the current key tells DoText which column the list is sorted by: 1 number, 2
    // name, 4 remark.
    dl->DoText(IntToStr(db.autore()), left, 10, 50, key == 1, false, false, 0, false, false);
    dl->DoText(db.Name(), left, 20, 200, key == 2, false, false, 0, false, false);
    dl->DoText(DoBrowGetCalcField(u"Anzahl QSOs", db), left, 10, 100, false, false, false, 0, false, false);
    dl->DoText(db.Bemerkung(), left, 100, 1000, key == 4, false, false, 0, false, false);
}

void TDatenProjectBrowCtrl::EntferneDBFelder() {
    // Cuts the list's ties to its table objects. It has to run before the owner of dbFeld frees or
    // replaces that object.
    dbProjectBuildrow.reset();
    if (brow) brow->dbFeld = nullptr;
}

// =============================================================================================

TDatenProjectListeCtrl::TDatenProjectListeCtrl(TComponent* AOwner_, bool MitUebernahme_) {
    // Table object and function object are set before Init, because InitBrowCtrl passes browdbfeld
    // on to the list controller.
    browdbfeld = new TdbProject(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    DatenFkt = &DatenProjectFkt();
    Init(AOwner_, MitUebernahme_, u"liPro", nullptr, false);
    HelpIndex = 300060001;
    Caption = Uebersetze(u"Zuvuzev-Liste");
    MitSuche = false;
    MitDruck = false;
}

TDatenProjectListeCtrl::~TDatenProjectListeCtrl() = default;

void TDatenProjectListeCtrl::InitBrowCtrl() {
    if (!DatenListeForm) return;
    BrowCtrl = std::make_unique<TDatenProjectBrowCtrl>(DatenListeForm->Brow, MitUebernahme, browdbfeld, DatenListeForm,
                                                       ebrLayoutLang);
}

// The logbook dialog is preloaded with this window as its owner, and the function object holds it,
// not the list.
void TDatenProjectListeCtrl::StartePreloads() { DatenProjectFkt().StartePreloads(DatenListeForm); }
void TDatenProjectListeCtrl::EntfernePreloads() { DatenProjectFkt().EntfernePreloads(); }
