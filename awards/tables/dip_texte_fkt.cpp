/*
 * Keeps award texts in two ANSI line files, one for own and one for imported texts. A text starts
 * at a line whose first 8 characters are digits, its number, and runs on through the lines without
 * a number. Reading looks in the own file first and answers 1 for own, 2 for imported and 0 for
 * not found; saving takes that answer back to choose between replacing an own text and appending a
 * new one. Saving writes the own file alone, while deleting works on both. LeseTextein stands
 * apart and fetches a text from a file of fixed blocks.
 */
#include "awards/tables/dip_texte_fkt.h"

#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/file_object.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "ui/menus/tools_fkt.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>

TDipTexteFkt* oDipTexteFkt = nullptr;

TDipTexteFkt& DipTexteFkt() { return Gestartet(oDipTexteFkt, "TDipTexteFkt"); }

String DipTexteDateiEig() { return EinstellungenDir(u"DirDiplom") + u"KVDIPTE.DAT"; }
String DipTexteDateiImport() { return EinstellungenDir(u"DirDiplom") + u"KVDIPT.DAT"; }

namespace {

// Floor for the numbers of own texts: in a file without higher numbers the first new text gets
// 200001.
constexpr Integer kErsteEigene = 200000;
constexpr Int64 kBlock = 512;

// The number of a numbered line (its first 8 characters all digits), else 0.
Integer ZeilenNummer(const String& z) {
    if (z.size() < 8) return 0;
    Integer n = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        if (z[i] < u'0' || z[i] > u'9') return 0;
        n = n * 10 + (z[i] - u'0');
    }
    return n;
}
// Needed beside ZeilenNummer, whose 0 cannot tell a line starting with 00000000 from one without a
// number.
bool IstNummernZeile(const String& z) {
    if (z.size() < 8) return false;
    return std::all_of(z.begin(), z.begin() + 8, [](Char c) { return c >= u'0' && c <= u'9'; });
}

Integer Nummer(const String& s) { return Strings().StrToInt_(Trim(s)); }

// A missing file is an empty list and a success. False means the file is there but could not be
// read; callers that write must then stop, or they would replace its contents with the empty list.
bool Lade(const String& datei, TStringList& zeilen) {
    zeilen.Clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::path(StringToUtf8(datei)), ec)) return true;
    try {
        zeilen.LoadFromFile(datei, TEncoding::ANSI);
        return true;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDipTexteFkt.Lade");
        zeilen.Clear();
        return false;
    }
}

bool Schreibe(const String& datei, const TStringList& zeilen) {
    try {
        zeilen.SaveToFile(datei, TEncoding::ANSI);
        return true;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TDipTexteFkt.Schreibe");
        Messages().qkFehler(Uebersetze(u"Datei kann nicht geschrieben werden.") + u" " + datei);
        return false;
    }
}

// Searches the text n in the lines: the numbered line's rest (or the line whole) and its
// continuation lines; true when found.
bool Suche(const TStringList& zeilen, Integer n, bool ganzeZeile, String& atext) {
    bool gefunden = false;
    for (Integer i = 0; i < zeilen.Count(); ++i) {
        const String z = zeilen[i];
        const bool numeriert = IstNummernZeile(z);
        const Integer nr = numeriert ? ZeilenNummer(z) : 0;
        if (!gefunden) {
            // Skips everything up to the wanted number. For n = 12 the lines "00000012Alpha",
            // "Beta", "00000013Gamma" give "Alpha", a line break and "Beta"; the third line ends
            // the search.
            if (!numeriert || nr != n) continue;
        } else if (numeriert && nr != n) {
            break;
        }
        if (numeriert && nr == n) {
            // A further line with the same number directly after the text starts atext anew, so
            // the last of adjacent duplicates counts.
            atext = ganzeZeile ? z : z.substr(8);
            gefunden = true;
            continue;
        }
        atext += u"\r\n" + z;
    }
    return gefunden;
}

// The lines of a text to store: split at every line break; a line that would read as a numbered
// line gets a leading blank, so that reading it again neither splits the text nor starts another.
std::vector<String> TextZeilen(const String& kopf, const String& atext) {
    std::vector<String> r;
    String z = kopf;
    for (std::size_t i = 0; i < atext.size(); ++i) {
        const Char c = atext[i];
        if (c == u'\r' || c == u'\n') {
            r.push_back(z);
            z.clear();
            // CR LF is one line break, not two; a lone CR or LF counts as well.
            if (c == u'\r' && i + 1 < atext.size() && atext[i + 1] == u'\n') ++i;
            continue;
        }
        z += c;
    }
    r.push_back(z);
    // Starts at 1 because the first line carries the number on purpose. With the head 00200001, a
    // second text line "12345678" is stored with a blank in front.
    for (std::size_t i = 1; i < r.size(); ++i)
        if (IstNummernZeile(r[i])) r[i] = u" " + r[i];
    return r;
}

// Removes the numbered line n and its continuation lines; true when something was removed.
bool Entferne(TStringList& zeilen, Integer n) {
    bool entfernt = false, drin = false;
    for (Integer i = 0; i < zeilen.Count();) {
        const String z = zeilen[i];
        // The state holds until the next numbered line, so continuation lines share the fate of
        // their head; lines before the first number stay.
        if (IstNummernZeile(z)) drin = ZeilenNummer(z) == n;
        if (drin) {
            zeilen.Delete(i);
            entfernt = true;
        } else {
            ++i;
        }
    }
    return entfernt;
}

}  // namespace

void TDipTexteFkt::LeseTextein(TFileSS& f2, const String& textnr, TStringList& ts) {
    const Integer n = Nummer(textnr);
    if (Trim(textnr).empty() || n <= 0) return;
    // Outside input: a block whose offset lies beyond the file reads nothing.
    const Int64 offset = static_cast<Int64>(n) * kBlock;
    // A file opened here is left open.
    if (!f2.isopen && !f2.open()) return;
    const Int64 groesse = f2.size();
    if (groesse < 0 || offset >= groesse) return;
    // Seek and GetBuf count in records, so byte positions are divided by the record size: text 3
    // starts at byte 1536, which is record 12 at 128 bytes per record. A record size that does not
    // divide 512 is refused.
    const Int64 rs = (f2.readonly || f2.recordsize <= 0) ? 1 : f2.recordsize;
    if (kBlock % rs != 0 || offset / rs > std::numeric_limits<Integer>::max()) return;
    if (!f2.seek(static_cast<Integer>(offset / rs))) return;
    std::string puffer;
    char block[kBlock];
    // Reads on block by block until an end mark turns up; a text that reaches the end of the file
    // without one adds nothing to ts.
    for (Int64 gelesen = offset; gelesen < groesse;) {
        Int64 nread = 0;
        if (!f2.GetBuf(block, static_cast<Word>(kBlock / rs), nread) || nread <= 0) return;
        const std::size_t bytes = static_cast<std::size_t>(std::min<Int64>(nread * rs, kBlock));
        puffer.append(block, bytes);
        gelesen += static_cast<Int64>(bytes);
        // The order of the marks matters: a zero byte anywhere in the buffer wins, then a double
        // 0x1A, and a single 0x1A ends the text only when neither is present.
        std::size_t ende = puffer.find('\0');
        if (ende == std::string::npos) ende = puffer.find("\x1a\x1a");
        if (ende == std::string::npos) ende = puffer.find('\x1a');
        if (ende != std::string::npos) {
            ts.Add(Strings().NullStr(n, 8) + AnsiToString(std::string_view(puffer).substr(0, ende)));
            return;
        }
    }
}

Integer TDipTexteFkt::LeseEinenDiplomtext(const String& nummer, String& atext) {
    // A blank number returns before atext is cleared, so the caller's old content stays; a number
    // that is not found leaves atext empty.
    if (Trim(nummer).empty()) return 0;
    const Integer n = Nummer(nummer);
    atext.clear();
    TStringList zeilen;
    Lade(DipTexteDateiEig(), zeilen);
    if (Suche(zeilen, n, false, atext)) return 1;
    Lade(DipTexteDateiImport(), zeilen);
    if (Suche(zeilen, n, false, atext)) return 2;
    return 0;
}

Integer TDipTexteFkt::LeseEinenDiplomtextTS(const TStringList& ts1, const TStringList& ts2, const String& nummer,
                                            String& atext) {
    if (Trim(nummer).empty()) return 0;
    const Integer n = Nummer(nummer);
    atext.clear();
    // Unlike LeseEinenDiplomtext, this keeps the 8-digit number at the front of atext and searches
    // lists the caller has loaded.
    if (Suche(ts1, n, true, atext)) return 1;
    if (Suche(ts2, n, true, atext)) return 2;
    return 0;
}

bool TDipTexteFkt::SpeichereEinenDiplomText(Integer texteig, const String& atext, const String& nummer, String& neunummer) {
    if (texteig < 0 || texteig > 2) return true;
    const Integer n = Trim(nummer).empty() ? 0 : Nummer(nummer);
    TStringList zeilen;
    if (!Lade(DipTexteDateiEig(), zeilen)) return false;  // an unreadable file is not overwritten
    Integer m = kErsteEigene;
    bool vorhanden = false;
    for (Integer i = 0; i < zeilen.Count(); ++i)
        if (IstNummernZeile(zeilen[i])) {
            const Integer nr = ZeilenNummer(zeilen[i]);
            // Finds the highest number in use, so a new text never takes an existing one: with
            // 200004 as the highest, the next is 200005.
            m = std::max(m, nr);
            vorhanden = vorhanden || (n > 0 && nr == n);
        }
    String neu;
    // An own text whose number is no longer in the file is stored as a new own text: nothing is lost.
    if (texteig == 1 && !vorhanden) texteig = 0;
    // An edited imported text also ends up here: it becomes a new own text and the import file is
    // untouched. With an empty text nothing is appended and neunummer comes back empty.
    if (texteig == 0 || texteig == 2) {
        if (!atext.empty()) {
            neu = Strings().NullStr(m + 1, 8);
            for (const String& z : TextZeilen(neu, atext)) zeilen.Add(z);
        }
    } else {
        // An empty text deletes the own text, and the empty neunummer tells the caller so.
        neu = atext.empty() ? String() : Strings().NullStr(n, 8);
        bool drin = false, ersetzt = false;
        for (Integer i = 0; i < zeilen.Count();) {
            if (IstNummernZeile(zeilen[i])) drin = ZeilenNummer(zeilen[i]) == n;
            if (!drin) {
                ++i;
                continue;
            }
            zeilen.Delete(i);
            if (!ersetzt && !atext.empty()) {
                // The new lines go where the old head stood, and i moves past them so they are not
                // examined again. Since drin is still set, the old continuation lines that follow
                // are then deleted.
                for (const String& z : TextZeilen(neu, atext)) zeilen.Insert(i++, z);
                ersetzt = true;
            }
        }
    }
    if (!Schreibe(DipTexteDateiEig(), zeilen)) return false;
    // Handed over only after the file is written; on failure the caller's value is unchanged.
    neunummer = neu;
    return true;
}

void TDipTexteFkt::LoescheEinenDiplomtext(const String& nummer) {
    if (nummer == u"OE") return;
    // No number (empty or not a number) names no text: number 0 is not acted on.
    const Integer n = Nummer(nummer);
    if (n <= 0) return;
    for (const String& datei : {DipTexteDateiEig(), DipTexteDateiImport()}) {
        TStringList zeilen;
        if (!Lade(datei, zeilen)) continue;
        // The import file is rewritten only if something was removed from it, the own file in
        // either case.
        if (Entferne(zeilen, n) || datei == DipTexteDateiEig()) Schreibe(datei, zeilen);
    }
}

void TDipTexteFkt::ZeigeMemoDiplom(const String& nummer, String& neunummer) {
    NurUIThread("TDipTexteFkt.ZeigeMemoDiplom");
    String text;
    const Integer art = LeseEinenDiplomtext(nummer, text);
    // Set before the dialog, so that cancelling leaves the caller with the number it already had.
    neunummer = nummer;
    if (!ToolsFkt().EingabeMemo(Uebersetze(u"Diplom-Text"), nullptr, text, String(), true, true, false, String(), nullptr,
                                String()))
        return;
    if (!SpeichereEinenDiplomText(art, text, nummer, neunummer)) neunummer = nummer;
}

void TDipTexteFkt::KopiereDiplomText(const String& nummer, String& neunummer) {
    String text;
    const Integer art = LeseEinenDiplomtext(nummer, text);
    // A missing or empty text clears neunummer and writes no file.
    if (text.empty()) {
        neunummer.clear();
        return;
    }
    SpeichereEinenDiplomText(art, text, nummer, neunummer);
}
