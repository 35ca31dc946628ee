// The prefix tables on the table engine: ToDatPrefix (layout, open and close per kind), the table
// object of one stored kind, and the store that keeps the in-memory prefix tables as its cache.
#pragma once

#include "storage/dat_base.h"
#include "storage/db_base.h"
#include "tables/prefix/prefix_record.h"

#include <array>
#include <memory>

// A set of table kinds (bit k for kind k).
using TPrefixMenge = unsigned;
constexpr TPrefixMenge PrefixMenge(enumPrefix k) { return 1u << static_cast<unsigned>(k); }
inline constexpr TPrefixMenge PrefixMengeAlle = (1u << PrefixArten) - 1;

class ToDatPrefix : public ToDatBase {
public:
    ~ToDatPrefix() override;

    // Opens the kinds of the set in kind order; stops at the first failure.
    bool Open(TPrefixMenge was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
    void Close(TPrefixMenge was, bool closekomplett, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
    // The caller's driver with SQLite, else the shared driver of the kind; none when the kind of
    // the driver does not match.
    TdbTreiber* GetDB(int typ, enumTreiberTyp TreiberTyp, TdbTreiber* TreiberLocal);
    String GetDatName(int typ) const { return PrefixTabellenName(typ); }
    // Corrections of old record files; none on SQLite tables (record-file corrections not built).
    void Korrektur(Byte art, TPrefixMenge was, enumTreiberTyp TreiberTyp, TdbTreiber*& TreiberLocal);

    // Folder of the table files (the data folder of the settings when empty).
    String Ordner;
    bool inKorrektur = false;
    TdbTreiber* dbTreiberPrefix = nullptr;
    TdbTreiber* dbTreiberPrefixAll = nullptr;
    TdbTreiber* dbTreiberPrefixEig = nullptr;
    TdbTreiber* dbTreiberPrefixSpecial = nullptr;
    TdbTreiber* dbTreiberPrefixCty = nullptr;
    TdbTreiber* dbTreiberPrefixPos = nullptr;
    TdbTreiber* dbTreiberADIF = nullptr;

private:
    TdbTreiber*& Geteilt(int typ);
    String Pfad() const;
};

extern ToDatPrefix* oDatPrefix;
void ErzeugeDatPrefix();
void FreigebeDatPrefix();

// Database kind of a table kind.
enumTreiberTabelleGruppe PrefixDatenbankArt(enumPrefix typ);

// Result of reading a stored table into its cache.
struct TPrefixLadeErgebnis {
    Integer Zeilen = 0;       // rows taken
    Integer Beschaedigt = 0;  // rows skipped because their record image is damaged
    String Fehler;            // empty, or the first damaged row
};

// The stored table of one kind, on SQLite, with its own driver.
class TdbPrefixTabelle : public TdbBase {
public:
    explicit TdbPrefixTabelle(enumPrefix typ);
    ~TdbPrefixTabelle() override;
    TdbPrefixTabelle(const TdbPrefixTabelle&) = delete;
    TdbPrefixTabelle& operator=(const TdbPrefixTabelle&) = delete;

    bool IstOffen() { return getDB() != nullptr; }
    enumPrefix GetTyp() const { return Typ; }

    TdbTreiber* getDB() override;
    void reload_(bool, bool, bool) override {}
    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override;

    // Adds a row (image and value columns); answers the autore the table gave it (the caller's
    // number on the colour table), 0 on failure.
    Integer Schreibe(const TPrefix& r);
    // Rewrites the row with the same autore (Nr on the colour table).
    bool Aendere(const TPrefix& r);
    bool LoescheZeile(Integer nr);
    // Deletes every row whose prefix begins with the text (taken literally, also "%" and "_").
    bool LoescheBeginnt(const String& anfang);
    Integer Anzahl() { return Zaehle({}, u"*"); }
    // Reads every row into the table, skipping (and reporting) rows with a damaged image.
    void LeseAlle(TPrefixTabelle& t, TPrefixLadeErgebnis& erg);

private:
    bool LeseAlleDirekt(TPrefixTabelle& t, TPrefixLadeErgebnis& erg);
    bool FindeNummer(Integer nr);
    void NachPuffer(const TPrefix& r);

    enumPrefix Typ;
    bool mitopendb = false;
};

// Result of connecting the in-memory prefix tables to their stored tables.
struct TPrefixStartErgebnis {
    bool Gefuellt = false;  // the stored tables were filled from the country file now
    String Fehler;          // empty, or why a table could not be opened or filled
    std::array<TPrefixLadeErgebnis, PrefixArten> Geladen{};
};

// The stored tables behind a TPrefixDatenbank: every write of the in-memory tables reaches the
// stored table first; the in-memory rows are a cache read from the stored tables.
class TPrefixSpeicherSQLite : public TPrefixSpeicher {
public:
    TPrefixSpeicherSQLite() = default;
    ~TPrefixSpeicherSQLite() override;
    TPrefixSpeicherSQLite(const TPrefixSpeicherSQLite&) = delete;
    TPrefixSpeicherSQLite& operator=(const TPrefixSpeicherSQLite&) = delete;

    // Opens all stored tables; when the prefix list is empty, fills it and the country-file table
    // from the country file in one write bracket; then reads every stored table into db and
    // attaches itself. False when a table cannot be opened (db then stays as it was).
    bool Verbinde(TPrefixDatenbank& db, const String& ctyDatei, TPrefixStartErgebnis& erg);
    // Detaches db and closes the tables.
    void Trenne();
    // Reads the stored table of a kind into the cache again.
    TPrefixLadeErgebnis NeuLaden(enumPrefix typ);
    // Writes a row straight to the stored table and into the cache; answers the autore.
    Integer SchreibeDirekt(enumPrefix typ, const TPrefix& r);

    TdbPrefixTabelle* Tabelle(enumPrefix typ) { return tab_[typ].get(); }

    Integer SpeichereNeu(enumPrefix typ, const TPrefix& r) override;
    bool SpeichereAenderung(enumPrefix typ, const TPrefix& r) override;
    bool SpeichereLoeschen(enumPrefix typ, Integer autore) override;
    bool SpeichereLoeschenBeginnt(enumPrefix typ, const String& anfang) override;
    bool SpeichereLeeren(enumPrefix typ) override;

private:
    TPrefixDatenbank* db_ = nullptr;
    std::array<std::unique_ptr<TdbPrefixTabelle>, PrefixArten> tab_;
};

// The text for "LIKE … ESCAPE '\'" that matches values beginning with `anfang` literally.
String PrefixLikeAnfang(const String& anfang);

// Program start and end: connects the program's prefix tables (PrefixDatenbank) to their stored
// tables, filling these from the country file (CtyDatei) when they are empty.
bool StartePrefixTabellen(TPrefixStartErgebnis& erg);
void BeendePrefixTabellen();
