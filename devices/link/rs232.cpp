/*
 * Runs the serial ports of the devices: opening with line settings, writing, receiving and waiting
 * for a reply. A port works either directly on a serial channel or, when mcatcomm2 is set, through
 * the TComm component. In the direct mode a thread waits for bytes and has eventread run on the UI
 * thread, which appends them to strRs232Rx and calls the receiver. The receiver signals with
 * SetEventhndRxFinish, for which WaitForFinish waits while messages are handled. The thread uses
 * the channel, so it must have ended before the channel is released.
 */
#include "devices/link/rs232.h"

#include "core/settings/setups.h"
#include "devices/link/comm_async.h"
#include "foundation/dictionary.h"
#include "foundation/registry_strings.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

std::array<TRS232Object*, 11> RS232Objekte{};

// Bits 4 and 5 hold the DTR control and bits 12 and 13 the RTS control, as GetDTR and GetRTS read
// them. Entry 2 with bolVcc gives 0x0001 + 0x1020 = 0x1021; brts 2 with bdtr 2 gives 0x0001 +
// 0x1000 + 0x0010 = 0x1011.
Cardinal RS232LineFlags(Byte eigNr, Byte make, bool bolVcc, Byte brts, Byte bdtr, AnsiChar handshake, bool* bolvcc) {
    Cardinal f = 0x0001;
    if (bolvcc) *bolvcc = false;
    // The entry's own defaults apply only while the caller chooses neither line; one chosen value
    // switches them all off, the handshake included.
    if (brts == 0 && bdtr == 0) {
        if (eigNr == 1) {
            if ((make == 1 || make == 3) && bolVcc) {
                f += 0x1020;
                if (bolvcc) *bolvcc = true;
            } else if (make == 2 || make == 6) {
                f += 0x1004;
            }
        }
        if (eigNr == 2 && bolVcc) f += 0x1020;
        if (handshake == 'h') f = 0x0002;
        if (handshake == 's') f = 0x0010;
        if (eigNr == 6) f &= 0xCFC3;
        // Entries 4 and 5: the RTS field is cleared and the DTR field raised, so 0x0001 becomes
        // 0x0011.
        if (eigNr == 4 || eigNr == 5) f = (f & 0xCFFB) + 0x0010;
    }
    switch (brts) {
        case 2: f += 0x1000; break;
        case 3: f += 0x2000; break;
        case 4: f += 0x2004; break;
        case 5: f += 0x3000; break;
        default: break;
    }
    switch (bdtr) {
        case 2: f += 0x0010; break;
        case 3: f += 0x0020; break;
        case 4: f += 0x0028; break;
        default: break;
    }
    return f;
}

// A path stored in the registry for the COM number goes first; without one, COM1 becomes
// /dev/ttyS0, COM2 /dev/ttyS1, and 0 is treated like 1.
std::string ComPortPfad(Byte n) {
    String wert;
    try {
        LeseRegistryStringPrim(RegistryProduktKey(u"KV", u"7") + u"\\Schnittstellen", u"COM" + IntToStr(n), wert);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"ComPortPfad");  // a value of the wrong type: the default path
        wert.clear();
    }
    if (!wert.empty()) return StringToUtf8(wert);
    return "/dev/ttyS" + std::to_string(n > 0 ? n - 1 : 0);
}

// Text with a "$", as in NMEA sentences, stays readable; other data is written byte by byte, "AI"
// as "h41h49".
AnsiString ProtokollForm(const AnsiString& s) {
    if (s.find('$') != AnsiString::npos) return s;
    static const char* hex = "0123456789ABCDEF";
    AnsiString r;
    r.reserve(s.size() * 3);
    for (unsigned char c : s) {
        r += 'h';
        r += hex[c >> 4];
        r += hex[c & 15];
    }
    return r;
}

AnsiString DezimalForm(const AnsiString& s) {
    AnsiString r;
    for (unsigned char c : s) r += "#" + std::to_string(c);
    return r;
}

namespace {

String A(const AnsiString& s) { return AnsiToString(s); }
String Erste(const AnsiString& s, size_t n) { return AnsiToString(s.substr(0, n)); }

// Only entries 1 to 4 have a message of their own; 0 tells the callers to send none.
UINT DatenMeldung(Byte nr) {
    switch (nr) {
        case 1: return WMPort1Daten;
        case 2: return WMPort2Daten;
        case 3: return WMPort3Daten;
        case 4: return WMPort4Daten;
        default: return 0;
    }
}

AnsiString Hex(const AnsiString& s) {
    static const char* hex = "0123456789ABCDEF";
    AnsiString r;
    r.reserve(s.size() * 2);
    for (unsigned char c : s) {
        r += hex[c >> 4];
        r += hex[c & 15];
    }
    return r;
}

Byte StandardTimer() { return oSetups ? Setups().getGeraete()->CAT.CAT_standardtimer : 0; }

}  // namespace

void VerarbeiteNachrichten() {
    if (Application) Application->ProcessMessages();
    else CheckSynchronize(0);
}

// Keeps the UI thread working while it waits: the receive thread's calls run there, so a plain
// wait would hold up the very reply that sets the event. Unless the event is already set, messages
// are handled at least once, even with `ms` 0.
bool WarteMitNachrichten(TEvent& e, Integer ms) {
    using Uhr = std::chrono::steady_clock;
    const auto ende = Uhr::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (e.WaitFor(0) == wrSignaled) return true;
        VerarbeiteNachrichten();
        // Handling the messages may just have set the event; tested before the time, so a success
        // in the last round is not lost.
        if (e.WaitFor(0) == wrSignaled) return true;
        const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(ende - Uhr::now()).count();
        if (rest <= 0) return false;
        CheckSynchronize(static_cast<int>(std::min<long long>(rest, 5)));
    }
}

// --- the receive thread

TEventThread_std::TEventThread_std(TRS232Object& port, bool alt_) : alt(alt_), port_(port) {
    // The pipe is the close signal: poll watches its read end, so a byte from Beende ends a wait
    // that has no time limit.
    if (::pipe2(weck_, O_CLOEXEC | O_NONBLOCK) != 0) weck_[0] = weck_[1] = -1;
    port_.ssProt(u"TET.create");
}

TEventThread_std::~TEventThread_std() {
    Beende();
    if (Started()) WaitFor();
    for (int fd : weck_)
        if (fd >= 0) ::close(fd);
}

void TEventThread_std::Beende() {
    {
        // Under the lock, so the thread sees the close either before it queues a call or while it
        // waits for one.
        std::lock_guard l(s_->m);
        s_->schliesst = true;
        if (s_->aktuell) s_->aktuell->abbruch = true;
    }
    s_->cv.notify_all();
    // A call still in the queue would otherwise run later on a port that may be gone.
    RemoveQueuedCalls(this);
    Terminate();
    if (weck_[1] >= 0) {
        const char c = 1;
        [[maybe_unused]] auto r = ::write(weck_[1], &c, 1);
    }
}

void TEventThread_std::Execute() {
    try {
        // The raw pointer requires that the channel outlives the thread; OpenDirekt and CloseRs232
        // therefore call BeendeThread before they release it.
        ISeriellerKanal* k = port_.kanal_.get();
        if (!k) return;
        const int fd = k->EmpfangsFd();
        while (!Terminated() && !port_.stopped) {
            pollfd p[2] = {{fd, POLLIN, 0}, {weck_[0], POLLIN, 0}};
            // The plain mode waits for bytes or the close signal; `alt` looks at the flags every 100 ms.
            const int r = ::poll(p, 2, alt ? 100 : -1);
            if (r < 0 && errno != EINTR) break;
            if (p[1].revents) break;
            if (r <= 0 || Terminated()) continue;
            const int n = k->EingangAnzahl();
            if (n <= 0) {
                // A line that hung up (the other side of a pseudo-terminal closed) polls at once:
                // wait a slice for the close signal instead of spinning.
                if (p[0].revents & (POLLHUP | POLLERR)) {
                    pollfd w{weck_[0], POLLIN, 0};
                    if (::poll(&w, 1, 100) > 0) break;
                }
                continue;
            }
            std::shared_ptr<Uebergabe> u;
            std::shared_ptr<Sync> s = s_;
            {
                std::unique_lock l(s->m);
                if (s->schliesst) break;
                u = s->aktuell = std::make_shared<Uebergabe>();
                TRS232Object* port = &port_;
                // The bytes stay in the channel until eventread reads them on the UI thread.
                // Without waiting for that, poll would report the same bytes again and queue
                // another call for them each round.
                QueueOnMainThread(
                    [s, port, u, n] {
                        if (!u->abbruch) port->eventread(n);
                        {
                            std::lock_guard g(s->m);
                            u->fertig = true;
                        }
                        s->cv.notify_all();
                    },
                    this);
                // `schliesst` ends the wait even while the call is running, so a receiver that
                // closes the port from within eventread does not wait for a thread that waits for
                // it.
                s->cv.wait(l, [&] { return u->fertig || u->abbruch || s->schliesst; });
                s->aktuell.reset();
            }
        }
    } catch (...) {
        // The thread ends quietly, as the port's receive handling does on a failure; the port's
        // operations write their own protocol lines.
    }
}

// --- the port object

TRS232Object::TRS232Object(Byte nr) : eigRS232Nr(nr) {
    // MAX_TIME_OUT counts slices of 100 ms, so 10 make one second. Entry 4 gets five times the
    // limit for reading and writing.
    MAX_TIME_OUT = 10;
    readwrite_timeout = nr == 4 ? 5000 : 1000;
}

TRS232Object::~TRS232Object() {
    BeendeThread();
    delete catcomm2;
}

void TRS232Object::ssProt(const String& s, bool erzwingen) { Tssobject::ssProt(u"rs232ss " + s, erzwingen); }

void TRS232Object::BeendeThread() {
    if (!thread_) return;
    thread_->Beende();
    thread_->WaitFor();
    thread_.reset();
}

String TRS232Object::OpenRs232(bool _catcomm2, Byte make, Byte _wandleStringTyp, Byte _bytComPort, Cardinal baud,
                               bool bolVcc, bool bol1sb, Byte brts, Byte bdtr, Cardinal standardflags, Byte _Datenbit,
                               AnsiChar _Paritaet, AnsiChar _Handshake) {
    // A new open lifts an earlier Stop, which would make eventread discard its input.
    stopped = false;
    wandleStringTyp = _wandleStringTyp;
    mcatcomm2 = _catcomm2;
    bytcomport = _bytComPort;
    commerror = 0;
    bool vccProt = false;
    Cardinal flags = RS232LineFlags(eigRS232Nr, make, bolVcc, brts, bdtr, _Handshake, &vccProt);
    if (standardflags != 0) flags = standardflags;
    if (mcatcomm2)
        return OpenKomponente(make, _bytComPort, baud, bol1sb, brts, bdtr, flags, _Datenbit, _Paritaet);
    if (bolInOpenRs232) return {};
    bolInOpenRs232 = true;
    String r;
    try {
        if (vccProt) Prot(u" openrs232/2 bolvcc");
        r = OpenDirekt(make, _bytComPort, baud, bol1sb, flags, _Datenbit, _Paritaet);
    } catch (...) {
        Prot(u" openrs232 Exception");
        kanal_.reset();
        bolOpenRs232 = false;
    }
    bolInOpenRs232 = false;
    return r;
}

String TRS232Object::OpenKomponente(Byte make, Byte port, Cardinal baud, bool bol1sb, Byte, Byte, Cardinal flags,
                                    Byte datenbit, AnsiChar paritaet) {
    Prot(u" openrs232/2 in " + IntToStr(make) + u"-" + IntToStr(port) + u"-" + UIntToStr(baud));
    // The component is kept for repeated opens and deleted by CloseRs232. Its callback stands in
    // for the receive thread and is ignored while the port is not open.
    if (!catcomm2) {
        catcomm2 = new TComm(nullptr);
        catcomm2->OnCharReceived = [this](TObject*, Cardinal cbInQue) {
            if (bolOpenRs232) eventread(static_cast<Integer>(cbInQue));
        };
    }
    String r = Uebersetze(u"COM-Port kann nicht geöffnet werden.");
    catcomm2->SetFlags(flags);
    // Port numbers outside 1 to 10 leave the component's number unchanged, and so its open fails
    // unless that number is this port: the entry refuses such a port instead.
    if (port < 1 || port > 10) {
        commerror = 1;
        Prot(u" openrs232 out");
        return r;
    }
    catcomm2->SetPort(port);
    TBaudRate b;
    if (BaudRateAus(baud, b)) catcomm2->SetBaudRate(b);
    catcomm2->SetParity(paritaet == 'g' ? cpEVEN : paritaet == 'u' ? cpODD : cpNONE);
    catcomm2->SetStopBits(bol1sb ? csbONE : csbTWO);
    catcomm2->SetByteSize(datenbit == 7 ? 7 : 8);
    catcomm2->SetInBufSize(16384);
    catcomm2->SetOutBufSize(16384);
    flags_ = flags;
    bolOpenRs232 = false;
    if (catcomm2->Open()) {
        r.clear();
        bolOpenRs232 = true;
    } else {
        commerror = 1;
    }
    Prot(u" openrs232 out");
    return r;
}

String TRS232Object::OpenDirekt(Byte make, Byte port, Cardinal baud, bool bol1sb, Cardinal flags, Byte datenbit,
                                AnsiChar paritaet) {
    Prot(u" openrs232 in " + IntToStr(make) + u"-" + IntToStr(port) + u"-" + UIntToStr(baud));
    BeendeThread();
    kanal_.reset();
    bolOpenRs232 = false;
    // The thirteen name forms of the system interface all name the one device of the COM mapping.
    std::string fehler;
    kanal_ = OeffneSeriellenKanal(ComPortPfad(port), fehler);
    if (!kanal_) {
        Prot(u" openrs232 in 1a0 nicht ok (" + Utf8ToString(fehler) + u")");
        // commerror tells the failures apart: 2 when the device did not open, 4 when setting the
        // line failed, 1 for the component.
        commerror = 2;
        return Uebersetze(u"COM-Port (COM " + IntToStr(port) +
                          u") kann nicht geöffnet werden. Evtl. greift ein anderes Programm auf diesen COM-Port zu.");
    }
    const Byte st = StandardTimer();
    Prot(u" openrs232 2 Standardtimer:" + IntToStr(st));
    Prot(u" openrs232 2a " + IntToStr(kanal_->EmpfangsFd()) + u" ok");
    TLeitungsEinstellung e;
    e.Baud = baud;
    e.Datenbits = datenbit == 7 ? 7 : 8;
    e.Paritaet = paritaet == 'g' ? TParitaet::Gerade : paritaet == 'u' ? TParitaet::Ungerade : TParitaet::Keine;
    e.Stopbits = bol1sb ? 1 : 2;
    if (bol1sb) Prot(u" openrs232 2 1stopbit");
    std::vector<std::string> ohneForm;
    // Flags without a counterpart in the line settings are collected and written to the protocol,
    // and the open goes on.
    FlagsInEinstellung(flags, e, &ohneForm);
    for (const std::string& o : ohneForm) Prot(u" openrs232 2 ignoriert: " + Utf8ToString(o));
    Prot(u" openrs232 3");
    if (baud == 0) Prot(u" openrs232 3 baud 0: Rate unverändert");
    if (!kanal_->Einstellen(e, fehler)) {
        kanal_.reset();
        Prot(u" openrs232 3 out [" + IntToStr(e.Stopbits) + u"/" + IntToStr(e.Datenbits) + u"/" + UIntToStr(flags) +
             u"/" + IntToStr(static_cast<int>(e.Paritaet)) + u"] " + Utf8ToString(fehler));
        commerror = 4;
        return Uebersetze(u"Portstatus kann nicht geändert werden.");
    }
    flags_ = flags;
    Prot(u" openrs232 4 " + IntToStr(kanal_->EmpfangsFd()) + u"," + UIntToStr(baud) + u"," + IntToStr(e.Datenbits) +
         u"," + IntToStr(e.Stopbits) + u"," + UIntToStr(flags));
    // Event and flag come before the thread: eventread discards bytes while bolOpenRs232 is not
    // set.
    hndRxFinish_.ResetEvent();
    bolOpenRs232 = true;
    // Entries 5 and 6 get no receive thread, so their input waits in the channel until
    // readstringrs232 or a clearing call takes it.
    if (eigRS232Nr != 5 && eigRS232Nr != 6) {
        thread_ = std::make_unique<TEventThread_std>(*this, st == 0);
        thread_->Start();
    }
    if (eigRS232Nr == 5) TThread::Sleep(400);
    // Discards what came in before, for entry 5 also during the 400 ms pause.
    ClrRS232Rx();
    Prot(u" openrs232 out");
    return {};
}

void TRS232Object::CloseRs232() {
    Prot(u" closers232 in");
    try {
        if (mcatcomm2) {
            bolOpenRs232 = false;
            if (catcomm2) catcomm2->Close();
            delete catcomm2;
            catcomm2 = nullptr;
            Prot(u" closers232 out");
            return;
        }
        if (!bolOpenRs232 || !kanal_) {
            Prot(u" closers232 out (nicht offen)");
            return;
        }
        kanal_->Verwerfen(true, true);
        Prot(u" closers232 0a");
        BeendeThread();
        Prot(u" closers232 0b");
        bolOpenRs232 = false;
        Prot(u" closers232 0c");
        kanal_->SetzeDTR(false);
        kanal_.reset();
        Prot(u" closers232 1");
        if (eigRS232Nr != 5 && eigRS232Nr != 6) {
            hndRxFinish_.SetEvent();
            Prot(u" closers232 2");
            Prot(u" closers232 3");
        }
        Prot(u" closers232 out");
    } catch (...) {
        Prot(u" Exception");
    }
}

// Leaves the port open but makes eventread ignore further input until OpenRs232 resets the flag.
void TRS232Object::Stop() {
    stopped = true;
    Prot(u" stop in");
    if (!mcatcomm2) {
        if (bolOpenRs232 && kanal_) kanal_->Verwerfen(true, true);
        else Prot(u" stop out (nicht offen)");
    }
    Prot(u" stop out");
}

Word TRS232Object::InQueRs232() {
    // The component mode reports 0, so loops that empty the port end at once there. A channel
    // error counts as empty, and the count is capped at what a Word holds.
    if (mcatcomm2 || !bolOpenRs232 || !kanal_) return 0;
    const int n = kanal_->EingangAnzahl();
    return n < 0 ? 0 : static_cast<Word>(std::min(n, 65535));
}

void TRS232Object::ClrRS232Rx() {
    Prot(u" clrrs232");
    if (!bolOpenRs232) return;
    if (mcatcomm2) {
        if (catcomm2) catcomm2->ClrRs232Rx();
    } else if (kanal_) {
        kanal_->Verwerfen(true, false);
    }
    strRs232Rx.clear();
}

void TRS232Object::SetEventhndRxFinish() {
    if (mcatcomm2) {
        if (catcomm2) catcomm2->SetEventhndRxFinish();
    } else {
        hndRxFinish_.SetEvent();
    }
}

void TRS232Object::WriteStringRS232(const AnsiString& strTmp) {
    if (!bolOpenRs232) return;
    try {
        AnsiString pform;
        // The hex and decimal forms cost a pass over the data: built only for a protocol written.
        if (ProtokollAktiv || DatenMeldung(eigRS232Nr)) pform = ProtokollForm(strTmp);
        if (ProtokollAktiv)
            Prot(u" writestringrs232 in (" + A(strTmp) + u")(hex:" + A(pform) + u")(a:" + A(DezimalForm(strTmp)) + u")");
        if (UINT m = DatenMeldung(eigRS232Nr)) ssMeldunganAlle(m, 3, 0, Erste(pform, 100));
        if (mcatcomm2) {
            if (catcomm2) catcomm2->Write(strTmp.data(), static_cast<Cardinal>(strTmp.size()));
        } else if (kanal_) {
            // An incomplete write is noted in the protocol and not reported to the caller.
            const int n = kanal_->Schreibe(strTmp, readwrite_timeout);
            if (n < static_cast<int>(strTmp.size())) Prot(u" writestringrs232 timeout ");
        }
        Prot(u" writestringrs232 out ");
    } catch (...) {
        Prot(u" Exception (" + A(strTmp) + u")");
    }
}

AnsiString TRS232Object::readstringrs232(Integer n) {
    Prot(u" readstringrs232 in ");
    AnsiString r;
    if (!bolOpenRs232 || n <= 0) return r;
    try {
        r.resize(static_cast<size_t>(n));
        int got = 0;
        if (mcatcomm2) {
            got = catcomm2 ? static_cast<int>(catcomm2->Read(r.data(), static_cast<Cardinal>(n))) : 0;
        } else if (kanal_) {
            got = kanal_->Lies(r.data(), static_cast<size_t>(n), readwrite_timeout);
            if (got == 0) Prot(u" readstringrs232 timeout ");
        }
        r.resize(got > 0 ? static_cast<size_t>(got) : 0);
        if (ProtokollAktiv)
            Prot(u" readstringrs232 out (" + A(r) + u")(hex:" + A(ProtokollForm(r)) + u")(a:" + A(DezimalForm(r)) +
                 u")");
    } catch (...) {
        Prot(u" readstringrs232 (" + A(r) + u")");
    }
    return r;
}

void TRS232Object::eventread(Integer n) {
    if (!bolOpenRs232) return Prot(u" eventread out (not open)");
    if (stopped) return Prot(u" eventread out (stopped)");
    const bool prot = ProtokollAktiv;
    if (prot) Prot(u" eventread in alt:" + Erste(strRs232Rx, 500));
    AnsiString neu = readstringrs232(n);
    if (prot) Prot(u" eventread in neu:" + Erste(neu, 500));
    if (wandleStringTyp == 1) neu = Hex(neu);
    if (UINT m = DatenMeldung(eigRS232Nr)) ssMeldunganAlle(m, 2, 0, Erste(neu, 100));
    strRs232Rx += neu;
    if (strRs232Rx.size() > kMaxRx) strRs232Rx.erase(0, strRs232Rx.size() - kMaxRx);
    if (prot) Prot(u" eventread2 " + Erste(strRs232Rx, 500));
    // Entry 3 is handed over only once a CR is in the buffer; entries 1, 2 and 4 with each
    // arrival, so their receivers must cope with partial replies. The buffer is not emptied here.
    if (empfaenger_ && (eigRS232Nr != 3 || strRs232Rx.find('\r') != AnsiString::npos) && eigRS232Nr <= 4)
        empfaenger_->Empfangen(*this);
    if (prot) Prot(u" eventread out " + Erste(strRs232Rx, 500));
}

void TRS232Object::WaitForFinish() {
    Prot(u" waitforfinish in ");
    if (!bolOpenRs232) return;
    if (mcatcomm2) {
        bolTimeOut = !(catcomm2 && catcomm2->Waitforfinish());
        return;
    }
    // Data handled before this point does not count. A reply to a command just written is handled
    // only when the loop below runs messages.
    hndRxFinish_.ResetEvent();
    bolTimeOut = false;
    Integer scheiben = 0;
    // With MAX_TIME_OUT 10 the limit is about 1 s, with the 25 set by the GPS device 2.5 s. A port
    // closed meanwhile ends the loop too and does not count as a timeout.
    while (bolOpenRs232 && scheiben < MAX_TIME_OUT) {
        if (WarteMitNachrichten(hndRxFinish_, 100)) break;
        ++scheiben;
    }
    if (scheiben < MAX_TIME_OUT) {
        Prot(u" waitforfinish out boltimeout false");
        return;
    }
    // A reply that came too late or in part must not be read as the answer to the next command.
    ClrRS232Rx();
    hndRxFinish_.ResetEvent();
    bolTimeOut = true;
    Prot(u" waitforfinish out boltimeout true");
}

bool TRS232Object::GetRTS() {
    if (!bolOpenRs232) return false;
    if (mcatcomm2) return catcomm2 && ((catcomm2->Flags() >> 12) & 3) != 0;
    return kanal_ && kanal_->Einstellung().Rts != TLeitungsSteuerung::Aus;
}

bool TRS232Object::GetDTR() {
    if (!bolOpenRs232) return false;
    if (mcatcomm2) return catcomm2 && ((catcomm2->Flags() >> 4) & 3) == 1;
    // Both the current line setting and the flags used at opening must have DTR on; a field value
    // other than 1 reads as off.
    return kanal_ && kanal_->Einstellung().Dtr == TLeitungsSteuerung::An && ((flags_ >> 4) & 3) == 1;
}

void TRS232Object::SetRTS(bool v) {
    if (!mcatcomm2 && bolOpenRs232 && kanal_) kanal_->SetzeRTS(v);
}
void TRS232Object::SetDTR(bool v) {
    if (!mcatcomm2 && bolOpenRs232 && kanal_) kanal_->SetzeDTR(v);
}

// Finds the entry that has COM port `n` open; 0 means none, as entries start at 1.
Byte FindOpenRs232(Byte n) {
    for (Byte i = 1; i <= 10; ++i)
        if (TRS232Object* p = RS232Objekte[i]; p && p->bolOpenRs232 && p->bytcomport == n) return i;
    return 0;
}

// --- TQPCCounter on the monotonic clock (nanoseconds)

namespace {
Int64 Zaehler() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

TQPCCounter::TQPCCounter() : FFrequency(1000000000), FSuccess(true) {}
void TQPCCounter::Start() { FStart = Zaehler(); }
void TQPCCounter::Stop() {
    FStop = Zaehler();
    // Nanoseconds over 1,000,000,000 give seconds: a difference of 2,500,000,000 becomes 2.5.
    // Start must come first.
    FWaitTime = static_cast<double>(FStop - FStart) / static_cast<double>(FFrequency);
}
void TQPCCounter::Delay(Cardinal t, bool MitUnterbrechung) {
    // `t` counts units of 10 microseconds: 100 * 1,000,000,000 / 100000 = 1,000,000 ns, which is 1
    // ms.
    const Int64 ende = Zaehler() + static_cast<Int64>(t) * FFrequency / 100000;
    // Without MitUnterbrechung this is a busy loop that holds up the thread; with it, a long
    // message handler can extend the delay.
    while (Zaehler() < ende)
        if (MitUnterbrechung) VerarbeiteNachrichten();
}
