// The import of one field of the call background data from a text file with a call and a value
// per line (comma, semicolon or fixed width): the worker that lists the fields and reads the
// file, its dialog and the dialog's controller. Every record touched is marked "Z". UI thread.
#pragma once

#include "platform/rtl/types.h"
#include "ui/widgets/qk_form.h"

#include <cstdint>
#include <functional>
#include <memory>

class TButton;
class TComboBox;
class TLabel;
class TProgressBar;
class TRadioGroup;
class TStringList;
class TStrings;

// Progress of an import: mode 0 start, 1 file loaded (total = lines - 1), 2 one line (current =
// its 0-based index, extra = its call), 3 end (current = lines handled); the receiver may set
// stop. Called on the UI thread while the import runs.
using TCallEinlesenFortschritt = std::function<void(Byte modus, Integer aktuell, Integer gesamt, const String& extra, bool& stop)>;

// The largest import file read (64 MB); a larger one is not read.
inline constexpr std::uintmax_t kMaxCallDatei = 64u * 1024u * 1024u;
// Loads a text file as the imports read it (a byte-order mark picks UTF-8 or UTF-16, otherwise
// Windows-1252); false, with no lines, when it is missing, unreadable or too large.
bool LadeCallDatei(const String& pfad, TStringList& zeilen);

struct TDatenCallEinlesenCtrlRec {
    String filename_s;
    Integer rdatart_i = -1;  // 0 comma, 1 semicolon, 2 fixed width, -1 none
    Integer eFeld_i = -1;    // index in the dialog's sorted field list, -1 none
    String efeld_s;
    std::unique_ptr<TStringList> eFeldListe;
};

class TDatenCallEinlesenFkt {
public:
    // Appends the names of the fields that can be filled, in their fixed order.
    void GetFelder(TStrings& liste);
    // Imports the file into the field named Feld with arrangement Art; answers the stop flag.
    // A field name that names no field imports nothing (and says so); a file that cannot be read
    // imports nothing. Lines are values: bound into the table, calls upper case, cut to 10.
    bool Einlesen(const String& Feld, const String& Dateiname, Integer Art, const TCallEinlesenFortschritt& Fortschritt);
    // The split column of a fixed-width file: the first position 1 to 20 that is blank in every
    // line; 0 when there is none.
    static Integer TrennSpalte(const TStrings& zeilen);
    // Call and value of one line (trimmed, every double quote removed).
    static void Teile(const String& zeile, Integer Art, Integer spalte, String& call, String& wert);
    // Lines handled by the last import (read by tests and the benchmark).
    Integer LetzteZeilen = 0;
};

TDatenCallEinlesenFkt& DatenCallEinlesenFkt();
void ErstelleDatenCallEinlesenFkt();
void EntferneDatenCallEinlesenFkt();

class TDatenCallEinlesenForm;

class TDatenCallEinlesenCtrl {
public:
    TDatenCallEinlesenCtrl();
    ~TDatenCallEinlesenCtrl();
    // Runs the dialog; false only when an error of the run-time's general kind left it.
    bool Execute();
    // One import with the dialog's choice; also stores file, arrangement and field as the last
    // choice. Answers the worker's stop flag.
    bool Einlesen(const TDatenCallEinlesenCtrlRec& r);

    TDatenCallEinlesenForm* Form = nullptr;
    TCallEinlesenFortschritt OnFortschritt;

private:
    void InitDatenRec(TDatenCallEinlesenCtrlRec& r);
    void SpeichereDatenRec(const TDatenCallEinlesenCtrlRec& r);
};

class TDatenCallEinlesenForm : public TqkForm {
public:
    TDatenCallEinlesenForm(TComponent* aowner, TDatenCallEinlesenCtrl* Ctrl);
    ~TDatenCallEinlesenForm() override;

    void DatenInForm(const TDatenCallEinlesenCtrlRec& r);
    void DatenAusForm(TDatenCallEinlesenCtrlRec& r);
    void FormCreate();
    // "Datei auswählen ...", "Einlesen" and "Hilfe".
    void Button1Click();
    void Button2Click();
    void BitBtn1Click();
    void OnFortschritt(Byte modus, Integer aktuell, Integer gesamt, const String& extra, bool& stop);
    // True while an import runs: the window does not close then.
    bool Laeuft = false;

    TDatenCallEinlesenCtrl* Ctrl = nullptr;
    TLabel *lCaption1, *lCaption2, *lText, *lDatei, *lnummer2;
    TComboBox* eFeld;
    TRadioGroup* rdatart;
    TButton *Button1, *Button2;
    TProgressBar* Fortschritt;
    TButton *btnHilfe, *btnClose;
};
