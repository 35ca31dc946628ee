/*
 * Wires the logbook list into the rest of the program through callbacks. Starting creates the list
 * object first and then fills the callbacks that lower layers use for the active logbook, the DOK
 * restriction, the storage object and the QSL route. The callbacks look at oProjecte when they are
 * called, so they follow a change of the active logbook without being set again. Ending empties
 * them before the list is freed.
 */
#include "tables/projects/projects_modules.h"

#include "core/settings/setup_services.h"
#include "foundation/global_routines.h"
#include "platform/rtl/textconv.h"
#include "storage/project/project_tables.h"
#include "storage/storage_hooks.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/projects/qsl_via.h"
#include "tables/qso/qso_feldzugriff.h"

namespace {

// The active logbook as the settings object sees it.
class TAktLogbuchSicht : public ISetupProjekt {
public:
    // P() dereferences Da() without a test, so these getters may be called only while Da() gives a
    // logbook. The AktProjekt hook keeps that rule by handing out this object only then.
    String abweichendesRufzeichen() const override { return P().abweichendesRufzeichen(); }
    Byte aktlbmode() const override { return static_cast<Byte>(P().aktlbmode()); }
    Integer autore() const override { return P().autore(); }
    String VorgabeEigLoc() const override {
        const TLogVorgabe* v = P().getLogVorgabeP();
        return v ? AnsiToString(v->L_.amEigLoc.view()) : String();
    }
    // The active logbook while one is open.
    static TdbProject* Da() {
        // An open project of another type, such as a label design, does not count as an active
        // logbook.
        TdbProject* p = oProjecte ? oProjecte->aktProject : nullptr;
        return p && p->GetTyp() == eProjectProject ? p : nullptr;
    }

private:
    static TdbProject& P() { return *Da(); }
};
TAktLogbuchSicht g_aktLogbuch;

void ProjekteStart() {
    ErzeugeProjecte();
    TStorageHooks& s = StorageHooks();
    // An object that is no TdbBase is stored as nullptr.
    s.IsamProject = [](TObject* t) { oProjecte->IsamProject = dynamic_cast<TdbBase*>(t); };
    // The hook set is copied, changed in one member and set back as a whole, so members filled by
    // other modules survive.
    TGlobalRoutinenHooks g = GlobalRoutinenHooks();
    g.DOKEinschraenkung = [](TdbProjectBase* logbuch) -> Byte {
        const TLogVorgabe* v = logbuch ? logbuch->getLogVorgabeP() : nullptr;
        return v ? v->DLDOK : Byte(0);
    };
    SetGlobalRoutinenHooks(std::move(g));
    SetupHooks().AktProjekt = []() -> const ISetupProjekt* { return TAktLogbuchSicht::Da() ? &g_aktLogbuch : nullptr; };
    // The QSL route comes from the logbook's QSL-via table, else from the call book.
    QSOFeldDienste().QSLviaZuQSO = [](const String& call, Integer datum, Integer zeit) {
        return QSLviaZuQSO(call, datum, zeit, true);
    };
}

void ProjekteEnde() {
    QSOFeldDienste().QSLviaZuQSO = nullptr;
    SetupHooks().AktProjekt = nullptr;
    TGlobalRoutinenHooks g = GlobalRoutinenHooks();
    g.DOKEinschraenkung = nullptr;
    SetGlobalRoutinenHooks(std::move(g));
    TStorageHooks& s = StorageHooks();
    s.IsamProject = nullptr;
    // The active logbook and label design the data side left open are freed with the list.
    if (oProjecte) {
        // Both objects must go while the list still exists, since the pointers to them are its
        // members.
        delete oProjecte->aktProject;
        oProjecte->aktProject = nullptr;
        delete oProjecte->aktLabel;
        oProjecte->aktLabel = nullptr;
    }
    FreigebeProjecte();
    TProjectHooks& p = ProjectHooks();
    p.TabellenKorrektur = nullptr;
}

void ProjekteHooks(THookListe& l) {
    // A new member changes the size and stops the build until it is listed below and the count is
    // raised.
    static_assert(sizeof(TProjectRecHooks) == 6 * kHookGroesse, "every member listed");
    const TProjectRecHooks& r = ProjectRecHooks();
    l.Von("tables.projects", "TProjectRecHooks.AktProject", r.AktProject);
    l.Von("tables.projects", "TProjectRecHooks.KV3LBFelder", r.KV3LBFelder);
    l.Von("tables.projects", "TProjectRecHooks.InitProjectKV3", r.InitProjectKV3);
    l.Von("entry.panes", "TProjectRecHooks.LeseSplitterAusRegistry", r.LeseSplitterAusRegistry);
    l.Von("entry.panes", "TProjectRecHooks.SpeicherSplitterInRegistry", r.SpeicherSplitterInRegistry);
    l.Von("entry.panes", "TProjectRecHooks.LEFensterEngRufzeichen", r.LEFensterEngRufzeichen);
    // TProjectDefaultsHooks (screen height, own locator) is a stand-in for tests: its defaults
    // are the screen and the settings.
}

}  // namespace

TModulListe TablesProjectsModule() {
    TModul m;
    m.Name = "tables.projects";
    m.Rang = eRangProjecte;
    m.Braucht = {"storage.project", "core.settings", "tables.qso"};
    m.Start = ProjekteStart;
    m.Ende = ProjekteEnde;
    m.Lebt = [] { return oProjecte != nullptr; };
    m.Hooks = ProjekteHooks;
    return {std::move(m)};
}
