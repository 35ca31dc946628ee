// Remote maintenance: nothing runs that does not match the pinned check sum; the rating page's
// address.
#include "mainwin/window/tests/test_haupt_fixture.h"

#include "mainwin/window/haupt_fernwartung.h"
#include "mainwin/window/tests/common/online_einsatz.h"
#include "ui/menus/tests/common/internet_einsatz.h"

#include "foundation/registry_strings.h"
#include "ui/widgets/qk_webbrowser_extern.h"

#include <fstream>

namespace {

using kv::test::THauptTest;
namespace fs = std::filesystem;

// These tests drive the remote-maintenance start and the rating window on a real main window, with
// the network replaced by local hooks. The fixture class fixes the path of the program file and
// makes its folder; each check-sum case then writes a file there, sets a pin in the registry and
// asks for the verdict. The other tests read their results from the notices and opened addresses
// the base fixture collects. Stored values and the file are cleared after each test, so no pin
// carries over to the next.
class HauptFernwartung : public THauptTest {
protected:
    void SetUp() override {
        THauptTest::SetUp();
        datei = fs::path(StringToUtf8(FernwartungDatei()));
        fs::create_directories(datei.parent_path());
    }
    void TearDown() override {
        SchreibeRegistryString(u"KV", u"7", u"FernwartungSHA256", String(), 0);
        std::error_code ec;
        // With the error code given, a file the test itself had deleted does not raise an
        // exception here.
        fs::remove(datei, ec);
        THauptTest::TearDown();
    }
    fs::path datei;
};

TEST_F(HauptFernwartung, OnlyAFileWithThePinnedSumPasses) {
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the check reads it.
    std::ofstream(datei, std::ios::binary) << "abc";
    const String abc = u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    struct {
        String pin;
        // No pin never passes, not even for an existing file. Blanks around the sum and capital
        // letters are accepted, while one changed digit (the leading b made c) or just the first
        // four digits are refused.
        bool ok;
    } const faelle[] = {{String(), false}, {abc, true}, {u"  BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD ", true},
                        {String(abc).replace(0, 1, u"c"), false}, {u"ba78", false}};
    for (const auto& f : faelle) {
        SchreibeRegistryString(u"KV", u"7", u"FernwartungSHA256", f.pin, 0);
        EXPECT_EQ(FernwartungGeprueft(FernwartungDatei()), f.ok) << StringToUtf8(f.pin);
    }
    // A file of more than one block.
    std::ofstream(datei, std::ios::binary | std::ios::trunc)
        << "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    SchreibeRegistryString(u"KV", u"7", u"FernwartungSHA256",
                           u"248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1", 0);
    // The text has 56 bytes; with the 9 bytes SHA-256 padding needs at least, that is 65, one more
    // than a 64-byte block holds, so a second block is hashed.
    EXPECT_TRUE(FernwartungGeprueft(FernwartungDatei()));
}

TEST_F(HauptFernwartung, AFileFailingTheCheckIsDeletedAndTheBrowserDownloadOpens) {
    std::ofstream(datei, std::ios::binary) << "kein geprüftes Programm";
    Integer geladen = 0;
    TInternetEinsatz internet;
    // The hook reports success, so a download tried here would show up in the counter.
    internet.Lies = [&](const String&, const String&) {
        ++geladen;
        return true;
    };
    auto* f = new TFernwartungInfo(Application);
    f->Show();
    Pumpe(3);
    SaveFormScreenshot(f, u"fernwartung");
    EXPECT_FALSE(f->StarteFernwartung());
    // The file left from an earlier start is checked without a new download.
    EXPECT_EQ(geladen, 0);
    EXPECT_FALSE(fs::exists(datei));
    ASSERT_EQ(hinweise.size(), 1u);
    // The fixture stores title and text joined by a bar; only the title before it is compared.
    EXPECT_EQ(hinweise[0].substr(0, hinweise[0].find('|')),
              StringToUtf8(Uebersetze(u"Fernwartung konnte nicht geladen werden")));
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet[0], StringToUtf8(FernwartungAdresse()));
    EXPECT_TRUE(geoeffnet[0].starts_with("https://"));
    EXPECT_FALSE(haupt->TimerFernwartung()->Enabled());
    // Without a file the download is tried; a failed one ends the same way.
    internet.Lies = [&](const String&, const String&) {
        ++geladen;
        return false;
    };
    // The first start deleted the file, so this one takes the download path. The notices were not
    // cleared and add up to two.
    EXPECT_FALSE(f->StarteFernwartung());
    EXPECT_EQ(geladen, 1);
    EXPECT_EQ(hinweise.size(), 2u);
    EXPECT_FALSE(haupt->TimerFernwartung()->Enabled());
    delete f;
}

TEST_F(HauptFernwartung, TheRatingPageCarriesTheOwnCall) {
    const String call = oSetups->GlobCall_;
    for (const String& c : {String(u"DL1ABC"), String()}) {
        oSetups->GlobCall_ = c;
        const String a = TBewertungInfo::BewertungsAdresse();
        EXPECT_TRUE(a.starts_with(u"https://")) << StringToUtf8(a);
        // The call goes into the query as it is: DL1ABC gives ?c=DL1ABC&kv7=1, an empty one
        // ?c=&kv7=1.
        EXPECT_TRUE(a.ends_with(u"/bewertung-korvane.htm?c=" + c + u"&kv7=1&l=K#userbewertungenb")) << StringToUtf8(a);
    }
    oSetups->GlobCall_ = call;
}

TEST_F(HauptFernwartung, BothRatingButtonsShareOneBrowserWindowThatGoesWithTheRating) {
    int eqsl = 0;
    TQSLPortaleEinsatz portale;
    portale.Bewertung = [&] { ++eqsl; };
    {
        TBewertungInfo b(Application);
        b.Show();
        Pumpe(3);
        SaveFormScreenshot(&b, u"bewertung");
        b.btnho->Click();
        // The pointer is kept to show that further clicks reuse this very window.
        Twebbrowserextern* fenster = webbrowserextern;
        ASSERT_NE(fenster, nullptr);
        EXPECT_EQ(fenster->qkWebbrowExtern->Adresse(), TBewertungInfo::BewertungsAdresse());
        b.btnho->Click();
        b.btneqsl->Click();
        EXPECT_EQ(webbrowserextern, fenster);
        EXPECT_EQ(eqsl, 1);
    }
    // The inner block has destroyed the rating window by now, and the global pointer must have
    // been cleared with it.
    EXPECT_EQ(webbrowserextern, nullptr);
}

}  // namespace
