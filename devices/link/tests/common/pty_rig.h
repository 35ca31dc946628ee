// A transceiver of the test's own on the far end of a pseudo-terminal pair. It speaks the bytes of
// its make: ICOM CI-V (echoing every request as the single-wire bus does, FB to set commands),
// the ";" text commands of KENWOOD, ELECRAFT, POWERSDR and the YAESU text models, YAESU five-byte
// binary, TENTEC and JRC with CR. It keeps a frequency in hertz and a mode code, records what it
// was sent, and can be told to stay silent, stop mid-frame, send garbage or answer late.
#pragma once

#include "devices/link/rs232.h"
#include "devices/link/tests/common/pty_geraet.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace kv::test {

enum class TRigArt { Normal, Stumm, Abbruch, Muell, Spaet };

class TPtyRig {
public:
    // make and type as the rig table numbers them; civ the ICOM address.
    TPtyRig(int make, int typ, unsigned char civ = 0x94) : make_(make), typ_(typ), civ_(civ) {
        thread_ = std::thread([this] { Lauf(); });
    }
    ~TPtyRig() {
        ende_ = true;
        if (thread_.joinable()) thread_.join();
    }
    TPtyRig(const TPtyRig&) = delete;
    TPtyRig& operator=(const TPtyRig&) = delete;

    const std::string& Pfad() const { return pty_.Pfad(); }
    std::atomic<TRigArt> art{TRigArt::Normal};
    std::atomic<long long> hz{14074000};
    // The make's own mode code: ICOM table position, KENWOOD digit, YAESU byte.
    std::atomic<int> mode{1};

    // Everything the rig was sent since the last Leeren.
    std::string Empfangen() {
        std::lock_guard<std::mutex> l(m_);
        return empfangen_;
    }
    // Forgets what was sent so far, once nothing more has come for 40 ms.
    void Leeren() {
        size_t n = Empfangen().size();
        for (int runden = 0; runden < 50; ++runden) {
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            const size_t m = Empfangen().size();
            if (m == n) break;
            n = m;
        }
        std::lock_guard<std::mutex> l(m_);
        empfangen_.clear();
    }
    // Waits (the UI thread's hand-overs running) until the rig was sent at least n bytes.
    bool WarteAuf(size_t n, int ms = 2000) {
        return PumpeBis([&] { return Empfangen().size() >= n; }, ms);
    }
    // The same while the program's windows and timers run too.
    bool WarteMitFenstern(size_t n, int ms) {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (Empfangen().size() < n) {
            if (std::chrono::steady_clock::now() >= ende) return false;
            VerarbeiteNachrichten();
            CheckSynchronize(5);
        }
        return true;
    }
    void Sende(const std::string& s) { pty_.Sende(s); }

private:
    static std::string Bcd(long long wert, int stellen) {  // most significant first
        std::string z = std::to_string(wert);
        if (static_cast<int>(z.size()) < stellen) z.insert(0, size_t(stellen) - z.size(), '0');
        z = z.substr(z.size() - size_t(stellen));
        std::string b;
        for (size_t i = 0; i < z.size(); i += 2) b += char((z[i] - '0') << 4 | (z[i + 1] - '0'));
        return b;
    }
    static std::string Nullen(long long wert, int stellen) {
        std::string z = std::to_string(wert);
        if (static_cast<int>(z.size()) < stellen) z.insert(0, size_t(stellen) - z.size(), '0');
        return z;
    }
    void Antworte(std::string a) {
        switch (art.load()) {
            case TRigArt::Stumm: return;
            case TRigArt::Abbruch: a.resize(a.size() / 2); break;
            case TRigArt::Muell: a = std::string("\x3F\xD4\x13\x37\xA5\x5A", 6) + a; break;
            case TRigArt::Spaet: std::this_thread::sleep_for(std::chrono::milliseconds(600)); break;
            default: break;
        }
        pty_.Sende(a);
    }

    void ICOM(std::string& p) {
        for (;;) {
            const size_t s = p.find("\xFE\xFE");
            const size_t e = p.find('\xFD', s == std::string::npos ? 0 : s);
            if (s == std::string::npos || e == std::string::npos) return;
            const std::string f = p.substr(s, e - s + 1);
            p.erase(0, e + 1);
            if (art != TRigArt::Stumm) pty_.Sende(f);  // the bus echo
            if (f.size() < 6 || static_cast<unsigned char>(f[2]) != civ_) continue;
            const std::string kopf = std::string("\xFE\xFE\xE0", 3) + char(civ_);
            const unsigned char cmd = static_cast<unsigned char>(f[4]);
            if (cmd == 0x03) {
                std::string bcd = Bcd(hz, 10);
                Antworte(kopf + '\x03' + std::string(bcd.rbegin(), bcd.rend()) + '\xFD');
            } else if (cmd == 0x04) {
                const int m = mode;
                Antworte(kopf + '\x04' + char((m / 10) << 4 | (m % 10)) + '\x01' + '\xFD');
            } else if (cmd == 0x05 || cmd == 0x06) {
                if (cmd == 0x05 && f.size() >= 11) {
                    long long v = 0;
                    for (size_t i = 9; i >= 5; --i) {
                        const unsigned char b = static_cast<unsigned char>(f[i]);
                        v = v * 100 + (b >> 4) * 10 + (b & 15);
                    }
                    hz = v;
                }
                if (cmd == 0x06) {
                    const unsigned char b = static_cast<unsigned char>(f[5]);
                    mode = (b >> 4) * 10 + (b & 15);
                }
                Antworte(kopf + "\xFB\xFD");
            }
        }
    }
    void Text(std::string& p) {
        for (size_t e; (e = p.find(';')) != std::string::npos;) {
            const std::string c = p.substr(0, e + 1);
            p.erase(0, e + 1);
            if (c == "IF;") {
                std::string r = "IF" + Nullen(hz, 11) + std::string(16, '0');
                r += char('0' + mode);  // character 30
                r += '0';               // character 31: VFO A
                r += "000000;";
                Antworte(r);
            } else if (c == "ID;") {
                Antworte("ID019;");
            } else if (c == "DT;") {
                Antworte("DT0;");
            } else if (c == "FA;") {
                Antworte("FA" + Nullen(hz, 9) + ";");
            } else if (c == "MD0;") {
                Antworte("MD0" + std::string(1, char('0' + mode)) + ";");
            } else if (c.rfind("FA", 0) == 0 && c.size() > 3) {
                hz = std::stoll(c.substr(2, c.size() - 3));
            }
        }
    }
    void Yaesu(std::string& p) {
        while (p.size() >= 5) {
            const std::string c = p.substr(0, 5);
            p.erase(0, 5);
            const unsigned char op = static_cast<unsigned char>(c[4]);
            // The poll requests: a status block of the model's length.
            if (op == 0x03) Antworte(Bcd(hz / 10, 8) + char(mode));
            else if (op == 0x10) Antworte(std::string(c[3] == 2 ? 16 : 345, '\0'));
            else if (op == 0x1F) Antworte(Bcd(hz / 10, 8) + char(mode) + std::string(3, '\0'));
            else if (op == 0x01 && c == std::string(4, '\0') + '\x01') Antworte(std::string(86, '\0'));
        }
    }
    void CR(std::string& p) {
        for (size_t e; (e = p.find('\r')) != std::string::npos;) {
            std::string c = p.substr(0, e + 1);
            // "*A" carries four binary bytes that may hold a CR.
            if (c.rfind("*A", 0) == 0 && c.size() < 7) {
                if (p.size() < 7) return;
                c = p.substr(0, 7);
            }
            p.erase(0, c.size());
            if (make_ == 5) {
                const unsigned long v = static_cast<unsigned long>(hz.load());
                if (c == "?A\r")
                    Antworte(std::string("A") + char(v >> 24) + char(v >> 16) + char(v >> 8) + char(v) + "\r");
                else if (c == "?M\r") Antworte("M" + std::string(2, char('0' + mode)) + "\r");
                else if (c == "?RMM\r") Antworte("@RMM" + std::string(1, char('0' + mode)) + "\r");
            } else if (c == "I\r") {
                Antworte("I00" + std::string(1, char('0' + mode)) + Nullen(hz, 8) + "\r");
            }
        }
    }
    void Lauf() {
        std::string p;
        while (!ende_) {
            pollfd f{pty_.Master(), POLLIN, 0};
            if (::poll(&f, 1, 10) <= 0 || !(f.revents & POLLIN)) continue;
            char b[4096];
            const ssize_t n = ::read(pty_.Master(), b, sizeof b);
            if (n <= 0) continue;
            {
                std::lock_guard<std::mutex> l(m_);
                empfangen_.append(b, size_t(n));
            }
            p.append(b, size_t(n));
            const bool yaesuText = make_ == 3 && (typ_ == 20 || typ_ == 23 || typ_ == 24 || typ_ == 27 ||
                                                  (typ_ >= 29 && typ_ <= 35) || (typ_ >= 37 && typ_ <= 40));
            if (make_ == 1) ICOM(p);
            else if (make_ == 2 || make_ == 4 || make_ == 6 || yaesuText) Text(p);
            else if (make_ == 3) Yaesu(p);
            else CR(p);
        }
    }

    TPtyGeraet pty_;
    const int make_, typ_;
    const unsigned char civ_;
    std::mutex m_;
    std::string empfangen_;
    std::thread thread_;
    std::atomic<bool> ende_{false};
};

}  // namespace kv::test
