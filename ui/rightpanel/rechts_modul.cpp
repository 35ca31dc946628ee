/*
 * Installs the function that builds each form's right panel on the first start, and on the end
 * matching it clears that function and resets the panel services and hooks; an end without a start
 * does nothing.
 */
#include "ui/rightpanel/rechts_modul.h"

#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_dienste.h"
#include "ui/rightpanel/rechts_le_hooks.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"

namespace {
int g_starts = 0;
}  // namespace

void RechtsModulStart() {
    if (g_starts++ > 0) return;
    QkFormDienste().ErstelleRechtsCtrl = [](TqkForm* f) -> std::unique_ptr<TRechtsCtrlInterface> {
        return std::make_unique<TRechtsCtrlBasis>(f, eHauptModul_Sonst);
    };
}

void RechtsModulEnde() {
    if (g_starts == 0 || --g_starts > 0) return;
    QkFormDienste().ErstelleRechtsCtrl = nullptr;
    RechtsDienste() = TRechtsDienste{};
    LERechtsHooks() = TLERechtsHooks{};
}
