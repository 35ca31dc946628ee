// The entry window's buttons the further-data dialog borrows.
#include "entry/settings/weitere_daten.h"

#include "entry/panes/logeingam_fkt.h"
#include "entry/panes/panes_hooks.h"
#include "entry/window/logeingabe.h"
#include "platform/rtl/sysutils.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_object.h"

namespace {

// The entry window's handlers for the membership fields, the notes and the own station data.
void SaveCalldaten(TLogEingabeAM* w) {
    if (w) w->btnSaveCalldatenClick(nullptr);
}

void SaveNotizen(TLogEingabeAM* w) {
    if (w) w->btnSaveNotizenClick(nullptr);
}

void SaveEigDaten(TLogEingabeAM* w) {
    if (w) w->btnSaveEigDatenClick(nullptr);
}

// The entry window's own call-book search for its call-book call ("Call suchen").
void Callbooksuche(TLogEingabeAM* w) {
    if (w) TLogeingamFkt::btnCallbooksucheClick(w, nullptr);
}

// The last call-book result into the QSO in hand, only when it answers the call in hand.
void CallbookNameQTH(TLogEingabeAM* w) {
    if (!w || !oLogeingamFkt) return;
    const String call = Trim(w->LEGet(2));
    if (call.empty()) return;
    LogeingamFkt().Callbookauto_ErgebnisInLEeintragenLE(call, w, true, true, true, true, true);
}

void ExterneCallDaten(TLogEingabeAM* w) {
    if (w) w->btnexterneCallDatenClick(w->btnexterneCallDaten_);
}

}  // namespace

void FuelleWeitereDatenKnoepfe() {
    TWeitereDatenHooks& h = WeitereDatenHooks();
    h.SaveCalldaten = SaveCalldaten;
    h.SaveNotizen = SaveNotizen;
    h.SaveEigDaten = SaveEigDaten;
    h.Callbooksuche = Callbooksuche;
    h.CallbookNameQTH = CallbookNameQTH;
    h.ExterneCallDaten = ExterneCallDaten;
}

void LeereWeitereDatenKnoepfe() {
    TWeitereDatenHooks& h = WeitereDatenHooks();
    h.SaveCalldaten = nullptr;
    h.SaveNotizen = nullptr;
    h.SaveEigDaten = nullptr;
    h.Callbooksuche = nullptr;
    h.CallbookNameQTH = nullptr;
    h.ExterneCallDaten = nullptr;
}
