// TFileBaseSS: the program-wide file-system service (existence, delete, rename, copy, folders,
// directory listings, path texts, shell copies and moves). Paths follow the program's convention
// ("/" separator, folders end with "/"). Booleans report success; nothing is raised.
#pragma once

#include "foundation/ssobject.h"
#include "platform/rtl/types.h"
#include "platform/sys/paths.h"

#include <functional>

class TLabel;
class TProgressBar;

enum enumKopieFortschritt {
    eKopieFInit, eKopieFProgress, eKopieFEnd, eKopieFKonvInit, eKopieFKonvProgress, eKopieFKonvEnd
};

// Progress handler of the block copy; the copy stops early when it sets abbruchangefordert.
using PFortschrittKopie = std::function<void(enumKopieFortschritt mode, Integer aktuellakt, Integer aktuellges,
                                             const String& aktuelltext, Integer gesamtakt, Integer gesamtges,
                                             const String& gesamttext, bool& abbruchangefordert)>;

// Styling of system windows while a shell operation runs (ToLayoutBasis.SysStylesAus/Ein).
struct TSysStyleHooks {
    std::function<bool(bool alle)> SysStylesAus;
    std::function<void(bool ein)> SysStylesEin;
};
void SetSysStyleHooks(TSysStyleHooks h);
const TSysStyleHooks& SysStyleHooks();

class TFileBaseSS : public Tssobject {
public:
    static constexpr Integer KopierPuffer = 30000;
    static constexpr Integer KopierSkala = 27;

    bool fileexists(const String& name) const;
    bool directoryexists(const String& name) const;
    Int64 SizeDat(const String& name) const;
    Integer FileDatum(const String& dateiname) const;
    String FileAge(const String& dateiname) const;

    bool EraseDat(const String& name);
    bool RenameDat(const String& altname, const String& neuname);
    bool CopyFile(const String& source, const String& dest);
    bool kopiere(const String& source, const String& dest, const String& sourcekurz, TLabel* lprogress,
                 TProgressBar* progressbar);
    bool Kopiere(const String& source, const String& dest, const String& sourcekurz,
                 const PFortschrittKopie& OnFortschritt);
    bool CopyFileXP(const String& fromFile, const String& toFile, const String& title, Byte overwrite,
                    NativeUInt whandle);
    bool MoveFileXP(const String& fromFile, const String& toFile, const String& title, Byte overwrite,
                    NativeUInt whandle);

    String GetDir() const;
    bool ChDir(const String& s, bool erstellen);
    bool MkDir(const String& s);
    bool CreateDir(const String& s);
    bool RemoveDir(const String& s);
    void ForceDirectories(const String& Dir);
    // Deletes the folder (with everything below it when rekursiv). Links inside are removed as
    // links, never followed; nothing outside the folder is touched.
    bool LoescheVerzeichnis(const String& v, bool rekursiv);
    Int64 OrdnerGroesse(const String& Verzeichnis);
    bool RenameDirXP(const String& DirFrom, const String& DirTo);
    bool CopyDirXP(const String& fromDir, const String& toDir, bool komplett, Byte overwrite, NativeUInt whandle);
    bool MoveDirXP(const String& fromDir, const String& toDir, bool komplett, Byte overwrite, NativeUInt whandle);
    bool DelDirXP(const String& dir, bool still, NativeUInt whandle);

    Integer FindFirst(const String& Path, Integer Attr, TSearchRec& F);
    Integer FindNext(TSearchRec& F);
    void FindClose(TSearchRec& F);
    Integer AnzDateienImOrdner(const String& ordner, const String& endungen);
    String DateiImOrdner(const String& ordner, Integer adirbildnr, const String& endungen);
    void LoescheDateien(const String& Verzeichnis, const String& Endung, TLabel* lgefunden, TProgressBar* progress);

    String ExtractFileName(const String& FileName) const;
    String ExtractFileDir(const String& FileName) const;
    String ExtractFilePath(const String& FileName) const;
    String ExtractFilePathOhneLW(const String& FileName) const;
    String JustPathname(const String& PathName) const;
    String AddBackSlash(const String& DirName) const;
    bool HasExtension(const String& Name, Word& DotPos) const;
    String JustExtension(const String& Name) const;
    String changeextension(const String& filename, const String& newext) const;
    String GetNurDateiname(const String& Dateiname) const;
    // An absolute path: begins with "/".
    bool IstRootDir(const String& adir) const;

    // Drive 0 is the file system of the current folder, 3 (the system drive) that of "/"; any
    // other number is invalid (-1).
    Int64 DiskSize(Byte Drive) const;
    Int64 DiskFree(Byte Drive) const;
    // Opens the file with the program the desktop associates with it (argument vector, no shell).
    bool MimeAusfuehren(const String& Dateiname);

private:
    bool blockKopie(const String& source, const String& dest, const String& sourcekurz, TLabel* lprogress,
                    TProgressBar* progressbar, const PFortschrittKopie* handler);
    bool shellOp(Cardinal func, const String& from, const String& to, Word flags);
};

TFileBaseSS& FileBase();
extern TFileBaseSS* oFileBaseSS;
