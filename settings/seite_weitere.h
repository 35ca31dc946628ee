// The page "weitere" of the program settings: start page, own start picture or picture folder,
// frequency decimals, letter case of names, list display, several instances and the band limits.
#pragma once

#include "settings/einstellungen_form.h"

class TEinstellungenKVFormWeitere : public TEinstellungenKVSeite {
public:
    explicit TEinstellungenKVFormWeitere(TEinstellungenKVForm* AOwner);

    // Handlers. UI thread.
    void checkbildClick();
    void checkbildordnerClick();
    void btnSucheBildClick();
    void cBandgrenzenDLClick();

    TCheckBox *checkzeigelbname, *cfrageende, *checkZeigeGlossan, *emehrfach, *checkGlobusZeigen;
    TCheckBox *CheckGlobusAnimieren, *CheckStartmitEditor, *checkbild, *checkbildordner;
    TCheckBox *eZahlrechts, *checkcallinqso, *cMitNull, *cNullzeit, *cDatumESC, *cstartinfo, *cBandgrenzenDL;
    TCheckBox* checkLE_hideminimiert;
    TqkBitBtn* btnSucheBild;
    TLabel *lBildname, *Label11;
    TEdit* eNachkomma;
    TRadioGroup* RadioGrossKlein;
    TComboBox* cbBandgrenzenIARU;

protected:
    void Fuelle(const TEinstellungenKVCtrlRec& R) override;
    void Lies(TEinstellungenKVCtrlRec& R) override;
};
