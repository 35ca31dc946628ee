// Shared by the SQLite driver and table tests: a temporary folder, captured trace lines and
// message boxes, and a logbook-like test table (record with call, date, number, remark).
#pragma once

#include "platform/db/db_connection.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/dat_base.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/storage_hooks.h"
#include "storage/tests/common/tabellen_ordner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace sqltest {

#pragma pack(push, 1)
// Packed, so the members sum exactly to 16 + 9 + 4 + 40 + 131 = 200 bytes. Nr therefore sits
// unaligned at offset 25, which is why tests pass a copy, Integer(rec.Nr), to macros that take
// references.
struct TTestRec {
    char Call[16];
    char Datum[9];
    Integer Nr;
    char Bem[40];
    Byte Rest[131];
};
#pragma pack(pop)
static_assert(sizeof(TTestRec) == 200);

// Clears the whole field, then copies at most n - 1 bytes, so a terminator always remains: Datum
// with n = 9 keeps 8 characters and a longer text is cut. n must be at least 1, since n - 1 would
// wrap at 0.
inline void SetzeText(char* ziel, size_t n, const std::string& s) {
    std::memset(ziel, 0, n);
    std::memcpy(ziel, s.data(), std::min(n - 1, s.size()));
}
inline String Text(const char* s, size_t n) { return AnsiToString(std::string(s, strnlen(s, n))); }

// Maps both ways: with InBuffer false the record's members go into the columns, otherwise the
// columns go into the record. The column names must match those in TestSpalten. Rest has no column
// of its own, so its bytes survive only in the record image.
inline void TestZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TTestRec*>(buf);
    if (!InBuffer) {
        F.SetWert(String(u"Call"), Text(r->Call, sizeof r->Call));
        F.SetWert(String(u"Datum"), Text(r->Datum, sizeof r->Datum));
        F.SetWert(String(u"Nr"), IntToStr(r->Nr));
        F.SetWert(String(u"Bem"), Text(r->Bem, sizeof r->Bem));
    } else {
        SetzeText(r->Call, sizeof r->Call, StringToAnsi(F.getWert(String(u"Call"))));
        SetzeText(r->Datum, sizeof r->Datum, StringToAnsi(F.getWert(String(u"Datum"))));
        // A text that is no number, such as an empty one, gives 0.
        r->Nr = StrToIntDef(F.getWert(String(u"Nr")), 0);
        SetzeText(r->Bem, sizeof r->Bem, StringToAnsi(F.getWert(String(u"Bem"))));
    }
}

// Keys: 1 Call,Datum · 2 Nr · 3 Datum DESC (last column descending) · with BemRechts also
// 4 Bem, right-aligned to five characters.
inline std::vector<String> TestSpalten() { return {u"Call:string", u"Datum:string[8]", u"Nr:longint:KEY", u"Bem:string", u"Rec:BLOB:"}; }

class TTestLayout : public ToDatBase {
public:
    // Keys are numbered in the order they are added, so Bem has to come last to leave 1 to 3
    // unchanged. A sizeVar below the record size, such as 100, makes a table with records of
    // varying length.
    Byte Open(TdbTreiber*& TrLocal, const String& ordner, const String& tabelle, enumTreiberTabelleGruppe art = eTreiberTabUserZuvuzev,
              std::vector<String> spalten = TestSpalten(), Integer sizeVar = sizeof(TTestRec)) {
        ToKeys keys;
        keys.add(30, true, u"Call,Datum");
        keys.add(10, true, u"Nr");
        keys.add(8, true, u"Datum DESC");
        if (BemRechts) keys.add(5, true, u"Bem", true);
        TdbTreiber* shared = nullptr;
        Byte r = initTreiber(eTreiberSQLite, shared, sizeof(TTestRec), sizeVar, tabelle, ordner + tabelle, keys.getLen(), nullptr, false, art,
                             eTreiberKonvertNo, spalten, &TestZuordnen, TrLocal, nullptr, &keys, nullptr);
        delete shared;
        return r;
    }
    // Read only inside Open, so it must be set before that call.
    bool BemRechts = false;
};

class TTestTabelle : public TdbBase {
public:
    TTestTabelle(const String& ordner, const String& tabelle = u"QSOTEST", bool bemRechts = false) : TdbBase(eTreiberSQLite) {
        layout.BemRechts = bemRechts;
        ergebnis = layout.Open(TreiberLocal, ordner, tabelle);
    }
    // The layout member is still alive here, because members are destroyed after this body. A test
    // can thus close a table by ending its scope and open the same one again.
    ~TTestTabelle() override {
        TdbTreiber* shared = nullptr;
        layout.SchliesseTreiber(eTreiberSQLite, shared, false, TreiberLocal);
    }
    TdbTreiber* getDB() override { return TreiberLocal && TreiberLocal->SqLiteTreiber ? TreiberLocal : nullptr; }
    // Refreshes rec, the copy the tests compare. If there is no current record, rec keeps its
    // former content, though the call is still counted.
    void reload_(bool, bool, bool) override {
        ++reloads;
        if (auto* p = getPRec(false)) std::memcpy(&rec, p, sizeof rec);
    }
    // Dereferences without a check, so it needs a successful open; getDB is the form that gives
    // null instead.
    TSqLiteDriver& D() { return *TreiberLocal->SqLiteTreiber; }
    TTestRec& Puffer() { return *static_cast<TTestRec*>(D().WorkBuffer); }
    // Writes straight into the driver's work buffer, clearing it first so that nothing of an
    // earlier row remains. Rest gets a pattern that depends on nr and wraps at 256: nr = 4 gives
    // 4, 5, 6 and so on, while nr = 200 reaches 0 at index 56.
    void Fuelle(const std::string& call, const std::string& datum, Integer nr, const std::string& bem = {}) {
        auto& r = Puffer();
        std::memset(&r, 0, sizeof r);
        SetzeText(r.Call, sizeof r.Call, call);
        SetzeText(r.Datum, sizeof r.Datum, datum);
        r.Nr = nr;
        SetzeText(r.Bem, sizeof r.Bem, bem);
        for (size_t i = 0; i < sizeof r.Rest; ++i) r.Rest[i] = static_cast<Byte>(nr + i);
    }
    bool AddSatz(const std::string& call, const std::string& datum, Integer nr, enumDBAddTyp typ = eDBAddFastChecked,
                 const std::string& bem = {}) {
        Fuelle(call, datum, nr, bem);
        return AddPrim(typ, 0);
    }
    std::string AktCall() {
        auto* p = static_cast<TTestRec*>(getPRec(true));
        return std::string(p->Call, strnlen(p->Call, sizeof p->Call));
    }

    TTestLayout layout;
    // Result of Open, where 0 means success. The constructor reports a failure only here.
    Byte ergebnis = 2;
    TTestRec rec{};
    int reloads = 0;
};

// Per test: a fresh folder, a fresh connection list and captured trace lines and boxes.
class SqliteTest : public ::testing::Test {
protected:
    // Tables local to a test body are already destroyed when this runs, so their drivers are
    // closed before the folder is.
    void TearDown() override { tmp_.Schliesse(); }
    bool MonitorHat(const std::u16string& teil) const { return tmp_.MonitorHat(teil); }
    Integer Scalar(const String& sql, enumTreiberTabelleGruppe art = eTreiberTabUserZuvuzev) { return tmp_.Scalar(sql, art); }
    std::string DbDatei() const { return (dir_ / "userlogbuch.db").string(); }

    // Must stay declared before the references below, which bind to its members; changing monitor
    // or meldungen through them changes its own lists.
    TTabellenOrdner tmp_{"kvsqlite"};
    std::filesystem::path& dir_ = tmp_.dir;
    String& ordner = tmp_.ordner;
    std::vector<String>& monitor = tmp_.monitor;
    std::vector<String>& meldungen = tmp_.meldungen;
};

}  // namespace sqltest
