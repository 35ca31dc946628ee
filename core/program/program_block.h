// The program block of korvane: folder check, program and data folder, restart guard, the
// single-instance lock, the main window, the cursors and the message loop.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

// The program folder: the folder of the program's own files (SucheProgrammOrdner), ending with
// the path separator; never the current folder of the process. Empty until the block sets it.
extern String PfadProg;

// Empties PfadProg for its lifetime when asked (a table of another product opens with its own
// folder), and always puts it back.
class TPfadProgLeer {
public:
    explicit TPfadProgLeer(bool leeren) : aktiv_(leeren), alt_(PfadProg) {
        if (aktiv_) PfadProg.clear();
    }
    ~TPfadProgLeer() {
        if (aktiv_) PfadProg = alt_;
    }
    TPfadProgLeer(const TPfadProgLeer&) = delete;
    TPfadProgLeer& operator=(const TPfadProgLeer&) = delete;

private:
    bool aktiv_;
    String alt_;
};

// What the block asks of the layers above it (main window, folders, message boxes, cursors).
struct TProgrammBlockDienste {
    // The folder of the program's own files, or empty when they are missing; empty hook:
    // SucheProgrammOrdner. The block tests it for the marker itself.
    std::function<String()> ProgrammOrdner;
    // The data folder of the installation for the program folder and generation ("6").
    std::function<String(const String& pfadProg, const String& generation)> GetKorvanePfadDaten;
    // Error box (already translated text).
    std::function<void(const String&)> qkFehler;
    // The standard message box for the instance notice (already translated text).
    std::function<void(const String&)> Hinweis;
    // Creates the main window (opens the databases, loads the settings); false when that failed.
    std::function<bool()> ErzeugeHauptfenster;
    std::function<void()> FreigebeHauptfenster;
    std::function<void()> RegistriereCursor;
    // Runs the message loop until the program ends.
    std::function<void()> Nachrichtenschleife;
    // Frees the start window controller when it still exists.
    std::function<void()> FreigebeStartfenster;
    // The local clock; empty: the system clock.
    std::function<TDateTime()> Jetzt;
};

enum class TProgrammEnde {
    Normal,            // the message loop ran and ended
    FalscherOrdner,    // the program folder or its marker is missing
    Neustartsperre,    // a start of the same day less than 20 seconds ago
    LaeuftBereits,     // another instance holds the lock
    KeinHauptfenster,  // the main window could not be created
};

// Runs the block. The single-instance lock is taken before the main window is created, so a
// second instance never opens the databases of the first.
TProgrammEnde KorvaneProgrammBlock(const TProgrammBlockDienste& d);

// The name of the instance lock.
inline constexpr const char16_t* kInstanzMutex = u"Korvane 7";

// The restart guard on its own: true when "start.tmp" in the data folder records a start of the
// same day less than 20 seconds from now (either direction); otherwise rewrites the file with now.
bool NeustartGesperrt(const String& datenOrdner, TDateTime jetzt);
