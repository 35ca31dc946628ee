#include "calls/callbook_anbieter.h"

#include "calls/call_cloud.h"
#include "calls/call_hg_fkt.h"
#include "calls/schliess_sperre.h"
#include "calls/web_call_fkt.h"
#include "calls/web_callhg.h"
#include "calls/web_qrz.h"
#include "core/settings/setups.h"
#include "entry/window/le_webdienste_hooks.h"
#include "entry/window/le_zusatz_hooks.h"
#include "entry/window/logeingabe.h"
#include "entry/window/modul_le.h"
#include "foundation/string_toolkit.h"
#include "tables/calls/call_table.h"
#include "platform/vcl/extctrls.h"

TdbwebRIDovuVI* oWebCallHGPruefung = nullptr;

namespace {

String g_emailCall;  // the call of the last e-mail look-up (UI thread)

TLogEingabeAM* OffenesLE() { return oKVModulLEFkt ? oKVModulLEFkt->kvlogeingabeam : nullptr; }

// The entry's completion of a look-up started for it: the result into the tab's QSO and its
// call-book fields, while the window is still the open one, initialised and not closing.
void FertigFuerLE(TLogEingabeAM* owner, const String& call) {
    TLogEingabeAM* w = OffenesLE();
    if (!w || w != owner || !w->forminitok || w->closeverlangt || !oSetups) return;
    const TLEZusatzHooks& h = LEZusatzHooks();
    const bool rest = Setups().getExtern()->Callbook.CallBookImmerUeberschreiben &&
                      (w->Tab().ewie_ == eLEMneu || w->QSOvonExterneADIF || w->QSOVonFotoBox);
    if (h.CallbookErgebnisInLE) h.CallbookErgebnisInLE(w, Strings().EntferneStrichNull(call), true, rest, w->eLbWas);
    if (OffenesLE() == w && w->forminitok && !w->closeverlangt && !w->changegesperrt && h.QSOinEditorCB) h.QSOinEditorCB(w);
}

}  // namespace

String DatumAlsYMD(const String& datum) {
    if (datum.size() == 10 && datum[2] == u'.' && datum[5] == u'.')
        return datum.substr(6, 4) + u"-" + datum.substr(3, 2) + u"-" + datum.substr(0, 2);
    return datum;
}

// ---- look-ups -----------------------------------------------------------------------------------

Byte TCallsLECallbook::CallbookImThread(const String& call, bool& aresult, const String& dxcc, const String& datum) {
    aresult = false;
    if (!oWebCallFkt) return 0;
    return oWebCallFkt->Callbookautoalt_GetRACoderParseWeb_ImThread(call, aresult, dxcc, DatumAlsYMD(datum));
}

void TCallsLECallbook::StopAbfrage() { WebCallFkt().StopAbfrage(); }

void TCallsLECallbook::CancelAbfrage() { WebCallFkt().CancelAbfrage_FertigProc(); }

void TCallsLECallbook::Abfrage(const String& call, const String& datum, std::function<void()> fertig) {
    WebCallFkt().Abfrage(eWebCallDBReihenfolge, call, DatumAlsYMD(datum), String(), std::move(fertig));
}

void TCallsLECallbook::AbfrageFuerLE(TLogEingabeAM* owner, const String& call, const String& datum) {
    WebCallFkt().Abfrage(eWebCallDBReihenfolge, call, DatumAlsYMD(datum), String(), [owner, call] { FertigFuerLE(owner, call); });
}

void TCallsLECallbook::CallbookAbfrage(const String& call, const String& datum) { AbfrageFuerLE(OffenesLE(), call, datum); }

Byte TCallsLECallbook::CallbookSuche(const String& call, const String& dxcc, const String& datum, bool manuell, bool mitmeld,
                                     bool& gefunden) {
    TSchliessSperre sperre;  // the entry stays while a web source is waited for
    return WebCallFkt().Callbookautoalt_parseAlle(call, dxcc, DatumAlsYMD(datum), manuell, mitmeld, gefunden);
}

// ---- the last result ----------------------------------------------------------------------------

std::vector<String> TCallsLECallbook::LetztesErgebnis() {
    const TCallDataStrings r = WebCallFkt().LastResultAllKopie();
    if (r[1].empty()) return {};
    return std::vector<String>(r.begin(), r.end());
}

String TCallsLECallbook::LetztesErgebnisCall() { return WebCallFkt().LastResultAllKopie()[1]; }

String TCallsLECallbook::HintergrundDienst() { return WebCallFkt().CallHG().Name; }

void TCallsLECallbook::ClearLastResult() { WebCallFkt().ClearLastResult(); }

void TCallsLECallbook::SchreibeLetztesErgebnis(bool name, bool qth, bool loc, bool rest, bool mitqth, TdbQSO& qso) {
    // The open entry's call-list record goes along when the QSO is that entry's.
    TLogEingabeAM* w = OffenesLE();
    TdbCall* cb = w && w->aktdbQSOLEHaupt() == &qso ? w->aktdbCallCB() : nullptr;
    WebCallFkt().CallbookSchreibeDaten(false, name, qth, loc, rest, mitqth, cb, &qso);
}

void TCallsLECallbook::CallbookSchreibeDaten(TdbCall* callbook, TdbQSO& qso) {
    WebCallFkt().CallbookSchreibeDaten(false, true, true, true, true, true, callbook, &qso);
}

// ---- look-up browsers ---------------------------------------------------------------------------

void TCallsLECallbook::CheckBrowclick(TLEWebBrowRec& t) {
    if (!oSetups) return;
    const ToSetupExternCallBook& cb = Setups().getExtern()->Callbook;
    // The account of the last call-book entry that has one.
    String user, pw;
    for (size_t i = 1; i <= 10; ++i) {
        if (!cb.EinCB[i].User.empty()) user = cb.EinCB[i].User;
        if (!cb.EinCB[i].PW.empty()) pw = cb.EinCB[i].PW;
    }
    if (t.qrzcom_user.empty()) t.qrzcom_user = user;
    if (t.qrzcom_pw.empty()) t.qrzcom_pw = pw;
    t.call = Strings().EntferneStrichNull(t.call);
    if (!t.webbrowclick) return;
    // The page steps of the QRZ and national-list pages need the embedded browser's engine, which
    // is not part of the program yet: a running sequence ends at once, and its caller is told.
    switch (*t.webbrowclick) {
    case WBC_QRZ_LOGIN:
    case WBC_QRZ_LOGIN2:
    case WBC_QRZ_LOGGED:
        *t.webbrowclick = WBC_NONE;
        if (t.timer) t.timer->SetEnabled(false);
        if (t.FertigProcQRZ) t.FertigProcQRZ();
        break;
    case WBC_BNETZA_LOGIN:
    case WBC_BNETZA_LOGGED:
        *t.webbrowclick = WBC_NONE;
        if (t.timer) t.timer->SetEnabled(false);
        if (t.FertigProcBNetzA) t.FertigProcBNetzA();
        break;
    default:
        break;
    }
}

void TCallsLECallbook::BrowOnTimer(TLEWebBrowRec& t) {
    if (t.closeverlangt && *t.closeverlangt) return;
    if (t.timer) t.timer->SetEnabled(false);
    // As above: no page step can run; the sequence ends with its report.
    if (t.FertigProcQRZ) t.FertigProcQRZ();
}

void TCallsLECallbook::EMailInCallCloud(TObject*, bool ok, const String& adresse) {
    if (ok && oAllExternFkt)
        AllExternFkt().CallCloud_CallSenden(g_emailCall, String(), String(), String(), String(), String(), String(), String(),
                                            TdbwebQRZcom::Quelle(), String(), String(), String(), String(), adresse);
}

// ---- call data ----------------------------------------------------------------------------------

void TCallsLECallbook::CallListeAendern(TLogEingabeAM* owner, TdbCall* hintergrund) {
    if (!hintergrund) return;
    TdbCall db(eCallHG, eTreiberSQLite, eDBFlushNein);
    if (!db.FindeCall(Trim(hintergrund->Call()), false)) return;
    DatenCallHGFkt().Aendern(db.getWorkRefNr(), owner);
}

bool TCallsLECallbook::PruefeWebDaten(String& abweichungen, const String& call, const String& loc, const String& name,
                                      const String& qth, const String& iota, const String& dok, const String& datum) {
    abweichungen.clear();
    // One check at a time: a second one asked while the first waits raises no objection.
    if (!oWebCallHGPruefung || prueft_) return true;
    struct TLaeuft {
        bool& b;
        explicit TLaeuft(bool& x) : b(x) { b = true; }
        ~TLaeuft() { b = false; }
    } laeuft(prueft_);
    TSchliessSperre sperre;  // the entry stays while its messages flow during the wait
    return oWebCallHGPruefung->HoleDirektAusWebUndPruefe(abweichungen, call, loc, name, qth, iota, dok, DatumAlsYMD(datum));
}

// ---- the standard dialogs' and the main window's call book --------------------------------------

void TCallsCallbook::ErmittleEMailAdresse(const String& call, TWinControl*, TEMailAdresseFertig fertig) {
    // The address is read from the call's page in the embedded browser, which is not part of the
    // program yet: the call is kept for the hand-over, and the caller hears at once that no page
    // was read (no sender, nothing found).
    if (!call.empty()) g_emailCall = Strings().EntferneStrichNull(call);
    if (fertig) fertig(nullptr, false, String());
}

void TCallsCallbook::EMailAdresseInCallCloud(const String& call, const String& adresse) {
    if (oAllExternFkt)
        AllExternFkt().CallCloud_CallSenden(call, String(), String(), String(), String(), String(), String(), String(),
                                            TdbwebQRZcom::Quelle(), String(), String(), String(), String(), adresse);
}

void TCallsCallbook::CallCloudThreadBeenden() {
    if (oAllExternFkt) AllExternFkt().CallCloud_ThreadBeenden();
}

bool TCallsCallbook::CallCloudAnThread() { return oAllExternFkt && AllExternFkt().CallCloud_WarteSchlangeAnThread(); }
