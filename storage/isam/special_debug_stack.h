// Report of a fatal error of the indexed file driver (dump in the data folder, message to the
// user, damaged index removed for a rebuild at the next start), the progress of index rebuilds
// sent to every form, and the question dialog of the engine.
#pragma once

#include "storage/isam/debug_stack.h"
#include "storage/isam/ifbi_driver.h"

#include <functional>
#include <string>

using TSpecialExitProc = std::function<void()>;

class SpecialDebugStack : public DebugStack {
public:
    TSpecialExitProc UserSpecialExitProc;
    Integer StationNummer = 0;
    void SetUserSpecialExitProc(TSpecialExitProc esp) { UserSpecialExitProc = std::move(esp); }
    void ErrorDump(bool screenOut, bool fileOut) override;
};

// The message text for error number n (lines joined with CR).
String IsamFehlerText(Integer n);
void ZeigeIsamFehler(Integer n);

constexpr Cardinal WM_IndexaufbauFortschritt = 0x8000 + 464;  // WM_APP+464
// The text of the rebuild in progress, empty otherwise; wParam 1 passes its address.
extern std::string IndexaufbauText;
void IndexaufbauFortschritt(const IFDDriverName& drName, ReXCallType callType, int keyNr, Integer datSNrR,
                            Integer datSNrW, const void* datS, Word len);

// Delivery of a window message to every form; filled by the main window (default: dropped).
extern std::function<void(Cardinal msg, NativeInt wParam, NativeInt lParam)> IFDFormsMessageHook;
void SendeAnAlleForms(Cardinal msg, NativeInt wParam, NativeInt lParam);

// The data folder (KorvanePfadDaten) the dump file is written into, ending with "/"; filled by
// the settings layer (default: the current folder).
extern std::function<std::string()> IFDDataFolder;
// Help page path shown with the errors 10140 and 10141.
extern std::function<String()> IFDInstallHelpPage;

// The question callback the table layer installs for every driver (IFDSetDefaultUserAnswer).
bool DBBenutzerFrage(const IFDDriverName& drName, IFDUserMsgType msg);
