/*
 * Hands out the role for flag pictures, constructed with a null source, which makes loadADIF draw
 * the placeholder.
 */
#include "ui/reftables/flaggen_rolle.h"

#include "ui/reftables/flagge.h"

std::unique_ptr<IFlaggeBilder> TFlaggenBilderNull::NeueFlaggenBilder() { return nullptr; }

namespace {
TFlaggenBilderNull g_null;
TRolle<IFlaggenBilder> g_rolle("IFlaggenBilder", "kv_qsl", g_null);
}  // namespace

TRolle<IFlaggenBilder>& FlaggenBilderRolle() { return g_rolle; }
