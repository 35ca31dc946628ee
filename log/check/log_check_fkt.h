// The log search engine TLogCheckFkt: the free search over up to 14 conditions, the classic search
// over the fields of TLCListe and the duplicate search. A search builds an SQL condition that
// preselects the candidates of the logbook's QSO table, tests every candidate again per QSO with
// the QSO matcher, and copies the hits into the logbook's scratch QSO table (its LogCheck column
// holding the extra result value). The engine keeps no state between calls; one program-wide
// instance, reached through LogCheckFkt().
//
// Everything runs on the UI thread, synchronously; OnFortschritt is the only call back into the
// window during a run.
#pragma once

#include "log/check/log_check_typen.h"
#include "platform/rtl/types.h"

class TdbProject;
class TdbQSO;

class TLogCheckFkt {
public:
    // The SQL condition of the free conditions (the stored form P when given, else the working
    // form PE), "(" ... ")" or empty; vollstaendig tells whether it expresses every row.
    String GetSQLZusatzFrei(TdbProject* dbProjectFest, const TRecLogCheckValues14* P,
                            const TRecLogCheckValuesErweitert14* PE, bool& vollstaendig, bool schnellsuche,
                            bool NurSQLFelder) const;
    // The free search: the scratch table holds the hits afterwards, lccaption their number.
    void DoLogCheck(String& lccaption, const TRecLogCheckValues14* P, const TRecLogCheckValuesErweitert14* PE,
                    bool rzdoppeltfrei, const String& kstring, bool erstqso, TdbProject* dbProjectFest,
                    const PFortschrittLogCheck& OnFortschritt) const;
    // sFZus: the column name of the LogCheck column; sZus: the value that kstring names for the
    // QSO dbqso stands on (empty when it names nothing).
    void GetZus(const String& kstring, TdbQSO& dbqso, String& sFZus, String& sZus) const;
    // Puts the extra result value that kstring names for the row ref of table t (the scratch table or
    // the logbook's own) into its LogCheck column, the values bound; false when nothing was written.
    bool SetzeLogCheck(TdbQSO& t, Integer ref, const String& kstring) const;
    // Writes the hit dbQSOLC stands on over the logbook QSO with the same main key; false when
    // there is none.
    bool LogCheckAendereZuvuzev(TdbProject* dbProjectFest, TdbQSO& dbQSOLC) const;

    // The SQL condition of the classic fields (not in parentheses, may begin with a blank).
    String GetSQLZusatzKlassisch(TdbProject* dbProjectFest, const TLCListe& RecLCListe, bool& vollstaendig,
                                 bool schnellsuche) const;
    // The classic search, or with eduplikate_c the duplicate search; KNr and KString are the
    // result-column choice.
    void sucheklassisch(String& LCCaption, const TLCListe& RecLCListe, TdbProject* dbProjectFest, bool eduplikate_c,
                        Byte& KNr, String& KString, const PFortschrittLogCheck& OnFortschritt) const;

    // Rewrites the decimal commas of the logbook's FREQ column with points; the rows changed.
    Integer NormalisiereFreq(TdbQSO& dbLog) const;
    // The value list of a value file: one value per line, a line without a comma gets one, the
    // last trailing comma goes; a missing or unreadable file gives an empty list.
    static String WerteAusDatei(const String& datei);
};

extern TLogCheckFkt* oLogCheckFkt;
TLogCheckFkt& LogCheckFkt();
