/*
 * Describes the module as a set of callbacks that share one global object: Start creates and
 * registers it, Ende undoes both, and Lebt reports whether it exists.
 */
#include "log/reconcile/reconcile_modules.h"

#include "core/facade/program_facade.h"
#include "foundation/lifetime.h"
#include "log/reconcile/abgleich_modul.h"
#include "log/reconcile/abgleich_typen.h"
#include "mainwin/window/modul_dispatcher.h"

TModulListe LogReconcileModule() {
    TModul m;
    m.Name = "log.reconcile";
    m.Braucht = {"log.check"};
    m.Start = [] {
        NurUIThread("log.reconcile Start");
        oKVModulAbgleichFkt = new TKVModulAbgleichFkt();
        if (oKVModulHauptFkt) KVModulHauptFkt().Registriere(eHauptModul_Abgleich, oKVModulAbgleichFkt);
    };
    m.Ende = [] {
        NurUIThread("log.reconcile Ende");
        // Deregistering comes before the delete, while the pointer is still valid; the dispatcher
        // may already be gone.
        if (oKVModulHauptFkt && oKVModulAbgleichFkt) KVModulHauptFkt().Entferne(eHauptModul_Abgleich, oKVModulAbgleichFkt);
        delete oKVModulAbgleichFkt;
        // Lebt tests this pointer, so it must not keep the deleted address.
        oKVModulAbgleichFkt = nullptr;
        if (oProgrammFkt) oProgrammFkt->GlobAbbruchangefordert = false;
    };
    m.Lebt = [] { return oKVModulAbgleichFkt != nullptr; };
    m.Hooks = [](THookListe& l) {
        l.Rolle(DatenabgleichRolle());
        l.Rolle(AbgleichStatistikRolle());
    };
    return {std::move(m)};
}
