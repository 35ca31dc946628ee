// Helpers of the web-client tests: the trace lines and protocol lines a test produced, waiting
// for asynchronous ends, recorded service answers.
#pragma once

#include "core/facade/controllers.h"
#include "core/facade/program_facade.h"
#include "platform/rtl/mainthread.h"
#include "platform/vcl/forms.h"
#include "foundation/ssobject.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/http_server.h"
#include "platform/sys/tests/common/temp_folder.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace kvtest {

// Collects the trace lines while it lives.
class Spuren : public TFormSQLMonitor {
public:
    Spuren() { oProgrammFkt->RegistriereSQLMonitor(this); }
    ~Spuren() override { oProgrammFkt->EntferneSQLMonitor(this); }
    bool HatBox(enumSQLMonitorBox) const override { return true; }
    bool Checked(enumSQLMonitorBox) const override { return false; }
    void SetChecked(enumSQLMonitorBox, bool) override {}
    void prot(const String& s, Integer, double) override { Zeilen.push_back(StringToUtf8(s)); }
    bool Hat(const std::string& teil) const {
        for (const auto& z : Zeilen)
            if (z.find(teil) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> Zeilen;
};

// Turns protocol logging on while it lives; Text() is what was written since.
class Protokoll {
public:
    Protokoll() : alt_(ProtokollAktiv), anfang_(Groesse()) { ProtokollAktiv = true; }
    ~Protokoll() { ProtokollAktiv = alt_; }
    std::string Text() const {
        std::ifstream f(ProtokollDateiPfad(), std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        const std::string t = ss.str();
        return t.size() > anfang_ ? t.substr(anfang_) : std::string();
    }

private:
    static size_t Groesse() {
        std::ifstream f(ProtokollDateiPfad(), std::ios::binary | std::ios::ate);
        return f ? size_t(f.tellg()) : 0;
    }
    bool alt_;
    size_t anfang_;
};

// Lets the message loop run until `fertig` answers true or the time is up.
inline bool WarteBis(const std::function<bool()>& fertig, int ms = 5000) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!fertig() && std::chrono::steady_clock::now() < ende) {
        Application->ProcessMessages();
        CheckSynchronize(2);
    }
    return fertig();
}

inline void Pumpe(int ms) {
    WarteBis([] { return false; }, ms);
}

inline HttpServer::Antwort Seite(int status, const std::string& body, const std::string& grund = "OK", bool ohne = false) {
    HttpServer::Antwort a{status, body, "", 0};
    a.Grund = grund;
    a.OhneGrund = ohne;
    return a;
}

}  // namespace kvtest
