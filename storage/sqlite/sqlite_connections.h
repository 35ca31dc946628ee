// The database kinds and the connection list: one SQLite file per kind, one connection per kind
// for the whole run, opened on the first table of the kind.
#pragma once

#include "platform/rtl/types.h"

#include <array>
#include <memory>
#include <unordered_map>

class TFDConnection;

enum enumTreiberTabelleGruppe {
#define KV_KIND(n, de, en, dir) eTreiberTab##n,
#include "storage/sqlite/kinds.inc"
#undef KV_KIND
};
inline constexpr int kAnzahlTreiberTabellen = 71;
static_assert(eTreiberTabFirmaTempMem == kAnzahlTreiberTabellen - 1);

class ToSQLiteDriverListe {
public:
    ToSQLiteDriverListe();
    ~ToSQLiteDriverListe();
    ToSQLiteDriverListe(const ToSQLiteDriverListe&) = delete;
    ToSQLiteDriverListe& operator=(const ToSQLiteDriverListe&) = delete;

    // File name of a kind (":memory:" for the in-memory kinds); German or English names, chosen
    // once per run by "kv_e.txt" in the program folder.
    String GetDateiName(enumTreiberTabelleGruppe TreiberTab);
    // The usual folder of a kind; empty for the in-memory and external kinds.
    String GetDateiPfad(enumTreiberTabelleGruppe TreiberTab);
    // The connection of a kind, opened on first use in the folder part of DateiPfad; nullptr
    // when the database file cannot be created.
    void InitConnection(enumTreiberTabelleGruppe TreiberTab, const String& DateiPfad, TFDConnection*& aconnection);
    void SchliesseConnection(enumTreiberTabelleGruppe TreiberTab);
    void SchliesseConnections(bool nichtmem, bool nurextern);
    void SchliesseConnectionsUpdate();
    // True while the logbook connection is closed.
    bool ConnectionsGeschlossen() const;

    // The connection field of a kind (nullptr when empty).
    TFDConnection* FDConnection(enumTreiberTabelleGruppe TreiberTab) const;
    // The tables made on a connection of the list, by the statements that make them (`plan`),
    // each with the file's schema version right after; forgotten with the connection. Made
    // answers true only while the file's schema version is still that one.
    bool SchemaGemacht(const TFDConnection* c, const String& plan, Int64 version) const;
    void MerkeSchema(const TFDConnection* c, const String& plan, Int64 version);
    // The field name used in protocol lines ("FDConnectionUserZuvuzev", ...).
    static String ConnectionName(enumTreiberTabelleGruppe TreiberTab);

private:
    int KindVon(const TFDConnection* c) const;

    std::array<std::unique_ptr<TFDConnection>, kAnzahlTreiberTabellen> conns_;
    std::array<std::unordered_map<String, Int64>, kAnzahlTreiberTabellen> schema_;
};

// The one connection list of the program (nullptr before it is created and after it is freed).
extern ToSQLiteDriverListe* oSQLiteDriverListe;
void ErzeugeSQLiteDriverListe();
void FreigebeSQLiteDriverListe();

namespace kv::detail {
// Forgets the file names worked out for this run (program end; tests).
void LeereDateiNamen();
}
