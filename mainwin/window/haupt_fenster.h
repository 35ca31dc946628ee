// TkvHauptWin: the main window of korvane. Its creation opens the database layer, every table and
// the settings; its first show arms the one-shot start timer (start sound, privacy consent, QSO
// entry); its close query takes the program down in a fixed order. Feature modules take over its
// main tab through the module dispatcher; windows and threads talk to it through the program's
// window messages (program_messages.h).
#pragma once

#include "core/facade/main_window.h"
#include "mainwin/window/haupt_modul.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_paint.h"

#include <functional>
#include <memory>
#include <vector>

class Tssobject;
class TdbProject;
class TStartWinCtrl;
class TFortschrittWinCtrl;
class TActionManager;
class TActionClientItem;
class TPopupMenu;
class TMenuItem;
class TKVHauptwinControlRechtsCtrl;
class TqkPaintPanel;
class TPaintBox;
class TSplitView;
class TSpeedButton;
class TImage;
class TFlowPanel;
class TBitmap;
namespace kv::sys {
class TProzessWache;
}

// What later libraries provide to the main window's start and stop comes through their roles: the
// worker threads of the online services and the call book, their handshakes and the eQSL windows
// (mainwin/window/online_rollen.h, ui/menus/callbook_rolle.h), the privacy consent at start
// (mainwin/window/start_zustimmung_rolle.h).

class TkvHauptWin : public TqkForm, public IKVHauptWin, public IqkHauptwinHintergrund {
public:
    explicit TkvHauptWin(TComponent* AOwner);
    ~TkvHauptWin() override;

    // ---- creation, tables, close (run by the program's start)
    void FormCreate();
    void DoOnFormCreate();
    void InitAlleDateien(bool MitHauptwinanpassung, bool MitBrowserZuordnung, bool MitInitZuvuzev, bool MitLeseSetup,
                         bool Programmstart) override;
    void EntferneAlleDateien(bool& Zuvuzev_da, bool auchmem) override;
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void DoFormDestroy();
    // Switches off every enabled timer among c's owned components, and below.
    static void DisableTimer(TComponent* c);
    void StoppeHintergrundAktivitaeten(bool stop, bool& aktiv);
    void SchliessenErneut(TObject* Sender);
    // The window's place, size and state into the layout settings (normal: left, top, width and
    // height; maximised: left and top), written with the settings at the end.
    void SpeicherFensterKoordinaten();
    // Applies the stored place, size and state (maximised without a stored normal place).
    void InitFensterGroesse();

    // ---- show and start timer
    void FormShow() override;
    void startfenstertimerTimer(TObject* Sender);
    void FormActivate() override;
    void AnpassungStartBildschirm(bool mitUpdateProjectname) override;
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FormKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void AppMessage(TMsg& Msg, bool& Handled);
    void zeittimerTimer(TObject* Sender);

    // The greeting of the hour (UTC, "hh"): "Guten Morgen" below 09, "Guten Tag" below 18, else
    // "Guten Abend", translated.
    static String Begruessung(const String& utcStunde);
    // Switches on the look-up caches the program keeps from its start to its end: countries through
    // the prefix object's DXCC dictionary, call list and background data through the call caches.
    static void SchalteSuchCachesEin();

    // ---- window messages of the main window
    void WMHideall_(TMessage& m);
    void WMProgrammBeenden_(TMessage& m);
    void WMRebuild_(TMessage& m);
    void WMSchliessestartfenster_(TMessage& m);
    void WMThreadHandshake(TMessage& m);
    void WMHideallshowsat(TMessage& m);
    void WMZeigeContestbrow_(TMessage& m);
    void WMLENeuOeffnen_(TMessage& m);
    void WMLEFotobox_(TMessage& m);
    // The QSO entry on the main tab, as its menu command opens it.
    void ZeigeQSOEingabe();

    // ---- monitor resolution: the QSO entry leaves the main tab before and comes back after
    void DoFormBeforeMonitorDpiChanged(TObject* Sender, Integer OldDpi, Integer NewDpi) override;
    void DoFormAfterMonitorDpiChanged(TObject* Sender, Integer OldDpi, Integer NewDpi) override;
    bool oeffnelenachdpichange = false;

    // ---- resize and idle work
    // The deferred resize work (100 ms after the first size change of a series).
    void TimerFormresizeTimer(TObject* Sender);
    // One preload step while the mouse rests.
    void timerPreloadsKVHauptTimer(TObject* Sender);
    TTimer* TimerFormresize = nullptr;
    Integer resizelaeufe = 0;  // runs of the deferred resize work
    Integer altstartwidth = 0, altstartheight = 0;

    // ---- start window steps and start-up helpers
    // Step texts of the start window (0 creates and shows it); see the table in the source.
    void DoStartfenster(Integer schritt, Integer position);
    void ZaehleQSOBeiStart(bool anzeigen);
    void KorrigiereWebbrowHtm();
    void ErsetzeFlaggen();
    void WMEQSLInbox_(TMessage& m);
    void WMEQSLErgebnis_(TMessage& m);
    void WMReopenRechts_(TMessage& m);
    // Greeting fade step (tag < 0 fades in, >= 0 fades out).
    void lWillkommenUTCKv2CallTimerTimer(TObject* Sender);

    // ---- main menu and its commands
    void HauptmenueBarResize();
    bool hauptmenuitemstartseiteenabled() const override;
    void InitAuswahlLogsMenue(Integer key);
    // Makes another logbook the active one: ref below 0 the one selected in the logbooks tab (with
    // altspeichern), otherwise logbook ref (the first when ref names none); then the window and
    // the log module follow. UI thread.
    void ProjectAktivieren(Integer ref, bool altspeichern);
    // The 500 ms lock of the module commands: false while it runs (the command does nothing).
    bool Befehlssperre();
    void menueQSOEingabeClick(TObject* Sender);
    void menueLogQSOEingabeClick(TObject* Sender);
    void btnhauptzurueckkv5Click(TObject* Sender);
    void MenueBeendenClick(TObject* Sender);
    void MenueHilfeInfoClick(TObject* Sender);
    void MenueDXClusterClick(TObject* Sender);
    void menueSATClick(TObject* Sender);
    void MenueKartenClick(TObject* Sender);
    void menueExtrasOptionenClick(TObject* Sender);
    void menueExtrasDatenschutzClick(TObject* Sender);
    void menueExtrasUpdateClick(TObject* Sender);
    void menueExtrasSupportcenterClick(TObject* Sender);
    void MenueWebQSOFortschrittImmerClick(TObject* Sender);
    void ZeigeZuvuzev(Byte view, TObject* Sender);
    void StatistikAnzeigen(Cardinal arten);
    void ZeigeDiplome(Byte was);
    // The caption of a command's sender (menu item, action, label or button), trimmed.
    static String SenderText(TObject* Sender);

    // ---- IKVHauptWin
    TCustomForm* Form() override { return this; }
    TKVHauptWinFelder& Felder() override { return felder_; }
    IKVHauptControlLayout* KVHauptControlLayout() override { return nullptr; }
    IRechtsCtrlBasis* RechtsCtrl() override { return TqkForm::RechtsCtrl(); }
    IKVBtnWebQSO* btnWebQSO() override { return nullptr; }
    TControl* StatusPanel() override { return nullptr; }
    TControl* ToolBarHaupt() override { return ToolBarHaupt_; }
    // The top strip, the left panel and the right-hand main area keep their colours when the
    // side-bar colours are set (the status panel, the left edge and the logbook button are not
    // built in this window).
    std::vector<TControl*> PanelsMitEigenerFarbe() override { return {panelhauptoben, panelhauptlinks, container}; }
    TMainMenu*& hauptmenue_() override { return hauptmenue__; }
    TControl*& hauptmenuebar() override { return hauptmenuebar_; }
    TTabSheet* tabweitere() override { return tabweitere_; }
    TPanel* panelschalterlinksrand() override { return nullptr; }
    TqkPaintPanel* pUntergrund() override { return panelStart; }
    TProgressBar* eFortschritt() override { return eFortschritt_; }
    TLabel* eFortschrittlabel() override { return eFortschrittlabel_; }
    TLabel* lopnameDatumKV2utc() override { return lopnameDatumKV2utc_; }
    TSplitView* SplitViewRechts() override { return nullptr; }
    TVirtualImageList* ImageList_20() override { return nullptr; }
    TControl* TitleBarPanel() override;
    TMediaPlayer* MediaPlayer() override { return nullptr; }
    TTetheringManager* TetheringManager() override { return nullptr; }
    TTetheringAppProfile* TetheringAppProfileAppKV() override { return nullptr; }
    TIdUDPServer* IdUDPServer1() override { return nullptr; }
    TTimer* Timerrepainttitlebarpanel() override { return Timerrepainttitlebarpanel_; }
    TTimer* TimerFernwartung() override { return TimerFernwartung_; }
    TTimer* timerPreloadsKVHaupt() override { return timerPreloadsKVHaupt_; }
    void FormResize() override;
    void pUntergrundResize() override;
    void TimerrepainttitlebarpanelTimer() override;
    // Places the title bar's buttons and texts clear of the right-hand panel's strip (UI thread).
    void TitelleisteNeuPlatzieren();
    void menFarbschemaKontrastVerstaerkungClick() override;
    TWinControl* getVisibleP() override;
    // ---- what the start background's painter reads (UI thread); the start photos, their
    // captions and the calendar come with the start screen.
    TqkPaintPanel* UntergrundPanel() override { return panelStart; }
    TWinControl* panelhauptrechts() override { return container; }
    TBitmap32* tbfotos2() override { return nullptr; }
    TBitmap32* tbfotos3() override { return nullptr; }
    TControl* lFotoTitel() override { return nullptr; }
    TControl* lFotoAutor() override { return nullptr; }
    bool KalenderSichtbar() override { return false; }
    bool isVisibleP(TWinControl* c) override;
    void setVisibleP(TWinControl* c, bool visible, TTabSheet* ts, bool setzevisible) override;
    bool hideall_(bool mitStartbildschirm, bool doppeltloeschen) override;
    void SetHauptLinksVisible(Byte wert, bool hauptseite) override;
    void AnpassungNachZoom(bool erzwingen) override;
    void SchliesseRechtsCtrl() override { TqkForm::SchliesseRechtsCtrl(); }
    void AnpassungPixelsPerInch(TWinControl*) override {}
    void KorrekturSpeedButtons(TWinControl*) override {}
    void hauptmenuemerge(TMainMenu* tm, bool einfuegen) override;
    void InitHauptMenue() override;
    void EnableHauptmenueItemStartseite(bool enabled) override;
    void EnableHauptmenueItem(const String& caption, bool enabled) override;
    void HauptmenueOwnerDraw(bool) override {}
    void SetStyleNames(const String&, const String&) override {}
    void StarteHotImport() override;
    void ReinitProjectUndQSO() override;
    void UpdateProjectName() override;
    void CatUmschaltung(Byte trx, bool manuell) override;
    void ErsatzMenueDaten(const String& s, TColor& color, Integer& menueGradienttop, Integer& mheight, TPicture* image,
                          Integer id) override;
    void SetVorschaltbild(const String& caption, enumPaintPanelMuster m, enumThemaMusterID t) override;
    void ZeigeWebQSOFertig(const String&, const String&, const String&, const String&, const String&) override {}
    void ZeigeExternADIFFertig(const String&) override {}
    void SendeSuchabfrage(Integer browid, const String& suchbegriff, const String& sql) override;
    void HauptwinFkt(enumNebenFkt ff, const String& s) override;
    String NebenFunktionen() override;
    String NebenKeywords() override;
    void AnpassungNachZoomVorab() override;
    void CheckAction(const String& s, bool c) override;
    bool NeueVersionAngezeigt() override { return false; }
    void OeffneRechtsWeb() override;

    // ---- custom title bar (haupt_titelleiste.cpp): a panel over the menu bar with the title
    // picture, the release and clock texts and the zoom and contrast buttons.
    void InitTitelleiste();
    bool TitelleisteEin() const { return titelleisteEin_; }
    // Step of the clock tick: places, colours and fills the title bar.
    void TitelleisteImTakt();
    void TitleBarPanelPaint();
    // The title texts (step of TitelleisteImTakt).
    void Titeltexte();
    Integer RechtsStreifenLinks();
    Integer titelOpazitaet_ = 255;  // of the title pictures
    // The logbooks in the list, counted once a minute (title texts, start page elements).
    void ZaehleLogbuecher();
    Integer anzahlLogbuecher_ = 0;
    String logbuecherGezaehltUm_;
    // Which start page elements show (clock tick in the new look).
    void StartseiteElementePlatzieren();
    TqkPaintPanel* TitleBarPanel_ = nullptr;
    TPaintBox* titelflaeche_ = nullptr;
    TImage* svgtitlelogo = nullptr;
    TImage* svgtitle_eng = nullptr;
    TLabel* ltitlebarrelease = nullptr;
    TLabel* lTitlebarUTC = nullptr;
    TLabel* ltitlebarreleasetemp = nullptr;
    TLabel* lTitlebarUTCtemp = nullptr;
    TLabel* lTitlebarLogoersatz = nullptr;
    TLabel* lTitlebarLogoersatztemp = nullptr;
    TLabel* ltitlebarzoom = nullptr;
    TPanel* ptitlebarzoomplus = nullptr;
    TPanel* ptitlebarzoomminus = nullptr;
    TPanel* ptitlebarzoomkontrast = nullptr;
    TSpeedButton* ltitlebarzoomplus = nullptr;
    TSpeedButton* ltitlebarzoomminus = nullptr;
    TSpeedButton* ltitlebarzoomkontrast = nullptr;
    TTimer* Timerrepainttitlebarpanel_ = nullptr;
    // The title texts of the last full computation: client width, logbook name, UTC "hh:mm", the
    // arrangement chosen (0 to 9) and the two texts.
    Integer alttimerzeitclientwidth = 0;
    String altzeittimerlog, alttimerzeitzeit;
    Integer altzeittimeranordnung = 0;
    Integer altzeittimerminuslinks = 0;  // the minus button's place at the last computation
    String stitlelinks, stitlerechts;
    Integer titeltexteBerechnet = 0;  // full computations of the title texts

    // ---- left tool bar, mouse timer, minimised program (haupt_links.cpp)
    void MouseTimerTimer(TObject* Sender);
    void TimerOeffneHauptLinksTimer(TObject* Sender);
    void timerhideTimer(TObject* Sender);
    void AppMinimize(TObject* Sender);
    // The tool bar's background lays out the module buttons and the quick-start buttons below them.
    void paneltoolbarhauptuntergrundResize(TObject* Sender);
    TSplitView* SplitViewLinks = nullptr;
    TPanel* panelhauptlinks = nullptr;
    TPanel* paneltoolbarhauptuntergrund = nullptr;
    TPanel* ToolBarHaupt_ = nullptr;
    TFlowPanel* FlowPanelToolbar = nullptr;
    TSpeedButton* btnqsllabel_ = nullptr;
    TSpeedButton* btnZeigeKalender = nullptr;
    TPanel* pFlowPanelToolbarMinZuMax = nullptr;
    TTimer* MouseTimer = nullptr;
    TTimer* TimerOeffneHauptLinks = nullptr;
    TTimer* timerhide = nullptr;
    bool panelhauptlinksvisible = false;
    TWindowState windowstatevorhidec = wsNormal;
    bool windowstatevorhidecDa = false;
    bool warMinimiert_ = false;

    // ---- start picture and the label windows' menu (haupt_menue_merge.cpp)
    void Button1Click(TObject* Sender);
    void Hauptbildndern1Click(TObject* Sender);
    TPopupMenu* PopupMenuImageFotos2 = nullptr;

    // ---- start page commands, chat poll, start page panel refresh (haupt_startseite.cpp)
    // "QSL-Druck": the QSL overview, or in the older looks the QSL-kind question (101 labels,
    // 102 eQSL, 103 LoTW; anything else does nothing).
    void btnqsllabel_Click(TObject* Sender);
    // Shows or hides the start page's calendar; without a start screen or a sender the calendar
    // window shows.
    void btnZeigeKalenderClick(TObject* Sender);
    // The start screen's "DX-Alarm klein" tile: the cluster, then its reduced view.
    void MenueDXClusterClickKlein(TObject* Sender);
    // Every 60 s: new chat messages, when the chat polls by itself and the entry is not shown.
    void TimerChatTimer(TObject* Sender);
    // The deferred refresh of the start page's right-hand panel (waits while the databases are shut).
    void TimerAktualisiereRechtsTimer(TObject* Sender);
    TTimer* TimerChat = nullptr;

    // ---- further commands (haupt_befehle.cpp)
    void menueLogImportClick(TObject* Sender);
    void menueLogExportClick(TObject* Sender);
    void menueLogWechselnClick(TObject* Sender);
    void menueExtrasOnlineLogClick(TObject* Sender);
    void menueExtrasCalldatenClick(TObject* Sender);
    void menueExtrasBildertauschClick(TObject* Sender);
    void menueExtrasBackupClick(TObject* Sender);
    void menueExtrasSynchronisationClick(TObject* Sender);
    void menueExtrasEQSLClick(TObject* Sender);
    void menueExtrasLotWClick(TObject* Sender);
    // The start screen's map tiles: the map on the main tab in the tile's view.
    void MenueKartenClickWelt(TObject* Sender);
    void MenueKartenClickDL(TObject* Sender);
    void MenueKartenClick10000(TObject* Sender);
    void MenueKartenClick6000(TObject* Sender);
    void MenueKartenClick3000(TObject* Sender);
    void MenueKartenClick1000(TObject* Sender);
    // The forum and media pages of the product web site.
    void MenueHilfeForumClick(TObject* Sender);
    void MenueHilfeMediathekClick(TObject* Sender);
    // Progress of the log export: state 0 start, 1 a record done, 2 end.
    void OnFortschrittExport(Integer zustand, Integer position, Integer maximum, const String& text, bool& abbruch);
    std::unique_ptr<TFortschrittWinCtrl> FortschrittExportWinCtrl;
    // Watches the remote-maintenance program the window started; its end brings the rating.
    void FernwartungBeobachten(std::unique_ptr<kv::sys::TProzessWache> wache);
    // The rating window after remote maintenance.
    void FernwartungBewerten();
    void TimerFernwartungTimer(TObject* Sender);
    TTimer* TimerFernwartung_ = nullptr;
    std::unique_ptr<kv::sys::TProzessWache> fernwartung;

    // ---- state (all false or zero at creation)
    bool allfilesopen = false;
    bool IsamInitialisiert = false;
    bool forminitok = false;
    bool warformdestroy = false;
    bool inpreload = false;
    bool closeverlangtinpreload = false;
    bool startcw = false;
    bool informactivate = false;
    bool warunsichtbar = false;
    bool InTimerMenuPoints = false;
    bool InTimerMenuPointsZu = false;
    TWindowState windowstatevorhide = wsNormal;
    TDateTime TodayI = 0;
    TDateTime startzeit = 0;
    TDateTime startdatum = 0;
    // The exit code when the program ended from inside the window (0 for none).
    int Abbruchcode = 0;

    // ---- controls and timers
    TPanel* panelhauptoben = nullptr;
    TLabel* lCall = nullptr;
    TLabel* lUhr = nullptr;
    TPageControl* container = nullptr;
    TTabSheet* tabaktuell = nullptr;
    TTabSheet* tabweitere_ = nullptr;
    // The start page: the painted background panel; its labels lie on its image surface.
    TqkPaintPanel* panelStart = nullptr;
    TLabel* lWillkommenUTCKv2Call = nullptr;
    TLabel* lopnameDatumKV2utc_ = nullptr;
    TLabel* laktlogbuchlinks = nullptr;
    TLabel* lAktZuvuzev = nullptr;
    TLabel* eFortschrittlabel_ = nullptr;
    TProgressBar* eFortschritt_ = nullptr;
    TTimer* zeittimer = nullptr;
    TTimer* startfenstertimer = nullptr;
    TTimer* CloseMeldungTimer = nullptr;
    TTimer* TimerAktualisiereRechts = nullptr;
    TTimer* timerPreloadsKVHaupt_ = nullptr;
    TLabel* lUTC = nullptr;
    TLabel* lLocal = nullptr;
    TTimer* lWillkommenUTCKv2CallTimer = nullptr;
    bool lWillkommenUTCKv2Callkomplett = false;
    TTimer* timertoolbar = nullptr;
    TActionManager* actionmanager = nullptr;
    TActionClientItem* hauptMenuItemBarStartseite = nullptr;
    // The red background of "Startseite" while it is enabled; made once, kept.
    std::unique_ptr<TBitmap> hauptMenuItemBarStartseitebmp;
    bool hauptmenuneulayout = false;
    bool inInitHauptMenue = false;
    TPopupMenu* auswahllogsmenue = nullptr;
    TPopupMenu* PopupWebQSO = nullptr;
    TMenuItem* MenuItemWebQSOFortschrittImmer = nullptr;
    // The progress window "Warte auf Programmende" while a statistics window still computes.
    std::unique_ptr<TFortschrittWinCtrl> CloseMeldungCtrl;


    // ---- zoom, contrast and colour schemes (haupt_zoom.cpp)
    // The effective zoom: 100 design units in pixels times PageSkal / 100, halves to even.
    Integer AktZoomProzent();
    void ZoomSchritt(bool hoch);
    // Keeps the effective zoom between 100 and 400.
    void ZoomGrenzenPruefen();
    void ltitlebarzoomminusClick(TObject* Sender);
    void ltitlebarzoomplusClick(TObject* Sender);
    void ltitlebarzoomkontrastClick(TObject* Sender);
    // Sets up the colour-scheme popup's entries as it opens.
    void BereitePopupFarbschema();
    // The scheme switch; code 0 Bunt, 1 Dunkel, 2 Kontrast, 3 Klassisch, 4 Nacht (KV6), 5 Win10
    // (KV6), 6 Bunt (KV2).
    void menFarbschemaUmschaltung(Integer code);
    void lsqlmonitorClick(TObject* Sender);
    void lvideoClick(TObject* Sender);
    TLabel* lsqlmonitor = nullptr;
    TLabel* lvideo = nullptr;
    TPopupMenu* PopupFarbschema = nullptr;
    TMenuItem* menFarbschemaBunt = nullptr;
    TMenuItem* menFarbschemaDunkel = nullptr;
    TMenuItem* menFarbschemaKontrast = nullptr;
    TMenuItem* menFarbschemaKV6 = nullptr;
    TMenuItem* menFarbschemaBuntKV6 = nullptr;
    TMenuItem* menFarbschemaNachtKV6 = nullptr;
    TMenuItem* menFarbschemaKontrastKV6 = nullptr;
    TMenuItem* menFarbschemaKV2 = nullptr;
    TMenuItem* menFarbschemaHimmelblauLE = nullptr;
    TMenuItem* menFarbschemaWeissLE = nullptr;
    TMenuItem* menFarbschemaTrennerLE = nullptr;
    TMenuItem* menFarbschemaKontrastVerstaerkung = nullptr;
    TMenuItem* menFarbschemaEinstellungen = nullptr;

    // ---- the start page's right-hand panel (haupt_rechts.cpp)
    void ErzeugeHauptControlRechtsCtrl();
    void FreigebenHauptControlRechtsCtrl();
    void DoFormInitRechtsCtrl() override;
    void DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) override;
    void AktualisiereRechts();
    std::unique_ptr<TKVHauptwinControlRechtsCtrl> HauptControlRechtsCtrl;

    // ---- hot import, app tethering, synchronisation (haupt_hotimport.cpp)
    void TestIconImport();
    void TimerHotimportTimer(TObject* Sender);
    // App tethering, only with the app link on: pairs with the secret kept in the Secret Service;
    // nothing starts when none is kept, the store cannot be read or the secret is empty.
    void StarteTethering();
    // A resource received from the app (index as in the profile's list) with its value.
    void TetherResourceReceived(Integer index, const String& wert);
    // The resource names of the app profile (the synchronisation prefixes some with "c").
    std::vector<String> TetherResourcen;
    AnsiString HotImportName;
    TTimer* TimerHotimport = nullptr;
    bool synchronisationOffen = false;
    // The command-line arguments of the program (the first names a file for the icon import).
    std::vector<String> Aufrufargumente;

    // ---- function search, what-is-new, remote maintenance, backup choice (haupt_funktionen.cpp)
    void MenueHilfeFernwartungClick(TObject* Sender);
    // The backup choice with background work stopped.
    void ZeigeBackupWahl();
    // The intro picture that module windows show on the main tab while they are being built.
    TqkPaintPanel* pVorschaltbild = nullptr;
    TPanel* pVorschaltbildTitel = nullptr;
    TLabel* lVorschaltbildTitel = nullptr;

protected:
    void Resize() override;

private:
    void Prot(const String& s);
    void Trace(const String& s, Integer einaus = 0);
    void Beende(int code);
    void BaueOberflaeche();
    void BaueWebQSOMenue();
    // The title-bar zoom controls, the scheme popup and the timers of the later parts.
    void BaueErweiterung();
    // A module takes the main tab: the start screen goes, "Startseite" becomes usable.
    void VersteckeStartbildschirm();
    void ZeigeZuvuzevHinterErgebnis();
    void UhrUndTitel();
    void WaehleLogbuch();
    bool InFormShow_ = false;
    bool Abbruch_ = false;
    bool erstervorladeschritt_ = false;
    bool titelleisteEin_ = false;
    void BaueTitelleiste();
    void BaueLinks();
    void SchliesseExportFortschritt();
    void ZeigeKarte(const String& stichwort);
    bool hotimportgestartet_ = false;  // hot import and tethering started  // the start ended the program (exit code set)
    TKVHauptWinFelder felder_;
    TMainMenu* hauptmenue__ = nullptr;
    TControl* hauptmenuebar_ = nullptr;
    TWinControl* sichtbarAufHaupttab_ = nullptr;
    std::unique_ptr<Tssobject> prot_;
};

// The main window while it exists, else none.
TkvHauptWin* KVHauptWin();
// The page of the main tab that modules put their window on; none without a main window.
TWinControl* HauptTab();

namespace kv::detail {
// Stand-in for the end of the program that the window asks for (tests); empty: BeendeProgramm.
std::function<void(int)>& HauptwinProgrammEnde();
}  // namespace kv::detail
