// The packet-radio TNC as one of the cluster link's sources. It owns nothing of the serial line:
// the port object reserved for the TNC (entry 3 of the port table) opens the COM port with the TNC
// settings of the cluster setup, its receive thread fills the receive buffer, and each arrival
// holding a CR comes here, on the UI thread, as one line for the link. Lines to the TNC go out with
// their command prefix and control characters turned into bytes and a CR behind them.
#pragma once

#include "cluster/cluster_link_quellen.h"
#include "core/settings/setup_cluster.h"
#include "devices/link/rs232.h"
#include "foundation/ssobject.h"

// The TNC settings of the cluster setup, mapped as the port's open takes them. Pure.
struct TTNCLeitung {
    Byte comport = 0;
    Cardinal baud = 19200;
    Byte datenbit = 8;
    AnsiChar paritaet = 'k', handshake = 'k';
    bool einStopbit = false;
    bool komponente = true;  // through the comm component (the setting "commfast" clear)
};
TTNCLeitung TNCLeitungAus(const ToSetupClusterSonst& s);

// A line as it goes to the TNC, without its CR: a leading "ESC" (any case) becomes the ESC
// character with the rest trimmed, "^" + letter the letter's control character, "^@" NUL, "^"
// before anything else vanishes, a final "^" stays. Pure.
AnsiString TNCZeile(const AnsiString& s);

class TTNCSS final : public Tssobject, public IClusterQuelle, public IPortEmpfaenger {
public:
    // Codes of commerror after a failed open.
    static constexpr Byte kKeinPort = 10, kPortFehler = 11, kTimeout = 12;

    // `eingang` outlives the source (the link owns it). Binds itself as port 3's receiver while it
    // lives. UI thread.
    explicit TTNCSS(IClusterLinkEingang& eingang);
    ~TTNCSS() override;

    // All operations: UI thread.
    bool isOpen() const;
    bool Open();
    void Close(bool Verzoegerung);
    // Sends one line and CR; false when the port is closed, the line empty or a send under way.
    bool Sende(const AnsiString& s);
    // Takes one line from the port's receive buffer and hands it to the link; the rest waits for
    // the port's next arrival.
    void ReadTNCAnswer();
    Byte hasCommError() const;
    void ssProt(const String& s, bool erzwingen = false) override;

    // The source interface of the link. The TNC is neither paused nor stopped with the telnet
    // sessions: it keeps its line until it is closed.
    bool open() override { return Open(); }
    void close(bool verzoegert) override { Close(verzoegert); }
    void stop() override {}
    bool isopen() override { return isOpen(); }
    bool sende(const AnsiString& s) override { return Sende(s); }
    void anhalten(bool) override {}
    Byte commerror() override { return hasCommError(); }

    // The port's arrival (UI thread): the port calls it only when its buffer holds a CR.
    void Empfangen(TRS232Object& port) override;

    bool bolbeimsenden = false;

private:
    TRS232Object* Port() const;
    IClusterLinkEingang& eingang_;
};
