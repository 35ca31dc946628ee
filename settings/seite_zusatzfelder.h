// The page "Zusatzfelder": names, visibility, letter case and document or link switch of the QSO's
// free fields L1..L10 and M1..M10, the proposal list and automatic list of each L field, and the M
// field that holds an e-mail address. With the current layout the rows of unnamed fields fold
// away behind "+ mehr Felder".
#pragma once

#include "settings/einstellungen_form.h"

#include <array>

class TGridPanel;
class TScrollBox;

class TEinstellungenKVFormZusatzfelder : public TEinstellungenKVSeite {
public:
    explicit TEinstellungenKVFormZusatzfelder(TEinstellungenKVForm* AOwner);

    // The controls of one field's row.
    struct TZeile {
        TLabel* label = nullptr;
        TEdit* name = nullptr;
        TCheckBox* vis = nullptr;
        TComboBox* schreibweise = nullptr;
        TCheckBox* doc = nullptr;
        TCheckBox* link = nullptr;
        TqkBitBtn* liste = nullptr;    // L fields
        TCheckBox* autoliste = nullptr;  // L fields
        TRadioButton* email = nullptr;   // M fields
    };

    void btnL1ListeClick(Integer k);
    // A document or link box of a row was clicked: the other box of the row is enabled exactly
    // when the clicked one is unchecked.
    void eL1docClick(TCheckBox* box);
    void lmehrLFelderClick();
    void lmehrMFelderClick();
    // The row height of field 1 of the grid.
    static Integer ZeilenHoehe(TGridPanel* g);
    // The e-mail code of field Mk (1..10).
    static Byte EMailCode(Integer k) { return static_cast<Byte>(k <= 6 ? k : k + 8); }

    TGridPanel *GridPanelL, *GridPanelM;
    TScrollBox* ScrollBoxM;
    std::array<TZeile, 10> L{}, M{};
    TRadioButton* RadioButton6;
    TLabel *lmehrLFelder, *lmehrMFelder;

protected:
    void Fuelle(const TEinstellungenKVCtrlRec& R) override;
    void Lies(TEinstellungenKVCtrlRec& R) override;

private:
    // Folds the rows of the unnamed fields 4..10 of a grid; true when the row of field 4 went.
    bool Einklappen(TGridPanel* g, const Arr1<String, 10>& namen, const char16_t* art);
};
