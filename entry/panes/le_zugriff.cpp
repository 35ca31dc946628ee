// The entry functions' access to an entry window: its parts and the values other parts of the
// program read or set, each guarded by the window's class.
#include "entry/panes/logeingam_fkt.h"

#include "core/settings/setups.h"
#include "entry/panes/cluster_ctrl.h"
#include "entry/panes/le_intern.h"
#include "entry/panes/le_karte.h"
#include "entry/panes/le_sat.h"
#include "entry/panes/logpane_form.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

namespace {
// dynamic_cast gives null for a null form as well as for one of another class, so this single test
// covers both cases for the functions below.
TLogEingabeAM* LE(TObject* f) { return dynamic_cast<TLogEingabeAM*>(f); }
}  // namespace

// This getter and the ones after it lend out pointers that the window's smart pointers still own.
// Callers must not delete them or keep them beyond the life of the window part.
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
// The text is empty for a form of another class and also for an entry window without a call field.
String TLogeingamFkt::LEecalltext(TObject* f) {
    return LE(f) && LE(f)->Felder.ecall ? LE(f)->Felder.ecall->Text() : String();
}
enumLELayoutMode TLogeingamFkt::GetaktLbMode(TObject* f) { return LE(f) ? LE(f)->aktlbmode : eLELayoutStd; }
enumLEFelderLayout TLogeingamFkt::GetaktLEFelderLayout(TObject* f) {
    TLELayout* l = GetLEControlLayout(f);
    return l ? l->LEFelderLayout() : eLEFelderLayoutMax;
}
// Tab() is reached only when the window has at least one tab. A window without tabs answers
// eLEMneu, just like a form that is no entry window.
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
// A missing timerstart answers 0 too, so a caller cannot tell it from a timer whose Tag is 0.
Integer TLogeingamFkt::LEtimerstarttag(TObject* f) {
    return LE(f) && LE(f)->timerstart ? LE(f)->timerstart->Tag() : 0;
}
void TLogeingamFkt::LEsetcloseverlangt(TObject* f, bool b) {
    if (TLogEingabeAM* w = LE(f)) w->closeverlangt = b;
}
void TLogeingamFkt::LEsetaktiv(TObject* f, bool b) {
    if (TLogEingabeAM* w = LE(f)) w->aktiv = b;
}
// Hands over the window's own clear button as sender, so the handler sees the same argument as
// after a click on that button.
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
void TLogeingamFkt::LEBtnCatanClick(TObject* f) {
    if (TLogEingabeAM* w = LE(f)) w->btnCATanClick(nullptr);
}
void TLogeingamFkt::SetupCluster(TObject* f) {
    if (TLogEingabeAM* w = LE(f)) w->menueclustersetupClick(nullptr);
}
void TLogeingamFkt::btnCallbooksucheClick(TObject* f, TObject* sender) {
    if (TLogEingabeAM* w = LE(f)) w->btnCallbooksuche_Click(sender);
}
void TLogeingamFkt::btnSaveCallbook_Click(TObject* f, TObject* sender) {
    if (TLogEingabeAM* w = LE(f)) w->btnSaveCallbookClick(sender);
}
void TLogeingamFkt::ChangebrLayout(TObject* f, bool log, enumbrLayoutInhalt e) {
    if (TLogEingabeAM* w = LE(f)) w->ChangebrLayout(log, e);
}

TPanel* TLogeingamFkt::Getpaneluntenbuttons(TObject* f) { return LE(f) ? LE(f)->paneluntenbuttons : nullptr; }
TPanel* TLogeingamFkt::Getpanelbuttons(TObject* f) { return LE(f) ? LE(f)->panelbuttons : nullptr; }
TPanel* TLogeingamFkt::Getpanelunten(TObject* f) { return LE(f) ? LE(f)->panelUnten : nullptr; }
TPanel* TLogeingamFkt::PanelEditor(TObject* f) { return LE(f) ? LE(f)->paneleditor : nullptr; }
TSplitView* TLogeingamFkt::GetSplitviewRechts(TObject* f) { return LE(f) ? LE(f)->SplitViewRechts : nullptr; }
// The window holds its cluster part by a base type, while the timer belongs to TLEControlCluster.
// The second cast therefore decides: a part of another class gives nullptr, as a missing one does.
TTimer* TLogeingamFkt::LETimerClusterUeberwachung(TObject* f) {
    auto* c = LE(f) ? dynamic_cast<TLEControlCluster*>(LE(f)->LEControlCluster.get()) : nullptr;
    return c ? c->TimerClusterUeberwachung : nullptr;
}
// The window, its log form, the component found by name and the cast to TControl can each come out
// null; the result is then nullptr.
TControl* TLogeingamFkt::LEbtnZuvuzevChatklein(TObject* f) {
    TLogeingam_LogForm* form = LE(f) ? TLogeingam_LogForm::Von(LE(f)) : nullptr;
    return form ? dynamic_cast<TControl*>(form->FindComponent(u"btnZuvuzevChatklein")) : nullptr;
}
bool TLogeingamFkt::LEFormskaliert(TObject* f) { return LE(f) && LE(f)->formskaliert; }
// nr counts from 1 and the array from 0, so nr 6 reads index 5. The range test must stay before
// the access: 0 and 7 answer false without touching the array.
bool TLogeingamFkt::LEtimerexternadif(TObject* f, Byte nr) {
    return LE(f) && nr >= 1 && nr <= 6 && LE(f)->timerexternadifaktiv[size_t(nr - 1)];
}
void TLogeingamFkt::LEInForm(TObject* f, TWinControl* p, TWinControl* akt) {
    if (TLogEingabeAM* w = LE(f)) w->InForm(p, akt);
}
// Both handlers arrive by value and are moved on, which saves a further copy; they must not be
// used here after the call.
void TLogeingamFkt::LEsetPanelAnimation(TObject* f, TWinControl* panel, TPanel* panelmin, TNotifyEvent enterproc,
                                        TNotifyEvent leaveproc) {
    if (TLogEingabeAM* w = LE(f)) w->setPanelAnimation(panel, panelmin, std::move(enterproc), std::move(leaveproc));
}
void TLogeingamFkt::LEMenuItemOptionenExternADIFClick(TObject* f, bool MitReset, Byte Nr) {
    TLogEingabeAM* w = LE(f);
    // Leaves before the first trace line for a foreign form. An "in" without a matching "out" thus
    // points to a handler that did not return normally.
    if (!w) return;
    kv::detail::LETrace(u"TLogeingamFkt.LEMenuItemOptionenExternADIFClick in");
    w->MenuItemOptionenExternADIFClick(MitReset, Nr);
    kv::detail::LETrace(u"TLogeingamFkt.LEMenuItemOptionenExternADIFClick out");
}
void TLogeingamFkt::LENeuesQSO(TObject* f) {
    TLogEingabeAM* w = LE(f);
    if (!w) return;
    w->PreEingabe(false, false, false, false, false, true);
    // The rig link is optional; without it the entry is still prepared by PreEingabe.
    if (w->LEControlCat) w->LEControlCat->CatZurueck();
}
void TLogeingamFkt::OnOpenClusterZoom(TObject* f) {
    if (auto* c = LE(f) ? dynamic_cast<TLEControlCluster*>(LE(f)->LEControlCluster.get()) : nullptr) c->OnOpenZoomBrow();
}
void TLogeingamFkt::OnCloseClusterZoom(TObject* f) {
    if (auto* c = LE(f) ? dynamic_cast<TLEControlCluster*>(LE(f)->LEControlCluster.get()) : nullptr) c->OnCloseZoomBrow();
}

namespace {
// Karte and Sat narrow the window's parts to the concrete classes whose fields the functions below
// need; both give null when the window or the part does not fit.
TLEControlKarte* Karte(TObject* f) { return LE(f) ? LEControlKarte(LE(f)) : nullptr; }
TLEControlSat* Sat(TObject* f) { return LE(f) ? dynamic_cast<TLEControlSat*>(LE(f)->LEControlSat.get()) : nullptr; }
// The chosen box may itself be null, so callers test the result and not just the satellite part.
TComboBox* SatCombo(TObject* f, bool gross) {
    TLEControlSat* s = Sat(f);
    return s ? (gross ? s->satcombo : s->satcomboklein) : nullptr;
}
// The reference is cleared before the delete, so code that runs while the form is being destroyed
// no longer finds a pointer to it. Deleting null does nothing, which makes a repeated call
// harmless.
void Loesche(TCustomForm*& ref) {
    TCustomForm* k = ref;
    ref = nullptr;
    delete k;
}
}  // namespace

TCustomForm* TLogeingamFkt::KarteOB4Extern(TObject* f) { return Karte(f) ? Karte(f)->LEkartegrossformOB4Extern : nullptr; }
TCustomForm* TLogeingamFkt::KarteKValtExtern(TObject* f) {
    return Karte(f) ? Karte(f)->LEkartegrossformKValtExtern : nullptr;
}
// Replaces only the pointer; a form it referred to before is not freed here. LoescheKarteOB4Extern
// is the call that frees one.
void TLogeingamFkt::SetKarteOB4Extern(TObject* f, TCustomForm* K) {
    if (TLEControlKarte* k = Karte(f)) k->LEkartegrossformOB4Extern = K;
}
void TLogeingamFkt::SetKarteKValtExtern(TObject* f, TCustomForm* K) {
    if (TLEControlKarte* k = Karte(f)) k->LEkartegrossformKValtExtern = K;
}
void TLogeingamFkt::LoescheKarteOB4Extern(TObject* f) {
    if (TLEControlKarte* k = Karte(f)) Loesche(k->LEkartegrossformOB4Extern);
}
void TLogeingamFkt::LoescheKarteKValtExtern(TObject* f) {
    if (TLEControlKarte* k = Karte(f)) Loesche(k->LEkartegrossformKValtExtern);
}
// The box is cleared before the list is looked at, so passing null empties it.
void TLogeingamFkt::SetSatauswahlliste(TObject* f, const TStrings* tssat, bool gross) {
    TComboBox* c = SatCombo(f, gross);
    if (!c) return;
    c->Items().Clear();
    if (tssat) c->Items().AddStrings(*tssat);
}
void TLogeingamFkt::SetSatauswahlItem(TObject* f, bool gross) {
    TComboBox* c = SatCombo(f, gross);
    if (!c || !oSetups) return;
    const String akt = Setups().getSat()->globaktsat;
    // The loop runs on after a hit: with items A, B, A and A as the current satellite it selects
    // index 0 and then 2. Without a hit the previous selection stays.
    for (Integer i = 0; i < c->Items().Count(); ++i)
        if (c->Items()[i] == akt) c->SetItemIndex(i);
}
void TLogeingamFkt::SatMonitor(TObject* f) {
    if (TLEControlSat* s = Sat(f)) s->satmonitor();
}
void TLogeingamFkt::SatAfterAuswahl(TObject* f) {
    // The init statement keeps s for both tests; a window without the satellite part or without
    // lsatklein_ is left unchanged.
    if (TLEControlSat* s = Sat(f); s && s->lsatklein_) s->lsatklein_->SetVisible(false);
}
