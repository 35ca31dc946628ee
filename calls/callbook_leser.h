// Tcallbookss: looks a call up in the call-book CD through the reader program of the installation.
// The reader gets the call and the call-book folder as two arguments (no shell), writes its answer
// into "cb.txt" in the temp folder, and the answer becomes the look-up result (elements 1 to 26).
#pragma once

#include "calls/web_base.h"
#include "foundation/ssobject.h"

#include <mutex>

// The reader program (a setting); empty: "RAC_KV64.exe" in the data folder.
extern String CallbookLeserProgramm;

class Tcallbookss : public Tssobject {
public:
    // 0: found or nothing to report (all elements empty then); 1: no call-book folder set; any
    // other value: the code the reader reported. Runs on the caller's thread (a worker, the entry's
    // call-book thread or the UI thread, where the wait keeps messages flowing and the calling
    // window open); one look-up at a time program-wide: a second caller waits for the first.
    Integer GetCallbookPrim(const String& Call, TCallDataStrings& CallDataArr);

    // The longest wait for the answer (ms).
    int WarteMs = 10000;

private:
    std::mutex einzeln_;
};

extern Tcallbookss* oCallbookss;
Tcallbookss& Callbookss();
