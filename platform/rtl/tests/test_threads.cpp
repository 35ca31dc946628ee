/*
 * Exercises threads, the UI queue, events and locks with the test itself acting as the UI thread.
 * Worker calls therefore run only while the test pumps, through CheckSynchronize, pumpUntil or a
 * WaitFor on the UI thread. Results written by UI calls can be plain variables, while those
 * written by workers and read during the run are atomic. The cases cover call order, exceptions on
 * both sides, withdrawal of queued calls, objects that delete themselves, and misuse.
 */
#include "platform/rtl/datetime.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Runs a function as its Execute.
class FnThread : public TThread {
public:
    explicit FnThread(std::function<void(FnThread&)> fn) : fn_(std::move(fn)) {}
    // Execute uses fn_, which is destroyed before the base destructor runs, so the thread has to
    // be ended and joined here. A thread that was never started is not waited for, since WaitFor
    // would raise EThread.
    ~FnThread() override {
        Terminate();
        if (Started()) WaitFor();
    }
    using TThread::Queue;
    using TThread::SetReturnValue;
    using TThread::Synchronize;

protected:
    void Execute() override { fn_(*this); }

private:
    std::function<void(FnThread&)> fn_;
};

// Pumps the UI queue until pred holds or the time is up.
bool pumpUntil(const std::function<bool()>& pred, int ms = 5000) {
    const UInt64 end = GetTickCount64() + static_cast<UInt64>(ms);
    while (!pred()) {
        if (GetTickCount64() > end) return false;
        CheckSynchronize(10);
    }
    return true;
}

}  // namespace

TEST(MainThread, TheTestRunsOnTheUiThread) {
    EXPECT_TRUE(IsMainThread());
    // Starts as true, so a false afterwards proves that the lambda ran.
    bool worker = true;
    std::thread([&] { worker = IsMainThread(); }).join();
    EXPECT_FALSE(worker);
    EXPECT_FALSE(CheckSynchronize());  // nothing pending
}

TEST(MainThread, SynchronizeAndQueueArriveInOrderOnTheUiThread) {
    std::vector<int> seen;
    std::atomic<bool> allOnUi{true};
    std::atomic<int> wakes{0};
    SetMainThreadWaker([&] { ++wakes; });
    FnThread t([&](FnThread& self) {
        for (int i = 0; i < 20; ++i) {
            // Takes i by value, because a queued call may run after the loop has moved on.
            auto rec = [&, i] {
                if (!IsMainThread()) allOnUi = false;
                seen.push_back(i);
            };
            // Seven calls wait (0, 3, up to 18) and thirteen do not. A waiting call that overtook
            // queued ones would break the sequence in seen.
            if (i % 3 == 0) self.Synchronize(rec);
            else self.Queue(rec);
        }
        // The last numbered call, 19, is only queued; this empty waiting call behind it keeps the
        // thread alive until the queue has got that far.
        self.Synchronize([] {});
    });
    t.Start();
    ASSERT_TRUE(pumpUntil([&] { return t.Finished(); }));
    t.WaitFor();
    // The waker refers to the local wakes, so it must be gone before the test returns.
    SetMainThreadWaker(nullptr);
    std::vector<int> expected(20);
    for (int i = 0; i < 20; ++i) expected[static_cast<size_t>(i)] = i;
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(allOnUi);
    EXPECT_GE(wakes.load(), 20);
}

TEST(MainThread, WaitForOnTheUiThreadKeepsServingSynchronize) {
    int onUi = 0;
    std::atomic<bool> terminateSeenOnUi{false};
    FnThread t([&](FnThread& self) {
        for (int i = 0; i < 5; ++i) self.Synchronize([&] { onUi += IsMainThread() ? 1 : 0; });
        self.SetReturnValue(7);
    });
    // Set before Start. WaitFor returns only after this handler has run, so the flag can be
    // checked straight after it.
    t.OnTerminate = [&](TObject* sender) { terminateSeenOnUi = IsMainThread() && sender == &t; };
    t.Start();
    EXPECT_EQ(t.WaitFor(), 7u);  // would hang if WaitFor blocked the UI queue
    EXPECT_EQ(onUi, 5);
    EXPECT_TRUE(terminateSeenOnUi);
    EXPECT_TRUE(t.Finished());
}

TEST(MainThread, ExceptionsComeBackToTheWaitingCaller) {
    std::string caught;
    FnThread t([&](FnThread& self) {
        try {
            // The exception is thrown on the UI thread and caught on the worker. The runtime_error
            // below leaves Execute instead and is kept for FatalException.
            self.Synchronize([] { throw EConvertError(u"bad value"); });
        } catch (const EConvertError& e) {
            caught = e.what();
        }
        throw std::runtime_error("execute failed");
    });
    t.Start();
    t.WaitFor();
    EXPECT_EQ(caught, "bad value");
    ASSERT_TRUE(t.FatalException());
    EXPECT_THROW(std::rethrow_exception(t.FatalException()), std::runtime_error);
    // on the UI thread the call runs directly and its exception comes straight back
    EXPECT_THROW(RunOnMainThreadAndWait([] { throw EConvertError(u"x"); }), EConvertError);
}

TEST(MainThread, QueuedCallsOfADestroyedThreadAreWithdrawn) {
    // The tied call would add 1 and the free one adds 10, so the sum tells which of them ran.
    std::atomic<int> ran{0};
    auto* t = new FnThread([&](FnThread& self) {
        self.Queue([&] { ++ran; });
        TThread::Queue(nullptr, [&] { ran += 10; });  // not tied to the thread object
    });
    t->Start();
    while (PendingMainThreadCalls() < 2) Sleep(1);
    // freed off the UI thread, so nothing pumps the queue before the object is gone
    std::thread([t] { delete t; }).join();
    while (CheckSynchronize()) {
    }
    EXPECT_EQ(ran.load(), 10);

    // a failing queued call leaves CheckSynchronize, the ones behind it stay queued
    std::vector<int> order;
    QueueOnMainThread([] { throw std::runtime_error("boom"); });
    QueueOnMainThread([&] { order.push_back(2); });
    EXPECT_THROW(CheckSynchronize(), std::runtime_error);
    // The failing call has already left the queue, so this second pump reaches the one behind it.
    EXPECT_TRUE(CheckSynchronize());
    EXPECT_EQ(order, std::vector<int>{2});
}

TEST(MainThread, CheckSynchronizeWaitsForACallToArrive) {
    int got = 0;
    std::thread w([&] {
        Sleep(30);
        QueueOnMainThread([&] { got = 1; });
    });
    const UInt64 t0 = GetTickCount64();
    EXPECT_TRUE(pumpUntil([&] { return got == 1; }));
    EXPECT_LT(GetTickCount64() - t0, 3000u);
    w.join();
    EXPECT_FALSE(CheckSynchronize(20));  // times out empty
}

TEST(Thread, FreeOnTerminateAndAnonymousThreadsDeleteThemselves) {
    std::atomic<bool> ran{false};
    bool terminated = false;
    TThread* t = TThread::CreateAnonymousThread([&] { ran = true; });
    EXPECT_TRUE(t->FreeOnTerminate());
    // Must be set before Start, since the object may delete itself at any time afterwards.
    t->OnTerminate = [&](TObject*) { terminated = true; };
    t->Start();
    EXPECT_TRUE(pumpUntil([&] { return terminated; }));  // OnTerminate needs the UI thread
    EXPECT_TRUE(ran);

    struct SelfFreeing : TThread {
        // Points to a flag outside the object, because it is read after the object is gone.
        std::atomic<bool>* gone;
        explicit SelfFreeing(std::atomic<bool>* g) : gone(g) { SetFreeOnTerminate(true); }
        ~SelfFreeing() override { *gone = true; }
        void Execute() override {}
    };
    std::atomic<bool> gone{false};
    (new SelfFreeing(&gone))->Start();
    EXPECT_TRUE(pumpUntil([&] { return gone.load(); }));
    Sleep(20);  // let the thread leave; ASan reports any leak or misuse
}

TEST(Thread, TerminateStartAndWaitForMisuse) {
    FnThread t([](FnThread& self) {
        while (!self.Terminated()) TThread::Sleep(1);
    });
    EXPECT_THROW(t.WaitFor(), EThread);  // not started
    t.SetPriority(tpLowest);
    EXPECT_EQ(t.Priority(), tpLowest);
    t.Start();
    EXPECT_THROW(t.Start(), EThread);
    t.Terminate();
    t.WaitFor();
    EXPECT_TRUE(t.Finished());
    // The thread is joined already, so this only returns the stored value, 0 by default.
    EXPECT_EQ(t.WaitFor(), 0u);  // a second wait answers at once

    FnThread self([](FnThread& me) {
        try {
            // Waiting for itself could never end, so WaitFor raises EThread; the return value 1
            // shows that it was caught here.
            me.WaitFor();
        } catch (const EThread&) {
            me.SetReturnValue(1);
        }
    });
    self.Start();
    EXPECT_EQ(self.WaitFor(), 1u);
}

TEST(Event, SignalsTimeoutsAndAutoReset) {
    TEvent manual;
    EXPECT_EQ(manual.WaitFor(10), wrTimeout);
    manual.SetEvent();
    EXPECT_EQ(manual.WaitFor(0), wrSignaled);
    EXPECT_EQ(manual.WaitFor(0), wrSignaled);  // stays signalled
    manual.ResetEvent();
    EXPECT_EQ(manual.WaitFor(0), wrTimeout);

    // Automatic reset, signalled from the start.
    TEvent autoReset(false, true);
    EXPECT_EQ(autoReset.WaitFor(0), wrSignaled);
    EXPECT_EQ(autoReset.WaitFor(0), wrTimeout);  // taken by the first waiter

    TEvent go;
    std::thread w([&] {
        Sleep(20);
        go.SetEvent();
    });
    EXPECT_EQ(go.WaitFor(INFINITE), wrSignaled);
    w.join();
    const UInt64 t0 = GetTickCount64();
    EXPECT_EQ(TEvent().WaitFor(50), wrTimeout);
    // The bound lies 5 ms below the timeout, so a tick count that was rounded does not fail the
    // test.
    EXPECT_GE(GetTickCount64() - t0, 45u);
}

TEST(CriticalSection, GuardsSharedCountersAndIsRecursive) {
    TCriticalSection cs;
    int plain = 0;
    Integer atomic = 0;
    std::vector<std::thread> ws;
    for (int i = 0; i < 4; ++i)
        ws.emplace_back([&] {
            for (int k = 0; k < 10000; ++k) {
                cs.Enter();
                // Takes the same lock a second time on the same thread, which would hang if it
                // were not recursive. Each of the two locks needs its own release.
                cs.Acquire();
                ++plain;
                cs.Release();
                cs.Leave();
                // Runs outside the lock, so the total of 40000 depends on the atomic increment
                // alone.
                TInterlocked::Increment(atomic);
            }
        });
    for (auto& w : ws) w.join();
    EXPECT_EQ(plain, 40000);
    EXPECT_EQ(atomic, 40000);
    // The new value comes before the expected one: 5 is stored because the target holds 40000, and
    // the old value is returned.
    EXPECT_EQ(TInterlocked::CompareExchange(atomic, 5, 40000), 40000);
    EXPECT_EQ(atomic, 5);
    EXPECT_EQ(TInterlocked::Exchange(atomic, 9), 5);
}
