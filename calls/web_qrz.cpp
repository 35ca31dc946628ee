#include "calls/web_qrz.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

String WebQRZHost = u"www.qrz.com";
String WebQRZLogHost = u"logbook.qrz.com";

namespace {

const char16_t* const kLoginMarke1 = u"Login is required for additional detail";
const char16_t* const kLoginMarke2 = u"Please Login to Continue";

String Ersetze(const String& s, const String& a, const String& b) { return StringReplace(s, a, b, rfReplaceAll); }
bool Hat(const String& s, const String& teil) { return s.find(teil) != String::npos; }
String Klein(const String& s) { return AnsiLowerCase(s); }

bool IstUtf8(const std::string& b) {
    size_t i = 0;
    bool hoch = false;
    while (i < b.size()) {
        const unsigned char c = static_cast<unsigned char>(b[i]);
        size_t n = 0;
        if (c < 0x80) {
            ++i;
            continue;
        }
        hoch = true;
        if ((c & 0xE0) == 0xC0 && c >= 0xC2) n = 1;
        else if ((c & 0xF0) == 0xE0) n = 2;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4) n = 3;
        else return false;
        if (i + n >= b.size()) return false;
        for (size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(b[i + k]) & 0xC0) != 0x80) return false;
        i += n + 1;
    }
    return hoch;
}

// Text that was UTF-8 read as single bytes: decoded again when its bytes in the system code page
// form valid UTF-8.
String Utf8Reparatur(const String& s) {
    const AnsiString a = StringToAnsi(s);
    if (AnsiToString(a) != s) return s;  // not representable in the code page: not double-encoded
    if (!IstUtf8(a)) return s;
    return Utf8ToString(a);
}

// Removes complete tags; a "<" without a ">" behind it ends the removal.
String OhneTags(String s) {
    for (;;) {
        const size_t a = s.find(u'<');
        if (a == String::npos) break;
        const size_t e = s.find(u'>', a);
        if (e == String::npos) break;
        s.erase(a, e + 1 - a);
    }
    return s;
}

// Deletes ">" characters while the first ">" stands before the first "<".
String OhneFuehrendeSpitzen(String s) {
    for (;;) {
        const size_t g = s.find(u'>'), k = s.find(u'<');
        if (g == String::npos || k == String::npos || g > k) break;
        s.erase(g, 1);
    }
    return s;
}

String Fuellphrasen(String adresse) {
    for (const char16_t* f : {u"primary only for.,,,,", u"primary only for:, ,silent key ,silent key,, , ,", u"primary only for:"}) {
        const String phrase = f;
        const size_t p = Klein(adresse).find(phrase);
        if (p != String::npos) adresse = adresse.substr(p + phrase.size());
    }
    return adresse;
}

String ErsteFuellphrase(String adresse) {
    const String phrase = u"primary only for.,,,,";
    const size_t p = Klein(adresse).find(phrase);
    return p == String::npos ? adresse : adresse.substr(p + phrase.size());
}

void Felder(const String& text, TCallDataStrings& d, String& bild) {
    const std::pair<const char16_t*, int> felder[] = {{u"Grid Square", 26}, {u"US State", 6}, {u"US County", 13},
                                                      {u"QSL Info", 18},    {u"IOTA", 8},      {u"CQ Zone", 32},
                                                      {u"ITU Zone", 33}};
    for (const auto& [label, nr] : felder) {
        const String l = String(label) + u"<";
        const size_t p = text.find(l);
        if (p == String::npos) continue;
        String t = text.substr(p + String(label).size());
        const size_t td = t.find(u"<td");
        if (td == String::npos) continue;
        t = t.substr(td + 3);
        const size_t g = t.find(u'>');
        if (g == String::npos) continue;
        t = t.substr(g + 1);
        t = t.substr(0, t.find(u'<'));
        t = AnsiUpperCase(Utf8Reparatur(t));
        d[nr] = nr == 18 ? TdbWebbase::QSLInfoErsetze(t) : t;
    }
    if (Hat(text, u"Primary Image")) {
        const size_t s = text.find(u"src=");
        if (s != String::npos) {
            const size_t q1 = text.find(u'"', s + 4);
            if (q1 != String::npos) {
                const size_t q2 = text.find(u'"', q1 + 1);
                if (q2 != String::npos) bild = text.substr(q1 + 1, q2 - q1 - 1);
            }
        }
    }
}

std::vector<String> Zeilen(const String& t) {
    std::vector<String> z;
    size_t von = 0;
    for (;;) {
        const size_t p = t.find(u'\n', von);
        String zeile = t.substr(von, p == String::npos ? String::npos : p - von);
        if (!zeile.empty() && zeile.back() == u'\r') zeile.pop_back();
        z.push_back(std::move(zeile));
        if (p == String::npos) break;
        von = p + 1;
    }
    return z;
}

String Zeitmarke() {
    const auto jetzt = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(jetzt);
    std::tm tm{};
    localtime_r(&t, &tm);
    const int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(jetzt.time_since_epoch()).count() % 1000);
    char b[16];
    std::snprintf(b, sizeof b, "%02d%02d%04d", tm.tm_min, tm.tm_sec, ms);
    return Utf8ToString(b);
}

bool IstLokal(const String& url) {
    const String u = Klein(url);
    for (const char16_t* v : {u"http://127.0.0.1", u"http://localhost", u"http://[::1]"})
        if (u.rfind(v, 0) == 0) {
            const size_t n = String(v).size();
            return u.size() == n || u[n] == u':' || u[n] == u'/';
        }
    return false;
}

}  // namespace

TdbwebQRZcom::TdbwebQRZcom() {
    UseNetClient = true;
    MitInet = false;
    ewebcalldb = eWebCallDBQRZ;
    ewebexterndb = eExternWebDBQRZ;
    Kuerzel = u"QRZcom";
    Name = Klein(WebDomainQRZ);
    NameVarianten = NameKurz;
    for (const char16_t* v : {u"qrzcom", u"qrz-com", u"qrzlog", u"qrz-log"}) NameVarianten += u"," + Uebersetze(v);
    Link = u"https://" + WebQRZHost;
}

String TdbwebQRZcom::DetailAdresse(const String& call) { return WebSS().gethttps() + WebQRZHost + u"/db/" + call; }

String TdbwebQRZcom::LoginAdresse() { return WebSS().gethttps() + WebQRZHost + u"/login"; }

String TdbwebQRZcom::Quelle() { return Klein(WebDomainQRZ) + u":"; }

bool TdbwebQRZcom::IstQRZAdresse(const String& adresse) {
    const String a = Klein(adresse);
    return (!WebDomainQRZ.empty() && Hat(a, Klein(WebDomainQRZ))) || (!WebQRZHost.empty() && Hat(a, Klein(WebQRZHost)));
}

String TdbwebQRZcom::Gross(const String& s) {
    String t = Klein(Trim(s));
    auto hoch = [&t](size_t i) {
        if (i < t.size() && t[i] >= u'a' && t[i] <= u'z') t[i] = Char(t[i] - 32);
    };
    if (t.empty()) return t;
    hoch(0);
    if (t[0] == u',') hoch(1);
    const bool bindestrich = t.back() != u'-';
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] == u' ' || t[i] == u',') hoch(i + 1);
        if (bindestrich && t[i] == u'-') hoch(i + 1);
    }
    return t;
}

String TdbwebQRZcom::BildDatei(const String& call) {
    String n;
    for (Char c : AnsiUpperCase(Trim(call))) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-') n += c;
        else if (c == u'/') n += u'_';
    }
    return n.empty() ? String() : n + u"-q.jpg";
}

// ---- the look-up chain --------------------------------------------------------------------------

bool TdbwebQRZcom::AbfrageCall_Anfrage1(String& url, std::unique_ptr<TMultipartFormData>&, std::unique_ptr<TStringList>&,
                                        bool& post, bool& weiter, Integer& timeout) {
    ssProt(u"WebQRZ_C1");
    url = DetailAdresse(AbfrageCall_call);
    post = false;
    weiter = true;
    timeout = 1000;
    return true;
}

bool TdbwebQRZcom::AbfrageCall_Anfrage2(String& url, std::unique_ptr<TMultipartFormData>& form,
                                        std::unique_ptr<TStringList>& liste, bool& post, bool& weiter, Integer& timeout) {
    ssProt(u"WebQRZ_C2 in");
    String seite;
    if (Async_AbfrageCall && Async_AbfrageCall->ResponseStreamMem) {
        Async_AbfrageCall->ResponseStreamMem->SetPosition(0);
        seite = Utf8ToString(Async_AbfrageCall->ResponseStreamMem->ReadAll());
    }
    post = false;
    timeout = 1000;
    if (!Hat(seite, kLoginMarke1) && !Hat(seite, kLoginMarke2)) {
        ssProt(u"WebQRZ_C2 out (false)");
        return false;
    }
    url = LoginAdresse();
    // The account leaves only over https, or to this machine itself.
    if (Klein(url).rfind(u"https://", 0) != 0 && !IstLokal(url)) {
        ssProt(u"WebQRZ_C2 out (kein https)");
        return false;
    }
    const ToSetupExternEinCallBook& e = Setups().getExtern()->Callbook.EinCB[eWebCallDBQRZ];
    AddPostFeld(u"password", e.PW, true, form, liste);
    AddPostFeld(u"username", e.User, true, form, liste);
    post = true;
    weiter = true;
    ssProt(u"WebQRZ_A2 (" + e.User + u")");
    ssProt(u"WebQRZ_C2 out (true)");
    return true;
}

bool TdbwebQRZcom::AbfrageCall_Anfrage3(String& url, std::unique_ptr<TMultipartFormData>&, std::unique_ptr<TStringList>&,
                                        bool& post, bool& weiter, Integer& timeout) {
    url = DetailAdresse(AbfrageCall_call);
    post = false;
    weiter = false;
    timeout = 1000;
    return true;
}

void TdbwebQRZcom::AbfrageCall_Auswerten() {
    ssProt(u"WebQRZ_DAF in");
    ParseQRZCOM(String(), AbfrageCall_call, false, responseAbfrageCall ? responseAbfrageCall->DataString() : String());
    ssProt(u"WebQRZ_DAF out");
}

// ---- the page -----------------------------------------------------------------------------------

void TdbwebQRZcom::LadeBild(const String& adresse, const String& call) {
    const String ohneQuery = adresse.substr(0, adresse.find(u'?'));
    const String k = Klein(ohneQuery);
    const bool http = k.rfind(u"https://", 0) == 0 || k.rfind(u"http://", 0) == 0;
    const String name = BildDatei(call);
    if (!http || k.size() < 4 || k.substr(k.size() - 4) != u".jpg" || name.empty() || !oSetups) return;
    String ordner = Setups().getDirs()->DirBildertauschQSL;
    if (ordner.empty()) return;
    if (ordner.back() != u'/') ordner += u'/';
    WebSpur(u"TdbwebQRZcom.LadeBild in", 1);
    try {
        InitHTTPClient();
        THTTPClient& c = NetClient ? *NetClient : *HTTPClient_;
        const THttpAntwort r = c.Get(adresse, 10000);
        if (r.Ok && !r.Inhalt.empty() && r.Inhalt.size() <= kMaxBild && r.Bytes <= static_cast<long long>(kMaxBild)) {
            ForceDirectories(ordner);
            std::ofstream o(StringToUtf8(ordner + name), std::ios::binary | std::ios::trunc);
            o.write(r.Inhalt.data(), std::streamsize(r.Inhalt.size()));
        }
    } catch (const std::exception&) {
        // No picture: the look-up's data stand without it.
        ProtokolliereAusnahme(u"TdbwebQRZcom.LadeBild");
    }
    WebSpur(u"TdbwebQRZcom.LadeBild out", 2);
}

Byte TdbwebQRZcom::ParseQRZCOM(const String& prefix, const String& acall, bool download, const String& text) {
    ssProt(u"WebQRZ_P in");
    TCallDataStrings d;
    LeereCallData(d);
    String adresse, bild;
    std::vector<String> zeilen;
    String datei;
    if (download) {
        datei = TempDatei(u"qrz" + Zeitmarke() + u".txt");
        InitHTTPClient();
        THTTPClient& c = NetClient ? *NetClient : *HTTPClient_;
        WebSpur(u"TdbwebQRZcom.ParseQRZCOM in (" + OhnePasswort(prefix + acall) + u")", 1);
        DeleteFile(datei);
        const THttpAntwort r = c.Get(prefix + acall, 5000);
        WebSpur(u"TdbwebQRZcom.ParseQRZCOM out", 2);
        if (!r.Ok) {
            ssProt(u"WebQRZ_P out (" + LastResult[27] + u")");
            return 2;
        }
        {
            std::ofstream o(StringToUtf8(datei), std::ios::binary | std::ios::trunc);
            o.write(r.Inhalt.data(), std::streamsize(std::min(r.Inhalt.size(), kMaxSeite)));
        }
        if (!FileExists(datei)) {
            const String hinweis = Uebersetze(u"Datei nicht gefunden") + u": " + datei;
            if (IsMainThread() && oMessages) Messages().qkHinweis(String(), String(), hinweis, false);
            else ssProt(u"WebQRZ_P " + hinweis);
            ssProt(u"WebQRZ_P out (0)");
            return 0;
        }
        std::ifstream f(StringToUtf8(datei), std::ios::binary);
        if (!f) {
            DeleteFile(datei);
            ssProt(u"WebQRZ_P out (0)");
            return 0;
        }
        std::stringstream ss;
        ss << f.rdbuf();
        f.close();
        zeilen = Zeilen(Utf8ToString(ss.str()));
    } else {
        zeilen = Zeilen(text.size() > kMaxSeite ? text.substr(0, kMaxSeite) : text);
    }
    const String call = AnsiUpperCase(acall);

    // Classes the page hides its decoy text with.
    std::vector<String> klassen;
    for (const String& z : zeilen) {
        const size_t m = z.find(u"{display:none;}");
        if (m == String::npos) continue;
        String name;
        for (size_t i = m; i > 0; --i) {
            const Char c = z[i - 1];
            if (c == u'.') break;
            if (c != u' ') name.insert(name.begin(), c);
        }
        if (!name.empty()) klassen.push_back(u"class=\"" + name + u"\"");
    }

    auto block = [&](const String& ganz, bool skript) {
        const size_t cs = ganz.find(u"csign");
        if (cs == String::npos) return;
        String t = ganz.substr(cs);
        const size_t st = t.find(u"style");
        const long n = st == String::npos ? -4 : long(st + 1) - 4;
        t = n > 0 ? t.substr(0, size_t(n)) : String();
        t = Ersetze(Ersetze(Ersetze(t, u"\t", u""), u"'", u""), u"&nbsp;", u" ");
        t = OhneFuehrendeSpitzen(t);
        if (skript) {
            t = Ersetze(Ersetze(t, u"<b>", u""), u"</b>", u"");
            t = Ersetze(Ersetze(t, u"<p>", u";"), u"</p>", u"");
            for (;;) {
                const size_t a = t.find(u'<'), e = t.find(u'>');
                if (a == String::npos || e == String::npos || a > e) break;
                t.erase(a, e + 1 - a);
            }
            t = Trim(t);
            const size_t sem = t.find(u';');
            if (sem != String::npos) t = t.substr(sem + 1);
            t = Utf8Reparatur(t);
            if (t.find(u';') == String::npos) {
                adresse = Gross(t);
            } else {
                size_t von = 0;
                for (;;) {
                    const size_t p = t.find(u';', von);
                    if (p == String::npos) break;
                    adresse += u"," + Gross(t.substr(von, p - von));
                    von = p + 1;
                }
            }
            if (!adresse.empty() && adresse.front() == u',') adresse.erase(0, 1);
            if (!adresse.empty() && adresse.back() == u',') adresse.pop_back();
        } else {
            t = Utf8Reparatur(Trim(OhneTags(t)));
            adresse = adresse.empty() ? Gross(t) : adresse + u", " + Gross(t);
        }
        adresse = Fuellphrasen(adresse);
    };

    if (!zeilen.empty() && Hat(zeilen[0], u"var ")) {
        String ganz;
        for (size_t i = 0; i < zeilen.size(); ++i) ganz += (i ? u"\r\n" : u"") + zeilen[i];
        block(ganz, true);
        Felder(ganz, d, bild);
    } else if (zeilen.size() == 1) {
        block(zeilen[0], false);
        Felder(zeilen[0], d, bild);
    } else {
        bool inAdresse = false, adresseBegonnen = false, inCDATA = false;
        for (const String& z : zeilen) {
            bool lockvogel = false;
            for (const String& k : klassen)
                if (Hat(z, k)) lockvogel = true;
            if (lockvogel) continue;
            if (inCDATA) {
                if (Hat(z, u"]]>")) inCDATA = false;
                continue;
            }
            if (Hat(z, u"<![CDATA[") && !Hat(z, u"]]>")) {
                inCDATA = true;
                continue;
            }
            if (adresseBegonnen) {
                if (Hat(z, u"Lookups") || Hat(z, u"Mailing") || Hat(z, u"Use mouse")) {
                    inAdresse = adresseBegonnen = false;
                    continue;
                }
                if (Hat(z, u"DX Atlas")) continue;
                if (Hat(z, u"href")) {
                    inAdresse = adresseBegonnen = false;
                    continue;
                }
                String l = Ersetze(Ersetze(Ersetze(z, u"\t", u""), u"'", u""), u"&nbsp;", u" ");
                l = OhneFuehrendeSpitzen(Ersetze(l, u" > ", u" to "));
                for (;;) {
                    const size_t a = l.find(u'<');
                    if (a == String::npos) break;
                    const size_t e = l.find(u'>', a);
                    if (e == String::npos) break;
                    l.replace(a, e + 1 - a, u",");
                }
                l = Utf8Reparatur(Trim(l));
                while (Hat(l, u",,")) l = Ersetze(l, u",,", u",");
                if (!call.empty())
                    for (size_t p = AnsiUpperCase(l).find(call + u","); p != String::npos; p = AnsiUpperCase(l).find(call + u","))
                        l.erase(p, call.size() + 1);
                if (l == u",") l.clear();
                adresse = adresse.empty() ? Gross(l) : adresse + u", " + Gross(l);
                adresse = Fuellphrasen(adresse);
            }
            if (Hat(z, u"csign")) inAdresse = true;
            if (inAdresse) adresseBegonnen = true;
            Felder(z, d, bild);
        }
    }

    if (Hat(Klein(adresse), u"login is required for additional detail")) adresse.clear();
    if (!adresse.empty() && adresse.front() == u',') adresse.erase(0, 1);
    adresse = ErsteFuellphrase(adresse);
    const Byte ergebnis = Trim(adresse).empty() ? 0 : 1;
    adresse = Utf8Reparatur(adresse);
    if (!bild.empty()) {
        LadeBild(bild, call);
        d[16] = bild.substr(0, bild.find(u'?'));
    }
    d[2] = adresse;
    d[9] = Quelle();
    d[27] = IntToStr(ergebnis);
    d[1] = call;
    if (download) DeleteFile(datei);
    LastResult = d;
    if (ergebnis == 1) {
        if (oSetups && Setups().getExtern()->Callbook.alteversion) {
            if (WebCallUebertrageInLastResultAll) WebCallUebertrageInLastResultAll(LastResult);
        } else {
            LastResult[27] = u"1";
        }
    }
    ssProt(u"WebQRZ_P out (" + LastResult[27] + u")");
    return ergebnis;
}

Byte TdbwebQRZcom::callbookautoalt_sucheundParseQRZCOM(const String& pfad, const String& acall, const String&) {
    if (!oSetups || !Setups().getExtern()->Callbook.alteversion) return 0;
    ssProt(u"WebQRZ_Salt in");
    const String call = AnsiUpperCase(acall);
    Byte r = 0;
    if (AnsiUpperCase(LastResult[1]) != call) {
        r = ParseQRZCOM(pfad, call, true, String());
    } else if (!LastResult[2].empty()) {
        r = Byte(StrToIntDef(LastResult[27], 0));
        if (WebCallUebertrageInLastResultAll) WebCallUebertrageInLastResultAll(LastResult);
    }
    ssProt(u"WebQRZ_Salt out (" + IntToStr(r) + u")");
    return r;
}
