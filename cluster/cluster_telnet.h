// The telnet connection to a cluster node (TTelnetSysSS) and the cluster session on top of it
// (TTelnetSS): the node entry of the cluster settings taken apart, the login lines sent as soon as
// the connection stands, the node's option requests refused, and every received piece handed to
// the session's owner. The cluster link owns the two sessions and decides when they open, pause,
// resume, close or stop. Everything here runs on the UI thread: the connection's events arrive
// there through the UI thread's call queue.
#pragma once

#include "core/settings/setup_common.h"
#include "entry/panes/cluster_dienste.h"
#include "foundation/ssobject.h"
#include "platform/sys/tcp_client.h"
#include "platform/sys/telnet_filter.h"

#include <functional>
#include <memory>
#include <vector>

// A node entry taken apart: "CALL;host:port;comment", "host:port" or a bare host (port "telnet").
struct TTelnetKnoten {
    AnsiString host, port;
};
// False when the entry is empty, its host holds a blank or its port is no number of 1..65535.
// The entry of the retired node is replaced by its successor's first.
bool TelnetKnotenAus(const String& eintrag, TTelnetKnoten& k);

// The login lines as they go out, each with CR LF: a line of exactly 20 characters ending in "+"
// (not line 10) goes on with the next line, empty lines are left out. `nummer` gets the number of
// the first line of each sent line (for the protocol, which never holds the lines themselves).
std::vector<AnsiString> TelnetAnmeldeZeilen(const Arr1<AnsiString, 10>& zeilen, std::vector<int>* nummer = nullptr);

// One telnet connection (number 1..10).
class TTelnetSysSS : public Tssobject {
public:
    explicit TTelnetSysSS(Byte nr) : eigTelnetNr(nr) {}

    // Starts the look-up and the connect; answers whether the connection stands already (never at
    // once: commerror 3 then, the outcome follows as OnVerbunden or commerror 1/2). `fehlerbox`:
    // a host that does not resolve is shown in a box (the user asked for the connection).
    bool init(const AnsiString& host, const AnsiString& port, bool fehlerbox);
    bool isconnected() const { return client_.Verbunden(); }
    // A connect started and not yet answered.
    bool verbindet() const { return client_.Verbindet(); }
    // Sends `s` as it is (a 0xFF byte doubled, as telnet wants it); false when not connected.
    bool schreibe(const AnsiString& s);
    void close();
    void pause() { client_.Pause(); }
    void resume() { client_.Fortsetzen(); }
    bool pausiert() const { return client_.Pausiert(); }
    std::size_t ausstehend() const { return client_.Ausstehend(); }
    void ssProt(const String& s, bool erzwingen = false) override;

    // UI thread: the connection stands / a received piece (without telnet commands) / the node
    // or the network ended it. Set by the session.
    std::function<void()> OnVerbunden;
    std::function<void(const AnsiString& stueck)> OnDaten;
    std::function<void()> OnGeschlossen;

    Byte eigTelnetNr;

private:
    TTcpClient client_;
    TTelnetFilter filter_;
    AnsiString host_, port_;
    bool fehlerbox_ = false;
};

// One cluster session, telnet 1 or 2.
class TTelnetSS : public Tssobject {
public:
    explicit TTelnetSS(Byte nr);

    bool isopen() const { return verbindung_.isconnected(); }
    // Reads the node entry (Sonst.Telnet1Host / Telnet2Host) and connects; an open session is
    // closed first. `nutzerVerlangt`: a host that does not resolve is shown in a box (the program's
    // automatic start leaves the box out: commerror 2 and the protocol only).
    void open(bool nutzerVerlangt = true);
    // Sends `s` as it is when the session is open and not stopped; true when it went out. The
    // protocol keeps `s`, for a login line (`anmeldezeile` 1..10) only its number.
    bool sende(const AnsiString& s, int anmeldezeile = 0);
    // Sends the login lines (Tel1Init / Tel2Init); called when the connection stands.
    void Anmeldung();
    // Takes one received piece: dropped while stopped, else WM_APP+451/452 (code 2) for every form
    // and the piece to Empfaenger.
    void Empfang(const AnsiString& s);
    void pause() { verbindung_.pause(); }
    void resume() { verbindung_.resume(); }
    void close();
    // For good: nothing is sent or taken afterwards.
    void stop();
    Byte hasCommError() const { return commerror ? commerror : verbindung_.commerror; }
    void ssProt(const String& s, bool erzwingen = false) override;

    // The source of this session for the cluster link.
    enumDCD Quelle() const { return TelnetNr == 1 ? eDCD_Telnet1 : eDCD_Telnet2; }
    // Received bytes the connection holds and the UI thread has not taken yet.
    std::size_t Ausstehend() const { return verbindung_.ausstehend(); }

    // Called on the UI thread with every received piece (at most 4096 bytes, without telnet
    // commands, as it came: several lines, part of one or a line end alone). Set by the owner
    // (the cluster link's AuswertungClusterZeile); unset, pieces are dropped.
    std::function<void(const AnsiString& stueck)> Empfaenger;
    // Called on the UI thread when the node or the network ended the connection (not after close
    // or stop); the owner hands on a pending line then. Unset: nothing.
    std::function<void()> Getrennt;

    Byte TelnetNr;
    bool stopped = false;

private:
    TTelnetSysSS verbindung_;
};
