// The keyboard on a bare X server (no window manager, as under Xvfb): a box shown over a window
// takes the keys, Escape and Enter answer it, a box that follows at once takes them too, and the
// window below has them back when the box is gone. X11Fokus starts an X server of its own and runs
// the key presses in a copy of this program on it with Qt's xcb platform; keys go where the server
// sends them, to the window that holds its input focus (a key with the focus on the root window,
// the pointer being parked on the bare root, reaches nobody).
#include "common/vcl_test_support.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/prozess_lauf.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/stdctrls.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using kv::test::Pump;
using kv::test::PumpUntil;

const char* const kKindVariable = "KV_X11_FOKUS_ABLAUF";

// A client of its own on the X server, as a user's keyboard and a tool such as xdotool are.
class TXTastatur {
public:
    TXTastatur() : c_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(c_)) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const xcb_setup_t* s = xcb_get_setup(c_);
        const int anzahl = s->max_keycode - s->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* r = xcb_get_keyboard_mapping_reply(
            c_, xcb_get_keyboard_mapping(c_, s->min_keycode, uint8_t(anzahl)), nullptr);
        if (!r) return;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r);
        for (int k = 0; k < anzahl; ++k)
            for (int i = 0; i < r->keysyms_per_keycode; ++i) {
                const xcb_keysym_t sym = syms[k * r->keysyms_per_keycode + i];
                if (sym && !codes_.count(sym)) codes_[sym] = xcb_keycode_t(s->min_keycode + k);
            }
        std::free(r);
        // The pointer rests on the bare root, so that no key goes to a window under it.
        xcb_warp_pointer(c_, XCB_WINDOW_NONE, root_, 0, 0, 0, 0, 1270, 790);
        xcb_flush(c_);
    }
    ~TXTastatur() { xcb_disconnect(c_); }
    bool Da() const { return !xcb_connection_has_error(c_) && !codes_.empty(); }

    // The window that holds the server's input focus (the root window or none when no client has it).
    xcb_window_t Fokus() const {
        xcb_get_input_focus_reply_t* r = xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
        const xcb_window_t w = r ? r->focus : xcb_window_t(XCB_WINDOW_NONE);
        std::free(r);
        return w;
    }
    // A press and a release of the key, sent where the server sends keys: to the focus window.
    // False when the key reaches nobody.
    bool Taste(xcb_keysym_t sym) const {
        const xcb_window_t ziel = Fokus();
        auto it = codes_.find(sym);
        if (ziel == XCB_WINDOW_NONE || ziel == root_ || ziel == 1 /* PointerRoot */ || it == codes_.end()) return false;
        for (uint8_t art : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
            xcb_key_press_event_t e{};
            e.response_type = art;
            e.detail = it->second;
            e.time = XCB_CURRENT_TIME;
            e.root = root_;
            e.event = ziel;
            e.child = XCB_WINDOW_NONE;
            e.same_screen = 1;
            char puffer[32] = {};
            std::memcpy(puffer, &e, sizeof e);
            xcb_send_event(c_, 0, ziel, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE, puffer);
        }
        xcb_flush(c_);
        return true;
    }

private:
    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    std::map<xcb_keysym_t, xcb_keycode_t> codes_;
};

constexpr xcb_keysym_t kEscape = 0xff1b, kReturn = 0xff0d, kA = 0x61;

xcb_window_t FensterVon(TCustomForm& f) {
    QWidget* w = kv::detail::WidgetOf(f.Handle());
    return w ? xcb_window_t(w->winId()) : xcb_window_t(XCB_WINDOW_NONE);
}

// A question box: Yes is the default button (Enter), No the cancel button (Escape).
class TFrageBox : public TForm {
public:
    TFrageBox() : TForm(nullptr) {
        SetBorderStyle(bsDialog);
        SetBounds(420, 300, 300, 120);
        ja = new TButton(this);
        ja->SetParent(this);
        ja->SetBounds(40, 60, 90, 30);
        ja->SetCaption(u"Ja");
        ja->SetModalResult(mrYes);
        ja->SetDefault(true);
        nein = new TButton(this);
        nein->SetParent(this);
        nein->SetBounds(160, 60, 90, 30);
        nein->SetCaption(u"Nein");
        nein->SetModalResult(mrNo);
        nein->SetCancel(true);
    }
    TButton* ja;
    TButton* nein;
};

// Shows the box modally; while it is up, `waehrend` runs once it holds the X focus (false when it
// never does, within 5 s). A box that no key closed is closed here, and the result is mrNone then.
TModalResult Frage(TFrageBox& box, const TXTastatur& x, const std::function<void(bool hatFokus)>& waehrend) {
    bool gelaufen = false;
    TFrageBox* b = &box;
    const TXTastatur* t = &x;
    const std::function<void(bool)>* w = &waehrend;
    SetFormShownHook([b, t, w, &gelaufen](TCustomForm* f) {
        if (f != b || gelaufen) return;
        gelaufen = true;
        QueueOnMainThread([b, t, w] {
            const bool fokus = PumpUntil([&] { return t->Fokus() == FensterVon(*b); }, 5000);
            (*w)(fokus);
            if (b->IsModal() && !PumpUntil([&] { return b->ModalResult() != mrNone; }, 3000))
                b->SetModalResult(mrAbort);
        });
    });
    const TModalResult r = box.ShowModal();
    SetFormShownHook(nullptr);
    return r == mrAbort ? mrNone : r;
}

// The run on the X server, in the copy of this program the test starts there.
void AblaufAufDemServer() {
    Application->Initialize();
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_TRUE(kv::detail::X11OhneFensterverwaltung());
    TXTastatur x;
    ASSERT_TRUE(x.Da());

    TForm haupt(nullptr);
    haupt.SetBounds(100, 100, 600, 400);
    TEdit* feld = new TEdit(&haupt);
    feld->SetParent(&haupt);
    feld->SetBounds(20, 20, 200, 24);
    haupt.Show();
    ASSERT_TRUE(PumpUntil([&] { return x.Fokus() == FensterVon(haupt); }, 5000)) << "the shown window has no focus";
    ASSERT_TRUE(PumpUntil([&] { return feld->Focused(); }));

    // Escape answers the box, Enter presses its default button.
    struct Fall {
        const char* name;
        xcb_keysym_t taste;
        TModalResult ergebnis;
    };
    for (const Fall& f : {Fall{"Escape", kEscape, mrNo}, Fall{"Enter", kReturn, mrYes}}) {
        SCOPED_TRACE(f.name);
        TFrageBox box;
        const TModalResult r = Frage(box, x, [&](bool fokus) {
            EXPECT_TRUE(fokus) << "the box has no keyboard focus";
            EXPECT_TRUE(x.Taste(f.taste));
        });
        EXPECT_EQ(r, f.ergebnis);
        // The window below has the keys again: a typed letter reaches its field.
        EXPECT_TRUE(PumpUntil([&] { return x.Fokus() == FensterVon(haupt); }, 3000))
            << "focus on " << x.Fokus() << " after the box";
        feld->SetText(u"");
        EXPECT_TRUE(x.Taste(kA));
        EXPECT_TRUE(PumpUntil([&] { return feld->Text() == u"a"; }, 3000)) << StringToUtf8(feld->Text());
    }

    // A box that opens as soon as the one before is answered, before the program reads from the
    // server again.
    TFrageBox erste, zweite;
    EXPECT_EQ(Frage(erste, x, [&](bool) { x.Taste(kEscape); }), mrNo);
    EXPECT_EQ(Frage(zweite, x,
                    [&](bool fokus) {
                        EXPECT_TRUE(fokus) << "the second box has no keyboard focus";
                        EXPECT_TRUE(x.Taste(kEscape));
                    }),
              mrNo);
    EXPECT_TRUE(PumpUntil([&] { return x.Fokus() == FensterVon(haupt); }, 3000));

    // A window the program turns to as soon as a box is answered takes the keys, not the one
    // that was below the box.
    TForm daneben(nullptr);
    daneben.SetBounds(760, 100, 400, 300);
    TEdit* feld2 = new TEdit(&daneben);
    feld2->SetParent(&daneben);
    feld2->SetBounds(20, 20, 200, 24);
    daneben.Show();
    ASSERT_TRUE(PumpUntil([&] { return x.Fokus() == FensterVon(daneben); }, 5000));
    haupt.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return x.Fokus() == FensterVon(haupt); }, 5000));
    TFrageBox dritte;
    EXPECT_EQ(Frage(dritte, x, [&](bool) { x.Taste(kEscape); }), mrNo);
    feld2->SetFocus();
    EXPECT_TRUE(PumpUntil([&] { return x.Fokus() == FensterVon(daneben); }, 3000)) << "focus on " << x.Fokus();
    feld2->SetText(u"");
    EXPECT_TRUE(x.Taste(kA));
    EXPECT_TRUE(PumpUntil([&] { return feld2->Text() == u"a"; }, 3000)) << StringToUtf8(feld2->Text());
}

// Starts `argv` with the environment plus `extra`; its process id, or -1.
pid_t Starte(const std::vector<std::string>& argv, const std::vector<std::string>& extra, int keepFd = -1) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        bool ersetzt = false;
        for (const std::string& x : extra)
            if (v.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0) ersetzt = true;
        if (!ersetzt) env.push_back(v);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    std::vector<char*> a, e;
    for (const std::string& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    for (const std::string& s : env) e.push_back(const_cast<char*>(s.c_str()));
    e.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != keepFd) ::close(fd);
        ::execve(a[0], a.data(), e.data());
        ::_exit(127);
    }
    return pid;
}

// The exit status of pid, waiting up to ms; -1 when it had to be ended.
int Warte(pid_t pid, int ms) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > ende) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(X11Fokus, ABoxOnTopTakesTheKeysOnAnXServerWithoutWindowManager) {
    if (std::getenv(kKindVariable)) return AblaufAufDemServer();
    const String xvfb = FindeProgramm(u"Xvfb");
    ASSERT_FALSE(xvfb.empty()) << "no Xvfb in PATH: scripts/install-deps.sh installs it (package xvfb)";
    // The server names its display on a pipe once it takes clients.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t server = Starte({StringToUtf8(xvfb), "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                 "1280x800x24", "-nolisten", "tcp", "-noreset"},
                                {}, fds[1]);
    ::close(fds[1]);
    ASSERT_GT(server, 0);
    std::string nummer;
    pollfd p{fds[0], POLLIN, 0};
    while (::poll(&p, 1, 20000) > 0) {
        char c = 0;
        if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
        nummer += c;
    }
    ::close(fds[0]);
    if (nummer.empty()) {
        ::kill(server, SIGTERM);
        Warte(server, 5000);
        FAIL() << "Xvfb did not come up";
    }
    char selbst[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", selbst, sizeof selbst - 1);
    ASSERT_GT(n, 0);
    const pid_t kind = Starte({selbst, "--gtest_filter=X11Fokus.*"},
                              {"DISPLAY=:" + nummer, "QT_QPA_PLATFORM=xcb", std::string(kKindVariable) + "=1",
                               "XAUTHORITY=/dev/null"});
    ASSERT_GT(kind, 0);
    const int status = Warte(kind, 120000);
    ::kill(server, SIGTERM);
    Warte(server, 5000);
    EXPECT_EQ(status, 0) << "the run on the X server failed (its output is above)";
}

}  // namespace
