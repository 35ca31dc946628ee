// The page "Orbelle" of the program settings: the atlas program (see seite_tessaro.h).
#pragma once

#include "settings/seite_tessaro.h"

class TEinstellungenKVFormOB : public TEinstellungenKVFormProgrammSeite {
public:
    explicit TEinstellungenKVFormOB(TEinstellungenKVForm* AOwner);

protected:
    bool Auswaehlen(String& pfad) override;
    const String& Ordner(const TEinstellungenKVCtrlRec& R) const override { return R.lOrbelle_s; }
    bool& Nutze(TEinstellungenKVCtrlRec& R) const override { return R.eOrbelle_b; }
};
