/*
 * Holds the role for the bulk change and its fallback, which reports the absent log check and
 * returns false unconditionally.
 */
#include "log/list/lc_alle_aendern_rolle.h"

#include "foundation/modul_fehlt.h"

bool TLCalleAendernNull::AlleAendern(TCustomForm*, TdbProject*, TqkBrow*, const String&, bool) {
    ZeigeModulFehlt(u"LogCheck");
    return false;
}

namespace {
TLCalleAendernNull g_null;
TRolle<ILCalleAendern> g_rolle("ILCalleAendern", "kv_log_check", g_null);
}  // namespace

TRolle<ILCalleAendern>& LCalleAendernRolle() { return g_rolle; }
