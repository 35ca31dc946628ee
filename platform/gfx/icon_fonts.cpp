// Symbol fonts made from Material Icons: the source font's tables are copied unchanged except
// for a new character map (only the program's code points, each pointing at the glyph of its
// Material counterpart) and a new name table with the expected family name.
#include "platform/gfx/icon_fonts.h"

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace kv::gfx {

namespace {

// Code points of the glyph buttons: chevrons, arrows, check, minus, plus, cross, refresh, unlock,
// zoom, menu, magnifier, contrast, information, plus and minus in a circle, go and stop.
const std::vector<IconGlyph> kMDL2 = {
    {0xE00E, 0xE5CB}, {0xE00F, 0xE5CC}, {0xE010, 0xE5CE}, {0xE011, 0xE5CF}, {0xE0A6, 0xE5C4},
    {0xE0AB, 0xE5C8}, {0xE0E7, 0xE5CA}, {0xE108, 0xE15B}, {0xE109, 0xE145}, {0xE10A, 0xE5CD},
    {0xE149, 0xE5D5}, {0xE1F7, 0xE898}, {0xE2B4, 0xE8FF}, {0xE700, 0xE5D2}, {0xE71E, 0xE8B6}, {0xE793, 0xE427},
    {0xE946, 0xE88F}, {0xECC8, 0xE148}, {0xECC9, 0xE15D}, {0xF5B0, 0xE037}, {0xF8AE, 0xE047},
};
// Back, forward, refresh, menu and zoom.
const std::vector<IconGlyph> kUISymbol = {
    {0x2261, 0xE5D2}, {0x2B60, 0xE5C4}, {0x2B62, 0xE5C8}, {0x2B6E, 0xE5D5}, {0xE2B4, 0xE8FF},
};

const char* const kSourcePaths[] = {
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
    "/usr/local/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};

// Reads a big-endian value. A read past the end gives 0, so the table walks in GlyphOf need no
// bounds checks of their own: a cut-off table yields zeros, which end up as "no glyph".
uint16_t Get16(const std::string& d, size_t at) {
    if (at + 2 > d.size()) return 0;
    return uint16_t((uint8_t(d[at]) << 8) | uint8_t(d[at + 1]));
}
// Tests the whole four bytes first, so a value that straddles the end reads as 0 and not as half a
// number.
uint32_t Get32(const std::string& d, size_t at) {
    if (at + 4 > d.size()) return 0;
    return (uint32_t(Get16(d, at)) << 16) | Get16(d, at + 2);
}
void Put16(std::string& d, uint16_t v) {
    d.push_back(char(v >> 8));
    d.push_back(char(v & 0xFF));
}
void Put32(std::string& d, uint32_t v) {
    Put16(d, uint16_t(v >> 16));
    Put16(d, uint16_t(v & 0xFFFF));
}
// Overwrites in place with no bounds check: the caller must make sure that at + 4 bytes exist.
void Set32(std::string& d, size_t at, uint32_t v) {
    d[at] = char(v >> 24);
    d[at + 1] = char((v >> 16) & 0xFF);
    d[at + 2] = char((v >> 8) & 0xFF);
    d[at + 3] = char(v & 0xFF);
}

// Sums big-endian 32-bit words modulo 2^32, with zeros filling up the last word: 00 01 00 00 80
// gives 0x00010000 + 0x80000000 = 0x80010000. A table therefore has the same sum with or without
// its padding.
uint32_t CheckSum(const std::string& d) {
    uint32_t sum = 0;
    for (size_t i = 0; i < d.size(); i += 4) {
        uint32_t w = 0;
        for (size_t k = 0; k < 4; ++k) w = (w << 8) | (i + k < d.size() ? uint8_t(d[i + k]) : 0);
        sum += w;
    }
    return sum;
}

struct Font {
    // Held without padding, so size() is the length that goes into the directory.
    std::map<std::string, std::string> tables;  // by tag, sorted as the file wants them
};

// Splits the file by its directory: a 12-byte header, then 16-byte records with the offset at 8
// and the length at 12. On false, f may already hold some tables and must not be used.
bool ReadFont(const std::string& d, Font& f) {
    uint32_t version = Get32(d, 0);
    if (version != 0x00010000u && version != 0x74727565u) return false;  // TrueType outlines only
    uint16_t n = Get16(d, 4);
    for (uint16_t i = 0; i < n; ++i) {
        size_t rec = 12 + size_t(i) * 16;
        if (rec + 16 > d.size()) return false;
        std::string tag = d.substr(rec, 4);
        uint32_t off = Get32(d, rec + 8), len = Get32(d, rec + 12);
        // Widened before the addition, because a 32-bit sum of offset and length could wrap round
        // and pass the test.
        if (size_t(off) + len > d.size()) return false;
        f.tables[tag] = d.substr(off, len);
    }
    // Register looks glyphs up in cmap, and WriteFont writes bytes 8 to 11 of head, hence the
    // 12-byte minimum.
    return f.tables.count("cmap") && f.tables.count("glyf") && f.tables.count("head") && f.tables["head"].size() >= 12;
}

// Glyph of a code point through the (3,1) format 4 or (3,10) format 12 map; 0 when none.
uint16_t GlyphOf(const std::string& cmap, uint32_t code) {
    // A map that does not cover the code falls through to the next record; a segment or group that
    // covers it decides the result, even when that is 0.
    uint16_t n = Get16(cmap, 2);
    for (uint16_t i = 0; i < n; ++i) {
        uint16_t platform = Get16(cmap, 4 + i * 8), encoding = Get16(cmap, 6 + i * 8);
        // Counted from the start of the cmap table, so the positions below index the same string.
        size_t at = Get32(cmap, 8 + i * 8);
        uint16_t format = Get16(cmap, at);
        if (platform == 3 && encoding == 1 && format == 4) {
            uint16_t segs = Get16(cmap, at + 6) / 2;
            // Four parallel arrays follow the 14-byte header, with a 2-byte pad after the end
            // codes. With 3 segments and at = 0 they start at 14, 22, 28 and 34.
            size_t ends = at + 14, starts = ends + segs * 2 + 2, deltas = starts + segs * 2, ranges = deltas + segs * 2;
            for (uint16_t s = 0; s < segs; ++s) {
                uint16_t end = Get16(cmap, ends + s * 2), start = Get16(cmap, starts + s * 2);
                if (code < start || code > end) continue;
                uint16_t delta = Get16(cmap, deltas + s * 2), range = Get16(cmap, ranges + s * 2);
                if (range == 0) return uint16_t(code + delta);
                // A nonzero range is a byte distance from its own word in the ranges array, not
                // from the start of the map. A 0 found there means no glyph and must not have
                // delta added.
                uint16_t g = Get16(cmap, ranges + s * 2 + range + (code - start) * 2);
                return g ? uint16_t(g + delta) : 0;
            }
        } else if (platform == 3 && encoding == 10 && format == 12) {
            uint32_t groups = Get32(cmap, at + 12);
            for (uint32_t g = 0; g < groups; ++g) {
                size_t rec = at + 16 + size_t(g) * 12;
                uint32_t start = Get32(cmap, rec), end = Get32(cmap, rec + 4);
                // Glyphs in a group run in step with the codes: if 0xE5C4 is glyph 100, 0xE5C8 is
                // glyph 104.
                if (code >= start && code <= end) return uint16_t(Get32(cmap, rec + 8) + (code - start));
            }
        }
    }
    return 0;
}

// A (3,1) format 4 map with one segment per code point.
std::string MakeCmap(std::vector<std::pair<uint16_t, uint16_t>> map) {
    // The format wants segments in ascending order of end code, since readers may search them by
    // halving.
    std::sort(map.begin(), map.end());
    // One more for the closing 0xFFFF segment that the format demands.
    uint16_t segs = uint16_t(map.size() + 1);
    uint16_t search = 2, selector = 0;  // 2 × the largest power of two not above segs
    // With 21 codes segs is 22: search ends at 32, selector at 4, and the remainder written below
    // is 44 - 32 = 12.
    while (search * 2 <= segs * 2 && search * 2 <= 0x8000) {
        search = uint16_t(search * 2);
        ++selector;
    }
    std::string sub;
    Put16(sub, 4);
    // Length in bytes: 14 for the header, 2 for the pad and four 2-byte arrays, so 22 segments
    // make 192.
    Put16(sub, uint16_t(16 + segs * 8));
    Put16(sub, 0);
    Put16(sub, uint16_t(segs * 2));
    Put16(sub, search);
    Put16(sub, selector);
    Put16(sub, uint16_t(segs * 2 - search));
    for (auto& [code, glyph] : map) Put16(sub, code);
    Put16(sub, 0xFFFF);
    Put16(sub, 0);
    for (auto& [code, glyph] : map) Put16(sub, code);
    Put16(sub, 0xFFFF);
    // The difference wraps modulo 65536, and so does the reader's addition. For code 0xE700 and
    // glyph 100 it is 0x1964, and 0xE700 + 0x1964 = 0x10064, which is cut to 100.
    for (auto& [code, glyph] : map) Put16(sub, uint16_t(glyph - code));
    // Sends 0xFFFF to glyph 0, as 0xFFFF + 1 wraps to 0.
    Put16(sub, 1);
    // Zero ranges make readers use code + delta directly, so no glyph array is needed.
    for (uint16_t i = 0; i < segs; ++i) Put16(sub, 0);
    std::string cmap;
    Put16(cmap, 0);
    Put16(cmap, 1);
    Put16(cmap, 3);
    Put16(cmap, 1);
    // The map starts after the 4-byte header and one 8-byte record.
    Put32(cmap, 12);
    return cmap + sub;
}

// The PostScript name may hold no spaces, so "Segoe UI Symbol" becomes "SegoeUISymbol" there.
// Records must stay in ascending order of id.
std::string MakeName(const std::u16string& family) {
    std::u16string ps;
    for (char16_t c : family)
        if (c != u' ') ps += c;
    const std::vector<std::pair<uint16_t, std::u16string>> names = {
        {1, family}, {2, u"Regular"}, {3, family + u" Regular"}, {4, family}, {6, ps}};
    std::string name, strings;
    Put16(name, 0);
    Put16(name, uint16_t(names.size()));
    Put16(name, uint16_t(6 + names.size() * 12));
    for (auto& [id, text] : names) {
        Put16(name, 3);
        Put16(name, 1);
        Put16(name, 0x0409);
        Put16(name, id);
        Put16(name, uint16_t(text.size() * 2));
        // Taken before the text is appended, so it is the text's start within the string storage;
        // the length above it is in bytes, two per UTF-16 unit.
        Put16(name, uint16_t(strings.size()));
        for (char16_t c : text) Put16(strings, uint16_t(c));
    }
    return name + strings;
}

std::string WriteFont(Font f) {
    // Both the sum of head and the sum of the whole file are defined with this field at zero.
    f.tables["head"].replace(8, 4, std::string(4, '\0'));  // checkSumAdjustment, set below
    uint16_t n = uint16_t(f.tables.size());
    uint16_t search = 1, selector = 0;
    // For 10 tables search is 8 and selector 3, so the header gets 128, 3 and 32.
    while (search * 2 <= n) {
        search = uint16_t(search * 2);
        ++selector;
    }
    std::string out;
    Put32(out, 0x00010000u);
    Put16(out, n);
    Put16(out, uint16_t(search * 16));
    Put16(out, selector);
    Put16(out, uint16_t(n * 16 - search * 16));
    size_t offset = 12 + size_t(n) * 16;
    std::string body;
    size_t headAt = 0;
    for (auto& [tag, data] : f.tables) {
        out += tag;
        Put32(out, CheckSum(data));
        Put32(out, uint32_t(offset + body.size()));
        Put32(out, uint32_t(data.size()));
        if (tag == "head") headAt = offset + body.size();
        body += data;
        // Tables must start on 4-byte boundaries. The outer remainder keeps an aligned body from
        // getting 4 needless bytes.
        body.append((4 - body.size() % 4) % 4, '\0');
    }
    out += body;
    // Makes the finished file sum to 0xB1B0AFBA. This works because the field lies on a 4-byte
    // boundary and was zero while summing, so it has to be the last write.
    Set32(out, headAt + 8, 0xB1B0AFBAu - CheckSum(out));
    return out;
}

bool Register(const std::string& source, StringView family, const std::vector<IconGlyph>& glyphs) {
    Font f;
    if (!ReadFont(source, f)) return false;
    std::vector<std::pair<uint16_t, uint16_t>> map;
    for (const IconGlyph& g : glyphs) {
        uint16_t glyph = GlyphOf(f.tables["cmap"], g.material);
        // A counterpart the source font lacks is left out and the rest still work; registration
        // fails here if none is found.
        if (glyph) map.emplace_back(uint16_t(g.code), glyph);
    }
    if (map.empty()) return false;
    f.tables["cmap"] = MakeCmap(std::move(map));
    f.tables["name"] = MakeName(std::u16string(family));
    std::string bytes = WriteFont(std::move(f));
    // QByteArray copies the bytes, so the local string may go. Qt returns -1 for a font it cannot
    // load.
    return QFontDatabase::addApplicationFontFromData(QByteArray(bytes.data(), qsizetype(bytes.size()))) >= 0;
}

}  // namespace

const std::vector<IconGlyph>& IconFontGlyphs(StringView family) {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<IconGlyph> none;
    if (family == kFontMDL2) return kMDL2;
    if (family == kFontUISymbol) return kUISymbol;
    return none;
}

bool RegisterIconFonts() {
    static std::mutex m;
    static std::atomic<int> state{0};  // 0 not tried, 1 registered, 2 failed
    if (int s = state.load()) return s == 1;
    // Leaves state at 0, so a call made before the application object exists does not spoil a
    // later one.
    if (!qGuiApp) return false;
    std::lock_guard<std::mutex> lock(m);
    // Another thread may have finished the work while this one waited for the lock.
    if (int s = state.load()) return s == 1;
    std::string source;
    for (const char* path : kSourcePaths) {
        QFile file(QString::fromUtf8(path));
        if (file.open(QIODevice::ReadOnly)) {
            QByteArray all = file.readAll();
            source.assign(all.constData(), size_t(all.size()));
            break;
        }
    }
    bool ok = !source.empty() && Register(source, kFontMDL2, kMDL2) && Register(source, kFontUISymbol, kUISymbol);
    // Set after both attempts, so the lock-free test above never sees a half-done result. A
    // failure is kept too and not retried.
    state = ok ? 1 : 2;
    return ok;
}

}  // namespace kv::gfx
