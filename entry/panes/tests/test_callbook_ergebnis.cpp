// Call-book results into the entry, on a stand-in for the look-up service: only the asked call's result is
// written, a home station's QTH only, and the look-up pane hears of every outcome.
#include "test_call_fixture.h"
#include "entry/window/tests/common/le_callbook_einsatz.h"

#include "entry/panes/panes_hooks.h"
#include "platform/vcl/forms.h"

namespace {

// Puts callbacks in place of the look-up service and the pane's display hook. Each one logs its
// call as a short string, and the tests compare these logs.
class CallbookTest : public CallTest {
protected:
    void SetUp() override {
        CallTest::SetUp();
        // A reference to the live hooks, so the assignment below takes effect at once; the copy in
        // alt_ has to be made before it.
        TLogeingamHooks& h = LogeingamHooks();
        alt_ = h;
        callbook.ErgebnisCall = [this] { return letzter; };
        // Logs the four switches as digits plus the QTH choice, for example "1010 qth". The name
        // written to field 19 shows that the record passed in is the entry's own.
        callbook.Schreibe = [this](bool n, bool q, bool l, bool r, bool mitqth, TdbQSO& ziel) {
            geschrieben.push_back(std::to_string(n) + std::to_string(q) + std::to_string(l) + std::to_string(r) +
                                  (mitqth ? " qth" : " ohne"));
            ziel.LbSet(19, u"Hans");
        };
        // Reports a hit and returns 3, a value the look-up test expects to get back unchanged.
        callbook.Suche = [this](const String& call, const String&, const String&, bool, bool, bool& gef) {
            gesucht.push_back(StringToUtf8(call));
            gef = true;
            return Byte(3);
        };
        h.CallbookEintragen = [this](TLogEingabeAM*, const String& call, bool gef) {
            angezeigt.push_back(StringToUtf8(call) + (gef ? " ja" : " nein"));
        };
    }
    // The hook captures this fixture, so it must be taken out before the fixture is destroyed.
    void TearDown() override {
        LogeingamHooks() = alt_;
        CallTest::TearDown();
    }
    // The call the service claims its result belongs to. It is read at each query, so a test can
    // change it between calls.
    String letzter;
    std::vector<std::string> geschrieben, gesucht, angezeigt;
    // Declared after the lists its callbacks write to, so it is destroyed before them.
    TLECallbookEinsatz callbook;  // the look-up service

private:
    TLogeingamHooks alt_;
};

// The first flag says whether a result was found, the next four are the write switches. A result
// for another call is neither written nor shown.
TEST_F(CallbookTest, OnlyTheAskedCallsResultReachesTheEntry) {
    TLogEingabeAM w(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    letzter = u"DL2XYZ";
    LogeingamFkt().Callbookauto_ErgebnisInLEeintragenLE(u"DL1ABC", &w, true, true, false, false, false);
    EXPECT_TRUE(geschrieben.empty());
    EXPECT_TRUE(angezeigt.empty());

    letzter = u"DL1ABC";
    LogeingamFkt().Callbookauto_ErgebnisInLEeintragenLE(u"DL1ABC", &w, true, true, false, true, false);
    // The switches true, false, true, false arrive in that order, and a plain home call has its
    // QTH written.
    EXPECT_EQ(geschrieben, std::vector<std::string>{"1010 qth"});
    EXPECT_EQ(StringToUtf8(w.aktdbQSOLEHaupt()->LbGet(19)), "Hans");
    // Away from home the stored QTH does not apply, so it is left out although every switch is on.
    for (const char16_t* c : {u"F/DL1ABC", u"DL1ABC/MM"}) {
        letzter = c;
        LogeingamFkt().Callbookauto_ErgebnisInLEeintragenLE(c, &w, true, true, true, true, true);
        EXPECT_EQ(geschrieben.back(), "1111 ohne") << StringToUtf8(c);
    }
    geschrieben.clear();
    // Here letzter still holds DL1ABC/MM, yet the miss is shown: without a result, the differing
    // call does not suppress the message.
    LogeingamFkt().Callbookauto_ErgebnisInLEeintragenLE(u"DL3NIX", &w, false, true, true, true, true);
    EXPECT_TRUE(geschrieben.empty());
    EXPECT_EQ(angezeigt.back(), "DL3NIX nein");
}

// The call passed in wins over DL1ABC in field 2. Its blanks are removed but its case is kept, and
// the hit is only returned, not entered.
TEST_F(CallbookTest, AnAskedLookUpTakesTheTrimmedCallAndWritesNothing) {
    Setze(2, u"DL1ABC");
    EXPECT_EQ(LogeingamFkt().Callbookautoalt_SucheUndErgebnisInLEeintragen(false, true, true, u"", false, u"  dl7abc ",
                                                                           u"2026-03-01", qso.get()),
              3);
    EXPECT_EQ(gesucht, std::vector<std::string>{"dl7abc"});
    EXPECT_TRUE(geschrieben.empty());
    qso->Clear();  // an automatic look-up without a call does not run
    EXPECT_EQ(LogeingamFkt().Callbookautoalt_SucheUndErgebnisInLEeintragen(true, false, true, u"", false, u"",
                                                                           u"2026-03-01", qso.get()),
              0);
    // Still the one search from before, so the 0 came back without the service being asked.
    EXPECT_EQ(gesucht.size(), 1u);
}

}  // namespace
