// The run of a takeover of an earlier installation: the guards, the safety copy of the current
// databases, the closing of every table, the folders and folder-list entries taken over, the
// settings stamps, the logbook definitions and the reopening. UI thread.
#include "exchange/import/vorversion.h"

#include "cluster/cluster_link.h"
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "core/store/setup_felder.h"
#include "foundation/dictionary.h"
#include "foundation/folder_list.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/credentials.h"
#include "platform/sys/paths.h"
#include "storage/sqlite/sqlite_connections.h"
#include "tables/projects/project.h"
#include "tables/setup/setup_tables.h"

#include <cstdio>

namespace {

void Prot(const String& s) {
    Tssobject o;
    o.ssProt(s);
}

// Serves comparisons only, so that folders differing just in case count as the same; paths that
// are copied or written keep their own spelling.
String Gross(const String& s) { return UpperCase(s); }

// An empty string stays empty, so callers can still test for a missing folder afterwards; with a
// separator added it would name the root.
String MitTrenner(const String& s) {
    if (s.empty() || s.back() == u'/') return s;
    return s + u"/";
}

bool Beginnt(const String& s, const String& mit) { return s.size() >= mit.size() && s.compare(0, mit.size(), mit) == 0; }

// A folder value of a Windows installation that names a drive or a network share ("d:\Log\",
// "\\srv\x\"): no folder of this system.
bool IstWindowsAbsolut(const String& v) { return Beginnt(v, u"\\\\") || v.find(u':') != String::npos; }

// A folder value of the old list as a path here: "\" separates folders, a relative value lies in
// the old data folder.
String AlsPfad(const TVorversionLauf& l, const String& wert) {
    String v = wert;
    for (Char& c : v)
        if (c == u'\\') c = u'/';
    // Relies on AltDaten ending in a separator: with AltDaten /alt/ the value Log\A becomes
    // /alt/Log/A/. Drive and share values must be sorted out by the caller beforehand.
    if (!Beginnt(v, u"/")) v = l.AltDaten + v;
    return MitTrenner(v);
}

// The ProduktID_ field of the setup record: a ShortString of 49 characters in the record's
// 50 bytes behind meGitterA.
constexpr FStr kProduktID{288, 49};

// ---------------------------------------------------------------- the database connections

// The file connections of the connection list, closed while their files are replaced; the table
// objects keep their drivers, whose queries open again on their next use.
std::vector<TFDConnection*> SchliesseVerbindungen() {
    std::vector<TFDConnection*> r;
    if (!oSQLiteDriverListe) return r;
    for (int k = 0; k < kAnzahlTreiberTabellen; ++k) {
        TFDConnection* c = oSQLiteDriverListe->FDConnection(static_cast<enumTreiberTabelleGruppe>(k));
        // An in-memory database is left open, since closing it would lose its content.
        if (!c || !c->Connected() || c->Params().Database() == u":memory:") continue;
        c->Close();
        // Only connections closed here are returned, so OeffneVerbindungen opens none that was
        // closed before.
        r.push_back(c);
    }
    return r;
}

void OeffneVerbindungen(const std::vector<TFDConnection*>& v) {
    for (TFDConnection* c : v) {
        // Each connection has its own try, so one unreadable file does not keep the following ones
        // closed.
        try {
            c->Open();
        } catch (const Exception&) {
            // The storage layer reports the unreadable file when a table next opens on it.
            ProtokolliereAusnahme(u"ImportVorversionDaten.OeffneVerbindungen");
        }
    }
}

// ---------------------------------------------------------------- folders and entries

struct TOrdnerZeile {
    // The start of the line in the old folder list, colon included; the value is whatever follows
    // it.
    const char16_t* key;
    // The folder taken when the old list has no line for the key, relative to the old data folder.
    const char16_t* vorgabe;
    String ToSetupDirs::*ziel;
};

// Finds the old folder for one key and copies it into the matching current folder. The search does
// not stop at the first hit, so the last line with the key counts.
void UebernehmeOrdner(TVorversionLauf& l, const String& key, const String& vorgabe, const String& ziel) {
    String wert = vorgabe;
    for (Integer i = 0; i < l.AltListe->Count(); ++i) {
        const String z = l.AltListe->Get(i);
        if (Beginnt(z, key)) wert = z.substr(key.size());
    }
    if (IstWindowsAbsolut(wert)) {
        l.Uebersprungen.push_back(key + wert);
        Prot(u"ImportVorversionDaten Ordner nicht vorhanden " + key + wert);
        return;
    }
    const String quelle = AlsPfad(l, wert);
    // True when the source path does not contain the old data folder, that is, when the old list
    // pointed to a place of its own.
    const bool ausserhalb = Gross(quelle).find(Gross(l.AltDaten)) == String::npos;
    // A folder is not copied onto itself; the user gets a notice instead.
    if (Gross(quelle) != Gross(MitTrenner(ziel))) {
        KopiereOrdner(l, quelle, MitTrenner(ziel), ausserhalb);
    } else {
        Messages().qkHinweis(Uebersetze(u"Import"), Uebersetze(u"Dateivergleich"),
                             Uebersetze(u"Der Quell- und der Zielordner sind identisch:") + u" " + quelle, false);
    }
}

// The credential-store account of a service password of a logbook (as the logbook reads it).
String PasswortKonto(const String& slot, const String& nr) { return u"Projekt " + nr + u" WebDB" + slot + u"PW"; }

// Collects password failures over all calls of UebernehmeEintrag, so that SchreibeOrdnerliste
// reports them in one message; fehler keeps the text of the last one.
struct TEintragLauf {
    bool speicherFehler = false;
    String fehler;
};

// Carries the lines of one entry name from the old list into the current one. With nummeriert the
// name is followed by a number from 0 to 100; with nurAusserhalb the value is written only when
// pictures are not copied and it is an absolute path outside the old data folder.
void UebernehmeEintrag(TVorversionLauf& l, TEintragLauf& e, const String& name, bool nummeriert, bool nurAusserhalb) {
    // Matches names such as WebDB3PW: eight characters, the slot at index 5 and PW from index 6.
    // The length is tested first, so substr(6) stays within the name.
    const bool passwort = nummeriert && Beginnt(name, u"WebDB") && name.size() == 8 && name.substr(6) == u"PW";
    for (Integer i = 0; i < l.AltListe->Count(); ++i) {
        const String z = l.AltListe->Get(i);
        if (nummeriert) {
            for (Integer n = 0; n <= 100; ++n) {
                const String key = name + IntToStr(n);
                // The colon belongs to the comparison; without it the line L12:x would also match
                // the key L1.
                if (!Beginnt(z, key + u":")) continue;
                const String wert = z.substr(key.size() + 1);
                if (passwort) {
                    // A password goes into the credential store under its logbook, never into
                    // the folder list.
                    if (wert.empty()) continue;
                    String f;
                    // The line WebDB3PW7:x is stored under the account "Projekt 7 WebDB3PW": slot
                    // 3 from the name, logbook 7 from the number. A failure is noted and the
                    // remaining passwords are still tried.
                    if (!StorePassword(u"Korvane", PasswortKonto(name.substr(5, 1), IntToStr(n)), wert, &f)) {
                        e.speicherFehler = true;
                        e.fehler = f;
                    }
                } else {
                    Verzeichnisse().SchreibePrim(wert, key, key);
                }
            }
            continue;
        }
        // With the colon, the plain name Callbook does not catch the numbered lines such as
        // Callbook1:.
        if (!Beginnt(z, name + u":")) continue;
        const String wert = z.substr(name.size() + 1);
        if (!nurAusserhalb) {
            Verzeichnisse().SchreibePrim(wert, name, name);
        } else if (!l.Optionen.Bilder) {
            // Without copied pictures the program keeps using a picture folder that stands on its
            // own; a drive or network value names no folder here.
            if (IstWindowsAbsolut(wert)) {
                if (Gross(wert).find(Gross(l.AltDaten)) == String::npos) l.Uebersprungen.push_back(name + u":" + wert);
            } else if (Beginnt(wert, u"/") && Gross(MitTrenner(wert)).find(Gross(l.AltDaten)) == String::npos) {
                // Relative values and folders inside the old data folder get no entry, since they
                // do not stand on their own.
                Verzeichnisse().SchreibePrim(wert, name, name);
            }
        }
    }
}

// Writes the entries of the old list into the current folder list. The list is closed and opened
// anew for writing, closed again, and at the end left open only if it was open before.
void SchreibeOrdnerliste(TVorversionLauf& l) {
    const bool warOffen = Verzeichnisse().DatVerzeichnisse != nullptr;
    if (warOffen) Verzeichnisse().Entferne();
    Verzeichnisse().Init();
    // Without an open list nothing is taken over, and no password reaches the credential store
    // either.
    if (!Verzeichnisse().DatVerzeichnisse) return;
    TEintragLauf e;
    for (const char16_t* n : {u"L", u"Callbook"}) UebernehmeEintrag(l, e, n, true, false);
    // Callbook occurs both with a number and without, hence this second call for the plain line.
    UebernehmeEintrag(l, e, u"Callbook", false, false);
    UebernehmeEintrag(l, e, u"ExternADIF", true, false);
    UebernehmeEintrag(l, e, u"WebDBEQSLQS", true, false);
    // Of the two entries of each slot only the PW one goes to the credential store; the SP one is
    // written to the folder list.
    for (int s = 1; s <= 6; ++s) {
        UebernehmeEintrag(l, e, u"WebDB" + IntToStr(s) + u"PW", true, false);
        UebernehmeEintrag(l, e, u"WebDB" + IntToStr(s) + u"SP", true, false);
    }
    for (const char16_t* n : {u"TessaroPfad", u"OrbellePfad", u"LotW_TQSL", u"LEFavoriten", u"LEletzterFavorit"})
        UebernehmeEintrag(l, e, n, false, false);
    for (const char16_t* n : {u"DirQSLFotos", u"DirOPFotos", u"DirEQSLKarten", u"DirEMailQSL"})
        UebernehmeEintrag(l, e, n, false, true);
    Verzeichnisse().Entferne();
    if (warOffen) Verzeichnisse().Init();
    // Reported after the list is written and closed, so a failing credential store does not hold
    // up the other entries.
    if (e.speicherFehler)
        Messages().qkFehler(Uebersetze(u"Die Kennwörter der früheren Version konnten nicht sicher gespeichert werden "
                                       u"und wurden nicht übernommen.") +
                            u" " + e.fehler);
}

void UebernehmeOrdnerliste(TVorversionLauf& l) {
    const String gen = l.Art == 5 ? u"4" : l.Art == 13 ? u"5" : u"6";
    const String aktuell = Setups().getExtern()->Programme.KorvanePfadDaten;
    // Source and target would be the same data. Returning here, as at the checks below, ends only
    // this step: ImportVorversionDaten still opens the connections again, sets the stamps and
    // opens the tables.
    if (Gross(l.AltDaten) == Gross(MitTrenner(aktuell)) || Gross(l.AltDaten) == Gross(aktuell)) {
        const String text = l.Art == 17 ? u"Die Verzeichnisse von Korvane 6 und 7 sind identisch. Der Import wird abgebrochen."
                            : l.Art == 13
                                ? u"Die Verzeichnisse von Korvane 5 und 6 sind identisch. Der Import wird abgebrochen."
                                : u"Die Verzeichnisse von Korvane 4 und 5 sind identisch. Der Import wird abgebrochen.";
        Messages().qkFehler(Uebersetze(text));
        return;
    }
    String liste = l.AltDaten + Verzeichnisse().DatKVVerzeichnisseNameD;
    // The list may be spelled in another case than expected, so a second search is made when the
    // exact name is not there. Its result can be empty, which is why that is tested next.
    if (!FileExists(liste)) liste = kv::sys::ResolveFileCase(liste);
    if (liste.empty() || !FileExists(liste)) {
        const String text =
            l.Art == 5 ? u"Im Verzeichnis von Korvane 4 wurden keine Daten gefunden. Der Import wird abgebrochen."
            : l.Art == 13 ? u"Im Verzeichnis von Korvane 5 wurden keine Daten gefunden. Der Import wird abgebrochen."
                          : u"Im Verzeichnis von Korvane 6 wurden keine Daten gefunden. Der Import wird abgebrochen.";
        Messages().qkFehler(Uebersetze(text));
        return;
    }
    l.AltListe = std::make_unique<TStringList>();
    try {
        l.AltListe->LoadFromFile(liste, TEncoding::Default);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"ImportVorversionDaten.UebernehmeOrdnerliste");
        // A list that cannot be read counts as empty: every folder then falls back to its default
        // name, and no entries or passwords are taken over.
        l.AltListe->Clear();
    }
    static const TOrdnerZeile zeilen[] = {
        {u"DirDaten:", u"Daten\\", &ToSetupDirs::DirDaten},
        {u"DirEinstellungen:", u"Einstellungen\\", &ToSetupDirs::DirEinstellungen},
        {u"DirZuvuzev:", u"Zuvuzev\\", &ToSetupDirs::DirZuvuzev},
        {u"DirStatistik:", u"Statistik\\", &ToSetupDirs::DirStatistik},
        {u"DirContest:", u"Contest\\", &ToSetupDirs::DirContest},
        {u"DirDiplom:", u"Diplom\\", &ToSetupDirs::DirDiplom},
        {u"DirQSLFotos:", u"QSLFotos\\", &ToSetupDirs::DirBildertauschQSL},
        {u"DirOPFotos:", u"OPFotos\\", &ToSetupDirs::DirBildertauschOP},
        {u"DirEQSLKarten:", u"EQSLKarten\\", &ToSetupDirs::DirEQSLKarten},
        {u"DirEMailQSL:", u"EMailQSL\\", &ToSetupDirs::DirEMailQSL},
        {u"DirBackup:", u"Backup\\", &ToSetupDirs::DirBackup}};
    for (const TOrdnerZeile& z : zeilen) {
        // The backup folder is taken over for kind 17 only.
        if (z.ziel == &ToSetupDirs::DirBackup && l.Art != 17) continue;
        const String ziel = Setups().getDirs()->*z.ziel;
        // A current folder that is not set has no place to copy to, so its row is passed over.
        if (ziel.empty()) continue;
        UebernehmeOrdner(l, z.key, z.vorgabe, ziel);
    }
    // Must run before the reset below, because UebernehmeEintrag reads its lines from AltListe.
    SchreibeOrdnerliste(l);
    l.AltListe.reset();
}

// ---------------------------------------------------------------- settings and logbooks

void StempleZusatz() {
    // Works on the first row of the table, which may by now be the copied one: the image is read,
    // the column blocks and the UpdLetzt fields are set to zero, and the whole record is written
    // back. An empty table is left as it is.
    TdbSetup zus(eSetupKvZus, eTreiberSQLite);
    if (!zus.ErsteZeile()) return;
    TSetupKvZusBild b = zus.getRecKVZus();
    namespace Z = SetupKvZusFeld;
    // Has to be at least as long as the longest of the four blocks, because each span takes f.len
    // bytes from it.
    const std::vector<Byte> null(104, 0);
    for (FBlock f : {Z::LabelLinksSpalten_, Z::LabelRechtsSpalten_, Z::LabelLinksSpaltenIndexe, Z::LabelRechtsSpaltenIndexe})
        b.Schreibe(f, std::span<const Byte>(null.data(), static_cast<size_t>(f.len)));
    for (FInt f : {Z::UpdLetztUpd_, Z::UpdLetztUpdBeta, Z::UpdLetztCall, Z::UpdLetztPrefix, Z::UpdLetztSAT, Z::UpdLetztIOTA,
                   Z::UpdLetztDOK, Z::UpdLetztLDK, Z::UpdLetztQSLM, Z::UpdLetztHilfe, Z::UpdLetztBildertausch,
                   Z::UpdLetztDXCCFotos})
        b.Schreibe(f, 0);
    zus.setRec(b);
    zus.SchreibeErsteZeile();
}

void WandleLogbuchangaben() {
    // Walks through all logbooks by number with a project object of its own, so the active logbook
    // is not switched. ll is a copy; the two converted fields reach the table only through setLL
    // and Change.
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    for (bool ok = p.Erste(1, eDBLimitAll, String()); ok; ok = p.Naechste(true, true)) {
        TLZuvuzev ll = p.getLL_();
        ll.Zuvuzevprogramm = StringToAnsi(ZuvuzevangabeNachVersion7(AnsiToString(ll.Zuvuzevprogramm.view())));
        ll.ImportDatei = StringToAnsi(ZuvuzevangabeNachVersion7(AnsiToString(ll.ImportDatei.view())));
        p.setLL(ll);
        p.Change(eDBChangeStd, u"ImportVorversionDaten");
    }
}

// Pads with a zero, 7 becoming 07, so the backup folders sort by time when sorted by name.
String Zweistellig(Word w) {
    char b[8];
    std::snprintf(b, sizeof b, "%02u", static_cast<unsigned>(w));
    return Utf8ToString(b);
}

}  // namespace

String GlobProduktID() { return u"KORVANE7"; }

// Writes the product id into the setup record. With anlegen an empty table first gets a cleared
// row; without it an empty table stays empty.
void StempleProduktID(bool anlegen) {
    TdbSetup kv(eSetupKv, eTreiberSQLite);
    if (!kv.ErsteZeile()) {
        if (!anlegen) return;
        kv.Clear();
        kv.Add();
    }
    TSetupKvBild b = kv.getRecKV();
    // Cut to 49 characters, the most the field can hold beside its length byte.
    b.Schreibe(kProduktID, StringToAnsi(GlobProduktID().substr(0, 49)));
    kv.setRec(b);
    kv.SchreibeErsteZeile();
}

// Copies the database files into a new folder below the backup folder. On success ordner names
// that folder; on failure fehler holds a message, or the folder or file that failed, and files
// copied up to then stay where they are.
bool SichereAktuelleDatenbanken(String& ordner, String& fehler) {
    ordner.clear();
    fehler.clear();
    // Without a connection list there are no files to keep; this counts as success, with ordner
    // left empty.
    if (!oSQLiteDriverListe) return true;
    const String backup = MitTrenner(Setups().getDirs()->DirBackup);
    if (backup.empty()) {
        fehler = Uebersetze(u"Kein Sicherungsordner eingestellt.");
        return false;
    }
    Word j, m, t, h, n, s, ms;
    const TDateTime jetzt = Now();
    DecodeDate(jetzt, j, m, t);
    DecodeTime(jetzt, h, n, s, ms);
    String basis = backup + u"Vor Uebernahme " + IntToStr(j) + u"-" + Zweistellig(m) + u"-" + Zweistellig(t) + u" " +
                   Zweistellig(h) + u"-" + Zweistellig(n) + u"-" + Zweistellig(s);
    ordner = basis + u"/";
    // A second run within the same second gets the suffix (2). The folder has to be new: the loop
    // below takes a file already present for one copied in this run, so in an old folder it would
    // keep the old copy.
    for (int i = 2; DirectoryExists(ordner); ++i) ordner = basis + u" (" + IntToStr(i) + u")/";
    ForceDirectories(ordner);
    // The existence of the folder decides, not the result of the call above.
    if (!DirectoryExists(ordner)) {
        fehler = ordner;
        return false;
    }
    for (int k = 0; k < kAnzahlTreiberTabellen; ++k) {
        const auto art = static_cast<enumTreiberTabelleGruppe>(k);
        const String name = oSQLiteDriverListe->GetDateiName(art);
        const String pfad = oSQLiteDriverListe->GetDateiPfad(art);
        if (pfad.empty() || name.empty() || name == u":memory:") continue;
        const String datei = MitTrenner(pfad) + name;
        // A kind whose file has not been created yet has nothing to keep and is no failure.
        if (!FileExists(datei)) continue;
        // Kinds of one folder name one file once.
        const String ziel = ordner + name;
        if (FileExists(ziel)) continue;
        if (!FileBase().CopyFile(datei, ziel) || !FileExists(ziel)) {
            fehler = datei;
            return false;
        }
    }
    return true;
}

// Runs the whole takeover in a fixed order: guards, safety copy, closing of tables and
// connections, copying, reopening of the connections, stamps, reopening of the tables. The guards
// and a failed safety copy return before anything is closed; past that point every path reaches
// the reopening, unless an exception leaves the function.
void ImportVorversionDaten(const PFortschrittKopie& OnKopieFortschritt, const AnsiString& Pfad, bool Mitglied, bool DOK,
                           bool IOTA, bool Label, bool Setup, bool Contest, bool Bilder) {
    NurUIThread("ImportVorversionDaten");
    Prot(u"ImportVorversionDaten in");
    const String pfad = MitTrenner(Trim(AnsiToString(Pfad)));
    if (pfad.empty()) return;
    TVorversionLauf l;
    l.Arbeitsordner = MitTrenner(FileBase().GetDir());
    // The program's own working folder is refused as a source without a message.
    if (Gross(pfad) == Gross(l.Arbeitsordner)) return;
    // The kind of the old installation comes from the settings, not from a parameter, so it has to
    // be set there before the call.
    l.Art = Setups().getWeitere()->ImportArtTemp;
    l.Ziffer = VorversionZiffer(l.Art);
    l.Optionen = {Mitglied, DOK, IOTA, Label, Setup, Contest, Bilder};
    l.OnKopieFortschritt = OnKopieFortschritt;
    l.Ablage = MitTrenner(Setups().getExtern()->Programme.KorvanePfadDaten);
    // Noted before anything is closed, so the end of the run can restore this state.
    const bool listeOffen = Verzeichnisse().DatVerzeichnisse != nullptr;

    // The takeover overwrites the current data: their database files are kept first.
    String sicherung, fehler;
    if (!SichereAktuelleDatenbanken(sicherung, fehler)) {
        Messages().qkFehler(Uebersetze(u"Die aktuellen Daten konnten nicht gesichert werden. Die Übernahme wird abgebrochen.") +
                            u"\r" + fehler);
        Prot(u"ImportVorversionDaten Sicherung fehlgeschlagen " + fehler);
        return;
    }
    Prot(u"ImportVorversionDaten Sicherung " + sicherung);

    // Every table closed, the cluster link first.
    if (oclusterss) oclusterss->close(false, true, eDCD_Alle);
    // Zuvuzev_da is handed over here and again to InitAlleDateien below, so both calls must get
    // the same object.
    ProgrammFkt().EntferneAlleDateien(l.Zuvuzev_da, true, true);
    // Comes after the tables and before the copying, so no connection holds a database file open
    // while it is replaced.
    const std::vector<TFDConnection*> verbindungen = SchliesseVerbindungen();

    // These kinds are copied as one folder; the kinds below go by their old folder list. Any other
    // kind copies nothing but still runs through the stamps and the reopening.
    if (l.Art == 3 || l.Art == 4 || l.Art == 11) {
        KopiereOrdner(l, pfad, String(), false);
    } else if (l.Art == 5 || l.Art == 13 || l.Art == 17) {
        const String gen = l.Art == 5 ? u"4" : l.Art == 13 ? u"5" : u"6";
        // AltDaten needs its closing separator, because AlsPfad appends relative values directly
        // to it.
        l.AltDaten = MitTrenner(Verzeichnisse().GetKorvanePfadDaten(pfad, gen));
        UebernehmeOrdnerliste(l);
    }
    // Has to precede the stamps, which are meant for the files now in place, not for those they
    // replaced.
    OeffneVerbindungen(verbindungen);

    // The settings stamps.
    StempleProduktID(false);
    StempleZusatz();

    // The tables open again.
    Verzeichnisse().Init();
    // The logbook entries are converted for kinds 4, 5 and 13 only, while the folder list is open
    // and before the tables are opened for the program.
    if (l.Art == 4 || l.Art == 5 || l.Art == 13) WandleLogbuchangaben();
    Verzeichnisse().Entferne();
    ProgrammFkt().InitAlleDateien(true, true, l.Zuvuzev_da, true);
    // The list may already be open again after InitAlleDateien; it is opened here only if it was
    // open at the start and is closed now.
    if (listeOffen && !Verzeichnisse().DatVerzeichnisse) Verzeichnisse().Init();

    // The skipped folders are gathered during the run and shown in one notice at the end, when the
    // program's tables are open again.
    if (!l.Uebersprungen.empty()) {
        String text = Uebersetze(u"Diese Ordner liegen auf einem anderen Laufwerk oder im Netz und wurden nicht übernommen:");
        for (const String& s : l.Uebersprungen) text += u"\r" + s;
        Messages().qkHinweis(Uebersetze(u"Import"), Uebersetze(u"Ordner nicht übernommen"), text, false);
    }
    Prot(u"ImportVorversionDaten out " + IntToStr(l.Kopiert));
}
