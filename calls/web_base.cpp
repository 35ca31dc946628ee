/*
 * Gives the web-service clients their transfers and runs the call look-up. Synchronous calls end
 * in one GET and one POST method that turn exceptions into an error flag; asynchronous ones go
 * through StarteAsynchron to a channel chosen by purpose. A look-up passes from step to step
 * through GetPost, which asks a virtual builder for the request, and ends in AbfrageCall_Fertig,
 * where the answer is evaluated into LastResult before the end procedure is called. Both HTTP
 * clients are created on first need and lent to the request objects, so they must outlive them.
 */
#include "calls/web_base.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/vcl/extctrls.h"

String WebDomainEQSL = u"EQSL.CC";
String WebDomainQRZ = u"QRZ.COM";
String WebDomainHRDLog = u"HRDLOG.NET";
std::function<void(TCallDataStrings&)> WebCallUebertrageInLastResultAll;

namespace {

String JaNein(bool b) { return b ? u"ja" : u"nein"; }

String Ersetze(const String& s, const String& alt, const String& neu) { return StringReplace(s, alt, neu, rfReplaceAll); }

}  // namespace

void LeereCallData(TCallDataStrings& d) {
    for (String& s : d) s.clear();
}

// The numbers must stay within 1 to 10, because Kanal subtracts 1 and indexes an array of ten:
// eAsyncNrFotos gives channel 2, slot 1. Purposes without a case of their own, such as
// eAsyncNrImport and eAsyncNrEQSLMember, share channel 1 and so block each other.
int AsyncKanal(enumAsyncNr e) {
    switch (e) {
    case eAsyncNrLotWMember:
    case eAsyncNrUpdateInfo:
    case eAsyncNrFotos:
    case eAsyncNrSatCelestrak:
        return 2;
    case eAsyncNrFreq:
        return 3;
    case eAsyncNrSatInfos:
        return 4;
    case eAsyncNrKVVersion:
        return 5;
    case eAsyncNrUpdateISuche:
        return 6;
    default:
        return 1;
    }
}

TdbWebbase::TdbWebbase() = default;

// The other members go afterwards in reverse order of declaration. The request objects are
// declared after the two HTTP clients and are therefore destroyed before the clients whose raw
// pointers they were given; keep that order in the class.
TdbWebbase::~TdbWebbase() {
    // The timers go first: none of them may run a procedure of a client that is going.
    TimerSynchroneAktion1.reset();
    TimerSynchroneAktion2.reset();
}

String TdbWebbase::GetName(Integer kurz) const {
    if (kurz == 1 && !NameKurz.empty()) return NameKurz;
    if (kurz == 2 && !NameVarianten.empty()) return NameVarianten;
    return Name;
}

// Without the web object the line is dropped, so clients may write protocol lines before it
// exists.
void TdbWebbase::ssProt(const String& s, bool erzwingen) {
    if (oWebSS) WebSS().ssProt(u"WebDB " + s, erzwingen);
}

// The slash is added only when it is missing: "/tmp" and "resp.txt" give "/tmp/resp.txt". Without
// settings or with an empty folder the bare name comes back, which is relative to the current
// directory.
String TdbWebbase::TempDatei(const String& name) {
    String d = oSetups ? Setups().DirTemp() : String();
    if (!d.empty() && d.back() != u'/') d += u'/';
    return d + name;
}

void TdbWebbase::AddPostFeld(const String& name, const String& wert, bool inListe, std::unique_ptr<TMultipartFormData>& form,
                             std::unique_ptr<TStringList>& liste) {
    if (!form) form = std::make_unique<TMultipartFormData>();
    form->AddField(name, wert);
    if (inListe) {
        if (!liste) liste = std::make_unique<TStringList>();
        // Name and value are joined as they stand; no encoding happens here.
        liste->Add(name + u"=" + wert);
    }
}

// ---- synchronous transfers ----------------------------------------------------------------------

void TdbWebbase::InitHTTPClient() {
    // Creates only the client that UseNetClient selects, and only once. ErzeugeClients, in
    // contrast, creates both.
    if (UseNetClient) {
        if (!NetClient) NetClient = std::make_unique<THTTPClient>();
    } else if (!HTTPClient_) {
        HTTPClient_ = std::make_unique<THTTPClient>();
    }
}

THttpAntwort TdbWebbase::HTTPClientGetResponse(const String& fileurl, TStream& responseweb, bool& fehler, Integer timeout) {
    InitHTTPClient();
    THttpAntwort r;
    try {
        // HTTPClient_ is preferred whenever it exists. The else branch is reached only with
        // UseNetClient set, and then InitHTTPClient has made sure of NetClient. Only that branch
        // passes the timeout on.
        if (HTTPClient_) {
            r = HTTPClient_->Get(fileurl);
        } else {
            NetClient->ConnectionTimeout = NetClient->ResponseTimeout = NetClient->SendTimeout = timeout;
            r = NetClient->Get(fileurl, timeout);
        }
        // The flag is only ever raised here, so the caller has to set it to false beforehand.
        if (!r.Uebertragen) fehler = true;
        // The body is written whatever the status: the page of a 404 also lands in the stream, and
        // the caller has to judge by the status.
        if (!r.Inhalt.empty()) responseweb.WriteBuffer(r.Inhalt.data(), Int64(r.Inhalt.size()));
    } catch (...) {
        // A failed transfer is the caller's false answer, never an exception.
        ProtokolliereAusnahme(u"TdbWebBase.HTTPClientGetResponse");
        fehler = true;
    }
    return r;
}

// Follows the same rules as the GET: an existing HTTPClient_ comes first, the error flag is only
// raised, and the body is written before anyone looks at the status.
THttpAntwort TdbWebbase::HTTPClientPostResponse(const String& fileurl, const TMultipartFormData& data, TStream& responseweb,
                                                bool& fehler, Integer timeout) {
    InitHTTPClient();
    THttpAntwort r;
    try {
        if (HTTPClient_) {
            r = HTTPClient_->Post(fileurl, &data, nullptr);
        } else {
            NetClient->ConnectionTimeout = NetClient->ResponseTimeout = NetClient->SendTimeout = timeout;
            r = NetClient->Post(fileurl, &data, nullptr, timeout);
        }
        if (!r.Uebertragen) fehler = true;
        if (!r.Inhalt.empty()) responseweb.WriteBuffer(r.Inhalt.data(), Int64(r.Inhalt.size()));
    } catch (...) {
        // As the GET above.
        ProtokolliereAusnahme(u"TdbWebBase.HTTPClientPostResponse");
        fehler = true;
    }
    return r;
}

bool TdbWebbase::HTTPClientGet(const String& fileurl, TStream& responseweb, Integer TimeOut) {
    // Only the trace line gets the address filtered by OhnePasswort; the request below uses the
    // full one.
    WebSpur(u"TdbWebBase.HTTPClientGet in (" + OhnePasswort(fileurl) + u")", 1);
    bool fehler = false;
    const THttpAntwort r = HTTPClientGetResponse(fileurl, responseweb, fehler, TimeOut);
    WebSpur(u"TdbWebBase.HTTPClientGet out", 2);
    // Status 200 succeeds whatever the reason phrase (HTTP/2 sends none).
    return !fehler && r.Status == 200;
}

bool TdbWebbase::HTTPClientPost(const String& fileurl, const TMultipartFormData& data, TStream& responseweb, Integer Timeout) {
    WebSpur(u"TdbWebBase.HTTPClientPost in (" + OhnePasswort(fileurl) + u")", 1);
    bool fehler = false;
    const THttpAntwort r = HTTPClientPostResponse(fileurl, data, responseweb, fehler, Timeout);
    WebSpur(u"TdbWebBase.HTTPClientPost out", 2);
    return !fehler && r.Status == 200;
}

bool TdbWebbase::HTTPClientDownload(const String& neturl, const String& localurl, Integer TimeOut) {
    WebSpur(u"TdbWebBase.HTTPClientDownload in", 1);
    bool ok = false;
    try {
        // The answer is collected in memory and saved only after success, so a failed transfer
        // leaves an existing local file as it was.
        TStringStream s;
        ok = HTTPClientGet(neturl, s, TimeOut);
        if (ok) s.SaveToFile(localurl);
    } catch (...) {
        // The file could not be written: the download failed.
        ProtokolliereAusnahme(u"TdbWebBase.HTTPClientDownload");
        ok = false;
    }
    WebSpur(u"TdbWebBase.HTTPClientDownload out", 2);
    return ok;
}

bool TdbWebbase::GetDateiDirekt(const String& FileOnNet, const String& LocalFileName, enumWebGetDateiDirekt e,
                                Integer MitTimeout, bool MitProt) {
    // MitProt decides about more than the trace: it also removes the old local file first, so that
    // a failed transfer cannot leave a stale file that looks like a new one.
    if (MitProt) {
        WebSpur(u"TdbWebBase.GetDateiDirekt in (" + OhnePasswort(FileOnNet) + u")", 1);
        DeleteFile(LocalFileName);
    }
    bool ok = false;
    switch (e) {
    case eWebGetDateiDirektRead:
        ok = WebSS().ReadFile(FileOnNet, LocalFileName, false, String(), MitTimeout, true, false);
        break;
    case eWebGetDateiDirektURL:
        // UrlDownloadFile answers with a code, where 0 means success.
        ok = WebSS().UrlDownloadFile(FileOnNet, LocalFileName) == 0;
        break;
    case eWebGetDateiDirektClient:
        // Either client may still be absent here, since this path does not call InitHTTPClient;
        // the owning pointers themselves are handed over.
        ok = WebSS().LadeDateiSynchron(HTTPClient_, NetClient, FileOnNet, LocalFileName);
        break;
    }
    if (MitProt) WebSpur(u"TdbWebBase.GetDateiDirekt out (" + OhnePasswort(FileOnNet) + u")", 2);
    return ok;
}

// ---- asynchronous transfers ---------------------------------------------------------------------

void TdbWebbase::ErzeugeClients() {
    // Both clients are needed because TAsync::Init takes a pointer to each, whichever one
    // UseNetClient selects.
    if (!NetClient) NetClient = std::make_unique<THTTPClient>();
    if (!HTTPClient_) HTTPClient_ = std::make_unique<THTTPClient>();
}

TAsync& TdbWebbase::Kanal(enumAsyncNr AsyncNr) {
    // The clients must exist before Init receives their pointers. A channel is set up on its first
    // use and then kept, so UseNetClient has to be set before that.
    ErzeugeClients();
    auto& k = Async_GetDateiStd[size_t(AsyncKanal(AsyncNr) - 1)];
    if (!k) {
        k = std::make_unique<TAsync>();
        k->Init(HTTPClient_.get(), NetClient.get(), UseNetClient, false);
    }
    return *k;
}

// Unlike Kanal this creates nothing. On a channel not used so far, AsyncFehler therefore answers
// false and FreigabeDatei does nothing.
TAsync* TdbWebbase::AsyncKanalObjekt(enumAsyncNr AsyncNr) const { return Async_GetDateiStd[size_t(AsyncKanal(AsyncNr) - 1)].get(); }

bool TdbWebbase::AsyncFehler(enumAsyncNr AsyncNr) const {
    const TAsync* k = AsyncKanalObjekt(AsyncNr);
    return k && k->async_Fehler;
}

void TdbWebbase::FreigabeDatei(enumAsyncNr AsyncNr) {
    if (TAsync* k = AsyncKanalObjekt(AsyncNr)) k->FreigabeDatei();
}

// The common frame of the three asynchronous starters. It calls `start` before it returns, which
// is why their lambdas may capture parameters by reference; the end procedure runs later and is
// therefore captured by value.
bool TdbWebbase::StarteAsynchron(const char16_t* was, const String& FileOnNet, const String& protZusatz,
                                 const std::function<bool(TAsync&, TAsync::TMethode)>& start, TdbWeb_FertigProc FertigProc,
                                 enumAsyncNr AsyncNr) {
    const String adr = OhnePasswort(FileOnNet);
    WebSpur(String(u"TdbWebBase.") + was + u" in (" + adr + u")", 1);
    ssProt(String(u"Webbase_") + was + u" in " + adr + protZusatz);
    TAsync& k = Kanal(AsyncNr);
    String wort = u"out";
    bool ok = false;
    int zustand = 0;
    // A busy channel is left alone: the response stream is not replaced, and the end procedure is
    // dropped without being called.
    if (!k.async_frei) {
        wort = u"out (nicht frei)";
        zustand = 2;
    } else {
        responseGetDateiStd = std::make_unique<TMemoryStream>();
        ok = start(k, [FertigProc] {
            if (FertigProc) FertigProc();
        });
    }
    // A POST on a busy channel is logged as "Webbase_PostAsynchron out (nicht frei) nein 2"; the
    // last number is 0 when the channel was free.
    ssProt(String(u"Webbase_") + was + u" " + wort + u" " + JaNein(ok) + u" " + IntToStr(zustand));
    WebSpur(String(u"TdbWebBase.") + was + u" out (" + wort + u")", 2);
    return ok;
}

bool TdbWebbase::GetDateiAsynchron(const String& FileOnNet, const String& Localfilename, TdbWeb_FertigProc FertigProc,
                                   enumAsyncNr AsyncNr, Integer timeout) {
    return StarteAsynchron(
        u"GetDateiAsynchron", FileOnNet, u"/" + Localfilename,
        [&](TAsync& k, TAsync::TMethode ende) { return k.Download(FileOnNet, Localfilename, nullptr, std::move(ende), timeout); },
        std::move(FertigProc), AsyncNr);
}

bool TdbWebbase::SendeAsynchron(const String& FileOnNet, const String& LocalFilename, TdbWeb_FertigProc FertigProc,
                                enumAsyncNr AsyncNr) {
    // A file name counts only together with an end procedure; then this becomes a download. With a
    // name but no procedure the plain GET below runs and the name is not used.
    if (!LocalFilename.empty() && FertigProc) return GetDateiAsynchron(FileOnNet, LocalFilename, std::move(FertigProc), AsyncNr, 1000);
    return StarteAsynchron(
        u"SendeAsynchron", FileOnNet, String(),
        [&](TAsync& k, TAsync::TMethode ende) { return k.Get(FileOnNet, nullptr, std::move(ende), 1000); },
        std::move(FertigProc), AsyncNr);
}

bool TdbWebbase::PostAsynchron(const String& FileOnNet, const TMultipartFormData* data, const TStringList* tsdata,
                               TdbWeb_FertigProc FertigProc, enumAsyncNr AsyncNr) {
    return StarteAsynchron(
        u"PostAsynchron", FileOnNet, String(),
        [&](TAsync& k, TAsync::TMethode ende) { return k.Post(FileOnNet, data, tsdata, nullptr, std::move(ende), true, 1000); },
        std::move(FertigProc), AsyncNr);
}

// ---- hand-over timers ---------------------------------------------------------------------------

void TdbWebbase::InitTimerSynchroneAktion() {
    // An existing timer is left untouched, so a hand-over that is still waiting survives another
    // call. A new timer stays off until a procedure has been stored for it.
    auto neu = [this](std::unique_ptr<TTimer>& t, int nr) {
        if (t) return;
        t = std::make_unique<TTimer>(nullptr);
        t->SetEnabled(false);
        t->SetInterval(10);
        t->OnTimer = [this, nr](TObject*) { OnTimerSynchroneAktion(nr); };
    };
    neu(TimerSynchroneAktion1, 1);
    neu(TimerSynchroneAktion2, 2);
}

void TdbWebbase::EnableTimerSynchroneAktion(TdbWeb_FertigProc Proc) {
    WebSpur(u"TdbWebBase.EnableTimerSynchroneAktion in", 1);
    InitTimerSynchroneAktion();
    // The marker holds the timer used last: from 0 the first hand-over takes timer 1, the next
    // timer 2, the third timer 1 again. At most two can wait at a time, since a third one replaces
    // the procedure of the first if that has not run yet.
    if (AktTimerSynchroneAktion == 1) {
        ProcSynchroneAktion2 = std::move(Proc);
        AktTimerSynchroneAktion = 0;
        TimerSynchroneAktion2->SetEnabled(true);
    } else {
        ProcSynchroneAktion1 = std::move(Proc);
        AktTimerSynchroneAktion = 1;
        TimerSynchroneAktion1->SetEnabled(true);
    }
    WebSpur(u"TdbWebBase.EnableTimerSynchroneAktion out", 2);
}

// The timer is switched off before the procedure runs. That makes a repeating timer fire once, and
// a procedure that hands over again can switch it back on without this being undone afterwards.
void TdbWebbase::OnTimerSynchroneAktion(int nr) {
    const String name = nr == 1 ? u"OnTimerSynchroneAktion1" : u"OnTimerSynchroneAktion2";
    WebSpur(u"TdbWebBase." + name + u" in", 11);
    (nr == 1 ? TimerSynchroneAktion1 : TimerSynchroneAktion2)->SetEnabled(false);
    // Works on a copy, because the procedure may itself hand over a new one and so overwrite the
    // member while it is running.
    TdbWeb_FertigProc p = nr == 1 ? ProcSynchroneAktion1 : ProcSynchroneAktion2;
    try {
        if (p) p();
    } catch (const Exception&) {
        // The follow-up failed; the timer is done with it and the program goes on.
        ProtokolliereAusnahme(u"TdbWebBase." + name);
    }
    WebSpur(u"TdbWebBase." + name + u" out", 12);
}

// ---- the call look-up chain ---------------------------------------------------------------------

bool TdbWebbase::AbfrageCall_Anfrage1(String&, std::unique_ptr<TMultipartFormData>&, std::unique_ptr<TStringList>&, bool& post,
                                      bool&, Integer&) {
    // The base builders send nothing. Their false makes GetPost finish the look-up at once, so a
    // client overrides only the steps it needs.
    post = false;
    return false;
}
bool TdbWebbase::AbfrageCall_Anfrage2(String&, std::unique_ptr<TMultipartFormData>&, std::unique_ptr<TStringList>&, bool& post,
                                      bool&, Integer&) {
    post = false;
    return false;
}
bool TdbWebbase::AbfrageCall_Anfrage3(String&, std::unique_ptr<TMultipartFormData>&, std::unique_ptr<TStringList>&, bool& post,
                                      bool&, Integer&) {
    post = false;
    return false;
}

bool TdbWebbase::AbfrageCall(const String& call, TdbwebCall_AbfrageFertigProc fertig) {
    WebSpur(u"TdbWebBase.AbfrageCall in (" + call + u")", 1);
    // Call and end procedure are stored first, because the first step can already finish the
    // look-up and use both. Its result is not passed on; the caller learns the outcome through the
    // end procedure.
    AbfrageCall_call = call;
    AbfrageCall_FertigProc = std::move(fertig);
    AbfrageCall_1();
    WebSpur(u"TdbWebBase.AbfrageCall out (" + call + u")", 2);
    return true;
}

void TdbWebbase::StopAbfrageCall() {
    // The flag stays set, and AbfrageCall does not clear it: until ResetAbfrageCall is called, new
    // look-ups end without their end procedure. A transfer under way is not broken off here; the
    // next step sees the flag and goes no further.
    abfrageCall_stopped = true;
    AbfrageCall_FertigProc = nullptr;
}

bool TdbWebbase::AbfrageCall_1() {
    WebSpur(u"TdbWebBase.AbfrageCall_1 in " + Kuerzel, 1);
    ssProt(u"Webbase_A1 " + Kuerzel + u" in");
    String wort = u"out";
    bool ok = false;
    if (abfrageCall_stopped) {
        wort = u"out (stopped)";
    } else {
        ErzeugeClients();
        if (!Async_AbfrageCall) {
            Async_AbfrageCall = std::make_unique<TAsync>();
            Async_AbfrageCall->Init(HTTPClient_.get(), NetClient.get(), UseNetClient, MitInet);
        }
        if (!Async_AbfrageCall->async_frei) {
            // The running look-up still owns the request object: this one ends at once, but its
            // end procedure comes later from the message loop, as its callers wait for it.
            wort = u"out (nicht frei)";
            // Flag and procedure are tested when the timer fires, not now, as the look-up may be
            // stopped or its procedure cancelled in between.
            EnableTimerSynchroneAktion([this] {
                if (!abfrageCall_stopped && AbfrageCall_FertigProc) AbfrageCall_FertigProc(ewebcalldb);
            });
        } else {
            // This error belongs to the previous look-up. It is only logged and does not keep the
            // new one from starting.
            if (Async_AbfrageCall->async_Fehler) ssProt(u"Webbase_A1 " + Kuerzel + u" (Fehler)");
            responseAbfrageCall = std::make_unique<TStringStream>(String(), TEncoding::UTF8);
            ok = GetPost(*Async_AbfrageCall, &TdbWebbase::AbfrageCall_Anfrage1, [this] { AbfrageCall_2(); });
        }
    }
    ssProt(u"Webbase_A1 " + Kuerzel + u" " + wort);
    WebSpur(u"TdbWebBase.AbfrageCall_1 out " + Kuerzel + u" " + wort, 2);
    return ok;
}

// Steps 2 and 3 run from the end of the previous transfer, so the request object, made by step 1,
// may still report itself as busy. Here that is only logged, whereas step 1 refuses. An error of
// the previous transfer does not end the chain either; the next builder decides.
void TdbWebbase::AbfrageCall_Folge(int schritt, TBauer bauer, std::function<void()> naechster) {
    const String n = IntToStr(schritt);
    WebSpur(u"TdbWebBase.AbfrageCall_" + n + u" in " + Kuerzel, 1);
    ssProt(u"Webbase_A" + n + u" " + Kuerzel + u" in");
    String wort = u"out";
    if (abfrageCall_stopped) {
        wort = u"out (stopped)";
    } else {
        TAsync& req = *Async_AbfrageCall;
        if (req.async_Fehler) ssProt(u"Webbase_A" + n + u" " + Kuerzel + u" (Fehler)");
        if (!req.async_frei) ssProt(u"Webbase_A" + n + u" " + Kuerzel + u" (nicht frei, ok)");
        GetPost(req, bauer, std::move(naechster));
    }
    ssProt(u"Webbase_A" + n + u" " + Kuerzel + u" " + wort);
    WebSpur(u"TdbWebBase.AbfrageCall_" + n + u" out " + Kuerzel + u" " + wort, 2);
}

void TdbWebbase::AbfrageCall_2() { AbfrageCall_Folge(2, &TdbWebbase::AbfrageCall_Anfrage2, [this] { AbfrageCall_3(); }); }

// There is no step after the third, so GetPost finishes the look-up even if the builder asks to go
// on.
void TdbWebbase::AbfrageCall_3() { AbfrageCall_Folge(3, &TdbWebbase::AbfrageCall_Anfrage3, nullptr); }

bool TdbWebbase::GetPost(TAsync& req, TBauer bauer, std::function<void()> naechster) {
    WebSpur(u"TdbWebBase.GetPost in " + Kuerzel, 1);
    ssProt(u"Webbase_GP " + Kuerzel + u" in");
    // Form and list exist from the start, so a POST gets valid pointers even if the builder adds
    // no field.
    std::unique_ptr<TMultipartFormData> form = std::make_unique<TMultipartFormData>();
    std::unique_ptr<TStringList> liste = std::make_unique<TStringList>();
    bool weiter = false, post = false, ok = false;
    Integer timeout = 120000;
    try {
        String url;
        // The pointer refers to a virtual method, so the client's own builder runs.
        ok = (this->*bauer)(url, form, liste, post, weiter, timeout);
        ssProt(u"Webbase_GP " + Kuerzel + u" :" + JaNein(ok) + u" " + JaNein(weiter) + u" " + JaNein(bool(naechster)));
        if (ok) {
            TAsync::TMethode ende;
            // The builder's go-on flag chooses what follows the transfer: with it step 1 leads to
            // step 2, without it straight to AbfrageCall_Fertig.
            if (weiter && naechster)
                ende = naechster;
            else
                ende = [this] { AbfrageCall_Fertig(); };
            if (post)
                ok = req.Post(url, form.get(), liste.get(), nullptr, std::move(ende), true, timeout);
            else
                ok = req.Get(url, nullptr, std::move(ende), timeout);
        }
    } catch (const Exception&) {
        // The request could not be built or started: the look-up finishes with what it has.
        ProtokolliereAusnahme(u"TdbWebBase.GetPost");
        ok = false;
    }
    // Reached when the builder declined, the transfer did not start or an exception came. No end
    // callback is expected then, so the look-up is finished directly, possibly before AbfrageCall
    // has returned.
    if (!ok) {
        ssProt(u"Webbase_GP " + Kuerzel + u" ->A_F");
        AbfrageCall_Fertig();
    }
    ssProt(u"Webbase_GP " + Kuerzel + (ok ? u" out" : u" out (false)"));
    WebSpur(u"TdbWebBase.GetPost out " + Kuerzel + u" " + JaNein(ok), 2);
    return ok;
}

void TdbWebbase::AbfrageCall_Fertig() {
    WebSpur(u"TdbWebBase.AbfrageCall_Fertig in " + Kuerzel, 1);
    ssProt(u"Webbase_A_F " + Kuerzel + u" in");
    String wort = u"out";
    if (abfrageCall_stopped) {
        wort = u"out (stopped)";
    } else if (AnsiUpperCase(LastResult[1]) == AnsiUpperCase(AbfrageCall_call)) {
        // LastResult already holds this call, compared without regard to case, so "dl1xyz" matches
        // "DL1XYZ". The end procedure is called without a new evaluation, and a builder can use
        // this by returning false for a call it already knows.
        ssProt(u"Webbase_A_F " + Kuerzel + u" (Calldaten liegen bereits vor)");
        if (AbfrageCall_FertigProc) AbfrageCall_FertigProc(ewebcalldb);
    } else if (Async_AbfrageCall) {
        TAsync& req = *Async_AbfrageCall;
        responseAbfrageCall = std::make_unique<TStringStream>(String(), TEncoding::UTF8);
        if (req.ResponseStreamMem && req.ResponseStreamMem->Size() > 0) {
            // In the VCL a count of 0 makes CopyFrom take the whole source stream. The copy is
            // then set back to its start, and again after saving, because the evaluation reads
            // from there.
            req.ResponseStreamMem->SetPosition(0);
            responseAbfrageCall->CopyFrom(*req.ResponseStreamMem, 0);
            responseAbfrageCall->SetPosition(0);
            try {
                responseAbfrageCall->SaveToFile(TempDatei(u"resp.txt"));
            } catch (const Exception&) {
                // The copy in the temp folder is for looking at later; the look-up goes on without it.
                ProtokolliereAusnahme(u"TdbWebBase.AbfrageCall_Fertig");
            }
            responseAbfrageCall->SetPosition(0);
        }
        // Errors and incomplete transfers are only logged. The evaluation runs all the same, so
        // AbfrageCall_Auswerten has to cope with an empty or partial text.
        if (req.async_Fehler)
            ssProt(u"Webbase_A_F " + Kuerzel + u" Fehler");
        else if (!req.Async_Result_iscompleted())
            ssProt(u"Webbase_A_F " + Kuerzel + u" notc");
        // Must come before the end procedure, which expects LastResult to be filled.
        AbfrageCall_Auswerten();
        if (AbfrageCall_FertigProc) AbfrageCall_FertigProc(ewebcalldb);
    }
    ssProt(u"Webbase_A_F " + Kuerzel + u" " + wort);
    WebSpur(u"TdbWebBase.AbfrageCall_Fertig out " + Kuerzel + u" " + wort, 2);
}

// ---- QSL routes ---------------------------------------------------------------------------------

String TdbWebbase::QSLInfoErsetze(const String& s) {
    const String buero = Uebersetze(u"Büro"), direkt = Uebersetze(u"Direkt");
    String r = s;
    // The pairs are applied one after another and match case exactly, so longer texts stand before
    // the shorter ones they contain: "EQSL.CC" becomes "eQSL", but with "EQSL" first it would end
    // as "eQSL.CC". Likewise "LOTW,NO EQSL" becomes "LotW,kein eQSL".
    const std::pair<String, String> tabelle[] = {
        {AnsiUpperCase(WebDomainEQSL), u"eQSL"}, {AnsiUpperCase(WebDomainQRZ), u"Qrz"}, {u"EQSL", u"eQSL"},
        {u"LOTW", u"LotW"}, {u"DIRECT", direkt}, {u" OR", u","}, {u" AND", u","}, {u",NO ", u",kein "}, {u"VIA", u"via"},
        {u"BUREAU", buero}, {u"BURO", buero}, {u"BüRO", buero}, {u"B?RO", buero}, {u"E-QSL", u"eQSL"}, {u" /", u","},
        {u"CLUBLOG", u"ClubLog"}, {u"CLUB LOG", u"ClubLog"}, {AnsiUpperCase(WebDomainHRDLog), u"HRD"}, {u"HRDLOG", u"HRD"},
    };
    // The domains come from variables and may be empty; such a pair is skipped, as there is
    // nothing to search for.
    for (const auto& [alt, neu] : tabelle)
        if (!alt.empty()) r = Ersetze(r, alt, neu);
    return r;
}
