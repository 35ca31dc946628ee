// The call note and the call's personal data in the entry: read from the tab's call tables when a
// QSO comes into the fields, the note written back when the fields go into the QSO.
#include "entry/window/logeingabe.h"

#include "tables/calls/call_table.h"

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
