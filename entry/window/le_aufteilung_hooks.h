// The window split of an entry window: the entry panes build it (the areas of the fields, the log
// list and the five pane places with their splitters) and the window calls it at its build, when
// it is shown, on size changes and for Ctrl+F6. The window reaches it only through this interface.
#pragma once

#include "tables/projects/project_base.h"

#include <functional>
#include <memory>

class TLogEingabeAM;

class TLEAufteilung {
public:
    virtual ~TLEAufteilung() = default;
    // Rebuilds the split from the logbook's stored settings (erzwingen: all places empty first).
    virtual void FensteraufteilungBeimStart(bool erzwingen) = 0;
    // Opens or closes the separate pane windows by the flags (1 map, 2 cluster, 4 web browser);
    // beistart: the window is being shown.
    virtual void FensteraufteilungExtern(Byte bexternauto, bool beistart) = 0;
    // Whether pane kind f sits in one of the five places.
    virtual bool In_aktiveModule(enumLEFenster f) const = 0;
    // Size changes of the window: right panes on a narrow window, top widths, splitter grips.
    virtual void NachFormResize() = 0;
    // Ctrl+F6: the focus moves from the pane that holds it to the next docked one.
    virtual void FokusWeiter() = 0;
};

struct TLEAufteilungHooks {
    // TLEControlFAufteilung.Init: the split of a window (entry.panes). Unset: the window keeps its
    // fields alone.
    std::function<std::unique_ptr<TLEAufteilung>(TLogEingabeAM& w)> Erzeuge;
};
TLEAufteilungHooks& LEAufteilungHooks();
