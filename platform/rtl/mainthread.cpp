#include "platform/rtl/mainthread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

struct Call {
    std::function<void()> fn;
    const void* tag = nullptr;
};

struct Queue {
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<Call> calls;
    std::function<void()> waker;
    std::mutex wakerMutex;
    unsigned wakeups = 0;  // bumped by WakeMainThreadWait so a waiting CheckSynchronize returns
};

Queue& queue() {
    static Queue* q = new Queue;  // never destroyed: worker threads may still queue at exit
    return *q;
}

std::atomic<bool> g_marked{false};
std::thread::id g_mainId;  // written once before g_marked becomes true

bool isProcessFirstThread() { return static_cast<pid_t>(::syscall(SYS_gettid)) == ::getpid(); }

void wake() {
    Queue& q = queue();
    std::function<void()> w;
    {
        std::lock_guard lock(q.wakerMutex);
        w = q.waker;
    }
    if (w) w();
}

}  // namespace

void MarkMainThread() {
    g_mainId = std::this_thread::get_id();
    g_marked.store(true, std::memory_order_release);
}

bool IsMainThread() {
    if (g_marked.load(std::memory_order_acquire)) return std::this_thread::get_id() == g_mainId;
    return isProcessFirstThread();
}

void SetMainThreadWaker(std::function<void()> waker) {
    Queue& q = queue();
    std::lock_guard lock(q.wakerMutex);
    q.waker = std::move(waker);
}

void QueueOnMainThread(std::function<void()> call, const void* tag) {
    if (!call) return;
    Queue& q = queue();
    {
        std::lock_guard lock(q.mutex);
        q.calls.push_back(Call{std::move(call), tag});
    }
    q.arrived.notify_all();
    wake();
}

void RemoveQueuedCalls(const void* tag) {
    if (!tag) return;
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    std::erase_if(q.calls, [tag](const Call& c) { return c.tag == tag; });
}

void RunOnMainThreadAndWait(std::function<void()> call) {
    if (!call) return;
    if (IsMainThread()) {
        call();
        return;
    }
    struct State {
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
        std::exception_ptr error;
    };
    auto st = std::make_shared<State>();
    QueueOnMainThread([st, fn = std::move(call)] {
        std::exception_ptr err;
        try {
            fn();
        } catch (...) {
            err = std::current_exception();
        }
        {
            std::lock_guard lock(st->m);
            st->error = err;
            st->done = true;
        }
        st->cv.notify_all();
    });
    std::unique_lock lock(st->m);
    st->cv.wait(lock, [&] { return st->done; });
    if (st->error) std::rethrow_exception(st->error);
}

bool CheckSynchronize(int timeoutMs) {
    if (!IsMainThread()) return false;
    Queue& q = queue();
    size_t batch;
    {
        std::unique_lock lock(q.mutex);
        if (q.calls.empty() && timeoutMs > 0) {
            const unsigned seen = q.wakeups;
            q.arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [&] { return !q.calls.empty() || q.wakeups != seen; });
        }
        batch = q.calls.size();
    }
    // Only the calls present now run in this round; calls they queue wait for the next one.
    // Each call is taken out singly so that a nested CheckSynchronize keeps the order.
    bool ran = false;
    for (size_t i = 0; i < batch; ++i) {
        Call c;
        {
            std::lock_guard lock(q.mutex);
            if (q.calls.empty()) break;
            c = std::move(q.calls.front());
            q.calls.pop_front();
        }
        ran = true;
        c.fn();
    }
    return ran;
}

int PendingMainThreadCalls() {
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    return static_cast<int>(q.calls.size());
}

namespace kv::detail {
void WakeMainThreadWait() {
    Queue& q = queue();
    {
        std::lock_guard lock(q.mutex);
        ++q.wakeups;
    }
    q.arrived.notify_all();
}
}  // namespace kv::detail
