// The program protocol ("kvprotokoll.txt") of a test, switched on by its marker file in a folder of
// the test's own, which is the current folder while the object lives.
#pragma once

#include "foundation/global_routines.h"
#include "platform/rtl/textconv.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class TProgrammProtokoll {
public:
    explicit TProgrammProtokoll(const std::filesystem::path& ordner) : ordner_(ordner), alt_(std::filesystem::current_path()) {
        std::filesystem::create_directories(ordner_);
        std::filesystem::current_path(ordner_);
        std::ofstream(ordner_ / "kvprotokoll.dat") << "x";
        kv::detail::ResetProtokollSchalter();
    }
    ~TProgrammProtokoll() {
        kv::detail::ResetProtokollSchalter();
        std::filesystem::current_path(alt_);
    }
    TProgrammProtokoll(const TProgrammProtokoll&) = delete;
    TProgrammProtokoll& operator=(const TProgrammProtokoll&) = delete;

    // The lines written so far, without the leading release and time stamp.
    std::vector<String> Zeilen() const {
        std::vector<String> z;
        std::ifstream f(ordner_ / "kvprotokoll.txt", std::ios::binary);
        for (std::string l; std::getline(f, l);) z.push_back(Utf8ToString(l));
        return z;
    }

private:
    std::filesystem::path ordner_, alt_;
};
