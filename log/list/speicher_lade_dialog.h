// The dialog "Auswahl" that saves the settings of a selection under a name with a remark, loads
// them again and deletes them: the template form and controller know nothing of what is stored;
// a variant supplies the names, reads a remark, deletes, saves or loads through four operations.
// TSpeicherQSOOptionenCtrl is the variant of the QSO selection criteria.
#pragma once

#include "log/list/auswahl_werte.h"
#include "platform/rtl/classes.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"

#include <memory>

struct TSpeicherLadeAusListeTemplateCtrlRec {
    std::unique_ptr<TStringList> liste_ts;  // the names shown
    String eName_s;
    String eBem_s;
    String Listeaktuell_s;  // the name chosen in the list; empty when none
};

class TSpeicherLadeAusListeTemplateForm;

// Everything runs on the UI thread.
class TSpeicherLadeAusListeTemplateCtrl {
public:
    // NurAuswahl: load mode; false: save mode.
    TSpeicherLadeAusListeTemplateCtrl(TComponent* aowner, bool NurAuswahl);
    virtual ~TSpeicherLadeAusListeTemplateCtrl();

    // Runs the dialog; true when it ended with OK (and the variant saved or loaded).
    bool Execute();
    // The entry named Listeaktuell_s: its remark into eBem_s and its name into eName_s.
    bool GetListeItem(TSpeicherLadeAusListeTemplateCtrlRec& R);
    // Asks "Eintrag löschen?"; on yes deletes the chosen entry, empties name and remark and
    // reads the list again.
    void Loesche(TSpeicherLadeAusListeTemplateCtrlRec& R);
    void InitDatenRec(TSpeicherLadeAusListeTemplateCtrlRec& R);
    void EntferneDatenRec(TSpeicherLadeAusListeTemplateCtrlRec& R);

    // After OK: save mode stores under eName_s with eBem_s, load mode loads eName_s.
    virtual void SpeichereOderLade(TSpeicherLadeAusListeTemplateCtrlRec&) {}
    // All stored names.
    virtual void GetListe(TStrings&) {}
    // The remark of the entry Listeaktuell_s into eBem_s; false when there is none.
    virtual bool GetNameBemerkung(TSpeicherLadeAusListeTemplateCtrlRec&) { return false; }
    virtual void LoescheEintrag(TSpeicherLadeAusListeTemplateCtrlRec&) {}

    TComponent* aowner = nullptr;
    bool NurAuswahl = false;
    // The form while Execute runs.
    TSpeicherLadeAusListeTemplateForm* Form = nullptr;
};

class TSpeicherLadeAusListeTemplateForm : public TqkForm {
public:
    TSpeicherLadeAusListeTemplateForm(TComponent* aowner, TSpeicherLadeAusListeTemplateCtrl* Ctrl, bool nurauswahl);

    void DatenInForm(TSpeicherLadeAusListeTemplateCtrlRec& R);
    void DatenAusForm(TSpeicherLadeAusListeTemplateCtrlRec& R);

    void ListeClick();
    void ListeDblclick();
    void eNameChange();
    void btnLadenClick();
    void btnLoeschenClick();

    bool nurauswahl;
    TSpeicherLadeAusListeTemplateCtrl* Ctrl;
    TLabel *lCaption = nullptr, *lCaption2 = nullptr, *lName = nullptr, *lBem = nullptr, *lListe = nullptr;
    TListBox* Liste = nullptr;
    TEdit* eName = nullptr;
    TMemo* eBem = nullptr;
    TqkBitBtn *btnSpeichernkv4 = nullptr, *btnLadenkv4 = nullptr, *btnLoeschenkv4 = nullptr, *qkBitBtn1 = nullptr;
};

class TSpeicherQSOOptionenCtrl : public TSpeicherLadeAusListeTemplateCtrl {
public:
    TSpeicherQSOOptionenCtrl(TComponent* aowner, const TRecAuswahlValues& werte, bool NurAuswahl);

    void SpeichereOderLade(TSpeicherLadeAusListeTemplateCtrlRec& R) override;
    void GetListe(TStrings& ts) override;
    bool GetNameBemerkung(TSpeicherLadeAusListeTemplateCtrlRec& R) override;
    void LoescheEintrag(TSpeicherLadeAusListeTemplateCtrlRec& R) override;

    // The criteria to save, or those loaded.
    TRecAuswahlValues AuswahlValues{};
};
