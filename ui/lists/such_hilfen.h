// Small text helpers of the search rule manager's stages (0-based positions).
#pragma once

#include "foundation/string_toolkit.h"
#include "platform/rtl/types.h"

#include <vector>

namespace kv::detail {

inline String Gross(const String& s) { return Strings().AnsiUpperCase(s); }
inline bool Enthaelt(const String& s, const String& t) { return s.find(t) != String::npos; }
inline bool BeginntMitText(const String& s, const String& t) { return s.size() >= t.size() && s.compare(0, t.size(), t) == 0; }
inline bool EndetMitText(const String& s, const String& t) {
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}
inline bool IstZahlStreng(const String& s) { return Strings().IstZahl(s, true); }
inline bool IstZahlLose(const String& s) { return Strings().IstZahl(s, false); }

// The pieces of s at every separator, empty pieces included.
inline std::vector<String> Teile(const String& s, Char sep) {
    std::vector<String> r;
    std::size_t a = 0;
    for (;;) {
        const std::size_t p = s.find(sep, a);
        if (p == String::npos) {
            r.push_back(s.substr(a));
            return r;
        }
        r.push_back(s.substr(a, p - a));
        a = p + 1;
    }
}

// The words of a text: trimmed, then cut at blanks (runs of blanks count as one).
inline std::vector<String> Woerter(const String& s) {
    std::vector<String> r;
    String w;
    for (Char c : s) {
        if (c == u' ') {
            if (!w.empty()) r.push_back(w);
            w.clear();
        } else {
            w += c;
        }
    }
    if (!w.empty()) r.push_back(w);
    return r;
}

inline String Verbinde(const std::vector<String>& w, std::size_t von, std::size_t bis) {
    String r;
    for (std::size_t i = von; i < bis && i < w.size(); ++i) {
        if (i > von) r += u' ';
        r += w[i];
    }
    return r;
}

inline String OhneDoppelteBlanks(String s) {
    for (int k = 0; k < 3; ++k) s = Strings().strErsetze(s, u"  ", u" ");
    return s;
}

}  // namespace kv::detail
