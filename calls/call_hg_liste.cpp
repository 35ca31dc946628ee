/*
 * Feeds the browser list of the call background data: rows, headers, sort orders, cell edits, the
 * painted bar layout and the free-text search. The order number from GetCurrentKeyNr steers nearly
 * all of it; the helpers at the top turn it into columns, captions, table fields and membership
 * numbers, so a new order has to be considered in each of them. The constructor hooks the
 * controller into the browser. Rows, calculated fields and panels read through the one table
 * object from Buildrow, while edits, printing and the double check open their own.
 */
#include "calls/call_hg_liste.h"

#include "calls/call_liste.h"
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
#include "tables/calls/call_table.h"
#include "tables/ref/locator.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"
#include "ui/lists/such_panel.h"
#include "ui/lists/such_regel_manager.h"
#include "ui/menus/tools_fkt.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "storage/db_zeilen_link.h"

#include <vector>

namespace {

// The columns of a row or header.
enum enumHGSpalte : Byte { hCall, hName, hDIG, hAGCW, hEx, hMF, hDOK, hLDK, hLoc, hMWert };

// The membership orders lie in two runs, 8 to 13 for M1 to M6 and 16 to 19 for M7 to M10, with the
// LDK order 14 between them. So MNrDesKeys(13) gives 6 and MNrDesKeys(16) gives 7. It may be asked
// only for an order that passes IstMKey: 14 would give 5.
bool IstMKey(Word key) { return (key >= 8 && key <= 13) || (key >= 16 && key <= 19); }
// The membership field (1 to 10) of a membership order, and the order of a field.
int MNrDesKeys(Word key) { return key <= 13 ? key - 7 : key - 9; }
Word KeyDesM(int n) { return static_cast<Word>(n <= 6 ? n + 7 : n + 9); }
bool Kompakt(enumbrLayoutInhalt l) { return l == ebrLayoutKurz || l == ebrLayoutIcons; }

ToSetupZusatzfelderRec& MFeld(int n) { return Setups().getZusatzfelder()->M[n]; }
ToSetupWeitere& Weitere() { return *Setups().getWeitere(); }

// The columns from left to right, with the order's own field moved to the front. Row and header
// are both built from this list, so cells and captions stay in step, and the compact and bar
// layouts take front() as the sort value. Orders without an entry, such as 5, start with the call.
std::vector<enumHGSpalte> SpaltenDerOrdnung(Word key) {
    switch (key) {
    case 2: return {hDIG, hCall, hName, hAGCW, hEx, hMF, hDOK, hLDK, hLoc};
    case 3: return {hAGCW, hCall, hName, hDIG, hEx, hMF, hDOK, hLDK, hLoc};
    case 4: return {hEx, hCall, hName, hDIG, hAGCW, hMF, hDOK, hLDK, hLoc};
    case 6: return {hMF, hCall, hName, hDIG, hAGCW, hEx, hDOK, hLDK, hLoc};
    case 7: return {hDOK, hCall, hName, hDIG, hAGCW, hEx, hMF, hLDK, hLoc};
    case 14: return {hLDK, hCall, hName, hDIG, hAGCW, hEx, hMF, hDOK, hLoc};
    default:
        if (IstMKey(key)) return {hMWert, hCall, hName, hDIG, hAGCW, hEx, hMF, hDOK, hLDK, hLoc};
        return {hCall, hName, hDIG, hAGCW, hEx, hMF, hDOK, hLDK, hLoc};
    }
}

// The values of a record read once per row.
struct TWerte {
    String call, name, dig, agcw, ex, mf, dok;
};

String Wert(TdbCall& c, const TWerte& w, enumHGSpalte s, Word key) {
    switch (s) {
    case hCall: return w.call;
    case hName: return w.name;
    case hDIG: return w.dig;
    case hAGCW: return w.agcw;
    case hEx: return w.ex;
    case hMF: return w.mf;
    case hDOK: return w.dok;
    case hLDK: return c.LDK();
    case hLoc: return c.Loc();
    case hMWert: return IstMKey(key) ? c.M(MNrDesKeys(key)) : String();
    }
    return {};
}

// The header caption of a column (the fixed ones untranslated), padded or cut to its width.
String Titel(enumHGSpalte s, Word key) {
    const auto& S = Strings();
    switch (s) {
    case hCall: return S.PadCut(u"CALL", 11, true);
    case hName: return S.PadCut(u"Name", 21, true);
    case hDIG: return S.PadCut(u"DIG", 6, true);
    case hAGCW: return S.PadCut(u"AGCW", 6, true);
    case hEx: return S.PadCut(u"EXCALL", 11, true);
    case hMF: return S.PadCut(u"MFNr", 6, true);
    case hDOK: return Weitere().DOKLang;
    // The short LDK caption is brought to the length of the long one. The limit of 255 comes
    // before the cast because a Byte wraps: a length of 256 would become 0.
    case hLDK: return S.PadCut(Weitere().LDK, static_cast<Byte>(std::min<std::size_t>(Weitere().LDKLang.size(), 255)), true);
    case hLoc: return S.PadCut(u"Loc", 6, true);
    case hMWert: return IstMKey(key) ? MFeld(MNrDesKeys(key)).Name + u" " : String();
    }
    return {};
}

Word KeyDerSpalte(enumHGSpalte s, Word key) {
    switch (s) {
    case hCall: return 1;
    case hDIG: return 2;
    case hAGCW: return 3;
    case hEx: return 4;
    case hMF: return 6;
    case hDOK: return 7;
    case hLDK: return 14;
    case hMWert: return IstMKey(key) ? key : 0;
    default: return 0;
    }
}

String Fusstext(Word key) {
    switch (key) {
    case 2: return u"DIG-Nr";
    case 3: return u"AGCW-Nr";
    case 4: return u"EXCALL";
    case 6: return u"MFNr";
    case 7: return u"DOK";
    case 14: return u"LDK";
    default: return u"CALL";
    }
}

// The caption of the order's own column, as the string grid's header shows it (trimmed).
String SortSpaltenTitel(Word key) {
    switch (key) {
    case 1: return u"CALL";
    case 2: return u"DIG";
    case 3: return u"AGCW";
    case 4: return u"EXCALL";
    case 6: return u"MFNr";
    case 7: return Trim(Weitere().DOKLang);
    case 14: return Trim(Weitere().LDK);
    default: return IstMKey(key) ? Trim(MFeld(MNrDesKeys(key)).Name) : String();
    }
}

// The table column of the order's own field.
String SortSpalte(Word key) {
    switch (key) {
    case 2: return u"CD_DIG";
    case 3: return u"CD_AGCW";
    case 4: return u"CD_EXCall";
    case 6: return u"CD_MF";
    case 7: return u"CD_DOK";
    case 14: return u"CD_LDK";
    // Order 9 gives CD_M2; an order without an entry here, such as 5, falls back to the call.
    default: return IstMKey(key) ? u"CD_M" + IntToStr(MNrDesKeys(key)) : String(u"Call");
    }
}

// The position in this list is what DoBrowSortList2Key goes by: entries 0 to 6 are fixed and the
// visible membership fields follow, so the first seven must keep their places.
std::vector<String> SortTexte() {
    std::vector<String> t = {Uebersetze(u"Call"), Uebersetze(u"DIG"), Uebersetze(u"AGCW"), Uebersetze(u"ExCall"),
                             Uebersetze(u"MF"),   Weitere().DOKLang,  Weitere().LDKLang};
    for (int n = 1; n <= 10; ++n)
        if (MFeld(n).vis) t.push_back(MFeld(n).Name);
    return t;
}


// A blank field and a lone dash both count as not filled in.
bool Gesetzt(const String& s) {
    const String t = Trim(s);
    return !t.empty() && t != u"-";
}

}  // namespace

// Answers whether a record other than eigeneRef carries the call. It walks the matches in index 1:
// with own reference 5 and records 5 and 9 of the same call, 5 is passed over and 9 answers true.
// A new record passes 0, and a blank call answers false.
bool CallHGVergeben(const String& call, Integer eigeneRef) {
    const String c = Trim(call);
    if (c.empty()) return false;
    TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
    for (bool ok = db.SearchMitIndex(Strings().AnsiUpperCase(c), 1, eDBLimitAll, eDBSearchGleich, {}); ok; ok = db.Naechste(true, true)) {
        if (Trim(db.Call()) != Strings().AnsiUpperCase(c)) break;
        if (db.getWorkRefNr() != eigeneRef) return true;
    }
    return false;
}

// =============================================================================================

TDatenCallHGBrowCtrl::TDatenCallHGBrowCtrl(TqkBrow* b, bool Uebernahme_, TdbBase* BrowdbFeld, TqkForm* SkalForm_,
                                           enumbrLayoutInhalt ebrLayout)
    : TDatenBrowCtrl(b, Uebernahme_, BrowdbFeld, SkalForm_, ebrLayout) {
    brow->brThemaMusterID = eThemaMusterIDHG;
    // The bar layout is offered only with the layout switch on and Blinde off; otherwise the
    // choice is between the long and the short layout.
    if (KV7Fkt(eKV7FktLayout) && !Setups().getLayout()->Blinde)
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutKurz) | brLayoutBit(ebrLayoutListe1), ebrLayout);
    else
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutKurz), ebrLayout);
    ID = 6;
    brow->OnCalcFields = [this](TDataSet* d) { DoBrowCalcFields(d); };
    brow->OnBrowEditorModusSave = [this](TObject* s, const String& h, const String& v) { DoBrowEditorModusSave(s, h, v); };
    brow->OnBrowTextSelectCell = [this](TObject* s, Integer c, Integer r, const String& h) { return DoBrowTextSelectCell(s, c, r, h); };
    brow->OnBrowTextausZelle = [this](TObject* s, Integer c, Integer r, const String& v) { DoBrowTextausZelle(s, c, r, v); };
    const bool obenSuche = KV7Fkt(eKV7FktSuchpanelTop);
    brow->InitBrowser(ID, BrowdbFeld, 1, nullptr, true, TKeyStr{}, TKeyStr{}, !obenSuche, SkalForm_, false, true, true, false);
    brow->OhneDrag = true;
    // Where the data list does not hand its row painter to the controller, the controller paints
    // the bar layout's panels itself.
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
        dl && dl->Grid && !dynamic_cast<IqkDBListeCtrlDienste*>(dl)) {
        malerAlt_ = dl->Grid->OnPaintPanel;
        dl->Grid->OnPaintPanel = [this, dl](TDBCtrlGrid* g, Integer i) {
            if (brow->brLayout == ebrLayoutListe1) BrowOnDrawDBListePanel(dl->Grid, i);
            else if (malerAlt_) malerAlt_(g, i);
        };
    }
    if (obenSuche) {
        const String hinweis = Uebersetze(u"Call") + u", " + Uebersetze(u"Name") + u", " + Uebersetze(u"Mitgliedschaft") + u" " +
                               Uebersetze(u"u.a.");
        const String info =
            Uebersetze(u"Du kannst hier Rufzeichen, DIG, AGCW, ExCall, MF, DOK, LDK, Name oder M-Mitgliedschaften einzeln oder "
                       u"kombiniert eingeben.") +
            u"\r\n" + Uebersetze(u"Beispiel 1: ") + u"\"" + Uebersetze(u"Zeige mir alle Rufzeichen mit DIG.") + u"\"\r\n" +
            Uebersetze(u"Beispiel 2: ") + u"\"DL1ABC\"";
        InitSuche(hinweis, 6, info, 5, 15);
    }
}

TDatenCallHGBrowCtrl::~TDatenCallHGBrowCtrl() {
    if (!brow) return;
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get()); dl && dl->Grid && malerAlt_)
        dl->Grid->OnPaintPanel = malerAlt_;
    // These handlers hold this, so they are emptied before the controller goes; a browser that
    // lives longer would otherwise call into a destroyed object.
    brow->OnCalcFields = nullptr;
    brow->OnBrowEditorModusSave = nullptr;
    brow->OnBrowTextSelectCell = nullptr;
    brow->OnBrowTextausZelle = nullptr;
}

// Made on first use and shared by row building, calculated fields and panel painting. Each of them
// links or loads it for its own row, so a value must be read before the next one runs.
TdbCall& TDatenCallHGBrowCtrl::Buildrow() {
    if (!dbCallBuildrow) dbCallBuildrow = std::make_unique<TdbCall>(eCallHG, eTreiberSQLite, eDBFlushNein);
    return *dbCallBuildrow;
}

void TDatenCallHGBrowCtrl::DoBrowBuildRow(RowRec& RR) {
    TdbCall& c = Buildrow();
    // Only the database list supplies a dataset to link to. Where the link does not take hold, the
    // record is loaded by its reference instead.
    TDataSet* ds = brow->GetDataTable() && brow->getBrowTyp() == eBrowTypDBliste ? brow->GetDataSet() : nullptr;
    TdbZeilenLink link(c, ds);
    // A record that cannot be loaded gives an empty row.
    if (!link.an() && !c.reloadRef(RR.Ref)) {
        RR.Row = {};
        return;
    }
    const TWerte w{c.Call(), Setups().FuncGrossKlein(c.Name()), c.DIG(), c.AGCW(), c.ExCall(), c.MF(), c.DOK()};
    const Word key = brow->GetCurrentKeyNr();
    const auto spalten = SpaltenDerOrdnung(key);
    String row;
    // The compact layouts get one single text: in order 2, DIG number 1234 of DL1ABC gives
    // "1234[14] DL1ABC".
    if (Kompakt(brow->brLayout)) {
        if (key == 1 || key == 5) row = w.call + u"[15] " + w.name;
        else row = Wert(c, w, spalten.front(), key) + u"[14] " + w.call;
    } else {
        // The long row joins its cells with semicolons in the sequence in which
        // DoBrowSetHeaderFooter builds the captions, visible membership fields last. A visible
        // membership field that is also the sort order therefore appears twice, at the front and
        // among the others.
        bool erste = true;
        for (enumHGSpalte s : spalten) {
            row += (erste ? u"" : u";") + Wert(c, w, s, key);
            erste = false;
        }
        for (int n = 1; n <= 10; ++n)
            if (MFeld(n).vis) row += u";" + c.M(n);
        row += u";";
    }
    RR.Row = StringToAnsi(row);
}

// Builds the header, the footer, the table from column to order and the map from caption to field
// for the current order, and hands them over in one call. Without a browser that has its driver
// nothing happens.
void TDatenCallHGBrowCtrl::DoBrowSetHeaderFooter() {
    TCol2key col2key{};
    TbrFormat format{};
    if (!brow || !brow->PBrowser || !brow->PBrowser->UsedDriver) return;
    const auto& S = Strings();
    const Word key = brow->GetCurrentKeyNr();
    const auto spalten = SpaltenDerOrdnung(key);
    const String fuss = Fusstext(key);
    String kopf;
    if (Kompakt(brow->brLayout)) {
        if (key == 1 || key == 5) {
            kopf = Titel(hCall, key) + u" " + S.PadCut(Titel(hName, key), 30, true);
        } else {
            String erste = Titel(spalten.front(), key);
            if (key == 14) erste = Weitere().LDK;
            else if (IstMKey(key)) erste = MFeld(MNrDesKeys(key)).Name;
            kopf = erste + u" " + S.PadCut(Titel(hCall, key), 20, true);
        }
        String ohne;
        // A semicolon separates columns in the header, so one inside a configured caption would
        // split the single compact column.
        for (Char ch : kopf)
            if (ch != u';') ohne += ch;
        kopf = ohne;
        // The short layout replaces the caption just built by its own, for example "DIG-Nr[14] /
        // Call" in order 2, filled up to 40 characters. The trimmed text is kept in
        // brLayoutUeberschriftKurz.
        if (brow->brLayout == ebrLayoutKurz) {
            String k;
            if (key == 1) k = u"Call[15] / Name";
            else if (key == 5) k = fuss + u"[15] / Call";
            else k = fuss + u"[14] / Call";
            kopf = S.PadCut(k, 40, true);
            brow->brLayoutUeberschriftKurz = Trim(kopf);
        }
    } else {
        // spalte counts on past the end of col2key, so columns beyond its size keep their caption
        // but get no order.
        std::size_t spalte = 0;
        for (enumHGSpalte s : spalten) {
            kopf += (spalte == 0 ? u"" : u";") + Titel(s, key);
            if (spalte < col2key.size()) col2key[spalte] = KeyDerSpalte(s, key);
            ++spalte;
        }
        for (int n = 1; n <= 10; ++n) {
            if (!MFeld(n).vis) continue;
            kopf += u";" + MFeld(n).Name + u" ";
            if (spalte < col2key.size()) col2key[spalte] = KeyDesM(n);
            ++spalte;
        }
        // This last column of blanks stands over the empty cell that the closing semicolon in
        // DoBrowBuildRow leaves.
        kopf += u";" + String(255, u' ');
    }
    // Pairs of caption and table column, each ended by a semicolon. The DOK and LDK captions come
    // from Titel so that they are the same texts as in the header; hidden membership fields are
    // listed as well.
    String felder = u"CALL:Call;DIG:CD_DIG;AGCW:CD_AGCW;EXCALL:CD_EXCALL;MFNr:CD_MF;" + Titel(hDOK, key) + u":CD_DOK;" +
                    Titel(hLDK, key) + u":CD_LDK;";
    for (int n = 1; n <= 10; ++n) felder += MFeld(n).Name + u":CD_M" + IntToStr(n) + u";";
    brow->SetHeaderFooter(kopf, fuss, col2key, format, felder);
}

void TDatenCallHGBrowCtrl::DoBrowInitSortList() {
    brow->Sortlistitemsclear();
    for (const String& t : SortTexte()) brow->SortlistItemsadd(t, u"");
}

// Turns a position in the SortTexte list into an order and its start key. Positions 0 to 3 are
// orders 1 to 4, 4 is 6, 5 is 7 and 6 is 14. Later ones are found by field name: with M1 hidden
// and M2 shown, position 7 is M2 and gives order 9. A position outside the list leaves order 1.
Integer TDatenCallHGBrowCtrl::DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr&) {
    const auto texte = SortTexte();
    const String text = i >= 0 && static_cast<std::size_t>(i) < texte.size() ? texte[static_cast<std::size_t>(i)] : String();
    Integer key = 1;
    if (i >= 0 && i <= 3) key = i + 1;
    else if (i == 4) key = 6;
    else if (i == 5) key = 7;
    // LDK is settled before the search by name, so a membership field of the same name cannot take
    // it over.
    if (i == 6) {
        key = 14;
    } else {
        // The last field of that name wins, also over the fixed entries.
        for (int n = 1; n <= 10; ++n)
            if (!text.empty() && text == MFeld(n).Name) key = KeyDesM(n);
    }
    const auto& S = Strings();
    // Orders 1 and 5 get an empty start key. The others get a 1 or an A behind blanks, which sorts
    // above a blank field, so a list that starts there passes over records without a value.
    switch (key) {
    case 1:
    case 5: LKey = TKeyStr{}; break;
    case 2:
    case 3:
    case 6: LKey = S.Str2KeyStr(u"    1"); break;
    case 4: LKey = S.Str2KeyStr(u"         A"); break;
    case 7: LKey = S.Str2KeyStr(u"  1"); break;
    default: LKey = S.Str2KeyStr(u"         1"); break;
    }
    if (panelsuchetop) panelsuchetop->SetCheckboxNurCaption_(text);
    return key;
}

// Brings the search text into the form of the order's keys, cut to 255 characters. An MF number is
// filled from the left to five characters, so 42 becomes three blanks and 42, as wide as the start
// key of that order; the other orders are searched in upper case.
TKeyStr TDatenCallHGBrowCtrl::DoBrowSuchFeld2KeyStr() {
    if (!brow || !brow->eFooterSuchFeld) return TKeyStr{};
    const auto& S = Strings();
    String s = brow->eFooterSuchFeld->Text();
    if (s.size() > 255) s.resize(255);
    if (brow->GetCurrentKeyNr() == 6) return S.Str2KeyStr(S.LeftPad(s, 5));
    return S.Str2KeyStr(S.AnsiUpperCase(s));
}

void TDatenCallHGBrowCtrl::Zeilendruck() {
    TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
    TZDVonBisCall bereich(brow, nullptr, &db, Uebersetze(u"Call-Liste"));
    if (bereich.Initialisiert) ToolsFkt().DoListeDruck(9, &bereich);
}

// ---------------------------------------------------------------------------------------------
// Calculated fields and cell edits

String TDatenCallHGBrowCtrl::DoBrowGetCalcField(const String& Fieldname, TdbCall& c) {
    if (Fieldname == u"Loc") return c.Loc();
    if (Fieldname == u"Name") return c.Name();
    return {};
}

void TDatenCallHGBrowCtrl::Feldfehler(const std::exception& e) {
    ProtokolliereAusnahme(u"TDatenCallHGBrowCtrl.DoBrowCalcFields");
    Messages().qkHinweis(Uebersetze(u"Datenbankfehler"), Uebersetze(u"Feldzugriff fehlgeschlagen"),
                         ToDatCall::GetDatName(eCallHG) + u" " + Utf8ToString(e.what()), false);
}

void TDatenCallHGBrowCtrl::DoBrowCalcFields(TDataSet* DataSet) {
    if (!DataSet) return;
    try {
        TdbCall& c = Buildrow();
        TdbZeilenLink link(c, DataSet);
        for (const char16_t* name : {u"Loc", u"Name"})
            if (TField* f = DataSet->FindField(name)) f->SetAsString(DoBrowGetCalcField(name, c));
    } catch (const std::exception& e) {
        Feldfehler(e);
    }
}

// Writes one edited cell back: Header names the field and Value is the new text. It loads the
// current record into a table object of its own, so the shared one from Buildrow stays untouched.
// False means that nothing was written, be it for a missing record, an unknown header, an
// unchanged value or a refused change.
bool TDatenCallHGBrowCtrl::DoBrowEditorModusSave(TObject*, const String& Header, const String& Value) {
    TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
    if (!db.reloadRef(brow->GetCurrentDatRef())) return false;
    struct Feld {
        const char16_t* id;
        String (TdbCallBase::*lies)() const;
        void (TdbCallBase::*setze)(const String&);
    };
    static const Feld felder[] = {
        {u"Call", &TdbCallBase::Call, &TdbCallBase::SetCall},         {u"Name", &TdbCallBase::Name, &TdbCallBase::SetName},
        {u"CD_DIG", &TdbCallBase::DIG, &TdbCallBase::SetDIG},          {u"CD_AGCW", &TdbCallBase::AGCW, &TdbCallBase::SetAGCW},
        {u"CD_EXCALL", &TdbCallBase::ExCall, &TdbCallBase::SetExCall}, {u"CD_MF", &TdbCallBase::MF, &TdbCallBase::SetMF},
        {u"CD_LDK", &TdbCallBase::LDK, &TdbCallBase::SetLDK},          {u"CD_LOC", &TdbCallBase::Loc, &TdbCallBase::SetLoc},
        {u"CD_DOK", &TdbCallBase::DOK, &TdbCallBase::SetDOK},
    };
    bool geaendert = false;
    bool bekannt = false;
    for (const Feld& f : felder) {
        if (Header != f.id) continue;
        bekannt = true;
        // An equal value is not set, so the record keeps its Kennung and no write takes place.
        geaendert = (db.*f.lies)() != Value;
        if (geaendert) (db.*f.setze)(Value);
        break;
    }
    // A text that is no locator writes nothing and keeps the record's mark.
    if (!bekannt && Header == u"Loc") {
        bekannt = true;
        if (Locator().CheckLocPrim(Value)) {
            geaendert = db.Loc() != Value;
            db.SetLoc(Value);
        }
    }
    for (int n = 1; !bekannt && n <= 10; ++n) {
        if (Header != u"CD_M" + IntToStr(n)) continue;
        bekannt = true;
        geaendert = db.M(n) != Value;
        db.SetM(n, Value);
    }
    if (!geaendert) return false;
    db.SetKennung(u"Z");
    // A change the table refuses, or one that would give the call a second record, is said and
    // not taken for done.
    const bool doppelt = Header == u"Call" && CallHGVergeben(db.Call(), brow->GetCurrentDatRef());
    if (doppelt || !db.Change(eDBChangeFast)) {
        Messages().qkHinweis(Uebersetze(u"Call-Hintergrunddaten"), Uebersetze(u"Eintrag nicht gespeichert"),
                             Trim(db.Call()) + u": " + Uebersetze(u"Der Eintrag konnte nicht gespeichert werden."), false);
        return false;
    }
    brow->TextausZelleChanged = true;
    return true;
}

void TDatenCallHGBrowCtrl::DoBrowTextausZelle(TObject* sender, Integer ACol, Integer, const String& Value) {
    if (brow->GetCurrentDatRef() <= 0) return;
    String kopf;
    if (auto* sg = dynamic_cast<TStringGrid*>(sender)) kopf = Trim(sg->Cells(ACol, 0));
    DoBrowEditorModusSave(sender, kopf, Value);
}

// Answers false for the column the list is sorted by. Orders 5 and 15 have no entry in
// SortSpaltenTitel, whose empty answer would let every column pass, so they are turned away before
// the comparison.
bool TDatenCallHGBrowCtrl::DoBrowTextSelectCell(TObject*, Integer, Integer, const String& Header) {
    const String h = Trim(Header);
    if (h.empty()) return false;
    const Word key = brow->GetCurrentKeyNr();
    if (key == 5 || key == 15) return false;
    return h != SortSpaltenTitel(key);
}

// ---------------------------------------------------------------------------------------------
// Bar layout

void TDatenCallHGBrowCtrl::BrowOnDrawDBListeUeberschrift() {
    const Word key = brow->GetCurrentKeyNr();
    const String rest = Uebersetze(u"Call") + u",16,150,1-5;" + Uebersetze(u"Name");
    const String ende = Uebersetze(u"Ort") + u",25,320;" + Uebersetze(u"Mitgliedschaften") + u",100,1000;";
    if (key == 1 || key == 5) {
        brow->brLayoutListe1Ueberschrift = u" ,4,50;" + rest + u",24,300;" + ende;
        return;
    }
    String sortfeld;
    switch (key) {
    case 2: sortfeld = Uebersetze(u"DIG"); break;
    case 3: sortfeld = Uebersetze(u"AGCW"); break;
    case 4: sortfeld = Uebersetze(u"ExCall"); break;
    case 6: sortfeld = Uebersetze(u"MF"); break;
    case 7: sortfeld = Uebersetze(u"DOK/Gebiet1"); break;
    case 14: sortfeld = Uebersetze(u"LDK/Gebiet2"); break;
    default: sortfeld = IstMKey(key) ? MFeld(MNrDesKeys(key)).Name : String(); break;
    }
    brow->brLayoutListe1Ueberschrift = u" ,4,50;" + sortfeld + u",20,250;" + rest + u",24,310;" + ende;
}

// A DOK of K32 with a dash as LDK gives only the DOK part; the slash appears only when both are
// set.
String TDatenCallHGBrowCtrl::PanelBezirk(const String& dok, const String& ldk) {
    String s;
    if (Gesetzt(dok)) s = Uebersetze(u"DOK/Gebiet1") + u": " + Trim(dok);
    if (Gesetzt(ldk)) s += (s.empty() ? u"" : u" / ") + Uebersetze(u"LDK/Gebiet2") + u": " + Trim(ldk);
    return s;
}

// Each part begins with a blank and its caption, and parts without a value are left out.
// Membership fields show here whenever they are filled, also when the settings hide them.
String TDatenCallHGBrowCtrl::PanelMitgliedschaften(TdbCall& c) {
    String s;
    if (Gesetzt(c.DIG())) s += u" DIG: " + Trim(c.DIG());
    if (Gesetzt(c.AGCW())) s += u" AGCW: " + Trim(c.AGCW());
    if (Gesetzt(c.MF())) s += u" MF: " + Trim(c.MF());
    for (int n = 1; n <= 10; ++n)
        if (!Trim(c.M(n)).empty()) s += u" " + MFeld(n).Name + u": " + Trim(c.M(n));
    return s;
}

void TDatenCallHGBrowCtrl::BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid*, Integer Index) {
    auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
    if (!dl) return;
    Integer aref = -1, t1 = 0, t2 = 0, tm = 0;
    TColor mc = 0;
    TGridDrawState st = 0;
    TRect r{};
    // The steps must keep this order: the preparation fills aref, r, mc and st, the link gives the
    // record, and PaintPanelVorTextout, which takes those values, comes before the first text. If
    // one of them fails, the panel gets no text.
    if (!dl->VorbereitungPaintPanel(false, Index, aref, mc, st, r, t1, t2, tm)) return;
    TdbCall& c = Buildrow();
    TdbZeilenLink link(c, brow->GetDataSet());
    if (!link.an()) return;
    if (!dl->PaintPanelVorTextout(aref, st, mc, r, -1, Index)) return;
    const Word key = brow->GetCurrentKeyNr();
    Integer left = dl->GetTextLinks(4, 50);
    // In orders 1 and 5 the call leads anyway, so the extra sort column is dropped. The name in w
    // can stay empty because no order has it at the front.
    if (key != 1 && key != 5) {
        const TWerte w{c.Call(), String(), c.DIG(), c.AGCW(), c.ExCall(), c.MF(), c.DOK()};
        dl->DoText(Trim(Wert(c, w, SpaltenDerOrdnung(key).front(), key)), left, 20, 250, true, false, true, 0, false, false);
    }
    dl->DoText(Trim(c.Call()), left, 16, 150, key == 1 || key == 5, false, true, 0, false, false);
    dl->DoText(Trim(Setups().FuncGrossKlein(c.Name())), left, 24, 300, false, false, true, 0, false, false);
    dl->DoText2(PanelBezirk(c.DOK(), c.LDK()), Trim(c.Loc()), left, 25, 320, false, false, false, clBlack);
    dl->DoText(PanelMitgliedschaften(c), left, 100, 1000, false, false, true, 0, false, false);
}

// ---------------------------------------------------------------------------------------------
// Free-text search

void TDatenCallHGBrowCtrl::DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool nur) {
    // An empty search text leaves the filter empty and the limit at 0, so the calls at the end
    // take an earlier search off again.
    String filter;
    Integer limit = 0;
    if (!RegelMgr.GetSuchbegriff().empty()) {
        const Word key = brow->GetCurrentKeyNr();
        RegelMgr.ResetFelder();
        if (nur) {
            RegelMgr.AddFeld(0, SortSpalte(key), eMatchBeginntMit, eStrNoTest, false, u"", false);
        } else {
            RegelMgr.AddFeld(0, u"Call", eMatchBeginntMit, eStrCall, false, u"", false);
            RegelMgr.AddFeld(0, u"CD_DIG", eMatchBeginntMit, estrDIG, key == 2, u"", false);
            RegelMgr.AddFeld(0, u"CD_AGCW", eMatchBeginntMit, estrAGCW, key == 3, u"", false);
            RegelMgr.AddFeld(0, u"CD_EXCALL", eMatchBeginntMit, eStrCall, key == 4, u"", false);
            RegelMgr.AddFeld(0, u"CD_MF", eMatchBeginntMit, eStrMF, key == 6, u"", false);
            RegelMgr.AddFeld(0, u"CD_DOK", eMatchBeginntMit, eStrDOK, key == 7, u"", false);
            RegelMgr.AddFeld(0, u"CD_LDK", eMatchBeginntMit, eStrLDK, key == 14, u"", false);
            for (int n = 1; n <= 10; ++n) {
                const auto& m = MFeld(n);
                // Fields that are hidden, unnamed or still carry their plain name, such as "M3"
                // for field 3, are not searched.
                if (!m.vis || m.Name.empty() || m.Name == u"M" + IntToStr(n)) continue;
                // The cast needs the values for M1 to M10 to follow each other without a gap in
                // enumStrTest.
                RegelMgr.AddFeld(0, u"CD_M" + IntToStr(n), eMatchBeginntMit, static_cast<enumStrTest>(estrM1 + n - 1),
                                 key == KeyDesM(n), u"", false);
            }
        }
        filter = RegelMgr.execute(u"Call,Rufzeichen,Calls,Station,Stationen,OM,OMs,OP,OPs", limit, brow->GetFDFilter());
    }
    // A key range left from a sort choice would narrow the result, so it is cleared. Range, filter
    // and limit are all set before SetAndUpdateBrowser refreshes the list with them.
    brow->SetLowHighKey(TKeyStr{}, TKeyStr{});
    brow->SetFDFilter(filter, true);
    brow->SetFDLimit(limit);
    brow->SetAndUpdateBrowser(0, eBrowRefNone, true, RegelMgr.GetSuchbegriff());
}
