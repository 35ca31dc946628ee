// Free routines many parts call: number comparison at a precision, the parts of the main window,
// the DOK check of a logbook's presets, the platform test, the program protocol file and a marker
// line for the trace monitor.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

class TCustomForm;
class TLabel;
class TProgressBar;
class TdbProjectBase;

// Services of later layers (main window, logbook presets). Unset hooks answer safely: no main
// window, no restriction. The settings come through EinstellungenHooks.
struct TGlobalRoutinenHooks {
    std::function<TCustomForm*()> HauptSkalForm;           // core.facade: TProgrammFkt.GetHauptSkalForm
    std::function<TProgressBar*()> HauptFortschritt;       // core.facade: TProgrammFkt.GetHauptFortschritt
    std::function<TLabel*()> HauptFortschrittLabel;        // core.facade: TProgrammFkt.GetHauptFortschrittLabel
    std::function<Byte(TdbProjectBase* logbuch)> DOKEinschraenkung;  // tables.projects: getLogVorgabeP: 0, 1 or 2
};
void SetGlobalRoutinenHooks(TGlobalRoutinenHooks h);
const TGlobalRoutinenHooks& GlobalRoutinenHooks();

// a and b rounded to the mask of `digits` places and `decimals` decimals (zero fill, so without
// sign), compared as texts: op "!", "<", "=", ">"; any other op gives false.
bool VergleicheZahlen(double a, double b, Byte digits, Byte decimals, Char op);
TCustomForm* HauptSkalForm();
TProgressBar* HauptFortschritt();
TLabel* HauptFortschrittLabel();
// The DOK, or the empty text where the logbook's presets allow none for this call or country.
String DOKFeldPruefen(const String& DOK, const String& land, const String& call, TdbProjectBase* logbuch);
// The system family with Unicode and long file names (the NT family's behaviour); always true here.
bool IstWindowsNT();
// Appends "Rel. 5.0 dd.mm hh:mm:ss <text>" to "kvprotokoll.txt" in the current folder while the
// protocol is on: switched on for the run by the marker file "kvprotokoll.dat" (deleted at once)
// at the first call made while the settings object exists.
void SchreibeProtokoll(const String& text);
// "  -  ***************** " + a + "  -  " + b to the trace monitor.
void SQLMonitorMarke(const String& a, const String& b);

namespace kv::detail {
// Back to "undecided" (tests).
void ResetProtokollSchalter();
}  // namespace kv::detail
