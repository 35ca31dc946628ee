// Import settings table in the settings database.
#include "tables/small/import_settings.h"

#include "common/tabellen_ordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

class ImportSettingsTest : public TTabellenTest {
protected:
    void SetUp() override {
        tmp_.Unterordner({"DirEinstellungen"});
        ErzeugeDatImporteinstellung();
    }
    void TearDown() override {
        // The layout object is released before the base class cleans up, in reverse order of the
        // set-up.
        FreigebeDatImporteinstellung();
        TTabellenTest::TearDown();
    }
    static const Byte* Bytes(const void* p) { return static_cast<const Byte*>(p); }
};

TEST_F(ImportSettingsTest, RecordComesBackByteForByteWithItsNewNumber) {
    // The record is 50664 bytes long, so it lives on the heap and not on the stack.
    auto rec = std::make_unique<TImporteinstellung>();
    Byte* b = reinterpret_cast<Byte*>(rec.get());
    // Fills every byte, also those no named field is checked for. The values wrap modulo 256: the
    // last one, at 50663, is 354644 mod 256 = 84.
    for (size_t i = 0; i < sizeof(TImporteinstellung); ++i) b[i] = Byte(i * 7 + 3);
    // Number and name are set after the fill, which would otherwise leave a random-looking number
    // and a name that cannot be searched for.
    rec->autore = 0;
    rec->name = "ADIF von Contest";
    {
        TdbImporteinstellung t(eImporteinstellung, eTreiberSQLite);
        ASSERT_TRUE(t.getDB());
        t.setRecImporteinstellung(*rec);
        ASSERT_TRUE(t.Add());
        EXPECT_GT(t.getAutore(), 0);
    }
    TdbImporteinstellung t(eImporteinstellung, eTreiberSQLite);
    ASSERT_TRUE(t.FindeName(u"ADIF von Contest"));
    const Integer nr = t.getAutore();
    ASSERT_TRUE(t.FindeNr(nr));
    const Byte* z = Bytes(&t.getRecImporteinstellung());
    for (size_t i = 0; i < sizeof(TImporteinstellung); ++i) {
        // Bytes 4 to 7 hold the row number. Add replaced the 0 there, so they differ from the
        // source on purpose.
        if (i >= 4 && i < 8) continue;
        ASSERT_EQ(z[i], b[i]) << i;
    }
    EXPECT_EQ(z[50663], b[50663]);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KVIMPORT WHERE Name='ADIF von Contest'", eTreiberTabUserEinstellungen), 1);
    EXPECT_EQ(Scalar(u"SELECT length(Rec) FROM KVIMPORT", eTreiberTabUserEinstellungen), 50664);
    EXPECT_FALSE(t.FindeName(u"Fehlt"));
    EXPECT_FALSE(t.FindeNr(nr + 1));
}

TEST_F(ImportSettingsTest, SavingUnderAFoundNameChangesThatRow) {
    TdbImporteinstellung t(eImporteinstellung, eTreiberSQLite);
    t.Clear();
    t.setName(u"Heim");
    ASSERT_TRUE(t.Add());
    t.Clear();
    t.setName(u"Portabel");
    ASSERT_TRUE(t.Add());

    ASSERT_TRUE(t.FindeName(u"Heim"));
    const Integer nr = t.getAutore();
    auto neu = std::make_unique<TImporteinstellung>();
    neu->name = "Heim";
    // setRec replaces the whole image including the number, so the found number is copied in;
    // Change uses it to pick the row.
    neu->autore = nr;
    neu->importdatei = "/tmp/heim.adi";
    t.setRecImporteinstellung(*neu);
    // These setters must follow setRecImporteinstellung, which would overwrite what they wrote.
    t.setBemerkung(u"Über den Hot-Import");
    t.setHotimport(true);
    ASSERT_TRUE(t.Change());
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KVIMPORT", eTreiberTabUserEinstellungen), 2);
    ASSERT_TRUE(t.FindeNr(nr));
    EXPECT_EQ(t.Bemerkung(), u"Über den Hot-Import");
    EXPECT_TRUE(t.Hotimport());
    // True is stored as 255, whereas reading accepts other nonzero values too, such as the 1 in
    // the next test.
    EXPECT_EQ(Bytes(&t.getRecImporteinstellung())[10517], 255);
    // The text starts with a length byte at 672, so its first character is at 673: Ü as the single
    // byte DC.
    EXPECT_EQ(Bytes(&t.getRecImporteinstellung())[672 + 1], 0xDC);

    // A record whose number is in no row is not written.
    neu->autore = 999;
    t.setRecImporteinstellung(*neu);
    EXPECT_FALSE(t.Change());
}

TEST_F(ImportSettingsTest, AccessorsCutAndServeTheirKindOnly) {
    TdbImporteinstellung t(eImporteinstellung, eTreiberSQLite);
    // Too long a text is cut without an error: 60 characters become 50, and the length byte at
    // offset 8 says 50. The remark is cut from 250 to 199 in the same way.
    t.setName(String(60, u'n'));
    EXPECT_EQ(t.Name(), String(50, u'n'));
    EXPECT_EQ(Bytes(&t.getRecImporteinstellung())[8], 50);
    t.setBemerkung(String(250, u'b'));
    EXPECT_EQ(t.Bemerkung().size(), 199u);
    t.neuRecImporteinstellung().iFormHotimport = 1;
    EXPECT_TRUE(t.Hotimport());
    t.setHotimport(false);
    EXPECT_EQ(t.neuRecImporteinstellung().iFormHotimport, 0);

    // Kind 1 has no table. Its getters give empty values even though the image holds a name, its
    // setters have no visible effect, and Add fails.
    TdbImporteinstellung x(static_cast<enumImporteinstellung>(1), eTreiberSQLite);
    x.neuRecImporteinstellung().name = "Versteckt";
    EXPECT_EQ(x.Name(), u"");
    x.setHotimport(true);
    EXPECT_FALSE(x.Hotimport());
    EXPECT_FALSE(x.Add());
    EXPECT_EQ(ToDatImporteinstellung::GetDatName(eImporteinstellung), u"KVIMPORT");
}

}  // namespace
