// The dBase reader and the dBase test of the foreign-log reader, on real dBase files.
#include "test_import_fixture.h"

#include <sys/stat.h>

namespace kvimport {
namespace {

// A dBase III file: n character columns of width 5 named F1 ..., the records given (each with
// its deletion byte), `angesagt` records in the header and the record length `satz` (-1: fitting).
std::string DBase(Integer n, const std::vector<std::string>& saetze, Integer angesagt, Integer satz = -1) {
    // Any satz from 0 up goes into the header as it is, so 0 can be tested too. Otherwise the
    // length is the deletion byte plus 5 per column: 6 for one column.
    const Integer laenge = satz >= 0 ? satz : 1 + 5 * n;
    // 32 bytes of file header, 32 for each column and one closing byte: 65 for one column.
    const Integer kopf = 32 + 32 * n + 1;
    std::string b(32, '\0');
    b[0] = 0x03;
    // Copied in the machine's byte order; dBase wants the low byte first, so this suits
    // little-endian machines.
    std::memcpy(&b[4], &angesagt, 4);
    const std::uint16_t k = static_cast<std::uint16_t>(kopf), l = static_cast<std::uint16_t>(laenge);
    std::memcpy(&b[8], &k, 2);
    std::memcpy(&b[10], &l, 2);
    for (Integer i = 1; i <= n; ++i) {
        std::string d(32, '\0');
        const std::string name = "F" + std::to_string(i);
        // The rest of the name field stays zero from the construction of d, which ends the name.
        std::memcpy(&d[0], name.data(), name.size());
        d[11] = 'C';
        d[16] = 5;
        b += d;
    }
    b += '\x0D';
    // Records are neither padded nor checked; the caller must give them the right length.
    for (const std::string& s : saetze) b += s;
    b += '\x1A';
    return b;
}

TEST_F(ImportTest, ADbaseFileIsCopiedRecordByRecord) {
    // Seven records against ten announced in the header: the rows really present must count.
    const std::vector<std::string> saetze = {" DL1AA", "*DL2BB", " DL3CC", " DL4DD", " DL5EE", " DL6FF", " DL7GG"};
    const String datei = Datei("x.dbf", DBase(1, saetze, 10));
    struct stat vorher {};
    ::stat(U8(datei).c_str(), &vorher);
    ASSERT_TRUE(Lies(datei));
    EXPECT_EQ(lauf->NeuerDateiTyp(), 1);
    const TLZuvuzev ll = LL();
    EXPECT_EQ(+ll.DateiTyp, 1);
    EXPECT_EQ(+ll.Satzlaenge, 6);
    EXPECT_EQ(Spalten(), (std::vector<std::string>{"F1"}));
    EXPECT_EQ(+ll.ZuvuzevAnzahl, 7);
    const auto z = Zeilen();
    ASSERT_EQ(z.size(), 7u);
    // A record marked as deleted is copied as well, and its mark does not get into the column.
    EXPECT_EQ(z[1][0], "DL2BB");
    // The deletion byte stays the line's first byte.
    auto p = Projekt();
    TdbQSO t(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(t.Erste(1, eDBLimitAll, String()));
    ASSERT_TRUE(t.Naechste(true, true));
    const TZuvuzevTs rec = t.getRecKv3();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(rec.LB), static_cast<size_t>(rec.LBLaenge)), "*DL2BB");
    struct stat nachher {};
    ::stat(U8(datei).c_str(), &nachher);
    EXPECT_EQ(vorher.st_size, nachher.st_size);
    EXPECT_EQ(vorher.st_mtim.tv_nsec, nachher.st_mtim.tv_nsec);
}

TEST_F(ImportTest, SixtyColumnsAreCutTo52WithOneWarning) {
    // 300 characters fill 60 columns of 5, after the blank of the deletion byte.
    ASSERT_TRUE(Lies(Datei("breit.DBF", DBase(60, {" " + std::string(300, 'a')}, 1))));
    EXPECT_EQ(achtungen, (std::vector<std::string>{U8(Uebersetze(
                             u"In der Datei dürfen max. 52 Spalten enthalten sein. Die letzten Felder werden abgeschnitten."))}));
    const std::vector<std::string> s = Spalten();
    ASSERT_EQ(s.size(), 52u);
    EXPECT_EQ(s.back(), "F52");
    EXPECT_EQ(Zeilen().size(), 1u);
}

TEST_F(ImportTest, RecordLengthsThatFitNoLineAreRefused) {
    // 9000 is too long for a line, 0 would never move on to a next record; each gives one warning
    // and no rows.
    for (Integer satz : {9000, 0}) {
        achtungen.clear();
        EXPECT_FALSE(Lies(Datei("lang" + std::to_string(satz) + ".dbf", DBase(1, {" DL1AA"}, 1, satz))));
        EXPECT_EQ(achtungen.size(), 1u) << satz;
        EXPECT_TRUE(Zeilen().empty()) << satz;
    }
}

TEST_F(ImportTest, TheDbaseTestNeedsItsHeaderAndName) {
    struct Fall {
        const char* name;
        std::string bytes;
        bool dbase;
    };
    // kopf.dbf gets its length of 12 spelled out, because its zero bytes would otherwise end the
    // string early.
    const Fall faelle[] = {
        {"x.dbf", DBase(1, {" DL1AA"}, 1), true},
        {"x.dat", DBase(1, {" DL1AA"}, 1), false},  // no ".DBF" in the name: the assistant decides
        {"kopf.dbf", std::string("\x03\0\0\0\1\0\0\0\x20\0\x06\0", 12), false},  // header of 32 bytes: no column
        {"kurz.dbf", "\x03\0\0", false},
    };
    for (const Fall& f : faelle) {
        anfragen.clear();
        const bool r = Lies(Datei(f.name, f.bytes));
        // Only the first case is read as dBase; for the others Lies returns false and the new file
        // type stays 0.
        EXPECT_EQ(r, f.dbase) << f.name;
        EXPECT_EQ(lauf->NeuerDateiTyp(), f.dbase ? 1 : 0) << f.name;
    }
}

}  // namespace
}  // namespace kvimport
