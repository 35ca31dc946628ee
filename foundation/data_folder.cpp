// The searches for the data folders of this program, of the label product and of the atlas
// product (marker files, the registry value "Datenverzeichnis", the documents folder).
#include "foundation/dictionary.h"
#include "foundation/folder_list.h"
#include "foundation/global_routines.h"
#include "foundation/message_boxes.h"
#include "foundation/registry_strings.h"
#include "foundation/system_dialogs.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/known_folders.h"
#include "platform/sys/paths.h"

namespace {

// Reading in RegistryOrdner and both writes in GetKorvanePfadDaten share this name, so a stored
// folder is found again by the next search.
const String kWert = u"Datenverzeichnis";

// File names of the data folders compare without regard to case, as they were made on Windows.
bool DateiDa(const String& pfad) { return FileExists(pfad) || !kv::sys::ResolveFileCase(pfad).empty(); }

// An empty path stays empty, because the searches test aprogdir.empty() to tell that no program
// folder was given.
String MitTrenner(const String& s) { return s.empty() ? s : IncludeTrailingPathDelimiter(s); }

String ProgOrdner() { return VerzeichnisProgrammOrdner(); }

// A hook, when set, decides alone. Otherwise kv_e.txt in the program folder selects "data.db", and
// its absence "daten.db". The Tessaro and Orbelle searches use the name as the marker that proves
// a data folder.
String DatenDateiName() {
    const auto& h = VerzeichnisHooks();
    if (h.DatenDateiName) return h.DatenDateiName();
    return DateiDa(ProgOrdner() + u"kv_e.txt") ? u"data.db" : u"daten.db";
}

TVerzeichnisExtern LeseExtern() { return EinstellungenExtern(); }
// Writes the whole record. The searches therefore read it first, change one path and write it
// back, so that the paths of the other products survive.
void SchreibeExtern(const TVerzeichnisExtern& e) { SetzeEinstellungenExtern(e); }

// An empty version means that the caller asked for no particular generation. It is treated like
// "6" and "7", and all three look under registry generation "7".
bool IstAktuell(const String& v) { return v.empty() || v == u"6" || v == u"7"; }

// Registry value of a product generation; true when the folder it names holds the marker.
bool RegistryOrdner(const String& prog, const String& gen, const String& marker, String& wert, Byte* art = nullptr) {
    // Cleared first, so a value from an earlier generation cannot pass for the answer to this
    // read.
    wert.clear();
    Byte r = LeseRegistryString(prog, gen, kWert, wert);
    if (art) *art = r;
    // The read code, the value and the marker file must all agree. When this gives false, wert may
    // still hold the folder that was read: callers may log it but must not use it as a result.
    return r > 0 && !wert.empty() && DateiDa(wert + u"/" + marker);
}

}  // namespace

// Tries, in order, the remembered folder, the program folder, the registry, the documents folder
// and the desktop's data folder, and stops at the first one holding the marker. A first pass looks
// for the German marker, a second for the English one, and if both fail the user is asked.
String ToVerzeichnisse::GetKorvanePfadDaten(const String& aprogdir_, const String& version) {
    String aprogdir = MitTrenner(aprogdir_);
    TVerzeichnisExtern ext = LeseExtern();
    // Only a call without a version takes the remembered folder, and takes it as stored, without
    // looking for the marker again. A request for "4" or "5" goes on to the search.
    if (version.empty() && !ext.KorvanePfadDaten.empty()) return ext.KorvanePfadDaten;
    String result;
    bool gefunden = false;
    // kv_e.txt skips the German pass entirely. Without it both passes can run, so a German
    // installation also finds a folder that holds the English marker.
    bool englisch = DateiDa(aprogdir + u"kv_e.txt");
    // A program folder with one of these names must not pick up the data of generation 7 from the
    // registry. Pos counts from 1, so a hit at the very start also gives more than 0.
    bool alteGeneration = Pos(u"Korvane 5", aprogdir) > 0 || Pos(u"Korvane 4", aprogdir) > 0;
    // Folder names are appended to this text directly, so it has to end in a separator already.
    String doku = kv::sys::DocumentsFolder();

    if (!englisch) {
        const String& marker = DatKVVerzeichnisseNameD;
        if (DateiDa(aprogdir + marker)) {
            result = aprogdir;
            gefunden = true;
        }
        SchreibeProtokoll(u"GHPD 1 " + result);
        String wert;
        bool perRegistry = false;
        if (!gefunden && IstAktuell(version) && !alteGeneration) {
            Byte art = 0;
            perRegistry = RegistryOrdner(u"KV", u"7", marker, wert, &art);
            // Reached only after the marker was found in the folder, so a stale value is not
            // written back.
            if (perRegistry && art == 2) SchreibeRegistryString(u"KV", u"7", kWert, wert, 0);
            SchreibeProtokoll((perRegistry ? u"GHPD 2a " : u"GHPD 2b ") + wert);
        }
        // Version "5" has its own registry key, which is passed over when the program itself lies
        // in a "Korvane 4" folder.
        if (!gefunden && !perRegistry && version == u"5" && Pos(u"Korvane 4", aprogdir) == 0) {
            perRegistry = RegistryOrdner(u"KV", u"5", marker, wert);
            SchreibeProtokoll((perRegistry ? u"GHPD 2a2 " : u"GHPD 2b2 ") + wert);
        }
        if (!gefunden && !perRegistry && version == u"4") {
            perRegistry = RegistryOrdner(u"KV", u"4", marker, wert);
            SchreibeProtokoll((perRegistry ? u"GHPD 3a " : u"GHPD 3b ") + wert);
        }
        if (perRegistry) {
            result = IncludeTrailingPathDelimiter(wert);
            gefunden = true;
        }
        if (!gefunden) {
            // The documents folder comes last, with a subfolder per generation. Each attempt
            // overwrites result, so gefunden, and not a filled result, tells whether the search
            // succeeded.
            if (IstAktuell(version)) {
                result = doku + u"Korvane ME/Korvane/";
                gefunden = DateiDa(result + marker);
                if (!gefunden) {
                    // A new user's data live in the desktop's data folder.
                    String xdg = kv::sys::DataFolder();
                    if (DateiDa(xdg + marker)) {
                        result = xdg;
                        gefunden = true;
                    }
                }
            }
            if (!gefunden && version == u"5") {
                result = doku + u"Korvane 5/";
                gefunden = DateiDa(result + marker);
                SchreibeProtokoll((gefunden ? u"GHPD 7a2 " : u"GHPD 7b2 ") + doku + u"/" + result);
            }
            if (!gefunden && version == u"4") {
                result = doku + u"Korvane 4/";
                gefunden = DateiDa(result + marker);
                SchreibeProtokoll((gefunden ? u"GHPD 9a " : u"GHPD 9b ") + result);
                if (!gefunden) {
                    // The same folder name with two blanks is accepted as well, after the spelling
                    // with one blank has failed.
                    result = doku + u"Korvane  4/";
                    gefunden = DateiDa(result + marker);
                }
            }
        }
    }
    if (!gefunden) {
        const String& marker = DatKVVerzeichnisseNameE;
        // A failed German pass leaves its last candidate here, for instance the "Korvane 5/"
        // folder for version "5". It must not show up in the log or the result of this pass.
        result.clear();
        if (DateiDa(aprogdir + marker)) {
            result = aprogdir;
            gefunden = true;
        }
        SchreibeProtokoll(u"GHPD 1 " + result);
        // For "4" and "5" this pass ends with the program folder; registry and documents are
        // searched for the current generation alone.
        if (!gefunden && IstAktuell(version) && !alteGeneration) {
            String wert;
            bool perRegistry = RegistryOrdner(u"KV", u"7", marker, wert);
            SchreibeProtokoll((perRegistry ? u"GHPD 2a " : u"GHPD 2b ") + wert);
            if (perRegistry) {
                result = IncludeTrailingPathDelimiter(wert);
                gefunden = true;
            }
        }
        if (!gefunden && IstAktuell(version)) {
            result = doku + u"Korvane ME/Korvane/";
            gefunden = DateiDa(result + marker);
            if (!gefunden) {
                String xdg = kv::sys::DataFolder();
                if (DateiDa(xdg + marker)) {
                    result = xdg;
                    gefunden = true;
                }
            }
        }
    }
    if (!gefunden) {
        // The documents folder is handed to the dialog as its starting folder, and the same
        // variable receives the choice.
        result = ExcludeTrailingPathDelimiter(doku);
        String text = Uebersetze(u"Beim Start des Programms wurde die Datenbank nicht in folgendem Ordner gefunden:") +
                      u" \"" + ProgOrdner() + u"\".) " +
                      Uebersetze(u"Geben Sie im folgenden Dialog an, wo sich die Daten des Programms befinden. "
                                 u"(Standort der Datei KVFolder.dat)");
        Messages().qkWeiter(Uebersetze(u"Korvane"), Uebersetze(u"Datenbank nicht gefunden"), text, false);
        bool gewaehlt = SysDialogs().SelectDirectory(Uebersetze(u"Ordner wählen:"), result);
        result = IncludeTrailingPathDelimiter(result);
        // Either folder list file marks a data folder, whatever the installation's language.
        if (gewaehlt && (DateiDa(result + DatKVVerzeichnisseNameE) || DateiDa(result + DatKVVerzeichnisseNameD))) {
            // Stored without the closing separator, since RegistryOrdner adds its own slash and
            // the search puts the separator back after reading.
            if (version.empty()) SchreibeRegistryString(u"KV", u"7", kWert, ExcludeTrailingPathDelimiter(result), 0);
        } else {
            Messages().qkFehler(Uebersetze(u"Datei") + u" \"" + result + DatKVVerzeichnisseNameE + u"\" " +
                                Uebersetze(u"nicht gefunden!"));
            // After a cancelled dialog or a folder without a marker the path is still returned,
            // but this early return skips the remembering below, so the next call searches again.
            return result;
        }
    }
    if (version.empty()) {
        // Read afresh instead of reusing ext, so that changes made to the record while the dialog
        // was open are kept.
        TVerzeichnisExtern e = LeseExtern();
        e.KorvanePfadDaten = result;
        SchreibeExtern(e);
    }
    return result;
}

// Searches the program folder, then the registry from the newest generation to the oldest, then
// the documents folder. It asks nobody: an empty result means that no folder was found.
String ToVerzeichnisse::GetTessaroPfadDaten(const String& aprogdir_, const String& version_) {
    String aprogdir = MitTrenner(aprogdir_);
    String version = version_;
    // The program file found beside the caller overrides the version passed in. With both files
    // present "5" wins, as it is tested last.
    if (!aprogdir.empty() && DateiDa(aprogdir + u"tessaro4.exe")) version = u"4";
    if (!aprogdir.empty() && DateiDa(aprogdir + u"tessaro5.exe")) version = u"5";
    TVerzeichnisExtern ext = LeseExtern();
    String alt = ext.TessaroPfadDaten;
    String result = version.empty() ? alt : String();
    if (!alt.empty() && version.empty()) {
        SchreibeProtokoll(u"GHLPD 1 " + result);
        return result;
    }
    // Versions 4 and 5 are recognised by a different data file. With an empty version all three
    // registry generations are searched, but for the current file name.
    String marker = (version == u"4" || version == u"5") ? String(u"ZYRP1001.DAT") : DatenDateiName();
    String ordner;
    bool gefunden = !aprogdir.empty() && DateiDa(aprogdir + marker);
    if (gefunden) ordner = aprogdir;
    SchreibeProtokoll((gefunden ? u"GHLPD 2b " : u"GHLPD 2a ") + aprogdir + u"/" + marker);
    if (!gefunden) {
        String wert;
        if (IstAktuell(version)) gefunden = RegistryOrdner(u"TS", u"7", marker, wert);
        SchreibeProtokoll((gefunden ? u"GHLPD 3b " : u"GHLPD 3a ") + wert + u"/" + marker);
        if (!gefunden) {
            // The next key may be skipped because of the version; without clearing, the log would
            // then show the folder of the previous key.
            wert.clear();
            if (version.empty() || version == u"5") gefunden = RegistryOrdner(u"TS", u"5", marker, wert);
            SchreibeProtokoll((gefunden ? u"GHLPD 4b " : u"GHLPD 4a ") + wert + u"/" + marker);
        }
        if (!gefunden) {
            wert.clear();
            if (version.empty() || version == u"4") gefunden = RegistryOrdner(u"TS", u"4", marker, wert);
            SchreibeProtokoll((gefunden ? u"GHLPD 5b " : u"GHLPD 5a ") + wert + u"/" + marker);
        }
        if (gefunden) ordner = IncludeTrailingPathDelimiter(wert);
    }
    if (!gefunden) {
        String doku = kv::sys::DocumentsFolder();
        if (version.empty()) {
            // The order decides: when both folders hold the marker, the first one is taken.
            for (const String& teil : {String(u"Korvane ME/Tessaro/"), String(u"Tessaro 5/")}) {
                if (DateiDa(doku + teil + marker)) {
                    ordner = doku + teil;
                    gefunden = true;
                    break;
                }
            }
            SchreibeProtokoll((gefunden ? u"GHLPD 6b " : u"GHLPD 6a ") + doku + u"/" + marker);
        }
        if (!gefunden) {
            gefunden = DateiDa(doku + u"Tessaro 4/" + marker);
            if (gefunden) ordner = doku + u"Tessaro 4/";
            SchreibeProtokoll((gefunden ? u"GHLPD 8b " : u"GHLPD 8a ") + doku + u"/" + marker);
        }
    }
    if (!gefunden) {
        SchreibeExtern(ext);
        return String();
    }
    result = ordner;
    // A folder found for version 4 or 5 is not remembered, or later calls without a version would
    // get it.
    if (version.empty()) ext.TessaroPfadDaten = result;
    SchreibeExtern(ext);
    return result;
}

// Takes no version: orbelle4.exe in the program folder limits the registry search to generation 4,
// otherwise 7, 4 and 3 are tried. A remembered folder comes before all of this.
String ToVerzeichnisse::GetOrbellePfadDaten(const String& aprogdir_) {
    String aprogdir = MitTrenner(aprogdir_);
    String gen;
    if (!aprogdir.empty() && DateiDa(aprogdir + u"orbelle4.exe")) gen = u"4";
    TVerzeichnisExtern ext = LeseExtern();
    String result = ext.OrbellePfadDaten;
    if (!result.empty()) {
        SchreibeProtokoll(u"GHAPD 1 " + result);
        return result;
    }
    String marker = DatenDateiName();
    // Generation 4 falls back to its older file name only if the current data file is missing from
    // the program folder.
    if (!DateiDa(aprogdir + marker) && gen == u"4") marker = u"QVP.DAT";
    String ordner;
    bool gefunden = !aprogdir.empty() && DateiDa(aprogdir + marker);
    if (gefunden) ordner = aprogdir;
    String wert;
    if (!gefunden && gen.empty()) {
        gefunden = RegistryOrdner(u"OB", u"7", marker, wert);
        SchreibeProtokoll((gefunden ? u"GHAPD 2b " : u"GHAPD 2a ") + wert + u"/" + marker);
    }
    if (!gefunden && (gen.empty() || gen == u"4")) {
        gefunden = RegistryOrdner(u"OB", u"4", marker, wert);
        SchreibeProtokoll((gefunden ? u"GHAPD 3b " : u"GHAPD 3a ") + wert + u"/" + marker);
    }
    if (!gefunden && gen.empty()) {
        gefunden = RegistryOrdner(u"OB", u"3", marker, wert);
        SchreibeProtokoll((gefunden ? u"GHAPD 4b " : u"GHAPD 4a ") + wert + u"/" + marker);
    }
    // ordner is still empty only when the hit came from the registry, and wert then holds the
    // value of the key that succeeded.
    if (gefunden && ordner.empty()) ordner = IncludeTrailingPathDelimiter(wert);
    if (!gefunden) {
        String doku = kv::sys::DocumentsFolder();
        const String teile[3] = {u"Korvane ME/Orbelle/", u"Orbelle 4/", u"Orbelle 3/"};
        // Step numbers for the log, one per folder: a hit in the second folder is logged as "GHAPD
        // 6b".
        const char16_t* nr[3] = {u"5", u"6", u"7"};
        for (int i = 0; i < 3 && !gefunden; ++i) {
            String kandidat = doku + teile[i];
            gefunden = DateiDa(kandidat + marker);
            if (gefunden) {
                ordner = kandidat;
                SchreibeProtokoll(String(u"GHAPD ") + nr[i] + u"b " + doku + u"/" + marker);
            } else {
                SchreibeProtokoll(String(u"GHAPD ") + nr[i] + u"a " + kandidat + marker);
            }
        }
    }
    if (!gefunden) {
        SchreibeExtern(ext);
        return String();
    }
    ext.OrbellePfadDaten = ordner;
    SchreibeExtern(ext);
    return ordner;
}
