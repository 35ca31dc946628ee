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

// The window coordinates as the main window keeps them itself, until the start screen's layout
// object takes them over.
std::function<void()> StandardSpeicherFensterKoordinaten() {
    struct TStandard {
        void operator()() const {
            if (TkvHauptWin* h = KVHauptWin()) h->SpeicherFensterKoordinaten();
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
        HauptErweiterungHooks().SpeicherFensterKoordinaten = StandardSpeicherFensterKoordinaten();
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
        static_assert(sizeof(THauptfensterHooks) == 24 * kHookGroesse, "every member listed");
        THauptfensterHooks& h = HauptfensterHooks();
        l.Spaeter("radio devices", "THauptfensterHooks.PlayWAV", h.PlayWAV);
        l.Spaeter("radio devices", "THauptfensterHooks.Morse", h.Morse);
        l.Spaeter("DX cluster engine", "THauptfensterHooks.ClusterStop", h.ClusterStop);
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
        static_assert(sizeof(THauptErweiterungHooks) == 39 * kHookGroesse, "every member listed");
        THauptErweiterungHooks& e = HauptErweiterungHooks();
        l.Spaeter("start screen", "THauptErweiterungHooks.ChangeFarbschema", e.ChangeFarbschema);
        l.Spaeter("start screen", "THauptErweiterungHooks.AnpassungFontsize", e.AnpassungFontsize);
        l.Spaeter("start screen", "THauptErweiterungHooks.SpeicherFensterKoordinaten",
                  Ersetzt(e.SpeicherFensterKoordinaten, StandardSpeicherFensterKoordinaten()));
        l.Spaeter("start screen", "THauptErweiterungHooks.SchnellstartleisteNeu", e.SchnellstartleisteNeu);
        l.Spaeter("start screen", "THauptErweiterungHooks.ZeigeSQLMonitor", e.ZeigeSQLMonitor);
        l.Spaeter("start screen", "THauptErweiterungHooks.SQLMonitorTetherCall", e.SQLMonitorTetherCall);
        l.Spaeter("start screen", "THauptErweiterungHooks.ErstelleErsatzmenueBild", e.ErstelleErsatzmenueBild);
        l.Spaeter("start screen", "THauptErweiterungHooks.Schnellstartknoepfe", e.Schnellstartknoepfe);
        l.Von("entry.window", "THauptErweiterungHooks.LECheckSaveQSO", e.LECheckSaveQSO);
        l.Von("entry.window", "THauptErweiterungHooks.LESchalteFarbe", e.LESchalteFarbe);
        l.Von("entry.window", "THauptErweiterungHooks.LEFarbeEingabebereich", e.LEFarbeEingabebereich);
        l.Von("entry.window", "THauptErweiterungHooks.LEOeffneFarbeinstellungen", e.LEOeffneFarbeinstellungen);
        l.Von("entry.window", "THauptErweiterungHooks.LETetherUebernahmeCluster", e.LETetherUebernahmeCluster);
        l.Von("entry.window", "THauptErweiterungHooks.LEAktualisiereVonRechts", e.LEAktualisiereVonRechts);
        l.Von("entry.window", "THauptErweiterungHooks.LEAktualisiereListenVonRechts", e.LEAktualisiereListenVonRechts);
        l.Von("entry.settings", "THauptErweiterungHooks.LEChangebrLayout", e.LEChangebrLayout);
        l.Von("entry.settings", "THauptErweiterungHooks.ListenfarbenPanel", e.ListenfarbenPanel);
        l.Spaeter("log list", "THauptErweiterungHooks.ZeigeAuswahlLogSpalten", e.ZeigeAuswahlLogSpalten);
        l.Spaeter("log import", "THauptErweiterungHooks.DoHotImport", e.DoHotImport);
        l.Spaeter("log import", "THauptErweiterungHooks.DoIconImport", e.DoIconImport);
        l.Spaeter("online services", "THauptErweiterungHooks.LeseQRCode", Ersetzt(e.LeseQRCode, StandardLeseQRCode()));
        l.Spaeter("online services", "THauptErweiterungHooks.TetherOeffnen", e.TetherOeffnen);
        l.Spaeter("online services", "THauptErweiterungHooks.TetherSchliessen", e.TetherSchliessen);
        l.Spaeter("online services", "THauptErweiterungHooks.TetherSenden", e.TetherSenden);
        l.Spaeter("online services", "THauptErweiterungHooks.TetherClusterZustandAbgefragt", e.TetherClusterZustandAbgefragt);
        l.Spaeter("online services", "THauptErweiterungHooks.TetherProt", e.TetherProt);
        l.Spaeter("online services", "THauptErweiterungHooks.TetherOnReceivedAll", e.TetherOnReceivedAll);
        l.Spaeter("online services", "THauptErweiterungHooks.TetherOnResourceReceived", e.TetherOnResourceReceived);
        l.Spaeter("online services", "THauptErweiterungHooks.Synchronisation", e.Synchronisation);
        l.Spaeter("online services", "THauptErweiterungHooks.EQSLBewertung", e.EQSLBewertung);
        l.Spaeter("DX cluster engine", "THauptErweiterungHooks.ClusterIstOffen", e.ClusterIstOffen);
        l.Spaeter("DX cluster engine", "THauptErweiterungHooks.ClusterOeffnen", e.ClusterOeffnen);
        l.Spaeter("DX cluster engine", "THauptErweiterungHooks.ClusterSchliessen", e.ClusterSchliessen);
        l.Spaeter("DX cluster engine", "THauptErweiterungHooks.ClusterSendeLetzte5", e.ClusterSendeLetzte5);
        l.Spaeter("updates", "THauptErweiterungHooks.SendeSuchabfrage", e.SendeSuchabfrage);
        l.Spaeter("backup", "THauptErweiterungHooks.DoBackupRestore", e.DoBackupRestore);
        l.Spaeter("backup", "THauptErweiterungHooks.Autobackhinweis_Wochentage", e.Autobackhinweis_Wochentage);
        l.Spaeter("online services", "THauptErweiterungHooks.ReadFile", e.ReadFile);
        l.Spaeter("DX cluster, maps, labels, update, QSL, chat, contest windows", "THauptErweiterungHooks.SuchPanel", e.SuchPanel);
        static_assert(sizeof(THauptBefehleHooks) == 13 * kHookGroesse, "every member listed");
        THauptBefehleHooks& b = HauptBefehleHooks();
        l.Spaeter("log import", "THauptBefehleHooks.DoImport", b.DoImport);
        l.Spaeter("online services", "THauptBefehleHooks.DoOnlineLog", b.DoOnlineLog);
        l.Spaeter("online services", "THauptBefehleHooks.DoBildertausch", b.DoBildertausch);
        l.Spaeter("online services", "THauptBefehleHooks.EigeneCalldatenSenden", b.EigeneCalldatenSenden);
        l.Spaeter("online services", "THauptBefehleHooks.EQSLNichtModalOffen", b.EQSLNichtModalOffen);
        l.Spaeter("online services", "THauptBefehleHooks.EQSLNichtModalAusfuehren", b.EQSLNichtModalAusfuehren);
        l.Spaeter("online services", "THauptBefehleHooks.EQSLAusfuehren", b.EQSLAusfuehren);
        l.Spaeter("online services", "THauptBefehleHooks.LotWAusfuehren", b.LotWAusfuehren);
        l.Spaeter("DX cluster windows", "THauptBefehleHooks.ClusterFensterExtern", b.ClusterFensterExtern);
        l.Spaeter("DX cluster windows", "THauptBefehleHooks.ClusterZoomFenster", b.ClusterZoomFenster);
        l.Spaeter("label printing", "THauptBefehleHooks.AuswahlQSLArt", b.AuswahlQSLArt);
        l.Spaeter("chat", "THauptBefehleHooks.ChatEmpfangen", b.ChatEmpfangen);
        l.Spaeter("start screen", "THauptBefehleHooks.ZeigeKalenderForm", b.ZeigeKalenderForm);
    };
    return {std::move(m)};
}
