/*
 * Keeps one hooks object and hands it out by reference.
 */
#include "entry/window/le_anzeige_hooks.h"

namespace {
TLEAnzeigeHooks g_hooks;
}  // namespace

TLEAnzeigeHooks& LEAnzeigeHooks() { return g_hooks; }
