/*
 * Connects the table layer to the indexed file engine. InstalliereIsamZweig registers the entry
 * points; IsamDatenbankenStart sets up the error stack and the engine, initTreiberIsamMitKey opens
 * a file set or joins one already open under the same name, and SchliesseIsamTreiber undoes that.
 * Table calls then run through TIsamSatz, whose Ruf turns exceptions and pending stack errors into
 * a bool. The error stack is shared by all drivers, so a result has to be read before the next
 * engine call. One record owns a set through IsamDrv, and the others only point to it and are
 * counted in ifdAnzahl.
 */
#include "storage/project/isam_branch.h"

#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/isam/if_driver.h"
#include "storage/isam/special_debug_stack.h"
#include "storage/storage_hooks.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace {

// Judges the shared stack, not a particular driver, so it is meaningful only directly after the
// engine call in question.
bool KeinFehler() { return IFDStack().NrOfErrorsPending() == 0; }

// A copy of the stack pointer and the entries, so that later engine calls cannot overwrite an
// error that is still to be reported.
struct TIsamStatus {
    Byte zeiger = 0;
    ErrorEntry eintraege[DebugStack::MaxEntries];
};

// One open file set; shared by every record opened under its driver name.
class TIsamSatz : public TdbIsamTreiber {
public:
    ~TIsamSatz() override { Schliesse(); }

    // Runs from the destructor, so no exception may leave it. The body finishes before the members
    // are destroyed, which means puffer still exists while DestroyDriver works. A second call
    // finds drv null and returns.
    void Schliesse() {
        // Taken out of the map first, so that no lookup can find a set that is being torn down.
        Offene().erase(drv);
        if (!drv) return;
        try {
            // DestroyDriver is called only if the engine still knows the driver; the object itself
            // is deleted in either case.
            if (IFDValid(&drv)) drv->DestroyDriver();
        } catch (...) {
            ProtokolliereAusnahme(u"TIsamSatz.Schliesse");
        }
        delete drv;
        drv = nullptr;
    }

    // The open sets by engine driver, for sharing by name.
    static std::map<IFDriver*, TIsamSatz*>& Offene() {
        static std::map<IFDriver*, TIsamSatz*> m;
        return m;
    }

    // True only if there is a driver, f did not throw and no error is pending afterwards. Callers
    // need no try block of their own, and code after a Ruf is reached even when the engine throws.
    template <class F>
    bool Ruf(F&& f) {
        if (!drv) return false;
        try {
            f();
            return KeinFehler();
        } catch (...) {
            ProtokolliereAusnahme(u"TIsamSatz.Ruf");
            return false;
        }
    }
    // Cuts to n characters, which are also n bytes because KeyTextZuBytes makes one byte of each
    // character: a search text of 300 characters with n = 255 gives 255 bytes.
    static IFDKeyStr K(const String& s, size_t n) { return KeyTextZuBytes(s.substr(0, n)); }

    bool trErste(Byte index, enumDBLimitTyp) override { return Ruf([&] { drv->IFDFirstRec(index); }); }
    bool trLetzte(Byte index) override { return Ruf([&] { drv->IFDLastRec(index); }); }
    bool trFinde(Byte index, const String& was) override { return Ruf([&] { drv->IFDFindRec(index, K(was, 255)); }); }
    bool trSearch(Byte index, const String& was) override { return Ruf([&] { drv->IFDSearchRec(index, K(was, 255)); }); }
    bool trNaechste(Byte index) override { return Ruf([&] { drv->IFDNextRec(index); }); }
    bool trVorige(Byte index) override { return Ruf([&] { drv->IFDPrevRec(index); }); }
    bool trChange(Integer worklen) override {
        return Ruf([&] {
            // A worklen of 0 or less leaves the driver's write length untouched.
            if (worklen > 0) drv->IFDSetWriteWorkLen(static_cast<Word>(worklen));
            // If setting the length failed, the record is not written, and Ruf reports that first
            // error.
            if (KeinFehler()) drv->IFDChangeRec();
        });
    }
    bool trAdd(Integer worklen) override {
        return Ruf([&] {
            if (worklen > 0) drv->IFDSetWriteWorkLen(static_cast<Word>(worklen));
            if (KeinFehler()) drv->IFDAddRec();
        });
    }
    void trClear() override { Ruf([&] { drv->IFDClearWorkBuffer(); }); }
    bool trLoesche(bool naechste, Byte) override { return Ruf([&] { drv->IFDDeleteRec(naechste ? IPNextRec : IPNone); }); }
    void* trGetPRec() override { return drv ? drv->WorkBuffer : nullptr; }
    void trLeereTabelle() override { Ruf([&] { drv->IFDDeleteFile(); }); }
    // The records in use. The data file counts physical records, and a variable-length record
    // takes one for each of its sections; every record has exactly one entry in each index, so
    // there the count of key 1 is the number of records.
    Integer trUsedRecs() override {
        Integer n = 0;
        // The && binds before the ?:, so both a failed call and a negative count give 0. A
        // variable-length file without keys falls through to the count of physical records.
        if (drv && drv->VarRec && drv->NrOfKeys > 0) return Ruf([&] { n = drv->IFDUsedKeys(1); }) && n > 0 ? n : 0;
        return Ruf([&] { n = drv->IFDUsedRecs(); }) && n > 0 ? n : 0;
    }
    bool trFindByRef(Integer Ref) override { return Ruf([&] { drv->IFDGetRecByRefNr(Ref); }); }

    // Counts by walking the index, so it costs one read per record and the caller's position in
    // the index is lost. Index 0 is taken as key 1, and an error ends the count like the end of
    // the index does.
    Integer trZaehle(Byte index) override {
        Integer n = 0;
        if (index == 0) index = 1;
        for (bool da = trErste(index, eDBLimitAll); da && n < INT_MAX; da = trNaechste(index)) ++n;
        return n;
    }
    // Passes the key in and out as bytes, cut to 50 characters on the way in. KS is replaced only
    // on success; a reference number captured by f goes straight to the engine and has no such
    // protection.
    bool KeyRuf(String& KS, const std::function<void(IFDKeyStr&)>& f) {
        IFDKeyStr k = K(KS, 50);
        if (!Ruf([&] { f(k); })) return false;
        KS = KeyBytesZuText(k);
        return true;
    }
    bool trNextKey(Byte Keynr, Integer& Ref, String& KS) override {
        return KeyRuf(KS, [&](IFDKeyStr& k) { drv->IFDNextKey(Keynr, Ref, k); });
    }
    bool trPrevKey(Byte Keynr, Integer& Ref, String& KS) override {
        return KeyRuf(KS, [&](IFDKeyStr& k) { drv->IFDPrevKey(Keynr, Ref, k); });
    }
    bool trFindKeyAndRef(Byte Keynr, Integer& Ref, String& KS, Integer NFSD) override {
        // Only the sign of NFSD counts: -7 becomes -1, 0 stays 0 and 12 becomes 1.
        const int richtung = NFSD < 0 ? -1 : (NFSD > 0 ? 1 : 0);
        return KeyRuf(KS, [&](IFDKeyStr& k) { drv->IFDFindKeyandRef(Keynr, Ref, k, richtung); });
    }
    Integer trGetWorkRefNr() override {
        Integer n = 0;
        return Ruf([&] { n = drv->IFDGetWorkRefNr(); }) ? n : 0;
    }
    Integer trUsedKeys(Byte keynr) override {
        Integer n = 0;
        return Ruf([&] { n = drv->IFDUsedKeys(keynr); }) && n > 0 ? n : 0;
    }
    String trBuildkeywithnumber(Byte KeyNr) override {
        IFDKeyStr k;
        return Ruf([&] { k = drv->IFDBuildKeyWithNumber(KeyNr); }) ? KeyBytesZuText(k) : String();
    }
    bool LockFileBlock() override { return Ruf([&] { drv->IFDLockFileBlock(); }); }
    bool ReadLockFileBlock() override { return Ruf([&] { drv->IFDReadLockFileBlock(); }); }
    bool UnLockFileBlock() override { return Ruf([&] { drv->IFDUnLockFileBlock(); }); }
    // False means either that flushing is off or that the query failed.
    bool getFlushAfterWrite() override {
        bool an = false;
        return Ruf([&] { an = drv->IFDGetFlushAfterWrite_(); }) && an;
    }
    bool setFlushAfterWrite(bool an) override { return Ruf([&] { drv->IFDSetFlushAfterWrite_(an); }); }
    bool SetAutoKey(Byte KeyNr, Integer& Wert) override { return Ruf([&] { drv->IFDSetAutoKey(KeyNr, Wert); }); }
    bool SetAutoKeyAt(Byte KeyNr, std::size_t Ofs) override { return Ruf([&] { drv->IFDSetAutoKeyAt(KeyNr, Ofs); }); }
    Integer ZaehleKeys(Byte keynr, const String& lowkey) override {
        if (!drv) return 0;
        Integer n = 0;
        // Lock and unlock enclose the count. Ruf catches what the count throws, so the unlock
        // below is reached in that case too.
        LockFileBlock();
        // The count runs from lowkey to the end of the index: the highest possible key bounds it.
        Ruf([&] { n = drv->IFDCountKeys(keynr, K(lowkey, 50), IFDKeyStr(IsamMaxKeyLen, '\xFF'), INT_MAX); });
        UnLockFileBlock();
        return n > 0 ? n : 0;
    }
    // Does not use Ruf, because one pending error is accepted here: the search starts with an
    // empty key, and 10210 as the only entry still counts as success. Any other error, or a second
    // entry, gives false and leaves UserKey as it was.
    bool ErsteKey(Byte keynr, Integer& UserDatRef, String& UserKey) override {
        if (!drv) return false;
        IFDKeyStr k;
        try {
            drv->IFDSearchKey(keynr, UserDatRef, k);
        } catch (...) {
            ProtokolliereAusnahme(u"TIsamSatz.ErsteKey");
            return false;
        }
        const DebugStack& ds = IFDStack();
        if (ds.NrOfErrorsPending() == 0 || (ds.NrOfErrorsPending() == 1 && ds.ErrorStack[0].Error == 10210)) {
            UserKey = KeyBytesZuText(k);
            return true;
        }
        return false;
    }
    bool NaechsteKey(Byte keynr, Integer& UserDatRef, String& UserKey) override {
        // Works on copies, because trNextKey lets the engine write to the reference number even
        // when the call fails; the caller's pair changes only on success.
        String k = UserKey;
        Integer r = UserDatRef;
        if (!trNextKey(keynr, r, k)) return false;
        UserKey = k;
        UserDatRef = r;
        return true;
    }
    // The type is hidden behind shared_ptr<void>, which still destroys it as TIsamStatus.
    // SetzeStatus casts back without a check, so it may be given only a pointer from here, or
    // null, which changes nothing.
    std::shared_ptr<void> SichereStatus() override {
        auto s = std::make_shared<TIsamStatus>();
        const DebugStack& ds = IFDStack();
        s->zeiger = ds.ErrorStackPointer;
        std::copy(std::begin(ds.ErrorStack), std::end(ds.ErrorStack), std::begin(s->eintraege));
        return s;
    }
    void SetzeStatus(const std::shared_ptr<void>& p) override {
        if (!p) return;
        const auto* s = static_cast<const TIsamStatus*>(p.get());
        DebugStack& ds = IFDStack();
        ds.ErrorStackPointer = s->zeiger;
        std::copy(std::begin(s->eintraege), std::end(s->eintraege), std::begin(ds.ErrorStack));
    }

    bool IstNetz() override { return drv && drv->Net; }
    bool DateiblockGesperrt() override {
        // Without a file block there is nothing to ask the engine about, and the answer is false.
        if (!drv || !drv->FileBlockPtr) return false;
        try {
            return drv->biFileBlockIsReadLocked(false) || drv->biFileBlockIsLocked(false);
        } catch (...) {
            ProtokolliereAusnahme(u"TIsamSatz.DateiblockGesperrt");
            return false;
        }
    }
    Integer Fehlernummer() override {
        const DebugStack& ds = IFDStack();
        // The first entry on the stack wins; IsamErrorCode is used only when the stack is empty.
        return ds.NrOfErrorsPending() ? ds.ErrorStack[0].Error : IsamErrorCode;
    }
    // Reads a record by its number without a lock dialog. Retries, answer callback and wait base
    // are replaced for this one read and then put back.
    bool trFindByRefOhneFrage(Integer Ref, Word Versuche, Integer Wartebasis) override {
        if (!drv) return false;
        Word altVersuche = 0;
        FuncUserYesNo altAntwort;
        if (!Ruf([&] { drv->IFDGetLockRetries(altVersuche, altAntwort); })) return false;
        const int altBasis = IsamDriverWaitBase;
        // A global for all drivers, so it must be restored on each path after this point; Ruf
        // keeps engine exceptions from skipping that.
        IsamDriverWaitBase = static_cast<int>(Wartebasis);
        // Lock conflicts give up after the retries; other questions go to the answer before.
        FuncUserYesNo ohneFrage = [altAntwort](const IFDDriverName& name, IFDUserMsgType art) {
            if (art == IULockViolation || art == IULockRec || art == IULockFile) return false;
            return altAntwort ? altAntwort(name.substr(0, 40), art) : false;
        };
        bool ok = Ruf([&] { drv->IFDSetLockRetries(Versuche, ohneFrage); });
        // Read only if the new settings were accepted; otherwise their failure is the result.
        if (ok) ok = trFindByRef(Ref);
        // Putting back must not hide the read's own failure.
        const std::shared_ptr<void> status = SichereStatus();
        IsamDriverWaitBase = altBasis;
        const bool zurueck = Ruf([&] { drv->IFDSetLockRetries(altVersuche, altAntwort); });
        if (!ok) SetzeStatus(status);
        // A read that worked still returns false if the old settings could not be put back.
        return ok && zurueck;
    }

    bool trApprRelPos(Byte Keynr, Word& RelPos, Word Scale, const String& KS, Integer Ref) override {
        const IFDKeyStr k = K(KS, 50);
        return Ruf([&] { drv->IFDGetApprRelPos(Keynr, RelPos, Scale, k, Ref); });
    }
    // KS is output only: the engine starts with an empty key, and KS keeps its old text if the
    // call fails.
    bool trApprKeyAndRef(Byte Keynr, Word RelPos, Word Scale, String& KS, Integer& Ref) override {
        IFDKeyStr k;
        if (!Ruf([&] { drv->IFDGetApprKeyAndRef(Keynr, RelPos, Scale, k, Ref); })) return false;
        KS = KeyBytesZuText(k);
        return true;
    }

    // Owned here and deleted in Schliesse. InitEMS receives the address of this member, so the
    // object must not move in memory while the driver lives; it is therefore created on the heap.
    IFDriver* drv = nullptr;
    // The engine's work buffer, to which the driver and Tr.IsamRec hold raw pointers. It must not
    // be resized once InitEMS has run.
    std::vector<Byte> puffer;
    // Tells whether the opener passed a real key builder, since bau is never empty after the
    // substitute is put in.
    bool mitKeyBuilder = false;
};

// Logs the first pending error with the failed step and returns 2, the code for a failed open, so
// callers can return it directly.
Byte Fehler(const char16_t* wo) {
    const Integer e = IFDStack().NrOfErrorsPending() ? IFDStack().ErrorStack[0].Error : IsamErrorCode;
    kv::detail::StorageProtokoll(u"initTreiberIsam " + String(wo) + u": " + IntToStr(e));
    return 2;
}

}  // namespace

// Returns 0 if the set was opened and Tr owns it, 1 if Tr joined an open set, and 2 on failure. Tr
// is filled only at the end, so a failed open leaves it unchanged, and the unique_ptr cleans up on
// each early return.
Byte initTreiberIsamMitKey(TdbTreiber& Tr, Integer SizeRec, Integer SizeVarRec, const String& DatName, const String& DateiName,
                           Integer AnzKey, bool Netz, const ToKeys* arrKey, const FuncBuildKey& KeyFunc, bool createOnFail) {
    try {
        if (!IFDIstInitialisiert()) IFDInitIsam(0, 64, 32);
        const std::string name = StringToAnsi(DatName);
        if (IFDriverPtr p = IFDFindDriverByName(name)) {
            auto it = TIsamSatz::Offene().find(*p);
            if (it == TIsamSatz::Offene().end()) return 2;  // a driver of the engine's own, not of a table
            // Counts the users besides the owner: three records under one name give 2. A joining
            // record gets the owner's buffer and size; its own sizes, keys and key builder are not
            // used.
            ++it->second->drv->ifdAnzahl;
            Tr.IsamTreiber = it->second;
            Tr.IsamRec = it->second->drv->WorkBuffer;
            Tr.IsamSize = it->second->drv->BufferSize;
            return 1;
        }
        kv::detail::StorageStartfenster(Uebersetze(u"Öffne Datenbanken...") + DatName);
        // The sizes are passed on as Word, hence the limit of 65535; the variable part may not
        // exceed the whole record.
        if (SizeRec <= 0 || SizeRec > 65535 || SizeVarRec <= 0 || SizeVarRec > SizeRec) return 2;
        auto satz = std::make_unique<TIsamSatz>();
        satz->puffer.assign(static_cast<size_t>(SizeRec), 0);
        satz->drv = new IFDriver;
        satz->mitKeyBuilder = static_cast<bool>(KeyFunc);
        FuncBuildKey bau = KeyFunc;
        // The substitute throws as soon as the engine asks for a key, so a missing builder shows
        // up as an error instead of a wrong key.
        if (!bau) bau = [](const void*, int) -> IFDKeyStr { throw EDBError(2, "no key builder", ""); };
        // Never more keys than arrKey describes: AnzKey 5 with MaxIndex 3 gives 3, and without
        // arrKey there are none.
        const Integer keys = arrKey ? std::min<Integer>(AnzKey, arrKey->MaxIndex) : 0;
        // Unequal sizes select variable-length records: 600 and 600 is a fixed length, 600 with a
        // SizeVarRec of 200 is variable.
        const bool ok = satz->drv->InitEMS(&satz->drv, name, StringToUtf8(DateiName.substr(0, 255)), false, Netz,
                                           SizeVarRec != SizeRec, createOnFail, static_cast<Word>(SizeVarRec),
                                           static_cast<Word>(keys), satz->puffer.data(), static_cast<Word>(SizeRec), bau, 32);
        if (!ok) {
            delete satz->drv;
            // With drv null, the destructor of satz does not call DestroyDriver for a driver whose
            // setup failed, nor delete it twice.
            satz->drv = nullptr;
            return Fehler(u"InitEMS");
        }
        // Registered before the remaining steps; if one of them fails, the destructor of satz
        // removes the entry again.
        TIsamSatz::Offene()[satz->drv] = satz.get();
        // Key numbers start at 1. The loop stops at the first error, so that is the one Fehler
        // logs.
        for (Integer k = 1; k <= keys && KeinFehler(); ++k) {
            TRecKey d = arrKey->get(static_cast<Byte>(k));
            satz->drv->IFDDefineKey(static_cast<Word>(k), d.len, d.dup);
        }
        if (!KeinFehler()) return Fehler(u"IFDDefineKey");
        if (keys > 0) satz->drv->IFDSetReXUserProc(&IndexaufbauFortschritt);  // rebuild progress to every form
        std::error_code ec;
        // Creates the file only when asked to and when no .DAT is found, so an existing data file
        // is opened with its records.
        if (createOnFail && !std::filesystem::exists(satz->drv->FileName + ".DAT", ec)) satz->drv->IFDCreateFile();
        if (!KeinFehler()) return Fehler(u"IFDCreateFile");
        satz->drv->IFDOpenFile();
        if (!KeinFehler()) return Fehler(u"IFDOpenFile");
        Tr.IsamRec = satz->puffer.data();
        Tr.IsamSize = SizeRec;
        Tr.IsamTreiber = satz.get();
        // Ownership moves last, because satz is null afterwards and the lines above still read
        // from it.
        Tr.IsamDrv = std::move(satz);
        return 0;
    } catch (...) {
        ProtokolliereAusnahme(u"initTreiberIsam");
        return 2;
    }
}

// For a record that joined a set, this tells about the builder of the owner, not about its own.
bool IsamMitKeyBuilder(const TdbTreiber& Tr) {
    const auto* s = static_cast<const TIsamSatz*>(Tr.IsamTreiber);
    return s && s->mitKeyBuilder;
}

bool IsamSequentiell(TdbTreiber& Tr, bool erste) {
    auto* s = static_cast<TIsamSatz*>(Tr.IsamTreiber);
    if (!s) return false;
    return s->Ruf([&] {
        if (erste)
            s->drv->IFDGetFirstSequRec();
        else
            s->drv->IFDGetNextSequRec();
    });
}

// Returns true only when the owner asks to close while others still share the set; the set then
// stays open and Tr stays valid. With one sharer the count is 1: the sharer's close lowers it to 0
// and returns false, and the owner's next close really closes the files.
bool SchliesseIsamTreiber(TdbTreiber& Tr) {
    auto* s = static_cast<TIsamSatz*>(Tr.IsamTreiber);
    if (!s) {
        Tr.IsamDrv.reset();
        return false;
    }
    if (s->drv && s->drv->ifdAnzahl > 0) {
        --s->drv->ifdAnzahl;
        // A record that only shared the set lets go of it; the owner keeps it open for the others.
        if (!Tr.IsamDrv) {
            Tr.IsamTreiber = nullptr;
            Tr.IsamRec = nullptr;
            Tr.IsamSize = 0;
            return false;
        }
        return true;
    }
    if (Tr.IsamDrv) {
        try {
            // The file is closed before reset destroys the driver. An exception is only logged, so
            // the set is released in any case.
            if (s->drv && IFDValid(&s->drv)) s->drv->IFDCloseFile();
        } catch (...) {
            ProtokolliereAusnahme(u"SchliesseIsamTreiber");
        }
        Tr.IsamDrv.reset();
    }
    Tr.IsamTreiber = nullptr;
    Tr.IsamRec = nullptr;
    Tr.IsamSize = 0;
    return false;
}

bool IsamDatenbankenStart() {
    // Must come before the engine is initialised, so that errors during its start already reach
    // this stack. Its dump goes to QK.ERR until the start has succeeded, then to IFD.ERR.
    IFDSetStack(std::make_unique<SpecialDebugStack>());
    IFDStack().SetErrorFileName("QK.ERR");
    bool ok = true;
    try {
        // Skipped if an earlier open has already initialised the engine; the values given there
        // then stay in force.
        if (!IFDIstInitialisiert()) IFDInitIsam(2, 160, 32);
        ok = IFDIstInitialisiert() && KeinFehler();
    } catch (...) {
        ProtokolliereAusnahme(u"IsamDatenbankenStart");
        ok = false;
    }
    if (!ok) {
        kv::detail::StorageMeldung(
            WaehleSprachText(u"Dateiverwaltung konnte nicht initialisiert werden", u"Error initializising file manager"));
        return false;
    }
    IFDStack().SetErrorFileName("IFD.ERR");
    IFDSetDefaultUserAnswer(&DBBenutzerFrage);
    return true;
}

// openfilename receives what IFDExitIsam reports and stays empty if the engine was not running.
void IsamDatenbankenStopp(String& openfilename) {
    openfilename.clear();
    if (!IFDIstInitialisiert()) return;
    // Set before IFDExitIsam, so the flag is already in force while the engine shuts down.
    ForcedShutdown = true;
    std::string offen;
    try {
        IFDExitIsam(offen);
    } catch (...) {
        ProtokolliereAusnahme(u"IsamDatenbankenStopp");
    }
    openfilename = AnsiToString(offen);
}

void InstalliereIsamZweig() {
    // Starts from the branch installed now and replaces only the entries below, so others already
    // set are kept.
    TIsamZweig z = IsamZweig();
    z.initTreiberIsam = [](TdbTreiber& Tr, Integer SizeRec, Integer SizeVarRec, const String& DatName, const String& DateiName,
                           Integer AnzKey, const FuncBuildKey& KeyFunc, bool Netz, const ToKeys* arrKey) {
        // The hook has KeyFunc before Netz while the function takes it after arrKey, hence the
        // changed order; createOnFail is left to its default.
        return initTreiberIsamMitKey(Tr, SizeRec, SizeVarRec, DatName, DateiName, AnzKey, Netz, arrKey, KeyFunc);
    };
    z.SchliesseIsam = [](TdbTreiber& Tr) { return SchliesseIsamTreiber(Tr); };
    z.DBIstInitialisiert = [] { return IFDIstInitialisiert(); };
    z.Initialisiere_Datenbanken = [] { return IsamDatenbankenStart(); };
    z.Stoppe = [](String& openfilename) { IsamDatenbankenStopp(openfilename); };
    SetIsamZweig(std::move(z));
}
