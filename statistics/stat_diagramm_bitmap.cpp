#include "statistics/stat_diagramm_bitmap.h"

#include "ui/layout/layout_basis.h"

void TqkBitmap32::CheckChangePPI() {
    if (!dpiowner_ || !oLayout) return;
    // changefontdpi re-scales only a font whose resolution differs from the owner's.
    LayoutObjekt().changefontdpi(dpiowner_, Font(), 0, 0);
    LayoutObjekt().changefontdpi(dpiowner_, Canvas().Font(), 0, 0);
}
