#include "platform/sys/http_abruf.h"

#include "platform/rtl/textconv.h"

#include <curl/curl.h>

#include <mutex>

namespace {

struct TLauf {
    std::string* ziel;
    size_t max;
    bool zuGross = false;
    const std::atomic<bool>* abbrechen;
};

size_t Schreibe(char* p, size_t n, size_t m, void* u) {
    auto* l = static_cast<TLauf*>(u);
    const size_t len = n * m;
    if (l->ziel->size() + len > l->max) {
        l->zuGross = true;
        return 0;  // ends the transfer
    }
    l->ziel->append(p, len);
    return len;
}

int Fortschritt(void* u, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* l = static_cast<TLauf*>(u);
    return l->abbrechen && l->abbrechen->load() ? 1 : 0;
}

void InitEinmal() {
    static std::once_flag einmal;
    std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

namespace {

bool BeginntMit(const String& s, const char16_t* vorn) {
    size_t i = 0;
    for (; vorn[i]; ++i) {
        if (i >= s.size()) return false;
        const Char c = s[i] >= u'A' && s[i] <= u'Z' ? Char(s[i] + 32) : s[i];
        if (c != vorn[i]) return false;
    }
    return true;
}

}  // namespace

bool IstHttpAdresse(const String& adresse) {
    return BeginntMit(adresse, u"http://") || BeginntMit(adresse, u"https://");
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
    TLauf lauf{&r.Inhalt, a.MaxBytes, false, a.abbrechen};
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(a.ZeitMs));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(a.ZeitMs));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Schreibe);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &lauf);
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
    const CURLcode e = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.Status);
    curl_easy_cleanup(c);
    if (e != CURLE_OK) {
        r.Fehler = lauf.zuGross ? String(u"Seite zu groß") : Utf8ToString(curl_easy_strerror(e));
        r.Inhalt.clear();
        return r;
    }
    r.Ok = r.Status == 200;
    if (!r.Ok) r.Fehler = u"HTTP " + Utf8ToString(std::to_string(r.Status));
    return r;
}
