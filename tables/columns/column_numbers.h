// The program-wide column numbers of QSO fields (GlobCNr 1 to 100): captions, exchange names,
// ranks, target formats and old-format field indexes, and the default column orders of the lists.
#pragma once

#include "platform/rtl/types.h"
#include "tables/columns/caption_text.h"
#include "tables/qso/qso_typen.h"

#include <vector>

// One row of the current numbering. Texts are nullptr where the row has none.
struct TGlobCNrZeile {
    int Nr;
    const char16_t* FeldName;     // built-in column name
    const char16_t* Austausch;    // exchange name (flags 2 and 128)
    int AustauschBreite;
    const char16_t* Markiert;     // name put in place of the exchange name by flag 128
    const char16_t* Fest;         // fixed caption
    int FestBreite;
    const char16_t* Rang;         // group letter and two digits
    const char16_t* Format;       // literal target format, or nullptr
    int FormatC;                  // target format of so many letters "c" when Format is nullptr
    int Alt;                      // field index in an old-format logbook, 0 for none
    bool SQL;                     // always a separate column of the QSO table
};

// The row of a column number; nullptr for numbers without a field.
const TGlobCNrZeile* GlobCNrZeile(int GlobCNr);

// Names from the settings that captions depend on: the extra fields M1..M10 and L1..L10
// (name and visibility switch) and the user's names of the DOK and LDK fields.
struct TSpaltenNamen {
    String M[10];
    bool Mvis[10] = {};
    String L[10];
    bool Lvis[10] = {};
    String DOK = u"DOK";
    String LDK = u"LDK";
};

// The entry of the logbook's column list with a given Wert, as far as captions need it.
struct TSpaltenEintrag {
    String FeldName;
    int FeldLaenge = 0;
    Byte intern = 0;
};


// Caption of a column in a logbook of the current generation. `eintrag` is the column-list entry
// with this Wert, or nullptr when the list has none.
String GlobCNr2FeldnameAktuell(int GlobCNr, bool logcheck, Byte e, bool egb, const TSpaltenNamen& namen,
                               const TSpaltenEintrag* eintrag);

// Rank of a column in a logbook of the current generation (46 only with logcheck); empty if none.
String GlobCNr2FeldrangAktuell(int GlobCNr, bool logcheck);

// Target format of a column of the current numbering; empty when it has none.
String ZielFormatAktuell(int GlobCNr);

// Old numbering (old-format logbooks, 1 to 49).
int GlobCNr2FeldindexAlt(int GlobCNr);
String AltFeldname(int altNr, bool austausch, bool swlMode, const TSpaltenNamen& namen);
int AltFeldbreite(int altNr);
String ZielFormatAlt(int altNr);

// Caption for old-format logbooks: the old caption (exchange name with flag 2), translated and
// padded (flag 8) or capitalised (flag 1) to its width.
String GlobCNr2FeldnameAlt(int altNr, Byte e, bool swlMode, const TSpaltenNamen& namen);

// Default column order of a list; empty when the list has no default.
std::vector<int> StandardSpaltenfolge(enumLbWas was, bool altesFormat);

// Column number at position `index` (from 1) given the stored order (nullptr or first byte 0:
// absent) of `laenge` bytes and the default order.
int SpaltenNr2GlobCNrAus(const Byte* gespeichert, int laenge, const std::vector<int>& standard, int index,
                         bool minus1wennleer);

// The translated heading of a picker group by the first letter of a rank; empty for others.
String GruppenUeberschrift(char16_t buchstabe);
