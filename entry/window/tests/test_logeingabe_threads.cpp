// The entry's worker threads on the module's window: the chat poll and the call-book look-up, their
// handshakes, and that no thread is left when the module removes its window.
#include "test_logeingabe_teile_fixture.h"

#include "entry/window/le_threads.h"
#include "entry/window/tests/common/le_callbook_einsatz.h"
#include "entry/window/le_zusatz_hooks.h"
#include "mainwin/window/chat_rolle.h"
#include "entry/window/modul_le.h"
#include "ui/menus/tests/common/geraete_probe.h"

#include <atomic>

namespace {

// Runs tests against the window the module itself owns, since the worker threads look it up there.
// The call-book settings and the hook table are program-wide, so SetUp keeps copies of both and
// TearDown puts them back. The thread checks in TearDown apply to each test of this class.
class LEThreadsTest : public LogEingabeTest {
protected:
    void SetUp() override {
        LogEingabeTest::SetUp();
        extern_ = *Setups().getExtern();
        zusatz_ = LEZusatzHooks();
    }
    void TearDown() override {
        // The window goes before the hooks are restored, because its removal ends the workers that
        // may still use them. A test that removed the window itself has set `fenster` to null, and
        // this step is skipped.
        if (fenster) KVModulLEFkt().EntfernePreloads();
        EXPECT_EQ(LEChatThread, nullptr);
        EXPECT_EQ(LECallbookThread, nullptr);
        LEZusatzHooks() = zusatz_;
        *Setups().getExtern() = extern_;
        LogEingabeTest::TearDown();
    }
    // The module's own window (the threads find their window through the module), shown.
    void OeffneModulFenster() {
        ASSERT_TRUE(KVModulLEFkt().LadeVorKomplett(nullptr, eShowZuvuzev, logbuch));
        fenster = KVModulLEFkt().kvlogeingabeam;
        fenster->Show();
        Warte(50);
    }
    // Runs the program's messages until `fertig` holds or about 5 s passed.
    static bool WarteBis(const std::function<bool()>& fertig) {
        // At most 500 waits of 10 ms. The condition is asked once more after the loop, so one that
        // turns true during the last wait still counts. It must therefore bear being called
        // repeatedly.
        for (int i = 0; i < 500 && !fertig(); ++i) Warte(10);
        return fertig();
    }
    // A clock the test moves (read on the UI thread only).
    void UhrAuf(double minuten) {
        // The value counts in days, so a minute is 1/1440. The fraction .75 is 18:00, and
        // `UhrAuf(5)` gives 18:05.
        uhr_ = 46095.75 + minuten / 1440.0;
        TUhrHooks u;
        // Reads `uhr_` at each call, so a later `UhrAuf` moves the time seen by a window that is
        // already open.
        u.Local = [this] { return TDateTime(uhr_); };
        u.ZoneMinutes = [] { return 0; };
        u.DST = [] { return false; };
        SetUhrHooks(u);
    }

    TLogEingabeAM* fenster = nullptr;
    // As a member it outlives the test body and TearDown, and so also the worker thread that calls
    // into it.
    TLECallbookEinsatz callbook;  // the call book's stand-in, for the look-up on the thread

private:
    ToSetupExtern extern_;
    TLEZusatzHooks zusatz_;
    double uhr_ = 0;
};

TEST_F(LEThreadsTest, TheChatSendsItsOnAirStatusAtMostEveryFiveMinutesAndANewMessageShortensThePoll) {
    // Atomic because the worker raises them while the UI thread compares them.
    std::atomic<int> onair{0}, empfangen{0};
    std::vector<std::string> wellen;
    String nachricht;
    // Stands in for the chat module: the worker counts its reports and fetches, the UI thread reads
    // the last message.
    struct TChatProbe final : TChatNull {
        std::atomic<int>&onair, &empfangen;
        String& nachricht;
        TChatProbe(std::atomic<int>& o, std::atomic<int>& e, String& n) : onair(o), empfangen(e), nachricht(n) {}
        // The comma expression counts the report and then answers true.
        bool ChatOnAir(bool) override { return ++onair, true; }
        void ChatEmpfangen() override { ++empfangen; }
        String ChatLetzteNachricht() override { return nachricht; }
    } chat(onair, empfangen, nachricht);
    TRolleEinsatz<IChat> einsatz(ChatRolle(), chat);
    struct TKlang : kv::test::TSoundProbe {
        std::vector<std::string>& wellen;
        explicit TKlang(std::vector<std::string>& w) : wellen(w) {}
        void PlayWAV(const String& d) override { wellen.push_back(StringToUtf8(d)); }
    } klang(wellen);
    kv::test::TGeraeteEinsatz geraete;
    geraete.sound = &klang;
    // Set before the window exists, so the first on-air report falls at minute 0 of the test
    // clock.
    UhrAuf(0);
    OeffneModulFenster();
    TLogEingabeAM& le = *fenster;
    ASSERT_EQ(le.TimerChat->Interval(), 120000u);
    // Fires the timer handler directly instead of waiting two minutes. `n` is the running total of
    // finished rounds, not a number of polls to make: the same thread keeps counting, hence 1, 2,
    // 3 below.
    auto poll = [&](int n) {
        le.TimerChatTimer(nullptr);
        ASSERT_NE(LEChatThread, nullptr);
        ASSERT_TRUE(WarteBis([&] { return LEChatThread && LEChatThread->anzthreadabfrage >= n; }));
    };
    poll(1);
    EXPECT_EQ(onair, 1);
    EXPECT_EQ(empfangen, 1);
    EXPECT_EQ(le.TimerChat->Interval(), 120000u);  // nothing new
    EXPECT_TRUE(wellen.empty());

    nachricht = u"CQ de DL1ABC";
    UhrAuf(4);
    poll(2);
    EXPECT_EQ(onair, 1);  // four minutes: not again
    EXPECT_EQ(le.eChatnachricht->Text(), u"CQ de DL1ABC");
    // The unseen message cuts the interval from 120000 ms to 15000 ms.
    EXPECT_EQ(le.TimerChat->Interval(), 15000u);
    EXPECT_EQ(wellen, std::vector<std::string>{"chat.wav"});
    EXPECT_TRUE(le.btnChatLoeschen->Visible());

    // The five minutes run from the report at minute 0, not from the poll at minute 4, and exactly
    // five are enough for the second report.
    UhrAuf(5);
    poll(3);
    EXPECT_EQ(onair, 2);
    EXPECT_EQ(wellen.size(), 1u);  // the same message sounds once

    // The DX-alarm window does not poll.
    le.IsTopAlarm = true;
    le.TimerChatTimer(nullptr);
    EXPECT_FALSE(le.LEChatThreadangefordert);
    // Gives a wrongly started round time to finish, so that the unchanged count of 3 means
    // something.
    Warte(1300);
    EXPECT_EQ(LEChatThread->anzthreadabfrage, 3);
}

TEST_F(LEThreadsTest, ACallBookAnswerForACallChangedSinceIsDropped) {
    ToSetupExternCallBook& cb = Setups().getExtern()->Callbook;
    cb.EinCB[1].Pfad = u"https://callbook.example/";
    cb.EinCB[1].Parse = true;
    cb.CallbookReihenfolge = u"1";
    // A gate that holds the worker inside the look-up until the test has changed the call field.
    // Without it the answer could arrive before the change.
    std::atomic<bool> freigabe{false};
    std::atomic<int> gesucht{0};
    std::vector<std::string> eingetragen;
    TLEZusatzHooks& h = LEZusatzHooks();
    callbook.ImThread = [&](const String&, bool& gefunden, const String&, const String&) {
        ++gesucht;
        while (!freigabe) TThread::Sleep(5);  // the look-up takes a while
        gefunden = true;
        return Byte(0);
    };
    h.CallbookErgebnisInLE = [&](TLogEingabeAM*, const String& call, bool gefunden, bool, enumLbWas) {
        eingetragen.push_back(StringToUtf8(call) + (gefunden ? " gefunden" : ""));
    };
    OeffneModulFenster();
    TLogEingabeAM& le = *fenster;
    // Asks for `call`, waits until the worker is inside the look-up, puts `danach` in the field
    // and only then opens the gate. The last wait is for the end of this round, so the caller can
    // check `eingetragen` at once.
    auto frage = [&](const char* call, const char* danach) {
        // Closed again for each question, as the round before left the gate open.
        freigabe = false;
        const int n = LECallbookThread ? LECallbookThread->anzthreadabfrage.load() : 0;
        le.Felder.ecall->SetText(Utf8ToString(call));
        le.Callbookautoalt_ThreadStarten(call, "DL", "20260314", false, eLEMneu);
        ASSERT_NE(LECallbookThread, nullptr);
        const int g = gesucht;
        ASSERT_TRUE(WarteBis([&] { return gesucht > g; }));
        le.Felder.ecall->SetText(Utf8ToString(danach));  // the operator goes on typing meanwhile
        freigabe = true;
        ASSERT_TRUE(WarteBis([&] { return LECallbookThread->anzthreadabfrage > n; }));
    };
    // The answer for DL1ABC meets a field holding DL1ABD and is dropped. The next question leaves
    // the field as asked, and its answer is the only one entered.
    frage("DL1ABC", "DL1ABD");
    EXPECT_TRUE(eingetragen.empty());
    frage("DL1ABD", "DL1ABD");
    EXPECT_EQ(eingetragen, std::vector<std::string>{"DL1ABD gefunden"});
}

TEST_F(LEThreadsTest, AGermanCallOpensTheAuthoritysListAndTheQrzPageOfTheParsedEntries) {
    ToSetupExternCallBook& cb = Setups().getExtern()->Callbook;
    cb.CallbookReihenfolge = u"2";
    cb.EinCB[2].Pfad = u"https://Ans.Bundesnetzagentur.de/Amateurfunk/Rufzeichen.aspx";
    cb.EinCB[2].Parse = true;
    cb.EinCB[3].Pfad = u"https://www.QRZ.com/db/";
    cb.EinCB[3].Parse = true;
    cb.EinCB[4].Pfad = u"https://www.qrz.com/lookup";  // not parsed: not opened
    Byte ergebnis = 0;
    // Captured by reference, so each row sets the answer before it starts its look-up.
    callbook.ImThread = [&](const String&, bool&, const String&, const String&) { return ergebnis; };
    std::vector<Integer> seiten;
    int naechste = 0;
    LEZusatzHooks().WebCallAbfrage = [&](TLogEingabeAM*, Integer nr) { seiten.push_back(nr); };
    LEZusatzHooks().ZeigeNaechsterWebbrowser = [&](TLogEingabeAM*) { ++naechste; };
    OeffneModulFenster();
    TLogEingabeAM& le = *fenster;
    struct Fall {
        const char* call;
        Byte ergebnis;
        bool qrzOffen;
        std::vector<Integer> seiten;
        // A running total over the rows, unlike `seiten`, which is cleared for each. The repeated
        // DL1ABC leaves it at 1, while the three calls after it bring it to 2, 3 and 4.
        int naechste;
    };
    // The rows with `qrzOffen` set expect no page 13: F5ABC opens nothing and DL7XYZ only page 2.
    for (const Fall& f : {Fall{"DL1ABC", 0, false, {2, 13}, 1}, Fall{"DL1ABC", 0, false, {2, 13}, 1},
                          Fall{"DE1ABC", 3, false, {13}, 2}, Fall{"F5ABC", 0, true, {}, 3}, Fall{"DL7XYZ", 2, true, {2}, 4}}) {
        SCOPED_TRACE(f.call);
        seiten.clear();
        ergebnis = f.ergebnis;
        le.qrz_isteingeloggt = f.qrzOffen;
        // Taken before the start, so the wait below ends with this row's round and not an earlier
        // one. The checks after it rely on the counter rising once the hooks have run.
        const int n = LECallbookThread ? LECallbookThread->anzthreadabfrage.load() : 0;
        le.Felder.ecall->SetText(Utf8ToString(f.call));
        le.Callbookautoalt_ThreadStarten(f.call, "", "20260314", true, eLEMneu);
        ASSERT_TRUE(WarteBis([&] { return LECallbookThread && LECallbookThread->anzthreadabfrage > n; }));
        EXPECT_EQ(seiten, f.seiten);
        EXPECT_EQ(naechste, f.naechste);  // the next web page once per new call
    }
}

TEST_F(LEThreadsTest, TheExpressLayoutAndTheDxAlarmWindowStartNoCallBookLookUp) {
    int gesucht = 0;
    callbook.ImThread = [&](const String&, bool&, const String&, const String&) {
        ++gesucht;
        return Byte(0);
    };
    OeffneModulFenster();
    TLogEingabeAM& le = *fenster;
    le.aktlbmode = eLELayoutXPress;
    le.Callbookautoalt_ThreadStarten("DL1ABC", "DL", "20260314", false, eLEMneu);
    EXPECT_FALSE(le.leCallbookThreadangefordert);
    EXPECT_EQ(LECallbookThread, nullptr);
    // Back to the standard layout, so only the alarm flag can stop the second attempt.
    le.aktlbmode = eLELayoutStd;
    le.IsTopAlarm = true;
    le.Callbookautoalt_ThreadStarten("DL1ABC", "DL", "20260314", false, eLEMneu);
    EXPECT_EQ(LECallbookThread, nullptr);
    // Time for a stray look-up to reach the counter.
    Warte(200);
    EXPECT_EQ(gesucht, 0);
}

TEST_F(LEThreadsTest, RemovingTheWindowEndsItsThreadsFirst) {
    std::atomic<bool> inSuche{false};
    std::atomic<int> danach{0};
    callbook.ImThread = [&](const String&, bool&, const String&, const String&) {
        // Set before the sleep, so the test goes on while the worker still has about 300 ms of
        // look-up ahead and the removal meets a busy thread.
        inSuche = true;
        TThread::Sleep(300);
        return Byte(0);
    };
    LEZusatzHooks().CallbookErgebnisInLE = [&](TLogEingabeAM*, const String&, bool, bool, enumLbWas) { ++danach; };
    Setups().getExtern()->Callbook.EinCB[1].Parse = true;
    Setups().getExtern()->Callbook.EinCB[1].Pfad = u"x";
    Setups().getExtern()->Callbook.CallbookReihenfolge = u"1";
    OeffneModulFenster();
    fenster->Felder.ecall->SetText(u"DL1ABC");
    // Starts the chat worker too, so the removal has both threads to end.
    fenster->TimerChatTimer(nullptr);
    fenster->Callbookautoalt_ThreadStarten("DL1ABC", "DL", "20260314", false, eLEMneu);
    ASSERT_TRUE(WarteBis([&] { return inSuche.load(); }));
    // The module removes the window while the look-up runs: the threads end first, the answer is
    // handed to no window, and both references are gone when the window is.
    KVModulLEFkt().EntfernePreloads();
    // The pointer would dangle now, and null also keeps TearDown from removing the window a second
    // time.
    fenster = nullptr;
    EXPECT_EQ(KVModulLEFkt().kvlogeingabeam, nullptr);
    EXPECT_EQ(LEChatThread, nullptr);
    EXPECT_EQ(LECallbookThread, nullptr);
    EXPECT_EQ(danach, 0);
}

}  // namespace
