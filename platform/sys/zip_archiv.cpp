/*
 * Unpacks ZIP archives with libzip and writes new ones. EntpackeZip walks the entries in index
 * order: each name is cut into checked path parts, matched against the name filter and the size
 * limits, then streamed into a temporary file that is renamed into place. An entry that fails does
 * not end the run; it clears one shared flag, which decides Vollstaendig at the end. SchreibeZip
 * goes the other way, from memory to an archive, and gives up at the first failure.
 */
#include "platform/sys/zip_archiv.h"

#include "platform/rtl/textconv.h"

#include <zip.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Folds only the ASCII letters, by adding 32 (u'A' is 65, u'a' is 97), so u"Ä" and u"ä" count as
// different.
bool Gleich(const String& a, const String& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        Char x = a[i], y = b[i];
        if (x >= u'A' && x <= u'Z') x = Char(x + 32);
        if (y >= u'A' && y <= u'Z') y = Char(y + 32);
        if (x != y) return false;
    }
    return true;
}

// The entry's name as parts below the target, or none when it would leave the target.
bool Teile(const std::string& name, std::vector<std::string>& teile) {
    teile.clear();
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    if (name.size() > 1 && name[1] == ':') return false;
    std::string t;
    // Runs one step past the end with a made-up '/' so that the last part is stored too:
    // "a/./b//c.txt" gives a, b, c.txt. A ".." part refuses the whole name, even in "a/../b".
    for (size_t i = 0; i <= name.size(); ++i) {
        const char c = i < name.size() ? name[i] : '/';
        if (c == '/' || c == '\\') {
            if (t == "..") return false;
            if (!t.empty() && t != ".") teile.push_back(t);
            t.clear();
        } else if (c == '\0') {
            return false;
        } else {
            t += c;
        }
    }
    return true;
}

}  // namespace

TZipErgebnis EntpackeZip(const String& archiv, const String& zielordner, const TZipOptionen& o) {
    TZipErgebnis r;
    int fehler = 0;
    zip_t* z = zip_open(StringToUtf8(archiv).c_str(), ZIP_RDONLY, &fehler);
    if (!z) {
        r.Fehler = u"Archiv nicht lesbar: " + archiv;
        return r;
    }
    r.Geoeffnet = true;
    std::error_code ec;
    const fs::path ziel = fs::absolute(fs::path(StringToUtf8(zielordner)), ec);
    fs::create_directories(ziel, ec);
    const long long groesse = [&] {
        std::error_code e2;
        const auto g = fs::file_size(StringToUtf8(archiv), e2);
        return e2 ? 0LL : static_cast<long long>(g);
    }();
    bool alle = true;
    long long pos = 0;
    size_t gesamt = 0;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            alle = false;
            continue;
        }
        const std::string name = st.name;
        std::vector<std::string> teile;
        const bool ordner = !name.empty() && (name.back() == '/' || name.back() == '\\');
        if (!Teile(name, teile)) {
            alle = false;  // leaves the target: refused
            continue;
        }
        // A name such as "./" leaves no parts and means the target itself; it is passed over
        // without counting as a failure.
        if (teile.empty()) continue;
        const String basis = Utf8ToString(teile.back());
        if (!o.NurNamen.empty()) {
            bool gewaehlt = false;
            for (const String& w : o.NurNamen) gewaehlt = gewaehlt || Gleich(w, basis);
            // Entries outside the filter leave alle untouched, and while a filter is set folder
            // entries are not made on their own.
            if (!gewaehlt || ordner) continue;
        }
        fs::path p = ziel;
        if (o.MitOrdnern)
            for (const std::string& t : teile) p /= t;
        else
            p /= teile.back();
        if (ordner) {
            if (o.MitOrdnern) fs::create_directories(p, ec);
            continue;
        }
        if (o.Fortschritt) o.Fortschritt(1, pos, groesse, Utf8ToString(name));
        // The stated size lets an oversized entry be turned down before anything is written. When
        // it is absent, laenge is 0 and the count kept while reading enforces the limits.
        const size_t laenge = (st.valid & ZIP_STAT_SIZE) ? size_t(st.size) : 0;
        if (laenge > o.MaxEintrag || gesamt + laenge > o.MaxGesamt || (!o.Ueberschreiben && fs::exists(p, ec))) {
            alle = false;
            continue;
        }
        fs::create_directories(p.parent_path(), ec);
        // A folder part of the path that is a link would lead elsewhere.
        bool sicher = true;
        fs::path q = ziel;
        for (size_t k = 0; o.MitOrdnern && k + 1 < teile.size(); ++k)
            if (fs::is_symlink(q /= teile[k], ec)) sicher = false;
        zip_file_t* f = sicher ? zip_fopen_index(z, zip_uint64_t(i), 0) : nullptr;
        if (!f) {
            alle = false;
            continue;
        }
        // In the same folder as p, so the later rename does not have to cross file systems.
        const fs::path tmp = p.string() + ".kvteil";
        std::FILE* aus = std::fopen(tmp.c_str(), "wb");
        bool ok = aus != nullptr;
        size_t geschrieben = 0;
        char buf[65536];
        while (ok) {
            const zip_int64_t k = zip_fread(f, buf, sizeof buf);
            if (k < 0) ok = false;
            if (k <= 0) break;
            geschrieben += size_t(k);
            // Counts the bytes really unpacked, since the stated size need not match them.
            if (geschrieben > o.MaxEintrag || gesamt + geschrieben > o.MaxGesamt) ok = false;
            if (ok && std::fwrite(buf, 1, size_t(k), aus) != size_t(k)) ok = false;
            // Scales the unpacked count to archive bytes: with 100000 compressed and 262144
            // unpacked bytes, 65536 written bytes report pos + 25000. Without a stated length
            // there is nothing to divide by, so no call is made.
            if (o.Fortschritt && (st.valid & ZIP_STAT_COMP_SIZE) && laenge > 0)
                o.Fortschritt(2, pos + static_cast<long long>(double(st.comp_size) * double(geschrieben) / double(laenge)),
                              groesse, Utf8ToString(name));
        }
        zip_fclose(f);
        // fclose writes out what stdio still buffers, so a full disk may show only here; it must
        // come before the rename.
        if (aus && std::fclose(aus) != 0) ok = false;
        if (ok) {
            fs::rename(tmp, p, ec);
            if (ec) ok = false;
        }
        if (!ok) {
            fs::remove(tmp, ec);
            alle = false;
            continue;
        }
        // Only finished files use up MaxGesamt; a failed entry's bytes are not counted.
        gesamt += geschrieben;
        if (st.valid & ZIP_STAT_COMP_SIZE) pos += static_cast<long long>(st.comp_size);
        r.Dateien.push_back(Utf8ToString(p.string()));
    }
    zip_discard(z);
    r.Vollstaendig = alle;
    if (!alle) r.Fehler = u"nicht alle Einträge entpackt";
    return r;
}

bool SchreibeZip(const String& archiv, const std::vector<std::pair<std::string, std::string>>& eintraege) {
    int fehler = 0;
    zip_t* z = zip_open(StringToUtf8(archiv).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fehler);
    if (!z) return false;
    for (const auto& [name, inhalt] : eintraege) {
        zip_source_t* q = zip_source_buffer_create(nullptr, 0, 0, nullptr);
        if (!inhalt.empty()) {
            zip_source_free(q);
            void* kopie = std::malloc(inhalt.size());
            std::memcpy(kopie, inhalt.data(), inhalt.size());
            // The last argument hands the block to libzip, which releases it with free(); that is
            // why it comes from malloc.
            q = zip_source_buffer(z, kopie, inhalt.size(), 1);
        }
        if (!q || zip_file_add(z, name.c_str(), q, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            // zip_file_add takes over the source only on success, so after a failure it is still
            // ours to free. zip_discard then drops the archive without writing it.
            if (q) zip_source_free(q);
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}
