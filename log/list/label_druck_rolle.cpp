/*
 * Builds the label printing role on g_null, so g_null must precede g_rolle.
 */
#include "log/list/label_druck_rolle.h"

namespace {
TLabelDruckAuswahlNull g_null;
TRolle<ILabelDruckAuswahl> g_rolle("ILabelDruckAuswahl", "kv_labels_printing", g_null);
}  // namespace

TRolle<ILabelDruckAuswahl>& LabelDruckAuswahlRolle() { return g_rolle; }
