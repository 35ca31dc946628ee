#include "entry/window/window_modules.h"

#include "entry/window/le_aufteilung_hooks.h"
#include "entry/window/le_hooks.h"
#include "entry/window/le_layout_hooks.h"
#include "entry/window/le_log_hooks.h"
#include "entry/window/le_teile.h"
#include "entry/window/le_threads.h"
#include "entry/window/le_zusatz_hooks.h"
#include "entry/window/modul_le.h"
#include "mainwin/window/modul_dispatcher.h"

namespace {

void AufteilungHooks(THookListe& l) {
    static_assert(sizeof(TLEAufteilungHooks) == 1 * kHookGroesse, "every member listed");
    l.Von("entry.panes", "TLEAufteilungHooks.Erzeuge", LEAufteilungHooks().Erzeuge);
}

void HooksZusatz(THookListe& l) {
    static_assert(sizeof(TLEZusatzHooks) == 13 * kHookGroesse, "every member listed");
    const TLEZusatzHooks& h = LEZusatzHooks();
    l.Spaeter("entry panes", "TLEZusatzHooks.Cat", h.Cat);
    l.Spaeter("entry panes", "TLEZusatzHooks.Extern", h.Extern);
    l.Spaeter("entry layout", "TLEZusatzHooks.Layout", h.Layout);
    l.Spaeter("entry settings", "TLEZusatzHooks.LogPane", h.LogPane);
    l.Spaeter("entry panes", "TLEZusatzHooks.Cluster", h.Cluster);
    l.Spaeter("radio devices", "TLEZusatzHooks.Keyer", h.Keyer);
    l.Spaeter("entry panes", "TLEZusatzHooks.XPressExport", h.XPressExport);
    l.Spaeter("entry panes", "TLEZusatzHooks.FindeQSLFoto", h.FindeQSLFoto);
    l.Spaeter("entry settings", "TLEZusatzHooks.ShowLEEinstellungen", h.ShowLEEinstellungen);
    l.Spaeter("entry layout", "TLEZusatzHooks.TabReihenfolge", h.TabReihenfolge);
    l.Spaeter("online services", "TLEZusatzHooks.TetherSenden", h.TetherSenden);
    l.Spaeter("entry window", "TLEZusatzHooks.RechtsPanel", h.RechtsPanel);
    l.Spaeter("entry panes", "TLEZusatzHooks.InAktiveModule", h.InAktiveModule);
}

void LayoutHooks(THookListe& l) {
    static_assert(sizeof(TLELayoutHooks) == 1 * kHookGroesse, "every member listed");
    l.Von("entry.layout", "TLELayoutHooks.Erzeuge", LELayoutHooks().Erzeuge);
}

void Hooks(THookListe& l) {
    static_assert(sizeof(TLogEingabeHooks) == 19 * kHookGroesse, "every member listed");
    const TLogEingabeHooks& h = LogEingabeHooks();
    l.Spaeter("statistics", "TLogEingabeHooks.StatistikCache", h.StatistikCache);
    l.Spaeter("statistics", "TLogEingabeHooks.StatistikSub", h.StatistikSub);
    l.Spaeter("statistics", "TLogEingabeHooks.StatistikAdd", h.StatistikAdd);
    l.Spaeter("online", "TLogEingabeHooks.QSOSenden", h.QSOSenden);
    l.Spaeter("mainwin", "TLogEingabeHooks.IstWartungsCall", h.IstWartungsCall);
    l.Von("entry.panes", "TLogEingabeHooks.GetWertePrim", h.GetWertePrim);
    l.Von("entry.panes", "TLogEingabeHooks.PostEdit_Call_1", h.PostEdit_Call_1);
    l.Von("entry.panes", "TLogEingabeHooks.TestDiplomFilter", h.TestDiplomFilter);
    l.Spaeter("radio devices", "TLogEingabeHooks.Beep", h.Beep);
    l.Spaeter("radio devices", "TLogEingabeHooks.Morse", h.Morse);
    l.Spaeter("call-sign databases", "TLogEingabeHooks.CallbookAbfrage", h.CallbookAbfrage);
    l.Spaeter("entry panes", "TLogEingabeHooks.XPressEnterInRST", h.XPressEnterInRST);
    l.Von("entry.settings", "TLogEingabeHooks.LogPaneEinschraenken", h.LogPaneEinschraenken);
    l.Von("entry.settings", "TLogEingabeHooks.UpdateBrowInCallChange", h.UpdateBrowInCallChange);
    l.Spaeter("radio devices", "TLogEingabeHooks.CatIsOpen", h.CatIsOpen);
    l.Spaeter("radio devices", "TLogEingabeHooks.FreqModeZuCAT", h.FreqModeZuCAT);
    l.Spaeter("entry settings", "TLogEingabeHooks.InRundenEingabe", h.InRundenEingabe);
    l.Spaeter("labels", "TLogEingabeHooks.LELabel", h.LELabel);
    l.Von("entry.panes", "TLogEingabeHooks.StatistikPaneUpdate", h.StatistikPaneUpdate);

    static_assert(sizeof(TLETeileHooks) == 30 * kHookGroesse, "every member listed");
    const TLETeileHooks& t = LETeileHooks();
    l.Spaeter("entry panes", "TLETeileHooks.ErstelleXPress", t.ErstelleXPress);
    l.Spaeter("entry settings", "TLETeileHooks.ErstelleLog", t.ErstelleLog);
    l.Spaeter("DX cluster windows", "TLETeileHooks.ErstelleCluster", t.ErstelleCluster);
    l.Spaeter("entry panes", "TLETeileHooks.ErstelleCat", t.ErstelleCat);
    l.Spaeter("entry settings", "TLETeileHooks.ErstelleRunde", t.ErstelleRunde);
    l.Von("entry.panes", "TLETeileHooks.ErstelleSat", t.ErstelleSat);
    l.Spaeter("entry panes", "TLETeileHooks.ErstelleFAufteilung", t.ErstelleFAufteilung);
    l.Spaeter("entry panes", "TLETeileHooks.ErstelleExtern", t.ErstelleExtern);
    l.Spaeter("entry panes", "TLETeileHooks.ErstelleStat", t.ErstelleStat);
    l.Spaeter("entry layout", "TLETeileHooks.ErstelleLayout", t.ErstelleLayout);
    l.Von("entry.panes", "TLETeileHooks.ErstelleKarte", t.ErstelleKarte);
    l.Spaeter("chat", "TLETeileHooks.ChatOnAir", t.ChatOnAir);
    l.Spaeter("chat", "TLETeileHooks.ChatEmpfangen", t.ChatEmpfangen);
    l.Spaeter("chat", "TLETeileHooks.ChatLetzteNachricht", t.ChatLetzteNachricht);
    l.Spaeter("call-sign databases", "TLETeileHooks.CallbookImThread", t.CallbookImThread);
    l.Spaeter("entry panes", "TLETeileHooks.CallbookErgebnisInLE", t.CallbookErgebnisInLE);
    l.Spaeter("entry panes", "TLETeileHooks.QSOinEditorCB", t.QSOinEditorCB);
    l.Spaeter("web panes", "TLETeileHooks.WebCallAbfrage", t.WebCallAbfrage);
    l.Spaeter("web panes", "TLETeileHooks.ZeigeNaechsterWebbrowser", t.ZeigeNaechsterWebbrowser);
    l.Spaeter("web panes", "TLETeileHooks.ParseBrowserLeeren", t.ParseBrowserLeeren);
    l.Spaeter("call-sign databases", "TLETeileHooks.WebCallStop", t.WebCallStop);
    l.Spaeter("call-sign databases", "TLETeileHooks.WebCallCancel", t.WebCallCancel);
    l.Von("entry.panes", "TLETeileHooks.KarteHandshake", t.KarteHandshake);
    l.Von("entry.panes", "TLETeileHooks.KarteThread", t.KarteThread);
    l.Spaeter("radio devices", "TLETeileHooks.SpieleWave", t.SpieleWave);
    l.Spaeter("radio devices", "TLETeileHooks.KeyerSendet", t.KeyerSendet);
    l.Spaeter("entry panes", "TLETeileHooks.BeendeEQSLFotoBox", t.BeendeEQSLFotoBox);
    l.Spaeter("DX cluster windows", "TLETeileHooks.SchliesseClusterLE", t.SchliesseClusterLE);
    l.Spaeter("entry panes", "TLETeileHooks.SpeichereSpezialLogVorgabe", t.SpeichereSpezialLogVorgabe);
    l.Spaeter("entry panes", "TLETeileHooks.LayoutTeilFenster", t.LayoutTeilFenster);
    HooksZusatz(l);
}

void LogHooks(THookListe& l) {
    static_assert(sizeof(TLELogHooks) == 1 * kHookGroesse, "every member listed");
    l.Von("entry.settings", "TLELogHooks.Erzeuge", LELogHooks().Erzeuge);
}

}  // namespace

TModulListe EntryWindowModule() {
    TModul m;
    m.Name = "entry.window";
    m.Braucht = {"core.facade", "tables.qso", "tables.calls", "tables.projects", "ui.rightpanel", "mainwin.window"};
    m.Start = [] {
        if (!oKVModulLEFkt) oKVModulLEFkt = new TKVModulLEFkt();
        if (oKVModulHauptFkt) oKVModulHauptFkt->Registriere(eHauptModul_LE, oKVModulLEFkt);
        // The entry's side panel reaches the entry window behind its form (also the main window
        // while the entry is on its tab).
        LERechtsHooks().LEFenster = [](TqkForm* f) -> ILogEingabeRechts* {
            TLogEingabeAM* w = dynamic_cast<TLogEingabeAM*>(f);
            if (!w && oKVModulLEFkt && oKVModulLEFkt->SichtbarAufHaupttab() && oKVModulLEFkt->kvlogeingabeam &&
                oKVModulLEFkt->kvlogeingabeam->GetSkalForm() == f)
                w = oKVModulLEFkt->kvlogeingabeam;
            return w ? w->RechtsFenster() : nullptr;
        };
    };
    m.Ende = [] {
        LERechtsHooks().LEFenster = nullptr;
        if (oKVModulHauptFkt) oKVModulHauptFkt->Entferne(eHauptModul_LE, oKVModulLEFkt);
        delete oKVModulLEFkt;
        oKVModulLEFkt = nullptr;
        // No thread outlives the program's entry: they are asked to end and waited for (bounded).
        for (TThread* t : {static_cast<TThread*>(LEChatThread), static_cast<TThread*>(LECallbookThread)})
            if (t) t->Terminate();
        WarteAufLEThreads(3000);
        LEChatThread = nullptr;
        LECallbookThread = nullptr;
    };
    m.Lebt = [] { return oKVModulLEFkt != nullptr; };
    m.Hooks = [](THookListe& l) {
        Hooks(l);
        AufteilungHooks(l);
        LogHooks(l);
        LayoutHooks(l);
    };
    return {m};
}
