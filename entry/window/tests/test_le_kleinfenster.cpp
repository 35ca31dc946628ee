// The small-window column of the entry window: one card at a time, each entry tab keeps the card
// its small-window button picked, the station's picture from the picture exchange takes the card
// panel for a new call, and "F3" and "F11" of the button bar.
#include "entry/window/le_teile_null.h"
#include "test_logeingabe_fixture.h"

#include "entry/window/le_zusatz_hooks.h"
#include "platform/vcl/input_sim.h"

#include <stdexcept>

namespace {

std::string Karte(TLogEingabeAM& w) {
    TPanel* k = w.AktiveKleineKarte();
    return k ? StringToUtf8(k->Name()) : std::string();
}

TEST_F(LogEingabeTest, EachTabKeepsItsSmallWindow) {
    Oeffne();
    ASSERT_NE(w->btnLESatKlein, nullptr);
    // The flag card first; the buttons stay down one at a time.
    EXPECT_EQ(w->KleinSchalter(), 0);
    EXPECT_EQ(Karte(*w), "FensterKleinFlagge");
    w->btnLESatKlein->Click();
    EXPECT_EQ(w->KleinSchalter(), 2);
    EXPECT_FALSE(w->btnLEFlaggeKlein->Down());
    EXPECT_EQ(Karte(*w), "FensterKleinSat");
    ASSERT_TRUE(w->NeuerPlusReiter());
    w->SetzeTab(1);
    w->btnLEKarteKlein->Click();
    EXPECT_EQ(Karte(*w), "FensterKleinKarte");
    w->SetzeTab(0);
    EXPECT_EQ(w->KleinSchalter(), 2);
    EXPECT_EQ(Karte(*w), "FensterKleinSat");
    w->SetzeTab(1);
    EXPECT_EQ(w->KleinSchalter(), 1);
    EXPECT_EQ(Karte(*w), "FensterKleinKarte");
    // A tab whose button is down already keeps it down.
    ASSERT_TRUE(w->NeuerPlusReiter());
    w->SetzeTab(2);
    w->SetzeTab(1);
    EXPECT_EQ(w->KleinSchalter(), 1);
    // Without a cluster part the cluster button picks no card.
    w->btnLEClusterklein->Click();
    EXPECT_EQ(Karte(*w), "FensterKleinKarte");
}

// The picture exchange: a picture for the call shows its card with the close button in the bottom
// right corner; the same call is not looked up again; a picture that does not load shows nothing.
TEST_F(LogEingabeTest, AStationPictureTakesTheCardUntilItIsClosed) {
    std::vector<std::string> gesucht;
    const TLEZusatzHooks alt = LEZusatzHooks();
    LEZusatzHooks().PositioniereBildertauschOP = [&](const String& call, TPanel* op, TPanel* karte, TImage* bild) {
        gesucht.push_back(StringToUtf8(call));
        EXPECT_NE(op, nullptr);
        EXPECT_NE(bild, nullptr);
        EXPECT_EQ(karte, w->cardpanelKleineFenster_);
        if (call == u"DL2BAD") throw std::runtime_error("not a picture");
        return call == u"DL1ABC";
    };
    Oeffne();
    w->cardpanelKleineFensterUG->SetBounds(34, 2, 226, 108);
    for (const char16_t* call : {u"DL9NIX", u"DL2BAD", u"DL1ABC", u"DL1ABC"}) {
        w->Felder.ecall->SetText(call);
        w->EditorInQSO();
        w->UpdateBildertauschOP();
        EXPECT_EQ(Karte(*w), std::string(call == std::u16string(u"DL1ABC") ? "FensterKleinBildertauschOP" : "FensterKleinFlagge"));
    }
    EXPECT_EQ(gesucht, (std::vector<std::string>{"DL9NIX", "DL2BAD", "DL1ABC"}));
    TButton* zu = w->btnimageBildertauschOPschliessen_;
    TPanel* karte = w->cardpanelKleineFenster_;
    EXPECT_EQ(zu->Left() + zu->Width(), karte->ClientWidth());
    EXPECT_EQ(zu->Top() + zu->Height(), karte->ClientHeight());
    SaveFormScreenshot(w.get(), u"le_kleinfenster_bildertausch");
    // Closing shows the card of the pressed button, else the flag.
    zu->Click();
    EXPECT_EQ(Karte(*w), "FensterKleinFlagge");
    w->btnLESatKlein->Click();
    w->ZeigeKleineKarte(w->FensterKleinBildertauschOP);
    zu->Click();
    EXPECT_EQ(Karte(*w), "FensterKleinSat");
    // The country information has a card of its own in the column.
    EXPECT_EQ(w->llandinfo1->Parent(), w->FensterKleinLandinfo);
    EXPECT_EQ(w->btnLELandinfo2->Parent(), w->FensterKleinLandinfo);
    LEZusatzHooks() = alt;
}

// "F3" stands between "F2" and "F12" at the width of its caption; the small-window buttons are
// picture buttons of 25 units; "F11" shows only in the screen-reader mode and hands the focus to
// the log pane.
TEST_F(LogEingabeTest, TheBarLinesUpF3AndF11ReachesTheLogPane) {
    class TLog : public TLENullLog {
    public:
        std::vector<std::string>* log = nullptr;
        void Activate(bool mitbrow, TObject* sender) override {
            auto* b = dynamic_cast<TComponent*>(sender);
            log->push_back(std::string(mitbrow ? "brow " : "") + (b ? StringToUtf8(b->Name()) : ""));
        }
    };
    std::vector<std::string> aufrufe;
    TLog* pane = nullptr;
    SetzeTeil(LETeileHooks().ErstelleLog, pane);
    const ToSetupLayout layout = *Setups().getLayout();
    for (bool blinde : {false, true}) {
        SCOPED_TRACE(blinde);
        Setups().getLayout()->Blinde = blinde;
        Oeffne();
        w->SetClientSize(1160, 760);
        Warte(200);
        TButton *f2 = w->btnDatum, *f3 = w->btnLEKarte, *f12 = w->btnLEClear;
        const Integer vor = f3->Left() - (f2->Left() + f2->Width()), nach = f12->Left() - (f3->Left() + f3->Width());
        EXPECT_GE(vor, 0);
        EXPECT_EQ(vor, nach);
        EXPECT_GE(f3->Width(), w->Canvas().TextWidth(u"F3"));
        for (TSpeedButton* b : {w->btnLEKarteKlein, w->btnLEFlaggeKlein, w->btnLESatKlein, w->btnLEClusterklein}) {
            EXPECT_EQ(b->Width(), w->Wert2ScreenX(25, eFontFaktorWidth));
            EXPECT_TRUE(b->Caption().empty() || w->Canvas().TextWidth(b->Caption()) + 4 <= b->Width());
        }
        TButton* f11 = w->btnLog;
        ASSERT_NE(f11, nullptr);
        EXPECT_EQ(f11->Visible(), blinde);
        if (pane) pane->log = &aufrufe;
        kv::test::DrueckeTaste(w->Felder.ecall, VK_F11);
        Application->ProcessMessages();
        if (!blinde) SaveFormScreenshot(w.get(), u"le_knopfleiste_f3");
        w.reset();
    }
    *Setups().getLayout() = layout;
    EXPECT_EQ(aufrufe, (std::vector<std::string>{"brow btnLog", "brow btnLog"}));
}

}  // namespace

