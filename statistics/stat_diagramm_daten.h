// The numbers behind the charts of the statistics window: one chart record per chart (its
// settings, result blocks and the bars last drawn) and the one program-wide object
// TStatControlDiagrammFkt that fills a record from the logbook, per band and mode from the
// counters (or the QSOs when conditions or dates are set), over time and per recurring period
// from the QSOs. It draws nothing. Everything runs on the UI thread; the progress callback runs
// inside a preparation and may let window messages run.
#pragma once

#include "platform/rtl/types.h"
#include "statistics/stat_diagramm_pane.h"
#include "statistics/statistiken.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TdbProject;
class TdbQSO;
class TStringList;

// One drawn bar or point: its rectangle in the chart picture and the text shown under the mouse.
struct TStatDiagrammBalken {
    Integer left = 0, top = 0, right = 0, bottom = 0;
    String caption;
};

// Result blocks: per position × side (0 worked, 1 confirmed) × mark (0 all, 1..3 the QSL kinds).
inline constexpr Integer kDiagrammBandPositionen = 27;
inline constexpr Integer kDiagrammModePositionen = 201;
inline constexpr Integer kDiagrammZeitSlots = 100001;
using TarrBand = std::array<Integer, kDiagrammBandPositionen * 12>;
using TarrMode = std::array<Integer, kDiagrammModePositionen * 12>;
using TarrModeS = std::array<String, kDiagrammModePositionen>;
using TArrayZeit = std::array<Integer, kDiagrammZeitSlots * 2>;

struct TStatDiagrammRec {
    TStatCheckValues14 RecLogCheckValues{};
    TdbProject* dbProjectFest = nullptr;  // not owned
    enumsetStatTyp StatWas = 0;
    bool AuswertungQSOCall = false;
    String DiagrammStatDXCC;
    Integer DiagrammDatumVon = 0, DiagrammDatumBis = 0;
    String Diagrammeinzelmodi;
    String Diagrammbestaetigtzeichen;
    String Diagrammmodi;
    String Diagrammbaender;
    Integer anzbalken = 0;
    Integer anzwert = 0;
    Integer geswert = 0;
    bool AnzeigeGearbeitet = false, AnzeigeBestaetigt = false;
    bool MitEinzelmodi = false;
    bool EinzelQSLrs = false;
    enumDiagrammTyp DiagrammTyp = eDiagrammTypStart;
    std::unique_ptr<TarrModeS> arrModeS;
    Integer erstzeit = 0, letztzeit = 0;
    Integer ZeitOffset = 0;
    String Zeitraum;
    std::unique_ptr<TarrBand> ErgebnisBaender;
    std::unique_ptr<TarrMode> ErgebnisModi;
    std::unique_ptr<TArrayZeit> ErgebnisZeit;
    bool MitDeleted_ = false;
    bool NurBestaetigtIOTADOK = false;
    bool MitSDOK = false;
    bool Fehler = false;
    std::vector<TStatDiagrammBalken> Balken;
    std::vector<TStatDiagrammBalken> Kreise;
    bool abgebrochen = false;

    // The worked (seite 0) or confirmed (1) value of a band or mode position and mark.
    Integer Band(Integer pos, Integer seite, Integer mark = 0) const;
    Integer Mode(Integer pos, Integer seite, Integer mark = 0) const;
    // The value of a time slot index (0 outside the block).
    Integer Zeit(Integer index, Integer seite) const;
};

// Progress: was 0 start (Pos = steps), 1 step (Pos −1: only the text counts), 2 end; abbruch set
// by the handler stops the running loop. Called on the UI thread inside the preparation.
using TonDiagrammFortschritt =
    std::function<void(Byte was, Integer Pos, const String& s, Integer rnr, bool& abbruch)>;

class TStatControlDiagrammFkt {
public:
    TStatControlDiagrammFkt() = default;
    virtual ~TStatControlDiagrammFkt() = default;
    TStatControlDiagrammFkt(const TStatControlDiagrammFkt&) = delete;
    TStatControlDiagrammFkt& operator=(const TStatControlDiagrammFkt&) = delete;

    TonDiagrammFortschritt onDiagrammFortschritt;
    bool stopzeichnen = false;

    void Reset_(TStatDiagrammRec& R, TdbProject* dbFest, bool geaendert);
    void SetWerte(TStatDiagrammRec& R, const String& statbestaetigtzeichen, TdbProject* dbProjectFest,
                  enumsetStatTyp StatWas, const String& sStatDXCC, const TStatCheckValues14& RecLogCheckValues,
                  bool AuswertungQSOCall, enumDiagrammTyp DiagrammTyp, Integer DatumVon, Integer DatumBis,
                  const String& Zeitraum, const String& DiagrammBaender, const String& DiagrammModi,
                  const String& DiagrammEinzelmodi_, bool& neuewerte);
    void VorbereitungDiagrammDB(TStatDiagrammRec& R, Integer RNr);
    Integer GetAnzWert(const TStatDiagrammRec& R) const;
    String GetBand(const TStatDiagrammRec& R, Integer i) const;
    String GetMode(const TStatDiagrammRec& R, Integer i) const;
    // Whether the current QSO of dbQSO passes the band and mode choice (and, given, the QSL marks).
    static bool TestQSOBandMode(TdbQSO& dbQSO, const String& baender, const String& modi, const String& einzelmodi,
                                const String* qsl, bool mitEinzelmodi);

    // The slot number of a date (and hour) for a time-series resolution; weeks count by the year
    // of their Thursday, so a week across the new year has one slot.
    static Integer ZeitSlot(const String& zeitraum, Integer datum, Integer stunde);
    // The first and last day of a slot of a time-series resolution (false: the slot names no days).
    static bool SlotTage(const String& zeitraum, Integer slot, Integer& von, Integer& bis);

private:
    void VorbereitungDiagrammBand(TStatDiagrammRec& R, TdbQSO& q, Integer RNr);
    void VorbereitungDiagrammMode(TStatDiagrammRec& R, TdbQSO& q, Integer RNr);
    void VorbereitungDiagrammZeit(TStatDiagrammRec& R, TdbQSO& q, Integer RNr);
    void VorbereitungDiagrammZeitraum(TStatDiagrammRec& R, TdbQSO& q, const TStringList* prefixe, Integer feld,
                                      Integer RNr);
    bool Fortschritt(TStatDiagrammRec& R, Byte was, Integer pos, const String& s, Integer rnr);
};

// The largest worked or confirmed value over the positions first..last of a block (rule of the
// charts: a worked value above the maximum wins, else a confirmed one).
Integer DiagrammGesWert(const Integer* block, Integer first, Integer last, Integer schritt, Integer confOffset);

extern TStatControlDiagrammFkt* oStatControlDiagrammFkt;
// The program-wide object, made by the module statistics.diagramm.
TStatControlDiagrammFkt& StatControlDiagrammFkt();
// The module of the chart data object.
struct TModul;
TModul DiagrammModul();
