// Helpers of the drawing tests: temporary folders and saving renders under KORVANE_SCREENS.
#pragma once

#include "platform/gfx/graphics.h"
#include "platform/rtl/textconv.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace gfxtest {

// A fresh folder of the test's own, removed with everything in it when the test ends.
class TempDir {
public:
    explicit TempDir(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() / ("kv_gfx_" + name + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    operator const std::filesystem::path&() const { return dir_; }
    std::filesystem::path operator/(const std::filesystem::path& p) const { return dir_ / p; }

private:
    std::filesystem::path dir_;
};

inline String Str(const std::filesystem::path& p) { return Utf8ToString(p.string()); }

// Saves the graphic as PNG into $KORVANE_SCREENS when set.
inline void SaveScreen(const TGraphic& g, const std::string& name) {
    const char* dir = std::getenv("KORVANE_SCREENS");
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    TPngImage png;
    png.Assign(g);
    png.SaveToFile(Str(std::filesystem::path(dir) / ("gfx_" + name + ".png")));
}

}  // namespace gfxtest
