// The QSO entry on the main tab at 100 % and after zoom steps: what the user sees.
#include "entry/window/logeingabe.h"
#include "entry/layout/le_control_layout.h"
#include "entry/window/modul_le.h"
#include "mainwin/window/haupt_fenster.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_edit.h"
#include "tables/prefix/prefix_record.h"
#include "apps/tests/common/laufendes_programm.h"
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class QSOZoom : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_le_zoom_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
    }
};

// The head of the entry's tabs keeps the logbook's name and the rename link apart at every zoom.
TEST_F(QSOZoom, TheTabHeadKeepsTheLogbookNameAndTheRenameLinkApartAtEachZoom) {
    haupt->SetBounds(0, 0, 1400, 900);
    TLogEingabeAM& le = OeffneEingabe();
    Pumpe();
    ASSERT_NE(le.leditorLogName, nullptr);
    ASSERT_NE(le.lEditorReiternameAendern, nullptr);
    for (int stufe = 0; stufe <= 2; ++stufe) {
        SCOPED_TRACE(stufe);
        if (stufe > 0) haupt->ltitlebarzoomplusClick(nullptr);
        Pumpe(40);
        TLabel* name = le.leditorLogName;
        TLabel* link = le.lEditorReiternameAendern;
        EXPECT_GE(link->Left(), name->Left() + name->Width()) << U8(name->Caption());
        EXPECT_GE(link->Parent()->Width(), link->Left() + link->Width());
        SaveFormScreenshot(haupt, stufe == 0 ? u"qso_entry_zoom_100" : stufe == 1 ? u"qso_entry_zoom_110" : u"qso_entry_zoom_121");
    }
}

// In a window too narrow for the option bar below the fields the bar scrolls: its last item, the
// layout switch, can be brought into view and is not cut by the window's edge.
TEST_F(QSOZoom, TheOptionBarScrollsWhereTheWindowIsTooNarrowForIt) {
    haupt->SetBounds(0, 0, 1148, 735);
    TLogEingabeAM& le = OeffneEingabe();
    ASSERT_NE(le.LEControlLayout, nullptr);
    le.LEControlLayout->setOptionenleiste(true);
    Pumpe(20);
    auto* scroller = dynamic_cast<TPageScroller*>(le.FindComponent(u"scrollerOptionenleisteEditorUnten"));
    ASSERT_NE(scroller, nullptr);
    ASSERT_EQ(le.panelOptionenLeiste->Parent(), scroller);
    auto* letztes = dynamic_cast<TControl*>(le.FindComponent(u"panelOptionenleisteLayout"));
    ASSERT_NE(letztes, nullptr);
    ASSERT_TRUE(letztes->Visible());
    ASSERT_GT(le.panelOptionenLeiste->Width(), scroller->ClientWidth());
    EXPECT_TRUE(scroller->Scrolls());
    scroller->SetPosition(scroller->MaxPosition());
    Pumpe(5);
    const Integer rechts = letztes->ClientToScreen(TPoint{letztes->Width(), 0}).X;
    EXPECT_LE(letztes->Left() + letztes->Width(), le.panelOptionenLeiste->Width()) << U8(letztes->Parent()->Name());
    EXPECT_LE(rechts, scroller->ClientToScreen(TPoint{scroller->ClientWidth(), 0}).X);
    EXPECT_LE(rechts, haupt->ClientToScreen(TPoint{haupt->ClientWidth(), 0}).X);
    SaveFormScreenshot(haupt, u"qso_entry_option_bar_scrolled");
}

// A caption emphasised while its field has the focus stays whole beside its field and gets its
// look and place back when the focus moves on: after a walk through every field each caption has
// its first size and place again.
TEST_F(QSOZoom, FieldCaptionsHaveTheirSizeBackAfterTheFocusWalkedThroughTheFields) {
    haupt->SetBounds(0, 0, 1400, 900);
    TLogEingabeAM& le = OeffneEingabe();
    Pumpe();
    std::map<TLabel*, std::pair<Integer, Integer>> vorher;
    std::map<TLabel*, Integer> links;
    for (TqkEdit* e : le.Felder.Alle())
        if (TLabel* l = le.Felder.Label(e); l && l->Visible()) {
            vorher[l] = {l->Font().Size(), l->Width()};
            links[l] = l->Left();
        }
    ASSERT_GT(vorher.size(), 10u);
    for (TqkEdit* e : le.Felder.Alle())
        if (e->CanFocus()) {
            e->SetFocus();
            Pumpe(2);
            // The emphasised caption stays whole beside its field, also in the first column where
            // it cannot move left.
            if (TLabel* l = le.Felder.Label(e); l && links.count(l) && l->Parent() == e->Parent() && l->Left() < e->Left()) {
                EXPECT_LE(l->Left() + l->Width(), e->Left()) << U8(l->Caption());
                TCanvas& cv = l->Canvas();
                cv.Font().Assign(l->Font());
                EXPECT_LE(cv.TextWidth(l->Caption()), l->Width()) << U8(l->Caption());
            }
            if (e == le.Felder.ecallrem) SaveFormScreenshot(haupt, u"qso_entry_callrem_focused");
            if (e == le.Felder.eremarks) SaveFormScreenshot(haupt, u"qso_entry_remarks_focused");
        }
    le.Felder.ename->SetFocus();
    Pumpe();
    // The call field had the focus at the start: its caption reads as the others once it is left.
    TLabel* call = le.Felder.Label(le.Felder.ecall);
    TLabel* datum = le.Felder.Label(le.Felder.eDate);
    ASSERT_TRUE(call && datum);
    EXPECT_EQ(call->Font().Size(), datum->Font().Size());
    EXPECT_EQ(U8(call->Font().Name()), U8(datum->Font().Name()));
    EXPECT_EQ(call->Font().Style() & fsBold, datum->Font().Style() & fsBold);
    le.Felder.ecall->SetFocus();
    Pumpe();
    for (auto& [l, w] : vorher) {
        if (l == le.Felder.Label(le.Felder.ecall)) continue;
        EXPECT_EQ(l->Font().Size(), w.first) << U8(l->Caption());
        EXPECT_EQ(l->Width(), w.second) << U8(l->Caption());
        EXPECT_EQ(l->Left(), links[l]) << U8(l->Caption());
    }
}

}  // namespace
