// Engine for indexed record file sets: a data file of fixed-length records (".DAT"), an index
// file with one B-tree per key (".IX") and a dialog file for shared access and as rollback
// journal (".DIA"). All operations report through the global engine status.
#pragma once

#include "platform/rtl/types.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr int IsamMaxKeys = 110;
constexpr int IsamMaxKeyLen = 50;
constexpr int IsamMaxPageItems = 62;
constexpr Integer IsamValidSign = 286873681;

// A key: up to 50 bytes (longer values are cut by the operations).
using IFDKeyStr = std::string;

struct IsamFileBlock;
using IsamFileBlockPtr = IsamFileBlock*;
// Stands for "no file set" in IsamEnter/IsamLeave (engine-wide operations).
inline IsamFileBlock* const IsamNoFileBlock = reinterpret_cast<IsamFileBlock*>(~std::uintptr_t{0});

// Engine status of the last operation. It is one set of plain globals, not guarded: the engine
// serves the take-over of old file sets and the drivers on them, which all run on one thread (the
// UI thread). A second thread must not call the engine while another one works with it.
extern bool IsamSuccess;
extern Integer IsamErrorCode;
extern Word IsamOsFunction;
extern Word IsamOsError;

struct IsamStatus {
    bool Success;
    Integer ErrorCode;
    Word OsFunction;
    Word OsError;
};
void IsamClearStatus();
IsamStatus IsamSaveStatus();
void IsamRestoreStatus(const IsamStatus& s);

// Engine start and stop: mode 0 single user, 2 network.
Integer IsamStartEngine(int mode, int pageBuffers);
void IsamStopEngine();
bool IsamEngineStarted();
int IsamEngineMode();
bool IsamEnter(IsamFileBlock* fb, int flags);
void IsamLeave(IsamFileBlock* fb);

// Lock timing (milliseconds).
extern int IsamLockTimeout;
extern int IsamDelayBetwLocks;
extern int IsamOpenFactor;
void IsamWarte(int ms);

// Extensions of the five file kinds (three characters each).
extern std::string IsamDatExtension;
extern std::string IsamIxExtension;
extern std::string IsamDiaExtension;
extern std::string IsamSavExtension;
extern std::string IsamMsgExtension;
// File name of a set part with its extension forced.
std::string IsamForceExtension(const std::string& name, const std::string& ext);

struct IsamKeyDef {
    int KeyLen;
    bool AllowDupKey;
};

// File sets.
void IsamMakeFileBlock(const std::string& name, Integer recLen, int nrOfKeys, const std::vector<IsamKeyDef>& keys);
IsamFileBlockPtr IsamOpenFileBlock(const std::string& name, bool readOnly, bool allReadOnly, bool save, bool net,
                                   bool memory);
void IsamCloseFileBlock(IsamFileBlockPtr& fb);
void IsamCloseAllFileBlocks();
void IsamDeleteFileBlock(const std::string& name);
void IsamFlushFileBlock(IsamFileBlockPtr fb);

// Memory mode of an open set: index and data file are read from images taken now (and a read-only
// mapping); changes stay in memory and are dropped when the set goes back to its files.
bool IsamFileBlockToMemory(IsamFileBlockPtr fb);
void IsamFileBlockToDisk(IsamFileBlockPtr fb);
// Writes what changed in memory mode to the files; on failure the images stay as they are, so
// nothing is lost and the call may be repeated. The set stays in memory mode either way.
bool IsamFileBlockSaveMemory(IsamFileBlockPtr fb);
// True when an image of the set in memory mode holds changes that are not on disk.
bool IsamFileBlockMemoryChanged(IsamFileBlockPtr fb);

// Fixed-length records.
void IsamAddRec(IsamFileBlockPtr fb, Integer& refNr, const void* buf);
void IsamGetRec(IsamFileBlockPtr fb, Integer refNr, void* buf);
void IsamGetRecLocked(IsamFileBlockPtr fb, Integer refNr, void* buf);
void IsamPutRec(IsamFileBlockPtr fb, Integer refNr, const void* buf);
void IsamDeleteRec(IsamFileBlockPtr fb, Integer refNr);
Integer IsamGetStartingLongInt(IsamFileBlockPtr fb, Integer refNr);
Integer IsamUsedRecs(IsamFileBlockPtr fb);
Integer IsamFreeRecs(IsamFileBlockPtr fb);
Integer IsamFileLen(IsamFileBlockPtr fb);
Integer IsamDatRecordSize(IsamFileBlockPtr fb, bool peek = false);
Integer IsamKeyRecordSize(IsamFileBlockPtr fb, bool peek = false);
Integer IsamMinimumDatKeys(IsamFileBlockPtr fb, Int64 space, bool peek = false);
int IsamNrOfKeys(IsamFileBlockPtr fb);
IsamKeyDef IsamKeyDefOf(IsamFileBlockPtr fb, int keyNr);

// Variable-length records.
bool IsamCreateVRecBuffer(Word size);
void IsamFreeVRecBuffer();
void IsamAddVRec(IsamFileBlockPtr fb, Integer& refNr, const void* buf, Word len);
void IsamGetVRec(IsamFileBlockPtr fb, Integer refNr, void* buf, Word& len);
void IsamGetVRecLocked(IsamFileBlockPtr fb, Integer refNr, void* buf, Word& len);
void IsamPutVRec(IsamFileBlockPtr fb, Integer refNr, const void* buf, Word len);
void IsamDeleteVRec(IsamFileBlockPtr fb, Integer refNr);

// Keys.
void IsamAddKey(IsamFileBlockPtr fb, int keyNr, Integer refNr, const IFDKeyStr& key);
void IsamDeleteKey(IsamFileBlockPtr fb, int keyNr, Integer refNr, const IFDKeyStr& key);
void IsamDeleteAllKeys(IsamFileBlockPtr fb, int keyNr);
void IsamFindKey(IsamFileBlockPtr fb, int keyNr, Integer& refNr, const IFDKeyStr& key);
void IsamSearchKey(IsamFileBlockPtr fb, int keyNr, Integer& refNr, IFDKeyStr& key);
void IsamFindKeyAndRef(IsamFileBlockPtr fb, int keyNr, Integer& refNr, IFDKeyStr& key, int direction);
void IsamSearchKeyAndRef(IsamFileBlockPtr fb, int keyNr, Integer& refNr, IFDKeyStr& key);
void IsamNextKey(IsamFileBlockPtr fb, int keyNr, Integer& refNr, IFDKeyStr& key);
void IsamPrevKey(IsamFileBlockPtr fb, int keyNr, Integer& refNr, IFDKeyStr& key);
void IsamNextDiffKey(IsamFileBlockPtr fb, int keyNr, Integer& refNr, IFDKeyStr& key);
void IsamPrevDiffKey(IsamFileBlockPtr fb, int keyNr, Integer& refNr, IFDKeyStr& key);
void IsamClearKey(IsamFileBlockPtr fb, int keyNr);
bool IsamKeyExists(IsamFileBlockPtr fb, int keyNr, Integer refNr, const IFDKeyStr& key);
Integer IsamUsedKeys(IsamFileBlockPtr fb, int keyNr);
void IsamGetApprRelPos(IsamFileBlockPtr fb, int keyNr, Word& relPos, Word scale, const IFDKeyStr& key, Integer refNr);
void IsamGetApprKeyAndRef(IsamFileBlockPtr fb, int keyNr, Word relPos, Word scale, IFDKeyStr& key, Integer& refNr);
// Clears the reposition permission of a key's cursor (set again when the set is opened).
void IsamSetRepositionAllowed(IsamFileBlockPtr fb, int keyNr, bool allowed);

// Shared access.
void IsamLockFileBlock(IsamFileBlockPtr fb);
void IsamReadLockFileBlock(IsamFileBlockPtr fb);
void IsamUnLockFileBlock(IsamFileBlockPtr fb);
bool IsamFileBlockIsLocked(IsamFileBlockPtr fb, bool peek = false);
bool IsamFileBlockIsReadLocked(IsamFileBlockPtr fb, bool peek = false);
void IsamLockRec(IsamFileBlockPtr fb, Integer refNr);
void IsamUnLockRec(IsamFileBlockPtr fb, Integer refNr);
void IsamUnLockAllRecs(IsamFileBlockPtr fb);
bool IsamRecIsLocked(IsamFileBlockPtr fb, Integer refNr, bool peek = false);
bool IsamAnyRecIsLocked(IsamFileBlockPtr fb, bool peek = false);
Word IsamGetInternalDialogID(IsamFileBlockPtr fb);

// Rebuild routines. The progress routine gets (key number, records read, records written or keys
// added, record, record length); a failed engine status after it stops the rebuild (10460).
using IsamProgressProc = void (*)(void* ctx, int keyNr, Integer read, Integer written, const void* rec, Word len);
void IsamSetProgressProc(IsamProgressProc proc, void* ctx);
using IsamBuildKeyFunc = IFDKeyStr (*)(void* ctx, const void* rec, int keyNr);
// Conversion: old record, new record buffer, in/out length → keep the record.
using IsamConvertFunc = bool (*)(void* ctx, const void* oldRec, void* newRec, Word& len);
bool IsamStandardConvert(void* ctx, const void* oldRec, void* newRec, Word& len);

void IsamRestructFileBlock(const std::string& name, Integer newLen, Integer oldLen, bool varRec, Integer extraLen,
                           IsamConvertFunc conv, void* convCtx);
void IsamReIndexFileBlock(const std::string& name, int nrOfKeys, const std::vector<IsamKeyDef>& keys, bool varRec,
                          IsamBuildKeyFunc build, void* buildCtx, bool deleteDupRecs, bool& reportUsed);
void IsamReorgFileBlock(const std::string& name, Integer recLen, int nrOfKeys, const std::vector<IsamKeyDef>& keys,
                        IsamBuildKeyFunc build, void* buildCtx);
void IsamReorgVFileBlock(const std::string& name, Integer recLen, int nrOfKeys, const std::vector<IsamKeyDef>& keys,
                         IsamBuildKeyFunc build, void* buildCtx);

// Class of an engine error number: 0 none, 1 not found, 2 locked or in use, 3 undone, 4 other.
int IsamErrorClass(Integer code);
