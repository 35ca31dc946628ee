// The further-data dialog of an entry window as the entry functions open it: made for the window,
// its logbook and a page (4 to 8), re-targeted on a page, shown modally, and fed the window's keys
// while it is shown. The entry settings build it.
#pragma once

#include "platform/rtl/types.h"
#include "platform/vcl/controls.h"

#include <functional>
#include <memory>

class TLogEingabeAM;
class TdbProject;

class ILEWeitereDaten {
public:
    virtual ~ILEWeitereDaten() = default;
    // A kept dialog opens on this page next time.
    virtual void InitMitDaten(Integer seite) = 0;
    // Shows the dialog modally; true once it was shown and closed.
    virtual bool Execute() = 0;
    // The dialog is on screen.
    virtual bool GetAktiv() const = 0;
    virtual void FormWeitereDatenKeydown(Word& key, TShiftState shift) = 0;
};

struct TLEWeitereDatenHooks {
    // TLEWeitereDatenCtrl.InitDirekt (entry settings). Unset: the entry has no further-data dialog.
    std::function<std::unique_ptr<ILEWeitereDaten>(TLogEingabeAM* owner, TdbProject* logbuch, Integer seite)> Erzeuge;
};
TLEWeitereDatenHooks& LEWeitereDatenHooks();
