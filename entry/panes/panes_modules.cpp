/*
 * Connects the entry window's panes to the rest of the program through tables of function members.
 * Start creates the shared oLogeingamFkt object when there is none and fills the tables, partly
 * through KarteSatStart and LEDiensteStart. A call then goes from a table member to a lambda here,
 * which finds the window's pane or the shared object at that moment and forwards to it. Ende
 * empties the members, waits for the map's thread and deletes the shared object last, because many
 * lambdas use it unchecked. Hooks reports the members together with the module responsible for
 * filling them, and EntryPanesModule packs the functions into the module record.
 */
#include "entry/panes/panes_modules.h"
#include "entry/panes/le_webpanes_rolle.h"
#include "entry/panes/weitere_daten_hooks.h"

#include "entry/panes/cluster_ctrl.h"
#include "entry/panes/komm_status.h"
#include "entry/panes/le_cluster_rolle.h"
#include "entry/panes/le_karte.h"
#include "entry/panes/le_karten_rolle.h"
#include "entry/panes/le_logliste_rolle.h"
#include "entry/panes/le_auswahllisten_rolle.h"
#include "entry/panes/le_qsl_rolle.h"
#include "entry/panes/le_satelliten_rolle.h"
#include "entry/panes/le_diplome_rolle.h"
#include "entry/panes/le_statistik_rolle.h"
#include "entry/panes/le_karte_thread.h"
#include "entry/panes/le_sat.h"
#include "entry/panes/le_aufteilung.h"
#include "entry/panes/le_teile_modul.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/panes/stat_pane.h"
#include "entry/panes/logpane_hooks.h"
#include "entry/panes/panes_hooks.h"
#include "entry/window/le_auswahl.h"
#include "entry/window/le_handler_hooks.h"
#include "entry/window/le_hooks.h"
#include "entry/window/le_zusatz_hooks.h"
#include "foundation/registry_strings.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "tables/projects/project_base.h"
#include "ui/rightpanel/rechts_dienste.h"
#include "tables/projects/project.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "ui/widgets/qk_panel.h"
#include "ui/rightpanel/geraete_hooks.h"

namespace {

// The map and satellite objects of every entry window, their panes in the split and the map's
// shading thread.
void KarteSatStart() {
    // The two factories hand back a unique_ptr, so the caller owns the new object. The object gets
    // the window's address, so the window has to outlive it.
    TLETeileHooks& t = LETeileHooks();
    t.ErstelleKarte = [](TLogEingabeAM& w) -> std::unique_ptr<TLEKarte> { return std::make_unique<TLEControlKarte>(&w); };
    t.ErstelleSat = [](TLogEingabeAM& w) -> std::unique_ptr<TLESat> { return std::make_unique<TLEControlSat>(&w); };
    // The flag is passed straight through: KarteSatEnde uses true to ask the thread to end and
    // false merely to learn whether it still runs.
    LEZusatzHooks().KarteThread = [](bool beenden) { return LEKarteThreadLaeuft(beenden); };
    LETeilfensterHooks().Karte = NeuesKarteTeilfenster;
    LETeilfensterHooks().Sat = NeuesSatTeilfenster;
    // The map is looked up at call time and not captured, because a window may have no map when a
    // log row changes. In that case the row is ignored.
    LogPaneHooks().KarteZeile = [](TLogEingabeAM* owner, Integer ref) {
        if (TLEControlKarte* k = LEControlKarte(owner)) k->updateLEKarte(false, ref, false);
    };
    TLEAufteilungDiensteHooks& d = LEAufteilungDiensteHooks();
    d.KarteExtern = [](TLogEingabeAM& w, const String& suffix) {
        if (TLEControlKarte* k = LEControlKarte(&w)) k->KarteExtern(suffix);
    };
    d.KarteCloseExtern = [](TLogEingabeAM& w) {
        if (TLEControlKarte* k = LEControlKarte(&w)) k->CloseExtern();
    };
    // Answers false both for a window without a map and for a map without an external window, so
    // the caller need not tell the two apart.
    d.KarteExternVorhanden = [](TLogEingabeAM& w) {
        TLEControlKarte* k = LEControlKarte(&w);
        return k && k->ExternVorhanden();
    };
}

// Ends the shading thread before the members are cleared, and undoes KarteSatStart member by
// member. A member added there needs its line here too, or it would stay set after the module has
// ended.
void KarteSatEnde() {
    // The shading thread normally ends with its entry window; one left running ends here.
    LEKarteThreadLaeuft(true);
    // CheckSynchronize runs calls that threads have queued for the main thread. A plain sleep
    // would leave a thread that waits in such a call stuck, and it could never finish. With 100
    // rounds of up to 20 ms the wait lasts about two seconds at most, apart from the time the
    // queued calls take, so the shutdown cannot hang here.
    for (int i = 0; i < 100 && LEKarteThreadLaeuft(false); ++i) CheckSynchronize(20);
    TLETeileHooks& t = LETeileHooks();
    t.ErstelleKarte = nullptr;
    t.ErstelleSat = nullptr;
    LEZusatzHooks().KarteThread = nullptr;
    LETeilfensterHooks().Karte = nullptr;
    LETeilfensterHooks().Sat = nullptr;
    LogPaneHooks().KarteZeile = nullptr;
    TLEAufteilungDiensteHooks& d = LEAufteilungDiensteHooks();
    d.KarteExtern = nullptr;
    d.KarteCloseExtern = nullptr;
    d.KarteExternVorhanden = nullptr;
}

// The window's statistics part: the statistics pane of its split, while the split holds one.
class TLEStatTeil : public TLEStat {
public:
    // Keeps a reference to the window, not to the pane. The split can gain or lose its statistics
    // pane while this object lives, so each method asks for the pane again and does nothing, or
    // returns an empty name, when there is none.
    explicit TLEStatTeil(TLogEingabeAM& w) : w_(w) {}
    // An unforced update without rereading, marked as coming from the log. Row number 0 means that
    // no particular row is named; StatistikZeile in LEDiensteStart makes the same call with a real
    // row.
    void AktualisiereStatistik() override {
        if (TLEControlStat* s = LEControlStat(&w_)) s->UpdateLEStatWinTimer(false, false, 0, eAktStatLog);
    }
    void UpdateLEStatWinTimer(bool erzwingen, bool neueinlesen) override {
        if (TLEControlStat* s = LEControlStat(&w_)) s->UpdateLEStatWinTimer(erzwingen, neueinlesen, 0, eAktStatNone);
    }
    void StoppeUpdateTimer() override {
        // The pane can exist without its timer, so both are tested before the timer is switched
        // off. The timer is disabled, not destroyed.
        if (TLEControlStat* s = LEControlStat(&w_); s && s->timerUpdateLEStatWin_) s->timerUpdateLEStatWin_->SetEnabled(false);
    }
    String getactivepagename() override {
        TLEStatTabelle* t = Tabelle();
        return t ? t->getactivepagename() : String();
    }
    void setactivepagename(const String& name) override {
        if (TLEStatTabelle* t = Tabelle()) t->setactivepagename(name);
    }
    void StatTab2ActivePage() override {
        if (TLEStatTabelle* t = Tabelle()) t->StatTab2ActivePage();
    }
    void AnimationEnter() override {
        if (TLEControlStat* s = LEControlStat(&w_)) s->AnimationEnter(false);
    }
    void AnimationLeave() override {
        if (TLEControlStat* s = LEControlStat(&w_)) s->AnimationLeave();
    }
    void ZeigeStatistik() override {
        if (TLEControlStat* s = LEControlStat(&w_)) s->ZeigeStatistik();
    }
    // The panel stores its tab in the entry defaults, which the close writes next.
    void SpeichereZustand() override {
        if (TLEStatTabelle* t = Tabelle()) t->SpeichereStatTab();
    }
    // The statistics-table group of the side panel (neu, both set): the table is built anew and
    // updated at once, read again; an entry setting: the pane is built again.
    void AktualisiereVonRechts(bool neu, bool neueinlesen) override {
        // With neu false the pane is just initialised again and neueinlesen has no effect. With
        // neu true and neueinlesen false, the table is created and then updated with force but
        // without rereading.
        TLEControlStat* s = LEControlStat(&w_);
        if (!s) return;
        if (!neu) {
            s->ReinitLEStatWin();
            return;
        }
        // The creation has to come first, since the forced update that follows is meant for the
        // new table and not for the one it replaces.
        s->CreateLEStatWin();
        s->UpdateLEStatWinTimer(true, neueinlesen, 0, eAktStatNone);
    }

private:
    // Gives a borrowed pointer that is null when the split has no statistics pane or the pane has
    // no table yet. Use it at once and do not store it: the pane owns the table and
    // CreateLEStatWin may replace it.
    TLEStatTabelle* Tabelle() {
        TLEControlStat* s = LEControlStat(&w_);
        return s ? s->qkStatTabelle_.get() : nullptr;
    }
    TLogEingabeAM& w_;
};

// What the log pane, the statistics pane, the split, the keyer panel and the close of the entry
// window reach through the entry functions and the split.
void LEDiensteStart() {
    TLogPaneHooks& lp = LogPaneHooks();
    // The split is tested first, so a window without one never reports its log as active, even if
    // activatedFenster holds efLog.
    lp.LogIstAktiv = [](TLogEingabeAM* w) { return LEAufteilung(w) != nullptr && w->activatedFenster == efLog; };
    lp.ModulGezeigt = [](TLogEingabeAM* w, Byte f) {
        TLEControlFAufteilung* a = LEAufteilung(w);
        return a && a->In_aktiveModule(static_cast<enumLEFenster>(f));
    };
    // The row number and eAktStatLog travel together, telling the statistics that one log row
    // caused the update. It is not forced, unlike the update after a rebuild in
    // AktualisiereVonRechts.
    lp.StatistikZeile = [](TLogEingabeAM* w, Integer ref) {
        if (TLEControlStat* s = LEControlStat(w)) s->UpdateLEStatWinTimer(false, false, ref, eAktStatLog);
    };
    // A window in which no pane has been activated yet counts as being in its input part: efNone
    // becomes efEingabe, while any other value, such as efLog, is returned as it is.
    LEStatHooks().AktivesFenster = [](TLogEingabeAM& w) {
        return w.activatedFenster == efNone ? efEingabe : w.activatedFenster;
    };
    // The settings click handler takes just a sender, so the pane's number is handed over in the
    // Tag of a temporary component. That component lives on the stack and is gone after the call,
    // so the handler must not keep the pointer.
    LEAufteilungDiensteHooks().PaneEinstellungen = [](TLogEingabeAM& w, enumLEFenster f) {
        TComponent sender(nullptr);
        sender.SetTag(f);
        w.Einstellungen3strichClick(&sender);
    };
    GeraeteHooks().LEXPressLayout = [](TCustomForm* f) { return TLogeingamFkt::GetaktLbMode(f) == eLELayoutXPress; };
    TLEZusatzHooks& z = LEZusatzHooks();
    // The single ueberschreiben flag is used for all four overwrite arguments, so a result
    // replaces either all of those groups or none. The last parameter, the kind of call book, has
    // no name because it does not influence the entry.
    z.CallbookErgebnisInLE = [](TLogEingabeAM* w, const String& call, bool aresult, bool ueberschreiben, enumLbWas) {
        if (oLogeingamFkt && w)
            LogeingamFkt().Callbookauto_ErgebnisInLEeintragenLE(call, w, aresult, ueberschreiben, ueberschreiben,
                                                                ueberschreiben, ueberschreiben);
    };
    // The frames of the panes the entry functions draw, with the panels each pane has; a panel a
    // pane does not have is passed as none.
    z.LayoutTeilFenster = [](TLogEingabeAM* w, enumLEFenster f, bool aktiv, bool selektiert, bool mouseover) {
        // Collects the panels of pane f and passes them on in one call. The panels start as null
        // and a case sets the ones its pane has, so null tells LayoutTeilFenster that there is
        // nothing to draw in that place.
        if (!w || !oLogeingamFkt) return;
        // Without the setups object the old layout is assumed. The flag decides below which panel
        // plays which part.
        const bool neu = oSetups && Setups().KV7Fkt(eKV7FktNurNeuLayout);
        // The cast gives null for a control of another class as well as for a null pointer, so a
        // panel that cannot be painted this way is treated as absent.
        auto paint = [](TControl* c) { return dynamic_cast<TqkPaintPanel*>(c); };
        TPanel* rahmen = nullptr;
        TqkPaintPanel *oben = nullptr, *max = nullptr, *min = nullptr;
        TPanel* trenner = nullptr;
        switch (f) {
        // In the old layout panelStatoben is both the frame and the top panel; in the new one the
        // frame is paneluntenrechtsstat. The pane has no maximise, minimise or divider panel, so
        // those stay null.
        case efStat:
            if (TLEControlStat* st = LEControlStat(w)) {
                rahmen = neu ? st->paneluntenrechtsstat : st->panelStatoben;
                oben = st->panelStatoben;
            }
            break;
        case efKarte:
            // The lower panel changes its part with the layout. In the new one it is passed as the
            // top panel and max stays null; in the old one panelKarteoben is the top panel and the
            // lower one is passed as max.
            if (TLEControlKarte* k = LEControlKarte(w)) {
                rahmen = k->panelUntenrechtsKarte;
                oben = paint(neu ? k->panelKarteunten : k->panelKarteoben);
                if (!neu) max = paint(k->panelKarteunten);
            }
            break;
        // There is no top panel here. The conditional picks the variable to assign to:
        // panelSATUnten goes into min in the new layout and into max in the old one, and the other
        // stays null.
        case efSat:
            if (TLEControlSat* st = LEControlSat(w)) {
                rahmen = st->panelUntenrechtsSAT;
                (neu ? min : max) = paint(st->panelSATUnten);
            }
            break;
        case efQuickCheck:
            rahmen = w->panelQuickCheck;
            // This panel is found by its component name, so renaming the component breaks the link
            // without a compile error. When nothing is found, the cast yields null and the pane is
            // laid out without a top panel.
            oben = dynamic_cast<TqkPaintPanel*>(w->FindComponent(u"panelQuickCheckoben"));
            max = w->panelbuttonsQuickcheckKv4;
            min = w->panelQuickcheckuntenmin_;
            trenner = w->paneluntenQuickChecktrenner;
            break;
        case efWeitere:
            rahmen = w->pcontrolweitere;
            oben = w->panelWeitereoben;
            max = paint(w->panelcallbookbuttons);
            min = paint(w->panelcallbookuntenmin_);
            break;
        // The other panes are not laid out through this member, so the call ends without touching
        // them.
        default: return;
        }
        // Both are null when the window does not hold the pane at the moment, for example efStat
        // without a statistics pane. There is nothing to lay out then.
        if (rahmen || oben)
            LogeingamFkt().LayoutTeilFenster(w, aktiv, selektiert, mouseover, rahmen, oben, max, min, trenner, f);
    };
    // At the close the main logbook's presets become its special presets of the current mode, and
    // the standard mode's special presets its defaults.
    z.SpeichereSpezialLogVorgabe = [](TLogEingabeAM* w) {
        // The order of the two saves matters. If the current mode is the standard one, the second
        // step copies into the project's defaults what the first has just stored; swapped, it
        // would copy the older presets. A window without a main logbook saves nothing.
        TdbProject* p = w ? w->dbProjectLEHaupt() : nullptr;
        if (!p || !oLogeingamFkt) return;
        LogeingamFkt().SaveSpezialLogVorgabe(p, p->getLogVorgabe_());
        LogeingamFkt().SpeicherSpezialLogVorgabeInProjektvorgabe(p, eLELayoutStd);
    };
    z.InitialisiereSpezialLogVorgaben = [](TdbProject* p) {
        if (p && oLogeingamFkt) LogeingamFkt().InitialisiereSpezialLogVorgabenAusProjektVorgabe(p);
    };
}

// Counterpart of LEDiensteStart: each member set there is cleared here. It runs first in Ende,
// while the shared object still exists.
void LEDiensteEnde() {
    TLogPaneHooks& lp = LogPaneHooks();
    lp.LogIstAktiv = nullptr;
    lp.ModulGezeigt = nullptr;
    lp.StatistikZeile = nullptr;
    LEStatHooks().AktivesFenster = nullptr;
    LEAufteilungDiensteHooks().PaneEinstellungen = nullptr;
    GeraeteHooks().LEXPressLayout = nullptr;
    LEZusatzHooks().CallbookErgebnisInLE = nullptr;
    LEZusatzHooks().SpeichereSpezialLogVorgabe = nullptr;
    LEZusatzHooks().InitialisiereSpezialLogVorgaben = nullptr;
    LEZusatzHooks().LayoutTeilFenster = nullptr;
}

// Creates the shared object before any member is filled, because many of the lambdas below use it
// without a test. The order of the assignments among themselves matters little, as they just store
// functions.
void Start() {
    // An object that already exists is kept, so a repeated Start neither leaks it nor loses the
    // look-up state it holds for the windows.
    if (!oLogeingamFkt) oLogeingamFkt = new TLogeingamFkt();
    LEZusatzHooks().AufrufEQSLFotoBox = [](TLogEingabeAM*) {
        if (oLogeingamFkt) oLogeingamFkt->AufrufEQSLFotoBox();
    };
    LEZusatzHooks().BeendeEQSLFotoBox = [](TLogEingabeAM*) {
        if (oLogeingamFkt) oLogeingamFkt->BeendeEQSLFotoBox();
    };
    RechtsDienste().FormIstLE = [](TCustomForm* f) { return TLogeingamFkt::FormIstLE(f); };
    RechtsDienste().GetSplitviewRechts = [](TCustomForm* f) { return TLogeingamFkt::GetSplitviewRechts(f); };
    // The QSL picture of the entry's QSO, the evaluation of saved call-book pages and the
    // station's picture of the picture exchange.
    TLEZusatzHooks& z = LEZusatzHooks();
    // The search also reports two flags and a file name through reference parameters. They are
    // received in locals and dropped, as this member passes on nothing but the return value.
    z.FindeQSLFoto = [](const AnsiString& call, const AnsiString& datum, const AnsiString& zeit, const AnsiString& mode,
                        const AnsiString& freq, TdbProject* logbuch) {
        bool dbho = false, dbhc = false;
        String datei;
        return LogeingamFkt().FindeQSLFoto(AnsiToString(call), AnsiToString(datum), AnsiToString(zeit),
                                           AnsiToString(mode), AnsiToString(freq), dbho, dbhc, datei, logbuch);
    };
    // The evaluation of a saved page and the search by hand further down share one function and
    // differ in its first two flags: true, false here and false, true there. Here the call
    // argument stays empty, and the call and date come from the caller.
    z.CallbookAuswertung = [](TLogEingabeAM* w, bool ueberschreiben, const String& cbCall, const String& datum) {
        if (w)
            LogeingamFkt().Callbookautoalt_SucheUndErgebnisInLEeintragen(true, false, ueberschreiben, String(), false,
                                                                        cbCall, datum, w->aktdbQSOLEHaupt());
    };
    z.PositioniereBildertauschOP = [](const String& call, TPanel* op, TPanel* karte, TImage* bild) {
        return LogeingamFkt().PositioniereBildertauschOP(call, op, karte, bild);
    };
    // The call-book page's search by hand and the look-up pane's display of a result.
    LEHandlerHooks().CallbookSucheManuell = [](TLogEingabeAM* w, const String& call, bool ueberschreiben) {
        if (w)
            LogeingamFkt().Callbookautoalt_SucheUndErgebnisInLEeintragen(false, true, ueberschreiben, call, true, call,
                                                                        w->Felder.eDate->Text(), w->aktdbQSOLEHaupt());
    };
    // Forwards to a second table that is read at call time. It may therefore be filled after Start
    // or emptied earlier than this member, and an unset target simply means that nothing is shown.
    LEHandlerHooks().CallbookEintragen = [](TLogEingabeAM* w, const String& call, bool gefunden) {
        if (w && LogeingamHooks().CallbookEintragen) LogeingamHooks().CallbookEintragen(w, call, gefunden);
    };
    TLogEingabeHooks& h = LogEingabeHooks();
    // The pointers and flags are passed on in the same order. Many neighbours share a type, such
    // as the three TdbCall and the four TdbPrefix pointers, so the compiler would not notice two
    // of them being swapped.
    h.GetWertePrim = [](Byte welche, bool aend, bool caend, bool meldung, bool cadd, TLogEingabeAM* owner,
                        TdbProject* p, TdbQSO* q, TdbCall* cb, TdbCall* hg, TdbCall* notiz, TdbPrefix* pfx,
                        TdbPrefix* eig, TdbPrefix* spec, TdbPrefix* cty, bool neu, TRERec& re, bool editor) {
        LogeingamFkt().GetWertePrim(welche, aend, caend, meldung, cadd, owner, p, q, cb, hg, notiz, pfx, eig, spec, cty,
                                    neu, re, editor);
    };
    h.PostEdit_Call_1 = [](bool& bda, const String& alt, TdbProject* p, TdbQSO* q, TdbCall* cb, TdbCall* hg,
                           TdbCall* notiz, TdbPrefix* pfx, TdbPrefix* eig, TdbPrefix* spec, TdbPrefix* cty, bool neu,
                           TRERec& re, TBRec& br, bool vonChange, TLogEingabeAM* owner, bool adif, bool foto,
                           bool ohneWeb) {
        LogeingamFkt().PostEdit_Call_1(bda, alt, p, q, cb, hg, notiz, pfx, eig, spec, cty, neu, re, br, vonChange, owner,
                                       adif, foto, ohneWeb);
    };
    h.BRecInQSO = [](const TBRec& b, TdbQSO* q, TdbPrefix* pfx, TLogEingabeAM* owner) {
        LogeingamFkt().BRecInQSO(b, q, pfx, owner);
    };
    // Works on a reference to the look-up state kept for this window, so clearing the strings
    // changes the stored state itself. Call and date are cleared together; the browser's call is
    // forgotten only when auchWebseite is set.
    h.AbfrageVergessen = [](TLogEingabeAM* owner, bool auchWebseite) {
        TLEAbfrageStand& st = LogeingamFkt().Stand(owner);
        st.alt_webabfrage_call.clear();
        st.alt_webabfrage_datum.clear();
        if (auchWebseite) st.alt_webbrowser_call.clear();
    };
    h.TestDiplomFilter = [](TLogEingabeAM* owner) { LogeingamFkt().TestDiplomFilter(owner); };
    h.MehrereZonen = [](const String& dxcc, bool itu) {
        return itu ? LogeingamFkt().mehrereITUZonen(dxcc) : LogeingamFkt().mehrereCQZonen(dxcc);
    };
    // The window is not needed, because the new mode is entered through the shared object.
    LEAuswahlPanelHooks().NeuenModeEintragen = [](TLogEingabeAM*, const String& mode) {
        LogeingamFkt().NeuenModeEintragen(mode, true);
    };
    LETeileHooks().ErstelleFAufteilung = [](TLogEingabeAM& w) -> std::unique_ptr<TLEAufteilung> {
        return std::make_unique<TLEControlFAufteilung>(w);
    };
    // Two different objects serve the statistics: this one creates the pane inside the split, and
    // ErstelleStat below creates the window's adapter. The adapter finds the pane through
    // LEControlStat on each call, so it can be created before the pane exists.
    LETeilfensterHooks().Stat = [](TLogEingabeAM& w, TLEControlFAufteilung& a) -> std::unique_ptr<TLETeilfenster> {
        return std::make_unique<TLEControlStat>(w, a);
    };
    LETeileHooks().ErstelleStat = [](TLogEingabeAM& w) -> std::unique_ptr<TLEStat> {
        return std::make_unique<TLEStatTeil>(w);
    };
    KarteSatStart();
    LETeileHooks().ErstelleCluster = [](TLogEingabeAM& w) -> std::unique_ptr<TLECluster> {
        return std::make_unique<TLEControlCluster>(w, false);
    };
    LETeilfensterHooks().Cluster = [](TLogEingabeAM& w, TLEControlFAufteilung&) -> std::unique_ptr<TLETeilfenster> {
        return NeuesLEClusterTeilfenster(w);
    };
    TLEAufteilungDiensteHooks& d = LEAufteilungDiensteHooks();
    d.ClusterExtern = [](TLogEingabeAM& w, const String& suffix) {
        if (TLEControlCluster* c = LEClusterCtrl(&w)) c->ClusterExtern(suffix);
    };
    // The result tells the caller whether there was a cluster form to realign. It is false when
    // the window has no cluster or the cluster has no form yet.
    d.RealignTopAlarm = [](TLogEingabeAM& w) {
        TLEControlCluster* c = LEClusterCtrl(&w);
        if (!c || !c->ClusterForm) return false;
        c->RealignTopAlarm();
        return true;
    };
    // The logbook record keeps the splitter positions of the paper and express modes here.
    TProjectRecHooks r = ProjectRecHooks();
    // The code is checked before it is narrowed to a Byte. Without the check, 256 would become 0
    // and read the position stored for another code; so it gives 0 and the registry is not read.
    r.LeseSplitterAusRegistry = [](const String& name, Integer code) -> Word {
        return code < 0 || code > 255 ? Word(0) : LogeingamFkt().LeseSplitterAusRegistry(name, static_cast<Byte>(code));
    };
    // Uses the same range as the reading member, so a code that cannot be read back is not written
    // either: -1 or 256 leaves the registry unchanged.
    r.SpeicherSplitterInRegistry = [](const String& name, Integer code, Integer wert) {
        if (code >= 0 && code <= 255)
            LogeingamFkt().SpeicherSplitterInRegistry(name, static_cast<Byte>(code), static_cast<Word>(wert));
    };
    // The own calls that always get the narrow entry window: the registry value
    // "LEFensterEngRufzeichen" of the product key, empty when it is missing.
    r.LEFensterEngRufzeichen = [] {
        String liste;
        LeseRegistryString(u"KV", u"7", u"LEFensterEngRufzeichen", liste);
        return liste;
    };
    // r began as a copy of the current table, so members set elsewhere survive. The changes take
    // effect with this call, and r must not be used afterwards because its contents have been
    // moved out.
    SetProjectRecHooks(std::move(r));
    StarteLEGeraeteTeile();
    LEDiensteStart();
}

// Takes back what Start set up, beginning with the parts that were started last. The members are
// emptied before the shared object is deleted, so that no table still leads to it.
void Ende() {
    LEDiensteEnde();
    BeendeLEGeraeteTeile();
    LEZusatzHooks().BeendeEQSLFotoBox = nullptr;
    LEZusatzHooks().AufrufEQSLFotoBox = nullptr;
    RechtsDienste().FormIstLE = nullptr;
    RechtsDienste().GetSplitviewRechts = nullptr;
    LEZusatzHooks().FindeQSLFoto = nullptr;
    LEZusatzHooks().CallbookAuswertung = nullptr;
    LEZusatzHooks().PositioniereBildertauschOP = nullptr;
    LEHandlerHooks().CallbookSucheManuell = nullptr;
    LEHandlerHooks().CallbookEintragen = nullptr;
    TLogEingabeHooks& h = LogEingabeHooks();
    h.GetWertePrim = nullptr;
    h.PostEdit_Call_1 = nullptr;
    h.BRecInQSO = nullptr;
    h.AbfrageVergessen = nullptr;
    h.TestDiplomFilter = nullptr;
    h.MehrereZonen = nullptr;
    LEAuswahlPanelHooks().NeuenModeEintragen = nullptr;
    LETeileHooks().ErstelleFAufteilung = nullptr;
    LETeilfensterHooks().Stat = nullptr;
    LETeileHooks().ErstelleStat = nullptr;
    // This has to happen while oLogeingamFkt is alive: the wait inside runs queued main-thread
    // calls, and those may still reach the shared object.
    KarteSatEnde();
    LETeileHooks().ErstelleCluster = nullptr;
    LETeilfensterHooks().Cluster = nullptr;
    LEAufteilungDiensteHooks().ClusterExtern = nullptr;
    LEAufteilungDiensteHooks().RealignTopAlarm = nullptr;
    // Works on a copy as in Start, so that just these three members are emptied and the rest of
    // the table is written back as it was.
    TProjectRecHooks r = ProjectRecHooks();
    r.LeseSplitterAusRegistry = nullptr;
    r.SpeicherSplitterInRegistry = nullptr;
    r.LEFensterEngRufzeichen = nullptr;
    SetProjectRecHooks(std::move(r));
    delete oLogeingamFkt;
    // The null is needed as well as the delete: Lebt tests this pointer, Start creates a new
    // object only when it is null, and several lambdas use it as their guard.
    oLogeingamFkt = nullptr;
}

// Reports the members to the list l with the module that is to fill them, their name and their
// present value. Some belong to entry.settings, although the tables are used by the panes, so
// Start does not set them.
void Hooks(THookListe& l) {
    LEGeraeteTeileHooks(l);
    l.Rolle(LEWebPanesRolle());
    static_assert(sizeof(TLogeingamHooks) == 1 * kHookGroesse, "every member listed");
    const TLogeingamHooks& h = LogeingamHooks();
    l.Von("entry.panes", "TLogeingamHooks.CallbookEintragen", h.CallbookEintragen);
    // The size check stops the build when a member is added to the table: with an eighth one the
    // size is no longer 7 times kHookGroesse. Add its line below and raise the number together,
    // since the check compares sizes and cannot see whether the lines are complete.
    static_assert(sizeof(TLogPaneHooks) == 7 * kHookGroesse, "every member listed");
    l.Von("entry.settings", "TLogPaneHooks.FavoritenEinstellungen", LogPaneHooks().FavoritenEinstellungen);
    l.Von("entry.settings", "TLogPaneHooks.NeueFkt", LogPaneHooks().NeueFkt);
    l.Von("entry.settings", "TLogPaneHooks.SpaltenAuswahl", LogPaneHooks().SpaltenAuswahl);
    l.Von("entry.panes", "TLogPaneHooks.LogIstAktiv", LogPaneHooks().LogIstAktiv);
    l.Von("entry.panes", "TLogPaneHooks.ModulGezeigt", LogPaneHooks().ModulGezeigt);
    l.Von("entry.panes", "TLogPaneHooks.StatistikZeile", LogPaneHooks().StatistikZeile);
    l.Von("entry.panes", "TLogPaneHooks.KarteZeile", LogPaneHooks().KarteZeile);
    static_assert(sizeof(TLogVorgabenHooks) == 3 * kHookGroesse, "every member listed");
    const TLogVorgabenHooks& v = LogVorgabenHooks();
    l.Von("entry.settings", "TLogVorgabenHooks.Finde", v.Finde);
    l.Von("entry.settings", "TLogVorgabenHooks.Hinzu", v.Hinzu);
    l.Von("entry.settings", "TLogVorgabenHooks.Aendere", v.Aendere);
    // The five members are filled from two sides: Runde is assigned to entry.settings, while
    // Cluster, Stat, Sat and Karte are set by Start and KarteSatStart.
    static_assert(sizeof(TLETeilfensterHooks) == 5 * kHookGroesse, "every member listed");
    const TLETeilfensterHooks& t = LETeilfensterHooks();
    l.Von("entry.settings", "TLETeilfensterHooks.Runde", t.Runde);
    l.Von("entry.panes", "TLETeilfensterHooks.Cluster", t.Cluster);
    l.Von("entry.panes", "TLETeilfensterHooks.Stat", t.Stat);
    l.Von("entry.panes", "TLETeilfensterHooks.Sat", t.Sat);
    l.Von("entry.panes", "TLETeilfensterHooks.Karte", t.Karte);
    static_assert(sizeof(TLEWeitereDatenHooks) == 1 * kHookGroesse, "every member listed");
    l.Von("entry.settings", "TLEWeitereDatenHooks.Erzeuge", LEWeitereDatenHooks().Erzeuge);
    static_assert(sizeof(TKommStatusHooks) == 1 * kHookGroesse, "every member listed");
    const TKommStatusHooks& k = KommStatusHooks();
    l.Von("entry.settings", "TKommStatusHooks.ChatZustand", k.ChatZustand);
    static_assert(sizeof(TLEStatHooks) == 2 * kHookGroesse, "every member listed");
    const TLEStatHooks& st = LEStatHooks();
    l.Von("entry.settings", "TLEStatHooks.LogZeile", st.LogZeile);
    l.Von("entry.panes", "TLEStatHooks.AktivesFenster", st.AktivesFenster);
    // The members of this table are set in three places: the map ones in KarteSatStart,
    // PaneEinstellungen in LEDiensteStart, and ClusterExtern and RealignTopAlarm directly in
    // Start.
    static_assert(sizeof(TLEAufteilungDiensteHooks) == 6 * kHookGroesse, "every member listed");
    const TLEAufteilungDiensteHooks& d = LEAufteilungDiensteHooks();
    l.Von("entry.panes", "TLEAufteilungDiensteHooks.KarteExtern", d.KarteExtern);
    l.Von("entry.panes", "TLEAufteilungDiensteHooks.KarteCloseExtern", d.KarteCloseExtern);
    l.Von("entry.panes", "TLEAufteilungDiensteHooks.KarteExternVorhanden", d.KarteExternVorhanden);
    l.Von("entry.panes", "TLEAufteilungDiensteHooks.ClusterExtern", d.ClusterExtern);
    l.Von("entry.panes", "TLEAufteilungDiensteHooks.PaneEinstellungen", d.PaneEinstellungen);
    l.Von("entry.panes", "TLEAufteilungDiensteHooks.RealignTopAlarm", d.RealignTopAlarm);
    l.Rolle(LEKartenRolle());
    l.Rolle(LEClusterDiensteRolle());
    static_assert(sizeof(TLEEinstellungenAufrufHooks) == 3 * kHookGroesse, "every member listed");
    l.Von("entry.settings", "TLEEinstellungenAufrufHooks.ShowLEEinstellungen",
          LEEinstellungenAufrufHooks().ShowLEEinstellungen);
    l.Von("entry.settings", "TLEEinstellungenAufrufHooks.LadeVorLEEinstellungen",
          LEEinstellungenAufrufHooks().LadeVorLEEinstellungen);
    l.Von("entry.settings", "TLEEinstellungenAufrufHooks.EntferneLEEinstellungen",
          LEEinstellungenAufrufHooks().EntferneLEEinstellungen);
    l.Rolle(LELogListeRolle());
    l.Rolle(LEStatistikRolle());
    l.Rolle(LEDiplomeRolle());
    l.Rolle(LESatellitenRolle());
    l.Rolle(LEQSLRolle());
    l.Rolle(LEAuswahllistenRolle());
}

}  // namespace

// Builds the record by which the program knows this module and returns it as a list with one
// entry. The functions are stored, not called, so nothing is created or filled here.
TModulListe EntryPanesModule() {
    TModul m;
    m.Name = "entry.panes";
    // These names must match the Name of the modules meant; they are plain strings, so the
    // compiler does not notice a typing error.
    m.Braucht = {"entry.window", "tables.prefix", "tables.calls", "tables.districts"};
    m.Start = Start;
    m.Ende = Ende;
    // The shared object doubles as the sign of life: it exists from the beginning of Start until
    // the last step of Ende.
    m.Lebt = [] { return oLogeingamFkt != nullptr; };
    m.Hooks = Hooks;
    return {m};
}
