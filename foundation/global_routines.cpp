/*
 * Holds small helpers for other parts of the program: a number comparison at a fixed precision,
 * access to parts of the main window, the DOK check and a protocol file that can be switched on
 * for a run. What belongs to later layers is reached through g_hooks, and an unset hook leads to
 * null or to no restriction. The protocol keeps its decision in g_protokoll, so the marker file is
 * looked for once and later calls just test the number.
 */
#include "foundation/global_routines.h"

#include "foundation/dates.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/file_object.h"
#include "foundation/services.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"

namespace {

TGlobalRoutinenHooks g_hooks;
// 0 undecided, 1 on, 2 off.
int g_protokoll = 0;

}  // namespace

// Replaces the whole set: a member left empty in h is unset afterwards, even if it was filled
// before.
void SetGlobalRoutinenHooks(TGlobalRoutinenHooks h) { g_hooks = std::move(h); }
const TGlobalRoutinenHooks& GlobalRoutinenHooks() { return g_hooks; }

// Digits 3 and decimals 2 give the mask "@@@,@@"; with decimals 0 the comma is left out too. Both
// numbers need the same width for the text order to match the number order, since as bare texts
// "9" would come after "10".
bool VergleicheZahlen(double a, double b, Byte digits, Byte decimals, Char op) {
    String mask(digits, u'@');
    if (decimals > 0) mask += u"," + String(decimals, u'@');
    ToStrings& st = Strings();
    qkstring255 m = st.Str2qkShortString(mask);
    String sa = st.Str(st.__Form(m, a));
    String sb = st.Str(st.__Form(m, b));
    int c = CompareStr(sa, sb);
    switch (op) {
        case u'!': return c != 0;
        case u'<': return c < 0;
        case u'=': return c == 0;
        case u'>': return c > 0;
        default: return false;
    }
}

TCustomForm* HauptSkalForm() { return g_hooks.HauptSkalForm ? g_hooks.HauptSkalForm() : nullptr; }
TProgressBar* HauptFortschritt() { return g_hooks.HauptFortschritt ? g_hooks.HauptFortschritt() : nullptr; }
TLabel* HauptFortschrittLabel() {
    return g_hooks.HauptFortschrittLabel ? g_hooks.HauptFortschrittLabel() : nullptr;
}

// The restriction applies only while the configured field name is exactly "DOK"; under another
// name the value passes unchanged. Kind 1 looks at the call, kind 2 at the country, and other
// values let the DOK through.
String DOKFeldPruefen(const String& DOK, const String& land, const String& call, TdbProjectBase* logbuch) {
    if (DOK.empty()) return DOK;
    String feld = EinstellungenDOKFeldName();
    if (feld != u"DOK") return DOK;
    Byte e = g_hooks.DOKEinschraenkung ? g_hooks.DOKEinschraenkung(logbuch) : 0;
    if (e == 1) {
        const auto& ref = ReferenzHooks();
        // Without the hook the call is taken as written, so a prefix in front of it decides. The
        // test is for capitals: a base starting with "F" or "d" gives the empty text.
        String basis = ref.CallAusCall ? ref.CallAusCall(call) : call;
        // An empty base call has no first letter of "D" or "Y".
        Char c = basis.empty() ? Char(0) : basis[0];
        if (c != u'D' && c != u'Y') return String();
    } else if (e == 2) {
        // An empty country passes, so a DOK is not lost just because the country is not known.
        if (!land.empty() && land != u"DL" && land != u"DLDM") return String();
    }
    return DOK;
}

bool IstWindowsNT() { return true; }

void SchreibeProtokoll(const String& text) {
    // Leaves g_protokoll undecided, so a call made too early does not use up the search for the
    // marker.
    if (!EinstellungenDa()) return;
    if (g_protokoll == 0) {
        // The settings dialog leaves the marker in the data folder; the bare name in the current
        // folder is still taken.
        String marker = u"kvprotokoll.dat";
        if (const String daten = EinstellungenDirs().DirDaten; !daten.empty()) {
            String d = daten;
            if (d.back() != u'/') d += u'/';
            if (FileExists(d + marker)) marker = d + marker;
        }
        if (FileExists(marker)) {
            g_protokoll = 1;
            DeleteFile(marker);
        } else {
            // Spares later calls the file test; a marker laid after this point has no effect in
            // this run.
            g_protokoll = 2;
        }
    }
    if (g_protokoll != 1) return;
    ToDates& d = Dates();
    String zeile = u"Rel. 5.0 " + d.TodayString(u"dd.mm") + u" " + d.CurrentTimeString(u"hh:mm:ss") + u" " + text;
    TFileSS f(u"kvprotokoll.txt", eFileText, false, false, 0);
    // If the file cannot be opened, the line is dropped and the caller is not told.
    if (f.open_append()) {
        f.SetLn(zeile, 0, false);
        f.close(false);
    }
}

void SQLMonitorMarke(const String& a, const String& b) {
    TraceZeile(u"  -  ***************** " + a + u"  -  " + b);
}

namespace kv::detail {
void ResetProtokollSchalter() { g_protokoll = 0; }
}  // namespace kv::detail
