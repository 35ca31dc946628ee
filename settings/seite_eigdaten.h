// The page "persönliche Daten": the operator's own data for label printing and award lists. The
// own locator is shown only; it is edited on the general page.
#pragma once

#include "settings/einstellungen_form.h"

#include <array>

class TEinstellungenKVFormEigDaten : public TEinstellungenKVSeite {
public:
    explicit TEinstellungenKVFormEigDaten(TEinstellungenKVForm* AOwner);

    TRadioButton *cyl, *com;
    TEdit *eSWLNr, *eVorname, *eName, *eStrasse, *eOrt, *eLand, *eDOK, *eLocator, *eWAZ, *eITU, *eEMail, *eInternet,
        *eQSLManager;
    std::array<TEdit*, 4> eExCall{};
    std::array<TEdit*, 5> eMitglied{};
    std::array<TEdit*, 3> eStation{};
    TLabel* lLocator;

protected:
    void Fuelle(const TEinstellungenKVCtrlRec& R) override;
    void Lies(TEinstellungenKVCtrlRec& R) override;
};
