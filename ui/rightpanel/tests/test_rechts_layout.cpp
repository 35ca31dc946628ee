// The panel layout on a real window: rows get their heights and widths, the label column, the
// stack spacing, chapters in their stored state, and the row layouts' column rules.
#include "platform/vcl/controllist.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/rightpanel/tests/common/rechts_rahmen_fixture.h"
#include "ui/rightpanel/zeile_panel.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_kleine_controls.h"

#include <cmath>

namespace {

using namespace kvtest_rechts;

const TNotifyEvent kLeer;

class RechtsLayoutTest : public RechtsRahmenTest {
protected:
    bool schalter = true, box = false, innen = false;
    String call = u"DL1ABC", leise = u"x", liste = u"101";
    Integer radio = 1;
    Integer kapitelZu = 0, kapitelAuf = 0, editId = 0, boxId = 0, listeId = 0, radioId = 0;

    void Oeffne() {
        Fenster(1000, 700);
        f->beschreibung = [this](TRechtsCtrlBasis& r) {
            r.AddStdHeader(u"QSO-Liste", u"");
            r.AddStdUeberschrift(u"Anzeige", true, eRechtsCtrlEinstellungenMitte, false);
            r.AddStdSwitch(u"Zeilen einfärben", &schalter, kLeer, false, true, eRechtsCtrlEinstellungenMitte);
            r.AddStdEdit(u"Rufzeichen", &call, kLeer, false, true, true, eRechtsCtrlEinstellungenMitte);
            editId = r.GetLastID();
            r.AddStdCheckbox(u"Mit Rahmen um jede Zeile der Liste", &box, kLeer, false, eRechtsCtrlEinstellungenMitte, 0);
            boxId = r.GetLastID();
            r.AddStdRadiogroup(u"Sortierung", &radio, kLeer, u"Datum,Rufzeichen,Band", 1, eRechtsCtrlStd,
                               eRechtsCtrlEinstellungenMitte);
            radioId = r.GetLastID();
            r.AddStdKapitel(u"Weiteres", false, eRechtsCtrlFeldtypNone, u"", nullptr, u"", nullptr, kLeer,
                            eRechtsCtrlEinstellungenMitte, false, u"");
            kapitelZu = r.GetLastID();
            r.AddStdEdit(u"Leise", &leise, kLeer, false, false, false, eRechtsCtrlEinstellungenMitte);
            r.AddStdKapitel(u"Spalten", false, eRechtsCtrlFeldtypNone, u"", nullptr, u"", nullptr, kLeer,
                            eRechtsCtrlEinstellungenMitte, true, u"");
            kapitelAuf = r.GetLastID();
            r.AddStdCheckListBox(u"Datum,Zeit,Band", &liste, kLeer, 0, eRechtsCtrlEinstellungenMitte);
            listeId = r.GetLastID();
        };
        p->BtnRechtsEinAusClick(nullptr);
        ASSERT_TRUE(Offen());
        PumpeLayout();
    }
    template <class T>
    T* Control(Integer id) {
        for (TWinControl* b : p->Container())
            for (Integer k = 0; b && k < b->ComponentCount(); ++k)
                if (auto* c = dynamic_cast<T*>(b->Components(k)); c && c->Tag() == id + 1) return c;
        return nullptr;
    }
};

TEST_F(RechtsLayoutTest, AnOpenedPanelShowsItsRowsWithHeightsAndTheLabelColumn) {
    Oeffne();
    auto* ed = Control<TEdit>(editId);
    ASSERT_NE(ed, nullptr);
    auto* zeile = dynamic_cast<TElementZeilePanel*>(ed->Parent());
    ASSERT_NE(zeile, nullptr);
    EXPECT_GT(zeile->Height(), 10);
    EXPECT_TRUE(zeile->Showing());
    // The caption takes 3.5/8 of the inner width; the "a0" column the rest of the row.
    Integer L = static_cast<Integer>(std::nearbyint(p->InnenBreite() * 3.5 / 8));
    EXPECT_EQ(zeile->ColumnCollection().Items(1)->Value(), zeile->Width() - L);
    auto* g = Control<TGridCheckPanel>(boxId);
    ASSERT_NE(g, nullptr);
    EXPECT_GT(g->Height(), 10);
    auto* rg = Control<TRadioGroup>(radioId);
    ASSERT_NE(rg, nullptr);
    EXPECT_GT(rg->Height(), 3 * 10);
    // The chapter stored closed ends closed with its closed look; the open one shows its list.
    EXPECT_EQ(U(p->arr[kapitelZu].Zusatz), "zu");
    TWinControl* zu = p->GetGruppenintern(kapitelZu, 2);
    ASSERT_NE(zu, nullptr);
    ASSERT_GT(zu->ControlCount(), 0);
    EXPECT_FALSE(zu->Controls(0)->Visible());
    EXPECT_EQ(U(p->arr[kapitelAuf].Zusatz), "auf");
    auto* cl = Control<TCheckListBox>(listeId);
    ASSERT_NE(cl, nullptr);
    EXPECT_TRUE(cl->Showing());
    EXPECT_GT(cl->Height(), 3 * 10);
    SaveFormScreenshot(f.get(), u"rechts_layout_einstellungen");
}

}  // namespace
