#include "entry/panes/panes_modules.h"

#include "entry/panes/logeingam_fkt.h"
#include "entry/panes/logpane_hooks.h"
#include "entry/panes/panes_hooks.h"
#include "entry/window/le_hooks.h"
#include "tables/projects/project_base.h"

namespace {

void Start() {
    if (!oLogeingamFkt) oLogeingamFkt = new TLogeingamFkt();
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
    TLogEingabeHooks& h = LogEingabeHooks();
    h.GetWertePrim = nullptr;
    h.PostEdit_Call_1 = nullptr;
    h.TestDiplomFilter = nullptr;
    TProjectRecHooks r = ProjectRecHooks();
    r.LeseSplitterAusRegistry = nullptr;
    r.SpeicherSplitterInRegistry = nullptr;
    SetProjectRecHooks(std::move(r));
    delete oLogeingamFkt;
    oLogeingamFkt = nullptr;
}

void Hooks(THookListe& l) {
    static_assert(sizeof(TLogeingamHooks) == 9 * kHookGroesse, "every member listed");
    const TLogeingamHooks& h = LogeingamHooks();
    l.Spaeter("call-sign databases", "TLogeingamHooks.WebCallAbfrage", h.WebCallAbfrage);
    l.Spaeter("call-sign databases", "TLogeingamHooks.CallbookThreadStarten", h.CallbookThreadStarten);
    l.Spaeter("online", "TLogeingamHooks.ZeigeWebbrowser", h.ZeigeWebbrowser);
    l.Spaeter("awards", "TLogeingamHooks.DiplomPruefen", h.DiplomPruefen);
    l.Spaeter("call-sign databases", "TLogeingamHooks.LetztesErgebnisCall", h.LetztesErgebnisCall);
    l.Spaeter("call-sign databases", "TLogeingamHooks.CallbookSchreibeDaten", h.CallbookSchreibeDaten);
    l.Spaeter("call-sign databases", "TLogeingamHooks.CallbookSuche", h.CallbookSuche);
    l.Spaeter("entry look-up pane", "TLogeingamHooks.CallbookEintragen", h.CallbookEintragen);
    l.Spaeter("QSL cards and pictures", "TLogeingamHooks.QSLBildImSpeicher", h.QSLBildImSpeicher);
    static_assert(sizeof(TLogPaneHooks) == 7 * kHookGroesse, "every member listed");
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
    static_assert(sizeof(TLEEinstellungenAufrufHooks) == 1 * kHookGroesse, "every member listed");
    l.Von("entry.settings", "TLEEinstellungenAufrufHooks.ShowLEEinstellungen",
          LEEinstellungenAufrufHooks().ShowLEEinstellungen);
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
