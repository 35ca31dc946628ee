// The rig control: its rig table, the decoding of every make's replies, and the transceiver on a
// pseudo-terminal with the test's own rigs: greeting, polls and close, frequency and mode
// commands, the failures of the connection and the restore of the rig's own setting.
#include "core/settings/setups.h"
#include "devices/link/cat_ss.h"
#include "devices/link/tests/common/pty_rig.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/datetime.h"
#include "platform/vcl/extctrls.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using kv::test::TPtyRig;
using kv::test::TRigArt;

namespace {

// These tests check the rig control at three levels. The table tests ask for models, rates and
// addresses without a port; the decoding tests put a reply straight into the receive buffer of
// port object 1 and let a fresh TCatSS read it; the terminal tests drive the program's own oCatSS
// against a TPtyRig and compare the bytes that arrive there. Settings, dialog hooks, the form
// message sink and oCatSS are shared by the whole process, so a test puts back what it changes. On
// the terminal the rig and its slot must be set up before opening.
std::string H(std::initializer_list<int> l) {
    std::string s;
    for (int b : l) s += static_cast<char>(b);
    return s;
}
std::string U8(const String& s) { return StringToUtf8(s); }

// The CAT state messages posted to the forms (their wp), while the sink is installed.
class TCatMeldungen final : public IFormMeldungSink {
public:
    // The sink found here is put back by the destructor, so these objects have to be destroyed in
    // the reverse order of their creation.
    TCatMeldungen() : vorher_(GetFormMeldungSink()) { SetFormMeldungSink(this); }
    ~TCatMeldungen() override { SetFormMeldungSink(vorher_); }
    bool ScreenExists() const override { return true; }
    // Each message is passed on to the earlier sink after it was looked at, so recording does not
    // cut off the program's own receivers.
    void PostToAllForms(const TFormMeldung& m) override {
        if (m.Meldung == WMCatStatus) zustaende.push_back(static_cast<int>(m.wp));
        if (vorher_) vorher_->PostToAllForms(m);
    }
    int Anzahl(int z) const { return static_cast<int>(std::count(zustaende.begin(), zustaende.end(), z)); }
    std::vector<int> zustaende;

private:
    IFormMeldungSink* vorher_;
};

// ---------------------------------------------------------------- rig table

TEST(CatRigTable, TheSectionsListTheirModelsInTableOrder) {
    TCatSS cat;
    TStringList l;
    cat.GetTRXTypen(l, 1);
    ASSERT_EQ(l.Count(), 78);
    EXPECT_EQ(l[0], u"IC-271");
    // The position in the list is the type number used in the rest of the file: 65 is also the
    // type stored for the IC-7300.
    EXPECT_EQ(l[65], u"IC-7300");
    EXPECT_EQ(l[77], u"IC-7760");
    cat.GetTRXTypen(l, 3);
    ASSERT_EQ(l.Count(), 42);
    EXPECT_EQ(l[0], u"FT-747");
    EXPECT_EQ(l[41], u"FT-818");
    EXPECT_FALSE(l.Sorted());
    // The list is reused without being emptied here. Section 7 leaves one entry in it, so the 0
    // expected for section 0 also shows that GetTRXTypen clears the list first.
    const std::pair<int, int> groessen[] = {{2, 10}, {4, 3}, {5, 4}, {6, 1}, {7, 1}, {0, 0}, {8, 0}};
    for (auto [manu, n] : groessen) {
        cat.GetTRXTypen(l, manu);
        EXPECT_EQ(l.Count(), n) << manu;
    }
    cat.GetTRXTypen(l, 2);
    EXPECT_EQ(l[5], Uebersetze(u"[alle anderen]"));
}

TEST(CatRigTable, BaudRatesAddressAndThePreselectedRate) {
    TCatSS cat;
    TStringList l;
    auto raten = [&] {
        std::string s;
        for (Integer i = 0; i < l.Count(); ++i) s += (i ? " " : "") + U8(l[i]);
        return s;
    };
    PoSetupGeraete g = Setups().getGeraete();
    // The slots belong to the shared settings, hence the copy. The loop below uses only EXPECT
    // checks, so a failing row still reaches the line that writes the copy back.
    const ToSetupGeraeteCAT alt = g->CAT;
    // Slots 1 and 3 hold different rates to show that the preselection follows the slot number.
    // 9600 is entry 3 of the ICOM list, and 57600 is entry 2 of "4800 9600 57600". A stored rate
    // that the list lacks gives entry 0, as 9600 does for the single "1200".
    g->CAT.EinCAT[1].RS232.Baud = u"9600";
    g->CAT.EinCAT[3].RS232.Baud = u"57600";
    struct Fall {
        Integer nr, manu, typ;
        const char16_t* name;
        const char* raten;
        Integer baudnr;
        bool ergebnis;
    };
    const Fall faelle[] = {
        {1, 1, 65, u"", "300 1200 4800 9600 19200 38400 57600 115200", 3, true},
        {1, 5, 0, u"", "1200", 0, true},
        {3, 6, 0, u"", "57600", 0, true},
        {1, 7, 0, u"", "4800", 0, true},
        {1, 2, 0, u"TS-590S", "1200 4800 9600 19200 38400 57600 115200", 2, true},
        {1, 3, 0, u"", "4800", 0, true},
        {1, 3, 24, u"", "4800 9600 19200 38400 57600 115200", 1, true},
        {3, 3, 1, u"", "4800 9600 57600", 2, true},
        {1, 2, 1, u"", "4800 9600 19200 38400 57600 115200", 1, true},
        {1, 1, -1, u"", "", -1, false},
        {1, 4, 3, u"", "", -1, true},
    };
    for (const Fall& f : faelle) {
        // Both output values start with marks no valid result would have. "xx" must survive unless
        // an ICOM type of 0 or more is asked for, while the index must be overwritten in each row,
        // with -1 where the list stays empty.
        String adr = u"xx";
        Integer baudnr = 99;
        EXPECT_EQ(cat.GetTRXBaudUndCIV(f.nr, l, f.manu, f.typ, f.name, adr, baudnr), f.ergebnis) << f.manu << "/" << f.typ;
        EXPECT_EQ(raten(), f.raten) << f.manu << "/" << f.typ;
        EXPECT_EQ(baudnr, f.baudnr) << f.manu << "/" << f.typ;
        EXPECT_EQ(adr, f.manu == 1 && f.typ >= 0 ? u"94" : u"xx") << f.manu << "/" << f.typ;
    }
    g->CAT = alt;
}

TEST(CatRigTable, CatStrToIntReadsHexAfterDollarAndPlainDigits) {
    // Text that is not a number as a whole gives 0, just as a real zero would: a stray letter, a
    // comma, a sign, a lone dollar or nine hex digits, which are too many. "$5E" is 5 * 16 + 14 =
    // 94, and blanks around the digits do no harm.
    const std::pair<const char16_t*, Integer> faelle[] = {
        {u"$5E", 94}, {u"$5G", 0}, {u" 12 ", 12}, {u"1,2", 0}, {u"", 0}, {u"$", 0}, {u"$a4", 164}, {u"-3", 0},
        {u"12a", 0}, {u"$FFFFFFFFF", 0}};
    for (auto [t, v] : faelle) EXPECT_EQ(CatStrToInt(String(t)), v) << U8(t);
}

// ---------------------------------------------------------------- reply decoding

class CatDecodeTest : public ::testing::Test {
protected:
    // The port object outlives the test while `cat` is new for each one. Bytes left over from
    // another test would stand in front of the first reply.
    void SetUp() override { RS232Objekte[1]->strRs232Rx.clear(); }
    void TearDown() override { RS232Objekte[1]->strRs232Rx.clear(); }
    // Make, type and address are set directly, without opening a port. The tag is the ICOM address
    // as hex text; the decoder leaves ICOM frames untouched while it is empty.
    void Geraet(Byte manu, Byte typ, const AnsiString& tag = "") {
        cat.bytTrxManufact_ = manu;
        cat.bytTrxTyp_ = typ;
        cat.strTag = tag;
    }
    // The buffer is replaced, not extended, so what an earlier call left behind cannot mix with
    // the new reply. Binary replies of ICOM and YAESU are given as hex text, two characters for a
    // byte, and TENTEC ones as raw bytes.
    void Lies(const std::string& puffer) {
        RS232Objekte[1]->strRs232Rx = puffer;
        cat.ReadTrxAnswer();
    }
    std::string Rest() const { return RS232Objekte[1]->strRs232Rx; }
    TCatSS cat;
};

// A KENWOOD "IF" reply: eleven digits of hertz, `mode` as character 30 and `vfo` as character 31.
std::string IF(const std::string& hz, char mode, char vfo, size_t laenge = 38) {
    // "IF" and eleven digits make 13 characters. Filling up to 29 puts the mode at character 30
    // and the VFO at 31; filling to 37 and adding the semicolon gives the usual 38.
    std::string r = "IF" + hz;
    r.resize(29, '0');
    r += mode;
    r += vfo;
    r.resize(laenge - 1, '0');
    return r + ";";
}

TEST_F(CatDecodeTest, TheRepliesOfEveryMakeGiveFrequencyAndMode) {
    struct Fall {
        const char* was;
        Byte manu, typ;
        AnsiString tag;
        std::string puffer;
        const char16_t* qrg;
        const char16_t* mode;
        std::string rest;
    };
    // The frequency travels in BCD with the lowest byte first: 00 40 07 14 00 read backwards is
    // 0014074000 hertz. E0 is the receiver and 5E the sender, so the program's own echo is known
    // by the swapped pair 5E E0.
    const std::string fd = "FEFEE05E030040071400FD";
    // The block is 690 hex characters, that is 345 bytes, the length TPtyRig also sends. The
    // frequency sits at offset 2 and the mode at 48; one character less and nothing may be
    // decoded.
    std::string ft747(690, '0');
    ft747.replace(2, 10, "0014074000");
    ft747.replace(48, 2, "08");
    std::string ft1000 = "00" + std::string("0102CA0") + std::string(23, '0');  // 1060000: 10.6 MHz
    ft1000.replace(14, 2, "01");
    // The last column tells what has to stay in the buffer. Complete ICOM, KENWOOD and TENTEC
    // replies are consumed and an unfinished frame is kept for the bytes still to come. YAESU
    // replies have no such handling: each of their rows expects the whole buffer to remain.
    const Fall faelle[] = {
        {"ICOM frequency", 1, 65, "5E", fd, u"14.074000", u"", ""},
        {"ICOM mode", 1, 65, "5E", "FEFEE05E040302FD", u"", u"CW", ""},
        {"ICOM own echo", 1, 65, "5E", "FEFE5EE003FD", u"", u"", ""},
        {"ICOM two frames at once", 1, 65, "5E", fd + "FEFEE05E040001FD", u"14.074000", u"LSB", ""},
        {"ICOM frame still arriving", 1, 65, "5E", "FEFEE05E03004007", u"", u"", "FEFEE05E03004007"},
        {"ICOM garbage before a frame", 1, 65, "5E", "3FD4" + fd, u"14.074000", u"", ""},
        {"ICOM frame cut off by the next", 1, 65, "5E", "FEFEE05E0300" + fd, u"14.074000", u"", ""},
        {"ICOM transceive", 1, 65, "5E", "FEFE005E000000071400FD", u"14.070000", u"", ""},
        {"ICOM FF", 1, 65, "5E", "FEFEE05E03FFFD", u"", u"", ""},
        {"ICOM four BCD bytes", 1, 48, "04", "FEFEE00403" "00400714" "FD", u"14.074000", u"", ""},
        {"ICOM 735 four bytes", 1, 16, "04", "FEFEE00403" "00400714" "FD", u"14.074000", u"", ""},
        {"ICOM mode above the table", 1, 65, "5E", "FEFEE05E042001FD", u"", u"", ""},
        {"ICOM PSK", 1, 65, "5E", "FEFEE05E041201FD", u"", u"PSK", ""},
        {"ICOM others' frame", 1, 65, "5E", "FEFEE0A4030040071400FD", u"", u"", ""},
        {"ICOM without address", 1, 65, "", fd, u"", u"", fd},
        {"KENWOOD IF", 2, 3, "", IF("00014074000", '2', '0'), u"14.074000", u"USB", ""},
        {"KENWOOD echo and rest", 2, 3, "", "IF;" + IF("00007030000", '3', '0') + "IF0001", u"7.030000", u"CW",
         "IF0001"},
        {"KENWOOD IF without character 31", 2, 3, "", "IF0001407400000000000000000002;", u"", u"", ""},
        {"KENWOOD TS-940 mode at 24", 2, 6, "", [] {
             std::string r = IF("00014074000", '9', '0');
             r[23] = '3';
             return r;
         }(), u"14.074000", u"CW", ""},
        {"KENWOOD letter in the frequency", 2, 3, "", IF("0001407A000", '2', '0'), u"", u"USB", ""},
        {"ELECRAFT K4 RTTY is DATA", 4, 2, "", IF("00014080000", '6', '0'), u"14.080000", u"DATA", ""},
        {"ELECRAFT K4 with its DT", 4, 2, "", "DT3;" + IF("00014080000", '6', '0'), u"14.080000", u"PSK", ""},
        {"ELECRAFT memory keeps the old frequency", 4, 1, "", IF("00014080000", '2', '2'), u"", u"USB", ""},
        {"POWERSDR IF", 6, 0, "", IF("00014074000", '2', '0'), u"14.074000", u"USB", ""},
        {"FT-847", 3, 1, "", "0140740001", u"14.074000", u"USB", "0140740001"},
        {"FT-847 narrow FM", 3, 1, "", "0140740088", u"14.074000", u"FM", "0140740088"},
        {"FT-847 with a stray byte", 3, 1, "", "014074000100", u"14.074000", u"USB", "014074000100"},
        {"FT-857", 3, 7, "", "0140740001", u"14.074000", u"USB", "0140740001"},
        {"FT-897", 3, 2, "", "0140740001", u"14.07400", u"USB", "0140740001"},
        {"FT-897 short", 3, 2, "", "01407400", u"", u"", "01407400"},
        {"FT-817 mode byte", 3, 14, "", "014074000A000000", u"14.07400", u"RTTY", "014074000A000000"},
        {"FT-747 whole block", 3, 0, "", ft747, u"14.074000", u"USB", ft747},
        {"FT-747 one short", 3, 0, "", ft747.substr(0, 689), u"", u"", ft747.substr(0, 689)},
        {"FT-1000MP folded", 3, 3, "", ft1000, u"1,8278400", u"USB", ft1000},
        {"YAESU text", 3, 24, "", "FA014074000;MD02;", u"14,0740000", u"USB", "FA014074000;MD02;"},
        {"YAESU text unknown mode", 3, 24, "", "MD0Z;", u"", u"", "MD0Z;"},
        {"FT-991 C4FM", 3, 32, "", "MD0E;", u"", u"C4FM", "MD0E;"},
        {"TENTEC CR inside the frequency", 5, 1, "", H({'A', 0x00, 0xD6, 0x0D, 0x00, '\r'}), u"", u"", ""},
        {"TENTEC ORION mode", 5, 2, "", "@RMM0\r", u"", u"USB", ""},
        {"TENTEC @AF", 5, 2, "", "@AF00140740\r", u"14.0740", u"", ""},
        {"TENTEC mode and frequency", 5, 0, "", H({'M', '3', '3', '\r', 'A', 0x00, 0xD6, 0xC0, 0x90, '\r'}), u"",
         u"CW", ""},
        {"JRC", 7, 0, "", "I002" "14074000\r", u"14.074000", u"USB", ""},
    };
    for (const Fall& f : faelle) {
        Geraet(f.manu, f.typ, f.tag);
        // One decoder object runs through all rows. Without the clearing, a row that expects an
        // empty value would find the result of the row before it.
        cat.strQrgA_.clear();
        cat.strMode_.clear();
        cat.zeitempfangen = 0;
        Lies(f.puffer);
        // The four bytes after the A are a binary number, highest first: 00 D6 0D 00 is 14028032
        // hertz. Its third byte equals CR, so the decoder must not end the reply there. These two
        // rows build the expected text with FloatToStr instead of using their table column.
        if (std::string(f.was) == "TENTEC CR inside the frequency")
            EXPECT_EQ(cat.strQrgA_, Strings().FloatToStr(14.028032)) << f.was;
        else if (std::string(f.was) == "TENTEC mode and frequency")
            EXPECT_EQ(cat.strQrgA_, Strings().FloatToStr(14.074)) << f.was;
        else
            EXPECT_EQ(cat.strQrgA_, f.qrg) << f.was;
        EXPECT_EQ(cat.strMode_, f.mode) << f.was;
        EXPECT_EQ(Rest(), f.rest) << f.was;
        // Only rows that gave a frequency have to show a time of reception; for replies with a
        // mode alone this is left open.
        if (!cat.strQrgA_.empty()) {
            EXPECT_NE(cat.zeitempfangen, 0) << f.was;
        }
    }
}

TEST_F(CatDecodeTest, FlagsEchoesAndTheStateMessage) {
    TCatMeldungen meldungen;
    Geraet(1, 65, "5E");
    cat.bolCWNAR = false;
    // The byte after the mode is the filter: 02 marks CW as narrow, 01 takes the mark back.
    Lies("FEFEE05E040302FD");
    EXPECT_TRUE(cat.bolCWNAR);
    Lies("FEFEE05E040301FD");
    EXPECT_FALSE(cat.bolCWNAR);
    // Each of the two mode replies posts state 2 once. The later checks compare with this same
    // count to show that nothing was added.
    EXPECT_EQ(meldungen.Anzahl(2), 2);
    // The own echo is dropped without a signal and, with nothing decoded, nothing is posted.
    cat.strMode_.clear();
    const unsigned vorher = cat.Antworten();
    Lies("FEFE5EE003FD");
    EXPECT_EQ(cat.Antworten(), vorher);
    EXPECT_EQ(meldungen.Anzahl(2), 2);
    // A letter in a KENWOOD frequency: emptied, no time of reception, nothing posted.
    Geraet(2, 3);
    // The mode digit is 0 here, unlike in the table above, so neither frequency nor mode can be
    // decoded and there is no reason left to post a state.
    Lies(IF("0001407A000", '0', '0'));
    EXPECT_EQ(cat.strQrgA_, u"");
    EXPECT_EQ(cat.zeitempfangen, 0);
    EXPECT_EQ(meldungen.Anzahl(2), 2);
    // FT-847's narrow flags; KENWOOD's VFO B.
    Geraet(3, 1);
    // 88 is the FM code 08 with its top bit set, and that bit is the narrow mark. The plain 08
    // that follows must clear the flag again.
    Lies("0140740088");
    EXPECT_TRUE(cat.bolFMNAR);
    Lies("0140740008");
    EXPECT_FALSE(cat.bolFMNAR);
    Geraet(2, 1);
    Lies(IF("00014074000", '2', '1'));
    EXPECT_TRUE(cat.bolVFOB);
    EXPECT_FALSE(cat.bolVFOA);
}

TEST_F(CatDecodeTest, TranslationPairsAndTransverterRanges) {
    Geraet(2, 3);
    cat.sscatmodetrx[1] = u"USB";
    cat.sscatmodeprog[1] = u"PKTUSB";
    cat.sscatmodetrx[2] = u"PKTUSB";
    cat.sscatmodeprog[2] = u"DIGU";
    // The pairs are applied one after the other, each to the result of the one before: USB becomes
    // PKTUSB by pair 1 and then DIGU by pair 2.
    Lies(IF("00014074000", '2', '0'));
    EXPECT_EQ(cat.strMode_, u"DIGU");
    // With the pairs swapped, pair 1 looks for PKTUSB and finds USB, so only pair 2 takes effect
    // and the result stops at PKTUSB. The order in the settings therefore matters.
    std::swap(cat.sscatmodetrx[1], cat.sscatmodetrx[2]);
    std::swap(cat.sscatmodeprog[1], cat.sscatmodeprog[2]);
    Lies(IF("00014074000", '2', '0'));
    EXPECT_EQ(cat.strMode_, u"PKTUSB");
    cat.ssModenichtabfragen_ = true;
    Lies(IF("00014074000", '2', '0'));
    EXPECT_EQ(cat.strMode_, u"");
    cat.ssModenichtabfragen_ = false;

    cat.ssCatOffsetan_ = true;
    cat.sscatoffsetvon[1] = 28;
    cat.sscatoffsetbis[1] = 30;
    cat.sscatoffset_[1] = 116;
    // When reading, the range is compared with the rig's own frequency and the offset is added:
    // 28.5 lies between 28 and 30, and 28.5 + 116 = 144.5.
    Lies(IF("00028500000", '2', '0'));
    EXPECT_EQ(cat.strQrgA_, u"144,5000000");
    cat.sscatoffsetvon[1] = 50;
    cat.sscatoffsetbis[1] = 0;
    cat.sscatoffset_[1] = 382;
    Lies(IF("00050100000", '2', '0'));
    EXPECT_EQ(cat.strQrgA_, u"432,1000000") << "an upper bound of 0 is open upwards";
    // The value is not shifted, yet its text changes: with offsets switched on it has a comma and
    // seven decimals instead of the "14.074000" of the plain decoding.
    Lies(IF("00014074000", '2', '0'));
    EXPECT_EQ(cat.strQrgA_, u"14,0740000") << "outside the ranges the value stays";
}

TEST_F(CatDecodeTest, AFloodOfFramesDecodesInOnePassAndGarbageStaysBounded) {
    Geraet(1, 65, "5E");
    std::string flut;
    // Frequency and mode frames alternate. The last index, 2999, is odd, so the flood ends with a
    // mode frame and LSB is the state left at the end.
    for (int i = 0; i < 3000; ++i) flut += i % 2 ? "FEFEE05E040001FD" : "FEFEE05E030040071400FD";
    const auto start = std::chrono::steady_clock::now();
    Lies(flut);
    // The limit is meant to catch a decoder whose effort grows much faster than the number of
    // frames waiting.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(cat.strQrgA_, u"14.074000");
    EXPECT_EQ(cat.strMode_, u"LSB");
    EXPECT_EQ(Rest(), "");
    // No frame start ever comes in this text. The rest has to be cut all the same, or a noisy line
    // would let the buffer grow for as long as the port is open.
    Lies(std::string(20000, 'A'));
    EXPECT_LE(Rest().size(), 1024u);
    Geraet(2, 3);
    Lies(std::string(20000, 'x'));
    EXPECT_LE(Rest().size(), 1024u);
}

// ---------------------------------------------------------------- on the pseudo-terminal

// The rig control of the program on COM port 5 (stored as port 4), slot 1.
class CatPtyTest : public ::testing::Test {
protected:
    void SetUp() override {
        altGeraete_ = *Setups().getGeraete();
        altExtern_ = *Setups().getExtern();
        TMessageDialogHooks h = MessageDialogHooks();
        altHooks_ = h;
        // The hook takes the place of the notice dialog, so no test waits for a click. It keeps
        // the heading for later checks and hands the check mark back as it came.
        h.Hinweis = [this](const String&, const String& ueberschrift, const String&, bool, bool check) {
            hinweise.push_back(ueberschrift);
            return check;
        };
        SetMessageDialogHooks(h);
        // An automatic start that failed in an earlier test leaves this flag set on the shared
        // object, and the next automatic start would then be refused.
        cat().autohide = false;
    }
    void TearDown() override {
        cat().anhalten = false;
        // Closing comes first, while the rig still reads its terminal and the settings of the test
        // still apply; some makes are sent a last command here.
        cat().close_(false, u"test", true);
        *Setups().getGeraete() = altGeraete_;
        *Setups().getExtern() = altExtern_;
        SetMessageDialogHooks(altHooks_);
        rig.reset();
    }
    // All terminal tests work on this one object. Flags set on it last beyond the test, so each
    // test has to take back those that would disturb the next.
    static TCatSS& cat() { return *oCatSS; }
    // A rig of the make and type on the port, stored in slot 1.
    TPtyRig& Rig(int manu, int typ, const char16_t* civ = u"94", unsigned char adr = 0x94) {
        // The new rig is started before the old one is destroyed by the assignment. A reference
        // from an earlier call is dangling from here on.
        rig = std::make_unique<TPtyRig>(manu, typ, adr);
        kv::test::ComAuf(5, rig->Pfad());
        ToSetupGeraeteCAT& c = Setups().getGeraete()->CAT;
        c.CAT_Nr = 1;
        c.CAT_Intervall = 500;
        c.CAT_Timer = 1;
        ToSetupGeraeteEinCAT& e = c.EinCAT[1];
        // The slot starts from its defaults, so nothing of the previous table row is carried into
        // this one.
        e = ToSetupGeraeteEinCAT{};
        e.Hersteller = static_cast<Byte>(manu);
        e.Typ = static_cast<Byte>(typ);
        e.Typname = manu == 1 && typ == 65 ? u"IC-7300" : u"Rig";
        e.RS232.Port = 4;
        e.RS232.Baud = u"9600";
        e.RS232.CIV = civ;
        return *rig;
    }
    // The hint text is dropped here; a test that needs it calls open_ itself. `manuell` tells a
    // start by the user from an automatic one, and the two fail with different codes.
    bool Oeffne(bool manuell = true) {
        String hint;
        return cat().open_(hint, nullptr, manuell);
    }
    std::unique_ptr<TPtyRig> rig;
    std::vector<String> hinweise;

private:
    ToSetupGeraete altGeraete_;
    ToSetupExtern altExtern_;
    TMessageDialogHooks altHooks_;
};

TEST_F(CatPtyTest, GreetingPollAndCloseOfEveryMake) {
    struct Fall {
        const char* was;
        int manu, typ;
        std::string gruss;   // sent by the opening (greeting and first poll)
        std::string abfrage; // one more poll
        std::string ende;    // sent by the close
        const char16_t* qrg;
    };
    // 94 is the rig and E0 the program. A poll is two requests, 03 for the frequency and 04 for
    // the mode.
    const std::string ic03 = H({0xFE, 0xFE, 0x94, 0xE0, 0x03, 0xFD}), ic04 = H({0xFE, 0xFE, 0x94, 0xE0, 0x04, 0xFD});
    const Fall faelle[] = {
        {"ICOM", 1, 65, ic03 + ic04, ic03 + ic04, "", u"14.074000"},
        {"KENWOOD", 2, 3, ";ID;IF;", "IF;", "", u"14.074000"},
        {"ELECRAFT K4", 4, 2, "ID;IF;DT;", "IF;DT;", "", u"14.074000"},
        {"POWERSDR", 6, 0, ";ID;IF;", "IF;", "", u"14.074000"},
        {"FT-847", 3, 1, H({0, 0, 0, 0, 0, 0, 0, 0, 0, 3}), H({0, 0, 0, 0, 3}), H({0, 0, 0, 0, 0x80}), u"14.074000"},
        {"FT-767", 3, 26, H({0, 0, 0, 0, 0, 0, 0, 0, 0, 1}), H({0, 0, 0, 0, 1}), H({1, 0, 0, 0, 0}), nullptr},
        {"FT-DX101D", 3, 35, "FA;MD0;", "FA;MD0;", "", u"14,0740000"},
        {"ORION", 5, 2, "?A\r?RMM\r", "?A\r?RMM\r", "", u"14.074"},
        {"JRC", 7, 0, "I\r", "I\r", "", u"14.074000"},
    };
    for (const Fall& f : faelle) {
        TPtyRig& r = Rig(f.manu, f.typ);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(Oeffne()) << f.was;
        // The result is not looked at. After a time-out the comparison that follows fails and
        // shows the bytes that did arrive.
        r.WarteAuf(f.gruss.size(), 300);
        EXPECT_EQ(r.Empfangen(), f.gruss) << f.was;
        if (f.manu == 3 && f.typ == 35) {
            EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(800)) << "400 ms twice";
        }
        // The FT-767 row has no frequency to compare, since the test's rig answers its poll with
        // 86 zero bytes.
        if (!f.qrg) {
        } else if (std::u16string_view(f.qrg) == u"14.074") {
            EXPECT_EQ(cat().strQrgA_, Strings().FloatToStr(14.074)) << f.was;
        } else {
            EXPECT_EQ(cat().strQrgA_, f.qrg) << f.was;
        }
        // The greeting must be gone before the poll is started, or the next comparison would see
        // both.
        r.Leeren();
        EXPECT_EQ(cat().Abfrage(), 0) << f.was;
        r.WarteAuf(f.abfrage.size(), 300);
        EXPECT_EQ(r.Empfangen(), f.abfrage) << f.was;
        r.Leeren();
        cat().close_(false, u"test", true);
        r.WarteAuf(f.ende.size(), 300);
        EXPECT_EQ(r.Empfangen(), f.ende) << f.was;
        EXPECT_FALSE(cat().isOpen()) << f.was;
        EXPECT_EQ(cat().GetLastEmpfang(), u"") << f.was;
    }
}

TEST_F(CatPtyTest, FrequencyAndModeCommandsOfEveryMake) {
    struct Fall {
        const char* was;
        int manu, typ;
        double freq;
        const char16_t* mode;
        std::string befehle;  // what reaches the rig before the read-back
    };
    const std::string ic = H({0xFE, 0xFE, 0x94, 0xE0});
    // A frequency of 0 or an empty mode means that this part is not sent. "SSB" is turned into a
    // side by frequency, so 7.074 gives ICOM mode 0 while an explicit USB stays 1. YAESU types
    // differ in byte order: 14.074 MHz is 01407400 in steps of 10 Hz, which type 14 gets as 00 74
    // 40 01 and type 22 as 01 40 74 00. KENWOOD gets the mode first, ELECRAFT type 1 the
    // frequency.
    const Fall faelle[] = {
        {"ICOM SSB at 7.074", 1, 65, 7.074, u"SSB", ic + H({6, 0, 0xFD}) + ic + H({5, 0, 0x40, 7, 7, 0, 0xFD})},
        {"ICOM USB at 7.074 stays USB", 1, 65, 7.074, u"USB", ic + H({6, 1, 0xFD}) + ic + H({5, 0, 0x40, 7, 7, 0, 0xFD})},
        {"ICOM PSK", 1, 65, 0, u"PSK", ic + H({6, 0x12, 0xFD})},
        {"ICOM DV", 1, 65, 0, u"DV", ic + H({6, 0x17, 0xFD})},
        {"ICOM unknown mode", 1, 65, 0, u"XYZ", ic + H({6, 0, 0xFD})},
        {"IC-735 four BCD bytes", 1, 16, 14.074, u"", ic + H({5, 0, 0x40, 7, 0x14, 0xFD})},
        {"IC-735/2 four BCD bytes", 1, 48, 14.074, u"", ic + H({5, 0, 0x40, 7, 0x14, 0xFD})},
        {"KENWOOD RTTY", 2, 3, 14.080, u"RTTY", "MD6;FA00014080000;"},
        {"ELECRAFT frequency first", 4, 1, 14.080, u"RTTY", "FA00014080000;MD6;"},
        {"POWERSDR", 6, 0, 3.5, u"CW", "MD3;FA00003500000;"},
        {"ORION USB", 5, 2, 0, u"USB", "*RMM0\r"},
        {"JUPITER CW and 14.074", 5, 1, 14.074, u"CW", "*M33\r" + std::string("*A") + H({0, 0xD6, 0xC0, 0x90, 0x0D})},
        {"JRC CW without frequency", 7, 0, 0, u"CW", "H1\rD1\rH0\r"},
        {"JRC 14.074 USB", 7, 0, 14.074, u"USB", "H1\rD2\rF14074000A\rH0\r"},
        {"FT-817 USB", 3, 14, 14.074, u"USB", H({0, 0, 0, 1, 0x0C, 0, 0x74, 0x40, 1, 0x0A})},
        {"FT-817/3 USB", 3, 22, 14.074, u"USB", H({1, 0, 0, 0, 7, 1, 0x40, 0x74, 0, 1})},
        {"FT-747 RTTY", 3, 0, 14.074, u"RTTY", H({0, 0x74, 0x40, 1, 0x0A})},
        {"FT-990 CW", 3, 11, 7.030, u"CW",
         H({0, 0, 0, 2, 0x0C, 0, 0x30, 0x70, 0, 0x0A, 0, 0, 0, 2, 0x8C, 0, 0, 0, 1, 9})},
        {"FT-767 FM", 3, 26, 0, u"FM", H({0x14, 0, 0, 0, 0x0A})},
        {"FT-950 CW", 3, 24, 7.030, u"CW", "MD03;FA07030000;"},
        {"FT-DX10 CW on 40 m", 3, 37, 7.030, u"CW", "MD07;FA007030000;"},
        {"FT-DX10 CW on 20 m", 3, 37, 14.030, u"CW", "MD03;FA014030000;"},
        {"FT-991 C4FM", 3, 32, 145.5, u"C4FM", "MD0E;FA145500000;"},
        {"FT-736 at 1296.2 MHz", 3, 28, 1296.2, u"FM", H({8, 0, 0, 0, 7})},
    };
    for (const Fall& f : faelle) {
        TPtyRig& r = Rig(f.manu, f.typ, f.manu == 1 && (f.typ == 16 || f.typ == 48) ? u"94" : u"94");
        ASSERT_TRUE(Oeffne()) << f.was;
        // Opening has already sent a greeting and a poll. They are dropped so that the commands
        // stand at the front of the record.
        r.Leeren();
        cat().SendeFreqMode(f.freq, f.mode);
        r.WarteAuf(f.befehle.size(), 300);
        const std::string e = r.Empfangen();
        // Only the front is compared, because the query of the read-back may follow in the same
        // record.
        EXPECT_EQ(e.substr(0, f.befehle.size()), f.befehle) << f.was;
        // The guard must be free again after each command, otherwise the next one would be
        // refused.
        EXPECT_FALSE(cat().BeimSenden()) << f.was;
        cat().close_(false, u"test", true);
    }
}

TEST_F(CatPtyTest, TransverterNoModeTheSendingGuardAndTheReadBack) {
    TPtyRig& r = Rig(2, 3);
    ASSERT_TRUE(Oeffne());
    cat().ssCatOffsetan_ = true;
    // When sending, the range is compared with the frequency on the air and the offset is taken
    // off: 144.3 - 116 = 28.3. The read-back of 28.3 lies outside 144 to 146, so nothing is added
    // to it.
    cat().sscatoffsetvon[1] = 144;
    cat().sscatoffsetbis[1] = 146;
    cat().sscatoffset_[1] = 116;
    r.Leeren();
    cat().SendeFreqMode(144.3, u"USB");
    // No wait is needed, since SendeFreqMode returns only after the read-back and the rig has seen
    // everything by then.
    EXPECT_EQ(r.Empfangen(), "MD2;FA00028300000;IF;");
    EXPECT_EQ(cat().strQrgA_, u"28,3000000") << "the read-back reports the rig's own frequency";
    cat().ssCatOffsetan_ = false;
    cat().ssModenichtsetzen = true;
    r.Leeren();
    cat().SendeFreqMode(0, u"SSB");
    EXPECT_EQ(r.Empfangen(), "IF;");
    cat().ssModenichtsetzen = false;
    // A second call while one is running is refused; a poll meanwhile sends nothing.
    cat().bolbeimsenden = true;
    r.Leeren();
    cat().SendeFreqMode(7.0, u"CW");
    EXPECT_EQ(cat().Abfrage(), 1);
    // Silence cannot be waited for, so the test gives stray bytes 50 ms to arrive before it looks.
    kv::test::Pumpe(50);
    EXPECT_EQ(r.Empfangen(), "");
    // The refused call must leave the guard alone, because it belongs to the command that is
    // running.
    EXPECT_TRUE(cat().bolbeimsenden);
    cat().bolbeimsenden = false;
    // Without a frequency "SSB" takes the side of the rig's last frequency.
    r.hz = 3700000;
    // This poll makes 3.7 MHz the last known frequency. That is on the lower side, so "SSB" is
    // sent as LSB, which is MD1.
    EXPECT_EQ(cat().Abfrage(), 0);
    r.Leeren();
    cat().SendeFreqMode(0, u"SSB");
    EXPECT_EQ(r.Empfangen().substr(0, 4), "MD1;");
}

TEST_F(CatPtyTest, OpeningFailuresAndTheirCodes) {
    TCatMeldungen meldungen;
    // Suppressed automatic start.
    Rig(2, 3);
    cat().autohide = true;
    // The suppressed start ends with code 10 before a single byte goes out.
    EXPECT_FALSE(Oeffne(false));
    EXPECT_EQ(cat().commerror, 10);
    EXPECT_FALSE(cat().isOpen());
    EXPECT_TRUE(rig->Empfangen().empty());
    cat().autohide = false;
    // The poll interval is at least a second.
    ASSERT_TRUE(Oeffne());
    // The slot asks for 500 ms, and the timer has to raise this to its lower limit.
    EXPECT_EQ(cat().TimerCat->Interval(), 1000u);
    EXPECT_TRUE(cat().TimerCat->Enabled());
    cat().close_(false, u"test", true);
    EXPECT_FALSE(cat().TimerCat->Enabled());
    rig->Leeren();
    // No make, slot 5: nothing opened, nothing shown.
    Setups().getGeraete()->CAT.EinCAT[1].Hersteller = 0;
    EXPECT_FALSE(Oeffne());
    Setups().getGeraete()->CAT.EinCAT[1].Hersteller = 2;
    Setups().getGeraete()->CAT.CAT_Nr = 5;
    EXPECT_FALSE(Oeffne());
    EXPECT_FALSE(cat().isOpen());
    EXPECT_TRUE(hinweise.empty());
    EXPECT_TRUE(rig->Empfangen().empty());
    Setups().getGeraete()->CAT.CAT_Nr = 1;
    // A port that cannot be opened.
    kv::test::ComAuf(5, "/nonexistent/kv_cat_port");
    // open_ is called directly because the hint is part of what is checked.
    String hint;
    EXPECT_FALSE(cat().open_(hint, nullptr, true));
    EXPECT_EQ(hint, Uebersetze(u"CAT deaktiviert. Keine Verbindung über Schnittstelle. Evtl. blockiert ein anderes "
                               u"Programm den COM-Port."));
    EXPECT_EQ(cat().commerror, 11);
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0], Uebersetze(u"Fehler beim Verbindungsaufbau zum TRX"));
    EXPECT_GE(meldungen.Anzahl(4), 1);
    hinweise.clear();
    // A silent rig on automatic start: closed, told once, 13, then suppressed until a manual start.
    for (int typ : {3, 1}) {
        TPtyRig& r = Rig(2, typ);
        // The rig is silenced before the opening, so that even the greeting finds no answer.
        r.art = TRigArt::Stumm;
        hinweise.clear();
        // The order of the three starts matters. The failed automatic start shows one notice and
        // sets the suppression, so the second ends at once with 10. The manual start ignores the
        // suppression, tries again, fails with 12 and lifts it, without a further notice.
        EXPECT_FALSE(Oeffne(false)) << typ;
        EXPECT_FALSE(cat().isOpen()) << typ;
        EXPECT_EQ(cat().commerror, 13) << typ;
        ASSERT_EQ(hinweise.size(), 1u) << typ;
        EXPECT_EQ(hinweise[0], Uebersetze(u"Die CAT-Schnittstelle konnte nicht initialisiert werden."));
        EXPECT_FALSE(Oeffne(false));
        EXPECT_EQ(cat().commerror, 10);
        EXPECT_EQ(hinweise.size(), 1u);
        EXPECT_FALSE(Oeffne(true));
        EXPECT_EQ(cat().commerror, 12) << "a manual start tries again and tells no notice";
        EXPECT_FALSE(cat().autohide);
        EXPECT_EQ(hinweise.size(), 1u);
    }
    // An ICOM without an address sends no poll and is not waited for.
    Rig(1, 65, u"");
    EXPECT_TRUE(Oeffne());
    EXPECT_EQ(rig->Empfangen(), "");
}

TEST_F(CatPtyTest, ARigThatStopsAnsweringTimesOutAndKeepsTheLoopRunning) {
    TCatMeldungen meldungen;
    for (TRigArt art : {TRigArt::Stumm, TRigArt::Abbruch, TRigArt::Muell, TRigArt::Spaet}) {
        TPtyRig& r = Rig(1, 65);
        // The rig still answers normally here. The fault is switched on only afterwards, so it
        // hits a running connection and not the opening.
        ASSERT_TRUE(Oeffne());
        EXPECT_EQ(cat().commerror, 0);
        // The opening has read 14.074 MHz. With a new frequency in the rig, a later 7.030000 can
        // only come from the poll under test.
        r.hz = 7030000;
        r.art = art;
        // A timer of the test's own stands for the window: it must keep its pace during the poll.
        TTimer uhr;
        // The ticks can only come while Abfrage lets the message loop run. A poll that blocked
        // during its wait would show up as a long gap between two of them.
        uhr.SetInterval(10);
        std::vector<std::chrono::steady_clock::time_point> ticks;
        uhr.OnTimer = [&](TObject*) { ticks.push_back(std::chrono::steady_clock::now()); };
        uhr.SetEnabled(true);
        const Integer ergebnis = cat().Abfrage();
        uhr.SetEnabled(false);
        long long groessteLuecke = 0;
        for (size_t i = 1; i < ticks.size(); ++i)
            groessteLuecke = std::max<long long>(
                groessteLuecke,
                std::chrono::duration_cast<std::chrono::milliseconds>(ticks[i] - ticks[i - 1]).count());
        EXPECT_LE(groessteLuecke, 50) << int(art);
        // In `Abbruch` the bus echo still arrives, but the frequency reply is cut from 11 bytes to
        // 5 and lacks its FD, so the echo alone must not count as an answer. `Muell` puts six
        // bytes before the frame and `Spaet` delays each reply by 600 ms; both have to succeed.
        if (art == TRigArt::Stumm || art == TRigArt::Abbruch) {
            EXPECT_EQ(ergebnis, 2) << int(art);
            EXPECT_EQ(cat().commerror, 14) << int(art);
            EXPECT_GE(meldungen.Anzahl(4), 1) << int(art);
        } else {
            EXPECT_EQ(ergebnis, 0) << int(art);
            EXPECT_EQ(cat().strQrgA_, u"7.030000") << int(art);
        }
        cat().close_(false, u"test", true);
    }
    // The same for a text make: no decoded reply within the limit is a time-out.
    TPtyRig& r = Rig(2, 3);
    ASSERT_TRUE(Oeffne());
    r.art = TRigArt::Abbruch;
    // Half of the 38 characters arrive, without the semicolon, so no reply is complete.
    EXPECT_EQ(cat().Abfrage(), 2);
    r.art = TRigArt::Normal;
    EXPECT_EQ(cat().Abfrage(), 0) << "a rig that answers again is no longer timed out";
}

TEST_F(CatPtyTest, AutomaticDisconnectAfterThirtySilentSeconds) {
    Rig(2, 3);
    ASSERT_TRUE(Oeffne());
    cat().autotrennen = true;
    cat().zeitempfangen = 0;
    // The times are in days, so seconds are divided by 86400. 30.4 seconds are still tolerated and
    // 31.2 are not.
    cat().zeitgesendet = Now() - 30.4 / 86400.0;
    EXPECT_FALSE(cat().CheckAutoTrennen());
    cat().zeitgesendet = Now() - 31.2 / 86400.0;
    EXPECT_TRUE(cat().CheckAutoTrennen());
    // A fresh reception outweighs the old time of sending, which is unchanged here.
    cat().zeitempfangen = Now();
    EXPECT_FALSE(cat().CheckAutoTrennen());
    cat().autotrennen = false;
    cat().zeitempfangen = 0;
    EXPECT_FALSE(cat().CheckAutoTrennen());
}

TEST_F(CatPtyTest, RememberingRestoringAndTheOnAirState) {
    TPtyRig& r = Rig(2, 3);
    ASSERT_TRUE(Oeffne());
    cat().resetaltcat();
    // This setting is too low to count as a frequency and has no mode, so nothing is remembered.
    cat().catmerken(0.05, u"");
    EXPECT_EQ(cat().altcatfreq, 0);
    EXPECT_EQ(cat().altcatmode, u"");
    r.Leeren();
    cat().zurueck();
    EXPECT_EQ(r.Empfangen(), "") << "right after resetaltcat nothing is sent back";
    cat().catmerken(14.074, u"USB");
    cat().SendeFreqMode(7.030, u"CW");
    // The second call must not replace the first. Otherwise the program's own 7.030 MHz would be
    // restored instead of what the rig was set to before.
    cat().catmerken(7.030, u"CW");
    EXPECT_EQ(cat().altcatfreq, 14.074);
    EXPECT_EQ(cat().altcatmode, u"USB");
    r.Leeren();
    cat().zurueck();
    EXPECT_EQ(r.Empfangen(), "MD2;FA00014074000;IF;");
    // After the restore the object is ready to remember a new setting.
    EXPECT_TRUE(cat().altcatmerken);

    // With the on-air state published, a window's close only detaches it.
    PoSetupExtern x = Setups().getExtern();
    x->ROzuVaz_Aktiv = true;
    x->NutzeCloudOnlineLog = true;
    int extern_ = 0;
    cat().SetOnTimerExtern([&] { ++extern_; });
    // The last argument decides: false leaves the connection open for the on-air state and only
    // drops the window's callback, true further down really closes it.
    cat().close_(false, u"LE", false);
    EXPECT_TRUE(cat().isOpen());
    EXPECT_TRUE(cat().TimerCat->Enabled());
    EXPECT_FALSE(cat().OnTimerExtern);
    r.Leeren();
    // The poll timer needs the message loop, which WarteAuf does not run. 2500 ms leave room for
    // the interval of one second.
    ASSERT_TRUE(r.WarteMitFenstern(3, 2500)) << "the object polls on its own timer";
    EXPECT_EQ(r.Empfangen().substr(0, 3), "IF;");
    EXPECT_EQ(extern_, 0);
    cat().close_(false, u"LE", true);
    EXPECT_FALSE(cat().isOpen());
}

TEST_F(CatPtyTest, TheDelayedCloseRunsItsThirtySteps) {
    Rig(2, 3);
    Setups().getGeraete()->CAT.CAT_verzoegert = 1;
    ASSERT_TRUE(Oeffne());
    const auto start = std::chrono::steady_clock::now();
    // The delay needs both the setting and the first argument; the other tests pass false. The
    // call itself lasts for the whole delay, so the port is already closed when it returns.
    cat().close_(true, u"test", true);
    const auto dauer = std::chrono::steady_clock::now() - start;
    EXPECT_GE(dauer, std::chrono::milliseconds(2900));
    EXPECT_LT(dauer, std::chrono::milliseconds(6000));
    EXPECT_FALSE(cat().isOpen());
}

}  // namespace
