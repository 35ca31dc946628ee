/*
 * Runs a TNC on a serial port as a source of cluster lines. Open translates the cluster settings
 * into line parameters and opens the shared port object, at which this object is registered as
 * receiver from construction to destruction. Sende turns typed input into control characters and
 * writes it with a closing CR. In the other direction the port calls Empfangen, and ReadTNCAnswer
 * cuts its buffer at the first CR and hands that part to the link. Both directions work on the
 * same port buffer, and both can run foreign code midway, so they test the port's state again
 * afterwards.
 */
#include "cluster/cluster_tnc.h"

#include "core/settings/setups.h"
#include "devices/link/geraete_fortschritt.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

#include <chrono>

namespace {

constexpr char CR = 13, ESC = 27;

// Strips control characters as well as blanks, since everything up to ' ' counts. The unsigned
// cast keeps bytes from 0x80 on, which a signed char would make negative and so strip.
AnsiString Trimme(const AnsiString& s) {
    size_t a = 0, e = s.size();
    while (a < e && static_cast<unsigned char>(s[a]) <= ' ') ++a;
    while (e > a && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return s.substr(a, e - a);
}

}  // namespace

// The settings hold choices counted from 1, not the values themselves: Baudrate 4 picks kBaud[3],
// 9600. A choice outside the known ones falls back to 19200 baud, 8 data bits and 'k' for parity
// and handshake.
TTNCLeitung TNCLeitungAus(const ToSetupClusterSonst& s) {
    static constexpr Cardinal kBaud[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    TTNCLeitung l;
    l.comport = s.ComPort;
    l.baud = s.Baudrate >= 1 && s.Baudrate <= 8 ? kBaud[s.Baudrate - 1] : 19200;
    l.datenbit = s.DatenBit == 1 ? 7 : 8;
    l.paritaet = s.Paritaet == 2 ? 'u' : s.Paritaet == 3 ? 'g' : 'k';
    l.handshake = s.Handshake == 2 ? 's' : s.Handshake == 3 ? 'h' : 'k';
    l.einStopbit = s.StopBit == 1;
    l.komponente = s.commfast == 0;
    return l;
}

// A leading "ESC" in any case becomes the escape character and the blanks around the rest go: "esc
// C" gives 27, 'C'. After that "^" marks a control character: "^C" and "^c" give 3, "^Z" 26, "^@"
// a zero byte. Before any other character the "^" just drops out, so "^^" sends one "^"; at the
// very end it stays as typed.
AnsiString TNCZeile(const AnsiString& eingabe) {
    AnsiString s = eingabe;
    if (s.size() >= 3 && (s[0] == 'E' || s[0] == 'e') && (s[1] == 'S' || s[1] == 's') && (s[2] == 'C' || s[2] == 'c'))
        s = AnsiString(1, ESC) + Trimme(s.substr(3));
    AnsiString r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '^' || i + 1 == s.size()) {
            r += s[i];
            continue;
        }
        const char c = s[++i];
        if (c >= 'A' && c <= 'Z') r += static_cast<char>(c - 'A' + 1);
        else if (c >= 'a' && c <= 'z') r += static_cast<char>(c - 'a' + 1);
        else if (c == '@') r += '\0';
        else r += c;
    }
    return r;
}

TTNCSS::TTNCSS(IClusterLinkEingang& eingang) : eingang_(eingang) {
    if (TRS232Object* p = Port()) p->SetEmpfaenger(this);
}

TTNCSS::~TTNCSS() {
    // Signs off only while still registered, so a receiver that has since taken over the port is
    // not removed.
    if (TRS232Object* p = Port(); p && p->Empfaenger() == this) p->SetEmpfaenger(nullptr);
}

TRS232Object* TTNCSS::Port() const { return RS232Objekte[3]; }

void TTNCSS::ssProt(const String& s, bool erzwingen) { Tssobject::ssProt(u"tncss " + s, erzwingen); }

bool TTNCSS::isOpen() const { return Port() && Port()->bolOpenRs232; }

// An error of this object hides the port's own; the port's code shows only while the own one is 0.
Byte TTNCSS::hasCommError() const {
    if (Tssobject::commerror != 0) return Tssobject::commerror;
    return Port() ? Port()->commerror : 0;
}

bool TTNCSS::Open() {
    Tssobject::commerror = 0;
    ssProt(u"open in");
    if (!Port()) return false;
    if (!Setups().getCluster()->initialisiert) Setups().InitCluster(false, false);
    const TTNCLeitung l = TNCLeitungAus(Setups().getCluster()->Sonst);
    if (l.comport == 0) {
        Tssobject::commerror = kKeinPort;
        ssProt(u"open out (kein Port angegeben)");
        return false;
    }
    const String fehler = Port()->OpenRs232(l.komponente, 0, 0, l.comport, l.baud, false, l.einStopbit, 0, 0, 0,
                                            l.datenbit, l.paritaet, l.handshake);
    if (!fehler.empty()) {
        Messages().qkFehler(fehler);
        ssProt(u"open out (deaktiviert, da keine Verbindung)");
        Tssobject::commerror = kPortFehler;
        return false;
    }
    // The port can report success and still have timed out; it is closed again so that a false
    // answer never leaves it open.
    if (Port()->bolTimeOut) {
        Port()->CloseRs232();
        ssProt(u"open out (deaktiviert, da Timeout)");
        Tssobject::commerror = kTimeout;
        return false;
    }
    ssProt(u"open out");
    return true;
}

void TTNCSS::Close(bool Verzoegerung) {
    if (!isOpen()) return;
    ssProt(u"close in");
    if (Verzoegerung) kv::detail::SchliessFortschritt(*this, u"Deinitialisiere TNC-Schnittstelle");
    Port()->CloseRs232();
    ssProt(u"close out");
}

bool TTNCSS::Sende(const AnsiString& s) {
    ssProt(u"sende in " + AnsiToString(s));
    if (!isOpen() || s.empty()) return false;
    if (bolbeimsenden) {
        ssProt(u"sende sendet bereits");
        return false;
    }
    // The wait below runs the message loop, from which another Sende can arrive; the flag turns
    // that one away. Each exit from here on has to clear it, or nothing could be sent any more.
    bolbeimsenden = true;
    TRS232Object& p = *Port();
    // What the TNC is still sending is taken in first; a TNC that never pauses holds the line up
    // for at most two seconds.
    if (!p.mcatcomm2) {
        // The message loop must run here because it lets the waiting input be taken in. The loop
        // ends when the queue is empty, the port closes or the time is up, and after the time
        // limit the line is sent regardless.
        const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (p.bolOpenRs232 && p.InQueRs232() > 0 && std::chrono::steady_clock::now() < ende)
            VerarbeiteNachrichten();
    }
    if (!p.bolOpenRs232) {  // closed while the messages ran
        bolbeimsenden = false;
        return false;
    }
    p.ClrRS232Rx();
    p.WriteStringRS232(TNCZeile(s) + CR);
    p.ssProt(u"tncss sende out");
    ssMeldunganAlle(WMTNCStatus, 3, 0, String());
    bolbeimsenden = false;
    return true;
}

void TTNCSS::Empfangen(TRS232Object&) { ReadTNCAnswer(); }

void TTNCSS::ReadTNCAnswer() {
    TRS232Object* p = Port();
    if (!p) return;
    // A copy, because the link's handling below may send or close and so change the port's buffer.
    const AnsiString puffer = p->strRs232Rx;
    if (ProtokollAktiv) ssProt(u"ReadTNCAnswer in " + AnsiToString(puffer));
    ssMeldunganAlle(WMTNCStatus, 2, 0, AnsiToString(puffer.substr(0, 100)));
    // "ab\rcd" gives the line "ab\r", CR included, and the rest "cd". Without a CR the whole
    // buffer goes on as an unfinished piece and no rest remains.
    const size_t cr = puffer.find(CR);
    const AnsiString zeile = cr == AnsiString::npos ? puffer : puffer.substr(0, cr + 1);
    const AnsiString rest = cr == AnsiString::npos ? AnsiString() : puffer.substr(cr + 1);
    eingang_.AuswertungClusterZeile(zeile, eDCD_TNC, true);
    // The link's handling may have closed the port.
    if (Port() != p) return;
    p->SetEventhndRxFinish();
    p->ClrRS232Rx();
    // Stored only after the clear, which would otherwise take it away; the characters behind the
    // CR are thus kept in the port's buffer.
    p->strRs232Rx = rest;
    if (ProtokollAktiv) ssProt(u"ReadTNCAnswer out " + AnsiToString(rest));
}
