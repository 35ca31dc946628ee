// Reading one field of one logbook record as text, by the file kind of the logbook description:
// own logbooks (kind 9, tagged items), dBase records (1), text lines (2 separated, 3 fixed), the
// old fixed record (5), length-prefixed items (6) and separated lines (7, 14 to 16). Placeholders,
// call-data fields, the caller's format mask and the date and time forms are applied on top.
#pragma once

#include "platform/rtl/types.h"
#include "tables/qso/qso_records.h"
#include "tables/qso/qso_typen.h"

#include <array>
#include <bitset>
#include <string_view>
#include <vector>

class TdbQSO;
class TdbCall;

// The text of reading index `index` (kind 9: the field number; other kinds: column 1 to 52 of
// the description). `qso` may be null when `record` is given; without `record` the current
// record of `qso` is read. IstDatum is true only for a valid date read as a date, its day number
// then in IstDatumWert (an unreadable date leaves IstDatum false and IstDatumWert -1).
// `dbCall` and `dbCallNotiz` are optional positioned call-data and call-note tables.
String QSOFeldText(const TQSOProjekt* project, TdbQSO* qso, Integer index, const String& FormatString,
                   enumLbWas eLbWas, bool& IstDatum, Integer& IstDatumWert, const TZuvuzevTs* record = nullptr,
                   TdbCall* dbCall = nullptr, TdbCall* dbCallNotiz = nullptr);
// The same without date outputs.
String QSOFeldText(const TQSOProjekt* project, TdbQSO* qso, Integer index, const String& FormatString,
                   enumLbWas eLbWas, const TZuvuzevTs* record = nullptr, TdbCall* dbCall = nullptr,
                   TdbCall* dbCallNotiz = nullptr);

// The columns of one foreign record (kinds 1, 2, 3, 6, 7 and 14 to 16) read as QSOFeldText reads
// them without a mask, for a caller that reads many columns of the same record: a separated line
// is cut into its values once, and each column is worked out once. The record and the project
// must stay as they are until the next Lade. Caller's thread.
class TQSOFremdZeile {
public:
    // Takes the record; false (and every column empty) for a record of another kind.
    bool Lade(const TQSOProjekt* project, const TZuvuzevTs* record);
    bool Geladen(const TZuvuzevTs* record) const { return project_ != nullptr && record_ == record; }
    void Vergiss() { project_ = nullptr; }
    // What QSOFeldText(project, nullptr, index, "", eLbLog, record) answers.
    const String& Text(Integer index);
    // What QSOFeldText(project, nullptr, index, maske, eLbLog, record) answers, from the values
    // already cut out of the record; worked out on each call (an empty mask: Text).
    String Text(Integer index, const String& maske);

private:
    const TQSOProjekt* project_ = nullptr;
    const TZuvuzevTs* record_ = nullptr;
    Byte typ_ = 0;
    std::vector<std::string_view> teile_;  // the stored pieces of a separated line
    String wert(size_t i) const;             // piece i (from 0) as a value; empty beyond the line
    std::array<String, 53> werte_;
    std::bitset<53> gelesen_;
};

// A value shaped by a format mask: "BAND", number masks of "9", "," and ".", "QRB" + locator,
// cut masks ("-N", "-N-", "N-"), "hhmm"/"hhmmss", other masks cut to their length, masks with
// blanks that put blanks between the characters.
String FormatMaskeAnwenden(const String& FormatString, const String& wert);

namespace kv::detail {
// True for the column-data fields that an own logbook keeps in the call data of the call.
bool IstCallDatenFeld(Integer nr);
// The driver type the logbook's tables use (the QSO table's, else SQLite).
enumTreiberTyp TreiberVon(TdbQSO* qso);
}  // namespace kv::detail
