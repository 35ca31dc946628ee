// Log description and log presets of logbooks, award evaluations and label designs.
#include "test_projects_rec_fixture.h"

#include "tables/qso/qso_records.h"

using namespace rectest;

namespace {

using LogDescriptionTest = ProjectRecTest;

// Checks the log description and the log presets, two blocks embedded in the project records. The
// description starts at a different offset in logbooks, evaluations and label designs, and
// getLLP() hands out a pointer into the record that the single accessors share. Presets exist in
// logbooks; an evaluation passes calls on to the active logbook supplied by the fixture's hook.
// The tests also fix which project kinds are served and what the others answer: null, an empty
// value or the default passed in.
TEST_F(LogDescriptionTest, DescriptionLiesAtEachLayoutsOffsetAndRoundTrips) {
    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    TLZuvuzev ll{};
    ll.ImportDatei = "LB600001.DAT";
    ll.Zuvuzevprogramm = "KORVANE7";
    ll.DateiTyp = 9;
    ll.QSOAnzahl = 1234;
    ll.UTCNr = 28;
    p.setLL(ll);
    p.setName(u"Log");
    ASSERT_TRUE(p.Add());
    const Byte* b = Bytes(&p.neuRecProject());
    // 29 is where the description starts in a logbook record; the offsets added below count from
    // there.
    EXPECT_EQ(TextBei(b, 29), "LB600001.DAT");
    EXPECT_EQ(b[29 + 1984], 9);
    EXPECT_EQ(TextBei(b, 29 + 2104), "KORVANE7");
    EXPECT_EQ(b[29 + 2125] | b[29 + 2126] << 8, 1234);
    EXPECT_EQ(b[29 + 2506], 28);

    // A second object reads the row back, so the values come from the table and not from the
    // memory of p.
    TdbProjectBase q(eProjectProject, 0, eTreiberSQLite);
    ASSERT_TRUE(q.Erste(1, eDBLimitAll, u""));
    // Erste picks the row; the description is checked after the reload that follows it.
    q.reload_(true, true, true);
    EXPECT_EQ(q.ImportDatei(), u"LB600001.DAT");
    EXPECT_EQ(q.ZuvuzevProgramm(), u"KORVANE7");
    EXPECT_EQ(q.DateiTyp(), 9);
    EXPECT_EQ(q.QSOAnzahl(), 1234);
    EXPECT_EQ(Integer(q.getLL_().UTCNr), 28);
    q.setZuvuzevAnzahl(5);
    // The setter and the pointer work on the same memory, so the change is visible without another
    // load.
    EXPECT_EQ(Integer(q.getLLP()->ZuvuzevAnzahl), 5);

    TdbProjectBase d(eProjectAuswertung, 0, eTreiberSQLite);
    d.setLL(ll);
    EXPECT_EQ(TextBei(&d.neuRecAuswertung(), 505), "LB600001.DAT");
    TdbProjectBase l(eProjectLabelBsp, 0, eTreiberSQLite);
    l.setLL(ll);
    EXPECT_EQ(TextBei(&l.neuRecLabel(), 102), "LB600001.DAT");
}

TEST_F(LogDescriptionTest, CountersServeLogbooksEvaluationsAndTheLabelDesignOnly) {
    const struct {
        enumProject typ;
        bool dient;
    } faelle[] = {{eProjectProject, true},      {eProjectProjectTemp, true}, {eProjectAuswertung, true},
                  {eProjectLabel, true},        {eProjectProjectKv2, false}, {eProjectLabelVorlage, false},
                  {eProjectLabelTemp, false}};
    for (const auto& f : faelle) {
        TdbProjectBase o(f.typ, 1, eTreiberSQLite);
        TLZuvuzev* ll = o.getLLP();
        // ASSERT, because the pointer is dereferenced next. Kinds that are not served still have a
        // description, and only the accessors ignore it.
        ASSERT_NE(ll, nullptr) << f.typ;
        ll->QSOAnzahl = 77;
        ll->Zuvuzevprogramm = "KORVANE6";
        // 77 is in the record either way; a kind that is not served reads as 0 and an empty text.
        EXPECT_EQ(o.QSOAnzahl(), f.dient ? 77 : 0) << f.typ;
        EXPECT_EQ(o.ZuvuzevProgramm(), f.dient ? u"KORVANE6" : u"") << f.typ;
        o.setQSOAnzahl(3);
        // For those kinds the setter must leave the 77 written through the pointer untouched.
        EXPECT_EQ(Integer(ll->QSOAnzahl), f.dient ? 3 : 77) << f.typ;
    }
}

TEST_F(LogDescriptionTest, NotesHaveNoDescription) {
    TdbProjectBase n(eProjectVorlageNotiz, 0, eTreiberSQLite);
    EXPECT_EQ(n.getLLP(), nullptr);
    TLZuvuzev ll{};
    ll.DateiTyp = 5;
    n.setLL(ll);
    TLZuvuzev vorgabe{};
    vorgabe.DateiTyp = 3;
    // With no description in the record the default passed in comes back: 3, not the 5 given to
    // setLL.
    EXPECT_EQ(n.getLL_(vorgabe).DateiTyp, 3);
    for (size_t i = 0; i < sizeof(TRecLabelNotiz); ++i) ASSERT_EQ(Bytes(&n.neuRecNotiz())[i], 0) << i;
}

TEST_F(LogDescriptionTest, PresetsOfAnEvaluationAreTheActiveLogbooks) {
    TdbProjectBase& akt = Aktiv();
    akt.getLogVorgabeP()->swlmode = 1;
    TdbProjectBase d(eProjectAuswertung, 0, eTreiberSQLite);
    // The same address, not just equal contents: writing through the evaluation's pointer changes
    // the active logbook.
    ASSERT_EQ(d.getLogVorgabeP(), akt.getLogVorgabeP());
    EXPECT_TRUE(d.SWLMode());
    d.getLogVorgabePL()->amCall = "DL1ABC";
    EXPECT_EQ(akt.neuRecProject().LogVorgabe.L_.amCall, std::string_view("DL1ABC"));
    // This is a copy by value, so the new name takes effect only through setLogVorgabe.
    TLogVorgabe lv = d.getLogVorgabe_();
    lv.Name = "Portabel";
    d.setLogVorgabe(lv);
    // The presets start at 3237 in the logbook record, and their name lies 299 bytes in.
    EXPECT_EQ(TextBei(&akt.neuRecProject(), 3237 + 299), "Portabel");
    // The evaluation's own record must stay zero, since the changes went to the logbook.
    for (size_t i = 0; i < sizeof(TAuswertung); ++i) ASSERT_EQ(Bytes(&d.neuRecAuswertung())[i], 0) << i;

    // Without an active logbook there are none.
    aktiv.reset();
    // The evaluation asks for the active logbook again on this call instead of keeping the old
    // pointer. akt refers to a destroyed object from here on and must not be used.
    EXPECT_EQ(d.getLogVorgabeP(), nullptr);
    EXPECT_FALSE(d.SWLMode());
    TdbProjectBase l(eProjectLabel, 0, eTreiberSQLite);
    EXPECT_EQ(l.getLogVorgabePL(), nullptr);
}

TEST_F(LogDescriptionTest, PresetFieldsAtTheirOffsets) {
    TdbProjectBase t(eProjectProjectTemp, 0, eTreiberSQLite);
    TZuvUzevN2000* pl = t.getLogVorgabePL();
    ASSERT_NE(pl, nullptr);
    pl->amFreq1_r48 = DoubleToReal48(14.074);
    pl->amEigLoc = "JO31AB";
    const Byte* b = Bytes(&t.neuRecProject()) + 3237;
    EXPECT_EQ(TextBei(b, 181), "JO31AB");
    // Real48 carries 40 significant bits against the 53 of a double, so the value is compared with
    // a tolerance.
    EXPECT_NEAR(Real48ToDouble(t.getLogVorgabe_().L_.amFreq1_r48), 14.074, 1e-9);
    // A Real48 begins with its exponent byte, biased by 129. 14.074 is about 1.759 * 2^3, which
    // gives 132.
    EXPECT_EQ(b[52], 129 + 3);  // exponent of 14.074

    t.getLogVorgabeP()->swlmode = 1;
    EXPECT_TRUE(t.SWLMode());
    EXPECT_EQ(b[618], 1);

    // Favourites serve kind 0 only.
    TSpaltenIndexe eigene{};
    eigene[0] = 42;
    // The record says 9, but a temporary logbook must return the list passed in, with 42 in front.
    t.neuRecProject().LogVorgabe.qsofelderfavoriten[0] = 9;
    EXPECT_EQ(t.QSOFelderFavoriten(eigene)[0], 42);
    t.setQSOFelderFavoritenTexthint(true);
    EXPECT_FALSE(t.QSOFelderFavoritenTexthint());
    EXPECT_EQ(b[1540], 0);

    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    TSpaltenIndexe fav{};
    // The 52 places get the numbers 1 to 52, so a shift by one would show at either end of the
    // array.
    for (int i = 0; i < 52; ++i) fav[size_t(i)] = Byte(i + 1);
    p.setQSOFelderFavoriten(fav);
    p.setQSOFelderFavoritenTexthint(true);
    const Byte* pb = Bytes(&p.neuRecProject()) + 3237;
    EXPECT_EQ(pb[1488], 1);
    // The last place is 1488 + 51 = 1539; the hint flag follows directly at 1540.
    EXPECT_EQ(pb[1539], 52);
    EXPECT_EQ(pb[1540], 1);
    EXPECT_EQ(p.QSOFelderFavoriten(), fav);
    EXPECT_TRUE(p.QSOFelderFavoritenTexthint());

    p.setAndereLogVorgabe(u"Contest-Vorgaben mit einem sehr langen Namen");
    // The name is cut to 30 characters, which is also the length byte checked next.
    EXPECT_EQ(p.andereLogVorgabe(), u"Contest-Vorgaben mit einem seh");
    EXPECT_EQ(Bytes(&p.neuRecProject())[11198], 30);
}

}  // namespace
