// A stand-in for the internet layer of the online services that tests put in for its role: each
// operation runs the test's function when one is set, else does nothing and answers false.
#pragma once

#include "ui/menus/internet_rolle.h"

#include <utility>

class TInternetEinsatz final : public IInternet {
public:
    TInternetEinsatz() : einsatz_(InternetRolle(), *this) {}

    std::function<bool(const String& betreff, const String& text, const String& anName, const String& anAdresse,
                       const String& anhang, const String& anhangName, bool ordneroffen, bool textkopie)>
        Mail;
    std::function<bool(const String& adresse, const String& datei)> Lies;
    std::function<void(const String& adresse, Integer ms, std::function<void(const std::string&)> fertig)> Lade;

    bool SendMail(const String& betreff, const String& text, const String& anName, const String& anAdresse,
                  const String& anhang, const String& anhangName, bool ordneroffen, bool textkopie) override {
        return Mail && Mail(betreff, text, anName, anAdresse, anhang, anhangName, ordneroffen, textkopie);
    }
    bool ReadFile(const String& adresse, const String& datei) override { return Lies && Lies(adresse, datei); }
    void LadeDatei(const String& adresse, Integer ms, std::function<void(const std::string&)> fertig) override {
        if (Lade) Lade(adresse, ms, std::move(fertig));
    }

private:
    TRolleEinsatz<IInternet> einsatz_;
};
