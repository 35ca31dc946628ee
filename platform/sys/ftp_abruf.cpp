/*
 * Downloads one file over FTP with libcurl straight into a local file, blocking the caller.
 * HoleFtp checks the request, opens the target for appending or anew, and sets up the transfer;
 * curl then hands each block to FtpSchreibe, which counts and writes it through the shared
 * TFtpLauf. A failed transfer leaves the received part on disk, where a later call with Fortsetzen
 * picks it up.
 */
#include "platform/sys/ftp_abruf.h"

#include "platform/rtl/textconv.h"

#include <curl/curl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace {

struct TFtpLauf {
    std::FILE* datei = nullptr;
    size_t max = 0;
    size_t schon = 0;
    size_t gelesen = 0;
    bool zuGross = false;
    bool schreibFehler = false;
};

size_t FtpSchreibe(char* p, size_t n, size_t m, void* u) {
    auto* l = static_cast<TFtpLauf*>(u);
    const size_t len = n * m;
    // The limit covers the bytes already on disk too: with max 1000, schon 600 and gelesen 300, a
    // block of 200 is refused whole. Returning less than len makes curl abort the transfer.
    if (l->schon + l->gelesen + len > l->max) {
        l->zuGross = true;
        return 0;
    }
    if (std::fwrite(p, 1, len, l->datei) != len) {
        l->schreibFehler = true;
        return 0;
    }
    l->gelesen += len;
    return len;
}

}  // namespace

TFtpAntwort HoleFtp(const TFtpAnfrage& a) {
    TFtpAntwort r;
    if (a.Host.empty() || a.Pfad.empty() || a.ZielDatei.empty()) {
        r.Fehler = u"kein FTP-Server oder keine Datei";
        return r;
    }
    // FTP commands are lines of text, so control characters are refused before the URL is built.
    for (Char ch : a.Host + a.Pfad)
        if (ch < 32 || ch == u'\\') {
            r.Fehler = u"ungültige FTP-Adresse";
            return r;
        }
    static std::once_flag einmal;
    std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    const std::string ziel = StringToUtf8(a.ZielDatei);
    std::error_code ec;
    size_t schon = 0;
    if (a.Fortsetzen && std::filesystem::is_regular_file(ziel, ec)) schon = size_t(std::filesystem::file_size(ziel, ec));
    TFtpLauf lauf;
    lauf.max = a.MaxBytes;
    lauf.schon = schon;
    lauf.datei = std::fopen(ziel.c_str(), schon > 0 ? "ab" : "wb");
    if (!lauf.datei) {
        r.Fehler = u"Datei nicht anlegbar: " + a.ZielDatei;
        return r;
    }
    CURL* c = curl_easy_init();
    std::string pfad = StringToUtf8(a.Pfad);
    // curl drops the slash after the host, so the root needs an encoded one: "/pub/x.zip" becomes
    // "/%2Fpub/x.zip", while "pub/x.zip" becomes "/pub/x.zip" and starts at the login folder.
    if (!pfad.empty() && pfad[0] == '/') pfad = "/%2F" + pfad.substr(1);  // from the root, not the login folder
    else pfad = "/" + pfad;
    const std::string url = "ftp://" + StringToUtf8(a.Host) + pfad;
    const std::string user = StringToUtf8(a.User), pw = StringToUtf8(a.PW);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, pw.c_str());
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 0L);  // PASV
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Read once per process; later changes to the variable have no effect.
    static const char* ca = std::getenv("KORVANE_CA_FILE");
    if (ca && *ca) curl_easy_setopt(c, CURLOPT_CAINFO, ca);
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);  // TYPE I
    // Limits the whole transfer, not just silence on the line: a large file must arrive within
    // ZeitMs.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(a.ZeitMs));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(a.ZeitMs));
    if (schon > 0) curl_easy_setopt(c, CURLOPT_RESUME_FROM_LARGE, curl_off_t(schon));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, FtpSchreibe);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &lauf);
    const CURLcode e = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.Code);
    curl_easy_cleanup(c);
    std::fclose(lauf.datei);
    r.Bytes = static_cast<long long>(lauf.gelesen);
    if (e != CURLE_OK) {
        // The flags come first because curl itself reports both cases only as a write error.
        r.Fehler = lauf.zuGross          ? String(u"Datei zu groß")
                   : lauf.schreibFehler ? String(u"Datei nicht schreibbar")
                                        : Utf8ToString(curl_easy_strerror(e));
        return r;
    }
    r.Ok = true;
    return r;
}
