// Web QSO-exchange service fields of a logbook record, at their byte offsets.
#include "tables/projects/project_base.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// No table is opened: the accessors work on the images alone.
std::unique_ptr<TdbProjectBase> Objekt(enumProject typ) { return std::make_unique<TdbProjectBase>(typ, 0, eTreiberSQLite); }
// Reading the record as raw bytes pins each field to its place. A field moved within the struct
// would still pass a test that uses only the setter and its getter.
const Byte* Bytes(const void* p) { return static_cast<const Byte*>(p); }

TEST(ProjectWeb, SharedSlotCallIsSplitIntoThreePieces) {
    auto p = Objekt(eProjectProject);
    p->setwebdbcall(eExternWebDBClubLog, u"DL1ABCDEFGHI");  // 12 characters, slot 1
    const Byte* b = Bytes(&p->neuRecProject());
    // Each piece has a length byte in front: DL1ABCDE with 8 at 14410, FG with 2 at 14614 and HI
    // with 2 at 14632.
    EXPECT_EQ(b[14410], 8);
    EXPECT_EQ(b[14411], 'D');
    EXPECT_EQ(b[14614], 2);
    EXPECT_EQ(b[14615], 'F');
    EXPECT_EQ(b[14632], 2);
    EXPECT_EQ(b[14633], 'H');
    EXPECT_EQ(p->webdbcall(eExternWebDBClubLog), u"DL1ABCDEFGHI");
    p->setwebdbcall(eExternWebDBQRZ, u"DL1ABCDEFGHIJK");  // slot 2, cut at 12
    // First pieces lie 9 bytes apart, one length byte plus eight characters, so slot 2 starts at
    // 14419.
    EXPECT_EQ(b[14410 + 9], 8);
    EXPECT_EQ(p->webdbcall(eExternWebDBQRZ), u"DL1ABCDEFGHI");
    p->setwebdbcall(eExternWebDBDCL, u"DL2X");
    EXPECT_EQ(p->webdbcall(eExternWebDBDCL), u"DL2X");
    p->setwebdbcall(eExternWebDBEQSL, u"DL3EQ");
    // This service has a field of its own, where the call is stored in one piece: length 5 for
    // DL3EQ.
    EXPECT_EQ(b[12528], 5);
    // This service has no place for a call: the write is dropped without an error and the read
    // gives empty text.
    p->setwebdbcall(eExternWebDBBildertausch, u"X");
    EXPECT_EQ(p->webdbcall(eExternWebDBBildertausch), u"");
    // A damaged length byte is read only up to the slot's size.
    p->neuRecProject().webdbcall_1[0] = 200;
    // The first piece is capped at 8, and the other two still hold FG and HI: 8 + 2 + 2 = 12.
    EXPECT_EQ(p->webdbcall(eExternWebDBClubLog).size(), 12u);
}

TEST(ProjectWeb, ExportMarksAndDates) {
    auto p = Objekt(eProjectProject);
    p->setwebdbexportnicht_(eExternWebDBQRZ, u"NXYZ");
    // The first mark has a byte of its own per service; the rest, XYZ, goes as counted text of
    // length 3 into a second field, and the getter joins both.
    EXPECT_EQ(Bytes(&p->neuRecProject())[14465 + 1], 'N');
    EXPECT_EQ(Bytes(&p->neuRecProject())[14648 + 4], 3);
    EXPECT_EQ(p->webdbexportnicht_(eExternWebDBQRZ), u"NXYZ");
    p->setwebdbexportnicht_(eExternWebDBQRZ, u"");
    // Empty text must clear the single byte as well, or the old N would be read back.
    EXPECT_EQ(Bytes(&p->neuRecProject())[14465 + 1], 0);
    EXPECT_EQ(p->webdbexportnicht_(eExternWebDBQRZ), u"");
    p->setwebdbexportnicht_(eExternWebDBLotW, u"NN");
    EXPECT_EQ(Bytes(&p->neuRecProject())[12656], 2);

    p->setwebdbletztdatum(eExternWebDBDCL, 0x01020304);
    // Dates take four bytes per service, low byte first, so the third slot starts at +8 with 04.
    EXPECT_EQ(Bytes(&p->neuRecProject())[14470 + 8], 4);
    EXPECT_EQ(p->webdbletztdatum(eExternWebDBDCL), 0x01020304);
    p->setwebdbletztdatum(eExternWebDBBildertausch, 5);
    EXPECT_EQ(p->webdbletztdatum(eExternWebDBBildertausch), 0);

    p->setwebdbexportsent(eExternWebDBLotW, u'Y');
    EXPECT_EQ(Bytes(&p->neuRecProject())[14697], 'Y');
    p->setwebdbexportsent(eExternWebDB5, u'\u00E9');  // é, low 8 bits
    EXPECT_EQ(Bytes(&p->neuRecProject())[14455 + 4], 0xE9);
    EXPECT_EQ(p->webdbexportsent(eExternWebDB5), u'\u00E9');
}

TEST(ProjectWeb, AutoUploadCodes) {
    auto p = Objekt(eProjectProjectTemp);
    // Stored code and expected meaning: 255 reads the same as 1, and an unknown code such as 17
    // counts as switched off.
    const struct {
        Byte gespeichert;
        enumWebdbauto erwartet;
    } faelle[] = {{0, eWebdbAutoNicht}, {1, eWebdbAutoEingabeImport}, {2, eWebdbAutoEingabe},
                  {3, eWebdbAutoImport}, {255, eWebdbAutoEingabeImport}, {17, eWebdbAutoNicht}};
    for (const auto& f : faelle) {
        p->neuRecProject().lotwautoBeiEingabeImport = f.gespeichert;
        EXPECT_EQ(p->webdbauto(eExternWebDBLotW), f.erwartet) << int(f.gespeichert);
    }
    p->setwebdbauto(eExternWebDBEQSL, eWebdbAutoEingabeImport);
    // The setter writes 1 for this meaning, not the equivalent 255.
    EXPECT_EQ(Bytes(&p->neuRecProject())[14261], 1);
    p->setwebdbauto(eExternWebDB4, eWebdbAutoImport);
    EXPECT_EQ(Bytes(&p->neuRecProject())[14460 + 3], 3);
}

TEST(ProjectWeb, ProgramEndSwitches) {
    auto p = Objekt(eProjectProject);
    p->neuRecProject().webdbexportProgrammende[eExternWebDBEQSL] = 1;
    p->setwebdbProgrammende(eExternWebDBEQSL, 2, true);
    // Switch n is the bit n - 1: the stored 1 plus 2 for the second switch gives 3, and clearing
    // the first one further down leaves 2. Setting one switch must keep the others.
    EXPECT_EQ(Bytes(&p->neuRecProject())[14490], 3);
    EXPECT_TRUE(p->webdbprogrammende(eExternWebDBEQSL, 1));
    EXPECT_TRUE(p->webdbprogrammende(eExternWebDBEQSL, 2));
    EXPECT_FALSE(p->webdbprogrammende(eExternWebDBEQSL, 3));
    EXPECT_FALSE(p->webdbprogrammende(eExternWebDBEQSL, 4));
    p->setwebdbProgrammende(eExternWebDBEQSL, 1, false);
    EXPECT_EQ(Bytes(&p->neuRecProject())[14490], 2);
    p->neuRecProject().webdbexportProgrammende[eExternWebDBBildertausch] = 9;  // above 7: no bit
    EXPECT_FALSE(p->webdbprogrammende(eExternWebDBBildertausch, 1));

    p->setwebdbProgrammendeWann(eExternWebDBBildertausch, 3, 300);
    // Only the low byte is compared: 300 is 256 + 44, so 44 is expected here.
    EXPECT_EQ(Bytes(&p->neuRecProject())[14501 + 3 * 8 + 2], 300 & 0xFF);
    p->setwebdbProgrammendeWann(eExternWebDBLotW, 1, -5);
    // A negative time reads back as 0.
    EXPECT_EQ(p->webdbprogrammendeWann(eExternWebDBLotW, 1), 0);
    // Switch numbers start at 1, so a time given for number 0 is not kept.
    p->setwebdbProgrammendeWann(eExternWebDBLotW, 0, 7);
    EXPECT_EQ(p->webdbprogrammendeWann(eExternWebDBLotW, 0), 0);
}

TEST(ProjectWeb, AwardEvaluationServesItsOwnMarksOnly) {
    auto d = Objekt(eProjectAuswertung);
    d->neuRecAuswertung().cexportlotwsent = 'Q';
    EXPECT_EQ(d->webdbexportsent(eExternWebDBLotW), u'Q');
    d->setwebdbcall(eExternWebDBEQSL, u"DL1ABC");
    // The award record has no field for a call or an upload code: the write is ignored, and the
    // reads give empty text and "not".
    EXPECT_EQ(d->webdbcall(eExternWebDBEQSL), u"");
    EXPECT_EQ(d->webdbauto(eExternWebDBEQSL), eWebdbAutoNicht);
    d->setwebdbexportnicht_(eExternWebDBEQSL, u"N");
    EXPECT_EQ(Bytes(&d->neuRecAuswertung())[10827], 1);
    EXPECT_EQ(d->webdbexportnicht_(eExternWebDBOnlineLog), u"");
}

}  // namespace
