// The partner of the app-link tests: a second end of the same link on 127.0.0.1 that answers a
// file request with the announcement and the file's stream, and a wait that runs the UI thread's
// timers and queued calls.
#pragma once

#include "online/services/tethering_ss.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tether_link.h"
#include "platform/vcl/forms.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace kvtest_tether {

inline bool WarteBis(const std::function<bool()>& fertig, int ms = 9000) {
    const UInt64 bis = GetTickCount64() + static_cast<UInt64>(ms);
    while (!fertig()) {
        if (GetTickCount64() > bis) return false;
        Application->ProcessMessages();
        CheckSynchronize(5);
    }
    return true;
}

inline std::string Lies(const String& pfad) {
    std::ifstream in(StringToUtf8(pfad), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct TBericht {
    enumTetherFortschritt st;
    std::string name, text;
};

// The partner: answers a file request with the announcement and the file's stream, when it has
// the file.
struct TPartner {
    TTetherLink link;
    std::map<std::string, std::string> dateien;
    std::vector<TTetherEmpfang> empfangen;
    std::vector<std::string> anfragen;  // the names asked for, in order
    bool auth = false, gepaart = false;

    explicit TPartner(const std::string& geheimnis) {
        link.Setze(geheimnis, "AppKV", "Partner-PC");
        TTetherLink::TEreignisse e;
        e.Gepaart = [this](const std::string&) { gepaart = true; };
        e.Getrennt = [this](const std::string&) { gepaart = false; };
        e.AuthFehler = [this](const std::string&) { auth = true; };
        e.Empfangen = [this](const TTetherEmpfang& r) {
            empfangen.push_back(r);
            if (r.name != "Datenaustausch_DateiZuApp") return;
            anfragen.push_back(r.daten);
            auto it = dateien.find(r.daten);
            if (it == dateien.end()) return;
            link.SendeText("Datenaustausch_DateiKommt", r.daten);
            link.SendeStrom("", "DateiZuApp_" + r.daten, it->second);
        };
        link.Starte("127.0.0.1", 0, true, std::move(e));
    }
    String Ziel() const { return Utf8ToString("127.0.0.1:" + std::to_string(link.Port())); }
};

}  // namespace kvtest_tether
