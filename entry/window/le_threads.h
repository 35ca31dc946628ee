// The worker threads of the QSO entry: the chat poll (on-air status and new messages) and the
// automatic call-book look-up of the call just entered. Both ask their entry window for work with a
// synchronous message (the window copies the request on the UI thread and answers 1), do the work
// and hand the result back through the UI thread. At most one of each runs program-wide; its global
// reference is cleared by the thread itself when it ends (on the UI thread), never by anyone else.
#pragma once

#include "platform/rtl/threads.h"
#include "tables/qso/qso_typen.h"

#include <atomic>

class TLogEingabeAM;
enum enumLEmode : Byte;

class TLEChatThread : public TThread {
public:
    TLEChatThread();

    String LetzteChatNachricht;
    TDateTime lastonair = 0;  // 0: never sent
    std::atomic<bool> msgthreadstart{false};
    std::atomic<Integer> anzthreadabfrage{0};

protected:
    void Execute() override;

private:
    void Arbeit(bool sichtbar, TDateTime jetzt, bool datenOffen);
};

class callbookautoalt_TLECallbookThread : public TThread {
public:
    callbookautoalt_TLECallbookThread(enumLbWas was, bool mitbrow, bool mitcb);

    enumLbWas eLbWas;
    bool aresult = false;
    Byte threadresult = 0;
    bool parsebrowaufrufen = false;
    bool cbaufrufen = false;
    std::atomic<bool> msgthreadstart{false};
    std::atomic<Integer> anzthreadabfrage{0};
    // Written on the UI thread while the thread waits in the handshake, read after it.
    AnsiString acall_, adxcc, adatum;
    std::atomic<Byte> lbwie{0};
    bool QSOvonExterneADIFoderFotobox = false;

protected:
    void Execute() override;

private:
    void Arbeit();
    void Uebergabe(TLogEingabeAM* w);
};

// The program-wide references (UI thread only).
extern TLEChatThread* LEChatThread;
extern callbookautoalt_TLECallbookThread* LECallbookThread;

// Waits at most ms milliseconds, running the UI thread's queue, until the chat, call-book and map
// threads have ended; true when none is left. Used before an entry window and its tables go.
bool WarteAufLEThreads(Cardinal ms);
// Stops the threads: asks the chat, call-book and map threads to end, stops the call-book look-up
// that the call-book thread may be waiting in (ILECallbook::StopAbfrage), and waits as
// WarteAufLEThreads (cancel, then join). The references stay with the threads, which clear them
// when they end. UI thread.
bool StoppeLEThreads(Cardinal ms);
// Whether the licensing authority's call list or the QRZ call-book site is named by a path.
bool IstBehoerdenCallliste(const String& pfad);
bool IstQRZSeite(const String& pfad);
