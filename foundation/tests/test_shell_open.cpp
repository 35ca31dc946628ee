// The desktop's opener as every caller reaches it: a target nothing opens ends in one error box that
// names it whole, whether the opener could not start or reported later that it opened nothing; one
// that works says nothing.
#include "foundation/shell_open.h"

#include "foundation/message_boxes.h"
#include "platform/rtl/mainthread.h"
#include "platform/sys/shell.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/forms.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

namespace {

class DesktopOeffner : public ::testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        TMessageDialogHooks h;
        h.Fehler = [this](const String& t) { boxen.push_back(t); };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        kv::sys::SetShellOpenProgram("");
        SetMessageDialogHooks({});
    }
    // Waits for the opener's watch and runs what it queued for the UI thread.
    static void WarteAufWache() {
        for (int i = 0; i < 1000 && kv::sys::LaufendeOeffnerWachen() > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        while (CheckSynchronize(0)) {}
    }
    kvtest::TempFolder tmp;
    std::vector<String> boxen;
};

TEST_F(DesktopOeffner, ATargetNothingOpensIsNamedInOneBox) {
    const String ziel = u"/tmp/Logbuch & Export 2024/liste.adi";
    struct Fall {
        const char* name;
        std::optional<int> status;  // none: the opener is not there
        bool gestartet, box;
    };
    const Fall faelle[] = {
        {"no program for it", 3, true, true},
        {"the opening failed", 4, true, true},
        {"it opened", 0, true, false},
        {"no opener", std::nullopt, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.clear();
        const std::string oeffner = tmp / "oeffner.sh";
        std::remove(oeffner.c_str());
        if (f.status) {
            std::ofstream(oeffner) << "#!/bin/sh\nexit " << *f.status << "\n";
            ::chmod(oeffner.c_str(), 0755);
        }
        kv::sys::SetShellOpenProgram(oeffner);
        EXPECT_EQ(kv::detail::OeffneMitDesktop(ziel), f.gestartet);
        // A start that failed is said at once, before any watch could report.
        if (!f.gestartet) EXPECT_EQ(boxen.size(), 1u);
        WarteAufWache();
        if (!f.box) {
            EXPECT_TRUE(boxen.empty());
            continue;
        }
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0], kv::detail::OeffnenFehlgeschlagenText(ziel));
        EXPECT_EQ(boxen[0].substr(boxen[0].size() - ziel.size()), ziel);
    }
    // Nothing to open: nothing starts and nothing is said.
    boxen.clear();
    EXPECT_FALSE(kv::detail::OeffneMitDesktop(String()));
    WarteAufWache();
    EXPECT_TRUE(boxen.empty());
}

}  // namespace
