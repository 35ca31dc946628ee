// The award entry dialog "Eingabe Diplom": a new own award (numbered from 10000 on) or a change of
// an award of the working catalogue. A supplied award becomes own ('E') as soon as any field but its
// number differs from what the dialog showed; an own award is written to the own awards file at
// once. The two text buttons edit the rules text and the own note. UI thread.
#pragma once

#include "platform/rtl/types.h"
#include "ui/widgets/qk_form.h"

class TdbDipDiplom;
class TGroupBox;
class TLabel;
class TqkEdit;
class TqkBitBtn;
class TqkPaintPanel;

struct TDiplomDiplomEingRec {
    bool NeuAendern = false;
    String lcaption2_caption;
    String eDName_text, eDAusgeber_text, eDAusschreibung_text;
    String eEinDatum_Text, eEditDatum_Text, eAktDatum_Text;
    String eMVorname_text, eMNachname_text, eMLandKZ_text, eMPLZ_text, eMOrt_text, eMStrasse_text, eMHausnr_text, eMCall_text,
        eMAnrede_text;
    String eKurztext_text, eDPrefix_text, ePunkte_text, ePunktziel_text, eQRT_text;
    String eDtext_text, eEtext_text;
    Integer eDipNr_i = 0;
    Char eWorked_c = 0;
};

class TDiplomDiplomEingForm;

class TDiplomDiplomEingCtrl {
public:
    void Init(TComponent* aowner, TdbDipDiplom* dbDiplom, bool NeuAendern);
    // True only after OK with the award written.
    bool Execute();
    void InitDatenRec(TDiplomDiplomEingRec& R);
    bool SpeichereDatenRec(const TDiplomDiplomEingRec& R);
    // The rules text or the own note in the memo dialog; the new number goes into the record in
    // memory only.
    void ZeigeAusschreibung();
    void ZeigeNotiz();

    TComponent* aowner = nullptr;
    TdbDipDiplom* dbDiplom = nullptr;
    bool NeuAendern = false;
    // What the dialog was filled with (the comparison of SpeichereDatenRec).
    TDiplomDiplomEingRec Anfang;
    TDiplomDiplomEingForm* Form = nullptr;
};

class TDiplomDiplomEingForm : public TqkForm {
public:
    TDiplomDiplomEingForm(TComponent* aowner, TDiplomDiplomEingCtrl* Ctrl);
    void DatenInForm(const TDiplomDiplomEingRec& R);
    void DatenAusForm(TDiplomDiplomEingRec& R);

    TDiplomDiplomEingCtrl* Ctrl;
    TqkPaintPanel *panelKopf = nullptr, *panelbuttonskv4 = nullptr;
    TLabel* lCaption2 = nullptr;
    TGroupBox *gbDiplom = nullptr, *gbManager = nullptr, *gbPersoenlich = nullptr;
    TqkEdit *eDName = nullptr, *eDAusgeber = nullptr, *eDAusschreibung = nullptr, *eEindatum = nullptr, *eEditdatum = nullptr,
            *eAktDatum = nullptr, *eMVorname = nullptr, *eMNachname = nullptr, *eMLandKZ = nullptr, *eMPLZ = nullptr, *eMOrt = nullptr,
            *eMStrasse = nullptr, *eMHausnr = nullptr, *eMCall = nullptr, *eMAnrede = nullptr, *eKurztext = nullptr,
            *eDPrefix = nullptr, *ePunkte = nullptr, *ePunktziel = nullptr, *eQRT = nullptr, *eDText = nullptr, *eEText = nullptr,
            *eDipNr = nullptr, *eworked = nullptr;
    TqkBitBtn *btnFilterausschreibung = nullptr, *btnFilterNotiz = nullptr, *btnEndeKv4 = nullptr, *btnabbruchkv4 = nullptr,
              *btnhilfekv4 = nullptr;
};
