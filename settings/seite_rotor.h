// The page "Rotor" of the program settings: rotor 1's port, line and protocol, the polling of
// both rotors, and a test that opens rotor 1, polls its direction, turns it and stops it. Rotor 2
// and the active rotor number pass through the page as loaded.
#pragma once

#include "platform/vcl/comctrls.h"
#include "platform/vcl/smallctrls.h"
#include "settings/einstellungen_form.h"

class TEinstellungenKVFormRotor : public TEinstellungenKVSeite {
public:
    explicit TEinstellungenKVFormRotor(TEinstellungenKVForm* AOwner);
    ~TEinstellungenKVFormRotor() override;

    void cbxComportrotor_Change();
    void btnConrotorClick();
    void btnDiscrotorClick();
    void LiesRotor();
    void WMRotorZeichen(TMessage& m);

    TComboBox *cbxComportrotor_, *cbxComBaudrotor_, *cbxtyprotor;
    TCheckBox *check1SBrotor_, *checkVCCrotor_, *checkautorotor_, *checkClusterRotor, *cbxLogrotor,
        *cbxTimerReadrotor_, *checkprotokollrotor_;
    TLabel *lBaudrotor, *lrichtungrotor_;
    TPanel* pRotorEinstellungen;
    TRadioGroup* radiorotor_;
    TTrackBar* trackrotor_;
    TButton *btnConrotor, *btnDiscrotor, *btnrotorsetzen, *btnrotorstop;
    TEdit* Edit1;
    TMemo *memStrRxrotor, *memAllRxrotor_;
    TTimer* TimerRotor;

protected:
    void Fuelle(const TEinstellungenKVCtrlRec& R) override;
    void Lies(TEinstellungenKVCtrlRec& R) override;
};
