// The picture of a shown form, read back from its screenshot: saved under KORVANE_SCREENS when
// that is set (so it can be looked at), else into a temporary folder.
#pragma once

#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

inline std::unique_ptr<TBitmap> FormBild(TCustomForm* f, const std::string& name) {
    const char* env = std::getenv("KORVANE_SCREENS");
    const bool eigen = !env || !*env;
    std::filesystem::path dir = eigen ? std::filesystem::temp_directory_path() / ("kv_ui_bild_" + std::to_string(getpid()))
                                      : std::filesystem::path(env);
    if (eigen) setenv("KORVANE_SCREENS", dir.c_str(), 1);
    const bool ok = SaveFormScreenshot(f, Utf8ToString(name));
    if (eigen) unsetenv("KORVANE_SCREENS");
    if (!ok) return nullptr;
    auto b = std::make_unique<TBitmap>();
    b->LoadFromFile(Utf8ToString((dir / (name + ".png")).string()));
    if (eigen) std::filesystem::remove_all(dir);
    return b;
}
