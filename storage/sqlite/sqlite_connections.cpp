/*
 * Keeps the SQLite connections of the program, one slot per database kind, indexed by the kind's
 * enum value. InitConnection fills a slot on first use: it joins the caller's folder with the file
 * name of the kind, creates a missing file, opens it and registers the AEHNLICH function. The file
 * names live in one table for the whole process, worked out at the first request. Beside each slot
 * stands a memory of the tables already made on it, which is emptied whenever the connection is
 * replaced or closed. ErzeugeSQLiteDriverListe must run before the list is used, and
 * FreigebeSQLiteDriverListe ends it and forgets the names.
 */
#include "storage/sqlite/sqlite_connections.h"

#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/ssobject.h"
#include "platform/db/db_connection.h"
#include "platform/db/db_error.h"
#include "platform/db/db_funktion.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "storage/storage_hooks.h"


#include <cstdio>

ToSQLiteDriverListe* oSQLiteDriverListe = nullptr;

namespace {

using namespace kv::detail;

// One row of kinds.inc: the kind's name, its German and English file names and its folder. An
// empty folder means none, "*" the program folder, and another text is resolved by
// EinstellungenDir.
struct KindInfo {
    const char16_t* name;
    const char16_t* de;
    const char16_t* en;
    const char16_t* dir;
};

// Expands the same kinds.inc as the enum, so a kind's enum value is also its row here.
constexpr KindInfo kKinds[] = {
#define KV_KIND(n, de, en, dir) {u## #n, de, en, dir},
#include "storage/sqlite/kinds.inc"
#undef KV_KIND
};

// A local static, so it is built at the first call, whatever the order of the other globals. An
// empty entry means that the name has not been worked out yet.
std::array<String, kAnzahlTreiberTabellen>& DateiNamen() {
    static std::array<String, kAnzahlTreiberTabellen> n;
    return n;
}

// AEHNLICH(feldwert, bedingung, feldnr): "1" when the hook finds the field value similar to the
// condition, else "0"; NULL texts read as empty.
void RegistriereFunktionen(TFDConnection& c) {
    // A connection that did not open has no handle to register on. SQLite keeps functions per
    // connection, so each new connection needs this call.
    if (!c.Handle()) return;
    try {
        RegisterSQLTextFunction(c, u"AEHNLICH", 3,
                                [](std::span<const std::optional<std::string_view>> a, std::string& out) {
                                    // The hook is looked up at each call of the SQL function, so
                                    // one that is set after the connection was opened still takes
                                    // effect. Without a hook the answer is "0".
                                    const auto& frage = StorageHooks().Aehnlich;
                                    auto text = [](const std::optional<std::string_view>& v) {
                                        return v ? Utf8ToString(*v) : String();
                                    };
                                    // A NULL or non-numeric third argument reads as field 0.
                                    const Integer feld = a[2] ? StrToIntDef(text(a[2]), 0) : 0;
                                    out = frage && frage(text(a[0]), text(a[1]), feld) ? "1" : "0";
                                    return true;
                                });
    } catch (const EFDDBEngineException& e) {
        // Only logged: the connection stays usable for statements that do without AEHNLICH.
        StorageProtokoll(u"AEHNLICH " + e.Message());
    }
}

// Kinds whose name does not depend on the language; they take the German entry in either case.
bool IstFest(int k) {
    String d = kKinds[k].de;
    return d == u":memory:" || d == u"usertemp.db" || d == u"firmatemp.db" || (k >= eTreiberTabFirma1 && k <= eTreiberTabFirma3);
}

void SetzeFesteNamen() {
    auto& n = DateiNamen();
    for (int k = 0; k < kAnzahlTreiberTabellen; ++k)
        if (IstFest(k)) n[k] = kKinds[k].de;
}

bool IstMem(enumTreiberTabelleGruppe k) {
    return String(kKinds[k].de) == u":memory:";
}

// Mode "wb" would cut an existing file to nothing, so the caller must first make sure that there
// is none. SQLite takes a file of zero bytes as an empty database.
bool LegeLeereDateiAn(const String& name) {
    std::FILE* f = std::fopen(StringToUtf8(name).c_str(), "wb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

}  // namespace

namespace kv::detail {
// The fixed names come back at once; the others stay empty until GetDateiName chooses the language
// again.
void LeereDateiNamen() {
    for (auto& s : DateiNamen()) s.clear();
    SetzeFesteNamen();
}
}  // namespace kv::detail

ToSQLiteDriverListe::ToSQLiteDriverListe() { SetzeFesteNamen(); }

ToSQLiteDriverListe::~ToSQLiteDriverListe() { SchliesseConnections(false, false); }

String ToSQLiteDriverListe::ConnectionName(enumTreiberTabelleGruppe k) {
    // The 11 characters of "UserZuvuzev" give way to "Userdaten", so "UserZuvuzevExtern1" yields
    // "FDConnectionUserdatenExtern1".
    String n = kKinds[k].name;
    if (StartsStr(u"UserZuvuzev", n)) n = u"Userdaten" + n.substr(11);
    return u"FDConnection" + n;
}

String ToSQLiteDriverListe::GetDateiName(enumTreiberTabelleGruppe TreiberTab) {
    auto& n = DateiNamen();
    // The name of this one kind stands for all: while it is empty, the whole table is filled.
    // Later calls do not look at "kv_e.txt" again, so the language stays the same until
    // LeereDateiNamen.
    if (n[eTreiberTabUserEinstellungen].empty()) {
        SetzeFesteNamen();
        bool englisch = FileExists(StorageProgrammOrdner() + u"kv_e.txt");
        for (int k = 0; k < kAnzahlTreiberTabellen; ++k)
            if (!IstFest(k)) n[k] = englisch ? kKinds[k].en : kKinds[k].de;
    }
    return n[TreiberTab];
}

String ToSQLiteDriverListe::GetDateiPfad(enumTreiberTabelleGruppe TreiberTab) {
    String d = kKinds[TreiberTab].dir;
    if (d.empty()) return {};
    if (d == u"*") return StorageProgrammOrdner();
    return EinstellungenDir(d);
}

TFDConnection* ToSQLiteDriverListe::FDConnection(enumTreiberTabelleGruppe k) const { return conns_[k].get(); }

// Looks at the slot only: a connection object whose Open failed still counts as not closed.
bool ToSQLiteDriverListe::ConnectionsGeschlossen() const { return !conns_[eTreiberTabUserZuvuzev]; }

// Finds the slot by comparing pointers; -1 stands for a null pointer or a connection that is not
// in the list.
int ToSQLiteDriverListe::KindVon(const TFDConnection* c) const {
    if (!c) return -1;
    for (int k = 0; k < kAnzahlTreiberTabellen; ++k)
        if (conns_[k].get() == c) return k;
    return -1;
}

// For a connection outside the list the answer is false, so the caller makes its table again.
bool ToSQLiteDriverListe::SchemaGemacht(const TFDConnection* c, const String& plan, Int64 version) const {
    const int k = KindVon(c);
    if (k < 0) return false;
    auto it = schema_[k].find(plan);
    return it != schema_[k].end() && it->second == version;
}

void ToSQLiteDriverListe::MerkeSchema(const TFDConnection* c, const String& plan, Int64 version) {
    // An in-memory database goes with a reopen of its connection while its version may come back.
    const int k = KindVon(c);
    if (k >= 0 && !IstMem(static_cast<enumTreiberTabelleGruppe>(k))) schema_[k][plan] = version;
}

// Only the folder part of DateiPfad counts: "daten/x" leads to "daten/" plus the file name of the
// kind. The result is handed out through aconnection but stays owned by the slot.
void ToSQLiteDriverListe::InitConnection(enumTreiberTabelleGruppe TreiberTab, const String& DateiPfad,
                                         TFDConnection*& aconnection) {
    String datei = GetDateiName(TreiberTab);
    String pfad = PfadText(DateiPfad);
    auto p = pfad.rfind(PathDelim);
    String ordner = p == String::npos ? String() : pfad.substr(0, p + 1);
    String voll = ordner + datei;
    bool neu = false;
    try {
        auto& slot = conns_[TreiberTab];
        if (!slot) {
            slot = std::make_unique<TFDConnection>();
            // These three external kinds may move to another folder during the run; the other
            // kinds keep their connection whatever path is passed. The assignment destroys the old
            // connection, so no pointer to it may be used afterwards.
            neu = true;
        } else if ((TreiberTab == eTreiberTabUserZuvuzevExtern1 || TreiberTab == eTreiberTabUserCallsExtern1 ||
                    TreiberTab == eTreiberTabUserEinstellungenExtern1) &&
                   datei != u":memory:" && slot->Params().Database() != voll) {
            slot = std::make_unique<TFDConnection>();
            neu = true;
        }
        aconnection = slot.get();
        // What was made on the previous connection says nothing about the new one, which may lead
        // to another file.
        if (neu) schema_[TreiberTab].clear();
        if (!neu) {
            StorageMonitor(u"ToSqLiteDriverListe.InitConnections schon da " + datei, 0);
            return;
        }
        StorageMonitor(u"ToSqLiteDriverListe.InitConnections in (" + voll + u")", 1);
        // The connection is opened with ReadWrite, so the file has to be there first. When it
        // cannot be created the slot is emptied again, and the next call makes a new attempt.
        if (!IstMem(TreiberTab) && !FileExists(voll)) {
            StorageProtokoll(u"IC 1 " + voll);
            if (!LegeLeereDateiAn(voll)) {
                StorageMeldung(Uebersetze(u"Datei kann nicht geöffnet werden.") + u" " + voll);
                slot.reset();
                aconnection = nullptr;
                return;
            }
        }
        slot->Close();
        slot->Params().SetDriverID(u"SQLite");
        slot->Params().SetDatabase(IstMem(TreiberTab) ? String(u":memory:") : voll);
        StorageProtokoll(u"IC 2 " + voll);
        slot->Params().SetValues(u"OpenMode", u"ReadWrite");
        slot->Params().SetValues(u"SharedCache", u"false");
        slot->Params().SetValues(u"LockingMode", u"Normal");
        try {
            // The function can be registered only after the opening, which supplies the handle. If
            // either step throws, the user is told and the connection object stays in its slot.
            slot->Open();
            RegistriereFunktionen(*slot);
        } catch (const EFDDBEngineException& e) {
            ProtokolliereAusnahme(u"ToSqLiteDriverListe.InitConnection", voll + u" " + e.Message());
            StorageMeldung(voll + u" " + e.Message());
        }
        StorageMonitor(u"ToSqLiteDriverListe.InitConnections out (" + voll + u")", 2);
    } catch (const Exception& e) {
        ProtokolliereAusnahme(u"ToSqLiteDriverListe.InitConnection", voll + u" " + e.Message());
        StorageMeldung(e.Message());
    }
}

// Destroys the connection object, so pointers handed out by InitConnection or FDConnection end
// with it. The next InitConnection of the kind builds a new one.
void ToSQLiteDriverListe::SchliesseConnection(enumTreiberTabelleGruppe TreiberTab) {
    schema_[TreiberTab].clear();
    auto& slot = conns_[TreiberTab];
    if (!slot) return;
    try {
        slot.reset();
    } catch (...) {
        ProtokolliereAusnahme(u"ToSqLiteDriverListe.SchliesseConnection", ConnectionName(TreiberTab) + u" " + AusnahmeMeldung());
    }
    slot.reset();
}

// nurextern leaves out the kinds of the two guarded blocks. nichtmem spares UserTempMem and its
// two external counterparts, whose contents would vanish with their connections.
void ToSQLiteDriverListe::SchliesseConnections(bool nichtmem, bool nurextern) {
    StorageMonitor(u"ToSqLiteDriverListe.SchliesseConnections in", 1);
    auto zu = [this](int k) { SchliesseConnection(static_cast<enumTreiberTabelleGruppe>(k)); };
    if (!nurextern) {
        zu(eTreiberTabUserTemp);
        if (!nichtmem) zu(eTreiberTabUserTempMem);
        // The numbers here and below are positions in kinds.inc; inserting or moving a kind there
        // shifts them, and these ranges must follow.
        for (int k = 2; k <= 18; ++k) zu(k);
        zu(eTreiberTabDatenAppDOK);
        zu(eTreiberTabDatenAppCall);
        zu(eTreiberTabDatenAppCallLoc);
        zu(eTreiberTabFotos);
        zu(eTreiberTabUserFotos);
    }
    zu(eTreiberTabUserTempExtern1);
    if (!nichtmem) zu(eTreiberTabUserTempMemExtern1);
    for (int k = 23; k <= 42; ++k) zu(k);
    if (!nichtmem) zu(eTreiberTabUserTempMemExtern2);
    for (int k = 44; k <= 62; ++k) zu(k);
    if (!nurextern)
        for (int k = 66; k <= 70; ++k) zu(k);
    StorageProtokoll(u"SC");
    StorageMonitor(u"ToSqLiteDriverListe.SchliesseConnections out", 2);
}

// Leaves these slots empty while the other connections stay open; each comes back at the next
// InitConnection of its kind.
void ToSQLiteDriverListe::SchliesseConnectionsUpdate() {
    for (auto k : {eTreiberTabLabel, eTreiberTabDaten, eTreiberTabFotos, eTreiberTabUserFotos, eTreiberTabLabelExtern1,
                   eTreiberTabDatenExtern1, eTreiberTabFotosExtern1, eTreiberTabLabelExtern2, eTreiberTabDatenExtern2,
                   eTreiberTabFotosExtern2})
        SchliesseConnection(k);
}

void ErzeugeSQLiteDriverListe() {
    if (!oSQLiteDriverListe) oSQLiteDriverListe = new ToSQLiteDriverListe();
}

// The list goes before the names. A list created later starts with the fixed names and chooses the
// language anew.
void FreigebeSQLiteDriverListe() {
    delete oSQLiteDriverListe;
    oSQLiteDriverListe = nullptr;
    kv::detail::LeereDateiNamen();
}
