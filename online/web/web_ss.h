// The program-wide web object TWebSS (scheme choice, synchronous reads into files, URL-safe texts,
// its protocol lines) and the asynchronous HTTP job TAsync that the web-service clients start
// their transfers on. Both run over the platform's HTTP client; answers are size-limited data that
// are only stored, never opened, run or shown.
#pragma once

#include "foundation/ssobject.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/streams.h"
#include "platform/rtl/types.h"
#include "platform/sys/http_abruf.h"

#include <functional>
#include <memory>

// The web status message posted to every form after a read: wParam 1 success, 0 failure.
constexpr Cardinal WM_KV_WEBSTATUS = 0x8000 + 459;

// Limits on what a service may send: a body kept in memory, a body written into a file.
constexpr size_t kWebMaxSpeicher = size_t(16) << 20;
constexpr size_t kWebMaxDatei = size_t(512) << 20;
// The time a transfer gets when its caller asks for none (ms).
constexpr int kWebStandardZeit = 15000;

// A multipart form: the fields in the order they were added.
class TMultipartFormData {
public:
    void AddField(const String& name, const String& wert) { Felder.push_back({name, wert}); }
    std::vector<std::pair<String, String>> Felder;
};

// An HTTP client as the clients own one: its cookie jar and its time-outs (ms, 0: the standard
// time). The plain client and the component client of a service client are both of this kind.
// Used by one thread at a time.
class THTTPClient {
public:
    THTTPClient() : Kekse(std::make_shared<THttpKekse>()) {}
    std::shared_ptr<THttpKekse> Kekse;
    int ConnectionTimeout = 0;
    int ResponseTimeout = 0;
    int SendTimeout = 0;
    // The request this client sends for a GET or a POST of the form (URL-encoded with `alsListe`,
    // else multipart), time `zeitMs` (0: the client's own).
    THttpAnfrage Anfrage(const String& url, int zeitMs) const;
    THttpAnfrage PostAnfrage(const String& url, const TMultipartFormData* data, const TStringList* liste, int zeitMs) const;
    // Blocking GET / POST into memory. Any thread (blocks it: the UI thread waits through
    // WebWarteAuf, which keeps messages flowing).
    THttpAntwort Get(const String& url, int zeitMs = 0);
    THttpAntwort Post(const String& url, const TMultipartFormData* data, const TStringList* liste, int zeitMs = 0);
};

// Runs the request and waits for its answer; on the UI thread the program's messages keep
// flowing meanwhile (with `mitNachrichten`), elsewhere it simply blocks.
THttpAntwort WebWarteAuf(const THttpAnfrage& a, bool mitNachrichten);

// A trace line to the trace monitor (kind 1 "in", 2 "out", 11/12 timer in/out). Any thread.
void WebSpur(const String& s, Integer art = 0);
// The text with the value of every query key `password` written as asterisks, for trace and
// protocol lines.
String OhnePasswort(const String& url);

class TWebSS : public Tssobject {
public:
    TWebSS();
    ~TWebSS() override;

    // "webss " + s through the base's protocol.
    void ssProt(const String& s, bool erzwingen = false) override;

    // Reads fileURL into the file FileName (see the web object's rules: call-book counting, the
    // memory of the last read, the web status message). True only when the file arrived or a
    // remembered copy was handed over. UI thread.
    bool ReadFile(const String& fileURL, const String& FileName, bool nutzeCache = false, const String& caches = String(),
                  Integer mittimeout = 0, bool mitprocessmessages = true, bool Neulesenerzwingen = false);
    void resetLastURL() { lastineturl.clear(); }
    String CacheVorReadFile(const String&, const String&) { return String(); }
    void CacheNachReadFile(const String& fileurl, const String& filename) { CacheIntern(fileurl, filename); }
    void CacheIntern(const String&, const String&) {}
    // Downloads URL into Dateiname; 0 on success, else the HTTP status or 1 without one. UI thread.
    Integer UrlDownloadFile(const String& URL, const String& Dateiname);
    // One synchronous GET into LocalFilename through httpclient (or netclient; a plain client is
    // created into httpclient when both are empty and stays with the caller). The file is written
    // in every case an answer came. True on status 200. UI thread.
    bool LadeDateiSynchron(std::unique_ptr<THTTPClient>& httpclient, std::unique_ptr<THTTPClient>& netclient,
                           const String& FileOnNet, const String& LocalFilename);
    // "https://" with the setting https_alle, else "http://".
    String gethttps() const;
    // URL-safe form for query values: & - 0-9 ? A-Z _ a-z ~ stay, the rest "%" + hex code.
    static String htmlstr(const String& s);
    static String HTTPEncode(const String& s);

    String lastineturl, lastinetfile, lastineturlqrz, lastinetfileqrz;
    THTTPClient FAsync_Client;

private:
    void ZaehleCallbookWeb(const String& url);
};

extern TWebSS* oWebSS;
TWebSS& WebSS();

// One asynchronous HTTP job. Starts and FreigabeDatei on the UI thread; Enddownload runs on the UI
// thread once per started request, also after a failure (then async_Fehler is set).
class TAsync {
public:
    using TMethode = std::function<void()>;
    TAsync() = default;
    ~TAsync();
    TAsync(const TAsync&) = delete;
    TAsync& operator=(const TAsync&) = delete;

    TAsync& Init(THTTPClient* ClientHTTP, THTTPClient* ClientNet, bool MitNet, bool MitInet);
    bool Download(const String& FileOnNet, const String& Localfilename, TMethode ReceiveData, TMethode Enddownload,
                  Integer timeout);
    bool Get(const String& FileOnNet, TMethode ReceiveData, TMethode Enddownload, Integer timeout, bool test = false);
    bool Post(const String& FileOnNet, const TMultipartFormData* Data, const TStringList* tsData, TMethode ReceiveData,
              TMethode Enddownload, bool mitresponsestream, Integer timeout, bool test = false);
    void FreigabeDatei() { dateiOffen_ = false; }
    bool Async_Result_iscompleted() const { return !auftrag_.Laeuft(); }
    void Reinit();
    // Ends a running request soon (its Enddownload still comes, with async_Fehler). UI thread.
    void Abbrechen() { auftrag_.Abbrechen(); }

    THTTPClient* ClientHTTP = nullptr;
    THTTPClient* ClientNet = nullptr;
    bool mitnet_ = false, mitinet_ = false;
    bool async_frei = false;
    bool async_Fehler = false;
    String async_Fehlers;
    long StatusCode = 0;   // of the last answer, 0 without one
    String StatusText;     // its reason phrase
    std::unique_ptr<TMemoryStream> ResponseStreamMem;
    Cardinal GlobalStart = 0;
    Int64 Gelesen = 0;

private:
    bool Starte(THttpAnfrage a, bool inDenSpeicher, TMethode Enddownload, const char16_t* was);
    THTTPClient* Client() const;
    THttpAuftrag auftrag_;
    bool dateiOffen_ = false;
    unsigned lauf_ = 0;  // number of the current request
};
