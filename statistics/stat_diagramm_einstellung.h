// The chart settings dialog "Optionen": period, confirmation marks, which curves a chart shows,
// single modes, "only new" and cumulative counting, the chart colours and the 14 extended
// conditions. The controller loads the statistics settings into a record, shows the form and
// writes the record back; the statistics window's right-hand panel uses the record operations
// without the form. UI thread only.
#pragma once

#include "platform/rtl/types.h"
#include "statistics/statistiken.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <memory>

class TComponent;
class TdbProject;
class TStringList;
class TLabel;
class TCheckBox;
class TComboBox;
class TListBox;
class TPageControl;
class TPanel;
class TScrollBox;
class TTabSheet;
class TqkBitBtn;
class TqkDatum;
class TqkEdit;
class TEdit;

inline constexpr Integer kDiagrammEinstellungHilfe = 310100001;

struct TStatistikEinstellungDiagrammCtrlRec {
    TColor DHintergrund_gc = 0, DiagrammHintergrundAlt_gc = 0, DHorizBalkenAlt_gc = 0, DAchsenSchrift_gc = 0,
           DRahmen_gc = 0, DBalkenSchrift_gc = 0;
    std::unique_ptr<TStringList> Feld_Liste;
    TStatCheckValues14 RecLogCheckValues{};
    AnsiString GlobBestaetigtZeichen_s;
    String eDiagrammNeuvontext_s, eDiagrammNeubistext_s;
    bool cDiagrammNeuGearbeitetchecked_b = false, cDiagrammNeubestaetigtchecked_b = false,
         cDiagrammNeuEinzelmodichecked_b = false, cDiagrammNeuNurneuechecked_b = false,
         cdiagrammneukummchecked_b = false;
    String statbestaetigtzeichen_s;
    bool checkproband_b = false, nurbestaetigtIOTA_b = false, nurbestaetigtDOK_b = false, nurbestaetigtLDK_b = false;
    bool DiagrammZeigen_b = false, KarteZeigen_b = false, ListeZeigen_b = false;
    bool DiagrammZeitAlle_b = false, DiagrammZeitNeu_b = false, DiagrammZeitKumm_b = false, DiagrammBand_b = false,
         DiagrammMode_b = false, DiagrammZeitraum_b = false;
    Integer DiagrammZeitablaufZeitraum_i = 0, DiagrammZeitraumZeitraum_i = 0;
    std::array<TColor, 6> pqslfarbe_gc{};  // index 1..5
    TColor StatGearbeitetPanel_gc = 0;
};

class TStatistikEinstellungDiagrammCtrl {
public:
    void Init(TComponent* aowner, TdbProject* dbProjectFest, bool zuDiagramm, bool zuErweitert);
    // Shows the dialog modally; true when confirmed and the settings were written.
    bool Execute();
    void InitDatenRec(TStatistikEinstellungDiagrammCtrlRec& R);
    void SpeichereDatenRec(const TStatistikEinstellungDiagrammCtrlRec& R, bool MitErweitert);
    bool GetColor(TColor& c);
    // Resets the chart colours to the standard and copies them into R; the settings keep theirs
    // until the record is stored.
    void Standardfarben(TStatistikEinstellungDiagrammCtrlRec& R);
    void LadeFeldListe(TStringList& ts);
    void DiagrammFarbenInRec(TStatistikEinstellungDiagrammCtrlRec& R);
    void FreigebenDatenRec(TStatistikEinstellungDiagrammCtrlRec& R);

    TComponent* aowner = nullptr;
    TdbProject* dbProjectFest = nullptr;
    bool zuDiagramm = false;
    bool zuErweitert = false;
    TdbProject* Logbuch() const;
};

// The operator list of the extended conditions (item n is operator code n).
extern const char16_t* const kDiagrammOperatoren[11];

class TStatistikEinstellungDiagrammForm : public TqkForm {
public:
    TStatistikEinstellungDiagrammForm(TComponent* owner, TStatistikEinstellungDiagrammCtrl* ctrl);
    void DatenInForm(const TStatistikEinstellungDiagrammCtrlRec& R);
    void DatenAusForm(TStatistikEinstellungDiagrammCtrlRec& R);
    // Shows page 1001 … 1004.
    void ZeigeSeite(Integer tag);
    // A menu entry clicked or entered with the keyboard: its page, drawn once.
    void MenueClick(TObject* Sender);
    // A page was shown: its menu entry coloured, the "Standard"/"Leeren" button set.
    void SeiteGezeigt();
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void StandardClick();
    void FarbeWaehlen(TPanel* p);
    // A field or operator edit entered: the floating list over it.
    void FeldEnter(TqkEdit* e, bool operatorListe);
    void ListeGewaehlt(TListBox* l);

    TStatistikEinstellungDiagrammCtrl* Ctrl = nullptr;
    TqkEdit* akteditF = nullptr;
    TqkEdit* akteditO = nullptr;
    AnsiString GlobBestaetigtZeichen;
    TPageControl* pages = nullptr;
    TTabSheet *taballgemeinalle = nullptr, *taballgemein = nullptr, *tabfarben = nullptr, *taberweitert = nullptr;
    TPanel* panelmenue = nullptr;
    std::array<TPanel*, 4> menue{};  // the page menu's entries, tags 1001 … 1004
    TScrollBox* ScrollBoxErweitert = nullptr;
    bool menuechanged = false;
    TqkDatum *eeinzelmodivon = nullptr, *eeinzelmodibis = nullptr, *eDiagrammNeuvon = nullptr, *eDiagrammNeubis = nullptr;
    TqkEdit *eeinzelmodiqslr = nullptr, *eDiagrammNeuQSLr = nullptr;
    TLabel *lStandard1 = nullptr, *lStandard2 = nullptr, *lDiagrammNeuQSLr = nullptr;
    TCheckBox *ceinzelmodinurneue = nullptr, *checkproband_ = nullptr, *cnurbestaetigtIOTA = nullptr,
              *cnurbestaetigtDOK = nullptr, *cnurbestaetigtLDK = nullptr;
    TCheckBox *cDiagrammNeuGearbeitet = nullptr, *cDiagrammNeubestaetigt = nullptr, *cDiagrammNeuEinzelmodi = nullptr,
              *cDiagrammNeuNurneue = nullptr, *cdiagrammneukumm = nullptr;
    TComboBox* cDiagrammNeuunten = nullptr;
    TLabel *lunten = nullptr, *luntenHinweis = nullptr;
    TPanel *HintergrundPanel = nullptr, *DiagrammHintergrundPanel = nullptr, *HorizBalkenPanel = nullptr,
           *RahmenPanel = nullptr, *AchsenSchriftPanel = nullptr, *BalkenSchriftPanel = nullptr;
    std::array<TqkEdit*, 15> eF{}, eO{}, eLCW{};  // index 1..14
    TListBox *tLCF = nullptr, *tLCO = nullptr;
    TqkBitBtn *btnhilfekv4 = nullptr, *btnendekv4 = nullptr, *btnabbruchkv4 = nullptr, *btnstandard = nullptr;
    // Carried through unchanged.
    TStatistikEinstellungDiagrammCtrlRec getragen;
};
