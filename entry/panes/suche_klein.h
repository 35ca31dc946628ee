// TSucheQE_: the quick search of the QSO lists. A small modal dialog asks for a call and then
// narrows a list to the calls that begin with the call's base and stands it on the first QSO of
// the call as typed. The window owns neither the list nor the logbook.
#pragma once

#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_form.h"

class TdbProject;
class TqkBrow;

class TSucheQE_ : public TqkForm {
public:
    // initDirekt with list and logbook; Preload without them (made ahead of time).
    TSucheQE_(TComponent* aowner, TqkBrow* brow, TdbProject* dbProject);
    explicit TSucheQE_(TComponent* aowner) : TSucheQE_(aowner, nullptr, nullptr) {}

    // Prepares the window for a new search: list and logbook, an empty, focused call field.
    void initMitDaten(TqkBrow* brow, TdbProject* dbProject);
    // The search; closes the dialog with OK.
    void btnendekv3Click(TObject* Sender);
    // The reference the list was stood on by the last search (0: only the range).
    Integer LetzteRef() const { return letzteRef_; }

    TdbProject* dbProject = nullptr;
    TqkBrow* brow = nullptr;
    bool qe_ = false;  // an ordinary log list (key 5); a contest log list otherwise (key 6)

    TStaticText* Label2 = nullptr;
    TqkEdit* eSuche = nullptr;
    TqkBitBtn *btnendekv4 = nullptr, *btnAbbruchkv4 = nullptr;

private:
    Integer letzteRef_ = 0;
};
