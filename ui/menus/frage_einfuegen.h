// The question asked while QSOs go into a logbook that already holds the same QSO: overwrite,
// skip or add, for this QSO or for every further duplicate of the run, or cancel the run.
#pragma once

#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_form.h"

struct TToolsFrageEinfuegenCtrlRec {
    String l1_s;
};

class TToolsFrageEinfuegenCtrl : public TObject {
public:
    void Init(TComponent* aowner_, const String& frage) {
        aowner = aowner_;
        Frage = frage;
    }
    // The answer 1 to 7 (the button pressed; a close of the window counts as cancel, 7); 0 when
    // the showing ended with an exception.
    Integer Execute();

    TComponent* aowner = nullptr;
    String Frage;
};

class TToolsFrageEinfuegenForm : public TqkForm {
public:
    TToolsFrageEinfuegenForm(TComponent* aowner, TToolsFrageEinfuegenCtrl* ctrl);
    void DatenInForm(const TToolsFrageEinfuegenCtrlRec& R);
    void DatenAusForm(TToolsFrageEinfuegenCtrlRec& R);

    TToolsFrageEinfuegenCtrl* Ctrl;
    TPanel* Panel1;
    TLabel* Label2;
    TLabel* Label1;
    // BitBtn1 to BitBtn7 at 0 to 6; button i answers i + 1.
    TButton* BitBtn[7];

private:
    void FormCreate();
    Integer gewaehlt_ = 0;
};
