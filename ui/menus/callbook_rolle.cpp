/*
 * Serves one process-wide call book, with g_null constructed before g_rolle takes it.
 */
#include "ui/menus/callbook_rolle.h"

namespace {

TCallbookNull g_null;
TRolle<ICallbook> g_rolle("ICallbook", "kv_calls", g_null);

}  // namespace

TRolle<ICallbook>& CallbookRolle() { return g_rolle; }
ICallbook& Callbook() { return g_rolle(); }
