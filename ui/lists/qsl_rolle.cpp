/*
 * Keeps the single role object for QSL pictures; g_null stands ahead of it because the role is
 * built with a reference to it.
 */
#include "ui/lists/qsl_rolle.h"

#include "foundation/modul_fehlt.h"
#include "ui/lists/daten_brow_ctrl.h"

std::unique_ptr<IqkFlaggenBilder> TQSLBilderNull::NeueFlaggen(bool) { return nullptr; }
void TQSLBilderNull::ZeigeQSLBilder(const String&, TCustomForm*) { ZeigeModulFehlt(u"QSL-Bilder"); }

namespace {
TQSLBilderNull g_null;
TRolle<IQSLBilder> g_rolle("IQSLBilder", "kv_qsl", g_null);
}  // namespace

TRolle<IQSLBilder>& QSLBilderRolle() { return g_rolle; }
