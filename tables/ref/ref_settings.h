// The settings the reference tables read and write (the settings object, Setups()), and their
// registration with the string service.
#pragma once

#include "platform/rtl/types.h"

// Hands the band, mode and locator tests of the reference tables to the string service's word
// test and locator check (foundation ReferenzHooks: BandStrTest, ModeStrTest, CheckLocPrim); the
// other hooks stay as they are. The module tables.ref calls it at start, after the objects exist.
void RegistriereRefTabellen();

namespace kv::detail {
// IARU region of the band limits (`Weitere.BandgrenzenIARU`, 0 to 3).
Byte RefBandgrenzenIARU();
// Default reports for weak-signal digital modes (`Weitere.LE_VRSTrdigi` when rcvd,
// `Weitere.LE_VRSTsdigi` otherwise).
String RefVRSTdigi(bool rcvd);
// Writes the own position into the own-station settings (`EigDaten.eigBreite` and
// `EigDaten.eigLaenge`, longitude 0 to 360 east) and keeps the rest of the record.
void RefSetEigPosition(double eigBreite, double eigLaenge);
String RefUebersetze(const String& s);
}  // namespace kv::detail
