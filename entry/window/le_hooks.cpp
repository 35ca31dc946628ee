/*
 * Keeps the one set of entry hooks, handed out by reference.
 */
#include "entry/window/le_hooks.h"

namespace {
TLogEingabeHooks g_hooks;
}  // namespace

TLogEingabeHooks& LogEingabeHooks() { return g_hooks; }
