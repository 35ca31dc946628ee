// What the user hears when the desktop's opener opens nothing: Extras > "Eigene Call-Daten senden"
// (and Hilfe > "FAQ-Webseite", as every other caller) hands its address to the opener found in PATH (a
// script of the test's own, in the place of xdg-open); when it cannot start, or ends with
// xdg-open's "no program for it" or "opening failed", an error box names the address; an opener
// that works (and goes on running) is left to itself.
#include "foundation/dictionary.h"
#include "foundation/shell_open.h"
#include "online/web/web_ss.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/shell.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

class OeffnerWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        std::string muster = (std::filesystem::temp_directory_path() / "kvoeffner-XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        bin = muster;
        if (const char* p = std::getenv("PATH")) altPath = p;
        if (const char* e = std::getenv("KORVANE_XDG_OPEN")) altOeffner = e;
        ::unsetenv("KORVANE_XDG_OPEN");
        ::setenv("PATH", (bin.string() + ":" + altPath.value_or("/usr/bin:/bin")).c_str(), 1);
        Starte("kv_oeffner_weg_");
    }
    void TearDown() override {
        TLaufendesProgramm::TearDown();
        if (altPath) ::setenv("PATH", altPath->c_str(), 1);
        if (altOeffner) ::setenv("KORVANE_XDG_OPEN", altOeffner->c_str(), 1);
        std::error_code ec;
        std::filesystem::remove_all(bin, ec);
    }
    // xdg-open in the test's folder: notes its argument, waits while the file "halt" is there,
    // then ends with `status`.
    void Oeffner(int status) {
        const std::filesystem::path skript = bin / "xdg-open";
        std::ofstream(skript) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << (bin / "aufrufe").string() << "'\n"
                              << "while [ -e '" << (bin / "halt").string() << "' ]; do sleep 0.05; done\n"
                              << "exit " << status << "\n";
        ::chmod(skript.c_str(), 0755);
    }
    std::vector<std::string> Aufrufe() const {
        std::vector<std::string> r;
        std::ifstream in(bin / "aufrufe");
        for (std::string z; std::getline(in, z);) r.push_back(z);
        return r;
    }
    // Runs the menu command and lets the program run until the opener's watch has ended.
    void SendeCalldaten() {
        TAction* a = Menuepunkt(u"Eigene Call-Daten senden");
        ASSERT_NE(a, nullptr);
        a->Execute();
        ASSERT_TRUE(PumpeBis([] { return kv::sys::LaufendeOeffnerWachen() == 0; }));
        Pumpe();
    }

    std::filesystem::path bin;
    std::optional<std::string> altPath, altOeffner;
};

TEST_F(OeffnerWeg, AnOpenerThatOpensNothingIsReportedWithTheAddressAndOneThatWorksIsNot) {
    const std::string fehlt = StringToUtf8(Uebersetze(u"Korvane hat kein Programm gefunden, das dies öffnet "
                                                      u"(Webbrowser, E-Mail-Programm oder Dateiverwaltung). Bitte "
                                                      u"öffnen Sie es selbst:"));
    struct Fall {
        const char* name;
        std::optional<int> status;  // none: there is no opener in PATH at all
        bool meldung;
    };
    const Fall faelle[] = {
        {"no program for the address", 3, true},
        {"the opening failed", 4, true},
        {"the opener works", 0, false},
        {"no opener at all", std::nullopt, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.clear();
        std::filesystem::remove(bin / "aufrufe");
        std::filesystem::remove(bin / "xdg-open");
        // Without an opener of the test's, none of the system's may take its place.
        if (f.status) Oeffner(*f.status);
        else ::setenv("PATH", bin.c_str(), 1);
        SendeCalldaten();
        if (!f.status) ::setenv("PATH", (bin.string() + ":" + altPath.value_or("/usr/bin:/bin")).c_str(), 1);
        const std::vector<std::string> aufrufe = Aufrufe();
        if (f.status) {
            ASSERT_EQ(aufrufe.size(), 1u);
            EXPECT_NE(aufrufe[0].find("/calldatp.htm?prog=KV6"), std::string::npos) << aufrufe[0];
        }
        if (!f.meldung) {
            EXPECT_TRUE(boxen.empty()) << boxen.front();
            continue;
        }
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].rfind(fehlt, 0), 0u) << boxen[0];
        // The address stands in the box whole, to be opened by hand.
        const size_t bei = boxen[0].find("https://");
        ASSERT_NE(bei, std::string::npos) << boxen[0];
        if (f.status) EXPECT_EQ(boxen[0].substr(bei), aufrufe[0]);
        else EXPECT_NE(boxen[0].find("/calldatp.htm?prog=KV6"), std::string::npos);
    }
}

TEST_F(OeffnerWeg, AHelpPageThatNothingOpensIsReportedTheSameWay) {
    Oeffner(3);
    TAction* a = Menuepunkt(u"FAQ-Webseite");
    ASSERT_NE(a, nullptr);
    a->Execute();
    ASSERT_TRUE(PumpeBis([] { return kv::sys::LaufendeOeffnerWachen() == 0; }));
    Pumpe();
    const std::vector<std::string> aufrufe = Aufrufe();
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_NE(aufrufe[0].find("/faq_e.htm"), std::string::npos) << aufrufe[0];
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0], StringToUtf8(kv::detail::OeffnenFehlgeschlagenText(Utf8ToString(aufrufe[0]))));
}

TEST_F(OeffnerWeg, TheCommandDoesNotWaitForTheOpenerAndAFailureLaterStillReachesTheUser) {
    Oeffner(3);
    std::ofstream(bin / "halt") << "";
    TAction* a = Menuepunkt(u"Eigene Call-Daten senden");
    ASSERT_NE(a, nullptr);
    a->Execute();
    // Back while the opener runs: the window goes on with nothing said yet.
    ASSERT_TRUE(PumpeBis([&] { return Aufrufe().size() == 1; }));
    PumpeFuer(200);
    EXPECT_EQ(kv::sys::LaufendeOeffnerWachen(), 1);
    EXPECT_TRUE(boxen.empty());
    std::filesystem::remove(bin / "halt");
    ASSERT_TRUE(PumpeBis([] { return kv::sys::LaufendeOeffnerWachen() == 0; }));
    Pumpe();
    EXPECT_EQ(boxen.size(), 1u);
}

}  // namespace
