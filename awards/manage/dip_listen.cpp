/*
 * Fills and draws the three award lists: the saved filters, the award catalogue and the
 * evaluations. Each list's constructor hangs in its field handler and calls Starte, which chooses
 * the layouts, initialises the browser and hangs in the bar painter. After that the data takes
 * three ways out, as a text row, as a painted bar or as calculated dataset fields, and each way
 * first puts the list's one shared reader on the right row. Rows, headings, bar tables and key
 * arrays are matched by position only, so a column change touches them together. The service at
 * the end gives the filter functions catalogue records, award texts and a filter list.
 */
#include "awards/manage/dip_listen.h"

#include "awards/tables/dip_texte_fkt.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dbcgrids.h"
#include "storage/db_treiber.h"
#include "storage/db_zeilen_link.h"
#include "tables/projects/project.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

#include <typeinfo>

namespace {

// A zero character gives an empty cell; String(1, c) would put a NUL into the row text.
String Zeichen(Char c) { return c == 0 ? String() : String(1, c); }
// No date (day 0 or below) shows an empty cell, not the date service's first day.
String Datum(Integer tag) { return tag < 1 ? String() : Dates().DateToDateString(tag, u"yyyy-mm-dd"); }
// The separator is added only once the row has text, so the first cell must not be empty or the
// columns move left. Empty cells further on keep their place: "F", "" and "x" give "F;;x".
String Satz(std::initializer_list<String> zellen) {
    String r;
    for (const String& z : zellen) {
        if (!r.empty()) r += u";";
        r += z;
    }
    return r;
}
String Kopf(const char16_t* s, Byte breite) { return Strings().PadCut(String(s), breite, true); }

// One column of the bar layout: caption, per cent, width, the key its caption selects (0: none).
struct TBalken {
    const char16_t* caption;
    Integer prozent, breite;
    Word key;
};
// Builds the heading with one "caption,per cent,width[,key];" group per column. The Name column of
// the filters becomes "Name,27,350,2;", while Klasse with key 0 ends after its width:
// "Klasse,8,150;". The captionless first group, 4 and 50, is the margin that MaleBalken skips with
// GetTextLinks(4, 50); the two must stay equal or the texts no longer stand under their captions.
String BalkenKopf(std::initializer_list<TBalken> spalten) {
    String r = u" ,4,50;";
    for (const TBalken& s : spalten) {
        r += Uebersetze(s.caption) + u"," + IntToStr(s.prozent) + u"," + IntToStr(s.breite);
        if (s.key) r += u"," + IntToStr(s.key);
        r += u";";
    }
    return r;
}

// Draws the cells of one bar item; the cell of the current key's column is bold.
template <class L, class F>
void MaleBalken(TqkBrow* brow, L& leser, std::initializer_list<TBalken> spalten, Integer Index, F&& zellen) {
    auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
    if (!dl) return;
    Integer aref = -1, t1 = 0, t2 = 0, tm = 0;
    TColor mc = 0;
    TGridDrawState st = 0;
    TRect r{};
    // False from either preparation step means there is nothing to draw for this item, and no
    // field is read then.
    if (!dl->VorbereitungPaintPanel(false, Index, aref, mc, st, r, t1, t2, tm)) return;
    // The link has to exist before zellen() is called and live until the texts are fetched,
    // because the callback reads its fields through this same reader.
    TdbZeilenLink link(leser, brow->GetDataSet());
    if (!dl->PaintPanelVorTextout(aref, st, mc, r, -1, Index)) return;
    const Word key = brow->GetCurrentKeyNr();
    Integer left = dl->GetTextLinks(4, 50);
    const std::vector<String> texte = zellen();
    std::size_t i = 0;
    for (const TBalken& s : spalten) {
        // Texts and columns are paired by position; a callback that returns fewer texts leaves the
        // last columns blank instead of reading past the end.
        const String t = i < texte.size() ? texte[i] : String();
        // The test for key 0 keeps columns without a sort order from turning bold when the current
        // key number is 0 as well.
        dl->DoText(t, left, s.prozent, s.breite, s.key != 0 && key == s.key, false, true, 0, false, false);
        ++i;
    }
}

// The order is that of the texts in BrowOnDrawDBListePanel, and the keys repeat the key array of
// DoBrowSetHeaderFooter, so both layouts sort alike from the same column.
const std::initializer_list<TBalken> kFilterBalken = {
    {u"Nr.", 4, 50, 1},        {u"Name", 27, 350, 2},    {u"Dipl.Nr", 8, 100, 6},  {u"Diplomname", 16, 200, 4},
    {u"Klasse", 8, 150, 0},    {u"DXCC", 8, 100, 5},     {u"Ausgeber", 12, 150, 3}, {u"Bemerkung", 100, 1000, 0}};
// The catalogue's bars leave out the "F" mark that opens its text rows, so this table is one
// column shorter than the key array of the text heading, which starts with an extra 0.
const std::initializer_list<TBalken> kDiplomBalken = {
    {u"Nr.", 8, 100, 5},      {u"Name", 27, 350, 6},     {u"gearbeitet", 8, 100, 0}, {u"DXCC", 8, 100, 7},
    {u"Datum", 8, 100, 4},    {u"Ausgeber", 12, 150, 2}, {u"Ausschreibung", 100, 1000, 3}};
const std::initializer_list<TBalken> kAuswertungBalken = {{u"Kennz", 8, 100, 4},
                                                          {u"erfüllt", 12, 150, 5},
                                                          {u"Name", 40, 350, 2},
                                                          {u"Zuvuzev", 21, 250, 6},
                                                          {u"Bemerkung", 100, 1000, 0}};

}  // namespace

// Either of the two flags outranks the stored character. Without flag and character the result is
// a blank, not an empty text, because the mark is the first cell of a row and Satz needs text
// there.
String DipAuswertungMarke(Char kennz, bool schnell, bool voll) {
    if (schnell || voll) return u"Q";
    return kennz == 0 ? String(u" ") : String(1, kennz);
}

// 0 shows nothing, 1 to 99 show the per cent, such as "57%", and from 100 upwards the word for
// fulfilled stands instead of a number.
String DipAuswertungErgebnis(Byte ergebnis) {
    if (ergebnis == 0) return {};
    if (ergebnis >= 100) return Uebersetze(u"erfüllt");
    return IntToStr(ergebnis) + u"%";
}

// ============================================================================== shared part

namespace kv::detail {

TDipBrowCtrlBasis::TDipBrowCtrlBasis(TqkBrow* b, bool Uebernahme_, TdbBase* dbFeld, TqkForm* SkalForm_,
                                     enumbrLayoutInhalt ebrLayout)
    : TDatenBrowCtrl(b, Uebernahme_, dbFeld, SkalForm_, ebrLayout) {}

// The saved painter goes back to the grid, since the one hung in holds a bare pointer to this
// controller and the browser is not owned here.
TDipBrowCtrlBasis::~TDipBrowCtrlBasis() {
    if (!brow) return;
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get()); dl && dl->Grid && malerAlt_)
        dl->Grid->OnPaintPanel = malerAlt_;
    // The handler set by the derived constructors captures this, so it must not stay in a browser
    // that lives longer than the list.
    brow->OnCalcFields = nullptr;
}

// The drawn list's grid gets its painter anew whenever the list starts: the controller hangs its
// item painter in after each start and each heading.
struct TDipBrowCtrlBasis::TMaler {
    // Both pointers are borrowed. Being a named type, and not a lambda, lets HaengeMaler recognise
    // its own painter in the grid through target_type().
    TDipBrowCtrlBasis* ctrl;
    TqkBrowDBListe* dl;
    void operator()(TDBCtrlGrid* g, Integer i) const {
        // The layout is asked at every item, not when the painter is hung in, so switching the
        // layout needs no new painter: outside the bar layout the grid's former painter draws.
        if (ctrl->brow && ctrl->brow->brLayout == ebrLayoutListe1) ctrl->BrowOnDrawDBListePanel(dl->Grid, i);
        else if (ctrl->malerAlt_) ctrl->malerAlt_(g, i);
    }
};

// Can be called as often as wanted: without a list or grid it does nothing, and a later call from
// the heading catches up. A list that offers IqkDBListeCtrlDienste keeps its own painter.
void TDipBrowCtrlBasis::HaengeMaler() {
    auto* dl = brow ? dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get()) : nullptr;
    if (!dl || !dl->Grid || dynamic_cast<IqkDBListeCtrlDienste*>(dl)) return;
    // Without this check a second call would save TMaler itself as malerAlt_, and in any layout
    // but the bars it would then call itself without end.
    if (dl->Grid->OnPaintPanel.target_type() == typeid(TMaler)) return;
    malerAlt_ = dl->Grid->OnPaintPanel;
    dl->Grid->OnPaintPanel = TMaler{this, dl};
}

// Row and heading both ask here, so they switch together between the short form and the full set
// of columns.
bool TDipBrowCtrlBasis::KurzeAnsicht() const {
    return brow && (brow->brLayout == ebrLayoutKurz || brow->brLayout == ebrLayoutIcons);
}

bool TDipBrowCtrlBasis::HatSeite() const { return brow && brow->PBrowser && browdbFeld && browdbFeld->getDB(); }

void TDipBrowCtrlBasis::Starte(const TListenArt& art, enumbrLayoutInhalt ebrLayout) {
    if (!brow) return;
    // With the Blinde setting the drawn bar layout is not offered, whatever the layout switch
    // says; the list then has the long and the short text form.
    const bool blinde = Setups().getLayout()->Blinde;
    if (KV7Fkt(eKV7FktLayout) && !blinde)
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutKurz) | brLayoutBit(ebrLayoutListe1), ebrLayout);
    else
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutKurz), ebrLayout);
    brow->brThemaMusterID = art.muster;
    // The bar layout lays out no rows without a row height: a list that brings none gets one.
    if (brow->brLayoutListe1ItemHeight <= 0) brow->brLayoutListe1ItemHeight = 36;
    ID = Uebernahme ? art.idUebernahme : art.id;
    const bool obenSuche = KV7Fkt(eKV7FktSuchpanelTop);
    brow->InitBrowser(ID, browdbFeld, art.startKey, nullptr, false, TKeyStr{}, TKeyStr{}, !obenSuche, SkalForm, false, true,
                      true, true);
    // Comes after InitBrowser, because the painter can only be hung into a grid that exists.
    HaengeMaler();
    brow->SetFDFilter(String(), false);
    if (obenSuche) {
        String hinweis;
        // Joins the translated words with commas; for the filters the untranslated hint would read
        // "Nummer, Name, Diplom".
        for (const char16_t* w : art.hinweis) hinweis += (hinweis.empty() ? u"" : u", ") + Uebersetze(w);
        InitSuche(hinweis, art.suchId, String(), 5, 15);
    }
    brow->OhneDrag = true;
}

// Keeps the reader linked to the dataset's row while setze writes the calculated fields. An
// Exception ends here with a log entry and a message naming the table, so one bad field does not
// break off the caller; exceptions of other types pass through. Without a dataset setze is not
// called.
void TDipBrowCtrlBasis::RechneFelder(TDataSet* DataSet, TdbBase& leser, const String& tabelle,
                                     const std::function<void(TDataSet&)>& setze) {
    try {
        TdbZeilenLink link(leser, DataSet);
        if (DataSet) setze(*DataSet);
    } catch (const Exception& e) {
        ProtokolliereAusnahme(u"TDipBrowCtrl.DoBrowCalcFields");
        Messages().qkHinweis(Uebersetze(u"Datenbankfehler"), Uebersetze(u"Feldzugriff fehlgeschlagen"),
                             tabelle + u" " + Utf8ToString(e.what()), false);
    }
}

// Turns the search term into a filter over the given fields. An empty term leaves filter and limit
// at "" and 0, which brings the whole list back.
void TDipBrowCtrlBasis::Suche(TqkSuchRegelManager& RegelMgr, std::initializer_list<TSuchFeld> felder, const String& suchnamen) {
    String filter;
    Integer limit = 0;
    if (!RegelMgr.GetSuchbegriff().empty()) {
        // The rule manager comes from outside and may still hold fields, so it is emptied before
        // this list's fields go in.
        RegelMgr.ResetFelder();
        for (const TSuchFeld& f : felder) RegelMgr.AddFeld(0, f.name, f.op, f.test, false, String(), false);
        filter = RegelMgr.execute(suchnamen, limit, brow->GetFDFilter());
    }
    // Old key bounds are dropped first, otherwise they would go on cutting the filtered result.
    // The refresh stands last, when bounds, filter and limit are all set.
    brow->SetLowHighKey(TKeyStr{}, TKeyStr{});
    brow->SetFDFilter(filter, false);
    brow->SetFDLimit(limit);
    brow->SetAndUpdateBrowser(0, eBrowRefNone, true, RegelMgr.GetSuchbegriff());
}

}  // namespace kv::detail

// ============================================================================== filters

TDipFilterBrowCtrl::TDipFilterBrowCtrl(TqkBrow* b, bool Uebernahme_, TdbBase* dbFeld, TqkForm* SkalForm_,
                                       enumbrLayoutInhalt ebrLayout)
    : TDipBrowCtrlBasis(b, Uebernahme_, dbFeld, SkalForm_, ebrLayout) {
    if (!brow) return;
    // Hung in before Starte, so the handler is already there while the browser is being
    // initialised.
    brow->OnCalcFields = [this](TDataSet* d) { DoBrowCalcFields(d); };
    // The 2 is the start key, the one the Name column carries; the catalogue starts with 6 for the
    // same reason.
    Starte({30, 65, 2, eThemaMusterIDDipFilter, {u"Nummer", u"Name", u"Diplom"}, 30}, ebrLayout);
}

TDipFilterBrowCtrl::~TDipFilterBrowCtrl() = default;

// Opened at the first use and then kept for text rows, bars and calculated fields alike. Its
// position belongs to whoever used it last, so each user places it anew before reading.
TdbDipFilter& TDipFilterBrowCtrl::Leser() {
    if (!dbBuildrow_) dbBuildrow_ = std::make_unique<TdbDipFilter>(eDipFilter, eTreiberSQLite);
    return *dbBuildrow_;
}

void TDipFilterBrowCtrl::DoBrowBuildRow(RowRec& RR) {
    TdbDipFilter& db = Leser();
    TdbZeilenLink link(db, brow->getBrowTyp() == eBrowTypDBliste ? brow->GetDataSet() : nullptr);
    // Where the link does not hold, as in the lists that are not of the type eBrowTypDBliste and
    // pass no dataset, the record is loaded by the row's reference.
    if (!link.an()) db.reloadRef(RR.Ref);
    const auto& S = Strings();
    const String row = KurzeAnsicht() ? db.Name()
                                      : Satz({S.Str(db.getAutore(), 8), db.Name(), S.Str(db.DipNr(), 8), db.DName(), db.Klasse(),
                                              db.DPrefix(), db.DAusgeber(), db.Bemerkung()});
    RR.Row = StringToAnsi(row);
}

void TDipFilterBrowCtrl::DoBrowSetHeaderFooter() {
    if (!HatSeite()) return;
    const String kopf = KurzeAnsicht() ? Kopf(u"Name", 30)
                                       : Satz({u" Nr.    ", Kopf(u"Name", 29), u"DipNr. ", Kopf(u"Diplomname", 20),
                                               Kopf(u"Klasse", 15), u"Prefix", Kopf(u"Ausgeber", 9), Kopf(u"Bemerkung", 255)});
    TCol2key c2k{};
    // One key per heading column from left to right, 0 for a column without an order: the third
    // column, DipNr., selects key 6.
    const Word keys[] = {1, 2, 6, 4, 0, 5, 3, 0};
    for (std::size_t i = 0; i < std::size(keys); ++i) c2k[i] = keys[i];
    brow->SetHeaderFooter(kopf, u" Call", c2k, TbrFormat{}, u"DipNr.:DipNr;Diplomname:DName;Prefix:DPrefix;Ausgeber:DAusgeber");
}

// The order of the entries is fixed by DoBrowSortList2Key, which only adds 1: "Nr" at index 0 is
// key 1, "DipNr" at index 5 is key 6. A new entry in between would shift the keys behind it.
void TDipFilterBrowCtrl::DoBrowInitSortList() {
    brow->Sortlistitemsclear();
    for (const char16_t* s : {u"Nr", u"Name", u"DipAusgeber", u"DipName", u"Prefix", u"DipNr"})
        brow->SortlistItemsadd(Uebersetze(s), String());
}

Integer TDipFilterBrowCtrl::DoBrowSortList2Key(Integer i, TKeyStr&, TKeyStr&) { return i + 1; }

void TDipFilterBrowCtrl::BrowOnDrawDBListeUeberschrift() {
    HaengeMaler();
    brow->brLayoutListe1Ueberschrift = BalkenKopf(kFilterBalken);
}

void TDipFilterBrowCtrl::BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid*, Integer Index) {
    TdbDipFilter& db = Leser();
    // The texts are collected in a callback because the reader stands on the item's row only
    // inside MaleBalken; read here beforehand they would belong to an earlier row.
    MaleBalken(brow, db, kFilterBalken, Index, [&] {
        const auto& S = Strings();
        return std::vector<String>{S.Str(db.getAutore(), 5), db.Name(), S.Str(db.DipNr(), 5), db.DName(), db.Klasse(),
                                   db.DPrefix(), db.DAusgeber(), db.Bemerkung()};
    });
}

String TDipFilterBrowCtrl::DoBrowGetCalcField(const String& Fieldname, TdbDipFilter& leser) {
    return Fieldname == u"Nr" ? IntToStr(leser.getAutore()) : String();
}

void TDipFilterBrowCtrl::DoBrowCalcFields(TDataSet* DataSet) {
    // This list writes no calculated fields, hence the empty setter.
    RechneFelder(DataSet, Leser(), ToDatDipFilter::GetDatName(eDipFilter), [](TDataSet&) {});
}

// The number and the prefix match from their beginning, so 12 also finds 120; the name fields
// match anywhere in the text.
void TDipFilterBrowCtrl::DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool) {
    Suche(RegelMgr,
          {{u"DipNr", eMatchBeginntMit, eStrInt},
           {u"Name", eMatchEnthaelt, eStrDatenStreng},
           {u"DName", eMatchEnthaelt, eStrDatenStreng},
           {u"DPrefix", eMatchBeginntMit, eStrPrefix},
           {u"DAusgeber", eMatchEnthaelt, eStrDatenStreng}},
          u"Filter");
}

// ============================================================================== catalogue

TDipDiplomBrowCtrl::TDipDiplomBrowCtrl(TqkBrow* b, bool Uebernahme_, TdbBase* dbFeld, TqkForm* SkalForm_,
                                       enumbrLayoutInhalt ebrLayout)
    : TDipBrowCtrlBasis(b, Uebernahme_, dbFeld, SkalForm_, ebrLayout) {
    if (!brow) return;
    brow->OnCalcFields = [this](TDataSet* d) { DoBrowCalcFields(d); };
    Starte({29, 64, 6, eThemaMusterIDDipDiplom, {u"Nummer", u"Name", u"Ausgeber"}, 29}, ebrLayout);
}

TDipDiplomBrowCtrl::~TDipDiplomBrowCtrl() = default;

TdbDipDiplom& TDipDiplomBrowCtrl::Leser() {
    if (!dbBuildrow_) dbBuildrow_ = std::make_unique<TdbDipDiplom>(eDipDiplomEig, eTreiberSQLite);
    return *dbBuildrow_;
}

// Works on an object of its own, because FindeDipNr moves the record and DoBrowBuildRow still
// reads name, prefix and texts from Leser() afterwards. A number that is not found gives a blank,
// which keeps the first cell filled.
String TDipDiplomBrowCtrl::Marke(Integer dipNr) {
    // One look-up object for every row: a page of rows opens no table per row.
    if (!dbMarke_) dbMarke_ = std::make_unique<TdbDipDiplom>(eDipDiplomEig, brow->getBrowTreiberTyp());
    return dbMarke_->FindeDipNr(dipNr) ? String(u"F") : String(u" ");
}

void TDipDiplomBrowCtrl::DoBrowBuildRow(RowRec& RR) {
    TdbDipDiplom& db = Leser();
    TdbZeilenLink link(db, brow->getBrowTyp() == eBrowTypDBliste ? brow->GetDataSet() : nullptr);
    if (!link.an()) db.reloadRef(RR.Ref);
    const String marke = Marke(db.DipNr());
    const String row = KurzeAnsicht() ? marke + u"[2] " + db.Name()
                                      : Satz({marke, Strings().Str(db.DipNr(), 5), db.Name(), Zeichen(db.Worked()), db.DPrefix(),
                                              Datum(db.EditDatum()), db.DAusgeber(), db.DAusschreibung()});
    RR.Row = StringToAnsi(row);
}

void TDipDiplomBrowCtrl::DoBrowSetHeaderFooter() {
    if (!HatSeite()) return;
    const String kopf = KurzeAnsicht() ? Kopf(u"Diplome", 25)
                                       : Satz({u"  ", u"Nr.  ", Kopf(u"Name", 29), u"gearbeitet", u"Prefix", u"Datum     ",
                                               Kopf(u"Ausgeber", 9), Kopf(u"Ausschreibung", 255)});
    TCol2key c2k{};
    // The leading 0 stands for the mark column; "Nr." follows with key 5 and Name with key 6.
    const Word keys[] = {0, 5, 6, 0, 7, 4, 2, 3};
    for (std::size_t i = 0; i < std::size(keys); ++i) c2k[i] = keys[i];
    brow->SetHeaderFooter(kopf, u" Call", c2k, TbrFormat{},
                          u"Nr.:DipNr;gearbeitet:Worked;Prefix:DPrefix;Ausgeber:DAusgeber;Ausschreibung:DAusschreibung");
}

void TDipDiplomBrowCtrl::DoBrowInitSortList() {
    brow->Sortlistitemsclear();
    for (const char16_t* s : {u"Ausgeber", u"Ausschreibung", u"Editdatum", u"Diplomnummer", u"Name", u"Prefix"})
        brow->SortlistItemsadd(Uebersetze(s), String());
}

// Key 1 is not offered, so the list begins at 2: "Ausgeber" at index 0 gives 2, "Name" at index 4
// gives 6, "Prefix" at index 5 gives 7.
Integer TDipDiplomBrowCtrl::DoBrowSortList2Key(Integer i, TKeyStr&, TKeyStr&) { return i + 2; }

void TDipDiplomBrowCtrl::BrowOnDrawDBListeUeberschrift() {
    HaengeMaler();
    brow->brLayoutListe1Ueberschrift = BalkenKopf(kDiplomBalken);
}

void TDipDiplomBrowCtrl::BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid*, Integer Index) {
    TdbDipDiplom& db = Leser();
    MaleBalken(brow, db, kDiplomBalken, Index, [&] {
        return std::vector<String>{Strings().Str(db.DipNr(), 5), db.Name(), Zeichen(db.Worked()), db.DPrefix(),
                                   Datum(db.EditDatum()), db.DAusgeber(), db.DAusschreibung()};
    });
}

String TDipDiplomBrowCtrl::DoBrowGetCalcField(const String& Fieldname, TdbDipDiplom& leser) {
    return Fieldname == u"Editdatum" ? Datum(leser.EditDatum()) : String();
}

void TDipDiplomBrowCtrl::DoBrowCalcFields(TDataSet* DataSet) {
    TdbDipDiplom& db = Leser();
    RechneFelder(DataSet, db, ToDatDipDiplom::GetDatName(eDipDiplomEig), [&](TDataSet& d) {
        // The dataset column is called "Datum", the calculated value "Editdatum". A dataset
        // without that column is passed over.
        if (TField* f = d.FindField(u"Datum")) f->SetAsString(DoBrowGetCalcField(u"Editdatum", db));
    });
}

// Makes the search key from the footer's input. Under key 5, the award number, "12" becomes the
// number 12 and then a link key, whose form depends on whether the driver is Isam; under the other
// keys the text is upper-cased.
TKeyStr TDipDiplomBrowCtrl::DoBrowDiplomSuchFeld2KeyStr() {
    const String s = brow && brow->eFooterSuchFeld ? brow->eFooterSuchFeld->Text() : String();
    const auto& S = Strings();
    // The test for an empty text comes first for two reasons: without a browser s is empty, so
    // brow is not touched, and an empty input gives an empty key instead of the number 0.
    if (!s.empty() && brow->GetCurrentKeyNr() == 5)
        return S.Str2KeyStr(S.link2KeyStr(S.StrToInt_(s), brow->getBrowTreiberTyp() == eTreiberIsam));
    return S.Str2KeyStr(S.AnsiUpperCase(s));
}

void TDipDiplomBrowCtrl::DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool) {
    Suche(RegelMgr,
          {{u"DipNr", eMatchBeginntMit, eStrInt},
           {u"Name", eMatchEnthaelt, eStrDatenStreng},
           {u"DAusgeber", eMatchEnthaelt, eStrDatenStreng}},
          u"Diplome,Diplome");
}

// ============================================================================== evaluations

TDipAuswertungBrowCtrl::TDipAuswertungBrowCtrl(TqkBrow* b, bool Uebernahme_, TdbBase* dbFeld, TqkForm* SkalForm_,
                                               enumbrLayoutInhalt ebrLayout)
    : TDipBrowCtrlBasis(b, Uebernahme_, dbFeld, SkalForm_, ebrLayout) {
    if (!brow) return;
    brow->OnCalcFields = [this](TDataSet* d) { DoBrowCalcFields(d); };
    // Both list IDs are 31, so picking and normal display share one ID here, unlike in the other
    // two lists.
    Starte({31, 31, 2, eThemaMusterIDDipAuswertung, {u"Name"}, 31}, ebrLayout);
}

TDipAuswertungBrowCtrl::~TDipAuswertungBrowCtrl() = default;

TdbProject& TDipAuswertungBrowCtrl::Leser() {
    if (!dbBuildrow_) dbBuildrow_ = std::make_unique<TdbProject>(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    return *dbBuildrow_;
}

// Looks the logbook up through a second reader on another project table, so the evaluation's row
// stays in place. A number of 0 or below is not searched at all and, like one that is not found,
// gives the word for unknown.
String TDipAuswertungBrowCtrl::Logbuchname(Integer nr) {
    if (!dbLogbuch_) dbLogbuch_ = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    return nr > 0 && dbLogbuch_->FindeNr(nr) ? dbLogbuch_->Name() : Uebersetze(u"unbekannt");
}

// Text rows, bars and dataset fields take these three values from here, so a change of wording
// reaches all three. A name it does not know gives an empty text.
String TDipAuswertungBrowCtrl::DoBrowGetCalcField(const String& Fieldname, TdbProject& leser) {
    if (Fieldname == u"Zuvuzev") return Logbuchname(leser.RefLBProject());
    if (Fieldname == u"Ergebnis") return DipAuswertungErgebnis(leser.Ergebnis());
    if (Fieldname == u"Kennz") return DipAuswertungMarke(leser.Kennz(), leser.checkQSOLE_schnell(), leser.checkQSOLE_voll());
    return {};
}

void TDipAuswertungBrowCtrl::DoBrowBuildRow(RowRec& RR) {
    TdbProject& db = Leser();
    TdbZeilenLink link(db, brow->getBrowTyp() == eBrowTypDBliste ? brow->GetDataSet() : nullptr);
    if (!link.an()) db.reloadRef(RR.Ref);
    const String marke = DoBrowGetCalcField(u"Kennz", db);
    const String ergebnis = DoBrowGetCalcField(u"Ergebnis", db);
    const String row = KurzeAnsicht() ? marke + u"[6] " + ergebnis + u"[12] " + db.Name() + u"[28]"
                                      : Satz({marke, ergebnis, db.Name(), DoBrowGetCalcField(u"Zuvuzev", db), db.Bemerkung()});
    RR.Row = StringToAnsi(row);
}

void TDipAuswertungBrowCtrl::DoBrowSetHeaderFooter() {
    if (!brow) return;
    const auto& S = Strings();
    const String kopf = KurzeAnsicht() ? S.PadCut(Uebersetze(u"Kennz./ erfüllt / Name"), 50, true)
                                       : Satz({u" " + Uebersetze(u"Kennz."), u"erfüllt ", S.PadCut(Uebersetze(u"Name"), 29, true),
                                               S.PadCut(Uebersetze(u"Zuvuzev"), 30, true),
                                               S.PadCut(Uebersetze(u"Bemerkung"), 255, true)});
    TCol2key c2k{};
    // Four keys for five columns: the remark keeps the 0 from the initialisation of c2k and so
    // selects no order.
    const Word keys[] = {4, 5, 2, 6};
    for (std::size_t i = 0; i < std::size(keys); ++i) c2k[i] = keys[i];
    brow->SetHeaderFooter(kopf, u" Call", c2k, TbrFormat{}, String());
}

// Tied to DoBrowSortList2Key: "Name" at index 0 is key 2, and the entries after it are keys 4, 5
// and 6.
void TDipAuswertungBrowCtrl::DoBrowInitSortList() {
    brow->Sortlistitemsclear();
    for (const char16_t* s : {u"Name", u"Kennzeichen", u"erfüllt", u"Zuvuzev"}) brow->SortlistItemsadd(Uebersetze(s), String());
}

// Key 3 of the evaluation table is no order of this list.
Integer TDipAuswertungBrowCtrl::DoBrowSortList2Key(Integer i, TKeyStr&, TKeyStr&) { return i == 0 ? 2 : i + 3; }

void TDipAuswertungBrowCtrl::BrowOnDrawDBListeUeberschrift() {
    HaengeMaler();
    brow->brLayoutListe1Ueberschrift = BalkenKopf(kAuswertungBalken);
}

void TDipAuswertungBrowCtrl::BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid*, Integer Index) {
    TdbProject& db = Leser();
    MaleBalken(brow, db, kAuswertungBalken, Index, [&] {
        return std::vector<String>{DoBrowGetCalcField(u"Kennz", db), DoBrowGetCalcField(u"Ergebnis", db), db.Name(),
                                   DoBrowGetCalcField(u"Zuvuzev", db), db.Bemerkung()};
    });
}

void TDipAuswertungBrowCtrl::DoBrowCalcFields(TDataSet* DataSet) {
    TdbProject& db = Leser();
    RechneFelder(DataSet, db, u"KVDIPA", [&](TDataSet& d) {
        // The column names are those of the dataset and differ from the names of the values:
        // "erfüllt" takes "Ergebnis" and "Kennz." takes "Kennz". Columns the dataset lacks are
        // skipped.
        if (TField* f = d.FindField(u"Zuvuzev")) f->SetAsString(DoBrowGetCalcField(u"Zuvuzev", db));
        if (TField* f = d.FindField(u"erfüllt")) f->SetAsString(DoBrowGetCalcField(u"Ergebnis", db));
        if (TField* f = d.FindField(u"Kennz.")) f->SetAsString(DoBrowGetCalcField(u"Kennz", db));
    });
}

void TDipAuswertungBrowCtrl::DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool) {
    Suche(RegelMgr, {{u"Name", eMatchEnthaelt, eStrDatenStreng}}, u"Auswertung");
}

// ============================================================================== for the filter functions

namespace {

// Hands a catalogue record on through the interface, so its users need not know the table class.
// The getters read whatever record db_ stands on, so FindeDipNr has to be called, and its result
// checked, before them.
class TKatalogSatz final : public IDipKatalogSatz {
public:
    explicit TKatalogSatz(enumDipDiplom art) : db_(art, eTreiberSQLite) {}
    bool FindeDipNr(Integer nr) override { return db_.FindeDipNr(nr); }
    Integer DipNr() const override { return db_.DipNr(); }
    String Name() const override { return db_.Name(); }
    String DAusgeber() const override { return db_.DAusgeber(); }
    String DPrefix() const override { return db_.DPrefix(); }
    String KurzText() const override { return db_.KurzText(); }
    String DipText() const override { return db_.DipText(); }
    String EigText() const override { return db_.EigText(); }

private:
    TdbDipDiplom db_;
};

}  // namespace

// Each call opens a reader of its own that belongs to the caller; searching in it does not move
// the reader of a list on the screen.
std::unique_ptr<IDipKatalogSatz> TDipListenDienst::OeffneKatalog(enumDipDiplom art) { return std::make_unique<TKatalogSatz>(art); }

Byte TDipListenDienst::LeseEinenDiplomtext(const String& nr, String& text) {
    // Emptied first, so the text of an earlier award cannot remain when nothing is read.
    text.clear();
    return static_cast<Byte>(DipTexteFkt().LeseEinenDiplomtext(nr, text));
}

std::unique_ptr<TDatenBrowCtrl> TDipListenDienst::NeuerFilterBrowCtrl(TqkBrow* brow, bool Uebernahme, TdbBase* dbFeld,
                                                                      TqkForm* SkalForm, enumbrLayoutInhalt ebrLayout) {
    // The constructor already starts the list in brow, so the browser is set up on return. The
    // caller owns the controller and has to keep it as long as the list is shown, since its
    // destructor takes the handlers out again.
    return std::make_unique<TDipFilterBrowCtrl>(brow, Uebernahme, dbFeld, SkalForm, ebrLayout);
}
