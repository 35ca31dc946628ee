/*
 * Builds the text of a list of confirmed DXCC entities by band and mode, either from a logbook's
 * QSOs or from its DXCC award table. Erstelle reads the records one by one and passes them to
 * WerteEintragAus, which collects one entry per entity in zeilen_. Text then turns these entries
 * into lines and adds the current entities that have none. The prefix table and today's date are
 * held in prefix_ and heute_ for the validity check; prefix_ is set only while Erstelle reads.
 * ErstelleCFDDatei runs all this and shows the result or an error message.
 */
#include "statistics/cfd_datei.h"

#include "awards/tables/dxcc_award_tabelle.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/global_routines.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/program_folder.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/menus/fortschritt.h"
#include "ui/menus/tools_fkt.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

namespace {

// The QSO fields read.
enum : Integer { fDatum = 1, fDXCC = 3, fQSLr = 12, fBC = 15, fMode = 16 };
// The name table is program data of a few kilobytes; anything far larger is not it.
constexpr std::streamsize kNamenMax = 1 << 20;

// Pairs of the program's prefix and the one written to the list. The left side is matched exactly,
// including case, and a result is not looked up again.
const std::pair<const char16_t*, const char16_t*> kUmbenannt[] = {
    {u"4K", u"4J"},       {u"4W6", u"4W"},       {u"TX0", u"FK/C"},    {u"FO/F", u"FO"},     {u"FR/G", u"FT/G"},
    {u"FR/J", u"FT/J"},   {u"FR/T", u"FT/T"},    {u"FT5W", u"FT/W"},   {u"FT5X", u"FT/X"},   {u"FT5Z", u"FT/Z"},
    {u"HB9", u"HB"},      {u"HK0S", u"HK0/A"},   {u"HK0M", u"HK0/M"},  {u"IS0", u"IS"},      {u"JD1M", u"JD/M"},
    {u"JD1O", u"JD/O"},   {u"KH8S", u"KH8/S"},   {u"KL7", u"KL"},      {u"PJ6", u"PJ5"},     {u"R1FJ", u"R1F"},
    {u"RA-EU", u"UA"},    {u"RA2", u"UA2"},      {u"RA-AS", u"UA9"},   {u"VP6D", u"VP6/D"},  {u"VP8G", u"VP8/G"},
    {u"VP8S", u"VP8/H"},  {u"VP8O", u"VP8/O"},   {u"VP8W", u"VP8/S"},  {u"VR2", u"VR"},      {u"ZB2", u"ZB"},
};

String Zeichen(Char c, size_t n) { return String(n, c); }

// Left-aligned in n characters: cut or filled with blanks.
String Feld(const String& s, size_t n) {
    // Feld(u"UA", 7) gives UA and five blanks; a longer text loses its end, so the columns after
    // it stay in place.
    String r = s.substr(0, n);
    r.resize(n, u' ');
    return r;
}

// Filled on the right with c to n characters, never cut.
String Fuelle(const String& s, size_t n, Char c) {
    String r = s;
    if (r.size() < n) r.resize(n, c);
    return r;
}

// Compares whole lines without regard to case. As each line starts with the padded prefix, this
// orders by prefix, and the blanks put F before FG.
bool Weniger(const String& a, const String& b) { return UpperCase(a) < UpperCase(b); }

}  // namespace

// Loads the entity names, one "prefix;name" per line. A missing or oversized file is only logged
// and leaves the table empty: the list can still be made, but without names.
TCFDDatei::TCFDDatei(const String& namen) {
    const String pfad = namen.empty() ? SucheProgrammOrdner() + u"cfd/cfd_namen.csv" : namen;
    std::ifstream in(StringToUtf8(pfad), std::ios::binary);
    if (!in) {
        SchreibeProtokoll(u"CFD: Namensliste fehlt " + pfad);
        return;
    }
    // Asks for one byte more than allowed. If that byte arrives, the file is too large, and no
    // more than that is ever held in memory.
    std::string text(static_cast<size_t>(kNamenMax) + 1, '\0');
    in.read(text.data(), kNamenMax + 1);
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > static_cast<size_t>(kNamenMax)) {
        SchreibeProtokoll(u"CFD: Namensliste zu groß " + pfad);
        return;
    }
    std::istringstream zeilen(text);
    for (std::string z; std::getline(zeilen, z);) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        if (z.empty() || z[0] == '#') continue;
        const size_t p = z.find(';');
        // Only the first semicolon separates, so a name may contain others. Lines without a prefix
        // are skipped.
        if (p == std::string::npos || p == 0) continue;
        namen_.emplace(Utf8ToString(z.substr(0, p)), Utf8ToString(z.substr(p + 1)));
    }
}

// RA-EU becomes UA, for example; a prefix not in the table is only put in upper case. Different
// prefixes can therefore end up in the same row.
String TCFDDatei::CFDPrefix(const String& prefix) {
    for (const auto& [alt, neu] : kUmbenannt)
        if (prefix == alt) return neu;
    return UpperCase(prefix);
}

// Four marks and two blanks as a gap. The slots are stored in the order mixed, phone, CW, rest but
// printed as M, C, F, R, hence the crossed indexes 2 and 1. Mixed and CW alone give "MC--".
String TCFDDatei::CFDGruppe(const TCFDGruppe& g) {
    String s = u"----  ";
    if (g.slot[0]) s[0] = u'M';
    if (g.slot[2]) s[1] = u'C';
    if (g.slot[1]) s[2] = u'F';
    if (g.slot[3]) s[3] = u'R';
    return s;
}

// Expects the prefix as CFDPrefix returns it, since the name file is keyed that way. An unknown
// one gives an empty name.
String TCFDDatei::CFDLandName(const String& cfdPrefix) const {
    const auto it = namen_.find(cfdPrefix);
    return it == namen_.end() ? String() : it->second;
}

// Takes the confirmation letters from the five QSL kinds of the settings. The kinds are recognised
// by name, trimmed and in upper case, so their order does not matter, except that the later of two
// equal names wins.
TCFDDatei::TMarken TCFDDatei::Marken() {
    TMarken m;
    const ToSetupQSL& q = *Setups().getQSL();
    Char e = 0, l = 0, p = 0;
    for (Integer i = 1; i <= 5; ++i) {
        const String art = AnsiUpperCase(Trim(q.QSLart[i]));
        if (art == u"EQSL") e = q.QSLbestaetigt[i];
        else if (art == u"LOTW") l = q.QSLbestaetigt[i];
        else if (art == u"PAPIER") p = q.QSLbestaetigt[i];
    }
    // A kind without a mark (or a blank one) keeps the usual letter.
    if (e && e != u' ') m.eqsl = e;
    if (l && l != u' ') m.lotw = l;
    if (p && p != u' ') m.papier = p;
    return m;
}

// Rejects only an entity that was found and is not valid today; an unknown prefix passes.
// FindeDXCC also moves prefix_ to the record that UngueltigAktuell then reads, so the order is
// fixed.
bool TCFDDatei::Ungueltig(const String& prefix) const {
    if (!prefix_ || prefix_->FindeDXCC(prefix, true) != 0) return false;
    return UngueltigAktuell();
}

// Both limits include today, and a bis of 0 means no end. The entity is judged by today's date,
// not by that of the QSO.
bool TCFDDatei::UngueltigAktuell() const {
    return (prefix_->bis() > 0 && prefix_->bis() < heute_) || prefix_->seit() > heute_;
}

// Enters one confirmed contact and returns whether it counted. The table lookup comes after the
// cheap tests, and uses the prefix before it is renamed, as the prefix table has its own spelling.
bool TCFDDatei::WerteEintragAus(const String& prefix, enumDXAwMode mode, Char band, bool zaehlt) {
    if (mode == eDXAwModeKeiner || band < u'a' || band > u'j' || !zaehlt || prefix.empty()) return false;
    if (Ungueltig(prefix)) return false;
    const String p = CFDPrefix(prefix);
    auto [it, neu] = zeilen_.try_emplace(p);
    if (neu) it->second.dxccname = CFDLandName(p);
    TZeile& z = it->second;
    const Char slot = ToModi::DXAwMode2Char(mode);
    static constexpr Char kBuchstabe[] = {u'M', u'P', u'C', u'R'};
    // Marks the total and the band alike: band c goes to Band[2], the column headed 7. M is set
    // for each counted contact, and a slot of 2 adds the C mark.
    for (TCFDGruppe* g : {&z.Mixed, &z.Band[static_cast<size_t>(band - u'a')]}) {
        g->slot[0] = u'M';
        if (slot >= u'1' && slot <= u'3') g->slot[static_cast<size_t>(slot - u'0')] = kBuchstabe[slot - u'0'];
    }
    return true;
}

// 7 + 30 + 2 = 39 characters stand before the marks, then eleven groups of six: all bands first,
// then the ten bands. A null z gives a row without marks.
String TCFDDatei::Zeile(const String& prefix, const String& name, const TZeile* z) {
    String s = Feld(prefix, 7) + Fuelle(name + u"  ", 30, u'.') + u"  ";
    const TCFDGruppe leer;
    s += CFDGruppe(z ? z->Mixed : leer);
    for (size_t i = 0; i < 10; ++i) s += CFDGruppe(z ? z->Band[i] : leer);
    return s;
}

std::vector<String> TCFDDatei::EntitaetsZeilen() const {
    std::vector<String> r;
    std::set<String> da;
    for (const auto& [p, z] : zeilen_) {
        r.push_back(Zeile(p, z.dxccname, &z));
        da.insert(p);
    }
    // The current entities without an entry complete the list.
    TdbPrefix alle(ePrefix);
    // Opens its own table because prefix_ is already null again when Text runs.
    const Integer heute = Dates().Today();
    for (bool ok = alle.Erste(enumPrefixKey::Prefix); ok; ok = alle.Naechste()) {
        if (alle.Sel() != u'H' || Trim(alle.DXCC()).empty()) continue;
        if ((alle.bis() > 0 && alle.bis() < heute) || alle.seit() > heute) continue;
        const String p = CFDPrefix(Trim(alle.DXCC()));
        // The set holds renamed prefixes, so an entity already listed, or reached through a second
        // record, gets no second row.
        if (!da.insert(p).second) continue;
        r.push_back(Zeile(p, CFDLandName(p), nullptr));
    }
    std::stable_sort(r.begin(), r.end(), Weniger);
    return r;
}

std::vector<String> TCFDDatei::Text(const String& eigenesCall) const {
    std::vector<String> t;
    t.push_back(eigenesCall);
    t.push_back(Zeichen(u'-', 62));
    t.push_back(u"Korvane - Confirmed Entities für DARC Most Wanted");
    t.push_back(u"(M=Mixed C=CW F=Fone R=Rest)");
    t.push_back(Zeichen(u'-', 62));
    t.push_back(u" ");
    // The band headings must keep the order of Band[0] to Band[9]. The 40 characters before ALL
    // place it over the first group of marks, and the rule below is 39 + 11 * 6 - 2 = 103 long,
    // without the last gap.
    t.push_back(Feld(u"Entity", 22) + Feld(u"\\", 11) + Feld(u"MHz:", 7) + u"ALL   1.8   3.5     7    10    14    18    21    "
                                                                          u"24    28    50");
    t.push_back(Zeichen(u'-', 103));
    for (String& z : EntitaetsZeilen()) t.push_back(std::move(z));
    t.push_back(String());
    t.push_back(u"Checksum: 0");
    return t;
}

// Returns false with zeilen empty if there is no logbook or reading fails. Without an owner no
// progress window is shown.
bool TCFDDatei::Erstelle(TdbProject* logbuch, bool ausQSOs, std::vector<String>& zeilen, TComponent* owner) {
    zeilen.clear();
    zeilen_.clear();
    if (!logbuch) return false;
    TdbPrefix prefix(ePrefix);
    prefix.InitPrefixCache(true);
    // Points to a local object, so it has to be cleared before the function returns.
    prefix_ = &prefix;
    heute_ = Dates().Today();
    const TMarken m = Marken();
    // One of the three letters anywhere in the received-QSL field is enough.
    auto bestaetigt = [&m](const String& r) {
        return r.find(m.eqsl) != String::npos || r.find(m.lotw) != String::npos || r.find(m.papier) != String::npos;
    };
    std::unique_ptr<TFortschrittWinCtrl> fortschritt;
    bool ok = true;
    try {
        std::unique_ptr<TdbQSO> q;
        std::unique_ptr<TdbDXCCAward> award;
        Integer max = 0;
        if (ausQSOs) {
            q = std::make_unique<TdbQSO>(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
            max = q->getAnzQSO();
        } else {
            award = std::make_unique<TdbDXCCAward>(eDXCCAward, logbuch, eTreiberSQLite);
            max = award->Zaehle(String(), u"*");
        }
        if (owner) {
            fortschritt = std::make_unique<TFortschrittWinCtrl>();
            fortschritt->Init(owner, Uebersetze(u"CFD-Datei"), Uebersetze(u"Erstellung der CFD-Datei ..."), max, false,
                              false, false);
            fortschritt->Execute();
        }
        Integer n = 0;
        bool abbruch = false;
        auto melde = [&](const String& datum) {
            // Counts each record read but refreshes the window only at every 100th, so that
            // drawing does not slow the reading.
            if (fortschritt && ++n % 100 == 0) fortschritt->UpdateAnzeige(datum, n, abbruch, 0);
        };
        if (q) {
            for (bool gef = q->Erste(eKDatum, eDBLimitAll, String()); gef; gef = q->Naechste(false, true)) {
                melde(q->LbGet(fDatum));
                const String bc = q->LbGet(fBC);
                // An empty band becomes 0, which lies outside a to j and is turned away by
                // WerteEintragAus.
                WerteEintragAus(Trim(q->LbGet(fDXCC)), Modi().GetModeCodeAward(q->LbGet(fMode), true),
                                bc.empty() ? Char(0) : bc[0], bestaetigt(q->LbGet(fQSLr)));
            }
        } else {
            for (bool gef = award->Erste(1, eDBLimitAll, String()); gef; gef = award->Naechste(true, true)) {
                melde(Dates().DateToDateString(award->eQSODatum(), u"yyyy-mm-dd"));
                // Award entries count without a look at the QSL marks, unlike QSOs.
                WerteEintragAus(Trim(award->DXCC()), award->eMode(), award->eBand(), true);
            }
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TStatistiken.ErstelleCFDDatei");
        ok = false;
    }
    // Closes the progress window after success and failure alike, before the caller shows its
    // message or the text.
    fortschritt.reset();
    prefix.InitPrefixCache(false);
    prefix_ = nullptr;
    if (!ok) return false;
    zeilen = Text(EigenesRufzeichen(logbuch, true));
    return true;
}

// A call entered for the logbook takes precedence; if it is blank or there is no logbook, the call
// from the settings is used. The flag affects only the latter.
String EigenesRufzeichen(TdbProject* logbuch, bool mitLandesprefix) {
    const String abweichend = logbuch ? Trim(logbuch->abweichendesRufzeichen()) : String();
    return abweichend.empty() ? Setups().GetGlobCall(mitLandesprefix, false, nullptr) : abweichend;
}

void ErstelleCFDDatei(TdbProject* logbuch, bool ausQSOs, TComponent* owner) {
    TCFDDatei cfd;
    std::vector<String> zeilen;
    if (!cfd.Erstelle(logbuch, ausQSOs, zeilen, owner)) {
        Messages().qkFehler(Uebersetze(u"Die CFD-Datei konnte nicht erstellt werden."));
        return;
    }
    TStringList liste;
    for (const String& z : zeilen) liste.Add(z);
    String text = liste.Text();
    ToolsFkt().EingabeMemo(Uebersetze(u"CFD-Datei"), &liste, text, String(), true, true, false, String(), nullptr,
                           String());
}
