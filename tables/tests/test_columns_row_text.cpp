// Row texts of QSO lists (columns, compact and sort-key forms) and the filter condition test,
// with the column model of a real logbook record and value files of the file conditions.
#include "tables/projects/row_text.h"

#include "foundation/services.h"
#include "tables/prefix/prefix_finder.h"
#include "test_columns_text_fixture.h"
#include "test_projects_ops_fixture.h"

#include <fstream>

namespace {

// Adds to the project fixture a logbook record with its column list and one QSO, which the tests
// turn into row texts. Settings live in this object and replace the global ones for the length of
// a test.
class ZeilenTest : public ProjectOpsTest {
protected:
    void SetUp() override {
        ProjectOpsTest::SetUp();
        InitDatQSO();
        vorher_ = oSetups;
        // The global pointer is switched before the records are created, so they work with these
        // settings. TearDown puts the old pointer back.
        oSetups = &setups;
        setups.getWeitere()->AnzNachkomma = 3;
        log = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        log->Clear();
        log->InitProjectKV3();
        TLZuvuzev& ll = *log->getLLP();
        ll.DateiTyp = 9;
        ll.Zuvuzevprogramm = std::string("KORVANE7");
        // The list mixes ordinary columns with two special ones: 51 is the extra field M1 and 46
        // the variable column, whose content depends on the tag.
        spalten({2, 1, 28, 18, 51, 46, 19});
        qso = std::make_unique<TdbQSO>(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
        TZuvuzevTs r{};
        // The start time is stored under 44 while the list shows it through 28. The date goes in
        // as 01.02.2021 and comes out as 2021-02-01.
        for (auto [nr, text] : std::initializer_list<std::pair<Byte, const char*>>{
                 {2, "DL0ABC"}, {1, "01.02.2021"}, {44, "14:05:00"}, {18, "14.025"}, {16, "CW"}, {19, "Hans"},
                 {10, "EU-001"}})
            LBFeldSchreiben9(r, nr, text);
        qso->setRec(r);
    }
    void TearDown() override {
        // The records go first, while the settings and the QSO tables they were created with still
        // exist.
        qso.reset();
        log.reset();
        oSetups = vorher_;
        DoneDatQSO();
        ProjectOpsTest::TearDown();
    }
    void spalten(std::initializer_list<Byte> l) {
        TLZuvuzev& ll = *log->getLLP();
        // Clearing the array first keeps columns of a longer earlier list from staying behind a
        // shorter one.
        std::memset(ll.LBSpaltenIndexe, 0, sizeof ll.LBSpaltenIndexe);
        size_t i = 0;
        for (Byte b : l) ll.LBSpaltenIndexe[i++] = b;
    }
    // Shortens the calls: a test names just the arguments that differ from a full log row with
    // semicolons.
    String zeile(bool semikolon = true, const String& tag = {}, enumbrLayoutInhalt layout = ebrLayoutLang,
                 Integer key = 0, enumLbWas was = eLbLog) {
        return QSOZeilenText(*log, *qso, was, semikolon, tag, false, nullptr, nullptr, layout, key);
    }
    bool erfuellt(const std::vector<TQSOBedingung>& l) {
        // With false as the last argument the field byte of a condition is the column number less
        // one, so 1 means the call (column 2) and 18 the name (column 19).
        return QSOErfuelltBedingungen(log.get(), *qso, nullptr, nullptr, TQSOBedingungen(l), false);
    }

    ToSetups setups;
    ToSetups* vorher_ = nullptr;
    TTestProjekt projekt;
    std::unique_ptr<TdbProject> log;
    std::unique_ptr<TdbQSO> qso;
};

TEST_F(ZeilenTest, ColumnsOfTheList) {
    // M1 is switched off and the variable column has no tag: both disappear with their separator.
    setups.getZusatzfelder()->M[1].vis = false;
    EXPECT_EQ(zeile(), u"DL0ABC;2021-02-01;14:05;    14,025;Hans;");
    // Blanks replace the semicolons, but the frequency keeps its own leading blanks.
    EXPECT_EQ(zeile(false), u"DL0ABC 2021-02-01 14:05     14,025 Hans ");
    setups.getZusatzfelder()->M[1].vis = true;
    // A visible but empty M1 keeps its separator, hence the two semicolons in a row. The tag IOTA
    // fills column 46 with EU-001 from column 10.
    EXPECT_EQ(zeile(true, u"IOTA"), u"DL0ABC;2021-02-01;14:05;    14,025;;EU-001;Hans;");

    oSetups->getWeitere()->MitNull = true;
    EXPECT_EQ(zeile(true, u"IOTA").substr(0, 7), u"DL\u00D8ABC;");

    // A list of more than 52 columns shows the first 52.
    TLZuvuzev& ll = *log->getLLP();
    // Both arrays are filled with the name column, so a row that went on into the second one would
    // show more than 52 names.
    std::memset(ll.ExportSpaltenIndexe, 19, sizeof ll.ExportSpaltenIndexe);
    std::memset(ll.ExportSpaltenIndexe2, 19, sizeof ll.ExportSpaltenIndexe2);
    String alle;
    for (int i = 0; i < 52; ++i) alle += u"Hans;";
    EXPECT_EQ(zeile(true, {}, ebrLayoutLang, 0, eLbExpLog), alle);
}

TEST_F(ZeilenTest, CountryBehindTheDxccColumn) {
    spalten({3, 2});
    // The record is a copy, so it takes effect only after being set again.
    TZuvuzevTs r = qso->getRecKv3();
    LBFeldSchreiben9(r, 3, "DL");
    qso->setRec(r);
    TdbPrefix pfx(ePrefix);
    // The expected text uses the country name from the prefix table itself. The assertions make
    // sure that there is such a name, as an empty one would prove little.
    ASSERT_EQ(pfx.FindeDXCC(u"DL", false), 0);
    ASSERT_FALSE(pfx.Country().empty());
    // The country follows the DXCC inside the same field, with a blank between them and the
    // semicolon after both.
    EXPECT_EQ(QSOZeilenText(*log, *qso, eLbLog, true, {}, true, nullptr, nullptr, ebrLayoutLang, 0),
              u"DL " + pfx.Country() + u";DL0ABC;");
    EXPECT_EQ(zeile(), u"DL;DL0ABC;");
}

TEST_F(ZeilenTest, LabelListsPadTheCall) {
    TdbProject lab(eProjectLabel, 0, eDBFlushNein, eTreiberSQLite);
    lab.Clear();
    TLZuvuzev& ll = *lab.getLLP();
    ll.DateiTyp = 9;
    ll.Zuvuzevprogramm = std::string("KORVANE7");
    std::memset(ll.QSOLCKSpaltenIndexe, 0, sizeof ll.QSOLCKSpaltenIndexe);
    // A label project takes its columns from a list of its own, not from the one the log tests
    // fill.
    ll.QSOLCKSpaltenIndexe[0] = 2;
    ll.QSOLCKSpaltenIndexe[1] = 19;
    // In the form with blanks the call takes eight places: DL0ABC gets two blanks and then the
    // separator. The semicolon form does not pad.
    EXPECT_EQ(QSOZeilenText(lab, *qso, eLbQSO, false, {}, false, nullptr, nullptr, ebrLayoutLang, 0), u"DL0ABC   Hans ");
    EXPECT_EQ(QSOZeilenText(lab, *qso, eLbQSO, true, {}, false, nullptr, nullptr, ebrLayoutLang, 0), u"DL0ABC;Hans;");
    TZuvuzevTs r = qso->getRecKv3();
    LBFeldSchreiben9(r, 2, "DL0ABCDEFG");
    qso->setRec(r);
    // Ten characters are cut to eight, so the columns behind the call stay aligned.
    EXPECT_EQ(QSOZeilenText(lab, *qso, eLbQSO, false, {}, false, nullptr, nullptr, ebrLayoutLang, 0), u"DL0ABCDE Hans ");
}

TEST_F(ZeilenTest, OldRecordLayout) {
    TdbProject alt(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    alt.Clear();
    TLZuvuzev& ll = *alt.getLLP();
    ll.DateiTyp = 5;
    ll.Zuvuzevprogramm = std::string("KORVANE");
    std::memset(ll.LBSpaltenIndexe, 0, sizeof ll.LBSpaltenIndexe);
    // Old files number their columns differently: the call is 1 here, not 2, and the name 8, not
    // 19.
    ll.LBSpaltenIndexe[0] = 1;   // call in the old numbering
    ll.LBSpaltenIndexe[1] = 8;   // name
    TTestProjekt altProjekt(5, u"KORVANE");
    TdbQSO q(&altProjekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    TZuvUzevN2000 n{};
    n.amCall = std::string("DL0ABC");
    // A name other than in the fixture's record shows that the text comes from the old record.
    n.amName = std::string("Otto");
    q.setRec(n);
    EXPECT_EQ(QSOZeilenText(alt, q, eLbLog, true, {}, false, nullptr, nullptr, ebrLayoutLang, 0), u"DL0ABC;Otto;");
    oSetups->getWeitere()->MitNull = true;
    EXPECT_EQ(QSOZeilenText(alt, q, eLbLog, true, {}, false, nullptr, nullptr, ebrLayoutLang, 0), u"DL\u00D8ABC;Otto;");
    oSetups->getWeitere()->MitNull = false;
}

TEST_F(ZeilenTest, CompactAndSortKeyForms) {
    // Every column prints its text, a number in brackets and a blank. An empty column keeps its
    // brackets, as between CW and Hans.
    EXPECT_EQ(zeile(true, {}, ebrLayoutIcons),
              u"DL0ABC[14] 2021-02-01[10] 14:05[5] 14.025[0] CW[0] [0] Hans[0] ");
    // The default column list keys L7 (key 5) and the sort date (key 9).
    ASSERT_EQ(log->KeyNr2GlobCNr(5), 75);
    ASSERT_EQ(log->KeyNr2GlobCNr(9), 83);
    // Sorting by key 9, the sort date, adds no column, so the row equals that of key 1. Key 5 puts
    // L7 in front in place of the time, and as L7 is empty the row starts with its brackets.
    EXPECT_EQ(zeile(true, {}, ebrLayoutKurz, 9), u"2021-02-01[11] 14:05[6] DL0ABC[15] ");
    EXPECT_EQ(zeile(true, {}, ebrLayoutKurz, 5), u"[10] 2021-02-01[11] DL0ABC[15] ");
    EXPECT_EQ(zeile(true, {}, ebrLayoutKurz, 1), u"2021-02-01[11] 14:05[6] DL0ABC[15] ");
    EXPECT_EQ(zeile(true, {}, ebrLayoutListe2), u"");
}

TEST_F(ZeilenTest, Conditions) {
    // An empty list fulfils nothing, while a single condition left at its defaults is fulfilled.
    EXPECT_FALSE(erfuellt({}));
    EXPECT_TRUE(erfuellt({TQSOBedingung{}}));
    EXPECT_TRUE(erfuellt({{0, u"DL0ABC", 1}}));
    EXPECT_FALSE(erfuellt({{0, u"DK0AA", 1}}));
    // Conditions are joined by "and", and "HANS" matches the stored "Hans" because case is
    // ignored. In the next line the name still fits, but the first condition fails and so does the
    // whole list.
    EXPECT_TRUE(erfuellt({{8, u"DL", 1}, {0, u"HANS", 18}}));
    EXPECT_FALSE(erfuellt({{1, u"DL0ABC", 1}, {0, u"HANS", 18}}));
    EXPECT_TRUE(erfuellt({{200, u"x", 1}}));   // bytes beyond 14 take part in no comparison
    EXPECT_EQ(BedingungenAlsSQL(log.get(), {{0, u"DL0ABC", 1}}, false), u"");

    // With the mapping choice the field is a line of the logbook's match list.
    Integer zeileName = 0;
    // Looks for the first line of the match list that stands for column 19, the name.
    for (Integer m = 1; m <= 100 && zeileName == 0; ++m)
        if (log->Matchliste2GlobCNr(m, false, false) == 19) zeileName = m;
    ASSERT_GT(zeileName, 0);
    // If line and column number were equal, the two readings below could not be told apart.
    ASSERT_NE(zeileName, 19);
    // Line numbers are stored less one too. With true the byte leads through the match list to the
    // name, with false it is taken as a column and misses it.
    const TQSOBedingungen abgebildet({{0, u"HANS", static_cast<Byte>(zeileName - 1)}});
    EXPECT_TRUE(QSOErfuelltBedingungen(log.get(), *qso, nullptr, nullptr, abgebildet, true));
    EXPECT_FALSE(QSOErfuelltBedingungen(log.get(), *qso, nullptr, nullptr, abgebildet, false));

    bool call = true, notiz = true;
    BedingungenBrauchenCallDaten({{0, u"x", 22}, {0, u"x", 56}}, log.get(), *qso, false, true, true, call, notiz);
    EXPECT_TRUE(call);
    EXPECT_TRUE(notiz);
    // Both results start as true, so the call flag must be actively cleared here. The same field
    // 22 needed the call data above, where the switches were on.
    BedingungenBrauchenCallDaten({{0, u"x", 22}}, log.get(), *qso, false, false, false, call, notiz);
    EXPECT_FALSE(call);
}

TEST_F(ZeilenTest, ValueFilesAreReadOnceAndOnlyFromTheSettingsFolders) {
    const auto daten = dir_ / "DirDaten";
    setups.getDirs()->DirDaten = Utf8ToString(daten.string()) + u"/";
    { std::ofstream(daten / "calls.txt") << "DK0AA\r\nDL0ABC\n\nG4XYZ,F5AB\n"; }
    { std::ofstream(dir_ / "fremd.txt") << "DL0ABC\n"; }
    // Windows and Unix line ends both work, the empty line leaves no empty item, and a comma
    // within a line separates items too.
    EXPECT_EQ(kv::detail::WertDateiListe(u"calls.txt"), u"DK0AA,DL0ABC,G4XYZ,F5AB");

    TQSOBedingungen inDatei({{11, u"calls.txt", 1}});
    // The file is deleted after the list is built. The condition still holds, so its content was
    // read by the constructor and is not fetched for each QSO.
    std::filesystem::remove(daten / "calls.txt");
    EXPECT_TRUE(QSOErfuelltBedingungen(log.get(), *qso, nullptr, nullptr, inDatei, false));
    // Comparison 14 gets the list already read and gives the opposite result for a call that is in
    // it.
    EXPECT_FALSE(QSOErfuelltBedingungen(log.get(), *qso, nullptr, nullptr, TQSOBedingungen({{14, inDatei.Liste()[0].Wert, 1}}), false));

    // Outside the folders of the settings (also through "..") a file is not read.
    const String aussen = Utf8ToString((dir_ / "fremd.txt").string());
    EXPECT_EQ(kv::detail::WertDateiListe(aussen), u"");
    EXPECT_EQ(kv::detail::WertDateiListe(u"../fremd.txt"), u"");
    // When the file may not be read, the value stays the path that was given.
    EXPECT_EQ(TQSOBedingungen({{11, aussen, 1}}).Liste()[0].Wert, aussen);
    EXPECT_EQ(TQSOBedingungen({{0, u"calls.txt", 1}}).Liste()[0].Wert, u"calls.txt");
}

}  // namespace
