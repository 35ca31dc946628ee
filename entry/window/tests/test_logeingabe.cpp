// The QSO entry window on the running program: typing a QSO and saving it into the logbook file.
#include "entry/window/le_teile_null.h"
#include "test_logeingabe_fixture.h"

#include <cstdio>
#include <fstream>

namespace {

// The saved QSO is checked three ways: as a raw row through SQL, by the emptied window, and field
// by field through a table object.
TEST_F(LogEingabeTest, TypedQsoIsSavedWithF10AndFoundInTheLogbookFile) {
    Oeffne();
    auto& f = w->Felder;
    // Several texts are stored in another form than typed: dl1abc becomes DL1ABC, 2026-03-14
    // becomes 20260314, 18:05 becomes 1805 and EU-005 becomes EU005.
    const std::vector<std::pair<TEdit*, std::string>> eingaben = {
        {f.ecall, "dl1abc"}, {f.eDate, "2026-03-14"}, {f.eutcf, "18:05"}, {f.eutct, "18:09"},  {f.efreq1, "14.074"},
        {f.eMode, "FT8"},    {f.ersts, "-10"},        {f.erstr, "-12"},   {f.ename, "Hans"},   {f.eqth, "Bonn"},
        {f.eloc, "JO30PR"},  {f.edok_, "G01"},        {f.eIOTANr, "EU-005"}, {f.eqslvia, "DL9XYZ"}, {f.eL[0], "L1wert"},
        {f.eMyAnt, "Dipol"}, {f.eremarks, "tnx qso"},
    };
    for (const auto& [feld, text] : eingaben) Tippe(feld, text);
    SaveFormScreenshot(w.get(), u"qso_entry_typed");
    F10(f.eremarks);
    EXPECT_TRUE(fragen.empty());
    EXPECT_TRUE(achtung.empty() && fehler.empty());
    // Exactly one row more than before; the checks below make no sense without it, so the test
    // stops here on failure.
    ASSERT_EQ(Zeilen(), alteAnzahl_ + 1);
    // The row in the file, column by column.
    EXPECT_EQ(Abfrage("SELECT CALL||'|'||QSO_DATE||'|'||TIME_ON||'|'||MODE||'|'||NAME||'|'||GRIDSQUARE||'|'||DOK||'|'||"
                      "IOTA||'|'||COMMENT||'|'||QSL_VIA||'|'||L1 FROM " + Tabelle() + " WHERE CALL='DL1ABC'"),
              std::vector<std::string>{"DL1ABC|20260314|1805|FT8|Hans|JO30PR|G01|EU005|tnx qso|DL9XYZ|L1wert"});
    // The entry is ready for the next QSO.
    EXPECT_TRUE(f.ecall->Text().empty());
    EXPECT_TRUE(f.ename->Text().empty());
    EXPECT_EQ(w->ActiveControl(), f.ecall);
    // The window goes first, so the values read below cannot come from its fields.
    w.reset();
    // Every typed field, read back from the file by a table object of its own.
    auto q = LiesQSO(u"DL1ABC");
    ASSERT_NE(q, nullptr);
    // Field number and display text: the frequency typed as 14.074 reads back as 14,0740, the date
    // with dots. The call is missing because it is the search key.
    const std::vector<std::pair<Integer, std::string>> erwartet = {
        {1, "14.03.2026"}, {28, "18:05"}, {37, "18:09"},  {18, "14,0740"}, {16, "FT8"},    {30, "-10"},
        {31, "-12"},       {19, "Hans"},  {20, "Bonn"},   {6, "JO30PR"},   {7, "G01"},     {10, "EU005"},
        {36, "DL9XYZ"},    {60, "L1wert"}, {33, "Dipol"}, {29, "tnx qso"},
    };
    for (const auto& [nr, text] : erwartet) EXPECT_EQ(StringToUtf8(q->LbGet(nr)), text) << "field " << nr;
}

TEST_F(LogEingabeTest, TheClockShowsTheOtherStationsLocalTime) {
    FesteUhr();  // 18:05 UTC
    Oeffne();
    struct Fall {
        Integer offset;
        std::string anzeige;
    };
    // 18:05 plus 9 hours passes midnight and gives 03:05, minus 5 gives 13:05; an offset of 100
    // must leave the caption empty.
    for (const Fall& fall : {Fall{9, "03:05"}, Fall{-5, "13:05"}, Fall{0, "18:05"}, Fall{100, ""}}) {
        SCOPED_TRACE(fall.offset);
        w->Tab().aktZeitGStn.aktzeitoffset = fall.offset;
        w->UTCTimerTimer(nullptr);
        const std::string t = StringToUtf8(w->lLocal_Wert->Caption());
        // Only the last five characters are compared, so text may stand before the time; the size
        // check keeps substr from throwing on a shorter caption.
        EXPECT_EQ(fall.anzeige.empty() ? t.empty() : t.size() >= 5 && t.substr(t.size() - 5) == fall.anzeige, true) << t;
    }
}

TEST_F(LogEingabeTest, F9StartsTheLabelPrintOnlyAfterTheStart) {
    struct TEtikett : TLENullExtern {
        Integer LELabel(bool) override {
            ++drucke;
            return 0;
        }
        int drucke = 0;
    }* etikett = nullptr;
    // etikett is still null here; it is filled when Oeffne builds the window's parts.
    SetzeTeil(LETeileHooks().ErstelleExtern, etikett);
    Oeffne();
    ASSERT_NE(etikett, nullptr);
    kv::test::DrueckeTaste(w->Felder.ecall, VK_F9);
    EXPECT_EQ(etikett->drucke, 0);  // the start timer still runs
    // Long enough for the start timer to run out, after which the same key must print once.
    Warte(3200);
    kv::test::DrueckeTaste(w->Felder.ecall, VK_F9);
    EXPECT_EQ(etikett->drucke, 1);
}

TEST_F(LogEingabeTest, TheChoiceListsAreReadFromAndWrittenToTheDataFolder) {
    const std::string ordner = StringToUtf8(Setups().getDirs()->DirDaten);
    // Both files must exist before Oeffne reads them. One has CRLF line ends and the other LF, and
    // the entries must come out without either.
    std::ofstream(ordner + "remarks.txt") << "tnx fer QSO\r\nvy 73\r\n";
    std::ofstream(ordner + "sat.txt") << "AO-91\n";
    Oeffne();
    EXPECT_EQ(w->AuswahlRemarks, (std::vector<String>{u"tnx fer QSO", u"vy 73"}));
    EXPECT_EQ(w->AuswahlSat, std::vector<String>{u"AO-91"});
    Tippe(w->Felder.esat_, "QO-100");
    Tippe(w->Felder.eremarks, "vy 73");  // already listed
    Tippe(w->Felder.ename, "x");
    w.reset();
    std::ifstream sat(ordner + "sat.txt");
    std::string a, b;
    std::getline(sat, a);
    std::getline(sat, b);
    // getline removes only the \n, so the \r left over shows that the list is written with CRLF,
    // although sat.txt began with LF.
    EXPECT_EQ(a, "AO-91\r");
    EXPECT_EQ(b, "QO-100\r");
    std::ifstream rem(ordner + "remarks.txt");
    int zeilen = 0;
    for (std::string z; std::getline(rem, z);) ++zeilen;
    // Still two lines: the remark typed a second time was not added again.
    EXPECT_EQ(zeilen, 2);
    // The data folder serves the whole test program, so files left here would fill the choice
    // lists of later tests.
    std::remove((ordner + "remarks.txt").c_str());
    std::remove((ordner + "sat.txt").c_str());
    std::remove((ordner + "callremarks.txt").c_str());
}

}  // namespace
