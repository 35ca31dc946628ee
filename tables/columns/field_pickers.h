// Field pickers: the list of matchable QSO fields of a current-generation logbook, grouped under
// translated headings by rank, and the mapping between a picked line and its number.
#pragma once

#include "platform/rtl/types.h"

#include <functional>
#include <vector>

// Where the match list takes its captions from.
struct TMatchQuelle {
    // GlobCNr2Feldname of a number with the flags (logcheck, egb and ADIF conversion fixed by the caller).
    std::function<String(int GlobCNr, Byte e)> Feldname;
    // IstSQLFeld of a number.
    std::function<bool(int GlobCNr)> IstSQLFeld;
    bool LC = false;
    bool SWLMode = false;
};

// getMatchItems for a logbook of the current generation (numbers 1 to 100). Flag 16 groups the
// list, flag 32 puts the column number in front of the caption.
std::vector<String> MatchItemsAktuell(const TMatchQuelle& q, Byte e, bool nurSQLFelder);

// The number in the first pair of parentheses of a line; -1 when there is none.
int GruppenZeilenNummer(const String& zeile);

// The caption (text after the first ")", trimmed) of the first line whose number is `index`.
String GruppenFeldCaption(const std::vector<String>& zeilen, int index);
