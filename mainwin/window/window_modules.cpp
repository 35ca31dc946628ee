#include "mainwin/window/window_modules.h"

#include "mainwin/window/haupt_befehle.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/start_fenster.h"
#include "storage/storage_hooks.h"

TModulListe MainwinWindowModule() {
    TModul m;
    m.Name = "mainwin.window";
    m.Braucht = {"core.facade"};
    m.Start = [] {
        oKVModulHauptFkt = new TKVModulHauptFkt();
        oPreloadsFkt = new TPreloadsFkt();
        // While the start window shows, the storage layer reports its steps there.
        StorageHooks().Startfenster = [](const String& text, Integer pos, Integer max) {
            if (!oStartWinCtrl) return false;
            oStartWinCtrl->UpdateAnzeige(text, pos, max);
            return true;
        };
    };
    m.Ende = [] {
        StorageHooks().Startfenster = nullptr;
        FreigebeStartfenster();
        delete oPreloadsFkt;
        oPreloadsFkt = nullptr;
        delete oKVModulHauptFkt;
        oKVModulHauptFkt = nullptr;
    };
    m.Lebt = [] { return oKVModulHauptFkt != nullptr || oPreloadsFkt != nullptr; };
    m.Hooks = [](THookListe& l) {
        static_assert(sizeof(THauptfensterHooks) == 27 * kHookGroesse, "every member listed");
        THauptfensterHooks& h = HauptfensterHooks();
        l.Spaeter("radio devices", "THauptfensterHooks.PlayWAV", h.PlayWAV);
        l.Spaeter("radio devices", "THauptfensterHooks.Morse", h.Morse);
        l.Spaeter("DX cluster engine", "THauptfensterHooks.ClusterStop", h.ClusterStop);
        l.Spaeter("DX cluster engine", "THauptfensterHooks.ClusterClose", h.ClusterClose);
        l.Spaeter("radio devices", "THauptfensterHooks.CatSchliessen", h.CatSchliessen);
        l.Spaeter("online services", "THauptfensterHooks.OnlineLogThreadBeenden", h.OnlineLogThreadBeenden);
        l.Spaeter("online services", "THauptfensterHooks.EQSLThreadBeenden", h.EQSLThreadBeenden);
        l.Spaeter("online services", "THauptfensterHooks.TetherThreadBeenden", h.TetherThreadBeenden);
        l.Spaeter("call-book look-ups", "THauptfensterHooks.CallCloudThreadBeenden", h.CallCloudThreadBeenden);
        l.Spaeter("online services", "THauptfensterHooks.ClusterCloudThreadBeenden", h.ClusterCloudThreadBeenden);
        l.Spaeter("online services", "THauptfensterHooks.OnlineLogAnThread", h.OnlineLogAnThread);
        l.Spaeter("online services", "THauptfensterHooks.EQSLAnThread", h.EQSLAnThread);
        l.Spaeter("online services", "THauptfensterHooks.TetherAnThread", h.TetherAnThread);
        l.Spaeter("call-book look-ups", "THauptfensterHooks.CallCloudAnThread", h.CallCloudAnThread);
        l.Spaeter("online services", "THauptfensterHooks.ClusterCloudAbfrage", h.ClusterCloudAbfrage);
        l.Spaeter("hot import", "THauptfensterHooks.StarteHotImport", h.StarteHotImport);
        l.Spaeter("online services", "THauptfensterHooks.StarteTethering", h.StarteTethering);
        l.Spaeter("backup", "THauptfensterHooks.AutoBackup", h.AutoBackup);
        l.Spaeter("updates", "THauptfensterHooks.StartSupportCenter", h.StartSupportCenter);
        l.Spaeter("QSL cards and pictures", "THauptfensterHooks.FlaggeErsetzen", h.FlaggeErsetzen);
        l.Spaeter("online services", "THauptfensterHooks.EQSLInbox", h.EQSLInbox);
        l.Spaeter("online services", "THauptfensterHooks.ShowEQSLErgebnis", h.ShowEQSLErgebnis);
        l.Spaeter("online services", "THauptfensterHooks.EQSLFensterWiederZeigen", h.EQSLFensterWiederZeigen);
        l.Spaeter("start screen", "THauptfensterHooks.KalenderSeite", h.KalenderSeite);
        l.Spaeter("radio devices", "THauptfensterHooks.CatOffen", h.CatOffen);
        l.Spaeter("radio devices", "THauptfensterHooks.KeyerSendet", h.KeyerSendet);
        l.Spaeter("program start without a display", "THauptfensterHooks.ZustimmungOhneGegenueber", h.ZustimmungOhneGegenueber);
        static_assert(sizeof(THauptBefehleHooks) == 13 * kHookGroesse, "every member listed");
        THauptBefehleHooks& b = HauptBefehleHooks();
        l.Spaeter("log import", "THauptBefehleHooks.DoImport", b.DoImport);
        l.Spaeter("online services", "THauptBefehleHooks.DoOnlineLog", b.DoOnlineLog);
        l.Spaeter("online services", "THauptBefehleHooks.DoBildertausch", b.DoBildertausch);
        l.Spaeter("online services", "THauptBefehleHooks.EigeneCalldatenSenden", b.EigeneCalldatenSenden);
        l.Spaeter("online services", "THauptBefehleHooks.Synchronisation", b.Synchronisation);
        l.Spaeter("online services", "THauptBefehleHooks.EQSLNichtModalOffen", b.EQSLNichtModalOffen);
        l.Spaeter("online services", "THauptBefehleHooks.EQSLNichtModalAusfuehren", b.EQSLNichtModalAusfuehren);
        l.Spaeter("online services", "THauptBefehleHooks.EQSLAusfuehren", b.EQSLAusfuehren);
        l.Spaeter("online services", "THauptBefehleHooks.LotWAusfuehren", b.LotWAusfuehren);
        l.Spaeter("backup choice", "THauptBefehleHooks.BackupWahl", b.BackupWahl);
        l.Spaeter("remote maintenance", "THauptBefehleHooks.Bewertung", b.Bewertung);
        l.Spaeter("DX cluster windows", "THauptBefehleHooks.ClusterFensterExtern", b.ClusterFensterExtern);
        l.Spaeter("DX cluster windows", "THauptBefehleHooks.ClusterZoomFenster", b.ClusterZoomFenster);
    };
    return {std::move(m)};
}
