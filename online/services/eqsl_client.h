// TdbwebeQSL, the client of the eQSL confirmation service, and TEQSLFkt, its small program-wide
// function object: the upload of one QSO, the login over two form posts on the client's own cookie
// jar, the inbox download steps (download page, ADIF link, ADIF file), the card page with its
// retries and the card picture. Every address is the web object's scheme + EQSLHost + the path.
// The password goes only to a secure address (https, or this machine's loopback) and only in a
// form's body, never in an address; protocol lines never show it.
//
// Threads: TEQSLFkt::SendeQSOPrim runs on the eQSL worker thread (with no client object) and on
// the UI thread; everything else runs on the UI thread. Completion procedures of the steps run on
// the UI thread, before the step returns in synchronous mode.
#pragma once

#include "calls/web_base.h"
#include "platform/rtl/types.h"

#include <memory>
#include <vector>

class TdbProject;
class TTimer;
struct TEQSLCtrlRec;

// Where the service lives (settings): its web server ("host[:port]"), the display name it writes
// into its export banners, the test calls (comma-separated) whose uploads go to the test endpoint
// (a whole address without query), and the external help page about the service.
extern String EQSLHost;        // "www.eqsl.cc"
extern String EQSLName;        // "eQSL.cc"
extern String EQSLTestCalls;   // empty by default
extern String EQSLTestEndpoint;
extern String EQSLHilfeSeite;

// Limits on what the service may send: a page, the inbox ADIF file, a card picture.
inline constexpr size_t kEQSLMaxSeite = size_t(4) << 20;
inline constexpr size_t kEQSLMaxAdi = size_t(96) << 20;
inline constexpr size_t kEQSLMaxBild = size_t(10) << 20;

// The page panel that a browser engine would give the login steps (none is built in: the pages of
// the service open in the user's own browser, the client logs in over HTTP). UI thread.
class IEQSLWebView {
public:
    virtual ~IEQSLWebView() = default;
    // Opens an address in the panel. UI thread.
    virtual void NavigateTo(const String& url) = 0;
    // The page just shown as HTML into a file; false when there is none. UI thread.
    virtual bool SaveAsHTML(const String& datei) = 0;
    // Sets a field of the page's first form; false when there is no such form or field. UI thread.
    virtual bool SetzeFeld(const String& name, const String& wert) = 0;
    // Clicks the element of the first form with that name or value; false when there is none.
    virtual bool Klicke(const String& nameOderWert) = 0;
};

// The steps of the login in a page engine, one per loaded page.
enum enumEQSLWebSchritt : Byte {
    eEQSLWebNichts,
    eEQSLWebLogin,
    eEQSLWebTestNickname,
    eEQSLWebInbox,
    eEQSLWebTimer,
    eEQSLWebLadeCfm,
};

class TdbwebeQSL : public TdbWebbase {
public:
    TdbwebeQSL();
    ~TdbwebeQSL() override;

    // The scheme + host of every address.
    static String Basis();
    // A file name part from a server or ADIF value: "/", "\" and ":" become "_", ".." and control
    // characters go. Never leaves the folder it is put in.
    static String SicherName(const String& s);
    // The upload record of one QSO (values trimmed, lengths of the trimmed values).
    static String UploadSatz(const String& call, const String& pw, const String& nickname, const String& s);
    // The text with the value after "EQSL_PSWD:n>" written as asterisks.
    static String OhneEQSLPasswort(const String& s);

    // ---- upload (any thread: the eQSL worker, or the UI thread for the export)
    // POSTs the upload record as the form field "ADIFData". True when the service answered;
    // `fehler` and `ErgebnisMeldung` then carry its verdict. A failed upload leaves both as the
    // caller gave them and puts the transfer's error text into letzterFehler. UI thread.
    bool SendeQSOPrim(Integer mode, const String& dbProject_call, const String& dbProject_passwort,
                      const String& dbProject_spezial, const String& s, bool& fehler, String& ErgebnisMeldung) override;
    String letzterFehler;  // the transfer's error text of the last failed upload

    // ---- login over HTTP on this client's cookie jar (UI thread): the first post, the nickname
    // choice among the HamID list and the second post. LastResultLogin 1 logged in, 2 failed;
    // `FertigProc` runs before it returns. A list with an empty nickname shows "Nickname
    // notwendig" (unless `still`).
    void Login(TdbProject* dbProjectFest, bool asynchron, TdbWeb_FertigProc FertigProc, enumAsyncNr asyncnr,
               bool still = false);
    // The HamID of `nickname` in a "Select one" page; empty when there is none or it is not a number.
    static String FindeHamID(const std::string& seite, const String& nickname);
    // Empties the cookie jar (the account changed).
    void LeereKekse();

    // ---- the browser steps for a page engine (none is built in; see IEQSLWebView). UI thread.
    // One step after a page of the engine has loaded: acts on `schritt` and moves it on; `akturl`
    // the page's address, `abbruch` the close request (set: the chain ends), `timer` the caller's
    // timer that the inbox pages enable (may be none).
    void WebBrowFkt(IEQSLWebView& web, enumEQSLWebSchritt& schritt, const String& akturl, const bool* abbruch,
                    TTimer* timer, bool still = false);
    // The same step for the registry's page dispatch: the panel's page state as the step, the
    // panel as the page engine (with the system browser no form is found and no page is read).
    void WebBrowFkt(TWebDBBrowRec& t) override;
    // Fills and submits the login form: the next step, or eEQSLWebLogin again while the page has
    // no form yet.
    enumEQSLWebSchritt Webbrow_Login(IEQSLWebView& web);
    // Looks at the page after the login: chooses the nickname, fills the form again, waits for the
    // cookie test, or goes on to the inbox; sets LastResultLogin.
    enumEQSLWebSchritt Webbrow_TestNickname(IEQSLWebView& web, bool still = false);

    // ---- page calls: the pages open in the user's browser, where the user logs in. UI thread.
    void AufrufSeite_Bewertung();
    void AufrufSeite_Inbox();
    void AufrufSeite_Anmeldung();
    void AufrufSeite_Wempi();
    static String AdresseBewertung();
    static String AdresseInbox();

    // ---- inbox download steps (UI thread)
    void LoadADI_OeffneDownloadInbox(const String& alimits, bool mitHTTPClient, bool asynchron,
                                     TdbWeb_FertigProc FertigProc, enumAsyncNr asyncnr);
    void LoadADI_OeffneDownloadInbox_Versuch2(bool mitHTTPClient, bool asynchron, TdbWeb_FertigProc FertigProc,
                                              enumAsyncNr asyncnr);
    // Examines the fetched page; the code of the table (0 link, 1 nothing, 2 date range, 3 failed,
    // 4 empty, 5 no entries). `jahr` (the current year) only for tests.
    Byte LoadADI_TestGefunden(Integer& limitdateYear, const String& alimitdatelo, const String& alimitdatehi, bool still,
                              Integer jahr = 0);
    void LoadADI_LadeADI(bool mitHTTPClient, bool asynchron, TdbWeb_FertigProc FertigProc, enumAsyncNr asyncnr);
    void GetMemberListe(TdbWeb_FertigProc FertigProc);

    // ---- card page with retries and card picture (UI thread). The tries run as steps of the
    // client's own timer (1 ms, or the retry wait), never in a nested message loop.
    void LadeEinBild(bool mithttpclient, const String& fileonnet, const String& localfilename, bool asynchron,
                     TdbWeb_FertigProc FertigProc);
    void LadeEinBildPic(bool mithttpclient, const String& Bildname, const String& einbild_localfilename, bool asynchron,
                        TdbWeb_FertigProc FertigProc);
    // Whether a picture link taken from a card page may be fetched: a path on the service's own
    // host (beginning "/", no "..", no scheme, no backslash or control character).
    static bool BildLinkErlaubt(const String& link);

    void ssProt(const String& s, bool erzwingen = false) override;

    // ---- fields
    bool cfmok = false;
    String loadadi_acall, loadadi_fileonnet, loadadi_localfilename;
    String LadeEinBild_fileonnet, LadeEinBild_localfilename;
    bool LadeEinBild_asynchron = false;
    TdbWeb_FertigProc LadeEinBild_FertigProc;
    TdbWeb_FertigProc Login_FertigProc;
    enumAsyncNr Login_asyncnr = eAsyncNrImport;
    TdbProject* Login_dbProjectFest = nullptr;
    bool Bewertungstattinbox = false;
    Integer LadeEinBild_Versuche = 0;
    bool LastResultLadeEinBildPic = false, LastResultLadeeinBild = false;
    bool LastresultLadeAdi = true;
    bool LastResultOeffneDownloadInbox = false;
    Byte LastResultLogin = 0;
    // The wait before the next try of a card page is tries × this (ms).
    Integer WarteProVersuchMs = 2000;
    // The pause after the second login post (ms).
    Integer LoginPauseMs = 0;

    // A synchronous GET (or POST of `felder`) on this client's cookie jar into `datei`; true on
    // status 200 with the whole body. UI thread (messages keep flowing).
    bool Hole(const String& url, const String& datei, size_t maxBytes, const std::vector<THttpFeld>* felder = nullptr,
              std::string* inhalt = nullptr);

private:
    void LadeEinBildStart();
    void LadeEinBildNaechste();
    void LadeEinBildFertig();
    void NachMs(Integer ms, TdbWeb_FertigProc proc);
    std::unique_ptr<TTimer> warte_;
    TdbWeb_FertigProc warteProc_;
};

class TEQSLFkt {
public:
    // Made on the UI thread at the module's start: takes the translated answer texts, so that the
    // upload on the worker reads only the temporary folder (fixed after the start).
    TEQSLFkt();
    // The upload of one QSO as TdbwebeQSL::SendeQSOPrim does it, without a client object; `grund`
    // gets the transfer's error text of a failed upload. Any thread (the eQSL worker, the UI).
    bool SendeQSOPrim(const String& dbProject_eqslcall, const String& dbProject_eqslpasswort,
                      const String& dbProject_eqslnickname, const String& s, bool& fehler, String& ErgebnisMeldung,
                      String* grund = nullptr);
    // Checks DirTemp + "eqsl.adi"; true when it can be imported. UI thread.
    bool LoadADI_TestADI(bool still);
    // The logbook's eQSL account into the controller's record. UI thread.
    void GetEinstellungenPasswort(TEQSLCtrlRec& R, TdbProject* dbProjectFest);
    bool EQSLabbruchWebbrow = false;

private:
    std::vector<String> texte_;
};

extern TEQSLFkt* oEQSLFkt;
TEQSLFkt& EQSLFkt();
// The registry's eQSL client (made on first use). UI thread.
TdbwebeQSL& EQSLClient();
