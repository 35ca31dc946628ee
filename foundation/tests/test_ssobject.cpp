/*
 * Checks the log file written by Tssobject::ssProt and ProtokolliereAusnahme, the broadcast of
 * messages to forms, and the forwarding of waitms. In the log tests a hook names a folder of the
 * test's own, ssProt appends there, and Lines() reads the file back as raw bytes. The broadcast
 * tests replace the receiver with FakeForms, which keeps the queued messages so that the lifetime
 * of their text can be watched. Hooks, the ProtokollAktiv switch and the sink are global and have
 * to be put back after use.
 */
#include "common/test_clock.h"
#include "foundation/ssobject.h"

#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class ProtocolFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep runs in parallel from deleting each other's folder.
        dir_ = fs::temp_directory_path() / ("kv_prot_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        String folder = Utf8ToString(dir_.string() + "/");
        SetProtokollHooks({[folder] { return folder; }, [] { return String(u"/opt/korvane/korvane"); }});
        ProtokollAktiv = false;
    }
    void TearDown() override {
        SetProtokollHooks({});
        ProtokollAktiv = false;
        fs::remove_all(dir_);
    }
    // Splits at CR LF only. Text left after the last line end makes the check on start fail, while
    // a missing file gives no lines and no failure.
    std::vector<std::string> Lines() {
        std::ifstream in(dir_ / "rs232Protokoll.TXT", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string data = ss.str();
        std::vector<std::string> r;
        std::size_t start = 0, p;
        while ((p = data.find("\r\n", start)) != std::string::npos) {
            r.push_back(data.substr(start, p - start));
            start = p + 2;
        }
        EXPECT_EQ(start, data.size()) << "every line ends with CR LF";
        return r;
    }
    fs::path dir_;
};

TEST_F(ProtocolFile, NothingIsWrittenWhileLoggingIsOff) {
    Tssobject o;
    EXPECT_FALSE(o.sstest);
    EXPECT_EQ(o.commerror, 0);
    o.ssProt(u"x");
    EXPECT_FALSE(fs::exists(dir_ / "rs232Protokoll.TXT"));
    EXPECT_EQ(ProtokollDateiPfad(), (dir_ / "rs232Protokoll.TXT").string());
}

TEST_F(ProtocolFile, LinesCarryDateTimeMemoryAndTheTrimmedText) {
    FixedClock clock(2024, 5, 17, 14, 30, 5);
    ProtokollAktiv = true;
    Tssobject o;
    o.ssProt(u"  Straße offen  ");
    o.ssProt(u"");
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    struct Parsed { std::string gib; long long size = 0, diff = 0; std::string ms, text; };
    // Takes a line apart: the fixed head, three memory fields separated by slashes, a colon with a
    // blank, the ms field, a blank and the text. The fixed clock makes the head predictable; the
    // memory fields vary from run to run and are only compared with each other.
    auto parse = [](const std::string& l) {
        Parsed p;
        const std::string head = "Rel. 5.0 (64) 17.05 14:30:05:";
        EXPECT_EQ(l.substr(0, head.size()), head) << l;
        std::string rest = l.substr(head.size());
        std::size_t colon = rest.find(": ");
        std::string mem = rest.substr(0, colon);
        std::size_t s1 = mem.find('/'), s2 = mem.find('/', s1 + 1);
        p.gib = mem.substr(0, s1);
        p.size = std::stoll(mem.substr(s1 + 1, s2 - s1 - 1));
        p.diff = std::stoll(mem.substr(s2 + 1));
        rest = rest.substr(colon + 2);
        std::size_t blank = rest.find(' ');
        p.ms = rest.substr(0, blank);
        p.text = rest.substr(blank + 1);
        return p;
    };
    Parsed a = parse(lines[0]), b = parse(lines[1]);
    // The literal is split because the e would otherwise be read as a further digit of the hex
    // escape.
    EXPECT_EQ(a.text, "Stra\xDF" "e offen");  // Windows-1252
    EXPECT_EQ(a.gib.size(), 11u);
    EXPECT_NE(a.gib.find(','), std::string::npos);
    EXPECT_EQ(a.ms, "0");
    EXPECT_EQ(b.text, "");
    // An empty text still leaves the blank that follows the ms field, so the layout stays the same
    // for a reader.
    EXPECT_EQ(lines[1].substr(lines[1].size() - 4), ": 0 ");
    // The third memory field is the change since the line before; LetztesWorkingSet keeps the
    // latest size for the next line.
    EXPECT_EQ(b.diff, b.size - a.size);
    EXPECT_EQ(LetztesWorkingSet, static_cast<UInt64>(b.size));
}

TEST_F(ProtocolFile, ForcedLinesAndTheProtocolBuild) {
    Tssobject o;
    o.ssProt(u"erzwungen", true);
    EXPECT_EQ(Lines().size(), 1u);
    // Neither the switch nor the force flag is set for the next line; the program name
    // korvaneprot.exe alone turns logging on. The folder comes without a closing slash this time
    // and the file must still end up inside it.
    SetProtokollHooks({[this] { return Utf8ToString(dir_.string()); }, [] { return String(u"C:\\KV\\korvaneprot.exe"); }});
    o.ssProt(u"prot.exe");
    EXPECT_EQ(Lines().size(), 2u);
}

// Descendants put their short name in front and call the base.
class TTestSS : public Tssobject {
public:
    // The force flag has to be handed on, or forced lines of a descendant would be lost. A default
    // argument is taken from the static type of the object, so a call through Tssobject uses the
    // default declared there and not this one.
    void ssProt(const String& s, bool erzwingen = false) override { Tssobject::ssProt(u"testss " + s, erzwingen); }
};

TEST_F(ProtocolFile, DescendantPrefix) {
    ProtokollAktiv = true;
    TTestSS t;
    Tssobject& base = t;
    base.ssProt(u"offen");
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(lines[0].size() - 12), "testss offen");
}

// One line per caught exception, written with logging off, with the message of what was thrown.
TEST_F(ProtocolFile, CaughtExceptionsGiveOneLineEach) {
    struct Fall {
        std::function<void()> wirf;
        const char* ende;
    } faelle[] = {
        {[] { throw Exception(u"Gr\u00FC\u00DFe"); }, "exception TdbX.Add Gr\xFC\xDF" "e"},
        {[] { throw std::runtime_error("kaputt"); }, "exception TdbX.Add kaputt"},
        {[] { throw 7; }, "exception TdbX.Add"},
    };
    for (const Fall& f : faelle) {
        try {
            f.wirf();
        } catch (...) {
            // Gets no exception object and must therefore run inside the handler, while the
            // exception is still current.
            ProtokolliereAusnahme(u"TdbX.Add");
        }
    }
    // No exception is active here; the second argument supplies the text that follows the place.
    ProtokolliereAusnahme(u"TdbX.Change", u"Tabelle QSO");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string ende = faelle[i].ende;
        ASSERT_GE(lines[i].size(), ende.size());
        EXPECT_EQ(lines[i].substr(lines[i].size() - ende.size()), ende);
        EXPECT_EQ(lines[i][lines[i].size() - ende.size() - 1], ' ');
    }
    EXPECT_EQ(lines[3].substr(lines[3].size() - 34), " exception TdbX.Change Tabelle QSO");
}

TEST_F(ProtocolFile, UnwritableFolderIsIgnored) {
    // The folder does not exist and the program name hook is null; a log that cannot be written
    // must not disturb its caller.
    SetProtokollHooks({[] { return String(u"/nonexistent/kv/"); }, nullptr});
    Tssobject o;
    EXPECT_NO_THROW(o.ssProt(u"x", true));
}

class FakeForms : public IFormMeldungSink {
public:
    bool ScreenExists() const override { return exists; }
    // Copies the message once per form, as a real queue would, so each entry shares ownership of
    // the text.
    void PostToAllForms(const TFormMeldung& m) override {
        for (int i = 0; i < forms; ++i) queue.push_back(m);
    }
    bool exists = true;
    int forms = 3;
    std::vector<TFormMeldung> queue;
};

TEST(MeldunganAlle, QueuesOneOwnedCopyOfTheTextForEveryForm) {
    FakeForms forms;
    SetFormMeldungSink(&forms);
    Tssobject o;
    {
        String s = u"Cluster verbunden";
        o.ssMeldunganAlle(0x8000 + 420, 2, 77, s);
        // The queued messages must not point into s, which changes here and is destroyed at the
        // closing brace.
        s.assign(100, u'x');  // the sender's text changes or goes away
    }
    ASSERT_EQ(forms.queue.size(), 3u);
    for (const auto& m : forms.queue) {
        EXPECT_EQ(m.Meldung, 0x8000u + 420);
        EXPECT_EQ(m.wp, 2u);
        // Equal pointers show that the text was copied once for the three forms. It replaces the
        // 77 passed as lp and has to be zero-terminated, since the view below finds its length
        // that way.
        EXPECT_EQ(m.lp, forms.queue[0].lp);
        EXPECT_EQ(std::u16string_view(reinterpret_cast<const Char*>(m.lp)), u"Cluster verbunden");
    }
    // The text lives while any queued copy is unhandled.
    std::weak_ptr<const String> alive = forms.queue[0].text;
    forms.queue.erase(forms.queue.begin(), forms.queue.begin() + 2);
    EXPECT_FALSE(alive.expired());
    forms.queue.clear();
    EXPECT_TRUE(alive.expired());
    // Without a text the caller's own lp of 77 goes through and nothing is allocated.
    o.ssMeldunganAlle(1, 0, 77, u"");
    ASSERT_EQ(forms.queue.size(), 3u);
    EXPECT_EQ(forms.queue[0].lp, 77);
    EXPECT_EQ(forms.queue[0].text, nullptr);
    forms.queue.clear();
    forms.exists = false;
    o.ssMeldunganAlle(1, 0, 0, u"x");
    EXPECT_TRUE(forms.queue.empty());
    // The sink is a plain pointer to a local object, so it is removed before forms goes out of
    // scope. Sending without a sink does nothing.
    SetFormMeldungSink(nullptr);
    EXPECT_NO_THROW(o.ssMeldunganAlle(1, 0, 0, u"x"));
}

TEST(ServiceWait, ForwardsToTheDateService) {
    int rounds = 0;
    // Returning false ends the wait, so one round is counted although 1000 ms were asked for.
    SetMessagePumpHook([&](Integer) { ++rounds; return false; });
    Tssobject o;
    o.waitms(1000);
    SetMessagePumpHook({});
    EXPECT_EQ(rounds, 1);
}

}  // namespace
