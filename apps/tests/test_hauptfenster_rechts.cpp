// The start page's side panel on the real start-up: the list colour chapter embeds the entry
// settings' list panel, whose line spacing the colour preview follows and the panel's save writes.
#include "apps/tests/common/laufendes_programm.h"

#include "foundation/dictionary.h"
#include "mainwin/window/haupt_rechts.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"

namespace {

class HauptfensterRechts : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_haupt_rechts_", {}, [] { oSetups->getLayout()->FarbschemaIntern = eFarbschemaBuntKV7; });
        haupt->SetRechtsCtrlAktiv();
        rechts = dynamic_cast<TRechtsCtrlBasis*>(haupt->TqkForm::RechtsCtrl());
        ASSERT_NE(rechts, nullptr);
        haupt->OeffneRechts(0, 0);
        Pumpe();
        panel = haupt->HauptControlRechtsCtrl.get();
        ASSERT_NE(panel, nullptr);
    }
    Integer Element(const void* v) const {
        const auto& a = rechts->arr;
        for (size_t i = 1; i < a.size(); ++i)
            if (a[i].varpointer == v || a[i].varpointer2 == v) return Integer(i);
        return 0;
    }
    // The rows of the preview's list window (x 60 to 95, y 30 to 75 of the inner picture).
    std::vector<TColor> Listenzeilen() {
        panel->ZeichneFarbvorschau(0);
        TBitmap& b = *panel->RechtsRec.BitmapFarben;
        const Integer rand = haupt->Wert2ScreenX(2, eFontFaktorWidth);
        const Integer iw = b.Width() - 2 * rand, ih = b.Height() - 2 * rand;
        std::vector<TColor> r;
        for (Integer y = ih * 30 / 100; y < ih * 75 / 100; ++y) r.push_back(b.Canvas().Pixels(rand + iw * 62 / 100, rand + y));
        return r;
    }
    TRechtsCtrlBasis* rechts = nullptr;
    TKVHauptwinControlRechtsCtrl* panel = nullptr;
};

TEST_F(HauptfensterRechts, TheListColourChapterHoldsTheListPanelAndItsLineSpacingCounts) {
    TListenfarbenTeil& liste = panel->ListenControlRechtsCtrl;
    ASSERT_NE(liste.panel, nullptr);
    ASSERT_TRUE(liste.zeilenabstandGross);
    auto* l = dynamic_cast<TControlRechtsCtrlCustom*>(liste.panel.get());
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->DatenInitialisiert);
    // Its line spacing switch sits in the chapter, before the font paragraph.
    bool* gross = nullptr;
    for (size_t i = size_t(panel->IDRec.ID_Kapitel_Listenfarben) + 1; i < rechts->arr.size() && !gross; ++i)
        if (Uebersetze(u"großer Zeilenabstand") == rechts->arr[i].Caption) gross = static_cast<bool*>(rechts->arr[i].varpointer);
    ASSERT_NE(gross, nullptr);
    EXPECT_LT(panel->IDRec.ID_Kapitel_Listenfarben, Element(gross));
    EXPECT_LT(Element(gross), panel->IDRec.ID_Absatz_Schrift);
    for (Integer j = panel->IDRec.ID_Kapitel_Listenfarben; j >= 1; --j)
        if (rechts->arr[size_t(j)].Feldattribut == eRechtsCtrlGruppe) {
            rechts->OeffneGruppeManuell(j - 1);
            break;
        }
    Pumpe();
    rechts->ScrollElementTop(panel->IDRec.ID_Kapitel_Listenfarben);
    Pumpe();
    SaveFormScreenshot(haupt, u"hauptfenster_rechts_listenfarben");

    // The preview follows the panel's switch before anything is saved.
    const bool vorher = oSetups->getLayout()->zeilenabstandGrossAllg;
    *gross = !vorher;
    EXPECT_EQ(liste.zeilenabstandGross(), !vorher);
    const std::vector<TColor> neu = Listenzeilen();
    *gross = vorher;
    EXPECT_NE(Listenzeilen(), neu);
    EXPECT_EQ(oSetups->getLayout()->zeilenabstandGrossAllg, vorher);

    // The start page panel's save writes it.
    *gross = !vorher;
    rechts->UpdateElement(gross);
    panel->SpeichereRechts(false);
    panel->TimerSpeichereRechtsTimer(nullptr);
    EXPECT_EQ(oSetups->getLayout()->zeilenabstandGrossAllg, !vorher);
}

}  // namespace
