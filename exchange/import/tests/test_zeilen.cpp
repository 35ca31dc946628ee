// The line parsers of the contest formats.
#include "exchange/import/import_fkt.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// call | date | time | band | freq | mode | rsts1..4 | rstr1..4
std::string Teile(const TQSOZeilenTeile& t) {
    std::string r;
    for (const String* s : {&t.call, &t.datum, &t.utc, &t.band, &t.freq, &t.mode, &t.rsts1, &t.rsts2, &t.rsts3, &t.rsts4,
                            &t.rstr1, &t.rstr2, &t.rstr3, &t.rstr4})
        r += U8(*s) + "|";
    return r;
}

TEST(Zeilen, CabrilloFindsTheCallBetweenExchangesOfEqualLength) {
    struct Fall {
        const char16_t* zeile;
        const char* teile;
    };
    const Fall faelle[] = {
        // kHz stay the frequency, with its band.
        {u"QSO: 14025 CW 2024-05-01 1205 DL1ABC 599 001 OK1XYZ 599 017",
         "OK1XYZ|2024-05-01|12:05|20M|14.025|CW|599|001|||599|017|||"},
        // A third part on each side moves the call on; a trailing transmitter number is dropped.
        {u"qso: 14025 CW 2024-05-01 1205 DL1ABC 599 001 B OK1XYZ 599 017 A 1",
         "OK1XYZ|2024-05-01|12:05|20M|14.025|CW|599|001|B||599|017|A||"},
        // A VHF line with locators on both sides; a band designator gives the band's frequency.
        {u"QSO: 144 PH 2024-05-04 1400 DL1ABC 59 001 JO62QM OK1XYZ 59 017 JN79AB",
         "OK1XYZ|2024-05-04|14:00|2M|144|SSB|59|001|JO62QM||59|017|JN79AB||"},
        // Serial and locator joined by "/" on the sent side.
        {u"QSO: 432 PH 2024-05-04 1400 DL1ABC 59 001/JO62QM OK1XYZ 59 017/JN79AB",
         "OK1XYZ|2024-05-04|14:00|70CM|430|SSB|59|001|JO62QM||59|017|JN79AB||"},
    };
    for (const Fall& f : faelle) {
        TQSOZeilenTeile t;
        bool qsoda = false;
        EXPECT_TRUE(TImportFkt::ImportQSOCabrillo(f.zeile, t, qsoda)) << U8(f.zeile);
        EXPECT_TRUE(qsoda);
        EXPECT_EQ(Teile(t), f.teile) << U8(f.zeile);
    }
    TQSOZeilenTeile t;
    bool qsoda = true;
    EXPECT_FALSE(TImportFkt::ImportQSOCabrillo(u"  QSO: 14025 CW 2024-05-01 1205 DL1ABC 599 OK1XYZ 599", t, qsoda));
    EXPECT_FALSE(qsoda);
}

TEST(Zeilen, StfReadsTheColumnsItsOrderLineNames) {
    String header;
    bool qsoda = false;
    TQSOZeilenTeile t;
    EXPECT_FALSE(TImportFkt::ImportQSOSTF(u"20240501 1205 20M CW DL1ABC", header, t, qsoda));
    EXPECT_EQ(Teile(t), "||||||||||||||");
    EXPECT_FALSE(TImportFkt::ImportQSOSTF(u"QSOORDER date time band mode call srst sent rrst rcvd", header, t, qsoda));
    EXPECT_EQ(U8(header), "DATE TIME BAND MODE CALL SRST SENT RRST RCVD");
    EXPECT_FALSE(TImportFkt::ImportQSOSTF(u"QSOLIST", header, t, qsoda));
    EXPECT_TRUE(qsoda);
    EXPECT_TRUE(TImportFkt::ImportQSOSTF(u"20240501  1205 20M CW ok1xyz 599 001/B 599 -", header, t, qsoda));
    EXPECT_EQ(Teile(t), "OK1XYZ|2024-05-01|12:05|20M|14|CW|599|001|B||599||||");
    EXPECT_FALSE(TImportFkt::ImportQSOSTF(u"ENDQSOLIST", header, t, qsoda));
    EXPECT_FALSE(qsoda);
}

TEST(Zeilen, EdiReadsItsRecordSectionOnly) {
    bool qsoda = false;
    TQSOZeilenTeile t;
    EXPECT_FALSE(TImportFkt::ImportQSOEdi(u"240501;1205;OK1XYZ;1;59;001;59;017;;JN79AB;1;;N;N;", t, qsoda));
    EXPECT_FALSE(TImportFkt::ImportQSOEdi(u"[QSORecords;2]", t, qsoda));
    EXPECT_TRUE(qsoda);
    EXPECT_TRUE(TImportFkt::ImportQSOEdi(u"240501;1205;ok1xyz;2;599;001;599;017;-;JN79AB;120;;N;N;", t, qsoda));
    EXPECT_EQ(Teile(t), "OK1XYZ|2024-05-01|12:05|||CW|599|001|||599|017||JN79AB|");
    EXPECT_TRUE(TImportFkt::ImportQSOEdi(u"240501;1206;OK2AA;0;59;002;59;018;;JN89;", t, qsoda));
    EXPECT_EQ(U8(t.mode), "");
    // A line of the next section ends the records.
    EXPECT_FALSE(TImportFkt::ImportQSOEdi(u"[END; Korvane]", t, qsoda));
    EXPECT_FALSE(qsoda);
    EXPECT_FALSE(TImportFkt::ImportQSOEdi(u"240501;1207;OK3BB;1;59;003;59;019;;JN99;", t, qsoda));
}

}  // namespace
