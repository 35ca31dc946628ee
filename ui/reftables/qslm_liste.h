// The Dorrik QSL manager list in the data-list window (to browse and edit it, or to pick a manager
// for the QSO entry), its row controller, and the entry dialog of one row. They implement the
// controller interfaces through which the manager functions of the tables reach them.
#pragma once

#include "tables/districts/qsl_manager.h"
#include "tables/districts/qslm_fkt.h"
#include "ui/lists/daten_brow_ctrl.h"
#include "ui/reftables/daten_liste.h"
#include "ui/widgets/qk_edit.h"

#include <functional>
#include <memory>

class TDBCtrlGrid;

class TDatenQSLMBrowCtrl : public TDatenBrowCtrl {
public:
    TDatenQSLMBrowCtrl(TqkBrow* brow, bool Uebernahme, TdbBase* BrowdbFeld, TqkForm* SkalForm, enumbrLayoutInhalt ebrLayout,
                       bool klein);
    ~TDatenQSLMBrowCtrl() override;

    void BrowOnDrawDBListeUeberschrift() override;
    void BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid* DBCtrlGrid, Integer Index) override;
    void DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool Checkboxnur_checked) override;
    void DoBrowBuildRow(RowRec& RR) override;
    void DoBrowSetHeaderFooter() override;
    void DoBrowInitSortList() override;
    Integer DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) override;
    void DoBrowTextausZelle(TObject* sender, Integer ACol, Integer ARow, const String& Value) override;
    bool DoBrowTextSelectCell(TObject* sender, Integer ACol, Integer ARow, const String& Header) override;

    void DoBrowCalcFields(TDataSet* DataSet);
    void DoBrowEditorModusSave(TObject* Sender, const String& Header, const String& value);
    String DoBrowGetCalcField(const String& feld);

    std::unique_ptr<TdbQSLM> dbQSLMBuildrow;

private:
    TdbQSLM& Buildrow();
    std::function<void(TDBCtrlGrid*, Integer)> malerAlt_;
};

// The list controller (the manager functions' TDatenQSLMListeCtrl).
class TDatenQSLMListe : public TDatenListeCtrl, public TDatenQSLMListeCtrl {
public:
    TDatenQSLMListe(TComponent* AOwner, bool MitUebernahme, TPanel* Aufpanel, bool klein);

    void InitBrowCtrl() override;
    bool ListeZusatzfunktion1() override;
    void StartePreloads() override;
    void EntfernePreloads() override;

    void ErstelleUndShowForm(const TNotifyEvent& FktUebernahme, bool gross) override {
        TDatenListeCtrl::ErstelleUndShowForm(FktUebernahme, gross);
    }
    bool Execute() override { return TDatenListeCtrl::Execute(); }
    Integer UebernahmeRef() const override { return UebernahmeRefNr; }
    bool hideform() override { return TDatenListeCtrl::hideform(); }
};

struct TDatenQSLMEingRec {
    String lcaption2_caption;
    String eCall_text;
    String eName_text;
    bool NeuAendern = true;
};

class TDatenQSLMEingForm;

// The entry dialog's controller (the manager functions' TDatenQSLMEingCtrl).
class TDatenQSLMEing : public TDatenQSLMEingCtrl {
public:
    // InitDirekt: the dialog is built when Execute runs.
    TDatenQSLMEing(TComponent* aowner, TdbQSLM* dbQSLM, enumQSLMEingabe modus);
    // Preload: the dialog is built at once; the table object follows with InitMitDaten.
    explicit TDatenQSLMEing(TComponent* aowner);
    ~TDatenQSLMEing() override;

    void InitMitDaten(TdbQSLM* db, enumQSLMEingabe modus) override;
    // Shows the dialog and writes the row; true only when the row was written.
    bool Execute() override;

    TdbQSLM* dbQSLM = nullptr;
    TComponent* aowner = nullptr;
    enumQSLMEingabe NeuAendern = eQSLMEingabeNeu;
    TDatenQSLMEingForm* Form = nullptr;
};

class TDatenQSLMEingForm : public TqkForm {
public:
    TDatenQSLMEingForm(TComponent* aowner, TDatenQSLMEing* Ctrl);
    ~TDatenQSLMEingForm() override;

    void DatenInForm(const TDatenQSLMEingRec& rec);
    void DatenAusForm(TDatenQSLMEingRec& rec);
    void FormCreate();
    void btnEndekv3Click();

    TDatenQSLMEing* Ctrl = nullptr;
    TqkPanel* panelCaptions;
    TLabel* lCaption1;
    TLabel* lCaption2;
    TqkPanel* panelAllgemein;
    TLabel* Label1;
    TqkEdit* eCall;
    TLabel* Label2;
    TqkEdit* eName;
    TqkPanel* panelbuttonskv4;
    TqkPanel* panelschalter;
    TqkBitBtn* btnabbruchkv4;
    TqkBitBtn* btnEndekv4;
};

// Registers the list and the entry dialog with the manager functions (start) and removes them (end).
void RegistriereQSLMFenster();
void EntferneQSLMFenster();
