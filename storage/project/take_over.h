// Take-over of old indexed record files into a fresh SQLite table: all records are copied inside
// one transaction; only after the commit are the old files moved into the backup folder "KVOLD".
// On any failure nothing stays in the table, the files stay in place and the user is told; the
// take-over runs again at the next open.
#pragma once

#include "platform/rtl/types.h"
#include "storage/db_treiber.h"
#include "storage/project/isam_branch.h"
#include "storage/table_types.h"

#include <functional>

struct TUebernahme {
    TdbTreiber* TrLocal = nullptr;  // the SQLite driver record of the new table
    Integer SizeRec = 0;
    Integer SizeVarRec = 0;
    String DateiName;               // folder + base name of the old files, without extension
    Integer AnzKey = 0;
    IsamKeyBuilder KeyFunc;
    bool Netz = false;
    enumDBKonvertTyp Konverttyp = eTreiberKonvertNo;
    const ToKeys* arrKey = nullptr;
    const ToKeys* arrKeyIsam = nullptr;
    bool nichtkonvertieren = false;
};

// Runs the take-over when the table is empty (or Konverttyp is eTreiberKonvertImmer). Sets
// TrLocal->wurdekonvertiert: 1 taken over, 2 no old data file; unchanged on failure.
// Answers false only when a take-over was attempted and failed.
bool UebernehmeAlteDateien(const TUebernahme& u);

namespace kv::detail {
// Called after each copied record (tests make the copy fail here on purpose).
extern std::function<void(Integer n)> UebernahmeNachSatz;
}  // namespace kv::detail
