// A small HTTP server on 127.0.0.1 for tests: each path answers with a status, its reason phrase
// (none, as HTTP/2 sends it, with OhneGrund), extra header lines and a body; every request is kept
// (head and body). A path is matched without its query unless the full path is set. One connection
// at a time, closed after the answer. An answer may announce more than it sends (LaengeAngabe: a
// short answer), stall after its head (HaengtMs) or trickle its body in blocks (Block, BlockPauseMs).
// A page set as "POST /pfad" answers only that method; a page set with SetzeMitKeks answers only a
// request that sends that cookie.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kvtest {

class HttpServer {
public:
    struct Antwort {
        int Status = 200;
        std::string Body;
        std::string Kopf;  // further header lines, each ending in "\r\n"
        int VerzoegerungMs = 0;
        std::string Grund = "OK";
        bool OhneGrund = false;
        long long LaengeAngabe = -1;  // the Content-Length sent; -1: the body's own
        int HaengtMs = 0;             // waits this long after the head before the body
        size_t Block = 0;             // >0: the body goes out in blocks of this size ...
        int BlockPauseMs = 0;         // ... with this pause after each
    };

    HttpServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int ja = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &ja, sizeof ja);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 8);
        socklen_t l = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &l);
        port_ = ntohs(a.sin_port);
        lauf_ = std::thread([this] { Lauf(); });
    }
    ~HttpServer() {
        ende_ = true;
        lauf_.join();
        ::close(fd_);
    }
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    void Setze(const std::string& pfad, Antwort a) {
        std::lock_guard<std::mutex> g(m_);
        seiten_[pfad] = std::move(a);
    }
    // The answer of `pfad` (without query) to a request whose Cookie header holds `keks`.
    void SetzeMitKeks(const std::string& pfad, const std::string& keks, Antwort a) {
        std::lock_guard<std::mutex> g(m_);
        keksSeiten_[pfad] = {keks, std::move(a)};
    }
    std::string Basis() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<std::string> Anfragen() const {
        std::lock_guard<std::mutex> g(m_);
        return anfragen_;
    }

private:
    static bool Sende(int c, const std::string& text) {
        size_t gesendet = 0;
        while (gesendet < text.size()) {
            const ssize_t n = ::send(c, text.data() + gesendet, text.size() - gesendet, MSG_NOSIGNAL);
            if (n <= 0) return false;
            gesendet += size_t(n);
        }
        return true;
    }

    void Lauf() {
        while (!ende_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            std::string kopf;
            char buf[4096];
            while (kopf.find("\r\n\r\n") == std::string::npos) {
                pollfd q{c, POLLIN, 0};
                if (::poll(&q, 1, 2000) <= 0) break;
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                kopf.append(buf, size_t(n));
            }
            // The body of a POST, as long as its Content-Length says.
            if (const size_t ende = kopf.find("\r\n\r\n"); ende != std::string::npos) {
                size_t laenge = 0;
                for (const char* k : {"Content-Length: ", "content-length: "})
                    if (const size_t p = kopf.find(k); p != std::string::npos && p < ende)
                        laenge = size_t(std::stoul(kopf.substr(p + std::string(k).size())));
                while (kopf.size() < ende + 4 + laenge) {
                    pollfd q{c, POLLIN, 0};
                    if (::poll(&q, 1, 2000) <= 0) break;
                    const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                    if (n <= 0) break;
                    kopf.append(buf, size_t(n));
                }
            }
            const size_t a = kopf.find(' '), b = kopf.find(' ', a + 1);
            const std::string pfad = a == std::string::npos || b == std::string::npos ? "" : kopf.substr(a + 1, b - a - 1);
            Antwort w{404, "nicht da", "", 0};
            w.Grund = "Not Found";
            {
                std::lock_guard<std::mutex> g(m_);
                anfragen_.push_back(kopf);
                const std::string methode = kopf.substr(0, a == std::string::npos ? 0 : a);
                const size_t keks = kopf.find("\r\nCookie: ");
                const std::string keksZeile =
                    keks == std::string::npos ? std::string() : kopf.substr(keks + 10, kopf.find("\r\n", keks + 2) - keks - 10);
                if (auto k = keksSeiten_.find(pfad.substr(0, pfad.find('?')));
                    k != keksSeiten_.end() && !keksZeile.empty() && keksZeile.find(k->second.first) != std::string::npos)
                    w = k->second.second;
                else if (auto m = seiten_.find(methode + " " + pfad.substr(0, pfad.find('?'))); m != seiten_.end())
                    w = m->second;
                else if (auto it = seiten_.find(pfad); it != seiten_.end())
                    w = it->second;
                else if (auto it2 = seiten_.find(pfad.substr(0, pfad.find('?'))); it2 != seiten_.end())
                    w = it2->second;
            }
            for (int t = 0; t < w.VerzoegerungMs && !ende_; t += 10) ::usleep(10000);
            const std::string kopfText =
                "HTTP/1.1 " + std::to_string(w.Status) + (w.OhneGrund ? "" : " " + w.Grund) + "\r\nContent-Length: " +
                std::to_string(w.LaengeAngabe >= 0 ? size_t(w.LaengeAngabe) : w.Body.size()) +
                "\r\nConnection: close\r\n" + w.Kopf + "\r\n";
            bool offen = Sende(c, kopfText);
            for (int t = 0; offen && t < w.HaengtMs && !ende_; t += 10) ::usleep(10000);
            const size_t block = w.Block > 0 ? w.Block : std::max<size_t>(w.Body.size(), 1);
            for (size_t von = 0; offen && von < w.Body.size() && !ende_; von += block) {
                offen = Sende(c, w.Body.substr(von, block));
                for (int t = 0; offen && t < w.BlockPauseMs && !ende_; t += 5) ::usleep(5000);
            }
            ::close(c);
        }
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> ende_{false};
    mutable std::mutex m_;
    std::map<std::string, Antwort> seiten_;
    std::map<std::string, std::pair<std::string, Antwort>> keksSeiten_;
    std::vector<std::string> anfragen_;
    std::thread lauf_;
};

}  // namespace kvtest
