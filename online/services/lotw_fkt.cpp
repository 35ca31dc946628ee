/*
 * Signs the exported QSOs of a logbook with the external TQSL program, hands the signed file to
 * the browser or the mail program, and evaluates downloaded LotW reports. An export writes the
 * ADIF file, starts the signer and returns; a timer then waits for the signed file, passes it on
 * and reports through the stored completion callback. Logbook pointer, file name, flags and
 * callbacks of a run live in the TLotWFkt object, so laeuft_ turns a second export away while the
 * timer is waiting.
 */
#include "online/services/lotw_fkt.h"

#include "calls/web_lotw.h"
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/system_dialogs.h"
#include "foundation/string_toolkit.h"
#include "online/services/dienst_hilfen.h"
#include "online/web/web_ss.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/vcl/extctrls.h"
#include "core/settings/setup_services.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_tabelle.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

using namespace kv::detail;

String LotWWebServer = u"lotw.arrl.org";
String LotWUploadMail;
// An own call found in this list turns the export into a dry run: the signer is not started, but
// the timer and the hand-over to browser or mail still follow.
String LotWTestCalls;

TLotWFkt* oLotWFkt = nullptr;
TLotWFkt& LotWFkt() { return Gestartet(oLotWFkt, "TLotWFkt"); }

namespace {

String Tr(const char16_t* s) { return Uebersetze(s); }

// Steady clock, so that setting the system time during a run neither shortens nor prolongs the
// waits in Tick.
long long JetztMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

String Ordner(const String& s) { return IncludeTrailingPathDelimiter(s); }

}  // namespace

TLotWFkt::TLotWFkt() = default;
TLotWFkt::~TLotWFkt() = default;

String TLotWFkt::LogbuchTeil(TdbProject* logbuch) { return Strings().Konvert2Filename(logbuch ? logbuch->Name() : String()); }

// The setup view is passed on only when the logbook is the active one and the hook is set; in
// every other case GetGlobCall gets nullptr. The result therefore depends on which logbook is
// active at the moment of the call.
String TLotWFkt::CallTeil(TdbProject* logbuch) {
    // With the operating prefix and, for the active logbook, its deviating own call.
    const ISetupProjekt* sicht = logbuch && oProjecte && logbuch == Projecte().aktProject && SetupHooks().AktProjekt
                                     ? SetupHooks().AktProjekt()
                                     : nullptr;
    return Strings().Konvert2Filename(Setups().GetGlobCall(true, false, sicht));
}

// The file the signer reads. With the call part ABC and the logbook part Home the name is
// lotw_ABC_LB_Home.adi in the export folder.
String TLotWFkt::AdiDatei(TdbProject* logbuch) {
    return Ordner(Setups().getDirs()->DirExport) + u"lotw_" + CallTeil(logbuch) + u"_LB_" + LogbuchTeil(logbuch) + u".adi";
}

// Same folder and stem as AdiDatei, only the extension differs. The signer gets no output name in
// its arguments, so this has to stay the name it derives from the ADIF file; otherwise Tick waits
// in vain.
String TLotWFkt::TQ8Datei(TdbProject* logbuch) {
    return Ordner(Setups().getDirs()->DirExport) + u"lotw_" + CallTeil(logbuch) + u"_LB_" + LogbuchTeil(logbuch) + u".tq8";
}

// ---------------------------------------------------------------- report check

bool TLotWFkt::checkadi(TdbProject* dbProjectFest, String& lotwqsosinceneu) {
    WebSpur(u"TLotWFkt.checkadi in", 1);
    lotwqsosinceneu.clear();
    const String datei = TdbwebLotW::ReportDatei(dbProjectFest ? dbProjectFest->Name() : String());
    // Every return below goes through this helper, which keeps the "in" and "out" trace lines
    // paired.
    auto aus = [](bool r) {
        WebSpur(u"TLotWFkt.checkadi out", 2);
        return r;
    };
    if (!FileExists(datei)) {
        Messages().qkFehler(Tr(u"LotW-ADI-Datei wurde nicht im Import-Verzeichnis von Korvane gefunden.") + u" (" + datei + u")" +
                            u"\r\n" + Tr(u"Evtl. keine Internetverbindung zu LotW."));
        return aus(false);
    }
    const std::vector<String> z = DateiZeilen(datei, size_t(256) << 20);
    if (z.empty()) {
        Messages().qkFehler(Tr(u"LotW-ADI-Datei kann nicht aus dem Internet geladen werden."));
        return aus(false);
    }
    const String marke = u"<APP_LoTW_LASTQSL:";
    // Takes the first usable date and stops there. "<APP_LoTW_LASTQSL:19>2024-03-15 12:34:56" is
    // cut behind the ">" and at the blank to "2024-03-15", which gives year 2024, month 3, day 15
    // and the result "2024-03-14". Entries that are too short or hold no valid date are skipped;
    // if none fits, lotwqsosinceneu stays empty.
    for (const String& l : z) {
        const size_t p = l.find(marke);
        if (p == String::npos) continue;
        String w = l.substr(p + marke.size());
        const size_t g = w.find(u'>');
        w = Trim(g == String::npos ? String() : w.substr(g + 1));
        if (const size_t b = w.find(u' '); b != String::npos) w = w.substr(0, b);
        // The fixed positions below need the ten characters of yyyy-mm-dd.
        if (w.size() < 10) continue;
        const Integer j = StrToIntDef(w.substr(0, 4), 0), m = StrToIntDef(w.substr(5, 2), 0), t = StrToIntDef(w.substr(8, 2), 0);
        if (!Dates().ValidDate(t, m, j)) continue;
        const Integer tag = Dates().DMYtoDate(t, m, j);
        if (tag <= 0) continue;
        // One day earlier than the last confirmation, so that a query starting from this date
        // includes that day completely.
        lotwqsosinceneu = Dates().DateToDateString(tag - 1, u"yyyy-mm-dd");
        // Without a logbook the date goes back to the caller only.
        if (dbProjectFest) {
            dbProjectFest->setwebdbqsosince(eExternWebDBLotW, lotwqsosinceneu);
            dbProjectFest->Change(eDBChangeStd, u"LotWFkt.checkadi");
        }
        break;
    }
    for (const String& l : z)
        if (l.find(u"<title>404") != String::npos) {
            Messages().qkFehler(Tr(u"Server-Fehler: Server konnte die Datei nicht bereitstellen."));
            return aus(false);
        }
    // Only the first six lines are searched for these messages, so the same words further down in
    // a report do not count as a server error.
    for (size_t i = 0; i < z.size() && i < 6; ++i) {
        if (z[i].find(u"Too many users") != String::npos) {
            Messages().qkFehler(Tr(u"Server-Fehler: Zur Zeit sind bei LotW zu viele Nutzer eingeloggt."));
            return aus(false);
        }
        if (z[i].find(u"temporarily not") != String::npos) {
            Messages().qkFehler(Tr(u"Server-Fehler: Zur Zeit kann LotW keine Anfragen entgegennehmen."));
            return aus(false);
        }
    }
    // The title line is what identifies a real report; it may stand in any line.
    for (const String& l : z)
        if (l.find(u"ARRL Logbook of the World Status Report") != String::npos) return aus(true);
    // An error page of the service: kept as ".htm" and shown as text, never opened from the disk.
    const String htm = ChangeFileExt(datei, u".htm");
    // Frees the name from an earlier error page before the rename.
    DeleteFile(htm);
    RenameFile(datei, htm);
    String text;
    // The loop stops adding lines once 4000 characters are reached; the last line may overshoot,
    // hence the additional cut in the message.
    for (size_t i = 0; i < z.size() && text.size() < 4000; ++i) text += z[i] + u"\r\n";
    Messages().qkFehler(Tr(u"Kennung in LotW-ADI-Datei nicht erkannt.") + u"\r\n" + text.substr(0, 4000));
    return aus(false);
}

// ---------------------------------------------------------------- export and signing

String TLotWFkt::SignerProgramm() {
    const String ordner = oSetups ? Setups().getExtern()->Programme.LotWTQSLPfad : String();
    if (!ordner.empty()) {
        const String p = IncludeTrailingPathDelimiter(ordner) + u"tqsl";
        return FileExists(p) ? p : String();
    }
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "";
    size_t von = 0;
    // "<=" also lets the last entry through. For "/usr/bin:/opt/x" (15 characters) von takes the
    // values 0 and 9, then 16 ends the loop. Empty entries are skipped.
    while (von <= rest.size()) {
        size_t bis = rest.find(':', von);
        if (bis == std::string::npos) bis = rest.size();
        const std::string d = rest.substr(von, bis - von);
        if (!d.empty()) {
            // With the error code, an unreadable or missing folder counts as no match instead of
            // throwing.
            std::error_code ec;
            const std::filesystem::path p = std::filesystem::path(d) / "tqsl";
            if (std::filesystem::is_regular_file(p, ec)) return Utf8ToString(p.string());
        }
        von = bis + 1;
    }
    return String();
}

// Kept as separate arguments, so a station location containing blanks remains one value. -d
// suppresses the date range dialog and -x makes the program exit after processing, which an
// unattended run needs.
std::vector<String> TLotWFkt::SignerArgumente(const String& location, const String& adi, const String& fehlerdatei) {
    return {u"-l", location, u"-d", adi, u"-x", u"-t", fehlerdatei};
}

void TLotWFkt::Melde(enumLotWFortschritt m) {
    bool ab = false;
    if (fortschritt_) fortschritt_(m, 0, 0, ab);
}

// Returns the number of exported QSOs as soon as signing has started, not when it is finished; the
// outcome reaches `fertig` later. With 12 QSOs the call returns 12 at once, and `fertig` then gets
// 12 after a successful hand-over or -2 after a failure. If nothing was exported, `fertig` runs
// before the return.
Integer TLotWFkt::DoExportPrim(bool VonWebQSOAustausch, bool still, PFortschrittLotW OnFortschritt,
                               PFortschrittExport OnExportFortschritt, bool& InExport, TdbProject* dbProjectFest,
                               enumExportWas was, TdbQSO* EinQSO, std::function<void(Integer)> fertig) {
    DienstProt(u"LOTW ExportP in");
    // Checked before any member is touched, so the callbacks of the running export stay in place.
    if (laeuft_) {
        // One signing run at a time: the second gets no export now.
        DienstProt(u"LOTW ExportP out (laeuft)");
        if (fertig) fertig(-2);
        return -2;
    }
    fortschritt_ = std::move(OnFortschritt);
    Melde(eLotWFExportStart);
    InExport = true;
    Integer n = 0;
    bool eqsl = false;
    try {
        n = ProgrammFkt().StartLogExportExtern(dbProjectFest, was, eExternLotw, eqsl, VonWebQSOAustausch, EinQSO,
                                               std::move(OnExportFortschritt), false);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLotWFkt.DoExportPrim");
        n = 0;
    }
    // Covers the ADIF export alone and is also reset after a caught exception; it is already false
    // while the signer works.
    InExport = false;
    if (n > 0) {
        DienstProt(u"LOTW ExportP 1");
        // Has to be set before the signing starts, because wandle_in_tq8_und_upload calls Ende
        // itself when it fails. For the same reason the failure branch below returns -2 without
        // calling `fertig` again.
        fertig_ = [this, n, fertig = std::move(fertig), VonWebQSOAustausch](Integer ok) {
            if (!VonWebQSOAustausch) Melde(eLotWFExportEnde);
            DienstProt(u"LOTW ExportP out");
            if (fertig) fertig(ok > 0 ? n : -2);
        };
        if (!wandle_in_tq8_und_upload(dbProjectFest, VonWebQSOAustausch, still, n)) return -2;
        return n;
    }
    if (n == 0 && !VonWebQSOAustausch)
        Messages().qkHinweis(Tr(u"Export"), Tr(u"keine QSO"), Tr(u"Es wurden keine QSOs im angegebenen Zeitraum exportiert."), false);
    Melde(eLotWFExportEnde0);
    if (fertig) fertig(n);
    return n;
}

// True means that the signer was started or a dry run began, and the timer takes over. Before each
// false, Ende(-1) has already informed the caller's callback. The logbook is kept as a plain
// pointer and used again in VerschickeTQ8Datei, so it must live until the callback has run.
bool TLotWFkt::wandle_in_tq8_und_upload(TdbProject* dbProjectFest, bool vonwebQSOAustausch, bool still, Integer exportiert) {
    logbuch_ = dbProjectFest;
    still_ = still;
    vonweb_ = vonwebQSOAustausch;
    exportiert_ = exportiert;
    Melde(eLotWFExportTQ8Start);
    dryrun_ = InListe(LotWTestCalls, Setups().GetGlobCall(false, false, nullptr));
    const String programm = SignerProgramm();
    if (programm.empty() && !dryrun_) {
        Messages().qkHinweis(Tr(u"LotW-Export"), Tr(u"TQSL.EXE nicht gefunden."),
                             Tr(u"LotW benötigt TQ8-Dateien. Diese werden von TQSL.EXE erstellt. Diese EXE-Datei kann von der "
                                u"LotW-Seite geladen werden."),
                             false);
        Melde(eLotWFExportTQ8KeineEXE);
        Ende(-1);
        return false;
    }
    // Worked out once and kept: the name depends on the active logbook, which may change before
    // the timer looks for the file.
    tq8datei_ = TQ8Datei(dbProjectFest);
    DeleteFile(tq8datei_);  // only this run's signed file
    String location = dbProjectFest ? dbProjectFest->lotwtqsllocation() : String();
    // A logbook without a station location of its own uses its LotW call as the location name.
    if (location.empty() && dbProjectFest) location = dbProjectFest->webdbcall(eExternWebDBLotW);
    const std::vector<String> args =
        SignerArgumente(location, AdiDatei(dbProjectFest), IncludeTrailingPathDelimiter(Setups().DirTemp()) + u"lotwerr.txt");
    // This joined line is for the logs only; the program is started with the separate arguments.
    String zeile = programm;
    for (const String& a : args) zeile += u" " + a;
    DienstProt(u"LotW TQ8 " + zeile);
    WebSpur(u"TLotWFkt.wandle_in_tq8_und_upload ExecuteTQSL " + zeile + u" in", 1);
    bool gestartet = dryrun_;
    if (!dryrun_) {
        String fehler;
        gestartet = kv::sys::StarteProgrammBeobachtet(programm, args, ExtractFilePath(programm), wache_, &fehler);
    }
    WebSpur(u"TLotWFkt.wandle_in_tq8_und_upload ExecuteTQSL " + zeile + u" out", 2);
    DienstProt(u"LotW TQ8H " + String(gestartet ? u"33" : u"0"));
    if (!gestartet) {
        if (!still_ && !vonweb_)
            Messages().qkHinweis(Tr(u"LotW-Export"), Tr(u"Fehler bei TQ8-Konvertierung."),
                                 Tr(u"Bei der Ausführung der Datei TQSL.EXE ist ein Fehler aufgetreten."), false);
        Melde(eLotWFExportTQ8Fehler);
        Ende(-1);
        return false;
    }
    laeuft_ = true;
    phase_ = 0;
    phaseStart_ = JetztMs();
    // The timer is created with the first run and reused afterwards.
    if (!timer_) {
        timer_ = std::make_unique<TTimer>();
        timer_->OnTimer = [this](TObject*) { Tick(); };
    }
    timer_->SetInterval(Cardinal(TickMs));
    timer_->SetEnabled(true);
    return true;
}

// Works in two phases. Phase 0 ends when the signed file has content or the waiting time is over;
// phase 1 lets a further delay pass, since a file with content may still be being written. A
// timeout takes the same way, and VerschickeTQ8Datei then notices the missing file. A dry run
// without a file thus ends a little after 11 seconds (10000 ms plus 1000 ms).
void TLotWFkt::Tick() {
    const long long jetzt = JetztMs();
    const long long warte = dryrun_ ? 10000 : WarteMs, nachlauf = dryrun_ ? 1000 : NachlaufMs;
    if (phase_ == 0) {
        const long long groesse = DateiGroesse(tq8datei_);
        if (groesse > 0 || jetzt - phaseStart_ > warte) {
            phase_ = 1;
            phaseStart_ = jetzt;
        }
        return;
    }
    if (jetzt - phaseStart_ <= nachlauf) return;
    // Stopped before the hand-over, so that no further tick starts a second one while a message
    // box is open there.
    timer_->SetEnabled(false);
    laeuft_ = false;
    Ende(VerschickeTQ8Datei() ? 1 : -1);
}

// The callback is moved out and the member cleared before the call, and laeuft_ is false by then.
// The callback may therefore start a new export, whose own fertig_ is not overwritten here.
void TLotWFkt::Ende(Integer ergebnis) {
    laeuft_ = false;
    auto f = std::move(fertig_);
    fertig_ = nullptr;
    if (f) f(ergebnis);
}

// The logbook's setting decides between browser and mail program. True means that the file was
// handed over to one of them, not that LotW has received it. A dry run goes on even without a
// file.
bool TLotWFkt::VerschickeTQ8Datei() {
    const String datei = tq8datei_;
    if (!FileExists(datei) && !dryrun_) {
        DienstProt(u"LotW TQ8 nicht erstellt (" + datei + u")");
        if (!still_ && !vonweb_)
            Messages().qkHinweis(Tr(u"LotW-Export"), Tr(u"Datei nicht erstellt"),
                                 u"\"" + datei + u"\" " +
                                     Tr(u"wurde mit TQSL.EXE nicht erstellt. Evtl. sind Fehler bei der Konvertierung aufgetreten."),
                                 false);
        Melde(eLotWFExportTQ8Fehler);
        return false;
    }
    DienstProt(u"LotW TQ8 erstellt (" + datei + u")");
    if (logbuch_ && logbuch_->lotwwebbrow()) {
        // In a QSO exchange the browser opens only if the setting allows it; otherwise the run
        // ends without a message and the completion callback reports -2.
        if (vonweb_ && !Setups().getWeitere()->LotWExportweb) return false;
        Messages().qkWeiter(Tr(u"LotW"), Tr(u"Export"),
                            Tr(u"TQ8-Datei wurde erstellt.") + u" (\"" + datei + u"\")" + u"\r\n" +
                                Tr(u"Korvane öffnet jetzt den Webbrowser, um die erstellte TQ8-Datei nach LotW hochzuladen.") +
                                u"\r\n" + Tr(u"Gleichzeitig wird das Ordnerfenster mit der Exportdatei geöffnet.") + u"\r\n" +
                                Tr(u"Ziehen Sie die Datei mit der Maus in das Eingabefeld des Webbrowser-Fensters.") + u"\r\n" +
                                Tr(u"Speicherort:") + u" " + datei,
                            false);
        // The user logs in on the page: no account travels in the address.
        OeffneAdresse(WebSS().gethttps() + LotWWebServer + u"/lotwuser/upload");
        WebSS().Go2InternetWin(u"explorer.exe " + ExtractFilePath(datei), 0, 0);
        Melde(eLotWFExportTQ8Ende);
        return true;
    }
    Messages().qkWeiter(Tr(u"LotW"), Tr(u"Export"),
                        Tr(u"TQ8-Datei wurde erstellt.") + u" (\"" + datei + u"\")" + u"\r\n" +
                            Tr(u"Korvane öffnet jetzt das E-Mail-Programm, mit der die erstellte TQ8-Datei verschickt werden kann."),
                        false);
    DienstProt(u"LotW TQ8 Mail (" + datei + u")");
    const String betreff = logbuch_ ? logbuch_->webdbcall(eExternWebDBLotW) : String();
    if (WebSS().SendMail(betreff, String(), String(), String(), LotWUploadMail, LotWUploadMail, datei, datei, String(), String(),
                         true, true, false)) {
        Melde(eLotWFExportTQ8Ende);
        return true;
    }
    Melde(eLotWFExportTQ8FehlerEnde);
    if (!still_ && !vonweb_)
        Messages().qkHinweis(Tr(u"LotW-Export"), Tr(u"Export mit Fehler beendet."), Tr(u"Die EMail wurde nicht an LotW verschickt."),
                             false);
    return false;
}

// Only the record numbers travel into the queued call, because the caller's objects may be gone
// when it runs. If the logbook or the QSO can no longer be found by then, the export is dropped
// silently.
void TLotWFkt::ExportEinQSO(enumExternWebdb, TdbProject* dbProjectFest, enumExportWas was, TdbQSO& EinQSO) {
    if (!dbProjectFest) return;
    // The save that called goes on at once; the export runs from the message loop afterwards,
    // on its own copies of the logbook and the QSO.
    const Integer lb = dbProjectFest->autore(), nr = EinQSO.getAutore();
    QueueOnMainThread([lb, nr, was] {
        // The queued call may run when the object no longer exists.
        if (!oLotWFkt) return;
        auto p = std::make_shared<TdbProject>(eProjectProject, 0, eDBFlushJa, eTreiberSQLite);
        if (!p->FindeNr(lb)) return;
        auto q = std::make_shared<TdbQSO>(&p->QSOSicht(), eLbLog, eDBFlushJa, eTreiberSQLite);
        if (!FindeNr(*q, nr)) return;
        if (oWebSS) WebSS().ssProt(u"LOTW Export 1 QSO ");
        bool inExport = false;
        // The callback holds p and q although it does not use them: DoExportPrim returns while the
        // signer is still working, and the timer later needs the logbook behind the stored
        // pointer.
        LotWFkt().DoExportPrim(true, true, nullptr, nullptr, inExport, p.get(), was, q.get(), [p, q](Integer) {
            if (oWebSS) WebSS().ssProt(u"LOTW Export 1 QSO");
        });
    });
}

// Returns the folder of the chosen file, not the file itself, which is the form SignerProgramm
// expects before it appends "tqsl". Empty when nothing was chosen.
String TLotWFkt::AuswahlTQSLEXE() {
    String dir, name;
    const String datei = SysDialogs().GetOpenDateiname(Tr(u"Wo befindet sich die TQSL - Anwendung ?"), String(),
                                                       Tr(u"Programmdatei") + u" (tqsl)|tqsl*", u"tqsl", dir, name);
    return datei.empty() ? String() : dir;
}
