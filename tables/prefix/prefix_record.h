// Prefix records and the in-memory prefix tables they live in.
#pragma once

#include "platform/rtl/types.h"

#include <array>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

// Table kinds, in this order.
enum enumPrefix : Byte {
    ePrefix = 0,          // "KVPREFIX" prefix list
    ePrefixAll = 1,       // "KVPREFIXall" combined table
    ePrefixEig = 2,       // "KVPREFEE" own prefixes
    ePrefixSpecial = 3,   // "KVPREFES" special prefixes
    ePrefixCty = 4,       // "KVPREFEC" country-file prefixes and full calls
    ePrefixPos = 5,       // "KVPRP" map label positions
    ePrefixADIFFarbe = 6, // "KVA" colour per ADIF number
};
inline constexpr int PrefixArten = 7;

// The QSO fields the prefix finder and the call split read (TdbQSO fields 1, 2, 19, 20, 3).
struct TPrefixQSO {
    String Datum;  // "yyyy-mm-dd"
    String Call;
    String Name;
    String QTH;
    String DXCC;
};

// Table name of a kind; empty for values outside 0 to 6.
String PrefixTabellenName(int typ);

// One prefix row. The fields hold the values of the stored images (TPrefix, TPrefixEig,
// TPrefixCty); the widths of the image fields are applied by the setters of TdbPrefix.
// Kinds ePrefixEig/ePrefixSpecial keep the whole prefix (Prefix1 + PrefixZus, 14 characters)
// in Prefix; the country file keeps seit/bis as day numbers (0 = open).
struct TPrefix {
    String Prefix;
    String DXCC;
    String Menue;
    String WAZ;
    String ITU;
    String Continent;
    String Country;  // Country1 + Country2 (41), 20 on the country file
    String QSLBureau;
    String LOC;
    Byte globusx = 0;
    Byte globusy = 0;
    Integer seit = 0;
    Integer bis = 0;
    Integer DXCC2bis = 0;
    float gLaenge = 0;
    String DXCC2;
    float Breite = 0;
    Char VonChar = 0;
    SmallInt ADIFNr = 0;
    String wiePref;
    bool inoff = false;
    SmallInt ZeitZ = 0;
    String Bemerk;
    Integer autore = 0;
    Integer DXCC3bis = 0;
    String DXCC3;
    String WAE;
    Char sel = 0;
    Char istPref = 0;
    // ePrefixPos / ePrefixADIFFarbe
    Integer PosOffsetX = 0;
    Integer PosOffsetY = 0;
    Integer Groesse = 0;
    double Long = 0;
    double Lat = 0;
    Byte Farbe = 0;

    bool operator==(const TPrefix&) const = default;
};

// Field widths of the stored images.
namespace kv::detail {
inline constexpr int BreitePrefix = 6;
inline constexpr int BreitePrefixLang = 14;  // own, special, country file
inline constexpr int BreiteCountry = 41;
inline constexpr int BreiteCountryCty = 20;
}  // namespace kv::detail

// The key columns of the prefix tables that the look-ups use.
enum class enumPrefixKey : Byte {
    Prefix,        // "Prefix" (own/special: "Prefix1,PrefixZus")
    DXCCPrefix,    // "DXCC,Prefix"
    PrefixMenue,   // "Prefix,Menue"
    CountryPrefix, // "Country,Prefix"
    SelDXCC,       // "sel,DXCC"
    WAE,           // "WAE"
    ADIFNr,        // "ADIFNr"
    WiePref,       // "wiePref"
    UPrefix,       // "u,Prefix"
    Autore,        // "autore"
};
inline constexpr int PrefixKeyAnzahl = 10;

// The stored table behind an in-memory prefix table. Each write reaches it first; the in-memory
// row follows only when the stored write succeeded. Add answers the stored autore, 0 on failure.
class TPrefixSpeicher {
public:
    virtual ~TPrefixSpeicher() = default;
    virtual Integer SpeichereNeu(enumPrefix typ, const TPrefix& r) = 0;
    virtual bool SpeichereAenderung(enumPrefix typ, const TPrefix& r) = 0;
    virtual bool SpeichereLoeschen(enumPrefix typ, Integer autore) = 0;
    virtual bool SpeichereLoeschenBeginnt(enumPrefix typ, const String& anfang) = 0;
    virtual bool SpeichereLeeren(enumPrefix typ) = 0;
};

// One prefix table held in memory: rows in insertion order, sorted views per key built on
// demand. Every write raises the table's and the program-wide change count, by which all
// prefix caches notice that they are stale.
class TPrefixTabelle {
public:
    explicit TPrefixTabelle(enumPrefix typ) : typ_(typ) {}
    enumPrefix Typ() const { return typ_; }

    // A read-only table refuses every write (Add, Change, Delete answer false/0).
    bool NurLesen = false;
    // The rows belong to an old record file (the repair works only there).
    bool AlteDatei = false;
    // The stored table the rows are a cache of (none: memory only).
    TPrefixSpeicher* Speicher = nullptr;

    // Adds a row; the table gives autore (ePrefixADIFFarbe keeps the caller's number in
    // ADIFNr). Answers the new autore, or 0 when the table is read-only.
    Integer Add(TPrefix r);
    // Writes the row with the same autore (ADIFNr on ePrefixADIFFarbe); false when there is none.
    bool Change(const TPrefix& r);
    bool Delete(Integer autore);
    // Deletes every row whose Prefix begins with the text; answers the count.
    Integer DeletePrefixBeginnt(const String& anfang);
    void Leere();
    // Takes a row read from the stored table as it is (its autore kept); no write to the store.
    void Uebernimm(TPrefix r);
    // Empties the cache without touching the store.
    void LeereCache();

    Integer Anzahl() const { return static_cast<Integer>(rows_.size()); }
    const TPrefix& Zeile(Integer i) const { return rows_[static_cast<size_t>(i)]; }
    const TPrefix* FindeAutore(Integer autore) const;

    // Row positions in the order of a key.
    const std::vector<Integer>& Sortiert(enumPrefixKey k) const;
    // First position (in key order) whose key is at least the given parts; Anzahl() when none.
    Integer UntereGrenze(enumPrefixKey k, const String& a, const String& b = String()) const;
    // The key parts of a row.
    std::array<String, 2> Schluessel(enumPrefixKey k, const TPrefix& r) const;
    // The key parts of a row where they are its own texts (the second null for a one-part key);
    // both null for the derived keys (SelDXCC, ADIFNr, UPrefix, Autore), read through Schluessel.
    static std::pair<const String*, const String*> SchluesselTexte(enumPrefixKey k, const TPrefix& r);

    // Whether a row's Prefix is exactly the text: a set of the prefixes, made again after a change
    // (counts as a look-up).
    bool HatPrefix(const String& p) const;

    // Change count of this table.
    UInt64 Stand() const { return stand_; }
    // Count of index look-ups, for tests of the caches.
    mutable Integer Zugriffe = 0;

private:
    void Geaendert();

    enumPrefix typ_;
    std::vector<TPrefix> rows_;
    Integer naechsteAutore_ = 1;
    UInt64 stand_ = 1;
    mutable std::array<std::vector<Integer>, PrefixKeyAnzahl> sort_;
    mutable std::array<UInt64, PrefixKeyAnzahl> sortStand_{};
    mutable std::unordered_set<String> prefixe_;
    mutable UInt64 prefixeStand_ = 0;
};

// Program-wide change count of all prefix tables; the caches of ToPrefix and TdbPrefix compare it.
UInt64 PrefixTabellenStand();

// The set of the seven prefix tables a finder works on.
struct TPrefixDatenbank {
    std::array<TPrefixTabelle, PrefixArten> t{
        TPrefixTabelle(ePrefix), TPrefixTabelle(ePrefixAll), TPrefixTabelle(ePrefixEig),
        TPrefixTabelle(ePrefixSpecial), TPrefixTabelle(ePrefixCty), TPrefixTabelle(ePrefixPos),
        TPrefixTabelle(ePrefixADIFFarbe)};
    TPrefixTabelle& operator[](enumPrefix k) { return t[k]; }
    const TPrefixTabelle& operator[](enumPrefix k) const { return t[k]; }
};

// The program's prefix tables. On first use the prefix list is built from the country file
// ("cty/cty.csv" in the program folder, or the file set with SetzeCtyDatei) when it is empty.
TPrefixDatenbank& PrefixDatenbank();
// The same tables for the stored-table start, which fills them itself: true skips the country
// file on first use, false (a failed start) lets the next PrefixDatenbank() read it.
TPrefixDatenbank& PrefixDatenbankFuerSpeicher(bool gefuellt);
void SetzeCtyDatei(const String& pfad);
String CtyDatei();
