// The page "AutoQSL": the conditions under which a QSO is marked for a QSL card by itself, and the
// character then set into QSLs; the tab's header names that character as it is typed.
#pragma once

#include "settings/einstellungen_form.h"

class TqkCheckListBox;

class TEinstellungenKVFormAutoQSL : public TEinstellungenKVSeite {
public:
    explicit TEinstellungenKVFormAutoQSL(TEinstellungenKVForm* AOwner);

    void eQSLs_autoqslChange();

    TLabel* lautoqslaktivieren;
    TCheckBox *autoqslImport, *autoqslNeuCall, *checkkeineaqsl, *checkQSLVorschlag;
    TRadioButton *autoqslnichtgearbeitet, *autoqslnichtbandg, *autoqslnichtbandb, *autoqslnichtbandmodeg,
        *autoqslnichtbandmodeb;
    TqkCheckListBox *autoqslFelder, *autoqslModi, *autoqslBaender;
    TEdit* eQSLs_autoqsl;

protected:
    void Fuelle(const TEinstellungenKVCtrlRec& R) override;
    void Lies(TEinstellungenKVCtrlRec& R) override;
};
