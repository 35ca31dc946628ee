// Shared set-up of the right-hand panel tests: the program's services started as the layout tests
// start them, a window with the eight area containers, and a panel object over them that counts the
// layout steps it is asked for.
#pragma once

#include "platform/rtl/textconv.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "ui/layout/tests/common/layout_fixture.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/qk_form.h"

#include <memory>
#include <string>

// The panel with its protected steps reachable and the layout calls written down (each call
// still runs the panel's own step).
class TTestRechtsCtrl : public TRechtsCtrlBasis {
public:
    using TRechtsCtrlBasis::TRechtsCtrlBasis;
    using TRechtsCtrlBasis::ArrGeaendert;
    using TRechtsCtrlBasis::AufbauTsElemente;
    using TRechtsCtrlBasis::DatenInForm;
    using TRechtsCtrlBasis::GetElementPfad;
    using TRechtsCtrlBasis::GetElementText;
    using TRechtsCtrlBasis::SichereArr;
    using TRechtsCtrlBasis::Aufbau;
    using TRechtsCtrlBasis::AnpassungFarbeEinAus;
    using TRechtsCtrlBasis::ImgRechtsEinAusOnMouseEnter;
    using TRechtsCtrlBasis::Container;
    using TRechtsCtrlBasis::Layout;
    using TRechtsCtrlBasis::LayoutZeilePanel;
    using TRechtsCtrlBasis::LayoutSchalterSpalten;
    using TRechtsCtrlBasis::KapitelSchalterOnClick;
    using TRechtsCtrlBasis::GruppenSchalterZurueckOnClick;

    int layouts = 0, zeilenLayouts = 0, schalterLayouts = 0, kapitelKlicks = 0;
    Integer letzteGruppe = -99;

    void Layout(Integer NurGruppe, TControl* NurControl) override {
        ++layouts;
        letzteGruppe = NurGruppe;
        TRechtsCtrlBasis::Layout(NurGruppe, NurControl);
    }
    void LayoutZeilePanel(TElementZeilePanel* z) override {
        ++zeilenLayouts;
        TRechtsCtrlBasis::LayoutZeilePanel(z);
    }
    void LayoutSchalterSpalten(TGridCheckPanel* g) override {
        ++schalterLayouts;
        TRechtsCtrlBasis::LayoutSchalterSpalten(g);
    }
    void KapitelSchalterOnClick(TObject* o) override {
        ++kapitelKlicks;
        TRechtsCtrlBasis::KapitelSchalterOnClick(o);
    }
};

class RechtsTest : public LayoutTest {
protected:
    std::unique_ptr<TqkForm> form;
    TPanel* bereich[8] = {};
    std::unique_ptr<TTestRechtsCtrl> p;

    void SetUp() override {
        LayoutTest::SetUp();
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(0, 0, 800, 600);
        for (TPanel*& b : bereich) {
            b = new TPanel(form.get());
            b->SetParent(form.get());
        }
        NeuesPanel(eHauptModul_Log);
    }
    void TearDown() override {
        p.reset();
        form.reset();
        LayoutTest::TearDown();
    }
    void NeuesPanel(enumHauptModul m) {
        p = std::make_unique<TTestRechtsCtrl>(form.get(), m);
        p->Form_PanelRechtsEinstellungenObenInner = bereich[0];
        p->Form_ScrollboxRechtsEinstellungenBox = bereich[1];
        p->Form_PanelRechtsEinstellungenUntenInner = bereich[2];
        p->Form_PanelRechtsHilfeObenInner = bereich[3];
        p->Form_PanelRechtsHilfeUntenInner = bereich[4];
        p->Form_PanelRechtsInfosObenInner = bereich[5];
        p->Form_PanelRechtsInfosUntenInner = bereich[6];
        p->Form_PanelRechtsSuchergebnisInner = bereich[7];
        p->Form_SplitViewRechtsInner = form.get();
        p->ResetArr(false);
    }
    // A control for element id, owned by the container of area slot `slot` (1 to 8) and placed in
    // `parent` (the container when none).
    template <class T>
    T* Baue(Integer id, Integer slot = 2, TWinControl* parent = nullptr) {
        auto* c = new T(bereich[slot - 1]);
        c->SetTag(id + 1);
        c->SetParent(parent ? parent : bereich[slot - 1]);
        return c;
    }
    static std::string U(const String& s) { return StringToUtf8(s); }
};
