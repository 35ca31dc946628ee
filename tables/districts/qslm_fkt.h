// TDatenQSLMFkt: the data functions of the Dorrik QSL manager list (new row, change, delete, the
// pick of a manager, the preloaded entry dialog, and the import of the manager file "MGR.DBF").
// The list window, the entry dialog and the progress window belong to later layers; they reach
// these functions through the narrow controller interfaces and the factory below.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"
#include "tables/districts/daten_fkt.h"

#include <functional>
#include <memory>

class TControl;
class TLabel;
class TPanel;
class TProgressBar;
class TdbQSLM;

enum enumQSLMEingabe { eQSLMEingabeNeu, eQSLMEingabeAendern };

// The entry dialog of one manager row (TDatenQSLMEingCtrl).
class TDatenQSLMEingCtrl {
public:
    virtual ~TDatenQSLMEingCtrl() = default;
    // Re-arms a preloaded dialog for the table object (positioned on the row to change).
    virtual void InitMitDaten(TdbQSLM* db, enumQSLMEingabe modus) = 0;
    // Shows the dialog modally; true when the row was saved.
    virtual bool Execute() = 0;
};

// The manager list (TDatenQSLMListeCtrl): modal, or embedded on a panel for a pick.
class TDatenQSLMListeCtrl {
public:
    virtual ~TDatenQSLMListeCtrl() = default;
    // Builds the list window on its panel and shows it; FktUebernahme reports a pick.
    virtual void ErstelleUndShowForm(const TNotifyEvent& FktUebernahme, bool gross) = 0;
    // Shows the list modally; true when a row was picked.
    virtual bool Execute() = 0;
    // The reference of the row picked, 0 for none.
    virtual Integer UebernahmeRef() const = 0;
    virtual bool hideform() = 0;
};

// The progress window (TFortschrittWinCtrl) of an import without a caller's progress display.
class TQSLMFortschrittWin {
public:
    virtual ~TQSLMFortschrittWin() = default;
    virtual void Execute() = 0;
    // Moves the bar; sets abbruch when the user asked to cancel.
    virtual void UpdateAnzeige(const String& text, Integer pos, bool& abbruch, Integer schritte) = 0;
};

// The later layers register their controllers here. Each unset hook (or an empty answer) means
// "not available": the function that needs it does nothing and answers false or empty.
struct TDatenQSLMCtrlFabrik {
    // TDatenQSLMEingCtrl.InitDirekt (aowner, table object, mode): a dialog for one call.
    std::function<std::unique_ptr<TDatenQSLMEingCtrl>(TComponent* aowner, TdbQSLM* db, enumQSLMEingabe modus)> InitDirekt;
    // TDatenQSLMEingCtrl.Preload (aowner): a dialog built at once and kept for later calls.
    std::function<std::unique_ptr<TDatenQSLMEingCtrl>(TComponent* aowner)> Preload;
    // TDatenQSLMListeCtrl.create (owner, pick mode, panel or none, small).
    std::function<std::unique_ptr<TDatenQSLMListeCtrl>(TComponent* owner, bool pick, TPanel* AufPanel, bool klein)> ListeCtrl;
    // TqkPanel.AnimClose: closes the panel with its animation; false when it is no such panel.
    std::function<bool(TPanel* panel)> AnimClose;
    // TqkPanel.SetMinHoeheBreite (300, 500) and AnimOpen (direction 3 next to RefControl); false
    // when it is no such panel.
    std::function<bool(TPanel* panel, TControl* RefControl)> AnimOpen;
    // TFortschrittWinCtrl.Init (owner, title, maximum).
    std::function<std::unique_ptr<TQSLMFortschrittWin>(TComponent* owner, const String& titel, Integer max)> FortschrittWin;
};
TDatenQSLMCtrlFabrik& DatenQSLMCtrlFabrik();

class TDatenQSLMFkt : public TDatenFkt {
public:
    ~TDatenQSLMFkt() override;

    using TDatenFkt::Aendern;
    using TDatenFkt::Loeschen;
    using TDatenFkt::Neu;
    bool Aendern(Integer aref, TComponent* aowner) override;
    bool Neu(Integer& aref, TComponent* aowner) override;
    bool Loeschen(const TStrings& aTS) override;

    void HoleQSLManager(TPanel* AufPanel, TControl* RefControl, const TNotifyEvent& FktUebernahme, bool klein);
    // The manager of the row last picked, or the empty text.
    String HoleQSLManagerErgebnis();
    void BeendeHoleQSLManager();
    void ZeigeQSLMManager(bool modal);
    bool HideQSLMManager();
    void DestroyQSLMManager();
    void StartePreloads(TComponent* aowner);
    void EntfernePreloads();

    // Replaces the Dorrik list with the live records of a manager file and answers the number of
    // records read (skipped ones included). The file is read and checked whole before the table
    // is touched, and the table is rewritten inside one transaction: a file that cannot be opened,
    // is not a manager file or is cut short, a failed write and a cancel leave the list as it was
    // and answer 0. Progress goes to the caller's bar and label (updated every 1000 records),
    // else to OnFortschritt, else to a progress window.
    Integer KonvertQSLMtoAM(const String& fname, TProgressBar* progressbar = nullptr, TLabel* lprogress = nullptr);
    // "Daten einlesen": asks, lets the user choose the file and imports it; the success notice
    // appears only when the list was replaced.
    bool Import();

    std::unique_ptr<TDatenQSLMEingCtrl> DatenQSLMEingCtrl;
    std::unique_ptr<TDatenQSLMListeCtrl> DatenQSLMListeCtrlHole;
    std::unique_ptr<TDatenQSLMListeCtrl> DatenQSLMListeCtrlHaupttab;
    Integer HoleRef = 0;

private:
    bool Eingabe(TdbQSLM& db, enumQSLMEingabe modus, TComponent* aowner);
};

// The one instance of the program.
TDatenQSLMFkt& DatenQSLMFkt();
