// The page "Plus" (menu entry "Korvane App") of the program settings: how the companion app
// connects (WLAN or Bluetooth), and whether the privacy settings switched the app link off.
#pragma once

#include "settings/einstellungen_form.h"

class TEinstellungenKVFormPlus : public TEinstellungenKVSeite {
public:
    explicit TEinstellungenKVFormPlus(TEinstellungenKVForm* AOwner);

    // Handlers. UI thread.
    void cAppBluetoothClick();
    // Opens the hint of the clicked link label (web addresses only).
    void lkorvaneappClick(TLabel* l);

    TCheckBox* cAppBluetooth;
    TLabel *lDatenschutzApp, *Label235, *lkorvaneapp, *Label250;

protected:
    void Fuelle(const TEinstellungenKVCtrlRec& R) override;
    void Lies(TEinstellungenKVCtrlRec& R) override;
};
