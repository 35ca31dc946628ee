#include "awards/manage/dxcc_award_modul.h"

#include "awards/manage/dxcc_award_druck.h"
#include "awards/manage/dxcc_award_fkt.h"
#include "awards/tables/dxcc_award_tabelle.h"
#include "awards/tables/statalle_dienst.h"
#include "cluster/cluster_alarm_rollen.h"
#include "exchange/import/import_nachbereitung.h"
#include "foundation/lifetime.h"
#include "log/list/logbuch_fkt.h"
#include "mainwin/window/alle_dateien_hooks.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"

#include <memory>

namespace {

// The import's post-processing opens the award table of the logbook once (its take-over of old
// files and its set-up happen there).
class TImportDXCCAward final : public IImportDXCCAward {
public:
    void OeffneUndSchliesse(TdbProject& logbuch) override { TdbDXCCAward t(eDXCCAward, &logbuch, eTreiberSQLite); }
};

// The statistics window asks whether the award's update runs and asks it to stop: the state is the
// award function object's own.
class TDXCCAwardLauf final : public IDXCCAwardLauf {
public:
    bool InAktualisieren() override { return DXCCAwardFkt().InAktualisieren; }
    void AbbruchAnfordern() override { DXCCAwardFkt().Abbruchangefordert = true; }
};

// The cluster's alarm asks whether the active logbook's award list holds the entity (on the band,
// in the mode group: "1" phone, "2" CW, "3" digital, "4" others; 0 any).
class TClusterDXCCAward final : public IClusterDXCCAward {
public:
    bool HatEintrag(const String& dxcc, Char band, Char gruppe) override {
        if (!oProjecte || !Projecte().aktProject || dxcc.empty()) return false;
        TdbDXCCAward t(eDXCCAward, Projecte().aktProject, eTreiberSQLite);
        const Char mode = gruppe == u'4' ? u'9' : gruppe;
        if (band && mode) return t.FindeDXCCFreqMode(dxcc, band, mode);
        if (band) return t.SearchDXCCFreq(dxcc, band, eDBLimit1, eDBSearchCheckedGleich) && t.DXCC() == dxcc && t.eBand() == band;
        if (mode)
            return t.SearchDXCCMode(dxcc, mode, eDBLimit1, eDBSearchCheckedGleich) && t.DXCC() == dxcc &&
                   ToModi::DXAwMode2Char(t.eMode()) == mode;
        return t.SearchDXCC(dxcc, eDBLimit1, eDBSearchCheckedGleich, false) && t.DXCC() == dxcc;
    }
};

std::unique_ptr<TImportDXCCAward> g_import;
std::unique_ptr<TClusterDXCCAward> g_cluster;
std::unique_ptr<TDXCCAwardLauf> g_lauf;

// At the program's end: the active logbook's table, corrected and closed for good.
void SchliesseAktive() {
    if (!oDatDXCCAward || !oProjecte || !Projecte().aktProject) return;
    TdbTreiber* keiner = nullptr;
    DatDXCCAward().Close(Projecte().aktProject, DXCCAwardSet(eDXCCAward), true, keiner, eTreiberSQLite);
}

// A deleted logbook takes its award table with it.
void LoescheTabelle(TdbProject& logbuch) {
    TdbDXCCAward t(eDXCCAward, &logbuch, eTreiberSQLite);
    t.LeereTabelle(true);
}

}  // namespace

TModul DXCCAwardModul() {
    TModul m;
    m.Name = "awards.manage.dxcc";
    m.Braucht = {"awards.tables.dxcc", "core.facade"};
    m.Start = [] {
        NurUIThread("awards.manage.dxcc Start");
        oDXCCAwardFkt = new TDXCCAwardFkt();
        oDxccawardDruckFkt = new TDxccawardDruckFkt();
        AlleDateienHooks().DXCCAwardSchliessen = &SchliesseAktive;
        LogbuchFktHooks().DXCCAwardTabelleLoeschen = &LoescheTabelle;
        g_import = std::make_unique<TImportDXCCAward>();
        g_cluster = std::make_unique<TClusterDXCCAward>();
        g_lauf = std::make_unique<TDXCCAwardLauf>();
        if (TModulLauf* l = LaufenderModulLauf()) {
            l->Registriere(DXCCAwardLaufRolle(), static_cast<IDXCCAwardLauf&>(*g_lauf));
            l->Registriere(ImportDXCCAwardRolle(), static_cast<IImportDXCCAward&>(*g_import));
            l->Registriere(ClusterDXCCAwardRolle(), static_cast<IClusterDXCCAward&>(*g_cluster));
        }
    };
    m.Ende = [] {
        NurUIThread("awards.manage.dxcc Ende");
        if (TModulLauf* l = LaufenderModulLauf()) {
            l->Abmelden(DXCCAwardLaufRolle());
            l->Abmelden(ClusterDXCCAwardRolle());
            l->Abmelden(ImportDXCCAwardRolle());
        }
        g_lauf.reset();
        g_cluster.reset();
        g_import.reset();
        LogbuchFktHooks().DXCCAwardTabelleLoeschen = nullptr;
        AlleDateienHooks().DXCCAwardSchliessen = nullptr;
        delete oDxccawardDruckFkt;
        oDxccawardDruckFkt = nullptr;
        delete oDXCCAwardFkt;
        oDXCCAwardFkt = nullptr;
    };
    m.Lebt = [] { return oDXCCAwardFkt != nullptr || oDxccawardDruckFkt != nullptr; };
    return m;
}
