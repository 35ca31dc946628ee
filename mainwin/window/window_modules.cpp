#include "mainwin/window/window_modules.h"

#include "mainwin/window/haupt_dienste.h"
#include "mainwin/window/haupt_befehle.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/start_fenster.h"
#include "core/settings/setups.h"
#include "core/facade/program_facade.h"
#include "ui/rightpanel/rechts_suche_dienste.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "storage/storage_hooks.h"

#include <fstream>

namespace {

// The QR-code answer as the online part gives it: the app gets "QRCodeBack" "np", otherwise the
// answer file "qrcodeergebnis.txt" in the import folder holds "np".
std::function<void(const String&, bool)> StandardLeseQRCode() {
    struct TStandard {
        void operator()(const String&, bool vonApp) const {
            if (vonApp) {
                if (const auto& s = HauptErweiterungHooks().TetherSenden) s(u"QRCodeBack", u"np", 1);
                return;
            }
            if (!oSetups) return;
            const String d = IncludeTrailingPathDelimiter(oSetups->getDirs()->DirImport) + u"qrcodeergebnis.txt";
            std::ofstream(StringToUtf8(d), std::ios::binary | std::ios::trunc) << "np\r\n";
        }
    };
    return TStandard{};
}

// What the facade and the right-hand panel's search reach of the main window and its dispatcher.
void HauptDiensteStart() {
    if (oProgrammFkt)
        oProgrammFkt->Dienste().HauptWert2ScreenX = [](Integer wert) {
            TkvHauptWin* h = KVHauptWin();
            return h ? h->Wert2ScreenX(wert, eFontFaktorWidth) : wert;
        };
    TRechtsSucheDienste& s = RechtsSucheDienste();
    s.Funktionen = []() -> const TStringList* { return oKVModulHauptFkt ? oKVModulHauptFkt->tsSucheAlleFunktionen.get() : nullptr; };
    s.Einstellungen = []() -> const TStringList* {
        return oKVModulHauptFkt ? oKVModulHauptFkt->tsSucheAlleEinstellungen.get() : nullptr;
    };
    // A function opens with its number, a window's settings with its right-hand panel.
    s.OeffneModul = [](enumHauptModul modul, Integer fktnr, const String& caption) {
        if (!oKVModulHauptFkt || fktnr > 255) return;
        const enumNebenFkt ff = fktnr < 0 ? eNebenFkt_OeffneRechts : static_cast<enumNebenFkt>(fktnr);
        oKVModulHauptFkt->HauptFkt(modul, eHauptFkt_ShowHaupt, ff, false, 0, caption, nullptr, nullptr, 0);
    };
}

void HauptDiensteEnde() {
    if (oProgrammFkt) oProgrammFkt->Dienste().HauptWert2ScreenX = nullptr;
    TRechtsSucheDienste& s = RechtsSucheDienste();
    s.Funktionen = nullptr;
    s.Einstellungen = nullptr;
    s.OeffneModul = nullptr;
}

}  // namespace

TModulListe MainwinWindowModule() {
    TModul m;
    m.Name = "mainwin.window";
    m.Braucht = {"core.facade"};
    m.Start = [] {
        oKVModulHauptFkt = new TKVModulHauptFkt();
        oPreloadsFkt = new TPreloadsFkt();
        HauptErweiterungHooks().LeseQRCode = StandardLeseQRCode();
        // While the start window shows, the storage layer reports its steps there.
        StorageHooks().Startfenster = [](const String& text, Integer pos, Integer max) {
            if (!oStartWinCtrl) return false;
            oStartWinCtrl->UpdateAnzeige(text, pos, max);
            return true;
        };
        HauptDiensteStart();
    };
    m.Ende = [] {
        HauptDiensteEnde();
        StorageHooks().Startfenster = nullptr;
        HauptErweiterungHooks() = THauptErweiterungHooks{};
        FreigebeStartfenster();
        delete oPreloadsFkt;
        oPreloadsFkt = nullptr;
        delete oKVModulHauptFkt;
        oKVModulHauptFkt = nullptr;
    };
    m.Lebt = [] { return oKVModulHauptFkt != nullptr || oPreloadsFkt != nullptr; };
    m.Hooks = [](THookListe& l) {
        static_assert(sizeof(THauptfensterHooks) == 18 * kHookGroesse, "every member listed");
        THauptfensterHooks& h = HauptfensterHooks();
        l.Spaeter("kv_online", "THauptfensterHooks.OnlineLogThreadBeenden", h.OnlineLogThreadBeenden);
        l.Spaeter("kv_online", "THauptfensterHooks.EQSLThreadBeenden", h.EQSLThreadBeenden);
        l.Spaeter("kv_online", "THauptfensterHooks.TetherThreadBeenden", h.TetherThreadBeenden);
        l.Spaeter("kv_calls", "THauptfensterHooks.CallCloudThreadBeenden", h.CallCloudThreadBeenden);
        l.Spaeter("kv_online", "THauptfensterHooks.ClusterCloudThreadBeenden", h.ClusterCloudThreadBeenden);
        l.Spaeter("kv_online", "THauptfensterHooks.OnlineLogAnThread", h.OnlineLogAnThread);
        l.Spaeter("kv_online", "THauptfensterHooks.EQSLAnThread", h.EQSLAnThread);
        l.Spaeter("kv_online", "THauptfensterHooks.TetherAnThread", h.TetherAnThread);
        l.Spaeter("kv_calls", "THauptfensterHooks.CallCloudAnThread", h.CallCloudAnThread);
        l.Spaeter("kv_online", "THauptfensterHooks.ClusterCloudAbfrage", h.ClusterCloudAbfrage);
        l.Spaeter("kv_maintenance", "THauptfensterHooks.AutoBackup", h.AutoBackup);
        l.Spaeter("kv_maintenance", "THauptfensterHooks.StartSupportCenter", h.StartSupportCenter);
        l.Spaeter("kv_qsl", "THauptfensterHooks.FlaggeErsetzen", h.FlaggeErsetzen);
        l.Spaeter("kv_online", "THauptfensterHooks.EQSLInbox", h.EQSLInbox);
        l.Spaeter("kv_online", "THauptfensterHooks.ShowEQSLErgebnis", h.ShowEQSLErgebnis);
        l.Spaeter("kv_online", "THauptfensterHooks.EQSLFensterWiederZeigen", h.EQSLFensterWiederZeigen);
        l.Spaeter("kv_mainwin_start", "THauptfensterHooks.KalenderSeite", h.KalenderSeite);
        l.Spaeter("kv_start", "THauptfensterHooks.ZustimmungOhneGegenueber", h.ZustimmungOhneGegenueber);
        static_assert(sizeof(THauptErweiterungHooks) == 34 * kHookGroesse, "every member listed");
        THauptErweiterungHooks& e = HauptErweiterungHooks();
        l.Spaeter("kv_mainwin_start", "THauptErweiterungHooks.ChangeFarbschema", e.ChangeFarbschema);
        l.Spaeter("kv_mainwin_start", "THauptErweiterungHooks.AnpassungFontsize", e.AnpassungFontsize);
        l.Spaeter("kv_mainwin_start", "THauptErweiterungHooks.SpeicherFensterKoordinaten", e.SpeicherFensterKoordinaten);
        l.Spaeter("kv_mainwin_start", "THauptErweiterungHooks.SchnellstartleisteNeu", e.SchnellstartleisteNeu);
        l.Spaeter("kv_mainwin_start", "THauptErweiterungHooks.ZeigeSQLMonitor", e.ZeigeSQLMonitor);
        l.Spaeter("kv_mainwin_start", "THauptErweiterungHooks.SQLMonitorTetherCall", e.SQLMonitorTetherCall);
        l.Spaeter("kv_mainwin_start", "THauptErweiterungHooks.ErstelleErsatzmenueBild", e.ErstelleErsatzmenueBild);
        l.Spaeter("kv_mainwin_start", "THauptErweiterungHooks.Schnellstartknoepfe", e.Schnellstartknoepfe);
        l.Von("entry.window", "THauptErweiterungHooks.LECheckSaveQSO", e.LECheckSaveQSO);
        l.Von("entry.window", "THauptErweiterungHooks.LESchalteFarbe", e.LESchalteFarbe);
        l.Von("entry.window", "THauptErweiterungHooks.LEFarbeEingabebereich", e.LEFarbeEingabebereich);
        l.Von("entry.window", "THauptErweiterungHooks.LEOeffneFarbeinstellungen", e.LEOeffneFarbeinstellungen);
        l.Von("entry.window", "THauptErweiterungHooks.LETetherUebernahmeCluster", e.LETetherUebernahmeCluster);
        l.Von("entry.window", "THauptErweiterungHooks.LEAktualisiereVonRechts", e.LEAktualisiereVonRechts);
        l.Von("entry.window", "THauptErweiterungHooks.LEAktualisiereListenVonRechts", e.LEAktualisiereListenVonRechts);
        l.Von("entry.settings", "THauptErweiterungHooks.LEChangebrLayout", e.LEChangebrLayout);
        l.Von("entry.settings", "THauptErweiterungHooks.ListenfarbenPanel", e.ListenfarbenPanel);
        l.Spaeter("kv_log_list", "THauptErweiterungHooks.ZeigeAuswahlLogSpalten", e.ZeigeAuswahlLogSpalten);
        l.Spaeter("kv_exchange", "THauptErweiterungHooks.DoHotImport", e.DoHotImport);
        l.Spaeter("kv_exchange", "THauptErweiterungHooks.DoIconImport", e.DoIconImport);
        l.Spaeter("kv_online", "THauptErweiterungHooks.LeseQRCode", Ersetzt(e.LeseQRCode, StandardLeseQRCode()));
        l.Spaeter("kv_online", "THauptErweiterungHooks.TetherOeffnen", e.TetherOeffnen);
        l.Spaeter("kv_online", "THauptErweiterungHooks.TetherSchliessen", e.TetherSchliessen);
        l.Spaeter("kv_online", "THauptErweiterungHooks.TetherSenden", e.TetherSenden);
        l.Spaeter("kv_online", "THauptErweiterungHooks.TetherClusterZustandAbgefragt", e.TetherClusterZustandAbgefragt);
        l.Spaeter("kv_online", "THauptErweiterungHooks.TetherProt", e.TetherProt);
        l.Spaeter("kv_online", "THauptErweiterungHooks.TetherOnReceivedAll", e.TetherOnReceivedAll);
        l.Spaeter("kv_online", "THauptErweiterungHooks.TetherOnResourceReceived", e.TetherOnResourceReceived);
        l.Spaeter("kv_online", "THauptErweiterungHooks.Synchronisation", e.Synchronisation);
        l.Spaeter("kv_online", "THauptErweiterungHooks.EQSLBewertung", e.EQSLBewertung);
        l.Spaeter("kv_maintenance", "THauptErweiterungHooks.SendeSuchabfrage", e.SendeSuchabfrage);
        l.Spaeter("kv_maintenance", "THauptErweiterungHooks.DoBackupRestore", e.DoBackupRestore);
        l.Spaeter("kv_maintenance", "THauptErweiterungHooks.Autobackhinweis_Wochentage", e.Autobackhinweis_Wochentage);
        l.Spaeter("kv_online", "THauptErweiterungHooks.ReadFile", e.ReadFile);
        static_assert(sizeof(THauptBefehleHooks) == 11 * kHookGroesse, "every member listed");
        THauptBefehleHooks& b = HauptBefehleHooks();
        l.Spaeter("kv_exchange", "THauptBefehleHooks.DoImport", b.DoImport);
        l.Spaeter("kv_online", "THauptBefehleHooks.DoOnlineLog", b.DoOnlineLog);
        l.Spaeter("kv_online", "THauptBefehleHooks.DoBildertausch", b.DoBildertausch);
        l.Spaeter("kv_online", "THauptBefehleHooks.EigeneCalldatenSenden", b.EigeneCalldatenSenden);
        l.Spaeter("kv_online", "THauptBefehleHooks.EQSLNichtModalOffen", b.EQSLNichtModalOffen);
        l.Spaeter("kv_online", "THauptBefehleHooks.EQSLNichtModalAusfuehren", b.EQSLNichtModalAusfuehren);
        l.Spaeter("kv_online", "THauptBefehleHooks.EQSLAusfuehren", b.EQSLAusfuehren);
        l.Spaeter("kv_online", "THauptBefehleHooks.LotWAusfuehren", b.LotWAusfuehren);
        l.Spaeter("kv_labels_printing", "THauptBefehleHooks.AuswahlQSLArt", b.AuswahlQSLArt);
        l.Spaeter("kv_chat", "THauptBefehleHooks.ChatEmpfangen", b.ChatEmpfangen);
        l.Spaeter("kv_mainwin_start", "THauptBefehleHooks.ZeigeKalenderForm", b.ZeigeKalenderForm);
    };
    return {std::move(m)};
}
