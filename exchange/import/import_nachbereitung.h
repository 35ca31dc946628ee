// The post-processing of an import run: the settings brought up to date and stamped, the
// generation-2 data taken over, and after a generation-5 takeover every logbook and reference
// table opened once in the shape this generation works with. UI thread.
#pragma once

#include "exchange/import/import_fkt.h"
#include "exchange/import/import_type.h"
#include "foundation/qsl_vorschlag.h"
#include "foundation/rollen.h"
#include "platform/rtl/types.h"

#include <functional>
#include <memory>
#include <vector>

class TdbProject;

// What the post-processing asks of the statistics (kv_statistics).
class IImportStatistik {
public:
    virtual ~IImportStatistik() = default;
    // TdbStatistik / TStatistikFkt.InitStatistik: when the logbook's counter table has no record,
    // rebuilds its counters without a closing message, reporting through fortschritt. UI thread.
    virtual void InitStatistikWennLeer(TdbProject& logbuch, const PFortschrittStatistikAufbau& fortschritt) = 0;
    // TStatistikFkt.InitStatistik: the full rebuild of the logbook's counters from its QSOs,
    // without a closing message, reporting through fortschritt. UI thread (the import run).
    virtual void InitStatistik(TdbProject& logbuch, const PFortschrittStatistikAufbau& fortschritt) = 0;
    // ToStatistiken.GetStatString (was, 0): the display name of the statistic kind with code
    // `was` (one bit set), as the summary block of the statistics list names it. UI thread (the
    // conversion run).
    virtual String StatName(Cardinal was) = 0;
    // The logbook's counters (TdbStatistik) as the automatic QSL suggestion reads them; nullptr
    // when there are none. UI thread (the conversion run).
    virtual std::unique_ptr<IQSLStatistik> QSLZaehler(TdbProject& logbuch) = 0;
};
// Until the statistics are there: no counters to rebuild.
class TImportStatistikNull final : public IImportStatistik {
public:
    void InitStatistikWennLeer(TdbProject&, const PFortschrittStatistikAufbau&) override {}
    void InitStatistik(TdbProject&, const PFortschrittStatistikAufbau&) override {}
    // No statistics, no names: the summary block stays empty, as the run adds no lines to it.
    String StatName(Cardinal) override { return {}; }
    // No counters: the suggestion leaves its award categories out.
    std::unique_ptr<IQSLStatistik> QSLZaehler(TdbProject&) override { return nullptr; }
};
TRolle<IImportStatistik>& ImportStatistikRolle();

// What the post-processing asks of the awards (kv_awards).
class IImportDXCCAward {
public:
    virtual ~IImportDXCCAward() = default;
    // TdbDXCCAward (eDXCCAward): opens the logbook's DXCC award table once and frees it. UI thread.
    virtual void OeffneUndSchliesse(TdbProject& logbuch) = 0;
};
// Until the awards are there: no award table to open.
class TImportDXCCAwardNull final : public IImportDXCCAward {
public:
    void OeffneUndSchliesse(TdbProject&) override {}
};
TRolle<IImportDXCCAward>& ImportDXCCAwardRolle();

// What the post-processing asks of the contests (kv_contest_output).
class IImportContest {
public:
    virtual ~IImportContest() = default;
    // TdbContest: opens the QSO table of every contest head and positions on its first record.
    // UI thread.
    virtual void OeffneContestTabellen() = 0;
};
// Until the contests are there: no contest tables to open.
class TImportContestNull final : public IImportContest {
public:
    void OeffneContestTabellen() override {}
};
TRolle<IImportContest>& ImportContestRolle();

// Runs the post-processing of one import run of kind art. logbuch is the working logbook object;
// after a generation-5 takeover it is a new one. QSOs of old logbooks that could not be taken go
// to nichtUebernommen (when given).
void ImportNachbereitung(std::unique_ptr<TdbProject>& logbuch, const TLogImportCtrlRec& r, Integer art,
                         const PFortschrittImport& OnImportFortschritt,
                         const PFortschrittStatistikAufbau& OnFortschrittInitStatistik,
                         std::vector<TImportVermerk>* nichtUebernommen = nullptr);

// The generation-2 reference data and logbooks from the import folder, and the award files moved
// into the statistics folder (kinds 3 and 11).
void UebernahmeAltdaten2(const TLogImportCtrlRec& r, const PFortschrittImport& OnImportFortschritt,
                         std::vector<TImportVermerk>* nichtUebernommen = nullptr);

// The logbook file name after a generation-5 takeover: "LB50" or "LB40" become "LB60" in the
// upper-cased name, a name holding "LB60" is upper-cased, any other stays as it is.
String LogbuchDateiNachVersion6(const String& datei);
