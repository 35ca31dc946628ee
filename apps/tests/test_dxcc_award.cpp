// The DXCC award in the running program on a real logbook: the award table in the statistics
// database (row image, columns, searches, the renaming of changed prefixes at the complete close),
// the band and mode rules of the award categories and the automatic entry from the logbook's QSOs.
#include "apps/tests/test_dxcc_award_fixture.h"

#include "cluster/cluster_alarm_rollen.h"
#include "log/list/logbuch_fkt.h"
#include "storage/table_family.h"
#include "storage/tests/common/project_old_files.h"
#include "foundation/einstellungen_hooks.h"

#include <cstring>

namespace {

using dxaw::DXCCAwardTest;
using dxaw::U8;

// Three rows go in through one table object that is closed before raw SQL looks at the columns; a
// second object then reads one of them back. Faults in writing the columns and faults in the
// record image therefore show up separately.
TEST_F(DXCCAwardTest, TheTableOfALogbookKeepsItsRowImageAndWritesItsColumns) {
    EXPECT_EQ(U8(ToDatDXCCAward::TabellenName(7)), "DXCC0007");
    TDXCCAward geschrieben{};
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        ASSERT_TRUE(t.mitopendb);
        Zeile(t, u"E5/N", u'e', eDXAWModeCW, u"E51AB", Tag(5, 1, 2024), 1, Tag(7, 3, 2024), u"North Cook Islands :SAT:");
        // Copied straight after the first row, because the next two calls reuse the same object
        // for other rows and would replace this image.
        geschrieben = t.iRecDXCCAward;
        Zeile(t, u"DL", u'c', eDXAWModePhone, u"DL1AB", Tag(6, 1, 2024), 0, 0);
        Zeile(t, u"OE", u'b', eDXawModeDigital, u"OE1AB", Tag(7, 1, 2024), -1, 0);
    }
    EXPECT_EQ(Abfrage("SELECT count(*) FROM sqlite_master WHERE name = '" + Tabelle() + "'"), std::vector<std::string>{"1"});
    // The submitted column follows the sign of the submission day: 1 gives "J", while 0 and -1
    // both give "N". The three rows sit directly around that boundary.
    EXPECT_EQ(Abfrage("SELECT Call || ':' || eingereicht FROM " + Tabelle() + " ORDER BY Call"),
              (std::vector<std::string>{"DL1AB:N", "E51AB:J", "OE1AB:N"}));
    // The last part is prefix, band and mode run together: "E5/N", "e" and "2" make "E5/Ne2", so
    // CW is stored as the character 2. Tag takes day, month, year, hence 5, 1, 2024 becomes
    // 20240105.
    EXPECT_EQ(Abfrage("SELECT QSO_Date_ || '|' || Endorsed_ || '|' || DXCC_ || eBand || eMode FROM " + Tabelle() +
                      " WHERE Call = 'E51AB'"),
              std::vector<std::string>{"20240105|20240307|E5/Ne2"});
    EXPECT_EQ(Abfrage("SELECT Appl FROM " + Tabelle() + " WHERE Call = 'E51AB'"),
              std::vector<std::string>{U8(Dates().DateToDateString(1, u"yyyymmdd"))});

    // Opened again, the row reads back byte for byte.
    TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
    ASSERT_TRUE(t.SearchDXCC(u"E5/N", eDBLimit1, eDBSearchCheckedGleich, false));
    // The comparison covers the whole struct, including bytes behind the end of short strings, so
    // anything left over in an unused part of a field would fail here too.
    EXPECT_EQ(std::memcmp(&t.iRecDXCCAward, &geschrieben, sizeof(TDXCCAward)), 0);
    EXPECT_EQ(t.eLand_(), u"North Cook Islands :SAT:");
    EXPECT_EQ(t.eMode(), eDXAWModeCW);
    // Entity, band and mode must all match: the OE row on "b" is digital, mode "3", so the same
    // entity and band with mode "2" is not found.
    EXPECT_TRUE(t.FindeDXCCFreqMode(u"OE", u'b', u'3'));
    EXPECT_FALSE(t.FindeDXCCFreqMode(u"OE", u'b', u'2'));
}

// An older installation's award file of the logbook comes over into the empty table when it first
// opens: every row with its image and columns (in the order of the first key, each with a new row
// number), found by each of the eight keys, and the old files set aside.
TEST_F(DXCCAwardTest, TheOldAwardFileOfTheLogbookIsTakenOverWhenTheEmptyTableOpens) {
    // Builds one record image with the setters of a real table object but never adds it, so the
    // table stays empty. The deletion mark and the row number are filled in by hand, as no insert
    // does it.
    auto bild = [this](const String& dxcc, Char band, enumDXAwMode mode, const String& call, Integer datum, Integer eDatum,
                       std::int32_t autore) {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        t.Clear();
        t.SetDXCC(dxcc);
        t.SeteBand(band);
        t.SeteMode(mode);
        t.SeteQSOCall(call);
        t.SeteQSODatum(datum);
        t.SeteDatum(eDatum);
        t.SeteLand_(u"Land " + dxcc);
        TDXCCAward r = t.neuRecDXCCAward;
        r.dele = 0;
        r.autore = autore;
        std::vector<std::uint8_t> b(sizeof(TDXCCAward));
        std::memcpy(b.data(), &r, sizeof r);
        return b;
    };
    std::vector<std::vector<std::uint8_t>> saetze = {
        bild(u"DL", u'e', eDXAWModeCW, u"DL1AB", Tag(5, 1, 2004), 0, 1),
        bild(u"OE", u'c', eDXAWModePhone, u"OE1AB", Tag(6, 1, 2004), Tag(1, 2, 2005), 2),
        bild(u"E5/N", u'b', eDXawModeDigital, u"E51AB", Tag(7, 1, 2004), 0, 3)};
    // Building the images has already opened the table. Everything is closed here so that the next
    // open is a first one again, and the count of 0 proves the condition for the takeover: an
    // empty table.
    SchliesseKomplett();
    ASSERT_EQ(Abfrage("SELECT count(*) FROM " + Tabelle()), std::vector<std::string>{"0"});

    altdatei::DateiSatz d;
    d.RecLen = static_cast<int>(sizeof(TDXCCAward));
    // Most keys are 8 long: six characters of prefix, one of band, one of mode. The second has the
    // submitted mark in front and so needs 9; the last holds only the row number.
    for (const int len : {8, 9, 8, 8, 8, 8, 8, 5}) d.keys.push_back({len, true});
    // Returns key k of a record as the old file sorts it. DXCC carries its length in byte 0, and
    // the text is padded with blanks to six, which keeps the later parts at fixed places: DL on
    // "e" in CW gives "DL    e2" for key 1. Keys 3 to 7 are the other orders of the same three
    // parts.
    d.key = [](const std::vector<std::uint8_t>& rec, int k) {
        TDXCCAward r{};
        std::memcpy(&r, rec.data(), sizeof r);
        std::string p(reinterpret_cast<const char*>(r.DXCC + 1), r.DXCC[0]);
        p.resize(6, ' ');
        const std::string b(1, r.eBand), m(1, r.eMode);
        switch (k) {
        case 1: return p + b + m;
        case 2: return (r.eDatum > 0 ? "J" : "N") + p + b + m;
        case 3: return p + m + b;
        case 4: return b + m + p;
        case 5: return m + b + p;
        case 6: return b + p + m;
        case 7: return m + p + b;
        default: return altdatei::Link(r.autore);
        }
    };
    d.saetze = saetze;
    const std::filesystem::path basis = std::filesystem::path(U8(EinstellungenDir(u"DirStatistik"))) / Tabelle();
    altdatei::Schreibe(basis.string(), d);

    {
        // Opening is all that is needed: the constructor triggers the takeover, and the empty list
        // of messages afterwards shows that it ran without telling the user anything.
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        ASSERT_TRUE(t.mitopendb);
    }
    EXPECT_EQ(hinweise, std::vector<std::string>{});
    // Row numbers are given out in the order of the first key, DL, E5/N, OE. The E5/N row
    // therefore changes from 3 to 2 and the OE row from 2 to 3.
    EXPECT_EQ(Abfrage("SELECT Call || ':' || DXCC_ || eBand || eMode || ':' || eingereicht || ':' || QSO_Date_ || ':' || "
                      "Appl || ':' || hrowID FROM " + Tabelle() + " ORDER BY hrowID"),
              (std::vector<std::string>{"DL1AB:DLe2:N:20040105:" + U8(Dates().DateToDateString(0, u"yyyymmdd")) + ":1",
                                        "E51AB:E5/Nb3:N:20040107:" + U8(Dates().DateToDateString(0, u"yyyymmdd")) + ":2",
                                        "OE1AB:OEc1:J:20040106:20050201:3"}));
    TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
    ASSERT_TRUE(t.SearchDXCC(u"OE", eDBLimit1, eDBSearchCheckedGleich, false));
    TDXCCAward alt{};
    std::memcpy(&alt, saetze[1].data(), sizeof alt);
    // The row number is part of the image, so the expected record gets the new number 3 in place
    // of its old 2; every other byte must be as it was in the old file.
    alt.autore = 3;
    EXPECT_EQ(std::memcmp(&t.iRecDXCCAward, &alt, sizeof(TDXCCAward)), 0);
    // Each key must reach all three rows. The order is checked for two of them: key 1 sorts by
    // prefix, key 4 by band first, which puts "b" (E51AB) before "c" (OE1AB) and "e" (DL1AB).
    for (Integer key = 1; key <= 8; ++key) {
        SCOPED_TRACE(key);
        std::vector<std::string> calls;
        for (bool ok = t.Erste(key, eDBLimitAll, String()); ok; ok = t.Naechste(true, true)) calls.push_back(U8(Trim(t.eQSOCall())));
        if (key == 1) EXPECT_EQ(calls, (std::vector<std::string>{"DL1AB", "E51AB", "OE1AB"}));
        else if (key == 4) EXPECT_EQ(calls, (std::vector<std::string>{"E51AB", "OE1AB", "DL1AB"}));
        else EXPECT_EQ(calls.size(), 3u);
    }
    EXPECT_FALSE(std::filesystem::exists(basis.string() + ".DAT"));
    EXPECT_TRUE(std::filesystem::exists(basis.parent_path() / "KVOLD" / (Tabelle() + ".DAT")));
}

TEST_F(DXCCAwardTest, TheSatelliteSearchFindsOnlySatelliteRowsAndTheTemporaryKindReadsNothing) {
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        Zeile(t, u"DL", u'e', eDXAWModeCW, u"DL1AB", Tag(5, 1, 2024), 0, 0, u"Fed. Rep. of Germany");
        Zeile(t, u"DL", u'e', eDXAWModePhone, u"DL2AB", Tag(6, 1, 2024), 0, 0, u"Fed. Rep. of Germany :SAT:");
    }
    TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
    // Collects the calls of all DL rows. The walk has no limit of its own, so the loop has to end
    // as soon as the prefix changes.
    auto calls = [&](bool sat) {
        std::vector<std::string> r;
        for (bool ok = t.SearchDXCC(u"DL", eDBLimitAll, eDBSearchCheckedGleich, sat); ok && t.DXCC() == u"DL";
             ok = t.Naechste(true, true))
            r.push_back(U8(t.eQSOCall()));
        return r;
    };
    // Both rows have the prefix DL, so the loop's own test would let DL1AB through. That it is
    // missing shows that the satellite condition also holds for Naechste and not only for the
    // first hit.
    EXPECT_EQ(calls(true), std::vector<std::string>{"DL2AB"});
    EXPECT_EQ(calls(false), (std::vector<std::string>{"DL2AB", "DL1AB"}));  // Phone "1" before CW "2"

    // The temporary kind shares the class with the award kind but not its fields: setters of award
    // fields have no effect and their getters give 0 or empty text, while DXCC, Country and CW are
    // stored and read back after Add.
    TdbDXCCAward tmp(eDXCCAwardTemp, logbuch, eTreiberSQLite);
    ASSERT_TRUE(tmp.mitopendb);
    tmp.Clear();
    tmp.SetDXCC(u"DL");
    tmp.SetBis(99);
    tmp.SeteLand_(u"x");
    tmp.SeteBand(u'e');
    tmp.SetCountry(u"Fed. Rep. of Germany");
    tmp.SetCW(u'+');
    EXPECT_EQ(tmp.bis(), 0);
    EXPECT_EQ(tmp.eBand(), Char(0));
    EXPECT_EQ(tmp.eLand_(), u"");
    EXPECT_EQ(tmp.eMode(), eDXAwModeKeiner);
    EXPECT_FALSE(tmp.SearchDXCC(u"DL", eDBLimit1, eDBSearchCheckedGleich, false));
    ASSERT_TRUE(tmp.Add(eDBAddStd));
    ASSERT_TRUE(tmp.Erste(1, eDBLimit1, String()));
    EXPECT_EQ(tmp.DXCC(), u"DL");
    EXPECT_EQ(tmp.Country(), u"Fed. Rep. of Germany");
    EXPECT_EQ(tmp.CW(), u'+');
    EXPECT_EQ(t.Country(), u"");  // and the award kind reads no temporary field
}

// Each pair of rows lies on the two sides of a fixed day. FJ of 13.12.2007 becomes FS and that of
// 14.12.2007 stays; PJ7 of 9.10.2010 becomes "PJ7-" and that of 10.10.2010 stays. ZK1N and E5 both
// end as E5/N, T9 as E7.
TEST_F(DXCCAwardTest, TheCompleteCloseRenamesChangedPrefixesByTheirFixedDays) {
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        Zeile(t, u"FJ", u'e', eDXAWModeCW, u"FJ1", Tag(13, 12, 2007));
        Zeile(t, u"FJ", u'e', eDXAWModeCW, u"FJ2", Tag(14, 12, 2007));
        Zeile(t, u"PJ7", u'e', eDXAWModeCW, u"PJ71", Tag(9, 10, 2010));
        Zeile(t, u"PJ7", u'c', eDXAWModeCW, u"PJ72", Tag(10, 10, 2010));
        Zeile(t, u"ZK1N", u'e', eDXAWModeCW, u"ZK1", Tag(1, 1, 2000));
        Zeile(t, u"E5", u'c', eDXAWModeCW, u"E51", Tag(1, 1, 2000));
        // Band "k" and phone set this row apart from the two that are renamed to E5/N, so it can
        // be looked up alone at the end.
        Zeile(t, u"E5/N", u'k', eDXAWModePhone, u"E5N", Tag(1, 1, 2020));
        Zeile(t, u"T9", u'e', eDXAWModeCW, u"T91", Tag(1, 1, 1995));
    }
    // Reference for the two calls that must change nothing: the correction at the start of the
    // primary table and a close with fast closing switched on.
    const std::vector<std::string> vorher = Zeilen();
    // Not at the start of a table nor while the program closes fast.
    DatDXCCAward().Korrektur(eDBKorrekturStartPrim, DXCCAwardSet(eDXCCAward), logbuch, eTreiberSQLite);
    oSetups->getWeitere()->Upd.Datenbankenschnellschliessen = true;
    SchliesseKomplett();
    // The setting belongs to the whole program, so it must be off again before the next close;
    // otherwise that one would skip the renaming as well.
    oSetups->getWeitere()->Upd.Datenbankenschnellschliessen = false;
    EXPECT_EQ(Zeilen(), vorher);

    SchliesseKomplett();
    // The renamed PJ7 row also gets an end date, the last day before the change, 9.10.2010. The
    // other rows keep 0 there.
    const std::string bis = U8(Dates().DateToDateString(Tag(9, 10, 2010), u"yyyymmdd"));
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"E51:E5/N:0", "E5N:E5/N:0", "FJ1:FS:0", "FJ2:FJ:0", "PJ71:PJ7-:" + bis,
                                                  "PJ72:PJ7:0", "T91:E7:0", "ZK1:E5/N:0"}));
    // The row that was "E5/N" from the start is untouched.
    TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
    ASSERT_TRUE(t.FindeDXCCFreqMode(u"E5/N", u'k', u'1'));
    EXPECT_EQ(t.eQSOCall(), u"E5N");
}

// T9 and FJ fall under different renaming rules. With the T9 change refused by the database, its
// row keeps the old prefix, and the FJ row must still become FS. The trigger is stored in the
// database itself, so it also applies to whatever connection the close uses.
TEST_F(DXCCAwardTest, AChangeThatFailsEndsItsRuleAndTheOthersStillRun) {
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        Zeile(t, u"T9", u'e', eDXAWModeCW, u"T91", Tag(1, 1, 1995));
        Zeile(t, u"FJ", u'e', eDXAWModeCW, u"FJ1", Tag(1, 1, 2005));
    }
    // The database refuses every change of the "T9" row.
    ASSERT_TRUE(Ausfuehren("CREATE TRIGGER nein BEFORE UPDATE ON " + Tabelle() +
                           " WHEN old.DXCC_ = 'T9' BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    SchliesseKomplett();
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"FJ1:FS:0", "T91:T9:0"}));
}

// Pretends that other logbooks hold every slot, then opens the table of this one. Open has to
// fail, leave the driver pointer null and change neither project number nor driver in any slot.
TEST_F(DXCCAwardTest, ALogbookBeyondTheHundredSlotsIsRefusedWithoutTouchingThem) {
    ToDatDXCCAward& o = DatDXCCAward();
    // The slots are counted from 1, so the copy needs one element more and its element 0 stays
    // unused.
    DXCCawardDriverItem alt[kDXCCAwardSlots + 1];
    for (int i = 1; i <= kDXCCAwardSlots; ++i) {
        alt[i] = o.DatDXCCAward[i];
        o.DatDXCCAward[i].ProjectNr = 100000 + i;
    }
    TdbTreiber* lokal = nullptr;
    EXPECT_FALSE(o.Open(logbuch, DXCCAwardSet(eDXCCAward), lokal, eTreiberSQLite));
    EXPECT_EQ(lokal, nullptr);
    bool gleich = true;
    for (int i = 1; i <= kDXCCAwardSlots; ++i)
        gleich = gleich && o.DatDXCCAward[i].ProjectNr == 100000 + i && o.DatDXCCAward[i].Treiber == alt[i].Treiber;
    EXPECT_TRUE(gleich);
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        // With no table behind it the object must remain usable: Clear does no harm, Add reports
        // failure and the row count is 0.
        EXPECT_FALSE(t.mitopendb);
        t.Clear();
        EXPECT_FALSE(t.Add(eDBAddStd));
        EXPECT_EQ(t.UsedRecs(), 0);
    }
    // The slots belong to the object shared by the program, not to this test. The real numbers
    // must be back before the test ends, or the open tables could no longer be matched to their
    // logbooks.
    for (int i = 1; i <= kDXCCAwardSlots; ++i) o.DatDXCCAward[i] = alt[i];
}

// ---------------------------------------------------------------- rules

TEST_F(DXCCAwardTest, TheCategoriesDecideWhichBandsAndModesCount) {
    TDXCCAwardFkt& f = DXCCAwardFkt();
    struct TFall {
        const char* name;
        Byte dip1, dip2;
        const char* baender;  // the codes "a" to "l" BandOK accepts
        std::vector<enumDXAwMode> modi;
        bool mixed;
    };
    // The accepted modes are collected in this order, so the lists in the cases below must follow
    // it too. It also contains "mixed" and "none", which only the single band case accepts.
    const std::vector<enumDXAwMode> alle = {eDXAWModeCW, eDXAWModePhone, eDXAWModeMixed, eDXAWModeAndere, eDXAwModeKeiner,
                                            eDXawModeDigital};
    // The two bytes choose the category. A single band takes its one band and every mode; the
    // five-band awards take "bcegi", and their mixed form leaves out the "other" modes. With no
    // category set no band counts, yet the mode answers are the same as for Mixed.
    const std::vector<TFall> faelle = {
        {"Mixed", 0x01, 0, "abcdefghijkl", {eDXAWModeCW, eDXAWModePhone, eDXAWModeAndere, eDXawModeDigital}, true},
        {"80 m", 0x40, 0, "b", alle, false},
        {"5BDXCC CW", 0, 0x20, "bcegi", {eDXAWModeCW}, false},
        {"5BDXCC Mixed", 0, 0x10, "bcegi", {eDXAWModeCW, eDXAWModePhone, eDXawModeDigital}, false},
        {"SAT", 0x10, 0, "abcdefghijkl", {eDXAWModeCW, eDXAWModePhone, eDXAWModeAndere, eDXawModeDigital}, true},
        {"none", 0, 0, "", {eDXAWModeCW, eDXAWModePhone, eDXAWModeAndere, eDXawModeDigital}, true},
    };
    for (const TFall& c : faelle) {
        SCOPED_TRACE(c.name);
        Setze(c.dip1, c.dip2, 0);
        std::string baender;
        for (Char b = u'a'; b <= u'l'; ++b)
            if (f.BandOK(b, logbuch)) baender += char(b);
        EXPECT_EQ(baender, c.baender);
        std::vector<enumDXAwMode> modi;
        for (enumDXAwMode m : alle)
            if (f.ModeOK(m, logbuch)) modi.push_back(m);
        EXPECT_EQ(modi, c.modi);
        EXPECT_EQ(f.SetupModeMixed(logbuch), c.mixed);
        // 30 m has no category of its own, so this is false in every case, even where BandOK
        // accepts all twelve band codes.
        EXPECT_FALSE(f.SetupBand30m(logbuch));
    }
    Setze(0, 0, 0);
    EXPECT_FALSE(f.SetupBand160m(logbuch) || f.SetupBand80m(logbuch) || f.SetupBand20m(logbuch) || f.SetupBand2m(logbuch));
}

TEST_F(DXCCAwardTest, TheBandAndModeConditionOfACategory) {
    TDXCCAwardFkt& f = DXCCAwardFkt();
    const ToMatchQSO m;
    // Makes the condition for one code with the same SQL builder the program has, so the expected
    // text follows its spelling. Field 14 is used for the mode, field 15 for the band.
    auto bed = [&](Integer feld, Char c) { return m.ErstelleSQL(feld, eMatchGleich, String(1, c), &logbuch->QSOSicht(), true, eStrNoTest); };
    // Joins the conditions of all mode codes in the given groups with OR. The result is compared
    // as text, so the order of the groups matters: for CW it is the CW group first, then FM.
    auto codes = [&](std::initializer_list<enumModeGruppe> gruppen) {
        String r;
        for (enumModeGruppe g : gruppen)
            for (Char c = u'a'; c <= Modi().GetMaxModeCode(); ++c)
                if (Modi().GetModeGruppe(c) == g) r += (r.empty() ? u"" : u" OR ") + bed(14, c);
        return r;
    };
    Setze(0x01, 0, 0);
    EXPECT_EQ(f.SQLZusatzBandMode(logbuch, eDXAWMixed), u"");
    Setze(0, 0x40, 0);
    String baender;
    for (Char c : String(u"bcegi")) baender += (baender.empty() ? u"" : u" OR ") + bed(15, c);
    const String phone = codes({eModeGruppePhone});
    ASSERT_FALSE(phone.empty());
    // The condition has the form ((modes)) AND ((bands)), each part a chain of OR. Mixed, checked
    // above, restricts neither and gives empty text.
    EXPECT_EQ(U8(f.SQLZusatzBandMode(logbuch, eDXAW5BPhone)), U8(u"((" + phone + u")) AND ((" + baender + u"))"));
    Setze(0, 0x20, 0);
    const String cw = codes({eModeGruppeCW, eModeGruppeFM});
    EXPECT_EQ(U8(f.SQLZusatzBandMode(logbuch, eDXAW5BCW)), U8(u"((" + cw + u")) AND ((" + baender + u"))"));
    // Makes sure the FM group has codes at all. If it were empty, the CW check above would pass
    // without showing that FM counts for the CW category.
    EXPECT_NE(codes({eModeGruppeFM}), u"");
}

// ---------------------------------------------------------------- the automatic entry

TEST_F(DXCCAwardTest, MixedTakesTheFirstConfirmedQSOOfEachEntityAndNumbersTheRows) {
    Setze(0x01, 0, 4, u"JV");
    QSO(u"DL1AB", u"2024-01-05", u"CW", u"14.020", u"DL", u"VJVJ");
    QSO(u"DL2CD", u"2024-02-01", u"SSB", u"7.100", u"DL", u"J");
    QSO(u"OE1XY", u"2024-03-01", u"CW", u"21.020", u"OE", u"E");  // a mark the award does not accept
    QSO(u"F5AB", u"2024-04-01", u"SSB", u"145.900", u"F", u"J", u"AO-7");
    int setupDialoge = 0;
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        if (q.Kind != dkForm) return a;
        if (auto* s = dynamic_cast<TDXCCAwardSetupForm*>(q.Form)) {
            ++setupDialoge;
            // Presses the form's own cancel button. Cancelling the setup does not stop the run:
            // the two entries reported below are still made.
            s->btnabbruchkv4->Click();
            a.Answered = false;
            return a;
        }
        a.Result = mrCancel;
        return a;
    });
    DXCCAwardFkt().Aktualisieren(logbuch);
    EXPECT_EQ(setupDialoge, 1);  // the table was empty
    EXPECT_EQ(hinweise, std::vector<std::string>{"2 " + U8(Uebersetze(u"Einträge wurden der Liste hinzugefügt"))});
    EXPECT_EQ(Abfrage("SELECT Call || ':' || Country_ FROM " + Tabelle() + " ORDER BY Call"),
              (std::vector<std::string>{"DL1AB:Fed. Rep. of Germany", "F5AB:France :SAT:"}));
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        ASSERT_TRUE(t.SearchDXCC(u"DL", eDBLimit1, eDBSearchCheckedGleich, false));
        // The QSO was entered with four marks, "VJVJ"; the award row keeps the first three.
        EXPECT_EQ(t.eqslr(), u"VJV");
        EXPECT_EQ(t.eBand(), u'e');
        EXPECT_EQ(t.eMode(), eDXAWModeCW);
        EXPECT_EQ(t.eQSODatum(), Tag(5, 1, 2024));
    }
    EXPECT_EQ(Abfrage("SELECT DXCC_ FROM " + Tabelle() + " ORDER BY DXCC_, eBand, eMode"), (std::vector<std::string>{"DL", "F"}));
    EXPECT_EQ(Nummern(), (std::vector<Integer>{1, 2}));

    hinweise.clear();
    DXCCAwardFkt().Aktualisieren(logbuch);
    QSO(u"OE2XY", u"2024-05-01", u"CW", u"21.020", u"OE", u"J");
    DXCCAwardFkt().Aktualisieren(logbuch);
    // Still 1 after two more runs, because the table has had rows since the first one and the
    // setup is shown only for an empty table.
    EXPECT_EQ(setupDialoge, 1);
    EXPECT_EQ(hinweise, (std::vector<std::string>{U8(Uebersetze(u"Der Liste wurden keine neuen Einträge hinzugefügt.")),
                                                  U8(Uebersetze(u"1 Eintrag wurde der Liste hinzugefügt"))}));
    EXPECT_EQ(Nummern(), (std::vector<Integer>{1, 2, 3}));
}

// The numbering writes only the record image; its rows must come out as a change of the whole
// row through the table leaves them: every column, the image byte for byte, and sound indexes.
TEST_F(DXCCAwardTest, TheNumberingLeavesTheRowsAsAWholeRowChangeWouldInKeyOrder) {
    auto fuelle = [&] {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        t.LeereTabelle(false);
        // Out of key order, with two rows of the same key, a stale number and both dates.
        Zeile(t, u"OE", u'c', eDXAWModePhone, u"OE1AB", Tag(6, 1, 2024));
        Zeile(t, u"DL", u'e', eDXAWModeCW, u"DL2CD", Tag(5, 1, 2024));
        Zeile(t, u"E5/N", u'e', eDXawModeDigital, u"E51AB", Tag(7, 1, 2024), Tag(1, 2, 2024), Tag(1, 3, 2024),
              u"North Cook Islands :SAT:");
        Zeile(t, u"DL", u'b', eDXAWModeCW, u"DL3EF", Tag(4, 1, 2024));
        // Same prefix, band and mode as DL2CD. The key does not separate the two, so both ways of
        // numbering have to settle the tie alike.
        Zeile(t, u"DL", u'e', eDXAWModeCW, u"DL1AB", Tag(3, 1, 2024));
        t.SetNummer(42);
        t.Seteqslr(u"JV");
        ASSERT_TRUE(t.Change(eDBChangeStd));
        Zeile(t, u"A4", u'l', eDXAWModeMixed, u"A41AB", Tag(2, 1, 2024));
    };
    // Reads the table's complete state as text: the rows, then its definitions in the schema, then
    // the integrity check, whose "ok" must be the last element because the caller looks at back().
    // The column list comes from the database, so a new column is compared without a change here.
    // Each value goes through quote(), which keeps NULL apart from empty text and stops a single
    // NULL from blanking the whole joined row.
    auto stand = [&] {
        const std::string spalten =
            Abfrage("SELECT group_concat('quote(' || name || ')', ' || ''|'' || ') FROM pragma_table_info('" + Tabelle() + "')")
                .at(0);
        std::vector<std::string> r = Abfrage("SELECT " + spalten + " || '|' || hex(Rec) FROM " + Tabelle() + " ORDER BY hrowID");
        EXPECT_EQ(r.size(), 6u);
        for (const std::string& z : Abfrage("SELECT name || ':' || ifnull(sql, '') FROM sqlite_master WHERE tbl_name = '" +
                                            Tabelle() + "' ORDER BY name"))
            r.push_back(z);
        for (const std::string& z : Abfrage("PRAGMA integrity_check")) r.push_back(z);
        return r;
    };

    fuelle();
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        TCacheKlammer c(t, false, false);
        Integer n = 0;
        // Changing rows while walking along the key works here because the number is in none of
        // the keys, so a changed row keeps its place and is neither skipped nor met twice.
        for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(true, true)) {
            t.SetNummer(++n);
            ASSERT_TRUE(t.Change(eDBChangeFast));
        }
    }
    const std::vector<std::string> ganz = stand();
    ASSERT_EQ(ganz.back(), "ok");
    ASSERT_EQ(Nummern(), (std::vector<Integer>{1, 2, 3, 4, 5, 6}));

    // Filled afresh, so that the fast numbering starts from the same rows, with the stale 42, and
    // not from the result of the first way.
    fuelle();
    DXCCAwardFkt().Neunummerierung(logbuch);
    EXPECT_EQ(stand(), ganz);
    EXPECT_EQ(Nummern(), (std::vector<Integer>{1, 2, 3, 4, 5, 6}));
}

// Three entities with confirmed contacts: OE and X'1 on all five bands, DL on four. Only the first
// two may be entered, with one row for each band.
TEST_F(DXCCAwardTest, TheFiveBandAwardEntersOnlyEntitiesOnFiveBandsOneEntryPerBand) {
    // An entity whose prefix holds a quote is counted like any other.
    {
        TdbPrefix p(ePrefix);
        p.Clear();
        // The quote would end a text in SQL early if the prefix went into a statement unescaped;
        // the entity would then be lost from the count or the query would fail.
        p.SetPrefix(u"X'1");
        p.SetDXCC(u"X'1");
        p.SetCountry(u"Testland");
        p.SetIstPref(u'J');
        ASSERT_TRUE(p.Add(eDBAddStd));
    }
    Setze(0, 0x10, 4, u"J");
    const char16_t* fuenf[] = {u"3.520", u"7.020", u"14.020", u"21.020", u"28.020"};
    // Stops after four of the five frequencies: 28.020 is missing, so DL must not appear in the
    // result even though its other bands are confirmed.
    for (int i = 0; i < 4; ++i) QSO(u"DL1AB", u"2024-01-0" + IntToStr(i + 1), u"CW", fuenf[i], u"DL", u"J");
    for (int i = 0; i < 5; ++i) QSO(u"OE1AB", u"2024-02-0" + IntToStr(i + 1), u"CW", fuenf[i], u"OE", u"J");
    for (int i = 0; i < 5; ++i) QSO(u"XX1AB", u"2024-03-0" + IntToStr(i + 1), u"SSB", fuenf[i], u"X'1", u"J");
    QSO(u"OE2AB", u"2024-02-09", u"CW", u"14.030", u"OE", u"J");  // a band the entity has already
    Schreibe(u"HB9AA", u"HB", u'e');                             // the table is not empty: no setup
    DXCCAwardFkt().Aktualisieren(logbuch);
    EXPECT_EQ(Abfrage("SELECT DXCC_ || eBand FROM " + Tabelle() + " WHERE DXCC_ <> 'HB' ORDER BY DXCC_, eBand"),
              (std::vector<std::string>{"OEb", "OEc", "OEe", "OEg", "OEi", "X'1b", "X'1c", "X'1e", "X'1g", "X'1i"}));
}

TEST_F(DXCCAwardTest, TheProgressNamesTheCategoryTheCountAndThePrefix) {
    Setze(0x01, 0, 4, u"J");
    {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        TCacheKlammer c(q, false, false);
        // All 345 contacts belong to one entity and day, since only their number matters here.
        for (int i = 0; i < 345; ++i) QSO(q, u"E51AB", u"2024-01-01", u"CW", u"14.020", u"E5/N", u"J");
    }
    Schreibe(u"HB9AA", u"HB", u'e');
    std::vector<std::string> meldungen;
    DXCCAwardFkt().OnFortschrittDXCCAward = [&](enumDXCCAwardFortschritt m, const String&, const String& t, bool&) {
        if (m == eDXCCAwardFProgress) meldungen.push_back(U8(t));
    };
    DXCCAwardFkt().Aktualisieren(logbuch);
    // The callback writes to a local list of this test but hangs on an object that outlives it, so
    // it has to be taken off before the list goes out of scope.
    DXCCAwardFkt().OnFortschrittDXCCAward = nullptr;
    // One message for every 20 QSOs: 345 / 20 gives 17 full steps, the first at 20 and the last at
    // 340. The remaining 5 bring no message of their own.
    ASSERT_EQ(meldungen.size(), 17u);
    EXPECT_EQ(meldungen[0], U8(Uebersetze(u"Überprüfe Daten (Mixed DXCC)...")) + ":  (20/345)  E5/N");
}

TEST_F(DXCCAwardTest, TheProposalListTakesTheChosenQSOOrStopsTheWholeRun) {
    // The third argument is 0 here and 4 in the runs above that enter rows without asking; with 0
    // the proposal list opens.
    Setze(0x01, 0, 0, u"J");
    QSO(u"DL1AB", u"2024-01-05", u"CW", u"14.020", u"DL", u"J");
    QSO(u"DL2AB", u"2024-01-06", u"SSB", u"14.200", u"DL", u"J");
    QSO(u"OE1AB", u"2024-01-07", u"CW", u"14.020", u"OE", u"J");
    Schreibe(u"HB9AA", u"HB", u'e');
    std::string knopf = "abbruchalle";
    std::vector<Integer> zeilen;
    // The button is read from knopf at each call, so the second run can answer differently with
    // the same responder. Other forms are simply cancelled.
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        if (q.Kind != dkForm) return a;
        a.Answered = false;
        if (auto* u = dynamic_cast<TUebZuvuzev*>(q.Form)) {
            Pumpe(5);
            zeilen.push_back(u->BrowLog->GetFilterCount());
            if (knopf == "doppel") u->BrowLog->OnBrowDoppelKlick();
            else u->btnAbbruchallekv4->Click();
        } else
            a = TDialogAnswer{true, mrCancel};
        return a;
    });
    DXCCAwardFkt().Aktualisieren(logbuch);
    EXPECT_TRUE(DXCCAwardFkt().Abbruchangefordert);
    EXPECT_TRUE(hinweise.empty());
    // The list was shown once, with the two DL contacts. Stopping there ended the whole run, so
    // nothing was asked for OE and the table keeps only the HB row written beforehand.
    EXPECT_EQ(zeilen, std::vector<Integer>{2});
    EXPECT_EQ(Abfrage("SELECT count(*) FROM " + Tabelle()), std::vector<std::string>{"1"});

    knopf = "doppel";
    DXCCAwardFkt().Aktualisieren(logbuch);
    // The request to stop must not outlast its run: the next call starts with it cleared and
    // enters both missing entities.
    EXPECT_FALSE(DXCCAwardFkt().Abbruchangefordert);
    EXPECT_EQ(Abfrage("SELECT DXCC_ FROM " + Tabelle() + " ORDER BY DXCC_"), (std::vector<std::string>{"DL", "HB", "OE"}));
    EXPECT_EQ(Nummern(), (std::vector<Integer>{1, 2, 3}));
}

TEST_F(DXCCAwardTest, EntriesOfRetiredEntitiesGoUnlessSubmittedEndorsedOrKept) {
    {
        TdbPrefix p(ePrefix);
        ASSERT_EQ(p.FindeDXCC(u"OE", false), 0);
        // An end date ten days back makes OE a retired entity. FindeDXCC returns 0 when it has
        // found the prefix, and that row is then the one changed.
        p.SetBis(Dates().Today() - 10);
        ASSERT_TRUE(p.Change(eDBChangeStd));
    }
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        Zeile(t, u"OE", u'e', eDXAWModeCW, u"OE1", Tag(1, 1, 2020));
        Zeile(t, u"OE", u'c', eDXAWModeCW, u"OE2", Tag(1, 1, 2020), Tag(1, 2, 2020));
        Zeile(t, u"OE", u'b', eDXAWModeCW, u"OE3", Tag(1, 1, 2020), 0, Tag(1, 3, 2020));
        Zeile(t, u"DL", u'e', eDXAWModeCW, u"DL1", Tag(1, 1, 2020));
    }
    // With the 2 set in the third argument retired entities are kept, so all four rows remain.
    // Without it only OE1 goes: OE2 has a submission date, OE3 an endorsement date, and DL is not
    // retired.
    Setze(0x01, 0, 2 | 4, u"J");
    DXCCAwardFkt().LoescheDeleted(logbuch);
    EXPECT_EQ(Abfrage("SELECT count(*) FROM " + Tabelle()), std::vector<std::string>{"4"});
    Setze(0x01, 0, 4, u"J");
    DXCCAwardFkt().LoescheDeleted(logbuch);
    EXPECT_EQ(Abfrage("SELECT Call FROM " + Tabelle() + " ORDER BY Call"), (std::vector<std::string>{"DL1", "OE2", "OE3"}));
}

}  // namespace

namespace {

TEST_F(DXCCAwardTest, TheClusterAsksTheListAndADeletedLogbookTakesItsTableAlong) {
    {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        Zeile(t, u"DL", u'e', eDXAWModeCW, u"DL1AB", Tag(5, 1, 2024));
        Zeile(t, u"OE", u'c', eDXAWModeAndere, u"OE1AB", Tag(5, 1, 2024));
    }
    IClusterDXCCAward& c = ClusterDXCCAwardRolle()();
    struct TFall {
        const char16_t* dxcc;
        Char band, gruppe;
        bool da;
    };
    // A band or mode group of 0 means that it is not asked for. "D" must not be found, as the
    // prefix has to match as a whole and not just the start of "DL". Groups are the stored mode
    // characters: "1" phone, "2" CW, "4" other.
    for (const TFall& f : {TFall{u"DL", 0, 0, true}, TFall{u"DL", u'e', 0, true}, TFall{u"DL", u'c', 0, false},
                           TFall{u"DL", u'e', u'2', true}, TFall{u"DL", u'e', u'1', false}, TFall{u"DL", 0, u'2', true},
                           TFall{u"OE", u'c', u'4', true}, TFall{u"D", 0, 0, false}, TFall{u"HB", 0, 0, false}}) {
        SCOPED_TRACE(U8(f.dxcc) + " " + char(f.band ? f.band : '-') + char(f.gruppe ? f.gruppe : '-'));
        EXPECT_EQ(c.HatEintrag(f.dxcc, f.band, f.gruppe), f.da);
    }
    ASSERT_TRUE(LogbuchFktHooks().DXCCAwardTabelleLoeschen);
    LogbuchFktHooks().DXCCAwardTabelleLoeschen(*logbuch);
    // The table itself must be gone from the schema, not just be empty.
    EXPECT_EQ(Abfrage("SELECT count(*) FROM sqlite_master WHERE name = '" + Tabelle() + "'"), std::vector<std::string>{"0"});
}

}  // namespace
