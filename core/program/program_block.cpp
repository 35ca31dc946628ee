/*
 * Takes the program from the folder check to the release of its windows in one straight sequence,
 * which several steps can end early with their own TProgrammEnde value. Work of the higher layers
 * comes in as hooks; an unset hook is skipped or replaced by a default. The order matters: the
 * data folder is derived from PfadProg, and the restart guard and the lock exception both look for
 * files in the data folder. The small helpers turn a time into the text of the guard's file and
 * back.
 */
#include "core/program/program_block.h"

#include "foundation/dictionary.h"
#include "foundation/program_folder.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/named_mutex.h"
#include "platform/sys/paths.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

String PfadProg;

namespace {

std::string Zwei(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

// "yyyymmdd" and "hhmmss" of a local time.
std::string DatumText(TDateTime t) {
    Word y, m, d;
    DecodeDate(t, y, m, d);
    char b[16];
    std::snprintf(b, sizeof b, "%04d%02d%02d", y, m, d);
    return b;
}

std::string ZeitText(TDateTime t) {
    Word h, mi, s, ms;
    DecodeTime(t, h, mi, s, ms);
    return Zwei(h) + Zwei(mi) + Zwei(s);
}

int Sekunden(TDateTime t) {
    Word h, mi, s, ms;
    DecodeTime(t, h, mi, s, ms);
    return h * 3600 + mi * 60 + s;
}

// Seconds since midnight of a "hhmmss" text; -1 when it is not one.
int SekundenAusText(const std::string& s) {
    if (s.size() != 6) return -1;
    for (char c : s)
        if (c < '0' || c > '9') return -1;
    // Length and digits are checked by now, so std::stoi cannot throw. "235959" gives 23 * 3600 +
    // 59 * 60 + 59 = 86399.
    int h = std::stoi(s.substr(0, 2)), m = std::stoi(s.substr(2, 2)), sec = std::stoi(s.substr(4, 2));
    if (h > 23 || m > 59 || sec > 59) return -1;
    return h * 3600 + m * 60 + sec;
}

std::string Utf8(const String& s) { return StringToUtf8(s); }

}  // namespace

bool NeustartGesperrt(const String& datenOrdner, TDateTime jetzt) {
    const std::string datei = Utf8(datenOrdner + u"start.tmp");
    {
        std::ifstream in(datei, std::ios::binary);
        if (in) {
            std::vector<std::string> zeilen;
            std::string z;
            while (std::getline(in, z)) {
                // The file is written with "\r\n" but getline cuts only at "\n"; a leftover "\r"
                // would make the time seven characters long and SekundenAusText would reject it.
                if (!z.empty() && z.back() == '\r') z.pop_back();
                zeilen.push_back(z);
            }
            if (zeilen.size() == 1 && zeilen[0].size() >= 8 && zeilen[0].compare(0, 8, DatumText(jetzt)) == 0) {
                const int gespeichert = SekundenAusText(zeilen[0].substr(8, 255));
                // With "120000" stored (43200), a start at 12:00:19 differs by 19 and is blocked,
                // one at 12:00:20 passes. A blocked start leaves the file as it is, so the wait
                // counts from the last start that passed.
                if (gespeichert >= 0 && std::abs(Sekunden(jetzt) - gespeichert) < 20) return true;
            }
        }
    }
    // Rewrite beside the old file and rename over it; a failure is ignored.
    const std::string neu = datei + ".neu";
    {
        std::ofstream out(neu, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << DatumText(jetzt) << ZeitText(jetzt) << "\r\n";
        if (!out) return false;
    }
    // The inner block has closed the stream by now, so the complete file takes over the old name.
    std::rename(neu.c_str(), datei.c_str());
    return false;
}

TProgrammEnde KorvaneProgrammBlock(const TProgrammBlockDienste& d) {
    // Folder check: the program's own files are where the build or the install put them.
    const String prog = IncludeTrailingPathDelimiter(d.ProgrammOrdner ? d.ProgrammOrdner() : SucheProgrammOrdner());
    if (prog.empty() || !FileExists(prog + kProgrammMarker)) {
        if (d.qkFehler) d.qkFehler(Uebersetze(u"Falsches Verzeichnis! Kopieren Sie die Dateien in das Korvane -Verzeichnis."));
        return TProgrammEnde::FalscherOrdner;
    }
    PfadProg = prog;
    String daten = d.GetKorvanePfadDaten ? d.GetKorvanePfadDaten(PfadProg, u"6") : PfadProg;
    daten = IncludeTrailingPathDelimiter(daten);

    const TDateTime jetzt = d.Jetzt ? d.Jetzt() : Now();
    if (NeustartGesperrt(daten, jetzt)) return TProgrammEnde::Neustartsperre;

    // Lives until the function returns, so it outlasts the message loop and the release of the
    // main window.
    kv::sys::NamedMutex sperre(kInstanzMutex);
    // With this file in the data folder the lock is not even tried, so several instances can run
    // side by side.
    if (!FileExists(daten + u"kvmehrfach.dat")) {
        if (!sperre.TryLock() && sperre.AlreadyHeld()) {
            if (d.Hinweis) d.Hinweis(Uebersetze(u"Anwendung läuft bereits."));
            return TProgrammEnde::LaeuftBereits;
        }
        // Any other failure to make the lock: go on without it.
    }

    // An unset hook counts as success. On false the release hooks below do not run.
    if (d.ErzeugeHauptfenster && !d.ErzeugeHauptfenster()) return TProgrammEnde::KeinHauptfenster;
    if (d.RegistriereCursor) d.RegistriereCursor();
    if (d.Nachrichtenschleife) d.Nachrichtenschleife();
    if (d.FreigebeStartfenster) d.FreigebeStartfenster();
    if (d.FreigebeHauptfenster) d.FreigebeHauptfenster();
    return TProgrammEnde::Normal;
}
