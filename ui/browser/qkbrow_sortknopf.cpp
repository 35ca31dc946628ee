// The caption of the sort-order button until the sort orders write it: the current item of the
// sort list.
#include "ui/browser/qkbrow.h"

#include "ui/widgets/qk_buttons.h"

Byte TqkBrow::UpdateSortlistButton(Integer& pos) {
    pos = -1;
    if (!btnFooterSortListNeu) return 2;
    const bool gueltig = tsSortList && tssortlistindex >= 0 && tssortlistindex < tsSortList->Count();
    if (gueltig) pos = tssortlistindex;
    btnFooterSortListNeu->SetCaption(gueltig ? tsSortList->Strings(tssortlistindex) : String());
    return gueltig ? 0 : 2;
}
