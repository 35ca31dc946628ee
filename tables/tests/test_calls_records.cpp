#include "tables/calls/call_records.h"

#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(CallRecords, VarFieldsSetReplaceRemoveKeepOrder) {
    CallDat r{};
    SetVarFeld(5, u"  Hans  ", &r);
    SetVarFeld(7, u"F76", &r);
    SetVarFeld(10, u"JO41;AB", &r);
    EXPECT_EQ(Integer{r.CDLaenge}, 6 + 5 + 9);
    EXPECT_EQ(r.cDaten[0], 6);
    EXPECT_EQ(r.cDaten[1], 5);
    EXPECT_EQ(GetVarFeld(5, &r), u"Hans");
    EXPECT_EQ(GetVarFeld(10, &r), u"JO41,AB");
    EXPECT_EQ(GetVarFeld(3, &r), u"");
    // Replacing in place moves the entries behind it, in their order.
    SetVarFeld(5, u"Hans-Peter", &r);
    EXPECT_EQ(Integer{r.CDLaenge}, 12 + 5 + 9);
    EXPECT_EQ(r.cDaten[1], 5);
    EXPECT_EQ(r.cDaten[13], 7);
    EXPECT_EQ(GetVarFeld(7, &r), u"F76");
    // Removing shortens the block and zeroes the rest; removing a missing field changes nothing.
    SetVarFeld(7, u"", &r);
    EXPECT_EQ(Integer{r.CDLaenge}, 12 + 9);
    EXPECT_EQ(r.cDaten[12 + 9], 0);
    EXPECT_EQ(GetVarFeld(10, &r), u"JO41,AB");
    const CallDat vorher = r;
    SetVarFeld(99, u"", &r);
    EXPECT_EQ(std::memcmp(&vorher, &r, sizeof r), 0);
}

TEST(CallRecords, VarFieldLimits) {
    TCallbuch r{};
    SetVarFeld(17, String(300, u'x'), &r);
    EXPECT_EQ(r.cbDaten[0], 255);
    EXPECT_EQ(GetVarFeld(17, &r).size(), 253u);
    // A nearly full block refuses a field that does not fit and keeps its content.
    CallDat v{};
    v.CDLaenge = 1990;
    v.cDaten[0] = 255;
    v.cDaten[1] = 1;
    for (int p = 255; p < 1990; p += 5) {
        v.cDaten[p] = 5;
        v.cDaten[p + 1] = static_cast<Byte>(2 + p % 200);
    }
    const CallDat vorher = v;
    SetVarFeld(250, u"123456789", &v);
    EXPECT_EQ(std::memcmp(&vorher, &v, sizeof v), 0);
    // A damaged block (an entry reaching past the used length) reads as missing fields.
    CallDat d{};
    d.CDLaenge = 4;
    d.cDaten[0] = 4;
    d.cDaten[1] = 1;
    d.cDaten[4] = 40;
    d.cDaten[5] = 2;
    EXPECT_EQ(GetVarFeld(2, &d), u"");
    d.CDLaenge = 5000;  // an impossible length is clamped, never read past the block
    EXPECT_EQ(GetVarFeld(9, &d), u"");
}

TEST(CallRecords, BirthDayAndNames) {
    const std::pair<const char16_t*, const char16_t*> faelle[] = {
        {u"24.12.1960", u"2412"}, {u"1.12.", u"0112"}, {u"24.1.", u"2401"}, {u"01.01.1600", u""}, {u"2000", u""}};
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(CallGeburtstag(ein), aus) << StringToUtf8(ein);
    EXPECT_EQ(CallDatName(eCallContLoc), u"KVCCL");
    EXPECT_EQ(CallDatName(eCallHGUpd), u"");
    EXPECT_EQ(CallDatName(eCallCB), u"KV6CBUCH");
}

}  // namespace
