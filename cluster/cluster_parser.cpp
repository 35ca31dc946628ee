// TClusterFkt::AddCluster: one line of a cluster source into the spot tables.
#include "cluster/cluster_alarm_rollen.h"
#include "cluster/cluster_fkt.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_pflege.h"
#include "cluster/cluster_suche.h"
#include "cluster/cluster_tabellen.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/services.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"
#include "tables/ref/band_table.h"
#include "tables/ref/locator.h"
#include "tables/ref/mode_table.h"

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

// Text before the first x (empty without x) and behind it (the whole text without x).
String Vor(const String& s, std::u16string_view x) {
    const std::size_t p = s.find(x);
    return p == String::npos ? String() : s.substr(0, p);
}
// The different answers without x matter to the callers, which peel fields off a line by using
// both in turn. "A  B  C" split at two blanks gives "A" here before and "B  C" behind; the second
// split leaves "C".
String Nach(const String& s, std::u16string_view x) {
    const std::size_t p = s.find(x);
    return p == String::npos ? s : s.substr(p + x.size());
}
bool IstZiffer(Char c) { return c >= u'0' && c <= u'9'; }
// Expects upper case. These names take their own path in AddCluster: no prefix lookup for the
// spotter and no check for repeated spots.
bool IstMaschine(const String& spotter) {
    return spotter == u"VUZAZUV" || spotter == u"WSJT-X" || spotter == u"WSJTX";
}
// A zero code gives an empty text instead of a string holding a zero character, so that unset
// fields stay empty in the messages sent on.
String Zeichen(Char c) { return c ? String(1, c) : String(); }

// The words of a text split at runs of blanks.
std::vector<String> Woerter(const String& s) {
    std::vector<String> w;
    std::size_t p = 0;
    while (p < s.size()) {
        while (p < s.size() && s[p] == u' ') ++p;
        if (p >= s.size()) break;
        std::size_t e = s.find(u' ', p);
        if (e == String::npos) e = s.size();
        w.push_back(s.substr(p, e - p));
        p = e;
    }
    return w;
}

bool LocOk(const String& s) { return (s.size() == 4 || s.size() == 6) && Locator().CheckLocPrim(s); }

// A candidate text in front of a locator mark as the spotter's square; empty when it holds none.
String DELocAusKandidat(String k) {
    // Up to six characters the whole text must be the square and comes back uncut. In a longer
    // text only the last word counts: "CQ JO62QM" is cut to "JO62", while "FT8 JO62" gives "JO62"
    // through the second test.
    if (k.size() < 7) return Locator().CheckLocPrim(k) ? k : String();
    const std::size_t n = k.size();
    if (k[n - 7] == u' ') {
        const String sechs = k.substr(n - 6);
        k = Locator().CheckLocPrim(sechs) ? sechs.substr(0, 4) : String();
    }
    if (k.size() > 4 && k[k.size() - 5] == u' ') {
        const String vier = k.substr(k.size() - 4);
        k = Locator().CheckLocPrim(vier) ? vier : String();
    }
    // A long text without a square in front of the mark is no square.
    return LocOk(k) ? k : String();
}
String ErstesWort(const String& s, std::size_t max) {
    const String t = Trim(s);
    const std::size_t e = t.find(u' ');
    return (e == String::npos ? t : t.substr(0, e)).substr(0, max);
}

// The spotter's and the spotted station's squares in a DX line (upper case), tried in order.
void LocatorenInZeile(const String& upper, String& deLoc, String& dxLoc, bool nurEnde = false) {
    // A square at the very end of the line is the spotter's and settles the matter: "... 1830Z
    // JO62" gives deLoc "JO62", and dxLoc stays empty because the marks are not looked at any
    // more.
    if (upper.size() >= 5) {
        const String e = upper.substr(upper.size() - 5);
        if (e[0] == u' ' && Locator().CheckLocPrim(e.substr(1))) deLoc = e.substr(1);
    }
    if (!deLoc.empty() || nurEnde) return;
    const bool leer = upper.find(u"<>") != String::npos;
    const std::size_t auf = upper.find(u'<'), zu = upper.find(u'>');
    String kandidat;
    bool gefunden = false;
    // A named mark between two squares: "... JO62QM<TR>JN58TD 1830Z" gives "JO62" for the spotter
    // and "JN58TD" for the station. A lone ">" is handled the same way in the next branch.
    if (!leer && auf != String::npos && zu != String::npos && auf < zu) {
        kandidat = Trim(upper.substr(0, auf));
        dxLoc = ErstesWort(upper.substr(zu + 1), 6);
        gefunden = true;
    } else if (zu != String::npos) {
        kandidat = Trim(upper.substr(0, zu));
        dxLoc = ErstesWort(upper.substr(zu + 1), 6);
        gefunden = true;
    }
    if (gefunden) deLoc = DELocAusKandidat(kandidat);
    // For the empty mark "<>" the branch above cut at ">", so its candidate still ended in "<" and
    // held no square. Here the text is cut in front of the whole mark.
    if (deLoc.empty() && leer) {
        const std::size_t p = upper.find(u"<>");
        deLoc = DELocAusKandidat(Trim(upper.substr(0, p)));
        dxLoc = ErstesWort(upper.substr(p + 2), 6);
    }
    // The first word behind a mark may be a report or any other text; it must not pass as the
    // station's position.
    if (!LocOk(dxLoc)) dxLoc.clear();
}

// Joins a band code to its switch by member pointer, so that one loop serves the DX filter as well
// as the alarm filter.
struct TBandSchalter {
    Char code;
    bool ToSetupClusterDX::*schalter;
};
// A new band needs a row here and a larger array size; without its row it passes only while all
// the listed switches are on.
constexpr TBandSchalter kBandSchalter[19] = {
    {u'a', &ToSetupClusterDX::b160}, {u'b', &ToSetupClusterDX::_b80}, {u'v', &ToSetupClusterDX::b60},
    {u'c', &ToSetupClusterDX::b40},  {u'd', &ToSetupClusterDX::b30},  {u'e', &ToSetupClusterDX::b20},
    {u'f', &ToSetupClusterDX::b17},  {u'g', &ToSetupClusterDX::b15},  {u'h', &ToSetupClusterDX::b12},
    {u'i', &ToSetupClusterDX::b10},  {u'j', &ToSetupClusterDX::b6},   {u'u', &ToSetupClusterDX::b4},
    {u'k', &ToSetupClusterDX::b2},   {u'l', &ToSetupClusterDX::b07},  {u'm', &ToSetupClusterDX::b023},
    {u'n', &ToSetupClusterDX::b013}, {u'o', &ToSetupClusterDX::b009}, {u'p', &ToSetupClusterDX::b006},
    {u'q', &ToSetupClusterDX::b003}};

// Whether a band code passes the band switches (a blank code never; a code outside the 19 only when
// all are on).
bool BandErlaubt(const ToSetupClusterDX& s, Char band, bool blankSperrt) {
    // The DX filter turns a blank code away here. The alarm check calls with blankSperrt off, and
    // a blank code then goes on to the test that wants all switches on.
    if (band == 0 || band == u' ') {
        if (blankSperrt) return false;
    } else {
        for (const TBandSchalter& b : kBandSchalter)
            if (b.code == band) return s.*b.schalter;
    }
    for (const TBandSchalter& b : kBandSchalter)
        if (!(s.*b.schalter)) return false;
    return true;
}

// Whether a mode passes the mode switches (DX or alarm filter of the parser).
bool ModusErlaubt(const ToSetupClusterDX& s, Char mode, bool istdigi, enumDCD quelle) {
    const ToModi& m = Modi();
    const Char ft8 = m.GetModeCode(u"FT8"), ft4 = m.GetModeCode(u"FT4");
    const bool ft = mode == ft8 || mode == ft4;
    // A spot without a mode code skips the group test and can only be stopped by the digital test
    // further down.
    if (mode != 0) {
        bool ok;
        switch (m.GetModeGruppe(mode)) {
            case eModeGruppeCW: ok = s.cw; break;
            case eModeGruppePhone: ok = s.ssbphone; break;
            default: ok = ft ? s.ft8ft4 : s.digirest; break;
        }
        // FT8 and FT4 from eDCD_Digi1 pass even with their switch off, unless a contest is active.
        if (!ok && !(ft && quelle == eDCD_Digi1 && !ClusterContestRolle()().ContestAktiv())) return false;
    }
    // Catches lines that GetMode marked as digital although their code is 0 or belongs to another
    // group; they need the digital switch too. eDCD_Digi1 is exempt.
    if (istdigi && quelle != eDCD_Digi1 && !(ft ? s.ft8ft4 : s.digirest)) return false;
    return true;
}

struct TBereich {
    double von, bis;
    Char mode;
};
struct TBandBereiche {
    Char band;
    std::vector<TBereich> b;
};
// The mode of a frequency without mode word; a later range wins.
Char ModusAusBandplan(Char band, double f) {
    // Built once and kept. Ranges overlap on purpose, so their order counts: 144.172 first falls
    // into 144.15 to 144.4 (b) and then into 144.17 to 144.174 (e), which stands. Moving the
    // narrow range forward would lose it.
    static const std::vector<TBandBereiche> kPlan = {
        {u'a', {{1.81, 1.8379, u'a'}, {1.84, 1.8442, u'e'}, {1.843, 1.9999, u'b'}}},
        {u'b', {{3.5, 3.5799, u'a'}, {3.573, 3.575, u'e'}, {3.58, 3.6199, u'e'}, {3.62, 3.7999, u'b'}}},
        {u'v', {{5.3515, 5.35399, u'a'}, {5.354, 5.36599, u'b'}, {5.357, 5.357, u'e'}, {5.366, 5.366499, u'e'}}},
        {u'c', {{7.0, 7.0399, u'a'}, {7.04, 7.0599, u'e'}, {7.074, 7.074, u'e'}, {7.6, 7.999, u'b'}}},
        {u'd', {{10.1, 10.3999, u'a'}, {10.136, 10.136, u'e'}, {10.14, 10.1499, u'e'}}},
        {u'e', {{14.0, 14.0699, u'a'}, {14.07, 14.0999, u'e'}, {14.1011, 14.1119, u'e'}, {14.112, 14.3499, u'b'}}},
        {u'f', {{18.068, 18.0949, u'a'}, {18.095, 18.1089, u'e'}, {18.111, 18.1199, u'e'}, {18.12, 18.168, u'b'}}},
        {u'g', {{21.0, 21.0699, u'a'}, {21.07, 21.1489, u'e'}, {21.151, 21.4499, u'b'}}},
        {u'h', {{24.89, 24.9149, u'a'}, {24.915, 24.9289, u'e'}, {24.931, 24.9399, u'e'}, {24.94, 24.9899, u'b'}}},
        {u'i', {{28.0, 28.0699, u'a'}, {28.07, 28.1899, u'e'}, {28.3, 28.3199, u'e'}, {28.32, 28.9999, u'b'},
                {29.0, 29.1999, u'd'}, {29.2, 29.2999, u'e'}, {29.3, 29.5099, u'k'}, {29.51, 29.6999, u'd'}}},
        {u'j', {{50.04, 50.0999, u'a'}, {50.1, 50.1999, u'b'}, {50.3, 50.3999, u'e'}, {50.5, 50.9999, u'e'}}},
        {u'k', {{144.0, 144.149999, u'a'}, {144.15, 144.399999, u'b'}, {144.17, 144.174, u'e'},
                {144.4, 144.49099, u'a'}, {144.491, 145.875, u'd'}}},
        {u'l', {{430.0, 430.94999, u'd'}, {430.95, 431.99999, u'e'}, {432.0, 432.1, u'a'}, {432.4, 432.49999, u'a'},
                {432.666, 432.69999, u'e'}, {432.7, 432.99999, u'h'}}},
        {u'm', {{1296.0, 1296.15, u'a'}, {1296.2, 1296.4, u'b'}, {1296.5, 1296.5, u'j'}, {1296.6, 1296.6, u'e'},
                {1296.7, 1296.7, u'h'}, {1297.5, 1300.0, u'd'}}},
    };
    // Frequencies are kHz divided by 1000, and some ranges are a single point such as 7.074. The
    // tolerance keeps rounding from missing them.
    constexpr double eps = 1e-9;
    for (const TBandBereiche& p : kPlan) {
        if (p.band != band) continue;
        // The answer for a gap inside a listed band: 14.1005 lies between 14.0999 and 14.1011 and
        // becomes b.
        Char m = u'b';
        for (const TBereich& r : p.b)
            if (f >= r.von - eps && f <= r.bis + eps) m = r.mode;
        // Within a digital range the exact frequency is looked up as kHz text with five decimals
        // and a comma: 14.074 becomes "14074,00000". Only the answers FT8 and FT4 replace the
        // general code.
        if (m == u'e') {
            char puffer[32];
            std::snprintf(puffer, sizeof puffer, "%.5f", f * 1000.0);
            String k = Utf8ToString(puffer);
            for (Char& c : k)
                if (c == u'.') c = u',';
            const String s = Modi().SpecialFreq2Modestring(k);
            if (s == u"FT8" || s == u"FT4") m = Modi().GetModeCode(s);
        }
        return m;
    }
    // A band without a plan, such as n or u, has no mode to derive; ModusErlaubt then skips its
    // group test.
    return 0;
}

// An IOTA reference of continent k in the comment: k and three digits (a fourth when one follows),
// also with a dash between.
void IOTASuche(const String& bemerkung, const String& k, String& iota) {
    if (!iota.empty()) return;
    const String b = Trim(bemerkung);
    if (b.empty() || b[0] != k[0]) return;
    for (int mitStrich = 0; mitStrich < 2 && iota.empty(); ++mitStrich) {
        // The letters and three digits need five characters, six with a dash. This bound also
        // keeps the digit tests below inside the text.
        const std::size_t lang = mitStrich ? 6 : 5;
        for (std::size_t p = b.find(k); p != String::npos && b.size() - p >= lang; p = b.find(k, p + 1)) {
            const std::size_t z = p + 2 + static_cast<std::size_t>(mitStrich);
            if (mitStrich && b[p + 2] != u'-') continue;
            if (IstZiffer(b[z]) && IstZiffer(b[z + 1]) && IstZiffer(b[z + 2])) {
                // The dash is left out of the result, so both spellings store alike: "EU-005"
                // fails the first round at the dash and gives "EU005" in the second.
                iota = k + b.substr(z, 3);
                if (z + 3 < b.size() && IstZiffer(b[z + 3])) iota += b[z + 3];
                return;
            }
        }
    }
}

Integer JetztHundertstel() {
    Word h, m, s, u;
    Dates().GetTime(h, m, s, u);
    // At 18:30:15.250 this is 6480000 + 180000 + 1500 + 25 = 6661525.
    return h * 360000 + m * 6000 + s * 100 + u / 10;  // u: milliseconds
}

// The cursor the parser needs for its searches: the caller's, or one of its own for the line.
class TTempCursor {
public:
    // No table is opened until the first search. A line that needs none costs nothing, and an own
    // cursor is freed when the line is done.
    explicit TTempCursor(TdbCluster* t) : t_(t) {}
    TdbCluster& operator()() {
        if (!t_) {
            eigen_ = std::make_unique<TdbCluster>(eCluster, eTreiberSQLite);
            t_ = eigen_.get();
        }
        return *t_;
    }

private:
    TdbCluster* t_;
    std::unique_ptr<TdbCluster> eigen_;
};

}  // namespace

// Parses the list only when its text has changed since the last call. The reference points to the
// cached object, which the next call with another text replaces, so it must not be kept beyond the
// line.
const TClusterAusschluesse& TClusterFkt::Ausschluesse(const String& liste) {
    if (liste != ausschluesseText_) {
        ausschluesse_ = TClusterAusschluesse(liste);
        ausschluesseText_ = liste;
    }
    return ausschluesse_;
}

// Cached in the same way as the exclusions, with the same limit on how long the reference holds.
const TClusterVIPListe& TClusterFkt::VIPListe(const String& liste) {
    if (liste != vipText_) {
        vip_ = TClusterVIPListe(liste);
        vipText_ = liste;
    }
    return vip_;
}

// Works in two degrees of rejection. An exclusion leaves through raus and stores nothing; a filter
// only clears dxKandidat, and the line is still stored, without the DX mark and without an archive
// row. zeile and upper are searched with each other's positions, so each cut has to be made in
// both. waralarm is only ever set to 1, so the caller clears it beforehand.
void TClusterFkt::AddCluster(TdbCluster* dbCluster, TdbCluster* dbClusterDX, TdbCluster* dbClusterTemp,
                             const String& clusterzeile, Byte& waralarm, enumDCD eDCD) {
    Tclusterss& link = Clusterss();
    if (link.TrennenVerlangt || !dbCluster || !dbCluster->getDB()) return;
    // A copy, so that a settings change made while the line is processed cannot mix two sets of
    // rules.
    const ToSetupCluster s = *Setups().getCluster();
    TraceZeile(u"TClusterFkt.AddCluster in");
    link.ssProt(u"ClFkt ac in " + clusterzeile);
    const String eigenCall = Trim(UpperCase(Setups().GetGlobCall(false, false, nullptr)));
    const TClusterAusschluesse& aus = Ausschluesse(s.Anzeige.Ausschluesse);
    // Returns nothing, so that "return raus()" logs the exit and leaves in one statement.
    auto raus = [&link] {
        TraceZeile(u"TClusterFkt.AddCluster out");
        link.ssProt(u"ClFkt ac out");
    };

    // The shared tables, or the line's own.
    std::unique_ptr<TdbPrefix> eigPrefix;
    std::unique_ptr<TdbCall> eigCB, eigHG;
    TdbPrefix* dbPrefix = link.dbPrefix;
    if (!dbPrefix) {
        eigPrefix = std::make_unique<TdbPrefix>(ePrefix);
        dbPrefix = eigPrefix.get();
    }
    TdbCall* dbCallCB = link.dbCallCB;
    if (!dbCallCB) {
        eigCB = std::make_unique<TdbCall>(eCallCB, eTreiberSQLite, eDBFlushNein);
        dbCallCB = eigCB.get();
    }
    TdbCall* dbCallHG = link.dbCallHG;
    if (!dbCallHG) {
        eigHG = std::make_unique<TdbCall>(eCallHG, eTreiberSQLite, eDBFlushNein);
        dbCallHG = eigHG.get();
    }
    TTempCursor temp(dbClusterTemp);
    // Also needed for lines that are no spot: the search part reads the country, call and comment
    // from this row and must not find those of the previous line.
    if (dbClusterDX) dbClusterDX->Clear();

    // --- clean-up
    String zeile;
    zeile.reserve(clusterzeile.size());
    // Code 7 is the bell character; left in, it would disturb the comparisons and the display.
    for (Char c : clusterzeile)
        if (c != 7) zeile += c;
    {
        const AnsiString bytes = StringToAnsi(zeile);
        // The line may hold one character per received byte. If those bytes are UTF-8 with
        // characters beyond ASCII they are decoded together, otherwise the text stays as it is.
        if (IstUtf8MitNichtAscii(std::string_view(bytes.data(), bytes.size()))) zeile = Utf8ToString(std::string_view(bytes.data(), bytes.size()));
    }

    // Show-DX listing: "freq call dd-Mon-yyyy hhmmZ comment <spotter>".
    bool listingUmgesetzt = false;
    {
        const String t = Trim(zeile);
        const String erstes = ErstesWort(t, 10);
        // Only a line ending in ">" whose first word consists of digits and dots can be a listing;
        // an empty first word rules it out.
        bool zahl = !t.empty() && t.back() == u'>' && !erstes.empty();
        for (Char c : erstes) zahl = zahl && (IstZiffer(c) || c == u'.');
        if (zahl) {
            const std::vector<String> w = Woerter(t);
            if (w.size() >= 4) {
                // The rest behind the fourth word.
                std::size_t p = 0;
                // Moves behind each of the four words in turn, so the rest is found however many
                // blanks lie between them.
                for (int i = 0; i < 4; ++i) {
                    p = t.find(w[static_cast<std::size_t>(i)], p) + w[static_cast<std::size_t>(i)].size();
                }
                const String rest = Trim(t.substr(p));
                const String bemerkung = Trim(Vor(rest, u" <"));
                const std::size_t a = rest.find(u'<'), e = rest.find(u'>', a == String::npos ? 0 : a);
                const String spotter = a != String::npos && e != String::npos ? Trim(rest.substr(a + 1, e - a - 1)) : String();
                Word jj, mm, tt;
                Dates().DecodeDate(Dates().Now(), jj, mm, tt);
                const String tag = (tt < 10 ? u"0" : u"") + IntToStr(tt);
                // Compares the day of the month alone. Lines of another day stay plain text and do
                // not become spots.
                if (w[2].substr(0, 2) == tag) {
                    // Rebuilt in the layout the spot part below splits: a colon and two blanks,
                    // two blanks between fields, the time last. "14025.0 CALL 05-... 1830Z CQ
                    // <NODE>" becomes "DX de NODE:  14025.0  CALL   CQ  1830Z".
                    zeile = u"DX de " + spotter + u":  " + w[0] + u"  " + w[1].substr(0, 13) + u"   " + bemerkung + u"  " + w[3];
                    listingUmgesetzt = true;
                }
            }
        }
    }

    String upper = Strings().AnsiUpperCase(zeile);
    static const String kErlaubt = u"\"&()*+-./0123456789=?ABCDEFGHIJKLMNOPQRSTUVWXYZ[]_{}";
    // Drops one leading character that cannot start a node's line, from both texts so that their
    // positions still agree.
    if (!upper.empty() && kErlaubt.find(upper[0]) == String::npos) {
        zeile.erase(0, 1);
        upper.erase(0, 1);
    }
    // Comes before the channel handling, so an excluded line changes no state of the link either.
    if (aus.Trifft(upper)) return raus();

    // TNC connection and channel lines.
    const bool warVerbunden = link.kanal1connected;
    // The state before this line is kept in warVerbunden; the window reset near the end runs only
    // if a connection really existed.
    if (upper.starts_with(u"* (1) CONNECTED")) link.kanal1connected = true;
    if (upper.starts_with(u"* (1) DISCONNECTED")) link.kanal1connected = false;
    {
        int n = 0;
        for (Char c : zeile) {
            const unsigned char a = CharToAnsiChar(c);  // counted by the 8-bit code of the node's text
            if ((a < 32 || a > 219) && ++n > 10) break;
        }
        // More than ten control or high codes mark the line as binary data, and ten characters are
        // enough to show it. With at least eleven hits it is longer than ten, so resize only
        // shortens.
        if (n > 10) {
            zeile.resize(10);
            upper.resize(10);
        }
    }
    // The fifth character names the channel: "* S 1" makes channel 1 current and also allows
    // monitor lines again.
    if (upper.starts_with(u"* S ") && zeile.size() > 4) {
        link.aktkanal = link.aktkanalverlangt = zeile[4];
        if (zeile[4] == u'1') link.NoMonitorverlangt = false;
    }
    // A frame from the own call belongs to channel 1. Without the test for an empty call each line
    // with "FM " would match.
    if (!eigenCall.empty() && upper.find(u"FM " + eigenCall) != String::npos) link.aktkanal = link.aktkanalverlangt = u'1';
    if (upper.starts_with(u"* M N")) link.NoMonitorverlangt = false;
    // Cuts a monitored frame up to and including the colon, so that the line begins with "DX de"
    // and is taken for a spot below.
    if (const std::size_t p = upper.find(u":DX DE"); p != String::npos) {
        zeile.erase(0, p + 1);
        upper = Strings().AnsiUpperCase(zeile);
    }
    bool lenZeile = false;
    // Only upper loses the part before "DX DE"; zeile keeps it for display. From here positions in
    // the two differ, which is why lenZeile is asked again wherever zeile is cut.
    if (upper.starts_with(u"LEN=") && upper.find(u"DX DE") != String::npos) {
        upper = upper.substr(upper.find(u"DX DE"));
        lenZeile = true;
    }

    // --- DX spot lines
    bool dxKandidat = false, dxdeZeile = false, istdigi = false;
    String spotter, dxcall, bemerkung, iota, deLoc, dxLoc, kont, loc, dxcc, prefix, wae;
    String spKont, spLoc, spDXCC;
    double freq = 0, beam = 0;
    Char band = 0, mode = 0;
    // Settings 1, 2 and 3 mean at most 3000, 1000 and 500 km; any other value turns the test off.
    // A distance that cannot be worked out lets the spot pass. It can only clear dxKandidat, never
    // set it again.
    auto entfernungOk = [&](const String& splo) {
        if (!dxKandidat || s.Anzeige.Absenderkm < 1 || s.Anzeige.Absenderkm > 3) return;
        double entf = 0, b = 0;
        if (!Locator().LocLoc2Entf(Setups().GetEigLoc(nullptr), splo, u"", entf, b)) return;
        const double grenze = s.Anzeige.Absenderkm == 1 ? 3000 : s.Anzeige.Absenderkm == 2 ? 1000 : 500;
        if (entf > grenze) dxKandidat = false;
    };
    if (upper.starts_with(u"DX DE")) {
        dxdeZeile = dxKandidat = true;
        // A line without a colon gets one before the first two blanks, so "DX DE CALL  14025.0"
        // turns into "DX DE CALL:  14025.0" and splits like the others. Without two blanks the
        // colon goes to the front.
        if (upper.find(u':') == String::npos) {
            const std::size_t p = upper.find(u"  ");
            const std::size_t an = p == String::npos ? 0 : p;
            upper.insert(an, u":");
            // The line holds the same text behind its LEN part.
            const std::size_t versatz = lenZeile ? Strings().AnsiUpperCase(zeile).find(u"DX DE") : 0;
            zeile.insert(versatz + an, u":");
        }
        const std::size_t dxpos = lenZeile ? Strings().AnsiUpperCase(zeile).find(u"DX DE") : upper.find(u"DX DE");
        String rest;
        // Only these characters survive in rest. The marks "<" and ">" are lost here, so squares
        // are read from upper instead.
        for (Char c : Trim(zeile.substr(dxpos + 5)))
            if (c == u' ' || c == u'*' || c == u'+' || c == u',' || c == u'-' || c == u'.' || c == u'/' || c == u':' ||
                c == u'_' || IstZiffer(c) || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
                rest += c;
        rest = Trim(rest);
        // "CALL:  14025.0  DX   CQ" gives the spotter "CALL", the rest "14025.0  DX   CQ" and the
        // frequency word "14025.0".
        spotter = Trim(Vor(rest, u":  "));
        if (aus.TrifftKey(u"DECALL:", spotter)) return raus();
        String rest2 = Trim(Nach(rest, u":  "));
        String freqWort = Trim(Vor(rest2, u" "));
        // The fallback for lines with one blank behind the colon, or with no colon in rest at all,
        // where two blanks part the spotter from the frequency.
        if (spotter.empty()) {
            spotter = Vor(rest, u": ");
            const bool ohneDoppelpunkt = rest.find(u':') == String::npos;
            if (spotter.empty() && ohneDoppelpunkt) spotter = Trim(Vor(rest, u"  "));
            rest2 = ohneDoppelpunkt ? Trim(Nach(rest, u"  ")) : Trim(Nach(rest, u": "));
            freqWort = Trim(Vor(rest2, u" "));
        }
        spotter = spotter.substr(0, 14);
        String freqText;
        for (Char c : freqWort)
            if (IstZiffer(c) || c == u',' || c == u'.') freqText += c;
        freqText = freqText.substr(0, 10);
        // Nodes send kHz and the tables hold MHz: "14025.0" becomes 14.025. Without digits the
        // frequency is 0.
        freq = freqText.empty() ? 0.0 : Strings().Str2Double(freqText) / 1000.0;
        band = Baender().Freq2Code(Baender().FreqGrenzen(freq, false, true, u""));
        if (!BandErlaubt(s.DX, band, true)) dxKandidat = false;

        const String spUpper = UpperCase(spotter);
        if (dxKandidat && !IstMaschine(spUpper)) {
            // A station suffix such as "-2" is cut, since the prefix lookup wants the bare call.
            const String rufz = spotter.find(u'-') != String::npos ? Vor(spotter, u"-") : spotter;
            String spPref, spWae;
            // If the spotter's prefix is unknown, the Europe and distance filters are not applied
            // and the spot stays a candidate.
            if (GetPrefixWerte(*dbPrefix, nullptr, nullptr, UpperCase(rufz), spKont, spLoc, spDXCC, spPref, spWae)) {
                if (aus.TrifftKey(u"DEDXCC:", spDXCC)) return raus();
                if (s.Anzeige.NurEuropa && spKont != u"EU") dxKandidat = false;
                LocatorenInZeile(upper, deLoc, dxLoc);
                // A square given in the line is more exact than the one from the prefix table.
                // Without one, the first four characters of the table's square stand in for the
                // spotter's position.
                if (!deLoc.empty()) spLoc = deLoc;
                else deLoc = spLoc.substr(0, 4);
                entfernungOk(spLoc);
            }
        } else if (dxKandidat) {
            // Lines from the three program names carry squares elsewhere. For VUZAZUV only the
            // line's end is read, unless "<>" is present; for the others the first word that is a
            // square belongs to the station heard.
            if (spUpper == u"VUZAZUV" && upper.find(u"<>") == String::npos) LocatorenInZeile(upper, deLoc, dxLoc, true);
            if (spUpper != u"VUZAZUV")
                for (const String& w : Woerter(upper))
                    if (LocOk(w)) {
                        dxLoc = w;
                        break;
                    }
            if (deLoc.empty() && upper.find(u"<>") != String::npos) {
                const std::size_t p = upper.find(u"<>");
                deLoc = DELocAusKandidat(Trim(upper.substr(0, p)));
                if (dxLoc.empty()) {
                    dxLoc = ErstesWort(upper.substr(p + 2), 6);
                    if (!LocOk(dxLoc)) dxLoc.clear();
                }
            }
            if (!deLoc.empty()) {
                spLoc = deLoc;
                entfernungOk(spLoc);
            }
        }

        String rest3 = Trim(Nach(rest2, u" "));
        dxcall = UpperCase(Trim(Vor(rest3, u"  "))).substr(0, 13);
        // A single blank inside the call field does not end it, so it is closed up here.
        std::erase(dxcall, u' ');

        if (dxKandidat && s.Anzeige.wiederholung > 0 && !IstMaschine(spUpper) && dxcall != eigenCall) {
            // Today's rows that arrived within the window; a window reaching back past midnight
            // takes every row of today (the time wrapped to the evening would find none of them).
            Integer ab = Dates().CurrentTime() - s.Anzeige.wiederholung * 60;
            // At 00:05 with a window of ten minutes this is 300 - 600 = -300, set to -1; at 18:30
            // it is 66600 - 600 = 66000.
            if (ab < 0) ab = -1;
            const Integer n = temp().ZaehleCallSeit(dxcall, Dates().Today(), ab);
            TraceZeile(u"TClusterFkt.AddCluster Wiederholung " + IntToStr(n) + u" " + IntToStr(Dates().CurrentTime()) +
                       u" Zeit2 > " + IntToStr(ab));
            if (n > 0) dxKandidat = false;
        }

        const String rest4 = Trim(Nach(rest3, u"  "));
        bemerkung = Trim(Vor(rest4, u"  "));
        // With a time at the end, six characters go: "CQ TEST  1830Z" leaves "CQ TEST " and is
        // trimmed afterwards. A lone "1830Z" has only five and leaves an empty comment.
        if (!rest4.empty() && (rest4.back() == u'Z' || rest4.back() == u'z'))
            bemerkung = rest4.size() >= 6 ? rest4.substr(0, rest4.size() - 6) : String();
        bemerkung = UpperCase(Trim(bemerkung));

        // IOTASuche does nothing once iota is filled, so the first continent with a hit wins.
        for (const char16_t* k : {u"EU", u"AF", u"AS", u"OC", u"SA", u"NA", u"AN"}) IOTASuche(bemerkung, k, iota);

        const String modeText = GetMode(bemerkung, istdigi);
        // A mode word in the comment outranks the band plan, which only helps out for spots
        // without one.
        mode = !modeText.empty() ? Modi().GetModeCode(modeText) : ModusAusBandplan(band, freq);
        if (dxKandidat && !ModusErlaubt(s.DX, mode, istdigi, eDCD)) dxKandidat = false;

        if (dxKandidat) {
            loc.clear();
            // Here the call is looked up with the call tables and the own prefix tables as well,
            // unlike the spotter above. If nothing is found the spot stays a candidate with an
            // empty country.
            const bool ok = GetPrefixWerte(*dbPrefix, dbCallCB, dbCallHG, dxcall, kont, loc, dxcc, prefix, wae,
                                           link.dbPrefixEig, link.dbPrefixSpec);
            if (aus.TrifftKey(u"CALL:", dxcall) || aus.TrifftKey(u"DXCC:", dxcc)) return raus();
            if (ok) {
                // The line's square wins when it is at least as long: "JO62QM" replaces "JO51",
                // but "JO62" does not replace a six-character entry. The winner is then used for
                // the beam and stored as the station's square.
                if (!dxLoc.empty() && dxLoc.size() >= loc.size()) loc = dxLoc;
                double entf = 0;
                Locator().LocLoc2Entf(Setups().GetEigLoc(nullptr), loc, u"", entf, beam);
                dxLoc = loc.substr(0, 6);
                if (s.Anzeige.NurDX && kont == u"EU") dxKandidat = false;
                // Such a call counts for no country, so the country is cleared as well and cannot
                // raise an alarm.
                if (Prefix().GetCallSuffixNoStat(dxcall) == 0) {
                    dxcc.clear();
                    dxKandidat = false;
                }
            }
        }
    }

    // --- the main row
    TdbCluster& ci = *dbCluster;
    ci.Clear();
    switch (eDCD) {
        case eDCD_TNC: ci.SetCltel(0); break;
        case eDCD_Telnet1: ci.SetCltel(1); break;
        case eDCD_Telnet2: ci.SetCltel(2); break;
        case eDCD_ClusterCloud: ci.SetCltel(3); break;
        default: break;
    }
    ci.SetDXCall(dxdeZeile ? dxcall : String());
    ci.SetS(zeile);
    const Integer heute = Dates().Today();
    ci.SetDatum(heute);
    ci.SetZeit2(Dates().CurrentTime());
    ci.SetDeLoc(deLoc);
    ci.SetLoc(dxLoc);
    const String zeileText = zeile;  // as received, for the archive's comment
    // The row already holds the received spelling; the comparisons from here on need upper case.
    // For a LEN line this also drops the part in front of "DX DE".
    zeile = upper;
    ci.SetKanal(u'0');

    // Spot time.
    auto zeitAusZ = [](String t) {
        // Squeezes the text to digits and Z and reads the four characters before the last: "CQ
        // 1830Z" gives "1830Z" and so 18:30. With fewer than five left there is no time.
        for (Char& c : t)
            if (!IstZiffer(c) && c != u'Z') c = u' ';
        std::erase(t, u' ');
        if (t.size() < 5) return BadTime;
        return Dates().TimeStringToTime(t.substr(t.size() - 5, 4), u"hhmm");
    };
    if (!zeile.empty() && zeile.back() == u'Z') {
        ci.SetZeit(zeitAusZ(zeile));
    } else if (dxdeZeile) {
        // These lines carry their time in brackets in front of the spot, as in "[18:30", and upper
        // no longer has that part, so the received text is searched.
        if (lenZeile) {
            const String u = Strings().AnsiUpperCase(zeileText);
            const std::size_t k = u.find(u'[');
            ci.SetZeit(k == String::npos ? BadTime : Dates().TimeStringToTime(u.substr(k + 1, 5), u"hh:mm"));
        } else {
            // Removes what follows the last Z, such as a square in "1830Z JO62". A line without
            // any Z runs empty and gets BadTime.
            String t = zeile;
            while (!t.empty() && t.back() != u'Z') t.pop_back();
            ci.SetZeit(zeitAusZ(t));
        }
    }

    bool istDX = false;
    if (dxdeZeile) {
        // A spot stopped by a filter still gets its call, country and frequency below, but no DX
        // mark, so it stays out of the archive and the DX alarms.
        if (dxKandidat) {
            ci.SetDX(u'J');
            istDX = true;
        }
        ci.SetDXCC(dxcc);
        ci.SetDXCall(dxcall);
        ci.SetFreq(freq);
        ci.SetIOTA(iota);
        // For DL a beam is stored only with a six-character square that is no placeholder; for
        // other countries the square from the prefix table is enough.
        if (dxcc != u"DL" || (loc.size() == 6 && !Setups().IstClusterPlatzhalterLoc(loc))) ci.SetBeam(beam);
    }

    // --- archive row and DX alarms
    if (istDX && dbClusterDX) {
        TdbCluster& dx = *dbClusterDX;
        ci.SetclModecode(mode);
        ci.SetclBandcode(band);
        dx.SetDXCC(dxcc);
        dx.SetDXCall(dxcall);
        dx.SetFreq(freq);
        dx.SetIOTA(iota);
        dx.SetclModecode(mode);
        dx.SetclBandcode(band);
        // The comment: behind the spotter, the frequency and the call, without the time and a
        // square behind it.
        const String ab = lenZeile ? zeileText.substr(Strings().AnsiUpperCase(zeileText).find(u"DX DE")) : zeileText;
        // "DX de CALL:  14025.0  DX   CQ Test  1830Z JO62" loses the spotter, the frequency and
        // the call in three steps, leaving "CQ Test  1830Z JO62". The next steps take off the
        // square and the time, so "CQ Test" remains in its received spelling.
        String k = Trim(Nach(ab, u":"));
        k = Trim(Nach(k, u"  "));
        k = Trim(Nach(k, u"  "));
        // The square is cut only if a time stands before it; otherwise it is part of the comment
        // and stays.
        if (k.size() >= 5 && k[k.size() - 5] == u' ' && Locator().CheckLocPrim(UpperCase(k.substr(k.size() - 4)))) {
            const String vor = TrimRight(k.substr(0, k.size() - 5));
            if (!vor.empty() && (vor.back() == u'Z' || vor.back() == u'z')) k = vor;
        }
        if (!k.empty() && (k.back() == u'Z' || k.back() == u'z')) k = TrimRight(k.size() >= 6 ? k.substr(0, k.size() - 6) : String());
        if (ab.find(u':') == String::npos) {
            dx.SetDeCall(spotter);
            dx.SetS(bemerkung);
        } else {
            dx.SetDeCall(lenZeile ? spotter : Trim(Vor(ab.substr(std::min<std::size_t>(5, ab.size())), u":")));
            dx.SetS(k);
        }
        dx.SetDeLoc(deLoc);
        dx.SetDatum(ci.Datum());
        dx.SetZeit(ci.Zeit());
        // The source may read back as a digit character while the setter takes a number: '2' is
        // passed on as 2, a plain 0 unchanged.
        dx.SetCltel(static_cast<Byte>(ci.Cltel() >= u'1' && ci.Cltel() <= u'8' ? ci.Cltel() - u'0' : ci.Cltel()));
        const auto addArt = s.Anzeige.ClusterCache ? eDBAddFastChecked : eDBAddFast;
        // Without an archive the row is still filled but not added, since the search terms and the
        // tether read it later.
        if (s.Sonst.Archiv) dx.Add(addArt);
        AktualisiereBandPlan(band, mode, ci.Datum(), ci.Zeit2());

        // Alarm rules.
        const ToSetupClusterAlarm& a = s.Alarm;
        auto ton = [&](enumClusterAlarmArt art, TClusterAlarmTon t) {
            if (!ClusterAlarmHoerbar(a, art) || !Rufe.PlayClusterAlarm) return;
            t.dx = ci.DX() == u'J';
            t.bc = band;
            t.voice = !a.AlarmInCW;
            Rufe.PlayClusterAlarm(t);
        };
        bool alarmKandidat = BandErlaubt(a, band, false);
        bool fertig = false;
        // A new island reference alarms without regard to the alarm filters for band and mode.
        // fertig keeps the country rules from replacing its cause 13.
        if (!iota.empty() && a.siota && !ClusterStatistikRolle()().IOTABekannt(iota)) {
            TClusterAlarmTon t;
            t.iota = true;
            ton(eAlarmArtIOTA, t);
            ci.SetAlarmWo(13);
            ci.SetAlarm(u'J');
            waralarm = 1;
            fertig = true;
        }
        if (!fertig && alarmKandidat && !ModusErlaubt(a, mode, istdigi, eDCD)) alarmKandidat = false;
        if (!fertig && alarmKandidat && a.DXCC && !dxcc.empty()) {
            Byte ursache = 0;
            bool alarm = false;
            const bool bandmode = a.stat_nichtbandmodebestaetigt || a.stat_nichtbandmodegearbeitet;
            const bool bandRegel = a.stat_nichtbandbestaetigt || a.stat_nichtbandgearbeitet;
            const bool neuRegel = a.stat_neuesdxccgearbeitet || a.stat_neuesdxccbestaetigt;
            // Three ways to judge a country: against the award list, against the statistics, or,
            // with stimmer set, an alarm for each spot with cause 29.
            if (!a.stimmer && a.sdxccaward) {
                const enumModeGruppe g = Modi().GetModeGruppe(mode);
                const Char gruppe = g == eModeGruppePhone ? u'1' : g == eModeGruppeCW ? u'2' : g == eModeGruppeDigi ? u'3' : u'4';
                IClusterDXCCAward& aw = ClusterDXCCAwardRolle()();
                if (!aw.HatEintrag(dxcc, band, gruppe)) {
                    // Tested from the narrowest rule to the widest: a gap in band and mode group
                    // gives 17, in the band 19, in the country 21. Only the narrowest rule
                    // switched on is asked.
                    if (bandmode) ursache = 17;
                    else if (bandRegel) {
                        if (!aw.HatEintrag(dxcc, band, 0)) ursache = 19;
                    } else if (neuRegel && !aw.HatEintrag(dxcc, 0, 0)) {
                        ursache = 21;
                    }
                }
            } else if (!a.stimmer) {
                IClusterStatistik& st = ClusterStatistikRolle()();
                const bool bestRegel = a.stat_neuesdxccbestaetigt || a.stat_nichtbandbestaetigt || a.stat_nichtbandmodebestaetigt;
                // From the whole country to the single mode, where 0 means no entry and 1 one that
                // is not confirmed; the first cause found stands. With the band rule on, a country
                // at 2 and the band at 0 give 28. With only the new-country rule on, a country at
                // 2 raises nothing.
                if (bandmode || bandRegel || neuRegel) {
                    const Byte alle = st.DXCCStand(dxcc, u'z', u'z');
                    if (alle == 0) ursache = 30;
                    else if (alle == 1 && bestRegel) ursache = 31;
                }
                if (!ursache && (bandRegel || bandmode)) {
                    const Byte b = st.DXCCStand(dxcc, band, u'z');
                    if (b == 0) ursache = 28;
                    else if (b < 2 && (a.stat_nichtbandbestaetigt || a.stat_nichtbandmodebestaetigt)) ursache = 27;
                }
                // Reached only when neither country nor band gave a cause, so 24 and 25 mean that
                // just this mode is lacking on the band.
                if (!ursache && bandmode) {
                    const Byte bm = st.DXCCStand(dxcc, band, mode);
                    if (bm == 1 && a.stat_nichtbandmodebestaetigt) ursache = 24;
                    else if (bm == 0) ursache = 25;
                }
            } else {
                ursache = 29;
            }
            alarm = ursache != 0;
            // The contest is asked only if the country rules stayed silent. Its alarm carries
            // cause 0, since ursache is not changed.
            IClusterContest& con = ClusterContestRolle()();
            if (!alarm && a.alarmContest && con.HatAlarmContest())
                alarm = con.AlarmContest(dxcall, dxcc, prefix, wae, band, mode);
            if (alarm) {
                ci.SetclModecode(mode);
                ci.SetclBandcode(band);
                if (ci.DX() == u'J') {
                    dx.SetAlarm(u'J');
                    dx.SetAlarmWo(ursache);
                    // The archive row was added before the rules ran, so the alarm goes in as a
                    // change; without an archive there is no row to change.
                    if (s.Sonst.Archiv) dx.Change();
                    ton(eAlarmArtDX, {});
                    ci.SetAlarm(u'J');
                    ci.SetAlarmWo(ursache);
                    waralarm = 1;
                }
            }
        }
    }

    // --- talk and announcements
    enumClusterAlarmArt meldungsArt = eAlarmArtANN;
    bool meldungsAlarm = false;
    // Serves the messages and search terms below; the one of the same name above ended with its
    // block.
    auto ton = [&](enumClusterAlarmArt art, TClusterAlarmTon t) {
        if (!ClusterAlarmHoerbar(s.Alarm, art) || !Rufe.PlayClusterAlarm) return;
        t.dx = ci.DX() == u'J';
        t.bc = band;
        t.voice = !s.Alarm.AlarmInCW;
        Rufe.PlayClusterAlarm(t);
    };
    // Besides "TALK DE", a line addressed to the own call, also with R in front, counts as talk if
    // a colon stands within its first 20 characters.
    const bool talk = zeile.starts_with(u"TALK DE") ||
                      (!eigenCall.empty() && (zeile.starts_with(u"R" + eigenCall + u" ") || zeile.starts_with(eigenCall + u" ")) &&
                       zeile.substr(0, 20).find(u':') != String::npos);
    if (talk) {
        Char ann = u'J';
        TdbCluster& t = temp();
        // Nodes may send a talk line twice. If it equals the last stored row apart from case, it
        // is stored but not announced and makes no sound.
        if (t.Letzte(1, eDBLimit1) && UpperCase(t.getS()) == UpperCase(ci.getS())) ann = 0;
        ci.SetANN(ann);
        meldungsArt = eAlarmArtTalk;
        meldungsAlarm = s.Alarm.Talk;
        if (ann == u'J') {
            ci.SetOption(u'F');
            if (s.Alarm.Talk) {
                TClusterAlarmTon tt;
                tt.talk = true;
                ton(eAlarmArtTalk, tt);
            }
        }
    }
    const bool lokal = zeile.starts_with(u"TO LOCAL");
    const bool alle = zeile.starts_with(u"ANN FULL DE") || zeile.starts_with(u"TO ALL");
    const bool wwv = zeile.starts_with(u"WWV DE");
    if (lokal || alle || wwv) {
        String sender;
        // Takes the word behind the first "DE ": "WWV DE CALL <18Z>" gives "CALL". Leading blanks
        // are skipped; a blank, colon or "<" ends it.
        if (const std::size_t p = zeile.find(u"DE "); p != String::npos) {
            for (std::size_t i = p + 3; i < zeile.size(); ++i) {
                const Char c = zeile[i];
                if (c == u' ' && sender.empty()) continue;
                if (c == u' ' || c == u':' || c == u'<') break;
                sender += c;
            }
        }
        sender = sender.substr(0, 14);
        ci.SetDXCall(sender);
        ci.SetOption(u'F');
        ci.SetZeit2(Dates().CurrentTime());
        Char ann = u'J';
        if (s.Anzeige.wiederholung > 0 && !sender.empty() && sender != eigenCall) {
            const Integer neu2 = ci.Zeit2(), w = s.Anzeige.wiederholung;
            TdbCluster& t = temp();
            Integer letzte = -1;
            bool wiederholt = false;
            // The search starts at the first row of this sender in the window and stops as soon as
            // a row has another call or day.
            if (t.ErsteVonCallSeit(sender, heute, neu2 - w * 60)) {
                do {
                    if (t.DXCall() != sender || t.Datum() != heute) break;
                    // In a do loop this jumps to the condition, so the next row is still fetched.
                    if (t.ANN() != u'J') continue;
                    if (t.Zeit2() > 0) {
                        letzte = t.Zeit2();
                        const Integer diff = std::abs(neu2 - letzte);
                        // Whole minutes are compared: with a window of 10, the same text after 590
                        // seconds (9) is a repeat, after 600 (10) it is not.
                        if (diff < 3600 && diff / 60 < w && t.getS() == ci.getS()) wiederholt = true;
                    }
                    // The same announced time counts as a repeat even if the text differs.
                    if (t.Zeit() == ci.Zeit() && ci.Zeit() > 0) wiederholt = true;
                } while (!wiederholt && t.Naechste(false, true));
            }
            // Lines following within a minute of the sender's last one are still announced, so a
            // message in several lines stays whole. From 60 seconds on, inside the window, they
            // are stored without the mark.
            if (wiederholt || (letzte >= 0 && std::abs(neu2 - letzte) >= 60)) ann = 0;
        }
        ci.SetANN(ann);
        meldungsArt = wwv ? eAlarmArtWWV : eAlarmArtANN;
        meldungsAlarm = lokal ? s.Alarm.Annl : alle ? s.Alarm.Anna : s.Alarm.WWV;
        if (ann == u'J' && meldungsAlarm) {
            TClusterAlarmTon tt;
            tt.ii = true;
            (wwv ? tt.wwv : tt.ann) = true;
            ton(meldungsArt, tt);
        }
    }
    // Talk, announcements and WWV lines that were not taken for repeats are kept in the
    // eClusterWWV table too.
    if (ci.ANN() == u'J') {
        TdbCluster w(eClusterWWV, eTreiberSQLite);
        w.Clear();
        w.SetS(ci.getS());
        w.SetDatum(ci.Datum());
        w.SetZeit(ci.Zeit());
        w.SetCltel(static_cast<Byte>(ci.Cltel() >= u'1' && ci.Cltel() <= u'8' ? ci.Cltel() - u'0' : ci.Cltel()));
        w.Add(eDBAddFast);
        if (Rufe.TetherSendeMeldung)
            Rufe.TetherSendeMeldung(u";" + Zeichen(ci.Alarm()) + u";;;;;;;;" + ci.getS() + u";");
    }

    // --- search terms and VIP terms
    {
        TClusterSuchZeile z;
        z.dx = ci.DX() == u'J';
        z.zeile = zeile;
        if (dbClusterDX) {
            z.dxcc = dbClusterDX->DXCC();
            z.dxcall = dbClusterDX->DXCall();
            z.bemerkung = dbClusterDX->getS();
        }
        // For messages the call is the sender from the main row, since the DX row was cleared and
        // never filled.
        if (!z.dx) z.dxcall = ci.DXCall();
        const Byte treffer = ClusterSuchTreffer(s, z, Dates().TodayUTC(), &VIPListe(s.Alarm.AlarmVIP));
        if (treffer && z.dx) {
            ci.SetSuche(u'J');
            // Hit number 3 is stored as 103 for a spot and as 153 for other lines, apart from the
            // country causes, and replaces a cause set above.
            ci.SetAlarmWo(static_cast<Byte>(100 + treffer));
            if (s.Alarm.ssuche) {
                waralarm = 1;
                TClusterAlarmTon tt;
                tt.suche = true;
                ton(eAlarmArtSuche, tt);
                if (dbClusterDX) {
                    dbClusterDX->SetAlarm(u'J');
                    dbClusterDX->SetAlarmWo(static_cast<Byte>(100 + treffer));
                    // As above, only an archived row can be changed.
                    if (s.Sonst.Archiv) dbClusterDX->Change();
                }
                ci.SetAlarm(u'J');
            }
        } else if (treffer && !dxdeZeile) {
            ci.SetSuche(u'J');
            ci.SetAlarmWo(static_cast<Byte>(150 + treffer));
            if (s.Alarm.ssuche) {
                waralarm = 1;
                TClusterAlarmTon tt;
                tt.suche = true;
                ton(eAlarmArtSuche, tt);
                // A search hit marks a message as an alarm only if it was announced and its own
                // alarm is switched on.
                if (ci.ANN() == u'J' && meldungsAlarm) ci.SetAlarm(u'J');
            }
        }
    }

    // --- TNC channel, storing, after-work
    const bool dxSpot = ci.DX() == u'J';
    // Sent after the rules and the search, so that the row passed on already carries its alarm.
    if (dxSpot && dbClusterDX && Rufe.TetherSendeClusterDX) Rufe.TetherSendeClusterDX(*dbClusterDX);
    const bool besonders = dxSpot || ci.Alarm() == u'J' || ci.ANN() == u'J';
    // The channel starts at '0' and each later step may overrule the earlier ones, so their order
    // counts. Ordinary lines take the current channel only while monitoring is allowed; spots,
    // alarms and announcements always do.
    if (zeile.find(u"FM ") == String::npos && !link.NoMonitorverlangt && !Trim(zeile).empty()) ci.SetKanal(link.aktkanal);
    if (besonders) ci.SetKanal(link.aktkanal);
    const Integer sicht = Rufe.GetKeyNrAktBrow ? Rufe.GetKeyNrAktBrow() : 0;
    // Unless view 8 is showing, ordinary lines of channel 1 are moved back to '0'.
    if (sicht != 8 && ci.Kanal() == u'1' && !besonders) ci.SetKanal(u'0');
    if (s.Anzeige.TNCMeld) {
        if (ci.Kanal() == u'1' && zeile.size() > 1 && zeile.starts_with(u"* ")) ci.SetKanal(u'0');
    } else if (zeile.starts_with(u"* M N")) {
        ci.SetKanal(u'0');
    }
    // Comes last, so that connect and disconnect lines end on channel 1 whatever was decided
    // above.
    if (zeile.starts_with(u"* (1) CONNECTED") || zeile.starts_with(u"* (1) DISCONNECTED")) ci.SetKanal(u'1');
    if (zeile.starts_with(u"* (1) DISCONNECTED") && warVerbunden && Rufe.ResetBrowCluster) Rufe.ResetBrowCluster();

    // Set for each line here; the earlier calls covered only spots and would leave other rows
    // without codes.
    ci.SetclModecode(mode);
    ci.SetclBandcode(band);
    const auto addBeginn = std::chrono::steady_clock::now();
    ci.Add(s.Anzeige.ClusterCache ? eDBAddFastChecked : eDBAddFast);
    if (KV7Fkt(eKV7FktAllg)) {
        // Summed in microseconds and divided afterwards, since single adds below a millisecond
        // would otherwise count as 0.
        link.addzeitMikro += std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - addBeginn).count();
        link.gesamte_addzeit = static_cast<std::int32_t>(link.addzeitMikro / 1000);
        ++link.gesamte_addanzahl;
    }
    ++clusteradded;

    if (dxSpot) {
        // Built after Add, because the row number at its end is only known once the row is stored.
        const String text = IntToStr(JetztHundertstel()) + u";" + (ci.Alarm() ? String(1, ci.Alarm()) : String(u" ")) +
                            dxLoc + u";" + Zeichen(band) + u";" + Zeichen(mode) + u";" + ci.getS() + u";:" +
                            IntToStr(ci._Zeile());
        // Queued before the windows are told, so that they find the entry; the loop below keeps
        // the newest ten.
        LetzteZeichneClusterMeldungen.push_back(text);
        while (LetzteZeichneClusterMeldungen.size() > 10) LetzteZeichneClusterMeldungen.pop_front();
        link.ssProt(u"CLUSTERF WMZ " + text);
        link.ssMeldunganAlle(WMClusterWin, 2, 0, {});
    }
    // Old rows are cleared once in 2000 stored lines, not with each one, and the count starts
    // again.
    if (clusteradded % 2000 == 0) {
        LoescheAlteClustermeldungen();
        clusteradded = 0;
    }
    // Comes before the messages are processed: a handler run there may start on another line, so
    // nothing shared is touched after this.
    raus();
    // A listing comes as dozens of lines at once: let the windows keep up.
    if (listingUmgesetzt && Application) Application->ProcessMessages();
}
