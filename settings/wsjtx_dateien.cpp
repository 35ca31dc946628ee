/*
 * Writes the FT8 and FT4 QSOs of the current logbook into "wsjtx.log" and "wsjtx_log.adi", from
 * which WSJT-X and JTDX tell whether a call was worked before. WSJTXCallgearbeitetDateienErstellen
 * asks the user its questions, has the logbook read once into two lists of lines, and then writes
 * both lists into each different folder that the entries name. The lines stay Strings until
 * SchreibeWSJTXDatei encodes them, because the encoding depends on the file they are added to.
 * Write errors come back as text and are shown with the path; they end the work on that folder,
 * not on the others.
 */
#include "settings/wsjtx_dateien.h"

#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Built before main starts, so it holds the untranslated text; Hinweis and Frage translate it on
// each call.
const String kCaption = u"Externe Logs";

String Ersetze(String s, Char was, Char durch) {
    for (Char& c : s)
        if (c == was) c = durch;
    return s;
}

String OhneBlanks(const String& s) {
    String r;
    for (Char c : s)
        if (c != u' ') r += c;
    return r;
}

// The QSO date read by "yyyy-mm-dd" (which also takes the program's own format); BadDate when it
// cannot be read.
Integer Datum(const String& s) { return Dates().DateStringToDate(s, u"yyyy-mm-dd"); }

// A start time as the logbook shows it: "hh:mm" (the hour may have one digit).
bool ZeitLesbar(const String& s) {
    // One or two digits before the colon and exactly two after it: "8:05" and "12:34" pass, "12:3"
    // and "xx" do not. Only the form is checked, not the range of hours and minutes.
    const size_t p = s.find(u':');
    if (p == String::npos || p < 1 || p > 2 || s.size() != p + 3) return false;
    for (size_t i = 0; i < s.size(); ++i)
        if (i != p && (s[i] < u'0' || s[i] > u'9')) return false;
    return true;
}

// Writes each 16-bit unit as two bytes, low byte first when `le` is set: "<" becomes 3C 00,
// otherwise 00 3C. Surrogate pairs need no special care, as their halves are simply written one
// after the other.
std::string Utf16Bytes(const String& s, bool le) {
    std::string b;
    b.reserve(s.size() * 2);
    for (Char c : s) {
        const auto lo = static_cast<char>(c & 0xFF), hi = static_cast<char>((c >> 8) & 0xFF);
        if (le) b += lo, b += hi;
        else b += hi, b += lo;
    }
    return b;
}

// The text of the lines, each ended by CR LF, in the encoding a byte-order mark names (none:
// UTF-8, as files on this system are).
std::string Kodiere(const std::vector<String>& zeilen, const std::string& bom) {
    String text;
    size_t n = 0;
    // Two more for the CR LF of each line, so the text is allocated once.
    for (const String& z : zeilen) n += z.size() + 2;
    text.reserve(n);
    for (const String& z : zeilen) text += z, text += u"\r\n";
    // The mark itself is not written here: it is already at the start of the content the caller
    // appends to.
    if (bom == "\xFF\xFE") return Utf16Bytes(text, true);
    if (bom == "\xFE\xFF") return Utf16Bytes(text, false);
    return StringToUtf8(text);
}

// Returns the mark's own bytes, three for UTF-8 and two for UTF-16, or an empty string. Its length
// therefore also tells the callers which unit size the file has.
std::string Bom(const std::string& inhalt) {
    if (inhalt.starts_with("\xEF\xBB\xBF")) return inhalt.substr(0, 3);
    if (inhalt.starts_with("\xFF\xFE") || inhalt.starts_with("\xFE\xFF")) return inhalt.substr(0, 2);
    return std::string();
}

bool EndetMitZeilenende(const std::string& inhalt, const std::string& bom) {
    // An empty file, or one holding only its mark, counts as ended, so that no blank line is put
    // before the first record.
    if (inhalt.size() <= bom.size()) return true;
    // In UTF-16 the last byte alone is not enough: a line feed is 0A 00 or 00 0A, depending on the
    // byte order.
    if (bom.size() == 2) {  // UTF-16: the last unit
        const size_t n = inhalt.size();
        if (n < 2) return true;
        const char a = inhalt[n - 2], b = inhalt[n - 1];
        return (bom == "\xFF\xFE") ? (a == '\n' && b == '\0') : (a == '\0' && b == '\n');
    }
    return inhalt.back() == '\n';
}

void Hinweis(const String& ueberschrift, const String& text) {
    // Without the message service nothing is shown.
    if (oMessages) Messages().qkHinweis(Uebersetze(kCaption), Uebersetze(ueberschrift), text, false);
}

bool Frage(const String& ueberschrift, const String& text, bool vorgabe) {
    // Without the message service the answer is "No", so the whole run stops at its first
    // question.
    return oMessages && Messages().qkJaNeinFrage(Uebersetze(kCaption), Uebersetze(ueberschrift), text, vorgabe);
}

}  // namespace

// The logbook's time has no seconds, so the QSO is written as its whole minute: 12:34 gives
// 12:34:00 to 12:34:59. The time is copied unchecked, and an unreadable date becomes a blank of
// the same width as a real one.
String WSJTXLogZeile(const TWSJTXQSO& q) {
    ToDates& d = Dates();
    const Integer j = Datum(q.datum);
    const String datum = j == BadDate ? String(u"    -  -  ") : d.DateToDateString(j, u"yyyy-mm-dd");
    String z;
    z.reserve(96);
    z += datum, z += u';', z += q.zeit, z += u":00,";
    z += datum, z += u';', z += q.zeit, z += u":59,";
    z += q.call, z += u',';
    // A locator shorter than four characters, or an empty one, is taken as it is.
    z += q.loc.substr(0, 4), z += u',';
    // The line is separated by commas, so "14,074" would fall into two fields.
    z += Ersetze(q.freq, u',', u'.'), z += u',';
    z += q.mode, z += u',';
    z += q.rstRcvd, z += u',';
    z += q.rstSent, z += u",,,,";
    return z;
}

// Forms one ADIF record on a single line. An unreadable date or time gives an empty value, and its
// field is still written, with length 0.
String WSJTXAdifSatz(const TWSJTXQSO& q, const String& station) {
    ToStrings& s = Strings();
    ToDates& d = Dates();
    const Integer j = Datum(q.datum);
    const String datum = j == BadDate ? String() : d.DateToDateString(j, u"yyyymmdd");
    // The form is checked before the conversion, so a text such as "xx" counts as BadTime; "12:34"
    // goes on to become "123400".
    const Integer t = ZeitLesbar(q.zeit) ? d.TimeStringToTime(q.zeit, u"hh:mm") : BadTime;
    const String zeit = t == BadTime ? String() : d.TimeToTimeString(t, u"hhmmss");
    String r;
    r.reserve(320);
    auto feld = [&](const char16_t* name, const String& wert) {
        // The helper puts a blank after the value and the next line adds a second one, which gives
        // the two blanks between fields.
        s.StrADIFsAppend(r, name, wert);
        r += u' ';
    };
    feld(u"CALL", q.call);
    feld(u"GRIDSQUARE", q.loc.substr(0, 4));
    feld(u"MODE", q.mode);
    feld(u"RST_SENT", q.rstSent);
    feld(u"RST_RCVD", q.rstRcvd);
    feld(u"QSO_DATE", datum);
    feld(u"TIME_ON", zeit);
    // Only one time is known for a QSO, so the end repeats the start.
    feld(u"QSO_DATE_OFF", datum);
    feld(u"TIME_OFF", zeit);
    feld(u"BAND", OhneBlanks(q.band));
    feld(u"FREQ", Ersetze(q.freq, u',', u'.'));
    feld(u"MY_GRIDSQUARE", q.eigLoc);
    feld(u"STATION_CALLSIGN", station);
    feld(u"OPERATOR", station);
    r += u"<eor>";
    return r;
}

// Walks through the logbook by date and adds one line to each list for every QSO taken, so both
// lists have the same length and order. The ADIF record carries `station` as station and as
// operator.
TWSJTXZeilen WSJTXZeilenAusLogbuch(TdbProject& logbuch, const String& station) {
    TWSJTXZeilen z;
    TdbQSO q(&logbuch.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    bool da = q.Erste(eKDatum, eDBLimitAll, String());
    while (da) {
        TWSJTXQSO w;
        w.mode = q.LbGet(16);
        // The mode is read first and compared exactly, so "ft8" does not count, and the other
        // columns are read only for QSOs that are written.
        if (w.mode == u"FT8" || w.mode == u"FT4") {
            w.datum = q.LbGet(1);
            w.call = q.LbGet(2);
            w.loc = q.LbGet(6);
            w.band = q.LbGet(17);
            w.freq = q.LbGet(18);
            w.zeit = q.LbGet(28);
            w.rstSent = q.LbGet(30);
            w.rstRcvd = q.LbGet(31);
            w.eigLoc = q.LbGet(42);
            z.log.push_back(WSJTXLogZeile(w));
            z.adif.push_back(WSJTXAdifSatz(w, station));
        }
        da = q.Naechste(true, true);
    }
    return z;
}

// Has three outcomes: a folder; an empty string with `grund` set, which the caller shows; or an
// empty string without a reason, for an entry that is passed over in silence.
String WSJTXOrdner(const String& eintrag, String& grund) {
    grund.clear();
    const String e = Trim(eintrag);
    // The whole path is searched without regard to letter case, so "/funk/JTDX/wsjtx_log.adi"
    // counts through its file name.
    if (Pos(u"WSJT", AnsiUpperCase(e)) == 0) return String();
    const fs::path p = StringToUtf8(e);
    // A bare file name would otherwise lead to the program's current folder.
    if (!p.has_parent_path() || p.parent_path().empty()) {
        grund = Uebersetze(u"Der Eintrag nennt keinen Ordner:") + u" " + e;
        return String();
    }
    return Utf8ToString(p.parent_path().string());
}

// Builds the complete new content in memory, writes it to a temporary file and renames that over
// the target, so a failure on the way leaves the old file unchanged. When replacing, the old file
// is not read, and the new one is UTF-8 without a mark. On false, `fehler` holds the system's
// text.
bool SchreibeWSJTXDatei(const String& pfad, const std::vector<String>& zeilen, bool ersetzen, std::string& fehler) {
    fehler.clear();
    const fs::path ziel = StringToUtf8(pfad);
    std::string inhalt;
    if (!ersetzen) {
        std::error_code ec;
        if (fs::exists(ziel, ec)) {
            // A folder with the target's name is reported here, before anything is written.
            if (!fs::is_regular_file(ziel, ec)) {
                fehler = std::error_code(EISDIR, std::generic_category()).message();
                return false;
            }
            std::ifstream f(ziel, std::ios::binary);
            if (!f) {
                fehler = std::error_code(errno, std::generic_category()).message();
                return false;
            }
            try {
                inhalt.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
            } catch (const std::exception& e) {
                fehler = e.what();  // reported by the caller with the file's name
                return false;
            }
        }
    }
    const std::string bom = Bom(inhalt);
    // If the last old line has no line end, one is added in the file's own encoding, so that the
    // first new record does not run on in that line. Encoding a single empty line gives just CR
    // LF.
    if (!EndetMitZeilenende(inhalt, bom)) inhalt += Kodiere({String()}, bom);
    inhalt += Kodiere(zeilen, bom);

    // The temporary file beside the target, renamed over it when complete.
    const fs::path temp = ziel.parent_path() / (ziel.filename().string() + ".kvneu");
    {
        // The block closes the stream before the rename below.
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        if (!f) {
            fehler = std::error_code(errno, std::generic_category()).message();
            return false;
        }
        f.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
        // A full disk may show only when the buffer is written out, so the flush comes before the
        // check.
        f.flush();
        if (!f) {
            fehler = std::error_code(errno, std::generic_category()).message();
            f.close();
            std::error_code ec;
            fs::remove(temp, ec);  // the half-written copy goes; the old file stays
            return false;
        }
    }
    std::error_code ec;
    // Replaces an existing file, but fails if a folder stands in its place.
    fs::rename(temp, ziel, ec);
    if (ec) {
        fehler = ec.message();
        std::error_code ec2;
        fs::remove(temp, ec2);  // the copy goes; the old file stays
        return false;
    }
    return true;
}

void WSJTXCallgearbeitetDateienErstellen(const std::array<String, 6>& eintraege) {
    // Up to the loop over the entries no file is touched, so each early return leaves the folders
    // as they were.
    if (!Frage(u"Call-Gearbeitet-Dateien erstellen?",
               Uebersetze(u"Die Programme WSJT-X und JTDX erkennen an den beiden Dateien \"wsjtx_log.adi\" und "
                          u"\"wsjtx.log\", ob ein Rufzeichen bereits gearbeitet wurde.") +
                   u"\r\n" +
                   Uebersetze(u"Bevor diese Datei durch Korvane aus dem aktuellen Zuvuzev erstellt wird, muß das "
                              u"Digitalprogramm geschlossen werden."),
               true))
        return;
    // "No" means append: SchreibeWSJTXDatei then keeps the old content and its encoding.
    const bool ersetzen =
        Frage(u"Dateien neu erstellen?",
              Uebersetze(u"Bei \"Ja\" werden die vorhandenen Dateien durch die neuen Dateien ersetzt, andernfalls werden "
                         u"die QSOs in die vorhandenen Dateien eingefügt."),
              true);
    // Defaults to "No", which puts the own call into the records.
    const bool logname = Frage(u"Name des Logs als Station-Callsign einfügen?",
                               Uebersetze(u"Wenn der Name des aktuellen Logs in Korvane ein Rufzeichen ist und die "
                                          u"erstellten Dateien aus mehreren Logs zusammengestellt werden sollen, dann "
                                          u"muß diese Frage mit \"Ja\" beantwortet werden."),
                               false);
    // The project list is checked first, since it may not exist yet.
    TdbProject* logbuch = oProjecte ? Projecte().getAktProject() : nullptr;
    if (!logbuch) {
        Hinweis(u"Fertig", Uebersetze(u"Es ist kein Zuvuzev geöffnet."));
        return;
    }
    const String station =
        logname ? logbuch->Name()
                : Setups().GetGlobCall(true, false, SetupHooks().AktProjekt ? SetupHooks().AktProjekt() : nullptr);
    TWSJTXZeilen z;
    // The logbook is read completely before the first file is written, so an error here cannot
    // leave half of the QSOs in a file.
    try {
        z = WSJTXZeilenAusLogbuch(*logbuch, station);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TEinstellungenKVCtrl.WSJTXCallgearbeitetDateiErstellen");
        Hinweis(u"Fertig", Uebersetze(u"Das Zuvuzev konnte nicht gelesen werden."));
        return;
    }
    // Without this return, replacing would overwrite the other program's files with empty ones.
    // Testing one list is enough, as both have the same length.
    if (z.log.empty()) {
        Hinweis(u"Fertig", Uebersetze(u"Das Zuvuzev enthält keine FT8- oder FT4-QSOs; es wurde keine Datei geschrieben."));
        return;
    }

    // Cleared by a folder that cannot be written to and by a failed file, but not by a "No" or a
    // skipped entry.
    bool fehlerfrei = true;
    std::set<fs::path> erledigt;
    for (const String& eintrag : eintraege) {
        String grund;
        const String ordner = WSJTXOrdner(eintrag, grund);
        if (ordner.empty()) {
            if (!grund.empty()) Hinweis(u"Call-Gearbeitet-Datei speichern?", grund);
            continue;
        }
        std::error_code ec;
        // Brings different spellings of a folder, by links or "..", to one path, and also works
        // for a folder that does not exist. If it fails, the path is compared as entered.
        const fs::path o = fs::weakly_canonical(fs::path(StringToUtf8(ordner)), ec);
        if (!erledigt.insert(ec ? fs::path(StringToUtf8(ordner)) : o).second) continue;  // asked once
        if (!Frage(u"Call-Gearbeitet-Datei speichern?",
                   Uebersetze(u"Datei in folgendem Ordner speichern: ") + ordner + u" ?", true))
            continue;
        // Making and renaming a file in a folder needs both the write and the search permission on
        // it.
        if (!fs::is_directory(StringToUtf8(ordner), ec) || access(StringToUtf8(ordner).c_str(), W_OK | X_OK) != 0) {
            Hinweis(u"Call-Gearbeitet-Datei speichern?",
                    Uebersetze(u"In diesen Ordner kann nicht geschrieben werden:") + u" " + ordner);
            fehlerfrei = false;
            continue;
        }
        const fs::path basis = StringToUtf8(ordner);
        // The order matters: if "wsjtx.log" fails, "wsjtx_log.adi" is left alone; if the second
        // one fails, the first is already in place.
        const std::pair<const char*, const std::vector<String>*> dateien[] = {{"wsjtx.log", &z.log},
                                                                              {"wsjtx_log.adi", &z.adif}};
        for (const auto& [name, zeilen] : dateien) {
            const String pfad = Utf8ToString((basis / name).string());
            std::string fehler;
            if (!SchreibeWSJTXDatei(pfad, *zeilen, ersetzen, fehler)) {
                Hinweis(u"Call-Gearbeitet-Datei speichern?", Uebersetze(u"Die Datei konnte nicht geschrieben werden:") +
                                                                 u" " + pfad + u" (" + Utf8ToString(fehler) + u")");
                fehlerfrei = false;
                break;  // the rest of this folder stays as it was
            }
        }
    }
    if (fehlerfrei) Hinweis(u"Fertig", Uebersetze(u"Die Dateien wurden gespeichert."));
}
