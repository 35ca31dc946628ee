// The page "Plus" (menu entry "Korvane App") of the program settings: how the companion app
// connects (WLAN or Bluetooth), whether the privacy settings switched the app link off, and the
// link's pairing secret, kept in the Secret Service: shown, typed in from the other device, or
// made anew.
#pragma once

#include "settings/einstellungen_form.h"

class TEinstellungenKVFormPlus : public TEinstellungenKVSeite {
public:
    explicit TEinstellungenKVFormPlus(TEinstellungenKVForm* AOwner);

    // Handlers. UI thread.
    void cAppBluetoothClick();
    // Opens the hint of the clicked link label (web addresses only).
    void lkorvaneappClick(TLabel* l);
    // Makes a new random secret and keeps it; keeps the typed one. False (with a message) for a
    // secret shorter than 8 characters or a store that cannot keep it.
    void btnKennwortNeuClick();
    bool btnKennwortSpeichernClick();

    TCheckBox* cAppBluetooth;
    TLabel *lDatenschutzApp, *Label235, *lkorvaneapp, *Label250, *lKennwort, *lKennwortStand;
    TEdit* eKennwort;
    TqkBitBtn *btnKennwortNeu, *btnKennwortSpeichern;

protected:
    void Fuelle(const TEinstellungenKVCtrlRec& R) override;
    void Lies(TEinstellungenKVCtrlRec& R) override;
};
