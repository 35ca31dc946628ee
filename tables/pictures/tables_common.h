// Shared by the picture, information, flag, label and place tables: what they read of the
// settings (Setups(), the folders through EinstellungenDir) and the storage engine, and the 8-bit
// string[N] fields of the record images.
#pragma once

#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/rtl/types.h"
#include "storage/table_types.h"

#include <algorithm>
#include <cstring>

namespace kv::detail {
// The data folder (ToSetupDirs.DirDaten), ending with a separator.
String BildDirDaten();
// Upd.Datenbankenschnellschliessen: skips every close-time correction.
bool BildSchnellschliessen();
// ToSetupExtern.Programme: NutzeOrbelle / NutzeTessaro and the two programs' data folders.
bool BildNutzeOrbelle();
bool BildNutzeTessaro();
String BildOrbellePfadDaten();
String BildTessaroPfadDaten();
// Driver types of the tables shared with those programs (ToDBFkt.TestOBTreiber, TestTSTreiber).
enumTreiberTyp BildTestOBTreiber();
enumTreiberTyp BildTestTSTreiber();
// A line of the program protocol, for damaged records that are skipped.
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
