// Start and end of the widget library: the scaling object and what the core asks of the base form
// (side-bar colours, font factors and resolution of a form).
#pragma once

// Creates ToWinskal and fills the facade's hooks (the facade must exist).
void UiModulStart();
void UiModulEnde();
