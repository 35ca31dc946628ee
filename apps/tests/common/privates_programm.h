// A private home and program folder for tests of the real start, and a password store in memory
// in place of the desktop's.
#pragma once

#include "core/store/setup_store.h"
#include "foundation/program_folder.h"
#include "platform/rtl/textconv.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace kvtest {

// Makes <tmp>/<praefix>XXXXXX with a marked program folder "prog" and a home, points HOME and the
// XDG folders there and PfadProg at the program folder; answers the root.
inline std::filesystem::path PrivatesProgramm(const std::string& praefix) {
    namespace fs = std::filesystem;
    std::string muster = "/tmp/" + praefix + "XXXXXX";
    const fs::path wurzel = mkdtemp(muster.data());
    const fs::path prog = wurzel / "prog";
    fs::create_directories(prog);
    fs::create_directories(wurzel / "home/run");
    fs::permissions(wurzel / "home/run", fs::perms::owner_all, fs::perm_options::replace);
    std::ofstream(prog / StringToUtf8(kProgrammMarker)) << "korvane\n";
    setenv("HOME", (wurzel / "home").c_str(), 1);
    setenv("XDG_DATA_HOME", (wurzel / "home/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (wurzel / "home/cfg").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (wurzel / "home/run").c_str(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    PfadProg = Utf8ToString(prog.string()) + u"/";
    return wurzel;
}

// The settings' passwords go to `speicher`; the store's messages are dropped.
inline void PasswoerterImSpeicher(std::map<std::string, std::string>& speicher) {
    TSetupStoreDienste& sd = SetupStoreDienste();
    sd.PasswortSpeichern = [&speicher](const String& k, const String& s, String*) {
        return (speicher[StringToUtf8(k)] = StringToUtf8(s)), true;
    };
    sd.PasswortLesen = [&speicher](const String& k, String& s, String*) {
        s = Utf8ToString(speicher[StringToUtf8(k)]);
        return true;
    };
    sd.PasswortLoeschen = [&speicher](const String& k, String*) { return speicher.erase(StringToUtf8(k)), true; };
    sd.Meldung = [](const String&) {};
}

}  // namespace kvtest
