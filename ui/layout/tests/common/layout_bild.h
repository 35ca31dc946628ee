// A shown form read back as a picture (saved under KORVANE_SCREENS when that is set, else into a
// temporary folder), the point of a control in it and a pixel count; and a QSO table in an SQLite
// file of a temporary folder with a query and data source over it, for the data grid cells.
#pragma once

#include "platform/gfx/graphics.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/db/tests/common/qso_abfrage.h"  // the QSO table for the data grid cells

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

inline std::unique_ptr<TBitmap> FormBild(TCustomForm* f, const std::string& name) {
    const char* env = std::getenv("KORVANE_SCREENS");
    const bool eigen = !env || !*env;
    std::filesystem::path dir = eigen ? std::filesystem::temp_directory_path() / ("kv_layout_bild_" + std::to_string(getpid()))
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


// The point of a control in the form's picture.
inline TPoint ImFormBild(TCustomForm* f, TControl* c, Integer x, Integer y) {
    const TPoint s = c->ClientToScreen(Point(x, y));
    const TPoint o = f->ClientToScreen(Point(0, 0));
    return Point(s.X - o.X, s.Y - o.Y);
}

// How many pixels of the rectangle (in the control) have exactly that colour.
inline Integer ZaehleFarbe(TBitmap& b, TCustomForm* f, TControl* c, const TRect& r, TColor farbe) {
    Integer n = 0;
    for (Integer y = r.Top; y < r.Bottom; ++y)
        for (Integer x = r.Left; x < r.Right; ++x) {
            const TPoint p = ImFormBild(f, c, x, y);
            if (b.Canvas().Pixels(p.X, p.Y) == farbe) ++n;
        }
    return n;
}
