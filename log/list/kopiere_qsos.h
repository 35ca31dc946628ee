// Copying QSOs between two logbooks: copies, moves or deletes the QSO under the cursor of the
// source list or all QSOs marked there, asks before writing a QSO the target already holds (call,
// date, UTC minute, mode, band), and keeps the logbook and statistics counters in step. Writes go
// to the target before the source loses a QSO, and a run whose target could not be stored leaves
// the source as it was: a failure never loses a QSO of either logbook.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <memory>

class TdbProject;
class TdbQSO;
class TdbSelect;
class TLabel;
class TqkBrow;

// One side of the copy window: the logbook record, its QSO table, its list and its labels (the
// list and the labels may be absent).
struct TKopierSeite {
    TdbProject* logbuch = nullptr;
    TdbQSO* qso = nullptr;
    TqkBrow* brow = nullptr;
    TLabel* anzahl = nullptr;
    TLabel* markiert = nullptr;
};

// The answers of FrageEinfuegen.
enum enumFrageEinfuegen : Integer {
    eEinfuegenKeine = 0, eEinfuegenUeberschreiben = 1, eEinfuegenAlleUeberschreiben = 2, eEinfuegenUeberspringen = 3,
    eEinfuegenAlleUeberspringen = 4, eEinfuegenHinzufuegen = 5, eEinfuegenAlleHinzufuegen = 6, eEinfuegenAbbrechen = 7,
};

class TKopiereQSOs {
public:
    TKopiereQSOs();
    ~TKopiereQSOs();
    TKopiereQSOs(const TKopiereQSOs&) = delete;
    TKopiereQSOs& operator=(const TKopiereQSOs&) = delete;
    // All operations: UI thread.
    // Copies (verschieben false), moves or deletes (loeschen; ziel absent) the marked QSOs of the
    // source when the marks belong to it, else its current QSO.
    void UebertrageQSOs(TKopierSeite& quelle, TKopierSeite* ziel, bool linksquelle, bool verschieben, bool loeschen);
    // Copies or moves the QSO the source table stands on, with the duplicate question; true when
    // it was written to the target.
    bool KopiereEinQSO(TKopierSeite& quelle, TKopierSeite& ziel, bool linksquelle, bool verschieben, bool lauf,
                       bool label);

    // The left logbook's record: without it nothing is copied.
    TdbProject* links = nullptr;
    // The mark table and the side that owns the marks (true: left).
    TdbSelect* dbSelect = nullptr;
    bool datselectlinks = true;
    // The duplicate answers that hold for all further QSOs.
    bool alleueberspringen = false, allehinzufuegen = false, alleueberschreiben = false, alleabbruch = false;
    // A run over marked QSOs is going on; StopLauf ends it after the current QSO.
    bool InLauf = false;
    bool StopLauf = false;
    // The new window layout (labels refreshed only at every 100th QSO of a run).
    bool neuesLayout = false;

private:
    // The duplicate search's own object on the target table (kept for a run), so that the target
    // table keeps its position.
    TdbQSO& Suche(TdbProject& ziel);
    std::unique_ptr<TdbQSO> such_;
    Integer suchNr_ = 0;
    void Lauf(TKopierSeite& quelle, TKopierSeite* ziel, bool linksquelle, bool verschieben, bool loeschen);
    void Einzeln(TKopierSeite& quelle, TKopierSeite* ziel, bool verschieben, bool loeschen);
    void ZeigeAnzahl(TKopierSeite& s);
    void ZeigeMarkiert(TKopierSeite& s);
};

// A QSO date as "yyyy-mm-dd" (the table gives "dd.mm.yyyy").
String KopierDatum(const String& datum);
// The duplicate question's line: call, four blanks, date, four blanks, UTC time.
String KopierFrageZeile(const String& call, const String& datum, const String& utc);
