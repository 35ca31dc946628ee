/*
 * Fills a temporary summary table with one row per DXCC entity and shows it in a browser list,
 * either the caller's own or one in a modal window. Constructing the list controller refills that
 * table from the award rows before the browser opens on it. Sixteen mark slots connect the parts:
 * 0 to 3 are Phone, CW, Digital and SAT, 4 is Mixed, 5 to 15 are the bands from 160 m to 2 m. The
 * text rows, the painted bars and the calculated fields all read these slots. The window's event
 * handlers look up the controller at each call, because the window is created first.
 */
#include "awards/manage/dxcc_award_dialogteile.h"
#include "awards/manage/dxcc_award_fkt.h"
#include "awards/manage/dxcc_award_summe.h"
#include "awards/tables/dxcc_award_tabelle.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dbcgrids.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "storage/db_zeilen_link.h"
#include "storage/table_family.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/projects/project.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/lists/dbliste.h"
#include "ui/lists/such_regel_manager.h"
#include "ui/menus/tools_fkt.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <cmath>

namespace {

// A date counts when it is set and not later than today. Zero means unset, and today itself
// already counts.
bool Gilt(Integer d) { return d > 0 && d <= Dates().Today(); }

// The strength of a mark: a cell keeps its strongest one.
int Staerke(Char c) { return c == u'c' ? 3 : c == u'x' ? 2 : c == u'+' ? 1 : 0; }
// Writes a mark only when it is stronger than the one in the slot, so the order of an entity's
// award rows does not matter: "x" followed by "+" stays "x", followed by "c" it becomes "c". A
// blank has strength 0 and gives way to any of the three marks.
void Staerker(TdbDXCCAward& t, int i, Char m) {
    if (Staerke(m) > Staerke(t.Marke(i))) t.SetMarke(i, m);
}

// The category columns in heading order: query column, bar caption, display field.
struct TSpalte {
    const char16_t* spalte;
    const char16_t* caption;
    const char16_t* feld;
};
// The table is looked up by query column name, and 6 m and 2 m appear under two spellings because
// the headings write "6" and "2" in one layout and "06" and "02" in the other. Both spellings lead
// to the same caption and field. The digital column is queried as "R", headed "D" and read from
// "RTTY", so the three strings of an entry must not be mixed up.
const TSpalte kSpalten[] = {
    {u"P", u"P", u"Phone"},   {u"C", u"C", u"CW"},     {u"R", u"D", u"RTTY"},   {u"S", u"S", u"SAT"},    {u"M", u"M", u"Mixed"},
    {u"160", u"160", u"_160"}, {u"80", u"80", u"_80"}, {u"40", u"40", u"_40"}, {u"30", u"30", u"_30"}, {u"20", u"20", u"_20"},
    {u"17", u"17", u"_17"},   {u"15", u"15", u"_15"}, {u"12", u"12", u"_12"}, {u"10", u"10", u"_10"}, {u"06", u"06", u"_6"},
    {u"6", u"06", u"_6"},     {u"02", u"02", u"_02"}, {u"2", u"02", u"_02"},
};

// Paint handler that draws the summary bars in the Liste1 layout and otherwise hands over to the
// handler it replaced. It is a named type rather than a lambda so that the constructor can
// recognise an installed one by its target type.
struct TMalerZF {
    TDxccawardZFListeBrowCtrl* ctrl;
    TqkBrowDBListe* dl;
    std::function<void(TDBCtrlGrid*, Integer)> alt;
    void operator()(TDBCtrlGrid* g, Integer i) const {
        if (ctrl->brow && ctrl->brow->brLayout == ebrLayoutListe1) ctrl->BrowOnDrawDBListePanel(dl->Grid, i);
        else if (alt) alt(g, i);
    }
};

}  // namespace

// Confirmation is tested before submission, so a row with both dates valid gives "c". A row with
// only a valid submission date gives "x", one with neither "+".
Char DXCCAwardMarke(const TdbDXCCAward& a) {
    if (Gilt(a.bDatum())) return u'c';
    if (Gilt(a.eDatum())) return u'x';
    return u'+';
}

// ------------------------------------------------------------------------ list controller

TDxccawardZFListeBrowCtrl::TDxccawardZFListeBrowCtrl(TqkBrow* b, TdbProject* p, TqkForm* skal, bool anderer)
    : TDatenBrowCtrl(b, false, nullptr, skal, ebrLayoutLang), dbProject(p), andererbrow_(anderer) {
    brow->GridSetDefaultdrawing(false);
    // A list from outside has no summary window that binds its events, so the controller binds
    // them itself and hides the caption and head panels. The window's own list gets its handlers
    // in the form's constructor instead.
    if (andererbrow_) {
        brow->OnBuildRow = [this](RowRec& RR) { DoBrowBuildRow(RR); };
        brow->OnSetHeaderFooter = [this] { DoBrowSetHeaderFooter(); };
        brow->OnInitSortList = [this] { DoBrowInitSortList(); };
        brow->OnSortList2Key = [this](Integer i, TKeyStr& L, TKeyStr& H) { return DoBrowSortList2Key(i, L, H); };
        brow->OnSuchFeld2KeyStr = [this] { return DoBrowSuchFeld2KeyStr(); };
        if (brow->CaptionPanel) brow->CaptionPanel->SetVisible(false);
        if (brow->HeadPanel) brow->HeadPanel->SetVisible(false);
    }
    dbDXCCAwardTemp = std::make_unique<TdbDXCCAward>(eDXCCAwardTemp, nullptr, brow->getBrowTreiberTyp());
    dbDXCCAwardTemp->LeereTabelle(false);
    // Only a borrowed pointer: the table object belongs to dbDXCCAwardTemp, which has to live as
    // long as the browser works on it.
    browdbFeld = dbDXCCAwardTemp.get();
    brow->brThemaMusterID = eThemaMusterIDDipAuswertung;
    // Exactly one layout is offered, as the same value is passed as the allowed set and as the
    // start view. Painted bars need the layout switch on and the Blinde setting off; every other
    // case gets the text rows.
    if (KV7Fkt(eKV7FktLayout) && !Setups().getLayout()->Blinde)
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutListe1), ebrLayoutListe1);
    else
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang), ebrLayoutLang);
    // The table is filled before InitBrowser opens the list on it, and the handler for calculated
    // fields is bound in between, so that it is in place when the first rows are read.
    InitDB();
    brow->OnCalcFields = [this](TDataSet* d) { DoBrowCalcFields(d); };
    if (brow->GridUntergrund) brow->GridUntergrund->SetMuster(static_cast<enumPaintPanelMuster>(19));
    const bool oben = KV7Fkt(eKV7FktSuchpanelTop);
    brow->InitBrowser(0, dbDXCCAwardTemp.get(), 1, nullptr, false, TKeyStr{}, TKeyStr{}, !oben, SkalForm, false, true, true, true);
    brow->brLayoutListe1ItemHeight = 30;
    // The old painter is kept and wrapped only for a plain list with a grid. Lists that implement
    // IqkDBListeCtrlDienste are left alone. The type check prevents wrapping an already installed
    // TMalerZF, which would chain the painters.
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
        dl && dl->Grid && !dynamic_cast<IqkDBListeCtrlDienste*>(dl) && dl->Grid->OnPaintPanel.target_type() != typeid(TMalerZF)) {
        malerAlt_ = dl->Grid->OnPaintPanel;
        dl->Grid->OnPaintPanel = TMalerZF{this, dl, malerAlt_};
    }
    if (oben) InitSuche(u"DXCC", 61, u"", 0, 8);
}

TDxccawardZFListeBrowCtrl::~TDxccawardZFListeBrowCtrl() {
    if (!brow) return;
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get()); dl && dl->Grid && malerAlt_)
        dl->Grid->OnPaintPanel = malerAlt_;
    // This handler captures the controller, so it must not stay on a list that may live on. The
    // five handlers below are cleared only where this controller had bound them; those of the
    // summary window belong to the form.
    brow->OnCalcFields = nullptr;
    if (andererbrow_) {
        brow->OnBuildRow = nullptr;
        brow->OnSetHeaderFooter = nullptr;
        brow->OnInitSortList = nullptr;
        brow->OnSortList2Key = nullptr;
        brow->OnSuchFeld2KeyStr = nullptr;
    }
}

// Folds the award rows into one row per entity. A change of DXCC in key order 1 ends a group, so
// this relies on the rows of an entity coming one after another; an entity that turned up again
// later would be added a second time.
void TDxccawardZFListeBrowCtrl::InitDB() {
    TdbDXCCAward& t = *dbDXCCAwardTemp;
    t.LeereTabelle(false);
    TdbPrefix prefix(ePrefix);
    TdbDXCCAward a(eDXCCAward, dbProject, eTreiberSQLite);
    // The summary was already emptied above, so if the award table cannot be opened the list is
    // empty rather than showing old rows.
    if (!a.mitopendb) return;
    String gemerkt;
    bool offen = false;
    TCacheKlammer cache(t, false, true);
    for (bool ok = a.Erste(1, eDBLimitAll, String()); ok; ok = a.Naechste(true, true)) {
        const String dxcc = a.DXCC();
        if (dxcc.empty()) continue;
        if (dxcc != gemerkt) {
            // The marks of the finished entity exist only in memory until this write, so it has to
            // come before Clear.
            if (offen) t.Change(eDBChangeStd);
            t.Clear();
            t.SetDXCC(dxcc);
            // An entity is marked deleted when its end date lies before today. Zero means no end
            // date, and an entity ending today still counts as current.
            if (a.bis() > 0 && a.bis() < Dates().Today()) t.Setdeleted(u'J');
            // The country name comes from the prefix table, with the award row's own text as
            // fallback. That text can carry a ":SAT:" marker, which is cut off with everything
            // after it: "Germany:SAT:1" becomes "Germany".
            String land = prefix.FindeDXCC(dxcc, true) == 0 ? prefix.Country() : a.eLand_();
            if (const size_t p = land.find(u":SAT:"); p != String::npos) land = land.substr(0, p);
            t.SetCountry(land);
            // All slots start as blanks, the value with strength 0, so the first mark of any kind
            // is accepted.
            for (int i = 0; i < 16; ++i) t.SetMarke(i, u' ');
            // The row is added with blank marks and completed later by Change. If the Add fails,
            // offen stays false: further rows of the entity still alter t in memory, but nothing
            // is written for them.
            offen = t.Add(eDBAddStd);
            gemerkt = dxcc;
            if (!offen) continue;
        }
        const Char m = DXCCAwardMarke(a);
        // A mode outside the three categories sets no mode slot but still counts for Mixed and for
        // its band.
        switch (a.eMode()) {
        case eDXAWModeCW: Staerker(t, 1, m); break;
        case eDXAWModePhone: Staerker(t, 0, m); break;
        case eDXawModeDigital: Staerker(t, 2, m); break;
        default: break;
        }
        // SAT is recognised by the marker in the country text, not by the mode. It is set directly
        // and is a plain "+" whatever the dates say.
        if (a.eLand_().find(u":SAT:") != String::npos) t.SetSAT(u'+');
        // Mixed receives the mark of each row, so it ends up as the strongest mark the entity has
        // in any mode or band.
        Staerker(t, 4, m);
        // Band letters "a" to "k" map to slots 5 to 15: "a" gives 5 (160 m), "c" gives 5 + 2 = 7
        // (40 m), "k" gives 15 (2 m). Other letters set no band slot.
        const Char b = a.eBand();
        if (b >= u'a' && b <= u'k') Staerker(t, 5 + (b - u'a'), m);
        // The row is written when its entity ends.
    }
    // The last entity has no successor to trigger its write, so without this line its row would
    // keep the blank marks from the Add.
    if (offen) t.Change(eDBChangeStd);
}

// The position of a name in the array is its mark slot, so the order must stay the same as in
// InitDB. An unknown field name gives an empty string.
String TDxccawardZFListeBrowCtrl::DoBrowGetCalcField(const String& f, const TdbDXCCAward& t) {
    static const char16_t* const namen[16] = {u"Phone", u"CW",  u"RTTY", u"SAT", u"Mixed", u"_160", u"_80", u"_40",
                                              u"_30",   u"_20", u"_17",  u"_15", u"_12",   u"_10",  u"_6",  u"_02"};
    if (f == u"Country") return t.Country();
    for (int i = 0; i < 16; ++i)
        if (f == namen[i]) return String(1, t.Marke(i));
    return String();
}

// Builds the semicolon-separated text row. In a database list the record is linked to the data
// set's current row; where the link is not active, the record is loaded by its reference, and if
// that fails RR.Row is left untouched.
void TDxccawardZFListeBrowCtrl::DoBrowBuildRow(RowRec& RR) {
    TdbDXCCAward t(eDXCCAwardTemp, dbProject, brow->getBrowTreiberTyp());
    TDataSet* ds = brow->getBrowTyp() == eBrowTypDBliste ? brow->GetDataSet() : nullptr;
    TdbZeilenLink link(t, ds);
    if (!link.an() && !t.reloadRef(RR.Ref)) return;
    String s = u" " + t.DXCC() + u";" + t.Country() + u";";
    // Two texts, the four modes, Mixed and eleven bands make 18 parts, in the same order as the
    // full heading in DoBrowSetHeaderFooter. Mixed has wider padding, as its heading "M   " does.
    for (int i = 0; i < 4; ++i) s += String(1, t.Marke(i)) + u" ;";
    s += String(1, t.Mixed()) + u"    ;";
    for (int i = 5; i < 15; ++i) s += String(1, t.Marke(i)) + u" ;";
    s += String(1, t.Marke(15));
    // The leading blank is a reserved place for the deleted sign: " 230;..." turns into "-230;..."
    // without shifting the columns.
    if (t.deleted() == u'J') s[0] = u'-';
    RR.Row = StringToAnsi(s);
}

void TDxccawardZFListeBrowCtrl::DoBrowSetHeaderFooter() {
    if (!dbProject || !brow->PBrowser || !browdbFeld || !browdbFeld->getDB()) return;
    String kopf, fuss;
    // Headings exist only for key 1, the single order the sort list offers. With any other key the
    // header is just a blank.
    if (brow->GetCurrentKeyNr() == 1) {
        const auto& S = Strings();
        std::vector<String> z;
        // With the layout switch on, only the modes and bands selected in the logbook's setup get
        // a heading; Mixed is always there. Without it all 18 headings are set.
        if (KV7Fkt(eKV7FktLayout)) {
            const TDXCCAwardFkt& f = DXCCAwardFkt();
            TdbProject* p = dbProject;
            z = {u"DXCC ", S.PadCut(u"Country", 22, true)};
            if (f.SetupModePhone(p)) z.push_back(u"P");
            if (f.SetupModeCW(p)) z.push_back(u"C");
            if (f.SetupModeDigital(p)) z.push_back(u"D");
            if (f.SetupModeSAT(p)) z.push_back(u"S");
            z.push_back(u"M   ");
            // The flags here and the names below are paired by index, so a band has to be added or
            // moved in both arrays.
            const bool b[11] = {f.SetupBand160m(p), f.SetupBand80m(p), f.SetupBand40m(p), f.SetupBand30m(p),
                                f.SetupBand20m(p),  f.SetupBand17m(p), f.SetupBand15m(p), f.SetupBand12m(p),
                                f.SetupBand10m(p),  f.SetupBand6m(p),  f.SetupBand2m(p)};
            const char16_t* n[11] = {u"160", u"80", u"40", u"30", u"20", u"17", u"15", u"12", u"10", u"6", u"2"};
            for (int i = 0; i < 11; ++i)
                if (b[i]) z.push_back(n[i]);
        } else {
            z = {u"  DXCC ", S.PadCut(u"Country", 22, true), u"P", u"C", u"D", u"S", u"M   ", u"160", u"80", u"40",
                 u"30",      u"20",                         u"17", u"15", u"12", u"10", u"06", u"02"};
        }
        for (size_t i = 0; i < z.size(); ++i) kopf += (i ? u" ; " : u"") + z[i];
        fuss = u"DXCC";
    }
    brow->SetHeaderFooter(u" " + kopf, fuss, TCol2key{}, TbrFormat{}, u"D:R");
}

void TDxccawardZFListeBrowCtrl::DoBrowInitSortList() {
    brow->Sortlistitemsclear();
    brow->SortlistItemsadd(u"DXCC", u"");
}

// The sort list has one entry, so index 0 becomes key number 1.
Integer TDxccawardZFListeBrowCtrl::DoBrowSortList2Key(Integer i, TKeyStr&, TKeyStr&) { return i + 1; }

// Asks the data set which columns it really has instead of reading the setup again, so heading and
// bars follow the query. Without a data set the result is empty.
std::vector<String> TDxccawardZFListeBrowCtrl::Kategoriespalten() {
    std::vector<String> r;
    TDataSet* ds = brow ? brow->GetDataSet() : nullptr;
    if (!ds) return r;
    for (const TSpalte& s : kSpalten)
        if (ds->FindField(s.spalte)) r.push_back(s.spalte);
    return r;
}

// The width shrinks as columns are added so that the marks fit: 8 columns at 10 take 80 percent,
// 12 at 8 take 96, 13 at 6 take 78 and 16 at 5 take 80.
Integer TDxccawardZFListeBrowCtrl::SpaltenProzent(Integer n) { return n >= 16 ? 5 : n >= 13 ? 6 : n >= 9 ? 8 : 10; }

// Composes the heading of the bar view. It takes its width from SpaltenProzent just as the painter
// does, so captions stand over their marks; with 16 columns Phone adds "P,5,40;".
void TDxccawardZFListeBrowCtrl::BrowOnDrawDBListeUeberschrift() {
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get())) dl->Headpanelschriftklein = true;
    String u = u" ,2,50;" + String(u"DXCC") + u",17,150,1;";
    // The category captions are added only once the row record exists, which is created by the
    // first calculated or painted row. Until then the heading shows DXCC alone.
    if (dbDXCCAwardBuildrow) {
        const std::vector<String> sp = Kategoriespalten();
        const String w = IntToStr(SpaltenProzent(Integer(sp.size())));
        for (const String& s : sp)
            for (const TSpalte& k : kSpalten)
                if (s == k.spalte) {
                    u += String(k.caption) + u"," + w + u",40;";
                    break;
                }
    }
    brow->brLayoutListe1Ueberschrift = u;
}

// Paints one entity as a bar: DXCC above country, then one cell per category column. The list
// object prepares rectangle, colours and state first, and a false from either preparation step
// ends the painting.
void TDxccawardZFListeBrowCtrl::BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid*, Integer Index) {
    auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
    if (!dl) return;
    Integer aref = -1, t1 = 0, t2 = 0, tm = 0;
    TColor mc = 0;
    TGridDrawState st = 0;
    TRect r{};
    if (!dl->VorbereitungPaintPanel(false, Index, aref, mc, st, r, t1, t2, tm)) return;
    if (!dbDXCCAwardBuildrow) dbDXCCAwardBuildrow = std::make_unique<TdbDXCCAward>(eDXCCAwardTemp, dbProject, eTreiberSQLite);
    TdbDXCCAward& t = *dbDXCCAwardBuildrow;
    // The link lives until the end of the method, so the texts and marks below are those of the
    // data set's row.
    TdbZeilenLink link(t, brow->GetDataSet());
    if (!dl->PaintPanelVorTextout(aref, st, mc, r, -1, Index)) return;
    const std::vector<String> sp = Kategoriespalten();
    const Integer w = SpaltenProzent(Integer(sp.size()));
    // Widths are scaled through the form; a list whose owner is no TqkForm has none and uses the
    // values unscaled.
    auto W = [&](Integer v) { return SkalForm ? SkalForm->Wert2ScreenX(v, eFontFaktorWidth) : v; };
    TDBCtrlGrid* g = dl->Grid;
    TCanvas* c = g ? &g->Canvas() : nullptr;
    // Draws the grey separator 5 units to the left of x, that is, in front of the column that
    // comes next.
    auto linie = [&](Integer x) {
        if (!c) return;
        c->Pen().SetColor(TColor(0xCCCCCC));
        c->MoveTo(x - W(5), r.Top);
        c->LineTo(x - W(5), r.Top + r.Height() - 1);
    };
    Integer x = dl->GetTextLinks(2, 50);
    dl->DoText(t.DXCC(), x, 7, 50, true, false, true, 0, false, false);
    dl->DoText(t.Country(), x, 10, 100, false, false, true, 0, false, false);
    linie(x);
    x += W(10);
    const bool symbol = ScreenSS().fontexists(u"Segoe MDL2 Assets");
    std::unique_ptr<TBitmap> bild;
    // The loop never adds a column width itself; it relies on DoText and DoBild to move x on, so
    // each column found must be drawn by one of them, even when its mark is blank.
    for (const String& s : sp) {
        const TSpalte* k = nullptr;
        for (const TSpalte& e : kSpalten)
            if (s == e.spalte) k = &e;
        if (!k) continue;
        const String v = DoBrowGetCalcField(k->feld, t);
        // Only "+" is drawn as a symbol. "c", "x" and blank go out as text in the last branch.
        if (v == u"+") {
            if (symbol && c) {
                const String altName = c->Font().Name();
                const TColor altFarbe = c->Font().Color();
                const Integer altGroesse = c->Font().Size();
                c->Font().SetName(u"Segoe MDL2 Assets");
                c->Font().SetColor(TColor(0x008000));
                // The symbol is set to 80 percent of the grid's font size, rounded: size 10 gives
                // 8, size 9 gives 7.
                c->Font().SetSize(Integer(std::lround(0.8 * g->Font().Size())));
                dl->DoText(String(1, Char(0xE0E7)), x, w, 40, true, false, true, 0, false, false);
                // The cells after the mark go back to the item's font.
                c->Font().SetName(altName);
                c->Font().SetColor(altFarbe);
                c->Font().SetSize(altGroesse);
            } else {
                // Fallback without the symbol font. The bitmap is fetched at the first "+" of the
                // row and reused for the others.
                if (!bild) {
                    bild = std::make_unique<TBitmap>();
                    ProgrammFkt().imagelistbrowser_GetBitmap(7, bild.get());
                }
                dl->DoBild(bild.get(), x, w, 40);
            }
        } else {
            dl->DoText(v, x, w, 40, false, false, true, 0, false, false);
        }
        linie(x);
    }
}

// Turns the search term into a filter on the summary. With an empty term the filter stays empty
// and the limit 0, which removes an earlier search.
void TDxccawardZFListeBrowCtrl::DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool) {
    String filter;
    Integer limit = 0;
    if (!RegelMgr.GetSuchbegriff().empty()) {
        RegelMgr.ResetFelder();
        RegelMgr.AddFeld(0, u"DXCC", eMatchUndef, eStrDXCC3, false, u"", false);
        filter = RegelMgr.execute(u"DXCC,Land", limit, brow->GetFDFilter());
    }
    // The key range, filter and limit all have to be set before SetAndUpdateBrowser, which
    // refreshes the list with them.
    brow->SetLowHighKey(TKeyStr{}, TKeyStr{});
    brow->SetFDFilter(filter, true);
    brow->SetFDLimit(limit);
    brow->SetAndUpdateBrowser(0, eBrowRefNone, true, RegelMgr.GetSuchbegriff());
}

// Fills the calculated columns of the current data set row. FindField skips columns the query
// lacks, so both spellings of 6 m and 2 m can be tried. An Exception is logged and reported here
// instead of passing into the data set that called the handler.
void TDxccawardZFListeBrowCtrl::DoBrowCalcFields(TDataSet* DataSet) {
    if (!DataSet) return;
    if (!dbDXCCAwardBuildrow) dbDXCCAwardBuildrow = std::make_unique<TdbDXCCAward>(eDXCCAwardTemp, dbProject, eTreiberSQLite);
    try {
        TdbZeilenLink link(*dbDXCCAwardBuildrow, DataSet);
        if (TField* f = DataSet->FindField(u"Country")) f->SetAsString(DoBrowGetCalcField(u"Country", *dbDXCCAwardBuildrow));
        for (const TSpalte& s : kSpalten)
            if (TField* f = DataSet->FindField(s.spalte)) f->SetAsString(DoBrowGetCalcField(s.feld, *dbDXCCAwardBuildrow));
    } catch (const Exception& e) {
        ProtokolliereAusnahme(u"TDxccawardZFListeBrowCtrl.DoBrowCalcFields");
        Messages().qkHinweis(Uebersetze(u"Datenbankfehler"), Uebersetze(u"Feldzugriff fehlgeschlagen"),
                             ToDatDXCCAward::GetDatName(eDXCCAwardTemp) + u" " + Utf8ToString(e.what()), false);
    }
}

// The print range works on the address of t, so t is declared first and destroyed last.
void TDxccawardZFListeBrowCtrl::Zeilendruck() {
    TdbDXCCAward t(eDXCCAwardTemp, nullptr, brow->getBrowTreiberTyp());
    TZDVonBisDXCCAwardTemp vb(brow, dbProject, &t, u"DXCC-Award-Summery");
    if (vb.Initialisiert) ToolsFkt().DoListeDruck(5, &vb);
}

// Opens the counting box for the same logbook, owned by the list and without a target panel. The
// box controller exists only for this call.
void TDxccawardZFListeBrowCtrl::Box() {
    TDxccawardZFBoxCtrl c;
    c.InitDirekt(brow, dbProject, false, nullptr, nullptr, 0, 0, false);
    try {
        c.Execute();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDxccawardZFListeBrowCtrl.Box");
    }
}

TZDVonBisDXCCAwardTemp::TZDVonBisDXCCAwardTemp(TqkBrow* b, TdbProject* p, TdbBase* o, const String& header)
    : TZDVonBisAlle(b, p, o, header) {
    Initialisiert = true;
    DatName = u"DXCCAW";
    // Remembers the list's current key number, or key 1 when there is no list.
    SaveKeyNr = Byte(b ? b->GetCurrentKeyNr() : 1);
    VonSprung = false;
    BisAbbruch = false;
    Laenge = 6;
    FrageName = u"DXCC";
    VBTyp = eVonBisString;
}

// Supplies the DXCC of the current record as the value for the range; a record of another type
// gives an empty string.
String TZDVonBisDXCCAwardTemp::GetS(Integer) {
    auto* t = dynamic_cast<TdbDXCCAward*>(dbObject);
    return t ? t->DXCC() : String();
}

// ------------------------------------------------------------------------ controller and window

TDxccawardZFListeCtrl::TDxccawardZFListeCtrl(TComponent* o, TdbProject* p, TqkBrow* in) : dbProject(p), AOwner(o), InBrow(in) {}

TDxccawardZFListeCtrl::~TDxccawardZFListeCtrl() = default;

bool TDxccawardZFListeCtrl::Execute() {
    NurUIThread("TDxccawardZFListeCtrl.Execute");
    if (InBrow) {
        // The controller is created on the first call only, and its constructor already fills the
        // table. Later calls refill it through InitDB and keep the event bindings.
        if (!BrowCtrl)
            BrowCtrl = std::make_unique<TDxccawardZFListeBrowCtrl>(InBrow, dbProject, dynamic_cast<TqkForm*>(InBrow->Owner()), true);
        else
            BrowCtrl->InitDB();
        BrowCtrl->UpdateBrow();
        return false;
    }
    bool ok = false;
    try {
        // The form comes first because the controller needs its list. Until the controller is
        // assigned, the form's handlers find BrowCtrl null and do nothing.
        auto f = std::make_unique<TDXCCAwardZFListeForm>(AOwner, this);
        Form = f.get();
        BrowCtrl = std::make_unique<TDxccawardZFListeBrowCtrl>(f->Brow, dbProject, f.get(), false);
        BrowCtrl->UpdateBrow();
        ok = f->ShowTransparentModal(dynamic_cast<TWinControl*>(AOwner)) == mrOk;
        // The columns are stored while the controller exists, and the controller is destroyed
        // while the form still lives, since its destructor reaches into the form's list.
        if (BrowCtrl) BrowCtrl->SchreibeSpalten();
        BrowCtrl.reset();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDxccawardZFListeCtrl.Execute");
        BrowCtrl.reset();
        ok = false;
    }
    // Form only borrowed the window, which is gone by now.
    Form = nullptr;
    return ok;
}

// Prints only while a list controller exists: during the modal window, or after Execute on a
// caller's list.
void TDxccawardZFListeCtrl::Drucken() {
    if (BrowCtrl) BrowCtrl->Zeilendruck();
}

TDXCCAwardZFListeForm::TDXCCAwardZFListeForm(TComponent* o, TDxccawardZFListeCtrl* c) : TqkForm(o, false), Ctrl(c) {
    SetName(u"DXCCAwardZFListeForm");
    SetCaption(Uebersetze(u"DXCC Award Summary"));
    SetHelpContext(kHilfeDXCCAward);
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    Font().SetName(u"Arial");
    SetClientSize(746, 418);
    panelbuttonskv4 = Neu<TqkPanel>(this, this, u"panelbuttonskv4");
    panelbuttonskv4->SetAlign(alBottom);
    panelbuttonskv4->SetHeight(46);
    panelbuttonskv4->SetCaption(String());
    panel1 = Neu<TqkPaintPanel>(this, this, u"panel1");
    panel1->SetAlign(alClient);
    panel1->SetCaption(String());
    Brow = Neu<TqkBrow>(this, panel1, u"Brow");
    Brow->SetAlign(alClient);
    Brow->SetAlignWithMargins(true);
    Brow->Margins().SetBounds(5, 0, 5, 0);
    Brow->Font().SetName(u"Arial");
    Brow->Font().SetSize(9);
    btndruckkv4 = Neu<TqkBitBtn>(this, panelbuttonskv4, u"btndruckkv4");
    btndruckkv4->SetqkKind(bkDruck);
    btndruckkv4->SetBounds(8, 6, 100, 34);
    btndruckkv4->OnClick = [this](TObject*) { btndruckkv3Click(); };
    btnzfkv4 = Neu<TqkBitBtn>(this, panelbuttonskv4, u"btnzfkv4");
    btnzfkv4->SetBounds(116, 6, 140, 34);
    btnzfkv4->SetCaption(Uebersetze(u"Zusammenfassung"));
    btnzfkv4->OnClick = [this](TObject*) { btnzfkv3Click(); };
    struct TLegende {
        const char16_t* name;
        const char16_t* text;
        Integer x, y;
    };
    // Explains the heading letters P, C, D, S and M beside the buttons; the texts pass through the
    // translation.
    const TLegende legende[] = {{u"Label10", u"P:", 270, 6},     {u"Label11", u"Phone", 286, 6}, {u"Label12", u"D:", 340, 6},
                                {u"Label13", u"Digital", 356, 6}, {u"Label14", u"M: Mixed", 410, 6}, {u"Label15", u"C:", 270, 24},
                                {u"Label16", u"CW", 286, 24},    {u"Label17", u"S:", 340, 24},   {u"Label18", u"SAT", 356, 24}};
    for (const TLegende& l : legende) {
        auto* lb = Neu<TLabel>(this, panelbuttonskv4, l.name);
        lb->SetCaption(Uebersetze(l.text));
        lb->SetLeft(l.x);
        lb->SetTop(l.y);
    }
    panelschalter = Neu<TqkPanel>(this, panelbuttonskv4, u"panelschalter");
    panelschalter->SetAlign(alRight);
    panelschalter->SetWidth(120);
    panelschalter->SetCaption(String());
    btnEndekv4 = Neu<TqkBitBtn>(this, panelschalter, u"btnEndekv4");
    btnEndekv4->SetqkKind(bkClose);
    btnEndekv4->SetBounds(8, 6, 100, 34);
    // The handlers go through Ctrl->BrowCtrl at each call instead of capturing the controller,
    // which is created after the form and destroyed before it.
    Brow->OnBuildRow = [this](RowRec& RR) {
        if (Ctrl && Ctrl->BrowCtrl) Ctrl->BrowCtrl->DoBrowBuildRow(RR);
    };
    Brow->OnSetHeaderFooter = [this] {
        if (Ctrl && Ctrl->BrowCtrl) Ctrl->BrowCtrl->DoBrowSetHeaderFooter();
    };
    Brow->OnInitSortList = [this] {
        if (Ctrl && Ctrl->BrowCtrl) Ctrl->BrowCtrl->DoBrowInitSortList();
    };
    // Without a controller the answer is 1, the same key that sort index 0 gives.
    Brow->OnSortList2Key = [this](Integer i, TKeyStr& L, TKeyStr& H) -> Integer {
        return Ctrl && Ctrl->BrowCtrl ? Ctrl->BrowCtrl->DoBrowSortList2Key(i, L, H) : 1;
    };
    Brow->OnSuchFeld2KeyStr = [this]() -> TKeyStr { return Ctrl && Ctrl->BrowCtrl ? Ctrl->BrowCtrl->DoBrowSuchFeld2KeyStr() : TKeyStr{}; };
    InitForm();
    SetScaled(Winskal().Skal10(this, false));
    if (KV7Fkt(eKV7FktAllg)) {
        LayoutObjekt().FormKv4(this, true, true, nullptr);
        LayoutObjekt().BrowserKv4(Brow);
    } else {
        LayoutObjekt().BrowserKv4(Brow);
        LayoutObjekt().FormKv4(this, true, true, nullptr);
    }
    Brow->freeohnespalten = true;
    if (KV7Fkt(eKV7FktLayout)) {
        panel1->SetMuster(ePaintPSeiten);
        Brow->SetMuster(ePaintPSeiten);
        SetColor(Setups().HintergrundColor_gc(true, eFarbschemaNo));
        LayoutObjekt().BrowserKv4(Brow);
    }
}

// AusForm and InForm form a pair around the printing. An Exception is caught and logged in
// between, so that InForm is still reached.
void TDXCCAwardZFListeForm::btndruckkv3Click() {
    LayoutObjekt().AusForm(panelbuttonskv4, Brow);
    try {
        if (Ctrl && Ctrl->BrowCtrl) Ctrl->BrowCtrl->Zeilendruck();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDXCCAwardZFListeForm.btndruckkv3Click");
    }
    LayoutObjekt().InForm(panelbuttonskv4, nullptr);
}

// Same bracket as for printing, held for as long as the summary box runs.
void TDXCCAwardZFListeForm::btnzfkv3Click() {
    LayoutObjekt().AusForm(panelbuttonskv4, Brow);
    try {
        if (Ctrl && Ctrl->BrowCtrl) Ctrl->BrowCtrl->Box();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDXCCAwardZFListeForm.btnzfkv3Click");
    }
    LayoutObjekt().InForm(panelbuttonskv4, nullptr);
}
