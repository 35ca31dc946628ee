#include "online/services/eqsl_ergebnis_rolle.h"

#include "foundation/modul_fehlt.h"

void TEQSLErgebnisNull::Zeige(Integer art, TdbProject*, const AnsiString&, bool modal) {
    // After an import the result window would only come up when asked for.
    if (!modal) return;
    ZeigeModulFehlt(art == 1 ? u"Ergebnis des letzten LotW-Abgleichs" : art == 2 ? u"Ergebnis des letzten eQSL-Abgleichs"
                                                                         : u"Ergebnis des letzten Abgleichs");
}

namespace {
TEQSLErgebnisNull g_null;
TRolle<IEQSLErgebnis> g_rolle("IEQSLErgebnis", "kv_qsl", g_null);
}  // namespace

TRolle<IEQSLErgebnis>& EQSLErgebnisRolle() { return g_rolle; }
