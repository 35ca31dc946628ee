// Start and end of the widget library: the scaling object, the drawing helper, the pattern painter
// and the picture sets, the frame style hook of the base form, and what the core and the lower
// layers ask of them (side-bar colours, font factors and resolution of a form, the picture
// resources, the animated panels, the conversions and transparent modal display of foundation's
// dialogs).
#pragma once

// Creates ToWinskal, ToGrafik, TqkPaintFkt and TBildressourcenFkt, registers the style hook and
// fills the hooks (the facade's only when it exists).
void UiModulStart();
void UiModulEnde();
