// A stand-in for the online services' embedded browser that tests put in for its role
// (ui/rightpanel/webbrowser_rolle.h): each operation runs the test's function when one is set, else
// does nothing and answers none.
#pragma once

#include "ui/rightpanel/webbrowser_rolle.h"

#include <functional>

class TWebbrowserEinsatz final : public IWebbrowser {
public:
    TWebbrowserEinsatz() : einsatz_(WebbrowserRolle(), *this) {}

    std::function<IRechtsWebbrow*(TComponent* owner, TWinControl* parent)> Erstelle;
    std::function<bool(TqkWebbrowSystem* pane)> ObjektDa;
    std::function<void(TqkWebbrowSystem* pane, bool sichtbar)> Hinweis;
    std::function<void(TqkWebbrowSystem* pane)> Fokus;
    std::function<void(TqkWebbrowSystem* pane, const String& call, const String& locator)> Gorlan;

    IRechtsWebbrow* ErstelleWebbrow(TComponent* owner, TWinControl* parent) override {
        return Erstelle ? Erstelle(owner, parent) : nullptr;
    }
    bool WebbrowserObjektDa(TqkWebbrowSystem* pane) override { return ObjektDa && ObjektDa(pane); }
    void WebbrowserHinweis(TqkWebbrowSystem* pane, bool sichtbar) override {
        if (Hinweis) Hinweis(pane, sichtbar);
    }
    void WebbrowserAktiviereEdit(TqkWebbrowSystem* pane) override {
        if (Fokus) Fokus(pane);
    }
    void LoginGorlan(TqkWebbrowSystem* pane, const String& call, const String& locator) override {
        if (Gorlan) Gorlan(pane, call, locator);
    }

private:
    TRolleEinsatz<IWebbrowser> einsatz_;
};
