// Shared by the picture, information, flag, label and place tables: the data folder hook and the
// 8-bit string[N] fields of the record images.
#pragma once

#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/rtl/types.h"
#include "storage/table_types.h"

#include <algorithm>
#include <cstring>
#include <functional>

// Settings the tables of this folder read from the settings object; the module tables.pictures
// fills them at start (tables/pictures/pictures_modules.cpp) and empties them at its end.
struct TBildTabellenSetup {
    // The data folder (ToSetups.DirDaten), ending with a separator. Default: empty (current folder).
    std::function<String()> DirDaten;
    // Further setting Upd.Datenbankenschnellschliessen: skips every close-time correction. Default: off.
    std::function<bool()> Datenbankenschnellschliessen;
    // Outside-program settings NutzeOrbelle / NutzeTessaro. Default: off.
    std::function<bool()> NutzeOrbelle;
    std::function<bool()> NutzeTessaro;
    // The atlas and label programs' data folders (ending with a separator). Default: empty.
    std::function<String()> OrbellePfadDaten;
    std::function<String()> TessaroPfadDaten;
    // Driver types of the tables shared with those programs (ToDBFkt.TestOBTreiber and
    // TestTSTreiber). Default: SQLite.
    std::function<enumTreiberTyp()> TestOBTreiber;
    std::function<enumTreiberTyp()> TestTSTreiber;
    // The protocol, for damaged records that are skipped. Default: none.
    std::function<void(const String&)> Protokoll;
};
TBildTabellenSetup& BildTabellenSetup();

namespace kv::detail {
String BildDirDaten();
bool BildSchnellschliessen();
bool BildNutzeOrbelle();
bool BildNutzeTessaro();
String BildOrbellePfadDaten();
String BildTessaroPfadDaten();
enumTreiberTyp BildTestOBTreiber();
enumTreiberTyp BildTestTSTreiber();
void BildProtokoll(const String& s);

// A string[N] field: one length byte followed by N Windows-1252 characters; longer texts are cut.
template <size_t N1>
void SetzeShortString(unsigned char (&feld)[N1], StringView s) {
    constexpr size_t N = N1 - 1;
    std::memset(feld, 0, N1);
    AnsiString a = StringToAnsi(s);
    const size_t n = std::min(N, a.size());
    feld[0] = static_cast<unsigned char>(n);
    std::memcpy(feld + 1, a.data(), n);
}
template <size_t N1>
String LiesShortString(const unsigned char (&feld)[N1]) {
    const size_t n = std::min<size_t>(N1 - 1, feld[0]);  // a damaged length byte never reads past
    return AnsiToString(std::string_view(reinterpret_cast<const char*>(feld + 1), n));
}
}  // namespace kv::detail
