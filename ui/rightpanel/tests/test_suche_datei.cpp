// The learned search associations in "suche.dat".
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "ui/rightpanel/suche_datei.h"
#include "ui/rightpanel/tests/common/rechts_fixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Exercises the file of learned search hits, from the text of single lines to the bytes on disk.
// The fixture writes and reads raw bytes in a temporary folder, so encoding and line ends are
// checked independently of the class under test. A typical pass loads the file, changes lines in
// memory with Merke, stores them with Speichere and loads them again through a second object.
// Merke alone does not touch the disk.
class SucheDateiTest : public RechtsTest {
protected:
    std::string pfad() { return tmp / "suche.dat"; }
    String datei() { return Utf8ToString(pfad()); }
    // The stream closes on return, so the bytes are complete on disk before a test calls Lade.
    void Schreibe(const std::string& bytes) {
        std::ofstream f(pfad(), std::ios::binary);
        f << bytes;
    }
    // A missing file also gives an empty string, so existence has to be checked separately.
    std::string Inhalt() {
        std::ifstream f(pfad(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

TEST_F(SucheDateiTest, KeysAndLines) {
    EXPECT_EQ(U(TSucheDatei::Schluessel(u" log ")), "LOG");
    EXPECT_EQ(U(TSucheDatei::Schluessel(u"LOG")), "LOG");
    EXPECT_EQ(U(TSucheDatei::Schluessel(u"qso  liste")), "QSO  LISTE");  // inner blanks stay
    // An empty key still keeps its separator, hence the leading "::", and markup is stripped from
    // the caption.
    EXPECT_EQ(U(TSucheDatei::ZeileEinstellung(u"", u"<b>Farben</b>")), "::e::Farben");
    EXPECT_EQ(U(TSucheDatei::ZeileFunktion(u"LOG", 10, -1, u"Log öffnen")), "LOG::f::10::-1::Log öffnen");
    EXPECT_EQ(U(TSucheDatei::ZeileWeitere(u"LOG", 11, 4, u"")), "LOG::w::11::4::");
    // A line break would split the stored line: it is a blank in the key and the line alike.
    EXPECT_EQ(U(TSucheDatei::Schluessel(u"qso\r\nliste\n")), "QSO LISTE");
    EXPECT_EQ(U(TSucheDatei::ZeileFunktion(u"LOG", 10, -1, u"Log\r\nöffnen")), "LOG::f::10::-1::Log öffnen");
    EXPECT_EQ(U(TSucheDatei::ZeileEinstellung(u"LOG", u"<b>Zwei</b>\nZeilen")), "LOG::e::Zwei Zeilen");
}

TEST_F(SucheDateiTest, OpeningAHitReplacesEveryLineOfItsKindAndTheNextSearchScoresIt) {
    Schreibe("LOG::f::10::1::alt\r\nLOG::e::Farben\r\nLOG::f::10::2::auch alt\r\nfremde Zeile\r\n");
    TSucheDatei d(datei());
    d.Lade();
    String neu = TSucheDatei::ZeileFunktion(u"LOG", 10, 5, u"Log öffnen");
    d.Merke(u"LOG", u"::f::", neu);
    ASSERT_TRUE(d.Speichere());

    TSucheDatei wieder(datei());
    wieder.Lade();
    // Replacing happens in place: both matching lines become the new one, duplicates are not
    // merged, and the count stays at four.
    ASSERT_EQ(wieder.Zeilen().Count(), 4);
    EXPECT_EQ(wieder.Zeilen()[0], neu);
    EXPECT_EQ(wieder.Zeilen()[2], neu);
    EXPECT_EQ(U(wieder.Zeilen()[3]), "fremde Zeile");
    // The first entry differs only in its later fields (4 for 5, another caption) and scores
    // nothing, as the whole line has to match. Of the two equal entries only the first gets the
    // 2000, even though the file holds that line twice.
    std::vector<String> schluessel = {TSucheDatei::ZeileFunktion(u"LOG", 10, 4, u"anders"), neu, neu};
    std::vector<Integer> punkte(3, 0);
    wieder.Bewerte(u"LOG", u"::f::", schluessel, punkte);
    EXPECT_EQ(punkte, (std::vector<Integer>{0, 2000, 0}));
    // The written file is Windows-1252 (no mark is needed for these texts).
    EXPECT_NE(Inhalt().find("Log \xF6" "ffnen"), std::string::npos);
    // A new kind for the key is appended.
    wieder.Merke(u"LOG", u"::w::", TSucheDatei::ZeileWeitere(u"LOG", 11, 0, u""));
    EXPECT_EQ(wieder.Zeilen().Count(), 5);
}

TEST_F(SucheDateiTest, ElementLinesGiveTheirBonusOnce) {
    Schreibe("LOG::10;x;0;;0;;3;LOG\r\nLOG::10;x;0;;0;;3;LOG\r\n");
    TSucheDatei d(datei());
    d.Lade();
    // The line is stored twice but counts once: 100, not 200.
    EXPECT_EQ(d.ElementBonus(u"LOG", u"10;x;0;;0;;3;LOG"), 100);
    // One differing field, 4 for 3, is enough to lose the bonus.
    EXPECT_EQ(d.ElementBonus(u"LOG", u"10;x;0;;0;;4;LOG"), 0);
}

TEST_F(SucheDateiTest, AMissingFileExistsEmptyAfterTheFirstSearchAndIsWrittenOnlyOnChange) {
    TSucheDatei d(datei());
    d.Lade();
    EXPECT_EQ(d.Zeilen().Count(), 0);
    // No line was added, yet the file is created because none existed.
    ASSERT_TRUE(d.Speichere());
    EXPECT_TRUE(FileExists(datei()));
    EXPECT_EQ(Inhalt(), "");
    d.Merke(u"QSO", u"::e::", TSucheDatei::ZeileEinstellung(u"QSO", u"Liste"));
    ASSERT_TRUE(d.Speichere());
    // Setting the time back an hour makes any later write show up, however quickly the test runs.
    auto alt = std::filesystem::last_write_time(pfad()) - std::chrono::hours(1);
    std::filesystem::last_write_time(pfad(), alt);
    // The same hit again, and a search: nothing changes, nothing is written.
    d.Merke(u"QSO", u"::e::", TSucheDatei::ZeileEinstellung(u"QSO", u"Liste"));
    ASSERT_TRUE(d.Speichere());
    TSucheDatei suche(datei());
    suche.Lade();
    // Loading and storing without a change in between must leave the existing file alone.
    ASSERT_TRUE(suche.Speichere());
    EXPECT_EQ(std::filesystem::last_write_time(pfad()), alt);
}

TEST_F(SucheDateiTest, EncodingsReadAndWritten) {
    // A byte-order mark is honoured; a text outside Windows-1252 is written as UTF-8 with a mark.
    Schreibe("\xEF\xBB\xBFQSO::e::Gr\xC3\xBC\xC3\x9F" "e\r\n");
    TSucheDatei d(datei());
    d.Lade();
    // The mark is not part of the text; otherwise it would stick to the first key, which would
    // then no longer match.
    ASSERT_EQ(d.Zeilen().Count(), 1);
    EXPECT_EQ(U(d.Zeilen()[0]), "QSO::e::Grüße");
    d.Merke(u"ЛОГ", u"::e::", TSucheDatei::ZeileEinstellung(u"ЛОГ", u"Журнал"));
    ASSERT_TRUE(d.Speichere());
    // Searching backwards from position 0 can only match at the start, so this tests for a leading
    // mark.
    EXPECT_EQ(Inhalt().rfind("\xEF\xBB\xBF", 0), 0u);
    TSucheDatei wieder(datei());
    wieder.Lade();
    EXPECT_EQ(U(wieder.Zeilen()[1]), "ЛОГ::e::Журнал");
    // An unwritable place reports the failure and keeps the lines.
    TSucheDatei nirgends(Utf8ToString(tmp / "fehlt/ordner/suche.dat"));
    // Merke works without a preceding Lade and adds the line to an empty list.
    nirgends.Merke(u"X", u"::e::", u"X::e::y");
    EXPECT_FALSE(nirgends.Speichere());
    EXPECT_EQ(nirgends.Zeilen().Count(), 1);
}

}  // namespace
