/*
 * Wraps the change, new and delete primitives in the conversation with the list controller: ask
 * first, run the primitive, then report the result. When the controller refuses, Aendern and Neu
 * return without a report, while Loeschen still calls NachLoeschen with false.
 */
#include "tables/districts/daten_fkt.h"

#include "platform/rtl/sysutils.h"

bool TDatenFkt::Aendern(TComponent* aowner, IDatenBrowCtrl* BrowCtrl, Integer ref) {
    Integer aref = ref;
    if (BrowCtrl && !BrowCtrl->VorAendern(aref)) return false;
    // Without a controller a reference below 0 names no record.
    if (!BrowCtrl && aref < 0) return false;
    // The argument order (reference first) selects the virtual primitive and not this method
    // again.
    const bool result = Aendern(aref, aowner);
    if (BrowCtrl) BrowCtrl->NachAendern(result, aref);
    return result;
}

bool TDatenFkt::Neu(TComponent* aowner, IDatenBrowCtrl* BrowCtrl) {
    if (BrowCtrl && !BrowCtrl->VorNeu()) return false;
    Integer aref = 0;
    const bool result = Neu(aref, aowner);
    if (BrowCtrl) BrowCtrl->NachNeu(result, aref);
    return result;
}

bool TDatenFkt::Loeschen(IDatenBrowCtrl* BrowCtrl, Integer ref) {
    TStringList TS;
    bool result = false;
    if (!BrowCtrl) {
        TS.Add(IntToStr(ref));
        result = Loeschen(static_cast<const TStrings&>(TS));
    } else if (BrowCtrl->VorLoeschen(TS)) {
        result = Loeschen(static_cast<const TStrings&>(TS));
    }
    if (BrowCtrl) BrowCtrl->NachLoeschen(result);
    return result;
}
