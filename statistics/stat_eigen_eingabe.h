// The dialog "Eingabe Statistikliste" of an own statistic list: the controller fills a data record
// from the definition (InitDatenRec), shows the form (Execute) and writes the record back into the
// definition's edit image (SpeichereDatenRec); it never writes the table, its callers do. The
// right-hand panel uses the record without the form. UI thread.
#pragma once

#include "platform/rtl/types.h"
#include "tables/small/statistik_typen.h"
#include "ui/widgets/qk_form.h"

#include <array>

class TCheckBox;
class TComponent;
class TdbStatListe;
class TEdit;
class TLabel;
class TqkBitBtn;

// Bands of the dialog by list band number 1..25 (index 0 unused).
struct TStatEigListenEingabeCtrlRec {
    String eRTTYcaption_s, eAmtorcaption_s, ePactorcaption_s, efaxcaption_s, esstvcaption_s, eatvcaption_s;
    String eName_s;
    String estatkurzname_s, estatnamecaption_s;
    bool estatname_v = false;
    String enichtgearbeitetcaption_s, enurbestaetigtcaption_s, enurnichtbestaetigtcaption_s,
        enurnichtgearbeitetcaption_s;
    bool elocumkreisstate_v = false, edeleted_v = false, eentfbeam_v = false;
    bool enichtgearbeitet_e = false, enurnichtbestaetigt_e = false, enurnichtgearbeitet_e = false;
    bool enichtgearbeitet_b = false, enurnichtgearbeitet_b = false, enurBestaetigteQSO_b = false,
         enurnichtbestaetigt_b = false;
    bool eDatum_e = false, eCall_e = false, ebandoben_e = false, enurbestaetigteQSO_e = false;
    std::array<bool, 26> band{};  // by list band number
    std::array<bool, 14> mode{};  // by list mode number 1..13
    bool emalle_b = false, eballe_b = false;
    bool ebandoben_b = false, estatname_b = false, eCall_b = false, eDatum_b = false;
    Integer li_i = 0;
    bool eauchDeleted_b = false;
    String elocumkreisState_s, llocumkreisState_s;
    String estatbestaetigtzeichen_s;
    bool estatbestaetigtzeichenvisible_b = false;
    bool eentfbeam_b = false;
};

class TStatEigListenEingabeCtrl;

class TStatEigListenEingabeForm : public TqkForm {
public:
    TStatEigListenEingabeForm(TComponent* owner, TStatEigListenEingabeCtrl* ctrl);
    void DatenInForm(const TStatEigListenEingabeCtrlRec& r);
    void DatenAusForm(TStatEigListenEingabeCtrlRec& r);
    // The click rules of the three restriction boxes.
    void enurnichtgearbeitetClick();
    void enurnichtbestaetigtClick();
    void enurbestaetigteQSOClick();
    // OK: refused with "kein Titel angegeben" while the title is empty.
    void btnBeendenClick();

    TStatEigListenEingabeCtrl* Ctrl = nullptr;
    TEdit* eName = nullptr;
    std::array<TCheckBox*, 26> band{};
    std::array<TCheckBox*, 14> mode{};
    TCheckBox *eballe = nullptr, *emalle = nullptr;
    TCheckBox *ebandoben = nullptr, *estatname = nullptr, *ecall = nullptr, *edatum = nullptr, *eentfbeam = nullptr;
    TLabel* llocumkreisState = nullptr;
    TEdit* eLocUmkreisState = nullptr;
    TCheckBox *enichtgearbeitet = nullptr, *enurbestaetigteQSO = nullptr, *enurnichtbestaetigt = nullptr,
              *enurnichtgearbeitet = nullptr, *eauchdeleted = nullptr;
    TLabel* lstatbestaetigtzeichen = nullptr;
    TEdit* estatbestaetigtzeichen = nullptr;
    TqkBitBtn *btnabbruch = nullptr, *btnBeenden = nullptr, *btnhilfe = nullptr;
};

class TStatEigListenEingabeCtrl {
public:
    void Init(TComponent* owner, TdbStatListe* def, enumsetStatTyp StatWas, const String& asdxcc);
    void InitDatenRec(TStatEigListenEingabeCtrlRec& r);
    bool SpeichereDatenRec(const TStatEigListenEingabeCtrlRec& r);
    // True when the user confirmed with OK and the edit image holds the new values. A failure
    // while the form is shown or saved is reported, leaves the edit image as it was and answers
    // false.
    bool Execute();

    TComponent* aowner = nullptr;
    TStatEigListenEingabeForm* Form = nullptr;
    enumsetStatTyp StatWas = 0;
    String asdxcc;
    TdbStatListe* dbStatListe = nullptr;
};

// The help topic of the own statistic lists.
constexpr Integer kHilfeStatEigListen = 300100009;
