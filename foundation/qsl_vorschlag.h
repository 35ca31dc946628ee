// QSL suggestion: marks a QSO on its own for sending a QSL card, following the QSL settings.
// The QSO, logbook and statistics tables live in later layers; they reach this rule through the
// narrow interfaces below, which those layers implement.
#pragma once

#include "foundation/services.h"
#include "platform/rtl/types.h"

#include <memory>

// A QSO record (TdbQSO). Field numbers: 2 call, 3 DXCC, 7 DOK, 10 IOTA, 12 QSL received,
// 13 QSL sent, 14 mode code, 15 band code, 16 mode name, 60..65 statistics fields 1..6, 69 LDK.
class IQSLQso {
public:
    virtual ~IQSLQso() = default;
    virtual String LbGet(Integer Wert) const = 0;
    // With a check character: that character when the status (in capitals) holds it, else 0;
    // with check 0 and field 12: "J" when the QSO counts as confirmed.
    virtual Char getQSLRS(Integer Wert, Char check) const = 0;
    virtual void setQSLRS(Integer Wert, Char csetzen, Char cloeschen, bool EMail) = 0;
    virtual String getHauptKeyStr() const = 0;
};

// A QSO table object of the logbook, ordered by call.
class IQSLQsoSuche {
public:
    virtual ~IQSLQsoSuche() = default;
    // Positions on the first QSO for the call with the extra SQL condition; false when none.
    virtual bool SearchCall(const String& call, const String& sqlZusatz) = 0;
    virtual bool Naechste() = 0;
    virtual const IQSLQso& Aktuell() const = 0;
};

// The logbook's worked/confirmed counters (TdbStatistik). Kategorie 0..9 = stDXCC, stDOK, stLDK,
// stIOTA, stLog1..stLog6.
class IQSLStatistik {
public:
    virtual ~IQSLStatistik() = default;
    virtual bool FindeModeBandName(Integer Kategorie, const String& Modecode, Char BandCode, const String& SName) = 0;
    virtual bool SearchNameBandMode(Integer Kategorie, const String& SName) = 0;
    virtual bool SearchName(Integer Kategorie, const String& SName) = 0;
    virtual bool Naechste() = 0;
    virtual String SName() const = 0;
    virtual Char BandCode() const = 0;
    virtual bool confirm() const = 0;  // the current entry is confirmed
};

// A logbook (TdbProjectBase) with what the rule needs of it.
class IQSLLogbuch {
public:
    virtual ~IQSLLogbuch() = default;
    virtual bool AutoQSL() const = 0;  // automatic-QSL switch of the QSO-entry presets
    virtual std::unique_ptr<IQSLQsoSuche> OeffneQSOs() = 0;
    virtual std::unique_ptr<IQSLStatistik> OeffneStatistik() = 0;
    // ToMatchQSO.ErstelleSQL for "call equals" (field 2, eMatchGleich, querytable, eStrNoTest).
    virtual String ErstelleSQLCall(const String& call) = 0;
};

// Writes the suggestion into the QSL-sent status; true when written.
bool SetzeQSLVorschlag(IQSLLogbuch& logbuch, IQSLQso& qso, bool ausImport, IQSLQsoSuche* dbQSO,
                       IQSLStatistik* statistik, bool ueberschreiben);
// QSLsentAutoQSL when a QSL is suggested, "N" for "no QSL", 0 otherwise.
Char ErmittleQSLVorschlag(IQSLLogbuch& logbuch, const IQSLQso& qso, bool ausImport, IQSLQsoSuche* dbQSO,
                          IQSLStatistik* statistik);
