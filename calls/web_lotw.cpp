#include "calls/web_lotw.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "tables/projects/project.h"

#include <chrono>
#include <cstdio>

String WebLotWBasis = u"https://lotw.arrl.org";
String WebLotWMitgliedBasis = u"http://www.hb9bza.net";

namespace {

String Ohne(String s) {
    while (!s.empty() && s.back() == u'/') s.pop_back();
    return s;
}

// The password leaves only over https, or to this machine itself.
bool DarfPasswortSenden(const String& basis) {
    const String b = AnsiLowerCase(basis);
    return b.rfind(u"https://", 0) == 0 || b.rfind(u"http://127.0.0.1", 0) == 0 || b.rfind(u"http://localhost", 0) == 0;
}

}  // namespace

TdbwebLotW::TdbwebLotW() {
    ewebexterndb = eExternWebDBLotW;
    Kuerzel = u"Lotw";
    Name = u"LotW";
    String host = Ohne(WebLotWBasis);
    if (const size_t p = host.find(u"://"); p != String::npos) host = host.substr(p + 3);
    NameVarianten = NameKurz;
    for (const String& v : {Uebersetze(u"lotw-Log"), Uebersetze(u"lotwLog"), Uebersetze(host), Uebersetze(u"arrllotw"),
                            Uebersetze(u"www." + host), Uebersetze(u"https://" + host), Uebersetze(u"logbookoftheworld")})
        NameVarianten += u"," + v;
    Link = Ohne(WebLotWBasis) + u"/lotwuser/default";
}

String TdbwebLotW::SeitDatum(const String& s) {
    if (s.size() < 10) return u"2000-01-01";
    // The report check stores "yyyy-mm-dd"; older logbooks hold "dd.mm.yyyy".
    if (s[4] == u'-' && s[7] == u'-') return s.substr(0, 10);
    return s.substr(6, 4) + u"-" + s.substr(3, 2) + u"-" + s.substr(0, 2);
}

String TdbwebLotW::ReportAdresse(const String& login, const String& passwort, const String& stationcall, const String& since) {
    String a = Ohne(WebLotWBasis) + u"/lotwuser/lotwreport.adi" + u"?login=" + TWebSS::htmlstr(Trim(login)) +
               u"&password=" + TWebSS::htmlstr(Trim(passwort)) + u"&qso_query=1&qso_qslsince=" + since +
               u"&qso_qsldetail=yes";
    if (!stationcall.empty()) a += u"&qso_owncall=" + StringReplace(stationcall, u"/", u"%2F", rfReplaceAll);
    return a;
}

String TdbwebLotW::ReportDatei(const String& logbuchname) {
    String n = logbuchname;
    for (Char& c : n)
        if (c == u'/' || c == u'\\' || c == u':') c = u'_';
    String d = Setups().getDirs()->DirImport;
    if (!d.empty() && d.back() != u'/') d += u'/';
    return d + u"lotw_" + n + u".adi";
}

String TdbwebLotW::EinenMonatZurueck(int jahr, int monat, int tag) {
    using namespace std::chrono;
    const year_month vorher = year{jahr} / month{unsigned(monat)} - months{1};
    const int basis = tag > 28 ? 28 : tag;
    sys_days d = sys_days{vorher / day{unsigned(basis)}} + days{tag > 28 ? tag - 28 : 0};
    const year_month_day r{d};
    char b[16];
    std::snprintf(b, sizeof b, "%04d-%02u-%02u", int(r.year()), unsigned(r.month()), unsigned(r.day()));
    return Utf8ToString(b);
}

bool TdbwebLotW::LadeLotwReport(TdbProject* db, const String& lotwqsosince, bool asynchron, TdbWeb_FertigProc FertigProc) {
    WebSpur(u"TdbwebLotW.LadeLotwReportSynchron in", 1);
    if (!LastResultLadeReport) {
        WebSpur(u"TdbwebLotW.LadeLotwReportSynchron out (Ladefehler)", 2);
        return false;
    }
    dbProjectFest = db;
    if (!db || !DarfPasswortSenden(WebLotWBasis)) {
        LastResultLadeReport = false;
        ssProt(u"WebLotW_R kein https");
        WebSpur(u"TdbwebLotW.LadeLotwReport out", 2);
        if (asynchron && FertigProc) FertigProc();
        return false;
    }
    const String adresse = ReportAdresse(db->webdbspezial(eExternWebDBLotW), db->webdbpasswort(eExternWebDBLotW),
                                         Trim(db->webdbcall(eExternWebDBLotW)), SeitDatum(lotwqsosince));
    const String datei = ReportDatei(db->Name());
    if (asynchron) {
        const bool ok = GetDateiAsynchron(adresse, datei, FertigProc, eAsyncNrImport, 240000);
        if (!ok) {
            LastResultLadeReport = false;
            if (FertigProc) FertigProc();
        }
        return ok;
    }
    const bool ok = GetDateiDirekt(adresse, datei, eWebGetDateiDirektRead, 240000, true);
    if (ok) {
        if (FertigProc) FertigProc();
    } else {
        LastResultLadeReport = false;
    }
    WebSpur(u"TdbwebLotW.LadeLotwReport out", 2);
    return ok;
}

void TdbwebLotW::GetMemberListe(TdbWeb_FertigProc FertigProc) {
    const String adresse = Ohne(WebLotWMitgliedBasis) + u"/lotw/lotw1.txt";
    const String datei = TempDatei(u"lotwm.txt");
    if (Setups().getExtern()->Callbook.alteversion) {
        GetDateiDirekt(adresse, datei, eWebGetDateiDirektURL, 0, true);
        if (FertigProc) FertigProc();
        return;
    }
    GetDateiAsynchron(adresse, datei, std::move(FertigProc), eAsyncNrLotWMember, 1000);
}
