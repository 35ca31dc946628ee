// The worked-calls files of the digital-mode programs, written from a real logbook into temporary
// folders: the line and record formats, the choice of QSOs and folders, replace and append mode,
// and the failures that leave the old files as they were.
#include "test_einstellungen_fixture.h"

#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "settings/wsjtx_dateien.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace {

using namespace kvtest_einst;
namespace fs = std::filesystem;

// Reads the raw bytes, so CR LF and byte-order marks can be compared. A missing file gives an
// empty string, not an error.
std::string Lies(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The stream is a temporary and closes at the end of the statement, so the file is complete before
// the next call reads it.
void Schreibe(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

TEST(WSJTXFormat, TheLogLineAndTheRecordCarryTheFieldsAsTheDigitalProgramsReadThem) {
    TWSJTXQSO q{u"2024-05-01", u"DL1ABC", u"JO31AB", u"FT8", u"20 m", u"14,074", u"12:34", u"-10", u"-12", u"JO31AB"};
    // The log line puts the received report (-12) before the sent one (-10), the reverse of the
    // ADIF record. The frequency's comma must become a point, since commas separate the fields.
    EXPECT_EQ(U(WSJTXLogZeile(q)), "2024-05-01;12:34:00,2024-05-01;12:34:59,DL1ABC,JO31,14.074,FT8,-12,-10,,,,");
    // The number in each tag is the length of the value after it: "20 m" loses its blank and is
    // written with length 3.
    EXPECT_EQ(U(WSJTXAdifSatz(q, u"DL1ABC")),
              "<CALL:6>DL1ABC  <GRIDSQUARE:4>JO31  <MODE:3>FT8  <RST_SENT:3>-10  <RST_RCVD:3>-12  "
              "<QSO_DATE:8>20240501  <TIME_ON:6>123400  <QSO_DATE_OFF:8>20240501  <TIME_OFF:6>123400  "
              "<BAND:3>20m  <FREQ:6>14.074  <MY_GRIDSQUARE:6>JO31AB  <STATION_CALLSIGN:6>DL1ABC  "
              "<OPERATOR:6>DL1ABC  <eor>");
    // Empty reports, a short locator, an unreadable date and time.
    TWSJTXQSO leer{u"kein Datum", u"DL2XY", u"JO", u"FT4", u"40m", u"7.047", u"xx", u"", u"", u""};
    // The log line keeps the width of an unreadable date with blanks and copies the time as it
    // stands, while the ADIF record writes both as fields of length 0.
    EXPECT_EQ(U(WSJTXLogZeile(leer)), "    -  -  ;xx:00,    -  -  ;xx:59,DL2XY,JO,7.047,FT4,,,,,,");
    const std::string satz = U(WSJTXAdifSatz(leer, u"Mein Log"));
    for (const char* teil : {"<RST_SENT:0>  <RST_RCVD:0>  ", "<QSO_DATE:0>  <TIME_ON:0>  ", "<GRIDSQUARE:2>JO  ",
                             "<STATION_CALLSIGN:8>Mein Log  <OPERATOR:8>Mein Log  <eor>"})
        EXPECT_NE(satz.find(teil), std::string::npos) << teil << " in " << satz;
}

TEST(WSJTXFormat, OnlyEntriesNamingAFolderForTheDigitalProgramsGiveOne) {
    // `grund` tells whether a reason must come back with the empty folder. An entry without "WSJT"
    // is passed over in silence, one without a folder is not.
    struct Fall {
        const char16_t* eintrag;
        const char* ordner;
        bool grund;
    } const faelle[] = {
        {u"/funk/WSJT-X/wsjtx_log.adi", "/funk/WSJT-X", false},
        {u"/funk/JTDX/wsjtx_log.adi", "/funk/JTDX", false},   // through the file name
        {u"/funk/jtdx/jtdx.adi", "", false},                  // never asked
        {u"/funk/wsjt-x/WSJTX_LOG.ADI", "/funk/wsjt-x", false},  // letter case ignored
        {u"wsjtx_log.adi", "", true},                         // no folder: skipped with a notice
        {u"", "", false},
    };
    for (const Fall& f : faelle) {
        String grund;
        EXPECT_EQ(U(WSJTXOrdner(f.eintrag, grund)), f.ordner) << U(f.eintrag);
        EXPECT_EQ(!grund.empty(), f.grund) << U(f.eintrag);
    }
}

// Works on the running program's current logbook, which it empties before and after each test, and
// on temporary folders that stand for those of the digital programs.
class WSJTXDateien : public EinstellungenTest {
protected:
    void SetUp() override {
        EinstellungenTest::SetUp();
        logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
        LeereLogbuch();
        // This path must not contain "WSJT" itself, or the entry "JTDX/jtdx.adi" below would count
        // as one for the digital programs.
        ordner = fs::temp_directory_path() / ("kv_digi_" + std::to_string(::getpid()));
        fs::remove_all(ordner);
        fs::create_directories(ordner / "WSJT-X");
        // "wsjt" in the folder's name is enough for an entry to count, so the first test can name
        // "x.adi" in it.
        fs::create_directories(ordner / "JTDX-wsjt");
    }
    void TearDown() override {
        LeereLogbuch();
        fs::remove_all(ordner);
        EinstellungenTest::TearDown();
    }
    void LeereLogbuch() {
        // Deletes the first QSO until none is left. A failed deletion ends the loop, which would
        // otherwise find the same QSO for ever.
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        while (q.Erste(eKDatum, eDBLimitAll, String()))
            if (!q.Loesche()) break;
    }
    // The numbers are the logbook columns that WSJTXZeilenAusLogbuch reads: 30 is the sent report,
    // 31 the received one. Column 17, the band, is not set, and no expectation below names it.
    void QSO(const char16_t* datum, const char16_t* call, const char16_t* mode, const char16_t* zeit = u"12:34") {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.Clear();
        q.LbSet(1, datum);
        q.LbSet(2, call);
        q.LbSet(6, u"JO31AB");
        q.LbSet(16, mode);
        q.LbSet(18, u"14.074");
        q.LbSet(28, zeit);
        q.LbSet(30, u"-10");
        q.LbSet(31, u"-12");
        q.LbSet(42, u"JO62QM");
        ASSERT_TRUE(q.Add(eDBChangeStd, true));
    }
    // Only the first two may reach the files. The mode is compared exactly, so the lower-case
    // "ft8" is left out like the other modes.
    void QSOsAllerArt() {
        QSO(u"2024-05-01", u"DL1ABC", u"FT8");
        QSO(u"2024-05-02", u"DL2ABC", u"FT4", u"08:05");
        QSO(u"2024-05-03", u"DL3ABC", u"ft8");
        QSO(u"2024-05-04", u"DL4ABC", u"MFSK");
        QSO(u"2024-05-05", u"DL5ABC", u"JT65");
        QSO(u"2024-05-06", u"DL6ABC", u"CW");
        QSO(u"2024-05-07", u"DL7ABC", u"SSB");
    }
    static String P(const fs::path& p) { return Utf8ToString(p.string()); }
    // Takes up to six entries; the places left over stay empty and are skipped without a question.
    std::array<String, 6> Eintraege(std::initializer_list<String> e) {
        std::array<String, 6> a;
        size_t i = 0;
        for (const String& s : e) a[i++] = s;
        return a;
    }
    // Counts the messages that contain the text; each comparison adds 0 or 1.
    size_t Fragen(const char* text) const {
        size_t n = 0;
        for (const TMeldung& m : meldungen) n += m.texte.find(text) != std::string::npos;
        return n;
    }

    TdbProject* logbuch = nullptr;
    fs::path ordner;
};

TEST_F(WSJTXDateien, AppendKeepsTheOtherProgramsRecordsAndItsBomAndAddsTheFT8AndFT4QSOsOncePerFolder) {
    QSOsAllerArt();
    const std::string alt = "\xEF\xBB\xBF<CALL:5>K1ABC <MODE:3>FT8 <eor>\r\n<CALL:5>K2ABC <MODE:3>FT8 <eor>\r\n"
                            "<CALL:5>K3ABC <MODE:3>FT4 <eor>\r\n";
    Schreibe(ordner / "WSJT-X" / "wsjtx_log.adi", alt);
    antworten = {mrYes, mrNo, mrYes, mrYes, mrYes};  // go on, append, log name, two folders
    WSJTXCallgearbeitetDateienErstellen(Eintraege({P(ordner / "WSJT-X" / "wsjtx_log.adi"),
                                                   P(ordner / "JTDX-wsjt" / "x.adi"),
                                                   P(ordner / "WSJT-X" / "anderes.adi"),  // the same folder again
                                                   P(ordner / "JTDX" / "jtdx.adi"), u"wsjtx_log.adi"}));
    // Three entries qualify, but two of them lead to the same folder, so there are two questions.
    EXPECT_EQ(Fragen(U(Uebersetze(u"Datei in folgendem Ordner speichern: ")).c_str()), 2u);
    EXPECT_TRUE(MeldungMit(Uebersetze(u"Der Eintrag nennt keinen Ordner:") + u" wsjtx_log.adi"));
    EXPECT_TRUE(MeldungMit(Uebersetze(u"Die Dateien wurden gespeichert.")));
    EXPECT_FALSE(fs::exists("wsjtx.log"));  // never resolved against the current folder

    const std::string name = U(logbuch->Name());
    const std::string adi = Lies(ordner / "WSJT-X" / "wsjtx_log.adi");
    // A fatal assertion, because the rest of the test cuts the old content off by its length.
    ASSERT_EQ(adi.substr(0, alt.size()), alt);
    const std::string neu = adi.substr(alt.size());
    EXPECT_EQ(std::count(neu.begin(), neu.end(), '\n'), 2);
    // The old file already ended with CR LF, so no empty line comes between and the first new
    // record starts at offset 0.
    EXPECT_EQ(neu.find("<CALL:6>DL1ABC  "), 0u);
    EXPECT_NE(neu.find("<CALL:6>DL2ABC  <GRIDSQUARE:4>JO31  <MODE:3>FT4  "), std::string::npos);
    EXPECT_NE(neu.find("<TIME_ON:6>080500  "), std::string::npos);
    EXPECT_NE(neu.find("<MY_GRIDSQUARE:6>JO62QM  <STATION_CALLSIGN:" + std::to_string(name.size()) + ">" + name),
              std::string::npos);
    for (const char* nicht : {"DL3ABC", "DL4ABC", "DL5ABC", "DL6ABC", "DL7ABC"})
        EXPECT_EQ(adi.find(nicht), std::string::npos) << nicht;
    EXPECT_EQ(Lies(ordner / "WSJT-X" / "wsjtx.log"),
              "2024-05-01;12:34:00,2024-05-01;12:34:59,DL1ABC,JO31,14.074,FT8,-12,-10,,,,\r\n"
              "2024-05-02;08:05:00,2024-05-02;08:05:59,DL2ABC,JO31,14.074,FT4,-12,-10,,,,\r\n");
    EXPECT_EQ(Lies(ordner / "JTDX-wsjt" / "wsjtx.log"), Lies(ordner / "WSJT-X" / "wsjtx.log"));
    EXPECT_EQ(Lies(ordner / "JTDX-wsjt" / "wsjtx_log.adi"), neu);  // a new file has no BOM
}

TEST_F(WSJTXDateien, ReplaceWritesTheOwnCallAndWithoutFT8OrFT4NothingIsWritten) {
    QSOsAllerArt();
    // The own call is changed on a copy, put back, stored and loaded again. The prefix is emptied
    // so that "DL9XYZ" is expected without an addition.
    ToSetupEigDaten e = *Setups().getEigDaten();
    e.VRufzeichen = u"DL9XYZ";
    e.CallPrefix = u"";
    Setups().setEigDaten(e);
    SchreibeSetups(false, true);
    LeseSetups();
    const std::string alt = "\xEF\xBB\xBF<CALL:5>K1ABC <eor>\r\n";
    Schreibe(ordner / "WSJT-X" / "wsjtx_log.adi", alt);
    antworten = {mrYes, mrYes, mrNo, mrYes};  // go on, replace, own call, the folder
    WSJTXCallgearbeitetDateienErstellen(Eintraege({P(ordner / "WSJT-X" / "wsjtx_log.adi")}));
    const std::string adi = Lies(ordner / "WSJT-X" / "wsjtx_log.adi");
    // In replace mode the old content is not read, so neither its record nor its byte-order mark
    // comes back.
    EXPECT_EQ(adi.find("K1ABC"), std::string::npos);
    EXPECT_EQ(adi.find("\xEF\xBB\xBF"), std::string::npos);
    EXPECT_NE(adi.find("<STATION_CALLSIGN:6>DL9XYZ  <OPERATOR:6>DL9XYZ  <eor>\r\n"), std::string::npos) << adi;

    // A logbook without FT8 or FT4: the other program's file stays byte for byte, and a notice
    // says why.
    LeereLogbuch();
    QSO(u"2024-05-06", u"DL6ABC", u"CW");
    // The first half has replaced this file, so the old content is put back before the check that
    // it stays.
    Schreibe(ordner / "WSJT-X" / "wsjtx_log.adi", alt);
    meldungen.clear();
    // The fourth answer is not used: the run ends after the third question, as the count of 0
    // below shows.
    antworten = {mrYes, mrYes, mrNo, mrYes};
    WSJTXCallgearbeitetDateienErstellen(Eintraege({P(ordner / "WSJT-X" / "wsjtx_log.adi")}));
    EXPECT_EQ(Lies(ordner / "WSJT-X" / "wsjtx_log.adi"), alt);
    EXPECT_TRUE(MeldungMit(Uebersetze(u"Das Zuvuzev enthält keine FT8- oder FT4-QSOs; es wurde keine Datei geschrieben.")));
    EXPECT_EQ(Fragen(U(Uebersetze(u"Datei in folgendem Ordner speichern: ")).c_str()), 0u);

    // "No" to the first question reads and writes nothing.
    meldungen.clear();
    antworten = {mrNo};
    WSJTXCallgearbeitetDateienErstellen(Eintraege({P(ordner / "WSJT-X" / "wsjtx_log.adi")}));
    // The one message is the question itself.
    EXPECT_EQ(meldungen.size(), 1u);
}

TEST_F(WSJTXDateien, AFileThatCannotBeWrittenIsNamedLeftAsItWasAndTheOtherFoldersGoOn) {
    QSO(u"2024-05-01", u"DL1ABC", u"FT8");
    // In the first folder "wsjtx.log" is a folder: it cannot be replaced by a file.
    fs::create_directories(ordner / "WSJT-X" / "wsjtx.log");
    const std::string alt = "<CALL:5>K1ABC <eor>\r\n";
    Schreibe(ordner / "WSJT-X" / "wsjtx_log.adi", alt);
    // A missing folder gives a notice too.
    antworten = {mrYes, mrNo, mrNo, mrYes, mrYes, mrYes, mrYes, mrYes};
    WSJTXCallgearbeitetDateienErstellen(Eintraege({P(ordner / "WSJT-X" / "wsjtx_log.adi"),
                                                   P(ordner / "fehlt-WSJT" / "wsjtx_log.adi"),
                                                   P(ordner / "JTDX-wsjt" / "wsjtx_log.adi")}));
    EXPECT_TRUE(MeldungMit(Uebersetze(u"Die Datei konnte nicht geschrieben werden:") + u" " +
                           P(ordner / "WSJT-X" / "wsjtx.log")));
    EXPECT_TRUE(MeldungMit(Uebersetze(u"In diesen Ordner kann nicht geschrieben werden:") + u" " +
                           P(ordner / "fehlt-WSJT")));
    EXPECT_TRUE(fs::is_directory(ordner / "WSJT-X" / "wsjtx.log"));
    // "wsjtx.log" is written first and its failure ends this folder, so the ADIF file is never
    // opened.
    EXPECT_EQ(Lies(ordner / "WSJT-X" / "wsjtx_log.adi"), alt);
    // When appending, the target is found to be no regular file before the temporary copy is made.
    EXPECT_FALSE(fs::exists(ordner / "WSJT-X" / "wsjtx.log.kvneu"));
    EXPECT_NE(Lies(ordner / "JTDX-wsjt" / "wsjtx_log.adi").find("DL1ABC"), std::string::npos);
    // One failure is enough to hold back the closing notice, even though the last folder was
    // written.
    EXPECT_FALSE(MeldungMit(Uebersetze(u"Die Dateien wurden gespeichert.")));
}

}  // namespace
