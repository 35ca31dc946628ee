// Label design record header accessors.
#include "test_projects_rec_fixture.h"

using namespace rectest;

namespace {

using LabelRecordTest = ProjectRecTest;

// Checks the label design record: the header fields at their byte offsets, the printer name split
// over two fields, and the large label block that is moved as one piece. Values go in through the
// setters and are compared both as raw bytes of neuRecLabel() and through the getters. The header
// test also adds the record to its table and checks the stored size. The last test repeats block
// and header calls on a logbook, where they must have no effect.
TEST_F(LabelRecordTest, HeaderFieldsAtTheirOffsetsSurviveTheTable) {
    TdbProjectBase l(eProjectLabel, 0, eTreiberSQLite);
    ASSERT_TRUE(l.getDB());
    l.setGruppe(u"QSL-Karten-Gruppe");
    l.setName(u"Standard");
    l.set_Etikette(u"Zweckform 3475");
    l.set_Karte(u"Postkarte");
    l.setausricht(3);
    l.setBestaetigungJeder(true);
    l.setBestaetigungErster(true);
    // Too large for the 16-bit field on purpose: 70000 - 65536 = 4464 is what remains.
    l.setdruckqualitaet(70000);
    l.setpapiergroesse(-1);
    l.setschacht(7);
    l.setyresolution(600);
    l.setvhoehe(148.5);
    l.setvbreite(105.0);
    l.setnts3kompatibel(true);
    l.seteinedruckdatei(true);
    l.setEMailTyp(1);
    l.setEMailBetreff(u"Deine QSL");
    l.setEMailGroesse(9);
    l.setEMailspeichernkeineMail(2);
    l.setEMailTextKopie(5);
    l.SetVersatzH(-3);
    l.SetVersatzV(4);
    ASSERT_TRUE(l.Add());
    // The stored record is 3317 bytes long, so the block of 60000 bytes is not part of it here,
    // where none was set.
    EXPECT_EQ(Scalar(u"SELECT length(Rec) FROM " + oDatProject->TabellenName(eProjectLabel, 0), eTreiberTabUserLabel), 3317);

    // Taken after Add, so the checks below also show that adding leaves the object's header as it
    // was.
    const Byte* b = Bytes(&l.neuRecLabel());
    // The group is cut to ten characters.
    EXPECT_EQ(TextBei(b, 8), "QSL-Karten");
    EXPECT_EQ(TextBei(b, 40), "Zweckform 3475");
    EXPECT_EQ(TextBei(b, 71), "Postkarte");
    EXPECT_EQ(b[3187], 3);
    EXPECT_EQ(b[3188], 1);
    EXPECT_EQ(b[3236], 1);
    EXPECT_EQ(b[3190] | b[3191] << 8, 4464);
    // -1 is stored as 0xFF and must read back as -1, so the getter has to treat the field as
    // signed.
    EXPECT_EQ(b[3192], 0xFF);
    EXPECT_EQ(b[3216], 7);
    EXPECT_EQ(b[3238] | b[3239] << 8, 600);
    double h = 0;
    // Offset 3194 is not a multiple of 8, so the double is copied out instead of being read
    // through a cast pointer. 148.5 has an exact binary form and can be compared with EXPECT_EQ.
    std::memcpy(&h, b + 3194, 8);
    EXPECT_EQ(h, 148.5);
    EXPECT_EQ(b[3235], 1);
    EXPECT_EQ(b[3240], 1);
    EXPECT_EQ(b[3241], 1);
    EXPECT_EQ(TextBei(b, 3245), "Deine QSL");
    EXPECT_EQ(b[3280], 2);
    EXPECT_EQ(b[3281], 9);
    // The offsets are signed: -3 is 256 - 3 = 253, or 0xFD.
    EXPECT_EQ(b[3297], 0xFD);
    EXPECT_EQ(b[3298], 4);
    EXPECT_EQ(b[3301], 5);

    EXPECT_EQ(l.Gruppe(), u"QSL-Karten");
    EXPECT_EQ(l.druckqualitaet(), 4464);
    EXPECT_EQ(l.papiergroesse(), -1);
    EXPECT_EQ(l.vbreite(), 105.0);
    EXPECT_TRUE(l.BestaetigungErster());
    EXPECT_FALSE(l.druckorient());
    EXPECT_EQ(l.VersatzH(), -3);
    EXPECT_EQ(l.EMailgroesse(), 9);
    EXPECT_EQ(l.EMailTextkopie(), 5);
}

TEST_F(LabelRecordTest, PrinterNameIsSplitOverTwoFields) {
    TdbProjectBase l(eProjectLabel, 0, eTreiberSQLite);
    const struct {
        String name, feld1, feld2, zurueck;
    } faelle[] = {
        {u"Drucker", u"Drucker", u"", u"Drucker"},
        {u"Laserdrucker Buero", u"Laserdrucker Bu", u"ero", u"Laserdrucker Buero"},
        {u"Ein Druckername mit genau vierzig Zeiche", u"Ein Druckername", u" mit genau vie", u"Ein Druckername mit genau vie"},
    };
    // The first field takes 15 characters and the second 14, so a name comes back with at most 29.
    // Of the 40 characters in the last case 11 are lost.
    for (const auto& f : faelle) {
        l.setdrucker(f.name);
        EXPECT_EQ(AnsiToString(l.neuRecLabel().drucker_.view()), f.feld1);
        EXPECT_EQ(AnsiToString(l.neuRecLabel().drucker2.view()), f.feld2);
        EXPECT_EQ(l.drucker(), f.zurueck);
    }
}

TEST_F(LabelRecordTest, BlockIsMovedWholeAndOnlyForLabels) {
    TdbProjectBase l(eProjectLabelBsp, 0, eTreiberSQLite);
    // TLabelBlock is an array type, which make_unique cannot create as a single object. The struct
    // around it solves that and keeps the large block off the stack.
    struct TBlock { TLabelBlock b; };
    auto halter = std::make_unique<TBlock>();
    TLabelBlock* block = &halter->b;
    std::memset(*block, 'e', sizeof(TLabelBlock));
    // The size is just a header value: setLBB moves the whole block although 10 is stored here.
    l.setLBlockgroesse(10);
    l.setLBB(*block);
    // Index 59999 is the last byte, so a copy that ended early would show.
    EXPECT_EQ(l.neuRecLabel().LBB[59999], 'e');
    auto halter2 = std::make_unique<TBlock>();
    TLabelBlock* zurueck = &halter2->b;
    l.getLBB(*zurueck);
    EXPECT_EQ(std::memcmp(*zurueck, *block, sizeof(TLabelBlock)), 0);
    l.clearLBB();
    EXPECT_EQ(l.neuRecLabel().LBB[0], 0);
    EXPECT_EQ(l.neuRecLabel().LBB[59999], 0);
    // Clearing zeroes the block but leaves the stored size alone.
    EXPECT_EQ(l.LBlockgroesse(), 10);

    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    p.getLBB(*block);
    // For a logbook getLBB does not write to the caller's buffer, which still holds the earlier
    // filling.
    EXPECT_EQ((*block)[100], 'e');
    p.setLBB(*block);
    p.clearLBB();
    p.setGruppe(u"X");
    p.setdrucker(u"Drucker");
    EXPECT_EQ(p.Gruppe(), u"");
    EXPECT_EQ(p.drucker(), u"");
    EXPECT_EQ(p.druckqualitaet(), 0);
    for (size_t i = 0; i < sizeof(TRecProject); ++i) ASSERT_EQ(Bytes(&p.neuRecProject())[i], 0) << i;
}

}  // namespace
