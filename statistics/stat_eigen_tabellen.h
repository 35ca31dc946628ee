// The logic classes of the own statistic list tables (records in tables/small/stat_listen_tables.h):
// TdbStatListe finds a definition by kind letter and name and maps the list band and mode numbers
// to the codes of the band and mode tables; TdbSpecTemp asks the value set for a value. UI thread.
#pragma once

#include "tables/small/stat_listen_tables.h"

class TdbStatListe : public TdbStatListeBase {
public:
    using TdbStatListeBase::TdbStatListeBase;

    // Positions on the definition of that kind letter and name (both images loaded); false for
    // the line table.
    bool FindeTypName(Char typ, const String& Name);
    // The chosen band codes in ascending order of band frequency (equal rounded frequencies by
    // code), the chosen mode codes in alphabetical order.
    String GetBaenderSortiert() const;
    String GetModiSortiert() const;
    // "a".."q" 1..17, "r" 19, "s" 18, "t".."z" 20..26; any other code 0, any other number " ".
    static Integer BandCode2StatlisteNr(Char bc);
    static Char StatlisteNr2BandCode(Integer i);
    // "a".."m" 1..13.
    static Integer ModeCode2StatlisteNr(Char mc);
    static Char StatlisteNr2ModeCode(Integer i);
    // The stored definitions need no repair.
    void Korrektur() {}
};

class TdbSpecTemp : public TdbSpecTempBase {
public:
    using TdbSpecTempBase::TdbSpecTempBase;
    // Exact find of the value (whole, letter case kept under SQLite).
    bool FindeWert(const String& s);
};
