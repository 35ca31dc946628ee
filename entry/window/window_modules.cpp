/*
 * Describes the QSO entry window to the program as the module "entry.window", with its start, its
 * two stages of stopping and the list of its hooks. The start creates the module object and fills
 * hook members through which the main window, the facade, the side panel and the entry's threads
 * reach the window. These lambdas capture nothing and look up the global module object when
 * called, or work on the window or form handed to them. Stopping runs the other way: threads
 * first, then the windows when the data closes, and at the end the hooks are emptied before the
 * object is deleted.
 */
#include "entry/window/window_modules.h"
#include "entry/window/le_zusatz_intern.h"
#include "entry/window/le_referenzdaten_rolle.h"

#include "entry/window/le_auswahl.h"
#include "entry/window/le_anzeige_hooks.h"
#include "entry/window/le_handler_hooks.h"
#include "entry/window/le_hooks.h"
#include "entry/window/le_teile.h"
#include "entry/window/le_threads.h"
#include "entry/window/le_callbook_rolle.h"
#include "entry/window/le_karten_rolle.h"
#include "entry/window/le_zusatz_hooks.h"
#include "entry/window/modul_le.h"
#include "mainwin/window/modul_dispatcher.h"
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/ssobject.h"
#include "tables/ref/protocol_service.h"
#include "platform/rtl/sysutils.h"
#include "mainwin/window/haupt_dienste.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"

namespace {

// How long the stop waits for the entry's threads after it stopped them.
constexpr Cardinal kThreadStoppMS = 3000;

// Each line gives the module responsible for a member, the member's name and its present value.
// The assert compares sizes only: a new member stops the build until the count is raised, but that
// each name stands beside its own member has to be kept by hand. The lines marked "entry.window"
// are the ones this module fills itself, in DiensteStart and in the module's start.
void HooksZusatz(THookListe& l) {
    static_assert(sizeof(TLEZusatzHooks) == 17 * kHookGroesse, "every member listed");
    const TLEZusatzHooks& h = LEZusatzHooks();
    l.Von("entry.panes", "TLEZusatzHooks.FindeQSLFoto", h.FindeQSLFoto);
    l.Von("entry.settings", "TLEZusatzHooks.ShowLEEinstellungen", h.ShowLEEinstellungen);
    l.Von("entry.layout", "TLEZusatzHooks.TabReihenfolge", h.TabReihenfolge);
    l.Von("entry.window", "TLEZusatzHooks.RechtsPanel", h.RechtsPanel);
    l.Von("entry.panes", "TLEZusatzHooks.CallbookErgebnisInLE", h.CallbookErgebnisInLE);
    l.Von("entry.window", "TLEZusatzHooks.QSOinEditorCB", h.QSOinEditorCB);
    l.Von("entry.window", "TLEZusatzHooks.WebCallAbfrage", h.WebCallAbfrage);
    l.Von("entry.window", "TLEZusatzHooks.ZeigeNaechsterWebbrowser", h.ZeigeNaechsterWebbrowser);
    l.Von("entry.window", "TLEZusatzHooks.ParseBrowserLeeren", h.ParseBrowserLeeren);
    l.Von("entry.panes", "TLEZusatzHooks.KarteThread", h.KarteThread);
    l.Von("entry.panes", "TLEZusatzHooks.BeendeEQSLFotoBox", h.BeendeEQSLFotoBox);
    l.Von("entry.panes", "TLEZusatzHooks.AufrufEQSLFotoBox", h.AufrufEQSLFotoBox);
    l.Von("entry.panes", "TLEZusatzHooks.SpeichereSpezialLogVorgabe", h.SpeichereSpezialLogVorgabe);
    l.Von("entry.panes", "TLEZusatzHooks.InitialisiereSpezialLogVorgaben", h.InitialisiereSpezialLogVorgaben);
    l.Von("entry.panes", "TLEZusatzHooks.LayoutTeilFenster", h.LayoutTeilFenster);
    l.Von("entry.panes", "TLEZusatzHooks.CallbookAuswertung", h.CallbookAuswertung);
    l.Von("entry.panes", "TLEZusatzHooks.PositioniereBildertauschOP", h.PositioniereBildertauschOP);
}

void AuswahlHooks(THookListe& l) {
    static_assert(sizeof(TLEAuswahlPanelHooks) == 2 * kHookGroesse, "every member listed");
    const TLEAuswahlPanelHooks& h = LEAuswahlPanelHooks();
    l.Von("entry.settings", "TLEAuswahlPanelHooks.Erstelle", h.Erstelle);
    l.Von("entry.panes", "TLEAuswahlPanelHooks.NeuenModeEintragen", h.NeuenModeEintragen);
}

void HooksHandler(THookListe& l) {
    static_assert(sizeof(TLEHandlerHooks) == 2 * kHookGroesse, "every member listed");
    const TLEHandlerHooks& h = LEHandlerHooks();
    l.Von("entry.panes", "TLEHandlerHooks.CallbookSucheManuell", h.CallbookSucheManuell);
    l.Von("entry.panes", "TLEHandlerHooks.CallbookEintragen", h.CallbookEintragen);
}

// None of these eleven members is filled here; they are listed under the settings, layout and
// panes modules that owe them.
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

// Gathers the window's own hooks and those of its parts into one list. A further hook structure of
// the entry needs a function like the ones above and a call here.
void Hooks(THookListe& l) {
    static_assert(sizeof(TLogEingabeHooks) == 7 * kHookGroesse, "every member listed");
    const TLogEingabeHooks& h = LogEingabeHooks();
    l.Von("entry.window", "TLogEingabeHooks.IstWartungsCall", h.IstWartungsCall);
    l.Von("entry.panes", "TLogEingabeHooks.GetWertePrim", h.GetWertePrim);
    l.Von("entry.panes", "TLogEingabeHooks.PostEdit_Call_1", h.PostEdit_Call_1);
    l.Von("entry.panes", "TLogEingabeHooks.BRecInQSO", h.BRecInQSO);
    l.Von("entry.panes", "TLogEingabeHooks.AbfrageVergessen", h.AbfrageVergessen);
    l.Von("entry.panes", "TLogEingabeHooks.TestDiplomFilter", h.TestDiplomFilter);
    l.Von("entry.panes", "TLogEingabeHooks.MehrereZonen", h.MehrereZonen);
    TeileHooks(l);
    HooksZusatz(l);
    l.Rolle(LECallbookRolle());
    AuswahlHooks(l);
    l.Rolle(LEReferenzdatenRolle());
    l.Rolle(LEKartenTastenRolle());
    HooksHandler(l);
}

// What the main window, the facade and the right-hand panel reach of the entry.
void DiensteStart() {
    // The facade may be absent, and then only its two services are left out; the hooks below are
    // filled in either case. DiensteEnde makes the same distinction.
    if (oProgrammFkt)
    {
        // Asks for the module object on every call, so the answer is false while the object does
        // not exist.
        oProgrammFkt->Dienste().KVLogeingabeamAktiv = [] { return oKVModulLEFkt && oKVModulLEFkt->KVLogeingabeamAktiv(); };
        // The external call data of the active entry (its external-programs pane).
        oProgrammFkt->Dienste().LEZeigeExterneCalldaten = [] {
            // The active check comes before kvlogeingabeam is used, and the pane itself may be
            // null as well.
            if (!oKVModulLEFkt || !oKVModulLEFkt->KVLogeingabeamAktiv()) return;
            if (TLEExtern* x = LEExtern(oKVModulLEFkt->kvlogeingabeam)) x->ZeigeExterneCalldaten();
        };
    }
    THauptErweiterungHooks& e = HauptErweiterungHooks();
    e.LECheckSaveQSO = [] {
        if (oKVModulLEFkt) oKVModulLEFkt->CheckSaveQSO();
    };
    e.LESchalteFarbe = [](bool blau) {
        if (!oKVModulLEFkt) return;
        if (blau)
            oKVModulLEFkt->SchalteFarbeBlau();
        else
            oKVModulLEFkt->SchalteFarbeWeiss();
    };
    e.LEFarbeEingabebereich = [] {
        // Without a project list or an active project the colour is 0.
        TdbProject* p = oProjecte ? Projecte().getAktProject() : nullptr;
        return p ? TColor(p->getLogVorgabe_().LogEingColor) : TColor(0);
    };
    e.LEOeffneFarbeinstellungen = [] {
        if (oKVModulLEFkt && oKVModulLEFkt->kvlogeingabeam) oKVModulLEFkt->kvlogeingabeam->OeffneFarbeinstellungen();
    };
    e.LETetherUebernahmeCluster = [](const String& wert) {
        if (oKVModulLEFkt && oKVModulLEFkt->KVLogeingabeamAktiv()) oKVModulLEFkt->kvlogeingabeam->TetherUebernahmeCluster(wert);
    };
    e.LEAktualisiereVonRechts = [](TCustomForm* f, Integer stufe) {
        // The window takes the level as a Byte. Values outside 0 to 255 are dropped, since the
        // cast would wrap them: 256 would arrive as level 0.
        if (TLogEingabeAM* w = LEVonForm(f); w && stufe >= 0 && stufe <= 255) w->AktualisiereEingabeVonRechts(Byte(stufe));
    };
    e.LEAktualisiereListenVonRechts = [](TCustomForm* f, bool spalten, bool update) {
        if (TLogEingabeAM* w = LEVonForm(f)) w->AktualisiereListenVonRechts(spalten, update);
    };
    // Hands out the bare pointer only; the window's smart pointer keeps the ownership.
    LEZusatzHooks().RechtsPanel = [](TLogEingabeAM* w) { return w ? w->LEControlRechtsCtrl.get() : nullptr; };
    // The maintenance calls are the main window's list in the settings; they count for the
    // program-wide own call.
    LogEingabeHooks().IstWartungsCall = [](const String& call) {
        // Three conditions in this order: the settings exist, the call is not blank, and it equals
        // the global own call while that counts as a maintenance call. Blanks at the ends and case
        // do not matter, so " dl1abc " matches "DL1ABC". The test for a blank call keeps it from
        // matching an own call that is not set.
        return oSetups && !Trim(call).empty() &&
               UpperCase(Trim(call)) == UpperCase(Trim(Setups().GetGlobCall(false, false, nullptr))) &&
               Setups().IstDatenpflegeCall();
    };
}

// Counterpart of DiensteStart: each member filled there is emptied here, so a new one needs a line
// in both.
void DiensteEnde() {
    if (oProgrammFkt) {
        oProgrammFkt->Dienste().KVLogeingabeamAktiv = nullptr;
        oProgrammFkt->Dienste().LEZeigeExterneCalldaten = nullptr;
    }
    THauptErweiterungHooks& e = HauptErweiterungHooks();
    e.LECheckSaveQSO = nullptr;
    e.LESchalteFarbe = nullptr;
    e.LEFarbeEingabebereich = nullptr;
    e.LEOeffneFarbeinstellungen = nullptr;
    e.LETetherUebernahmeCluster = nullptr;
    e.LEAktualisiereVonRechts = nullptr;
    e.LEAktualisiereListenVonRechts = nullptr;
    LEZusatzHooks().RechtsPanel = nullptr;
    LogEingabeHooks().IstWartungsCall = nullptr;
}

void StoppeThreads() {
    // The stop is the left operand, so it runs even without a protocol service. Running out of
    // time is only logged, and the shutdown goes on.
    if (!StoppeLEThreads(kThreadStoppMS) && oProtSS)
        oProtSS->ssProt(u"LE threads still running after " + IntToStr(Integer(kThreadStoppMS)) + u" ms at the stop");
}

}  // namespace

TLogEingabeAM* LEVonForm(TCustomForm* f) {
    // The cast also yields null for a null form. The second step then compares the form with the
    // one the entry currently belongs to, and only while the entry shows on the main tab.
    if (auto* w = dynamic_cast<TLogEingabeAM*>(f)) return w;
    if (f && oKVModulLEFkt && oKVModulLEFkt->SichtbarAufHaupttab() && oKVModulLEFkt->kvlogeingabeam &&
        oKVModulLEFkt->kvlogeingabeam->GetSkalForm() == f)
        return oKVModulLEFkt->kvlogeingabeam;
    return nullptr;
}

TModulListe EntryWindowModule() {
    TModul m;
    m.Name = "entry.window";
    m.Braucht = {"core.facade", "tables.qso", "tables.calls", "tables.projects", "ui.rightpanel", "mainwin.window"};
    m.Start = [] {
        // Keeps an object that already exists, so a repeated start does not replace it.
        if (!oKVModulLEFkt) oKVModulLEFkt = new TKVModulLEFkt();
        // The window's own web panes and call-book fields, reached by its threads.
        TLEZusatzHooks& z = LEZusatzHooks();
        // The four hooks set here take the window as a parameter and do nothing when it is null.
        z.QSOinEditorCB = [](TLogEingabeAM* w) {
            if (w) w->QSOinEditorCB();
        };
        z.WebCallAbfrage = [](TLogEingabeAM* w, Integer nr) {
            if (w) w->ShowWebbrowserParse(nr);
        };
        z.ZeigeNaechsterWebbrowser = [](TLogEingabeAM* w) {
            if (w) w->showNaechsterWebbrowserHaupt(0);
        };
        z.ParseBrowserLeeren = [](TLogEingabeAM* w) {
            if (w) w->WebParseAbbrechen();
        };
        if (oKVModulHauptFkt) oKVModulHauptFkt->Registriere(eHauptModul_LE, oKVModulLEFkt);
        // The entry's side panel reaches the entry window behind its form (also the main window
        // while the entry is on its tab).
        LERechtsHooks().LEFenster = [](TqkForm* f) -> ILogEingabeRechts* {
            // The same two steps as in LEVonForm, but the answer is the interface for the side
            // panel, or null when no entry stands behind the form.
            TLogEingabeAM* w = dynamic_cast<TLogEingabeAM*>(f);
            if (!w && oKVModulLEFkt && oKVModulLEFkt->SichtbarAufHaupttab() && oKVModulLEFkt->kvlogeingabeam &&
                oKVModulLEFkt->kvlogeingabeam->GetSkalForm() == f)
                w = oKVModulLEFkt->kvlogeingabeam;
            return w ? w->RechtsFenster() : nullptr;
        };
        DiensteStart();
    };
    // The window's threads end while the data and every hook they reach are still there: when the
    // data side closes, before any module ends, and again at the module's own end (cancel, then
    // join). A thread that outlives the bound keeps its reference; it clears it when it ends.
    // The entry windows go with the data side too: their lists hold tables of the active logbook.
    m.DatenZu = [] {
        // The threads are stopped before the windows go, because their hooks are handed window
        // pointers.
        StoppeThreads();
        // Removes only the windows. The module object and the hooks stay until the module's own
        // end, so calls arriving in between still find them.
        if (oKVModulLEFkt) oKVModulLEFkt->EntferneFenster();
    };
    m.Ende = [] {
        StoppeThreads();
        // From here to the delete the order matters: the hooks are emptied and the main window's
        // registration is withdrawn while the object still exists, so neither is left pointing at
        // a deleted one.
        DiensteEnde();
        LERechtsHooks().LEFenster = nullptr;
        TLEZusatzHooks& z = LEZusatzHooks();
        z.QSOinEditorCB = nullptr;
        z.WebCallAbfrage = nullptr;
        z.ZeigeNaechsterWebbrowser = nullptr;
        z.ParseBrowserLeeren = nullptr;
        if (oKVModulHauptFkt) oKVModulHauptFkt->Entferne(eHauptModul_LE, oKVModulLEFkt);
        delete oKVModulLEFkt;
        // Null is what the checks throughout this code test for, what makes the module count as
        // not alive, and what lets a later start create a new object.
        oKVModulLEFkt = nullptr;
    };
    m.Lebt = [] { return oKVModulLEFkt != nullptr; };
    // Hands over the function itself, so the hook values are read when the list is asked for and
    // not while the module is being described.
    m.Hooks = Hooks;
    return {m};
}
