// A small TCP server on 127.0.0.1 for tests, such as a telnet-like cluster node: it accepts one
// client at a time, keeps every byte it receives, sends what the test gives it (in pieces of the
// test's choice) and can end the connection from its side; until the test gives it something it
// accepts and never answers. All operations may be called from the test's thread while the server runs its own.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace kvtest {

class TcpServer {
public:
    TcpServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int ja = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &ja, sizeof ja);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 4);
        socklen_t l = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &l);
        port_ = ntohs(a.sin_port);
        lauf_ = std::thread([this] { Lauf(); });
    }
    ~TcpServer() {
        ende_ = true;
        lauf_.join();
        if (client_ >= 0) ::close(client_);
        ::close(fd_);
    }
    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;

    int Port() const { return port_; }
    // Queues bytes for the client; each call goes out as one send.
    void Sende(std::string daten) {
        std::lock_guard<std::mutex> g(m_);
        ausgang_.push_back(std::move(daten));
    }
    // Ends the current connection from the server's side (after what is queued went out).
    void Trenne() { trennen_ = true; }
    // Every byte received since the start (or the last Leere).
    std::string Empfangen() const {
        std::lock_guard<std::mutex> g(m_);
        return eingang_;
    }
    void Leere() {
        std::lock_guard<std::mutex> g(m_);
        eingang_.clear();
    }
    bool HatClient() const { return verbunden_; }
    int Verbindungen() const { return anzahl_; }
    // Waits up to ms for the received bytes to contain `text`.
    bool WarteAuf(const std::string& text, int ms = 5000) const {
        const auto bis = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < bis) {
            if (Empfangen().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

private:
    void Lauf() {
        char buf[8192];
        while (!ende_) {
            if (client_ < 0) {
                pollfd p{fd_, POLLIN, 0};
                if (::poll(&p, 1, 10) <= 0) continue;
                client_ = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
                if (client_ >= 0) {
                    verbunden_ = true;
                    ++anzahl_;
                }
                continue;
            }
            const bool trennen = trennen_;  // taken before the queue: what was queued first goes out
            std::deque<std::string> raus;
            {
                std::lock_guard<std::mutex> g(m_);
                raus.swap(ausgang_);
            }
            bool weg = false;
            for (const std::string& s : raus) {
                std::size_t gesendet = 0;
                while (gesendet < s.size() && !weg) {
                    const ssize_t n = ::send(client_, s.data() + gesendet, s.size() - gesendet, MSG_NOSIGNAL);
                    if (n <= 0) weg = true;
                    else gesendet += std::size_t(n);
                }
            }
            pollfd p{client_, POLLIN, 0};
            if (!weg && ::poll(&p, 1, raus.empty() ? 5 : 0) > 0) {
                const ssize_t n = ::recv(client_, buf, sizeof buf, 0);
                if (n <= 0) weg = true;
                else {
                    std::lock_guard<std::mutex> g(m_);
                    eingang_.append(buf, std::size_t(n));
                }
            }
            if (weg || trennen) {
                ::close(client_);
                client_ = -1;
                verbunden_ = false;
                trennen_ = false;
            }
        }
    }

    int fd_ = -1, client_ = -1, port_ = 0;
    std::atomic<bool> ende_{false}, trennen_{false}, verbunden_{false};
    std::atomic<int> anzahl_{0};
    mutable std::mutex m_;
    std::deque<std::string> ausgang_;
    std::string eingang_;
    std::thread lauf_;
};

}  // namespace kvtest
