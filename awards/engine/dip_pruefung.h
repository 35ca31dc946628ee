// The rule engine of the award evaluations: one QSO tested against an award filter (its list
// state, its date and time windows, its station validity and exceptions, its tree of rules A, B and
// C), the condition lists and windows as SQL filter texts, and the findings written line by line
// into a rich-text report. The engine owns no table: every table object, list and cache is the
// caller's and is left standing where it was found. Everything runs on the UI thread.
#pragma once

#include "awards/tables/dip_filter.h"
#include "awards/tables/dip_regel.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <vector>

class TdbCall;
class TdbProject;
class TdbQSO;
class TdbSelect;
class TRichEdit;

// The five working lists of an evaluation in the engine's order: preselection (12), selection
// (13), submitted (14), confirmed (15), blocked (16).
enum enumDipListe { eDipVorauswahl = 0, eDipAuswahl, eDipEingereicht, eDipBestaetigt, eDipGesperrt, eDipListenAnz };

// One rule of the filter as the engine keeps it for a run: the stored record (counters and the
// working word of rule C change in memory) and whether it changed.
struct TDipRegelStand {
    TRegel rec{};
    bool geaendert = false;
};

// The working state of one test run, owned by the caller.
struct TDipPruefung {
    // The logbook project whose match-field list the conditions name and with which the matcher
    // compares (the evaluation's logbook).
    TdbProject* projekt = nullptr;
    TdbDipFilterBase* filter = nullptr;
    TdbQSO* listen[eDipListenAnz] = {};
    // Sorted main keys of the lists; each may be null (the list table is then searched).
    TStringList* schluessel[eDipListenAnz] = {};
    // The call-book and call-note records and whether they stand on the QSO's call already.
    TdbCall* callbuch = nullptr;
    TdbCall* callnotiz = nullptr;
    bool callbuchPositioniert = false;
    bool callnotizPositioniert = false;
    // The filter's value lines ("fr…DAT") and the value file read last, its name and joined text.
    TStringList wertzeilen;
    TStringList wertdatei;
    String wertdateiName;
    String wertdateiText;
    // The award folder value files are read from (ends with the separator).
    String diplomordner;
    TRichEdit* bericht = nullptr;
    bool leise = false;
    bool qslIgnorieren = false;
    // The filter's rules, read by LeseRegeln; the entry check keeps their counters in memory only.
    std::vector<TDipRegelStand> regeln;
};

// The rules of filter refOrig from the rule table, in the table's order.
void LeseRegeln(TdbDipRegel& tabelle, Integer refOrig, std::vector<TDipRegelStand>& regeln);

// A condition list holds for the QSO the table stands on; regelNr 0 for the filter's own lists.
bool PruefeBedingungsliste(TDipPruefung& p, TdbQSO& qso, const recPHListE& liste, Integer regelNr);
// The list as SQL ("(" … AND … ")"), empty without conditions; clears sqlOk when a condition
// cannot be written as SQL.
String BedingungslisteAlsSQL(TDipPruefung& p, const recPHListE& liste, Integer regelNr, bool& sqlOk);
// Which look-up records the list needs: the call-book and the call-note record.
void BedingungslisteBrauchtCallDaten(TdbProject& projekt, const recPHListE& liste, bool& callbuch, bool& callnotiz);

// The QSO stands in one of the working lists already (the first found is reported).
bool PruefeListenStatus(TDipPruefung& p, TdbQSO& qso);
// The QSO's date and time lie in the filter's windows.
bool PruefeDatum(TDipPruefung& p, TdbQSO& qso);
bool PruefeZeit(TDipPruefung& p, TdbQSO& qso);
// The windows as SQL; empty when open.
String DatumAlsSQL(const TdbDipFilterBase& filter, TdbProject& projekt);
String ZeitAlsSQL(const TdbDipFilterBase& filter, TdbProject& projekt);

// A call sign without one portable suffix (/P, /M, /A, /AM, /MM, tested in this order).
String CallOhneSuffix(const String& call);
// The station validity of the filter; then its exceptions.
bool PruefeGueltigkeit(TDipPruefung& p, TdbQSO& qso);
bool PruefeAusnahmen(TDipPruefung& p, TdbQSO& qso);

// The letter counter of rule C: takes the letter at position `zaehler` ("1", "2,L", "L") of the
// value out of `wort`.
bool PruefeBuchstabe(TDipPruefung* p, String& wort, const String& zaehler, const String& wert, String& buchstabe);

// The full test of the QSO the table stands on: 0 it does not count, 1 a rule takes it, 2 it
// passed every test before the rules and no rule was there to test. With `zaehlerZurueck` counter
// 1 of every rule starts at 0.
Byte PruefeQSODiplomRegeln(TDipPruefung& p, TdbQSO& qso, bool zaehlerZurueck);
// The rules as SQL: keeps out only QSOs that no rule could take; empty when any rule or list has
// no SQL. Clears sqlOk when a condition cannot be written as SQL.
String RegelnAlsSQL(TDipPruefung& p, bool& sqlOk);

// The match-field position (from 1) of a list kind: the submitted, confirmed and blocked lists
// have their list-date columns.
Integer DipSpalte(TdbProject& projekt, Integer feldNr, bool egb);
