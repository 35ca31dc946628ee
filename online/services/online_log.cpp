#include "online/services/online_log.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "online/services/dienst_hilfen.h"
#include "online/services/extern_fkt.h"
#include "online/services/web_qso_austausch.h"
#include "foundation/string_toolkit.h"
#include "online/web/web_ss.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/credentials.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"

#include <chrono>
#include <filesystem>

using namespace kv::detail;

String OnlineLogBasis;
String OnlineLogAnonymCall;
String OnlineLogAnonymLog;
String OnlineLogTestCalls;
String OnlineLogTestEndpunkt;

TOnlineLogFkt* oOnlineLogFkt = nullptr;
TOnlineLogFkt& OnlineLogFkt() { return Gestartet(oOnlineLogFkt, "TOnlineLogFkt"); }

namespace {

String Tr(const char16_t* s) { return Uebersetze(s); }

String TempOrdner() {
    String d = oSetups ? Setups().DirTemp() : String();
    if (d.empty()) d = Utf8ToString(std::filesystem::temp_directory_path().string());
    return IncludeTrailingPathDelimiter(d);
}

// A size limit on every answer of the portal.
constexpr size_t kOnlineLogMaxAntwort = size_t(8) << 20;

// The ADIF fields of one record of the online-log file (call, date, band, UTC) for the QSL-sent
// marking: the date as "yyyymmdd", the time as "hhmm".
String AdifAusSatz(const String& call, const String& datum, const String& band, const String& utc) {
    String d;
    for (Char c : datum)
        if (c >= u'0' && c <= u'9') d += c;
    if (datum.find(u'.') != String::npos && d.size() == 8) d = d.substr(4, 4) + d.substr(2, 2) + d.substr(0, 2);
    String t;
    for (Char c : utc)
        if (c >= u'0' && c <= u'9') t += c;
    auto f = [](const char16_t* n, const String& w) { return u"<" + String(n) + u":" + IntToStr(Integer(w.size())) + u">" + w; };
    return f(u"CALL", call) + f(u"QSO_DATE", d) + f(u"TIME_ON", t.substr(0, 4)) + f(u"BAND", band);
}

}  // namespace

TdbwebOnlineLog::TdbwebOnlineLog() {
    ewebexterndb = eExternWebDBOnlineLog;
    Kuerzel = u"Onlinelog";
    NameKurz = Tr(u"OnlineLog");
    Name = u"Korvane-" + NameKurz;
    NameVarianten = NameKurz;
    for (const char16_t* v : {u"online-Log", u"webLog", u"web-log", u"rozuvaz", u"webseite", u"weblogbuch"})
        NameVarianten += u"," + Tr(v);
    Link = Basis() + u"/mylog/mylog.htm";
    ui_.mitNachrichten = true;
}

void TdbwebOnlineLog::ssProt(const String& s, bool erzwingen) { DienstProt(s, erzwingen); }

String TdbwebOnlineLog::Basis() {
    String b = OnlineLogBasis;
    if (b.empty() && oSetups) b = Setups().DomainHTTPS(true, true);
    while (!b.empty() && b.back() == u'/') b.pop_back();
    return b;
}

String TdbwebOnlineLog::LoginPasswort(TdbProject* logbuch, bool anonym) {
    String pw;
    if (anonym) LookupPassword(kOnlineLogDienst, kOnlineLogAnonymKonto, pw);
    else if (logbuch) pw = logbuch->webdbpasswort(eExternWebDBOnlineLog);
    return pw;
}

TOnlineLogLogin TdbwebOnlineLog::LoginWerte(TdbProject* logbuch, const TLEOnlineLogAuto* arec, bool anonym,
                                            bool mitPasswort) {
    TOnlineLogLogin l;
    l.basis = Basis();
    if (arec) {
        l.nbea = arec->wl_bearbeiten_ ? u"0" : u"1";
        l.letzte = arec->wl_nurletzte_ ? u"0" : u"1";
    } else if (logbuch) {
        l.nbea = logbuch->OnlineLogbearbeiten() ? u"0" : u"1";
        l.letzte = logbuch->OnlineLognurletzte() ? u"0" : u"1";
    }
    if (arec) {
        l.call = Trim(arec->login.call);
        l.pwid = arec->login.pwid;
        l.logname = arec->login.logname;
    }
    if (l.call.empty() && logbuch) l.call = Trim(logbuch->webdbcall(eExternWebDBOnlineLog));
    if (l.call.empty() && oSetups) l.call = Setups().GetGlobCall(false, false, nullptr);
    if (l.pwid.empty() && logbuch && mitPasswort) l.pwid = logbuch->webdbpasswort(eExternWebDBOnlineLog);
    if (l.logname.empty() && logbuch) l.logname = logbuch->webdbspezial(eExternWebDBOnlineLog);
    if (l.logname.empty() && oProjecte && Projecte().aktProject) l.logname = Projecte().aktProject->Name();
    if (anonym) {
        l.call = OnlineLogAnonymCall;
        l.logname = OnlineLogAnonymLog;
        l.pwid.clear();
        if (mitPasswort) l.pwid = LoginPasswort(nullptr, true);
    }
    return l;
}

String TdbwebOnlineLog::LoginAdresse(const TOnlineLogLogin& l, const String& vonwo) {
    String u = l.basis + u"/mylog/login.htm?call=" + TWebSS::urlstr(l.call) + u"&pwid=" + TWebSS::urlstr(l.pwid) +
               u"&logname=" + TWebSS::urlstr(Trim(l.logname)) + u"&kv6=1&vonwo=" + TWebSS::urlstr(vonwo);
    if (!l.nbea.empty()) u += u"&nbea=" + TWebSS::urlstr(l.nbea);
    if (!l.letzte.empty()) u += u"&letzte=" + TWebSS::urlstr(l.letzte);
    return u;
}

String TdbwebOnlineLog::OhnePwid(const String& url) {
    String r = url;
    const size_t p = r.find(u"pwid=");
    if (p == String::npos) return r;
    const size_t von = p + 5;
    size_t bis = r.find(u'&', von);
    if (bis == String::npos) bis = r.size();
    return r.substr(0, von) + String(bis - von, u'*') + r.substr(bis);
}

bool TdbwebOnlineLog::Lies(TOnlineLogSitzung& s, const String& url, const String& datei, bool* antwortKam) {
    DeleteFile(datei);
    THttpAnfrage a;
    a.Adresse = url;
    a.ZeitMs = 60000;
    a.VerbindenMs = 15000;
    a.MaxBytes = kOnlineLogMaxAntwort;
    a.abbrechen = &s.abbrechen;
    a.ZielDatei = datei;
    a.Kekse = s.Kekse;
    const THttpAntwort r = WebWarteAuf(a, s.mitNachrichten && IsMainThread());
    if (antwortKam) *antwortKam = r.Uebertragen;
    return r.Ok && FileExists(datei);
}

bool TdbwebOnlineLog::Login(TdbProject* dbProjectFest, const TLEOnlineLogAuto* arec, bool anonym, const String& vonwo) {
    if (dbProjectFest) SetdbProjectFest(dbProjectFest);
    const TOnlineLogLogin l = LoginWerte(dbProjectFest ? dbProjectFest : this->dbProjectFest, arec, anonym);
    ui_.Ordner = TempOrdner();
    return LoginMit(ui_, l, vonwo);
}

bool TdbwebOnlineLog::LoginMit(TOnlineLogSitzung& s, const TOnlineLogLogin& l, const String& vonwo, bool* antwortKam) {
    if (antwortKam) *antwortKam = false;
    const String url = LoginAdresse(l, vonwo);
    if (!SichereAdresse(url)) {
        // The password id never goes out over a plain address.
        DienstProt(u"Login " + OhnePwid(url) + u" abgelehnt (keine sichere Adresse)", true);
        if (antwortKam) *antwortKam = true;  // nothing to try again
        if (IsMainThread() && oMessages)
            Messages().qkHinweis(Tr(u"OnlineLog"), Tr(u"Login"),
                                 Tr(u"Das Login wird nur über eine sichere Adresse (https) gesendet."), false);
        return false;
    }
    const String datei = s.Ordner + u"wlg.tmp";
    bool ok = Lies(s, url, datei, antwortKam);
    if (ok) {
        const std::vector<String> z = DateiZeilen(datei, 64 * 1024);
        ok = !z.empty() && z[0].find(u"---LOK---") != String::npos;
    }
    DienstProt(u"Login " + OhnePwid(url));
    return ok;
}

bool TdbwebOnlineLog::SendeQSOMit(TOnlineLogSitzung& s, const String& basis, const String& eigenerCall,
                                  enumExternSenden mode, const String& sqso, bool anonym, bool* antwortKam) {
    if (antwortKam) *antwortKam = false;
    String url;
    if (InListe(OnlineLogTestCalls, eigenerCall) && !OnlineLogTestEndpunkt.empty())
        url = OnlineLogTestEndpunkt + TWebSS::urlstr(sqso);
    else {
        String seite;
        switch (mode) {
        case eExternSendenAddEingabe:
        case eExternSendenAddImportEinzeln:
        case eExternSendenAddImportOL: seite = u"mylog/addQSO.htm"; break;
        case eExternSendenChange: seite = u"mylog/changeQSO.htm"; break;
        case eExternSendenDelete:
        case eExternSendenDeleteOL: seite = u"mylog/deleteQSO.htm"; break;
        default: return false;
        }
        url = basis + u"/" + seite + u"?QSO=" + TWebSS::urlstr(sqso);
    }
    DienstProt(u"SendeQSO in " + sqso);
    const String antwort = s.Ordner + u"ONLINELOGUL.TXT";
    const String pro = s.Ordner + u"ONLINELOGUL.PRO";
    const bool ok = Lies(s, url, antwort, antwortKam);
    const String heute = HeuteUTCText();
    if (ok && (mode == eExternSendenAddEingabe || mode == eExternSendenAddImportEinzeln) && !anonym) {
        if (FileExists(antwort)) {
            if (DateiGroesse(pro) > 100000) DeleteFile(pro);
            std::vector<String> zeilen{heute + u" " + sqso};
            for (const String& z : DateiZeilen(antwort, 1 << 20)) zeilen.push_back(heute + u" " + z);
            HaengeAn(pro, zeilen);
        } else
            HaengeAn(pro, {heute + u" AF:" + sqso});
    } else
        HaengeAn(pro, {heute + u" SF:" + sqso});
    DienstProt(u"SendeQSO out " + String(ok ? u"ja" : u"nein") + u" " + sqso);
    return ok;
}

bool TdbwebOnlineLog::SendeQSO(enumExternSenden mode, const String& sqso, bool anonym) {
    ui_.Ordner = TempOrdner();
    return SendeQSOMit(ui_, Basis(), oSetups ? Setups().GetGlobCall(false, false, nullptr) : String(), mode, sqso, anonym);
}

String TdbwebOnlineLog::SendeQSO_Info(const String& sqso, String& info) {
    info.clear();
    if (!SendeQSO(eExternSendenAddEingabe, sqso, false)) return String();
    String r = u"???";
    const std::vector<String> z = DateiZeilen(ui_.Ordner + u"ONLINELOGUL.TXT", 1 << 20);
    if (!z.empty() && z[0].find(u"gespeichert") != String::npos) r = Tr(u"ok");
    for (const String& l : z) {
        if (l.find(u"Fehler") != String::npos) r = Tr(u"Fehler");
        if (l.find(u"Hinweis") != String::npos) r = Tr(u"Hinweis");
        if (!l.empty() && l[0] != u'<') {
            const size_t p = l.find(u';');
            info += p == String::npos ? String() : l.substr(p + 1);
        }
    }
    return r;
}

String TdbwebOnlineLog::AdiDatei(const String& logbuchname) {
    String d = oSetups ? Setups().getDirs()->DirImport : String();
    return IncludeTrailingPathDelimiter(d) + u"onlinelog_" + Strings().Konvert2Filename(logbuchname) + u".adi";
}

Integer TdbwebOnlineLog::loadadi(TdbProject* dbProjectFest, bool komplett) {
    WebSpur(u"TdbwebOnlineLog.loadadi in", 1);
    const String url = Basis() + u"/" + (komplett ? u"mylog/getQSOalle.htm" : u"mylog/getQSO.htm");
    const String datei = AdiDatei(dbProjectFest ? dbProjectFest->Name() : String());
    Integer r = 0;
    if (Lies(ui_, url, datei)) {
        const std::vector<String> z = DateiZeilen(datei, 64 * 1024);
        if (z.empty() || DateiGroesse(datei) <= 0) r = 0;
        else if (z[0].find(u"<title>404") != String::npos) r = 2;
        else if (z[0].find(u"ADIF 2 Export from Korvane OnlineLog") != String::npos ||
                 z[0].find(u"ADIF 2 Export from Korvane WebLog") != String::npos)
            r = 1;
        else r = 3;
    }
    WebSpur(u"TdbwebOnlineLog.loadadi out", 2);
    return r;
}

String TdbwebOnlineLog::CloudAdresse(const String& basis, Integer abfragezeit, const String& letztenummer) {
    bool zahl = !letztenummer.empty();
    for (Char c : letztenummer) zahl = zahl && c >= u'0' && c <= u'9';
    if (zahl) return basis + u"/mylog/getCloudQSOs.htm?n=" + letztenummer + u"&z=15";
    return basis + u"/mylog/getCloudQSOs.htm?z=" + IntToStr(abfragezeit <= 0 ? 1 : abfragezeit);
}

bool TdbwebOnlineLog::GetClusterCloudQSOsMit(TOnlineLogSitzung& s, const String& basis, Integer abfragezeit,
                                             const String& letztenummer, String& filename) {
    filename = s.Ordner + u"CLUSTERCLOUD.TXT";
    return Lies(s, CloudAdresse(basis, abfragezeit, letztenummer), filename);
}

// ---------------------------------------------------------------- TOnlineLogFkt

bool TOnlineLogFkt::loadadi_(TdbProject* dbProjectFest, bool& OnlineLogabbruch) {
    WebSpur(u"TOnlineLogFkt.loadadi_ in", 1);
    const bool komplett = Messages().qkJaNeinFrage(
        Tr(u"OnlineLog"), Tr(u"Import aus dem OnlineLog"),
        Tr(u"Soll das gesamte OnlineLog importiert werden?") + u"\r\n" +
            Tr(u"Bei Ja kann der Vorgang einige Minuten dauern, bei Nein werden nur QSOs importiert, die auf der "
               u"Webseite manuell in das OnlineLog eingetragen wurden."),
        false);
    auto* c = dynamic_cast<TdbwebOnlineLog*>(WebQSOAustauschOnlineLog());
    const Integer r = c ? c->loadadi(dbProjectFest, komplett) : 0;
    WebSpur(u"TOnlineLogFkt.loadadi_ out", 2);
    if (OnlineLogabbruch) return false;
    if (r == 0) Messages().qkFehler(Tr(u"OnlineLog-ADI-Datei kann nicht aus dem Internet geladen werden."));
    else if (r == 2) Messages().qkFehler(Tr(u"Server-Fehler: Server konnte die Datei nicht bereitstellen."));
    else if (r == 3) Messages().qkFehler(Tr(u"Kennung in OnlineLog-Datei nicht erkannt."));
    return r == 1;
}

String TOnlineLogFkt::ExportDatei(const String& logbuchname) {
    String d = oSetups ? Setups().getDirs()->DirExport : String();
    return IncludeTrailingPathDelimiter(d) + u"onlinelog_" + Strings().Konvert2Filename(logbuchname) + u".csv";
}

Integer TOnlineLogFkt::DoExport(TdbProject* dbProjectFest, PFortschrittExport OnExportFortschritt,
                                const PFortschrittOnlineLog& OnFortschritt, bool ExportMitWebbrowser, bool& inExport,
                                bool& Exportabbruchangefordert, bool& OnlineLogabbruch, bool vonwebQSOAustausch,
                                enumExportWas ausLog, bool keinDL) {
    auto melde = [&](enumOnlineLogFortschritt m, Integer akt, Integer ges, const String& z) {
        if (OnFortschritt) OnFortschritt(m, akt, ges, z, OnlineLogabbruch);
    };
    DienstProt(u"OnlineLogFkt Export in");
    const enumExtern ziel = ExportMitWebbrowser ? eExternOnlineLogWeb : eExternOnlineLogApi;
    inExport = true;
    Exportabbruchangefordert = false;
    Integer n = 0;
    // The direct way marks each QSO only when the portal took it (below); the file way keeps the
    // export writer's marking.
    bool markieren = ExportMitWebbrowser;
    const bool markierenDirekt = !ExportMitWebbrowser && oSetups && Setups().getWeitere()->ExportmitQSL[3];
    try {
        n = ProgrammFkt().StartLogExportExtern(dbProjectFest, ausLog, ziel, markieren, vonwebQSOAustausch, nullptr,
                                               OnExportFortschritt, keinDL);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"OnlineLogFkt DoExport");
        n = 0;
    }
    inExport = false;
    if (n <= 0) {
        if (!vonwebQSOAustausch)
            Messages().qkHinweis(Tr(u"Export"), Tr(u"keine QSO"), Tr(u"Es wurden keine QSOs im angegebenen Zeitraum exportiert."),
                                 false);
        melde(eOnlineLogFExportEnde0, 0, 0, String());
        DienstProt(u"OnlineLogFkt Export out1 " + IntToStr(n));
        return n;
    }
    if (n > 10 && !ExportMitWebbrowser) {
        Messages().qkHinweis(Tr(u"OnlineLog"), Tr(u"Mehr als 10 QSO"),
                             Tr(u"Bei mehr als 10 zu versendenden QSOs aktivieren Sie die Option \"ADIF-Datei direkt senden\"."),
                             false);
        DienstProt(u"OnlineLogFkt Export out2 " + IntToStr(n));
        return n;
    }
    auto* c = dynamic_cast<TdbwebOnlineLog*>(WebQSOAustauschOnlineLog());
    if (ExportMitWebbrowser) {
        Messages().qkWeiter(Tr(u"OnlineLog"), Tr(u"Export"),
                            Tr(u"Korvane startet jetzt den Webbrowser, um die erstellte Datei hochzuladen."), false);
        melde(eOnlineLogFExportImWebbrow, 0, 0, String());
        // The user logs in on the page himself: the program's log-in stays out of the address.
        OeffneAdresse(TdbwebOnlineLog::Basis() + u"/mylog/importQSODatei.htm?lang=eng");
    } else if (!c || !c->Login(dbProjectFest, nullptr, false, u"OLFfkt.DoExport")) {
        Messages().qkHinweis(Tr(u"OnlineLog"), Tr(u"Export"), Tr(u"Login fehlgeschlagen"), false);
    } else {
        const std::vector<String> zeilen = DateiZeilen(ExportDatei(dbProjectFest ? dbProjectFest->Name() : String()));
        std::vector<String> saetze;
        for (const String& z : zeilen)
            if (!Trim(z).empty()) saetze.push_back(z);
        const Integer anz = Integer(saetze.size());
        melde(eOnlineLogFExportDirektStart, 0, anz, String());
        const auto start = std::chrono::steady_clock::now();
        Integer eingetragen = 0;
        for (Integer i = 0; i < anz; ++i) {
            const double vergangen = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const Integer rest = Integer(vergangen * (anz - i - 1) / (i + 1));
            const String sek = IntToStr(rest % 60);
            melde(eOnlineLogFExportDirektProgress1, i + 1, anz,
                  Tr(u"verbleibende Zeit:") + u" " + IntToStr(rest / 60) + u":" + (sek.size() < 2 ? u"0" + sek : sek) +
                      u" min");
            if (OnlineLogabbruch) break;
            const String& satz = saetze[size_t(i)];
            auto feld = [&satz](int nr) {
                size_t von = 0;
                for (int k = 1; k < nr && von != String::npos; ++k) {
                    von = satz.find(u';', von);
                    if (von != String::npos) ++von;
                }
                if (von == String::npos) return String();
                const size_t bis = satz.find(u';', von);
                return satz.substr(von, bis == String::npos ? String::npos : bis - von);
            };
            String info;
            const String erg = c->SendeQSO_Info(satz, info);
            String status, detail;
            if (!erg.empty()) {
                status = erg;
                detail = info;
                const bool ok = erg != Tr(u"Fehler") || info.find(u"QSO bereits gesendet") != String::npos;
                if (ok) {
                    ++eingetragen;
                    if (dbProjectFest && markierenDirekt)
                        ExternFkt().SetzeQSLsPrim(dbProjectFest, AdifAusSatz(feld(1), feld(2), feld(3), feld(5)),
                                                  eExternWebDBOnlineLog);
                }
            } else {
                status = Tr(u"Fehler");
                detail = Tr(u"Senden fehlgeschlagen") + u" (" + Tr(u"keine Antwort") + u")";
            }
            melde(eOnlineLogFExportDirektProgress2, i + 1, anz,
                  status + u";" + feld(1) + u";" + feld(2) + u";" + feld(3) + u";" + detail + u";" + IntToStr(i + 1) +
                      u" von " + IntToStr(anz) + u" ," + Tr(u"davon") + u" " + IntToStr(eingetragen) + u" " +
                      Tr(u"eingetragen"));
        }
    }
    if (!ExportMitWebbrowser) melde(eOnlineLogFExportEnde, 0, 0, String());
    if (!vonwebQSOAustausch) Messages().qkHinweis(Tr(u"OnlineLog"), Tr(u"Export"), Tr(u"Der Export ist beendet."), false);
    DienstProt(u"OnlineLogFkt Export out3 " + IntToStr(n));
    return n;
}
