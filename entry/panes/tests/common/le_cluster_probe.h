// A stand-in for the cluster as the entry's panes use it (the cluster module is not built yet):
// each operation runs the function a test set, or answers as the null object does; registered as
// the cluster's role while it lives.
#pragma once

#include "entry/panes/le_cluster_rolle.h"

#include <functional>
#include <memory>

namespace kv::test {

// Lets a test replace single cluster operations by assigning function objects. Each override
// checks its object before calling it, so an unset one never raises std::bad_function_call.
// Arguments and results pass straight through, and the functions may be set or changed after
// construction because they are looked up at each call.
class TLEClusterProbe final : public ILEClusterDienste {
public:
    std::function<ILEClusterLink*()> link;
    std::function<TKommDienst(enumDCD)> zustand;
    std::function<std::unique_ptr<ILEClusterListe>(TLogeingam_ClusterForm&, TLogEingabeAM*)> liste;
    std::function<std::unique_ptr<ILESpotTabelle>()> spots;
    std::function<bool(TLogEingabeAM&, Integer, TLEStatSpot&)> spot;
    std::function<String(const String&, bool&)> getMode;
    std::function<void()> loescheClusterKlein;
    std::function<void(bool)> setBandplanAlle;
    std::function<bool(Integer&, bool)> showClusterSetup;
    std::function<void(bool)> memberNichtLaden;
    std::function<void(ILEKarteEngine&, Integer)> aktivitaetErstellen;
    std::function<void(TqkForm*, bool, const String&)> zeigeExtern;

    TLEClusterProbe() : einsatz_(LEClusterDiensteRolle(), *this) {}
    ILEClusterLink* Link() override { return link ? link() : nullptr; }
    TKommDienst Zustand(enumDCD q) override { return zustand ? zustand(q) : TKommDienst{}; }
    // The returned list belongs to the caller, so a test's function has to hand over one it no
    // longer needs itself.
    std::unique_ptr<ILEClusterListe> Liste(TLogeingam_ClusterForm& p, TLogEingabeAM* le) override {
        return liste ? liste(p, le) : nullptr;
    }
    std::unique_ptr<ILESpotTabelle> Spots() override { return spots ? spots() : nullptr; }
    // Without a function the && stops at false and s keeps what the caller put in.
    bool Spot(TLogEingabeAM& w, Integer ref, TLEStatSpot& s) override { return spot && spot(w, ref, s); }
    // Only the test's function can write d; without one it keeps its value.
    String GetMode(const String& z, bool& d) override { return getMode ? getMode(z, d) : String(); }
    void LoescheClusterKlein() override {
        if (loescheClusterKlein) loescheClusterKlein();
    }
    void SetBandplanAlle(bool an) override {
        if (setBandplanAlle) setBandplanAlle(an);
    }
    bool ShowClusterSetup(Integer& seite, bool nurThema) override {
        return showClusterSetup && showClusterSetup(seite, nurThema);
    }
    void MemberNichtLaden(bool v) override {
        if (memberNichtLaden) memberNichtLaden(v);
    }
    void AktivitaetErstellen(ILEKarteEngine& k, Integer ebene) override {
        if (aktivitaetErstellen) aktivitaetErstellen(k, ebene);
    }
    void ZeigeExtern(TqkForm* f, bool offen, const String& suffix) override {
        if (zeigeExtern) zeigeExtern(f, offen, suffix);
    }

private:
    // Declared last, so the role is taken once the functions exist and given up before they are
    // destroyed.
    TRolleEinsatz<ILEClusterDienste> einsatz_;
};

}  // namespace kv::test
