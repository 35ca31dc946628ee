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
