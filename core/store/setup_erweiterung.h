// Fields the program keeps in the reserved tail of TSetupKvZus (from offset 41021), so that
// settings without a field of their own survive a save: the mode tables of transceivers 3 and 4,
// the users of the call-book entries, the folder of the last automatic backup in full (its
// old field holds 10 characters), the call signs whose page menus keep their colours and the
// data-maintainer call signs, the address of the entry window's online help. A record whose mark byte is 0 predates them; the load then keeps the
// old behaviour (transceivers 3 and 4 take the tables of transceiver 1, only the user of entry 3
// is stored). Mark 1 predates the data-maintainer call signs, which then read as none; mark 2
// predates the help address, which then keeps its default; mark 3 predates the transfer call
// signs of the data maintainers, which then read as none; mark 4 predates the DX cluster's
// short-form call signs and placeholder locators, which then take their defaults.
#pragma once

#include "core/store/setup_feldtypen.h"

namespace SetupKvZusErweiterung {
inline constexpr FByte Kennung{41021};  // 5: the fields below are present (4: all but the last two)
inline constexpr FArr<FStr> Cat3ModeTrx{41022, 6, 11, 10};
inline constexpr FArr<FStr> Cat3ModeProg{41088, 6, 11, 10};
inline constexpr FArr<FStr> Cat4ModeTrx{41154, 6, 11, 10};
inline constexpr FArr<FStr> Cat4ModeProg{41220, 6, 11, 10};
inline constexpr FArr<FStr> CallbookUser{41286, 10, 51, 50};
inline constexpr FStr BackupautoLastpfad{41796, 255};
inline constexpr FStr PagesMenueRufzeichen{42052, 255};
inline constexpr FStr DatenpflegeCalls{42308, 255};
inline constexpr FStr LEHilfeAdresse{42564, 255};
inline constexpr FStr DatenpflegeCallsUebernahme{42820, 255};
inline constexpr FStr ClusterKurzformCalls{43076, 255};
inline constexpr FStr ClusterPlatzhalterLocs{43332, 255};
inline constexpr Integer Ende = 43332 + 256;
}  // namespace SetupKvZusErweiterung
