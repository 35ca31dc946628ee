// TFilterDipForm: the award window. On the main tab it shows three lists on three tabs (the award
// catalogue, the award filters, the evaluations) with their button rows and popup menus, an
// overview page with three tiles, and the six QSO lists of an opened evaluation. The page model
// moves the parts the operator sees onto the stage panel pUntergrund and back to their home
// sheets. The window is shown and hidden only by the award module (TKVModulDiplomFkt). The
// opening of an evaluation's lists, the lists' own work and the selection run are its
// TDipQSOListen (dip_qsolisten.h). Everything runs on the UI thread.
#pragma once

#include "awards/window/filter_dip_teile.h"
#include "foundation/rollen.h"
#include "mainwin/window/haupt_modul.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TBevel;
class TControl;
class TdbCall;
class TdbDipDiplom;
class TdbDipFilter;
class TdbProject;
class TdbQSO;
class TdbSelect;
class TDatenBrowCtrl;
class TDiplomControlRechtsCtrl;
class TDipAuswertungBrowCtrl;
class TDipAuswahlLauf;
class TDipQSOListen;
class TDipDiplomBrowCtrl;
class TDipFilterBrowCtrl;
class TFilterDipForm;
class TFortschrittWinCtrl;
class TImageCollection;
class TLabel;
class TMenuItem;
class TPageControl;
class TPopupMenu;
class TqkAnimation;
class TqkBitBtn;
class TqkBrow;
class TqkLinksMenue;
class TqkPaintBtnPanel;
class TqkPaintPanel;
class TRichEdit;
class TStringList;
class TTabSheet;
class TVirtualImage;

// The six QSO lists of an evaluation in the order whole log, preselection, selection, submitted,
// confirmed, blocked.
using TDipListenTabellen = std::array<TdbQSO*, 6>;

// The evaluation summary of the rule engine: every rule of the evaluation's filter over its lists
// into the report box (none: only the result is stored), with the progress window; the result is
// stored in the evaluation. False when it failed. UI thread.
class IDipZusammenfassung {
public:
    virtual ~IDipZusammenfassung() = default;
    virtual bool ErstelleAuswertungZusammenfassung(TdbProject& dbAuswertung, const TDipListenTabellen& listen,
                                                   TdbCall* dbCallCB, TdbCall* dbCallNotiz, TRichEdit* bericht,
                                                   TFortschrittWinCtrl* fortschritt, bool mitMarkierungen,
                                                   bool mitBedingung, TdbSelect* dbSelect) = 0;
};
// Until the summaries are part of the program: says so and answers false.
class TDipZusammenfassungNull final : public IDipZusammenfassung {
public:
    bool ErstelleAuswertungZusammenfassung(TdbProject&, const TDipListenTabellen&, TdbCall*, TdbCall*, TRichEdit*,
                                           TFortschrittWinCtrl*, bool, bool, TdbSelect*) override;
};
TRolle<IDipZusammenfassung>& DipZusammenfassungRolle();


// The geometry of the overview: panel size in, tile rectangles out (catalogue, filters,
// evaluations). `kopfBreite` is the width of the evaluation tile's heading label, `wx` the
// scaled width of a design length. Kompakt: two tiles above, one below.
struct TDipUebersichtMasse {
    Integer luecke = 0, kachelBreite = 0, kachelHoehe = 0;
    bool Kompakt = false;
    std::array<TRect, 3> kachel{};
};
TDipUebersichtMasse DipUebersichtMasse(Integer W, Integer H, Integer kopfBreite, const std::function<Integer(Integer)>& wx);

// Places the labels of a label tab bar: pairs of (spacer or separator, label) from x = 0 on at
// y = oben; a control that would pass the bar's width less `rand` starts a new row at x = `links`,
// the bar grows to at least `mindest`. Answers the bar's new height.
Integer DipTabsPlatzieren(const std::vector<TControl*>& controls, Integer breite, Integer oben, Integer rand,
                          Integer links, Integer mindest);

class TFilterDipForm : public TqkForm, public IFilterDipForm {
public:
    // One list page: sheet, panels, caption, list, button row and its parts.
    struct TListenSeite {
        TTabSheet* sheet = nullptr;
        TqkPaintPanel *seite = nullptr, *oben = nullptr, *unten = nullptr, *abstand = nullptr, *buttons = nullptr,
                      *rechts = nullptr, *status = nullptr;
        TBevel *bevel1 = nullptr, *bevel2 = nullptr;
        TLabel *caption = nullptr, *eintraege = nullptr, *anzahl = nullptr;
        TqkBrow* brow = nullptr;
        TqkBitBtn *hilfe = nullptr, *ende = nullptr;
        TPopupMenu* popup = nullptr;
    };
    struct TKachel {
        TqkPaintBtnPanel* panel = nullptr;
        TVirtualImage *basis = nullptr, *anim = nullptr;
        TqkPaintBtnPanel* kopf = nullptr;
        TLabel *ueberschrift = nullptr, *bemerkung = nullptr;
        std::unique_ptr<TqkAnimation> animation;
    };
    enum { kAuswertungen = 0, kDiplome = 1, kFilter = 2 };

    // Creates the evaluation table object, then the window (owner: usually the application).
    static TFilterDipForm* initDirekt(TComponent* aowner, Integer was);
    TFilterDipForm(TComponent* aowner, Integer was);
    ~TFilterDipForm() override;
    void initMitDaten(Integer was) { (void)was; }

    // --- page model
    bool isVisibleP(TControl* c) const;
    void setVisibleP(TControl* c, bool zeigen, TWinControl* heimat);
    void VerbergeDipAuswertung();
    void ZeigeDipAuswertung();
    // Frees the six QSO tables; with `oeffnen` creates them anew on the evaluation. True.
    bool OeffneQSOTabellen(bool oeffnen);

    // --- tabs, layout, keys, closing
    void ltabsdiplomeClick();
    void lTabsFilterClick();
    void ltabsAuswertungenClick();
    void imgschalterDiplomeClick();
    void imgschalterFilterClick();
    void imgschalterAuswertungenClick();
    void lSchalterUebersichtClick();
    void LinksMenueClick();
    void pcLCChanging(bool& darf);
    void pcLCChange();
    void containerChange();
    void pcLogs_Changing(bool& darf);
    void LayoutTabsDipAuswertung();
    void LayoutTabsLogs();
    void pFormFilterResize();
    void LayoutListenseite(TListenSeite& s, Integer untenHoehe);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnLogCheckEndeKv3Click();
    void DoFormCloseOderHide();
    void PreFormDestroy();
    void FormShow();

    // --- the award tabs
    void btnDiplomNeuKv3Click();
    void btnDiplomAendernKv3Click();
    void btnDiplomLoeschenKv3Click();
    void btnDiplomSucheKv3Click();
    void btnDiplomEinlesenKv3Click();
    void menueDiplomeinlesenladenClick();
    void menDiplomeFilterClick();
    void btnDiplomDruckClick();
    void btnFilterneuKv3Click();
    void btnFilterKopieKv3Click();
    void btnFilterAendernKv3Click();
    void btnFilterLoeschenKv3Click();
    void btnFilterSucheKv3Click();
    void menFilterAuswertungClick();
    void btnFilterExportKv3Click();
    void btnAuswertungNeuKv3Click();
    void btnAuswertungAendernKv3Click();
    void btnAuswertungLoeschenKv3Click();
    void btnAuswertungZFKv3Click();
    void btnLogCheckStartKv3Click();
    void panelUntenResize(TListenSeite& s);

    // --- overview and progress
    void panelUebersichtResize();
    void ZeigeImportFortschritt(Integer modus, Integer pos, Integer max, bool& abbruch);
    void ZeigeExportFortschritt(Integer modus, Integer aktuell, Integer gesamt, const String& zusatz, bool& abbruch);

    // --- main window, right-hand panel and zoom
    TqkForm* GetSkalForm() override;
    void DoFormInitRechtsCtrl() override;
    void DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) override;
    void AnpassungNachZoom(bool erzwingen) override;
    using TqkForm::Wert2ScreenX;
    void AktualisiereRechts();
    void NebenFunktion();
    void resizePanelButtons();
    void RechtsAktualisiereLogs(bool MitSpalten, bool Update);
    void RechtsAktualisiereListen();

    // --- IFilterDipForm
    bool ZeigtQSOListen() override;
    enumFilterDipSeite AktuelleSeite() override;
    bool GesamtLogInBalken() override { return false; }
    void btnLogGesamtExportKv3Click(TObject*) override;
    void btnLogVorauswahlExportKv3Click(TObject*) override;
    void btnLogAuswahlExportKv3Click(TObject*) override;
    void btnLogEingereichtExportKv3Click(TObject*) override;
    void btnLogBestaetigtExportKv3Click(TObject*) override;
    void btnLogGesperrtExportKv3Click(TObject*) override;
    void btnLogGesamtDruckKv3Click(TObject*) override;
    void btnLogVorauswahlDruckKv3Click(TObject*) override;
    void btnLogAuswahlDruckKv3Click(TObject*) override;
    void btnLogEingereichtDruckKv3Click(TObject*) override;
    void btnLogBestaetigtDruckKv3Click(TObject*) override;
    void btnLogGesperrtDruckKv3Click(TObject*) override;
    void btnFilterImportKv3Click(TObject*) override;
    TPopupMenu* PopupDiplomeEinlesen() override { return popupDiplomeEinlesen; }
    TPanel* pFormFilter() override;
    TPanel* DiplomPanel() override;

    // --- data
    std::unique_ptr<TdbProject> dbAuswertungEig, browdbAuswertungEig;
    std::unique_ptr<TdbDipFilter> browdbFilter;
    std::unique_ptr<TdbDipDiplom> browdbDiplom;
    TDipListenTabellen dbQSO{};
    std::unique_ptr<TdbSelect> dbSelect;
    std::unique_ptr<TdbCall> dbCallCB, dbCallNotiz;
    std::unique_ptr<TDipDiplomBrowCtrl> DiplomBrowCtrl;
    std::unique_ptr<TDipFilterBrowCtrl> FilterBrowCtrl;
    std::unique_ptr<TDipAuswertungBrowCtrl> AuswertungBrowCtrl;
    std::array<TDatenBrowCtrl*, 6> QSOBrowCtrl{};  // the QSO lists' controllers (of the opened lists)
    std::unique_ptr<TDiplomControlRechtsCtrl> ShowControlRechtsCtrl;
    std::unique_ptr<TStringList> NurWennListe, nichtWennListe;
    std::unique_ptr<TFortschrittWinCtrl> FortschrittWinCtrl;
    // The six QSO lists of an opened evaluation, their moves and the selection run.
    std::unique_ptr<TDipQSOListen> QSOListen;

    bool aktiv = false, InFilter = false, InExport = false, Exportabbruchangefordert = false;
    bool InFunktionDatenListe = false, datenlisteabbruchangefordert = false;
    bool allwindowlocked = false, formskaliert = false, keinresize = false, inpaneluebersichtresize = false;
    enumNebenFkt eNebenFkt = eNebenFkt_None;
    String sNebenFktParam;
    // The overview layout's passes (tests and benchmarks).
    Integer Uebersichtlaeufe = 0;

    // --- controls (owned by the form)
    TqkPaintPanel* pFormFilter_ = nullptr;
    TPageControl* container = nullptr;
    TTabSheet *tabdipauswertung = nullptr, *tablogs = nullptr, *tabauswahlergebnis = nullptr, *tabstart = nullptr,
              *tabauswahl = nullptr, *tabweitere = nullptr, *tabaktuell = nullptr, *tabUebersicht = nullptr;
    TqkPaintPanel *pUntergrund = nullptr, *pForm = nullptr, *panelUebersicht = nullptr;
    TqkPaintPanel *panelDipAuswertung_ = nullptr, *panelReportTitel_ = nullptr, *panelTabsDipAuswertung = nullptr,
                  *panelTabsLogs = nullptr, *panelstart = nullptr, *panelAuswahl_ = nullptr, *panelAuswahlErgebnis_ = nullptr;
    TLabel *lReportTitel = nullptr, *lDipAuswertungText = nullptr, *lueberschriftallgkv7 = nullptr;
    TPageControl *pcLC = nullptr, *pcLogs_ = nullptr;
    TTabSheet *psDiplome = nullptr, *psFilter = nullptr, *psAuswertungen = nullptr;
    TListenSeite Diplome, Filter, Auswertungen;
    std::array<TListenSeite, 6> Logs;
    // The nine list pages: the three award lists, then the six QSO lists.
    std::vector<TListenSeite*> Seiten();
    // The small panels beside the button rows: every page's right-hand button group and each
    // QSO list's status panel.
    std::vector<TqkPaintPanel*> PanelsBeiDenKnoepfen();
    // The label tab bars: spacer, then (label, separator) pairs.
    std::vector<TLabel*> TabsDipAuswertung, TabsLogs;
    TLabel *ltabsdiplome = nullptr, *lTabsFilter = nullptr, *ltabsAuswertungen = nullptr;
    std::array<TLabel*, 12> lMarkiert{};
    TqkBitBtn *btnDiplomNeuKv4 = nullptr, *btnDiplomAendernKv4 = nullptr, *btnDiplomLoeschenKv4 = nullptr,
              *btnCallSucheKv4 = nullptr, *btnDiplomEinlesenKv4 = nullptr, *btnFilterneuKv4 = nullptr,
              *btnFilterKopieKv4 = nullptr, *btnFilterAendernKv4 = nullptr, *btnFilterLoeschenKv4 = nullptr,
              *btnFilterSucheKv4 = nullptr, *btnFilterImportKv4 = nullptr, *btnFilterExportKv4 = nullptr,
              *btnAuswertungNeuKv4 = nullptr, *btnAuswertungAendernKv4 = nullptr, *btnAuswertungLoeschenKv4 = nullptr,
              *btnAuswertungZFKv4 = nullptr, *btnLogCheckStartKv4 = nullptr;
    TPopupMenu *popupDiplome = nullptr, *popupFilter = nullptr, *popupauswertung = nullptr, *popupDiplomeEinlesen = nullptr;
    // Menu items by caption (tests click them like the operator).
    TMenuItem* MenueEintrag(TPopupMenu* m, const String& caption) const;
    TqkLinksMenue* LinksMenue = nullptr;
    TImageCollection* ImageCollection1 = nullptr;
    std::array<TKachel, 3> Kacheln;

private:
    friend class TDipQSOListen;
    friend class TDipAuswahlLauf;
    void BaueSeite(TListenSeite& s, TWinControl* parent, const String& name, const String& titel);
    void BaueAwardSeiten();
    void BaueLogSeiten();
    void BaueTabBar(TqkPaintPanel*& bar, std::vector<TLabel*>& labels, const String& name,
                    const std::vector<String>& captions, const std::vector<TTabSheet*>& ziele);
    void LayoutTabBar(TqkPaintPanel* bar, const std::vector<TLabel*>& labels, TPageControl* pc, bool oben);
    void BaueKachel(Integer nr, const String& name, const String& stamm, const String& kopf, const String& bem, Integer ms);
    void Kachel(Integer nr);
    void LayoutUebersicht();
    TqkBitBtn* Knopf(TListenSeite& s, const char16_t* name, const String& caption, TPopupMenu* popup,
                     const std::function<void()>& tun, bool rechts = false);
    void Menue(TPopupMenu* m, const String& caption, const std::function<void()>& tun);
    void SchalteAwardTab(TTabSheet* ziel, Integer links);
    // Greys the row for the action and gives it back (with the list's grid as focus), also after
    // a failure.
    void MitSperre(TListenSeite& s, const std::function<void()>& tun, bool fokus = true);
    void SchreibeAlleSpalten();
    bool AufHaupttab();
    void Beenden(bool fragen);
    TqkBrow* AktuelleListe();
};

// The hint text of the award catalogue's tab (with the award database's source).
String DipKatalogHinweis();
// The award database's download address (a setting; empty while none is set).
String DipDatenbankAdresse();
