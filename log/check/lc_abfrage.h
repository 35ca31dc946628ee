// The log search windows. TLogCheckFormBasis holds what both search windows share: the rows of the
// free conditions with their field and operator pickers, the fields of the classic search with
// their record, the option boxes, the search run with its progress, and the result list with its
// delete. TLogCheckForm_Abfrage is the window of the current layout built on it: a left menu of the
// four functions (quick search, comfort search, first QSO, duplicates) when it is embedded, the
// two input pages, the start area and the result page, each shown by moving it onto one
// background panel.
//
// Everything runs on the UI thread; a search runs synchronously inside the start handler and lets
// waiting window messages run from its progress reports, so that the stop button is heard.
#pragma once

#include "log/check/log_check_typen.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"
#include "platform/vcl/controls.h"
#include "platform/vcl/dbgrids.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class TCheckBox;
class TComboBox;
class TFlowPanel;
class TDatenQSOBrowCtrl;
class TFortschrittWinCtrl;
class TdbProject;
class TdbQSO;
class TLabel;
class TMenuItem;
class TPageControl;
class TPopupMenu;
class TProgressBar;
class TqkBitBtn;
class TqkBrow;
class TqkDatum;
class TqkEdit;
class TqkLinksMenue;
class TqkPaintPanel;
class TqkPanel;
class TScrollBox;
class TStringList;
class TTabSheet;
class TTimer;
enum enumExportFortschritt : Byte;
enum enumStatTyp : Byte;

// The result key the list sorts by for the date order.
constexpr Integer kLCDatumKey = 18;
// The list numbers of the result list: copy mode and direct mode.
constexpr Integer kLCListeKopie = 42, kLCListeDirekt = 68;
// The help topic of the search windows.
constexpr Integer kLCHilfe = 310100014;

// The help text rule of the search page: the paragraphs' height factor in tenths for a scroll box of
// height S whose inputs end at V and a text of height T; 0 hides the text.
Integer LCHilfeFaktor10(Integer S, Integer V, Integer T);

class TLogCheckFormBasis : public TqkForm {
public:
    TLogCheckFormBasis(TComponent* aowner, bool AufrufVonLabel, TdbProject* logbuch);
    ~TLogCheckFormBasis() override;

    // --- free conditions (14 rows of field, operator and value)
    void eF1Enter(TObject* sender);
    void eO1Enter(TObject* sender);
    void tLCFsortiertChange();
    void tLCOChange();
    // Completes the date and time values of every row (also called when any value edit is left
    // and before every search).
    void eLCW1Exit();
    // A row is complete: field and operator chosen, and a value unless the operator needs none.
    bool ZeileKomplett(Integer k) const;
    // The field list's entry without its "(nn)  " number.
    static String FeldOhneNummer(const String& eintrag);

    // --- classic fields
    void LCListeAusForm();
    void LCListeInForm();
    void LCListeLeeren();
    void btnLogcheckresetKlassischClick();
    void _eDatumvonExit();
    void _eDatumbisExit();
    void eQSLsClick();
    void eQSLrChange();
    void btnHoleBandClick();

    // --- search run
    void btnLogCheckStartKv3Click(TObject* sender);
    void OnFortschrittSuche(enumLogCheckFortschritt mode, Integer pos, Integer max, const String& s,
                            bool& abbruchangefordert);
    bool SchnellsucheAusschalten(const String& caption, const String& text);
    bool IstDirektMode() const;
    bool FreiGezeigt() const;

    // --- result outputs (both windows): export, print, HTML list, QSL labels, map, statistics.
    // The outputs that read the scratch table repeat a quick search in copy mode first and stop.
    void btnZuvuzevExportKv3Click(TObject* sender);
    void btnZuvuzevDruckKv3Click(TObject* sender);
    void btnZuvuzevhtmlkv4Click(TObject* sender);
    void btnLELabelKv3Click(TObject* sender);
    void btnKarteKv3Click(TObject* sender);
    void btnZuvuzevStatClick(TObject* sender);
    // Changes the current hit in the small entry window; after a saved change its LogCheck value is
    // computed again and the list shows the row without a new search.
    void btnZuvuzevAendernKv3Click(TObject* sender);
    // The bulk change of the hits (the marked rows when rows are marked).
    void btnaktionalleKv3Click(TObject* sender);
    // The export writer's progress, called by it on the UI thread.
    void OnFortschrittExport(enumExportFortschritt mode, Integer pos, Integer max, const String& s,
                             bool& abbruchangefordert);
    // The statistics tab shown last.
    enumStatTyp aktStatTyp{};
    std::unique_ptr<TFortschrittWinCtrl> FortschrittExportWinCtrl;

    // --- saving and loading all inputs (both windows): the 14 free rows, the search-fields record
    // and the shown input page under a name in the named search settings. A load that brought
    // nothing leaves every input as it was.
    void btnspeichernalleClick();
    void btnLadenalleClick();

    // --- what the module asks of either window
    virtual void initMitDaten(bool AufrufVonLabel, TdbProject* logbuch) = 0;
    virtual void pcLCChange() = 0;
    virtual void DoFormCloseOderHide() = 0;
    virtual void PreFormDestroy() = 0;
    virtual void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) = 0;
    // The main panel that the module places on the main tab.
    virtual TqkPaintPanel* Hauptpanel() const = 0;
    // The search page lays itself out again.
    virtual void LayoutAnstossen() = 0;
    // A running search is asked to stop, as its stop button does.
    void StoppeSuche() { btnLogCheckStartKv3Click(StopKnopf()); }
    // The form that opened the window modally; shown again when it leaves.
    TCustomForm* VonForm = nullptr;

    // --- result list
    bool BrowZuvuzevLCDatensatz_Loeschen();
    Integer BrowZuvuzevLCSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey);
    void BrowZuvuzevLCInternselect();
    // Writes the grid's column widths into the list settings of the logbook (LCSSpalten in direct
    // mode, QSOLCKSpalten in copy mode) and stores the logbook.
    void SpeichereSpaltenbreiten();
    void SetzeAnzahl(TdbQSO* tabelle);
    // The list's cells (UI thread, painting): the icon view's cards by the list controller, the
    // other views by the list's standard drawing. A failing cell shows the list's table name and
    // the message, once for each message, after the paint.
    void BrowZuvuzevLCDrawColumnCell(TObject* Sender, const TRect& Rect, Integer DataCol, TColumn* Column,
                                     TGridDrawState State);

    TdbProject* dbProject = nullptr;
    std::unique_ptr<TdbQSO> dbQSOBrow;
    std::unique_ptr<TDatenQSOBrowCtrl> QSOBrowCtrl;
    std::unique_ptr<TStringList> tLCFunsortiert;
    TLCListe RecLCListe{};
    TRecLogCheckValuesErweitert14 RecLogCheckValuesErweitert{};
    TVonBisMaske TVBM;
    bool AufrufVonLabel = false;
    bool loeschlog = false;
    bool forminitok = false;
    bool formskaliert = false;
    bool aktiv = false;
    bool imLauf = false;

    // Free page.
    std::array<TqkEdit*, 14> eF{}, eO{}, eLCW{};
    TComboBox* tLCFsortiert = nullptr;
    TComboBox* tLCO = nullptr;
    TqkEdit* akteditF = nullptr;
    TqkEdit* akteditO = nullptr;
    Integer akteditftab = 0, akteditotab = 0;
    TCheckBox *eRZdoppeltfrei = nullptr, *eerstqsofrei = nullptr, *cSchnellsuchefrei = nullptr;

    // Classic page.
    TqkEdit *eCall = nullptr, *eDXCC = nullptr, *_eDatumvon = nullptr, *_eDatumbis = nullptr, *eBand = nullptr,
            *eMode = nullptr, *eZusatz = nullptr, *eName = nullptr, *eQTH = nullptr, *eLoc = nullptr, *eCont = nullptr,
            *eWAZ = nullptr, *eIOTA = nullptr, *eState = nullptr, *eCounty = nullptr, *eQRGvon = nullptr,
            *eQRGbis = nullptr, *eQSLvia = nullptr, *eSpecial = nullptr, *eSAT = nullptr, *eDOK = nullptr,
            *eQSLs = nullptr, *eQSLr = nullptr, *eRem = nullptr, *eNotiz = nullptr, *eCallrem = nullptr,
            *eWKD = nullptr;
    TqkDatum *dDatumvon = nullptr, *dDatumbis = nullptr;
    TqkBitBtn* btnHoleBand = nullptr;
    TLabel* lWKD = nullptr;
    TCheckBox *ecdig = nullptr, *ecAGCW = nullptr, *eCDOK = nullptr, *eCLDK = nullptr, *eCSDOK = nullptr,
              *eCMF = nullptr, *eCIOTA = nullptr;
    std::array<TCheckBox*, 6> eCL{}, eCM{};
    TCheckBox *edoppelt = nullptr, *eerstqso = nullptr, *cSchnellsuche = nullptr, *eduplikate = nullptr;
    TCheckBox* ecaehnlich = nullptr;  // the classic window's only

    TPageControl* pcLC = nullptr;
    TTabSheet *psklassisch = nullptr, *psFrei = nullptr;

    // Result page.
    TqkBrow* BrowZuvuzevLC = nullptr;
    TLabel *lZuvuzevCaption = nullptr, *lLogcheckEintraege_Wert = nullptr;
    TLabel* eFortschrittlabel = nullptr;
    TProgressBar* eFortschritt = nullptr;
    TPopupMenu* PopupZuvuzev = nullptr;
    TqkBitBtn *btnaktionalleKv4 = nullptr, *btnZuvuzevStat = nullptr, *btnZuvuzevKarteKv4 = nullptr,
              *btnZuvuzevhtmlkv4 = nullptr, *btnZuvuzevLoeschenKv4 = nullptr, *btnLELabelKv4 = nullptr,
              *btnZuvuzevExportKv4 = nullptr, *btnZuvuzevDruckKv4 = nullptr, *btnZuvuzevEndeKv4 = nullptr,
              *btnZuvuzevAendernKv4 = nullptr, *btnZuvuzevSucheKv4 = nullptr;
    TWinControl* panelbuttonsZuvuzevrechtskv4 = nullptr;

protected:
    // Builders of the shared controls, called by the window's construction.
    void BaueFreieZeilen(TWinControl* parent, TComponent* eigner);
    // Row k of the free conditions at top y: field, operator and value edit side by side
    // (left edges and widths of the three, the height shared) with their handlers.
    void BaueFreieZeile(Integer k, TWinControl* p, Integer y, const Integer (&links)[3], const Integer (&breiten)[3],
                        Integer hoehe);
    void BaueKlassischeWerte(TWinControl* basis, TWinControl* weitere, TWinControl* felder);
    void BaueErgebnisListe(TWinControl* parent);
    void BaueErgebnisKnoepfe(TWinControl* parent);
    // Fits the result page's button row into its panel (its resize, UI thread).
    void ErgebnisKnoepfeEinpassen();
    struct TKnopfBreite {
        TControl* knopf;
        Integer natur;    // the width the button was given
        Integer gesetzt;  // the width this row last set
    };
    std::vector<TKnopfBreite> ergebnisBreiten_;
    bool inEinpassen_ = false;
    void BaueFeldliste();
    // The window draws the result grid's cells (after the list controller hung its drawing in).
    void VerbindeZellen();

    // What the two windows do differently around a run.
    virtual void LaufBeginnt() = 0;          // start button hidden, progress shown
    virtual void LaufStopButton(bool an) = 0;
    virtual void LaufEndet() = 0;            // progress hidden, start button shown
    virtual void ZeigeErgebnisSeite() = 0;   // the search page leaves, the result page comes
public:
    virtual void ErgebnisZurueck() = 0;      // back to the search page

protected:
    virtual void FokusAufListe() = 0;
    virtual TObject* StopKnopf() const = 0;
    // The owner of the modal map: the form that embeds the window, else the window.
    virtual TComponent* KartenEigner() { return this; }
    // The QSL notice of the quick-search rule (the classic window words it differently).
    virtual String QSLText() const;
    void ListeDruckOderHTML(bool html);
    // After a save (the classic window enables its load button) and after a load.
    virtual void NachSpeichern() {}

private:
    void StarteSuche();
    bool LoescheMarkierte(Byte antwort);
    // Deletes the logbook QSO with the main key; true when it is gone. The counters drop and the
    // web queue hears of it only after the delete succeeded.
    bool LoescheAusLogbuch(TdbQSO& log, const String& key);
    bool LoescheMitZaehlern(TdbQSO& t);
    void KorrigiereZeile(Integer k);
    void ZeigeFeldPicker(TComboBox* picker, TqkEdit* e, TqkEdit*& aktedit, Integer& akttab);
    // The list's standard cell drawing, which the window's own takes the place of.
    TDrawColumnCellEvent standardZellen_, standardKarten_;
    std::set<String> zeichenfehler_;
};

class TLogCheckForm_Abfrage : public TLogCheckFormBasis {
public:
    // owner: the overview that embeds the window, or the application when it is shown alone.
    static TLogCheckForm_Abfrage* initDirekt(TComponent* aowner, bool AufrufVonLabel, TdbProject* logbuch);
    TLogCheckForm_Abfrage(TComponent* aowner, bool AufrufVonLabel, TdbProject* logbuch);
    ~TLogCheckForm_Abfrage() override;

    void initMitDaten(bool AufrufVonLabel, TdbProject* logbuch) override;
    // Second construction step of the embedded window: the left menu of the four functions.
    void PostFormCreate();
    TqkForm* GetSkalForm() override;
    // A zoom change: pending while the window is not active (unless forced), else the fonts, title
    // bars, fixed sizes, value cells and the search page follow the new scale at once.
    void AnpassungNachZoom(bool erzwingen) override;
    // The value cells of the search-fields page: height, label and edit places by the cell's kind
    // (construction, initMitDaten, zoom).
    void AnpassungWertePanels();

    void imgschalterSchnellsucheClick();
    void imgschalterKomfortsucheClick();
    void imgschalterErstQSOClick();
    void imgschalterDuplikateClick();
    void SchalterLinksAuswahl();
    void lSchalterUebersichtClick();
    void Hideall();
    void pcLCChange() override;
    void ZeigeLogCheck();
    void EntferneLogCheck();
    // The result page's back button: the search page again.
    void ErgebnisZurueck() override;
    void btnErweiternFreiClick();
    void btnErweiternKlassischClick();
    void DoFormCloseOderHide() override;
    void PreFormDestroy() override;
    bool isVisibleP(TControl* c) const;
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
    TqkPaintPanel* Hauptpanel() const override { return pFormLogcheck; }
    void LayoutAnstossen() override { panelLogCheckAbfrageInnenResize(); }
    void FormShow();
    void pFormLogcheckMouseDown();

    // Layout.
    void panelLogCheckAbfrageInnenResize();
    void TimerpanelLogCheckAbfrageInnenResizeTimer();
    void panelSchalterkv7Resize();
    void PanelAufUntergrund(TControl* p, bool zeigen, TWinControl* heim);
    // Layout passes run (for tests and the benchmark).
    Integer Layoutlaeufe = 0;

    TqkPaintPanel* pFormLogcheck = nullptr;
    TPageControl* container = nullptr;
    TTabSheet *tababfrage = nullptr, *tablogbuch = nullptr, *tabweitere = nullptr, *tabaktuell = nullptr;
    TqkPaintPanel* pUntergrund = nullptr;
    TqkPaintPanel* panelReportTitelAbfrage = nullptr;
    TLabel* lReportTitelAbfrage = nullptr;
    TqkPaintPanel* panelLogCheckAbfrageInnen = nullptr;
    TqkPaintPanel* PanelFortschritt = nullptr;
    TqkPaintPanel* panelSchalterkv7 = nullptr;
    TqkBitBtn *btnLogCheckStartKv7 = nullptr, *btnLogCheckStopKv7 = nullptr;
    TScrollBox *ScrollBoxKlassisch = nullptr, *ScrollBoxFrei = nullptr;
    TFlowPanel *FlowPanelWerteBasis = nullptr, *FlowPanelWerteWeitere = nullptr, *FlowPanelFelder = nullptr;
    TqkPanel *panelLCKlassischWerte = nullptr,
             *panelLCKlassischFelder = nullptr, *panelklassischmehr = nullptr, *pTitelWeitere = nullptr;
    TqkPanel *panelfreioben = nullptr, *GridPanelFrei = nullptr, *GridPanelFreiweitere = nullptr,
             *panelfreimehr = nullptr;
    TqkPaintPanel *pTexteKlassisch = nullptr, *pTexteFrei = nullptr, *pTexteDuplikat = nullptr;
    TLabel *lTextKlassisch = nullptr, *lTextFrei = nullptr, *lTextDuplikat = nullptr;
    TqkBitBtn *btnErweiternKlassisch = nullptr, *btnErweiternFrei = nullptr, *btnleerenklassisch = nullptr,
              *btnleerenfrei = nullptr;
    TLabel *lumschaltungzufrei = nullptr, *lUmschaltungzuklassisch = nullptr;
    TqkPaintPanel* panelZuvuzev_ = nullptr;
    TqkPaintPanel* panelZuvuzevLCOben = nullptr;
    TLabel *lLogcheckEintraege_Caption = nullptr;
    // The section titles of the search-fields page: values, further values, fields.
    TLabel *ltitel1 = nullptr, *ltitel2 = nullptr, *ltitel3 = nullptr;
    TTimer *TimerOnShow = nullptr, *TimerpanelLogCheckAbfrageInnenResize = nullptr;
    TqkLinksMenue* LinksMenue = nullptr;  // owned by the window
    Integer aktschalter = 0;
    TqkForm* Form_Uebersicht = nullptr;
    // The overview that embeds the window: a function was chosen (its search panel comes), the
    // link back to the overview, and the input page changed (true: search combinations).
    std::function<void()> BeiAbfrage, BeiUebersicht;
    std::function<void(bool frei)> BeiSeitenwechsel;
    bool allwindowlocked = false;
    bool keinResize = false;
    // The start area's width and the start button's width after the last layout.
    Integer Startbreite = 0;

protected:
    void LaufBeginnt() override;
    void LaufStopButton(bool an) override;
    void LaufEndet() override;
    void ZeigeErgebnisSeite() override;
    void FokusAufListe() override;
    TObject* StopKnopf() const override;
    TComponent* KartenEigner() override;

private:
    void Funktion(bool schnell, bool erst, bool dupl, const String& caption);
    void PlatziereStart();
    bool HilfeText(TqkPaintPanel* p, TLabel* l, Integer S, Integer V);
};
