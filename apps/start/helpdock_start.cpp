/*
 * Prints name and version, then starts the shared modules and stops them straight away, but only
 * where a display variable is set; without one the run still ends with 0.
 */
#include "apps/start/helpdock_start.h"

#include "core/core_modules.h"
#include "foundation/foundation_modules.h"
#include "platform/vcl/forms.h"
#include "storage/storage_modules.h"
#include "ui/layout/layout_modules.h"
#include "ui/widgets/widgets_modules.h"

#include <cstdio>
#include <cstdlib>

namespace {
bool BildschirmDa() {
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* w = std::getenv(v);
        // A variable set to an empty text counts as unset.
        if (w && *w) return true;
    }
    return false;
}
}  // namespace

std::vector<TModulListe> HelpdockBibliotheken() {
    return {FoundationModule(), StorageModule(), CoreModule(), UiWidgetsModule(), UiLayoutModule()};
}

int HelpdockLauf() {
    std::printf("helpdock 7.0.0\n");
    // Puts the line out before a module start can fail.
    std::fflush(stdout);
    if (!BildschirmDa()) return 0;
    Application->Initialize();
    TModulLauf lauf(HelpdockBibliotheken());
    lauf.Start();
    lauf.Ende();
    return 0;
}
