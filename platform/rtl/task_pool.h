// A small pool of worker threads for tasks whose report belongs to the UI thread: each task runs on
// one of the workers, then its report is queued to the UI thread (in the order the tasks end).
// Starte and the destructor are for the UI thread; the destructor lets the running tasks end (a
// task looks at Abgebrochen() to end early), drops the tasks not yet begun and withdraws the
// reports not yet run.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class TAufgabenPool {
public:
    explicit TAufgabenPool(unsigned arbeiter = 2);
    ~TAufgabenPool();
    TAufgabenPool(const TAufgabenPool&) = delete;
    TAufgabenPool& operator=(const TAufgabenPool&) = delete;

    // `aufgabe` runs on a worker; afterwards `bericht` (may be empty) runs on the UI thread.
    void Starte(std::function<void()> aufgabe, std::function<void()> bericht);
    // True once the pool is going away (any thread).
    bool Abgebrochen() const { return ende_.load(); }

private:
    void Lauf();
    struct TEintrag {
        std::function<void()> aufgabe, bericht;
    };
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<TEintrag> warteschlange_;
    std::atomic<bool> ende_{false};
    std::vector<std::thread> arbeiter_;
};
