// Helpers shared by the device and look-up side panels.
#pragma once

#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/textconv.h"
#include "ui/rightpanel/geraete_hooks.h"

#include <algorithm>

#include <filesystem>
#include <vector>

namespace kv::detail::rechts {

inline String JaNeinText(bool b) { return b ? u"ja" : u"nein"; }

// The index of the last entry equal to s, 0 when none is.
inline Integer LetzterGleicher(const TStringList& l, const String& s) {
    Integer n = 0;
    for (Integer i = 0; i < l.Count(); ++i)
        if (l[i] == s) n = i;
    return n;
}

inline Integer LetzterGleicher(const std::vector<String>& l, const String& s) {
    Integer n = 0;
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i] == s) n = Integer(i);
    return n;
}

inline String KommaText(const std::vector<String>& v) {
    TStringList l;
    for (const String& x : v) l.Add(x);
    return l.CommaText();
}

// The four polling choices as the radio group's comma text (each item translated with its quotes).
inline String IntervallEintraege() {
    String s;
    for (const char16_t* t : {u"\"sehr oft\"", u"\"oft\"", u"\"mittel (empfohlen)\"", u"\"weniger oft\""}) {
        if (!s.empty()) s += u",";
        s += Uebersetze(t);
    }
    return s;
}

// The note on the device protocol file, naming the file as it lies in the temporary folder.
inline String ProtokollHinweis() {
    const String name = Utf8ToString(std::filesystem::path(ProtokollDateiPfad()).filename().string());
    String s = Uebersetze(u"Diese Datei liegt im Temp-Verzeichnis von Korvane und heißt RS232Protokoll.txt.");
    return name.empty() ? s : oStrings->strErsetze(s, u"RS232Protokoll.txt", name);
}

// The polling intervals of the GPS and rotor panels (ms) and the choice a stored interval falls in.
constexpr Integer kGeraetIntervalle[4] = {1000, 2000, 5000, 10000};
inline Integer GeraetIntervallWahl(Integer ms) {
    if (ms >= 1 && ms <= 1000) return 0;
    if (ms >= 1001 && ms <= 2000) return 1;
    if (ms > 5000) return 3;
    return 2;
}

// The rig types of a maker, sorted by name with "[alle anderen]" last; unsortiert receives them
// in the order the rig service lists them.
inline std::vector<String> SortierteTRXTypen(ICatSS* c, Integer Hersteller, TStringList* unsortiert) {
    TStringList typen;
    if (c) c->GetTRXTypen(typen, Hersteller);
    if (unsortiert)
        for (Integer i = 0; i < typen.Count(); ++i) unsortiert->Add(typen[i]);
    std::vector<String> v = typen.ToStringArray();
    std::stable_sort(v.begin(), v.end(), [](const String& a, const String& b) { return AnsiCompareText(a, b) < 0; });
    if (!v.empty() && v.front() == u"[alle anderen]") std::rotate(v.begin(), v.begin() + 1, v.end());
    return v;
}

// The index in the service's order of the sorted type at index i (0 when out of range).
inline Integer TRXTypIndexUnsortiert(ICatSS* c, Integer i, Integer Hersteller) {
    if (Hersteller <= 0) return 0;
    TStringList unsortiert;
    const std::vector<String> s = SortierteTRXTypen(c, Hersteller, &unsortiert);
    if (i < 0 || i >= Integer(s.size())) return 0;
    return LetzterGleicher(unsortiert, s[size_t(i)]);
}

}  // namespace kv::detail::rechts
