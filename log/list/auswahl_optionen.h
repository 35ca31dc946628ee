// The QSO selection criteria: up to four only-if rows and four not-if rows, each a field, one of
// fifteen operators and a value. TAuswahlQSOOptionenFkt keeps the current rows in the settings,
// builds the field and operator lists, completes dates and times and saves and loads named sets;
// TAuswahlQSOOptionenCtrl runs the dialog "Auswahl-Optionen" (TAuswahlQSOOptionenFormKv4).
#pragma once

#include "core/settings/setup_weitere.h"
#include "log/list/auswahl_werte.h"
#include "platform/rtl/classes.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/row_text.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <memory>
#include <vector>

class TdbProject;

using arrPHListE_4 = Arr1<PHListE, 4>;

struct TAuswahlQSOOptionenRec {
    arrPHListE_4 EintraegeNur;
    arrPHListE_4 EintraegeNicht;
    std::unique_ptr<TStringList> Feld_Liste;
    std::unique_ptr<TStringList> Opt_Liste;
};

// The rows as the matcher takes them (operator, value, field).
std::vector<TQSOBedingung> BedingungenAusListe(const std::vector<PHListE>& liste);
// The rows of both sides as a named set: 255 becomes -1, values cut to 100; and back.
TRecAuswahlValues AuswahlValuesAusListen(const arrPHListE_4& nur, const arrPHListE_4& nicht);
void ListenAusAuswahlValues(const TRecAuswahlValues& v, arrPHListE_4& nur, arrPHListE_4& nicht);

// One program-wide object; UI thread.
class TAuswahlQSOOptionenFkt {
public:
    // The fields of the project's match list, with group headings when asked.
    void GetFelder(TdbProject* dbProject, TStrings& ts, bool MitUeberschrift);
    // Appends the fifteen operators in the order of their numbers.
    void GetOperatoren(TStrings& ts);
    // The current rows from the settings; a side whose rows are all blank comes as four rows not
    // in use.
    void GetEintraege(arrPHListE_4& EintraegeNur, arrPHListE_4& EintraegeNicht);
    void SpeichereEintraege(const arrPHListE_4& EintraegeNur, const arrPHListE_4& EintraegeNicht);
    // The current rows as stored, four a side, rows not in use included.
    void AufbauListeAusSetup(std::vector<PHListE>& LNur, std::vector<PHListE>& LNicht);
    // Dates (field 0) and times (field 43) completed.
    void KorrekturDatumUhrzeit(TdbProject* dbProject, arrPHListE_4& EintraegeNur, arrPHListE_4& EintraegeNicht);
    // A named set through the dialog "Auswahl": true when one was loaded into the rows.
    bool LadeAusDatei(TComponent* aowner, arrPHListE_4& EintraegeNur, arrPHListE_4& EintraegeNicht);
    void SpeicherInDatei(TComponent* aowner, const arrPHListE_4& EintraegeNur, const arrPHListE_4& EintraegeNicht);
};

extern TAuswahlQSOOptionenFkt* oAuswahlQSOOptionenFkt;
TAuswahlQSOOptionenFkt& AuswahlQSOOptionenFkt();

class TAuswahlQSOOptionenFormKv4;

// One dialog run; UI thread.
class TAuswahlQSOOptionenCtrl {
public:
    TAuswahlQSOOptionenCtrl(TComponent* aowner, TdbProject* dbProject, bool mitLogCheck);
    ~TAuswahlQSOOptionenCtrl();

    // 1: OK, the rows stored as the current conditions; 2: the log check was chosen instead
    // (nothing stored); 0: cancelled.
    Integer Execute();
    void ResetDatenRec(TAuswahlQSOOptionenRec& R);
    void InitDatenRec(TAuswahlQSOOptionenRec& R);
    void EntferneDatenRec(TAuswahlQSOOptionenRec& R);
    void SpeichereDatenRec(TAuswahlQSOOptionenRec& R);
    bool EinstellungLaden(TAuswahlQSOOptionenRec& R);
    void EinstellungSpeichern(TAuswahlQSOOptionenRec& R);
    void KorrekturDatumZeit(TAuswahlQSOOptionenRec& R);
    // The log check module, modal, through the module switch.
    void DoLogCheck();
    bool mitBtnLogCheck() const { return mitLogCheck; }

    TComponent* aowner = nullptr;
    bool mitLogCheck = false;
    TdbProject* dbProject = nullptr;
    // The form while Execute runs.
    TAuswahlQSOOptionenFormKv4* Form = nullptr;
};

class TAuswahlQSOOptionenFormKv4 : public TqkForm {
public:
    TAuswahlQSOOptionenFormKv4(TComponent* aowner, TAuswahlQSOOptionenCtrl* Ctrl);

    void DatenInForm(TAuswahlQSOOptionenRec& R);
    void DatenAusForm(TAuswahlQSOOptionenRec& R);
    // The operator box only with a field, the value only with a field and an operator that takes
    // one; a locked value is emptied. `nicht`: the not-if page.
    void PruefeZeile(bool nicht, int zeile);
    void OpNur1Change();
    void OpNicht1Change();
    // Leaving a value: dates and times completed in place.
    void WertNur1Exit();
    void btnLogcheckresetClick();
    void btnLadenalleClick();
    void btnspeichernalleClick();
    void btnerweitertClick();

    TAuswahlQSOOptionenCtrl* Ctrl;
    TLabel* lCaption = nullptr;
    TPageControl* PageControl1 = nullptr;
    TTabSheet *TabNur = nullptr, *TabNicht = nullptr;
    TLabel* lmehrerewerte = nullptr;
    std::array<TComboBox*, 4> FeldNur{}, OpNur{}, FeldNicht{}, OpNicht{};
    std::array<TEdit*, 4> WertNur{}, WertNicht{};
    TqkBitBtn *btnLogcheckreset = nullptr, *btnLadenalle = nullptr, *btnspeichernalle = nullptr;
    TqkBitBtn *btnerweitert = nullptr, *btnHilfe = nullptr, *btnendekv4 = nullptr, *btnabbruchkv4 = nullptr;

private:
    bool mitUeberschrift_ = false;
    bool inDaten_ = false;
    // The field boxes offer the grouped list of a logbook (headings between the fields).
    bool Gruppiert() const;
    Integer FeldIndex(TComboBox& box);
    void SetzeFeldIndex(TComboBox& box, Integer nr);
};
