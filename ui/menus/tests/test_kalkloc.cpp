// The locator calculator: distance and beam texts, the three notations both ways, invalid and
// empty locators, the range check of minutes, the modal dialog with its take-over and preload,
// and the cards on a host panel.
#include "common/dialog_fixture.h"

#include "platform/vcl/input_sim.h"
#include "ui/menus/kalkloc.h"
#include "ui/menus/meldungen.h"
#include "ui/menus/tools_fkt.h"
#include "tables/ref/locator.h"

namespace {

class Kalkloc : public DialogTest {
protected:
    TToolsKalklocCtrl ctrl{nullptr};
    // Errors and notices are kept apart, so a test can count one kind without the other.
    std::vector<String> fehler, hinweise;
    // Catches errors and notices of the calculator.
    void Meldungen() {
        // Must be installed before the calculation under test. Each message is answered with
        // Cancel, so that it closes and the calculation goes on.
        SetDialogResponder([this](const TDialogRequest& q) {
            TDialogAnswer a;
            if (auto* f = dynamic_cast<TFehlerForm*>(q.Form)) fehler.push_back(f->Label2->Caption());
            else if (auto* h = dynamic_cast<THinweisForm*>(q.Form)) hinweise.push_back(h->Label2->Caption());
            a.Result = mrCancel;
            return a;
        });
    }
};

}  // namespace

TEST_F(Kalkloc, DistanceAndBeamTexts) {
    Meldungen();
    // An empty qrb marks a case whose distance is checked by range and format instead of an exact
    // text.
    struct Fall {
        const char16_t *a, *b;
        String qrb, beam;
        bool fehlt;
    };
    const Fall faelle[] = {{u"JO31AB", u"JO31AB", u"      0", u"  0,00", false},
                           {u"jo31", u"JO31", u"      0", u"  0,00", false},  // short locators are completed
                           {u"JO31AB", u"JN58TD", u"", u"", false},
                           {u"JO31ZZ", u"JN58TD", u"      0", u"  0,00", true},  // outside the alphabet
                           {u"", u"JN58TD", u"      0", u"  0,00", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(U8s(f.a) + " " + U8s(f.b));
        // Starts each case with an empty list, so the count below belongs to this case alone.
        fehler.clear();
        TToolsKalklocCtrlRec r;
        r.eLoc1_s = f.a;
        r.eLoc2_s = f.b;
        ctrl.BerechneEntfernung(r);
        if (!f.qrb.empty()) {
            EXPECT_EQ(r.lQRB_s, f.qrb);
            EXPECT_EQ(r.lBeam_s, f.beam);
        } else {
            // The distance is right-aligned to 7 characters. The beam takes 6: three places, a
            // comma and two decimals, which puts the comma at index 3.
            EXPECT_EQ(r.lQRB_s.size(), 7u);
            // A text that is no number becomes -1 and fails the range check. The true distance is
            // roughly 500 km.
            const Integer km = StrToIntDef(Trim(r.lQRB_s), -1);
            EXPECT_GT(km, 400);
            EXPECT_LT(km, 600);
            EXPECT_EQ(r.lBeam_s.size(), 6u);
            EXPECT_EQ(r.lBeam_s[3], u',');
        }
        EXPECT_EQ(fehler.size(), f.fehlt ? 1u : 0u);
        if (f.fehlt) EXPECT_EQ(fehler[0], Uebersetze(u"Ungültige Eingabe: Entfernung kann nicht berechnet werden."));
    }
}

TEST_F(Kalkloc, CoordinatesOfALocatorInTheThreeNotations) {
    Meldungen();
    TToolsKalklocCtrlRec r;
    // The result is the centre of the small field. In longitude, A covers 0' to 5' above 6°, which
    // gives 2'30". In latitude, B covers 2.5' to 5' above 51°, which gives 3.75' or 3'45".
    r.eKLoc1_s = r.eKLoc2_s = r.eKLoc3_s = u"JO31AB";  // 6°2'30" E, 51°3'45" N
    ctrl.Koordinaten1(r);
    ctrl.Koordinaten2(r);
    ctrl.Koordinaten3(r);
    EXPECT_EQ(r.lKBgrad1_s, u"51 " + Uebersetze(u"grd"));
    EXPECT_EQ(r.lKBmin1_s, u"3 min");
    EXPECT_EQ(r.lKBsec1_s, u"45 sec");
    EXPECT_EQ(r.lKLgrad1_s, u"6 " + Uebersetze(u"grd"));
    EXPECT_EQ(r.lKLmin1_s, u"2 min");
    EXPECT_EQ(r.lKLsec1_s, u"30 sec");
    EXPECT_EQ(r.lbricht1_s, Uebersetze(u"Nord"));
    EXPECT_EQ(r.llricht1_s, Uebersetze(u"Ost"));
    // The same 3'45" as decimal minutes: 45 / 60 = 0.75. The number is padded to 8 characters with
    // three decimals and a comma.
    EXPECT_EQ(r.lKBmin2_s, u"   3,750 min");
    EXPECT_EQ(r.lKLmin2_s, u"   2,500 min");
    EXPECT_EQ(r.lKBgrad3_s, u"  51,062 " + Uebersetze(u"grd"));  // 51.0625: halves go to even
    EXPECT_EQ(r.lKLgrad3_s, u"   6,042 " + Uebersetze(u"grd"));
    // South and west come as magnitudes with their words.
    TToolsKalklocCtrlRec s;
    // F, 4 and A give a longitude of 5 * 20 - 180 + 8 = -72 and a latitude of 5 * 10 - 90 + 4 =
    // -36 at the field's corner, so both values are negative.
    s.eKLoc3_s = u"FF44AA";
    ctrl.Koordinaten3(s);
    EXPECT_EQ(s.lbricht3_s, Uebersetze(u"Süd"));
    EXPECT_EQ(s.llricht3_s, Uebersetze(u"West"));
    EXPECT_EQ(s.lKBgrad3_s.find(u'-'), String::npos);
    EXPECT_TRUE(fehler.empty());

    // Invalid and empty locators: the error, and the earlier results stay.
    for (const char16_t* loc : {u"ZZ99", u"", u"   "}) {
        fehler.clear();
        r.eKLoc1_s = loc;
        ctrl.Koordinaten1(r);
        EXPECT_EQ(fehler.size(), 1u) << U8s(loc);
        // The record still holds the result for JO31AB, as a failed conversion reports the error
        // and leaves the output fields alone.
        EXPECT_EQ(r.lKBgrad1_s, u"51 " + Uebersetze(u"grd"));
    }
}

TEST_F(Kalkloc, LocatorOfCoordinatesSplitsDecimalsAndDefaultsToNorthAndWest) {
    struct Fall {
        const char* wie;
        std::function<void(TToolsKalklocCtrlRec&)> setze;
        std::function<void(TToolsKalklocCtrl&, TToolsKalklocCtrlRec&)> rechne;
        String erwartet;
    };
    // Takes latitude first, then longitude, then the list positions of the two directions.
    // Position 0 is north for latitude, 1 is east for longitude, and -1 means that nothing is
    // chosen.
    auto gms = [](Integer bg, Integer bm, Integer bs, Integer lg, Integer lm, Integer ls, Integer br, Integer lr) {
        TToolsKalklocCtrlRec r;
        r.esbgrad1_i = bg, r.esbmin1_i = bm, r.esbsec1_i = bs, r.eslgrad1_i = lg, r.eslmin1_i = lm, r.eslsec1_i = ls;
        r.eSBRicht1_i = br, r.eSLRicht1_i = lr;
        return r;
    };
    // 51°3'45" N 6°2'30" E lies in JO31AB.
    TToolsKalklocCtrlRec a = gms(51, 3, 45, 6, 2, 30, 0, 1);
    ctrl.GetLoc1(a);
    EXPECT_EQ(a.lsloc1_s, u"JO31AB");
    // GetLoc1 also keeps its result in the controller, from where the take-over button fetches it.
    EXPECT_EQ(ctrl.suebernahme, u"JO31AB");
    // No direction chosen: north and west.
    TToolsKalklocCtrlRec b = gms(51, 3, 45, 6, 2, 30, -1, -1);
    ctrl.GetLoc1(b);
    String erwartet;
    Char lr = u'W', br = u'N';
    // Expects longitude before latitude, the reverse of the order in gms. Taking the expected
    // locator from here limits the test to the splitting and the default directions.
    Locator().GradEx2Loc(6, 2, 30, 51, 3, 45, lr, br, erwartet);
    EXPECT_EQ(b.lsloc1_s, erwartet);
    // Notation 2: 30.5 minutes are 30 minutes and 30 seconds.
    TToolsKalklocCtrlRec c;
    c.esbgrad2_i = 51, c.esbmin2_d = 30.5, c.eslgrad2_i = 6, c.eslmin2_d = 30.5, c.eSBRicht2_i = 0, c.eSLRicht2_i = 1;
    ctrl.GetLoc2(c);
    String gm;
    lr = u'O', br = u'N';
    Locator().GradEx2Loc(6, 30, 30, 51, 30, 30, lr, br, gm);
    EXPECT_EQ(c.lsloc2_s, gm);
    // The function without a record has to agree with GetLoc2. Here latitude comes first, and each
    // value is followed by its direction.
    EXPECT_EQ(ToolKalkLocFkt().GetLocFromGM(51, 30.5, u'N', 6, 30.5, u'O'), gm);
    // Notation 3: 8.999 degrees are 8°59'56".
    String g3;
    lr = u'O', br = u'N';
    // 0.999 * 60 = 59.94 gives 59 minutes, and 0.94 * 60 = 56.4 gives 56 seconds. The fractions
    // are cut off, not rounded.
    Locator().GradEx2Loc(8, 59, 56, 8, 59, 56, lr, br, g3);
    EXPECT_EQ(ToolKalkLocFkt().GetLocFromG(8.999, u'N', 8.999, u'O'), g3);
    // All inputs 0: no locator and nothing to take over.
    TToolsKalklocCtrlRec null;
    ctrl.GetLoc3(null);
    EXPECT_EQ(null.lsloc3_s, u"");
    // The locator of an earlier calculation must not remain, or the take-over would return a
    // result that no longer matches the inputs.
    EXPECT_EQ(ctrl.suebernahme, u"");
}

TEST_F(Kalkloc, TheModalDialogTakesTheLocatorOverAndKeepsItsFormWithPreload) {
    hinweise.clear();
    int runde = 0;
    bool knopfAn = false;
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        // The notice about the minutes opens while the handler for the calculator is still
        // running, so this function is entered again. Returning here keeps the notice out of the
        // round count.
        if (auto* h = dynamic_cast<THinweisForm*>(q.Form)) {
            hinweise.push_back(h->Label2->Caption());
            a.Result = mrCancel;
            return a;
        }
        auto* f = dynamic_cast<TToolsKalklocForm*>(q.Form);
        if (!f) return a;
        // Leaves the result of the dialog to the button clicked below, instead of taking it from
        // this answer.
        a.Answered = false;
        ++runde;
        if (runde == 1) {
            // Nothing has been calculated yet, so there is nothing to take over.
            EXPECT_FALSE(f->btnuebernahme->Enabled());
            EXPECT_TRUE(f->Koordinaten[0]->Visible());
            f->eLoc1->SetText(u"jo31ab");
            EXPECT_EQ(f->eLoc1->Text(), u"JO31AB");  // shown in upper case
            f->eLoc2->SetText(u"JN58TD");
            f->btnEntfernung->Click();
            f->eGradauswahl->SetItemIndex(1);
            // Runs the change handler directly after the index is set. Index 1 is the second
            // notation, because the lists and arrays count from 0.
            f->eGradauswahl->OnChange(f->eGradauswahl);
            EXPECT_TRUE(f->Suchen[1]->Visible());
            EXPECT_FALSE(f->Suchen[0]->Visible());
            f->eSBgrad2->SetText(u"51");
            // Decimal comma here and decimal point in the longitude below: both spellings have to
            // be accepted.
            f->eSBmin2->SetText(u"3,75");
            f->eSLgrad2->SetText(u"6");
            f->eSLmin2->SetText(u"2.5");
            f->eSLRicht2->SetItemIndex(1);
            // Minutes beyond 60: the notice, and the value stays.
            f->eSLmin2->SetText(u"61");
            // The handler checks the edit passed as sender, so the latitude's handler serves the
            // longitude as well.
            f->eSBmin2Exit(f->eSLmin2);
            EXPECT_EQ(f->eSLmin2->Text(), u"61");
            f->eSLmin2->SetText(u"2.5");
            f->btnSuchen[1]->Click();
            // 51°3.75' and 6°2.5' are 51°3'45" and 6°2'30", the centre of JO31AB. The direction of
            // latitude was not chosen and counts as north.
            EXPECT_EQ(f->lSLoc[1]->Caption(), u"JO31AB");
            SaveFormScreenshot(f, u"menus_kalkloc");
            f->btnuebernahme->Click();
        } else {
            // A held form: inputs cleared, take-over still enabled.
            knopfAn = f->btnuebernahme->Enabled();
            EXPECT_EQ(f->eLoc1->Text(), u"");
            f->btnuebernahme->Click();
        }
        return a;
    });
    EXPECT_EQ(oToolsFkt->ZeigeKalkloc(), u"JO31AB");
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0], Uebersetze(u"Minuten- und Sekundenangaben erfolgen im Bereich 0..60"));
    // The second round calculates nothing. Its result comes from the controller, which outlives
    // the call together with the form.
    EXPECT_EQ(oToolsFkt->ZeigeKalkloc(), u"JO31AB");  // the earlier run's locator
    EXPECT_TRUE(knopfAn);
    EXPECT_EQ(runde, 2);
    // Cancel gives nothing.
    Antworte<TToolsKalklocForm>([](TToolsKalklocForm* f) { kv::test::Taste(f, VK_ESCAPE); });
    EXPECT_EQ(oToolsFkt->ZeigeKalkloc(), u"");
}

TEST_F(Kalkloc, TheCardsOnAHostPanelKeepTheirCardAndFillAllNotations) {
    Meldungen();
    TqkForm wirt(nullptr);
    wirt.SetBounds(0, 0, 700, 500);
    auto* host = new TqkPanel(&wirt);
    host->SetParent(&wirt);
    // Hidden at the start, because PanelUmschalten opens a hidden panel and closes a visible one.
    host->SetVisible(false);
    auto* anker = new TqkPanel(&wirt);
    anker->SetParent(&wirt);
    anker->SetBounds(20, 20, 100, 24);
    wirt.Show();
    // The caller owns the controller. The first call fills the pointer, and later calls reuse the
    // controller or replace it.
    std::unique_ptr<TToolsKalklocCtrl> gehalten;
    TToolsKalklocCtrl::PanelUmschalten(gehalten, host, 221, 262, anker, nullptr);
    ASSERT_NE(gehalten, nullptr);
    auto* f = dynamic_cast<TToolsKalklocFormKV7*>(gehalten->Form);
    ASSERT_NE(f, nullptr);
    // The panel does not have to be visible when the call returns, so the test waits for it.
    WarteBis([&] { return host->Visible(); });
    EXPECT_TRUE(host->Visible());
    EXPECT_EQ(f->panelAllgemein->Parent(), host);
    EXPECT_EQ(f->AktiveKarte(), f->CardWas);
    kv::test::KlickeMaus(f->lWahlLocGrad, 3, 3);
    EXPECT_EQ(f->AktiveKarte(), f->CardLocGrad);
    // One locator fills the three notations; an invalid one brings the error three times.
    f->eKLoc3->SetText(u"JO31AB");
    f->btnKoordinaten3->Click();
    EXPECT_EQ(f->lKBSec1->Caption(), u"45 sec");
    EXPECT_EQ(f->lKBmin2->Caption(), u"   3,750 min");
    EXPECT_EQ(f->lKLGrad3->Caption(), u"   6,042 " + Uebersetze(u"grd"));
    f->eKLoc3->SetText(u"XX");
    f->btnKoordinaten3->Click();
    // The one button runs all three notations, and each reports the bad locator itself. The valid
    // locator before it added no error.
    EXPECT_EQ(fehler.size(), 3u);
    SaveFormScreenshot(&wirt, u"menus_kalkloc_panel");

    // Coordinates to locator with no direction chosen: north and west, the edits emptied.
    f->ZeigeKarte(f->CardGradLoc);
    f->eSBgrad1->SetText(u"51");
    f->eSLgrad1->SetText(u"6");
    // The empty minutes and seconds count as 0, which is why the expected locator is built from
    // 51°0'0" and 6°0'0".
    f->btnSuchen3->Click();
    String nw;
    Char lr = u'W', br = u'N';
    Locator().GradEx2Loc(6, 0, 0, 51, 0, 0, lr, br, nw);
    EXPECT_EQ(gehalten->GetErgebnis(), nw);
    EXPECT_EQ(f->eSBgrad1->Text(), u"");
    SaveFormScreenshot(&wirt, u"menus_kalkloc_panel_locator");
    // Switching the notation empties the locator shown; both lists follow.
    f->eGradauswahl1->SetItemIndex(2);
    f->eGradauswahl1->OnChange(f->eGradauswahl1);
    EXPECT_EQ(f->eGradauswahl2->ItemIndex(), 2);
    // A locator found in the previous notation must not stay available after the switch.
    EXPECT_EQ(gehalten->GetErgebnis(), u"");
    EXPECT_TRUE(f->CardSuchen[2]->Visible());

    // The caller's button closes the open panel; the next one reopens it on the same card.
    TToolsKalklocCtrl* erster = gehalten.get();
    TToolsKalklocCtrl::PanelUmschalten(gehalten, host, 221, 262, anker, nullptr);
    WarteBis([&] { return !host->Visible(); });
    EXPECT_FALSE(host->Visible());
    TToolsKalklocCtrl::PanelUmschalten(gehalten, host, 221, 262, anker, nullptr);
    WarteBis([&] { return host->Visible(); });
    EXPECT_EQ(gehalten.get(), erster);
    EXPECT_EQ(f->AktiveKarte(), f->CardGradLoc);
    // Changed settings: a fresh controller at the next opening.
    f->btnschliessen3->Click();
    WarteBis([&] { return !host->Visible(); });
    EXPECT_FALSE(host->Visible());
    oSetups->IncSetupID();
    TToolsKalklocCtrl::PanelUmschalten(gehalten, host, 221, 262, anker, nullptr);
    // The form is fetched again through the holder, because f belongs to the controller that was
    // replaced. A new form does not start on the card used last.
    EXPECT_NE(dynamic_cast<TToolsKalklocFormKV7*>(gehalten->Form)->AktiveKarte(),
              dynamic_cast<TToolsKalklocFormKV7*>(gehalten->Form)->CardGradLoc);
    // Destroys the controller while the host panel and its form still exist.
    gehalten.reset();
}
