// The QSL suggestion list: further QSOs with the same station that still wait for a card, as
// numbered entries "+n)<row text>[<main key>]", and the sent mark for the entries kept.
//
// The logbook side is reached through the narrow interfaces below; the QSO tables fill them.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <functional>
#include <memory>
#include <vector>

enum enumVorschlagMatch { eVorschlagMatchGleich, eVorschlagMatchUngleich, eVorschlagMatchEnthaeltNicht };

// A QSO table object of a logbook, walked in call-sign key order.
class IQSLVorschlagTabelle {
public:
    virtual ~IQSLVorschlagTabelle() = default;
    // First QSO in call-sign order meeting the SQL condition (empty: the whole table).
    virtual bool Erste(const String& sqlBedingung) = 0;
    virtual bool Naechste() = 0;
    virtual Integer Zaehle(const String& sqlBedingung) = 0;
    virtual String LbGet(Integer feld) = 0;  // 2 call, 13 QSL-sent marks, 59 QSO number
    virtual String ZeilenText() = 0;         // the row as the logbook's list shows it
    virtual String getHauptKeyStr() = 0;
    virtual bool FindWithHauptKeyStr(const String& key) = 0;
    virtual void setQSLRS(Integer feld, Char zeichen, bool EMail) = 0;
    virtual bool Change() = 0;
};

// A logbook: its parameters, its SQL conditions and its QSO tables.
class IQSLVorschlagLogbuch {
public:
    virtual ~IQSLVorschlagLogbuch() = default;
    virtual Byte DateiTyp() = 0;  // 9: the program's own logbooks
    virtual String ImportDatei() = 0;
    virtual String ErstelleSQL(Integer feld, enumVorschlagMatch vergleich, const String& wert) = 0;
    // logcheck false: the logbook's QSOs; true: the second QSO table of the log check.
    virtual std::unique_ptr<IQSLVorschlagTabelle> Tabelle(bool logcheck) = 0;
};

// The list reads the marks of the first QSL kind (QSLgesendet, QSLversenden) and QSLsentAutoQSL
// of the settings, and writes its trace lines to the trace monitor.
class TLabelQSLVorschlagslisteFkt : public TObject {
public:
    String ErstelleSQLBedingung(IQSLVorschlagLogbuch& dbProject, const String& call, Integer qsonr, Char qsls,
                                bool vormerker_ausschliessen);
    bool FindeEintraege(const String& call, Integer qsonr, IQSLVorschlagTabelle& dbQSO, IQSLVorschlagLogbuch& dbProject,
                        bool vormerker_ausschliessen);
    void ErstelleListe(IQSLVorschlagLogbuch& dbProject, TStrings& ts, const String& call, Integer qsonr, Char qsls,
                       bool vormerker_ausschliessen);
    void vSetQSLs(const TStrings* liste, IQSLVorschlagLogbuch& dbProject, bool vonlogcheck, Char ZeichenSetzen, bool EMail);

    // The main key of an entry: the text inside the last bracket pair; empty without one.
    static String KeyAusEintrag(const String& zeile);
};
extern TLabelQSLVorschlagslisteFkt* oLabelQSLVorschlagslisteFkt;
