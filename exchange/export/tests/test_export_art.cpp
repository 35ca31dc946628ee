// The export kinds: list positions and kinds both ways, the unlisted web kinds and positions out
// of range, and the groups that decide a column's formatting.
#include "exchange/export/log_export_type.h"
#include "foundation/dictionary.h"

#include <gtest/gtest.h>

namespace {

// Each row is checked in both directions, so a kind whose number changes in only one of the two
// functions fails here. Positions 0 to 16 are the places in the dialog's list, and the web kinds
// sit apart from them at 100 to 102.
TEST(ExportArt, ListPositionsAndKindsTranslateBothWays) {
    const struct {
        Integer index;
        enumExportArt art;
    } faelle[] = {{0, eExportartADIF},           {2, eExportartTXT},        {11, eExportartCSVSota},
                  {12, eExportartADIFClubLog},   {13, eExportartADIFQRZ},   {14, eExportartCSVSota2},
                  {15, eExportartCSVSota3},      {16, eExportartDARCQSL},   {100, eExportartADIFWebDB3},
                  {101, eExportartADIFWebDB4},   {102, eExportartADIFWebDB5}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.index);
        EXPECT_EQ(ArtIndex2ExportArt(f.index), f.art);
        EXPECT_EQ(ExportArt2ArtIndex(f.art), f.index);
    }
    // These values lie just outside the two ranges, or far beyond them: -1 and 17 around 0 to 16,
    // 99 and 103 around 100 to 102. A stored position that names no kind therefore ends as plain
    // ADIF.
    for (Integer aussen : {-1, 17, 99, 103, 1000}) EXPECT_EQ(ArtIndex2ExportArt(aussen), eExportartADIF) << aussen;
    EXPECT_EQ(ExportArtCaption(14), Uebersetze(u"CSV sotadata V2 (L2-Zusatzfeld = Gipfel)"));
    EXPECT_EQ(ExportArtCaption(0), u"ADIF ");
    EXPECT_TRUE(ExportArtCaption(100).empty());
}

// The contest kind writes ADIF records but is not in the group with the full header.
TEST(ExportArt, GroupsAndServicesOfTheKinds) {
    EXPECT_TRUE(IstADIFArt(eExportartDARCQSL));
    EXPECT_TRUE(IstADIFArt(eExportartADIFContest));
    EXPECT_FALSE(IstADIFKopfArt(eExportartADIFContest));
    EXPECT_TRUE(IstADIFKopfArt(eExportartADIFWebDB5));
    EXPECT_FALSE(IstADIFArt(eExportartCabrillo));
    EXPECT_TRUE(IstCSVArt(eExportartCSVOnlineLog));
    EXPECT_FALSE(IstCSVArt(eExportartTXT));
    enumExternWebdb d = eExternWebDBNone;
    EXPECT_TRUE(ExportArt2WebDB(eExportartADIFWebDB3, d));
    EXPECT_EQ(d, eExternWebDBDCL);
    EXPECT_FALSE(ExportArt2WebDB(eExportartDARCQSL, d));
    EXPECT_EQ(ExportArtEndung(eExportartCabrillo), u".cbr");
    EXPECT_EQ(ExportArtEndung(eExportartCSVSota3), u".csv");
}

}  // namespace
