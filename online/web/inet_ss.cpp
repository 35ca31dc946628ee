/*
 * Runs blocking HTTP transfers and shows their progress while the caller waits. When there is
 * something to show on the UI thread, TLaufMitAnzeige moves the transfer to a worker thread and
 * calls the display function from the waiting thread; otherwise the transfer runs directly on the
 * caller's thread. The counts travel between the two threads through atomics, the finished answer
 * through a mutex and a condition variable. File and memory reads share the time-out rule of
 * LeseZeit and the success test AntwortGut, while a form post returns the answer text whatever its
 * status.
 */
#include "online/web/inet_ss.h"

#include "online/web/web_ss.h"

#include "core/facade/program_facade.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/http_abruf.h"
#include "platform/sys/paths.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

TInetSS* oInetSS = nullptr;
TInetSS& InetSS() { return Gestartet(oInetSS, "TInetSS"); }

namespace {

void Spur(const String& s, Integer art = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, art);
}

// Rounds to the nearest kB: 2500000 bytes are 2441.4 and give 2441.
long long Kb(long long bytes) { return std::llround(double(bytes) / 1024.0); }

// A status below 400 is not enough: an answer that broke off before its end fails here too.
bool AntwortGut(const THttpAntwort& r) { return r.Uebertragen && r.Status > 0 && r.Status < 400; }

// One transfer on a worker thread while the calling thread keeps its display going.
class TLaufMitAnzeige {
public:
    explicit TLaufMitAnzeige(THttpAnfrage a) : a_(std::move(a)) {
        // The callback runs on the worker thread and captures `this`, so it may only store the
        // counts, and the object must live until Lauf has joined the thread.
        a_.Fortschritt = [this](long long g, long long t) {
            gelesen_ = g;
            gesamt_ = t;
        };
    }
    // `zeige` runs on the calling thread between short waits, with the counts so far.
    // `zuletzt`, when given, is set before the last call of `zeige` after the transfer.
    THttpAntwort Lauf(const std::function<void(long long, long long)>& zeige, bool* zuletzt = nullptr) {
        THttpAntwort r;
        bool fertig = false;
        std::mutex m;
        std::condition_variable cv;
        std::thread t([&] {
            // The transfer runs without the lock; holding it here would block the waiting loop and
            // freeze the display.
            THttpAntwort x = HoleHttp(a_);
            std::lock_guard<std::mutex> g(m);
            r = std::move(x);
            fertig = true;
            cv.notify_all();
        });
        for (;;) {
            {
                std::unique_lock<std::mutex> g(m);
                // The predicate also catches a transfer that ended before the wait began. After 5
                // ms without an end the loop goes round once for the display.
                if (cv.wait_for(g, std::chrono::milliseconds(5), [&] { return fertig; })) break;
            }
            // Called with the lock released, so the worker can deliver its answer even while the
            // display handles messages.
            zeige(gelesen_.load(), gesamt_.load());
        }
        // Joined before the last display call, so that call sees the final counts.
        t.join();
        if (zuletzt) *zuletzt = true;
        zeige(gelesen_.load(), gesamt_.load());
        return r;
    }

private:
    THttpAnfrage a_;
    // -1 stands for a total not yet known; the display functions accept only values above 0.
    std::atomic<long long> gelesen_{0}, gesamt_{-1};
};

}  // namespace

int TInetSS::LeseZeit(const String& url, Integer mittimeout) {
    // This test comes first and overrides the caller's value: 120000 ms for a "qrz" address
    // becomes 50000. The text may stand anywhere in the address, in any case.
    if (AnsiLowerCase(url).find(u"qrz") != String::npos) return kInetZeitQrz;
    return mittimeout > 0 ? int(mittimeout) : kInetZeitLesen;
}

// Example: 150000 of 2500000 bytes are 146 and 2441 kB; 146 is cut to 100 and padded to four
// places, which keeps the label from jumping as the figure grows.
String TInetSS::FortschrittText(const String& vor, long long gelesen, long long erwartet) {
    long long g = Kb(gelesen);
    const long long e = Kb(erwartet);
    if (erwartet > kInetGrossAb) g = g / 100 * 100;
    String gs = IntToStr(Int64(g));
    const String es = IntToStr(Int64(e));
    while (gs.size() < es.size()) gs = u" " + gs;
    return vor + u" " + gs + u" " + Uebersetze(u"von") + u" " + es + u" kB";
}

bool TInetSS::_GetInetFile(const String& fileURL, const String& FileName, bool, Integer mittimeout,
                           const String& FortschrittVorCaption, TLabel* lFortschritt, TProgressBar* FortschrittEinzeln,
                           TProgressBar* FortschrittGesamt, Integer asize, bool mitprocessmessages) {
    Spur(u"TInetSS._GetInetFile in " + OhnePasswort(fileURL), 1);
    if (lFortschritt) lFortschritt->SetCaption(String());
    if (FortschrittEinzeln) {
        FortschrittEinzeln->SetMin(0);
        FortschrittEinzeln->SetMax(100);
        FortschrittEinzeln->SetPosition(0);
    }
    THttpAnfrage a;
    a.Adresse = fileURL;
    a.ZeitMs = LeseZeit(fileURL, mittimeout);
    a.ZielDatei = FileName;
    a.MaxBytes = size_t(512) << 20;
    // asize counts thousands of bytes; without it 10000 bytes are assumed until the server names a
    // length.
    const long long ohneLaenge = (asize > 0 ? asize : 10) * 1000LL;
    long long letzte = -1, gemeldetGesamt = 0;
    const bool ui = IsMainThread();
    bool zumSchluss = false;
    auto zeige = [&](long long gelesen, long long laenge) {
        // Skips repeated counts and leaves the controls alone on any thread but the main one.
        if (!ui || gelesen <= 0 || gelesen == letzte) return;
        long long erwartet = laenge > 0 ? laenge : ohneLaenge;
        if (erwartet < 1) erwartet = kInetSchritt;
        // The estimate grows with the count, so the percentage never exceeds 100.
        if (gelesen > erwartet) erwartet = gelesen;
        const bool erste = letzte < 0;
        // The last count is always shown, so that the bar of a series holds every byte.
        if (!erste && !zumSchluss && gelesen - letzte <= kInetSchritt && erwartet >= kInetSchritt) return;
        if (FortschrittEinzeln) FortschrittEinzeln->SetPosition(Integer(std::llround(double(gelesen) * 100.0 / double(erwartet))));
        // The series bar gets only the growth since the last display: counts of 120000 and 250000
        // step it by 120000 and then 130000.
        if (FortschrittGesamt) FortschrittGesamt->StepBy(Integer(gelesen - (erste ? 0 : letzte)));
        gemeldetGesamt = gelesen;
        letzte = gelesen;
        if (!lFortschritt) return;
        lFortschritt->SetCaption(FortschrittText(FortschrittVorCaption, gelesen, erwartet));
        // Without a message loop no paint message would be handled, so the controls are drawn
        // directly.
        if (!mitprocessmessages) {
            lFortschritt->Repaint();
            if (FortschrittEinzeln) FortschrittEinzeln->Repaint();
            if (FortschrittGesamt) FortschrittGesamt->Repaint();
        }
    };
    // With mitprocessmessages the UI thread's messages flow during the whole transfer (the
    // windows keep painting, the callers expect user actions in between); without it and without
    // display the transfer simply blocks this thread.
    auto schritt = [&](long long gelesen, long long laenge) {
        zeige(gelesen, laenge);
        if (mitprocessmessages) {
            Application->ProcessMessages();
            CheckSynchronize(0);
        }
    };
    // Message handling alone, without any control, is reason enough for the worker thread.
    const bool mitAnzeige = ui && (lFortschritt || FortschrittEinzeln || FortschrittGesamt || mitprocessmessages);
    const THttpAntwort r = mitAnzeige ? TLaufMitAnzeige(a).Lauf(schritt, &zumSchluss) : HoleHttp(a);
    const long long erwartet = std::max(r.Laenge > 0 ? r.Laenge : std::max(ohneLaenge, 1LL), r.Bytes);
    // Status 0 means that no answer came, and then no protocol line is written.
    if (r.Status != 0)
        ssProt(u"getinetsys " + IntToStr(Int64(r.Bytes)) + u" von " + IntToStr(Int64(erwartet)) + u" Byte (" +
               IntToStr(Int64(r.Uebertragen ? 0 : std::min<long long>(r.Bytes, 16384))) + u")");
    // Full as soon as any byte came, also for an error page; success is told by the return value
    // alone.
    if (FortschrittEinzeln) FortschrittEinzeln->SetPosition(r.Bytes > 0 ? FortschrittEinzeln->Max() : 0);
    const bool ok = AntwortGut(r) && FileExists(FileName);
    Spur(u"TInetSS._GetInetFile out " + OhnePasswort(fileURL), 2);
    return ok;
}

bool TInetSS::GetInetMem(const String& fileURL, TMemoryStream* TMem, bool, Integer mittimeout, TLabel* lFortschritt,
                         TProgressBar* Fortschritt, Integer asize) {
    const bool ui = IsMainThread();
    if (ui && lFortschritt) lFortschritt->SetCaption(String());
    long long erwartet = (asize > 0 ? asize : 10) * 1000LL;
    if (ui && Fortschritt) {
        Fortschritt->SetPosition(0);
        Fortschritt->SetMax(Integer(erwartet));
    }
    THttpAnfrage a;
    a.Adresse = fileURL;
    a.ZeitMs = LeseZeit(fileURL, mittimeout);
    a.MaxBytes = kInetMaxSpeicher;
    auto zeige = [&](long long gelesen, long long laenge) {
        // Takes over the server's length once it is known and replaces the estimate made from
        // asize.
        if (laenge > 0 && Fortschritt && Fortschritt->Max() != Integer(laenge)) {
            Fortschritt->SetMax(Integer(laenge));
            erwartet = laenge;
        }
        if (gelesen > erwartet) erwartet = gelesen;
        if (Fortschritt) Fortschritt->SetPosition(Integer(erwartet > 0 ? gelesen % erwartet : 0));
        if (lFortschritt) {
            lFortschritt->SetCaption(IntToStr(Int64(gelesen)) + u" von " + IntToStr(Int64(erwartet)) + u" Byte");
            Application->ProcessMessages();
        }
    };
    const bool mitAnzeige = ui && (lFortschritt || Fortschritt);
    const THttpAntwort r = mitAnzeige ? TLaufMitAnzeige(a).Lauf(zeige) : HoleHttp(a);
    // The body is written after the transfer has ended, at the stream's current position, and also
    // when the status then makes the result false.
    if (TMem && !r.Inhalt.empty()) TMem->WriteBuffer(r.Inhalt.data(), Int64(r.Inhalt.size()));
    if (ui && Fortschritt) Fortschritt->SetPosition(r.Bytes > 0 ? Fortschritt->Max() : 0);
    return AntwortGut(r);
}

String TInetSS::InetPost(const String& Fileonnet, const String& localfile, const String& AData, TMemoryStream* TMem,
                         Integer Mittimeout, bool mitNachrichten) {
    // The host lies between "//" and the next "/"; without that "/" there is none.
    const size_t p = Fileonnet.find(u"//");
    // The search starts behind the two slashes, so they cannot pass for the one that ends the
    // host. A refused address sends no request.
    if (p == String::npos || Fileonnet.find(u'/', p + 2) == String::npos || !IstHttpAdresse(Fileonnet)) return String();
    THttpAnfrage a;
    a.Adresse = Fileonnet;
    a.ZeitMs = Mittimeout > 0 ? int(Mittimeout) : kInetZeitPost;
    a.MaxBytes = kInetMaxSpeicher;
    a.Kopfzeilen = {"User-Agent: Korvane", "Content-Type: application/x-www-form-urlencoded; charset=utf-8"};
    // Only a non-empty form text turns the request into a POST; its characters go out as UTF-8.
    if (!AData.empty()) {
        a.Post = true;
        a.MitKoerper = true;
        a.Koerper = StringToUtf8(AData);
    }
    const THttpAntwort r = WebWarteAuf(a, mitNachrichten);
    if (r.Status == 0) return String();
    // localfile takes precedence: when it is given, TMem is left untouched.
    if (!localfile.empty()) {
        std::ofstream f(StringToUtf8(localfile), std::ios::binary | std::ios::trunc);
        f.write(r.Inhalt.data(), std::streamsize(r.Inhalt.size()));
    } else if (TMem) {
        // Writes from the start of the stream, unlike GetInetMem, which continues where the stream
        // stands.
        TMem->SetPosition(0);
        if (!r.Inhalt.empty()) TMem->WriteBuffer(r.Inhalt.data(), Int64(r.Inhalt.size()));
    }
    return AnsiToString(r.Inhalt);
}
