/*
 * Keeps the registered trace and reference hooks, and drops trace lines while no monitor is set.
 */
#include "foundation/services.h"

namespace {
TTraceHooks g_trace;
TReferenzHooks g_ref;
}  // namespace

TTraceHooks& TraceHooks() { return g_trace; }
void SetReferenzHooks(TReferenzHooks h) { g_ref = std::move(h); }
const TReferenzHooks& ReferenzHooks() { return g_ref; }

void TraceZeile(const String& s) {
    if (g_trace.SQLMonitor) g_trace.SQLMonitor(s);
}
