// The map as the statistics report puts a statistic's entries on it. The map engine provides it
// (its TKarteallInterface); the statistics window hands it to the report. UI thread.
#pragma once

#include "platform/rtl/types.h"
#include "tables/small/statistik_typen.h"

class TImage;
class TPanel;
class TStringList;
class TdbPrefix;
class TdbProject;
class TdbUSStateCounty;

class IStatistikKarte {
public:
    virtual ~IStatistikKarte() = default;
    // The new layouts: the map's list of QSO points "n;name;position;J" (J when confirmed), which
    // the map draws itself; the report empties it and switches the drawing of QSOs on.
    virtual TStringList& tsqso() = 0;
    virtual void setZeichneQSOs(bool v) = 0;
    // The classic layouts: one marker for an entry at its position (a locator, may be empty),
    // placed on imga in panel with the margin rand; letzte is the last marker placed, kept by the
    // caller from entry to entry (0 before the first).
    virtual void SetzeStatistikKarteShape(enumsetStatTyp was, const String& name, const String& position,
                                          TPanel* panel, TImage* imga, bool bestaetigt, Char mode, Char band,
                                          Integer& letzte, Integer rand, TdbProject* dbProject, TdbPrefix* dbPrefix,
                                          TdbUSStateCounty* dbState, double punktskal) = 0;
};
