// The named search settings in the running program's settings database: the row image byte for
// byte, names cut to 50, key order, replace and delete by name, the rows' field numbers kept beside
// their positions, and the one-time take-over of the old indexed file.
#include "common/check_umgebung.h"
#include "storage/tests/common/project_old_files.h"

#include "foundation/einstellungen_hooks.h"
#include "log/check/lc_werte.h"
#include "platform/rtl/textconv.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Works on the program's one settings table, which outlives a test, so TearDown empties it. SetUp
// does not, because that would open the table before the first test has laid down the old file.
class LCWerteTest : public ::testing::Test {
protected:
    void SetUp() override {
        logbuch = kv::test::CheckLogbuch();
        ASSERT_NE(logbuch, nullptr);
    }
    void TearDown() override { Leere(); }
    static void Leere() {
        TdbLCWerte t(eLCWerte14, eTreiberSQLite);
        while (t.Erste(1, eDBLimit1, String())) ASSERT_TRUE(t.Loesche());
    }
    // Nothing is sorted here, so comparing the result with a list also checks the order in which
    // the names are delivered.
    static std::vector<std::string> Namen() {
        TStringList ts;
        LCEinstellungenSpeichernFkt().GetListeLCWerte(ts);
        std::vector<std::string> r;
        for (Integer i = 0; i < ts.Count(); ++i) r.push_back(StringToUtf8(ts[i]));
        return r;
    }
    // Fills the first and the last of the 14 rows and leaves the rest zero, so a shift or a lost
    // row at either end is noticed.
    static TRecLogCheckValues14 Werte(Byte f, const char* wert) {
        TRecLogCheckValues14 v{};
        v[0].f = f;
        v[0].o = 9;
        v[0].w.Assign(wert);
        v[13].f = 1;
        v[13].o = 4;
        v[13].w.Assign("2024-01-01");
        return v;
    }
    static TLCListe Liste(const char* call) {
        TLCListe l{};
        l.CALL.Assign(call);
        l.VFreq = DoubleToReal48(14.074);
        l.DIGNr = 255;
        l.Mode2.Assign("FT8");
        return l;
    }
    // Searches backwards: tries positions 1 to 100 until one leads to the field number nr. The
    // first match counts, and 0 means that the logbook's list does not have the field.
    Byte Pos(Integer nr) {
        for (Integer p = 1; p <= 100; ++p)
            if (logbuch->Matchliste2GlobCNr(p, false, false) == nr) return static_cast<Byte>(p);
        return 0;
    }
    TdbProject* logbuch = nullptr;
};

// First in this program: the old file must be laid down before the table is first opened.
TEST_F(LCWerteTest, OldIndexedFileIsTakenOverOnceAndLeftInTheBackupFolder) {
    namespace fs = std::filesystem;
    const fs::path ordner(StringToUtf8(EinstellungenDir(u"DirEinstellungen")));
    // Lays out an old record by hand: a flag at 4, the name from 5 and the remark from 56, each
    // with its length byte first, the first row from 257 and the call 35 bytes into the list that
    // starts at 999.
    auto bild = [](const std::string& name, const std::string& bem, const std::string& call) {
        std::vector<std::uint8_t> b(sizeof(TLCWerte14), 0);
        b[4] = 1;
        altdatei::PutText(b, 5, name);
        altdatei::PutText(b, 56, bem);
        b[257] = 2;
        b[258] = 9;
        altdatei::PutText(b, 259, "DL");
        altdatei::PutText(b, 999 + 35, call);
        return b;
    };
    altdatei::DateiSatz d;
    d.RecLen = static_cast<int>(sizeof(TLCWerte14));
    d.keys = {{20, false}};
    d.key = [](const std::vector<std::uint8_t>& rec, int) {
        // The old key is the name at a fixed 20 characters, padded with blanks or cut. "Contest
        // Auswertung 2019" becomes "Contest Auswertung 2", yet the take-over must bring the full
        // name.
        std::string n(reinterpret_cast<const char*>(rec.data() + 6), rec[5]);
        n.resize(20, ' ');
        return n;
    };
    d.saetze = {bild("Europa", "alt", "DL1AA"), bild("Contest Auswertung 2019", "lang", "OE1X")};
    altdatei::Schreibe((ordner / "KV6LC").string(), d);

    // This first listing opens the table and so sets off the take-over; the file must be complete
    // on disk by now.
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Contest Auswertung 2019", "Europa"}));
    TRecLogCheckValues14 v{};
    Byte art = 0;
    TLCListe l{};
    ASSERT_TRUE(LCEinstellungenSpeichernFkt().LadeLCWerte(u"Europa", v, art, l));
    EXPECT_EQ(art, 1);
    EXPECT_EQ(v[0].f, 2);
    EXPECT_EQ(v[0].w.view(), "DL");
    EXPECT_EQ(l.CALL.view(), "DL1AA");
    String bem;
    EXPECT_TRUE(LCEinstellungenSpeichernFkt().GetAuswahlNameBemerkung(u"Contest Auswertung 2019", bem));
    EXPECT_EQ(StringToUtf8(bem), "lang");
    EXPECT_FALSE(fs::exists(ordner / "KV6LC.DAT"));
    EXPECT_TRUE(fs::exists(ordner / "KVOLD" / "KV6LC.DAT"));
    // Once: a deletion stays, the file in the backup folder is not read again.
    LCEinstellungenSpeichernFkt().LoescheLCWerte(u"Europa");
    EXPECT_EQ(Namen(), std::vector<std::string>{"Contest Auswertung 2019"});
}

TEST_F(LCWerteTest, SettingComesBackByteForByte) {
    Leere();
    // 60 characters, of which 50 are kept: the Ä and 49 times n.
    const String name60 = String(u"Ä") + String(59, u'n');
    const TRecLogCheckValues14 v = Werte(Pos(2), "DL,OE");
    const TLCListe l = Liste("DL1AA,F/DL1AA");
    LCEinstellungenSpeichernFkt().SpeichereLCWerte(name60, String(250, u'b'), v, 1, l);
    TdbLCWerte t(eLCWerte14, eTreiberSQLite);
    ASSERT_TRUE(t.FindeName(name60.substr(0, 50)));
    // The offsets follow from the field sizes: name 5 + 1 + 50 = 56, remark 56 + 1 + 200 = 257,
    // rows 257 + 742 = 999, list 999 + 410 = 1409, and 100 more bytes up to 1509.
    const Byte* bild = reinterpret_cast<const Byte*>(&t.iRecLCWerte);
    EXPECT_EQ(bild[4], 1);
    EXPECT_EQ(bild[5], 50);
    // Ä is a single byte in the Windows code page, so the length byte before it counts characters.
    // In UTF-8 it would take two bytes and shift the rest.
    EXPECT_EQ(bild[6], 0xC4);
    EXPECT_EQ(bild[56], 200);
    // 742 bytes are 14 rows of 53: field, operator, and a value of 50 characters with its length
    // byte.
    EXPECT_EQ(std::memcmp(bild + 257, v.data(), 742), 0);
    EXPECT_EQ(std::memcmp(bild + 999, &l, 410), 0);
    for (int i = 1409; i < 1509; ++i) ASSERT_EQ(bild[i], 0) << i;  // saved without a logbook
    TRecLogCheckValues14 v2{};
    Byte art = 0;
    TLCListe l2{};
    ASSERT_TRUE(LCEinstellungenSpeichernFkt().LadeLCWerte(name60.substr(0, 50), v2, art, l2));
    EXPECT_EQ(std::memcmp(v2.data(), v.data(), sizeof v), 0);
    EXPECT_EQ(std::memcmp(&l2, &l, sizeof l), 0);
    EXPECT_EQ(Real48Wert(l2.VFreq), 14.074);
    EXPECT_FALSE(t.FindeName(name60));  // the stored name is the cut one
}

TEST_F(LCWerteTest, SaveReplaceListLoadAndDeleteByName) {
    Leere();
    auto& f = LCEinstellungenSpeichernFkt();
    f.SpeichereLCWerte(u"Zulu", u"z", Werte(2, "ZL"), 0, Liste("ZL1A"));
    f.SpeichereLCWerte(u"Alpha", u"a", Werte(2, "A"), 1, Liste("A61A"));
    f.SpeichereLCWerte(u"Mitte", u"m", Werte(2, "M"), 0, Liste("M0A"));
    f.SpeichereLCWerte(u"   ", u"leer", Werte(2, "X"), 0, Liste("X"));  // a blank name stores nothing
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Alpha", "Mitte", "Zulu"}));
    // Saving under a name already present replaces the record; the list stays at three names.
    f.SpeichereLCWerte(u"Mitte", u"neu", Werte(2, "MM"), 1, Liste("M1M"));
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Alpha", "Mitte", "Zulu"}));
    // Filled beforehand, so that the failed load below can be seen to leave its output arguments
    // alone.
    TRecLogCheckValues14 v = Werte(2, "unverändert");
    Byte art = 7;
    TLCListe l = Liste("unverändert");
    EXPECT_FALSE(f.LadeLCWerte(u"fehlt", v, art, l));
    EXPECT_EQ(v[0].w.view(), "unverändert");
    EXPECT_EQ(art, 7);
    ASSERT_TRUE(f.LadeLCWerte(u"Mitte", v, art, l));
    EXPECT_EQ(v[0].w.view(), "MM");
    EXPECT_EQ(art, 1);
    EXPECT_EQ(l.CALL.view(), "M1M");
    String bem;
    EXPECT_TRUE(f.GetAuswahlNameBemerkung(u"Mitte", bem));
    EXPECT_EQ(StringToUtf8(bem), "neu");
    // bem still holds "neu" from the call before: a blank name not only fails but also clears the
    // remark.
    EXPECT_FALSE(f.GetAuswahlNameBemerkung(u" ", bem));
    EXPECT_TRUE(bem.empty());
    f.LoescheLCWerte(u"fehlt");
    f.LoescheLCWerte(u"Alpha");
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Mitte", "Zulu"}));
}

TEST_F(LCWerteTest, RowsKeepTheirFieldNumbersBesideTheirPositions) {
    Leere();
    auto& f = LCEinstellungenSpeichernFkt();
    const Byte pName = Pos(19), pQTH = Pos(20);
    ASSERT_NE(pName, 0);
    ASSERT_NE(pQTH, 0);
    // Given the logbook, the save also stores the global number of each row's field, here 19
    // beside the position pName. Rows not in use get 0.
    f.SpeichereLCWerte(u"Namen", u"", Werte(pName, "Hans"), 1, Liste(""), logbuch);
    {
        TdbLCWerte t(eLCWerte14, eTreiberSQLite);
        ASSERT_TRUE(t.FindeName(u"Namen"));
        EXPECT_EQ(t.getGlobFelder()[0], 19);
        EXPECT_EQ(t.getGlobFelder()[13], 1);
        EXPECT_EQ(t.getGlobFelder()[1], 0);
        // As if saved in a logbook whose field list put the QTH where this one has the name.
        std::array<Byte, 14> g = t.getGlobFelder();
        g[0] = 20;
        t.setGlobFelder(g);
        ASSERT_TRUE(t.Change());
    }
    TRecLogCheckValues14 v{};
    Byte art = 0;
    TLCListe l{};
    ASSERT_TRUE(f.LadeLCWerte(u"Namen", v, art, l, logbuch));
    // The stored number 20 wins over the stored position: the load looks up where this logbook has
    // field 20 and returns that place.
    EXPECT_EQ(v[0].f, pQTH);
    EXPECT_EQ(v[13].f, Pos(1));
    // Without a logbook, or from a setting without field numbers, the positions as stored.
    ASSERT_TRUE(f.LadeLCWerte(u"Namen", v, art, l));
    EXPECT_EQ(v[0].f, pName);
    // Saved without a logbook, so there are no field numbers to translate, and the position stays
    // as it is even when the load gets a logbook.
    f.SpeichereLCWerte(u"Alt", u"", Werte(pName, "Hans"), 1, Liste(""));
    ASSERT_TRUE(f.LadeLCWerte(u"Alt", v, art, l, logbuch));
    EXPECT_EQ(v[0].f, pName);
}

}  // namespace
