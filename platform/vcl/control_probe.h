// Probes for tests of controls above the window layer. Mouse input as the window system delivers
// it: each call sends one event to the control's widget (positions in the control's client
// co-ordinates), so presses, releases, moves, entering and leaving take the real road. And the
// picture of a control as it shows.
#pragma once

#include "platform/vcl/controls.h"

namespace kv::test {

void MausDruecken(TControl* c, TMouseButton b, Integer x, Integer y);
void MausLoslassen(TControl* c, TMouseButton b, Integer x, Integer y);
// Press and release at the same place.
void MausKlick(TControl* c, TMouseButton b, Integer x, Integer y);
void MausDoppelklick(TControl* c, Integer x, Integer y);
// A move with the left button held when `links`.
void MausBewegen(TControl* c, Integer x, Integer y, bool links = false);
void MausHinein(TControl* c, Integer x = 1, Integer y = 1);
void MausHinaus(TControl* c);
// A key pressed and released on the windowed control (VK_ code), as the keyboard sends it.
void Taste(TWinControl* c, Word vk, TShiftState shift = 0);
// The control painted as it shows (with its children) into dest; false when it has no widget.
bool ControlBild(TControl* c, TBitmap& dest);
// Whether the scroll area of the windowed control shows its horizontal (or vertical) bar now.
bool ScrollBalkenGezeigt(TWinControl* c, bool vertikal);

}  // namespace kv::test
