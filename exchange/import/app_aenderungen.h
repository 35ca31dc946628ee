// The logbook changes made in the companion app: "userlogbuchaenderungen.csv" read whole, every
// change shown in a check list, and the ticked ones applied to the QSO tables of their logbooks
// with the statistics counters kept in step. The file is never changed. UI thread.
#pragma once

#include "platform/rtl/types.h"
#include "ui/widgets/qk_form.h"

#include <vector>

class TComponent;
class TLabel;
class TqkBitBtn;
class TqkCheckListBox;
class TqkPanel;

// One change of the file: the line as read, and the text shown for it.
struct TAppQSOAenderung {
    String zeile;      // the file line, applied as it stands
    String logbuch;    // the name of the logbook it names, empty when there is none of that number
    String datum, call;  // of the QSO it names ("?" when not found, empty for a new one)
    bool logbuchDa = false;
};

struct TAppQSOAenderungenCtrlRec {
    std::vector<TAppQSOAenderung> liste_ts;         // every change of the file
    std::vector<String> liste_ts_ergebnis;          // the file lines the operator chose
};

// The outcome of applying changes.
struct TAppQSOAenderungenErgebnis {
    Integer geaendert = 0, neu = 0, geloescht = 0;
};

class TAppQSOAenderungenFkt {
public:
    // The change file: in the temporary folder when tempimport, else in the import folder.
    static String Datei(bool tempimport);
    // Fills ts with the changes of the file (empty when there is none).
    void LeseAppLogAenderungensdatei(std::vector<TAppQSOAenderung>& ts, bool tempimport);
    // Applies the file lines; a line for a logbook that does not exist is passed over.
    TAppQSOAenderungenErgebnis AenderungenImportieren(const std::vector<String>& ts);
    // The text of a change in the list.
    static String ListenText(const TAppQSOAenderung& a);
};

class TAppQSOAenderungenCtrl {
public:
    TAppQSOAenderungenCtrl& init(TComponent* aowner, bool tempimport);
    // True when the dialog ended with its end button; then the ticked changes are applied and the
    // notice shows the counts.
    bool Execute();
    TAppQSOAenderungenCtrlRec& Rec() { return rec_; }

private:
    TComponent* aowner = nullptr;
    bool tempimport = false;
    TAppQSOAenderungenCtrlRec rec_;
};

class TAppQSOAenderungenForm : public TqkForm {
public:
    TAppQSOAenderungenForm(TComponent* aowner, TAppQSOAenderungenCtrl* ctrl);
    void DatenInForm();
    void DatenAusForm();
    void btnEndeKv3Click();

    TqkCheckListBox* liste = nullptr;
    TLabel *lalleauswaehlen = nullptr, *lalleabwaehlen = nullptr;
    TqkBitBtn* btnEndeKv4 = nullptr;

private:
    TAppQSOAenderungenCtrl* Ctrl;
};

// The one object of the program, made by the module exchange.import.
extern TAppQSOAenderungenFkt* oAppQSOAenderungenFkt;
TAppQSOAenderungenFkt& AppQSOAenderungenFkt();
