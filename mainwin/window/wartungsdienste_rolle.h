// Backup and updates (kv_maintenance) as the main window reaches them: the backup engine, the
// weekday backup when the program ends, the support program and the search queries sent to the
// maker's statistics.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

class TCustomForm;

class IWartungsdienste {
public:
    virtual ~IWartungsdienste() = default;
    // The backup engine: a backup (backup true) or a restore, of the automatic backups when
    // `automatisch`; modal over owner. UI thread.
    virtual void DoBackupRestore(TCustomForm* owner, bool backup, bool automatisch) = 0;
    // The automatic backup of the database files (TBackupAutoFkt.Backup): with `automatisch` at
    // once without asking, else after the question "Autobackup durchführen?"; `erzwingen` also
    // when one ran today. The synchronisation runs it before it replaces files. UI thread.
    virtual void BackupAuto(bool automatisch, bool erzwingen) = 0;
    // The weekday backup after all tables closed, while the main window is destroyed. UI thread.
    virtual void AutoBackup() = 0;
    // The question for the backup weekdays (from the right-hand panel when `vonrechts`). UI thread.
    virtual void Autobackhinweis_Wochentage(bool vonrechts) = 0;
    // Starts the support program when the main window is destroyed. UI thread.
    virtual void StartSupportCenter() = 0;
    // A search query to the maker's statistics (only while the user allows it). UI thread.
    virtual void SendeSuchabfrage(Integer browid, const String& suchbegriff, const String& sql) = 0;
};

// Until backup and updates are there: no weekday backup, no support program, no query sent, and
// the backup choice and the backup before a synchronisation say that the module is missing.
class TWartungsdiensteNull : public IWartungsdienste {
public:
    void DoBackupRestore(TCustomForm* owner, bool backup, bool automatisch) override;
    void BackupAuto(bool automatisch, bool erzwingen) override;
    void AutoBackup() override {}
    void Autobackhinweis_Wochentage(bool) override {}
    void StartSupportCenter() override {}
    void SendeSuchabfrage(Integer, const String&, const String&) override {}
};

TRolle<IWartungsdienste>& WartungsdiensteRolle();
inline IWartungsdienste& Wartungsdienste() { return WartungsdiensteRolle()(); }
