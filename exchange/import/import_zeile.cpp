/*
 * Reads single values from the current row of a temporary logbook and brings dates and times into
 * one form. Field lookups go through the logbook's description to a column number, name lookups
 * through a search of its column names, and both end in Lies, which returns trimmed text. With a
 * TImportSpalten the row's values and the found name positions are kept between calls, so the walk
 * has to call NeueZeile before it reads the next row. The two Normiert functions work on text
 * alone.
 */
#include "exchange/import/import_zeile.h"

#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/columns/field_read.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"

#include <algorithm>

namespace kv::detail {

namespace {
const TLZuvuzev& Beschreibung(TdbProject& p) {
    // Static because TImportZeile keeps a reference to the result; a project without a description
    // then acts as one with no named columns.
    static const TLZuvuzev leer{};
    const TLZuvuzev* ll = p.getLLP();
    return ll ? *ll : leer;
}

// The column name of the file against a name of the program, without regard to case.
bool GleicherName(std::string_view spalte, const String& grossGesucht) {
    bool ascii = true;
    for (char c : spalte) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    // Folding single bytes only works for ASCII, so a name with other characters is converted
    // first and compared as a whole.
    if (!ascii) return Strings().AnsiUpperCase(AnsiToString(spalte)) == grossGesucht;
    if (spalte.size() != grossGesucht.size()) return false;
    for (size_t i = 0; i < spalte.size(); ++i) {
        char c = spalte[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (static_cast<Char>(static_cast<unsigned char>(c)) != grossGesucht[i]) return false;
    }
    return true;
}
}  // namespace

TImportZeile::TImportZeile(TdbProject& temp, TdbQSO& qso, TImportSpalten* spalten)
    : temp_(temp), qso_(qso), ll_(Beschreibung(temp)), spalten_(spalten) {}

String TImportZeile::Lies(Integer spalte, const String& maske) const {
    if (spalte <= 0) return String();
    // The row cache serves columns 1 to 52; higher columns, a failed load or a missing cache fall
    // through to the direct read below.
    if (spalten_ && spalte <= 52) {
        TQSOFremdZeile& z = spalten_->zeile;
        const TZuvuzevTs* rec = &qso_.getAktRec();
        if (z.Geladen(rec) || z.Lade(&temp_.QSOSicht(), rec)) {
            // Most values come trimmed already.
            auto getrimmt = [](const String& t) { return t.empty() || (t.front() > u' ' && t.back() > u' '); };
            if (maske.empty()) {
                const String& t = z.Text(spalte);
                return getrimmt(t) ? t : Trim(t);
            }
            String t = z.Text(spalte, maske);
            return getrimmt(t) ? t : Trim(t);
        }
    }
    return Trim(QSOFeldText(&temp_.QSOSicht(), &qso_, spalte, maske, eLbLog));
}

String TImportZeile::Feld(enumFeldNr f) const {
    const Integer spalte = FeldNr(ll_, f);
    return spalte > 0 ? Lies(spalte, String()) : String();
}

Integer TImportZeile::SpaltenNr(const char16_t* name) const {
    const String gesucht = Strings().AnsiUpperCase(name);
    for (Integer i = 0; i < 52; ++i) {
        const DBFeld& d = ll_.DBBlock[i];
        // The first empty name ends the list. Results count from 1, so 0 is free to mean not
        // found, which Lies turns into empty text.
        if (d.s.empty()) break;
        if (GleicherName(d.s.view(), gesucht)) return i + 1;
    }
    return 0;
}

String TImportZeile::Spalte(const char16_t* name) const {
    if (ll_.DateiTyp == 9) return String();
    if (!spalten_) return Lies(SpaltenNr(name), String());
    // Column numbers hold for one description only, so another logbook starts with an empty list.
    if (spalten_->ll != &ll_) {
        spalten_->ll = &ll_;
        spalten_->spalten.clear();
    }
    // A name is mostly asked by the same text of the same caller: its address is tried first.
    for (const auto& [s, nr] : spalten_->spalten)
        if (s.data() == name) return Lies(nr, String());
    const std::u16string_view n(name);
    for (const auto& [s, nr] : spalten_->spalten)
        if (s == n) return Lies(nr, String());
    const Integer nr = SpaltenNr(name);
    // Only a view of the name is stored, so the caller's text must outlive the list; string
    // literals do. Misses are kept too, as 0.
    spalten_->spalten.emplace_back(n, nr);
    return Lies(nr, String());
}

String TImportZeile::Zeit() const {
    Integer c = FeldNr(ll_, fnUTC);
    if (c <= 0) return String();
    // Here the UTC column only decides whether there is a time; the text comes from column 44.
    if (ll_.DateiTyp == 9) return Lies(44, String());
    // DBBlock describes 52 columns, so a higher one has no format type and is read without a mask.
    const char f = c <= 52 ? ll_.DBBlock[c - 1].formattyp : 0;
    return Lies(c, f == 'T' || f == 't' ? String(u"hh:mm:ss") : String());
}

bool TImportZeile::Geloescht() const {
    if (ll_.DateiTyp != 1) return false;
    const TZuvuzevTs& r = qso_.getAktRec();
    // The length test keeps an empty row from being judged by a leftover first byte.
    return r.LBLaenge > 0 && r.LB[0] == '*';
}

String DatumNormiert(const String& s0) {
    const String s = Trim(s0);
    auto ziffern = [](const String& t) { return std::all_of(t.begin(), t.end(), [](Char c) { return c >= u'0' && c <= u'9'; }); };
    // "20240305" becomes "2024-03-05"; the digit test keeps other texts of eight characters
    // unchanged.
    if (s.size() == 8 && ziffern(s)) return s.substr(0, 4) + u"-" + s.substr(4, 2) + u"-" + s.substr(6, 2);
    if (s.size() == 10 && s[2] == u'.' && s[5] == u'.')
        return s.substr(6, 4) + u"-" + s.substr(3, 2) + u"-" + s.substr(0, 2);
    return s;
}

String ZeitNormiert(const String& s0) {
    // "hh:mm:ss" stays as it is.
    auto ziffer = [&](size_t i) { return s0[i] >= u'0' && s0[i] <= u'9'; };
    if (s0.size() == 8 && s0[2] == u':' && s0[5] == u':' && ziffer(0) && ziffer(1) && ziffer(3) && ziffer(4) &&
        ziffer(6) && ziffer(7))
        return s0;
    String d;
    for (Char c : Trim(s0))
        if (c != u':') d.push_back(c);
    // all_of is true for an empty text, hence the separate test.
    if (d.empty() || !std::all_of(d.begin(), d.end(), [](Char c) { return c >= u'0' && c <= u'9'; })) return Trim(s0);
    // An odd count means a one-digit hour: "9:30" gives "930", then "0930" and finally "09:30:00".
    if (d.size() == 3 || d.size() == 5) d.insert(d.begin(), u'0');
    if (d.size() == 4) return d.substr(0, 2) + u":" + d.substr(2, 2) + u":00";
    if (d.size() == 6) return d.substr(0, 2) + u":" + d.substr(2, 2) + u":" + d.substr(4, 2);
    return Trim(s0);
}

}  // namespace kv::detail
