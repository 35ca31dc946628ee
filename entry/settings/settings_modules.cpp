/*
 * Plugs the entry settings into the rest of the program and takes them out again. Start creates
 * the tables and the band object and then fills the hooks of other parts with functions that build
 * panes, panels and dialogs or read the log defaults; Ende empties these hooks and releases the
 * objects. One settings controller, g_leEinstellungen, is shared by showing the dialog, loading it
 * early and dropping it, and it is rebuilt when it no longer fits. Calls meant for the log pane
 * look it up from the entry window each time and do nothing when it is not there.
 */
#include "entry/settings/settings_modules.h"
#include "core/facade/program_facade.h"
#include "entry/panes/komm_status.h"
#include "entry/window/modul_le.h"

#include "core/settings/setup_services.h"
#include "entry/panes/panes_hooks.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/settings/band_auswahl.h"
#include "entry/settings/le_auswahl_fuellen.h"
#include "entry/settings/favoriten_einstellungen.h"
#include "entry/settings/le_einstellungen_ctrl.h"
#include "entry/settings/log_vorgaben.h"
#include "entry/settings/listen_rechts.h"
#include "entry/settings/logs_rechts.h"
#include "mainwin/window/haupt_dienste.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "foundation/ssobject.h"
#include "ui/rightpanel/rechts_le_hooks.h"
#include "ui/widgets/qk_form.h"
#include "entry/settings/logpane_ctrl.h"
#include "entry/settings/logpane_fkt.h"
#include "entry/settings/runde_pane.h"
#include "entry/settings/weitere_daten.h"
#include "entry/layout/le_fontscale_dialog.h"
#include "entry/panes/le_aufteilung.h"
#include "entry/panes/express_modus.h"
#include "platform/vcl/extctrls.h"
#include "ui/browser/qkbrow.h"
#include "entry/settings/spalten_auswahl.h"
#include "entry/window/le_hooks.h"
#include "entry/window/le_zusatz_hooks.h"
#include "entry/window/logeingabe.h"
#include "entry/window/window_modules.h"
#include "entry/settings/stat_tabelle_rechts.h"
#include "entry/panes/stat_pane.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "ui/rightpanel/rechts_le_hooks.h"

namespace {

// The entry-settings controller the entry functions keep between uses.
std::unique_ptr<TLEEinstellungenCtrl> g_leEinstellungen;

// A held controller that no longer fits the logbook p (or the settings) is rebuilt.
bool Veraltet(const TLEEinstellungenCtrl& c, TdbProject* p) {
    // Without a settings object the number counts as 0, the same value the callers store in
    // setupID, so the comparison also works then.
    const Integer id = oSetups ? static_cast<Integer>(Setups().getSetupAllg()->setupid) : 0;
    // The test for a missing logbook stands before the first use of p, as the later parts read
    // from it. A different logbook number, lbmode or setup number is enough to call the controller
    // outdated.
    return c.PreloadUngueltig || !p || c.ProjectNr != p->autore() || c.lbmode != p->aktlbmode() || c.setupID != id;
}

// The net pane in the window split: the pane's form is built when the split docks it.
class TRundeTeilfenster : public TLETeilfenster {
public:
    // Keeps only the window and looks the net pane up again in every call, so a pane that does not
    // exist yet or is gone gives null or false instead of a stale pointer.
    explicit TRundeTeilfenster(TLogEingabeAM& w) : w_(w) {}
    TPanel* Hauptpanel() override {
        TLEControlRunde* r = LEControlRunde(&w_);
        return r ? r->GetHauptpanel() : nullptr;
    }
    void VorAndocken(enumLEFensterPos) override {
        if (TLEControlRunde* r = LEControlRunde(&w_)) r->initForm();
    }
    // Placing the pane in the window waits until the form made by VorAndocken is docked. Without a
    // net pane both steps do nothing.
    void NachAndocken(enumLEFensterPos) override {
        if (TLEControlRunde* r = LEControlRunde(&w_)) {
            r->SetPanelAnimationBrow();
            r->SetzeInFenster();
        }
    }
    // The pane object can be there before initForm has built its form, so both are tested.
    bool FormDa() const override {
        TLEControlRunde* r = LEControlRunde(&w_);
        return r && r->RundeForm;
    }
    TWinControl* FokusControl() override {
        TLEControlRunde* r = LEControlRunde(&w_);
        return r ? r->GetBrow() : nullptr;
    }
    void TimerAus() override {}
    void TimerAn() override {}
    TControl* PanelOben() override { return nullptr; }

private:
    // Not owned; the window must outlive this object.
    TLogEingabeAM& w_;
};

// Runs the dialog modally on the held controller, or on a new one if none fits. On entry seite
// names the page to open, on return the page last shown. The result is false for a missing
// logbook, a cancelled dialog and an exception alike.
bool ShowLEEinstellungen(TForm* fenster, TdbProject* p, String& seite) {
    if (!p) return false;
    auto& c = g_leEinstellungen;
    if (c && Veraltet(*c, p)) c.reset();
    // A window that is no TqkForm gives null here, and the controller then works without an owner.
    auto* owner = dynamic_cast<TqkForm*>(fenster);
    bool ok = false;
    try {
        // A held controller may come from another window or page, so it is given the current ones
        // before it runs; a new one takes them in its constructor.
        if (c) c->InitMitDaten(owner, p, eLEVZiel_tab, seite);
        else c = std::make_unique<TLEEinstellungenCtrl>(owner, p, eLEVZiel_tab, seite);
        // Remembers the setup the dialog ran under. Veraltet compares this number at the next use,
        // so a setup switched in between leads to a rebuild.
        c->setupID = oSetups ? static_cast<Integer>(Setups().getSetupAllg()->setupid) : 0;
        ok = c->Execute();
        // Reached only when Execute returns normally, which is why an exception leaves the page as
        // the caller asked for it.
        seite = c->lasttab;
    } catch (const Exception&) {
        // The dialog counts as cancelled; the page stays as asked.
        ProtokolliereAusnahme(u"TLogeingamFkt.ShowLEEinstellungen");
        ok = false;
    }
    // With the preload switch on, the controller stays for the next call; otherwise it lives for
    // this one call only.
    if (!KV7Fkt(eKV7FktPreload)) c.reset();
    return ok;
}

// Returns true only when this call built a controller; false means that a fitting one was already
// held, not that something failed. Without a current logbook Veraltet drops the held one, so a new
// one is built each time.
bool LadeVorLEEinstellungen() {
    auto& c = g_leEinstellungen;
    TdbProject* p = oProjecte ? Projecte().getAktProject() : nullptr;
    if (c && Veraltet(*c, p)) c.reset();
    if (c) return false;
    c = TLEEinstellungenCtrl::Preload();
    c->setupID = oSetups ? static_cast<Integer>(Setups().getSetupAllg()->setupid) : 0;
    return true;
}

// The log pane of an entry window behind a form (the main window while the entry is on its tab).
TLEControlLog* LogVonForm(TCustomForm* f) {
    // A form without an entry window, or a window whose log control is empty or of another type,
    // gives null. Each caller has to test for it.
    TLogEingabeAM* w = LEVonForm(f);
    return w ? dynamic_cast<TLEControlLog*>(w->LEControlLog.get()) : nullptr;
}
TLEControlLog* AktiverLog() {
    // The entry window's pointer is read only after the module functions exist and report the
    // entry as active.
    return oKVModulLEFkt && oKVModulLEFkt->KVLogeingabeamAktiv() ? LogVonForm(oKVModulLEFkt->kvlogeingabeam) : nullptr;
}

// What the facade, the main window and the panes reach of the entry's log pane.
void LogDiensteStart() {
    // The facade may be missing, in which case its two services are left out. LogDiensteEnde makes
    // the same test, so both ends stay in step.
    if (oProgrammFkt) {
        TProgrammFktDienste& d = oProgrammFkt->Dienste();
        d.LESetzeBrowAufLetztenDS = [] {
            if (TLEControlLog* l = AktiverLog()) l->SetzeBrowAufLetztenDS();
        };
        d.LERefreshBrow = [] {
            if (TLEControlLog* l = AktiverLog()) l->RefreshBrow();
        };
    }
    HauptErweiterungHooks().LEChangebrLayout = [](TCustomForm* le, Byte ansicht) {
        // The view arrives as a plain byte. A number above the last list layout is dropped before
        // the cast, so no value beyond it reaches the log pane.
        if (ansicht > ebrLayoutListe3) return;
        if (TLEControlLog* l = LogVonForm(le)) l->ChangebrLayout(static_cast<enumbrLayoutInhalt>(ansicht));
    };
    // Writes tag only when the chat button exists; on false the caller's value is unchanged.
    KommStatusHooks().ChatZustand = [](TLogEingabeAM* owner, Integer& tag) {
        TLEControlLog* l = LogVonForm(owner);
        TqkBitBtn* b = l ? l->GetbtnZuvuzevChat() : nullptr;
        if (!b) return false;
        tag = b->Tag();
        return true;
    };
    // Without a log pane the line number is 0.
    LEStatHooks().LogZeile = [](TLogEingabeAM& w) {
        TLEControlLog* l = LogVonForm(&w);
        return l ? l->GetBrowCurrent() : Integer(0);
    };
}

void LogDiensteEnde() {
    // Takes back what LogDiensteStart set, so no function of this module can be called through
    // these hooks after its end.
    if (oProgrammFkt) {
        oProgrammFkt->Dienste().LESetzeBrowAufLetztenDS = nullptr;
        oProgrammFkt->Dienste().LERefreshBrow = nullptr;
    }
    HauptErweiterungHooks().LEChangebrLayout = nullptr;
    KommStatusHooks().ChatZustand = nullptr;
    LEStatHooks().LogZeile = nullptr;
}

// The express contest's filter on the window's log pane list; a condition refreshes the list.
bool ExpressLogFilter(TLogEingabeAM* w, const String& bedingung, const std::vector<std::pair<String, String>>& werte) {
    auto* log = w ? dynamic_cast<TLEControlLog*>(w->LEControlLog.get()) : nullptr;
    TqkBrow* b = log ? log->GetBrow() : nullptr;
    // False means only that the window has no log list to filter. Setting an empty condition still
    // returns true.
    if (!b) return false;
    b->SetFDFilter(bedingung, false, werte);
    // An empty condition is handed to the list but does not reload it here; the same holds while
    // the list has no PBrowser.
    if (!bedingung.empty() && b->PBrowser) {
        b->SetAndUpdateBrowser(0, eBrowRefLetzte, true, u"");
        log->UpdateZuvuzevEintraege();
    }
    return true;
}

// Fills the hooks in one pass; each hook set here needs its counterpart in Ende, or a call after
// the module's end would still reach this code.
void Start() {
    // The layout objects come first because the hooks below open the log defaults and build net
    // panes. Ende releases them last for the same reason.
    InitDatLogVorgaben();
    InitDatRunde();
    // The net pane of every entry window, its place in the split, and net mode for the entry.
    LETeileHooks().ErstelleRunde = [](TLogEingabeAM& w) -> std::unique_ptr<TLERunde> {
        return std::make_unique<TLEControlRunde>(&w, false);
    };
    LETeilfensterHooks().Runde = [](TLogEingabeAM& w, TLEControlFAufteilung&) -> std::unique_ptr<TLETeilfenster> {
        // The split gets a small adapter and not the pane itself, which the hook above builds; the
        // adapter finds it through LEControlRunde.
        return std::make_unique<TRundeTeilfenster>(w);
    };
    LEWeitereDatenHooks().Erzeuge = [](TLogEingabeAM* w, TdbProject* p, Integer seite) -> std::unique_ptr<ILEWeitereDaten> {
        return std::make_unique<TLEWeitereDatenCtrl>(w, p, seite);
    };
    FuelleWeitereDatenKnoepfe();
    LEXPressHooks().LogFilter = ExpressLogFilter;
    // An object that is already there is kept. Ende deletes whichever one the pointer holds.
    if (!oAuswahlBandFkt) oAuswahlBandFkt = new TAuswahlBandFkt();
    FuelleLEAuswahl();
    TLogVorgabenHooks& h = LogVorgabenHooks();
    // The preset hooks each open a table object of their own for the one call, so no position
    // carries over to the next. Here rec is written only when the name was found.
    h.Finde = [](const String& name, TLogVorgabe& rec) {
        TdbLogVorgaben t(eLogVorgaben, eTreiberSQLite);
        if (!t.FindeName(name)) return false;
        rec = t.getRec();
        return true;
    };
    h.Hinzu = [](const String& name, const TLogVorgabe& rec) {
        TdbLogVorgaben t(eLogVorgaben, eTreiberSQLite);
        t.Clear();
        t.setRec(rec);
        // The name is set after the record, so the name asked for wins over whatever setRec
        // brought along. The change hook below keeps the same order.
        t.setName(name);
        return t.Add();
    };
    h.Aendere = [](const String& name, const TLogVorgabe& rec) {
        TdbLogVorgaben t(eLogVorgaben, eTreiberSQLite);
        // The look-up places the table object on the record that Change then overwrites. An
        // unknown name gives false and adds no new record.
        if (!t.FindeName(name)) return false;
        t.setRec(rec);
        t.setName(name);
        return t.Change(true);
    };
    LERechtsHooks().ErstelleEinstellungenCtrl = [](TqkForm* owner, TdbProject* p) -> std::unique_ptr<ILEEinstellungenCtrl> {
        // The right-hand panel gets a controller of its own and not the held g_leEinstellungen, so
        // rebuilding or dropping the held one does not touch the panel.
        return std::make_unique<TLEEinstellungenCtrl>(owner, p, eLEVZiel_tab, String());
    };
    LEEinstellungenAufrufHooks().ShowLEEinstellungen = ShowLEEinstellungen;
    LEZusatzHooks().ShowLEEinstellungen = [](TLogEingabeAM* owner, TdbProject* p, const String& seite) {
        // The dialog writes the last page back into its argument, but this hook gets the page as
        // const. The copy takes the written page and is then dropped.
        String s = seite;
        ShowLEEinstellungen(owner, p, s);
    };
    // The font-scale dialog's link to the colours and fonts of the entry settings.
    LEFontscaleHooks().LESchrift = [](TqkForm* fenster, bool LEContest) {
        auto* w = dynamic_cast<TLogEingabeAM*>(fenster);
        // In an entry window outside the contest the colours page opens in LEControlExtern if
        // there is one, and nothing happens if there is none. The modal dialog serves the contest
        // and forms that are no entry window.
        if (!LEContest && w) {
            if (w->LEControlExtern) w->LEControlExtern->ZeigeLogVorgabe(u"TabFarben");
            return;
        }
        String seite = u"TabFarben";
        ShowLEEinstellungen(fenster, oProjecte ? Projecte().getAktProject() : nullptr, seite);
    };
    LEEinstellungenAufrufHooks().LadeVorLEEinstellungen = LadeVorLEEinstellungen;
    // Dropping the controller at this point costs only time, as the next showing or early loading
    // builds it again.
    LEEinstellungenAufrufHooks().EntferneLEEinstellungen = [] { g_leEinstellungen.reset(); };
    LERechtsHooks().ErstelleLogsPanel = [](TqkForm* owner, ILogEingabeRechts&, TdbProject* p,
                                           enumShowLogWas was) -> TLERechtsPanel {
        return std::make_unique<TLogsControlRechtsCtrl>(
            owner, true, p, was,
            [owner](bool mitspalten, bool mitupdate) {
                // Runs later, when the panel reports a change, so the log pane is looked up then
                // and not when the panel is made. The captured owner is a plain pointer and must
                // still exist at that time.
                auto* w = dynamic_cast<TLogEingabeAM*>(owner);
                if (auto* log = w ? dynamic_cast<TLEControlLog*>(w->LEControlLog.get()) : nullptr)
                    log->AktualisiereListenVonRechts(mitspalten, mitupdate);
            },
            39, nullptr, true);
    };
    // The log pane of every entry window: its handle and its function object.
    LETeileHooks().ErstelleLog = [](TLogEingabeAM& w) -> std::unique_ptr<TLELog> { return std::make_unique<TLEControlLog>(&w, true); };
    LogPaneHooks().NeueFkt = [](TLogeingam_LogForm& f, TLogEingabeAM* w) -> std::unique_ptr<ILogPaneFkt> {
        return std::make_unique<TLogeingabe_LogFkt>(f, w);
    };
    LogPaneHooks().FavoritenEinstellungen = [](TComponent* owner) {
        TLEEinstellungenFavoritenCtrl c(owner);
        return c.Execute();
    };
    LogPaneHooks().SpaltenAuswahl = [](TdbProject* p, enumShowLogWas was) {
        // Without a logbook no dialog opens, and the caller sees the same false as for a cancelled
        // choice.
        if (!p) return false;
        TLogSpaltenAuswahlCtrl c(p, was);
        return c.Execute();
    };
    // The entry's right-hand panel edits the favourite fields without the dialog.
    LERechtsHooks().ErstelleFavoritenCtrl = [](TdbProject* p, enumShowLogWas was) -> std::unique_ptr<IQSOFelderFavoritenAuswahlCtrl> {
        return std::make_unique<TQSOFelderFavoritenAuswahlCtrl>(p, was);
    };
    // The statistics table panel inside the entry panel: a change rebuilds and refreshes the
    // window's statistics pane.
    LERechtsHooks().ErstelleStatTabellePanel = [](TqkForm* owner, ILogEingabeRechts&, bool clusterhinweis) -> TLERechtsPanel {
        return std::make_unique<TStatTabelleControlRechtsCtrl>(owner, true, false, clusterhinweis, [owner] {
            if (TLEControlStat* s = LEControlStat(dynamic_cast<TLogEingabeAM*>(owner))) {
                // The pane is rebuilt before the refresh is requested, so that the refresh meets
                // the new pane and not the one it replaces.
                s->CreateLEStatWin();
                s->UpdateLEStatWinTimer(true, true, 0, eAktStatNone);
            }
        });
    };
    // The start page's panel embeds the list colour panel (program-wide colours, no logbook).
    HauptErweiterungHooks().ListenfarbenPanel = [](TqkForm* owner, std::function<void()> geaendert) {
        auto p = std::make_unique<TListenControlRechtsCtrl>(owner, true, true, nullptr, false, false, false, false, true,
                                                            std::move(geaendert), nullptr, false);
        // Taken before p is moved into the result. The function returned beside the panel reads
        // through this pointer, so it may be called only while that panel lives.
        TListenControlRechtsCtrl* l = p.get();
        return TListenfarbenTeil{std::move(p), [l] { return l->RechtsRec.ZeilenabstandgrossAllg_b; }};
    };
    // The settings read the own locator of the paper and express presets.
    SetupHooks().LogVorgabeEigLoc = [](const String& name) {
        TdbLogVorgaben t(eLogVorgaben, eTreiberSQLite);
        // An unknown preset name gives an empty text.
        return t.FindeName(name) ? Trim(AnsiToString(t.getRec().L_.amEigLoc.Ansi())) : String();
    };
    LogDiensteStart();
}

void Ende() {
    // The held controller goes first, while the hooks and tables it may have used are still in
    // place.
    g_leEinstellungen.reset();
    LogDiensteEnde();
    LERechtsHooks().ErstelleEinstellungenCtrl = nullptr;
    LERechtsHooks().ErstelleLogsPanel = nullptr;
    LERechtsHooks().ErstelleStatTabellePanel = nullptr;
    LEEinstellungenAufrufHooks().ShowLEEinstellungen = nullptr;
    LEZusatzHooks().ShowLEEinstellungen = nullptr;
    LEFontscaleHooks().LESchrift = nullptr;
    LEEinstellungenAufrufHooks().LadeVorLEEinstellungen = nullptr;
    LEEinstellungenAufrufHooks().EntferneLEEinstellungen = nullptr;
    // A fresh struct clears all members at once, including one added later.
    LogVorgabenHooks() = TLogVorgabenHooks{};
    LETeileHooks().ErstelleLog = nullptr;
    LogPaneHooks().NeueFkt = nullptr;
    LogPaneHooks().SpaltenAuswahl = nullptr;
    LogPaneHooks().FavoritenEinstellungen = nullptr;
    LERechtsHooks().ErstelleFavoritenCtrl = nullptr;
    SetupHooks().LogVorgabeEigLoc = nullptr;
    HauptErweiterungHooks().ListenfarbenPanel = nullptr;
    LeereLEAuswahl();
    delete oAuswahlBandFkt;
    // Set to null because Lebt judges by the pointer, and a later Start would otherwise keep the
    // deleted object.
    oAuswahlBandFkt = nullptr;
    LETeileHooks().ErstelleRunde = nullptr;
    LETeilfensterHooks().Runde = nullptr;
    LEWeitereDatenHooks().Erzeuge = nullptr;
    LeereWeitereDatenKnoepfe();
    LEXPressHooks().LogFilter = nullptr;
    // The tables go only after the hooks that could open them are cleared.
    DoneDatRunde();
    DoneDatLogVorgaben();
}

}  // namespace

TModulListe EntrySettingsModule() {
    TModul m;
    m.Name = "entry.settings";
    m.Braucht = {"entry.panes", "storage.sqlite", "core.settings", "tables.ref"};
    m.Start = Start;
    m.Ende = Ende;
    m.Lebt = [] {
        // True while at least one of the four objects made by this module is left, which makes an
        // incomplete Ende visible.
        return oAuswahlBandFkt != nullptr || oDatLogVorgaben != nullptr || oDatRunde != nullptr || g_leEinstellungen != nullptr;
    };
    m.Hooks = [](THookListe& l) {
        // A member added to the struct changes its size and stops the build here. It then needs a
        // line in the list below, and the 7 has to grow with it.
        static_assert(sizeof(TWeitereDatenHooks) == 7 * kHookGroesse, "every member listed");
        const TWeitereDatenHooks& w = WeitereDatenHooks();
        l.Von("entry.settings", "TWeitereDatenHooks.SaveCalldaten", w.SaveCalldaten);
        l.Von("entry.settings", "TWeitereDatenHooks.SaveNotizen", w.SaveNotizen);
        l.Von("entry.settings", "TWeitereDatenHooks.SaveEigDaten", w.SaveEigDaten);
        l.Von("entry.settings", "TWeitereDatenHooks.CallListe", w.CallListe);
        l.Von("entry.settings", "TWeitereDatenHooks.Callbooksuche", w.Callbooksuche);
        l.Von("entry.settings", "TWeitereDatenHooks.CallbookNameQTH", w.CallbookNameQTH);
        l.Von("entry.settings", "TWeitereDatenHooks.ExterneCallDaten", w.ExterneCallDaten);
    };
    return {m};
}
