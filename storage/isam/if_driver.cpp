/*
 * Runs the operations on indexed file sets inside a bracket and maps them to the block driver's bi
 * calls. Op lets InitFunction clear the error stack and check or open the set as the operation
 * code demands, runs the body if nothing is pending, and leaves reading linked master records and
 * raising severe errors to ExitFunction. Drivers are found through a registry, while open sets sit
 * in a ring ordered by last use, from which older sets are closed when handles run short. Failures
 * travel through the error stack, so steps test Pending before going on. IFDInitIsam has to run
 * before a driver is initialised, since it starts the engine and builds the ring.
 */
#include "storage/isam/if_driver.h"

#include "platform/rtl/textconv.h"
#include "storage/storage_hooks.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <type_traits>

bool IsamInitialized = false;
bool FunctionActive = false;
bool FollowLinks = true;
bool RaiseOnSevere = true;
bool ForcedShutdown = false;

// Called for a severe class at the places that do not throw: calls without a driver and the
// reading of linked masters. DBExitProc writes the dump and closes the sets before the process
// ends.
std::function<void()> IFDProgramHalt = [] {
    DBExitProc();
    std::exit(1);
};
std::function<std::string()> IFDProgramFolder = [] { return StringToUtf8(kv::detail::StorageProgrammOrdner()); };

namespace {
std::vector<IFDriverPtr> gRegistry;
// Answers "no", so without an installed callback a missing file is not created and a defective
// index is not rebuilt. Init copies the current default into the driver; a later change of the
// default does not reach drivers that exist already.
FuncUserYesNo gDefaultUserAnswer = [](const IFDDriverName&, IFDUserMsgType) { return false; };
int gWorstLinkResult = 0;

// One place for an open set. A null DPtr_ marks it free; Prev and Next are slot indices that close
// into a circle, so slots change their order without being moved in the vector.
struct Slot {
    IFDriverPtr DPtr_ = nullptr;
    Word UsedHandles = 0;
    int Prev = 0, Next = 0;
};
std::vector<Slot> gRing;
// The least recently used slot. Its Prev neighbour is therefore the most recently used one, which
// is where a reversed search in OpenIFD starts.
int gHead = 0;
Word gUsedHandleTotal = 0;
IFDriverPtr gRelinkOwner = nullptr;
bool gRelinkReverse = false;

DebugStack& DS() { return IFDStack(); }
// True for a class of 1 as well, such as a key that was not found, so a step that accepts such a
// result must not push it.
bool Pending() { return MaxErrorClass > 0; }

// IsLockError asks the user only when this is true, apart from drive errors, so that no question
// stands open while a file, read or record lock of this station keeps others waiting.
bool ThisStationHoldsNoLock() {
    for (const Slot& s : gRing) {
        if (!IFDValid(s.DPtr_)) continue;
        IFDriver& d = **s.DPtr_;
        if (d.FileBlockPtr && d.Net &&
            (d.biFileBlockIsLocked(true) || d.biFileBlockIsReadLocked(true) || d.biaRecIsLocked(true)))
            return false;
    }
    return true;
}

// Puts slot i at the recent end. For the head it is enough to move the head on: order 0, 1, 2
// becomes 1, 2, 0. Another slot is unlinked and inserted before the head: making 1 recent in 0, 1,
// 2 gives 0, 2, 1.
void MakeMostRecent(int i) {
    if (i == gHead) {
        gHead = gRing[std::size_t(i)].Next;
        return;
    }
    Slot& s = gRing[std::size_t(i)];
    gRing[std::size_t(s.Prev)].Next = s.Next;
    gRing[std::size_t(s.Next)].Prev = s.Prev;
    int before = gRing[std::size_t(gHead)].Prev;
    s.Prev = before;
    s.Next = gHead;
    gRing[std::size_t(before)].Next = i;
    gRing[std::size_t(gHead)].Prev = i;
}

Word SubEnter(Word code) {
    Word old = DS().SetSubFunction(code);
    DS().CallTrace(InitSubF, nullptr);
    return old;
}
void SubExit(Word old) {
    DS().CallTrace(ExitSubF, nullptr);
    DS().ResetSubFunction(old);
}
// Restores the previous sub-function on every way out of the scope. Errors pushed inside carry the
// innermost number, so the scope of a Sub decides which step a dump names.
struct Sub {
    Word old;
    explicit Sub(Word c) : old(SubEnter(c)) {}
    ~Sub() { SubExit(old); }
};

void Leave() {
    DS().ResetInitialDriver();
    DS().SetActiveFunction(0);
    FunctionActive = false;
}

// The opening half of the bracket for calls without a driver; IFDExitEngineFunction is the closing
// half and has to run even when this returns false. Code 38, the engine start, is the one code
// allowed before IsamInitialized is set.
bool EngineEnter(Word code) {
    gWorstLinkResult = 0;
    DS().SetSubFunction(0);
    DS().SetActiveFunction(code);
    DS().InitErrorEnv();
    if (!IsamInitialized && code != 38) DS().PushError(nullptr, -1, 28675, 0, 0, 1);
    if (FunctionActive) DS().PushError(nullptr, -1, 28770, 0, 0, 2);
    else FunctionActive = true;
    DS().CallTrace(InitF, nullptr);
    return !Pending();
}

std::string Cut50(const IFDKeyStr& k) { return k.size() > IsamMaxKeyLen ? k.substr(0, IsamMaxKeyLen) : k; }

void PutLink(std::string& s, Integer v) {
    // Five-byte sortable form: the top four bits (sign inverted) over a low 1, then 4 x 7 bits.
    const std::uint32_t u = std::uint32_t(v);
    // Bytewise order equals numeric order: -1 becomes 71 FF FF FF FF, 0 becomes 81 80 80 80 80 and
    // 1 becomes 81 80 80 80 81. No byte is zero, because the first has its lowest bit set and the
    // others their highest.
    Byte b[5];
    b[0] = Byte((((u >> 28) ^ 0x8) << 4) | 1);
    for (int i = 1; i <= 4; ++i) b[i] = Byte(0x80 | ((u >> (7 * (4 - i))) & 0x7F));
    s.assign(reinterpret_cast<char*>(b), 5);
}
}  // namespace

namespace kv::detail {
std::string ZahlZuKeyStr(Integer v) {
    std::string s;
    PutLink(s, v);
    return s;
}
Integer KeyStrZuZahl(const std::string& s) {
    // Too short a text gives 0, which the caller cannot tell from a stored 0. Bytes after the
    // fifth are ignored, so a key that merely begins with a number can be passed whole.
    if (s.size() < 5) return 0;
    std::uint32_t u = std::uint32_t(((Byte(s[0]) >> 4) ^ 0x8) & 0xF) << 28;
    for (int i = 1; i <= 4; ++i) u |= std::uint32_t(Byte(s[std::size_t(i)]) & 0x7F) << (7 * (4 - i));
    return Integer(u);
}
}  // namespace kv::detail

// The handle is the address of the owner's driver pointer, hence the double look. Init sets the
// signature last among its checks, and DestroyDriver or the destructor clears it, so a handle
// counts only between those points.
bool IFDValid(IFDriverPtr p) { return p && *p && (*p)->Signature == IFDSignature; }
const std::vector<IFDriverPtr>& IFDRegistry() { return gRegistry; }

// Gives the form in which names are stored and compared: Init and IFDFindDriverByName both use it.
// Names that differ only in the case of a to z, or only after the fortieth byte, are therefore the
// same name.
std::string IFDConvertName(const std::string& name) {
    std::string s = name.substr(0, 40);
    for (char& c : s) {
        Byte b = Byte(c);
        if (b >= 'a' && b <= 'z') c = char(b - 32);
        else if (b == 0x84) c = char(0x8E);
        else if (b == 0x94) c = char(0x99);
    }
    return s;
}

// Closes the bracket of calls without a driver. The class is read before the flags are reset, and
// FunctionActive is cleared before the halt, so the exit procedure does not run inside an active
// function. Unlike ExitFunction it halts instead of throwing.
void IFDExitEngineFunction(FunctionType ft) {
    DS().CallTrace(ft, nullptr);
    const bool severe = MaxErrorClass > 2 && RaiseOnSevere;
    DS().SetActiveFunction(0);
    FunctionActive = false;
    if (severe && IFDProgramHalt) IFDProgramHalt();
}

void IFDInitIsam(int mode, int pageBuffers, int slots) {
    if (EngineEnter(38)) {
        Sub s(191);
        // The first rule that fails decides the error. At least seven slots are required, and
        // nothing is allocated until the engine itself has started, so a refused start can be
        // tried again with other values.
        if (IsamInitialized) DS().PushError(nullptr, -1, 28744, 0, 0, 1);
        else if (IsamDriverVersion() != "05.53") DS().PushError(nullptr, -1, 28725, 0, 0, 2);
        else if (slots <= 6) DS().PushError(nullptr, -1, 28698, 0, 0, 3);
        else {
            IsamDriverStart(mode, pageBuffers);
            if (!IsamSuccess) {
                DS().PushError(nullptr, -1, IsamErrorCode == 10310 ? 24603 : 24604, 0, 0,
                               IsamErrorCode == 10310 ? 5 : 6);
            } else {
                gRing.assign(std::size_t(slots), Slot{});
                for (int i = 0; i < slots; ++i) {
                    // With seven slots, slot 0 gets Prev 6 and Next 1, and slot 6 gets Next 0,
                    // which closes the circle.
                    gRing[std::size_t(i)].Prev = (i + slots - 1) % slots;
                    gRing[std::size_t(i)].Next = (i + 1) % slots;
                }
                gHead = 0;
                gUsedHandleTotal = 0;
                DS().MakeErrorFileName();
                IsamInitialized = true;
            }
        }
    }
    IFDExitEngineFunction(ExitF);
}

void IFDExitIsam(std::string& text) {
    text.clear();
    if (EngineEnter(96)) {
        // Only a forced shutdown goes through while drivers are registered, and it hands back the
        // file name of the first one. Without it the stop is refused with 28724 and the engine
        // keeps running.
        if (ForcedShutdown && !gRegistry.empty() && IFDValid(gRegistry.front())) text = (*gRegistry.front())->FileName;
        if (gRegistry.empty() || ForcedShutdown) {
            IsamInitialized = false;
            gRing.clear();
            gUsedHandleTotal = 0;
            IsamDriverFreeVRecBuffer();
            IsamDriverStop();
            // The blocks went away with the engine. Clearing the pointers keeps a later
            // CloseFilePrim or destructor from handing them to the block driver again.
            for (IFDriverPtr p : gRegistry)
                if (IFDValid(p)) (*p)->FileBlockPtr = nullptr;
        } else {
            DS().PushError(nullptr, -1, 28724, 0, 0, 1);
        }
    }
    IFDExitEngineFunction(ExitF);
}

namespace {
void CloseAllPrim() {
    Sub s(211);
    if (gRing.empty()) return;
    int i = gHead;
    // The round is counted by slots, not by open sets. CloseFilePrim empties a slot but leaves its
    // links, so stepping on through Next stays valid. The first failure ends the round, and the
    // sets after it remain open.
    for (std::size_t n = 0; n < gRing.size(); ++n, i = gRing[std::size_t(i)].Next) {
        IFDriverPtr p = gRing[std::size_t(i)].DPtr_;
        if (!p) continue;
        if (!IFDValid(p)) {
            DS().PushError(p, -1, 24607, 0, 0, 1);
            return;
        }
        (*p)->CloseFilePrim(i);
        if (Pending()) return;
    }
}
}  // namespace

void IFDCloseAllFiles() {
    if (EngineEnter(68)) CloseAllPrim();
    IFDExitEngineFunction(ExitF);
}

IFDriverPtr IFDFindDriverByName(const std::string& name) {
    IFDriverPtr r = nullptr;
    if (EngineEnter(101)) {
        const std::string n = IFDConvertName(name);
        for (IFDriverPtr p : gRegistry)
            if (IFDValid(p) && (*p)->DriverName == n) {
                r = p;
                break;
            }
        if (!r) DS().PushError(nullptr, -1, 12364, 0, 0, 1);
    }
    IFDExitEngineFunction(ExitF);
    return r;
}

void IFDSetDefaultUserAnswer(FuncUserYesNo cb) { gDefaultUserAnswer = std::move(cb); }
void IFDSetFollowLinks(bool on) { FollowLinks = on; }
bool IFDGetFollowLinks() { return FollowLinks; }
bool IFDFunktionAktiv() { return FunctionActive; }
bool IFDIstInitialisiert() { return IsamInitialized; }

// Works straight on the block driver, without the bracket, so it can run in the middle of a failed
// call. The dump comes first, and the results of the closes are not looked at.
void DBExitProc() {
    IFDStack().ErrorDump(true, true);
    for (IFDriverPtr p : gRegistry)
        if (IFDValid(p) && (*p)->FileBlockPtr && IsamEngineStarted()) (*p)->biCloseFileBlock();
    IsamClearStatus();
}

// ---- bracket -------------------------------------------------------------------------------

void IFDriver::Err(Integer err, Integer subNr, Word key, Integer ref, Integer cls) {
    DS().PushError(IFDAdresse, cls, err, key, ref, subNr);
}
// Pushes the code of the last engine call, so it has to stand directly after the failure, before a
// call that changes or clears the engine status.
void IFDriver::EngErr(Integer subNr, Word key, Integer ref, Integer cls) {
    DS().PushError(IFDAdresse, cls, IsamErrorCode, key, ref, subNr);
}

bool IFDriver::CheckIFD(Integer subNr) {
    // Being a valid handle is not enough: it must also lead back to this object, since errors, the
    // registry and the ring know the driver by its handle alone.
    if (IFDValid(IFDAdresse) && *IFDAdresse == this) return true;
    DS().PushError(IFDAdresse, -1, 24607, 0, 0, subNr);
    return false;
}

// Records which file block locks the caller held when the operation began. ResetLockStatus goes
// back to exactly this state, so an operation does not give away a lock that its caller took.
void IFDriver::SetExternLockData() {
    if (FileBlockPtr && Net) {
        ExternLock = biFileBlockIsLocked(true);
        ExternReadLock = biFileBlockIsReadLocked(true);
    } else {
        ExternLock = ExternReadLock = false;
    }
}

void IFDriver::InitFunction(Word code) {
    DS().SetSubFunction(0);
    DS().SetActiveFunction(code);
    DS().InitErrorEnv();
    DS().SetInitialDriver(IFDAdresse);
    ExternLock = ExternReadLock = false;
    // A public operation called inside another one, for instance from a callback, gets 28770 and
    // its body is not run. That is why the steps in here call the Prim methods and not the IFD
    // ones.
    if (FunctionActive) DS().PushError(IFDAdresse, -1, 28770, 0, 0, 1);
    else FunctionActive = true;
    if (!IsamInitialized && code != 39) Err(28675, 1);
    // The code's size says what the operation needs, and higher groups include the lower: 4136 /
    // 4096 = 1 checks the handle, 8193 gives 2 and also opens the set, 12300 gives 3 and notes the
    // caller's locks, 16398 gives 4 and resets the link results. Codes below 4096, such as 39 in
    // Init, need no valid driver.
    const int group = code / 4096;
    if (group >= 1) {
        if (CheckIFD(group + 1) && group >= 2) {
            if (group >= 3) SetExternLockData();
            if (!Pending()) OpenIFD(false);
            if (group >= 4) {
                for (IFDriverPtr p : gRegistry)
                    if (IFDValid(p)) (*p)->LastLinkOp = LinkUnDef;
                gWorstLinkResult = 0;
            }
        }
    }
    DS().CallTrace(InitF, IFDAdresse);
}

// Two severe outcomes are kept apart. A class above 2 from the operation itself is thrown as
// EDBError; one that arises while linked masters are read goes to IFDProgramHalt. Links are
// followed only after a call with nothing pending.
void IFDriver::ExitFunction(bool linkReq) {
    DS().CallTrace(ExitF, IFDAdresse);
    // DestroyDriver has cleared the signature by the time its own bracket ends, so the handle is
    // tested again before the driver is used.
    if (IFDValid(IFDAdresse)) ExternLock = ExternReadLock = false;
    const bool severe = MaxErrorClass > 2 && RaiseOnSevere;
    Integer err = 0;
    if (severe) {
        ErrorEntry e;
        DS().GetErrorEntry(DS().GetMaxErrorIndex(), e);
        err = kv::detail::ShownErrorNumber(e.Error);
    }
    if (!severe && linkReq && !Pending() && FollowLinks && IFDValid(IFDAdresse)) GetRelationData();
    const bool severeAfterLinks = !severe && MaxErrorClass > 2 && RaiseOnSevere;
    // The bracket ends on every path, also before the exception, so the next call runs normally.
    Leave();
    if (severeAfterLinks && IFDProgramHalt) IFDProgramHalt();
    if (severe) throw EDBError(MaxErrorClass, std::to_string(err), DriverName);
}

// The bracket around a public operation: InitFunction, the body if nothing is pending,
// ExitFunction. A body reports failure by pushing an error; its return value alone says nothing.
template <class R, class F>
R IFDriver::Op(Word code, bool linkReq, R neutral, F f) {
    InitFunction(code);
    R r = neutral;
    if (!Pending()) {
        try {
            r = f();
        } catch (...) {
            // ExitFunction is skipped when the body throws. Without this call FunctionActive would
            // stay set and the next operation would be refused with 28770.
            Leave();
            throw;
        }
        // With an error pending the neutral value replaces the body's result, so a half-finished
        // value does not get out. Results of type int are passed on as they are; the bodies that
        // count return -1 themselves.
        if (Pending() && !std::is_same_v<R, int>) r = neutral;
    }
    ExitFunction(linkReq && !Pending());
    return r;
}

// Key numbers start at 1. This test stands before the KeyDescr[k - 1] style of access, where 0
// would otherwise reach in front of the array.
bool IFDriver::KeyOk(Word keyNr, Integer subNr) {
    if (keyNr == 0 || keyNr > NrOfKeys) {
        Err(28709, subNr, keyNr);
        return false;
    }
    return true;
}

bool IFDriver::Ask(IFDUserMsgType m) { return FuncYesNoRequest && FuncYesNoRequest(DriverName, m); }

// ---- creation and destruction -------------------------------------------------------------

bool IFDriver::Init(IFDriverPtr aIFDAdresse, const std::string& IDDriverName, const std::string& IDFileName,
                    bool IDSave, bool IDNet, bool IDVarRec, bool IDCreateOnFail, Word IDDatSLen, Word IDNrOfKeys,
                    Byte* IDWorkBuffer, Word IDBufferSize, FuncBuildKey IDProcKeyBuild, Word IDRetries) {
    // Set before the bracket opens, because InitFunction already names this handle in the errors
    // it pushes. The signature is still missing at that point, which code 39 allows.
    IFDAdresse = aIFDAdresse;
    return Op<bool>(39, false, false, [&]() -> bool {
        Sub s(197);
        if (!IsamInitialized) {
            Err(28675, 1);
            return false;
        }
        const std::string conv = IFDConvertName(IDDriverName);
        Integer e = 0;
        // The first broken rule decides. A fixed-length set needs a buffer of exactly the record
        // length: 100 and 100. A variable-length set needs a buffer larger than its section
        // length: 100 with 400 passes, 100 with 100 gives 28754.
        if (IDDriverName.empty()) e = 28761;
        else if (std::any_of(gRegistry.begin(), gRegistry.end(),
                             [&](IFDriverPtr p) { return IFDValid(p) && (*p)->DriverName == conv; }))
            e = 28728;
        else if (IDFileName.empty()) e = 28677;
        else if (IDDatSLen <= 20) e = 28682;
        else if (IDNrOfKeys > IsamMaxKeys) e = 28683;
        else if (IDNrOfKeys > 0 && !IDProcKeyBuild) e = 28727;
        else if (IDVarRec && IDDatSLen >= IDBufferSize) e = 28754;
        else if (!IDVarRec && IDDatSLen != IDBufferSize) e = 28718;
        if (e) {
            Err(e, 2);
            return false;
        }
        // A work buffer passed in stays the caller's and has to outlive the driver, since reads,
        // key building and relation fields refer to it. Without one the driver allocates and owns
        // it. The save and temp buffers are the driver's own in both cases.
        if (!IDWorkBuffer) {
            ownWork_.assign(IDBufferSize, 0);
            WorkBuffer = ownWork_.data();
            WorkBufferAllocated = true;
        } else {
            WorkBuffer = IDWorkBuffer;
            WorkBufferAllocated = false;
        }
        save_.assign(IDBufferSize, 0);
        temp_.assign(IDBufferSize, 0);
        SaveBuffer = save_.data();
        TempBuffer = temp_.data();
        NrOfKeys = IDNrOfKeys;
        KeyDescr.assign(IDNrOfKeys, KeyDescriptorDef{});
        keyNames_.assign(IDNrOfKeys, std::string());
        autoKeyOfs_.assign(IDNrOfKeys, -1);
        // Variable-length sets share one engine buffer for record sections. If it cannot be made,
        // the members set so far are emptied again; the driver is not yet registered, so nothing
        // else has to be undone.
        if (IDVarRec && !IsamDriverCreateVRecBuffer(IDDatSLen)) {
            DisposeKeyDescr();
            ownWork_.clear();
            save_.clear();
            temp_.clear();
            WorkBuffer = SaveBuffer = TempBuffer = nullptr;
            Err(24610, 7);
            return false;
        }
        // Registry entry and signature come only after the last step that can fail. A driver whose
        // Init failed is therefore invalid for IFDValid, and its destructor does nothing.
        gRegistry.push_back(IFDAdresse);
        Signature = IFDSignature;
        FileBlockPtr = nullptr;
        FileName = IDFileName;
        ActiveKeyNr = 0;
        LastUserKey.clear();
        LastKeyRef = 0;
        DriverName = conv;
        Save = IDSave;
        Net = IDNet;
        ReadOnly = AllReadOnly = false;
        VarRec = IDVarRec;
        CreateOnFail = IDCreateOnFail;
        BufferSize = IDBufferSize;
        DatSLen = IDDatSLen;
        // A reference of -1 means that no record is loaded; the change, delete and step operations
        // refuse numbers of 0 or below.
        WorkRefNr = TempRefNr = SaveRefNr = -1;
        SecondaryLinkBuffer = TempBuffer;
        SecondaryLinkLen = 0;
        ResetUserWorkLen();
        WorkLen = TempLen = SaveLen = IDVarRec ? 0 : IDBufferSize;
        UserBuildKey = std::move(IDProcKeyBuild);
        FuncYesNoRequest = gDefaultUserAnswer;
        ActBuffersOnDataChange = true;
        CheckRelations = CheckDepExOnDelete = FlushAfterWrite = false;
        Retries = IDRetries;
        ProcCompBuffers = nullptr;
        ProcReXUser = nullptr;
        LastLinkOp = LinkUnDef;
        ifdAnzahl = 0;
        return true;
    });
}

bool IFDriver::InitEMS(IFDriverPtr a, const std::string& IDDriverName, const std::string& IDFileName, bool IDSave,
                       bool IDNet, bool IDVarRec, bool IDCreateOnFail, Word IDDatSLen, Word IDNrOfKeys,
                       Byte* IDWorkBuffer, Word IDBufferSize, FuncBuildKey IDProcKeyBuild, Word IDRetries) {
    namespace fs = std::filesystem;
    std::string name = IDFileName;
    // Cuts the name at the first ".DAT", so callers may pass the name with or without the
    // extension. The comparison is case-sensitive.
    if (auto p = name.find(".DAT"); p != std::string::npos) name.erase(p);
    std::error_code ec;
    const fs::path dat = name + ".DAT";
    // An empty data file is removed, and a .ALT file beside it takes its place. The .IX file goes
    // as well, so the restored data is not read through the index that lay beside the empty file.
    if (fs::is_regular_file(dat, ec) && fs::file_size(dat, ec) == 0 && !ec) {
        fs::remove(dat, ec);
        if (fs::exists(name + ".ALT", ec)) {
            fs::rename(name + ".ALT", dat, ec);
            fs::remove(name + ".IX", ec);
        }
    }
    // A name with a colon, or beginning with two backslashes or a slash, counts as complete.
    // Others get the program folder in front: KUNDEN with folder /prog becomes /prog/KUNDEN.
    if (name.find(':') == std::string::npos && name.rfind("\\\\", 0) != 0 && name.rfind('/', 0) != 0) {
        std::string folder = IFDProgramFolder ? IFDProgramFolder() : std::string();
        if (!folder.empty() && folder.back() != '/') folder += '/';
        name = folder + name;
    }
    return Init(a, IDDriverName, name, IDSave, IDNet, IDVarRec, IDCreateOnFail, IDDatSLen, IDNrOfKeys, IDWorkBuffer,
                IDBufferSize, std::move(IDProcKeyBuild), IDRetries);
}

IFDriver::~IFDriver() {
    // A driver freed without DestroyDriver leaves no handle behind in the registry or the ring.
    if (Signature != IFDSignature) return;
    if (FileBlockPtr && IsamEngineStarted()) biCloseFileBlock();
    FileBlockPtr = nullptr;
    IsamClearStatus();
    gRegistry.erase(std::remove(gRegistry.begin(), gRegistry.end(), IFDAdresse), gRegistry.end());
    for (Slot& sl : gRing)
        if (sl.DPtr_ == IFDAdresse) {
            gUsedHandleTotal = Word(gUsedHandleTotal - sl.UsedHandles);
            sl.DPtr_ = nullptr;
            sl.UsedHandles = 0;
        }
    // Relations of other drivers to this one are emptied, not erased. An automatic link that meets
    // such an entry reports 24607 instead of following a dead handle.
    for (IFDriverPtr p : gRegistry)
        if (IFDValid(p))
            for (auto& r : (*p)->RelationListPtr)
                if (r.RelationDPtr == IFDAdresse) r.RelationDPtr = nullptr;
    Signature = 0;
}

void IFDriverLow::DisposeKeyDescr() {
    keyNames_.clear();
    autoKeyOfs_.clear();
    KeyDescr.clear();
}

bool IFDriver::DestroyDriver() {
    return Op<bool>(4136, false, false, [&]() -> bool {
        Sub s(198);
        // The set is closed before the dependents are looked at. If a relation then blocks the
        // destruction with 28723, the driver lives on with a closed set, which the next operation
        // that needs it opens again.
        CloseFilePrim();
        if (Pending()) return false;
        for (IFDriverPtr p : gRegistry)
            if (IFDValid(p))
                for (const auto& r : (*p)->RelationListPtr)
                    if (r.RelationDPtr == IFDAdresse) {
                        Err(28723, 1);
                        return false;
                    }
        RelationListPtr.clear();
        gRegistry.erase(std::remove(gRegistry.begin(), gRegistry.end(), IFDAdresse), gRegistry.end());
        DisposeKeyDescr();
        ownWork_.clear();
        save_.clear();
        temp_.clear();
        WorkBuffer = SaveBuffer = TempBuffer = SecondaryLinkBuffer = nullptr;
        Signature = 0;
        // The shared section buffer is sized for the largest variable-length driver left. After
        // dropping 500 with 100 and 300 remaining it is made anew with 300; if another 500 remains
        // it is left alone. This driver is out of the registry by now and does not count.
        if (VarRec) {
            Word largest = 0;
            for (IFDriverPtr p : gRegistry)
                if (IFDValid(p) && (*p)->VarRec) largest = std::max(largest, (*p)->DatSLen);
            if (largest < DatSLen) {
                IsamDriverFreeVRecBuffer();
                if (largest) IsamDriverCreateVRecBuffer(largest);
            }
        }
        FileName.clear();
        return true;
    });
}

// ---- keys and settings ---------------------------------------------------------------------

void IFDriver::IFDDefineKey(Word k, Word len, bool dup) {
    OpV(4137, false, [&] {
        if (!KeyOk(k, 1)) return;
        if (len > IsamMaxKeyLen) return Err(28685, 2, k);
        if (len == 0) return Err(28717, 2, k);
        KeyDescriptorDef& d = KeyDescr[k - 1];
        // Defining a key again starts from nothing: its name, its automatic field and its start
        // values are lost, so IFDSetAutoKey and IFDSetAutoValues have to come after this call.
        d = KeyDescriptorDef{};
        d.Initialized = true;
        d.KeyLen = Byte(len);
        d.AllowDupKey = dup;
        d.Initial = d.Increment = 1;
        keyNames_[k - 1].clear();
        autoKeyOfs_[k - 1] = -1;
    });
}

void IFDriver::IFDSetKeyName(Word k, const std::string& n) {
    OpV(4231, false, [&] {
        if (KeyOk(k, 1)) keyNames_[k - 1] = n;
    });
}

std::string IFDriver::IFDGetKeyName(Word k) {
    return Op<std::string>(4232, false, {}, [&] { return KeyOk(k, 1) ? keyNames_[k - 1] : std::string(); });
}

void IFDriver::IFDSetUserCompare(BufferCompareFunc f) { OpV(4141, false, [&] { ProcCompBuffers = std::move(f); }); }
void IFDriver::IFDResetUserCompare() { OpV(4142, false, [&] { ProcCompBuffers = nullptr; }); }
void IFDriver::IFDSetRetries(Word n) { OpV(4143, false, [&] { Retries = n; }); }
void IFDriver::IFDSetLockRetries(Word n, FuncUserYesNo a) {
    OpV(4169, false, [&] {
        Retries = n;
        FuncYesNoRequest = std::move(a);
    });
}
void IFDriver::IFDGetLockRetries(Word& n, FuncUserYesNo& a) {
    OpV(4170, false, [&] {
        n = Retries;
        a = FuncYesNoRequest;
    });
}

void IFDriver::IFDSetReadOnlyMode(bool ro, bool allRo) {
    OpV(4223, false, [&] {
        // The mode changes only while this station holds no lock on the set. The set is closed
        // before the flags change because HandlesNeeded counts from them; the next operation that
        // needs the file opens it in the new mode.
        if (LockIsLeft()) return Err(28765, 1);
        CloseFilePrim();
        if (Pending()) return;
        AllReadOnly = allRo;
        ReadOnly = ro || allRo;
    });
}

void IFDriver::IFDSetActBuffersOnDataChange(bool a) { OpV(4201, false, [&] { ActBuffersOnDataChange = a; }); }
bool IFDriver::IFDGetActBuffersOnDataChange() {
    return Op<bool>(4202, false, false, [&] { return ActBuffersOnDataChange; });
}
void IFDriver::IFDSetFlushAfterWrite_(bool m) { OpV(4204, false, [&] { FlushAfterWrite = m; }); }
bool IFDriver::IFDGetFlushAfterWrite_() { return Op<bool>(4205, false, false, [&] { return FlushAfterWrite; }); }

void IFDriver::IFDSetWriteWorkLen(Word len) {
    OpV(4147, false, [&] {
        // Fixed-length sets ignore the call without an error. For the others the length written
        // must be at least 5 and fit the buffer, whereas the length read may be 4.
        if (!VarRec) return;
        if (len > BufferSize) return Err(28716, 1);
        if (len <= 4) return Err(28740, 2);
        WriteWorkLen = WorkLen = len;
    });
}
void IFDriver::IFDSetReadWorkLen(Word len) {
    OpV(4171, false, [&] {
        if (!VarRec) return;
        if (len < 4) return Err(28739, 1);
        ReadWorkLen = len;
    });
}
Word IFDriver::IFDGetWorkLen() { return Op<Word>(4146, false, 0, [&] { return WorkLen; }); }
Word IFDriver::IFDGetTempLen() { return Op<Word>(4173, false, 0, [&] { return TempLen; }); }
Word IFDriver::IFDGetSaveLen() { return Op<Word>(4189, false, 0, [&] { return SaveLen; }); }
Integer IFDriver::IFDGetWorkRefNr() { return Op<Integer>(4158, false, -1, [&] { return WorkRefNr; }); }
Byte* IFDriver::IFDGetWorkBufferAddress() { return Op<Byte*>(4186, false, nullptr, [&] { return WorkBuffer; }); }
Byte* IFDriver::IFDGetTempBufferAddress() { return Op<Byte*>(4157, false, nullptr, [&] { return TempBuffer; }); }
Byte* IFDriver::IFDGetSaveBufferAddress() { return Op<Byte*>(4188, false, nullptr, [&] { return SaveBuffer; }); }
std::string IFDriver::IFDGetDriverName() { return Op<std::string>(4196, false, {}, [&] { return DriverName; }); }
IFDKeyStr IFDriver::IFDGetLastUserKey() {
    return Op<IFDKeyStr>(4144, false, {}, [&] { return LastKeyRef > 0 ? LastUserKey : IFDKeyStr(); });
}
Integer IFDriver::IFDGetLastKeyRef() { return Op<Integer>(4145, false, 0, [&] { return LastKeyRef; }); }
IFDKeyStr IFDriver::IFDBuildKeyWithNumber(Word k) {
    return Op<IFDKeyStr>(4159, false, {}, [&] { return BuildKey(WorkBuffer, k); });
}
void IFDriver::IFDRestoreWorkBuffer() { OpV(4152, false, [&] { RestoreWorkBuffer(); }); }
void IFDriver::IFDClearWorkBuffer() { OpV(4148, false, [&] { std::memset(WorkBuffer, 0, BufferSize); }); }
void IFDriver::IFDClearWorkBufferUnused() {
    OpV(4149, false, [&] {
        if (WorkLen < BufferSize) std::memset(WorkBuffer + WorkLen, 0, BufferSize - WorkLen);
    });
}

// Puts back the record as it was last read or written, with its number and, for variable length,
// its size. The key tests below rely on it to remove their patterns from the work buffer; edits
// not yet written are lost with them.
void IFDriver::RestoreWorkBuffer() {
    Word len = DatSLen;
    if (VarRec) len = WorkLen = SaveLen;
    WorkRefNr = SaveRefNr;
    std::memmove(WorkBuffer, SaveBuffer, std::min(len, BufferSize));
}

bool IFDriver::CompareBuffers(const Byte* a, Word la, const Byte* b, Word lb) {
    // Records of different length differ without a look at the bytes. An installed compare
    // function returns true for equal, the opposite sense of memcmp's zero.
    if (VarRec && la != lb) return false;
    const Word n = VarRec ? la : DatSLen;
    return ProcCompBuffers ? ProcCompBuffers(a, b, n) : std::memcmp(a, b, n) == 0;
}
bool IFDriver::CompareWorkSave() { return CompareBuffers(WorkBuffer, WorkLen, SaveBuffer, SaveLen); }
bool IFDriver::CompareSaveTemp() { return CompareBuffers(SaveBuffer, SaveLen, TempBuffer, TempLen); }
bool IFDriver::CompareWorkTemp() { return CompareBuffers(WorkBuffer, WorkLen, TempBuffer, TempLen); }
bool IFDriver::FieldInBuffer(const void* f) const {
    auto a = reinterpret_cast<std::uintptr_t>(f), w = reinterpret_cast<std::uintptr_t>(WorkBuffer);
    // Tests only where the field starts. A caller that reads or writes four bytes has to check the
    // end itself, as SetRelationDriverPrim does.
    return a >= w && a - w < BufferSize;
}

// ---- automatic key values ------------------------------------------------------------------

void IFDriver::IFDSetAutoKey(Word k, Integer& field) {
    // A field outside the work buffer becomes the largest size_t, which IFDSetAutoKeyAt then
    // refuses with 28711 as an offset beyond the buffer.
    const std::size_t ofs = FieldInBuffer(&field)
                                ? std::size_t(reinterpret_cast<std::uintptr_t>(&field) - reinterpret_cast<std::uintptr_t>(WorkBuffer))
                                : std::size_t(-1);
    IFDSetAutoKeyAt(k, ofs);
}

void IFDriver::IFDSetAutoKeyAt(Word k, std::size_t ofs) {
    OpV(4138, false, [&] {
        if (k == 0 || k > NrOfKeys || !KeyDescr[k - 1].Initialized) return Err(28721, 1, k);
        if (ofs >= std::size_t(BufferSize)) return Err(28711, 2, k);
        // The key must end with the automatic number. To prove it, the buffer is filled with ones,
        // 0 and then 2147483647 are put into the field, and the last five key bytes must decode to
        // the same value. In a buffer of 100, offset 97 passes the check above but fails here,
        // since 101 exceeds 100.
        bool ok = ofs + 4 <= std::size_t(BufferSize);
        for (Integer v : {Integer(0), Integer(2147483647)}) {
            if (!ok) break;
            std::memset(WorkBuffer, 1, BufferSize);
            std::memcpy(WorkBuffer + ofs, &v, 4);
            IFDKeyStr key = BuildKey(WorkBuffer, k);
            ok = key.size() >= 5 && kv::detail::KeyStrZuZahl(key.substr(key.size() - 5)) == v;
        }
        // The restore comes before the result is looked at, so the test pattern also disappears
        // when the key is refused.
        RestoreWorkBuffer();
        if (!ok) return Err(28726, 3, k);
        autoKeyOfs_[k - 1] = int(ofs);
        KeyDescr[k - 1].AutoKey = true;
    });
}

void IFDriver::IFDSetAutoValues(Word k, Integer init, Integer inc) {
    OpV(4187, false, [&] {
        if (k == 0 || k > NrOfKeys || !KeyDescr[k - 1].Initialized) return Err(28709, 1, k);
        if (autoKeyOfs_[k - 1] < 0) return Err(28745, 2, k);
        if (init <= 0) return Err(28746, 3, k);
        if (inc <= 0) return Err(28747, 4, k);
        KeyDescr[k - 1].Initial = init;
        KeyDescr[k - 1].Increment = inc;
    });
}

void IFDriver::IFDCreateAutoKey(Word k, const IFDKeyStr& mainLink, Integer& autoKey, Integer init, Integer inc) {
    OpV(12300, false, [&] {
        if (init <= 0) return Err(28746, 1, k);
        if (inc <= 0) return Err(28747, 2, k);
        if (KeyOk(k, 1)) CreateAKPrim(k, mainLink, autoKey, init, inc);
    });
}

bool IFDriver::CreateAKPrim(Word k, const IFDKeyStr& mainLinkIn, Integer& autoKey, Integer init, Integer inc) {
    Sub s(160);
    const IFDKeyStr mainLink = Cut50(mainLinkIn);
    // Filling up with FF and taking the largest reference forms a position behind the entries that
    // begin with mainLink. The search with -1 then lands on the last of them, the one with the
    // highest number.
    IFDKeyStr key = mainLink + std::string(IsamMaxKeyLen - mainLink.size(), '\xFF');
    Integer ref = 2147483647;
    int c = biFindKeyAndRef(k, ref, key, -1);
    if (c >= 2) {
        EngErr(1, k, ref);
        return false;
    }
    // No entry at all, or one with another beginning, means this group has no number yet, so
    // counting starts at init.
    if (c == 1 || key.compare(0, mainLink.size(), mainLink) != 0) {
        IsamClearStatus();
        autoKey = init;
        return true;
    }
    const std::string rest = key.substr(mainLink.size());
    const Integer v = rest.size() == 5 ? kv::detail::KeyStrZuZahl(rest) : 0;
    // The rest of the key must be exactly the five-byte number. Comparing with 2147483647 - inc
    // checks for overflow before adding, where the sum itself could already have wrapped.
    if (rest.size() != 5 || v > 2147483647 - inc) {
        Err(24592, 2, k, ref);
        return false;
    }
    // With a highest number of 7 and a step of 1 the result is 8. If init is 100 the result is
    // 100, so raising the start value takes effect on existing data too.
    autoKey = std::max(v + inc, init);
    return true;
}

// ---- retry decision and lock helpers -------------------------------------------------------

bool IFDriverLow::IsLockError() {
    // True tells the caller to try the failed engine call again. Failures outside class 2 are no
    // lock conflicts and return false at once.
    if (IsamSuccess) return false;
    // With Retries at 65535 the counter stands still here, so lock conflicts are retried without
    // end and the user is not asked.
    if (Retries != 65535) ++IsamDriverRetryCounter;
    int kind = 0;
    if (IsamDriverErrorClass() == 2) {
        switch (IsamErrorCode) {
            // For the two drive errors the counter jumps to the limit: repeating would not help,
            // so the question follows without further rounds.
            case 10110: kind = IUDriveNotReady; IsamDriverRetryCounter = Retries; break;
            case 9900: kind = IUNoPathOrDriveNotReady; IsamDriverRetryCounter = Retries; break;
            case 10330:
            case 10332: kind = IULockFile; break;
            case 10335: kind = IULockRec; break;
            default: kind = IULockViolation;
        }
    }
    if (kind == 0) return false;
    if (Retries != 0) {
        // The value handed to the wait falls as the counter rises: with 10 retries it is 80 after
        // the first failure, 0 after the fifth and -100 after the tenth.
        const int v = (int(Retries) * 100 - int(IsamDriverRetryCounter) * 200) / int(Retries);
        IsamDriverWait(v);
    }
    if (IsamDriverRetryCounter < Retries) return true;
    // With the retries used up, a "yes" starts a full new round and a "no" lets the error stand.
    // If this station holds a lock the user is not asked, except for a drive error.
    if ((ThisStationHoldsNoLock() || kind == IUDriveNotReady || kind == IUNoPathOrDriveNotReady) &&
        FuncYesNoRequest && FuncYesNoRequest(DriverName, IFDUserMsgType(kind))) {
        IsamDriverRetryCounter = 0;
        return true;
    }
    return false;
}

int IFDriver::LockFileBlockAndCheck() {
    // Three results: -1 means no lock was needed, 0 that this call took it, and above 0 that it
    // failed. Callers release only after 0; otherwise they would drop a lock that was there
    // before.
    if (!Net || biFileBlockIsLocked(true)) return -1;
    return biLockFileBlock();
}
int IFDriver::ReadLockFileBlockAndCheck() {
    if (!Net || biFileBlockIsLocked(true) || biFileBlockIsReadLocked(true)) return -1;
    return biReadLockFileBlock();
}
int IFDriver::ResetLockStatus() {
    // Example: the caller holds a read lock and AddPrim takes the full lock. At the end this
    // returns to the read lock instead of unlocking.
    if (ExternLock) return biLockFileBlock();
    if (ExternReadLock) return biReadLockFileBlock();
    return biUnLockFileBlock();
}
bool IFDriver::LockIsLeft() {
    return FileBlockPtr && Net && (biFileBlockIsLocked(true) || biFileBlockIsReadLocked(true) || biaRecIsLocked(true));
}

// Takes the file block lock first and the record lock second. The two outputs say what was taken
// here and are valid on failure too: if the record lock fails, fbLocked may be true and the caller
// still has to go through DepUnLockFBAndRec.
bool IFDriver::LockFBAndRec(bool lockFB, bool& fbLocked, Integer lockRec, Integer& recLocked) {
    Sub s(220);
    fbLocked = false;
    recLocked = 0;
    if (lockFB) {
        int c = LockFileBlockAndCheck();
        if (c > 0) {
            EngErr(1);
            return false;
        }
        fbLocked = c == 0;
    }
    if (Net && lockRec > 0 && !biRecIsLocked(lockRec, true)) {
        if (biLockRec(lockRec) != 0) {
            EngErr(2, 0, lockRec);
            return false;
        }
        recLocked = lockRec;
    }
    return true;
}

// The outputs are reset after use, so a second call does nothing. ChangePrim depends on that when
// it releases early and EndWrite comes here again. A failed release is pushed as class 4, which
// makes it severe.
void IFDriver::DepUnLockFBAndRec(bool& fbLocked, Integer& recLocked) {
    Sub s(221);
    if (fbLocked) {
        if (ResetLockStatus() != 0) EngErr(1, 0, 0, 4);
        fbLocked = false;
    }
    if (recLocked > 0) {
        if (biUnLockRec(recLocked) != 0) EngErr(2, 0, recLocked, 4);
        recLocked = 0;
    }
}

// Enters the sub-function by hand, because it ends in another method. After true the caller owes
// exactly one LeaveRLExitSub on each way out; after false that has been done already.
bool IFDriver::RLFBInitSF(bool& rl, Word& sf, Word actSF) {
    sf = SubEnter(actSF);
    int c = ReadLockFileBlockAndCheck();
    rl = c == 0;
    if (c > 0) {
        EngErr(1);
        LeaveRLExitSub(false, sf);
        return false;
    }
    return true;
}

void IFDriver::LeaveRLExitSub(bool readLocked, Word sf) {
    {
        Sub s(171);
        if (readLocked && ResetLockStatus() != 0) EngErr(1, 0, 0, 4);
    }
    SubExit(sf);
}

void IFDriver::IFDLockRec(Integer r) {
    OpV(8193, false, [&] { if (biLockRec(r) != 0) EngErr(1, 0, r); });
}
void IFDriver::IFDUnlockRec(Integer r) {
    OpV(8194, false, [&] { if (biUnLockRec(r) != 0) EngErr(1, 0, r); });
}
void IFDriver::IFDUnLockAllRecs() {
    OpV(8325, false, [&] { if (biUnLockAllRecs() != 0) EngErr(1); });
}
void IFDriver::IFDLockFileBlock() {
    OpV(8195, false, [&] { if (biLockFileBlock() != 0) EngErr(1); });
}
void IFDriver::IFDReadLockFileBlock() {
    OpV(8196, false, [&] { if (biReadLockFileBlock() != 0) EngErr(1); });
}
void IFDriver::IFDUnLockFileBlock() {
    OpV(8197, false, [&] { if (biUnLockFileBlock() != 0) EngErr(1); });
}

// ---- open-file ring and file operations ----------------------------------------------------

Word IFDriver::HandlesNeeded() const {
    // One handle for the data, one for the index if there are keys, and a third for a network set
    // that is not read-only for everyone or a local save-mode set that may write. A network set
    // with keys thus needs 3, a plain local set without keys 1.
    Word e = 1;
    if (NrOfKeys > 0) ++e;
    if ((Net && !AllReadOnly) || (!Net && Save && !ReadOnly)) ++e;
    return e;
}

int IFDriver::IsInOpenList() const {
    for (std::size_t i = 0; i < gRing.size(); ++i)
        if (gRing[i].DPtr_ == IFDAdresse) return int(i);
    return -1;
}

// Makes sure the set is open and marks it as most recently used. If handles or slots are short it
// closes other sets first. relink is true when a master is opened on behalf of a relation, and it
// changes which sets may go.
void IFDriver::OpenIFD(bool relink) {
    Sub s(192);
    if (gRing.empty()) return Err(28675, 1);
    if (int i = IsInOpenList(); i >= 0) return MakeMostRecent(i);
    const Word e = HandlesNeeded();
    const int n = int(gRing.size());
    // At 0 or below the set fits while one handle of the limit stays unused. With 10 slots, 6 used
    // and 3 needed this gives 0; with 7 used it gives 1, so at least one handle must be freed.
    const int g = int(gUsedHandleTotal) + e - n + 1;
    int taken = -1;
    if (g <= 0) {
        for (int i = gHead, k = 0; k < n; ++k, i = gRing[std::size_t(i)].Next)
            if (!gRing[std::size_t(i)].DPtr_) {
                taken = i;
                break;
            }
    }
    if (taken < 0) {
        // Handles may suffice while no slot is free; one set still has to go then.
        const int need = std::max(g, 1);
        // Remembers the driver whose own opening started the closing. The masters opened after it
        // with relink set must not push it out straight away.
        if (!relink && gRelinkOwner != IFDAdresse) {
            gRelinkOwner = IFDAdresse;
            gRelinkReverse = false;
        }
        std::vector<int> picked;
        for (bool again = true; again;) {
            again = false;
            picked.clear();
            int sum = 0;
            const int start = gRelinkReverse ? gRing[std::size_t(gHead)].Prev : gHead;
            int i = start;
            for (int k = 0; k < n && sum < need; ++k) {
                const Slot& sl = gRing[std::size_t(i)];
                if (sl.UsedHandles > 0 && IFDValid(sl.DPtr_)) {
                    IFDriver& d = **sl.DPtr_;
                    // Changes of memory mode live only in the images: such a set is not closed.
                    if (!d.LockIsLeft() && !(d.MitMem && IsamFileBlockMemoryChanged(d.FileBlockPtr))) {
                        // The search by age has reached the driver for which the masters are being
                        // read. It starts again from the recent end, where the sets used after the
                        // owner come first.
                        if (relink && !gRelinkReverse && sl.DPtr_ == gRelinkOwner) {
                            gRelinkReverse = true;
                            again = true;
                            break;
                        }
                        picked.push_back(i);
                        sum += sl.UsedHandles;
                    }
                }
                i = gRelinkReverse ? sl.Prev : sl.Next;
            }
            // Nothing has been closed so far: the picks are only collected, so failing here leaves
            // the open sets untouched.
            if (!again && sum < need) return Err(24606, 1);
        }
        for (int i : picked) {
            (*gRing[std::size_t(i)].DPtr_)->CloseFilePrim(i);
            if (Pending()) return;
        }
        // The first slot freed is taken for this set; further ones stay empty for later.
        taken = picked.front();
    }
    gRing[std::size_t(taken)].DPtr_ = IFDAdresse;
    OpenFilePrim();
    Slot& sl = gRing[std::size_t(taken)];
    if (Pending() || !FileBlockPtr) {
        if (sl.DPtr_ == IFDAdresse) {
            gUsedHandleTotal = Word(gUsedHandleTotal - sl.UsedHandles);
            sl = Slot{0, 0, sl.Prev, sl.Next};
        }
        return;
    }
    // Entered a second time on purpose: creating or rebuilding during the open closes the set and
    // empties its slot. The handles are counted only now, after the open has succeeded.
    sl.DPtr_ = IFDAdresse;
    gUsedHandleTotal = Word(gUsedHandleTotal - sl.UsedHandles + e);
    sl.UsedHandles = e;
    MakeMostRecent(taken);
}

void IFDriver::OpenFilePrim() {
    Sub s(189);
    bool rebuilt = false, created = false;
    // Opens the set, repairs and opens again. Each repair is offered once, so the loop cannot go
    // round for ever, and a repair that pushes an error ends it through Pending.
    while (!Pending()) {
        const int c = biOpenFileBlock();
        if (c == 0) break;
        const Integer e = IsamErrorCode;
        if (c == 2) {
            EngErr(1);
        } else if (e == 10010 || e == 10120 || e == 24653) {
            if (ReadOnly) {
                Err(16478, 2);
            } else if (!rebuilt && Ask(IUIndexDefect)) {
                rebuilt = true;
                IsamClearStatus();
                RebuildPrim();
                continue;
            } else {
                DS().PushError(IFDAdresse, 4, e, 0, 0, 3);
            }
        } else if (e == 9903) {
            if (!CreateOnFail) {
                Err(12323, 4);
            } else if (!created && Ask(IUFileNotExist)) {
                created = true;
                IsamClearStatus();
                CreateFilePrim();
                continue;
            } else {
                Err(12328, 5);
            }
        } else {
            EngErr(6);
        }
        break;
    }
}

void IFDriver::CloseFilePrim(int slot) {
    Sub s(190);
    if (FileBlockPtr) {
        if (biCloseFileBlock() != 0) {
            EngErr(1);
            // After 10160 the error is on the stack, but the set still counts as closed. After
            // other failures the block and its slot are kept, so the handle count goes on matching
            // what is open.
            if (IsamErrorCode != 10160) return;
        }
        FileBlockPtr = nullptr;
    }
    if (slot < 0) slot = IsInOpenList();
    if (slot >= 0) {
        Slot& sl = gRing[std::size_t(slot)];
        gUsedHandleTotal = Word(gUsedHandleTotal - sl.UsedHandles);
        sl.UsedHandles = 0;
        sl.DPtr_ = nullptr;
    }
    // Closing loses the position in the index. With 0 here NextPrevPrim looks up the entry of the
    // current record again before it steps.
    ActiveKeyNr = 0;
}

void IFDriver::CreateFilePrim() {
    Sub s(187);
    CloseFilePrim();
    if (Pending()) return;
    if (biCreateFileBlock() != 0) EngErr(1);
}

void IFDriver::DeleteFilePrim() {
    Sub s(203);
    if (Integer e = CheckIFDriver()) return Err(e, 1);
    CloseFilePrim();
    if (Pending()) return;
    if (biDeleteFileBlock() != 0) EngErr(2);
}

void IFDriver::RebuildPrim() {
    Sub s(188);
    if (Integer e = CheckIFDriver()) return Err(e, 1);
    // The rebuild runs with all sets of the ring closed, this one included. The others open again
    // when an operation needs them; if one of them cannot be closed, the rebuild does not start.
    CloseAllPrim();
    if (Pending()) return;
    if (biRebuild() != 0) EngErr(2);
}

// The body is empty because the work is done by the bracket: 8217 / 4096 = 2, and from group 2 on
// InitFunction opens the set.
void IFDriver::IFDOpenFile() { OpV(8217, false, [] {}); }
void IFDriver::IFDCloseFile() { OpV(4122, false, [&] { CloseFilePrim(); }); }
void IFDriver::IFDCreateFile() { OpV(4119, false, [&] { CreateFilePrim(); }); }
void IFDriver::IFDDeleteFile() { OpV(4178, false, [&] { DeleteFilePrim(); }); }
void IFDriver::IFDRebuildIndex() {
    OpV(4120, false, [&] {
        if (ReadOnly) return Err(28767, 1);
        CloseAllPrim();
        if (!Pending()) RebuildPrim();
    });
}
Word IFDriver::IFDGetInternalDialogID() { return Op<Word>(8326, false, 0, [&] { return biGetInternalDialogID(); }); }
Integer IFDriver::IFDMinimumDatKeys(Int64 space) {
    return Op<Integer>(8289, false, -1, [&] { return biMinimumDatKeys(space, false); });
}
Integer IFDriver::IFDKeyRecordSize() { return Op<Integer>(8290, false, -1, [&] { return biKeyRecordSize(false); }); }
Integer IFDriver::IFDDatRecordSize() { return Op<Integer>(8291, false, -1, [&] { return biDatRecordSize(false); }); }

namespace {
template <class F>
Integer Figure(IFDriver& d, Word sub, F f, std::function<void(Integer)> err) {
    Sub s(sub);
    Integer v = -1;
    if (f(v) != 0) {
        err(1);
        return -1;
    }
    (void)d;
    return v;
}
}  // namespace

Integer IFDriver::IFDFileLen() {
    return Op<Integer>(12372, false, -1, [&] {
        return Figure(*this, 204, [&](Integer& v) { return biFileLen(v); }, [&](Integer n) { EngErr(n); });
    });
}
Integer IFDriver::IFDUsedRecs() {
    return Op<Integer>(12342, false, -1, [&] {
        return Figure(*this, 194, [&](Integer& v) { return biUsedRecs(v); }, [&](Integer n) { EngErr(n); });
    });
}
Integer IFDriver::IFDFreeRecs() {
    return Op<Integer>(12343, false, -1, [&] {
        return Figure(*this, 195, [&](Integer& v) { return biFreeRecs(v); }, [&](Integer n) { EngErr(n); });
    });
}
Integer IFDriver::IFDUsedKeys(Word k) {
    return Op<Integer>(12411, false, -1, [&] {
        return Figure(*this, 219, [&](Integer& v) { return biUsedKeys(v, k); }, [&](Integer n) { EngErr(n, k); });
    });
}
void IFDriver::IFDSetReXUserProc(ReXUserProc p) { OpV(4198, false, [&] { ProcReXUser = std::move(p); }); }
void IFDriver::IFDNoReXUserProc() { OpV(4199, false, [&] { ProcReXUser = nullptr; }); }

// Moves the set into memory and returns the network flag it had, which the caller must hand back
// to WechselZuFile. Net is off meanwhile, so no locks are taken. A second call changes nothing and
// returns false, so the value of the first call is the one to keep.
bool IFDriver::WechselZuMem() {
    const bool altNet = Net;
    if (!MitMem) {
        MitMem = true;
        Net = false;
        if (FileBlockPtr && !IsamFileBlockToMemory(FileBlockPtr)) {
            // Half a set in memory would split its changes between images and files.
            const auto st = IsamSaveStatus();
            IsamFileBlockToDisk(FileBlockPtr);
            IsamRestoreStatus(st);
            MitMem = false;
            Net = altNet;
        }
    }
    return altNet;
}

// Ends memory mode and restores the network flag. With mitspeichern false the save step is
// skipped. False comes back only for a failed save, and true also when the set was not in memory
// mode.
bool IFDriver::WechselZuFile(bool altnet, bool mitspeichern) {
    if (!MitMem) return true;
    if (FileBlockPtr) {
        // A failed save keeps the set in memory mode with all its changes; it may be tried again.
        if (mitspeichern && !IsamFileBlockSaveMemory(FileBlockPtr)) return false;
        IsamFileBlockToDisk(FileBlockPtr);
    }
    MitMem = false;
    Net = altnet;
    return true;
}

// ---- keys of the index ---------------------------------------------------------------------

namespace {
// Runs one block-driver key call as a sub-function; a failure is pushed with the key number.
template <class F>
void KeyPrim(IFDriver* d, Word sub, Word k, F f, std::function<void(Word)> err) {
    Sub s(sub);
    if (f() > 0) err(k);
    (void)d;
}
}  // namespace

// Relies on k and on the members of the method around it, and is undefined again after the last
// key method.
#define KV_KEYPRIM(sub, call) KeyPrim(this, sub, k, [&] { return call; }, [&](Word kk) { EngErr(1, kk); })

void IFDriver::IFDClearKey(Word k) {
    OpV(12317, false, [&] { if (KeyOk(k, 1)) KV_KEYPRIM(151, biClearKey(k)); });
}
void IFDriver::IFDNextKey(Word k, Integer& r, IFDKeyStr& key) {
    OpV(12318, false, [&] { if (KeyOk(k, 1)) KV_KEYPRIM(152, biNextKey(k, r, key)); });
}
void IFDriver::IFDPrevKey(Word k, Integer& r, IFDKeyStr& key) {
    OpV(12319, false, [&] { if (KeyOk(k, 1)) KV_KEYPRIM(153, biPrevKey(k, r, key)); });
}
void IFDriver::IFDSearchKey(Word k, Integer& r, IFDKeyStr& key) {
    OpV(12320, false, [&] {
        key = Cut50(key);
        if (KeyOk(k, 1)) KV_KEYPRIM(154, biSearchKey(k, r, key));
    });
}
void IFDriver::IFDFindKey(Word k, Integer& r, const IFDKeyStr& key) {
    OpV(12321, false, [&] { if (KeyOk(k, 1)) KV_KEYPRIM(155, biFindKey(k, r, Cut50(key))); });
}
void IFDriver::IFDFindKeyandRef(Word k, Integer& r, IFDKeyStr& key, int dir) {
    OpV(12322, false, [&] {
        key = Cut50(key);
        if (KeyOk(k, 1)) KV_KEYPRIM(156, biFindKeyAndRef(k, r, key, dir));
    });
}
void IFDriver::IFDSearchKeyandRef(Word k, Integer& r, IFDKeyStr& key) {
    OpV(12323, false, [&] {
        key = Cut50(key);
        if (KeyOk(k, 1)) KV_KEYPRIM(157, biSearchKeyAndRef(k, r, key));
    });
}
void IFDriver::IFDNextDiffKey(Word k, Integer& r, IFDKeyStr& key) {
    OpV(12324, false, [&] { if (KeyOk(k, 1)) KV_KEYPRIM(158, biNextDiffKey(k, r, key)); });
}
void IFDriver::IFDPrevDiffKey(Word k, Integer& r, IFDKeyStr& key) {
    OpV(12325, false, [&] { if (KeyOk(k, 1)) KV_KEYPRIM(159, biPrevDiffKey(k, r, key)); });
}
bool IFDriver::IFDKeyExists(Word k, Integer r, const IFDKeyStr& key) {
    return Op<bool>(12305, false, false, [&] {
        bool found = false;
        if (KeyOk(k, 1)) KV_KEYPRIM(180, biKeyExists(k, r, Cut50(key), found));
        return found;
    });
}
bool IFDriver::IFDSubKeyExists(Word k, const IFDKeyStr& key) {
    return Op<bool>(12360, false, false, [&] {
        bool found = false;
        if (!KeyOk(k, 1)) return false;
        Sub s(201);
        const int c = biSubKeyExists(k, Cut50(key), found);
        // Result 1 is the plain "not there" and not an error, so the status is cleared and false
        // is returned with nothing pending.
        if (c == 1) IsamClearStatus();
        else if (c > 1) EngErr(1, k);
        return found;
    });
}
#undef KV_KEYPRIM

bool IFDriver::DeleteKeyPrim(Word k, Integer ref, const IFDKeyStr& key) {
    Sub s(215);
    if (biDeleteKey(k, ref, key) == 0) return true;
    // Number 10220 is taken as success, so an index without the entry does not stop a change or a
    // delete. PosErrorDelKey keeps a trace of it for the error dump.
    if (IsamErrorCode == 10220) {
        DS().PosErrorDelKey = true;
        IsamClearStatus();
        return true;
    }
    EngErr(1, k, ref);
    return false;
}

bool IFDriver::ChangeKeyPrim(Word k, Integer ref, const IFDKeyStr& oldKey, const IFDKeyStr& newKey) {
    Sub s(150);
    // Equal keys end here: adding the same entry again and then deleting it would work against
    // each other.
    if (oldKey == newKey) return true;
    {
        // The new entry goes in before the old one is removed. If it is refused, for example as a
        // duplicate, the old entry still leads to the record.
        Sub a(216);
        if (biAddKey(k, ref, newKey) != 0) {
            EngErr(1, k, ref);
            return false;
        }
    }
    return DeleteKeyPrim(k, ref, oldKey);
}

// Runs a change of the index under the file block lock. The lock is released only if it was taken
// here, and a failed release becomes class 4. For a set without network use no lock is taken and
// the change runs directly.
template <class F>
void IFDriver::KeyChangeLocked(Word sub, F change) {
    Sub s(sub);
    const int c = LockFileBlockAndCheck();
    if (c > 0) return EngErr(1);
    change();
    if (c == 0 && ResetLockStatus() != 0) EngErr(sub == 217 ? 3 : 2, 0, 0, 4);
}

void IFDriver::IFDAddKey(Word k, Integer r, const IFDKeyStr& key) {
    OpV(12299, false, [&] {
        if (!KeyOk(k, 1)) return;
        KeyChangeLocked(214, [&] {
            Sub a(216);
            if (biAddKey(k, r, Cut50(key)) != 0) EngErr(1, k, r);
        });
    });
}
void IFDriver::IFDDeleteKey(Word k, Integer r, const IFDKeyStr& key) {
    OpV(12303, false, [&] {
        if (KeyOk(k, 1)) KeyChangeLocked(213, [&] { DeleteKeyPrim(k, r, Cut50(key)); });
    });
}
void IFDriver::IFDDeleteAllKeys(Word k) {
    OpV(12395, false, [&] {
        if (KeyOk(k, 1))
            KeyChangeLocked(217, [&] {
                if (biDeleteAllKeys(k) != 0) EngErr(2, k);
            });
    });
}
void IFDriver::IFDChangeKey(Word k, Integer r, const IFDKeyStr& oldKey, const IFDKeyStr& newKey) {
    OpV(12294, false, [&] {
        if (KeyOk(k, 1)) KeyChangeLocked(212, [&] { ChangeKeyPrim(k, r, Cut50(oldKey), Cut50(newKey)); });
    });
}

Integer IFDriver::IFDCountKeys(Word k, const IFDKeyStr& lowIn, const IFDKeyStr& highIn, Integer maxCount) {
    return Op<Integer>(12364, false, -1, [&]() -> Integer {
        if (!KeyOk(k, 1)) return -1;
        const IFDKeyStr low = Cut50(lowIn), high = Cut50(highIn);
        // An upside-down range returns -1 without an error on the stack, so the caller cannot
        // learn the reason from there.
        if (high < low) return -1;
        bool rl = false;
        Word sf = 0;
        if (!RLFBInitSF(rl, sf, 202)) return -1;
        const bool callerHeld = ExternLock || ExternReadLock;
        Integer count = 0, ref = 0;
        IFDKeyStr key = low;
        int c = biSearchKey(k, ref, key);
        // 10210 means there is no key at or above low; the count is then 0.
        if (c != 0 && IsamErrorCode != 10210) {
            EngErr(2, k);
            LeaveRLExitSub(rl, sf);
            return -1;
        }
        if (c != 0) IsamClearStatus();
        // Both ends are included and maxCount caps the result: keys A, B, B, D between A and C
        // give 3, or 2 with a cap of 2. The comparison takes whole keys, so C1 lies above C and is
        // not counted.
        while (c == 0 && key <= high && count < maxCount && !Pending()) {
            ++count;
            c = biNextKey(k, ref, key);
            if (c != 0) {
                if (IsamErrorCode == 10250 || IsamErrorCode == 10210) {
                    IsamClearStatus();
                } else {
                    EngErr(5, k);
                    LeaveRLExitSub(rl, sf);
                    return -1;
                }
            }
            // After 16 counted keys the read lock is given up for a moment so that writers on
            // other stations get their turn. This happens only if the count took the lock itself;
            // a lock held by the caller is not interrupted.
            if (c == 0 && count % 16 == 0 && rl && !callerHeld) {
                if (ResetLockStatus() != 0) {
                    EngErr(3);
                    LeaveRLExitSub(false, sf);
                    return -1;
                }
                IsamDriverWait(-1);
                if (biReadLockFileBlock() != 0) {
                    EngErr(4);
                    // The lock was not regained, so there is nothing to release and false is
                    // passed.
                    LeaveRLExitSub(false, sf);
                    return -1;
                }
            }
        }
        LeaveRLExitSub(rl, sf);
        return Pending() ? -1 : count;
    });
}

void IFDriver::IFDGetApprRelPos(Word k, Word& relPos, Word scale, const IFDKeyStr& key, Integer r) {
    OpV(12399, false, [&] {
        if (KeyOk(k, 1) && biGetApprRelPos(k, relPos, scale, Cut50(key), r) != 0) EngErr(1, k, r);
    });
}
void IFDriver::IFDGetApprKeyAndRef(Word k, Word relPos, Word scale, IFDKeyStr& key, Integer& r) {
    OpV(12400, false, [&] {
        if (KeyOk(k, 1) && biGetApprKeyAndRef(k, relPos, scale, key, r) != 0) EngErr(1, k, r);
    });
}

// ---- position and records ------------------------------------------------------------------

void IFDriver::IFDSetActiveKeyNr(Word k) {
    OpV(4200, false, [&] {
        if (k > NrOfKeys) return Err(28709, 1, k);
        // 0 is allowed and stands for no key; after a delete DeletePrim then moves on in record
        // order.
        ActiveKeyNr = k;
        LastUserKey.clear();
        LastKeyRef = 0;
    });
}
Word IFDriver::IFDGetActiveKeyNr() { return Op<Word>(4214, false, 0, [&] { return ActiveKeyNr; }); }

void IFDriver::GetRecAndSetKeyInfo(Word k, Integer ref, const IFDKeyStr& key) {
    Sub s(166);
    // In this mode the index has moved on while the work record stays, so the index position no
    // longer belongs to it. Key number 0 makes the next step find its place again.
    if (IsamDriverLeaveBuffers) {
        ActiveKeyNr = 0;
    } else {
        LastUserKey = key;
        LastKeyRef = ref;
        ActiveKeyNr = k;
    }
    if (hbiGetRec(ref) != 0) EngErr(1, k, ref);
}

// Search and record read share one read lock, so another station cannot remove the record between
// the two. The search function sets its own start values and returns 0 for a hit; whatever else it
// returns is pushed as an error of key k.
template <class F>
void IFDriver::PositionedRead(Word sub, Word k, F search) {
    if (!KeyOk(k, 1)) return;
    bool rl = false;
    Word sf = 0;
    if (!RLFBInitSF(rl, sf, sub)) return;
    Integer ref = 0;
    IFDKeyStr key;
    if (search(ref, key) == 0) GetRecAndSetKeyInfo(k, ref, key);
    else EngErr(2, k);
    LeaveRLExitSub(rl, sf);
}

void IFDriver::IFDGetRecByRefNr(Integer r) {
    OpV(16392, true, [&] { if (hbiGetRec(r) != 0) EngErr(1, 0, r); });
}
void IFDriver::IFDFindRec(Word k, const IFDKeyStr& uk) {
    OpV(16402, true, [&] {
        PositionedRead(175, k, [&](Integer& r, IFDKeyStr& key) {
            r = 0;
            key = Cut50(uk);
            return biFindKey(k, r, key);
        });
    });
}
void IFDriver::IFDSearchRec(Word k, const IFDKeyStr& uk) {
    OpV(16400, true, [&] {
        PositionedRead(174, k, [&](Integer& r, IFDKeyStr& key) {
            key = Cut50(uk);
            return biSearchKey(k, r, key);
        });
    });
}
void IFDriver::IFDFindKeyAndRefRec(Word k, Integer ur, const IFDKeyStr& uk, int dir) {
    OpV(16403, true, [&] {
        PositionedRead(176, k, [&](Integer& r, IFDKeyStr& key) {
            r = ur;
            key = Cut50(uk);
            return biFindKeyAndRef(k, r, key, dir);
        });
    });
}
void IFDriver::IFDSearchKeyAndRefRec(Word k, Integer ur, const IFDKeyStr& uk) {
    OpV(16404, true, [&] {
        PositionedRead(177, k, [&](Integer& r, IFDKeyStr& key) {
            r = ur;
            key = Cut50(uk);
            return biSearchKeyAndRef(k, r, key);
        });
    });
}
void IFDriver::IFDNextDiffRec(Word k, const IFDKeyStr& uk) {
    OpV(16405, true, [&] {
        PositionedRead(178, k, [&](Integer& r, IFDKeyStr& key) {
            key = Cut50(uk);
            return biNextDiffKey(k, r, key);
        });
    });
}
void IFDriver::IFDPrevDiffRec(Word k, const IFDKeyStr& uk) {
    OpV(16406, true, [&] {
        PositionedRead(179, k, [&](Integer& r, IFDKeyStr& key) {
            key = Cut50(uk);
            return biPrevDiffKey(k, r, key);
        });
    });
}
void IFDriver::IFDFirstRec(Word k) {
    OpV(16411, true, [&] {
        PositionedRead(181, k, [&](Integer& r, IFDKeyStr& key) {
            // An empty key with reference 0 lies before the entries, so the search at or after it
            // yields the first one.
            r = 0;
            key.clear();
            return biSearchKeyAndRef(k, r, key);
        });
    });
}
void IFDriver::IFDLastRec(Word k) {
    OpV(16412, true, [&] {
        PositionedRead(182, k, [&](Integer& r, IFDKeyStr& key) {
            // Clearing the key takes the position out of the index; stepping back from there
            // reaches the last entry.
            int c = biClearKey(k);
            return c != 0 ? c : biPrevKey(k, r, key);
        });
    });
}

void IFDriver::NextPrevPrim(bool next, Word k) {
    if (!KeyOk(k, 1)) return;
    Sub s(next ? 172 : 173);
    if (WorkRefNr <= 0) return Err(28715, 1, k);
    const int c = ReadLockFileBlockAndCheck();
    if (c > 0) return EngErr(2, k);
    const bool rl = c == 0;
    // The step starts from the save buffer, that is, from the record as it was last read. Edits in
    // the work buffer that were not written do not shift the position.
    IFDKeyStr key = BuildKey(SaveBuffer, k);
    Integer ref = SaveRefNr;
    bool ok = true;
    // The index stands on another key or nowhere, so the entry of the current record is looked up
    // first. Only results from 2 on are errors; an entry that is missing does not prevent the
    // step.
    if (ActiveKeyNr != k && biFindKeyAndRef(k, ref, key, 0) >= 2) {
        EngErr(3, k, ref);
        ok = false;
    }
    if (ok) {
        IsamClearStatus();
        if ((next ? biNextKey(k, ref, key) : biPrevKey(k, ref, key)) != 0) EngErr(4, k, ref);
        else GetRecAndSetKeyInfo(k, ref, key);
    }
    // The running sub-function is passed in as the one to go back to, so the call changes nothing
    // there, and the Sub above restores the caller's.
    LeaveRLExitSub(rl, DS().GetActiveSubFunction());
}
void IFDriver::IFDNextRec(Word k) { OpV(16393, true, [&] { NextPrevPrim(true, k); }); }
void IFDriver::IFDPrevRec(Word k) { OpV(16394, true, [&] { NextPrevPrim(false, k); }); }

void IFDriver::ReadSequ(Integer r, Integer subNr) {
    // A read in record order says nothing about a place in the index, so the key position is given
    // up.
    ActiveKeyNr = 0;
    if (hbiGetRec(r) != 0) EngErr(subNr, 0, r);
}

void IFDriver::IFDGetFirstSequRec() {
    OpV(16469, true, [&] {
        Sub s(205);
        Integer r = 0;
        if (!iFindNextValidRec(r)) return Err(12357, 1);
        ReadSequ(r, 2);
    });
}
void IFDriver::IFDGetLastSequRec() {
    OpV(16470, true, [&] {
        Sub s(206);
        Integer len = 0;
        if (biFileLen(len) != 0) return EngErr(1);
        // The search goes downward from the file length, which lies one above the highest record
        // number.
        Integer r = len;
        if (!iFindPrevValidRec(r)) return Err(12357, 2);
        ReadSequ(r, 3);
    });
}
void IFDriver::IFDGetPrevSequRec() {
    OpV(16471, true, [&] {
        Sub s(207);
        if (WorkRefNr <= 0) return Err(28742, 1);
        Integer len = 0;
        if (biFileLen(len) != 0) return EngErr(2);
        // Takes the smaller value, so the search does not begin beyond the end of the file when
        // the current number is larger than its length.
        Integer r = std::min(len, WorkRefNr);
        if (!iFindPrevValidRec(r)) return Err(12357, 3);
        ReadSequ(r, 4);
    });
}
void IFDriver::IFDGetNextSequRec() {
    OpV(16472, true, [&] {
        Sub s(208);
        if (WorkRefNr <= 0) return Err(28742, 1);
        Integer r = WorkRefNr;
        if (!iFindNextValidRec(r)) return Err(12357, 2);
        ReadSequ(r, 4);
    });
}

// Turns a wanted record number into one that is valid: nfsd 0 accepts only the number itself,
// below 0 searches downward and above 0 upward. With other set, the opposite direction is tried
// when the first finds nothing. The result replaces found.
bool IFDriver::FindSequRecStartPrim(Integer& found, int nfsd, bool other) {
    Sub s(218);
    if (found <= 0) {
        Err(12357, 1);
        return false;
    }
    if (nfsd == 0) {
        if (iThisRecIsValid(found)) return true;
        Err(12357, 1);
        return false;
    }
    Integer len = 0;
    if (biFileLen(len) != 0) {
        EngErr(2);
        return false;
    }
    // A number at or past the end is pulled to the last record, and upward there is nothing left.
    // With length 10 and 12 asked for, the start is 9 and only the downward search can succeed.
    bool cut = false;
    if (found >= len) {
        cut = true;
        found = len - 1;
    }
    const Integer st = found;
    auto back = [&](Integer& r) {
        // The find functions begin beside the given number. For 5 the downward search starts at 6
        // and the upward one at 4, so 5 itself is tested first in both.
        r = st + 1;
        return iFindPrevValidRec(r);
    };
    auto fwd = [&](Integer& r) {
        if (cut) return false;
        r = st - 1;
        return iFindNextValidRec(r);
    };
    Integer r = 0;
    bool ok = nfsd < 0 ? back(r) : fwd(r);
    if (!ok && other) ok = nfsd < 0 ? (r = st, iFindNextValidRec(r)) : back(r);
    IsamClearStatus();
    if (!ok) {
        Err(12357, 3);
        return false;
    }
    found = r;
    return true;
}

void IFDriver::IFDGetSequRec(Integer r, int nfsd) {
    OpV(16473, true, [&] {
        Sub s(209);
        if (FindSequRecStartPrim(r, nfsd, false)) ReadSequ(r, 2);
    });
}

void IFDriver::IFDSaveDriverStatus(Word k, DStat& ds) {
    OpV(4166, false, [&] {
        Sub s(199);
        if (k > NrOfKeys) return Err(28709, 1, k);
        ds.SaveSKeyNr = k;
        ds.SaveSRefNr = SaveRefNr;
        // The key comes from the save buffer, the record as last read, not from edits in the work
        // buffer. With k at 0 only the reference is kept, and the restore goes by record order.
        ds.SaveSKey = (k > 0 && SaveRefNr > 0) ? BuildKey(SaveBuffer, k) : IFDKeyStr();
        ds.SaveSDriverPtr = IFDAdresse;
    });
}

void IFDriver::IFDRestoreDriverStatus(DStat& ds, IFDStatusRestoreOption sr) {
    OpV(16455, true, [&] {
        Sub s(200);
        if (!IFDValid(ds.SaveSDriverPtr)) return Err(28736, 1);
        // No record was loaded when the state was saved, so restoring means having none now.
        if (ds.SaveSRefNr <= 0) {
            WorkRefNr = TempRefNr = SaveRefNr = -1;
            return;
        }
        int dir = 0;
        bool fallback = false;
        // The Prefer options try the opposite direction when the first gives nothing, the Only
        // options do not, and without an alternative exactly the saved entry must exist.
        switch (sr) {
            case ISNoAlternativ: break;
            case ISPreferForward: dir = 1; fallback = true; break;
            case ISOnlyForward: dir = 1; break;
            case ISPreferBackward: dir = -1; fallback = true; break;
            case ISOnlyBackward: dir = -1; break;
        }
        const Word k = ds.SaveSKeyNr;
        bool rl = false;
        if (k > 0) {
            const int c = ReadLockFileBlockAndCheck();
            if (c > 0) return EngErr(2, k);
            rl = c == 0;
            Integer ref = ds.SaveSRefNr;
            IFDKeyStr key = ds.SaveSKey;
            int c2 = biFindKeyAndRef(k, ref, key, dir);
            if (c2 == 1 && fallback) {
                IsamClearStatus();
                // The failed search may have altered both variables, so the second attempt starts
                // from the saved values again.
                ref = ds.SaveSRefNr;
                key = ds.SaveSKey;
                c2 = biFindKeyAndRef(k, ref, key, -dir);
            }
            if (c2 == 0) {
                // The saved state moves to the entry that was really found, so a second restore
                // starts from there.
                ds.SaveSRefNr = ref;
                ds.SaveSKey = key;
                GetRecAndSetKeyInfo(k, ref, key);
            } else {
                IsamClearStatus();
                Err(12351, 3, k, ds.SaveSRefNr);
            }
        } else {
            Integer r = ds.SaveSRefNr;
            if (FindSequRecStartPrim(r, dir, fallback)) ReadSequ(r, 4);
        }
        LeaveRLExitSub(rl, DS().GetActiveSubFunction());
    });
}

// ---- add, change, delete -------------------------------------------------------------------

namespace {
bool NotLive(const Byte* b) {
    Integer st;
    std::memcpy(&st, b, 4);
    // The first four bytes of a record are its state, and only 0 stands for a live one. Adding or
    // changing with another value in them is refused.
    return st != 0;
}
}  // namespace

// The common end of add, change and delete, also after failures. The flush comes before the
// unlock, so another station that gets the lock afterwards finds the data written. Errors already
// on the stack survive the clearing of the engine status.
void IFDriver::EndWrite(Word sub, bool& fbLocked, Integer& recLocked) {
    Sub s(sub);
    IsamClearStatus();
    if (FlushAfterWrite && FileBlockPtr) {
        biFlushBuffer();
        if (!IsamSuccess) EngErr(1);
    }
    DepUnLockFBAndRec(fbLocked, recLocked);
}

// Adds the work buffer as a new record with its keys. The body is a lambda, so its early returns
// still pass through EndWrite, which releases the lock.
void IFDriver::AddPrim() {
    Sub s(164);
    if (NotLive(WorkBuffer)) return Err(28689, 1);
    bool fb = false;
    Integer rec = 0;
    [&] {
        const int c = LockFileBlockAndCheck();
        if (c > 0) return EngErr(2);
        fb = c == 0;
        // Automatic numbers are drawn under the file block lock and before the record is written;
        // two stations can therefore not read the same highest number and both use its successor.
        for (Word k = 1; k <= NrOfKeys; ++k) {
            const int ofs = autoKeyOfs_[k - 1];
            if (ofs < 0) continue;
            IFDKeyStr key = BuildKey(WorkBuffer, k);
            // Removes the number part from the end of the key and leaves the main link. A key of
            // AB plus five number bytes gives AB, and numbering runs separately for each such
            // group.
            key.resize(key.size() >= 5 ? key.size() - 5 : 0);
            Integer v = 0;
            if (!CreateAKPrim(k, key, v, KeyDescr[k - 1].Initial, KeyDescr[k - 1].Increment)) return;
            std::memcpy(WorkBuffer + ofs, &v, 4);
        }
        if (CheckRelations && !CheckRelationKeyExistance()) return;
        if (biAddRec() != 0) return EngErr(3, 0, WorkRefNr);
        for (Word k = 1; k <= NrOfKeys; ++k) {
            Sub a(163);
            if (hbiAddKey(k) == 0) continue;
            EngErr(1, k, WorkRefNr);
            Sub u(162);
            // A refused key, such as a duplicate, takes back the keys before it and then the
            // record, so no half-added record remains. The status of the original failure is kept
            // aside meanwhile; errors of the undo count as class 4.
            const auto st = IsamSaveStatus();
            for (Word j = 1; j < k; ++j)
                if (hbiDeleteKey(j) != 0) EngErr(1, j, WorkRefNr, 4);
            if (biDeleteRec() != 0) EngErr(2, 0, WorkRefNr, 4);
            IsamRestoreStatus(st);
            WorkRefNr = -1;
            return;
        }
        // From here on work and save buffer agree, which is what ChangePrim and DeletePrim compare
        // against.
        if (!Pending()) SaveWorkBuffer();
    }();
    EndWrite(161, fb, rec);
}

void IFDriver::IFDAddRec() { OpV(16398, false, [&] { AddPrim(); }); }

// Moves the index entries from the old to the new keys and counts those moved in changed, so that
// the caller can take them back if writing the record fails later.
bool IFDriver::ChangeKeysPrim(int& changed) {
    Sub s(169);
    changed = 0;
    for (Word k = 1; k <= NrOfKeys; ++k) {
        const IFDKeyStr nk = BuildKey(WorkBuffer, k), ok = BuildKey(SaveBuffer, k);
        if (nk == ok) continue;
        if (!ChangeKeyPrim(k, WorkRefNr, ok, nk)) {
            if (MaxErrorClass == 1) {
                // Only after a class 1 failure are the finished keys taken back. The class is 0
                // during the undo and at least 1 afterwards, so the failure stays pending and a
                // class 4 from the undo is not lowered.
                MaxErrorClass = 0;
                UndoKeyChanges(changed);
                MaxErrorClass = std::max<Integer>(MaxErrorClass, 1);
            }
            return false;
        }
        ++changed;
    }
    return true;
}

// Finds the moved keys again by comparing work and save buffer in the same order: if keys 1, 3 and
// 4 differ and 4 failed, changed is 2 and the loop restores 1 and 3. Neither buffer may be altered
// between the change and this call.
void IFDriver::UndoKeyChanges(int changed) {
    Sub s(168);
    int undone = 0;
    for (Word k = 1; k <= NrOfKeys && undone < changed; ++k) {
        const IFDKeyStr nk = BuildKey(WorkBuffer, k), ok = BuildKey(SaveBuffer, k);
        if (nk == ok) continue;
        const auto st = IsamSaveStatus();
        IsamClearStatus();
        // As in a forward change, the entry to keep is added before the other is deleted. If
        // either step fails the index no longer matches the record, hence class 4.
        bool good = biAddKey(k, WorkRefNr, ok) == 0;
        if (good) good = biDeleteKey(k, WorkRefNr, nk) == 0;
        if (!good) {
            Err(24642, 1, k, WorkRefNr, 4);
            return;
        }
        IsamRestoreStatus(st);
        ++undone;
    }
    if (undone < changed) Err(28690, 2);
}

// Writes the edited work buffer over the record it came from. The save buffer holds the state as
// read and is used twice: to find which keys changed and, on a network, to notice that another
// station changed the record meanwhile.
void IFDriver::ChangePrim() {
    Sub s(170);
    if (WorkRefNr <= 0) return Err(28691, 1);
    if (NotLive(WorkBuffer)) return Err(28692, 2);
    // Nothing was edited, so there is no lock, no write and no error.
    if (CompareWorkSave()) return;
    bool keysChanged = false;
    for (Word k = 1; k <= NrOfKeys && !keysChanged; ++k)
        keysChanged = BuildKey(WorkBuffer, k) != BuildKey(SaveBuffer, k);
    bool fb = false;
    Integer rec = 0;
    bool addInstead = false;
    [&] {
        if (Net) {
            // The record is locked in any case, the whole file block only if keys move, the length
            // can vary or relations are checked. A plain edit therefore leaves other stations free
            // to work.
            if (!LockFBAndRec(keysChanged || VarRec || CheckRelations, fb, WorkRefNr, rec)) return;
            const Integer keepTempRef = TempRefNr;
            const int c = biGetRec(WorkRefNr);
            // The re-read touches the current record number; it is set back to the record being
            // changed.
            WorkRefNr = SaveRefNr;
            if (c == 0) {
                // The record now in the file differs from the one that was read, so writing would
                // overwrite someone else's change. 12309 is reported and, with
                // ActBuffersOnDataChange, the current record replaces the user's edits.
                if (!CompareSaveTemp()) {
                    if (ActBuffersOnDataChange) CopyTempBuffer();
                    return Err(12309, 5, 0, WorkRefNr);
                }
                // The file already holds just what was to be written.
                if (CompareWorkTemp()) return;
            } else if (IsamErrorCode == 12289 && rec > 0 && !ExternLock && !ExternReadLock) {
                IsamClearStatus();
                DepUnLockFBAndRec(fb, rec);
                if (Ask(IURecDeleted)) addInstead = true;
                else Err(12289, 4, 0, WorkRefNr);
                return;
            } else {
                (void)keepTempRef;
                return EngErr(3, 0, TempRefNr);
            }
        }
        if (CheckRelations && !CheckRelationKeyExistance()) return;
        int changed = 0;
        if (keysChanged && !ChangeKeysPrim(changed)) return;
        if (biPutRec() != 0) {
            EngErr(6, 0, WorkRefNr);
            // The keys were moved first, so a record that could not be written must get its old
            // keys back.
            if (changed) UndoKeyChanges(changed);
            return;
        }
        if (!Pending()) SaveWorkBuffer();
    }();
    EndWrite(167, fb, rec);
    if (addInstead && !Pending()) {
        // The old number belongs to a deleted record; the new one is assigned by the add.
        WorkRefNr = -1;
        AddPrim();
    }
}

void IFDriver::IFDChangeRec() { OpV(16391, false, [&] { ChangePrim(); }); }

// Deletes the current record and then loads another one as pos asks: the neighbour, the first or
// the last record, or none. The order is locks, comparison with the file, dependents, keys,
// record, new position.
void IFDriver::DeletePrim(IFDPositions pos) {
    Sub s(186);
    // The record must be loaded and unedited, because its keys are built from the buffers and have
    // to be the ones in the index.
    if (!CompareWorkSave() || WorkRefNr != SaveRefNr) return Err(28752, 1, 0, WorkRefNr);
    if (WorkRefNr <= 0) return Err(28694, 2);
    bool fb = false;
    Integer rec = 0;
    const Integer delRef = WorkRefNr;
    [&] {
        if (Net) {
            if (!LockFBAndRec(true, fb, WorkRefNr, rec)) return;
            const int c = biGetRec(WorkRefNr);
            WorkRefNr = delRef;
            if (c != 0) {
                // Another station was faster. The aim is reached, so this counts as success, but
                // no new position is looked for.
                if (IsamErrorCode == 12289) {
                    IsamClearStatus();
                    pos = IPNone;
                    return;
                }
                return EngErr(3, 0, TempRefNr);
            }
            if (!CompareSaveTemp()) return Err(12309, 4, 0, delRef);
        }
        if (CheckDepExOnDelete) {
            IFDriverPtr dep = DependentExistPrim();
            if (Pending()) return;
            if (dep) return Err(12353, 5, 0, delRef);
        }
        {
            Sub k(184);
            for (Word kk = 1; kk <= NrOfKeys; ++kk) {
                if (hbiDeleteKey(kk) == 0) continue;
                // An entry that is already missing does not stop the delete. It is marked for the
                // dump, and the remaining keys follow.
                if (IsamDriverErrorClass() == 1) {
                    DS().PosErrorDelKey = true;
                    IsamClearStatus();
                    continue;
                }
                return EngErr(1, kk, delRef);
            }
        }
        Sub d(185);
        if (hbiDeleteRec() != 0) return EngErr(1, 0, delRef);
        SaveRefNr = TempRefNr = -1;
        if (pos == IPNone) return;
        // The number of the deleted record comes back for a while as the starting point of the
        // search; the save buffer still has its contents for building the key.
        WorkRefNr = SaveRefNr = delRef;
        const Word k = ActiveKeyNr;
        if (k > NrOfKeys) {
            const Integer sub[] = {0, 8, 9, 6, 7};
            return Err(28714, sub[pos], k);
        }
        if (k > 0) {
            Word sf = DS().GetActiveSubFunction();
            if (pos == IPNextRec || pos == IPPrevRec) {
                // The deleted entry is gone: the neighbour of its key in the direction asked for.
                Integer r = delRef;
                IFDKeyStr key = BuildKey(SaveBuffer, k);
                if (biFindKeyAndRef(k, r, key, pos == IPNextRec ? 1 : -1) == 0) GetRecAndSetKeyInfo(k, r, key);
                else EngErr(pos == IPNextRec ? 3 : 4, k);
            } else {
                Integer r = 0;
                IFDKeyStr key;
                // Forward from an empty key gives the first entry, backward from a cleared
                // position the last. The result of biClearKey is dropped; biPrevKey decides.
                const int c = pos == IPBOF ? biSearchKeyAndRef(k, r, key) : (biClearKey(k), biPrevKey(k, r, key));
                if (c == 0) GetRecAndSetKeyInfo(k, r, key);
                else EngErr(2, k);
            }
            DS().ResetSubFunction(sf);
        } else {
            // Without an active key the search runs by record numbers from the deleted one, from 0
            // for the first, or from the file length for the last.
            Integer r = delRef;
            bool found = false;
            if (pos == IPNextRec) found = iFindNextValidRec(r);
            else if (pos == IPPrevRec) found = iFindPrevValidRec(r);
            else if (pos == IPBOF) {
                r = 0;
                found = iFindNextValidRec(r);
            } else {
                Integer len = 0;
                biFileLen(len);
                r = len;
                found = iFindPrevValidRec(r);
            }
            IsamClearStatus();
            if (found) ReadSequ(r, 2);
            else Err(12357, 2);
        }
    }();
    // After a failure there is no current record either, even if the file still has it: it must be
    // read again before it can be changed or deleted.
    if (Pending() || pos == IPNone) WorkRefNr = SaveRefNr = -1;
    EndWrite(183, fb, rec);
}

void IFDriver::IFDDeleteRec(IFDPositions pos) { OpV(16397, pos != IPNone, [&] { DeletePrim(pos); }); }

// ---- relations -----------------------------------------------------------------------------
// A dependent's 32-bit field holds the automatic key of a master record: checks before add,
// change and delete, and the automatic reading of masters.

namespace {
// Follows the automatic links and marks the drivers reached. Reaching one twice gives true, for a
// circle and equally for two ways to the same master: A to B and C, both to D. A driver has one
// work buffer, so a second link would replace the record the first one read. The marks also end
// the recursion.
bool DfsDoubleLink(IFDriver& d) {
    for (const auto& r : d.RelationListPtr) {
        if (!r.AutomaticLink || !IFDValid(r.RelationDPtr)) continue;
        IFDriver& m = **r.RelationDPtr;
        if (m.LinkFlag) return true;
        m.LinkFlag = true;
        if (DfsDoubleLink(m)) return true;
    }
    return false;
}

bool AnyDoubleLink() {
    for (IFDriverPtr p : IFDRegistry()) {
        // The marks are cleared for each starting driver; what another start reached must not
        // count as a second visit.
        for (IFDriverPtr q : IFDRegistry())
            if (IFDValid(q)) (*q)->LinkFlag = false;
        if (!IFDValid(p)) continue;
        if (DfsDoubleLink(**p)) return true;
    }
    return false;
}

IFDKeyStr Link(Integer v) { return kv::detail::ZahlZuKeyStr(v); }
}  // namespace

// Checks a relation thoroughly before entering it, since later reads rely on it without testing.
// Master and dependent need distinct drivers, the master's key must be defined and unique, and one
// field or one derived key can serve only one relation.
bool IFDriver::SetRelationDriverPrim(IFDriverPtr mp, Word ak, Integer& derived, Word dk, bool automatic) {
    if (!IFDValid(mp)) return Err(24607, 1), false;
    IFDriver& m = **mp;
    if (&m == this) return Err(28734, 2), false;
    for (const auto& r : RelationListPtr)
        if (r.RelationDPtr == mp) return Err(28719, 3), false;
    if (ak == 0 || ak > m.NrOfKeys || !m.KeyDescr[ak - 1].Initialized) return Err(28759, 4, ak), false;
    if (m.KeyDescr[ak - 1].AllowDupKey) return Err(28758, 5, ak), false;
    // A master that looks for dependents before a delete needs an index on the dependent's field
    // to search in. IFDSetCheckDepExOnDelete makes the same demand when relations exist first.
    if (m.CheckDepExOnDelete && dk == 0) return Err(28750, 6), false;
    for (const auto& r : RelationListPtr) {
        if (r.DerivedKey == &derived) return Err(28768, 8), false;
        if (dk != 0 && r.DerivedKeyNr == dk) return Err(28769, 9, dk), false;
    }
    // The test below writes into the field: it must lie in the work buffer in either case.
    if (!FieldInBuffer(&derived) ||
        std::size_t(reinterpret_cast<Byte*>(&derived) - WorkBuffer) + 4 > BufferSize)
        return Err(28711, 11), false;
    if (dk != 0) {
        bool ok = dk <= NrOfKeys && KeyDescr[dk - 1].Initialized;
        // Here the derived key has to begin with the field, whereas an automatic key ends with its
        // number. Both extreme values are tried, and the first five key bytes must decode to them.
        for (Integer v : {Integer(0), Integer(2147483647)}) {
            if (!ok) break;
            std::memset(WorkBuffer, 1, BufferSize);
            std::memcpy(&derived, &v, 4);
            const IFDKeyStr key = BuildKey(WorkBuffer, dk);
            ok = key.size() >= 5 && kv::detail::KeyStrZuZahl(key.substr(0, 5)) == v;
        }
        RestoreWorkBuffer();
        if (!ok) return Err(28729, 10, dk), false;
    }
    bool ok = true;
    // The master's key must consist of the automatic number alone. A buffer filled with one byte
    // value shows it without knowing the field's place: wherever the four bytes lie they read
    // 01010101 or 7F7F7F7F, and the key must be exactly the link text of that number.
    for (Byte fill : {Byte(0x01), Byte(0x7F)}) {
        std::memset(m.WorkBuffer, fill, m.BufferSize);
        const Integer v = fill == 0x01 ? 0x01010101 : 0x7F7F7F7F;
        if (m.BuildKey(m.WorkBuffer, ak) != Link(v)) ok = false;
    }
    m.RestoreWorkBuffer();
    if (!ok) return Err(28753, 12, ak), false;
    RelationDescRec r;
    r.RelationDPtr = mp;
    r.RelationAutoKeyNr = ak;
    r.DerivedKey = &derived;
    r.DerivedKeyNr = dk;
    r.AutomaticLink = automatic;
    RelationListPtr.push_back(r);
    // The test walks the relation lists, so the new entry has to be in place first and is taken
    // out again if it closes a circle or makes a second way to a master.
    if (automatic && AnyDoubleLink()) {
        RelationListPtr.pop_back();
        return Err(28720, 13), false;
    }
    return true;
}

void IFDriver::IFDSetRelationDriver(IFDriverPtr m, Word ak, Integer& derived, Word dk, bool automatic) {
    OpV(4139, false, [&] { SetRelationDriverPrim(m, ak, derived, dk, automatic); });
}

void IFDriver::IFDRemoveRelationDriver(IFDriverPtr m) {
    OpV(4155, false, [&] {
        if (!IFDValid(m)) return Err(24607, 1);
        auto it = std::find_if(RelationListPtr.begin(), RelationListPtr.end(),
                               [&](const RelationDescRec& r) { return r.RelationDPtr == m; });
        if (it == RelationListPtr.end()) return Err(12338, 2);
        RelationListPtr.erase(it);
    });
}

void IFDriver::IFDGetRelationDescrRec(IFDriverPtr m, RelationDescRec& out) {
    OpV(4213, false, [&] {
        if (!IFDValid(m)) return Err(24607, 1);
        for (const auto& r : RelationListPtr)
            if (r.RelationDPtr == m) {
                out = r;
                return;
            }
        Err(12338, 2);
    });
}

void IFDriver::IFDSetCheckRelations(bool c) { OpV(4216, false, [&] { CheckRelations = c; }); }
bool IFDriver::IFDGetCheckRelations() { return Op<bool>(4217, false, false, [&] { return CheckRelations; }); }

void IFDriver::IFDSetCheckDepExOnDelete(bool c) {
    OpV(4220, false, [&] {
        if (c)
            for (IFDriverPtr p : IFDRegistry())
                if (IFDValid(p))
                    for (const auto& r : (*p)->RelationListPtr)
                        if (r.RelationDPtr == IFDAdresse && r.DerivedKeyNr == 0) return Err(28751, 1);
        CheckDepExOnDelete = c;
    });
}
bool IFDriver::IFDGetCheckDepExOnDelete() {
    return Op<bool>(4221, false, false, [&] { return CheckDepExOnDelete; });
}

IFDriverPtr IFDriver::IFDDependentExist() {
    return Op<IFDriverPtr>(4165, false, nullptr, [&] { return DependentExistPrim(); });
}

LastLinkResult IFDriver::IFDGetLastLinkOp() {
    return Op<LastLinkResult>(4154, false, LinkHardError, [&] { return LastLinkOp; });
}

void IFDriver::IFDGetRelations() {
    const bool keep = FollowLinks;
    // The body only checks that a record is loaded. Reading the masters is the work of
    // ExitFunction, which needs FollowLinks; the old setting returns on a throw too.
    FollowLinks = true;
    try {
        OpV(16467, true, [&] {
            if (WorkRefNr <= 0) Err(28715, 1);
        });
    } catch (...) {
        FollowLinks = keep;
        throw;
    }
    FollowLinks = keep;
}

bool IFDriver::CheckRelationKeyExistance() {
    Sub s(210);
    bool ok = true;
    for (const auto& r : RelationListPtr) {
        // A field of 0 means that the record names no master, so there is nothing to check.
        if (!r.DerivedKey || *r.DerivedKey == 0) continue;
        if (!IFDValid(r.RelationDPtr)) {
            DS().PushError(r.RelationDPtr, -1, 24607, 0, 0, 1);
            ok = false;
            break;
        }
        IFDriver& m = **r.RelationDPtr;
        m.OpenIFD(true);
        if (Pending()) {
            ok = false;
            break;
        }
        // While locks are held the master must not put a question to the user, so its answer is
        // replaced by "no" and moved back right after the lookups.
        FuncUserYesNo keep = std::move(m.FuncYesNoRequest);
        m.FuncYesNoRequest = [](const IFDDriverName&, IFDUserMsgType) { return false; };
        auto exists = [&](Integer v) {
            bool found = false;
            const int c = m.biSubKeyExists(r.RelationAutoKeyNr, Link(v), found);
            // The two failures get their own numbers: 12373 when a lock prevented the lookup,
            // 12372 when the master is missing. IsamFehlerArt turns them into kinds 7 and 6 if
            // their class is 1.
            if (c == 2) DS().PushError(r.RelationDPtr, -1, 12373, r.RelationAutoKeyNr, 0, 3);
            else if (c == 1 || (c == 0 && !found)) DS().PushError(r.RelationDPtr, -1, 12372, r.RelationAutoKeyNr, 0, 2);
            else if (c > 2) DS().PushError(r.RelationDPtr, -1, IsamErrorCode, r.RelationAutoKeyNr, 0, 4);
            return c == 0 && found;
        };
        bool good = exists(*r.DerivedKey);
        if (good && r.SecondaryLink && *r.SecondaryLink != 0) good = exists(*r.SecondaryLink);
        m.FuncYesNoRequest = std::move(keep);
        if (!good) {
            ok = false;
            break;
        }
    }
    // Opening the masters may have closed this set for want of handles, and the write that follows
    // needs it open.
    if (!Pending()) OpenIFD(false);
    return ok && !Pending();
}

// Returns the first driver found with a record that refers to the current one. An error also ends
// the search with a handle, so callers look at Pending first and only then at the result.
IFDriverPtr IFDriver::DependentExistPrim() {
    Sub s(196);
    IFDriverPtr result = nullptr;
    for (IFDriverPtr p : IFDRegistry()) {
        if (p == IFDAdresse || !IFDValid(p) || result) continue;
        IFDriver& d = **p;
        for (const auto& r : d.RelationListPtr) {
            if (r.RelationDPtr != IFDAdresse) continue;
            if (r.DerivedKeyNr == 0) {
                Err(28731, 1, 0, WorkRefNr);
                result = p;
                break;
            }
            // The key of the saved master record is the link text, with which the dependent's
            // derived key has to begin.
            const IFDKeyStr key = BuildKey(SaveBuffer, r.RelationAutoKeyNr);
            d.OpenIFD(false);
            if (Pending()) {
                result = p;
                break;
            }
            bool found = false;
            int c = d.biSubKeyExists(r.DerivedKeyNr, key, found);
            // Nothing refers through the main field. If the dependent has a secondary field its
            // index is searched too, and without such an index the question cannot be answered.
            if ((c == 1 || (c == 0 && !found)) && r.SecondaryLink) {
                if (r.SecDerivedKeyNr == 0) {
                    Err(28732, 1, 0, WorkRefNr);
                    result = p;
                    break;
                }
                IsamClearStatus();
                c = d.biSubKeyExists(r.SecDerivedKeyNr, key, found);
            }
            if (c == 0 && found) {
                result = p;
                break;
            }
            if (c == 1 || c == 0) {
                IsamClearStatus();
                continue;
            }
            EngErr(1);
            result = p;
            break;
        }
    }
    const auto st = IsamSaveStatus();
    const Integer keepMax = MaxErrorClass;
    // The loop in OpenFilePrim runs only while nothing is pending, so an earlier error is set
    // aside to let this set open again. The larger class stands afterwards.
    MaxErrorClass = 0;
    OpenIFD(false);
    MaxErrorClass = std::max(MaxErrorClass, keepMax);
    if (!IsamSuccess) IsamRestoreStatus(st);
    return result;
}

int IFDriver::FindPrimForLink(Word k, const IFDKeyStr& key) {
    // The class of what this read pushed (the stack may be full, so its count tells nothing).
    const Integer before = MaxErrorClass;
    // Starts from 0 so that the class left at the end comes from this read alone: 0 is found, 1
    // not found, 2 a lock conflict and above that a hard error. The earlier class is merged in
    // afterwards.
    MaxErrorClass = 0;
    PositionedRead(175, k, [&](Integer& r, IFDKeyStr& kk) {
        r = 0;
        kk = key;
        return biFindKey(k, r, kk);
    });
    const Integer c = MaxErrorClass;
    MaxErrorClass = std::max(before, c);
    return int(c);
}

int IFDriver::FindPrimLeaveBuffers(Word k, const IFDKeyStr& key) {
    // The record lands in the temp buffer only; the work buffer keeps its record and its number.
    const Integer keepWork = WorkRefNr;
    IsamDriverLeaveBuffers = true;
    const int c = FindPrimForLink(k, key);
    IsamDriverLeaveBuffers = false;
    WorkRefNr = keepWork;
    return c;
}

void IFDriver::CopyTempToSecBuffer() {
    // If the secondary buffer is the temp buffer itself, the record is there already and only its
    // length has to be noted.
    SecondaryLinkLen = VarRec ? TempLen : DatSLen;
    if (SecondaryLinkBuffer && SecondaryLinkBuffer != TempBuffer)
        std::memcpy(SecondaryLinkBuffer, TempBuffer, std::min(SecondaryLinkLen, BufferSize));
}

// Reads the masters of the record just loaded and then, recursively, the masters of each one read.
// Results go to LastLinkOp and not to the caller's error state: a class up to 2 is forgiven, a
// higher one ends the walk. SetRelationDriverPrim refuses automatic circles, so the recursion
// comes to an end.
void IFDriver::GetRelationData() {
    int& worst = gWorstLinkResult;
    for (const auto& r : RelationListPtr) {
        if (worst >= 7) break;
        if (!r.AutomaticLink) continue;
        if (!IFDValid(r.RelationDPtr)) {
            DS().PushError(r.RelationDPtr, -1, 24607, 0, 0, 1);
            return;
        }
        IFDriver& m = **r.RelationDPtr;
        m.OpenIFD(true);
        if (Pending()) {
            m.LastLinkOp = LinkUnDef;
            // A master that cannot be opened for a mild reason is passed over with an undefined
            // link result, and the next relation is tried.
            if (MaxErrorClass <= 2) MaxErrorClass = 0;
            else m.LastLinkOp = LinkHardError;
            worst = std::max<int>(worst, m.LastLinkOp);
            if (MaxErrorClass > 2) return;
            continue;
        }
        m.SetExternLockData();  // locks the caller holds on the master stay in place
        LastLinkResult res;
        bool followed = false;
        if (!r.DerivedKey || *r.DerivedKey == 0) {
            res = LinkNotReq;
        } else {
            const int c = m.FindPrimForLink(r.RelationAutoKeyNr, Link(*r.DerivedKey));
            // The class of the read becomes the link result. Only a record really found lets the
            // walk go on to the secondary link and to the master's own masters.
            res = c == 0 ? LinkOk : c == 1 ? LinkFailed : c == 2 ? LinkLockError : LinkHardError;
            followed = c == 0;
        }
        if (followed && r.SecondaryLink && *r.SecondaryLink != 0 && MaxErrorClass <= 2) {
            // The second record goes to the secondary buffer, so the master's work buffer keeps
            // the one for the main field.
            const int c = m.FindPrimLeaveBuffers(r.RelationAutoKeyNr, Link(*r.SecondaryLink));
            if (c == 0) m.CopyTempToSecBuffer();
            else res = c == 1 ? LinkSecondaryFailed : c == 2 ? LinkSecondaryLockError : LinkSecondaryHardError;
        }
        m.LastLinkOp = res;
        worst = std::max<int>(worst, res);
        m.ExternLock = m.ExternReadLock = false;
        // The failed link was recorded just above. Clearing the class keeps a missing master from
        // turning a successful read into a failed one.
        if (MaxErrorClass <= 2) MaxErrorClass = 0;
        if (MaxErrorClass > 2) return;
        if (followed) m.GetRelationData();
    }
}

RelationDescRec* IFDriver::RelationTo(IFDriverPtr mp) {
    if (!IFDValid(mp)) {
        Err(24607, 1);
        return nullptr;
    }
    for (auto& r : RelationListPtr)
        if (r.RelationDPtr == mp) return &r;
    Err(12338, 2);
    return nullptr;
}

// Reads one master on request, automatic or not. In contrast to GetRelationData a missing master
// stays pending as an error, and a field value of 0 is looked up like other values.
void IFDriver::IFDGetRelationTo(IFDriverPtr mp, bool second) {
    OpV(16503, false, [&] {
        if (WorkRefNr <= 0) return Err(28715, 1);
        RelationDescRec* r = RelationTo(mp);
        if (!r) return;
        IFDriver& m = **mp;
        m.OpenIFD(false);
        if (Pending()) return;
        if (second && !r->SecondaryLink) return Err(28762, 2);
        if (!second && !r->DerivedKey) return;
        const IFDKeyStr key = Link(second ? *r->SecondaryLink : *r->DerivedKey);
        if (second) m.FindPrimLeaveBuffers(r->RelationAutoKeyNr, key);
        else m.FindPrimForLink(r->RelationAutoKeyNr, key);
    });
}

Word IFDriver::IFDGetRelationKeyNr(IFDriverPtr mp) {
    return Op<Word>(4160, false, 0, [&]() -> Word {
        const RelationDescRec* r = RelationTo(mp);
        return r ? r->RelationAutoKeyNr : 0;
    });
}

Word IFDriver::IFDGetDerivedKeyNr(IFDriverPtr mp) {
    return Op<Word>(4161, false, 0, [&]() -> Word {
        const RelationDescRec* r = RelationTo(mp);
        return r ? r->DerivedKeyNr : 0;
    });
}

void IFDriver::IFDGetDerivedKeyAndNr(IFDriverPtr mp, IFDKeyStr& keyStr, Word& keyNr) {
    OpV(4212, false, [&] {
        const RelationDescRec* r = RelationTo(mp);
        if (!r) return;
        if (r->RelationAutoKeyNr == 0) {
            Err(28695, 3);
            DS().PushError(mp, -1, 28696, 0, 0, 3);
            return;
        }
        if (r->DerivedKeyNr == 0) {
            Err(28750, 4);
            DS().PushError(mp, -1, 28751, 0, 0, 4);
            return;
        }
        IFDriver& m = **mp;
        // Taken from the master's work buffer, so the master has to have the wanted record loaded.
        keyStr = m.BuildKey(m.WorkBuffer, r->RelationAutoKeyNr);
        keyNr = r->DerivedKeyNr;
    });
}

void IFDriver::IFDSetSecondaryRelation(IFDriverPtr mp, Integer& field, Word secDerivedKeyNr) {
    OpV(4156, false, [&] {
        if (RelationDescRec* r = RelationTo(mp)) {
            r->SecondaryLink = &field;
            r->SecDerivedKeyNr = secDerivedKeyNr;
        }
    });
}

void IFDriver::IFDSetRelationDriverLinkOption(IFDriverPtr mp, bool doLink) {
    OpV(4140, false, [&] {
        RelationDescRec* r = RelationTo(mp);
        if (!r) return;
        const bool old = r->AutomaticLink;
        r->AutomaticLink = doLink;
        // Switching on can create a second way to a master. The option is set first, because the
        // test reads it, and taken back if it fails.
        if (doLink && !old && AnyDoubleLink()) {
            r->AutomaticLink = old;
            Err(28720, 3);
        }
    });
}

bool IFDriver::IFDGetRelationDriverLinkOption(IFDriverPtr mp) {
    return Op<bool>(4163, false, false, [&] {
        const RelationDescRec* r = RelationTo(mp);
        return r && r->AutomaticLink;
    });
}

void IFDriver::IFDSetLinkOptionByte(IFDriverPtr mp, Byte option) {
    OpV(4209, false, [&] {
        if (RelationDescRec* r = RelationTo(mp)) r->LinkOptionByte = option;
    });
}

Byte IFDriver::IFDGetLinkOptionByte(IFDriverPtr mp) {
    return Op<Byte>(4210, false, 0, [&]() -> Byte {
        const RelationDescRec* r = RelationTo(mp);
        return r ? r->LinkOptionByte : 0;
    });
}

// Tells whether the master's buffer still holds the record this driver's field points to. Both
// sides are compared as key texts, so an edit of the field or another read on the master makes it
// false.
bool IFDriver::IFDCheckLinkOk(IFDriverPtr mp, bool second) {
    return Op<bool>(4153, false, false, [&] {
        const RelationDescRec* r = RelationTo(mp);
        if (!r) return false;
        IFDriver& m = **mp;
        if (!second) {
            if (m.WorkRefNr <= 0 || !r->DerivedKey) return false;
            return m.BuildKey(m.WorkBuffer, r->RelationAutoKeyNr) == Link(*r->DerivedKey);
        }
        if (!r->SecondaryLink || !m.SecondaryLinkBuffer) return false;
        return m.BuildKey(m.SecondaryLinkBuffer, r->RelationAutoKeyNr) == Link(*r->SecondaryLink);
    });
}

// Steps through the masters: null gives the first, a master gives the one after it, and the last
// gives null. The relation list must not change during such a walk, and a handle not in it is an
// error.
IFDriverPtr IFDriver::IFDGetNextRelationDriver(IFDriverPtr mp) {
    return Op<IFDriverPtr>(94, false, nullptr, [&]() -> IFDriverPtr {
        if (!mp) return RelationListPtr.empty() ? nullptr : RelationListPtr.front().RelationDPtr;
        const RelationDescRec* r = RelationTo(mp);
        if (!r) return nullptr;
        const std::size_t i = std::size_t(r - RelationListPtr.data()) + 1;
        return i < RelationListPtr.size() ? RelationListPtr[i].RelationDPtr : nullptr;
    });
}

IFDriverPtr IFDriver::IFDGetNextDependentDriver(IFDriverPtr dp) {
    return Op<IFDriverPtr>(4211, false, nullptr, [&]() -> IFDriverPtr {
        const auto& reg = IFDRegistry();
        std::size_t i = 0;
        if (dp) {
            if (!IFDValid(dp)) {
                DS().PushError(dp, -1, 24607, 0, 0, 1);
                return nullptr;
            }
            auto it = std::find(reg.begin(), reg.end(), dp);
            if (it == reg.end()) return nullptr;
            i = std::size_t(it - reg.begin()) + 1;
        }
        // Continues behind dp in the registry, so passing the last result back in walks through
        // the dependents. An invalid registry entry ends the walk with an error; its step is 2 for
        // the first entry looked at and 3 for a later one.
        for (const std::size_t first = i; i < reg.size(); ++i) {
            IFDriverPtr p = reg[i];
            if (!IFDValid(p)) {
                DS().PushError(p, -1, 24607, 0, 0, i == first ? 2 : 3);
                return nullptr;
            }
            for (const auto& r : (*p)->RelationListPtr)
                if (r.RelationDPtr == IFDAdresse) return p;
        }
        return nullptr;
    });
}

namespace {
// Depth-first along the relations (all, or only automatic ones); the visited set guards against
// cycles of relations that are not automatic.
bool ReachesMaster(IFDriver& d, IFDriverPtr target, std::vector<IFDriver*>& seen) {
    if (std::find(seen.begin(), seen.end(), &d) != seen.end()) return false;
    seen.push_back(&d);
    for (const auto& r : d.RelationListPtr) {
        if (r.RelationDPtr == target) return true;
        if (IFDValid(r.RelationDPtr) && ReachesMaster(**r.RelationDPtr, target, seen)) return true;
    }
    return false;
}

// Searches depth-first along automatic links and switches off the one that leads straight to
// target. It returns the driver that owned that link, so the caller can switch it on again there;
// null means no automatic way exists.
IFDriverPtr CutAuto(IFDriver& d, IFDriverPtr target, std::vector<IFDriver*>& seen) {
    if (std::find(seen.begin(), seen.end(), &d) != seen.end()) return nullptr;
    seen.push_back(&d);
    for (auto& r : d.RelationListPtr) {
        if (!r.AutomaticLink) continue;
        if (r.RelationDPtr == target) {
            r.AutomaticLink = false;
            return d.IFDAdresse;
        }
        if (IFDValid(r.RelationDPtr))
            if (IFDriverPtr h = CutAuto(**r.RelationDPtr, target, seen)) return h;
    }
    return nullptr;
}
}  // namespace

bool IFDriver::IFDIsRelated(IFDriverPtr mp) {
    return Op<bool>(4206, false, false, [&] {
        if (!IFDValid(mp)) return Err(24607, 1), false;
        std::vector<IFDriver*> seen;
        return ReachesMaster(*this, mp, seen);
    });
}

bool IFDriver::IFDIsRootDriver() {
    return Op<bool>(4235, false, false, [&] {
        // True as soon as some driver has a relation to this one, that is, when it serves as a
        // master. Its own relations play no part.
        for (IFDriverPtr p : IFDRegistry())
            if (IFDValid(p))
                for (const auto& r : (*p)->RelationListPtr)
                    if (r.RelationDPtr == IFDAdresse) return true;
        return false;
    });
}

IFDriverPtr IFDriver::IFDCutAutoRelation(IFDriverPtr mp) {
    return Op<IFDriverPtr>(4162, false, nullptr, [&]() -> IFDriverPtr {
        if (!IFDValid(mp)) return Err(24607, 1), nullptr;
        std::vector<IFDriver*> seen;
        return CutAuto(*this, mp, seen);
    });
}

Byte* IFDriver::IFDGetSecondaryLinkBuffer() {
    return Op<Byte*>(4174, false, nullptr, [&] { return SecondaryLinkBuffer; });
}
// The buffer stays the caller's and must hold up to BufferSize bytes, which CopyTempToSecBuffer
// may write. With null nothing is copied and IFDCheckLinkOk answers false for the secondary link.
void IFDriver::IFDSetSecondaryLinkBuffer(Byte* buffer) { OpV(4175, false, [&] { SecondaryLinkBuffer = buffer; }); }
void IFDriver::IFDResetSecondaryLinkBuffer() { OpV(4176, false, [&] { SecondaryLinkBuffer = TempBuffer; }); }
Word IFDriver::IFDGetSecondaryLinkLen() { return Op<Word>(4177, false, 0, [&] { return SecondaryLinkLen; }); }
