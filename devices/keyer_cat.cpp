/*
 * Builds and sends the commands with which a transceiver keys morse text itself. The pure
 * functions turn a text, speed or stop request into the byte strings of one rig family, or into
 * nothing for a family they don't know. TKeyerCatSS sends them over its own port entry 7, and the
 * CatLink functions send the same strings over the fields a TCatCWLink refers to. In both,
 * ScanneTempo splits a text into plain pieces, which go out as blocks, and speed marks, which
 * become speed commands in between. A busy flag, bolbeimsenden, brackets the writes: speed and
 * stop requests wait for it, so code that holds it has to clear it before asking for a new speed.
 */
#include "devices/keyer_cat.h"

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

#include <cstring>

TKeyerCatSS* oKeyerCatSS = nullptr;

namespace {

// Manufacturer numbers as compared with the setup's Hersteller value. With a number not listed
// here the command builders return nothing.
constexpr Byte kKenwood = 2, kElecraft = 4, kTentec = 5, kPowerSdr = 6;

// Manufacturer 5 counts only together with type 2; its other types get no commands.
bool Orion(Byte h, Byte t) { return h == kTentec && t == 2; }

// Pads with zeros to at least three digits, so 20 becomes "020" and 4 becomes "004".
AnsiString Drei(Integer w) {
    AnsiString s = std::to_string(w);
    while (s.size() < 3) s.insert(s.begin(), '0');
    return s;
}

// Decides which characters reach the rig; CatCWBloecke puts a blank in place of the others. c must
// be an unsigned char, otherwise bytes from 0x80 up would compare as negative and fail the test
// against 0x20.
bool Behalten(Byte h, Byte t, unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') return true;
    // strchr also finds the terminating zero of its list, so a zero byte has to be ruled out
    // separately.
    if (h == kKenwood || h == kElecraft) return std::strchr("\"'()*+-/:=?", c) != nullptr && c != 0;
    if (Orion(h, t)) return std::strchr("$*+./:;=?^", c) != nullptr && c != 0;
    // POWERSDR keeps every character but the CAT separator and control characters, which would
    // end the command and reach the rig as commands of their own.
    return c != ';' && c >= 0x20;
}

// Replaces wort only where it stands as a whole word: between blanks, at the start, at the end, or
// as the entire text. "TEST BT" becomes "TEST [", while the letters inside a longer word stay.
void ErsetzeWort(AnsiString& s, const AnsiString& wort, const AnsiString& code) {
    const AnsiString mitte = " " + wort + " ", neu = " " + code + " ";
    for (size_t i = s.find(mitte); i != AnsiString::npos; i = s.find(mitte, i + neu.size()))
        s.replace(i, mitte.size(), neu);
    if (s.rfind(wort + " ", 0) == 0) s.replace(0, wort.size(), code);
    if (s.size() > wort.size() && s.compare(s.size() - wort.size() - 1, wort.size() + 1, " " + wort) == 0)
        s.replace(s.size() - wort.size(), wort.size(), code);
    if (s == wort) s = code;
}

// Cuts a text into blocks of exactly 24 characters, preferably behind a blank so that words stay
// whole, and fills up with blanks. With 30 characters whose last early blank is at index 19, the
// first block takes 20 characters plus 4 blanks and the second takes the other 10 plus 14 blanks.
// An empty text gives no block.
std::vector<AnsiString> Bloecke(AnsiString t) {
    std::vector<AnsiString> b;
    while (!t.empty()) {
        AnsiString block;
        if (t.size() <= 24) {
            block = t;
            t.clear();
        } else if (t[23] == ' ') {
            block = t.substr(0, 24);
            t = t.substr(24);
        } else {
            // The search starts at index 23, the last place inside a block. The blank found stays
            // with the front part, so at least one character is removed per round and the loop
            // ends.
            const size_t blank = t.find_last_of(' ', 23);
            // A run of more than 24 characters without a blank is cut hard after 24.
            const size_t n = blank == AnsiString::npos ? 24 : blank + 1;
            block = t.substr(0, n);
            t = t.substr(n);
        }
        block.resize(24, ' ');
        b.push_back(block);
    }
    return b;
}

}  // namespace

std::vector<AnsiString> CatCWBloecke(Byte h, Byte typ, const AnsiString& text) {
    std::vector<AnsiString> aus;
    if (h != kKenwood && h != kElecraft && h != kPowerSdr && !Orion(h, typ)) return aus;
    AnsiString t;
    // Unsuitable characters become blanks instead of vanishing, so the words around them don't run
    // together.
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
        t += Behalten(h, typ, c) ? static_cast<char>(c) : ' ';
    }
    // The ORION gets one command per character, enclosed by "*CK1" and "*CK0". "CQ" gives "*CK1",
    // "/C", "/Q", "*CK0", each ended by a carriage return.
    if (Orion(h, typ)) {
        for (char& c : t)
            if (c == '*') c = '-';
        aus.push_back("*CK1\r");
        for (char c : t) aus.push_back(AnsiString("/") + c + "\r");
        aus.push_back("*CK0\r");
        return aus;
    }
    if (h == kPowerSdr) {
        for (char& c : t)
            if (c == '*') c = '-';
        for (const AnsiString& b : Bloecke(t)) aus.push_back("ZZKY " + b + ";");
        return aus;
    }
    // "*" is the separator BT, as the texts' help says.
    for (char& c : t)
        if (c == '*') c = '[';
    static const char* const kWorte[8][2] = {{"BT", "["}, {"AR", "_"}, {"AS", "<"}, {"HH", "#"},
                                             {"SK", ">"}, {"KN", "]"}, {"BK", "\\"}, {"SN", "%"}};
    // The replacement runs before the split, since each two-letter word shrinks to one character
    // and the blocks are cut from the shortened text. The code characters can't come from the
    // input: Behalten has already blanked them for these two families.
    for (const auto& w : kWorte) ErsetzeWort(t, w[0], w[1]);
    for (const AnsiString& b : Bloecke(t)) aus.push_back("KY " + b + ";");
    return aus;
}

AnsiString CatCWSpeedBefehl(Byte h, Byte typ, Integer bpm) {
    // The commands carry a fifth of the letters per minute, rounded down: 100 gives "KS020;" and
    // 104 gives the same. The limits of 20 to 300 lead to values from 4 to 60.
    const Integer w = TempoGrenzen(bpm) / 5;
    if (h == kKenwood || h == kElecraft) return "KS" + Drei(w) + ";";
    if (h == kPowerSdr) return "ZZKS" + Drei(w) + ";";
    if (Orion(h, typ)) return "*CS" + std::to_string(w) + "\r";
    return {};
}

AnsiString CatCWStopBefehl(Byte h, Byte typ) {
    // The stop for KENWOOD is an ordinary text block of 24 blanks. ELECRAFT gets a block of the
    // same width that begins with "@".
    if (h == kKenwood) return "KY " + AnsiString(24, ' ') + ";";
    if (h == kElecraft) return "KY @" + AnsiString(23, ' ') + ";";
    if (h == kPowerSdr) return "ZZSS;";
    // The same command that closes a text in CatCWBloecke.
    if (Orion(h, typ)) return "*CK0\r";
    return {};
}

// --- TKeyerCatSS

void TKeyerCatSS::ssProt(const String& s, bool erzwingen) { Tssobject::ssProt(u"keyercatss " + s, erzwingen); }

// Dereferences the entry without a test; isOpen() checks it for null first, so ask that before
// using the port.
TRS232Object& TKeyerCatSS::Port() { return *RS232Objekte[7]; }

bool TKeyerCatSS::isOpen() { return RS232Objekte[7] && Port().bolOpenRs232; }

// The link's own error code takes precedence; the port's code shows only while the own one is 0.
Byte TKeyerCatSS::hasCommerror() { return commerror != 0 ? commerror : Port().commerror; }

bool TKeyerCatSS::open(String& btncathint, bool manuell) {
    // Preset, so that a start refused by autohide leaves 10 behind as its error code.
    commerror = 10;
    // Switching on by hand lifts the block that an earlier failed automatic start has set.
    if (manuell) autohide = false;
    else if (autohide) return false;
    commerror = 0;
    ssProt(u"open in");
    const ToSetupGeraete& g = *Setups().getGeraete();
    const ToSetupGeraeteEinCAT& c = g.Keyer.Keyer_CAT_CAT;
    auto_ = g.CAT.CAT_auto != 0;
    verzoegert = g.CAT.CAT_verzoegert != 0;
    bytTrxManufact = c.Hersteller;
    bytTrxTyp = c.Typ;
    if (bytTrxManufact == 0) return false;
    // An empty or unreadable baud setting is passed on as 0.
    const Cardinal baud = c.RS232.Baud.empty() ? 0 : static_cast<Cardinal>(StrToIntDef(c.RS232.Baud, 0));
    // The setting counts ports from 0 and the call from 1. The result is an error text; empty
    // means the port is open.
    const String fehler = Port().OpenRs232(false, bytTrxManufact, 0, static_cast<Byte>(c.RS232.Port + 1), baud,
                                           c.RS232.nVCC == 0, c.RS232.Stop1Bit != 0, c.RS232.RTS2, c.RS232.DTR2, 0, 0,
                                           0, 0);
    btncathint = Uebersetze(u"CAT aktiviert");
    if (!fehler.empty()) {
        Messages().qkFehler(fehler);
        btncathint = Uebersetze(u"CAT deaktiviert. Keine Verbindung über Schnittstelle.");
        commerror = 11;
        ssProt(u"open (deaktiviert, da keine Verbindung)");
        ssMeldunganAlle(WMCatStatus, 4, 0, String());
        return false;
    }
    IniCat_();
    // IniCat_ reports a silent rig through the port's bolTimeOut, which is read here instead of
    // its return value.
    if (Port().bolTimeOut) {
        // Has to come before CloseRs232, because DeiniCat does nothing once the port is closed.
        DeiniCat();
        Port().CloseRs232();
        btncathint = Uebersetze(u"CAT deaktiviert. Keine Verbindung mit TRX.");
        commerror = 12;
        ssProt(u"open out (deaktiviert, da Timeout)");
        if (!manuell) {
            Messages().qkHinweis(
                Uebersetze(u"QSO-Eingabe"), Uebersetze(u"Die CAT-Schnittstelle konnte nicht initialisiert werden."),
                Uebersetze(u"Die Option \"CAT automatisch starten\" wurde vom Programm deaktiviert.") + u"\r\n\r\n" +
                    Uebersetze(u"(Beim nächsten erfolgreichen Einschalten der CAT-Schnittstelle über den CAT-Schalter "
                               u"wird diese Option wieder vom Programm aktiviert. Bis dahin wird das Programm aber nicht "
                               u"durch unnötige CAT-Abfragen verlangsamt.)"),
                false);
            // From now on automatic starts return at once, without another wait for the rig, until
            // open is called with manuell set.
            autohide = true;
            commerror = 13;
        }
        ssMeldunganAlle(WMCatStatus, 4, 0, String());
        return false;
    }
    ssProt(u"open out");
    const Integer v = g.Keyer.Keyer_CAT_BPMSpeed;
    // Comes last because SetCWSpeed ignores calls while the port is closed. A stored speed of 0
    // means none is set, and 100 is used.
    SetCWSpeed(v != 0 ? v : 100);
    return true;
}

// KENWOOD and ELECRAFT answer "ID;" with their identity; a rig that stays silent for a second
// counts as not there. The other families are sent nothing and not waited for.
bool TKeyerCatSS::IniCat_() {
    bolbeimsenden = false;
    if (!isOpen()) return false;
    TRS232Object& p = Port();
    // Cleared first, so that a timeout from an earlier attempt doesn't count against this one.
    p.bolTimeOut = false;
    ssProt(u"inicat in M:" + IntToStr(bytTrxManufact) + u" T:" + IntToStr(bytTrxTyp));
    if (bytTrxManufact == kKenwood || bytTrxManufact == kElecraft) {
        // Bytes still waiting from before would otherwise pass for the answer.
        p.ClrRS232Rx();
        if (bytTrxManufact == kKenwood) p.WriteStringRS232(";");
        p.WriteStringRS232("ID;");
        // A single received byte is enough. The identity itself is not looked at and is thrown
        // away right after.
        if (!KeyerWarteBis([&] { return !p.strRs232Rx.empty() || p.InQueRs232() > 0; }, 1000)) p.bolTimeOut = true;
        p.ClrRS232Rx();
    }
    if (p.bolTimeOut) {
        ssProt(u"inicat out TimeOut");
        return false;
    }
    ssProt(u"inicat out");
    return true;
}

// Sends nothing to the rig; it only empties the receive buffer of a port that is still open.
void TKeyerCatSS::DeiniCat() {
    if (!isOpen()) return;
    ssProt(u"deinicat in");
    Port().ClrRS232Rx();
    ssProt(u"deinicat out");
}

void TKeyerCatSS::close(bool Verzoegerung) {
    if (!isOpen()) return;
    DeiniCat();
    // The progress delay needs both the caller's wish and the setup's option.
    if (Verzoegerung && verzoegert) {
        KeyerSchliessFortschritt(Uebersetze(u"Deinitialisiere CAT-Schnittstelle"), 30);
    }
    Port().CloseRs232();
}

// Gives up after five seconds and returns either way, without telling the caller which it was.
void TKeyerCatSS::WarteFrei() {
    KeyerWarteBis([this] { return !bolbeimsenden; }, 5000);
}

void TKeyerCatSS::SetCWSpeed(Integer wert) {
    if (!isOpen()) return;
    // Stores the speed as given; only the command is held within the limits. While the port is
    // closed nothing is stored, unlike in CatLinkSetCWSpeed.
    bpm = wert;
    WarteFrei();
    Port().ClrRS232Rx();
    bolbeimsenden = true;
    ssProt(u"sendcwspeed in " + AnsiToString(Drei(TempoGrenzen(bpm) / 5)));
    KeyerLeereEingang(Port());
    if (const AnsiString b = CatCWSpeedBefehl(bytTrxManufact, bytTrxTyp, bpm); !b.empty()) Port().WriteStringRS232(b);
    ssProt(u"sendcwspeed out");
    bolbeimsenden = false;
}

void TKeyerCatSS::StopCW() {
    if (!isOpen()) return;
    WarteFrei();
    Port().ClrRS232Rx();
    bolbeimsenden = true;
    ssProt(u"stopcw in ");
    KeyerLeereEingang(Port());
    if (const AnsiString b = CatCWStopBefehl(bytTrxManufact, bytTrxTyp); !b.empty()) Port().WriteStringRS232(b);
    ssProt(u"stopcw out");
    bolbeimsenden = false;
}

// 0 stands for "no speed set yet" and leads to the configured one.
Integer TKeyerCatSS::GetCWSpeed() { return bpm != 0 ? bpm : Setups().getGeraete()->Keyer.Keyer_CAT_BPMSpeed; }

void TKeyerCatSS::SendeBlock(const AnsiString& t) {
    bolbeimsenden = true;
    for (const AnsiString& b : CatCWBloecke(bytTrxManufact, bytTrxTyp, t)) {
        Port().WriteStringRS232(b);
        ssProt(u"sendcw " + AnsiToString(b));
    }
    // Must be cleared before SetCWSpeed, which waits for this flag and would otherwise sit out its
    // full five seconds.
    bolbeimsenden = false;
    // Ends a speed mark after one piece by going back to the speed SendCW started with.
    if (bpm != startBpm_) SetCWSpeed(startBpm_);
}

void TKeyerCatSS::SendCW(const AnsiString& s, bool direkt) {
    if (!isOpen() || s.empty()) return;
    WarteFrei();
    ssProt(u"sendcw in (" + AnsiToString(s) + u")");
    KeyerLeereEingang(Port());
    Port().ClrRS232Rx();
    // Reference for the whole text: SendeBlock returns to this speed after a mark.
    startBpm_ = bpm;
    AnsiString gross = s;
    for (char& c : gross)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    ScanneTempo(
        gross, direkt,
        [this](const AnsiString& t) {
            // At the starting speed a piece goes out whole. After a mark it is sent in the parts
            // TempoWorte gives, and SendeBlock resets the speed after the first. With 100 and a
            // mark of +20, that first part is keyed at 120 and the following ones at 100.
            if (bpm == startBpm_) return SendeBlock(t);
            for (const AnsiString& w : TempoWorte(t)) SendeBlock(w);
        },
        [this](char sign, Integer n) { SetCWSpeed(TempoGrenzen(sign == '+' ? bpm + n : bpm - n)); });
    ssProt(u"sendcw out");
}

// --- the CAT link's CW operations

namespace {

void CatProt(const String& s) {
    if (RS232Objekte[1]) RS232Objekte[1]->ssProt(u"1 catss " + s);
}

void WarteFrei(const TCatCWLink& l) {
    KeyerWarteBis([&] { return !l.bolbeimsenden; }, 5000);
}

}  // namespace

void CatLinkSetCWSpeed(const TCatCWLink& l, Integer wert) {
    // The link is passed as const, but BPM and bolbeimsenden are references, so the writes reach
    // the fields behind them. The speed is kept even if the port is closed.
    l.BPM = wert;
    if (!l.port.bolOpenRs232) return;
    WarteFrei(l);
    l.port.ClrRS232Rx();
    l.bolbeimsenden = true;
    CatProt(u"sendcwspeed in " + AnsiToString(Drei(TempoGrenzen(wert) / 5)));
    KeyerLeereEingang(l.port);
    if (const AnsiString b = CatCWSpeedBefehl(l.hersteller, l.typ, wert); !b.empty()) l.port.WriteStringRS232(b);
    CatProt(u"sendcwspeed out");
    l.bolbeimsenden = false;
}

void CatLinkStopCW(const TCatCWLink& l) {
    if (!l.port.bolOpenRs232) return;
    WarteFrei(l);
    l.port.ClrRS232Rx();
    l.bolbeimsenden = true;
    CatProt(u"stopcw in ");
    KeyerLeereEingang(l.port);
    if (const AnsiString b = CatCWStopBefehl(l.hersteller, l.typ); !b.empty()) l.port.WriteStringRS232(b);
    CatProt(u"stopcw out");
    l.bolbeimsenden = false;
}

Integer CatLinkGetCWSpeed(const TCatCWLink& l) {
    return l.BPM != 0 ? l.BPM : Setups().getGeraete()->Keyer.Keyer_CAT_BPMSpeed;
}

void CatLinkSendCW(const TCatCWLink& l, const AnsiString& s, bool direkt) {
    if (!l.port.bolOpenRs232 || s.empty()) return;
    // Returns instead of waiting, so a text arriving during another one's output is not queued.
    if (l.bolbeimsenden) return CatProt(u"sendCW sendet bereits");
    CatProt(u"sendcw in (" + AnsiToString(s) + u")");
    KeyerLeereEingang(l.port);
    l.port.ClrRS232Rx();
    AnsiString gross = s;
    for (char& c : gross)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    ScanneTempo(
        gross, direkt,
        [&](const AnsiString& t) {
            // The flag covers just the writing of one piece. It has to be down between pieces,
            // because a speed mark calls CatLinkSetCWSpeed, which waits for it. Nothing restores
            // the speed here: after +20 at 100, BPM stays at 120 beyond the end of the text.
            l.bolbeimsenden = true;
            for (const AnsiString& b : CatCWBloecke(l.hersteller, l.typ, t)) l.port.WriteStringRS232(b);
            l.bolbeimsenden = false;
        },
        [&](char sign, Integer n) { CatLinkSetCWSpeed(l, TempoGrenzen(sign == '+' ? l.BPM + n : l.BPM - n)); });
    CatProt(u"sendcw out");
}
