/*
 * Turns an antenna rotor through its serial controller and keeps the direction it last reported.
 * The free functions hold what differs between the controller types: they build the turn, query
 * and stop commands and read a reply; TRotorSS picks among them by sRotorTyp, which open sets from
 * the settings. Apart from the first query in open, commands are written without waiting for the
 * reply: it comes in later through Empfangen, and ReadRotorAnswer updates aktrichtung and
 * strRichtungRotor_. Messages run during the waits, so bolbeimsenden and bolRotorRun_ turn away
 * calls that would mix two exchanges.
 */
#include "devices/link/rotor.h"

#include "devices/link/geraete_fortschritt.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/extctrls.h"

#include <cmath>
#include <cstdlib>

TRotorSS* oRotorSS = nullptr;

namespace kv::detail {
void SchalterHinweis(TTimer* timer, StringView knopf, const String& hinweis);
}

namespace {

TRS232Object* Port() { return RS232Objekte[4]; }

// The type is matched by its full text, so these names must stay equal to those GetProtokolle
// offers; another text gets no commands.
const AnsiString kGS232B = "Yaesu GS232B", kDCU1 = "Hygain DCU-1", kDCU3 = "Hygain DCU-3", kCBOX = "CBOX 2003";
constexpr char STX = 2, CR = 13;

bool Ziffer(char c) { return c >= '0' && c <= '9'; }
bool DreiZiffern(const AnsiString& b, size_t i) {
    return i + 2 < b.size() && Ziffer(b[i]) && Ziffer(b[i + 1]) && Ziffer(b[i + 2]);
}
Integer Wert(const AnsiString& b, size_t i) { return (b[i] - 48) * 100 + (b[i + 1] - 48) * 10 + (b[i + 2] - 48); }

// Waits while the window keeps answering.
void Warte(Integer ms) {
    // The event is never signalled, so the wait lasts the full time.
    TEvent nie(true, false);
    WarteMitNachrichten(nie, ms);
}

void Leeren() {
    TRS232Object& p = *Port();
    for (int i = 0; i < 99 && p.bolOpenRs232 && p.InQueRs232() > 0; ++i) VerarbeiteNachrichten();
}

}  // namespace

// For "090" the GS232B gets "M090" and CR, the DCU types "AP1090;" followed by "AM1;", and the
// CBOX STX, "AG090" and CR. The order of the DCU pair matters: the target is set first, then the
// turn is started.
std::vector<AnsiString> RotorDrehBefehle(const AnsiString& typ, const AnsiString& ddd) {
    if (typ == kGS232B) return {"M" + ddd + CR};
    if (typ == kDCU1 || typ == kDCU3) return {"AP1" + ddd + ";", "AM1;"};
    if (typ == kCBOX) return {AnsiString(1, STX) + "AG" + ddd + CR};
    return {};
}

AnsiString RotorAbfrageBefehl(const AnsiString& typ) {
    if (typ == kGS232B) return AnsiString("C") + CR;
    if (typ == kDCU1 || typ == kDCU3) return "AI1;";
    if (typ == kCBOX) return AnsiString(1, STX) + "A?" + CR;
    return {};
}

AnsiString RotorStopBefehl(const AnsiString& typ) {
    if (typ == kGS232B) return AnsiString("S") + CR;
    if (typ == kDCU1 || typ == kDCU3) return ";";
    if (typ == kCBOX) return AnsiString(1, STX) + "AG977" + CR;
    return {};
}

// The first match in the buffer counts, not the newest; the senders therefore empty the buffer
// before they ask again. An incomplete reply gives an empty text, and is tried again together with
// the next bytes.
AnsiString RotorRichtungAus(const AnsiString& typ, const AnsiString& b) {
    if (typ == kGS232B) {
        // Two reply forms: "+0090" has its digits two places behind the "+", and "AZ=090" with CR
        // has them three behind the "A". The CR is required there, as it shows that the value is
        // complete.
        for (size_t i = 0; i < b.size(); ++i)
            if (b[i] == '+' && DreiZiffern(b, i + 2)) return std::to_string(Wert(b, i + 2));
        for (size_t i = 0; i < b.size(); ++i)
            if (b[i] == 'A' && i + 6 < b.size() && b[i + 6] == CR && DreiZiffern(b, i + 3))
                return std::to_string(Wert(b, i + 3));
        return {};
    }
    if (typ == kDCU1) {
        for (size_t i = 0; i < b.size(); ++i)
            if (b[i] == ';' && DreiZiffern(b, i + 1)) return std::to_string(Wert(b, i + 1));
        return {};
    }
    if (typ == kDCU3) {
        const size_t k = b.find(';');
        return k == AnsiString::npos ? AnsiString() : b.substr(0, k);
    }
    if (typ == kCBOX) {
        const AnsiString kopf = AnsiString(1, STX) + "A,?,";
        const size_t p = b.find(kopf);
        if (p == AnsiString::npos) return {};
        // Without the CR the reply is still arriving. From "123,5" only "123" is kept.
        const size_t a = p + kopf.size(), e = b.find(CR, a);
        if (e == AnsiString::npos) return {};
        AnsiString t = b.substr(a, e - a);
        if (const size_t k = t.find(','); k != AnsiString::npos) t.resize(k);
        return t;
    }
    return {};
}

bool RotorZiffern(const String& richtung, const String& pfad, AnsiString& ddd) {
    AnsiString t = StringToUtf8(Trim(richtung));
    if (t.empty()) return false;
    for (char& c : t)
        if (c == ',') c = '.';
    char* rest = nullptr;
    const double v = std::strtod(t.c_str(), &rest);
    // Refuses trailing text such as "90x", and the words "nan" and "inf", which strtod accepts but
    // lround cannot turn into a direction.
    if (rest == t.c_str() || *rest != '\0' || !std::isfinite(v)) return false;
    long d = std::lround(v);
    // 270 becomes 90, as 450 exceeds 360; 180 becomes 360, not 0.
    if (pfad == u"Long") d = d + 180 > 360 ? d - 180 : d + 180;
    // Checked after the path is applied, because the commands carry three digits; `ddd` is left
    // unchanged on failure.
    if (d < 0 || d > 999) return false;
    char buf[8];
    std::snprintf(buf, sizeof buf, "%03ld", d);
    ddd = buf;
    return true;
}

void TRotorSS::ssProt(const String& s, bool erzwingen) { Tssobject::ssProt(u"rotorss " + s, erzwingen); }

bool TRotorSS::isOpen() { return Port() && Port()->bolOpenRs232; }
bool TRotorSS::hasCommerror() { return commerror != 0 || (Port() && Port()->commerror != 0); }
String TRotorSS::GetLastEmpfang() { return isOpen() ? AnsiToString(Port()->strRs232Rx) : String(); }

void TRotorSS::GetProtokolle(TStringList& l) {
    l.Clear();
    for (const char16_t* s : {u"-", u"Yaesu GS232B", u"Hygain DCU-1", u"Hygain DCU-3", u"CBOX 2003"}) l.Add(s);
}

bool TRotorSS::open(TTimer* timer, bool manuell) {
    if (manuell) autohide = false;
    else if (autohide) return false;
    ssProt(u"open in");
    const ToSetupGeraeteRotor& r = Setups().getGeraete()->Rotor;
    // The settings hold rotors 1 and 2; a number of 0 or above 2 falls back to the first.
    const Integer nr = r.Rotor_Nr == 0 || r.Rotor_Nr > 2 ? 1 : r.Rotor_Nr;
    const ToSetupGeraeteEinRotor& e = r.EinRotor[nr];
    auto_ = r.Rotor_auto != 0;
    cluster = r.Rotor_Cluster != 0;
    // Must be set before IniRotor, which chooses its query by the type.
    sRotorTyp = StringToAnsi(e.Typ);
    TimernurbeiCall_ = r.Rotor_Timer == 0;
    const Cardinal intervall = r.Rotor_Intervall < 1000 ? 1000 : r.Rotor_Intervall;
    if (timer) timer->SetInterval(intervall);
    const Integer baud = StrToIntDef(e.RS232.Baud, 0);
    if (e.RS232.Port == 0) return false;
    const String fehler = Port()->OpenRs232(false, 0, 0, e.RS232.Port, baud < 0 ? 0 : static_cast<Cardinal>(baud),
                                            e.RS232.nVCC == 0, e.RS232.Stop1Bit != 0, 0, 0, 0, 0, 0, 0);
    if (!fehler.empty()) {
        Messages().qkFehler(fehler);
        if (timer) timer->SetEnabled(false);
        Hinweis = Uebersetze(u"Rotor deaktiviert. Keine Verbindung über Schnittstelle.");
        kv::detail::SchalterHinweis(timer, u"btnOptionenleisteRotor_", Hinweis);
        ssProt(u"open out (deaktiviert, da keine Verbindung)");
        return false;
    }
    IniRotor();
    if (Port()->bolTimeOut) {
        if (timer) timer->SetEnabled(false);
        DeiniRotor();
        Port()->CloseRs232();
        Hinweis = Uebersetze(u"Rotor deaktiviert. Keine Verbindung.");
        kv::detail::SchalterHinweis(timer, u"btnOptionenleisteRotor_", Hinweis);
        ssProt(u"open out (deaktiviert, da Timeout)");
        return false;
    }
    Hinweis.clear();
    if (timer) {
        // With Rotor_Timer at 0 the timer stays off, and the direction is asked only on a call.
        timer->SetEnabled(!TimernurbeiCall_);
        ssProt(timer->Enabled() ? u"open out Timer an " + IntToStr(intervall) : String(u"open out Timer aus"));
    }
    return true;
}

void TRotorSS::IniRotor() {
    ssProt(u"IniRotor in");
    bolbeimsenden = false;
    if (!isOpen()) return;
    bolRotorRun_ = true;
    Port()->ClrRS232Rx();
    bolRotorRun_ = false;
    // The first exchange: the type's query and its reply (a type without commands is not asked).
    const AnsiString q = RotorAbfrageBefehl(sRotorTyp);
    if (!q.empty()) {
        Port()->WriteStringRS232(q);
        Port()->WaitForFinish();
    }
    ssProt(u"IniRotor out");
}

void TRotorSS::DeiniRotor() {
    ssProt(u"DeiniRotor in");
    if (isOpen()) Port()->ClrRS232Rx();
}

void TRotorSS::SendeRichtung(const String& Zielrichtung, const String& Path_) {
    ssProt(u"sendeRichtung in");
    if (!isOpen()) return ssProt(u"sendeRichtung out (RS232 aus)");
    if (Trim(Zielrichtung).empty()) return ssProt(u"sendeRichtung out (keine Richtung)");
    AnsiString ddd;
    if (!RotorZiffern(Zielrichtung, Path_, ddd)) return ssProt(u"sendeRichtung out (keine Zahl)");
    // The waits below run messages, so a click can lead back here; the running command sequence is
    // not disturbed.
    if (bolbeimsenden) return ssProt(u"sendeRichtung sendet bereits");
    if (bolRotorRun_) return ssProt(u"sendeRichtung out (Abfrage läuft bereits)");
    ssProt(u"sendeRichtung 2");
    bolbeimsenden = true;
    struct Ende {
        bool& b;
        ~Ende() { b = false; }
    } ende{bolbeimsenden};
    Leeren();
    const std::vector<AnsiString> befehle = RotorDrehBefehle(sRotorTyp, ddd);
    // The port is tested before each command, as it may have been closed during the wait before.
    for (size_t i = 0; i < befehle.size() && isOpen(); ++i) {
        Port()->ClrRS232Rx();
        Port()->WriteStringRS232(befehle[i]);
        // Gives the controller time before the next command or the closing query; whether a reply
        // came is not tested.
        Warte(600);
        if (i == 0) {
            String codes;
            for (unsigned char c : (befehle.size() == 2 ? ddd : befehle[i])) codes += IntToStr(c);
            Port()->ssProt(u"sendrichtung " + AnsiToString(ddd) + Path_ + u"-" + codes + u"-" + AnsiToString(befehle[i]));
        } else {
            Port()->ssProt(u"sendrichtung -" + AnsiToString(befehle[i]));
        }
    }
    GetInfoFromRotor();
    ssProt(u"sendrichtung out");
}

// The common path of query and stop. It writes and returns; a reply comes in later through
// Empfangen. The status message goes out after a failed write too. The callers differ just in the
// command and the protocol texts.
void TRotorSS::Schreibe(const AnsiString& befehl, const String& stoppText, const String& zweiText,
                        const String& ausText, const String& inText, const String& laeuft) {
    ssProt(inText);
    if (!isOpen()) return ssProt(stoppText);
    if (bolRotorRun_) return ssProt(laeuft);
    Leeren();
    ssProt(zweiText);
    Port()->ClrRS232Rx();
    bolRotorRun_ = true;
    try {
        Port()->WriteStringRS232(befehl);
    } catch (...) {
        ProtokolliereAusnahme(u"TRotorSS.Schreibe");
    }
    bolRotorRun_ = false;
    ssMeldunganAlle(WMRotorStatus, 3, 0, u"");
    ssProt(ausText);
}

void TRotorSS::GetInfoFromRotor() {
    const AnsiString q = RotorAbfrageBefehl(sRotorTyp);
    Schreibe(q, u"getinfofromrotor out (RS232 aus)", u"getinfofromrotor 2",
             u"getinfofromrotor out (" + AnsiToString(q) + u")", u"getinfofromrotor in",
             u"getinfofromrotor out (Abfrage läuft bereits)");
}

void TRotorSS::StopRotor() {
    Schreibe(RotorStopBefehl(sRotorTyp), u"stoprotor out (rs232 aus)", u"stoprotor 2", u"stoprotor out",
             u"stoprotor in", u"getinfofromrotor out (Abfrage läuft bereits)");
}

// Counts from the last direction read, or from 0 before a reply came in; 359 goes on to 0.
void TRotorSS::Plus() {
    Integer d = aktrichtung + 1;
    if (d >= 360) d = 0;
    SendeRichtung(IntToStr(d), u"");
}

void TRotorSS::Minus() {
    Integer d = aktrichtung - 1;
    if (d < 0) d = 359;
    SendeRichtung(IntToStr(d), u"");
}

bool TRotorSS::Abfrage() {
    ssProt(u"Abfrage in");
    if (bolRotorRun_) return ssProt(u"Abfrage out (Abfrage läuft bereits)"), false;
    if (!isOpen()) return ssProt(u"Abfrage out (Schnittstelle nicht geöffnet)"), false;
    GetInfoFromRotor();
    ssProt(u"Abfrage out");
    return true;
}

void TRotorSS::Empfangen(TRS232Object&) { ReadRotorAnswer(); }

void TRotorSS::ReadRotorAnswer() {
    TRS232Object& p = *Port();
    if (p.strRs232Rx.size() > kMaxPuffer) p.strRs232Rx.erase(0, p.strRs232Rx.size() - kMaxPuffer);
    const String puffer = AnsiToString(p.strRs232Rx);
    if (ProtokollAktiv) ssProt(u"ReadRotorAnswer in " + puffer);
    ssMeldunganAlle(WMRotorStatus, 2, 0, puffer.substr(0, 100));
    const AnsiString t = RotorRichtungAus(sRotorTyp, p.strRs232Rx);
    // Without a direction in the reply the last one stays. A text that is no number sets
    // aktrichtung to 0 but is still kept as text.
    if (!t.empty()) {
        aktrichtung = StrToIntDef(AnsiToString(t), 0);
        strRichtungRotor_ = AnsiToString(t);
    }
    // Comes after the values are stored, so a WaitForFinish that ends here finds them up to date.
    p.SetEventhndRxFinish();
    if (ProtokollAktiv) ssProt(u"ReadRotorAnswer out " + puffer + u" (" + AnsiToString(t) + u")");
}

void TRotorSS::close(TTimer* timer, bool verzoegerung) {
    // First, because the closing delay runs messages and a tick would query the rotor.
    if (timer) timer->SetEnabled(false);
    if (!isOpen()) return;
    DeiniRotor();
    if (verzoegerung) kv::detail::SchliessFortschritt(*this, u"Deinitialisiere Rotor-Schnittstelle");
    Port()->CloseRs232();
}

void TRotorSS::Stop(TTimer* timer) {
    try {
        if (timer) timer->SetEnabled(false);
        if (!isOpen()) return;
        DeiniRotor();
        Port()->Stop();
    } catch (...) {
        ProtokolliereAusnahme(u"TRotorSS.Stop");
    }
}
