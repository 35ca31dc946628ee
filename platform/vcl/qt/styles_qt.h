// The window layer's side of the styles, for platform/ code only.
#pragma once

#include "platform/vcl/styles.h"

class QWidget;
class TButton;

namespace kv::detail {

// The colour a control shows for color: a system colour in the control's style (when the control's
// StyleElements hold seFont for a font colour, seClient otherwise), any other colour unchanged.
TColor StyledColor(const TControl* c, TColor color, bool font);
// Below kKontrastUnlesbar a text does not read on its ground; a text brought up to the ground is
// given kKontrastLesbar.
inline constexpr double kKontrastUnlesbar = 3.0, kKontrastLesbar = 4.5;
// The colour a control writes its text in on a ground of its own (both in its style): schrift where
// it reads there, else schrift made lighter (on a dark ground) or darker (on a light one) until it
// reads, keeping its hue. A text colour that clashes with the scheme's face (blue or dark text
// on a night face, light text on a white one) reads all the same.
TColor LesbareSchrift(const TControl* c, TColor schrift, TColor grund);
// The colour of the text roles of a control's widget: its font colour, made readable (LesbareSchrift)
// where the text stands on the control's own colour (fields, lists, check boxes, radio buttons).
TColor WidgetTextfarbe(const TControl* c);
// Lets the canvas paint system colours in the control's style while the control paints.
void SetCanvasStyle(TCanvas& canvas, const TControl* c);
// Sets the widget colours of the control from its Color and Font in its style.
void ApplyStylePalette(TControl* c);
// Gives a system dialog the plain system colours unless system dialogs are styled.
void PrepareSystemDialog(QWidget* dialog);
// The picture and caption of a push button (its own painting and the style hook's), in the given
// text colour.
void DrawButtonContent(TButton* b, TCanvas& canvas, TColor textColor, bool hot, bool pressed);

}  // namespace kv::detail
