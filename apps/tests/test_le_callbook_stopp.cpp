// The program's stop while the entry's call-book thread waits for a call-book server that never
// answers: the stop stops the look-up and waits for the thread, so that it ends within the stop's
// bound and the thread touches nothing after the stop (the stand-in for the call book is freed
// right after it).
#include "apps/start/korvane_start.h"

#include "core/settings/setups.h"
#include "entry/window/le_callbook_rolle.h"
#include "entry/window/le_threads.h"
#include "entry/window/logeingabe.h"
#include "entry/window/modul_le.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/rtl/textconv.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// A server on 127.0.0.1 that takes connections and never sends a byte.
class TStummerServer {
public:
    TStummerServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof(a);
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&a), n) != 0 || listen(fd_, 4) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            return;
        port_ = ntohs(a.sin_port);
    }
    ~TStummerServer() {
        if (fd_ >= 0) close(fd_);
    }
    uint16_t Port() const { return port_; }

private:
    int fd_ = -1;
    uint16_t port_ = 0;
};

// The call book as its module would run the look-up on the entry's thread: it asks the server and
// waits for the answer until StopAbfrage shuts the connection.
class THaengendesCallbook final : public ILECallbook {
public:
    explicit THaengendesCallbook(uint16_t port) : port_(port), einsatz_(LECallbookRolle(), *this) {}

    std::atomic<bool> wartet{false}, zurueck{false};
    std::atomic<int> stopps{0};

    Byte CallbookImThread(const String&, bool& aresult, const String&, const String&) override {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port_);
        if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0) {
            {
                std::lock_guard<std::mutex> l(m_);
                fd_ = fd;
            }
            wartet = true;
            char c = 0;
            (void)recv(fd, &c, 1, 0);  // the server never answers: only the stop ends the wait
            std::lock_guard<std::mutex> l(m_);
            fd_ = -1;
        }
        if (fd >= 0) close(fd);
        aresult = false;
        zurueck = true;
        return 0;
    }
    void StopAbfrage() override {
        ++stopps;
        std::lock_guard<std::mutex> l(m_);
        if (fd_ >= 0) shutdown(fd_, SHUT_RDWR);
    }
    void CancelAbfrage() override {}
    void Abfrage(const String&, const String&, std::function<void()>) override {}
    void AbfrageFuerLE(TLogEingabeAM*, const String&, const String&) override {}
    void CallbookAbfrage(const String&, const String&) override {}
    Byte CallbookSuche(const String&, const String&, const String&, bool, bool, bool&) override { return 0; }
    std::vector<String> LetztesErgebnis() override { return {}; }
    String LetztesErgebnisCall() override { return String(); }
    String HintergrundDienst() override { return String(); }
    void ClearLastResult() override {}
    void SchreibeLetztesErgebnis(bool, bool, bool, bool, bool, TdbQSO&) override {}
    void CallbookSchreibeDaten(TdbCall*, TdbQSO&) override {}
    void CheckBrowclick(TLEWebBrowRec&) override {}
    void BrowOnTimer(TLEWebBrowRec&) override {}
    void EMailInCallCloud(TObject*, bool, const String&) override {}
    void CallListeAendern(TLogEingabeAM*, TdbCall*) override {}
    bool PruefeWebDaten(String&, const String&, const String&, const String&, const String&, const String&,
                        const String&, const String&) override {
        return true;
    }

private:
    uint16_t port_;
    std::mutex m_;
    int fd_ = -1;
    TRolleEinsatz<ILECallbook> einsatz_;
};

class CallbookStopp : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_cbstopp_", {}, [] {
            ToSetupExternCallBook& cb = Setups().getExtern()->Callbook;
            cb.alteversion = true;  // the look-up runs on the entry's own thread
            cb.EinCB[1].Pfad = u"https://callbook.example/";
            cb.EinCB[1].Parse = true;
            cb.CallbookReihenfolge = u"1";
        });
    }
};

TEST_F(CallbookStopp, AStopWhileALookUpHangsEndsWithinItsBoundAndLeavesTheThreadNothingToTouch) {
    TStummerServer server;
    ASSERT_NE(server.Port(), 0);
    auto callbook = std::make_unique<THaengendesCallbook>(server.Port());
    oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
    Pumpe();
    TLogEingabeAM* le = KVModulLEFkt().kvlogeingabeam;
    ASSERT_NE(le, nullptr);
    le->Felder.ecall->SetText(u"DL1ABC");
    le->Callbookautoalt_ThreadStarten("DL1ABC", "DL", "20260314", false, eLEMneu);
    ASSERT_NE(LECallbookThread, nullptr);
    for (int i = 0; i < 500 && !callbook->wartet; ++i) Pumpe(1);
    ASSERT_TRUE(callbook->wartet) << "the look-up never reached the server";

    // The program's stop: the main window goes, then the modules end.
    const auto start = std::chrono::steady_clock::now();
    d.FreigebeHauptfenster();
    d.FreigebeHauptfenster = nullptr;
    KorvaneModuleEnde();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);

    EXPECT_LT(ms.count(), 3000) << "the stop waited for the look-up instead of stopping it";
    EXPECT_GE(callbook->stopps, 1);
    EXPECT_TRUE(callbook->zurueck) << "the look-up still hangs after the stop";
    EXPECT_EQ(LECallbookThread, nullptr);
    // The call book goes as its module would: a thread still in it would now touch freed memory.
    callbook.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

}  // namespace
