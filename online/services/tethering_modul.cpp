/*
 * Builds the module record that starts and ends the app link and connects it with its users.
 * Outgoing calls come in through TAppLinkDienst, which passes them to the link or to the app
 * worker; received resources come back through Verteile, which picks the handler. Start has to
 * create oTetheringSS before the hooks and the role are set, and Ende undoes this with the
 * worker's thread first and the link object last.
 */
#include "online/services/tethering_modul.h"

#include "core/settings/setups.h"
#include "foundation/lifetime.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/online_rollen.h"
#include "online/services/extern_fkt.h"
#include "online/services/synchronisation.h"
#include "online/services/tethering_ss.h"

#include <memory>

namespace {

// The link to the app and to the second PC as the main window, the QSO entry and the cluster reach
// it. UI thread, except TetherProt (also the link's threads).
class TAppLinkDienst final : public IAppLink {
public:
    void TetherThreadBeenden() override { ExternFkt().Tether_ThreadBeenden(); }
    bool TetherAnThread() override { return ExternFkt().Tether_WarteSchlangeAnThread(); }
    void LeseQRCode(const String& text, bool vonApp) override { ExternFkt().LeseQRCode(text, vonApp); }
    // Password and group are stored first, because Open reads both when it sets up the link.
    void TetherOeffnen(const String& geheimnis, const String& gruppe) override {
        TetheringSS().InitTetheringManager(geheimnis);
        TetheringSS().InitTetheringProfile(gruppe);
        TetheringSS().Open();
    }
    void TetherSchliessen() override { TetheringSS().Close(); }
    void TetherSenden(const String& resource, const String& text, enumExternSenden mode) override {
        ExternFkt().Tether_Senden(resource, text, mode);
    }
    void TetherClusterZustandAbgefragt() override { ExternFkt().AbfrageClusterZustand_erfolgt = true; }
    bool AppOffen() override { return TetheringSS().getOpen(); }
    bool ClusterZustandAbgefragt() override { return ExternFkt().AbfrageClusterZustand_erfolgt; }
    // Tests the pointer itself and does not go through TetheringSS(), so a log line without a
    // running service is simply dropped.
    void TetherProt(const String& a, const String& b) override {
        if (oTetheringSS) oTetheringSS->Prot(a, b);
    }
    void TetherOnReceivedAll(const String& resource, const String& wert) override {
        TTetherRessource r;
        r.Name = resource;
        r.Wert = wert;
        TetheringSS().OnReceivedAll(r);
    }
    void TetherOnResourceReceived(const String& resource, const String& wert) override {
        TTetherRessource r;
        r.Name = resource;
        r.Wert = wert;
        TetheringSS().OnResourceReceived(r);
    }
    void Synchronisation(TCustomForm* owner) override {
        TSynchronisationCtrl c;
        c.Init(owner);
        c.Execute();
    }
};

// The role holds only a reference to this object, so it has to be withdrawn before the object is
// reset.
std::unique_ptr<TAppLinkDienst> g_appLink;

// A received resource: texts go to the main window's handler of the resource of that name (the
// synchronisation's renaming decides what matches); streams of the data exchange go to the link.
void Verteile(const TTetherRessource& r) {
    TkvHauptWin* h = KVHauptWin();
    if (!h || !oSetups || !Setups().getExtern()->Programme.NutzeApp) return;
    Integer index = -1;
    // An empty name matches no handler, so index stays -1 for streams that are identified by their
    // hint alone.
    for (std::size_t i = 0; i < h->TetherResourcen.size(); ++i)
        if (!r.Name.empty() && h->TetherResourcen[i] == r.Name) index = Integer(i);
    if (r.Strom) {
        // A requested file arrives with an empty name and a hint such as "DateiZuApp_" plus the
        // file name, so the prefix has to be enough without an index.
        if (index == 13 || index == 14 || r.Hint.rfind(u"DateiZuApp_", 0) == 0) TetheringSS().OnResourceReceived(r);
        return;
    }
    if (index >= 0) h->TetherResourceReceived(index, r.Wert);
}

}  // namespace

TModul TetheringModul() {
    TModul m;
    m.Name = "online.services.tethering";
    m.Braucht = {"online.services"};
    m.Start = [] {
        NurUIThread("online.tethering Start");
        oTetheringSS = new TTetheringSS();
        TetheringSS().AndereRessource = Verteile;
        TetheringSS().DateiEmpfang = [](const String& datei) { ExternFkt().Tether_DateiEmpfang(datei); };
        // The app worker sends through the link (its thread).
        ExternFkt().TetherSende = [](const String& k, const String& t) { return oTetheringSS && oTetheringSS->Sende(k, t); };
        // The pointer is tested at each call, so a send without the link answers false.
        ExternFkt().TetherSendeStream = [](const String& k, const String& d) {
            return oTetheringSS && oTetheringSS->SendeStream(k, d);
        };
        g_appLink = std::make_unique<TAppLinkDienst>();
        LaufenderModulLauf()->Registriere(AppLinkRolle(), static_cast<IAppLink&>(*g_appLink));
    };
    m.Ende = [] {
        NurUIThread("online.tethering Ende");
        // The thread ends before the hooks are cleared, since it calls them and must not meet a
        // function object that is being emptied.
        if (oExternFkt) {
            oExternFkt->Tether_ThreadBeenden();
            oExternFkt->TetherSende = nullptr;
            oExternFkt->TetherSendeStream = nullptr;
        }
        LaufenderModulLauf()->Abmelden(AppLinkRolle());
        g_appLink.reset();
        delete oTetheringSS;
        oTetheringSS = nullptr;
    };
    m.Lebt = [] { return oTetheringSS != nullptr; };
    return m;
}
