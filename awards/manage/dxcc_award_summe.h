// The summaries of a logbook's DXCC award: the summary box counts the entities per band, per mode
// category and over everything (current and deleted, submitted and confirmed) and lays the counts
// out as a grid of labels, in a dialog after a chooser, printed only, or on a panel of the award
// tab; the summary list shows one row per entity with a mark per mode category and band, built
// into the program's one summary table, in its own window or on a list of the award tab.
// UI thread.
#pragma once

#include "platform/db/db_query.h"
#include "platform/rtl/types.h"
#include "ui/lists/daten_brow_ctrl.h"
#include "ui/lists/zdvonbis.h"
#include "ui/widgets/qk_auswahl_dialog.h"
#include "ui/widgets/qk_form.h"

#include <memory>
#include <vector>

class TdbDXCCAward;
class TdbPrefix;
class TdbProject;
class TDBCtrlGrid;
class TLabel;
class TPanel;
class TStringList;
class TqkBitBtn;
class TqkPanel;
class TqkPaintPanel;

// Rows: 0 Phone, 1 CW, 2 Digital, 3 SAT (mode digit − 1), 4 Mixed, 8 others (mode digit 9, band
// index 0), 9 to 20 the bands 160 m to 70 cm (band index + 8). Columns: 0 entities, 1 to 4 per
// mode category on the band rows, 14 submitted, 15 confirmed. Last index 0 current, 1 deleted.
struct TDxccawardZFBoxRec {
    Integer MB[21][16][2]{};
};
constexpr Integer kZFZeileMixed = 4;
constexpr Integer ZFBandZeile(Integer bandindex) { return 8 + bandindex; }

// One label of the summary grid (row and column of the grid).
struct TDxccawardZFZelle {
    Integer Zeile = 0, Spalte = 0;
    String Text;
    bool Fett = false, Unterstrichen = false, Rot = false;
    bool Bandpunkte = false;  // the "Bandpunkte" line keeps its own offset
    bool Moderzeile = false;  // from the empty row below "Bandpunkte" on
};

class TDxccawardZFBoxForm;

class TDxccawardZFBoxCtrl {
public:
    void InitDirekt(TComponent* aowner, TdbProject* dbProject, bool ZFmitText, TPanel* AufPanel, TLabel* ldummy, Integer ZFArt,
                    Integer MaxWidth, bool nurdruck);
    void InitMitDaten(TdbProject* dbProject, bool ZFmitText, TPanel* AufPanel, TLabel* ldummy, Integer ZFArt, Integer MaxWidth);
    // -1 chooser cancelled, 104 to 107 a link, the dialog's modal result, else the kind.
    Integer Execute();
    // The title of the award category the logbook's setup selects (the last rule that holds).
    String Kategorietitel() const;
    // Fills R for the current kind (101, 102 from the award table, 103, 108 from the log matrix);
    // false when the log matrix could not be counted.
    bool ErmittleWerte(TDxccawardZFBoxRec& R);
    // The labels of the grid for R and the kind; ueberschrift receives the heading.
    std::vector<TDxccawardZFZelle> Zellen(const TDxccawardZFBoxRec& R, String& ueberschrift) const;
    // Creates the grid labels on aowner; panelbutton is the dialog's button panel, null on a panel.
    void ErstelleLayout(TWinControl* aowner, TLabel* ldummy, TWinControl* panelbutton, String& ueberschrift,
                        const TDxccawardZFBoxRec& R);
    void PrintListe(TStringList& TS);
    // The SQL condition over the bands and modes of the selected category.
    String ErstelleBandModeFilter(TdbProject* p) const;

    TComponent* aowner = nullptr;
    TdbProject* dbProject = nullptr;
    TDxccawardZFBoxForm* form = nullptr;
    Integer aktaward = 101;
    bool zfmittext = false;
    String awardname;
    bool leer = false;
    TLabel* ldummy = nullptr;
    Integer ZFArt = 0;
    Integer MaxWidth = 0;
    bool nurdruck = false;
    TPanel* aufpanel = nullptr;
    String ueberschrift;

private:
    void ZaehleAwardTabelle(TDxccawardZFBoxRec& R);
    bool ZaehleLog(TdbProject* p, TDxccawardZFBoxRec& R);
};

class TDxccawardZFBoxForm : public TqkForm {
public:
    TDxccawardZFBoxForm(TComponent* aowner, TDxccawardZFBoxCtrl* Ctrl, Integer aktaward, const String& awardname);
    void DatenInForm(const TDxccawardZFBoxRec& R);
    void FormResize();
    // Prints every label of the box at its place.
    void Button1Click();

    TDxccawardZFBoxCtrl* Ctrl;
    Integer aktaward = 0;
    String awardname;
    TPanel* aufpanel = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *ldummy = nullptr;
    TqkPanel* Panel1 = nullptr;
    TqkBitBtn* Button1 = nullptr;
};

class TDXCCAwardZFWahlCtrl : public TAuswahlMitSchalternTemplateCtrl {
public:
    void Init(TComponent* aowner, const String& awardname, bool mittext, bool qsoda);
    void AddButtons() override;
    String awardname;
    bool Mittext = false;
    bool qsoda = false;
};

// ------------------------------------------------------------------------- the summary list

// The mark of one award row: "c" confirmed, "x" submitted, "+" listed (a future date counts as none).
Char DXCCAwardMarke(const TdbDXCCAward& a);

class TDxccawardZFListeBrowCtrl : public TDatenBrowCtrl {
public:
    // andererbrow: a list that is not the summary window's own (the controller binds its events).
    TDxccawardZFListeBrowCtrl(TqkBrow* Brow, TdbProject* dbProject, TqkForm* SkalForm, bool andererbrow);
    ~TDxccawardZFListeBrowCtrl() override;
    // Empties and rebuilds the summary table from the award table.
    void InitDB();

    void BrowOnDrawDBListeUeberschrift() override;
    void BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid* DBCtrlGrid, Integer Index) override;
    void DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool Checkboxnur_checked) override;
    void DoBrowBuildRow(RowRec& RR) override;
    void DoBrowSetHeaderFooter() override;
    void DoBrowInitSortList() override;
    Integer DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) override;
    void Zeilendruck() override;
    void Box();

    static String DoBrowGetCalcField(const String& Fieldname, const TdbDXCCAward& t);
    void DoBrowCalcFields(TDataSet* DataSet);
    // The category columns the list's data set has, in heading order (query column names).
    std::vector<String> Kategoriespalten();
    // The bar view's percentage for n category columns.
    static Integer SpaltenProzent(Integer n);

    TdbProject* dbProject = nullptr;
    std::unique_ptr<TdbDXCCAward> dbDXCCAwardBuildrow;
    std::unique_ptr<TdbDXCCAward> dbDXCCAwardTemp;

private:
    bool andererbrow_ = false;
    std::function<void(TDBCtrlGrid*, Integer)> malerAlt_;
};

class TZDVonBisDXCCAwardTemp : public TZDVonBisAlle {
public:
    TZDVonBisDXCCAwardTemp(TqkBrow* brow, TdbProject* dbProject, TdbBase* dbObject, const String& header);
    String GetS(Integer Ref) override;
};

class TDXCCAwardZFListeForm;

class TDxccawardZFListeCtrl {
public:
    TDxccawardZFListeCtrl(TComponent* AOwner, TdbProject* dbProject, TqkBrow* InBrow);
    ~TDxccawardZFListeCtrl();
    // With InBrow: (re)builds the list there, false. Else the window, true on OK.
    bool Execute();
    void Drucken();

    TdbProject* dbProject = nullptr;
    TComponent* AOwner = nullptr;
    TDXCCAwardZFListeForm* Form = nullptr;
    TqkBrow* InBrow = nullptr;
    std::unique_ptr<TDxccawardZFListeBrowCtrl> BrowCtrl;
};

class TDXCCAwardZFListeForm : public TqkForm {
public:
    TDXCCAwardZFListeForm(TComponent* aowner, TDxccawardZFListeCtrl* Ctrl);
    void btndruckkv3Click();
    void btnzfkv3Click();

    TDxccawardZFListeCtrl* Ctrl;
    TqkPaintPanel* panel1 = nullptr;
    TqkBrow* Brow = nullptr;
    TqkPanel *panelbuttonskv4 = nullptr, *panelschalter = nullptr;
    TqkBitBtn *btndruckkv4 = nullptr, *btnzfkv4 = nullptr, *btnEndekv4 = nullptr;
};
