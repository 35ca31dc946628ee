// The page "QSLr/s": which characters in QSLr and QSLs stand for which kind of QSL exchange, and
// the statistics colour of each kind and of "gearbeitet".
#pragma once

#include "settings/einstellungen_form.h"

#include <array>

class TEinstellungenKVFormQSLrs : public TEinstellungenKVSeite {
public:
    explicit TEinstellungenKVFormQSLrs(TEinstellungenKVForm* AOwner);

    // The colour choice of kind k (1..5), or of "gearbeitet" for 0.
    void pqslfarbeClick(Integer k);

    std::array<TEdit*, 5> eqslart{};  // [0] stays empty: kind 1 is the paper card
    std::array<TEdit*, 5> eqslb{}, eqslv{}, eqsls{};
    std::array<TPanel*, 5> pqslfarbe{};
    TPanel* statgearbeiteTPanel;

protected:
    void Fuelle(const TEinstellungenKVCtrlRec& R) override;
    void Lies(TEinstellungenKVCtrlRec& R) override;
};
