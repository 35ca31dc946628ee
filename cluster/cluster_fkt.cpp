/*
 * Resolves calls to continent, locator, DXCC and WAE area, finds mode names in spot comments, and
 * keeps the band-plan switches, the list filter built from them and the recent activity lists. A
 * lookup goes through the sorted line cache first, then the prefix table and, for plain calls, the
 * call tables; a table answer is written back to the cache. The switch methods change a copy of
 * the cluster setup row and store it whole, and the filter method reads that row again. Two
 * constant tables tie button tags, band letters and switches together, so their order matters to
 * the callers.
 */
#include "cluster/cluster_fkt.h"

#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/lifetime.h"
#include "foundation/ssobject.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"
#include "tables/ref/mode_table.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>
#include <cstdlib>

TClusterFkt* oClusterFkt = nullptr;

TClusterFkt& ClusterFkt() { return Gestartet(oClusterFkt, "TClusterFkt"); }

namespace {

// Field n (from 1) of a ";" line.
String Feld(const String& zeile, int n) {
    // a is the start of the wanted field and e its end: for "AB;EU;JO31" and n = 2 they are 3 and
    // 5, which gives "EU". A line with too few fields gives an empty text, and the last field runs
    // to the end of the line.
    std::size_t a = 0;
    for (int i = 1; i < n; ++i) {
        a = zeile.find(u';', a);
        if (a == String::npos) return {};
        ++a;
    }
    const std::size_t e = zeile.find(u';', a);
    return zeile.substr(a, e == String::npos ? String::npos : e - a);
}

// Restores the prefix menu switch also when the search raises.
class TMenueAus {
public:
    // The old value is read in the initialiser list, before the body switches the menu off; nested
    // use therefore restores in the right order.
    explicit TMenueAus(ToPrefix& p) : p_(p), alt_(p.GlobPrefixMenue) { p_.GlobPrefixMenue = false; }
    ~TMenueAus() { p_.GlobPrefixMenue = alt_; }
    TMenueAus(const TMenueAus&) = delete;
    TMenueAus& operator=(const TMenueAus&) = delete;

private:
    ToPrefix& p_;
    bool alt_;
};

}  // namespace

bool TClusterFkt::GetPrefixWerte(TdbPrefix& dbprefix, TdbCall* dbCallCB, TdbCall* dbCallHG, const String& call,
                                 String& acontinent, String& aloc, String& adxcc, String& aprefix, String& awae,
                                 TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpec) {
    LetztePrefixQuelle.clear();
    if (call.empty()) return false;
    bool ergebnis = false;
    // A line "call;..." sorts at the place of "call;" whatever else starts with the call.
    const String schluessel = call + u";";
    auto pos = std::lower_bound(tsPrefixCache.begin(), tsPrefixCache.end(), schluessel);
    if (pos != tsPrefixCache.end() && pos->starts_with(schluessel)) {
        acontinent = Feld(*pos, 2);
        aloc = Feld(*pos, 3);
        adxcc = aprefix = Feld(*pos, 4);
        awae = Feld(*pos, 5);
        ergebnis = true;
        LetztePrefixQuelle = u"C";
        // A cached line without a DXCC is not final: the tables are tried once more, and if they
        // know nothing either, the cached values stand and the result is still true.
        if (!adxcc.empty()) return true;
    }

    ToPrefix& pf = Prefix();
    const String pref = pf.PrefAusCall(call), basis = pf.CallAusCall(call);
    bool gefunden = false;
    {
        // The switch is off for both searches and back before the result is used. The prefix part
        // of the call is tried first and the base call only when that misses; 0 is the result for
        // a hit.
        TMenueAus menue(pf);
        gefunden = dbprefix.FindePrefixHeute(pref, false, dbPrefixEig, dbPrefixSpec, nullptr, 2) == 0;
        if (!gefunden) gefunden = dbprefix.FindePrefixHeute(basis, false, dbPrefixEig, dbPrefixSpec, nullptr, 2) == 0;
    }
    if (!gefunden) return ergebnis;

    // Tested before the insert, so 201 lines can stand and the next answer from the tables drops
    // them together. Clearing makes pos invalid, which is one reason why the place is searched
    // again below.
    if (tsPrefixCache.size() > 200) tsPrefixCache.clear();
    acontinent = dbprefix.Continent();
    String quelle;
    // A locator of six or more characters is kept, a shorter one is replaced: "JO31" gives way to
    // the table's value, "JO31AB" stays.
    if (aloc.size() < 6) {
        aloc = dbprefix.Loc();
        quelle = u"P:" + aloc;
        if (dbCallCB && pref == basis) {
            if (dbCallCB->FindeCall(call, true)) {
                aloc = dbCallCB->Loc();
                quelle += u" CB:" + aloc;
            }
            const bool platzhalter = Setups().IstClusterPlatzhalterLoc(aloc);
            // The second call table is asked only when the locator is still coarse: empty, four
            // characters long or a placeholder by the setup. It is reached only if dbCallCB was
            // given as well.
            if ((aloc.empty() || aloc.size() == 4 || platzhalter) && dbCallHG && dbCallHG->FindeCall(call, true)) {
                aloc = dbCallHG->Loc();
                quelle += u" HG:" + aloc;
            }
        }
    } else {
        quelle = u"P:" + aloc;
    }
    adxcc = aprefix = dbprefix.DXCC();
    awae = dbprefix.WAE();
    if (adxcc.empty()) quelle += u" kein DXCC gefunden";
    LetztePrefixQuelle = quelle;
    // The field order must match the Feld calls above: 1 call, 2 continent, 3 locator, 4 DXCC, 5
    // WAE. Inserting at the lower bound keeps the order that the binary search needs.
    const String zeile = call + u";" + acontinent + u";" + aloc + u";" + adxcc + u";" + awae;
    pos = std::lower_bound(tsPrefixCache.begin(), tsPrefixCache.end(), zeile);
    if (pos == tsPrefixCache.end() || *pos != zeile) tsPrefixCache.insert(pos, zeile);
    return true;
}

// ---------------------------------------------------------------- modes and band plan

namespace {

bool IstTrenner(Char c) { return c == u' ' || c == u',' || c == u';'; }

// Whether `wort` stands in `s` with the start, a blank, "," or ";" on each side.
bool AlsWort(const String& s, const String& wort) {
    // An empty word would be found at any position; names from the mode table can arrive here
    // empty.
    if (wort.empty()) return false;
    std::size_t p = 0;
    while ((p = s.find(wort, p)) != String::npos) {
        const std::size_t e = p + wort.size();
        if ((p == 0 || IstTrenner(s[p - 1])) && (e == s.size() || IstTrenner(s[e]))) return true;
        // One step on, not past the word, after a hit inside a longer one: in "PSK31 PSK" the find
        // at 0 fails on the "3", the one at 6 ends the text and counts.
        ++p;
    }
    return false;
}

// The member pointer works on the DX filter and on the band plan alike, as both have the same
// type.
struct TBand {
    bool ToSetupClusterDX::*schalter;
    Char buchstabe;
};
// The position is the button tag less 1 and must not change. The letters are the BandC codes and
// do not follow the order of the bands, see "v" and "u".
constexpr TBand kBaender[19] = {
    {&ToSetupClusterDX::b160, u'a'}, {&ToSetupClusterDX::_b80, u'b'}, {&ToSetupClusterDX::b60, u'v'},
    {&ToSetupClusterDX::b40, u'c'},  {&ToSetupClusterDX::b30, u'd'},  {&ToSetupClusterDX::b20, u'e'},
    {&ToSetupClusterDX::b17, u'f'},  {&ToSetupClusterDX::b15, u'g'},  {&ToSetupClusterDX::b12, u'h'},
    {&ToSetupClusterDX::b10, u'i'},  {&ToSetupClusterDX::b6, u'j'},   {&ToSetupClusterDX::b4, u'u'},
    {&ToSetupClusterDX::b2, u'k'},   {&ToSetupClusterDX::b07, u'l'},  {&ToSetupClusterDX::b023, u'm'},
    {&ToSetupClusterDX::b013, u'n'}, {&ToSetupClusterDX::b009, u'o'}, {&ToSetupClusterDX::b006, u'p'},
    {&ToSetupClusterDX::b003, u'q'}};
// Button tags 101 to 104 in this order.
constexpr bool ToSetupClusterDX::*kModusGruppen[4] = {&ToSetupClusterDX::cw, &ToSetupClusterDX::ssbphone,
                                                      &ToSetupClusterDX::ft8ft4, &ToSetupClusterDX::digirest};

void SchreibeCluster(const ToSetupCluster& c) { Setups().setCluster(c); }

}  // namespace

// Table order decides, not the place in the text: "CW THEN RTTY" gives RTTY, since that entry
// comes first. Upper and lower case are distinguished.
String TClusterFkt::GetMode(const String& sbemerk, bool& istdigi) const {
    const String s = Trim(sbemerk);
    if (s.empty()) return {};
    istdigi = false;
    struct TWort {
        const char16_t* wort;
        bool digi;
    };
    static constexpr TWort kWoerter[] = {
        {u"RTTY", true},   {u"RY", true},      {u"PSK", true},     {u"PSK31", true},   {u"PSK63", true},
        {u"PSK125", true}, {u"PSK-31", true},  {u"BPSK31", true},  {u"BPSK-31", true}, {u"BPSK63", true},
        {u"BPSK125", true}, {u"JT6M", true},   {u"CW", false},     {u"SSB", false},    {u"A1A", false},
        {u"USB", false},   {u"LSB", false},    {u"HELL", true},    {u"MFSK", true},    {u"FSK", true},
        {u"QPSK", true},   {u"WSJT", true},    {u"FSK441", true},  {u"MT63", true},    {u"RY", true},
        {u"OLIVIA", true}, {u"CLOVER", true},  {u"G-TOR", true},   {u"JT65", true},    {u"WINMOR", true},
        {u"ROS", true},    {u"WSPR", true},    {u"AGSM", true},    {u"AMTOR", true},   {u"APCO25", true},
        {u"C4FM", true},   {u"FREEDV", true},  {u"DIGITALVOICE", true}, {u"DSTAR", true}, {u"D4C", true},
        {u"DIGI", true},   {u"FSK31", true},   {u"JT4", true},     {u"JT6M", true},    {u"JT65", true},
        {u"JT9", true},    {u"MSK", true},     {u"MSK144", true},  {u"THROB", true},   {u"FT-8", true},
        {u"FT8", true},    {u"FT4", true}};
    for (const TWort& w : kWoerter)
        if (AlsWort(s, w.wort)) {
            istdigi = w.digi;
            return Trim(String(w.wort));
        }
    const ToModi& m = Modi();
    // Names from the mode table come after the fixed words, and a match there counts as digital.
    for (const String* t : {&m.getModeRTTY(), &m.getModeAMTOR(), &m.getModePactor(), &m.getModeFAX(), &m.getModeATV()})
        if (AlsWort(s, *t)) {
            istdigi = true;
            return Trim(*t);
        }
    return {};
}

void TClusterFkt::SetBandplanAlle(bool b) {
    ToSetupCluster c = *Setups().getCluster();
    for (const TBand& band : kBaender) c.DXBPlan.*band.schalter = b;
    for (auto g : kModusGruppen) c.DXBPlan.*g = b;
    SchreibeCluster(c);
}

// Tag 3 flips kBaender[2], the b60 switch, and tag 102 flips ssbphone. A tag outside both ranges
// returns before anything is stored.
void TClusterFkt::UmschaltungEinBandPlanSchalter(Integer tag) {
    ToSetupCluster c = *Setups().getCluster();
    if (tag >= 1 && tag <= 19) c.DXBPlan.*kBaender[tag - 1].schalter = !(c.DXBPlan.*kBaender[tag - 1].schalter);
    else if (tag >= 101 && tag <= 104) c.DXBPlan.*kModusGruppen[tag - 101] = !(c.DXBPlan.*kModusGruppen[tag - 101]);
    else return;
    SchreibeCluster(c);
}

// Only bands enabled in the DX filter matter: those also on in the band plan become "or" terms,
// those off there make a band condition necessary. With b40 and b20 on in DX and just b20 in the
// plan, the result is "((BandC = 'e'))".
String TClusterFkt::GetBrowFilterBandPlan() const {
    const ToSetupCluster& c = *Setups().getCluster();
    const ToSetupClusterDX &dx = c.DX, &bp = c.DXBPlan;
    int aus = 0, an = 0;
    String terme;
    for (const TBand& b : kBaender) {
        if (!(dx.*b.schalter)) continue;
        if (bp.*b.schalter) {
            ++an;
            terme += (terme.empty() ? String() : String(u" or ")) + u"(BandC = '" + String(1, b.buchstabe) + u"')";
        } else {
            ++aus;
        }
    }
    String r;
    // If the plan leaves none of the DX bands, the condition asks for "-", which is no letter of
    // kBaender.
    if (aus > 0) r = an > 0 ? u"(" + terme + u") AND " : String(u"(BandC = '-') AND ");
    if (Setups().getClusterFenster()->BandplanModi) {
        const ToModi& m = Modi();
        const Char ft8 = m.GetModeCode(u"FT8"), ft4 = m.GetModeCode(u"FT4");
        // Modes are excluded letter by letter, so a mode without a defined group stays in the
        // list. FT8 and FT4 are told apart by their codes, because they follow their own switch
        // instead of digirest.
        for (Char k = u'a'; k <= u'z'; ++k) {
            bool weg = false;
            switch (m.GetModeGruppe(k)) {
                case eModeGruppeCW: weg = dx.cw && !bp.cw; break;
                case eModeGruppePhone: weg = dx.ssbphone && !bp.ssbphone; break;
                case eModeGruppeNotDef: break;
                default:
                    if (k == ft8 || k == ft4) weg = (dx.digirest || dx.ft8ft4) && !bp.ft8ft4;
                    else weg = dx.digirest && !bp.digirest;
                    break;
            }
            if (weg) r += u"(ModeC <> '" + String(1, k) + u"') AND ";
        }
    }
    // Each part ends in " AND ", five characters, so the last one is cut off here.
    if (!r.empty()) r.resize(r.size() - 5);
    return r;
}

void TClusterFkt::AktualisiereBandPlan(Char bandcode, Char modecode, Integer datum, Integer zeit2) {
    // The receive time Zeit2 is the local clock, like today and now here.
    const Integer heute = Dates().Today();
    const Integer jetzt = Dates().CurrentTime();
    // Makes room before adding: what is not from today or lies more than 30 * 60 from now leaves
    // this one list. At midnight the entries of the old day go, however recent.
    auto nimm = [&](std::size_t i) {
        auto& l = tsbandplan[i];
        std::erase_if(l, [&](const std::pair<Integer, Integer>& e) {
            return e.first != heute || std::abs(e.second - jetzt) > 30 * 60;
        });
        l.emplace_back(datum, zeit2);
    };
    if (bandcode >= u'a' && bandcode <= u'z') nimm(static_cast<std::size_t>(bandcode - u'a'));
    // Code "a" goes to list 28, "e" to 30 and other codes to 29; code 0 is in no mode list.
    if (modecode) nimm(modecode == u'a' ? 28 : modecode == u'e' ? 30 : 29);
}

Integer TClusterFkt::ClusterBandplanAnzahlBand(Char band) const {
    if (!QuelleOffen || band < u'a' || band > u'z') return 0;
    return static_cast<Integer>(tsbandplan[static_cast<std::size_t>(band - u'a')].size());
}

// Lists 1 to 3 lie at 28 to 30, hence 27 + liste; the range test keeps the index inside the 31
// lists.
Integer TClusterFkt::ClusterBandplanAnzahlMode(Integer liste) const {
    if (!QuelleOffen || liste < 1 || liste > 3) return 0;
    return static_cast<Integer>(tsbandplan[static_cast<std::size_t>(27 + liste)].size());
}
