// A small passive FTP server on 127.0.0.1 for tests: one account, files held in memory, the
// commands USER, PASS, TYPE, PASV, REST, RETR, SIZE, CWD, PWD and QUIT (others answer 502). Every
// command line is kept. The next `Fehlschlaege` RETRs send half the file and end with 451.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kvtest {

// One background thread accepts clients and serves them one after the other. The test's thread
// shares the files and the command list with it under m_, and the stop flag and the failure
// counter as atomics.
class FtpServer {
public:
    FtpServer(std::string user, std::string pw) : user_(std::move(user)), pw_(std::move(pw)) {
        // The port is known before the thread starts, so Host is valid as soon as the object
        // exists.
        fd_ = Lausche(port_);
        lauf_ = std::thread([this] { Lauf(); });
    }
    ~FtpServer() {
        // The flag must be set before the join, since the thread's loops end only by it. The
        // listening socket is closed last because the thread accepts on it until then.
        ende_ = true;
        lauf_.join();
        ::close(fd_);
    }
    FtpServer(const FtpServer&) = delete;
    FtpServer& operator=(const FtpServer&) = delete;

    // The path must begin with "/", as the session turns every requested name into such a path
    // before the look-up. An existing file is replaced.
    void Setze(const std::string& pfad, std::string inhalt) {
        std::lock_guard<std::mutex> g(m_);
        dateien_[pfad] = std::move(inhalt);
    }
    void SetzeFehlschlaege(int n) { fehlschlaege_ = n; }
    std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
    // Returns a copy made under the lock, because the session may append commands at the same
    // time.
    std::vector<std::string> Befehle() const {
        std::lock_guard<std::mutex> g(m_);
        return befehle_;
    }

private:
    // The port is left at 0 for the bind, so the system picks a free one, which getsockname then
    // reads back. Serves the control connection and each PASV alike.
    static int Lausche(int& port) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        int ja = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &ja, sizeof ja);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd, 4);
        socklen_t l = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &l);
        port = ntohs(a.sin_port);
        return fd;
    }
    // Repeats until everything is sent, as send may take only a part. If the client is gone it
    // gives up quietly, without a SIGPIPE that would end the test program.
    static void Sende(int c, const std::string& s) {
        size_t g = 0;
        while (g < s.size()) {
            const ssize_t n = ::send(c, s.data() + g, s.size() - g, MSG_NOSIGNAL);
            if (n <= 0) return;
            g += size_t(n);
        }
    }
    // Gives -1 when nobody connects in time, so that Lauf can look at the stop flag between two
    // attempts.
    static int Annehmen(int fd, int ms) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0) return -1;
        return ::accept(fd, nullptr, nullptr);
    }

    // Handles one control connection until QUIT, its end or the stop flag. Login, folder, restart
    // offset and data socket are local, so the next client starts afresh.
    void Sitzung(int c) {
        Sende(c, "220 bereit\r\n");
        std::string puffer, cwd = "/", user;
        bool drin = false;
        long long rest = 0;
        int daten = -1;
        char buf[1024];
        while (!ende_) {
            // Takes one full line per round. Several commands received together stay in the buffer
            // and are handled in turn; half a line waits for its rest.
            const size_t nl = puffer.find("\r\n");
            if (nl == std::string::npos) {
                pollfd q{c, POLLIN, 0};
                if (::poll(&q, 1, 50) <= 0) continue;
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                puffer.append(buf, size_t(n));
                continue;
            }
            const std::string zeile = puffer.substr(0, nl);
            puffer.erase(0, nl + 2);
            {
                std::lock_guard<std::mutex> g(m_);
                // Recorded before it is evaluated, so refused and unknown commands are listed too.
                befehle_.push_back(zeile);
            }
            const std::string cmd = zeile.substr(0, zeile.find(' '));
            // Everything after the first space is the argument, so file names may contain spaces.
            const std::string arg = zeile.find(' ') == std::string::npos ? "" : zeile.substr(zeile.find(' ') + 1);
            // With the folder "/d", the name "x" becomes "/d/x"; with "/" it becomes "/x".
            // Absolute names stay as they are, and ".." is not resolved.
            auto pfad = [&](const std::string& a) {
                if (!a.empty() && a[0] == '/') return a;
                return cwd + (cwd.back() == '/' ? "" : "/") + a;
            };
            if (cmd == "USER") {
                user = arg;
                Sende(c, "331 Passwort\r\n");
            } else if (cmd == "PASS") {
                // Uses the name of the last USER, so the order USER, PASS matters.
                drin = user == user_ && arg == pw_;
                Sende(c, drin ? "230 drin\r\n" : "530 falsch\r\n");
            } else if (cmd == "QUIT") {
                Sende(c, "221 tschuess\r\n");
                break;
            } else if (!drin) {
                Sende(c, "530 erst anmelden\r\n");
            } else if (cmd == "PWD") {
                Sende(c, "257 \"" + cwd + "\"\r\n");
            } else if (cmd == "CWD") {
                // Any folder is accepted, since only full file paths are stored and there is no
                // list of folders to check against.
                cwd = pfad(arg);
                Sende(c, "250 ok\r\n");
            } else if (cmd == "TYPE") {
                Sende(c, "200 Typ " + arg + "\r\n");
            } else if (cmd == "PASV") {
                int p = 0;
                // A second PASV replaces the data socket of the first.
                if (daten >= 0) ::close(daten);
                daten = Lausche(p);
                // The port is sent as two bytes: 40000 becomes 156,64, as 156 * 256 + 64 = 40000.
                Sende(c, "227 Passiv (127,0,0,1," + std::to_string(p / 256) + "," + std::to_string(p % 256) + ")\r\n");
            } else if (cmd == "REST") {
                // Only remembered here; the next RETR that reaches its transfer uses it up.
                rest = std::stoll(arg);
                Sende(c, "350 ab " + arg + "\r\n");
            } else if (cmd == "SIZE" || cmd == "RETR") {
                std::string inhalt;
                bool da;
                {
                    std::lock_guard<std::mutex> g(m_);
                    auto it = dateien_.find(pfad(arg));
                    da = it != dateien_.end();
                    // Copied under the lock, so that a slow transfer does not hold up Setze.
                    if (da) inhalt = it->second;
                }
                if (!da) {
                    Sende(c, "550 nicht da\r\n");
                } else if (cmd == "SIZE") {
                    Sende(c, "213 " + std::to_string(inhalt.size()) + "\r\n");
                } else if (daten < 0) {
                    Sende(c, "425 erst PASV\r\n");
                } else {
                    // After REST 4 a file of 10 bytes yields its last 6. An offset at or beyond
                    // the end yields an empty part.
                    const std::string teil = rest < (long long)inhalt.size() ? inhalt.substr(size_t(rest)) : "";
                    rest = 0;
                    Sende(c, "150 Daten (" + std::to_string(teil.size()) + " bytes)\r\n");
                    const int d = Annehmen(daten, 2000);
                    const bool scheitert = fehlschlaege_ > 0;
                    if (scheitert) --fehlschlaege_;
                    if (d >= 0) {
                        // The half is taken from the part after the offset and rounded down: of 7
                        // bytes 3 are sent.
                        Sende(d, scheitert ? teil.substr(0, teil.size() / 2) : teil);
                        ::close(d);
                    }
                    ::close(daten);
                    // A PASV serves one transfer; a further RETR without a new one gets 425.
                    daten = -1;
                    Sende(c, scheitert ? "451 abgebrochen\r\n" : "226 fertig\r\n");
                }
            } else {
                Sende(c, "502 nicht hier\r\n");
            }
        }
        // Closes a data socket that was opened by PASV but not used by a RETR.
        if (daten >= 0) ::close(daten);
        ::close(c);
    }

    void Lauf() {
        while (!ende_) {
            // The short wait keeps the destructor from hanging when no client comes. Clients
            // arriving during a session wait in the socket's queue.
            const int c = Annehmen(fd_, 20);
            if (c >= 0) Sitzung(c);
        }
    }

    std::string user_, pw_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> ende_{false};
    std::atomic<int> fehlschlaege_{0};
    // Guards dateien_ and befehle_; mutable so that the const method Befehle can lock it.
    mutable std::mutex m_;
    std::map<std::string, std::string> dateien_;
    std::vector<std::string> befehle_;
    std::thread lauf_;
};

}  // namespace kvtest
