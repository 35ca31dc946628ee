// The serial line layer on termios: a channel to one serial device with its line settings, modem
// lines, queue count, purge and time-limited writes and reads. Three backends share the interface:
// a real tty, a pseudo-terminal (no modem lines, no baud pacing) and an in-process mock device for
// tests of line settings and control lines.
//
// Threads: a channel is driven by the thread that opened it (the UI thread of the port objects);
// EmpfangsFd, FehlerFd, EingangAnzahl and LeseFehler may also be called by one receive thread at the
// same time.
#pragma once

#include "platform/rtl/types.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

enum class TParitaet : Byte { Keine, Ungerade, Gerade, Mark, Space };
// DTR and RTS control of the line settings: off, on, handshake, toggle (RTS only).
enum class TLeitungsSteuerung : Byte { Aus, An, Handshake, Umschalten };

struct TLeitungsEinstellung {
    Cardinal Baud = 9600;  // any rate the driver takes; 0 keeps the line's current rate
    Byte Datenbits = 8;  // 5 to 8
    TParitaet Paritaet = TParitaet::Keine;
    bool ParitaetPruefen = false;  // received parity errors are checked
    Byte Stopbits = 1;             // 1 or 2
    bool CtsFluss = false;         // output held while CTS is low (with RTS handshake: RTS/CTS flow)
    TLeitungsSteuerung Dtr = TLeitungsSteuerung::An;
    TLeitungsSteuerung Rts = TLeitungsSteuerung::An;
    bool XonXoffAus = false;  // output obeys XON/XOFF
    bool XonXoffEin = false;  // input sends XON/XOFF
    bool operator==(const TLeitungsEinstellung&) const = default;
};

// The flag word of the line-settings record of the system interface (0x0001 binary, 0x0002 parity
// check, 0x0004 CTS flow, 0x0008 DSR flow, 0x0010/0x0020 DTR enable/handshake, 0x0100/0x0200
// XON/XOFF out/in, 0x1000/0x2000/0x3000 RTS enable/handshake/toggle) in termios terms. What
// termios has no form for (DSR flow, DTR handshake, RTS toggle) is left out and named in
// `ohneForm`; a DTR handshake leaves DTR on, an RTS toggle leaves RTS off. Pure.
void FlagsInEinstellung(Cardinal flags, TLeitungsEinstellung& e, std::vector<std::string>* ohneForm);

// Line errors as the error mask of the system interface.
inline constexpr Cardinal CE_RXOVER = 0x0001;    // input buffer overflow
inline constexpr Cardinal CE_OVERRUN = 0x0002;   // character lost in the receiver
inline constexpr Cardinal CE_RXPARITY = 0x0004;  // parity error
inline constexpr Cardinal CE_FRAME = 0x0008;     // framing error
inline constexpr Cardinal CE_BREAK = 0x0010;     // break received

class ISeriellerKanal {
public:
    virtual ~ISeriellerKanal() = default;
    // A descriptor that polls readable while received bytes wait; -1 when there is none.
    virtual int EmpfangsFd() const = 0;
    // A descriptor that polls readable while a line error waits without received bytes; -1 when
    // errors come only together with bytes (a tty) or not at all (a pseudo-terminal).
    virtual int FehlerFd() const = 0;
    // The line errors since the last call as the error mask (CE_*), and clears them; 0 when there
    // were none or the device cannot tell (a pseudo-terminal).
    virtual Cardinal LeseFehler() = 0;
    // Applies the line settings (the modem lines follow Dtr and Rts); false with the reason.
    virtual bool Einstellen(const TLeitungsEinstellung& e, std::string& fehler) = 0;
    virtual const TLeitungsEinstellung& Einstellung() const = 0;
    // Bytes waiting in the driver's input queue; -1 when it cannot be read.
    virtual int EingangAnzahl() = 0;
    // Discards what waits in the input and/or output queue.
    virtual void Verwerfen(bool eingang, bool ausgang) = 0;
    // Writes within the time limit; the bytes written (fewer on time-out), -1 on an error.
    virtual int Schreibe(std::string_view daten, int grenzeMs) = 0;
    // Reads up to n bytes, waiting at most grenzeMs for the first; the bytes read, -1 on an error.
    virtual int Lies(char* ziel, size_t n, int grenzeMs) = 0;
    // Raises or drops a control line at once; false when the device refuses.
    virtual bool SetzeDTR(bool an) = 0;
    virtual bool SetzeRTS(bool an) = 0;
    // The control lines as last set.
    virtual bool DTR() const = 0;
    virtual bool RTS() const = 0;
};

// Opens the serial device at `pfad`, exclusive (TIOCEXCL and a lock on the device, so that a second
// open fails, in this process too), non-blocking, without becoming the controlling terminal.
// "mock:" + a name opens the mock device of that name (TMockGeraet). Paths other than an absolute
// one below "/dev/" without ".." are refused. Null with the reason in `fehler`.
std::unique_ptr<ISeriellerKanal> OeffneSeriellenKanal(const std::string& pfad, std::string& fehler);

// The device side of a mock channel, for tests: created by the test under a name, opened by a
// port as "mock:" + the name (one open at a time). It shows the settings and lines the port gave
// and carries bytes both ways through a socket pair. Any thread.
class TMockGeraet {
public:
    explicit TMockGeraet(std::string name);
    ~TMockGeraet();
    TMockGeraet(const TMockGeraet&) = delete;
    TMockGeraet& operator=(const TMockGeraet&) = delete;

    const std::string& Pfad() const { return pfad_; }
    // Bytes the device sends to the port.
    void Sende(std::string_view daten);
    // What the port wrote since the last call, waiting up to grenzeMs for at least `mindestens` bytes.
    std::string Empfange(size_t mindestens, int grenzeMs);
    TLeitungsEinstellung Einstellung() const;
    bool DTR() const;
    bool RTS() const;
    bool Offen() const;
    // Raises line errors (CE_* bits) that the port reads with its next LeseFehler; they add up
    // until then.
    void MeldeFehler(Cardinal maske);

    // One switching of a control line by the port (SetzeDTR, SetzeRTS), with the moment it came.
    struct TFlanke {
        bool rts = false;  // false: DTR
        bool an = false;
        std::chrono::steady_clock::time_point zeit;
    };
    // The switchings since the last call, oldest first, and forgets them.
    std::vector<TFlanke> Flanken();

    struct Zustand;

private:
    std::string pfad_;
    std::shared_ptr<Zustand> z_;
};
