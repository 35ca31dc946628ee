// The layout base of every table family: creates the driver of the requested type inside a
// driver record and closes it again.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"
#include "storage/key_builder.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table_types.h"

#include <cstddef>
#include <vector>

class TdbTreiber;

class ToDatBase : public TObject {
public:
    // 0 the driver was created now, 1 it existed already (or nothing had to be opened), 2 failure.
    // A fresh SQLite table (result 0) may take over the records of its old indexed files first.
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
    // Indexed files only: key KeyNr becomes an automatic number kept in Wert, a field of the
    // driver's work buffer; flush after every write on or off.
    void SetAutoKey_(TdbTreiber* Treiber, Byte KeyNr, Integer& Wert, enumTreiberTyp TreiberTyp);
    // The same with the field given by its byte offset in the record (offsetof), for fields of
    // packed records, which a reference cannot bind to.
    void SetAutoKeyAt_(TdbTreiber* Treiber, Byte KeyNr, std::size_t Ofs, enumTreiberTyp TreiberTyp);
    void InitFlush(TdbTreiber* Treiber, bool an, enumTreiberTyp TreiberTyp);
    // The record copy of the take-over of old files; false (reason in fehler) leaves Ziel as it was.
    virtual bool KopiereSaetze(TdbTreiber& Quelle, TdbTreiber& Ziel, Integer SizeRec, enumDBKonvertTyp Konverttyp,
                               String* fehler = nullptr);

    bool nichtkonvertieren = false;
};

// Splits a column descriptor "name:type[:constraint]" into its column entry.
TSqLiteFeld SpalteAusDeskriptor(const String& d);
