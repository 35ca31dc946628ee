// The stored search records byte for byte: an image of the classic fields laid down at its offsets
// and read through the record, the 48-bit reals of the frequencies both ways, and the stored form
// of the free conditions with its 50-character values.
#include "log/check/log_check_typen.h"
#include "platform/rtl/textconv.h"
#include "tables/qso/qso_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

void Text(std::vector<Byte>& b, std::size_t off, const std::string& s) {
    b[off] = static_cast<Byte>(s.size());
    std::memcpy(b.data() + off + 1, s.data(), s.size());
}

void Ganz(std::vector<Byte>& b, std::size_t off, std::int32_t v) {
    for (int i = 0; i < 4; ++i) b[off + static_cast<std::size_t>(i)] = static_cast<Byte>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
}

TEST(LogCheckTypen, ClassicFieldsReadFromAnImageLaidDownAtTheirOffsets) {
    std::vector<Byte> b(410, 0);
    Text(b, 35, "DL1AA,F5XY");
    Ganz(b, 50, 739000);
    Ganz(b, 54, -1);
    Text(b, 58, "Hans");
    const Byte sieben[6] = {0x83, 0, 0, 0, 0, 0x60};  // 7.0: 1.75 * 2^2
    std::memcpy(b.data() + 107, sieben, 6);
    b[119] = 'J';
    Text(b, 120, "SSB,CW");
    b[191] = 1;    // IOTANr, written as 1 by an older version: on as well
    b[264] = 255;  // M1
    b[333] = 255;  // M10
    b[337] = 255;  // L10
    Text(b, 286, "B12");
    Text(b, 339, ",FT8");
    b[285] = 255;  // RZdoppelt
    TLCListe r{};
    std::memcpy(static_cast<void*>(&r), b.data(), b.size());
    EXPECT_EQ(r.CALL.view(), "DL1AA,F5XY");
    EXPECT_EQ(std::int32_t{r.VDatum}, 739000);
    EXPECT_EQ(std::int32_t{r.BDatum}, -1);
    EXPECT_EQ(r.Name.view(), "Hans");
    EXPECT_EQ(Real48Wert(r.VFreq), 7.0);
    EXPECT_EQ(Real48Wert(r.BFreq), 0.0);
    EXPECT_EQ(r.QSL_r, 'J');
    EXPECT_EQ(LCListeModi(r), "SSB,CW,FT8");
    EXPECT_NE(r.IOTANr, 0);
    EXPECT_EQ(r.DIGNr, 0);
    EXPECT_NE(LCListeM(r, 1), 0);
    EXPECT_EQ(LCListeM(r, 2), 0);
    EXPECT_NE(LCListeM(r, 10), 0);
    EXPECT_NE(LCListeL(r, 10), 0);
    EXPECT_EQ(LCListeL(r, 9), 0);
    EXPECT_EQ(r.DOK8.view(), "B12");
    EXPECT_NE(r.RZdoppelt, 0);
    // Back into bytes unchanged.
    std::vector<Byte> zurueck(410);
    std::memcpy(zurueck.data(), &r, zurueck.size());
    EXPECT_EQ(zurueck, b);
}

TEST(LogCheckTypen, FrequenciesComeBackAsTyped) {
    struct Fall {
        double mhz;
        std::vector<Byte> bytes;  // empty: not checked
    } faelle[] = {
        {0.0, {0, 0, 0, 0, 0, 0}},
        {1.0, {0x81, 0, 0, 0, 0, 0}},
        {7.0, {0x83, 0, 0, 0, 0, 0x60}},
        {-7.0, {0x83, 0, 0, 0, 0, 0xE0}},
        {14.074, {}},
        {7.0105, {}},
        {0.1357, {}},
        {144.3, {}},
        {10368.2, {}},
        {1e-40, {0, 0, 0, 0, 0, 0}},  // below the smallest 48-bit real
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.mhz);
        const TReal48 r = DoubleToReal48(f.mhz);
        if (!f.bytes.empty()) EXPECT_EQ(std::vector<Byte>(r.b, r.b + 6), f.bytes);
        const double zurueck = Real48Wert(r);
        EXPECT_EQ(zurueck, f.mhz < 1e-30 && f.mhz > 0 ? 0.0 : f.mhz);
        // In millionths of a MHz the value keeps its integer part exactly.
        if (f.mhz > 0) EXPECT_EQ(static_cast<Int64>(zurueck * 1000000.0 + 1e-6), static_cast<Int64>(f.mhz * 1000000.0 + 1e-6));
    }
}

TEST(LogCheckTypen, StoredConditionsCutValuesToFiftyCharactersAndNameTheRows) {
    TRecLogCheckValuesErweitert14 w{};
    w[0] = {2, 9, u"DL"};
    w[2] = {19, 1, String(u"Ä") + String(59, u'x')};
    w[13] = {20, 7, String(50, u'q')};
    TRecLogCheckValues14 s{};
    EXPECT_EQ(LCWerteSpeicherform(w, s), std::vector<int>{3});
    const Byte* bild = reinterpret_cast<const Byte*>(s.data());
    EXPECT_EQ(bild[0], 2);
    EXPECT_EQ(bild[1], 9);
    EXPECT_EQ(bild[2], 2);
    EXPECT_EQ(bild[3], 'D');
    EXPECT_EQ(bild[2 * 53 + 2], 50);
    EXPECT_EQ(bild[2 * 53 + 3], 0xC4);  // Windows-1252
    EXPECT_EQ(bild[13 * 53 + 2], 50);
    const TRecLogCheckValuesErweitert14 a = LCWerteArbeitsform(s);
    EXPECT_EQ(a[2].w, w[2].w.substr(0, 50));
    EXPECT_EQ(a[13].w, w[13].w);
    EXPECT_EQ(a[1].f, 0);
}

}  // namespace
