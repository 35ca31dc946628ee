// A stand-in for the desktop's opener: a script that appends each argument it gets as one line to
// a file in a temporary folder, so tests see what the program handed over.
#pragma once

#include "platform/rtl/textconv.h"
#include "platform/sys/shell.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

class TOeffnerAufzeichnung {
public:
    TOeffnerAufzeichnung() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kvui-XXXXXX").string();
        ordner_ = ::mkdtemp(tmpl.data()) ? tmpl : std::string();
        skript_ = ordner_ + "/oeffne.sh";
        datei_ = ordner_ + "/aufrufe";
        std::ofstream(skript_) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << datei_ << "'; done\n";
        ::chmod(skript_.c_str(), 0755);
        kv::sys::SetShellOpenProgram(skript_);
    }
    ~TOeffnerAufzeichnung() {
        kv::sys::SetShellOpenProgram("");
        std::error_code ec;
        std::filesystem::remove_all(ordner_, ec);
    }
    const std::string& Ordner() const { return ordner_; }
    // The arguments received so far, after waiting until there are at least `mindestens`.
    std::vector<String> Aufrufe(size_t mindestens = 0) const {
        std::vector<String> r;
        for (int i = 0; i < 300; ++i) {
            r.clear();
            std::ifstream in(datei_);
            for (std::string z; std::getline(in, z);) r.push_back(Utf8ToString(z));
            if (r.size() >= mindestens) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return r;
    }

private:
    std::string ordner_, skript_, datei_;
};
