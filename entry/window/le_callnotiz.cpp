// The call note and the call's personal data in the entry: read from the tab's call tables when a
// QSO comes into the fields, the note written back when the fields go into the QSO.
#include "entry/window/logeingabe.h"
#include "entry/window/le_referenzdaten_rolle.h"

#include "entry/window/le_zusatz_hooks.h"
#include "platform/rtl/sysutils.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_object.h"

void TLogEingabeAM::CallDatenInEditor() {
    TLEFelder& f = Felder;
    TdbCall* cb = aktdbCallCB();
    TdbCall* hg = aktdbCallHG();
    TdbCall* notiz = aktdbCallNotiz();
    if (f.memoCallNotiz) f.memoCallNotiz->SetText(notiz ? notiz->Notiz() : String());
    String geb = cb ? cb->GebDatum() : String();
    if (geb.empty() && hg) geb = hg->GebDatum();
    if (f.eBirth_) f.eBirth_->SetText(geb);
    if (f.eExCall2_) f.eExCall2_->SetText(hg ? hg->ExCall2() : String());
    if (f.eExCall3_) f.eExCall3_->SetText(hg ? hg->ExCall3() : String());
    if (f.eEMail_) f.eEMail_->SetText(hg ? hg->EMailwww() : String());
    if (f.eWeitere_) f.eWeitere_->SetText(hg ? hg->Mitglied() : String());
}

void TLogEingabeAM::CallNotizAusEditor() {
    if (TdbCall* notiz = Felder.memoCallNotiz ? aktdbCallNotiz() : nullptr) notiz->SetNotiz(Felder.memoCallNotiz->Text());
}

void TLogEingabeAM::btnSaveCalldatenClick(TObject*) {
    // Only the record of the call in hand takes the free fields.
    TdbCall* cb = aktdbCallCB();
    if (!cb) return;
    const String call = Trim(LEGet(2));
    const String basis = oPrefix ? Trim(Prefix().CallAusCall(call)) : call;
    if (basis.empty() || !SameText(Trim(cb->Call()), basis)) return;
    for (size_t i = 0; i < Felder.eM.size(); ++i)
        if (TEdit* e = Felder.eM[i]) cb->SetM(Integer(i + 1), e->Text().substr(0, 255));
    cb->Change(eDBChangeStd);
}

void TLogEingabeAM::btnSaveNotizenClick(TObject*) {
    // The log note into field 66, the call note into the note record (stored by the next save).
    EditorInQSO();
}

void TLogEingabeAM::btnSaveEigDatenClick(TObject*) {
    TLEFelder& f = Felder;
    if (f.eMyAnt) LESet(33, f.eMyAnt->Text());
    if (f.eMyTRX) LESet(34, f.eMyTRX->Text());
    if (f.eMyPWR) LESet(32, f.eMyPWR->Text());
    const String nr = Trim(Tab().REStns);
    if (!nr.empty() && f.eMyStnBem) LEReferenzdaten().StationBemerkung(nr, f.eMyStnBem->Text());
}
