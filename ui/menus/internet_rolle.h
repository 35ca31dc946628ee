// The internet layer of the online services (TWebSS, TInetSS, TMAPIMail) as the standard dialogs,
// the main window and the QSO entry reach it: a mail handed to the user's mail program and the
// download of a file. Its provider registers it at start (foundation/rollen.h); until then nothing
// is sent or fetched, and a mail the user asked for says that the module is not there yet.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

#include <functional>
#include <string>

class IInternet {
public:
    virtual ~IInternet() = default;
    // TWebSS.SendMail: a mail with subject, text, recipient name and address and one attachment
    // (file and its display name) handed to the user's mail program; true when it was handed on.
    // UI thread.
    virtual bool SendMail(const String& betreff, const String& text, const String& anName, const String& anAdresse,
                          const String& anhang, const String& anhangName, bool ordneroffen, bool textkopie) = 0;
    // TInetSS.ReadFile: the address into the file, waiting for it; true when it succeeded. UI thread.
    virtual bool ReadFile(const String& adresse, const String& datei) = 0;
    // TWebSS.Async_DownloadFile: fetches `adresse` in the background and hands the bytes (empty on
    // a failure or after `ms` without an answer) to `fertig` on the UI thread. Called on the UI
    // thread.
    virtual void LadeDatei(const String& adresse, Integer ms, std::function<void(const std::string& daten)> fertig) = 0;
};

// Until the online services register: no mail (the notice, false), no download (false; `fertig`
// is never called).
TRolle<IInternet>& InternetRolle();
IInternet& Internet();
