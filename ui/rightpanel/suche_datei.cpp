/*
 * Keeps the learned search hits as text lines, each starting with the query key. Lade fills the
 * list, Merke changes it, the scoring methods scan it, and Speichere writes it back if geaendert_
 * is set. Lines are compared as whole strings, so what is stored and what is looked up must come
 * from the same Zeile builders and a key made by Schluessel.
 */
#include "ui/rightpanel/suche_datei.h"

#include "core/settings/setups.h"
#include "foundation/file_system.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "ui/rightpanel/rechts_intern.h"

namespace {
// A line of the file holds no line break: one in a search text or a caption becomes a blank, in
// the line written and in the key compared with it alike.
String EineZeile(const String& s) {
    if (s.find_first_of(u"\r\n") == String::npos) return s;
    String r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == u'\r' || s[i] == u'\n') {
            // CR LF counts as one break: "A\r\nB" becomes "A B", while "A\n\rB" gets two blanks.
            if (s[i] == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') ++i;
            r += u' ';
        } else {
            r += s[i];
        }
    }
    return r;
}
}  // namespace

TSucheDatei::TSucheDatei(String dateiname) : datei_(std::move(dateiname)) {}

String TSucheDatei::Standardname() {
    return (oSetups ? oSetups->getDirs()->DirEinstellungen : String()) + u"suche.dat";
}

String TSucheDatei::Schluessel(const String& suchtext) {
    // Breaks become blanks before trimming, so one at either end of the text disappears too.
    return oStrings->AnsiUpperCase(oStrings->trim(EineZeile(suchtext)));
}

String TSucheDatei::ZeileEinstellung(const String& abfrage, const String& caption) {
    // The caption goes in without its bold marking, so a lookup has to build its key here as well.
    return abfrage + u"::e::" + EineZeile(kv::detail::rechts::OhneFett(caption));
}

String TSucheDatei::ZeileFunktion(const String& abfrage, Integer modul, Integer nummer, const String& caption) {
    return abfrage + u"::f::" + IntToStr(modul) + u"::" + IntToStr(nummer) + u"::" + EineZeile(caption);
}

String TSucheDatei::ZeileWeitere(const String& abfrage, Integer modul, Integer nummer, const String& caption) {
    return abfrage + u"::w::" + IntToStr(modul) + u"::" + IntToStr(nummer) + u"::" + EineZeile(caption);
}

void TSucheDatei::Lade() {
    zeilen_.Clear();
    geaendert_ = false;
    if (!FileExists(datei_)) return;
    try {
        zeilen_.LoadFromFile(datei_, TEncoding::ANSI);
    } catch (const Exception& e) {
        ProtokolliereAusnahme(u"TSucheDatei.Lade", e.Message());
        // Drops whatever was read before the failure. geaendert_ stays false, so Speichere leaves
        // the existing file alone until Merke changes something.
        zeilen_.Clear();
    }
}

bool TSucheDatei::Speichere() {
    bool da = FileExists(datei_);
    if (da && !geaendert_) return true;
    bool ok = kv::detail::rechts::SchreibeTextDatei(datei_, zeilen_, u"TSucheDatei.Speichere");
    // After a failed write the flag stays set, and the next call tries again.
    if (ok) geaendert_ = false;
    return ok;
}

void TSucheDatei::Bewerte(const String& abfrage, const String& marke, const std::vector<String>& schluessel,
                          std::vector<Integer>& punkte) const {
    const String anfang = abfrage + marke;
    for (Integer i = 0; i < zeilen_.Count(); ++i) {
        const String& z = zeilen_[i];
        // The marker is part of the prefix, so key "ROT" with "::e::" does not match
        // "ROTOR::e::Test".
        if (z.compare(0, anfang.size(), anfang) != 0) continue;
        for (size_t k = 0; k < schluessel.size() && k < punkte.size(); ++k)
            if (schluessel[k] == z) {
                // Two identical lines in the file add 2000 to the same entry; of equal keys only
                // the first scores.
                punkte[k] += 1000;
                break;
            }
    }
}

bool TSucheDatei::HatZeilen(const String& abfrage, const String& marke) const {
    const String anfang = abfrage + marke;
    for (Integer i = 0; i < zeilen_.Count(); ++i)
        if (zeilen_[i].compare(0, anfang.size(), anfang) == 0) return true;
    return false;
}

std::unordered_set<StringView> TSucheDatei::ElementZeilen(const String& abfrage) const {
    const String anfang = abfrage + u"::";
    std::unordered_set<StringView> s;
    for (Integer i = 0; i < zeilen_.Count(); ++i) {
        const String& z = zeilen_[i];
        // Cuts off key and "::", so "ROTOR::e::Test" yields "e::Test". The set holds views, so
        // Lade or Merke can leave them dangling.
        if (z.size() >= anfang.size() && z.compare(0, anfang.size(), anfang) == 0)
            s.insert(StringView(z).substr(anfang.size()));
    }
    return s;
}

Integer TSucheDatei::ElementBonus(const String& abfrage, const String& indexzeile) const {
    const String gesucht = abfrage + u"::" + indexzeile;
    for (Integer i = 0; i < zeilen_.Count(); ++i)
        if (zeilen_[i] == gesucht) return 100;
    return 0;
}

// zeile must itself begin with abfrage + marke, or the next call would not find it and would
// append another line.
void TSucheDatei::Merke(const String& abfrage, const String& marke, const String& zeile) {
    const String anfang = abfrage + marke;
    bool ersetzt = false;
    for (Integer i = 0; i < zeilen_.Count(); ++i) {
        if (zeilen_[i].compare(0, anfang.size(), anfang) != 0) continue;
        // Remembering the same hit again leaves geaendert_ alone and so causes no write.
        if (zeilen_[i] != zeile) {
            zeilen_.Put(i, zeile);
            geaendert_ = true;
        }
        ersetzt = true;
    }
    if (!ersetzt) {
        zeilen_.Add(zeile);
        geaendert_ = true;
    }
}
