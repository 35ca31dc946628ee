#include "devices/link/comm_async.h"

#include "devices/link/rs232.h"
#include "platform/rtl/mainthread.h"

#include <chrono>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {
constexpr Cardinal kRaten[] = {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200,
                             128000, 256000};
}

Cardinal BaudRateWert(TBaudRate b) { return kRaten[b]; }

bool BaudRateAus(Cardinal baud, TBaudRate& b) {
    for (int i = 0; i < 15; ++i)
        if (kRaten[i] == baud) return b = static_cast<TBaudRate>(i), true;
    return false;
}

TComm::TComm(TComponent* AOwner) : TComponent(AOwner) {
    FlagsInEinstellung(flags_, e_, nullptr);
    e_.Baud = baud_;
}

TComm::~TComm() { Close(); }

void TComm::SetPort(Byte p) {
    if (connected_ || p < 1 || p > 10) return;
    port_ = p;
}

TBaudRate TComm::BaudRate() const {
    TBaudRate b;
    return BaudRateAus(baud_, b) ? b : cbr256000;
}
void TComm::SetBaudRate(TBaudRate b) {
    baud_ = BaudRateWert(b);
    Anwenden();
}
void TComm::SetByteSize(Byte b) {
    if (b < 3 || b > 8 || b == e_.Datenbits) return;
    // termios knows five to eight data bits: three and four are sent as five.
    e_.Datenbits = b < 5 ? 5 : b;
    Anwenden();
}
void TComm::SetParity(TParity p) {
    parity_ = p;
    if (p == cpNONE) flags_ &= ~0x0002u;
    else flags_ |= 0x0002u;
    Anwenden();
}
void TComm::SetStopBits(TStopBits s) {
    stop_ = s;
    Anwenden();
}
TFlowControl TComm::FlowControl() const {
    if (flags_ & 0x2000) return cfcHardware;
    if ((flags_ & 0x0300) == 0x0300) return cfcXonXoff;
    return cfcNone;
}
void TComm::SetFlowControl(TFlowControl f) {
    flags_ &= 0x4C83;
    flags_ |= f == cfcHardware ? 0x2015 : f == cfcXonXoff ? 0x0311 : 0x0011;
    Anwenden();
}
void TComm::SetFlags(Cardinal l) {
    flags_ = l;
    Anwenden();
}

void TComm::Anwenden() {
    const Byte bits = e_.Datenbits;
    FlagsInEinstellung(flags_, e_, nullptr);
    e_.Datenbits = bits;
    e_.Baud = baud_;
    e_.Paritaet = static_cast<TParitaet>(parity_);
    e_.Stopbits = stop_ == csbONE ? 1 : 2;
    if (connected_ && kanal_) {
        std::string fehler;
        kanal_->Einstellen(e_, fehler);
    }
}

bool TComm::Open() {
    if (connected_) return false;
    std::string fehler;
    kanal_ = OeffneSeriellenKanal(ComPortPfad(port_), fehler);
    if (!kanal_) return false;
    connected_ = true;
    Anwenden();
    kanal_->SetzeDTR(true);
    hndRxFinish_.ResetEvent();
    if (::pipe2(weck_, O_CLOEXEC | O_NONBLOCK) != 0) weck_[0] = weck_[1] = -1;
    {
        std::lock_guard l(m_);
        ende_ = false;
        postFrei_ = true;
    }
    // The first event carries every bit, as the opening report of the modem state.
    if (OnCommEvent) OnCommEvent(this, 0xFFFFFFFFu, (kanal_->DTR() ? 0x20u : 0u));
    watch_ = std::thread([this] { Watch(); });
    return true;
}

void TComm::Close() {
    if (!connected_) return;
    connected_ = false;
    {
        std::lock_guard l(m_);
        ende_ = true;
        postFrei_ = true;  // a thread waiting for its handshake goes on and sees the end
    }
    cv_.notify_all();
    RemoveQueuedCalls(this);
    if (weck_[1] >= 0) {
        const char c = 1;
        [[maybe_unused]] auto r = ::write(weck_[1], &c, 1);
    }
    hndRxFinish_.SetEvent();
    if (watch_.joinable()) watch_.join();
    for (int& fd : weck_) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    kanal_->SetzeDTR(false);
    kanal_->Verwerfen(true, true);
    kanal_.reset();
}

// The watch thread: waits for received bytes or a line error, reads and clears the error state
// and the input-queue count, and hands first the error, then the count to the UI thread, each
// after the handshake of the hand-over before it.
void TComm::Watch() {
    const int fd = kanal_->EmpfangsFd();
    const int fehlerFd = kanal_->FehlerFd();
    for (;;) {
        pollfd p[3] = {{fd, POLLIN, 0}, {weck_[0], POLLIN, 0}, {fehlerFd, POLLIN, 0}};
        const int r = ::poll(p, fehlerFd >= 0 ? 3 : 2, -1);
        if (r < 0 && errno != EINTR) return;
        if (p[1].revents) return;
        if (r <= 0) continue;
        std::unique_lock l(m_);
        cv_.wait(l, [&] { return postFrei_ || ende_; });
        if (ende_) return;
        const Cardinal fehler = kanal_->LeseFehler();
        const int n = kanal_->EingangAnzahl();
        if (fehler != 0) {
            Uebergib(l, [this, fehler] {
                if (OnCommError) OnCommError(this, fehler);
            });
            if (ende_) return;
        }
        if (n <= 0) {
            l.unlock();
            if (fehler == 0 && (p[0].revents & (POLLHUP | POLLERR))) {
                pollfd w{weck_[0], POLLIN, 0};
                if (::poll(&w, 1, 100) > 0) return;
            }
            continue;
        }
        Uebergib(l, [this, n] {
            if (OnCharReceived) OnCharReceived(this, static_cast<Cardinal>(n));
        });
        if (ende_) return;
    }
}

// Watch thread, holding m_ with the handshake free: queues `ereignis` for the UI thread, which runs
// it while connected and then frees the handshake (also without a handler), and waits for that.
void TComm::Uebergib(std::unique_lock<std::mutex>& l, std::function<void()> ereignis) {
    postFrei_ = false;
    QueueOnMainThread(
        [this, ereignis = std::move(ereignis)] {
            if (connected_) ereignis();
            {
                std::lock_guard g(m_);
                postFrei_ = true;
            }
            cv_.notify_all();
        },
        this);
    // The bytes are read (and the next count taken) only after the UI thread has had this one.
    cv_.wait(l, [&] { return postFrei_ || ende_; });
}

Cardinal TComm::Read(char* P, Cardinal Len) {
    if (!connected_) return 0;
    const int da = kanal_->EingangAnzahl();
    const Cardinal n = da > 0 && static_cast<Cardinal>(da) < Len ? static_cast<Cardinal>(da) : Len;
    const int r = kanal_->Lies(P, n, 1000);
    return r > 0 ? static_cast<Cardinal>(r) : 0;
}

Cardinal TComm::Write(const char* P, Cardinal Len) {
    if (!connected_) return 0;
    const int r = kanal_->Schreibe(std::string_view(P, Len), 1000);
    return r == static_cast<int>(Len) ? Len : 0;
}

void TComm::ClrRs232Rx() {
    if (connected_) kanal_->Verwerfen(true, false);
}
void TComm::SetEventhndRxFinish() {
    if (connected_) hndRxFinish_.SetEvent();
}
Integer TComm::EingangAnzahl() {
    if (!connected_) return 0;
    const int n = kanal_->EingangAnzahl();
    return n < 0 ? 0 : n;
}

bool TComm::Waitforfinish() {
    if (!connected_) return true;
    hndRxFinish_.ResetEvent();
    Integer scheiben = 0;
    while (connected_ && scheiben < 10) {
        if (WarteMitNachrichten(hndRxFinish_, 100)) break;
        ++scheiben;
    }
    if (scheiben < 10) return true;
    ClrRs232Rx();
    hndRxFinish_.ResetEvent();
    return false;
}
