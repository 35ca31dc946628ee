/*
 * Keeps a list of "key:value" text lines that say where the program's folders and addresses lie,
 * and carries them to and from the settings. Init loads the list, passes each field through
 * FindePrim, which makes relative folders absolute, and stores the settings; Entferne writes the
 * fields back through SchreibePrim, which makes them relative again, saves and drops the list. A
 * kind can have two keys, and the list two file names, one for each language; both are understood
 * on reading. DatVerzeichnisse holds the list between these calls and is null outside them.
 * InitExtern and EntferneExtern only load and drop a list.
 */
#include "foundation/folder_list.h"

#include "foundation/lifetime.h"
#include "foundation/modules.h"
#include "foundation/dictionary.h"
#include "foundation/file_system.h"
#include "foundation/global_routines.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"

#include <cstdlib>

namespace {

TVerzeichnisHooks g_hooks;

String ProgOrdner() { return VerzeichnisProgrammOrdner(); }

// Can return to the caller if the hook does, so code after a call must still leave in good order,
// as Init does.
void Beenden(int code) {
    if (g_hooks.ProgrammBeenden) g_hooks.ProgrammBeenden(code);
    else BeendeProgramm(code);
}

// The existing spelling of a file in a folder made on Windows ("KVFolder.DAT" as "kvfolder.dat").
String Vorhanden(const String& pfad) {
    if (FileExists(pfad)) return pfad;
    // Asked only when the exact spelling does not exist. Callers read an empty answer as "no such
    // file".
    return kv::sys::ResolveFileCase(pfad);
}

bool LadeListe(TStringList& ts, const String& pfad) {
    String p = Vorhanden(pfad);
    // A missing file leaves the list as it was, while a failed read below empties it, so half a
    // file is never taken for the whole. Both answer false, which lets callers try the next name.
    if (p.empty() || !FileExists(p)) return false;
    try {
        ts.LoadFromFile(p, TEncoding::Default);
        return true;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"LadeListe");
        ts.Clear();
        return false;
    }
}

// Index of the first line that begins with key and ':', -1 when none.
Integer ZeileMit(const TStringList& ts, const String& key) {
    // The colon belongs to the comparison: without it "L1" would also find the line of "L10", and
    // "DirWAV" that of "DirWAV2".
    String k = key + u":";
    for (Integer i = 0; i < ts.Count(); ++i)
        if (StartsStr(k, ts.Get(i))) return i;
    return -1;
}

bool BleibtUnveraendert(const String& key, const String& wert) {
    // Entries named here are kept as written, even when they look like relative folders; FindePrim
    // asks before it puts a base folder in front. A value containing "@" is left alone too,
    // whatever its key.
    for (int i = 1; i <= 10; ++i)
        if (key == u"L" + IntToStr(i)) return true;
    for (int i = 1; i <= 6; ++i)
        if (key == u"ExternADIF" + IntToStr(i)) return true;
    return StartsStr(u"WebDB", key) || StartsStr(u"EXASC", key) || Pos(u'@', wert) > 0;
}

// The settings field of the kinds 1 to 37.
String* Feld(enumVerzeichnisse e, TVerzeichnisDirs& d, TVerzeichnisExtern& x) {
    // The pointer leads into the d or x passed in, so writing through it changes the caller's
    // copy, and it is valid only as long as that copy. Kinds without a field give null, which both
    // loops over the kinds skip.
    switch (e) {
        case eVerzeichnisCallbook: return &x.CallbookPfad[0];
        case eVerzeichnisAutobackup: return &d.AutobackupPfad;
        case eVerzeichnisTessaroPfad: return &x.TessaroPfadProg;
        case eVerzeichnisOrbellePfad: return &x.OrbellePfadProg;
        case eVerzeichnisDaten: return &d.DirDaten;
        case eVerzeichnisEinstellungen: return &d.DirEinstellungen;
        case eVerzeichnisZuvuzev: return &d.DirZuvuzev;
        case eVerzeichnisStatistik: return &d.DirStatistik;
        case eVerzeichnisBackup: return &d.DirBackup;
        case eVerzeichnisHilfe: return &d.DirHilfe;
        case eVerzeichnisContest: return &d.DirContest;
        case eVerzeichnisExport: return &d.DirExport;
        case eVerzeichnisDiplom: return &d.DirDiplom;
        case eVerzeichnisWAV: return &d.DirWAV_Prog;
        case eVerzeichnisWAV2: return &d.DirWAV_Daten;
        case eVerzeichnisTemp: return &d.DirTemp;
        case eVerzeichnisEMailQSL: return &d.DirEMailQSL;
        case eVerzeichnisUpdate: return &d.DirUpdate;
        case eVerzeichnisImport: return &d.DirImport;
        case eVerzeichnisHotImport: return &d.DirHotImport;
        case eVerzeichnisQSLFotos: return &d.DirBildertauschQSL;
        case eVerzeichnisEQSLKarten: return &d.DirEQSLKarten;
        case eVerzeichnisOPFotos: return &d.DirBildertauschOP;
        case eVerzeichnisETC: return &d.DirEtc;
        case eVerzeichnisLotW: return &d.DirLotW;
        case eVerzeichnisLotw_TQSL: return &x.LotWTQSLPfad;
        case eVerzeichnisLEFavoriten: return &x.LEFavoriten;
        case eVerzeichnisLELetzterFavorit: return &x.LEletzterFavorit;
        default:
            // The first entry has a kind of its own and index 0, so Callbook2 maps to index 1 and
            // Callbook10 to index 9.
            if (e >= eVerzeichnisCallbook2 && e <= eVerzeichnisCallbook10)
                return &x.CallbookPfad[static_cast<size_t>(e - eVerzeichnisCallbook2 + 1)];
            return nullptr;
    }
}

// Older address templates of the call-sign look-up service and the regulator's directory.
const String kCBAlt1 = u"http://www.qrz.com/callsign.htm?callsign=";
const String kCBAlt2 = u"http://www.qrz.com/db/?callsign=";
const String kCBAlt3 = u"http://www.qrz.com/db/";
const String kCBNeu = u"https://www.qrz.com/db/";
const String kRegHttp = u"http://ans.bundesnetzagentur.de/Amateurfunk/Rufzeichen.aspx";
const String kRegHttps = u"https://ans.bundesnetzagentur.de/Amateurfunk/Rufzeichen.aspx";

}  // namespace

TVerzeichnisHooks& VerzeichnisHooks() { return g_hooks; }

String VerzeichnisProgrammOrdner() {
    // FindePrim appends relative folders directly to this text, so a hook must return it with the
    // closing separator, as the fallback does.
    return g_hooks.ProgrammOrdner ? g_hooks.ProgrammOrdner() : IncludeTrailingPathDelimiter(GetCurrentDir());
}

ToVerzeichnisse* oVerzeichnisse = nullptr;

ToVerzeichnisse& Verzeichnisse() { return Gestartet(oVerzeichnisse, "ToVerzeichnisse"); }

ToVerzeichnisse::ToVerzeichnisse() = default;
ToVerzeichnisse::~ToVerzeichnisse() = default;

// Read from the settings at each call, so a changed data folder takes effect at once. The callers
// append names directly, hence it must end with a separator.
String ToVerzeichnisse::datenOrdner() const { return EinstellungenExtern().KorvanePfadDaten; }

String ToVerzeichnisse::dateiImDatenOrdner(const String& basis, const String& endung) const {
    return datenOrdner() + basis + endung;
}

void ToVerzeichnisse::GetKennung(enumVerzeichnisse e, String& D, String& E) {
    // Cleared first, so a kind without a key leaves both texts empty and one without a second key
    // leaves E empty; FindePrim and SchreibePrim test for that.
    D.clear();
    E.clear();
    static const char16_t* const tab[][2] = {
        {u"", u""},
        {u"Callbook", u""},
        {u"Autobackup", u""},
        {u"TessaroPfad", u"TessaroPath"},
        {u"OrbellePfad", u"OrbellePath"},
        {u"DirDaten", u"DirData"},
        {u"DirEinstellungen", u"DirSettings"},
        {u"DirZuvuzev", u"DirLogbook"},
        {u"DirStatistik", u"DirStatistics"},
        {u"DirBackup", u""},
        {u"DirHilfe", u"DirHelp"},
        {u"DirContest", u""},
        {u"DirExport", u""},
        {u"DirDiplom", u"DirAward"},
        {u"DirWAV", u""},
        {u"DirWAV2", u""},
        {u"DirTemp", u""},
        {u"DirEMailQSL", u""},
        {u"DirUpdate", u""},
        {u"DirImport", u""},
        {u"DirHotImport", u""},
        {u"DirQSLFotos", u"DirQSLPhotos"},
        {u"DirEQSLKarten", u"DirEQSLCards"},
        {u"DirOPFotos", u"DirOPPhotos"},
        {u"DirEtc", u""},
        {u"DirLotW", u""},
    };
    // The kind itself is the row number, so the table must keep the order of the enum, with an
    // empty row for 0. A new kind in this range needs its row at the same place.
    if (e <= eVerzeichnisLotW) {
        D = tab[e][0];
        E = tab[e][1];
        return;
    }
    if (e >= eVerzeichnisCallbook2 && e <= eVerzeichnisCallbook10) {
        // Numbering starts at 2, because the first entry is plain "Callbook": the kind after
        // Callbook2 gives 1 + 2, "Callbook3".
        D = u"Callbook" + IntToStr(e - eVerzeichnisCallbook2 + 2);
        return;
    }
    if (e >= eVerzeichnisL1 && e <= eVerzeichnisL10) {
        D = u"L" + IntToStr(e - eVerzeichnisL1 + 1);
        return;
    }
    if (e >= eVerzeichnisExternADIF1 && e <= eVerzeichnisExternADIF6) {
        D = u"ExternADIF" + IntToStr(e - eVerzeichnisExternADIF1 + 1);
        return;
    }
    switch (e) {
        case eVerzeichnisLotw_TQSL: D = u"LotW_TQSL"; break;
        case eVerzeichnisLEFavoriten: D = u"LEFavoriten"; E = u"LEFavorites"; break;
        case eVerzeichnisLELetzterFavorit: D = u"LEletzterFavorit"; E = u"LELastFavorite"; break;
        case eVerzeichnisExportdxccawardcsv: D = u"exportdxccawardcsv"; break;
        case eVerzeichnisExportdxccawardadi: D = u"exportdxccawardadi"; break;
        // The blanks are part of the key: the number fills two places, so "2" has two blanks
        // before it and "13" has one. A key with other spacing would not find its line.
        case eVerzeichnisHTMLDruck2: D = u"htmldruck  2"; E = u"htmlprint  2"; break;
        case eVerzeichnisHTMLDruck13: D = u"htmldruck 13"; E = u"htmlprint 13"; break;
        case eVerzeichnisHTMLDruck17: D = u"htmldruck 17"; E = u"htmlprint 17"; break;
        case eVerzeichnisHTMLDruck18: D = u"htmldruck 18"; E = u"htmlprint 18"; break;
        case eVerzeichnisDatensicherungVoll: D = u"DirDatensicherungVoll"; E = u"DirBackupF"; break;
        case eVerzeichnisDatensicherungAlleLogs: D = u"DirDatensicherungAlleLogs"; E = u"DirBackupLA"; break;
        case eVerzeichnisDatensicherungAktLog: D = u"DirDatensicherungAktLog"; E = u"DirBackupL"; break;
        case eVerzeichnisDatensicherungEinzelnNeu: D = u"DirDatensicherungEinzelnNeu"; E = u"DirBackupEN"; break;
        case eVerzeichnisDatensicherungEinzelnAlt: D = u"DirDatensicherungEinzelnAlt"; E = u"DirBackupEA"; break;
        case eVerzeichnisDatensicherungAuto: D = u"DirDatensicherungAuto"; E = u"DirBackupA"; break;
        default: break;
    }
}

// verzeichnis goes in as the default and comes out as the result; without a matching line the
// default is still completed to a full path. The answer is true either way and does not tell
// whether a line was found.
bool ToVerzeichnisse::Finde(enumVerzeichnisse e, String& verzeichnis) {
    String d, en;
    GetKennung(e, d, en);
    return FindePrim(d, en, verzeichnis);
}

bool ToVerzeichnisse::FindePrim(const String& sKennungD, const String& sKennungE, String& verzeichnis) {
    if (DatVerzeichnisse) {
        const TStringList& ts = *DatVerzeichnisse;
        Integer i = ZeileMit(ts, sKennungD);
        String key = sKennungD;
        // The second key is tried only when the first has no line, so the first wins if a list
        // holds both.
        if (i < 0 && !sKennungE.empty()) {
            i = ZeileMit(ts, sKennungE);
            key = sKennungE;
        }
        // Copy counts from 1, so + 2 skips the key and its colon: "DirTemp:Temp/" has a key of 7
        // characters, and the copy from 9 gives "Temp/".
        if (i >= 0) verzeichnis = Copy(ts.Get(i), Length(key) + 2);
    }
    // Keeps the two import folders apart: Import may not point to HotImport, nor HotImport to
    // Import or below it. These tests compare relative texts, so they must come before the base
    // folder is added.
    if (sKennungD == u"DirImport") {
        if (verzeichnis == u"HotImport/" || verzeichnis == u"HotImport\\") verzeichnis = u"Import/";
    } else if (sKennungD == u"DirHotImport") {
        if (verzeichnis.empty() || verzeichnis == u"Import/" || verzeichnis == u"Import\\" ||
            verzeichnis == u"Import/HotImport/" || verzeichnis == u"Import\\HotImport\\")
            verzeichnis = u"HotImport/";
    }
    // Absolute: begins with "/". A value with a colon is an address (or a folder of another
    // system) and is no folder below ours.
    if (!verzeichnis.empty() && !IsAbsolutePath(verzeichnis) && Pos(u':', verzeichnis) == 0 &&
        !BleibtUnveraendert(sKennungD, verzeichnis)) {
        // Only relative folders get here. "Temp\" becomes "Temp/" and with a data folder "/k/" the
        // result is "/k/Temp/". DirWAV and DirEtc lie below the program folder instead.
        String rel = StringReplace(verzeichnis, u"\\", u"/", rfReplaceAll);
        if (sKennungD == u"DirWAV" || sKennungD == u"DirEtc") verzeichnis = ProgOrdner() + rel;
        else verzeichnis = datenOrdner() + rel;
    }
    SchreibeProtokoll(u"FV " + sKennungD + u"/" + verzeichnis);
    return true;
}

void ToVerzeichnisse::Schreibe(enumVerzeichnisse e, const String& verzeichnis) {
    String d, en;
    GetKennung(e, d, en);
    SchreibePrim(verzeichnis, d, en);
}

void ToVerzeichnisse::SchreibePrim(const String& verzeichnis, const String& sKennungD, const String& sKennungE_) {
    if (!DatVerzeichnisse) return;
    // With one key only, both names become equal, so the search and the new line below need no
    // special case.
    String sKennungE = sKennungE_.empty() ? sKennungD : sKennungE_;
    String wert = verzeichnis;
    String daten = datenOrdner();
    // Undoes what FindePrim adds: with the data folder "/k/", "/k/Temp/" is stored as "Temp/", so
    // the list still fits after the data folder has moved. Case is ignored in the comparison, and
    // the rest keeps its spelling.
    if (!daten.empty() && StartsStr(AnsiUpperCase(daten), AnsiUpperCase(wert))) wert = Copy(wert, Length(daten) + 1);
    TStringList& ts = *DatVerzeichnisse;
    String kd = sKennungD + u":", ke = sKennungE + u":";
    // The first line with either key is replaced in place under the key it already has, so a list
    // keeps its language and gets no second line for the same kind.
    for (Integer i = 0; i < ts.Count(); ++i) {
        String z = ts.Get(i);
        if (StartsStr(kd, z)) {
            ts.Put(i, kd + wert);
            return;
        }
        if (StartsStr(ke, z)) {
            ts.Put(i, ke + wert);
            return;
        }
    }
    // A new line takes its key from the file that exists on disk. Save picks its target by the
    // same test, so the key suits the file it lands in.
    if (!Vorhanden(dateiImDatenOrdner(DatVerzeichnisseNameD, u".DAT")).empty()) ts.Add(kd + wert);
    else ts.Add(ke + wert);
}

bool ToVerzeichnisse::Init() {
    DatVerzeichnisse = std::make_unique<TStringList>();
    GetKorvanePfadDaten(ProgOrdner(), String());
    // Both are working copies, taken after the data folder call above and stored together at the
    // end. Until then datenOrdner still reads the stored settings, not these copies.
    TVerzeichnisExtern ext = EinstellungenExtern();
    TVerzeichnisDirs dirs = EinstellungenDirs();
    // Without a data folder the other paths have no base. The list is dropped before the program
    // is asked to end, so a later Entferne finds null and writes nothing.
    if (ext.KorvanePfadDaten.empty()) {
        DatVerzeichnisse.reset();
        Beenden(1);
        return false;
    }
    if (!LadeListe(*DatVerzeichnisse, dateiImDatenOrdner(DatVerzeichnisseNameD, u".DAT")))
        LadeListe(*DatVerzeichnisse, dateiImDatenOrdner(DatVerzeichnisseNameE, u".DAT"));
    // Reached with no file, an unreadable one or an empty one; the .SIK copies written by Entferne
    // then step in. The list is still empty here, so FindePrim merely turns the default temp
    // folder into a full path.
    if (DatVerzeichnisse->Count() == 0) {
        String temp = dirs.DirTemp;
        FindePrim(u"DirTemp", String(), temp);
        temp = IncludeTrailingPathDelimiter(temp);
        if (!LadeListe(*DatVerzeichnisse, temp + DatVerzeichnisseNameD + u".SIK"))
            LadeListe(*DatVerzeichnisse, temp + DatVerzeichnisseNameE + u".SIK");
    }
    for (int k = eVerzeichnisCallbook; k <= eVerzeichnisLELetzterFavorit; ++k) {
        auto e = static_cast<enumVerzeichnisse>(k);
        // The field's present value serves as the default: Finde overwrites it only if the list
        // has a line, and completes a relative one in both cases.
        if (String* f = Feld(e, dirs, ext)) Finde(e, *f);
    }
    for (String& p : ext.CallbookPfad) {
        // The three older look-up forms first become kCBNeu, and without https_alle that turns
        // into kCBAlt3. So an entry ends in one of two forms, and changing the option works in
        // both directions at the next Init.
        if (p == kCBAlt1 || p == kCBAlt2 || p == kCBAlt3) p = kCBNeu;
        else if (p == kRegHttp) p = kRegHttps;
        if (!ext.https_alle) {
            if (p == kCBNeu) p = kCBAlt3;
            else if (p == kRegHttps) p = kRegHttp;
        }
    }
    for (Integer i = 0; i < DatVerzeichnisse->Count(); ++i) {
        // Removes one stale line whose key ends in a backslash. The loop must stop or step back
        // after Delete, because the following lines move up by one; it stops.
        if (StartsStr(u"BACKUP\\:", UpperCase(DatVerzeichnisse->Get(i)))) {
            DatVerzeichnisse->Delete(i);
            break;
        }
    }
    SetzeEinstellungenExtern(ext);
    SetzeEinstellungenDirs(dirs);
    return true;
}

void ToVerzeichnisse::Entferne() {
    // Null after a failed Init or an earlier Entferne; there is nothing to write then.
    if (!DatVerzeichnisse) return;
    String dateiD = dateiImDatenOrdner(DatVerzeichnisseNameD, u".DAT");
    String dateiE = dateiImDatenOrdner(DatVerzeichnisseNameE, u".DAT");
    // The explanation is added only while neither file exists. A saved file already contains it,
    // and adding it again would make the list grow with each save.
    if (Vorhanden(dateiD).empty() && Vorhanden(dateiE).empty()) {
        TStringList& ts = *DatVerzeichnisse;
        ts.Add(Uebersetze(u"Diese Datei enthält die Unterverzeichnisse und benutzerdefinierte Verzeichnisse oder "
                          u"Dateinamen von Korvane."));
        ts.Add(Uebersetze(u"Wird diese Datei gelöscht, nutzt Korvane vordefinierte Unterverzeichnisse."));
        ts.Add(Uebersetze(u"Die Schreibweise lautet: ") + u"\"" + Uebersetze(u"Verzeichniskennung:Verzeichnisname\\") +
               u"\" .");
        ts.Add(Uebersetze(u"Die Verzeichniskennung darf nicht geändert werden."));
        ts.Add(Uebersetze(u"Wird der Verzeichnisname in der Form ABCDE\\ geschrieben, dann befindet sich das "
                          u"Verzeichnis im Korvane-Ordner."));
        ts.Add(Uebersetze(u"Wird der Verzeichnisname in der Form c:\\XYZ\\ABCDE\\ geschrieben, dann handelt es sich "
                          u"im einen selbstständigen Ordner."));
        ts.Add(Uebersetze(u"Die zweite Variante kann genutzt werden, um die Korvane-Daten in einem völlig anderen "
                          u"Verzeichnis abzulegen. "));
        ts.Add(Uebersetze(u"Das kann notwendig werden, wenn man von einem anderen Rechner auf das Datenverzeichnis "
                          u"zugreifen möchte und deshalb ein Verzeichnis auswählt, für das die entsprechenden "
                          u"Zugriffsrechte vergeben sind."));
        ts.Add(u" ");
    }
    TVerzeichnisExtern ext = EinstellungenExtern();
    TVerzeichnisDirs dirs = EinstellungenDirs();
    for (int k = eVerzeichnisCallbook; k <= eVerzeichnisLELetzterFavorit; ++k) {
        auto e = static_cast<enumVerzeichnisse>(k);
        String* f = Feld(e, dirs, ext);
        if (!f) continue;
        // An empty folder field is not written, so a line already in the list keeps its value.
        // Kinds outside this range are written even when empty, which is how such an entry can be
        // cleared.
        if (k >= eVerzeichnisDaten && k <= eVerzeichnisLotW && f->empty()) continue;
        Schreibe(e, *f);
    }
    // Must start as false: Save leaves it untouched when it returns early for want of a data
    // folder.
    bool kopie = false;
    Save(kopie);
    DatVerzeichnisse.reset();
    if (kopie) {
        String temp = IncludeTrailingPathDelimiter(dirs.DirTemp);
        TFileBaseSS& fb = FileBase();
        // Looked up again after Save, which may just have created the file; the texts used further
        // up could be out of date.
        String d = Vorhanden(dateiD), en = Vorhanden(dateiE);
        if (!d.empty()) fb.CopyFile(d, temp + DatVerzeichnisseNameD + u".SIK");
        if (!en.empty()) fb.CopyFile(en, temp + DatVerzeichnisseNameE + u".SIK");
    }
}

void ToVerzeichnisse::Save(bool& erstellekopie) {
    // Without a data folder the list would land in the current directory.
    if (!DatVerzeichnisse || datenOrdner().empty()) return;
    // An existing file with the first name is the target; otherwise the second name is, in the
    // spelling found on disk. Using that spelling avoids a second file that differs only in case.
    String dateiD = Vorhanden(dateiImDatenOrdner(DatVerzeichnisseNameD, u".DAT"));
    String ziel = !dateiD.empty() ? dateiD : dateiImDatenOrdner(DatVerzeichnisseNameE, u".DAT");
    if (dateiD.empty()) {
        String en = Vorhanden(ziel);
        if (!en.empty()) ziel = en;
    }
    try {
        // A failed write is logged and the method goes on: the check below then judges whatever
        // file is on disk.
        DatVerzeichnisse->SaveToFile(ziel, TEncoding::Default);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"ToVerzeichnisse.Save");
    }
    erstellekopie = false;
    // Looks at the list through this at the time of the call, so it sees the lines just read back
    // and not those that were saved.
    auto enthaelt = [this](const String& s) {
        for (Integer i = 0; i < DatVerzeichnisse->Count(); ++i)
            if (Pos(s, DatVerzeichnisse->Get(i)) > 0) return true;
        return false;
    };
    // Reads the file back to test it: erstellekopie becomes true only if the line for the settings
    // folder is there, under the key of that file's language. So Entferne does not replace a good
    // .SIK copy with a truncated file.
    if (!dateiD.empty()) {
        if (LadeListe(*DatVerzeichnisse, dateiD)) erstellekopie = enthaelt(u"DirEinstellungen:");
    } else if (LadeListe(*DatVerzeichnisse, ziel)) {
        erstellekopie = enthaelt(u"DirSettings:");
    }
}

bool ToVerzeichnisse::InitExtern() {
    // Loads the list without touching the settings; the names here are complete and get no ending.
    // If neither file can be read the answer is false, yet an empty list is in place, so later
    // look-ups fall back on their defaults.
    DatVerzeichnisse = std::make_unique<TStringList>();
    if (LadeListe(*DatVerzeichnisse, datenOrdner() + DatKVVerzeichnisseNameD)) return true;
    return LadeListe(*DatVerzeichnisse, datenOrdner() + DatKVVerzeichnisseNameE);
}

// Counterpart of InitExtern: drops the list without saving, so changes made to it since are lost.
void ToVerzeichnisse::EntferneExtern() { DatVerzeichnisse.reset(); }
