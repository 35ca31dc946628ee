// Colour schemes: the style InitThemes activates for each scheme and its fall-backs, the theme
// test, the colour roles of the styles, and the hooks the engine fills at its start.
#include "common/layout_fixture.h"
#include "core/settings/setup_services.h"
#include "foundation/file_system.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "platform/vcl/extctrls.h"
#include "ui/widgets/qk_layout_dienste.h"

#include <set>

namespace {

// An installation whose style files lack some styles.
void OhneStile(std::set<String> fehlend) {
    kv::detail::LayoutSystem().StilSetzen = [fehlend](const String& name) {
        return !fehlend.count(name) && TStyleManager::TrySetStyle(name, false);
    };
}

const String& Aktiv() { return TStyleManager::ActiveStyle().Name(); }

using Themen = LayoutTest;

TEST_F(Themen, InitThemesChoosesTheStyleOfEachSchemeAndItsFallBack) {
    struct Fall {
        enumFarbschema schema;
        std::set<String> fehlend;
        const char16_t* stil;
        bool themes;
        enumFarbschema lauf;  // the scheme the engine answers in this run
    };
    const Fall faelle[] = {
        {eFarbschemaNo, {}, u"KV7 Color Main", false, eFarbschemaNo},
        {eFarbschemaBuntKV5, {}, u"Windows", false, eFarbschemaBuntKV5},
        {eFarbschemaBuntKV7, {}, u"KV7 Color Main", false, eFarbschemaBuntKV7},
        {eFarbschemaBuntKV7, {u"KV7 Color Main"}, u"Windows", false, eFarbschemaBuntKV7},
        {eFarbschemaNachtKV5, {}, u"Charcoal Dark Slate", true, eFarbschemaNachtKV5},
        {eFarbschemaNachtKV7, {}, u"KV7 Dark Main", true, eFarbschemaNachtKV7},
        {eFarbschemaNachtKV7, {u"KV7 Dark Main"}, u"Charcoal Dark Slate", true, eFarbschemaNachtKV5},
        {eFarbschemaKontrastKV5, {}, u"Windows10", true, eFarbschemaKontrastKV5},
        {eFarbschemaKontrastKV7, {}, u"KV7 Kontrast Main", true, eFarbschemaKontrastKV7},
        {eFarbschemaKontrastKV7, {u"KV7 Kontrast Main"}, u"Windows10", true, eFarbschemaKontrastKV5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.schema));
        TStyleManager::SetStyle(u"Windows");
        SetKv7ColorMainGewuenscht(false);
        OhneStile(f.fehlend);
        Schema(f.schema);
        E().InitThemes(true);
        EXPECT_EQ(Aktiv(), f.stil);
        EXPECT_EQ(E().UseThemes(), f.themes);
        EXPECT_EQ(E().Farbschema(), f.lauf);
        // A style that failed leaves the stored choice: the next start tries it again.
        EXPECT_EQ(L().FarbschemaIntern, f.schema);
        // The settings and the feature switches see the scheme of this run.
        EXPECT_EQ(oSetups->AktFarbschema(), f.lauf);
        EXPECT_EQ(oSetups->KV7Fkt(eKV7FktNurNeuLayout),
                  f.lauf == eFarbschemaNo || f.lauf == eFarbschemaBuntKV7 || f.lauf == eFarbschemaNachtKV7 ||
                      f.lauf == eFarbschemaKontrastKV7);
    }
    // The stand-in "Windows10" shows white panels on a light grey background.
    TCustomStyleServices* w10 = TStyleManager::Style(u"Windows10");
    ASSERT_NE(w10, nullptr);
    EXPECT_EQ(w10->GetStyleColor(scPanel), TColor(0x00FFFFFF));
    EXPECT_EQ(w10->GetStyleColor(scGenericBackground), TColor(0x00E6E6E6));
    // The scheme's own style comes back when it can be activated again.
    kv::detail::LayoutSystem() = kv::detail::TLayoutSystem{};
    E().InitThemes(true);
    EXPECT_EQ(Aktiv(), u"KV7 Kontrast Main");
    EXPECT_EQ(E().Farbschema(), eFarbschemaKontrastKV7);
}

TEST_F(Themen, LayoutsOffAndTheOldestSchemeAndTheColorMainWish) {
    TStyleManager::SetStyle(u"KV7 Dark Main");
    Schema(eFarbschemaNachtKV7, false);
    E().InitThemes(true);
    EXPECT_EQ(Aktiv(), u"Windows");
    EXPECT_FALSE(E().layoutKv5());
    EXPECT_EQ(E().Farbschema(), eFarbschemaNachtKV7);  // the stored byte, layouts off or not

    // Scheme 1 with layouts on keeps the style in force.
    TStyleManager::SetStyle(u"Charcoal Dark Slate");
    Schema(eFarbschemaKV2);
    E().InitThemes(true);
    EXPECT_EQ(Aktiv(), u"Charcoal Dark Slate");
    EXPECT_TRUE(E().UseThemes());

    // Once "KV7 Color Main" was asked for, no style counts as a theme until the wish is taken back.
    Schema(eFarbschemaBuntKV7);
    E().InitThemes(true);
    EXPECT_TRUE(Kv7ColorMainGewuenscht());
    Schema(eFarbschemaNachtKV7);
    E().InitThemes(true);
    EXPECT_EQ(Aktiv(), u"KV7 Dark Main");
    EXPECT_FALSE(E().UseThemes());
    SetKv7ColorMainGewuenscht(false);
    EXPECT_TRUE(E().UseThemes());

    // The edit look follows a white content-panel colour also without a theme.
    TStyleManager::SetStyle(u"Windows");
    L().EingPanelColor_gc = 0x00FFFFFF;
    EXPECT_FALSE(E().UseThemes());
    EXPECT_TRUE(E().UseEditThemes());
    L().EingPanelColor_gc = 0x00F0F0F0;
    EXPECT_FALSE(E().UseEditThemes());
}

TEST_F(Themen, ActivatingAStyleUnlocksTheLockedMainWindowMeanwhile) {
    std::vector<bool> gesperrt;
    kv::detail::LayoutSystem().StilSetzen = [&](const String& name) {
        gesperrt.push_back(ScreenSS().hauptwinlocked);
        return TStyleManager::TrySetStyle(name, false);
    };
    ScreenSS().LockHauptWin(u"Test");
    Schema(eFarbschemaNachtKV7);
    E().InitThemes(true);
    EXPECT_EQ(gesperrt, std::vector<bool>{false});
    EXPECT_TRUE(ScreenSS().hauptwinlocked);
    ScreenSS().UnlockHauptwin(u"Test");
}

TColor ElementFarbe(TThemedElementDetails d, TElementColor welche) {
    TColor c = clNone;
    StyleServices().GetElementColor(d, welche, c);
    return c;
}

TEST_F(Themen, ColourRolesOfTheActiveStyle) {
    const TColor x = 0x00123456;
    using D = TCustomStyleServices;
    // Without a theme every role answers the colour given.
    Schema(eFarbschemaBuntKV7);
    E().InitThemes(true);
    for (const char16_t* teil : {u"Zelle", u"ZelleHighlight", u"Hintergrund", u"Header"})
        EXPECT_EQ(E().ColorSwitch_gc(x, u"Grid", teil), x);
    EXPECT_EQ(E().ColorSwitch_gc(x, u"Seite", u"Top"), x);
    EXPECT_EQ(E().ColorSwitch_gc(x, scButtonNormal), x);
    EXPECT_EQ(QkColorSwitch(x, u"Menu", u"ItemHighlight"), x);

    Schema(eFarbschemaNachtKV7);
    SetKv7ColorMainGewuenscht(false);
    E().InitThemes(true);
    ASSERT_TRUE(E().UseThemes());
    TCustomStyleServices& s = StyleServices();
    struct Rolle {
        const char16_t* element;
        const char16_t* teil;
        TColor erwartet;
    };
    const Rolle rollen[] = {
        {u"Grid", u"Zelle", ElementFarbe(D::GetElementDetails(tgCellNormal), ecFillColor)},
        {u"Grid", u"ZelleText", ElementFarbe(D::GetElementDetails(tgCellNormal), ecTextColor)},
        {u"Grid", u"Hintergrund", ElementFarbe(D::GetElementDetails(tgGridRoot), ecFillColor)},
        {u"Grid", u"Header", ElementFarbe(D::GetElementDetails(tgFixedCellNormal), ecFillColor)},
        {u"Grid", u"HeaderText", s.GetStyleFontColor(sfGridItemFixedNormal)},
        {u"Grid", u"ZelleTextHighlight", s.GetStyleFontColor(sfGridItemSelected)},
        {u"Grid", u"ZelleHighlight", s.GetSystemColor(clHighlight)},  // dark and contrast schemes
        {u"Edit", u"TextDisabled", ElementFarbe(D::GetElementDetails(teEditTextDisabled), ecTextColor)},
        {u"Menu", u"ItemNormal", s.GetSystemColor(clWindow)},           // scheme 5
        {u"Menu", u"ItemNormalText", s.GetStyleFontColor(sfPanelTextNormal)},
        {u"Menu", u"ItemHighlightText", s.GetStyleFontColor(sfPanelTextNormal)},
        {u"Menu", u"ItemHighlight", s.GetSystemColor(clHighlight)},
        {u"Menu", u"ItemDisabledText", ElementFarbe(D::GetElementDetails(tmMenuBarItemDisabled), ecTextColor)},
        {u"Panel", u"Hintergrund", ElementFarbe(D::GetElementDetails(tpPanelBackground), ecFillColor)},
        {u"Panel", u"TextDisabled", s.GetStyleFontColor(sfPanelTextDisabled)},
        {u"MemoRTF", u"Text", s.GetSystemColor(clWindowText)},
        {u"MemoRTF", u"Hintergrund", s.GetStyleColor(scEdit)},  // the new layout: as the edits
        {u"Shape", u"Frame", s.GetSystemColor(clHighlight)},
        {u"Button", u"Hintergrund", s.GetStyleColor(scButtonNormal)},
        {u"Edit", u"Hintergrund", s.GetStyleColor(scEdit)},
        {u"Dialog", u"Menu", s.GetSystemColor(clInfoBk)},
        {u"Seite", u"Top", oSetups->HintergrundColor_gc(true, eFarbschemaNo)},
        {u"Tabs", u"ItemHighlightText", ElementFarbe(D::GetElementDetails(tmMenuItemSelected), ecTextColor)},
        {u"All", u"clHighlight", s.GetSystemColor(clHighlight)},
        // Exact, case-sensitive pairs: anything else gives the colour back.
        {u"grid", u"zelle", x},
        {u"Menu", u"Highlight", x},
        {u"Edit", u"Text", x},
        {u"Toolbar", u"Hintergrund", x},  // no main window
    };
    for (const Rolle& r : rollen) {
        SCOPED_TRACE(StringToUtf8(String(r.element) + u"/" + r.teil));
        EXPECT_NE(r.erwartet, clNone);
        EXPECT_EQ(E().ColorSwitch_gc(x, r.element, r.teil), r.erwartet);
    }
    EXPECT_EQ(E().ColorSwitch_gc(x, scPanel), s.GetStyleColor(scPanel));
    EXPECT_EQ(E().ColorSwitch_gc(x, sfPanelTextNormal), s.GetStyleFontColor(sfPanelTextNormal));

    // Scheme 7 has fixed menu colours, scheme 6 frames shapes in its generic background.
    Schema(eFarbschemaKontrastKV7);
    E().InitThemes(true);
    EXPECT_EQ(E().ColorSwitch_gc(x, u"Menu", u"ItemNormal"), TColor(0x02551500));
    EXPECT_EQ(E().ColorSwitch_gc(x, u"Menu", u"ItemHighlightText"), TColor(0x00FFFFFF));
    Schema(eFarbschemaKontrastKV5);
    E().InitThemes(true);
    EXPECT_EQ(E().ColorSwitch_gc(x, u"Shape", u"Frame"), TColor(0x00E6E6E6));
    EXPECT_EQ(E().ColorSwitch_gc(x, u"Tabs", u"ItemHighlightText"), StyleServices().GetSystemColor(clHighlight));
}

// The main window as the colour roles see it: its main tool bar.
struct Hauptfenster : FakeHauptWin {
    TPanel* leiste = new TPanel(this);
    TControl* ToolBarHaupt() override { return leiste; }
};

TEST_F(Themen, ToolBarRoleTakesTheMainToolBarColour) {
    Hauptfenster h;
    h.leiste->SetColor(0x00224466);
    oProgrammFkt->RegistriereHauptWin(&h);
    Schema(eFarbschemaNachtKV5);
    E().InitThemes(true);
    EXPECT_EQ(E().ColorSwitch_gc(0x00123456, u"Toolbar", u"Hintergrund"), TColor(0x00224466));
    oProgrammFkt->EntferneHauptWin(&h);
}

TEST_F(Themen, StartFillsTheHooksOfTheLowerLayersAndTheLastEndClearsThem) {
    Schema(eFarbschemaKontrastKV7);
    OhneStile({u"KV7 Kontrast Main"});
    oProgrammFkt->ReInitThemes(false);  // the facade's re-initialisation reaches InitThemes
    EXPECT_EQ(Aktiv(), u"Windows10");
    // Every lower layer answers the engine's scheme of this run, not the stored one.
    EXPECT_EQ(QkFarbschema(), eFarbschemaKontrastKV5);
    EXPECT_EQ(SetupHooks().Farbschema(), eFarbschemaKontrastKV5);
    EXPECT_EQ(MessageDialogHooks().Farbschema(), Integer(eFarbschemaKontrastKV5));
    EXPECT_TRUE(QkUseThemes());
    EXPECT_EQ(oProgrammFkt->Dienste().AktiverStilName(), u"Windows10");
    // A new base form follows the theme: it hides itself until it is shown in full.
    TqkForm f(nullptr);
    EXPECT_NE(f.TimerOnShow(), nullptr);
    TFont fett;
    L().Kontrast = true;
    QkCheckStyleKontrast(fett, false);
    EXPECT_TRUE(fett.Style() & fsBold);
    EXPECT_TRUE(SysStyleHooks().SysStylesAus);
    oLayout->FarbSubSchema = 1;
    EXPECT_EQ(QkFarbSubSchema(), 1);

    // A second start only counts: the first end keeps everything.
    LayoutModulStart();
    LayoutModulEnde();
    ASSERT_NE(oLayout, nullptr);
    EXPECT_TRUE(QkFormDienste().Farbschema);
    LayoutModulEnde();
    EXPECT_EQ(oLayout, nullptr);
    EXPECT_FALSE(QkFormDienste().Farbschema);
    EXPECT_FALSE(SetupHooks().Farbschema);
    EXPECT_FALSE(MessageDialogHooks().Farbschema);
    EXPECT_FALSE(SysStyleHooks().SysStylesAus);
    EXPECT_FALSE(oProgrammFkt->Dienste().InitThemes);
    EXPECT_EQ(QkFarbSubSchema(), 0);
    EXPECT_EQ(QkFarbschema(), eFarbschemaKontrastKV7);  // the settings' own answer again
    LayoutModulStart();  // for the fixture's end
}

}  // namespace
