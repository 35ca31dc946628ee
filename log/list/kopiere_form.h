// The copy window: two logbooks side by side (or one above the other), each in a QSO list, with
// arrow buttons to copy or move QSOs between them, buttons to mark, delete and search per list,
// and the marking of QSOs one by one, all at once or by conditions.
#pragma once

#include "log/list/kopiere_qsos.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"
#include "tables/projects/row_text.h"
#include "ui/widgets/qk_form.h"

#include <functional>
#include <memory>
#include <vector>

class TComboBox;
class TLogsControlRechtsCtrl;
class TDatenQSOBrowCtrl;
class TdbProject;
class TdbQSO;
class TdbSelect;
class TLabel;
class TPopupMenu;
class TqkBitBtn;
class TqkBrow;
class TqkPaintPanel;
class TqkPanel;
class TSplitter;
class TTimer;

// The options dialog of the QSO selection (TAuswahlQSOOptionenCtrl.Execute for the logbook, then
// TAuswahlQSOOptionenFkt.AufbauListeAusSetup): 1 when confirmed, with the only-if and not-if
// rows. Filled by the QSO selection of this library; unset, marking by conditions says that the
// selection is missing. UI thread.
using TKopierAuswahlOptionen = std::function<Integer(TComponent* owner, TdbProject* logbuch,
                                                     std::vector<TQSOBedingung>& nurWenn,
                                                     std::vector<TQSOBedingung>& nichtWenn)>;
TKopierAuswahlOptionen& KopierAuswahlOptionen();

// The message that makes the window on the main tab ask for the second logbook.
constexpr UINT WM_FormShow_auf_Haupttab = WM_APP + 518;

class TKopiereForm : public TqkForm {
public:
    // All operations: UI thread. The left list shows the active logbook, the right one logbook
    // nummer.
    static TKopiereForm* initDirekt(TComponent* aowner, Integer nummer);
    TKopiereForm(TComponent* aowner, Integer nummer);
    ~TKopiereForm() override;
    TqkForm* GetSkalForm() override;
    void DoFormInitRechtsCtrl() override;
    void DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) override;
    // Sizes panels, fonts and labels for the zoom; only marks it pending while the window is not
    // shown on the main tab, unless forced.
    void AnpassungNachZoom(bool erzwingen) override;
    // The right-hand panel's change: the active logbook is read again and both lists follow.
    void AktualisiereVonRechts(bool mitspalten, bool mitupdate);

    void SelectLogRechts(Integer nummer);
    void cloglinksChange();
    void clogrechtsChange();
    void FormShowAufHaupttab();
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FormKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void pFormResize();
    void FormShow();
    // Lays the page-switch bars out again; the button panel takes the greater of their heights.
    void UpdateSeitenschalter();
    void btnDrehClick();
    void btnOKkv4Click();
    // Copy (verschieben false), move or delete from the left (links) or right list.
    void Uebertrage(bool links, bool verschieben, bool loeschen);

    // Marking.
    // Claims the marks for the list (asking before it empties the other list's); false when the
    // user declined.
    bool MarkierungFuer(bool links);
    void MarkiereZeile(bool links, Integer mode);
    void MarkiereAktuell(bool refresh);
    void MarkiereNachBedingungen(bool refresh);
    // Starts a mark action of the sender after the click (1 ms timer).
    void StarteAuswahl(TObject* Sender);
    void DoAuswahl(TObject* Sender);
    Integer AnzahlMarkiert() const;
    // A mark action or a copy run is going on: closing stops it first and closes after it.
    bool Beschaeftigt() const { return InFilter || kopierer.InLauf; }
    void StoppeUndSchliesse();

    TKopiereQSOs kopierer;
    std::unique_ptr<TdbProject> dbProjectLinksEig, dbProjectRechtsEig;
    std::unique_ptr<TdbQSO> dbQSOL, dbQSOR;
    std::unique_ptr<TdbSelect> dbSelect;
    std::unique_ptr<TDatenQSOBrowCtrl> BrowCtrlLinks, BrowCtrlRechts;
    // The right-hand panel (with the right-hand panel switch only).
    std::unique_ptr<TLogsControlRechtsCtrl> KopierenControlRechtsCtrl;
    std::vector<TQSOBedingung> NurWennListe, nichtWennListe;
    Integer lcnummer = 0;
    String lccaption;
    Integer cloglinksindex = -1, clogrechtsindex = -1;
    bool sperrelogauswahlrechts = false;
    bool BrowInitOK = false;
    bool altglobflaggenlist = false;
    bool anfasserda = false;
    bool aktiv = false;
    bool InFilter = false, StopFilter = false;
    bool schliessenNachAktion = false;
    TObject* senderdoauswahl = nullptr;
    bool neuesLayout = false;

    TqkPanel* pForm;
    TqkPanel* panelOben;
    TLabel* lloglinks;
    TComboBox* cloglinks;
    TLabel* llogrechts;
    TComboBox* clogrechts;
    TqkPanel* panelListen;
    TqkBrow* BrowLinks;
    TqkBrow* BrowRechts;
    TSplitter* BrowSplitterLinks;
    TSplitter* BrowSplitterRechts;
    TqkPaintPanel* panelbuttonsmittes;
    TqkPaintPanel* panelbuttonsmittew;
    TqkBitBtn *btnrlv, *btnrl, *btnDrehs, *btnlr, *btnlrv;
    TqkBitBtn *btnuov, *btnuo, *btnDrehw, *btnou, *btnouv;
    TqkPanel* panelstatus;
    TqkPanel* panelstatusrechts;
    TLabel *lanzahllinks_2, *lanzahllinks, *lmarkiertlinks_2, *lmarkiertlinks, *lLogCheckkv4links;
    TLabel *lanzahlrechts_2, *lanzahlrechts, *lmarkiertrechts_2, *lmarkiertrechts, *lLogCheckkv4rechts;
    // The bottom panel: the status line and below it the button panel with its two halves, the
    // left group (help button and the left list's buttons) and the right group. With the new
    // layout each half holds a page-switch bar in the strip panelseitenlinks / panelseitenrechts.
    TqkPanel* panelUnten;
    TqkPaintPanel* panelbuttonsKv4;
    TqkPaintPanel* panelgruppelinks;
    TqkPaintPanel* panelgrupperechts;
    TqkPaintPanel* panelbuttonskv4links;
    TqkPaintPanel* panelbuttonsrechtsKv4;
    TqkPaintPanel* panelseitenlinks = nullptr;
    TqkPaintPanel* panelseitenrechts = nullptr;
    TqkBitBtn *btnHilfekv4, *btnCheckkv4links, *btnCheckallekv4links, *btnCheckaufhebenkv4links, *btnLoeschenkv4links,
        *btnSuchekv4links;
    TqkBitBtn *btnCheckkv4rechts, *btnCheckallekv4rechts, *btnCheckaufhebenkv4rechts, *btnLoeschenkv4rechts,
        *btnSuchekv4rechts, *btnOKkv4;
    TPopupMenu* PopupLinks;
    TPopupMenu* PopupRechts;
    TTimer* TimerDoAuswahl;

private:
    void FormCreate();
    void BaueSeitenschalter();
    void ButtonpanelHoehe();
    void panelbuttonsKv4Resize();
    // The extended search of one list, with the buttons greyed meanwhile.
    void Suche(bool links);
    void BaueSeite(bool links, Integer nummer);
    void FuelleAuswahl(TComboBox* c);
    String EintragText(TdbProject& p) const;
    void Ausrichtung(bool waagerecht, bool mitBreiten);
    void LeseGeometrie();
    void SchreibeGeometrie();
    void LeereMarkierung();
    void VerbindeListe(bool links);
    void VerbindeZiehen(bool links);
    TPopupMenu* BaueMenue(bool links);
    TKopierSeite Seite(bool links);
    bool waagerecht_ = false;
    bool inButtonpanelHoehe = false;
    bool geschlossen_ = false;
    bool nachbarLinksMarkiert_ = false;
};
