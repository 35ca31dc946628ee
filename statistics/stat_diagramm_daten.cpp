/*
 * Computes the worked and confirmed counts behind the statistics diagrams from a project's QSOs.
 * SetWerte takes over the settings and empties the record when something has changed;
 * VorbereitungDiagrammDB then opens the QSO table and picks one of four fillers by diagram type.
 * The counting queries are left to Statistiken(), while the fillers place the numbers in fixed
 * blocks held by the record, where Band, Mode and Zeit read them. While running, the fillers keep
 * a provisional maximum and axis length in the record and report through Fortschritt, whose
 * callback can cancel the run.
 */
#include "statistics/stat_diagramm_daten.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/modules.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "statistics/db_statistik.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

// Null outside the module's lifetime: Start creates the object, Ende deletes it.
TStatControlDiagrammFkt* oStatControlDiagrammFkt = nullptr;
TStatControlDiagrammFkt& StatControlDiagrammFkt() {
    return Gestartet(oStatControlDiagrammFkt, "TStatControlDiagrammFkt");
}

// The pointer is the module's whole state. Lebt answers from it, so Ende has to null it after the
// delete, or the module would still count as alive.
TModul DiagrammModul() {
    TModul m;
    m.Name = "statistics.diagramm";
    m.Braucht = {"statistics.zaehler"};
    m.Start = [] {
        NurUIThread("statistics.diagramm Start");
        oStatControlDiagrammFkt = new TStatControlDiagrammFkt();
    };
    m.Ende = [] {
        NurUIThread("statistics.diagramm Ende");
        delete oStatControlDiagrammFkt;
        oStatControlDiagrammFkt = nullptr;
    };
    m.Lebt = [] { return oStatControlDiagrammFkt != nullptr; };
    return m;
}

namespace {

// Without a program facade the trace line is dropped, so the counting code can trace without a
// check of its own.
void Spur(const String& s) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s);
}
String Z(Integer i) { return IntToStr(i); }
// Zeitraum holds the translated word and no fixed key: a record matches u"Tage" only if it holds
// what Uebersetze returns for that word now.
bool Ist(const String& zeitraum, const char16_t* name) { return zeitraum == Uebersetze(name); }

// Ties a statistic type to the key by which the QSO table is walked and to the QSO field number
// that supplies the counted value.
struct TArt {
    enumStatTyp typ;
    enumSchluessel key;
    Integer feld;
};
// The order matters when a set holds several types, because ArtVon takes the first row that
// matches: stDXCC together with stWAE gives field 3, not 11.
const TArt kArten[] = {
    {stDXCC, eKDXCC, 3},    {stDOK, eKDOK, 7},          {stWAE, eKWAE, 11},   {stState, eKState, 8},
    {stLoc4, eKLoc, 6},     {stCounty, eKCounty, 9},    {stCQ, eKCQZ, 4},     {stCont, eKCont, 5},
    {stIOTA, eKIOTA, 10},   {stSpecial, eKSpecial, 38}, {stLDK, eKLDK, 69},   {stITU, eKITU, 21},
    {stLog1, eKLog1, 60},   {stLog2, eKLog2, 61},       {stLog3, eKLog3, 62}, {stLog4, eKLog4, 63},
    {stLog5, eKLog5, 64},   {stLog6, eKLog6, 65},       {stLog7, eKLog7, 75}, {stLog8, eKLog8, 76},
    {stLog9, eKLog9, 77},   {stLog10, eKLog10, 78},
};
TArt ArtVon(const TStatDiagrammRec& R) {
    for (const TArt& a : kArten)
        if (StatIn(a.typ, R.StatWas)) return a;
    // The overview is looked at after the table, so a specific type in the same set wins. The
    // grouping in VorbereitungDiagrammZeitraum needs equal calls next to each other, hence the
    // call key; when QSOs are counted, each one is its own group and the order does not matter.
    if (StatIn(stUebersicht, R.StatWas)) return {stUebersicht, R.AuswertungQSOCall ? eKAll : eKCall, 2};
    // A set without a known type is treated as DXCC.
    return {stDXCC, eKDXCC, 3};
}
// The overview counted by calls: the counter queries and the time series count different calls.
enumsetStatTyp ZaehlSet(const TStatDiagrammRec& R) {
    // AuswertungQSOCall true counts QSOs, false counts calls. Only the second case adds stCall,
    // and VorbereitungDiagrammZeit later reads that bit to choose between adding up QSOs and
    // counting a value once per slot. Sets without the overview pass through unchanged.
    if (StatIn(stUebersicht, R.StatWas) && !R.AuswertungQSOCall) return StatSet(stUebersicht) | StatSet(stCall);
    return R.StatWas;
}
// Only the first condition is looked at, so conditions have to be filled from index 1 on; an
// operator of 0 there means there are none.
bool MitBedingungen(const TStatDiagrammRec& R) { return R.RecLogCheckValues[1].o != 0; }
// Chooses the source for the band and mode diagrams. Extended conditions and a date range are
// passed to getListeFromQSO but have no parameter in the getListeSQL call, so either of them
// forces the count over the QSOs.
bool AusQSOs(const TStatDiagrammRec& R) {
    return MitBedingungen(R) || R.DiagrammDatumVon > 0 || R.DiagrammDatumBis > 0;
}
// Gives 3 with both displays switched on, 2 with one of them and 1 with neither.
Integer AnzBalken(const TStatDiagrammRec& R) {
    return 3 - (R.AnzeigeGearbeitet ? 0 : 1) - (R.AnzeigeBestaetigt ? 0 : 1);
}
// A missing entry and one that is not a number both read as 0, so a short counter list needs no
// special case.
Integer ZahlAus(TStringList& ts, Integer i) {
    return i < ts.Count() ? StrToIntDef(ts.Strings(i), 0) : 0;
}
// Monday of ISO week 1 of year y.
Integer Woche1Montag(Integer y) {
    // 4 January lies in ISO week 1 in every year, so the Monday on or before it starts that week.
    // 4 January 2026 is a Sunday (0), so 6 days are taken off, giving 29 December 2025.
    const Integer j4 = Dates().DMYtoDate(4, 1, y);
    const Integer dow = Dates().DayOfWeek(j4);  // Sunday 0
    return j4 - (dow == 0 ? 6 : dow - 1);
}
// The year a week belongs to: the year of its Thursday.
Integer WochenJahr(Integer datum) {
    // Moves to the Thursday of the same week and takes its year. Monday 29 December 2025 moves on
    // 3 days to 1 January 2026 and belongs to 2026; Friday 1 January 2027 moves back one day and
    // also belongs to 2026.
    const Integer dow = Dates().DayOfWeek(datum);
    Integer d, m, y;
    Dates().DateToDMY(datum + 3 - (dow == 0 ? 6 : dow - 1), d, m, y);
    return y;
}
// The leading zero keeps hours and months at two characters, which the text comparisons and LIKE
// patterns built from them depend on.
String Zwei(Integer n) { return n < 10 ? u"0" + Z(n) : Z(n); }

// The counts of one band or mode position into its twelve slots: worked (slot 0) and confirmed
// (slot 6) in total, from the overview's counter list when it counts, else from the count itself;
// and, when the record counts the QSL kinds apart, each kind's worked and confirmed counts.
using TZaehlePosition = std::function<void(const String& marken, bool nurconf, bool einzel, TStringList* counter,
                                           Integer& conf, Integer& wkd)>;
// slot points at the twelve numbers of one position: 0 to 5 are worked, 6 to 11 confirmed, and
// within each half index 0 is the total and 1 to 3 are the QSL kinds. What is not written here
// keeps its old content, so the caller has to zero the block first.
void ZaehlePosition(const TStatDiagrammRec& R, const TZaehlePosition& zaehle, bool mitCounter, Integer* slot) {
    std::unique_ptr<TStringList> counter;
    if (mitCounter) counter = std::make_unique<TStringList>();
    Integer conf = 0, wkd = 0;
    zaehle(R.Diagrammbestaetigtzeichen, false, R.EinzelQSLrs, counter.get(), conf, wkd);
    slot[0] = wkd;
    slot[6] = conf;
    // Entries 0 and 1 of the counter list replace the totals, and entries 2 to 4 go to the
    // confirmed slots 7 to 9. The size tests keep the values from wkd and conf when the list came
    // back shorter. The worked slots 1 to 3 are not written on this path.
    if (counter) {
        if (counter->Count() > 0) slot[0] = ZahlAus(*counter, 0);
        if (counter->Count() > 1) slot[6] = ZahlAus(*counter, 1);
        for (Integer k = 1; k <= 3; ++k)
            if (counter->Count() > k + 1) slot[6 + k] = ZahlAus(*counter, k + 1);
    } else if (R.EinzelQSLrs) {
        // The marks of the QSL kinds are read from index 1; a null character there means the kind
        // has no mark and is skipped.
        const auto& qslArten = Setups().getQSL()->QSLbestaetigt;
        for (Integer k = 1; k <= 3; ++k) {
            const Char m = qslArten[k];
            if (!m) continue;
            // An empty mark string in the record admits all kinds; otherwise a kind counts only if
            // its mark is among those chosen, and its slots stay untouched if not.
            if (!R.Diagrammbestaetigtzeichen.empty() && R.Diagrammbestaetigtzeichen.find(m) == String::npos) continue;
            Integer c = 0, w = 0;
            // Counts again with this one mark and nurconf set. Neither a further split by kind nor
            // a counter list is asked for, so the numbers come back in w and c.
            zaehle(String(1, m), true, false, nullptr, c, w);
            slot[k] = w;
            slot[6 + k] = c;
        }
    }
}

}  // namespace

// Each position takes 12 numbers, 6 for each side: pos 2, seite 1, mark 3 gives 24 + 6 + 3 = 33. A
// missing block or a position out of range reads as 0. The caller has to keep seite to 0 or 1 and
// mark to 0 to 5.
Integer TStatDiagrammRec::Band(Integer pos, Integer seite, Integer mark) const {
    if (!ErgebnisBaender || pos < 0 || pos >= kDiagrammBandPositionen) return 0;
    return (*ErgebnisBaender)[pos * 12 + seite * 6 + mark];
}
// Uses the same layout as Band, with the range of the mode positions.
Integer TStatDiagrammRec::Mode(Integer pos, Integer seite, Integer mark) const {
    if (!ErgebnisModi || pos < 0 || pos >= kDiagrammModePositionen) return 0;
    return (*ErgebnisModi)[pos * 12 + seite * 6 + mark];
}
// What index means depends on the filler. A time series counts from its first slot, so 0 is
// erstzeit; for recurring periods the index is the period's own number, so March is 3. seite 0 is
// worked, 1 is confirmed.
Integer TStatDiagrammRec::Zeit(Integer index, Integer seite) const {
    if (!ErgebnisZeit || index < 0 || index >= kDiagrammZeitSlots) return 0;
    return (*ErgebnisZeit)[index * 2 + seite];
}

// Finds a maximum, not a sum: entries first to last inclusive are walked, and the confirmed number
// is compared where the worked one sets no new maximum. Worked 3 and 5 with confirmed 1 and 2 give
// 5. Band and mode blocks use step 12 and offset 6, time blocks 2 and 1. An empty range gives 0.
Integer DiagrammGesWert(const Integer* block, Integer first, Integer last, Integer schritt, Integer confOffset) {
    Integer g = 0;
    for (Integer i = first; i <= last; ++i) {
        const Integer w = block[i * schritt], c = block[i * schritt + confOffset];
        if (w > g) g = w;
        else if (c > g) g = c;
    }
    return g;
}

// Replacing the whole record also frees its result blocks, so afterwards Band, Mode and Zeit read
// 0 until a filler has run.
void TStatControlDiagrammFkt::Reset_(TStatDiagrammRec& R, TdbProject* dbFest, bool geaendert) {
    // The list of QSL dates kept in the statistics object was built for the old settings and is
    // dropped with them.
    if (geaendert && oStatistiken) oStatistiken->tsDatumFeldQSL.reset();
    R = TStatDiagrammRec{};
    R.dbProjectFest = dbFest;
    R.Diagrammbestaetigtzeichen = Setups().getQSL()->BestaetigtZeichen;
    R.AnzeigeGearbeitet = true;
    R.AnzeigeBestaetigt = true;
    // The progress callback goes too: after a SetWerte that reported new values, a caller that
    // wants progress has to set it again.
    onDiagrammFortschritt = nullptr;
}

// Compares the wanted settings with those in the record, resets the record on any difference and
// then stores them. neuewerte tells the caller whether the old results are gone and have to be
// counted again.
void TStatControlDiagrammFkt::SetWerte(TStatDiagrammRec& R, const String& statbestaetigtzeichen,
                                       TdbProject* dbProjectFest, enumsetStatTyp StatWas, const String& sStatDXCC,
                                       const TStatCheckValues14& RecLogCheckValues, bool AuswertungQSOCall,
                                       enumDiagrammTyp DiagrammTyp, Integer DatumVon, Integer DatumBis,
                                       const String& Zeitraum, const String& DiagrammBaender,
                                       const String& DiagrammModi, const String& DiagrammEinzelmodi_,
                                       bool& neuewerte) {
    // An empty list stands for all bands, and an empty or "0" list for all modes. They are
    // expanded before the comparison, so "all" and the full list written out count as the same
    // setting.
    const String baender = DiagrammBaender.empty() ? Baender().alleBaender() : DiagrammBaender;
    const String modi = DiagrammModi.empty() || DiagrammModi == u"0" ? Modi().alleModi() : DiagrammModi;
    const ToSetupStatistik& st = *Setups().getStatistik();
    // The setting to count confirmed ones only exists for IOTA, DOK and LDK; other types leave it
    // false. If a set holds several of the three, the last test decides.
    bool nurBest = false;
    if (StatIn(stIOTA, StatWas)) nurBest = st.nurbestaetigtIOTA;
    if (StatIn(stDOK, StatWas)) nurBest = st.nurbestaetigtDOK;
    if (StatIn(stLDK, StatWas)) nurBest = st.nurbestaetigtLDK;
    // Changed extended conditions count as a change too: they limit the QSOs counted.
    bool andereBedingungen = false;
    // This array is indexed from 1 up to and including size().
    for (size_t k = 1; k <= RecLogCheckValues.size(); ++k) {
        const TRecLogCheckValue &a = RecLogCheckValues[k], &b = R.RecLogCheckValues[k];
        if (a.f != b.f || a.o != b.o || a.w != b.w) andereBedingungen = true;
    }
    // A failed or cancelled run counts as changed even with equal settings, because its blocks may
    // be half filled. VorbereitungDiagrammZeit can replace R.Zeitraum by a coarser word, so asking
    // again for the original resolution counts as a change as well.
    neuewerte = R.Fehler || R.abgebrochen || andereBedingungen || statbestaetigtzeichen != R.Diagrammbestaetigtzeichen ||
                dbProjectFest != R.dbProjectFest || StatWas != R.StatWas || sStatDXCC != R.DiagrammStatDXCC ||
                AuswertungQSOCall != R.AuswertungQSOCall || DiagrammTyp != R.DiagrammTyp ||
                DatumVon != R.DiagrammDatumVon || DatumBis != R.DiagrammDatumBis || Zeitraum != R.Zeitraum ||
                st.AnzeigeGearbeitetImDiagramm != R.AnzeigeGearbeitet ||
                st.AnzeigeBestaetigtImDiagramm != R.AnzeigeBestaetigt || st.MitDeleted != R.MitDeleted_ ||
                st.MitSDOK != R.MitSDOK || nurBest != R.NurBestaetigtIOTADOK || modi != R.Diagrammmodi ||
                baender != R.Diagrammbaender || DiagrammEinzelmodi_ != R.Diagrammeinzelmodi;
    if (neuewerte) {
        // Has to be read before Reset_ clears the record: a StatWas of 0 means nothing was set
        // before, and then the cached QSL dates are kept.
        const bool hatte = R.StatWas != 0;
        Reset_(R, nullptr, hatte);
    }
    // The settings are stored after the reset, which would otherwise overwrite them with defaults.
    // An empty mark string falls back to the marks from the QSL settings.
    R.Diagrammbestaetigtzeichen =
        statbestaetigtzeichen.empty() ? Setups().getQSL()->BestaetigtZeichen : statbestaetigtzeichen;
    R.dbProjectFest = dbProjectFest;
    R.StatWas = StatWas;
    R.DiagrammStatDXCC = sStatDXCC;
    R.RecLogCheckValues = RecLogCheckValues;
    R.AuswertungQSOCall = AuswertungQSOCall;
    R.DiagrammTyp = DiagrammTyp;
    R.DiagrammDatumVon = DatumVon;
    R.DiagrammDatumBis = DatumBis;
    R.Zeitraum = Zeitraum;
    R.AnzeigeGearbeitet = st.AnzeigeGearbeitetImDiagramm;
    R.AnzeigeBestaetigt = st.AnzeigeBestaetigtImDiagramm;
    R.MitDeleted_ = st.MitDeleted;
    R.MitSDOK = st.MitSDOK;
    R.NurBestaetigtIOTADOK = nurBest;
    R.Diagrammbaender = baender;
    R.Diagrammmodi = modi;
    R.Diagrammeinzelmodi = DiagrammEinzelmodi_;
    // With exactly one mark the total already is the count of that kind; with none or several the
    // kinds are counted apart.
    R.EinzelQSLrs = R.Diagrammbestaetigtzeichen.size() != 1;
}

// In the calls here, was 0 announces the number of steps in pos, 1 reports a step with its text,
// and 2 marks the end. Returns false if the callback asked to cancel; without a callback the run
// goes on.
bool TStatControlDiagrammFkt::Fortschritt(TStatDiagrammRec& R, Byte was, Integer pos, const String& s, Integer rnr) {
    if (!onDiagrammFortschritt) return true;
    bool abbruch = false;
    onDiagrammFortschritt(was, pos, s, rnr, abbruch);
    // Stays set until the record is reset, which makes the next SetWerte ask for a new count.
    if (abbruch) R.abgebrochen = true;
    return !abbruch;
}

// A time series has one value per slot, both ends included: January to December 2026 are the slots
// 24313 to 24324, which makes 12. Other types use the number the filler stored.
Integer TStatControlDiagrammFkt::GetAnzWert(const TStatDiagrammRec& R) const {
    if (R.DiagrammTyp == eDiagrammTypZeitAlle || R.DiagrammTyp == eDiagrammTypZeitNeu ||
        R.DiagrammTyp == eDiagrammTypZeitKumm)
        return R.letztzeit - R.erstzeit + 1;
    return R.anzwert;
}

// i counts from 1 like the positions in the block; position 0 belongs to no band and gives an
// empty name, as does anything past the list.
String TStatControlDiagrammFkt::GetBand(const TStatDiagrammRec& R, Integer i) const {
    if (i < 1 || i > Integer(R.Diagrammbaender.size())) return String();
    return Baender().Code2BandName(R.Diagrammbaender[i - 1], true);
}

// With single modes the names come from arrModeS, which VorbereitungDiagrammMode fills, so before
// that run they are empty. Otherwise i picks the i-th mode code, counted from 1.
String TStatControlDiagrammFkt::GetMode(const TStatDiagrammRec& R, Integer i) const {
    if (R.MitEinzelmodi) {
        if (!R.arrModeS || i < 0 || i >= kDiagrammModePositionen) return String();
        return (*R.arrModeS)[i];
    }
    if (i < 1 || i > Integer(R.Diagrammmodi.size())) return String();
    return Modi().GetModeCode2string(R.Diagrammmodi[i - 1], u"");
}

// Tests the current record of q and does not move it. Band, mode and QSL test all have to pass; a
// null qsl leaves out the last one.
bool TStatControlDiagrammFkt::TestQSOBandMode(TdbQSO& q, const String& baender, const String& modi,
                                              const String& einzelmodi, const String* qsl, bool mitEinzelmodi) {
    const String band = q.LbGet(15);
    // An empty list, or one containing "0", admits every band. With a real list a QSO without a
    // band fails, and only the first character of its band field is compared.
    if (!(baender.empty() || baender.find(u'0') != String::npos ||
          (!band.empty() && baender.find(band[0]) != String::npos)))
        return false;
    if (mitEinzelmodi) {
        const String name = q.LbGet(16);
        if (!(name == einzelmodi || einzelmodi.find(name + u",") != String::npos)) return false;
    } else {
        const String code = q.LbGet(14);
        if (!(modi.empty() || modi.find(u'0') != String::npos || (!code.empty() && modi.find(code[0]) != String::npos)))
            return false;
    }
    if (qsl) {
        // One matching mark is enough. An empty mark string matches nothing, so it rejects the
        // QSO, unlike a null pointer.
        const String r = q.LbGet(12);
        return std::any_of(qsl->begin(), qsl->end(), [&](char16_t c) { return r.find(c) != String::npos; });
    }
    return true;
}

// Runs a complete count for the settings in the record. Without a project it returns at once and
// leaves the record as it was, with no progress reported.
void TStatControlDiagrammFkt::VorbereitungDiagrammDB(TStatDiagrammRec& R, Integer RNr) {
    if (!R.dbProjectFest) return;
    Spur(u"TStatControlDiagrammFkt.VorbereitungDiagrammDB in " + Z(RNr));
    // Read once per run, so that the filler, TestQSOBandMode and GetMode work with the same value
    // afterwards.
    R.MitEinzelmodi = Setups().getStatistik()->reporteinzelmodi;
    // A stop request left over from an earlier report must not carry over into this run.
    Statistiken().GlobReportStop = false;
    const TArt art = ArtVon(R);
    TdbQSO q(&R.dbProjectFest->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    q.LockDB(true);
    q.StartCache(true, true);
    std::unique_ptr<TStringList> prefixe;
    // Undoes cache and lock on every way out, including a cancelled start and an exception, and
    // reports the end with code 2. It is declared after q and prefixe, so it is destroyed before
    // them and may still use both.
    struct TEnde {
        std::function<void()> f;
        ~TEnde() { f(); }
    } ende{[&] {
        q.EndCache(false);
        q.LockDB(false);
        prefixe.reset();
        Fortschritt(R, 2, 0, String(), RNr);
        Spur(u"TStatControlDiagrammFkt.VorbereitungDiagrammDB out " + Z(RNr));
    }};
    // Announces the number of QSOs and then the initialisation; cancelling at either point leaves
    // before anything is counted.
    if (!Fortschritt(R, 0, q.getAnzQSO(), String(), RNr)) return;
    if (!Fortschritt(R, 1, 0, u"Init", RNr)) return;
    // The list exists for DXCC and WAE only and stays null for other types. Of the fillers, just
    // VorbereitungDiagrammZeitraum receives it.
    if (StatIn(stDXCC, R.StatWas) || StatIn(stWAE, R.StatWas)) {
        prefixe = std::make_unique<TStringList>();
        Prefix().getPrefixListe(*prefixe, R.MitDeleted_, StatIn(stDXCC, R.StatWas), false, false, false);
        prefixe->Sort();
    }
    switch (R.DiagrammTyp) {
        case eDiagrammTypBand: VorbereitungDiagrammBand(R, q, RNr); break;
        case eDiagrammTypMode: VorbereitungDiagrammMode(R, q, RNr); break;
        case eDiagrammTypZeitAlle:
        case eDiagrammTypZeitNeu:
        case eDiagrammTypZeitKumm: VorbereitungDiagrammZeit(R, q, RNr); break;
        case eDiagrammTypZeitraum: VorbereitungDiagrammZeitraum(R, q, prefixe.get(), art.feld, RNr); break;
        case eDiagrammTypStart: break;
    }
}

// Counts one band after another into positions 1 to n of the band block. If the run is cancelled,
// the bands already counted stay and the rest read 0.
void TStatControlDiagrammFkt::VorbereitungDiagrammBand(TStatDiagrammRec& R, TdbQSO& q, Integer RNr) {
    R.anzwert = 0;
    R.geswert = 0;
    R.anzbalken = AnzBalken(R);
    if (!R.ErgebnisBaender) R.ErgebnisBaender = std::make_unique<TarrBand>();
    // The block is kept between runs and ZaehlePosition does not write all slots, so old numbers
    // would show through without this.
    R.ErgebnisBaender->fill(0);
    TarrBand& e = *R.ErgebnisBaender;
    Fortschritt(R, 0, 21, String(), RNr);
    TdbStatistik zaehler(eStatistikKV, R.dbProjectFest, eDBFlushNein, eTreiberSQLite);
    std::unique_ptr<TStringList> tsErgebnis;
    // A sorted list that ignores duplicates holds each value once. Its existence also switches the
    // counter list off further down, so the two ways of counting do not mix.
    if (R.NurBestaetigtIOTADOK) {
        tsErgebnis = std::make_unique<TStringList>();
        tsErgebnis->SetDuplicates(dupIgnore);
        tsErgebnis->SetSorted(true);
    }
    if (R.Diagrammbaender.empty()) R.Diagrammbaender = Baender().alleBaender();
    // Position 0 stays unused, which leaves one place less than the block has; further bands are
    // cut off.
    const Integer n = std::min<Integer>(Integer(R.Diagrammbaender.size()), kDiagrammBandPositionen - 1);
    for (Integer i = 1; i <= n; ++i) {
        Spur(u"TStatControlDiagrammFkt.VorbereitungDiagrammBand " + Z(i) + u"/" + Z(n));
        if (!Fortschritt(R, 1, -1, GetBand(R, i), RNr)) break;
        const String band(1, R.Diagrammbaender[i - 1]);
        // Fixes the band and leaves open what ZaehlePosition varies between its calls: the marks,
        // the confirmed-only flag, the split by kind and the counter list.
        auto zaehle = [&](const String& marken, bool nurconf, bool einzel, TStringList* counter, Integer& conf,
                          Integer& wkd) {
            if (AusQSOs(R))
                Statistiken().getListeFromQSO(R.StatWas, R.DiagrammStatDXCC, band, R.Diagrammmodi, marken,
                                              R.dbProjectFest, tsErgebnis.get(), conf, wkd, nullptr,
                                              R.RecLogCheckValues, R.DiagrammDatumVon, R.DiagrammDatumBis,
                                              R.MitEinzelmodi, false, false, R.Diagrammeinzelmodi, String(), nurconf,
                                              R.MitDeleted_, R.NurBestaetigtIOTADOK, eStatViewBaender, &q, nullptr,
                                              nullptr, einzel, counter);
            else
                Statistiken().getListeSQL(ZaehlSet(R), R.DiagrammStatDXCC, band, R.Diagrammmodi, marken,
                                          R.dbProjectFest, tsErgebnis.get(), conf, wkd, R.MitEinzelmodi,
                                          R.Diagrammeinzelmodi, nurconf, false, String(), R.MitDeleted_,
                                          eStatViewBaender, &zaehler, einzel, counter);
        };
        // The counter list is used for the overview only, and only without a result list. The
        // third band writes the numbers 36 to 47.
        ZaehlePosition(R, zaehle, StatIn(stUebersicht, R.StatWas) && !tsErgebnis, &e[size_t(i) * 12]);
        // Kept current after each band, so that a progress callback can draw the partial result to
        // the right scale.
        R.geswert = DiagrammGesWert(e.data(), 0, kDiagrammBandPositionen - 1, 12, 6);
        R.anzwert = n;
    }
    R.geswert = DiagrammGesWert(e.data(), 0, kDiagrammBandPositionen - 1, 12, 6);
    // During the run anzwert was the number of bands asked; at the end it becomes the number of
    // positions with at least one worked entry. Ten bands of which six have a count give 6.
    R.anzwert = 0;
    for (Integer i = 0; i < kDiagrammBandPositionen; ++i)
        if (e[i * 12] > 0) ++R.anzwert;
}

// Works like VorbereitungDiagrammBand with the roles swapped: the band list stays fixed and the
// mode changes with the position. With single modes the position stands for a mode name, and the
// names are kept for GetMode.
void TStatControlDiagrammFkt::VorbereitungDiagrammMode(TStatDiagrammRec& R, TdbQSO& q, Integer RNr) {
    R.anzwert = 0;
    R.geswert = 0;
    R.anzbalken = AnzBalken(R);
    if (!R.arrModeS) R.arrModeS = std::make_unique<TarrModeS>();
    R.arrModeS->fill(String());
    if (!R.ErgebnisModi) R.ErgebnisModi = std::make_unique<TarrMode>();
    R.ErgebnisModi->fill(0);
    TarrMode& e = *R.ErgebnisModi;
    Fortschritt(R, 0, 13, String(), RNr);
    // The names come from the settings or, if none are given and single modes are wanted, from the
    // modes found in the project.
    String liste = R.Diagrammeinzelmodi;
    if (liste.empty() && R.MitEinzelmodi) {
        TStringList ts;
        Statistiken().GetProjectModes(R.dbProjectFest, &ts, nullptr);
        liste = ts.CommaText();
    }
    // Both sources may separate by commas; FindeWertCSV below is to see one separator only.
    std::replace(liste.begin(), liste.end(), u',', u';');
    TdbStatistik zaehler(eStatistikKV, R.dbProjectFest, eDBFlushNein, eTreiberSQLite);
    std::unique_ptr<TStringList> tsErgebnis;
    if (R.NurBestaetigtIOTADOK) {
        tsErgebnis = std::make_unique<TStringList>();
        tsErgebnis->SetDuplicates(dupIgnore);
        tsErgebnis->SetSorted(true);
    }
    if (R.Diagrammmodi.empty()) R.Diagrammmodi = Modi().alleModi();
    const Integer n = std::min<Integer>(Integer(R.Diagrammmodi.size()), kDiagrammModePositionen - 1);
    for (Integer i = 1; i <= n; ++i) {
        Spur(u"TStatControlDiagrammFkt.VorbereitungDiagrammMode " + Z(i) + u"/" + Z(n));
        String einzel;
        if (R.MitEinzelmodi) {
            // Takes the i-th name, counted from 1. An empty result means the list is used up, and
            // the loop ends before counting that position.
            einzel = Strings().FindeWertCSV(i, liste, true);
            (*R.arrModeS)[i] = einzel;
            if (einzel.empty()) break;
            if (!Fortschritt(R, 1, -1, einzel, RNr)) break;
        } else if (!Fortschritt(R, 1, -1, GetMode(R, i), RNr)) {
            break;
        }
        const String mode(1, R.Diagrammmodi[i - 1]);
        auto zaehle = [&](const String& marken, bool nurconf, bool ez, TStringList* counter, Integer& conf,
                          Integer& wkd) {
            if (AusQSOs(R))
                Statistiken().getListeFromQSO(R.StatWas, R.DiagrammStatDXCC, R.Diagrammbaender, mode, marken,
                                              R.dbProjectFest, tsErgebnis.get(), conf, wkd, nullptr,
                                              R.RecLogCheckValues, R.DiagrammDatumVon, R.DiagrammDatumBis,
                                              R.MitEinzelmodi, false, false, einzel, String(), nurconf, R.MitDeleted_,
                                              R.NurBestaetigtIOTADOK, eStatViewModi, &q, nullptr, nullptr, ez,
                                              counter);
            else
                Statistiken().getListeSQL(ZaehlSet(R), R.DiagrammStatDXCC, R.Diagrammbaender, mode, marken,
                                          R.dbProjectFest, tsErgebnis.get(), conf, wkd, R.MitEinzelmodi, einzel,
                                          nurconf, false, String(), R.MitDeleted_, eStatViewModi, &zaehler, ez,
                                          counter);
        };
        ZaehlePosition(R, zaehle, StatIn(stUebersicht, R.StatWas) && !tsErgebnis, &e[size_t(i) * 12]);
        R.geswert = DiagrammGesWert(e.data(), 0, kDiagrammModePositionen - 1, 12, 6);
        R.anzwert = n;
    }
    R.geswert = DiagrammGesWert(e.data(), 0, kDiagrammModePositionen - 1, 12, 6);
    // As with the bands, the provisional number gives way to the number of modes with a worked
    // count.
    R.anzwert = 0;
    for (Integer i = 0; i < kDiagrammModePositionen; ++i)
        if (e[i * 12] > 0) ++R.anzwert;
}

// Turns a day and hour into a running number, so that later periods have larger numbers and a
// range can be measured by subtraction. March 2026 is 2026 × 12 + 3 = 24315. Words not listed here
// are treated as years. SlotTage is the way back.
Integer TStatControlDiagrammFkt::ZeitSlot(const String& zeitraum, Integer datum, Integer stunde) {
    Integer d, m, y;
    Dates().DateToDMY(datum, d, m, y);
    if (Ist(zeitraum, u"Stunden")) return datum * 24 + stunde;
    if (Ist(zeitraum, u"Tage")) return datum;
    // Uses the year of the week, not of the date. 29 December 2025 is in week 1 of 2026 and gets
    // 2026 × 53 + 1 = 107379; with the calendar year it would land at the start of 2025.
    if (Ist(zeitraum, u"Wochen")) return WochenJahr(datum) * 53 + Dates().GetKW(datum);
    if (Ist(zeitraum, u"Monate")) return y * 12 + m;
    if (Ist(zeitraum, u"Vierteljahre")) return y * 4 + Dates().GetVJahr(datum);
    return y;
}

// Gives the first and last day of a slot made by ZeitSlot. False means the slot has no days of its
// own or its dates cannot be formed; von and bis are then not to be used.
bool TStatControlDiagrammFkt::SlotTage(const String& zeitraum, Integer i, Integer& von, Integer& bis) {
    ToDates& D = Dates();
    if (Ist(zeitraum, u"Stunden")) {
        // The hour is lost here; the caller recovers it as i % 24.
        von = bis = i / 24;
    } else if (Ist(zeitraum, u"Tage")) {
        von = bis = i;
    } else if (Ist(zeitraum, u"Wochen")) {
        // Week 53 of year y is y × 53 + 53: the slot decodes from i − 1.
        const Integer y = (i - 1) / 53, w = (i - 1) % 53 + 1;
        // Slot 107378 decodes to week 53 of 2025. Its Monday would be 30 December 2024 + 52 × 7
        // days = 29 December 2025, which already starts week 1 of 2026, so the test below refuses
        // it.
        von = Woche1Montag(y) + (w - 1) * 7;
        bis = von + 6;
        // Week 53 of a year with 52 weeks is week 1 of the next: no days of its own.
        if (von >= Woche1Montag(y + 1)) return false;
    } else if (Ist(zeitraum, u"Monate")) {
        // December is the 12th month and therefore divides evenly: 24312 gives remainder 0 and
        // year 2026, which is corrected to month 12 of 2025.
        Integer m = i % 12, y = i / 12;
        if (m == 0) {
            m = 12;
            --y;
        }
        von = D.DMYtoDate(1, m, y);
        bis = D.DMYtoDate(D.DaysInMonth(m, y), m, y);
    } else if (Ist(zeitraum, u"Vierteljahre")) {
        // The fourth quarter has the same edge: 8104 gives remainder 0 and year 2026, corrected to
        // quarter 4 of 2025, that is 1 October to 31 December.
        Integer q = i % 4, y = i / 4;
        if (q == 0) {
            q = 4;
            --y;
        }
        von = D.DMYtoDate(1, (q - 1) * 3 + 1, y);
        bis = D.DMYtoDate(D.DaysInMonth(q * 3, y), q * 3, y);
    } else {
        von = D.DMYtoDate(1, 1, i);
        bis = D.DMYtoDate(31, 12, i);
    }
    return von != BadDate && bis != BadDate;
}

// Fills one pair of numbers per calendar slot between the first and last QSO. It finds the range,
// coarsens the resolution until it fits, numbers the slots, and then counts either with one
// grouped query or with a query per slot.
void TStatControlDiagrammFkt::VorbereitungDiagrammZeit(TStatDiagrammRec& R, TdbQSO& q, Integer RNr) {
    R.anzwert = 0;
    R.geswert = 0;
    R.anzbalken = AnzBalken(R);
    const enumStatViewMode sicht = R.DiagrammTyp == eDiagrammTypZeitKumm ? eStatViewZeitKumm
                                   : R.DiagrammTyp == eDiagrammTypZeitNeu ? eStatViewZeitNeu
                                                                          : eStatViewZeit;
    const enumsetStatTyp was = ZaehlSet(R);
    ToDates& D = Dates();
    // Takes the hour from the first two characters of the time field. Too short or unreadable text
    // counts as hour 0, and values are held within 0 to 23.
    auto stunde = [&] {
        const String t = q.LbGet(28);
        return t.size() >= 2 ? std::clamp(StrToIntDef(t.substr(0, 2), 0), 0, 23) : 0;
    };
    // The range: the first and the last QSO in date order, within the settings' dates. A
    // logbook without QSOs has the one slot of today.
    Integer bis = D.Today(), bisStunde = 0, von = bis, vonStunde = 0;
    if (q.Letzte(eKDatum, eDBLimit1)) {
        const Integer d = D.DateStringToDate(q.LbGet(1), u"yyyy-mm-dd");
        // An unreadable date leaves today as the end of the range.
        if (d != BadDate && d > 0) bis = d;
        bisStunde = stunde();
        // Makes the range one day long in case the search for the first QSO finds nothing.
        von = bis;
        // Only dates greater than "0" are searched, so that records with an empty date do not come
        // up as the first QSO.
        const String ab = oMatchQSO ? oMatchQSO->ErstelleSQL(1, eMatchGroesserAls, u"0", &R.dbProjectFest->QSOSicht(),
                                                             false, eStrNoTest)
                                    : String();
        if (q.Erste(eKDatum, eDBLimit1, ab)) {
            const Integer e = D.DateStringToDate(q.LbGet(1), u"yyyy-mm-dd");
            // If the first date cannot be read, the range starts on 1 January 1950.
            von = e != BadDate && e > 0 ? e : D.DMYtoDate(1, 1, 1950);
            vonStunde = stunde();
        }
    }
    // The dates from the settings can only narrow the range; 0 means no limit. If the limits leave
    // nothing, the next lines shrink the range to a single day.
    if (R.DiagrammDatumBis > 0 && R.DiagrammDatumBis < bis) bis = R.DiagrammDatumBis;
    if (R.DiagrammDatumVon > 0 && R.DiagrammDatumVon > von) von = R.DiagrammDatumVon;
    if (von > bis) von = bis;
    // Coarsening: a resolution whose slots would not fit the block steps on to the next; days
    // step on to weeks like hours, so that no range writes past the block.
    const String vorher = R.Zeitraum;
    // For hours the limit of 99000 slots is reached after 4125 days, a little over eleven years.
    auto zuGross = [&] {
        return ZeitSlot(R.Zeitraum, bis, bisStunde) - ZeitSlot(R.Zeitraum, von, vonStunde) > 99000;
    };
    // The order makes this a chain: each line tests the word the line before may have set, so one
    // pass can go from hours through weeks and months to years.
    if ((Ist(R.Zeitraum, u"Stunden") || Ist(R.Zeitraum, u"Tage")) && zuGross()) R.Zeitraum = Uebersetze(u"Wochen");
    if (Ist(R.Zeitraum, u"Wochen") && zuGross()) R.Zeitraum = Uebersetze(u"Monate");
    if (Ist(R.Zeitraum, u"Monate") && zuGross()) R.Zeitraum = Uebersetze(u"Vierteljahre");
    if (Ist(R.Zeitraum, u"Vierteljahre") && zuGross()) R.Zeitraum = Uebersetze(u"Jahre");
    // An unknown or empty word becomes years, in line with the last branch of ZeitSlot and
    // SlotTage.
    if (!Ist(R.Zeitraum, u"Stunden") && !Ist(R.Zeitraum, u"Tage") && !Ist(R.Zeitraum, u"Wochen") &&
        !Ist(R.Zeitraum, u"Monate") && !Ist(R.Zeitraum, u"Vierteljahre"))
        R.Zeitraum = Uebersetze(u"Jahre");
    // The user is told only if a given resolution was replaced; filling in an empty one stays
    // silent.
    if (R.Zeitraum != vorher && !vorher.empty())
        Messages().qkAchtung(String(), Uebersetze(u"Zeitauflösung zu gering. Es wird neu aufgelöst auf ") +
                                           R.Zeitraum + u".");
    R.ZeitOffset = 0;
    R.erstzeit = ZeitSlot(R.Zeitraum, von, vonStunde);
    R.letztzeit = ZeitSlot(R.Zeitraum, bis, bisStunde);
    // If even this range exceeds the block, the newest slots are kept and the oldest dropped, so
    // that exactly kDiagrammZeitSlots remain.
    if (R.letztzeit - R.erstzeit >= kDiagrammZeitSlots) R.erstzeit = R.letztzeit - kDiagrammZeitSlots + 1;
    if (!R.ErgebnisZeit) R.ErgebnisZeit = std::make_unique<TArrayZeit>();
    R.ErgebnisZeit->fill(0);
    TArrayZeit& e = *R.ErgebnisZeit;
    const Integer anz = R.letztzeit - R.erstzeit + 1;
    Fortschritt(R, 0, anz, String(), RNr);
    // Cleared here and again on both ways out, so that cumulated values of one diagram do not
    // reach the next.
    Statistiken().LoescheKummulativ();
    std::unique_ptr<TStringList> tsErgebnis;
    const bool stunden = Ist(R.Zeitraum, u"Stunden");
    // The series of all entries counted by periods: one grouped query over the whole range gives
    // every period's numbers (the same rows as one query per period would count).
    if (R.DiagrammTyp == eDiagrammTypZeitAlle && !R.NurBestaetigtIOTADOK) {
        // The loops step over slots without days, such as a week 53 at the edge of the range. If
        // neither finds a day, both stay 0, the query is not run and the series remains at zero.
        Integer ab = 0, bisTag = 0, v = 0, b = 0;
        // The days of the first and the last period bound the query, as the periods' own days do.
        for (Integer i = R.erstzeit; i <= R.letztzeit && !ab; ++i)
            if (SlotTage(R.Zeitraum, i, v, b)) ab = v;
        for (Integer i = R.letztzeit; i >= R.erstzeit && !bisTag; --i)
            if (SlotTage(R.Zeitraum, i, v, b)) bisTag = b;
        Spur(u"TStatControlDiagrammFkt.VorbereitungDiagrammZeit " + Z(R.erstzeit) + u"/" + Z(R.letztzeit));
        std::vector<ToStatistiken::TZeitreihenZeile> zeilen;
        if (ab > 0 && bisTag >= ab && Fortschritt(R, 1, -1, Z(1) + u"/" + Z(anz), RNr) &&
            Statistiken().getZeitreiheFromQSO(was, R.DiagrammStatDXCC, R.Diagrammbaender, R.Diagrammmodi,
                                              R.Diagrammbestaetigtzeichen, R.dbProjectFest, R.RecLogCheckValues, ab,
                                              bisTag, R.MitEinzelmodi, R.Diagrammeinzelmodi, R.MitDeleted_, stunden, &q,
                                              zeilen)) {
            // For QSOs the rows carry numbers to add up. For anything else, calls included, a row
            // only says that a value occurred on a day.
            const bool qsos = StatIn(stUebersicht, was) && !StatIn(stCall, was);
            // Rows come by value and day, so a value's periods rise: it counts once per period.
            const String* wert = nullptr;
            Integer letzterW = -1, letzterC = -1;
            for (const auto& z : zeilen) {
                const Integer slot = ZeitSlot(R.Zeitraum, z.tag, std::max<Integer>(z.stunde, 0));
                // The query is bounded by whole days, so with hours a row can lie before the first
                // or after the last slot, where e[k * 2] would be no place of this series.
                if (slot < R.erstzeit || slot > R.letztzeit) continue;
                const Integer k = slot - R.erstzeit;
                if (qsos) {
                    e[k * 2] += z.qsos;
                    e[k * 2 + 1] += z.qsosConf;
                    continue;
                }
                if (!wert || *wert != z.wert) {
                    // Points into zeilen, which does not change during the loop. A new value
                    // starts with no slot counted yet.
                    wert = &z.wert;
                    letzterW = letzterC = -1;
                }
                // For months, one value on 3 March, 20 March and 2 April 2026 gives the slots
                // 24315, 24315 and 24316: March and April each go up by 1.
                if (letzterW != slot) {
                    ++e[k * 2];
                    letzterW = slot;
                }
                // Remembered apart from worked, because the confirmed row may be a later one in a
                // slot that already counts as worked.
                if (z.bestaetigt && letzterC != slot) {
                    ++e[k * 2 + 1];
                    letzterC = slot;
                }
            }
        }
        Statistiken().LoescheKummulativ();
        R.geswert = DiagrammGesWert(e.data(), 0, anz - 1, 2, 1);
        R.anzwert = anz;
        return;
    }
    // Used for the new and cumulative series and whenever only confirmed ones count. The slots
    // have to run in ascending order, since each cumulative total builds on the one before.
    for (Integer i = R.erstzeit; i <= R.letztzeit; ++i) {
        const Integer k = i - R.erstzeit;
        Spur(u"TStatControlDiagrammFkt.VorbereitungDiagrammZeit " + Z(i) + u"/" + Z(R.letztzeit));
        if (!Fortschritt(R, 1, -1, Z(k + 1) + u"/" + Z(anz), RNr)) break;
        Integer sv = 0, sb = 0;
        String zusatz;
        if (SlotTage(R.Zeitraum, i, sv, sb)) {
            if (stunden && oMatchQSO) {
                // SlotTage has given only the day, so the hour goes into the query as a condition:
                // hour 7 becomes from "0700" to below "0800". For hour 23 the upper limit is
                // "2400", which as text is still above "2359". The closing AND joins it to the
                // conditions that follow.
                const Integer h = i % 24;
                const TQSOProjekt* p = &R.dbProjectFest->QSOSicht();
                zusatz = Strings().strCombine(
                             u"AND",
                             oMatchQSO->ErstelleSQL(28, eMatchGroesserGleich, Zwei(h) + u"00", p, true, eStrNoTest),
                             oMatchQSO->ErstelleSQL(28, eMatchKleinerAls, Zwei(h + 1) + u"00", p, true, eStrNoTest)) +
                         u" AND ";
            }
            // Created at the first slot that needs it and then kept for the whole series, not
            // renewed per slot.
            if (R.NurBestaetigtIOTADOK && !tsErgebnis) {
                tsErgebnis = std::make_unique<TStringList>();
                tsErgebnis->SetDuplicates(dupIgnore);
                tsErgebnis->SetSorted(true);
            }
            std::unique_ptr<TStringList> counter;
            if (!tsErgebnis) counter = std::make_unique<TStringList>();
            Integer conf = 0, wkd = 0;
            Statistiken().getListeFromQSO(was, R.DiagrammStatDXCC, R.Diagrammbaender, R.Diagrammmodi,
                                          R.Diagrammbestaetigtzeichen, R.dbProjectFest, tsErgebnis.get(), conf, wkd,
                                          nullptr, R.RecLogCheckValues, sv, sb, R.MitEinzelmodi,
                                          R.DiagrammTyp != eDiagrammTypZeitAlle,
                                          R.DiagrammTyp == eDiagrammTypZeitKumm, R.Diagrammeinzelmodi, zusatz, false,
                                          R.MitDeleted_, R.NurBestaetigtIOTADOK, sicht, &q, nullptr, nullptr,
                                          R.EinzelQSLrs, counter.get());
            e[k * 2] = wkd;
            e[k * 2 + 1] = conf;
            // With a counter list its entries replace wkd and conf altogether; a missing entry
            // counts as 0.
            if (counter) {
                e[k * 2] = ZahlAus(*counter, 0);
                e[k * 2 + 1] = ZahlAus(*counter, 1);
                // The list holds the slot's own numbers, so the total so far is added: 3, 2 and 4
                // new ones become 3, 5 and 9.
                if (R.DiagrammTyp == eDiagrammTypZeitKumm && k > 0) {
                    e[k * 2] += e[(k - 1) * 2];
                    e[k * 2 + 1] += e[(k - 1) * 2 + 1];
                }
            }
        } else if (R.DiagrammTyp == eDiagrammTypZeitKumm && k > 0) {
            // A slot without days of its own (week 53 of a short year) carries the total on.
            e[k * 2] = e[(k - 1) * 2];
            e[k * 2 + 1] = e[(k - 1) * 2 + 1];
        }
        R.geswert = DiagrammGesWert(e.data(), 0, k, 2, 1);
        R.anzwert = anz;
    }
    Statistiken().LoescheKummulativ();
    R.geswert = DiagrammGesWert(e.data(), 0, anz - 1, 2, 1);
    R.anzwert = anz;
}

namespace {
// Length of the axis for recurring periods. Both words for days mean the seven weekdays here, and
// years are the ten possible last digits. An unknown word keeps the number already stored.
Integer PeriodenAnz(const String& z, Integer alt) {
    if (Ist(z, u"Stunden")) return 24;
    if (Ist(z, u"Wochentage") || Ist(z, u"Tage")) return 7;
    if (Ist(z, u"Wochen")) return 53;
    if (Ist(z, u"Monate")) return 12;
    if (Ist(z, u"Vierteljahre")) return 4;
    if (Ist(z, u"Jahre")) return 10;
    return alt;
}
}  // namespace

// Counts by recurring period across all years, so that every March falls into the same slot.
// Weekdays and weeks are worked out from the date of each QSO in a walk over the table; the other
// periods can be written as a query condition and take one query each.
void TStatControlDiagrammFkt::VorbereitungDiagrammZeitraum(TStatDiagrammRec& R, TdbQSO& q,
                                                           const TStringList* prefixe, Integer feld, Integer RNr) {
    // Flags for the value being walked: in which slots it was worked and in which confirmed. They
    // turn several QSOs in one slot into a single count.
    std::vector<char> fw(kDiagrammZeitSlots, 0), fb(kDiagrammZeitSlots, 0);
    const enumsetStatTyp was = ZaehlSet(R);
    std::unique_ptr<TStringList> tsErgebnis;
    if (R.NurBestaetigtIOTADOK) {
        tsErgebnis = std::make_unique<TStringList>();
        tsErgebnis->SetDuplicates(dupIgnore);
        tsErgebnis->SetSorted(true);
    }
    R.anzwert = 0;
    R.geswert = 0;
    R.anzbalken = AnzBalken(R);
    if (!R.ErgebnisZeit) R.ErgebnisZeit = std::make_unique<TArrayZeit>();
    R.ErgebnisZeit->fill(0);
    TArrayZeit& e = *R.ErgebnisZeit;
    const String& z = R.Zeitraum;
    if (Ist(z, u"Wochentage") || Ist(z, u"Tage") || Ist(z, u"Wochen")) {
        const bool wochen = Ist(z, u"Wochen");
        const TArt art = ArtVon(R);
        Fortschritt(R, 0, q.Zaehle(String(), u"*"), String(), RNr);
        // Closes a value by adding 1 to each slot it was seen in. The limit of 100 matches the
        // slot test further down.
        auto addiere = [&] {
            for (Integer s = 0; s <= 100; ++s) {
                if (fw[s]) ++e[s * 2];
                if (fb[s]) ++e[s * 2 + 1];
            }
        };
        String aktuell;
        bool hat = false;
        Integer n = 0;
        ToStatistiken::TPrefixMerker merker;
        // The key sorts the walk by the counted value. The grouping depends on it: a value that
        // came up again after another one would be counted twice.
        for (bool ok = q.Erste(art.key, eDBLimitAll, String()); ok; ok = q.Naechste(false, true)) {
            ++n;
            // Every 1000 QSOs the provisional numbers are brought up to date and the run can be
            // cancelled. The value still open is not yet included.
            if (n % 1000 == 0) {
                Spur(u"TStatControlDiagrammFkt.VorbereitungDiagrammZeitraum " + Z(n));
                R.geswert = DiagrammGesWert(e.data(), 0, 100, 2, 1);
                R.anzwert = PeriodenAnz(z, R.anzwert);
                if (!Fortschritt(R, 1, n, q.LbGet(1), RNr)) break;
            }
            String qsls, wert;
            // Besides the yes or no, this returns the counted value in wert and the confirmation
            // in qsls. merker is kept outside the loop and handed to each call.
            if (!Statistiken().TestQSOStatEinstellungen(true, R.RecLogCheckValues, R.dbProjectFest, &q, nullptr,
                                                        nullptr, R.DiagrammDatumVon, R.DiagrammDatumBis,
                                                        R.DiagrammStatDXCC, was, prefixe, qsls,
                                                        R.Diagrammbestaetigtzeichen, feld, wert, &merker))
                continue;
            if (!TestQSOBandMode(q, R.Diagrammbaender, R.Diagrammmodi, R.Diagrammeinzelmodi, nullptr,
                                 R.MitEinzelmodi))
                continue;
            // A change of value closes the previous one. When QSOs are counted, each QSO closes
            // the one before: two on Monday and one on Tuesday for the same value give 2 and 1,
            // otherwise 1 and 1.
            if (!hat || wert != aktuell || (StatIn(stUebersicht, R.StatWas) && R.AuswertungQSOCall)) {
                if (hat) addiere();
                aktuell = wert;
                hat = true;
                std::fill(fw.begin(), fw.end(), 0);
                std::fill(fb.begin(), fb.end(), 0);
            }
            const Integer datum = Dates().DateStringToDate(q.LbGet(1), u"yyyy-mm-dd");
            if (datum == BadDate || datum <= 0) continue;
            Integer slot;
            if (wochen) {
                slot = Dates().GetKW(datum);
            } else {
                const Integer dow = Dates().DayOfWeek(datum);
                // Sunday moves from 0 to 7, so the week runs from Monday 1 to Sunday 7.
                slot = dow == 0 ? 7 : dow;
            }
            if (slot < 0 || slot > 100) continue;
            fw[slot] = 1;
            if (qsls == u"J") fb[slot] = 1;
        }
        // The last value has no successor to close it, so it is added here, also after a cancelled
        // walk.
        if (hat) addiere();
        R.geswert = DiagrammGesWert(e.data(), 0, 100, 2, 1);
    } else {
        // The periods are numbered from 1, except years, which use the last digit 0 to 9. An
        // unknown word leaves 0 to 0: a single pass without a condition.
        Integer erst = 0, letzt = 0;
        if (Ist(z, u"Stunden")) erst = 1, letzt = 24;
        else if (Ist(z, u"Monate")) erst = 1, letzt = 12;
        else if (Ist(z, u"Vierteljahre")) erst = 1, letzt = 4;
        else if (Ist(z, u"Jahre")) erst = 0, letzt = 9;
        R.erstzeit = erst;
        R.letztzeit = letzt;
        const Integer anz = letzt - erst + 1;
        Fortschritt(R, 0, anz, String(), RNr);
        auto qs = [](const String& s) { return Strings().QuotedStr(s); };
        // The underscores stand for one character each: four for the year, two for the day. March
        // becomes "____03__".
        auto monat = [&](Integer m) { return u"(QSO_DATE like " + qs(u"____" + Zwei(m) + u"__") + u")"; };
        for (Integer s = erst; s <= letzt; ++s) {
            Spur(u"TStatControlDiagrammFkt.VorbereitungDiagrammZeitraum " + Z(s) + u"/" + Z(letzt));
            if (!Fortschritt(R, 1, -1, Z(s - erst + 1) + u"/" + Z(anz), RNr)) break;
            String bed;
            // Hour 8 covers "0700" to below "0800", as the numbering starts at 1. Quarter 2 joins
            // the months 4, 5 and 6. Year digit 6 becomes "___6%" and takes in 1996, 2006 and 2016
            // together.
            if (Ist(z, u"Stunden"))
                bed = u"(TIME_ON >= " + qs(Zwei(s - 1) + u"00") + u") AND (TIME_ON < " + qs(Zwei(s) + u"00") + u")";
            else if (Ist(z, u"Monate"))
                bed = monat(s);
            else if (Ist(z, u"Vierteljahre"))
                bed = u"(" + monat(s * 3 - 2) + u" OR " + monat(s * 3 - 1) + u" OR " + monat(s * 3) + u")";
            else if (Ist(z, u"Jahre"))
                bed = u"(QSO_DATE like " + qs(u"___" + Z(s) + u"%") + u")";
            if (!bed.empty()) bed += u" AND ";
            std::unique_ptr<TStringList> counter;
            if (!tsErgebnis) counter = std::make_unique<TStringList>();
            Integer conf = 0, wkd = 0;
            Statistiken().getListeFromQSO(was, R.DiagrammStatDXCC, R.Diagrammbaender, R.Diagrammmodi,
                                          R.Diagrammbestaetigtzeichen, R.dbProjectFest, tsErgebnis.get(), conf, wkd,
                                          nullptr, R.RecLogCheckValues, R.DiagrammDatumVon, R.DiagrammDatumBis,
                                          R.MitEinzelmodi, false, false, R.Diagrammeinzelmodi, bed, false,
                                          R.MitDeleted_, R.NurBestaetigtIOTADOK, eStatViewZeitraum, &q, nullptr,
                                          nullptr, R.EinzelQSLrs, counter.get());
            // The period number is the index, without a shift: March is at e[6] and e[7].
            e[s * 2] = wkd;
            e[s * 2 + 1] = conf;
            // Here the size is tested, so a short list leaves the values from wkd and conf in
            // place, unlike in the time series.
            if (counter) {
                if (counter->Count() > 0) e[s * 2] = ZahlAus(*counter, 0);
                if (counter->Count() > 1) e[s * 2 + 1] = ZahlAus(*counter, 1);
            }
            R.geswert = DiagrammGesWert(e.data(), 0, letzt, 2, 1);
            R.anzwert = PeriodenAnz(z, R.anzwert);
        }
        R.geswert = DiagrammGesWert(e.data(), 0, letzt, 2, 1);
    }
    // Set once more for both branches, so the axis has its full length even if the loop was
    // cancelled or never reported.
    R.anzwert = PeriodenAnz(z, R.anzwert);
}
