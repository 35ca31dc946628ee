// Take-over of old indexed record files into a fresh SQLite table, run by ToDatBase.initTreiber
// for every table: all records are copied inside one transaction; only after the commit are the
// old files moved into the backup folder "KVOLD". On any failure nothing stays in the table, the
// files stay in place and the user is told; the take-over runs again at the next open.
#pragma once

#include "platform/rtl/types.h"
#include "storage/db_treiber.h"
#include "storage/key_builder.h"
#include "storage/table_types.h"

#include <functional>

class ToDatBase;

struct TUebernahme {
    TdbTreiber* TrLocal = nullptr;  // the SQLite driver record of the new table
    Integer SizeRec = 0;
    Integer SizeVarRec = 0;
    String DateiName;               // folder + base name of the old files, without extension
    Integer AnzKey = 0;
    FuncBuildKey KeyFunc;
    bool Netz = false;
    enumDBKonvertTyp Konverttyp = eTreiberKonvertNo;
    const ToKeys* arrKey = nullptr;
    const ToKeys* arrKeyIsam = nullptr;
    bool nichtkonvertieren = false;
    TObject* Zusatzobject = nullptr;  // announced as IsamProject during the copy when a table object
};

// Runs the take-over when the table is empty (or Konverttyp is eTreiberKonvertImmer); the records
// are copied by layout.KopiereSaetze. Sets TrLocal->wurdekonvertiert: 1 taken over, 2 no old data
// file; unchanged on failure. Answers false only when a take-over was attempted and failed.
bool UebernehmeAlteDateien(ToDatBase& layout, const TUebernahme& u);

// The record copy of the take-over inside one transaction of the target's connection: with
// eTreiberKonvertImmer the target is emptied first, with eTreiberKonvertAutokey its indexes are
// dropped and rebuilt. False (with the reason in fehler) leaves the target as it was.
bool KopiereAlteSaetze(TdbTreiber& Quelle, TdbTreiber& Ziel, Integer SizeRec, enumDBKonvertTyp Konverttyp, String& fehler);

namespace kv::detail {
// Called after each copied record (tests make the copy fail here on purpose).
extern std::function<void(Integer n)> UebernahmeNachSatz;
}  // namespace kv::detail
