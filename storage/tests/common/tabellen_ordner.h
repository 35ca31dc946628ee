// The folder and connections of a table test: a fresh temporary folder as the table engine's
// program folder and as every settings folder, a fresh SQLite connection list, and the engine's
// error boxes and trace lines captured. It is the one place that sets the storage hooks and the
// folders for tests; the table tests take all of this from here. `Schliesse` (at the latest the destructor) frees the list, resets
// the hooks and removes the folder; a fixture calls it in TearDown, after closing its own tables
// and before members that hooks installed later may refer to are gone.
#pragma once

#include "foundation/einstellungen_hooks.h"
#include "foundation/folder_list.h"
#include "foundation/message_boxes.h"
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
        VerzeichnisHooks().ProgrammOrdner = [this] { return ordner; };
        // The folders stand in for the settings' record, whichever settings object a test uses.
        getDirsVorher_ = EinstellungenHooks().getDirs;
        setDirsVorher_ = EinstellungenHooks().setDirs;
        dirs_ = VerzeichnisDirsIn(ordner);
        EinstellungenHooks().getDirs = [this] { return dirs_; };
        EinstellungenHooks().setDirs = [this](const TVerzeichnisDirs& d) { dirs_ = d; };
        boxenVorher_ = MessageDialogHooks();
        TMessageDialogHooks m = boxenVorher_;
        m.Fehler = [this](const String& s) { meldungen.push_back(s); };
        SetMessageDialogHooks(m);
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
        StorageHooks() = {};
        SetMessageDialogHooks(boxenVorher_);
        EinstellungenHooks().getDirs = getDirsVorher_;
        EinstellungenHooks().setDirs = setDirsVorher_;
        VerzeichnisHooks().ProgrammOrdner = nullptr;
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Changes or adds hooks on top of the installed ones.
    void Erweitere(const std::function<void(TStorageHooks&)>& mehr) {
        if (mehr) mehr(hooks_);
        StorageHooks() = hooks_;
    }
    // Every settings folder ("DirDaten", ...) becomes the sub-folder of its name; the named ones
    // are created.
    void Unterordner(std::initializer_list<const char*> anlegen) {
        for (const char* f : anlegen) std::filesystem::create_directories(dir / f);
        for (const char16_t* f : {u"DirDaten", u"DirEinstellungen", u"DirZuvuzev", u"DirStatistik", u"DirBackup", u"DirHilfe",
                                  u"DirContest", u"DirExport", u"DirDiplom", u"DirWAV_Prog", u"DirWAV_Daten", u"DirTemp",
                                  u"DirEMailQSL", u"DirUpdate", u"DirImport", u"DirHotImport", u"DirBildertauschQSL",
                                  u"DirEQSLKarten", u"DirBildertauschOP", u"DirEtc", u"DirLotW", u"AutobackupPfad"})
            *VerzeichnisFeld(dirs_, f) = ordner + f + u"/";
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
    TVerzeichnisDirs dirs_;
    std::function<TVerzeichnisDirs()> getDirsVorher_;
    std::function<void(const TVerzeichnisDirs&)> setDirsVorher_;
    TMessageDialogHooks boxenVorher_;
    bool geschlossen_ = false;
};
