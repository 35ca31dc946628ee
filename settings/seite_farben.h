// The page "Layout, Farben" of the program settings: screen-reader layout, quick-start bar, line
// spacing, the main window's maximum size, the font, the single colours and the colour scheme with
// its switch. The switch, the font and the single colours take effect at once.
#pragma once

#include "settings/einstellungen_form.h"

#include <array>

class TEinstellungenKVFormFarben : public TEinstellungenKVSeite {
public:
    explicit TEinstellungenKVFormFarben(TEinstellungenKVForm* AOwner);

    // Shows the preview of a scheme: 0 the stored one, 1..7 the scheme of a clicked button.
    void ZeigeFarbschema(Integer n);
    void rfarbschemaBuntKV5Click();
    void btnFarbschemaClick();
    void btnschriftClick();
    void btnStandardFarbenClick();

    TCheckBox *checkblinde, *checknschnellstartunterseiten, *checknzeilenabstandgross, *eFontScaleVonWindows;
    TRadioGroup* rSchnellstartleiste;
    TLabel *lmaxgroesse, *lfarbschema;
    TComboBox *cmaxgroesse, *cfarbschema;
    TPanel* pFarbschemaauswahl;
    TRadioButton *rfarbschemaBuntKV5, *rfarbschemaKontrastKV5, *rfarbschemanachtKV5, *rfarbschemaklassisch;
    TRadioButton *rfarbschemaBuntKV7, *rfarbschemaKontrastKV7, *rfarbschemanachtKV7;
    TPanel *pFarbschemaStd, *pFarbschemaWin10, *pFarbschemaNacht, *pFarbschemaKlassisch;
    TqkBitBtn *btnFarbschema, *btnschrift, *btnStandardFarben;

protected:
    void Fuelle(const TEinstellungenKVCtrlRec& R) override;
    void Lies(TEinstellungenKVCtrlRec& R) override;

private:
    void Pruefe(TRadioButton* b);
    void WaehleStil(const String& text);
};
