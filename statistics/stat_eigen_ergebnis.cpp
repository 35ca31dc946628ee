/*
 * Shows the result table of an own statistic list in a browser and prints or exports it. Reinit
 * opens the browser on the result table for one definition and kind; after that the browser calls
 * back for row text, headers, widths, calculated fields and painted panels. These callbacks derive
 * their value columns from the same column list and take the values by position from the stored
 * line, so order and field names must agree between them. They also share one row record and the
 * distance and beam of the last country lookup. The definition and the browser are borrowed and
 * must outlive the controller, whose destructor still uses both.
 */
#include "statistics/stat_eigen_ergebnis.h"

#include "core/facade/paint_type.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "statistics/stat_eigen_tabellen.h"
#include "statistics/statistiken.h"
#include "storage/db_zeilen_link.h"
#include "tables/districts/dok_ldk.h"
#include "tables/districts/iota_table.h"
#include "tables/districts/us_state_county.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/ref/band_table.h"
#include "tables/ref/locator.h"
#include "tables/ref/mode_table.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"
#include "ui/lists/such_regel_manager.h"
#include "ui/menus/tools_fkt.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

#include <cmath>
#include <cstdio>

namespace {

// The name serves both as a caption and as part of a calculated field's name, so a changed
// spelling changes the field names too. The blanks are trimmed for the same reason.
String BandName(Char b) { return Strings().trim(Baender().Code2BandName(b, true)); }
String ModeName(Char m) { return Strings().trim(Modi().GetModeCode2string(m, u"")); }

// Formats with a fixed number of decimals and a comma as decimal sign, whatever sign the C library
// wrote: Zahl(12.5, 1) gives "12,5". Without decimals the value is rounded, so 1234.6 becomes
// "1235". The buffer takes at most 31 characters; longer text is cut.
String Zahl(double d, int nachkomma) {
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", nachkomma, d);
    String s;
    for (const char* p = b; *p; ++p) s += *p == '.' ? u',' : Char(*p);
    return s;
}

// The k-th value (from 1) of a ";"-list, trimmed.
String Wert(const String& zeile, Integer k) { return Strings().FindeWertCSV(k, zeile, true); }

}  // namespace

// ---------------------------------------------------------------- range

TZDVonBisDXCCList::TZDVonBisDXCCList(TqkBrow* brow, TdbProject* p, TdbStatListe* o, const String& header,
                                     enumsetStatTyp was)
    : TZDVonBisAlle(brow, p, o, header) {
    Initialisiert = true;
    DatName = u"Stat";
    SaveKeyNr = 3;
    VonSprung = true;
    BisAbbruch = true;
    // A range can only be asked for while the browser runs on key 1. With another key, or without
    // a browser, Initialisiert is taken back and Ausgabe ends without output.
    if (brow && brow->GetCurrentKeyNr() == 1) {
        Laenge = 8;
        FrageName = Statistiken().GetStatString(was, 0);
        VBTyp = eVonBisString;
    } else {
        Initialisiert = false;
    }
}

// The argument is ignored: the value is the code of the record the range stands on. An object of
// another type, or none, gives an empty string instead of a bad cast.
String TZDVonBisDXCCList::GetS(Integer) {
    auto* t = dynamic_cast<TdbStatListe*>(dbObject);
    return t ? t->Stat() : String();
}

// ---------------------------------------------------------------- controller

TStatEigListenErgebnisBrowCtrl::TStatEigListenErgebnisBrowCtrl(TqkBrow* b, bool uebernahme, enumsetStatTyp was,
                                                               const String& adxcc, TdbStatListe* def,
                                                               TdbStatListe* dbFeld, TqkForm* skal)
    : TDatenBrowCtrl(b, uebernahme, dbFeld, skal, ebrLayoutLang) {
    statwas = was;
    // The DXCC code is kept for DOK and LDK lists only; for the other kinds it is emptied so that
    // no leftover country is carried along. Reinit follows the same rule.
    asdxcc = Ist(stDOK) || Ist(stLDK) ? adxcc : String();
    dbStatListe = def;
    dbStatEigListenErgebnis = dbFeld;
    // Rows are read through this record and not through dbFeld, so building a row does not move
    // the record that DBClear and the footer count work with. The lookup tables below are likewise
    // owned here and get repositioned with each row.
    dbStatEigListenErgebnisBuildRow = std::make_unique<TdbStatListe>(eStatListeTemp, eTreiberSQLite);
    dbIOTABuildrow = std::make_unique<TdbIOTA>(eIOTAStd, eTreiberSQLite, eDBFlushNein);
    dbCountyBuildrow = std::make_unique<TdbUSStateCounty>(eUSCounty, eTreiberSQLite);
    dbStateBuildrow = std::make_unique<TdbUSStateCounty>(eUSState, eTreiberSQLite);
    dbPrefixBuildrow = std::make_unique<TdbPrefix>(ePrefix);
    dbDOKBuildrow = std::make_unique<TdbDOKLDK>(eDOK, eTreiberSQLite, eDBFlushNein);
    dbLDKBuildrow = std::make_unique<TdbDOKLDK>(eLDK, eTreiberSQLite, eDBFlushNein);
    // Without a browser the controller consists of its tables alone, which is why the other
    // methods test brow again.
    if (!brow) return;
    brow->brThemaMusterID = eThemaMusterIDStat;
    brow->freeohnespalten = true;
    brow->OhneDrag = true;
    // The painted list lays out no rows without a row height.
    if (brow->brLayoutListe1ItemHeight <= 0) brow->brLayoutListe1ItemHeight = 50;
    // The painted list first; the table view stays offered, since print switches to it.
    const bool blind = oSetups && Setups().getLayout()->Blinde;
    // With the Blinde setting the painted list is not offered at all and the table view is the
    // only one.
    if (!blind)
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutListe1), ebrLayoutListe1);
    else
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang), ebrLayoutLang);
    // The same switch, negated, goes into InitBrowser in Reinit; change both places together.
    if (KV7Fkt(eKV7FktSuchpanelTop)) InitSuche(Statistiken().GetStatString(statwas, 0), 62, String(), 5, 15);
    brow->SetSortlistVisible(false);
    // The handlers capture this, so they must be taken off the browser before the controller dies;
    // the destructor does that. OnCalcFields is missing here because Reinit sets it, just before
    // the browser is opened.
    brow->OnBuildRow = [this](RowRec& RR) { DoBrowBuildRow(RR); };
    brow->OnSetHeaderFooter = [this] { DoBrowSetHeaderFooter(); };
    brow->OnInitSortList = [this] { DoBrowInitSortList(); };
    brow->OnSortList2Key = [this](Integer i, TKeyStr& l, TKeyStr& h) { return DoBrowSortList2Key(i, l, h); };
    brow->OnBrowColWidths = [this](Integer i) { return DoBrowColWidths(i); };
    // Deleting result rows is not carried out here: the handler only answers false.
    brow->OnDatensatz_Loeschen = [] { return false; };
}

TStatEigListenErgebnisBrowCtrl::~TStatEigListenErgebnisBrowCtrl() {
    // The prefix rows are the user's reference data: closing a result deletes none of them.
    try {
        // The column widths come first, as they are read from the browser while it is still fully
        // connected.
        SchreibeSpalten();
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TStatEigListenErgebnisBrowCtrl.Destroy");  // a destructor may not raise
    }
    if (brow) {
        // The former painter is put back only if HaengeMaler replaced it. Without that test an
        // empty malerAlt_ would wipe out a handler this controller had not touched.
        if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get()); dl && dl->Grid && malerGehaengt_)
            dl->Grid->OnPaintPanel = malerAlt_;
        brow->OnBuildRow = nullptr;
        brow->OnSetHeaderFooter = nullptr;
        brow->OnInitSortList = nullptr;
        brow->OnSortList2Key = nullptr;
        brow->OnBrowColWidths = nullptr;
        brow->OnCalcFields = nullptr;
        brow->OnDatensatz_Loeschen = nullptr;
    }
}

// Copies the user's current column widths into the definition and stores it. The destructor calls
// it, so a change of width survives closing the list.
void TStatEigListenErgebnisBrowCtrl::SchreibeSpalten() {
    // A ready-made definition was never stored: writing it would at best fail and at worst
    // overwrite an own list of the same kind and name.
    if (!dbStatListe || dbStatListe->Template() || dbStatListe->Name().empty()) return;
    if (brow) {
        auto* f = dynamic_cast<TqkForm*>(brow->Owner());
        // While a zoom adjustment of the form is still pending, the grid widths do not yet fit the
        // new scale, so they are not taken over. The definition is written all the same, with the
        // widths it already had.
        const bool zoom = f && f->Form_anpassungnachzoomvorgemerkt;
        // The definition is filled for at most 40 columns, the limit that DoBrowColWidths uses as
        // well. It counts from 1 and the grid from 0: grid column 0 goes to entry 1.
        const Integer n = std::min<Integer>(brow->GridColCount(), 40);
        if (!zoom)
            for (Integer i = 1; i <= n; ++i) dbStatListe->setSpalten_(i, brow->GridColWidths(i - 1, true, true));
    }
    dbStatListe->Change();
}

// Scales a design width to the screen through the form given as SkalForm; without one the value is
// used as it is.
Integer TStatEigListenErgebnisBrowCtrl::W(Integer x) const {
    return SkalForm ? SkalForm->Wert2ScreenX(x, eFontFaktorWidth) : x;
}

// Yields the value columns in the order in which their values stand in the stored line: the k-th
// entry here belongs to the k-th value there. In an entry, b or m equal to 0 means that the column
// is not split by band or by mode. The result is empty without a definition, and for lists of what
// was not worked, which show no values.
std::vector<TStatEigListenErgebnisBrowCtrl::TSpalte> TStatEigListenErgebnisBrowCtrl::Spalten() const {
    std::vector<TSpalte> r;
    if (!dbStatListe) return r;
    const TdbStatListe& d = *dbStatListe;
    if (d.nurnichtgearbeitet()) return r;
    const String B = d.alleBaender() ? String(u"a") : d.GetBaenderSortiert();
    const String M = d.GetModiSortiert();
    // One column for everything. Its title stays empty when neither date nor call is entered, and
    // the code that builds headings uses this empty title to leave the caption out.
    if (d.alleModi() && d.alleBaender()) {
        r.push_back({0, 0, u"QSO", d.EintragDatum() || d.EintragCall() ? String(u"QSO") : String()});
    } else if (d.alleModi()) {
        for (Char b : B) r.push_back({b, 0, BandName(b), BandName(b)});
    } else if (d.alleBaender()) {
        // The field name carries the band name of 'a' behind the mode, while the visible title is
        // the mode alone. Headings must therefore use titel, and field access must use feld.
        for (Char m : M) r.push_back({0, m, ModeName(m) + u"/" + BandName(u'a'), ModeName(m)});
    } else if (d.bandoben()) {
        // The band is the outer loop here: bands 1, 2 with modes x, y give 1/x, 1/y, 2/x, 2/y. The
        // branch below turns this round and gives x/1, x/2, y/1, y/2.
        for (Char b : B)
            for (Char m : M) r.push_back({b, m, BandName(b) + u"/" + ModeName(m), BandName(b) + u"/" + ModeName(m)});
    } else {
        for (Char m : M)
            for (Char b : B) r.push_back({b, m, ModeName(m) + u"/" + BandName(b), ModeName(m) + u"/" + BandName(b)});
    }
    return r;
}

// The painted list draws its rows through this controller while it is shown.
void TStatEigListenErgebnisBrowCtrl::HaengeMaler() {
    auto* dl = brow ? dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get()) : nullptr;
    if (!dl || !dl->Grid) return;
    // A second call must not hook again: malerAlt_ would then hold our own handler, which would
    // call itself without end in the other layouts.
    if (malerGehaengt_) return;
    malerAlt_ = dl->Grid->OnPaintPanel;
    malerGehaengt_ = true;
    dl->Grid->OnPaintPanel = [this, dl](TDBCtrlGrid* g, Integer i) {
        // Only the Liste1 layout is drawn here; in other layouts the painter found at hooking time
        // goes on working.
        if (brow && brow->brLayout == ebrLayoutListe1) BrowOnDrawDBListePanel(dl->Grid, i);
        else if (malerAlt_) malerAlt_(g, i);
    };
}

// Binds the controller to a kind and a definition and opens the browser. The order matters: kind
// and definition first, since the callbacks read them; then the calculation handler; then the
// browser; and last the extra fields and the painter, which need the data set and the list
// control.
void TStatEigListenErgebnisBrowCtrl::Reinit(enumsetStatTyp was, const String& adxcc, TdbStatListe* def) {
    statwas = was;
    asdxcc = Ist(stDOK) || Ist(stLDK) ? adxcc : String();
    dbStatListe = def;
    if (!brow) return;
    brow->OnCalcFields = [this](TDataSet* ds) { DoBrowCalcFields(ds); };
    brow->InitBrowser(0, browdbFeld, 1, nullptr, false, TKeyStr{}, TKeyStr{}, !KV7Fkt(eKV7FktSuchpanelTop), SkalForm,
                      false, true, true, true);
    if (auto* q = dynamic_cast<TFDQuery*>(brow->GetDataSet())) {
        std::vector<String> felder = {WaehleSprachText(u"Region", u"Country"), u"Name", u"State",
                                      WaehleSprachText(u"Richtung", u"Beam"), WaehleSprachText(u"Entfernung", u"Distance")};
        // The names must be exactly those that DoBrowCalcFields fills and DoBrowSetHeaderFooter
        // refers to. Names that exist already are skipped below, so a repeated Reinit adds no
        // field twice.
        for (const TSpalte& s : Spalten()) felder.push_back(s.feld);
        for (const String& f : felder)
            if (!q->FindField(f)) q->AddCalcField(f, 255);
        // A query that is already open is refreshed, so that the rows it holds also get values in
        // the fields just added.
        if (q->Active()) q->Refresh();
    }
    HaengeMaler();
}

// Empties the table first and then lets the browser read again; the other way round it would go on
// showing the old rows.
void TStatEigListenErgebnisBrowCtrl::DBClear() {
    if (dbStatEigListenErgebnis) dbStatEigListenErgebnis->LeereTabelle(false);
    if (brow && brow->PBrowser) brow->SetAndUpdateBrowser(0, eBrowRefExakt, true, String());
}

// Composes the footer from kind, restriction, row count and legend, for instance " X gearbeitet:
// 12    (w=worked  c=confirmed)" for kind X. When several restrictions are set, the first one in
// the chain names the list, so the order of the tests decides the text.
String TStatEigListenErgebnisBrowCtrl::GetErgebnisFuss() {
    if (!dbStatListe) return {};
    const TdbStatListe& d = *dbStatListe;
    String s = u" " + Statistiken().GetStatString(statwas, 0) + u" ";
    if (d.nurnichtgearbeitet())
        s += Uebersetze(u"nicht gearbeitet");
    else if (d.nurNichtBestaetigt())
        s += Uebersetze(u"nicht bestätigt");
    else if (d.AuchLeere())
        s += Uebersetze(u"gesamt");
    else if (d.nurBestaetigteQSO())
        s += Uebersetze(u"nur bestätigt QSO");
    else
        s += Uebersetze(u"gearbeitet");
    Integer n = 0;
    if (dbStatEigListenErgebnis) {
        dbStatEigListenErgebnis->ClearPrim();
        n = dbStatEigListenErgebnis->UsedRecs();
    }
    s += u": " + IntToStr(n);
    if (Ist(stDXCC) && d.auchdeleted()) s += u"   " + Uebersetze(u"(incl. deleted)");
    // The legend explains the letters w and c. It is left out when calls or dates are entered, and
    // for lists of what was not worked, as those have no value columns.
    if (!d.EintragCall() && !d.EintragDatum() && !d.nurnichtgearbeitet()) s += u"    (w=worked  c=confirmed)";
    return s;
}

// Counts columns from 1 and must follow the column order of ZeilenText: code, name, beam,
// distance, values. With name and beam shown, column 2 is the name, 3 and 4 are beam and distance,
// and values begin at 5; without the name, beam and distance move to 2 and 3. Outside 1 to 40 the
// width is 0.
Integer TStatEigListenErgebnisBrowCtrl::DoBrowColWidths(Integer i) {
    if (i < 1 || i > 40 || !dbStatListe) return 0;
    const TdbStatListe& d = *dbStatListe;
    const bool name = d.statname(), beam = d.EntfBeam() && Ist(stDXCC);
    if (i == 1) return W(50);
    if (i == 2 && name) return W(100);
    if ((i == 3 || i == 4) && beam && name) return W(50);
    if ((i == 2 || i == 3) && beam && !name) return W(50);
    if (d.EintragDatum() && d.EintragCall()) return W(120);
    if (d.EintragDatum() || d.EintragCall()) return W(70);
    return W(30);
}

// Looks up the text for one named field of the row that t stands on; an unknown name or a failed
// search gives an empty string. The lookups move the shared tables, and "Land" also sets richtung
// and entfernung, so some callers use it just for that effect.
String TStatEigListenErgebnisBrowCtrl::DoBrowGetCalcField(const String& feld, TdbStatListe& t) {
    const String code = Strings().trim(t.Stat());
    String r;
    if (feld == u"Land") {
        TdbPrefix& p = *dbPrefixBuildrow;
        // Three attempts, from exact to loose. FindeDXCC reports a hit with 0, and a hit without a
        // country name counts as a miss. Next the code is tried with a trailing "-", so "DL" is
        // looked for as "DL-". The last search may land on a neighbouring entry, hence the
        // comparison of its DXCC with the code.
        bool da = p.FindeDXCC(code, true) == 0 && !p.Country().empty();
        if (!da) da = p.FindeNr(code + u"-") || p.FindePrefixMenue(code, u"-");
        if (!da)
            da = p.SearchDXCC(code, eDBLimit1, eDBSearchCheckedAlle) && Strings().trim(p.DXCC()) == code;
        // Reset before the calculation: otherwise a row without a known country or usable locator
        // would show distance and beam of the row before.
        entfernung = richtung = 0;
        if (da) {
            r = p.Country();
            double e = 0, b = 0;
            if (oSetups && Locator().LocLoc2Entf(Setups().GetEigLoc(nullptr), p.Loc(), u"", e, b)) {
                entfernung = e;
                richtung = b;
            }
        }
    } else if (feld == u"WAE") {
        if (dbPrefixBuildrow->FindeWAEPrim(code)) r = dbPrefixBuildrow->Country();
    } else if (feld == u"WAS") {
        if (dbStateBuildrow->FindeState(code)) r = dbStateBuildrow->Name();
    } else if (feld == u"County") {
        // A county without a name counts as not found. The state is put in brackets behind the
        // name, since the same county name occurs in several states.
        if (dbCountyBuildrow->FindeCountyKZ(code) && !dbCountyBuildrow->County().empty())
            r = dbCountyBuildrow->County() + u"(" + dbCountyBuildrow->State() + u")";
    } else if (feld == u"DOK" || feld == u"LDK") {
        TdbDOKLDK& d = feld == u"DOK" ? *dbDOKBuildrow : *dbLDKBuildrow;
        // The row's own DXCC is tried first, then entries stored under a blank DXCC.
        if (d.FindeDXCCDOK(t.DXCC(), code) || d.FindeDXCCDOK(u" ", code)) r = Strings().Konv2MW(d.Name());
    } else if (feld == u"IOTA") {
        if (dbIOTABuildrow->FindeNr(code)) r = dbIOTABuildrow->Name();
    } else if (feld == u"del") {
        // The mark on the line itself wins, and the prefix table is asked only without it. The two
        // answers differ in a leading blank, so ZeilenText trims before it compares.
        if (t.Del())
            r = u" (del.)";
        else if (dbPrefixBuildrow->FindeDXCC(code, true) == 0 && dbPrefixBuildrow->IstDeleted())
            r = u"(del.)";
    }
    return r;
}

// Builds the semicolon text of one row: code, then name, then beam and distance if wanted, then
// the stored values. DoBrowSetHeaderFooter has to produce the same sequence. The definition is
// used without a test, so the caller must have checked it, and t must already stand on the row.
String TStatEigListenErgebnisBrowCtrl::ZeilenText(TdbStatListe& t) {
    const TdbStatListe& d = *dbStatListe;
    const String code = t.Stat();
    String s = u" " + code;
    // A deleted entity, by its line's mark or by the prefix table: "-" before the code.
    if (Ist(stDXCC) && Strings().trim(DoBrowGetCalcField(u"del", t)) == u"(del.)")
        s = u" " + Strings().PadCut(u"-" + code, 6, true);
    if (d.statname()) {
        const char16_t* f = Ist(stDXCC)     ? u"Land"
                            : Ist(stDOK)    ? u"DOK"
                            : Ist(stLDK)    ? u"LDK"
                            : Ist(stWAE)    ? u"WAE"
                            : Ist(stState)  ? u"WAS"
                            : Ist(stCounty) ? u"County"
                            : Ist(stIOTA)   ? u"IOTA"
                                            : nullptr;
        // Padded or cut to 25 characters, the same width as the caption in the header. A kind
        // without a lookup table gets no name part, neither here nor there.
        if (f) s += u";" + Strings().PadCut(DoBrowGetCalcField(f, t), 25, true);
    }
    if (Ist(stDXCC) && d.EntfBeam()) {
        // The returned name is dropped; the call is needed because it sets richtung and entfernung
        // for this row. With the name shown, the lookup above has already done it.
        if (!d.statname()) DoBrowGetCalcField(u"Land", t);
        s += u";" + Zahl(richtung, 1) + u";" + Zahl(entfernung, 0);
    }
    s += t.Zeile();
    // Where two of these characters meet, one is removed. Only the first such pair in the row is
    // handled.
    const size_t p = s.find(u"\u00b3\u00b3");
    if (p != String::npos) s.erase(p, 1);
    return s;
}

// Delivers the text of one row to the browser. In a list on a data set the record is linked to the
// current data set row; otherwise ds is null, the link is not active and the record is loaded by
// its reference.
void TStatEigListenErgebnisBrowCtrl::DoBrowBuildRow(RowRec& RR) {
    if (!dbStatListe) return;
    TdbStatListe& t = *dbStatEigListenErgebnisBuildRow;
    TDataSet* ds = brow && brow->getBrowTyp() == eBrowTypDBliste ? brow->GetDataSet() : nullptr;
    TdbZeilenLink link(t, ds);
    if (!link.an()) t.reloadRef(RR.Ref);
    RR.Row = StringToAnsi(ZeilenText(t));
}

// Supplies two descriptions of the same columns: kopf is the caption line for the text rows,
// felder pairs each caption with a field as "caption:field;" for the data grid.
void TStatEigListenErgebnisBrowCtrl::DoBrowSetHeaderFooter() {
    if (!brow || !brow->PBrowser || !dbStatListe) return;
    const TdbStatListe& d = *dbStatListe;
    const String stat = Statistiken().GetStatString(statwas, 0);
    String kopf = u" " + Strings().PadCut(stat, 12, true);
    if (d.statname()) {
        String n;
        if (Ist(stDXCC) || Ist(stWAE))
            n = WaehleSprachText(u"Region", u"Country");
        else if (Ist(stDOK))
            n = WaehleSprachText(u"Name", u"Name");
        else if (Ist(stState))
            n = u"State";
        else if (Ist(stCounty) || Ist(stIOTA) || Ist(stLDK))
            n = u"Name";
        if (!n.empty()) kopf += u";" + Strings().PadCut(n, 25, true);
    }
    if (Ist(stDXCC) && d.EntfBeam())
        kopf += u";" + WaehleSprachText(u"Richtung", u"Beam") + u";" + WaehleSprachText(u"Entfernung", u"Distance");
    const auto spalten = Spalten();
    for (const TSpalte& s : spalten) {
        // The undivided column adds its semicolon even with an empty title, so that the header
        // keeps as many parts as the row.
        if (s.b == 0 && s.m == 0)
            kopf += u";" + (s.titel.empty() ? String() : String(u"QSO") + String(20, u' '));
        else
            kopf += u";" + s.titel + (s.m ? u" " : u"");
    }
    String felder = stat + u":Stat;";
    if (d.alleBaender()) {
        felder += u"QSO" + String(20, u' ') + u":" + BandName(u'a') + u";";
        for (const TSpalte& s : spalten)
            if (s.m) felder += ModeName(s.m) + u"        :" + s.feld + u";";
    }
    // The data grid of the table view: every caption to its calculated field.
    if (d.statname()) {
        // The field names depend on the language, as they do in Reinit and DoBrowCalcFields. All
        // three must ask for the same pair of words, or the column finds no field.
        const String land = WaehleSprachText(u"Region", u"Country");
        if (Ist(stDXCC) || Ist(stWAE)) felder += land + u":" + land + u";";
        else if (Ist(stState)) felder += u"State:State;";
        else felder += u"Name:Name;";
    }
    if (Ist(stDXCC) && d.EntfBeam())
        for (const String& n : {WaehleSprachText(u"Richtung", u"Beam"), WaehleSprachText(u"Entfernung", u"Distance")})
            felder += n + u":" + n + u";";
    for (const TSpalte& s : spalten)
        if (!s.titel.empty()) felder += s.titel + u":" + s.feld + u";";
    brow->SetHeaderFooter(kopf, u"", TCol2key{}, TbrFormat{}, felder);
}

void TStatEigListenErgebnisBrowCtrl::DoBrowInitSortList() {
    if (!brow) return;
    brow->Sortlistitemsclear();
    brow->SortlistItemsadd(Uebersetze(u"Name"), u"");
}

// Turns the sort index, counted from 0, into a key number and leaves out keys 3 and 8: 0 gives 1,
// 1 gives 2, 2 gives 4, 5 gives 7 and 6 gives 9. The key bounds stay untouched. Index 0 leads to
// key 1, the one that printing and export require.
Integer TStatEigListenErgebnisBrowCtrl::DoBrowSortList2Key(Integer i, TKeyStr&, TKeyStr&) {
    Integer k = i + 1;
    if (k > 2) ++k;
    if (k > 7) ++k;
    return k;
}

// Fills the calculated fields of the data set's current row. Exceptions are caught, logged and
// shown here, so that they do not escape into the data set that called the handler.
void TStatEigListenErgebnisBrowCtrl::DoBrowCalcFields(TDataSet* ds) {
    if (!ds || !dbStatListe) return;
    const TdbStatListe& d = *dbStatListe;
    TdbStatListe& t = *dbStatEigListenErgebnisBuildRow;
    try {
        TdbZeilenLink link(t, ds);
        auto setze = [ds](const String& name, const String& wert) {
            // A field that the data set does not have is passed over silently, so a definition and
            // a query that differ for a moment raise nothing.
            if (TField* f = ds->FindField(name)) f->SetAsString(wert);
        };
        const String land = WaehleSprachText(u"Region", u"Country");
        if (d.statname()) {
            if (Ist(stDXCC)) setze(land, DoBrowGetCalcField(u"Land", t));
            else if (Ist(stDOK)) setze(u"Name", DoBrowGetCalcField(u"DOK", t));
            else if (Ist(stLDK)) setze(u"Name", DoBrowGetCalcField(u"LDK", t));
            else if (Ist(stWAE)) setze(land, DoBrowGetCalcField(u"WAE", t));
            else if (Ist(stState)) setze(u"State", DoBrowGetCalcField(u"WAS", t));
            else if (Ist(stCounty)) setze(u"Name", DoBrowGetCalcField(u"County", t));
            else if (Ist(stIOTA)) setze(u"Name", DoBrowGetCalcField(u"IOTA", t));
        }
        if (Ist(stDXCC) && d.EntfBeam()) {
            // Called for richtung and entfernung; the two lines below would otherwise show values
            // left from another row.
            DoBrowGetCalcField(u"Land", t);
            setze(WaehleSprachText(u"Richtung", u"Beam"), Zahl(richtung, 1));
            setze(WaehleSprachText(u"Entfernung", u"Distance"), Zahl(entfernung, 0));
        }
        const String zeile = t.Zeile();
        // The stored line begins with its separator. For ";w;c" the rest is "w;c", and values 1
        // and 2 are "w" and "c"; with the first character kept, each value would slip one column
        // to the right.
        const String rest = zeile.empty() ? String() : zeile.substr(1);
        Integer k = 0;
        for (const TSpalte& s : Spalten()) setze(s.feld, Wert(rest, ++k));
    } catch (const std::exception& e) {
        ProtokolliereAusnahme(u"TStatEigListenErgebnisBrowCtrl.DoBrowCalcFields");
        Messages().qkHinweis(Uebersetze(u"Datenbankfehler"), Uebersetze(u"Feldzugriff fehlgeschlagen"),
                             u"KVSTATT " + Utf8ToString(e.what()), false);
    }
}

// Builds the heading description of the painted list, one entry per column with title, share and
// width. The panel painter uses matching figures, so a change to one needs the same change to the
// other.
void TStatEigListenErgebnisBrowCtrl::BrowOnDrawDBListeUeberschrift() {
    if (!brow || !dbStatListe) return;
    const TdbStatListe& d = *dbStatListe;
    const String S = Statistiken().GetStatString(statwas, 0);
    const bool beam = Ist(stDXCC) && d.EntfBeam();
    if (d.nurnichtgearbeitet()) {
        brow->brLayoutListe1Ueberschrift =
            beam ? u" ,1,50;" + S + u",5,150,1;" + Uebersetze(u"Name") + u",10,400;" + Uebersetze(u"Entfernung") +
                       u",5,100;" + Uebersetze(u"Richtung") + u",5,100;"
                 : u" ,1,50;" + S + u",5,150,1;" + Uebersetze(u"Name") + u",10,1000;";
        return;
    }
    String t = u" ,1,50;" + S + u",10,160,1;";
    if (beam) t += Uebersetze(u"Entf./Richtg.") + u",5,100;";
    const auto spalten = Spalten();
    // Zero when there is nothing to divide up: no columns, or just the undivided one without a
    // title. The test on n below then also keeps teile from dividing by zero.
    const Integer n = d.alleModi() && d.alleBaender() && spalten.size() == 1 && spalten[0].titel.empty()
                          ? 0
                          : Integer(spalten.size());
    Integer p = 0, w = 0;
    if (n > 0) {
        // The shares in front of the values are 1 and 10, which leaves 89 of 100; the beam column
        // takes another 5, which leaves 84. The widths follow the same sum: 50 and 160 make 210,
        // with 100 more for the beam column 310.
        const double T = beam ? 84 : 89;
        const Integer panel = brow->Width();
        const double F = panel - (beam ? W(310) : W(210));
        auto teile = [n](double x) {
            // Rounds up only above a fraction of 0.7, so that the columns rarely exceed the
            // available space: 89 over 5 columns is 17.8 and gives 18, 89 over 3 is 29.67 and
            // gives 29.
            const double q = x / n;
            return Integer(q - std::floor(q) > 0.7 ? std::lround(q) : std::floor(q));
        };
        p = teile(T);
        w = teile(F);
    }
    for (const TSpalte& s : spalten) {
        if (s.b == 0 && s.m == 0) {
            if (!s.titel.empty()) t += u"QSO,20,200;";
            continue;
        }
        String titel = s.titel;
        const size_t slash = titel.find(u'/');
        // Splits the title at its first slash into two lines, band and mode one above the other,
        // to keep the columns narrow.
        if (slash != String::npos) titel = titel.substr(0, slash) + u"\r\n" + titel.substr(slash + 1);
        t += titel + u"," + IntToStr(p) + u"," + IntToStr(w) + u";";
    }
    brow->brLayoutListe1Ueberschrift = t;
}

// Paints one row of the painted list. The preparation must succeed first, as it supplies the row
// reference, colours and rectangle; then the record is linked to the data set row, and only then
// is text put out. If either step of the list control answers false, nothing more is drawn.
void TStatEigListenErgebnisBrowCtrl::BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid*, Integer Index) {
    auto* dl = brow ? dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get()) : nullptr;
    if (!dl || !dbStatListe) return;
    Integer aref = -1, t1 = 0, t2 = 0, tm = 0;
    TColor mc = 0;
    TGridDrawState st = 0;
    TRect r{};
    if (!dl->VorbereitungPaintPanel(false, Index, aref, mc, st, r, t1, t2, tm)) return;
    TdbStatListe& t = *dbStatEigListenErgebnisBuildRow;
    TdbZeilenLink link(t, brow->GetDataSet());
    if (!dl->PaintPanelVorTextout(aref, st, mc, r, -1, Index)) return;
    const TdbStatListe& d = *dbStatListe;
    const bool beam = Ist(stDXCC) && d.EntfBeam();
    String code = t.Stat(), name;
    if (d.statname()) {
        if (Ist(stDXCC)) {
            code += DoBrowGetCalcField(u"del", t);
            name = DoBrowGetCalcField(u"Land", t);
        } else if (Ist(stDOK)) name = DoBrowGetCalcField(u"DOK", t);
        else if (Ist(stLDK)) name = DoBrowGetCalcField(u"LDK", t);
        else if (Ist(stCounty)) name = DoBrowGetCalcField(u"County", t);
        else if (Ist(stIOTA)) name = DoBrowGetCalcField(u"IOTA", t);
        else if (Ist(stWAE)) name = DoBrowGetCalcField(u"WAE", t);
        else if (Ist(stState)) name = DoBrowGetCalcField(u"WAS", t);
    }
    // Without the name column nobody has looked up the country yet, so it is done here for beam
    // and distance alone.
    if (beam && !d.statname()) DoBrowGetCalcField(u"Land", t);
    Integer left = dl->GetTextLinks(1, 50);
    if (d.nurnichtgearbeitet()) {
        dl->DoText(code, left, 5, 150, true, false, false, 0, false, false);
        dl->DoText(name, left, 10, beam ? 400 : 1000, false, false, false, 0, false, false);
        if (beam) {
            dl->DoText(Zahl(richtung, 1) + u" grd", left, 5, 100, false, false, false, 0, false, false);
            dl->DoText(Zahl(entfernung, 0) + u" km", left, 5, 100, false, false, false, 0, false, false);
        }
        return;
    }
    // Maximised, code and name stand side by side, otherwise one above the other. Both forms take
    // the same room: shares 3 and 7 make 10, widths 50 and 100 make 150.
    if (brow->browmax) {
        dl->DoText(code, left, 3, 50, true, false, false, 0, false, false);
        dl->DoText(name, left, 7, 100, false, false, false, 0, false, false);
    } else {
        dl->DoText2(code, name, left, 10, 150, true, false, false, clBlack);
    }
    left += W(10);
    if (beam) dl->DoText2(Zahl(richtung, 1) + u" grd", Zahl(entfernung, 0) + u" km", left, 5, 100, false, false, false, clBlack);
    const String zeile = t.Zeile();
    const String rest = zeile.empty() ? String() : zeile.substr(1);
    Integer k = 0;
    const auto spalten = Spalten();
    const Integer n = Integer(spalten.size());
    // At least 1, because the integer division would give 0 with more than 89 columns. Without
    // columns the division is skipped.
    const Integer p = n ? std::max<Integer>(1, Integer((beam ? 84 : 89) / n)) : 0;
    for (size_t i = 0; i < spalten.size(); ++i) {
        const String v = Wert(rest, ++k);
        // A value with a colon is shown on two lines, split at the first colon: "a:b" puts "a"
        // above "b". Other values stay on one line and get a blank before each slash.
        const size_t dp = v.find(u':');
        if (dp == String::npos) {
            String s;
            for (Char c : v) s += c == u'/' ? String(u" /") : String(1, c);
            dl->DoText(s, left, p, 200, false, false, false, 0, false, false);
        } else {
            dl->DoText2(v.substr(0, dp), v.substr(dp + 1), left, p, 200, false, false, false, clBlack);
        }
    }
}

// Turns the search term into a filter on the result. An empty term leaves filter and limit empty,
// which lifts an earlier search and shows the whole list again.
void TStatEigListenErgebnisBrowCtrl::DoOnBtnSuchePrim(TqkSuchRegelManager& mgr, bool) {
    if (!brow) return;
    String filter;
    Integer limit = 0;
    if (!mgr.GetSuchbegriff().empty()) {
        const char16_t* worte = Ist(stDXCC)     ? u"Land,DXCC,Länder,DXCCs"
                                : Ist(stDOK)    ? u"DOK,OV,Ortsverband,Gebiet,Gebiete"
                                : Ist(stLDK)    ? u"LDK,Gebiet,Gebiete"
                                : Ist(stWAE)    ? u"WAE,Land,Länder"
                                : Ist(stState)  ? u"WAS,State"
                                : Ist(stLoc4)   ? u"Locator,Loc,Locs"
                                : Ist(stCounty) ? u"County,Counties"
                                : Ist(stIOTA)   ? u"IOTA,IOTA-Nummern,Insel,Insel,Inselgruppe,Inselgruppen,Isle,Island,Ilses"
                                                : u"Stat";
        // The field list is rebuilt for each search, as the kind of statistic decides how Stat is
        // compared: as a DXCC for DXCC and WAE, as a DOK for DOK, and by its beginning for the
        // rest.
        mgr.ResetFelder();
        if (Ist(stDXCC) || Ist(stWAE))
            mgr.AddFeld(0, u"Stat", eMatchUndef, eStrDXCC3, false, String(), false);
        else if (Ist(stDOK))
            mgr.AddFeld(0, u"Stat", eMatchUndef, eStrDOK, false, String(), false);
        else
            mgr.AddFeld(0, u"Stat", eMatchBeginntMit, eStrNoTest, false, String(), false);
        filter = mgr.execute(worte, limit, brow->GetFDFilter());
    }
    // Filter and limit must be set before the update, which reads the rows with them.
    brow->SetFDFilter(filter, true);
    brow->SetFDLimit(limit);
    brow->SetAndUpdateBrowser(0, eBrowRefNone, true, mgr.GetSuchbegriff());
}

// Common path of the three outputs: 0 prints, 1 writes HTML, 2 writes CSV, and other values do
// nothing. The range works on a temporary record of its own, so the browser's record keeps its
// position.
void TStatEigListenErgebnisBrowCtrl::Ausgabe(int art) {
    if (!brow) return;
    TdbStatListe t(eStatListeTemp, eTreiberSQLite);
    TdbProject* p = oProjecte ? Projecte().getAktProject() : nullptr;
    TZDVonBisDXCCList bereich(brow, p, &t, Statistiken().GetStatString(statwas, 0), statwas);
    if (!bereich.Initialisiert) return;
    if (art == 0) ToolsFkt().DoListeDruck(16, &bereich);
    if (art == 1) ToolsFkt().DoListeHTML(16, &bereich);
    if (art == 2) ToolsFkt().DoListeCSV(16, &bereich);
}

// Prints from the table view only. In another view it tells the user, switches over and returns
// without printing, so that widths can be adjusted first; the next call then prints.
void TStatEigListenErgebnisBrowCtrl::DoDruck() {
    if (brow && brow->GetbrLayout() != ebrLayoutLang) {
        Messages().qkHinweis(Uebersetze(u"Drucken"), Uebersetze(u"Druck nur in der Tabellenansicht möglich"),
                             Uebersetze(u"Die Liste wird jetzt in der Tabellenansicht geöffnet. Hier können die "
                                        u"Spaltenbreiten bei Bedarf angepaßt werden. Betäige dann noch einmal den "
                                        u"Schalter ") +
                                 u"\"" + Uebersetze(u"Drucken") + u"\".",
                             false);
        brow->ChangebrLayout(ebrLayoutLang, 0, ID, false);
        return;
    }
    Ausgabe(0);
}

// HTML and CSV go out from whichever view is open; the switch to the table view applies to
// printing alone.
void TStatEigListenErgebnisBrowCtrl::DoHTML() { Ausgabe(1); }
void TStatEigListenErgebnisBrowCtrl::DoExport() { Ausgabe(2); }
