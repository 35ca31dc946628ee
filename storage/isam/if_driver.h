// Indexed file driver: one file set with named key definitions, three record buffers, lazy opening
// through the open-file ring, and the operation bracket that collects failures on the error stack
// and raises EDBError on severe ones.
#pragma once

#include "storage/isam/debug_stack.h"
#include "storage/isam/ifbi_driver.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

enum LastLinkResult {
    LinkUnDef,
    LinkOk,
    LinkNotReq,
    LinkSecondaryLockError,
    LinkLockError,
    LinkSecondaryFailed,
    LinkFailed,
    LinkSecondaryHardError,
    LinkHardError,
};

enum IFDPositions { IPNone, IPEOF, IPBOF, IPNextRec, IPPrevRec };
enum IFDStatusRestoreOption { ISNoAlternativ, ISPreferForward, ISOnlyForward, ISPreferBackward, ISOnlyBackward };

struct DStat {
    Word SaveSKeyNr = 0;
    Integer SaveSRefNr = 0;
    IFDKeyStr SaveSKey;
    IFDriverPtr SaveSDriverPtr = nullptr;
};

// A relation of this driver (the dependent) to a master driver.
struct RelationDescRec {
    IFDriverPtr RelationDPtr = nullptr;
    Word RelationAutoKeyNr = 0;
    Integer* DerivedKey = nullptr;
    Word DerivedKeyNr = 0;
    Integer* SecondaryLink = nullptr;
    Word SecDerivedKeyNr = 0;
    bool AutomaticLink = false;
    Byte LinkOptionByte = 0;
};

using BufferCompareFunc = std::function<bool(const void* s1, const void* s2, Word nrOfBytes)>;

constexpr Integer IFDSignature = 0x11915158;

class IFDriverLow : public IFbiDriver {
public:
    Integer Signature = 0;
    bool ExternLock = false;
    bool ExternReadLock = false;
    bool CreateOnFail = false;
    Word ActiveKeyNr = 0;
    IFDKeyStr LastUserKey;
    Integer LastKeyRef = 0;
    bool WorkBufferAllocated = false;
    bool ActBuffersOnDataChange = true;
    bool CheckRelations = false;
    bool CheckDepExOnDelete = false;
    bool FlushAfterWrite = false;
    Byte* SecondaryLinkBuffer = nullptr;
    Word SecondaryLinkLen = 0;
    BufferCompareFunc ProcCompBuffers;
    bool LinkFlag = false;
    LastLinkResult LastLinkOp = LinkUnDef;
    IFDriverPtr IFDAdresse = nullptr;
    std::vector<RelationDescRec> RelationListPtr;

    bool IsLockError() override;
    virtual void DisposeKeyDescr();

protected:
    std::vector<Byte> ownWork_, save_, temp_;
    std::vector<std::string> keyNames_;
    std::vector<int> autoKeyOfs_;  // offset of the automatic-key field in the work buffer, -1 none
    friend struct IFDShell;
};

class IFDriver : public IFDriverLow {
public:
    Word ifdAnzahl = 0;
    IFDriver() = default;
    ~IFDriver() override;

    bool Init(IFDriverPtr aIFDAdresse, const std::string& IDDriverName, const std::string& IDFileName, bool IDSave,
              bool IDNet, bool IDVarRec, bool IDCreateOnFail, Word IDDatSLen, Word IDNrOfKeys, Byte* IDWorkBuffer,
              Word IDBufferSize, FuncBuildKey IDProcKeyBuild, Word IDRetries);
    bool InitEMS(IFDriverPtr aIFDAdresse, const std::string& IDDriverName, const std::string& IDFileName, bool IDSave,
                 bool IDNet, bool IDVarRec, bool IDCreateOnFail, Word IDDatSLen, Word IDNrOfKeys, Byte* IDWorkBuffer,
                 Word IDBufferSize, FuncBuildKey IDProcKeyBuild, Word IDRetries);
    // Closes the file set and unregisters; false (28723 or a close error) leaves the driver intact.
    bool DestroyDriver();
    void Destroy() override { DestroyDriver(); }

    // Keys and settings.
    void IFDDefineKey(Word PKeyNr, Word PKeyLen, bool PAllowDupKey);
    void IFDSetKeyName(Word PKeyNr, const std::string& PKeyName);
    std::string IFDGetKeyName(Word PKeyNr);
    void IFDSetUserCompare(BufferCompareFunc ProcCompare);
    void IFDResetUserCompare();
    void IFDSetRetries(Word NrOfRetries);
    void IFDSetLockRetries(Word IDNrRetries, FuncUserYesNo IDUserAnswer);
    void IFDGetLockRetries(Word& IDNrRetries, FuncUserYesNo& IDUserAnswer);
    void IFDSetReadOnlyMode(bool IDReadOnly, bool IDAllReadOnly);
    void IFDSetActBuffersOnDataChange(bool Act);
    bool IFDGetActBuffersOnDataChange();
    void IFDSetFlushAfterWrite_(bool FlushMode);
    bool IFDGetFlushAfterWrite_();
    void IFDSetWriteWorkLen(Word Len);
    void IFDSetReadWorkLen(Word Len);
    Word IFDGetWorkLen();
    Word IFDGetTempLen();
    Word IFDGetSaveLen();
    Integer IFDGetWorkRefNr();
    Byte* IFDGetWorkBufferAddress();
    Byte* IFDGetTempBufferAddress();
    Byte* IFDGetSaveBufferAddress();
    std::string IFDGetDriverName();
    IFDKeyStr IFDGetLastUserKey();
    Integer IFDGetLastKeyRef();
    IFDKeyStr IFDBuildKeyWithNumber(Word KeyNr);
    void IFDRestoreWorkBuffer();
    void IFDClearWorkBuffer();
    void IFDClearWorkBufferUnused();

    // Automatic key values.
    void IFDSetAutoKey(Word AutoKeyNr, Integer& AutoKey);
    // The same for the 32-bit field at byte offset Ofs of the work buffer (a field of a packed
    // record, given by offsetof).
    void IFDSetAutoKeyAt(Word AutoKeyNr, std::size_t Ofs);
    void IFDSetAutoValues(Word AutoKeyNr, Integer InitValue, Integer IncValue);
    void IFDCreateAutoKey(Word KeyNr, const IFDKeyStr& MainLink, Integer& AutoKey, Integer InitValue, Integer IncValue);

    // Relations (this driver is the dependent).
    void IFDSetRelationDriver(IFDriverPtr RelationDPtr, Word RelationAutoKeyNr, Integer& DerivedKey,
                              Word DerivedKeyNr, bool AutomaticLink);
    void IFDRemoveRelationDriver(IFDriverPtr RelationDPtr);
    void IFDGetRelationDescrRec(IFDriverPtr RelationDPtr, RelationDescRec& RelDRec);
    void IFDSetCheckRelations(bool Check);
    bool IFDGetCheckRelations();
    void IFDSetCheckDepExOnDelete(bool Check);
    bool IFDGetCheckDepExOnDelete();
    IFDriverPtr IFDDependentExist();
    LastLinkResult IFDGetLastLinkOp();
    void IFDGetRelations();
    void IFDGetRelationTo(IFDriverPtr RelationDPtr, bool UseSecond);
    Word IFDGetRelationKeyNr(IFDriverPtr RelationDPtr);
    Word IFDGetDerivedKeyNr(IFDriverPtr RelationDPtr);
    void IFDGetDerivedKeyAndNr(IFDriverPtr RelationDPtr, IFDKeyStr& KeyStr, Word& KeyNr);
    void IFDSetSecondaryRelation(IFDriverPtr RelationDPtr, Integer& ISecondaryLink, Word ISecDerivedKeyNr);
    void IFDSetRelationDriverLinkOption(IFDriverPtr RelationDPtr, bool DoLink);
    bool IFDGetRelationDriverLinkOption(IFDriverPtr RelationDPtr);
    void IFDSetLinkOptionByte(IFDriverPtr RelationDPtr, Byte Option);
    Byte IFDGetLinkOptionByte(IFDriverPtr RelationDPtr);
    bool IFDCheckLinkOk(IFDriverPtr RelationDPtr, bool UseSecond);
    IFDriverPtr IFDGetNextRelationDriver(IFDriverPtr RelationDPtr);
    IFDriverPtr IFDGetNextDependentDriver(IFDriverPtr DependentDPtr);
    bool IFDIsRelated(IFDriverPtr RelationDPtr);
    bool IFDIsRootDriver();
    IFDriverPtr IFDCutAutoRelation(IFDriverPtr RelationDPtr);
    Byte* IFDGetSecondaryLinkBuffer();
    void IFDSetSecondaryLinkBuffer(Byte* Buffer);
    void IFDResetSecondaryLinkBuffer();
    Word IFDGetSecondaryLinkLen();

    // Keys of the index.
    void IFDClearKey(Word KeyNr);
    void IFDNextKey(Word KeyNr, Integer& UserDatRef, IFDKeyStr& UserKey);
    void IFDPrevKey(Word KeyNr, Integer& UserDatRef, IFDKeyStr& UserKey);
    void IFDSearchKey(Word KeyNr, Integer& UserDatRef, IFDKeyStr& UserKey);
    void IFDFindKey(Word KeyNr, Integer& UserDatRef, const IFDKeyStr& UserKey);
    void IFDFindKeyandRef(Word KeyNr, Integer& UserDatRef, IFDKeyStr& UserKey, int NotFoundSearchDirection);
    void IFDSearchKeyandRef(Word KeyNr, Integer& UserDatRef, IFDKeyStr& UserKey);
    void IFDNextDiffKey(Word KeyNr, Integer& UserDatRef, IFDKeyStr& UserKey);
    void IFDPrevDiffKey(Word KeyNr, Integer& UserDatRef, IFDKeyStr& UserKey);
    void IFDAddKey(Word KeyNr, Integer UserDatRef, const IFDKeyStr& UserKey);
    void IFDDeleteKey(Word KeyNr, Integer UserDatRef, const IFDKeyStr& UserKey);
    void IFDDeleteAllKeys(Word KeyNr);
    void IFDChangeKey(Word KeyNr, Integer UserDatRef, const IFDKeyStr& OldKey, const IFDKeyStr& NewKey);
    bool IFDKeyExists(Word KeyNr, Integer UserDatRef, const IFDKeyStr& UserKey);
    bool IFDSubKeyExists(Word KeyNr, const IFDKeyStr& UserKey);
    Integer IFDCountKeys(Word KeyNr, const IFDKeyStr& LowKey, const IFDKeyStr& HighKey, Integer MaxCount);
    void IFDGetApprRelPos(Word KeyNr, Word& RelPos, Word Scale, const IFDKeyStr& UserKey, Integer UserDatRef);
    void IFDGetApprKeyAndRef(Word KeyNr, Word RelPos, Word Scale, IFDKeyStr& UserKey, Integer& UserDatRef);

    // Locks.
    void IFDLockRec(Integer Rec);
    void IFDUnlockRec(Integer Rec);
    void IFDUnLockAllRecs();
    void IFDLockFileBlock();
    void IFDReadLockFileBlock();
    void IFDUnLockFileBlock();

    // Position.
    void IFDSetActiveKeyNr(Word KeyNr);
    Word IFDGetActiveKeyNr();
    void IFDSaveDriverStatus(Word KeyNr, DStat& DS);
    void IFDRestoreDriverStatus(DStat& DS, IFDStatusRestoreOption SR);

    // Records.
    void IFDGetRecByRefNr(Integer RefNr);
    void IFDFindRec(Word KeyNr, const IFDKeyStr& UserKey);
    void IFDSearchRec(Word KeyNr, const IFDKeyStr& UserKey);
    void IFDFindKeyAndRefRec(Word KeyNr, Integer UserRef, const IFDKeyStr& UserKey, int NotFoundSearchDirection);
    void IFDSearchKeyAndRefRec(Word KeyNr, Integer UserRef, const IFDKeyStr& UserKey);
    void IFDNextDiffRec(Word KeyNr, const IFDKeyStr& UserKey);
    void IFDPrevDiffRec(Word KeyNr, const IFDKeyStr& UserKey);
    void IFDFirstRec(Word KeyNr);
    void IFDLastRec(Word KeyNr);
    void IFDNextRec(Word KeyNr);
    void IFDPrevRec(Word KeyNr);
    void IFDGetFirstSequRec();
    void IFDGetLastSequRec();
    void IFDGetPrevSequRec();
    void IFDGetNextSequRec();
    void IFDGetSequRec(Integer RefNr, int NFSD);
    void IFDAddRec();
    void IFDChangeRec();
    void IFDDeleteRec(IFDPositions Position);

    // Files.
    void IFDOpenFile();
    void IFDCloseFile();
    void IFDCreateFile();
    void IFDDeleteFile();
    void IFDRebuildIndex();
    Word IFDGetInternalDialogID();
    Integer IFDMinimumDatKeys(Int64 Space);
    Integer IFDKeyRecordSize();
    Integer IFDDatRecordSize();
    Integer IFDFileLen();
    Integer IFDUsedRecs();
    Integer IFDFreeRecs();
    Integer IFDUsedKeys(Word KeyNr);
    void IFDSetReXUserProc(ReXUserProc IDReXUserProc);
    void IFDNoReXUserProc();
    bool FileIsClosedPrim() const { return FileBlockPtr == nullptr; }
    // Memory mode: the file set is read from and written to images of its files. Returns the Net
    // flag to hand back to WechselZuFile.
    bool WechselZuMem();
    // Leaves memory mode; with mitspeichern the changes are written to the files first. False when
    // that failed: the driver then stays in memory mode and keeps every change (engine status).
    bool WechselZuFile(bool altnet, bool mitspeichern);

    // Buffer helpers.
    void RestoreWorkBuffer();
    bool CompareWorkSave();
    bool CompareSaveTemp();
    bool CompareWorkTemp();
    bool FieldInBuffer(const void* field) const;
    void CopyTempToSecBuffer();

    // Open through the ring (not bracketed); the slot index or -1.
    void OpenIFD(bool relinkInProgress);
    int IsInOpenList() const;
    void CloseFilePrim(int slot = -1);

private:
    friend struct IFDShell;
    template <class R, class F>
    R Op(Word code, bool linkReq, R neutral, F f);
    template <class F>
    void OpV(Word code, bool linkReq, F f) {
        Op<int>(code, linkReq, 0, [&] { f(); return 0; });
    }
    void InitFunction(Word code);
    void ExitFunction(bool linkReq);
    bool CheckIFD(Integer subNr);
    void SetExternLockData();
    void Err(Integer err, Integer subNr, Word key = 0, Integer ref = 0, Integer cls = -1);
    void EngErr(Integer subNr, Word key = 0, Integer ref = 0, Integer cls = -1);
    bool KeyOk(Word keyNr, Integer subNr);
    bool Ask(IFDUserMsgType m);
    Word HandlesNeeded() const;

    void OpenFilePrim();
    void CreateFilePrim();
    void DeleteFilePrim();
    void RebuildPrim();
    bool CompareBuffers(const Byte* a, Word la, const Byte* b, Word lb);

    int LockFileBlockAndCheck();
    int ReadLockFileBlockAndCheck();
    int ResetLockStatus();
    bool LockFBAndRec(bool lockFB, bool& fbLocked, Integer lockRec, Integer& recLocked);
    void DepUnLockFBAndRec(bool& fbLocked, Integer& recLocked);
    bool RLFBInitSF(bool& rl, Word& sf, Word actSF);
    void LeaveRLExitSub(bool readLocked, Word sf);
    bool LockIsLeft();

    void GetRecAndSetKeyInfo(Word keyNr, Integer refNr, const IFDKeyStr& userKey);
    template <class F>
    void PositionedRead(Word sub, Word keyNr, F search);
    void NextPrevPrim(bool next, Word keyNr);
    bool FindSequRecStartPrim(Integer& found, int nfsd, bool tryOtherDir);
    void ReadSequ(Integer refNr, Integer subNr);
    bool CreateAKPrim(Word keyNr, const IFDKeyStr& mainLink, Integer& autoKey, Integer initValue, Integer incValue);
    void AddPrim();
    void ChangePrim();
    bool SetRelationDriverPrim(IFDriverPtr m, Word autoKeyNr, Integer& derived, Word derivedKeyNr, bool automatic);
    bool CheckRelationKeyExistance();
    IFDriverPtr DependentExistPrim();
    void GetRelationData();
    int FindPrimForLink(Word keyNr, const IFDKeyStr& key);
    int FindPrimLeaveBuffers(Word keyNr, const IFDKeyStr& key);
    RelationDescRec* RelationTo(IFDriverPtr m);
    bool ChangeKeysPrim(int& changed);
    void UndoKeyChanges(int changed);
    void DeletePrim(IFDPositions position);
    void EndWrite(Word sub, bool& fbLocked, Integer& recLocked);
    bool ChangeKeyPrim(Word keyNr, Integer ref, const IFDKeyStr& oldKey, const IFDKeyStr& newKey);
    bool DeleteKeyPrim(Word keyNr, Integer ref, const IFDKeyStr& key);
    template <class F>
    void KeyChangeLocked(Word sub, F change);
};

// Process-wide state of the shell.
extern bool IsamInitialized;
extern bool FunctionActive;
extern bool FollowLinks;
extern bool RaiseOnSevere;
extern bool ForcedShutdown;

bool IFDValid(IFDriverPtr p);
void IFDInitIsam(int mode, int pageBuffers, int slots);
void IFDExitIsam(std::string& text);
void IFDCloseAllFiles();
IFDriverPtr IFDFindDriverByName(const std::string& name);
void IFDSetDefaultUserAnswer(FuncUserYesNo callback);
void IFDSetFollowLinks(bool on);
bool IFDGetFollowLinks();
bool IFDFunktionAktiv();
bool IFDIstInitialisiert();
// The converted form of a driver name (a-z, 0x84, 0x94 upper-cased), at most 40 bytes.
std::string IFDConvertName(const std::string& name);
// Registered drivers in creation order.
const std::vector<IFDriverPtr>& IFDRegistry();
// Exit of the engine-wide bracket (also ends a utility).
void IFDExitEngineFunction(FunctionType ft);
// What stops the program after a severe error of an engine-wide operation or a link read. The
// default writes the error report (DBExitProc) and ends the program with exit code 1.
extern std::function<void()> IFDProgramHalt;
namespace kv::detail {
// The five-byte sortable key form of a 32-bit number (link string) and its decoding.
std::string ZahlZuKeyStr(Integer v);
Integer KeyStrZuZahl(const std::string& s);
}  // namespace kv::detail
// Program folder for InitEMS (default: the storage hooks' program folder).
extern std::function<std::string()> IFDProgramFolder;
