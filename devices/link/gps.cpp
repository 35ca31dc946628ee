/*
 * Listens to a serial GPS receiver and turns its position sentences into a locator. The port entry
 * calls Empfangen when bytes arrive; ReadGPSAnswer trims the port's buffer, lets GPSPositionAus
 * pick a position and keeps the two texts, from which getLoc later computes the locator. Nothing
 * is sent to the receiver: open waits until it hears something and gives the port back when the
 * line stays silent. Messages are handled during these waits, so bolgpsRun_ keeps Abfrage from
 * starting a second poll inside a running one.
 */
#include "devices/link/gps.h"
#include "devices/link/geraete_fortschritt.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/controls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "tables/ref/locator.h"
#include "ui/menus/fortschritt.h"

#include <cmath>
#include <cstdlib>
#include <vector>

TGPSSS* oGPSSS = nullptr;

namespace kv::detail {
void SchalterHinweis(TTimer* timer, StringView knopf, const String& hinweis);
}

namespace {

TRS232Object* Port() { return RS232Objekte[2]; }

// The fields of a sentence (the name first); a field counts only when a comma follows it.
std::vector<std::string> Felder(const std::string& satz) {
    std::vector<std::string> f;
    size_t a = 0;
    for (size_t k; (k = satz.find(',', a)) != std::string::npos; a = k + 1) f.push_back(satz.substr(a, k - a));
    return f;
}
// Counts from 1, so field 1 is the sentence name; a number outside the list gives an empty text
// instead of reading past the end.
std::string Feld(const std::vector<std::string>& f, size_t k) { return k >= 1 && k <= f.size() ? f[k - 1] : ""; }

// The newest complete sentence `kopf` ("$GPGGA") of the buffer, without "$" and checksum: a
// sentence counts once its line has ended, and one whose "*hh" does not match is skipped.
std::string NeuesterSatz(const AnsiString& b, const std::string& kopf) {
    std::string gefunden;
    for (size_t p = 0; (p = b.find(kopf + ",", p)) != std::string::npos;) {
        const size_t ende = b.find_first_of("\r\n$", p + 1);
        if (ende == std::string::npos) break;  // still arriving
        std::string satz = b.substr(p + 1, ende - p - 1);
        // Continuing at the terminator, not behind it, lets the next search find a sentence whose
        // "$" cut this one off.
        p = ende;
        if (b[ende] == '$') continue;  // cut off by the next sentence
        if (const size_t stern = satz.rfind('*'); stern != std::string::npos) {
            // The checksum is the XOR of the characters between "$" and "*": for "A,*6D" that is
            // 0x41 ^ 0x2C = 0x6D, a match. A sentence without "*" is taken unchecked.
            unsigned summe = 0;
            for (size_t i = 0; i < stern; ++i) summe ^= static_cast<unsigned char>(satz[i]);
            char* rest = nullptr;
            const std::string hex = satz.substr(stern + 1);
            const unsigned long soll = std::strtoul(hex.c_str(), &rest, 16);
            if (hex.empty() || *rest != '\0' || soll != summe) continue;
            satz.resize(stern);
        }
        gefunden = std::move(satz);
    }
    return gefunden;
}

// Sentence types that share one layout, with the field numbers, counted from 1, of latitude, its
// hemisphere, longitude and its hemisphere.
struct TGruppe {
    std::vector<const char*> typen;
    size_t a, b, c, d;
};

}  // namespace

TGPSPosition GPSPositionAus(const AnsiString& puffer) {
    // Waypoint sentences (BEC, BWC, BWR, WPL) carry a target, not the own position: left out.
    static const TGruppe gruppen[] = {
        {{"GGA", "GNS", "GXA"}, 3, 4, 5, 6},
        {{"GLL"}, 2, 3, 4, 5},
        {{"RMA"}, 3, 4, 5, 6},
        {{"RMC"}, 4, 5, 6, 7},
    };
    static const char* talker[] = {"$GP", "$GA", "$GB", "$GI", "$GL", "$GN", "$GQ"};
    TGPSPosition r;
    // The groups are tried in table order, and the first one that gives a position ends the
    // search; a newer sentence of a later group does not count.
    for (const TGruppe& g : gruppen) {
        std::string lat, lon;
        bool satzDa = false;
        for (const char* typ : g.typen) {
            for (const char* t : talker) {
                const std::string satz = NeuesterSatz(puffer, std::string(t) + typ);
                if (satz.empty()) continue;
                const auto f = Felder(satz);
                const std::string art = typ;
                // The receiver reports a missing fix in the sentence itself: quality 0 or empty in
                // GGA, status V in the others tested here. Such coordinates are not used.
                const bool ohneFix = (art == "GGA" && (Feld(f, 7).empty() || Feld(f, 7) == "0")) ||
                                     ((art == "RMC" || art == "GLL") && Feld(f, art == "RMC" ? 3 : 7) == "V") ||
                                     (art == "RMA" && Feld(f, 2) == "V");
                // A position needs its number and its hemisphere letter.
                const std::string fa = Feld(f, g.a), fb = Feld(f, g.b), fc = Feld(f, g.c), fd = Feld(f, g.d);
                if (!ohneFix && !fa.empty() && !fb.empty() && !fc.empty() && !fd.empty()) {
                    lat = fa + fb;
                    lon = fc + fd;
                }
                // Set even without a fix: the first sentence found decides for its whole group,
                // and the search goes on with the next group, not with another talker or type.
                satzDa = true;
                break;
            }
            if (satzDa) break;
        }
        if (!lat.empty() && !lon.empty()) {
            r.lat = AnsiToString(lat);
            r.lon = AnsiToString(lon);
            return r;
        }
    }
    return r;
}

String GPSLocator(const String& lat, const String& lon) {
    if (lat.empty() || lon.empty()) return {};
    auto zahl = [](const String& s, double& v) {
        // The last character is the hemisphere letter. What remains, such as "4807.038", is
        // divided by 100 to 48.07038, so the degrees stand before the point.
        const String n = s.substr(0, s.size() - 1);
        if (!Strings().IstZahl(n, false)) return false;
        std::string a = StringToUtf8(n);
        for (char& c : a)
            if (c == ',') c = '.';
        v = std::strtod(a.c_str(), nullptr) / 100.0;
        return true;
    };
    double L = 0, B = 0;
    if (!zahl(lon, L) || !zahl(lat, B)) return {};
    if (L == 0 && B == 0) return {};
    // Degrees before the point, minutes after it; the small lift keeps 11.31 from reading 30.99'.
    auto teile = [](double v, Integer& g, Integer& m, Integer& s) {
        // With 48.07038: 48 degrees, then 7.038 gives 7 minutes, and 0.038 * 60 = 2.28 gives 2
        // seconds.
        g = static_cast<Integer>(std::trunc(v));
        const double mm = (std::fabs(v) - std::trunc(std::fabs(v))) * 100.0 + 1e-9;
        m = static_cast<Integer>(std::trunc(mm));
        s = static_cast<Integer>(std::trunc((mm - m) * 60.0));
    };
    Integer Lg, Lm, Ls, Bg, Bm, Bs;
    teile(L, Lg, Lm, Ls);
    teile(B, Bg, Bm, Bs);
    Char lr = lon.back(), br = lat.back();
    String loc;
    Locator().GradEx2Loc(Lg, Lm, Ls, Bg, Bm, Bs, lr, br, loc);
    return loc;
}

void TGPSSS::ssProt(const String& s, bool erzwingen) { Tssobject::ssProt(u"gpsss " + s, erzwingen); }

bool TGPSSS::isOpen() { return Port() && Port()->bolOpenRs232; }
Byte TGPSSS::Commerror() { return commerror != 0 ? commerror : Port() ? Port()->commerror : 0; }
bool TGPSSS::hasCommerror() { return Commerror() != 0; }
String TGPSSS::GetLastEmpfang() { return isOpen() ? AnsiToString(Port()->strRs232Rx) : String(); }

bool TGPSSS::open(TTimer* timer, bool manuell) {
    // Opening by hand clears autohide; while it is set, an automatic open gives up here without
    // touching port or timer.
    if (manuell) autohide = false;
    else if (autohide) return false;
    ssProt(u"open in");
    const ToSetupGeraeteGPS& g = Setups().getGeraete()->GPS;
    auto_ = g.GPS_auto != 0;
    TimernurbeiCall_ = g.GPS_Timer == 0;
    if (timer) timer->SetInterval(g.GPS_Intervall < 1000 ? 1000 : g.GPS_Intervall);
    // A text that is no number, or a negative one, becomes 0, which leaves the line's rate
    // unchanged.
    const Cardinal baud = static_cast<Cardinal>(StrToIntDef(g.RS232.Baud, 0) < 0 ? 0 : StrToIntDef(g.RS232.Baud, 0));
    if (g.RS232.Port == 0) {
        ssProt(u"open out (kein Port angegeben)");
        return false;
    }
    // The zeros leave the line control to the rules of the port entry and give 8 data bits without
    // parity.
    const String fehler = Port()->OpenRs232(false, 0, 0, g.RS232.Port, baud, g.RS232.nVCC == 0, g.RS232.Stop1Bit != 0,
                                            0, 0, 0, 0, 0, 0);
    if (!fehler.empty()) {
        Messages().qkFehler(fehler);
        if (timer) timer->SetEnabled(false);
        Hinweis = Uebersetze(u"GPS deaktiviert. Keine Verbindung über Schnittstelle.");
        kv::detail::SchalterHinweis(timer, u"btnOptionenleisteGPS", Hinweis);
        ssProt(u"open out (deaktiviert, da keine Verbindung)");
        return false;
    }
    IniGPS();
    if (Port()->bolTimeOut) {
        if (timer) timer->SetEnabled(false);
        DeiniGPS();
        Port()->CloseRs232();
        Hinweis = Uebersetze(u"GPS deaktiviert. Keine Verbindung.");
        kv::detail::SchalterHinweis(timer, u"btnOptionenleisteGPS", Hinweis);
        ssProt(u"open out (deaktiviert, da Timeout)");
        return false;
    }
    Hinweis.clear();
    if (timer) timer->SetEnabled(true);
    return true;
}

void TGPSSS::IniGPS() {
    ssProt(u"IniGPS in");
    if (!isOpen()) return;
    GetGPSInfo();
    // The first exchange waits for the receiver's next report: one a second, so 25 slices.
    TRS232Object& p = *Port();
    p.MAX_TIME_OUT = 25;
    p.WaitForFinish();
    p.MAX_TIME_OUT = 10;
    ssProt(u"IniGPS out");
}

void TGPSSS::DeiniGPS() {
    ssProt(u"DeiniGPS in");
    if (isOpen()) Port()->ClrRS232Rx();
}

void TGPSSS::GetGPSInfo() {
    ssProt(u"GetGPSInfo in");
    if (!isOpen()) return;
    // Messages run during the loop below, so a timer tick can call Abfrage again; the flag turns
    // it away.
    bolgpsRun_ = true;
    TRS232Object& p = *Port();
    // Up to 99 rounds let the receive thread hand over what has arrived; ReadGPSAnswer stores the
    // position from it before the buffer is emptied. The limit ends the loop with a receiver that
    // does not pause.
    if (!p.mcatcomm2)
        for (int i = 0; i < 99 && p.bolOpenRs232 && p.InQueRs232() > 0; ++i) VerarbeiteNachrichten();
    p.ClrRS232Rx();
    bolgpsRun_ = false;
    if (!p.bolTimeOut) ssProt(u"GetGPSInfo out");
}

bool TGPSSS::Abfrage() {
    ssProt(u"Abfrage in");
    if (bolgpsRun_) return ssProt(u"Abfrage out (Abfrage läuft bereits)"), false;
    if (!isOpen()) return ssProt(u"Abfrage out (Schnittstelle nicht geöffnet)"), false;
    GetGPSInfo();
    ssProt(u"Abfrage out");
    return true;
}

void TGPSSS::Empfangen(TRS232Object&) { ReadGPSAnswer(); }

void TGPSSS::ReadGPSAnswer() {
    TRS232Object& p = *Port();
    AnsiString& b = p.strRs232Rx;
    if (b.size() > kMaxPuffer) {
        // Drop the oldest data, at a sentence start where there is one.
        size_t ab = b.size() - kMaxPuffer;
        if (const size_t d = b.find('$', ab); d != AnsiString::npos) ab = d;
        b.erase(0, ab);
    }
    if (ProtokollAktiv) ssProt(u"ReadGPSAnswer in " + AnsiToString(b));
    ssMeldunganAlle(WMGPSStatus, 2, 0, AnsiToString(b.substr(0, 100)));
    const TGPSPosition pos = GPSPositionAus(b);
    // A buffer without a fix leaves the last known position in place.
    if (!pos.lat.empty()) strlatgps_ = pos.lat;
    if (!pos.lon.empty()) strlonggps_ = pos.lon;
    // Ends a wait in WaitForFinish. It is signalled for data without a position too, so a receiver
    // that has no fix yet does not count as silent.
    p.SetEventhndRxFinish();
    if (ProtokollAktiv) ssProt(u"ReadGPSAnswer out " + AnsiToString(b));
}

String TGPSSS::getLoc() { return GPSLocator(strlatgps_, strlonggps_); }

namespace kv::detail {
// The hint of the caller's switch: the button `knopf` of the form that owns the poll timer.
void SchalterHinweis(TTimer* timer, StringView knopf, const String& hinweis) {
    if (!timer || !timer->Owner()) return;
    if (auto* c = dynamic_cast<TControl*>(timer->Owner()->FindComponent(knopf))) {
        c->SetHint(hinweis);
        c->SetShowHint(true);
    }
}

// The closing progress of a device: 15 steps, one every 100 ms. UI thread.
void SchliessFortschritt(Tssobject& o, const String& titel) {
    TFortschrittWinCtrl f;
    f.Init(Application, Uebersetze(titel), u"", 15, false, false, false);
    f.Execute();
    bool abbruch = false;
    for (int i = 1; i <= 15; ++i) {
        o.waitms(100);
        f.UpdateAnzeige(u"", i, abbruch, 0);
    }
}
}  // namespace kv::detail

void TGPSSS::close(TTimer* timer, bool verzoegerung) {
    // The timer goes first because the delay below lets messages run, and a tick could start a
    // poll on the closing port.
    if (timer) timer->SetEnabled(false);
    if (!isOpen()) return;
    DeiniGPS();
    if (verzoegerung) kv::detail::SchliessFortschritt(*this, u"Deinitialisiere GPS-Schnittstelle");
    Port()->CloseRs232();
}

// Unlike close, leaves the port entry open: its stopped flag makes it discard further input until
// the next OpenRs232. An exception is written to the protocol and does not reach the caller.
void TGPSSS::Stop(TTimer* timer) {
    try {
        if (timer) timer->SetEnabled(false);
        if (!isOpen()) return;
        DeiniGPS();
        Port()->Stop();
    } catch (...) {
        ProtokolliereAusnahme(u"TGPSSS.Stop");
    }
}
