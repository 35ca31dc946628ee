/*
 * Sends single QSO records to Club Log over HTTP and steers an embedded browser through the Club
 * Log and DCL web pages. An upload cuts its fields out of an ADIF record, posts a form and turns
 * the HTTP status, reason and body into an error flag and a message. The browser part is a small
 * state machine: AufrufLog stores a step in the browser's webbrowclick and navigates, and each
 * WebBrowFkt call acts on the stored step and sets the next one. Login data come from the project
 * set beforehand, so AufrufLog has to run before WebBrowFkt.
 */
#include "online/services/club_log.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "online/browser/qk_webbrow.h"
#include "online/services/dienst_hilfen.h"
#include "online/web/web_ss.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/sys/credentials.h"
#include "tables/projects/project.h"

#include <ctime>

using namespace kv::detail;

String ClubLogBasis = u"https://clublog.org";
String DCLBasis = u"https://dcl.darc.de";
String ClubLogTestCalls;
String ClubLogTestEndpunkt;

namespace {

String Tr(const char16_t* s) { return Uebersetze(s); }

// The host part of an address, without its scheme.
String OhneSchema(const String& a) {
    // An address without "://" comes back unchanged; p + 3 skips exactly those three characters.
    const size_t p = a.find(u"://");
    return p == String::npos ? a : a.substr(p + 3);
}

}  // namespace

// Returns the value of one ADIF field, or an empty string when the tag or its closing bracket is
// missing. The search runs on an upper-case copy, but the value is cut from the original, so its
// case survives. For name "CALL" and "<call:5>DL1AB" the length is 5 and the result "DL1AB".
String AdifFeld(const String& satz, const String& name) {
    // The bracket and the colon belong to the search text, so "CALL" does not match inside
    // "<STATION_CALLSIGN:".
    const String gross = UpperCase(satz), n = u"<" + UpperCase(name) + u":";
    const size_t p = gross.find(n);
    if (p == String::npos) return String();
    size_t i = p + n.size();
    Integer laenge = 0;
    while (i < gross.size() && gross[i] >= u'0' && gross[i] <= u'9') laenge = laenge * 10 + (gross[i++] - u'0');
    // Searching on from the digits skips an optional type part, as in "<BAND:3:E>20M".
    const size_t zu = gross.find(u'>', i);
    if (zu == String::npos) return String();
    // substr stops at the end of the record, so a length larger than the remaining text yields
    // just that rest.
    return satz.substr(zu + 1, size_t(laenge));
}

TdbwebClubLog::TdbwebClubLog() {
    ewebexterndb = eExternWebDBClubLog;
    Kuerzel = u"ClubLog";
    Name = u"ClubLog";
    NameVarianten = Tr(u"ClubLog") + u"," + Tr(u"Club-Log");
    Link = ClubLogBasis;
}

// Trailing slashes of the base are dropped so that exactly one separates it from pfad; pfad must
// therefore come without a leading slash.
String TdbwebClubLog::Adresse(const String& pfad) {
    String b = ClubLogBasis;
    while (!b.empty() && b.back() == u'/') b.pop_back();
    return b + u"/" + pfad;
}

// Turns the ADIF date and time into the form sent for a deletion: "20240315" and "1230" give
// "2024-03-15 12:30:00". The six zeros appended to the time fill in missing seconds and keep the
// substr positions valid even for an empty time.
String TdbwebClubLog::DatumZeit(const String& d, const String& t) {
    const String z = t + u"000000";
    return d.substr(0, 4) + u"-" + d.substr(4, 2) + u"-" + d.substr(6, 2) + u" " + z.substr(0, 2) + u":" + z.substr(2, 2) +
           u":" + z.substr(4, 2);
}

// Keeps the leading digits and drops the unit, so "20M" becomes "20"; a band that starts with no
// digit gives an empty string.
String TdbwebClubLog::BandID(const String& band) {
    String r;
    for (Char c : band) {
        if (c < u'0' || c > u'9') break;
        r += c;
    }
    return r;
}

// Posts one ADIF record s according to the mode: a deletion, an addition, or for a change both in
// that order. The return value is true on every path, so callers must read success from fehler and
// the text from ErgebnisMeldung.
bool TdbwebClubLog::SendeQSOPrim(Integer modeNr, const String& dbProject_call, const String& dbProject_passwort,
                                 const String& dbProject_spezial, const String& s, bool& fehler, String& ErgebnisMeldung) {
    const auto mode = enumExternSenden(modeNr);
    fehler = false;
    ErgebnisMeldung.clear();
    String key;
    LookupPassword(kClubLogDienst, kClubLogKeyKonto, key);
    // The test route needs both an own call found in the test list and a configured endpoint;
    // otherwise the posts go to the regular address.
    const bool test = InListe(ClubLogTestCalls, oSetups ? Setups().GetGlobCall(false, false, nullptr) : String()) &&
                      !ClubLogTestEndpunkt.empty();
    bool unsicher = false;
    // Captures by reference, so it sees what poste has set by the time it is called: a refused
    // address gets its own text, and every other transport failure is reported as a timeout.
    const auto keineAntwort = [&] {
        return Tr(u"Fehler") + (unsicher ? u": " + Tr(u"keine sichere Adresse (https)") : String(u": Timeout"));
    };
    auto poste = [&](const String& pfad, const TMultipartFormData& form, THttpAntwort& r) {
        const String url = test ? ClubLogTestEndpunkt : Adresse(pfad);
        // Cleared for each post, because a change makes two; without this, a failed deletion would
        // still mark a successful addition as an error.
        fehler = false;
        if (!SichereAdresse(url)) {
            // The password and the key never go out over a plain address.
            ssProt(u"SQPrim ClubLog abgelehnt (keine sichere Adresse)", true);
            fehler = unsicher = true;
            return false;
        }
        THTTPClient c;
        THttpAnfrage a = c.PostAnfrage(url, &form, nullptr, ZeitMs);
        // Caps the reply at 1 MiB (1 << 20 = 1048576 bytes).
        a.MaxBytes = size_t(1) << 20;
        r = WebWarteAuf(a, true);
        if (!r.Uebertragen) fehler = true;
        return r.Uebertragen;
    };
    auto anmeldung = [&](TMultipartFormData& f) {
        f.AddField(u"email", dbProject_spezial);
        f.AddField(u"password", dbProject_passwort);
        f.AddField(u"callsign", dbProject_call);
        f.AddField(u"api", key);
    };
    // A change first removes the old entry and then falls into the add block below, so this block
    // must stay ahead of it.
    if (mode == eExternSendenChange || mode == eExternSendenDelete) {
        ssProt(u"SQPrim Del ClubLog in");
        TMultipartFormData f;
        if (test)
            f.AddField(u"bandid", BandID(AdifFeld(s, u"BAND")));
        else {
            anmeldung(f);
            f.AddField(u"dxcall", AdifFeld(s, u"CALL"));
            f.AddField(u"datetime", DatumZeit(AdifFeld(s, u"QSO_DATE"), AdifFeld(s, u"TIME_ON")));
            f.AddField(u"bandid", BandID(AdifFeld(s, u"BAND")));
        }
        THttpAntwort r;
        if (!poste(u"delete.php", f, r)) ErgebnisMeldung = keineAntwort();
        else if (mode == eExternSendenDelete) {
            // The server's answer is judged for a plain deletion only. In a change, a 404 for an
            // entry that is not online does not matter, since the add block sets the final flag
            // and message.
            const String antwort = AnsiToString(r.Inhalt);
            switch (r.Status) {
            case 403: fehler = true, ErgebnisMeldung = Tr(u"Upload nicht möglich") + u": " + antwort; break;
            case 500: fehler = true, ErgebnisMeldung = Tr(u"ClubLog-Interner Fehler") + u": " + antwort; break;
            case 404: fehler = true, ErgebnisMeldung = Tr(u"QSO nicht gelöscht") + u": " + antwort; break;
            // With the reason "OK" the user gets the fixed success text, with any other reason the
            // server's own body; neither counts as an error.
            case 200: ErgebnisMeldung = r.Grund != u"OK" ? antwort : Tr(u"Eintrag ok"); break;
            default: fehler = true, ErgebnisMeldung = Tr(u"Fehler") + u": " + antwort; break;
            }
        }
        ssProt(u"SQPrim Del ClubLog out " + String(fehler ? u"ja" : u"nein"));
    }
    if (mode == eExternSendenAddEingabe || mode == eExternSendenAddImportEinzeln || mode == eExternSendenChange) {
        TMultipartFormData f;
        anmeldung(f);
        f.AddField(u"adif", s);
        THttpAntwort r;
        if (!poste(u"realtime.php", f, r)) ErgebnisMeldung = keineAntwort();
        else {
            const String antwort = AnsiToString(r.Inhalt);
            switch (r.Status) {
            case 403: fehler = true, ErgebnisMeldung = Tr(u"Upload nicht möglich") + u": " + antwort; break;
            case 500: fehler = true, ErgebnisMeldung = Tr(u"ClubLog-Interner Fehler") + u": " + antwort; break;
            case 400: fehler = true, ErgebnisMeldung = Tr(u"Fehler im QSO") + u": " + antwort; break;
            case 200:
                // Status 200 alone does not mean the QSO was stored. A duplicate shows either in
                // the reason or as the body "Dupe" under the reason "OK", and both are reported as
                // errors, while a modified QSO counts as a success.
                if (r.Grund == u"QSO Duplicate")
                    fehler = true, ErgebnisMeldung = Tr(u"QSO bereits vorhanden") + u": " + antwort;
                else if (r.Grund == u"OK") {
                    if (Trim(antwort) == u"Dupe") fehler = true, ErgebnisMeldung = Tr(u"QSO bereits vorhanden") + u": " + antwort;
                    else ErgebnisMeldung = Tr(u"Eintrag ok");
                } else if (r.Grund == u"QSO Modified")
                    ErgebnisMeldung = Tr(u"Eintrag ok. Änderungen bei ClubLog") + u": " + antwort;
                else
                    ErgebnisMeldung = antwort;
                break;
            default: fehler = true, ErgebnisMeldung = Tr(u"Fehler") + u": " + antwort; break;
            }
        }
        ssProt(u"SQPrim Add ClubLog out " + String(fehler ? u"ja" : u"nein"));
    }
    return true;
}

TdbwebDCL::TdbwebDCL() {
    ewebexterndb = eExternWebDBDCL;
    Kuerzel = u"DCL";
    Name = u"DCL";
    NameVarianten = String();
    for (const char16_t* v : {u"DCL-Log", u"DCLLog", u"DCLNext", u"Wavelog", u"DARC-DCL", u"DARCDCL"}) NameVarianten += u"," + Tr(v);
    // Adds the bare host as a further name, "dcl.darc.de" for the default base.
    NameVarianten += u"," + OhneSchema(DCLBasis);
    Link = Adresse(u"dml/loggen.php?modus=Suchen");
}

// Replaces the scheme of DCLBasis with the one from the web settings, or with https when these do
// not exist. The parts are joined directly, so gethttps has to deliver the "://" as well.
String TdbwebDCL::Adresse(const String& pfad) {
    String h = OhneSchema(DCLBasis);
    while (!h.empty() && h.back() == u'/') h.pop_back();
    return (oWebSS ? WebSS().gethttps() : String(u"https://")) + h + u"/" + pfad;
}

// ---- page steps ---------------------------------------------------------------------------------

namespace {

String TempDatei(const String& name) {
    return IncludeTrailingPathDelimiter(oSetups ? Setups().DirTemp() : String()) + name;
}

// The month before this one, two digits ("12" in January).
String VormonatText() {
    // The month is taken in UTC, so around midnight it can differ from the local one. In March
    // tm_mon is 2, which gives "02".
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    const int m = tm.tm_mon == 0 ? 12 : tm.tm_mon;  // tm_mon counts from 0: the month before
    return (m < 10 ? u"0" : u"") + IntToStr(m);
}

}  // namespace

void TdbwebClubLog::AufrufLog(TdbProject* db, TObject* qkwebbrow) {
    auto* b = dynamic_cast<TqkWebbrow*>(qkwebbrow);
    if (!b) return;
    if (db) SetdbProjectFest(db);
    // The step is stored before navigating, so that it is already in place when WebBrowFkt is next
    // called.
    b->webbrowclick = WBC_CLUBLOG_LOGIN;
    b->NavigateTo(Adresse(u"loginform.php"));
}

// Normal path: the login form is submitted, the next page leads to inspector.php, and there last
// month is chosen, after which the step rests at WBC_NONE. Without a login form the middle step is
// skipped.
void TdbwebClubLog::WebBrowFkt(TWebDBBrowRec& t) {
    auto* b = dynamic_cast<TqkWebbrow*>(t.webbrow);
    if (!b) return;
    switch (b->webbrowclick) {
    case WBC_CLUBLOG_LOGIN: {
        bool done = false;
        LoginAusfuellen(*b, done);
        if (!done) {
            b->webbrowclick = WBC_CLUBLOG_LOGLASTMONTH;
            b->NavigateTo(Adresse(u"inspector.php"));
        }
        break;
    }
    case WBC_CLUBLOG_LOGSEITE:
        ssProt(u"ClubLog Logseite");
        b->webbrowclick = WBC_CLUBLOG_LOGLASTMONTH;
        b->NavigateTo(Adresse(u"inspector.php"));
        break;
    case WBC_CLUBLOG_LOGLASTMONTH: LetzterMonatWaehlen(*b); break;
    default: break;
    }
}

// Fills in and submits the login form and sets done only if the form was there. The project's Club
// Log call is preferred; if it is blank, the global call is used.
void TdbwebClubLog::LoginAusfuellen(TqkWebbrow& b, bool& done) {
    String name = dbProjectFest ? Trim(dbProjectFest->webdbcall(eExternWebDBClubLog)) : String();
    if (name.empty() && oSetups) name = Setups().GetGlobCall(false, false, nullptr);
    const String pw = dbProjectFest ? dbProjectFest->webdbpasswort(eExternWebDBClubLog) : String();
    // Parked while the form is being filled, so a WebBrowFkt call during that time would do
    // nothing.
    b.webbrowclick = WBC_NONE;
    done = false;
    ssProt(u"Login ClubLog in " + name + u"#" + String(pw.size(), u'*'));
    // The first form's fields, set as values (never spliced into a page script).
    if (b.anzFormsI() > 0 && b.FindeElementI(0, u"fEmail")) {
        b.SetElementTextI(0, u"fEmail", name, true, false);
        b.SetElementTextI(0, u"fPassword", pw, true, false);
        b.ClickElementI(0, u"submit", false, false);
        done = true;
        ssProt(u"Login ClubLog out ok");
    }
    // Set even when no form was found; the caller then overwrites it with the step for
    // inspector.php.
    b.webbrowclick = WBC_CLUBLOG_LOGSEITE;
}

void TdbwebClubLog::LetzterMonatWaehlen(TqkWebbrow& b) {
    b.SaveAsHTML(TempDatei(u"ccli2.txt"), nullptr);
    b.webbrowclick = WBC_NONE;
    // If the page has no such field nothing is submitted, and the sequence ends here because the
    // step is already WBC_NONE.
    if (b.anzFormsI() > 0 && b.FindeElementI(0, u"startmonth")) {
        b.SetElementTextI(0, u"startmonth", VormonatText(), true, false);
        b.ClickElementI(0, u"submit", false, false);
    }
}

void TdbwebDCL::AufrufLog(TdbProject* db, TObject* qkwebbrow) {
    auto* b = dynamic_cast<TqkWebbrow*>(qkwebbrow);
    if (!b) return;
    if (db) SetdbProjectFest(db);
    b->webbrowclick = WBC_DCL_LOGIN_LOG;
    b->NavigateTo(Adresse(u"public/index.php"));
}

// The step after the login depends on how it began: WBC_DCL_LOGIN_LOG leads on to the QSL page,
// WBC_DCL_LOGIN_ERGEBNIS to the job list. Both target pages end the sequence with WBC_NONE.
void TdbwebDCL::WebBrowFkt(TWebDBBrowRec& t) {
    auto* b = dynamic_cast<TqkWebbrow*>(t.webbrow);
    if (!b) return;
    const enumWebbrowclick s = b->webbrowclick;
    switch (s) {
    case WBC_DCL_LOGIN_LOG:
    case WBC_DCL_LOGIN_ERGEBNIS: {
        bool done = false;
        LoginAusfuellen(*b, done, s == WBC_DCL_LOGIN_LOG);
        if (!done) {
            b->webbrowclick = WBC_NONE;
            b->NavigateTo(Adresse(u"public/my_qsl.php?modus=DCL-QSL"));
        }
        break;
    }
    // Adresse carries the scheme of the web settings, so the pages open whatever the https choice.
    case WBC_DCL_LOGSEITE:
        b->webbrowclick = WBC_NONE;
        b->NavigateTo(Adresse(u"public/my_qsl.php?modus=DCL-QSL"));
        break;
    case WBC_DCL_UPLOADERGEBNIS:
        b->webbrowclick = WBC_NONE;
        b->NavigateTo(Adresse(u"public/job_list.php"));
        break;
    default: break;
    }
}

// Any first form on the page is taken as the login form, and done reports that it was submitted.
// Without a project, user and password are filled with empty strings. fuerLog selects the step
// that follows the login.
void TdbwebDCL::LoginAusfuellen(TqkWebbrow& b, bool& done, bool fuerLog) {
    b.SaveAsHTML(TempDatei(u"dclli.txt"), nullptr);
    b.webbrowclick = WBC_NONE;
    done = false;
    if (b.anzFormsI() > 0) {
        b.SetElementTextI(0, u"user", dbProjectFest ? dbProjectFest->webdbcall(eExternWebDBDCL) : String(), true, false);
        b.SetElementTextI(0, u"pass", dbProjectFest ? dbProjectFest->webdbpasswort(eExternWebDBDCL) : String(), true, false);
        b.ClickElementI(0, u"submit", false, false);
        done = true;
    }
    b.webbrowclick = fuerLog ? WBC_DCL_LOGSEITE : WBC_DCL_UPLOADERGEBNIS;
}
