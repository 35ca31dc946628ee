// The layout base of every table family: creates the driver of the requested type inside a
// driver record and closes it again.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table_types.h"

#include <vector>

class TdbTreiber;

// Key builder of the indexed record files: (record, key number) -> key text.
using FuncBuildKey = String (*)(const void* rec, Integer keynr);

class ToDatBase : public TObject {
public:
    // 0 the driver was created now, 1 it existed already (or nothing had to be opened), 2 failure.
    Byte initTreiber(enumTreiberTyp TreiberTyp, TdbTreiber*& Tr, Integer SizeRec, Integer SizeVarRec, const String& DatName,
                     const String& DateiName, Integer AnzKey, FuncBuildKey KeyFunc, bool Netz,
                     enumTreiberTabelleGruppe TreiberTab, enumDBKonvertTyp Konverttyp, const std::vector<String>& sarray,
                     FelderZuordnenProc PZuordnen, TdbTreiber*& TrLocal, TObject* Zusatzobject, const ToKeys* arrKey,
                     const ToKeys* arrKeyIsam);
    Byte initTreiberStr(TdbTreiber*& Tr, const String& DateiName);
    Byte initTreiberSQLite(TdbTreiber*& Tr, enumTreiberTabelleGruppe TreiberTab, const String& DatName,
                           const String& DateiPfad, Integer sizerec, const std::vector<String>& sarray,
                           FelderZuordnenProc PZuordnen, const ToKeys* arrKey, bool varrec, TObject* Zusatzobject);
    void SchliesseTreiber(enumTreiberTyp TreiberTyp, TdbTreiber*& Tr, bool alles, TdbTreiber*& TrLocal);
    void SchliesseIsam(TdbTreiber*& Tr);
    void SchliesseSQLite(TdbTreiber*& Tr);
    void SchliesseStr(TdbTreiber*& Tr);
    bool DBIstInitialisiert(enumTreiberTyp TreiberTyp) const;
    // The record copy of the take-over of old files (built with the take-over).
    virtual void KopiereSaetze() {}

    bool nichtkonvertieren = false;
};

// Splits a column descriptor "name:type[:constraint]" into its column entry.
TSqLiteFeld SpalteAusDeskriptor(const String& d);
