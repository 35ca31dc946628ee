// The SQLite driver's private state, read by the driver's tests.
#pragma once

#include "storage/sqlite/sqlite_driver.h"

// Lets tests watch the driver's internal state without changing it: the static accessors take a
// const driver and return arrays and strings as const references, numbers and flags as copies. The
// references show later changes and are valid just as long as the driver lives.
struct TSqLiteDriverEinblick {
    static const std::array<String, kAnzahlSlots>& altsqltext(const TSqLiteDriver& d) { return d.altsqltext; }
    static const std::array<std::vector<TSqliteWhereTerm>, kAnzahlSlots>& arrwhere(const TSqLiteDriver& d) {
        return d.arrwhere;
    }
    static Integer iusedrecs_i(const TSqLiteDriver& d) { return d.iusedrecs_i; }
    static const String& iusedrecs_s(const TSqLiteDriver& d) { return d.iusedrecs_s; }
    static const std::array<Integer, kAnzahlSlots + 1>& aktid(const TSqLiteDriver& d) { return d.aktid; }
    static Integer aktFDQuery(const TSqLiteDriver& d) { return d.aktFDQuery; }
    static bool inTransaction(const TSqLiteDriver& d) { return d.inTransaction; }
    static bool istgroupby(const TSqLiteDriver& d) { return d.istgroupby; }
};
