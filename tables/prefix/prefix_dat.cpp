/*
 * Stores the prefix tables in SQLite and keeps the in-memory tables in step with them. ToDatPrefix
 * opens and closes the drivers, TdbPrefixTabelle reads and writes the records of one table as byte
 * images, and TPrefixSpeicherSQLite joins a set of these to a TPrefixDatenbank. ErzeugeDatPrefix
 * must run before StartePrefixTabellen, because the tables are opened through oDatPrefix. The
 * start fills an empty stored prefix list from the country file, then loads each table into memory
 * and attaches itself as the store for later changes.
 */
#include "tables/prefix/prefix_dat.h"

#include "core/settings/setups.h"
#include "platform/rtl/sysutils.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_felder.h"
#include "tables/prefix/cty_import.h"
#include "tables/prefix/prefix_image.h"
#include "tables/prefix/prefix_layout.h"
#include "storage/table_family.h"
#include "platform/db/db_query.h"
#include "storage/sqlite/sqlite_driver.h"

#include <cstring>
#include <vector>

ToDatPrefix* oDatPrefix = nullptr;

void ErzeugeDatPrefix() {
    if (!oDatPrefix) oDatPrefix = new ToDatPrefix();
}
// Setting the pointer to null matters: the table class tests it before opening, looking up or
// closing a driver.
void FreigebeDatPrefix() {
    delete oDatPrefix;
    oDatPrefix = nullptr;
}

namespace {

constexpr std::array<Integer, PrefixArten> kKeyAnzahl = {15, 15, 14, 14, 3, 3, 1};
// Both arrays are indexed by kind, so their order must follow enumPrefix. A main key number must
// not exceed the key count of the same kind, as with 7 of 15 in the second place.
constexpr std::array<Byte, PrefixArten> kHauptKey = {15, 7, 14, 14, 3, 1, 1};

int ArtAusName(const String& name) {
    for (int k = 0; k < PrefixArten; ++k)
        if (PrefixTabellenName(k) == name) return k;
    return -1;
}

// Copies n bytes, so p must point to at least that many.
std::vector<std::uint8_t> Bild(const void* p, Integer n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    return {b, b + n};
}

// Column mapper of all prefix tables; the kind follows from the table name.
void PrefixZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver& drv) {
    const int k = ArtAusName(drv.TabelleName);
    if (k < 0 || !buf) return;
    const auto typ = static_cast<enumPrefix>(k);
    const Integer n = PrefixSatzLaenge(typ);
    TPrefix r;
    PrefixAusImage(Bild(buf, n), typ, r);
    if (!InBuffer) {
        // A new row (autore 0) takes the next row id of the table.
        for (const auto& [name, wert] : PrefixSpaltenWerte(r, typ))
            F.SetWert(name, name == u"autore" && r.autore == 0 ? String() : wert);
        return;
    }
    // Rows of this table are identified by ADIFNr, not autore, so there is no number to bring into
    // the image.
    if (typ == ePrefixADIFFarbe) return;
    r.autore = StrToIntDef(F.getWert(String(u"autore")), r.autore);
    const auto img = PrefixZuImage(r, typ);
    std::memcpy(buf, img.data(), img.size());
}

}  // namespace

enumTreiberTabelleGruppe PrefixDatenbankArt(enumPrefix typ) {
    switch (typ) {
        case ePrefixAll: return eTreiberTabUserTempMem;
        case ePrefixEig: return eTreiberTabUserDaten;
        default: return eTreiberTabDaten;
    }
}

// Escapes the LIKE wildcards so that they match themselves: "A_1" becomes "A\_1%". Unescaped, "_"
// would match any character and a delete would hit more rows. The statement using it has to name
// '\' as the escape character, as LoescheBeginnt does.
String PrefixLikeAnfang(const String& anfang) {
    String s;
    for (Char c : anfang) {
        if (c == u'%' || c == u'_' || c == u'\\') s += u'\\';
        s += c;
    }
    return s + u"%";
}

// ---------------------------------------------------------------- ToDatPrefix

ToDatPrefix::~ToDatPrefix() {
    for (int k = 0; k < PrefixArten; ++k) {
        delete Geteilt(k);
        Geteilt(k) = nullptr;
    }
}

// Returns a reference, so that Open, Close and the destructor can change the slot itself. Numbers
// not listed end up at dbTreiberADIF, which is why GetDB checks the range first.
TdbTreiber*& ToDatPrefix::Geteilt(int typ) {
    switch (typ) {
        case ePrefix: return dbTreiberPrefix;
        case ePrefixAll: return dbTreiberPrefixAll;
        case ePrefixEig: return dbTreiberPrefixEig;
        case ePrefixSpecial: return dbTreiberPrefixSpecial;
        case ePrefixCty: return dbTreiberPrefixCty;
        case ePrefixPos: return dbTreiberPrefixPos;
        default: return dbTreiberADIF;
    }
}

// A folder set in Ordner goes before the one from the settings. If both are empty the path stays
// empty, without a slash, so that it does not turn into the root folder.
String ToDatPrefix::Pfad() const {
    String o = Ordner;
    if (o.empty() && oSetups) o = oSetups->DirDaten();
    if (!o.empty() && o.back() != u'/') o += u'/';
    return o;
}

// Opens the kinds whose bits are set in was; 5, for example, means kinds 0 and 2. It stops at the
// first failure and does not close the kinds opened before it.
bool ToDatPrefix::Open(TPrefixMenge was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    for (int k = 0; k < PrefixArten; ++k) {
        if (!(was & (1u << k))) continue;
        const auto typ = static_cast<enumPrefix>(k);
        ToKeys keys;
        for (const auto& d : PrefixKeys(k)) keys.add(static_cast<Byte>(d.Laenge), d.Duplikate, d.Spalten);
        std::vector<String> spalten;
        for (const auto* d : PrefixSpaltenDeklaration(k)) spalten.emplace_back(d);
        const Integer groesse = PrefixSatzLaenge(k);
        const Byte r = initTreiber(TreiberTyp, Geteilt(k), groesse, groesse, GetDatName(k), Pfad() + GetDatName(k),
                                   kKeyAnzahl[static_cast<size_t>(k)], nullptr, false, PrefixDatenbankArt(typ),
                                   typ == ePrefixAll ? eTreiberKonvertNo : eTreiberKonvertStd, spalten, &PrefixZuordnen,
                                   TreiberLocal, nullptr, &keys, nullptr);
        // Only 2 counts as failure; any other answer of initTreiber lets the loop go on.
        if (r == 2) return false;
    }
    return true;
}

void ToDatPrefix::Close(TPrefixMenge was, bool closekomplett, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
    if (closekomplett)
        Korrektur(2, PrefixMenge(ePrefixEig) | PrefixMenge(ePrefixSpecial) | PrefixMenge(ePrefixPos), TreiberTyp,
                  TreiberLocal);
    for (int k = 0; k < PrefixArten; ++k) {
        if (!(was & (1u << k))) continue;
        if (closekomplett && k != ePrefixAll && k != ePrefixADIFFarbe)
            Korrektur(2, 1u << k, TreiberTyp, TreiberLocal);
        SchliesseTreiber(TreiberTyp, Geteilt(k), closekomplett, TreiberLocal);
    }
}

// For SQLite the caller's own driver is the answer and typ is merely range-checked; the shared
// slots serve the other driver types. Null means that the table is not open.
TdbTreiber* ToDatPrefix::GetDB(int typ, enumTreiberTyp TreiberTyp, TdbTreiber* TreiberLocal) {
    if (typ < 0 || typ >= PrefixArten) return nullptr;
    if (TreiberTyp == eTreiberSQLite) return TreiberLocal && TreiberLocal->SqLiteTreiber ? TreiberLocal : nullptr;
    TdbTreiber* t = Geteilt(typ);
    if (!t) return nullptr;
    if (TreiberTyp == eTreiberIsam && !t->IsamTreiber) return nullptr;
    return t;
}

void ToDatPrefix::Korrektur(Byte, TPrefixMenge, enumTreiberTyp TreiberTyp, TdbTreiber*&) {
    // SQLite tables need no correction; the corrections of old record files are not part of this build.
    if (TreiberTyp == eTreiberSQLite || inKorrektur) return;
}

// ---------------------------------------------------------------- TdbPrefixTabelle

TdbPrefixTabelle::TdbPrefixTabelle(enumPrefix typ) : TdbBase(eTreiberSQLite), Typ(typ) {
    // The layout is the prefix module's; outside its run the table stays closed.
    if (oDatPrefix != nullptr && !getDB()) mitopendb = oDatPrefix->Open(PrefixMenge(Typ), TreiberLocal, TreiberTyp);
}

// Closes only what this object opened itself, and only while the layout object still exists.
TdbPrefixTabelle::~TdbPrefixTabelle() {
    if (mitopendb && oDatPrefix) oDatPrefix->Close(PrefixMenge(Typ), false, TreiberLocal, TreiberTyp);
}

TdbTreiber* TdbPrefixTabelle::getDB() {
    return oDatPrefix ? oDatPrefix->GetDB(Typ, TreiberTyp, TreiberLocal) : nullptr;
}

Byte TdbPrefixTabelle::getHauptKeyNr() { return kHauptKey[Typ]; }

String TdbPrefixTabelle::getHauptKeyStr() {
    TdbTreiber* db = getDB();
    if (!db) return {};
    TPrefix r;
    PrefixAusImage(Bild(getPRec(false), PrefixSatzLaenge(Typ)), Typ, r);
    return IntToStr(Typ == ePrefixADIFFarbe ? r.ADIFNr : r.autore);
}

// The table must be open, since the image goes straight into the driver's work buffer, which has
// to hold PrefixSatzLaenge(Typ) bytes.
void TdbPrefixTabelle::NachPuffer(const TPrefix& r) {
    const auto img = PrefixZuImage(r, Typ);
    std::memcpy(SqlTreiber()->WorkBuffer, img.data(), img.size());
}

// Answers the number of the new row, or 0 on failure. The autore of r is ignored: 0 makes the
// column mapper leave that column empty, so the row gets a new id.
Integer TdbPrefixTabelle::Schreibe(const TPrefix& r) {
    if (!getDB()) return 0;
    ClearPrim();
    TPrefix neu = r;
    if (Typ != ePrefixADIFFarbe) neu.autore = 0;
    NachPuffer(neu);
    if (!AddPrim(eDBAddFastChecked, 0)) return 0;
    // An ADIFNr of 0 is answered as 1, because callers take 0 as a failed write.
    if (Typ == ePrefixADIFFarbe) return r.ADIFNr > 0 ? r.ADIFNr : 1;
    // The stored image gets its autore from the row id when it is read (column mapper).
    return SqlTreiber()->GetWorkRefNr();
}

bool TdbPrefixTabelle::FindeNummer(Integer nr) {
    return FindeSatz(IntToStr(nr), getHauptKeyNr(), false, eDBLimit1, {});
}

// The row is looked up first, so that ChangePrim has it as the current one; only then is the
// buffer overwritten with r.
bool TdbPrefixTabelle::Aendere(const TPrefix& r) {
    if (!getDB() || !FindeNummer(Typ == ePrefixADIFFarbe ? r.ADIFNr : r.autore)) return false;
    NachPuffer(r);
    return ChangePrim(eDBChangeStd, 0);
}

bool TdbPrefixTabelle::LoescheZeile(Integer nr) {
    if (!getDB() || !FindeNummer(nr)) return false;
    return Loesche();
}

bool TdbPrefixTabelle::LoescheBeginnt(const String& anfang) {
    if (!getDB()) return false;
    TSqLiteDriver* d = SqlTreiber();
    d->SetZusatzParameter(u"anfang", TDBValue(PrefixLikeAnfang(anfang)));
    // These two tables keep the prefix in two columns, so the pattern is compared with both
    // joined: "AB" and "1" are found by the start "AB1".
    const bool eig = Typ == ePrefixEig || Typ == ePrefixSpecial;
    const bool ok = LoescheSQL(String(eig ? u"(Prefix1 || PrefixZus)" : u"Prefix") + u" LIKE :anfang ESCAPE '\\'");
    // Removed after a failure too, so that later statements of this driver do not carry the
    // parameter.
    d->LoescheZusatzParameter();
    return ok;
}

// False means that neither t nor erg was changed, so LeseAlle can start again with the cursor
// without doubling rows or counts. This is why rows and errors are first collected in locals.
bool TdbPrefixTabelle::LeseAlleDirekt(TPrefixTabelle& t, TPrefixLadeErgebnis& erg) {
    // One query of row id and record image in key order: the start reads some 24,000 rows, and
    // the row-by-row cursor with its column copies took most of the start time.
    TSqLiteDriver* d = SqlTreiber();
    if (!d || !d->FDConnection || !d->Felder.BlobVorhanden) return false;
    const Byte key = getHauptKeyNr();
    String ordnung = d->AufbauOrder(key, u"", true, true);
    // The row id as last sort field gives rows with equal keys a fixed order.
    if (ordnung.empty()) ordnung = u" ORDER BY hrowID";
    else if (ordnung != u" ORDER BY hrowID") ordnung += u",hrowID";
    const Integer n = PrefixSatzLaenge(Typ);
    std::vector<TPrefix> zeilen;
    TPrefixLadeErgebnis e;
    try {
        TFDQuery q(d->FDConnection);
        q.Open(u"SELECT hrowID, Rec FROM " + d->TabelleName + ordnung + u";");
        TField* id = q.FindField(u"hrowID");
        TField* rec = q.FindField(u"Rec");
        if (!id || !rec) return false;
        std::vector<std::uint8_t> bild(static_cast<size_t>(n));
        for (q.First(); !q.Eof(); q.Next()) {
            const Integer nr = id->IsNull() ? 0 : static_cast<Integer>(id->AsLargeInt());
            TPrefix r;
            std::fill(bild.begin(), bild.end(), 0);
            const Int64 gelesen = rec->IsNull() ? 0 : rec->ReadBytes(0, bild.data(), n);
            // A missing or short image counts as damaged instead of being decoded from the zero
            // bytes that fill the rest; the row is skipped and reading goes on.
            if (gelesen < n || !PrefixAusImage(bild, Typ, r)) {
                ++e.Beschaedigt;
                if (e.Fehler.empty())
                    e.Fehler = u"Datensatz " + IntToStr(nr) + u" in " + PrefixTabellenName(Typ) +
                               u" ist beschädigt und wurde übersprungen.";
                continue;
            }
            // Schreibe stores an image with autore 0, so the real number has to come from the row
            // id.
            if (Typ != ePrefixADIFFarbe) r.autore = nr;
            zeilen.push_back(std::move(r));
        }
    } catch (const Exception&) {
        return false;  // the cursor path reads it and reports what fails
    }
    for (auto& r : zeilen) t.Uebernimm(std::move(r));
    erg.Zeilen += static_cast<Integer>(zeilen.size());
    erg.Beschaedigt += e.Beschaedigt;
    if (erg.Fehler.empty()) erg.Fehler = e.Fehler;
    return true;
}

// Adds to t without emptying it; NeuLaden does that beforehand. Damaged rows are counted and
// skipped, and the first one is named in erg. A closed table leaves both unchanged.
void TdbPrefixTabelle::LeseAlle(TPrefixTabelle& t, TPrefixLadeErgebnis& erg) {
    if (!getDB()) return;
    if (LeseAlleDirekt(t, erg)) return;
    const Integer n = PrefixSatzLaenge(Typ);
    for (bool ok = ErstePrim(getHauptKeyNr(), eDBLimitAll, {}); ok; ok = NaechstePrim(getHauptKeyNr())) {
        void* p = getPRec(true);
        TPrefix r;
        if (!p || SqlTreiber()->BlobError != 0 || !PrefixAusImage(Bild(p, n), Typ, r)) {
            ++erg.Beschaedigt;
            if (erg.Fehler.empty())
                erg.Fehler = u"Datensatz " + IntToStr(SqlTreiber()->GetWorkRefNr()) + u" in " + PrefixTabellenName(Typ) +
                             u" ist beschädigt und wurde übersprungen.";
            continue;
        }
        t.Uebernimm(std::move(r));
        ++erg.Zeilen;
    }
}

// ---------------------------------------------------------------- TPrefixSpeicherSQLite

TPrefixSpeicherSQLite::~TPrefixSpeicherSQLite() { Trenne(); }

// Opens either all tables or none: one that stays closed resets those opened before it. A failed
// fill from the country file is only noted in erg.Fehler; the tables are still loaded and the
// answer is true.
bool TPrefixSpeicherSQLite::Verbinde(TPrefixDatenbank& db, const String& ctyDatei, TPrefixStartErgebnis& erg) {
    Trenne();
    for (int k = 0; k < PrefixArten; ++k) {
        tab_[static_cast<size_t>(k)] = std::make_unique<TdbPrefixTabelle>(static_cast<enumPrefix>(k));
        if (!tab_[static_cast<size_t>(k)]->IstOffen()) {
            erg.Fehler = u"Die Tabelle " + PrefixTabellenName(k) + u" konnte nicht geöffnet werden.";
            for (auto& t : tab_) t.reset();
            return false;
        }
    }
    TdbPrefixTabelle& pl = *tab_[ePrefix];
    TdbPrefixTabelle& cty = *tab_[ePrefixCty];
    if (pl.Anzahl() == 0 && !ctyDatei.empty()) {
        TPrefixDatenbank neu;
        TCtyErgebnis ce;
        if (!LeseCtyDatei(ctyDatei, neu, ce)) {
            erg.Fehler = ce.Fehler;
        } else {
            TCacheKlammer klammerPl(pl, true, false);
            TCacheKlammer klammerCty(cty, true, false);
            bool ok = true;
            // Schreibe answers 0 on failure, which ends this loop and keeps the next one from
            // starting.
            for (Integer i = 0; i < neu[ePrefix].Anzahl() && ok; ++i) ok = pl.Schreibe(neu[ePrefix].Zeile(i)) != 0;
            for (Integer i = 0; i < neu[ePrefixCty].Anzahl() && ok; ++i) ok = cty.Schreibe(neu[ePrefixCty].Zeile(i)) != 0;
            // A failed fill is rolled back so that the next start tries again.
            ok = klammerCty.Ende(ok) && ok;
            // Ende stands before && so that it runs even when ok is already false; the other way
            // round a failed fill would leave the bracket without its end. A failure in the second
            // table also reaches this one through ok.
            ok = klammerPl.Ende(ok) && ok;
            erg.Gefuellt = ok;
            if (!ok) erg.Fehler = u"Die Präfixtabellen konnten nicht aus der Länderdatei gefüllt werden.";
        }
    }
    // Must be set before the loop, as NeuLaden does nothing without it.
    db_ = &db;
    for (int k = 0; k < PrefixArten; ++k) {
        const auto typ = static_cast<enumPrefix>(k);
        // The store is detached while the table is filled from it, so that loading cannot write
        // rows back, and attached again afterwards.
        db[typ].Speicher = nullptr;
        erg.Geladen[static_cast<size_t>(k)] = NeuLaden(typ);
        db[typ].Speicher = this;
    }
    return true;
}

// Detaches the in-memory tables before closing the stored ones, so that none still points to a
// store without tables. Their loaded rows stay. As db_ is a plain pointer, the database must live
// until this has run.
void TPrefixSpeicherSQLite::Trenne() {
    if (db_)
        for (auto& t : db_->t)
            if (t.Speicher == this) t.Speicher = nullptr;
    db_ = nullptr;
    for (auto& t : tab_) t.reset();
}

TPrefixLadeErgebnis TPrefixSpeicherSQLite::NeuLaden(enumPrefix typ) {
    TPrefixLadeErgebnis erg;
    if (!db_ || !tab_[typ]) return erg;
    (*db_)[typ].LeereCache();
    tab_[typ]->LeseAlle((*db_)[typ], erg);
    return erg;
}

// Writes the row and also takes it into the in-memory table under its new number, whereas
// SpeichereNeu below writes to the store alone. A failed write leaves memory unchanged.
Integer TPrefixSpeicherSQLite::SchreibeDirekt(enumPrefix typ, const TPrefix& r) {
    if (!tab_[typ]) return 0;
    const Integer nr = tab_[typ]->Schreibe(r);
    if (nr != 0 && db_) {
        TPrefix z = r;
        if (typ != ePrefixADIFFarbe) z.autore = nr;
        (*db_)[typ].Uebernimm(std::move(z));
    }
    return nr;
}

Integer TPrefixSpeicherSQLite::SpeichereNeu(enumPrefix typ, const TPrefix& r) {
    return tab_[typ] ? tab_[typ]->Schreibe(r) : 0;
}
bool TPrefixSpeicherSQLite::SpeichereAenderung(enumPrefix typ, const TPrefix& r) {
    return tab_[typ] && tab_[typ]->Aendere(r);
}
bool TPrefixSpeicherSQLite::SpeichereLoeschen(enumPrefix typ, Integer autore) {
    return tab_[typ] && tab_[typ]->LoescheZeile(autore);
}
bool TPrefixSpeicherSQLite::SpeichereLoeschenBeginnt(enumPrefix typ, const String& anfang) {
    return tab_[typ] && tab_[typ]->LoescheBeginnt(anfang);
}
// Success is judged by counting the rows afterwards, not by an answer of LeereTabelle.
bool TPrefixSpeicherSQLite::SpeichereLeeren(enumPrefix typ) {
    if (!tab_[typ]) return false;
    tab_[typ]->LeereTabelle(false);
    return tab_[typ]->Anzahl() == 0;
}

namespace {
std::unique_ptr<TPrefixSpeicherSQLite>& ProgrammSpeicher() {
    static std::unique_ptr<TPrefixSpeicherSQLite> s;
    return s;
}
}  // namespace

bool StartePrefixTabellen(TPrefixStartErgebnis& erg) {
    auto& s = ProgrammSpeicher();
    if (!s) s = std::make_unique<TPrefixSpeicherSQLite>();
    // The stored tables fill the program's tables; the country file is read only to fill them.
    if (s->Verbinde(PrefixDatenbankFuerSpeicher(true), CtyDatei(), erg)) return true;
    // Clears the flag again, so that the next PrefixDatenbank call can fall back to the country
    // file if the list in memory is empty.
    PrefixDatenbankFuerSpeicher(false);
    s.reset();
    return false;
}

// Call it before FreigebeDatPrefix, because the destructors of the tables close their drivers
// through oDatPrefix and skip this once it is gone.
void BeendePrefixTabellen() { ProgrammSpeicher().reset(); }
