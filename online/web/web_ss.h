// The program-wide web object TWebSS (scheme choice, synchronous and asynchronous reads into files,
// URL-safe texts, opening addresses in the user's programs, download and unpack, the FTP download,
// mail hand-over, its protocol lines) and the asynchronous HTTP job TAsync that the web-service
// clients start their transfers on. All run over the platform's HTTP client; answers are
// size-limited data that are only stored, never run.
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

class TFortschrittWinCtrl;
class TLabel;
class TProgressBar;
class Variant;

// The command interface of the older browser control with its own document model. This system's
// browser panel has no such engine, so nothing hands one out; a panel that had one would give it
// here. UI thread.
class IWebBrowserAlt {
public:
    virtual ~IWebBrowserAlt() = default;
    virtual bool HatDokument() const = 0;
    // The document's answer for one command of no command group: whether the question succeeded,
    // and whether the command is enabled.
    virtual bool BefehlStatus(Integer cmdID, bool& aktiv) = 0;
    // Runs the command with an execution option (1: ask the user).
    virtual void BefehlAusfuehren(Integer cmdID, Integer option, const Variant& vaIn, Variant& vaOut) = 0;
};

// The download account of the FTP download: host and account name are the stored settings
// "FTPDownloadHost" and "FTPDownloadKonto" (empty: none); its password of 12 characters lies in
// the Secret Service under kFtpDienst / kFtpKonto. Any thread.
inline constexpr const char16_t* kFtpHostWert = u"FTPDownloadHost";
inline constexpr const char16_t* kFtpKontoWert = u"FTPDownloadKonto";
String WebFtpHost();
String WebFtpKonto();
inline constexpr const char16_t* kFtpDienst = u"Korvane";
inline constexpr const char16_t* kFtpKonto = u"FTP-Download";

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
    // The same with the progress display of the transfer (label and bars may be null).
    bool ReadFile(const String& fileURL, const String& FileName, bool nutzeCache, const String& caches,
                  Integer mittimeout, const String& FortschrittVorCaption, bool mitprocessmessages, TLabel* lFortschritt,
                  TProgressBar* FortschrittEinzeln, TProgressBar* FortschrittGesamt, Integer asize,
                  bool Neulesenerzwingen);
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
    // Percent-encoding of the UTF-8 form; letters, digits and "-._~" stay.
    static String urlstr(const String& s);
    // True when a network interface other than loopback is up and has a route. Any thread.
    bool IsOnline() const;
    // Opens a web or mail address, or an existing document or folder, in the user's programs
    // ("Ø" as "0"; a text with "@" and no scheme as "mailto:"). Program files, desktop entries and
    // other schemes are refused (protocol line only). When the desktop's opener cannot start, or
    // ends soon with a failure (no program for the address), the user is told so with the address
    // to open it by hand. Never raises. UI thread.
    void Go2Internet(const String& s);
    // Starts a program of the command line; "explorer.exe" with a folder opens that folder in the
    // file manager. Size and place of the window are the desktop's. 0 when nothing started, else
    // a positive number. UI thread.
    Int64 Go2InternetWin(const String& ACommandLine, Integer AWidth, Integer AHeight);
    // True when the variant is null or unassigned.
    static bool VarIsLeer(const Variant& V);
    // Runs a command of the older browser control when the control is given, has a document and
    // reports the command enabled; with the user asked (option 1). Never raises. UI thread.
    static void webbrowser_actions_alt(IWebBrowserAlt* browser, Integer Query_cmdID, const Variant& vaIn, Variant& vaOut);

    // GET of FileOnNet into LocalFileName on a worker thread: Enddownload runs on the UI thread when
    // it ended (FAsync_Status, FAsync_Fehler tell how), ReceiveData is queued there as bytes arrive.
    // False, starting nothing, when the file cannot be created or a download is under way. UI thread.
    bool Async_DownloadFile(const String& FileOnNet, const String& LocalFileName, std::function<void()> ReceiveData,
                            std::function<void()> Enddownload, Integer timeout);
    long FAsync_Status = 0;  // of the last asynchronous download, 0 without answer
    bool FAsync_Fehler = false;
    Int64 FAsync_Gelesen = 0, FAsync_Gesamt = -1;
    Cardinal FAsync_GlobalStart = 0;

    // Download and unpack under a progress window; a series opens one window with Init and closes
    // it with Ende. UI thread.
    void LadeUndEntpackeInit(const String& was, Integer gesamt);
    void LadeUndEntpackeFortschritt(Integer gesamt);
    void LadeUndEntpackeEnde();
    // Reads the archive and unpacks it below Zielordner (a relative one below the program folder).
    // True only when the read succeeded, the archive opened and every entry was extracted.
    bool LadeUndEntpackeExecute(const String& FileOnNet, const String& LocalFilename, const String& Zielordner,
                                const String& was, Integer ladebytes);
    // Fetches FileOnNet from the download account into LocalFile, resuming a partial file; after a
    // failure the partial file is kept as LocalFile + ".sik" and the file fetched anew once. True on
    // success. UI thread (blocks).
    bool DownloadFTP(const String& FileOnNet, const String& LocalFile, bool connect, bool disconnect);
    std::unique_ptr<TFortschrittWinCtrl> FortschrittWinCtrl_LadeUndEntpacke;
    Int64 alttotalposition = 0;

    // Hands a mail with up to two attachments to the user's mail program (Thunderbird's compose
    // line, xdg-email, or a "mailto:" link); true when it was handed on. UI thread.
    bool SendMail(const String& Subject, const String& Mailtext, const String& FromName, const String& FromAdress,
                  const String& ToName, const String& ToAdress, const String& AttachedFileName,
                  const String& DisplayFileName, const String& AttachedFileName2, const String& DisplayFileName2,
                  bool ShowDialog, bool Ordneroffen, bool Textkopie);
    // The desktop's handler of "mailto:" links ("thunderbird.desktop"), empty when none is known.
    String GetDefaultMailApplication();
    // One mail straight to the desktop's mail program (xdg-email), the compose window left to it:
    // to `empfaenger` with `betreff`, the text `htmltext` as its body (`html`: the text is HTML,
    // which the mail program gets as written) and up to two attached files. False without a
    // recipient, subject or text, or when the mail program could not be started. `absender` has
    // no effect. UI thread.
    bool SendeMailOutlook(const String& empfaenger, const String& absender, const String& betreff, const String& anhang1,
                          const String& anhang2, const String& htmltext, bool html);
    // The same with the lines of the HTML file `htmlfile` joined without line breaks as the body;
    // false when the file cannot be read. UI thread.
    bool sendMail_OLE_HTML(const String& empfaenger, const String& betreff, const String& htmlfile);

    String lastineturl, lastinetfile, lastineturlqrz, lastinetfileqrz;
    THTTPClient FAsync_Client;

private:
    void ZaehleCallbookWeb(const String& url);
    void EntpackeFortschritt(int art, long long pos, long long gesamt, const String& name);
    struct TAsyncLauf;
    std::unique_ptr<TAsyncLauf> asyncLauf_;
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
    // With `test` the body (of a post without `mitresponsestream`) goes into the file TestDatei()
    // instead of ResponseStreamMem.
    bool Get(const String& FileOnNet, TMethode ReceiveData, TMethode Enddownload, Integer timeout, bool test = false);
    bool Post(const String& FileOnNet, const TMultipartFormData* Data, const TStringList* tsData, TMethode ReceiveData,
              TMethode Enddownload, bool mitresponsestream, Integer timeout, bool test = false);
    // "test.htm" of the test mode, in the temporary folder (the program's working folder is no
    // place to write to).
    static String TestDatei();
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
    // Counters of the last progress (set on the UI thread right before ReceiveData runs).
    Int64 Gelesen = 0;
    Int64 Gesamt = 0;
    double Prozent = 0;
    Cardinal LTime = 0;
    Integer LSpeed = 0;

private:
    bool Starte(THttpAnfrage a, bool inDenSpeicher, TMethode ReceiveData, TMethode Enddownload, const char16_t* was);
    // The synchronous transfer of the fallback applies: the component client chosen, the fallback
    // allowed and the request not asynchronous.
    bool Fallback(bool asynchron) const;
    THTTPClient* Client() const;
    std::shared_ptr<bool> lebt_ = std::make_shared<bool>(true);  // UI thread only
    THttpAuftrag auftrag_;
    bool dateiOffen_ = false;
    unsigned lauf_ = 0;  // number of the current request
};
