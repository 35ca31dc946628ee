// The frame of the right-hand panel on a real window: the open/close strip, showing and the pages,
// refresh and close, the switches, sizes and colours.
#include "core/facade/program_facade.h"
#include "foundation/dictionary.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/menus.h"
#include "platform/gfx/graphics.h"
#include "platform/vcl/panels.h"
#include "ui/menus/logliste_rolle.h"
#include "ui/rightpanel/rechts_dienste.h"
#include "ui/rightpanel/tests/common/rechts_rahmen_fixture.h"
#include "platform/rtl/mainthread.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_kleine_controls.h"

#include <functional>

namespace {

using namespace kvtest_rechts;

// Building the panel object creates the strip but leaves it hidden, and the split view stays null
// until the first opening. Code that runs before that has to expect null for the controls inside
// the panel.
TEST_F(RechtsRahmenTest, CreateMakesOnlyTheHiddenStrip) {
    Fenster();
    auto* s = dynamic_cast<TStackPanel*>(p->Form_PanelRechtsEinAus());
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->Visible());
    EXPECT_EQ(p->Form_SplitViewRechts, nullptr);
    ASSERT_NE(p->Form_ImgRechtsEinAusUG, nullptr);
    // Expected sizes go through the form's own conversion of design units, so the checks hold at
    // whatever scale the test screen has.
    EXPECT_EQ(p->Form_ImgRechtsEinAusUG->Width(), f->Wert2ScreenX(60, eFontFaktorWidth));
    EXPECT_EQ(p->Form_BtnRechtsEinAus_, nullptr);
    // The general area without styles: the black icon on the button face.
    EXPECT_EQ(p->Form_ImgRechtsEinAusUG->Color(), TColor(clBtnFace));
    EXPECT_EQ(U(p->Form_ImgRechtsEinAusImgVirt->ImageName()), "Rechts\\option3strich5_schwarz");

    // A long hint wraps at 150 design units; the same hint again changes nothing.
    Integer nur = s->Width();
    p->ShowHinweis(u"Ein sehr langer Hinweis, der nicht in eine Zeile von hundertfünfzig Punkten passt");
    EXPECT_TRUE(p->Form_LabelRechtsEinAusInfo->Visible());
    EXPECT_TRUE(p->Form_LabelRechtsEinAusInfo->WordWrap());
    EXPECT_EQ(p->Form_LabelRechtsEinAusInfo->Width(), f->Wert2ScreenX(150, eFontFaktorWidth));
    // The label takes its own width plus 5 design units on both sides. If the conversion left
    // values unchanged, the strip would grow by 150 + 2 * 5 = 160 pixels.
    EXPECT_EQ(s->Width(), nur + p->Form_LabelRechtsEinAusInfo->Width() + 2 * f->Wert2ScreenX(5, eFontFaktorWidth));
    p->ShowHinweis(u"");
    EXPECT_FALSE(p->Form_LabelRechtsEinAusInfo->Visible());
    EXPECT_EQ(s->Width(), nur);

    // The extra control sits beside the button; nil takes it out again.
    auto* zusatz = new TPanel(f.get());
    zusatz->SetWidth(33);
    p->ShowZusatz(zusatz);
    EXPECT_EQ(zusatz->Parent(), p->Form_PanelRechtsEinAusZusatz);
    // The extra control adds exactly its 33 pixels, without the side margins that a hint gets.
    EXPECT_EQ(s->Width(), nur + 33);
    p->ShowZusatz(nullptr);
    // Taking the control out only cuts the link to its parent. The object lives on, which is why
    // the test deletes it itself.
    EXPECT_EQ(zusatz->Parent(), nullptr);
    EXPECT_FALSE(p->Form_PanelRechtsEinAusZusatz->Visible());
    delete zusatz;
}

TEST_F(RechtsRahmenTest, StripForBlindUsersAndWithTheFeatureOff) {
    // The flag has to be set before the window is built, because the choice between picture and
    // text button is made while the strip is created. Just one of the two exists afterwards and
    // the other pointer stays null.
    L().Blinde = true;
    Fenster();
    ASSERT_NE(p->Form_BtnRechtsEinAus_, nullptr);
    EXPECT_EQ(p->Form_ImgRechtsEinAusUG, nullptr);
    // The caption is a single character from Unicode's private use area, so what appears on the
    // button depends on the font.
    EXPECT_EQ(p->Form_BtnRechtsEinAus_->Caption(), String(1, char16_t(0xE700)));
    EXPECT_EQ(p->Form_BtnRechtsEinAus_->Width(), f->Wert2ScreenX(40, eFontFaktorWidth));
    L().Blinde = false;
    // The old panel goes before the scheme changes, since a strip once built would say nothing
    // about creation under the new scheme. The form keeps a plain pointer to its panel and must be
    // given the new one.
    p.reset();
    Schema(eFarbschemaKV2);  // the older looks have no right-hand panels
    p = std::make_unique<TTestRechtsCtrl>(f.get(), eHauptModul_Log);
    f->panel = p.get();
    EXPECT_EQ(p->Form_PanelRechtsEinAus(), nullptr);
    // Without a strip, hints and refreshes must still be callable. Even a refresh that asks for
    // opening, the second argument, leaves the split view null.
    p->ShowHinweis(u"x");
    p->Aktualisieren(false, true, false);
    EXPECT_EQ(p->Form_SplitViewRechts, nullptr);
}

TEST_F(RechtsRahmenTest, OpenRefreshAndClose) {
    Fenster();
    p->BtnRechtsEinAusClick(nullptr);
    ASSERT_TRUE(Offen());
    EXPECT_EQ(f->beschrieben, 2);  // described, then described again for the build
    TSplitView* sv = p->Form_SplitViewRechts;
    TWinControl* box = p->Form_ScrollboxRechtsEinstellungenBox;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(sv->Width(), 600);
    // Opening starts on the settings page, so its button in the bar is the one pressed.
    EXPECT_TRUE(p->btnBalken[1]->Down());
    int layouts = p->layouts;

    // The same description: nothing is rebuilt, the panel is filled and laid out again.
    p->Aktualisieren(false, false, false);
    // The box pointer serves as the mark of a rebuild: the same address means the controls were
    // kept. The layout counter must still rise, because the kept controls are filled again.
    EXPECT_EQ(p->Form_ScrollboxRechtsEinstellungenBox, box);
    EXPECT_GT(p->layouts, layouts);
    EXPECT_EQ(p->Form_SplitViewRechts, sv);  // the frame is built once
    // Forced: rebuilt.
    p->Aktualisieren(false, false, true);
    EXPECT_NE(p->Form_ScrollboxRechtsEinstellungenBox, box);
    // Locked by the window: nothing at all.
    int vorher = f->beschrieben;
    p->gesperrt = true;
    // All three arguments are true here, so saving, opening and forcing together do not get past
    // the lock. The unchanged count shows that the description is not even asked for.
    p->Aktualisieren(true, true, true);
    p->gesperrt = false;
    EXPECT_EQ(f->beschrieben, vorher);

    // Resize twice with one size works once.
    p->Resize(1000, 700, true, false);
    // The width of 123 is set by hand as a marker. It survives the second call because the size
    // 1000 x 700 was already handled, and only the call with the last argument true works again
    // and restores 600.
    sv->SetWidth(123);
    p->Resize(1000, 700, true, false);
    EXPECT_EQ(sv->Width(), 123);
    p->Resize(1000, 700, true, true);
    EXPECT_EQ(sv->Width(), 600);

    // Closing with saving empties the search field and lets the window store.
    p->Suchfeld = u"Call";
    int gespeichert = f->gespeichert;
    // The strip button toggles: the same handler that opened the panel closes it now and saves on
    // the way.
    p->BtnRechtsEinAusClick(nullptr);
    EXPECT_FALSE(p->IsOpen());
    EXPECT_TRUE(p->Suchfeld.empty());
    EXPECT_EQ(f->gespeichert, gespeichert + 1);
    // Saving while closed and not opening only preloads: nothing read back, nothing stored.
    an = true;
    p->Aktualisieren(true, false, false);
    EXPECT_FALSE(p->IsOpen());
    // The count still includes only the one save from the closing above.
    EXPECT_EQ(f->gespeichert, gespeichert + 1);
}

TEST_F(RechtsRahmenTest, PagesLoadTheirBrowsersOnce) {
    Schema(eFarbschemaNachtKV7);
    Fenster();
    p->SetHilfeDatei(u"https://hilfe.example/seite?id=3");
    p->BtnRechtsEinAusClick(nullptr);
    ASSERT_TRUE(Offen());
    // Both browsers exist once the panel is open, but neither has loaded a page yet; loading waits
    // until its page is shown.
    ASSERT_EQ(browser.size(), 2u);
    p->BtnRechtsHilfeClick(nullptr);
    p->BtnRechtsEinstellungenClick(nullptr);
    p->BtnRechtsHilfeClick(nullptr);
    // Leaving the help page and coming back keeps what was loaded, so two visits give one entry in
    // the list.
    ASSERT_EQ(geladen.size(), 1u);
    // The address already has a query, so the layout is joined with an ampersand. The second help
    // address further down has none and gets a question mark instead.
    EXPECT_EQ(U(geladen[0]), "https://hilfe.example/seite?id=3&layout=N");
    EXPECT_TRUE(p->btnBalken[3]->Down());
    EXPECT_FALSE(p->btnBalken[1]->Down() || p->btnBalken[2]->Down());
    EXPECT_FALSE(p->btnBalken[4]->Visible());
    // There is one panel of bottom buttons for the pages, and it is moved into the page being
    // shown.
    EXPECT_EQ(p->Form_PanelBtnUnten->Parent(), p->Form_PanelRechtsHilfeUnten);
    p->BtnRechtsInfosClick(nullptr);
    ASSERT_EQ(geladen.size(), 2u);
    EXPECT_EQ(U(geladen[1]), "about:blank");
    EXPECT_FALSE(p->Form_ButtonRechtsInfosGross->Visible());
    EXPECT_TRUE(p->Form_PanelRechtsInfos->Visible());
    EXPECT_FALSE(p->Form_PanelRechtsHilfe->Visible() || p->Form_PanelRechtsEinstellungen->Visible());
    // A new help page loads again at its next showing.
    p->SetHilfeDatei(u"https://hilfe.example/neu");
    p->BtnRechtsHilfeClick(nullptr);
    EXPECT_EQ(U(geladen.back()), "https://hilfe.example/neu?layout=N");
}

TEST_F(RechtsRahmenTest, SwitchesStoreAndReopen) {
    Fenster();
    p->SetExpertenModusVisible(false);
    oSetups->getWeitere()->Rechts_Expertenmodus = true;
    // Two conditions must hold together: the window offers the expert mode and the user has stored
    // it. A stored true alone has no effect.
    EXPECT_FALSE(p->Expertenmodus());  // not offered by this window
    p->SetExpertenModusVisible(true);
    EXPECT_TRUE(p->Expertenmodus());
    // Put back to false so that the switch further down really changes from off to on.
    oSetups->getWeitere()->Rechts_Expertenmodus = false;

    p->BtnRechtsEinAusClick(nullptr);
    ASSERT_TRUE(Offen());
    EXPECT_EQ(p->tlMinMaxState->Caption(), Uebersetze(u"schmal"));
    // The view switch: closed with saving, stored, opened again at the form's width.
    int gespeichert = f->gespeichert;
    // Setting the state runs the switch's handler, so closing, storing and opening again are all
    // finished when this call returns.
    p->tcMinMax->SetState(tssOn);
    EXPECT_EQ(oSetups->getWeitere()->Rechts_MinMax, 1);
    EXPECT_EQ(f->gespeichert, gespeichert + 1);
    ASSERT_TRUE(Offen());
    EXPECT_EQ(p->Form_SplitViewRechts->Width(), f->Width());
    EXPECT_EQ(U(p->tlMinMaxState->Caption()), "breit");
    // Back to the stored value: nothing happens.
    gespeichert = f->gespeichert;
    // The switch is still on and the stored value is already 1, so the handler finds no
    // difference. Without that check the panel would close, save and open again for nothing.
    p->MinMaxSchalterOnClick(p->tcMinMax);
    EXPECT_EQ(f->gespeichert, gespeichert);
    oSetups->getWeitere()->Rechts_MinMax = 0;

    // The expert switch stores and describes the panel again.
    int beschrieben = f->beschrieben;
    p->tcExpertenmodus->SetState(tssOn);
    EXPECT_TRUE(oSetups->getWeitere()->Rechts_Expertenmodus);
    EXPECT_EQ(p->tlExpertenmodusState->Caption(), Uebersetze(u"ein"));
    EXPECT_GT(f->beschrieben, beschrieben);
    oSetups->getWeitere()->Rechts_Expertenmodus = false;
}

TEST_F(RechtsRahmenTest, Sizes) {
    Fenster(1000, 700);
    // A window of 1000 gives 600, but one of 500 gives 400 and not the 300 that a fixed share of
    // 60 percent would yield. A narrow window thus gives up a larger part to the panel, and in the
    // wide view all of its 500.
    EXPECT_EQ(p->GetBreiteRechts(), 600);
    f->SetBounds(0, 0, 500, 700);
    EXPECT_EQ(p->GetBreiteRechts(), 400);
    oSetups->getWeitere()->Rechts_MinMax = 1;
    EXPECT_EQ(p->GetBreiteRechts(), 500);
    EXPECT_EQ(p->SkaliereWert(25), 28);
    oSetups->getWeitere()->Rechts_MinMax = 0;
    EXPECT_EQ(p->SkaliereWert(25), 25);
    f->SetBounds(0, 0, 500, 1300);
    // The window's height counts as well: at 1300 the value 25 becomes 30 although the narrow view
    // is set, while at 700 it stayed 25.
    EXPECT_EQ(p->SkaliereWert(25), 30);

    auto* ts = new TqkToggleSwitch(f.get());
    ts->SetParent(f.get());
    p->SkaliereToggleSwitch(ts);
    EXPECT_EQ(ts->Height(), 20);
    EXPECT_EQ(ts->Width(), 40);
    TLabel ohne(nullptr);
    EXPECT_EQ(p->Wert2Screen(&ohne, 77, 1), 77);  // no parent: the design value
}

TEST_F(RechtsRahmenTest, StripColoursAndTheBlinkingExtraButton) {
    Schema(eFarbschemaNachtKV7);
    Fenster();
    p->BtnRechtsEinAusClick(nullptr);
    ASSERT_TRUE(Offen());
    // Closed without saving, so that the strip is the part in use again and its colours can be
    // checked.
    p->Schliessen(false);
    EXPECT_EQ(p->Form_ImgRechtsEinAusUG->Color(), TColor(0x026D9CC6));
    // The handlers of the strip work on the panel's own controls, so a null sender is enough.
    p->ImgRechtsEinAusOnMouseEnter(nullptr);
    EXPECT_EQ(U(p->Form_ImgRechtsEinAusImgVirt->ImageName()), "Rechts\\option3strich5_nacht");
    // A second adaptation without a scheme change leaves the strip as it is.
    p->AnpassungFarbeEinAus(nullptr);
    TColor c = p->Form_ImgRechtsEinAusUG->Color();
    p->AnpassungNachFarbwechsel();
    EXPECT_EQ(p->Form_ImgRechtsEinAusUG->Color(), c);

    // The extra button blinks seven times, then its timer stops.
    auto* knopf = new TqkBitBtn(f.get());
    p->ShowZusatz(knopf);
    ASSERT_NE(p->Form_PanelRechtsEinAusZusatzTimer, nullptr);
    // The timer is there after the button is shown, but it stands still; the blinking starts when
    // someone enables it.
    EXPECT_FALSE(p->Form_PanelRechtsEinAusZusatzTimer->Enabled());
    p->Form_PanelRechtsEinAusZusatzTimer->SetEnabled(true);
    int ticks = 0;
    // Firing the timer by hand avoids waiting in real time. The bound of 20 ends the loop if the
    // timer should never switch itself off, and the count below then fails.
    while (p->Form_PanelRechtsEinAusZusatzTimer->Enabled() && ticks < 20) {
        p->Form_PanelRechtsEinAusZusatzTimer->Fire();
        ++ticks;
    }
    EXPECT_EQ(ticks, 7);
}

TEST_F(RechtsRahmenTest, SummariesPopupItemsAndTheStructureDump) {
    String s;
    // An empty word adds nothing, and a summary without entries ends as a dash. In the next round
    // the empty word between CAT and Rotor must not leave a doubled comma.
    TRechtsCtrlBasis::AddEingestellt(s, u"", true);
    TRechtsCtrlBasis::EndEingestellt(s);
    EXPECT_EQ(U(s), "<b>eingestellt:</b> -");
    s.clear();
    for (const char16_t* w : {u"CAT", u"", u"Rotor", u"GPS"}) TRechtsCtrlBasis::AddEingestellt(s, w, true);
    TRechtsCtrlBasis::EndEingestellt(s);
    EXPECT_EQ(U(s), "<b>eingestellt:</b> CAT, Rotor, GPS");
    for (size_t laenge : {70u, 71u}) {
        String t(laenge, u'x');
        TRechtsCtrlBasis::EndEingestellt(t);
        // The heading with its bold tags has 3 + 12 + 4 = 19 characters, so both texts end at 19 +
        // 70 = 89. The text of 70 stays whole; that of 71 is cut to 68 and the two dots bring it
        // back to 70.
        EXPECT_EQ(t.size(), 19u + 70u) << laenge;  // 71 characters become 68 and ".."
        EXPECT_EQ(t.substr(t.size() - 2) == u"..", laenge == 71);
    }

    Fenster();
    // The bitmap supplies a canvas for measuring text, so no menu has to be opened on the screen.
    TBitmap b(10, 10);
    TMenuItem kurz(nullptr), strich(nullptr);
    kurz.SetCaption(u"A");
    strich.SetCaption(u"-");
    Integer w = 0, h = 0;
    p->PopupMeasureItem(&kurz, b.Canvas(), w, h, f.get());
    // Even a caption of one letter gets 120 design units. The height depends on the font, so only
    // a lower bound is checked.
    EXPECT_EQ(w, f->Wert2ScreenX(120, eFontFaktorWidth));
    EXPECT_GT(h, f->Wert2ScreenX(8, eFontFaktorHeight));
    p->PopupMeasureItem(&strich, b.Canvas(), w, h, f.get());
    EXPECT_EQ(h, f->Wert2ScreenX(5, eFontFaktorHeight));
    TBitmap bild(200, 30);
    kurz.SetChecked(true);
    p->PopupDrawItem(&kurz, bild.Canvas(), TRect{0, 0, 200, 30}, true, f.get());
    // The first pixel lies at the left edge halfway down the 30 pixels, the second near the top
    // away from the caption. They differ only if the stripe was drawn.
    EXPECT_NE(bild.Canvas().Pixels(2, 15), bild.Canvas().Pixels(100, 2));  // the marker stripe

    // The dump: one line per control, children behind their parent's position and three blanks.
    LayoutSpurmonitor mon;
    oProgrammFkt->RegistriereSQLMonitor(&mon);
    p->BtnRechtsEinAusClick(nullptr);
    ASSERT_TRUE(Offen());
    p->ZeigeStruktur(p->Form_SplitViewRechts);
    // The monitor is a local object, so it has to be signed off before it goes out of scope.
    oProgrammFkt->EntferneSQLMonitor(&mon);
    EXPECT_TRUE(mon.Hat(u"TRechtsCtrlBasis.Struktur "));
    bool kind = false;
    for (const String& z : mon.zeilen)
        if (z.rfind(u".0   .0 ", 0) == 0) kind = true;
    EXPECT_TRUE(kind);
    EXPECT_TRUE(mon.Hat(u"\"Form_SplitViewRechtsInner\""));
}

TEST_F(RechtsRahmenTest, OwlLinksStripRulesAndTheContrastColours) {
    Fenster();
    std::vector<std::pair<String, Integer>> gezeigt;
    // The probe replaces the log list and records which text and field number arrive. It holds a
    // reference to the vector, which is therefore declared before it.
    struct TQSOsProbe final : TLogListeNull {
        std::vector<std::pair<String, Integer>>& gezeigt;
        explicit TQSOsProbe(std::vector<std::pair<String, Integer>>& g) : gezeigt(g) {}
        void ZeigeQSOs(const String& w, Integer feld) override { gezeigt.emplace_back(w, feld); }
    } probe{gezeigt};
    // The probe fills the role only while this object lives. Declared after the probe, it is
    // destroyed first, so the role does not keep a dead object.
    TRolleEinsatz<ILogListe> einsatz(LogListeRolle(), probe);
    TLabel link(nullptr);
    link.SetCaption(Uebersetze(u"QSOs anzeigen"));
    // The first word selects the field and only the rest is passed on: Loc6 gives 606 with JO62QM,
    // Loc4 gives 604. An empty entry makes no call, so two records remain.
    p->linkeuleLog = u"Loc6 JO62QM";
    p->EuleLinkClick(&link);
    p->linkeuleLog = u"Loc4 JO62";
    p->EuleLinkClick(&link);
    p->linkeuleLog = u"";
    p->EuleLinkClick(&link);
    ASSERT_EQ(gezeigt.size(), 2u);
    EXPECT_EQ(U(gezeigt[0].first), "JO62QM");
    EXPECT_EQ(gezeigt[0].second, 606);
    EXPECT_EQ(gezeigt[1].second, 604);

    // Containment: not before the panel was shown, never for another window.
    TqkForm anderes(nullptr);
    EXPECT_FALSE(p->EnthaeltControl(f.get(), f.get()));
    p->BtnRechtsEinAusClick(nullptr);
    ASSERT_TRUE(Offen());
    EXPECT_TRUE(p->EnthaeltControl(f.get(), p->btnBalken[1]));
    EXPECT_FALSE(p->EnthaeltControl(&anderes, p->btnBalken[1]));
    // The strip does not count as part of the panel here, even though the same object manages it.
    EXPECT_FALSE(p->EnthaeltControl(f.get(), p->Form_PanelRechtsEinAus()));

    // A forbidden strip hides at once; allowing it again shows nothing by itself.
    p->SetBtnEinAusSichtbar_NichtErlaubt(true);
    EXPECT_FALSE(p->Form_PanelRechtsEinAus()->Visible());
    p->SetBtnEinAusSichtbar_NichtErlaubt(false);
    EXPECT_FALSE(p->Form_PanelRechtsEinAus()->Visible());

    Schema(eFarbschemaKontrastKV7);
    // Changing the scheme alone does not touch existing controls; this call carries the new
    // colours over to them.
    p->AnpassungNachFarbwechsel();
    EXPECT_EQ(p->Form_PanelRechtsEinAus()->Color(), TColor(0x02551500));
    EXPECT_EQ(p->Form_PanelRechtsTop->Color(), TColor(0x02551500));
    EXPECT_EQ(p->Form_PanelBtnRechts->Color(), TColor(0x02551500));
    EXPECT_EQ(p->Form_SplitViewRechtsTrennlinie->Brush().Color(), TColor(0x02551500));
    // The style name takes the strip out of the application's style so that its own colour shows.
    // The empty name below puts it back under that style.
    EXPECT_EQ(U(p->Form_PanelRechtsEinAus()->StyleName()), "Windows");
    Schema(eFarbschemaBuntKV7);
    p->AnpassungNachFarbwechsel();
    EXPECT_TRUE(p->Form_PanelRechtsEinAus()->StyleName().empty());
    EXPECT_EQ(p->Form_PanelRechtsEinAus()->Margins().Bottom(), 0);
}

TEST_F(RechtsRahmenTest, ScreensOfTheOpenPanel) {
    for (enumFarbschema s : {eFarbschemaNachtKV7, eFarbschemaKontrastKV7}) {
        Schema(s);
        for (Byte breit : {Byte(0), Byte(1)}) {
            // The view is stored before the window opens, because the panel takes its width from
            // it then. Two schemes, two views and three pages give twelve pictures, for example
            // rechts_nacht_breit_hilfe.
            oSetups->getWeitere()->Rechts_MinMax = breit;
            Fenster(1000, 700);
            p->BtnRechtsEinAusClick(nullptr);
            ASSERT_TRUE(Offen());
            std::string name = std::string("rechts_") + (s == eFarbschemaNachtKV7 ? "nacht" : "kontrast") +
                               (breit ? "_breit" : "_schmal");
            SaveFormScreenshot(f.get(), Utf8ToString(name + "_einstellungen"));
            p->BtnRechtsInfosClick(nullptr);
            SaveFormScreenshot(f.get(), Utf8ToString(name + "_infos"));
            p->BtnRechtsHilfeClick(nullptr);
            SaveFormScreenshot(f.get(), Utf8ToString(name + "_hilfe"));
            EXPECT_TRUE(p->Form_PanelRechtsHilfe->Visible());
            // The panel is built on the form and goes first; the form follows, so that the next
            // round starts with a new window.
            p.reset();
            f.reset();
        }
    }
    oSetups->getWeitere()->Rechts_MinMax = 0;
}

}  // namespace
