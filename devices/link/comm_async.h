// TComm: the asynchronous comm component. It owns one COM port; its watch thread waits for comm
// events and hands each one to the UI thread, where the component raises its events; the thread
// waits for the handshake of one hand-over before it makes the next. Every operation is called on
// the UI thread; the events run there too.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/threads.h"
#include "platform/serial/serial_kanal.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

enum TBaudRate {
    cbr110, cbr300, cbr600, cbr1200, cbr2400, cbr4800, cbr9600, cbr14400, cbr19200, cbr38400, cbr56000, cbr57600,
    cbr115200, cbr128000, cbr256000
};
enum TParity { cpNONE, cpODD, cpEVEN, cpMARK, cpSPACE };
// csbONE5 has no termios form: it sends two stop bits.
enum TStopBits { csbONE, csbONE5, csbTWO };
enum TFlowControl { cfcNone, cfcHardware, cfcXonXoff };

// The rate of an enumeration value, and the value of a rate (false: not one of the fifteen).
Cardinal BaudRateWert(TBaudRate b);
bool BaudRateAus(Cardinal baud, TBaudRate& b);

class TComm : public TComponent {
public:
    explicit TComm(TComponent* AOwner);
    ~TComm() override;

    bool Open();
    void Close();
    Cardinal Read(char* P, Cardinal Len);
    Cardinal Write(const char* P, Cardinal Len);
    void SetFlags(Cardinal l);
    Cardinal Flags() const { return flags_; }
    void ClrRs232Rx();
    bool Waitforfinish();
    void SetEventhndRxFinish();
    // The input-queue count; 0 when not connected.
    Integer EingangAnzahl();

    Byte Port() const { return port_; }
    void SetPort(Byte p);
    TBaudRate BaudRate() const;
    void SetBaudRate(TBaudRate b);
    Byte ByteSize() const { return e_.Datenbits; }
    void SetByteSize(Byte b);
    TParity Parity() const { return parity_; }
    void SetParity(TParity p);
    TStopBits StopBits() const { return stop_; }
    void SetStopBits(TStopBits s);
    TFlowControl FlowControl() const;
    void SetFlowControl(TFlowControl f);
    Cardinal InBufSize() const { return inBuf_; }
    void SetInBufSize(Cardinal v) { if (v) inBuf_ = v; }
    Cardinal OutBufSize() const { return outBuf_; }
    void SetOutBufSize(Cardinal v) { if (v) outBuf_ = v; }
    bool Connected() const { return connected_; }
    const TLeitungsEinstellung& Einstellung() const { return e_; }

    // UI thread: characters arrived (cbInQue the input-queue count), a line error, other events.
    std::function<void(TObject* Sender, Cardinal cbInQue)> OnCharReceived;
    std::function<void(TObject* Sender, Cardinal ErrorCode)> OnCommError;
    std::function<void(TObject* Sender, Cardinal Events, Cardinal State)> OnCommEvent;

private:
    void Anwenden();
    void Watch();
    void Uebergib(std::unique_lock<std::mutex>& l, std::function<void()> ereignis);

    Byte port_ = 1;
    Cardinal baud_ = 9600;
    Cardinal flags_ = 0x0011;
    TParity parity_ = cpNONE;
    TStopBits stop_ = csbONE;
    Cardinal inBuf_ = 2048, outBuf_ = 2048;
    TLeitungsEinstellung e_{};
    bool connected_ = false;
    std::unique_ptr<ISeriellerKanal> kanal_;
    TEvent hndRxFinish_{false, false};
    // The watch thread and its hand-over handshake (hPostEv).
    std::thread watch_;
    std::mutex m_;
    std::condition_variable cv_;
    bool postFrei_ = true;
    bool ende_ = false;
    int weck_[2] = {-1, -1};
};
