// The own-lists tab of the statistics window: TStatistiken_EigListenForm holds the list area (the
// five ready-made lists and the own lists of the current kind as tiles, with new, change and
// delete) and the result area (the evaluated list with print, HTML, export and back). The window
// makes the form with itself as owner and moves the two areas onto its own-lists and result tabs;
// the form reaches the window only through the statistics facade. UI thread.
#pragma once

#include "ui/widgets/qk_form.h"

#include <memory>

class TControlList;
class TdbStatListe;
class TFortschrittWinCtrl;
class TLabel;
class TqkBitBtn;
class TqkBrow;
class TqkControlListButton;
class TqkPanel;
class TShape;
class TStatEigListenErgebnisBrowCtrl;
class TStringList;
class TTimer;
class TWinControl;

class TStatistiken_EigListenForm : public TqkForm {
public:
    explicit TStatistiken_EigListenForm(TqkForm* aowner);
    ~TStatistiken_EigListenForm() override;
    // The two areas sit on the statistics window's tabs, which may free them before this form:
    // the result controller then lets go of its list.
    void Notification(TComponent* component, TOperation operation) override;

    // Each time the own-lists tab is shown and before a ready-made list runs.
    void InitMitDaten();
    // Rebuilds both tile lists.
    void InitListeErweitert();
    // Evaluates the selected own list, or with template the ready-made one in dbStatListe.
    void Starteauswertung(bool templ);
    // Runs the ready-made list of task number 1 to 5 with the title.
    void lAufgErweitertClick(Integer nr, const String& titel);
    // When the statistics window closes or hides.
    void DoFormCloseOderHide();
    // After a change in the right-hand panel: the result list refits itself to the current font
    // and, with update, reads its lines again.
    void AktualisiereListeVonRechts(bool update);
    // After a zoom change: fonts, tiles, their frames and start buttons at the new scale; the
    // statistics window calls it when the form is made and after each zoom of its own.
    void AnpassungNachZoom(bool erzwingen) override;
    // The scale of the statistics window.
    TqkForm* GetSkalForm() override;

    void btnStatListNeuKv4Click();
    void btnStatListaendernKv4Click();
    void btnStatListLoeschenKv4Click();
    void btnControlListTemplatesStartClick();
    void btnStatEigListenErgebnisZurueckClick();
    void TimerStatEigListenErgebnisShowTimer();

    TqkForm* Statowner = nullptr;
    std::unique_ptr<TStringList> tsEigene, tsTemplates;
    std::unique_ptr<TdbStatListe> dbStatListe, dbbrowStatEigListenErgebnis;
    std::unique_ptr<TStatEigListenErgebnisBrowCtrl> StatEigListenErgebnisBrowCtrl;
    std::unique_ptr<TFortschrittWinCtrl> FortschrittWinCtrl;

    TqkPanel* panelErweitertUntergrund = nullptr;
    TqkPanel* panelbuttonsStatListrechtsKv4 = nullptr;
    TLabel *lueberschriftTemplates = nullptr, *lUeberschriftEigene = nullptr;
    TqkPanel* panelStatEigListenErgebnis = nullptr;
    TqkBitBtn *btnStatListNeuKv4 = nullptr, *btnStatListaendernKv4 = nullptr, *btnStatListLoeschenKv4 = nullptr;
    TControlList *ControlListTemplates = nullptr, *ControlListEigene = nullptr;
    TLabel *lTemplatesTitel = nullptr, *lTemplatesText = nullptr, *lEigeneTitel = nullptr, *lEigeneText = nullptr;
    TShape *shapeTemplates = nullptr, *shapeEigene = nullptr;
    TqkControlListButton *btnControlListTemplatesStart = nullptr, *btnControlListEigeneStart = nullptr;
    TLabel* lStatEigListenErgebnisBrowCaption = nullptr;
    TqkBrow* BrowStatEigListenErgebnis = nullptr;
    TqkBitBtn *btnStatEigListenErgebnisSchliessen = nullptr, *btnStatEigListenErgebnisDruck = nullptr,
              *btnStatEigListenErgebnisHTML = nullptr, *btnStatEigListenErgebnisExport = nullptr,
              *btnStatEigListenErgebnisZurueck = nullptr, *btnStatEigListenErgebnisHilfe = nullptr;
    TLabel* lStatEigListenErgebnisanzkv7 = nullptr;
    TTimer* TimerStatEigListenErgebnisShow = nullptr;

private:
    void InitObjekte();
    // Positions dbStatListe on the definition of the selected own tile; false without one.
    bool WaehleEigene();
    void StarteStatEigListe();
    void Knoepfe(TWinControl* bereich, bool an);
    void Fortschritt(Integer mode, Integer pos, Integer max, const String& s, bool& abbruch);
};

// The statistics window's side: makes the form on first use (kept in its slot), moves the list
// area onto the own-lists tab and the result area onto the result tab and refreshes the lists.
void StatEigListenZeigen(TqkForm* StatOwner, TqkForm*& Form_EigListen, TWinControl* tabListe,
                         TWinControl* tabErgebnis);
// A ready-made list of the statistics window's task label (its name "lAufgErweitert…").
void StatEigListenAufgabe(TqkForm* StatOwner, TqkForm*& Form_EigListen, TWinControl* tabListe,
                          TWinControl* tabErgebnis, const String& labelName, const String& caption);
