// The window every reference list is shown in: a record list with a button bar, a drop-down menu
// of commands, an optional note line and a progress bar for long data functions. A controller
// derived from TDatenListeCtrl gives the table, the row controller and the data functions; it shows
// the list modally (to browse and edit, or to pick one record) or embedded on a host panel of
// another window, where a pick is reported through a callback.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "foundation/screen_service.h"
#include "tables/districts/daten_fkt.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

#include <array>
#include <memory>

class TdbBase;
class TDatenBrowCtrl;
class TDatenListeForm;
class TqkBrow;

// Sent by the list window to itself after a double click picked a row.
constexpr UINT WM_CLOSENACHDOPPELKLICK = WM_APP + 468;

class TDatenListeCtrl : public TObject {
public:
    TDatenListeCtrl() = default;
    ~TDatenListeCtrl() override;
    TDatenListeCtrl(const TDatenListeCtrl&) = delete;
    TDatenListeCtrl& operator=(const TDatenListeCtrl&) = delete;

    // --- the controller's operations
    virtual void InitBrowCtrl() {}
    virtual void PostCreate();
    virtual void PostShow(bool ergebnis) { (void)ergebnis; }
    virtual void Neu();
    virtual void Aendern();
    virtual void Suche();
    virtual void Loeschen();
    virtual void Drucken();
    // The list's current record into UebernahmeRefNr; false when there is none.
    virtual bool Uebernahme();
    virtual bool ListeZusatzfunktion1() { return false; }
    virtual bool ListeZusatzfunktion2() { return false; }
    virtual void StartePreloads() {}
    virtual void EntfernePreloads() {}

    // Shows the list modally; true when the window closed with OK (in pick mode: a record was
    // picked, UebernahmeRefNr holds it). The window is gone when it returns.
    bool Execute();
    // Builds the window and shows its content on aufpanel; returns at once.
    void ErstelleUndShowForm(const TNotifyEvent& FktUebernahme, bool gross);
    void ErstelleForm(const TNotifyEvent& FktUebernahme, bool gross);
    void showform(bool mitzusatzschalter);
    // Marks the list as not shown; true when it was shown.
    bool hideform();
    void DestroyForm();
    void LinkUnterSchalternClick();

    // The name of the stored window position ("Liste" followed by the short name).
    String PositionsName() const { return u"Liste" + ListeKuerzel; }

    TdbBase* browdbfeld = nullptr;  // owned; set by the descendant before Init
    bool MitUebernahme = false;
    TComponent* AOwner = nullptr;
    Cardinal HelpIndex = 0;
    String Caption;
    TDatenListeForm* DatenListeForm = nullptr;
    bool MitNeu = true, MitAendern = true, MitLoeschen = true, MitSuche = true, MitDruck = true;
    bool MitZusatzfunktion1 = false, MitZusatzfunktion2 = false;
    String Zusatzfunktion1caption, Zusatzfunktion2caption;
    String ListeKuerzel;
    TPanel* aufpanel = nullptr;
    bool klein = false;
    TDatenFkt* DatenFkt = nullptr;  // program-wide; set by the descendant before Init
    std::unique_ptr<TDatenBrowCtrl> BrowCtrl;
    Integer UebernahmeRefNr = 0;
    TDatenFortschritt OnFortschritt;
    bool InZusatzFunktion = false;
    String HinweisUnterSchaltern;
    String LinkUnterSchaltern;
    bool Aktiv = false;

protected:
    // The construction step of the descendant's constructor (after it set browdbfeld and DatenFkt).
    void Init(TComponent* AOwner_, bool MitUebernahme_, const String& ListeKuerzel_, TPanel* aufpanel_, bool klein_);

private:
    void Trace(Integer nr) const;
    void SpeicherePosition();
    void LesePosition();
    void FlacheListeFuerHost();
    bool offen_ = false;
};

class TDatenListeForm : public TqkForm {
public:
    using TqkForm::Wert2ScreenX;
    TDatenListeForm(TComponent* aowner, TDatenListeCtrl* Ctrl, bool ModeUebernahme, bool Gross, const String& Caption,
                    const TNotifyEvent& FktUebernahme);
    ~TDatenListeForm() override;

    void OnFortschritt(Byte mode, Integer aktuell, Integer gesamt, bool& abbruchangefordert);
    void VisibleRand(bool b);
    void SetThemaMusterID();
    void getCBounds(TCBounds& bounds, bool& maximized);
    void SetCBounds(const TCBounds& bounds, bool maximized);

    void DoFormAfterMonitorDpiChanged(TObject* Sender, Integer OldDpi, Integer NewDpi) override;
    TqkForm* GetSkalForm() override;

    // --- handlers
    void FormCreate();
    bool FormCloseQuery();
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FormShow();
    void pFormResize();
    void btnNeuClick();
    void btnAendernClick();
    void btnLoeschenClick();
    void btnSuchekv3Click();
    void MenuItemDruckClick();
    void btnEndekv3Click();
    void btnabbruchkv4Click();
    void BrowBrowDoppelKlick();
    void BrowBrowEnter();
    void WMCloseNachDoppelklick();
    void menuitemZusatzfunktion1Click();
    void menuitemZusatzfunktion2Click();
    void TimerPreloadTimer();
    // A drag on border strip i (0 prandl, 1 prandol, 2 prando, 3 prandor, 4 prandr, 5 prandul,
    // 6 prandu, 7 prandur).
    void RandMouseDown(Integer i, Integer X, Integer Y);
    void RandMouseMove(Integer i, TShiftState Shift, Integer X, Integer Y);
    void RandMouseUp();

    bool HatFktUebernahme() const { return static_cast<bool>(FktUebernahme); }

    TDatenListeCtrl* ctrl = nullptr;
    bool ModeUebernahme = false;
    TNotifyEvent FktUebernahme;
    String fCaption;
    bool gross = false;
    bool Zusatzfunktionabbruchangefordert = false;
    std::array<TPoint, 8> pprand{};
    bool altshadow = false;

    TqkPaintPanel* pForm;
    TqkPaintPanel *prando, *prandu, *prandol, *prandor, *prandul, *prandur, *prandl, *prandr;
    TqkPaintPanel* pFormInner;
    TqkPanel* panelLogCheckTitel;
    TLabel* lLogCheckTitel;
    TqkPanel* panelCaptions;
    TqkPanel* panelCaption;
    TqkPanel* panelCaption1;
    TLabel* lCaption1;
    TqkPanel *panelrandlinks, *panelrandrechts;
    TqkBrow* Brow;
    TqkPaintPanel* panelbuttonskv4;
    TqkPanel* panelschalter;
    TqkBitBtn *btnabbruchkv4, *btnEndekv4, *btnSuchekv4, *btnzusatz;
    TProgressBar* ProgressBar;
    TLabel* lHinweisUnterSchaltern;
    TPopupMenu* PopupIOTA;
    TMenuItem *menueitemUebernahme, *N1, *MenuItemNeu, *MenuItemAendern, *MenuItemLoeschen, *MenuItem11, *MenuItemSuche,
        *MenuItemDruck, *menuitemZusatzfunktion1, *menuitemZusatzfunktion2;
    TTimer* TimerPreload;

private:
    // Greys the buttons around a command and undoes it also when the command raises.
    template <class F>
    void MitAusForm(F&& befehl);
    void ButtonLeisteHoehe();
    std::shared_ptr<bool> lebt_ = std::make_shared<bool>(true);
};
