// The pages "Tessaro" (the label program) and "Orbelle" (the atlas program) of the program
// settings: where the sibling program is installed and what the link would add. The link stays
// off: the use switch shows unchecked and disabled, and the search button is disabled, so OK after
// the page was filled stores the link as off.
#pragma once

#include "settings/einstellungen_form.h"

class TEinstellungenKVFormProgrammSeite : public TEinstellungenKVSeite {
public:
    // Handlers. UI thread.
    void btnSucheClick();
    void PanelInhaltResize();

    TPanel* Panel1;
    TCheckBox* eNutze;
    TLabel* lPfad;
    TqkBitBtn* btnSuche;

protected:
    struct TAngabe {
        const char16_t *klasse, *kopf, *untertitel, *nutze, *pfad, *nutzeName, *pfadName, *knopfName;
        std::initializer_list<const char16_t*> texte;
    };
    TEinstellungenKVFormProgrammSeite(TEinstellungenKVForm* AOwner, const TAngabe& a);
    virtual bool Auswaehlen(String& pfad) = 0;
    virtual const String& Ordner(const TEinstellungenKVCtrlRec& R) const = 0;
    virtual bool& Nutze(TEinstellungenKVCtrlRec& R) const = 0;
    void Fuelle(const TEinstellungenKVCtrlRec& R) override;
    void Lies(TEinstellungenKVCtrlRec& R) override;
};

class TEinstellungenKVFormTS : public TEinstellungenKVFormProgrammSeite {
public:
    explicit TEinstellungenKVFormTS(TEinstellungenKVForm* AOwner);

protected:
    bool Auswaehlen(String& pfad) override;
    const String& Ordner(const TEinstellungenKVCtrlRec& R) const override { return R.ltessaro_s; }
    bool& Nutze(TEinstellungenKVCtrlRec& R) const override { return R.eTessaro_b; }
};
