// TLogeingam_ClusterForm: the DX cluster pane of the QSO entry. The form is never shown on its own:
// the window split docks its main panel. Around the spot list of the list controller it carries
// the source buttons with their lights, connect and disconnect, the window and source pickers, the
// switches for list updates, band plan and activity map, the function buttons with the folding
// button bar, the band-plan bar with its legend hint, and the hand-over of a spot into the entry.
// A surveillance tick keeps all of it in step with the cluster link and writes only what changed.
#pragma once

#include "entry/panes/cluster_dienste.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/qk_splitview.h"

#include <array>
#include <memory>

class TLogEingabeAM;
class TLEControlCluster;

// The band-plan switches: tag, caption.
struct TLEBandplanSchalter {
    Integer tag;
    const char16_t* caption;
};
extern const std::array<TLEBandplanSchalter, 23> kLEBandplanSchalter;

// The activity class of a number of spots on a band in the last 30 minutes: 0 none, 1 "wenig"
// (1 to 7), 2 "mittel" (8 to 13), 3 "hoch" (14 and more).
Integer LEBandplanKlasse(Integer spots);

class TLogeingam_ClusterForm : public TqkForm {
public:
    TLogeingam_ClusterForm(TLogEingabeAM* le, TLEControlCluster* ctrl);
    ~TLogeingam_ClusterForm() override;

    // --- operations of the controller
    void DoOnCreate();
    void InitBeiShow();
    void InitInClusterInitTimer();
    void AktiviereFenster(bool aktiv, bool selected, bool mouseover);
    void SetPanelAnimation();
    void StartPanelAnimation(bool enterleave, bool sofort);
    void DoFormCloseOderHide();
    void RealignTopAlarm();
    void AnpassungMenueClusterKarte(Integer clusterKartemodus);
    bool GetCheckedMenueClusterKarte(Integer i) const;
    Integer GetCurrent();
    Word GetKeyNr() const;
    void OnOpenZoom();
    void OnCloseZoom();
    void AktualisiereListeBeiRechts();
    void AktualisiereKarteBeiRechts();
    void KorrekturNachDPIWechsel();
    void AnpassungNachZoom(bool erzwingen) override;
    TqkForm* GetSkalForm() override;
    void Activate(bool fokus);

    // --- surveillance
    void TimerUeberwachung();
    void Status(WPARAM code);

    // --- band plan
    void InitScrollClusterBandplan();
    void InitBtnClusterBandplan(bool reinit, bool erzwingen);
    void FarbenBtnClusterBandplan();
    void UmschaltungBandplan();
    void ZeigeLegendeBandplan(TqkPaintPanel* schalter);
    void cClusterBand_Click(TObject* sender);
    void BandplanSchalterClick(TqkPaintPanel* schalter);
    void BandplanAlle(bool an);

    // --- map instead of list, commands
    void UmschaltungKarte(bool an);
    void btnTrennen_Click();
    void btnClusterCloudClick();
    void btnClusterTopAlarmClick();
    void btnClusterZoom_Click();
    void btnClusterSetup_Click();
    void StatistikOderCmd(bool statistik);
    void AfterScroll();
    void ClusterBrowOnAfterScroll();
    void UebernahmeDoppelklick();
    void UebernahmeTopAlarm(const TLESpot& spot, double freq, const String& zeit, const String& zahl);
    void timerClusterUpdateTimer();
    void ClusterInitTimerTimer();

    // --- state (names of the design)
    TLogEingabeAM* LEOwner = nullptr;
    TLEControlCluster* LECtrl = nullptr;
    std::unique_ptr<ILEClusterListe> Ctrl;
    bool ClusterBandPlanVisible = false;
    String altbtnzustand;
    Integer altpanelClusterSchalterMittewidth = -1;

    // --- controls (names of the design)
    TqkPaintPanel* pForm = nullptr;
    TqkPanel* paneluntenrechtscluster = nullptr;
    TqkPaintPanel* panelClusteroben = nullptr;
    TLabel* lClustercaption_ = nullptr;
    TqkBitBtn* btnClusterObenschliessen_ = nullptr;
    TqkBrow* BrowCluster = nullptr;
    TPanel* panelClusterKarte = nullptr;
    TPanel* panelclusterkartekarte = nullptr;
    TPanel* panellegendeKarteUntergrund = nullptr;
    TPanel* panellegendeKarte = nullptr;
    TqkBitBtn* btnKarteMenue = nullptr;
    TqkMousePanel* ScrollBoxClusterBandplanLE = nullptr;
    TqkPaintPanel* panelscrollboxClusterBandplanLE = nullptr;
    std::array<TqkPaintPanel*, 23> bandplanschalter{};
    TqkPaintPanel *panelbandplanalleein = nullptr, *panelbandplanalleaus = nullptr;
    TPanel* panellegende = nullptr;
    TqkHorizSplitView* panelClusterunten_ = nullptr;
    TPanel* beveluntenCluster = nullptr;
    TqkPaintPanel* panelbuttonsclusterkv4min = nullptr;
    TLabel* labeltrennen2 = nullptr;
    TImage* imgTrennen2_alt = nullptr;
    TqkBitBtn *btnClusterBtnMax = nullptr, *btnClusterBandplanMin_ = nullptr, *btnclusterspot = nullptr;
    TPanel *panelcclustermapuntenmin = nullptr, *panelcclusterbanduntenmin = nullptr, *paneluntenclustertrenner = nullptr;
    TCheckBox *cClustermap2_ = nullptr, *cClusterBand2 = nullptr;
    TqkPaintPanel* panelbuttonsclusterkv4 = nullptr;
    TPanel* panelbuttonsclusterkv4Links = nullptr;
    TPanel *panelclusterschalterneu = nullptr, *panelschalterneuunten = nullptr, *panelschalterneuoben = nullptr;
    TImage* imgtrennen1_alt = nullptr;
    TqkBitBtn* btnTrennen_ = nullptr;
    // Source buttons 1 TNC, 2 telnet 1, 3 telnet 2, 4 cloud, 5 digital 1 (index source - 1).
    std::array<TqkBitBtn*, 5> btnQuelle{};
    TqkBitBtn *btnClusterFensterNeu = nullptr, *btnClustermonitorAnzeige = nullptr;
    TPanel *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr;
    TPanel* panelClusterBtnStop = nullptr;
    TCheckBox *cClusterStartStop = nullptr, *cClusterBand_ = nullptr, *cClustermap_ = nullptr;
    TCheckBox* cClusterAlarmUrsache = nullptr;
    TPanel *panelClusterSchalterMitte = nullptr, *panelClusterSchalterMitteoben = nullptr;
    TPanel* panelClusterSchalterMitteunten = nullptr;
    TqkBitBtn *btnClusterTopAlarm = nullptr, *btnClusterStatistik_ = nullptr, *btnClusterCmd = nullptr;
    TqkBitBtn *btnclusterloeschen_ = nullptr, *btnClusterSetup_ = nullptr, *btnClusterZoom_ = nullptr;
    TqkBitBtn *btnClusterzoom2_ = nullptr, *btnClusterFunktionen = nullptr;
    TqkPaintPanel* pHintBandPlan = nullptr;
    TLabel *lLegendeBand = nullptr, *lLegendeAktivitaet = nullptr, *lLegendeAnzeige = nullptr;
    TPanel* pLegendeAktivitaet = nullptr;
    std::array<TShape*, 3> shLegende{};  // niedrig, mittel, hoch
    std::array<TLabel*, 3> lLegende{};

    TPopupMenu *PopupCluster = nullptr, *PopupClusterFenster = nullptr, *PopupClusterMonitor = nullptr;
    TPopupMenu* PopupClusterKarte = nullptr;
    TMenuItem *menLEClusterVerbinden = nullptr, *menLEClusterTrennen = nullptr, *menLEClusterStart = nullptr;
    TMenuItem *menLEClusterStop = nullptr, *menLEClusterMonitor = nullptr, *menLEClusterAlarm = nullptr;
    TMenuItem *menLEClusterDX = nullptr, *menLEClusterAnnWWV = nullptr, *menLEClusterTX = nullptr;
    TMenuItem *menLEClusterLoeschen = nullptr, *menLEClusterStatistik = nullptr, *menLEClusterCmd = nullptr;
    TMenuItem *menLEClusterZoom = nullptr, *menLEClusterSetup = nullptr, *menLEClustermap = nullptr;
    TMenuItem *menLEClusterSuchbegriffe = nullptr, *menLEClusterAlarmUrsache = nullptr;
    TMenuItem* menLEClusterTopAlarm = nullptr;
    // "Funktionen" and monitor source items of the sources 1 to 4 (index source - 1).
    std::array<TMenuItem*, 4> menLEClusterQuelle{}, menClusterMonitorQuelle{};
    TMenuItem *menClusterFensterMonitor = nullptr, *menClusterFensterDX = nullptr, *menClusterFensterAlarm = nullptr;
    TMenuItem *menClusterFensterANN = nullptr, *menClusterFensterTX = nullptr;
    std::array<TMenuItem*, 6> menClusterKarteModus{};  // tags 10 to 15
    TMenuItem *menClusterKarteLocatorschwarz_alt = nullptr, *menClusterKarteKontrast_alt = nullptr;

    TTimer *timerClusterUpdate = nullptr, *ClusterInitTimer = nullptr, *TimerLegendeBandPlan = nullptr;
    // The light's repaint request (the Tag of imgtrennen1_alt in the design).
    Integer& LichtTag() { return lichtTag_; }
    // Light now shown: 0 grey, 1 green, 2 bright green.
    Integer Licht() const { return licht_; }

private:
    void BaueLeisten();
    void BaueMenues();
    void BaueBandplan();
    void SetzeLicht(Integer licht);
    void SetzeQuellenKnopf(TqkBitBtn* b, TqkBitBtnKind k);
    void KleinClusterZuruecksetzen();
    void TickVerbindung(ILEClusterLink* link, bool offen);
    void TickQuellen(ILEClusterLink* link);
    void TickFenster();
    void AnpassungButtons();
    TqkBitBtn* Knopf(TWinControl* parent, const char16_t* name, const char16_t* caption, Integer breite);
    TMenuItem* Punkt(TMenu* m, const char16_t* name, const char16_t* caption, std::function<void()> aktion);
    bool KV7NurNeu() const;

    Integer lichtTag_ = 1;
    Integer licht_ = -1;
    TqkPaintPanel* legendeSchalter_ = nullptr;  // the switch the hint is for
};
