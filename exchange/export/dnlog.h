// The log of a training call sign: the QSOs marked in a QSO list, printed as a ruled table with
// the training call in the title and room for the responsible operator's name and signature at the
// foot of every page. Window TDNLogForm, controller TDNLogCtrl, collecting and printing TDNLogFkt.
// All on the UI thread.
#pragma once

#include "platform/rtl/types.h"
#include "ui/widgets/qk_form.h"

#include <memory>
#include <vector>

class TqkBrow;
class TqkPanel;
class TqkBitBtn;
class TStringGrid;
class TLabel;
class TEdit;
class TCheckBox;
class TStrings;

struct TDNLogCtrlRec {
    AnsiString erufzeichen_s;  // the training call sign
};

class TDNLogFkt {
public:
    // Appends one line of ten ";"-separated fields per QSO marked in the list, in the list's order
    // of marks, then clears the marks and redraws the list; nothing when no QSO is marked.
    void QSOsInListe(TqkBrow* browLog, TStrings& liste);
    // Prints the rows (every cell followed by ";", the header row first) in columns with the
    // proportions of the widths over 270 mm, 16 rows to a landscape page. False when the print
    // dialog was cancelled.
    bool Drucke(const String& rufzeichen, const std::vector<Integer>& breiten, Integer spalten,
                const std::vector<String>& zeilen);
};

extern TDNLogFkt* oDNLogFkt;
TDNLogFkt& DNLogFkt();

class TDNLogCtrl {
public:
    TDNLogCtrl& Init(TCustomForm* aowner, TqkBrow* browlog);
    // Shows the window modally; true when it closed with OK.
    bool Execute();
    void QSOsInListe(TStrings& liste);
    bool Drucke(const TDNLogCtrlRec& r, const std::vector<Integer>& breiten, Integer spalten,
                const std::vector<String>& zeilen);

    TCustomForm* aowner = nullptr;
    TqkBrow* browlog = nullptr;
};

class TDNLogForm : public TqkForm {
public:
    TDNLogForm(TComponent* aowner, TDNLogCtrl* ctrl);
    ~TDNLogForm() override;
    void DatenInForm(const TDNLogCtrlRec& r);
    void DatenAusForm(TDNLogCtrlRec& r);
    void btnDruckkv3Click();

    TDNLogCtrl* Ctrl;
    TStringGrid* grid = nullptr;
    TqkPanel* panelbuttonskv4 = nullptr;
    TqkPanel* panelschalter = nullptr;
    TqkBitBtn* btnabbruchkv4 = nullptr;
    TqkBitBtn* btnDruckkv4 = nullptr;
    TLabel* Label1 = nullptr;
    TEdit* eRufzeichen = nullptr;
    TCheckBox* checkazubi = nullptr;
    TLabel* lazubi = nullptr;
    TEdit* eAzubi = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;

private:
    void FormCreate();
    void eAzubiChange();
};
