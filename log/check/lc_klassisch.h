// The classic log search window of the older colour schemes. It runs the same search, result list,
// outputs and saved inputs as the current window (TLogCheckFormBasis); its shell differs: the
// options are ticked on the input pages, a help text with three examples for the shown page
// stands beside the inputs, start, stop, close and help sit in a row under them with "Reset",
// "Laden ..." and "Speichern ...", the search page lays itself out by its own rules, and labels
// and check boxes light up under the mouse.
//
// Everything runs on the UI thread.
#pragma once

#include "log/check/lc_abfrage.h"

#include <array>

class TBevel;
class TShape;

class TLogCheckForm_ : public TLogCheckFormBasis {
public:
    // owner: the application (main tab and modal use alike); the from-label flag is set after the
    // construction, so both callers get the same window.
    static TLogCheckForm_* initDirekt(TComponent* aowner, bool AufrufVonLabel, TdbProject* logbuch);
    TLogCheckForm_(TComponent* aowner, TdbProject* logbuch);
    ~TLogCheckForm_() override;

    void initMitDaten(bool AufrufVonLabel, TdbProject* logbuch) override;
    TqkForm* GetSkalForm() override;
    void AnpassungNachZoom(bool erzwingen) override;
    void PreFormDestroy() override;
    void DoFormCloseOderHide() override;
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
    TqkPaintPanel* Hauptpanel() const override { return pFormLogcheck; }
    void LayoutAnstossen() override { pFormLogcheckResize(); }
    void FormShow();

    // Search page.
    void ZeigeLogCheck();
    void EntferneLogCheck();
    void Hideall();
    void pcLCChange() override;
    void ErgebnisZurueck() override;
    void PanelAufUntergrund(TControl* p, bool zeigen, TWinControl* heim);
    bool isVisibleP(TControl* c) const;

    // Buttons.
    void btnLogCheckEndeKv4Click();
    void btnLogCheckHilfeKv3Click();
    void eduplikateClick();

    // Pointer and focus: the labels and boxes of the search-fields page light up.
    void eCallMouseMove(TObject* sender);
    void Label1MouseMove(TObject* sender);
    void edoppeltMouseMove(TObject* sender);
    void eCallEnter(TObject* sender);
    void edoppeltEnter(TObject* sender);
    void psklassischMouseMove();

    // Layout.
    void pFormLogcheckResize();
    void resizePanelButtons() {}
    void panelZuvuzevUntenResize();
    void panelSchalterAbfrageResize();
    // Layout passes run (for tests and the benchmark).
    Integer Layoutlaeufe = 0;

    TqkPaintPanel* pFormLogcheck = nullptr;
    TPageControl* container = nullptr;
    TTabSheet *tababfrage = nullptr, *tablogbuch = nullptr, *tabweitere = nullptr, *tabaktuell = nullptr;
    TqkPaintPanel* pUntergrund = nullptr;
    TqkPaintPanel* panelReportTitelAbfrage = nullptr;
    TLabel* lReportTitelAbfrage = nullptr;
    TqkPaintPanel* panelLogCheckAbfrageInnen = nullptr;
    TqkPaintPanel* panelLogcheckAbfrageInnenunten = nullptr;
    TqkPanel* panelReportAuswahl = nullptr;
    TLabel* lreportauswahl = nullptr;
    TqkBitBtn *btnLogcheckreset = nullptr, *btnLadenalle = nullptr, *btnspeichernalle = nullptr;
    TqkPanel *panelbuttonsabfrageInnenkv4 = nullptr, *Panel3 = nullptr;
    TqkBitBtn *btnLogCheckStartKv4 = nullptr, *btnLogCheckStopKv4 = nullptr, *btnLogCheckEndeKv4 = nullptr,
              *btnLogCheckHilfeKv4 = nullptr;
    TqkPaintPanel* paneluntenAbfrage = nullptr;
    TqkPaintPanel* panelSchalterAbfrage = nullptr;
    TqkBitBtn *btnHilfeKv4Abfrage = nullptr, *btnEndekv4Abfrage = nullptr;
    TBevel *bevelOben = nullptr, *bevelUnten = nullptr;
    TScrollBox *ScrollBox1 = nullptr, *ScrollBox2 = nullptr;
    TqkPanel *panelLCKlassischWerte = nullptr, *panelLCKlassischFelder = nullptr, *panelLCKlassischWeitere = nullptr;
    TqkPanel *pTitelWerte = nullptr, *pTitelFelder = nullptr, *pTitelWeitere = nullptr;
    TLabel *ltitel1 = nullptr, *ltitel2 = nullptr, *ltitel3 = nullptr;
    TLabel* Label4 = nullptr;
    // Help column.
    TLabel* llogchecktext = nullptr;
    TLabel *lLogCheckBsp1 = nullptr, *lLogCheckBsp2 = nullptr, *lLogCheckBsp3 = nullptr;
    TLabel *lckbsp1 = nullptr, *lckbsp2 = nullptr, *lckbsp3 = nullptr;
    TqkPaintPanel* panelLogCheckBox_ = nullptr;
    TShape* shapelogcheckbox = nullptr;
    // Result page.
    TqkPaintPanel* panelZuvuzev_ = nullptr;
    TqkPaintPanel* panelZuvuzevUnten = nullptr;
    TqkPaintPanel* panelbuttonsZuvuzevkv4 = nullptr;
    TBevel *bevelZuvuzevOben = nullptr, *bevelZuvuzevUnten = nullptr;

    bool allwindowlocked = false;
    bool keinResize = false;

protected:
    void LaufBeginnt() override;
    void LaufStopButton(bool an) override;
    void LaufEndet() override;
    void ZeigeErgebnisSeite() override;
    void FokusAufListe() override;
    TObject* StopKnopf() const override;
    String QSLText() const override;
    void NachSpeichern() override;

private:
    // The six examples; the first three belong to the free page.
    std::array<TLabel*, 6> Beispiele() const;
    void Hilfespalte(bool zeigen);
    void ErgebnisKnoepfe();
    // The labels and boxes of the search-fields page back to black (those not bound to the active
    // control); with a lit control, its label or box maroon.
    void FarbenZurueck();
    void Hebe(TControl* c, TColor farbe);
    bool IstAktiv(TControl* c) const;
};
