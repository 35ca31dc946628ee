// Shared helpers of the database layer tests: a temporary folder and connection set-up.
#pragma once

#include "platform/db/db_connection.h"
#include "platform/rtl/textconv.h"

#include <filesystem>
#include <initializer_list>
#include <utility>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    String File(const char* name) const { return Utf8ToString((path_ / name).string()); }

private:
    std::filesystem::path path_;
};

using ParamList = std::initializer_list<std::pair<const Char*, const Char*>>;

// Opens c on file with DriverID SQLite, a short busy timeout and the extra parameters.
void OpenDb(TFDConnection& c, const String& file, ParamList extra = {});

// Current and peak resident set size of the process in KiB (VmRSS, VmHWM of /proc/self/status).
long RssKiB(const char* key = "VmRSS:");
