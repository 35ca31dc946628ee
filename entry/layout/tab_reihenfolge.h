// The tab-order dialog of the QSO entry: the editor's fields in their present tab order, moved by
// drag and drop, stored as field numbers in the log defaults of the logbook per field layout.
#pragma once

#include "tables/projects/project.h"
#include "ui/widgets/qk_form.h"

#include <memory>
#include <vector>

class TListBox;
class TButton;
class TWinControl;

// The lines of the tab-order list of an editor panel: "NN  caption                 (FFF)", the
// position counted from `ab`, sorted by it.
std::vector<String> TabReihenfolgeListe(TWinControl* panelEditor, Integer ab);
// The field number of a list line: the three digits after its last "(" (0 when they are none).
Integer TabReihenfolgeFeldnummer(const String& zeile);
// The tab-order array of a field layout in the log defaults, and its size (none for tabs).
Byte* TabReihenfolgeArray(TLogVorgabe& v, enumLEFelderLayout l, Integer& groesse);

class TTabReihenfolgeForm : public TqkForm {
public:
    explicit TTabReihenfolgeForm(TComponent* AOwner);
    // A drop at (X, Y) of the list: the selected line moves there, or to the end below the last.
    void ListeDragDrop(Integer X, Integer Y);
    TListBox* Liste = nullptr;
    TButton *btnstandard = nullptr, *btnEndekv4 = nullptr, *btnabbruchkv4 = nullptr;
    std::function<void()> OnStandard;
};

class TTabReihenfolgeCtrl {
public:
    TTabReihenfolgeCtrl(TqkForm* aowner, TdbProject* dbProject, enumLEFelderLayout layout)
        : aowner(aowner), dbProject(dbProject), layout(layout) {}
    bool Execute();
    void Reset();
    void ReihenfolgeSpeichern(const std::vector<String>& zeilen);

    TqkForm* aowner = nullptr;
    TdbProject* dbProject = nullptr;
    enumLEFelderLayout layout = eLEFelderLayoutMax;
    std::unique_ptr<TTabReihenfolgeForm> Form;  // while the dialog runs
};
