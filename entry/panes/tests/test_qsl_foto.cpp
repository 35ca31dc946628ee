// The QSL picture search in the eQSL card folder, the picture exchange folder and the picture
// stores: portable calls find their home call's picture, the most exact name wins, and a call
// cannot bring a folder part or a wildcard into the search.
#include "test_call_fixture.h"

#include "core/settings/setups.h"
#include "entry/panes/le_qsl_rolle.h"
#include "entry/panes/panes_hooks.h"
#include "tables/ref/band_table.h"
#include "platform/gfx/graphics.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary folder tree and points the picture folders of the settings at
// it, so that no real pictures take part in the search.
class QSLFotoTest : public CallTest {
protected:
    void SetUp() override {
        CallTest::SetUp();
        // mkdtemp replaces the six X in place, so the pattern has to be a writable string and not
        // a literal.
        std::string muster = (fs::temp_directory_path() / "kv_qslfoto_XXXXXX").string();
        wurzel = mkdtemp(muster.data());
        fs::create_directories(wurzel / "eqsl" / "Eingang");
        fs::create_directories(wurzel / "tausch");
        // The whole set of folders is saved, which also covers the operator folder that the last
        // test changes.
        dirs_ = *Setups().getDirs();
        // The path from the file system has no slash at its end, so one is added for the setting.
        Setups().getDirs()->DirEQSLKarten = Utf8ToString((wurzel / "eqsl").string() + "/");
        Setups().getDirs()->DirBildertauschQSL = Utf8ToString((wurzel / "tausch").string() + "/");
        alt_ = LogeingamHooks();
    }
    void TearDown() override {
        LogeingamHooks() = alt_;
        Setups().setDirs(dirs_);
        fs::remove_all(wurzel);
        CallTest::TearDown();
    }
    // One byte is enough, because the search goes by the file name and does not need a valid
    // picture. The folder must exist already, as the stream creates none and reports no failure
    // here.
    void Datei(const fs::path& p) { std::ofstream(wurzel / p) << "x"; }
    // Searches for a contact with fixed day, time and mode, and turns the result into text: "-"
    // for nothing found, "store" for a picture store, otherwise the path below the test's root.
    std::string Finde(const char16_t* call, const char16_t* freq = u"14,025") {
        bool ho = false, hc = false;
        String datei;
        if (!LogeingamFkt().FindeQSLFoto(call, u"01.03.2026", u"12:05", u"CW", freq, ho, hc, datei, logbuch))
            return "-";
        if (ho) return "store";
        return fs::path(StringToUtf8(datei)).lexically_relative(wurzel).string();
    }
    fs::path wurzel;

private:
    ToSetupDirs dirs_;
    TLogeingamHooks alt_;
};

// The files are added from the least to the most exact name and none is removed, so each new one
// has to win against all those before it.
TEST_F(QSLFotoTest, APortableCallFindsTheHomeCallsPictureAndTheMostExactNameWins) {
    EXPECT_EQ(Finde(u"DL1ABC/P"), "-");
    Datei("tausch/DL1ABC.PNG");
    EXPECT_EQ(Finde(u"DL1ABC/P"), "tausch/DL1ABC.PNG");
    Datei("eqsl/Eingang/DL1ABC-20260301.JPG");
    EXPECT_EQ(Finde(u"DL1ABC/P"), "eqsl/Eingang/DL1ABC-20260301.JPG");
    // The band part of the name is taken from the band table, so the test does not depend on how
    // the table spells it.
    const std::string band = StringToUtf8(UpperCase(Baender().Freq2BandName(u"14,025", eBandnameOhneLZ)));
    Datei("eqsl/DL1ABC-20260301.JPG");
    // Band and mode make this name more exact than the day alone, although its time is 0000. The
    // last file has 1205, the time of the contact, and beats it.
    Datei("eqsl/DL1ABC-202603010000-" + band + "-CW.JPG");
    EXPECT_EQ(Finde(u"DL1ABC"), "eqsl/DL1ABC-202603010000-" + band + "-CW.JPG");
    Datei("eqsl/DL1ABC-202603011205-" + band + "-CW.JPG");
    EXPECT_EQ(Finde(u"DL1ABC"), "eqsl/DL1ABC-202603011205-" + band + "-CW.JPG");
}

TEST_F(QSLFotoTest, AStoredPictureAnswersBeforeTheUndatedSearch) {
    Datei("eqsl/DL2XYZ_karte.JPG");
    EXPECT_EQ(Finde(u"DL2XYZ"), "eqsl/DL2XYZ_karte.JPG");
    struct TSpeicher final : TLEQSLNull {
        // Says yes only when qv is false, so the hit comes from that one query.
        bool QSLBildImSpeicher(const String& call, bool qv) override { return call == u"DL2XYZ" && !qv; }
    } speicher;
    TRolleEinsatz<ILEQSL> einsatz(LEQSLRolle(), speicher);
    EXPECT_EQ(Finde(u"DL2XYZ"), "store");
}

TEST_F(QSLFotoTest, ACallBringsNoFolderPartOrWildcardIntoTheSearch) {
    // As patterns, D*, DL3* and DL?ABC would each match this name, so a wildcard that got through
    // would give a hit.
    Datei("eqsl/DL3ABC-20260301.JPG");
    fs::create_directories(wurzel / "geheim");
    // Lies beside the card folder: ../geheim/X, taken from there as a path, would lead to this
    // file. The backslash spelling must find nothing either.
    Datei("geheim/X.JPG");
    for (const char16_t* c : {u"D*", u"DL3*", u"DL?ABC", u"../geheim/X", u"..\\geheim\\X"})
        EXPECT_EQ(Finde(c), "-") << StringToUtf8(c);
}

}  // namespace

namespace {

TEST_F(QSLFotoTest, TheOperatorPhotoIsShownInItsSizeOrFittedIntoThePanel) {
    fs::create_directories(wurzel / "op");
    Setups().getDirs()->DirBildertauschOP = Utf8ToString((wurzel / "op").string() + "/");
    // Writes a real JPEG of the given size, because this time the dimensions decide how the
    // picture is shown.
    auto foto = [&](const char* name, int w, int h) {
        TJPEGImage j;
        j.SetSize(w, h);
        j.SaveToFile(Utf8ToString((wurzel / "op" / name).string()));
    };
    foto("DL1ABC.JPG", 40, 30);
    foto("DL2BIG.JPG", 400, 100);
    // The form is declared first, so the panels and the image on the stack are destroyed before
    // their owner.
    TForm f(nullptr);
    TPanel bg(&f), op(&f);
    bg.SetParent(&f);
    bg.SetBounds(0, 0, 200, 100);
    op.SetParent(&bg);
    // Hidden at the start, so that the checks can tell whether the call made it visible: not
    // without a picture, but with one.
    op.SetVisible(false);
    TImage bild(&f);
    bild.SetParent(&op);

    EXPECT_FALSE(LogeingamFkt().PositioniereBildertauschOP(u"DL9NIX", &op, &bg, &bild));
    EXPECT_FALSE(op.Visible());
    // The portable call finds the home call's picture here too. At 40 x 30 it fits into 200 x 100,
    // so it is centred and not stretched.
    ASSERT_TRUE(LogeingamFkt().PositioniereBildertauschOP(u"DL1ABC/P", &op, &bg, &bild));
    EXPECT_TRUE(op.Visible());
    EXPECT_FALSE(bild.Stretch());
    EXPECT_TRUE(bild.Center());
    // The scale is the smaller of 200/400 and 100/100, so 0.5. That gives 200 x 50, with (100 -
    // 50) / 2 = 25 left above the picture and nothing at the side.
    ASSERT_TRUE(LogeingamFkt().PositioniereBildertauschOP(u"DL2BIG", &op, &bg, &bild));
    EXPECT_TRUE(bild.Stretch());
    EXPECT_EQ(bild.Width(), 200);  // 400 x 100 into 200 x 100: half the height, centred
    EXPECT_EQ(bild.Height(), 50);
    EXPECT_EQ(bild.Top(), 25);
    EXPECT_EQ(bild.Left(), 0);
}

}  // namespace
