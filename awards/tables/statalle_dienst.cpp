/*
 * Defines two program-wide roles, each constructed with a do-nothing object, and hands them out by
 * reference.
 */
#include "awards/tables/statalle_dienst.h"

namespace {
// Stands before its role because statics in one file are constructed top to bottom.
TDXCCAwardLaufNull g_laufNull;
TRolle<IDXCCAwardLauf> g_laufRolle("IDXCCAwardLauf", "kv_awards_manage", g_laufNull);
TStatalleFensterNull g_null;
TRolle<IStatalleFenster> g_rolle("IStatalleFenster", "kv_statistics", g_null);
}  // namespace

TRolle<IDXCCAwardLauf>& DXCCAwardLaufRolle() { return g_laufRolle; }
TRolle<IStatalleFenster>& StatalleFensterRolle() { return g_rolle; }
