// THauptLogForm: the log tab. The QSOs of the active logbook in the QSO list grid on the main
// window's tab area, with a title bar, a bottom bar of command buttons, the count of the shown
// QSOs and, with the right-hand panel switched on, the log list's settings panel. It serves the
// plain log and the QSL-received view, in which Enter marks incoming cards. Only its client panel
// pForm is shown on the main tab; the window itself never shows. Everything runs on the UI thread.
#pragma once

#include "log/list/qso_liste.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

#include <memory>

class TdbProject;
class TdbQSO;
class TLogsControlRechtsCtrl;
struct TLZuvuzev;

class THauptLogForm : public TqkForm {
public:
    // InitDirekt: KVOwner, the form (FormCreate) and the look.
    explicit THauptLogForm(TqkForm* aowner);
    ~THauptLogForm() override;

    void InitMitDaten(enumShowLogWas eshowlogwas, TObject* sender);
    void InitLayout();
    void ReinitProjectUndQSO();
    void UpdateNachHintergrundImport();
    void DoFormCloseOderHide();
    void PreFormDestroy();
    void DoOnShow();
    void AktualisiereLogListenVonRechts(bool mitspalten, bool mitupdate);

    TqkForm* GetSkalForm() override;
    void DoFormInitRechtsCtrl() override;
    void DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) override;
    void AnpassungNachZoom(bool erzwingen) override;

    // --- commands
    void btnZuvuzevSucheKv3Click(TObject* Sender);
    void btnZuvuzevLoeschenKv3Click(TObject* Sender);
    void btnZuvuzevAendernKv3Click(TObject* Sender);
    // Sender none: the Enter key.
    void btnZuvuzevEingangKv3Click(TObject* Sender);
    void btnZuvuzevAusgangKv4Click(TObject* Sender);
    // The fixed QSL-sent letters of the context menu on the current QSO.
    void SetzeQSLs(Char c);
    void btnZuvuzevEndeKv3Click(TObject* Sender);
    void btnZuvuzevDruckKv3Click(TObject* Sender);
    void btnlogbuchhtmlkv4Click(TObject* Sender);
    void btnZuvuzevExportKv3Click(TObject* Sender);
    void btnZuvuzevSetupKv3Click(TObject* Sender);
    void btnLabelKv4Click(TObject* Sender);
    void btnZuvuzevStatClick(TObject* Sender);
    void btnZuvuzevDNLogClick(TObject* Sender);
    void btnZuvuzevHilfeKv3Click(TObject* Sender);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    // The received and sent menus from the QSL letters of the settings.
    void InitPopupEingang();
    void InitPopupAusgang();
    void popupeingangitemClick(TObject* Sender);
    void popupausgangitemClick(TObject* Sender);
    // The bottom bar: one button row from 1150 units of the scaling form's width, else two.
    void panelZuvuzevUntenResize();
    // The new look: the bottom bar's buttons and the count as a page switcher (built once).
    void InitSeitenschalter();
    // The caption of the list, also in the layout engine's title label when there is one.
    void SetzeUeberschrift(const String& caption);
    TLabel* lUeberschriftZuvuzev = nullptr;
    TLabel* lastgradientlabel = nullptr;
    bool mitSeitenschalter_ = false;
    void UpdateZuvuzeveintraege();
    // The count text: the total with thousands separators, or the filtered count, "von" and the
    // total without separators.
    static String ZaehlerText(Integer gefiltert, Integer gesamt);

    // --- controls
    TqkPaintPanel *pForm = nullptr, *panelZuvuzevOben = nullptr, *panelZuvuzevUnten = nullptr,
                  *panelbuttonskv4 = nullptr, *panelbuttonslogkv4 = nullptr, *panelbuttonsrechtsobenkv4 = nullptr,
                  *panelbuttonsrechtsuntenkv4 = nullptr, *pZuvuzeveintraege = nullptr;
    TqkBrow* BrowZuvuzev = nullptr;
    TLabel *lZuvuzevCaption = nullptr, *lZuvuzevEintraege_caption = nullptr, *lZuvuzevEintraege_wert = nullptr;
    TqkBitBtn *btnZuvuzevSucheKv4 = nullptr, *btnZuvuzevLoeschenKv4 = nullptr, *btnZuvuzevAendernKv4 = nullptr,
              *btnZuvuzevHilfeKv4 = nullptr, *btnZuvuzevEingangKv4 = nullptr, *btnZuvuzevAusgangKv4 = nullptr,
              *btnZuvuzevEndeKv4 = nullptr, *btnZuvuzevDruckKv4 = nullptr, *btnZuvuzevExportKv4 = nullptr,
              *btnlogbuchhtmlkv4 = nullptr, *btnZuvuzevSetupKv4 = nullptr, *btnLabelKv4 = nullptr,
              *btnZuvuzevStat = nullptr, *btnZuvuzevDNLog = nullptr;
    TPopupMenu *PopupZuvuzev = nullptr, *popupausgang = nullptr, *popupeingang = nullptr;
    TMenuItem *QSLsentJ1 = nullptr, *QSLsentS1 = nullptr, *QSLsentN1 = nullptr;
    TMenuItem* QSLsent[4] = {};
    TTimer *TimerZuvuzevShow = nullptr, *TimerZuvuzevPreloads = nullptr;

    // --- fields
    enumShowLogWas eShowLogWas = eShowZuvuzev;
    std::unique_ptr<TLogsControlRechtsCtrl> LogsControlRechtsCtrl;
    std::unique_ptr<TdbQSO> dbQSObrow;
    std::unique_ptr<TDatenQSOBrowCtrl> QSOBrowCtrl;
    bool forminitok = false;
    bool nEnterBeiEingang = false;
    bool EnterBeiEingangHinweis = false;
    Byte aktStatTyp = 0;
    bool inPanelZuvuzevuntenResize = false;
    bool logwargeoeffnet = false;
    TqkForm* KVOwner = nullptr;
    bool wargeoeffnet = false;
    enumShowLogWas wareShowLogWas = eShowZuvuzev;
    Cardinal QSOsInDB = 0;
    bool inbtnZuvuzevAusgang = false, inbtnZuvuzevEingang = false;
    bool aktiv = false;
    // How often the controller was rebuilt (reinit) since the window was made.
    Integer Neuaufbauten = 0;
    enumLbWas tabWas_ = eLbLog;

private:
    TdbProject* Logbuch() const;
    bool ImHaupttab();
    void ReinitCtrl(String& caption, String& anzahl);
    Cardinal Zaehle();
    // The data columns' widths in design units into the view's width slots; true when one changed.
    bool SpeichereBreiten(TLZuvuzev& ll);
    // Greys the bottom buttons around a command and restores them on every way out.
    struct TBefehl;
    // The current QSO in a table object of its own (none without a current record).
    std::unique_ptr<TdbQSO> AktuellesQSO();
    // Marks one QSO received (letter mode or standard toggle); false when left unchanged.
    bool EingangEinQSO(TdbQSO& q, bool fragen);
    bool AusgangEinQSO(TdbQSO& q, bool fragen);
    void DruckOderHTML(bool html);
    Char LetterEingang() const;
    Char LetterAusgang() const;
};
