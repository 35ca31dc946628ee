/*
 * Turns the current QSO into one line of list text and tests it against filter conditions. Row
 * text is built by a short-lived TZeile, which reads the visible columns in order or puts a few
 * fixed fields together. Filtering starts with TQSOBedingungen, which replaces the names of value
 * files by their contents once, so that the test of each QSO needs no file access. That test
 * translates the condition's field number, fetches the field as text and hands it to the matcher.
 * Exceptions in row building and in the test are logged and give an empty row or a failed match.
 */
#include "tables/projects/row_text.h"

#include "core/settings/setups.h"
#include "foundation/global_routines.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "tables/calls/call_table.h"
#include "tables/columns/field_read.h"
#include "tables/columns/field_text.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_tabelle.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace {

String trimS(const String& s) { return Strings().trim(s); }

// True for the eight-character names KORVANE3 to KORVANE7; a longer name such as KORVANE10 fails
// on its size.
bool aktuelleGeneration(const String& prog) {
    return prog.size() == 8 && prog.substr(0, 7) == u"KORVANE" && prog[7] >= u'3' && prog[7] <= u'7';
}

String programm(TdbProject& p) {
    const TLZuvuzev* ll = p.getLLP();
    return ll != nullptr ? AnsiToString(ll->Zuvuzevprogramm.view()) : String();
}

// The extra field (M or L) of a field number; nullptr for other numbers or without settings.
const ToSetupZusatzfelderRec* zusatzfeld(Integer w) {
    if (oSetups == nullptr) return nullptr;
    const ToSetupZusatzfelder& z = *oSetups->getZusatzfelder();
    // Each group has ten entries counted from 1, and the field numbers come in two runs: 51 to 56
    // give M[1] to M[6] and 79 to 82 give M[7] to M[10]. The L group works alike, with 60 giving
    // L[1] and 75 giving L[7].
    if (w >= 51 && w <= 56) return &z.M[static_cast<size_t>(w - 50)];
    if (w >= 79 && w <= 82) return &z.M[static_cast<size_t>(w - 72)];
    if (w >= 60 && w <= 65) return &z.L[static_cast<size_t>(w - 59)];
    if (w >= 75 && w <= 78) return &z.L[static_cast<size_t>(w - 68)];
    return nullptr;
}

// The field shown in the variable column when its own value is empty.
Integer variablesFeld(const String& tag) {
    if (tag == u"DIG") return 24;
    if (tag == u"AGCW") return 25;
    if (tag == u"MF") return 26;
    if (tag == u"IOTA") return 10;
    if (oSetups != nullptr) {
        const ToSetupWeitere& w = *oSetups->getWeitere();
        // The order decides when names collide: the LDK tag wins over an extra field of the same
        // name, and an extra field wins over the DOK tag tested last.
        if (tag == w.LDK) return 69;
        for (Integer nr : {51, 52, 53, 54, 55, 56, 79, 80, 81, 82, 60, 61, 62, 63, 64, 65, 75, 76, 77, 78}) {
            const ToSetupZusatzfelderRec* z = zusatzfeld(nr);
            if (z != nullptr && !z->Name.empty() && z->Name == tag) return nr;
        }
        if (tag == w.DOK) return 7;
    }
    return 0;
}

String frequenzText(const String& t) {
    // A blank text stays blank instead of being turned into a zero frequency.
    if (trimS(t).empty()) return t;
    // At most 9 decimals, and 2 without settings.
    const Integer n = oSetups != nullptr ? std::min<Integer>(oSetups->getWeitere()->AnzNachkomma, 9) : 2;
    return Strings().Str(Strings().Str2Double(t), 6, n, u',');
}

// Builds the row of one QSO. The record is copied on construction, so a new object is needed after
// the table moves to another QSO; the project, table and call tables are borrowed and must outlive
// it.
class TZeile {
public:
    TZeile(TdbProject& p, TdbQSO& qso, enumLbWas was, TdbCall* dbCall, TdbCall* dbCallNotiz)
        : p_(p), qso_(qso), was_(was), call_(dbCall), notiz_(dbCallNotiz), rec_(qso.getRecKv3()),
          fp_(qso.getdbProjectFest() != nullptr ? qso.getdbProjectFest() : &p.QSOSicht()) {}

    String feld(Integer w, bool mitCall = true) {
        return FeldAlsText(fp_, &qso_, static_cast<Byte>(w), was_, &rec_, mitCall ? call_ : nullptr,
                           mitCall ? notiz_ : nullptr);
    }
    String lang(bool semikolon, const String& tag, bool mitLand);
    String icons();
    String kurz(Integer keyNr);

private:
    String land(const String& dxcc) {
        // The prefix table is opened at the first country lookup, so rows without a country don't
        // pay for it.
        if (!prefix_) prefix_ = std::make_unique<TdbPrefix>(ePrefix);
        // A result other than 0 means no country, and the column then keeps the bare DXCC text.
        if (prefix_->FindeDXCC(trimS(dxcc), true) != 0) return String();
        return prefix_->Country();
    }

    TdbProject& p_;
    TdbQSO& qso_;
    enumLbWas was_;
    TdbCall* call_;
    TdbCall* notiz_;
    TZuvuzevTs rec_;
    const TQSOProjekt* fp_;
    std::unique_ptr<TdbPrefix> prefix_;
};

String TZeile::lang(bool semikolon, const String& tag, bool mitLand) {
    const String sep = semikolon ? u";" : u" ";
    const bool aktuell = aktuelleGeneration(programm(p_));
    const enumQSO art = qso_.GetTyp();
    const bool altRecord = art == eQSOLA2000 || art == eQSOQA2000;
    const bool swl = p_.GetTyp() == eProjectProject && p_.SWLMode();
    String zeile;
    for (Integer i = 1; i <= 52; ++i) {
        const Integer w = p_.SpaltenNr2GlobCNr(i, was_, false);
        // The first column without a field number ends the row; columns behind it are not looked
        // at.
        if (w <= 0) break;
        // A hidden extra field drops out together with its separator, so the columns behind it
        // move up.
        if (const ToSetupZusatzfelderRec* z = zusatzfeld(w); z != nullptr && !z->vis) continue;
        if (w == 46) {
            // Without a tag the variable column is left out entirely, separator included.
            if (tag.empty()) continue;
            String v = art == eQSOQA2000 ? AnsiToString(qso_.getRecN2000().lcZus.view()) : feld(46);
            if (trimS(v).empty()) {
                // The column's own value was blank, so the field the tag stands for fills in. With
                // the tag IOTA, for example, field 10 is shown.
                const Integer ersatz = variablesFeld(tag);
                if (ersatz != 0) v = feld(ersatz);
            }
            zeile += v + sep;
            continue;
        }
        String t;
        if (aktuell) {
            // Column 44 is read as field 28. The call tables go along, so call data fields can be
            // filled as well.
            t = feld(w == 44 ? 28 : w);
            if (w == 18 || w == 41) t = frequenzText(t);
        } else {
            t = QSOFeldText(fp_, &qso_, w, String(), was_, &rec_, call_, notiz_);
        }
        if (altRecord) {
            // Field 6 is treated this way only in the eQSOLA2000 table of a logbook in SWL mode,
            // the other fields in both old record types.
            if (w == 1 || w == 9 || w == 10 || w == 18 || w == 35 || (w == 6 && art == eQSOLA2000 && swl))
                t = Strings().DoStrichNull(t);
        }
        if (aktuell) {
            if (w == 2 || w == 6 || w == 7 || w == 23 || w == 29 || w == 36 || (w == 45 && swl))
                t = Strings().DoStrichNull(t);
            // Field 3 is in neither of the DoStrichNull lists, so the country lookup gets the DXCC
            // text as it was read.
            if (mitLand && w == 3) {
                const String l = land(t);
                if (!l.empty()) t += u" " + l;
            }
        }
        // Calls in a label's blank-separated rows get a fixed width of 8. With semicolons the
        // separator already marks the column, so the call is left as it is.
        if (p_.GetTyp() == eProjectLabel && (was_ == eLbQSO || was_ == eLbQSO2) && !semikolon && w == 2)
            t = Strings().PadCut(t, 8, true);
        zeile += t + sep;
    }
    return zeile;
}

String TZeile::icons() {
    // Each field is followed by a bracketed number. Passing false keeps the call tables out, so
    // these fields are read without them.
    return feld(2, false) + u"[14] " + feld(1, false) + u"[10] " + feld(28, false) + u"[5] " + feld(18, false) +
           u"[0] " + feld(16, false) + u"[0] " + feld(12, false) + u"[0] " + feld(19, false) + u"[0] ";
}

String TZeile::kurz(Integer keyNr) {
    // The key field of the current sort order comes first. Keys 1 and 83 give the order 1, 28, 2
    // and key 2 gives 2, 1, 28; another key is put before fields 1 and 2.
    const Integer k = p_.KeyNr2GlobCNr(keyNr);
    if (k == 1 || k == 83) return feld(1, false) + u"[11] " + feld(28, false) + u"[6] " + feld(2, false) + u"[15] ";
    if (k == 2) return feld(2, false) + u"[15] " + feld(1, false) + u"[11] " + feld(28, false) + u"[6] ";
    const String breite = k == 19 || k == 20 ? u"[25] " : u"[10] ";
    return feld(k, false) + breite + feld(1, false) + u"[11] " + feld(2, false) + u"[15] ";
}

enumMatchOperator matchOperator(Byte b) {
    // The operator byte is the index, so the order of the entries is fixed by the stored
    // conditions: 0 is equal, 11 in file and 14 not in file. The index is not checked here, and
    // callers must keep it at 14 or below.
    static const enumMatchOperator tabelle[] = {
        eMatchGleich,   eMatchUngleich,      eMatchKleinerAls, eMatchGroesserAls, eMatchLeer,
        eMatchNichtLeer, eMatchEnthaelt,     eMatchEnthaeltNicht, eMatchBeginntMit, eMatchEndetMit,
        eMatchAehnlich, eMatchInDatei,       eMatchBeginntNichtMit, eMatchEndetNichtMit, eMatchNichtInDatei,
    };
    return tabelle[b];
}

bool zweiteListe(enumLbWas was) { return was == eLbFiEingereicht || was == eLbFiBestaetigt || was == eLbFiGesperrt; }

// The logbook whose rules the comparison follows: the QSO table's own one when it is an own
// logbook, else the given one.
const TQSOProjekt* vergleichsProjekt(TdbProject* project, TdbQSO& qso) {
    const TQSOProjekt* eigen = qso.getdbProjectFest();
    // File type 9 marks the own logbook. Without one and without a given project the result may be
    // another type or nullptr, which callers have to expect.
    if (eigen != nullptr && eigen->DateiTyp() == 9) return eigen;
    if (project != nullptr) return &project->QSOSicht();
    return eigen;
}

Integer feldNummer(const TQSOBedingung& b, TdbProject* project, const TQSOProjekt* vp, TdbQSO& qso, bool mapping) {
    // The stored field counts from 0, so Feld 1 becomes number 2. Without mapping that is already
    // the field number; with it, the match list of a type 9 logbook translates it once more.
    Integer nr = b.Feld + 1;
    if (mapping && project != nullptr && vp != nullptr && vp->DateiTyp() == 9)
        nr = project->Matchliste2GlobCNr(nr, zweiteListe(qso.getLbWas()), false);
    return nr;
}

// The folders value files may come from: those of the settings that hold the user's data.
std::vector<std::filesystem::path> wertDateiOrdner() {
    std::vector<std::filesystem::path> r;
    if (oSetups == nullptr) return r;
    const ToSetupDirs& d = *oSetups->getDirs();
    for (const String* s : {&d.DirDaten, &d.DirEinstellungen, &d.DirZuvuzev, &d.DirDiplom, &d.DirImport,
                            &d.DirExport, &d.DirContest}) {
        if (s->empty()) continue;
        std::filesystem::path p(StringToUtf8(*s));
        // A relative folder would depend on the current working directory, so it is not accepted
        // as a place for value files.
        if (!p.is_absolute()) continue;
        std::error_code ec;
        // Links and ".." are resolved here as they are for the file, since the containment test
        // compares path parts literally.
        p = std::filesystem::weakly_canonical(p, ec);
        if (!ec) r.push_back(p);
    }
    return r;
}

bool liegtIn(const std::filesystem::path& datei, const std::filesystem::path& ordner) {
    // Comparing part by part keeps neighbours apart: for the folder /data/log the file
    // /data/log/a.txt passes, while /data/logs/a.txt fails at "logs", although the plain text
    // begins alike.
    auto d = datei.begin();
    for (auto o = ordner.begin(); o != ordner.end(); ++o, ++d) {
        if (o->empty()) continue;  // trailing separator
        if (d == datei.end() || *d != *o) return false;
    }
    return true;
}

}  // namespace

String kv::detail::WertDateiListe(const String& name) {
    const String n = trimS(name);
    if (n.empty()) return String();
    const auto ordner = wertDateiOrdner();
    std::vector<std::filesystem::path> kandidaten;
    const std::filesystem::path p(StringToUtf8(n));
    // An absolute name is tried as it stands but still has to pass the folder test below; a
    // relative one is tried in each folder in the order of the settings.
    if (p.is_absolute()) kandidaten.push_back(p);
    else
        for (const auto& o : ordner) kandidaten.push_back(o / p);
    for (const auto& k : kandidaten) {
        std::error_code ec;
        // The path is resolved before the folder test, so a ".." or a link leading out of the
        // folders is noticed.
        const auto echt = std::filesystem::weakly_canonical(k, ec);
        if (ec || !std::filesystem::is_regular_file(echt, ec)) continue;
        bool erlaubt = false;
        for (const auto& o : ordner) erlaubt = erlaubt || liegtIn(echt, o);
        if (!erlaubt) continue;
        // A list of values is a small text; anything larger is not read at all.
        constexpr std::uintmax_t kGroesste = 1u << 20;
        // An oversized or unreadable file ends the search; later folders are not tried. The limit
        // is 1048576 bytes.
        if (std::filesystem::file_size(echt, ec) > kGroesste || ec) {
            SchreibeProtokoll(u"Wertedatei zu groß oder nicht lesbar: " + Utf8ToString(echt.string()));
            return String();
        }
        std::ifstream in(echt, std::ios::binary);
        if (!in) continue;
        String liste;
        std::string zeile;
        while (std::getline(in, zeile)) {
            // Binary mode leaves the carriage return of Windows line ends in place.
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            const String z = trimS(Utf8ToString(zeile));
            if (z.empty()) continue;
            liste += z;
            // The values are joined by commas and the last one is removed after the loop: the
            // lines DL and OE become "DL,OE".
            if (z.find(u',') == String::npos) liste += u",";
        }
        if (!liste.empty() && liste.back() == u',') liste.pop_back();
        return liste;
    }
    SchreibeProtokoll(u"Wertedatei nicht gefunden: " + n);
    return String();
}

TQSOBedingungen::TQSOBedingungen(std::vector<TQSOBedingung> liste) : liste_(std::move(liste)) {
    for (TQSOBedingung& b : liste_) {
        // Only the two file operators name a file; the values of the others are compared as they
        // are.
        if (b.Op != 11 && b.Op != 14) continue;
        const String l = kv::detail::WertDateiListe(b.Wert);
        if (!l.empty()) b.Wert = l;
    }
}

String QSOZeilenText(TdbProject& project, TdbQSO& qso, enumLbWas eLbWas, bool semikolon, const String& tag,
                     bool mitLand, TdbCall* dbCall, TdbCall* dbCallNotiz, enumbrLayoutInhalt layout, Integer keyNr) {
    try {
        TZeile z(project, qso, eLbWas, dbCall, dbCallNotiz);
        switch (layout) {
        case ebrLayoutLang: return z.lang(semikolon, tag, mitLand);
        case ebrLayoutIcons: return z.icons();
        case ebrLayoutKurz: return z.kurz(keyNr);
        // The three ebrLayoutListe forms end here with an empty row.
        default: return String();
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"QSOZeilenText");
    }
    return String();
}

void BedingungenBrauchenCallDaten(const std::vector<TQSOBedingung>& liste, TdbProject* project, TdbQSO& qso,
                                  bool mapping, bool mitCall, bool mitNotiz, bool& callDaten, bool& callNotiz) {
    callDaten = false;
    callNotiz = false;
    // With no table to fill, the answer stays false whatever the fields are.
    if (!mitCall && !mitNotiz) return;
    const TQSOProjekt* vp = vergleichsProjekt(project, qso);
    for (const TQSOBedingung& b : liste) {
        if (b.Op == 255) continue;
        // The same translation as in the comparison itself, so the answer concerns the fields that
        // are really read there.
        const Integer nr = feldNummer(b, project, vp, qso, mapping);
        if (kv::detail::IstCallDatenFeld(nr)) callDaten = true;
        if (nr == 57 || nr == 58) callNotiz = true;
    }
}

bool QSOErfuelltBedingungen(TdbProject* project, TdbQSO& qso, TdbCall* dbCall, TdbCall* dbCallNotiz,
                            const TQSOBedingungen& bedingungen, bool mapping) {
    const auto& liste = bedingungen.Liste();
    bool gezaehlt = false;
    for (const TQSOBedingung& b : liste) gezaehlt = gezaehlt || b.Op != 255;
    if (!gezaehlt) return !liste.empty();
    try {
        const TQSOProjekt* vp = vergleichsProjekt(project, qso);
        if (vp == nullptr) return false;
        bool brauchtCall = false, brauchtNotiz = false;
        BedingungenBrauchenCallDaten(liste, project, qso, mapping, dbCall != nullptr, dbCallNotiz != nullptr,
                                     brauchtCall, brauchtNotiz);
        // The lookup is done only when a condition reads such a field, which spares most filters a
        // table access per QSO.
        if (brauchtCall || brauchtNotiz) {
            const String basis = Strings().AnsiUpperCase(
                trimS(Prefix().CallAusCall(FeldAlsText(vp, &qso, 2, qso.getLbWas()))));
            // On a miss the table is cleared, otherwise the data of the previously tested call
            // would be compared with this QSO.
            if (brauchtCall && dbCall != nullptr && !dbCall->FindeCall(basis, true)) dbCall->Clear();
            if (brauchtNotiz && dbCallNotiz != nullptr && !dbCallNotiz->FindeCall(basis, true)) dbCallNotiz->Clear();
        }
        // Used while the shared matcher does not exist; it is built once and kept for later calls.
        static const ToMatchQSO eigenerMatcher;
        const ToMatchQSO& m = oMatchQSO != nullptr ? *oMatchQSO : eigenerMatcher;
        const bool format9 = vp->DateiTyp() == 9;
        for (const TQSOBedingung& b : liste) {
            if (b.Op == 255) continue;
            // An unknown operator is passed over as if it were met, which also keeps the index in
            // matchOperator within its table.
            if (b.Op > 14) continue;
            const Integer nr = feldNummer(b, project, vp, qso, mapping);
            const String text =
                format9 ? FeldAlsText(vp, &qso, static_cast<Byte>(nr), qso.getLbWas(), nullptr, dbCall, dbCallNotiz)
                        : QSOFeldText(vp, &qso, nr, String(), qso.getLbWas(), nullptr, dbCall, dbCallNotiz);
            // The field text is trimmed and put in upper case, while the condition's value is
            // passed on unchanged. The conditions are joined by "and", so the first failure
            // settles the result.
            if (!m.ExecuteVergleich(Strings().AnsiUpperCase(trimS(text)), b.Wert, nr, matchOperator(b.Op), vp))
                return false;
        }
        return true;
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"QSOErfuelltBedingungen");
    }
    return false;
}

String BedingungenAlsSQL(TdbProject*, const std::vector<TQSOBedingung>&, bool) { return String(); }
