// Narrow interfaces to services of later layers (settings, main-window facade, reference tables,
// QSO tables, statistics counters). Each later layer registers its hooks at start; an unregistered
// hook has a safe default, so nothing here waits for those layers.
#pragma once

#include "foundation/string_toolkit.h"
#include "platform/rtl/types.h"

#include <array>
#include <functional>

// ToSetupQSL, the parts the foundation reads. Index 0..4 = QSL kinds 1..5; a mark 0 is unused.
struct TAutoQSLRegel {
    std::array<bool, 19> Felder{};  // [0..9] award categories, [10] call checks
    std::array<bool, 7> Modi{};     // [0..5] mode codes "a","b","d","e","m","k", [6] all modes
    std::array<bool, 17> Baender{}; // band codes "a".."q"
    bool Baender4 = false;          // band code "u"
    bool Baender60 = false;         // band code "v"
    bool neues_Call = false;
    bool nicht_gearbeitet = false;
    bool nicht_im_band_gearbeitet = false;
    bool nicht_im_band_bestaetigt = false;
    bool nicht_in_bandmode_gearbeitet = false;
    bool nicht_in_bandmode_bestaetigt = false;
};

struct TQSLEinstellungen {
    std::array<String, 5> QSLart;
    std::array<Char, 5> QSLbestaetigt{};
    std::array<Char, 5> QSLversenden{};
    std::array<Char, 5> QSLgesendet{};
    std::array<Char, 5> QSLempfangen{};
    Char QSLsentAutoQSL = 0;
    TAutoQSLRegel AutoQSLCheck;
    bool AutoQSLImport = false;
    bool AutoQSLNfuerkeine = false;
};

// Settings (ToSetups) and main-window facade (TProgrammFkt).
struct TFoundationSettingsHooks {
    std::function<bool()> MitNull;                         // ToSetupWeitere.MitNull; default false
    std::function<bool()> KV7FktNurNeuLayout;              // KV7Fkt(eKV7FktNurNeuLayout); default false
    std::function<TQSLEinstellungen()> QSL;                // getQSL; default: no kinds, no rule
    std::function<void(const String&)> SQLMonitor;         // trace line; default: dropped
};
void SetFoundationSettingsHooks(TFoundationSettingsHooks h);
const TFoundationSettingsHooks& FoundationSettingsHooks();

// Reference tables (ToPrefix, ToBaender, ToModi, ToLocator). Defaults: nothing recognised,
// calls unchanged, no locator valid.
struct TReferenzHooks {
    std::function<Byte(enumStrTest e, const String& sorig, String& sresult, bool mitSuche)> PrefixStrTest;
    std::function<Byte(const String& s, String& sresult)> BandStrTest;
    std::function<Byte(bool mitBC, const String& s, String& sresult)> ModeStrTest;
    std::function<bool(const String& Loc)> CheckLocPrim;
    std::function<String(const String& call)> CallAusCall;  // base call
    std::function<String(const String& call)> PrefAusCall;  // prefix of the call
};
void SetReferenzHooks(TReferenzHooks h);
const TReferenzHooks& ReferenzHooks();

// Trace line to the trace monitor (no-op without a registered hook).
void TraceZeile(const String& s);
