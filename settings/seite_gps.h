// The page "GPS" of the program settings: the receiver's port and line, its polling, and a test
// that opens the receiver, polls it with the page's timer and shows what its port reports.
#pragma once

#include "platform/vcl/comctrls.h"
#include "platform/vcl/smallctrls.h"
#include "settings/einstellungen_form.h"

class TEinstellungenKVFormGPS : public TEinstellungenKVSeite {
public:
    explicit TEinstellungenKVFormGPS(TEinstellungenKVForm* AOwner);
    ~TEinstellungenKVFormGPS() override;

    void cbxComportgps_Change();
    void btnCongps_Click();
    void btnDiscgps_Click();
    // One read: latitude, longitude and locator, or the controller's message in the first label.
    void LiesGPS();
    // Serial traffic of the receiver's port (code 2: received).
    void WMGPSZeichen(TMessage& m);

    TComboBox *cbxComportgps_, *cbxComBaudgps_;
    TPanel* pGPSEinstellungen;
    TCheckBox *checkVCCgps_, *check1SBgps_, *checkautogps_, *checkprotokollgps_, *cbxLoggps_, *cbxTimerReadgps_;
    TRadioGroup* radiogps_;
    TTrackBar* trackgps_;
    TButton *btnCongps_, *btnDiscgps_;
    TLabel *lbllatgps_, *lbllonggps_, *lbllocgps;
    TMemo *memStrRxgps_, *memAllRxgps_;
    TTimer* TimerGPS;

protected:
    void Fuelle(const TEinstellungenKVCtrlRec& R) override;
    void Lies(TEinstellungenKVCtrlRec& R) override;
};
