// The logbook dialog: the modal window in which a new logbook is named or an existing one renamed
// and described, its controller, the record passed between the two, and the function object that
// gives a new logbook its initial record and counts a logbook's QSOs.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"
#include "ui/widgets/qk_form.h"

class TdbProject;
class TDatenProjectEingForm;
class TLabel;
class TMemo;
class TqkBitBtn;
class TqkEdit;
class TqkPanel;
class TZelkLinie;

struct TDatenProjectEingRec {
    bool NeuAendern = false;  // true: a new logbook
    String lcaption2_caption;
    String eNr_text;
    String eName_text;
    String eBem_text;
    String erufzeichen_s;
    String eEigLoc_s;
};

class TDatenProjectEingCtrl : public TObject {
public:
    // For one call: no window until Execute. UI thread.
    void Init(TComponent* aowner, TdbProject* dbProject, bool NeuAendern);
    // Preloaded: the window is made at once and kept between calls. UI thread.
    void Preload(TComponent* aowner);
    // Hands a held controller the logbook for the next Execute. UI thread.
    bool InitMitDaten(TdbProject* dbProject, bool NeuAendern);
    // Shows the dialog; true only when the user confirmed and the logbook was stored. A failed
    // write is reported and answers false. UI thread.
    bool Execute();
    // The live QSO count of the logbook. UI thread.
    Integer Zaehle();
    ~TDatenProjectEingCtrl() override;

    TdbProject* dbProject = nullptr;
    TComponent* aowner = nullptr;
    bool NeuAendern = false;
    TDatenProjectEingForm* Form = nullptr;

private:
    void DatenAusLogbuch(TDatenProjectEingRec& r);
    bool Speichere(const TDatenProjectEingRec& r);
    // What the call sign and locator fields showed before the user edited them.
    String gezeigtRufzeichen_, gezeigtLocator_;
};

class TDatenProjectEingForm : public TqkForm {
public:
    TDatenProjectEingForm(TComponent* aowner, TDatenProjectEingCtrl* ctrl);
    ~TDatenProjectEingForm() override;
    static TDatenProjectEingForm* initDirekt(TComponent* aowner, TDatenProjectEingCtrl* ctrl);
    static TDatenProjectEingForm* Preload(TComponent* aowner, TDatenProjectEingCtrl* ctrl) {
        return initDirekt(aowner, ctrl);
    }

    void DatenInForm(const TDatenProjectEingRec& r);
    void DatenAusForm(TDatenProjectEingRec& r);
    void FormCreate();
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void BitBtn3Click();
    void btnzaehlenClick();

    TDatenProjectEingCtrl* Ctrl = nullptr;
    TqkPanel* panelCaptions;
    TLabel* lCaption1;
    TLabel* lCaption2;
    TqkPanel* panelAllgemein;
    TLabel* lNummer;
    TqkEdit* eNr;
    TZelkLinie* linieNummer;
    TLabel* Label3;
    TqkEdit* eName;
    TLabel* Label4;
    TMemo* eBem;
    TLabel* lLocator;
    TqkEdit* eLocator;
    TLabel* llocator2;
    TLabel* lRufzeichen;
    TqkEdit* erufzeichen;
    TqkPanel* panelbuttonskv4;
    TLabel* lzaehlen;
    TqkBitBtn* btnzaehlen;
    TqkBitBtn* btnEndekv4;
    TqkBitBtn* btnabbruchkv4;
};

class TDatenProjectEingFkt : public TObject {
public:
    // Adds the table object's record as a new logbook named `name` with its initial record (file
    // name from the number, "KORVANE7", file kind 9, defaults); false when it could not be stored.
    // UI thread.
    bool InitVonNull(TdbProject& dbProject, const String& name);
    // The number of QSOs in the logbook's QSO table. UI thread.
    Integer Zaehle(TdbProject& dbProject);
};

TDatenProjectEingFkt& DatenProjectEingFkt();
