// A small scripted transceiver on the far end of a pseudo-terminal pair, and a rig-control double
// that opens the near end as a serial port would and asks it for frequency and mode with the
// KENWOOD commands "FA;" and "MD;". The transceiver answers "FA00014074000;" and "MD2;" until it
// is told to stop answering. The radio devices are not part of the program yet: the double stands
// in for their rig control object, over a real port.
#pragma once

#include "platform/rtl/textconv.h"
#include "ui/menus/tests/common/geraete_probe.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace kv::test {

class TPtyTransceiver {
public:
    TPtyTransceiver() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
        const char* n = ptsname(master_);
        if (n) pfad_ = n;
        thread_ = std::thread([this] { Lauf(); });
    }
    ~TPtyTransceiver() {
        ende_ = true;
        if (thread_.joinable()) thread_.join();
        if (master_ >= 0) close(master_);
    }
    TPtyTransceiver(const TPtyTransceiver&) = delete;
    TPtyTransceiver& operator=(const TPtyTransceiver&) = delete;
    const std::string& Pfad() const { return pfad_; }
    std::atomic<bool> antwortet{true};
    std::string frequenz = "00014074000";

private:
    void Lauf() {
        std::string puffer;
        while (!ende_) {
            pollfd p{master_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN)) continue;
            char b[64];
            const ssize_t n = read(master_, b, sizeof b);
            if (n <= 0) continue;
            puffer.append(b, size_t(n));
            for (size_t e; (e = puffer.find(';')) != std::string::npos;) {
                const std::string befehl = puffer.substr(0, e + 1);
                puffer.erase(0, e + 1);
                if (!antwortet) continue;
                std::string antwort;
                if (befehl == "FA;") antwort = "FA" + frequenz + ";";
                if (befehl == "MD;") antwort = "MD2;";
                if (!antwort.empty() && write(master_, antwort.data(), antwort.size()) < 0) break;
            }
        }
    }
    int master_ = -1;
    std::string pfad_;
    std::thread thread_;
    std::atomic<bool> ende_{false};
};

// The rig control over the port: open opens the near end raw, a query writes the commands and
// waits up to 150 ms for the answers; an answer that does not come leaves the values.
struct TPtyCat : TCatProbe {
    explicit TPtyCat(const std::string& pfad) : pfad_(pfad) {}
    ~TPtyCat() override { Schliesse(); }
    bool isOpen() override { return fd_ >= 0; }
    bool open(String& zustand, std::function<void()>, bool) override {
        Schliesse();
        fd_ = ::open(pfad_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd_ >= 0) {
            termios t{};
            tcgetattr(fd_, &t);
            cfmakeraw(&t);
            tcsetattr(fd_, TCSANOW, &t);
        }
        zustand = fd_ >= 0 ? u"CAT aktiviert" : u"CAT deaktiviert. Keine Verbindung über Schnittstelle.";
        return fd_ >= 0;
    }
    void close(bool, const String&, bool) override { Schliesse(); }
    Byte bytTrxManufact() override { return 2; }
    bool bolCatRun() override { return laeuft_; }
    void SetCatRun(bool b) override { laeuft_ = b; }
    void GetCatInfoFromTrx() override {
        if (fd_ < 0) return;
        const std::string frage = "FA;MD;";
        if (write(fd_, frage.data(), frage.size()) < 0) return;
        std::string antwort;
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
        while (std::chrono::steady_clock::now() < ende && antwort.find("MD") == std::string::npos) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 10) <= 0) continue;
            char b[64];
            const ssize_t n = read(fd_, b, sizeof b);
            if (n > 0) antwort.append(b, size_t(n));
        }
        if (antwort.empty()) return;  // no answer: the values of the last one stay
        letzte_ = antwort;
        const size_t fa = antwort.find("FA");
        if (fa != std::string::npos && antwort.size() >= fa + 13) {
            const double hz = std::atof(antwort.substr(fa + 2, 11).c_str());
            qrg_ = Utf8ToString(std::to_string(hz / 1e6).substr(0, 6));
        }
        const size_t md = antwort.find("MD");
        if (md != std::string::npos && antwort.size() > md + 2) mode_ = antwort[md + 2] == '2' ? u"USB" : u"LSB";
    }
    String strQrgA() override { return qrg_; }
    String strMode() override { return mode_; }
    String GetLastEmpfang() override { return Utf8ToString(letzte_); }

private:
    void Schliesse() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    std::string pfad_;
    int fd_ = -1;
    bool laeuft_ = false;
    String qrg_, mode_ = u"-?-";
    std::string letzte_;
};

}  // namespace kv::test
