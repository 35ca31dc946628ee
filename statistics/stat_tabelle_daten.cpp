// The worked/confirmed panel's data: cell rules, the fill of one grid from the counters or the
// QSOs, the band columns and mode rows, and the tab table.
#include "statistics/stat_tabelle.h"

#include "core/settings/setups.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "statistics/db_statistik.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"

#include <memory>

namespace {

// Turns log records into one byte per band and mode, and picks which of 26 band columns and 30
// mode rows a panel shows. FuelleStatGitter clears the grid, walks the contacts of a call or the
// counter rows of a name, finds the cell through the band index and StatModePosition, and passes
// the old byte through StatZelleQSO or StatZelleZeile. A byte is 0 for nothing, 1 for worked, 101
// for confirmed without a known kind, and 100 plus the kind bits otherwise.
// WaehleStatSpaltenZeilen works apart from the grid, from the project's flags and the allowed
// codes.
String Gross(const String& s) { return UpperCase(s); }

// The confirmation character of kind k (1-5), 0 when none is set.
Char KindZeichen(Integer k) {
    // Without the setups no kind has a character, so a fresh confirmation then ends as 101 in its
    // cell.
    if (!oSetups) return 0;
    const Char c = Setups().getQSL()->QSLbestaetigt[size_t(k)];
    return c == u' ' ? Char(0) : c;
}

// Sets bit k for kind k, whatever the case of the letters. Bit 0 stays free: kinds 1 and 3 give 2
// + 8 = 10.
Byte KindBits(const String& zeichen) {
    Byte n = 0;
    const String z = Gross(zeichen);
    for (Integer k = 1; k <= 5; ++k) {
        const Char c = KindZeichen(k);
        if (c && z.find(Char(UpperCase(String(1, c))[0])) != String::npos) n |= Byte(1u << k);
    }
    return n;
}

}  // namespace

// Gives back the kind bits of a cell; the mask keeps bits 1 to 5. 110 gives 10, while 101 has just
// bit 0 left and so gives 0, as do the cells 0 and 1.
Byte StatZelleArten(Byte v) { return v > 100 ? Byte((v - 100) & 0x3E) : Byte(0); }

// Adds one counter row to a cell. A confirmation outranks worked, and kinds pile up over the rows:
// an old cell of 104 (kind 2) and a row confirmed by kind 1 give 4 | 2 = 6, so 106.
Byte StatZelleZeile(Byte alt, Integer confirmed, Integer worked, const String& confirms) {
    if (confirmed > 0) {
        const Byte n = Byte(KindBits(confirms) | StatZelleArten(alt));
        // A plain 100 must not arise, because the readers take off the 100 just from values above
        // it; 101 stands for confirmed with no recognised kind.
        return n ? Byte(100 + n) : Byte(101);
    }
    // Worked fills an empty cell and nothing else, so a later unconfirmed row can't take a
    // confirmation away.
    if (worked > 0 && alt == 0) return 1;
    return alt;
}

// Adds one contact to a cell. A cell of 1 and a mark for kind 2 go 1, 0, 4 and end as 104; a
// further contact with kind 1 makes that 4 + 2, so 106.
Byte StatZelleQSO(Byte alt, const String& qslEmpfangen) {
    Integer v = alt == 0 ? 1 : alt;
    const String q = Gross(Trim(qslEmpfangen));
    // No entry or N is no confirmation: the cell keeps what it had, an earlier confirmation
    // included.
    if (q.empty() || q == u"N") return Byte(v);
    if (v > 100) v -= 100;
    for (Integer k = 1; k <= 5; ++k) {
        const Char c = KindZeichen(k);
        if (!c || q.find(Char(UpperCase(String(1, c))[0])) == String::npos) continue;
        // The bits are added, not or-ed, so one that is set already has to be skipped: 4 + 4 would
        // turn kind 2 into kind 3.
        if (v & (1 << k)) continue;
        // The 1 is the mark for worked or for an unknown kind. It goes once a real kind is known,
        // or bit 0 would stay in the sum.
        if (v == 1) v = 0;
        v += 1 << k;
    }
    // When no character matched, v is still 1 here and becomes 101.
    if (v != 0) v += 100;
    return Byte(v);
}

// The row of a mode counted from 1, or 0 when it has none. Groups go by code, a being 1 and m
// being 13; single modes go by the place of their name in the mode list, up to place 30.
Integer StatModePosition(bool einzel, Char modecode, const String& modeS) {
    if (!oModi) return 0;
    if (einzel) {
        // An empty name could otherwise match a blank entry of the list.
        if (Trim(modeS).empty()) return 0;
        const String m = Gross(Trim(modeS));
        const Integer n = std::min<Integer>(30, Modi().AnzEinzelModiAlt());
        // The search runs from the end, so of two equal names the later place wins.
        for (Integer i = n; i >= 1; --i)
            if (Gross(Trim(Modi().GetEinzelModiAlt(i - 1))) == m) return i;
        return 0;
    }
    if (modecode < u'a' || modecode > u'm') return 0;
    return Integer(modecode - u'a') + 1;
}

// qsos and zaehler are optional: one handed in is used and its position moved, otherwise the
// function makes its own and frees it on leaving. After an early return the grid is all zero.
void FuelleStatGitter(TStatGitter& g, enumStatTyp c, const String& dxcc, const String& name, bool einzel,
                      TdbProject* logbuch, TdbQSO* qsos, TdbStatistik* zaehler) {
    for (auto& b : g) b.fill(0);
    String sname = Gross(Trim(name));
    if (!logbuch || !oBaender || sname.empty()) return;
    // Both sources enter the grid here. A band index or mode position out of range drops the
    // record; wert maps the old cell to the new one, so several records add up in one cell.
    auto eintragen = [&](Char bc, Char mc, const String& ms, auto&& wert) {
        const Integer bi = Baender().BandC2Index(bc);
        if (bi < 0 || bi > 25) return;
        const Integer mp = StatModePosition(einzel, mc, ms);
        if (mp < 1 || mp > 30) return;
        Byte& z = g[size_t(bi)][size_t(mp - 1)];
        z = wert(z);
    };
    try {
        if (c == stCall) {
            std::unique_ptr<TdbQSO> eigen;
            TdbQSO* q = qsos;
            if (!q) {
                eigen = std::make_unique<TdbQSO>(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
                q = eigen.get();
            }
            const String basis = Gross(kv::detail::QSOCallBasis(sname));
            for (bool ok = SearchCall2(*q, sname, eDBLimitAll, eDBSearchGleich, String()); ok;
                 ok = q->Naechste(true, true)) {
                const String call = Gross(Trim(q->LbGet(2)));
                if (call != sname) {
                    // A variant of the call with the same base is stepped over, since the wanted
                    // call may still follow. The first call with another base ends the walk, which
                    // therefore needs calls of one base to lie together.
                    if (Gross(kv::detail::QSOCallBasis(call)) == basis) continue;
                    break;
                }
                const String band = q->LbGet(15), mc = q->LbGet(14);
                const String qslr = q->LbGet(12);
                eintragen(band.empty() ? Char(0) : band[0], mc.empty() ? Char(0) : mc[0], q->LbGet(16),
                          [&](Byte alt) { return StatZelleQSO(alt, qslr); });
            }
            return;
        }
        std::unique_ptr<TdbStatistik> eigen;
        TdbStatistik* s = zaehler;
        if (!s) {
            eigen = std::make_unique<TdbStatistik>(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
            s = eigen.get();
        }
        // Locators are looked up by their first four characters, JO31AB as JO31.
        if (c == stLoc4) sname = sname.substr(0, 4);
        // Names are compared on 15 characters, so a row whose name was cut there still counts for
        // a longer one.
        const String n15 = sname.substr(0, 15);
        String dx = Gross(Trim(dxcc));
        if (dx == u"DLDM") dx = u"DL";
        // The country takes part for DOK and LDK alone; otherwise it is left out of the look-up
        // and of the check in the loop.
        const bool mitDXCC = (c == stDOK || c == stLDK) && !dx.empty();
        // The walk stays on the rows of the name (the key parts are bound by the look-up).
        bool ok = s->SearchName(c, mitDXCC ? dx : String(), sname, eDBLimitAll, eDBSearchCheckedGleich);
        for (; ok; ok = s->Naechste(true, true)) {
            if (Gross(Trim(s->SName())).substr(0, 15) != n15) break;
            if (mitDXCC && Gross(Trim(s->DXCC())).substr(0, 6) != dx.substr(0, 6)) break;
            // With groups, StatModePosition would drop z anyway. With single modes it looks at the
            // name alone, so the row has to be skipped here.
            if (s->ModeCode() == u'z') continue;
            const Integer conf = s->confirm(), wkd = s->worked();
            const String cs = s->Confirms();
            eintragen(s->BandCode(), s->ModeCode(), s->ModeS(),
                      [&](Byte alt) { return StatZelleZeile(alt, conf, wkd, cs); });
        }
    } catch (const Exception&) {
        // The look-up failed: the grid keeps what was filled so far.
        ProtokolliereAusnahme(u"FuelleStatGitter");
    }
}

bool StatTabIstCluster(enumStatTab t) {
    return t == eStatTabClusterHaupt || t == eStatTabClusterEine || t == eStatTabLECluster;
}

namespace {

using TFlag = bool (TdbProjectBase::*)() const;

// Per band index: the flag of the entry table and of the cluster table; positive for 0.6 cm,
// 1.2 cm and 8 m (set = shown), negative for the rest (set = left out).
struct TBandFlags {
    TFlag normal;
    // Null where there is no cluster flag, as for 0.6 cm; it has to be tested before the call.
    TFlag cluster;
    bool positiv;
};
// The place in this table is the band index, which is also the grid's column and the argument of
// Index2BandCode. Moving a row would tie a band to another band's flag.
const std::array<TBandFlags, 26> kBandFlags = {{
    {&TdbProjectBase::stab0p6c, nullptr, true},
    {&TdbProjectBase::_stab1p2c, &TdbProjectBase::stabcl1p2c, true},
    {&TdbProjectBase::stabn3c, &TdbProjectBase::stabcln3c, false},
    {&TdbProjectBase::stabn6c, &TdbProjectBase::stabcln6c, false},
    {&TdbProjectBase::stabn9c, &TdbProjectBase::stabcln9c, false},
    {&TdbProjectBase::stabn13c, &TdbProjectBase::stabcln13c, false},
    {&TdbProjectBase::stabn23c, &TdbProjectBase::stabcln23c, false},
    {&TdbProjectBase::stabn33c, &TdbProjectBase::stabcln33c, false},
    {&TdbProjectBase::stabn70c_, &TdbProjectBase::stabcln70c_, false},
    {&TdbProjectBase::stabn1p25m, &TdbProjectBase::stabcln1p25m, false},
    {&TdbProjectBase::stabn2m, &TdbProjectBase::stabcln2m, false},
    {&TdbProjectBase::stabn4m, &TdbProjectBase::stabcln4m, false},
    {&TdbProjectBase::stabn6m, &TdbProjectBase::stabcln6m, false},
    {&TdbProjectBase::stab8m, &TdbProjectBase::stabcl8m, true},
    {&TdbProjectBase::stabn10m, &TdbProjectBase::stabcln10m, false},
    {&TdbProjectBase::stabn12m, &TdbProjectBase::stabcln12m, false},
    {&TdbProjectBase::stabn15m, &TdbProjectBase::stabcln15m, false},
    {&TdbProjectBase::stabn17m, &TdbProjectBase::stabcln17m, false},
    {&TdbProjectBase::stabn20m, &TdbProjectBase::stabcln20m, false},
    {&TdbProjectBase::stabn30m, &TdbProjectBase::stabcln30m, false},
    {&TdbProjectBase::stabn40m, &TdbProjectBase::stabcln40m, false},
    {&TdbProjectBase::stabn60m, &TdbProjectBase::stabcln60m, false},
    {&TdbProjectBase::stabn80m, &TdbProjectBase::stabcln80m, false},
    {&TdbProjectBase::stabn160m, &TdbProjectBase::stabcln160m, false},
    {&TdbProjectBase::stabn630m, &TdbProjectBase::stabcln630m, false},
    {&TdbProjectBase::stabn2189m, &TdbProjectBase::stabcln2189m, false},
}};

// Place m belongs to mode code a + m; first is the entry table's flag, second the cluster's. A set
// flag leaves the mode out.
const std::array<std::pair<TFlag, TFlag>, 13> kModeFlags = {{
    {&TdbProjectBase::stabncw, &TdbProjectBase::stabclncw},
    {&TdbProjectBase::stabnssb, &TdbProjectBase::stabclnssb},
    {&TdbProjectBase::stabnam, &TdbProjectBase::stabclnam},
    {&TdbProjectBase::stabnfm, &TdbProjectBase::stabclnfm},
    {&TdbProjectBase::stabnrtty, &TdbProjectBase::stabclnrtty},
    {&TdbProjectBase::stabnamtor, &TdbProjectBase::stabclnamtor},
    {&TdbProjectBase::stabnpactor, &TdbProjectBase::stabclnpactor},
    {&TdbProjectBase::stabnfax, &TdbProjectBase::stabclnfax},
    {&TdbProjectBase::stabnatv, &TdbProjectBase::stabclnatv},
    {&TdbProjectBase::stabnsstv, &TdbProjectBase::stabclnsstv},
    {&TdbProjectBase::stabnsonstige, &TdbProjectBase::stabclnsonstige},
    {&TdbProjectBase::stabnpsk, &TdbProjectBase::stabclnpsk},
    {&TdbProjectBase::stabnpacket, &TdbProjectBase::stabclnpacket},
}};

// The number of mode positions that have a mode: 13 groups, or the single-mode list's length.
Integer ModenMitNamen(bool einzel) {
    if (!einzel) return 13;
    // Without the mode table the answer is 0, so loops up to it don't reach Modi().
    return oModi ? std::min<Integer>(30, Modi().AnzEinzelModiAlt()) : 0;
}

}  // namespace

// Turns both flag senses into "shown": a set flag shows 8 m (index 13) but hides 10 m (index 14).
// A band without a cluster flag is off there.
bool StatBandAn(TdbProjectBase& p, Integer i, bool cluster) {
    if (i < 0 || i > 25) return false;
    const TBandFlags& f = kBandFlags[size_t(i)];
    if (cluster) return f.cluster && (f.positiv ? (p.*f.cluster)() : !(p.*f.cluster)());
    return f.positiv ? (p.*f.normal)() : !(p.*f.normal)();
}

bool StatModeGruppeAn(TdbProjectBase& p, Integer m, bool cluster) {
    if (m < 0 || m > 12) return false;
    return !(p.*(cluster ? kModeFlags[size_t(m)].second : kModeFlags[size_t(m)].first))();
}

// Chooses in two passes: first by the project's flags, then, if no band or no mode is left, by a
// fallback for that side alone. The cluster kinds pass over the allowed lists in the first pass,
// but the fallback applies them there too.
TStatSpaltenZeilen WaehleStatSpaltenZeilen(TdbProjectBase& p, enumStatTab typ, bool einzel,
                                           const String& baenderErlaubt, const String& modiErlaubt) {
    TStatSpaltenZeilen r;
    const bool cl = StatTabIstCluster(typ);
    auto code = [](Integer i) { return oBaender ? Baender().Index2BandCode(i) : Char(0); };
    for (Integer i = 0; i < 26; ++i) {
        const TBandFlags& f = kBandFlags[size_t(i)];
        bool an;
        if (cl) {
            an = f.cluster && (f.positiv ? (p.*f.cluster)() : !(p.*f.cluster)());
        } else {
            an = f.positiv ? (p.*f.normal)() : !(p.*f.normal)();
            if (an && !baenderErlaubt.empty()) an = baenderErlaubt.find(code(i)) != String::npos;
        }
        r.bb[size_t(i)] = an;
    }
    if (cl) {
        for (Integer m = 0; m < 13; ++m) r.mm[size_t(m)] = !(p.*kModeFlags[size_t(m)].second)();
    } else if (einzel) {
        const Integer n = ModenMitNamen(true);
        for (Integer m = 0; m < n; ++m) {
            const String name = Gross(Trim(Modi().GetEinzelModiAlt(m)));
            if (name.empty()) continue;
            // The slot number says nothing about the row, so the slots are searched by name. Blank
            // list names were skipped above because they would match the unused slots.
            for (Integer s = 1; s <= 30; ++s)
                if (Gross(Trim(p.getStabEinzelModi(s))) == name) {
                    r.mm[size_t(m)] = true;
                    break;
                }
        }
    } else {
        for (Integer m = 0; m < 13; ++m) {
            bool an = !(p.*kModeFlags[size_t(m)].first)();
            if (an && !modiErlaubt.empty()) an = modiErlaubt.find(Char(u'a' + m)) != String::npos;
            r.mm[size_t(m)] = an;
        }
    }
    // An empty choice would leave a table without columns or rows, hence the fallback below. With
    // modes "ab" allowed and none left by the flags, rows 0 and 1 come back.
    bool bandDa = false, modeDa = false;
    for (bool b : r.bb) bandDa = bandDa || b;
    for (bool m : r.mm) modeDa = modeDa || m;
    if (!bandDa)
        for (Integer i = 0; i < 26; ++i)
            r.bb[size_t(i)] = baenderErlaubt.empty() || baenderErlaubt.find(code(i)) != String::npos;
    if (!modeDa) {
        // Only positions that have a mode: the 13 groups or the single modes listed.
        const bool alle = modiErlaubt.empty() || (einzel && !cl);
        const Integer n = ModenMitNamen(einzel && !cl);
        for (Integer m = 0; m < n; ++m)
            r.mm[size_t(m)] = alle || (m < 13 && modiErlaubt.find(Char(u'a' + m)) != String::npos);
    }
    // Counted last, so that the numbers include what the fallback switched on.
    for (bool b : r.bb) r.spalten += b ? 1 : 0;
    for (bool m : r.mm) r.zeilen += m ? 1 : 0;
    return r;
}

// Built at the first call and kept to the program's end, so the reference stays valid. The last
// two numbers of a row differ for Special, County and Log1 to Log6, so neither can stand in for
// the other.
const std::array<TStatReiter, 22>& StatReiterListe() {
    static const std::array<TStatReiter, 22> kListe = {{
        {u"ptabCall", u"Call", stCall, 22, 22},
        {u"ptabDXCC", u"DXCC", stDXCC, 1, 1},
        {u"ptabDOK", u"DOK/Gebiet1", stDOK, 2, 2},
        {u"ptabWAE", u"WAE", stWAE, 3, 3},
        {u"ptabCQ", u"WAZ", stCQ, 4, 4},
        {u"ptabIOTA", u"IOTA", stIOTA, 5, 5},
        {u"ptabUSStaat", u"State", stState, 6, 6},
        {u"ptabLocator", u"Locator", stLoc4, 7, 7},
        {u"ptabSpecial", u"Special", stSpecial, 8, 17},
        {u"ptabCounty", u"County", stCounty, 11, 8},
        {u"ptabLDK", u"LDK/Gebiet2", stLDK, 9, 9},
        {u"ptabITU", u"ITU", stITU, 10, 10},
        {u"ptabLog1", u"Log1", stLog1, 12, 11},
        {u"ptabLog2", u"Log2", stLog2, 13, 12},
        {u"ptabLog3", u"Log3", stLog3, 14, 13},
        {u"ptabLog4", u"Log4", stLog4, 15, 14},
        {u"ptabLog5", u"Log5", stLog5, 16, 15},
        {u"ptabLog6", u"Log6", stLog6, 17, 16},
        {u"ptabLog7", u"Log7", stLog7, 18, 18},
        {u"ptabLog8", u"Log8", stLog8, 19, 19},
        {u"ptabLog9", u"Log9", stLog9, 20, 20},
        {u"ptabLog10", u"Log10", stLog10, 21, 21},
    }};
    return kListe;
}
