// The statistic kinds and views that every statistics user shares. The letter of a kind is what
// the counter tables store in their column "STyp" (statistics_tables.h), so the kinds live beside
// those tables; ToStatistiken (statistics/) turns them into texts.
#pragma once

#include "platform/rtl/types.h"

// The statistic kinds; the ordinal is the bit number in enumsetStatTyp.
enum enumStatTyp : Byte {
    stDXCC, stDOK, stCounty, stState, stIOTA, stLoc2, stLoc4, stLoc6, stCQ, stWAE, stCont, stSpecial, stLDK, stITU,
    stLog1, stLog2, stLog3, stLog4, stLog5, stLog6, stListLang, stListKurz, stUebersicht, stEuropa,
    stLog7, stLog8, stLog9, stLog10, stCall, stNone,
};
// Set of enumStatTyp, bit n for ordinal n; the empty set stands for the overview.
using enumsetStatTyp = Cardinal;
constexpr enumsetStatTyp StatSet(enumStatTyp e) { return enumsetStatTyp(1) << e; }
constexpr bool StatIn(enumStatTyp e, enumsetStatTyp s) { return (s & StatSet(e)) != 0; }

// The views of a statistic chart; the last two are only members of a set passed to the SQL
// filters (the primary selection, the query over a temporary view).
enum enumStatViewMode : Byte {
    eStatViewNone, eStatViewBaender, eStatViewModi, eStatViewZeit, eStatViewZeitKumm, eStatViewZeitNeu,
    eStatViewZeitraum, eStatView_View, eStatView_Abfrage,
};
using enumsetStatViewMode = Word;  // bit n for ordinal n
constexpr enumsetStatViewMode StatViewSet(enumStatViewMode e) { return enumsetStatViewMode(1u << e); }

// Whose worked/confirmed state the panel shows: a cluster spot, the QSO being logged, nothing.
enum enumAktStatDBRefTyp : Byte { eAktStatCluster, eAktStatLog, eAktStatNone };

// The scales of the statistics map.
enum enumStatKartetyp : Byte {
    eStatKarteTypWelt, eStatKarteTyp10000, eStatKarteTyp6000, eStatKarteTyp3000, eStatKarteTyp1000, eStatKarteTyp500,
};

// The stored letter of a kind; 0 for the modifiers, the overview and stNone.
constexpr char16_t StatZeichen(enumStatTyp e) {
    constexpr char16_t z[] = {u'X', u'O', u'Y', u'S', u'I', u'G', u'M', u'K', u'W', u'E', u'C', u'Z', u'L', u'U', u'A',
                              u'B', u'D', u'F', u'H', u'J', 0,    0,    0,    0,    u'7', u'8', u'9', u'1', u'2', 0};
    return e <= stNone ? z[e] : char16_t(0);
}
