// TDiplomFkt: the small services the award window and its dialogs reach through one object: the
// date on which QSOs enter the submitted, confirmed or blocked list (one-date dialog), the three
// list dates of one QSO (three-date dialog), the note of an evaluation or a filter, and a report
// file shown in the memo dialog. Each call makes its controller and form and frees both before it
// returns; the print of a list goes through its print dialog (dip_druck_dialog.h). Everything
// runs on the UI thread.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"
#include "tables/qso/qso_typen.h"
#include "ui/widgets/qk_form.h"

class IDiplomDruckZeilen;
class IqkBrowListenausgabe;
class TCheckBox;
class TdbDipFilter;
class TdbProject;
class TLabel;
class TqkBitBtn;
class TqkDatum;
class TqkEdit;

// A real "yyyy-mm-dd" date (a day that exists).
bool IstDiplomDatum(const String& s);

class TDiplomFkt : public TObject {
public:
    // The one-date dialog with this caption and check box state ("alle weiteren Einträge auch mit
    // diesem Datum"): on OK the date, and keine from the check box; otherwise empty, keine kept.
    String GetDatumEinfach(const String& caption, bool& keine);
    // The three list dates of a QSO; only those whose switch is on may be edited (the others come
    // back empty). On OK the dates are copied back and the answer is true.
    bool GetDatumKomplett(String& eingereicht, String& bestaetigt, String& gesperrt, bool e, bool b, bool g);
    // Edits a note: auswFilter 0 the evaluation's, 1 a supplied filter's, 2 an own filter's. The
    // text is read only when nummer is above 0; on OK it is written and nummer becomes the note's
    // number (the caller stores it); a note that cannot be written is reported and nummer stays.
    void ZeigeNotiz(TdbProject* auswertung, TdbDipFilter* filter, Integer auswFilter, Integer& nummer);
    // The report file in the memo dialog "Protokoll", with printing and without saving.
    void ZeigeCheckergebnis(const String& datei);
    // The list print dialog "Listendruck" for one list of the evaluation: its columns as shown
    // and its rows in the list's order. True when it ended with OK.
    bool DruckeListe(TComponent* aowner, IqkBrowListenausgabe* spalten, IDiplomDruckZeilen* zeilen, enumLbWas eLbWas,
                     TdbProject* dbAuswertung);
};

extern TDiplomFkt* oDiplomFkt;
TDiplomFkt& DiplomFkt();

struct TDiplomDatumEinfachEingCtrlRec {
    String edatum_s;
    String caption_s;
    bool keine_b = false;
};

class TDiplomDatumEinfachEingForm;

class TDiplomDatumEinfachEingCtrl {
public:
    void Init(TComponent* aowner, const String& caption, bool keine);
    bool Execute();

    TComponent* aowner = nullptr;
    String acaption;
    bool keine = false;
    String adatum;
    // The form while it is shown (tests and the layout reach it).
    TDiplomDatumEinfachEingForm* Form = nullptr;
};

class TDiplomDatumEinfachEingForm : public TqkForm {
public:
    TDiplomDatumEinfachEingForm(TComponent* aowner, TDiplomDatumEinfachEingCtrl* ctrl);
    void DatenInForm(const TDiplomDatumEinfachEingCtrlRec& R);
    void DatenAusForm(TDiplomDatumEinfachEingCtrlRec& R) const;
    // OK: only a real date ends the dialog; otherwise the focus goes to the date.
    void btnEndekv3Click(TObject* sender);

    TDiplomDatumEinfachEingCtrl* Ctrl = nullptr;
    TLabel *lCaption1 = nullptr, *lCaption2 = nullptr, *Label4 = nullptr;
    TqkDatum* dName = nullptr;
    TqkEdit* _eName = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TqkBitBtn *btnabbruchkv4 = nullptr, *btnEndekv4 = nullptr;
};

struct TDiplomDatumKomplettEingCtrlRec {
    String eeingereicht_s, ebestaetigt_s, egesperrt_s;
    bool e_en = false, b_en = false, g_en = false;
};

class TDiplomDatumKomplettEingForm;

class TDiplomDatumKomplettEingCtrl {
public:
    void Init(TComponent* aowner, const String& eingereicht, const String& bestaetigt, const String& gesperrt, bool e, bool b,
              bool g);
    bool Execute();

    TComponent* aowner = nullptr;
    bool e = false, b = false, g = false;
    String eingereicht, bestaetigt, gesperrt;
    TDiplomDatumKomplettEingForm* Form = nullptr;
};

class TDiplomDatumKomplettEingForm : public TqkForm {
public:
    TDiplomDatumKomplettEingForm(TComponent* aowner, TDiplomDatumKomplettEingCtrl* ctrl);
    void DatenInForm(const TDiplomDatumKomplettEingCtrlRec& R);
    void DatenAusForm(TDiplomDatumKomplettEingCtrlRec& R) const;
    // OK: an edited date that is not empty must be a real date; otherwise the focus goes to it.
    void btnEndeClick(TObject* sender);

    TDiplomDatumKomplettEingCtrl* Ctrl = nullptr;
    TLabel *lCaption1 = nullptr, *lCaption2 = nullptr;
    TqkDatum *deingereicht = nullptr, *dbestaetigt = nullptr, *dgesperrt = nullptr;
    TqkEdit *_eeingereicht = nullptr, *_ebestaetigt = nullptr, *_egesperrt = nullptr;
    TqkBitBtn *btnabbruchkv4 = nullptr, *btnEndekv4 = nullptr;
};
