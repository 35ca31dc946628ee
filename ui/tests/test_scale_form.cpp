// Scaling a new form once from design units to the resolution: the protocol line, the form and its
// children, tool bars and data grids taking back their share, grid columns, separator lines,
// fitting to the screen; and fitting a form to its screen only once.
#include "foundation/einstellungen_hooks.h"
#include "ui_fixture.h"

#include "foundation/global_routines.h"
#include "foundation/message_boxes.h"
#include "foundation/system_dialogs.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/toolbar.h"
#include "ui/widgets/kleine_controls.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace {

// A record list as the scaling sees it: its data grid and its column widths.
struct Liste : TPanel, IqkBrowFormteil {
    explicit Liste(TComponent* o) : TPanel(o) {
        grid = new TDBGrid(o);
        grid->SetParent(this);
        grid->SetBounds(0, 0, 300, 100);
        grid->SetDefaultRowHeight(20);
        grid->Font().SetSize(9);
        grid->Canvas().Font().SetSize(9);
    }
    void GridFontsNeu() override {}
    void SetzeSeitenleistenFarben(TColor, TColor, TColor) override {}
    TDBGrid* DatenGrid() override { return mitGrid ? grid : nullptr; }
    Integer GridColCount() override { return Integer(breiten.size()); }
    Integer GridColWidths(Integer c, bool, bool) override { return breiten[std::size_t(c)]; }
    void GridSetColwidths(Integer c, Integer w, bool) override { breiten[std::size_t(c)] = w; }
    TDBGrid* grid;
    bool mitGrid = true;
    std::vector<Integer> breiten{50, 81};
};

// A panel whose content needs more room than the resolution gives it (fonts that grew more).
struct Wachsend : TPanel {
    using TPanel::TPanel;
    void SetBounds(Integer l, Integer t, Integer w, Integer h) override { TPanel::SetBounds(l, t, w, h == 30 ? 40 : h); }
};

class ScaleForm : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Screen->SetMonitorList({{TRect{0, 0, 2400, 1000}, TRect{0, 0, 2400, 1000}, true}});
        QkFormDienste().layoutKv5 = [this] { return wachsen; };
    }
    std::unique_ptr<TqkForm> Form(TFormBorderStyle rand, Integer w, Integer h, bool scaled = false) {
        auto f = std::make_unique<TqkForm>(nullptr, false);
        f->SetName(u"Skalform");
        f->SetBorderStyle(rand);
        f->SetScaled(scaled);
        f->SetBounds(100, 50, w, h);
        f->InitForm();
        return f;
    }
    template <class T>
    T* Kind(TWinControl* parent, Integer l, Integer t, Integer w, Integer h) {
        auto* c = new T(parent);
        c->SetParent(parent);
        c->SetBounds(l, t, w, h);
        return c;
    }
    // The protocol lines written while f runs.
    template <class F>
    std::string Protokoll(F&& f) {
        auto tmp = std::filesystem::temp_directory_path() / ("kv_scaleform_" + std::to_string(getpid()));
        std::filesystem::create_directories(tmp);
        auto alt = std::filesystem::current_path();
        std::filesystem::current_path(tmp);
        auto dirsVorher = EinstellungenHooks().getDirs;
        if (!dirsVorher) EinstellungenHooks().getDirs = [] { return VerzeichnisDirsVorgabe(); };  // the settings are there
        kv::detail::ResetProtokollSchalter();
        { std::ofstream("kvprotokoll.dat") << "x"; }
        f();
        std::stringstream ss;
        ss << std::ifstream("kvprotokoll.txt").rdbuf();
        EinstellungenHooks().getDirs = dirsVorher;
        kv::detail::ResetProtokollSchalter();
        std::filesystem::current_path(alt);
        std::filesystem::remove_all(tmp);
        return ss.str();
    }
    bool wachsen = false;
};

}  // namespace

TEST_F(ScaleForm, FixedDialogAt144DpiIsScaledOnce) {
    Bildschirm(eSkalModeWin7, 144);
    auto f = Form(bsDialog, 400, 300);
    const Integer client = f->ClientWidth();
    auto* p = Kind<TPanel>(f.get(), 10, 20, 100, 40);
    auto* tb = Kind<TToolBar>(f.get(), 0, 0, 300, 30);
    tb->SetAlign(alNone);
    for (const char16_t* name : {u"tbNeu", u"tbWeg"}) {
        auto* b = new TToolButton(f.get());
        b->SetName(name);
        b->SetParent(tb);
    }
    const Integer tbBreite = tb->Width(), tbHoehe = tb->Height();
    auto* liste = Kind<Liste>(f.get(), 0, 100, 300, 120);
    auto* linie = Kind<TZelkLinie>(f.get(), 10, 90, 100, 1);
    // The same list on a form that only has its children scaled by the resolution.
    auto vergleich = Form(bsDialog, 400, 300);
    auto* gleich = Kind<Liste>(vergleich.get(), 0, 100, 300, 120);
    kv::detail::SkaliereKinder(vergleich.get(), 150, 100);
    bool ergebnis = false;
    const std::string prot = Protokoll([&] { ergebnis = oWinskal->ScaleForm(f.get(), nullptr); });
    EXPECT_NE(prot.find("ScaleF: Skalform 7 144 96 96 144 400 300\r\n"), std::string::npos) << prot;
    EXPECT_NE(prot.find("wsrf1:"), std::string::npos);
    EXPECT_TRUE(ergebnis);
    EXPECT_TRUE(f->Form_neuscaled);
    EXPECT_EQ(f->ClientWidth(), client * 3 / 2);
    EXPECT_EQ(p->Left(), 15);
    EXPECT_EQ(p->Width(), 150);
    // The tool bar takes back its share; its buttons sit at the top.
    EXPECT_EQ(tb->Width(), tbBreite);
    EXPECT_EQ(tb->Height(), tbHoehe);
    for (Integer i = 0; i < tb->ButtonCount(); ++i) EXPECT_EQ(tb->Buttons(i)->Top(), 0) << i;
    // The data grid takes back its share of the size but keeps the scaled fonts and row height;
    // the columns follow the resolution.
    EXPECT_EQ(liste->grid->Width(), 300);
    EXPECT_EQ(liste->grid->Height(), 100);
    EXPECT_GT(gleich->grid->Font().Size(), 9);
    EXPECT_EQ(liste->grid->Font().Size(), gleich->grid->Font().Size());
    EXPECT_EQ(liste->grid->Canvas().Font().Size(), gleich->grid->Canvas().Font().Size());
    EXPECT_EQ(liste->grid->DefaultRowHeight(), gleich->grid->DefaultRowHeight());
    EXPECT_EQ(liste->breiten, (std::vector<Integer>{75, 121}));  // 81 × 1.5 = 121.5, truncated
    EXPECT_EQ(linie->Height(), 2);
    // Converted from now on: the form counts as scaled anew.
    EXPECT_EQ(f->Wert2ScreenX(10, eFontFaktorNo), 15);
}

TEST_F(ScaleForm, FixedFormTallerThanTheScreenIsFittedAndSizeableOnesOnlyScaleTheirChildren) {
    Bildschirm(eSkalModeWin7, 144);
    auto hoch = Form(bsDialog, 400, 700);  // 1050 at 144 dpi on a screen of 1000
    ASSERT_TRUE(oWinskal->ScaleForm(hoch.get(), nullptr));
    EXPECT_LE(hoch->Height(), 950);
    EXPECT_GT(hoch->Height(), 900);

    auto gross = Form(bsSizeable, 800, 600);
    auto* p = Kind<TPanel>(gross.get(), 10, 20, 100, 40);
    ASSERT_TRUE(oWinskal->ScaleForm(gross.get(), nullptr));
    EXPECT_EQ(gross->Left(), 150);
    EXPECT_EQ(gross->Top(), 75);
    EXPECT_EQ(gross->Width(), 1200);
    EXPECT_EQ(gross->Height(), 900);
    EXPECT_EQ(p->Width(), 150);
    EXPECT_EQ(p->Top(), 30);
}

TEST_F(ScaleForm, FontsThatGrewMoreThanTheResolutionAreTakenBack) {
    Bildschirm(eSkalModeWin7, 144);
    auto f = Form(bsDialog, 400, 300);
    auto* test = Kind<Wachsend>(f.get(), 0, 0, 200, 20);  // 40 pixels where 30 were expected
    auto* p = Kind<TPanel>(f.get(), 0, 50, 100, 40);
    ASSERT_TRUE(oWinskal->ScaleForm(f.get(), test));
    // p = 40 / 30 → 133 %, k = 16.5 → 16: the form shrinks by 100/116.
    EXPECT_EQ(p->Width(), RundeGerade(150 * 100.0 / 116));
    EXPECT_EQ(p->Height(), RundeGerade(60 * 100.0 / 116));
}

TEST_F(ScaleForm, At96DpiOrOnAScaledFormOnlyTheFitRuns) {
    wachsen = true;
    auto klein = Form(bsDialog, 600, 500);
    auto* p = Kind<TPanel>(klein.get(), 10, 20, 100, 40);
    EXPECT_FALSE(oWinskal->ScaleForm(klein.get(), nullptr));
    EXPECT_FALSE(klein->Form_neuscaled);
    EXPECT_EQ(klein->Form_SkalFaktorRescale, 115);  // grown by the fit alone
    EXPECT_EQ(p->Width(), 115);

    Bildschirm(eSkalModeWin10, 144);
    auto skaliert = Form(bsDialog, 400, 300, true);
    auto* re = Kind<TRichEdit>(skaliert.get(), 0, 0, 50, 50);
    int angepasst = 0;  // font moves of the rich edit, seen through the engine's call
    QkFormDienste().changefontdpi = [&](TControl* c, TFont&, Integer, Integer) { angepasst += c == re; };
    auto* q = Kind<TPanel>(skaliert.get(), 10, 100, 100, 40);
    std::string prot;
    bool ergebnis = false;
    prot = Protokoll([&] { ergebnis = oWinskal->ScaleForm(skaliert.get(), nullptr); });
    EXPECT_TRUE(ergebnis);
    EXPECT_NE(prot.find("ScaleF: Skalform 10  s  w 144 96 96 144 400 300"), std::string::npos) << prot;
    EXPECT_TRUE(skaliert->Form_neuscaled);
    QkFormDienste().changefontdpi = nullptr;
    EXPECT_EQ(angepasst, 1);                // its rich edits are adapted
    EXPECT_EQ(q->Width(), 115);             // no scaling by the resolution, only the fit
}

TEST_F(ScaleForm, RescaleFormGrowsAFixedFormOnlyOnce) {
    wachsen = true;
    auto f = Form(bsDialog, 600, 500);
    oWinskal->RescaleForm(f.get());
    EXPECT_EQ(f->Form_SkalFaktorRescale, 115);
    const Integer h = f->Height(), w = f->Width();
    oWinskal->RescaleForm(f.get());
    oWinskal->RescaleForm(f.get());
    EXPECT_EQ(f->Height(), h);
    EXPECT_EQ(f->Width(), w);
    EXPECT_EQ(f->Form_SkalFaktorRescale, 115);
    // Too wide for the screen later on: shrunk still, and the factor keeps the whole change.
    Screen->SetMonitorList({{TRect{0, 0, 600, 1000}, TRect{0, 0, 600, 1000}, true}});
    oWinskal->RescaleForm(f.get());
    EXPECT_LE(f->Width(), 600);
    EXPECT_EQ(f->Form_SkalFaktorRescale, 115 * (600 * 100 / w) / 100);
}

TEST_F(ScaleForm, FoundationDialogsConvertThroughTheBaseForm) {
    // UiModulStart (the fixture's start) gives foundation's dialogs the base form's conversions.
    Bildschirm(eSkalModeWin7, 144);
    auto f = Form(bsDialog, 400, 300, true);
    ASSERT_TRUE(SysDialogHooks().Wert2ScreenX && SysDialogHooks().Screen2WertX);
    EXPECT_EQ(SysDialogHooks().Wert2ScreenX(f.get(), 10), 15);
    EXPECT_EQ(SysDialogHooks().Screen2WertX(f.get(), 15), 10);
    ASSERT_TRUE(MessageDialogHooks().Wert2ScreenX);
    EXPECT_EQ(MessageDialogHooks().Wert2ScreenX(f.get(), 20), 30);
    TForm fremd(nullptr);  // no base form and no main window: unchanged
    EXPECT_EQ(MessageDialogHooks().Wert2ScreenX(&fremd, 20), 20);
    ASSERT_TRUE(MessageDialogHooks().ShowTransparentModal);

    // Modal over a darkening layer, closed from within.
    TForm dialog(nullptr);
    dialog.SetBounds(50, 50, 200, 100);
    dialog.OnShow = [&](TObject*) { dialog.SetModalResult(mrOk); };
    EXPECT_EQ(MessageDialogHooks().ShowTransparentModal(&dialog), mrOk);

    UiModulEnde();
    EXPECT_FALSE(SysDialogHooks().Wert2ScreenX);
    EXPECT_FALSE(MessageDialogHooks().ShowTransparentModal);
    UiModulStart();
}
