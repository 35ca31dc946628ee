/*
 * Defines the shared awards role and the null awards it is constructed with.
 */
#include "entry/panes/le_diplome_rolle.h"

namespace {
TLEDiplomeNull g_null;
TRolle<ILEDiplome> g_rolle("ILEDiplome", "kv_awards", g_null);
}  // namespace

TRolle<ILEDiplome>& LEDiplomeRolle() { return g_rolle; }
