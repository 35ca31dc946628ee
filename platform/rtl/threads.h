// Threads, events and critical sections. Calls a thread hands to the UI thread go through the
// queue of mainthread.h.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

class EThread : public Exception {
public:
    using Exception::Exception;
};

enum TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };

using TThreadMethod = std::function<void()>;

// A thread object. Derive, override Execute, create it (it starts suspended) and call Start.
// Execute should look at Terminated regularly. When Execute ends, OnTerminate runs on the UI thread;
// with FreeOnTerminate the object then deletes itself (do not touch it after Start then).
// A derived class whose Execute uses its own members calls Terminate() and WaitFor() in its
// destructor, so that Execute has ended before those members go.
class TThread : public TObject {
public:
    TThread();
    ~TThread() override;

    // Raises EThread when the thread was started already.
    void Start();
    void Terminate() { terminated_.store(true); }
    bool Terminated() const { return terminated_.load(); }
    bool Started() const { return started_; }
    bool Finished() const { return finished_.load(); }

    // Waits for the thread to end and answers ReturnValue. On the UI thread the wait keeps running
    // the calls other threads queue (Synchronize, Queue), so a thread that waits on the UI thread
    // does not deadlock it; an exception from such a call leaves WaitFor (the thread is still
    // there to be waited for). Raises EThread when called from the thread itself or before Start.
    LongWord WaitFor();

    bool FreeOnTerminate() const { return freeOnTerminate_; }
    void SetFreeOnTerminate(bool v) { freeOnTerminate_ = v; }
    // Accepted and kept; the system scheduler decides.
    TThreadPriority Priority() const { return priority_; }
    void SetPriority(TThreadPriority p) { priority_ = p; }
    LongWord ReturnValue() const { return returnValue_; }
    // The exception that ended Execute, or empty.
    std::exception_ptr FatalException() const { return fatalException_; }
    std::thread::id ThreadID() const { return id_; }

    // Runs on the UI thread with this thread object as Sender, after Execute ended.
    TNotifyEvent OnTerminate;

    // Runs method on the UI thread and waits for it; directly when called on the UI thread.
    // An exception from method is raised again here.
    static void Synchronize(TThread* thread, const TThreadMethod& method);
    // Hands method to the UI thread without waiting; on the UI thread it runs directly. Calls
    // queued for a thread object are withdrawn when the object is destroyed.
    static void Queue(TThread* thread, TThreadMethod method);
    // Always queues, also on the UI thread.
    static void ForceQueue(TThread* thread, TThreadMethod method);
    static void RemoveQueuedEvents(TThread* thread);

    static void Sleep(Cardinal ms);
    static void Yield() { std::this_thread::yield(); }
    // Milliseconds of a monotonic clock (32 bit, wraps).
    static Cardinal GetTickCount();
    static UInt64 GetTickCount64();
    static bool IsMainThreadNow();

    // A suspended thread that runs proc, with FreeOnTerminate set.
    static TThread* CreateAnonymousThread(std::function<void()> proc);

protected:
    virtual void Execute() = 0;
    // Runs OnTerminate on the UI thread.
    virtual void DoTerminate();
    void Synchronize(const TThreadMethod& method) { Synchronize(this, method); }
    void Queue(TThreadMethod method) { Queue(this, std::move(method)); }
    void SetReturnValue(LongWord v) { returnValue_ = v; }

private:
    void run();

    std::thread thread_;
    std::thread::id id_;
    std::atomic<bool> terminated_{false};
    std::atomic<bool> finished_{false};
    bool started_ = false;
    bool freeOnTerminate_ = false;
    TThreadPriority priority_ = tpNormal;
    LongWord returnValue_ = 0;
    std::exception_ptr fatalException_;
    std::mutex doneMutex_;
    std::condition_variable doneCv_;
    bool done_ = false;  // run() has ended, OnTerminate included
};

enum TWaitResult { wrSignaled, wrTimeout, wrAbandoned, wrError, wrIOCompletion };

// An event: manual reset (stays signalled until ResetEvent) or automatic reset (one waiter
// takes the signal).
class TEvent : public TObject {
public:
    explicit TEvent(bool manualReset = true, bool initialState = false)
        : manualReset_(manualReset), signaled_(initialState) {}

    void SetEvent();
    void ResetEvent();
    // Waits up to timeoutMs (INFINITE: without limit).
    TWaitResult WaitFor(Cardinal timeoutMs = INFINITE);

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool manualReset_;
    bool signaled_;
};

using TSimpleEvent = TEvent;

// A recursive lock, as the system's critical sections.
class TCriticalSection : public TObject {
public:
    void Enter() { m_.lock(); }
    void Leave() { m_.unlock(); }
    void Acquire() { m_.lock(); }
    void Release() { m_.unlock(); }
    bool TryEnter() { return m_.try_lock(); }
    // For std::lock_guard.
    void lock() { m_.lock(); }
    void unlock() { m_.unlock(); }

private:
    std::recursive_mutex m_;
};

// Atomic operations on plain integers.
struct TInterlocked {
    template <class T> static T Increment(T& target) { return std::atomic_ref<T>(target).fetch_add(1) + 1; }
    template <class T> static T Decrement(T& target) { return std::atomic_ref<T>(target).fetch_sub(1) - 1; }
    template <class T> static T Add(T& target, T increment) {
        return std::atomic_ref<T>(target).fetch_add(increment) + increment;
    }
    // Stores value and answers the old one.
    template <class T> static T Exchange(T& target, T value) { return std::atomic_ref<T>(target).exchange(value); }
    // Stores value when target equals comparand; answers the old value.
    template <class T> static T CompareExchange(T& target, T value, T comparand) {
        std::atomic_ref<T>(target).compare_exchange_strong(comparand, value);
        return comparand;
    }
    template <class T> static T Read(T& target) { return std::atomic_ref<T>(target).load(); }
};
