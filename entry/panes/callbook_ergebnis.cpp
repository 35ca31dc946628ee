// Call-book results into the entry: a finished look-up's data into the entry's QSO, only for the
// call the entry asked for, and the look-up pane told of the outcome.
#include "entry/panes/le_intern.h"
#include "entry/window/le_callbook_rolle.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/panes/panes_hooks.h"

#include "entry/window/modul_le.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "tables/prefix/prefix_object.h"
#include "tables/qso/qso_tabelle.h"

using namespace kv::detail;

namespace {

// Only a home station's call-book QTH is taken.
bool MitQTH(const String& call) { return !(oPrefix && Prefix().CallhatPrefix(call)) && !LEMobilCall(call); }

}  // namespace

// Null while the entry module does not exist; the callers below accept that.
TLogEingabeAM* TLogeingamFkt::OffenesLE() { return oKVModulLEFkt ? oKVModulLEFkt->kvlogeingabeam : nullptr; }

// A failed look-up leaves the QSO unchanged but is still passed to the pane's hook, so the pane
// can show the outcome.
void TLogeingamFkt::Callbookauto_ErgebnisInLEeintragenLE(const String& aktcall, TLogEingabeAM* LE, bool aresult,
                                                         bool name, bool qth, bool loc, bool rest) {
    const TLogeingamHooks& h = LogeingamHooks();
    const String letzter = LECallbook().LetztesErgebnisCall();
    LETrace(u"TLogeingamFkt.Callbookauto_ErgebnisInLEeintragenLE in");
    LEProt(u"LEFkt CBE " + aktcall + u" " + letzter + u" in");
    auto aus = [&] {
        LEProt(u"LEFkt CBE " + aktcall + u" " + letzter + u" out");
        LETrace(u"TLogeingamFkt.Callbookauto_ErgebnisInLEeintragenLE out");
    };
    if (aresult) {
        // The last result belongs to another call by now. It is dropped without telling the pane,
        // which would otherwise show foreign data for aktcall.
        if (aktcall != letzter) return aus();
        if (LE && LE->aktdbQSOLEHaupt())
            LECallbook().SchreibeLetztesErgebnis(name, qth, loc, rest, MitQTH(letzter), *LE->aktdbQSOLEHaupt());
    }
    if (LE && h.CallbookEintragen) h.CallbookEintragen(LE, aktcall, aresult);
    aus();
}

// One overwrite flag stands for name, QTH, locator and the rest alike.
void TLogeingamFkt::Callbookautoalt_ErgebnisInLEeintragen(const String& aktcall, bool aresult, bool ueberschreiben) {
    Callbookauto_ErgebnisInLEeintragenLE(aktcall, OffenesLE(), aresult, ueberschreiben, ueberschreiben, ueberschreiben,
                                         ueberschreiben);
}

// Searches at once and returns the code of the search. An automatic search needs a call in the QSO
// and otherwise ends with 0 before searching.
Byte TLogeingamFkt::Callbookautoalt_SucheUndErgebnisInLEeintragen(bool autom, bool manuell, bool ueberschreiben,
                                                                  const String& s, bool MitMeld, const String& cbCall,
                                                                  const String& datum, TdbQSO* dbQSO) {
    // A given s comes first, then the call of the QSO. A manual search without s takes cbCall
    // instead.
    String call = Strings().EntferneStrichNull(s.empty() ? LEFeld(dbQSO, 2) : s);
    if (autom && LEFeld(dbQSO, 2).empty()) return 0;
    if (!autom && s.empty()) call = Trim(cbCall);
    const TLogeingamHooks& h = LogeingamHooks();
    bool gefunden = false;
    const Byte r = LECallbook().CallbookSuche(call, LEFeld(dbQSO, 3), datum, manuell, MitMeld, gefunden);
    // Only an automatic search writes to the QSO; the result of a manual one goes no further than
    // the pane's hook.
    if (gefunden && autom && dbQSO)
        LECallbook().SchreibeLetztesErgebnis(ueberschreiben, ueberschreiben, ueberschreiben, ueberschreiben, MitQTH(call), *dbQSO);
    if (TLogEingabeAM* le = OffenesLE(); le && h.CallbookEintragen) h.CallbookEintragen(le, call, gefunden);
    return r;
}
