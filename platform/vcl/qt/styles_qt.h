// The window layer's side of the styles, for platform/ code only.
#pragma once

#include "platform/vcl/styles.h"

class QWidget;
class TButton;

namespace kv::detail {

// The colour a control shows for color: a system colour in the control's style (when the control's
// StyleElements hold seFont for a font colour, seClient otherwise), any other colour unchanged.
TColor StyledColor(const TControl* c, TColor color, bool font);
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
