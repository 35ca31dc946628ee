// An asynchronous TCP client: the host look-up and the connect run on a worker thread of the
// connection, so the UI thread never waits for the name service or the peer; the connect's
// outcome, every received piece and the end of the connection arrive as calls on the UI thread
// (through its call queue, platform/rtl/mainthread.h). Sending, pausing and closing are for the
// UI thread. The delivery of received data can be paused: the worker then stops reading, and the
// peer is held back by TCP itself.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Why a connect failed (0: it stands).
enum enumTcpFehler : int {
    eTcpOk = 0,
    eTcpHostUnbekannt = 1,  // the host name does not resolve
    eTcpVerbindung = 2,     // no peer answered on the port, or the connect was refused
    eTcpPort = 3,           // the port is no number of 1..65535 and no known service name
};

class TTcpClient {
public:
    // All three are called on the UI thread, never after Schliesse or the destructor.
    struct TEreignisse {
        // The connect's outcome: eTcpOk, or why it failed (the client is closed again then).
        std::function<void(enumTcpFehler fehler)> Verbunden;
        // One received piece as it came from the socket (at most 4096 bytes).
        std::function<void(std::string_view daten)> Daten;
        // The peer or the network ended the connection (not called after Schliesse).
        std::function<void()> Geschlossen;
    };

    TTcpClient();
    ~TTcpClient();
    TTcpClient(const TTcpClient&) = delete;
    TTcpClient& operator=(const TTcpClient&) = delete;

    // Starts the look-up of `host` and the connect to `port` (a number or a service name such as
    // "telnet"); closes a connection of this object first. Answers at once: false when host or
    // port are empty (nothing is started then). UI thread.
    bool Verbinde(const std::string& host, const std::string& port, TEreignisse ereignisse);
    // True once the connect succeeded and until the connection ends or is closed. Any thread.
    bool Verbunden() const;
    // True from Verbinde until the connect's outcome, while it is still under way. Any thread.
    bool Verbindet() const;
    // Sends all bytes (waits at most 2 s for room in the send buffer); false when not connected
    // or the peer is gone. UI thread.
    bool Sende(std::string_view daten);
    // Holds back / restarts the delivery of received data. UI thread.
    void Pause();
    void Fortsetzen();
    bool Pausiert() const;
    // Ends the connection and the worker; no event of it runs afterwards. UI thread.
    void Schliesse();

    // Received bytes that the UI thread has not taken yet; the worker stops reading above 1 MB,
    // so a busy UI thread holds the peer back instead of filling the memory. Any thread.
    std::size_t Ausstehend() const;

private:
    struct TZustand;
    std::shared_ptr<TZustand> z_;
};
