// Enumerations, key definitions and key lists shared by the whole table engine.
#pragma once

#include "platform/rtl/types.h"

#include <vector>

enum enumTreiberTyp { eTreiberIsam, eTreiberStr, eTreiberSQLite };
enum enumDBLimitTyp { eDBLimit1, eDBLimitAll, eDBLimitCache, eDBLimitAllErzwingen };
enum enumDBSearch { eDBSearchAlle, eDBSearchCheckedAlle, eDBSearchGleich, eDBSearchCheckedGleich };
enum enumDBKonvertTyp { eTreiberKonvertNo, eTreiberKonvertStd, eTreiberKonvertAutokey, eTreiberKonvertImmer };
enum enumDBAddTyp { eDBAddStd, eDBAddFast, eDBAddFastChecked };
enum enumDBChangeTyp { eDBChangeStd, eDBChangeFast, eDBChangeFastChecked };
enum enumDBcopyWie { eDBcopyAdd, eDBcopyAddFastChecked, eDBcopyChange, eDBcopyPrim };
enum enumDBFlushMode { eDBFlushJa, eDBFlushNein };
enum enumDBKorrektur { eDBKorrekturStartPrim, eDBKorrekturStartImmer, eDBKorrekturClose, eDBKorrekturUpdate };

// One key of a table: length for the indexed record files, duplicates allowed, SQL column list
// (" AUTOKEY" behind a single column marks the automatic record number). rechts: the key of a
// single text column is right-aligned to len characters (numbers kept as texts sort by value);
// SQLite orders, bounds and indexes the column padded on the left with blanks to that width.
struct TRecKey {
    Byte len = 0;
    bool dup = false;
    String sql;
    bool rechts = false;
};

// The keys of a table, numbered from 1 in the order of add.
class ToKeys {
public:
    ToKeys() { arr.reserve(20); }
    void add(Byte len, bool dup, const String& sql, bool rechts = false) {
        if (arr.size() == arr.capacity()) arr.reserve(arr.size() + 1);
        arr.push_back(TRecKey{len, dup, sql, rechts});
        ++MaxIndex;
    }
    // Key k (from 1); for k outside 1..count the caller's record stays as it was.
    TRecKey get(Byte k, TRecKey vorgabe = {}) const {
        if (k >= 1 && k <= MaxIndex) return arr[k - 1];
        return vorgabe;
    }
    Byte getLen() const { return static_cast<Byte>(MaxIndex & 0xFF); }

    std::vector<TRecKey> arr;
    Integer MaxIndex = 0;
};
