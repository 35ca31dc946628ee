// The flag control on a map image: timing and margins, the still flag and its placeholder, frames
// within the fixed arrays, and a flag captured at scale 1 but framed at scale 3.
#include "common/reftables_fixture.h"

#include "ui/reftables/flagge.h"
#include "ui/reftables/flaggen_rolle.h"

namespace {

using namespace kv::detail;

class TestKarte : public IFlaggeKarte {
public:
    bool zeigeflagge() const override { return zeigen; }
    bool hatDxFlagge() const override { return true; }
    TControl* OwnerPanel() const override { return panel; }
    bool stopflaggen() const override { return false; }
    bool czeichneDL() const override { return false; }
    bool czeichneFlaggend() const override { return true; }
    TImage* _GetKarteImage() const override { return bild; }
    TComponent* GetOwner() const override { return panel; }
    bool zeigen = true;
    TPanel* panel = nullptr;
    TImage* bild = nullptr;
};

// Flags of two entities: 230 a black-red-gold tricolour, 1000 a wide white banner.
class TestBilder : public IFlaggeBilder {
public:
    Integer ADIF() const override { return adif_; }
    bool FindeMitADIF(Integer adif) override {
        if (adif != 230 && adif != 1000) return false;
        adif_ = adif;
        return true;
    }
    bool LadeInBMP(TBitmap& b) override {
        const bool breit = adif_ == 1000;
        b.SetPixelFormat(pf32bit);
        b.SetSize(breit ? 900 : 60, breit ? 40 : 36);
        const TColor farben[3] = {clBlack, clRed, static_cast<TColor>(0x0000CCFF)};
        for (int i = 0; i < 3; ++i) {
            b.Canvas().Brush().SetColor(breit ? clWhite : farben[i]);
            b.Canvas().FillRect(Rect(0, i * b.Height() / 3, b.Width(), (i + 1) * b.Height() / 3));
        }
        return true;
    }

private:
    Integer adif_ = 0;
};

TEST(FlaggeRechnung, PeriodsMarginsAndSlants) {
    struct {
        Integer n, erwartet;
    } perioden[] = {{9, 9}, {20, 21}, {59, 62}};
    for (const auto& p : perioden) EXPECT_EQ(FlaggePeriode(p.n, 143), p.erwartet) << p.n;
    EXPECT_EQ(FlaggePeriode(59, 150), 59);
    EXPECT_EQ(FlaggeRand(40), 3);
    EXPECT_EQ(FlaggeRand(20), 2);
    EXPECT_EQ(FlaggeRand(50), 4);
    EXPECT_EQ(FlaggeVersatz(3), 3);
    EXPECT_EQ(FlaggeVersatz(7), 0);
    EXPECT_EQ(FlaggeVersatz(9), -2);
    EXPECT_EQ(FlaggeRnd(2.5), 2);
    EXPECT_EQ(FlaggeRnd(3.5), 4);
}

// Stands in for QSL cards and pictures: the test's flag pictures.
struct TTestFlaggenBilder final : IFlaggenBilder {
    std::unique_ptr<IFlaggeBilder> NeueFlaggenBilder() override { return std::make_unique<TestBilder>(); }
};

class FlaggeTest : public reftest::RefTest {
protected:
    TTestFlaggenBilder bilder;
    std::unique_ptr<TRolleEinsatz<IFlaggenBilder>> einsatz;
    void SetUp() override {
        RefTest::SetUp();
        einsatz = std::make_unique<TRolleEinsatz<IFlaggenBilder>>(FlaggenBilderRolle(), bilder);
        host = std::make_unique<TqkForm>(nullptr);
        host->SetBounds(40, 40, 700, 420);
        panel = new TPanel(host.get());
        panel->SetParent(host.get());
        panel->SetAlign(alClient);
        karte.panel = panel;
        karte.bild = new TImage(host.get());
        karte.bild->SetParent(panel);
        karte.bild->SetAlign(alClient);
        TBitmap& b = karte.bild->Picture().Bitmap();
        b.SetPixelFormat(pf32bit);
        b.SetSize(700, 420);
        b.Canvas().Brush().SetColor(static_cast<TColor>(0x00C08040));  // sea blue
        b.Canvas().FillRect(Rect(0, 0, 700, 420));
        host->Show();
        Pumpe();
    }
    void TearDown() override {
        einsatz.reset();
        RefTest::TearDown();
    }
    TFlagge* Neu(bool LE) {
        auto* f = new TFlagge(host.get());
        Integer zug = 0;
        f->Zufall = [zug](Integer n) mutable { return (zug++ * 5) % n; };
        f->Init(panel, &karte, true, LE, nullptr);
        return f;
    }
    TPanel* panel = nullptr;
    TestKarte karte;
};

TEST_F(FlaggeTest, StillFlagPlaceholderAndRepeat) {
    TFlagge* f = Neu(false);
    EXPECT_EQ(f->FTimer->Interval(), 143u);
    EXPECT_FALSE(f->IsEnabled());
    karte.zeigen = false;
    f->loadADIF(-1, -1, 230);  // a map without flags: only the animation flag changes
    EXPECT_TRUE(f->animiert);
    EXPECT_FALSE(f->Visible());
    karte.zeigen = true;

    f->loadADIF(-1, -1, 230);
    ASSERT_TRUE(f->Visible());
    // 50 pixels high, 60 x 36 scaled to 83 wide; margins rnd(5) - 1 = 4 above and below.
    EXPECT_EQ(f->wellenrandoben, 4);
    EXPECT_EQ(f->Width(), 83 + 6);
    EXPECT_EQ(f->Height(), 50 + 4 + 4 + 6);
    // Placed by the placement rule: a third into the map.
    EXPECT_EQ(f->Left(), FlaggeRnd((panel->Width() - f->Width()) / 3.0));
    EXPECT_EQ(f->Picture().Bitmap().Canvas().Pixels(40, 4 + 2), clBlack);
    EXPECT_EQ(f->Picture().Bitmap().Canvas().Pixels(40, 1), static_cast<TColor>(0x00C08040));  // map under the margin

    // No stored flag: the placeholder of the own call, 100 x 50 with a red frame.
    f->loadADIF(-1, -1, 4711);
    EXPECT_EQ(f->FBreite, 100);
    EXPECT_EQ(f->FHoehe, 50);
    EXPECT_EQ(f->flaggeimage->Picture().Bitmap().Canvas().Pixels(1, 25), clRed);
    EXPECT_EQ(f->iadifnr, 4711);
    // -1 shows the last entity again.
    f->loadADIF(-1, -1, 230);
    f->loadADIF(-1, -1, -1);
    EXPECT_EQ(f->iadifnr, 230);
    EXPECT_EQ(f->FBreite, 83);
}

// Frames of the QSO-entry flag and of a flag captured at scale 1: the picture moves, nothing is
// written outside the arrays, and a wide flag is cut to the array's columns.
TEST_F(FlaggeTest, FramesStayInsideTheArrays) {
    for (bool LE : {true, false}) {
        TFlagge* f = Neu(LE);
        f->loadADIF(-1, -1, 230);
        EXPECT_EQ(f->ASkal, LE ? 3 : 1);
        const TColor vorher = f->Picture().Bitmap().Canvas().Pixels(f->Width() - 8, 6);
        bool bewegt = false;
        for (int i = 0; i < 120; ++i) {
            f->TimerStep();
            bewegt = bewegt || f->Picture().Bitmap().Canvas().Pixels(f->Width() - 8, 6) != vorher;
            EXPECT_LE(f->letzteSpalten, TFlagge::kSpalten);
            EXPECT_LE(f->letzteZeilen, TFlagge::kZeilen);
        }
        EXPECT_TRUE(bewegt) << LE;
        EXPECT_EQ(f->GesamterZeitDurchgang, 120);
        if (LE) reftest::Bild(host.get(), "flagge");
    }
    TFlagge* breit = Neu(true);
    breit->loadADIF(-1, -1, 1000);
    breit->Frame();
    // 3 x 1125 columns exceed the array: 1622 less the shadow; rows 2 x 12 + 3 x 50 + 6.
    EXPECT_EQ(breit->FBreite, 1125);
    EXPECT_EQ(breit->letzteSpalten, TFlagge::kSpalten - 6);
    EXPECT_EQ(breit->letzteZeilen, 2 * 12 + 3 * 50 + 6);
}

// Without a map under it (the QSO entry's flag) the waving flag moves over its parent's colour,
// also where that colour is one of the system's: never over the colour constant's bits.
TEST_F(FlaggeTest, WithoutAMapTheFlagWavesOverItsParentsColour) {
    panel->SetColor(clBtnFace);
    karte.bild->SetVisible(false);
    TImage* bild = karte.bild;
    karte.bild = nullptr;
    TFlagge* f = Neu(true);
    f->loadADIF(-1, -1, 4711);
    for (int i = 0; i < 40; ++i) f->TimerStep();
    const TColor grund = static_cast<TColor>(ColorToRGB(clBtnFace));
    TCanvas& c = f->Picture().Bitmap().Canvas();
    for (Integer x : {1, f->Width() / 2, f->Width() - 8}) EXPECT_EQ(c.Pixels(x, 0), grund) << x;
    karte.bild = bild;
}

// A still flag only shows its picture; the timer of a flag that stops waving switches off.
TEST_F(FlaggeTest, TimerSwitchesItselfOffWhenNotWaving) {
    TFlagge* f = Neu(false);
    f->loadADIF(-1, -1, 230);
    f->EnableFlaggeTimer(true);
    f->animiert = false;
    f->TimerStep();
    EXPECT_FALSE(f->IsEnabled());
    EXPECT_TRUE(f->flaggeimage->Visible());
    EXPECT_EQ(f->GesamterZeitDurchgang, 0);
}

}  // namespace
