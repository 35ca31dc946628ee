// Fetching one web page over HTTP or HTTPS: GET, or POST with a URL-encoded, multipart or ready
// body. Only http and https addresses are fetched, also along redirects; an account goes out only
// over https; TLS peers are verified (KORVANE_CA_FILE names a further CA file, for test servers;
// verification stays on). HTTP/1.1 is always used, so the reason phrase of an answer is there. HoleHttp blocks until the page is read, the time is up or
// `abbrechen` turns true, so callers run it on a worker thread or hand it to a THttpAuftrag.
#pragma once

#include "platform/rtl/types.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct THttpAntwort {
    bool Ok = false;   // a complete answer with status 200 (all its Content-Length arrived)
    long Status = 0;   // the HTTP status, 0 when none was received
    String Grund;      // the reason phrase of the status line (HTTP/2 sends none: empty)
    std::string Inhalt;  // the body as sent (at most the limit); empty when it went into a file
    long long Bytes = 0;  // body bytes received
    long long Laenge = -1;  // the Content-Length the answer announced, -1 without one
    bool Uebertragen = false;  // an answer arrived whole, whatever its status
    String Fehler;     // why it failed; never holds the account
};

// The cookies of one client: what its answers set goes back with its later requests. Any thread.
class THttpKekse {
public:
    std::vector<std::string> Zeilen() const;  // in the Netscape cookie-file form
    void Setze(std::vector<std::string> zeilen);
    void Leeren();

private:
    mutable std::mutex m_;
    std::vector<std::string> zeilen_;
};

struct THttpFeld {
    std::string Name, Wert;  // UTF-8
};

struct THttpAnfrage {
    String Adresse;
    String User, PW;  // basic authentication, https only
    int ZeitMs = 15000;  // for the whole transfer
    int VerbindenMs = 0;  // for connecting; 0: ZeitMs
    size_t MaxBytes = size_t(4) << 20;  // a body above it fails and is not kept
    const std::atomic<bool>* abbrechen = nullptr;
    // POST with these fields: URL-encoded, or with Multipart as multipart/form-data.
    bool Post = false;
    bool Multipart = false;
    std::vector<THttpFeld> Felder;
    // With MitKoerper the POST sends Koerper as it stands (its type among Kopfzeilen).
    bool MitKoerper = false;
    std::string Koerper;
    std::vector<std::string> Kopfzeilen;  // further request header lines ("Name: Wert")
    // Not empty: the body is written into this file (created anew). A transfer that fails before
    // a status arrived or above the limit leaves no file; one that breaks off later keeps what
    // arrived.
    String ZielDatei;
    std::shared_ptr<THttpKekse> Kekse;  // the client's cookie jar, or none
    // Called on the transferring thread as body bytes arrive: received so far, expected (-1 when
    // unknown). Never for the same byte count twice.
    std::function<void(long long gelesen, long long gesamt)> Fortschritt;
};

bool IstHttpAdresse(const String& adresse);
THttpAntwort HoleHttp(const THttpAnfrage& a);
// The URL-encoded form of the fields ("a=1&b=x%20y"), as a POST sends them.
std::string HttpFormText(const std::vector<THttpFeld>& felder);

// One request on a worker thread; its end call runs on the UI thread (through the UI thread's call
// queue) with the answer. One request at a time per object. Starte, Laeuft and the destructor are
// for the UI thread; Abbrechen may be called from any thread. The destructor aborts a running
// request, waits for its thread and withdraws an end call not yet run.
class THttpAuftrag {
public:
    using TEnde = std::function<void(THttpAntwort&)>;
    THttpAuftrag() = default;
    ~THttpAuftrag();
    THttpAuftrag(const THttpAuftrag&) = delete;
    THttpAuftrag& operator=(const THttpAuftrag&) = delete;

    // False when a request of this object is still running (nothing is started then).
    bool Starte(THttpAnfrage a, TEnde ende);
    void Abbrechen();
    // True from the start until right before the end call runs.
    bool Laeuft() const;

private:
    struct TZustand;
    std::shared_ptr<TZustand> z_;
    std::thread t_;
};
