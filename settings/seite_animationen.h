// The page "Animationen" of the program settings: animations, list behaviour, sounds, and the
// protocol switch for the support hotline, whose marker file in the data folder follows the box at
// once (the program protocol of the next start reads it there).
#pragma once

#include "settings/einstellungen_form.h"

class TEinstellungenKVFormAnimationen : public TEinstellungenKVSeite {
public:
    explicit TEinstellungenKVFormAnimationen(TEinstellungenKVForm* AOwner);

    // Creates or deletes "kvprotokoll.dat" in the data folder as the box says. UI thread.
    void cprotokollClick();

    TCheckBox *eAnimFlagge, *eAnimPos, *checkFlaggenList, *ekeineflaggendatenedit, *ehauptfensterwegbeiLE;
    TCheckBox *eLEListesofortaktualisieren, *eLEListeleer, *eSatGrayline, *enSuchfeldSQL, *eFensteranfasser;
    TCheckBox *eCWTon, *eStartMusik, *eStartCW, *cprotokoll, *cDBListe_HintLabel, *cPreloads, *cListe_SeiteHochrunter;
    TLabel* lSortDatumVierteljahr;
    TComboBox* cSortDatumVierteljahr;

protected:
    void Fuelle(const TEinstellungenKVCtrlRec& R) override;
    void Lies(TEinstellungenKVCtrlRec& R) override;
};

// The path of the protocol marker file: "kvprotokoll.dat" in the data folder.
String ProtokollMarkerDatei();
