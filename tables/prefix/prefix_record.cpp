/*
 * Holds the rows of a prefix table in memory and answers ordered and exact look-ups on them. When
 * a store is attached, a change goes to it first and reaches the rows only if the store accepts
 * it. Each change then raises a per-table and a program-wide change counter. Sort orders and the
 * prefix set are not updated in place: they remember the counter they were built at and are
 * rebuilt on the next look-up after a change.
 */
#include "tables/prefix/prefix_record.h"

#include <algorithm>
#include <atomic>
#include <numeric>

namespace {

// Starts at 1, so a reader whose remembered count is still 0 finds a difference at its first
// comparison.
std::atomic<UInt64> gesamtStand{1};

String Nummer(Integer n) {
    // Fixed width so that the text order is the number order (n >= 0 in every table).
    std::string s = std::to_string(n < 0 ? 0 : n);
    // 42 becomes "0000000042"; unpadded, "10" would sort before "9".
    if (s.size() < 10) s.insert(0, 10 - s.size(), '0');
    return String(s.begin(), s.end());
}

String UZeichen(Char sel) {
    // Must be tested first: '*' is itself below 'J' and would otherwise land in group "0" instead
    // of last.
    if (sel == u'*') return u"2";
    if (sel < u'J') return u"0";
    return u"1";
}

}  // namespace

String PrefixTabellenName(int typ) {
    switch (typ) {
        case ePrefix: return u"KVPREFIX";
        case ePrefixAll: return u"KVPREFIXall";
        case ePrefixEig: return u"KVPREFEE";
        case ePrefixSpecial: return u"KVPREFES";
        case ePrefixCty: return u"KVPREFEC";
        case ePrefixPos: return u"KVPRP";
        case ePrefixADIFFarbe: return u"KVA";
        default: return {};
    }
}

UInt64 PrefixTabellenStand() { return gesamtStand.load(); }

// Must follow every change to the rows. The sort orders hold row positions, so a missed call would
// leave them pointing at wrong or removed rows.
void TPrefixTabelle::Geaendert() {
    ++stand_;
    ++gesamtStand;
}

// Answers 0 when nothing was added. Rows of kind ePrefixADIFFarbe are identified by ADIFNr and
// keep autore 0; the other kinds get their number from the store, or from the local counter
// without one.
Integer TPrefixTabelle::Add(TPrefix r) {
    if (NurLesen) return 0;
    if (Speicher) {
        if (typ_ == ePrefixADIFFarbe) r.autore = 0;
        const Integer nr = Speicher->SpeichereNeu(typ_, r);
        if (nr == 0) return 0;
        if (typ_ == ePrefixADIFFarbe) {
            rows_.push_back(std::move(r));
            Geaendert();
            return nr;
        }
        r.autore = nr;
        Uebernimm(std::move(r));
        return nr;
    }
    if (typ_ == ePrefixADIFFarbe) {
        r.autore = 0;
        rows_.push_back(std::move(r));
        Geaendert();
        // Falls back to 1 because 0 would read as a refused add.
        return rows_.back().ADIFNr > 0 ? rows_.back().ADIFNr : 1;
    }
    r.autore = naechsteAutore_++;
    rows_.push_back(std::move(r));
    Geaendert();
    return rows_.back().autore;
}

bool TPrefixTabelle::Change(const TPrefix& r) {
    if (NurLesen) return false;
    for (auto& z : rows_) {
        const bool gleich = typ_ == ePrefixADIFFarbe ? z.ADIFNr == r.ADIFNr : z.autore == r.autore;
        if (gleich) {
            // A refusal by the store leaves the row in memory as it was.
            if (Speicher && !Speicher->SpeichereAenderung(typ_, r)) return false;
            z = r;
            Geaendert();
            return true;
        }
    }
    return false;
}

bool TPrefixTabelle::Delete(Integer autore) {
    if (NurLesen) return false;
    auto it = std::find_if(rows_.begin(), rows_.end(), [&](const TPrefix& z) { return z.autore == autore; });
    if (it == rows_.end()) return false;
    if (Speicher && !Speicher->SpeichereLoeschen(typ_, autore)) return false;
    rows_.erase(it);
    Geaendert();
    return true;
}

// Answers the number of rows removed from memory. An empty beginning matches every row and so
// empties the table.
Integer TPrefixTabelle::DeletePrefixBeginnt(const String& anfang) {
    if (NurLesen) return 0;
    // Spares the store a call when no row in memory matches.
    if (Speicher && std::none_of(rows_.begin(), rows_.end(), [&](const TPrefix& z) { return z.Prefix.starts_with(anfang); }))
        return 0;
    if (Speicher && !Speicher->SpeichereLoeschenBeginnt(typ_, anfang)) return 0;
    const auto vorher = rows_.size();
    std::erase_if(rows_, [&](const TPrefix& z) { return z.Prefix.starts_with(anfang); });
    const auto n = static_cast<Integer>(vorher - rows_.size());
    if (n > 0) Geaendert();
    return n;
}

void TPrefixTabelle::Leere() {
    if (NurLesen) return;
    if (Speicher && !Speicher->SpeichereLeeren(typ_)) return;
    rows_.clear();
    Geaendert();
}

// Takes a row that already has its number, without asking the store or NurLesen. The counter stays
// above the highest number seen: with 12 next, a row numbered 57 moves it to 58.
void TPrefixTabelle::Uebernimm(TPrefix r) {
    if (typ_ != ePrefixADIFFarbe && r.autore >= naechsteAutore_) naechsteAutore_ = r.autore + 1;
    rows_.push_back(std::move(r));
    Geaendert();
}

// Unlike Leere, drops the rows in memory only; the store is untouched and NurLesen does not
// prevent it.
void TPrefixTabelle::LeereCache() {
    rows_.clear();
    Geaendert();
}

// The pointer refers to the row held in the table, so do not keep it across a change.
const TPrefix* TPrefixTabelle::FindeAutore(Integer autore) const {
    for (const auto& z : rows_)
        if (z.autore == autore) return &z;
    return nullptr;
}

// Key parts compare in order, the second deciding only when the first is equal. One-part keys
// leave the second empty.
std::array<String, 2> TPrefixTabelle::Schluessel(enumPrefixKey k, const TPrefix& r) const {
    switch (k) {
        case enumPrefixKey::Prefix: return {r.Prefix, {}};
        case enumPrefixKey::DXCCPrefix: return {r.DXCC, r.Prefix};
        case enumPrefixKey::PrefixMenue: return {r.Prefix, r.Menue};
        case enumPrefixKey::CountryPrefix: return {r.Country, r.Prefix};
        case enumPrefixKey::SelDXCC: return {r.sel ? String(1, r.sel) : String(), r.DXCC};
        case enumPrefixKey::WAE: return {r.WAE, {}};
        case enumPrefixKey::ADIFNr: return {Nummer(r.ADIFNr), {}};
        case enumPrefixKey::WiePref: return {r.wiePref, {}};
        case enumPrefixKey::UPrefix: return {UZeichen(r.sel), r.Prefix};
        case enumPrefixKey::Autore: return {Nummer(r.autore), {}};
    }
    return {};
}

// Answers row positions in key order: prefixes G, DL, F give 1, 2, 0. The reference is to the
// cached order, which a later call refills after a change.
const std::vector<Integer>& TPrefixTabelle::Sortiert(enumPrefixKey k) const {
    const auto ki = static_cast<size_t>(k);
    auto& v = sort_[ki];
    if (sortStand_[ki] != stand_) {
        v.resize(rows_.size());
        std::iota(v.begin(), v.end(), 0);
        std::vector<std::array<String, 2>> keys(rows_.size());
        // Keys are built once per row here, not at each comparison of the sort.
        for (size_t i = 0; i < rows_.size(); ++i) keys[i] = Schluessel(k, rows_[i]);
        // Stable: rows with equal keys stay in insertion order (the first added is found first).
        std::stable_sort(v.begin(), v.end(), [&](Integer a, Integer b) {
            return keys[static_cast<size_t>(a)] < keys[static_cast<size_t>(b)];
        });
        sortStand_[ki] = stand_;
    }
    return v;
}

bool TPrefixTabelle::HatPrefix(const String& p) const {
    ++Zugriffe;
    if (prefixeStand_ != stand_) {
        prefixe_.clear();
        for (const TPrefix& r : rows_) prefixe_.insert(r.Prefix);
        prefixeStand_ = stand_;
    }
    return prefixe_.contains(p);
}

// Points into the row to avoid copying texts during a search. Fields and their order must match
// Schluessel, which made the sort order being searched.
std::pair<const String*, const String*> TPrefixTabelle::SchluesselTexte(enumPrefixKey k, const TPrefix& r) {
    switch (k) {
        case enumPrefixKey::Prefix: return {&r.Prefix, nullptr};
        case enumPrefixKey::DXCCPrefix: return {&r.DXCC, &r.Prefix};
        case enumPrefixKey::PrefixMenue: return {&r.Prefix, &r.Menue};
        case enumPrefixKey::CountryPrefix: return {&r.Country, &r.Prefix};
        case enumPrefixKey::WAE: return {&r.WAE, nullptr};
        case enumPrefixKey::WiePref: return {&r.wiePref, nullptr};
        default: return {nullptr, nullptr};
    }
}

// Answers a position in Sortiert(k), not a row number: the first key not below (a, b), or the row
// count if there is none. With DL, F, G, "E" gives 1 and "H" gives 3, so the caller must still
// check for a real match.
Integer TPrefixTabelle::UntereGrenze(enumPrefixKey k, const String& a, const String& b) const {
    ++Zugriffe;
    const auto& v = Sortiert(k);
    // Text keys are compared in place; derived keys through their key texts.
    const bool abgeleitet = k == enumPrefixKey::SelDXCC || k == enumPrefixKey::ADIFNr ||
                            k == enumPrefixKey::UPrefix || k == enumPrefixKey::Autore;
    // Here the search text must have the derived form, such as "0000000042" for ADIFNr 42.
    if (abgeleitet) {
        const std::array<String, 2> ziel{a, b};
        auto it = std::lower_bound(v.begin(), v.end(), ziel, [&](Integer i, const std::array<String, 2>& z) {
            return Schluessel(k, rows_[static_cast<size_t>(i)]) < z;
        });
        return static_cast<Integer>(it - v.begin());
    }
    // The 0 is only a filler argument; the comparison uses a and b directly.
    auto it = std::lower_bound(v.begin(), v.end(), 0, [&](Integer i, int) {
        const auto [f1, f2] = SchluesselTexte(k, rows_[static_cast<size_t>(i)]);
        const int c = f1->compare(a);
        if (c != 0) return c < 0;
        // A one-part key counts as having an empty second part, so a non-empty b skips past rows
        // equal to a.
        return f2 ? *f2 < b : String() < b;
    });
    return static_cast<Integer>(it - v.begin());
}
