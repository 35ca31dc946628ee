// Styles: the shipped colour tables, switching the active style (element, style and system
// colours; controls repainted in them, or kept out by StyleName and StyleElements), style files,
// style hooks and the system-dialog switch.
#include "common/vcl_test_support.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/qt/styles_qt.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/styles.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPixmap>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// Checks styles in two ways: by asking the style services for colours and by rendering controls to
// images and reading single pixels. The active style, the loaded styles and the registered hooks
// are shared by the whole process, so the tests put back what they change. Most switches follow
// one pattern: set the style, pump events, grab the control, compare a pixel with the colour the
// style promises. The hook test adds a button class of its own, so that its hook does not touch
// ordinary buttons.
QImage Grab(TControl* c) { return c->impl().widget->grab().toImage(); }
// Coordinates count from the top left corner of the grabbed control, not of the form. The result
// is a plain RGB colour, so a system colour must go through ColorToRGB before it is compared with
// one.
TColor At(const QImage& img, int x, int y) { return kv::gfx::FromQColor(img.pixelColor(x, y)); }

struct StyleTest : ::testing::Test {
    void SetUp() override { Application->Initialize(); }
    void TearDown() override {
        // Runs after a failed assertion too, so a test that stops early under a dark style does
        // not pass that style on to the next one.
        TStyleManager::SetStyle(u"Windows");
        TSysStyleManager::SetEnabled(true);
    }
};

// Gives clNone when the style has no colour for the element: GetElementColor then leaves its
// output untouched, and the start value comes back. The bool result is not needed for that reason.
TColor Element(TCustomStyleServices& s, TThemedElementDetails d, TElementColor which) {
    TColor c = clNone;
    s.GetElementColor(d, which, c);
    return c;
}

TEST_F(StyleTest, EveryShippedStyleDefinesTheColoursTheProgramReads) {
    std::vector<String> names = TStyleManager::StyleNames();
    for (const char16_t* name : {u"Windows", u"KV7 Color Main", u"KV7 Dark Main", u"KV7 Kontrast Main",
                                 u"Charcoal Dark Slate", u"Windows10"}) {
        SCOPED_TRACE(StringToUtf8(name));
        TCustomStyleServices* s = TStyleManager::Style(name);
        // Must be an assertion that ends the test, since the pointer is dereferenced from here on.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->IsSystemStyle(), String(name) == u"Windows");
        using D = TCustomStyleServices;
        // The roles are checked one by one for each style; a gap shows up as clNone and is
        // reported with element and state numbers, under the style name set by the trace above.
        const std::pair<TThemedElementDetails, TElementColor> roles[] = {
            {D::GetElementDetails(tgCellNormal), ecFillColor},        {D::GetElementDetails(tgCellNormal), ecTextColor},
            {D::GetElementDetails(tgCellSelected), ecFillColor},      {D::GetElementDetails(tgGridRoot), ecFillColor},
            {D::GetElementDetails(tgFixedCellNormal), ecFillColor},   {D::GetElementDetails(teEditTextDisabled), ecTextColor},
            {D::GetElementDetails(tmMenuItemNormal), ecFillColor},    {D::GetElementDetails(tmMenuItemNormal), ecTextColor},
            {D::GetElementDetails(tmMenuItemSelected), ecTextColor},  {D::GetElementDetails(tmMenuBarItemDisabled), ecFillColor},
            {D::GetElementDetails(tmMenuBarItemDisabled), ecTextColor}, {D::GetElementDetails(tpPanelBackground), ecFillColor},
            {D::GetElementDetails(tbPushButtonNormal), ecFillColor},  {D::GetElementDetails(tbPushButtonHot), ecFillColor},
        };
        for (auto& [d, which] : roles) EXPECT_NE(Element(*s, d, which), clNone) << d.Element << "/" << d.State;
        for (TStyleColor c : {scButtonNormal, scButtonFocused, scEdit, scPanel, scGenericBackground, scWindow})
            EXPECT_NE(s->GetStyleColor(c), clNone) << c;
        for (TStyleFont f : {sfGridItemSelected, sfGridItemFixedNormal, sfPanelTextNormal, sfPanelTextDisabled})
            EXPECT_NE(s->GetStyleFontColor(f), clNone) << f;
    }
    EXPECT_EQ(names.front(), u"Charcoal Dark Slate");  // in file order
}

TEST_F(StyleTest, SwitchingTheStyleChangesElementSystemAndControlColours) {
    TForm f(nullptr);
    f.SetBorderStyle(bsNone);
    f.SetBounds(0, 0, 240, 120);
    // Makes panels 50 wide at steps of 60, so they do not overlap. Without a bevel, the pixel at
    // 5, 5 is plain background.
    auto panel = [&](Integer left) {
        auto* p = new TPanel(&f);
        p->SetParent(&f);
        p->SetBevelOuter(bvNone);
        p->SetBounds(left, 10, 50, 50);
        return p;
    };
    TPanel* styled = panel(0);
    TPanel* plain = panel(60);
    // The name is set while Windows is still active, so it makes no difference until the
    // application style changes below.
    plain->SetStyleName(u"Windows");
    TPanel* noClient = panel(120);
    // The client element is left out, so the background does not follow the style.
    noClient->SetStyleElements(seFont | seBorder);
    TPanel* red = panel(180);
    // clRed is a fixed colour and not a system colour; a style has nothing to replace, and the
    // panel stays red under each style.
    red->SetColor(clRed);
    f.Show();

    const TThemedElementDetails menuItem = StyleServices().GetElementDetails(tmMenuItemNormal);
    EXPECT_EQ(Element(StyleServices(), menuItem, ecFillColor), RGB(0xF2, 0xF2, 0xF2));
    EXPECT_EQ(StyleServices().GetSystemColor(clBtnFace), clBtnFace);  // the system style answers unchanged
    EXPECT_EQ(At(Grab(styled), 5, 5), TColor(ColorToRGB(clBtnFace)));

    ASSERT_TRUE(TStyleManager::TrySetStyle(u"KV7 Dark Main", false));
    EXPECT_TRUE(TStyleManager::IsCustomStyleActive());
    EXPECT_EQ(TStyleManager::ActiveStyle().Name(), u"KV7 Dark Main");
    EXPECT_EQ(Element(StyleServices(), menuItem, ecFillColor), RGB(0x28, 0x29, 0x3D));
    const TColor dark = StyleServices().GetSystemColor(clBtnFace);
    EXPECT_EQ(dark, RGB(0x28, 0x29, 0x3D));
    // A colour that is not a system colour passes through the style unchanged.
    EXPECT_EQ(StyleServices().GetSystemColor(clRed), clRed);
    // An element colour the style leaves out is no answer and leaves the colour alone.
    TColor keep = clLime;
    EXPECT_FALSE(StyleServices().GetElementColor(StyleServices().GetElementDetails(ttbButtonNormal), ecFillColor, keep));
    EXPECT_EQ(keep, clLime);

    // Lets the events caused by the switch run before the controls are grabbed.
    kv::test::Pump();
    EXPECT_EQ(At(Grab(styled), 5, 5), dark);
    EXPECT_EQ(At(Grab(plain), 5, 5), TColor(ColorToRGB(clBtnFace)));
    EXPECT_EQ(At(Grab(noClient), 5, 5), TColor(ColorToRGB(clBtnFace)));
    EXPECT_EQ(At(Grab(red), 5, 5), clRed);
    // Compares addresses: the control must resolve to the very object the manager holds under that
    // name, not to one with equal colours.
    EXPECT_EQ(&StyleServices(plain), TStyleManager::Style(u"Windows"));
    SaveFormScreenshot(&f, u"styles-dark-panels");

    // A style name on a control reaches its children; clearing it gives back the application's.
    auto* child = new TPanel(&f);
    child->SetParent(plain);
    child->SetBounds(5, 5, 20, 20);
    // The child has no style name of its own, so the lookup goes on to its parent. The form is
    // only its owner and plays no part in this.
    EXPECT_EQ(&StyleServices(child), TStyleManager::Style(u"Windows"));
    plain->SetStyleName(u"Charcoal Dark Slate");
    EXPECT_EQ(&StyleServices(child), TStyleManager::Style(u"Charcoal Dark Slate"));
    plain->SetStyleName(String());
    kv::test::Pump();
    // With no name left on the child or its parent, the lookup ends at the application's style,
    // which is still the dark one.
    EXPECT_EQ(At(Grab(child), 2, 2), dark);

    // Unknown names leave the active style; SetStyle raises for them.
    EXPECT_FALSE(TStyleManager::TrySetStyle(u"kv7 dark main", false));
    // The name tried above differs from the active one only in its letter case, so names are
    // matched exactly.
    EXPECT_EQ(TStyleManager::ActiveStyle().Name(), u"KV7 Dark Main");
    EXPECT_THROW(TStyleManager::SetStyle(u"Nirgends"), EStyleEngineException);

    TStyleManager::SetStyle(u"Windows");
    kv::test::Pump();
    EXPECT_EQ(At(Grab(styled), 5, 5), TColor(ColorToRGB(clBtnFace)));
}

TEST_F(StyleTest, StyleColourSetterAndStyleFiles) {
    TCustomStyleServices* w10 = TStyleManager::Style(u"Windows10");
    ASSERT_NE(w10, nullptr);
    const TColor before = w10->GetStyleColor(scGenericBackground);
    // If the colour already had the test value, reading it back would prove nothing about the
    // setter.
    ASSERT_NE(before, TColor(0x00E6E6E6));
    w10->SetStyleColor(scGenericBackground, 0x00E6E6E6);
    EXPECT_EQ(w10->GetStyleColor(scGenericBackground), TColor(0x00E6E6E6));
    // The style object is shared by all who ask for this name, so the old colour has to go back
    // in.
    w10->SetStyleColor(scGenericBackground, before);

    namespace fs = std::filesystem;
    // The process id keeps test runs that go on at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("kv_styles_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // on disk before its path is returned.
    auto write = [&](const char* name, const char* text) {
        std::ofstream(dir / name) << text;
        return Utf8ToString((dir / name).string());
    };
    String good = write("gruen.style", "Name=Test Gruen\n[SystemColors]\nclBtnFace=#00FF00\n[Elements]\ntmPopupItemHot.Fill=#008000\n");
    String badKey = write("kaputt.style", "Name=Test Kaputt\n[StyleColors]\nscNirgends=#000000\n");
    String badColour = write("farbe.style", "Name=Test Farbe\n[StyleColors]\nscPanel=red\n");
    String noName = write("ohne.style", "[StyleColors]\nscPanel=#FFFFFF\n");
    EXPECT_TRUE(TStyleManager::IsValidStyle(good));
    // Each file fails for one reason of its own: an unknown key, a colour not written as # and hex
    // digits, no Name line, and a path where no file exists.
    for (const String& bad : {badKey, badColour, noName, Utf8ToString((dir / "fehlt.style").string())}) {
        EXPECT_FALSE(TStyleManager::IsValidStyle(bad));
        EXPECT_THROW(TStyleManager::LoadFromFile(bad), EStyleEngineException);
    }
    // Loading also registers the style under the name inside the file, here Test Gruen; that is
    // the name TrySetStyle finds below, and why a second load is refused.
    TCustomStyleServices& s = TStyleManager::LoadFromFile(good);
    EXPECT_THROW(TStyleManager::LoadFromFile(good), EStyleEngineException);  // the name is taken
    // #00FF00 is read in the order red, green, blue, which gives clLime. A system colour the file
    // omits falls back to the system's own value, already resolved to RGB.
    EXPECT_EQ(s.GetSystemColor(clBtnFace), clLime);
    EXPECT_EQ(s.GetSystemColor(clWindow), TColor(ColorToRGB(clWindow)));  // not in the file
    ASSERT_TRUE(TStyleManager::TrySetStyle(u"Test Gruen", false));
    EXPECT_EQ(Element(StyleServices(), StyleServices().GetElementDetails(tmPopupItemHot), ecFillColor), RGB(0, 0x80, 0));
    // The style is in memory by now and no longer needs its file.
    fs::remove_all(dir);
}

class TTestButton : public TButton {
public:
    using TButton::TButton;
};

class TGreenHook : public TButtonStyleHook {
public:
    using TButtonStyleHook::TButtonStyleHook;

protected:
    // Fills the whole button with one flat colour, so one green pixel is enough to show that this
    // hook did the painting.
    void DrawButton(TCanvas& c, bool) override { FillRect(&c, Rect(0, 0, Control()->Width(), Control()->Height()), clGreen); }
};

TEST_F(StyleTest, ButtonsArePaintedByTheirClassesStyleHook) {
    TForm f(nullptr);
    f.SetBorderStyle(bsNone);
    f.SetBounds(0, 0, 200, 70);
    auto* plain = new TButton(&f);
    plain->SetParent(&f);
    plain->SetBounds(10, 20, 80, 30);  // away from the pointer's place
    plain->SetCaption(u"OK");
    auto* own = new TTestButton(&f);
    own->SetParent(&f);
    own->SetBounds(100, 20, 80, 30);
    f.Show();

    EXPECT_TRUE(TStyleManager::HasStyleHook(plain));  // TButtonStyleHook comes with the library
    EXPECT_FALSE(plain->PaintsItself());              // but the system style paints natively
    TStyleManager::RegisterStyleHook<TTestButton, TGreenHook>();
    // The extra parentheses are needed: without them the macro would take the comma between the
    // template arguments as the start of another argument.
    EXPECT_THROW((TStyleManager::RegisterStyleHook<TTestButton, TGreenHook>()), EStyleEngineException);
    // The dynamic_cast tells which hook was picked. The hook returned is a temporary and lives
    // just long enough for the check.
    EXPECT_NE(dynamic_cast<TGreenHook*>(TStyleManager::CreateStyleHook(own).get()), nullptr);
    EXPECT_EQ(dynamic_cast<TGreenHook*>(TStyleManager::CreateStyleHook(plain).get()), nullptr);

    ASSERT_TRUE(TStyleManager::TrySetStyle(u"KV7 Dark Main", false));
    kv::test::Pump();
    TColor face = clNone;
    StyleServices().GetElementColor(StyleServices().GetElementDetails(tbPushButtonNormal), ecFillColor, face);
    // The point lies at half the width but close to the top edge, clear of the centred caption.
    EXPECT_EQ(At(Grab(plain), 40, 3), face);
    EXPECT_EQ(At(Grab(own), 40, 15), clGreen);
    SaveFormScreenshot(&f, u"styles-button-hooks");

    // Takes the registration back so that it does not outlast the test. The lookup for TTestButton
    // then ends at the hook of its base class, TButton.
    TStyleManager::UnRegisterStyleHook<TTestButton, TGreenHook>();
    own->Invalidate();
    kv::test::Pump();
    EXPECT_EQ(At(Grab(own), 40, 3), face);  // back to the library's hook
}

TEST_F(StyleTest, SystemDialogsFollowTheSwitch) {
    // Read before the switch, as the application palette itself changes with the style; both later
    // comparisons need the native colour.
    const QColor systemWindow = QApplication::palette().color(QPalette::Window);
    ASSERT_TRUE(TStyleManager::TrySetStyle(u"Charcoal Dark Slate", false));
    QDialog dlg;
    const QColor styled = QApplication::palette().color(QPalette::Window);
    EXPECT_EQ(kv::gfx::FromQColor(styled), RGB(0x3B, 0x40, 0x48));
    EXPECT_TRUE(TSysStyleManager::Enabled());
    kv::detail::PrepareSystemDialog(&dlg);
    EXPECT_EQ(dlg.palette().color(QPalette::Window), styled);
    // Affects only dialogs prepared from now on in this test: the second one gets the native
    // palette although the dark style is still active.
    TSysStyleManager::SetEnabled(false);
    QDialog plain;
    kv::detail::PrepareSystemDialog(&plain);
    EXPECT_EQ(plain.palette().color(QPalette::Window), systemWindow);
    TStyleManager::SetStyle(u"Windows");
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), systemWindow);
}

}  // namespace
