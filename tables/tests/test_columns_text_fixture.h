// Shared by the field text, field writing and row text tests: a temporary data folder with its own
// SQLite connection list, the QSO tables, call and county tables on demand, settings in memory,
// and logbooks of the own kind (9) and of foreign kinds described by a log description.
#pragma once

#include "core/settings/setups.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/storage_hooks.h"
#include "tables/calls/call_table.h"
#include "tables/districts/us_state_county.h"
#include "tables/qso/qso_tabelle.h"
#include "test_qso_projekt.h"
#include "common/tabellen_ordner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

// A logbook of a foreign file kind: the test project with a log description of its own.
class TFremdProjekt : public TTestProjekt {
public:
    explicit TFremdProjekt(Byte typ, String programm = u"FREMD") : TTestProjekt(typ, std::move(programm)) {
        ll.DateiTyp = typ;
        ll.Trennz = ';';
        ll.Zuvuzevprogramm = StringToAnsi(ZuvuzevProgramm());
    }
    const TLZuvuzev* LogLayout() const override { return &ll; }
    // Column i (1 to 52) of the description.
    void spalte(int i, const char* name, int anz = 10, char typ = 'C', const char* format = "") {
        DBFeld& f = ll.DBBlock[i - 1];
        f.s = std::string(name);
        f.anz = static_cast<Byte>(anz);
        f.formattyp = typ;
        f.Format = std::string(format);
    }
    TLZuvuzev ll{};
};

class FeldTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitDatQSO();
        CallCacheAktiv = false;
        CallCacheCB.reset();
        vorher_ = oSetups;
        oSetups = &setups;
    }
    void TearDown() override {
        oSetups = vorher_;
        DoneDatCall();
        DoneDatUSStateCounty();
        DoneDatQSO();
        CallCacheCB.reset();
        tmp_.Schliesse();
    }

    // An own-logbook record from (field, text) pairs.
    static TZuvuzevTs Rec9(std::initializer_list<std::pair<Byte, const char*>> felder) {
        TZuvuzevTs r{};
        for (const auto& [nr, text] : felder) LBFeldSchreiben9(r, nr, text);
        return r;
    }
    // A separated or fixed line in the field block (kinds 7 and 14 to 16: LBLaenge characters).
    static TZuvuzevTs Zeile(const std::string& s) {
        TZuvuzevTs r{};
        std::memcpy(r.LB, s.data(), s.size());
        r.LBLaenge = static_cast<Integer>(s.size());
        return r;
    }
    // A short string with its length byte first (kinds 2 and 3), or a status byte and columns (1).
    static TZuvuzevTs KurzText(const std::string& s) {
        TZuvuzevTs r{};
        r.LB[0] = static_cast<Byte>(s.size());
        std::memcpy(r.LB + 1, s.data(), s.size());
        r.LBLaenge = static_cast<Integer>(s.size()) + 1;
        return r;
    }
    // Length-prefixed items (kind 6).
    static TZuvuzevTs Items(std::initializer_list<const char*> items) {
        TZuvuzevTs r{};
        Integer p = 0;
        for (const char* it : items) {
            const size_t n = std::strlen(it);
            r.LB[p] = static_cast<Byte>(n);
            std::memcpy(r.LB + p + 1, it, n);
            p += 1 + static_cast<Integer>(n);
        }
        r.LBLaenge = p;
        return r;
    }
    // Stores a call-data record.
    void LegeCall(const String& call, const String& exCall, const String& dig = {}) {
        TdbCall db(eCallCB, eTreiberSQLite, eDBFlushNein);
        db.Clear();
        db.SetCall(call);
        db.SetExCall(exCall);
        db.SetDIG(dig);
        ASSERT_TRUE(db.Add(eDBAddStd));
    }
    void LegeNotiz(const String& call, const String& notiz) {
        TdbCall db(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
        db.Clear();
        db.SetCall(call);
        db.SetNotiz(notiz);
        ASSERT_TRUE(db.Add(eDBAddStd));
    }

    TTabellenOrdner tmp_{"kvcol"};
    std::filesystem::path& dir_ = tmp_.dir;
    String& ordner = tmp_.ordner;
    ToSetups setups;
    ToSetups* vorher_ = nullptr;
};
