// The page "Call-Suffix": the 18 suffixes a call sign may carry behind a slash, and for each the
// statistics kinds its QSOs count in. The rows show the record; the reset button puts the prefix
// object's table back to its defaults at once.
#pragma once

#include "settings/einstellungen_form.h"

#include <array>

class TEinstellungenKVFormCallsuffix : public TEinstellungenKVSeite {
public:
    explicit TEinstellungenKVFormCallsuffix(TEinstellungenKVForm* AOwner);

    void ZeigeCallsuffix(const TEinstellungenKVCtrlRec& R);
    void btnStandardCallsuffixClick();

    TScrollBox* ScrollBox1;
    std::array<TEdit*, 18> suffix{};                     // s1 .. s9, s100 .. s180
    std::array<std::array<TCheckBox*, 8>, 18> flags{};  // s11 .. s188: bits 7 .. 0
    TqkBitBtn* btnStandardCallsuffix;

protected:
    void Fuelle(const TEinstellungenKVCtrlRec& R) override;
    void Lies(TEinstellungenKVCtrlRec& R) override;
};
