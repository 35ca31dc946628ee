/*
 * Gives the database tests a randomly named temporary folder that is removed with its object, a
 * connection opener with common defaults, and a reader of the process's memory figures.
 */
#include "common/db_fixture.h"

#include <fstream>
#include <random>
#include <string>

TempDir::TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("kv_db_test_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void OpenDb(TFDConnection& c, const String& file, ParamList extra) {
    c.Params().Clear();
    c.Params().SetDriverID(u"SQLite");
    c.Params().SetDatabase(file);
    c.Params().SetValues(u"BusyTimeout", u"50");
    // Applied last, so that a test can replace the defaults above.
    for (const auto& [name, value] : extra) c.Params().SetValues(name, value);
    c.Open();
}

long RssKiB(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    std::string k = key;
    while (std::getline(in, line))
        if (line.rfind(k, 0) == 0) return std::stol(line.substr(k.size()));
    return -1;
}
