// A logbook table of QSOs in an SQLite file of a temporary folder, and a query with a data
// source over it, for the data grids' tests.
#pragma once

#include "platform/db/data_source.h"
#include "platform/db/db_connection.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

#include <filesystem>
#include <string>

#include <unistd.h>

class TQsoAbfrage {
public:
    // n rows "DL<i>AB", "Op <i>", i * 10 (none: an empty table).
    explicit TQsoAbfrage(int n) {
        ordner_ = std::filesystem::temp_directory_path() /
                  ("kv_qso_abfrage_" + std::to_string(::getpid()) + "_" + std::to_string(++Zaehler()));
        std::filesystem::create_directories(ordner_);
        c.Params().SetDriverID(u"SQLite");
        c.Params().SetDatabase(Utf8ToString((ordner_ / "log.db").string()));
        c.Open();
        c.ExecSQL(u"CREATE TABLE QSO (hrowID INTEGER PRIMARY KEY, Call VARCHAR, Name VARCHAR, Nr INTEGER)");
        c.StartTransaction();
        for (int i = 1; i <= n; ++i)
            c.ExecSQL(u"INSERT INTO QSO (Call, Name, Nr) VALUES (?, ?, ?)",
                      {u"DL" + IntToStr(i) + u"AB", u"Op " + IntToStr(i), i * 10});
        c.Commit();
        q.SetConnection(&c);
        q.SQL().SetText(u"SELECT * FROM QSO ORDER BY hrowID");
        src.SetDataSet(&q);
    }
    ~TQsoAbfrage() {
        src.SetDataSet(nullptr);
        q.Close();
        c.Close();
        std::error_code ec;
        std::filesystem::remove_all(ordner_, ec);
    }
    TQsoAbfrage(const TQsoAbfrage&) = delete;
    TQsoAbfrage& operator=(const TQsoAbfrage&) = delete;

    Integer Id() { return q.FieldByName(u"hrowID").AsInteger(); }

    TFDConnection c;
    TFDQuery q;
    TDataSource src;

private:
    static int& Zaehler() {
        static int z = 0;
        return z;
    }
    std::filesystem::path ordner_;
};
