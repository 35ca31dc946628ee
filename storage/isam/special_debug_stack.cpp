/*
 * Turns errors on the engine's error stack into something the user sees. ErrorDump appends the
 * stack to a text file and, for a severe error, shows the text built by IsamFehlerText, removes a
 * damaged index or clears the status, runs the exit procedure and closes all files, in that order.
 * IndexaufbauFortschritt and DBBenutzerFrage are callbacks for the engine: the first turns rebuild
 * steps into window messages through SendeAnAlleForms, the second turns engine questions into a
 * yes/no dialog. The rebuild text is a global because the receivers get only its address.
 */
#include "storage/isam/special_debug_stack.h"

#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "storage/isam/if_driver.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

std::string IndexaufbauText;
std::function<void(Cardinal, NativeInt, NativeInt)> IFDFormsMessageHook;
std::function<std::string()> IFDDataFolder = [] { return std::string("./"); };
std::function<String()> IFDInstallHelpPage = [] { return String(u"installation.html"); };

void SendeAnAlleForms(Cardinal msg, NativeInt wParam, NativeInt lParam) {
    // Without the test an empty hook would throw std::bad_function_call.
    if (IFDFormsMessageHook) IFDFormsMessageHook(msg, wParam, lParam);
}

// The dump file and the user message are decided separately: the file depends on MaxErrorClass and
// fileOut, the message on the class of the entry that GetMaxErrorIndex picks.
void SpecialDebugStack::ErrorDump(bool /*screenOut*/, bool fileOut) {
    if (MaxErrorClass > 2 && fileOut) {
        std::string folder = IFDDataFolder ? IFDDataFolder() : std::string();
        // An empty folder gets no slash, so the path stays relative to the current directory
        // instead of pointing at the root.
        if (!folder.empty() && folder.back() != '/') folder += '/';
        const std::string path = folder + ErrorFileName;
        // The blank line doubles as a write test: if it cannot be appended, the dump is skipped
        // and the message to the user still follows.
        if (kv::detail::AppendToFile(path, "\r\n")) {
            std::time_t t = std::time(nullptr);
            std::tm tm{};
            localtime_r(&t, &tm);
            char head[64];
            // tm_mon starts at 0 and tm_year at 1900, hence the additions; the finished line has
            // 24 characters and fits into head.
            std::snprintf(head, sizeof head, "*->  %02d/%02d/%04d  %02d:%02d\r\n", tm.tm_mday, tm.tm_mon + 1,
                          tm.tm_year + 1900, tm.tm_hour, tm.tm_min);
            std::string body = head + InitialDriverLine();
            for (int i = 0; i < ErrorStackPointer; ++i) {
                const ErrorEntry& e = ErrorStack[i];
                // ErrorDriverPtr is the address of a driver pointer. The driver may no longer
                // exist when the dump is written, so it is checked before the file name is read.
                if (IFDValid(e.ErrorDriverPtr)) body += "     Fileblock  " + (*e.ErrorDriverPtr)->FileName + "\r\n";
                body += "     - Err: " + std::to_string(kv::detail::ShownErrorNumber(e.Error)) + "\r\n";
            }
            kv::detail::AppendToFile(path, body);
        }
    }
    const Byte idx = GetMaxErrorIndex();
    // GetMaxErrorIndex counts from 1, and 0 means there is no entry: index 3 is ErrorStack[2].
    // Errors of class 2 or lower end here, without a message and with the files left open.
    if (idx == 0 || ErrorStack[idx - 1].ErrorClass <= 2) return;
    const Integer n = kv::detail::ShownErrorNumber(ErrorStack[idx - 1].Error);
    ZeigeIsamFehler(n);
    // The numbers compared here are those from ShownErrorNumber, the same ones the user reads, not
    // the raw Error values of the stack.
    if (n == 10070 && IFDValid(ErrorStack[0].ErrorDriverPtr)) {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing, so the exit procedure and
        // the closing below still run.
        std::filesystem::remove(IsamForceExtension((*ErrorStack[0].ErrorDriverPtr)->FileName, IsamIxExtension), ec);
    } else if (n == 10465) {
        IsamClearStatus();
    }
    // Runs while the file sets are still open; code that needs them has its last chance here.
    if (UserSpecialExitProc) UserSpecialExitProc();
    // Both flags are off only while the files are closed, and the caller's values are put back
    // afterwards.
    const bool raise = RaiseOnSevere, active = FunctionActive;
    RaiseOnSevere = false;
    FunctionActive = false;
    IFDCloseAllFiles();
    RaiseOnSevere = raise;
    FunctionActive = active;
}

// Fills up to six lines and joins them with CR. Unused lines stay in as empty ones, so the text
// always has at least five CRs: for 91, l[5] is empty and the text ends with a CR.
String IsamFehlerText(Integer n) {
    auto W = [](std::u16string_view de, std::u16string_view en) { return WaehleSprachText(de, en); };
    String l[6];
    // 10140 replaces the number with a plain sentence; 10141 shares its causes below but still
    // shows the number.
    if (n == 10140) l[0] = W(u"Datenbankzugriff verweigert!", u"No data access!");
    else l[0] = W(u"Fehlercode: ", u"errorcode: ") + Utf8ToString(std::to_string(n));
    l[1] = W(u"Das Programm wird abgebrochen. ", u"The program will be cancled. ");
    switch (n) {
        case 91:
            l[2] = W(u"Mögliche Fehlerursache: zu wenig Filehandle", u"Possible error cause: not enough filehandle");
            l[3] = W(u"Mögliche Fehlerbehebung: Erhöhen Sie den Wert", u"Possible error correction:Increase FILES in ");
            l[4] = W(u"in der Datei CONFIG.SYS auf 100.", u"the file CONFIG.SYS to 100.");
            break;
        case 10140:
        case 10141:
            l[2] = W(u"Mögliche Ursachen: Programmpfad zu lang (>250) oder Vista-Zugriffsschutz oder Schreibschutz auf "
                     u"Datei oder anderes ZYR-Programm aktiv.",
                     u"Possible error cause: NOSTREL always activ.");
            l[3] = W(u" ", u"");
            l[4] = W(u"Mögliche Behebung: Programm in Ordner \"Programme\" installieren oder bei Vista Programm als "
                     u"Administrator starten (siehe Schalter unten) oder Schreibschutz auf Dateien des Programms "
                     u"entfernen oder anderes ZYR-Programm beenden!",
                     u"");
            break;
        case 10075:
            l[2] = W(u"Mögliche Fehlerursache: Zu wenig Plattenspeicher.", u"Possible error cause: Not enough disk space.");
            l[3] = W(u"Mögliche Fehlerbehebung: Erhöhen Sie den freien", u"Possible error correction: Increase free space");
            l[4] = W(u"Festplattenspeicher.", u"on hard disk.");
            break;
        case 10070:
            l[2] = W(u"Mögliche Fehlerursache: Indexdatei defekt.", u"Possible error cause: incorrect index file.");
            l[3] = W(u"Mögliche Fehlerbehebung: Tritt dieser Fehler nach", u"Possible error correction: Restart the program.");
            l[4] = W(u"Neustart wieder auf: Löschen Sie alle Dateien mit der Endung .IX im Programmordner.",
                     u"If error continues: Inform the hotline.");
            l[5] = u" Beim Neustart des Programms bauen diese sich wieder auf. Es gehen keine Daten verloren.\r"
                   u"Tritt der Fehler dann immer noch auf, nehmen Sie bitte mit der Hotline Kontakt auf.";
            break;
        case 10465:
            l[2] = W(u"Mögliche Fehlerursache: Reorg. fehlgeschlagen.", u"Possible error cause: Reorganisation failure.");
            l[3] = W(u"Mögliche Fehlerbehebung: Tritt gleicher Fehler", u"Possible error correction: Restart the program.");
            l[4] = W(u"nach Neustart wieder auf: Benennen Sie .SAV-", u"If error continues: Rename .SAV-files");
            l[5] = W(u"Dateien in .DAT-Dateien um.", u"to .DAT-files.");
            break;
        // An unlisted number keeps only the first two lines, the code and the notice that the
        // program stops.
        default: break;
    }
    String t = l[0];
    for (int i = 1; i < 6; ++i) t += u"\r" + l[i];
    return t;
}

void ZeigeIsamFehler(Integer n) {
    const String t = IsamFehlerText(n);
    // These two errors get the dialog that also takes the help page; the others get the plain
    // error dialog.
    if (n == 10140 || n == 10141)
        Messages().qkFehlerInfo(t, u"wichtiger Installationshinweis bei Vista", IFDInstallHelpPage());
    else
        Messages().qkFehler(t);
}

void IndexaufbauFortschritt(const IFDDriverName& drName, ReXCallType callType, int, Integer datSNrR, Integer,
                            const void*, Word) {
    switch (callType) {
        case ReXFirst:
            // The prefix has 20 characters and the name at most 40, so the text reaches 60 and the
            // closing blank makes 61. It must stay in the global until ReXFinal, since receivers
            // hold its address.
            IndexaufbauText = (" Indexaufbau Datei: " + drName.substr(0, 40)).substr(0, 60) + " ";
            SendeAnAlleForms(WM_IndexaufbauFortschritt, 1, reinterpret_cast<NativeInt>(&IndexaufbauText));
            break;
        case ReXPerform:
            // Reports each record below 500, then only every thousandth, so that a large file does
            // not flood the forms. The number is sent modulo 10000: 499 is followed by 1000, and
            // 12000 arrives as 2000.
            if (datSNrR < 500 || datSNrR % 1000 == 0) SendeAnAlleForms(WM_IndexaufbauFortschritt, 2, datSNrR % 10000);
            break;
        case ReXFinal:
            // Cleared before message 3 goes out, so a receiver that reads the text then finds it
            // empty.
            IndexaufbauText.clear();
            SendeAnAlleForms(WM_IndexaufbauFortschritt, 3, 0);
            break;
    }
}

// Returns the user's answer, true for yes.
bool DBBenutzerFrage(const IFDDriverName& drName, IFDUserMsgType msg) {
    auto W = [](std::u16string_view de, std::u16string_view en) { return WaehleSprachText(de, en); };
    String frage;
    switch (msg) {
        case IULockViolation:
            frage = W(u" Record oder Datei gelockt. Noch einmal versuchen? ", u" Record or file locked. Retry ? ");
            break;
        case IULockRec: frage = W(u" LockRec gescheitert. Noch einmal versuchen? ", u" LockRec failed. Retry ? "); break;
        case IULockFile:
            frage = W(u" LockFileBlock gescheitert. Noch einmal versuchen? ", u" LockFileBlock failed. Retry ? ");
            break;
        case IURecDeleted: frage = W(u" Satz bereits gelöscht. Neuanlegen? ", u" Record already deleted. New add ? "); break;
        case IUIndexDefect:
            // Rebuilding drops records with duplicate keys into the ".MSG" file: only on the user's yes.
            frage = W(u" Indexdatei defekt. Index neu aufbauen? Sätze mit doppelten Schlüsseln werden dabei in die "
                      u".MSG-Datei verschoben. ",
                      u" Index file defective. Rebuild the index? Records with duplicate keys are moved into the "
                      u".MSG file. ");
            break;
        // A missing file is answered with yes without asking the user.
        case IUFileNotExist: return true;
        case IUDriveNotReady:
            frage = W(u" Laufwerk nicht bereit. Noch einmal versuchen? ", u" Drive not ready. Retry ? ");
            break;
        default: frage = W(u" undefinierter Fehler. Noch einmal versuchen? ", u" undefined Error. Retry ? ");
    }
    return Messages().qkJaNeinFrage(u"", u"", AnsiToString(drName.substr(0, 40)) + u": " + frage, true);
}
