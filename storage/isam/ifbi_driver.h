// Block driver: one indexed record file set with its description and the caller's record
// buffers; every engine operation is retried while IsLockError says so.
#pragma once

#include "storage/isam/isam_engine.h"

#include <functional>
#include <string>
#include <vector>

// Second argument of FuncUserYesNo. The callback gets the driver name and one of these values and
// answers with a bool.
enum IFDUserMsgType {
    IUNone,
    IULockViolation,
    IULockRec,
    IULockFile,
    IURecDeleted,
    IUIndexDefect,
    IUFileNotExist,
    IUDriveNotReady,
    IUNoPathOrDriveNotReady,
};

// Tells a ReXUserProc which phase a call belongs to. The same callback serves the three phases, so
// it has to branch on this value.
enum ReXCallType { ReXFirst, ReXPerform, ReXFinal };

using IFDDriverName = std::string;  // at most 40 characters
using FuncUserYesNo = std::function<bool(const IFDDriverName&, IFDUserMsgType)>;
#include "storage/key_builder.h"  // FuncBuildKey: (record, key number) -> IFDKeyStr, shared with the layouts
using ReXUserProc =
    std::function<void(const IFDDriverName&, ReXCallType, int keyNr, Integer read, Integer written, const void* rec, Word len)>;

// Describes one key of the file set. The defaults stand for an empty slot: Initialized is false
// and KeyLen is 0. KeyLen is a Byte, so a key can't be declared longer than 255.
struct KeyDescriptorDef {
    bool Initialized = false;
    Byte KeyLen = 0;
    bool AllowDupKey = false;
    bool AutoKey = false;
    Integer Initial = 0;
    Integer Increment = 0;
    Word PCodeLen = 0;
    // Like KeyNamePtr below, a bare pointer that the struct neither copies nor frees. What it
    // points at has to outlive the descriptor and its copies in KeyDescr.
    void* PCodePtr = nullptr;
    const char* KeyNamePtr = nullptr;
};

// Engine-wide values of the drivers.
extern Word IsamDriverRetryCounter;  // read and advanced by IsLockError
extern int IsamDriverWaitBase;       // milliseconds, 30 at start
extern bool IsamDriverLeaveBuffers;  // the next hbiGetRec leaves the buffers alone
// Upper bound of attempts of one driver call, also when Retries asks for retrying without end.
constexpr int IsamDriverMaxAttempts = 1000;

// Abstract, since IsLockError has no body here; a derived driver supplies the retry decision.
// Copying is deleted because a copy would share the file block pointer and the three raw record
// buffers with its source.
class IFbiDriver {
public:
    IFbiDriver() = default;
    // Virtual so that a derived driver can be deleted through this type. It is defaulted: it
    // doesn't call Destroy, close the file block or free the record buffers, so those steps belong
    // to whoever set them up.
    virtual ~IFbiDriver() = default;
    IFbiDriver(const IFbiDriver&) = delete;
    IFbiDriver& operator=(const IFbiDriver&) = delete;

    // Null until a file block has been assigned.
    IsamFileBlockPtr FileBlockPtr = nullptr;
    std::string FileName;
    IFDDriverName DriverName;
    bool Save = false, Net = false, ReadOnly = false, AllReadOnly = false, VarRec = false;
    Word DatSLen = 0;
    Word NrOfKeys = 0;
    std::vector<KeyDescriptorDef> KeyDescr;
    // The three buffers start as null and are plain pointers. They need memory behind them before
    // record data can go through them.
    Byte* WorkBuffer = nullptr;
    Byte* TempBuffer = nullptr;
    Byte* SaveBuffer = nullptr;
    Word BufferSize = 0;
    Integer WorkRefNr = -1, TempRefNr = -1, SaveRefNr = -1;
    Word ReadWorkLen = 65520, WriteWorkLen = 0, WorkLen = 0, TempLen = 0, SaveLen = 0;
    FuncUserYesNo FuncYesNoRequest;
    FuncBuildKey UserBuildKey;
    ReXUserProc ProcReXUser;
    Word Retries = 0;
    bool MitMem = false;

    // Not virtual: an Init in a derived class hides this one, and a call through an IFbiDriver
    // pointer still lands here and reports true.
    bool Init() { return true; }
    // Empty hook for derived classes. Unlike Init it is virtual, so a call through the base type
    // reaches the override.
    virtual void Destroy() {}
    // Retry decision after a failed engine call; supplied by the driver shell.
    virtual bool IsLockError() = 0;
    virtual IFDKeyStr BuildKey(const void* datS, int keyNr);
    virtual int biRebuild();

    Integer CheckIFDriver() const;

    int biOpenFileBlock();
    int biCreateFileBlock();
    int biCloseFileBlock();
    int biDeleteFileBlock();
    void biFlushBuffer();
    int biGetRec(Integer refNr);
    int biAddRec();
    int biPutRec();
    int biDeleteRec();

    // The key is const here, so the caller's key stays as it was and just the reference number can
    // come back. The search and step calls below take the key by reference because the entry they
    // land on may carry another key.
    int biFindKey(int keyNr, Integer& userDatRef, const IFDKeyStr& userKey);
    int biSearchKey(int keyNr, Integer& userDatRef, IFDKeyStr& userKey);
    // The engine's IsamFindKeyAndRef reads a direction of 1 or more as the next entry after a
    // miss, a negative one as the previous entry, and 0 as exact match or error.
    int biFindKeyAndRef(int keyNr, Integer& userDatRef, IFDKeyStr& userKey, int notFoundSearchDirection);
    int biSearchKeyAndRef(int keyNr, Integer& userDatRef, IFDKeyStr& userKey);
    int biNextKey(int keyNr, Integer& userDatRef, IFDKeyStr& userKey);
    int biPrevKey(int keyNr, Integer& userDatRef, IFDKeyStr& userKey);
    int biNextDiffKey(int keyNr, Integer& userDatRef, IFDKeyStr& userKey);
    int biPrevDiffKey(int keyNr, Integer& userDatRef, IFDKeyStr& userKey);
    int biClearKey(int keyNr);
    // Reference number and key are both input. Where a key allows duplicates, the engine needs the
    // pair to pick out one entry.
    int biDeleteKey(int keyNr, Integer userDatRef, const IFDKeyStr& userKey);
    int biDeleteAllKeys(int keyNr);
    int biAddKey(int keyNr, Integer userDatRef, const IFDKeyStr& userKey);
    // The answer comes back in found and the int tells how the call went, so a failed call can be
    // told from an absent key.
    int biKeyExists(int keyNr, Integer userDatRef, const IFDKeyStr& userKey, bool& found);
    int biSubKeyExists(int keyNr, const IFDKeyStr& userKey, bool& found);
    int biUsedKeys(Integer& uk, int keyNr);
    int biGetApprRelPos(int keyNr, Word& relPos, Word scale, const IFDKeyStr& userKey, Integer userDatRef);
    int biGetApprKeyAndRef(int keyNr, Word relPos, Word scale, IFDKeyStr& userKey, Integer& userDatRef);

    int biUsedRecs(Integer& ur);
    int biFreeRecs(Integer& fr);
    int biFileLen(Integer& fl);

    int biLockFileBlock();
    int biReadLockFileBlock();
    int biUnLockFileBlock();
    int biLockRec(Integer rec);
    int biUnLockRec(Integer rec);
    int biUnLockAllRecs();
    bool biRecIsLocked(Integer rec, bool peek);
    bool biaRecIsLocked(bool peek);
    bool biFileBlockIsLocked(bool peek);
    bool biFileBlockIsReadLocked(bool peek);
    Integer biMinimumDatKeys(Int64 space, bool peek);
    Integer biKeyRecordSize(bool peek);
    Integer biDatRecordSize(bool peek);
    Word biGetInternalDialogID();

    int hbiGetRec(Integer refNr);
    int hbiDeleteRec();
    int hbiAddKey(int keyNr);
    int hbiDeleteKey(int keyNr);
    void CopyTempBuffer();
    void SaveWorkBuffer();
    void ResetUserWorkLen();
    Integer iGetStartingLongInt(Integer refNr, Integer& buf);
    bool iThisRecIsValid(Integer nRef);
    bool iFindNextValidRec(Integer& nRef);
    bool iFindPrevValidRec(Integer& pRef);
    void iStartReXUserProc();
    void iStopReXUserProc();

protected:
    // Runs op until it succeeds or IsLockError declines; the error class of the outcome.
    template <class Op>
    int Retry(Op op, bool lockOp);
    // Returned by value, so the list stays usable when KeyDescr changes afterwards.
    std::vector<IsamKeyDef> KeyList() const;
};

// Routines outside the class.
Integer IsamDriverStart(int mode, int pageBuffers);
void IsamDriverStop();
std::string IsamDriverVersion();
bool IsamDriverCheck(bool peek);
void IsamDriverClearStatus();
bool IsamDriverCreateVRecBuffer(Word size);
void IsamDriverFreeVRecBuffer();
int IsamDriverErrorClass();
int IsamDriverClassOf(Integer code);
Integer IsamDriverErrorNumber(Integer n);
void IsamDriverWait(int n);
int IsamDriverPageBuffers();
