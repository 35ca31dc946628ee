#include "entry/panes/panes_modules.h"
#include "entry/panes/weitere_daten_hooks.h"

#include "entry/window/le_zusatz_hooks.h"

#include "entry/panes/komm_status.h"
#include "entry/panes/le_aufteilung.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/panes/stat_pane.h"
#include "entry/panes/logpane_hooks.h"
#include "entry/panes/panes_hooks.h"
#include "entry/window/le_hooks.h"
#include "tables/projects/project_base.h"

namespace {

// The window's statistics part: the statistics pane of its split, while the split holds one.
class TLEStatTeil : public TLEStat {
public:
    explicit TLEStatTeil(TLogEingabeAM& w) : w_(w) {}
    void AktualisiereStatistik() override {
        if (TLEControlStat* s = LEControlStat(&w_)) s->UpdateLEStatWinTimer(false, false, 0, eAktStatLog);
    }

private:
    TLogEingabeAM& w_;
};

void Start() {
    if (!oLogeingamFkt) oLogeingamFkt = new TLogeingamFkt();
    LEZusatzHooks().BeendeEQSLFotoBox = [](TLogEingabeAM*) {
        if (oLogeingamFkt) oLogeingamFkt->BeendeEQSLFotoBox();
    };
    TLogEingabeHooks& h = LogEingabeHooks();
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
    h.TestDiplomFilter = [](TLogEingabeAM* owner) { LogeingamFkt().TestDiplomFilter(owner); };
    LETeileHooks().ErstelleFAufteilung = [](TLogEingabeAM& w) -> std::unique_ptr<TLEAufteilung> {
        return std::make_unique<TLEControlFAufteilung>(w);
    };
    LETeilfensterHooks().Stat = [](TLogEingabeAM& w, TLEControlFAufteilung& a) -> std::unique_ptr<TLETeilfenster> {
        return std::make_unique<TLEControlStat>(w, a);
    };
    LETeileHooks().ErstelleStat = [](TLogEingabeAM& w) -> std::unique_ptr<TLEStat> {
        return std::make_unique<TLEStatTeil>(w);
    };
    // The logbook record keeps the splitter positions of the paper and express modes here.
    TProjectRecHooks r = ProjectRecHooks();
    r.LeseSplitterAusRegistry = [](const String& name, Integer code) -> Word {
        return code < 0 || code > 255 ? Word(0) : LogeingamFkt().LeseSplitterAusRegistry(name, static_cast<Byte>(code));
    };
    r.SpeicherSplitterInRegistry = [](const String& name, Integer code, Integer wert) {
        if (code >= 0 && code <= 255)
            LogeingamFkt().SpeicherSplitterInRegistry(name, static_cast<Byte>(code), static_cast<Word>(wert));
    };
    SetProjectRecHooks(std::move(r));
}

void Ende() {
    LEZusatzHooks().BeendeEQSLFotoBox = nullptr;
    TLogEingabeHooks& h = LogEingabeHooks();
    h.GetWertePrim = nullptr;
    h.PostEdit_Call_1 = nullptr;
    h.TestDiplomFilter = nullptr;
    LETeileHooks().ErstelleFAufteilung = nullptr;
    LETeilfensterHooks().Stat = nullptr;
    LETeileHooks().ErstelleStat = nullptr;
    TProjectRecHooks r = ProjectRecHooks();
    r.LeseSplitterAusRegistry = nullptr;
    r.SpeicherSplitterInRegistry = nullptr;
    SetProjectRecHooks(std::move(r));
    delete oLogeingamFkt;
    oLogeingamFkt = nullptr;
}

void Hooks(THookListe& l) {
    static_assert(sizeof(TLogeingamHooks) == 10 * kHookGroesse, "every member listed");
    const TLogeingamHooks& h = LogeingamHooks();
    l.Spaeter("QSL cards and pictures", "TLogeingamHooks.ErstelleEQSLFotoBox", h.ErstelleEQSLFotoBox);
    l.Spaeter("call-sign databases", "TLogeingamHooks.WebCallAbfrage", h.WebCallAbfrage);
    l.Spaeter("call-sign databases", "TLogeingamHooks.CallbookThreadStarten", h.CallbookThreadStarten);
    l.Spaeter("online", "TLogeingamHooks.ZeigeWebbrowser", h.ZeigeWebbrowser);
    l.Spaeter("awards", "TLogeingamHooks.DiplomPruefen", h.DiplomPruefen);
    l.Spaeter("call-sign databases", "TLogeingamHooks.LetztesErgebnisCall", h.LetztesErgebnisCall);
    l.Spaeter("call-sign databases", "TLogeingamHooks.CallbookSchreibeDaten", h.CallbookSchreibeDaten);
    l.Spaeter("call-sign databases", "TLogeingamHooks.CallbookSuche", h.CallbookSuche);
    l.Spaeter("entry look-up pane", "TLogeingamHooks.CallbookEintragen", h.CallbookEintragen);
    l.Spaeter("QSL cards and pictures", "TLogeingamHooks.QSLBildImSpeicher", h.QSLBildImSpeicher);
    static_assert(sizeof(TLogPaneHooks) == 8 * kHookGroesse, "every member listed");
    l.Von("entry.settings", "TLogPaneHooks.FavoritenEinstellungen", LogPaneHooks().FavoritenEinstellungen);
    l.Spaeter("log list", "TLogPaneHooks.NeueListe", LogPaneHooks().NeueListe);
    l.Von("entry.settings", "TLogPaneHooks.NeueFkt", LogPaneHooks().NeueFkt);
    l.Von("entry.settings", "TLogPaneHooks.SpaltenAuswahl", LogPaneHooks().SpaltenAuswahl);
    l.Spaeter("entry window split", "TLogPaneHooks.LogIstAktiv", LogPaneHooks().LogIstAktiv);
    l.Spaeter("entry window split", "TLogPaneHooks.ModulGezeigt", LogPaneHooks().ModulGezeigt);
    l.Spaeter("entry statistics pane", "TLogPaneHooks.StatistikZeile", LogPaneHooks().StatistikZeile);
    l.Spaeter("entry map pane", "TLogPaneHooks.KarteZeile", LogPaneHooks().KarteZeile);
    static_assert(sizeof(TLogVorgabenHooks) == 3 * kHookGroesse, "every member listed");
    const TLogVorgabenHooks& v = LogVorgabenHooks();
    l.Von("entry.settings", "TLogVorgabenHooks.Finde", v.Finde);
    l.Von("entry.settings", "TLogVorgabenHooks.Hinzu", v.Hinzu);
    l.Von("entry.settings", "TLogVorgabenHooks.Aendere", v.Aendere);
    static_assert(sizeof(TLETeilfensterHooks) == 9 * kHookGroesse, "every member listed");
    const TLETeilfensterHooks& t = LETeilfensterHooks();
    l.Spaeter("entry settings", "TLETeilfensterHooks.Log", t.Log);
    l.Von("entry.settings", "TLETeilfensterHooks.Runde", t.Runde);
    l.Spaeter("entry window", "TLETeilfensterHooks.Weitere", t.Weitere);
    l.Spaeter("DX cluster windows", "TLETeilfensterHooks.Cluster", t.Cluster);
    l.Von("entry.panes", "TLETeilfensterHooks.Stat", t.Stat);
    l.Spaeter("satellites", "TLETeilfensterHooks.Sat", t.Sat);
    l.Spaeter("map windows", "TLETeilfensterHooks.Karte", t.Karte);
    l.Spaeter("online", "TLETeilfensterHooks.Web1", t.Web1);
    l.Spaeter("online", "TLETeilfensterHooks.Web2", t.Web2);
    static_assert(sizeof(TLEWeitereDatenHooks) == 1 * kHookGroesse, "every member listed");
    l.Von("entry.settings", "TLEWeitereDatenHooks.Erzeuge", LEWeitereDatenHooks().Erzeuge);
    static_assert(sizeof(TKommStatusHooks) == 15 * kHookGroesse, "every member listed");
    const TKommStatusHooks& k = KommStatusHooks();
    l.Spaeter("radio devices", "TKommStatusHooks.Cat", k.Cat);
    l.Spaeter("radio devices", "TKommStatusHooks.CatTrxName", k.CatTrxName);
    l.Spaeter("DX cluster", "TKommStatusHooks.Cluster", k.Cluster);
    l.Spaeter("DX cluster", "TKommStatusHooks.Telnet1", k.Telnet1);
    l.Spaeter("DX cluster", "TKommStatusHooks.Telnet2", k.Telnet2);
    l.Spaeter("DX cluster", "TKommStatusHooks.TNC", k.TNC);
    l.Spaeter("online", "TKommStatusHooks.ClusterCloud", k.ClusterCloud);
    l.Spaeter("radio devices", "TKommStatusHooks.GPS", k.GPS);
    l.Spaeter("radio devices", "TKommStatusHooks.Rotor", k.Rotor);
    l.Spaeter("radio devices", "TKommStatusHooks.Port", k.Port);
    l.Spaeter("entry settings", "TKommStatusHooks.ChatZustand", k.ChatZustand);
    l.Spaeter("DX cluster", "TKommStatusHooks.ClusterSetup", k.ClusterSetup);
    l.Spaeter("online", "TKommStatusHooks.ExterneDB", k.ExterneDB);
    l.Spaeter("entry window", "TKommStatusHooks.CatSchalten", k.CatSchalten);
    l.Spaeter("entry look-up pane", "TKommStatusHooks.ChatFenster", k.ChatFenster);
    static_assert(sizeof(TLEStatHooks) == 5 * kHookGroesse, "every member listed");
    const TLEStatHooks& st = LEStatHooks();
    l.Spaeter("statistics lists", "TLEStatHooks.Erzeuge", st.Erzeuge);
    l.Spaeter("log list", "TLEStatHooks.ZeigeStatistikTabelle", st.ZeigeStatistikTabelle);
    l.Spaeter("entry settings", "TLEStatHooks.LogZeile", st.LogZeile);
    l.Spaeter("DX cluster windows", "TLEStatHooks.ClusterSpot", st.ClusterSpot);
    l.Spaeter("entry window", "TLEStatHooks.AktivesFenster", st.AktivesFenster);
    static_assert(sizeof(TLEAufteilungDiensteHooks) == 15 * kHookGroesse, "every member listed");
    const TLEAufteilungDiensteHooks& d = LEAufteilungDiensteHooks();
    l.Spaeter("map windows", "TLEAufteilungDiensteHooks.KarteExtern", d.KarteExtern);
    l.Spaeter("map windows", "TLEAufteilungDiensteHooks.KarteCloseExtern", d.KarteCloseExtern);
    l.Spaeter("map windows", "TLEAufteilungDiensteHooks.KarteExternVorhanden", d.KarteExternVorhanden);
    l.Spaeter("DX cluster windows", "TLEAufteilungDiensteHooks.ClusterExtern", d.ClusterExtern);
    l.Spaeter("DX cluster windows", "TLEAufteilungDiensteHooks.SchliesseClusterLE", d.SchliesseClusterLE);
    l.Spaeter("DX cluster windows", "TLEAufteilungDiensteHooks.ClusterExternOffen", d.ClusterExternOffen);
    l.Spaeter("DX cluster", "TLEAufteilungDiensteHooks.ClusterIsOpen", d.ClusterIsOpen);
    l.Spaeter("DX cluster", "TLEAufteilungDiensteHooks.ClusterClose", d.ClusterClose);
    l.Spaeter("DX cluster", "TLEAufteilungDiensteHooks.ClusterHintergrund", d.ClusterHintergrund);
    l.Spaeter("online", "TLEAufteilungDiensteHooks.WebbrowExtern", d.WebbrowExtern);
    l.Spaeter("online", "TLEAufteilungDiensteHooks.WebbrowExternSchliessen", d.WebbrowExternSchliessen);
    l.Spaeter("online", "TLEAufteilungDiensteHooks.WebbrowExternSichtbar", d.WebbrowExternSichtbar);
    l.Spaeter("entry window", "TLEAufteilungDiensteHooks.PaneEinstellungen", d.PaneEinstellungen);
    l.Spaeter("entry layout", "TLEAufteilungDiensteHooks.AnpassungLayout", d.AnpassungLayout);
    l.Spaeter("DX cluster windows", "TLEAufteilungDiensteHooks.RealignTopAlarm", d.RealignTopAlarm);
    static_assert(sizeof(TLEEinstellungenAufrufHooks) == 3 * kHookGroesse, "every member listed");
    l.Von("entry.settings", "TLEEinstellungenAufrufHooks.ShowLEEinstellungen",
          LEEinstellungenAufrufHooks().ShowLEEinstellungen);
    l.Von("entry.settings", "TLEEinstellungenAufrufHooks.LadeVorLEEinstellungen",
          LEEinstellungenAufrufHooks().LadeVorLEEinstellungen);
    l.Von("entry.settings", "TLEEinstellungenAufrufHooks.EntferneLEEinstellungen",
          LEEinstellungenAufrufHooks().EntferneLEEinstellungen);
}

}  // namespace

TModulListe EntryPanesModule() {
    TModul m;
    m.Name = "entry.panes";
    m.Braucht = {"entry.window", "tables.prefix", "tables.calls", "tables.districts"};
    m.Start = Start;
    m.Ende = Ende;
    m.Lebt = [] { return oLogeingamFkt != nullptr; };
    m.Hooks = Hooks;
    return {m};
}
