// A random sequence of adds, changes and deletes of stored QSOs through the counter role, in
// brackets of one and of many QSOs and outside any bracket, leaves the same counter rows as a
// rebuild from the QSO table.
#include "test_statistik_zaehler_fixture.h"

#include "platform/rtl/classes.h"
#include "statistics/statistiken.h"
#include "tables/prefix/prefix_object.h"
#include "ui/rightpanel/statistik_rolle.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace sttest {
namespace {

// A row without its letters, and the letters.
std::pair<std::string, std::string> Teile(const std::string& z) {
    // "STyp|SName|Modecode|Bandcode|ModeS|amcs|DXCC|worked|confirmed|confirms|EUWorked|EUconfirm"
    std::vector<std::string> f;
    size_t a = 0;
    for (;;) {
        size_t b = z.find('|', a);
        f.push_back(z.substr(a, b == std::string::npos ? std::string::npos : b - a));
        if (b == std::string::npos) break;
        a = b + 1;
    }
    std::string ohne;
    for (size_t i = 0; i < f.size(); ++i)
        if (i != 9) ohne += f[i] + "|";
    return {ohne, f.size() > 9 ? f[9] : std::string()};
}

// The letters of a text, sorted (the order of "confirms" follows the order of the adds).
std::string Sortiert(std::string s) {
    std::sort(s.begin(), s.end());
    return s;
}

// The counts per letter of every row, in the order of the fixture's rows: letter -> count.
std::vector<std::map<char, int>> Zahlen(TdbProject* logbuch) {
    TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
    TFDQuery q(s.getDB()->SqLiteTreiber->FDConnection);
    q.SQL().SetText(u"SELECT " + String(kStatistikZeichenSpalte) + u" FROM " +
                    ToDatStatistik::TabellenName(logbuch->autore()) +
                    u" ORDER BY STyp, DXCC, SName, (Modecode='z' AND Bandcode='z') DESC, amcs, ModecodeModeS, Bandcode");
    q.Open();
    std::vector<std::map<char, int>> r;
    for (; !q.Eof(); q.Next()) {
        std::map<char, int> m;
        const std::string z = U8(q.Fields(0).AsString());
        EXPECT_FALSE(q.Fields(0).IsNull());
        for (size_t i = 0; i + 1 < z.size();) {
            const char c = z[i++];
            int n = 0;
            while (i < z.size() && z[i] != ';') n = n * 10 + (z[i++] - '0');
            ++i;
            m[c] = n;
        }
        r.push_back(m);
    }
    return r;
}

TEST_F(StatistikTest, RandomChangesThroughTheRoleLeaveTheRowsOfARebuild) {
    Setups().getWeitere()->DOK = u"DOK";
    logbuch->getLogVorgabeP()->DLDOK = 1;
    std::mt19937 zufall(4711);
    auto eins = [&](std::initializer_list<const char*> l) { return *(l.begin() + zufall() % l.size()); };
    auto felder = [&](TdbQSO& q) {
        q.LbSet(2, S16(eins({"DL1AA", "DK2BB", "OE3CC", "F4DD", "G5EE", "Y21FF"})));
        q.LbSet(3, S16(eins({"DL", "DLDM", "F", "G", "OE"})));
        q.LbSet(5, S16(eins({"EU", "NA", "--"})));
        q.LbSet(4, S16(eins({"", "5", "14", "--"})));
        q.LbSet(21, S16(eins({"", "8", "28"})));
        q.LbSet(18, S16(eins({"14.025", "7.010", "21.200", "50.100"})));
        q.LbSet(16, S16(eins({"CW", "SSB", "RTTY", "FT8"})));
        q.LbSet(12, S16(eins({"", "L", "E", "BE", "Q"})));
        q.LbSet(7, S16(eins({"", "A01", "B 02", "C03"})));
        q.LbSet(69, S16(eins({"", "X1", "X2"})));
        q.LbSet(6, S16(eins({"", "JO3", "JO31", "JO31AB", "JN18CV12"})));
        q.LbSet(10, S16(eins({"", "EU-005", "LH-001"})));
        q.LbSet(60, S16(eins({"", "S1", "S2"})));
        q.LbSet(75, S16(eins({"", "T1", "T2"})));
    };
    IStatistik& rolle = Statistik();
    ASSERT_TRUE(StatistikRolle().Registriert());
    std::vector<Integer> refs;
    Integer minute = 0;
    int offen = 0;  // QSOs left in the open bracket, -1: none open
    offen = -1;
    for (int schritt = 0; schritt < 2000; ++schritt) {
        if (offen < 0 && zufall() % 3 != 0) {
            rolle.StatistikCache(logbuch, true);
            offen = zufall() % 2 ? 1 : int(1 + zufall() % 40);
        }
        const unsigned art = refs.size() < 20 ? 0 : zufall() % 3;
        if (art == 0) {
            TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
            q.Clear();
            ++minute;
            q.LbSet(1, u"2024-0" + IntToStr(1 + minute / 1440 % 9) + u"-1" + IntToStr(minute / 60 % 10));
            q.LbSet(28, (minute / 60 % 24 < 10 ? u"0" : u"") + IntToStr(minute / 60 % 24) + u":" +
                            (minute % 60 < 10 ? u"0" : u"") + IntToStr(minute % 60));
            felder(q);
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
            refs.push_back(q.getWorkRefNr());
            rolle.StatistikAdd(logbuch, q);
        } else {
            const size_t i = zufall() % refs.size();
            TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
            ASSERT_TRUE(q.FindByRef(refs[i]));
            if (art == 1 && zufall() % 2) {
                // A change as the bulk commands make it: the QSO as it was, then as it is now;
                // every other one changes only the name, which no counter reads.
                TdbQSO alt(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
                alt.CopyFrom(&q, eDBcopyPrim, false, String(), false);
                if (zufall() % 2)
                    felder(q);
                else
                    q.LbSet(19, u"Name" + IntToStr(schritt));
                ASSERT_TRUE(q.Change(eDBChangeStd));
                rolle.StatistikErsetze(logbuch, alt, q);
            } else if (art == 1) {
                rolle.StatistikSub(logbuch, q);
                felder(q);
                ASSERT_TRUE(q.Change(eDBChangeStd));
                rolle.StatistikAdd(logbuch, q);
            } else {
                rolle.StatistikSub(logbuch, q);
                ASSERT_TRUE(q.Loesche());
                refs.erase(refs.begin() + long(i));
            }
        }
        if (offen >= 0 && --offen <= 0) {
            rolle.StatistikCache(logbuch, false);
            offen = -1;
        }
    }
    if (offen >= 0) rolle.StatistikCache(logbuch, false);
    const std::vector<std::string> gezaehlt = Zeilen();
    const auto zahlenGezaehlt = Zahlen(logbuch);

    // The rebuild: the table emptied, every stored QSO added in date order in one bracket.
    {
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        s.LeereTabelle(false);
        s.StartCache(true, true);
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        Integer n = 0;
        for (bool ok = q.Erste(eKDatum, eDBLimitAll, String()); ok; ok = q.Naechste(false, true), ++n) s.AddStatistik2(&q);
        EXPECT_EQ(n, Integer(refs.size()));
        s.EndCache(true);
    }
    const std::vector<std::string> neu = Zeilen();
    const auto zahlenNeu = Zahlen(logbuch);
    ASSERT_EQ(gezaehlt.size(), neu.size());
    ASSERT_EQ(zahlenGezaehlt.size(), zahlenNeu.size());
    int mitBuchstaben = 0;
    for (size_t i = 0; i < neu.size(); ++i) {
        const auto [a, la] = Teile(gezaehlt[i]);
        const auto [b, lb] = Teile(neu[i]);
        EXPECT_EQ(a, b);
        // Exactly the letters of the QSOs still counted, each as often.
        EXPECT_EQ(Sortiert(la), Sortiert(lb)) << gezaehlt[i] << " / " << neu[i];
        EXPECT_EQ(zahlenGezaehlt[i], zahlenNeu[i]) << neu[i];
        if (!lb.empty()) ++mitBuchstaben;
    }
    // The walk reaches rows with letters.
    EXPECT_GT(mitBuchstaben, 50);
    EXPECT_TRUE(boxen.empty());

    // The lists of the same logbook, each against a recount by plain SQL under its own rules:
    // over the counters the names of a kind's total rows (the DXCC ones of the program's entity
    // list), over the QSOs the values of the kind's column (DXCC in the entity list, the four
    // characters of a locator).
    TStringList entitaeten;
    Prefix().getPrefixListe(entitaeten, false, true, false, false, false);
    std::set<std::string> liste;
    for (Integer i = 0; i < entitaeten.Count(); ++i) liste.insert(U8(entitaeten[i].substr(0, entitaeten[i].find(u';'))));
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    TSqLiteDriver* qd = q.getDB()->SqLiteTreiber;
    auto werte = [&](const String& sql) {
        std::set<std::string> r;
        TFDQuery a(qd->FDConnection);
        a.SQL().SetText(sql);
        a.Open();
        for (; !a.Eof(); a.Next()) r.insert(U8(a.Fields(0).AsString()));
        return r;
    };
    auto namen = [](const TStringList& ts) {
        std::set<std::string> r;
        for (Integer i = 0; i < ts.Count(); ++i) r.insert(U8(ts[i].substr(0, ts[i].find(u';'))));
        return r;
    };
    const String tab = qd->TabelleName;
    auto spalte = [&](Integer f) { return logbuch->QSOSicht().GlobCNr2Feldname(f); };
    struct TArtFall {
        enumStatTyp typ;
        String qsoWerte;
    };
    const TArtFall arten[] = {
        {stDXCC, u"SELECT DISTINCT TRIM(" + spalte(3) + u") FROM " + tab + u" WHERE TRIM(" + spalte(3) + u")<>''"},
        {stDOK, u"SELECT DISTINCT TRIM(" + spalte(7) + u") FROM " + tab + u" WHERE TRIM(" + spalte(7) + u")<>''"},
        {stLoc4, u"SELECT DISTINCT SUBSTR(TRIM(" + spalte(6) + u"),1,4) FROM " + tab + u" WHERE TRIM(" + spalte(6) + u")<>''"},
        {stLog1, u"SELECT DISTINCT TRIM(" + spalte(60) + u") FROM " + tab + u" WHERE TRIM(" + spalte(60) + u")<>''"},
    };
    TStatCheckValues14 erw{};
    std::set<std::string> dxccZaehler, dxccQSOs;
    for (const TArtFall& a : arten) {
        TStringList ts, tq;
        Integer w = 0, c = 0, wq = 0, cq = 0;
        Statistiken().getListeSQL(StatSet(a.typ), String(), u"z", u"z", String(), logbuch, &ts, c, w, false, String(),
                                  false, false, String(), false, eStatViewNone, nullptr, false, nullptr);
        Statistiken().getListeFromQSO(StatSet(a.typ), String(), String(), String(), String(), logbuch, &tq, cq, wq,
                                      nullptr, erw, 0, 0, false, false, false, String(), String(), false, false, false,
                                      eStatViewNone, nullptr, nullptr, nullptr, false, nullptr);
        std::set<std::string> sollZ;
        {
            TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
            TFDQuery b(s.getDB()->SqLiteTreiber->FDConnection);
            b.SQL().SetText(u"SELECT DISTINCT SName FROM " + Tabelle() +
                            u" WHERE STyp=:t AND Modecode='z' AND Bandcode='z' AND worked>0");
            b.ParamByName(u"t").SetAsString(String(1, Statistiken().GetStatChar(a.typ)));
            b.Open();
            for (; !b.Eof(); b.Next()) sollZ.insert(U8(b.Fields(0).AsString()));
        }
        std::set<std::string> sollQ = werte(a.qsoWerte);
        if (a.typ == stDXCC) {
            std::erase_if(sollZ, [&](const std::string& n) { return !liste.count(n); });
            std::erase_if(sollQ, [&](const std::string& n) { return !liste.count(n); });
            dxccZaehler = namen(ts);
            dxccQSOs = namen(tq);
        }
        EXPECT_EQ(namen(ts), sollZ) << int(a.typ);
        EXPECT_EQ(Integer(sollZ.size()), w) << int(a.typ);
        EXPECT_EQ(namen(tq), sollQ) << int(a.typ);
        EXPECT_EQ(Integer(sollQ.size()), wq) << int(a.typ);
    }
    // For DXCC the two rules agree.
    EXPECT_EQ(dxccZaehler, dxccQSOs);
}

}  // namespace
}  // namespace sttest
