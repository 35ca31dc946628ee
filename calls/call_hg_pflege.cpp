// The data maintainers' imports into the call background data: the AGCW and DIG member lists,
// the call list export and the call-book export files. Lines are values, bound into the table;
// calls are taken upper case and cut to 10 characters.
#include "calls/call_hg_fkt.h"

#include "calls/call_import.h"
#include "calls/web_call_fkt.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table_family.h"
#include "tables/calls/call_table.h"

#include <filesystem>
#include <fstream>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

String ImOrdner(const String& ordner, const String& name) {
    String p = ordner;
    if (!p.empty() && p.back() != u'/') p += u'/';
    return p + name;
}

String CallAus(const String& s) { return Strings().AnsiUpperCase(Trim(s)).substr(0, 10); }

// A protocol text file, made anew; Windows-1252 lines with CR LF.
class TProtokoll {
public:
    explicit TProtokoll(const String& pfad) : f_(StringToUtf8(pfad), std::ios::binary | std::ios::trunc) {}
    void Zeile(const String& z) { f_ << StringToAnsi(z) << "\r\n"; }

private:
    std::ofstream f_;
};

// Loads an input file; a missing one ends the import with its message.
bool Lade(const String& pfad, TStringList& zeilen) {
    if (LadeCallDatei(pfad, zeilen)) return true;
    Messages().qkFehler(Uebersetze(u"Datei kann nicht gelesen werden:") + u" " + pfad);
    return false;
}

// The file of the folder whose name equals `name` without regard to case (the export writes it
// in capitals); the plain name when none is there.
String DateiOhneFall(const String& ordner, const String& name) {
    std::error_code ec;
    const String gross = UpperCase(name);
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(StringToUtf8(ordner)), ec))
        if (e.is_regular_file(ec) && UpperCase(Utf8ToString(e.path().filename().string())) == gross)
            return Utf8ToString(e.path().string());
    return ImOrdner(ordner, name);
}

// Field n (1-based) of a ";" line, trimmed, its double quotes removed; empty when missing.
String DIGFeld(const String& zeile, int n) {
    std::size_t a = 0;
    for (int i = 1; i < n; ++i) {
        a = zeile.find(u';', a);
        if (a == String::npos) return {};
        ++a;
    }
    const std::size_t e = zeile.find(u';', a);
    String f;
    for (Char c : zeile.substr(a, e == String::npos ? String::npos : e - a))
        if (c != u'"') f += c;
    return Trim(f);
}

bool NurZiffern(const String& s) {
    if (s.empty()) return false;
    for (Char c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// Puts the driver's active query slot back on every path.
struct TSlot {
    TSqLiteDriver* d;
    TSlot(TdbCall& db, Integer nr) : d(db.getDB() ? db.getDB()->SqLiteTreiber : nullptr) {
        if (d) d->setAktFDQuery(nr);
    }
    ~TSlot() {
        if (d) d->setAktFDQuery(0);
    }
};

}  // namespace

void TDatenCallHGFkt::AGCWEinlesen() {
    const String ordner = Setups().DirDaten();
    TProtokoll prot(ImOrdner(ordner, u"AGCWPROT.TXT"));
    TStringList zeilen;
    if (!Lade(ImOrdner(ordner, u"agcw.txt"), zeilen)) return;
    if (!Messages().qkJaNeinFrage(Uebersetze(u"Call-HG"), Uebersetze(u"AGCW"), Uebersetze(u"AGCW aus agcw.txt einlesen?"), true)) return;
    TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
    TCacheKlammer klammer(db, true, true);
    for (Integer i = 0; i < zeilen.Count(); ++i) {
        const String& z = zeilen[i];
        const std::size_t p = z.find(u';');
        String nr = p == String::npos ? String() : Trim(z.substr(0, p));
        while (nr.size() < 4) nr.insert(nr.begin(), u'0');
        const String call = CallAus(p == String::npos ? z : z.substr(p + 1));
        if (call.empty()) continue;
        if (db.FindeCall(call, false)) {
            if (db.Kennung() == u"Z") continue;
            db.SetAGCW(nr);
            db.SetKennung(u"C");
            if (db.Change(eDBChangeStd)) prot.Zeile(u"G: " + call + u"  " + nr);
        } else {
            db.Clear();
            db.SetCall(call);
            db.SetAGCW(nr);
            db.SetKennung(u"C");
            if (db.Add(eDBAddStd)) prot.Zeile(u"N: " + call + u"  " + nr);
        }
    }
    klammer.Ende(true);
}

void TDatenCallHGFkt::DIG_Einlesen() {
    const String ordner = Setups().DirDaten();
    TProtokoll prot(ImOrdner(ordner, u"DIGPROT.TXT"));
    if (!Messages().qkJaNeinFrage(Uebersetze(u"Call-HG"), Uebersetze(u"DIG"),
                                  Uebersetze(u"DIG einlesen aus digliste.csv") + u" (" + Uebersetze(u"siehe") + u" " +
                                      Setups().getWeitere()->DIGListeAdresse + u")",
                                  true))
        return;
    TStringList zeilen;
    if (!Lade(ImOrdner(ordner, u"digliste.csv"), zeilen)) return;
    // The first line of each call (upper case, so lower-case list calls match as well); a line
    // whose number is no number (the header) is no member.
    struct TZeile {
        String call, nr;
    };
    std::vector<TZeile> liste;
    std::unordered_map<String, String> nummer;
    for (Integer i = 0; i < zeilen.Count(); ++i) {
        TZeile z{CallAus(DIGFeld(zeilen[i], 4)), DIGFeld(zeilen[i], 3)};
        if (z.call.empty() || !NurZiffern(z.nr)) continue;
        nummer.emplace(z.call, z.nr);
        liste.push_back(std::move(z));
    }
    TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
    TCacheKlammer klammer(db, true, true);
    // First pass, over the table: numbers of listed calls brought up to date, numbers of calls
    // the list lacks removed (not from the user's own records). The reading stays on the first
    // query slot; each write is one update through the second by the record's row id, without
    // reading the row again.
    if (TdbTreiber* tr = db.getDB(); tr && tr->SqLiteTreiber) tr->SqLiteTreiber->InitQuery(1);
    std::unordered_set<String> inTabelle;
    for (bool ok = db.Erste(1, eDBLimitAll, String()); ok; ok = db.Naechste(true, true)) {
        const String c = Trim(db.Call()), dig = Trim(db.DIG());
        inTabelle.insert(c);
        const auto it = nummer.find(c);
        const bool gelistet = it != nummer.end();
        if (gelistet ? dig == it->second : (dig.empty() || db.Kennung() == u"Z")) continue;
        db.SetDIG(gelistet ? it->second : String());
        db.SetKennung(u"C");
        TSlot slot(db, 1);
        if (db.Change(eDBChangeFastChecked)) prot.Zeile(gelistet ? u"G: " + c + u"  " + it->second : u"L: " + c);
    }
    // Second pass, over the list: the calls the table lacks are added (the first line of a call
    // decides, as in the first pass).
    for (const TZeile& z : liste) {
        if (!inTabelle.insert(z.call).second) continue;
        db.Clear();
        db.SetCall(z.call);
        db.SetDIG(z.nr);
        db.SetKennung(u"C");
        if (db.Add(eDBAddStd)) prot.Zeile(u"N: " + z.call + u"  " + z.nr);
    }
    klammer.Ende(true);
}

void TDatenCallHGFkt::CBuchEinlesen() {
    if (!Setups().IstDatenpflegeCallUebernahme()) return;
    const String ordner = Setups().DirDaten();
    TProtokoll prot(ImOrdner(ordner, u"CBuchPROT.TXT"));
    Messages().qkHinweis(Uebersetze(u"Call-HG"), Uebersetze(u"Daten aus CBuch"),
                         Uebersetze(u"Die Daten werden aus kv6cbuch.csv im Datenordner eingelesen"), false);
    TStringList zeilen;
    if (!Lade(DateiOhneFall(ordner, u"kv6cbuch.csv"), zeilen)) return;
    const auto& S = Strings();
    TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
    TCacheKlammer klammer(db, true, true);
    for (Integer i = 0; i < zeilen.Count(); ++i) {
        const String& z = zeilen[i];
        const String call = CallAus(S.FindeWertCSV(1, z, true));
        const String loc = S.AnsiUpperCase(S.FindeWertCSV(2, z, true));
        const String dok = S.AnsiUpperCase(S.FindeWertCSV(3, z, true));
        const String ldk = S.AnsiUpperCase(S.FindeWertCSV(4, z, true));
        String name = S.FindeWertCSV(5, z, true);
        if (!name.empty() && name[0] >= u'a' && name[0] <= u'z') name[0] = static_cast<Char>(name[0] - u'a' + u'A');
        if (call.empty() || (name.empty() && loc.empty() && dok.empty() && ldk.empty())) continue;
        if (!db.FindeCall(call, false)) {
            db.Clear();
            db.SetCall(call);
            db.SetName(name);
            db.SetDOK(dok);
            db.SetLDK(ldk);
            db.SetLoc(loc);
            if (db.Add(eDBAddStd)) prot.Zeile(u"N: " + call);
            continue;
        }
        bool anders = false;
        auto setze = [&](const String& neu, String (TdbCallBase::*lies)() const, void (TdbCallBase::*schreibe)(const String&)) {
            if (neu.empty() || neu == (db.*lies)()) return;
            (db.*schreibe)(neu);
            anders = true;
        };
        if (db.Kennung() == u"Z") {
            setze(ldk, &TdbCallBase::LDK, &TdbCallBase::SetLDK);
        } else {
            setze(dok, &TdbCallBase::DOK, &TdbCallBase::SetDOK);
            setze(name, &TdbCallBase::Name, &TdbCallBase::SetName);
            setze(loc, &TdbCallBase::Loc, &TdbCallBase::SetLoc);
            setze(ldk, &TdbCallBase::LDK, &TdbCallBase::SetLDK);
        }
        if (!anders) continue;
        db.SetKennung(u"C");
        if (db.Change(eDBChangeStd)) prot.Zeile(u"G: " + call);
    }
    klammer.Ende(true);
    Messages().qkFertig(String(), Uebersetze(u"Übernahme aus Call-Liste beendet"));
}

void TDatenCallHGFkt::CallAusCallbook() {
    if (!Setups().IstDatenpflegeCallUebernahme()) return;
    String ordner = Setups().getWeitere()->DatenpflegeCallbookOrdner;
    if (Trim(ordner).empty()) ordner = Setups().DirDaten();
    const auto& S = Strings();
    TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
    if (TdbTreiber* tr = db.getDB(); tr && tr->SqLiteTreiber) {
        tr->SqLiteTreiber->InitQuery(1);
        tr->SqLiteTreiber->InitQuery(2);
    }
    auto via = [](const String& s) { return UpperCase(s).find(u"VIA ") != String::npos; };
    auto schreibe = [&](const String& call, const String (&w)[6], bool neu) {
        // Name, QTH, state, county, time zone, e-mail; a new record takes them all, a found one
        // only those that are not empty.
        void (TdbCallBase::*setzer[6])(const String&) = {&TdbCallBase::SetName,    &TdbCallBase::SetQTH,      &TdbCallBase::SetUSStaat,
                                                         &TdbCallBase::SetUSCounty, &TdbCallBase::SetZeitzone, &TdbCallBase::SetEMailwww};
        if (neu) {
            db.Clear();
            db.SetCall(call);
        }
        for (int i = 0; i < 6; ++i)
            if (neu || !w[i].empty()) (db.*setzer[i])(w[i]);
        TSlot slot(db, 2);
        if (neu) db.Add(eDBAddFastChecked);
        else db.Change(eDBChangeFastChecked);
    };
    {
        TCacheKlammer klammer(db, true, true);
        TStringList us;
        if (!Lade(ImOrdner(ordner, u"cbcallus.txt"), us)) return;
        for (Integer i = 0; i < us.Count(); ++i) {
            const String& z = us[i];
            const std::size_t p = z.find(u';');
            const String call = CallAus(p == String::npos ? z : z.substr(0, p));
            if (call.empty()) continue;
            String name = S.FindeWertCSV(27, z, true);
            if (name.empty()) {
                const String c4 = S.FindeWertCSV(4, z, true);
                const std::size_t b = c4.find(u' ');
                name = b == String::npos ? String() : c4.substr(0, b);
            }
            const String w[6] = {name, S.FindeWertCSV(6, z, true), S.FindeWertCSV(8, z, true), S.FindeWertCSV(15, z, true),
                                 S.FindeWertCSV(16, z, true), S.FindeWertCSV(26, z, true)};
            if (name.empty() || via(name) || via(w[1])) continue;
            schreibe(call, w, !db.FindeCall(call, false));
        }
        TStringList intl;
        if (!Lade(ImOrdner(ordner, u"cbcallint.txt"), intl)) return;
        for (Integer i = 0; i < intl.Count(); ++i) {
            const String& z = intl[i];
            const std::size_t p = z.find(u';');
            const String call = CallAus(p == String::npos ? z : z.substr(0, p));
            if (call.empty()) continue;
            String name, qth;
            WebCallFkt().QRZAdresseZuNameQTH(S.FindeWertCSV(4, z, true), name, qth, u"ZIV", call, String());
            name = Trim(name);
            qth = Trim(qth);
            if (name.empty() || via(name) || via(qth)) continue;
            const bool neu = !db.FindeCall(call, false);
            // The other countries' file has no state, county or time zone: a found record keeps them.
            const String w[6] = {name, qth, String(), String(), String(), S.FindeWertCSV(26, z, true)};
            schreibe(call, w, neu);
        }
        klammer.Ende(true);
    }
    Messages().qkHinweis(Uebersetze(u"Fertig"), Uebersetze(u"Fertig"), Uebersetze(u"Fertig"), false);
}
