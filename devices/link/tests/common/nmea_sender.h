// A GPS receiver of the test's own on a pseudo-terminal: it sends its sentences once a second (or
// at the given period) on a thread until it is stopped, in one of several modes.
#pragma once

#include "devices/link/tests/common/pty_geraet.h"

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

namespace kv::test {

// "$" + body + "*hh" CR LF with the body's checksum.
inline std::string NmeaSatz(const std::string& body) {
    unsigned s = 0;
    for (unsigned char c : body) s ^= c;
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02X", s);
    return "$" + body + "*" + hex + "\r\n";
}

enum class TNmeaArt { Fix, OhneFix, NurGN, NurBWC, FalscheSumme, Muell, Abbruch };

class TNmeaSender {
public:
    TNmeaSender(TPtyGeraet& pty, TNmeaArt art, int periodeMs = 1000) : pty_(pty), art_(art), periode_(periodeMs) {
        t_ = std::thread([this] {
            while (!stop_) {
                pty_.Sende(Block());
                const int schritt = periode_ < 50 ? periode_ : 50;
                for (int i = 0; i < periode_ / schritt && !stop_; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(schritt));
            }
        });
    }
    ~TNmeaSender() {
        stop_ = true;
        t_.join();
    }
    std::string Block() const {
        const std::string gga = "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,";
        const std::string rmc = "GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W";
        switch (art_) {
            case TNmeaArt::Fix: return NmeaSatz(gga) + NmeaSatz(rmc);
            case TNmeaArt::OhneFix: return NmeaSatz("GPGGA,123519,,,,,0,00,,,M,,M,,") + NmeaSatz("GPRMC,123519,V,,,,,,,230394,,");
            case TNmeaArt::NurGN: return NmeaSatz("GN" + gga.substr(2)) + NmeaSatz("GN" + rmc.substr(2));
            case TNmeaArt::NurBWC:
                return NmeaSatz("GPBWC,225444,4917.24,N,12309.57,W,051.9,T,031.6,M,001.3,N,004,A");
            case TNmeaArt::FalscheSumme: return "$" + gga + "*00\r\n";
            case TNmeaArt::Muell: return std::string(512, '\xA5') + "$$$,,,\r\n";
            case TNmeaArt::Abbruch: return "$GPGGA,123519,4807.0";
        }
        return {};
    }

private:
    TPtyGeraet& pty_;
    TNmeaArt art_;
    int periode_;
    std::atomic<bool> stop_{false};
    std::thread t_;
};

}  // namespace kv::test
