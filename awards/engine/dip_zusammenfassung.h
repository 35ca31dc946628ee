// The summaries of an evaluation: every rule of its filter applied to the QSOs of the lists
// (confirmed, submitted, selection, preselection and, when asked, the marked QSOs of the whole
// log), the counters per rule and list stored in the rule rows, the evaluation's result in per
// cent stored in its `ergebnis`, and, with a report box, the date and time check, one table and one
// count block per rule and the QSOs that fulfil no rule. The rule test here looks at one rule at
// a time and keeps its findings in the run's lists; it writes no report lines of its own.
// Everything runs on the UI thread; the run keeps nothing between calls.
#pragma once

#include "awards/engine/dip_pruefung.h"
#include "tables/qso/qso_typen.h"

#include <map>
#include <vector>

class TFortschrittWinCtrl;
class TLabel;
class TProgressBar;

// The six lists of an evaluation in the order the summary takes them from its caller: whole log
// (11), preselection (12), selection (13), submitted (14), confirmed (15), blocked (16).
enum enumDipZFListe { eZFGesamt = 0, eZFVorauswahl, eZFAuswahl, eZFEingereicht, eZFBestaetigt, eZFGesperrt, eZFListenAnz };

// The summary of an evaluation (a project of kind eProjectAuswertung). Each list may be null: it
// is then opened for the call and closed again. The report box, the caption control, the bar and
// the progress window may each be null; with a progress window the caption and bar stay
// untouched. `markierte` takes the marked QSOs of the whole log as list position 1; `bedingung`
// is handed on to the condition test (it ignores the QSL conditions). The selection table is
// only read. The rule rows and the evaluation's `ergebnis` are written. UI thread.
void ErstelleAuswertungZusammenfassung(TdbProject& auswertung, TdbQSO* const (&listen)[eZFListenAnz], TdbCall* callbuch,
                                       TdbCall* callnotiz, TRichEdit* box, TLabel* caption, TProgressBar* bar,
                                       TFortschrittWinCtrl* fortschritt, bool markierte, bool bedingung, TdbSelect* select);

// The evaluation's result of the summed rule percentages: their mean, rounded to the nearest whole
// number with halves to the even neighbour; 0 without rules.
Byte DipErgebnis(double summeProzent, Integer regelAnzahl);

// The list position (1 to 6) of a list kind 11 to 16; 0 for any other kind.
Integer ListenIndex(enumLbWas art);

// A line of the summaries: date (12), time (7), call (16), QSO number right-aligned (7), two
// blanks and the list label (20).
String ZFQSOZeile(TdbQSO& qso, const String& label);

// The working state of one summary run, shared by all its rules.
struct TDipZusammenfassung {
    // The engine's state: evaluation, filter, value lines, value file, look-up records, switches.
    TDipPruefung pruefung;
    // The rule being summarised (its counters and working word change here).
    TDipRegelStand* regel = nullptr;
    Integer regelNr = 0;
    double prozentSumme = 0;
    // B values taken so far for the current rule (sorted).
    TStringList werte;
    // Pair keys (QSO key in 10, rule number in 8) of the pairs taken so far (sorted).
    TStringList paare;
    String qsoKey;
    // Rows of the QSOs the current rule took; rows of QSOs a top rule did not take (sorted).
    TStringList zeilen;
    TStringList nichtGenommen;
    // QSOs that any rule took, by QSO number (trimmed) or, for a QSO without a number, by its main
    // key (sorted); the QSO each row not taken stands for, by the same mark.
    TStringList qsoNummern;
    std::map<String, String> nichtGenommenQSO;
    // Values (B) and letters (C) per list position, 0 over all lists.
    TStringList bWerte[7];
    TStringList cBuchstaben[7];
    TDipZusammenfassung();
};

// Adds the text unless an equal line is in the list.
void FuegeEindeutigHinzu(TStringList& liste, const String& text);
// The current rule takes the QSO: the points of rule A, the value of rule B, the letter of rule C
// ("Joker" for a joker list).
bool PruefeQSOEinzelregel(TDipZusammenfassung& z, TdbQSO& qso, Integer& punkte, String& wert, String& buchstabe);
// The current rule's lists need the call-book record, the call-note record.
void RegelBrauchtCallDaten(TDipZusammenfassung& z, bool& callbuch, bool& callnotiz);
// Tests the QSO against the current rule and files its row, value or letter and keys.
void ZusammenfassungQSOZeile(TDipZusammenfassung& z, TdbQSO& qso, const String& label, enumLbWas art);

// The QSO lies in the filter's date and time windows; otherwise its line with "Datum nicht laut
// Regeln" or "Zeit nicht laut Regeln" goes red into the box (when there is one).
bool PruefeQSODatumZeit(TdbQSO& qso, TRichEdit* box, const String& label, enumLbWas art, TdbDipFilterBase& filter,
                        TdbProject& projekt);
