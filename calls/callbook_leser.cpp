#include "calls/callbook_leser.h"

#include "calls/schliess_sperre.h"

#include "core/settings/setups.h"
#include "foundation/lifetime.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/sys/shell.h"
#include "platform/vcl/forms.h"

#include <chrono>
#include <filesystem>
#include <thread>

String CallbookLeserProgramm;
Tcallbookss* oCallbookss = nullptr;
Tcallbookss& Callbookss() { return Gestartet(oCallbookss, "Tcallbookss"); }

namespace {

constexpr std::uintmax_t kMaxAntwort = 1 << 20;  // an answer of 26 short lines; more is not read

String MitTrenner(String d) {
    if (!d.empty() && d.back() != u'/') d += u'/';
    return d;
}

void Pause() {
    if (IsMainThread() && Application) {
        Application->ProcessMessages();
        CheckSynchronize(20);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool Lesbar(const String& datei) {
    std::FILE* f = std::fopen(StringToUtf8(datei).c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

}  // namespace

Integer Tcallbookss::GetCallbookPrim(const String& Call, TCallDataStrings& CallDataArr) {
    LeereCallData(CallDataArr);
    String ordner = Setups().getExtern()->Callbook.EinCB[1].Pfad.substr(0, 80);
    if (!ordner.empty() && ordner.back() != u'\\' && ordner.back() != u'/' && ordner.back() != u':') ordner += u'/';
    const String call = Call.substr(0, 10);
    if (Trim(call).empty()) return 0;
    if (ordner.empty()) return 1;

    // One answer file: one look-up at a time. The UI thread keeps its messages flowing meanwhile.
    std::unique_lock<std::mutex> einer(einzeln_, std::defer_lock);
    if (IsMainThread()) {
        while (!einer.try_lock()) Pause();
    } else {
        einer.lock();
    }
    TSchliessSperre sperre;
    const String temp = MitTrenner(Setups().DirTemp());
    const String antwort = temp + u"cb.txt";
    DeleteFile(antwort);
    const String programm = CallbookLeserProgramm.empty() ? MitTrenner(Setups().DirDaten()) + u"RAC_KV64.exe" : CallbookLeserProgramm;
    kv::sys::TProzessWache leser;
    String fehler;
    if (!kv::sys::StarteProgrammBeobachtet(programm, {call, ordner}, temp, leser, &fehler))
        ssProt(u"callbook Leser nicht gestartet: " + fehler);
    // The answer is there once the reader has ended with its file written (or the time is up).
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(WarteMs)) {
        if (!leser.Laeuft()) break;
        Pause();
    }
    if (!FileExists(antwort) || !Lesbar(antwort)) return 0;
    std::error_code ec;
    if (std::filesystem::file_size(StringToUtf8(antwort), ec) > kMaxAntwort || ec) return 0;
    TStringList l;
    try {
        l.LoadFromFile(antwort, TEncoding::ANSI);
    } catch (const Exception&) {
        // The reader left a file that cannot be read: an answer without data.
        ProtokolliereAusnahme(u"Tcallbookss.GetCallbookPrim");
        return 0;
    }
    if (l.Count() >= 3) {
        for (Integer n = 1; n <= 26 && n <= l.Count(); ++n) CallDataArr[size_t(n)] = l.Strings(n - 1).substr(0, 255);
        CallDataArr[16].clear();
        CallDataArr[18].clear();
        return 0;
    }
    if (l.Count() == 0) return 0;
    const String erste = l.Strings(0);
    const size_t p = erste.find(u"--NOK--");
    const String code = p == String::npos ? erste : erste.substr(p + 7);
    if (code.empty() || code.find(u',') != String::npos) return 0;
    return StrToIntDef(Trim(code), 0);
}
