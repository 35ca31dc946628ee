// The indexed-file branch of the driver record: an open indexed record file set behind
// TdbIsamTreiber, and the filling of the engine seam (TIsamZweig) with it.
#pragma once

#include "platform/rtl/types.h"
#include "storage/db_treiber.h"
#include "storage/table_types.h"

#include <functional>

// Key builder of an indexed-file table: (record, key number) -> key text.
using IsamKeyBuilder = std::function<String(const void* rec, Integer keynr)>;

// Opens (or shares) the indexed file set DateiName under DatName into Tr. 0 created, 1 shared
// with a driver of that name, 2 failure. Without a key builder the index entries cannot be built:
// the set can be read, and writes fail.
Byte initTreiberIsamMitKey(TdbTreiber& Tr, Integer SizeRec, Integer SizeVarRec, const String& DatName, const String& DateiName,
                           Integer AnzKey, bool Netz, const ToKeys* arrKey, IsamKeyBuilder KeyFunc, bool createOnFail = true);
// Releases the record's indexed-file driver once; answers whether the record still holds one.
bool SchliesseIsamTreiber(TdbTreiber& Tr);
// Starts the indexed-file engine when needed and installs the branch in the engine seam.
void InstalliereIsamZweig();
