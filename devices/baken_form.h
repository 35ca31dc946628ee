// The beacon window: the UTC clock, the table of which beacon sends on which band in the current
// ten-second slot, the beacon heard with its power step, pickers for the start band and for one
// beacon to follow, Start and Stop for tuning the transceiver, four buttons that record down to
// which step a beacon was heard, and a map with one marker per beacon. TBakenForm is the older
// dialog, TBakenFormKV7 the newer window for the main tab with its right-hand panel, zoom and
// narrow mode. Made by TBakenCtrl. UI thread only.
#pragma once

#include "devices/baken_karte.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <memory>

class TBakenControlRechtsCtrl;
class TBakenCtrl;
class TCheckBox;
class TComboBox;
class TLabel;
class TMemo;
class TScrollBox;
class TShape;
class TStringGrid;
class TTimer;
class TqkBitBtn;
class TqkPanel;

// One map marker: its panel, the filled rectangle (the outline of the newer layout), the colour
// square of the newer layout and the call.
struct TBakenMarke {
    TqkPanel* panel = nullptr;
    TShape* rahmen = nullptr;
    TShape* quadrat = nullptr;
    TLabel* label = nullptr;
    Integer breite = 0;
};

class TBakenFormBasis : public TqkForm {
public:
    TBakenFormBasis(TComponent* aowner, TBakenCtrl* ctrl, bool neu);
    ~TBakenFormBasis() override;

    virtual void DoOnFormShow();
    void DoOnFormClose();
    void DatenInForm() {}
    void DatenAusForm() {}

    // Timer and query.
    void TimerTimer();
    void Abfrage();
    // Buttons and pickers.
    void Button1Click();
    void btnstopClick();
    void cBaenderSelect();
    void cbakenSelect();
    void btnJaClick(Integer tag);
    void panelanzeigeuebersichtClick(const String& call);
    void qkBitBtn1Click();
    void Label12Click();
    void btnhilfekv4Click();
    void btnEndekv4Click();

    // The map.
    void BaueKarte();
    void RefitKarte();
    void Neuzeichnen(bool zoomreset);
    void zeichneKarte();
    void panelkartekarteResize();
    void TimerResizeTimer();
    // The fill and text colour of a marker for its highest level (0 to 4).
    TColor MarkenFarbe(Integer stufe) const;
    TColor MarkenTextFarbe(Integer stufe) const;
    static TColor StufenFarbe(Integer stufe);

    TBakenCtrl* Ctrl;
    const bool neuesLayout;
    Integer alttime = -1;
    std::unique_ptr<IBakenKarteEngine> Karte_;
    TBakenKartenEbenen ebenen;
    bool forminitok = false;
    bool doabfrage = false;
    std::array<TBakenMarke, 19> arrBakenUI{};

    TqkPanel *pFormBaken = nullptr, *panelLinks = nullptr, *pLinks = nullptr, *panelDaten = nullptr;
    TqkPanel *panelKarte = nullptr, *panelkartekarte = nullptr, *panelLegende = nullptr;
    TqkPanel *panelAnzeige = nullptr, *panelanzeigeuebersicht = nullptr, *Panelhoerbarkeit = nullptr;
    TqkPanel *panelbuttonskv4 = nullptr, *panelunten = nullptr, *panelSchalter_ = nullptr;
    TScrollBox* sbLinks = nullptr;
    TLabel *Label3 = nullptr, *Label4 = nullptr, *lUTC = nullptr, *laktuellcall = nullptr, *laktuellWatt = nullptr;
    TLabel *lhoerbarkeit = nullptr, *Label12 = nullptr, *lTabelle = nullptr;
    TComboBox *cBaender = nullptr, *cbaken = nullptr;
    TCheckBox* cweiter = nullptr;
    TqkBitBtn *btnstart = nullptr, *btnstop = nullptr;
    TStringGrid* grid = nullptr;
    std::array<TShape*, 5> shapes{};       // 1 100 W, 2 10 W, 3 1 W, 4 0.1 W
    std::array<TqkPanel*, 5> shapePanels{};
    std::array<TqkBitBtn*, 5> btnJa{};
    TMemo* Memo1 = nullptr;
    TqkBitBtn *qkBitBtn1 = nullptr, *btnEndekv4 = nullptr, *btnhilfekv4 = nullptr, *btnabbruchkv4 = nullptr;
    TTimer *Timer = nullptr, *TimerBlinker = nullptr, *TimerResize = nullptr;

protected:
    // The layout's own parts of the creation (before the shared steps and after them).
    void FormCreate();
    virtual void FormCreateLayout() = 0;
    // Marks the shape of the power step (1 to 4; 0 none) and the beacon heard on the map.
    virtual void MarkiereStufe(Integer stufe) = 0;
    virtual void ErstelleMarke(Integer i) = 0;
    virtual void FaerbeMarke(Integer i, Integer stufe) = 0;
    virtual void SetzeBandAuswahl(Integer bandindex) = 0;
    virtual void NachTick() {}
    // After Start and Stop: the newer window enables its controls by the CAT link's state.
    virtual void NachStartStop() {}
    void GridAuswahl(bool an);
    void PasseSpaltenAn();
    Integer U(Integer n);
    Integer UH(Integer n);
};

class TBakenForm final : public TBakenFormBasis {
public:
    TBakenForm(TComponent* aowner, TBakenCtrl* ctrl);
    void DoOnFormShow() override;
    void DoFormAfterMonitorDpiChanged(TObject* Sender, Integer OldDpi, Integer NewDpi) override;
    void TimerBlinkerTimer();

protected:
    void FormCreateLayout() override;
    void MarkiereStufe(Integer stufe) override;
    void ErstelleMarke(Integer i) override;
    void FaerbeMarke(Integer i, Integer stufe) override;
    void SetzeBandAuswahl(Integer bandindex) override;
};

class TBakenFormKV7 final : public TBakenFormBasis {
public:
    TBakenFormKV7(TComponent* aowner, TBakenCtrl* ctrl, bool aMitVorschaltBild);
    ~TBakenFormKV7() override;
    void DoOnFormShow() override;
    TqkForm* GetSkalForm() override;
    void DoFormInitRechtsCtrl() override;
    void DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) override;
    void AnpassungNachZoom(bool erzwingen) override;
    void DoFormAfterMonitorDpiChanged(TObject* Sender, Integer OldDpi, Integer NewDpi) override;
    void AktualisiereRechts();
    void FormShowAufHaupttab();
    // Enables Start, Stop and the pickers by the state of the CAT link.
    void Freigaben();
    void pFormBakenResize();
    void sbLinksResize();
    void panelLinksResize();
    // The narrow mode's links: the settings or the map.
    void ZeigeSchmal(bool karte);
    bool Schmal() const { return schmal_; }

    std::unique_ptr<TBakenControlRechtsCtrl> BakenControlRechtsCtrl;
    bool MitVorschaltBild = false;
    // The title strip and its caption: the layout's page title from the coloured schemes on (its
    // label LastGradientLabel), the oldest scheme's own title bar with lTitel otherwise.
    TqkPanel* panelTitel = nullptr;
    TLabel* lTitel = nullptr;
    TLabel* LastGradientLabel = nullptr;
    TqkPanel *panelSchmal = nullptr, *panelKarteSchmal = nullptr;
    TLabel *lSchmalEinstellungen = nullptr, *lSchmalKarte = nullptr;
    // The slot table as labels (the grid stays hidden and keeps the data).
    std::array<std::array<TLabel*, 6>, 5> matrix{};

protected:
    void FormCreateLayout() override;
    void MarkiereStufe(Integer stufe) override;
    void ErstelleMarke(Integer i) override;
    void FaerbeMarke(Integer i, Integer stufe) override;
    void SetzeBandAuswahl(Integer bandindex) override;
    void NachTick() override;
    void NachStartStop() override { Freigaben(); }

private:
    void PlatziereMatrix();
    void ZeigeQuadrat(TBakenMarke& m, bool an, TColor c);
    bool schmal_ = false;
    std::array<Integer, 5> spaltenBreite_{};
};

// The help topic of the beacon window and the beacon project's page.
inline constexpr const char16_t* kBakenProjektSeite = u"https://www.ncdxf.org/beacon/";
