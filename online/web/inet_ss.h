// TInetSS: the program's blocking transfers with their own progress display: an address into a
// file (with label and bars, in 16384-byte steps of display), into memory, and a form sent to an
// address. All over the platform's HTTP client (http and https only, TLS verified, answers capped).
// Protocol lines begin with "getinetsys ".
#pragma once

#include "foundation/ssobject.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/types.h"

class TLabel;
class TProgressBar;

// Time-outs (ms) and display constants of the transfers.
constexpr int kInetZeitLesen = 60000;
constexpr int kInetZeitQrz = 50000;
constexpr int kInetZeitPost = 10000;
constexpr long long kInetSchritt = 100000;        // progress refresh of the file read
constexpr long long kInetGrossAb = 1000000;       // above it the kB figure is rounded to hundreds
constexpr size_t kInetMaxSpeicher = size_t(8) << 20;  // memory reads and posts

class TInetSS : public Tssobject {
public:
    // Reads fileURL into FileName (created anew). The progress controls may be null; with
    // mitprocessmessages the UI thread's messages keep flowing meanwhile, without it the given
    // controls are repainted. True when the answer came whole with a status below 400 and the
    // file exists; an error page is still written. UI thread.
    bool _GetInetFile(const String& fileURL, const String& FileName, bool weboeffnen, Integer mittimeout,
                      const String& FortschrittVorCaption, TLabel* lFortschritt, TProgressBar* FortschrittEinzeln,
                      TProgressBar* FortschrittGesamt, Integer asize, bool mitprocessmessages);
    // Reads fileURL into TMem (appended). True as _GetInetFile. Any thread; controls only on the UI
    // thread.
    bool GetInetMem(const String& fileURL, TMemoryStream* TMem, bool weboeffnen, Integer mittimeout,
                    TLabel* lFortschritt, TProgressBar* Fortschritt, Integer asize);
    // POST of the ready form text AData (GET when it is empty) with "User-Agent: Korvane" and the
    // form content type; scheme, host and port as the address says. The answer (any status) as
    // text, also saved into localfile or copied into TMem; empty when nothing came. UI thread or a
    // worker thread; with mitNachrichten the UI thread's messages keep flowing while it waits.
    String InetPost(const String& Fileonnet, const String& localfile, const String& AData, TMemoryStream* TMem,
                    Integer Mittimeout, bool mitNachrichten = false);

    // The read time-out in force: 60000 ms or mittimeout above 0; 50000 ms for "qrz" addresses.
    static int LeseZeit(const String& url, Integer mittimeout);
    // The label text of the file read: vor + received kB (right-aligned to the expected figure,
    // rounded down to hundreds above 1000000 expected bytes) + " von " + expected kB + " kB".
    static String FortschrittText(const String& vor, long long gelesen, long long erwartet);
};

extern TInetSS* oInetSS;
TInetSS& InetSS();
