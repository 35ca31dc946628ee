/*
 * Turns the embedded dictionary files into a sorted list of lines and looks up the English text
 * for a German one. Each file is parsed into pairs, the pairs are joined again around the
 * separator, and the list is sorted once. A lookup searches for the text plus separator and
 * returns what follows it in the matching line. Without a list or a match the caller gets its own
 * text back.
 */
#include "foundation/dictionary.h"

#include "platform/rtl/classes.h"
#include "platform/rtl/textconv.h"

#include <memory>

std::vector<std::pair<String, String>> UebersetzungsPaare;
TStringList* UebersetzungsListe = nullptr;
Byte SpracheDeutsch = 1;

namespace {

using SV = std::u16string_view;

// Lines ordered by character codes: the lookup needs one consistent order in which a text's line
// lies at most two places after the insertion point of its key.
class TUebersetzungsListe : public TStringList {
public:
    TUebersetzungsListe() : TStringList(dupAccept, false, true) {}
    int CompareStrings(StringView a, StringView b) const override { return a.compare(b); }
};

// Owns the list that UebersetzungsListe points to, so the two must change together.
std::unique_ptr<TUebersetzungsListe> g_liste;
Integer g_stand = 0;

void Build(const std::vector<std::pair<String, String>>& paare) {
    auto liste = std::make_unique<TUebersetzungsListe>();
    liste->SetCapacity(static_cast<Integer>(paare.size() + 2));
    for (const auto& p : paare) liste->Add(p.first + String(kUebersetzungsTrenner) + p.second);
    liste->Add(u"Datum ESC---;---Date Desc");
    liste->Add(u"Stra\u00DFe---;---Street");
    liste->SetSorted(true);
    // This frees the previous list, so a pointer to it kept from before a build must not be used
    // afterwards.
    g_liste = std::move(liste);
    UebersetzungsListe = g_liste.get();
    ++g_stand;
}

// Continues behind the inserted text, so four backslashes become two, not one. An empty `from`
// would never end.
void ReplaceAll(String& s, SV from, SV to) {
    std::size_t p = 0;
    while ((p = s.find(from, p)) != String::npos) {
        s.replace(p, from.size(), to);
        p += to.size();
    }
}

struct Init {
    Init() { BuildTextTable(); }
    // Runs before g_liste is destroyed, so a later lookup during shutdown returns its input
    // instead of reading a freed list.
    ~Init() { UebersetzungsListe = nullptr; }
} g_init;

}  // namespace

std::vector<std::pair<String, String>> LeseWoerterbuchZeilen(std::string_view utf8) {
    std::vector<std::pair<String, String>> r;
    std::size_t start = 0;
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF") start = 3;
    while (start < utf8.size()) {
        std::size_t e = utf8.find('\n', start);
        std::string_view line = utf8.substr(start, e == std::string_view::npos ? std::string_view::npos : e - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        String l = Utf8ToString(line);
        // The first separator splits the line; a further one stays in the English part.
        std::size_t p = l.find(kUebersetzungsTrenner);
        if (p != String::npos) r.emplace_back(l.substr(0, p), l.substr(p + kUebersetzungsTrenner.size()));
        if (e == std::string_view::npos) break;
        start = e + 1;
    }
    return r;
}

Integer WoerterbuchStand() { return g_stand; }

void BuildTextTable() {
    // Also keeps a list that BuildTextTableFrom has installed.
    if (UebersetzungsListe) return;
    UebersetzungsPaare.clear();
    for (const TWoerterbuchDatei* f = kWoerterbuchDateien; f->name; ++f) {
        auto paare = LeseWoerterbuchZeilen(std::string_view(reinterpret_cast<const char*>(f->data), f->size));
        UebersetzungsPaare.insert(UebersetzungsPaare.end(), paare.begin(), paare.end());
    }
    Build(UebersetzungsPaare);
}

void kv::detail::BuildTextTableFrom(const std::vector<std::pair<String, String>>& paare) { Build(paare); }

String Uebersetze(SV text) {
    const TStringList* liste = UebersetzungsListe;
    if (text.empty() || !liste) return String(text);
    String key(text);
    if (key.find(u'\r') != String::npos) ReplaceAll(key, u"\r\n", u"\\N");
    const std::size_t tLen = key.size();
    key += kUebersetzungsTrenner;
    Integer p = 0;
    // The result is ignored because a line with an English part is longer than the key and sorts
    // after it; only the position p counts.
    liste->Find(key, p);
    const Integer n = liste->Count();
    if (p >= n) return String(text);
    // The head a line must have: the text without any remaining CR, and the separator.
    String compare;
    SV head = key;
    // The search used the key with its lone CRs; only the comparison drops them.
    if (SV(key).substr(0, tLen).find(u'\r') != SV::npos) {
        for (std::size_t i = 0; i < tLen; ++i)
            if (key[i] != u'\r') compare += key[i];
        compare += kUebersetzungsTrenner;
        head = compare;
    }
    for (Integer i = p; i < p + 3 && i < n; ++i) {
        const String& raw = (*liste)[i];
        SV line = raw;
        String unescaped;
        if (raw.find(u"\\\\") != String::npos) {
            unescaped = raw;
            ReplaceAll(unescaped, u"\\\\", u"\\");
            line = unescaped;
        }
        if (line.size() < head.size() || line.substr(0, head.size()) != head) continue;
        // The line's first separator must end the head. For the text "a---;---b" the line
        // "a---;---b---;---c" is skipped, since its first separator ends at 8 and the head at 16.
        if (line.find(kUebersetzungsTrenner) + kUebersetzungsTrenner.size() != head.size()) continue;
        String result(line.substr(head.size()));
        if (result.find(u"\\N") != String::npos) ReplaceAll(result, u"\\N", u"\r\n");
        return result;
    }
    return String(text);
}

// Every value other than 1 selects English.
String WaehleSprachText(SV deutsch, SV englisch) { return String(SpracheDeutsch == 1 ? deutsch : englisch); }
