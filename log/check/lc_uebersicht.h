// The log check's start page of the current layout: four large tiles (quick search, comfort
// search, first QSO, duplicates) on the main tab; a tile embeds the log search window in the
// page and lets it switch to the tile's function. The page owns the search window, the side panel
// of the log check, the field-choice button of the panel's header, the two start-up timers and the
// dispatch of the function search's entries. Everything runs on the UI thread.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <memory>

class TdbProject;
class TImageCollection;
class TLabel;
class TLogCControlRechtsCtrl;
class TLogCheckForm_Abfrage;
class TMenuItem;
class TPopupMenu;
class TqkAnimation;
class TqkBitBtn;
class TqkPaintBtnPanel;
class TqkPaintPanel;
class TTimer;
class TVirtualImage;

// The help topic of the overview and its side panel.
constexpr Integer kLCUebersichtHilfe = 310100016;

class TLogCheckForm_Uebersicht : public TqkForm {
public:
    // One tile: painted button panel, base and animation picture, heading panel with its label
    // and the description.
    struct TKachel {
        TqkPaintBtnPanel* panel = nullptr;
        TVirtualImage* basis = nullptr;
        TVirtualImage* anim = nullptr;
        TqkPaintBtnPanel* kopf = nullptr;
        TLabel* ueberschrift = nullptr;
        TLabel* bemerkung = nullptr;
        std::unique_ptr<TqkAnimation> animation;
    };
    enum { kSchnell = 0, kKomfort = 1, kErstQSO = 2, kDuplikate = 3 };

    static TLogCheckForm_Uebersicht* initDirekt(TComponent* aowner, bool VonLabel, TdbProject* logbuch);
    TLogCheckForm_Uebersicht(TComponent* aowner, bool VonLabel, TdbProject* logbuch);
    ~TLogCheckForm_Uebersicht() override;

    void initMitDaten(bool VonLabel, TdbProject* logbuch);
    void SetAktiv(bool a);
    bool GetAktiv() const { return aktiv; }
    // No search window yet, or its field search page is the active one.
    bool IstKlassisch() const;

    void CreateLCForm();
    void LadeLCForm();
    // Called back by the search window when one of its functions is chosen.
    void ZeigeAbfrage();
    void imgschalterSchnellsucheClick();
    void imgschalterKomfortsucheClick();
    void imgschalterErstQSOClick();
    void imgschalterDuplikateClick();
    // The tiles (an) or the search panel; without an embedded search window the quick search.
    void UmschaltungUebersicht(bool an);
    void AktualisiereRechts();
    // The tile page is on screen (not covered by the search panel).
    bool KachelnGezeigt() const;

    TqkForm* GetSkalForm() override;
    void DoFormInitRechtsCtrl() override;
    void DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) override;
    void AnpassungNachZoom(bool erzwingen) override;
    using TqkForm::Wert2ScreenX;

    void DoFormCloseOderHide();
    void PreFormDestroy();
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FormShow();
    void TimerPreloadsTimer();
    void TimerOnShowTimer();
    void panelUebersichtResize();
    void menueFeldauswahlSuchfelderClick();
    void menueFeldauswahlSuchkombinationenClick();

    TdbProject* dbProject = nullptr;
    bool AufrufVonLabel = false;
    bool forminitok = false;
    bool formskaliert = false;
    bool aktiv = false;
    bool keinResize = false;
    bool inpaneluebersichtresize = false;
    bool allwindowlocked = false;
    TCustomForm* VonForm = nullptr;
    enumNebenFkt eNebenFkt{};
    String sNebenFktParam;

    TqkPaintPanel* pForm = nullptr;
    TqkPaintPanel* pFormUebersicht = nullptr;
    TqkPaintPanel* panelLogCheckTitel = nullptr;
    TLabel* lLogCheckTitel = nullptr;
    TqkPaintPanel* panelUebersicht = nullptr;
    TqkPaintPanel* paneluntenAbfrage = nullptr;
    TTimer* TimerPreloads = nullptr;
    TTimer* TimerOnShow = nullptr;
    TImageCollection* ImageCollection1 = nullptr;
    TPopupMenu* MenueFeldauswahl = nullptr;
    TMenuItem* menueFeldauswahlSuchfelder = nullptr;
    TMenuItem* menueFeldauswahlSuchkombinationen = nullptr;
    std::array<TKachel, 4> Kacheln;
    TLogCheckForm_Abfrage* Form_abfrage = nullptr;  // owned (as a component)
    TqkBitBtn* btnFeldauswahl = nullptr;
    std::unique_ptr<TLogCControlRechtsCtrl> LogCControlRechtsCtrl;

    // The last tile layout: 2 × 2 (compact) or one row; the passes run (for tests and benchmarks).
    bool Kompakt = false;
    Integer Kachellaeufe = 0;

private:
    void Kachel(Integer nr);
    void BaueKachel(Integer nr, const String& stamm, Integer frames, Integer intervall, const String& kopf,
                    const String& bem);
    void LayoutKacheln();
};

// The field-choice button's caption for the page shown ("Eingabe: Suchfelder" …).
String LCFeldauswahlCaption(bool kombinationen);
