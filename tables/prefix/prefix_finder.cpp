/*
 * Resolves call signs, entity codes and area codes to rows of the in-memory prefix tables through
 * TdbPrefix, a cursor over the table of one kind. Suche starts a walk in a sort order, Naechste
 * advances it, and Lade copies the row into iRec (as found) and neuRec (working copy); setters
 * change neuRec, and Add and Change write it to the table. FindePrefix tries own, country-file and
 * special rows, then FindePrefixKuerzend shortens the call, PruefePrefix tests each candidate and
 * PruefeTreffer follows references to other rows. Answers are left in neuRec, so the next look-up
 * overwrites them. PruefeCacheStand must run before a memo is read.
 */
#include "tables/prefix/prefix_finder.h"

#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/services.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "tables/prefix/prefix_object.h"

#include <algorithm>
#include <charconv>
#include <ctime>

namespace {

using kv::detail::BreiteCountry;
using kv::detail::BreiteCountryCty;

String Gross(const String& s) { return Strings().AnsiUpperCase(s); }
String Trim(const String& s) { return Strings().trim(s); }
String Cut(const String& s, size_t n) { return s.substr(0, n); }
// Tests ASCII capitals only, so lower-case text never matches; FindePrefix therefore upper-cases
// its input first.
bool IstB(Char c) { return c >= u'A' && c <= u'Z'; }
bool IstZ(Char c) { return c >= u'0' && c <= u'9'; }
bool IstBZ(Char c) { return IstB(c) || IstZ(c); }
bool IstWild(Char c) { return c == u'?' || c == u'#' || c == u'~'; }

// These groups decide which fields and searches a kind has; the accessors and look-ups below test
// them and answer empty or false for the others.
bool IstP(enumPrefix t) { return t == ePrefix || t == ePrefixAll; }
bool IstE(enumPrefix t) { return t == ePrefixEig || t == ePrefixSpecial; }
bool IstPE(enumPrefix t) { return IstP(t) || IstE(t); }
bool IstPEC(enumPrefix t) { return IstPE(t) || t == ePrefixCty; }

Integer DatumAus(std::u16string_view s) { return Dates().DateStringToDate(s, u"dd.mm.yyyy"); }

// Today's date, read from the clock at most once a second (the date service reads the time
// zone on every call).
Integer HeuteGepuffert(bool utc) {
    // Slot 0 holds the local day and slot 1 the UTC day. Each thread has its own pair, so no lock
    // is needed.
    static thread_local std::time_t zuletzt[2] = {0, 0};
    static thread_local Integer tag[2] = {0, 0};
    const std::time_t jetzt = std::time(nullptr);
    const int i = utc ? 1 : 0;
    if (jetzt != zuletzt[i]) {
        tag[i] = utc ? Dates().TodayUTC() : Dates().Today();
        zuletzt[i] = jetzt;
    }
    return tag[i];
}
Integer HeuteUTC() { return HeuteGepuffert(true); }
Integer Heute() { return HeuteGepuffert(false); }

String Adif3(Integer n) { return Strings().Str(n, 3); }

// Country name given out for the code JW instead of the one in its row. FindeCachePrim and
// FindeDXCC both store it in the dictionary, so it does not matter which of them fills the entry.
const String JWName = u"Svalboard / Bear Isl.";

}  // namespace

TdbPrefix::TdbPrefix(enumPrefix typ) : TdbPrefix(typ, PrefixDatenbank()) {}

// Keeps a pointer to db, which must outlive the object. For ePrefixAll this is more than a
// binding: the table is emptied and filled again from the other kinds, so creating such an object
// is costly and disturbs anyone who is reading that table.
TdbPrefix::TdbPrefix(enumPrefix typ, TPrefixDatenbank& db) : Typ(typ), db_(&db) {
    if (Typ != ePrefixAll) return;
    // The combined table: the prefix list, then the special prefixes, then the own prefixes;
    // an own prefix marked as a prefix replaces every entry that it begins.
    auto& ziel = Tabelle();
    ziel.Leere();
    const auto& liste = (*db_)[ePrefix];
    for (Integer i : liste.Sortiert(enumPrefixKey::Prefix)) {
        TPrefix r = liste.Zeile(i);
        ziel.Add(r);
    }
    auto kopiere = [&](enumPrefix von) {
        TdbPrefix quelle(von, *db_);
        const auto& q = quelle.Tabelle();
        const auto v = q.Sortiert(enumPrefixKey::Prefix);
        for (Integer i : v) {
            quelle.SetRecPrefixES(q.Zeile(i));
            // The deletion must come before Add, because the new row begins with its own prefix
            // and would be removed too. An own prefix AB marked J removes AB, AB1 and ABC; an own
            // AB1 sorts after AB, is added later and so survives.
            if (von == ePrefixEig && quelle.IstPref() == u'J') ziel.DeletePrefixBeginnt(quelle.Prefix());
            Clear();
            CopyFromEig(quelle);
            Add(eDBAddFastChecked);
        }
    };
    kopiere(ePrefixSpecial);
    kopiere(ePrefixEig);
    Clear();
}

TdbPrefix::~TdbPrefix() = default;

// ---------------------------------------------------------------- record

void TdbPrefix::Clear() {
    // Resetting hatZeile_ as well matters: Delete refuses to work without a loaded row, and
    // FindePrefixPrim no longer answers from iRec.
    iRec = TPrefix{};
    neuRec = TPrefix{};
    hatZeile_ = false;
}

// Stores neuRec as a new row; a number of 0 from the table means it was not taken, and both
// records then stay as they were. After success iRec equals neuRec, so a following Change or
// Delete addresses the new row.
bool TdbPrefix::Add(enumDBAddTyp) {
    TPrefix r = neuRec;
    const Integer nr = Tabelle().Add(r);
    if (nr == 0) return false;
    // Rows of the colour table are identified by ADIFNr, so the number returned there is not a new
    // autore.
    if (Typ != ePrefixADIFFarbe) neuRec.autore = nr;
    iRec = neuRec;
    hatZeile_ = true;
    return true;
}

// Writes neuRec over the row that iRec identifies, so the row must have been loaded or added
// before. The colour table is searched by ADIFNr, the other kinds by autore; a row that no longer
// exists gives false and leaves both records unchanged.
bool TdbPrefix::Change(enumDBChangeTyp) {
    auto& t = Tabelle();
    if (Typ == ePrefixADIFFarbe) {
        bool da = false;
        for (Integer i = 0; i < t.Anzahl() && !da; ++i) da = t.Zeile(i).ADIFNr == iRec.ADIFNr;
        if (!da) return false;
    } else if (!t.FindeAutore(iRec.autore)) {
        return false;
    }
    TPrefix r = neuRec;
    // The row number comes from iRec, so a different autore set in neuRec cannot direct the write
    // to another row.
    r.autore = iRec.autore;
    if (!t.Change(r)) return false;
    iRec = neuRec;
    return true;
}

// Clears the records only after the table has removed the row; on failure the object keeps the
// loaded row.
bool TdbPrefix::Delete() {
    if (!hatZeile_ || !Tabelle().Delete(iRec.autore)) return false;
    Clear();
    return true;
}

// A field that the kind does not have reads as empty or zero and ignores writes, here and in the
// accessors below. Setters change neuRec only, and the table sees the value with Add or Change.
// Conditions such as Typ <= ePrefixPos depend on the order of the kinds in enumPrefix.
String TdbPrefix::Prefix() const { return Typ <= ePrefixPos ? neuRec.Prefix : String(); }
void TdbPrefix::SetPrefix(const String& s) {
    if (Typ > ePrefixPos) return;
    neuRec.Prefix = Cut(s, IstE(Typ) || Typ == ePrefixCty ? kv::detail::BreitePrefixLang : kv::detail::BreitePrefix);
}
String TdbPrefix::Country() const { return IstPEC(Typ) ? neuRec.Country : String(); }
void TdbPrefix::SetCountry(const String& s) {
    if (IstPEC(Typ)) neuRec.Country = Cut(s, Typ == ePrefixCty ? BreiteCountryCty : BreiteCountry);
}
// Expands to the getter and setter of a text field. Bed is the condition on Typ under which the
// field exists, and Breite is the length to which the setter cuts, without any report.
#define KV_TEXTFELD(Get, Set, Feld, Breite, Bed)                   \
    String TdbPrefix::Get() const { return Bed ? neuRec.Feld : String(); } \
    void TdbPrefix::Set(const String& s) {                          \
        if (Bed) neuRec.Feld = Cut(s, Breite);                      \
    }
KV_TEXTFELD(Loc, SetLoc, LOC, 6, IstPEC(Typ))
KV_TEXTFELD(Continent, SetContinent, Continent, 2, IstPEC(Typ))
KV_TEXTFELD(ITU, SetITU, ITU, 2, IstPEC(Typ))
KV_TEXTFELD(WAZ, SetWAZ, WAZ, 2, IstPEC(Typ))
KV_TEXTFELD(WAE, SetWAE, WAE, 6, IstPE(Typ))
KV_TEXTFELD(Menue, SetMenue, Menue, 3, IstPE(Typ))
KV_TEXTFELD(QSLBureau, SetQSLBureau, QSLBureau, 8, IstP(Typ))
KV_TEXTFELD(Bemerk, SetBemerk, Bemerk, 24, IstPE(Typ))
KV_TEXTFELD(DXCC, SetDXCC, DXCC, 6, Typ <= ePrefixPos)
KV_TEXTFELD(DXCC2, SetDXCC2, DXCC2, 6, IstPE(Typ))
KV_TEXTFELD(DXCC3, SetDXCC3, DXCC3, 6, IstPE(Typ))
KV_TEXTFELD(wiePref, SetwiePref, wiePref, 6, IstPE(Typ))
#undef KV_TEXTFELD
#define KV_FELD(T, Get, Set, Feld, Bed)                          \
    T TdbPrefix::Get() const { return Bed ? neuRec.Feld : T{}; } \
    void TdbPrefix::Set(T v) {                                   \
        if (Bed) neuRec.Feld = v;                                \
    }
KV_FELD(Integer, seit, SetSeit, seit, IstPEC(Typ))
KV_FELD(Integer, bis, SetBis, bis, IstPEC(Typ))
KV_FELD(Integer, DXCC2bis, SetDXCC2Bis, DXCC2bis, IstPE(Typ))
KV_FELD(Integer, DXCC3bis, SetDXCC3Bis, DXCC3bis, IstPE(Typ))
KV_FELD(Char, VonChar, SetVonChar, VonChar, IstPE(Typ))
KV_FELD(Char, IstPref, SetIstPref, istPref, IstPEC(Typ))
KV_FELD(Char, Sel, SetSel, sel, IstPE(Typ))
KV_FELD(bool, InOff, SetInOff, inoff, IstPE(Typ))
KV_FELD(Integer, autore, setAutore, autore, IstPEC(Typ))
KV_FELD(Integer, PosOffsetX, SetPosOffsetX, PosOffsetX, Typ == ePrefixPos)
KV_FELD(Integer, PosOffsetY, SetPosOffsetY, PosOffsetY, Typ == ePrefixPos)
KV_FELD(Integer, Groesse, SetGroesse, Groesse, Typ == ePrefixPos)
KV_FELD(double, Long, SetLong, Long, Typ == ePrefixPos)
KV_FELD(double, Lat, SetLat, Lat, Typ == ePrefixPos)
KV_FELD(Byte, Farbe, SetFarbe, Farbe, Typ == ePrefixADIFFarbe)
#undef KV_FELD
Integer TdbPrefix::Nummer() const { return Typ == ePrefixPos ? neuRec.autore : 0; }
Integer TdbPrefix::ADIFNr() const { return Typ <= ePrefixADIFFarbe ? neuRec.ADIFNr : 0; }
void TdbPrefix::SetADIFNr(Integer i) {
    if (Typ <= ePrefixADIFFarbe) neuRec.ADIFNr = static_cast<SmallInt>(i);
}

// Loads a row from outside as if a search had found it. A wrong kind is ignored and the previous
// row stays. The walk position is not moved, so Naechste would still continue from the last
// search. The same holds for the two setters that follow.
void TdbPrefix::SetRecPrefixP(const TPrefix& r) {
    if (!IstP(Typ)) return;
    neuRec = iRec = r;
    hatZeile_ = true;
}
void TdbPrefix::SetRecPrefixES(const TPrefix& r) {
    if (!IstE(Typ)) return;
    neuRec = iRec = r;
    hatZeile_ = true;
}
void TdbPrefix::SetRecPrefixCty(const TPrefix& r) {
    if (Typ != ePrefixCty) return;
    neuRec = iRec = r;
    hatZeile_ = true;
}

// Converts the working record into the layout of the prefix list, cutting the long prefix to the
// width used there. Fields not copied, such as ADIFNr, seit and bis, keep their defaults, so a
// caller that needs the number sets it afterwards, as FindePrefixEigSpec does. Kinds without such
// data give an empty record.
TPrefix TdbPrefix::GetRecToPrefix() const {
    if (IstP(Typ)) return neuRec;
    TPrefix r;
    if (!IstE(Typ) && Typ != ePrefixCty) return r;
    r.Prefix = Cut(neuRec.Prefix, kv::detail::BreitePrefix);
    r.DXCC = neuRec.DXCC;
    r.WAZ = neuRec.WAZ;
    r.ITU = neuRec.ITU;
    r.Continent = neuRec.Continent;
    r.LOC = neuRec.LOC;
    // Own and special rows already have the list's country width; only the country-file name can
    // be longer.
    r.Country = IstE(Typ) ? neuRec.Country : Cut(neuRec.Country, 30);
    if (IstE(Typ)) r.WAE = neuRec.WAE;
    r.istPref = neuRec.istPref;
    return r;
}

// Copies only the fields listed, so validity dates, references and the row number do not reach the
// target. A target that is neither own nor special stays unchanged, because SetRecPrefixES ignores
// it.
void TdbPrefix::CopyToEig(TdbPrefix& dbPrefixEig) const {
    if (!IstP(Typ)) return;
    TPrefix r;
    r.Prefix = neuRec.Prefix;
    r.DXCC = neuRec.DXCC;
    r.WAZ = neuRec.WAZ;
    r.ITU = neuRec.ITU;
    r.Continent = neuRec.Continent;
    r.LOC = neuRec.LOC;
    r.Country = neuRec.Country;
    r.WAE = neuRec.WAE;
    r.istPref = neuRec.istPref;
    dbPrefixEig.SetRecPrefixES(r);
}

void TdbPrefix::CopyFromEig(const TdbPrefix& dbPrefixEig) {
    TPrefix r = dbPrefixEig.GetRecToPrefix();
    // The mark "E::" takes 3 of the 24 characters, so at most 21 of the original remark remain.
    // Rows from the country file get "C::" instead.
    r.Bemerk = Cut(u"E::" + dbPrefixEig.Bemerk(), 24);
    SetRecPrefixP(r);
}

void TdbPrefix::CopyFromCty(const TdbPrefix& dbPrefixCty) {
    TPrefix r = dbPrefixCty.GetRecToPrefix();
    r.Bemerk = u"C::";
    SetRecPrefixP(r);
}

// ---------------------------------------------------------------- searching

bool TdbPrefix::Lade(Integer pos) {
    // pos counts in the sort order of the walk, and v turns it into a row index. Outside the range
    // nothing changes, neither the loaded row nor the walk position.
    const auto& v = Tabelle().Sortiert(walkKey_);
    if (pos < 0 || pos >= static_cast<Integer>(v.size())) return false;
    walkPos_ = pos;
    iRec = neuRec = Tabelle().Zeile(v[static_cast<size_t>(pos)]);
    hatZeile_ = true;
    return true;
}

// Starts a walk and loads its first hit; without a hit the loaded row stays.
// eDBSearchCheckedGleich limits the walk to equal keys and beginntMit to keys with that beginning.
// Every other mode only sets the starting point and runs to the end of the table, so callers must
// compare the hit themselves: with rows DJ and DL, a search for DK loads DL.
bool TdbPrefix::Suche(enumPrefixKey key, const String& a, const String& b, bool zweiTeile, enumDBSearch gleich,
                      std::function<bool(const TPrefix&)> extra, bool beginntMit) {
    // Values are compared as they are: a "%" typed into a value is a character, never a pattern.
    auto& t = Tabelle();
    walkKey_ = key;
    walkExtra_ = std::move(extra);
    walkBed_ = beginntMit ? TWalkBed::Beginnt : gleich == eDBSearchCheckedGleich ? TWalkBed::Gleich : TWalkBed::Keine;
    walkZweiTeile_ = zweiTeile;
    if (walkBed_ != TWalkBed::Keine) {
        walkA_ = a;
        walkB_ = b;
    }
    // A prefix no row holds ends the walk before it starts, without a search in key order.
    if (walkBed_ == TWalkBed::Gleich && key == enumPrefixKey::Prefix && !zweiTeile && !t.HatPrefix(a)) {
        // With the position behind the last row, a following Naechste finds nothing either.
        walkPos_ = t.Anzahl();
        return false;
    }
    // One before the lower bound, because Naechste looks at the next position first: a bound of 0
    // gives -1, and row 0 is tested.
    walkPos_ = t.UntereGrenze(key, a, b) - 1;
    return Naechste();
}

// Whether a row still meets the key condition of the walk (the walk ends at the first that does not).
bool TdbPrefix::ImWalk(const TPrefix& r) const {
    if (walkBed_ == TWalkBed::Keine) return true;
    auto [s0, s1] = TPrefixTabelle::SchluesselTexte(walkKey_, r);
    // Declared outside the branch because s0 and s1 point into it until the function returns. It
    // is needed only for keys that are not stored as text in the row.
    std::array<String, 2> abgeleitet;
    if (!s0) {
        abgeleitet = Tabelle().Schluessel(walkKey_, r);
        s0 = &abgeleitet[0];
        s1 = &abgeleitet[1];
    }
    const String leer;
    const String& zweiter = s1 ? *s1 : leer;
    // With two key parts the first must match completely, and only the second is compared by its
    // beginning.
    if (walkBed_ == TWalkBed::Beginnt)
        return walkZweiTeile_ ? *s0 == walkA_ && zweiter.starts_with(walkB_) : s0->starts_with(walkA_);
    return *s0 == walkA_ && (!walkZweiTeile_ || zweiter == walkB_);
}

// Limits the walk to equal keys, so true means a real match, and Naechste then steps through
// further rows with the same key.
bool TdbPrefix::Finde(enumPrefixKey key, const String& a, const String& b, bool zweiTeile,
                      std::function<bool(const TPrefix&)> extra) {
    return Suche(key, a, b, zweiTeile, eDBSearchCheckedGleich, std::move(extra));
}

bool TdbPrefix::Naechste() {
    const auto& t = Tabelle();
    const auto& v = t.Sortiert(walkKey_);
    for (Integer p = walkPos_ + 1; p < static_cast<Integer>(v.size()); ++p) {
        const TPrefix& r = t.Zeile(v[static_cast<size_t>(p)]);
        // The rows are sorted by the key, so the first one outside the condition ends the walk. A
        // row that only fails the extra filter is skipped, since later rows with the same key may
        // pass it. At the end the last loaded row and its position stay.
        if (!ImWalk(r)) return false;
        if (walkExtra_ && !walkExtra_(r)) continue;
        return Lade(p);
    }
    return false;
}

// Starts a walk over the whole table in the given order and drops the condition and filter of an
// earlier search.
bool TdbPrefix::Erste(enumPrefixKey key) {
    walkKey_ = key;
    walkBed_ = TWalkBed::Keine;
    walkExtra_ = nullptr;
    walkPos_ = -1;
    return Naechste();
}

// Loads a row by its number without touching the walk, so Naechste still continues the last
// search.
bool TdbPrefix::FindeAutore(Integer i) {
    if (Typ > ePrefixCty) return false;
    const TPrefix* r = Tabelle().FindeAutore(i);
    if (!r) return false;
    iRec = neuRec = *r;
    hatZeile_ = true;
    return true;
}

namespace {
// Lets a table object build the key text, so the searched text has exactly the form by which the
// rows are sorted. The number is narrowed to SmallInt, like the field in the record.
String NummerSchluessel(Integer i) {
    TPrefix r;
    r.ADIFNr = static_cast<SmallInt>(i);
    return TPrefixTabelle(ePrefix).Schluessel(enumPrefixKey::ADIFNr, r)[0];
}
}  // namespace

// Kinds up to the country file are found by prefix text, the others by number. There the whole
// trimmed text must be a number: "12" is accepted, while "12a" stops from_chars early and fails,
// as do an empty text and an overflow.
bool TdbPrefix::FindeNr(const String& s) {
    if (Typ <= ePrefixCty) return Finde(enumPrefixKey::Prefix, s, {}, false);
    const std::string a = StringToUtf8(Trim(s));
    Integer n = 0;
    auto [p, ec] = std::from_chars(a.data(), a.data() + a.size(), n);
    if (a.empty() || ec != std::errc() || p != a.data() + a.size()) return false;
    return FindeNr(n);
}

// The number means the row number on ePrefixPos but the ADIFNr on the colour table.
bool TdbPrefix::FindeNr(Integer i) {
    if (Typ == ePrefixPos) {
        const TPrefix* r = Tabelle().FindeAutore(i);
        if (!r) return false;
        iRec = neuRec = *r;
        hatZeile_ = true;
        return true;
    }
    if (Typ == ePrefixADIFFarbe) return Finde(enumPrefixKey::ADIFNr, NummerSchluessel(i), {}, false);
    return false;
}

bool TdbPrefix::SearchADIF(Integer i) {
    if (Typ == ePrefix)
        return Suche(enumPrefixKey::ADIFNr, NummerSchluessel(i), {}, false, eDBSearchCheckedGleich,
                     [i](const TPrefix& r) { return r.ADIFNr == i; });
    if (Typ == ePrefixPos || Typ == ePrefixADIFFarbe)
        return Suche(enumPrefixKey::ADIFNr, NummerSchluessel(i), {}, false, eDBSearchCheckedGleich);
    return false;
}

bool TdbPrefix::SearchUPrefixPrim(const String& pref, enumDBLimitTyp, enumDBSearch gleich) {
    if (Typ > ePrefixSpecial) return false;
    // The key has two parts, the first character and the rest, so AB1 is searched as A and B1.
    return Suche(enumPrefixKey::UPrefix, pref.substr(0, 1), pref.size() > 1 ? pref.substr(1) : String(), true, gleich);
}

bool TdbPrefix::SearchWiePref(const String& wiepref, enumDBLimitTyp, enumDBSearch gleich) {
    if (Typ > ePrefixSpecial) return false;
    return Suche(enumPrefixKey::WiePref, wiepref, {}, false, gleich);
}

bool TdbPrefix::FindeADIF(Integer i) {
    const String k = TPrefixTabelle(ePrefix).Schluessel(enumPrefixKey::ADIFNr, [&] {
        TPrefix r;
        r.ADIFNr = static_cast<SmallInt>(i);
        return r;
    }())[0];
    // Several rows can carry the same number; one marked H is preferred, and only without such a
    // row does the first in key order count.
    if (Typ == ePrefix)
        return Finde(enumPrefixKey::ADIFNr, k, {}, false, [](const TPrefix& r) { return r.sel == u'H'; }) ||
               Finde(enumPrefixKey::ADIFNr, k, {}, false);
    if (Typ == ePrefixPos || Typ == ePrefixADIFFarbe) return Finde(enumPrefixKey::ADIFNr, k, {}, false);
    return false;
}

bool TdbPrefix::FindePrefixMenue(const String& prefix, const String& menue) {
    if (Typ > ePrefixSpecial && Typ != ePrefixPos) return false;
    PruefeCacheStand();
    // The memo holds the answer and not the row: a repeat returns LastResultB and relies on neuRec
    // still holding what the first call loaded. PruefePrefix therefore calls ClearLast before its
    // search and clears the menu field only after it.
    if (LastFkt == u"FDM" && LastPrefix == prefix && LastMenue == menue) return LastResultB;
    const bool r = Finde(enumPrefixKey::PrefixMenue, prefix, menue, true);
    ClearLast();
    LastFkt = u"FDM";
    LastPrefix = prefix;
    LastMenue = menue;
    LastResultB = r;
    return r;
}

bool TdbPrefix::FindeDXCCPrefix(const String& dxcc, const String& prefix) {
    if (Typ > ePrefixSpecial) return false;
    // Two empty texts could match a row without code and prefix, so they count as not found, and
    // the loaded row is dropped.
    if (dxcc.empty() && prefix.empty()) {
        Clear();
        return false;
    }
    PruefeCacheStand();
    if (LastFkt == u"FDP" && LastDXCC == dxcc && LastPrefix == prefix) return LastResultB;
    const bool r = Finde(enumPrefixKey::DXCCPrefix, dxcc, prefix, true);
    ClearLast();
    LastFkt = u"FDP";
    LastDXCC = dxcc;
    LastPrefix = prefix;
    LastResultB = r;
    return r;
}

// Finds the country-file row whose prefix equals the whole Call. A given seit_ selects the period
// that starts on that day, otherwise a date selects the period containing it, with both ends
// included. With neither, only a row without an end date (bis <= 0) counts.
bool TdbPrefix::FindeCtyPrefix(const String& Call, Integer datum, Integer seit_) {
    if (Typ != ePrefixCty) return false;
    if (seit_ > 0) return Finde(enumPrefixKey::Prefix, Call, {}, false, [seit_](const TPrefix& r) { return r.seit == seit_; });
    if (datum > 0)
        return Finde(enumPrefixKey::Prefix, Call, {}, false, [datum](const TPrefix& r) {
            return r.seit <= datum && (r.bis >= datum || r.bis <= 0);
        });
    return Finde(enumPrefixKey::Prefix, Call, {}, false, [](const TPrefix& r) { return r.bis <= 0; });
}

bool TdbPrefix::FindeWAEPrim(const String& wae) {
    if (!(Typ == ePrefix || IstE(Typ))) return false;
    return Finde(enumPrefixKey::WAE, wae, {}, false);
}

bool TdbPrefix::SearchWAEPrim(const String& wae, enumDBLimitTyp, enumDBSearch gleich) {
    if (!(Typ == ePrefix || IstE(Typ))) return false;
    return Suche(enumPrefixKey::WAE, wae, {}, false, gleich);
}

// Answers from the cheapest source first: the loaded row (counted in cache0), the gap around the
// last position in the prefix list (cache1), a binary search of that list, and then the table
// (cache3). The list only proves absence; a prefix it contains must still be loaded from the
// table.
bool TdbPrefix::FindePrefixPrim(const String& pref) {
    if (Typ > ePrefixCty) return false;
    if (hatZeile_ && iRec.Prefix == pref) {
        ++cache0;
        return true;
    }
    if (tscache) {
        // A list older than the table would report newly added prefixes as missing, so it is
        // rebuilt before use.
        if (tscacheStand_ != Tabelle().Stand()) InitPrefixCache(true);
        auto& l = *tscache;
        const auto n = static_cast<Integer>(l.size());
        // cachedummy is the place the last binary search ended at; a text strictly between its two
        // neighbours cannot be in the list. With DJ, DK, DM and a miss for DL the place is 2, so
        // DL1, between DK and DM, is refused without a search.
        if (cachedummy >= 1 && cachedummy <= n - 1 && l[static_cast<size_t>(cachedummy)] > pref &&
            l[static_cast<size_t>(cachedummy - 1)] < pref) {
            ++cache1;
            return false;
        }
        auto it = std::lower_bound(l.begin(), l.end(), pref);
        cachedummy = static_cast<Integer>(it - l.begin());
        if (it == l.end() || *it != pref) return false;
    }
    ++cache3;
    return Finde(enumPrefixKey::Prefix, pref, {}, false);
}

bool TdbPrefix::SearchPrefixPrim(const String& pref, enumDBLimitTyp, bool auchnachfolgende, enumDBSearch gleich) {
    if (Typ > ePrefixCty) return false;
    // The prefix lists, and callers that ask for following rows, get an open walk that may start
    // at a later prefix than the one searched. Otherwise own, special and country-file rows must
    // begin with pref, which EigMatch relies on.
    if (IstP(Typ) || auchnachfolgende) return Suche(enumPrefixKey::Prefix, pref, {}, false, gleich);
    return Suche(enumPrefixKey::Prefix, pref, {}, false, eDBSearchCheckedAlle, {}, true);
}

bool TdbPrefix::SearchDXCC(const String& dxcc, enumDBLimitTyp, enumDBSearch gleich) {
    if (Typ > ePrefixSpecial) return false;
    // The equal mode asks for the row whose prefix is the code itself. The other modes start at
    // the first row with this or a later code, so the caller must compare DXCC.
    if (gleich == eDBSearchCheckedGleich) return Suche(enumPrefixKey::DXCCPrefix, dxcc, dxcc, true, gleich);
    return Suche(enumPrefixKey::DXCCPrefix, dxcc, {}, false, gleich);
}

bool TdbPrefix::FindeHauptDXCC(const String& dxcc) {
    if (Typ != ePrefix) return false;
    return Finde(enumPrefixKey::SelDXCC, u"H", dxcc, true);
}

bool TdbPrefix::SearchHauptDXCC(const String& dxcc, enumDBLimitTyp, enumDBSearch gleich) {
    if (Typ != ePrefix) return false;
    return Suche(enumPrefixKey::SelDXCC, u"H", dxcc, true, gleich);
}

bool TdbPrefix::FindeCountry(const String& country, bool genau) {
    if (Typ != ePrefix) return false;
    // The search only starts at the country name and may load the next one in order. With genau
    // the name is compared, and a false answer can still leave that other row loaded; without
    // genau a neighbouring country also gives true.
    if (genau)
        return Suche(enumPrefixKey::CountryPrefix, country, {}, false, eDBSearchGleich) && neuRec.Country == country;
    return Suche(enumPrefixKey::CountryPrefix, country, {}, false, eDBSearchGleich);
}

bool TdbPrefix::SearchCountry(const String& country) {
    if (Typ != ePrefix) return false;
    return Suche(enumPrefixKey::CountryPrefix, country, {}, false, eDBSearchGleich);
}

bool TdbPrefix::SearchPrefixMenue(const String& prefix, const String& menue, enumDBLimitTyp, enumDBSearch gleich) {
    if (Typ > ePrefixSpecial && Typ != ePrefixPos) return false;
    return Suche(enumPrefixKey::PrefixMenue, prefix, menue, true, gleich);
}

bool TdbPrefix::SearchOhneDXCC() {
    if (Typ > ePrefixSpecial) return false;
    // An empty code as a bounded key visits exactly the rows without a code, one after another
    // with Naechste.
    return Suche(enumPrefixKey::DXCCPrefix, String(), {}, false, eDBSearchCheckedGleich);
}

// Sets the mark H on three fixed rows of the prefix list; FindeHauptDXCC and FindeADIF look for
// that mark. Rows that are absent are passed over.
void TdbPrefix::KorrekturPrefixDateiKV() {
    if (Typ != ePrefix) return;
    static const std::pair<const char16_t*, const char16_t*> paare[] = {
        {u"FK/C", u"FK/C"}, {u"GM", u"GM/SH"}, {u"GM", u"GM/SC"}};
    for (const auto& [d, p] : paare)
        if (FindeDXCCPrefix(d, p)) {
            SetSel(u'H');
            Change();
        }
}

// Also true for a row whose validity has not begun. The last day still counts as valid, and bis 0
// means no end.
bool TdbPrefix::IstDeleted() const {
    const Integer heute = Heute();
    return (neuRec.bis >= 1 && neuRec.bis < heute) || heute < neuRec.seit;
}

// ---------------------------------------------------------------- memo and caches

void TdbPrefix::ClearLast() {
    LastFkt.clear();
    LastCall.clear();
    LastPrefix.clear();
    LastMenue.clear();
    LastDXCC.clear();
    LastDatum = 0;
    LastEigSpec = 0;
    LastPMenue = false;
    LastResultI = 0;
    LastResultB = false;
    // The stamp is taken here, so a memo written right after ClearLast belongs to the current
    // state of the tables.
    lastStand_ = PrefixTabellenStand();
}

void TdbPrefix::PruefeCacheStand() {
    // Any write to a prefix table makes the memo and the per-object caches stale.
    if (lastStand_ != PrefixTabellenStand()) ClearLast();
    // Has its own stamp because ClearLast also runs on ordinary look-ups and renews lastStand_;
    // with a single stamp the object caches would miss a table change.
    if (objCacheStand_ != PrefixTabellenStand()) {
        cacheadifGueltig_ = cachecountryGueltig_ = false;
        objCacheStand_ = PrefixTabellenStand();
    }
}

// Builds the sorted list of distinct prefixes used by FindePrefixPrim, or drops it when i is
// false. It also fills PrefixDL, PrefixDLDM and PrefixDMY2, from which FindePrefix answers many
// German calls directly.
void TdbPrefix::InitPrefixCache(bool i) {
    if (!i) {
        tscache.reset();
        return;
    }
    TraceZeile(u"TdbPrefix.InitPrefixCache in");
    if (!tscache) tscache = std::make_unique<std::vector<String>>();
    auto& t = Tabelle();
    // With an unchanged table the old entries stay and the loop appends them again; the sort and
    // unique below remove the duplicates.
    if (tscacheStand_ != t.Stand()) tscache->clear();  // rebuilt from the table as it is now
    auto& p = ::Prefix();
    for (Integer k = 0; k < t.Anzahl(); ++k) {
        const TPrefix& r = t.Zeile(k);
        tscache->push_back(r.Prefix);
        if (IstP(Typ) || IstE(Typ) || Typ == ePrefixCty) {
            // The helper must not be of kind ePrefixAll, because constructing one empties and
            // refills the table that this loop is reading.
            TdbPrefix tmp(Typ == ePrefixAll ? ePrefix : Typ, *db_);
            if (IstP(Typ)) tmp.SetRecPrefixP(r);
            else if (IstE(Typ)) tmp.SetRecPrefixES(r);
            else tmp.SetRecPrefixCty(r);
            if (r.Prefix == u"DL" && r.DXCC == u"DL") p.PrefixDL = tmp.GetRecToPrefix();
            if (r.Prefix == u"DLDM" && r.DXCC == u"DLDM") p.PrefixDLDM = tmp.GetRecToPrefix();
            if (r.Prefix == u"DMY2" && r.DXCC == u"DMY2") p.PrefixDMY2 = tmp.GetRecToPrefix();
        }
    }
    std::sort(tscache->begin(), tscache->end());
    tscache->erase(std::unique(tscache->begin(), tscache->end()), tscache->end());
    tscacheStand_ = t.Stand();
    // A position of 0 switches off the gap test in FindePrefixPrim until the next binary search
    // has set a new one.
    cachedummy = 0;
    TraceZeile(u"TdbPrefix.InitPrefixCache out");
}

// Gives the country name (land) or the number text of a code from a store shared by all objects,
// either a dictionary of rows or a list of text lines. On a miss FindeDXCC loads the row into this
// object, so the current row is replaced, while a hit leaves it alone. Unknown codes are not added
// to the store.
String TdbPrefix::FindeCachePrim(const String& code, bool land) {
    auto& p = ::Prefix();
    if (p.nutzeDictDXCC) {
        auto& d = p.DictDXCC();
        auto it = d.find(code);
        if (it != d.end()) return land ? it->second.Country : Adif3(it->second.ADIFNr);
    } else {
        // Lines have the form code;number;name, so field 2 is the number and field 3 the name.
        // Find gives the place where "code;" would stand in the sorted list, and a line with that
        // code follows there. The semicolon keeps DL from matching the line of DLDM.
        auto& l = p.TSCacheAdifCountry();
        Integer idx = 0;
        l.Find(code + u";", idx);
        if (idx < l.Count() && l[idx].starts_with(code + u";"))
            return Strings().FindeWertCSV(land ? 3 : 2, l[idx], false);
    }
    if (FindeDXCC(code, p.nutzeDictDXCC) != 0) return {};
    String name = code == u"JW" ? JWName : Country();
    if (p.nutzeDictDXCC) {
        TPrefix kopie = neuRec;
        if (code == u"JW") kopie.Country = JWName;
        // FindeDXCC may already have stored this code; emplace then keeps that entry, which
        // carries the same JW name.
        p.DictDXCC().emplace(code, kopie);
    } else {
        auto& l = p.TSCacheAdifCountry();
        Integer idx = 0;
        if (!l.Find(code + u";", idx) || !l[idx].starts_with(code + u";"))
            l.Add(code + u";" + Adif3(ADIFNr()) + u";" + name);
    }
    return land ? name : Adif3(ADIFNr());
}

String TdbPrefix::_FindeADIFNrCache(const String& amDXCC) {
    const String code = Trim(amDXCC);
    if (code.empty()) return {};
    PruefeCacheStand();
    if (cacheadifGueltig_ && code == cacheadifdxcc) return cacheadifnr;
    const String r = FindeCachePrim(code, false);
    cacheadifdxcc = code;
    cacheadifnr = r;
    // Empty answers are kept as well, so an unknown code is not searched again until the code or a
    // table changes.
    cacheadifGueltig_ = true;
    return r;
}

String TdbPrefix::FindeCountryCache(const String& amDXCC) {
    const String code = Trim(amDXCC);
    PruefeCacheStand();
    if (cachecountryGueltig_ && code == cachecountrydxcc) return cachecountryname;
    const String r = code.empty() ? String() : FindeCachePrim(code, true);
    cachecountrydxcc = code;
    cachecountryname = r;
    cachecountryGueltig_ = true;
    return r;
}

String TdbPrefix::_FindeADIFNr(const String& amDXCC) {
    const String code = Trim(amDXCC);
    if (FindeDXCC(code, true) == 0) return Adif3(ADIFNr());
    return {};
}

// ---------------------------------------------------------------- resolution

TdbPrefix& TdbPrefix::Intern(std::unique_ptr<TdbPrefix>& p, enumPrefix typ) {
    // Created on first use and kept, so the helper's loaded row and memo last across calls. It
    // works on the same db as this object.
    if (!p) p = std::make_unique<TdbPrefix>(typ, *db_);
    return *p;
}

// Tests whether a row covers cand. True with ch 0 is a hit, with the row in neuRec. True with a
// character in ch means the row has that wildcard at the last place of cand, and the caller must
// search again with it. In dxccModus cand is an entity code and must be found exactly.
bool TdbPrefix::PruefePrefix(String cand, Char& ch, bool dxccModus) {
    ch = 0;
    if (cand.empty()) return false;
    if (dxccModus) {
        // d is searched as the code and cand as the prefix. A trailing dash belongs only to the
        // prefix: AB- looks for code AB with prefix AB-. Codes beginning with PJ keep the dash in
        // both.
        String d = cand;
        const auto m = cand.find(u'-');
        if (m != String::npos && m + 1 == cand.size() && !cand.starts_with(u"PJ")) d = cand.substr(0, m);
        if (cand.starts_with(u"FT5")) cand = u"FT?" + cand.substr(3);
        if (cand == u"RA2") cand = u"RA2F";
        return FindeDXCCPrefix(d, cand);
    }
    ClearLast();
    const auto m = cand.find(u'-');
    // A dash followed by a digit names one menu entry: AB-2 is prefix AB with menu 2. The menu
    // field is then cleared, so PruefeTreffer does not ask for a choice that has already been
    // made.
    if (m != String::npos && m + 1 < cand.size() && IstZ(cand[m + 1])) {
        const String menue = cand.substr(m + 1);
        cand = cand.substr(0, m);
        if (!FindePrefixMenue(cand, menue)) return false;
        neuRec.Menue.clear();
    } else if (!SearchPrefixPrim(cand, eDBLimit1, true, eDBSearchCheckedAlle)) {
        return false;
    }
    const String P = neuRec.Prefix;
    if (P == cand) return true;
    const size_t n = cand.size();
    if (P.size() == n) {
        if (P.compare(0, n - 1, cand, 0, n - 1) != 0) return false;
        if (P.back() < cand.back()) return false;
        // Such a row covers a range of last characters, from VonChar to the end of its prefix. A
        // row DR with VonChar A is the next one found for DL; L lies between A and R, so it is a
        // hit and the prefix becomes DL.
        if (IstBZ(neuRec.VonChar)) {
            if (neuRec.VonChar > cand.back()) return false;
            neuRec.Prefix.back() = cand.back();
            return true;
        }
        // The question mark sorts after the digits, so a search for AB1 can land on the row AB?
        // and reports the wildcard.
        if (IstWild(P.back())) {
            ch = P.back();
            return true;
        }
        return false;
    }
    // A longer row counts only if it has a wildcard at the last place of cand and agrees in
    // everything before it.
    if (n < P.size()) {
        if (!IstWild(P[n - 1]) || P.compare(0, n - 1, cand, 0, n - 1) != 0) return false;
        ch = P[n - 1];
        return true;
    }
    return false;
}

// Finds the longest beginning of Call that a row covers and has PruefeTreffer check the row.
// Answers 0 for a hit, 1 for none and 2 for a row outside its dates. For AB1C and a row AB?, the
// candidates are AB1C, AB1, then AB? because of the reported wildcard, which matches exactly.
Byte TdbPrefix::FindePrefixKuerzend(const String& Call, Integer Datum, Byte& zk, Byte& zt, const TPrefixQSO* qso,
                                    bool& menue, bool datumVorgabe) {
    // PruefeTreffer can call back into this search through references between rows. zk counts the
    // entries over the whole chain, so rows that refer to each other end with "not found" instead
    // of endless recursion.
    if (++zk > 5) return 1;
    String cand = Call;
    // A wildcard row leads to a new candidate; a candidate never comes back twice in a row.
    for (int schritte = 0; !cand.empty() && schritte < 256; ++schritte) {
        const bool mitFrage = cand.find(u'?') != String::npos;
        Char ch = 0;
        if (PruefePrefix(cand, ch, false)) {
            if (!ch) {
                String c = Call;
                return PruefeTreffer(Call, c, Datum, zk, zt, qso, menue, false, datumVorgabe);
            }
            const size_t n = cand.size();
            String neu = Call.size() >= n ? Call : cand;
            neu[n - 1] = ch;
            if (mitFrage) neu = neu.substr(0, n - 1);
            else if (neu.size() > n) neu = neu.substr(0, n);
            // An unchanged candidate would only repeat the same search, so it is shortened.
            if (neu == cand) neu.pop_back();
            cand = neu;
        } else {
            cand.pop_back();
            // Removes a slash left at the end, so AB/C is followed by AB and not by AB/.
            if (!cand.empty() && cand.back() == u'/') cand.pop_back();
        }
    }
    return 1;
}

// Lets the installed chooser replace the row in this object when the prefix has several menu
// entries. With the global switch off or no chooser, the row found stays.
bool TdbPrefix::WaehleMenue(Integer Datum, bool datumVorgabe) {
    auto& p = ::Prefix();
    auto& s = PrefixHooks();
    if (!p.GlobPrefixMenue || !s.PrefixDXCCAuswahl) return false;
    return s.PrefixDXCCAuswahl(*this, qsoTexte_[0], qsoTexte_[1], qsoTexte_[2], qsoTexte_[3], Datum, datumVorgabe);
}

// Decides what a found row means on the given date: it follows DXCC3 or DXCC2 to an earlier
// entity, checks the validity and then resolves wiePref. K0 is the text that led to the row.
// umgeleitet is set for the target of such a redirection and skips its date checks. zt limits the
// nesting in the same way as zk.
Byte TdbPrefix::PruefeTreffer(const String& K0, String& Call, Integer Datum, Byte& zk, Byte& zt,
                              const TPrefixQSO* qso, bool& menue, bool umgeleitet, bool datumVorgabe) {
    if (++zt > 5) return 1;
    if (!neuRec.Menue.empty()) menue = WaehleMenue(Datum, datumVorgabe);
    if (!umgeleitet) {
        auto umleiten = [&](String K) -> Byte {
            const String P = neuRec.Prefix;
            // Codes containing RA, except RA2 itself, are resolved by prefix search and the rest
            // as entity codes.
            const bool dxccModus = !(K.find(u"RA") != String::npos && K != u"RA2");
            Char ch = 0;
            if (!PruefePrefix(K, ch, dxccModus)) return 1;
            if (PruefeTreffer(K, Call, Datum, zk, zt, qso, menue, true, datumVorgabe) != 0) return 1;
            // The data now come from the other entity, but the prefix stays that of the row first
            // found.
            neuRec.Prefix = P;
            return 0;
        };
        // DXCC3 goes before DXCC2: if it ends earlier, an old date lies before both end dates and
        // belongs to DXCC3. The day in each bis field still counts.
        if (!neuRec.DXCC3.empty() && neuRec.DXCC3bis >= Datum) return umleiten(neuRec.DXCC3);
        if (!neuRec.DXCC2.empty() && neuRec.DXCC2bis >= Datum) {
            String K = neuRec.DXCC2;
            // The code RA alone does not name the area, so the digit of the call is added: UA9XYZ
            // gives RA9.
            if (K == u"RA" && Call.size() > 2 && IstZ(Call[2])) K += Call[2];
            return umleiten(K);
        }
        // Tested only after the redirections, because these answer for dates at which the row
        // itself was not valid.
        if (Datum < neuRec.seit || (neuRec.bis > 0 && neuRec.bis < Datum)) return 2;
    }
    const String W = neuRec.wiePref;
    if (W.empty()) return 0;
    const String P = neuRec.Prefix;
    // A reference of equal length replaces the prefix at the front of the call, and the search
    // runs again. With row AB, reference CD and call AB1X, it looks for CD1X; a found prefix CD1
    // is turned back into AB1.
    if (W.size() == P.size() && W.find(u'#') == String::npos) {
        const String rest = K0.size() > P.size() ? K0.substr(P.size()) : String();
        const TPrefix alt = neuRec;
        if (FindePrefixKuerzend(W + rest, Datum, zk, zt, qso, menue, datumVorgabe) != 0) return 1;
        if (!neuRec.Prefix.starts_with(W)) return 0;
        neuRec.Prefix = Cut(P + neuRec.Prefix.substr(W.size()), kv::detail::BreitePrefix);
        // A referring row without an end date overrides the data found with its own non-empty
        // values; with an end date, the data of the other row stand.
        if (alt.bis <= 0) {
            if (!alt.ITU.empty()) neuRec.ITU = alt.ITU;
            if (!alt.WAZ.empty()) neuRec.WAZ = alt.WAZ;
            if (!alt.Continent.empty()) neuRec.Continent = alt.Continent;
            if (!alt.LOC.empty()) neuRec.LOC = alt.LOC;
            if (!alt.Country.empty()) neuRec.Country = alt.Country;
        }
        return 0;
    }
    // With a trailing # the exchange happens at the wildcard place of the prefix instead of at its
    // end. For row AB?, reference CD# and call AB1X, P0 is AB and the rest 1X, so CD1X is
    // searched, and a result CD1 becomes AB1.
    if (W.back() == u'#') {
        const String W2 = W.substr(0, W.size() - 1);
        size_t p = P.find(u'?');
        if (p == String::npos) p = P.find(u'#');
        if (p == String::npos) p = P.find(u'~');
        String rest, P0;
        if (p != String::npos) {
            rest = K0.size() > p ? K0.substr(p) : String();
            P0 = P.substr(0, p);
        } else {
            rest = K0.size() > P.size() ? K0.substr(P.size()) : String();
            P0 = P;
        }
        if (FindePrefixKuerzend(W2 + rest, Datum, zk, zt, qso, menue, datumVorgabe) != 0) return 1;
        if (neuRec.Prefix.starts_with(W2)) neuRec.Prefix = Cut(P0 + neuRec.Prefix.substr(W2.size()), kv::detail::BreitePrefix);
        return 0;
    }
    // Any other reference names a row directly, without the rest of the call.
    const TPrefix alt = neuRec;
    String W1 = W;
    Integer datum = Datum;
    // A reference with -NT, or one reached through a redirection, is checked against today's UTC
    // day instead of the given date. The mark is cut off before the search.
    bool heute = umgeleitet;
    const auto nt = W1.find(u"-NT");
    if (nt != String::npos) {
        W1 = W1.substr(0, nt);
        heute = true;
    }
    if (heute) datum = HeuteUTC();
    Char ch = 0;
    if (!PruefePrefix(W1, ch, false)) return 1;
    const Byte r = PruefeTreffer(W1, Call, datum, zk, zt, qso, menue, false, datumVorgabe);
    // The caller is to see the prefix of the call, not that of the row referred to. Unlike the
    // equal-length case, locator and country stay those of the other row.
    neuRec.Prefix = P;
    if (alt.bis <= 0) {
        if (!alt.ITU.empty()) neuRec.ITU = alt.ITU;
        if (!alt.WAZ.empty()) neuRec.WAZ = alt.WAZ;
        if (!alt.Continent.empty()) neuRec.Continent = alt.Continent;
    }
    return r;
}

// Resolves a call sign for a date and leaves the row in neuRec, with the wildcards of its prefix
// replaced by characters of the call. Answers 0 for found, 1 for unknown and 2 for a row outside
// its dates. With Datum 0 or less, today's UTC day is used.
Byte TdbPrefix::FindePrefix(const String& Call0, Integer Datum, const TPrefixQSO* qso, bool& MMenue,
                            TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpec, TdbPrefix* dbPrefixCty, Byte MitEigSpec) {
    auto& po = ::Prefix();
    const String eingabe = Gross(Call0);
    String Call = eingabe;
    PruefeCacheStand();
    // A missing date is remembered as the current UTC day, so an answer from yesterday is not
    // reused after midnight.
    const Integer datumSchluessel = Datum > 0 ? Datum : HeuteUTC();
    if (LastFkt == u"FP" && LastCall == eingabe && LastDatum == datumSchluessel && LastEigSpec == MitEigSpec &&
        LastPMenue == po.GlobPrefixMenue)
        return LastResultI;
    MMenue = false;
    Byte result = 1;
    if (qso) qsoTexte_ = {qso->Call, qso->Name, qso->QTH, qso->DXCC};
    else qsoTexte_ = {};
    auto merke = [&] {
        // The inner look-ups leave memos of their own, so these are cleared before this one is
        // written. The key is the upper-cased input, because Call may have been changed on the
        // way.
        ClearLast();
        LastFkt = u"FP";
        LastCall = eingabe;
        LastDatum = datumSchluessel;
        LastEigSpec = MitEigSpec;
        LastPMenue = po.GlobPrefixMenue;
        LastResultI = result;
        return result;
    };
    // The combined table already contains the special and own rows. Datum is still passed as given
    // here: with 0, FindeCtyPrefix takes only a row without an end date.
    if (MitEigSpec != 0 && Typ != ePrefixAll) {
        if (FindePrefixEigSpec(Call, Datum, dbPrefixEig, dbPrefixSpec, dbPrefixCty, 1)) {
            result = 0;
            return merke();
        }
    }
    bool datumVorgabe = false;
    if (Datum <= 0) {
        Datum = HeuteUTC();
        datumVorgabe = true;
    }
    const auto slash = Call.find(u'/');
    if (slash != String::npos) {
        const String suffix = Call.substr(slash + 1);
        Byte n = 0;
        if (po.SpecialCall(Call.substr(0, slash), suffix, n, false)) Call = Call.substr(0, n) + u"/" + suffix;
    }
    // Answers German calls without a search, but only when the prefix list exists, since building
    // it also fills these rows. DA to DL change from PrefixDLDM to PrefixDL after 16.09.1973. DM,
    // DN, DO, DQ and DR use PrefixDMY2 in between, until 31.12.1979: DM2ABC on 01.01.1975 gives
    // PrefixDMY2, DK2ABC gives PrefixDL.
    if (tscache && IstP(Typ) && Call.size() >= 4 && Call[0] == u'D') {
        static const Integer d1973 = DatumAus(u"16.09.1973");
        static const Integer d1979 = DatumAus(u"31.12.1979");
        const TPrefix* row = nullptr;
        const Char c2 = Call[1];
        if (c2 >= u'A' && c2 <= u'L') row = Datum > d1973 ? &po.PrefixDL : &po.PrefixDLDM;
        else if (c2 == u'M' || c2 == u'N' || c2 == u'O' || c2 == u'Q' || c2 == u'R')
            row = Datum <= d1973 ? &po.PrefixDLDM : Datum > d1979 ? &po.PrefixDL : &po.PrefixDMY2;
        // Only a filled row answers; without one (no such entity in the table) the normal path decides.
        if (row && !row->DXCC.empty()) {
            SetRecPrefixP(*row);
            neuRec.Prefix = iRec.Prefix = Call.substr(0, 3);
            result = 0;
            return merke();
        }
    }
    Byte zk = 0, zt = 0;
    bool menue = false;
    const Byte r = FindePrefixKuerzend(Call, Datum, zk, zt, qso, menue, datumVorgabe);
    if (r == 0) {
        String& P = neuRec.Prefix;
        if (!P.empty() && P.back() == u'-') P.pop_back();
        // Puts the character of the call at the wildcard's place: row AB? with call AB1X gives
        // AB1. Only the first wildcard found is replaced.
        for (Char w : {u'?', u'#', u'~'}) {
            const auto p = P.find(w);
            if (p != String::npos) {
                if (Call.size() > p) P[p] = Call[p];
                break;
            }
        }
        // Adds the digit of the call to a prefix of one or two letters: DL with DL1ABC becomes
        // DL1, K with K4XY becomes K4, and K with KA4XY also becomes K4.
        auto anhaengen = [&] {
            if (Call.size() <= 2) return;
            if (IstB(Call[0]) && IstB(Call[1]) && IstZ(Call[2])) P += Call[2];
            else if (IstB(Call[0]) && IstZ(Call[1])) P += Call[1];
            else if (IstZ(Call[0]) && IstB(Call[1]) && IstZ(Call[2])) P += Call[2];
        };
        if (P.size() == 2 && IstB(P[0]) && IstB(P[1])) anhaengen();
        else if (P.size() == 1 && IstB(P[0])) anhaengen();
        result = 0;
        MMenue = menue;
    } else if (r == 2) {
        result = 2;
    }
    Datum = datumSchluessel;
    return merke();
}

Byte TdbPrefix::FindePrefixHeute(const String& Call, bool Menue, TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpec,
                                 TdbPrefix* dbPrefixCty, Byte MitEigSpec) {
    if (Call.empty()) return 1;
    auto& po = ::Prefix();
    // The global switch is changed only for this look-up and then restored. It is part of the memo
    // key in FindePrefix, so answers with and without a choice are not mixed.
    const bool alt = po.GlobPrefixMenue;
    if (!Menue) po.GlobPrefixMenue = false;
    bool mm = false;
    const Byte r = FindePrefix(Call, Heute(), nullptr, mm, dbPrefixEig, dbPrefixSpec, dbPrefixCty, MitEigSpec);
    po.GlobPrefixMenue = alt;
    return r;
}

bool TdbPrefix::EigMatch(TdbPrefix& t, const String& Call) {
    const size_t n = Call.size();
    // An empty table matches nothing; its searches would find no row and load none.
    if (n < 2 || t.Tabelle().Anzahl() == 0) return false;
    // Lengthens the beginning of the call until no row begins with it, then goes back to the
    // longest shorter prefix marked J. A marked row AB1 matches AB1XY: AB and AB1 find rows, AB1X
    // does not, and AB1 is accepted. A row without the mark matches only a call equal to it. The
    // matching row stays loaded in t.
    for (size_t a = 2; a <= n; ++a) {
        const String L = Call.substr(0, a);
        if (!t.SearchPrefixPrim(L, eDBLimit1, false, eDBSearchCheckedAlle)) {
            for (size_t b = a - 1; b >= 2; --b)
                if (t.FindePrefixPrim(Call.substr(0, b)) && t.IstPref() == u'J') return true;
            return false;
        }
        if (t.Prefix() == Call) return true;
    }
    return false;
}

// Tries own prefixes, then the country file, then the special prefixes; the first match wins, is
// copied into this object and is named by the letter E, C or S, with 0 for none. Tables that are
// not passed in are replaced by the object's own helpers.
Char TdbPrefix::FindePrefixEigSpec(const String& Call, Integer Datum, TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpec,
                                   TdbPrefix* dbPrefixCty, Byte MitEigSpec) {
    auto& po = ::Prefix();
    TdbPrefix& eig = dbPrefixEig ? *dbPrefixEig : Intern(dbInternEig, ePrefixEig);
    if (EigMatch(eig, Call)) {
        CopyFromEig(eig);
        // The conversion to the list layout does not carry the number, so it is derived from the
        // entity code. The country file has its own number, which is taken over as it is.
        neuRec.ADIFNr = static_cast<SmallInt>(po.DXCC2ADIFNr(neuRec.DXCC));
        return u'E';
    }
    if (MitEigSpec != 2) {
        TdbPrefix& cty = dbPrefixCty ? *dbPrefixCty : Intern(dbInternCty, ePrefixCty);
        if (cty.FindeCtyPrefix(Call, Datum, 0)) {
            CopyFromCty(cty);
            neuRec.ADIFNr = static_cast<SmallInt>(cty.ADIFNr());
            return u'C';
        }
    }
    TdbPrefix& spec = dbPrefixSpec ? *dbPrefixSpec : Intern(dbInternSpecial, ePrefixSpecial);
    if (EigMatch(spec, Call)) {
        CopyFromEig(spec);
        neuRec.ADIFNr = static_cast<SmallInt>(po.DXCC2ADIFNr(neuRec.DXCC));
        return u'S';
    }
    return 0;
}

// Loads the row of an entity code: from the shared dictionary if allowed, then the row whose
// prefix is the code, then any row with the code, and finally the own prefixes. Answers 0 when
// found and 1 otherwise.
Byte TdbPrefix::FindeDXCC(const String& aDXCC, bool CacheErlaubt) {
    PruefeCacheStand();
    if (LastFkt == u"FD" && LastDXCC == aDXCC) return LastResultI;
    auto& po = ::Prefix();
    Byte result = 1;
    const bool dict = po.nutzeDictDXCC && CacheErlaubt;
    if (dict) {
        auto& d = po.DictDXCC();
        auto it = d.find(aDXCC);
        if (it != d.end()) {
            SetRecPrefixP(it->second);
            result = 0;
        }
    }
    if (result != 0 && (FindeDXCCPrefix(aDXCC, aDXCC) || SearchDXCC(aDXCC, eDBLimit1, eDBSearchCheckedAlle)) &&
        neuRec.DXCC == aDXCC) {
        if (dict) {
            TPrefix kopie = neuRec;
            if (aDXCC == u"JW") kopie.Country = JWName;
            po.DictDXCC().emplace(aDXCC, kopie);
        }
        result = 0;
    }
    if (result != 0 && IstP(Typ)) {
        TdbPrefix& eig = Intern(dbInternEig, ePrefixEig);
        if (eig.FindeDXCCPrefix(aDXCC, aDXCC) ||
            (eig.SearchDXCC(aDXCC, eDBLimit1, eDBSearchCheckedAlle) && eig.DXCC() == aDXCC)) {
            Clear();
            CopyFromEig(eig);
            result = 0;
        }
    }
    // The searches above may have left a memo for a different row, so it is replaced by the one
    // for this code.
    ClearLast();
    LastFkt = u"FD";
    LastDXCC = aDXCC;
    LastResultI = result;
    return result;
}

// Replaces the loaded row by the one that applied on the given day, in the same order as
// PruefeTreffer: DXCC3, DXCC2, then wiePref. Before the row's first day only the country text in
// neuRec changes.
void TdbPrefix::GetPref(Integer Dat) {
    if (Dat < neuRec.seit) {
        neuRec.Country = u"not current";
        return;
    }
    bool mm = false;
    if (!neuRec.DXCC3.empty() && neuRec.DXCC3bis >= Dat) {
        // Copied, because the look-up overwrites neuRec and with it the field it came from.
        const String k = neuRec.DXCC3;
        if (k.find(u"RA") != String::npos) FindePrefix(k, Dat, nullptr, mm, nullptr, nullptr, nullptr, 1);
        else FindeDXCC(k, true);
    } else if (!neuRec.DXCC2.empty() && neuRec.DXCC2bis >= Dat) {
        const String k = neuRec.DXCC2;
        if (k.find(u"RA") != String::npos) FindePrefix(k, Dat, nullptr, mm, nullptr, nullptr, nullptr, 1);
        else FindeDXCC(k, true);
    } else if (!neuRec.wiePref.empty()) {
        FindePrefix(neuRec.wiePref, Dat, nullptr, mm, nullptr, nullptr, nullptr, 1);
    }
}

// Gives the entity code that applied on the given day, or the row's own code when there is no
// reference or it cannot be resolved. The look-ups replace the loaded row, which is why the code
// is kept in d first.
String TdbPrefix::GetPrefDXCC(Integer Dat) {
    const String d = neuRec.DXCC;
    if (Dat < neuRec.seit) return d;
    bool mm = false;
    auto weiter = [&](const String& k) -> String {
        Byte r;
        if (k.find(u"RA") != String::npos) r = FindePrefix(k, Dat, nullptr, mm, nullptr, nullptr, nullptr, 1);
        else r = FindeDXCC(k, true);
        return r == 0 ? neuRec.DXCC : d;
    };
    if (!neuRec.DXCC3.empty() && neuRec.DXCC3bis >= Dat) return weiter(neuRec.DXCC3);
    if (!neuRec.DXCC2.empty() && neuRec.DXCC2bis >= Dat) return weiter(neuRec.DXCC2);
    if (!neuRec.wiePref.empty()) {
        if (FindePrefix(neuRec.wiePref, Dat, nullptr, mm, nullptr, nullptr, nullptr, 1) == 0) return neuRec.DXCC;
    }
    return d;
}

// Tries the text as a prefix and then as a WAE code. A row without a country name passes the
// question on to its wiePref, and if that gives none, the text is resolved like a call sign for
// today.
bool TdbPrefix::FindeWAE(const String& wae) {
    ClearLast();
    if (FindePrefixPrim(wae) || FindeWAEPrim(wae)) {
        if (!neuRec.Country.empty()) return true;
        const String w = neuRec.wiePref;
        if (!w.empty() && FindePrefixPrim(w) && !neuRec.Country.empty()) return true;
    }
    bool mm = false;
    return FindePrefix(wae, 0, nullptr, mm, nullptr, nullptr, nullptr, 1) == 0 && !wae.empty();
}

// ---------------------------------------------------------------- repair and QSL bureau

bool TdbPrefix::Korrektur() {
    if (!Tabelle().AlteDatei || Setups().getWeitere()->Upd.Datenbankenschnellschliessen) return true;
    if (IstE(Typ)) {
        static const std::pair<const char16_t*, const char16_t*> paare[] = {
            {u"4O3", u"4O"},    {u"T9", u"E7"},     {u"ZK1N", u"E5/N"}, {u"ZK1/N", u"E5/N"}, {u"E5", u"E5/N"},
            {u"ZK1S", u"E5/S"}, {u"ZK1/S", u"E5/S"}, {u"E50", u"E5/S"}, {u"ST0", u"Z8"},     {u"ZK2", u"E6"},
            {u"TX0", u"FK/C"}};
        for (const auto& [alt, neu] : paare) {
            // Each write gives the row a new code, so it leaves this search; the loop therefore
            // searches afresh instead of stepping on.
            while (SearchDXCC(alt, eDBLimit1, eDBSearchCheckedGleich) && DXCC() == alt) {
                SetDXCC(neu);
                // A row that cannot be written would be found again by the next search: stop.
                if (!Change(eDBChangeFast)) return false;
            }
        }
        return true;
    }
    if (Typ == ePrefixPos) {
        // A second object does the look-ups, so the walk of this one keeps its place.
        TdbPrefix liste(ePrefix, *db_);
        if (!Erste(enumPrefixKey::Autore)) return true;
        do {
            // The first row that already has a number ends the pass. Writing the number does not
            // move a row, because the walk goes by autore.
            if (ADIFNr() != 0) break;
            if (liste.FindePrefixMenue(Prefix(), String())) {
                SetADIFNr(liste.ADIFNr());
                if (!Change(eDBChangeFast)) return false;
            }
        } while (Naechste());
    }
    return true;
}

// Determines the bureau under which a card is sorted; later sources override earlier ones: the
// resolved prefix, an exact row for the call, then the station in aqslvia. aqslvia is also an
// output and is filled when blank. With FuerSortierung the answer is the code in 6 places followed
// by aqslvia.
String TdbPrefix::GetQSLBureau(const String& acall, String& aqslvia, const String& adxcc, bool FuerSortierung,
                               TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpec) {
    auto& po = ::Prefix();
    // No prefix choice during the look-ups; the caller's setting is restored at the end.
    const bool altMenue = po.GlobPrefixMenue;
    po.GlobPrefixMenue = false;
    String bureau;
    String dxcc = adxcc;
    const String C = po.CallAusCall(acall);
    if (po.CallhatPrefix(acall)) {
        if (FindePrefixHeute(C, false, dbPrefixEig, dbPrefixSpec, nullptr, 2) == 0) {
            dxcc = DXCC();
            bureau = QSLBureau();
        }
    } else if (FindePrefixHeute(C, false, dbPrefixEig, dbPrefixSpec, nullptr, 2) == 0) {
        bureau = QSLBureau();
    }
    if (FindePrefixMenue(C, String())) {
        // The entry "<" counts as no bureau, here and when the code is chosen below.
        if (!QSLBureau().empty() && QSLBureau() != u"<") bureau = QSLBureau();
    } else {
        String c1 = acall;
        // The second attempt replaces each 1 by a question mark, so AB1 also finds a row stored as
        // AB?.
        std::replace(c1.begin(), c1.end(), u'1', u'?');
        if (FindePrefixMenue(c1, String()) && !QSLBureau().empty()) bureau = QSLBureau();
    }
    if (!aqslvia.empty() && FindePrefixHeute(aqslvia, false, nullptr, nullptr, nullptr, 1) == 0) {
        dxcc = DXCC();
        bureau = QSLBureau();
    }
    if (!bureau.empty() && bureau != u"<") dxcc = bureau;
    if (dxcc == u"RA-EU" || dxcc == u"RA2" || dxcc == u"RA-AS" || dxcc == u"R1FJ" || dxcc == u"R1MV") dxcc = u"UA";
    // Derives the call area from the first digit: K4XY gives W4 and KA1XY gives W1. A 4 in third
    // place gives WA4, as for KA4XY, except for calls with KN4, which stay with W4. Without a
    // digit the answer is empty, and the code is kept.
    auto ziffernRegel = [&](const String& T) -> String {
        for (size_t i = 0; i < T.size(); ++i)
            if (IstZ(T[i])) {
                if (i + 1 == 3 && T[i] == u'4' && T.find(u"KN4") == String::npos) return Strings().Pad(u"WA4", 8);
                return Strings().Pad(String(u"W") + T[i], 8);
            }
        return {};
    };
    if (dxcc == u"K" || dxcc == u"USA") {
        const String w = ziffernRegel(po.CallAusCall(!aqslvia.empty() ? aqslvia : acall));
        if (!w.empty()) dxcc = w;
    }
    String result = dxcc;
    bool gefuellt = false;
    if (Trim(aqslvia).empty() && dxcc == u"K") {
        const String w = ziffernRegel(po.CallAusCall(acall));
        if (!w.empty()) {
            aqslvia = w;
            gefuellt = true;
        }
    }
    if (Trim(aqslvia).empty()) {
        // Cut and padded to 8 places, so the sorting text built below has a fixed width of 14 when
        // the call itself stands in for the missing station.
        aqslvia = Strings().Pad(Cut(po.CallAusCall(acall), 8), 8);
        gefuellt = true;
    }
    (void)gefuellt;
    if (FuerSortierung) result = Strings().Pad(Cut(dxcc, 6), 6) + aqslvia;
    po.GlobPrefixMenue = altMenue;
    return result;
}
