// The entry window's buttons the further-data dialog borrows.
#include "entry/settings/weitere_daten.h"

#include "entry/panes/logeingam_fkt.h"
#include "entry/panes/panes_hooks.h"
#include "entry/window/logeingabe.h"
#include "platform/rtl/sysutils.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_object.h"

namespace {

// The base call of the call in hand.
String BasisCall(TLogEingabeAM& w) {
    const String call = Trim(w.LEGet(2));
    return oPrefix ? Trim(Prefix().CallAusCall(call)) : call;
}

// The membership fields M1 to M10 into the call's record, only when it is the record of the call
// in hand.
void SaveCalldaten(TLogEingabeAM* w) {
    TdbCall* cb = w ? w->aktdbCallCB() : nullptr;
    if (!cb) return;
    const String basis = BasisCall(*w);
    if (basis.empty() || !SameText(Trim(cb->Call()), basis)) return;
    for (int i = 1; i <= 10; ++i)
        if (TEdit* e = w->Felder.eM[static_cast<size_t>(i - 1)]) cb->SetM(i, e->Text().substr(0, 255));
    cb->Change(eDBChangeStd);
}

// The QSO's note and the own station's antenna, transceiver and power into the QSO in hand.
void SaveNotizen(TLogEingabeAM* w) {
    if (w) w->EditorInQSO();
}

void SaveEigDaten(TLogEingabeAM* w) {
    if (!w) return;
    TLEFelder& f = w->Felder;
    if (f.eMyAnt) w->LESet(33, f.eMyAnt->Text());
    if (f.eMyTRX) w->LESet(34, f.eMyTRX->Text());
    if (f.eMyPWR) w->LESet(32, f.eMyPWR->Text());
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
