#include "entry/window/window_modules.h"

#include "entry/window/le_hooks.h"
#include "entry/window/le_teile.h"
#include "entry/window/le_threads.h"
#include "entry/window/le_zusatz_hooks.h"
#include "entry/window/modul_le.h"
#include "mainwin/window/modul_dispatcher.h"

namespace {

void HooksZusatz(THookListe& l) {
    static_assert(sizeof(TLEZusatzHooks) == 25 * kHookGroesse, "every member listed");
    const TLEZusatzHooks& h = LEZusatzHooks();
    l.Spaeter("radio devices", "TLEZusatzHooks.Keyer", h.Keyer);
    l.Spaeter("entry panes", "TLEZusatzHooks.FindeQSLFoto", h.FindeQSLFoto);
    l.Von("entry.settings", "TLEZusatzHooks.ShowLEEinstellungen", h.ShowLEEinstellungen);
    l.Spaeter("entry layout", "TLEZusatzHooks.TabReihenfolge", h.TabReihenfolge);
    l.Spaeter("online services", "TLEZusatzHooks.TetherSenden", h.TetherSenden);
    l.Spaeter("entry window", "TLEZusatzHooks.RechtsPanel", h.RechtsPanel);
    l.Spaeter("chat", "TLEZusatzHooks.ChatOnAir", h.ChatOnAir);
    l.Spaeter("chat", "TLEZusatzHooks.ChatEmpfangen", h.ChatEmpfangen);
    l.Spaeter("chat", "TLEZusatzHooks.ChatLetzteNachricht", h.ChatLetzteNachricht);
    l.Spaeter("call-sign databases", "TLEZusatzHooks.CallbookImThread", h.CallbookImThread);
    l.Spaeter("entry panes", "TLEZusatzHooks.CallbookErgebnisInLE", h.CallbookErgebnisInLE);
    l.Spaeter("entry panes", "TLEZusatzHooks.QSOinEditorCB", h.QSOinEditorCB);
    l.Spaeter("web panes", "TLEZusatzHooks.WebCallAbfrage", h.WebCallAbfrage);
    l.Spaeter("web panes", "TLEZusatzHooks.ZeigeNaechsterWebbrowser", h.ZeigeNaechsterWebbrowser);
    l.Spaeter("web panes", "TLEZusatzHooks.ParseBrowserLeeren", h.ParseBrowserLeeren);
    l.Spaeter("call-sign databases", "TLEZusatzHooks.WebCallStop", h.WebCallStop);
    l.Spaeter("call-sign databases", "TLEZusatzHooks.WebCallCancel", h.WebCallCancel);
    l.Von("entry.panes", "TLEZusatzHooks.KarteThread", h.KarteThread);
    l.Von("entry.panes", "TLEZusatzHooks.BeendeEQSLFotoBox", h.BeendeEQSLFotoBox);
    l.Spaeter("DX cluster windows", "TLEZusatzHooks.SchliesseClusterLE", h.SchliesseClusterLE);
    l.Spaeter("entry panes", "TLEZusatzHooks.SpeichereSpezialLogVorgabe", h.SpeichereSpezialLogVorgabe);
    l.Spaeter("entry panes", "TLEZusatzHooks.LayoutTeilFenster", h.LayoutTeilFenster);
    l.Von("entry.panes", "TLEZusatzHooks.AufrufControlCenter", h.AufrufControlCenter);
    l.Spaeter("DX cluster windows", "TLEZusatzHooks.ClusterMaxLabelLEKlein", h.ClusterMaxLabelLEKlein);
    l.Spaeter("call-sign databases", "TLEZusatzHooks.EMailInCallCloud", h.EMailInCallCloud);
}

void TeileHooks(THookListe& l) {
    static_assert(sizeof(TLETeileHooks) == 11 * kHookGroesse, "every member listed");
    const TLETeileHooks& t = LETeileHooks();
    l.Von("entry.panes", "TLETeileHooks.ErstelleXPress", t.ErstelleXPress);
    l.Von("entry.settings", "TLETeileHooks.ErstelleLog", t.ErstelleLog);
    l.Von("entry.panes", "TLETeileHooks.ErstelleCluster", t.ErstelleCluster);
    l.Von("entry.panes", "TLETeileHooks.ErstelleCat", t.ErstelleCat);
    l.Von("entry.settings", "TLETeileHooks.ErstelleRunde", t.ErstelleRunde);
    l.Von("entry.panes", "TLETeileHooks.ErstelleSat", t.ErstelleSat);
    l.Von("entry.panes", "TLETeileHooks.ErstelleFAufteilung", t.ErstelleFAufteilung);
    l.Von("entry.panes", "TLETeileHooks.ErstelleExtern", t.ErstelleExtern);
    l.Von("entry.panes", "TLETeileHooks.ErstelleStat", t.ErstelleStat);
    l.Von("entry.layout", "TLETeileHooks.ErstelleLayout", t.ErstelleLayout);
    l.Von("entry.panes", "TLETeileHooks.ErstelleKarte", t.ErstelleKarte);
}

void Hooks(THookListe& l) {
    static_assert(sizeof(TLogEingabeHooks) == 12 * kHookGroesse, "every member listed");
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
    l.Spaeter("radio devices", "TLogEingabeHooks.SpieleWave", h.SpieleWave);
    l.Spaeter("call-sign databases", "TLogEingabeHooks.CallbookAbfrage", h.CallbookAbfrage);
    TeileHooks(l);
    HooksZusatz(l);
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
    m.Hooks = Hooks;
    return {m};
}
