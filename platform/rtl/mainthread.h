// The UI thread's queue of calls. Worker threads hand work to the UI thread through it
// (TThread::Synchronize and Queue, posted window messages); the UI thread runs the pending calls
// in its event loop through CheckSynchronize.
#pragma once

#include <functional>

// Marks the calling thread as the UI thread. Called once by the application at start; until then
// the process's first thread counts as the UI thread.
void MarkMainThread();
bool IsMainThread();

// Installs the function that nudges the UI thread's event loop after a call was queued. It is
// called on the queuing thread, right after the call was added; an empty function removes it.
void SetMainThreadWaker(std::function<void()> waker);

// Adds a call to the UI thread's queue (also when called on the UI thread: it runs later, in
// order). Calls queued with a tag can be withdrawn with RemoveQueuedCalls before they run.
void QueueOnMainThread(std::function<void()> call, const void* tag = nullptr);
// Withdraws every queued call with this tag that has not started yet (a tag of nullptr does
// nothing). Used when the object the calls refer to goes away.
void RemoveQueuedCalls(const void* tag);

// Runs the call on the UI thread and waits for it to end. On the UI thread it runs directly.
// An exception thrown by the call is raised again in the caller.
void RunOnMainThreadAndWait(std::function<void()> call);

// Runs the pending calls on the UI thread, in the order they were queued; waits up to timeoutMs
// for one to arrive when none is pending. Answers whether any call ran. Off the UI thread it does
// nothing and answers false. An exception from a queued call leaves CheckSynchronize; the calls
// behind it stay queued for the next round.
bool CheckSynchronize(int timeoutMs = 0);

// Number of calls waiting in the queue.
int PendingMainThreadCalls();

namespace kv::detail {
// Wakes a CheckSynchronize that is waiting for calls (used by TThread::WaitFor when a thread ends).
void WakeMainThreadWait();
}  // namespace kv::detail
