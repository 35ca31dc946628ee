// What the log list's functions (TLogFkt) give the main window's search card.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

class TBitmap;
class TCustomForm;
struct TEuleDaten;

class ILogFktSuche {
public:
    virtual ~ILogFktSuche() = default;
    // TLogFkt.GetDaten: looks the upper-cased search word up in the log (a call or another log key)
    // and fills the card: flags, heading, text, links and picture; true when it found something.
    // UI thread.
    virtual bool GetDaten(TCustomForm* form, const String& wort, TBitmap* bild, TEuleDaten& d) = 0;
};

// Until the log list registers: nothing found, the card stays hidden.
class TLogFktSucheNull final : public ILogFktSuche {
public:
    bool GetDaten(TCustomForm*, const String&, TBitmap*, TEuleDaten&) override { return false; }
};

TRolle<ILogFktSuche>& LogFktSucheRolle();
inline ILogFktSuche& LogFktSuche() { return LogFktSucheRolle()(); }
