/*
 * Drives the external callbook reader with a shell script standing in for the real program. The
 * fixture writes the script to a folder of its own and enters its path and one callbook folder in
 * the program's global settings. Each test then calls GetCallbookPrim, which starts the script,
 * waits for its answer and returns a code or fills the element array. The script leaves its
 * arguments in args.txt and its answer in cb.txt, both looked for in the program's temp folder, so
 * what was passed and whether anything ran can be checked afterwards.
 */
#include "calls/callbook_leser.h"

#include "calls/tests/common/web_test_hilfen.h"
#include "core/settings/setups.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"

#include <thread>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A reader of the test's own: notes its two arguments, then answers as the call asks.
const char* const kLeser = R"(#!/bin/sh
printf '%s|%s' "$1" "$2" > args.txt
case "$1" in
  dl1ab) i=1; while [ $i -le 30 ]; do echo "Zeile $i"; i=$((i+1)); done > cb.txt ;;
  drei) printf 'DL3X\nName\nOrt\n' > cb.txt ;;
  nok7) echo "--NOK--7" > cb.txt ;;
  nok) echo "--NOK--" > cb.txt ;;
  zwoelf) echo "12" > cb.txt ;;
  komma) echo "--NOK--1,5" > cb.txt ;;
  stumm) sleep 12 ;;
  langsam) sleep 1; echo "--NOK--5" > cb.txt ;;
  *) echo "--NOK--3" > cb.txt ;;
esac
)";

class Leser : public ::testing::Test {
protected:
    void SetUp() override {
        ordner_ = fs::temp_directory_path() / ("kv_leser_" + std::to_string(::getpid()));
        fs::create_directories(ordner_);
        const fs::path p = ordner_ / "leser.sh";
        std::ofstream(p) << kLeser;
        // The script is started as a program by its path, so it needs the execute right, which a
        // newly written file lacks.
        fs::permissions(p, fs::perms::owner_all);
        CallbookLeserProgramm = Utf8ToString(p.string());
        Setups().getExtern()->Callbook.EinCB[1].Pfad = u"/cd/rac";
        temp_ = StringToUtf8(Setups().DirTemp());
    }
    // Program path and folder are global, so they are emptied here; otherwise later tests would
    // still find a reader configured whose file has been deleted.
    void TearDown() override {
        CallbookLeserProgramm.clear();
        Setups().getExtern()->Callbook.EinCB[1].Pfad.clear();
        std::error_code ec;
        fs::remove_all(ordner_, ec);
    }
    // Gives an empty string when args.txt does not exist.
    std::string Argumente() const {
        std::ifstream f(fs::path(temp_) / "args.txt");
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    fs::path ordner_;
    std::string temp_;
};

TEST_F(Leser, AnswersBecomeElementsOrCodes) {
    struct Fall {
        const char16_t* call;
        Integer code;
        Integer zeilen;  // elements filled from the front
    } faelle[] = {{u"dl1ab", 0, 26}, {u"drei", 0, 3}, {u"nok7", 7, 0}, {u"nok", 0, 0}, {u"zwoelf", 12, 0}, {u"komma", 0, 0}};
    // A plain number is a code too ("12" gives 12), while "--NOK--" without a number and "1,5",
    // which is no whole number, both give 0.
    for (const Fall& f : faelle) {
        TCallDataStrings d;
        // A leftover from an earlier look-up: element 40 must be empty afterwards in every case,
        // so the call has to clear the array itself.
        d[40] = u"alt";
        EXPECT_EQ(Callbookss().GetCallbookPrim(f.call, d), f.code) << StringToUtf8(f.call);
        for (Integer n = 1; n <= 50; ++n) {
            const bool gefuellt = n <= f.zeilen && n != 16 && n != 18;
            EXPECT_EQ(d[size_t(n)].empty(), !gefuellt) << StringToUtf8(f.call) << " " << n;
        }
        // The folder is set as "/cd/rac" and reaches the reader with a closing slash.
        EXPECT_EQ(Argumente(), StringToUtf8(f.call) + "|/cd/rac/");
    }
    TCallDataStrings d;
    Callbookss().GetCallbookPrim(u"dl1ab", d);
    EXPECT_EQ(d[1], String(u"Zeile 1"));
    EXPECT_EQ(d[26], String(u"Zeile 26"));
    EXPECT_EQ(d[17], String(u"Zeile 17"));
}

TEST_F(Leser, TheCallIsCutAndNothingStartsWithoutCallOrFolder) {
    TCallDataStrings d;
    // Twelve characters go in and the reader sees the first ten. The script does not know that
    // call and answers with its default code 3.
    EXPECT_EQ(Callbookss().GetCallbookPrim(u"abcdefghijkl", d), 3);
    EXPECT_EQ(Argumente(), "abcdefghij|/cd/rac/");
    // A call-book folder of a bare drive stays as it is.
    Setups().getExtern()->Callbook.EinCB[1].Pfad = u"D:";
    EXPECT_EQ(Callbookss().GetCallbookPrim(u"x1", d), 3);
    EXPECT_EQ(Argumente(), "x1|D:");
    // An empty call starts nothing and leaves the last answer where it is.
    fs::remove(fs::path(temp_) / "args.txt");
    // args.txt was deleted just before, so its absence shows that the script did not run, and the
    // remaining cb.txt that the old answer was not cleared away.
    EXPECT_EQ(Callbookss().GetCallbookPrim(u"   ", d), 0);
    EXPECT_TRUE(fs::exists(fs::path(temp_) / "cb.txt"));
    EXPECT_FALSE(fs::exists(fs::path(temp_) / "args.txt"));
    Setups().getExtern()->Callbook.EinCB[1].Pfad.clear();
    // A missing folder is reported as code 1, unlike the empty call, which gives 0.
    EXPECT_EQ(Callbookss().GetCallbookPrim(u"dl1ab", d), 1);
    EXPECT_FALSE(fs::exists(fs::path(temp_) / "args.txt"));
}

TEST_F(Leser, NoAnswerWithinTheWaitGivesNothing) {
    TCallDataStrings d;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Callbookss().GetCallbookPrim(u"stumm", d), 0);
    const auto dauer = std::chrono::steady_clock::now() - start;
    // The script sleeps 12 seconds for this call, longer than the wait of about ten, so the bounds
    // catch both giving up early and waiting for the script to end.
    EXPECT_GE(dauer, std::chrono::milliseconds(9900));
    EXPECT_LT(dauer, std::chrono::milliseconds(11500));
    for (const String& s : d) EXPECT_TRUE(s.empty());
    // A reader that cannot start: nothing, at once.
    CallbookLeserProgramm = u"/nicht/da/leser";
    EXPECT_EQ(Callbookss().GetCallbookPrim(u"dl1ab", d), 0);
}

TEST_F(Leser, TheWaitOnTheUiThreadKeepsTheWindowOpenAndItsMessagesFlowing) {
    TForm f(nullptr);
    f.SetBounds(0, 0, 200, 100);
    f.Show();
    Screen->SetActiveForm(&f);
    bool gefragt = false;
    std::thread t([&] {
        // The reader answers after one second, so a close request queued after 200 ms can run
        // during the wait only if the waiting UI thread keeps handling its messages.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        QueueOnMainThread([&] {
            gefragt = true;
            f.Close();
        });
    });
    TCallDataStrings d;
    EXPECT_EQ(Callbookss().GetCallbookPrim(u"langsam", d), 5);
    t.join();
    EXPECT_TRUE(gefragt);      // the close request came during the wait
    EXPECT_TRUE(f.Visible());  // and was refused
    // The refusal holds only for the wait; the same call closes the window now.
    f.Close();
    EXPECT_FALSE(f.Visible());
    Screen->SetActiveForm(nullptr);
}

}  // namespace
