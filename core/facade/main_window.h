// What the facade needs of the main window, its layout object and its right-hand panel. The main
// window implements IKVHauptWin and registers itself with the facade when it is created
// (TProgrammFkt::RegistriereHauptWin) and unregisters before it is destroyed.
#pragma once

#include "core/facade/button_kind.h"
#include "core/facade/paint_type.h"
#include "platform/rtl/types.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"

#include <vector>

// Components of later layers the facade only hands on.
class TTetheringManager;
class TTetheringAppProfile;
class TIdUDPServer;
class TMediaPlayer;
class TSplitView;
class TVirtualImageList;
class TImageCollection;
class TqkPaintPanel;

// Sub-functions of the main window (HauptwinFkt); the values belong to the main window.
enum enumNebenFkt : Byte {};

// The web-QSO button of the main window.
class IKVBtnWebQSO {
public:
    virtual ~IKVBtnWebQSO() = default;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool v) = 0;
    virtual void SetCaption(const String& s) = 0;
    virtual TqkBitBtnKind FqkKindKv5() const = 0;
    virtual void SetFqkKindKv5(TqkBitBtnKind k) = 0;
    // ToLayoutBasis.AnpassungEinButtonKv5(button, blau false, main window).
    virtual void AnpassungKv5() = 0;
};

// The right-hand settings panel of a window.
class IRechtsCtrlBasis {
public:
    virtual ~IRechtsCtrlBasis() = default;
    virtual void Resize(Integer newwidth, Integer newheight, bool mitwidth, bool erzwingen) = 0;
    virtual void ShowHinweis(const String& s) = 0;   // empty: remove the hint
    virtual void ShowZusatz(TControl* c) = 0;       // none: remove the extra control
};

// The main window's layout object (TKVHauptControlLayout).
class IKVHauptControlLayout {
public:
    virtual ~IKVHauptControlLayout() = default;
    virtual void ShowStatusPanel(bool visible) = 0;
    virtual void ClearStatusPanel(bool b) = 0;
    virtual void HideStartbildschirm() = 0;
    virtual void showStartBildschirm() = 0;
    virtual void AktualisiereToolbarhaupt(const AnsiString& titel, bool erzwingen) = 0;
    virtual void InitFensterGroesse(bool komplett) = 0;
    virtual void AllesAktualisieren(bool neuesFarbschema, bool mitStartbildschirm) = 0;
    virtual void UpdateStatusZeile() = 0;

    bool Elementenichtneuzeichnen = false;
    bool sperrenaechstesResetFensterGroesse = false;
};

// Plain flags of the main window that other parts read and write.
struct TKVHauptWinFelder {
    bool keinformresize = false;
    bool keinformshow = false;
    bool closeverlangt = false;
    bool startseiteda = false;
    bool keineCloseFrage = false;
    bool keinAutoBackup = false;
    bool keinWebExportProgrammende = false;
    bool keineMusik = false;
    bool startbildschirmsichtbar = false;
    bool formskaliert = false;
    Integer lastpreloadmouseposx = 0;
    Integer lastpreloadmouseposy = 0;
};

class IKVHauptWin {
public:
    virtual ~IKVHauptWin() = default;

    // The main window as a form (handle, bounds, visibility, colour, pixels per inch).
    virtual TCustomForm* Form() = 0;
    virtual TKVHauptWinFelder& Felder() = 0;
    virtual IKVHauptControlLayout* KVHauptControlLayout() = 0;
    virtual IRechtsCtrlBasis* RechtsCtrl() = 0;   // none when the window has none
    virtual IKVBtnWebQSO* btnWebQSO() = 0;        // none when absent
    // The label with the product notice (recoloured after every settings load); none when absent.
    virtual TLabel* lProduktHinweis() { return nullptr; }
    // The status bar panel, and the panels that keep their own colours when the side-bar colours
    // are set (StatusPanel, panelschalterlinksrand, btnauswahllogs, panelhauptoben,
    // panelhauptlinks_, panelhauptrechts); none when absent.
    virtual TControl* StatusPanel() { return nullptr; }
    virtual std::vector<TControl*> PanelsMitEigenerFarbe() { return {}; }
    // The main tool bar ToolBarHaupt (its colour is read); none when absent.
    virtual TControl* ToolBarHaupt() { return nullptr; }

    // Components and controls (none when absent).
    virtual TMainMenu*& hauptmenue_() = 0;
    virtual TControl*& hauptmenuebar() = 0;
    virtual TTabSheet* tabweitere() = 0;
    virtual TPanel* panelschalterlinksrand() = 0;
    virtual TqkPaintPanel* pUntergrund() = 0;
    virtual TProgressBar* eFortschritt() = 0;
    virtual TLabel* eFortschrittlabel() = 0;
    virtual TLabel* lopnameDatumKV2utc() = 0;
    virtual TSplitView* SplitViewRechts() = 0;
    virtual TVirtualImageList* ImageList_20() = 0;
    virtual TControl* TitleBarPanel() = 0;
    virtual TMediaPlayer* MediaPlayer() = 0;
    virtual TTetheringManager* TetheringManager() = 0;
    virtual TTetheringAppProfile* TetheringAppProfileAppKV() = 0;
    virtual TIdUDPServer* IdUDPServer1() = 0;
    virtual TTimer* Timerrepainttitlebarpanel() = 0;
    virtual TTimer* TimerFernwartung() = 0;
    virtual TTimer* timerPreloadsKVHaupt() = 0;

    // Event handlers called directly.
    virtual void FormShow() = 0;
    virtual void FormActivate() = 0;
    virtual void FormResize() = 0;
    virtual void pUntergrundResize() = 0;
    virtual void TimerrepainttitlebarpanelTimer() = 0;
    virtual void menFarbschemaKontrastVerstaerkungClick() = 0;

    // Main tab.
    virtual TWinControl* getVisibleP() = 0;
    virtual bool isVisibleP(TWinControl* c) = 0;
    virtual void setVisibleP(TWinControl* c, bool visible, TTabSheet* ts, bool setzevisible) = 0;
    virtual bool hideall_(bool mitStartbildschirm, bool doppeltloeschen) = 0;
    virtual void SetHauptLinksVisible(Byte wert, bool hauptseite) = 0;
    virtual void AnpassungStartBildschirm(bool mitProjektname) = 0;
    // TqkForm.AnpassungNachZoom and SchliesseRechtsCtrl of the main window.
    virtual void AnpassungNachZoom(bool erzwingen) = 0;
    virtual void SchliesseRechtsCtrl() = 0;
    // ToLayoutBasis.AnpassungPixelsPerInch(c's parent, true) and KorrekturSpeedButtons(c).
    virtual void AnpassungPixelsPerInch(TWinControl* parent) = 0;
    virtual void KorrekturSpeedButtons(TWinControl* c) = 0;

    // Menu.
    virtual void hauptmenuemerge(TMainMenu* tm, bool b) = 0;
    virtual void InitHauptMenue() = 0;
    virtual void EnableHauptmenueItemStartseite(bool enabled) = 0;
    // Whether the menu's home item ("Startseite") is enabled; false without one.
    virtual bool hauptmenuitemstartseiteenabled() const { return false; }
    virtual void EnableHauptmenueItem(const String& caption, bool enabled) = 0;
    // The classic main menu hauptmenue_ drawn by the window itself (owner-draw, every top-row item but
    // the first with the draw and measure handlers of dummyhauptmenueitemw) or by the style (no
    // owner-draw, no handlers).
    virtual void HauptmenueOwnerDraw(bool ownerDraw) = 0;
    // Style names of the menu bar hauptmenuebar (when present) and of the main window.
    virtual void SetStyleNames(const String& menuebar, const String& fenster) = 0;

    // Tables.
    virtual void InitAlleDateien(bool MitHauptwinanpassung, bool MitBrowserZuordnung, bool MitInitZuvuzev,
                                 bool MitLeseSetup, bool Programmstart) = 0;
    virtual void EntferneAlleDateien(bool& Zuvuzev_da, bool auchmem) = 0;

    // Forwarded unchanged.
    virtual void StarteHotImport() = 0;
    virtual void ReinitProjectUndQSO() = 0;
    virtual void UpdateProjectName() = 0;
    virtual void CatUmschaltung(Byte TRX, bool manuell) = 0;
    virtual void ErsatzMenueDaten(const String& s, TColor& color, Integer& menueGradienttop, Integer& mheight,
                                  TPicture* image, Integer id) = 0;
    virtual void SetVorschaltbild(const String& caption, enumPaintPanelMuster m, enumThemaMusterID t) = 0;
    virtual void ZeigeWebQSOFertig(const String& s, const String& slink1, const String& slink2, const String& slink3,
                                   const String& slink4) = 0;
    virtual void ZeigeExternADIFFertig(const String& s) = 0;
    virtual void SendeSuchabfrage(Integer browid, const String& suchbegriff, const String& sql) = 0;
    virtual void HauptwinFkt(enumNebenFkt ff, const String& s) = 0;
    virtual String NebenFunktionen() = 0;
    virtual String NebenKeywords() = 0;
    virtual void AnpassungNachZoomVorab() = 0;
    virtual void CheckAction(const String& s, bool c) = 0;
    virtual bool NeueVersionAngezeigt() = 0;
    virtual void OeffneRechtsWeb() = 0;
};
