/*
 * Builds the one role object for label printing around a null implementation; g_null is defined
 * before g_rolle because the role is constructed from it.
 */
#include "ui/layout/label_rolle.h"

#include "foundation/modul_fehlt.h"

Integer TLabelDruckNull::AuswahlQSLArt() {
    ZeigeModulFehlt(u"QSL-Druck");
    return -1;
}

Integer TLabelDruckNull::LabelModul(TCustomForm*, TdbProject*, const String&) {
    ZeigeModulFehlt(u"QSL-Druck");
    return 0;
}

namespace {
TLabelDruckNull g_null;
TRolle<ILabelDruck> g_rolle("ILabelDruck", "kv_labels_printing", g_null);
}  // namespace

TRolle<ILabelDruck>& LabelDruckRolle() { return g_rolle; }
