// The built-in German/English dictionary: the table of text pairs, the sorted list of lines
// "German---;---English" built from it, and the lookup Uebersetze. Stored texts write a line break
// as "\N" and one backslash as two.
#pragma once

#include "platform/rtl/types.h"

#include <string_view>
#include <utility>
#include <vector>

class TStringList;

// The separator between the German and the English text of a line.
inline constexpr std::u16string_view kUebersetzungsTrenner = u"---;---";

// One embedded data file of data/dictionary (UTF-8 lines "German---;---English").
struct TWoerterbuchDatei {
    const char* name;
    const unsigned char* data;
    unsigned long size;
};
// Ends with an entry whose name is nullptr.
extern const TWoerterbuchDatei kWoerterbuchDateien[];

// The stored table (German, English), as read from the embedded files.
extern std::vector<std::pair<String, String>> UebersetzungsPaare;
// The sorted list of lines; nullptr until BuildTextTable ran. Duplicates accepted, case-sensitive,
// ordered by character codes.
extern TStringList* UebersetzungsListe;
// 1 for German, 0 for English.
extern Byte SpracheDeutsch;

// Counts the builds of the list, so that callers can keep looked-up texts until the next one.
Integer WoerterbuchStand();
// Builds the table and the list once (also done when the module loads).
void BuildTextTable();
// The English text of a German text, or the text itself.
String Uebersetze(std::u16string_view text);
// The German text while SpracheDeutsch is 1, otherwise the English one.
String WaehleSprachText(std::u16string_view deutsch, std::u16string_view englisch);

// Parses one data file's lines into pairs; lines without the separator are skipped.
std::vector<std::pair<String, String>> LeseWoerterbuchZeilen(std::string_view utf8);

namespace kv::detail {
// Replaces the list by one built from these pairs plus the two fixed lines (tests, benchmarks).
void BuildTextTableFrom(const std::vector<std::pair<String, String>>& paare);
}  // namespace kv::detail
