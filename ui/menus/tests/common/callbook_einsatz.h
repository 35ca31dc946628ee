// A stand-in for the call book (call-sign databases) that tests put in for its role: each operation
// runs the test's function when one is set, else does what the null object does.
#pragma once

#include "ui/menus/callbook_rolle.h"

#include <functional>
#include <utility>

class TCallbookEinsatz final : public ICallbook {
public:
    TCallbookEinsatz() : einsatz_(CallbookRolle(), *this) {}

    std::function<void(const String& call, TWinControl* platz, TEMailAdresseFertig fertig)> Suche;
    std::function<void(const String& call, const String& adresse)> Cloud;
    std::function<void()> Beenden;
    std::function<bool()> AnThread;

    void ErmittleEMailAdresse(const String& call, TWinControl* platz, TEMailAdresseFertig fertig) override {
        if (Suche) Suche(call, platz, std::move(fertig));
    }
    void EMailAdresseInCallCloud(const String& call, const String& adresse) override {
        if (Cloud) Cloud(call, adresse);
    }
    void CallCloudThreadBeenden() override {
        if (Beenden) Beenden();
    }
    bool CallCloudAnThread() override { return AnThread && AnThread(); }

private:
    TRolleEinsatz<ICallbook> einsatz_;
};
