// Input as the user gives it, delivered to the native widgets: key presses on the focused control
// and mouse presses at a point of a control. For tests of the layers above the window layer, which
// cannot reach the native side themselves.
#pragma once

#include "platform/vcl/controls.h"

namespace kv::test {

// Gives c the focus (when it lacks it) and sends a press and a release of the key to its focused
// part, with the shift keys held and the character the key types (0: none).
void DrueckeTaste(TWinControl* c, Word vk, TShiftState shift = 0, Char ch = 0);
// Types the text one character at a time, as single key presses.
void TippeText(TWinControl* c, const String& text);
// Types one character as the keyboard reports it: the key Qt gives the character (its upper-case
// code where the character has no key of its own), the shift keys held, and with `altGr` the
// third-level switch of the keyboard (AltGr).
void TippeZeichen(TWinControl* c, Char ch, TShiftState shift = 0, bool altGr = false);
// A press and release of the button at the point of c (its client co-ordinates).
void KlickeMaus(TControl* c, Integer X, Integer Y, TMouseButton button = mbLeft, TShiftState shift = 0);
// A press of the left button only, or its release only, at the point of c.
void DrueckeMaus(TControl* c, Integer X, Integer Y, TShiftState shift = 0);
void LasseMausLos(TControl* c, Integer X, Integer Y, TShiftState shift = 0);
// A left double click at the point of c.
void DoppelklickeMaus(TControl* c, Integer X, Integer Y);
// Moves the mouse to the point of c (no button held) and puts the cursor there.
void BewegeMaus(TControl* c, Integer X, Integer Y);
// Moves the mouse to the point of c with the left button held (after DrueckeMaus).
void ZieheMaus(TControl* c, Integer X, Integer Y);
// Turns the mouse wheel over the point of c by delta (120 per notch; positive away from the user).
void DreheMausrad(TControl* c, Integer X, Integer Y, Integer delta);

// The platform's own file dialog that opens next (when no test responder answers it): the path is
// typed into its name field (in one piece, as an input method or a paste gives it) and the dialog's
// "Open" (or "Save") button pressed, as the user does; the dialog's own checks then run. Call it
// before the action that opens the dialog, on the UI thread; DateiDialogGetippt answers whether
// the path was typed. A dialog that does not open within ms milliseconds is given up.
void TippeInNaechstenDateiDialog(const String& pfad, int ms = 5000);
bool DateiDialogGetippt();

}  // namespace kv::test
