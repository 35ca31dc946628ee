// The questions about the embedded browser: whether it is to be used, and its runtime. On this
// system the embedded browser belongs to the program, so the "installation" runs no setup
// program; it only switches the setting.
#pragma once

// Asks whether the embedded browser is to be used; true on yes. Changes no setting.
bool FrageEdgeNutzen();
// Offers the browser runtime; true when the user agreed. With speichern the setting Web.Edge of
// the external-programs area is switched on. False at once when the setting is already on; on no
// the hint page opens in the system browser.
bool FrageEdgeInstallieren(bool speichern);
