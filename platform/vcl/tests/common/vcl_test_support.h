// Helpers shared by the window layer's tests.
#pragma once

#include "platform/vcl/forms.h"

#include <chrono>
#include <functional>

namespace kv::test {

// Runs the message loop until cond holds or timeoutMs passed; answers cond().
inline bool PumpUntil(const std::function<bool()>& cond, int timeoutMs = 3000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!cond()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Application->ProcessMessages();
    }
    return true;
}

inline void Pump(int ms = 50) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) Application->ProcessMessages();
}

}  // namespace kv::test
