// Start and end of the widget library: the scaling object, the frame style hook of the base form,
// what the core asks of the base form (side-bar colours, font factors and resolution of a form)
// and what foundation's dialogs ask of it (conversions, transparent modal display).
#pragma once

// Creates ToWinskal, registers the style hook, fills foundation's dialog hooks and the facade's
// hooks (those only when the facade exists).
void UiModulStart();
void UiModulEnde();
