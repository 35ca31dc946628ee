// A real window with a right-hand panel whose description the test gives, and a browser that
// writes down where it was sent; the panel is opened and closed through its own strip.
#pragma once

#include "platform/rtl/mainthread.h"
#include "platform/vcl/panels.h"
#include "ui/rightpanel/rechts_dienste.h"
#include "ui/rightpanel/tests/common/webbrowser_einsatz.h"
#include "ui/rightpanel/tests/common/rechts_fixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kvtest_rechts {

template <class F>
bool WarteBis(F&& bedingung) {
    for (int i = 0; i < 400 && !bedingung(); ++i) {
        Application->ProcessMessages();
        CheckSynchronize(5);
    }
    return bedingung();
}

// A window whose description the test gives; it counts descriptions and stores.
class TPanelFenster : public TqkForm {
public:
    using TqkForm::TqkForm;
    TRechtsCtrlBasis* panel = nullptr;
    std::function<void(TRechtsCtrlBasis&)> beschreibung;
    int beschrieben = 0, gespeichert = 0;
    void DoFormInitRechtsCtrl() override {
        ++beschrieben;
        if (panel && beschreibung) beschreibung(*panel);
    }
    void DoFormSpeichereRechtsCtrl(bool) override { ++gespeichert; }
};

// A browser that writes down where it was sent.
struct TMerkBrowser : IRechtsWebbrow {
    TPanel* p;
    std::vector<String>* ziele;
    TMerkBrowser(TComponent* owner, TWinControl* parent, std::vector<String>* z) : p(new TPanel(owner)), ziele(z) {
        p->SetParent(parent);
    }
    TControl* Control() override { return p; }
    void SetShowButtons(bool) override {}
    void SetShowTitel(bool) override {}
    void NavigateTo(const String& a) override { ziele->push_back(a); }
};

class RechtsRahmenTest : public LayoutTest {
protected:
    std::unique_ptr<TPanelFenster> f;
    std::unique_ptr<TTestRechtsCtrl> p;
    std::vector<std::unique_ptr<TMerkBrowser>> browser;
    std::vector<String> geladen;
    TWebbrowserEinsatz webbrowser;  // the online services' browser
    bool an = false;
    String name = u"DL1ABC";

    void SetUp() override {
        LayoutTest::SetUp();
        Schema(eFarbschemaBuntKV7);
        // Every page gets a browser that writes down where it was sent.
        webbrowser.Erstelle = [this](TComponent* o, TWinControl* parent) {
            browser.push_back(std::make_unique<TMerkBrowser>(o, parent, &geladen));
            return browser.back().get();
        };
    }
    void TearDown() override {
        p.reset();
        f.reset();
        browser.clear();
        RechtsDienste() = TRechtsDienste{};
        LayoutTest::TearDown();
    }
    void Fenster(Integer breite = 1000, Integer hoehe = 700) {
        f = std::make_unique<TPanelFenster>(nullptr);
        f->SetBounds(0, 0, breite, hoehe);
        f->Show();
        p = std::make_unique<TTestRechtsCtrl>(f.get(), eHauptModul_Log);
        f->panel = p.get();
        f->beschreibung = [this](TRechtsCtrlBasis& r) {
            r.AddStdHeader(u"QSO-Liste", u"");
            r.AddStdSwitch(u"Anzeigen", &an, TNotifyEvent(), false, true, eRechtsCtrlEinstellungenMitte);
            r.AddStdEdit(u"Rufzeichen", &name, TNotifyEvent(), false, false, false, eRechtsCtrlEinstellungenMitte);
        };
        PumpeLayout();
    }
    bool Offen() {
        WarteBis([&] { return p->Form_SplitViewRechts && p->Form_SplitViewRechts->Opened() && !p->beimoeffnen; });
        return p->IsOpen();
    }
    static std::string U(const String& s) { return StringToUtf8(s); }
};


}  // namespace kvtest_rechts
