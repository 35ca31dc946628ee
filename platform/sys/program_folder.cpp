#include "platform/sys/program_folder.h"

#include "platform/rtl/textconv.h"
#include "platform/sys/known_folders.h"

#include <filesystem>
#include <system_error>

// Set by the build for this file only: the data folder of the build tree, the build tree itself
// and the data folder of an install relative to its program folder.
#ifndef KV_DATA_DIR
#define KV_DATA_DIR ""
#endif
#ifndef KV_BUILD_DIR
#define KV_BUILD_DIR ""
#endif
#ifndef KV_INSTALL_DATA_REL
#define KV_INSTALL_DATA_REL "../share/korvane"
#endif

namespace fs = std::filesystem;

namespace {

fs::path Pfad(const String& s) { return fs::path(StringToUtf8(s)); }

// The path with links and "." / ".." resolved as far as it exists.
fs::path Echt(const fs::path& p) {
    std::error_code ec;
    fs::path r = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : r;
}

bool HatMarker(const fs::path& ordner) {
    std::error_code ec;
    return fs::is_regular_file(ordner / StringToUtf8(kProgrammMarker), ec);
}

String Ordnertext(const fs::path& p) {
    std::string s = p.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return Utf8ToString(s + "/");
}

// Whether p lies in (or is) the folder basis; both already resolved.
bool Innerhalb(const fs::path& p, const fs::path& basis) {
    auto b = basis.begin(), e = basis.end();
    auto i = p.begin();
    for (; b != e; ++b, ++i) {
        if (b->empty()) continue;  // a trailing "/" of the basis
        if (i == p.end() || *i != *b) return false;
    }
    return true;
}

}  // namespace

namespace kv::detail {

String ProgrammOrdnerFuer(const String& exeOrdner, const String& installiert, const String& bauOrdner,
                          const String& bauDaten) {
    if (exeOrdner.empty()) return {};
    const fs::path exe = Echt(Pfad(exeOrdner));
    if (!installiert.empty()) {
        const fs::path inst = Echt(exe / Pfad(installiert));
        if (HatMarker(inst)) return Ordnertext(inst);
    }
    if (bauOrdner.empty() || bauDaten.empty()) return {};
    if (!Innerhalb(exe, Echt(Pfad(bauOrdner)))) return {};
    const fs::path bau = Echt(Pfad(bauDaten));
    return HatMarker(bau) ? Ordnertext(bau) : String();
}

}  // namespace kv::detail

String SucheProgrammOrdner() {
    return kv::detail::ProgrammOrdnerFuer(kv::sys::ProgramFolder(), Utf8ToString(KV_INSTALL_DATA_REL),
                                          Utf8ToString(KV_BUILD_DIR), Utf8ToString(KV_DATA_DIR));
}
