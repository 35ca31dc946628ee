/*
 * Pairs two programs over TCP and carries encrypted texts and streams between them. Starte creates
 * a fresh shared state; a listening thread accepts connections, and Verbinde starts a thread that
 * connects to an address or searches a network. Both ways lead into Bediene, which exchanges
 * greetings, derives keys from the shared secret, checks proofs and then reads frames until the
 * connection ends. Worker threads never call the callbacks themselves but queue them for the main
 * thread. Schliesse wakes and joins the threads before it drops queued calls and closes the
 * remaining descriptors.
 */
#include "platform/sys/tether_link.h"

#include "platform/rtl/mainthread.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <list>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

// Opens each greeting; a peer that begins with other bytes is dropped.
constexpr char kMagie[4] = {'K', 'V', 'L', '1'};
constexpr std::size_t kZufall = 32;
// Limits each single read or write of the handshake, not the handshake as a whole.
constexpr int kHandschlagMs = 10000;
// Rounds of the key derivation. Both ends need the same number, otherwise their keys differ and
// the proof fails as with a wrong secret.
constexpr int kRunden = 20000;
// The search for a partner in a network: sockets opened at once, and how long each batch waits.
constexpr std::size_t kSuchBuendel = 64;
// One network gives at most 254 candidates, hence four batches of up to 64; without an answer the
// search of it takes about 1.6 seconds.
constexpr int kSuchWarteMs = 400;
// At most this many /24 networks are searched.
constexpr std::size_t kSuchNetze = 8;

// An IPv4 address in host order, or nothing.
bool Ipv4(const std::string& text, std::uint32_t& wert) {
    // inet_pton takes the full four-part form only, and wert stays untouched when it fails.
    in_addr a{};
    if (::inet_pton(AF_INET, text.c_str(), &a) != 1) return false;
    wert = ntohl(a.s_addr);
    return true;
}

// The own IPv4 addresses: the one the link was started on, else every interface's that is up and
// no loopback.
std::vector<std::uint32_t> EigeneAdressen(const std::string& lausch) {
    std::vector<std::uint32_t> r;
    std::uint32_t a = 0;
    if (Ipv4(lausch, a) && a != 0) return {a};
    ifaddrs* liste = nullptr;
    if (::getifaddrs(&liste) != 0) return r;
    for (ifaddrs* i = liste; i; i = i->ifa_next)
        if (i->ifa_addr && i->ifa_addr->sa_family == AF_INET && (i->ifa_flags & IFF_UP) && !(i->ifa_flags & IFF_LOOPBACK))
            r.push_back(ntohl(reinterpret_cast<sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr));
    ::freeifaddrs(liste);
    return r;
}

using TSchluessel = std::array<unsigned char, 32>;

void SetzeBlockierend(int fd, bool b) {
    const int f = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, b ? (f & ~O_NONBLOCK) : (f | O_NONBLOCK));
}

// Covers sending as well as receiving. A value of 0 switches the limit off, so calls then wait as
// long as it takes.
void SetzeLeseZeit(int fd, int ms) {
    timeval tv{};
    tv.tv_sec = ms / 1000;
    tv.tv_usec = (ms % 1000) * 1000;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// TCP may deliver fewer bytes than asked for, so it reads on until n are there. A close by the
// peer, a timeout and a shutdown from another thread all end in false; a signal only repeats the
// call.
bool LiesGenau(int fd, void* ziel, std::size_t n) {
    auto* p = static_cast<unsigned char*>(ziel);
    while (n > 0) {
        const ssize_t r = ::recv(fd, p, n, 0);
        if (r <= 0) {
            if (r < 0 && errno == EINTR) continue;
            return false;
        }
        p += r;
        n -= std::size_t(r);
    }
    return true;
}

bool SchreibeAlles(int fd, const void* quelle, std::size_t n) {
    auto* p = static_cast<const unsigned char*>(quelle);
    while (n > 0) {
        // MSG_NOSIGNAL turns writing to a broken connection into an error return; otherwise
        // SIGPIPE could end the program.
        const ssize_t r = ::send(fd, p, n, MSG_NOSIGNAL);
        if (r <= 0) {
            if (r < 0 && errno == EINTR) continue;
            return false;
        }
        p += r;
        n -= std::size_t(r);
    }
    return true;
}

// High byte first, as Lies puts the frame length together again: 956 becomes 00 00 03 BC.
void Haenge32(std::string& s, std::uint32_t v) {
    for (int i = 3; i >= 0; --i) s.push_back(char((v >> (8 * i)) & 0xff));
}
void Haenge16(std::string& s, std::size_t v) {
    s.push_back(char((v >> 8) & 0xff));
    s.push_back(char(v & 0xff));
}
// The caller has to make sure that two bytes are there at this position. The casts keep bytes from
// 0x80 up from turning negative.
std::size_t Lies16(const std::string& s, std::size_t at) {
    return (std::size_t(static_cast<unsigned char>(s[at])) << 8) | static_cast<unsigned char>(s[at + 1]);
}

// Four zero bytes and then the frame number, high byte first. GCM must not see the same nonce
// twice under one key, which is why the numbers run on and each direction has its own key.
std::array<unsigned char, 12> Nonce(std::uint64_t n) {
    std::array<unsigned char, 12> iv{};
    for (int i = 0; i < 8; ++i) iv[4 + i] = static_cast<unsigned char>((n >> (8 * (7 - i))) & 0xff);
    return iv;
}

// AES-256-GCM; the tag follows the cipher text.
bool Verschluessele(const TSchluessel& k, std::uint64_t n, const std::string& klar, std::string& aus) {
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    if (!c) return false;
    const auto iv = Nonce(n);
    // The cipher text is as long as the plain text, with 16 bytes more for the tag: 940 bytes
    // become 956.
    aus.assign(klar.size() + 16, '\0');
    int len = 0, len2 = 0;
    bool ok = EVP_EncryptInit_ex(c, EVP_aes_256_gcm(), nullptr, k.data(), iv.data()) == 1 &&
              EVP_EncryptUpdate(c, reinterpret_cast<unsigned char*>(aus.data()), &len,
                                reinterpret_cast<const unsigned char*>(klar.data()), int(klar.size())) == 1 &&
              EVP_EncryptFinal_ex(c, reinterpret_cast<unsigned char*>(aus.data()) + len, &len2) == 1 &&
              EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_GET_TAG, 16, aus.data() + klar.size()) == 1;
    EVP_CIPHER_CTX_free(c);
    return ok;
}

// Use klar only after a true result: the text is written before the final step has checked the tag
// against it.
bool Entschluessele(const TSchluessel& k, std::uint64_t n, std::string& daten, std::string& klar) {
    if (daten.size() < 16) return false;
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    if (!c) return false;
    const auto iv = Nonce(n);
    const std::size_t m = daten.size() - 16;
    klar.assign(m, '\0');
    int len = 0, len2 = 0;
    bool ok = EVP_DecryptInit_ex(c, EVP_aes_256_gcm(), nullptr, k.data(), iv.data()) == 1 &&
              EVP_DecryptUpdate(c, reinterpret_cast<unsigned char*>(klar.data()), &len,
                                reinterpret_cast<const unsigned char*>(daten.data()), int(m)) == 1 &&
              EVP_CIPHER_CTX_ctrl(c, EVP_CTRL_GCM_SET_TAG, 16, daten.data() + m) == 1 &&
              EVP_DecryptFinal_ex(c, reinterpret_cast<unsigned char*>(klar.data()) + len, &len2) == 1;
    EVP_CIPHER_CTX_free(c);
    return ok;
}

// The role letter makes the proofs of the two sides differ, so a received proof cannot be sent
// back as one's own. The two random values tie it to this one connection.
std::array<unsigned char, 32> Beweis(const TSchluessel& k, char rolle, const std::string& zc, const std::string& zs) {
    std::string d(1, rolle);
    d += zc;
    d += zs;
    std::array<unsigned char, 32> out{};
    unsigned int len = 0;
    HMAC(EVP_sha256(), k.data(), int(k.size()), reinterpret_cast<const unsigned char*>(d.data()), d.size(), out.data(),
         &len);
    return out;
}

// One finished pairing. The socket is closed by the thread in Lies, not here, since other holders
// of the pointer may outlive the reading.
struct TVerbindung {
    int fd = -1;
    TSchluessel kSende{}, kEmpf{};
    // Frame numbers are not sent; both ends count along. A frame that is missing, repeated or out
    // of order therefore fails at the tag.
    std::uint64_t nSende = 0, nEmpf = 0;
    std::string partner;
    std::mutex sendeM;
    // Set before this side ends the connection, so that Lies does not report the end as the
    // partner's doing.
    std::atomic<bool> lokalGetrennt{false};

    bool Sende(const std::string& klar) {
        // Held over numbering, encrypting and both writes. Otherwise frames of two threads could
        // mix or go out in another order than their numbers.
        std::lock_guard<std::mutex> l(sendeM);
        std::string geheim;
        if (!Verschluessele(kSende, nSende++, klar, geheim)) return false;
        std::string kopf;
        Haenge32(kopf, std::uint32_t(geheim.size()));
        return SchreibeAlles(fd, kopf.data(), kopf.size()) && SchreibeAlles(fd, geheim.data(), geheim.size());
    }
};

}  // namespace

// Everything one run of the link needs, shared by TTetherLink and the worker threads. Each Starte
// makes a new one, so a late thread of an earlier run cannot touch the current run.
struct TTetherLink::TZustand : std::enable_shared_from_this<TZustand> {
    // Filled before the first thread starts and called on the main thread only, by way of Melde.
    TEreignisse e;
    std::string geheimnis, gruppe, name;
    std::size_t hoechst = 0;
    // Guards conn, offen and faeden. Not held while sending or joining in Trenne and Schliesse,
    // because the reading threads need it to finish.
    mutable std::mutex m;
    std::shared_ptr<TVerbindung> conn;
    std::set<int> offen;  // every socket of the link, so that Schliesse can end it
    int lauschFd = -1;
    // Pipe that wakes the listening thread from its wait. A negative read end also tells Verbinde
    // that the link is not running.
    int wecker[2] = {-1, -1};
    std::uint16_t port = 0;
    std::string lauschAdresse;  // the address the link was started on (empty: every interface)
    // Set once by Schliesse and never taken back; a closed state is not used again.
    std::atomic<bool> ende{false};
    // Each thread with a flag it sets when its work is done.
    std::list<std::pair<std::thread, std::shared_ptr<std::atomic<bool>>>> faeden;

    // Queues f for the main thread under the address of this state, by which Schliesse removes
    // what is still waiting. ende is tested here and again when the call runs, so a callback
    // queued before the close stays silent after it.
    template <class F>
    void Melde(F f) {
        if (ende) return;
        // Weak, so that a waiting call does not keep a discarded state alive.
        std::weak_ptr<TZustand> w = shared_from_this();
        QueueOnMainThread(
            [w, f] {
                auto z = w.lock();
                if (z && !z->ende) f(*z);
            },
            this);
    }

    // Also joins the threads that are done, so the list does not grow with every connection.
    // Joining under the lock is possible because the flag is set after the work, when the thread
    // no longer needs m. The listening thread may call this itself: its own flag is still false.
    void Starte(std::function<void()> arbeit) {
        std::lock_guard<std::mutex> l(m);
        for (auto it = faeden.begin(); it != faeden.end();) {
            if (*it->second) {
                it->first.join();
                it = faeden.erase(it);
            } else {
                ++it;
            }
        }
        auto fertig = std::make_shared<std::atomic<bool>>(false);
        faeden.emplace_back(std::thread([arbeit, fertig] {
                                arbeit();
                                *fertig = true;
                            }),
                            fertig);
    }

    // Has to follow the creation of a socket at once, because Schliesse can only interrupt those
    // listed in offen.
    void Merke(int fd) {
        std::lock_guard<std::mutex> l(m);
        offen.insert(fd);
    }
    void Vergiss(int fd) {
        {
            // The number leaves the list before it is closed. The system may reuse a closed number
            // immediately, and Schliesse would then shut down a foreign socket.
            std::lock_guard<std::mutex> l(m);
            offen.erase(fd);
        }
        ::close(fd);
    }

    // The handshake and the reading of one connection; `verbindend` the side that connected.
    void Bediene(int fd, bool verbindend) {
        // Sockets from the connecting side arrive here non-blocking, but the reading and writing
        // below rely on blocking calls with a time limit.
        SetzeBlockierend(fd, true);
        SetzeLeseZeit(fd, kHandschlagMs);
        const int eins = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &eins, sizeof eins);
        std::string zufall(kZufall, '\0');
        RAND_bytes(reinterpret_cast<unsigned char*>(zufall.data()), int(kZufall));
        // Greeting: 4 fixed bytes, 32 random ones, then group and name, each after a length byte.
        // With "AppKV" and "PC" that is 4 + 32 + 1 + 5 + 1 + 2 = 45 bytes.
        std::string hallo(kMagie, 4);
        hallo += zufall;
        hallo.push_back(char(std::min<std::size_t>(gruppe.size(), 255)));
        hallo += gruppe.substr(0, 255);
        hallo.push_back(char(std::min<std::size_t>(name.size(), 255)));
        hallo += name.substr(0, 255);
        // Common way out of a failed handshake: closes the socket, reports either a failed proof
        // or the text, and tells the connecting side that its attempt is over.
        auto endeMit = [&](bool auth, const std::string& partner, const std::string& text) {
            Vergiss(fd);
            if (auth) Melde([partner](TZustand& z) { if (z.e.AuthFehler) z.e.AuthFehler(partner); });
            else if (!text.empty()) Melde([text](TZustand& z) { if (z.e.KommFehler) z.e.KommFehler(text); });
            if (verbindend) Melde([](TZustand& z) { if (z.e.VerbindenEnde) z.e.VerbindenEnde(); });
        };
        // Both sides send before they read, so neither waits for the other to begin.
        if (!SchreibeAlles(fd, hallo.data(), hallo.size())) return endeMit(false, {}, "Handshake");
        char magie[4];
        std::string fremd(kZufall, '\0');
        unsigned char len = 0;
        std::string fremdGruppe, partner;
        if (!LiesGenau(fd, magie, 4) || std::memcmp(magie, kMagie, 4) != 0 || !LiesGenau(fd, fremd.data(), kZufall) ||
            !LiesGenau(fd, &len, 1))
            return endeMit(false, {}, "Handshake");
        fremdGruppe.assign(len, '\0');
        if (len && !LiesGenau(fd, fremdGruppe.data(), len)) return endeMit(false, {}, "Handshake");
        if (!LiesGenau(fd, &len, 1)) return endeMit(false, {}, "Handshake");
        partner.assign(len, '\0');
        if (len && !LiesGenau(fd, partner.data(), len)) return endeMit(false, {}, "Handshake");
        // Compared before any key is derived, so a different group shows up as a communication
        // error and not as a failed proof.
        if (fremdGruppe != gruppe) return endeMit(false, partner, "Gruppe " + fremdGruppe);

        // zc is the random value of the connecting side, zs that of the accepting one. Both ends
        // thus join them in the same order and reach the same keys.
        const std::string& zc = verbindend ? zufall : fremd;
        const std::string& zs = verbindend ? fremd : zufall;
        const std::string salz = "korvane-link" + zc + zs;
        // Room for three keys of 32 bytes: one for the proofs and one for each direction.
        std::array<unsigned char, 96> k{};
        // The secret itself is not sent. Different secrets give different keys, which the proofs
        // bring to light.
        if (PKCS5_PBKDF2_HMAC(geheimnis.data(), int(geheimnis.size()), reinterpret_cast<const unsigned char*>(salz.data()),
                              int(salz.size()), kRunden, EVP_sha256(), int(k.size()), k.data()) != 1)
            return endeMit(false, partner, "Schlüssel");
        TSchluessel kBeweis{}, kZuS{}, kZuC{};
        std::memcpy(kBeweis.data(), k.data(), 32);
        std::memcpy(kZuS.data(), k.data() + 32, 32);
        std::memcpy(kZuC.data(), k.data() + 64, 32);
        OPENSSL_cleanse(k.data(), k.size());

        // The connecting side proves itself first. The accepting side sends its own proof only
        // after that check has passed.
        if (verbindend) {
            const auto b = Beweis(kBeweis, 'C', zc, zs);
            unsigned char antwort = 0;
            std::array<unsigned char, 32> bs{};
            if (!SchreibeAlles(fd, b.data(), b.size()) || !LiesGenau(fd, &antwort, 1)) return endeMit(false, partner, "Handshake");
            if (antwort != 1) return endeMit(true, partner, {});
            if (!LiesGenau(fd, bs.data(), bs.size())) return endeMit(false, partner, "Handshake");
            const auto soll = Beweis(kBeweis, 'S', zc, zs);
            // Takes the same time wherever the bytes differ, unlike memcmp.
            if (CRYPTO_memcmp(bs.data(), soll.data(), 32) != 0) return endeMit(true, partner, {});
        } else {
            std::array<unsigned char, 32> bc{};
            if (!LiesGenau(fd, bc.data(), bc.size())) return endeMit(false, partner, "Handshake");
            const auto soll = Beweis(kBeweis, 'C', zc, zs);
            if (CRYPTO_memcmp(bc.data(), soll.data(), 32) != 0) {
                // The single 0 lets the connecting side report the failed proof too, instead of a
                // broken handshake.
                const unsigned char nein = 0;
                SchreibeAlles(fd, &nein, 1);
                return endeMit(true, partner, {});
            }
            const unsigned char ja = 1;
            const auto b = Beweis(kBeweis, 'S', zc, zs);
            if (!SchreibeAlles(fd, &ja, 1) || !SchreibeAlles(fd, b.data(), b.size())) return endeMit(false, partner, "Handshake");
        }

        auto v = std::make_shared<TVerbindung>();
        v->fd = fd;
        v->partner = partner;
        // Mirrored on the two sides: what one sends with, the other receives with. With a single
        // key both directions would start at number 0 and use the same nonces.
        v->kSende = verbindend ? kZuS : kZuC;
        v->kEmpf = verbindend ? kZuC : kZuS;
        {
            // Schliesse sets ende before it takes this lock. Either it finds the new conn there,
            // or ende is seen here.
            std::lock_guard<std::mutex> l(m);
            if (conn || ende) {
                // One partner at a time: a second one is turned away.
                offen.erase(fd);
                ::close(fd);
                return;
            }
            conn = v;
        }
        // A pairing may stay idle for any length of time, so the limit of the handshake must not
        // go on counting.
        SetzeLeseZeit(fd, 0);
        Melde([partner](TZustand& z) { if (z.e.Gepaart) z.e.Gepaart(partner); });
        if (verbindend) Melde([](TZustand& z) { if (z.e.VerbindenEnde) z.e.VerbindenEnde(); });
        // Stays in this thread until the connection ends.
        Lies(v);
    }

    // Reads frames until the connection ends, then clears up and reports why. art keeps the kind
    // of the last decrypted frame, so a connection that breaks without a farewell counts as
    // Getrennt.
    void Lies(const std::shared_ptr<TVerbindung>& v) {
        char art = 0;
        std::string fehler;
        for (;;) {
            unsigned char kopf[4];
            if (!LiesGenau(v->fd, kopf, 4)) break;
            const std::size_t n = (std::size_t(kopf[0]) << 24) | (std::size_t(kopf[1]) << 16) | (std::size_t(kopf[2]) << 8) | kopf[3];
            // 17 is the smallest frame, one kind byte and the tag, so klar[0] below exists. The
            // upper bound is tested before memory is requested, as the four length bytes could
            // announce almost 4 GiB. The extra 1024 leave room for names and tag.
            if (n < 17 || n > hoechst + 1024) {
                fehler = "Rahmen zu groß";
                break;
            }
            std::string geheim(n, '\0'), klar;
            if (!LiesGenau(v->fd, geheim.data(), n)) break;
            if (!Entschluessele(v->kEmpf, v->nEmpf++, geheim, klar)) {
                fehler = "Rahmen ungültig";
                break;
            }
            art = klar[0];
            // 'U' is the partner's unpairing and 'B' the end of its program; they are told apart
            // after the loop.
            if (art == 'U' || art == 'B') break;
            TTetherEmpfang r;
            std::size_t at = 1;
            // A frame whose inner lengths do not fit is skipped. It was read as a whole, so the
            // next one still starts at the right byte.
            if (klar.size() < at + 2) continue;
            // Example: 'T', 00 01, 'x', 'y' moves at from 1 to 3 to 4; the name is "x" and the
            // data "y".
            const std::size_t nl = Lies16(klar, at);
            at += 2;
            if (klar.size() < at + nl) continue;
            r.name = klar.substr(at, nl);
            at += nl;
            if (art == 'S') {
                if (klar.size() < at + 2) continue;
                const std::size_t hl = Lies16(klar, at);
                at += 2;
                if (klar.size() < at + hl) continue;
                r.hint = klar.substr(at, hl);
                at += hl;
                r.strom = true;
            } else if (art != 'T') {
                // An unknown kind is passed over and the connection goes on.
                continue;
            }
            // The data carry no length of their own: they are the rest of the frame and may be
            // empty.
            r.daten = klar.substr(at);
            Melde([r = std::move(r)](TZustand& z) { if (z.e.Empfangen) z.e.Empfangen(r); });
        }
        {
            std::lock_guard<std::mutex> l(m);
            // After Trenne the place may already belong to a newer connection, which must stay.
            if (conn == v) conn.reset();
        }
        Vergiss(v->fd);
        if (!fehler.empty()) Melde([fehler](TZustand& z) { if (z.e.KommFehler) z.e.KommFehler(fehler); });
        // Trenne has reported the end itself, and Schliesse wants no reports.
        if (v->lokalGetrennt) return;
        const std::string p = v->partner;
        if (art == 'B') Melde([p](TZustand& z) { if (z.e.Beendet) z.e.Beendet(p); });
        else Melde([p](TZustand& z) { if (z.e.Getrennt) z.e.Getrennt(p); });
    }

    void Lausche() {
        for (;;) {
            // Waits without a time limit on new connections and on the pipe; the byte from
            // Schliesse is what ends the wait.
            pollfd p[2] = {{lauschFd, POLLIN, 0}, {wecker[0], POLLIN, 0}};
            if (::poll(p, 2, -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            if (ende || (p[1].revents & POLLIN)) return;
            if (p[0].revents & POLLIN) {
                const int fd = ::accept(lauschFd, nullptr, nullptr);
                if (fd < 0) continue;
                Merke(fd);
                // Tested after Merke: if Schliesse went through the list before this socket was in
                // it, ende is already set and seen here.
                if (ende) {
                    Vergiss(fd);
                    return;
                }
                auto self = shared_from_this();
                // A thread of its own, so a slow handshake does not hold up the next caller. self
                // keeps the state alive meanwhile.
                Starte([self, fd] { self->Bediene(fd, false); });
            }
        }
    }

    // The first address of the /24 networks `netze` (host order, last byte 0) that takes a
    // connection on `port`, without the own addresses; the handshake then runs as for an address.
    // Candidates are tried in batches, each waiting at most kSuchWarteMs.
    void SucheImNetz(const std::vector<std::uint32_t>& netze, const std::vector<std::uint32_t>& eigene, std::uint16_t port,
                     int zeitMs) {
        const auto frist = std::chrono::steady_clock::now() + std::chrono::milliseconds(zeitMs);
        // Hosts 1 to 254 of each network. The own addresses are left out, or the link would find
        // itself.
        std::vector<std::uint32_t> kandidaten;
        for (std::uint32_t netz : netze)
            for (std::uint32_t h = 1; h <= 254; ++h)
                if (std::find(eigene.begin(), eigene.end(), netz + h) == eigene.end()) kandidaten.push_back(netz + h);
        int gefunden = -1;
        for (std::size_t ab = 0; ab < kandidaten.size() && gefunden < 0 && !ende; ab += kSuchBuendel) {
            std::vector<pollfd> wartend;
            for (std::size_t i = ab; i < std::min(kandidaten.size(), ab + kSuchBuendel); ++i) {
                const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
                if (s < 0) continue;
                Merke(s);
                sockaddr_in a{};
                a.sin_family = AF_INET;
                a.sin_port = htons(port);
                a.sin_addr.s_addr = htonl(kandidaten[i]);
                if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
                    gefunden = s;
                    break;
                }
                if (errno == EINPROGRESS) wartend.push_back(pollfd{s, POLLOUT, 0});
                else Vergiss(s);
            }
            const auto bundEnde = std::min(frist, std::chrono::steady_clock::now() + std::chrono::milliseconds(kSuchWarteMs));
            while (gefunden < 0 && !ende && !wartend.empty()) {
                const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(bundEnde - std::chrono::steady_clock::now()).count();
                if (rest <= 0) break;
                for (pollfd& p : wartend) p.revents = 0;
                // Waits at most 100 ms at a time, so that a close is noticed soon.
                if (::poll(wartend.data(), nfds_t(wartend.size()), int(std::min<long long>(rest, 100))) <= 0) continue;
                for (auto it = wartend.begin(); it != wartend.end();) {
                    if (!it->revents) {
                        ++it;
                        continue;
                    }
                    // A refused connection also wakes poll, so the socket error decides. The first
                    // without an error wins, and later ones are closed.
                    int err = 0;
                    socklen_t l = sizeof err;
                    ::getsockopt(it->fd, SOL_SOCKET, SO_ERROR, &err, &l);
                    if (err == 0 && gefunden < 0) gefunden = it->fd;
                    else Vergiss(it->fd);
                    // Also takes the winner off the list, since the sockets still on it are closed
                    // after the batch.
                    it = wartend.erase(it);
                }
            }
            for (const pollfd& p : wartend) Vergiss(p.fd);
            if (std::chrono::steady_clock::now() >= frist) break;
        }
        // Finding nobody is no error: just the end of the attempt is reported.
        if (gefunden < 0) {
            Melde([](TZustand& z) { if (z.e.VerbindenEnde) z.e.VerbindenEnde(); });
            return;
        }
        // The first address that accepts decides. If its handshake fails, the search does not go
        // on.
        Bediene(gefunden, true);
    }

    void VerbindeNach(const std::string& host, const std::string& dienst, int zeitMs) {
        // Fixed before the name lookup, so the lookup and all addresses tried share the one time
        // limit.
        const auto frist = std::chrono::steady_clock::now() + std::chrono::milliseconds(zeitMs);
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* res = nullptr;
        // Reports a failure and then the end of the attempt. The text is empty when the name was
        // found but no address took the connection.
        auto ohne = [&](const std::string& text) {
            Melde([text](TZustand& z) { if (z.e.KommFehler) z.e.KommFehler(text); });
            Melde([](TZustand& z) { if (z.e.VerbindenEnde) z.e.VerbindenEnde(); });
        };
        if (::getaddrinfo(host.c_str(), dienst.c_str(), &hints, &res) != 0 || !res) return ohne("Adresse " + host);
        int fd = -1;
        for (addrinfo* a = res; a && fd < 0 && !ende; a = a->ai_next) {
            const int s = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
            if (s < 0) continue;
            Merke(s);
            SetzeBlockierend(s, false);
            if (::connect(s, a->ai_addr, a->ai_addrlen) == 0) {
                fd = s;
                break;
            }
            if (errno == EINPROGRESS) {
                for (;;) {
                    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(frist - std::chrono::steady_clock::now()).count();
                    if (rest <= 0 || ende) break;
                    pollfd p{s, POLLOUT, 0};
                    // Woken at least every 200 ms to look at ende and the deadline.
                    const int r = ::poll(&p, 1, int(std::min<long long>(rest, 200)));
                    if (r > 0) {
                        int err = 0;
                        socklen_t l = sizeof err;
                        ::getsockopt(s, SOL_SOCKET, SO_ERROR, &err, &l);
                        // Being writable only means that the attempt is decided; the error code
                        // tells whether it worked.
                        if (err == 0) fd = s;
                        break;
                    }
                }
            }
            if (fd < 0) Vergiss(s);
        }
        ::freeaddrinfo(res);
        if (fd < 0) return ohne(std::string());
        Bediene(fd, true);
    }
};

// Starts with an idle state, so the other methods find one even before Starte.
TTetherLink::TTetherLink() : z_(std::make_shared<TZustand>()) {}

TTetherLink::~TTetherLink() { Schliesse(); }

// The returned pointer keeps the state alive for the caller's whole method, even if Starte puts a
// new one in its place meanwhile.
std::shared_ptr<TTetherLink::TZustand> TTetherLink::Z() const {
    std::lock_guard<std::mutex> l(zm_);
    return z_;
}

// Only stored here; a running link keeps its values until the next Starte.
void TTetherLink::Setze(const std::string& geheimnis, const std::string& gruppe, const std::string& name) {
    geheimnis_ = geheimnis;
    gruppe_ = gruppe;
    name_ = name;
}

bool TTetherLink::Starte(const std::string& adresse, std::uint16_t port, bool lauschen, TEreignisse e) {
    // Ends the earlier run with its threads and listening socket before a new one begins, so the
    // same port can be bound again.
    Schliesse();
    auto z = std::make_shared<TZustand>();
    z->e = std::move(e);
    z->geheimnis = geheimnis_;
    z->gruppe = gruppe_;
    z->name = name_;
    z->hoechst = hoechst_;
    z->lauschAdresse = adresse;
    {
        std::lock_guard<std::mutex> l(zm_);
        z_ = z;
    }
    // Non-blocking, so the wake-up byte in Schliesse cannot hang.
    if (::pipe2(z->wecker, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    // Without listening the link can still connect to others; Port then gives 0.
    if (!lauschen) return true;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // An empty address binds to every interface. Others must be numeric, so a host name makes
    // Starte return false without a lookup.
    hints.ai_flags = AI_PASSIVE | AI_NUMERICHOST;
    addrinfo* res = nullptr;
    const std::string p = std::to_string(port);
    if (::getaddrinfo(adresse.empty() ? nullptr : adresse.c_str(), p.c_str(), &hints, &res) != 0 || !res) return false;
    const int fd = ::socket(res->ai_family, res->ai_socktype | SOCK_CLOEXEC, res->ai_protocol);
    const int eins = 1;
    bool ok = fd >= 0 && ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &eins, sizeof eins) == 0 &&
              ::bind(fd, res->ai_addr, res->ai_addrlen) == 0 && ::listen(fd, 4) == 0;
    ::freeaddrinfo(res);
    if (!ok) {
        if (fd >= 0) ::close(fd);
        return false;
    }
    // Asks for the port actually bound, which differs from the wanted one when that was 0.
    sockaddr_storage a{};
    socklen_t l = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &l);
    z->port = a.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&a)->sin6_port)
                                      : ntohs(reinterpret_cast<sockaddr_in*>(&a)->sin_port);
    z->lauschFd = fd;
    z->Starte([z] { z->Lausche(); });
    return true;
}

std::uint16_t TTetherLink::Port() const { return Z()->port; }

void TTetherLink::Verbinde(const std::string& ziel, int zeitMs) {
    auto z = Z();
    if (z->wecker[0] < 0) {
        z->Melde([](TZustand& zz) { if (zz.e.VerbindenEnde) zz.e.VerbindenEnde(); });
        return;
    }
    std::string host = ziel, dienst = std::to_string(kStandardPort);
    const auto doppel = ziel.rfind(':');
    // Exactly one colon separates host and port. Several mean an IPv6 address, which takes a port
    // only in brackets: "[::1]:4000" gives "::1" and "4000", while "fe80::1" stays whole and uses
    // the standard port.
    if (doppel != std::string::npos && ziel.find(':') == doppel) {
        host = ziel.substr(0, doppel);
        dienst = ziel.substr(doppel + 1);
    } else if (!ziel.empty() && ziel.front() == '[') {
        const auto zu = ziel.find(']');
        host = ziel.substr(1, zu == std::string::npos ? std::string::npos : zu - 1);
        if (zu != std::string::npos && zu + 1 < ziel.size() && ziel[zu + 1] == ':') dienst = ziel.substr(zu + 2);
    }
    // A network address ("192.168.4.0") searches that network; an empty target the own networks.
    std::uint32_t netz = 0;
    if (host.empty() || (Ipv4(host, netz) && (netz & 0xff) == 0)) {
        const std::vector<std::uint32_t> eigene = EigeneAdressen(z->lauschAdresse);
        std::vector<std::uint32_t> netze;
        if (!host.empty()) netze.push_back(netz);
        for (std::uint32_t a : eigene)
            if (host.empty() && netze.size() < kSuchNetze && std::find(netze.begin(), netze.end(), a & 0xffffff00u) == netze.end())
                netze.push_back(a & 0xffffff00u);
        // The search needs a number: a service name becomes 0 here and ends the attempt, whereas a
        // single host accepts one through getaddrinfo.
        const int port = std::atoi(dienst.c_str());
        if (netze.empty() || port <= 0 || port > 0xffff) {
            z->Melde([](TZustand& zz) { if (zz.e.VerbindenEnde) zz.e.VerbindenEnde(); });
            return;
        }
        z->Starte([z, netze, eigene, port, zeitMs] { z->SucheImNetz(netze, eigene, std::uint16_t(port), zeitMs); });
        return;
    }
    z->Starte([z, host, dienst, zeitMs] { z->VerbindeNach(host, dienst, zeitMs); });
}

bool TTetherLink::Gepaart() const {
    auto z = Z();
    std::lock_guard<std::mutex> l(z->m);
    return z->conn != nullptr;
}

std::string TTetherLink::Partner() const {
    auto z = Z();
    std::lock_guard<std::mutex> l(z->m);
    return z->conn ? z->conn->partner : std::string();
}

// Takes the connection out under the lock, so further sends fail at once, and says goodbye without
// it. The socket is shut down but not closed: that wakes the reading thread, which closes it.
void TTetherLink::Trenne() {
    auto z = Z();
    std::shared_ptr<TVerbindung> v;
    {
        std::lock_guard<std::mutex> l(z->m);
        v = z->conn;
        z->conn.reset();
    }
    if (!v) return;
    // Must come before the shutdown, otherwise Lies could report the same end a second time.
    v->lokalGetrennt = true;
    v->Sende(std::string(1, 'U'));
    ::shutdown(v->fd, SHUT_RDWR);
    const std::string p = v->partner;
    z->Melde([p](TZustand& zz) { if (zz.e.Getrennt) zz.e.Getrennt(p); });
}

// True means that the frame was handed to the system, not that the partner has received it. False
// comes back when unpaired, when a length does not fit or when sending fails.
bool TTetherLink::SendeText(const std::string& name, const std::string& text) {
    auto z = Z();
    std::shared_ptr<TVerbindung> v;
    {
        std::lock_guard<std::mutex> l(z->m);
        v = z->conn;
    }
    if (!v || name.size() > 0xffff) return false;
    // Kind, two length bytes, name, text. For "x" and "y" that is 'T', 00 01, 'x', 'y'.
    std::string k(1, 'T');
    Haenge16(k, name.size());
    k += name;
    k += text;
    return k.size() <= kHoechstRahmen && v->Sende(k);
}

bool TTetherLink::SendeStrom(const std::string& name, const std::string& hint, const std::string& daten) {
    auto z = Z();
    std::shared_ptr<TVerbindung> v;
    {
        std::lock_guard<std::mutex> l(z->m);
        v = z->conn;
    }
    if (!v || name.size() > 0xffff || hint.size() > 0xffff) return false;
    // Like a text, with the hint and its length between the name and the data.
    std::string k(1, 'S');
    Haenge16(k, name.size());
    k += name;
    Haenge16(k, hint.size());
    k += hint;
    k += daten;
    return k.size() <= kHoechstRahmen && v->Sende(k);
}

void TTetherLink::Schliesse() {
    auto z = Z();
    // The first call does the work and further ones return at once, so the destructor may follow
    // an explicit close.
    if (!z || z->ende.exchange(true)) return;
    std::shared_ptr<TVerbindung> v;
    {
        std::lock_guard<std::mutex> l(z->m);
        v = z->conn;
        z->conn.reset();
    }
    if (v) {
        v->lokalGetrennt = true;
        // Has to go out before the shutdown below; it lets the partner tell the end of the program
        // from an unpairing.
        v->Sende(std::string(1, 'B'));
    }
    {
        std::lock_guard<std::mutex> l(z->m);
        // Shut down, not closed: this ends blocked reads, and each thread then closes its own
        // socket. Closing here would free numbers that are still in use.
        for (int fd : z->offen) ::shutdown(fd, SHUT_RDWR);
    }
    if (z->wecker[1] >= 0) {
        const char c = 1;
        [[maybe_unused]] const ssize_t n = ::write(z->wecker[1], &c, 1);
    }
    std::list<std::pair<std::thread, std::shared_ptr<std::atomic<bool>>>> faeden;
    {
        std::lock_guard<std::mutex> l(z->m);
        // Moved out and joined without the lock, because the threads need m to finish.
        faeden.swap(z->faeden);
    }
    for (auto& f : faeden) f.first.join();
    // Threads started by those that ended meanwhile.
    {
        std::lock_guard<std::mutex> l(z->m);
        // The listening thread may have started one more after the first swap. It has ended by
        // now, so this second round is the last.
        faeden.swap(z->faeden);
    }
    for (auto& f : faeden) f.first.join();
    // Only now, after the joins, can no thread queue anything new.
    RemoveQueuedCalls(z.get());
    // Closed after the joins, since the listening thread waits on this socket and on the pipe.
    if (z->lauschFd >= 0) ::close(z->lauschFd);
    for (int w : z->wecker)
        if (w >= 0) ::close(w);
    z->lauschFd = z->wecker[0] = z->wecker[1] = -1;
}
