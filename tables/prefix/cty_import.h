// Builds the prefix list and the country-file table from the country file (cty.csv: one line per
// DXCC entity: primary prefix, name, ADIF number, continent, CQ zone, ITU zone, latitude,
// longitude (west positive), time offset (west positive), prefixes and full calls).
#pragma once

#include "tables/prefix/prefix_record.h"

struct TCtyErgebnis {
    Integer Laender = 0;     // entity lines read
    Integer Prefixe = 0;     // rows added to the prefix list
    Integer Calls = 0;       // full calls added to the country-file table
    Integer Fehlerzeilen = 0;  // lines skipped as malformed
    String Fehler;           // empty, or what went wrong (first skipped line or why nothing was read)
};

// Reads the file and replaces the rows of db[ePrefix] and db[ePrefixCty] by its contents.
// A file that cannot be read or holds no valid line leaves both tables unchanged and answers
// false; malformed lines are skipped and named in Fehler.
bool LeseCtyDatei(const String& pfad, TPrefixDatenbank& db, TCtyErgebnis& erg);
// The same from the text of such a file.
bool LeseCtyText(std::string_view text, TPrefixDatenbank& db, TCtyErgebnis& erg);
