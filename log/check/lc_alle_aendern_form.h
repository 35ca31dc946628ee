// The dialog "alle Einträge ändern" of the bulk change and its controller: a field chosen from a
// menu of several columns, the new value with its options, the delete and the SWL move, progress
// and stop in the bottom bar. UI thread.
#pragma once

#include "log/check/lc_alle_aendern.h"
#include "ui/widgets/qk_form.h"

class TCheckBox;
class TdbProject;
class TLabel;
class TPopupMenu;
class TProgressBar;
class TqkBitBtn;
class TqkBrow;
class TqkEdit;
class TqkPaintPanel;
class TLCalleAendernForm;

class TLCalleAendernCtrl {
public:
    // browZuvuzev none: every hit of the scratch table (the delete and the SWL move offered too).
    void Init(TCustomForm* aownerForm, TdbProject* dbProject, TqkBrow* browZuvuzev, const String& kstring,
              bool LCmarkiert);
    // Shows the dialog modally; true when it closed with OK.
    bool Execute();
    // The dialog's actions; the change asks for the backup first when every hit is changed.
    void Aendern(const TLCalleAendernCtrlRec& r, const PFortschrittLCalleAendern& f);
    void Loeschen(const TLCalleAendernCtrlRec& r, const PFortschrittLCalleAendern& f);
    void SWLVerschieben(const TLCalleAendernCtrlRec& r, const PFortschrittLCalleAendern& f);

    TCustomForm* aowner = nullptr;
    TdbProject* dbProject = nullptr;
    TqkBrow* browZuvuzev = nullptr;
    String kstring;
    bool LCmarkiert = false;
    TLCalleAendernForm* Form = nullptr;

private:
    // The backup question: false when cancelled.
    bool Backup(bool& ja);
};

class TLCalleAendernForm : public TqkForm {
public:
    TLCalleAendernForm(TComponent* owner, TLCalleAendernCtrl* ctrl, bool SWLMode, bool LogDa);
    void DatenInForm(const TLCalleAendernCtrlRec& r);
    void DatenAusForm(TLCalleAendernCtrlRec& r) const;
    void popupfelderitemClick(const String& caption);
    void BitBtn4Click();
    void btnloeschClick();
    void btnSWLClick();
    void btnendekv4Click();
    void Fortschritt(enumLCalleAendernFortschritt m, Integer aktuell, Integer gesamt, bool& abbruch);

    TLCalleAendernCtrl* Ctrl;
    bool swlmode, logda;
    bool abbruchangefordert = false;
    Integer Feld = 0;
    TqkPaintPanel *panelKopf = nullptr, *panelaendern = nullptr, *panelbuttonskv4 = nullptr;
    TLabel *lCaption1 = nullptr, *lCaption2 = nullptr, *lSWL = nullptr, *Label2 = nullptr;
    TqkBitBtn *ZelkBtn1 = nullptr, *btnSWL = nullptr, *btnfelder = nullptr, *ZelkBtn2 = nullptr, *btnendekv4 = nullptr;
    TqkEdit* eWert = nullptr;
    TCheckBox *checkqsl = nullptr, *checkqslhinzu = nullptr, *checkHolen = nullptr, *checkrst = nullptr;
    TPopupMenu* popupfelder = nullptr;
    TProgressBar* Progress = nullptr;
};
