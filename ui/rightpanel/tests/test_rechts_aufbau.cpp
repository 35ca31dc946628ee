// The build pass on a real window: what the first build makes, what waits for its chapter or
// group, and the rows of caption-and-control elements.
#include "platform/vcl/grids.h"
#include "ui/rightpanel/tests/common/rechts_rahmen_fixture.h"
#include "ui/rightpanel/zeile_panel.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_kleine_controls.h"

namespace {

using namespace kvtest_rechts;

// An empty handler, passed wherever an element of the description has no event to raise.
const TNotifyEvent kLeer;

class RechtsAufbauTest : public RechtsRahmenTest {
protected:
    // These members are bound to the elements by address, so they have to live as long as the
    // panel that fills its controls from them and writes back to them.
    bool schalter = true, box = false, innen = false;
    String call = u"DL1ABC", leise = u"x";
    Integer kapitelId = 0, gruppeId = 0, innenId = 0, kapitelInhalt = 0;

    void Beschreibe() {
        // The IDs below are set only when this callback runs. Until the panel has been opened they
        // are all 0 and must not be used for a lookup.
        f->beschreibung = [this](TRechtsCtrlBasis& r) {
            r.AddStdHeader(u"QSO-Liste", u"");
            r.AddStdUeberschrift(u"Anzeige", true, eRechtsCtrlEinstellungenMitte, false);
            // The test looks up this switch, the edit and the check box by the literal IDs 2, 3
            // and 4, so an element inserted above them shifts those numbers.
            r.AddStdSwitch(u"Zeilen einfärben", &schalter, kLeer, false, true, eRechtsCtrlEinstellungenMitte);
            r.AddStdEdit(u"Rufzeichen", &call, kLeer, false, true, true, eRechtsCtrlEinstellungenMitte);
            r.AddStdCheckbox(u"Mit Rahmen", &box, kLeer, false, eRechtsCtrlEinstellungenMitte, 0);
            r.AddStdKapitel(u"Weiteres", false, eRechtsCtrlFeldtypNone, u"", nullptr, u"", nullptr, kLeer,
                            eRechtsCtrlEinstellungenMitte, false, u"");
            kapitelId = r.GetLastID();
            r.AddStdEdit(u"Leise", &leise, kLeer, false, false, false, eRechtsCtrlEinstellungenMitte);
            kapitelInhalt = r.GetLastID();
            r.AddStdAbsatz(false, eRechtsCtrlEinstellungenMitte);
            r.AddStdGruppe(u"Farben", u"", false, kLeer, u"", eRechtsCtrlFeldtypNone, nullptr, kLeer);
            // This holds the group's ID plus one, the same offset that control tags carry. Aufbau
            // takes it as it stands, while Control adds the one itself and therefore gets gruppeId
            // - 1.
            gruppeId = r.GetLastID() + 1;
            r.AddStdSwitch(u"Bunt", &innen, kLeer, false, false, eRechtsCtrlEinstellungenMitte);
            innenId = r.GetLastID();
            r.AddStdEndGruppe();
        };
    }
    template <class T>
    T* Control(Integer id) {
        // Searches the owned components, not the child controls, because the controls sit deeper,
        // inside row panels. The type T decides between several components with the same tag, and
        // a container that is null is skipped.
        for (TWinControl* box : {p->Form_ScrollboxRechtsEinstellungenBox, p->Form_PanelRechtsEinstellungenObenInner})
            for (Integer k = 0; box && k < box->ComponentCount(); ++k)
                if (auto* c = dynamic_cast<T*>(box->Components(k)); c && c->Tag() == id + 1) return c;
        return nullptr;
    }
};

TEST_F(RechtsAufbauTest, TheFirstBuildLeavesClosedChaptersAndGroupsForLater) {
    // The window has to exist first, since Beschreibe stores its callback in f and the click then
    // runs it.
    Fenster();
    Beschreibe();
    p->BtnRechtsEinAusClick(nullptr);
    ASSERT_TRUE(Offen());
    // The switch, the edit and the check box are built and filled.
    auto* ts = Control<TqkToggleSwitch>(2);
    ASSERT_NE(ts, nullptr);
    EXPECT_TRUE(ts->IsOn());
    auto* ed = Control<TEdit>(3);
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(U(ed->Text()), "DL1ABC");
    EXPECT_NE(Control<TGridCheckPanel>(4), nullptr);
    EXPECT_TRUE(p->arr[4].Erstellt);
    // The closed chapter's content and the group's content wait; the group's button is there.
    EXPECT_TRUE(p->arr[kapitelId].Erstellt);
    // Waiting elements already have their entry in arr from the description; only Erstellt tells
    // whether their controls exist.
    EXPECT_FALSE(p->arr[kapitelInhalt].Erstellt);
    EXPECT_NE(Control<TGruppeBtnPanel>(gruppeId - 1), nullptr);
    EXPECT_FALSE(p->arr[innenId].Erstellt);
    // The edit's row: bold, right-justified caption and the computed control column.
    auto* zeile = dynamic_cast<TElementZeilePanel*>(ed->Parent());
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(U(zeile->Hint()), "p100;a0;");
    auto* schalterZeile = dynamic_cast<TElementZeilePanel*>(ts->Parent());
    ASSERT_NE(schalterZeile, nullptr);
    // The second column follows the switch's real width, so the expected text is put together at
    // run time.
    EXPECT_EQ(U(schalterZeile->Hint()), "p100;a" + std::to_string(ts->Width()) + ";");

    // A group build builds the group's contents, each element once.
    p->Aufbau(gruppeId, nullptr, false);
    EXPECT_TRUE(p->arr[innenId].Erstellt);
    EXPECT_EQ(p->zieltagzurueck, 0);
    auto* innenSchalter = Control<TqkToggleSwitch>(innenId);
    ASSERT_NE(innenSchalter, nullptr);
    p->Aufbau(gruppeId, nullptr, false);
    int anzahl = 0;
    // Counted by hand because Control stops at the first match and would hide a duplicate from the
    // second build.
    for (Integer k = 0; k < p->Form_ScrollboxRechtsEinstellungenBox->ComponentCount(); ++k)
        if (auto* c = dynamic_cast<TqkToggleSwitch*>(p->Form_ScrollboxRechtsEinstellungenBox->Components(k));
            c && c->Tag() == innenId + 1)
            ++anzahl;
    EXPECT_EQ(anzahl, 1);
    // A chapter build builds what lies in the chapter.
    TWinControl* kap = p->GetGruppenintern(kapitelId, 2);
    ASSERT_NE(kap, nullptr);
    // A chapter is chosen by its container with ID 0, a group by its number with a null container.
    p->Aufbau(0, kap, false);
    EXPECT_TRUE(p->arr[kapitelInhalt].Erstellt);
    p->DatenInForm(nullptr);
    ASSERT_NE(Control<TEdit>(kapitelInhalt), nullptr);
    EXPECT_EQ(U(Control<TEdit>(kapitelInhalt)->Text()), "x");
    SaveFormScreenshot(f.get(), u"rechts_aufbau_einstellungen");

    // Reading back goes through the built controls.
    ed->SetText(u"DK0XY");
    ts->SetState(tssOff);
    // Copies the control contents back through the bound addresses, so call and schalter are
    // checked only after it.
    p->DatenAusForm();
    EXPECT_EQ(U(call), "DK0XY");
    EXPECT_FALSE(schalter);
}

TEST_F(RechtsAufbauTest, AnEmptyListBuildsOnlyTheUpperBaseContainer) {
    Fenster();
    f->beschreibung = nullptr;
    p->BtnRechtsEinAusClick(nullptr);
    ASSERT_TRUE(Offen());
    p->ResetArr(false);
    p->Aufbau(-1, nullptr, false);
    EXPECT_EQ(p->zieltagzurueck, 0);
    auto* box = dynamic_cast<TScrollBox*>(p->Form_ScrollboxRechtsEinstellungenBox);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->AutoScroll());
    EXPECT_NE(p->erstgruppe[1], nullptr);
    // Without elements the second entry stays null, so a reader of erstgruppe has to allow for
    // that.
    EXPECT_EQ(p->erstgruppe[2], nullptr);
}

}  // namespace
