/*
 * Gives the program one object for work on files and folders, mostly thin calls into the runtime
 * and std::filesystem. Three routes copy: CopyFile quietly through a part file, kopiere and
 * Kopiere through blockKopie with progress and error messages, and the XP methods through shellOp,
 * which can ask the user. The listing methods share one pattern of FindFirst, FindNext and
 * FindClose on a record of their own, so they keep nothing between calls. The state shared here is
 * the pair of style hooks in g_styles and the pointer behind FileBase. Several methods join folder
 * and name directly, so a folder passed to them must already end with "/".
 */
#include "foundation/file_system.h"

#include "foundation/lifetime.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/file_object.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "foundation/shell_open.h"
#include "platform/sys/ganze_kopie.h"
#include "platform/sys/shell_fileop.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

#include <ctime>
#include <filesystem>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Both functions are empty until SetSysStyleHooks is called, so SysStylesPause tests each one
// before calling it.
TSysStyleHooks g_styles;

fs::path P(const String& s) { return fs::path(StringToUtf8(s)); }

void Nachrichten() {
    if (Application) Application->ProcessMessages();
}

// Restores the styling of system windows at the end of a scope.
class SysStylesPause {
public:
    // alt_ keeps the answer of SysStylesAus and the destructor hands it to SysStylesEin, so a
    // pause inside another one passes back the state it met. Without the hook alt_ is false.
    SysStylesPause() : alt_(g_styles.SysStylesAus ? g_styles.SysStylesAus(false) : false) {}
    ~SysStylesPause() {
        if (g_styles.SysStylesEin) g_styles.SysStylesEin(alt_);
    }
    // A copy would call SysStylesEin a second time at its own end, so copying is ruled out.
    SysStylesPause(const SysStylesPause&) = delete;
    SysStylesPause& operator=(const SysStylesPause&) = delete;

private:
    bool alt_;
};

}  // namespace

void SetSysStyleHooks(TSysStyleHooks h) { g_styles = std::move(h); }
const TSysStyleHooks& SysStyleHooks() { return g_styles; }

TFileBaseSS* oFileBaseSS = nullptr;

TFileBaseSS& FileBase() { return Gestartet(oFileBaseSS, "TFileBaseSS"); }

bool TFileBaseSS::fileexists(const String& name) const { return FileExists(name); }
bool TFileBaseSS::directoryexists(const String& name) const { return DirectoryExists(name); }

Int64 TFileBaseSS::SizeDat(const String& name) const {
    // A missing file answers 0, just as an empty one does; a caller that must tell them apart has
    // to ask fileexists first.
    if (!FileExists(name)) return 0;
    TFileSS f(name, eFileFile, false, true, 1);
    return f.size();
}

Integer TFileBaseSS::FileDatum(const String& dateiname) const {
    TFileSS f(dateiname, eFileFile, false, true, 1);
    TDateTime d = f.getFileDateDT();
    // A negative time means that none could be read; the answer is then 0 and no date is computed
    // from it.
    if (d < 0) return 0;
    return Dates().DateTimeToDate(d);
}

String TFileBaseSS::FileAge(const String& dateiname) const {
    struct stat st {};
    if (::stat(StringToUtf8(dateiname).c_str(), &st) != 0) return String();
    std::time_t tt = st.st_mtime;
    std::tm tm {};
    localtime_r(&tt, &tm);
    ToDates& d = Dates();
    // struct tm counts months from 0 and years from 1900, hence the two corrections: tm_mon 4 and
    // tm_year 124 give month 5 of 2024.
    Integer tag = d.DMYtoDate(tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
    // Seconds since midnight: 13:05:09 gives 46800 + 300 + 9 = 47109.
    Integer zeit = tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
    return d.DateToDateString(tag, DefaultDatePicture) + u" " + d.TimeToTimeString(zeit, TimePicture);
}

bool TFileBaseSS::EraseDat(const String& name) {
    try {
        // A file that is already gone counts as erased, so callers can erase without checking
        // first.
        if (!FileExists(name)) return true;
        return DeleteFile(name);
    } catch (...) {
        ProtokolliereAusnahme(u"TFileBaseSS.EraseDat");
        return false;
    }
}

bool TFileBaseSS::RenameDat(const String& altname, const String& neuname) {
    try {
        // Equal names answer true before existence is tested, so true does not prove that the file
        // is there. The comparison is exact; names that differ in case go on to a real rename.
        if (altname == neuname) return true;
        if (neuname.empty() || !FileExists(altname)) return false;
        TFileSS f(altname, eFileFile, false, true, 1);
        // One rename that replaces the target: when it fails, the old target is still there.
        return f.renameTo(neuname);
    } catch (...) {
        ProtokolliereAusnahme(u"TFileBaseSS.RenameDat");
        return false;
    }
}

bool TFileBaseSS::CopyFile(const String& source, const String& dest) {
    std::error_code ec;
    fs::path ziel = P(dest);
    fs::path teil = ziel;
    // The data first goes to a neighbour of the target, "a.DAT.kvpart" for "a.DAT". Being in the
    // same folder it can be renamed onto the target in one step, so a copy that breaks off leaves
    // the old target as it was.
    teil += ".kvpart";
    fs::copy_file(P(source), teil, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(teil, ziel, ec);
    if (ec) {
        // The clean-up gets its own error code: the part file may not exist, and the result is
        // false whatever the removal reports.
        std::error_code ec2;
        fs::remove(teil, ec2);
        return false;
    }
    return true;
}

// Shared body of kopiere and Kopiere. A non-null handler takes over the reporting and the label
// and bar are then ignored; with a null handler they are used where given. Error messages are
// shown in both cases.
bool TFileBaseSS::blockKopie(const String& source, const String& dest, const String& sourcekurz, TLabel* lprogress,
                             TProgressBar* progressbar, const PFortschrittKopie* handler) {
    // Both lambdas share this flag by reference: melde lets the handler set it, weiter answers its
    // opposite to CopyFileWhole, and after the copy it tells a wanted stop from a failure.
    bool abbruch = false;
    auto melde = [&](enumKopieFortschritt m, Integer akt, Integer ges, const String& text) {
        if (handler && *handler) (*handler)(m, akt, ges, text, 0, 0, String(), abbruch);
    };
    if (handler) melde(eKopieFInit, 0, KopierSkala, source);
    else if (lprogress) {
        lprogress->SetCaption(source);
        Nachrichten();
    }
    // Made whole or not at all: a failed copy leaves no partial file and keeps an old target as it
    // was; the copy keeps the source's modification time.
    auto weiter = [&](Int64 summe, Int64 groesse) {
        // With nothing copied yet there is no position to show; this call replaces the full source
        // path, shown before the copy, with the short text.
        if (summe == 0) {
            if (handler) melde(eKopieFInit, 0, KopierSkala, sourcekurz);
            else if (lprogress) {
                lprogress->SetCaption(sourcekurz);
                Nachrichten();
            }
            return !abbruch;
        }
        // Scales the bytes to 0..KopierSkala: 15000 of 60000 gives 0.25 * 27 = 6.75, cut to 6.
        // Without the cast to double the integer division would give 0 until the end. A size of 0
        // is kept away from the division.
        Integer pos = groesse > 0 ? static_cast<Integer>(static_cast<double>(summe) / groesse * KopierSkala) : 0;
        if (pos > KopierSkala) pos = KopierSkala;
        if (handler) melde(eKopieFProgress, pos, 0, String());
        else if (progressbar) {
            progressbar->SetMax(KopierSkala);
            progressbar->SetPosition(pos);
        }
        return !abbruch;
    };
    const TGanzeKopie r = CopyFileWhole(source, dest, KopierPuffer, weiter);
    const bool ok = r == gkOk;
    // A missing or empty source has its own message, shown even after a stop request. Other
    // failures are reported only when the handler did not ask to stop.
    if (r == gkQuelleFehlt || r == gkQuelleLeer)
        Messages().qkFehler(Uebersetze(u"Fehler beim Öffnen von") + u"\r" + source);
    else if (!ok && !abbruch)
        Messages().qkFehler(Uebersetze(u"Fehler beim Kopieren von") + u"\r" + source);
    // Sent after failures and stops as well, so a handler can close its display here without
    // knowing the result.
    if (handler) melde(eKopieFEnd, 0, 0, String());
    return ok;
}

bool TFileBaseSS::kopiere(const String& source, const String& dest, const String& sourcekurz, TLabel* lprogress,
                          TProgressBar* progressbar) {
    return blockKopie(source, dest, sourcekurz, lprogress, progressbar, nullptr);
}

bool TFileBaseSS::Kopiere(const String& source, const String& dest, const String& sourcekurz,
                          const PFortschrittKopie& OnFortschritt) {
    // An empty std::function becomes a null pointer, because blockKopie decides by the pointer
    // alone. The copy then runs without progress reports.
    return blockKopie(source, dest, sourcekurz, nullptr, nullptr, OnFortschritt ? &OnFortschritt : nullptr);
}

// Common path of the XP methods: it fills one operation record and turns the result 0 into true.
// An empty to leaves pTo untouched, which is how DelDirXP calls it.
bool TFileBaseSS::shellOp(Cardinal func, const String& from, const String& to, Word flags) {
    SHFILEOPSTRUCT op;
    op.wFunc = func;
    op.pFrom = {from};
    if (!to.empty()) op.pTo = {to};
    op.fFlags = flags;
    // The callback takes func by value and selects the question by it: deletion has its own
    // wording, and the other operations ask about replacing a file.
    op.Bestaetigen = [func](const String& pfad) {
        String frage = func == FO_DELETE ? Uebersetze(u"Soll folgendes Element gelöscht werden?")
                                         : Uebersetze(u"Soll folgende Datei ersetzt werden?");
        return Messages().qkJaNeinFrage(Uebersetze(u"Bestätigung"), frage, pfad, false);
    };
    return SHFileOperation(op) == 0;
}

bool TFileBaseSS::CopyFileXP(const String& fromFile, const String& toFile, const String& title, Byte overwrite,
                             NativeUInt whandle) {
    (void)whandle;
    // A named object, so the styling stays off until the function returns; an unnamed temporary
    // would restore it at the end of this very line.
    SysStylesPause pause;
    Word flags = 0;
    if (!title.empty()) flags |= FOF_SIMPLEPROGRESS;
    // The parameter works through its 0: with 0 the confirmation is switched off, with another
    // value the operation may ask. MoveFileXP, CopyDirXP and MoveDirXP read it the same way.
    if (overwrite == 0) flags |= FOF_NOCONFIRMATION;
    return shellOp(FO_COPY, fromFile, toFile, flags);
}

bool TFileBaseSS::MoveFileXP(const String& fromFile, const String& toFile, const String& title, Byte overwrite,
                             NativeUInt whandle) {
    (void)whandle;
    Word flags = 0;
    if (!title.empty()) flags |= FOF_SIMPLEPROGRESS;
    if (overwrite == 0) flags |= FOF_NOCONFIRMATION;
    return shellOp(FO_MOVE, fromFile, toFile, flags);
}

bool TFileBaseSS::RenameDirXP(const String& DirFrom, const String& DirTo) {
    return shellOp(FO_RENAME, DirFrom, DirTo, 0xD4);
}

bool TFileBaseSS::CopyDirXP(const String& fromDir, const String& toDir, bool komplett, Byte overwrite,
                            NativeUInt whandle) {
    (void)whandle;
    // komplett picks one of two flags, never both; the confirmation flag is added independently of
    // it.
    Word flags = komplett ? FOF_MULTIDESTFILES : FOF_FILESONLY;
    if (overwrite == 0) flags |= FOF_NOCONFIRMATION;
    return shellOp(FO_COPY, fromDir, toDir, flags);
}

bool TFileBaseSS::MoveDirXP(const String& fromDir, const String& toDir, bool komplett, Byte overwrite,
                            NativeUInt whandle) {
    (void)whandle;
    Word flags = komplett ? FOF_MULTIDESTFILES : FOF_FILESONLY;
    if (overwrite == 0) flags |= FOF_NOCONFIRMATION;
    return shellOp(FO_MOVE, fromDir, toDir, flags);
}

bool TFileBaseSS::DelDirXP(const String& dir, bool still, NativeUInt whandle) {
    (void)whandle;
    return shellOp(FO_DELETE, dir, String(), still ? 0x14 : 0);
}

String TFileBaseSS::GetDir() const { return GetCurrentDir(); }

bool TFileBaseSS::ChDir(const String& s, bool erstellen) {
    if (s.empty()) return false;
    if (erstellen && !DirectoryExists(s)) {
        ::CreateDir(s);
        if (!DirectoryExists(s)) Messages().qkFehler(Uebersetze(u"Fehler beim Erstellen des Ordners") + u"\r" + s);
    }
    // Tested again after the attempt to create the folder, so a failed creation ends with false
    // after its message and the current folder stays as it was.
    if (!DirectoryExists(s)) return false;
    return SetCurrentDir(s);
}

bool TFileBaseSS::MkDir(const String& s) {
    if (s.empty()) return false;
    // An existing folder is a success and shows no message. CreateDir follows the same rule but
    // stays silent on failure too.
    if (DirectoryExists(s)) return true;
    bool ok = ::CreateDir(s);
    if (!ok || !DirectoryExists(s)) Messages().qkFehler(Uebersetze(u"Fehler beim Erstellen des Ordners") + u"\r" + s);
    return ok;
}

// The leading :: picks the runtime function. Without it the method would call itself endlessly;
// the same holds for the other wrappers that share a name with a runtime function.
bool TFileBaseSS::CreateDir(const String& s) { return DirectoryExists(s) || ::CreateDir(s); }

bool TFileBaseSS::RemoveDir(const String& s) { return ::RemoveDir(s); }

void TFileBaseSS::ForceDirectories(const String& Dir) {
    if (Dir.empty()) return;
    String d = Dir;
    // Drops one closing separator, but leaves "/" alone, which would otherwise become an empty
    // path.
    if (d.size() > 1 && d.back() == PathDelim) d.pop_back();
    try {
        ::ForceDirectories(d);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TFileBaseSS.ForceDirectories");
        Messages().qkFehler(Uebersetze(u"Verzeichnis konnte nicht erstellt werden.") + u"\r\n" + Dir);
    }
}

bool TFileBaseSS::LoescheVerzeichnis(const String& v, bool rekursiv) {
    try {
        if (v.empty()) return false;
        // "a/b/" has no file name in std::filesystem terms, and a status query with the closing
        // slash would look through a link. The link test below therefore uses the parent path
        // "a/b" in that case.
        fs::path p = P(v);
        std::error_code ec;
        // A link is not the folder it points to: nothing is deleted through it.
        if (fs::is_symlink(fs::symlink_status(p.has_filename() ? p : p.parent_path(), ec))) return false;
        if (!fs::is_directory(fs::symlink_status(p, ec))) return false;
        // Resolves "..", "." and links in the parent folders, so the root is recognised in
        // spellings such as "/a/.." as well and is refused.
        fs::path echt = fs::canonical(p, ec);
        if (ec || echt == echt.root_path()) return false;
        // Without rekursiv only an empty folder goes; remove reports an error for one with
        // contents, and the answer is false.
        if (!rekursiv) return fs::remove(echt, ec) && !ec;
        // remove_all removes links inside as links and never descends through them.
        fs::remove_all(echt, ec);
        return !ec && !fs::exists(fs::symlink_status(echt, ec));
    } catch (...) {
        ProtokolliereAusnahme(u"TFileBaseSS.LoescheVerzeichnis");
        return false;
    }
}

// Verzeichnis must end with "/", since pattern and names are appended directly; the recursive call
// adds it for the subfolder. A folder that cannot be listed adds 0.
Int64 TFileBaseSS::OrdnerGroesse(const String& Verzeichnis) {
    Int64 summe = 0;
    TSearchRec f;
    if (::FindFirst(Verzeichnis + u"*.*", 255, f) == 0) {
        do {
            // Without this test the recursion would enter the folder itself and its parent. In a
            // do loop continue jumps to the condition, so FindNext still moves on.
            if (f.Name == u"." || f.Name == u"..") continue;
            summe += f.Size;
            if (f.Attr & faDirectory) {
                std::error_code ec;
                // Links to folders are not followed (a link could lead out or loop).
                if (fs::is_symlink(fs::symlink_status(P(Verzeichnis + f.Name), ec))) continue;
                summe += OrdnerGroesse(Verzeichnis + f.Name + u"/");
            }
        } while (::FindNext(f) == 0);
    }
    ::FindClose(f);
    return summe;
}

Integer TFileBaseSS::FindFirst(const String& Path, Integer Attr, TSearchRec& F) { return ::FindFirst(Path, Attr, F); }
Integer TFileBaseSS::FindNext(TSearchRec& F) { return ::FindNext(F); }
void TFileBaseSS::FindClose(TSearchRec& F) { ::FindClose(F); }

Integer TFileBaseSS::AnzDateienImOrdner(const String& ordner, const String& endungen) {
    String e = UpperCase(endungen);
    Integer n = 0;
    TSearchRec f;
    if (::FindFirst(AddBackSlash(ordner) + u"*.*", 255, f) == 0) {
        do {
            String x = JustExtension(f.Name);
            // The extension is cut to three characters and searched with its dot inside the
            // upper-cased list: "bild.jpeg" gives ".JPE", which is found in ".JPG.JPEG". Names
            // without an extension are not counted.
            if (!x.empty() && Pos(u"." + UpperCase(x), e) > 0) ++n;
        } while (::FindNext(f) == 0);
    }
    ::FindClose(f);
    return n;
}

String TFileBaseSS::DateiImOrdner(const String& ordner, Integer adirbildnr, const String& endungen) {
    String e = UpperCase(endungen);
    Integer n = 0;
    String ergebnis;
    TSearchRec f;
    if (::FindFirst(AddBackSlash(ordner) + u"*.*", 255, f) == 0) {
        do {
            String x = JustExtension(f.Name);
            // The && order matters: n grows only for a name whose extension fits, so adirbildnr
            // counts fitting files from 1 in listing order. 0 or a number beyond the last file
            // gives an empty text.
            if (!x.empty() && Pos(u"." + UpperCase(x), e) > 0 && ++n == adirbildnr) {
                ergebnis = f.Name;
                break;
            }
        } while (::FindNext(f) == 0);
    }
    ::FindClose(f);
    return ergebnis;
}

void TFileBaseSS::LoescheDateien(const String& Verzeichnis, const String& Endung, TLabel* lgefunden,
                                 TProgressBar* progress) {
    // Name and ending are compared with only the name upper-cased, so Endung must come in
    // capitals. For "alt.BAK" and ".BAK" p is 4 and 7 - 4 + 1 is 4: a match. An empty ending
    // matches nothing.
    auto passt = [&](const String& name) {
        String u = UpperCase(name);
        Integer p = Pos(Endung, u);
        return !Endung.empty() && p > 0 && p == Length(u) - Length(Endung) + 1;
    };
    String muster = Verzeichnis + u"*" + Endung;
    Integer n = 0, m = 0;
    TSearchRec f;
    if (::FindFirst(muster, 255, f) == 0) {
        do {
            ++n;
            if (passt(f.Name)) ++m;
        } while (::FindNext(f) == 0);
    }
    ::FindClose(f);
    if (progress) {
        progress->SetMax(m);
        progress->SetPosition(0);
    }
    // Leaves before the .SAV step as well: that step runs only when at least one file fitted the
    // ending.
    if (m == 0) return;
    // Each pass searches afresh and closes its search, so no listing stays open across passes
    // while the folder changes. The bound n ends the loop even if a file cannot be deleted and
    // keeps turning up first.
    for (Integer i = 0; i < n; ++i) {
        TSearchRec g;
        if (::FindFirst(muster, 255, g) == 0 && passt(g.Name)) {
            if (lgefunden) lgefunden->SetCaption(Verzeichnis + g.Name);
            DeleteFile(Verzeichnis + g.Name);
        }
        ::FindClose(g);
        if (progress) progress->SetPosition(progress->Position() + 1);
        if (lgefunden || progress) Nachrichten();
    }
    TSearchRec s;
    if (::FindFirst(Verzeichnis + u"*.SAV", 255, s) == 0) {
        Integer punkt = Pos(u'.', s.Name);
        // Copies up to and including the first dot: "LOG.SAV" gives "LOG." and so the target
        // "LOG.DAT". Only the first .SAV file found is handled.
        String basis = Copy(s.Name, 1, punkt);
        EraseDat(Verzeichnis + basis + u"DAT");
        RenameDat(Verzeichnis + s.Name, Verzeichnis + basis + u"DAT");
    }
    ::FindClose(s);
}

String TFileBaseSS::ExtractFileName(const String& FileName) const { return ::ExtractFileName(FileName); }
String TFileBaseSS::ExtractFileDir(const String& FileName) const { return ::ExtractFileDir(FileName); }
String TFileBaseSS::ExtractFilePath(const String& FileName) const { return ::ExtractFilePath(FileName); }

String TFileBaseSS::ExtractFilePathOhneLW(const String& FileName) const {
    String p = ::ExtractFilePath(FileName);
    // "C:/a/b.txt" has the path "C:/a/"; the colon is at 2, so the copy starts at 3 and gives
    // "/a/". Without a colon the path stays whole.
    Integer d = Pos(u':', p);
    return d > 0 ? Copy(p, d + 1) : p;
}

String TFileBaseSS::JustPathname(const String& PathName) const {
    // i is a position from 1, hence the index i - 1. "/a/b" stops at 3 and gives "/a"; "/b" stops
    // at 1 and keeps the "/" itself; "b" has no separator and gives an empty text.
    Integer i = Length(PathName);
    while (i > 0 && PathName[i - 1] != PathDelim && PathName[i - 1] != Char(0)) --i;
    if (i == 0 || PathName[i - 1] == Char(0)) return String();
    if (i == 1) return Copy(PathName, 1, 1);
    return Copy(PathName, 1, i - 1);
}

String TFileBaseSS::AddBackSlash(const String& DirName) const {
    // An empty name stays empty; with a separator added it would turn into the root folder.
    if (DirName.empty()) return DirName;
    Char c = DirName.back();
    if (c == PathDelim || c == Char(0)) return DirName;
    return DirName + PathDelim;
}

bool TFileBaseSS::HasExtension(const String& Name, Word& DotPos) const {
    // DotPos is the position of the last dot from 1, or 0. It is set even when the answer is
    // false: "a.b/c" gives 2, but the separator after the dot shows that it belongs to a folder.
    size_t p = Name.rfind(u'.');
    DotPos = p == String::npos ? 0 : static_cast<Word>(p + 1);
    if (DotPos == 0) return false;
    String nach = Name.substr(p + 1, 64);
    return nach.find(PathDelim) == String::npos;
}

String TFileBaseSS::JustExtension(const String& Name) const {
    Word d = 0;
    if (!HasExtension(Name, d)) return String();
    // d is the dot, so d + 1 is the first character after it; at most three are taken, "jpe" for
    // "x.jpeg".
    return Copy(Name, d + 1, 3);
}

String TFileBaseSS::changeextension(const String& filename, const String& newext) const {
    Word d = 0;
    // The old dot is cut off as well, so newext must bring its own: "a.txt" with ".bak" has d = 2,
    // keeps one character and gives "a.bak".
    if (HasExtension(filename, d)) return Copy(filename, 1, d - 1) + newext;
    return filename + newext;
}

String TFileBaseSS::GetNurDateiname(const String& Dateiname) const {
    String name = ::ExtractFileName(Dateiname);
    String ext = ExtractFileExt(name);
    if (ext.empty()) return name;
    Integer p = Pos(ext, name);
    return Copy(name, 1, p - 1);
}

bool TFileBaseSS::IstRootDir(const String& adir) const { return IsAbsolutePath(adir); }

namespace {
bool PlatteFuer(Byte Drive, String& ordner) {
    if (Drive == 0) ordner = GetCurrentDir();
    else if (Drive == 3) ordner = u"/";
    else return false;
    return true;
}
}  // namespace

Int64 TFileBaseSS::DiskSize(Byte Drive) const {
    String o;
    UInt64 frei = 0, gesamt = 0, alle = 0;
    // The || order matters: PlatteFuer must have filled o before the query reads it. An unknown
    // drive or a failed query gives -1, which cannot be taken for a size.
    if (!PlatteFuer(Drive, o) || !GetDiskFreeSpaceEx(o, &frei, &gesamt, &alle)) return -1;
    return static_cast<Int64>(gesamt);
}

Int64 TFileBaseSS::DiskFree(Byte Drive) const {
    String o;
    UInt64 frei = 0, gesamt = 0, alle = 0;
    if (!PlatteFuer(Drive, o) || !GetDiskFreeSpaceEx(o, &frei, &gesamt, &alle)) return -1;
    return static_cast<Int64>(frei);
}

bool TFileBaseSS::MimeAusfuehren(const String& Dateiname) { return kv::detail::OeffneMitDesktop(Dateiname); }
