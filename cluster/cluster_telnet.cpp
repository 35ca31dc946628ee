/*
 * Turns a node entry from the settings into a running telnet session. TTelnetSS::open splits the
 * entry and starts the connect through TTelnetSysSS::init, which returns before the outcome is
 * known. Once the connection stands, OnVerbunden leads to Anmeldung, which sends the login lines.
 * Received bytes go through the telnet filter, then through OnDaten to Empfang and on to the
 * owner. Outgoing text takes the opposite way, from sende to schreibe. The flag `stopped` cuts
 * both directions at session level without closing the connection.
 */
#include "cluster/cluster_telnet.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

namespace {

// The retired node and the entry of its successor.
constexpr char16_t kAlterKnoten[] = u"DB0SUE";
constexpr char16_t kNachfolger[] = u"DB0ERF;db0erf.de:41113";

String Ansi(const AnsiString& s) { return AnsiToString(s); }

}  // namespace

bool TelnetKnotenAus(const String& eintrag, TTelnetKnoten& k) {
    // Cleared first, so that a caller gets empty fields whenever the answer is false.
    k = {};
    String e = Trim(eintrag);
    if (e.empty()) return false;
    // The whole entry is exchanged before it is split, so the successor's host and port go through
    // the same checks as a typed entry.
    if (UpperCase(e).find(kAlterKnoten) != String::npos) e = kNachfolger;
    // Keeps the part between the first and the second semicolon: "DB0ERF;db0erf.de:41113" gives
    // "db0erf.de:41113". An entry without a semicolon is taken whole as host and port.
    if (const std::size_t p = e.find(u';'); p != String::npos) {
        e = e.substr(p + 1);
        if (const std::size_t q = e.find(u';'); q != String::npos) e = e.substr(0, q);
    }
    // "telnet" is the service name used when no colon follows the host. A colon with nothing
    // behind it leaves the port empty and is refused below.
    String host = e, port = u"telnet";
    if (const std::size_t p = e.find(u':'); p != String::npos) {
        host = e.substr(0, p);
        port = e.substr(p + 1);
    }
    host = Trim(host);
    port = Trim(port);
    if (host.empty() || host.find_first_of(u" \t") != String::npos) return false;
    if (port != u"telnet") {
        // At most five digits reach the conversion, so the number cannot overflow before the range
        // test; "99999" converts and is refused there.
        if (port.empty() || port.size() > 5 || port.find_first_not_of(u"0123456789") != String::npos) return false;
        const Integer n = StrToIntDef(port, 0);
        if (n < 1 || n > 65535) return false;
    }
    k.host = StringToAnsi(host);
    k.port = StringToAnsi(port);
    return true;
}

std::vector<AnsiString> TelnetAnmeldeZeilen(const Arr1<AnsiString, 10>& zeilen, std::vector<int>* nummer) {
    std::vector<AnsiString> r;
    for (std::size_t i = 1; i <= 10; ++i) {
        AnsiString z = zeilen[i];
        const std::size_t erste = i;
        if (i < 10 && z.size() == 20 && z[19] == '+') {
            z = z.substr(0, 19) + zeilen[i + 1];
            ++i;
        }
        if (z.empty()) continue;
        r.push_back(z + "\r\n");
        if (nummer) nummer->push_back(int(erste));
    }
    return r;
}

// ---------------------------------------------------------------- TTelnetSysSS

void TTelnetSysSS::ssProt(const String& s, bool erzwingen) { Tssobject::ssProt(s, erzwingen); }

// The return value and commerror 3 only describe the moment after the start. The event set up
// below later puts commerror to 0 on success, to 2 for an unusable host or port, or to 3 for
// another failure.
bool TTelnetSysSS::init(const AnsiString& host, const AnsiString& port, bool fehlerbox) {
    commerror = 0;
    ssProt(u"Telnetsys init in");
    host_ = host;
    port_ = port;
    fehlerbox_ = fehlerbox;
    // The filter keeps state between pieces; a telnet command cut off by the end of the last
    // connection must not swallow the first bytes of this one.
    filter_.Zuruecksetzen();
    const String wo = Ansi(host) + u"-" + Ansi(port);
    if (!host.empty()) {
        TTcpClient::TEreignisse e;
        e.Verbunden = [this](enumTcpFehler f) {
            if (f == eTcpOk) {
                commerror = 0;
                ssProt(u"Telnetsys connected in");
                if (OnVerbunden) OnVerbunden();
                ssProt(u"Telnetsys connected out");
                return;
            }
            // The names come from the members because this runs after init has returned, when its
            // reference parameters may be gone.
            const String wo2 = Ansi(host_) + u"-" + Ansi(port_);
            if (f == eTcpHostUnbekannt || f == eTcpPort) {
                commerror = 2;
                ssProt(u"Telnetsys init false " + wo2);
                if (fehlerbox_)
                    Messages().qkFehler(Uebersetze(u"Host-Adresse nicht gefunden:") + u" " + Ansi(host_) + u"\r\n" +
                                        Uebersetze(u"Der Internetcluster konnte nicht geöffnet werden. Evtl.ist er "
                                                   u"heute nicht erreichbar."));
            } else {
                commerror = 3;
                ssProt(u"Telnetsys connect false " + wo2);
            }
        };
        e.Daten = [this](std::string_view d) {
            std::string antwort;
            const AnsiString daten = filter_.Filtere(d, antwort);
            // Goes straight to the client and not through schreibe, which would double the 0xFF
            // bytes that begin telnet commands and so spoil the answer.
            if (!antwort.empty()) client_.Sende(antwort);
            // A piece made up of telnet commands alone leaves nothing over and is not reported.
            if (!daten.empty() && OnDaten) OnDaten(daten);
        };
        e.Geschlossen = [this] {
            ssProt(u"Telnetsys closed");
            if (OnGeschlossen) OnGeschlossen();
        };
        if (!client_.Verbinde(host, port, std::move(e))) commerror = 1;
    }
    const bool r = client_.Verbunden();
    // Code 1 from a connect that could not be started is kept; 3 is set only where no other code
    // stands.
    if (!r && commerror == 0) commerror = 3;
    ssProt(u"Telnetsys init out " + wo);
    return r;
}

bool TTelnetSysSS::schreibe(const AnsiString& s) {
    if (!client_.Verbunden()) return false;
    AnsiString raus;
    raus.reserve(s.size());
    for (const char c : s) {
        raus += c;
        // In telnet 0xFF introduces a command, so a data byte of that value goes out as FF FF. The
        // cast is needed because a signed char would compare as -1.
        if (static_cast<unsigned char>(c) == 0xFF) raus += c;
    }
    return client_.Sende(raus);
}

void TTelnetSysSS::close() { client_.Schliesse(); }

// ---------------------------------------------------------------- TTelnetSS

TTelnetSS::TTelnetSS(Byte nr) : TelnetNr(nr), verbindung_(nr) {
    verbindung_.OnVerbunden = [this] { Anmeldung(); };
    verbindung_.OnDaten = [this](const AnsiString& s) { Empfang(s); };
    verbindung_.OnGeschlossen = [this] {
        if (!stopped && Getrennt) Getrennt();
    };
}

void TTelnetSS::ssProt(const String& s, bool erzwingen) { Tssobject::ssProt(u"telnetss " + s, erzwingen); }

void TTelnetSS::open(bool nutzerVerlangt) {
    commerror = 0;
    ssProt(u"open in");
    Setups().InitCluster(false, false);
    const ToSetupClusterSonst& so = Setups().getCluster()->Sonst;
    const String eintrag = TelnetNr == 1 ? so.Telnet1Host : so.Telnet2Host;
    // Also ends a connect still under way, so its late outcome cannot mix with the new one. As
    // this precedes the test for an empty entry, opening with no node set just closes the session.
    if (isopen() || verbindung_.verbindet()) close();
    if (Trim(eintrag).empty()) return;
    TTelnetKnoten k;
    if (!TelnetKnotenAus(eintrag, k)) {
        // Not a host and a port: nothing is opened.
        verbindung_.commerror = 2;
        ssProt(u"open false " + eintrag);
        return;
    }
    // Usually false even when all goes well, since the connect is still running; the "open false"
    // in the protocol is then no failure.
    const bool r = verbindung_.init(k.host, k.port, nutzerVerlangt);
    ssProt(String(r ? u"open true " : u"open false ") + Ansi(k.host) + u"-" + Ansi(k.port));
}

bool TTelnetSS::sende(const AnsiString& s, int anmeldezeile) {
    if (!isopen() || s.empty() || stopped) return false;
    if (!verbindung_.schreibe(s)) return false;
    // Login lines may hold a password, so only their number is written down.
    ssProt(IntToStr(TelnetNr) + u" schreibe ok" +
           (anmeldezeile > 0 ? u" Anmeldezeile " + IntToStr(anmeldezeile) : Ansi(s)));
    return true;
}

void TTelnetSS::Anmeldung() {
    Setups().InitCluster(false, false);
    const ToSetupClusterSonst& so = Setups().getCluster()->Sonst;
    std::vector<int> nummer;
    const std::vector<AnsiString> zeilen = TelnetAnmeldeZeilen(TelnetNr == 1 ? so.Tel1Init : so.Tel2Init, &nummer);
    for (std::size_t i = 0; i < zeilen.size(); ++i) sende(zeilen[i], nummer[i]);
}

void TTelnetSS::Empfang(const AnsiString& s) {
    if (stopped) return;
    ssProt(u"Empfang in");
    ssMeldunganAlle(TelnetNr == 1 ? WMTelnet1Status : WMTelnet2Status, 2, 0, {});
    if (Empfaenger) Empfaenger(s);
    ssProt(u"Empfang out");
}

void TTelnetSS::close() {
    const String nr = IntToStr(TelnetNr);
    ssProt(nr + u" close in");
    if (isopen() || verbindung_.verbindet()) {
        verbindung_.close();
        ssProt(nr + u" close ok");
    }
    ssProt(nr + u" close out");
}

// Only sets the flag; the connection stays up until close. open does not clear it, so whoever
// reopens the session must do so first, as TTelnetQuelle::open does.
void TTelnetSS::stop() {
    const String nr = IntToStr(TelnetNr);
    ssProt(nr + u" stop in");
    stopped = true;
    ssProt(nr + u" stop out");
}
