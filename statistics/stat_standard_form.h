// TStatistiken_StandardlisteForm: the form behind the statistics window's standard-list tab. Its
// panel PanelStandard, which the window moves onto its tab, shows the standard statistic list
// (left) beside the log list of the QSOs of the selected entry (right), with the list's switch,
// table, print, HTML and export buttons. It reads the window's state through the statistics
// facade only. UI thread.
#pragma once

#include "statistics/stat_standard.h"
#include "ui/widgets/qk_form.h"

#include <memory>

class TDatenQSOBrowCtrl;
class TLabel;
class TMenuItem;
class TPopupMenu;
class TqkBitBtn;
class TqkPanel;
class TTimer;

class TStatistiken_StandardlisteForm : public TqkForm {
public:
    // Init: the form of the statistics window (kept as StatOwner, not owned).
    explicit TStatistiken_StandardlisteForm(TqkForm* aowner);
    ~TStatistiken_StandardlisteForm() override;

    // Re-opens the list in the all view for the window's kind under list 57.
    void InitMitDaten();
    // Sets both lists up; with the list in the dashboard the log list is left alone.
    void InitStatBrow(bool AllDashBoardHatListe);
    void DoFormCloseOderHide();
    void AktualisiereListeVonRechts(bool update);

    // The log list follows the selected entry (forced: also the same entry again).
    void ZeigeLogZuEintrag(bool erzwungen);
    void BrowStatAfterScroll();
    void TimerStdBrowAfterScrollTimer(TObject* Sender);
    void PanelStandardResize(TObject* Sender);

    void btnStatKurzlangKv4Click(TObject* Sender);
    void btnStatTabelleKv4Click(TObject* Sender);
    void btnStatLogKv4Click(TObject* Sender);
    void btnStatHilfeKv4Click(TObject* Sender);
    void btnLogEndeKv4Click(TObject* Sender);
    // The outputs: print, HTML, the list export and the two-file export.
    void btnStatDruckKv4Click(TObject* Sender);
    void btnStatHTMLKv4Click(TObject* Sender);
    void ExportderListealsCSVoderTextdatei1Click(TObject* Sender);
    void btntextdateiKv3Click(TObject* Sender);

    // The QSO field of the kind that selects the log list's QSOs; 0 for the call kind.
    static Integer QSOFeld(enumStatTyp art);

    // Controls.
    TqkPanel *PanelStandard = nullptr, *panelStat = nullptr, *panelLog = nullptr, *panelstandardunten = nullptr,
             *panelLogunten = nullptr, *panelStandardoben = nullptr, *panellogoben = nullptr;
    TLabel *lStandardCaption = nullptr, *lLogCaption = nullptr;
    TqkBrow *BrowStat = nullptr, *BrowLog = nullptr;
    TqkBitBtn *btnStatHilfeKv4 = nullptr, *btnStatKurzlangKv4 = nullptr, *btnStatTabelleKv4 = nullptr, *btnStatDruckKv4 = nullptr,
              *btnStatHTMLKv4 = nullptr, *btntextdateiKv4 = nullptr, *btnStatLogKv4 = nullptr, *btnLogEndeKv4 = nullptr;
    TPopupMenu *PopupStandardexport = nullptr, *PopupStat = nullptr;
    TMenuItem* MenuItemStatKurzlang = nullptr;
    TTimer* TimerStdBrowAfterScroll = nullptr;

    // State.
    std::unique_ptr<TdbQSO> dbQSOBrow;
    std::unique_ptr<TdbStatistik> dbbrowStat;
    String StatCaption;
    bool stopdrawlog = false;
    String altdxcc;
    TqkForm* StatOwner = nullptr;
    std::unique_ptr<TStatistikBrowCtrl> StatBrowCtrl;
    std::unique_ptr<TDatenQSOBrowCtrl> QSOBrowCtrl;
    // The band and mode condition of the details row the log list follows.
    String BandModeBedingung;

private:
    void InitBrowStat();
    void InitQSOBrow();
    TdbProject* Logbuch() const;
    void BindeAfterScroll();
    // Runs an output with the button panel greyed and the log list held.
    void Ausgabe(Integer welche);
    void Datenbankfehler(const String& meldung);
};
