// The dialog "Auswahl-Optionen" of an award filter: one condition set of up to ten conditions
// (QSO field, operator, value). TDiplomFilterOptionenCtrl runs it on the caller's rows and writes
// them back on OK; a value longer than 254 characters goes into the filter's value file instead of
// its row. UI thread, as all operations.
#pragma once

#include "awards/tables/dip_filter.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <memory>

class TComboBox;
class TLabel;
class TMemo;
class TPageControl;
class TTabSheet;
class TqkBitBtn;
class TqkEdit;
class TqkPanel;
class TdbProject;
class TStringList;

using ParrPHListE_10 = PHListESatz*;

// The operators in the order of their numbers (opNr 1 to 15).
inline constexpr const char16_t* kDipOperatoren[15] = {
    u"gleich        [=]", u"ungleich    [<>]", u"kleiner als  [<]", u"größer als  [>]", u"leer",
    u"nicht leer",        u"enthält",          u"enthält nicht",    u"beginnt mit",     u"endet mit",
    u"ähnlich",           u"in Datei",         u"beginnt nicht mit", u"endet nicht mit", u"nicht in Datei"};
inline constexpr Byte kDipOpLeer = 5, kDipOpNichtLeer = 6, kDipOpInDatei = 12, kDipOpNichtInDatei = 15;

struct TDiplomFilterOptionenCtrlRec {
    ParrPHListE_10 Parr = nullptr;
    std::unique_ptr<TStringList> tsDatei;
    std::unique_ptr<TStringList> Feld_Liste;
};

class TDiplomFilterOptionenForm;

class TDiplomFilterOptionenCtrl {
public:
    // _Parr: the ten rows of the condition set (rows 1 to 10 at index 0 to 9); _RKennz the set's
    // number, _RRef the rule's row number (0: the filter's exceptions); dbProject the logbook
    // whose fields are offered (none: the active one); dbDipFilter the filter of the value file.
    TDiplomFilterOptionenCtrl(TComponent* aowner, ParrPHListE_10 _Parr, Byte _RKennz, Integer _RRef, TdbProject* dbProject,
                              TdbDipFilter* dbDipFilter);
    ~TDiplomFilterOptionenCtrl();

    // True when the dialog ended with OK and the rows and the value file were stored. A value file
    // that cannot be written is reported and answers false with the caller's rows unchanged.
    bool Execute();

    bool IstDatum(const String& s);
    bool IstZeit(const String& s);
    // The 13-character key of row Nr: RegelRef in 8, Regelkennz in 3, Nr in 2, right-aligned.
    String DateiSchluessel(Integer Nr) const;
    String getDateiEintrag(const TDiplomFilterOptionenCtrlRec& R, Integer Nr) const;
    void LoescheDateiEintrag(TDiplomFilterOptionenCtrlRec& R, Integer Nr) const;
    void AddDateiEintrag(TDiplomFilterOptionenCtrlRec& R, Integer Nr, const String& s) const;
    // The value file of the filter (empty without a filter).
    String WertDatei() const;
    // The logbook whose fields are offered.
    TdbProject* Logbuch() const;

    TComponent* aowner = nullptr;
    ParrPHListE_10 Parr = nullptr;
    Byte Regelkennz = 0;
    Integer RegelRef = 0;
    TdbProject* dbProject = nullptr;
    TdbDipFilter* dbDipFilter = nullptr;
    // The form while Execute runs.
    TDiplomFilterOptionenForm* Form = nullptr;
};

class TDiplomFilterOptionenForm : public TqkForm {
public:
    TDiplomFilterOptionenForm(TComponent* aowner, TDiplomFilterOptionenCtrl* Ctrl);
    ~TDiplomFilterOptionenForm() override;

    void DatenInForm(const TDiplomFilterOptionenCtrlRec& R);
    // False (a message shown, the rows of R as they were) when a value names no plain file of the
    // award folder for "in Datei" or "nicht in Datei".
    bool DatenAusForm(TDiplomFilterOptionenCtrlRec& R);

    void eF1Enter(Integer zeile);
    void eO1Enter(Integer zeile);
    void tLCFChange();
    void tLCOChange();
    void eLCW1Exit();
    void btnmemClick(Integer zeile);
    void Button1Click();
    void btnkreuzClick(Integer zeile);
    void btnEndeKv3Click();
    void btnhilfekv3Click();

    TDiplomFilterOptionenCtrl* Ctrl;
    TPageControl* pages = nullptr;
    TTabSheet *TabNur = nullptr, *tabmemo = nullptr;
    std::array<TqkEdit*, 10> eF{}, eO{}, eLCW{};
    std::array<TqkBitBtn*, 10> btnmem{}, btnkreuz{};
    TComboBox *tLCF = nullptr, *tLCO = nullptr;
    TLabel *lFeld = nullptr, *lOperator = nullptr, *lWert = nullptr;
    TLabel *lHinweis1 = nullptr, *lHinweis2 = nullptr, *lHinweis3 = nullptr, *lMemo = nullptr;
    TMemo* memo = nullptr;
    TqkBitBtn* Button1 = nullptr;
    TqkPanel* panelbuttons = nullptr;
    TqkBitBtn *btnabbruch = nullptr, *btnEnde = nullptr, *btnhilfe = nullptr;
    TqkEdit* akteditF = nullptr;
    TqkEdit* akteditO = nullptr;

private:
    void FormCreate();
    bool inDaten_ = false;
};

// The help context of the dialog.
inline constexpr Integer kHilfeDipFilterOptionen = 700006003;
