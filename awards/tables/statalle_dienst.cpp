#include "awards/tables/statalle_dienst.h"

namespace {
TDXCCAwardLauf g_lauf;
TStatalleFensterNull g_null;
TRolle<IStatalleFenster> g_rolle("IStatalleFenster", "kv_statistics", g_null);
}  // namespace

TDXCCAwardLauf& DXCCAwardLauf() { return g_lauf; }
TRolle<IStatalleFenster>& StatalleFensterRolle() { return g_rolle; }
