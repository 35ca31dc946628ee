/*
 * Answers the entry's call-book requests for as long as no provider is registered: look-ups report
 * nothing found, results are empty and QSOs stay untouched. Operations behind entry buttons show a
 * missing-module message instead of failing silently. Callers go through LECallbook(), which asks
 * the role anew at each call, so they should not keep the reference.
 */
#include "entry/window/le_callbook_rolle.h"

#include "foundation/modul_fehlt.h"

// The reference parameter is not written, so the caller must set it beforehand.
Byte TLECallbookNull::CallbookImThread(const String&, bool&, const String&, const String&) { return 0; }
void TLECallbookNull::StopAbfrage() {}
void TLECallbookNull::CancelAbfrage() {}
void TLECallbookNull::Abfrage(const String&, const String&, std::function<void()>) { ZeigeModulFehlt(u"Call suchen"); }
void TLECallbookNull::AbfrageFuerLE(TLogEingabeAM*, const String&, const String&) {}
void TLECallbookNull::CallbookAbfrage(const String&, const String&) {}
Byte TLECallbookNull::CallbookSuche(const String&, const String&, const String&, bool, bool, bool&) { return 0; }
std::vector<String> TLECallbookNull::LetztesErgebnis() { return {}; }
String TLECallbookNull::LetztesErgebnisCall() { return String(); }
String TLECallbookNull::HintergrundDienst() { return String(); }
void TLECallbookNull::ClearLastResult() {}
void TLECallbookNull::SchreibeLetztesErgebnis(bool, bool, bool, bool, bool, TdbQSO&) {}
void TLECallbookNull::CallbookSchreibeDaten(TdbCall*, TdbQSO&) { ZeigeModulFehlt(u"Name/QTH in Log einsetzen"); }
void TLECallbookNull::CheckBrowclick(TLEWebBrowRec&) {}
void TLECallbookNull::BrowOnTimer(TLEWebBrowRec&) {}
void TLECallbookNull::EMailInCallCloud(TObject*, bool, const String&) {}
void TLECallbookNull::CallListeAendern(TLogEingabeAM*, TdbCall*) { ZeigeModulFehlt(u"Call-Liste"); }
bool TLECallbookNull::PruefeWebDaten(String&, const String&, const String&, const String&, const String&, const String&,
                                     const String&, const String&) {
    // True means "no differences", so checkokClick leaves the box ticked without asking.
    return true;
}

namespace {

// Must stay above g_rolle, which is constructed with it: objects in one source file are built in
// this order and destroyed in reverse.
TLECallbookNull g_null;
TRolle<ILECallbook> g_rolle("ILECallbook", "kv_calls", g_null);

}  // namespace

TRolle<ILECallbook>& LECallbookRolle() { return g_rolle; }
ILECallbook& LECallbook() { return g_rolle(); }
