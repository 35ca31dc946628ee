// The label and card format tables: record layout through the accessors, the find by group and
// the first 20 characters of the name, reference texts and the correction hook.
#include "common/tabellen_ordner.h"
#include "tables/pictures/label_format_table.h"
#include "tables/pictures/tables_common.h"
#include "tables/tests/common/frische_setups.h"

namespace {

// Fixture for the label and card formats. The kind given to TdbEtikKarte decides the table, the
// record layout and which accessors have an effect, so the same setter can store a value for one
// kind and do nothing for another.
class LabelFormatTest : public TTabellenTest {
protected:
    void SetUp() override {
    }
    void TearDown() override {
        FrischeSetups();
        TTabellenTest::TearDown();
    }
    // Adds one label format. A failed ASSERT in a helper leaves only the helper, so the calling
    // test goes on and fails at its own checks.
    void Etikett(TdbEtikKarte& t, StringView g, StringView n, double b = 7) {
        t.Clear();
        t.SetGruppe(g);
        t.SetName(n);
        t.SetBreite(b);
        t.SetHoehe(3.5);
        ASSERT_TRUE(t.Add());
    }
};

TEST_F(LabelFormatTest, AccessorsServeTheirKinds) {
    TdbEtikKarte e(eLabelEtiketten, eTreiberSQLite);
    e.Clear();
    e.SetBlattBreite(21.0);
    e.SetIDM(4.1);
    // Only the low byte is kept: 0x107 is 263, and 263 - 256 = 7.
    e.SetAnzVert(0x107);
    double w;
    // Checks that the sheet width sits at byte 122 of the record, which the stored rows depend on.
    // memcpy reads the double without needing an aligned address.
    std::memcpy(&w, reinterpret_cast<const Byte*>(&e.RecEtiketten()) + 122, sizeof w);
    EXPECT_EQ(w, 21.0);
    EXPECT_EQ(e.BlattBreite(), 21.0);
    EXPECT_EQ(e.AnzVert(), 7);

    TdbEtikKarte k(eLabelKarten, eTreiberSQLite);
    k.Clear();
    k.SetIDM(4.1);
    // Cards have no such field, so the setter did nothing and the getter answers 0.
    EXPECT_EQ(k.IDM(), 0);
    k.SetName(u"Postkarte mit sehr langem Namen");
    EXPECT_EQ(k.Name(), u"Postkarte mit sehr l");  // cut at 20
    k.SetBlattHoehe(9.0);
    EXPECT_EQ(k.BlattHoehe(), 9.0);
    // Kinds outside the range, above or below, give an empty name.
    EXPECT_EQ(oDatEtikKarte->GetDatName(4), u"");
    EXPECT_EQ(oDatEtikKarte->GetDatName(-1), u"");
    EXPECT_EQ(oDatEtikKarte->GetDatName(eLabelKartenEig), u"KVL1EE2");
}

TEST_F(LabelFormatTest, FindByGroupAndFirst20OfName) {
    TdbEtikKarte t(eLabelEtiketten, eTreiberSQLite);
    const String lang = u"Zweckform 3475 70x36 mm";  // 23 characters
    Etikett(t, u"Avery", lang);
    Etikett(t, u"Avery", u"Zweckform 3490", 7.0);
    Etikett(t, u"Herma", u"4360");
    EXPECT_EQ(Scalar(u"SELECT length(Rec) FROM KVL1001 LIMIT 1", eTreiberTabDaten), 188);

    TdbEtikKarte f(eLabelEtiketten, eTreiberSQLite);
    // Only "Zweckform 3475 70x36" takes part in the search, so the different tail does not matter.
    // The stored name keeps all 23 characters.
    ASSERT_TRUE(f.FindeGruppeName(u"Avery", lang + u"0123456"));  // 30 characters: its first 20
    EXPECT_EQ(f.Name(), lang);
    // The find takes the first name that is equal or greater within the group. 3480 is missing, so
    // it returns true on 3490; a caller that needs an exact hit must compare the name itself.
    ASSERT_TRUE(f.FindeGruppeName(u"Avery", u"Zweckform 3480"));  // not there: the next of the group
    EXPECT_EQ(f.Name(), u"Zweckform 3490");
    // No Avery name sorts after "Zz", and the search does not run on into the group Herma.
    EXPECT_FALSE(f.FindeGruppeName(u"Avery", u"Zz"));

    // Reference text: group padded to 10, then the name; longer than 60 is refused.
    ASSERT_TRUE(f.FindeGruppeName(u"Herma     4360"));
    EXPECT_EQ(f.Gruppe(), u"Herma");
    // 10 + 51 = 61 characters, one over the limit. The refusal leaves Herma 4360 as the current
    // row, and the Change below writes to it.
    EXPECT_FALSE(f.FindeGruppeName(String(u"Herma     ") + String(51, u'4')));

    f.SetBreite(9.9);
    ASSERT_TRUE(f.Change());
    TdbEtikKarte g(eLabelEtiketten, eTreiberSQLite);
    ASSERT_TRUE(g.FindeGruppeName(u"Herma", u"4360"));
    EXPECT_EQ(g.Breite(), 9.9);
}

TEST_F(LabelFormatTest, OwnCardFormatsAndCorrectionHook) {
    {
        TdbEtikKarte k(eLabelKartenEig, eTreiberSQLite);
        k.Clear();
        k.SetGruppe(u"Eigene");
        k.SetName(u"DL-Karte");
        k.SetBlattBreite(14.0);
        ASSERT_TRUE(k.Add());
    }
    // A card record is shorter than a label record: 103 bytes against 188.
    EXPECT_EQ(Scalar(u"SELECT length(Rec) FROM KVL1EE2", eTreiberTabUserLabel), 103);
    TdbEtikKarte k(eLabelKartenEig, eTreiberSQLite);
    ASSERT_TRUE(k.FindeGruppeName(u"Eigene", u"DL-Karte"));
    EXPECT_EQ(k.BlattBreite(), 14.0);

    // The counter belongs to the shared table object and may already have counted other runs, so
    // only the difference is checked.
    const Integer vorher = oDatEtikKarte->korrekturLaeufe;
    TdbTreiber* slot = nullptr;
    oDatEtikKarte->Close(EtikKarteSet(eLabelKarten), true, slot, eTreiberSQLite);
    EXPECT_EQ(oDatEtikKarte->korrekturLaeufe, vorher);
    oDatEtikKarte->Close(EtikKarteSet(eLabelEtiketten), true, slot, eTreiberSQLite);
    EXPECT_EQ(oDatEtikKarte->korrekturLaeufe, vorher + 1);
    // The start code does not lead to a run, even for the label kind that was corrected on the
    // close above.
    oDatEtikKarte->Korrektur(eDBKorrekturStartPrim, EtikKarteSet(eLabelEtiketten), eTreiberSQLite, slot);
    EXPECT_EQ(oDatEtikKarte->korrekturLaeufe, vorher + 1);
}

}  // namespace
