// The award evaluations: the entry dialog "Eingabe Auswertung" (TDiplomAuswertungEingForm with its
// controller TDiplomAuswertungEingCtrl and functions TDiplomAuswertungEingFkt) for a new or a
// changed evaluation, the data functions of the evaluation list (TDipAuswertungFkt: change, new
// and delete with the evaluation's QSO lists), the range of the award list print
// (TZDVonBisDiplom). Everything runs on the UI thread.
#pragma once

#include "tables/districts/daten_fkt.h"
#include "ui/lists/zdvonbis.h"
#include "ui/widgets/qk_form.h"

class TCheckBox;
class TdbProject;
class TLabel;
class TMemo;
class TqkBitBtn;
class TqkEdit;
class TqkPaintPanel;

struct TDiplomAuswertungEingRec {
    bool NeuAendern = false;
    String lcaption2_caption, eName_text, eBemerkung_text, eFName_text, eKlasse_text, memoBemerkung_text, eDName_text,
        eDAusgeber_text, eDPrefix_text, eLBName_text, memoKurztext_text;
    bool CheckLEschnell_checked = false, CheckLEvoll_checked = false;
};

class TDiplomAuswertungEingFkt {
public:
    // The new evaluation's logbook descriptor ("D" + number in six digits + ".DAT", kind 9, 30
    // indexes each, "KORVANE7") and the standard field list; the evaluation is written.
    bool InitAuswertungProjectvonNull(TdbProject& dbAuswertung);
    // The filter list in pick mode; the filter picked goes into the evaluation and the record.
    void HoleFilter(TdbProject& dbAuswertung, TDiplomAuswertungEingRec& R);
    // The logbook choice (a new evaluation only; otherwise the notice says why not).
    void HoleZuvuzev(TdbProject& dbAuswertung, TDiplomAuswertungEingRec& R);
    void ZeigeAuswertungNotiz(TdbProject& dbAuswertung);
    void ZeigeFilterNotiz(TdbProject& dbAuswertung);
    // The announcement text or own note of the filter's award in the award text editor; the
    // award is written at once.
    void ZeigeDiplomausschreibung(TdbProject& dbAuswertung);
    void ZeigeDiplomNotiz(TdbProject& dbAuswertung);
};

extern TDiplomAuswertungEingFkt* oDiplomAuswertungEingFkt;
TDiplomAuswertungEingFkt& DiplomAuswertungEingFkt();

class TDiplomAuswertungEingForm;

class TDiplomAuswertungEingCtrl {
public:
    void Init(TComponent* aowner, TdbProject* dbAuswertung, bool NeuAendern, Integer FilterVorgabe);
    // True after OK with the evaluation written.
    bool Execute();
    void InitDatenRec(TDiplomAuswertungEingRec& R);
    bool SpeichereDatenRec(const TDiplomAuswertungEingRec& R);
    void HoleFilter(TDiplomAuswertungEingRec& R);
    void HoleZuvuzev(TDiplomAuswertungEingRec& R);
    void ZeigeAuswertungNotiz();
    void ZeigeFilterNotiz();
    void ZeigeDiplomNotiz();
    void ZeigeDiplomausschreibung();

    TComponent* aowner = nullptr;
    TdbProject* dbAuswertung = nullptr;
    bool NeuAendern = false;
    Integer FilterVorgabe = 0;
    // The form while Execute shows it (tests reach its controls).
    TDiplomAuswertungEingForm* Form = nullptr;
};

class TDiplomAuswertungEingForm : public TqkForm {
public:
    TDiplomAuswertungEingForm(TComponent* aowner, TDiplomAuswertungEingCtrl* Ctrl);
    void DatenInForm(const TDiplomAuswertungEingRec& R);
    void DatenAusForm(TDiplomAuswertungEingRec& R);

    TDiplomAuswertungEingCtrl* Ctrl;
    TDiplomAuswertungEingRec Rec;
    TqkPaintPanel *panelKopf = nullptr, *panelbuttonskv4 = nullptr, *panelAktionen = nullptr, *panelFilter = nullptr, *panelZuvuzev = nullptr;
    TLabel *lCaption2 = nullptr, *lUeberschrift = nullptr;
    TqkEdit *eName = nullptr, *eBemerkung = nullptr, *eFName = nullptr, *eKlasse = nullptr, *eDName = nullptr,
            *eDAusgeber = nullptr, *eDPrefix = nullptr, *eLBName = nullptr;
    TMemo *memoBemerkung = nullptr, *memoKurztext = nullptr;
    TCheckBox *checkLE_schnell = nullptr, *checkLE_voll = nullptr;
    TqkBitBtn *btnHoleFilter = nullptr, *btnHoleZuvuzev = nullptr, *btnAuswertungNotiz = nullptr, *btnFilterNotiz = nullptr,
              *btnAusschreibung = nullptr, *btnDiplomNotiz = nullptr, *btnEndeKv4 = nullptr, *btnabbruchkv4 = nullptr,
              *btnhilfekv4 = nullptr;

private:
    // Greys the buttons for the action, which may fail; the record's variant reads the controls
    // into the record before and writes it back after.
    void Aktion(void (TDiplomAuswertungEingCtrl::*tun)());
    void AktionRec(void (TDiplomAuswertungEingCtrl::*tun)(TDiplomAuswertungEingRec&));
};

class TDipAuswertungFkt : public TDatenFkt {
public:
    bool Aendern(Integer aref, TComponent* aowner) override;
    // Asks once (one evaluation by its name, several together), then empties the five lists of
    // each evaluation and deletes it; the evaluated logbook is never touched.
    bool Loeschen(const TStrings& aTS) override;
    bool Open() override { return true; }
    void Close() override {}
    using TDatenFkt::Aendern;
    using TDatenFkt::Loeschen;
    using TDatenFkt::Neu;
    // The dialog for a new evaluation, preset with the working-list filter `filter` (0: none);
    // the list shows the new evaluation.
    bool Neu(TComponent* aowner, IDatenBrowCtrl* BrowCtrl, Integer filter);
    bool NeuPrim(Integer& aref, TComponent* aowner, Integer filter);
};

extern TDipAuswertungFkt* oDipAuswertungFkt;
TDipAuswertungFkt& DipAuswertungFkt();

// The range of the award list print: only on the list's first key (the name), over the name of
// the record the table object stands on.
class TZDVonBisDiplom : public TZDVonBisAlle {
public:
    TZDVonBisDiplom(TqkBrow* brow, TdbProject* dbProject, TdbBase* dbObject, const String& caption);
    String GetS(Integer Ref) override;
};
