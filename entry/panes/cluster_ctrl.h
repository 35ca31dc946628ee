// TLEControlCluster: the entry window's handle on its DX cluster pane. It creates the pane form on
// demand and frees it, forwards the window's calls to it, starts the cluster link automatically,
// connects and disconnects sources, opens the cluster setup, arranges the Top-Alarm window, opens
// the separate cluster window, fills the entry's small cluster window and decodes spots of the
// small list and of the companion app for a take-over.
#pragma once

#include "entry/panes/cluster_dienste.h"
#include "entry/panes/le_aufteilung.h"
#include "entry/window/le_teile.h"
#include "platform/vcl/messages.h"

#include <array>
#include <memory>

class TLabel;
class TTimer;
class TLogeingam_ClusterForm;
class TqkBrow;
class TqkPaintPanel;

// The entry's small spot list: its panel and its 15 lines (none while the entry has none).
struct TLEKleinCluster {
    TPanel* pFensterKleinCluster = nullptr;
    std::array<TLabel*, 15> lcluster{};
};

// Decoding of a spot for a take-over (no state; the spot table comes from the cluster hooks).
// A line of the small spot list: call, blank, frequency in kHz, blank, time and more, the mode
// code as last character. False (nothing set) when the frequency text has other characters than
// digits, "." and ",".
bool LEKleinClusterZeile(const String& zeile, double& freq, String& call, String& mode);
// A companion-app message "call;frequency in MHz;…": the stored spot of the call whose frequency
// formats to the text gives frequency and mode. False when the frequency text is no number.
bool LETetherClusterZeile(const String& zeile, double& freq, String& call, String& mode);
// A received cluster line ("DX de SPOTTER:  14025.0  CALL  comment 1234Z"): the frequency in MHz
// (0 without one), the time "HHMM" (empty without one) and the cleaned number text.
void LEClusterZeileZerlegen(const String& zeile, double& freq, String& zeit, String& zahl);
// The mode of a spot: the cluster functions' mode of its line, else the mode list's name of its
// code for the frequency text.
String LESpotMode(const String& zeile, Char modecode, const String& freqtext);

class TLEControlCluster : public TLECluster {
public:
    // Made with the window; its surveillance timer (300 ms) starts with it.
    TLEControlCluster(TLogEingabeAM& le, bool CreateForm);
    ~TLEControlCluster() override;

    void InitForm();
    void DoCreateBrow();
    void DoOnCreateBrow();
    void InitClusterbrowser();
    void InitMember() override;
    void ClusterStartAuto() override;
    void ClusterKleinAn(TPanel* panel, TLabel* zeile1, TLabel* zeile2) override;
    void KleinFensterAus() override;
    void Trennen(enumDCD quelle);
    void Verbinden(enumDCD quelle);
    void SetupCluster_alt(Integer seite) override;
    void UmschaltungZuTopAlarm() override;
    void RealignTopAlarm();
    void ClusterExtern(const String& suffix);
    void AktiviereFensterBeiStartBrow();
    Word GetKeyNrBrow() const;
    void TimerUeberwachungBrow();
    void StatusBrow(WPARAM code);
    void WinFkt(WPARAM w, LPARAM l);

    // --- the window's part
    void DoFormCloseOderHide() override;
    void AktiviereFenster(bool aktiv, bool selektiert, bool mouseover) override;
    void AnpassungNachZoom(bool erzwingen) override;
    // WM_APP+450 (Status) and WM_APP+501 (WinFkt).
    void Status(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // The list (a) or the map (b) of the pane after a change in the right-hand panel.
    void AktualisiereVonRechts(bool a, bool b) override;

    // --- forwarders (nothing without the form)
    void CloseQueryBrow() {}
    void AktiviereFensterBrow(bool aktiv, bool selected, bool mouseover);
    void SetPanelAnimationBrow() override;
    void StartPanelAnimationBrow(bool enterleave, bool sofort) override;
    void InitBeiShow() override;
    void InitBrowInClusterInitTimer() override;
    void ResetBrowCluster();
    Integer GetBrowCurrent();
    void AnpassungMenueClusterKarte(Integer modus);
    bool GetCheckedMenueClusterKarte(Integer i) const;
    void OnOpenZoomBrow();
    void OnCloseZoomBrow();
    TPanel* GetPanelOben() const;
    TPanel* GetHauptpanel() const;
    TLabel* GetCaption() const;
    TqkBrow* GetBrow() const;
    TPanel* GetpanelClusterBtnStop() const;
    bool AnimationInAction() const;
    void DopopupClusterKarte(Integer x, Integer y);
    void FarbenBtnClusterBandplan();
    void initScrollClusterBandplan();
    void AktualisiereListeVonRechts();
    void AktualisiereKarteVonRechts();
    void KorrekturNachDPIWechsel();

    // --- take-over (ILECluster)
    bool UebernahmeKleinCluster(const String& zeile, double& freq, String& call, String& mode) override;
    bool TetherUebernahmeCluster(const String& zeile, double& freq, String& call, String& mode) override;
    bool ClusterSperre() override;
    void SetClusterSperre(bool v) override;

    // --- the pane in the split
    TPanel* Hauptpanel();
    void VorAndocken();
    TWinControl* FokusControl();
    // The entry's surveillance tick: skipped while the entry is asked to close, is not active, is
    // not initialised, or shows CW while the keyer sends.
    void TimerClusterUeberwachungTimer();

    TLogEingabeAM& LE() { return le_; }
    // The entry's small spot list: the window's cluster card once it has one.
    TLEKleinCluster& KleinListe();

    // --- state (names of the design)
    TLogEingabeAM* LEOwner = nullptr;
    bool warautostart = false;
    bool startclusterbeiformshow = false;
    TLogeingam_ClusterForm* ClusterForm = nullptr;
    String altclustertext;
    TLEKleinCluster Klein;
    TTimer* TimerClusterUeberwachung = nullptr;

private:
    bool PaneAktiv() const;
    TLogEingabeAM& le_;
    bool erstesTick_ = false;
};

// The cluster pane controller of an entry window, or none.
TLEControlCluster* LEClusterCtrl(TLogEingabeAM* w);
// The cluster pane as the window split docks it: the window's cluster part, looked up on each use.
std::unique_ptr<TLETeilfenster> NeuesLEClusterTeilfenster(TLogEingabeAM& w);
