// TProgrammFkt: the one object through which every part reaches the main window, the trace monitor,
// the cached controllers and all forms, without knowing the main window's class. Without a main
// window its operations do nothing and answer none, false, 0 or an empty text.
#pragma once

#include "core/facade/controllers.h"
#include "core/facade/main_window.h"
#include "foundation/ssobject.h"
#include "platform/vcl/messages.h"

#include <atomic>
#include <memory>

// Kind of a design value: none, the scaling engine's own behaviour, a font-size, font, text-height
// or text-width factor.
enum enumFontFaktor : Byte {
    eFontFaktorNo,
    eFontFaktorUndef,
    eFontFaktorFont,
    eFontfaktorSchrift,
    eFontFaktorHeight,
    eFontFaktorWidth,
};

class TProgrammFkt : public IFormMeldungSink {
public:
    TProgrammFkt();
    ~TProgrammFkt() override;
    TProgrammFkt(const TProgrammFkt&) = delete;
    TProgrammFkt& operator=(const TProgrammFkt&) = delete;

    // Registration of the later parts.
    void RegistriereHauptWin(IKVHauptWin* w) {
        hauptwin_ = w;
        hauptwinThreads_.store(w);
    }
    void EntferneHauptWin(IKVHauptWin* w) {
        if (hauptwin_ != w) return;
        hauptwin_ = nullptr;
        hauptwinThreads_.store(nullptr);
    }
    IKVHauptWin* HauptWin() const { return hauptwin_; }
    void RegistriereSQLMonitor(TFormSQLMonitor* f);
    void EntferneSQLMonitor(TFormSQLMonitor* f);
    TProgrammFktDienste& Dienste() { return dienste_; }

    // Fields.
    std::unique_ptr<TLexikonCtrl> LexikonCtrl;
    TRect trhauptmenuebar{};
    std::unique_ptr<TEinstellungenKVCtrl> EinstellungenKVCtrl;
    std::unique_ptr<TLogExportFkt> LogExportFkt;
    bool InExport = false;
    bool Exportabbruchangefordert = false;
    // The program-wide stop request of long runs (reconciliation, statistics rebuild, import):
    // their stop buttons set it, the runs clear it at their start and test it in their loops.
    // UI thread.
    bool GlobAbbruchangefordert = false;
    bool hintergrundstop = false;
    bool LEStartMitFotobox = false;
    enumLELayoutMode nextaktlbmode = eLELayoutStd;
    bool vonformunsichtbarlassen = false;

    // Deciding operations.
    void ShowProgrammeinstellungen(enumProgEinstellungStart eProgEinstellungStart);
    bool LadeVorProgrammeinstellungen();
    void ShowLogExport(TdbProject* dbProject, enumExportWas was, Integer SortIndex, enumExtern eWohin, bool& eqslsetze,
                       TqkBrow* brow, bool vonwebQSOAustausch, TdbQSO* EinQSO, PFortschrittExport FortschrittExport,
                       const AnsiString& contestname);
    Integer StartLogExportExtern(TdbProject* dbProjectFest, enumExportWas was, enumExtern eWohin, bool& eqslsetze,
                                 bool vonwebQSOAustausch, TdbQSO* EinQSO, PFortschrittExport FortschrittExport,
                                 bool keindl);
    void ZeigeGlossan(const String& thema);
    void EntfernePreloads();
    void HauptwinPostMessage(UINT msg, UInt64 wp, Int64 lp);
    Integer HauptwinSendMessage(UINT msg, UInt64 wp, Int64 lp);
    void MeldunganAlle(UINT msg, UInt64 wp, Int64 lp, const String& s);
    void SQLMonitor(const String& s, Integer einaus = 0, bool nurwennhintergrund = false, bool istTimer = false,
                    bool istresize = false, bool isttether = false, double tstart = 0);
    bool SQLMonitorGetSetAnzeige(bool b);
    // Whether a monitor window is registered. Any thread.
    bool SQLMonitorOffen() const { return sqlmonitor_.load(std::memory_order_relaxed) != nullptr; }
    void RefreshLogBrowser(bool update);
    void VerkuerzeProgrammeEnde(bool closeverlangt);
    void ReInitThemes(bool allesaktualisieren);
    void AendereBildschirmgroesse(Integer i);
    void StartPreloads();
    TVirtualImageList* GetImageListRechts(TCustomForm* f, Integer i, enumFontFaktor e);
    void GetHauptmenueBounds(TRect& tr);
    void SetBtnWebQSOColor(TqkBitBtnKind c);
    void AnpassungNachZoomVorab();
    void StoppeHintergrundAktivitäten(bool stop, bool& aktiv);
    void EntferneAlleDateien(bool& Zuvuzev_da, bool auchmem, bool vonformunsichtbarlassen);

    // Forwarding operations.
    void LogWechselVorbereiten() {}
    void LogWechselNachbereiten() {}
    void SetHauptmenueVisible(bool) {}
    void HauptwinBounds(Integer& left, Integer& top, Integer& width, Integer& height);
    TCustomForm* GetHauptSkalForm();
    TTetheringManager* GetTetheringManager();
    TTetheringAppProfile* GetTetheringAppProfile();
    TIdUDPServer* GetUDPServer();
    void SetVorschaltbild(const String& caption, enumPaintPanelMuster m, enumThemaMusterID t);
    void ShowHauptwinToolbar(bool v, bool elementenichtneuzeichnen);
    void InitAlleDateien(bool MitHauptwinanpassung, bool MitBrowserZuordnung, bool MitInitZuvuzev, bool MitLeseSetup);
    bool Closeverlangt();
    bool* PCloseverlangt();
    void hauptmenuemerge(TMainMenu* tm, bool b);
    void EnableHauptMenuItem(const String& caption, bool b);
    void EnableTimerFernwartung();
    void HauptwinSetVisible();
    void CheckSetVisibleHauptwin();
    void StarteHotImport();
    void imagelistbrowser_GetBitmap(Integer index, TBitmap* bmp);
    TMediaPlayer* Mediaplayer();
    void SchliesseRechtsCtrl();
    void ReinitProjectUndQSO();
    TProgressBar* GetHauptFortschritt();
    TLabel* GetHauptFortschrittLabel();
    TLabel* lOpnameDatumKV2utc();
    TSplitView* GetHauptSplitviewRechts();
    void UpdateProjectName();
    TqkPaintPanel* Hauptwin_pUntergrund();
    bool Hauptwin_startbildschirmsichtbar();
    void Hauptwin_pUntergrundNeuZeichnen();
    bool Hauptwin_formskaliert();
    void CatUmschaltung(Byte TRX, bool manuell);
    void HauptwinErsatzMenueDaten(const String& s, TColor& color, Integer& menueGradienttop, Integer& mheight,
                                  TPicture* image, Integer id);
    TVirtualImageList* imagelist_20();
    TImageCollection* imagecollectionrechts();
    TImageCollection* imagecollectionkarte();
    String CheckImagenameRechts(TVirtualImageList* images, const String& name);
    void GetHauptTitleBarBounds(TRect& tr);
    void RepaintHauptTitleBarPanel(Integer btnwidth);
    bool NeueVersionAngezeigt();
    void SetBtnWebQSOCaption(const String& s);
    void ZeigeWebQSOFertig(const String& s, const String& slink1, const String& slink2, const String& slink3,
                           const String& slink4);
    void ZeigeExternADIFFertig(const String& s);
    void KontrastUmschaltung();
    void SendeSuchabfrage(Integer browid, const String& suchbegriff, const String& sql);
    void HauptwinFkt(enumNebenFkt ff, const String& s);
    String HauptwinNebenFunktionen();
    String HauptwinNebenKeywords();
    void CheckAction(const String& s, bool c);
    void OeffneRechtsWebCall(bool haupt);
    // Last step of a settings load: the main window's side-bar colours and its product-notice label.
    void HauptwinSeitenleistenFarben();

    // Main tab.
    bool SichtbarInHauptwin(TWinControl* c);
    TWinControl* GetSichtbarInHauptwin();
    void SetSichtbarInHauptwin(TWinControl* c, bool v, bool setzevisible);
    bool HideallHaupttab(bool mitshow);
    bool SetHaupttab(const String& s);
    Byte LockAndSetHaupttab(const String& s);
    void resetHauptwinPanelSchalterLinksRand();
    void HideHauptwinPanelSchalterLinksRand();

    // IFormMeldungSink: the foundation's ssMeldunganAlle.
    bool ScreenExists() const override;
    void PostToAllForms(const TFormMeldung& m) override;

private:
    IKVHauptControlLayout* Layout() const;
    void PruefeEinstellungenCtrl();
    void SQLMonitorPrim(const String& s, Integer einaus, bool nurwennhintergrund, bool istTimer, bool istresize,
                        bool isttether, double tstart);

    IKVHauptWin* hauptwin_ = nullptr;
    // The same, for HauptwinPostMessage and HauptwinSendMessage on worker threads.
    std::atomic<IKVHauptWin*> hauptwinThreads_{nullptr};
    std::atomic<TFormSQLMonitor*> sqlmonitor_{nullptr};
    TProgrammFktDienste dienste_;
};

// The one facade; empty before the module starts and after it ends. The layers below the main
// window, traces, destructors, module ends and worker threads test it for null: they may run
// without it (unit tests, the stop).
extern TProgrammFkt* oProgrammFkt;
TProgrammFkt& ProgrammFkt();
// Creates the facade and connects it to the foundation (form messages, trace lines, main window).
void ProgrammFktModulStart();
void ProgrammFktModulEnde();

namespace kv::detail {
// Texts of MeldunganAlle still held for forms that have not handled their message (tests).
int MeldungsTexteLebend();
}  // namespace kv::detail
