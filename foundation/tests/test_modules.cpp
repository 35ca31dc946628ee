// The module runner: start order from the dependencies and the program's start order, the stop in
// reverse, refused module sets, a failed start, and which module set which hook member.
#include "foundation/lifetime.h"
#include "foundation/modules.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// The test program's own module set pauses while a test runs its own.
class Module : public ::testing::Test {
protected:
    // Only one module set can run at a time, so the surrounding one has to end before a test can
    // start its own. It is null if none was running.
    void SetUp() override {
        umgebung = LaufenderModulLauf();
        if (umgebung) umgebung->Ende();
    }
    // Starts the same set again, which works only if the test has ended its own by now.
    void TearDown() override {
        if (umgebung) umgebung->Start();
    }
    // Builds a module that logs "+name" when it starts and "-name" when it ends, so protokoll
    // shows the order of events. The name is captured by value because the lambdas run long after
    // the argument is gone; a test may replace either of them.
    TModul M(const std::string& name, int rang = eRangFrei, std::vector<std::string> braucht = {}) {
        TModul m;
        m.Name = name;
        m.Rang = rang;
        m.Braucht = std::move(braucht);
        m.Start = [this, name] { protokoll.push_back("+" + name); };
        m.Ende = [this, name] { protokoll.push_back("-" + name); };
        return m;
    }
    TModulLauf* umgebung = nullptr;
    std::vector<std::string> protokoll;
};

TEST_F(Module, StartsByRankWhereTheDependenciesAllowAndStopsInReverse) {
    // "c" comes first by rank but needs "a"; "b" has no place of its own and keeps its list order.
    TModulLauf lauf({{M("a", eRangVerzeichnisse), M("b")}, {M("c", eRangStrings, {"a"}), M("d", eRangDates)}});
    // While c waits for a, d has the earliest place among those that can start. Then a runs and
    // frees c, and b comes last because it has no rank.
    EXPECT_EQ(lauf.Reihenfolge(), (std::vector<std::string>{"d", "a", "c", "b"}));
    lauf.Start();
    lauf.Start();  // once only
    EXPECT_TRUE(lauf.Gestartet());
    EXPECT_EQ(LaufenderModulLauf(), &lauf);
    lauf.Ende();
    // The second stop does nothing, so each name appears in the log once for its start and once
    // for its end.
    lauf.Ende();
    EXPECT_EQ(protokoll, (std::vector<std::string>{"+d", "+a", "+c", "+b", "-b", "-c", "-a", "-d"}));
    EXPECT_EQ(LaufenderModulLauf(), nullptr);
}

TEST_F(Module, DataStepsRunInStartOrderOnceAndTheStopClosesThemFirst) {
    TModul a = M("a", eRangStrings), b = M("b", eRangDates, {"a"}), c = M("c");
    a.DatenOffen = [this] { protokoll.push_back("auf a"); };
    b.DatenOffen = [this] { protokoll.push_back("auf b"); };
    a.DatenZu = [this] { protokoll.push_back("zu a"); };
    b.DatenZu = [this] { protokoll.push_back("zu b"); };
    // The modules are listed in the opposite order to show that the list doesn't decide: b needs
    // a, and c has no rank, so they start as a, b, c. The data steps follow that order and skip c,
    // which has none.
    TModulLauf lauf({{c, b, a}});
    lauf.DatenOeffnen();  // not started: nothing
    EXPECT_FALSE(lauf.DatenSindOffen());
    lauf.Start();
    lauf.DatenOeffnen();
    lauf.DatenOeffnen();
    EXPECT_TRUE(lauf.DatenSindOffen());
    // The data is closed while the modules are all still running, in reverse order, and only then
    // do the modules stop.
    lauf.Ende();
    EXPECT_FALSE(lauf.DatenSindOffen());
    EXPECT_EQ(protokoll, (std::vector<std::string>{"+a", "+b", "+c", "auf a", "auf b", "zu b", "zu a", "-c", "-b", "-a"}));
}

TEST_F(Module, RefusedSetsStartNothing) {
    struct Fall {
        const char* was;
        std::vector<TModulListe> listen;
        const char* meldung;
    };
    std::vector<Fall> faelle;
    faelle.push_back({"doubled", {{M("a")}, {M("a")}}, "doubled name a"});
    faelle.push_back({"missing", {{M("a", eRangFrei, {"x"})}}, "a needs x"});
    // The message names just the members of the circle. Module c could start by itself, but it
    // isn't started either.
    faelle.push_back({"circle", {{M("a", eRangFrei, {"b"}), M("b", eRangFrei, {"a"}), M("c")}}, "circular dependency among a b"});
    for (Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TModulLauf lauf(std::move(f.listen));
        try {
            lauf.Start();
            // Reached only if nothing was thrown. It records a failure without throwing, so the
            // handler below can't swallow it.
            ADD_FAILURE() << "started";
        } catch (const Exception& e) {
            EXPECT_NE(StringToUtf8(e.Message()).find(f.meldung), std::string::npos) << StringToUtf8(e.Message());
        }
        EXPECT_FALSE(lauf.Gestartet());
        // The whole set is checked before the first module starts, so there is nothing to undo
        // after a refusal.
        EXPECT_TRUE(protokoll.empty());
    }
    // One set at a time: the program-wide objects exist once.
    TModulLauf erster({{M("a")}});
    // Two sets may exist side by side; it is starting the second while the first runs that is
    // refused.
    TModulLauf zweiter({{M("b")}});
    erster.Start();
    EXPECT_THROW(zweiter.Start(), Exception);
    erster.Ende();
}

TEST_F(Module, AFailedStartStopsWhatStarted) {
    TModul kaputt = M("kaputt");
    // Only the start is replaced. The module would still log its end, so the missing "-kaputt"
    // shows that a module whose start failed isn't stopped, while b and a are, in reverse.
    kaputt.Start = [] { throw Exception(u"geht nicht"); };
    TModulLauf lauf({{M("a"), M("b"), kaputt, M("c")}});
    EXPECT_THROW(lauf.Start(), Exception);
    EXPECT_FALSE(lauf.Gestartet());
    // With no set left as the running one, TearDown can start the surrounding set again.
    EXPECT_EQ(LaufenderModulLauf(), nullptr);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"+a", "+b", "-b", "-a"}));
}

TEST_F(Module, RecordsWhichModuleSetEachHookAndWhichObjectsLive) {
    std::function<void()> hook;
    bool objekt = false;
    TModul nutzer = M("nutzer");
    // The module that uses a hook declares it and names the expected provider, here "anbieter".
    // The entry made with Spaeter names a part that comes later, so it may stay empty without
    // stopping the start.
    nutzer.Hooks = [&](THookListe& l) {
        l.Von("anbieter", "THooks.Hook", hook);
        l.Spaeter("later part", "THooks.Spaeter", std::function<void()>());
    };
    TModul anbieter = M("anbieter");
    // Replaces the logging start with one that fills the hook and marks the object as living; the
    // end undoes both.
    anbieter.Start = [&] {
        hook = [] {};
        objekt = true;
    };
    anbieter.Ende = [&] {
        hook = nullptr;
        objekt = false;
    };
    anbieter.Lebt = [&] { return objekt; };
    TModulLauf lauf({{nutzer}, {anbieter}});
    EXPECT_TRUE(lauf.Enthaelt("anbieter"));
    EXPECT_FALSE(lauf.Enthaelt("niemand"));
    lauf.Start();
    EXPECT_EQ(lauf.GesetztVon().at("THooks.Hook"), "anbieter");
    EXPECT_EQ(lauf.GesetztVon().count("THooks.Spaeter"), 0u);
    // The module nutzer has no Lebt function and so isn't listed.
    EXPECT_EQ(lauf.Lebende(), (std::vector<std::string>{"anbieter"}));
    // This copy shows the state while running. After the stop Hooks is called again, because the
    // entries have to be read anew.
    const THookListe h = lauf.Hooks();
    ASSERT_EQ(h.Eintraege().size(), 2u);
    EXPECT_TRUE(h.Eintraege()[0].Gesetzt);
    EXPECT_EQ(h.Eintraege()[1].Spaeter, "later part");
    lauf.Ende();
    EXPECT_TRUE(lauf.Lebende().empty());
    EXPECT_FALSE(lauf.Hooks().Eintraege()[0].Gesetzt);
}

}  // namespace

namespace {

struct IProbeRolle {
    virtual ~IProbeRolle() = default;
    virtual int Wert() = 0;
};
struct TProbeRolle final : IProbeRolle {
    explicit TProbeRolle(int w) : w_(w) {}
    int Wert() override { return w_; }
    int w_;
};

}  // namespace

// A role answers its null object until its provider registers in its module's start, refuses a
// second provider and a registration outside a start, and gives the null object back at the end.
TEST_F(Module, ARoleAnswersItsProviderOnlyBetweenItsModulesStartAndEnd) {
    TProbeRolle null(0), echt(7), zweit(9);
    TRolle<IProbeRolle> rolle("IProbeRolle", "kv_probe", null);
    EXPECT_EQ(rolle().Wert(), 0);
    // This set exists but was never started, so its registration is refused.
    EXPECT_THROW(TModulLauf({{M("x")}}).Registriere(rolle, static_cast<IProbeRolle&>(echt)), Exception);
    TModul anbieter = M("anbieter");
    bool doppelt = false;
    anbieter.Start = [&] {
        LaufenderModulLauf()->Registriere(rolle, static_cast<IProbeRolle&>(echt));
        // The refusal is caught inside the start, because an exception that escaped would make the
        // whole start fail. The flag carries the outcome to the check below.
        try {
            LaufenderModulLauf()->Registriere(rolle, static_cast<IProbeRolle&>(zweit));
        } catch (const Exception&) {
            doppelt = true;
        }
    };
    // The provider has to sign off at its module's end; after that the role answers with the null
    // object again.
    anbieter.Ende = [&] { LaufenderModulLauf()->Abmelden(rolle); };
    TModul nutzer = M("nutzer");
    nutzer.Hooks = [&](THookListe& l) { l.Rolle(rolle); };
    TModulLauf lauf({{nutzer, anbieter}});
    lauf.Start();
    EXPECT_TRUE(doppelt);
    // Still 7: the refused second registration left the first in place.
    EXPECT_EQ(rolle().Wert(), 7);
    const THookListe h = lauf.Hooks();
    ASSERT_EQ(h.Eintraege().size(), 1u);
    EXPECT_TRUE(h.Eintraege()[0].Rolle && h.Eintraege()[0].Gesetzt);
    EXPECT_EQ(h.Eintraege()[0].Spaeter, "kv_probe");
    EXPECT_EQ(lauf.GesetztVon().at("IProbeRolle"), "anbieter");
    {
        // Replaces the answer for this block only, although a provider is registered. When the
        // object is destroyed, the provider answers again.
        TRolleEinsatz<IProbeRolle> einsatz(rolle, zweit);
        EXPECT_EQ(rolle().Wert(), 9);
    }
    EXPECT_EQ(rolle().Wert(), 7);
    lauf.Ende();
    EXPECT_EQ(rolle().Wert(), 0);
    EXPECT_FALSE(rolle.Registriert());
}

#ifndef NDEBUG
// A UI-only entry point reached from another thread stops the test build with its name.
TEST(ModuleDeathTest, AUiOnlyEntryPointOffTheUiThreadStops) {
    // This style runs the test program anew for the child process instead of continuing from a
    // plain fork, which matters because the statement starts a thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child has to die, and its error output must contain this text. The thread is joined so
    // that the child can't leave the block before the call has been made.
    EXPECT_DEATH(
        {
            std::thread t([] { NurUIThread("TProbe.Zeige"); });
            t.join();
        },
        "TProbe.Zeige called off the UI thread");
    NurUIThread("TProbe.Zeige");  // the UI thread passes
}
#endif
