// A fresh temporary folder as the table engine's program and settings folder, with a fresh SQLite
// connection list. `Schliesse` (at the latest the destructor) frees the list, resets the storage
// hooks and removes the folder; a fixture calls it in TearDown, after closing its own tables and
// before members that hooks installed later may refer to are gone.
#pragma once

#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/storage_hooks.h"

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <unistd.h>

class TTabellenOrdner {
public:
    // `praefix` names the folder; `mehr` may add hooks before they are installed.
    explicit TTabellenOrdner(const std::string& praefix, const std::function<void(TStorageHooks&)>& mehr = {}) {
        dir = std::filesystem::temp_directory_path() /
              (praefix + "_" + std::to_string(::getpid()) + "_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        ordner = Utf8ToString(dir.string()) + u"/";
        TStorageHooks h;
        h.ProgrammOrdner = [this] { return ordner; };
        h.SetupDir = [this](const String&) { return ordner; };
        if (mehr) mehr(h);
        SetStorageHooks(h);
        FreigebeSQLiteDriverListe();
        ErzeugeSQLiteDriverListe();
    }
    ~TTabellenOrdner() { Schliesse(); }
    void Schliesse() {
        if (geschlossen_) return;
        geschlossen_ = true;
        FreigebeSQLiteDriverListe();
        SetStorageHooks({});
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    TTabellenOrdner(const TTabellenOrdner&) = delete;
    TTabellenOrdner& operator=(const TTabellenOrdner&) = delete;

    std::filesystem::path dir;
    String ordner;

private:
    bool geschlossen_ = false;
};
