// Stepping through a large result keeps memory flat: images are not kept with the rows.
#include "common/db_fixture.h"

#include "platform/db/db_query.h"

#include <gtest/gtest.h>

// Freed memory of the sanitizer build would otherwise be held back and look like growth.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=4"; }

namespace {

constexpr int kRows = 30000;
constexpr int kImage = 8192;

TEST(Memory, SteppingThroughLargeImagesStaysFlat) {
    TempDir dir;
    TFDConnection c;
    OpenDb(c, dir.File("big.db"));
    c.ExecSQL(u"CREATE TABLE QSO (hrowID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE, Call VARCHAR, "
              u"Nr INTEGER, RecSize INTEGER, Rec BLOB)");
    {
        TFDQuery ins(&c);
        ins.SQL().SetText(u"INSERT INTO QSO (Call, Nr, RecSize, Rec) VALUES (:Call, :Nr, :RecSize, :Rec)");
        TBytes img(kImage);
        c.StartTransaction();
        for (int i = 0; i < kRows; ++i) {
            img[0] = static_cast<Byte>(i);
            img[kImage - 1] = static_cast<Byte>(i >> 8);
            ins.ParamByName(u"Call").SetAsString(u"DL" + String(1, static_cast<Char>(u'A' + i % 26)));
            ins.ParamByName(u"Nr").SetAsInteger(i);
            ins.ParamByName(u"RecSize").SetAsInteger(kImage);
            ins.ParamByName(u"Rec").SetAsBytes(img);
            ins.ExecSQL();
        }
        c.Commit();
        EXPECT_EQ(ins.PrepareCount(), 1);
    }

    TFDQuery q(&c);
    q.Open(u"SELECT * FROM QSO ORDER BY hrowID");
    std::vector<Byte> buf(kImage);
    auto readImage = [&](int expect) {
        TField& rec = q.FieldByName(u"Rec");
        ASSERT_EQ(rec.ReadBytes(0, buf.data(), kImage), kImage);
        ASSERT_EQ(buf[0], static_cast<Byte>(expect));
        ASSERT_EQ(buf[kImage - 1], static_cast<Byte>(expect >> 8));
    };
    for (int i = 0; i < 1000; ++i, q.Next()) readImage(i);
    long before = RssKiB();
    int n = 1000;
    for (; !q.Eof(); q.Next(), ++n) readImage(n);
    EXPECT_EQ(n, kRows);
    // Backwards, with every image read again by row id.
    for (q.Last(); !q.Bof(); q.Prior()) readImage(--n);
    EXPECT_EQ(n, 0);
    long growth = RssKiB() - before;
    // The images add up to 240 MB; the rows themselves to well under 4 MB.
    EXPECT_LT(growth, 32 * 1024) << "RSS grew by " << growth << " KiB";
}

} // namespace
