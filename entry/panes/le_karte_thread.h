// TLEKarteThread: the program's one shading thread of the entry's small map. Once a second it asks
// the module's entry window for a job with a synchronous message (the window copies the grayline
// geometry, the unshaded picture, the call and the own locator into the thread on the UI thread),
// draws the day/night shading off the UI thread and hands the picture back on the UI thread, where
// the map pane drops it unless it is still for the same small map and the same call. The shading
// itself is the maps' (le_karten_rolle.h); without them the picture stays unshaded.
#pragma once

#include "entry/panes/le_karte_hooks.h"
#include "platform/rtl/threads.h"

#include <atomic>
#include <memory>

class TLEKarteThread : public TThread {
public:
    TLEKarteThread();
    ~TLEKarteThread() override;

    std::unique_ptr<TBitmap32> temp32;         // the finished picture
    std::unique_ptr<TBitmap32> tbitA;          // emptied after every job
    std::unique_ptr<TBitmap32> tempbitmapA32;  // the base picture
    AnsiString acall;
    std::atomic<bool> msgthreadstart{false};
    std::atomic<Integer> anzthreadabfrage{0};
    TGrayLineRec agcrec{};
    // Written on the UI thread while the thread waits in the handshake, read after it.
    String eigloc;
    UInt64 kartennr = 0;

protected:
    void Execute() override;

private:
    void Arbeit();
};

// The program-wide reference (UI thread only); cleared by the thread when it ends.
extern TLEKarteThread* LEKarteThread;
// The registered thread, created and started when there is none.
TLEKarteThread& LEKarteThreadStarten();
// Asks the thread to end (beenden); answers whether it still runs.
bool LEKarteThreadLaeuft(bool beenden);
