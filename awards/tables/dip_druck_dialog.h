// The award list print "Listendruck": the dialog TDiplomDruckForm with its controller
// TDiplomDruckCtrl and the settings record TDiplomDruckCtrlRec, and the print itself
// (TDiplomDruckFkt.Drucke), which puts one QSO list of an evaluation on paper in the list's order,
// columns and widths with the award data at its head. The settings live in the evaluation. UI
// thread; the progress method lets pending messages run, which is how "Stop" is heard.
#pragma once

#include "platform/rtl/types.h"
#include "tables/qso/qso_typen.h"
#include "ui/widgets/qk_form.h"

#include <functional>

class IqkBrowListenausgabe;
class TCheckBox;
class TdbProject;
class TLabel;
class TqkBitBtn;
class TqkDatum;
class TqkEdit;
class TRadioButton;

enum enumDiplomDruckFortschritt { eDiplomDruckFStart, eDiplomDruckFProgress1, eDiplomDruckFProgress2, eDiplomDruckFEnde };
// mode, the rows done, the rows in all, a text for display and the stop request (in and out).
using PFortschrittDiplomDruck =
    std::function<void(enumDiplomDruckFortschritt mode, Integer aktuell, Integer gesamt, const String& zusatz, bool& abbruch)>;

// The rows of the list to print, in the list's order, as the award window walks its list table.
class IDiplomDruckZeilen {
public:
    virtual ~IDiplomDruckZeilen() = default;
    virtual bool Erste() = 0;
    virtual bool Naechste() = 0;
    // The cells of the current row as the list shows them, separated by ";".
    virtual String Zeile() = 0;
    virtual bool Markiert() = 0;
    // The QSO date of the current row as a day number (0 none).
    virtual Integer Datum() = 0;
    // The number of marked QSOs of the list.
    virtual Integer AnzahlMarkiert() = 0;
    virtual Integer Anzahl() = 0;
};

struct TDiplomDruckCtrlRec {
    String eDName_s, eDMName_s, eDMStrasse_s, eDMOrt_s;
    bool cLinien_b = false, cklein_b = false, cGCR_b = false;
    bool ralle_b = true, rMarkiert_b = false, rBereich_b = false;
    String dVon_s, dBis_s;
};

class TDiplomDruckFkt {
public:
    // Prints the rows chosen by R; false when nothing was printed (no printer, stopped at once).
    static bool Drucke(IqkBrowListenausgabe& spalten, IDiplomDruckZeilen& zeilen, TdbProject& auswertung,
                       const TDiplomDruckCtrlRec& R, enumLbWas eLbWas, const PFortschrittDiplomDruck& OnFortschritt);
    // The head lines of a print (award, manager, address, operator) and the rows' page count.
    static std::vector<String> KopfZeilen(const TDiplomDruckCtrlRec& R);
};

class TDiplomDruckForm;

class TDiplomDruckCtrl {
public:
    void init(TComponent* AOwner, IqkBrowListenausgabe* spalten, IDiplomDruckZeilen* zeilen, enumLbWas eLbWas,
              TdbProject* dbAuswertung);
    bool Execute();
    bool Drucke(const TDiplomDruckCtrlRec& R);
    bool ImDruck();
    void InitDatenRec(TDiplomDruckCtrlRec& R);
    void SpeichereDatenRec(const TDiplomDruckCtrlRec& R);

    TComponent* aowner = nullptr;
    IqkBrowListenausgabe* spalten = nullptr;
    IDiplomDruckZeilen* zeilen = nullptr;
    enumLbWas eLbWas = eLbFiGesamt;
    TdbProject* dbAuswertung = nullptr;
    PFortschrittDiplomDruck OnFortschritt;
    // The form while it is shown (tests reach it).
    TDiplomDruckForm* Form = nullptr;
    bool InDruck = false;
};

class TDiplomDruckForm : public TqkForm {
public:
    TDiplomDruckForm(TComponent* aowner, TDiplomDruckCtrl* ctrl);
    void DatenInForm(const TDiplomDruckCtrlRec& R);
    void DatenAusForm(TDiplomDruckCtrlRec& R) const;
    void btndruckkv3Click();
    void btnendekv3Click();
    void rBereichClick();
    void OnFortschritt(enumDiplomDruckFortschritt mode, Integer aktuell, Integer gesamt, const String& zusatz, bool& abbruch);

    TDiplomDruckCtrl* Ctrl = nullptr;
    bool druckabbruchangefordert = false;
    TLabel *lCaption1 = nullptr, *Label4 = nullptr, *lCaption2 = nullptr, *lVon = nullptr, *lbis = nullptr, *Label1 = nullptr,
           *Label2 = nullptr, *Label3 = nullptr, *lmeldungkv4 = nullptr;
    TRadioButton *ralle = nullptr, *rMarkiert = nullptr, *rBereich = nullptr;
    TqkDatum *dvon = nullptr, *dbis = nullptr;
    TCheckBox *cLinien = nullptr, *cKlein = nullptr, *cGCR = nullptr;
    TqkEdit *eDName = nullptr, *eDMName = nullptr, *eDMStrasse = nullptr, *eDMOrt = nullptr;
    TqkBitBtn *btndruckkv4 = nullptr, *btnendekv4 = nullptr;
};
