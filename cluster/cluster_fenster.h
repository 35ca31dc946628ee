// TClusterBrow: the DX cluster window. A list of the received cluster lines (host 1 of the spot
// grid controller, list 66) with its view buttons, the source buttons with the connection lamp,
// pause and resume, the band-plan bar, the text and command line with its history, the function
// buttons (or their menu when the bar is narrow), the lower area with the spot map and the
// worked/confirmed table of the spot under the cursor, and the right-hand settings panel. One class
// serves the four placements the cluster module chooses: its content panel on the main tab, a
// window over the QSO entry, a free-standing window beside it, and preloaded. A supervision tick
// mirrors the cluster link into lamps, captions and visibility five times a second, writing only
// what differs; the link reaches the window only through posted messages. Everything here runs on
// the UI thread.
#pragma once

#include "cluster/cluster_link.h"
#include "cluster/cluster_rechts.h"
#include "entry/panes/stat_pane.h"
#include "foundation/rollen.h"
#include "mainwin/window/haupt_modul.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TClusterBrowCtrl;
class TdbCluster;
class TqkBrow;
class TqkBitBtn;
class TqkSpeedButton;
class TqkPaintPanel;
class TqkMousePanel;
class TSplitter;
class TClusterBrow;

// The spot map of the window, as the window needs it (the map engine draws it). UI thread.
class IClusterKarte {
public:
    virtual ~IClusterKarte() = default;
    // Map image coordinates of a position (the image's own origin); false when outside.
    virtual bool Longlat2xiyi(double lon, double lat, Integer& x, Integer& y) = 0;
    // Redraws the map; with `landabgrenzung` its region is set again.
    virtual void UpdateClusterKarte(bool landabgrenzung) = 0;
    // Draws the marks of the spot ring.
    virtual void ZeichneAlleCluster() = 0;
    // The next update sets the shown region again.
    virtual void ResetLandabgrenzungEingestellt() = 0;
    // The map panel was resized or its placement changed.
    virtual void Resize() = 0;
};
// Makes the map of a window inside its map panel; none: the window shows no map.
class IClusterKartenFabrik {
public:
    virtual ~IClusterKartenFabrik() = default;
    virtual std::unique_ptr<IClusterKarte> Erzeuge(TClusterBrow& fenster, TWinControl* parent) = 0;
};
class TClusterKartenFabrikNull final : public IClusterKartenFabrik {
public:
    std::unique_ptr<IClusterKarte> Erzeuge(TClusterBrow&, TWinControl*) override { return nullptr; }
};
// "IClusterKartenFabrik", provided by kv_maps.
TRolle<IClusterKartenFabrik>& ClusterKartenFabrikRolle();

// Makes the worked/confirmed table of a window inside its statistics panel; none: the panel stays
// empty. UI thread.
class IClusterStatTabellenFabrik {
public:
    virtual ~IClusterStatTabellenFabrik() = default;
    virtual std::unique_ptr<TLEStatTabelle> Erzeuge(TClusterBrow& fenster, TWinControl* parent) = 0;
};
class TClusterStatTabellenFabrikNull final : public IClusterStatTabellenFabrik {
public:
    std::unique_ptr<TLEStatTabelle> Erzeuge(TClusterBrow&, TWinControl*) override { return nullptr; }
};
// "IClusterStatTabellenFabrik", provided by kv_statistics.
TRolle<IClusterStatTabellenFabrik>& ClusterStatTabellenFabrikRolle();

// The kind of the worked/confirmed table on the cluster window.
inline constexpr enumStatTab eStatTabClusterHaupt = static_cast<enumStatTab>(2);

// One map message into the spot ring (1..300 in use from 1, oldest first): an entry of the same
// locator and every entry older than `zeichneZeit` minutes (time of day, also across midnight) is
// dropped, the rest moves down, and the spot takes the first free entry, or entry 300 with entry 1
// lost when all are in use. `lage` gives the map position of a locator (none: 0, 0). False when
// the locator cannot be converted (the ring stays as it was).
bool ClusterRingNimm(std::array<clRingRec, 301>& ring, const String& meldung, Integer zeichneZeit,
                     const std::function<void(double lon, double lat, Integer& x, Integer& y)>& lage);

// The frequency of the send dialog from the entry's MHz text: kHz with at most the decimals it
// needs and at least one ("14025.5", "14025.0", "14025.25").
String ClusterSendeFrequenz(const String& mhz);

// What a double click on a spot line hands over: the frequency text after the spotter (digits,
// "." and "," only) and its value in MHz (0 when none).
struct TClusterUebergabe {
    String freqtext;
    double mhz = 0;
};
TClusterUebergabe ClusterZeileUebergabe(const String& zeile);

// The text line's text as it goes to a source: "," as ".", a leading "esc" in capitals, CR LF for
// the telnet sources.
AnsiString ClusterTextZeile(const String& text, enumDCD quelle);

// The history of the text line: `text` first, once, at most 20 lines.
void ClusterTextHistorie(std::vector<String>& zeilen, const String& text);

class TClusterBrow : public TqkForm, public IClusterRechtsFenster {
public:
    // initDirekt: the owner, the hosting form (none on the main tab), the key of the stored window
    // position and its suffix, and whether the list controller leaves the sources closed.
    TClusterBrow(TComponent* AOwner, TqkForm* vonForm, const String& kuerzel, const String& kuerzelzusatz,
                 bool initohneopen);
    ~TClusterBrow() override;

    // --- operations of the module
    void InitMitDaten();
    void Updatealles(bool erzwingen);
    void UpdateallesPrim();
    void DoFormCloseOderHide();
    void PreFormDestroy();
    void SetAktiv(bool b) { aktiv = b; }
    void InitMember();
    void FormShow();
    void FormKeyDown(Word& Key, TShiftState Shift);
    void FormKeyUp(Word& Key, TShiftState Shift);
    // WM_APP+518: the second half of showing on the main tab.
    void FormShowAufHaupttab(Integer fenstertag);
    void menueFeldauswahlTeilbildClick();
    void menueFeldauswahlVollbildClick();
    void setMusteralle(bool an);
    void UpdateClusterKarte(bool LandabgrenzungErzwingen);
    // The form the content panel is shown on (itself, the main window or a host).
    TCustomForm* GetTraegerForm();
    // The content panel is shown inside the main window.
    bool AufHaupttab();

    // --- sizing (the layout passes of the window)
    void InitFensterGroesse_();
    void ResetFensterGroesse();
    void ResetSplitter();
    void CheckVerkleinert();
    void pFormCluster_Resize();
    bool IstSchmaleAnsicht();

    // --- buttons and menus
    void btnHilfekv3Click();
    void btnEndekv3Click();
    void btnLoeschenkv3Click();
    void btnSuchekv3Click();
    void btnSetupkv3Click();
    void btnDXkv3Click();
    void btnWWVkv3Click();
    void btnMonitorClick();
    void btnTXClick();
    void btnDXSpotClick();
    void btnAlarmClick();
    void btnANNWWVClick();
    void btnStopClick();
    void btnStartClick();
    void btnTrennen_altClick();
    void btnclusterTNCClick();
    void btnClusterTelnet1Click();
    void btnClusterTelnet2Click();
    void btnClusterCloudClick();
    void btnClustertextsendenClick();
    void btnSpotsendenAltClick();
    void btnSimulationClick();
    void btnHoleMacroClick();
    void btnClustermonitorAnzeige2Click();
    void panelbandplanalleeinClick(bool an);
    void cAlarmUrsacheClick();
    // The monitor choice of a source.
    void MonitorQuelle(enumDCD q);
    void MerkeAktivesFenster(Char buchstabe);
    void ZeigeAnsicht(TqkSpeedButton* btn, Char fenster, Integer sortierung);

    // --- list
    void BrowBrowEnter();
    void BrowAfterScroll();
    Integer BrowSortList2Key(Integer i, TKeyStr& lkey, TKeyStr& hkey);

    // --- text line
    void eClusterTextListeEnter() override;
    void eClusterTextListeExit();
    void eClusterTextListeKeyDown(Word& Key, TShiftState Shift);

    // --- timers and messages
    void TimerClusterUeberwachungTimer();
    void timerClusterUpdateTimer();
    void WMClusterStatus(WPARAM code);
    void WMClusterWin(WPARAM code, LPARAM wert);
    void WMClusterRechts();
    void ZeichneNeueCluster();
    void ZeichneCluster(const String& meldung);

    // --- statistics table
    void InitStatTabelle();
    void ErneuereStatTabelle();
    void UpdateCLStatWin(bool start, Integer aref);
    void qkStatTabelle_GetDaten(enumStatTyp e, TaktStatRec& akt, bool erzwingen);

    // --- right-hand panel
    void AktualisiereRechts();
    void DoFormInitRechtsCtrl() override;
    void DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) override;
    void AktualisiereVonRechts(bool Liste, bool Karte, bool Stat) override;
    void AktualisiereListeVonRechts();
    void AktualisiereKarteVonRechts();
    void SetzeBrowMax(bool v) override;
    void ZeigeKarteUndStatistik(bool v) override;
    void AnpassungNachZoom(bool erzwingen) override;
    TqkForm* GetSkalForm() override;

    // The view letter of the list.
    Char AktFenster();
    // The source the text line and the send buttons address.
    enumDCD SendeQuelle() const;

    // --- fields (names of the design)
    TqkForm* VonForm = nullptr;
    String kuerzel, kuerzelzusatz;
    bool initohneopen = false;
    std::unique_ptr<TdbCluster> dbCluster, dbClusterBuildrow;
    std::unique_ptr<TClusterBrowCtrl> ClusterBrowCtrl;
    std::unique_ptr<TClusterControlRechtsCtrl> ClusterControlRechtsCtrl;
    std::unique_ptr<IClusterKarte> Clusterkarte_;
    std::unique_ptr<TLEStatTabelle> qkStatTabelle_;
    enumDCD aktgeraet = eDCD_Alle;
    bool aktiv = false, closeverlangt = false, forminitok = false;
    bool resizedirekt = false, sperreformresize = false, inpformcluster_resize = false, allwindowlocked = false;
    bool MinAnsicht = false, formskaliert = false, anfasserda = false, rechtsaktualisiertbeishow = false;
    Integer altref = -1;
    enumNebenFkt eNebenFkt = eNebenFkt_None;
    String sNebenFktParam;
    Integer setupindex = 0;
    bool rMonitorSperre = false, sperrecAlarmUrsacheClick = false;
    AnsiString altlestatcall;
    enumStatTyp altlestate = stNone;
    String altbtnzustand, alttext;
    Byte kartemodus = 0;

    // --- controls (names of the design)
    TPanel* panellinks = nullptr;
    TqkPaintPanel* pFormCluster_ = nullptr;
    TqkPaintPanel *paneloben = nullptr, *panelbrowobenkv5 = nullptr, *Panel2 = nullptr;
    TLabel* lUebersichtCaption = nullptr;
    TqkBrow* Brow = nullptr;
    TPanel* StackPanel1 = nullptr;
    TPanel* panelclustertext = nullptr;
    TLabel* Label1 = nullptr;
    TComboBox* eClusterTextListe = nullptr;
    TqkBitBtn *btnHoleMacro = nullptr, *btnClustertextsenden = nullptr;
    TPanel* panelAlarmursache = nullptr;
    TLabel* lalarmgrund = nullptr;
    TqkPaintPanel *panelClusterBandplanUG = nullptr, *panelClusterBandplan = nullptr;
    TqkPaintPanel *panelbandplanalleein = nullptr, *panelbandplanalleaus = nullptr;
    TPanel* panellegende = nullptr;
    TCheckBox* cAlarmUrsache = nullptr;
    TqkPaintPanel* panelButtons = nullptr;
    TqkPaintPanel* panelclusterschalterneu = nullptr;
    TPanel *panelschalterneuoben = nullptr, *panelschalterneuunten = nullptr;
    TqkBitBtn *btnclusterTNC = nullptr, *btnClusterTelnet1 = nullptr, *btnClusterTelnet2 = nullptr,
              *btnClusterCloud = nullptr, *btnClusterDigi1 = nullptr;
    TImage* imgVerbindung_KV7 = nullptr;
    TPanel *btnTrennenUG = nullptr, *btnPauseUG = nullptr;
    TqkBitBtn* btnTrennen = nullptr;
    TqkPaintPanel* panelschalterlinks = nullptr;
    TqkSpeedButton *btnMonitor = nullptr, *btnAlarm = nullptr, *btnDXSpot = nullptr, *btnANNWWV = nullptr,
                   *btnTX = nullptr, *btnSucheunsichtbar = nullptr, *btnStop = nullptr, *btnStart = nullptr;
    TqkBitBtn *btnClustermonitorAnzeige2 = nullptr, *btnSimulation = nullptr, *btnSpotsendenAlt = nullptr;
    TqkPaintPanel* panelschalterrechtskv4 = nullptr;
    TqkBitBtn *btnHilfekv4 = nullptr, *btnDXkv4 = nullptr, *btnEndekv4 = nullptr, *btnLoeschenkv4 = nullptr,
              *btnSetupkv4 = nullptr, *btnSpotSendenKv4 = nullptr, *btnSuchekv4 = nullptr, *btnWWVkv4 = nullptr,
              *btnFunktionen = nullptr, *btnFeldauswahl = nullptr;
    TSplitter* splitterobenunten = nullptr;
    TqkPaintPanel *panelUnten = nullptr, *panelUntenlinks = nullptr, *panelUntenrechts = nullptr;
    TqkPaintPanel *panelUntenlinksKarte = nullptr, *panelKarteMitte = nullptr, *paneluntenrechtsstat = nullptr;
    TSplitter* Splitter1 = nullptr;

    TPopupMenu *PopupClusterMonitor = nullptr, *MenueFeldauswahl = nullptr, *PopupMenuFunktionen = nullptr;
    TMenuItem *menClusterMonitorTNC = nullptr, *menClusterMonitorTelnet1 = nullptr, *menClusterMonitorTelnet2 = nullptr,
              *menClusterMonitorVUZazuv = nullptr;
    std::array<TMenuItem*, 5> menClusterMonitorDigi{};
    TMenuItem *menueFeldauswahlVollbild = nullptr, *menueFeldauswahlTeilbild = nullptr;

    TTimer *TimerClusterUeberwachung = nullptr, *timerClusterUpdate = nullptr, *TimerPreloads = nullptr,
           *TimerUpdatealles = nullptr, *TimerRechts = nullptr, *TimerZeichneAlleCluster = nullptr,
           *TimerLocanzeige = nullptr, *TimerFormResize = nullptr;

    // The menu item and the button of a source; none for other sources.
    TMenuItem* GetClusterMonitorAnzeigeItem_(enumDCD q);
    TqkBitBtn* GetClusterQuellenSchalter(enumDCD q);
    // The lamp's state: 0 grey, 1 light green (a line arrived), 2 dark green.
    Integer LampenTag() const;

private:
    void BaueOben();
    void BaueUnten();
    void BaueLeiste();
    void BaueBandplan();
    void BaueMenues();
    void BaueTimer();
    void SetzeLampe(Integer tag);
    void QuellenSchritt(enumDCD q, bool konfiguriert, const String& label);
    void RechteKnoepfe(bool breit, Char fenster);
    void WaehleAnsichtNachBuchstabe(Char v, bool& gewaehlt);
    void UmschaltenQuelle(enumDCD q);
    void Feldauswahl(bool teilbild);
    TqkBitBtn* Knopf(TWinControl* parent, const char16_t* name, const char16_t* caption, Integer breite);
    TqkSpeedButton* Ansicht(TWinControl* parent, const char16_t* name, const char16_t* caption, Integer gruppe);
    TMenuItem* Punkt(TMenu* m, const char16_t* name, const char16_t* caption, std::function<void()> aktion);
    Integer lampenTag_ = -1;
    String monitorCaption_;
};
