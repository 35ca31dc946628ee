/*
 * Carries out the program's HTTP requests, blocking or in the background. THTTPClient turns an
 * address and form data into a THttpAnfrage, and WebWarteAuf runs it, processing messages
 * meanwhile on the main thread. TWebSS::ReadFile puts caches and the last loaded files in front of
 * a transfer by InetSS(). TAsync needs Init first and reports through callbacks; async_frei tells
 * callers when it can take the next request. Addresses pass through OhnePasswort before they are
 * logged.
 */
#include "online/web/web_ss.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/lifetime.h"
#include "online/web/inet_ss.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/rtl/threads.h"
#include "platform/sys/paths.h"
#include "platform/vcl/forms.h"

#include <cstdio>
#include <algorithm>
#include <filesystem>

TWebSS* oWebSS = nullptr;
TWebSS& WebSS() { return Gestartet(oWebSS, "TWebSS"); }

namespace {

// The call's own time wins, then the client's, then kWebStandardZeit; zero and negative values
// count as not set. Zeit(0, 5000) gives 5000.
int Zeit(int ms, int standard) { return ms > 0 ? ms : (standard > 0 ? standard : kWebStandardZeit); }

// Lines of liste win over data, which is used only if the list is missing or empty. A line is
// split at its first "=": "a=b=c" gives the name "a" and the value "b=c".
std::vector<THttpFeld> Felder(const TMultipartFormData* data, const TStringList* liste) {
    std::vector<THttpFeld> r;
    if (liste && liste->Count() > 0) {
        for (Integer i = 0; i < liste->Count(); ++i) {
            const String z = liste->Strings(i);
            const size_t p = z.find(u'=');
            // Without "=" the whole line is the name. The test for npos is needed because npos + 1
            // wraps to 0 and would repeat the line as its value.
            r.push_back({StringToUtf8(z.substr(0, p)), p == String::npos ? std::string() : StringToUtf8(z.substr(p + 1))});
        }
    } else if (data) {
        for (const auto& [n, w] : data->Felder) r.push_back({StringToUtf8(n), StringToUtf8(w)});
    }
    return r;
}

String JaNein(bool b) { return b ? u"ja" : u"nein"; }

}  // namespace

// ---- clients and waiting --------------------------------------------------------------------------

THttpAnfrage THTTPClient::Anfrage(const String& url, int zeitMs) const {
    THttpAnfrage a;
    a.Adresse = url;
    a.ZeitMs = Zeit(zeitMs, ResponseTimeout);
    a.MaxBytes = kWebMaxSpeicher;
    a.Kekse = Kekse;
    return a;
}

THttpAnfrage THTTPClient::PostAnfrage(const String& url, const TMultipartFormData* data, const TStringList* liste,
                                      int zeitMs) const {
    THttpAnfrage a = Anfrage(url, zeitMs);
    a.Post = true;
    // Follows the same choice as Felder: with list lines the form is not multipart, otherwise it
    // is.
    a.Multipart = !(liste && liste->Count() > 0);
    a.Felder = Felder(data, liste);
    return a;
}

THttpAntwort THTTPClient::Get(const String& url, int zeitMs) { return WebWarteAuf(Anfrage(url, zeitMs), true); }

THttpAntwort THTTPClient::Post(const String& url, const TMultipartFormData* data, const TStringList* liste, int zeitMs) {
    return WebWarteAuf(PostAnfrage(url, data, liste, zeitMs), true);
}

// Blocks the caller until the answer is there. On the main thread with mitNachrichten the request
// runs as a background job while messages are processed, so event handlers can run, and call in
// here again, before it returns.
THttpAntwort WebWarteAuf(const THttpAnfrage& a, bool mitNachrichten) {
    if (!mitNachrichten || !IsMainThread()) return HoleHttp(a);
    THttpAuftrag job;
    THttpAntwort r;
    bool fertig = false;
    // The end call arrives through the main thread's queue and so runs inside the loop below,
    // which is why a plain bool is enough and the locals are still there.
    job.Starte(a, [&](THttpAntwort& x) {
        r = std::move(x);
        fertig = true;
    });
    while (!fertig) {
        Application->ProcessMessages();
        // Waits up to 5 ms for queued calls, which keeps the loop from spinning. It is left out
        // when the messages just processed already brought the end.
        if (!fertig) CheckSynchronize(5);
    }
    return r;
}

void WebSpur(const String& s, Integer art) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, art);
}

// Puts stars in place of the value behind a password key: "?user=a&password=abc&q=1" becomes
// "?user=a&password=*****&q=1". An empty value stays empty.
String OhnePasswort(const String& url) {
    String r = url;
    size_t von = 0;
    for (;;) {
        // Takes whichever key comes first from von on. Both keys are 10 characters long, so p + 10
        // is the start of the value.
        size_t p = String::npos;
        for (const char16_t* k : {u"?password=", u"&password="}) {
            const size_t q = r.find(k, von);
            if (q != String::npos && (p == String::npos || q < p)) p = q;
        }
        if (p == String::npos) return r;
        const size_t a = p + 10;
        // The value ends at the next parameter, a blank or a protocol line's marker.
        size_t e = r.size();
        for (const char16_t* ende : {u"&", u" ", u"-------->"}) e = std::min(e, r.find(ende, a));
        r.replace(a, e - a, e > a ? String(u"*****") : String());
        von = a;
    }
}

// ---- TWebSS --------------------------------------------------------------------------------------


void TWebSS::ssProt(const String& s, bool erzwingen) { Tssobject::ssProt(u"webss " + OhnePasswort(s), erzwingen); }

String TWebSS::gethttps() const {
    return oSetups && Setups().getExtern()->Web.https_alle ? String(u"https://") : String(u"http://");
}

// Adds one to each callbook entry whose path occurs in the address. ReadFile and UrlDownloadFile
// call it before the transfer, so answers from a cache and failed loads are counted too. The
// settings are copied, changed and set as a whole.
void TWebSS::ZaehleCallbookWeb(const String& url) {
    if (!oSetups) return;
    ToSetupExtern e = *Setups().getExtern();
    // An empty Pfad must be skipped, since an empty text is found in any address.
    for (auto& cb : e.Callbook.EinCB)
        if (!cb.Pfad.empty() && url.find(cb.Pfad) != String::npos) ++cb.HeuteWeb;
    Setups().setExtern(std::move(e));
}

bool TWebSS::ReadFile(const String& fileURL, const String& FileName, bool nutzeCache, const String& caches,
                      Integer mittimeout, bool mitprocessmessages, bool Neulesenerzwingen) {
    return ReadFile(fileURL, FileName, nutzeCache, caches, mittimeout, String(), mitprocessmessages, nullptr, nullptr,
                    nullptr, 0, Neulesenerzwingen);
}

// Tries the cheap sources first: a cache file, the file of the last read, the last file of a qrz
// address, and only then the network. True means FileName is in place. Address comparison ignores
// case; the transfer uses the address as given.
bool TWebSS::ReadFile(const String& fileURL, const String& FileName, bool nutzeCache, const String& caches,
                      Integer mittimeout, const String& FortschrittVorCaption, bool mitprocessmessages,
                      TLabel* lFortschritt, TProgressBar* FortschrittEinzeln, TProgressBar* FortschrittGesamt,
                      Integer asize, bool Neulesenerzwingen) {
    ZaehleCallbookWeb(fileURL);
    const String zeile = u"readfile:" + fileURL;
    ssProt(zeile + u"-------->zu " + FileName + u"(" + IntToStr(mittimeout) + u")");
    const String klein = AnsiLowerCase(fileURL);
    const String cache = nutzeCache ? CacheVorReadFile(fileURL, FileName) : caches;
    if (!cache.empty()) {
        lastineturl = klein;
        const bool ok = std::filesystem::copy_file(StringToUtf8(cache), StringToUtf8(FileName),
                                                   std::filesystem::copy_options::overwrite_existing);
        lastinetfile = FileName;
        ssProt(zeile + u"-------->cacheexit:" + FileName);
        return ok;
    }
    // Hands over an already loaded file. Under a different name it is moved, not copied: after
    // "a.htm", a request for "b.htm" renames it, and mfile follows so the next call finds it. If
    // the rename fails, false lets ReadFile go on to the next source.
    auto uebergabe = [&](String& mfile, const char16_t* gleich, const char16_t* verschoben) -> bool {
        if (AnsiLowerCase(FileName) == AnsiLowerCase(mfile)) {
            ssProt(zeile + gleich + FileName);
            return true;
        }
        if (RenameFile(mfile, FileName)) {
            mfile = FileName;
            ssProt(zeile + verschoben + FileName);
            return true;
        }
        return false;
    };
    // FileExists guards against a remembered file that was moved or deleted since, for example by
    // the handover of the qrz memory.
    if (!lastineturl.empty() && lastineturl == klein && !Neulesenerzwingen && FileExists(lastinetfile) &&
        uebergabe(lastinetfile, u"-------->cacheexit2:", u"-------->cacheexit3:"))
        return true;
    // The separate memory lets a qrz page survive reads of other addresses in between, which
    // overwrite lastineturl.
    if (klein.find(u"qrz") != String::npos) {
        if (lastineturlqrz == klein && FileExists(lastinetfileqrz) &&
            uebergabe(lastinetfileqrz, u"-------->cacheexit4:", u"-------->cacheexit5:"))
            return true;
        lastineturlqrz = klein;
        lastinetfileqrz = FileName;  // the file system tells case apart: the name stays as given
    }
    WebSpur(u"TWebss.ReadFile in " + OhnePasswort(fileURL), 1);
    WebSpur(u"TWebss.ReadFile 1 " + OhnePasswort(fileURL));
    bool ok = InetSS()._GetInetFile(fileURL, FileName, true, mittimeout, FortschrittVorCaption, lFortschritt,
                                    FortschrittEinzeln, FortschrittGesamt, asize, mitprocessmessages);
    WebSpur(u"TWebss.ReadFile out " + OhnePasswort(fileURL), 2);
    if (ok) {
        ssProt(zeile + u"-------->ok: " + FileName);
        lastineturl = klein;
        lastinetfile = FileName;
        // The callers rely on the file being there: a read without it is a failure.
        ok = FileExists(FileName);
        ssProt(zeile + (ok ? u"-------->exist ok: " : u"-------->exist nicht ok: ") + FileName);
    }
    if (!ok) {
        ssProt(zeile + u"-------->not ok: " + FileName);
        // Forgetting the last address keeps the next call from taking over a file after a failed
        // read.
        lastineturl.clear();
        lastinetfile.clear();
    }
    ssMeldunganAlle(WM_KV_WEBSTATUS, ok ? 1 : 0, 0, String());
    if (ok && nutzeCache) CacheNachReadFile(fileURL, FileName);
    return ok;
}

Integer TWebSS::UrlDownloadFile(const String& URL, const String& Dateiname) {
    ZaehleCallbookWeb(URL);
    ssProt(u"UDF:" + URL + u"-------->" + Dateiname);
    THttpAnfrage a = FAsync_Client.Anfrage(URL, 0);
    a.ZielDatei = Dateiname;
    a.MaxBytes = kWebMaxDatei;
    const THttpAntwort r = WebWarteAuf(a, true);
    // 0 means success, otherwise the HTTP status, such as 404, or 1 if no status arrived at all.
    const Integer code = r.Ok ? 0 : (r.Status != 0 ? Integer(r.Status) : 1);
    ssProt(u"UDF:" + URL + u"-------->" + Dateiname + u" (" + IntToStr(code) + u")");
    return code;
}

bool TWebSS::LadeDateiSynchron(std::unique_ptr<THTTPClient>& httpclient, std::unique_ptr<THTTPClient>& netclient,
                               const String& FileOnNet, const String& LocalFilename) {
    WebSpur(u"TWebss.LadeDateiSynchron in " + OhnePasswort(FileOnNet), 1);
    // The new client is stored in the caller's pointer and stays there for later calls. If both
    // are set, httpclient is used.
    if (!httpclient && !netclient) httpclient = std::make_unique<THTTPClient>();
    THTTPClient& c = httpclient ? *httpclient : *netclient;
    THttpAnfrage a = c.Anfrage(FileOnNet, 0);
    a.ZielDatei = LocalFilename;
    a.MaxBytes = kWebMaxDatei;
    const THttpAntwort r = WebWarteAuf(a, true);
    // Status 200 counts whatever the reason phrase says (HTTP/2 sends none).
    const bool ok = r.Ok;
    if (r.Uebertragen)
        ssProt(u"LadeDatei " + JaNein(ok) + u" " + IntToStr(Integer(r.Status)) + u" " + r.Grund + u" " + LocalFilename);
    else
        ssProt(u"LadeDatei " + JaNein(ok) + u" iResponse=nil " + LocalFilename);
    WebSpur(u"TWebss.LadeDateiSynchron out " + OhnePasswort(FileOnNet), 2);
    return ok;
}

// Encodes each UTF-16 unit by its own number: "ä" becomes "%E4", where urlstr gives "%C3%A4". "&"
// and "?" stay, "=" and "/" do not.
String TWebSS::htmlstr(const String& s) {
    String r;
    for (Char c : s) {
        const bool bleibt = c == u'&' || c == u'-' || (c >= u'0' && c <= u'9') || c == u'?' || (c >= u'A' && c <= u'Z') ||
                            c == u'_' || (c >= u'a' && c <= u'z') || c == u'~';
        if (bleibt)
            r += c;
        else
            r += u"%" + IntToHex(UInt64(c), 2);
    }
    return r;
}

// Form encoding of the ANSI bytes with lower-case hex digits: "a b/c" becomes "a+b%2fc".
String TWebSS::HTTPEncode(const String& s) {
    const AnsiString b = StringToAnsi(s);
    String r;
    static const char* hex = "0123456789abcdef";
    for (unsigned char c : b) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            std::string("!$'()*-.@_").find(char(c)) != std::string::npos)
            r += Char(c);
        else if (c == ' ')
            r += u'+';
        else {
            r += u'%';
            r += Char(hex[c >> 4]);
            r += Char(hex[c & 15]);
        }
    }
    return r;
}

// ---- TAsync --------------------------------------------------------------------------------------

TAsync::~TAsync() { *lebt_ = false; }

// Must come before a start: without a client Download, Get and Post return false. Only the
// pointers are kept, so the clients have to stay valid as long as requests are started with them.
TAsync& TAsync::Init(THTTPClient* clientHTTP, THTTPClient* clientNet, bool MitNet, bool MitInet) {
    ClientHTTP = clientHTTP;
    ClientNet = clientNet;
    mitnet_ = MitNet;
    mitinet_ = MitInet;
    async_frei = true;
    return *this;
}

// Marks the job busy and clears the last outcome. async_Fehlers keeps its old text, so it counts
// only while async_Fehler is set.
void TAsync::Reinit() {
    async_frei = false;
    async_Fehler = false;
    Gelesen = 0;
    Gesamt = 0;
    Prozent = 0;
    LTime = 0;
    LSpeed = 0;
    StatusCode = 0;
    StatusText.clear();
}

// Prefers ClientHTTP unless Init was given MitNet; if the preferred one is missing the other steps
// in, and null means neither is set.
THTTPClient* TAsync::Client() const {
    if (ClientHTTP && !mitnet_) return ClientHTTP;
    return ClientNet ? ClientNet : ClientHTTP;
}

bool TAsync::Starte(THttpAnfrage a, bool inDenSpeicher, TMethode ReceiveData, TMethode Enddownload, const char16_t* was) {
    WebSpur(String(u"TWebss.TAsync.") + was + u" in " + OhnePasswort(a.Adresse), 1);
    Reinit();
    GlobalStart = TThread::GetTickCount();
    if (inDenSpeicher) ResponseStreamMem = std::make_unique<TMemoryStream>();
    const String url = a.Adresse;
    // A start that cannot work raises nothing and calls no end procedure: the job is free again.
    bool geht = IstHttpAdresse(url);
    if (geht && !a.ZielDatei.empty()) {
        if (std::FILE* f = std::fopen(StringToUtf8(a.ZielDatei).c_str(), "wb"))
            std::fclose(f);
        else
            geht = false;
    }
    if (!geht) {
        ResponseStreamMem.reset();
        async_frei = true;
        if (oWebSS) WebSS().ssProt(String(was) + u" exception: " + url);
        return false;
    }
    dateiOffen_ = !a.ZielDatei.empty();
    if (ReceiveData)
        a.Fortschritt = [this, lebt = lebt_, ReceiveData](long long g, long long t) {
            // lebt is a copy of the shared flag that the destructor clears, so a queued report can
            // see that the object is gone without touching it.
            QueueOnMainThread(
                [this, lebt, ReceiveData, g, t] {
                    if (!*lebt) return;  // the job is gone
                    Gelesen = g;
                    Gesamt = t;
                    Prozent = t > 0 ? double(g) * 100.0 / double(t) : 0.0;
                    LTime = TThread::GetTickCount() - GlobalStart;
                    // Bytes per second: 50000 bytes after 200 ms give 250000. A time of 0 is
                    // skipped to avoid a division by zero.
                    if (LTime > 0) LSpeed = Integer(g * 1000 / Int64(LTime));
                    ReceiveData();
                },
                this);
        };
    // Numbers the starts. If Enddownload starts request 2 from the end of request 1, lauf_ is 2
    // and lauf still 1, and the handler of request 1 leaves async_frei alone.
    const unsigned lauf = ++lauf_;
    const bool ok = auftrag_.Starte(std::move(a), [this, inDenSpeicher, Enddownload, lauf](THttpAntwort& r) {
        StatusCode = r.Status;
        StatusText = r.Grund;
        Gelesen = r.Bytes;
        // Only a broken transfer is an error; a 404 that arrived is not, so the end procedure has
        // to look at StatusCode.
        async_Fehler = !r.Uebertragen;
        if (async_Fehler) async_Fehlers = r.Fehler;
        if (inDenSpeicher && ResponseStreamMem && !r.Inhalt.empty())
            ResponseStreamMem->WriteBuffer(r.Inhalt.data(), Int64(r.Inhalt.size()));
        if (ResponseStreamMem) ResponseStreamMem->SetPosition(0);
        FreigabeDatei();
        // After a failure the job is free only once its end procedure has returned.
        if (!async_Fehler) async_frei = true;
        if (Enddownload) Enddownload();
        // An end procedure may have started the next request on this job: that one keeps it busy.
        if (lauf_ == lauf) async_frei = true;
    });
    if (!ok) async_frei = true;
    WebSpur(String(u"TWebss.TAsync.") + was + u" out " + OhnePasswort(url), 2);
    return ok;
}

// True if Init allowed it with MitInet, the asynchronous way is not chosen and ClientNet is the
// client in use. The last term rules out the case that both clients are null and compare equal.
bool TAsync::Fallback(bool asynchron) const { return mitinet_ && !asynchron && Client() == ClientNet && ClientNet; }

// On the synchronous way ReceiveData is not called and Enddownload runs only after success, so the
// return value shows a failure. On the asynchronous way Enddownload runs after a failed transfer
// as well.
bool TAsync::Download(const String& FileOnNet, const String& Localfilename, TMethode ReceiveData, TMethode Enddownload,
                      Integer timeout) {
    THTTPClient* c = Client();
    if (!c) return false;
    if (Fallback(oSetups && Setups().getExtern()->Web.asynchron)) {
        // The synchronous transfer: the end procedure runs before the start returns.
        Reinit();
        const bool ok = InetSS()._GetInetFile(FileOnNet, Localfilename, true, timeout, String(), nullptr, nullptr,
                                              nullptr, 0, true);
        if (ok) {
            FreigabeDatei();
            if (Enddownload) Enddownload();
        }
        async_frei = true;
        return ok;
    }
    THttpAnfrage a = c->Anfrage(FileOnNet, timeout);
    a.ZielDatei = Localfilename;
    a.MaxBytes = kWebMaxDatei;
    return Starte(std::move(a), false, std::move(ReceiveData), std::move(Enddownload), u"Download");
}

bool TAsync::Get(const String& FileOnNet, TMethode ReceiveData, TMethode Enddownload, Integer timeout, bool test) {
    THTTPClient* c = Client();
    if (!c) return false;
    if (oWebSS) WebSS().ssProt(u"Get in:" + FileOnNet);
    THttpAnfrage a = c->Anfrage(FileOnNet, timeout);
    if (Fallback(false)) a.MaxBytes = kInetMaxSpeicher;  // the background read of the fallback
    if (test) {
        // Test mode: the body goes into "test.htm" to be looked at, not into the memory stream.
        a.ZielDatei = TestDatei();
        a.MaxBytes = kWebMaxDatei;
        return Starte(std::move(a), false, std::move(ReceiveData), std::move(Enddownload), u"Get");
    }
    return Starte(std::move(a), true, std::move(ReceiveData), std::move(Enddownload), u"Get");
}

String TAsync::TestDatei() { return (oSetups ? Setups().DirTemp() : String()) + u"test.htm"; }

bool TAsync::Post(const String& FileOnNet, const TMultipartFormData* Data, const TStringList* tsData,
                  TMethode ReceiveData, TMethode Enddownload, bool mitresponsestream, Integer timeout, bool test) {
    THTTPClient* c = Client();
    if (!c) return false;
    if (oWebSS) WebSS().ssProt(u"Post in:" + FileOnNet);
    const bool zeilen = tsData && tsData->Count() > 0;
    if (Fallback(oSetups && Setups().getExtern()->Web.asynchron && zeilen)) {
        // The synchronous form post: the lines joined by "&", the answer into the memory stream;
        // the program's messages keep flowing meanwhile, and the job stays busy until it ends.
        Reinit();
        String text;
        // "a=1" and "b=2" become "a=1&b=2"; the lines are not encoded here.
        for (Integer i = 0; zeilen && i < tsData->Count(); ++i) text += (i ? String(u"&") : String()) + tsData->Strings(i);
        if (mitresponsestream || !ResponseStreamMem) ResponseStreamMem = std::make_unique<TMemoryStream>();
        // An empty return counts as failure, and then Enddownload is not called.
        const bool ok = !InetSS().InetPost(FileOnNet, String(), text, ResponseStreamMem.get(), timeout, true).empty();
        ResponseStreamMem->SetPosition(0);
        if (ok) {
            FreigabeDatei();
            if (Enddownload) Enddownload();
        }
        async_frei = true;
        if (oWebSS) WebSS().ssProt(u"Post out:" + FileOnNet + u" (" + JaNein(ok) + u") AS" + JaNein(false) + JaNein(mitinet_));
        return ok;
    }
    const bool speicher = mitresponsestream || !ResponseStreamMem;
    THttpAnfrage a = c->PostAnfrage(FileOnNet, Data, tsData, timeout);
    if (test && !mitresponsestream) {
        // Test mode: the answer goes into "test.htm" to be looked at.
        a.ZielDatei = TestDatei();
        a.MaxBytes = kWebMaxDatei;
        return Starte(std::move(a), false, std::move(ReceiveData), std::move(Enddownload), u"Post");
    }
    if (!speicher) ResponseStreamMem->Clear();
    return Starte(std::move(a), true, std::move(ReceiveData), std::move(Enddownload), u"Post");
}
