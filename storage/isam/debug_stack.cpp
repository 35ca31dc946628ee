/*
 * Keeps the errors of the running driver call in a four-entry stack and turns them into a dump
 * text or a small error kind. PushError fills an entry from the active function, the active
 * sub-function and the last engine status, and raises the global MaxErrorClass, which the driver
 * code tests to decide whether to go on. InitErrorEnv empties the stack, the class and the engine
 * status together, so it has to run before the first push of a call. The functions here and the
 * driver share the one installed stack that IFDStack returns.
 */
#include "storage/isam/debug_stack.h"

#include "storage/isam/ifbi_driver.h"
#include "storage/isam/if_driver.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>

Integer MaxErrorClass = 0;
bool TraceActive = false;

namespace {
bool gInTrace = false;
std::unique_ptr<DebugStack>& StackHolder() {
    static std::unique_ptr<DebugStack> s = std::make_unique<DebugStack>();
    return s;
}
std::string Pad(long v, int cols) {
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) < cols) s.insert(0, std::size_t(cols) - s.size(), ' ');
    return s;
}
std::string Hex2(unsigned v) {
    char b[4];
    std::snprintf(b, sizeof b, "%02X", v & 0xFF);
    return b;
}
}  // namespace

namespace kv::detail {
std::string DumpHeaderLine() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return "*->  " + Pad(tm.tm_year + 1900, 4) + ":" + Pad(tm.tm_mon + 1, 2) + ":" + Pad(tm.tm_mday, 2) + "  " +
           Pad(tm.tm_hour, 2) + ":" + Pad(tm.tm_min, 2) + "\r\n";
}
bool AppendToFile(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary | std::ios::app);
    if (!f) return false;
    f << text;
    return static_cast<bool>(f);
}
}  // namespace kv::detail

DebugStack& IFDStack() { return *StackHolder(); }
void IFDSetStack(std::unique_ptr<DebugStack> s) {
    // A null stack is ignored, so the holder keeps a stack to dereference. Replacing destroys the
    // old one, so a reference taken from IFDStack earlier must not be used afterwards.
    if (s) StackHolder() = std::move(s);
}

DebugStack::DebugStack() { MakeErrorFileName(); }

void DebugStack::MakeErrorFileName() { ErrorFileName = "IFDErr.Dmp"; }

void DebugStack::PushError(IFDriverPtr ifdPtr, Integer errClass, Integer err, Word keyNr, Integer refNr,
                           Integer subNumber) {
    // The pointer stops at 4: a fifth error overwrites the fourth entry, while the first three,
    // including the original cause, stay.
    if (ErrorStackPointer < MaxEntries) ++ErrorStackPointer;
    ErrorEntry& e = ErrorStack[ErrorStackPointer - 1];
    // A negative class asks for the class that belongs to the error number; a caller forces
    // severity by passing one, such as 4.
    e.ErrorClass = errClass < 0 ? ErrorClassOf(err) : errClass;
    e.Error = err;
    e.UsedKeyNr = keyNr;
    e.UsedRefNr = refNr;
    e.MainProc = ActiveFunction;
    e.SubProc = ActiveSubFunction;
    e.SubNr = subNumber;
    e.UTNumber = 0;
    e.DOSError = IsamOsError;
    e.DOSFunc = IsamOsFunction;
    e.ErrorDriverPtr = ifdPtr;
    if (e.ErrorClass > MaxErrorClass) MaxErrorClass = e.ErrorClass;
}

void DebugStack::PushUtilityError(IFDriverPtr ifdPtr, Integer errClass, Integer err, Word keyNr, Integer refNr,
                                  Integer subNumber) {
    PushError(ifdPtr, errClass, err, keyNr, refNr, subNumber);
    ErrorStack[ErrorStackPointer - 1].UTNumber = ErListPtr ? Byte(ErListPtr->ulUtilityID & 0xFF) : 0;
}

// PosErrorDelKey is left alone here, so the mark outlives the call that set it and ErrorDump can
// still report it.
void DebugStack::InitErrorEnv() {
    for (auto& e : ErrorStack) e = ErrorEntry{};
    ErrorStackPointer = 0;
    MaxErrorClass = 0;
    IsamClearStatus();
}

Word DebugStack::GetFirstError() const { return ErrorStackPointer ? Word(ErrorStack[0].Error & 0xFFFF) : 0; }

// Returns a 1-based index, or 0 when the stack holds no class above 0. The strict comparison keeps
// the earliest of equal classes: 2, 4, 4 gives 2.
Byte DebugStack::GetMaxErrorIndex() const {
    Byte best = 0;
    Integer cls = 0;
    for (int i = 0; i < ErrorStackPointer; ++i)
        if (ErrorStack[i].ErrorClass > cls) {
            cls = ErrorStack[i].ErrorClass;
            best = Byte(i + 1);
        }
    return best;
}

Word DebugStack::GetMaxError() const {
    Byte i = GetMaxErrorIndex();
    return i ? Word(ErrorStack[i - 1].Error & 0xFFFF) : 0;
}

void DebugStack::GetErrorEntry(int n, ErrorEntry& ee) const {
    ee = (n >= 1 && n <= ErrorStackPointer) ? ErrorStack[n - 1] : ErrorEntry{};
}

Word DebugStack::SetSubFunction(Word sf) {
    Word old = ActiveSubFunction;
    ActiveSubFunction = sf;
    return old;
}

void DebugStack::SetInitialDriver(IFDriverPtr p) {
    if (!InitialDriver) InitialDriver = p;
}

std::string DebugStack::GetDriverName(IFDriverPtr p) const { return IFDValid(p) ? (*p)->DriverName : std::string(); }
std::string DebugStack::GetInitialDriverName() const { return GetDriverName(InitialDriver); }

// The caller owns ut, and the list holds only its address, so it must live until the matching
// ExitUtility. Nested utilities chain through ulPrev, innermost first.
void DebugStack::InitUtility(IFDriverPtr ifdPtr, UtErList& ut, Word uid, Word utProc) {
    ut.ulPrev = ErListPtr;
    ut.ulUtilityID = uid;
    ut.ulUtilitySubID = utProc;
    ut.ulDriverPtr = ifdPtr;
    ErListPtr = &ut;
    InitErrorEnv();
    CallTrace(InitU, ifdPtr);
}

void DebugStack::ExitUtility() {
    // The engine exit comes before the unlinking: a severe class halts the program there, and its
    // dump still lists this utility.
    IFDExitEngineFunction(ExitU);
    if (ErListPtr) ErListPtr = ErListPtr->ulPrev;
}

void DebugStack::CallTrace(FunctionType fType, IFDriverPtr ifdPtr) {
    if (!TraceActive) return;
    // A tracer that calls the driver again arrives here. That is reported as 28760 and tracing is
    // switched off, which ends the recursion.
    if (gInTrace) {
        PushError(ifdPtr, -1, 28760, 0, 0, 1);
        gInTrace = false;
        TraceActive = false;
        return;
    }
    gInTrace = true;
    if (Tracer) Tracer(*this, fType, ifdPtr);
    gInTrace = false;
}

// Gives a line only when some entry names a driver other than the one the call began with;
// otherwise EntryLines shows the file already.
std::string DebugStack::InitialDriverLine() const {
    bool other = false;
    for (int i = 0; i < ErrorStackPointer; ++i)
        if (ErrorStack[i].ErrorDriverPtr != InitialDriver) other = true;
    if (!other || !IFDValid(InitialDriver)) return {};
    return "     InitialFileblock  " + (*InitialDriver)->FileName + "\r\n";
}

std::string DebugStack::UtilityLines() const {
    std::string s;
    for (const UtErList* u = ErListPtr; u; u = u->ulPrev) {
        if (u->ulPrev) s += "     [Utility" + Pad(u->ulUtilityID, 3) + "]\r\n";
        else s += "     Utility" + Pad(u->ulUtilityID, 3) + "\r\n";
    }
    return s;
}

std::string DebugStack::EntryLines() const {
    std::string s;
    for (int i = 0; i < ErrorStackPointer; ++i) {
        const ErrorEntry& e = ErrorStack[i];
        if (IFDValid(e.ErrorDriverPtr)) s += "     Fileblock  " + (*e.ErrorDriverPtr)->FileName + "\r\n";
        // MP shows the low 12 bits of the operation code, so 16398 is written as 14.
        s += "     - Err: " + std::to_string(kv::detail::ShownErrorNumber(e.Error)) + " (" +
             std::to_string(e.ErrorClass) + ")  MP: " + std::to_string(e.UTNumber) + "/" +
             std::to_string(e.MainProc & 0xFFF) + "  [SP: " + std::to_string(e.SubProc) +
             "  SN: " + std::to_string(e.SubNr) + "]  KN: " + std::to_string(e.UsedKeyNr) +
             "  RN: " + std::to_string(e.UsedRefNr) + "\r\n";
        s += "     - DF: $" + Hex2(e.DOSFunc >> 8) + "  DS: $" + Hex2(e.DOSFunc) + "  DE: " +
             std::to_string(e.DOSError) + "\r\n";
    }
    return s;
}

std::string DebugStack::ReturnAddressLine() const {
    return ErListPtr ? "     - [AA: $]\r\n" : "     - AA: $\r\n";
}

void DebugStack::ErrorDump(bool screenOut, bool fileOut) {
    // Classes 1 and 2 leave no dump. The file gets the body only if the header line could be
    // appended.
    if (MaxErrorClass > 2) {
        const std::string body = InitialDriverLine() + UtilityLines() + EntryLines() + ReturnAddressLine();
        if (screenOut) std::cout << "\r\n" << body << std::flush;
        if (fileOut && kv::detail::AppendToFile(ErrorFileName, "\r\n" + kv::detail::DumpHeaderLine()))
            kv::detail::AppendToFile(ErrorFileName, body);
    }
    if (fileOut && PosErrorDelKey && kv::detail::AppendToFile(ErrorFileName, "\r\n" + kv::detail::DumpHeaderLine()))
        kv::detail::AppendToFile(ErrorFileName, "PosErrorDeleteKey\r\n");
}

EDBError::EDBError(Integer errorClass, const std::string& err, const std::string& dbName)
    : std::runtime_error("Datenbankfehler " + std::to_string(errorClass) + "(" + err + ") " + dbName),
      ErrorClass(errorClass),
      DBName(dbName) {}

Integer ErrorClassOf(Integer err) { return IsamDriverClassOf(err); }

// Kind 0 is no error and 1 is a class above 1. For class 1 the first entry decides: 12309 gives 4,
// and a number not listed gives 2.
Byte IsamFehlerArt() {
    if (MaxErrorClass == 0) return 0;
    if (MaxErrorClass > 1) return 1;
    ErrorEntry e;
    IFDStack().GetErrorEntry(1, e);
    switch (e.Error) {
        case 10230: return 3;
        case 12309: return 4;
        case 12289: return 5;
        case 12372: return 6;
        case 12373: return 7;
        case 12323:
        case 12328: return 8;
        case 12353: return 9;
        default: return 2;
    }
}
