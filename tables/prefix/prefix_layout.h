// Layout of the prefix tables for the table engine: column declarations, keys (length,
// duplicates allowed, columns) and the column values written from a row.
#pragma once

#include "tables/prefix/prefix_record.h"

#include <utility>
#include <vector>

struct TPrefixKeyDef {
    Integer Laenge;
    bool Duplikate;
    const char16_t* Spalten;
};

// Column declarations of a kind, the record image ("Rec:BLOB:") last; empty for other values.
const std::vector<const char16_t*>& PrefixSpaltenDeklaration(int typ);
// Keys of a kind in their order (key 1 first); empty for other values.
const std::vector<TPrefixKeyDef>& PrefixKeys(int typ);
// The column values of a row, as the column writer fills them (all but "Rec").
std::vector<std::pair<String, String>> PrefixSpaltenWerte(const TPrefix& r, enumPrefix typ);
