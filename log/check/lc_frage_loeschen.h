// Two helpers of the search result list: the question before found QSOs are deleted (from the
// list only, or from the list and the logbook), and the print range TZDVonBisLC with which the
// printed and the HTML list walk the result list. UI thread.
#pragma once

#include "platform/vcl/stdctrls.h"
#include "ui/lists/zdvonbis.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"

class TqkPaintPanel;

struct TLCFrageLoeschenCtrlRec {
    bool rListe_b = false;  // deleting from the list only is chosen
    bool rListe_e = false;  // that choice may be made
};

class TLCFrageLoeschenForm;

class TLCFrageLoeschenCtrl {
public:
    // acaption: the question shown as heading (empty keeps the form's); vorgabeListe: the list-only
    // choice is preselected; nurLog: only the list-and-logbook choice may be made.
    void Init(TComponent* aowner, const String& acaption, bool vorgabeListe, bool nurLog);
    // 0 cancelled, 1 delete from this list only, 2 from this list and from the logbook.
    Byte Execute();

    TComponent* aowner = nullptr;
    String acaption;
    bool vorgabeListe = false;
    bool nurlog = false;
    // The form while Execute runs.
    TLCFrageLoeschenForm* Form = nullptr;
};

class TLCFrageLoeschenForm : public TqkForm {
public:
    TLCFrageLoeschenForm(TComponent* aowner, TLCFrageLoeschenCtrl* Ctrl, const String& acaption);
    void DatenInForm(const TLCFrageLoeschenCtrlRec& R);
    void DatenAusForm(TLCFrageLoeschenCtrlRec& R) const;

    TLCFrageLoeschenCtrl* Ctrl;
    String acaption;
    TqkPaintPanel* panelKopf = nullptr;
    TLabel *lCaption1 = nullptr, *lCaption2 = nullptr;
    TRadioButton *rListe = nullptr, *rLog = nullptr;
    TqkPaintPanel* panelbuttonskv4 = nullptr;
    TqkBitBtn *btnEndeKv4 = nullptr, *btnabbruchkv4 = nullptr;
};

// The range over the search result list: no bounds, every row (or the marked rows).
class TZDVonBisLC : public TZDVonBisAlle {
public:
    TZDVonBisLC(TqkBrow* brow, TdbProject* dbProject, TdbBase* dbObject, const String& header);
};
