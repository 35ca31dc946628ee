// TdbWebbase, the base of every web-service client: names of the service, synchronous and
// asynchronous GET, POST and download with the program's protocol and trace lines, the call
// look-up chain (up to three requests, one evaluation, one end procedure), the result array of a
// call look-up and two 10 ms timers through which a client runs a follow-up later from the message
// loop. Everything here runs on the UI thread; the request objects report on the UI thread.
#pragma once

#include "core/settings/setup_common.h"
#include "entry/window/le_webdienste_hooks.h"
#include "online/web/web_ss.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"
#include "tables/projects/project_base.h"

#include <array>
#include <functional>
#include <memory>

class TTimer;
class TdbProject;

// The result of one call look-up: 50 texts numbered from 1; an empty text: no value.
using TCallDataStrings = Arr1<String, 50>;
void LeereCallData(TCallDataStrings& d);

// The look-up sources; the first ten also index the call-book entries of the settings.
enum enumWebCallextern {
    eWebCallDBRAC,
    eWebCallDBBNetzA,
    eWebCallDBQRZ,
    eWebCallDBRIDovuVI,
    eWebCallDBClubLog,
    eWebCallDB1,
    eWebCallDB2,
    eWebCallDB3,
    eWebCallDB4,
    eWebCallDB5,
    eWebCallDBKVCallCloudBNetzA,
    eWebCallDBKVCallCloudQRZ,
    eWebCallDBNone,
    eWebCallDBReihenfolge,
    eWebCallDBKVCallCloudBatch,
};

enum enumWebGetDateiDirekt { eWebGetDateiDirektRead, eWebGetDateiDirektURL, eWebGetDateiDirektClient };

// The purpose of an asynchronous transfer; it selects the channel (AsyncKanal).
enum enumAsyncNr {
    eAsyncNrLotWMember,
    eAsyncNrEQSLMember,
    eAsyncNrStartInfo,
    eAsyncNrUpdateInfo,
    eAsyncNrFreq,
    eAsyncNrSendeCallHG,
    eAsyncNrImport,
    eAsyncNrFotos,
    eAsyncNrUpdateISuche,
    eAsyncNrSatAmsat,
    eAsyncNrSatCelestrak,
    eAsyncNrSatInfos,
    eAsyncNrKVVersion,
};
// Channel 1 to 6 of a purpose; two transfers of one channel exclude each other.
int AsyncKanal(enumAsyncNr e);

// The end procedure of a call look-up (UI thread), of an asynchronous transfer or hand-over.
using TdbwebCall_AbfrageFertigProc = std::function<void(enumWebCallextern)>;
using TdbWeb_FertigProc = std::function<void()>;

// The record the registry's page dispatch hands to a client's page step: the entry's record (the
// panel, its step marker, the close request, the caller's timer) and the address just loaded.
struct TWebDBBrowRec : TLEWebBrowRec {
    String akturl;
    bool eqslseite2 = false;
};

// Where the services live (settings; the design's values as defaults). Domains of the QSL-route
// texts are written in upper case where QSLInfoErsetze looks for them.
extern String WebDomainEQSL;     // "EQSL.CC"
extern String WebDomainQRZ;      // "QRZ.COM"
extern String WebDomainHRDLog;   // "HRDLOG.NET"

// The look-up orchestration's merge of one source's result into its combined result
// (TWebCallFkt.UebertrageInLastResultAll), set by the orchestration's module; unset: nothing is
// merged. Called on the thread of the look-up (UI thread or the entry's call-book thread).
extern std::function<void(TCallDataStrings&)> WebCallUebertrageInLastResultAll;

class TdbWebbase {
public:
    TdbWebbase();
    virtual ~TdbWebbase();
    TdbWebbase(const TdbWebbase&) = delete;
    TdbWebbase& operator=(const TdbWebbase&) = delete;

    // ---- names
    String GetKuerzel() const { return Kuerzel; }
    String GetLink() const { return Link; }
    // 1 and a short name: the short name; 2 and variants: the variants; else the name.
    String GetName(Integer kurz) const;
    void SetdbProjectFest(TdbProject* db) { dbProjectFest = db; }

    // ---- forms: the field into the multipart form and, with `inListe`, "name=value" into the
    // list (both created when absent; the caller owns them).
    static void AddPostFeld(const String& name, const String& wert, bool inListe, std::unique_ptr<TMultipartFormData>& form,
                            std::unique_ptr<TStringList>& liste);

    // ---- synchronous transfers (the caller waits, messages keep flowing). Success: no error and
    // status 200, whatever the reason phrase.
    void InitHTTPClient();
    THttpAntwort HTTPClientGetResponse(const String& fileurl, TStream& responseweb, bool& fehler, Integer timeout);
    THttpAntwort HTTPClientPostResponse(const String& fileurl, const TMultipartFormData& data, TStream& responseweb,
                                        bool& fehler, Integer timeout);
    bool HTTPClientGet(const String& fileurl, TStream& responseweb, Integer TimeOut);
    bool HTTPClientPost(const String& fileurl, const TMultipartFormData& data, TStream& responseweb, Integer Timeout);
    bool HTTPClientDownload(const String& neturl, const String& localurl, Integer TimeOut);
    bool GetDateiDirekt(const String& FileOnNet, const String& LocalFileName, enumWebGetDateiDirekt e, Integer MitTimeout,
                        bool MitProt);

    // ---- asynchronous transfers: true when started; the end procedure then runs once, later, on
    // the UI thread (also after a failure: ask AsyncFehler). A busy channel answers false and
    // calls nothing.
    bool GetDateiAsynchron(const String& FileOnNet, const String& Localfilename, TdbWeb_FertigProc FertigProc,
                           enumAsyncNr AsyncNr, Integer timeout);
    bool SendeAsynchron(const String& FileOnNet, const String& LocalFilename, TdbWeb_FertigProc FertigProc,
                        enumAsyncNr AsyncNr);
    bool PostAsynchron(const String& FileOnNet, const TMultipartFormData* data, const TStringList* tsdata,
                       TdbWeb_FertigProc FertigProc, enumAsyncNr AsyncNr);
    bool AsyncFehler(enumAsyncNr AsyncNr) const;
    void FreigabeDatei(enumAsyncNr AsyncNr);
    // The channel's request object (none before its first use).
    TAsync* AsyncKanalObjekt(enumAsyncNr AsyncNr) const;

    // ---- hand-over timers
    void InitTimerSynchroneAktion();
    // Proc runs once, about 10 ms later, from the message loop; two hand-overs in a row use the two
    // timers in turn.
    void EnableTimerSynchroneAktion(TdbWeb_FertigProc Proc);

    // ---- the call look-up chain
    // Starts a look-up of `call`; the end procedure runs once at the end (possibly before this
    // returns) unless the look-up was stopped or its procedure cancelled. Always true.
    bool AbfrageCall(const String& call, TdbwebCall_AbfrageFertigProc fertig);
    void StopAbfrageCall();
    void ResetAbfrageCall() { abfrageCall_stopped = false; }
    void CancelAbfrageCall_FertigProc() { AbfrageCall_FertigProc = nullptr; }
    // Normalises a QSL-route text (upper case as the sources give it).
    static String QSLInfoErsetze(const String& s);

    // ---- the embedded browser's page sequences (the browser is still to come): one step after a
    // page has loaded, a timer step, the service's own log pages; base: nothing. UI thread.
    virtual void WebBrowFkt(TWebDBBrowRec&) {}
    virtual void BrowOnTimer(TWebDBBrowRec&) {}
    virtual void AufrufLog(TdbProject*, TObject*) {}
    // Sends one QSO (text `s`) with the logbook's web call, password and special field; base:
    // false. UI thread.
    virtual bool SendeQSOPrim(Integer, const String&, const String&, const String&, const String&, bool& fehler,
                              String&) {
        fehler = false;
        return false;
    }

    // "WebDB " + s through the web object's protocol.
    virtual void ssProt(const String& s, bool erzwingen = false);

    // ---- fields
    bool abfrageCall_stopped = false;
    bool getdateistd_stopped = false;
    bool dateiinsweb_stopped = false;
    String Kuerzel, Name, NameKurz, NameVarianten, Link;
    std::unique_ptr<TStringStream> responseAbfrageCall;
    std::unique_ptr<TStringStream> responseDateiInsWeb;
    std::unique_ptr<TMemoryStream> responseGetDateiStd;
    std::unique_ptr<THTTPClient> HTTPClient_;
    std::unique_ptr<THTTPClient> NetClient;
    std::unique_ptr<TAsync> Async_AbfrageCall;
    std::unique_ptr<TAsync> Async_QSOAustausch;
    std::array<std::unique_ptr<TAsync>, 10> Async_GetDateiStd;  // channels 1 to 10 at 0 to 9
    String AbfrageCall_call, AbfrageCall_datum, AbfrageCall_qsoid;
    TdbwebCall_AbfrageFertigProc AbfrageCall_FertigProc;
    enumWebCallextern ewebcalldb = eWebCallDBNone;
    enumExternWebdb ewebexterndb = eExternWebDBNone;
    TdbProject* dbProjectFest = nullptr;
    std::unique_ptr<TTimer> TimerSynchroneAktion1, TimerSynchroneAktion2;
    TdbWeb_FertigProc ProcSynchroneAktion1, ProcSynchroneAktion2;
    Byte AktTimerSynchroneAktion = 0;
    TCallDataStrings LastResult;
    bool UseNetClient = false;
    bool MitInet = false;

protected:
    // Builders of the look-up steps: address (out), form and list (filled with AddPostFeld), POST
    // flag (out, always set), go-on flag (false on entry), timeout (120000 on entry). True: send
    // this request; false: end the chain now. UI thread.
    virtual bool AbfrageCall_Anfrage1(String& url, std::unique_ptr<TMultipartFormData>& form,
                                      std::unique_ptr<TStringList>& liste, bool& post, bool& weiter, Integer& timeout);
    virtual bool AbfrageCall_Anfrage2(String& url, std::unique_ptr<TMultipartFormData>& form,
                                      std::unique_ptr<TStringList>& liste, bool& post, bool& weiter, Integer& timeout);
    virtual bool AbfrageCall_Anfrage3(String& url, std::unique_ptr<TMultipartFormData>& form,
                                      std::unique_ptr<TStringList>& liste, bool& post, bool& weiter, Integer& timeout);
    // Reads responseAbfrageCall and AbfrageCall_call into LastResult. UI thread.
    virtual void AbfrageCall_Auswerten() {}
    // Progress while data arrive. UI thread.
    virtual void AbfrageCall_Empfang() {}

    // The temp folder's file of that name.
    static String TempDatei(const String& name);

private:
    using TBauer = bool (TdbWebbase::*)(String&, std::unique_ptr<TMultipartFormData>&, std::unique_ptr<TStringList>&,
                                        bool&, bool&, Integer&);
    bool AbfrageCall_1();
    void AbfrageCall_2();
    void AbfrageCall_3();
    void AbfrageCall_Fertig();
    void AbfrageCall_Folge(int schritt, TBauer bauer, std::function<void()> naechster);
    bool GetPost(TAsync& req, TBauer bauer, std::function<void()> naechster);
    void ErzeugeClients();
    TAsync& Kanal(enumAsyncNr AsyncNr);
    void OnTimerSynchroneAktion(int nr);
    bool StarteAsynchron(const char16_t* was, const String& FileOnNet, const String& protZusatz,
                         const std::function<bool(TAsync&, TAsync::TMethode)>& start, TdbWeb_FertigProc FertigProc,
                         enumAsyncNr AsyncNr);
};
