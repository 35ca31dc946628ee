// Byte images of the project store records: fields land at their stored offsets and an image
// written byte by byte reads back field by field.
#include "storage/project/project_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Copies the object representation, padding and unused tail bytes included, so the index in the
// result is the byte offset inside the record.
template <class T>
std::vector<unsigned char> Bild(const T& r) {
    std::vector<unsigned char> b(sizeof(T));
    std::memcpy(b.data(), &r, sizeof(T));
    return b;
}

// Goes through memcpy because the stored offsets are not aligned: 3102, for instance, is no
// multiple of 4.
std::int32_t Int32An(const std::vector<unsigned char>& b, size_t off) {
    std::int32_t v;
    std::memcpy(&v, b.data() + off, 4);
    return v;
}

// The offset must point at the length byte; the characters start one byte later and carry no
// terminator, so the length byte alone decides how much is read.
std::string KurzTextAn(const std::vector<unsigned char>& b, size_t off) {
    return std::string(reinterpret_cast<const char*>(b.data() + off + 1), b[off]);
}

TEST(ProjectRecords, ProjectFieldsLandAtTheirOffsets) {
    auto r = std::make_unique<TRecProject>();
    // Zeroes the whole record first, so that bytes the test does not set have a known value. The
    // record is larger than 54 KB, which is why it lives on the heap.
    std::memset(static_cast<void*>(r.get()), 0, sizeof(TRecProject));
    r->autore = 4711;
    r->Name = "Contest 2026";
    r->LL.ImportDatei = "LB600001.DAT";
    r->LL.DBBlock[51].Format = "dd.mm.yy";
    r->LBlockGroesse = 123;
    r->Bemerkung = "Bemerkung";
    r->LogVorgabe.L_.amCall = "DL1ABC";
    r->LBFelder_50[49].Datei = "DATEI";
    r->LBFelder_10[0].FeldName = "FELD";
    r->lotwtqslpw = "x";
    r->cexportOnlineLogsent_ = 'Y';
    r->LBB[0] = 'A';
    r->LBB[39999] = 'Z';
    auto b = Bild(*r);
    EXPECT_EQ(Int32An(b, 4), 4711);
    EXPECT_EQ(KurzTextAn(b, 8), "Contest 2026");
    EXPECT_EQ(KurzTextAn(b, 29), "LB600001.DAT");
    // Checks the entry size of the nested array as well: 29 + 268 + 51 * 33 + 19 = 1999. An entry
    // that were not 33 bytes long would shift the last one away from there.
    EXPECT_EQ(KurzTextAn(b, 29 + 268 + 51 * 33 + 19), "dd.mm.yy");
    EXPECT_EQ(Int32An(b, 3102), 123);
    EXPECT_EQ(KurzTextAn(b, 11231), "Bemerkung");
    EXPECT_EQ(KurzTextAn(b, 3237 + 4), "DL1ABC");
    // Last entry of the array: 4881 + 49 * 120 + 49 = 10810.
    EXPECT_EQ(KurzTextAn(b, 4881 + 49 * 120 + 49), "DATEI");
    EXPECT_EQ(KurzTextAn(b, 12926 + 3), "FELD");
    EXPECT_EQ(KurzTextAn(b, 14531), "x");
    EXPECT_EQ(b[14698], 'Y');
    EXPECT_EQ(b[14699], 'A');
    // The block starts at 14699, so its index 39999 lies at 54698.
    EXPECT_EQ(b[54698], 'Z');
}

// An image made byte by byte (as an old file holds it) reads back through the nested records.
TEST(ProjectRecords, ImagesReadBackThroughNestedRecords) {
    // Filled with 0xEE instead of zero, so a field read from a wrong offset does not pass as an
    // empty one.
    std::vector<unsigned char> b(sizeof(TAuswertung), 0xEE);
    // Writes the length byte and the characters but leaves the 0xEE behind them, so the text only
    // compares equal if reading stops at the stored length.
    auto setze = [&](size_t off, std::string_view s) {
        b[off] = static_cast<unsigned char>(s.size());
        std::memcpy(b.data() + off + 1, s.data(), s.size());
    };
    std::int32_t v = 99;
    std::memcpy(b.data() + 4, &v, 4);
    setze(8, "DXCC");
    b[218] = 'M';
    b[219] = 'K';
    setze(505, "LOG.DAT");
    setze(10104, "export.adi");
    setze(12109, "/P");
    auto a = std::make_unique<TAuswertung>();
    std::memcpy(static_cast<void*>(a.get()), b.data(), b.size());
    EXPECT_EQ(a->autore, 99);
    EXPECT_EQ(a->Name, "DXCC");
    EXPECT_EQ(a->Mark, 'M');
    EXPECT_EQ(a->Kennz, 'K');
    EXPECT_EQ(a->LL.ImportDatei, "LOG.DAT");
    EXPECT_EQ(a->exportdatei, "export.adi");
    EXPECT_EQ(a->exportstationcallsignZusatz, "/P");

    std::vector<unsigned char> l(sizeof(TRecLabel), 0);
    std::memcpy(l.data() + 4, &v, 4);
    l[8] = 3;
    std::memcpy(l.data() + 9, "GRP", 3);
    l[102] = 4;
    std::memcpy(l.data() + 103, "X.DA", 4);
    double h = 12.5;
    // The offset 3194 is no multiple of 8, so the double sits unaligned in the image and has to be
    // copied in bytewise.
    std::memcpy(l.data() + 3194, &h, 8);
    auto lab = std::make_unique<TRecLabel>();
    std::memcpy(static_cast<void*>(lab.get()), l.data(), l.size());
    EXPECT_EQ(lab->Gruppe, "GRP");
    EXPECT_EQ(lab->LL.ImportDatei, "X.DA");
    EXPECT_DOUBLE_EQ(lab->vhoehe, 12.5);
}

TEST(ProjectRecords, ShortStringsNeverExceedTheirCapacity) {
    TRecLabel* lab = new TRecLabel();
    // Sixteen characters go into a field for ten; the assignment must cut them and store 10 as the
    // length byte, which sits at offset 8.
    lab->Gruppe = "ABCDEFGHIJKLMNOP";
    EXPECT_EQ(lab->Gruppe.Length(), 10);
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(lab)[8], 10);
    // A corrupt length byte read from a file is cut to the capacity.
    reinterpret_cast<unsigned char*>(lab)[8] = 200;
    // Only the length byte was overwritten, so the ten characters are still those of the
    // assignment above.
    EXPECT_EQ(lab->Gruppe.view(), "ABCDEFGHIJ");
    delete lab;
}

}  // namespace
