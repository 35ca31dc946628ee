#include "cluster/cluster_fenster_rollen.h"

#include "cluster/cluster_fkt.h"
#include "foundation/dictionary.h"
#include "foundation/modul_fehlt.h"
#include "foundation/modules.h"
#include "platform/vcl/forms.h"

#include <memory>

Integer ClusterFensterOffen = 0;

namespace {
TClusterFensterDialogeNull g_dialogeNull;
TClusterStatistikTabelleNull g_statistikNull;
TRolle<IClusterFensterDialoge> g_dialoge("IClusterFensterDialoge", "kv_cluster", g_dialogeNull);
TRolle<IClusterStatistikTabelle> g_statistik("IClusterStatistikTabelle", "kv_statistics", g_statistikNull);

// The cluster dialogs of this library, for the spot grids and the archives.
class TClusterFensterDialoge final : public IClusterFensterDialoge {
public:
    // The last flag of the interface is dropped here; ClusterFkt() gets only the first three
    // values.
    void TextOderMacroSenden(Word k, bool c, enumDCD q, bool) override { ClusterFkt().TextOderMacroSenden(k, c, q); }
    bool SucheDXSpots() override { return ClusterFkt().SucheDXSpots(Application); }
    bool SucheWWV() override { return ClusterFkt().SucheWWV(Application); }
};
std::unique_ptr<TClusterFensterDialoge> g_dialogeEchte;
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

// Without the statistics module the user gets the missing-module message and keinEintrag is not
// called. It runs only when the search fails or finds another name: asking for "A" and getting "B"
// in sname opens no table. An empty keinEintrag is allowed.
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

// The adapter must exist before it is registered, because the role receives a reference to it
// while g_dialogeEchte keeps ownership. Needs a running module pass.
void ClusterFensterRollenRegistrieren() {
    g_dialogeEchte = std::make_unique<TClusterFensterDialoge>();
    LaufenderModulLauf()->Registriere(ClusterFensterDialogeRolle(), static_cast<IClusterFensterDialoge&>(*g_dialogeEchte));
}

// Deregister first, then destroy; the other order would leave the role registered with a deleted
// object.
void ClusterFensterRollenAbmelden() {
    LaufenderModulLauf()->Abmelden(ClusterFensterDialogeRolle());
    g_dialogeEchte.reset();
}
