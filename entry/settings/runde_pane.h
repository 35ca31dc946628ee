// The net pane beside the QSO entry: while a net ("Runde") runs, every QSO saved in net mode
// stays open and becomes a participant of the net table; signing a participant off closes its QSO
// with the current UTC time or removes it from the log. TLEControlRunde is the entry window's
// handle on the pane (it does nothing, or answers false or no object, while the form does not
// exist), TLogeingam_RundeForm the pane form, TLogeingabe_RundeCtrl its controller with the net
// actions, TRundeBrowCtrl the list controller of its list.
#pragma once

#include "entry/settings/runde_tabelle.h"
#include "entry/window/le_teile.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/daten_brow_ctrl.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/qk_splitview.h"

#include <memory>

class TLogEingabeAM;
class TLogeingam_RundeForm;
class TdbQSO;

class TRundeBrowCtrl : public TDatenBrowCtrl {
public:
    TRundeBrowCtrl(TqkBrow* brow, bool Uebernahme, TdbBase* BrowdbFeld, TqkForm* SkalForm, enumbrLayoutInhalt ebrLayout);
    ~TRundeBrowCtrl() override;

    // The list as list 38 on the net table, start key 2, no search field.
    void Reinit(TdbBase* BrowdbFeld, bool eng);
    void DoBrowBuildRow(RowRec& RR) override;
    void DoBrowSetHeaderFooter() override;
    void DoBrowInitSortList() override;
    Integer DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) override;
    void BrowOnDrawDBListeUeberschrift() override;
    void BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid* DBCtrlGrid, Integer Index) override;
    String DoBrowGetCalcField(const String&) { return {}; }
    void DoBrowCalcFields(TDataSet* DataSet);

    // The row text of one participant: date, time, call, name, QTH, special, remarks.
    static String Zeile(const TdbRundeBase& r);

    std::unique_ptr<TdbRunde> dbRundeBuildrow;

private:
    TdbRunde& Buildrow();
};

class TLogeingabe_RundeCtrl {
public:
    TLogeingabe_RundeCtrl(TLogeingam_RundeForm* owner, TLogEingabeAM* le);
    ~TLogeingabe_RundeCtrl();

    bool InRundenEingabe(bool add, bool change);
    // After every save of the entry: the saved QSO keeps, makes or removes its participant.
    void Speichern();
    // "Abmelden": the current row's participant; its QSO is closed (yes) or deleted (no).
    void Abmelden();
    // "alle abmelden": every participant with one answer.
    void AlleAbmelden();
    // The entry closes: asks "Runde abmelden?" while participants are left.
    void RundeAbmelden();
    // Double click, "Ändern": the participant's QSO opens for change in the log pane.
    void Aendern();
    void Neu();
    // Before the log pane deletes the entry's current QSO: its participant goes.
    void Loeschen();
    void Reinit();
    // The participant counters and the list on the table's current row.
    void ZeigeAnzahl(Integer n);

    TLogeingam_RundeForm* RundeOwner;
    TLogEingabeAM* LEOwner;
    std::unique_ptr<TdbRunde> dbRunde;
    std::unique_ptr<TRundeBrowCtrl> RundeBrowCtrl;

private:
    // A table object on the entry's logbook, apart from the QSO in hand.
    std::unique_ptr<TdbQSO> LogQSO();
    // The participant's QSO is closed with the current UTC time (ja) or deleted through the log
    // pane's delete (nein); false when it is not in the log.
    bool SchliesseQSO(TdbQSO& q, Integer autore, bool ja);
    void LogPaneAuf(Integer ref);
    bool ZeigtLog() const;
};

class TLogeingam_RundeForm : public TqkForm {
public:
    explicit TLogeingam_RundeForm(TLogEingabeAM* owner);
    ~TLogeingam_RundeForm() override;

    void DoOnCreate();
    void Reinit();
    void SetzeInFenster();
    void Speichern() {
        if (Ctrl) Ctrl->Speichern();
    }
    void RundeAbmelden() {
        if (Ctrl) Ctrl->RundeAbmelden();
    }
    void Loeschen() {
        if (Ctrl) Ctrl->Loeschen();
    }
    bool InRundenEingabe(bool add, bool change) { return Ctrl && Ctrl->InRundenEingabe(add, change); }
    void DoFormCloseOderHide();
    void AktiviereFenster(bool aktiv, bool selected, bool mouseover);
    void SetPanelAnimation();
    void StartPanelAnimation(bool enterleave, bool sofort);
    void AnpassungNachZoom(bool erzwingen) override;
    // The bottom bar shows only while it is 40 pixels shorter than the pane.
    void ResizeRechts();
    // The counter labels in the bar, "Funktionen" instead of the buttons when they do not fit.
    void ResizeUnten();
    TqkForm* GetSkalForm() override;

    TLogEingabeAM* LEOwner = nullptr;
    std::unique_ptr<TLogeingabe_RundeCtrl> Ctrl;

    // --- controls (names of the design)
    TqkPaintPanel* pForm = nullptr;
    TqkPanel* paneluntenrechtsRunde = nullptr;
    TqkPaintPanel* panelRundeoben = nullptr;
    TLabel* lCaptionRunde_ = nullptr;
    TqkBitBtn* btnRundeObenschliessen_ = nullptr;
    TqkBrow* browRunde = nullptr;
    TqkHorizSplitView* panelRundeunten_ = nullptr;
    TqkPaintPanel* panelbuttonsRundeKv4 = nullptr;
    TqkPaintPanel* panelbuttonsRunderechtsKv4 = nullptr;
    TLabel *lRundeEintraegeGross_Caption = nullptr, *lRundeEintraegeGross_Wert = nullptr;
    TqkBitBtn *btnRundeNeuKv4 = nullptr, *btnRundeAendernKv4 = nullptr, *btnRundeAlleAbmeldenKv4 = nullptr;
    TqkBitBtn *btnRundeAbmeldenKv4 = nullptr, *btnRundeFunktionen = nullptr;
    TqkPaintPanel* panelbuttonsrundekv4min_ = nullptr;
    TLabel *lRundeEintraegeKlein_Caption = nullptr, *lRundeEintraegeKlein_Wert = nullptr;
    TqkBitBtn* btnRundeBtnMax = nullptr;
    TPopupMenu* PopupRunde = nullptr;
};

class TLEControlRunde : public TLERunde {
public:
    TLEControlRunde(TLogEingabeAM* aowner, bool CreateForm);
    ~TLEControlRunde() override;

    // The window split switches the pane on: the form when missing, and its build.
    void initForm();
    void DoOnCreateBrow();
    void DoCreateBrow();
    void ReinitBrow() {
        if (RundeForm) RundeForm->Reinit();
    }
    void SetzeInFenster() {
        if (RundeForm) RundeForm->SetzeInFenster();
    }
    void SpeichereBrow() override {
        if (RundeForm) RundeForm->Speichern();
    }
    bool InRundenEingabe(bool add, bool change) { return RundeForm && RundeForm->InRundenEingabe(add, change); }
    // The entry asks for a new QSO.
    bool InRundenEingabe() override { return InRundenEingabe(true, false); }
    void Loeschen() {
        if (RundeForm) RundeForm->Loeschen();
    }
    void CloseQueryBrow() {
        if (RundeForm) RundeForm->RundeAbmelden();
    }
    void AktiviereFensterBrow(bool aktiv, bool selected, bool mouseover) {
        if (RundeForm) RundeForm->AktiviereFenster(aktiv, selected, mouseover);
    }
    void SetPanelAnimationBrow() override {
        if (RundeForm) RundeForm->SetPanelAnimation();
    }
    void StartPanelAnimationBrow(bool enterleave, bool sofort) override {
        if (RundeForm) RundeForm->StartPanelAnimation(enterleave, sofort);
    }
    void KorrekturNachDPIWechsel() {
        if (RundeForm) RundeForm->ResizeRechts();
    }
    TPanel* GetHauptpanel() const { return RundeForm ? RundeForm->paneluntenrechtsRunde : nullptr; }
    TLabel* GetCaption() const { return RundeForm ? RundeForm->lCaptionRunde_ : nullptr; }
    TqkBrow* GetBrow() const { return RundeForm ? RundeForm->browRunde : nullptr; }
    TWinControl* GeteSuchfeld() const;

    // TLETeil, TLERunde
    void DoFormCloseOderHide() override {
        if (RundeForm) RundeForm->DoFormCloseOderHide();
    }
    void SpeichereZustand() override { CloseQueryBrow(); }
    void AktiviereFenster(bool aktiv, bool selektiert, bool mouseover) override {
        AktiviereFensterBrow(aktiv, selektiert, mouseover);
    }
    void AnpassungNachZoom(bool erzwingen) override;

    TLogEingabeAM* LEOwner = nullptr;
    std::unique_ptr<TLogeingam_RundeForm> RundeForm;
};

// The net pane of an entry window; none when the window has none.
TLEControlRunde* LEControlRunde(TLogEingabeAM* w);
