// Stand-ins for the parts later modules give the entry window (express mode, panes, rig link,
// layout object): each writes what the window asked of it into one shared list, and can be told to
// refuse the close or to fail.
#pragma once

#include "entry/window/le_teile.h"
#include "test_logeingabe_fixture.h"

#include <stdexcept>

namespace kv::test {

inline const char* TeilName(enumLETeil t) {
    static const char* const n[] = {"XPress", "Log", "Cluster", "Cat", "Runde", "Sat",
                                    "FAufteilung", "Extern", "Stat", "Layout", "Karte"};
    return n[t];
}

class TProtokollTeil : public TLETeil {
public:
    TProtokollTeil(enumLETeil art, std::vector<std::string>& log) : art_(art), log_(log) {}
    ~TProtokollTeil() override { schreibe("frei"); }
    void DoFormCloseOderHide() override { schreibe("close", wirftBeiClose); }
    void EntferneExterne() override { schreibe("extern"); }
    void SpeichereZustand() override { schreibe("zustand"); }
    void GeraeteAus() override { schreibe("geraete"); }
    void PreDestroy() override { schreibe("pre"); }
    bool CloseFrage() override {
        schreibe("frage");
        return erlaubt;
    }
    bool ExpressLaeuft() override { return laeuft; }
    void SchliesseCatUndKeyer(const String& grund) override { schreibe("cat " + StringToUtf8(grund)); }
    void Status(UINT msg, WPARAM wp, LPARAM) override {
        schreibe("status " + std::to_string(msg - WM_APP) + "/" + std::to_string(wp), wirftBeiStatus);
    }
    void AnpassungLayout() override { schreibe("layout"); }
    void GeraetEin(Byte g) override { schreibe("ein " + std::to_string(g)); }
    void ChatFensterZeigen() override { schreibe("chat"); }
    void GeraetUmschalten(Byte g) override { schreibe("umschalten " + std::to_string(g)); }

    bool erlaubt = true, laeuft = false, wirftBeiClose = false, wirftBeiStatus = false;
    // Runs on each entry written (what the window held at that moment).
    std::function<void(const std::string&)> beobachter;

private:
    void schreibe(const std::string& was, bool werfen = false) {
        const std::string e = was + " " + TeilName(art_);
        log_.push_back(e);
        if (beobachter) beobachter(e);
        if (werfen) throw std::runtime_error("pane failed");
    }
    enumLETeil art_;
    std::vector<std::string>& log_;
};

// Gives every window built while it lives the stand-ins of the named parts; `teile[t]` points to
// the last one made of kind t.
class TTeileEinsatz {
public:
    explicit TTeileEinsatz(std::initializer_list<enumLETeil> arten) {
        TLETeileHooks& h = LETeileHooks();
        TLETeilErsteller* ersteller[eLETeilAnzahl] = {
            &h.ErstelleXPress, &h.ErstelleLog,  &h.ErstelleCluster, &h.ErstelleCat,  &h.ErstelleRunde, &h.ErstelleSat,
            &h.ErstelleFAufteilung, &h.ErstelleExtern, &h.ErstelleStat, &h.ErstelleLayout, &h.ErstelleKarte};
        for (enumLETeil t : arten)
            *ersteller[t] = [this, t](TLogEingabeAM*) {
                auto p = std::make_unique<TProtokollTeil>(t, log);
                teile[t] = p.get();
                return p;
            };
    }
    ~TTeileEinsatz() { LETeileHooks() = TLETeileHooks{}; }
    std::vector<std::string> log;
    TProtokollTeil* teile[eLETeilAnzahl] = {};
};

}  // namespace kv::test
