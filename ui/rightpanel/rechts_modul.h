// Start and end of the right-hand panel: every window that turns its panel on gets a
// TRechtsCtrlBasis through the base form's panel factory.
#pragma once

// The first start fills the factory; each further start only counts. The end that brings the
// count back clears it.
void RechtsModulStart();
void RechtsModulEnde();
