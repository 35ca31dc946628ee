// The ADIF reader: records, values and columns of real files read into the import project.
#include "test_import_fixture.h"

#include "core/facade/program_facade.h"
#include "platform/db/db_connection.h"
#include "platform/db/db_query.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"

#include <set>
#include <sqlite3.h>
#include <sys/stat.h>

namespace kvimport {
namespace {

// Writes small ADIF texts to files, reads them through the import and looks at what was stored.
// LiesAdif does the first two steps; afterwards the tests inspect the result from several sides:
// Roh gives the raw lines, Wert and Spalten go by column, LL returns the description of the file,
// and the notes in lauf name the records not taken. Indexe goes below the table class and asks
// SQLite itself. A further read replaces the lines of the one before, so each check belongs to the
// latest file.
class Adif : public ImportTest {
protected:
    // The stored bytes of each line.
    std::vector<std::string> Roh() const {
        auto p = Projekt();
        std::vector<std::string> r;
        TdbQSO t(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(true, true)) {
            const TZuvuzevTs rec = t.getRecKv3();
            // The length is passed along, so the string takes exactly the stored bytes and does
            // not depend on a terminator.
            r.emplace_back(reinterpret_cast<const char*>(rec.LB), static_cast<size_t>(rec.LBLaenge));
        }
        return r;
    }
    bool LiesAdif(const std::string& text, const std::string& name = "log.ADI") { return Lies(Datei(name, text)); }
    // The CREATE statements of the line table's indexes, as the file holds them.
    static std::set<std::string> Indexe(TdbQSO& t) {
        TSqLiteDriver* d = t.getDB() ? t.getDB()->SqLiteTreiber : nullptr;
        std::set<std::string> r;
        // Without an open SQLite connection the set stays empty. The test checks for that first,
        // since two empty sets would compare as equal.
        if (!d || !d->FDConnection) return r;
        TFDQuery q(d->FDConnection);
        // SQLite keeps a null sql for the indexes it makes by itself for UNIQUE and PRIMARY KEY,
        // so only those made by a statement are compared.
        q.SQL().SetText(u"SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = :t AND sql IS NOT NULL");
        q.ParamByName(u"t").SetAsString(d->TabelleName);
        q.Open();
        for (; !q.Eof(); q.Next()) r.insert(U8(q.Fields(0).AsString()));
        q.Close();
        return r;
    }
};

TEST_F(Adif, TheLineTableHoldsTheIndexesOfAFreshTableAfterARun) {
    // The reader builds the indexes once after the lines: they must stand as a new table has them.
    ASSERT_TRUE(LiesAdif("<CALL:5>DL1AA<QSO_DATE:8>20240501<MODE:2>CW<EOR>\n<CALL:5>DL2BB<QSO_DATE:8>20240502<EOR>\n"));
    auto p = Projekt();
    std::set<std::string> nachLauf;
    {
        // The inner block closes this table object before the table is emptied further down.
        TdbQSO t(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        nachLauf = Indexe(t);
    }
    EXPECT_FALSE(nachLauf.empty());
    EXPECT_EQ(Roh(), (std::vector<std::string>{"DL1AA;20240501;CW", "DL2BB;20240502;"}));
    TdbQSO alt(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    // Emptying the table gives the fresh state to compare with, so the stored lines must be
    // checked before this point.
    alt.LeereTabelle(true);
    TdbQSO neu(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    EXPECT_EQ(nachLauf, Indexe(neu));
}

TEST_F(Adif, ARunCommitsItsLinesAndLeavesNoTransactionOpen) {
    // The run empties, makes, fills and indexes the table in one transaction of its file: after
    // it nothing may stay open, and another connection sees exactly the new lines. The second run
    // drops the table of the first inside its transaction.
    ASSERT_TRUE(LiesAdif("<CALL:5>DL1AA<EOR>\n"));
    ASSERT_TRUE(LiesAdif("<CALL:5>DL2BB<EOR><CALL:5>DL3CC<EOR>\n"));
    auto p = Projekt();
    TdbQSO t(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    TSqLiteDriver* d = t.getDB() ? t.getDB()->SqLiteTreiber : nullptr;
    ASSERT_TRUE(d && d->FDConnection && d->FDConnection->Handle());
    EXPECT_FALSE(d->FDConnection->InTransaction());
    const std::string datei = sqlite3_db_filename(d->FDConnection->Handle(), "main");
    sqlite3* db = nullptr;
    // Opened without SQLITE_OPEN_CREATE, so a wrong path fails here instead of making an empty
    // database.
    ASSERT_EQ(sqlite3_open_v2(datei.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, ("SELECT count(*) FROM " + U8(d->TabelleName)).c_str(), -1, &s, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(s, 0), 2);
    // The statement must be finalized before the close, which otherwise reports busy and leaves
    // the connection open.
    sqlite3_finalize(s);
    // No lock of the program's connection stands in the way of a writer.
    EXPECT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE; ROLLBACK;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    EXPECT_EQ(Roh(), (std::vector<std::string>{"DL2BB", "DL3CC"}));
}

TEST_F(Adif, ARecordGivesItsColumnsFieldNumbersAndLine) {
    ASSERT_TRUE(LiesAdif("<call:6>DL1ABC <mode:2>CW <eor>\n"));
    EXPECT_EQ(lauf->NeuerDateiTyp(), 7);
    EXPECT_EQ(U8(lauf->Assi().ImportFilterName), "ADIF");
    const TLZuvuzev ll = LL();
    EXPECT_EQ(+ll.DateiTyp, 7);
    // DXCC and GRIDSQUARE are not in the file; the import adds them behind its columns, while the
    // stored line holds just the two values read. Column numbers count from 1.
    EXPECT_EQ(Spalten(), (std::vector<std::string>{"CALL", "MODE", "DXCC", "GRIDSQUARE"}));
    EXPECT_EQ(+ll.RufZNr, 1);
    EXPECT_EQ(+ll.ModeNr, 2);
    EXPECT_EQ(+ll.ZuvuzevAnzahl, 1);
    EXPECT_EQ(Roh(), (std::vector<std::string>{"DL1ABC;CW"}));
}

TEST_F(Adif, EveryEndMarkEndsARecordWhereverItStands) {
    // Covers end marks in the middle of a line, with and without a space before them, in mixed
    // case, and a record spread over two lines. Only the last record has a MODE, but the columns
    // hold for the whole file, so the others end in an empty value such as "DL1AA;". The header
    // fields before eoh become no columns.
    ASSERT_TRUE(LiesAdif("Exported by a test\n<ADIF_VER:5>3.1.4 <PROGRAMID:4>TEST <eoh> <CALL:5>DL1AA <EOR>\n"
                         "<CALL:5>DL2BB<eor><CALL:5>DL3CC <EOR><CALL:5>DL4DD<EOR>\n"
                         "<CALL:5>DL5EE\n<MODE:3>SSB <Eor>\n"));
    EXPECT_EQ(Spalten(), (std::vector<std::string>{"CALL", "MODE", "DXCC", "GRIDSQUARE"}));
    EXPECT_EQ(Roh(), (std::vector<std::string>{"DL1AA;", "DL2BB;", "DL3CC;", "DL4DD;", "DL5EE;SSB"}));
    EXPECT_EQ(+LL().ZuvuzevAnzahl, 5);
}

TEST_F(Adif, RecordsWithoutAUsableFieldAreCountedAndListed) {
    // The second record has only a field the import does not use. The third has no end mark, yet
    // the end of the file closes it. All three count, but two are stored.
    ASSERT_TRUE(LiesAdif("<CALL:5>DL1AA<EOR><EQSL-STATUS:1>Y<EOR><CALL:5>DL2BB"));
    EXPECT_EQ(Roh().size(), 2u);
    EXPECT_EQ(+LL().ZuvuzevAnzahl, 3);
    ASSERT_EQ(lauf->Vermerke().size(), 1u);
    EXPECT_EQ(lauf->Vermerke()[0].Satz, 2);
    EXPECT_EQ(U8(lauf->Vermerke()[0].Grund), U8(Uebersetze(u"kein verwendbares Feld")));
}

TEST_F(Adif, ManyRecordsAreStoredInTheirOrderAndListedByTheirNumbers) {
    // Far more records than are read ahead of the storing: every line in file order, and the
    // records not taken listed under their own numbers, whichever way they were not taken (no
    // usable field, damaged); a line longer than a line may be is stored cut.
    std::string text = "<ADIF_VER:5>3.1.4<EOH>\n";
    std::vector<std::string> calls;
    std::vector<std::pair<Integer, std::string>> nicht;
    const std::string kein = U8(Uebersetze(u"kein verwendbares Feld")), kaputt = U8(Uebersetze(u"Satz beschädigt"));
    for (Integer i = 1; i <= 3000; ++i) {
        const std::string call = "DL" + std::to_string(i);
        // Of 3000 records, 428 are multiples of seven and one more is damaged, which leaves 2571
        // calls. Neither 1500 nor 2000 is a multiple of seven, so both special records are really
        // written.
        if (i % 7 == 0) {
            text += "<EQSL-STATUS:1>Y<EOR>\n";
            nicht.emplace_back(i, kein);
        } else if (i == 1500) {
            text += "<CALL:" + std::to_string(call.size()) + ">" + call;
            // Each round adds 52 characters, about 1.5 million in all before the end mark comes.
            for (int k = 0; k < 30000; ++k) text += "<COMMENT:40>" + std::string(40, 'y');
            text += "<EOR>\n";
            nicht.emplace_back(i, kaputt);
        } else {
            text += "<CALL:" + std::to_string(call.size()) + ">" + call;
            // Forty values of 250 characters make 10000, more than the 8000 a stored line may
            // have. The call stands first and therefore survives the cut.
            if (i == 2000)
                for (int k = 1; k <= 40; ++k) text += "<W" + std::to_string(k) + ":250>" + std::string(250, 'w');
            text += "<EOR>\n";
            calls.push_back(call);
        }
    }
    ASSERT_TRUE(LiesAdif(text, "viele.adi"));
    const std::vector<std::string> roh = Roh();
    std::vector<std::string> erste;
    // The cut at the first separator leaves the call; in a line without one, find returns npos and
    // the whole line is taken.
    for (const std::string& z : roh) erste.push_back(z.substr(0, z.find(';')));
    EXPECT_EQ(erste, calls);
    for (const std::string& z : roh)
        if (z.rfind("DL2000;", 0) == 0) EXPECT_EQ(z.size(), 8000u);
    EXPECT_EQ(+LL().ZuvuzevAnzahl, 3000);
    std::vector<std::pair<Integer, std::string>> vermerkt;
    for (const TEinlesenVermerk& v : lauf->Vermerke()) vermerkt.emplace_back(v.Satz, U8(v.Grund));
    EXPECT_EQ(vermerkt, nicht);
}

// The stop button of a long run (the program-wide stop request) ends the reading of the lines
// early; the lines stored so far stay, and the run ends as it does at the end of the file.
TEST_F(Adif, AStopRequestDuringTheLinesEndsTheReadingEarly) {
    std::string text = "<ADIF_VER:5>3.1.4<EOH>\n";
    // The length counts the digits plus the two letters: for 42 it is 4, for DL42.
    for (Integer i = 1; i <= 3000; ++i) text += "<CALL:" + std::to_string(std::to_string(i).size() + 2) + ">DL" + std::to_string(i) + "<EOR>\n";
    bool zeilen = false;
    auto fortschritt = [&](enumEinlesenLBFortschritt mode, Integer, Integer, const AnsiString& s, bool&) {
        // Several phases report through the same handler. The text of the start tells which one
        // begins, so the stop is requested during the lines and not earlier.
        if (mode == eEinlesenLBFStart) zeilen = std::string(s.c_str()).find("Zuvuzev") != std::string::npos;
        if (mode == eEinlesenLBFProgress && zeilen) ProgrammFkt().GlobAbbruchangefordert = true;
    };
    const bool ok = Lies(Datei("stopp.adi", text), 0, nullptr, false, fortschritt);
    const bool gestoppt = ProgrammFkt().GlobAbbruchangefordert;
    // The request is program-wide, so it is reset before the checks; left standing, it would stop
    // the next reading as well.
    ProgrammFkt().GlobAbbruchangefordert = false;
    EXPECT_TRUE(ok);
    EXPECT_TRUE(gestoppt);
    const std::vector<std::string> roh = Roh();
    EXPECT_FALSE(roh.empty());
    EXPECT_LT(roh.size(), 3000u);
    // What was stored must be the first records of the file without a gap, whatever the number at
    // which the reading stopped.
    for (size_t i = 0; i < roh.size(); ++i) EXPECT_EQ(roh[i], "DL" + std::to_string(i + 1));
    // Without the request the same file gives every line.
    ASSERT_TRUE(Lies(Datei("stopp.adi", text)));
    EXPECT_EQ(Roh().size(), 3000u);
}

TEST_F(Adif, ValuesReadAsWrittenWhateverTheirLengthsCount) {
    // UTF-8 counted in bytes and in characters; line ends inside values as the file holds them;
    // a line beginning "#" inside a value is part of it, one outside is a comment.
    ASSERT_TRUE(LiesAdif("# a comment <CALL:3>XXX\n"
                         "<CALL:5>DL1AA<NAME:7>J\xC3\xBCrgen<COMMENT:16>eins\n# zwei\ndrei<EOR>\n"
                         "<CALL:5>DL2BB<NAME:6>J\xC3\xBCrgen<COMMENT:17>eins\r\n# zwei\ndrei<EOR>\n"
                         "<CALL:5>DL3CC<NAME:3>a;b<APP_QRZLOG_STATUS:1>C<EOR>\n"
                         "<CALL:5>DL4DD<APP_QRZLOG_STATUS:1>7<QSLMSG:300>" + std::string(300, 'x') + "<EOR>\n"));
    // The name has 6 characters but 7 bytes in UTF-8, and both lengths give the full value. The
    // comments have 16 and 17 bytes because of the extra carriage return. A semicolon inside a
    // value survives, although it also separates the values of a stored line.
    const auto z = Zeilen();
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(Wert(0, "CALL"), "DL1AA");
    EXPECT_EQ(Wert(0, "NAME"), "J\xC3\xBCrgen");
    EXPECT_EQ(Wert(1, "NAME"), "J\xC3\xBCrgen");
    EXPECT_EQ(Wert(0, "COMMENT"), "eins\n# zwei\ndrei");
    EXPECT_EQ(Wert(1, "COMMENT"), "eins\r\n# zwei\ndrei");
    EXPECT_EQ(Wert(2, "NAME"), "a;b");
    EXPECT_EQ(Wert(2, "APP_QRZLOG_"), "C");
    // Of the two status values only C is kept; 7 gives an empty value. The column name is cut to
    // 11 characters.
    EXPECT_EQ(Wert(3, "APP_QRZLOG_"), "");
    // Values are cut at 255 characters, and the fields of the same record stay readable.
    EXPECT_EQ(Wert(3, "QSLMSG"), std::string(255, 'x'));
    EXPECT_EQ(Wert(3, "CALL"), "DL4DD");
}

TEST_F(Adif, DateAndTimeColumnsTakeTheirForms) {
    ASSERT_TRUE(LiesAdif("<QSO_DATE:8:D>20240501<TIME_ON:4>1205<MY_TIME_ON:4>1300<CALL:5>DL1AA<EOR>"
                         "<QSO_DATE:8d>20240502<TIME_ON:4>1206<CALL:5>DL2BB<EOR>"));
    TLZuvuzev ll = LL();
    const Integer d = Spalte("QSO_DATE"), t = Spalte("TIME_ON"), t2 = Spalte("MY_TIME_ON");
    // Spalte counts from 1 and DBBlock from 0, so a missing column would index before the array.
    // That is why this check stops the test.
    ASSERT_GT(d, 0);
    EXPECT_EQ(ll.DBBlock[d - 1].formattyp, 'D');
    EXPECT_EQ(std::string(ll.DBBlock[d - 1].Format.view()), "yyyymmdd");
    EXPECT_EQ(+ll.DatumNr, d);
    // Four digits give the form t with hhmm, six digits, as in the file below, give T with hhmmss.
    // UTCNr must point to TIME_ON although MY_TIME_ON has the same form.
    EXPECT_EQ(ll.DBBlock[t - 1].formattyp, 't');
    EXPECT_EQ(std::string(ll.DBBlock[t - 1].Format.view()), "hhmm");
    EXPECT_EQ(+ll.UTCNr, t);
    EXPECT_NE(t2, 0);
    EXPECT_EQ(Wert(1, "QSO_DATE"), "20240502");

    ASSERT_TRUE(LiesAdif("<TIME_ON:6>120500<CALL:5>DL1AA<EOR>", "sechs.adi"));
    ll = LL();
    EXPECT_EQ(ll.DBBlock[Spalte("TIME_ON") - 1].formattyp, 'T');
    EXPECT_EQ(std::string(ll.DBBlock[Spalte("TIME_ON") - 1].Format.view()), "hhmmss");
}

TEST_F(Adif, ColumnNamesFollowTheRulesAndLongNamesStayApart) {
    ASSERT_TRUE(LiesAdif("<CALL:5>DL1AA<DXCC:3>230<DXCC_PREF:2>DL<EQSL-STATUS:1>Y<APP_N1MM_POINTS:1>1<1:1>x"
                         "<MY-FIELD:3>abc<MY_GRIDSQUARE:8>JO62QM12<MY_GRIDSQUARE_EXT:2>AB<EOR>"));
    const std::vector<std::string> s = Spalten();
    for (const char* nicht : {"EQSL_STATUS", "EQSL-STATUS", "APP_N1MM_PO", "DXCC_PREF"})
        EXPECT_EQ(std::count(s.begin(), s.end(), nicht), 0) << nicht;
    // A name made of a digit alone gets an underscore, and a hyphen turns into one.
    EXPECT_EQ(Wert(0, "1_"), "x");
    EXPECT_EQ(Wert(0, "MY_FIELD"), "abc");
    const TLZuvuzev ll = LL();
    ASSERT_GT(+ll.EigLocNr, 0);
    EXPECT_EQ(Zeilen()[0][ll.EigLocNr - 1], "JO62QM12");
    // Both locator names are the same in their first 11 characters. The second is shortened
    // further to make room for _2, so it keeps its own column, and EigLocNr stays on the first.
    EXPECT_EQ(Wert(0, "MY_GRIDSQ_2"), "AB");
}

TEST_F(Adif, WithMoreThan52NamesTheKnownFieldsComeFirst) {
    std::string satz;
    // With the five known fields at the end the record has 60 names for 52 columns. Taken in file
    // order, the known ones would be lost; instead eight of the X fields go without a column, X55
    // being the last.
    for (int i = 1; i <= 55; ++i) satz += "<X" + std::to_string(i) + ":1>" + std::to_string(i % 10);
    satz += "<CALL:5>DL1AA<QSO_DATE:8>20240501<TIME_ON:4>1205<BAND:3>20M<MODE:2>CW<EOR>\n";
    ASSERT_TRUE(LiesAdif(satz));
    EXPECT_EQ(Spalten().size(), 52u);
    const TLZuvuzev ll = LL();
    for (Integer n : {+ll.RufZNr, +ll.DatumNr, +ll.UTCNr, +ll.BandNr, +ll.ModeNr}) EXPECT_GT(n, 0);
    EXPECT_EQ(Wert(0, "CALL"), "DL1AA");
    EXPECT_EQ(Wert(0, "BAND"), "20M");
    std::vector<std::string> ohne;
    for (const TEinlesenVermerk& v : lauf->Vermerke())
        if (v.Satz == 0) ohne.push_back(U8(v.Grund));
    EXPECT_EQ(ohne.size(), 8u);
    EXPECT_EQ(ohne.back(), U8(Uebersetze(u"Feld ohne Spalte")) + ": X55");
}

TEST_F(Adif, ARecordWithoutEndMarkBeyondTheBoundIsDamagedAndReadingGoesOn) {
    std::string riesig = "<CALL:5>DL1AA<EOR><CALL:5>DL2BB";
    for (int i = 0; i < 30000; ++i) riesig += "<COMMENT:40>" + std::string(40, 'y');
    riesig += "<EOR><CALL:5>DL3CC<EOR>";
    const String datei = Datei("gross.adi", riesig);
    // Size and change time, down to the nanosecond, are taken before and after the reading to show
    // that the import does not write to the user's file.
    struct stat vorher {};
    ::stat(U8(datei).c_str(), &vorher);
    ASSERT_TRUE(Lies(datei));
    // The oversized record is dropped as a whole, its call included, and reading picks up again
    // after its end mark with DL3CC.
    EXPECT_EQ(Roh(), (std::vector<std::string>{"DL1AA", "DL3CC"}));
    ASSERT_FALSE(lauf->Vermerke().empty());
    EXPECT_EQ(lauf->Vermerke()[0].Satz, 2);
    EXPECT_EQ(U8(lauf->Vermerke()[0].Grund), U8(Uebersetze(u"Satz beschädigt")));
    struct stat nachher {};
    ::stat(U8(datei).c_str(), &nachher);
    EXPECT_EQ(vorher.st_size, nachher.st_size);
    EXPECT_EQ(vorher.st_mtim.tv_sec, nachher.st_mtim.tv_sec);
    EXPECT_EQ(vorher.st_mtim.tv_nsec, nachher.st_mtim.tv_nsec);
}

}  // namespace
}  // namespace kvimport
