// What the program hands to the system's opener (the user's browser, file manager): a script of
// the test's own takes the opener's place and notes each argument, one per line.
#pragma once

#include "platform/sys/shell.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace kvtest {

class TShellAufrufe {
public:
    TShellAufrufe() {
        std::string muster = (std::filesystem::temp_directory_path() / "kvshell-XXXXXX").string();
        ordner_ = ::mkdtemp(muster.data()) ? muster : std::string();
        const std::string skript = ordner_ + "/oeffne.sh";
        aufrufe_ = ordner_ + "/aufrufe";
        std::ofstream(skript) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << aufrufe_ << "'; done\n";
        ::chmod(skript.c_str(), 0755);
        kv::sys::SetShellOpenProgram(skript);
    }
    ~TShellAufrufe() {
        kv::sys::SetShellOpenProgram("");
        std::error_code ec;
        std::filesystem::remove_all(ordner_, ec);
    }
    TShellAufrufe(const TShellAufrufe&) = delete;
    TShellAufrufe& operator=(const TShellAufrufe&) = delete;

    // The arguments so far, waiting up to 3 s until there are at least n.
    std::vector<std::string> Aufrufe(size_t n) const {
        std::vector<std::string> r;
        for (int i = 0; i < 300; ++i) {
            r.clear();
            std::ifstream in(aufrufe_);
            for (std::string z; std::getline(in, z);) r.push_back(z);
            if (r.size() >= n) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return r;
    }

private:
    std::string ordner_, aufrufe_;
};

}  // namespace kvtest
