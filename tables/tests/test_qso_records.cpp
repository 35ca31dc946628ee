#include "tables/qso/qso_records.h"
#include "tables/qso/zeilen_maske.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

TZuvuzevTs leer() { return TZuvuzevTs{}; }

const Byte* roh(const void* p) { return static_cast<const Byte*>(p); }

bool alleNull(const TZuvuzevTs& r, Integer ab) {
    for (Integer i = ab; i < LBGroesse; ++i)
        if (r.LB[i] != 0) return false;
    return true;
}

// Fills the block with entries of field 99 until exactly `laenge` bytes are used.
void fuelle(TZuvuzevTs& r, Integer laenge) {
    Integer p = 0;
    Byte nr = 100;
    while (p < laenge) {
        Integer l = std::min<Integer>(255, laenge - p);
        if (laenge - p - l > 0 && laenge - p - l < 3) l -= 3;
        r.LB[p] = static_cast<Byte>(l);
        r.LB[p + 1] = nr++;
        std::memset(r.LB + p + 2, 'x', static_cast<size_t>(l - 2));
        p += l;
    }
    r.LBLaenge = laenge;
}

}  // namespace

TEST(QsoRecord, HeaderAndBlockAreByteExact) {
    TZuvuzevTs r = leer();
    EXPECT_TRUE(std::all_of(roh(&r), roh(&r) + sizeof r, [](Byte b) { return b == 0; }));
    r.autore = 0x01020304;
    r.abgleich = 1;
    ASSERT_EQ(LBFeldSchreiben9(r, 2, "DL1ABC"), enumLBSchreiben::eLBGeschrieben);
    const Byte* b = roh(&r);
    EXPECT_EQ(b[4], 0x04);
    EXPECT_EQ(b[7], 0x01);
    EXPECT_EQ(b[8], 8);  // LBLaenge little-endian
    EXPECT_EQ(b[14], 1);
    EXPECT_EQ(b[23], 8);
    EXPECT_EQ(b[24], 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 25), 6), "DL1ABC");

    TZuvuzevTs kopie;
    std::memcpy(&kopie, b, sizeof kopie);
    EXPECT_EQ(LBFeldLesen9(kopie, 2), "DL1ABC");
    EXPECT_EQ(std::memcmp(&kopie, &r, sizeof r), 0);
}

TEST(QsoRecord, Format9SetChangeRemove) {
    TZuvuzevTs r = leer();
    EXPECT_EQ(LBFeldLesen9(r, 2), "");
    LBFeldSchreiben9(r, 2, "DL1ABC");
    LBFeldSchreiben9(r, 1, "24.12.2023");
    LBFeldSchreiben9(r, 19, "Hans");
    EXPECT_EQ(Integer{r.LBLaenge}, 8 + 12 + 6);

    // Setting twice keeps one entry in its place; the following entries move with the length.
    LBFeldSchreiben9(r, 2, "DL1ABCDE");
    EXPECT_EQ(Integer{r.LBLaenge}, 10 + 12 + 6);
    EXPECT_EQ(r.LB[1], 2);
    EXPECT_EQ(LBFeldLesen9(r, 2), "DL1ABCDE");
    EXPECT_EQ(LBFeldLesen9(r, 1), "24.12.2023");
    EXPECT_EQ(LBFeldLesen9(r, 19), "Hans");

    // Empty removes the entry and zeroes what is behind the new end.
    LBFeldSchreiben9(r, 1, "");
    EXPECT_EQ(Integer{r.LBLaenge}, 16);
    EXPECT_EQ(LBFeldLesen9(r, 1), "");
    EXPECT_EQ(LBFeldLesen9(r, 19), "Hans");
    EXPECT_TRUE(alleNull(r, 16));
    EXPECT_EQ(LBFeldSchreiben9(r, 1, ""), enumLBSchreiben::eLBGeschrieben);
    EXPECT_EQ(Integer{r.LBLaenge}, 16);
}

TEST(QsoRecord, Format9LongValueIsCutTo253) {
    TZuvuzevTs r = leer();
    LBFeldSchreiben9(r, 29, std::string(300, 'a'));
    EXPECT_EQ(r.LB[0], 255);
    EXPECT_EQ(Integer{r.LBLaenge}, 255);
    EXPECT_EQ(LBFeldLesen9(r, 29), std::string(253, 'a'));
}

TEST(QsoRecord, Format9FullBlockRefusesAndKeepsRecord) {
    TZuvuzevTs r = leer();
    fuelle(r, 7990);
    TZuvuzevTs vorher = r;
    EXPECT_EQ(LBFeldSchreiben9(r, 2, "123456789"), enumLBSchreiben::eLBVoll);
    EXPECT_EQ(std::memcmp(&r, &vorher, sizeof r), 0);
    EXPECT_EQ(LBFeldSchreiben9(r, 2, "12345678"), enumLBSchreiben::eLBGeschrieben);
    EXPECT_EQ(Integer{r.LBLaenge}, 8000);
    EXPECT_EQ(LBFeldLesen9(r, 2), "12345678");
}

TEST(QsoRecord, Format9LongerReplacementNeverPassesTheBlock) {
    // Field 2 first, then other fields up to 7998 bytes.
    TZuvuzevTs s = leer();
    LBFeldSchreiben9(s, 2, "DL1A");  // 6 bytes
    Integer p = 6;
    Byte nr = 100;
    while (p < 7998) {
        Integer l = std::min<Integer>(255, 7998 - p);
        if (7998 - p - l > 0 && 7998 - p - l < 3) l -= 3;
        s.LB[p] = static_cast<Byte>(l);
        s.LB[p + 1] = nr++;
        std::memset(s.LB + p + 2, 'y', static_cast<size_t>(l - 2));
        p += l;
    }
    s.LBLaenge = 7998;
    TZuvuzevTs vorher = s;
    EXPECT_EQ(LBFeldSchreiben9(s, 2, "DL1ABC"), enumLBSchreiben::eLBGeschrieben);  // +2: fits exactly
    EXPECT_EQ(Integer{s.LBLaenge}, 8000);
    EXPECT_EQ(LBFeldLesen9(s, 100), std::string(253, 'y'));
    vorher = s;
    EXPECT_EQ(LBFeldSchreiben9(s, 2, "DL1ABCD"), enumLBSchreiben::eLBVoll);
    EXPECT_EQ(std::memcmp(&s, &vorher, sizeof s), 0);
}

TEST(QsoRecord, Format9DamagedLists) {
    // A zero length byte before LBLaenge ends the list; a new entry is appended where the
    // readable list ends, so that it reads back.
    TZuvuzevTs r = leer();
    LBFeldSchreiben9(r, 2, "DL1ABC");
    LBFeldSchreiben9(r, 19, "Hans");
    r.LB[8] = 0;
    EXPECT_EQ(LBFeldLesen9(r, 19), "");
    EXPECT_EQ(LBFeldLesen9(r, 2), "DL1ABC");
    EXPECT_EQ(LBFeldSchreiben9(r, 20, "Bonn"), enumLBSchreiben::eLBGeschrieben);
    EXPECT_EQ(LBFeldLesen9(r, 20), "Bonn");
    EXPECT_EQ(Integer{r.LBLaenge}, 14);

    // An entry that reaches past the block: nothing is written, nothing is read behind it.
    TZuvuzevTs f = leer();
    fuelle(f, 7800);
    f.LB[7800] = 250;
    f.LB[7801] = 7;
    f.LBLaenge = 8000;
    TZuvuzevTs vorher = f;
    EXPECT_EQ(LBFeldLesen9(f, 7), "");
    EXPECT_EQ(LBFeldSchreiben9(f, 3, "DL"), enumLBSchreiben::eLBBeschaedigt);
    EXPECT_EQ(std::memcmp(&f, &vorher, sizeof f), 0);

    // An LBLaenge beyond the block is read as 8000.
    TZuvuzevTs g = leer();
    LBFeldSchreiben9(g, 2, "DL1ABC");
    g.LBLaenge = 99999;
    EXPECT_EQ(LBFeldLesen9(g, 2), "DL1ABC");
}

// A field that stands twice: removing or replacing it clears both entries.
TEST(QsoRecord, Format9FieldTwiceIsClearedWhole) {
    const std::string doppelt = std::string("\x08\x02" "DL1ABC") + "\x06\x13" "Hans" + "\x08\x02" "XXXXXX";
    auto block = [&] {
        TZuvuzevTs r = leer();
        std::memcpy(r.LB, doppelt.data(), doppelt.size());
        r.LBLaenge = static_cast<Integer>(doppelt.size());
        return r;
    };
    struct Fall {
        const char* wert;
        Integer laenge;
    } faelle[] = {{"", 6}, {"DL9Z", 12}};
    for (const Fall& f : faelle) {
        TZuvuzevTs r = block();
        EXPECT_EQ(LBFeldSchreiben9(r, 2, f.wert), enumLBSchreiben::eLBGeschrieben) << f.wert;
        EXPECT_EQ(LBFeldLesen9(r, 2), f.wert);
        EXPECT_EQ(LBFeldLesen9(r, 19), "Hans");
        EXPECT_EQ(Integer{r.LBLaenge}, f.laenge) << f.wert;
        EXPECT_TRUE(alleNull(r, f.laenge));
        LBFeldSchreiben9(r, 2, "");
        EXPECT_EQ(LBFeldLesen9(r, 2), "");
    }
}

TEST(QsoRecord, Format6FixedAndSeparatedBlocks) {
    TZuvuzevTs r = leer();
    const char f6[] = "\x03" "ABC" "\x00" "\x04" " xy ";
    std::memcpy(r.LB, f6, 10);
    EXPECT_EQ(LBFeldLesen6(r, 1), u"ABC");
    EXPECT_EQ(LBFeldLesen6(r, 2), u"");
    EXPECT_EQ(LBFeldLesen6(r, 3), u"xy");
    EXPECT_EQ(LBFeldLesen6(leer(), 5), u"");

    DBFeld felder[52] = {};
    felder[0].anz = 6;
    felder[1].anz = 4;
    felder[2].anz = 3;
    TZuvuzevTs f = leer();
    LBFeldSchreibenFest(f, felder, 1, u"DL1ABCDEF");
    LBFeldSchreibenFest(f, felder, 2, u"Al");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.LB + 1), 10), "DL1ABCAl  ");
    EXPECT_EQ(LBFeldLesenFest(f, felder, 1, false), u"DL1ABC");
    EXPECT_EQ(LBFeldLesenFest(f, felder, 2, false), u"Al");
    // Format 3: the first byte is the used length; a field starting beyond it is empty, one
    // reaching past it is cut.
    f.LB[0] = 8;
    EXPECT_EQ(LBFeldLesenFest(f, felder, 2, true), u"Al");
    f.LB[0] = 7;
    EXPECT_EQ(LBFeldLesenFest(f, felder, 2, true), u"A");
    EXPECT_EQ(LBFeldLesenFest(f, felder, 3, true), u"");

    TZuvuzevTs g = leer();
    const char z[] = "DL1ABC;20231224;;Hans";
    std::memcpy(g.LB, z, sizeof z - 1);
    g.LBLaenge = sizeof z - 1;
    EXPECT_EQ(LBFeldLesenGetrennt(g, u';', 1, false), u"DL1ABC");
    EXPECT_EQ(LBFeldLesenGetrennt(g, u';', 3, false), u"");
    EXPECT_EQ(LBFeldLesenGetrennt(g, u';', 4, false), u"Hans");
    EXPECT_EQ(LBFeldLesenGetrennt(g, u';', 5, false), u"");
    // The 8-bit line with characters of the code page, also as separator.
    TZuvuzevTs u = leer();
    const char uz[] = "M\xFCller\xA7\xC4rger\xA7";
    std::memcpy(u.LB, uz, sizeof uz - 1);
    u.LBLaenge = sizeof uz - 1;
    EXPECT_EQ(LBFeldLesenGetrennt(u, u'\u00A7', 1, false), u"M\u00FCller");
    EXPECT_EQ(LBFeldLesenGetrennt(u, u'\u00A7', 2, false), u"\u00C4rger");
    EXPECT_EQ(LBFeldLesenGetrennt(u, u'\u00A7', 3, false), u"");
    EXPECT_EQ(LBFeldLesenGetrennt(u, u'\u00A7', 4, false), u"");
    TZuvuzevTs h = leer();
    h.LB[0] = 5;
    std::memcpy(h.LB + 1, "AB,CD", 5);
    EXPECT_EQ(LBFeldLesenGetrennt(h, u',', 2, true), u"CD");

    // A value holding the separator or the mask byte comes back whole; a mask byte that starts
    // no mask sequence (as a line of an earlier run may hold) stays as it is.
    TZuvuzevTs m = leer();
    const std::string mz = LBWertMaskieren("a;b", ';') + ";" + LBWertMaskieren("x\x10" "0y", ';') + ";c\x10z";
    std::memcpy(m.LB, mz.data(), mz.size());
    m.LBLaenge = static_cast<Integer>(mz.size());
    EXPECT_EQ(LBFeldLesenGetrennt(m, u';', 1, false), u"a;b");
    EXPECT_EQ(LBFeldLesenGetrennt(m, u';', 2, false), u"x\x10" u"0y");
    EXPECT_EQ(LBFeldLesenGetrennt(m, u';', 3, false), u"c\x10z");
}

TEST(QsoRecord, FixedColumnConversions) {
    DBFeld d{};
    d.formattyp = 'D';
    d.anz = 8;
    EXPECT_EQ(LBFestKonvertiere(d, u"24.12.2023"), u"20231224");
    d.anz = 6;
    EXPECT_EQ(LBFestKonvertiere(d, u"2023-12-24"), u"231224");
    DBFeld t{};
    t.formattyp = 'T';
    t.Format = "hhmm";
    EXPECT_EQ(LBFestKonvertiere(t, u"18:05"), u"1805");
    t.Format = "";
    EXPECT_EQ(LBFestKonvertiere(t, u"18:05"), u"18:05");
    DBFeld x{};
    EXPECT_EQ(LBFestKonvertiere(x, u"frei"), u"frei");
}

TEST(QsoRecord, Real48) {
    struct Fall {
        double v;
        Byte b[6];
    } faelle[] = {
        {0.0, {0, 0, 0, 0, 0, 0}},
        {1.0, {0x81, 0, 0, 0, 0, 0}},
        {-2.0, {0x82, 0, 0, 0, 0, 0x80}},
        {0.5, {0x80, 0, 0, 0, 0, 0}},
        {1.5, {0x81, 0, 0, 0, 0, 0x40}},
    };
    for (const auto& f : faelle) {
        TReal48 r = DoubleToReal48(f.v);
        EXPECT_EQ(std::memcmp(r.b, f.b, 6), 0) << f.v;
        EXPECT_EQ(Real48ToDouble(r), f.v);
    }
    for (double v : {14.2, 3.573, 144.3005, 0.1357, 10368.1}) EXPECT_NEAR(Real48ToDouble(DoubleToReal48(v)), v, v * 1e-11);
}

TEST(QsoRecord, SmallRecordsAndOldFormatLayout) {
    TQSLvia q{};
    q.qvCall = "DL1ABC";
    q.qvDatum = 154000;
    q.qvQSL_via = "DK0XX";
    const Byte* b = roh(&q);
    EXPECT_EQ(b[4], 6);
    EXPECT_EQ(b[5], 'D');
    EXPECT_EQ(b[19] | (b[20] << 8) | (b[21] << 16), 154000);
    EXPECT_EQ(b[27], 5);

    TLogNotiz n{};
    n.lnLogB = 12;
    n.lnCall = "DL1ABC";
    std::memcpy(n.lnNote, "Hallo", 5);
    b = roh(&n);
    EXPECT_EQ(b[4], 12);
    EXPECT_EQ(b[8], 6);
    EXPECT_EQ(b[31], 'H');

    TZuvUzevN2000 a{};
    EXPECT_TRUE(std::all_of(roh(&a), roh(&a) + sizeof a, [](Byte x) { return x == 0; }));
    EXPECT_EQ(Real48ToDouble(a.amFreq1_r48), 0.0);
    a.amFreq1_r48 = DoubleToReal48(1.0);
    a.amDOK8 = "B01";
    a.ncrack = 0x55;
    b = roh(&a);
    EXPECT_EQ(b[52], 0x81);
    EXPECT_EQ(b[281], 3);
    EXPECT_EQ(b[282], 'B');
    EXPECT_EQ(b[290], 0x55);
}

// The one-walk reader answers for every number what the single-field reader answers: the first
// of two entries of a number, nothing behind a zero length byte, an entry cut by LBLaenge or one
// reaching past the block.
TEST(QsoRecord, Format9AllFieldsInOneWalkAgreeWithTheSingleReads) {
    auto eintrag = [](TZuvuzevTs& r, Integer& p, Byte nr, const std::string& w) {
        r.LB[p] = static_cast<Byte>(w.size() + 2);
        r.LB[p + 1] = nr;
        std::memcpy(r.LB + p + 2, w.data(), w.size());
        p += static_cast<Integer>(w.size()) + 2;
    };
    std::vector<TZuvuzevTs> faelle;
    {
        TZuvuzevTs r = leer();
        Integer p = 0;
        eintrag(r, p, 2, "DL1ABC");
        eintrag(r, p, 19, "Hans");
        eintrag(r, p, 2, "DK2XY");  // the second entry of 2 is not read
        eintrag(r, p, 255, "x");
        r.LBLaenge = p;
        faelle.push_back(r);
        r.LBLaenge = p - 3;  // the last entry cut by the used length
        faelle.push_back(r);
        r.LB[8] = 0;  // a zero length byte after the first entry ends the list
        r.LBLaenge = p;
        faelle.push_back(r);
    }
    {
        TZuvuzevTs r = leer();
        fuelle(r, LBGroesse - 10);
        Integer p = LBGroesse - 10;
        eintrag(r, p, 7, "DOK");
        r.LB[p] = 200;  // reaches past the block
        r.LB[p + 1] = 8;
        r.LBLaenge = LBGroesse;
        faelle.push_back(r);
    }
    for (size_t k = 0; k < faelle.size(); ++k) {
        std::array<std::string_view, 256> alle;
        LBFelderLesen9(faelle[k], alle);
        for (int nr = 0; nr < 256; ++nr)
            EXPECT_EQ(std::string(alle[nr]), LBFeldLesen9(faelle[k], static_cast<Byte>(nr))) << k << " " << nr;
    }
}
