// Tauswahlqso: the QSO selection for label printing. The left list shows the active logbook, the
// right list the logbook's print-selection table; QSOs move from left to right one by one, as
// marked rows or by a criteria run, go out again, and OK hands the selection on to printing. The
// window stands alone (modal) or lends its content panel to the label window (embedded). All of
// it runs on the UI thread.
#pragma once

#include "core/settings/setup_weitere.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_btnpanel.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/qk_splitter.h"

#include <functional>
#include <memory>
#include <vector>

class TDatenQSOBrowCtrl;
class TLogsControlRechtsCtrl;
class TdbProject;
class TdbQSO;
class TdbSelect;
class TqkBrow;
class TTimer;
class TQSOBedingungen;

class Tauswahlqso : public TqkForm {
public:
    // dbLabel: the label project; eingebettet: its content panel goes into `Hauptform`.
    Tauswahlqso(TComponent* owner, TdbProject* dbLabel, bool eingebettet, TqkForm* Hauptform);
    ~Tauswahlqso() override;

    // Saves the state when aktiv, then frees the lists, tables and side panel. While a criteria
    // run or "alle markieren" goes on, it asks the loop to stop and frees once it has ended.
    void PreFormDestroy();

    TqkForm* GetSkalForm() override;
    void DoFormInitRechtsCtrl() override;
    void DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) override;
    void AnpassungNachZoom(bool erzwingen) override;
    using TqkForm::Wert2ScreenX;

    // Showing (also on WM_APP+518 when embedded), resizing, keys of the window and of the main tab.
    void DoOnFormshow();
    void pFormResize();
    void FormKeyDown(Word& Key, TShiftState Shift);
    void FormKeyUp(Word& Key, TShiftState Shift);
    void AktualisiereRechts();

    // --- operations
    void AktualisiereAnzahlRechts();
    // Copies dbQSOL's QSO (with a sender: the left list's current row) into the right table;
    // true when it was copied.
    bool UebernehmeQSO(TObject* Sender);
    // The move button, a drop on the right list, Enter in the left list (no sender).
    void Verschiebe(TObject* Sender);
    void FuehreAuswahlAus();
    bool PruefeUndUebernehme();
    void MarkiereAlle();
    void MarkierungenAufheben();
    // Insert and double click: the mark of the current left row on or off.
    void WechsleMarkierung(bool runter);
    void EntferneQSORechts();
    void RechtsLeeren();
    void QSOAendern();
    void OK();
    void SpeichereFensterzustand();
    Integer AnzahlMarkiert();
    Integer AnzahlRechts();
    // The width of grid column i of a list in screen units (0 above 51).
    Integer BrowColWidths(bool links, Integer i);

    // --- state
    bool InFilter = false;
    bool StopFilter = false;
    TqkForm* Hauptform = nullptr;
    bool Bereitsabfrage = true;
    std::unique_ptr<TdbQSO> dbQSOL, dbQSOR;
    TdbProject* dbLabel = nullptr;
    bool formskaliert = false;
    std::unique_ptr<TdbSelect> dbSelect;
    bool eingebettet = false;
    std::unique_ptr<TDatenQSOBrowCtrl> BrowCtrlLinks, BrowCtrlRechts;
    bool anfasserda = false;
    bool SperreBrowRechtsUpdate = false;
    std::unique_ptr<TLogsControlRechtsCtrl> AuswahlControlRechtsCtrl;
    TLabel* lastgradientlabel = nullptr;
    bool BrowInitOK = false;
    std::vector<PHListE> NurWennListe, nichtWennListe;
    bool aktiv = false;
    // A close or free asked for while a loop ran: done once it has ended.
    bool SchliessenNachLauf = false, FreigebenNachLauf = false;

    // --- controls (owned by the form)
    TqkPaintPanel* PForm = nullptr;
    TqkPaintPanel* PanelAuswahlOben = nullptr;
    TLabel* lPanelDruckOben = nullptr;
    TqkPaintPanel *paneloben = nullptr, *panelauswahlobenabstand = nullptr;
    TqkPaintPanel *panelBrowLinks = nullptr, *PanelBrowRechts = nullptr;
    TqkPaintPanel *headerbrowlinks = nullptr, *headerbrowrechts = nullptr;
    TLabel *headerbrowlinkscaption = nullptr, *headerbrowrechtscaption = nullptr;
    TqkBrow *BrowLinks = nullptr, *BrowRechts = nullptr;
    TqkSplitter *BrowSplitterLinks = nullptr, *BrowSplitterRechts = nullptr;
    TqkPaintBtnPanel* btnLinksRechtsKV7 = nullptr;
    TLabel* lbtnLinksRechtsKV7 = nullptr;
    TqkBitBtn *btnLinksRechts_alt = nullptr, *btnOKkv4_alt = nullptr;
    TqkPaintPanel *panelunten = nullptr, *panelbuttonsKv4 = nullptr, *panelstatus = nullptr, *panelstatusrechts = nullptr;
    TqkPaintPanel *panelbuttonskv4links = nullptr, *panelbuttonsrechtsKv4 = nullptr;
    TqkBitBtn *btnCheckkv4 = nullptr, *btnCheckallekv4links = nullptr, *btnCheckaufhebenkv4links = nullptr;
    TqkBitBtn *btnaendernkv4 = nullptr, *btnZuruecksetzenkv4 = nullptr, *btnSetupkv4 = nullptr;
    TqkPaintBtnPanel* btnOKkv7 = nullptr;
    TLabel* lbtnOKkv7 = nullptr;
    TLabel *lanzgesamt = nullptr, *lanzgesamt_wert = nullptr, *lanzmarkiert = nullptr, *lanzmarkiert_wert = nullptr;
    TLabel *lanzausgewaehlt = nullptr, *lanzausgewaehlt_wert = nullptr;
    TqkPaintPanel *plegendelinks = nullptr, *plegenderechts = nullptr;
    TProgressBar* ProgressBar1 = nullptr;
    TTimer* TimerDoAuswahl = nullptr;

    // The counters stand under the lists (wide window).
    bool ZaehlerUnten() const { return zaehlerUnten_; }

private:
    void BaueForm();
    void BaueDaten();
    void Aussehen();
    void VerbindeListe(TqkBrow* b, TDatenQSOBrowCtrl* c, bool links);
    void ZeigeAnzahlMarkiert(Integer n);
    void SperreSchalter();
    void FreigabeSchalter();
    // The QSL suggestions of the QSO in dbQSOL, then the QSO itself (with the marked reference).
    void UebernehmeMitVorschlag(TObject* Sender, bool vormerkerAusschliessen);
    bool LadeAktuellLinks();
    void ZeigeRechts(bool vonAnfang);
    void AuswahlFortschritt(Integer schritt, Integer n, bool bewegt);
    void Zaehler();
    // Narrows the buttons of a bar group whose captions on one line are wider than the group: their
    // captions break into two lines beside the picture.
    void PasseKnoepfeEin(TqkPaintPanel* gruppe);
    void SpeichereBreiten(bool links);
    void Freigeben();
    void NachLauf();
    // The conditions of the running criteria run, their value files read once.
    std::unique_ptr<TQSOBedingungen> nurBedingungen_, nichtBedingungen_;
    // The marked rows of the left data grid drawn as selected (over the grid's own painting).
    void ZeichneMarkierteZeilen();
    Integer markenAnzahl_ = 0;
    TObject* markenGrid_ = nullptr;
    bool zaehlerUnten_ = false;
    bool freigegeben_ = false;
};
