// TqkBrow: the standard record list. A painted panel with head, grid area and footer that shows
// the records of one table in the order of one key, limited to a key range, through one of four
// display controllers; it leaves every decision about its records to the window that hosts it
// through events. It owns its page engine (TKBrowser), which holds the key number, key range and
// driver for every display.
#pragma once

#include "platform/vcl/buttons.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/smallctrls.h"
#include "platform/vcl/stdctrls.h"
#include "storage/table_types.h"
#include "ui/browser/brow_anzeige.h"
#include "ui/browser/brow_typen.h"
#include "ui/browser/brow_zustand.h"
#include "ui/browser/kbrowser.h"
#include "ui/layout/brow_resize.h"
#include "ui/layout/layout_nachbarn.h"
#include "ui/widgets/qk_brow_besitzer.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_panel.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

class TdbBase;
class TqkForm;
class TDBGrid;
class TFDQuery;
class TqkBitBtn;
class TToolBar;

// The owner's search panel beside a list (the data lists' search box): it follows the list's
// maximised state.
class IqkBrowSuchpanel {
public:
    virtual ~IqkBrowSuchpanel() = default;
    virtual void AnpassungMaxMin() = 0;
};

class TqkBrow : public TqkPaintPanel,
                public TKBrowserBesitzer,
                public IqkBrowFormteil,
                public IqkBrowGridBesitzer,
                public IqkBrowLayout,
                public IqkBrowResize {
public:
    explicit TqkBrow(TComponent* AOwner);
    ~TqkBrow() override;

    // --- display and engine
    enumBrowTyp getBrowTyp() const;
    enumTreiberTyp getBrowTreiberTyp() const { return BrowTreiberTyp; }
    TqkBrowAnzeigeCtrl* AktiveAnzeige() const;
    bool ConnectLowBrowser(std::unique_ptr<TKBrowser> ABrowser, const String& AHeader, const String& AFooter);
    virtual bool CanCallLowBrowser();
    virtual void Reinit();
    void ReinitOnce();
    void ChangeTreiber(TdbTreiber* iTreiber);
    void SperreNachUebernahme();

    // --- navigation
    virtual void FirstPage();
    virtual void LastPage();
    virtual void PageDown();
    virtual void PageUp();
    void lwLineDown();
    void UpdateBrowserScreen();
    void InvalidateBrowserScreen(bool komplett);

    // --- keys and position
    Word GetCurrentKeyNr() const;
    void SetKeyNr(Word Value, bool mitanpassungSchalter);
    void SetLowHighKey(const TKeyStr& ALowKey_, const TKeyStr& AHighKey_);
    TKeyStr GetCurrentKeyStr();
    Integer GetCurrentDatRef();
    Integer GetCurrentRec();
    bool GetKeyAndRef(TKeyStr& keystr_, Integer& refnr);
    bool GetRef(Integer& refnr);
    Integer GetCol2KeyVis(Integer acol);
    bool GetCol2CurKeyVis(Integer acol);

    // --- refresh and repositioning
    void SetAndUpdateBrowser(Integer NewRef, enumBrowRefMode RefMode, bool updateerzwingen, const String& Suchmarkierung_);
    void SetAndUpdateBrowserEx(const String& NewKeyStr, Integer NewRef, enumBrowRefMode RefMode, bool updateerzwingen);
    bool RefreshBrow(bool UpdateFallsFehlgeschlagen);
    bool LastResultLocate();

    // --- data sets and query options of the SQL displays
    TDataSet* GetDataSet();
    TDataSet* GetDataTable();
    TControl* GetDBControl();
    Integer FilterCount();
    Integer GetFilterCount() { return FilterCount(); }
    // The list's filter: a condition written by the program; the values it names as ":name" come
    // in `Werte` (name without the colon, value) and are bound whenever the list opens its query.
    using TFDFilterWerte = std::vector<std::pair<String, String>>;
    void SetFDFilter(const String& Filter, bool NoCase, TFDFilterWerte Werte = {});
    const String& GetFDFilter() const { return FDFilter; }
    const TFDFilterWerte& GetFDFilterWerte() const { return FDFilterWerte; }
    // Binds the filter's values to the parameters of the same names in q.
    void BindeFDFilterWerte(TFDQuery& q) const;
    // The filter's values as one text, so that a list that keeps its last query sees them change.
    String FDFilterWerteText() const;
    void SetFDLimit(Integer alimit) { FDLimit = alimit; }
    Integer GetFDLimit() const { return FDLimit; }
    void SetFDGroupBy(const String& agroupby) { FDGroupBy = agroupby; }
    const String& GetFDGroupBy() const { return FDGroupBy; }

    // --- selection marks
    Integer internselect_anzmarkiert() { return Browinternselect->anzmarkiert(); }
    bool internselect_markiert() { return Browinternselect->markiert(); }
    bool internselect_erste() { return Browinternselect->erste(); }
    bool internselect_naechste() { return Browinternselect->naechste(); }
    bool internselect_getDBFeld() { return Browinternselect->getDBFeld(); }
    bool internselect_istmarkiert_FindRef(Integer aref) { return Browinternselect->istmarkiert_FindRef(aref); }
    bool internselect_istmarkiert_ColRow(Integer acol, Integer arow) { return Browinternselect->istmarkiert_ColRow(acol, arow); }
    void internselect_LoescheAlleMarker();
    virtual void AddSelectRow_Current(Integer mode);

    // --- handlers of the list's own parts
    void ScrollOnScroll(TObject* Sender, TScrollCode ScrollCode, Integer& ScrollPos);
    void VertScrollOnScroll(TObject* Sender, TScrollCode ScrollCode, Integer& ScrollPos);
    void VertScrollTimer(TObject* Sender);
    void BrowMouseWheelDown(bool& Handled);
    void BrowMouseWheelUp(bool& Handled);
    void BrowMouseWheel(Integer WheelDelta, bool& Handled);
    void ErsterDatensatzClick(TObject* Sender);
    void LetzterDatensatzClick(TObject* Sender);
    void SeiteRunterClick(TObject* Sender);
    void SeiteHochClick(TObject* Sender);
    void ZeileHochClick(TObject* Sender);
    void ZeileRunterClick(TObject* Sender);
    void DBControlDragOver(TObject* Sender, TObject* Source, Integer X, Integer Y, bool& Accept);
    void DBControlEndDrag(TObject* Sender);
    void CloseButtonOnClick(TObject* Sender);

    // --- initialisation
    bool InitBrowser(Integer browID, TdbBase* idbFeld, Word iStKey, void* iBrWorkP, bool iVarRec, TKeyStr iLowKey_,
                     TKeyStr iHighkey_, bool MitSuche_, TqkForm* SkalForm_, bool reinitfields, bool MitMax_, bool MitHochrunter_,
                     bool KeinTestbrlayout);
    void ResetBrow(Byte sortlistindex, Byte KeyNr, const String& Lkey, const String& HKey, bool aktualisierebrowser,
                   bool resetkeys, enumBrowRefMode RefMode);
    // Sets the layout and marks it in the footer's layout buttons and menu.
    void SetbrLayoutSchalter(enumbrLayoutInhalt l);

    // --- commands, closing, deletion
    virtual bool iProcessPostCommand(TShiftState BS, Word BK, bool Status);
    virtual bool ProcessPostCommand();
    virtual void DoOnEscape() {}
    virtual bool Init_brDats();
    virtual void Entf_brDats();
    virtual bool Init_F_Tasten();
    virtual void Weitere_Befehle();
    virtual bool Before_Loesch();
    virtual String Loesch_Feld();
    virtual bool Datensatz_Loeschen();
    virtual bool Such_Eingabe();
    virtual void CloseBrow(TObject* Sender, bool& CanClose);
    Word GetLastCommand() const { return brLastComm; }
    void SetLastCommand(Word NeuBef) { brLastComm = NeuBef; }
    void iLoeschen_Datensatz();
    bool iAktueller();
    String brFS(const String& s, Byte b);

    // --- sort orders and views: the hooks of the list controller
    virtual void Wechsle_Sortierung(bool aktualisiere);
    virtual void InitSortList();
    virtual void InitAnsicht();
    virtual Integer SortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey);
    virtual TKeyStr SuchFeld2KeyStr();
    Integer AnsichtItemsCount() const { return tsAnsicht ? tsAnsicht->Count() : 0; }

    // --- sort orders and their menu, choosing an order (qkbrow_sortierung.cpp)
    // An order is one entry of tsSortList; a grouped order carries a code of its heading letter
    // (A..F) and its order number in two digits, buffered as "caption(A07)" until the menu exists.
    void Sortlistitemsclear();
    void SortlistItemsadd(const String& caption, const String& gruppe);
    void SortlistItemsadd2(const String& caption, const String& gruppe);
    Integer SortListItemsCount() const { return tsSortList ? tsSortList->Count() : 0; }
    String SortListItems(Integer nr);
    void SetSortlistItems(Integer nr, const String& caption);
    Integer ChangeSortlistItems(const String& sorig, const String& sneu);
    // The list's share of the layout engine's list set-up: creates the sort menu from tsSortList
    // and hangs it on the sort button (with `probe`, the order of the current key is selected),
    // and creates the view menu from tsAnsicht.
    void BaueSortlistMenu(bool probe);
    void BaueAnsichtMenu();
    // Both, after a footer pass.
    void BaueMenues(bool probe);
    void SetSortlistItemIndex(Integer v);
    Integer GetSortlistItemIndex();
    void SetSortlistVisible(bool v);
    bool GetSortlistVisible() const;
    void SetSortlistEnabled(bool v);
    bool GetSortlistEnabled() const;
    // 0 (caption set, width kept), 1 (width changed), 2 (no menu or an empty one); `pos` the menu
    // position of the selected item, -1 when none.
    Byte UpdateSortlistButton(Integer& pos);
    String getSortListCaption();
    void SortListChange(TObject* Sender);
    void SortListChangePrim(TObject* sender, bool updatebrowser, bool resetkeys, bool aktualisierebrowser, Byte KeyNr);
    void SortListNeuOnClick(TObject* Sender);
    // In probe mode: the first order number below `anzahl` whose key number is `key`, else -1.
    Integer SortOrderVonKey(Word key, Integer anzahl);
    bool SortListIstGruppiert = false;
    bool tssortlistvisible = false;
    Integer sortlistitemindexmanuell = 0;

    // --- views and list layouts (qkbrow_ansicht.cpp)
    void Ansichtitemsclear();
    void AnsichtItemsadd(const String& s);
    String AnsichtItems(Integer i) const;
    void SetAnsichtItems(Integer i, const String& s);
    String GetAnsichtItem() const;
    void SetAnsichtItem(const String& Value);
    bool GetAnsichtVisible() const { return btnFooterAnsichtNeu ? btnAnsichtneu_visible : false; }
    void SetAnsichtVisible(bool Value);
    bool GetAnsichtEnabled() const { return btnFooterAnsichtNeu && btnFooterAnsichtNeu->Enabled(); }
    void SetAnsichtEnabled(bool Value);
    void AnsichtChange(TObject* Sender);
    void AnsichtNeuOnClick(TObject* Sender);
    void InitAnsichtDirekt(enumsetbrLayoutInhalt aset, enumbrLayoutInhalt t);
    void ChangebrLayout(enumbrLayoutInhalt neubrLayout, Byte Editmodus, Integer aid, bool keinTestbrlayout);
    Integer FAnsichtItemindex = 0;
    Integer brLayoutListe1ItemWidth = 0, brLayoutListe1ItemHeight = 0;
    Integer brLayoutListe2ItemWidth = 0, brLayoutListe2ItemHeight = 0;
    Integer brLayoutListe3ItemWidth = 0, brLayoutListe3ItemHeight = 0;
    String brLayoutListe1Ueberschrift;
    bool kv5layout = false;

    // --- stored list state (qkbrow_zustand.cpp)
    void speicher_in_registry();
    void lese_aus_registry();
    TRegArr RegArr{};
    bool freeohnespalten = false;

    // --- cell editor mode and grid events (qkbrow_editor.cpp)
    bool GetEditorModus();
    void EditorModusOnClick(TObject* Sender);
    void EditorModusEditSave(bool refresh);
    void EditorModusEditReset();
    void EditorModusEditEnter(TObject* Sender);
    void EditorModusEditExit(TObject* Sender);
    void EditorModusEditOnKeypress(TObject* Sender, Char& Key);
    void BrowGridOnCellclick(TColumn* Column);
    void BrowGridOnKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void BrowGridOnKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void BrowGridOnDoubleClick(TObject* Sender);
    void BrowGridOnMouseEnter(TObject* Sender);
    void BrowGridOnMouseLeave(TObject* Sender);
    void SetRefMode(enumBrowRefMode i);
    String EditorModusEditFieldname;
    bool inkeydown = false;


    // --- header and footer
    void SetHeaderFooter(const String& AHeader, const String& AFooter, TCol2key col2key, TbrFormat brFormat_, const String& sFelder);
    void SetHeaderFooterPrim(const String& AHeader, const String& AFooter, bool Start, const TCol2key& col2key,
                             const TbrFormat& brFormat_, const String& sFelder, bool updateerzwingen, bool aktualisierebrowser);
    const String& GetFooter() const { return lwFooter; }
    void BrowGridMouseMove(TObject* Sender, TShiftState Shift, Integer X, Integer Y);
    void BrowGridMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    void BrowGridMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y);

    // --- grid settings
    void GridSetDefaultdrawing(bool b);
    void GridsetOnDrawColumnCell(TDrawColumnCellEvent handler);
    void GridsetOnDrawDBListeUeberschrift(std::function<void()> handler);
    void GridsetOnDrawDBListeColors(std::function<void()> handler);
    void GridSetPopupMenue(TPopupMenu* m);
    Integer GridColCount() override;
    Integer GridColWidths(Integer index, bool fuerSpeichern, bool formskaliert) override;
    void GridSetColwidths(Integer index, Integer width, bool ausLaden) override;
    void GridSetColwidths(Integer index, Integer width, bool ausLaden, bool formskaliert);
    void GridSetBorderstyle(TBorderStyle bs);
    Integer GridFixedCols();
    void GridSetFixedCols(Integer i);
    void GridSetDefaultRowHeightalt(Integer ZH_skaliert, double SkalFaktor);
    void GridSetDefaultRowHeightFSalt(Integer i);
    void GridSetFontSettingsalt(const String& fname, Integer fsize, double fskal, TFontStyles fstyle);
    void GridMouseToCell(Integer x, Integer y, Integer& acol, Integer& arow);
    // Fonts and row heights: an empty name and size 0 take them from the settings, "-" and -1
    // from the current grid font.
    void GridSetFontSettingsX(const String& fname, Integer fsize, TFontStyles fstyle);

    // --- scaling
    TqkForm* GetSkalForm();
    Integer Wert2ScreenX(Integer i, bool schrift, enumFontFaktor e);

    // IqkBrowFormteil, IqkBrowGridBesitzer, IqkBrowLayout
    void GridFontsNeu() override;
    void SetzeSeitenleistenFarben(TColor panelColor, TColor gridColor, TColor fontColor) override;
    TDBGrid* DatenGrid() override;
    TqkForm* BrowSkalForm() override { return GetSkalForm(); }
    TWinControl* EditorModusEdit() override { return EditorModusEdit_; }
    void SetEditorModus(bool on) override;
    TFont* GridAnzeigeFont() override;
    TFont* DatenListeFont() override;
    double FScale() const override { return FScale_; }
    void ScaleBrow(double ascale) override;
    // While resizeerzwingen is set the list lays itself out at once.
    enumbrLayoutInhalt GetbrLayout() const override { return brLayout; }
    void internselect_ZeichneImg(TCanvas& canvas, const TRect& rect) override;
    // The list as the layout engine's list look adapts it (qkbrow_layout.cpp).
    IqkBrowKv4* Kv4Teil() override;
    void SetResizeerzwingen(bool b) override { resizeerzwingen = b; }
    void BrowResize() override { Resize(); }
    bool resizeerzwingen = false;

    // TKBrowserBesitzer: the string-grid display's row services.
    Integer BrowBuildRow(RowRec& RR) override;
    Integer BrowPerformFilter(RowRec& RR, bool& UseIt) override;
    bool BrowFilterGesetzt() override { return static_cast<bool>(OnPerformFilter); }
    Integer BrowPreCompletePage() override;
    Integer BrowPostCompletePage() override;

    // --- table and engine
    TdbBase* dbFeld = nullptr;
    std::unique_ptr<TKBrowser> PBrowser;
    enumTreiberTyp BrowTreiberTyp = eTreiberSQLite;
    bool lwFInitDone = false;
    String lwHeader, lwFooter;
    bool Datenzugriff_gesperrt = false;
    Integer BrowID = 0;
    TqkForm* SkalForm = nullptr;
    bool MitSuche = false, MitMax = false, MitHochrunter = false;
    bool inInitBrowser = false;
    bool StartOhneAktualisierung = false;
    bool CloseFrage = false;
    bool sperreheaderfooter = false;
    bool keineAktualisierung_bei_wechslesortierung = false;
    bool TextausZelleChanged = false;
    bool Suchfelddontchange = false;

    // --- display
    enumbrLayoutInhalt brLayout = ebrLayoutLang;
    String brLayoutListe1Name, brLayoutListe2Name, brLayoutListe3Name;
    String brLayoutUeberschriftKurz;
    enumThemaMusterID brThemaMusterID{};
    std::unique_ptr<TqkBrowStringGridCtrl> BrowStringGridCtrl;
    std::unique_ptr<TqkBrowDBGridCtrl> BrowDBGridCtrl;
    std::unique_ptr<TqkBrowListViewCtrl> BrowListviewCtrl;
    std::unique_ptr<TqkBrowDBListeCtrl> BrowDBListeCtrl;
    double FScale_ = 1.0;
    // Set by the layout engine's list look: the rounded frame wanted.
    bool brAbgerundet = false;

    // --- keys
    TCol2key brCol2Key{};
    TbrFormat brFormat{};
    String FDHeader, FDFelder;
    bool insetkeynr = false;
    bool SortList2KeyOhneAction = false;
    Integer tssortlistindex = -1;
    Integer tsansichtindex = 0;
    std::unique_ptr<TStringList> tsSortList, tsAnsicht;
    TPopupMenu* SortlistMenu = nullptr;
    TPopupMenu* AnsichtMenu = nullptr;
    bool AnsichtEnabled = true;
    Word brLastComm = 0;

    // --- SQL displays
    String FDFilter;
    TFDFilterWerte FDFilterWerte;
    bool FilterNoCase = false;
    Integer FDLimit = 0;
    String FDGroupBy;

    // --- what the data list reads of the list (set by the list controllers and the stored state)
    bool SearchDESC = false;           // the QSO date sorts downwards
    bool sperreafterscroll = false;    // the owners' after-scroll handlers do nothing meanwhile
    bool sperrecalcfields = false;     // the owners' calculated-field handlers do nothing meanwhile
    bool OhneDrag = false;             // the rows must not be dragged
    std::array<Integer, 3> brLayoutListe1Breakpoints{}, brLayoutListe2Breakpoints{}, brLayoutListe3Breakpoints{};
    TqkPaintPanel* DBListeHeaderPanel = nullptr;  // made by the data list

    // --- selection and drawing
    enumInternSelectType internselect = eInternSelectNone;
    std::unique_ptr<TqkBrowSelect> Browinternselect;
    bool BrowWindowLocked = false;
    String Suchmarkierung;
    TbrRowCol HintLastRowCol{};

    // --- child controls (owned by the list as components)
    TqkPanel* paneltrennerlinks = nullptr;
    TqkMousePanel* HeadPanel = nullptr;
    TqkPaintPanel* CaptionPanel = nullptr;
    TSpeedButton* Closebutton = nullptr;
    TqkPaintPanel* FooterPanel = nullptr;
    TLabel* SortLabel = nullptr;
    TImage* imgFootersucheneu = nullptr;
    TStackPanel* pFooterpanelButtons = nullptr;
    TSpeedButton* btnFooterbrowmax = nullptr;
    TSpeedButton* btnFooterbrLayoutListe = nullptr;
    TSpeedButton* btnFooterbrLayoutDetails = nullptr;
    TSpeedButton* btnFooterbrLayoutKurz = nullptr;
    TSpeedButton* btnFooterbrLayoutIcons = nullptr;
    TSpeedButton* btnFooternachlinks = nullptr;
    TSpeedButton* btnFooternachrechts = nullptr;
    TSpeedButton* btnFooterSeiteHoch = nullptr;
    TSpeedButton* btnFooterSeiteRunter = nullptr;
    TSpeedButton* btnFooternachoben = nullptr;
    TSpeedButton* btnFooternachunten = nullptr;
    TSpeedButton* btnFooterbrowweitere = nullptr;
    TPopupMenu* menbrowweitere = nullptr;
    TMenuItem* menbrLayoutKurz = nullptr;
    TMenuItem* menbrLayoutDetails = nullptr;
    TMenuItem* menbrLayoutListe = nullptr;
    TMenuItem* menbrLayoutIcons = nullptr;
    TLabel* tlfootersortlist_alt = nullptr;
    TqkEdit* eFooterSuchFeld = nullptr;
    TSpeedButton* Closebutton2 = nullptr;
    TqkPaintPanel* GridUntergrund = nullptr;
    TScrollBar* VertScrollBar = nullptr;
    TScrollBar* HorizScrollBar = nullptr;
    TEdit* EditorModusEdit_ = nullptr;
    TImageList* ImageList = nullptr;
    TImageList* ImageListHR = nullptr;
    std::unique_ptr<TBitmap> FBitmap, vbitmap;
    Integer footerpanelheight = 0;
    Integer footerpanelobrand = 0;

    // --- timers (created on first use)
    TTimer* scrollvtimer = nullptr;
    TScrollCode ScrollVScrollCode = scLineDown;
    Integer ScrollVScrollPos = 0;

    // --- events
    TBuildRowFunc OnBuildRow;
    TBrowSimpleProc OnSetHeaderFooter;
    TBrowSimpleProc OnBrowDoppelKlick;
    TBrowGetEditEvent OnBrowTextinZelle;
    TBrowSetEditEvent OnBrowTextausZelle;
    TBrowEditorModusSaveEvent OnBrowEditorModusSave;
    TBrowGetEditEvent OnBrowTextEditmask;
    TBrowSelectCell OnBrowTextSelectCell;
    TBrowSimpleOProc OnBrowCloseBtnKlick;
    TBrowSimpleProc OnBrowEnter;
    TBrowSimpleProc OnBrowSuchfeldEnter;
    TBrowSimpleFunc OnInit_brDats;
    TBrowSimpleProc OnEntf_brDats;
    TBrowSimpleProc OnInit_F_Tasten;
    TBrowSimpleProc OnWeitere_Befehle;
    TBrowSimpleFunc OnDatensatz_Loeschen;
    TBrowGetCaptionStrFunc OnLoesch_Feld;
    TBrowSimpleFunc OnSuch_Eingabe;
    TBrowSimpleFunc OnBefore_Loesch;
    TBrowSimpleProc OnInitSortList;
    TBrowSimpleProc OnInitAnsicht;
    TBrowGetKeyFunc OnSortList2Key;
    TBrowSimpleFunc OnProcessPostCommand;
    TBrowIntFunc OnBrowColWidths;
    TBrowIntFunc2 OnBrowColWidthsEx;
    TBrowSimpleProc OnBrowScroll;
    TBrowIntProc OnAddSelectRow;
    TBrowIntFunc OnFindeSelectRow;
    TBrowSimpleFunc OnGetSelectRow;
    TBrowStringFunc OnSuchFeldChange;
    TBrowGetKeyStrFunc OnSuchFeld2KeyStr;
    TBrowPerformFilterFunc OnPerformFilter;
    TBrowSimpleProc OnPreCompletePage;
    TBrowSimpleProc OnPostCompletePage;
    TBrowSimpleProc OnInternselect;
    TBrowSimpleProc FOnUpdateNachSuche;
    TBrowSimpleProc FOnUpdateNachSetKeyNr;
    TBrowDrawCellProc OnDrawCell;
    TBrowDataSetProc OnCalcFields;
    // Data grid: the shown text of a cell; unset: the stored value.
    TBrowFeldTextFunc OnBrowFeldText;
    TBrowDrawColumnCellProc OnDrawColumnCell;
    TBrowSimpleProc FonSetDBListColors;
    TNotifyEvent OnDoBrowMax, OnChangebrLayout;
    void SetOnUpdateNachSuche(TBrowSimpleProc p) { FOnUpdateNachSuche = std::move(p); }
    void SetOnUpdateNachSetKeynr(TBrowSimpleProc p) { FOnUpdateNachSetKeyNr = std::move(p); }
    void SetOnDoBrowMax(TNotifyEvent e) { OnDoBrowMax = std::move(e); }
    void SetOnChangebrLayout(TNotifyEvent e) { OnChangebrLayout = std::move(e); }

    // --- footer: elements, panel layout, scaling and rows, quick search, hint panel, images
    // Creates the footer elements that are missing; only the separator is worked out again.
    void InitFooterElemente(bool increate);
    void setfooterpanelvisible(bool b);
    void AktivieresuchFeld();
    // Places the footer elements for the footer's width, the list font and the colour scheme.
    void AnpassungPanels();
    // Size changes are gathered for 100 ms (at once while resizeerzwingen is set).
    void Resize() override;
    void ResizePrim(TObject* Sender);
    bool TimerResizeEnabled() const;
    void DoResize();
    // The data list's hint panel over the hovered record; see the footer hint file.
    using TqkPaintPanel::ShowHint;
    bool ShowHint(bool vis);
    void SetSucheAnzahl(Integer i);
    void SuchfeldOnEnter(TObject* Sender);
    void SuchfeldOnExit(TObject* Sender);
    void SuchfeldMouseEnter(TObject* Sender);
    void SuchfeldMouseLeave(TObject* Sender);
    void SuchfeldRahmenMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    void SuchfeldKlick(TObject* Sender);
    // Scaling on the list's form.
    Integer Wert2ScreenX(Integer i, enumFontFaktor e);
    Integer RemFontX(double d, TControl* t);
    Integer brZHoehe();
    Integer brzBreite();
    bool BrowHatEngeZeilen() const;
    double GetRowHeightFaktor() const;
    bool BrowMaxMoeglich() const;
    void Setbrowmax();
    void MenuItemallgDrawItem(TObject* Sender, TCanvas& ACanvas, const TRect& ARect, bool Selected);
    void MenuItemallgMeasureItem(TObject* Sender, TCanvas& ACanvas, Integer& Width, Integer& Height);
    void BrowWeitereOnClick(TObject* Sender);
    void BrowMaxOnClick(TObject* Sender);
    void SuchfeldResetOnClick(TObject* Sender);
    // The quick search.
    void SuchfeldChange(TObject* Sender);
    void SuchfeldOnKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void SuchfeldMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    void SuchfeldTimerOnTimer(TObject* Sender);
    void SuchfeldSQLOnClick(TObject* Sender);
    void cSuchfeldJahrOnChange(TObject* Sender);
    void SuchfeldChangePrim(const String& ss);
    void FootersucheinfoOnClick(TObject* Sender);
    void FootersucheinfoOnResize(TObject* Sender);
    void UpdateNachSuche();
    // The images of the button-bar footer: the sort and layout buttons at size G, the navigation,
    // maximise and arrow buttons and the magnifier; dunkel: the footer's contrast colour is white.
    void FooterBilderSortierung(Integer G, bool dunkel);
    void FooterBilderKnoepfe(Integer G, bool dunkel);
    // Hands the search field, the magnifier and the maximise and more buttons their handlers.
    void VerdrahteFusszeile();

    TToolBar* ToolbarFooterHR = nullptr;
    TCheckBox* checkboxFooterSuchfeldSQL = nullptr;
    TImage* ImageFooterSchnellsuche_alt = nullptr;
    TImage* ImageFooterSortierung_alt = nullptr;
    TqkPaintPanel* btnFooterSortListNeuUG = nullptr;
    TqkBitBtn* btnFooterSortListNeu = nullptr;
    TComboBox* comboboxFooterSuchfeldJahr = nullptr;
    TqkBitBtn* btnFooterAnsichtNeu = nullptr;
    TSpeedButton* btnFooterEdit = nullptr;
    TqkPaintPanel* FooterPanelTrenner = nullptr;
    TShape* shapefootersucheklein = nullptr;
    TSpeedButton* btnfootersuchereset = nullptr;
    TLabel* lFootersucheanzahl = nullptr;
    TSpeedButton* btnFootersucheinfo = nullptr;
    TPanel* pFootersucheinfo = nullptr;
    TLabel* lFootersucheinfotext = nullptr;
    TLabel* lFootersucheinfodatenschutz = nullptr;
    TSpeedButton* btnFootersucheinfoschliessen = nullptr;
    // Set by the owner: a legend in the button-bar footer, and its search panel.
    TWinControl* brLayoutListeLegende = nullptr;
    IqkBrowSuchpanel* ExternSuchpanel = nullptr;
    TqkPaintPanel* brHintPanel = nullptr;
    TLabel* brHintLabel = nullptr;
    TTimer* TimerResize = nullptr;
    TTimer* suchfeldtimer = nullptr;
    enumsetbrLayoutInhalt brLayoutSet = brLayoutBit(ebrLayoutLang);
    bool inanpassungpanel = false;
    bool keinresize = false;
    bool MinSchalterVisible = false;
    bool suchfeldgross = false;
    bool btnAnsichtneu_visible = false;
    bool sortlabel_visible = true;
    bool cSuchfeldJahrVisible = false;
    bool browmax = false;
    bool DatumZeichen = false;
    bool suchfeldtimerintervallgross = false;
    Integer footerpanelfestheight = 0;
    String suchfelds;
    String lupenbild;

protected:
    void Paint() override;
    void KeyDown(Word& Key, TShiftState Shift) override;

private:
    friend class TqkBrowKv4Teil;
    IqkBrowKv4* kv4Teil_ = nullptr;  // owned by the list as a component
    void Aufbau();
    void UpdateNachSetKeyNr();
    // The caption of a layout as the view lists name it.
    String LayoutCaption(enumbrLayoutInhalt l) const;
    bool LayoutAusCaption(const String& c, enumbrLayoutInhalt& l) const;
    void TesteLayout();
    TDBGrid* DBGridDesDisplays() const;
};

namespace kv::detail {
// Arms the cell editor's once-per-run warning again, or disarms it.
void SetzeEditorWarnung(bool offen);
}  // namespace kv::detail

// The glyph of the footer's left and right buttons: the symbol font's chevrons when that font is
// installed.
inline constexpr char16_t kBrowSymbolFont[] = u"Segoe MDL2 Assets";
