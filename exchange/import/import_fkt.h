// TImportFkt, the import engine: the three line parsers of the contest formats (Cabrillo, STF,
// EDI), which turn one text line into the parts of one QSO, and the engine's entries that the
// foreign-log reader calls. All of it runs on the UI thread.
#pragma once

#include "core/facade/controllers.h"
#include "exchange/import/import_type.h"
#include "exchange/import/import_zeile.h"
#include "foundation/file_system.h"
#include "platform/rtl/types.h"

#include <array>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

class TComponent;
class TCustomForm;
class TdbProject;
class TdbImporteinstellungBase;
class TLogEinlesenFkt;
class TdbQSO;
class TdbPrefix;
class TdbCall;
class TdbUSStateCounty;
class TStringList;
struct TImporteinstellung;

enum enumEinlesenLBFortschritt : Byte { eEinlesenLBFStart, eEinlesenLBFProgress, eEinlesenLBFEnd };
// The progress callback of a foreign-log import (called on the UI thread); it may set
// abbruchangefordert.
using PFortschrittEinlesenLB =
    std::function<void(enumEinlesenLBFortschritt mode, Integer aktuell, Integer gesamt, const AnsiString& s,
                       bool& abbruchangefordert)>;

// The parts of one QSO as the line parsers give them back (all upper case).
struct TQSOZeilenTeile {
    String call, datum, utc, band, freq, mode;
    String rsts1, rsts2, rsts3, rsts4;
    String rstr1, rstr2, rstr3, rstr4;
    void Leeren() { *this = TQSOZeilenTeile{}; }
};

// What the per-QSO step did with one temporary row.
enum enumImportQSOAusgang : Byte {
    eIQHinzugefuegt,     // added to the target
    eIQUeberschrieben,   // an existing QSO overwritten
    eIQAbgeglichen,      // a confirmation matched a stored QSO (changed or already confirmed)
    eIQVermerkt,         // not taken; the reason is in Grund
};

// One row of the temporary logbook not taken by a run, with its reason (shown to the user).
struct TImportVermerk {
    Integer Satz = 0;  // the row's number in the temporary logbook, from 1
    String Call;
    String Grund;
};

// The outcome of one conversion run: rows read, what became of them and the rows not taken.
struct TImportLaufErgebnis {
    Integer gelesen = 0, hinzugefuegt = 0, ueberschrieben = 0, abgeglichen = 0;
    std::vector<TImportVermerk> vermerke;
    String fehler;      // a storage failure that ended the walk, empty when none
    String listeDatei;  // the file the list of rows not taken was saved to
};

// The tables, lists and settings one conversion run hands to each call of the per-QSO step.
struct TImportQSOLauf {
    TdbProject* ziel = nullptr;
    TdbProject* temp = nullptr;
    TdbQSO* zielQSO = nullptr;   // its buffer receives the built QSO and is used for the add
    TdbQSO* tempQSO = nullptr;   // positioned on the row to import
    TdbQSO* zielQSO2 = nullptr;  // existing-QSO search and overwrite
    TdbPrefix* prefix = nullptr;
    TdbPrefix* prefixEig = nullptr;
    TdbPrefix* prefixSpecial = nullptr;
    TdbPrefix* prefixCty = nullptr;
    const TImporteinstellung* einstellung = nullptr;
    const TLogImportCtrlRec* rec = nullptr;
    bool hamlog = false;
    enumExtern woher = eExternNichts;
    TdbCall* callBuch = nullptr;
    TdbCall* callNotiz = nullptr;
    TdbUSStateCounty* county = nullptr;
    TStringList* neu = nullptr;                // new confirmations (kind 12)
    TStringList* nichtZugeordnet = nullptr;    // not assigned (kind 12)
    TStringList* frueherNichtZugeordnet = nullptr;
    Integer* zuordnungsfehler = nullptr;
    TdbQSO* abgleich1 = nullptr;
    TdbQSO* abgleich2 = nullptr;
    TStringList* bestaetigt = nullptr;  // keys of QSOs the service has confirmed already, or none
    TStringList* statistik = nullptr;
    // Kept across the rows of the walk: the foreign columns looked up by name, and for each
    // field number whether the cleared target record holds it empty (0 not known yet, 1 empty,
    // 2 not), so that an empty value is not written onto an empty field.
    kv::detail::TImportSpalten spalten;
    std::array<signed char, 100> leerNachClear{};
    // Whether a protocol writes the walk's per-QSO lines (taken at the start of the walk).
    bool protokoll = true;
    // A walk that keeps its added QSOs in a block with the existing-QSO test on: the base calls of
    // the QSOs added since the block was last stored (Hinzufuegen adds them), and the store of the
    // block (false when a QSO of it was refused), which the test calls before it searches for a
    // base call among them, so that it sees every QSO added before. Null without such a block.
    std::unordered_set<String>* offeneBasisCalls = nullptr;
    std::function<bool()> blockSchreiben;
};

class TImportFkt {
public:
    // Cabrillo: true for a line beginning "QSO:" (qsoda says the same). The date comes back as
    // "yyyy-mm-dd", the time as "hh:mm"; a frequency in kHz stays the QSO's frequency in MHz, a band
    // designator gives the band's standard frequency. The worked call is the part that leaves as
    // many parts on the sent side as on the received one (a trailing transmitter number 0 or 1
    // aside).
    static bool ImportQSOCabrillo(const String& zeile, TQSOZeilenTeile& t, bool& qsoda);
    // STF: "QSOLIST" opens the QSO section, "ENDQSOLIST" closes it, a "QSOORDER" line stores the
    // column names in header; a line of the section is a QSO read by the columns of header.
    static bool ImportQSOSTF(const String& zeile, String& header, TQSOZeilenTeile& t, bool& qsoda);
    // EDI: "[QSORECORDS" opens the QSO section and any other line beginning "[" ends it; a line of
    // the section is a QSO of ";"-separated parts. Band and frequency stay empty.
    static bool ImportQSOEdi(const String& zeile, TQSOZeilenTeile& t, bool& qsoda);

    // Runs the foreign-log reader for one file into dbProjectFest (see TLogEinlesenFkt).
    static bool EinlesenZuvuzev(Integer OpenMode, bool vonMaskedit, const String& datei, bool importmodul,
                                enumExtern eWoher, TdbProject* dbProjectFest, TdbImporteinstellungBase* dbImportEinstellung,
                                const PFortschrittEinlesenLB& OnFortschritt, bool hintergrund);

    // The field assignment of a foreign log's columns: true when the assignment found in the
    // definition of dbProjectFest is accepted. Until the mapping dialog is part of the program it
    // accepts the automatic assignment as the dialog's OK does.
    static bool DBFeldZuordnung(Byte importmodul, TdbProject* dbProjectFest, TdbImporteinstellungBase* dbImportEinstellung,
                                enumExtern eWoher);

    // The prefix of the protocol files of an origin: "LOTW", "EQSL", "ONLINELOG", "QRZCOM", "EXT"
    // or empty. UI thread, also called by the confirmation clients.
    static String ImportDateiKuerzel(enumExtern woher);
    // The converted logbook name of the protocol files: "/", "\" and ":" become "_".
    static String ProtokollName(const String& logbuch);
    // The summary block put at the top of a statistics list: per statistic kind (named by the
    // statistics) and category, the count of the list's lines that name them. UI thread.
    static void StatistikZusammenfassung(TStringList& liste);

    // The conversion run of every import kind that is no takeover: reads the file into the
    // temporary logbook "Import (temp)", walks its rows through ImportiereQSO into the target and
    // saves the protocols. True when the file was read and walked (also when the walk stopped).
    // A logbook file of the second generation goes to its takeover instead: true when that made
    // its logbook, which stays active and whose number is zielNr. UI thread.
    bool EinlesenUndKonvertierenAndereAlsKV(TdbProject* dbProjectFest, const TLogImportCtrlRec& r,
                                            TdbImporteinstellungBase* dbImportEinstellung, enumExtern woher,
                                            Integer& eqslzuordnungsfehler, Integer& tseqslimportiertneucount,
                                            const PFortschrittImport& OnImportFortschritt,
                                            const PFortschrittEinlesenLB& OnFortschrittEinlesen, Integer& zielNr,
                                            bool auswebQSOAustausch, bool hintergrund, Integer& ersteNr);

    // The per-QSO step: builds the target QSO from the temporary row and adds it, overwrites an
    // existing one, skips it or hands it to the reconciliation. False only when the user cancels
    // the import in the existing-QSO question. gespeichert: added or overwritten. The caller has
    // moved l.spalten on to the row (NeueZeile) before the call. UI thread.
    bool ImportiereQSO(TImportQSOLauf& l, bool& gespeichert, Integer& ersteNr, enumImportQSOAusgang& ausgang,
                       String& grund);

    // The stored QSO an incoming QSO (in the buffer of dbQSONeu) belongs to: same call (or base
    // call), date and band at the nearest time within 10000 seconds; its main key, or empty.
    // UI thread.
    static String FindeQSO10min(TdbQSO& dbQSONeu, TdbQSO& dbQSOVorhanden);

    // Reconciles one incoming confirmation (built in l.zielQSO) with the logbook. Answers whether
    // it matched a stored QSO (changed or already confirmed); otherwise grund says why not. UI
    // thread.
    bool ImportAbgleich(TImportQSOLauf& l, const String& eqslid, String& grund);

    // The takeover services of earlier program generations, as the run and its post-processing
    // reach them (UI thread): the generation-2 call book, DOK, IOTA and membership tables, an old
    // logbook (answers the new logbook's number), and a whole earlier installation.
    static void KonvertiereCallListe2(const PFortschrittImport& OnFortschritt);
    static void UebernahmeDOK2();
    static void UebernahmeIOTA2();
    static void UebernahmeMitglieder2();
    static Integer KonvertiereZuvuzev2(TdbProject& logbuch, const PFortschrittImport& OnFortschritt);
    static bool ImportVorversionDaten(const PFortschrittKopie& OnKopieFortschritt, const String& Pfad, bool Mitglied,
                                      bool DOK, bool IOTA, bool Label, bool Setup, bool Contest, bool Bilder);

    // The run of one import, from the wizard controller (with or without its window): the
    // takeover of an earlier installation or the conversion of the file, the post-processing,
    // the data reconciliation and the statistics rebuild, the upload queue and the choice of the
    // active logbook. aowner is not used. Every handler may be unset; both counters start at 0.
    // True when the takeover or the conversion ran. The background activities are paused while
    // it runs and restored also when an exception leaves it. UI thread.
    bool ImportExecute(TComponent* aowner, TdbProject* dbProjectFest, enumExtern eWoher,
                       TdbImporteinstellungBase* dbImportEinstellung, const TLogImportCtrlRec& r,
                       const PFortschrittImport& OnImportFortschritt, const PFortschrittKopie& OnKopieFortschritt,
                       const PFortschrittAbgleich& OnAbgleichFortschritt,
                       const PFortschrittStatistikAufbau& OnFortschrittInitStatistik,
                       const PFortschrittEinlesenLB& OnFortschrittEinlesen, Integer& eqslzuordnungsfehler,
                       Integer& tseqslimportiertneucount, bool auswebQSOAustausch, bool hintergrund);

    // The entry points; all of them run on the UI thread.
    // The wizard over vonForm for the logbook (origin 0: the main menu; the confirmation and
    // online-log clients pass their origin, the wizard then opens past its start page).
    void DoImport(TCustomForm* vonForm, enumExtern woher, TdbProject* dbProjectFest);
    // The import of the confirmation clients without a window; false also after an exception.
    bool DoImportStill(enumExtern woher, const PFortschrittImport& OnImportFortschritt,
                       const PFortschrittEinlesenLB& OnFortschrittEinlesen, Integer& eqslzuordnungsfehler,
                       Integer& tseqslimportiertneucount, bool hintergrund, TdbProject* dbProjectFest);
    // Imports the first file of the hot-import folder with the named setting; the file is deleted
    // only after a successful import (a failed one stays for the main window to set aside).
    // Answers whether a file was imported.
    bool DoHotImport(const String& impname);
    // A file named on the command line, and the log file the companion app sent; an empty name,
    // or one that names no existing regular file, does nothing.
    void DoIconImport(const String& datei);
    void DoAppImport(const String& datei);
    // The logbook changes made in the companion app ("userlogbuchaenderungen.csv" in the temporary
    // folder when tempimport, else in the import folder).
    void DoAppImportLogAenderungen(bool tempimport);

    // The outcome of the last conversion run, for the wizard.
    const TImportLaufErgebnis& LetzterLauf() const { return letzterLauf_; }

    // The answers of the existing-QSO question for the current run, and the DATA answers that
    // last for the program run.
    bool alleueberspringen = false;
    bool allehinzufuegen = false;
    bool alleueberschreiben = false;
    bool FT4lotwgefragt = false;
    bool FT4lotwDATA = false;
    bool VaralotwDATA = false;

private:
    // Part one of the per-QSO step: the QSO in l.zielQSO; false when the only-received filter
    // drops the row. Also writes the per-call data of the row into the call-sign tables. `call`
    // comes in as the row's call read by the caller (empty: it is read here) and goes out as the
    // call of the row.
    bool BaueQSO(TImportQSOLauf& l, String& call, String& datum, String& utc, String& eqslid);
    bool Hinzufuegen(TImportQSOLauf& l, bool& gespeichert, Integer& ersteNr, String& grund);
    bool Ueberschreiben(TImportQSOLauf& l, bool& gespeichert, String& grund);

    TImportLaufErgebnis letzterLauf_;
    // The fields the build wrote with a value (field number, text), for the overwrite.
    std::vector<std::pair<Integer, String>> geschrieben_;
    // Set when an add or overwrite was refused by the storage.
    bool speicherFehler_ = false;
};

// The one engine object of the program, made by the module exchange.import.
extern TImportFkt* oImportFkt;
TImportFkt& ImportFkt();
