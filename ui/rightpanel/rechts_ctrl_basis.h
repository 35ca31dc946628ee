// The right-hand settings panel of a window (TRechtsCtrlBasis): the window describes it as an
// ordered list of elements bound to its variables; the panel builds controls from the list, copies
// the variables into them and the user's changes back.
//
// The element of a control is found by its Tag: the controls built for element i carry i + 1 and
// are owned by the container of the element's area. Everything runs on the UI thread.
#pragma once

#include "ui/rightpanel/rechts_element.h"
#include "platform/gfx/graphics.h"
#include "platform/vcl/controls.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/rechts_ctrl.h"

#include <array>
#include <memory>
#include <vector>

class TqkForm;
class TControl;
class TWinControl;
class TElementZeilePanel;
class TGridCheckPanel;
class TFensteraufteilungPanel;
class TqkPaintPanel;
class TBitmap;
class TqkToggleSwitch;
class TSplitView;
class TStackPanel;
class TLabel;
class TButton;
class TSpeedButton;
class TShape;
class TPanel;
class TScrollBox;
class TTimer;
class TVirtualImage;
class TPopupMenu;
class TqkVirtButton;
class TCanvas;
class TSVGImage;
class TCustomForm;
class TListBox;

class TRechtsCtrlBasis : public TRechtsCtrlInterface {
public:
    TRechtsCtrlBasis(TqkForm* aownerform, enumHauptModul aModulIndex);
    ~TRechtsCtrlBasis() override;
    TRechtsCtrlBasis(const TRechtsCtrlBasis&) = delete;
    TRechtsCtrlBasis& operator=(const TRechtsCtrlBasis&) = delete;

    // --- the element list
    // arr[0] is a blank entry; element IDs start at 1. altarr is the copy of the last full build.
    std::vector<TRechtsCtrlRec> arr;
    std::vector<TRechtsCtrlRec> altarr;

    // Appends one element. Only the builders call it.
    void Add(enumRechtsCtrlWo wo, void* varpointer, enumRechtsCtrlType vartype, Integer maxlaenge,
             enumRechtsCtrlFeldTyp Feldtyp, const String& Caption, enumRechtsCtrlFeldAttribut Feldattribut,
             enumRechtsCtrlLayout Layout, bool enabled, bool visible, const TNotifyEvent& OnExit,
             const TNotifyEvent& OnChange, const TNotifyEvent& OnClick, const String& Zusatz);
    // alt: empties the snapshot; otherwise empties the live list to its blank entry.
    void ResetArr(bool alt);
    // Discards the built content and the state of the last build and search.
    void Clear();
    // Slot 1 to 8 of an area (the top area shares slot 1 with the fixed top of the settings).
    static Integer WoIndex(enumRechtsCtrlWo wo);

    // --- builders (in display order, inside the window's description)
    void AddStdHeader(const String& Caption, const String& captionkurz);
    void AddStdLabel(const String& Caption, enumRechtsCtrlWo wo);
    void AddStdTabelle(const String& Caption, const String& Format, enumRechtsCtrlWo wo);
    void AddStdUeberschrift(const String& Caption, bool farbig, enumRechtsCtrlWo wo, bool fett);
    void AddStdBedeutend(const String& Caption, enumRechtsCtrlWo wo);
    void AddStdAnmerkung(const String& Caption, enumRechtsCtrlWo wo);
    void AddStdSwitch(const String& caption, bool* varboolean, const TNotifyEvent& OnClick, bool fett,
                      bool labelbreit, enumRechtsCtrlWo wo);
    void AddStdCheckbox(const String& caption, bool* varboolean, const TNotifyEvent& OnClick, bool Liste,
                        enumRechtsCtrlWo wo, Integer NurGruppe_ID);
    void AddStdRadioButton(const String& caption, bool* varboolean, const TNotifyEvent& OnClick,
                           enumRechtsCtrlWo wo);
    void AddStdCheckbox3(const String& caption, Byte* varbyte, const TNotifyEvent& OnClick, bool Liste,
                         enumRechtsCtrlWo wo);
    void AddStdLabelCheckbox(const String& lcaption, const String& ccaption, bool* varboolean,
                             const TNotifyEvent& OnClick, enumRechtsCtrlWo wo);
    void AddStdRadiogroup(const String& caption, Integer* varinteger, const TNotifyEvent& OnClick,
                          const String& elemente, Integer spalten, enumRechtsCtrlFeldAttribut attr,
                          enumRechtsCtrlWo wo);
    void AddStdRadiogroupKlassisch(const String& caption, Integer* varinteger, const TNotifyEvent& OnClick,
                                   const String& elemente, Integer spalten, enumRechtsCtrlFeldAttribut attr,
                                   enumRechtsCtrlWo wo);
    void AddStdAbsatz(bool hervorheben, enumRechtsCtrlWo wo);
    void AddStdAbsatzEx(const String& Ueberschrift, const String& Anmerkung, enumRechtsCtrlWo wo);
    void AddStdDatum(const String& caption, String* varstring, const TNotifyEvent& OnExit, enumRechtsCtrlWo wo);
    // maskiert: a password field (hidden text, never indexed or traced).
    void AddStdEdit(const String& caption, String* varstring, const TNotifyEvent& OnExit, bool gross, bool fett,
                    bool schriftrechtsran, enumRechtsCtrlWo wo, bool maskiert = false);
    void AddStdSuche(const String& caption, String* varstring, const TNotifyEvent& OnChange, enumRechtsCtrlWo wo);
    void AddStdSchalter(const String& caption, const TNotifyEvent& OnClick, bool gross, enumRechtsCtrlWo wo);
    void AddStdInternLink(const String& caption, const TNotifyEvent& OnClick, const String& s, enumRechtsCtrlWo wo);
    void AddStdFarbfeld(const String& caption, TColor* varcolor, const TNotifyEvent& OnClick, enumRechtsCtrlWo wo);
    void AddStdSchriftfeld(const String& caption, String* varstring, bool MitFarbe, const TNotifyEvent& OnClick,
                           enumRechtsCtrlWo wo);
    void AddStdImage(TBitmap* varbitmap, const TRect& bounds, const TRect& margins, enumRechtsCtrlWo wo,
                     Integer NurGruppe_ID, const TNotifyEvent& OnDatenInForm);
    void AddStdVirtImage(const String& imagename, const TRect& bounds, const TRect& margins, enumRechtsCtrlWo wo,
                         Integer NurGruppe_ID);
    void AddStdKarte(const TRect& bounds, const TRect& margins, enumRechtsCtrlWo wo);
    void AddStdStatTabelle(const TRect& bounds, const TRect& margins, enumRechtsCtrlWo wo);
    void AddStdEuleSchalter(enumRechtsCtrlWo wo);
    void AddStdComboauswahl(const String& caption, const String& eintraege, Integer* varinteger,
                            const TNotifyEvent& OnChange, enumRechtsCtrlWo wo);
    void AddStdComboauswahlBreit(const String& caption, const String& eintraege, Integer* varinteger,
                                 const TNotifyEvent& OnChange, enumRechtsCtrlWo wo);
    void AddStdMemo(String* varstring, const String& Dateiname, const TNotifyEvent& OnExit, Integer anzahlZeilen,
                    enumRechtsCtrlWo wo);
    void AddQSOFensteraufteilung(const TNotifyEvent& onClick, Integer NurGruppe_ID, const String& Zustand,
                                 TBitmap* varbitmap, const TNotifyEvent& OnDatenInForm);
    void AddStdLinie(enumRechtsCtrlWo wo);
    void AddStdKapitel(const String& caption, bool Einstellungen, enumRechtsCtrlFeldTyp Zusatzfeld,
                       const String& Zusatzfeldhint1, bool* varZusatzfeld1, const String& Zusatzfeldhint2,
                       bool* varZusatzfeld2, const TNotifyEvent& OnClick, enumRechtsCtrlWo wo, bool auf,
                       const String& eindeutige_ueberschrift);
    void AddStdKapitelEx(const String& ueberschrift, const String& anmerkung, const String& caption,
                         bool Einstellungen, enumRechtsCtrlFeldTyp Zusatzfeld, const String& Zusatzfeldhint1,
                         bool* varZusatzfeld1, const String& Zusatzfeldhint2, bool* varZusatzfeld2,
                         const TNotifyEvent& OnClick, enumRechtsCtrlWo wo, bool auf);
    void AddStdGruppe(const String& caption, const String& captionkurz, bool fett, const TNotifyEvent& OnZurueck,
                      const String& Zusatzfeldhint, enumRechtsCtrlFeldTyp Zusatzfeld, bool* varZusatzfeld,
                      const TNotifyEvent& OnClick);
    void AddStdGruppeLink(const String& caption, const String& captionkurz, bool auf, const TNotifyEvent& OnClick);
    void AddStdEndGruppe();

    // --- list elements and their items
    void AddStdCheckListBox(const String& elemente, String* varstring, const TNotifyEvent& OnClick, Integer spalten,
                            enumRechtsCtrlWo wo);
    void AddStdListBox(const String& elemente, String* varstring, const TNotifyEvent& OnClick, Integer spalten,
                       enumRechtsCtrlWo wo);
    void AddStdEditgrid(const TNotifyEvent& OnClick, Integer spalten, enumRechtsCtrlWo wo);
    void AddStdListboxHochrunter(const String& caption, String* sneu, const TNotifyEvent& OnChange);
    void AddStdChecklistboxHochrunter(const String& caption, String* sneu, const TNotifyEvent& OnChange);
    void AddStdControlList(String* elemente, Integer Nr, const TNotifyEvent& OnClick, enumRechtsCtrlWo wo);
    void AddLogSpalteneinstellung(const String& salle, String* sneu, bool PanelGroup, const TNotifyEvent& OnChange,
                                  const TNotifyEvent& OnReset1, const TNotifyEvent& OnReset2);
    void AddStdCheckListBoxItem(Integer ID, const String& caption, bool checked, bool enabled, bool visible);
    void UpdateStdCheckListBoxItemChecked(Integer ID, const String& caption, bool wert);
    void UpdateStdCheckListBoxItemCaption(Integer ID, const String& altcaption, const String& neucaption);
    void GetStdCheckListBoxItemChecked(Integer ID, const String& caption, bool& wert);
    bool GetStdCheckListBoxItem(Integer ID, const String& caption);
    String GetCaptionCheckListBoxItemChecked(TObject* c);
    void AddStdEditgridItem(Integer ID, const String& caption, const String& wert);
    void GetStdEditgridItem(Integer ID, const String& caption, String& wert);

    // --- handles on the element added last
    Integer GetLastID() const;
    void SetLastAddVisible(bool v);
    void SetLastAddEnabled(bool e);
    void SetLastAddCheckListBoxItemEnabled(bool e);
    void SetLastAddInfo(const String& s);
    void SetLastAddImage(const String& aktiv, const String& inaktiv);
    void AddGruppenSchalter(Integer Element, Integer GruppenID);
    // The info icon of a row: leaving it hides the info-text panel (entering does nothing).
    void InfoSymbolMouseEnter(TObject* Sender);
    void InfoSymbolMouseLeave(TObject* Sender);
    // "Info in großem Browser anzeigen": opens the info file in the web browser.
    void InfoGrossClick(TObject* Sender);

    // --- values between the variables and the controls
    void DatenAusForm();
    // Shows the variable again after the window changed it.
    void UpdateElement(void* varpointer);
    void EnableElement(void* varpointer, bool e);
    void VisibleElement(void* varpointer, bool v);
    void EnableChecklistboxElement(void* varpointer, const String& s, bool e);
    void VisibleChecklistboxElement(void* varpointer, const String& s, bool v, bool aktualisieren);
    void VisibleElementByID(Integer ID, bool v, bool aktualisieren);
    void EnableElementByID(Integer ID, bool v, bool aktualisieren);
    void VisibleElementByIDinArr(Integer ID, bool v, bool vzusatz);
    // The variable a control stands for; records the element as recently changed.
    void* GetVarPointer(TControl* c);
    TRechtsCtrlRec GetArrRec(TControl* c);
    void ChangeCaption(Integer ID, const String& s, bool MitLayoutAnpassung);
    void ChangeEintraege(void* varpointer, const String& s, bool clearitemindex);
    void ChangeZusatzinArr(Integer ID, const String& s);
    void KapitelEinAus(Integer BtnID) override;

    // --- the settings index
    void GetTsElemente(TStringList& ts) const;

    // --- the frame: open/close strip, showing, refresh and close
    void ShowBtn() override;
    void ShowHinweis(const String& s) override;
    void ShowZusatz(TControl* c) override;
    void Aktualisieren(bool speichern, bool oeffnen, bool erzwingen) override;
    void Preload();
    bool IsOpen();
    bool IstSichtbar() override { return IsOpen(); }
    void Schliessen(bool mitspeichern) override;
    void BtnRechtsEinAusClick(TObject* Sender);
    void ManuellEinAus(bool mitlayout) override;
    void Resize(Integer newwidth, Integer newheight, bool mitwidth, bool erzwingen) override;
    void ResizePanelRechtsEinAus(Integer newwidth);
    void OeffneGruppeManuell(Integer GruppeID) override;
    void OeffneGruppeManuell(const String& GruppeCaption) override;
    void AnpassungNachZoom() override;
    TControl* Form_PanelRechtsEinAus() override;

    // --- pages of the side bar
    void BtnRechtsEinstellungenClick(TObject* Sender);
    void BtnRechtsInfosClick(TObject* Sender);
    void BtnRechtsHilfeClick(TObject* Sender);

    // --- what the window sets
    void SetFarbNr(enumFarbNr e);
    void SetModulIndex(enumHauptModul e) { ModulIndex = e; }
    void SetExpertenModusVisible(bool b) { Expertenmodusvisible = b; }
    bool Expertenmodus() const;
    void SetInfoDatei(const String& s);
    void SetHilfeDatei(const String& s);
    // The window forbids the open/close button (or the panel feature is off).
    bool BtnEinAusSichtbar_NichtErlaubt() const;
    bool BtnEinAusSichtbar_NichtErlaubtPrim = false;

    // --- switches of the side bar
    void UpdateSchalterBreit();
    void UpdateSchalterSelten();
    void MinMaxSchalterOnClick(TObject* Sender);
    void ExpertenmodusSchalterOnClick(TObject* Sender);
    // Describes and fills the panel again, keeping the open group (no full rebuild unless asked).
    void Reopen(bool neuaufbau);

    // --- helpers around the frame
    bool EnthaeltControl(TCustomForm* f, TControl* c);
    void AnpassungFarbeTop();
    Integer GetElementTop(Integer ID);
    void ScrollElementTop(Integer ID);
    void GruppeBtnPanelResize(TObject* Sender);
    void KapitelStackResize(TObject* Sender);
    void ComboMouseWheel(TObject* Sender, TShiftState Shift, Integer WheelDelta, TPoint MousePos, bool& Handled);
    static void AddEingestellt(String& s, const String& neu, bool komma);
    static void EndEingestellt(String& s);
    Integer getinnerwidth();
    void SetGeraeteSymbol(TSVGImage* Image, Integer Index);
    void LinkMouseEnter(TObject* Sender);
    void LinkMouseLeave(TObject* Sender);
    void GruppenUntergrundOnMouseEnter(TObject* Sender);
    void EuleLinkClick(TObject* Sender);
    void Startsuche();
    void bringtofront();
    void SetBtnEinAusSichtbar_NichtErlaubt(bool value);
    String linkeuleLog;
    String linkeuleBilder;
    String aktgruppencaption;
    Integer aktfontsize = 0;

    // --- diagnostics and popup menus of the windows
    // Writes the tree of controls below hauptcontrol to the trace monitor.
    void ZeigeStruktur(TControl* hauptcontrol);
    void BtnZeigeStruktur(TObject* Sender);
    void PopupMeasureItem(TObject* Sender, TCanvas& acanvas, Integer& Width, Integer& Height, TqkForm* f);
    void PopupDrawItem(TObject* Sender, TCanvas& acanvas, const TRect& arect, bool Selected, TqkForm* f);

    // --- sizes
    Integer GetBreiteRechts();
    Integer SkaliereWert(Integer w);
    Integer SkaliereFont(double faktor, TControl* c);
    void SkaliereToggleSwitch(TqkToggleSwitch* ts);
    Integer Wert2Screen(TControl* c, Integer wert, Byte richtung);
    void ChangeFontsize(TWinControl* control, double faktor);
    void AnpassungBalkenButtons(TObject* Sender);
    // Colours of the strip, the frame and the side bar for the current scheme.
    void AnpassungNachFarbwechsel();

    // --- state
    TqkForm* ownerform;
    enumHauptModul ModulIndex;
    // The containers of the eight areas (slots 1 to 8); the panel's frame creates them.
    TWinControl* Form_PanelRechtsEinstellungenObenInner = nullptr;
    TWinControl* Form_ScrollboxRechtsEinstellungenBox = nullptr;
    TWinControl* Form_PanelRechtsEinstellungenUntenInner = nullptr;
    TWinControl* Form_PanelRechtsHilfeObenInner = nullptr;
    TWinControl* Form_PanelRechtsHilfeUntenInner = nullptr;
    TWinControl* Form_PanelRechtsInfosObenInner = nullptr;
    TWinControl* Form_PanelRechtsInfosUntenInner = nullptr;
    TWinControl* Form_PanelRechtsSuchergebnisInner = nullptr;
    TWinControl* Form_SplitViewRechtsInner = nullptr;
    TControl* Form_PanelInfoTextHint = nullptr;
    // The page the info area shows.
    String Infodatei;

    std::array<Integer, 10> aktEbene{};
    Integer aktAddGruppeNr = 0;
    Integer aktAddKapitelNr = 0;
    String aktAddGruppeCaption;
    String aktAddKapitelCaption;
    String hauptUeberschrift;
    String hauptUeberschriftKurz;
    // The outermost container the build made per area slot, and the containers per group.
    std::array<TWinControl*, 10> erstgruppe{};
    struct TGruppeIntern {
        Integer Element = 0;
        Integer Slot = 0;
        TWinControl* Panel = nullptr;
    };
    // Grows as the build registers containers (a panel may hold more than a hundred).
    std::vector<TGruppeIntern> gruppenintern;

    std::array<TZuletztBesuchtRec, 5> arrZuletztBesucht{};
    std::array<TZuletztBesuchtRec, 10> arrSuchergebnis_Akt{};
    std::array<TZuletztBesuchtRec, 20> arrSuchergebnis_Funktionen{};
    std::array<TZuletztBesuchtRec, 20> arrSuchergebnis_Weitere{};
    String szuletztbesucht;
    String ssuchergebnis_Akt;
    String ssuchergebnis_Funktionen;
    String ssuchergebnis_Weitere;

    bool inDateninForm = false;
    bool gesperrt = false;
    bool panelrechtslocked = false;
    bool inaufbau = false;
    bool opening = false;
    bool inresize = false;
    bool inchangefontsize = false;
    bool beimoeffnen = false;
    bool Aktualisierengesperrt = false;
    bool MinLayout = false;
    Integer altresizewidth = -1;
    Integer altresizeheight = -1;
    Integer zieltagzurueck = 0;
    Integer aktGruppeID = 0;
    enumFarbNr farbnr = eFarbNrAllg;
    bool Expertenmodusvisible = false;
    String Hilfedatei;
    bool hilfedateiaufgerufen = false;
    bool infodateiaufgerufen = false;
    // The bound variable of the settings search field.
    String Suchfeld;
    // A separate form that shows the panel instead of the split view.
    TCustomForm* ExternForm = nullptr;
    TControl* AktControlInHauptwin = nullptr;

    // The open/close strip (made at construction).
    TStackPanel* Form_PanelRechtsEinAusStrip = nullptr;
    TLabel* Form_LabelRechtsEinAusInfo = nullptr;
    TPanel* Form_PanelRechtsEinAusZusatz = nullptr;
    TButton* Form_BtnRechtsEinAus_ = nullptr;
    TPanel* Form_ImgRechtsEinAusUG = nullptr;
    TVirtualImage* Form_ImgRechtsEinAusImgVirt = nullptr;
    String shinweis;
    TControl* czusatz = nullptr;
    TPopupMenu* mzusatz = nullptr;

    // The frame (made by the first Show).
    TSplitView* Form_SplitViewRechts = nullptr;
    TShape* Form_SplitViewRechtsTrennlinie = nullptr;
    TPanel* Form_SplitViewRechtsInnerHaupt = nullptr;
    TPanel* Form_PanelRechtsTop = nullptr;
    TPanel* Form_PanelRechtsTopInner = nullptr;
    TPanel* Form_PanelRechtsSuchergebnis = nullptr;
    TPanel* Form_PanelBtnRechts = nullptr;
    TStackPanel* Form_PanelBtnRechtsOben = nullptr;
    TStackPanel* Form_PanelBtnRechtsUnten = nullptr;
    TPanel* Form_PanelRechtsEinstellungen = nullptr;
    TPanel* Form_PanelRechtsEinstellungenOben = nullptr;
    TPanel* Form_PanelRechtsEinstellungenMitte = nullptr;
    TPanel* Form_PanelRechtsEinstellungenUnten = nullptr;
    TShape* Form_PanelRechtsEinstellungenUntenTrennlinie = nullptr;
    TPanel* Form_PanelBtnUnten = nullptr;
    TPanel* Form_PanelBtnUntenInner = nullptr;
    TPanel* Form_PanelRechtsHilfe = nullptr;
    TPanel* Form_PanelRechtsHilfeOben = nullptr;
    TPanel* Form_PanelRechtsHilfeUnten = nullptr;
    TPanel* Form_PanelRechtsInfos = nullptr;
    TPanel* Form_PanelRechtsInfosOben = nullptr;
    TPanel* Form_PanelRechtsInfosUnten = nullptr;
    TButton* Form_ButtonRechtsInfosGross = nullptr;
    class IRechtsWebbrow* Form_qkwebbrowRechtsHilfe = nullptr;
    class IRechtsWebbrow* Form_qkWebbrowRechtsInfos = nullptr;
    // Inner panels of the areas and the settings header (made anew by every Clear).
    TPanel* Form_PanelRechtsEinstellungenMitteInner = nullptr;
    TPanel* Form_PanelRechtsEinstellungenHeader = nullptr;
    TPanel* Form_PanelRechtsEinstellungenHeader_Prechts = nullptr;
    TPanel* Form_PanelRechtsEinstellungenHeader_Poben = nullptr;
    TPanel* Form_PanelRechtsEinstellungenHeader_Punten = nullptr;
    TqkVirtButton* Form_PanelRechtsEinstellungenHeader_VirtButton = nullptr;
    TLabel* Form_PanelRechtsEinstellungenHeader_L0 = nullptr;
    std::array<TLabel*, 10> Form_PanelRechtsEinstellungenHeader_LBreadcrumb{};
    TLabel* dummyLabelEl = nullptr;
    TLabel* dummyLabelZH = nullptr;
    // The side bar.
    std::array<TSpeedButton*, 5> btnBalken{};   // 1 to 4
    std::array<TStackPanel*, 3> tpBalken{};     // 1 to 2
    TqkToggleSwitch* tcExpertenmodus = nullptr;
    TLabel* tlExpertenmodus = nullptr;
    TLabel* tlExpertenmodusState = nullptr;
    TqkToggleSwitch* tcMinMax = nullptr;
    TLabel* tlMinMax = nullptr;
    TLabel* tlMinMaxState = nullptr;
    // The Rechts_MinMax value of the last build.
    Byte altminmax = 0;
    Integer ID_Suche_Suchfeld = 0;
    // Item lists of the control-list elements, numbers 1 to 10 (index 0 unused).
    std::array<std::unique_ptr<TStringList>, 11> tsControllists;
    std::unique_ptr<TStringList> tsElemente;
    // Timers of the panel; stopped and freed with it.
    std::unique_ptr<TTimer> Form_PanelRechtsEinAusZusatzTimer;
    std::unique_ptr<TTimer> timerDoppelListbox;
    std::unique_ptr<TTimer> hochruntertimer;
    std::unique_ptr<TTimer> TimerSuche;
    std::unique_ptr<TTimer> TimerSuchergebnis_alle;

    // Group containers and chapter panels of the build, kept across passes.
    void AddGruppenintern(Integer element, Integer slot, TWinControl* panel);
    TWinControl* GetGruppenintern(Integer element, Integer slot) const;
    // Handlers the build gives its controls.
    virtual void GruppenSchalterOnClick(TObject* Sender);
    virtual void VerknuepfungOnClick(TObject* Sender);
    virtual void FarbfeldOnClick(TObject* Sender);
    virtual void SchriftfeldOnClick(TObject* Sender);
    virtual void SchriftKleinerOnClick(TObject* Sender);
    virtual void SchriftGroesserOnClick(TObject* Sender);
    virtual void EintragHochOnClick(TObject* Sender);
    virtual void EintragRunterOnClick(TObject* Sender);
    virtual void ListeOnDragDrop(TObject* Sender, TObject* Source, Integer X, Integer Y);
    // Built by the pass: the upper area's heading, the usable width of the settings page.
    TLabel* Form_EinstellungenUeberschrift = nullptr;
    Integer mwidth = 0;
    Integer marginheight_ = 0;
    std::array<std::array<Integer, 11>, 11> altigruppe{};

    // ===== embedded controls, double list, search row and element handlers =====
    // The left list that had the focus last (emptied by every build pass), the right list and
    // the ">>"-scroll target of the double list built last, and the list the reorder timer scrolls.
    TListBox* LastDoppelListboxLinks = nullptr;
    TListBox* DoppelListboxRechts = nullptr;
    TListBox* hochrunterlistbox = nullptr;
    // The map and the worked/confirmed table of the owl area (none while no subsystem makes them).
    TWinControl* qkKarte = nullptr;
    TWinControl* stattabelle = nullptr;
    // Double list.
    void UebernehmeInRechteListe(TListBox* links, TListBox* rechts);
    void UebernehmenOnClick(TObject* Sender);
    void LinkeListeOnEnter(TObject* Sender);
    void LinkeListeOnExit(TObject* Sender);
    void LinkeKategorieOnEnter(TObject* Sender);
    void LinkeKategorieOnExit(TObject* Sender);
    void DoppelListeOnEnter(TObject* Sender);
    void DoppelListeOnExit(TObject* Sender);
    void DoppelListeOnDragOver(TObject* Sender, TObject* Source, Integer X, Integer Y, TDragState State, bool& Accept);
    void DoppelListeOnDragDrop(TObject* Sender, TObject* Source, Integer X, Integer Y);
    void DoppelListeOnEndDrag(TObject* Sender, TObject* Target, Integer X, Integer Y);
    void DoppelZeileOnDragOver(TObject* Sender, TObject* Source, Integer X, Integer Y, TDragState State, bool& Accept);
    void DoppelListeTimerOnTimer(TObject* Sender);
    void EintragLoeschenOnClick(TObject* Sender);
    // Reorderable lists.
    void HochRunterOnDragOver(TObject* Sender, TObject* Source, Integer X, Integer Y, TDragState State, bool& Accept);
    void HochRunterOnEndDrag(TObject* Sender, TObject* Target, Integer X, Integer Y);
    void HochrunterTimerOnTimer(TObject* Sender);
    // Edit grid and check list of different item heights.
    void EditgridOnSelectCell(TObject* Sender, Integer ACol, Integer ARow, bool& CanSelect);
    void EditgridOnDrawCell(TObject* Sender, Integer ACol, Integer ARow, const TRect& Rect, unsigned State);
    void ChecklistGridOnMeasureItem(TWinControl* Control, Integer Index, Integer& Height);
    // Hover looks of list-item panels and element rows.
    void ListItemOnMouseEnter(TObject* Sender);
    void ListItemOnMouseLeave(TObject* Sender);
    void ListItemLeerOnMouseEnter(TObject* Sender);
    void ListItemLeerOnMouseLeave(TObject* Sender);
    void ZeilePanelOnMouseEnter(TObject* Sender);
    void ZeilePanelOnMouseLeave(TObject* Sender);
    // The settings search row: the search handler restarts the 1000 ms search timer.
    void SuchfeldOnChange(TObject* Sender);
    virtual void SuchfeldOnEnter(TObject* Sender);
    virtual void LetzteEinstellungenOnClick(TObject* Sender);
    // The owl button bar and the drawing of the control lists (kinds 1 to 10).
    virtual void EuleOnClick(TObject* Sender);
    virtual void ZeichneControlListItem(Integer Art, TObject* Sender, Integer AIndex, TCanvas* ACanvas,
                                        const TRect& ARect, unsigned AState);
    // ===== end of embedded controls block =====

protected:
    friend class TAufbauPass;
    String StrukturZeile(TControl* c, const String& pos);
    // Frame and magnifier colours of the top search field.
    void SuchfeldFarben(TColor rahmen, TColor lupe);
    // Runs the panel's settings search with the current search words.
    void SucheStarten();
    // The name of the panel's field that holds c, else its component name.
    String FeldnameVon(TControl* c) const;
    void BaueStreifen();
    void Show(bool mitaufbau, bool zeichnen);
    // Builds the elements into the frame (all of them, or one group or control).
    virtual void Aufbau(Integer NurGruppe, TWinControl* NurControl, bool alle);
    // Takes the build marks over from the last build (same description, controls kept).
    void UebernehmeErstellt();
    // The search field at the top of the panel, and the search again for a newly shown page.
    void BaueSuchfeld();
    void SucheFuerSeite(int seite);
    // Frees the element controls a container owns (for containers the panel did not make).
    static void FreiAlle(TWinControl* container);
    void hide();
    void BaueBalkenElement(Byte nr);
    void BerechneBreiteEinAus();
    void ZusatzSichtbar(bool b);
    void AnpassungFarbNr();
    void AnpassungFarbeEinAus(TObject* Sender);
    void ImgRechtsEinAusOnMouseEnter(TObject* Sender);
    void AnpassungFarbeZusatz(TObject* Sender);
    void AnpassungFarbeZusatzButton(TObject* Sender);
    void ZusatzTimerOnTimer(TObject* Sender);
    void SplitViewRechtsOnOpened(TObject* Sender);
    void BtnZuletztBesuchtClick(TObject* Sender);
    // Shows one page (0 settings, 1 information, 2 help).
    void ZeigeSeite(int seite);
    bool LockInner(const String& text);
    void UnlockInner(const String& text);
    void DatenInForm(void* varpointer);
    // Shows a font-field value ("name;size;styles;colour") on its panel.
    void ZeigeSchrift(TqkPaintPanel* pa, const String& v);
    // Replaces the snapshot by a copy of the live list.
    void SichereArr();
    // True when the description differs from the last build (or the wide-panel setting changed).
    bool ArrGeaendert() const;
    // The entry text of a recent setting or search hit for element ID.
    String GetElementText(Integer ID, const String& Praefix) const;
    void GetElementPfad(const String& Text, TZuletztBesuchtRec& Rec) const;
    void AufbauTsElemente();
    // Records element i (reached through control c) as the most recently changed setting.
    void MerkeZuletztGeaendert(Integer i, TControl* c);
    // The text of the recent-settings list from arrZuletztBesucht.
    void BaueZuletztBesuchtText();

    // Layout and switching steps of the panel's later layers; the base does nothing.
    virtual void Layout(Integer NurGruppe, TControl* NurControl);
    virtual void LayoutZeilePanel(TElementZeilePanel* row);
    virtual void LayoutSchalterSpalten(TGridCheckPanel* grid);
    virtual void LayoutFensteraufteilung(TFensteraufteilungPanel* panel);
    virtual void KapitelSchalterOnClick(TObject* Sender);
    virtual void GruppenSchalterZurueckOnClick(TObject* Sender);
    virtual void DoppelListeRechtsLeerenOnClick(TObject* Sender);
    // Frees and re-creates the inner panels of the areas (with no frame yet: frees the element
    // controls of the containers given).
    void ErneuereSuchergebnisInner();
    void ErneuereEinstellungenInner();
    void ErneuereHilfeInner();
    void ErneuereInfosInner();

    // The eight containers in area order, or with the scrolling list first.
    std::array<TWinControl*, 8> Container() const;
    std::array<TWinControl*, 8> ContainerMitteZuerst() const;
    // The element index of a component (Tag - 1), -1 when it is no control of an element.
    Integer ElementVon(TComponent* c) const;
    bool GueltigeID(Integer ID) const { return ID >= 0 && ID < Integer(arr.size()); }

    // ==== layout, navigation and search (begin) ====
    friend class TLayoutLauf;

public:
    // The usable inner width of the settings page (the frame's width less the page margins).
    Integer InnenBreite();
    // An auto-sized plain panel and its auto-sized parents take the height of their children.
    void PasseHoeheAn(TWinControl* c);
    bool InGridCheckPanelOnResize = false;
    bool InElementZeilePanelOnResize = false;
    bool inKapitelSchalterOnClick = false;
    // The back handler of the open group.
    TNotifyEvent HeaderOnZurueck;
    // The page header: the main page (mit false) or the open group with its breadcrumb.
    void ZeigeHierBinIch(bool mit, const String& caption, const String& zurueckzu, const TNotifyEvent& OnZurueck,
                         Integer Index);
    void BreadcrumbClick(TObject* Sender);
    void BreadcrumbMouseEnter(TObject* Sender);
    void BreadcrumbMouseLeave(TObject* Sender);
    // The closing chapters of every description: recent settings, search results, owl, lexicon.
    void AddStdRest(bool mitzuletztbesucht);
    Integer ID_KapitelBtn_Zuletztbesucht = 0;
    Integer ID_KapitelBtn_Suchergebnis_akt = 0;
    Integer ID_KapitelBtn_Suchergebnis_Funktionen = 0;
    Integer ID_KapitelBtn_Suchergebnis_Weitere = 0;
    Integer ID_Absatz_Eule = 0, ID_Ueberschrift_Eule = 0, ID_Label_Eule = 0, ID_Link_EuleLog = 0,
            ID_Link_EuleBilder = 0, ID_Link_EuleWeitere = 0, ID_Image_Eule = 0, ID_Karte_Eule = 0,
            ID_Stattabelle_Eule = 0;
    Integer ID_KapitelBtn_Lexikon = 0, ID_Absatz_Lexikon = 0, ID_Ueberschrift_Lexikon = 0;
    // The lexicon topics of the window (comma text) and the owl's picture and further link.
    String sLexikon;
    std::unique_ptr<TBitmap> tbEule;
    String linkeuleWeitere;
    // The search field of the top strip.
    class TqkSuchPanel* suchpaneltop = nullptr;
    bool intimersuche = false;
    TZuletztBesuchtRec TimerSuchergebnis_alleRec;
    // The search text of the top strip's field.
    String SuchText() const;
    // Runs the settings search now (the timer calls it one second after the last input).
    void Suche(TObject* Sender);
    void SuchpanelTopOnSuche(TObject* Sender);
    void SuchpanelTopOnEditEnter(TObject* Sender);
    void ZeigeZuletztBesucht(bool zeigen, bool umschalten);
    void ZuletztBesuchtUmschalten(TObject* Sender);
    // Item clicks of the result, recent-settings and topic lists (the sender lies in the list).
    void SuchergebnisOnClick(TObject* Sender);
    void ZuletztBesuchtOnClick(TObject* Sender);
    void LexikonThemaOnClick(TObject* Sender);
    // Opens entry Index of list 1 (this window), 2 (recent), 3 (functions) or 4 (other areas).
    void OeffneSuchergebnis(Integer Index, Integer Liste);
    void TimerSuchergebnisAlleTimer(TObject* Sender);

private:
    void SucheLexikonUndEule();
    void ListeVon(TObject* Sender, Integer& index, Integer& liste);
    // ==== layout, navigation and search (end) ====
};
