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

// The description binds these members by address and the panel goes on using them after Oeffne has
// returned, so they must not become locals of it.
class RechtsLayoutTest : public RechtsRahmenTest {
protected:
    bool schalter = true, box = false, innen = false;
    String call = u"DL1ABC", leise = u"x", liste = u"101";
    Integer radio = 1;
    // Filled while the description runs, so they are valid only after Oeffne; until then they are
    // 0.
    Integer kapitelZu = 0, kapitelAuf = 0, editId = 0, boxId = 0, listeId = 0, radioId = 0;

    // The description has to be set before the click that opens the panel, as the click runs it.
    // PumpeLayout comes last so that sizes are read after the layout has happened. The function
    // must stay void because ASSERT_TRUE leaves it with a plain return.
    void Oeffne() {
        Fenster(1000, 700);
        f->beschreibung = [this](TRechtsCtrlBasis& r) {
            r.AddStdHeader(u"QSO-Liste", u"");
            r.AddStdUeberschrift(u"Anzeige", true, eRechtsCtrlEinstellungenMitte, false);
            r.AddStdSwitch(u"Zeilen einfärben", &schalter, kLeer, false, true, eRechtsCtrlEinstellungenMitte);
            r.AddStdEdit(u"Rufzeichen", &call, kLeer, false, true, true, eRechtsCtrlEinstellungenMitte);
            // GetLastID changes with each further Add call, so an ID has to be fetched right after
            // its own element.
            editId = r.GetLastID();
            r.AddStdCheckbox(u"Mit Rahmen um jede Zeile der Liste", &box, kLeer, false, eRechtsCtrlEinstellungenMitte, 0);
            boxId = r.GetLastID();
            r.AddStdRadiogroup(u"Sortierung", &radio, kLeer, u"Datum,Rufzeichen,Band", 1, eRechtsCtrlStd,
                               eRechtsCtrlEinstellungenMitte);
            radioId = r.GetLastID();
            // The second-last argument decides the starting state: false here gives "zu" in the
            // record, true for "Spalten" gives "auf".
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
    // A control's Tag is its element ID plus 1, so a Tag left at 0 matches no element. Several
    // controls can share one Tag, which is why the type T takes part in the search. The first
    // match wins, empty container slots are skipped, and the result is null if nothing fits.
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
    // Showing also requires the parents to be visible, so this covers the containers around the
    // row, which Visible would not.
    EXPECT_TRUE(zeile->Showing());
    // The caption takes 3.5/8 of the inner width; the "a0" column the rest of the row.
    Integer L = static_cast<Integer>(std::nearbyint(p->InnenBreite() * 3.5 / 8));
    EXPECT_EQ(zeile->ColumnCollection().Items(1)->Value(), zeile->Width() - L);
    auto* g = Control<TGridCheckPanel>(boxId);
    ASSERT_NE(g, nullptr);
    EXPECT_GT(g->Height(), 10);
    auto* rg = Control<TRadioGroup>(radioId);
    ASSERT_NE(rg, nullptr);
    // Three entries in one column, so at least ten pixels for each.
    EXPECT_GT(rg->Height(), 3 * 10);
    // The chapter stored closed ends closed with its closed look; the open one shows its list.
    EXPECT_EQ(U(p->arr[kapitelZu].Zusatz), "zu");
    TWinControl* zu = p->GetGruppenintern(kapitelZu, 2);
    ASSERT_NE(zu, nullptr);
    // Guards the access to Controls(0) in the next check.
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

namespace {

// Works without a real window: Beschreibe builds the controls itself with fixed sizes, so the
// results of Layout can be worked out to the pixel.
class RechtsLayoutEinzelTest : public RechtsTest {
protected:
    String v, text;
    Integer liste = 0, karte = 0, zeile = 0, gruppe = 0;
    TCheckListBox* cl = nullptr;
    TPanel* kp = nullptr;
    TStackPanel* st = nullptr;
    TLabel* beschriftung = nullptr;
    TPanel* inhalt = nullptr;

    void Beschreibe() {
        p->AddStdCheckListBox(u"", &v, kLeer, 0, eRechtsCtrlEinstellungenMitte);
        liste = p->GetLastID();
        // The list gets no real entries. The 45 marks alone stand for its visible items, so the
        // measured height must come from the record and not from the control.
        p->arr[liste].itemvisible = String(45, u'1');
        p->AddStdKarte(TRect(0, 0, 100, 200), TRect(0, 0, 0, 0), eRechtsCtrlEinstellungenMitte);
        karte = p->GetLastID();
        p->AddStdEdit(u"Rufzeichen", &text, kLeer, false, false, false, eRechtsCtrlEinstellungenMitte);
        zeile = p->GetLastID();
        p->AddStdGruppe(u"Farben", u"", false, kLeer, u"", eRechtsCtrlFeldtypNone, nullptr, kLeer);
        gruppe = p->GetLastID() + 1;
        p->AddStdEndGruppe();
        for (TRechtsCtrlRec& e : p->arr)
            if (e.Feldattribut == eRechtsCtrlGruppe) e.Feldtyp = eRechtsCtrlPanel;
        cl = Baue<TCheckListBox>(liste);
        kp = Baue<TPanel>(karte);
        st = Baue<TStackPanel>(zeile);
        st->SetOrientation(sporHorizontal);
        // Has an owner that frees it but no parent yet, so it does not count among the three
        // controls in the row. The test that needs it places it in a row itself.
        beschriftung = new TLabel(bereich[1]);
        beschriftung->SetCaption(u"Abc");
        for (int k = 0; k < 3; ++k) {
            auto* c = new TPanel(bereich[1]);
            c->SetParent(st);
            c->SetWidth(100);
        }
        inhalt = Baue<TPanel>(gruppe);
        // The width from which the expected values below are worked out: the map's limit, the
        // spacing and the label column.
        p->mwidth = 600;
    }
};

TEST_F(RechtsLayoutEinzelTest, MeasuringAndFittingFollowTheElementData) {
    Beschreibe();
    // An arbitrary height that no measuring would give, so an unchanged 7 proves that the minimal
    // layout left the list alone.
    cl->SetHeight(7);
    p->MinLayout = true;
    p->Layout(-1, nullptr);
    // The minimal layout measures nothing and hides group contents.
    EXPECT_EQ(cl->Height(), 7);
    EXPECT_FALSE(inhalt->Visible());
    p->MinLayout = false;
    p->Layout(-1, nullptr);
    // 45 visible items are capped at 20 rows of 1.4 lines each, plus 0.8 of a row.
    EXPECT_EQ(cl->ItemHeight(), 14);
    // 20.8 * 14 is 291.2, which rounds to 291.
    EXPECT_EQ(cl->Height(), static_cast<Integer>(std::nearbyint(20.8 * 14)));
    // A map in a 600-pixel form is at most a sixth of it.
    EXPECT_EQ(kp->Height(), 100);
    // Three controls of 100 in a 600-wide row: (600 - 300 - 50) div 2.
    EXPECT_EQ(st->Spacing(), 125);
}

TEST_F(RechtsLayoutEinzelTest, AStackRowsLabelKeepsItsTextOverLayouts) {
    Beschreibe();
    auto* reihe = Baue<TStackPanel>(zeile);
    beschriftung->SetParent(reihe);
    // Laid out twice on purpose: the second pass works on a label the first has already changed,
    // and the text must survive that too.
    p->Layout(-1, nullptr);
    p->Layout(-1, nullptr);
    EXPECT_EQ(U(beschriftung->Caption()), "Abc");
    // 600 * 3.5 / 8 is 262.5. By default nearbyint rounds a half to the even neighbour, so 262 is
    // expected, not 263.
    EXPECT_EQ(beschriftung->Width(), static_cast<Integer>(std::nearbyint(600 * 3.5 / 8)));
}

TEST_F(RechtsLayoutEinzelTest, MoreThanAHundredContainersStayRegistered) {
    for (int k = 0; k < 120; ++k) {
        // Each group is closed at once, so the 120 lie side by side and are not nested.
        p->AddStdGruppe(u"G" + IntToStr(k), u"", false, kLeer, u"", eRechtsCtrlFeldtypNone, nullptr, kLeer);
        p->AddStdEndGruppe();
    }
    p->Aufbau(-1, nullptr, true);
    Integer letzte = 0;
    // Runs to the end without stopping, so letzte holds the highest group index, the one most
    // likely to be lost if the register were limited.
    for (Integer i = 0; i < Integer(p->arr.size()); ++i)
        if (p->arr[i].Feldattribut == eRechtsCtrlGruppe) letzte = i;
    // A lower bound, because containers other than these groups may be registered too.
    EXPECT_GE(p->gruppenintern.size(), 120u);
    EXPECT_NE(p->GetGruppenintern(letzte, 2), nullptr);
}

}  // namespace
