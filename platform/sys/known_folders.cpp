#include "platform/sys/known_folders.h"

#include "platform/rtl/textconv.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string withSlash(std::string s) {
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

std::string home() {
    std::string h = env("HOME");
    if (!h.empty() && h[0] == '/') return withSlash(h);
    if (passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') return withSlash(pw->pw_dir);
    return "/tmp/";
}

// An XDG base folder: the variable when it holds an absolute path, else home + fallback.
std::string xdgBase(const char* var, const char* fallback) {
    std::string v = env(var);
    if (!v.empty() && v[0] == '/') return withSlash(v);
    return home() + fallback;
}

// XDG_DOCUMENTS_DIR="$HOME/Dokumente" from user-dirs.dirs; empty when absent or malformed.
std::string userDirsDocuments() {
    std::ifstream in(xdgBase("XDG_CONFIG_HOME", ".config/") + "user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        std::size_t i = line.find_first_not_of(" \t");
        if (i == std::string::npos || line.compare(i, 18, "XDG_DOCUMENTS_DIR=") != 0) continue;
        std::string v = line.substr(i + 18);
        while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r')) v.pop_back();
        if (v.size() < 2 || v.front() != '"' || v.back() != '"') return {};
        v = v.substr(1, v.size() - 2);
        if (v.compare(0, 5, "$HOME") == 0) {
            std::string rest = v.substr(5);
            if (!rest.empty() && rest[0] != '/') return {};
            v = home() + (rest.empty() ? std::string() : rest.substr(1));
        } else if (v.empty() || v[0] != '/') {
            return {};
        }
        // "$HOME/" alone means no documents folder of its own: the home folder.
        return withSlash(v);
    }
    return {};
}

}  // namespace

namespace kv::sys {

String HomeFolder() { return Utf8ToString(home()); }

String DocumentsFolder() {
    std::string d = userDirsDocuments();
    if (d.empty()) d = home() + "Documents/";
    return Utf8ToString(d);
}

String TempFolder() {
    std::string t = env("TMPDIR");
    if (t.empty() || t[0] != '/') t = "/tmp";
    return Utf8ToString(withSlash(t));
}

String ConfigFolder() { return Utf8ToString(xdgBase("XDG_CONFIG_HOME", ".config/") + "korvane/"); }

String DataFolder() { return Utf8ToString(xdgBase("XDG_DATA_HOME", ".local/share/") + "korvane/"); }

String RuntimeFolder() {
    std::string r = env("XDG_RUNTIME_DIR");
    if (!r.empty() && r[0] == '/') return Utf8ToString(withSlash(r) + "korvane/");
    return Utf8ToString("/tmp/korvane-" + std::to_string(getuid()) + "/");
}

String ProgramFolder() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    std::string p(buf, static_cast<std::size_t>(n));
    return Utf8ToString(p.substr(0, p.rfind('/') + 1));
}

}  // namespace kv::sys
