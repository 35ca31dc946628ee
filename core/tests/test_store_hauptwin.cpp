// The last steps of a settings load: the language flag and the main window's side-bar colours.
#include "test_facade_fakes.h"
#include "test_store_fixture.h"

#include "platform/vcl/forms.h"

#include <memory>

namespace {

// A main window with a product label, which the window owns; the raw pointer is there for the
// tests to inspect or clear.
class HauptWinMitHinweis : public FakeHauptWin {
public:
    TLabel* hinweis = nullptr;
    HauptWinMitHinweis() {
        hinweis = new TLabel(this);
        hinweis->SetParent(this);
        hinweis->SetAutoSize(true);
    }
    TLabel* lProduktHinweis() override { return hinweis; }
};

// One recorded call of the colouring service. The pointers are compared with the window's own and
// null means that the part was not handed over.
struct Aufruf {
    TCustomForm* form = nullptr;
    TImage* bild = nullptr;
    TLabel* label = nullptr;
    TPanel* panel = nullptr;
};

class StoreHauptwin : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        Application->Initialize();
        ProgrammFktModulStart();
        // Records the arguments and leaves the label 3 wide, far too narrow for its text. Only a
        // label that sizes itself again afterwards can pass the width check.
        oProgrammFkt->Dienste().SetzeSeitenleistenFarben = [this](TCustomForm* f, TImage* b, TLabel* l, TPanel* p) {
            aufrufe.push_back({f, b, l, p});
            // The real one gives the label its text and a fixed width.
            if (l) {
                l->SetCaption(u"Korvane 7 (c) 2026 Velmora");
                l->SetWidth(3);
            }
        };
    }
    void TearDown() override {
        // The window is taken out of the facade before it is destroyed, and both happen while the
        // facade still exists.
        if (haupt) {
            oProgrammFkt->EntferneHauptWin(haupt.get());
            haupt.reset();
        }
        ProgrammFktModulEnde();
        // The language flag is a global that the tests change, so later tests get it back as 1.
        SpracheDeutsch = 1;
        StoreTest::TearDown();
    }
    // Loads from two empty records; the tests here are about what happens after the fields have
    // been read.
    bool Laden() { return LeseSetupsAusRecords(TSetupKvBild{}, TSetupKvZusBild{}).ok; }

    std::vector<Aufruf> aufrufe;
    std::unique_ptr<HauptWinMitHinweis> haupt;
};

}  // namespace

TEST_F(StoreHauptwin, LanguageFlagOutsideZeroAndOneBecomesOne) {
    // Pairs of the flag before and after loading: 0 and 1 stay, 2 and 255 both become 1.
    for (auto [vorher, nachher] : {std::pair<Byte, Byte>{0, 0}, {1, 1}, {2, 1}, {255, 1}}) {
        SpracheDeutsch = vorher;
        ASSERT_TRUE(Laden());
        EXPECT_EQ(SpracheDeutsch, nachher) << int(vorher);
    }
}

TEST_F(StoreHauptwin, WithoutMainWindowNothingIsRecoloured) {
    EXPECT_TRUE(Laden());
    EXPECT_TRUE(aufrufe.empty());
    // Without the facade as well.
    ProgrammFktModulEnde();
    EXPECT_TRUE(Laden());
    // Started again because TearDown ends the facade once more.
    ProgrammFktModulStart();
}

TEST_F(StoreHauptwin, MainWindowGetsItsColoursAndTheLabelItsNewWidth) {
    haupt = std::make_unique<HauptWinMitHinweis>();
    oProgrammFkt->RegistriereHauptWin(haupt.get());
    ASSERT_TRUE(Laden());
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].form, haupt.get());
    EXPECT_EQ(aufrufe[0].bild, nullptr);
    EXPECT_EQ(aufrufe[0].label, haupt->hinweis);
    EXPECT_EQ(aufrufe[0].panel, nullptr);
    // Automatic sizing switched off and on again: the label fits its new text.
    EXPECT_TRUE(haupt->hinweis->AutoSize());
    EXPECT_GT(haupt->hinweis->Width(), 3);
}

TEST_F(StoreHauptwin, MainWindowWithoutLabelOrWidgetLibrary) {
    haupt = std::make_unique<HauptWinMitHinweis>();
    // The pointer is cleared as well, so the window reports a null label, and the service has to
    // be called with that null.
    delete haupt->hinweis;
    haupt->hinweis = nullptr;
    oProgrammFkt->RegistriereHauptWin(haupt.get());
    ASSERT_TRUE(Laden());
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].label, nullptr);
    // With no service set, the load has to skip the colouring and still succeed.
    oProgrammFkt->Dienste().SetzeSeitenleistenFarben = nullptr;
    EXPECT_TRUE(Laden());
}
