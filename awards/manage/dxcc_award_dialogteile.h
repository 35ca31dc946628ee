// What the DXCC award's dialogs (setup, date entry, print) share: the bottom bar with OK and
// Cancel (and help), and Escape as Cancel. UI thread.
#pragma once

#include "platform/vcl/controls.h"

// The help page of the DXCC award.
inline constexpr Integer kHilfeDXCCAward = 310100014;

class TqkBitBtn;
class TqkForm;
class TqkPaintPanel;

struct TDXCCAwardKnoepfe {
    TqkPaintPanel* panel = nullptr;
    TqkBitBtn* abbruch = nullptr;
    TqkBitBtn* ok = nullptr;
    TqkBitBtn* hilfe = nullptr;  // only with mitHilfe
};

// Builds the bar "panelbuttonskv4" at the form's bottom: "btnabbruchkv4" (Cancel) and
// "btnEndeKv4" (OK, with okErgebnis as its modal result) at the right, the help button
// "btnhilfekv4" opening the award's help page at the left; and lets Escape end the form with
// Cancel.
TDXCCAwardKnoepfe BaueDXCCAwardKnoepfe(TqkForm* f, TModalResult okErgebnis, bool mitHilfe);
