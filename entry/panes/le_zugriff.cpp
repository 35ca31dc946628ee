// The entry functions' access to an entry window: its parts and the values other parts of the
// program read or set, each guarded by the window's class.
#include "entry/panes/logeingam_fkt.h"

#include "platform/vcl/buttons.h"
#include "platform/vcl/stdctrls.h"

namespace {
TLogEingabeAM* LE(TObject* f) { return dynamic_cast<TLogEingabeAM*>(f); }
}  // namespace

TLELog* TLogeingamFkt::GetLEControlLog(TObject* f) { return LE(f) ? LE(f)->LEControlLog.get() : nullptr; }
TLEAufteilung* TLogeingamFkt::GetLEControlFAufteilung(TObject* f) {
    return LE(f) ? LE(f)->LEControlFAufteilung.get() : nullptr;
}
TLECluster* TLogeingamFkt::GetLEControlCluster(TObject* f) { return LE(f) ? LE(f)->LEControlCluster.get() : nullptr; }
TLEKarte* TLogeingamFkt::GetLEControlKarte(TObject* f) { return LE(f) ? LE(f)->LEControlKarte.get() : nullptr; }
TLEExtern* TLogeingamFkt::GetLEControlExtern(TObject* f) { return LE(f) ? LE(f)->LEControlExtern.get() : nullptr; }
TLELayout* TLogeingamFkt::GetLEControlLayout(TObject* f) { return LE(f) ? LE(f)->LEControlLayout.get() : nullptr; }
TLERunde* TLogeingamFkt::GetLEControlRunde(TObject* f) { return LE(f) ? LE(f)->LEControlRunde.get() : nullptr; }

TdbQSO* TLogeingamFkt::aktdbQSOLEHaupt(TObject* f) { return LE(f) ? LE(f)->aktdbQSOLEHaupt() : nullptr; }
TdbProject* TLogeingamFkt::aktdbProjectLE(TObject* f) { return LE(f) ? LE(f)->aktdbProjectLE() : nullptr; }
String TLogeingamFkt::LEecalltext(TObject* f) {
    return LE(f) && LE(f)->Felder.ecall ? LE(f)->Felder.ecall->Text() : String();
}
enumLELayoutMode TLogeingamFkt::GetaktLbMode(TObject* f) { return LE(f) ? LE(f)->aktlbmode : eLELayoutStd; }
enumLEFelderLayout TLogeingamFkt::GetaktLEFelderLayout(TObject* f) {
    TLELayout* l = GetLEControlLayout(f);
    return l ? l->LEFelderLayout() : eLEFelderLayoutMax;
}
enumLEmode TLogeingamFkt::aktewie(TObject* f) {
    TLogEingabeAM* w = LE(f);
    if (!w || w->TabAnzahl() == 0) return eLEMneu;
    return w->Tab().ewie_;
}
bool TLogeingamFkt::LEcloseverlangt(TObject* f) { return LE(f) && LE(f)->closeverlangt; }
bool TLogeingamFkt::LEaktiv(TObject* f) { return LE(f) && LE(f)->aktiv; }
bool TLogeingamFkt::LEforminitok(TObject* f) { return LE(f) && LE(f)->forminitok; }
bool TLogeingamFkt::LEistopalarm(TObject* f) { return LE(f) && LE(f)->IsTopAlarm; }
bool TLogeingamFkt::LEQSOvonExterneADIF(TObject* f) { return LE(f) && LE(f)->QSOvonExterneADIF; }
bool TLogeingamFkt::LEnuroben(TObject* f) { return LE(f) && LE(f)->nuroben; }
enumLEFenster TLogeingamFkt::LEactivatedFenster(TObject* f) { return LE(f) ? LE(f)->activatedFenster : efNone; }
enumShowLogWas TLogeingamFkt::LEeShowLogWas(TObject* f) { return LE(f) ? LE(f)->eShowLogWas : eShowZuvuzev; }
Integer TLogeingamFkt::LEtimerstarttag(TObject* f) {
    return LE(f) && LE(f)->timerstart ? LE(f)->timerstart->Tag() : 0;
}
void TLogeingamFkt::LEsetcloseverlangt(TObject* f, bool b) {
    if (TLogEingabeAM* w = LE(f)) w->closeverlangt = b;
}
void TLogeingamFkt::LEsetaktiv(TObject* f, bool b) {
    if (TLogEingabeAM* w = LE(f)) w->aktiv = b;
}
void TLogeingamFkt::btnLEclearclick(TObject* f) {
    if (TLogEingabeAM* w = LE(f)) w->btnLEClearClick(w->btnLEClear);
}
void TLogeingamFkt::LEActiveControl(TObject* f, TWinControl* T) {
    if (TLogEingabeAM* w = LE(f)) w->LEActiveControl(T);
}
void TLogeingamFkt::AktualisiereListenVonRechts(TObject* f, bool mitspalten, bool mitupdate) {
    if (TLogEingabeAM* w = LE(f)) w->AktualisiereListenVonRechts(mitspalten, mitupdate);
}
void TLogeingamFkt::AktualisiereEingabeVonRechts(TObject* f, Byte stufe) {
    if (TLogEingabeAM* w = LE(f)) w->AktualisiereEingabeVonRechts(stufe);
}
