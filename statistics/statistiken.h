// ToStatistiken: the program-wide statistics object. It names the statistic kinds (one kind out of
// a set, the stored letter of a kind, the display texts in seven forms) and keeps the caches of
// the evaluations between their calls. Everything here runs on the UI thread.
#pragma once

#include "core/settings/setup_station.h"
#include "platform/rtl/types.h"
#include "tables/small/statistik_typen.h"

#include <memory>
#include <vector>

class TCheckListBox;
class TControl;
class TFileSS;
class TImage;
class TLabel;
class TPanel;
class TqkForm;
class IStatistikKarte;
class TProgressBar;
class TdbProject;
class TdbCall;
class TdbQSO;
class TdbStatistik;
class TStringList;
class TStrings;

// The extended conditions of the statistics settings: field of the match list, operator code
// (1 to 10 in SQL, 11 "ähnlich" also in the per-QSO test), value.
using TStatCheckValues14 = decltype(ToSetupStatistik::ErweitertValues);

class ToStatistiken {
public:
    ToStatistiken();
    virtual ~ToStatistiken();
    ToStatistiken(const ToStatistiken&) = delete;
    ToStatistiken& operator=(const ToStatistiken&) = delete;

    // The one kind a set stands for, by a fixed priority; stDXCC when it holds none.
    enumStatTyp GetStatTypFromSet(enumsetStatTyp was) const;
    // The stored letter of a kind; 0 for the modifiers, the overview and stNone.
    char16_t GetStatChar(enumStatTyp was) const;
    // The letter of the kind GetStatTypFromSet picks ("X" for the empty set).
    char16_t GetStatCharSet(enumsetStatTyp was) const { return GetStatChar(GetStatTypFromSet(was)); }
    // The display text of a statistic in form typ 0 to 6 (name, the two captions "current" /
    // "all", inside a phrase, singular, plural); empty for forms from 7 on.
    String GetStatString(enumsetStatTyp was, Byte typ) const;

    // Period names and numbers of the chart settings: 0 "Stunden" … 5 "Jahre"; ZR names 1
    // "Wochentage" instead of "Tage". Unknown numbers give "Jahre", unknown names 5; a name is
    // read in the dictionary's language and in German, so stored names survive a language switch.
    static String i2Zeitraum(Integer i, bool ZR);
    static Integer Zeitraum2i(const String& s);

    // --- SQL filters (condition text without WHERE; empty = no restriction). Values are written
    // through the matcher or the one quoting routine, so the texts may also define a view.
    // The condition over a logbook's QSO table.
    String ErstelleSQLZusatzQSO(const String& suchbaender, const String& suchmodi, bool mitTestDatum,
                                const TStatCheckValues14& RecLogCheckValues, TdbProject* dbProjectFest,
                                Integer DatumVon, Integer DatumBis, const String& sstatdxcc, enumsetStatTyp statwas,
                                const String& statbestaetigtzeichen, Integer afeld, bool reporteinzelmodi,
                                const String& seinzelmodi, bool mitTestBestaetigt, bool MitDeleted,
                                enumsetStatViewMode eSetStatView) const;
    // The condition over a logbook's statistics counter table; tsprefixe (may be null) limits DXCC
    // and WAE rows to the entities before the first ";" of its lines.
    String ErstelleSQLZusatzStat(enumsetStatTyp was, const String& statdxcc, const String& Suchmodi,
                                 const String& Suchbaender, const String& seinzelmodi,
                                 const String& statBestaetigtZeichen, bool reporteinzelmodi, bool bestaetigt,
                                 bool workedohneconf, const TStrings* tsprefixe,
                                 enumsetStatViewMode eSetStatView) const;
    // Joins a caller's condition that begins with "OR"/"AND" (appended) or ends with one (put in
    // front, as written) onto a filter; any other condition leaves the filter as it is.
    static String VerbindeSQLZusatz(const String& filter, const String& zusatz);

    // --- the list query of a statistic over the logbook's counters (stUebersicht: over its QSOs).
    // With tsErgebnis the lines "name;x;mode;band" of the entries ("x" when confirmed) are
    // appended; else with tscountergebnis five numbers (worked, confirmed, by QSL kinds 1 to 3);
    // else only the totals. Entities count once however many QSL texts their rows carry.
    // dbStatistik may be null (one is opened for the call).
    void getListeSQL(enumsetStatTyp was, String statdxcc, const String& suchbaender, const String& suchmodi,
                     String statbestaetigtzeichen, TdbProject* dbProjectFest, TStringList* tsErgebnis,
                     Integer& confges, Integer& wkdges, bool reporteinzelmodi, const String& seinzelmodi,
                     bool nurconf, bool workedohneconf, const String& sqlzusatz2, bool MitDeleted,
                     enumStatViewMode eStatView, TdbStatistik* dbStatistik, bool einzelqslrs,
                     TStringList* tscountergebnis);

    // --- a statistic evaluated over the logbook's QSOs. With tsErgebnis one row
    // "entry;x;mode;band;locator;DXCC" per entry is appended (the walk); else the totals are
    // counted by SQL, with tscountergebnis also per QSL kind (five numbers); the time charts
    // (eStatViewZeitKumm, eStatViewZeitNeu) count one period from the time-series cache, an
    // entry in the period of its first QSO (worked) and of its first confirmed QSO (confirmed).
    // nurneuechecked excludes every entry worked (confirmed) before DatumVon; with neukumm their
    // numbers are added. A requested close of the program leaves every output as it was. dbQSO,
    // dbCall and dbCallNotiz may be null (opened for the call where needed).
    void getListeFromQSO(enumsetStatTyp was, String statdxcc, const String& suchbaender, const String& suchmodi,
                         const String& statbestaetigtzeichen, TdbProject* dbProjectFest, TStringList* tsErgebnis,
                         Integer& confges, Integer& wkdges, TProgressBar* progressreport,
                         const TStatCheckValues14& RecLogCheckValues, Integer DatumVon, Integer DatumBis,
                         bool reporteinzelmodi, bool nurneuechecked, bool neukumm, const String& sEinzelmodi,
                         const String& sqlzusatz2, bool nurConf, bool MitDeleted, bool nurbestaetigtIOTADOK,
                         enumStatViewMode eStatView, TdbQSO* dbQSO, TdbCall* dbCall, TdbCall* dbCallNotiz,
                         bool einzelqslrs, TStringList* tscountergebnis);

    // One row of a time series read in one query: a day (with stunden also an hour, else −1), a
    // value (empty when QSOs are counted, the overview without calls), whether one of its QSOs
    // of that day (hour) is confirmed, and the numbers of QSOs and of confirmed QSOs.
    struct TZeitreihenZeile {
        Integer tag = 0, stunde = -1;
        String wert;
        bool bestaetigt = false;
        Integer qsos = 0, qsosConf = 0;
    };
    // The counts of a whole time series in one query, as getListeFromQSO counts each of its
    // periods in the counter form (eStatViewZeit): the rows over DatumVon..DatumBis, grouped by
    // day (and hour) and value, ordered by value and day. A period's worked (confirmed) number
    // is the count of the values of its rows (of its confirmed rows), or, when QSOs are counted,
    // the sum of their QSOs (confirmed QSOs). Rows without a valid day are left out; false when
    // the program is to close or no query could be run.
    bool getZeitreiheFromQSO(enumsetStatTyp was, String statdxcc, const String& suchbaender, const String& suchmodi,
                             const String& statbestaetigtzeichen, TdbProject* dbProjectFest,
                             const TStatCheckValues14& RecLogCheckValues, Integer DatumVon, Integer DatumBis,
                             bool reporteinzelmodi, const String& sEinzelmodi, bool MitDeleted, bool stunden,
                             TdbQSO* dbQSO, std::vector<TZeitreihenZeile>& zeilen);

    // --- whether the current QSO of dbQSO takes part in a statistic: date range (inclusive),
    // extended conditions (up to the first empty field), DXCC of a district statistic, the
    // statistic value awert (set once reached), the entity list, the call's suffix mask. aQSLs is
    // "J" when the QSO counts as confirmed, set also when the result is false. dbCall and
    // dbCallNotiz (may be null) are the call's records for call-book fields in conditions.
    // merker (may be null) keeps the last entity looked up in tsPrefix_ for a walk that asks for
    // the same entities again and again with the list unchanged (a walk in the kind's key order).
    struct TPrefixMerker {
        const TStringList* liste = nullptr;
        String wert;
        bool drin = false;
    };
    bool TestQSOStatEinstellungen(bool mitTestDatum, const TStatCheckValues14& RecLogCheckValues,
                                  TdbProject* dbProjectFest, TdbQSO* dbQSO, TdbCall* dbCall, TdbCall* dbCallNotiz,
                                  Integer DatumVon, Integer DatumBis, const String& sstatdxcc, enumsetStatTyp statwas,
                                  const TStringList* tsPrefix_, String& aQSLs, const String& statbestaetigtzeichen,
                                  Integer afeld, String& awert, TPrefixMerker* merker = nullptr) const;

    // --- the bands, mode codes and mode names worked in a logbook (either target may be null),
    // in the order of the band and mode tables (mode names: of the query).
    void GetProjectModeCodes(TdbProject* dbProjectFest, TStrings* ts, TCheckListBox* CheckList) const;
    void GetProjectBandCodes(TdbProject* dbProjectFest, TStrings* ts, TCheckListBox* CheckList) const;
    void GetProjectModes(TdbProject* dbProjectFest, TStrings* ts, TCheckListBox* CheckList) const;
    // Ticks, unticks or reads the first check-list item named as the code; false when none is.
    bool SetChecklistModeCodesChecked(Char mc, TCheckListBox* checklist, bool b) const;
    bool SetChecklistBandCodesChecked(Char bc, TCheckListBox* checklist, bool b) const;
    bool GetChecklistModeCodesChecked(Char mc, TCheckListBox* checklist) const;
    bool GetChecklistBandCodesChecked(Char bc, TCheckListBox* checklist) const;

    // Drops the kept lists of the cumulative evaluations.
    void LoescheKummulativ();

    // --- the report of a statistic: without druck, html and aufkarte the totals into the two
    // labels; with druck the entries printed (html: as table rows written into Datei); with
    // aufkarte on the map. The entries of the last print, HTML or map report are kept with their
    // totals and used again while its settings stay the same. reportausqsoliste evaluates the
    // QSOs, else the counters (addierebaender: band by band, added up).
    void ReportStat(enumsetStatTyp was, String statdxcc, TLabel* lgearbeitet, TLabel* lbestaetigt,
                    const String& suchbaender, const String& suchmodi, bool druck, bool aufkarte, TPanel* panel,
                    TImage* imga, Integer rand, bool reportausqsoliste, bool reporteinzelmodi, TCheckListBox* checkmodi_,
                    const TStatCheckValues14& RecLogCheckValues, Integer DatumVon, Integer DatumBis,
                    bool Nurneuechecked, const String& statbestaetigtzeichen, TProgressBar* progressreport, bool html,
                    TFileSS* Datei, TdbProject* dbProjectFest, const String& seinzelmodi, bool addierebaender,
                    const String& druckcaption, TqkForm* statform, IStatistikKarte* karte, double punktskal,
                    bool MitDeleted, bool nurbestaetigtIOTADOK);
    // Drops the kept report, so that the next print, HTML or map report evaluates anew.
    void ResetReportStat();
    // The colour legend: "worked" and the five QSL kinds of the settings; a kind without name
    // hides its patch. Without panellegende the short form (labels of six characters at most).
    void InitPanelStatLegende(TControl* panellegende, TPanel* plegendegearbeitet, TPanel* plegendebestaetigt1,
                              TPanel* plegendebestaetigt2, TPanel* plegendebestaetigt3, TPanel* plegendebestaetigt4,
                              TPanel* plegendebestaetigt5, TLabel* llegendegearbeitet, TLabel* llegendebestaetigt1,
                              TLabel* llegendebestaetigt2, TLabel* llegendebestaetigt3, TLabel* llegendebestaetigt4,
                              TLabel* llegendebestaetigt5) const;

    std::unique_ptr<TStringList> tsaltwert_conf;
    std::unique_ptr<TStringList> tsaltwert_wkd;
    Integer Datumalt_wkd = 0;
    Integer Datumalt_conf = 0;
    std::unique_ptr<TStringList> tsergebnisreportstat;
    enumsetStatTyp altwas = 0;
    String altstatdxcc, altsuchbaender, altsuchmodi, altstatbestaetigtzeichen;
    Integer altprojectnr = 0;
    bool altreporteinzelmodi = false;
    String altseinzelmodi;
    bool altaufkarte = false;
    Integer altDatumvon = 0;
    Integer altDatumbis = 0;
    bool altnurneuechecked = false;
    bool altmitdeleted = false;
    bool altnurbestaetigtIOTADOK = false;
    // The totals of the kept report.
    Integer altwkdges = 0;
    Integer altconfges = 0;
    // Stop request of long list evaluations (the statistics window sets and clears it).
    bool GlobReportStop = false;
    std::unique_ptr<TStringList> tsDatumFeldQSL;

private:
    // ReportStat's work; it may raise (a printer that fails), ReportStat catches.
    void ReportStatLauf(enumsetStatTyp was, String statdxcc, TLabel* lgearbeitet, TLabel* lbestaetigt,
                        const String& suchbaender, const String& suchmodi, bool druck, bool aufkarte, TPanel* panel,
                        TImage* imga, Integer rand, bool reportausqsoliste, bool reporteinzelmodi,
                        TCheckListBox* checkmodi_, const TStatCheckValues14& RecLogCheckValues, Integer DatumVon,
                        Integer DatumBis, bool Nurneuechecked, const String& statbestaetigtzeichen,
                        TProgressBar* progressreport, bool html, TFileSS* Datei, TdbProject* dbProjectFest,
                        const String& seinzelmodi, bool addierebaender, const String& druckcaption, TqkForm* statform,
                        IStatistikKarte* karte, double punktskal, bool MitDeleted, bool nurbestaetigtIOTADOK);
    void ZaehleUebersicht(enumsetStatTyp was, const String& statdxcc, const String& suchbaender,
                          const String& suchmodi, String statbestaetigtzeichen, TdbProject* dbProjectFest,
                          Integer& confges, Integer& wkdges, bool reporteinzelmodi, const String& seinzelmodi,
                          bool nurconf, bool einzelqslrs, TStringList* tscountergebnis);
};

extern ToStatistiken* oStatistiken;
// The program-wide object, made by the module statistics.zaehler.
ToStatistiken& Statistiken();
