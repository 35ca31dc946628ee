// The rule editor "Eingabe Filterregeln" of an award filter: a guided row of pages without tabs,
// switched by "Zurück" and "Weiter": the four limit pages (date, time, station validity,
// exceptions), each showing its chosen sentence word by word with clickable values; the rule tree
// with its type choice and the pages of the rules A, B and C; and the summary of the whole filter.
// The limit pages change the filter record in memory (the caller stores it), the rule pages write
// the rule table. Cancel puts back the filter record, its rules and its value file as they were when
// the editor opened. UI thread, as all operations.
#pragma once

#include "awards/tables/dip_filter.h"
#include "awards/tables/dip_regel.h"
#include "ui/widgets/qk_form.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class TCheckBox;
class TComboBox;
class TControl;
class TLabel;
class TListBox;
class TMemo;
class TPageControl;
class TPanel;
class TRichEdit;
class TTabSheet;
class TTreeNode;
class TTreeView;
class TdbProject;
class TqkBitBtn;
class TqkCheckListBox;
class TqkEdit;
class TqkPaintPanel;

// Opens the editor on the filter (modal, on the active logbook); false after cancel, with the
// filter's record, rules and value file put back.
bool ZeigeRegelEditor(TdbDipFilter& filter, TComponent* owner);

class TFilterEditor_ : public TqkForm {
public:
    TFilterEditor_(TComponent* owner, TdbProject* project, TdbDipFilter* filter);
    ~TFilterEditor_() override;

    // Navigation.
    void PagesChange();
    void btnweiterallClick();
    void btnzurueckallClick();
    void btnhelpallClick();
    void btnDatumAusschreibungKv3Click();
    // The help context of the page shown.
    Integer HilfeKontext() const;

    // Limit pages.
    void boxdatumClick();
    void tldatum1Click();
    void tldatum2Click();
    void edatumExit(TqkEdit* e);
    void boxzeitClick();
    void azeit1Click();
    void azeit2Click();
    void aezeitExit(TqkEdit* e);
    void boxgueltigkeitClick();
    void agueltigkeitClick();
    void aegueltigkeitExit();
    void boxausnahmenClick();
    void aausnahmen1Click();
    void aausnahmen2Click();
    void aeAusnahmen2Exit();

    // Rule tree and rule pages.
    void BaueRegelbaum();
    void TreeRegelnChange();
    void btnRegelnNeuClick();
    void btnRegelnAendernClick();
    void btnRegelnLoeschenClick();
    void RegelTypGewaehlt(Char typ);
    // The rule number a node carries (0: the root or none).
    static Integer RegelNrVon(const TTreeNode* node);
    void checkRegelStopClick(TCheckBox* box);
    void BedingungClick(TLabel* l);
    void lRegelAAnzahlClick();
    void aeRegelAAnzahlExit();
    void lRegelAEinzelClick();
    void lRegelBFeldClick();
    void lRegelBAnzahlClick();
    void lRegelBAuswahlClick();
    void aeRegelBAnzahlExit();
    void cRegelBFelderChange();
    void lRegelCFeldClick();
    void lRegelCNrClick();
    void lRegelCWortClick();
    void lRegelCAuswahl1Click();
    void lRegelCAuswahl2Click();
    void aeRegelCNrExit();
    void aeRegelCWortExit();
    void cRegelCFelderChange();

    // Summary.
    void ZeigeZusammenfassung();
    void btnZFDruckenKv3Click();

    TqkPaintPanel *panelCaptions = nullptr, *panelbuttonskv4 = nullptr;
    TLabel *lTitel = nullptr, *lUntertitel = nullptr;
    TPanel *panelAllgemein = nullptr, *panelausschreibung = nullptr;
    TMemo* MemoAusschreibung = nullptr;
    TPageControl* Pages = nullptr;
    TTabSheet *tabdatum = nullptr, *tabzeit = nullptr, *tabgueltigkeit = nullptr, *tabausnahmen = nullptr, *tabregeln = nullptr,
              *tabRegelauswahl = nullptr, *tabregela = nullptr, *tabregelb = nullptr, *tabregelc = nullptr, *tabZF = nullptr;
    TqkBitBtn *btnhelpall = nullptr, *btnausschreibungall = nullptr, *btnzurueckall = nullptr, *btnweiterall = nullptr,
              *btnabbruchall = nullptr;

    TListBox *boxdatum = nullptr, *boxzeit = nullptr, *boxgueltigkeit = nullptr;
    TqkCheckListBox* boxAusnahmen = nullptr;
    TPanel *paneldatum = nullptr, *panelzeit = nullptr, *panelgueltigkeit = nullptr, *panelausnahmen = nullptr;
    TLabel *adatum1 = nullptr, *adatum2 = nullptr, *azeit1 = nullptr, *azeit2 = nullptr, *agueltigkeit = nullptr,
           *aausnahmen1 = nullptr, *aausnahmen2 = nullptr;
    TqkEdit *aedatum1 = nullptr, *aedatum2 = nullptr, *aezeit1 = nullptr, *aezeit2 = nullptr, *aegueltigkeit = nullptr,
            *aeAusnahmen2 = nullptr;

    TTreeView* TreeRegeln = nullptr;
    TqkBitBtn *btnRegelnNeu = nullptr, *btnRegelnAendern = nullptr, *btnRegelnLoeschen = nullptr;
    TqkBitBtn *btnRegelAuswahlA = nullptr, *btnRegelAuswahlB = nullptr, *btnRegelAuswahlC = nullptr;

    TPanel *panelRegelA = nullptr, *panelRegelAEinzel = nullptr;
    TLabel *lRegelAAnzahl = nullptr, *lRegelAEinzel = nullptr;
    TqkEdit* aeRegelAAnzahl = nullptr;
    std::array<TqkEdit*, 10> eRegelAEinzelAnz{};
    std::array<TLabel*, 10> lRegelABedingung{};
    TCheckBox *checkRegelAStop = nullptr, *checkRegelBStop = nullptr, *checkRegelCStop = nullptr;

    TPanel *panelRegelB = nullptr, *panelRegelBFeld = nullptr, *panelRegelBBedingungen = nullptr;
    TLabel *lRegelBFeld = nullptr, *lRegelBAnzahl = nullptr, *lRegelBAuswahl = nullptr;
    TqkEdit* aeRegelBAnzahl = nullptr;
    TComboBox* cRegelBFelder = nullptr;
    std::array<TLabel*, 5> lRegelBBedingung{};

    TPanel *panelRegelC = nullptr, *panelRegelCFeld = nullptr, *panelRegelCBedingungen1 = nullptr, *panelRegelCBedingungen2 = nullptr;
    TLabel *lRegelCFeld = nullptr, *lRegelCNr = nullptr, *lRegelCWort = nullptr, *lRegelCAuswahl1 = nullptr, *lRegelCAuswahl2 = nullptr;
    TqkEdit *aeRegelCNr = nullptr, *aeRegelCWort = nullptr;
    TComboBox* cRegelCFelder = nullptr;
    std::array<TLabel*, 9> lRegelCBedingung{};

    TRichEdit* memoZF = nullptr;

    String ZusammenfassungDatum, ZusammenfassungZeit, ZusammenfassungGueltigkeit;
    // Index 1 to 20 (0 unused).
    std::array<String, 21> ZusammenfassungAusnahmen;
    TdbDipFilter* dbFilter = nullptr;
    std::unique_ptr<TdbDipRegel> aktdbRegel;
    std::array<String, 6> cfi_datum;
    std::array<String, 2> cfi_zeit;
    std::array<String, 17> cfi_gueltigkeit;
    std::array<String, 11> cfi_ausnahmen;
    TdbProject* dbProject = nullptr;

private:
    using TWortWahl = std::function<TControl*(const String& wort)>;
    void Baue();
    TTabSheet* Seite(const char16_t* name, const String& caption, const String& kopf);
    // Lays a sentence out on its panel: the words of the last layout freed, the fixed controls
    // hidden, each word placed (a placeholder through wahl), the summary text rebuilt unless an
    // edit was opened.
    void LegeSatzAus(TWinControl* panel, const String& vorlage, const TWortWahl& wahl, String* zf,
                     std::initializer_list<TControl*> feste);
    // Places controls one after another with the line breaks of the sentence panels.
    void Fliesse(TWinControl* panel, const std::vector<TControl*>& teile);
    void LegeDatumAus(int offen);
    void LegeZeitAus(int offen);
    void LegeGueltigkeitAus(bool offen);
    void LegeAusnahmeAus(bool offen);
    String DatumText(Integer platz) const;
    void SchliesseOffeneEdits(TTabSheet* seite);
    void ZurRegelSeite();
    void KnoepfeOrdnen();
    void RegelSeiteEinrichten();
    void StopboxZeigen(TCheckBox* box, bool typA);
    void BedingungenZeigen(TWinControl* panel);
    String FeldCaption(TComboBox* box, Integer nr);
    static String FeldEintrag(TComboBox* box);
    bool SpeichereRegel();
    void VerwerfeNeueRegel();
    void LoescheUnterregeln(Integer a);
    Integer RegelLaufnummer(Integer nr);

    // Summary pieces.
    void ZFZeile(const String& s, unsigned stil = 0, Integer groesse = 10);
    String WertVon(const PHListESatz& b, Integer regelNr, Byte kennz, Integer pos) const;
    void SchreibeAusnahmenZF();
    void SchreibeListeZF(const recPHListE& l, Integer regelNr, const String& lead1, const String& leadN, bool klammern);
    void SchreibeRegelbaumZF(Integer a, const String& t, std::vector<Integer>& gesehen);
    void SchreibeRegelZF(const String& t);

    std::vector<TControl*> satzA_, satzB_, satzC_;
    Integer neueRegel_ = 0;
    std::vector<String> zfFelder_;
    std::vector<String> zfWerte_;
    std::vector<std::unique_ptr<TRegel>> zfRegeln_;
};

// The state of a filter's rules and value file when the editor opens, put back on cancel.
class TRegelStand {
public:
    void Merke(const TdbDipFilter& filter);
    void Zuruecksetzen();

private:
    Char eig_ = 0;
    Integer ref_ = 0;
    std::map<Integer, std::unique_ptr<TRegel>> regeln_;
    bool mitDatei_ = false;
    std::vector<String> zeilen_;
};

inline constexpr Integer kHilfeRegelEditor = 700004001;
