#include "apps/start/korvane_start.h"
#include "apps/start/start_ende.h"
#include "awards/manage/award_manage_modules.h"
#include "awards/tables/award_tables_modules.h"
#include "awards/window/award_window_modules.h"
#include "calls/calls_modules.h"
#include "cluster/cluster_modules.h"
#include "devices/devices_modules.h"
#include "devices/link/devices_link_modules.h"

#include "core/core_modules.h"
#include "core/settings/setups.h"
#include "core/store/farbschema_name.h"
#include "core/store/setup_tabellen.h"
#include "entry/layout/layout_modules.h"
#include "entry/panes/panes_modules.h"
#include "entry/settings/settings_modules.h"
#include "settings/settings_dialog_modules.h"
#include "entry/window/window_modules.h"
#include "exchange/export/export_modules.h"
#include "exchange/import/import_modules.h"
#include "foundation/dictionary.h"
#include "foundation/folder_list.h"
#include "foundation/foundation_modules.h"
#include "log/list/list_modules.h"
#include "log/check/check_modules.h"
#include "log/reconcile/reconcile_modules.h"
#include "foundation/global_routines.h"
#include "foundation/message_boxes.h"
#include "foundation/program_folder.h"
#include "foundation/registry_strings.h"
#include "foundation/ssobject.h"
#include "foundation/lifetime.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/start_fenster.h"
#include "mainwin/window/start_zustimmung_rolle.h"
#include "mainwin/window/window_modules.h"
#include "online/browser/browser_modules.h"
#include "online/services/services_modules.h"
#include "online/web/web_modules.h"
#include "maps/engine/engine_modules.h"
#include "statistics/statistics_modules.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/known_folders.h"
#include "platform/sys/paths.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "storage/db_treiber.h"
#include "storage/storage_modules.h"
#include "tables/calls/calls_modules.h"
#include "tables/columns/columns_modules.h"
#include "tables/districts/districts_modules.h"
#include "tables/pictures/pictures_modules.h"
#include "tables/prefix/prefix_modules.h"
#include "tables/projects/project_list.h"
#include "tables/projects/projects_modules.h"
#include "tables/qso/qso_modules.h"
#include "tables/ref/ref_modules.h"
#include "tables/setup/setup_modules.h"
#include "tables/setup/setup_tables.h"
#include "tables/small/small_modules.h"
#include "ui/layout/layout_modules.h"
#include "ui/lists/lists_modules.h"
#include "ui/menus/datenschutz.h"
#include "ui/menus/menus_modules.h"
#include "ui/reftables/reftables_modules.h"
#include "ui/rightpanel/rightpanel_modules.h"
#include "ui/widgets/widgets_modules.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <pthread.h>
#include <thread>

namespace {

std::unique_ptr<TModulLauf> g_lauf;
bool g_datenOffen = false;
bool g_startDurch = false;  // the start ran up to the main window
TkvHauptWin* g_hauptwin = nullptr;
std::atomic<HWND> g_hauptHandle{0};  // for the signal thread

void Zeile(const String& s) { kv::detail::StartMeldung(s); }

String ProgrammOrdner() { return PfadProg.empty() ? SucheProgrammOrdner() : PfadProg; }

bool DateiDa(const String& pfad) { return FileExists(pfad) || !kv::sys::ResolveFileCase(pfad).empty(); }

bool HatMarker(const String& ordner) {
    const ToVerzeichnisse& v = Verzeichnisse();
    return !ordner.empty() && (DateiDa(ordner + v.DatKVVerzeichnisseNameD) || DateiDa(ordner + v.DatKVVerzeichnisseNameE));
}

// The privacy consent at start: the privacy dialog, and with nobody to tick it only a consent
// given at an earlier start counts.
class TKorvaneZustimmung final : public IStartZustimmung {
public:
    bool Zustimmung() override {
        if (!kv::detail::NiemandAntwortet()) return StartZustimmungRolle().Null().Zustimmung();
        if (oSetups && oSetups->getWeitere()->DatenschutzNr == kDatenschutzNr) return true;
        Zeile(Uebersetze(u"Um mit dem Start des Programms fortzufahren, stimmen Sie der Datenschutzerklärung zu."));
        return false;
    }
};
TKorvaneZustimmung g_zustimmung;

// What the program's start itself provides to the libraries it starts.
TModulListe StartModule() {
    TModul m;
    m.Name = "start.korvane";
    m.Braucht = {"mainwin.window"};
    m.Start = [] { LaufenderModulLauf()->Registriere(StartZustimmungRolle(), static_cast<IStartZustimmung&>(g_zustimmung)); };
    m.Ende = [] { LaufenderModulLauf()->Abmelden(StartZustimmungRolle()); };
    return {std::move(m)};
}

}  // namespace

// ---------------------------------------------------------------- modules

std::vector<TModulListe> KorvaneBibliotheken() {
    return {FoundationModule(),     StorageModule(),        CoreModule(),           TablesRefModule(),
            TablesPrefixModule(),   TablesDistrictsModule(), TablesCallsModule(),   TablesPicturesModule(),
            TablesSetupModule(),    TablesQSOModule(),      TablesColumnsModule(),  TablesProjectsModule(),
            TablesSmallModule(),    UiWidgetsModule(),      UiLayoutModule(),        UiMenusModule(),
            UiListsModule(),        UiReftablesModule(),    UiRightpanelModule(),   MainwinWindowModule(),
            EntryWindowModule(),    EntryPanesModule(),     EntryLayoutModule(),    EntrySettingsModule(),
            OnlineBrowserModule(),  LogListModule(),        OnlineWebModule(),      CallsModule(),          ClusterModule(),        SettingsDialogModule(),
            DevicesLinkModule(),    DevicesModule(),        ExchangeImportModule(), ExchangeExportModule(),
            OnlineServicesModule(), LogCheckModule(),       LogReconcileModule(),   AwardsTablesModule(),   AwardsManageModule(),   AwardsWindowModule(),   StatisticsModule(),
            MapsEngineModule(),     StartModule()};
}

void KorvaneModuleStart() {
    if (g_lauf) return;
    auto lauf = std::make_unique<TModulLauf>(KorvaneBibliotheken());
    lauf->Start();
    g_lauf = std::move(lauf);
    SchreibeProtokoll(u"Start 1 Dienste");
}

void KorvaneModuleEnde() {
    if (!g_lauf) return;
    KorvaneDatenSchliessen();
    SchreibeProtokoll(u"Ende 2 Dienste");
    g_lauf->Ende();
    g_lauf.reset();
}

bool KorvaneModuleGestartet() { return g_lauf != nullptr; }

const TModulLauf* KorvaneModulLauf() { return g_lauf.get(); }

// ---------------------------------------------------------------- first start

String KorvaneErsteinrichtung(const String& pfadProg) {
    const String prog = pfadProg.empty() ? String() : IncludeTrailingPathDelimiter(pfadProg);
    if (HatMarker(prog)) return {};
    String wert;
    if (LeseRegistryString(u"KV", u"7", u"Datenverzeichnis", wert) > 0 && HatMarker(IncludeTrailingPathDelimiter(wert)))
        return {};
    if (HatMarker(kv::sys::DocumentsFolder() + u"Korvane ME/Korvane/")) return {};
    const String daten = kv::sys::DataFolder();
    if (HatMarker(daten)) return {};
    if (!ForceDirectories(daten)) return {};
    const ToVerzeichnisse& v = Verzeichnisse();
    const bool englisch = DateiDa(prog + u"kv_e.txt");
    TStringList leer;
    try {
        leer.SaveToFile(daten + (englisch ? v.DatKVVerzeichnisseNameE : v.DatKVVerzeichnisseNameD), TEncoding::Default);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"KorvaneErsteinrichtung");
        return {};
    }
    return daten;
}

// ---------------------------------------------------------------- data side

bool KorvaneDatenOeffnen() {
    if (g_datenOffen) return true;
    if (!g_lauf) KorvaneModuleStart();
    KorvaneErsteinrichtung(ProgrammOrdner());
    if (!Verzeichnisse().Init()) return false;
    g_datenOffen = true;
    // The folders the tables and files live in.
    const ToSetupDirs& d = *Setups().getDirs();
    for (const String* f : {&d.DirDaten, &d.DirEinstellungen, &d.DirZuvuzev, &d.DirStatistik, &d.DirBackup, &d.DirTemp,
                            &d.DirExport, &d.DirImport})
        if (!f->empty() && !DirectoryExists(*f)) ForceDirectories(*f);
    if (!oDBFkt->Initialisiere_Datenbanken()) {
        KorvaneDatenSchliessen();
        return false;
    }
    SchreibeProtokoll(u"Start 3 Datenbanken");
    // A new installation starts in the current colour scheme: its name goes into the fresh
    // settings before they are read, so that the first start looks as every later one does.
    try {
        SetzeFarbschemaName();
    } catch (...) {
        // An unusable settings table: reading the settings says so.
        ProtokolliereAusnahme(u"KorvaneDatenOeffnen SetzeFarbschemaName");
    }
    LeseSetups();
    // The modules' steps on the open data (the prefix tables, the style of the colour scheme).
    g_lauf->DatenOeffnen();
    return true;
}

void KorvaneDatenSchliessen() {
    if (!g_datenOffen) return;
    g_datenOffen = false;
    SchreibeProtokoll(u"Ende 1 Datenbanken");
    // The modules' steps first: their windows may still hold tables of the active logbook.
    g_lauf->DatenSchliessen();
    Projecte().closeAktProject();
    Projecte().closeAktLabel();
    // The main window's stop wrote them already, or skipped them on purpose (quick closing).
    if (!g_startDurch) SchreibeSetups(false, false);
    Verzeichnisse().Entferne();
    // The setup tables' drivers go with their layout; a fresh one waits for the next open.
    DoneDatSetup();
    InitDatSetup();
    String offen;
    oDBFkt->Schliesse_Datenbanken(offen);
    if (!offen.empty()) SchreibeProtokoll(u"Schliesse_Datenbanken: noch offen " + offen);
}

// ---------------------------------------------------------------- program block

TProgrammBlockDienste KorvaneBlockDienste() {
    TProgrammBlockDienste d;
    d.GetKorvanePfadDaten = [](const String& prog, const String& generation) {
        KorvaneErsteinrichtung(prog);
        return Verzeichnisse().GetKorvanePfadDaten(prog, generation);
    };
    // Until the main window exists every end says so on standard error and in the protocol; a
    // box only when someone can answer it.
    d.qkFehler = [](const String& s) {
        Zeile(s);
        if (!kv::detail::NiemandAntwortet()) Messages().qkFehler(s);
    };
    d.Hinweis = [](const String& s) {
        Zeile(s);
        if (!kv::detail::NiemandAntwortet()) ShowMessage(s);
    };
    d.ErzeugeHauptfenster = [] {
        if (!KorvaneDatenOeffnen()) return false;
        g_startDurch = true;
        Application->CreateForm(g_hauptwin);
        if (g_hauptwin) g_hauptHandle = g_hauptwin->Handle();
        return g_hauptwin != nullptr;
    };
    d.Nachrichtenschleife = [] {
        SetFormShownHook([](TCustomForm* f) {
            if (!g_hauptwin || f != g_hauptwin) return;
            SchreibeProtokoll(u"Start 4 Hauptfenster");
            SaveFormScreenshot(f, u"korvane_hauptfenster");
        });
        Application->Run();
        SetFormShownHook(nullptr);
    };
    d.FreigebeStartfenster = [] { FreigebeStartfenster(); };
    d.FreigebeHauptfenster = [] {
        g_hauptHandle = 0;
        if (Application->MainForm() == g_hauptwin) Application->SetMainForm(nullptr);
        delete g_hauptwin;
        g_hauptwin = nullptr;
    };
    return d;
}

bool KorvaneBildschirmDa() {
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* w = std::getenv(v);
        if (w && *w) return true;
    }
    return false;
}

namespace {
// Whether a module works on the main tab and leaves it first when the window closes.
bool ModulAufHaupttab() {
    TKVModulHauptFkt* d = oKVModulHauptFkt;
    return d && (d->ArbeitAufHaupttab(eHauptModul_LE) || d->ArbeitAufHaupttab(eHauptModul_Label) ||
                 d->ArbeitAufHaupttab(eHauptModul_Contest));
}

void BeendeAufAnfrage(bool zweiterVersuch) {
    if (!g_hauptwin || g_hauptHandle == 0 || g_hauptwin->warformdestroy) return;
    const bool modul = ModulAufHaupttab();
    g_hauptwin->Felder().keineCloseFrage = true;
    g_hauptwin->Close();
    if (zweiterVersuch || !modul || !g_hauptwin || g_hauptwin->warformdestroy) return;
    // The module leaves through a posted message; once it has left (it was not kept by Cancel in
    // its own question) the window closes again, this time for good.
    QueueOnMainThread([] {
        if (!ModulAufHaupttab()) BeendeAufAnfrage(true);
    });
}
}  // namespace

void KorvaneBeendenAufAnfrage() {
    NurUIThread("KorvaneBeendenAufAnfrage");
    BeendeAufAnfrage(false);
}

namespace {
// A termination request (session end, kill) closes the main window the way its close button does,
// without the end question, so that the stop runs in order and the settings are saved. The
// signals are taken by one thread of their own, for the run; the close runs on the UI thread.
// Before and after the main window a signal ends the program at once.
class TBeendenWaechter {
public:
    TBeendenWaechter() {
        sigemptyset(&s_);
        sigaddset(&s_, SIGTERM);
        sigaddset(&s_, SIGINT);
        sigaddset(&s_, SIGHUP);
        if (pthread_sigmask(SIG_BLOCK, &s_, &alt_) != 0) return;
        t_ = std::thread([this] {
            for (;;) {
                int sig = 0;
                if (sigwait(&s_, &sig) != 0) continue;
                if (ende_) return;
                if (g_hauptHandle == 0) std::_Exit(128 + sig);
                // Asked to end already: no end question, no start page.
                QueueOnMainThread([] { KorvaneBeendenAufAnfrage(); });
            }
        });
    }
    ~TBeendenWaechter() {
        if (!t_.joinable()) return;
        ende_ = true;
        pthread_kill(t_.native_handle(), SIGHUP);
        t_.join();
        pthread_sigmask(SIG_SETMASK, &alt_, nullptr);
    }
    TBeendenWaechter(const TBeendenWaechter&) = delete;
    TBeendenWaechter& operator=(const TBeendenWaechter&) = delete;

private:
    sigset_t s_{}, alt_{};
    std::atomic<bool> ende_{false};
    std::thread t_;
};
}  // namespace

int KorvaneLauf() {
    TBeendenWaechter waechter;
    if (!KorvaneBildschirmDa()) {
        Zeile(u"korvane needs a graphical display (no DISPLAY or WAYLAND_DISPLAY is set).");
        return 1;
    }
    Application->Initialize();
    Application->SetTitle(u"Korvane");
    Application->SetHelpFile(u"kv.chm");
    KorvaneModuleStart();
    if (kv::detail::NiemandAntwortet()) kv::detail::BoxenOhneGegenueber();
    g_startDurch = false;
    const TProgrammEnde e = KorvaneProgrammBlock(KorvaneBlockDienste());
    KorvaneModuleEnde();
    PfadProg.clear();
    switch (e) {
    case TProgrammEnde::Normal:
    case TProgrammEnde::Neustartsperre:
        return 0;
    case TProgrammEnde::KeinHauptfenster:
        return 1;
    default:
        return 1;
    }
}
