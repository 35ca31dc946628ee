// The layout object of an entry window: the entry layout builds it (fields, widths, heights,
// fonts, colours) and the window calls it at its build and on every change of its size. The
// window reaches it only through this interface.
#pragma once

#include <functional>
#include <memory>

class TLogEingabeAM;

class TLELayout {
public:
    virtual ~TLELayout() = default;
    // Prepares the fields for the logbook and its settings (the window's form build).
    virtual void InitLEFelderLayoutn(bool startpreload, bool NurEingabefelder, bool EingabefelderZuruecksetzen) = 0;
    // Lays the whole entry out again (size changes, settings changes).
    virtual void AnpassungLayout() = 0;
    // The two "A" buttons (the entry scale one step larger or smaller) and the font-scale dialog.
    virtual void btnSchriftgross() {}
    virtual void btnSchriftklein() {}
    virtual void btnSchrifteinstellung() {}
};

struct TLELayoutHooks {
    // TLEControlLayout.Init: the layout object of a window (entry.layout). Unset: the window
    // places its fields in rows itself.
    std::function<std::unique_ptr<TLELayout>(TLogEingabeAM& w)> Erzeuge;
};
TLELayoutHooks& LELayoutHooks();
