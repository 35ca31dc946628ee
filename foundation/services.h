// Narrow interfaces to services of later layers (main-window facade, reference tables); what the
// foundation reads of the settings is in foundation/einstellungen_hooks.h. Each later layer
// registers its hooks at start; an unregistered hook has a safe default, so nothing here waits for
// those layers.
#pragma once

#include "foundation/einstellungen_hooks.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/types.h"

#include <functional>

// The trace monitor of the main-window facade.
struct TTraceHooks {
    std::function<void(const String&)> SQLMonitor;  // core.facade: one trace line; unset: dropped
};
TTraceHooks& TraceHooks();

// Reference tables (ToPrefix, ToBaender, ToModi, ToLocator). Defaults: nothing recognised,
// calls unchanged, no locator valid.
struct TReferenzHooks {
    std::function<Byte(enumStrTest e, const String& sorig, String& sresult, bool mitSuche)> PrefixStrTest;
    std::function<Byte(const String& s, String& sresult)> BandStrTest;
    std::function<Byte(bool mitBC, const String& s, String& sresult)> ModeStrTest;
    std::function<bool(const String& Loc)> CheckLocPrim;
    std::function<String(const String& call)> CallAusCall;  // base call
    std::function<String(const String& call)> PrefAusCall;  // prefix of the call
};
void SetReferenzHooks(TReferenzHooks h);
const TReferenzHooks& ReferenzHooks();

// Trace line to the trace monitor (no-op without a registered hook).
void TraceZeile(const String& s);
