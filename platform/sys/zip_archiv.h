// Unpacking a ZIP archive into a folder. Every entry lands below the target folder: a name that
// is absolute, holds ".." or a drive letter is refused (and counts as not extracted); links are
// not made, only plain files and folders. Files are written beside their place first and then
// moved in, so an existing link at the place is replaced rather than followed. Any thread.
#pragma once

#include "platform/rtl/types.h"

#include <functional>
#include <string>
#include <vector>

struct TZipOptionen {
    bool MitOrdnern = true;  // keep the folder names stored in the archive; else base names only
    bool Ueberschreiben = true;
    std::vector<String> NurNamen;  // not empty: only entries with these base names (case-blind)
    size_t MaxEintrag = size_t(512) << 20;  // an entry above it is not extracted
    size_t MaxGesamt = size_t(2) << 30;
    // Called before each entry (art 1) and as its bytes are written (art 2): archive position and
    // archive size in bytes (compressed), the entry's name.
    std::function<void(int art, long long pos, long long gesamt, const String& name)> Fortschritt;
};

struct TZipErgebnis {
    bool Geoeffnet = false;
    bool Vollstaendig = false;  // opened and every chosen entry extracted
    std::vector<String> Dateien;  // the files written, full paths
    String Fehler;
};

TZipErgebnis EntpackeZip(const String& archiv, const String& zielordner, const TZipOptionen& o);
// Writes an archive of (name in the archive, content) pairs; for tests and exports. True on success.
bool SchreibeZip(const String& archiv, const std::vector<std::pair<std::string, std::string>>& eintraege);
