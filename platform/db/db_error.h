// Errors of the database layer. EFDException: misuse of the layer (unknown field or parameter, a
// closed dataset, a bad connection parameter). EFDDBEngineException: an error reported by SQLite,
// with its (extended) result code, its message and the statement text.
#pragma once

#include "platform/rtl/types.h"

// Kind of an engine error, for callers that react to a class of errors rather than a code.
enum TFDCommandExceptionKind {
    ekOther,
    ekRecordLocked,  // SQLITE_BUSY, SQLITE_LOCKED: another connection holds the database
    ekUKViolated,    // UNIQUE or PRIMARY KEY constraint
    ekFKViolated,    // FOREIGN KEY constraint
    ekObjNotExists,  // "no such table", "no such column", "no such view", "no such index"
    ekCmdAborted,    // SQLITE_INTERRUPT, SQLITE_ABORT
    ekInvalidParams, // SQLITE_RANGE, SQLITE_MISMATCH
    ekCorrupt,       // SQLITE_CORRUPT, SQLITE_NOTADB
    ekCantOpen,      // SQLITE_CANTOPEN
    ekReadOnly       // SQLITE_READONLY
};

class EFDException : public Exception {
public:
    using Exception::Exception;
};

class EFDDBEngineException : public EFDException {
public:
    // Message(): "[SQLite] " + SQLite's message + " (" + code + ")".
    EFDDBEngineException(int errorCode, const String& sqliteMessage, const String& sql = {});

    // Extended SQLite result code (e.g. 5 SQLITE_BUSY, 2067 SQLITE_CONSTRAINT_UNIQUE).
    int ErrorCode() const noexcept { return code_; }
    // Primary result code (ErrorCode() & 0xff).
    int PrimaryCode() const noexcept { return code_ & 0xff; }
    TFDCommandExceptionKind Kind() const noexcept { return kind_; }
    // SQLite's own message text.
    const String& EngineMessage() const noexcept { return engineMessage_; }
    // The statement that failed; empty for connection-level errors.
    const String& SQL() const noexcept { return sql_; }

private:
    int code_;
    TFDCommandExceptionKind kind_;
    String engineMessage_;
    String sql_;
};
