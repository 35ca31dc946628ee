// A device of the test's own on a pseudo-terminal pair: the port opens the slave through the COM
// mapping, the test speaks on the master. Also the helpers that let the UI thread's hand-overs run.
#pragma once

#include "foundation/registry_strings.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace kv::test {

// Maps COM port n to `pfad` (a pty slave or "mock:" + name) in the registry.
inline void ComAuf(int n, const std::string& pfad) {
    SchreibeRegistryStringPrim(RegistryProduktKey(u"KV", u"7") + u"\\Schnittstellen", u"COM" + IntToStr(n),
                               Utf8ToString(pfad), 0);
}

// Runs the UI thread's queued calls until `fertig` holds or the time is up; answers `fertig()`.
inline bool PumpeBis(const std::function<bool()>& fertig, int ms = 2000) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!fertig()) {
        if (std::chrono::steady_clock::now() >= ende) return false;
        CheckSynchronize(5);
    }
    return true;
}
inline void Pumpe(int ms) {
    PumpeBis([] { return false; }, ms);
}

class TPtyGeraet {
public:
    TPtyGeraet() {
        char name[256] = {};
        if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0) return;
        pfad_ = name;
        termios t{};
        ::tcgetattr(master_, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(master_, TCSANOW, &t);
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    ~TPtyGeraet() {
        if (master_ >= 0) ::close(master_);
        if (slave_ >= 0) ::close(slave_);
    }
    TPtyGeraet(const TPtyGeraet&) = delete;
    TPtyGeraet& operator=(const TPtyGeraet&) = delete;

    const std::string& Pfad() const { return pfad_; }
    int Master() const { return master_; }
    // The line settings the port gave the terminal, read through the test's own slave descriptor.
    termios Einstellung() const {
        termios t{};
        ::tcgetattr(slave_, &t);
        return t;
    }
    void Sende(const std::string& s) {
        size_t f = 0;
        while (f < s.size()) {
            const ssize_t n = ::write(master_, s.data() + f, s.size() - f);
            if (n > 0) f += static_cast<size_t>(n);
            else {
                pollfd p{master_, POLLOUT, 0};
                ::poll(&p, 1, 100);
            }
        }
    }
    // What the port wrote, waiting up to ms for at least `mindestens` bytes (the UI thread's
    // queued calls run meanwhile).
    std::string Empfange(size_t mindestens, int ms = 2000) {
        std::string aus;
        PumpeBis(
            [&] {
                char b[4096];
                ssize_t n;
                while ((n = ::read(master_, b, sizeof b)) > 0) aus.append(b, static_cast<size_t>(n));
                return aus.size() >= mindestens;
            },
            ms);
        return aus;
    }

private:
    int master_ = -1, slave_ = -1;
    std::string pfad_;
};

}  // namespace kv::test
