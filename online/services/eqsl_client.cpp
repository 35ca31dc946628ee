/*
 * Talks to eQSL in two ways: by HTTP requests of its own, and by steps that drive a page in a
 * browser panel. The inbox download is a chain: LoadADI_OeffneDownloadInbox stores address and
 * file in members, Versuch2 repeats a failed fetch, LoadADI_TestGefunden reads the page and sets
 * the next address, LoadADI_LadeADI fetches the export and TEQSLFkt::LoadADI_TestADI checks it.
 * Pictures run through one timer that also spaces the retries. Both SendeQSOPrim methods share one
 * upload routine that touches no client state, which lets TEQSLFkt work off the UI thread.
 */
#include "online/services/eqsl_client.h"

#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "online/browser/qk_webbrow.h"
#include "online/services/dienst_hilfen.h"
#include "online/services/eqsl_ctrl.h"
#include "online/services/web_qso_austausch.h"
#include "online/web/web_ss.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/vcl/extctrls.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>

using namespace kv::detail;

// Holds no scheme: Basis() puts it in front, and the timer step compares the bare host with the
// panel's address.
String EQSLHost = u"www.eqsl.cc";
// Becomes the client's Name, which LoadADI_TestADI expects in the first line of an ADIF export;
// with another value that header no longer matches.
String EQSLName = u"eQSL.cc";
// Comma-separated own calls whose uploads go to EQSLTestEndpoint. Both settings must be filled,
// otherwise the service's import page is used.
String EQSLTestCalls;
String EQSLTestEndpoint;
String EQSLHilfeSeite;

TEQSLFkt* oEQSLFkt = nullptr;
TEQSLFkt& EQSLFkt() { return Gestartet(oEQSLFkt, "TEQSLFkt"); }

// The cast is unchecked: the exchange list must already hold an object of this class under
// eExternWebDBEQSL.
TdbwebeQSL& EQSLClient() { return static_cast<TdbwebeQSL&>(*WebQSOAustauschDBFkt().GetDB(eExternWebDBEQSL)); }

namespace {

String Tr(const char16_t* s) { return Uebersetze(s); }

// Needs the settings object, because the path starts at its temporary folder.
String Temp(const String& name) { return IncludeTrailingPathDelimiter(Setups().DirTemp()) + name; }

bool Enthaelt(const String& s, const char16_t* t) { return s.find(t) != String::npos; }

Integer AktuellesJahr() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return tm.tm_year + 1900;
}

void Fehlerbox(const String& s) { Messages().qkFehler(s); }

}  // namespace

TdbwebeQSL::TdbwebeQSL() {
    ewebexterndb = eExternWebDBEQSL;
    Kuerzel = u"Eqsl";
    Name = EQSLName;
    String web = EQSLName;
    // Adds the name without its dots as a further variant: "eQSL.cc" gives "eQSLcc".
    web.erase(std::remove(web.begin(), web.end(), u'.'), web.end());
    NameVarianten = NameKurz + u"," + Tr(u"eqsl-Log") + u"," + Tr(u"eqslLog") + u"," + web;
    Link = EQSLHost;
    InitTimerSynchroneAktion();
    // LoadADI_LadeADI downloads only while this is true, so it has to start that way.
    LastresultLadeAdi = true;
}

TdbwebeQSL::~TdbwebeQSL() = default;

void TdbwebeQSL::ssProt(const String& s, bool erzwingen) { DienstProt(s, erzwingen); }

// The scheme follows the web settings, so the result may be plain http; paths that send a password
// test it with SichereAdresse first.
String TdbwebeQSL::Basis() { return (oWebSS ? WebSS().gethttps() : String(u"https://")) + EQSLHost; }

// Makes a call fit for use inside a file name: control characters go, and "/", "\" and ":" become
// "_", so "X/P" gives "X_P".
String TdbwebeQSL::SicherName(const String& s) {
    String r;
    for (Char c : s) {
        if (c < 0x20 || c == 0x7F) continue;
        r += (c == u'/' || c == u'\\' || c == u':') ? u'_' : c;
    }
    // Searches from the start after each removal, because erasing one pair can bring two other
    // dots together.
    for (size_t p; (p = r.find(u"..")) != String::npos;) r.erase(p, 2);
    return r;
}

// Builds the header and the record as one ADIF text. Each length is taken after trimming, because
// the reader of ADIF takes exactly that many characters: the password "abc" becomes
// "<EQSL_PSWD:3>abc".
String TdbwebeQSL::UploadSatz(const String& call_, const String& pw_, const String& nn_, const String& s) {
    const String call = Trim(call_), pw = Trim(pw_), nn = Trim(nn_);
    const String prog = u"Korvane";
    return u"Upload <ADIF_VER:4>2.00 <EQSL_USER:" + IntToStr(Integer(call.size())) + u">" + call + u" <EQSL_PSWD:" +
           IntToStr(Integer(pw.size())) + u">" + pw + u" <APP_EQSL_QTH_NICKNAME:" + IntToStr(Integer(nn.size())) + u">" +
           nn + u" <PROGRAMID:" + IntToStr(Integer(prog.size())) + u">" + prog + u" <EOH> " + s;
}

// Masks the password in a text made by UploadSatz, for the protocol. It relies on that method's
// spelling of the tag and treats the first one found.
String TdbwebeQSL::OhneEQSLPasswort(const String& s) {
    String r = s;
    const size_t p = r.find(u"<EQSL_PSWD:");
    if (p == String::npos) return r;
    const size_t gt = r.find(u'>', p);
    if (gt == String::npos) return r;
    // The 11 is the length of "<EQSL_PSWD:". The declared length decides how much is masked, so
    // blanks or "<" inside the password are covered too: "<EQSL_PSWD:3>abc" becomes
    // "<EQSL_PSWD:3>***".
    const Integer n = StrToIntDef(r.substr(p + 11, gt - p - 11), 0);
    for (Integer i = 0; i < n && gt + 1 + size_t(i) < r.size(); ++i) r[gt + 1 + size_t(i)] = u'*';
    return r;
}

namespace {

// The markers of the answer and the texts put in front, in this order.
constexpr std::pair<const char16_t*, const char16_t*> kMarken[] = {
    {u"Bad record: Duplicate", u"QSO bereits vorhanden"}, {u"1 out of 1 records added", u"QSO eingetragen"},
    {u"Bad Band/Freq", u"Falsche Bandangabe"},            {u"Bad Mode", u"Falsche Modeangabe"},
    {u"Bad QSO Time", u"Falsche Zeitangabe"},              {u"Bad QSO Date", u"Falsche Datumsangabe"},
};

// The upload of one record; `texte` the translated marker texts (taken on the UI thread), `datei`
// the answer file. Any thread: reads no settings and makes no timer.
bool Hochladen(const String& adresse, const String& satz, const std::vector<String>& texte, const String& datei, bool& fehler,
               String& ErgebnisMeldung, String& grund) {
    // Logs the masked form; `satz` itself carries the password and must not go into the protocol.
    DienstProt(u"EQSL " + adresse + u"?ADIFData=" + TdbwebeQSL::OhneEQSLPasswort(satz) + u" -> " + datei);
    // Holds for the test endpoint as well, which comes from a setting.
    if (!SichereAdresse(adresse)) {
        // The password would travel in clear.
        grund = u"https?";
        DienstProt(u"EQSL senden nicht ok (keine sichere Adresse)");
        return false;
    }
    // Removes the answer of an earlier upload, so that it cannot be read as the answer to this
    // one.
    DeleteFile(datei);
    THttpAnfrage a;
    a.Adresse = adresse;
    a.ZeitMs = 60000;
    a.VerbindenMs = 15000;
    a.MaxBytes = kEQSLMaxSeite;
    a.Post = true;
    a.Felder = {{"ADIFData", StringToUtf8(satz)}};
    a.ZielDatei = datei;
    const THttpAntwort r = WebWarteAuf(a, IsMainThread());
    if (!r.Ok) {
        // On this way out `fehler` and `ErgebnisMeldung` keep the caller's values; only `grund`
        // says why, by the transport's text or the HTTP status.
        grund = r.Fehler.empty() ? u"HTTP " + IntToStr(Integer(r.Status)) : r.Fehler;
        DienstProt(u"EQSL senden nicht ok");
        return false;
    }
    DienstProt(u"EQSL senden ok");
    // From here the result is true, which means only that the service answered. Whether it took
    // the record is told by `fehler`.
    fehler = false;
    ErgebnisMeldung.clear();
    for (const String& z : DateiZeilen(datei, kEQSLMaxSeite)) {
        if (Enthaelt(z, u"Warning")) fehler = true;
        if (Enthaelt(z, u"Error")) fehler = true;
        // Lines that begin with "<" are taken as markup and left out; the others are joined
        // without a separator.
        if (!z.empty() && z[0] != u'<') ErgebnisMeldung += z;
    }
    // The markers are searched in this copy, so a text put in front cannot itself count as a
    // match. If two markers occur, both texts are added and the later one of the table stands
    // first.
    const String antwort = ErgebnisMeldung;
    for (size_t i = 0; i < std::size(kMarken); ++i)
        if (Enthaelt(antwort, kMarken[i].first))
            ErgebnisMeldung = (i < texte.size() ? texte[i] : String(kMarken[i].second)) + u" : " + ErgebnisMeldung;
    return true;
}

// Diverts an upload only when endpoint and list are set and the user's own call is in the list;
// the call of the eQSL account plays no part.
String UploadAdresse(const String& eigenerCall) {
    if (!EQSLTestEndpoint.empty() && !EQSLTestCalls.empty() && InListe(EQSLTestCalls, eigenerCall)) return EQSLTestEndpoint;
    return TdbwebeQSL::Basis() + u"/qslcard/ImportADIF.cfm";
}

}  // namespace

bool TdbwebeQSL::SendeQSOPrim(Integer, const String& call, const String& pw, const String& nn, const String& s,
                              bool& fehler, String& ErgebnisMeldung) {
    // Cleared first, so that after a success no reason of an earlier failure is left.
    letzterFehler.clear();
    std::vector<String> texte;
    // Translated before the upload starts, since Hochladen itself does no translating.
    for (const auto& m : kMarken) texte.push_back(Tr(m.second));
    return Hochladen(UploadAdresse(oSetups ? Setups().GetGlobCall(false, false, nullptr) : String()),
                     UploadSatz(call, pw, nn, s), texte, Temp(u"EQSLUL.TXT"), fehler, ErgebnisMeldung, letzterFehler);
}

// ---- the HTTP login ----------------------------------------------------------------------------

bool TdbwebeQSL::Hole(const String& url, const String& datei, size_t maxBytes, const std::vector<THttpFeld>* felder,
                      std::string* inhalt) {
    // The client is made on first use and then kept, because its cookie jar carries the log-in
    // from one request to the next.
    if (!HTTPClient_) HTTPClient_ = std::make_unique<THTTPClient>();
    // After a failed fetch the target must not still hold an older page that a later step would
    // read.
    if (!datei.empty()) DeleteFile(datei);
    THttpAnfrage a;
    a.Adresse = url;
    a.ZeitMs = 60000;
    a.VerbindenMs = 15000;
    a.MaxBytes = maxBytes;
    a.Kekse = HTTPClient_->Kekse;
    a.ZielDatei = datei;
    // A null `felder` makes this a GET; a given list, even an empty one, makes it a POST.
    if (felder) {
        a.Post = true;
        a.Felder = *felder;
    }
    THttpAntwort r = WebWarteAuf(a, IsMainThread());
    // Handed over on failure too, so the text counts only when the result is true.
    if (inhalt) *inhalt = std::move(r.Inhalt);
    return r.Ok;
}

// Forgets the session: the next request starts without cookies. Does nothing before the first
// request.
void TdbwebeQSL::LeereKekse() {
    if (HTTPClient_) HTTPClient_->Kekse->Leeren();
}

// Finds the numeric id the service gives a nickname on its choice page. The page is cut at each
// HamID mark, and the first piece with the nickname decides; the last piece reaches to the page's
// end. An empty answer means no list, no nickname or no usable id.
String TdbwebeQSL::FindeHamID(const std::string& seite, const String& nickname) {
    const size_t s = seite.find("Select one");
    if (s == std::string::npos || nickname.empty()) return String();
    // The enclosing ">" and "<" demand the whole text, so "Home" does not match "Home2".
    const std::string nn = ">" + StringToUtf8(nickname) + "<";
    const std::string marke = "HamID\"";
    size_t p = seite.find(marke, s);
    while (p != std::string::npos) {
        const size_t von = p + marke.size();
        const size_t naechste = seite.find(marke, von);
        const std::string stueck = seite.substr(von, naechste == std::string::npos ? std::string::npos : naechste - von);
        if (stueck.find(nn) != std::string::npos) {
            // Seven characters on from VALUE=" starts the id: for the piece VALUE="123">Home< and
            // the nickname "Home" the answer is 123.
            const size_t v = stueck.find("VALUE=\"");
            if (v == std::string::npos) return String();
            const size_t e = stueck.find('"', v + 7);
            const std::string id = stueck.substr(v + 7, e == std::string::npos ? std::string::npos : e - v - 7);
            // Only digits are accepted, since the id is sent back as a form value and used to find
            // the element to click.
            if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) return String();
            return Utf8ToString(id);
        }
        p = naechste;
    }
    return String();
}

// Logs in by one or two posts on the client's cookie jar and waits for them; `asyncnr` is only
// stored. LastResultLogin ends as 1 or 2, also after an exception, and FertigProc is called in
// every case.
void TdbwebeQSL::Login(TdbProject* db, bool, TdbWeb_FertigProc FertigProc, enumAsyncNr asyncnr, bool still) {
    WebSpur(u"TdbwebeQSL.Login in", 1);
    try {
        // A null `db` keeps the logbook set earlier.
        if (db) SetdbProjectFest(db);
        Login_dbProjectFest = dbProjectFest;
        Login_asyncnr = asyncnr;
        const String call = dbProjectFest ? Trim(dbProjectFest->webdbcall(eExternWebDBEQSL)) : String();
        const String pw = dbProjectFest ? Trim(dbProjectFest->webdbpasswort(eExternWebDBEQSL)) : String();
        const String nn = dbProjectFest ? Trim(dbProjectFest->webdbspezial(eExternWebDBEQSL)) : String();
        // The second post goes to the login address whatever the scheme setting says.
        const String adresse = Basis() + u"/QSLCard/LoginFinish.cfm";
        ssProt(u"EQSL login in " + call);
        bool ok = false;
        if (SichereAdresse(adresse) && !call.empty()) {
            std::vector<THttpFeld> f1 = {{"EnteredPassword", StringToUtf8(pw)}, {"Callsign", StringToUtf8(call)}};
            std::string seite;
            ok = Hole(adresse, String(), kEQSLMaxSeite, &f1, &seite);
            // The password was taken, but the account has several entries and the service wants
            // one of them chosen.
            if (ok && seite.find("Select one") != std::string::npos) {
                if (nn.empty()) {
                    if (!still) Fehlerbox(Tr(u"Nickname notwendig"));
                    ssProt(u"EQSLTestNickn kein N");
                    ok = false;
                } else {
                    const String id = FindeHamID(seite, nn);
                    if (!id.empty()) {
                        // The choice repeats password and call and adds the id. Its answer
                        // replaces `seite`, so the test for a refused log-in below looks at the
                        // latest page.
                        std::vector<THttpFeld> f2 = f1;
                        f2.push_back({"SelectCallsign", "Log In"});
                        f2.push_back({"HamID", StringToUtf8(id)});
                        ok = Hole(adresse, String(), kEQSLMaxSeite, &f2, &seite);
                        if (LoginPauseMs > 0) ToDates().waitms(LoginPauseMs);
                    }
                }
            }
            // A page that asks for the password again: the account was refused.
            if (ok && seite.find("EnteredPassword") != std::string::npos) ok = false;
        } else
            ssProt(u"EQSL login nicht ok (keine sichere Adresse)");
        LastResultLogin = ok ? 1 : 2;
        ssProt(ok ? u"EQSL login ok" : u"EQSL login nicht ok");
    } catch (const std::exception&) {
        LastResultLogin = 2;
        ssProt(u"EQSL exception Login", true);
    }
    WebSpur(u"TdbwebeQSL.Login out", 2);
    // Called outside the try block, so an exception of the callback is not booked as a failed
    // log-in.
    if (FertigProc) FertigProc();
}

// ---- browser steps for a page engine ----------------------------------------------------------

void TdbwebeQSL::WebBrowFkt(IEQSLWebView& web, enumEQSLWebSchritt& schritt, const String& akturl, const bool* abbruch,
                            TTimer* timer, bool still) {
    // A requested close ends the chain before another page is touched.
    if (abbruch && *abbruch) {
        schritt = eEQSLWebNichts;
        return;
    }
    switch (schritt) {
    case eEQSLWebLogin: schritt = Webbrow_Login(web); break;
    case eEQSLWebTestNickname: schritt = Webbrow_TestNickname(web, still); break;
    case eEQSLWebInbox:
        schritt = eEQSLWebTimer;
        web.NavigateTo(Bewertungstattinbox ? AdresseBewertung() : AdresseInbox());
        break;
    case eEQSLWebTimer: {
        // Address and host are lowered and the scheme is cut off, so http and https count alike.
        // The literals below must therefore stay in lower case and match AdresseInbox() and
        // AdresseBewertung() when those change.
        const String u = LowerCase(akturl);
        String ohne = u;
        for (const char16_t* s : {u"https://", u"http://"})
            if (ohne.rfind(s, 0) == 0) ohne = ohne.substr(std::char_traits<char16_t>::length(s));
        const String host = LowerCase(EQSLHost);
        const bool seite = ohne == host + u"/qslcard/inbox.cfm?archive=0&reject=0" ||
                           ohne == host + u"/qslcard/inboxselector.cfm?archive=0&reject=0" ||
                           ohne == host + u"/qslcard/adifloggerinfo.cfm?logsoftwareid=48";
        // The step itself stays as it is; the enabled timer is what leads on once one of the
        // expected pages has been reached.
        if (timer && seite) timer->SetEnabled(true);
        break;
    }
    case eEQSLWebLadeCfm:
        schritt = eEQSLWebNichts;
        web.SaveAsHTML(Temp(u"eqsla" + SicherName(dbProjectFest ? dbProjectFest->webdbcall(eExternWebDBEQSL) : String()) + u".tmp"));
        cfmok = true;
        break;
    case eEQSLWebNichts: break;
    }
}

namespace {

// A browser panel as the page engine of the eQSL steps: the first form's fields and buttons.
class TPanelSeite final : public IEQSLWebView {
public:
    explicit TPanelSeite(TqkWebbrow& b) : b_(b) {}
    void NavigateTo(const String& url) override { b_.NavigateTo(url); }
    bool SaveAsHTML(const String& datei) override {
        const String text = b_.getDocumentTextI();
        // An empty document counts as not saved, and the target file is left untouched.
        if (text.empty()) return false;
        std::ofstream f(StringToUtf8(datei), std::ios::binary | std::ios::trunc);
        f << StringToUtf8(text);
        return bool(f);
    }
    // The panel answers 0 for success, which becomes true here.
    bool SetzeFeld(const String& name, const String& wert) override { return b_.SetElementTextI(0, name, wert, true, true) == 0; }
    bool Klicke(const String& nameOderWert) override { return b_.ClickElementI(0, nameOderWert, true, false) == 0; }

private:
    TqkWebbrow& b_;
};

// Pairs the panel's step codes with the steps of this class, and is read in both directions. A
// step missing here would end the chain, because it would be written back as WBC_NONE.
constexpr std::array<std::pair<enumWebbrowclick, enumEQSLWebSchritt>, 5> kSchritte{{
    {WBC_EQSL_LOGIN, eEQSLWebLogin},
    {WBC_EQSL_TESTNICKNAME, eEQSLWebTestNickname},
    {WBC_EQSL_INBOX, eEQSLWebInbox},
    {WBC_EQSL_TIMER, eEQSLWebTimer},
    {WBC_EQSL_LADECFM, eEQSLWebLadeCfm},
}};

}  // namespace

void TdbwebeQSL::WebBrowFkt(TWebDBBrowRec& t) {
    auto* b = dynamic_cast<TqkWebbrow*>(t.webbrow);
    // Nothing to do without a browser panel or without a place to write the next step.
    if (!b || !t.webbrowclick) return;
    enumEQSLWebSchritt schritt = eEQSLWebNichts;
    for (const auto& [w, e] : kSchritte)
        if (*t.webbrowclick == w) schritt = e;
    // A code of another service is left as it stands, not overwritten with WBC_NONE.
    if (schritt == eEQSLWebNichts) return;
    TPanelSeite seite(*b);
    WebBrowFkt(seite, schritt, t.akturl, t.closeverlangt, t.timer);
    // eEQSLWebNichts has no pair in the table, so the end of the chain becomes WBC_NONE.
    enumWebbrowclick neu = WBC_NONE;
    for (const auto& [w, e] : kSchritte)
        if (schritt == e) neu = w;
    *t.webbrowclick = neu;
}

// Fills the log-in form and sends it. The result is reset to 0, undecided, until the next step has
// seen the page that follows.
enumEQSLWebSchritt TdbwebeQSL::Webbrow_Login(IEQSLWebView& web) {
    LastResultLogin = 0;
    const String call = dbProjectFest ? Trim(dbProjectFest->webdbcall(eExternWebDBEQSL)) : String();
    const String pw = dbProjectFest ? Trim(dbProjectFest->webdbpasswort(eExternWebDBEQSL)) : String();
    ssProt(u"LoginEQSL in " + call);
    web.SaveAsHTML(Temp(u"eqslli0.txt"));
    // No form, or not the login page yet: the next load tries anew.
    if (!web.SetzeFeld(u"Callsign", call) || !web.SetzeFeld(u"EnteredPassword", pw)) return eEQSLWebLogin;
    web.Klicke(u"Log In");
    ssProt(u"LoginEQSL ok");
    return eEQSLWebTestNickname;
}

// Judges the page after the log-in and answers the next step: back to the log-in form, the same
// step again for a cookie test page, otherwise on to the inbox.
enumEQSLWebSchritt TdbwebeQSL::Webbrow_TestNickname(IEQSLWebView& web, bool still) {
    ssProt(u"EQSLTestNickn in");
    const String datei = Temp(u"eqslli.txt");
    web.SaveAsHTML(datei);
    std::ifstream f(StringToUtf8(datei), std::ios::binary);
    std::string seite(std::istreambuf_iterator<char>(f), {});
    if (seite.size() > kEQSLMaxSeite) seite.resize(kEQSLMaxSeite);
    const bool liste = seite.find("Select one") != std::string::npos;
    // The choice page is given a password below as well, so the password field alone does not
    // prove a refused log-in; "Select one" has to be absent.
    if (seite.find("EnteredPassword") != std::string::npos && !liste) {
        // The login form again: fill it once more.
        ssProt(u"EQSLTestNickn Login2");
        return Webbrow_Login(web);
    }
    const String nn = dbProjectFest ? Trim(dbProjectFest->webdbspezial(eExternWebDBEQSL)) : String();
    bool inListe = liste;
    // Without a nickname no entry can be chosen. The chain still goes on, with LastResultLogin
    // left undecided.
    if (liste && nn.empty()) {
        if (!still) Fehlerbox(Tr(u"Nickname notwendig"));
        ssProt(u"EQSLTestNickn kein N");
        return eEQSLWebInbox;
    }
    if (liste) {
        const String id = FindeHamID(seite, nn);
        if (id.empty()) {
            inListe = false;  // no numeric HamID for the nickname: as a page without list
        } else {
            const String pw = dbProjectFest ? Trim(dbProjectFest->webdbpasswort(eExternWebDBEQSL)) : String();
            web.SetzeFeld(u"EnteredPassword", pw);
            // Klicke(id) selects the entry by its value and the second click sends the form. If
            // either fails, the request below sends the same choice.
            if (web.Klicke(id) && web.Klicke(u"Log In")) {
                ssProt(u"EQSLTestNickn c");
                LastResultLogin = 1;
            } else {
                // The choice straight to the service, on this client's cookie jar (a POST).
                std::vector<THttpFeld> felder = {{"HamID", StringToUtf8(id)},
                                                 {"EnteredPassword", StringToUtf8(pw)},
                                                 {"SelectCallsign", "Log In"}};
                const bool ok = Hole(Basis() + u"/QSLCard/LoginFinish.cfm", Temp(u"eqsl.tmp"), kEQSLMaxSeite, &felder);
                ssProt(ok ? u"EQSLTestNickn ok" : u"EQSLTestNickn nicht ok");
                if (!ok && !still) Fehlerbox(Tr(u"Account kann nicht aktiviert werden."));
                LastResultLogin = ok ? 1 : 2;
            }
        }
    }
    if (!inListe) {
        // An intermediate page of the service: keep the step and judge the next page loaded.
        if (seite.find("CookieTest.cfm") != std::string::npos) {
            ssProt(u"EQSLTestNickn ctc");
            return eEQSLWebTestNickname;
        }
        // No choice list, or no id for the nickname, and no log-in form: this counts as logged in.
        LastResultLogin = 1;
        ssProt(u"EQSLTestNickn ok2");
    }
    ssProt(u"EQSLTestNickn out");
    return eEQSLWebInbox;
}

// ---- page calls ---------------------------------------------------------------------------------

String TdbwebeQSL::AdresseBewertung() { return Basis() + u"/qslcard/ADIFLoggerInfo.cfm?LogSoftwareID=48"; }
String TdbwebeQSL::AdresseInbox() { return Basis() + u"/QSLCard/InBox.cfm?Archive=0&Reject=0"; }

void TdbwebeQSL::AufrufSeite_Bewertung() {
    // Also steers the panel: from now on the inbox step navigates to this page instead of the
    // inbox.
    Bewertungstattinbox = true;
    OeffneAdresse(AdresseBewertung());
}
void TdbwebeQSL::AufrufSeite_Inbox() { OeffneAdresse(AdresseInbox()); }
void TdbwebeQSL::AufrufSeite_Anmeldung() { OeffneAdresse(Basis() + u"/qslcard/Register.cfm"); }
// Opens the help page from the settings, or the service's start page when none is set.
void TdbwebeQSL::AufrufSeite_Wempi() {
    if (EQSLHilfeSeite.empty())
        OeffneAdresse(Basis() + u"/qslcard/Index.cfm");
    else
        OeffneAdresse(EQSLHilfeSeite);
}

// ---- inbox download ----------------------------------------------------------------------------

void TdbwebeQSL::LoadADI_OeffneDownloadInbox(const String& alimits, bool, bool asynchron, TdbWeb_FertigProc FertigProc,
                                             enumAsyncNr asyncnr) {
    // False until a fetch succeeds, or in the asynchronous case until one has been started;
    // LoadADI_OeffneDownloadInbox_Versuch2 decides by it.
    LastResultOeffneDownloadInbox = false;
    try {
        // The call becomes part of a file name, so it goes through SicherName: "X/P" is stored in
        // "eqslaX_P.tmp".
        loadadi_acall = SicherName(dbProjectFest ? dbProjectFest->webdbcall(eExternWebDBEQSL) : String());
        loadadi_localfilename = Temp(u"eqsla" + loadadi_acall + u".tmp");
        // `alimits` is appended as it stands, so it must bring its own "?"; empty text asks
        // without limits.
        loadadi_fileonnet = Basis() + u"/qslcard/DownloadInBox.cfm" + alimits;
        ssProt(u"EQSL LA_O " + loadadi_fileonnet + u"/" + loadadi_localfilename + u" in");
        if (oWebSS) WebSS().resetLastURL();
        if (asynchron) {
            if (!HTTPClient_) HTTPClient_ = std::make_unique<THTTPClient>();
            LastResultOeffneDownloadInbox = GetDateiAsynchron(loadadi_fileonnet, loadadi_localfilename, FertigProc, asyncnr, 180000);
            if (!LastResultOeffneDownloadInbox) {
                ssProt(u"EQSL LA_O " + loadadi_fileonnet + u"/" + loadadi_localfilename + u" f1");
                // The download did not start, so nothing else would report the end. After a
                // successful start this method must not call FertigProc, as the download was given
                // it.
                if (FertigProc) FertigProc();
            }
            return;
        }
        LastResultOeffneDownloadInbox = Hole(loadadi_fileonnet, loadadi_localfilename, kEQSLMaxSeite);
        if (!LastResultOeffneDownloadInbox) ssProt(u"EQSL LA_O " + loadadi_fileonnet + u"/" + loadadi_localfilename + u" f1");
    } catch (const std::exception&) {
        LastResultOeffneDownloadInbox = false;
    }
    if (FertigProc) FertigProc();
}

void TdbwebeQSL::LoadADI_OeffneDownloadInbox_Versuch2(bool, bool asynchron, TdbWeb_FertigProc FertigProc,
                                                      enumAsyncNr asyncnr) {
    // Repeats the same address and file, and only after a failure. When the first attempt
    // succeeded, the call just passes on to FertigProc.
    if (!LastResultOeffneDownloadInbox) {
        try {
            if (asynchron) {
                LastResultOeffneDownloadInbox =
                    GetDateiAsynchron(loadadi_fileonnet, loadadi_localfilename, FertigProc, asyncnr, 180000);
                if (LastResultOeffneDownloadInbox) return;
            } else
                LastResultOeffneDownloadInbox = Hole(loadadi_fileonnet, loadadi_localfilename, kEQSLMaxSeite);
            if (!LastResultOeffneDownloadInbox)
                ssProt(u"EQSL LA_O2 " + loadadi_fileonnet + u"/" + loadadi_localfilename + u" f2");
        } catch (const std::exception&) {
            LastResultOeffneDownloadInbox = false;
        }
    }
    if (FertigProc) FertigProc();
}

// Reads the fetched page and answers 0 when the link to the export is found, 2 for a new address
// with date limits, 1 for one without limits or after an exception, 3 when the search ends, 4 for
// an empty or missing page and 5 for a log without entries. With 0 the export's address is in
// loadadi_fileonnet; with 2 the page to fetch next and its file are in the two loadadi members.
Byte TdbwebeQSL::LoadADI_TestGefunden(Integer& limitdateYear, const String&, const String&, bool still, Integer jahr) {
    Byte r = 1;
    loadadi_fileonnet.clear();
    try {
        const std::vector<String> zeilen = DateiZeilen(loadadi_localfilename, kEQSLMaxSeite);
        if (zeilen.empty()) {
            if (!still) Fehlerbox(Tr(u"Fehler beim Zugriff auf eqsl-Downloadcenter."));
            ssProt(u"EQSL LA_TG 4:");
            return 4;
        }
        for (const String& z : zeilen) {
            // The first line with ".adi" decides, and the path is cut from the last quote before
            // it: HREF="../downloadedfiles/x.adi" gives "downloadedfiles/x.adi", which is then put
            // behind Basis().
            const size_t p = z.find(u".adi");
            if (p == String::npos) continue;
            String vor = z.substr(0, p);
            const size_t q = vor.rfind(u'"');
            if (q != String::npos) vor = vor.substr(q + 1);
            String pfad = vor + u".adi";
            // Repeated until none is left, because removing one "../" can form another.
            for (size_t x; (x = pfad.find(u"../")) != String::npos;) pfad.erase(x, 3);
            while (!pfad.empty() && pfad[0] == u'/') pfad.erase(0, 1);
            // The path comes from a page, so it must pass the same rule as a picture link before
            // it is joined to the host.
            if (!BildLinkErlaubt(u"/" + pfad)) {
                ssProt(u"EQSL LA_TG 6: Link verworfen");
                return 3;
            }
            loadadi_fileonnet = Basis() + u"/" + pfad;
            ssProt(u"EQSL LA_TG 1: 0");
            return 0;
        }
        for (const String& z : zeilen)
            if (Enthaelt(z, u"You have no log entries")) {
                ssProt(u"EQSL LA_TG 2: 5");
                return 5;
            }
        // This file name is set only at the end of this method, so it marks the second pass: the
        // narrowed page had no link either, and there is nothing further to try.
        if (loadadi_localfilename == Temp(u"eqslb.tmp")) {
            if (!still)
                Fehlerbox(Tr(u"Fehler beim Zugriff auf eqsl-Downloadcenter.") + u"\r\n" +
                          Tr(u"Evtl.falsches Passwort oder Cookies sind im Internet Explorer nicht aktiviert.") + u"\r\n" +
                          Tr(u"Auch wenn per Standard ein anderer Browser genutzt wird, müssen die Cookies und JavaScript im "
                             u"Internet Explorer aktiviert sein."));
            ssProt(u"EQSL LA_TG 3: 3");
            return 3;
        }
        String lo, hi;
        // Takes the ten characters after the first quote behind VALUE=, the length of a date such
        // as "01/01/2020".
        auto wert = [](const String& z) {
            const size_t v = z.find(u"VALUE=");
            if (v == String::npos) return String();
            const size_t q = z.find(u'"', v);
            return q == String::npos ? String() : z.substr(q + 1, 10);
        };
        for (const String& z : zeilen) {
            if (Enthaelt(z, u"LimitDateLo")) lo = wert(z);
            if (Enthaelt(z, u"LimitDateHi")) hi = wert(z);
        }
        // `jahr` replaces the current year when it is above 0.
        const Integer jetzt = jahr > 0 ? jahr : AktuellesJahr();
        // Moves the lower limit on by one year per call, with the caller keeping limitdateYear. In
        // 2024 a start value of 0 becomes 2021, the limit "01/01/2022" and the kept year 2022; a
        // call that comes in with 2024 reaches 2025 and ends with 3. The upper limit stays as the
        // page gave it.
        if (!lo.empty()) {
            if (limitdateYear == 0) limitdateYear = jetzt - 3;
            lo = u"01/01/" + IntToStr(limitdateYear + 1);
            ++limitdateYear;
            if (limitdateYear > jetzt) {
                ssProt(u"EQSL LA_TG 5: 3");
                return 3;
            }
        }
        // The slashes of a date have to be escaped inside a query: "01/01/2022" becomes
        // "01%2F01%2F2022".
        auto enc = [](String s) {
            String t;
            for (Char c : s) t += c == u'/' ? String(u"%2F") : String(1, c);
            return t;
        };
        if (!lo.empty() || !hi.empty()) {
            loadadi_fileonnet = Basis() + u"/qslcard/DownloadInBox.cfm?LimitDateLo=" + enc(lo) + u"&LimitDateHi=" + enc(hi);
            r = 2;
        } else
            loadadi_fileonnet = Basis() + u"/qslcard/DownloadInBox.cfm";
        loadadi_localfilename = Temp(u"eqslb.tmp");
        ssProt(u"EQSL LA_TG 6: " + IntToStr(r));
    } catch (const std::exception&) {
        r = 1;
    }
    return r;
}

// Fetches loadadi_fileonnet, as set by LoadADI_TestGefunden, into the file that LoadADI_TestADI
// examines. LastresultLadeAdi is gate and result in one: if it is false on entry, nothing is
// loaded and only FertigProc runs.
void TdbwebeQSL::LoadADI_LadeADI(bool, bool asynchron, TdbWeb_FertigProc FertigProc, enumAsyncNr asyncnr) {
    const String datei = Temp(u"eqsl.adi");
    if (!LastresultLadeAdi) {
        ssProt(u"EQSL LA_LA Fehler1");
        if (FertigProc) FertigProc();
        return;
    }
    try {
        LastresultLadeAdi = false;
        // Removed before the fetch, so that a failed download cannot leave an older export to be
        // imported.
        DeleteFile(datei);
        ssProt(u"EQSL LA_LA " + loadadi_fileonnet + u" / " + datei + u" in");
        if (asynchron) {
            LastresultLadeAdi = GetDateiAsynchron(loadadi_fileonnet, datei, FertigProc, asyncnr, 180000);
            if (LastresultLadeAdi) return;
        } else {
            LastresultLadeAdi = Hole(loadadi_fileonnet, datei, kEQSLMaxAdi);
            if (!LastresultLadeAdi) ssProt(u"EQSL LA_LA Fehler2");
        }
    } catch (const std::exception&) {
        LastresultLadeAdi = false;
        ssProt(u"EQSL LA_LA Fehler3");
    }
    if (FertigProc) FertigProc();
}

// Loads the member list into "eqslm.txt", directly or in the background as the callbook settings
// choose.
void TdbwebeQSL::GetMemberListe(TdbWeb_FertigProc FertigProc) {
    const String url = Basis() + u"/QSLcard/DownloadedFiles/AGMemberList.txt";
    if (oSetups && Setups().getExtern()->Callbook.alteversion) {
        // The caller reads the outcome from the file.
        GetDateiDirekt(url, Temp(u"eqslm.txt"), eWebGetDateiDirektURL, 0, true);
        if (FertigProc) FertigProc();
        return;
    }
    if (!GetDateiAsynchron(url, Temp(u"eqslm.txt"), FertigProc, eAsyncNrEQSLMember, 60000))
        ssProt(u"EQSL Memberliste nicht gestartet");
}

// ---- card page and picture ---------------------------------------------------------------------

bool TdbwebeQSL::BildLinkErlaubt(const String& link) {
    // A link is joined to Basis(), so it must be a plain path: one leading "/", not two, which
    // would name another host.
    if (link.empty() || link[0] != u'/' || (link.size() > 1 && link[1] == u'/')) return false;
    if (Enthaelt(link, u"..") || Enthaelt(link, u"\\") || Enthaelt(link, u"://") || Enthaelt(link, u"@")) return false;
    for (Char c : link)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

// Runs `proc` once after `ms`, at least 1 ms. There is a single timer and a single slot, so a new
// call replaces a step still waiting.
void TdbwebeQSL::NachMs(Integer ms, TdbWeb_FertigProc proc) {
    if (!warte_) {
        warte_ = std::make_unique<TTimer>();
        warte_->SetEnabled(false);
        warte_->OnTimer = [this](TObject*) {
            warte_->SetEnabled(false);
            // The step is taken out of the slot before it runs, because it may call NachMs itself
            // and fill the slot again.
            TdbWeb_FertigProc p = std::move(warteProc_);
            warteProc_ = nullptr;
            if (p) p();
        };
    }
    warteProc_ = std::move(proc);
    warte_->SetInterval(Cardinal(std::max<Integer>(ms, 1)));
    warte_->SetEnabled(true);
    warte_->Update();
}

// Stores the job in members and returns; the chain is LadeEinBildStart, LadeEinBildNaechste, then
// either a retry or LadeEinBildFertig. Only one picture can be under way at a time, as a second
// call overwrites the first one's data.
void TdbwebeQSL::LadeEinBild(bool, const String& fileonnet, const String& localfilename, bool asynchron,
                             TdbWeb_FertigProc FertigProc) {
    LadeEinBild_fileonnet = fileonnet;
    LadeEinBild_localfilename = localfilename;
    LadeEinBild_asynchron = asynchron;
    LadeEinBild_FertigProc = std::move(FertigProc);
    LadeEinBild_Versuche = 0;
    LastResultLadeeinBild = false;
    // A timer step of its own: the picture list never nests one picture's chain in the last one's.
    NachMs(1, [this] { LadeEinBildStart(); });
}

void TdbwebeQSL::LadeEinBildStart() {
    LastResultLadeeinBild = false;
    try {
        // In the background case the end of the download comes back through the timer; a download
        // that cannot start falls through to the next step with a false result.
        if (LadeEinBild_asynchron) {
            LastResultLadeeinBild = GetDateiAsynchron(LadeEinBild_fileonnet, LadeEinBild_localfilename,
                                                      [this] {
                                                          if (AsyncFehler(eAsyncNrFotos)) LastResultLadeeinBild = false;
                                                          NachMs(1, [this] { LadeEinBildNaechste(); });
                                                      },
                                                      eAsyncNrFotos, 180000);
            if (LastResultLadeeinBild) return;
        } else
            LastResultLadeeinBild = Hole(LadeEinBild_fileonnet, LadeEinBild_localfilename, kEQSLMaxSeite);
        // Already a timer step: the next one runs at once.
        LadeEinBildNaechste();
    } catch (const std::exception&) {
        LadeEinBildNaechste();
    }
}

// Decides between another attempt and the end. The pause grows with the count: the first retry
// comes after 1 ms, the following ones after 1 to 9 times WarteProVersuchMs, and after the tenth
// no more are made.
void TdbwebeQSL::LadeEinBildNaechste() {
    try {
        if (LastResultLadeeinBild && LadeEinBild_Versuche != 10 && FileExists(LadeEinBild_localfilename) &&
            DateiZeilen(LadeEinBild_localfilename, kEQSLMaxSeite).size() == 1) {
            // The service answers one line while the card is not ready: try again after a pause.
            const Integer warte = LadeEinBild_Versuche * WarteProVersuchMs;
            ++LadeEinBild_Versuche;
            NachMs(warte, [this] { LadeEinBildStart(); });
            return;
        }
    } catch (const std::exception&) {
    }
    LadeEinBildFertig();
}

void TdbwebeQSL::LadeEinBildFertig() {
    // A reported success without a file on disk is turned into a failure.
    if (LastResultLadeeinBild && !FileExists(LadeEinBild_localfilename)) LastResultLadeeinBild = false;
    if (LadeEinBild_FertigProc) {
        // Works on a copy, since the callback may start the next picture and so replace the stored
        // function while it is running.
        TdbWeb_FertigProc p = LadeEinBild_FertigProc;
        p();
    }
}

void TdbwebeQSL::LadeEinBildPic(bool, const String& Bildname, const String& ziel, bool asynchron,
                                TdbWeb_FertigProc FertigProc) {
    LastResultLadeEinBildPic = false;
    try {
        // `Bildname` is a path on the service, taken from a card page. A refused one loads nothing
        // but still reaches FertigProc, with a false result.
        if (!BildLinkErlaubt(Bildname)) {
            ssProt(u"EQSL Bildlink verworfen " + Bildname);
        } else if (asynchron) {
            LastResultLadeEinBildPic = GetDateiAsynchron(Basis() + Bildname, ziel, FertigProc, eAsyncNrFotos, 180000);
            if (LastResultLadeEinBildPic) return;
        } else
            LastResultLadeEinBildPic = Hole(Basis() + Bildname, ziel, kEQSLMaxBild);
    } catch (const std::exception&) {
        LastResultLadeEinBildPic = false;
    }
    if (FertigProc) FertigProc();
}

// ---- TEQSLFkt -----------------------------------------------------------------------------------

TEQSLFkt::TEQSLFkt() {
    // The texts are translated once here, so that SendeQSOPrim needs no dictionary on a worker
    // thread. Their order must follow kMarken, because they are picked by index.
    for (const auto& m : kMarken) texte_.push_back(Tr(m.second));
}

// The same upload as the client's, but the reason goes to `grund`, which may be null, instead of a
// member.
bool TEQSLFkt::SendeQSOPrim(const String& call, const String& pw, const String& nn, const String& s, bool& fehler,
                            String& ErgebnisMeldung, String* grund) {
    String g;
    // The folder and the own call are set at the start and only read here (also on the worker).
    const String eigen = oSetups && !EQSLTestCalls.empty() ? Setups().GetGlobCall(false, false, nullptr) : String();
    // Uses the same answer file name as the client's own upload, so the two must not run at the
    // same time.
    const bool ok = Hochladen(UploadAdresse(eigen), TdbwebeQSL::UploadSatz(call, pw, nn, s), texte_,
                              oSetups ? Temp(u"EQSLUL.TXT") : String(u"EQSLUL.TXT"), fehler, ErgebnisMeldung, g);
    if (grund) *grund = g;
    return ok;
}

// Checks that the downloaded file is really an export before it is imported.
bool TEQSLFkt::LoadADI_TestADI(bool still) {
    const String datei = Temp(u"eqsl.adi");
    // Shows the message unless `still` is set, logs the spot by its suffix and answers false, so
    // each test can end in one return.
    auto nok = [&](const char16_t* box, const char16_t* suffix) {
        if (!still && box) Fehlerbox(Tr(box));
        DienstProt(u"EQSL LA_TA " + datei + suffix);
        return false;
    };
    try {
        if (!FileExists(datei)) return nok(u"eqsl-ADI-Datei kann nicht aus dem Internet geladen werden.", u" f1");
        // Only the first line counts: read a little of the file.
        const std::vector<String> zeilen = DateiZeilen(datei, 64 * 1024);
        if (zeilen.empty()) return nok(u"eqsl-ADI-Datei kann nicht aus dem Internet geladen werden.", u" f2");
        const String& z = zeilen[0];
        if (Enthaelt(z, u"<title>404")) return nok(u"Server-Fehler: Server konnte die Datei nicht bereitstellen.", u" f3");
        const String name = EQSLClient().Name;
        // One of three headers must stand in the first line; anything else, such as an error page,
        // is refused.
        if (!Enthaelt(z, (u"ADIF 2 Export from " + name).c_str()) && !Enthaelt(z, (u"ADIF 3 Export from " + name).c_str()) &&
            !Enthaelt(z, u"Received eQSLs"))
            return nok(u"Kennung in eqsl-ADI-Datei nicht erkannt.", u" f4");
        DienstProt(u"EQSL LA_TA " + datei + u" ok");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TEQSLFkt::GetEinstellungenPasswort(TEQSLCtrlRec& R, TdbProject* db) {
    // Without a logbook the record keeps what it holds.
    if (!db) return;
    R.ecall_s = db->webdbcall(eExternWebDBEQSL);
    // Only a logbook without an eQSL call of its own gets a proposal here; a stored one is kept.
    if (R.ecall_s.empty() && oSetups) {
        // The logbook's operating call in its long form (its own call when it is the active one).
        const ISetupProjekt* sicht =
            oProjecte && db == Projecte().aktProject && SetupHooks().AktProjekt ? SetupHooks().AktProjekt() : nullptr;
        R.ecall_s = Setups().GetGlobCall(true, false, sicht);
    }
    R.eCall_en = true;
    R.epasswort_s = db->webdbpasswort(eExternWebDBEQSL);
    R.enickname_s = db->webdbspezial(eExternWebDBEQSL);
}
