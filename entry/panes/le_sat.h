// TLEControlSat: the satellite object of an entry window. It builds the satellite pane of the split
// (the satellite map, the pass list with its header and the bar with the satellite choice and the
// live values), computes the pass list on the entry's timer, keeps the small satellite view beside
// the fields and chooses the start satellite once.
#pragma once

#include "entry/panes/le_aufteilung.h"
#include "entry/panes/le_sat_hooks.h"
#include "entry/window/le_teile.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"

#include <memory>

class TLEControlSat : public TLESat {
public:
    explicit TLEControlSat(TLogEingabeAM* owner);
    ~TLEControlSat() override;

    // The pane's controls on the parent (the split's home page); once.
    void BaueFenster(TWinControl* parent);
    void createLESatKarte() override;
    void Resize();
    void ResizeKlein();
    void OnResizeTimer();
    void OnResizeKleinTimer();
    // The entry timer's tick: only while the window is active, no close is pending and the keyer
    // is not sending; a failure is written to the protocol and the timer goes on.
    void infosattimerTick();
    void infosattimerTimer();
    void satcomboChange();
    void satcombokleinChange();
    void satListBoxDrawItem(Integer index, const TRect& r);
    void satmonitor();
    void SatKleinAn() override;
    void createLESatKarteKlein();
    void SATkleinMouseDown(TMouseButton button);
    void ZeigeSatGross() override;
    void TimerGrossAn() override;
    void TimerGrossAus();
    void TimerKleinAn() override;
    void TimerKleinAus() override;
    void EntferneSat();
    void AnpassungNachZoomSat();

    // --- the window's part
    void PreDestroy() override { EntferneSat(); }
    void AnpassungNachZoom(bool) override { AnpassungNachZoomSat(); }
    void AktualisiereVonRechts(bool, bool) override {
        Resize();
        ResizeKlein();
    }

    // --- state (names of the design)
    TLogEingabeAM* LEOwner = nullptr;
    bool satfirsttimer = false;
    bool inInfosattimer = false;
    std::unique_ptr<TLESatVerfolgung> LESatAll, LESatAllklein;
    TTimer *resizetimer = nullptr, *resizekleintimer = nullptr, *infosattimer = nullptr;
    TComboBox *satcombo = nullptr, *satcomboklein = nullptr;

    // --- controls
    TPanel *panelUntenrechtsSAT = nullptr, *panelSATMitte = nullptr, *panelsatuntergrund = nullptr;
    TPanel *panelsatlistkopf = nullptr, *panelSATUnten = nullptr;
    TLabel* satlistkopflabel = nullptr;
    TListBox* satListBox = nullptr;
    TLabel *lsatazimut_caption = nullptr, *lsatazimut_Wert = nullptr, *lsatanomalie_wert = nullptr;
    TLabel *lsatelevation_wert = nullptr, *lsataufgang_wert = nullptr, *lsatuntergang_wert = nullptr;
    TPanel* pFensterKleinSat = nullptr;
    TLabel* lsatklein_ = nullptr;

private:
    bool LayoutDa() const;
    bool PaneKannFokus() const;
    bool SchliessenVerlangt() const;
    String EigLoc() const;
    void StartSatVonLogbuch();
    void SpeichereSatEinstellungen();
    void NeuesLsatklein(TLogEingabeAM& w);
};

// The satellite object of a window, or none.
TLEControlSat* LEControlSat(TLogEingabeAM* w);
// The satellite pane as the split docks it.
std::unique_ptr<TLETeilfenster> NeuesSatTeilfenster(TLogEingabeAM& w, TLEControlFAufteilung& a);
