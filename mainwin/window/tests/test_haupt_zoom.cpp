// The main window's zoom buttons and limits, the colour-scheme popup and switch, and the contrast
// toggle, on the running program.
#include "foundation/dictionary.h"
#include "mainwin/window/tests/test_haupt_fixture.h"

#include "platform/vcl/menus.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

namespace {

using kv::test::THauptTest;

// Adds direct access to the stored page scale, so a test can start from a chosen value without
// clicking there, and a way to pretend another monitor resolution. The main window reads both when
// asked for its zoom, so a change shows at the next query.
class HauptZoom : public THauptTest {
protected:
    // The two resolution queries sit in one shared object. Left replaced, they would carry a
    // test's resolution into the next test, so they are cleared before the base class takes the
    // program down.
    void TearDown() override {
        kv::detail::WinskalSystem().MonitorDpi = nullptr;
        kv::detail::WinskalSystem().SystemDpi = nullptr;
        THauptTest::TearDown();
    }
    // The stored page scale is not the zoom the user sees. AktZoomProzent multiplies it by the
    // monitor's scale, so 100 stored is 100 % at 96 dpi and 150 % at 144 dpi.
    Integer PageSkal() const { return oSetups->getLayout()->PageSkal; }
    void SetzePageSkal(Integer p) { oSetups->getLayout()->PageSkal = p; }
    // Both queries give the same value, so it doesn't matter which one the scaling code asks. The
    // number is captured by value because the lambdas outlive this call.
    void Monitor(Integer dpi) {
        kv::detail::WinskalSystem().MonitorDpi = [dpi](TqkForm*) { return dpi; };
        kv::detail::WinskalSystem().SystemDpi = [dpi] { return dpi; };
    }
};

TEST_F(HauptZoom, At96DpiMinusStopsAt100AndPlusGoesUpInStepsOfTen) {
    ASSERT_EQ(haupt->AktZoomProzent(), 100);
    haupt->ltitlebarzoomminusClick(nullptr);
    EXPECT_EQ(PageSkal(), 100);
    haupt->ltitlebarzoomplusClick(nullptr);
    EXPECT_EQ(haupt->AktZoomProzent(), 110);
    EXPECT_EQ(haupt->ltitlebarzoom->Caption(), u"110 %");
    // The first click gave 110, so nine more reach 110 + 9 x 10 = 200.
    for (int i = 0; i < 9; ++i) haupt->ltitlebarzoomplusClick(nullptr);
    EXPECT_EQ(PageSkal(), 200);
    EXPECT_EQ(haupt->ltitlebarzoom->Caption(), u"200 %");
    haupt->ltitlebarzoomminusClick(nullptr);
    EXPECT_EQ(haupt->AktZoomProzent(), 190);
    SaveFormScreenshot(haupt, u"hauptfenster_zoom_190");
    // A page scale of 0 counts as 100.
    SetzePageSkal(0);
    // Reading leaves the stored 0 alone but treats it as 100, and the next step builds on that:
    // plus stores 110 and not 10.
    EXPECT_EQ(haupt->AktZoomProzent(), 100);
    haupt->ltitlebarzoomplusClick(nullptr);
    EXPECT_EQ(PageSkal(), 110);
}

TEST_F(HauptZoom, TheLimitsHoldAndPlusIsRefusedFrom400On) {
    SetzePageSkal(400);
    haupt->ltitlebarzoomplusClick(nullptr);
    EXPECT_EQ(PageSkal(), 400);
    struct {
        Integer vorher, nachher;
    } const faelle[] = {{520, 400}, {40, 100}, {250, 250}};
    // ZoomGrenzenPruefen writes the limited value back into the settings: 520 falls to 400, 40
    // rises to 100 and 250 lies inside and stays.
    for (const auto& f : faelle) {
        SetzePageSkal(f.vorher);
        haupt->ZoomGrenzenPruefen();
        EXPECT_EQ(PageSkal(), f.nachher) << f.vorher;
    }
}

TEST_F(HauptZoom, AMonitorAt150PercentStartsThereAndRoundsHalvesToEven) {
    Monitor(144);
    // The precondition for the rest: the replaced resolution must reach the window's own scaling,
    // 100 x 144 / 96 = 150, or the zoom values below would mean nothing.
    ASSERT_EQ(haupt->Wert2ScreenX(100, false, eFontFaktorNo), 150) << "the window layer does not scale";
    EXPECT_EQ(haupt->AktZoomProzent(), 150);
    // 150 x 93 / 100 = 139.5 and 150 x 91 / 100 = 136.5: both go to the even neighbour.
    struct {
        Integer page, zoom;
    } const faelle[] = {{93, 140}, {91, 136}, {97, 146}};
    // The third row rounds upwards: 150 x 97 / 100 = 145.5 goes to 146, the even neighbour.
    for (const auto& f : faelle) {
        SetzePageSkal(f.page);
        EXPECT_EQ(haupt->AktZoomProzent(), f.zoom) << f.page;
    }
    SetzePageSkal(100);
    haupt->ltitlebarzoomminusClick(nullptr);
    // At 96 dpi minus refuses to go below a page scale of 100, here it does. A zoom of 140 would
    // need a page scale of 93.33, which a whole number can't hold, hence a range instead of one
    // value.
    EXPECT_LE(haupt->AktZoomProzent(), 140);
    EXPECT_GE(haupt->AktZoomProzent(), 139);
}

TEST_F(HauptZoom, TheClassicEntryTakesTheOlderLayoutUsedLast) {
    // Code 3 is the classic entry. It returns to the night layout when that was used last; with no
    // earlier layout, or a version-7 value stored there, it falls back to the colourful one. Codes
    // 0 to 2 choose their version-7 scheme whatever was used last.
    struct {
        Integer code;
        enumFarbschema last, erwartet;
    } const faelle[] = {
        {3, eFarbschemaNachtKV5, eFarbschemaNachtKV5}, {3, eFarbschemaNo, eFarbschemaBuntKV5},
        {3, eFarbschemaBuntKV7, eFarbschemaBuntKV5},   {1, eFarbschemaNo, eFarbschemaNachtKV7},
        {2, eFarbschemaNo, eFarbschemaKontrastKV7},    {0, eFarbschemaNo, eFarbschemaBuntKV7},
    };
    for (const auto& f : faelle) {
        // Each case starts from the same scheme on a copy of the layout, so the result of the case
        // before can't leak into this one.
        ToSetupLayout l = *oSetups->getLayout();
        l.FarbschemaIntern = eFarbschemaBuntKV7;
        l.LastKV6Layout = f.last;
        oSetups->setLayout(l);
        haupt->menFarbschemaUmschaltung(f.code);
        EXPECT_EQ(oSetups->getLayout()->FarbschemaIntern, f.erwartet) << f.code << " " << int(f.last);
    }
}

// A module on the main tab that notes being hidden and shown.
class Probe : public TKVModul {
public:
    Integer Zeige(const TKVModulAufruf&) override {
        ++gezeigt;
        return 0;
    }
    Byte HideHaupttab() override {
        ++versteckt;
        return eModulHideVersteckt;
    }
    int gezeigt = 0, versteckt = 0;
};

TEST_F(HauptZoom, ASchemeSwitchHidesTheModuleOnTheMainTabAndShowsItAgain) {
    Probe statistik;
    // The dispatcher gets the address of a local object, so the entry must be taken out again
    // before the probe goes out of scope.
    KVModulHauptFkt().Registriere(eHauptModul_Statistik, &statistik);
    haupt->StatistikAnzeigen(1);
    ASSERT_EQ(statistik.gezeigt, 1);
    ASSERT_EQ(KVModulHauptFkt().akthauptmodul, eHauptModul_Statistik);
    haupt->menFarbschemaUmschaltung(1);
    EXPECT_EQ(oSetups->getLayout()->FarbschemaIntern, eFarbschemaNachtKV7);
    // The switch may hide the module more than once, but it must show it exactly once more: one
    // call from StatistikAnzeigen and one from the switch make 2.
    EXPECT_GE(statistik.versteckt, 1);
    EXPECT_EQ(statistik.gezeigt, 2);
    EXPECT_FALSE(haupt->TimerAktualisiereRechts->Enabled());
    KVModulHauptFkt().Entferne(eHauptModul_Statistik, &statistik);
    // From the start page only the panel's refresh timer starts.
    haupt->hideall_(true, false);
    KVModulHauptFkt().akthauptmodul = eHauptModul_Startseite;
    haupt->menFarbschemaUmschaltung(0);
    EXPECT_TRUE(haupt->TimerAktualisiereRechts->Enabled());
}

TEST_F(HauptZoom, ThePopupNamesTheOlderLayoutAndChecksTheSchemeInForce) {
    struct {
        enumFarbschema schema, last;
        String klassisch;
        // A pointer to member lets the table name the expected menu item without a window; it is
        // resolved on the running main window in the loop.
        TMenuItem* TkvHauptWin::*gecheckt;
    } const faelle[] = {
        {eFarbschemaNachtKV7, eFarbschemaNachtKV5, u"Korvane 6 (Nacht)", &TkvHauptWin::menFarbschemaDunkel},
        {eFarbschemaBuntKV5, eFarbschemaBuntKV5, u"Korvane 6 (" + Uebersetze(u"Bunt") + u")", &TkvHauptWin::menFarbschemaKV6},
        {eFarbschemaKontrastKV7, eFarbschemaNo, Uebersetze(u"Klassisch (Version 6)"), &TkvHauptWin::menFarbschemaKontrast},
    };
    for (const auto& f : faelle) {
        ToSetupLayout l = *oSetups->getLayout();
        l.FarbschemaIntern = f.schema;
        l.LastKV6Layout = f.last;
        oSetups->setLayout(l);
        haupt->BereitePopupFarbschema();
        EXPECT_EQ(haupt->menFarbschemaKV6->Caption(), f.klassisch);
        // Comparing every entry with the expected one proves both halves: the right entry is
        // checked and the other three are not.
        for (TMenuItem* m : {haupt->menFarbschemaBunt, haupt->menFarbschemaDunkel, haupt->menFarbschemaKontrast,
                             haupt->menFarbschemaKV6})
            EXPECT_EQ(m->Checked(), m == haupt->*f.gecheckt) << StringToUtf8(m->Caption());
        for (TMenuItem* m : {haupt->menFarbschemaBuntKV6, haupt->menFarbschemaNachtKV6, haupt->menFarbschemaKV2})
            EXPECT_FALSE(m->Visible());
        // Without a QSO entry on the main tab the entry colours stay hidden.
        EXPECT_FALSE(haupt->menFarbschemaHimmelblauLE->Visible());
    }
}

TEST_F(HauptZoom, ThePopupOpensBelowTheButtonAndItsEntrySwitches) {
    // Set before the click, because the popup's classic entry takes its caption from the layout
    // used last.
    oSetups->getLayout()->LastKV6Layout = eFarbschemaNachtKV5;
    bool gefragt = false;
    SetDialogResponder([&](const TDialogRequest& r) {
        TDialogAnswer a;
        // Only the menu is answered with an entry; any other dialog gets the negative answer and
        // leaves `gefragt` unset.
        if (r.Kind != dkMenu) return TDialogAnswer{false};
        gefragt = true;
        // The entry is chosen by its caption, so the text is put together from the same translated
        // parts as the menu shows.
        a.Button = Uebersetze(u"Korvane 6 (") + Uebersetze(u"Nacht") + u")";
        return a;
    });
    haupt->ltitlebarzoomkontrast->Click();
    EXPECT_TRUE(gefragt);
    EXPECT_EQ(oSetups->getLayout()->FarbschemaIntern, eFarbschemaNachtKV5);
}

TEST_F(HauptZoom, ContrastFlipsTheSettingTheCheckMarkAndTheButton) {
    const bool vorher = oSetups->getLayout()->Kontrast;
    // Two clicks: the first flips the setting, the second brings back the value found at the
    // start, so the test leaves the contrast as it was.
    for (bool erwartet : {!vorher, vorher}) {
        haupt->menFarbschemaKontrastVerstaerkungClick();
        EXPECT_EQ(oSetups->getLayout()->Kontrast, erwartet);
        EXPECT_EQ(haupt->menFarbschemaKontrastVerstaerkung->Checked(), erwartet);
        EXPECT_EQ(haupt->ltitlebarzoomkontrast->Down(), erwartet);
        EXPECT_EQ(PageSkal(), 100);
    }
}

TEST_F(HauptZoom, TheVideoLinkActsOnlyForAMaintenanceCall) {
    const String call = oSetups->GlobCall_;
    oSetups->GlobCall_ = u"DL1TST";
    oSetups->getWeitere()->DatenpflegeCalls.clear();
    haupt->lvideoClick(nullptr);
    // A maximum of 0 means no limit, so the click changed nothing while the list of calls was
    // empty.
    EXPECT_EQ(haupt->Constraints().MaxHeight, 0);
    // The own call stands second in the list, so a comparison with the whole text or with its
    // start alone would not find it.
    oSetups->getWeitere()->DatenpflegeCalls = u"DK0XX DL1TST";
    haupt->lvideoClick(nullptr);
    EXPECT_EQ(haupt->Constraints().MaxHeight, 725);
    EXPECT_EQ(haupt->Constraints().MaxWidth, 1285);
    oSetups->getWeitere()->DatenpflegeCalls.clear();
    oSetups->GlobCall_ = call;
}

TEST_F(HauptZoom, TheIntroPictureHoldsTheMainTabUntilTheModuleWindowComes) {
    haupt->SetVorschaltbild(u"Statistik", ePaintPNone, eThemaMusterIDNone);
    EXPECT_EQ(haupt->getVisibleP(), haupt->pVorschaltbild);
    EXPECT_TRUE(haupt->pVorschaltbild->Visible());
    EXPECT_EQ(haupt->lVorschaltbildTitel->Caption(), u"Statistik");
    EXPECT_FALSE(haupt->panelStart->Visible());
    TPanel fenster(nullptr);
    haupt->setVisibleP(&fenster, true, nullptr, true);
    EXPECT_FALSE(haupt->pVorschaltbild->Visible());
    EXPECT_EQ(haupt->getVisibleP(), &fenster);
    haupt->setVisibleP(&fenster, false, nullptr, true);
    // The panel is a local object without an owner. It is taken off its parent before it is
    // destroyed at the end of the test.
    fenster.SetParent(nullptr);
    // The substitute menu data without the start screen's picture.
    TColor farbe = 0;
    // Start values that differ from the expected ones, so the checks show that the call really
    // wrote both.
    Integer oben = -1, hoehe = 0;
    haupt->ErsatzMenueDaten(u"Karten", farbe, oben, hoehe, nullptr, 1);
    EXPECT_EQ(oben, 0);
    EXPECT_EQ(hoehe, haupt->Wert2ScreenX(10, eFontFaktorHeight) + 32);
}

}  // namespace
