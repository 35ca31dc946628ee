// The page "ImportStatCheck": the conditions under which an evaluation is shown after a logbook
// import. The conditions it has no controls for keep their loaded values.
#pragma once

#include "settings/einstellungen_form.h"

class TqkCheckListBox;

class TEinstellungenKVFormImportStatCheck : public TEinstellungenKVSeite {
public:
    explicit TEinstellungenKVFormImportStatCheck(TEinstellungenKVForm* AOwner);

    TCheckBox* importstatcheckImport;
    TRadioButton *importstatchecknichtgearbeitet, *importstatchecknichtbandg, *importstatchecknichtbandmodeg;
    TqkCheckListBox* importstatcheckFelder;

protected:
    void Fuelle(const TEinstellungenKVCtrlRec& R) override;
    void Lies(TEinstellungenKVCtrlRec& R) override;
};
