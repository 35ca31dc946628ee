#include "entry/window/le_hooks.h"

namespace {
TLogEingabeHooks g_hooks;
}  // namespace

TLogEingabeHooks& LogEingabeHooks() { return g_hooks; }

#include "entry/window/le_aufteilung_hooks.h"

namespace {
TLEAufteilungHooks g_aufteilungHooks;
}  // namespace

TLEAufteilungHooks& LEAufteilungHooks() { return g_aufteilungHooks; }

#include "entry/window/le_log_hooks.h"

namespace {
TLELogHooks g_logHooks;
}  // namespace

TLELogHooks& LELogHooks() { return g_logHooks; }
#include "entry/window/le_layout_hooks.h"

namespace {
TLELayoutHooks g_layoutHooks;
}  // namespace

TLELayoutHooks& LELayoutHooks() { return g_layoutHooks; }
