// Devices of the test's own for the keyer tests, on pseudo-terminal pairs: a WinKeyer that answers
// host open (or stays silent, or sends status bytes all the time) and a rig that collects what the
// program writes; both note every byte with the moment it came.
#pragma once

#include "devices/link/tests/common/pty_geraet.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kv::test {

class TSchreibGeraet {
public:
    enum class Art { Antwortet, Stumm, Plappert, Rig };
    explicit TSchreibGeraet(Art art) : art_(art) {
        t_ = std::thread([this] { Lauf(); });
    }
    ~TSchreibGeraet() {
        ende_ = true;
        t_.join();
    }
    const std::string& Pfad() const { return pty_.Pfad(); }

    struct TByte {
        unsigned char b;
        std::chrono::steady_clock::time_point zeit;
    };
    // Everything received so far.
    std::vector<TByte> Bytes() const {
        std::lock_guard l(m_);
        return log_;
    }
    std::string Text() const {
        std::string s;
        for (const TByte& b : Bytes()) s += static_cast<char>(b.b);
        return s;
    }
    void Leere() {
        std::lock_guard l(m_);
        log_.clear();
    }
    // Waits (the UI thread's hand-overs running) until at least n bytes came.
    bool WarteAuf(size_t n, int ms = 3000) {
        return PumpeBis([&] { return Bytes().size() >= n; }, ms);
    }
    // Rig: the text to answer each command ending in ";" with (empty: silent).
    void SetzeAntwort(const std::string& a) {
        std::lock_guard l(m_);
        antwort_ = a;
    }

private:
    void Lauf() {
        const int fd = pty_.Master();
        unsigned char vorher = 0xFF;
        auto naechstePlapper = std::chrono::steady_clock::now();
        while (!ende_) {
            pollfd p{fd, POLLIN, 0};
            ::poll(&p, 1, 2);
            unsigned char b[256];
            const ssize_t n = ::read(fd, b, sizeof b);
            for (ssize_t i = 0; i < n; ++i) {
                std::string antwort;
                {
                    std::lock_guard l(m_);
                    log_.push_back({b[i], std::chrono::steady_clock::now()});
                    if (art_ == Art::Rig && b[i] == ';') antwort = antwort_;
                }
                if (art_ != Art::Stumm && art_ != Art::Rig && vorher == 0x00 && b[i] == 0x02) antwort = "\x17";
                vorher = b[i];
                if (!antwort.empty()) pty_.Sende(antwort);
            }
            if (art_ == Art::Plappert && std::chrono::steady_clock::now() >= naechstePlapper) {
                pty_.Sende(std::string(32, '\xC0'));
                naechstePlapper += std::chrono::milliseconds(5);
            }
        }
    }
    TPtyGeraet pty_;
    Art art_;
    std::atomic<bool> ende_{false};
    mutable std::mutex m_;
    std::vector<TByte> log_;
    std::string antwort_;
    std::thread t_;
};

}  // namespace kv::test
