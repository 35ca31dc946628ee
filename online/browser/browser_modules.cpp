/*
 * Offers two services while the module runs: one gives the right-hand panels their browser panels
 * and passes on hint, focus and form-filling requests; the other gives the entry window its web
 * panes and the separate browser window. Existing panels come in by their base type
 * TqkWebbrowSystem, so each request casts down to TqkWebbrow and does nothing when that fails.
 * Pane requests go through Browser(), which swaps the window's own panel once and then returns the
 * same replacement.
 */
#include "online/browser/browser_modules.h"

#include "entry/panes/le_webpanes_rolle.h"
#include "entry/window/logeingabe.h"
#include "foundation/lifetime.h"
#include "online/browser/qk_webbrow.h"
#include "ui/rightpanel/webbrowser_rolle.h"

#include <memory>

namespace {

// A browser panel of the right-hand panels; owned by the component it was made for.
class TRechtsWebbrow final : public TqkWebbrow, public IRechtsWebbrow {
public:
    explicit TRechtsWebbrow(TComponent* owner) : TqkWebbrow(owner) {}
    TControl* Control() override { return this; }
    // IRechtsWebbrow declares these setters under names TqkWebbrow also has; the qualified call
    // reaches the panel's version, while an unqualified one would call itself without end.
    void SetShowButtons(bool v) override { TqkWebbrow::SetShowButtons(v); }
    void SetShowTitel(bool v) override { TqkWebbrow::SetShowTitel(v); }
    void NavigateTo(const String& adresse) override { TqkWebbrow::NavigateTo(adresse); }
};

// The browser panel as the right-hand panels and the entry's panes reach it. UI thread.
class TWebbrowserDienst final : public IWebbrowser {
public:
    IRechtsWebbrow* ErstelleWebbrow(TComponent* owner, TWinControl* parent) override {
        auto* b = new TRechtsWebbrow(owner);
        b->SetParent(parent);
        return b;
    }
    bool WebbrowserObjektDa(TqkWebbrowSystem* pane) override { return dynamic_cast<TqkWebbrow*>(pane) != nullptr; }
    // The hint to activate the page shows only while an engine keeps the page locked; the system
    // browser never locks it.
    void WebbrowserHinweis(TqkWebbrowSystem* pane, bool sichtbar) override {
        // Showing the hint repeats the state held in freigegeben, so it cannot lock a released
        // page: visible with freigegeben true gives true, visible with false gives false, hidden
        // gives true.
        if (auto* b = dynamic_cast<TqkWebbrow*>(pane)) b->FreigabeWebbrowser(!sichtbar || b->freigegeben);
    }
    void WebbrowserAktiviereEdit(TqkWebbrowSystem* pane) override {
        if (auto* b = dynamic_cast<TqkWebbrow*>(pane)) b->FreigabeWebbrowser(true);
    }
    void LoginGorlan(TqkWebbrowSystem* pane, const String& call, const String& locator) override {
        if (auto* b = dynamic_cast<TqkWebbrow*>(pane)) b->LoginGorlan(call, locator);
    }
};

// A web pane of the entry's split: the window's browser panel with nothing around it.
class TWebPane final : public TLETeilfenster {
public:
    explicit TWebPane(TqkWebbrow* b) : browser_(b) {}
    TPanel* Hauptpanel() override { return browser_; }
    void VorAndocken(enumLEFensterPos) override {}
    // Browser() creates the panel hidden; it appears only once docking is finished.
    void NachAndocken(enumLEFensterPos) override { browser_->SetVisible(true); }
    bool FormDa() const override { return true; }
    TWinControl* FokusControl() override { return browser_; }
    void TimerAus() override {}
    void TimerAn() override {}
    TControl* PanelOben() override { return nullptr; }

private:
    // Not owned: Browser() makes the panel with the window as its owner, so dropping the pane does
    // not delete it.
    TqkWebbrow* browser_;
};

// The window's browser of pane nr as the program's browser panel: the one the window built for
// itself gives way to it under the same name.
TqkWebbrow* Browser(TLogEingabeAM& w, Integer nr) {
    // A reference to the window's field, so the assignment at the end changes the window itself.
    // Any nr other than 2 means the first panel.
    TqkWebbrowSystem*& feld = nr == 2 ? w.qkWebbrowHaupt2 : w.qkWebbrowHaupt1;
    if (auto* b = dynamic_cast<TqkWebbrow*>(feld)) return b;
    auto* b = new TqkWebbrow(&w);
    String name = nr == 2 ? String(u"qkWebbrowHaupt2") : String(u"qkWebbrowHaupt1");
    TWinControl* parent = w.paneluntenalle;
    String adresse;
    if (feld) {
        // Name, parent and address must be read before the delete, and the old panel must be gone
        // before SetName gives its name to the new one.
        name = feld->Name();
        parent = feld->Parent();
        adresse = feld->Adresse();
        delete feld;
    }
    b->SetName(name);
    b->SetParent(parent);
    b->SetVisible(false);
    b->setURL(adresse);
    // The callbacks hold w by reference, which relies on w owning the panel that stores them; nr
    // is copied.
    b->onFreigabeWebbrowser = [&w, nr](bool frei) { w.WebbrowserFreigabe(static_cast<Byte>(nr), frei); };
    b->onBtnObenschliessenClick = [&w, nr](TObject*) { w.btnWebbrowserObenschliessenClick(static_cast<Byte>(nr)); };
    b->onBtnEinstellungenClick = [&w](TObject* s) { w.btnwebbrowsereinstellungenClick(s); };
    if (nr == 1)
        b->onDocumentComplete = [&w](TObject* s, const String&) {
            w.WebBrowser1DocumentComplete(dynamic_cast<TqkWebbrowSystem*>(s));
        };
    feld = b;
    return b;
}

class TWebPanesDienst final : public ILEWebPanes {
public:
    std::unique_ptr<TLETeilfenster> ErstelleWebPane(Integer nr, TLogEingabeAM& w, TLEControlFAufteilung&) override {
        return std::make_unique<TWebPane>(Browser(w, nr));
    }
    void WebbrowExtern(TLogEingabeAM& w, const String& suffix) override {
        Browser(w, 1)->ShowWebbrowExtern(u"WBEE", suffix);
    }
    void WebbrowExternSchliessen() override {
        if (webbrowserextern) webbrowserextern->Close();
    }
    bool WebbrowExternSichtbar(TLogEingabeAM&) override { return webbrowserextern && webbrowserextern->Visible(); }
};

std::unique_ptr<TWebbrowserDienst> g_webbrowser;
std::unique_ptr<TWebPanesDienst> g_webPanes;

}  // namespace

TModulListe OnlineBrowserModule() {
    TModul m;
    m.Name = "online.browser";
    m.Braucht = {"entry.window"};
    m.Start = [] {
        NurUIThread("online.browser Start");
        g_webbrowser = std::make_unique<TWebbrowserDienst>();
        g_webPanes = std::make_unique<TWebPanesDienst>();
        LaufenderModulLauf()->Registriere(WebbrowserRolle(), static_cast<IWebbrowser&>(*g_webbrowser));
        LaufenderModulLauf()->Registriere(LEWebPanesRolle(), static_cast<ILEWebPanes&>(*g_webPanes));
    };
    m.Ende = [] {
        NurUIThread("online.browser Ende");
        // The roles were registered with references to these objects, so both are withdrawn, in
        // reverse order of Start, before the objects are destroyed.
        LaufenderModulLauf()->Abmelden(LEWebPanesRolle());
        LaufenderModulLauf()->Abmelden(WebbrowserRolle());
        g_webPanes.reset();
        g_webbrowser.reset();
    };
    m.Lebt = [] { return g_webbrowser != nullptr; };
    return {m};
}
