/*
 * Fetches a prefix list as cty.csv, compares it with the program's own prefix table and turns the
 * differences into a file of special prefixes with validity dates. GetCtyDaten comes first: it
 * leaves cty.csv in the temp folder and reports whether the portal holds an older date.
 * ErstellePrefixCtyDatei then reads that file, writes lists of differences and matches, fetches
 * the portal's present records and lets Mische merge old and new. The two steps pass their data
 * through files in the temp folder. Records are lines split by ";" and are addressed by field
 * position, so the order of the fields must stay the same in all helpers.
 */
#include "online/services/prefix_cty.h"

#include "core/settings/setup_extern.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/registry_strings.h"
#include "online/web/web_ss.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/sys/zip_archiv.h"
#include "platform/vcl/forms.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"
#include "ui/menus/fortschritt.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

String WebCtyDownloadSeite() {
    String w;
    if (LeseRegistryString(u"KV", u"7", kCtySeiteWert, w) == 0) w.clear();
    return Trim(w);
}

namespace {

// 32 << 20 is 33,554,432 bytes; the same limit bounds the line reader and the entry unpacked from
// the archive.
constexpr size_t kCtyMax = size_t(32) << 20;  // cty.csv and the tables read back

// A file that can't be opened gives an empty list. Reading stops at the line whose bytes bring the
// total to kCtyMax, and that line is dropped. The "\r" is removed so that files from
// SchreibeZeilen come back unchanged.
std::vector<String> LiesZeilen(const String& datei) {
    std::vector<String> r;
    std::ifstream f(StringToUtf8(datei), std::ios::binary);
    std::string z;
    size_t gesamt = 0;
    while (std::getline(f, z) && (gesamt += z.size()) < kCtyMax) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        r.push_back(Utf8ToString(z));
    }
    return r;
}

void SchreibeZeilen(const String& datei, const std::vector<String>& zeilen) {
    std::ofstream f(StringToUtf8(datei), std::ios::binary | std::ios::trunc);
    for (const String& z : zeilen) f << StringToUtf8(z) << "\r\n";
}

// Works on its own copy, so the caller's list keeps its order. unique() only removes equal
// neighbours and therefore needs the sort before it.
std::vector<String> Sortiert(std::vector<String> z, bool ohneDoppelte) {
    std::sort(z.begin(), z.end());
    if (ohneDoppelte) z.erase(std::unique(z.begin(), z.end()), z.end());
    return z;
}

// Keeps empty fields, because positions matter: "a;;b" gives "a", "" and "b", and an empty string
// gives one empty field.
std::vector<String> Teile(const String& s, Char t) {
    std::vector<String> r;
    size_t a = 0;
    for (;;) {
        const size_t p = s.find(t, a);
        r.push_back(s.substr(a, p == String::npos ? String::npos : p - a));
        if (p == String::npos) return r;
        a = p + 1;
    }
}

String Verbinde(const std::vector<String>& f) {
    String r;
    for (size_t i = 0; i < f.size(); ++i) r += (i ? String(u";") : String()) + f[i];
    return r;
}

// The search goes on behind the inserted text, so a replacement that contains the search text
// can't loop. The search text must not be empty.
String Ersetze(String s, const String& von, const String& nach) {
    for (size_t p = s.find(von); p != String::npos; p = s.find(von, p + nach.size())) s.replace(p, von.size(), nach);
    return s;
}

// "yyyy-mm-dd" of a file's date, empty without the file.
String DateiDatum(const String& datei) {
    struct stat st {};
    if (::stat(StringToUtf8(datei).c_str(), &st) != 0) return String();
    const std::time_t tt = st.st_mtime;
    std::tm tm{};
    // The local calendar day, written year first, so that two dates can be compared as plain text.
    localtime_r(&tt, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
    return Utf8ToString(buf);
}

// The day before "yyyy-mm-dd".
String Vortag(const String& d) {
    if (d.size() < 10) return d;
    using namespace std::chrono;
    // Parts that aren't numbers become 0, which the check below rejects as a month or day; such
    // input is returned unchanged. The calendar handles month ends: 2024-03-01 gives 2024-02-29.
    const int j = StrToIntDef(d.substr(0, 4), 0), m = StrToIntDef(d.substr(5, 2), 0), t = StrToIntDef(d.substr(8, 2), 0);
    const year_month_day ymd{year(j), month(unsigned(m)), day(unsigned(t))};
    if (!ymd.ok()) return d;
    const year_month_day v{sys_days(ymd) - days(1)};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", int(v.year()), unsigned(v.month()), unsigned(v.day()));
    return Utf8ToString(buf);
}

String Schluessel(const String& zeile) { return Trim(zeile.substr(0, zeile.find(u';'))); }

// Key padded to 30 characters, then the rest from the first ";".
String Vorbereitet(String z) {
    // The time has to go first: "0000-00-00 00:00:00" becomes "0000-00-00" and then empty. Only
    // then does a zero end date count as open in Geschlossen.
    z = Ersetze(Ersetze(z, u" 00:00:00", String()), u"0000-00-00", String());
    const size_t p = z.find(u';');
    // The padding makes the order of whole lines agree with the order of the keys, which Mische
    // needs. Without it "AB1;" would sort before "AB;", since "1" is lower than ";", although the
    // key "AB" is lower than "AB1".
    String key = z.substr(0, p);
    while (key.size() < 30) key += u' ';
    return key + (p == String::npos ? String() : z.substr(p));
}

// Guarantees at least 15 fields, so that callers can use positions 0 to 14 without checking;
// longer records keep their extra fields.
std::vector<String> Felder15(const String& zeile) {
    std::vector<String> f = Teile(zeile, u';');
    if (!f.empty()) f[0] = Trim(f[0]);
    f.resize(std::max<size_t>(f.size(), 15));
    return f;
}

// Field 10 is the last day of validity; empty means the record is still open.
bool Geschlossen(const std::vector<String>& f) { return !f[10].empty(); }

// Ends a record on the day before D and notes D as its change date in field 8: with D 2024-03-01,
// field 10 becomes 2024-02-29. A record already closed keeps its dates.
void Schliesse(std::vector<String>& f, const String& D) {
    if (!f[10].empty()) return;
    f[10] = Vortag(D);
    f[8] = D;
}

bool IstIn(const String& s, std::initializer_list<const char16_t*> l) {
    for (const char16_t* x : l)
        if (s == x) return true;
    return false;
}

}  // namespace

TdbwebPrefixCty::TdbwebPrefixCty() {
    UseNetClient = true;
    ewebexterndb = eExternWebDBPrefixCty;
    Kuerzel = u"Cty";
    Name = u"PrefixCty";
    Link.clear();
}

String TdbwebPrefixCty::PortalSeite() {
    String p = SetupDomainHTTPS;
    while (!p.empty() && p.back() == u'/') p.pop_back();
    return p + u"/" + u"getPrefixCtydaten.htm";
}

String TdbwebPrefixCty::TabelleA(const String& p) {
    static const std::pair<const char16_t*, const char16_t*> a[] = {
        {u"HK0/M", u"HK0M"}, {u"HK0/A", u"HK0S"}, {u"JD/M", u"JD1M"}, {u"JD/O", u"JD1O"}, {u"KH8/S", u"KH8S"},
        {u"VP6/D", u"VP6D"}, {u"VP8/G", u"VP8G"}, {u"VP8/S", u"VP8W"}, {u"VP8/H", u"VP8S"}, {u"VP8/O", u"VP8O"},
        {u"VR", u"VR2"},     {u"ZB", u"ZB2"},     {u"KL", u"KL7"},     {u"PJ5", u"PJ6"},    {u"UA", u"RA-EU"},
        {u"UA9", u"RA-AS"},  {u"UA2", u"RA2"},    {u"4J", u"4K"},      {u"4W", u"4W6"},     {u"FO", u"FO/F"},
        {u"HB", u"HB9"},     {u"IS", u"IS0"},     {u"*IG9", u"I"},     {u"*IT9", u"I"},     {u"*GM/S", u"GM"},
        {u"*4U1V", u"OE"},   {u"*JW/B", u"JW"},   {u"*TA1", u"TA"}};
    String r = p;
    for (const auto& [von, nach] : a)
        if (r == von) r = nach;
    // Goes through "FR" in two steps: "FT/W" becomes "FR/W" and then "FT5W", while "FT/G" has no
    // follow-up and ends as "FR/G".
    if (r.find(u"FT/") != String::npos) r = Ersetze(r, u"FT", u"FR");
    if (r == u"FR/W") r = u"FT5W";
    if (r == u"FR/X") r = u"FT5X";
    if (r == u"FR/Z") r = u"FT5Z";
    return r;
}

// Translates the prefix for the lookup in the own table. Three characters starting with "3", "B"
// or "XS" get an "A" first, so "3B8" becomes "3B8A"; no key of the table below has three
// characters, so the two rules don't meet.
String TdbwebPrefixCty::TabelleB(const String& l) {
    String r = l;
    if (r.size() == 3 && (r[0] == u'3' || r[0] == u'B' || r.rfind(u"XS", 0) == 0)) r += u"A";
    static const std::pair<const char16_t*, const char16_t*> b[] = {
        {u"KH8/S", u"KH8S"}, {u"FT/G", u"FR/G"}, {u"FT/J", u"FR/J"}, {u"FT/T", u"FR/T"}, {u"FT/W", u"FT5W"},
        {u"FT/X", u"FT5X"},  {u"FT/Z", u"FT5Z"}, {u"HK0/M", u"HK0M"}, {u"HK0/A", u"HK0A"}, {u"JD/M", u"JD1M"},
        {u"JD/O", u"JD1O"},  {u"VP6/D", u"VP6D"}, {u"GM/S", u"GM/SH"}};
    for (const auto& [von, nach] : b)
        if (r == von) r = nach;
    return r;
}

// True only when cty.csv is there and the portal names at least one older date; a failed step
// along the way gives false. A file cty_stop.txt in the temp folder switches the whole fetch off.
bool TdbwebPrefixCty::GetCtyDaten() {
    if (FileExists(TempDatei(u"cty_stop.txt"))) return false;
    const String seite = WebCtyDownloadSeite();
    if (!IstHttpAdresse(seite)) return false;
    const String ctyTmp = TempDatei(u"cty.tmp");
    if (!GetDateiDirekt(seite, ctyTmp, eWebGetDateiDirektRead, 0, true)) return false;
    // The archive's address: from the first line that links into the page's download folder, and
    // only when it lies there.
    const String muster = u"<a href=\"" + seite + u"bigcty/download/";
    // Only the first matching line is tried, as the loop ends after it in any case. The folder
    // name is appended directly to the page address, so the registry value has to end with "/".
    for (const String& z : LiesZeilen(ctyTmp)) {
        if (z.find(muster) == String::npos || z.find(u"/bigcty-") == String::npos || z.find(u".zip") == String::npos)
            continue;
        // Takes the first quoted text of the line. If another attribute stands before the link, or
        // the closing quote is missing, the check below rejects the result.
        const size_t a = z.find(u'"');
        const size_t b = a == String::npos ? a : z.find(u'"', a + 1);
        const String adresse = b == String::npos ? String() : z.substr(a + 1, b - a - 1);
        if (adresse.rfind(seite + u"bigcty/download/", 0) != 0 || adresse.find(u"..") != String::npos) {
            ssProt(u"GetCtyDaten: fremde Adresse " + adresse);
            break;
        }
        const String archiv = TempDatei(u"bcty.tmp");
        if (WebSS().ReadFile(adresse, archiv, false, String(), 0, true, false)) {
            TZipOptionen o;
            o.MitOrdnern = false;
            o.NurNamen = {u"cty.csv"};
            o.MaxEintrag = kCtyMax;
            const TZipErgebnis r = EntpackeZip(archiv, TempDatei(String()), o);
            if (!r.Geoeffnet || r.Dateien.empty()) ssProt(u"GetCtyDaten: kein cty.csv im Archiv " + r.Fehler);
        }
        break;
    }
    // Tests for the file, not for the download, so a cty.csv from an earlier run is used as well.
    const String cty = TempDatei(u"cty.csv");
    if (!FileExists(cty)) return false;
    const String d = DateiDatum(cty);
    const String datum = TempDatei(u"ctydatum.txt");
    // Removed first so that an earlier answer can't be taken for the present one.
    DeleteFile(datum);
    if (!GetDateiDirekt(PortalSeite() + u"?f=d&lDatum=", datum, eWebGetDateiDirektRead, 0, true)) return false;
    bool neuer = false;
    for (const String& z : LiesZeilen(datum)) {
        // Lines with "<" are markup, not data.
        if (Trim(z).empty() || z.find(u'<') != String::npos) continue;
        const std::vector<String> f = Teile(z, u';');
        if (f.size() < 2) continue;
        StrToIntDef(Trim(f[0]), 0);  // the portal's number, not used
        const String am = Trim(f[1]).substr(0, 10);
        // Cut to ten characters, both sides are "yyyy-mm-dd", so text order is date order. A
        // portal date of 2024-03-01 against a file of 2024-03-05 gives true; equal dates don't.
        if (am.size() == 10 && am < d) neuer = true;
    }
    return neuer;
}

// Compares the rows of cty.csv with the own table and writes the result files. If the portal's
// records can't be fetched, it ends after the difference lists and kv6prefixs2.csv, without the
// merged kv6prefixs3.csv.
void TdbwebPrefixCty::ErstellePrefixCtyDatei() {
    TFortschrittWinCtrl fenster;
    const String titel = Uebersetze(u"Erstelle PrefixSpecial-Datei");
    fenster.Init(Application, titel, titel, 0, false, false, false);
    fenster.Execute();
    bool abbruch = false;
    const String cty = TempDatei(u"cty.csv");
    const String datum = DateiDatum(cty);
    const std::vector<String> zeilen = LiesZeilen(cty);
    TdbPrefix db(ePrefix);
    std::vector<String> abw, ok, spezial;
    // Three passes group the lists by length: up to three characters, exactly four, five and more.
    // An entry passes the length test in just one of them.
    for (int n = 3; n <= 5; ++n) {
        for (auto* l : {&abw, &ok}) {
            l->push_back(u"Durchgang Länge:" + IntToStr(n));
            l->push_back(String());
        }
        for (const String& roh : zeilen) {
            // ";" becomes "," because it separates the fields of the records written later. Upper
            // case makes the texts comparable with the table. Field 9 holds the entries, divided
            // by spaces; shorter rows are skipped.
            const std::vector<String> f = Teile(AnsiUpperCase(Ersetze(roh, u";", u",")), u',');
            if (f.size() < 10) continue;
            String P = Trim(f[0]);
            const String C = Trim(f[1]), N = Trim(f[2]), K = Trim(f[3]), Z = Trim(f[4]), I = Trim(f[5]);
            fenster.UpdateAnzeige(IntToStr(n) + u": " + P, 0, abbruch, 0);
            // The row's own prefix is checked like an entry, and is taken here before TabelleA
            // changes P.
            std::vector<String> eintraege{P};
            for (const String& e : Teile(f[9], u' '))
                if (!Trim(e).empty()) eintraege.push_back(Trim(e));
            for (String T : eintraege) {
                // The row's zones apply unless the entry brings its own: "=AB1CD(5)[8]" gives zq
                // "5", zi "8" and T "AB1CD".
                String zq = Z, zi = I, loc;
                if (!T.empty() && T[0] == u'=') T.erase(0, 1);
                if (const size_t a = T.find(u'('); a != String::npos) {
                    const size_t b = T.find(u')', a);
                    zq = T.substr(a + 1, b == String::npos ? String::npos : b - a - 1);
                }
                if (const size_t a = T.find(u'['); a != String::npos) {
                    const size_t b = T.find(u']', a);
                    zi = T.substr(a + 1, b == String::npos ? String::npos : b - a - 1);
                }
                // npos is the largest value, so the minimum is the first bracket found, or the
                // whole text when there is none.
                T = T.substr(0, std::min(T.find(u'('), T.find(u'[')));
                if (!T.empty() && T[0] == u'*') T.erase(0, 1);
                // Repeated for the following entries on the translated P. That changes nothing, as
                // no result is itself a key: "FO" becomes "FO/F" and stays so.
                P = TabelleA(P);
                String L = Prefix().PrefAusCall(T);
                if (L.empty()) L = T;
                const size_t lang = T.size();
                const bool passt = n == 3 ? lang <= 3 : n == 4 ? lang == 4 : lang >= 5;
                // The exclusions see P after TabelleA but L before TabelleB, so their spellings
                // must match those stages.
                if (!passt || IstIn(P, {u"CE9", u"KG4", u"VK0H", u"VK0M"}) ||
                    IstIn(L, {u"SV/A", u"E5/N", u"JD1M", u"VP8/G", u"VP8/S", u"VP8/H", u"VP8/O", u"VP8", u"EF6", u"4U"}))
                    continue;
                L = TabelleB(L);
                String land = C, text;
                // 0 means found; the accessors of db then describe the prefix found. In the texts,
                // "h:" is the own table's value and "c:" the one from cty.csv.
                if (db.FindePrefixHeute(L, false, nullptr, nullptr, nullptr, 0) != 0) {
                    text = u" " + C + u" nicht gefunden";
                } else {
                    const String adif = IntToStr(db.ADIFNr());
                    if (adif != N) text += u" ADIF h:" + adif + u" c:" + N;
                    // A leading zero in the own table is no difference: "05" matches "5". The ITU
                    // zone is treated the same way.
                    if (db.WAZ() != zq && db.WAZ() != u"0" + zq) text += u" CQ h:" + db.WAZ() + u" c:" + zq;
                    if (db.ITU() != zi && db.ITU() != u"0" + zi) text += u" ITU h:" + db.ITU() + u" c:" + zi;
                    if (db.Continent() != K) text += u" Cont h:" + db.Continent() + u" c:" + K;
                    if (db.DXCC() != P) text += u" DXCC h:" + db.DXCC() + u" c:" + P + u" (" + C + u")";
                    if (db.Prefix() == P) {
                        loc = db.Loc();
                        land = db.Country();
                    } else {
                        // The entry belongs to another prefix in the own table, so locator and
                        // country come from a separate lookup of P. If that fails, the locator
                        // stays empty and the country name is the one from cty.csv.
                        TdbPrefix eigen(ePrefix);
                        if (eigen.FindePrefixHeute(P, false, nullptr, nullptr, nullptr, 1) == 0) {
                            loc = eigen.Loc();
                            land = eigen.Country();
                        }
                    }
                }
                const String anzeige = L + (L != T ? u"(" + T + u")" : String());
                if (!text.empty()) {
                    abw.push_back(anzeige + u" :: " + text);
                    // This order fixes fields 0 to 8 for Mische, which compares them by position.
                    // Entries of up to three characters appear in the difference list but get no
                    // record.
                    if (lang > 3) spezial.push_back(Verbinde({T, P, Z, zi, K, land, loc, N, datum}));
                } else {
                    ok.push_back(anzeige);
                }
            }
        }
        for (auto* l : {&abw, &ok}) l->insert(l->end(), {String(), String()});
    }
    SchreibeZeilen(TempDatei(u"cty_abweichungen.txt"), abw);
    SchreibeZeilen(TempDatei(u"cty_abweichungen_sortiert.txt"), Sortiert(abw, false));
    SchreibeZeilen(TempDatei(u"cty_schon_ok.txt"), ok);
    SchreibeZeilen(TempDatei(u"cty_schon_ok_sortiert.txt"), Sortiert(ok, false));
    const String neuDatei = TempDatei(u"kv6prefixs2.csv"), altDatei = TempDatei(u"kv6prefixs2_alt.csv");
    SchreibeZeilen(neuDatei, Sortiert(spezial, false));

    // The result of the fetch isn't evaluated; the existence test after it decides. An old file
    // left here would be merged as if it were current.
    DeleteFile(altDatei);
    GetDateiDirekt(PortalSeite() + u"?f=ac&lDatum=", altDatei, eWebGetDateiDirektRead, 0, true);
    if (!FileExists(altDatei)) return;
    std::vector<String> alt, neu;
    for (const String& z : LiesZeilen(altDatei))
        if (!z.empty() && z[0] != u'<' && z != u";") alt.push_back(Vorbereitet(z));
    for (const String& z : LiesZeilen(neuDatei))
        if (!z.empty()) neu.push_back(Vorbereitet(z));
    // Both lists must be sorted after the padding, since Mische walks through them side by side.
    alt = Sortiert(alt, true);
    neu = Sortiert(neu, true);
    SchreibeZeilen(altDatei, alt);
    SchreibeZeilen(neuDatei, neu);
    // All new records carry the date of cty.csv in field 8, so the first one can speak for all.
    const String D = neu.empty() ? datum : Felder15(neu[0])[8];
    const bool pfleger = Setups().IstDatenpflegeCall();
    SchreibeZeilen(TempDatei(u"kv6prefixs3.csv"), Mische(alt, neu, D, pfleger ? u"1" : u"2"));
}

// Merges two lists sorted by key, with j standing on the next new record not yet used. Closed
// records are kept as history; open ones are confirmed, updated or closed. D is the day the
// changes take effect, quelle goes into field 12 of added records.
std::vector<String> TdbwebPrefixCty::Mische(const std::vector<String>& alt, const std::vector<String>& neu,
                                            const String& D, const String& quelle) {
    std::vector<String> aus;
    // Keeps fields 0 to 8 and adds D as first day in field 9; the empty field 10 marks the record
    // as open.
    auto neuerSatz = [&](const String& z) {
        std::vector<String> f = Felder15(z);
        f.resize(9);
        f.insert(f.end(), {D, String(), String(), quelle, String(), String()});
        aus.push_back(Verbinde(f));
    };
    size_t j = 0;
    for (const String& a : alt) {
        std::vector<String> fa = Felder15(a);
        const String ka = Schluessel(a);
        // Special prefixes the portal does not know yet.
        while (j < neu.size() && Schluessel(neu[j]) < ka) neuerSatz(neu[j++]);
        // Also reached for records already closed, which Schliesse leaves unchanged.
        if (j >= neu.size() || ka < Schluessel(neu[j])) {
            // No longer special.
            Schliesse(fa, D);
            aus.push_back(Verbinde(fa));
            continue;
        }
        // j stays where it is, so a later open record with the same key can still match. If none
        // follows, the new record is added before the next higher key or after the loop.
        if (Geschlossen(fa)) {
            aus.push_back(Verbinde(fa));  // an earlier record of this prefix; the new one still waits
            continue;
        }
        const std::vector<String> fn = Felder15(neu[j]);
        // A change in field 1, 6 or 7 ends the old record and starts a new one: with D 2024-03-01
        // the old ends on 2024-02-29 and the new begins on D.
        if (fa[1] != fn[1] || fa[7] != fn[7] || fa[6] != fn[6]) {
            Schliesse(fa, D);
            aus.push_back(Verbinde(fa));
            neuerSatz(neu[j]);
        } else {
            // Changes in fields 2 to 5 are written into the existing record; its first day in
            // field 9 stays, only the change date moves to D.
            if (fa[2] != fn[2] || fa[3] != fn[3] || fa[4] != fn[4] || fa[5] != fn[5]) {
                for (int k = 2; k <= 5; ++k) fa[size_t(k)] = fn[size_t(k)];
                fa[8] = D;
            }
            aus.push_back(Verbinde(fa));
        }
        ++j;
    }
    while (j < neu.size()) neuerSatz(neu[j++]);
    return aus;
}
