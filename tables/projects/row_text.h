// QSO rows as text for the lists (the logbook's visible columns, or one of two compact forms) and
// the test of a QSO against the filter conditions of the selection, copy and award dialogs.
#pragma once

#include "platform/rtl/types.h"
#include "tables/qso/qso_typen.h"

#include <vector>

class TdbProject;
class TdbQSO;
class TdbCall;

// What a list row shows.
enum enumbrLayoutInhalt { ebrLayoutLang, ebrLayoutKurz, ebrLayoutIcons, ebrLayoutListe1, ebrLayoutListe2, ebrLayoutListe3 };

// The row text of the current QSO of `qso`: the columns of list kind `eLbWas` separated by ";"
// (`semikolon`) or a blank, `tag` naming what the variable column 46 shows when it is empty,
// `mitLand` adding the country behind the DXCC column; or the compact or sort-key form.
String QSOZeilenText(TdbProject& project, TdbQSO& qso, enumLbWas eLbWas, bool semikolon, const String& tag,
                     bool mitLand, TdbCall* dbCall, TdbCall* dbCallNotiz, enumbrLayoutInhalt layout, Integer keyNr);

// One filter condition: operator byte (255: empty entry), value, 0-based field of the match list.
struct TQSOBedingung {
    Byte Op = 255;
    String Wert;
    Byte Feld = 0;
};

// A condition list prepared for one run over many QSOs: the value files of the conditions "in
// file" and "not in file" (operators 11 and 14) are read here, once, and only from the folders the
// settings name; a value that names no such file stays as it is.
class TQSOBedingungen {
public:
    explicit TQSOBedingungen(std::vector<TQSOBedingung> liste);
    const std::vector<TQSOBedingung>& Liste() const { return liste_; }

private:
    std::vector<TQSOBedingung> liste_;
};

// True when the current QSO of `qso` meets every counted condition (an empty list: false; a list
// of empty entries only: true). `mapping`: the conditions' fields are numbers of the match list.
bool QSOErfuelltBedingungen(TdbProject* project, TdbQSO& qso, TdbCall* dbCall, TdbCall* dbCallNotiz,
                            const TQSOBedingungen& bedingungen, bool mapping);

// Whether the conditions need the call data (fields 23-27, 51-56, 79-82) and the call note
// (57, 58); both false when neither table is given (`mitCall`, `mitNotiz`).
void BedingungenBrauchenCallDaten(const std::vector<TQSOBedingung>& liste, TdbProject* project, TdbQSO& qso,
                                  bool mapping, bool mitCall, bool mitNotiz, bool& callDaten, bool& callNotiz);

// The SQL form of a condition list: always empty, so every QSO is read and tested in memory.
String BedingungenAlsSQL(TdbProject* project, const std::vector<TQSOBedingung>& liste, bool flag);

namespace kv::detail {
// The joined lines of a value file, or empty when `name` is no readable file inside one of the
// folders of the settings.
String WertDateiListe(const String& name);
}  // namespace kv::detail
