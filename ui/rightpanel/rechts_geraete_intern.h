// Helpers shared by the device and look-up side panels.
#pragma once

#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/textconv.h"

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

}  // namespace kv::detail::rechts
