// The extended search ("erweiterte Suche") over one table: a term is looked for record by record,
// the hits are listed in a grid; the user stops a running search, starts a new one, deletes all
// found records or takes one hit over, on which the caller's table then stands. TDatenSucheCtrl
// runs the dialog and the search loop and knows no table: a descendant says which records exist,
// whether the current one is a hit and what its line reads, how the dialog is labelled and how a
// hit is deleted or taken over. TDatenSucheForm is the dialog. Everything runs on the UI thread.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

#include <functional>
#include <memory>

enum enumSucheFortschritt : Byte { eSucheFInit, eSucheFProgress, eSucheFEnd };
// The search loop's report (UI thread); the callee sets abbruchangefordert to stop the search.
using PFortschrittSuche =
    std::function<void(enumSucheFortschritt mode, Integer anzdurchsucht, Integer gefunden, bool& abbruchangefordert)>;

// Everything between controller and dialog: what is shown, what the user entered, the hits and the
// chosen hit.
struct TDatenSucheRec {
    bool lwo2_visible = false, e1_visible = false, e2_visible = false, e3_visible = false, lwo_visible = false;
    String lwo_caption;
    bool ldxcc_visible = false, sapdxcc_visible = false, cdxcc_visible = false, calledxcc_visible = false;
    // The hit lines: ";"-separated, the score first; sorted by text ignoring case, no equal lines.
    std::unique_ptr<TStringList> ergebnisliste;
    Integer AktRow = 0;
    String ename_text;
    bool calledxcc_checked = false;
    Integer cdxcc_itemindex = 0;
    const TStrings* cdxcc_list = nullptr;  // the descendant's; never freed through the record
    bool efuzzy_checked = false;
    String btnLoesch_caption, e1_caption, e2_caption, e3_caption, lwo2_caption;
    bool e1_checked = false, e2_checked = false, e3_checked = false;
    String aktzeile;
};

// A fresh, empty hit list of the kind the search keeps.
std::unique_ptr<TStringList> NeueTrefferListe();

class TDatenSucheCtrl {
public:
    explicit TDatenSucheCtrl(TComponent* aowner) : aowner(aowner) {}
    virtual ~TDatenSucheCtrl() = default;
    TDatenSucheCtrl(const TDatenSucheCtrl&) = delete;
    TDatenSucheCtrl& operator=(const TDatenSucheCtrl&) = delete;

    // The table's current record against the record's term and switches; a hit goes in through
    // AddTreffer. UI thread.
    virtual void PruefeDatensatz(TDatenSucheRec&) {}
    // Deletes the record that line `index` of `list` names (a line of the grid without the score).
    virtual void LoescheEintrag(TStrings&, Integer) {}
    virtual bool ErsterDatensatz() { return false; }
    virtual bool NaechsterDatensatz() { return false; }
    // Clears the record; a descendant then sets what the dialog shows.
    virtual void InitDatenRec(TDatenSucheRec& r);
    // Positions the table on the record the row text (without the score) names.
    virtual void UebernehmeTreffer(const String&) {}
    // LoescheEintrag for every line of the hit list; true.
    virtual bool LoescheEintraege(TDatenSucheRec& r);
    // The grid's heading line (";"-separated, "Treffer" first) and the dialog's title.
    virtual void gridkopf(String& sKopf, String& sCaption) {
        sKopf.clear();
        sCaption.clear();
    }

    // Runs the dialog; true when a hit was taken over (the table stands on it).
    bool Execute();
    // One complete search into r's hit list.
    void DoSuche(TDatenSucheRec& r);
    void AddTreffer(TDatenSucheRec& r, const String& zeile);

    TComponent* aowner = nullptr;
    bool InSuche = false;
    PFortschrittSuche OnFortschritt;
};

class TDatenSucheForm : public TqkForm {
public:
    TDatenSucheForm(TComponent* aowner, TDatenSucheCtrl* ctrl);
    ~TDatenSucheForm() override;

    void DatenInForm(TDatenSucheRec& r, bool init);
    void DatenAusForm(TDatenSucheRec& r);
    void OnFortschritt(enumSucheFortschritt mode, Integer anzdurchsucht, Integer gefunden, bool& abbruchangefordert);

    // --- handlers
    void btnstartClick();
    void btnloeschClick();
    void btnneuClick();
    void eNameChange();
    void egridClick();
    void egridDblClick();
    void calledxccClick();
    void LeereErgebnis();

    TDatenSucheCtrl* ctrl = nullptr;
    bool Sucheabbruchangefordert = false;

    TqkPanel *panelCaptions = nullptr, *panelbuttonskv4 = nullptr;
    TLabel *lCaption1 = nullptr, *lCaption2 = nullptr, *etext = nullptr, *lwo2 = nullptr, *lwo = nullptr;
    TLabel *ldxcc = nullptr, *Label3 = nullptr, *lergebnis = nullptr;
    TEdit* eName = nullptr;
    TCheckBox *efuzzy = nullptr, *e1 = nullptr, *e2 = nullptr, *e3 = nullptr, *calledxcc = nullptr;
    TBevel* sapdxcc = nullptr;
    TComboBox* cDXCC = nullptr;
    TStringGrid* egrid = nullptr;
    TqkBitBtn *btnstart = nullptr, *btnanhalten = nullptr, *btnneu = nullptr, *btnloesch = nullptr;
    TqkBitBtn *btnokkv4 = nullptr, *btnabbruchkv4 = nullptr, *btnhilfe = nullptr;

private:
    void FormCreate();
    // Places the optional rows (field choice, explanation, DXCC) under the term, visible ones only.
    void OrdneZeilen();
    void Standardknopf(TqkBitBtn* b);
    bool schliessenNachSuche_ = false;
};
