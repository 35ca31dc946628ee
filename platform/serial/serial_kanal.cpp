/*
 * Opens a serial line and carries settings, bytes, modem lines and line errors over it, on a
 * terminal device or on an in-process mock. OeffneSeriellenKanal picks the backend by the path
 * prefix and claims the device for one channel; Einstellen then applies the settings. Both
 * backends pass their reads and writes through the same two helpers, which retry on a non-blocking
 * descriptor until a deadline. A mock channel and its TMockGeraet share one state object under a
 * mutex, so the device side can query what the port set, while bytes cross between them through a
 * socket pair.
 */
#include "platform/serial/serial_kanal.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <linux/serial.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

namespace kv::detail {
bool SetzeBaudTermios2(int fd, unsigned baud);
}

// Overwrites only the flow, parity-check and modem-line fields; rate, data bits, parity and stop
// bits stay as the caller set them. Names are appended to ohneForm without clearing it, and a null
// ohneForm drops them. With flags 0x1011 both two-bit fields read 1, so DTR and RTS are plainly
// on.
void FlagsInEinstellung(Cardinal flags, TLeitungsEinstellung& e, std::vector<std::string>* ohneForm) {
    auto fehlt = [&](const char* was) {
        if (ohneForm) ohneForm->emplace_back(was);
    };
    e.ParitaetPruefen = (flags & 0x0002) != 0;
    e.CtsFluss = (flags & 0x0004) != 0;
    if (flags & 0x0008) fehlt("DSR flow (0x0008)");
    switch ((flags >> 4) & 3) {
        case 0: e.Dtr = TLeitungsSteuerung::Aus; break;
        case 1: e.Dtr = TLeitungsSteuerung::An; break;
        // 0x0020 and 0x0030 both end here, as the field then reads 2 or 3.
        default:
            e.Dtr = TLeitungsSteuerung::An;
            fehlt("DTR handshake (0x0020)");
            break;
    }
    e.XonXoffAus = (flags & 0x0100) != 0;
    e.XonXoffEin = (flags & 0x0200) != 0;
    switch ((flags >> 12) & 3) {
        case 0: e.Rts = TLeitungsSteuerung::Aus; break;
        case 1: e.Rts = TLeitungsSteuerung::An; break;
        // Has to come after the assignment from 0x0004 above, which would clear the flag again:
        // 0x2000 alone yields CtsFluss true.
        case 2:
            e.Rts = TLeitungsSteuerung::Handshake;
            e.CtsFluss = true;  // termios knows RTS/CTS only as a pair
            break;
        default:
            e.Rts = TLeitungsSteuerung::Umschalten;
            fehlt("RTS toggle (0x3000)");
            break;
    }
}

namespace {

using Uhr = std::chrono::steady_clock;

// Whole milliseconds left until the deadline, cut toward zero: 0.7 ms counts as 0 and ends the
// callers' loops. The clamp matters because poll takes a negative time as no limit at all.
int RestMs(Uhr::time_point ende) {
    const auto r = std::chrono::duration_cast<std::chrono::milliseconds>(ende - Uhr::now()).count();
    return r < 0 ? 0 : static_cast<int>(r);
}

// Writes to a non-blocking descriptor within the limit.
int SchreibeFd(int fd, std::string_view daten, int grenzeMs) {
    // One deadline covers all rounds, so partial writes and interruptions do not extend the limit.
    // With grenzeMs 0 the data is still offered once.
    const auto ende = Uhr::now() + std::chrono::milliseconds(grenzeMs);
    size_t fertig = 0;
    while (fertig < daten.size()) {
        const ssize_t n = ::write(fd, daten.data() + fertig, daten.size() - fertig);
        if (n > 0) {
            fertig += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // Bytes already taken are reported in preference to the error, so -1 from here means that
        // nothing went out.
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return fertig ? static_cast<int>(fertig) : -1;
        const int rest = RestMs(ende);
        if (rest == 0) break;
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, rest) < 0 && errno != EINTR) return -1;
    }
    return static_cast<int>(fertig);
}

// Tries the read before looking at the clock, so a limit of 0 still fetches what already waits. 0
// comes back on a time-out, but also when read itself answers 0, as a socket does once its other
// end is shut down.
int LiesFd(int fd, char* ziel, size_t n, int grenzeMs) {
    if (n == 0) return 0;
    const auto ende = Uhr::now() + std::chrono::milliseconds(grenzeMs);
    for (;;) {
        const ssize_t r = ::read(fd, ziel, n);
        if (r >= 0) return static_cast<int>(r);
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
        const int rest = RestMs(ende);
        if (rest == 0) return 0;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, rest) < 0 && errno != EINTR) return -1;
    }
}

// B0 answers both a rate outside the table and a rate of 0; Einstellen tells the two apart by
// looking at Baud itself.
speed_t StandardRate(Cardinal baud) {
    static const std::pair<Cardinal, speed_t> raten[] = {
        {50, B50},         {75, B75},         {110, B110},       {134, B134},       {150, B150},
        {200, B200},       {300, B300},       {600, B600},       {1200, B1200},     {1800, B1800},
        {2400, B2400},     {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},
        {57600, B57600},   {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
    };
    for (const auto& [r, s] : raten)
        if (r == baud) return s;
    return B0;
}

// Reads errno, so it has to run before any other call that may change it.
std::string SysFehler(const char* was) { return std::string(was) + ": " + std::strerror(errno); }

// --- a tty or pseudo-terminal

class TTtyKanal final : public ISeriellerKanal {
public:
    explicit TTtyKanal(int fd) : fd_(fd) {
        // Errors counted before the open are not this port's.
        zaehlerDa_ = ::ioctl(fd_, TIOCGICOUNT, &zaehler_) == 0;
        // The slave side of a pseudo-terminal (majors 136 to 143).
        struct stat st{};
        pty_ = ::fstat(fd_, &st) == 0 && S_ISCHR(st.st_mode) && major(st.st_rdev) >= 136 && major(st.st_rdev) <= 143;
    }
    // Closing also gives up the flock taken by OeffneSeriellenKanal, so that the next open can
    // have it.
    ~TTtyKanal() override { ::close(fd_); }

    int EmpfangsFd() const override { return fd_; }
    // The kernel counts errors with the bytes they came with: the receive descriptor wakes for them.
    int FehlerFd() const override { return -1; }

    // The kernel's error counters against the last reading; a device without them (a
    // pseudo-terminal, some USB adapters) reports none.
    Cardinal LeseFehler() override {
        // The port's thread and the receive thread may both call this. Comparing and storing the
        // new reading must be one step, or the same error could be reported twice.
        std::lock_guard l(zaehlerM_);
        if (!zaehlerDa_) return 0;
        serial_icounter_struct neu{};
        if (::ioctl(fd_, TIOCGICOUNT, &neu) != 0) return 0;
        Cardinal maske = 0;
        // Only a difference counts, not its size: a parity counter going from 3 to 5 sets
        // CE_RXPARITY once, and a wrapped counter does no harm.
        if (neu.buf_overrun != zaehler_.buf_overrun) maske |= CE_RXOVER;
        if (neu.overrun != zaehler_.overrun) maske |= CE_OVERRUN;
        if (neu.parity != zaehler_.parity) maske |= CE_RXPARITY;
        if (neu.frame != zaehler_.frame) maske |= CE_FRAME;
        if (neu.brk != zaehler_.brk) maske |= CE_BREAK;
        zaehler_ = neu;
        return maske;
    }
    const TLeitungsEinstellung& Einstellung() const override { return e_; }
    bool DTR() const override { return dtr_; }
    bool RTS() const override { return rts_; }

    bool Einstellen(const TLeitungsEinstellung& e, std::string& fehler) override {
        termios t{};
        if (::tcgetattr(fd_, &t) != 0) return fehler = SysFehler("tcgetattr"), false;
        ::cfmakeraw(&t);
        // CLOCAL ignores the carrier line, so a device that does not raise it still works; CREAD
        // turns the receiver on.
        t.c_cflag |= CLOCAL | CREAD;
        // t still carries the line's previous settings, so the frame and flow bits chosen below
        // are cleared first.
        t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
        switch (e.Datenbits) {
            case 5: t.c_cflag |= CS5; break;
            case 6: t.c_cflag |= CS6; break;
            case 7: t.c_cflag |= CS7; break;
            default: t.c_cflag |= CS8; break;
        }
        // CMSPAR makes the parity bit constant: a mark together with PARODD, a space without it.
        switch (e.Paritaet) {
            case TParitaet::Keine: break;
            case TParitaet::Ungerade: t.c_cflag |= PARENB | PARODD; break;
            case TParitaet::Gerade: t.c_cflag |= PARENB; break;
            case TParitaet::Mark: t.c_cflag |= PARENB | CMSPAR | PARODD; break;
            case TParitaet::Space: t.c_cflag |= PARENB | CMSPAR; break;
        }
        t.c_iflag &= ~(INPCK | IXON | IXOFF);
        // Checking is switched on only when there is a parity bit to check.
        if (e.ParitaetPruefen && e.Paritaet != TParitaet::Keine) t.c_iflag |= INPCK;
        if (e.XonXoffAus) t.c_iflag |= IXON;
        if (e.XonXoffEin) t.c_iflag |= IXOFF;
        if (e.Stopbits >= 2) t.c_cflag |= CSTOPB;
        if (e.CtsFluss) t.c_cflag |= CRTSCTS;
        t.c_cc[VMIN] = 0;
        t.c_cc[VTIME] = 0;
        // For B0 the rate read by tcgetattr stays in t, which is how Baud 0 keeps the current
        // rate. 9600 is in the table and set here; 250000 is not and has to follow after
        // tcsetattr, which writes the whole structure with the old rate.
        const speed_t b = StandardRate(e.Baud);
        if (b != B0) {
            ::cfsetispeed(&t, b);
            ::cfsetospeed(&t, b);
        }
        if (::tcsetattr(fd_, TCSANOW, &t) != 0) return fehler = SysFehler("tcsetattr"), false;
        // A rate outside the table goes through the kernel's free rate (BOTHER).
        if (e.Baud != 0 && b == B0 && !kv::detail::SetzeBaudTermios2(fd_, e.Baud))
            return fehler = SysFehler("baud rate"), false;
        // Stored only once the driver took the settings and the rate, so after a failure
        // Einstellung still answers the earlier ones.
        e_ = e;
        SetzeDTR(e.Dtr != TLeitungsSteuerung::Aus);
        SetzeRTS(e.Rts == TLeitungsSteuerung::An || e.Rts == TLeitungsSteuerung::Handshake);
        return true;
    }

    int EingangAnzahl() override {
        int n = 0;
        return ::ioctl(fd_, FIONREAD, &n) == 0 ? n : -1;
    }
    void Verwerfen(bool eingang, bool ausgang) override {
        // A pseudo-terminal hands each written byte to its other side at once: it has no transmit
        // queue, and flushing its output would take back what the other side already received.
        if (pty_) ausgang = false;
        if (eingang && ausgang) ::tcflush(fd_, TCIOFLUSH);
        else if (eingang) ::tcflush(fd_, TCIFLUSH);
        else if (ausgang) ::tcflush(fd_, TCOFLUSH);
    }
    // A write returns once its bytes left the driver's transmit queue (within the limit), so that
    // what was written before a close or a discard reaches the device.
    int Schreibe(std::string_view daten, int grenzeMs) override {
        // Taken before the write, so that writing and draining share one limit. The result counts
        // the bytes the driver accepted, even if the limit ends before its queue is empty.
        const auto ende = Uhr::now() + std::chrono::milliseconds(grenzeMs);
        const int n = SchreibeFd(fd_, daten, grenzeMs);
        // tcdrain has no time limit, so the queue length is polled in steps of 1 ms instead.
        if (n > 0 && !pty_)
            for (int offen = 0; ::ioctl(fd_, TIOCOUTQ, &offen) == 0 && offen > 0 && RestMs(ende) > 0;)
                ::usleep(1000);
        return n;
    }
    int Lies(char* ziel, size_t n, int grenzeMs) override { return LiesFd(fd_, ziel, n, grenzeMs); }

    // A pseudo-terminal has no modem lines: the state is kept and reported all the same.
    bool SetzeDTR(bool an) override { return Linie(TIOCM_DTR, an, dtr_); }
    bool SetzeRTS(bool an) override { return Linie(TIOCM_RTS, an, rts_); }

private:
    // Records the wanted state first, so DTR and RTS answer it whatever the device does. ENOTTY or
    // EINVAL marks the device as one without modem lines for the life of the channel, and later
    // calls succeed without asking the kernel; other errors answer false.
    bool Linie(int bit, bool an, bool& merker) {
        merker = an;
        if (ohneModem_) return true;
        if (::ioctl(fd_, an ? TIOCMBIS : TIOCMBIC, &bit) == 0) return true;
        if (errno == ENOTTY || errno == EINVAL) {
            ohneModem_ = true;
            return true;
        }
        return false;
    }

    int fd_;
    TLeitungsEinstellung e_{};
    bool dtr_ = false, rts_ = false, ohneModem_ = false, pty_ = false;
    std::mutex zaehlerM_;
    serial_icounter_struct zaehler_{};
    bool zaehlerDa_ = false;
};

// Looks at the text only. Two dots are refused anywhere, even inside a name such as /dev/a..b, and
// an embedded NUL is refused because open would see only the part before it.
bool PfadErlaubt(const std::string& pfad) {
    return pfad.rfind("/dev/", 0) == 0 && pfad.find("..") == std::string::npos && pfad.find('\0') == std::string::npos;
}

}  // namespace

// --- the mock device

struct TMockGeraet::Zustand {
    // Guards the fields below except the descriptors, which are set up while the device is
    // constructed and do not change afterwards.
    mutable std::mutex m;
    int fd[2] = {-1, -1};  // 0: the port's side, 1: the device's side
    bool offen = false;
    TLeitungsEinstellung e{};
    bool dtr = false, rts = false;
    std::vector<TMockGeraet::TFlanke> flanken;  // switchings not yet read by the device side
    Cardinal fehler = 0;  // injected line errors not yet read
    int fehlerFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);  // readable while `fehler` waits
    Zustand() = default;
    Zustand(const Zustand&) = delete;
    Zustand& operator=(const Zustand&) = delete;
    ~Zustand() {
        if (fehlerFd >= 0) ::close(fehlerFd);
    }
};

namespace {

// Guards the registry only; the state of each device has its own mutex.
std::mutex g_mockMutex;
// Call with g_mockMutex held. The weak pointers leave the lifetime to the device and its channel.
// The map is never freed, so a device destroyed during program exit still finds it.
std::map<std::string, std::weak_ptr<TMockGeraet::Zustand>>& Mocks() {
    static auto* m = new std::map<std::string, std::weak_ptr<TMockGeraet::Zustand>>;
    return *m;
}

class TMockKanal final : public ISeriellerKanal {
public:
    explicit TMockKanal(std::shared_ptr<TMockGeraet::Zustand> z) : z_(std::move(z)) {}
    ~TMockKanal() override {
        // Empties the receive side before the device is marked free, so the next channel does not
        // start with bytes meant for this one.
        Verwerfen(true, false);
        std::lock_guard l(z_->m);
        z_->offen = false;
    }
    int EmpfangsFd() const override { return z_->fd[0]; }
    int FehlerFd() const override { return z_->fehlerFd; }
    Cardinal LeseFehler() override {
        std::lock_guard l(z_->m);
        // One read resets the eventfd counter to 0, however often MeldeFehler wrote. With nothing
        // pending it fails at once, as the descriptor is non-blocking.
        eventfd_t n;
        ::eventfd_read(z_->fehlerFd, &n);
        return std::exchange(z_->fehler, 0);
    }
    bool Einstellen(const TLeitungsEinstellung& e, std::string&) override {
        // The channel's own copy serves Einstellung, which returns a reference and could not hand
        // out the shared one once the lock is gone.
        e_ = e;
        std::lock_guard l(z_->m);
        z_->e = e;
        // Set directly, without Merke: applying settings adds nothing to the list of switchings.
        z_->dtr = e.Dtr != TLeitungsSteuerung::Aus;
        z_->rts = e.Rts == TLeitungsSteuerung::An || e.Rts == TLeitungsSteuerung::Handshake;
        return true;
    }
    const TLeitungsEinstellung& Einstellung() const override { return e_; }
    int EingangAnzahl() override {
        int n = 0;
        return ::ioctl(z_->fd[0], FIONREAD, &n) == 0 ? n : -1;
    }
    // The output flag has no effect, as written bytes are already in the socket on their way to
    // the device side.
    void Verwerfen(bool eingang, bool) override {
        if (!eingang) return;
        char b[4096];
        while (::read(z_->fd[0], b, sizeof b) > 0) {
        }
    }
    int Schreibe(std::string_view daten, int grenzeMs) override { return SchreibeFd(z_->fd[0], daten, grenzeMs); }
    int Lies(char* ziel, size_t n, int grenzeMs) override { return LiesFd(z_->fd[0], ziel, n, grenzeMs); }
    bool SetzeDTR(bool an) override {
        std::lock_guard l(z_->m);
        z_->dtr = an;
        Merke(false, an);
        return true;
    }
    bool SetzeRTS(bool an) override {
        std::lock_guard l(z_->m);
        z_->rts = an;
        Merke(true, an);
        return true;
    }
    bool DTR() const override {
        std::lock_guard l(z_->m);
        return z_->dtr;
    }
    bool RTS() const override {
        std::lock_guard l(z_->m);
        return z_->rts;
    }

private:
    // Under z_->m. A device that nobody reads keeps at most this many switchings.
    void Merke(bool rts, bool an) {
        // Once the list is full the newest switchings are left out and the oldest stay; the line
        // state is updated all the same.
        if (z_->flanken.size() < 1000000) z_->flanken.push_back({rts, an, std::chrono::steady_clock::now()});
    }
    std::shared_ptr<TMockGeraet::Zustand> z_;
    TLeitungsEinstellung e_{};
};

}  // namespace

TMockGeraet::TMockGeraet(std::string name) : pfad_("mock:" + name), z_(std::make_shared<Zustand>()) {
    ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, z_->fd);
    // The name is registered after the socket pair is made, so a port that finds it can use the
    // descriptors at once.
    std::lock_guard l(g_mockMutex);
    Mocks()[name] = z_;
}

TMockGeraet::~TMockGeraet() {
    {
        std::lock_guard l(g_mockMutex);
        // 5 is the length of the "mock:" prefix; the registry is keyed by the bare name.
        Mocks().erase(pfad_.substr(5));
    }
    // A channel still open keeps the state (and its descriptors) alive until it closes.
    ::shutdown(z_->fd[1], SHUT_RDWR);
}

// Waits up to 2000 ms when the port does not read and the socket buffer is full.
void TMockGeraet::Sende(std::string_view daten) { SchreibeFd(z_->fd[1], daten, 2000); }

std::string TMockGeraet::Empfange(size_t mindestens, int grenzeMs) {
    std::string aus;
    const auto ende = Uhr::now() + std::chrono::milliseconds(grenzeMs);
    char b[4096];
    for (;;) {
        // Once enough has arrived the limit drops to 0 and the loop only collects what already
        // waits. With mindestens 3 and 5 bytes waiting, the first round takes all 5, the second
        // finds nothing, and 5 are returned. After a time-out the result may be shorter than
        // mindestens.
        const int n = LiesFd(z_->fd[1], b, sizeof b, aus.size() >= mindestens ? 0 : RestMs(ende));
        if (n > 0) {
            aus.append(b, static_cast<size_t>(n));
            continue;
        }
        if (aus.size() >= mindestens || RestMs(ende) == 0 || n < 0) return aus;
    }
}

TLeitungsEinstellung TMockGeraet::Einstellung() const {
    std::lock_guard l(z_->m);
    return z_->e;
}
bool TMockGeraet::DTR() const {
    std::lock_guard l(z_->m);
    return z_->dtr;
}
bool TMockGeraet::RTS() const {
    std::lock_guard l(z_->m);
    return z_->rts;
}
bool TMockGeraet::Offen() const {
    std::lock_guard l(z_->m);
    return z_->offen;
}
std::vector<TMockGeraet::TFlanke> TMockGeraet::Flanken() {
    // Taken and emptied under one lock, so a switching that comes meanwhile lands in this result
    // or in the next, not in both.
    std::lock_guard l(z_->m);
    return std::exchange(z_->flanken, {});
}
void TMockGeraet::MeldeFehler(Cardinal maske) {
    // Mask and wake-up change under one lock, so LeseFehler cannot take one without the other.
    std::lock_guard l(z_->m);
    z_->fehler |= maske;
    ::eventfd_write(z_->fehlerFd, 1);
}

std::unique_ptr<ISeriellerKanal> OeffneSeriellenKanal(const std::string& pfad, std::string& fehler) {
    if (pfad.rfind("mock:", 0) == 0) {
        std::shared_ptr<TMockGeraet::Zustand> z;
        {
            std::lock_guard l(g_mockMutex);
            auto it = Mocks().find(pfad.substr(5));
            // Becoming an owner under the registry lock keeps the state alive even if the device
            // is destroyed right afterwards.
            if (it != Mocks().end()) z = it->second.lock();
        }
        if (!z) return fehler = "no such mock device", nullptr;
        std::lock_guard l(z->m);
        if (z->offen) return fehler = "device busy", nullptr;
        z->offen = true;
        z->fehler = 0;  // errors raised before the open are not this port's
        // The descriptor is reset along with the mask, or the new channel would wake for an error
        // it cannot read.
        eventfd_t alt;
        ::eventfd_read(z->fehlerFd, &alt);
        return std::make_unique<TMockKanal>(z);
    }
    if (!PfadErlaubt(pfad)) return fehler = "not a device path", nullptr;
    // O_NONBLOCK keeps open from waiting for a carrier, and the timed read and write loops depend
    // on it.
    const int fd = ::open(pfad.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fehler = SysFehler("open"), nullptr;
    if (!::isatty(fd)) {
        ::close(fd);
        return fehler = "not a terminal device", nullptr;
    }
    // The lock keeps a second open out also where TIOCEXCL does not (the same process, root).
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::ioctl(fd, TIOCEXCL) != 0) {
        // The text is built before close, which may change errno.
        fehler = SysFehler("exclusive open");
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<TTtyKanal>(fd);
}
