// The entry points of the import: the wizard from the menu and the online clients, the import
// without a window, the hot-import folder, the command line and the companion app. UI thread.
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "exchange/import/app_aenderungen.h"
#include "exchange/import/import_fkt.h"
#include "exchange/import/log_import.h"
#include "foundation/global_routines.h"
#include "foundation/lifetime.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project_list.h"

#include <filesystem>

namespace {

void Prot(const String& s) {
    Tssobject o;
    o.ssProt(s);
}

// An empty setting stays empty instead of turning into "/", because DoHotImport takes an empty
// result to mean that no folder is configured.
String Ordner(const String& d) {
    if (!d.empty() && d.back() != u'/' && d.back() != u'\\') return d + u"/";
    return d;
}

bool IstDatei(const String& datei) {
    // The error_code overload reports a missing or unreadable path as false instead of throwing,
    // which matters because the callers test the file before their try block.
    std::error_code ec;
    return !datei.empty() && std::filesystem::is_regular_file(StringToUtf8(datei), ec);
}

// The first file of the hot-import folder as the main window's timer picks it: no folder, no
// hidden name and no name set aside after a failure.
String ErsteHotImportDatei(const String& ordner) {
    // Takes the first match in the order the search delivers, which is not sorted. The walk runs
    // on to the end after a hit, with erste.empty() guarding the choice. The name comes back
    // without its folder, so the caller has to put the folder in front before it touches the file.
    TSearchRec sr;
    String erste;
    if (FindFirst(ordner + u"*", faAnyFile, sr) == 0) {
        do
            if ((sr.Attr & faDirectory) == 0 && erste.empty() && !sr.Name.starts_with(u".") &&
                sr.Name.find(u".fehler") == String::npos)
                erste = sr.Name;
        while (FindNext(sr) == 0);
        // Closed only when FindFirst succeeded, since otherwise there is no open search to
        // release.
        FindClose(sr);
    }
    return erste;
}

// A controller for one run, freed on every way out.
template <typename F>
bool MitCtrl(TCustomForm* von, enumExtern woher, const String& impname, const String& datei, TdbProject* p, F&& f) {
    // The controller is a local of this function while the callers catch outside it, so it is
    // already destroyed when ProtokolliereAusnahme runs. Nothing in a catch block may rely on the
    // controller.
    TLogImportCtrl c;
    c.Init(Application, von, woher, impname, datei, p);
    return f(c);
}

}  // namespace

void TImportFkt::DoImport(TCustomForm* vonForm, enumExtern woher, TdbProject* dbProjectFest) {
    NurUIThread("TImportFkt.DoImport");
    try {
        // The answer of Execute is dropped because this entry returns nothing. Only exceptions
        // derived from Exception end here; others pass on to the caller.
        MitCtrl(vonForm, woher, String(), String(), dbProjectFest, [](TLogImportCtrl& c) { return c.Execute(); });
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TImportFkt.DoImport");
    }
}

bool TImportFkt::DoImportStill(enumExtern woher, const PFortschrittImport& OnImportFortschritt,
                               const PFortschrittEinlesenLB& OnFortschrittEinlesen, Integer& eqslzuordnungsfehler,
                               Integer& tseqslimportiertneucount, bool hintergrund, TdbProject* dbProjectFest) {
    NurUIThread("TImportFkt.DoImportStill");
    Prot(u"TImportFkt.DoImportStill in (woher:" + IntToStr(Integer(woher)) + u")");
    bool ok = false;
    try {
        // No parent form is passed, as no window is involved. The two counters go through by
        // reference, so after an exception they hold whatever had been written up to that point.
        ok = MitCtrl(nullptr, woher, String(), String(), dbProjectFest, [&](TLogImportCtrl& c) {
            return c.ExecuteStill(OnImportFortschritt, OnFortschrittEinlesen, eqslzuordnungsfehler,
                                  tseqslimportiertneucount, hintergrund);
        });
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TImportFkt.DoImportStill");
        ok = false;
    }
    Prot(u"TImportFkt.DoImportStill out");
    return ok;
}

bool TImportFkt::DoHotImport(const String& impname) {
    NurUIThread("TImportFkt.DoHotImport");
    const String ordner = Ordner(Setups().getDirs()->DirHotImport);
    // Must come before the folder is created and searched: with an empty folder the pattern would
    // be a bare "*" and would pick up files from the current directory.
    if (ordner.empty()) return false;
    std::error_code ec;
    // The error code is not looked at: if the folder cannot be made, the search below finds
    // nothing and the method answers false.
    std::filesystem::create_directories(StringToUtf8(ordner), ec);
    SchreibeProtokoll(u"Hotimport: Suche " + ordner + u"*.*");
    const String name = ErsteHotImportDatei(ordner);
    if (name.empty()) return false;
    SchreibeProtokoll(u"Hotimport: starte mit " + impname + u" " + name);
    bool ok = false;
    try {
        // The file is only read as a log, whatever its name.
        ok = MitCtrl(nullptr, eExternHotImport, impname, name, Projecte().getAktProject(), [](TLogImportCtrl& c) {
            // The return value of Execute is not used; the run counts as successful only when it
            // both took place and succeeded, which the two queries answer while the controller
            // still exists.
            c.Execute();
            return c.ImportGelaufen() && c.ImportErfolgreich();
        });
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TImportFkt.DoHotImport");
        ok = false;
    }
    // Deleted only after a successful import; a failed file stays for the main window to set aside.
    const bool importiert = ok && letzterLauf_.fehler.empty();
    // A storage failure recorded in letzterLauf_ keeps the file even if ok is true, so a walk that
    // broke off does not lose its source.
    if (importiert) DeleteFile(ordner + name);
    // Reached after a failed run too, since rows may have been stored before the failure. The
    // early returns above skip it because nothing was imported.
    ProgrammFkt().RefreshLogBrowser(Setups().KV7Fkt(eKV7FktAllg));
    return importiert;
}

void TImportFkt::DoIconImport(const String& datei) {
    NurUIThread("TImportFkt.DoIconImport");
    if (datei.empty()) return;
    // Unlike DoAppImport, which returns silently, this entry leaves a protocol line when the name
    // is no regular file.
    if (!IstDatei(datei)) {
        SchreibeProtokoll(u"DoIconimport: keine Datei " + datei);
        return;
    }
    SchreibeProtokoll(u"DoIconimport");
    try {
        // The target is the logbook that is active at the moment of the call; the caller cannot
        // choose another one.
        MitCtrl(nullptr, eExternIcon, String(), datei, Projecte().getAktProject(),
                [](TLogImportCtrl& c) { return c.Execute(); });
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TImportFkt.DoIconImport");
    }
    ProgrammFkt().RefreshLogBrowser(Setups().KV7Fkt(eKV7FktAllg));
}

void TImportFkt::DoAppImport(const String& datei) {
    NurUIThread("TImportFkt.DoAppImport");
    if (datei.empty() || !IstDatei(datei)) return;
    SchreibeProtokoll(u"DoIconimport");
    try {
        MitCtrl(nullptr, eExternAppImport, String(), datei, Projecte().getAktProject(),
                [](TLogImportCtrl& c) { return c.Execute(); });
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TImportFkt.DoAppImport");
    }
    ProgrammFkt().RefreshLogBrowser(Setups().KV7Fkt(eKV7FktAllg));
}

void TImportFkt::DoAppImportLogAenderungen(bool tempimport) {
    NurUIThread("TImportFkt.DoAppImportLogAenderungen");
    try {
        TAppQSOAenderungenCtrl c;
        // Only a flag comes in, so there is no file name to test here as in the two entries above.
        c.init(Application, tempimport).Execute();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TImportFkt.DoAppImportLogAenderungen");
    }
    ProgrammFkt().RefreshLogBrowser(false);
}
