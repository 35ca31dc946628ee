// Fetching one file from an FTP server: passive mode, binary transfer (TYPE I), resuming a
// partial local file. Only ftp addresses; TLS is asked for and used when the server offers it
// (then verified, as for https). Blocks until the file is read, the time is up or the limit is
// passed; callers on the UI thread accept that.
#pragma once

#include "platform/rtl/types.h"

#include <string>

struct TFtpAnfrage {
    String Host;  // "host" or "host:port"
    String User, PW;
    String Pfad;   // the file on the server, from the root ("/pub/x.zip" or "pub/x.zip")
    String ZielDatei;
    bool Fortsetzen = true;  // an existing ZielDatei is continued (REST), else created anew
    int ZeitMs = 60000;
    size_t MaxBytes = size_t(512) << 20;  // the whole file
};

struct TFtpAntwort {
    bool Ok = false;
    long Code = 0;         // the last FTP reply code
    long long Bytes = 0;   // bytes received by this call
    String Fehler;         // why it failed; never holds the account
};

TFtpAntwort HoleFtp(const TFtpAnfrage& a);
