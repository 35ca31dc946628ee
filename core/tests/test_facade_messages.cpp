// Messages to all forms (and the lifetime of their text) and the trace monitor's filter.
#include "test_facade_fakes.h"

#include "foundation/services.h"
#include "foundation/ssobject.h"

#include <memory>
#include <thread>

namespace {

// Lies in the range from WM_APP up that is left to applications, so no system message arrives
// under this number.
constexpr UINT kMeldung = WM_APP + 450;

// A form that logs each kMeldung it handles. The handler keeps this, so an Empfaenger must stay at
// its address once it is built.
struct Empfaenger {
    std::unique_ptr<TForm> form;
    std::vector<std::pair<WPARAM, std::string>> texte;
    // The raw LParam values, for comparing numbers only: a text pointer kept here may no longer be
    // valid after its handler has returned.
    std::vector<LPARAM> lps;
    explicit Empfaenger(bool mitHandle) : form(std::make_unique<TForm>(nullptr)) {
        form->SetMessageHandler(kMeldung, [this](TMessage& m) {
            lps.push_back(m.LParam);
            const auto* p = reinterpret_cast<const char16_t*>(m.LParam);
            // LParam carries either a plain number or the address of a text. Values up to 0x10000
            // count as numbers, so 99 is logged as "-" and never read as a pointer. The text is
            // copied here because it lives only until the last form has handled its message.
            texte.emplace_back(m.WParam, p && m.LParam > 0x10000 ? U8(String(p)) : std::string("-"));
        });
        // A form gets its window only when one is needed, so without this call it stays without a
        // handle.
        if (mitHandle) form->HandleNeeded();
    }
};

}  // namespace

using FacadeMessages = FacadeTest;

TEST_F(FacadeMessages, TextOutlivesTheCallerUntilTheLastFormHandledIt) {
    Empfaenger a(true), ohne(false), b(true);
    {
        String s = u"Cluster verbunden";
        // The text takes the place of the 12345. Were the number delivered instead, it would be
        // below 0x10000 and logged as "-".
        F().MeldunganAlle(kMeldung, 7, 12345, s);
        s.assign(40, u'X');  // the caller's text is changed and then gone
    }
    // Two forms have the message waiting but one text is alive: they share it.
    EXPECT_EQ(kv::detail::MeldungsTexteLebend(), 1);
    EXPECT_TRUE(a.texte.empty());
    PumpeNachrichten();
    const std::vector<std::pair<WPARAM, std::string>> erwartet{{7, "Cluster verbunden"}};
    EXPECT_EQ(a.texte, erwartet);
    EXPECT_EQ(b.texte, erwartet);
    // A form without a window gets nothing, and no window is made for it.
    EXPECT_TRUE(ohne.texte.empty());
    EXPECT_FALSE(ohne.form->HandleAllocated());
    EXPECT_EQ(kv::detail::MeldungsTexteLebend(), 0);
}

TEST_F(FacadeMessages, EmptyTextPostsLpAndDestroyedFormsReleaseTheText) {
    Empfaenger a(true);
    auto b = std::make_unique<Empfaenger>(true);
    // An empty text leaves LParam as given, so 99 arrives. In the next message the text's address
    // replaces the 99.
    F().MeldunganAlle(kMeldung, 1, 99, String());
    F().MeldunganAlle(kMeldung, 2, 99, u"weg");
    // b takes its unhandled messages with it. Its share in the text must be given up all the same,
    // or the count at the end would not come back to 0.
    b.reset();  // destroyed before handling its message
    PumpeNachrichten();
    ASSERT_EQ(a.lps.size(), 2u);
    EXPECT_EQ(a.lps[0], 99);
    EXPECT_NE(a.lps[1], 99);
    EXPECT_EQ(a.texte[1].second, "weg");
    EXPECT_EQ(kv::detail::MeldungsTexteLebend(), 0);
}

TEST_F(FacadeMessages, WorkerThreadMessagesGoOutFromTheUIThread) {
    Empfaenger a(true);
    // join() returns before any message is pumped, so MeldunganAlle must not wait for the UI
    // thread. The worker's s is gone by then, and the text has to survive on its own.
    std::thread([&] {
        String s = u"TNC verbunden";
        F().MeldunganAlle(kMeldung, 4, 0, s);
    }).join();
    EXPECT_TRUE(a.texte.empty());
    PumpeNachrichten();
    EXPECT_EQ(a.texte, (std::vector<std::pair<WPARAM, std::string>>{{4, "TNC verbunden"}}));
    EXPECT_EQ(kv::detail::MeldungsTexteLebend(), 0);
}

TEST_F(FacadeMessages, DeviceObjectsReachEveryFormThroughTheFacade) {
    Empfaenger a(true);
    // Posts through its own ssMeldunganAlle; the test does not touch F() here.
    Tssobject geraet;
    {
        String s = u"CAT bereit";
        geraet.ssMeldunganAlle(kMeldung, 3, 0, s);
    }
    PumpeNachrichten();
    EXPECT_EQ(a.texte, (std::vector<std::pair<WPARAM, std::string>>{{3, "CAT bereit"}}));
}

namespace {

// A monitor whose boxes are a map: a missing key means the box does not exist, which is not the
// same as a box that is not ticked.
struct FakeMonitor : TFormSQLMonitor {
    std::map<enumSQLMonitorBox, bool> boxen{{eSQLBoxAnzeigen, true},  {eSQLBoxHintergrund, false},
                                            {eSQLBoxKeineTimer, false}, {eSQLBoxKeinResize, false},
                                            {eSQLBoxNurTether, false}};
    std::vector<std::string> zeilen;
    // Runs parallel to zeilen: for each line, whether prot was called on the main thread.
    std::vector<bool> aufUIThread;
    bool HatBox(enumSQLMonitorBox b) const override { return boxen.count(b) != 0; }
    bool Checked(enumSQLMonitorBox b) const override {
        auto it = boxen.find(b);
        return it != boxen.end() && it->second;
    }
    void SetChecked(enumSQLMonitorBox b, bool v) override { boxen[b] = v; }
    void prot(const String& s, Integer einaus, double) override {
        zeilen.push_back(U8(s) + " " + std::to_string(einaus));
        aufUIThread.push_back(IsMainThread());
    }
};

}  // namespace

TEST_F(FacadeMessages, TraceMonitorFilter) {
    // Closed monitor: nothing, also not from a worker thread.
    F().SQLMonitor(u"A.b in", 1);
    // With no monitor open the worker's line must not even be queued, hence the count of 0 below.
    std::thread([&] { F().SQLMonitor(u"A.b in", 1); }).join();
    EXPECT_EQ(PendingMainThreadCalls(), 0);
    EXPECT_FALSE(F().SQLMonitorOffen());

    FakeMonitor m;
    F().RegistriereSQLMonitor(&m);
    EXPECT_TRUE(F().SQLMonitorOffen());
    // The four flags are handed to SQLMonitor in this order; gezeigt tells whether one line or
    // none must reach the monitor.
    struct Fall {
        const char* name;
        enumSQLMonitorBox box;  // the box ticked (eSQLBoxAnzeigen: none besides the master)
        bool hinter, timer, resize, tether;
        bool gezeigt;
    };
    const Fall faelle[] = {
        {"plain", eSQLBoxAnzeigen, false, false, false, false, true},
        {"background, box clear", eSQLBoxAnzeigen, true, false, false, false, false},
        {"background, box ticked", eSQLBoxHintergrund, true, false, false, false, true},
        {"timer, no-timer box", eSQLBoxKeineTimer, false, true, false, false, false},
        {"timer, box clear", eSQLBoxAnzeigen, false, true, false, false, true},
        {"non-timer, no-timer box", eSQLBoxKeineTimer, false, false, false, false, true},
        {"resize, no-resize box", eSQLBoxKeinResize, false, false, true, false, false},
        {"resize, box clear", eSQLBoxAnzeigen, false, false, true, false, true},
        {"not tether, tether-only box", eSQLBoxNurTether, false, false, false, false, false},
        {"tether, tether-only box", eSQLBoxNurTether, false, false, false, true, true},
    };
    for (const Fall& c : faelle) {
        // Sets every box anew for each row, so no tick is left over from the row before. The
        // master box is ticked in all rows.
        for (auto& [b, v] : m.boxen) v = b == eSQLBoxAnzeigen || b == c.box;
        m.zeilen.clear();
        F().SQLMonitor(u"TX.y in", 1, c.hinter, c.timer, c.resize, c.tether, 0);
        EXPECT_EQ(m.zeilen.size(), c.gezeigt ? 1u : 0u) << c.name;
    }
    // A monitor without the tether box shows nothing.
    m.boxen.erase(eSQLBoxNurTether);
    // The last row has left a line behind, which would spoil the check for an empty list.
    m.zeilen.clear();
    F().SQLMonitor(u"TX.y in", 1);
    EXPECT_TRUE(m.zeilen.empty());
    // m is a local object and the facade was given its address, so it is taken out before it goes
    // out of scope.
    F().EntferneSQLMonitor(&m);
    EXPECT_FALSE(F().SQLMonitorOffen());
}

TEST_F(FacadeMessages, WorkerLinesReachTheMonitorOnTheUIThread) {
    FakeMonitor m;
    F().RegistriereSQLMonitor(&m);
    // The three lines must keep their order although the middle one comes by another way. It
    // carries no in or out mark and arrives with 0.
    std::thread([&] {
        F().SQLMonitor(u"TCallbookThread.Execute in", 1);
        TraceZeile(u"Zeile aus der Foundation");  // foundation's hook reaches the facade
        F().SQLMonitor(u"TCallbookThread.Execute out", 2);
    }).join();
    EXPECT_TRUE(m.zeilen.empty());
    PumpeNachrichten();
    EXPECT_EQ(m.zeilen, (std::vector<std::string>{"TCallbookThread.Execute in 1", "Zeile aus der Foundation 0",
                                                  "TCallbookThread.Execute out 2"}));
    EXPECT_EQ(m.aufUIThread, (std::vector<bool>{true, true, true}));

    // Queued lines of a monitor closed meanwhile are dropped.
    std::thread([&] { F().SQLMonitor(u"spaet", 0); }).join();
    // The line was queued while the monitor was open. The count stays at 3 because the monitor is
    // gone before the queue is worked off.
    F().EntferneSQLMonitor(&m);
    PumpeNachrichten();
    EXPECT_EQ(m.zeilen.size(), 3u);
}

TEST_F(FacadeMessages, MasterSwitchIsRestoredByTheReturnedValue) {
    EXPECT_FALSE(F().SQLMonitorGetSetAnzeige(true));  // closed monitor
    FakeMonitor m;
    F().RegistriereSQLMonitor(&m);
    // Returns the state before the change, here true because the fake starts with the master box
    // ticked. Passing it back restores what was there, whether on or off.
    const bool alt = F().SQLMonitorGetSetAnzeige(false);
    EXPECT_TRUE(alt);
    EXPECT_FALSE(m.Checked(eSQLBoxAnzeigen));
    F().SQLMonitorGetSetAnzeige(alt);
    EXPECT_TRUE(m.Checked(eSQLBoxAnzeigen));
    F().EntferneSQLMonitor(&m);
}

TEST_F(FacadeMessages, TextLivesWhileAReceiverRunsANestedLoopBeforeReadingIt) {
    // One receiver opens a nested message loop (as a modal question would) before it reads the
    // text; whatever is queued behind its message runs inside that loop.
    Empfaenger b(true), c(true);
    TForm a(nullptr);
    std::string gelesen;
    // -1 tells a handler that never ran from a count of 0.
    int lebendImHandler = -1;
    a.SetMessageHandler(kMeldung, [&](TMessage& m) {
        // Handles the messages of b and c while a is still inside its own. Their shares are gone
        // after this, so the 1 counted next is held for a alone.
        PumpeNachrichten();
        lebendImHandler = kv::detail::MeldungsTexteLebend();
        gelesen = U8(String(reinterpret_cast<const char16_t*>(m.LParam)));
    });
    a.HandleNeeded();
    F().MeldunganAlle(kMeldung, 3, 0, u"Rotor steht");
    PumpeNachrichten();
    EXPECT_EQ(gelesen, "Rotor steht");
    EXPECT_EQ(lebendImHandler, 1);
    EXPECT_EQ(b.texte.size(), 1u);
    EXPECT_EQ(c.texte.size(), 1u);
    EXPECT_EQ(kv::detail::MeldungsTexteLebend(), 0);
}

TEST_F(FacadeMessages, ApplicationOnMessageStillSeesTheMessages) {
    Empfaenger a(true);
    std::vector<std::string> gesehen;
    // Runs before the message is dispatched. The bool is left untouched, so the form still gets
    // the message, as the last check shows.
    Application->OnMessage = [&](TMsg& msg, bool&) {
        if (msg.message == kMeldung) gesehen.push_back(U8(String(reinterpret_cast<const char16_t*>(msg.lParam))));
    };
    F().MeldunganAlle(kMeldung, 0, 0, u"Spot");
    PumpeNachrichten();
    // Application outlives this test while the handler refers to the local gesehen, so it must be
    // taken off here.
    Application->OnMessage = nullptr;
    ASSERT_FALSE(gesehen.empty());
    EXPECT_EQ(gesehen[0], "Spot");
    EXPECT_EQ(a.texte.size(), 1u);
}
