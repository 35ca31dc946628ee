// Fetching one web page over HTTP or HTTPS (GET). Only http and https addresses are fetched, also
// along redirects; an account goes out only over https. The call blocks until the page is read,
// the time is up or `abbrechen` turns true, so callers run it on a worker thread.
#pragma once

#include "platform/rtl/types.h"

#include <atomic>
#include <string>

struct THttpAntwort {
    bool Ok = false;   // a complete answer with status 200
    long Status = 0;   // the HTTP status, 0 when none was received
    std::string Inhalt;  // the body as sent (at most the limit)
    String Fehler;     // why it failed; never holds the account
};

struct THttpAnfrage {
    String Adresse;
    String User, PW;  // basic authentication, https only
    int ZeitMs = 15000;
    size_t MaxBytes = size_t(4) << 20;
    const std::atomic<bool>* abbrechen = nullptr;
};

bool IstHttpAdresse(const String& adresse);
THttpAntwort HoleHttp(const THttpAnfrage& a);
