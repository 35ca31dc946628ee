// Stand-ins for the parts later modules give the entry window (express mode, panes, rig link,
// layout object): each writes what the window asked of it into one shared list, and can be told to
// refuse the close or to fail.
#pragma once

#include "entry/window/le_teile_null.h"
#include "test_logeingabe_fixture.h"

#include <stdexcept>

namespace kv::test {

inline const char* TeilName(enumLETeil t) {
    static const char* const n[] = {"XPress", "Log", "Cluster", "Cat", "Runde", "Sat",
                                    "FAufteilung", "Extern", "Stat", "Layout", "Karte"};
    return n[t];
}

// What every stand-in records and how it may be told to behave.
class TProtokoll {
public:
    TProtokoll(enumLETeil art, std::vector<std::string>& log) : art_(art), log_(log) {}
    virtual ~TProtokoll() = default;
    bool erlaubt = true, laeuft = false, wirftBeiClose = false, wirftBeiStatus = false;
    // Runs on each entry written (what the window held at that moment).
    std::function<void(const std::string&)> beobachter;

protected:
    void schreibe(const std::string& was, bool werfen = false) {
        const std::string e = was + " " + TeilName(art_);
        log_.push_back(e);
        if (beobachter) beobachter(e);
        if (werfen) throw std::runtime_error("pane failed");
    }

private:
    enumLETeil art_;
    std::vector<std::string>& log_;
};

// A part of the null part N that notes when it goes.
template <class N>
class TProtokollTeil : public N, public TProtokoll {
public:
    using TProtokoll::TProtokoll;
    ~TProtokollTeil() override { schreibe("frei"); }
};

// The window's close and free steps and the state messages, for the parts that have them.
#define KV_PROTOKOLL_CLOSE \
    void DoFormCloseOderHide() override { schreibe("close", wirftBeiClose); }
#define KV_PROTOKOLL_EXTERN \
    void EntferneExterne() override { schreibe("extern"); }
#define KV_PROTOKOLL_ZUSTAND \
    void SpeichereZustand() override { schreibe("zustand"); }
#define KV_PROTOKOLL_PRE \
    void PreDestroy() override { schreibe("pre"); }
#define KV_PROTOKOLL_STATUS                                                                  \
    void Status(UINT msg, WPARAM wp, LPARAM) override {                                      \
        schreibe("status " + std::to_string(msg - WM_APP) + "/" + std::to_string(wp), wirftBeiStatus); \
    }

class TProtokollXPress : public TProtokollTeil<TLENullXPress> {
public:
    using TProtokollTeil::TProtokollTeil;
    bool CloseFrage() override {
        schreibe("frage");
        return erlaubt;
    }
    bool ExpressLaeuft() override { return laeuft; }
};

class TProtokollLog : public TProtokollTeil<TLENullLog> {
public:
    using TProtokollTeil::TProtokollTeil;
    KV_PROTOKOLL_CLOSE
    KV_PROTOKOLL_PRE
};

class TProtokollCluster : public TProtokollTeil<TLENullCluster> {
public:
    using TProtokollTeil::TProtokollTeil;
    KV_PROTOKOLL_CLOSE
    KV_PROTOKOLL_STATUS
};

class TProtokollCat : public TProtokollTeil<TLENullCat> {
public:
    using TProtokollTeil::TProtokollTeil;
    KV_PROTOKOLL_STATUS
    void GeraeteAus() override { schreibe("geraete"); }
    void SchliesseCatUndKeyer(const String& grund) override { schreibe("cat " + StringToUtf8(grund)); }
    void GeraetEin(Byte g) override { schreibe("ein " + std::to_string(g)); }
    void GeraetUmschalten(Byte g) override { schreibe("umschalten " + std::to_string(g)); }
};

class TProtokollRunde : public TProtokollTeil<TLENullRunde> {
public:
    using TProtokollTeil::TProtokollTeil;
    KV_PROTOKOLL_CLOSE
    KV_PROTOKOLL_ZUSTAND
};

class TProtokollSat : public TProtokollTeil<TLENullSat> {
public:
    using TProtokollTeil::TProtokollTeil;
    KV_PROTOKOLL_PRE
};

class TProtokollExtern : public TProtokollTeil<TLENullExtern> {
public:
    using TProtokollTeil::TProtokollTeil;
    KV_PROTOKOLL_CLOSE
    KV_PROTOKOLL_EXTERN
    KV_PROTOKOLL_STATUS
    void ChatFenster() override { schreibe("chat"); }
};

class TProtokollStat : public TProtokollTeil<TLENullStat> {
public:
    using TProtokollTeil::TProtokollTeil;
    KV_PROTOKOLL_ZUSTAND
};

class TProtokollLayout : public TProtokollTeil<TLENullLayout> {
public:
    using TProtokollTeil::TProtokollTeil;
    void AnpassungLayout() override { schreibe("layout"); }
};

class TProtokollKarte : public TProtokollTeil<TLENullKarte> {
public:
    using TProtokollTeil::TProtokollTeil;
    KV_PROTOKOLL_EXTERN
    KV_PROTOKOLL_PRE
};

#undef KV_PROTOKOLL_CLOSE
#undef KV_PROTOKOLL_EXTERN
#undef KV_PROTOKOLL_ZUSTAND
#undef KV_PROTOKOLL_PRE
#undef KV_PROTOKOLL_STATUS

// Gives every window built while it lives the stand-ins of the named parts; `teile[t]` points to
// the last one made of kind t. The creators in force before come back at its end.
class TTeileEinsatz {
public:
    explicit TTeileEinsatz(std::initializer_list<enumLETeil> arten) : vorher_(LETeileHooks()) {
        TLETeileHooks& h = LETeileHooks();
        for (enumLETeil t : arten) {
            switch (t) {
            case eLETeilXPress: setze<TProtokollXPress>(h.ErstelleXPress, t); break;
            case eLETeilLog: setze<TProtokollLog>(h.ErstelleLog, t); break;
            case eLETeilCluster: setze<TProtokollCluster>(h.ErstelleCluster, t); break;
            case eLETeilCat: setze<TProtokollCat>(h.ErstelleCat, t); break;
            case eLETeilRunde: setze<TProtokollRunde>(h.ErstelleRunde, t); break;
            case eLETeilSat: setze<TProtokollSat>(h.ErstelleSat, t); break;
            case eLETeilFAufteilung: setze<TProtokollTeil<TLENullAufteilung>>(h.ErstelleFAufteilung, t); break;
            case eLETeilExtern: setze<TProtokollExtern>(h.ErstelleExtern, t); break;
            case eLETeilStat: setze<TProtokollStat>(h.ErstelleStat, t); break;
            case eLETeilLayout: setze<TProtokollLayout>(h.ErstelleLayout, t); break;
            case eLETeilKarte: setze<TProtokollKarte>(h.ErstelleKarte, t); break;
            default: break;
            }
        }
    }
    ~TTeileEinsatz() { LETeileHooks() = vorher_; }
    std::vector<std::string> log;
    TProtokoll* teile[eLETeilAnzahl] = {};

private:
    template <class P, class I>
    void setze(TLETeilErsteller<I>& ersteller, enumLETeil t) {
        ersteller = [this, t](TLogEingabeAM&) -> std::unique_ptr<I> {
            auto p = std::make_unique<P>(t, log);
            teile[t] = p.get();
            return p;
        };
    }
    TLETeileHooks vorher_;
};

}  // namespace kv::test
