// The synchronisation with a second PC: the window fetches the chosen database files (logbooks,
// statistics, calls, settings, further data) from the same program on the other PC over the app
// link and puts them in place of the local ones, one after the other. A received file replaces the
// local database only after it passed a check (SQLite header and integrity check), through a
// temporary name and a rename; a bad file keeps the old one. The main window closes every file
// before the window opens and reopens them after it closed. Everything here runs on the UI thread.
#pragma once

#include "online/services/tethering_ss.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <functional>

class TqkBitBtn;
class TqkCheckBox;
class TqkEdit;
class TSynchronisationForm;

struct TSynchronisationCtrlRec {
    bool cLogs_b = false, cCallliste_b = false, cStatistik_b = false, ceinstellungen_b = false, cweitere_b = false;
    bool lDatenschutzapp_b = false;
    String cipadresse_s;
};

class TSynchronisationCtrl {
public:
    void Init(TComponent* aowner_) { aowner = aowner_; }
    // Shows the window modally; true when it closed with "Beenden".
    bool Execute();
    void StartSynchronisation(const TSynchronisationCtrlRec& R);
    void LadeZuvuzev() { Lade(0); }
    void LadeStatistik() { Lade(1); }
    void LadeCalldaten() { Lade(2); }
    void LadeEinstellungen() { Lade(3); }
    void LadeWeitere() { Lade(4); }
    void Einstellungen();
    // Starts the first chosen file after `nach` in the table's order (-1: the first chosen one)
    // that this run has not loaded yet; false when there is none.
    bool LadeNaechste(Integer nach);
    bool Gewaehlt(Integer i) const;

    TComponent* aowner = nullptr;
    TSynchronisationForm* Synchronisation = nullptr;
    String altTetherIP;
    bool CmdLadeZuvuzev = false;
    bool LadenZuvuzev = false, LadenStatistik = false, LadenCallListe = false, LadenEinstellungen = false, LadenWeitere = false;
    // The files of the current run already in place, in the table's order.
    std::array<bool, 5> Geladen{};

private:
    void Lade(Integer i);
};

class TSynchronisationForm : public TqkForm {
public:
    TSynchronisationForm(TComponent* aowner, TSynchronisationCtrl* Ctrl);
    ~TSynchronisationForm() override;

    void DatenInForm(const TSynchronisationCtrlRec& R);
    void DatenAusForm(TSynchronisationCtrlRec& R);
    void ZeigeAdresse();
    void Label4Click();
    void lzurueckClick();
    void lalleClick();
    void clogsClick();
    void btnStartClick();
    void btnTetheringAbbruchClick();
    void btnTetheringResetClick();
    void TetheringShowHinweisPrim();
    void OnTetherLadeFortschritt(enumTetherFortschritt Status, const String& DateiName, const String& s);
    // Starts or restarts the wait for the other PC's next answer; stops it.
    void WarteAufAntwort(bool an);

    // How long a fetch waits for the other PC's next step before it ends.
    static inline Cardinal AntwortWarteMs = 60000;

    TSynchronisationCtrl* Ctrl;
    TPanel *panelTitel, *PanelDateien, *panelEinstellungen, *rectTetheringhinweis, *panelButtons;
    TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *lDatenschutzApp, *lalle, *lIP, *lzurueck, *lStatus, *lTetheringHinweis;
    TqkCheckBox *clogs, *cstatistik, *cCallliste, *ceinstellungen, *cweitere;
    // The result labels in the table's order: logbooks, statistics, calls, settings, further data.
    std::array<TLabel*, 5> ergebnis{};
    TqkEdit* eIPAdresse;
    TqkBitBtn *btnTetheringAbbruch, *btnTetheringReset, *btnEndekv4, *btnabbruchkv4, *btnhilfekv4;
    std::unique_ptr<TTimer> timerCheckTetheringConnection, timerAntwort;

private:
    std::array<TqkCheckBox*, 5> Boxen() const { return {clogs, cstatistik, cCallliste, ceinstellungen, cweitere}; }
    TWndMethod OldWindowProc;
    bool vorherSync_ = false;
};

// The file a synchronisation received is a sound SQLite database: its header and the integrity
// check. Any thread.
bool IstGesundeDatenbank(const String& pfad);
