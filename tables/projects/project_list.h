// ToProjecte: the program-wide keeper of the projects open for the whole program: the active
// logbook, the active label design, a private object for logbook names, and the built-in default
// column list of a logbook. Reached through oProjecte.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"
#include "storage/db_base.h"
#include "storage/project/project_records.h"
#include "storage/project/project_tables.h"

class TdbProject;

class ToProjecte : public TObject {
public:
    ToProjecte();
    // Frees only the private name object; the main window closes the active ones first.
    ~ToProjecte() override;
    ToProjecte(const ToProjecte&) = delete;
    ToProjecte& operator=(const ToProjecte&) = delete;

    // The active logbook; created on first use and then on the first logbook in key order 1.
    TdbProject* getAktProject();
    // Makes logbook Nr the active one. A number that is not in the table is refused: the result
    // is false and the object and GlobAktProject stay as they were. Nr 0 chooses none.
    bool setAktProject(Integer Nr, bool altspeichern);
    void reloadAktProject(Integer Nr);
    void AktProjectNil() { aktProject = nullptr; }
    void closeAktProject();

    // The active label design.
    TdbProject* getAktLabel();
    bool setAktLabel(const String& Gruppe, const String& Name);
    void closeAktLabel();
    void ReopenAktLabel();

    // Writes row nr (1 to 56) of the built-in column table into LBFelder[nr - 1], or all 56 rows
    // when nr is 0; any other nr writes nothing. Rows 48 to 50 hold the award columns only for
    // eProjectAuswertung.
    void InitProjectKV3(Byte nr, TLBFeld* LBFelder, enumProject eProj) const;

    // The logbook choice list: "Name  (file)" per logbook in key order sort (0: the setting, then
    // key 1); Listeindex the 0-based line of the active logbook, else 0.
    void getListeLogs(TStrings& Liste, Integer& Listeindex, Byte sort);
    // Name of the logbook whose QSO file belongs to importdatei; importdatei itself when none.
    String GetKVLogName(const String& importdatei);

    // Start-up: makes logbook nr active. An empty logbook table first gets the logbook
    // "Neues Log" with the defaults of a new logbook; a number that is not in the table falls
    // back to the first logbook. Answers GlobAktProject (-1 when nothing could be opened).
    Integer StartAktProject(Integer nr);

    TdbProject* aktProject = nullptr;
    TdbProject* aktLabel = nullptr;
    TdbProject* dbProjectIntern = nullptr;
    Integer GlobAktProject = 0;
    TLBFeld KV3LBFelder[100]{};
    TdbBase* IsamProject = nullptr;

private:
    TdbProject* NeuesObjekt(enumProject art) const;
    Integer StartAktProjectPrim(Integer nr);
    void LabelDateinameReparatur();
};

extern ToProjecte* oProjecte;
// The project list; a reach outside its module's start and end stops a debug build.
ToProjecte& Projecte();
// Module start and end: creates the one instance (and registers the repair of the project
// tables with the table engine), and frees it.
void ErzeugeProjecte();
void FreigebeProjecte();
