// The engine's module: it fills the map roles of the cluster window and the beacon window with
// adapters over TKarteallInterface. Everything here runs on the UI thread.
#include "maps/engine/engine_modules.h"
#include "maps/engine/karte_engine.h"

#include "cluster/cluster_fenster.h"
#include "core/facade/paint_type.h"
#include "devices/baken_karte.h"
#include "foundation/lifetime.h"
#include "platform/vcl/extctrls.h"

#include <memory>

namespace {

// Brings longitudes counted 0 to 360 into the range -180 to 180: 190 becomes -170, while 180 stays
// 180. Only one turn is taken off and values below -180 pass unchanged.
double Ost180(double lon) { return lon > 180.0 ? lon - 360.0 : lon; }

using TEngine = TKarteAllBasis;

// The window and the engine each have their own enum with the same enumerator names, so values are
// matched by name and never cast. A region missing here turns into NichtEingestellt; a new one has
// to be added here and in NachFenster.
TEngine::enumKarteLandabgrenzung NachEngine(enumKarteLandabgrenzung r) {
    switch (r) {
    case eKarteLandabgrenzungwelt: return TEngine::eKarteLandabgrenzungwelt;
    case eKarteLandabgrenzung10000: return TEngine::eKarteLandabgrenzung10000;
    case eKarteLandabgrenzung6000: return TEngine::eKarteLandabgrenzung6000;
    case eKarteLandabgrenzung3000: return TEngine::eKarteLandabgrenzung3000;
    case eKarteLandabgrenzung1000: return TEngine::eKarteLandabgrenzung1000;
    case eKarteLandabgrenzung500: return TEngine::eKarteLandabgrenzung500;
    default: return TEngine::eKarteLandabgrenzungNichtEingestellt;
    }
}

enumKarteLandabgrenzung NachFenster(TEngine::enumKarteLandabgrenzung r) {
    switch (r) {
    case TEngine::eKarteLandabgrenzungwelt: return eKarteLandabgrenzungwelt;
    case TEngine::eKarteLandabgrenzung10000: return eKarteLandabgrenzung10000;
    case TEngine::eKarteLandabgrenzung6000: return eKarteLandabgrenzung6000;
    case TEngine::eKarteLandabgrenzung3000: return eKarteLandabgrenzung3000;
    case TEngine::eKarteLandabgrenzung1000: return eKarteLandabgrenzung1000;
    case TEngine::eKarteLandabgrenzung500: return eKarteLandabgrenzung500;
    default: return eKarteLandabgrenzungNichtEingestellt;
    }
}

// The cluster window's map: its switches are handed to the engine before each call that draws.
class TClusterKarte final : public IClusterKarte {
public:
    TClusterKarte(TClusterBrow& fenster, TWinControl* parent)
        : k_(eKarteWo_Undefined, &fenster, parent, 0, 0, 0, 0, false, false, 0, 0, 0) {}

    // Only the locator layer can be switched on from here. The engine may set czeichneOrte on its
    // own during this call, but the next Uebernimm replaces that with the window's flag.
    void initZeichnung_(bool locator) override {
        k_.initZeichnung_(false, false, false, false, false, locator, false, false, false, false, false, 0, nullptr, 0);
    }
    void SetLandabgrenzung(enumKarteLandabgrenzung region) override {
        Uebernimm();
        k_.SetLandabgrenzung(NachEngine(region), String());
    }
    enumKarteLandabgrenzung GetLandabgrenzungEingestellt() override { return NachFenster(k_.GetLandabgrenzungEingestellt()); }
    void ResetLandabgrenzungEingestellt() override { k_.ResetLandabgrenzungEingestellt(); }
    // The pixel is written to x and y even when the answer is false, and it counts from the
    // image's own corner. The edges belong to the inside: for an image 800 wide, x = 800 still
    // gives true.
    bool longlat2xiyi(double lon, double lat, Integer& x, Integer& y) override {
        k_.longlat2xiyi(float(Ost180(lon)), float(lat), x, y);
        Integer w = 0, h = 0;
        k_.GetKarteImageWidthHeight(w, h);
        return x >= 0 && x <= w && y >= 0 && y <= h;
    }
    void setKarteRect(Integer l, Integer t, Integer w, Integer h) override { k_.setKarteRect(l, t, w, h); }
    void resetzoomfaktor() override { k_.resetzoomfaktor(); }
    void SetInteraktiv(bool an, std::function<void()> nach) override {
        // The callback lives inside k_, a member of this object, so the captured this refers to
        // its own holder. Flags are taken over before nach runs; what nach changes in them reaches
        // the engine with the next call that takes them over. An empty nach is allowed.
        k_.SetInteraktiv(an, [this, nach](TObject*) {
            Uebernimm();
            if (nach) nach();
        });
    }
    void KarteMouseDownInteraktiv(TMouseButton b, TShiftState s, Integer x, Integer y) override {
        Uebernimm();
        k_.KarteMouseDownInteraktiv(k_._GetKarteImage(), b, s, x, y);
    }
    bool LocSichtbar(const String& loc) override { return k_.LocSichtbar(loc); }
    void zeichnealle() override {
        Uebernimm();
        k_.zeichnealle();
    }
    TControl* KarteImage() override { return k_._GetKarteImage(); }
    // The window writes straight into this struct through the reference. Nothing of it reaches the
    // engine until a method calls Uebernimm.
    TClusterKartenFlags& Flags() override { return flags_; }

    TKarteallInterface& Engine() { return k_; }

private:
    // A one-way copy from window to engine: whatever the engine changed in these fields itself is
    // overwritten. A new member of TClusterKartenFlags has no effect on the map until it is copied
    // here too.
    void Uebernimm() {
        k_.czeichneLocNeutralKarte = flags_.czeichneLocNeutralKarte;
        k_.czeichneClusterAktivitaet_Groesstfelder = flags_.czeichneClusterAktivitaet_Groesstfelder;
        k_.czeichneClusterAktivitaet_ViertelGroesstfelder = flags_.czeichneClusterAktivitaet_ViertelGroesstfelder;
        k_.czeichneClusterAktivitaet_Grossfelder = flags_.czeichneClusterAktivitaet_Grossfelder;
        k_.czeichneOrte = flags_.czeichneOrte;
        k_.keinCheckMessages = flags_.keinCheckMessages;
        k_.keineInterpolation = flags_.keineInterpolation;
        k_.Karteabgerundet = flags_.Karteabgerundet;
        k_.stopzeichnen = flags_.stopzeichnen;
        k_.locfett = flags_.locfett;
        k_.UntergrundMuster = Byte(flags_.UntergrundMuster);
        k_.SpezialFarbeFestland = flags_.SpezialFarbeFestland;
        k_.SpezialFarbeWasser = flags_.SpezialFarbeWasser;
        k_.SpezialFarbeLoc = flags_.SpezialFarbeLoc;
    }

    TKarteallInterface k_;
    TClusterKartenFlags flags_;
};

class TClusterKartenFabrik final : public IClusterKartenFabrik {
public:
    std::unique_ptr<IClusterKarte> Erzeuge(TClusterBrow& fenster, TWinControl* parent) override {
        // Without a parent there is no map, so the caller must be ready for a null result.
        // Otherwise the caller owns the map.
        if (!parent) return nullptr;
        return std::make_unique<TClusterKarte>(fenster, parent);
    }
};

// The beacon window's map (an azimuthal map around the own station as the window sets it).
class TBakenKarte final : public IBakenKarteEngine {
public:
    explicit TBakenKarte(const TBakenKarteArt& a)
        : k_(eKarteWo_Undefined, a.owner, a.panel, a.rand, a.rand, a.rand, a.rand, false, false, 0, 0, 0) {
        if (a.neuesLayout) {
            k_.sattransparent = true;
            // With ePaintPSeiten the engine leaves out the filled disc of the azimuthal view,
            // because InitBitmaps paints it only for ePaintPNone; the panel's colour then shows
            // there as well.
            k_.UntergrundMuster = a.seitenmuster ? ePaintPSeiten : ePaintPNone;
            k_.KeineGrenzen = true;
            k_.keineEntfernungsangabe = true;
        }
    }
    // While this is set, zeichnealle returns without painting. Clearing it does not draw by
    // itself; the window has to call zeichnealle afterwards.
    void SetStopZeichnen(bool v) override { k_.stopzeichnen = v; }
    void SetDarstellungsart(Integer art, bool schwarz) override { k_.SetDarstellungsart(Byte(art), schwarz); }
    void initZeichnung(const TBakenKartenEbenen& e, Integer art, TdbProject* logbuch, bool) override {
        // The last bool of the interface is not used, and the engine ignores e.dl as well. An art
        // of 1 or 2 switches the CQ and ITU layers off again whatever e says, and 2 also switches
        // off czeichneOrte.
        k_.initZeichnung_(e.physisch, e.dl, e.gradnetz, e.orte, e.prefix, e.locator, e.cq, e.itu, e.lighthouse,
                          e.politisch, e.flaggen, art, logbuch, 0);
    }
    void EnableMouseDown(bool v) override { k_.EnableMouseDown(v); }
    void EnableTimerResize(bool v) override { k_.EnableTimerResize(v); }
    void SetZeigeLocators(const String& s) override { k_._s6_zeigelocators = s; }
    void setKarteRect(Integer l, Integer t, Integer w, Integer h) override { k_.setKarteRect(l, t, w, h); }
    void resetzoomfaktor() override { k_.resetzoomfaktor(); }
    void setLocZoomOffset(Integer maxzoom) override { k_.setLocZoomOffset(float(maxzoom)); }
    void SetNormalZeichenmodus() override { k_.eZeichenmodus = eKarteZeichneModusNormal; }
    void SetFestlandFarbe(TColor c) override { k_.SpezialFarbeFestland = c; }
    void zeichnealle() override { k_.zeichnealle(); }
    void longlat2xiyi(float lon, float lat, Integer& x, Integer& y) override {
        k_.longlat2xiyi(float(Ost180(lon)), lat, x, y);
        // Unlike the cluster map, the result is moved by the image's position, so it counts from
        // the corner of the control that holds the image. With the image at (12, 8), map pixel
        // (100, 50) becomes (112, 58). Without an image the map pixel is returned as it is.
        if (TControl* b = k_._GetKarteImage()) {
            x += b->Left();
            y += b->Top();
        }
    }

private:
    TKarteallInterface k_;
};

class TBakenKartenEngine final : public IBakenKarten {
public:
    std::unique_ptr<IBakenKarteEngine> Erzeuge(const TBakenKarteArt& art) override {
        if (!art.panel) return nullptr;
        return std::make_unique<TBakenKarte>(art);
    }
};

std::unique_ptr<TClusterKartenFabrik> g_cluster;
std::unique_ptr<TBakenKartenEngine> g_baken;

}  // namespace

TModul KarteEngineModul() {
    TModul m;
    m.Name = "maps.engine";
    m.Start = [] {
        NurUIThread("maps.engine start");
        // Both factories must exist before the registration below, which hands out references to
        // them. Without a running module run they are created but not registered.
        g_cluster = std::make_unique<TClusterKartenFabrik>();
        g_baken = std::make_unique<TBakenKartenEngine>();
        if (TModulLauf* l = LaufenderModulLauf()) {
            l->Registriere(ClusterKartenFabrikRolle(), static_cast<IClusterKartenFabrik&>(*g_cluster));
            l->Registriere(BakenKartenRolle(), static_cast<IBakenKarten&>(*g_baken));
        }
    };
    m.Ende = [] {
        // The roles are withdrawn in reverse order and before the objects are destroyed, so that
        // no role still refers to a factory that is gone.
        if (TModulLauf* l = LaufenderModulLauf()) {
            l->Abmelden(BakenKartenRolle());
            l->Abmelden(ClusterKartenFabrikRolle());
        }
        g_baken.reset();
        g_cluster.reset();
    };
    // Asking for g_cluster is enough, since Start creates both factories and Ende drops both.
    m.Lebt = [] { return g_cluster != nullptr; };
    return m;
}
