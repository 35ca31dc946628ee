// Opening files and URLs with their programs, and starting programs, in the shape of ShellExecute.
// Programs are always started with an argument vector (fork and exec, never through a shell), in
// a session of their own and without waiting for them; the started process is never a child that
// the program has to reap.
//
// Files and URLs open through "xdg-open" (looked up in PATH). The environment variable
// KORVANE_XDG_OPEN, or SetShellOpenProgram, names another program for that (tests use it).
#pragma once

#include "platform/rtl/types.h"

#include <functional>
#include <string>
#include <vector>

// Show states (ShellExecute, ShowWindow).
inline constexpr Integer SW_HIDE = 0;
inline constexpr Integer SW_SHOWNORMAL = 1;
inline constexpr Integer SW_NORMAL = 1;
inline constexpr Integer SW_SHOWMINIMIZED = 2;
inline constexpr Integer SW_SHOWMAXIMIZED = 3;
inline constexpr Integer SW_MAXIMIZE = 3;
inline constexpr Integer SW_SHOWNOACTIVATE = 4;
inline constexpr Integer SW_SHOW = 5;
inline constexpr Integer SW_MINIMIZE = 6;
inline constexpr Integer SW_SHOWMINNOACTIVE = 7;
inline constexpr Integer SW_SHOWNA = 8;
inline constexpr Integer SW_RESTORE = 9;

// Results below 33 are failures, as the shell reports them.
inline constexpr NativeInt SE_ERR_FNF = 2;
inline constexpr NativeInt SE_ERR_PNF = 3;
inline constexpr NativeInt SE_ERR_ACCESSDENIED = 5;
inline constexpr NativeInt SE_ERR_OOM = 8;
inline constexpr NativeInt SE_ERR_NOASSOC = 31;

// Operation "open", "runas" (there is no elevation: the same as "open"), "edit", "explore" or
// empty. An executable file is started with Parameters split into arguments by the Windows
// command-line rules (blanks separate, "..." groups, \" is a quote); any other file, folder or
// URL is opened with xdg-open and Parameters are not used. Directory is the started program's
// working folder when given. Answers a value above 32 on success. wnd and ShowCmd are not used.
NativeInt ShellExecute(NativeUInt wnd, const String& Operation, const String& File, const String& Parameters,
                       const String& Directory, Integer ShowCmd);

namespace kv::sys {

// Starts `program` (a path, or a name looked up in PATH) with the arguments, each handed over
// untouched. Directory: working folder, empty for the current one. True when the program was
// started; otherwise false and `error` tells why (German text).
bool StarteProgramm(const String& program, const std::vector<String>& args, const String& directory,
                    String* error = nullptr);
// A started program that its starter watches: it is the starter's own child, in a session of its
// own, so its process id cannot pass to another program before Laeuft has seen it end.
class TProzessWache {
public:
    TProzessWache() = default;
    ~TProzessWache();
    TProzessWache(const TProzessWache&) = delete;
    TProzessWache& operator=(const TProzessWache&) = delete;
    TProzessWache(TProzessWache&& o) noexcept : pid_(o.pid_) { o.pid_ = 0; }
    TProzessWache& operator=(TProzessWache&& o) noexcept;
    // True while the started program runs; false when it ended or none was started.
    bool Laeuft();
    bool Gestartet() const { return pid_ > 0; }

private:
    friend bool StarteProgrammBeobachtet(const String&, const std::vector<String>&, const String&, TProzessWache&,
                                         String*);
    int pid_ = 0;
};
// As StarteProgramm, but the program stays a child that `wache` watches.
bool StarteProgrammBeobachtet(const String& program, const std::vector<String>& args, const String& directory,
                              TProzessWache& wache, String* error = nullptr);
// Opens a file, folder or URL with the program the desktop associates with it (xdg-open).
bool OeffneMitProgramm(const String& fileOrUrl, String* error = nullptr);
// As OeffneMitProgramm, and the opener is watched for kOeffnerFristSek seconds: when it ends in that
// time with a failure (xdg-open: 1 wrong call, 2 no such file, 3 no program for it, 4 the opening
// failed; any other status not 0, or a signal), `misslungen` runs with the reason (German text) on
// the UI thread, through its queue. An opener still running then has handed the target to a
// program that stays (a browser in the foreground) and is left alone; it is never our child to
// reap. The watch runs on a thread of its own and never blocks the caller. False, with `error`,
// when the opener could not be started (`misslungen` does not run then). Any thread.
inline constexpr unsigned kOeffnerFristSek = 10;
bool OeffneMitProgrammBeobachtet(const String& fileOrUrl, std::function<void(const String& grund)> misslungen,
                                 String* error = nullptr);
// Openers started by OeffneMitProgrammBeobachtet whose watch has not ended yet (a watch that ends
// queues its call to `misslungen` first). Any thread.
int LaufendeOeffnerWachen();
// Splits a Windows command-line text into arguments (CommandLineToArgvW rules, no program name).
std::vector<String> SplitCommandLine(const String& params);
// Replaces xdg-open (empty: back to KORVANE_XDG_OPEN or xdg-open).
void SetShellOpenProgram(const std::string& program);

}  // namespace kv::sys
