// The own LAN link between two ends in this process on 127.0.0.1: pairing only with the same
// secret and group, texts and streams both ways on the UI thread, the unpair and the shutdown seen
// by the partner, and a frame above the limit ending the connection.
#include "platform/rtl/datetime.h"
#include "platform/rtl/mainthread.h"
#include "platform/sys/tether_link.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Both ends queue their events for this one thread, so a single loop serves the two of them.
// Returns false when ms have passed without the condition coming true.
bool PumpeBis(const std::function<bool()>& fertig, int ms = 8000) {
    const UInt64 bis = GetTickCount64() + static_cast<UInt64>(ms);
    while (!fertig()) {
        if (GetTickCount64() > bis) return false;
        CheckSynchronize(5);
    }
    return true;
}

// One end of the link with a log of its events as text, for example "gepaart App". The callbacks
// hold this, so an end must stay where it was created.
struct TEnde {
    TTetherLink link;
    std::vector<std::string> ereignisse;
    std::vector<TTetherEmpfang> empfangen;
    bool aufUIThread = true;

    TEnde(const std::string& geheimnis, const std::string& gruppe, const std::string& name, bool lauschen = true,
          const std::string& adresse = "127.0.0.1", std::uint16_t port = 0)
        : adresse(adresse), port(port) {
        // Must come before Start, because the link copies secret, group and name when it starts.
        link.Setze(geheimnis, gruppe, name);
        Start(lauschen);
    }
    std::string adresse;
    std::uint16_t port = 0;
    // Can be called again on a running end: the link closes the old run first, while the log here
    // is kept.
    void Start(bool lauschen) {
        auto merke = [this](const std::string& was) {
            aufUIThread = aufUIThread && IsMainThread();
            ereignisse.push_back(was);
        };
        TTetherLink::TEreignisse e;
        e.Gepaart = [merke](const std::string& p) { merke("gepaart " + p); };
        e.Getrennt = [merke](const std::string& p) { merke("getrennt " + p); };
        e.Beendet = [merke](const std::string& p) { merke("beendet " + p); };
        e.AuthFehler = [merke](const std::string&) { merke("auth"); };
        e.KommFehler = [merke](const std::string& t) { merke("komm " + t); };
        e.VerbindenEnde = [merke] { merke("ende"); };
        e.Empfangen = [this, merke](const TTetherEmpfang& r) {
            merke("empfangen " + r.name);
            empfangen.push_back(r);
        };
        ASSERT_TRUE(link.Starte(adresse, port, lauschen, std::move(e))) << adresse << ":" << port;
    }
    // Asks the link for the port, since port 0 lets the system choose one. Useful only for an end
    // that listens.
    std::string Ziel() const { return adresse + ":" + std::to_string(link.Port()); }
    // Searches the whole log, so an event from an earlier step counts too. Tests that wait for a
    // repeat clear the log first.
    bool Hat(const std::string& was) const {
        for (const auto& e : ereignisse)
            if (e == was) return true;
        return false;
    }
};

TEST(TetherLink, PairsWithTheSecretAndCarriesTextsAndStreamsBothWaysOnTheUIThread) {
    TEnde pc("Geheim-4711", "AppKV", "PC"), app("Geheim-4711", "AppKV", "App", false);
    app.link.Verbinde(pc.Ziel(), 5000);
    // "ende" is expected at the app alone, as it is the side that connected.
    ASSERT_TRUE(PumpeBis([&] { return pc.Hat("gepaart App") && app.Hat("gepaart PC") && app.Hat("ende"); }));
    EXPECT_TRUE(app.link.Gepaart());
    EXPECT_EQ(pc.link.Partner(), "App");

    // 3 MiB, or 3145728 bytes, with changing values that include zero bytes, so data cut at a zero
    // or put together wrongly would show.
    std::string gross(3 << 20, '\0');
    for (std::size_t i = 0; i < gross.size(); ++i) gross[i] = char(i * 7);
    ASSERT_TRUE(app.link.SendeText("Datenaustausch_DateiZuApp", "userstatistik.db"));
    ASSERT_TRUE(pc.link.SendeStrom("", "DateiZuApp_userstatistik.db", gross));
    ASSERT_TRUE(pc.link.SendeText("ClusterZustand", "+;1234"));
    // The stream and the text from the PC share one connection and arrive in the order they were
    // sent: index 0 is the stream, index 1 the text.
    ASSERT_TRUE(PumpeBis([&] { return pc.empfangen.size() == 1 && app.empfangen.size() == 2; }));
    EXPECT_EQ(pc.empfangen[0].name, "Datenaustausch_DateiZuApp");
    EXPECT_EQ(pc.empfangen[0].daten, "userstatistik.db");
    EXPECT_FALSE(pc.empfangen[0].strom);
    EXPECT_TRUE(app.empfangen[0].strom);
    EXPECT_EQ(app.empfangen[0].hint, "DateiZuApp_userstatistik.db");
    // Compared inside EXPECT_TRUE so that a failure does not print megabytes.
    EXPECT_TRUE(app.empfangen[0].daten == gross);
    EXPECT_EQ(app.empfangen[1].daten, "+;1234");

    // The app unpairs: the PC hears it; then the PC's program ends while paired again.
    app.link.Trenne();
    ASSERT_TRUE(PumpeBis([&] { return pc.Hat("getrennt App") && app.Hat("getrennt PC"); }));
    // Trenne gave up the connection, so there is nothing left to send on.
    EXPECT_FALSE(app.link.SendeText("x", "y"));
    app.link.Verbinde(pc.Ziel(), 5000);
    // Asks for the state, not the log, since the log still holds the "gepaart" of the first
    // pairing.
    ASSERT_TRUE(PumpeBis([&] { return app.link.Gepaart() && pc.link.Gepaart(); }));
    // The partner hears of a closing program as "beendet", and of an unpairing as "getrennt".
    pc.link.Schliesse();
    ASSERT_TRUE(PumpeBis([&] { return app.Hat("beendet PC"); }));
    EXPECT_TRUE(pc.aufUIThread && app.aufUIThread);
}

TEST(TetherLink, AWrongSecretOrGroupPairsNeitherWayAndNothingIsReceived) {
    struct Fall {
        const char* geheimnis;
        const char* gruppe;
        // A wrong secret fails at the proof and is reported as "auth" on both sides. A different
        // group is turned away before any proof, so no "auth" is expected there.
        bool auth;
    };
    for (const Fall& f : {Fall{"falsch", "AppKV", true}, Fall{"Geheim-4711", "Andere", false}}) {
        SCOPED_TRACE(std::string(f.geheimnis) + "/" + f.gruppe);
        TEnde pc("Geheim-4711", "AppKV", "PC");
        TEnde fremd(f.geheimnis, f.gruppe, "Fremd");
        // The stranger connects to the PC, and the PC to the stranger.
        fremd.link.Verbinde(pc.Ziel(), 5000);
        ASSERT_TRUE(PumpeBis([&] { return fremd.Hat("ende"); }));
        pc.link.Verbinde(fremd.Ziel(), 5000);
        ASSERT_TRUE(PumpeBis([&] { return pc.Hat("ende"); }));
        // The connecting side may be finished before the events of the accepting side have run;
        // this gives them another turn.
        CheckSynchronize(50);
        EXPECT_FALSE(pc.link.Gepaart());
        EXPECT_FALSE(fremd.link.Gepaart());
        EXPECT_FALSE(fremd.link.SendeText("Datenaustausch_DateiZuApp", "userlogbuch.db"));
        if (f.auth) {
            EXPECT_TRUE(pc.Hat("auth"));
            EXPECT_TRUE(fremd.Hat("auth"));
        }
        // rfind with position 0 matches only at the start of the text, so this asks whether the
        // entry begins with "gepaart".
        for (const auto& e : pc.ereignisse) EXPECT_EQ(e.rfind("gepaart", 0), std::string::npos) << e;
        EXPECT_TRUE(pc.empfangen.empty());
        EXPECT_TRUE(fremd.empfangen.empty());
    }
}

TEST(TetherLink, AFrameAboveTheLimitEndsTheConnectionAndAnUnansweredConnectEnds) {
    TEnde pc("s", "AppKV", "PC", false);
    // The limit is copied when the link starts, so it takes effect through the second Start. The
    // first one came from the constructor.
    pc.link.SetzeHoechstRahmen(1000);
    pc.Start(true);
    TEnde app("s", "AppKV", "App", false);
    app.link.Verbinde(pc.Ziel(), 5000);
    ASSERT_TRUE(PumpeBis([&] { return pc.link.Gepaart() && app.link.Gepaart(); }));
    // The frame holds 1 + 2 + 35 + 2 + 900 bytes and a 16-byte tag, 956 in all, below the accepted
    // 1000 + 1024. The later one with 5000 bytes makes 5056 and is refused.
    ASSERT_TRUE(app.link.SendeStrom("Datenaustausch_DateiZuKV_Applogbuch", "", std::string(900, 'a')));
    ASSERT_TRUE(PumpeBis([&] { return pc.empfangen.size() == 1; }));
    // The result is left unchecked: the sender applies its own fixed limit, and the refusal
    // happens at the PC.
    app.link.SendeStrom("Datenaustausch_DateiZuKV_Applogbuch", "", std::string(5000, 'a'));
    ASSERT_TRUE(PumpeBis([&] { return pc.Hat("getrennt App"); }));
    EXPECT_TRUE(pc.Hat("komm Rahmen zu groß"));
    EXPECT_EQ(pc.empfangen.size(), 1u);

    // Nobody listens on the port any more; nobody answers the search of an empty target either.
    const std::string tot = pc.Ziel();
    pc.link.Schliesse();
    app.ereignisse.clear();
    app.link.Verbinde(tot, 2000);
    ASSERT_TRUE(PumpeBis([&] { return app.Hat("ende"); }));
    EXPECT_FALSE(app.link.Gepaart());
    app.ereignisse.clear();
    app.link.Verbinde("", 2000);
    ASSERT_TRUE(PumpeBis([&] { return app.Hat("ende"); }));
}

TEST(TetherLink, ANetworkAddressOrAnEmptyTargetFindsThePartnerInTheNetworkButNeverTheOwnAddress) {
    // The partner on another loopback address of the same /24 network.
    TEnde pc("Geheim-4711", "AppKV", "PC", true, "127.0.0.9");
    TEnde app("Geheim-4711", "AppKV", "App");
    app.link.Verbinde("127.0.0.0:" + std::to_string(pc.link.Port()), 8000);
    ASSERT_TRUE(PumpeBis([&] { return pc.Hat("gepaart App") && app.Hat("gepaart PC") && app.Hat("ende"); }));
    EXPECT_TRUE(app.link.Gepaart());
    app.link.Trenne();
    ASSERT_TRUE(PumpeBis([&] { return pc.Hat("getrennt App"); }));

    // Only the own address takes connections on that port: the search ends without a partner.
    app.ereignisse.clear();
    app.link.Verbinde("127.0.0.0:" + std::to_string(app.link.Port()), 8000);
    ASSERT_TRUE(PumpeBis([&] { return app.Hat("ende"); }, 15000));
    EXPECT_FALSE(app.link.Gepaart());
    EXPECT_FALSE(app.Hat("gepaart App"));

    // An empty target searches the network of the address the link was started on, on the
    // standard port.
    TEnde zweiter("Geheim-4711", "AppKV", "Zweiter", true, "127.0.0.9", TTetherLink::kStandardPort);
    app.ereignisse.clear();
    app.link.Verbinde("", 8000);
    // The first PC cannot answer this search, because it listens on a port chosen by the system.
    ASSERT_TRUE(PumpeBis([&] { return app.Hat("gepaart Zweiter") && zweiter.Hat("gepaart App"); }, 15000));
    EXPECT_TRUE(app.aufUIThread);
}

}  // namespace
