/*
 * The workers share one queue under m_: Starte appends an entry and wakes one worker, and Lauf
 * takes entries from the front and runs them with the lock released, so a long task holds up
 * neither Starte nor the other workers.
 */
#include "platform/rtl/task_pool.h"

#include "platform/rtl/mainthread.h"

TAufgabenPool::TAufgabenPool(unsigned arbeiter) {
    if (arbeiter == 0) arbeiter = 1;
    for (unsigned i = 0; i < arbeiter; ++i) arbeiter_.emplace_back([this] { Lauf(); });
}

TAufgabenPool::~TAufgabenPool() {
    {
        std::lock_guard<std::mutex> g(m_);
        // Set under m_, so a worker between testing its condition and falling asleep can't miss
        // the wake-up.
        ende_ = true;
        warteschlange_.clear();
    }
    cv_.notify_all();
    for (std::thread& t : arbeiter_) t.join();
    // Comes after the joins, when no worker can queue another report.
    RemoveQueuedCalls(this);
}

void TAufgabenPool::Starte(std::function<void()> aufgabe, std::function<void()> bericht) {
    {
        std::lock_guard<std::mutex> g(m_);
        if (ende_) return;
        warteschlange_.push_back({std::move(aufgabe), std::move(bericht)});
    }
    cv_.notify_one();
}

void TAufgabenPool::Lauf() {
    for (;;) {
        TEintrag e;
        {
            std::unique_lock<std::mutex> l(m_);
            cv_.wait(l, [this] { return ende_ || !warteschlange_.empty(); });
            if (ende_) return;
            e = std::move(warteschlange_.front());
            warteschlange_.pop_front();
        }
        try {
            if (e.aufgabe) e.aufgabe();
        } catch (...) {
            // A task that fails still gets its report; what failed is the task's own business.
        }
        if (e.bericht && !ende_) QueueOnMainThread(std::move(e.bericht), this);
    }
}
