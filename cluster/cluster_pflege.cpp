/*
 * Keeps the cluster's SQLite spot tables small and recent, and turns their rows into two other
 * forms: counts per locator field for the map and semicolon-separated texts for the companion app.
 * SQL conditions get their numbers as bound values through a table class that reaches the driver.
 * Where a function takes a time or day, a negative argument stands for the clock, so a caller can
 * also pass a fixed moment. A spot table without a database ends the function early.
 */
#include "cluster/cluster_pflege.h"

#include "cluster/cluster_fkt.h"
#include "cluster/cluster_locanzeige.h"
#include "cluster/cluster_tabellen.h"
#include "foundation/dates.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "storage/sqlite/sqlite_driver.h"

#include <cstdio>
#include <vector>

namespace {

// A spot table whose SQL fragments carry bound values.
class TPflegeTabelle : public TdbCluster {
public:
    using TdbCluster::TdbCluster;
    // The name is given here without the colon that the SQL text puts before it: "lazvor" fills
    // :lazvor. Without a SQLite driver nothing is bound.
    void Binde(const String& name, Integer wert) {
        if (TSqLiteDriver* d = SqlTreiber()) d->SetZusatzParameter(name, TDBValue(Int64{wert}));
    }
};

// Trims one archive: more than `grenze` rows up to `hoch` by deleting the first rows, above it by
// copying the newest `grenze` rows through the scratch table.
void Verringere(enumCluster archiv, enumCluster temp, Integer grenze, Integer hoch) {
    TPflegeTabelle a(archiv, eTreiberSQLite);
    if (!a.getDB()) return;
    Integer n = a.UsedRecs();
    if (n <= grenze) return;
    // With 2500 DX rows (limits 2000 and 3000) this branch deletes 500 rows singly from the start
    // of the main key, and a failed delete ends the loop. With 5000 rows the code below copies
    // 2000 instead.
    if (n <= hoch) {
        TCacheKlammer cache(a, true, true);
        while (n > grenze && a.Erste(a.getHauptKeyNr(), eDBLimit1, {}) && a.Loesche()) --n;
        return;
    }
    TdbCluster t(temp, eTreiberSQLite);
    if (!t.getDB()) return;
    // Emptied first, so that rows left from an earlier run do not get into the archive.
    t.LeereTabelle(false);
    {
        // The newest `grenze` rows by date and time, walked in ascending order: one query over the
        // key instead of a step back per row.
        TPflegeTabelle neueste(archiv, eTreiberSQLite);
        neueste.Binde(u"vzgrenze", grenze);
        const String name = ToDatCluster::GetDatName(archiv);
        const String bed = u"(hrowID IN (SELECT hrowID FROM " + name +
                           u" ORDER BY Datum DESC, Zeit DESC, hrowID DESC LIMIT :vzgrenze))";
        TCacheKlammer cache(t, true, true);
        if (neueste.Erste(1, eDBLimitAll, bed)) {
            do {
                if (archiv == eClusterDX) t.SetRecCluster(neueste.GetRecClusterDX());
                else t.SetRecCluster(neueste.GetRecClusterWWV());
                t.Add(eDBAddFast);
            } while (neueste.Naechste(false, true));
        }
    }
    // The archive is the source of the copy loop above, so it may be emptied only after that loop
    // has ended.
    a.LeereTabelle(false);
    {
        TCacheKlammer cache(a, true, true);
        if (t.Erste(1, eDBLimitAll, {})) {
            do {
                if (archiv == eClusterDX) a.SetRecCluster(t.GetRecClusterDX());
                else a.SetRecCluster(t.GetRecClusterWWV());
                a.Add(eDBAddFast);
            } while (t.Naechste(false, true));
        }
    }
    t.LeereTabelle(false);
}

// Upper bounds in ascending order, because ClusterLocFarbe takes the first one that is not below
// the count. A count of 7 gets 0xFED606; 28 lies above the last bound and gets 0x323AFF.
constexpr struct {
    Integer bis;
    Integer farbe;
} kFarben[] = {{0, 0xFFFFFF},  {6, 0xFD9A69},  {8, 0xFED606},  {10, 0xA0FE00}, {12, 0x1DD00B},
               {14, 0x1EFEB9}, {17, 0x1FFEF8}, {22, 0x0E9AFE}, {27, 0x0761FF}};

}  // namespace

void VerringereClusterdateien() {
    try {
        Verringere(eClusterDX, eClusterDXTemp, 2000, 3000);
        Verringere(eClusterWWV, eClusterWWVTemp, 1000, 2000);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TClusterFkt.VerringereClusterdateien");  // the archives stay as they are
    }
}

void LoescheAlteClustermeldungen(Integer jetzt) {
    if (jetzt < 0) jetzt = Dates().CurrentTime();
    // Zeit2 restarts at midnight. At 00:30 a row from 23:50 is 40 minutes old but has a larger
    // Zeit2 than now, so the second delete would take it; hence no deletion in the first hour.
    if (jetzt < 3600) return;
    TPflegeTabelle t(eCluster, eTreiberSQLite);
    if (!t.getDB()) return;
    t.Binde(u"lazvor", jetzt - 3600);
    t.LoescheSQL(u"(Zeit2 < :lazvor)");
    t.Binde(u"lazjetzt", jetzt);
    t.LoescheSQL(u"(Zeit2 > :lazjetzt)");
}

// For "JO73", level 2 gives "JO" and level 4 "JO73". Level 32 lowers each digit to 0 or 5
// ("JO50"), level 35 to the even digit below ("JO62"). A two-letter locator is first extended by
// "55".
String ClusterLocSchluessel(const String& loc, Integer locstat, std::size_t& breite) {
    breite = locstat == 2 ? 2 : 4;
    if (locstat == 2) return loc.substr(0, 2);
    if (locstat != 4 && locstat != 32 && locstat != 35) return loc;
    String k = loc.substr(0, 4);
    if (k.size() == 2) k += u"55";
    if (k.size() < 4) return k;
    for (std::size_t i = 2; i < 4; ++i) {
        const Char c = k[i];
        if (c < u'0' || c > u'9') continue;
        if (locstat == 32) k[i] = c <= u'4' ? u'0' : u'5';
        else if (locstat == 35 && (c - u'0') % 2 == 1) k[i] = Char(c - 1);
    }
    return k;
}

Integer ClusterLocFarbe(Integer anzahl) {
    for (const auto& f : kFarben)
        if (anzahl <= f.bis) return f.farbe;
    return 0x323AFF;
}

void ClusterLocFeldErstelleDBfuerAnzeigeAufClusterKarteNeu(const std::function<bool(const String& loc)>& sichtbar,
                                                           Integer locstat, Integer jetzt, Integer heute) {
    if (jetzt < 0) jetzt = Dates().CurrentTime();
    if (heute < 0) heute = Dates().Today();
    TdbLocAnzeige anzeige;
    anzeige.LeereTabelle(false);

    // The last hour of receive times: within today, or from yesterday's late rows on in the first hour.
    TPflegeTabelle t(eCluster, eTreiberSQLite);
    if (!t.getDB()) return;
    t.Binde(u"lfheute", heute);
    t.Binde(u"lfab", jetzt - 3600);
    String bed = u"(DX = 'J') and ((Datum = :lfheute) and (Zeit2 >= :lfab) and (Zeit2 <= :lfjetzt)";
    t.Binde(u"lfjetzt", jetzt);
    // At 00:30 (1800) yesterday's part starts at 1800 - 3600 + 86400 = 84600, which is 23:30. The
    // closing bracket of either condition is added below, before the band plan's filter is joined.
    if (jetzt < 3600) {
        t.Binde(u"lfgestern", heute - 1);
        t.Binde(u"lfgesternab", jetzt - 3600 + 86400);
        bed = u"(DX = 'J') and (((Datum = :lfheute) and (Zeit2 <= :lfjetzt)) or "
              u"((Datum = :lfgestern) and (Zeit2 >= :lfgesternab))";
    }
    bed += u")";
    if (const String bp = ClusterFkt().GetBrowFilterBandPlan(); !bp.empty()) bed += u" AND " + bp;

    struct TEintrag {
        String schluessel;
        Integer anzahl;
    };
    std::vector<TEintrag> eintraege;
    // Called for the DX and the spotter locator of a row, so a spot with both in one field counts
    // twice there. Empty locators and those the map does not show are left out.
    auto zaehle = [&](const String& loc) {
        if (loc.empty() || (sichtbar && !sichtbar(loc))) return;
        std::size_t w = 4;
        const String k = ClusterLocSchluessel(loc, locstat, w);
        for (TEintrag& e : eintraege)
            if (e.schluessel == k) {
                ++e.anzahl;
                return;
            }
        eintraege.push_back({k, 1});
    };
    if (t.Erste(1, eDBLimitAll, bed)) {
        do {
            zaehle(t.Loc());
            zaehle(t.DeLoc());
        } while (t.Naechste(false, true));
    }
    for (const TEintrag& e : eintraege) {
        // Cleared before each row, so that no value of the previous one is carried along.
        anzeige.Clear();
        anzeige.setLoc(e.schluessel);
        anzeige.setBestaetigt(true);
        anzeige.setFarbe(ClusterLocFarbe(e.anzahl));
        anzeige.Add();
    }
}

// The field positions are fixed, so empty values keep their semicolon. A frequency of 14025
// becomes "14025,000", and a code of 0 becomes an empty field, not a zero character inside the
// text.
String TetherClusterMeldung(const TdbCluster& t, const String& member) {
    char f[32];
    std::snprintf(f, sizeof f, "%.3f", t.Freq());
    String freq;
    for (const char* p = f; *p; ++p) freq += *p == '.' ? u',' : Char(*p);
    String spotter = t.DeCall();
    if (const String dl = t.DeLoc(); !dl.empty()) spotter += u" -" + dl;
    const Char alarm = t.Alarm(), mode = t.clModecode(), band = t.clBandcode();
    auto zeichen = [](Char c) { return c ? String(1, c) : String(); };
    return u"J;" + zeichen(alarm) + u";;" + t.DXCall() + u";" + freq + u";" + t.DXCC() + u";;" + spotter + u";" +
           Dates().TimeToTimeString(t.Zeit(), u"hh:mm") + u";" + zeichen(mode) + u";" + zeichen(band) + u";" + member +
           u";" + t.getS();
}

void TetherSendeClusterDX(const TdbCluster& t, IClusterTether* app, const String& member) {
    if (!app || !app->ClusterZustandAbgefragt()) return;
    app->Senden(u"ClusterMeldung", TetherClusterMeldung(t, member));
}

void TetherSendeLetzte5(IClusterTether* app, const std::function<String(const String& call)>& member,
                        Integer jetztUTC, Integer heuteUTC) {
    if (jetztUTC < 0) jetztUTC = Dates().CurrentTimeUTC();
    if (heuteUTC < 0) heuteUTC = Dates().TodayUTC();
    TdbCluster a(eClusterDX, eTreiberSQLite);
    if (!a.getDB()) return;
    a.SetCacheLimit(5);
    // The walk goes from the newest row back, but the app gets the oldest first. So the record
    // numbers are collected here and looked up again in reverse.
    std::vector<Integer> refs;
    if (a.Letzte(1, eDBLimitAll)) {
        for (int i = 0; i < 5; ++i) {
            // Both day and time must fit: at 00:10 UTC a spot from 23:55 has yesterday's date and
            // is left out.
            if (a.Datum() == heuteUTC && std::abs(a.Zeit() - jetztUTC) < 30 * 60) refs.push_back(a.autore());
            if (i == 4 || !a.Vorige()) break;
        }
    }
    a.SetCacheLimit(50);
    for (auto r = refs.rbegin(); r != refs.rend(); ++r) {
        if (!a.FindeSatz(IntToStr(*r), a.getHauptKeyNr(), true, eDBLimit1, {})) continue;
        TetherSendeClusterDX(a, app, member ? member(a.DXCall()) : String());
    }
}
