// The project store: logbook definitions, award evaluations, label designs with their templates,
// examples and notes. ToDatProject is the layout of this family: names, folders, record sizes,
// keys, key builders, SQLite columns and field mappers of each kind; it opens and closes the
// tables and hands out the driver record a table object uses.
#pragma once

#include "platform/rtl/types.h"
#include "storage/dat_base.h"
#include "storage/db_treiber.h"
#include "storage/project/project_records.h"
#include "storage/table_types.h"

#include <cstdint>
#include <functional>

enum enumProject {
    eProjectProject,
    eProjectProjectKv2,
    eProjectAuswertung,
    eProjectLabel,
    eProjectLabelVorlage,
    eProjectLabelVorlage2,
    eProjectLabelBsp,
    eProjectLabelTemp,
    eProjectLabelNotiz,
    eProjectVorlageNotiz,
    eProjectAuswertungNotiz,
    eProjectProjectTemp,
};
constexpr int kAnzahlProjectArten = 12;
using enumsetProject = std::uint32_t;  // bit n = kind n
constexpr enumsetProject ProjectSet(enumProject e) { return enumsetProject{1} << e; }
constexpr bool ProjectIn(enumsetProject s, enumProject e) { return (s & ProjectSet(e)) != 0; }

// The service of a later layer the project store needs; the settings (label program, its data
// folder, quick close) come through EinstellungenHooks.
struct TProjectHooks {
    // tables.projects: TdbProject.Korrektur(pass) on a fresh table object of the kind (number 0,
    // no flush). Unset: no correction passes.
    std::function<void(enumProject kind, int pass, enumTreiberTyp TreiberTyp)> TabellenKorrektur;
};
TProjectHooks& ProjectHooks();

// The driver type of a table shared with the label program, asked for as t: a SQLite request
// follows the label program's generation (ToDBFkt.TestTSTreiber); a take-over keeps its own type.
enumTreiberTyp LabelTreiberTyp(enumTreiberTyp t);

class ToDatProject : public ToDatBase {
public:
    ToDatProject() = default;
    ~ToDatProject() override;
    ToDatProject(const ToDatProject&) = delete;
    ToDatProject& operator=(const ToDatProject&) = delete;

    bool Open(enumsetProject was, TdbTreiber*& TreiberLocal, Integer Nr, enumTreiberTyp TreiberTyp);
    void Close(enumsetProject was, bool closekomplett, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
    TdbTreiber* GetDB(enumProject was, enumTreiberTyp TreiberTyp, TdbTreiber*& TreiberLocal, bool TestTreiber);
    String GetDatName(enumProject was) const;
    void Korrektur(enumDBKorrektur eK, enumsetProject was, enumTreiberTyp TreiberTyp, TdbTreiber*& TreiberLocal);

    // The table's base name and its folder as opened (kind 7 with its number).
    String TabellenName(enumProject was, Integer Nr) const;
    String Ordner(enumProject was, enumTreiberTyp TreiberTyp) const;

    bool inKorrektur = false;
    TdbTreiber* dbTreiberProject = nullptr;
    TdbTreiber* dbTreiberProjectKv2 = nullptr;
    TdbTreiber* dbTreiberAuswertung = nullptr;
    TdbTreiber* dbTreiberAuswertungNotiz = nullptr;
    TdbTreiber* dbTreiberLabel = nullptr;
    TdbTreiber* dbTreiberLabelTemp = nullptr;
    TdbTreiber* dbTreiberLabelBsp = nullptr;
    TdbTreiber* dbTreiberLabelVorlage = nullptr;
    TdbTreiber* dbTreiberLabelVorlage2 = nullptr;
    TdbTreiber* dbTreiberLabelNotiz = nullptr;
    TdbTreiber* dbTreiberVorlageNotiz = nullptr;

private:
    TdbTreiber*& TreiberFeld(enumProject was);
    bool OeffneArt(enumProject was, TdbTreiber*& TreiberLocal, Integer Nr, enumTreiberTyp TreiberTyp);
    void NachFrischemOeffnen(enumProject was, TdbTreiber* feld, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
    bool labelKorrekturGelaufen_ = false;
};

extern ToDatProject* oDatProject;
void ErzeugeDatProject();
void FreigebeDatProject();

// Key builders of the indexed-file tables (record, key number) -> key text.
String ProjectKey(const void* rec, Integer keynr);
String ProjectKv2Key(const void* rec, Integer keynr);
String AuswertungKey(const void* rec, Integer keynr);
String LabelNotizKey(const void* rec, Integer keynr);
String LabelKey(const void* rec, Integer keynr);

// Stored lengths of the records with a trailing block; false when the block length is out of range.
bool ProjectRecSize(const TRecProject& r, Integer& laenge);
bool LabelRecSize(const TRecLabel& r, Integer& laenge);
bool LabelNotizRecSize(const TRecLabelNotiz& r, Integer& laenge);

// The web-service passwords of a project record live in the credential store, filed under
// service "Korvane" and account "Projekt <autore> <field>". Passwort answers the stored one.
enum enumProjectPasswort { ePwEqsl, ePwLotw, ePwOnlineLog, ePwLotwTqsl };
// An empty pw removes the stored one. When the store cannot be reached the user is told (melden)
// and nothing is kept.
bool SetzeProjectPasswort(const TRecProject& r, enumProjectPasswort p, const String& pw, String* fehler = nullptr,
                          bool melden = true);
bool ProjectPasswort(const TRecProject& r, enumProjectPasswort p, String& pw, String* fehler = nullptr);
// Moves old values of the password fields into the credential store and clears each field that
// was stored; a value the store did not take stays in the buffer (false), the writer clears it.
bool PasswoerterAuslagern(TRecProject& r, bool melden = true);
