/*
 * Keys Morse by switching RTS and DTR of a serial port. SendCW turns the text into an element
 * string with PTTElemente, starts a thread that runs Takt over it, and waits while passing
 * progress on as status messages. The two threads meet in atomics: stop_ asks Takt to end, fertig_
 * reports that it has, elemente_ counts its steps and zeile_ holds the line assignment. open must
 * have found or opened a port entry first; without an open port, sending, stopping and the carrier
 * do nothing.
 */
#include "devices/keyer_ptt.h"

#include "core/settings/setups.h"
#include "devices/keyer_morse.h"
#include "devices/keyer_warten.h"
#include "devices/link/rs232.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "ui/menus/fortschritt.h"

#include <cmath>
#include <pthread.h>
#include <sched.h>
#include <thread>

TKeyerPTTSS* oKeyerPTTSS = nullptr;

namespace {

using Uhr = std::chrono::steady_clock;

// Sleeps to shortly before the moment, then spins on the clock: good to some microseconds.
void WarteBis(Uhr::time_point t) {
    // A moment already past returns at once. Since the caller passes absolute moments, one late
    // step shortens the next wait instead of shifting the rest of the text.
    for (;;) {
        const auto jetzt = Uhr::now();
        if (jetzt >= t) return;
        if (t - jetzt > std::chrono::microseconds(1500)) std::this_thread::sleep_for(t - jetzt - std::chrono::microseconds(1000));
    }
}

// Real-time scheduling for the calling thread alone; without the privilege it keys at normal
// priority.
void ErhohePrioritaet() {
    sched_param p{};
    p.sched_priority = sched_get_priority_min(SCHED_FIFO) + 1;
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &p);  // refused without privileges: normal priority
}

bool Ziffern(const AnsiString& t, size_t von) {
    const size_t n = t.size() - von;
    if (n < 1 || n > 3) return false;
    for (size_t i = von; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

// The speed token at position i (0-based) of s, when s[i] is one of the two signs: its length, 0
// for none.
size_t Token(const AnsiString& s, size_t i, char plus, char minus) {
    // A token runs from the sign to the next blank or the end of the text and is the sign alone or
    // the sign with one to three digits: "+20" gives 3, "+" gives 1, "+1000" and "+A" give 0.
    if (s[i] != plus && s[i] != minus) return 0;
    size_t e = s.find(' ', i);
    if (e == AnsiString::npos) e = s.size();
    const AnsiString t = s.substr(i, e - i);
    if (t.size() == 1 || Ziffern(t, 1)) return t.size();
    return 0;
}

}  // namespace

// The gaps add up from the elements. Each dot or dash brings one unit of silence and "1" two more,
// which makes the three units between letters. A blank becomes "21", four further units, which
// makes seven between words. "AR" as a prosign gives ".-.-.1", without the "1" between its
// letters.
AnsiString PTTElemente(const AnsiString& text, bool direkt, bool betriebszeichen) {
    AnsiString sb;
    size_t i = 0;
    while (i < text.size()) {
        if (!direkt) {
            if (const size_t n = Token(text, i, '+', '-')) {
                AnsiString t = text.substr(i, n);
                // In the element string "-" already means a dash, so a minus token is marked with
                // "*": "-20" becomes "*20".
                for (char& c : t)
                    if (c == '-') c = '*';
                sb += t + " ";
                i += n + 1;
                if (i >= text.size()) break;
            }
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ') sb += "2";
        else sb += MorseZeichen(c);
        if (!(betriebszeichen && Betriebszeichen(text, i + 1))) sb += "1";
        ++i;
    }
    return sb;
}

TKeyerPTTSS::TKeyerPTTSS() = default;

TKeyerPTTSS::~TKeyerPTTSS() = default;

void TKeyerPTTSS::ssProt(const String& s, bool erzwingen) { Tssobject::ssProt(u"keyerpttss " + s, erzwingen); }

// Null for an entry number outside 1 to 10; the entry itself can be null too, which is why isOpen
// tests the pointer before the flag.
TRS232Object* TKeyerPTTSS::Port() { return rs232nr >= 1 && rs232nr <= 10 ? RS232Objekte[rs232nr] : nullptr; }

bool TKeyerPTTSS::isOpen() { return Port() && Port()->bolOpenRs232; }

Byte TKeyerPTTSS::hasCommerror() { return commerror != 0 ? commerror : Port() ? Port()->commerror : 0; }

bool TKeyerPTTSS::open(String& InitZustand) {
    ssProt(u"open in");
    const ToSetupGeraeteKeyer& k = Setups().getGeraete()->Keyer;
    const ToSetupGeraeteRS232& r = k.Keyer_PTT_RS232;
    const Cardinal baud = r.Baud.empty() ? 0 : static_cast<Cardinal>(StrToIntDef(r.Baud, 0));
    if (r.Port == 0) return false;
    // A COM port that another entry already holds is shared instead of opened twice. close
    // recognises the loan by rs232nr differing from 6.
    if (const Byte n = FindeOffenenPort(r.Port)) {
        rs232nr = n;
        InitZustand = Uebersetze(u"KeyerPTT aktiviert.");
        bpm = k.Keyer_PTT_BPMSpeed;
        ssProt(u"open out (geliehen " + IntToStr(n) + u")");
        return true;
    }
    rs232nr = 6;
    const String fehler = Port()->OpenRs232(false, 0, 0, r.Port, baud, r.nVCC == 0, r.Stop1Bit != 0, 0, 0, 0, 0, 0, 0);
    if (!fehler.empty()) {
        Messages().qkFehler(fehler);
        InitZustand = Uebersetze(u"KeyerPTT deaktiviert. Keine Verbindung über Schnittstelle.");
        ssProt(u"open out (deaktiviert, da keine Verbindung)");
        return false;
    }
    // With line setting 2 the transmit line DTR works inverted: high means receive. It has to be
    // raised here, before the first text, or the transmitter would be keyed from the start.
    if (k.Keyer_PTT_Line == 2) Port()->SetDTR(true);
    bolbeimsenden = false;
    if (Port()->bolTimeOut) {
        DeiniKeyerPTT();
        Port()->CloseRs232();
        InitZustand = Uebersetze(u"KeyerPTT deaktiviert. Keine Verbindung.");
        ssProt(u"open out (deaktiviert, da Timeout)");
        return false;
    }
    InitZustand = Uebersetze(u"KeyerPTT aktiviert.");
    bpm = k.Keyer_PTT_BPMSpeed;
    ssProt(u"open out");
    return true;
}

void TKeyerPTTSS::DeiniKeyerPTT() {
    if (!isOpen()) return;
    ssProt(u"DeiniKeyerPTT in");
    Port()->ClrRS232Rx();
    ssProt(u"DeiniKeyerPTT out");
}

void TKeyerPTTSS::close(bool Verzoegerung) {
    if (!isOpen()) return;
    // The timing thread uses the port until it sets fertig_, so a running send is stopped and
    // given up to five seconds to finish before the port is closed under it.
    if (bolbeimsenden) {
        StopCW();
        KeyerWarteBis([this] { return fertig_.load(); }, 5000);
    }
    if (dauerstrich) Dauerstrich(false);
    DeiniKeyerPTT();
    if (rs232nr != 6) return;  // a borrowed entry stays open for its owner
    if (Verzoegerung) {
        KeyerSchliessFortschritt(Uebersetze(u"Deinitialisiere KeyerPTT-Schnittstelle"));
    }
    Port()->CloseRs232();
}

void TKeyerPTTSS::SetzePTT(bool on) {
    TRS232Object* p = Port();
    if (!p) return;
    if (!on) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Setting 0 transmits by RTS and keys by DTR, setting 1 the other way round. Setting 2
    // transmits with DTR low and keys with RTS low, so RTS goes high first: the key is up before
    // the transmitter comes on.
    switch (zeile_.load()) {
        case 0: p->SetRTS(on); break;
        case 1: p->SetDTR(on); break;
        case 2:
            p->SetRTS(on);
            p->SetDTR(!on);
            break;
        default: break;
    }
    if (on) std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

void TKeyerPTTSS::SetzeKey(bool on) {
    TRS232Object* p = Port();
    if (!p) return;
    switch (zeile_.load()) {
        case 0: p->SetDTR(on); break;
        case 1:
        case 2: p->SetRTS(zeile_.load() == 1 ? on : !on); break;
        default: break;
    }
}

// The element pass on the timing thread.
void TKeyerPTTSS::Takt(const AnsiString& sb, bool direkt) {
    ErhohePrioritaet();
    Integer offset = 0, einheiten = 0;
    // The speed is taken once; a SetCWSpeed during the send counts from the next text on.
    const Integer basis = bpm;
    SetzePTT(true);
    const auto start = Uhr::now();
    auto t = start;
    size_t i = 0;
    while (i < sb.size() && basis > 0) {
        elemente_.fetch_add(1);
        // A speed token holds for one word: the word gap returns to the base speed.
        if (sb[i] == '2') offset = 0;
        if (!direkt) {
            if (const size_t n = Token(sb, i, '+', '*')) {
                const AnsiString tok = sb.substr(i, n);
                if (n == 1) offset = tok[0] == '+' ? 25 : -25;
                else {
                    const Integer z = StrToIntDef(AnsiToString(tok.substr(1)), 0);
                    // A reduction as large as the base speed or larger is ignored and the previous
                    // offset stays.
                    if (tok[0] == '+') offset = z;
                    else if (z < basis) offset = -z;
                }
                // Keeps the resulting speed within 20 to 300, and with it the divisor below above
                // zero. At base 100, "*90" would give 10, so the offset becomes -80.
                offset = TempoGrenzen(basis + offset) - basis;
                i += n + 1;
                if (i >= sb.size()) break;
            }
        }
        // One unit in ticks of 10 µs, rounded half to even.
        const double u = std::nearbyint(600000.0 / (basis + offset));
        const auto einheit = std::chrono::nanoseconds(static_cast<long long>(u) * 10000);
        const char c = sb[i];
        if (c == '.' || c == '-') {
            SetzeKey(true);
            t += einheit * (c == '.' ? 1 : 3);
            WarteBis(t);
            SetzeKey(false);
            t += einheit;
            WarteBis(t);
            einheiten += c == '.' ? 2 : 4;
        } else if (c == '1' || c == '2') {
            t += einheit * 2;
            WarteBis(t);
            einheiten += 2;
            // Tested only at a gap, where the key is up; a prosign has no gap inside and is
            // therefore keyed to its end.
            if (stop_) break;  // a stop ends the send after the letter
        }
        ++i;
    }
    const double ms = std::chrono::duration<double, std::milli>(Uhr::now() - start).count();
    einheiten_ = einheiten;
    msProEinheit_ = einheiten > 0 ? ms / einheiten : 0;
    SetzePTT(false);
}

void TKeyerPTTSS::SendCW(const AnsiString& s, bool direkt) {
    ssProt(u"sendcw in");
    if (bolbeimsenden) return ssProt(u"sendCW sendet bereits");
    if (!isOpen()) return ssProt(u"sendcw nicht verbunden");
    bolbeimsenden = true;
    KeyerLeereEingang(*Port());
    const ToSetupGeraeteKeyer& k = Setups().getGeraete()->Keyer;
    Betriebszeichen = k.Betriebszeichen;
    zeile_ = k.Keyer_PTT_Line;
    codestr = s;
    sbuffer = PTTElemente(codestr, direkt, Betriebszeichen);
    // These flags must be reset before the thread starts, or a stop left from the previous text
    // would end this one after its first letter.
    stop_ = false;
    fertig_ = false;
    elemente_ = 0;
    const auto start = Uhr::now();
    std::thread th;
    try {
        // The thread gets its own copy of the elements, and the members stay with the UI thread.
        th = std::thread([this, sb = sbuffer, direkt] {
            Takt(sb, direkt);
            fertig_ = true;
        });
        // The text's length bounds the send: at most 20 LPM with 10 units a sign, and PTT's 100 ms.
        const Integer grenze = static_cast<Integer>(sbuffer.size()) * 10 * 60 + 5000;
        unsigned gemeldet = 0;
        bool gestoppt = false;
        while (!fertig_) {
            // Wakes at the latest after 50 ms. Several elements keyed in between are reported by a
            // single status message.
            KeyerWarteBis([this, &gemeldet] { return fertig_ || elemente_ != gemeldet; }, 50);
            if (const unsigned e = elemente_; e != gemeldet) {
                gemeldet = e;
                ssMeldunganAlle(WMKeyerStatus, 3, 0, String());
            }
            if (!gestoppt && Uhr::now() - start > std::chrono::milliseconds(grenze)) {
                stop_ = true;
                gestoppt = true;
            }
        }
    } catch (...) {
        // The thread works on this object and must end before the exception leaves; destroying a
        // joinable std::thread would terminate the program.
        stop_ = true;
        if (th.joinable()) th.join();
        bolbeimsenden = false;
        throw;
    }
    // einheiten_ and msProEinheit_ are not atomic; only after the join may they be read here.
    th.join();
    const double ms = std::chrono::duration<double, std::milli>(Uhr::now() - start).count();
    const double bpmEff = msProEinheit_ > 0 ? 6000.0 / msProEinheit_ : 0;
    TFormatSettings komma = FormatSettings;
    komma.DecimalSeparator = u',';
    if (Port())
        Port()->ssProt(u"sendCW out (" + FloatToStrF(msProEinheit_, 2, komma) + u"/" + FloatToStrF(bpmEff, 2, komma) +
                       u")[" + IntToStr(static_cast<Integer>(ms)) + u"/" + IntToStr(einheiten_) + u"]");
    codestr.clear();
    sbuffer.clear();
    bolbeimsenden = false;
}

void TKeyerPTTSS::StopCW() {
    if (!isOpen()) return;
    Port()->ssProt(u"stopKeyerPTT in");
    // Only asks for the end and returns at once; SendCW comes back when the timing thread has
    // finished the letter and released PTT.
    stop_ = true;
    codestr.clear();
    Port()->ssProt(u"stopKeyerPTT out");
}

void TKeyerPTTSS::Dauerstrich(bool anaus) {
    if (!isOpen() || bolbeimsenden) return;
    zeile_ = Setups().getGeraete()->Keyer.Keyer_PTT_Line;
    // The transmitter is on before the key goes down, and the key is up before it goes off, so the
    // carrier starts and ends within the transmit time.
    if (anaus) {
        SetzePTT(true);
        SetzeKey(true);
    } else {
        SetzeKey(false);
        SetzePTT(false);
    }
    dauerstrich = anaus;
}
