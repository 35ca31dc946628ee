// kv-test-lock: keyring (an OK of the dialog stores the call-book passwords of the test keyring)
// The page "Layout, Farben" and the dialog "Einstellung Farben": the scheme switch, the font, the
// colour dialog and the single colours, on Qt's offscreen platform.
#include "test_einstellungen_fixture.h"

#include "core/settings/setup_layout.h"
#include "ui/layout/layout_basis.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/styles.h"

#include <filesystem>

namespace {

using namespace kvtest_einst;

// Drives the colour page of the settings dialog and the separate single-colours dialog through
// simulated clicks, then compares the stored setup with what was chosen. AufSeite puts a callback
// into the fixture's aufDialog; Execute shows the form, the fixture's responder passes it to that
// callback, and the answer becomes the modal result. Colour, font and message windows are answered
// from the fixture's farbe, schrift and antworten, so these must be set before the click that
// opens such a window. The tests share the program's settings, which the fixture saves before a
// test and writes back after it.
class Farben : public EinstellungenTest {
protected:
    // The dialog on the page; f acts on it and answers the modal result.
    bool AufSeite(std::function<Integer(TEinstellungenKVForm&, TEinstellungenKVFormFarben&)> f,
                  TEinstellungenKVCtrlProgramm* ctrl = nullptr) {
        // f is captured by copy because aufDialog is a fixture member and outlives this call. It
        // stays installed until a test assigns another callback.
        aufDialog = [f](TEinstellungenKVForm& d) {
            // The slot is empty when the page was not made, and the cast then gives null. The run
            // is answered with mrCancel, so the test fails on the expectation instead of crashing
            // inside f.
            auto* s = dynamic_cast<TEinstellungenKVFormFarben*>(d.seitenformen[eSeiteFarben].get());
            EXPECT_NE(s, nullptr);
            if (!s) return Integer(mrCancel);
            EXPECT_TRUE(s->Dateninit);
            return f(d, *s);
        };
        if (ctrl) {
            // A caller passes its own controller when it wants to look at its state after the run,
            // as the scheme test does with PreloadUngueltig. The local controller below is gone on
            // return.
            ctrl->InitMitDaten(eProgEinstStartSchrift);
            return ctrl->Execute();
        }
        TEinstellungenKVCtrlProgramm c(eProgEinstStartSchrift);
        return c.Execute();
    }
};

TEST_F(Farben, TheSchemeSwitchStoresTheSchemeAtOnceAndClosesTheDialogAsConfirmed) {
    struct Fall {
        const char* knopf;  // none: no button checked
        enumFarbschema schema;
        Byte kv5;
    };
    // kv5 is 0 only for eFarbschemaKV2. The last row has no button checked and expects
    // eFarbschemaBuntKV5 as the fallback.
    const Fall faelle[] = {
        {"rfarbschemaBuntKV7", eFarbschemaBuntKV7, 1},         {"rfarbschemaKontrastKV7", eFarbschemaKontrastKV7, 1},
        {"rfarbschemanachtKV7", eFarbschemaNachtKV7, 1},       {"rfarbschemaBuntKV5", eFarbschemaBuntKV5, 1},
        {"rfarbschemaKontrastKV5", eFarbschemaKontrastKV5, 1}, {"rfarbschemanachtKV5", eFarbschemaNachtKV5, 1},
        {"rfarbschemaklassisch", eFarbschemaKV2, 0},           {nullptr, eFarbschemaBuntKV5, 1},
    };
    for (const Fall& f : faelle) {
        // The case before has stored another scheme. Without this reset the check of the
        // preselected button would fail from the second case on.
        SetzeSchema(eFarbschemaBuntKV7);
        meldungen.clear();
        TEinstellungenKVCtrlProgramm c(eProgEinstStartSchrift);
        const bool ok = AufSeite(
            [&](TEinstellungenKVForm&, TEinstellungenKVFormFarben& s) {
                EXPECT_TRUE(s.rfarbschemaBuntKV7->Checked());  // the stored scheme
                EXPECT_TRUE(s.pFarbschemaStd->Visible());
                // The test for null comes first because comparing a string with a null pointer is
                // undefined. In the last row it unchecks the whole group.
                for (TRadioButton* r : {s.rfarbschemaBuntKV7, s.rfarbschemaKontrastKV7, s.rfarbschemanachtKV7,
                                        s.rfarbschemaBuntKV5, s.rfarbschemaKontrastKV5, s.rfarbschemanachtKV5,
                                        s.rfarbschemaklassisch})
                    r->SetChecked(f.knopf && U(r->Name()) == f.knopf);
                if (f.knopf) s.cfarbschema->SetItemIndex(-1);
                kv::test::KlickeMaus(s.btnFarbschema, 10, 10);
                return Integer(mrNone);  // the switch closes the dialog
            },
            &c);
        EXPECT_TRUE(ok) << (f.knopf ? f.knopf : "none");
        EXPECT_TRUE(c.PreloadUngueltig);
        EXPECT_EQ(Setups().getLayout()->FarbschemaIntern, f.schema) << (f.knopf ? f.knopf : "none");
        EXPECT_EQ(Setups().getLayout()->LayoutKv5_intern, f.kv5) << (f.knopf ? f.knopf : "none");
        const bool kv7 = f.schema == eFarbschemaBuntKV7 || f.schema == eFarbschemaKontrastKV7 ||
                         f.schema == eFarbschemaNachtKV7;
        // The count holds for this case alone because meldungen is cleared above. A KV7 scheme
        // brings one message window, even in the first row, where it equals the stored scheme; the
        // others bring none.
        EXPECT_EQ(meldungen.size(), kv7 ? 1u : 0u);
    }
}

TEST_F(Farben, TheLastOlderSchemeStaysBesideTheNewOnes) {
    // getLayout hands out the live layout, so this assignment takes effect without setLayout, and
    // before the page is made.
    Setups().getLayout()->LastKV6Layout = eFarbschemaNachtKV5;
    AufSeite([](TEinstellungenKVForm& d, TEinstellungenKVFormFarben& s) {
        EXPECT_TRUE(s.rfarbschemanachtKV5->Visible());
        for (TRadioButton* r : {s.rfarbschemaBuntKV5, s.rfarbschemaKontrastKV5, s.rfarbschemaklassisch})
            EXPECT_FALSE(r->Visible());
        // The remaining older button moves up to the row of the first new scheme, and its caption
        // changes to name the generation.
        EXPECT_EQ(s.rfarbschemanachtKV5->Top(), s.rfarbschemaBuntKV7->Top());
        EXPECT_EQ(U(s.rfarbschemanachtKV5->Caption()), U(Uebersetze(u"Nacht (KV6)")));
        SaveFormScreenshot(&d, u"einstellungen_layout_farben");
        return Integer(mrCancel);
    });
}

TEST_F(Farben, TheFontIsStoredAtOnceAndANewNameMarksItAsTheUsersOwn) {
    // A fixed starting font makes the results independent of the font the settings held before.
    ToSetupLayout l = *Setups().getLayout();
    l.FontName_ = u"DejaVu Sans";
    l.FontSize_ = 9;
    l.FontBold_ = false;
    l.AllFontnameEig = false;
    Setups().setLayout(l);
    struct Fall {
        std::string name;
        Integer groesse;
        bool fett, eigen;
    };
    // The cases build on each other. The empty name cancels the font dialog and leaves DejaVu Sans
    // stored; choosing the same name with size 11 and bold therefore does not set AllFontnameEig,
    // while DejaVu Serif differs and sets it.
    for (const Fall& f : {Fall{"", 0, false, false}, Fall{"DejaVu Sans", 11, true, false}, Fall{"DejaVu Serif", 10, false, true}}) {
        schrift = f.name;
        schriftGroesse = f.groesse;
        schriftStil = f.fett ? TFontStyles(fsBold) : TFontStyles(0);
        schriftAnfragen.clear();
        AufSeite([](TEinstellungenKVForm&, TEinstellungenKVFormFarben& s) {
            kv::test::KlickeMaus(s.btnschrift, 10, 10);
            return Integer(mrCancel);  // the font stays also after "Abbrechen"
        });
        ASSERT_EQ(schriftAnfragen.size(), 1u);
        const ToSetupLayout& n = *Setups().getLayout();
        EXPECT_EQ(U(n.FontName_), f.name.empty() ? "DejaVu Sans" : f.name);
        // After a cancel the 0 and false of the first case are only fillers, not expected values,
        // so size and weight are left unchecked.
        if (!f.name.empty()) {
            EXPECT_EQ(n.FontSize_, f.groesse);
            EXPECT_EQ(n.FontBold_, f.fett);
        }
        EXPECT_EQ(n.AllFontnameEig, f.eigen) << f.name;
    }
}

TEST_F(Farben, TheColourDialogAnswersTheChosenColourOrItsArgument) {
    TEinstellungenKVCtrlProgramm c(eProgEinstStartNone);
    // A negative farbe makes the responder cancel, and the controller then returns its argument
    // unchanged.
    farbe = -1;
    EXPECT_EQ(c.ColorDialog(0x123456), 0x123456);
    farbe = 0x00FF00;
    EXPECT_EQ(c.ColorDialog(0x123456), 0x00FF00);
    // Both calls must open the dialog on the colour passed in; the cancelled one counts too.
    EXPECT_EQ(farbStart, (std::vector<TColor>{0x123456, 0x123456}));
}

TEST_F(Farben, TheWindowOnlySaveKeepsTheListColoursButStoresTheStatisticsColours) {
    TEinstellungenFarbenCtrl c(nullptr);
    TEinstellungenFarbenCtrlRec R;
    c.InitDatenRec(R);
    // The list colours live in globals rather than in the layout record, so they are remembered
    // here for the comparison.
    const TColor l1 = GlobListenFarbe1, l2 = GlobListenFarbe2, ls = GlobListenSchriftFarbe;
    R.FListenPanel1_gc = R.FListenPanel2_gc = R.FSListenPanel_gc = 0x010203;
    R.StatBestaetigtPanel_gc = 0x0000AA;
    R.StatGearbeitetPanel_gc = 0x00AA00;
    R.FEingPanel_gc = 0x00BBCC;
    // With true as second argument the list colours are left out, while statistics and input
    // colours are still stored.
    c.SpeichereDatenRec(R, true);
    EXPECT_EQ(GlobListenFarbe1, l1);
    EXPECT_EQ(GlobListenFarbe2, l2);
    EXPECT_EQ(GlobListenSchriftFarbe, ls);
    EXPECT_EQ(Setups().FarbeStatBestaetigt_gc, 0x0000AA);
    // The "gearbeitet" panel is stored in the field named FarbeStatEmpfang_gc.
    EXPECT_EQ(Setups().FarbeStatEmpfang_gc, 0x00AA00);
    EXPECT_EQ(Setups().getLayout()->EingPanelColor_gc, 0x00BBCC);
    c.SpeichereDatenRec(R, false);
    EXPECT_EQ(GlobListenFarbe1, 0x010203);
}

TEST_F(Farben, WithWindowStylesOnlyThreeColoursShowAndOKStoresAllFourteen) {
    ASSERT_NE(oLayout, nullptr);
    // The program's styles, as the program folder carries them.
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(KV_TEST_SOURCE_DIR) / "data/styles")) {
        try {
            TStyleManager::LoadFromFile(Utf8ToString(e.path().string()));
        } catch (const EStyleEngineException&) {
            // loaded already
        }
    }
    // A night scheme of the older generation, chosen in this run before any bright one.
    SetzeSchema(eFarbschemaNachtKV5);
    const bool gewuenscht = Kv7ColorMainGewuenscht();
    SetKv7ColorMainGewuenscht(false);
    oLayout->InitThemes(true);
    // The destructor also runs when an ASSERT below leaves the test early. The bright scheme has
    // to be set before InitThemes, which then applies it; otherwise the window style would stay
    // active for later tests.
    struct TZurueck {
        bool gewuenscht;
        ~TZurueck() {
            SetzeSchema(eFarbschemaBuntKV7);
            oLayout->InitThemes(true);
            SetKv7ColorMainGewuenscht(gewuenscht);
        }
    } zurueck{gewuenscht};
    ASSERT_TRUE(oLayout->UseThemes());
    TEinstellungenFarbenCtrl c(nullptr);
    TEinstellungenFarbenCtrlRec vorher;
    // The colours before the dialog are the basis of the comparison at the end, which covers
    // hidden panels too.
    c.InitDatenRec(vorher);
    farbe = 0x0A0B0C;
    aufFarben = [&](TEinstellungenFarbenForm& f) {
        std::vector<std::string> sichtbar;
        for (TPanel* p : f.panels)
            if (p->Visible()) sichtbar.push_back(U(p->Name()));
        EXPECT_EQ(sichtbar, (std::vector<std::string>{"FAllHGPanel", "StatBestaetigtPanel", "statgearbeitetPanel"}));
        SaveFormScreenshot(&f, u"einstellungen_einzelfarben");
        // The click opens the colour dialog, which the responder answers with farbe.
        kv::test::KlickeMaus(f.panels[9], 5, 5);  // "gearbeitet"
        kv::test::KlickeMaus(f.btnEndekv4, 10, 10);
        return Integer(mrNone);
    };
    TEinstellungenKVCtrlProgramm k(eProgEinstStartNone);
    k.EinstellungFarben();
    TEinstellungenFarbenCtrlRec nachher;
    c.InitDatenRec(nachher);
    // Exactly one colour may differ. A hidden panel that lost its value on the way through the
    // dialog would show up here when OK writes the whole record.
    TEinstellungenFarbenCtrlRec erwartet = vorher;
    erwartet.StatGearbeitetPanel_gc = 0x0A0B0C;
    EXPECT_EQ(nachher, erwartet);
}

TEST_F(Farben, EscapeNoClosesWithoutStoringAndTheResetStaysAfterCancel) {
    TEinstellungenFarbenCtrl c(nullptr);
    // A value other than the default white, so that the reset further down has something to
    // change.
    Setups().getLayout()->EingPanelColor_gc = 0x00ABCDEF;
    TEinstellungenFarbenCtrlRec vorher;
    c.InitDatenRec(vorher);
    farbe = 0x0A0B0C;
    antworten = {mrNo};
    aufFarben = [&](TEinstellungenFarbenForm& f) {
        // The changed colour makes the form differ from the stored values, so Escape asks before
        // closing. The queued mrNo answers that question.
        kv::test::KlickeMaus(f.panels[6], 5, 5);
        kv::test::DrueckeTaste(f.btnEndekv4, VK_ESCAPE);
        EXPECT_EQ(f.ModalResult(), mrCancel);
        return Integer(mrNone);
    };
    c.Execute();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(MeldungMit(Uebersetze(u"Einstellungen speichern?")));
    TEinstellungenFarbenCtrlRec nachher;
    c.InitDatenRec(nachher);
    EXPECT_EQ(nachher, vorher);
    // The reset is stored at once: "Abbrechen" keeps the defaults.
    aufFarben = [&](TEinstellungenFarbenForm& f) {
        kv::test::KlickeMaus(f.btnStandardFarben, 10, 10);
        // The run ends as cancelled, so the defaults checked below can only have been stored by
        // the reset button itself.
        return Integer(mrCancel);
    };
    c.Execute();
    EXPECT_EQ(Setups().getLayout()->EingPanelColor_gc, 0x00FFFFFF);
    EXPECT_EQ(GlobListenFarbe2, 0x02EFFFFF);
}

}  // namespace

namespace {

using namespace kvtest_einst;

class FarbenBehalten : public EinstellungenTest {};

// A kept window's page that a run does not show takes that run's values before OK collects it:
// what a cancelled run left on it is not stored.
TEST_F(FarbenBehalten, ACancelledRunsLeftoversOnAKeptPageAreNotStoredLater) {
    // The test relies on the preload switch and stops here when it is off.
    ASSERT_TRUE(KV7Fkt(eKV7FktPreload));
    Setups().getLayout()->Blinde = false;
    TEinstellungenKVCtrlProgramm c(eProgEinstStartSchrift);
    aufDialog = [](TEinstellungenKVForm& d) {
        auto* s = dynamic_cast<TEinstellungenKVFormFarben*>(d.seitenformen[eSeiteFarben].get());
        EXPECT_NE(s, nullptr);
        // The tick stays on the page only; the cancel that follows must keep it out of the
        // settings.
        if (s) s->checkblinde->SetChecked(true);
        return Integer(mrCancel);
    };
    EXPECT_FALSE(c.Execute());
    // The same controller is used again, because a new one would not have the window with the
    // ticked box.
    c.InitMitDaten(eProgEinstStartEigDaten);
    aufDialog = [](TEinstellungenKVForm& d) {
        // If the page had been made anew or dropped, the final check would prove nothing about
        // leftovers.
        EXPECT_NE(d.seitenformen[eSeiteFarben], nullptr);
        EXPECT_EQ(d.AktiveSeite(), eSeiteEigDaten);
        d.btnendekv4->Click();
        return Integer(mrNone);
    };
    EXPECT_TRUE(c.Execute());
    EXPECT_FALSE(Setups().getLayout()->Blinde);
}

}  // namespace
