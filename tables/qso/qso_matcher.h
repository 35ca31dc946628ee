// The QSO matcher ToMatchQSO: one condition (global field number, operator, list of values) tested
// against a QSO field in memory (ExecuteVergleich) or turned into an SQL filter expression over the
// columns of a QSO table (ErstelleSQL). Both faces read the list, normalise the values and upper-case
// texts in the same way, so that they select the same QSOs. Also the similarity test of texts.
#pragma once

#include "foundation/string_toolkit.h"
#include "platform/rtl/types.h"
#include "tables/qso/qso_typen.h"

enum enumMatchOperator : Byte {
    eMatchGleich, eMatchUngleich, eMatchGroesserAls, eMatchKleinerAls, eMatchGroesserGleich,
    eMatchKleinerGleich, eMatchLeer, eMatchNichtLeer, eMatchBeginntMit, eMatchEndetMit,
    eMatchBeginntNichtMit, eMatchEndetNichtMit, eMatchEnthaelt, eMatchEnthaeltNicht, eMatchAehnlich,
    eMatchInDatei, eMatchNichtInDatei, eMatchUndef,
};

class ToMatchQSO {
public:
    bool ExecuteVergleich(const String& Feldwert, const String& Bedingungen, Integer FeldNr, enumMatchOperator Op,
                          const TQSOProjekt* dbProjectFest) const;

    // The column name comes from the project.
    String ErstelleSQL(Integer FeldNr, enumMatchOperator Op, const String& Bedingungen,
                       const TQSOProjekt* dbProjectFest, bool querytable, enumStrTest test) const;
    // The caller names the column (no project).
    String ErstelleSQL(Integer FeldNr, const String& Feldname, enumMatchOperator Op, const String& Bedingungen,
                       bool querytable, enumStrTest test) const;

    bool CallAehnlichkeit(const String& s1, const String& s2, Byte& prozent, String& prozentStr) const;
    bool IstAehnlich(const String& s1, const String& s2) const;

    String NormalisiereBedingungen(const String& s, Integer FeldNr) const;
    String NormalisiereFeldwert(const String& s, Integer FeldNr) const;
    bool VergleicheWert(Integer FeldNr, const String& F, const String& C, enumMatchOperator Op, bool format9,
                        bool swl) const;

    // Upper case as the connection's UCASE does it: a-z, the Latin-1 letters and ÿ, š, œ, ž.
    static String UCase(const String& s);

private:
    String ErstelleSQLPrim(Integer FeldNr, const String& Feldname, enumMatchOperator Op, const String& Bedingungen,
                           const TQSOProjekt* projekt, bool querytable, enumStrTest test) const;
    String ErstelleSQLWert(Integer FeldNr, const String& column, const String& value, enumMatchOperator Op,
                           bool format9, bool querytable, enumStrTest test, bool swl,
                           const TQSOProjekt* projekt) const;
};

extern ToMatchQSO* oMatchQSO;
void InitMatchQSO();
void DoneMatchQSO();
