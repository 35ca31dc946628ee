// Integrity check and compaction of SQLite database files.
#pragma once

#include "platform/db/db_connection.h"
#include "platform/rtl/types.h"

#include <functional>
#include <vector>

// The rows of "PRAGMA integrity_check" (with no limit on the number of problems) on an open
// connection: {"ok"} for a sound file, otherwise one text per problem. Raises EFDDBEngineException
// when the file cannot be read at all (no database, locked).
std::vector<String> IntegrityCheck(TFDConnection& connection);

// The validation service: each call opens a connection of its own on Database (default open mode,
// which creates a missing file) and closes it again.
class TFDSQLiteValidate {
public:
    const String& Database() const { return database_; }
    void SetDatabase(const String& path) { database_ = path; }

    // Receives each problem line of a failed check, split at line feeds and trimmed.
    std::function<void(TFDSQLiteValidate& sender, const String& message)> OnProgress;

    // True when the check yields no row or the single row "ok" (any case).
    bool CheckOnly();
    // Compacts the file ("VACUUM").
    void Sweep();

private:
    String database_;
};
