// TLEControlLog: the entry window's one handle on its log pane. It owns the pane form, creates it
// at once or on demand, forwards every operation to it and does nothing, or answers 0, false or
// no object, while the form does not exist.
#pragma once

#include "entry/panes/logpane_form.h"
#include "entry/window/le_teile.h"

#include <memory>

class TLogEingabeAM;

class TLEControlLog : public TLELog {
public:
    TLEControlLog(TLogEingabeAM* owner, bool CreateForm);
    ~TLEControlLog() override;

    // Creates the form when missing and builds its list (the window split switches the pane on).
    void InitForm();

    // TLELog
    void DoOnCreateBrow(bool initialformcreate) override;
    bool InitBrowInLocktimer() override { return LogForm && LogForm->InitBrowInLocktimer(); }
    void UpdateBrowInCallChange(const String& call, bool& restarttimer) override;
    void TimerUpdateLELogBrowSofort() override {
        if (LogForm) LogForm->TimerUpdateLELogBrowSofort();
    }
    void Updatebrowser(Integer ref) override {
        if (LogForm) LogForm->Updatebrowser(ref);
    }
    void Stoppe_TimerUpdateLELogBrow() override {
        if (LogForm) LogForm->Stoppe_TimerUpdateLELogBrow();
    }
    void StoppeZeilenTimer() override {
        if (!LogForm) return;
        for (TTimer* t : {LogForm->timerUpdateLEKarteBeiLogScroll, LogForm->timerUpdateLEQuickCheckBeiLogScroll})
            if (t) t->SetEnabled(false);
    }
    void UpdateBrowInPreeingabe1(bool waraendern, bool mitupdatealles, bool LogReduziertAnzeigen, Integer& datref,
                                 enumBrowRefMode& refmode, Integer& doresetbrow, bool loeschefilter) override;
    void UpdateBrowInPreeingabe2(bool LogReduziertAnzeigen, Integer datref, enumBrowRefMode refmode,
                                 Integer doresetbrow) override {
        if (LogForm) LogForm->UpdateBrowInPreeingabe2(LogReduziertAnzeigen, datref, refmode, doresetbrow);
    }
    void setLogWirdReduziertAngezeigt(bool b) override {
        if (LogForm) LogForm->setLogWirdReduziertAngezeigt(b);
    }
    void EinschraenkungAnsicht(const String& key) override {
        if (LogForm) LogForm->EinschraenkungAnsicht(key);
    }
    void EinschraenkungAnsichtZurueck() override {
        if (LogForm) LogForm->EinschraenkungAnsichtZurueck();
    }
    void WerteFuerTabSettingsBrow(TLETabListe& t) override {
        if (LogForm) LogForm->WerteFuerTabSettings(t);
    }
    void InitAusTabSettingsBrow(const TLETabListe& t) override {
        if (LogForm) LogForm->InitAusTabSettings(t);
    }
    void DoFormCloseOderHide() override {
        if (LogForm) LogForm->DoFormCloseOderHide();
    }
    void PreDestroy() override {
        if (LogForm) LogForm->PreDestroy();
    }

    // --- further operations of the road of a QSO
    void UpdateZuvuzevEintraege() override {
        if (LogForm) LogForm->UpdateZuvuzeveintraege();
    }
    bool TreiberWechselNachTabChangeBrow(const TLETabListe& t) override {
        return LogForm && LogForm->TreiberWechselNachTabChange(t);
    }
    void LogAendernBrow(TdbProject*) override {
        if (LogForm) LogForm->LogAendern();
    }
    void AnzeigeFuerCall(const String& call) override;
    bool InCallAnzeige() const override;
    void AnpassungllogbuchEintraegeBrow(Integer anz, const String& call) override {
        if (LogForm) LogForm->AnpassungllogbuchEintraege(anz, call);
    }
    void ZaehleUpdate_EintraegeSchnellStartTimer(const String& call) {
        if (LogForm) LogForm->ZaehleUpdate_EintraegeSchnellStartTimer(call);
    }
    void MerkeQSOsInDB() override {
        if (LogForm) LogForm->MerkeQSOsInDB();
    }
    void ClearBrow() override {
        if (LogForm) LogForm->ClearBrow();
    }
    void RefreshBrow() override {
        if (LogForm) LogForm->RefreshBrow();
    }
    void SetzeBrowAufLetztenDS() {
        if (LogForm) LogForm->SetzeBrowAufLetztenDS();
    }
    // Prints the log, limited to the QSOs whose contest remark (field 29) is `contestname` when one
    // is given: the marked rows or the from/to range of the list's sort order.
    void Contestdrucken(const String& contestname) override;
    void Suche() override {
        if (LogForm) LogForm->btnZuvuzevSucheKv3Click(nullptr);
    }
    TControl* ChatKnopf(bool klein) override;
    void SetzeCaption(const String& caption) override {
        if (!LogForm) return;
        LogForm->origllogbuchcaption = caption;
        LogForm->AktualisierelZuvuzevCaption();
    }
    void Activate(bool mitbrow, TObject* sender) override {
        if (LogForm) LogForm->Activate(mitbrow, sender, true);
    }
    void ClickAendern() {
        if (LogForm) LogForm->btnZuvuzevAendernKv4->Click();
    }
    void ZeigeCalls(const String& call, Integer ref) {
        if (LogForm) LogForm->ZeigeCalls(call, ref);
    }
    Integer Key2SortList() { return LogForm && LogForm->Ctrl ? LogForm->Ctrl->Key2SortList() : 0; }
    void ResetBrowIndexDatum() {
        if (LogForm) LogForm->ResetBrowIndexDatum();
    }
    void SaveSpaltenBrow() {
        if (LogForm) LogForm->SaveSpalten();
    }
    void AktiviereFensterBrow(bool aktiv, bool selected, bool mouseover) {
        if (LogForm) LogForm->AktiviereFenster(aktiv, selected, mouseover);
    }
    void AktiviereFenster(bool aktiv, bool selected, bool mouseover) override {
        AktiviereFensterBrow(aktiv, selected, mouseover);
    }
    // The list settings of the side panel (with columns, with an update of the list).
    void AktualisiereVonRechts(bool mitspalten, bool mitupdate) override {
        AktualisiereListenVonRechts(mitspalten, mitupdate);
    }
    void SetPanelAnimationBrow() override {
        if (LogForm) LogForm->SetPanelAnimation();
    }
    void StartPanelAnimationBrow(bool enterleave, bool sofort) override {
        if (LogForm) LogForm->StartPanelAnimation(enterleave, sofort);
    }
    void AktualisiereListenVonRechts(bool mitspalten, bool mitupdate) {
        if (LogForm) LogForm->AktualisiereListenVonRechts(mitspalten, mitupdate);
    }
    // Switches the list to another layout (column widths by the program or set one by one).
    void ChangebrLayout(enumbrLayoutInhalt e) override {
        if (TqkBrow* b = GetBrow()) b->ChangebrLayout(e, 0, 0, false);
    }
    void AnpassungNachZoom(bool erzwingen) override;
    // The colours of the current list layout.
    void SetzeDBControlFarben();

    // --- read accessors (none or 0 without the form)
    TqkBrow* GetBrow() const override { return LogForm ? LogForm->BrowZuvuzev : nullptr; }
    Integer GetBrowCurrent() { return LogForm ? LogForm->GetCurrent() : 0; }
    TLabel* GetCaption() const { return LogForm ? LogForm->lZuvuzevCaption_ : nullptr; }
    TqkBitBtn* GetBtnNeu() const { return LogForm ? LogForm->btnZuvuzevNeuKv4 : nullptr; }
    TqkBitBtn* GetBtnDNLog() const { return LogForm ? LogForm->btnDNLog : nullptr; }
    TControl* GetBtnZoom() override { return LogForm ? LogForm->btnZuvuzevZoomKv4 : nullptr; }
    TqkBitBtn* GetbtnZuvuzevChat() const { return LogForm ? LogForm->btnZuvuzevChat : nullptr; }
    bool ZusatzBrowserVisible() const { return LogForm && LogForm->ZusatzBrowserVisible(); }
    bool qkWebbrowZusatzvisible() const { return ZusatzBrowserVisible(); }
    void ZusatzBrowserAnAus() {
        if (LogForm) LogForm->ZusatzBrowserAnAus();
    }
    String origllogbuchcaption() const { return LogForm ? LogForm->origllogbuchcaption : String(); }

    // Row height of the list in pixels, and its height factor rounded to a whole number.
    Integer InitialRowheightBrow();
    double RowheightFaktorBrow() const override;

    TLogEingabeAM* LEOwner = nullptr;
    bool browerstellt = false;
    TTimer* timerresetbeistart = nullptr;  // owned by the form
    std::unique_ptr<TLogeingam_LogForm> LogForm;
};
