// The complete field-mapping dialog of the import: every assignable log field with the source
// column that feeds it, changed by dragging the unassigned columns onto the fields; per field a
// clear button and a default-value button; the stored column names of an import setting applied.
// The controller lives for one call of TImportFkt.DBFeldZuordnung, the window for one Execute.
// Everything runs on the UI thread; the window is modal.
#pragma once

#include "exchange/import/feldnummern.h"
#include "platform/rtl/types.h"
#include "tables/small/import_settings.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <memory>

class TComponent;
class TdbProject;
class TdbImporteinstellungBase;
class TStrings;
class TLabel;
class TListBox;
class TqkEdit;
class TSpeedButton;
class TqkBitBtn;
class TqkPanel;
class TLogImportFeldzuordnungKomplettForm;

// What passes between controller and window: the captions of DOK, LDK and the extra fields, the
// column number of each field (by enumFeldNr, the submode included) and the import setting.
struct TLogImportFeldzuordnungKomplettCtrlRec {
    String label10_s, label48_s;
    std::array<String, 11> lL_s{}, lM_s{};  // 1 to 10
    std::array<Integer, fnAnzahl> nr{};
    std::unique_ptr<TImporteinstellung> VorgabeRec;
    TLogImportFeldzuordnungKomplettCtrlRec();
};

// The 66 fields of the window in their order (three columns of 22).
struct TFeldzuordnungFeld {
    const char16_t* caption;
    const char16_t* edit;
    enumFeldNr feld;
    Integer qsoNr;  // the key of the default value; 0 for the call parts, which have none
};
extern const TFeldzuordnungFeld kFeldzuordnungFelder[66];

class TLogImportFeldzuordnungKomplettCtrl {
public:
    // import: 0 a log read outside the import module (OK stores nothing), 1 the import module
    // (the logbook's columns), 2 the import assistant (the setting's assistant block).
    void Init(TComponent* aowner, Byte import, TdbProject* dbProjectFest, TdbImporteinstellungBase* dbImportEinstellung,
              bool showFenster);
    // False only for "gesamten Import abbrechen" or a failure while the window was open or the
    // result was saved.
    bool Execute();
    void getFeldListe(TStrings& ts) const;
    // tsListe: the source columns no field holds, sorted; tags: the column number of each field.
    void getListeNichtZugeordnet(TStrings& tsListe, const std::array<Integer, 66>& tags) const;
    // Removes (Loeschen) or asks for the default value of the field with QSO field number FeldNr;
    // the answer says whether the field has a default now.
    bool AktionText(bool Loeschen, Integer FeldNr);

    TLogImportFeldzuordnungKomplettForm* Form() const { return form_; }

private:
    void InitDatenRec(TLogImportFeldzuordnungKomplettCtrlRec& R);
    void SpeichereDatenRec(TLogImportFeldzuordnungKomplettCtrlRec& R);

    TComponent* aowner = nullptr;
    Byte import = 0;
    bool showFenster = true;
    TdbProject* dbProjectFest = nullptr;
    TdbImporteinstellungBase* dbImportEinstellung = nullptr;
    TLogImportFeldzuordnungKomplettForm* form_ = nullptr;
};

class TLogImportFeldzuordnungKomplettForm : public TqkForm {
public:
    TLogImportFeldzuordnungKomplettForm(TComponent* aowner, TLogImportFeldzuordnungKomplettCtrl* ctrl);
    void DatenInForm(TLogImportFeldzuordnungKomplettCtrlRec& R);
    void DatenAusForm(TLogImportFeldzuordnungKomplettCtrlRec& R);

    TqkPanel* panelCaptions = nullptr;
    TqkPanel* panelliste = nullptr;
    TqkPanel* panelrechts = nullptr;
    TqkPanel* panelschalter = nullptr;
    TLabel* lCaption1 = nullptr;
    TLabel* lCaption2 = nullptr;
    TLabel* lnichtzugeordnet = nullptr;
    TListBox* listefelder = nullptr;
    std::array<TLabel*, 66> captions{};
    std::array<TqkEdit*, 66> edits{};
    std::array<TSpeedButton*, 66> loeschen{};
    std::array<TSpeedButton*, 66> vorgabe{};  // none for the call parts
    TqkBitBtn* btnhilfe = nullptr;
    TqkBitBtn* btnabbruchkomplett = nullptr;
    TqkBitBtn* btnOK = nullptr;
    TqkBitBtn* btnabbruch = nullptr;

    // The edit of a field by its name ("eRufzeichen" ...); null when none.
    TqkEdit* Edit(const String& name) const;

private:
    void AktualisiereNichtZugeordnet();
    void FeldSchalterClick(Integer i, bool loeschenGedrueckt);
    void Normal(TqkEdit* e);
    void Fallen(Integer i);

    TLogImportFeldzuordnungKomplettCtrl* Ctrl;
    Integer _submodenr = 0;
};
