// Error stack of the indexed file driver: every failure of a driver operation is pushed here with
// the running operation, step and driver; a class above 2 is severe and raises EDBError.
#pragma once

#include "platform/rtl/types.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

class IFDriver;
using IFDriverPtr = IFDriver**;

struct ErrorEntry {
    Integer ErrorClass = 0;
    Integer Error = 0;
    Word UsedKeyNr = 0;
    Integer UsedRefNr = 0;
    Word MainProc = 0;
    Word SubProc = 0;
    Integer SubNr = 0;
    Byte UTNumber = 0;
    Word DOSError = 0;
    Word DOSFunc = 0;
    IFDriverPtr ErrorDriverPtr = nullptr;
};

struct UtErList {
    Word ulUtilityID = 0;
    Word ulUtilitySubID = 0;
    void* ulretAddr = nullptr;
    IFDriverPtr ulDriverPtr = nullptr;
    UtErList* ulPrev = nullptr;
};

enum FunctionType { InitF, ExitF, InitSubF, ExitSubF, InitU, ExitU };

class DebugStack;
using TraceProc = std::function<void(DebugStack& ds, FunctionType fType, IFDriverPtr ifdPtr)>;

class DebugStack {
public:
    static constexpr int MaxEntries = 4;
    DebugStack();
    virtual ~DebugStack() = default;

    Word ReturnAdressOfs = 0, ReturnAdressSeg = 0;
    Byte ErrorStackPointer = 0;
    ErrorEntry ErrorStack[MaxEntries];
    bool PosErrorDelKey = false;
    IFDriverPtr InitialDriver = nullptr;
    std::string ErrorFileName;
    Word ActiveFunction = 0;
    Word ActiveSubFunction = 0;
    UtErList* ErListPtr = nullptr;
    TraceProc Tracer;

    void PushError(IFDriverPtr ifdPtr, Integer errClass, Integer err, Word keyNr, Integer refNr, Integer subNumber);
    void PushUtilityError(IFDriverPtr ifdPtr, Integer errClass, Integer err, Word keyNr, Integer refNr,
                          Integer subNumber);
    void InitErrorEnv();
    Byte NrOfErrorsPending() const { return ErrorStackPointer; }
    Word GetFirstError() const;
    Byte GetMaxErrorIndex() const;
    Word GetMaxError() const;
    void GetErrorEntry(int stackNum, ErrorEntry& ee) const;
    void SetActiveFunction(Word f) { ActiveFunction = f; }
    Word GetActiveFunction() const { return ActiveFunction; }
    Word SetSubFunction(Word sf);
    void ResetSubFunction(Word sf) { ActiveSubFunction = sf; }
    Word GetActiveSubFunction() const { return ActiveSubFunction; }
    void SetInitialDriver(IFDriverPtr p);
    void ResetInitialDriver() { InitialDriver = nullptr; }
    std::string GetInitialDriverName() const;
    std::string GetDriverName(IFDriverPtr p) const;
    void SetErrorFileName(const std::string& n) { ErrorFileName = n; }
    const std::string& GetErrorFileName() const { return ErrorFileName; }
    void MakeErrorFileName();
    void InitUtility(IFDriverPtr ifdPtr, UtErList& utList, Word uid, Word utProc);
    void ExitUtility();
    bool UtilityIsActive() const { return ErListPtr != nullptr; }
    virtual void CallTrace(FunctionType fType, IFDriverPtr ifdPtr);
    virtual void ErrorDump(bool screenOut, bool fileOut);

protected:
    // The dump lines after the header, each ending with CR LF.
    std::string InitialDriverLine() const;
    std::string UtilityLines() const;
    std::string EntryLines() const;
    std::string ReturnAddressLine() const;
};

class EDBError : public std::runtime_error {
public:
    EDBError(Integer errorClass, const std::string& err, const std::string& dbName);
    Integer ErrorClass;
    std::string DBName;
};

// The installed stack (a SpecialDebugStack once the database start has put one in).
DebugStack& IFDStack();
void IFDSetStack(std::unique_ptr<DebugStack> s);

extern Integer MaxErrorClass;
extern bool TraceActive;

Integer ErrorClassOf(Integer err);
Byte IsamFehlerArt();
// Program end: the error dump of the installed stack, then every registered file set closed.
void DBExitProc();

namespace kv::detail {
// Error numbers from 12288 on are written by their low 12 bits.
inline Integer ShownErrorNumber(Integer e) { return e >= 12288 ? (e & 0xFFF) : e; }
std::string DumpHeaderLine();
bool AppendToFile(const std::string& path, const std::string& text);
}  // namespace kv::detail
