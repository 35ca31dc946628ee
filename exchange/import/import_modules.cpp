/*
 * Describes the log import as a module that the program can start, stop and query. Starting
 * creates the import's shared data and its function objects first, and only then opens the ways
 * in: the role behind the main window's commands and a hook of the logbook functions. The command
 * object keeps no state and passes its calls on to ImportFkt(). Ending closes those ways in before
 * it deletes anything.
 */
#include "exchange/import/import_modules.h"

#include "exchange/import/app_aenderungen.h"
#include "exchange/import/datenabgleich_rolle.h"
#include "exchange/import/import_definitionen.h"
#include "exchange/import/import_fkt.h"
#include "exchange/import/import_nachbereitung.h"
#include "exchange/import/logbuch_zuordnung.h"
#include "foundation/lifetime.h"
#include "log/list/logbuch_fkt.h"
#include "mainwin/window/logformate_rolle.h"

namespace {

// The main window's import commands: the menu's wizard, the hot-import folder and the file named
// on the command line. UI thread.
class TLogImport final : public ILogFormate {
public:
    void Importiere(TCustomForm* vonForm, TdbProject* logbuch) override {
        ImportFkt().DoImport(vonForm, eExternNichts, logbuch);
    }
    void HotImport(const AnsiString& einstellung) override { ImportFkt().DoHotImport(AnsiToString(einstellung)); }
    void IconImport(const String& datei) override { ImportFkt().DoIconImport(datei); }
};

TLogImport* g_logImport = nullptr;

}  // namespace

TModulListe ExchangeImportModule() {
    TModul m;
    m.Name = "exchange.import";
    m.Braucht = {"tables.small", "mainwin.window"};
    m.Start = [] {
        NurUIThread("exchange.import Start");
        InitDatImport();
        oImportFkt = new TImportFkt();
        oZuvuzevZuordnungFkt = new TZuvuzevZuordnungFkt();
        oAppQSOAenderungenFkt = new TAppQSOAenderungenFkt();
        g_logImport = new TLogImport();
        LaufenderModulLauf()->Registriere(LogFormateRolle(), static_cast<ILogFormate&>(*g_logImport));
        // The lambda captures nothing and asks for ImportFkt() at the time of the call, so it
        // holds no pointer that could outlive the object.
        LogbuchFktHooks().AppImportLogAenderungen = [](bool tempimport) {
            ImportFkt().DoAppImportLogAenderungen(tempimport);
        };
    };
    // The hook and the role go first, so that no command reaches a deleted object; the objects
    // then go in the reverse order of their creation.
    m.Ende = [] {
        NurUIThread("exchange.import Ende");
        LogbuchFktHooks().AppImportLogAenderungen = nullptr;
        if (TModulLauf* l = LaufenderModulLauf()) l->Abmelden(LogFormateRolle());
        delete g_logImport;
        g_logImport = nullptr;
        delete oAppQSOAenderungenFkt;
        oAppQSOAenderungenFkt = nullptr;
        delete oZuvuzevZuordnungFkt;
        oZuvuzevZuordnungFkt = nullptr;
        delete oImportFkt;
        oImportFkt = nullptr;
        DoneDatImport();
    };
    // One remaining pointer is enough to count as alive, which is why the end sets each to null
    // after its delete.
    m.Lebt = [] {
        return oDatImport != nullptr || oImportFkt != nullptr || oZuvuzevZuordnungFkt != nullptr ||
               oAppQSOAenderungenFkt != nullptr || g_logImport != nullptr;
    };
    m.Hooks = [](THookListe& l) {
        l.Rolle(ImportStatistikRolle());
        l.Rolle(ImportDXCCAwardRolle());
        l.Rolle(ImportContestRolle());
        l.Rolle(ImportDatenabgleichRolle());
    };
    return {std::move(m)};
}
