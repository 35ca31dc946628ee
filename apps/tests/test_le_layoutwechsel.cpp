// Switching the QSO entry's layout through the real start-up: the entry closes, the main window
// stores the chosen layout in the logbook and opens a new entry in it; a QSO being typed is offered
// for saving first, and a refusing express question leaves everything as it was.
#include "entry/window/le_teile_null.h"
#include "apps/tests/common/kontrast.h"
#include "apps/tests/common/laufendes_programm.h"
#include "entry/window/le_teile.h"
#include "entry/window/modul_le.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/window_effects.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"

namespace {

class LELayoutwechsel : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override { Starte("kv_le_layout_"); }
    void TearDown() override {
        LETeileHooks().ErstelleXPress = nullptr;
        kvtest::TLaufendesProgramm::TearDown();
    }
    TLogEingabeAM* ZeigeEingabe() {
        oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
        Pumpe();
        return KVModulLEFkt().kvlogeingabeam;
    }
};

// An express mode that refuses to end until told otherwise.
class TExpress : public TLENullXPress {
public:
    explicit TExpress(bool& erlaubt) : erlaubt_(erlaubt) {}
    bool CloseFrage() override { return erlaubt_; }

private:
    bool& erlaubt_;
};

TEST_F(LELayoutwechsel, TheEntryReopensInTheChosenLayoutAfterOfferingToSaveTheTypedQso) {
    TdbProject* logbuch = Projecte().getAktProject();
    ASSERT_NE(logbuch, nullptr);
    ASSERT_EQ(logbuch->aktlbmode(), eLELayoutStd);
    TLogEingabeAM* alt = ZeigeEingabe();
    ASSERT_NE(alt, nullptr);
    kv::test::TippeText(alt->Felder.ecall, u"DL3LAY");
    alt->LayoutUmschaltung(TLogEingabeAM::eLBPapier);
    EXPECT_EQ(oProgrammFkt->nextaktlbmode, eLELayoutPapier);
    EXPECT_TRUE(alt->closeverlangt);
    // "QSO speichern?", answered No: nothing is stored.
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].rfind("Beim Wechsel des Layouts", 0), 0u) << boxen[0];
    Pumpe(40);
    TLogEingabeAM* neu = KVModulLEFkt().kvlogeingabeam;
    ASSERT_NE(neu, nullptr);
    EXPECT_NE(neu, alt);
    EXPECT_EQ(neu->aktlbmode, eLELayoutPapier);
    EXPECT_EQ(Projecte().getAktProject()->aktlbmode(), eLELayoutPapier);
    EXPECT_TRUE(KVModulLEFkt().SichtbarAufHaupttab());
    EXPECT_TRUE(neu->Felder.ecall->Text().empty());
    SaveFormScreenshot(haupt, u"qso_entry_paper_layout");

    // Back to the standard layout from the combo of the options bar.
    neu->LayoutUmschaltung(TLogEingabeAM::eLBCombo, 0);
    Pumpe(40);
    ASSERT_NE(KVModulLEFkt().kvlogeingabeam, nullptr);
    EXPECT_EQ(KVModulLEFkt().kvlogeingabeam->aktlbmode, eLELayoutStd);
    EXPECT_EQ(Projecte().getAktProject()->aktlbmode(), eLELayoutStd);
}

TEST_F(LELayoutwechsel, ARefusedExpressQuestionCancelsTheSwitch) {
    bool erlaubt = false;
    LETeileHooks().ErstelleXPress = [&erlaubt](TLogEingabeAM&) -> std::unique_ptr<TLEXPress> {
        return std::make_unique<TExpress>(erlaubt);
    };
    TLogEingabeAM* alt = ZeigeEingabe();
    ASSERT_NE(alt, nullptr);
    oProgrammFkt->nextaktlbmode = eLELayoutStd;
    alt->LayoutUmschaltung(TLogEingabeAM::eLBPapier);
    Pumpe(40);
    EXPECT_EQ(KVModulLEFkt().kvlogeingabeam, alt);
    EXPECT_FALSE(alt->closeverlangt);
    EXPECT_TRUE(alt->aktiv);
    EXPECT_EQ(oProgrammFkt->nextaktlbmode, eLELayoutStd);
    EXPECT_EQ(Projecte().getAktProject()->aktlbmode(), eLELayoutStd);
}

}  // namespace

namespace {

// A scheme switch while the entry is open rebuilds the entry on the main tab: its Date and UTC fields
// hold the current date and time again and write them readably on the field, as after a start in
// that scheme.
TEST_F(LELayoutwechsel, ASchemeSwitchKeepsTheEntrysDateAndTimeReadable) {
    auto pruefe = [&](const char* wann) {
        TLogEingabeAM* le = KVModulLEFkt().kvlogeingabeam;
        ASSERT_NE(le, nullptr) << wann;
        EXPECT_TRUE(KVModulLEFkt().SichtbarAufHaupttab()) << wann;
        for (TqkEdit* e : {le->Felder.eDate, le->Felder.eutcf}) {
            EXPECT_FALSE(e->Text().empty()) << wann << " " << StringToUtf8(e->Name());
            TBitmap b;
            ASSERT_TRUE(GrabControl(e, TRect{0, 0, e->Width(), e->Height()}, b));
            EXPECT_GE(kvtest::TextKontrast(b, TRect{0, 0, e->Width(), e->Height()}), 4.5)
                << wann << " " << StringToUtf8(e->Name());
        }
    };
    haupt->ZeigeQSOEingabe();
    Pumpe();
    pruefe("before");
    haupt->menFarbschemaUmschaltung(1);
    Pumpe(40);
    SaveFormScreenshot(haupt, u"qso_entry_after_night_switch");
    pruefe("night");
    haupt->menFarbschemaUmschaltung(0);
    Pumpe(40);
    pruefe("colourful");
    haupt->menFarbschemaUmschaltung(1);
    Neustart();
    haupt->ZeigeQSOEingabe();
    Pumpe();
    pruefe("night after a restart");
}

}  // namespace
