/*
 * Drives an external Morse keyer through a serial port. open brings up the port first and then the
 * keyer, and close goes the opposite way. Sending, speed and stop share one pattern: wait for
 * bolbeimsenden to clear, discard input, set the flag, write, clear the flag. The waits let
 * messages flow, so another call can arrive on the same thread during a write; it waits on that
 * flag for a limited time. bpm is the base speed from which SendCW works out the speed marks in a
 * text, and they leave it unchanged.
 */
#include "devices/keyer_winkey.h"

#include "core/settings/setups.h"
#include "devices/keyer_morse.h"
#include "devices/keyer_warten.h"
#include "devices/link/rs232.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "ui/menus/fortschritt.h"

TKeyerWinkeySS* oKeyerWinkeySS = nullptr;

namespace {

// Appends each value as one char, so a 0x00 command becomes part of the string instead of ending
// it.
AnsiString Bytes(std::initializer_list<int> b) {
    AnsiString s;
    for (int c : b) s += static_cast<char>(c);
    return s;
}

String Drei(Integer w) {
    String s = IntToStr(w);
    while (s.size() < 3) s.insert(s.begin(), u'0');
    return s;
}

}  // namespace

void TKeyerWinkeySS::ssProt(const String& s, bool erzwingen) { Tssobject::ssProt(u"keyerwinkeyss " + s, erzwingen); }

TRS232Object& TKeyerWinkeySS::Port() { return *RS232Objekte[5]; }

bool TKeyerWinkeySS::isOpen() { return RS232Objekte[5] && Port().bolOpenRs232; }

Byte TKeyerWinkeySS::hasCommerror() { return commerror != 0 ? commerror : Port().commerror; }

// 0x1B makes the keyer join the next two letters into one sign, so "=" leaves as the three bytes
// 1B 42 54.
AnsiString TKeyerWinkeySS::Zeichen(unsigned char c) {
    switch (c) {
        case '(': return Bytes({0x1B, 'K', 'N'});
        case ')': return Bytes({0x1B, 'K', 'K'});
        case '.': return Bytes({0x1B, 'Z', 'M'});
        case ':': return Bytes({0x1B, 'K', 'N'});
        case ';': return Bytes({0x1B, 'A', 'A'});
        case '<': return Bytes({0x1B, 'A', 'R'});
        case '=':
        case '*': return Bytes({0x1B, 'B', 'T'});
        case '>': return Bytes({0x1B, 'S', 'K'});
        case '@': return Bytes({0x1B, 'A', 'C'});
        default: break;
    }
    // Bytes below 0x20 are the keyer's commands: a text never carries them.
    if (c < 0x20 || c > 0x7E) return {};
    return AnsiString(1, static_cast<char>(c));
}

bool TKeyerWinkeySS::open(String& InitZustand) {
    ssProt(u"open in");
    commerror = 0;
    const ToSetupGeraeteRS232& r = Setups().getGeraete()->Keyer.Keyer_Winkey_RS232;
    // With port 0 nothing is opened and InitZustand stays as the caller passed it.
    if (r.Port == 0) return false;
    const Cardinal baud = r.Baud.empty() ? 0 : static_cast<Cardinal>(StrToIntDef(r.Baud, 0));
    const String fehler = Port().OpenRs232(false, 0, 0, r.Port, baud, r.nVCC == 0, r.Stop1Bit != 0, 0, 0, 0, 0, 0, 0);
    if (!fehler.empty()) {
        Messages().qkFehler(fehler);
        InitZustand = Uebersetze(u"KeyerWinkey deaktiviert. Keine Verbindung über Schnittstelle.");
        ssProt(u"open out (deaktiviert, da keine Verbindung)");
        return false;
    }
    // The port is already open here. It has to be closed again when the keyer is silent, or isOpen
    // would stay true and later calls would write to it.
    if (!IniKeyerWinkey()) {
        DeiniKeyerWinkey();
        Port().CloseRs232();
        InitZustand = Uebersetze(u"KeyerWinkey deaktiviert. Keine Verbindung. (Timeout)");
        ssProt(u"open out (deaktiviert, da Timeout)");
        return false;
    }
    InitZustand = Uebersetze(u"KeyerWinKey aktiviert.");
    ssProt(u"open out");
    return true;
}

// Wake-up, host open and the stored speed. The keyer answers host open with its version byte; a
// keyer that stays silent for a second counts as not there.
bool TKeyerWinkeySS::IniKeyerWinkey() {
    bolbeimsenden = false;
    if (!isOpen()) return false;
    ssProt(u"IniKeyerWinkey in");
    TRS232Object& p = Port();
    p.bolTimeOut = false;
    p.ClrRS232Rx();
    for (int i = 0; i < 3; ++i) p.WriteStringRS232(Bytes({0x13}));
    KeyerWarte(200);
    // Whatever arrived during the wake-up is dropped, so that the wait below sees only bytes that
    // came after this point.
    p.ClrRS232Rx();
    p.WriteStringRS232(Bytes({0x00}));
    p.WriteStringRS232(Bytes({0x02}));
    const auto start = std::chrono::steady_clock::now();
    const bool antwort = p.mcatcomm2 || KeyerWarteBis([&] { return p.InQueRs232() > 0; }, 1000);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    if (!antwort) {
        p.bolTimeOut = true;
        ssProt(u"IniKeyerWinkey out (Timeout)");
        return false;
    }
    // The input is cleared no sooner than about 200 ms after host open, so late bytes of the
    // answer go too: an answer after 30 ms leads to a further wait of 170 ms.
    if (ms < 200) KeyerWarte(static_cast<Integer>(200 - ms));
    p.ClrRS232Rx();
    ssProt(u"IniKeyerWinkey out");
    SetCWSpeed(Setups().getGeraete()->Keyer.Keyer_WinKey_BPMSpeed);
    return true;
}

void TKeyerWinkeySS::DeiniKeyerWinkey() {
    if (!isOpen()) return;
    ssProt(u"DeiniKeyerWinkey in");
    Port().ClrRS232Rx();
    Port().WriteStringRS232(Bytes({0x00}));
    Port().WriteStringRS232(Bytes({0x03}));
    ssProt(u"DeiniKeyerWinkey out");
}

void TKeyerWinkeySS::close(bool Verzoegerung) {
    if (!isOpen()) return;
    DeiniKeyerWinkey();
    if (Verzoegerung) {
        // The port stays open while the bar runs, which leaves the keyer about 1.5 s after host
        // close.
        KeyerSchliessFortschritt(Uebersetze(u"Deinitialisiere Winkey-Schnittstelle"));
    }
    Port().CloseRs232();
}

// A nested call waits for the running write; a write that never ends cannot hold it longer
// than 5 s.
void TKeyerWinkeySS::WarteFrei() {
    KeyerWarteBis([this] { return !bolbeimsenden; }, 5000);
}

void TKeyerWinkeySS::SetCWSpeed(Integer wert) {
    if (!isOpen()) return;
    bpm = wert;
    WarteFrei();
    Port().ClrRS232Rx();
    bolbeimsenden = true;
    // The keyer takes words per minute, five letters to a word: 120 goes out as 24, and so does
    // 123 because the division drops the rest, while bpm keeps 123.
    const Integer w = bpm / 5;
    ssProt(u"sendcwspeed in " + Drei(w));
    KeyerLeereEingang(Port());
    Port().WriteStringRS232(Bytes({0x02, w}));
    KeyerWarte(50);
    ssProt(u"sendcwspeed out");
    bolbeimsenden = false;
}

void TKeyerWinkeySS::StopCW() {
    if (!isOpen()) return;
    WarteFrei();
    Port().ClrRS232Rx();
    bolbeimsenden = true;
    ssProt(u"stopcw in ");
    KeyerLeereEingang(Port());
    Port().WriteStringRS232(Bytes({0x0A}));
    ssProt(u"stopcw out");
    bolbeimsenden = false;
}

void TKeyerWinkeySS::SchreibeText(const AnsiString& t) {
    for (unsigned char c : t) {
        const AnsiString b = Zeichen(c);
        if (!b.empty()) Port().WriteStringRS232(b);
    }
}

void TKeyerWinkeySS::SendCW(const AnsiString& s, bool direkt) {
    ssProt(u"sendcw in (" + AnsiToString(s) + u")");
    if (!isOpen()) return ssProt(u"sendcw nicht verbunden");
    if (s.empty()) return ssProt(u"sendcw kein text");
    WarteFrei();
    Port().ClrRS232Rx();
    // A text that ended right after a speed mark leaves its change pending; kept, it would put a
    // 0x1E after the first word of this text.
    pendingChange_ = 0;
    bolbeimsenden = true;
    try {
        KeyerLeereEingang(Port());
        AnsiString gross = s;
        for (char& c : gross)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        ScanneTempo(
            gross, direkt,
            [this](const AnsiString& t) {
                if (pendingChange_ == 0) return SchreibeText(t);
                // A speed mark holds for one word: 0x1E after the first word ends the change, and
                // the remaining words go out at the base speed.
                const std::vector<AnsiString> worte = TempoWorte(t);
                for (size_t i = 0; i < worte.size(); ++i) {
                    SchreibeText(worte[i]);
                    if (i == 0) {
                        Port().WriteStringRS232(Bytes({0x1E}));
                        pendingChange_ = 0;
                    }
                }
            },
            [this](char sign, Integer n) {
                const Integer basis = bpm;
                if (sign == '+') {
                    // The result is held between 20 and 300: at bpm 280 a step of +40 is cut to 20
                    // and 60 is sent, at bpm 40 a step of -40 is cut to 20 and 4 is sent.
                    if (basis + n > 300) n = 300 - basis;
                    Port().WriteStringRS232(Bytes({0x1C, (basis + n) / 5}));
                } else {
                    if (basis - n < 20) n = basis - 20;
                    Port().WriteStringRS232(Bytes({0x1C, (basis - n) / 5}));
                }
                // The cut step is stored. If it is 0, the speed just sent equals the base, so no
                // 0x1E has to follow.
                pendingChange_ = n;
            });
    } catch (...) {
        // Left set after an exception, the flag would make BeimSenden report a running write and
        // the next call wait its full 5 s.
        bolbeimsenden = false;
        throw;
    }
    bolbeimsenden = false;
    ssProt(u"sendcw out");
}
