/*
 * Sets up the role that decides whether the start goes on; its fallback answers with the result of
 * the privacy dialog.
 */
#include "mainwin/window/start_zustimmung_rolle.h"

#include "ui/menus/tools_fkt.h"

bool TStartZustimmungNull::Zustimmung() { return ToolsFkt().Datenschutz(true); }

namespace {
TStartZustimmungNull g_null;
TRolle<IStartZustimmung> g_rolle("IStartZustimmung", "kv_start", g_null);
}  // namespace

TRolle<IStartZustimmung>& StartZustimmungRolle() { return g_rolle; }
