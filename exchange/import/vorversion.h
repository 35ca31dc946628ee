// The takeover of an installation of an earlier program generation: its tables, settings,
// logbooks, statistics, contest and award files, QSL pictures and chosen entries of its folder
// list are copied into the current installation, which is closed meanwhile and opened again at
// the end. All of it runs on the UI thread inside the import run.
#pragma once

#include "foundation/file_system.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <memory>
#include <vector>

// The seven choices of the wizard's takeover page, in the order the run takes them.
struct TVorversionOptionen {
    bool Mitglied = false;  // membership data (call background)
    bool DOK = false;       // DOK and LDK tables
    bool IOTA = false;      // IOTA table
    bool Label = false;     // QSL label printing
    bool Setup = false;     // settings
    bool Contest = false;   // contests
    bool Bilder = false;    // QSL pictures that lie outside the old data folder
};

// The state of one takeover run, handed to the nested operations.
struct TVorversionLauf {
    Byte Art = 0;    // the takeover kind (3, 4, 5, 11, 13, 17)
    Char Ziffer = 0; // the generation digit of kinds 4, 5 and 13 ('3', '4', '5'), else 0
    TVorversionOptionen Optionen;
    PFortschrittKopie OnKopieFortschritt;
    String AltDaten;       // the old data folder, with trailing "/"
    std::unique_ptr<TStringList> AltListe;  // the old folder list while it is read
    String Arbeitsordner;  // the process's current folder at the start, with trailing "/"
    // Where a file goes that no rule places: the current data folder (never the folder the
    // process happened to start in).
    String Ablage;
    bool Zuvuzev_da = false;
    // Old folder values that name a drive or a network share: no folder here, not taken over.
    std::vector<String> Uebersprungen;
    Integer Kopiert = 0;   // files copied
};

// The generation digit of a kind ('3' for 4, '4' for 5, '5' for 13), 0 for the others.
Char VorversionZiffer(Byte art);

// Award data name: eight characters, "D", five digits, any character, one of A B E G V.
bool IstDiplomDatei(const String& B);
// The first "6" within the first four characters becomes d.
String DateinameAlsVersion(const String& name, Char d);
// The first "3", then the first "4" within the first four characters become "5"; "KORVANE4"
// becomes "KORVANE5".
String DateinameNachVersion5(const String& name);
// The first "3", "4", "5" within the first four characters become "7"; "KORVANE4/5/6" become
// "KORVANE7".
String DateinameNachVersion7(const String& name);
// The digit steps of DateinameNachVersion7 on a logbook's program tag or file name; then
// "KORVANE4" becomes "KORVANE7", "KORVANE5" and "KORVANE6" become "KORVANE67".
String ZuvuzevangabeNachVersion7(const String& text);

// Whether a file (N upper-cased, its size) is taken over.
bool IstUebernahmeDatei(const TVorversionLauf& l, const String& N, Int64 groesse, bool mitZiel, bool ausserhalb);
// The whole target path of a file taken over: listed is its name as the listing gives it.
// zielOrdner is the current folder that corresponds to the source folder, empty for none.
String UebernahmeZiel(const TVorversionLauf& l, const String& listed, const String& zielOrdner);
// Takes the content of one folder over and, with a target folder, that of all its sub-folders.
void KopiereOrdner(TVorversionLauf& l, const String& quelle, const String& ziel, bool ausserhalb);

// Copies the database files of the current installation into a new dated folder under the
// backup folder; false (with the reason) when any of them could not be copied. ordner receives
// the folder made.
bool SichereAktuelleDatenbanken(String& ordner, String& fehler);

// Runs one takeover of an earlier installation from its program folder Pfad (8-bit text).
void ImportVorversionDaten(const PFortschrittKopie& OnKopieFortschritt, const AnsiString& Pfad, bool Mitglied, bool DOK,
                           bool IOTA, bool Label, bool Setup, bool Contest, bool Bilder);

// The running program's product id, stamped into the settings after a takeover or an import.
String GlobProduktID();
// Stamps the product id into the first record of the settings table; a table without a record is
// left alone unless anlegen. UI thread.
void StempleProduktID(bool anlegen);
