// The data of the second generation: an old logbook written by the test in the old record layout
// as an old indexed file in the import folder, converted into a logbook of this generation; the
// old call book merged; the emptying routines.
// kv-test-einzeln: ZweiteGeneration (the refusing trigger is put on one connection; after earlier tests the new logbook's rows go through another).
#include "core/settings/setups.h"
#include "exchange/import/zweite_generation.h"
#include "foundation/dates.h"
#include "foundation/message_boxes.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_connections.h"
#include "tables/calls/call_records.h"
#include "tables/calls/call_table.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_layout.h"
#include "tables/qso/qso_records.h"
#include "tables/qso/qso_tabelle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string U8(const String& s) { return StringToUtf8(s); }

// One old QSO record laid down byte by byte at the offsets of the old layout.
struct AlterSatz {
    std::string call, name, rsts, dok;
    std::int32_t datum = 0, utcf = 0, utct = 0;
    double freq = 0;
    char qslW = 0, qslR = 0;
};

TZuvUzevN2000 Satz(const AlterSatz& a) {
    std::array<std::uint8_t, 293> b{};
    auto text = [&](size_t off, size_t max, const std::string& s) {
        const size_t n = std::min(max, s.size());
        b[off] = static_cast<std::uint8_t>(n);
        std::memcpy(&b[off + 1], s.data(), n);
    };
    auto zahl = [&](size_t off, std::int32_t v) { std::memcpy(&b[off], &v, 4); };
    text(4, 14, a.call);
    zahl(40, a.datum);
    zahl(44, a.utcf);
    zahl(48, a.utct);
    const TReal48 f = DoubleToReal48(a.freq);
    std::memcpy(&b[52], f.b, 6);
    text(71, 6, "SSB");
    text(78, 10, a.rsts);
    text(100, 20, a.name);
    b[168] = static_cast<std::uint8_t>(a.qslW);
    b[169] = static_cast<std::uint8_t>(a.qslR);
    text(196, 6, "DL");
    text(281, 8, a.dok);
    TZuvUzevN2000 r;
    static_assert(sizeof r == 293);
    std::memcpy(&r, b.data(), b.size());
    return r;
}

class ZweiteGeneration : public ::testing::Test {
protected:
    void SetUp() override {
        vorher = MessageDialogHooks();
        TMessageDialogHooks h = vorher;
        h.Fehler = [this](const String& s) { boxen.push_back(U8(s)); };
        h.Achtung = [this](const String&, const String& s) { boxen.push_back(U8(s)); };
        h.Hinweis = [this](const String&, const String&, const String& s, bool, bool) {
            boxen.push_back(U8(s));
            return false;
        };
        SetMessageDialogHooks(h);
        imp = U8(Setups().getDirs()->DirImport);
        fs::create_directories(imp);
        alt = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        alt->Clear();
        alt->setName(u"Altes Log");
        TLZuvuzev ll = alt->getLL_();
        ll.DateiTyp = 5;
        ll.Zuvuzevprogramm = "KORVANE";
        ll.ImportDatei = "LB99001.DAT";
        alt->setLL(ll);
        ASSERT_TRUE(alt->Add(u"test"));
    }
    void TearDown() override {
        Projecte().closeAktProject();
        for (Integer nr : neue) {
            TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
            if (!p.FindeNr(nr)) continue;
            TdbTreiber* lokal = nullptr;
            oDatQSO->Close(&p.QSOSicht(), QSOSet(eQSOLKV3), true, lokal, eTreiberSQLite);
            {
                TdbQSO t(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
                t.LeereTabelle(true);
            }
            p.Loesche();
        }
        Projecte().setAktProject(1, false);
        if (alt) alt->Loesche();
        SetMessageDialogHooks(vorher);
        for (const std::string& b : boxen) ADD_FAILURE() << "box: " << b;
    }

    // The old logbook as the old program left it: an indexed record file in the import folder.
    void SchreibeAltesLog(const std::vector<AlterSatz>& saetze) {
        TdbQSO t(&alt->QSOSicht(), eQSOLA2000, eDBFlushJa, eTreiberIsam);
        ASSERT_TRUE(t.istOffen());
        for (const AlterSatz& a : saetze) {
            t.setRec(Satz(a));
            ASSERT_TRUE(t.TdbQSOBase::Add(eDBAddStd));
        }
        TdbTreiber* lokal = nullptr;
        oDatQSO->Close(&alt->QSOSicht(), QSOSet(eQSOLA2000), true, lokal, eTreiberIsam);
    }

    Integer Uebernimm(std::vector<TImportVermerk>* vermerke = nullptr, const PFortschrittImport& h = {}) {
        const Integer nr = UebernimmZuvuzevAlt(*alt, h, vermerke);
        if (nr > 0) neue.push_back(nr);
        return nr;
    }

    TMessageDialogHooks vorher;
    std::vector<std::string> boxen;
    std::string imp;
    std::unique_ptr<TdbProject> alt;
    std::vector<Integer> neue;
};

TEST_F(ZweiteGeneration, AnOldLogbookBecomesTheActiveLogbookOfThisGenerationWithItsQSOsMapped) {
    const Integer tag = Dates().DMYtoDate(24, 12, 1999);
    SchreibeAltesLog({{"DL1ABC", "Hans", "59", "B01", tag, 43200, 43500, 14.025, 'S', 'J'},
                      {"F/DK2XY", "Anne", "57", "", tag, 50000, 0, 7.0, 0, 0}});
    ASSERT_TRUE(fs::exists(imp + "LB99001.DAT"));
    // QSL via of the first QSO in the old table; the second finds its base call in the call book.
    {
        TdbQSO via(&alt->QSOSicht(), eQSOQSLviaKv2, eDBFlushNein, eTreiberSQLite);
        TQSLvia v;
        v.qvCall = "DL1ABC";
        v.qvDatum = tag;
        v.qvZeit = 43200;
        v.qvQSL_via = "DL9VIA";
        via.setRec(v);
        ASSERT_TRUE(via.TdbQSOBase::Add(eDBAddStd));
        TdbCall cb(eCallCB, eTreiberSQLite, eDBFlushNein);
        cb.Clear();
        cb.SetCall(u"DK2XY");
        cb.SetQSLvia(u"DK9CB");
        ASSERT_TRUE(cb.Add(eDBAddStd));
    }

    const Integer nr = Uebernimm();
    ASSERT_GT(nr, 0);
    TdbProject neu(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(neu.FindeNr(nr));
    const TLZuvuzev ll = neu.getLL_();
    EXPECT_EQ(std::string(ll.Zuvuzevprogramm.view()), "KORVANE7");
    EXPECT_EQ(ll.DateiTyp, 9);
    char datei[32];
    std::snprintf(datei, sizeof datei, "LB6%05d.DAT", static_cast<int>(nr));
    EXPECT_EQ(std::string(ll.ImportDatei.view()), datei);
    EXPECT_EQ(Projecte().GlobAktProject, nr);

    TdbQSO q(&neu.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    EXPECT_EQ(q.Zaehle(u"", u""), 2);
    ASSERT_TRUE(FindeCallDatumUTC(q, u"DL1ABC", tag, 43200));
    EXPECT_EQ(U8(q.LbGet(18)), "14,02500000");
    EXPECT_EQ(U8(q.LbGet(12)), "J");
    EXPECT_EQ(U8(q.LbGet(13)), "S");
    EXPECT_EQ(U8(q.LbGet(44)).substr(0, 5), "12:00");
    EXPECT_EQ(U8(q.LbGet(19)), "Hans");
    EXPECT_EQ(U8(q.LbGet(7)), "B01");
    EXPECT_EQ(U8(q.LbGet(36)), "DL9VIA");
    ASSERT_TRUE(FindeCallDatumUTC(q, u"F/DK2XY", tag, 50000));
    EXPECT_EQ(U8(q.LbGet(36)), "DK9CB");
    EXPECT_EQ(U8(q.LbGet(12)), "");
}

TEST_F(ZweiteGeneration, WithoutItsOldFileTheNewLogbookStaysEmpty) {
    const Integer nr = Uebernimm();
    ASSERT_GT(nr, 0);
    TdbProject neu(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(neu.FindeNr(nr));
    TdbQSO q(&neu.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    EXPECT_EQ(q.Zaehle(u"", u""), 0);
}

// A QSO the new table refuses every time is listed after 60 further tries one second apart; the
// others are taken.
TEST_F(ZweiteGeneration, AQSORefusedEveryTimeIsListedAfterItsTriesAndTheOthersAreTaken) {
    const Integer tag = Dates().DMYtoDate(1, 5, 2001);
    SchreibeAltesLog({{"DL1ABC", "", "", "", tag, 43200, 0, 14.0, 0, 0}, {"DL0NEIN", "", "", "", tag, 43300, 0, 14.0, 0, 0}});
    // The storage refuses: a trigger on the new logbook's table, put in when the conversion starts.
    Integer versuche = 0;
    auto h = [&](enumImportFortschritt m, Integer, Integer, const String&, Integer, Integer, const String&, bool&) {
        if (m != eImportFKonvInit) return;
        TdbProject neu(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(neu.FindeNr(Projecte().GlobAktProject));
        const String tab = QSOTabellenName(eQSOLKV3, neu.autore());
        const String call = u"CALL";
                TFDConnection* c = oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev);
        ASSERT_NE(c, nullptr);
        c->ExecSQL(u"CREATE TEMP TRIGGER nein1 BEFORE INSERT ON main." + tab + u" WHEN NEW." + call +
                   u" = 'DL0NEIN' BEGIN SELECT RAISE(ABORT, 'nein'); END");
        ++versuche;
    };
    std::vector<TImportVermerk> vermerke;
    const Integer nr = Uebernimm(&vermerke, h);
    ASSERT_EQ(versuche, 1);
    // The triggers go with the logbook's table at the end of the test.
    // The storage's box for the refusal comes once, not once a try.
    EXPECT_EQ(std::count_if(boxen.begin(), boxen.end(), [](const std::string& b) { return b.find("nein") != std::string::npos; }), 1)
        << ::testing::PrintToString(boxen);
    boxen.clear();
    TdbProject neu(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(neu.FindeNr(nr));
    TdbQSO q(&neu.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    EXPECT_EQ(q.Zaehle(u"", u""), 1);
    ASSERT_TRUE(q.Erste(eKAll, eDBLimitAll, u""));
    EXPECT_EQ(U8(q.LbGet(2)), "DL1ABC");
    EXPECT_EQ(U8(q.LbGet(44)), "12:00:00");
    ASSERT_EQ(vermerke.size(), 1u);
    EXPECT_EQ(U8(vermerke[0].Call), "DL0NEIN");
}

// The call book merge fills only the empty fields of a call that is there already.
TEST_F(ZweiteGeneration, TheOldCallBookFillsOnlyTheEmptyFieldsOfTheCurrentOne) {
    {
        TdbCall alt2(eCallCBKv2, eTreiberIsam, eDBFlushJa);
        alt2.Clear();
        alt2.SetCall(u"DL1ABC");
        alt2.SetName(u"Alter Name");
        alt2.SetQTH(u"Altstadt");
        ASSERT_TRUE(alt2.Add(eDBAddStd));
        alt2.Clear();
        alt2.SetCall(u"DL2NEU");
        alt2.SetName(u"Neu");
        ASSERT_TRUE(alt2.Add(eDBAddStd));
    }
    ASSERT_TRUE(fs::exists(imp + "KVCBUCH.DAT")) << imp;
    {
        TdbCall cb(eCallCB, eTreiberSQLite, eDBFlushNein);
        cb.Clear();
        cb.SetCall(u"DL1ABC");
        cb.SetName(u"Hans");
        ASSERT_TRUE(cb.Add(eDBAddStd));
    }
    UebernimmCallbuchAlt(PFortschrittImport());
    TdbCall cb(eCallCB, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(cb.FindeCall(u"DL1ABC", false));
    EXPECT_EQ(U8(cb.Name()), "Hans");
    EXPECT_EQ(U8(cb.QTH()), "Altstadt");
    ASSERT_TRUE(cb.FindeCall(u"DL2NEU", false));
    EXPECT_EQ(U8(cb.Name()), "Neu");
    for (const char16_t* c : {u"DL1ABC", u"DL2NEU"})
        if (cb.FindeCall(c, false)) cb.Loesche();
}

}  // namespace
