// The import assistant: teaches the foreign-log import how to read a text log whose layout the
// program cannot recognise (separated or fixed width, separator and text delimiter, the first
// line to read, the column breaks, the column names with their date and time notations, and the
// column of each main QSO field). TLogEinlesenAssiCtrl moves the values between the assistant's
// fields of the import setting it is given (only its current record, never the table) and the
// window TLogEinlesenAssiForm, page by page. Everything runs on the UI thread; the window is modal.
#pragma once

#include "exchange/import/feldnummern.h"
#include "platform/rtl/types.h"
#include "storage/project/project_records.h"
#include "ui/widgets/qk_form.h"

#include <array>

class TComponent;
class TdbProject;
class TdbImporteinstellungBase;
class TLogEinlesenAssiForm;
class TQkTextFileViewer;
class TPageControl;
class TTabSheet;
class TLabel;
class TRadioButton;
class TCheckBox;
class TComboBox;
class TListBox;
class TGroupBox;
class TqkEdit;
class TqkBitBtn;
class TqkPanel;
class TButton;

// What passes between controller and window; a fresh record, all zero, per transfer.
struct TLogEinlesenAssiCtrlRec {
    bool getrennt_b = false;
    Integer ErsteZeile_i = 0;
    AnsiString Dateiname_s;
    Char Trennz_c_ = 0;
    bool Zusammen_b = false;
    Char TextZ_c_ = 0;
    TDBBlock DBBlock{};
    std::array<Integer, fnAnzahl> nr{};  // the column of each field, 0 none
    bool KeinZuvuzev_b = false;
    std::array<Integer, 53> qktrenner{};  // 1 to 52: break positions, 0 a free slot
};

// The tab character as the assistant stores it; an old setting may hold 8 for it.
inline constexpr char kAssiTab = '\t';

class TLogEinlesenAssiCtrl {
public:
    TLogEinlesenAssiCtrl& Init(TComponent* aowner, TdbProject* dbProjectFest,
                               TdbImporteinstellungBase* dbImportEinstellung, const AnsiString& DateiName);
    ~TLogEinlesenAssiCtrl();
    // Shows the window modally; true when the user finished on the last page.
    bool Execute();
    bool IstCSV() const;

    // Called by the window when a page becomes visible (InitWerte) or is left forward.
    void InitWerte1();
    void InitWerte2a();
    void InitWerte2b();
    void InitWerte3();
    void SpeicherWerte1();
    void SpeicherWerte2a();
    void SpeicherWerte2b();
    void SpeicherWerte3();
    // Break positions (fuerAssi) <-> column widths (for storing) in the descriptors' anz.
    static void WandleDBBlockAnz(TLogEinlesenAssiCtrlRec& R, bool fuerAssi);
    // Stores page 3, runs the full field assignment on the setting and fills page 3 again.
    void FeldZuordnungKV();

    TLogEinlesenAssiForm* Form() const { return Form_; }
    const AnsiString& Dateiname() const { return Dateiname_; }

private:
    void ErkenneTrenner();

    TComponent* aowner = nullptr;
    TdbImporteinstellungBase* dbImportEinstellung = nullptr;
    TdbProject* dbProjectFest = nullptr;
    AnsiString Dateiname_;
    bool Start = false;
    bool erkanntGetrennt = true;
    char erkanntTrennz = ';';
    TLogEinlesenAssiForm* Form_ = nullptr;
};

// One of the 24 lists of "Welche Spalte enthält... ?".
struct TAssiZuordnung {
    const char16_t* name;     // component name
    const char16_t* label;
    enumFeldNr feld;
    const char16_t* getippt[2];   // names that select the column when typed (nullptr ends)
    const char16_t* vorwahl[3];   // first-line names that preselect it, in order
};
extern const TAssiZuordnung kAssiZuordnung[24];

class TLogEinlesenAssiForm : public TqkForm {
public:
    TLogEinlesenAssiForm(TComponent* aowner, TLogEinlesenAssiCtrl* ctrl);

    void DatenInForm1(TLogEinlesenAssiCtrlRec& R);
    void DatenAusForm1(TLogEinlesenAssiCtrlRec& R);
    void DatenInForm2a(TLogEinlesenAssiCtrlRec& R);
    void DatenAusForm2a(TLogEinlesenAssiCtrlRec& R);
    void DatenInForm2b(TLogEinlesenAssiCtrlRec& R);
    void DatenAusForm2b(TLogEinlesenAssiCtrlRec& R);
    void DatenInForm3(TLogEinlesenAssiCtrlRec& R);
    void DatenAusForm3(TLogEinlesenAssiCtrlRec& R);

    void pagesChange();
    void btnweiterClick();
    void btnzurueckClick();
    void btnBeendenClick();
    void PostClick();
    void eAnderesClick();
    void eDateiMouseDown(TMouseButton Button, Integer X, Integer Y);
    void eNummerClick();
    void eNameChange();
    void eNameListChange();
    void eFormatChange();
    void LogCheckClick();
    void eErsteClick();

    // The list of a main field, by its component name ("eRufzeichen" ...); null when none.
    TComboBox* Zuordnung(const String& name) const;
    const DBFeld& Spalte(Integer c) const { return iDBBlock[c - 1]; }

    TPageControl* pages = nullptr;
    TTabSheet *tabAnfang = nullptr, *tab1 = nullptr, *tab2a = nullptr, *tab2b = nullptr, *tab3 = nullptr;
    TqkBitBtn *btnhilfe = nullptr, *btnzurueck = nullptr, *btnabbruch = nullptr, *btnweiter = nullptr,
              *btnBeenden = nullptr;
    // page 1
    TRadioButton *eGetrennt = nullptr, *eFest = nullptr;
    TqkEdit* eErsteZeile = nullptr;
    TLabel* eDateiName1 = nullptr;
    TQkTextFileViewer* eDatei1 = nullptr;
    // page 2a
    TRadioButton *eSemikolon = nullptr, *eKomma = nullptr, *eTab = nullptr, *eLeerzeichen = nullptr,
                 *eAnderes = nullptr;
    TqkEdit* eAnderesZeichen = nullptr;
    TCheckBox* eZusammen = nullptr;
    TComboBox* eTextZeichen = nullptr;
    TLabel* eDateiname2a = nullptr;
    TQkTextFileViewer* eDatei2a = nullptr;
    // page 2b
    TLabel* eDateiname2b = nullptr;
    TQkTextFileViewer* eDatei2b = nullptr;
    // page 3
    TLabel* eDateiName3 = nullptr;
    TQkTextFileViewer* eDatei3 = nullptr;
    TListBox* eNummer = nullptr;
    TComboBox* eFormat = nullptr;
    TqkEdit* eName = nullptr;
    TComboBox* eNameList = nullptr;
    TCheckBox* eErste = nullptr;
    TCheckBox* LogCheck = nullptr;
    TGroupBox* ZuordGroup = nullptr;
    std::array<TComboBox*, 24> zuord{};
    TButton* Button1 = nullptr;

    bool FormInitOK = false;

private:
    void BaueAnfang();
    void Baue1();
    void Baue2a();
    void Baue2b();
    void Baue3();
    TqkPanel* Kopf(TTabSheet* tab, const String& caption);
    TQkTextFileViewer* Vorschau(TWinControl* parent, const String& name, Integer y, Integer h);
    void Farben();
    Char TrennzAusForm() const;
    Integer GewaehlteSpalte() const;
    void Umbenennen(Integer c, const String& name);
    String FeldName(const String& feld) const;

    TLogEinlesenAssiCtrl* Ctrl;
    TDBBlock iDBBlock{};
    Char TempTrennz = 0;
    std::array<Integer, fnAnzahl> iWeitere{};  // the numbers page 3 has no list for, carried unchanged
    bool nummerStill_ = false;
};
