// The page "Modi": the thirteen mode groups, the names of the six renamable ones and their parent
// groups, further names of every group, and the button to the mode table the QSO entry offers.
#pragma once

#include "settings/einstellungen_form.h"

#include <array>

class TEinstellungenKVFormModi : public TEinstellungenKVSeite {
public:
    explicit TEinstellungenKVFormModi(TEinstellungenKVForm* AOwner);

    // The single modes, group names and parent groups as the mode object and the controller's
    // further names give them now.
    void ZeigeModi();
    // "Tabelle bei QSO-Eingabe...": the mode choice dialog; a dialog opened for it closes then.
    void qkBitBtn20Click();
    // The rename button of row 5..10 and the further-names button of row 1..13.
    void NameClick(Integer nr);
    void ZusatzClick(Integer nr);

    TqkBitBtn* qkBitBtn20;
    std::array<TLabel*, 13> gruppe{};       // Label137 .. Label152 in row order
    std::array<TLabel*, 13> einzelmodi{};   // lmodicw .. lmodisat in row order
    std::array<TqkBitBtn*, 13> zusatz{};    // qkBitBtn7 .. qkBitBtn19
    std::array<TqkBitBtn*, 6> umbenennen{};  // btnNameRTTY, qkBitBtn2, 1, 3, 5, 6
    TComboBox *cbModiRTTY, *cbModiAmtor, *cbModiPaktor, *cbModiFax, *cbModiATV, *cbModiSSTV;

protected:
    void Fuelle(const TEinstellungenKVCtrlRec& R) override;
    void Lies(TEinstellungenKVCtrlRec& R) override;
};
