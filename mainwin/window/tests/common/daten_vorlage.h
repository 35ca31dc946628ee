// The data file of a first start, made once and copied into the next test data folders. A first
// start fills the prefix tables of "daten.db" from the country file (some 24,000 rows, most of a
// test program's start-up); every later start of a test program finds them filled, as the
// program does at any start after its first. The copy is kept beside the test program and named
// by the program's build and the country file's content, so a new build or another country file
// makes a new one; a start that finds none fills the tables itself and leaves its file as the copy.
#pragma once

#include "platform/rtl/textconv.h"
#include "tables/prefix/prefix_record.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>

namespace kv::test {

class TDatenVorlage {
public:
    // `datei`: the data file the start opens (it does not exist yet).
    explicit TDatenVorlage(std::filesystem::path datei) : datei_(std::move(datei)) {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path programm = fs::read_symlink("/proc/self/exe", ec);
        if (ec) return;
        const auto stand = fs::last_write_time(programm, ec);
        if (ec) return;
        std::string schluessel = programm.string() + '|' + std::to_string(fs::file_size(programm, ec)) + '|' +
                                 std::to_string(stand.time_since_epoch().count()) + '|';
        std::ifstream cty(StringToUtf8(CtyDatei()), std::ios::binary);
        schluessel.append(std::istreambuf_iterator<char>(cty), std::istreambuf_iterator<char>());
        ordner_ = programm.parent_path() / (programm.filename().string() + ".vorlage");
        char name[40];
        std::snprintf(name, sizeof name, "%016zx", std::hash<std::string>{}(schluessel));
        vorlage_ = ordner_ / (std::string(name) + '-' + datei_.filename().string());
    }

    // Before the start: the copy into the new data folder, when one is kept.
    void Einsetzen() const {
        std::error_code ec;
        if (vorlage_.empty() || !std::filesystem::exists(vorlage_, ec)) return;
        std::filesystem::create_directories(datei_.parent_path(), ec);
        std::filesystem::copy_file(vorlage_, datei_, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) std::filesystem::remove(datei_, ec);
    }

    // After a start that succeeded, before any test changed the data: keeps its file when no copy
    // is kept yet (older copies of the folder go). Parallel test processes each write their own
    // file and rename it, so a copy is always whole.
    void Behalten() const {
        namespace fs = std::filesystem;
        std::error_code ec;
        if (vorlage_.empty() || fs::exists(vorlage_, ec) || !fs::exists(datei_, ec)) return;
        // A file with an open transaction is not whole on its own.
        if (fs::exists(datei_.string() + "-journal", ec) || fs::exists(datei_.string() + "-wal", ec)) return;
        fs::create_directories(ordner_, ec);
        for (const auto& e : fs::directory_iterator(ordner_, ec)) fs::remove(e.path(), ec);
        const fs::path neu = vorlage_.string() + "." + std::to_string(getpid());
        fs::copy_file(datei_, neu, fs::copy_options::overwrite_existing, ec);
        if (!ec) fs::rename(neu, vorlage_, ec);
        if (ec) fs::remove(neu, ec);
    }

private:
    std::filesystem::path datei_, ordner_, vorlage_;
};

}  // namespace kv::test
