// The serial port table: ten port objects, one per device kind (1 CAT, 2 GPS, 3 TNC, 4 rotor,
// 5 WinKeyer, 6 serial-line keyer, 7 CW keying over CAT, 8 to 10 not used). A port opens its COM
// port directly (termios, with its own receive thread) or through the comm component, writes byte
// strings and hands each arrival, on the UI thread, to the device that owns the entry.
#pragma once

#include "foundation/ssobject.h"
#include "platform/rtl/threads.h"
#include "platform/serial/serial_kanal.h"

#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>

class TComm;
class TRS232Object;

// The device that owns a port entry (CAT 1, GPS 2, TNC 3, rotor 4). Bound with SetEmpfaenger by the
// device's own module; a port without one keeps what arrives in its receive buffer.
class IPortEmpfaenger {
public:
    virtual ~IPortEmpfaenger() = default;
    // UI thread, from the port's receive handling: the new data stand at the end of
    // port.strRs232Rx; the device reads and shortens the buffer itself.
    virtual void Empfangen(TRS232Object& port) = 0;
};

// The line-settings flag word of a port entry (the system interface's bit values): from 0x0001 by
// make and supply for entries 1 and 2, the handshake letter, the fixed masks of entries 4 to 6 and
// the explicit RTS and DTR control. `bolvcc` is set when entry 1 took the supply bits. Pure.
Cardinal RS232LineFlags(Byte eigNr, Byte bytTrxManufact, bool bolVcc, Byte brts, Byte bdtr, AnsiChar handshake,
                      bool* bolvcc = nullptr);

// The device path of COM port n: the text value "COM<n>" under the program's key
// "…\Schnittstellen" of the registry, else "/dev/ttyS<n-1>". UI thread.
std::string ComPortPfad(Byte n);

// "h" followed by two upper-case hex digits per byte, or the text itself when it holds a "$".
AnsiString ProtokollForm(const AnsiString& s);
// "#" and the decimal value for every byte.
AnsiString DezimalForm(const AnsiString& s);

class TEventThread_std;

class TRS232Object : public Tssobject {
public:
    explicit TRS232Object(Byte _EigRS232Nr);
    ~TRS232Object() override;

    Byte eigRS232Nr = 0;
    Byte wandleStringTyp = 0;
    Integer MAX_TIME_OUT = 10;
    Integer readwrite_timeout = 1000;
    bool stopped = false;
    bool bolInOpenRs232 = false;
    bool mcatcomm2 = false;
    AnsiString strRs232Rx;
    bool bolTimeOut = false;
    bool bolOpenRs232 = false;
    Byte bytcomport = 0;
    TComm* catcomm2 = nullptr;

    // All operations below: UI thread. `standardflags` other than 0 replaces the flag word of the
    // rule; 0 for `_Datenbit`, `_Paritaet` and `_Handshake` keeps the port's defaults.
    String OpenRs232(bool _catcomm2, Byte bytTrxManufact, Byte _wandleStringTyp, Byte _bytComPort, Cardinal dworBaudrate,
                     bool bolVcc, bool bol1sb, Byte brts, Byte bdtr, Cardinal standardflags, Byte _Datenbit,
                     AnsiChar _Paritaet, AnsiChar _Handshake);
    void CloseRs232();
    void Stop();
    Word InQueRs232();
    void ClrRS232Rx();
    void SetEventhndRxFinish();
    void WriteStringRS232(const AnsiString& strTmp);
    void WaitForFinish();
    bool GetRTS();
    bool GetDTR();
    void SetRTS(bool Value);
    void SetDTR(bool Value);
    void ssProt(const String& s, bool erzwingen = false) override;
    void eventread(Integer n);
    AnsiString readstringrs232(Integer n);

    // The device that takes this entry's arrivals (none: they stay in the buffer). UI thread.
    void SetEmpfaenger(IPortEmpfaenger* e) { empfaenger_ = e; }
    IPortEmpfaenger* Empfaenger() const { return empfaenger_; }
    // The line flag word and the channel of the last direct open, for the status and tests.
    Cardinal LineFlags() const { return flags_; }
    ISeriellerKanal* Kanal() const { return kanal_.get(); }

    // Largest receive buffer kept; older data are dropped first.
    static constexpr size_t kMaxRx = 65536;

private:
    friend class TEventThread_std;
    String OpenKomponente(Byte make, Byte port, Cardinal baud, bool bol1sb, Byte brts, Byte bdtr, Cardinal flags,
                          Byte datenbit, AnsiChar paritaet);
    String OpenDirekt(Byte make, Byte port, Cardinal baud, bool bol1sb, Cardinal flags, Byte datenbit, AnsiChar paritaet);
    void BeendeThread();
    void Prot(const String& s) { ssProt(IntToStr(eigRS232Nr) + s); }

    IPortEmpfaenger* empfaenger_ = nullptr;
    std::unique_ptr<ISeriellerKanal> kanal_;
    std::unique_ptr<TEventThread_std> thread_;
    TEvent hndRxFinish_{false, false};
    Cardinal flags_ = 0;
};

// TEventThread_std: the receive thread of a directly opened port. It waits for received bytes
// (in the `alt` mode in 100 ms slices) and hands each arrival to the UI thread, where the port's
// eventread runs; it waits for that hand-over, which a close abandons.
class TEventThread_std : public TThread {
public:
    // UI thread.
    TEventThread_std(TRS232Object& port, bool alt);
    ~TEventThread_std() override;
    // UI thread: ends the thread within a slice, also while it waits for a hand-over.
    void Beende();
    const bool alt;

protected:
    void Execute() override;

private:
    struct Uebergabe {
        bool fertig = false;
        bool abbruch = false;
    };
    // Shared with the queued hand-over, which may outlive the thread object when its handler
    // closes the port.
    struct Sync {
        std::mutex m;
        std::condition_variable cv;
        bool schliesst = false;
        std::shared_ptr<Uebergabe> aktuell;
    };
    TRS232Object& port_;
    int weck_[2] = {-1, -1};  // the close signal: a pipe the thread polls beside the port
    std::shared_ptr<Sync> s_ = std::make_shared<Sync>();
};

// Ten port objects, entries 1 to 10 (index 0 unused); made and freed by the module.
extern std::array<TRS232Object*, 11> RS232Objekte;
// The first open entry (1 to 10) on COM port n; 0 when none. UI thread.
Byte FindOpenRs232(Byte n);
// The same search under the name the keyers use.
inline Byte FindeOffenenPort(Byte n) { return FindOpenRs232(n); }

// Waits up to ms for the event while the program's messages and the threads' hand-overs keep
// running; true when it came. UI thread.
bool WarteMitNachrichten(TEvent& e, Integer ms);
// Lets the application handle what waits (window messages and the threads' hand-overs). UI thread.
void VerarbeiteNachrichten();

// TQPCCounter: the high-resolution timer for short busy waits (10 µs units). UI thread.
class TQPCCounter : public TObject {
public:
    TQPCCounter();
    void Start();
    void Stop();
    // Busy-waits t × 10 µs; with MitUnterbrechung the messages are handled in every round.
    void Delay(Cardinal t, bool MitUnterbrechung);
    Int64 FStart = 0, FStop = 0, FFrequency = 0;
    double FWaitTime = 0;
    bool FSuccess = false;
};
