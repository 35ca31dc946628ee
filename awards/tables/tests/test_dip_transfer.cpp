// The filter transfer file written and read back on a second data folder, its refusals, the copy
// of a filter's rules with their tree and value lines, and the take-over of an old catalogue file.
#include "test_awards_tables_fixture.h"
#include "common/katalog_tabelle.h"
#include "storage/tests/common/project_old_files.h"

#include "core/settings/setups.h"
#include "foundation/dates.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;
using awtest::Bytes;
using awtest::Liste;

// Checks how a filter travels with its rules, condition lists and value lines: through the
// transfer file, through a copy between tables, and from old indexed files. GelieferterFilter
// builds the supplied filter that the transfer tests save; they then load the file and compare row
// numbers, parents and value lines. Rows get new numbers at their destination, so parents and
// value lines must be changed to match, and the tests fill the target tables beforehand to make
// old and new numbers differ. The transfer file lies in a folder of its own, outside the data
// folders, so that it outlasts a change of data folder. SetUp also fixes the clock and redirects
// the settings folder, and TearDown undoes both.
class DipTransferTest : public awtest::AwardTabellenTest {
protected:
    void SetUp() override {
        AwardTabellenTest::SetUp();
        // The process number in the name keeps test programs running at the same time out of each
        // other's folder.
        ablage = fs::temp_directory_path() / ("kvawtrans_" + std::to_string(::getpid()));
        fs::create_directories(ablage);
        datei = Utf8ToString((ablage / "dxcc.kvf").string());
        // The registry the import reads its setting from stays inside the test's folder.
        if (const char* c = std::getenv("XDG_CONFIG_HOME")) konfigVorher = c;
        setenv("XDG_CONFIG_HOME", (ablage / "cfg").c_str(), 1);
        // The clock stands at noon on 1 March 2024, because an import writes the date into the
        // filter's name and the tests compare that name.
        const TDateTime t = Dates().DateToDateTime(Dates().DMYtoDate(1, 3, 2024)) + 0.5;
        SetUhrHooks({[t] { return t; }, [] { return 0; }, [] { return false; }});
    }
    void TearDown() override {
        SetUhrHooks({});
        // An empty konfigVorher means there was nothing to restore, so the variable is removed
        // instead of being set to an empty text.
        if (konfigVorher.empty()) unsetenv("XDG_CONFIG_HOME");
        else setenv("XDG_CONFIG_HOME", konfigVorher.c_str(), 1);
        // The tables are closed before the folder is cleared away. The error code overload keeps a
        // failed removal from throwing.
        AwardTabellenTest::TearDown();
        std::error_code ec;
        fs::remove_all(ablage, ec);
    }
    // A supplied filter "DXCC" in the working list (as its start-up builds it) with three supplied
    // rules: 1 top, 2 child of 3 (stored before its parent), 3 top; and a value file.
    Integer GelieferterFilter() {
        const Integer kv = NeuerFilter(eDipFilterKV, u"DXCC", 4711, u'H');
        const Integer r1 = NeueRegel(eDipRegelKV, kv, 0, u"Länder");
        // Names rule 3 as parent before that rule exists; the check on r3 below confirms that the
        // number came true.
        const Integer r2 = NeueRegel(eDipRegelKV, kv, 3, u"Kind");
        const Integer r3 = NeueRegel(eDipRegelKV, kv, 0, u"Eltern");
        EXPECT_EQ(r3, 3);
        TStringList z;
        // A value line starts with its rule's number, eight characters wide; 0 stands for the
        // filter itself. The lines are deliberately not in rule order, so a changed order would
        // show.
        z.Add(Strings().Str(r2, 8) + u"  1 1DL,OE");
        z.Add(Strings().Str(r1, 8) + u"  2 1Wert");
        z.Add(u"       0  1 1Filter");
        EXPECT_TRUE(SchreibeWertZeilen(FilterWertDatei(u'H', kv), z));
        TdbDipFilter w(eDipFilter, eTreiberSQLite);
        w.Clear();
        w.setName(u"DXCC");
        w.setEig(u'H');
        // The working row points to the supplied filter through RefOrig. Rules and value file
        // belong to that number, not to the working row's own number, which is what this method
        // answers.
        w.setRefOrig(kv);
        w.setDipNr(4711);
        w.setRefNotiz(5);  // a note of this installation
        w.SetFilterBedRec(Liste(1));
        EXPECT_TRUE(w.SpeicherFilter(true, false));
        return w.getAutore();
    }
    // The working list, the supplied and the own tables' row counts.
    std::vector<Integer> Zeilen() {
        // Callers use the places by index: 0 is the working list, 1 the own filters, 2 the own
        // rules.
        return {Zahl(u"SELECT COUNT(*) FROM KVDIPF", eTreiberTabUserTempMem), Zahl(u"SELECT COUNT(*) FROM KVDIPFEI"),
                Zahl(u"SELECT COUNT(*) FROM KVDIPREI")};
    }

    fs::path ablage;
    String datei;
    std::string konfigVorher;
};

TEST_F(DipTransferTest, ASavedFilterComesBackOnAnotherFolderAsAnOwnFilterWithItsRulesTreeAndValues) {
    const Integer w = GelieferterFilter();
    {
        TdbDipFilter f(eDipFilter, eTreiberSQLite);
        ASSERT_TRUE(f.FindeNr(w));
        ASSERT_TRUE(f.Save(datei));
        EXPECT_EQ(f.Eig(), u'H');  // 'E' only in the copy written
    }
    const std::string b = Bytes(StringToUtf8(datei));
    // The file holds a head of 12 bytes and full-size records with room for all twenty lists,
    // whatever is in use: 493 + 61420 = 61913 for the filter and 678 + 61420 = 62098 for each
    // rule. 12 + 61913 + 3 * 62098 = 248219.
    ASSERT_EQ(b.size(), 248219u);
    // The head is a length byte 9, the nine characters of the mark and two zero bytes.
    EXPECT_EQ(b.substr(0, 12), std::string("\x09MEDALIS01\0\0", 12));
    // Eig lies at byte 362 of the filter record, which begins after the head of 12.
    EXPECT_EQ(b[12 + 362], 'E');
    // The value lines travel in a second file, named like the first with a "z" added. They still
    // carry the sender's rule numbers.
    EXPECT_EQ(Bytes(StringToUtf8(datei + u"z")).substr(0, 18), "       2  1 1DL,OE");

    // Another installation, whose own tables already hold a filter and five rules.
    tmp_.Schliesse();
    TTabellenOrdner zweiter("kvawtab2");
    zweiter.Unterordner({"DirDiplom", "DirTemp"});
    NeuerFilter(eDipFilterEig, u"alt");
    for (int i = 0; i < 5; ++i) NeueRegel(eDipRegelEig, 1, 0, u"alt");
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    ASSERT_TRUE(f.Load(datei));
    EXPECT_EQ(f.Name(), u"DXCC (Import 2024-03-01)");
    EXPECT_EQ(f.Eig(), u'E');
    // The filter "alt" already has number 1 in the own table, so the import becomes 2.
    EXPECT_EQ(f.RefOrig(), 2);
    // Only the one list in use counts again, although the file carried room for twenty.
    EXPECT_EQ(f.RBlockGroesse(), 3071);
    EXPECT_EQ(f.RefNotiz(), 0);  // no note came along
    TdbDipFilter wieder(eDipFilter, eTreiberSQLite);
    ASSERT_TRUE(wieder.FindeEigDipNr(u'E', 2));
    EXPECT_EQ(wieder.DipNr(), 4711);
    EXPECT_EQ(zweiter.Scalar(u"SELECT COUNT(*) FROM KVDIPFEI WHERE Name='DXCC (Import 2024-03-01)'", eTreiberTabUserDiplom), 1);

    std::map<String, std::pair<Integer, Integer>> regeln;  // name -> (number, parent)
    TdbDipRegel r(eDipRegelEig, eTreiberSQLite);
    for (bool ok = r.SearchFilter(2, eDBLimitAll, eDBSearchCheckedGleich); ok && r.RefFilter() == 2; ok = r.Naechste(false, true))
        regeln[r.Name()] = {r.getAutore(), r.RefRegel()};
    using P = std::pair<Integer, Integer>;
    // Five rules are there already, so 1, 2 and 3 from the file become 6, 7 and 8. "Kind" comes
    // before its parent in the file, so its parent 3 has to end up as 8, a number given out after
    // its own 7.
    EXPECT_EQ(regeln, (std::map<String, P>{{u"Länder", P{6, 0}}, {u"Kind", P{7, 8}}, {u"Eltern", P{8, 0}}}));
    TStringList z;
    ASSERT_TRUE(LeseWertZeilen(Utf8ToString((zweiter.dir / "DirDiplom" / "frE00002.DAT").string()), z));
    ASSERT_EQ(z.Count(), 3);
    // The lines keep their order and follow their rules: 2 becomes 7 and 1 becomes 6, while 0
    // stays.
    EXPECT_EQ(z[0], u"       7  1 1DL,OE");
    EXPECT_EQ(z[1], u"       6  2 1Wert");
    EXPECT_EQ(z[2], u"       0  1 1Filter");
    zweiter.Schliesse();
}

TEST_F(DipTransferTest, AFileThatDoesNotFitIsRefusedWholeAndARuleCutAtTheEndIsDropped) {
    const Integer w = GelieferterFilter();
    {
        TdbDipFilter f(eDipFilter, eTreiberSQLite);
        ASSERT_TRUE(f.FindeNr(w));
        ASSERT_TRUE(f.Save(datei));
    }
    const std::string gut = Bytes(StringToUtf8(datei));
    TdbDipFilter eigene(eDipFilterEig, eTreiberSQLite);  // the tables counted stay open
    TdbDipRegel eigeneRegeln(eDipRegelEig, eTreiberSQLite);
    // Overwrites bytes in a copy of the good file without changing its length, so a refusal comes
    // from the content alone.
    auto mit = [&](std::size_t ofs, std::string bytes) {
        std::string s = gut;
        s.replace(ofs, bytes.size(), bytes);
        return s;
    };
    // Start of the second rule in the file: head, filter and first rule come before it, which
    // makes 124023.
    const std::size_t regel2 = 12 + 61913 + 62098;
    struct {
        const char* was;
        std::string inhalt;
        bool geladen;
        // Each damaged case breaks one limit by one step: 0x0BFE is 3070, one byte short of a
        // list; 0x15 is Kennz 21, where 20 is the highest; 0x65 and 0x0B are text lengths of 101
        // and 11 for fields of 100 and 10. A bad second rule refuses the whole file, so not even
        // the first rule is stored. A file that merely ends 100 bytes into rule 3 is loaded with
        // the two rules before it.
        Integer regeln;
    } faelle[] = {
        {"ganz", gut, true, 3},
        {"ohne Marke", mit(1, "MEDALIS02"), false, 0},
        {"Liste 3070", mit(12 + 489, std::string("\xFE\x0B\0\0", 4)), false, 0},
        {"Kennz 21", mit(12 + 493, "\x15"), false, 0},
        {"Operator 16", mit(12 + 494, "\x10"), false, 0},
        {"Name 101", mit(12 + 8, "\x65"), false, 0},
        {"Regel mit CNr 11", mit(regel2 + 287, "\x0B"), false, 0},
        {"im Filter zu Ende", gut.substr(0, 12 + 61000), false, 0},
        {"in Regel 3 zu Ende", gut.substr(0, regel2 + 62098 + 100), true, 2},
    };
    for (const auto& fa : faelle) {
        SCOPED_TRACE(fa.was);
        std::ofstream(StringToUtf8(datei), std::ios::binary | std::ios::trunc) << fa.inhalt;
        // Counted anew for each case, because loaded cases leave their rows behind; only the
        // differences are compared.
        const std::vector<Integer> vorher = Zeilen();
        TdbDipFilter f(eDipFilter, eTreiberSQLite);
        EXPECT_EQ(f.Load(datei), fa.geladen);
        const std::vector<Integer> nachher = Zeilen();
        EXPECT_EQ(nachher[0] - vorher[0], fa.geladen ? 1 : 0);
        EXPECT_EQ(nachher[1] - vorher[1], fa.geladen ? 1 : 0);
        EXPECT_EQ(nachher[2] - vorher[2], fa.regeln);
    }
}

TEST_F(DipTransferTest, CopiedRulesKeepTheirTreeUnderNewNumbersAndTheValueLinesFollow) {
    // Four rules of another filter take the numbers 1 to 4, so the rules to be copied begin at 5.
    for (int i = 0; i < 4; ++i) NeueRegel(eDipRegelKV, 99, 0, u"andere");
    const Integer fuenf = NeueRegel(eDipRegelKV, 3, 0, u"oben");
    const Integer sechs = NeueRegel(eDipRegelKV, 3, fuenf, u"unten");
    NeueRegel(eDipRegelKV, 3, 40, u"Waise");  // its parent is not among the copied rules
    {
        // Built by hand because NeueRegel sets just one condition, and here the second condition
        // is the one that must fail the check.
        TdbDipRegel kaputt(eDipRegelKV, eTreiberSQLite);
        kaputt.Clear();
        kaputt.setRefFilter(3);
        recPHListE l = Liste(1);
        l.arr[1].opNr = 16;  // no operator of the engine
        kaputt.SetRegelBedRec(l);
        ASSERT_TRUE(kaputt.SpeicherRegel(true, false));
    }
    ASSERT_EQ(fuenf, 5);
    ASSERT_EQ(sechs, 6);
    // Twenty own rules push the copies to 21 and up, so an old number left in a copy would be
    // noticed.
    for (int i = 0; i < 20; ++i) NeueRegel(eDipRegelEig, 50, 0, u"vorher");
    TdbDipFilter quelle(eDipFilter, eTreiberSQLite);
    quelle.Clear();
    TdbDipFilter ziel(eDipFilterEig, eTreiberSQLite);
    ziel.Clear();
    // The target must be stored first: the copied rules refer to its number, which it gets by
    // being saved.
    ASSERT_TRUE(ziel.SpeicherFilter(true, false));
    TStringList z;
    z.Add(u"       5  7 1DOK");
    z.Add(u"       6  1 1X");
    // Copies the supplied rules of filter 3 and changes the lines in z in place. The numbers map 5
    // to 21, 6 to 22 and 7 to 23.
    ASSERT_TRUE(KopiereFilterRegeln(3, u'H', z, quelle, ziel));
    TdbDipRegel r(eDipRegelEig, eTreiberSQLite);
    ASSERT_TRUE(r.FindeFilter(ziel.getAutore(), 21));
    EXPECT_EQ(r.RefRegel(), 0);
    ASSERT_TRUE(r.FindeFilter(ziel.getAutore(), 22));
    EXPECT_EQ(r.RefRegel(), 21);
    EXPECT_EQ(r.Name(), u"unten");
    ASSERT_TRUE(r.FindeFilter(ziel.getAutore(), 23));
    // Parent 40 has no new number, so the copy becomes a top rule instead of pointing at a foreign
    // row.
    EXPECT_EQ(r.RefRegel(), 0);
    EXPECT_EQ(z[0], u"      21  7 1DOK");
    EXPECT_EQ(z[1], u"      22  1 1X");
    EXPECT_FALSE(r.FindeFilter(ziel.getAutore(), 24));  // the rule that does not fit stayed behind
    // All four source rules remain, the one that was not copied among them.
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KVDIPRKV WHERE RefFilter=3", eTreiberTabDiplom), 4);
}

// A filter without value lines saved under the name of an earlier file leaves no companion of it.
TEST_F(DipTransferTest, ASaveWithoutValueLinesRemovesAnEarlierCompanion) {
    std::ofstream(StringToUtf8(datei + u"z")) << "       1  1 1alt\r\n";
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    f.Clear();
    f.setEig(u'E');
    // Own filter 3 has neither rules nor a value file in the fresh folder, so the saved file is
    // just head and filter, 12 + 61913 bytes.
    f.setRefOrig(3);
    ASSERT_TRUE(f.Save(datei));
    EXPECT_FALSE(fs::exists(StringToUtf8(datei + u"z")));
    EXPECT_EQ(Bytes(StringToUtf8(datei)).size(), 12u + 61913u);
}

// Own filters of an older installation come over from their indexed file with the lists they
// stored, one row each in their stored size.
TEST_F(DipTransferTest, OldOwnFiltersAreTakenOverWithTheirLists) {
    // Lays out a filter record by byte offsets: number at 4, name at 8, Eig at 362, list size at
    // 489, lists from 493. Without a list the record ends at 493 and the size field stays 0.
    auto bild = [](std::int32_t autore, const std::string& name, bool mitListe) {
        std::vector<std::uint8_t> b(static_cast<std::size_t>(mitListe ? 493 + 3071 : 493), 0);
        altdatei::PutI32(b, 4, autore);
        altdatei::PutText(b, 8, name);
        b[362] = 'E';
        if (mitListe) {
            altdatei::PutI32(b, 489, 3071);
            b[493] = 4;        // Kennz
            b[494] = 1;        // opNr
            altdatei::PutText(b, 495, "DL");
            // The first condition starts at 494 with its operator byte; the text field fills the
            // next 256 bytes, which puts FeldNr at 494 + 257 = 751.
            b[494 + 257] = 2;  // FeldNr
        }
        return b;
    };
    altdatei::DateiSatz d;
    d.RecLen = 493;
    // The two records differ in length, 493 and 3564 bytes, so RecLen gives just the part they
    // share.
    d.VarRec = true;
    d.keys = {{5, false}};
    d.key = [](const std::vector<std::uint8_t>& rec, int) {
        std::int32_t v = 0;
        std::memcpy(&v, rec.data() + 4, 4);
        return altdatei::Link(v);
    };
    d.saetze = {bild(1, "leer", false), bild(2, "Inseln", true)};
    // The old file must be in place before the table object below is made, because opening the
    // table is what brings its rows over.
    altdatei::Schreibe((tmp_.dir / "DirDiplom" / "KVDIPFEI").string(), d);

    TdbDipFilter f(eDipFilterEig, eTreiberSQLite);
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KVDIPFEI"), 2);
    EXPECT_EQ(Zahl(u"SELECT RecSize FROM KVDIPFEI WHERE Name='leer'"), 493);
    EXPECT_EQ(Zahl(u"SELECT length(Rec) FROM KVDIPFEI WHERE Name='Inseln'"), 493 + 3071);
    ASSERT_TRUE(f.FindeNr(2));
    EXPECT_EQ(f.Name(), u"Inseln");
    EXPECT_EQ(f.Eig(), u'E');
    recPHListE l{};
    ASSERT_TRUE(f.GetFilterBedRec(l, 4));
    EXPECT_EQ(l.arr[0].bedingung.view(), "DL");
    EXPECT_EQ(l.arr[0].FeldNr, 2);
}

// The working catalogue's open switches the take-over of old files off for both catalogue tables;
// without it an old "KVDIPDT" comes over byte for byte.
TEST_F(DipTransferTest, AnOldCatalogueFileIsTakenOverOnlyBeforeTheWorkingCatalogueOpened) {
    std::vector<std::uint8_t> bild(sizeof(TDiplom), 0);
    altdatei::PutI32(bild, 4, 1);
    altdatei::PutText(bild, 8, "Worked All Europe");
    altdatei::PutText(bild, 109, "DARC");
    altdatei::PutText(bild, 634, "DL");
    altdatei::PutI32(bild, 650, 815);
    altdatei::DateiSatz d;
    d.RecLen = static_cast<int>(sizeof(TDiplom));
    d.keys = {{5, false}, {5, false}};
    d.key = [](const std::vector<std::uint8_t>& rec, int k) {
        std::int32_t v = 0;
        // Key 1 takes the row number at byte 4 and the other key the award number at byte 650, by
        // which FindeDipNr(815) looks the row up below.
        std::memcpy(&v, rec.data() + (k == 1 ? 4 : 650), 4);
        return altdatei::Link(v);
    };
    d.saetze = {bild};
    const std::string basis = (tmp_.dir / "DirDiplom" / "KVDIPDT").string();
    altdatei::Schreibe(basis, d);

    // The old file is written once for both rounds, so the first round, which takes nothing over,
    // must leave it in place for the second.
    for (const bool zuerstArbeitskatalog : {true, false}) {
        SCOPED_TRACE(zuerstArbeitskatalog);
        // The layout objects are taken down and built again before new connections are made, so
        // the switch set in one round does not reach into the next.
        DoneDatDipDiplom();
        InitDatDipDiplom();
        tmp_.NeueVerbindungen();
        // The object lives for this statement only; having opened the working catalogue once is
        // enough to keep the old file out.
        if (zuerstArbeitskatalog) awtest::TdbTestDiplom eig(eDipDiplomEig);
        awtest::TdbTestDiplom t(eDipDiplomBrantek);
        EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KVDIPDT"), zuerstArbeitskatalog ? 0 : 1);
        // With the take-over switched off the table is empty, so there is no row to compare.
        if (zuerstArbeitskatalog) continue;
        ASSERT_TRUE(t.FindeDipNr(815));
        EXPECT_EQ(t.neu.Name.view(), "Worked All Europe");
        EXPECT_EQ(t.neu.DPrefix.view(), "DL");
        EXPECT_EQ(Zahl(u"SELECT length(Rec) FROM KVDIPDT"), 787);
    }
}

}  // namespace
