#include "cluster/cluster_fenster_rollen.h"

#include "foundation/dictionary.h"
#include "foundation/modul_fehlt.h"
#include "foundation/modules.h"

#include <memory>

Integer ClusterFensterOffen = 0;

namespace {
TClusterFensterDialogeNull g_dialogeNull;
TClusterStatistikTabelleNull g_statistikNull;
TRolle<IClusterFensterDialoge> g_dialoge("IClusterFensterDialoge", "kv_cluster", g_dialogeNull);
TRolle<IClusterStatistikTabelle> g_statistik("IClusterStatistikTabelle", "kv_statistics", g_statistikNull);

// Until the cluster dialogs are built: each launcher says so.
class TClusterFensterDialogeVorlaeufig final : public IClusterFensterDialoge {
public:
    void TextOderMacroSenden(Word k, bool c, enumDCD q, bool m) override { g_dialogeNull.TextOderMacroSenden(k, c, q, m); }
    bool SucheDXSpots() override { return g_dialogeNull.SucheDXSpots(); }
    bool SucheWWV() override { return g_dialogeNull.SucheWWV(); }
};
std::unique_ptr<TClusterFensterDialogeVorlaeufig> g_vorlaeufig;
}  // namespace

void TClusterFensterDialogeNull::TextOderMacroSenden(Word, bool, enumDCD, bool) { ZeigeModulFehlt(u"Text senden"); }
bool TClusterFensterDialogeNull::SucheDXSpots() {
    ZeigeModulFehlt(u"DX-Spot-Suche");
    return false;
}
bool TClusterFensterDialogeNull::SucheWWV() {
    ZeigeModulFehlt(u"WWV-Suche");
    return false;
}

TRolle<IClusterFensterDialoge>& ClusterFensterDialogeRolle() { return g_dialoge; }
TRolle<IClusterStatistikTabelle>& ClusterStatistikTabelleRolle() { return g_statistik; }

void ClusterZeigeDXCCStatistik(TdbProject* logbuch, const String& dxcc, Char bandcode, Char modecode,
                               const std::function<void()>& keinEintrag) {
    IClusterStatistikTabelle& s = ClusterStatistikTabelle();
    if (!s.Da()) {
        ZeigeModulFehlt(u"Statistik");
        return;
    }
    String sname;
    if (s.SucheDXCC(logbuch, dxcc, sname) && sname == dxcc) s.ZeigeTabelle(logbuch, dxcc, sname, bandcode, modecode);
    else if (keinEintrag) keinEintrag();
}

void ClusterFensterRollenRegistrieren() {
    g_vorlaeufig = std::make_unique<TClusterFensterDialogeVorlaeufig>();
    LaufenderModulLauf()->Registriere(ClusterFensterDialogeRolle(), static_cast<IClusterFensterDialoge&>(*g_vorlaeufig));
}

void ClusterFensterRollenAbmelden() {
    LaufenderModulLauf()->Abmelden(ClusterFensterDialogeRolle());
    g_vorlaeufig.reset();
}
