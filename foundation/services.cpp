#include "foundation/services.h"

namespace {
TFoundationSettingsHooks g_settings;
TReferenzHooks g_ref;
}  // namespace

void SetFoundationSettingsHooks(TFoundationSettingsHooks h) { g_settings = std::move(h); }
const TFoundationSettingsHooks& FoundationSettingsHooks() { return g_settings; }
void SetReferenzHooks(TReferenzHooks h) { g_ref = std::move(h); }
const TReferenzHooks& ReferenzHooks() { return g_ref; }

void TraceZeile(const String& s) {
    if (g_settings.SQLMonitor) g_settings.SQLMonitor(s);
}
