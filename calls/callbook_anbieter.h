// The call book as the entry, the standard dialogs and the main window reach it through their
// roles: the comparison with the call background service so far; the further operations still do
// what the roles' null objects do until the look-up orchestration lands.
#pragma once

#include "entry/window/le_callbook_rolle.h"
#include "ui/menus/callbook_rolle.h"

class TdbwebRIDovuVI;

// The call background client the module keeps for the entry's check (its module creates and frees
// it). UI thread.
extern TdbwebRIDovuVI* oWebCallHGPruefung;

class TCallsLECallbook final : public TLECallbookNull {
public:
    // TdbwebRIDovuVI.HoleDirektAusWebUndPruefe; the date as the entry shows it ("dd.mm.yyyy") or
    // "yyyy-mm-dd". UI thread.
    bool PruefeWebDaten(String& abweichungen, const String& call, const String& loc, const String& name, const String& qth,
                        const String& iota, const String& dok, const String& datum) override;

private:
    bool prueft_ = false;
};

class TCallsCallbook final : public TCallbookNull {};

// "dd.mm.yyyy" as "yyyy-mm-dd"; any other text unchanged.
String DatumAlsYMD(const String& datum);
