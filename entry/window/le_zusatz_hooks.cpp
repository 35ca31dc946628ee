/*
 * Holds the one shared hook table that LEZusatzHooks() returns by reference.
 */
#include "entry/window/le_zusatz_hooks.h"

namespace {
TLEZusatzHooks g_hooks;
}

TLEZusatzHooks& LEZusatzHooks() { return g_hooks; }
