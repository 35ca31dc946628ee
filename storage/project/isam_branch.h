// The indexed-file branch of the driver record: an open indexed record file set behind
// TdbIsamTreiber, and the filling of the engine seam (TIsamZweig) with it.
#pragma once

#include "platform/rtl/types.h"
#include "storage/db_treiber.h"
#include "storage/key_builder.h"
#include "storage/table_types.h"

// Opens the indexed file set DateiName under DatName into Tr, or shares the set already open under
// that name (its use count goes up). 0 created, 1 shared, 2 failure. Without a key builder the
// index entries cannot be built: the set can be read, and writes fail. createOnFail makes a
// missing set.
Byte initTreiberIsamMitKey(TdbTreiber& Tr, Integer SizeRec, Integer SizeVarRec, const String& DatName, const String& DateiName,
                           Integer AnzKey, bool Netz, const ToKeys* arrKey, const FuncBuildKey& KeyFunc,
                           bool createOnFail = true);
// Whether the record's file set was opened with a key builder (stepping by key needs one).
bool IsamMitKeyBuilder(const TdbTreiber& Tr);
// The first (erste) or next record in use in the order of the data file.
bool IsamSequentiell(TdbTreiber& Tr, bool erste);
// Releases the record's indexed-file driver once; answers whether the record still holds one.
bool SchliesseIsamTreiber(TdbTreiber& Tr);
// The database start of the indexed-file engine: its error stack, the engine, the question
// callback; false after telling the user when the engine cannot start.
bool IsamDatenbankenStart();
// Stops the engine also while drivers are registered; the first one's file name comes back.
void IsamDatenbankenStopp(String& openfilename);
// Installs the branch in the engine seam.
void InstalliereIsamZweig();
