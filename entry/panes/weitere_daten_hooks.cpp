/*
 * Holds the one set of further-data dialog hooks, shared by reference.
 */
#include "entry/panes/weitere_daten_hooks.h"

namespace {
TLEWeitereDatenHooks g_hooks;
}  // namespace

TLEWeitereDatenHooks& LEWeitereDatenHooks() { return g_hooks; }
