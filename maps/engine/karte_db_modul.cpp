/*
 * Ties the life of oKarteDB to a program module. Start creates the object before the role is
 * registered, so whoever finds the role can use it at once. The role object keeps no state and
 * forwards to KarteDB(), so it depends on the module being started.
 */
#include "foundation/lifetime.h"
#include "foundation/modules.h"
#include "maps/engine/engine_modules.h"
#include "maps/engine/karte_db.h"
#include "mainwin/window/karte_daten_rolle.h"

namespace {

// The main window's way to the map data: each operation forwards to oKarteDB. UI thread.
class TKarteDatenAnbieter final : public IKarteDaten {
public:
    void Init(bool vollstaendig) override { KarteDB().Init(vollstaendig); }
    void InitRest() override { KarteDB().InitRest(); }
    void DeInit() override { KarteDB().DeInit(); }
    bool MapinitPunkte() override { return KarteDB().MapinitPunkte; }
    bool MapinitVollstaendig() override { return KarteDB().MapinitVollstaendig; }
};
TKarteDatenAnbieter g_anbieter;

}  // namespace

TModul KarteDBModul() {
    TModul m;
    m.Name = "maps.engine.db";
    m.Start = [] {
        NurUIThread("maps.engine.db Start");
        oKarteDB = new TKarteDB();
        if (TModulLauf* l = LaufenderModulLauf()) l->Registriere(KarteDatenRolle(), static_cast<IKarteDaten&>(g_anbieter));
    };
    m.Ende = [] {
        // The role goes first, so that no lookup finds it after the object is freed.
        if (TModulLauf* l = LaufenderModulLauf()) l->Abmelden(KarteDatenRolle());
        delete oKarteDB;
        oKarteDB = nullptr;
    };
    m.Lebt = [] { return oKarteDB != nullptr; };
    return m;
}
