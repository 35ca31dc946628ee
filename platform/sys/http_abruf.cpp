#include "platform/sys/http_abruf.h"

#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"

#include <curl/curl.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

struct TLauf {
    std::string* ziel;
    std::FILE* datei = nullptr;
    size_t max;
    size_t gelesen = 0;
    bool zuGross = false;
    bool schreibFehler = false;
    const std::atomic<bool>* abbrechen;
    String grund;
    const std::function<void(long long, long long)>* fortschritt = nullptr;
    long long gemeldet = -1;
};

size_t Schreibe(char* p, size_t n, size_t m, void* u) {
    auto* l = static_cast<TLauf*>(u);
    const size_t len = n * m;
    if (l->gelesen + len > l->max) {
        l->zuGross = true;
        return 0;  // ends the transfer
    }
    l->gelesen += len;
    if (l->datei) {
        if (std::fwrite(p, 1, len, l->datei) != len) {
            l->schreibFehler = true;
            return 0;
        }
        return len;
    }
    l->ziel->append(p, len);
    return len;
}

// Keeps the reason phrase of the last status line (a redirect sends one per answer).
size_t Kopfzeile(char* p, size_t n, size_t m, void* u) {
    auto* l = static_cast<TLauf*>(u);
    const std::string z(p, n * m);
    if (z.compare(0, 5, "HTTP/") == 0) {
        size_t a = z.find(' ');
        size_t b = a == std::string::npos ? a : z.find(' ', a + 1);
        std::string g = b == std::string::npos ? std::string() : z.substr(b + 1);
        while (!g.empty() && (g.back() == '\r' || g.back() == '\n' || g.back() == ' ')) g.pop_back();
        l->grund = Utf8ToString(g);
    }
    return n * m;
}

int Fortschritt(void* u, curl_off_t gesamt, curl_off_t jetzt, curl_off_t, curl_off_t) {
    auto* l = static_cast<TLauf*>(u);
    if (l->fortschritt && *l->fortschritt && jetzt > 0 && jetzt != l->gemeldet) {
        l->gemeldet = jetzt;
        (*l->fortschritt)(jetzt, gesamt > 0 ? gesamt : -1);
    }
    return l->abbrechen && l->abbrechen->load() ? 1 : 0;
}

void InitEinmal() {
    static std::once_flag einmal;
    std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool BeginntMit(const String& s, const char16_t* vorn) {
    size_t i = 0;
    for (; vorn[i]; ++i) {
        if (i >= s.size()) return false;
        const Char c = s[i] >= u'A' && s[i] <= u'Z' ? Char(s[i] + 32) : s[i];
        if (c != vorn[i]) return false;
    }
    return true;
}

std::string Escape(const std::string& s) {
    std::string r;
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : s) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            r += char(c);
        } else {
            r += '%';
            r += hex[c >> 4];
            r += hex[c & 15];
        }
    }
    return r;
}

}  // namespace

std::vector<std::string> THttpKekse::Zeilen() const {
    std::lock_guard<std::mutex> g(m_);
    return zeilen_;
}
void THttpKekse::Setze(std::vector<std::string> zeilen) {
    std::lock_guard<std::mutex> g(m_);
    zeilen_ = std::move(zeilen);
}
void THttpKekse::Leeren() {
    std::lock_guard<std::mutex> g(m_);
    zeilen_.clear();
}

bool IstHttpAdresse(const String& adresse) {
    return BeginntMit(adresse, u"http://") || BeginntMit(adresse, u"https://");
}

std::string HttpFormText(const std::vector<THttpFeld>& felder) {
    std::string r;
    for (const THttpFeld& f : felder) {
        if (!r.empty()) r += '&';
        r += Escape(f.Name) + "=" + Escape(f.Wert);
    }
    return r;
}

THttpAntwort HoleHttp(const THttpAnfrage& a) {
    THttpAntwort r;
    if (!IstHttpAdresse(a.Adresse)) {
        r.Fehler = u"keine http- oder https-Adresse";
        return r;
    }
    InitEinmal();
    CURL* c = curl_easy_init();
    if (!c) {
        r.Fehler = u"curl_easy_init";
        return r;
    }
    const std::string url = StringToUtf8(a.Adresse);
    TLauf lauf{&r.Inhalt, nullptr, a.MaxBytes, 0, false, false, a.abbrechen, String()};
    lauf.fortschritt = &a.Fortschritt;
    const std::string ziel = StringToUtf8(a.ZielDatei);
    if (!ziel.empty()) {
        lauf.datei = std::fopen(ziel.c_str(), "wb");
        if (!lauf.datei) {
            curl_easy_cleanup(c);
            r.Fehler = u"Datei nicht anlegbar: " + a.ZielDatei;
            return r;
        }
    }
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    static const char* ca = std::getenv("KORVANE_CA_FILE");
    if (ca && *ca) curl_easy_setopt(c, CURLOPT_CAINFO, ca);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(a.ZeitMs));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(a.VerbindenMs > 0 ? a.VerbindenMs : a.ZeitMs));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Schreibe);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &lauf);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, Kopfzeile);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &lauf);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Fortschritt);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &lauf);
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    const std::string user = StringToUtf8(a.User), pw = StringToUtf8(a.PW);
    if (BeginntMit(a.Adresse, u"https://") && !a.User.empty()) {
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        curl_easy_setopt(c, CURLOPT_USERNAME, user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, pw.c_str());
        // The account is not handed on to another host along a redirect.
        curl_easy_setopt(c, CURLOPT_UNRESTRICTED_AUTH, 0L);
    }
    curl_mime* mime = nullptr;
    std::string form;
    curl_slist* kopf = nullptr;
    for (const std::string& z : a.Kopfzeilen) kopf = curl_slist_append(kopf, z.c_str());
    if (kopf) curl_easy_setopt(c, CURLOPT_HTTPHEADER, kopf);
    if (a.Post) {
        if (a.MitKoerper) {
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(a.Koerper.size()));
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, a.Koerper.c_str());
        } else if (a.Multipart) {
            mime = curl_mime_init(c);
            for (const THttpFeld& f : a.Felder) {
                curl_mimepart* t = curl_mime_addpart(mime);
                curl_mime_name(t, f.Name.c_str());
                curl_mime_data(t, f.Wert.data(), f.Wert.size());
            }
            curl_easy_setopt(c, CURLOPT_MIMEPOST, mime);
        } else {
            form = HttpFormText(a.Felder);
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, long(form.size()));
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, form.c_str());
        }
    }
    if (a.Kekse) {
        curl_easy_setopt(c, CURLOPT_COOKIEFILE, "");  // the cookie engine, without a file
        for (const std::string& z : a.Kekse->Zeilen()) curl_easy_setopt(c, CURLOPT_COOKIELIST, z.c_str());
    }
    const CURLcode e = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.Status);
    curl_off_t laenge = -1;
    if (curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &laenge) == CURLE_OK) r.Laenge = laenge;
    if (a.Kekse) {
        curl_slist* liste = nullptr;
        if (curl_easy_getinfo(c, CURLINFO_COOKIELIST, &liste) == CURLE_OK) {
            std::vector<std::string> z;
            for (curl_slist* p = liste; p; p = p->next) z.emplace_back(p->data);
            curl_slist_free_all(liste);
            a.Kekse->Setze(std::move(z));
        }
    }
    curl_easy_cleanup(c);
    if (mime) curl_mime_free(mime);
    if (kopf) curl_slist_free_all(kopf);
    if (lauf.datei) std::fclose(lauf.datei);
    r.Grund = lauf.grund;
    r.Bytes = static_cast<long long>(lauf.gelesen);
    if (e != CURLE_OK) {
        r.Fehler = lauf.zuGross          ? String(u"Seite zu groß")
                   : lauf.schreibFehler ? String(u"Datei nicht schreibbar")
                                        : Utf8ToString(curl_easy_strerror(e));
        r.Inhalt.clear();
        // What a server sent before it broke off stays in the file; nothing before a status, and
        // nothing of a body above the limit.
        if (!ziel.empty() && (r.Status == 0 || lauf.zuGross)) std::remove(ziel.c_str());
        return r;
    }
    r.Uebertragen = true;
    r.Ok = r.Status == 200;
    if (!r.Ok) r.Fehler = u"HTTP " + Utf8ToString(std::to_string(r.Status));
    return r;
}

// ---- asynchronous requests ----------------------------------------------------------------------

struct THttpAuftrag::TZustand {
    std::atomic<bool> abbrechen{false};
    bool laeuft = false;  // UI thread only
    bool lebt = true;     // UI thread only: false once the object is gone
};

THttpAuftrag::~THttpAuftrag() {
    if (!z_) return;
    z_->abbrechen = true;
    if (t_.joinable()) t_.join();
    z_->lebt = false;
    RemoveQueuedCalls(z_.get());
}

bool THttpAuftrag::Starte(THttpAnfrage a, TEnde ende) {
    if (z_ && z_->laeuft) return false;
    if (t_.joinable()) t_.join();  // the previous request's thread has handed its end call over
    z_ = std::make_shared<TZustand>();
    z_->laeuft = true;
    auto z = z_;
    a.abbrechen = &z->abbrechen;
    t_ = std::thread([z, a = std::move(a), ende = std::move(ende)]() mutable {
        auto antwort = std::make_shared<THttpAntwort>(HoleHttp(a));
        QueueOnMainThread(
            [z, antwort, ende = std::move(ende)] {
                if (!z->lebt) return;
                z->laeuft = false;
                if (ende) ende(*antwort);
            },
            z.get());
    });
    return true;
}

void THttpAuftrag::Abbrechen() {
    if (z_) z_->abbrechen = true;
}

bool THttpAuftrag::Laeuft() const { return z_ && z_->laeuft; }
