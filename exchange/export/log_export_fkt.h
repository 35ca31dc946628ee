// The export writer: one run of a log export. It asks the export dialog controller for the
// settings (silently for the web services), picks the QSOs of the list in the chosen order, has the
// header and each QSO line built by TLogExportFormate, writes the file whole, then saves the QSL-sent
// marks of the exported QSOs in one transaction and hands the file on (memo view of a contest file,
// mail, folder, web page). Everything runs on the UI thread.
#pragma once

#include "core/facade/controllers.h"
#include "exchange/export/log_export_type.h"
#include "platform/rtl/types.h"
#include "tables/projects/project_base.h"

#include <functional>
#include <memory>

class TdbProject;
class TdbQSO;
class TqkBrow;
class TLogExportEingCtrl;

// What the writer reaches of the online services. Filled by the online services' module when it
// is part of the program; until then exchange.export puts in its stand-ins.
struct TLogExportHooks {
    // TExternFkt.SetzeQSLs: puts the QSL-sent mark of `dienst` (eExternWebDBNone: the logbook's
    // normal export mark; a replacement other than 0 wins) into the QSL-sent field of the QSO the
    // table stands on, removing `ersetze` when that is not 0, and saves the QSO; true when saved.
    // Stand-in of exchange.export: exactly that, without the services' pause. UI thread.
    std::function<bool(TdbProject* logbuch, TdbQSO& q, enumExternWebdb dienst, Char ersetze, Char ersatz)> SetzeQSLs;
    // TWebQSOAustauschDBFkt.GetKuerzel: the short name of a service, "undefine" for none. Stand-in
    // of exchange.export: the services' fixed names. UI thread.
    std::function<String(enumExternWebdb dienst)> WebDBKuerzel;
};
TLogExportHooks& LogExportHooks();
// The stand-ins themselves (for the module's start and the hook list).
TLogExportHooks LogExportStandardHooks();
// The mark step of the stand-in on the QSO the table stands on, without saving: the new QSL-sent
// text, or false when no mark results.
bool SetzeQSLMarke(TdbProject* logbuch, TdbQSO& q, enumExternWebdb dienst, Char ersetze, Char ersatz);

// The service of a destination: its do-not-export list and (with `markiere`) the service whose
// mark the run sets; eExternWebDBNone for none.
enumExternWebdb WohinDienstNichtExport(enumExtern wohin);
enumExternWebdb WohinDienstMarke(enumExtern wohin);

// The writer behind TProgrammFkt.ShowLogExport and StartLogExportExtern.
class TLogExportSchreiber final : public TLogExportFkt {
public:
    // dbProject nil: the active logbook when the run starts.
    explicit TLogExportSchreiber(TdbProject* dbProject);
    ~TLogExportSchreiber() override;

    // UI thread.
    void InitMitDaten(TdbProject* dbProject) override;
    // One run (UI thread): -1 when nothing ran (dialog refused, no file name, contest values
    // cancelled), else the QSO lines written; 0 after a cancel or when the file could not be written.
    // selektion is not used: the marked records of brow are exported when more than one is marked.
    Integer Execute(enumExportWas was, Integer SortIndex, void* selektion, enumExtern eWohin, bool& eqslsetze,
                    TqkBrow* brow, bool vonwebQSOAustausch, TdbQSO* EinQSO, const AnsiString& contestname,
                    bool keindl) override;

    // Whether the QSO the table stands on is exported (do-not-export list, date range, "DL").
    bool QSOPruefen(enumExtern eWohin, TdbQSO& q, bool exclude, Integer von, Integer bis, bool einzeln, bool keindl);
    // The SQL condition of the run: the do-not-export list, the date range and the contest condition.
    String BaueAuswahlSQL(enumExtern eWohin, bool exclude, Integer von, Integer bis, const String& C);

    TdbProject* dbProjectFest = nullptr;
    String smeld;

private:
    bool SpeichereDatei(class TStringList& zeilen, const String& datei);
    void NachExport(Byte nach, const String& adresse, const String& datei);
};

// TLogExportFkt.InitDirekt: the writer the facade's LogExportInitDirekt makes. UI thread.
std::unique_ptr<TLogExportFkt> LogExportInitDirekt(TdbProject* dbProject);

// The "mailto:" address of after-export action 3: address, subject and file name percent-encoded.
String ExportMailtoAdresse(const String& adresse, const String& eigCall, const String& datei);
