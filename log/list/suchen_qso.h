// The QSO search dialog of the QSO lists: the operator picks one of the list's sort fields and
// types a term (or a date); the list jumps to the first matching QSO, optionally after switching
// its sort order to that field. TSuchenQSOForm is the dialog, TSuchenQSOCtrl its controller (one
// per caller, kept while preloading), TSuchenQSOFkt the search itself. All on the UI thread.
#pragma once

#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_form.h"

#include <memory>

class TDatenQSOBrowPrimCtrl;
class TStringList;
class TSuchenQSOCtrl;

struct TSuchenQSOCtrlRec {
    std::unique_ptr<TStringList> TSsuchfeld;
    Integer eSuchfeld_itemindex = 0;
    bool eSort_checked = false;
    bool eBeginn_checked = false;
    Integer combower_itemindex = 0;
    String suche_s;
};

class TSuchenQSOForm : public TqkForm {
public:
    TSuchenQSOForm(TComponent* aowner, TSuchenQSOCtrl* ctrl);
    void DatenInForm(const TSuchenQSOCtrlRec& R);
    void DatenAusForm(TSuchenQSOCtrlRec& R);
    // The chosen field changed: the sort box follows the controller, the date edit shows for "Datum".
    void eSuchfeldChange();

    TSuchenQSOCtrl* Ctrl = nullptr;
    TComboBox *ComboWer = nullptr, *eSuchfeld = nullptr;
    TqkEdit *_eSuche = nullptr, *dsuche = nullptr;
    TCheckBox *eSort = nullptr, *eBeginn = nullptr;
    TqkBitBtn *btnEndekv4 = nullptr, *btnabbruchkv4 = nullptr, *btnhilfekv4 = nullptr;
    TLabel* lUeberschrift = nullptr;
};

class TSuchenQSOCtrl {
public:
    // InitDirekt: for a list; Preload builds the form ahead of use.
    explicit TSuchenQSOCtrl(TDatenQSOBrowPrimCtrl* brow);
    ~TSuchenQSOCtrl();
    void InitMitDaten(TDatenQSOBrowPrimCtrl* brow) { BrowCtrl = brow; }
    void Preload();
    // Shows the dialog modally; on OK stores the choices and searches. True when OK was pressed.
    bool Execute();
    // Asked by the form when the field changes: for a logbook enabled and the stored choice.
    void GetSort(Integer index, bool& enabled, bool& checked);
    // After the dialog: stores the choices into the logbook and searches.
    void StarteSuche(TSuchenQSOCtrlRec& R);
    void InitDatenRec(TSuchenQSOCtrlRec& R);

    TDatenQSOBrowPrimCtrl* BrowCtrl = nullptr;
    std::unique_ptr<TSuchenQSOForm> Form;
    Integer setupid = 0;
};

class TSuchenQSOFkt {
public:
    // The search of one term in the list of brow (the term as typed). True on a hit; the list then
    // stands on it. Without a hit the list stays where it was.
    static bool DoSuche(TDatenQSOBrowPrimCtrl& brow, const String& suche, bool eigeneTabelle);
};
