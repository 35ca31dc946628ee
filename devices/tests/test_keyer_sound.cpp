/*
 * Checks the keyer that plays Morse as sound, by counting samples. A "file:" device name makes the
 * output a raw file of 16-bit samples, so lengths can be compared exactly in dots. Sending returns
 * at once and the end is reported through the main thread, so tests pump until Sending() is false
 * before they read. One test uses ALSA's null device, which leaves no samples, and watches only
 * the state.
 */
#include "core/settings/setups.h"
#include "devices/keyer.h"
#include "devices/keyer_sound.h"
#include "devices/link/tests/common/pty_geraet.h"
#include "platform/sound/klang.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The sound card as a file sink: what the keyer plays is read back as samples.
class SoundKeyer : public ::testing::Test {
protected:
    void SetUp() override {
        alt_ = *Setups().getGeraete();
        // The preferred output is state outside the device settings, so it is saved and put back
        // separately.
        altAusgabe_ = BevorzugteAusgabe();
        // Process number and test name keep tests that run at the same time out of each other's
        // files.
        datei_ = fs::temp_directory_path() / ("kv_keyer_sound_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw");
        fs::remove(datei_);
        ToSetupGeraeteKeyer& k = Setups().getGeraete()->Keyer;
        k.Keyer_Typ = eKeyerSound;
        k.Keyer_Sound_Geraet = u"file:" + Utf8ToString(datei_.string());
        k.Keyer_Sound_BPMSpeed = 100;
        k.Keyer_Sound_Freq = 600;
        k.Keyer_Sound_Volume = 8;
        k.Keyer_Sound_Zeichenabstand = 0;
        k.Betriebszeichen = false;
    }
    void TearDown() override {
        KeyerSS().close(false);
        Setups().setGeraete(alt_);
        SetzeBevorzugteAusgabe(altAusgabe_);
        fs::remove(datei_);
    }
    // The samples played since `ab` (a sample count).
    std::vector<int16_t> Proben(size_t ab = 0) {
        std::ifstream f(datei_, std::ios::binary);
        // `ab` counts samples, the file position bytes, two for each sample.
        f.seekg(static_cast<std::streamoff>(ab * 2));
        std::vector<int16_t> p;
        int16_t v;
        while (f.read(reinterpret_cast<char*>(&v), 2)) p.push_back(v);
        return p;
    }
    // Sends through the facade and waits until the sink has played it.
    std::vector<int16_t> Spiele(const AnsiString& text, bool direkt) {
        // Taken before sending, as the file grows with each text; before the first one it may not
        // exist yet and counts as empty.
        const size_t ab = fs::exists(datei_) ? fs::file_size(datei_) / 2 : 0;
        KeyerSS().Sende(text, direkt);
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        EXPECT_TRUE(kv::test::PumpeBis([] { return !KeyerSS().Sending(); }, 15000)) << text;
        return Proben(ab);
    }
    ToSetupGeraete alt_;
    std::string altAusgabe_;
    fs::path datei_;
};

TEST_F(SoundKeyer, ELetterIsToneSilenceAndGap) {
    ASSERT_TRUE(KeyerSS().OpenArt(eKeyerNone, 1, {}));
    const std::vector<int16_t> p = Spiele("E", false);
    // 3704 bytes are 1852 samples, four dots of 463: one of tone and three of silence for the
    // letter gap.
    ASSERT_EQ(p.size() * 2, 3704u);
    int16_t spitze = 0;
    for (size_t i = 0; i < 463; ++i) spitze = std::max<int16_t>(spitze, p[i]);
    EXPECT_GT(spitze, 30000);
    EXPECT_EQ(p[0], 0);  // the tone rises softly
    for (size_t i = 463; i < p.size(); ++i) ASSERT_EQ(p[i], 0) << i;
}

TEST_F(SoundKeyer, ProsignsSpeedMarksAndBoundsShapeTheLengths) {
    // Samples in one dot at 100, 125, 300 and 20 letters per minute.
    const Integer d1 = 463, d125 = 371, d300 = 154, d20 = 2316;
    const struct {
        const char* text;
        bool direkt, betrieb;
        size_t proben;
    } faelle[] = {
        {"AR", false, true, 16 * d1},
        {"AR", false, false, 18 * d1},
        {"CAR", false, true, 32 * d1},
        {"TEST +25 5NN TU", false, false, 44 * d1 + 28 * d125},
        {"TEST +25 5NN TU", true, false, 120 * d1},
        {"-500 E", false, false, 4 * d1},
        {"+400 E", false, false, 4 * d300},
        {"-90 E", false, false, 4 * d20},
    };
    ASSERT_TRUE(KeyerSS().OpenArt(eKeyerNone, 1, {}));
    for (const auto& f : faelle) {
        // Changed while the keyer is open; the next text already follows it.
        Setups().getGeraete()->Keyer.Betriebszeichen = f.betrieb;
        EXPECT_EQ(Spiele(f.text, f.direkt).size(), f.proben) << f.text << (f.direkt ? " direkt" : "");
    }
}

TEST_F(SoundKeyer, ALongCharacterPlaysWholeAndSlowSpeedsHaveADot) {
    TSoundkarteSysSS s(5);
    s.SetCWSpeed(3);
    EXPECT_EQ(s.GetCWSpeed(), 20);
    // No device is opened: the samples of the next character are built from codestr alone, with
    // codeptr counting from 1.
    s.codestr = "0";
    s.codeptr = 1;
    // "-----" at 20 letters per minute: 22 dots of 2316 samples, far beyond 16000.
    EXPECT_EQ(s.NaechstesZeichen().size(), 22u * 2316u);
    KeyerSS().SetSpeed(3);  // closed keyer: nothing
}

TEST_F(SoundKeyer, CharactersTypedWhilePlayingGoOutWhenItEnds) {
    ASSERT_TRUE(KeyerSS().OpenArt(eKeyerNone, 1, {}));
    KeyerSS().SendeKeyerDirekt("E");
    KeyerSS().SendeKeyerDirekt("T");
    // T is typed while E sounds, so it waits in naechste instead of being lost or cutting E off.
    EXPECT_EQ(KeyerSS().naechste, "T");
    ASSERT_TRUE(kv::test::PumpeBis([] { return !KeyerSS().Sending() && KeyerSS().naechste.empty(); }, 5000));
    ASSERT_TRUE(kv::test::PumpeBis([] { return !KeyerSS().Sending(); }, 5000));
    // E is 4 dots long with its gap, T is 6.
    EXPECT_EQ(Proben().size(), 4u * 463 + 6u * 463);
}

TEST_F(SoundKeyer, AnEmptyTextDoesNothingAndEachObjectHearsItsOwnEnd) {
    ASSERT_TRUE(KeyerSS().OpenArt(eKeyerNone, 1, {}));
    KeyerSS().Sende("", false);
    EXPECT_FALSE(KeyerSS().Sending());
    TSoundkarteSysSS& drei = *oSoundkarteSysSS[3];
    const fs::path d3 = datei_.string() + ".3";
    // Speed, spacing, volume and pitch as in the fixture, so this E has the same 3704 bytes.
    ASSERT_TRUE(drei.OpenWaveOut(AnsiString("file:") + d3.string(), 100, 0, 8, 600));
    drei.SendCW("E", false);
    EXPECT_TRUE(drei.key_down);
    // The facade's own object must not show the key of number 3 as down.
    EXPECT_FALSE(oSoundkarteSysSS[2]->key_down);
    ASSERT_TRUE(kv::test::PumpeBis([&] { return !drei.key_down; }, 3000));
    drei.close();
    EXPECT_EQ(fs::file_size(d3), 3704u);
    fs::remove(d3);
}

TEST_F(SoundKeyer, StopEndsWithTheCharacterPlaying) {
    ASSERT_TRUE(KeyerSS().OpenArt(eKeyerNone, 1, {}));
    KeyerSS().Sende("EEEEEEEEEE", false);
    kv::test::Pumpe(50);
    KeyerSS().Stop();
    EXPECT_FALSE(KeyerSS().Sending());
    kv::test::Pumpe(300);
    // Ten letters would be 40 dots. Stop may let the playing letter finish, and the limit leaves
    // room for two; the 300 ms before give further ones time to show up.
    EXPECT_LE(Proben().size(), 2u * 4 * 463);
}

}  // namespace

namespace {

// The same stream on ALSA's "null" device: the text plays to its end and the facade hears it.
TEST_F(SoundKeyer, OnALSAsNullDeviceATextPlaysToItsEnd) {
    Setups().getGeraete()->Keyer.Keyer_Sound_Geraet = u"null";
    ASSERT_TRUE(KeyerSS().OpenArt(eKeyerNone, 1, {}));
    KeyerSS().Sende("TEST", false);
    // Still true right after the call, so the wait below really sees an end. The second text shows
    // that the stream can be used again after it.
    EXPECT_TRUE(KeyerSS().Sending());
    ASSERT_TRUE(kv::test::PumpeBis([] { return !KeyerSS().Sending(); }, 5000));
    KeyerSS().Sende("E", false);
    ASSERT_TRUE(kv::test::PumpeBis([] { return !KeyerSS().Sending(); }, 5000));
}

}  // namespace
