/*
 * Holds the one role object through which backup and update calls run, with a null service behind
 * it that reports the missing module.
 */
#include "mainwin/window/wartungsdienste_rolle.h"

#include "foundation/modul_fehlt.h"

void TWartungsdiensteNull::DoBackupRestore(TCustomForm*, bool, bool) { ZeigeModulFehlt(u"Datensicherung"); }
void TWartungsdiensteNull::BackupAuto(bool, bool) { ZeigeModulFehlt(u"Datensicherung"); }

namespace {
// Defined before g_rolle, whose constructor takes it; within one file, globals are built in this
// order.
TWartungsdiensteNull g_null;
TRolle<IWartungsdienste> g_rolle("IWartungsdienste", "kv_maintenance", g_null);
}  // namespace

TRolle<IWartungsdienste>& WartungsdiensteRolle() { return g_rolle; }
