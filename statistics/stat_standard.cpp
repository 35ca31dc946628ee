/*
 * Connects a browser list to the table of statistics counters and supplies its key ranges,
 * headers, row texts, painted rows and searches. The list works in two views: the all view shows
 * the totals row of each name, the detail view the mode and band rows of a single name. The
 * constructor installs callbacks in the browser and then runs ReInit, which stores the kind,
 * country and filter before the browser is initialised, because the callbacks read these members.
 * Row texts, computed columns and sort orders share one build-row entity, so the record it stands
 * on matters between calls. Key numbers tie the parts together: 1 to 3 serve kinds without a
 * country part, 4 to 6 the same orders for DOK and LDK, and 3 and 6 mean the all view.
 */
#include "statistics/stat_standard.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/panes/le_logliste_rolle.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "statistics/db_statistik.h"
#include "statistics/statistiken.h"
#include "storage/db_zeilen_link.h"
#include "tables/districts/dok_ldk.h"
#include "tables/districts/iota_table.h"
#include "tables/districts/us_state_county.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/projects/project.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"
#include "ui/browser/kbrowser.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"
#include "ui/lists/such_regel_manager.h"
#include "platform/vcl/dbcgrids.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

namespace {

// The flag is accepted both as the digit character and as the raw value 1; anything else counts as
// a mode group.
bool IstEinzelmode(char16_t mcs) { return mcs == u'1' || mcs == char16_t(1); }

// The counter table's name for messages.
String TabellenName(TdbStatistik* s) {
    // Works without an entity or a project too, falling back to a fixed name, so that an error
    // message can be built in either case.
    auto* p = s ? s->getdbProjectFest() : nullptr;
    return p ? ToDatStatistik::TabellenName(p->autore()) : String(u"KVST");
}

}  // namespace

// =============================================================================================

TStatistikBrowCtrl::TStatistikBrowCtrl(TqkBrow* b, bool Uebernahme_, TdbProject* p, TdbStatistik* browdbfeld, TqkForm* Skal,
                                       Integer aID, enumsetStatTyp awas)
    : TDatenBrowCtrl(b, Uebernahme_, browdbfeld, Skal, ebrLayoutLang), dbProject(p) {
    // These two are set before the null check, so they hold even for a controller without a
    // browser.
    alleanzeigen = true;
    ID = aID;
    if (!brow) return;
    // With the Blinde setting the rows appear as text lines built by ZeilenText; otherwise the
    // painted list is used. ReInit makes the same distinction.
    if (!Setups().getLayout()->Blinde)
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutListe1), ebrLayoutListe1);
    else
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang), ebrLayoutLang);
    brow->brThemaMusterID = eThemaMusterIDStat;
    // The painted list lays out no rows without a row height.
    if (brow->brLayoutListe1ItemHeight <= 0) brow->brLayoutListe1ItemHeight = 30;
    brow->OhneDrag = true;
    // The callbacks capture this, so they must not outlive the controller; the destructor clears
    // them.
    brow->OnBuildRow = [this](RowRec& RR) { DoBrowBuildRow(RR); };
    brow->OnSetHeaderFooter = [this] { DoBrowSetHeaderFooter(); };
    brow->OnInitSortList = [this] { DoBrowInitSortList(); };
    brow->OnSortList2Key = [this](Integer i, TKeyStr& l, TKeyStr& h) { return DoBrowSortList2Key(i, l, h); };
    brow->OnSuchFeld2KeyStr = [this] { return DoBrowSuchFeld2KeyStr(); };
    brow->OnBefore_Loesch = [] { return false; };
    // The painted rows: where the data list does not hand its row painter to the controller, the
    // controller paints the rows of the painted view itself.
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
        dl && dl->Grid && !dynamic_cast<IqkDBListeCtrlDienste*>(dl)) {
        // The previous painter is kept because the replacement still calls it for layouts other
        // than the painted list, and because the destructor puts it back.
        malerAlt_ = dl->Grid->OnPaintPanel;
        dl->Grid->OnPaintPanel = [this, dl](TDBCtrlGrid* g, Integer i) {
            if (brow->brLayout == ebrLayoutListe1) BrowOnDrawDBListePanel(dl->Grid, i);
            else if (malerAlt_) malerAlt_(g, i);
        };
    }
    // Columns and keys stand before the list reads anything.
    String knopf, caption;
    // ReInit takes the set by non-const reference and writes to it, hence the local copy. The
    // button text and caption it returns are not needed here.
    enumsetStatTyp w = awas;
    // The previous lock state is restored instead of simply clearing it, so a lock that was
    // already in force stays in force.
    const bool alt = brow->Datenzugriff_gesperrt;
    brow->Datenzugriff_gesperrt = true;
    // Starts in the all view without a filter and with DL as the country, which matters only for
    // DOK and LDK. A later ReInit replaces these values.
    ReInit(aID, false, w, knopf, true, caption, u"DL", String());
    brow->Datenzugriff_gesperrt = alt;
}

// Detaches the callbacks, including OnCalcFields, which ReInit installs; a browser that lives
// longer would otherwise call into a destroyed controller.
TStatistikBrowCtrl::~TStatistikBrowCtrl() {
    if (!brow) return;
    brow->OnBuildRow = nullptr;
    brow->OnSetHeaderFooter = nullptr;
    brow->OnInitSortList = nullptr;
    brow->OnSortList2Key = nullptr;
    brow->OnSuchFeld2KeyStr = nullptr;
    brow->OnBefore_Loesch = nullptr;
    brow->OnCalcFields = nullptr;
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get()); dl && dl->Grid && malerAlt_)
        dl->Grid->OnPaintPanel = malerAlt_;
}

// Creates the entity on first use and hands out the same one afterwards. Callers move it to other
// records, so nobody may expect it to stay on a row across calls, except DoBrowSortList2Key, which
// deliberately reads the name it stands on.
TdbStatistik& TStatistikBrowCtrl::Buildrow() {
    if (!dbStatistikBuildrow)
        dbStatistikBuildrow = std::make_unique<TdbStatistik>(eStatistikKV, dbProject, eDBFlushNein, eTreiberSQLite);
    return *dbStatistikBuildrow;
}

// Gives null when the browser's table is missing or of another type, so callers have to check the
// result.
TdbStatistik* TStatistikBrowCtrl::Tabelle() const { return dynamic_cast<TdbStatistik*>(browdbFeld); }

enumStatTyp TStatistikBrowCtrl::Art() const { return Statistiken().GetStatTypFromSet(was); }
// DOK and LDK names are counted per country, so their keys carry the DXCC after the kind
// character. This answer decides the key layout, the shift of the key numbers by 3 and the extra
// column.
bool TStatistikBrowCtrl::MitDXCC() const { return StatIn(stDOK, was) || StatIn(stLDK, was); }

// The kinds of the Name column, read from the top: DXCC, DOK, LDK, WAE, US state, county, IOTA.
bool TStatistikBrowCtrl::MitNameSpalte() const {
    for (enumStatTyp e : {stDXCC, stDOK, stLDK, stWAE, stState, stCounty, stIOTA})
        if (StatIn(e, was)) return true;
    return false;
}

// The column depends on the kind and on that kind's own setting: DOK with nurbestaetigtDOK set has
// it, DOK without it does not, whatever the IOTA setting says.
bool TStatistikBrowCtrl::MitBestSpalte() const {
    auto* st = Setups().getStatistik();
    return (StatIn(stDOK, was) && st->nurbestaetigtDOK) || (StatIn(stLDK, was) && st->nurbestaetigtLDK) ||
           (StatIn(stIOTA, was) && st->nurbestaetigtIOTA);
}

// Joins key parts with the separator of the table's driver, or with || when there is no table. The
// parts a, z, z then become a||z||z; an empty part still gets its separator, so positions do not
// shift.
String TStatistikBrowCtrl::Schluessel(std::initializer_list<String> teile) const {
    const String tr = browdbFeld ? browdbFeld->sqlTrenner() : String(u"||");
    String s;
    bool erst = true;
    for (const String& t : teile) {
        if (!erst) s += tr;
        s += t;
        erst = false;
    }
    return s;
}

// Brings a name to the width of its key part. ISAM keys go through PadCut at width 15, while for
// the other drivers the name is only cut: 17 characters lose the last two, 4 characters stay as
// they are.
String TStatistikBrowCtrl::Name15(const String& s) const {
    const bool isam = browdbFeld && browdbFeld->getTreiberTyp() == eTreiberIsam;
    return isam ? Strings().PadCut(s, 15, true) : s.substr(0, std::min<std::size_t>(s.size(), 15));
}

String TStatistikBrowCtrl::DXCC6(const String& s) const {
    const bool isam = browdbFeld && browdbFeld->getTreiberTyp() == eTreiberIsam;
    return isam ? Strings().PadCut(s, 6, true) : s.substr(0, std::min<std::size_t>(s.size(), 6));
}

// The all view selects the totals rows (all bands, all modes) of the kind, and for DOK and LDK of
// the country, by their leading key parts alone: every name is listed, whatever its first
// character (a bound "0" to "zzzzzz" would drop names such as "#1", "~x" or "Österreich").
String TStatistikBrowCtrl::AlleLow() const {
    const String typ(1, Statistiken().GetStatChar(Art()));
    return MitDXCC() ? Schluessel({typ, DXCC6(asdxcc), u"z", u"z"}) : Schluessel({typ, u"z", u"z"});
}
String TStatistikBrowCtrl::AlleHigh() const { return AlleLow(); }

// Reports the range and key number now in force in the browser. Without a browser both texts are
// empty and the key is 0, which none of the views here uses.
Word TStatistikBrowCtrl::BereichKey(String& low, String& high) const {
    low.clear();
    high.clear();
    if (!brow || !brow->PBrowser) return 0;
    low = kv::detail::KeyText(brow->PBrowser->LowKey_);
    high = kv::detail::KeyText(brow->PBrowser->HighKey_);
    return brow->GetCurrentKeyNr();
}

// Sets up the list for a kind, country and filter. It may be called repeatedly; the members are
// assigned first because the column and key helpers below, and the callbacks during InitBrowser,
// work from them.
void TStatistikBrowCtrl::ReInit(Integer aID, bool adruck, enumsetStatTyp& awas, String& btnKurzlangcaption, bool aalleanzeigen,
                                String& caption, const String& aasdxcc, const String& sfilter) {
    druck = adruck;
    ID = aID;
    was = awas;
    asdxcc = aasdxcc;
    alleanzeigen = aalleanzeigen;
    caption = Statistiken().GetStatString(was, 0) + Uebersetze(u"-Auswertung");
    btnKurzlangcaption = Statistiken().GetStatString(was, 1);
    Word key = 0;
    String low, high;
    // Key and range follow the filter, not aalleanzeigen. Without a filter DOK gets key 6 and DXCC
    // key 3, both limited to the totals rows; with a filter they get 4 and 1 with empty bounds, so
    // the filter alone selects the rows.
    if (sfilter.empty()) {
        key = MitDXCC() ? 6 : 3;
        low = AlleLow();
        high = AlleHigh();
    } else {
        key = MitDXCC() ? 4 : 1;
    }
    // Kept as the base condition: the searches combine their own condition with it, and whether it
    // is empty decides how the footer search works.
    hauptfdfilter = sfilter;
    if (!brow) return;
    brow->OnCalcFields = [this](TDataSet* d) { DoBrowCalcFields(d); };
    // The filter has to be in place before InitBrowser opens the list with the key and bounds
    // chosen above.
    brow->SetFDFilter(sfilter, false);
    if (!Setups().getLayout()->Blinde) brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutListe1), ebrLayoutListe1);
    const bool obenSuche = KV7Fkt(eKV7FktSuchpanelTop);
    brow->InitBrowser(aID, browdbFeld, key, nullptr, false, Strings().Str2KeyStr(low), Strings().Str2KeyStr(high),
                      aID == kStatListeDashboard || !obenSuche, SkalForm, false, true, true, false);
    // Only the tab list gets the search panel at the top, and only if none exists yet, so repeated
    // calls do not add another.
    if (aID == kStatListeTab && obenSuche && !panelsuchetop) {
        InitSuche(Statistiken().GetStatString(was, 0), kStatListeTab, String(), 0, 12);
    }
    awas = was;
}

String TStatistikBrowCtrl::getBtnCaptionAlleOderDetails() const {
    return Statistiken().GetStatString(was, alleanzeigen ? 1 : 2);
}

// Switches between the totals of all names and the details of the current name, keeping the cursor
// on that name. The columns are saved before the flag changes, since they belong to the view being
// left.
void TStatistikBrowCtrl::WechsleZuAlleOderDetails() {
    if (!brow) return;
    SchreibeSpalten();
    alleanzeigen = !alleanzeigen;
    DoBrowInitSortList();
    const Integer ref = brow->GetCurrentDatRef();
    TdbStatistik* tab = Tabelle();
    if (ref <= 0 || !tab) return;
    // A separate entity does the lookups, so the shared build row is moved only once the target
    // record is known.
    TdbStatistik temp(eStatistikKV, dbProject, eDBFlushNein, eTreiberSQLite);
    if (!temp.FindByRef(ref)) return;
    const String name = temp.SName(), dxcc = temp.DXCC();
    const String typ(1, Statistiken().GetStatChar(Art()));
    Word key = 0;
    String low, high;
    Integer neuref = ref;
    if (alleanzeigen) {
        brow->MitSuche = true;
        key = MitDXCC() ? 6 : 3;
        // Equal bounds made of leading key parts select all rows that share them: here the totals
        // rows of the kind, and for DOK and LDK of the country.
        low = high = MitDXCC() ? Schluessel({typ, DXCC6(dxcc), u"z", u"z"}) : Schluessel({typ, u"z", u"z"});
        // Looks for the totals row of the same name, so that the cursor lands on it in the all
        // view. If there is none, the old record number is kept.
        if (temp.SearchModeBandName(Art(), MitDXCC() ? dxcc : String(), u"z", u"z", name, eDBLimit1, eDBSearchGleich))
            neuref = temp.getWorkRefNr();
    } else {
        brow->MitSuche = false;
        key = MitDXCC() ? 4 : 1;
        // The name is now part of the key, so only its rows are listed. The last part 0 selects
        // the mode group rows, as the first sort order does.
        low = high = MitDXCC() ? Schluessel({typ, DXCC6(dxcc), Name15(name), u"0"}) : Schluessel({typ, Name15(name), u"0"});
    }
    // The build-row object stands on the entity, so that the sort orders find it.
    Buildrow().FindByRef(neuref);
    // Entry 0 agrees with the key and range computed above: in the detail view
    // DoBrowSortList2Key(0) also yields key 1 or 4 with the last part 0.
    brow->SetSortlistItemIndex(0);
    brow->SortListChangePrim(nullptr, false, false, false, 0);
    brow->SetKeyNr(key, false);
    brow->SetLowHighKey(Strings().Str2KeyStr(low), Strings().Str2KeyStr(high));
    brow->Wechsle_Sortierung(false);
    brow->SetAndUpdateBrowser(neuref, eBrowRefExakt, true, u"");
}

void TStatistikBrowCtrl::ZeigeTabelle(TdbQSO& dbQSO) {
    // Needs a current record; with an empty list nothing is opened.
    if (!brow || brow->GetCurrentDatRef() <= 0) return;
    enumStatTyp t = Art();
    LELogListe().ZeigeStatistikTabelle(dbQSO, dbProject, t);
}

// ---------------------------------------------------------------------------------------------
// Sort orders

void TStatistikBrowCtrl::DoBrowInitSortList() {
    if (!brow) return;
    brow->Sortlistitemsclear();
    // The all view has a single order, so it gets one entry whatever the kind is.
    if (alleanzeigen) {
        brow->SortlistItemsadd(Uebersetze(u"DXCC"), u"");
        return;
    }
    // The order of these texts is a contract with DoBrowSortList2Key, which decodes the index: 1
    // and 3 sort by band, 2 and 3 show single modes.
    for (const char16_t* t : {u"Modegruppe", u"Band-Modegruppe", u"Einzelmode", u"Band-Einzelmode"})
        brow->SortlistItemsadd(Uebersetze(t), u"");
}

// Turns the chosen sort entry into a key number and range. For DOK, entry 3 gives key 2 + 3 = 5
// with the last part 1; for DXCC, entry 0 gives key 1 with the last part 0.
Integer TStatistikBrowCtrl::DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) {
    const Integer plus = MitDXCC() ? 3 : 0;
    if (alleanzeigen) {
        LKey = Strings().Str2KeyStr(AlleLow());
        HKey = Strings().Str2KeyStr(AlleHigh());
        return 3 + plus;
    }
    const Integer key = (i == 1 || i == 3 ? 2 : 1) + plus;
    // The name comes from the record the build row stands on, which WechsleZuAlleOderDetails sets
    // before it changes the order.
    TdbStatistik& s = Buildrow();
    const String typ(1, Statistiken().GetStatChar(Art()));
    const String m = i >= 2 ? u"1" : u"0";
    const String k = MitDXCC() ? Schluessel({typ, DXCC6(s.DXCC()), Name15(s.SName()), m}) : Schluessel({typ, Name15(s.SName()), m});
    LKey = HKey = Strings().Str2KeyStr(k);
    return key;
}

// ---------------------------------------------------------------------------------------------
// Header, rows and computed columns

void TStatistikBrowCtrl::DoBrowSetHeaderFooter() {
    if (!brow || !brow->PBrowser) return;
    const auto& S = Strings();
    const Word key = brow->GetCurrentKeyNr();
    const bool alle = key == 3 || key == 6;
    const String art = S.PadCut(Statistiken().GetStatString(was, 0), 15, true);
    String kopf;
    // Counts the columns written so far, because the optional ones shift Mode and Band. DXCC has
    // kind and name at 0 and 1, so Mode is column 2; DOK with the confirmation column has four
    // before it, so Mode is column 4.
    Integer spalte = 0;
    if (MitDXCC()) {
        kopf += u" DXCC  ;";
        ++spalte;
    }
    kopf += art;
    ++spalte;
    if (MitNameSpalte()) {
        const Byte breite = ID == kStatListeDashboard ? 31 : (alle ? 18 : 6);
        kopf += u";" + S.PadCut(Uebersetze(u"Name"), breite, true);
        ++spalte;
    }
    if (MitBestSpalte()) {
        kopf += u";" + Uebersetze(u"best.");
        ++spalte;
    }
    TCol2key col2key{};
    // Mode and band mean nothing on totals rows, so the all view omits both. In the detail view
    // col2key links each of the two columns to the key that sorts by it.
    if (!alle) {
        kopf += u";" + Uebersetze(u"Mode") + u"   ;" + Uebersetze(u"Band") + u"  ";
        col2key[static_cast<std::size_t>(spalte)] = MitDXCC() ? 4 : 1;
        col2key[static_cast<std::size_t>(spalte + 1)] = MitDXCC() ? 5 : 2;
    }
    kopf += u";worked  ;confirmed;" + String(255, u' ');
    const String fuss = Statistiken().GetStatString(was, 0);
    brow->SetHeaderFooter(kopf, fuss, col2key, TbrFormat{}, fuss + u":SName;");
}

// Finds the readable name for a row's key. Each kind has its own lookup table, and an empty result
// means that nothing was found or the kind has no names.
String TStatistikBrowCtrl::NameZu(TdbStatistik& s) {
    const String name = Trim(s.SName());
    const String dxcc = Trim(s.DXCC());
    if (StatIn(stDXCC, was)) {
        if (!dbPrefixBuildrow) dbPrefixBuildrow = std::make_unique<TdbPrefix>(ePrefix);
        // From the cheapest to the broadest lookup: the cache first, then the prefix table by
        // DXCC, by number, by the number with a trailing hyphen and finally by a DXCC search. The
        // order decides which country name wins.
        String c = dbPrefixBuildrow->FindeCountryCache(name);
        if (!c.empty()) return c;
        TdbPrefix p(ePrefix);
        // FindeDXCC signals success with 0, unlike the other lookups here, and a hit without a
        // country name does not end the search.
        if (p.FindeDXCC(name, true) == 0 && !p.Country().empty()) return p.Country();
        const String code = dxcc.empty() ? name : dxcc;
        if (p.FindeNr(code) && !p.Country().empty()) return p.Country();
        if (p.FindeNr(code + u"-") || p.FindePrefixMenue(code, u"-")) return p.Country();
        // The search result counts only if its trimmed DXCC really equals the code.
        if (p.SearchDXCC(code, eDBLimit1, eDBSearchGleich) && Trim(p.DXCC()) == code) return p.Country();
        return {};
    }
    if (StatIn(stDOK, was) || StatIn(stLDK, was)) {
        TdbDOKLDK d(StatIn(stDOK, was) ? eDOK : eLDK, eTreiberSQLite, eDBFlushNein);
        return d.FindeDXCCDOK(dxcc, name) ? Strings().Konv2MW(d.Name()) : String();
    }
    if (StatIn(stWAE, was)) {
        TdbPrefix p(ePrefix);
        // An entry found by number is preferred only if its own WAE is the name sought. Next comes
        // the search by WAE, and only then the plain number match.
        bool ok = p.FindeNr(name) && Trim(p.WAE()) == name;
        if (!ok) ok = p.FindeWAEPrim(name);
        if (!ok) ok = p.FindeNr(name);
        if (!ok) return {};
        if (!p.Country().empty()) return p.Country();
        // An entry without a country may refer to another prefix, whose country is then used.
        const String wie = Trim(p.wiePref());
        if (!wie.empty() && p.FindeNr(wie)) return p.Country();
        return {};
    }
    if (StatIn(stState, was)) {
        TdbUSStateCounty t(eUSState, eTreiberSQLite);
        return t.FindeState(name) ? t.Name() : String();
    }
    if (StatIn(stCounty, was)) {
        TdbUSStateCounty t(eUSCounty, eTreiberSQLite);
        return t.FindeCountyKZ(name) ? t.County() + u" (" + t.State() + u")" : String();
    }
    if (StatIn(stIOTA, was)) {
        // The IOTA table is created once and shared with BestZu, as both are asked for every
        // painted or computed row.
        if (!dbIOTABuildrow) dbIOTABuildrow = std::make_unique<TdbIOTA>(eIOTAStd, eTreiberSQLite, eDBFlushNein);
        return dbIOTABuildrow->FindeNr(name) ? dbIOTABuildrow->Name() : String();
    }
    return {};
}

// Returns a star for an entry marked as confirmed in the DOK, LDK or IOTA table. Entries not found
// and other kinds give an empty text.
String TStatistikBrowCtrl::BestZu(TdbStatistik& s) {
    const String name = Trim(s.SName());
    const String dxcc = Trim(s.DXCC());
    if (StatIn(stDOK, was) || StatIn(stLDK, was)) {
        TdbDOKLDK d(StatIn(stDOK, was) ? eDOK : eLDK, eTreiberSQLite, eDBFlushNein);
        return d.FindeDXCCDOK(dxcc, name) && d.Bestaetigt() ? u"*" : String();
    }
    if (StatIn(stIOTA, was)) {
        if (!dbIOTABuildrow) dbIOTABuildrow = std::make_unique<TdbIOTA>(eIOTAStd, eTreiberSQLite, eDBFlushNein);
        return dbIOTABuildrow->FindeNr(name) && dbIOTABuildrow->Bestaetigt_() ? u"*" : String();
    }
    return {};
}

// Central place for computed columns, used by the dataset fields, the text rows and the painted
// rows, so all three show the same values. Unknown field names give an empty text.
String TStatistikBrowCtrl::DoBrowGetCalcField(const String& Fieldname, TdbStatistik& s) {
    if (Fieldname == u"ModeS") {
        const ToModi& m = Modi();
        String r;
        switch (s.ModeCode()) {
        case u'a': r = u"CW"; break;
        case u'b': r = u"SSB"; break;
        case u'c': r = u"AM"; break;
        case u'd': r = u"FM"; break;
        // The setting may hold several modes separated by commas; such a list is replaced by the
        // plain group name.
        case u'e': r = m.getModeRTTY().find(u',') == String::npos ? m.getModeRTTY() : String(u"RTTY"); break;
        case u'f': r = m.getModeAMTOR(); break;
        case u'g': r = m.getModePactor(); break;
        case u'h': r = m.getModeFAX(); break;
        case u'i': r = m.getModeATV(); break;
        case u'j': r = m.getModeSSTV(); break;
        case u'k': r = Uebersetze(u"sonstige"); break;
        case u'l': r = u"PSK"; break;
        case u'm': r = u"PACKET"; break;
        default: break;
        }
        // Fallbacks for codes without a text, or whose setting is empty: code z is the total over
        // all modes, any other code shows the mode stored in the row.
        if (Trim(r).empty()) r = s.ModeCode() == u'z' ? String(u"Mixed") : s.ModeS();
        if (Trim(r).empty() && Baender().Code2BandName(s.BandCode(), false) == u"???") r = u"Mixed";
        return Strings().PadCut(r, 7, true);
    }
    if (Fieldname == u"Band") {
        // Band code "z" is also the code of the 8 m band: only the totals row (all modes) is "all".
        if (s.BandCode() == u'z' && s.ModeCode() == u'z') return Uebersetze(u"Alle");
        return Baender().Code2BandName(s.BandCode(), false);
    }
    if (Fieldname == u"Name") return NameZu(s);
    if (Fieldname == u"best.") return BestZu(s);
    return {};
}

void TStatistikBrowCtrl::Feldfehler(const std::exception& e) {
    ProtokolliereAusnahme(u"TStatistikBrowCtrl.DoBrowCalcFields");
    Messages().qkHinweis(Uebersetze(u"Datenbankfehler"), Uebersetze(u"Feldzugriff fehlgeschlagen"),
                         TabellenName(Tabelle()) + u" " + Utf8ToString(e.what()), false);
}

// Fills the computed fields of the dataset's current row. The link lets the build row read from
// that dataset for the duration of this call, so no lookup by record number is needed.
void TStatistikBrowCtrl::DoBrowCalcFields(TDataSet* DataSet) {
    if (!DataSet) return;
    try {
        TdbStatistik& s = Buildrow();
        TdbZeilenLink link(s, DataSet);
        const std::pair<const char16_t*, const char16_t*> felder[] = {
            {u"Name", u"Name"}, {u"Band", u"Band"}, {u"Mode", u"ModeS"}, {u"best.", u"best."}};
        // Fields the query does not contain are skipped. Note that the field Mode takes its value
        // from the computed ModeS.
        for (const auto& [feld, wert] : felder)
            if (TField* f = DataSet->FindField(feld)) f->SetAsString(DoBrowGetCalcField(wert, s));
    } catch (const std::exception& e) {
        // Errors are logged and shown here instead of leaving the callback and reaching the
        // dataset code.
        Feldfehler(e);
    }
}

// Builds one text line whose columns must keep the order and conditions of DoBrowSetHeaderFooter,
// otherwise headings and values drift apart. Printing separates them with blanks, the list with
// semicolons.
String TStatistikBrowCtrl::ZeilenText(TdbStatistik& s) {
    const auto& S = Strings();
    const String sep = druck ? u" " : u";";
    const Word key = brow ? brow->GetCurrentKeyNr() : 3;
    String t = u" ";
    if (MitDXCC()) t += S.PadCut(s.DXCC(), 6, true) + sep;
    t += S.PadCut(s.SName(), 15, true);
    if (MitNameSpalte()) t += sep + DoBrowGetCalcField(u"Name", s);
    if (MitBestSpalte()) t += sep + S.PadCut(DoBrowGetCalcField(u"best.", s), 5, true);
    if (key != 3 && key != 6) {
        // Single mode rows show their stored mode, group rows the text derived from the mode code.
        const String mode = IstEinzelmode(s.mcs()) ? S.PadCut(s.ModeS(), 7, true) : DoBrowGetCalcField(u"ModeS", s);
        t += sep + mode + sep + S.PadCut(DoBrowGetCalcField(u"Band", s), 6, true);
    }
    t += sep + S.Str(s.worked(), 8) + sep + S.Str(s.confirm(), 8);
    return t;
}

void TStatistikBrowCtrl::DoBrowBuildRow(RowRec& RR) {
    TdbStatistik& s = Buildrow();
    TDataSet* ds = brow && brow->brLayout == ebrLayoutListe1 && brow->getBrowTyp() == eBrowTypDBliste ? brow->GetDataSet() : nullptr;
    // The dataset is used only if it stands on the requested record; otherwise the row is fetched
    // by number. A record that cannot be found yields an empty row, not the values of the previous
    // one.
    TdbZeilenLink link(s, ds && brow->GetCurrentDatRef() == RR.Ref ? ds : nullptr);
    if (!link.an() && !s.FindByRef(RR.Ref)) {
        RR.Row = {};
        return;
    }
    RR.Row = StringToAnsi(ZeilenText(s));
}

void TStatistikBrowCtrl::DoBrowBuildRowDruck(RowRec& RR) {
    // The guard clears druck however the function is left, exceptions included, so that later list
    // rows get semicolons again.
    struct Zurueck {
        bool& d;
        ~Zurueck() { d = false; }
    } zurueck{druck};
    druck = true;
    DoBrowBuildRow(RR);
}

// Formats the record the caller's entity stands on; unlike DoBrowBuildRowDruck it does no lookup
// of its own.
String TStatistikBrowCtrl::DruckZeile(TdbStatistik& s) {
    struct Zurueck {
        bool& d;
        ~Zurueck() { d = false; }
    } zurueck{druck};
    druck = true;
    return ZeilenText(s);
}

// ---------------------------------------------------------------------------------------------
// The painted list

void TStatistikBrowCtrl::BrowOnDrawDBListeUeberschrift() {
    if (!brow) return;
    const Word key = brow->GetCurrentKeyNr();
    const String art = Statistiken().GetStatString(was, 0);
    // Describes the headings of the painted list. The columns must come in the order in which
    // BrowOnDrawDBListePanel draws them, starting with the same blank lead-in of 4,50.
    String s = u" ,4,50;";
    if (MitDXCC()) s += Uebersetze(u"DXCC") + u",15,50,1;";
    if (key == 3 || key == 6)
        s += art + u",15,80,3;" + Uebersetze(u"Name") + u",40,180;" + Uebersetze(u"gearbeitet") + u",15,150;" +
             Uebersetze(u"bestätigt") + u",100,1000;";
    else
        s += art + u",15,80;" + Uebersetze(u"Name") + u",20,200;" + Uebersetze(u"Mode") + u",15,100,1-4;" + Uebersetze(u"Band") +
             u",15,100,2-5;" + Uebersetze(u"gearbeitet") + u",15,100;" + Uebersetze(u"bestätigt") + u",100,1000;";
    brow->brLayoutListe1Ueberschrift = s;
}

void TStatistikBrowCtrl::BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid*, Integer Index) {
    if (!brow) return;
    auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
    if (!dl) return;
    Integer aref = -1, t1 = 0, t2 = 0, tm = 0;
    TColor mc = 0;
    TGridDrawState st = 0;
    TRect r{};
    // Fills in the record number, colours, state and rectangle that the next steps need; if it
    // fails, nothing is painted.
    if (!dl->VorbereitungPaintPanel(false, Index, aref, mc, st, r, t1, t2, tm)) return;
    auto* q = dynamic_cast<TFDQuery*>(brow->GetDataSet());
    if (!q) return;
    TdbStatistik& s = Buildrow();
    TdbZeilenLink link(s, q);
    // Has to run before any text is drawn, and a false result means that this panel gets no text.
    if (!dl->PaintPanelVorTextout(aref, st, mc, r, -1, Index)) return;
    const Word key = brow->GetCurrentKeyNr();
    Integer left = dl->GetTextLinks(4, 50);
    if (MitDXCC()) dl->DoText(Trim(s.DXCC()), left, 15, 50, key == 1, false, false, 0, false, false);
    if (key == 3 || key == 6) {
        dl->DoText(Trim(s.SName()), left, 15, 80, true, false, false, 0, false, false);
        dl->DoText(DoBrowGetCalcField(u"Name", s), left, 40, 180, false, false, false, 0, false, false);
        dl->DoText(IntToStr(s.worked()), left, 15, 150, false, false, false, 0, false, false);
        String c = IntToStr(s.confirm());
        // Appends the kinds of confirmation to the count when there are any: 12 with the text a is
        // drawn as 12   (a).
        if (!Trim(s.Confirms()).empty()) c += u"   (" + Trim(s.Confirms()) + u")";
        dl->DoText(c, left, 100, 1000, false, false, false, 0, false, false);
    } else {
        const String mode = IstEinzelmode(s.mcs()) ? s.ModeS() : DoBrowGetCalcField(u"ModeS", s);
        dl->DoText(Trim(s.SName()), left, 15, 80, false, false, false, 0, false, false);
        dl->DoText(DoBrowGetCalcField(u"Name", s), left, 20, 200, false, false, false, 0, false, false);
        // The flag marks the column of the current order: Mode for keys 1 and 4, Band for 2 and 5,
        // the same pairs as in col2key.
        dl->DoText(Trim(mode), left, 15, 100, key == 1 || key == 4, false, false, 0, false, false);
        dl->DoText(DoBrowGetCalcField(u"Band", s), left, 15, 100, key == 2 || key == 5, false, false, 0, false, false);
        dl->DoText(IntToStr(s.worked()), left, 15, 120, false, false, false, 0, false, false);
        dl->DoText(IntToStr(s.confirm()), left, 100, 1000, false, false, false, 0, false, false);
    }
}

// ---------------------------------------------------------------------------------------------
// Searches

void TStatistikBrowCtrl::DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool) {
    if (!brow) return;
    String filter;
    Integer limit = 0;
    // Without a search term the filter stays empty and the limit 0, so the list returns to its
    // base condition.
    if (!RegelMgr.GetSuchbegriff().empty()) {
        RegelMgr.ResetFelder();
        RegelMgr.AddFeld(0, u"SName", eMatchBeginntMit, eStrNoTest, false, u"", false);
        filter = RegelMgr.execute(Uebersetze(u"Eintrag"), limit, brow->GetFDFilter());
    }
    brow->SetLowHighKey(TKeyStr{}, TKeyStr{});
    // The key range was emptied just before, so the filter alone selects the rows; hauptfdfilter
    // stays part of it and a search cannot widen the list beyond it.
    brow->SetFDFilter(Strings().strCombine(u"AND", hauptfdfilter, filter), false);
    brow->SetFDLimit(limit);
    brow->SetAndUpdateBrowser(0, eBrowRefNone, true, RegelMgr.GetSuchbegriff());
}

// The footer's text as a condition over the filtered list: a text ending in a blank finds the
// name equal to it, any other one the names beginning with it (LIKE's wildcards typed match
// themselves); the values are bound.
void TStatistikBrowCtrl::SetzeSuchfilter(const String& text) {
    // Always starts from hauptfdfilter, not from the filter in force, so conditions from earlier
    // keystrokes do not pile up.
    if (!brow) return;
    String filter = hauptfdfilter;
    TqkBrow::TFDFilterWerte werte;
    if (!text.empty()) {
        const String gross = Strings().AnsiUpperCase(text);
        String bed;
        // Typing "dl " with the trailing blank binds DL for an exact match, while "dl" binds DL%
        // and also finds longer names.
        if (text.back() == u' ') {
            bed = u"(SName = :stdsuche)";
            werte.push_back({u"stdsuche", Trim(gross)});
        } else {
            String esc;
            for (char16_t c : gross) {
                // The escape character itself must be escaped as well. The text a_b becomes A\_B,
                // so the underscore matches only an underscore.
                if (c == u'%' || c == u'_' || c == u'\\') esc += u'\\';
                esc += c;
            }
            bed = u"(SName LIKE :stdsuche ESCAPE '\\')";
            werte.push_back({u"stdsuche", esc + u"%"});
        }
        if (MitDXCC()) {
            bed += u" AND (DXCC = :stdsuchedxcc)";
            werte.push_back({u"stdsuchedxcc", asdxcc});
        }
        // The parentheses keep an OR inside the base filter from mixing with the added condition.
        filter = Strings().strCombine(u"AND", filter.empty() ? String() : u"(" + filter + u")", bed);
    }
    brow->SetFDFilter(filter, false, werte);
}

TKeyStr TStatistikBrowCtrl::DoBrowSuchFeld2KeyStr() {
    const String text = brow && brow->eFooterSuchFeld ? brow->eFooterSuchFeld->Text() : String();
    // In a filtered list the text acts through the filter, set here as a side effect, and the
    // empty key leaves the range open.
    if (!hauptfdfilter.empty()) {
        SetzeSuchfilter(text);
        return TKeyStr{};
    }
    const String typ(1, Statistiken().GetStatChar(Art()));
    const String gross = Strings().AnsiUpperCase(text);
    // The typed text follows the two z parts of the totals rows, so in the all view the search
    // runs over the names of the kind, and for DOK and LDK within the country.
    const String k = MitDXCC() ? Schluessel({typ, DXCC6(asdxcc), u"z", u"z", gross}) : Schluessel({typ, u"z", u"z", gross});
    return Strings().Str2KeyStr(k);
}

bool TStatistikBrowCtrl::DoOnSuchfeldchange(const String&) {
    if (!brow) return false;
    // The all view: the list's own search over the key the footer text gave (the kind's totals
    // rows whose names begin with it).
    if (hauptfdfilter.empty()) return false;
    // The filter was set when the key was asked for; the list reads it anew.
    brow->SetLowHighKey(TKeyStr{}, TKeyStr{});
    // Starts at the first hit, since the old record may no longer be in the list. Returning true
    // afterwards reports that the list has already been read again.
    brow->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    return true;
}
