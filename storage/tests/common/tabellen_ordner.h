// The folder and connections of a table test: a fresh temporary folder as the table engine's
// program and settings folder, a fresh SQLite connection list, and the engine's message boxes and
// trace lines captured. It is the one place that sets the storage hooks for tests; the table tests
// take all of this from here. `Schliesse` (at the latest the destructor) frees the list, resets
// the hooks and removes the folder; a fixture calls it in TearDown, after closing its own tables
// and before members that hooks installed later may refer to are gone.
#pragma once

#include "platform/db/db_connection.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/storage_hooks.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

class TTabellenOrdner {
public:
    // `praefix` names the folder; `mehr` may add hooks before they are installed.
    explicit TTabellenOrdner(const std::string& praefix, const std::function<void(TStorageHooks&)>& mehr = {}) {
        dir = std::filesystem::temp_directory_path() /
              (praefix + "_" + std::to_string(::getpid()) + "_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        ordner = Utf8ToString(dir.string()) + u"/";
        hooks_.ProgrammOrdner = [this] { return ordner; };
        hooks_.SetupDir = [this](const String&) { return ordner; };
        hooks_.Meldung = [this](const String& s) { meldungen.push_back(s); };
        hooks_.SQLMonitor = [this](const String& s, int, bool) { monitor.push_back(s); };
        Erweitere(mehr);
        FreigebeSQLiteDriverListe();
        ErzeugeSQLiteDriverListe();
    }
    ~TTabellenOrdner() { Schliesse(); }
    TTabellenOrdner(const TTabellenOrdner&) = delete;
    TTabellenOrdner& operator=(const TTabellenOrdner&) = delete;

    void Schliesse() {
        if (geschlossen_) return;
        geschlossen_ = true;
        FreigebeSQLiteDriverListe();
        SetStorageHooks({});
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Changes or adds hooks on top of the installed ones.
    void Erweitere(const std::function<void(TStorageHooks&)>& mehr) {
        if (mehr) mehr(hooks_);
        SetStorageHooks(hooks_);
    }
    // Every settings folder ("DirDaten", ...) becomes the sub-folder of its name; the named ones
    // are created.
    void Unterordner(std::initializer_list<const char*> anlegen) {
        for (const char* f : anlegen) std::filesystem::create_directories(dir / f);
        Erweitere([this](TStorageHooks& h) { h.SetupDir = [this](const String& feld) { return ordner + feld + u"/"; }; });
    }
    // A fresh connection list on the same folder, as after a restart of the program.
    void NeueVerbindungen() {
        FreigebeSQLiteDriverListe();
        ErzeugeSQLiteDriverListe();
    }
    Integer Scalar(const String& sql, enumTreiberTabelleGruppe art = eTreiberTabUserZuvuzev) const {
        TFDConnection* c = oSQLiteDriverListe->FDConnection(art);
        return static_cast<Integer>(c->ExecSQLScalar(sql).AsLargeInt());
    }
    bool MonitorHat(const std::u16string& teil) const {
        for (const auto& m : monitor)
            if (m.find(teil) != String::npos) return true;
        return false;
    }

    std::filesystem::path dir;
    String ordner;
    std::vector<String> meldungen;  // the engine's message boxes
    std::vector<String> monitor;    // its trace lines

private:
    TStorageHooks hooks_;
    bool geschlossen_ = false;
};
