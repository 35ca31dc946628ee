// TStatWinAlle: the dialog "Statistik-Tabellen", the worked/confirmed panel on its own and large
// for one QSO, one cluster spot or a preset entity. It hands the panel the contact from the QSO
// or the preset record, sizes itself to what the panel needs and tells its caller the tab the user
// ended on. The log functions open it through their role, which the statistics module fills with
// StatWinAlleRegistrieren. UI thread.
#pragma once

#include "statistics/stat_tabelle.h"
#include "ui/widgets/qk_form.h"

class TTimer;

class TStatWinAlle : public TqkForm {
public:
    // InitDirekt: the window for the QSO (may be null: the preset record) of the logbook.
    TStatWinAlle(TdbQSO* dbQSO, TdbProject* dbProject, enumStatTyp Reiter, const TaktStatRec& aktdatenVorgabe, bool cluster);
    // Preload: the window for the active logbook, no QSO, on the DXCC tab.
    TStatWinAlle();
    ~TStatWinAlle() override;

    // Takes new values for the next showing; the panel shows them one timer tick after the show.
    void InitMitDaten(TdbQSO* dbQSO, TdbProject* dbProject, enumStatTyp Reiter, const TaktStatRec& aktdatenVorgabe, bool cluster);
    // The panel's kind for the values.
    enumStatTab PanelTyp() const;
    // Fits the window to the panel: at least 440 scaled units wide, as high as the panel needs.
    void PasseGroesseAn();
    void TimerFormshowTimer(TObject* Sender);
    void qkStatTabelleGetDaten(enumStatTyp e, TaktStatRec& akt, bool erzwingen);
    void DoFormAfterMonitorDpiChanged(TObject* Sender, Integer OldDpi, Integer NewDpi) override;

    TqkStatTabelle* qkStatTabelle = nullptr;
    TTimer* TimerFormshow = nullptr;
    TColor blaucolor_gc = 0;
    TColor graucolor_gc = clSilver;
    TdbQSO* dbQSO = nullptr;
    TdbProject* dbProject = nullptr;
    bool cluster = false;
    TaktStatRec aktdatenVorgabe;
    bool datennichtok = false;
    enumStatTyp Reiter = stDXCC;
    // The size the panel asked for in the last size routine.
    Integer panelBreite = 0, panelHoehe = 0;

private:
    void FormCreate();
};

void StatWinAlleRegistrieren();
void StatWinAlleAbmelden();
bool StatWinAlleLebt();
