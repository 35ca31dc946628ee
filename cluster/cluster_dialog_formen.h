// The forms of the cluster dialogs (cluster_dialoge.h). Each is made and freed by its controller
// inside Execute; DatenInForm copies the record into the controls, DatenAusForm back. UI thread.
#pragma once

#include "cluster/cluster_dialoge.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_form.h"

// The frame the cluster dialogs share: centred, dialog border, heading lines, a button row.
class TClusterDialogForm : public TqkForm {
public:
    TClusterDialogForm(TComponent* aowner, const String& caption, const String& titel, const String& untertitel,
                       Integer breite, Integer hoehe);
    TLabel* ltitel = nullptr;
    TLabel* luntertitel = nullptr;

protected:
    // An edit with its label at row y; `gross` turns input into capitals.
    TqkEdit* Feld(const String& name, const String& beschriftung, Integer y, bool gross, Integer breite = 160);
    TCheckBox* Schalter(const String& name, const String& text, Integer y);
    TqkBitBtn* Knopf(const String& name, const String& text, TModalResult ergebnis, Integer x, Integer y);
    // A time field ("hh:mm", completed on leaving) and a date field ("dd.mm.yyyy").
    TqkEdit* Zeitfeld(const String& name, const String& beschriftung, Integer y);
    TqkEdit* Datumfeld(const String& name, const String& beschriftung, Integer y);
    // Escape cancels (modal result 2).
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    // The look of the layout engine: the newer one, or the older one (FormKv4).
    void Aussehen(bool kv4);
};

class TClusterMacroForm : public TClusterDialogForm {
public:
    TClusterMacroForm(TComponent* aowner, TClusterMacroCtrl* ctrl);
    void DatenInForm(const TClusterMacroCtrlRec& R);
    void DatenAusForm(TClusterMacroCtrlRec& R);
    TClusterMacroCtrl* Ctrl;
    TListBox* Liste;
    TqkBitBtn* btnSenden;
    TqkBitBtn* btnAbbrechen;
};

class TClusterSendenForm : public TClusterDialogForm {
public:
    TClusterSendenForm(TComponent* aowner, TClusterSendenCtrl* ctrl);
    void DatenInForm(const TClusterSendenCtrlRec& R);
    void DatenAusForm(TClusterSendenCtrlRec& R);
    TClusterSendenCtrl* Ctrl;
    TqkEdit *efreq, *eDXCall, *eDXDE, *eUTCvon, *eAllgemein;
    TCheckBox *checktelnetdxsenden, *checktelnetutcsenden, *checktelnetlocsenden;
    TqkBitBtn* btnSenden;
    TqkBitBtn* btnAbbrechen;
    // The link-styled label "Text senden": modal result 3.
    TLabel* lTextSenden;
};

class TClusterSucheDXSpotForm : public TClusterDialogForm {
public:
    TClusterSucheDXSpotForm(TComponent* aowner, TClusterSucheDXSpotCtrl* ctrl);
    void DatenInForm(const TClusterSucheDXSpotCtrlRec& R);
    void DatenAusForm(TClusterSucheDXSpotCtrlRec& R);
    TClusterSucheDXSpotCtrl* Ctrl;
    TqkEdit *eAllgemein, *eDXCall, *eDXDE, *eDXCC, *eIOTA, *eUTCvon, *eUTCbis, *eDatumVon, *eDatumBis;
    TqkBitBtn* btnSuche;
    TqkBitBtn* btnAbbrechen;
};

class TClusterSucheForm : public TClusterDialogForm {
public:
    TClusterSucheForm(TComponent* aowner, TClusterSucheCtrl* ctrl);
    void DatenInForm(const TClusterSucheCtrlRec& R);
    void DatenAusForm(TClusterSucheCtrlRec& R);
    TClusterSucheCtrl* Ctrl;
    TqkEdit *eAllgemein, *eDXCall, *eDXDE, *eDXCC, *eIOTA, *eUTCvon, *eUTCbis;
    TqkBitBtn* btnSuche;
    TqkBitBtn* btnAbbrechen;
};

class TClusterSucheWWVForm : public TClusterDialogForm {
public:
    TClusterSucheWWVForm(TComponent* aowner, TClusterSucheWWVCtrl* ctrl);
    void DatenInForm(const TClusterSucheWWVCtrlRec& R);
    void DatenAusForm(TClusterSucheWWVCtrlRec& R);
    TClusterSucheWWVCtrl* Ctrl;
    TqkEdit *eAllgemein, *eUTCvon, *eUTCbis, *eDatumVon, *eDatumBis;
    TqkBitBtn* btnSuche;
    TqkBitBtn* btnAbbrechen;
};

class TClusterSimulationForm : public TClusterDialogForm {
public:
    TClusterSimulationForm(TComponent* aowner, TClusterSimulationCtrl* ctrl);
    void DatenInForm(const TClusterSimulationCtrlRec& R);
    void DatenAusForm(TClusterSimulationCtrlRec& R);
    TClusterSimulationCtrl* Ctrl;
    TqkEdit *efreq, *eDXCall, *eDXDE, *eUTCvon, *eAllgemein;
    TqkBitBtn* btnSenden;
    TqkBitBtn* btnAbbrechen;
};

class TClusterZeileEingForm : public TClusterDialogForm {
public:
    TClusterZeileEingForm(TComponent* aowner, TClusterZeileEingCtrl* ctrl);
    void DatenInForm(const TClusterZeileEingCtrlRec& R);
    void DatenAusForm(TClusterZeileEingCtrlRec& R);
    // F12 asks for a macro (modal result 6).
    void ZeileKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    TClusterZeileEingCtrl* Ctrl;
    TLabel* lbemerk;
    TComboBox* eZeile;
    TqkBitBtn* btnOK;
    TqkBitBtn* btnAbbrechen;
    TqkBitBtn* btnMakro;
};
