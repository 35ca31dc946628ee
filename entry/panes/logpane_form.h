// TLogeingam_LogForm: the log pane of the QSO entry. The form is never shown on its own: its main
// panel moves into the entry window's lower left panel, and the form supplies the list of the
// logbook's QSOs with its caption bar and folding button bar, the list's views around the typed
// call (the call range, the reduced view after a save, the restricted view after the call field
// was left, one call on request), the count labels, the list view of each entry tab and the
// commands of its buttons and menus, which its function object carries out.
#pragma once

#include "entry/panes/logpane_hooks.h"
#include "entry/window/le_teile.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/qk_splitview.h"
#include "ui/widgets/qk_webbrowser_extern.h"

#include <memory>

class TLogEingabeAM;
class TdbPrefix;
class TDBGrid;

class TLogeingam_LogForm : public TqkForm {
public:
    // Init and FormCreate: builds the form, moves its main panel into the entry window's
    // `paneluntenlinks`, creates the function object and the QSO list controller.
    explicit TLogeingam_LogForm(TLogEingabeAM* owner);
    ~TLogeingam_LogForm() override;
    // The main panel lives in the entry window, which may free it (with the list) first.
    void Notification(TComponent* component, TOperation operation) override;

    // --- look and life
    void DoOnCreate(bool initialformcreate, bool& datenerstellt);
    void ResetLayout();
    void OnChangebrLayout(TObject* Sender);
    void Activate(bool MitBrow, TObject* Sender, bool MitLock);
    void AktiviereFenster(bool aktiv, bool selected, bool mouseover);
    // Arranges the lower bar: the command buttons, or the "Funktionen" button when they do not fit.
    void panelZuvuzevUnten_Resize();
    // The lower bar opens on mouse enter and folds on leave (as the log defaults allow), at once
    // or animated.
    void SetPanelAnimation();
    void StartPanelAnimation(bool enterleave, bool sofort);
    // The bar's heights: opened, and folded to the compact bar.
    static Integer OffenHoehe();
    static Integer KompaktHoehe();
    void AnpassungNachZoom(bool erzwingen) override;
    void SaveSpalten();
    void DoFormCloseOderHide() { SaveSpalten(); }
    void PreDestroy();
    void AktualisierelZuvuzevCaption();
    void AktualisiereListenVonRechts(bool mitspalten, bool mitupdate);

    // --- the list around the typed call
    void UpdateBrowInCallChange(const String& call, bool& restarttimer);
    // The pending refresh of the list for the typed call at once; nothing when none is pending.
    void TimerUpdateLELogBrowSofort();
    void UpdateBrowInPreeingabe1(bool waraendern, bool mitupdatealles, bool LogReduziertAnzeigen, Integer& datref,
                                 enumBrowRefMode& refmode, Integer& doresetbrow, bool loeschefilter);
    void UpdateBrowInPreeingabe2(bool LogReduziertAnzeigen, Integer datref, enumBrowRefMode refmode, Integer doresetbrow);
    void setLogWirdReduziertAngezeigt(bool b);
    void AnzeigeFuerCall(const String& acall);
    void lZuvuzevEintraegepanelMinClick(TObject* Sender);
    void EinschraenkungAnsicht(const String& akey);
    void EinschraenkungAnsichtZurueck();

    // --- counts, tab views, smaller list operations
    void ZaehleUpdate_EintraegeSchnellStartTimer(const String& ACall);
    void ZaehleUpdate_EintraegeSchnellPrim(const String& ACall);
    void AnpassungllogbuchEintraege(Integer anz, const String& acall);
    void UpdateZuvuzeveintraege();
    void WerteFuerTabSettings(TLETabListe& t);
    void InitAusTabSettings(const TLETabListe& t);
    // Entering a tab: when the tab's QSO table has another driver than the list (the tab works on
    // another logbook), the list is bound to it in the tab's key and range; true then.
    bool TreiberWechselNachTabChange(const TLETabListe& t);
    // The current tab changed its logbook: the list is bound to the tab's new QSO table.
    void LogAendern();
    void ZeigeCalls(const String& call, Integer Ref);
    void ClearBrow();
    void RefreshBrow();
    void SetzeBrowAufLetztenDS();
    Integer GetCurrent();
    void MerkeQSOsInDB();
    void resetbeistart();
    void ResetBrowIndexDatum();
    void ResetBrowIndexmanual();
    // Only while the data access is held back: releases it and prepares the next QSO; true then.
    bool InitBrowInLocktimer();
    void Updatebrowser(Integer ref);
    // The deferred list refresh for the typed call stops.
    void Stoppe_TimerUpdateLELogBrow();
    // A new row of the list goes to the statistics, map and quick-check panes (once per row).
    void LogBrowOnAfterScroll();
    void AfterScroll(Integer aref);

    // --- commands of the buttons and menus
    void btnZuvuzevNeuKv4Click(TObject* Sender);
    void btnZuvuzevAendernKv3Click(TObject* Sender);
    void btnZuvuzevKopieKv4Click(TObject* Sender);
    void Loeschen();
    void btnZuvuzevSucheKv3Click(TObject* Sender);
    void btnZuvuzevSetupKv3Click(TObject* Sender);
    void KopierenfrEMail1Click(TObject* Sender);
    void DNLogdrucken1Click(TObject* Sender);
    // "Export ADIF": in the express layout the express export (code 6), else the list's ADIF export.
    void menZuvuzevExportADIFClick();
    // The express export: 6 ADIF, 7 Cabrillo, 8 EDI, 9 STF.
    void XPressExport(Byte ziel);
    // The QSL choices of the "Eingang" button from the settings' marks.
    void BaueQSLPopup();

    // --- the favourites browser beside the list
    // Switches the browser on (in its stored place and size, the last favourite reopened when so
    // set) or off (its size stored).
    void ZusatzBrowserAnAus();
    bool ZusatzBrowserVisible() const;
    // The favourites menu from the settings: "address[caption]" entries separated by ",".
    void BaueFavoritenMenue();
    // Shows a favourite's address (http and https only) and remembers it as the last one.
    void ZeigeFavorit(const String& adresse);
    void qkWebbrowZusatzBtnEinstellungenClick(TObject* Sender);
    void SplitterWebbrowserZusatzMoved(TObject* Sender);
    // The log pane form of an entry window, none without one.
    static TLogeingam_LogForm* Von(TLogEingabeAM* w);

    // --- state
    TLogEingabeAM* LEOwner = nullptr;
    std::unique_ptr<ILogPaneFkt> Ctrl;
    std::unique_ptr<ILogPaneListe> QSOBrowCtrl;
    String origllogbuchcaption;
    bool logbrownichtneuzeichnen = false;
    Integer ZuvuzevEintraegeRef = 0;
    String ZuvuzevEintraegeC;
    String reduziertFilter;
    bool LogWirdReduziertAngezeigt_ = false;
    bool AnzeigeAktRufzeichen = false;
    Integer altref = -1;
    String TimerZaehleUpdateEintraegeSchnellCall;
    Integer QSOsInDB = 0;
    Integer panellogbuchuntenheight = 0;

    // --- controls (names of the design)
    TqkPaintPanel* pForm = nullptr;
    TqkPanel* panelZuvuzevUG = nullptr;
    TqkPaintPanel* panelZuvuzevLog = nullptr;
    TqkBrow* BrowZuvuzev = nullptr;
    TqkHorizSplitView* panelZuvuzevUnten_ = nullptr;
    TqkPaintPanel* panelbuttonslogbuchkv4min_ = nullptr;
    TLabel* lZuvuzevEintraegepanelMin = nullptr;
    TqkBitBtn* btnZuvuzevBtnMax = nullptr;
    TqkPaintPanel* panelbuttonsZuvuzev = nullptr;
    TqkPaintPanel* panelbuttonsZuvuzevKv4 = nullptr;
    TLabel* llogbucheintraegepanelButtons_caption = nullptr;
    TLabel* llogbucheintraegepanelButtons_anzahl = nullptr;
    TqkPaintPanel* panelbuttonslogbuchrechtsKv4 = nullptr;
    TqkPaintPanel* panelbuttonslogbuchlinksKv4 = nullptr;
    TqkPaintPanel* panelZuvuzevOben = nullptr;
    TLabel* lZuvuzevCaption_ = nullptr;
    TqkBitBtn *btnZuvuzevNeuKv4 = nullptr, *btnZuvuzevEingangKv4 = nullptr, *btnZuvuzevAendernKv4 = nullptr;
    TqkBitBtn *btnZuvuzevKopieKv4 = nullptr, *btnZuvuzevLoeschenKv4 = nullptr, *btnZuvuzevSucheKv4 = nullptr;
    TqkBitBtn *btnZuvuzevZoomKv4 = nullptr, *btnZuvuzevSetupKv4 = nullptr, *btnDNLog = nullptr;
    TqkBitBtn *btnZuvuzevFunktionen = nullptr, *btnZuvuzevChat = nullptr, *btnZuvuzevGlossan = nullptr;
    TPopupMenu *popupqsl = nullptr, *PopupZuvuzev = nullptr;
    TMenuItem *menZuvuzevExportTrenner = nullptr, *menZuvuzevExportADIF = nullptr, *menZuvuzevExportCabrillo = nullptr;
    TMenuItem *menZuvuzevExportEDI = nullptr, *menZuvuzevExportSTF = nullptr;
    TqkPanel* panelWebbrowserZusatz = nullptr;
    TqkPaintPanel* panelWebbrowserZusatzOben = nullptr;
    TqkWebbrowSystem* qkWebbrowZusatz = nullptr;
    TSplitter* SplitterWebbrowserZusatz = nullptr;
    TPopupMenu* popupfavoritenzusatz = nullptr;
    TqkBitBtn *btnWebbrowZusatzFavoriten = nullptr, *qkWebbrowZusatzBtnEinstellungen = nullptr;
    TqkBitBtn* qkWebbrowZusatzBtnObenschliessen = nullptr;
    TTimer* TimerZaehleUpdateEintraegeSchnell = nullptr;
    // The deferred list refresh while a call is typed (speed mode): row and key of the last request.
    TTimer* TimerUpdateLELogBrow = nullptr;
    // With LEVerzoegerung the map and the quick check follow a new row 500 ms later (row in Tag).
    TTimer* timerUpdateLEKarteBeiLogScroll = nullptr;
    TTimer* timerUpdateLEQuickCheckBeiLogScroll = nullptr;

private:
    // The bar has opened or folded.
    void UntenFertig(bool offen);
    const TLogVorgabe* Vorgabe() const;
    bool Express() const;
    bool LogCheck() const;
    bool NormalLog() const;
    // The list's sort index of the home order (the date, or the date downwards).
    Integer SortIndexDatum();
    void Start_TimerUpdateLELogBrow(Integer ref, const String& key);
    String FilterCall(Integer feld, const String& wert);
    String DXCCVonCall(const String& call, const String& vorgabe);
    void LabelStil(bool klickbar);
    // The row reference of the data set's current row (column "hrowID"), 0 without one.
    Integer ZeileDesDatensatzes();
    void VerbindeAfterScroll();
    void VerbindeRechtsklick();
    // Both button panels take the width of their visible buttons.
    void PasseKnopfleistenAn();
    // Binds the list to the current tab's logbook and QSO table (views `ansichten`, key, range).
    void BindeListe(enumsetbrLayoutInhalt ansichten, Integer keynr, const String& lkey, const String& hkey);
    Integer timerRef_ = 0;
    String timerKey_;
    std::unique_ptr<TdbQSO> dbFeld_;  // the list's field object on the entry's logbook
    TDBGrid* rechtsklickGrid_ = nullptr;  // the grid whose right click moves its row
};
