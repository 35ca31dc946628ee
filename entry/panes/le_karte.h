// TLEControlKarte: the map object of an entry window. It builds the map pane of the split (caption,
// map panel and its floating zoom/move bar), decides which contact the maps show (the QSO being
// typed, a QSO picked in the log pane or a spot picked in the cluster pane), keeps one prefix
// record per entry tab, drives the small map beside the fields and asks the shading thread for its
// day/night picture. It also carries the activity map of the DX cluster pane.
#pragma once

#include "entry/panes/cluster_dienste.h"
#include "entry/panes/le_aufteilung.h"
#include "entry/panes/le_karte_hooks.h"
#include "entry/window/le_teile.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"

#include <array>
#include <memory>
#include <vector>

class TLEKarteThread;
class TdbPrefix;

class TLEControlKarte : public TLEKarte {
public:
    explicit TLEControlKarte(TLogEingabeAM* owner);
    ~TLEControlKarte() override;

    // --- set-up
    // The pane's controls on the parent (the split's home page); once.
    void BaueFenster(TWinControl* parent);
    void createLEKarte();
    void createLEKarteKlein();

    // --- drawing
    void updateLEKarte(bool erzwingen, Integer aref, bool vonCluster) override;
    void UpdateKarteOnShow() override;
    void InvalidatePosKarte();
    // The small map's shading request (after each update of the small map).
    void ShadingAnfordern();
    // The shading thread's finished picture, on the UI thread; dropped unless it was made for this
    // pane's current small map and for the call still in the entry.
    void ThreadUpdateLE(const TBitmap32& bild, const AnsiString& call, UInt64 kartennr);

    // --- bar, zoom and move
    void Resize();
    void MoveLeft(), MoveTop(), MoveBottom(), MoveRight();
    void MoveLeftMore(), MoveTopMore(), MoveBottomMore(), MoveRightMore();
    void ZoomLinse();
    void ZoomMinus();
    void ZoomVoll();
    void KarteZoomHand();
    void AnpassungnachZoom();
    void MausRein();
    void MausRaus();
    void timerpanelkarteuntenvisibleTimer();
    void PlatziereLeiste();
    void KarteMouseDown(TMouseButton button, Integer x, Integer y);
    void KarteMouseUp(TMouseButton button, Integer x, Integer y);

    // --- other maps and settings
    void ZeigeKarteGross() override;
    void KarteKleinAn() override;
    void KarteExtern(const String& kuerzelzusatz);
    void KarteEinstellungen();
    void KarteDetails(bool ein);
    void CloseExtern();
    void EingabeFlagge() override;
    void TimerAus();
    void EntferneKarten();
    void EntferneTempBitmap();

    // --- prefix record per entry tab
    // The record of the table object into this tab's record and both map panels; none: empty.
    void SetPrefix(TdbPrefix* dbPrefix);
    void ResetPrefix();
    TPrefix GetPrefix() override;

    // --- the window's part
    void EntferneExterne() override { CloseExtern(); }
    Integer ThreadHandshake() override;
    void PreDestroy() override;
    bool ExternVorhanden() override;
    void AnpassungNachZoom(bool) override { AnpassungnachZoom(); }
    void AktualisiereVonRechts(bool, bool) override { updateLEKarte(true, 0, false); }

    // Hands a waiting shading job to the thread (1); 0 without one. The request is cleared.
    Integer Handshake(TLEKarteThread& t);

    // --- the activity map of the cluster pane (cluster_karte.cpp)
    // Creates the map in the pane's map panel, or refreshes it when it exists.
    void createLEKarteCluster(TWinControl* apanel);
    void updateLEKarteCluster(bool erzwingen);
    void zeichneLEKarteCluster();
    void ResizeCluster();
    void WechsleClusterKarte(Integer tag);
    void Timerloganzeigetimer(Integer tag) override;
    void CloseLEKarteCluster();
    // The cluster pane goes before the map object: its map goes with it.
    void EntferneKarteCluster();

    // --- state (names of the design)
    Integer aktkarteref = 0;
    Integer anzupdatekarteorig = 0;
    String altzeigelocators = u"ÄÄÄÄ", altzeigeeigloc = u"ÄÄÄÄ", altzeigeiota = u"ÄÄÄÄ", altzeigedxcc = u"ÄÄÄÄ";
    std::array<TPrefix, 101> LEKartePrefix{};
    TLogEingabeAM* LEOwner = nullptr;
    Integer altUpdateKarteRef = 0;
    TTimer* timerpanelkarteuntenvisible = nullptr;
    TGrayLineRec leGrayLineRec{};
    std::unique_ptr<TBitmap32> LEtempbitmapA32;
    bool leKarteThreadangefordert = false;
    TWinControl* altLEKarteactivecontrol = nullptr;
    // The external map windows, freed through TLogeingamFkt.LoescheKarte…Extern; none while closed.
    TCustomForm *LEkartegrossformOB4Extern = nullptr, *LEkartegrossformKValtExtern = nullptr;

    // --- controls
    TPanel* panelUntenrechtsKarte = nullptr;
    TPanel* panelKarteoben = nullptr;
    TLabel* lKartecaption_ = nullptr;
    TPanel* panelKarte = nullptr;  // host of qkKarte
    TPanel* panelKarteunten = nullptr;
    TPanel* StackPanelKarteButtons = nullptr;
    TPanel* paneluntenkartetrenner = nullptr;
    TSpeedButton *btnZoomLinse = nullptr, *btnZoomminus = nullptr, *btnZoomVoll = nullptr, *btnzoomhand_ = nullptr;
    TSpeedButton *btnkartedetails = nullptr, *btnkartezoom = nullptr, *btnKarteEinstellungen = nullptr;
    TSpeedButton *btnKarteObenschliessen = nullptr;
    std::array<TSpeedButton*, 8> moveButtons{};  // left, right, top, bottom, then the four "more"
    std::unique_ptr<TLEKartenPanel> qkKarte;
    TPanel* FensterKleinKarte = nullptr;
    std::unique_ptr<TLEKartenPanel> qkKarteKlein;
    // The small map's number: new for every small map made, never reused in the program.
    UInt64 kleinNr = 0;
    // The activity map of the cluster pane: engine, mode, layer switches, 10-second timer (owned
    // by the window) and the pane's map panel it draws into.
    std::unique_ptr<ILEKarteEngine> LEKarteCluster;
    Integer Clusterkartemodus = 10;
    bool btnlocatorclusterchecked = true;
    bool btnflaggendclusterchecked = false, btndlclusterchecked = false, btnlighthouseclusterchecked = false;
    bool btnprefixclusterchecked = false, btnorteclusterchecked = false, btnpolitischclusterchecked = false;
    bool btnphysisclusterchecked = false, btngradnetzclusterchecked = false, btnituclusterchecked = false;
    bool btncqclusterchecked = false, btndflaggenclusterchecked = false;
    TTimer* TimerLocanzeige = nullptr;  // the window's TimerLocanzeige (10000 ms)
    TWinControl* panelKarteCluster = nullptr;

private:
    std::vector<TControl*> mitEreignis_;  // the window's controls whose events call the pane
    TLEKarteEngine* Engine() { return qkKarte && qkKarte->IstAssigned() ? qkKarte->Karte() : nullptr; }
    void NachZoom();
    void ClusterAktivitaet();
    void Wassertransparenz(TLEKartenPanel& p);
    bool Aktiv(bool vonCluster);
    void SetzeCaption(const String& s);
    String EigLocMitFallback(const String& feld);
    TdbProject* Logbuch();
    TSpeedButton* Knopf(TWinControl* parent, const char16_t* name, const char16_t* caption, const char16_t* hint);
};

// The own locator of a logbook (its entry defaults, else the station data).
String LEKarteEigLoc(TdbProject* logbuch);
// The map object of a window, or none.
TLEControlKarte* LEControlKarte(TLogEingabeAM* w);
// The map pane as the split docks it.
std::unique_ptr<TLETeilfenster> NeuesKarteTeilfenster(TLogEingabeAM& w, TLEControlFAufteilung& a);
