/*
 * Holds the lexicon role with g_null, constructed first, as its fallback.
 */
#include "ui/rightpanel/lexikon_rolle.h"

namespace {
TLexikonNull g_null;
TRolle<ILexikon> g_rolle("ILexikon", "kv_lexicon", g_null);
}  // namespace

TRolle<ILexikon>& LexikonRolle() { return g_rolle; }
