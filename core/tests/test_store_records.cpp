// Byte layout of the stored setup records: field positions, encodings, untouched bytes.
#include "core/store/setup_erweiterung.h"
#include "core/store/setup_felder.h"

#include <gtest/gtest.h>

#include <random>

namespace {

namespace K = SetupKvFeld;
namespace Z = SetupKvZusFeld;

// A fixed seed gives the same image on every run, since the standard prescribes the sequence of
// mt19937. Random content matters because a byte moved or overwritten by mistake would go
// unnoticed in an image of zeros.
template <std::size_t N>
TSetupBild<N> Zufallsbild(unsigned seed) {
    TSetupBild<N> b;
    std::mt19937 rng(seed);
    for (auto& x : b.Bytes()) x = static_cast<Byte>(rng());
    return b;
}

// Walks the table with a running position. A field must start exactly where the one before it
// ended, so a gap, an overlap or a wrong order fails at the first offending field. The ASSERT
// leaves only this helper; the calling test goes on.
template <typename Tab>
void PruefeLueckenlos(const Tab& felder, Integer groesse) {
    Integer pos = 0;
    for (const TFeldInfo& f : felder) {
        ASSERT_EQ(f.off, pos) << f.name;
        pos += f.breite;
    }
    EXPECT_EQ(pos, groesse);
}

}  // namespace

TEST(SetupRecords, FieldsTileTheRecordsWithoutGaps) {
    EXPECT_EQ(TSetupKvBild::Groesse, 3530u);
    EXPECT_EQ(TSetupKvZusBild::Groesse, 50408u);
    EXPECT_EQ(TSetupTsBild::Groesse, 2296u);
    EXPECT_EQ(TSetupObBild::Groesse, 5265u);
    PruefeLueckenlos(K::alle, 3530);
    PruefeLueckenlos(Z::alle, 50408);
    // The program's own fields stay inside the reserved tail.
    EXPECT_GE(SetupKvZusErweiterung::Kennung.off, Z::dummy.off);
    // Ende is the offset just behind the last own field, hence "less or equal".
    EXPECT_LE(SetupKvZusErweiterung::Ende, Z::dummy.off + Z::dummy.len);
}

TEST(SetupRecords, FieldsLieAtTheirStoredOffsets) {
    struct Fall {
        Integer gegeben, erwartet;
    };
    const Fall faelle[] = {
        {K::meMaximized.off, 265},      {K::meGitterW.off, 278},       {K::druckername.off, 344},
        {K::HGName.off, 445},           {K::CallSuffixe.off, 723},     {K::farbenpol1.off, 791},
        {K::UTCDiff.off, 1795},         {K::eiglocator.off, 1776},     {K::VStation3.off, 2715},
        {K::LocalDiff.off, 3192},       {K::StartBilddatum.off, 3416}, {K::utcauto.off, 3514},
        {K::LastQSLsentEMail.off, 3525}, {K::dummy.off, 3526},
        {Z::ClusterKleinSpalten_.off, 8}, {Z::M6_1.off, 1723},         {Z::DF_Schriftname.off, 2071},
        {Z::farbenphysBasis2.off, 2180}, {Z::ImportPfad.off, 2934},    {Z::import_statcheckFelder.off, 40944},
        {Z::SortDatumVierteljahr_KV7.off, 40990}, {Z::LE_VRSTrdigi.off, 41015}, {Z::dummy.off, 41021},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.gegeben, f.erwartet);
    // 41021 + 9387 = 50408, so the reserved tail runs to the very end of the record.
    EXPECT_EQ(Z::dummy.len, 9387);
    // Element positions inside arrays.
    EXPECT_EQ(K::CallSuffixe[9].off, 723 + 8 * 7);
    // Both indexes count from 1, with 20 colours of 4 bytes in a row: [2][1] lies 1 * 20 * 4 = 80
    // bytes in, [4][20] lies (3 * 20 + 19) * 4 = 316 bytes in.
    EXPECT_EQ(K::farbenpol1[2][1].off, 791 + 80);
    EXPECT_EQ(K::farbenpol1[4][20].off, 791 + 316);
    EXPECT_EQ(Z::farbenphysBasis2[6][20].off + 4, 2180 + 480);
}

TEST(SetupRecords, NumbersAreLittleEndianAtTheirOffsets) {
    TSetupKvBild kv;
    kv.Schreibe(K::UTCDiff, -2);
    kv.Schreibe(K::HauptWinTopNormal, -300);  // SmallInt
    kv.Schreibe(K::HauptWinWidth, 0xABCD);    // Word
    kv.Schreibe(K::meGitterW, 1.5);
    const auto& b = kv.Bytes();
    // -2 is 0xFFFFFFFE in four bytes, so FE comes first and FF fills 1796 to 1798.
    EXPECT_EQ(b[1795], 0xFE);
    EXPECT_EQ(b[1796], 0xFF);
    EXPECT_EQ(b[1798], 0xFF);
    // -300 is 0xFED4 in 16 bits, stored as D4 FE.
    EXPECT_EQ(b[3487], 0xD4);
    EXPECT_EQ(b[3488], 0xFE);
    EXPECT_EQ(b[3493], 0xCD);
    EXPECT_EQ(b[3494], 0xAB);
    // 1.5 = 0x3FF8000000000000
    EXPECT_EQ(b[278 + 7], 0x3F);
    EXPECT_EQ(b[278 + 6], 0xF8);
    EXPECT_EQ(kv.Lies(K::UTCDiff), -2);
    EXPECT_EQ(kv.Lies(K::HauptWinTopNormal), -300);
    // A signed 16-bit read would give -21555 here, so this also proves that the field is read
    // unsigned.
    EXPECT_EQ(kv.Lies(K::HauptWinWidth), 0xABCD);
    EXPECT_EQ(kv.Lies(K::meGitterW), 1.5);
}

TEST(SetupRecords, ByteBoolReadsAnyNonZeroAsTrueAndWritesAllBits) {
    TSetupKvBild kv;
    for (Byte roh : {Byte(1), Byte(2), Byte(255)}) {
        // Set directly in the image, because Schreibe stores true as 255 and could not produce 1
        // or 2.
        kv.Bytes()[3514] = roh;
        EXPECT_TRUE(kv.Lies(K::utcauto)) << int(roh);
    }
    kv.Schreibe(K::utcauto, true);
    EXPECT_EQ(kv.Bytes()[3514], 0xFF);
    kv.Schreibe(K::utcauto, false);
    EXPECT_EQ(kv.Bytes()[3514], 0);
}

TEST(SetupRecords, ShortStringsKeepLengthByteAndCapacity) {
    TSetupKvBild kv = Zufallsbild<3530>(7);
    // Read exactly `length` characters; the bytes behind it do not count.
    kv.Bytes()[1776] = 3;
    kv.Bytes()[1777] = 'J';
    kv.Bytes()[1778] = 'O';
    kv.Bytes()[1779] = '6';
    EXPECT_EQ(kv.Lies(K::eiglocator), "JO6");
    // A length byte above the capacity is read as the capacity.
    kv.Bytes()[1776] = 200;
    // eiglocator takes seven bytes: the length at 1776 and six characters up to 1782. Trusting the
    // 200 would read far into the following fields.
    EXPECT_EQ(kv.Lies(K::eiglocator).size(), 6u);

    // Writing cuts at the capacity and answers whether the text fitted; it stays in its field.
    const Byte davor = kv.Bytes()[1775];
    // 1775 and 1783 are the bytes directly before and behind the field, so a write that runs over
    // by one is caught.
    const Byte dahinter = kv.Bytes()[1783];
    EXPECT_TRUE(kv.Schreibe(K::eiglocator, "JO62MM"));
    EXPECT_FALSE(kv.Schreibe(K::eiglocator, "JO62MMXX"));
    EXPECT_EQ(kv.Lies(K::eiglocator), "JO62MM");
    EXPECT_EQ(kv.Bytes()[1776], 6);
    EXPECT_EQ(kv.Bytes()[1775], davor);
    EXPECT_EQ(kv.Bytes()[1783], dahinter);
    // Windows-1252 bytes are kept as they are.
    EXPECT_TRUE(kv.Schreibe(K::VOrt, "M\xFCnchen"));
    // 2205 holds the length and 2206 the M, which puts the second character at 2207.
    EXPECT_EQ(static_cast<Byte>(kv.Bytes()[2205 + 2]), 0xFC);
}

TEST(SetupRecords, ImagesRoundTripByteIdentically) {
    const auto kv = Zufallsbild<3530>(1);
    const auto zus = Zufallsbild<50408>(2);
    const auto ts = Zufallsbild<2296>(3);
    const auto ob = Zufallsbild<5265>(4);
    EXPECT_EQ(TSetupKvBild(std::span<const Byte>(kv.Bytes())), kv);
    EXPECT_EQ(TSetupKvZusBild(std::span<const Byte>(zus.Bytes())), zus);
    EXPECT_EQ(TSetupTsBild(std::span<const Byte>(ts.Bytes())), ts);
    EXPECT_EQ(TSetupObBild(std::span<const Byte>(ob.Bytes())), ob);
    // The top byte is widened to unsigned before the shift by 24, since a set high bit would
    // otherwise land in the sign bit of an int.
    EXPECT_EQ(ts.Lies(SetupFeld_autore), static_cast<Integer>(ts.Bytes()[4] | ts.Bytes()[5] << 8 | ts.Bytes()[6] << 16 |
                                                               static_cast<std::uint32_t>(ts.Bytes()[7]) << 24));

    // Writing every field with the value it holds changes no byte.
    TSetupKvBild kopie = kv;
    for (const TFeldInfo& f : K::alle) {
        std::vector<Byte> roh(kopie.Bytes().begin() + f.off, kopie.Bytes().begin() + f.off + f.breite);
        // FBlock moves raw bytes without decoding them, so every table entry can be covered
        // whatever its type. The typed writes below add the encoders.
        kopie.Schreibe(FBlock{f.off, f.breite}, roh);
    }
    kopie.Schreibe(K::UTCDiff, kopie.Lies(K::UTCDiff));
    kopie.Schreibe(K::meGitterW, kopie.Lies(K::meGitterW));
    kopie.Schreibe(K::HauptWinState, kopie.Lies(K::HauptWinState));
    kopie.Schreibe(K::CallSuffixe[4], kopie.Lies(K::CallSuffixe[4]));
    EXPECT_EQ(kopie, kv);
}

TEST(SetupRecords, ShortOrLongImagesArePaddedOrCut) {
    std::vector<Byte> kurz(100, 0xAA);
    // Braces are needed: with parentheses this line would declare a function with a parameter
    // named kurz.
    TSetupKvBild kv{std::span<const Byte>(kurz)};
    EXPECT_EQ(kv.Bytes()[99], 0xAA);
    EXPECT_EQ(kv.Bytes()[100], 0);
    std::vector<Byte> lang(4000, 0x55);
    TSetupKvBild kv2{std::span<const Byte>(lang)};
    EXPECT_EQ(kv2.Bytes()[3529], 0x55);
}

TEST(SetupRecords, FieldOutsideTheRecordRaises) {
    TSetupKvBild kv;
    // Four bytes from 3528 would end at 3532, two behind the record.
    EXPECT_THROW(kv.Lies(FInt{3528}), Exception);
    // The text "x" alone would fit. The whole extent of the field is checked, not the length of
    // the text.
    EXPECT_THROW(kv.Schreibe(FStr{3520, 20}, "x"), Exception);
}
