// Side-bar colours on the main window: its own panels keep their colours, and the side-bar
// picture leaves room for the status panel.
#include "core/tests/test_facade_fakes.h"

#include "platform/vcl/extctrls.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/ui_modul.h"

#include <memory>

namespace {

constexpr TColor kAlt = 0x123123;

// The main window's facade side, whose window is a base form.
class HauptWinMitForm : public FakeHauptWin {
public:
    TqkForm* form = nullptr;
    TControl* status = nullptr;
    std::vector<TControl*> eigene;
    TCustomForm* Form() override { return form; }
    TControl* StatusPanel() override { return status; }
    std::vector<TControl*> PanelsMitEigenerFarbe() override { return eigene; }
};

TPanel* Panel(TqkForm& f, TAlign a, Integer h) {
    auto* p = new TPanel(&f);
    p->SetParent(&f);
    p->SetAlign(a);
    p->SetHeight(h);
    p->SetColor(kAlt);
    return p;
}

}  // namespace

TEST_F(FacadeTest, MainWindowPanelsKeepTheirColoursAndThePictureSkipsTheStatusPanel) {
    UiModulStart();
    TqkForm haupt(nullptr);
    haupt.SetBounds(0, 0, 800, 600);
    TPanel* status = Panel(haupt, alBottom, 25);
    TPanel* oben = Panel(haupt, alTop, 40);
    TPanel* normal = Panel(haupt, alClient, 0);
    auto* bild = new TImage(&haupt);
    bild->SetParent(normal);
    HauptWinMitForm hw;
    hw.form = &haupt;
    hw.status = status;
    hw.eigene = {status, oben};
    oProgrammFkt->RegistriereHauptWin(&hw);

    haupt.SetzeSeitenleistenFarben(bild, nullptr, nullptr);
    EXPECT_EQ(status->Color(), kAlt);
    EXPECT_EQ(oben->Color(), kAlt);
    EXPECT_EQ(normal->Color(), oSetups->getLayout()->HGColorEingFenster_gc);
    EXPECT_EQ(bild->Height(), haupt.ClientHeight() - 25);

    // Another form: every panel is its own, and its picture takes the whole height.
    TqkForm andere(nullptr);
    andere.SetBounds(0, 0, 400, 300);
    TPanel* p = Panel(andere, alTop, 30);
    auto* bild2 = new TImage(&andere);
    bild2->SetParent(&andere);
    andere.SetzeSeitenleistenFarben(bild2, nullptr, nullptr);
    EXPECT_EQ(p->Color(), oSetups->getLayout()->HGColorEingFenster_gc);
    EXPECT_EQ(bild2->Height(), andere.ClientHeight());
    oProgrammFkt->EntferneHauptWin(&hw);
    UiModulEnde();
}
