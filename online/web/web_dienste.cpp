// TWebSS: URL encoding, the online check, opening addresses and programs, the asynchronous file
// download, download and unpack, and the FTP download.
#include "online/web/web_ss.h"

#include "platform/rtl/variants.h"

#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/registry_strings.h"
#include "foundation/shell_open.h"
#include "foundation/string_toolkit.h"
#include "online/web/inet_ss.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/rtl/threads.h"
#include "platform/rtl/variants.h"
#include "platform/sys/credentials.h"
#include "platform/sys/ftp_abruf.h"
#include "platform/sys/paths.h"
#include "platform/sys/program_folder.h"
#include "platform/sys/prozess_lauf.h"
#include "platform/sys/shell.h"
#include "platform/sys/zip_archiv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "ui/menus/fortschritt.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Gives an empty string for a value that cannot be read and trims the rest, so a value of blanks
// alone also ends up empty. DownloadFTP's test for an empty host or account relies on that.
String FtpWert(const char16_t* was) {
    String w;
    if (LeseRegistryString(u"KV", u"7", was, w) == 0) w.clear();
    return Trim(w);
}
}  // namespace

String WebFtpHost() { return FtpWert(kFtpHostWert); }
String WebFtpKonto() { return FtpWert(kFtpKontoWert); }

// asyncLauf_ owns it through a unique_ptr, which needs the complete type to delete it; the
// constructor and destructor of TWebSS therefore have to stay below this definition.
struct TWebSS::TAsyncLauf {
    THttpAuftrag auftrag;
};

namespace {

bool BeginntKlein(const String& s, const char16_t* vorn) { return AnsiLowerCase(s).rfind(vorn, 0) == 0; }

// What Go2Internet hands to the desktop: web and mail addresses, and documents and folders that
// exist and are no program.
bool DarfOeffnen(const String& t) {
    for (Char c : t)
        if (c < 32) return false;
    if (BeginntKlein(t, u"http://") || BeginntKlein(t, u"https://")) return t.size() > 8;
    if (BeginntKlein(t, u"mailto:")) return true;
    if (t.find(u"://") != String::npos) return false;
    const std::string p = StringToUtf8(t);
    struct stat st {};
    if (p.empty() || ::stat(p.c_str(), &st) != 0) return false;
    if (S_ISDIR(st.st_mode)) return true;
    if (!S_ISREG(st.st_mode) || (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH))) return false;
    const String ext = AnsiLowerCase(ExtractFileExt(t));
    // Scripts and starters are refused by extension even without an execute bit, since the desktop
    // may hand them to an interpreter. The extension was lowered before, so "SETUP.EXE" matches
    // ".exe".
    for (const char16_t* e : {u".desktop", u".exe", u".sh", u".bat", u".cmd", u".com", u".jar", u".appimage",
                              u".run", u".py", u".pl"})
        if (ext == e) return false;
    return true;
}

// Rounds to the nearest kB: 1535 bytes give 1, 1536 bytes give 2.
long long Kb(long long b) { return std::llround(double(b) / 1024.0); }

}  // namespace

TWebSS::TWebSS() = default;
TWebSS::~TWebSS() {
    asyncLauf_.reset();  // aborts a running download and withdraws its end call
    // Progress calls of Async_DownloadFile are queued with this as their owner and would touch the
    // deleted object. They are withdrawn after the job is gone, so that it cannot queue another
    // one in between.
    RemoveQueuedCalls(this);
}

// Percent-encodes the UTF-8 bytes of one value: "ä b" becomes "%C3%A4%20b". "/", "&" and "=" are
// encoded too, so a complete address must not be passed through it.
String TWebSS::urlstr(const String& s) {
    static const char* hex = "0123456789ABCDEF";
    String r;
    for (unsigned char c : StringToUtf8(s)) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            r += Char(c);
        } else {
            r += u'%';
            r += Char(hex[c >> 4]);
            r += Char(hex[c & 15]);
        }
    }
    return r;
}

bool TWebSS::IsOnline() const { return NetzVerbunden(); }

void TWebSS::Go2Internet(const String& s) {
    try {
        String t = Strings().EntferneStrichNull(s);
        // A bare mail address gets its scheme here: "name@host" becomes "mailto:name@host". It has
        // to happen before DarfOeffnen, which would otherwise look for a file of that name and
        // refuse it.
        if (t.find(u'@') != String::npos && t.find(u"http://") == String::npos && t.find(u"https://") == String::npos &&
            AnsiUpperCase(t).find(u"MAILTO") == String::npos)
            t = u"mailto:" + t;
        if (!DarfOeffnen(t)) {
            ssProt(u"Go2Internet abgelehnt: " + t);
            return;
        }
        // A document is handed over by its full path, so that no name reads as an option.
        if (!BeginntKlein(t, u"http") && !BeginntKlein(t, u"mailto:"))
            t = Utf8ToString(std::filesystem::absolute(StringToUtf8(t)).string());
        // Where nothing opens the target the user hears of it, with the target to open by hand.
        kv::detail::OeffneMitDesktop(t);
    } catch (...) {
        ProtokolliereAusnahme(u"TWebSS.Go2Internet");
    }
}

bool TWebSS::VarIsLeer(const Variant& V) { return VarIsNull(V) || VarIsEmpty(V); }

void TWebSS::webbrowser_actions_alt(IWebBrowserAlt* browser, Integer Query_cmdID, const Variant& vaIn, Variant& vaOut) {
    try {
        if (!browser || !browser->HatDokument()) return;
        bool aktiv = false;
        if (browser->BefehlStatus(Query_cmdID, aktiv) && aktiv) browser->BefehlAusfuehren(Query_cmdID, 1, vaIn, vaOut);
    } catch (...) {
        // A command the document refuses changes nothing.
    }
}

// Answers 1 for a start that worked and 0 otherwise; the two numbers passed along are ignored. An
// explorer call becomes the opening of a folder by the desktop, while other commands are started
// as a program with their arguments as a list.
Int64 TWebSS::Go2InternetWin(const String& ACommandLine, Integer, Integer) {
    if (Trim(ACommandLine).empty()) return 0;
    std::vector<String> teile = kv::sys::SplitCommandLine(ACommandLine);
    if (teile.empty()) return 0;
    const String programm = teile[0];
    teile.erase(teile.begin());
    const String name = AnsiLowerCase(ExtractFileName(programm));
    if (name == u"explorer.exe" || name == u"explorer") {
        String ordner;
        for (const String& t : teile) ordner += (ordner.empty() ? String() : String(u" ")) + t;
        if (!DirectoryExists(ordner)) return 0;
        return kv::detail::OeffneMitDesktop(ordner) ? 1 : 0;
    }
    return kv::sys::StarteProgramm(programm, teile, String()) ? 1 : 0;
}

// Starts one download in the background; a second call while it runs gets false and leaves the
// first untouched. Enddownload reads the outcome from the FAsync_ fields, which the end handler
// fills before calling it.
bool TWebSS::Async_DownloadFile(const String& FileOnNet, const String& LocalFileName,
                                std::function<void()> ReceiveData, std::function<void()> Enddownload,
                                Integer timeout) {
    WebSpur(u"TWebss.Async_DownloadFile in " + OhnePasswort(FileOnNet), 1);
    if (!asyncLauf_) asyncLauf_ = std::make_unique<TAsyncLauf>();
    // Tested before the target is opened: opening with "wb" empties the file, and a refused call
    // for the same name would cut off the running download.
    if (asyncLauf_->auftrag.Laeuft()) return false;
    // The target must be there to write into before anything is asked.
    if (std::FILE* f = std::fopen(StringToUtf8(LocalFileName).c_str(), "wb"))
        std::fclose(f);
    else
        return false;
    THttpAnfrage a = FAsync_Client.Anfrage(FileOnNet, timeout);
    a.ZielDatei = LocalFileName;
    a.MaxBytes = kWebMaxDatei;
    // Reset before the start, because the callbacks write the same fields. -1 stays in
    // FAsync_Gesamt until a progress report brings the total; without ReceiveData no progress
    // handler is installed.
    FAsync_Status = 0;
    FAsync_Fehler = false;
    FAsync_Gelesen = 0;
    FAsync_Gesamt = -1;
    FAsync_GlobalStart = TThread::GetTickCount();
    if (ReceiveData)
        a.Fortschritt = [this, ReceiveData](long long g, long long t) {
            QueueOnMainThread(
                [this, ReceiveData, g, t] {
                    FAsync_Gelesen = g;
                    FAsync_Gesamt = t;
                    ReceiveData();
                },
                this);
        };
    const String url = FileOnNet;
    const bool ok = asyncLauf_->auftrag.Starte(std::move(a), [this, Enddownload, url](THttpAntwort& r) {
        FAsync_Status = r.Status;
        // An HTTP refusal counts as an error too: a 404 whose page arrived completely sets the
        // flag, status 200 or 304 does not. TAsync judges differently and flags only a broken
        // transfer.
        FAsync_Fehler = !(r.Uebertragen && r.Status > 0 && r.Status < 400);
        FAsync_Gelesen = r.Bytes;
        WebSpur(u"TWebss.Async_EndDownloadEvent " + OhnePasswort(url));
        if (Enddownload) Enddownload();
    });
    WebSpur(u"TWebss.Async_DownloadFile out " + OhnePasswort(FileOnNet), 2);
    return ok;
}

// ---- download and unpack --------------------------------------------------------------------------

void TWebSS::LadeUndEntpackeInit(const String& was, Integer gesamt) {
    // Opens one window for a series of packages. While it exists, LadeUndEntpackeExecute uses it
    // and leaves it open; the caller moves the total with LadeUndEntpackeFortschritt and has to
    // close with LadeUndEntpackeEnde.
    FortschrittWinCtrl_LadeUndEntpacke = std::make_unique<TFortschrittWinCtrl>();
    FortschrittWinCtrl_LadeUndEntpacke->InitMitGesamt(Application, was, String(), String(), Uebersetze(u"Gesamt"),
                                                      String(), 0, gesamt, false, false);
    FortschrittWinCtrl_LadeUndEntpacke->Execute();
}

void TWebSS::LadeUndEntpackeFortschritt(Integer gesamt) {
    if (!FortschrittWinCtrl_LadeUndEntpacke) return;
    bool abbruch = false;
    FortschrittWinCtrl_LadeUndEntpacke->UpdateAnzeigeMitGesamt(u" ", String(), Uebersetze(u"Gesamt"), String(), 0,
                                                               gesamt, abbruch, 0, 0);
}

void TWebSS::LadeUndEntpackeEnde() { FortschrittWinCtrl_LadeUndEntpacke.reset(); }

void TWebSS::EntpackeFortschritt(int art, long long pos, long long gesamt, const String& name) {
    TFortschrittWinCtrl* f = FortschrittWinCtrl_LadeUndEntpacke.get();
    if (!f) return;
    TLabel* l = f->GetLabelAnzEinzeln();
    TProgressBar* bar = f->getProgressEinzeln();
    auto text = [&] {
        if (!l) return;
        const String g = IntToStr(Int64(Kb(gesamt)));
        l->SetCaption(Strings().Str(Int64(Kb(pos)), Integer(g.size())) + u" " + Uebersetze(u"von") + u" " + g +
                      u" kB -> " + name);
    };
    if (art == 1) {
        text();
        return;
    }
    // Above 999999 bytes a redraw needs more than 100000 bytes of movement since the last one:
    // after 200000, position 300000 is skipped and 300001 drawn. The absolute distance also lets a
    // long jump back to a lower position through.
    if (gesamt > 999999 && std::llabs(pos - alttotalposition) <= 100000) return;
    if (bar) {
        bar->SetMin(0);
        bar->SetMax(100);
        if (gesamt > 0) bar->SetPosition(Integer(std::llround(double(pos) * 100.0 / double(gesamt))));
        else if (gesamt <= 999999) bar->SetPosition(Integer(pos));
    }
    if (gesamt > 999999) alttotalposition = pos;
    text();
}

// Loads the archive with ReadFile and unpacks it into Zielordner, overwriting what is there. True
// needs both: the archive could be opened and was unpacked completely.
bool TWebSS::LadeUndEntpackeExecute(const String& FileOnNet, const String& LocalFilename, const String& Zielordner,
                                    const String& was, Integer ladebytes) {
    bool ergebnis = false;
    // Noted before a window is created below, as the pointer is set afterwards in both cases. Only
    // the call that made the window closes it, so a series keeps its own.
    const bool eigenes = !FortschrittWinCtrl_LadeUndEntpacke;
    const String lade = Uebersetze(u"Lade:") + u" " + was;
    const String gesamtText = Uebersetze(u"Gesamt");
    bool abbruch = false;
    try {
        if (eigenes) {
            FortschrittWinCtrl_LadeUndEntpacke = std::make_unique<TFortschrittWinCtrl>();
            FortschrittWinCtrl_LadeUndEntpacke->InitMitGesamt(Application, was, lade, gesamtText, String(), String(),
                                                              ladebytes, 0, false, false);
            FortschrittWinCtrl_LadeUndEntpacke->Execute();
        } else {
            FortschrittWinCtrl_LadeUndEntpacke->UpdateAnzeigeMitGesamt(lade, String(), gesamtText, String(), 0, 0, abbruch,
                                                                       0, 0);
        }
        TFortschrittWinCtrl* f = FortschrittWinCtrl_LadeUndEntpacke.get();
        // No cache and no forced reload: if the same address was the last one read and its file
        // still exists, ReadFile hands that file over without a new transfer.
        if (ReadFile(FileOnNet, LocalFilename, false, String(), 0, String(), false, f->GetLabelAnzEinzeln(),
                     f->getProgressEinzeln(), f->getProgressGesamt(), 0, false)) {
            String ziel = IncludeTrailingPathDelimiter(Zielordner);
            // A relative folder is placed below the program folder, not below the current working
            // directory.
            if (!IsAbsolutePath(ziel)) ziel = IncludeTrailingPathDelimiter(SucheProgrammOrdner()) + ziel;
            ForceDirectories(ziel);
            f->UpdateAnzeigeMitGesamt(Uebersetze(u"Entpacke:") + u" " + was, String(), gesamtText, String(), 0, 0,
                                      abbruch, 0, 0);
            TZipOptionen o;
            o.MitOrdnern = true;
            o.Ueberschreiben = true;
            o.Fortschritt = [this](int art, long long pos, long long gesamt, const String& name) {
                EntpackeFortschritt(art, pos, gesamt, name);
            };
            const TZipErgebnis z = EntpackeZip(LocalFilename, ziel, o);
            if (!z.Vollstaendig) ssProt(u"Entpacke " + LocalFilename + u": " + z.Fehler, true);
            if (FortschrittWinCtrl_LadeUndEntpacke)
                FortschrittWinCtrl_LadeUndEntpacke->UpdateAnzeigeMitGesamt(Uebersetze(u"Fertig:") + u" " + was, String(),
                                                                           gesamtText, String(), 0, 0, abbruch, 0, 0);
            ergebnis = z.Geoeffnet && z.Vollstaendig;
        }
    } catch (const std::exception& e) {
        ssProt(u"LadeUndEntpackeExecute " + Utf8ToString(e.what()), true);
        ergebnis = false;
    }
    // Stands behind the catch so that the window also closes after a caught exception.
    if (eigenes) LadeUndEntpackeEnde();
    return ergebnis;
}

// ---- FTP download ----------------------------------------------------------------------------------

bool TWebSS::DownloadFTP(const String& FileOnNet, const String& LocalFile, bool, bool) {
    TFtpAnfrage a;
    a.Host = WebFtpHost();
    a.User = WebFtpKonto();
    a.Pfad = FileOnNet;
    a.ZielDatei = LocalFile;
    // The first attempt continues a partial LocalFile. If it fails, the leftover is moved aside
    // below and the second attempt, with the same request, finds no file and starts from the
    // beginning.
    a.Fortsetzen = true;
    if (a.Host.empty() || a.User.empty()) {
        ssProt(u"DownloadFTP: kein Download-Konto eingerichtet");
        return false;
    }
    String fehler;
    if (!LookupPassword(kFtpDienst, kFtpKonto, a.PW, &fehler)) {
        ssProt(u"DownloadFTP: kein Passwort (" + fehler + u")");
        return false;
    }
    TFtpAntwort r = HoleFtp(a);
    if (!r.Ok) {
        ssProt(u"DownloadFTP " + FileOnNet + u": " + r.Fehler + u", neu");
        if (FileExists(LocalFile)) {
            // The old backup goes first to free the name. The failed file is kept as ".sik" until
            // the same target fails again.
            DeleteFile(LocalFile + u".sik");
            RenameFile(LocalFile, LocalFile + u".sik");
        }
        r = HoleFtp(a);
    }
    ssProt(u"DownloadFTP " + FileOnNet + (r.Ok ? String(u" ok") : u": " + r.Fehler));
    return r.Ok;
}
