// A rotor controller of the test's own on a pseudo-terminal: it reads the commands of its type,
// turns to the direction asked and answers the query with the last one; in the mode `Stumm` it
// never answers, in `Abbruch` it starts its replies and stops mid-way.
#pragma once

#include "devices/link/tests/common/pty_geraet.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kv::test {

// A worker thread reads the master side of the terminal, cuts the stream into commands at the
// terminator of the type, logs each one with its arrival time and then answers it. The test thread
// looks on through the command log, which a mutex guards, and the direction, which is atomic; the
// stored target belongs to the worker alone. The thread runs from construction to destruction, so
// the terminal handed in has to outlive this object.
enum class TRotorArt { GS232B, DCU1, DCU3, CBOX };
enum class TRotorVerhalten { Antwortet, Stumm, Abbruch };

class TRotorSteuerung {
public:
    TRotorSteuerung(TPtyGeraet& pty, TRotorArt art, TRotorVerhalten v = TRotorVerhalten::Antwortet, int start = 0)
        : pty_(pty), art_(art), v_(v), richtung_(start) {
        t_ = std::thread([this] { Lauf(); });
    }
    // Joining can take up to about 50 ms, because an idle worker sees the flag only after its poll
    // returns.
    ~TRotorSteuerung() {
        stop_ = true;
        t_.join();
    }
    struct Befehl {
        std::string text;
        std::chrono::steady_clock::time_point wann;
    };
    std::vector<Befehl> Befehle() {
        std::lock_guard l(m_);
        return befehle_;
    }
    int Richtung() const { return richtung_; }

private:
    void Lauf() {
        std::string puffer;
        while (!stop_) {
            char b[256];
            const ssize_t n = ::read(pty_.Master(), b, sizeof b);
            if (n <= 0) {
                pollfd w{pty_.Master(), POLLIN, 0};
                ::poll(&w, 1, 50);
                continue;
            }
            puffer.append(b, static_cast<size_t>(n));
            // An unfinished tail stays in the buffer for the next read: "AP1090;AM" yields
            // "AP1090;" and keeps "AM".
            for (size_t e; (e = puffer.find_first_of(art_ == TRotorArt::DCU1 || art_ == TRotorArt::DCU3 ? ";" : "\r")) !=
                           std::string::npos;) {
                const std::string cmd = puffer.substr(0, e + 1);
                puffer.erase(0, e + 1);
                {
                    std::lock_guard l(m_);
                    befehle_.push_back({cmd, std::chrono::steady_clock::now()});
                }
                Antworte(cmd);
            }
        }
    }
    void Antworte(const std::string& cmd) {
        char d[8];
        std::snprintf(d, sizeof d, "%03d", richtung_.load());
        std::string antwort;
        switch (art_) {
            case TRotorArt::GS232B:
                if (cmd[0] == 'M') richtung_ = std::stoi(cmd.substr(1, 3));
                if (cmd == "C\r") antwort = std::string("+0") + d + "\r\n";
                break;
            case TRotorArt::DCU1:
            case TRotorArt::DCU3:
                // AP1 only stores the target; the reported direction changes when "AM1;" follows.
                if (cmd.rfind("AP1", 0) == 0) ziel_ = std::stoi(cmd.substr(3, 3));
                if (cmd == "AM1;") richtung_ = ziel_;
                // The two types differ in where the semicolon stands: 90 degrees reads ";090" from
                // DCU1 and "090;" from DCU3.
                if (cmd == "AI1;") antwort = art_ == TRotorArt::DCU1 ? std::string(";") + d : std::string(d) + ";";
                break;
            case TRotorArt::CBOX:
                // AG977 is kept out because it must not become a direction. The literal is split
                // after \x02, since the letter A would otherwise be read as a further hex digit.
                if (cmd.rfind("\x02" "AG", 0) == 0 && cmd != "\x02" "AG977\r") richtung_ = std::stoi(cmd.substr(3, 3));
                if (cmd == "\x02" "A?\r") antwort = std::string("\x02" "A,?,") + d + ",1\r";
                break;
        }
        if (antwort.empty() || v_ == TRotorVerhalten::Stumm) return;
        if (v_ == TRotorVerhalten::Abbruch) antwort.resize(2);
        pty_.Sende(antwort);
    }

    TPtyGeraet& pty_;
    TRotorArt art_;
    TRotorVerhalten v_;
    std::atomic<int> richtung_;
    int ziel_ = 0;
    std::atomic<bool> stop_{false};
    std::mutex m_;
    std::vector<Befehl> befehle_;
    std::thread t_;
};

}  // namespace kv::test
