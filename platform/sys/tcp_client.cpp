/*
 * Runs each connection on a detached worker thread that looks up the host, connects and reads into
 * a buffer, while the UI thread takes the bytes out in pieces through queued calls. Both sides
 * share one state object: the client and the worker own it, queued calls refer to it only weakly.
 * Its mutex guards the socket number, the buffer and the end flags; the atomics carry the signals
 * between the threads. Closing sets the stop flag first, then wakes the worker, waits briefly and
 * drops the calls still queued.
 */
#include "platform/sys/tcp_client.h"

#include "platform/rtl/mainthread.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Used both as the size of one read and as the upper limit of one delivered piece.
constexpr std::size_t kStueck = 4096;
// Tested before a read, so the buffer can end up to 4095 bytes above it: 1048575 waiting bytes
// still allow one more read of 4096.
constexpr std::size_t kHoechstensAusstehend = std::size_t(1) << 20;
// One time limit shared by all addresses of the host, counted from the end of the look-up.
constexpr int kVerbindeMs = 15000;

}  // namespace

struct TTcpClient::TZustand {
    TEreignisse e;
    std::string host, port;

    mutable std::mutex m;
    std::condition_variable cv;
    int fd = -1;
    int wecker[2] = {-1, -1};
    std::string puffer;     // received, not yet delivered
    bool eof = false;       // the worker saw the end of the stream
    bool fertig = false;    // the worker ended

    std::atomic<bool> ende{false}, verbindet{true}, pausiert{false};
    std::atomic<bool> steht{false};      // worker: the connect succeeded
    std::atomic<bool> verbunden{false};  // UI thread's view: from the connect's event to the end
    std::atomic<bool> geplant{false};  // a delivery call is queued
    bool liefernd = false;             // UI thread: Daten runs (a nested pump must not deliver)
    bool geschlossenGemeldet = false;  // UI thread

    // The wake pipe is closed by the last owner, so neither thread can write to or poll a pipe
    // number that was already given up.
    ~TZustand() {
        for (int w : wecker)
            if (w >= 0) ::close(w);
    }
    // The worker waits in two places, in poll and on the condition variable, so both are woken.
    void Wecke() {
        if (wecker[1] >= 0) {
            const char c = 1;
            [[maybe_unused]] const ssize_t n = ::write(wecker[1], &c, 1);  // a full pipe wakes already
        }
        cv.notify_all();
    }
    // The pipe does not block, so the loop ends once it is empty. Bytes left in it would make
    // every later poll return at once.
    void LeereWecker() {
        char b[64];
        while (::read(wecker[0], b, sizeof b) > 0) {
        }
    }

    // UI thread: one piece of what was received, then the next call is queued.
    static void Liefere(const std::shared_ptr<TZustand>& z) {
        // Cleared before the buffer is read: bytes that arrive from here on can queue a new call.
        // Cleared later, such a request would be swallowed by Plane.
        z->geplant = false;
        if (z->ende || z->pausiert || z->liefernd) return;
        std::string stueck;
        bool zuEnde = false, mehr = false;
        {
            std::lock_guard<std::mutex> g(z->m);
            // With 10000 bytes waiting, three calls deliver 4096, 4096 and 1808 bytes, and other
            // calls of the UI thread get their turn in between.
            const std::size_t n = std::min(kStueck, z->puffer.size());
            stueck.assign(z->puffer, 0, n);
            z->puffer.erase(0, n);
            mehr = !z->puffer.empty();
            // The end is reported only when the buffer is empty, so Geschlossen comes after the
            // last bytes.
            zuEnde = z->puffer.empty() && z->eof;
        }
        z->cv.notify_all();  // room in the buffer again
        if (!stueck.empty() && z->e.Daten) {
            z->liefernd = true;
            try {
                z->e.Daten(stueck);
            } catch (...) {
                z->liefernd = false;
                throw;  // the UI thread's call queue reports it; the rest stays for the next call
            }
            z->liefernd = false;
        }
        // Daten may itself have called Schliesse; the shared pointer of the running call keeps the
        // state alive until here.
        if (z->ende) return;
        if (mehr) {
            Plane(z);
        } else if (zuEnde && !z->geschlossenGemeldet) {
            // Set before the call, so that the end is reported only once even if the handler leads
            // back into this method.
            z->geschlossenGemeldet = true;
            if (z->e.Geschlossen) z->e.Geschlossen();
        }
    }
    static void Plane(const std::shared_ptr<TZustand>& z) {
        // At most one delivery call is queued at a time, however many pieces the worker receives
        // meanwhile.
        if (z->geplant.exchange(true)) return;
        // A queued call must not keep a closed connection alive. The raw pointer passed along is
        // the key by which Schliesse removes the calls.
        std::weak_ptr<TZustand> w = z;
        QueueOnMainThread(
            [w] {
                if (auto s = w.lock()) Liefere(s);
            },
            z.get());
    }
    static void MeldeVerbunden(const std::shared_ptr<TZustand>& z, enumTcpFehler f) {
        std::weak_ptr<TZustand> w = z;
        QueueOnMainThread(
            [w, f] {
                auto s = w.lock();
                if (!s || s->ende) return;
                if (f == eTcpOk) {
                    // Connected for the UI thread from its event on: an end seen meanwhile wins.
                    std::lock_guard<std::mutex> g(s->m);
                    // Lies clears this flag under the same mutex when it sets eof, so whichever
                    // comes first, it cannot stay true after the end.
                    s->verbunden = !s->eof;
                }
                if (s->e.Verbunden) s->e.Verbunden(f);
            },
            z.get());
    }

    // Waits until fd is ready for `ereignis`, the wake pipe rings or the time is up: 1 ready,
    // 0 time up or woken, -1 error.
    int Warte(int f, short ereignis, int ms) {
        pollfd p[2] = {{f, ereignis, 0}, {wecker[0], POLLIN, 0}};
        const int r = ::poll(p, 2, ms);
        if (r < 0) return errno == EINTR ? 0 : -1;
        if (p[1].revents) LeereWecker();
        // A hang-up or an error counts as ready too; the caller learns the details from recv or
        // SO_ERROR.
        if (p[0].revents & (ereignis | POLLHUP | POLLERR)) return 1;
        return 0;
    }

    // The pointer is taken by value: the thread's own share keeps the state valid even if the
    // client is destroyed first.
    static void Lauf(std::shared_ptr<TZustand> z) {
        z->Verbinde(z);
        if (z->steht) z->Lies(z);
        {
            std::lock_guard<std::mutex> g(z->m);
            // Closed under the mutex, because Sende and Schliesse use the number under it and the
            // system may give it to another file right after.
            if (z->fd >= 0) ::close(z->fd);
            z->fd = -1;
            z->fertig = true;
        }
        z->cv.notify_all();
    }

    void Verbinde(const std::shared_ptr<TZustand>& z) {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* liste = nullptr;
        const int r = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &liste);
        // The look-up cannot be interrupted, so Schliesse may have come long ago; then nothing is
        // reported.
        if (ende) {
            if (liste) ::freeaddrinfo(liste);
            return;
        }
        if (r != 0) {
            verbindet = false;
            MeldeVerbunden(z, r == EAI_SERVICE ? eTcpPort : eTcpHostUnbekannt);
            return;
        }
        const auto bis = std::chrono::steady_clock::now() + std::chrono::milliseconds(kVerbindeMs);
        // The addresses are tried in the order of the look-up until one connects, so a host with
        // an unreachable IPv6 address can still be reached over IPv4.
        for (addrinfo* a = liste; a && !ende && !steht; a = a->ai_next) {
            const int f = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
            if (f < 0) continue;
            {
                // Published before the connect, so that Schliesse can shut the socket down during
                // the attempt.
                std::lock_guard<std::mutex> g(m);
                fd = f;
            }
            bool ok = ::connect(f, a->ai_addr, a->ai_addrlen) == 0;
            if (!ok && errno == EINPROGRESS) {
                while (!ende && std::chrono::steady_clock::now() < bis) {
                    // Waiting in slices of 100 ms lets the loop check the stop flag and the common
                    // time limit.
                    const int w = Warte(f, POLLOUT, 100);
                    if (w == 0) continue;
                    int fehler = 0;
                    socklen_t l = sizeof fehler;
                    // A writable socket only means that the attempt is over; SO_ERROR tells
                    // whether it succeeded.
                    ok = w > 0 && ::getsockopt(f, SOL_SOCKET, SO_ERROR, &fehler, &l) == 0 && fehler == 0;
                    break;
                }
            }
            if (ok && !ende) {
                steht = true;
                break;
            }
            std::lock_guard<std::mutex> g(m);
            ::close(f);
            fd = -1;
        }
        ::freeaddrinfo(liste);
        verbindet = false;
        // Queued before Lauf goes on to Lies, so the outcome is in the queue ahead of the first
        // delivery.
        if (!ende) MeldeVerbunden(z, steht ? eTcpOk : eTcpVerbindung);
    }

    void Lies(const std::shared_ptr<TZustand>& z) {
        char buf[kStueck];
        while (!ende) {
            {
                std::unique_lock<std::mutex> g(m);
                if (pausiert || puffer.size() >= kHoechstensAusstehend) {
                    // While nothing is read, the system's receive buffer fills and TCP slows the
                    // peer. The time limit covers a notification sent just before the wait began.
                    cv.wait_for(g, std::chrono::milliseconds(100));
                    continue;
                }
            }
            const int w = Warte(fd, POLLIN, 200);
            if (w == 0) continue;
            const ssize_t n = w > 0 ? ::recv(fd, buf, sizeof buf, 0) : -1;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
            {
                std::lock_guard<std::mutex> g(m);
                if (n > 0) puffer.append(buf, std::size_t(n));
                else eof = true;
                // An orderly end (0) and a failed read (negative) are treated alike: both end the
                // connection.
                if (n <= 0) verbunden = false;
            }
            // Also needed when the stream has ended, since Geschlossen is called from the
            // delivery.
            if (!ende) Plane(z);
            if (n <= 0) return;
        }
    }
};

TTcpClient::TTcpClient() = default;

TTcpClient::~TTcpClient() { Schliesse(); }

bool TTcpClient::Verbinde(const std::string& host, const std::string& port, TEreignisse ereignisse) {
    // The old connection is closed even if the new arguments are then refused.
    Schliesse();
    if (host.empty() || port.empty()) return false;
    auto z = std::make_shared<TZustand>();
    z->e = std::move(ereignisse);
    z->host = host;
    z->port = port;
    if (::pipe2(z->wecker, O_NONBLOCK | O_CLOEXEC) != 0) return false;
    z_ = z;
    // Detached, because joining could block the UI thread for as long as the name service takes.
    std::thread(&TZustand::Lauf, z).detach();
    return true;
}

bool TTcpClient::Verbunden() const { return z_ && !z_->ende && z_->verbunden; }

bool TTcpClient::Verbindet() const { return z_ && !z_->ende && z_->verbindet; }

bool TTcpClient::Sende(std::string_view daten) {
    if (!Verbunden()) return false;
    TZustand& z = *z_;
    // Held during the whole send, so the worker cannot close the socket meanwhile; for that time
    // it cannot store received bytes either.
    std::lock_guard<std::mutex> g(z.m);
    if (z.fd < 0) return false;
    const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    std::size_t gesendet = 0;
    while (gesendet < daten.size()) {
        // MSG_NOSIGNAL turns a vanished peer into an error return instead of a SIGPIPE that would
        // end the process.
        const ssize_t n = ::send(z.fd, daten.data() + gesendet, daten.size() - gesendet, MSG_NOSIGNAL);
        if (n > 0) {
            gesendet += std::size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && std::chrono::steady_clock::now() < bis) {
            pollfd p{z.fd, POLLOUT, 0};
            ::poll(&p, 1, 100);
            continue;
        }
        // Part of the data may already have been sent, so a caller must not simply repeat the
        // whole call.
        return false;
    }
    return true;
}

void TTcpClient::Pause() {
    if (z_) z_->pausiert = true;
}

void TTcpClient::Fortsetzen() {
    if (!z_ || !z_->pausiert) return;
    // Cleared before Plane is called, as a delivery that still saw the pause would return without
    // doing anything.
    z_->pausiert = false;
    z_->Wecke();
    bool etwas = false;
    {
        std::lock_guard<std::mutex> g(z_->m);
        // A delivery that ran during the pause left its bytes behind, and no new ones may come to
        // queue another. A pending end of the stream needs a call as well.
        etwas = !z_->puffer.empty() || z_->eof;
    }
    if (etwas) TZustand::Plane(z_);
}

bool TTcpClient::Pausiert() const { return z_ && z_->pausiert; }

std::size_t TTcpClient::Ausstehend() const {
    if (!z_) return 0;
    std::lock_guard<std::mutex> g(z_->m);
    return z_->puffer.size();
}

void TTcpClient::Schliesse() {
    if (!z_) return;
    // The member is emptied first, so the object already counts as closed while this method is
    // still working.
    std::shared_ptr<TZustand> z = std::move(z_);
    z->ende = true;
    {
        std::unique_lock<std::mutex> g(z->m);
        // Only shut down, not closed: the worker may be polling this socket and closes it itself
        // in Lauf.
        if (z->fd >= 0) ::shutdown(z->fd, SHUT_RDWR);
        z->Wecke();
        // The worker ends at once unless the name service holds it; then it ends on its own later,
        // holding its state, and reports nothing.
        z->cv.wait_for(g, std::chrono::milliseconds(500), [&] { return z->fertig; });
    }
    // Done after the wait, because the worker may queue a call until it notices the stop flag.
    RemoveQueuedCalls(z.get());
}
