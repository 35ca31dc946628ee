// The sound service: error texts, device numbers, character sounds from the two sound folders
// (found regardless of case) with their pauses, played into a file sink and ALSA's null device.
#include "core/settings/setups.h"
#include "devices/link/sound.h"
#include "platform/rtl/textconv.h"
#include "platform/sound/klang.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A RIFF/WAVE image of 8-bit mono 8000 Hz PCM: `n` samples of the value `wert`.
std::string Wav(char wert, uint32_t n) {
    // The RIFF size counts all after its own field: 4 bytes WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36, plus n samples. One channel of one byte makes the byte rate equal
    // the sample rate, 8000. All numbers go out low byte first.
    std::string s = "RIFF";
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](uint16_t v) {
        s += char(v & 0xFF);
        s += char(v >> 8);
    };
    u32(36 + n);
    s += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(8000);
    u16(1);
    u16(8);
    s += "data";
    u32(n);
    s += std::string(n, wert);
    return s;
}

// 65536 + 7 shares its low 16 bits with 7 and must give the same text, so the upper half may not
// take part in the lookup. Characters without a sound file give an empty name, not an error.
TEST(SoundTexte, ErrorTextsCharacterFilesAndPauses) {
    EXPECT_EQ(translate_mm_error(7), u" memory allocation error");
    EXPECT_EQ(translate_mm_error(65536 + 7), u" memory allocation error");
    EXPECT_EQ(translate_mm_error(65), u"still something playing");
    EXPECT_EQ(translate_mm_error(266), u"file is unbuffered");
    EXPECT_EQ(translate_mm_error(300), u"invalid parameter passed to error translation routine!");
    EXPECT_EQ(MorseDatei(u'c'), u"C.WAV");
    EXPECT_EQ(MorseDatei(u'/'), u"STRICH.WAV");
    EXPECT_EQ(MorseDatei(u'?'), u"FRAGEZ.WAV");
    EXPECT_EQ(MorseDatei(u' '), u" .WAV");
    EXPECT_EQ(MorseDatei(u'#'), u"");
    EXPECT_EQ(MorseDatei(u'\u00e4'), u"");
    EXPECT_EQ(MorsePause(false, 10), 100);
    EXPECT_EQ(MorsePause(true, 10), 60);
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array.
        char muster[] = "/tmp/kv_klang_XXXXXX";
        wurzel = mkdtemp(muster);
        fs::create_directories(wurzel / "daten");
        fs::create_directories(wurzel / "prog");
        ToSetupDirs& d = *Setups().getDirs();
        // Copied before the folders are changed; TearDown writes it back so that later tests find
        // the old settings.
        alt = d;
        d.DirWAV_Daten = Utf8ToString((wurzel / "daten").string()) + u"/";
        d.DirWAV_Prog = Utf8ToString((wurzel / "prog").string()) + u"/";
        senke = wurzel / "senke.raw";
        ASSERT_EQ(SetzeBevorzugteAusgabe("file:" + senke.string()), 0);
    }
    void TearDown() override {
        // Stopped first, because the sink file lies in the folder that is removed below.
        StoppeKlang();
        SetzeBevorzugteAusgabe("default");
        *Setups().getDirs() = alt;
        fs::remove_all(wurzel);
    }
    // The default of 80 samples lasts 10 ms at 8000 Hz. The stream is a temporary, so the file is
    // complete and closed when the statement ends.
    void Lege(const char* ordner, const char* name, char wert, uint32_t n = 80) {
        std::ofstream(wurzel / ordner / name, std::ios::binary) << Wav(wert, n);
    }
    // The sink holds bare samples without headers, one sound after the other, so the bytes show
    // which files played and in what order. Without a sink file the result is empty.
    std::string Gespielt() {
        std::ifstream f(senke, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    TSoundSS& Klang() { return *oSoundSS; }
    fs::path wurzel, senke;
    ToSetupDirs alt;
};

TEST_F(SoundTest, MorsePlaysTheCharacterFilesRegardlessOfCaseWithTheirPauses) {
    Lege("daten", "c.wav", 'c');
    Lege("prog", "Q.WAV", 'q');
    Lege("daten", "Strich.Wav", '/');
    const auto t = std::chrono::steady_clock::now();
    Klang().Morse(u"cq/", false);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count();
    EXPECT_EQ(Gespielt(), std::string(80, 'c') + std::string(80, 'q') + std::string(80, '/'));
    // Three sounds of 10 ms and three pauses of 100 ms take at least 330 ms.
    EXPECT_GE(ms, 3 * 100 + 3 * 10);
    EXPECT_LT(ms, 900);

    // Drops the first run's samples, so the next check sees only what the second call plays.
    fs::remove(senke);
    const auto t2 = std::chrono::steady_clock::now();
    Klang().Morse(u"#c#", false);  // the two characters without a sound take no pause
    const auto ms2 =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t2).count();
    EXPECT_EQ(Gespielt(), std::string(80, 'c'));
    // One sound and one pause take about 110 ms; pauses for the two # as well would bring it to at
    // least 310.
    EXPECT_LT(ms2, 250);
}

TEST_F(SoundTest, AFileInBothFoldersPlaysFromTheDataFolderAndAMissingOneOrAPathPlaysNothing) {
    Lege("daten", "chat.wav", 'd');
    Lege("prog", "chat.wav", 'p');
    Lege("prog", "nurprog.wav", 'n');
    Klang().PlayWAV(u"chat.wav");
    Klang().PlayWAV(u"NURPROG.WAV");
    Klang().PlayWAV(u"fehlt.wav");
    // Seen from the data folder this path leads to a file that exists, so the missing 'p' samples
    // show that a name with a path is refused, not merely unfound.
    Klang().PlayWAV(u"../prog/chat.wav");
    EXPECT_EQ(Gespielt(), std::string(80, 'd') + std::string(80, 'n'));
    EXPECT_THROW(Klang().PlayWAVRessource(u"GIBTSNICHT"), Exception);
    Klang().Beep(0x30);
    StoppeKlang();
    // 160 bytes are the two sounds of 80 samples played above.
    EXPECT_GT(Gespielt().size(), 160u) << "the message-box sound went to the sink";
}

TEST_F(SoundTest, TheDeviceListAnswersNumbersAndAlsasNullDevicePlays) {
    EXPECT_EQ(Klang().GetOutDeviceNr(""), 0);
    EXPECT_EQ(Klang().GetOutDeviceNr("kein solches Gerät"), -1);
    TStringList l;
    Klang().GetOutDevices(l);
    for (Integer i = 0; i < l.Count(); ++i) EXPECT_LE(l.Strings(i).size(), 31u);
    // Valid indexes end at Count() - 1, so Count() is the first number outside the list.
    EXPECT_EQ(Klang().ChangePrimarySndOutDevice(l.Count()), 2) << "a number past the list";
    ASSERT_EQ(SetzeBevorzugteAusgabe("null"), 0);
    Lege("daten", "x.wav", 'x', 800);
    std::string fehler;
    EXPECT_TRUE(SpieleWavDatei((wurzel / "daten" / "x.wav").string(), fehler)) << fehler;
    // The tags RIFF and WAVE are there, but no fmt or data chunk follows.
    EXPECT_FALSE(SpieleWav("RIFF????WAVEjunk", fehler));
}

}  // namespace
