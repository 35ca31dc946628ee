/*
 * Runs a thread object from Start to its end, and implements the event. Start launches run(),
 * which calls Execute, has OnTerminate run on the UI thread and only then sets done_, the flag
 * WaitFor looks for. doneMutex_ guards that flag and also holds a new thread back until its id is
 * stored. Because the end of a thread needs the UI thread for OnTerminate, a WaitFor there keeps
 * pumping the queue.
 */
#include "platform/rtl/threads.h"

#include "platform/rtl/datetime.h"
#include "platform/rtl/mainthread.h"

#include <chrono>

namespace {

class TAnonymousThread : public TThread {
public:
    explicit TAnonymousThread(std::function<void()> proc) : proc_(std::move(proc)) { SetFreeOnTerminate(true); }

protected:
    void Execute() override {
        if (proc_) proc_();
    }

private:
    std::function<void()> proc_;
};

}  // namespace

TThread::TThread() = default;

TThread::~TThread() {
    if (started_ && thread_.joinable()) {
        if (std::this_thread::get_id() == thread_.get_id()) {
            thread_.detach();  // FreeOnTerminate: the thread deletes its own object
        } else {
            Terminate();
            for (;;) {
                try {
                    WaitFor();
                    break;
                } catch (...) {
                    // a queued call failed while waiting; keep waiting for the thread
                }
            }
        }
    }
    // Comes after the thread has ended, so it can queue nothing more for this object.
    RemoveQueuedEvents(this);
}

void TThread::Start() {
    if (started_) throw EThread(u"Cannot call Start on a running or suspended thread");
    started_ = true;
    std::lock_guard gate(doneMutex_);  // run() waits until id_ is set
    thread_ = std::thread([this] { run(); });
    id_ = thread_.get_id();
}

void TThread::run() {
    { std::lock_guard gate(doneMutex_); }
    try {
        // A Terminate before this point skips Execute, but OnTerminate still runs.
        if (!Terminated()) Execute();
    } catch (...) {
        fatalException_ = std::current_exception();
    }
    // Set before DoTerminate, so OnTerminate already sees Finished() as true, while WaitFor still
    // waits for done_.
    finished_.store(true);
    try {
        DoTerminate();
    } catch (...) {
        // An exception from Execute takes precedence over one from OnTerminate.
        if (!fatalException_) fatalException_ = std::current_exception();
    }
    // Read after OnTerminate, so a handler can still change it.
    const bool freeSelf = freeOnTerminate_;
    {
        std::lock_guard lock(doneMutex_);
        done_ = true;
        doneCv_.notify_all();
    }
    // A UI thread in WaitFor sleeps on the call queue and not on doneCv_, so it needs its own
    // wake-up.
    kv::detail::WakeMainThreadWait();
    if (freeSelf) delete this;
}

void TThread::DoTerminate() {
    if (OnTerminate) Synchronize([this] { OnTerminate(this); });
}

LongWord TThread::WaitFor() {
    if (!started_) throw EThread(u"Cannot call WaitFor on a thread that was not started");
    if (std::this_thread::get_id() == id_) throw EThread(u"Cannot call WaitFor on the thread itself");
    if (IsMainThread()) {
        for (;;) {
            {
                std::lock_guard lock(doneMutex_);
                if (done_) break;
            }
            // Runs without the lock, which run() needs in order to set done_.
            CheckSynchronize(20);
        }
    }
    std::unique_lock lock(doneMutex_);
    doneCv_.wait(lock, [this] { return done_; });
    // Joining under the lock lets only one of several waiters do it. It cannot block run(), which
    // has released the lock for good once done_ is set.
    if (thread_.joinable()) thread_.join();
    return returnValue_;
}

void TThread::Synchronize(TThread*, const TThreadMethod& method) {
    if (!method) return;
    RunOnMainThreadAndWait(method);
}

void TThread::Queue(TThread* thread, TThreadMethod method) {
    if (!method) return;
    // Runs at once, ahead of calls still waiting in the queue.
    if (IsMainThread()) {
        method();
        return;
    }
    QueueOnMainThread(std::move(method), thread);
}

void TThread::ForceQueue(TThread* thread, TThreadMethod method) {
    if (!method) return;
    QueueOnMainThread(std::move(method), thread);
}

void TThread::RemoveQueuedEvents(TThread* thread) { RemoveQueuedCalls(thread); }

void TThread::Sleep(Cardinal ms) { ::Sleep(ms); }
Cardinal TThread::GetTickCount() { return ::GetTickCount(); }
UInt64 TThread::GetTickCount64() { return ::GetTickCount64(); }
bool TThread::IsMainThreadNow() { return IsMainThread(); }

TThread* TThread::CreateAnonymousThread(std::function<void()> proc) { return new TAnonymousThread(std::move(proc)); }

// ---------------------------------------------------------------- TEvent

void TEvent::SetEvent() {
    // Notified under the lock: a waiter may free the event as soon as it sees the signal.
    std::lock_guard lock(m_);
    signaled_ = true;
    if (manualReset_) cv_.notify_all();
    else cv_.notify_one();
}

void TEvent::ResetEvent() {
    std::lock_guard lock(m_);
    signaled_ = false;
}

TWaitResult TEvent::WaitFor(Cardinal timeoutMs) {
    std::unique_lock lock(m_);
    if (timeoutMs == INFINITE) {
        // The condition is tested before sleeping, so a signal given earlier counts and a spurious
        // wake-up does not.
        cv_.wait(lock, [this] { return signaled_; });
    } else if (!cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return signaled_; })) {
        return wrTimeout;
    }
    // Cleared under the same lock that saw the signal, so no second waiter can take it.
    if (!manualReset_) signaled_ = false;
    return wrSignaled;
}
