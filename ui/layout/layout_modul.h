// Start and end of the layout engine: the one layout object and the hooks through which the lower
// layers ask it (colour scheme, themes, colour roles, fonts, title bars, system-dialog styling).
#pragma once

// The first start creates ToLayout and fills the hooks (the facade's only when it exists); each
// further start only counts. The end that brings the count back clears them and frees the object.
void LayoutModulStart();
void LayoutModulEnde();
