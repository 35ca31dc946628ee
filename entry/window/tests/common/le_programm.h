// The running program for the entry tests: the main window's test program with the entry's module
// list (and those of the libraries above that a test program links); the entry windows the module
// keeps go before the logbook closes.
#pragma once

#include "entry/window/modul_le.h"
#include "entry/window/window_modules.h"
#include "mainwin/window/tests/common/haupt_programm.h"

#include <filesystem>
#include <vector>

namespace kv::test {

class TLEProgramm : public THauptProgramm {
public:
    // False when the data side could not be opened.
    bool Start(const std::filesystem::path& basis = std::filesystem::temp_directory_path(),
               const std::vector<TModulListe>& weitere = {}) {
        std::vector<TModulListe> listen{EntryWindowModule()};
        listen.insert(listen.end(), weitere.begin(), weitere.end());
        // Entry windows kept by the module hold table objects on the logbook: they go first.
        VorSchliessen = [] {
            if (oKVModulLEFkt) oKVModulLEFkt->EntfernePreloads();
        };
        return THauptProgramm::Start(basis, listen, "kv_le_");
    }
};

}  // namespace kv::test
