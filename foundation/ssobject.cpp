/*
 * Base services for the program's objects: the protocol file, the logging of exceptions and
 * messages to all forms. Everything logged passes through ssProt, which builds one line under a
 * mutex and appends it to the file from ProtokollDateiPfad. The exception helpers force their line
 * through, even with the protocol switched off, and never throw themselves. Hooks and the message
 * sink are set from outside and have fall-backs while they are missing.
 */
#include "foundation/ssobject.h"

#include "foundation/dates.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/known_folders.h"
#include "platform/sys/process_memory.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>

bool ProtokollAktiv = false;
// Basis for the growth figure in each protocol line. It starts at 0, so the first line shows the
// whole working set as growth.
UInt64 LetztesWorkingSet = 0;

namespace {

IFormMeldungSink* g_sink = nullptr;
TProtokollHooks g_hooks;

bool ProcessMemory(UInt64& peak, UInt64& current) {
    PROCESS_MEMORY_COUNTERS pmc;
    if (!GetProcessMemoryInfo(pmc)) return false;
    peak = pmc.PeakWorkingSetSize;
    current = pmc.WorkingSetSize;
    return true;
}

String OwnProgramName() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return Utf8ToString(p.string());
}

std::mutex g_protMutex;

}  // namespace

// The Linux build has no ".exe": a program whose file name ends in "prot" is the protocol build.
bool IsProtocolBuild() {
    // The link is read once, but the hook is asked on every call, so one registered later still
    // takes effect.
    static const String own = OwnProgramName();
    String name = g_hooks.ProgrammName ? g_hooks.ProgrammName() : own;
    String lower = AnsiLowerCase(name);
    if (Pos(u"prot.exe", lower) > 0) return true;
    std::size_t slash = lower.find_last_of(u"/\\");
    // Only the file name counts for the ending: /opt/kvprot matches, /opt/prot/korvane does not.
    String base = slash == String::npos ? lower : lower.substr(slash + 1);
    return base.size() >= 4 && base.compare(base.size() - 4, 4, u"prot") == 0;
}

// The sink is not owned: it must stay alive until another one or null is set.
void SetFormMeldungSink(IFormMeldungSink* sink) { g_sink = sink; }
IFormMeldungSink* GetFormMeldungSink() { return g_sink; }
void SetProtokollHooks(TProtokollHooks hooks) { g_hooks = std::move(hooks); }
const TProtokollHooks& ProtokollHooks() { return g_hooks; }

std::string ProtokollDateiPfad() {
    std::filesystem::path dir;
    // The hook decides first, then the DirTemp setting once settings exist; an empty answer from
    // either leads to the system's temp folder.
    String folder = g_hooks.TempFolder ? g_hooks.TempFolder() : EinstellungenDa() ? EinstellungenDir(u"DirTemp") : String();
    if (folder.empty()) folder = kv::sys::TempFolder();
    {
        std::string f = StringToUtf8(folder);
        while (f.size() > 1 && (f.back() == '/' || f.back() == '\\')) f.pop_back();
        dir = f;
    }
    return (dir / "rs232Protokoll.TXT").string();
}

void Tssobject::ssProt(const String& s, bool erzwingen) {
    if (!erzwingen && IsProtocolBuild()) erzwingen = true;
    if (!ProtokollAktiv && !erzwingen) return;
    try {
        std::lock_guard<std::mutex> lock(g_protMutex);
        ToDates& d = Dates();
        ToStrings& st = Strings();
        String line = u"Rel. 5.0 (64) ";
        line += d.TodayString(u"dd.mm");
        line += u' ';
        line += d.CurrentTimeString(u"hh:mm:ss");
        line += u':';
        UInt64 peak = 0, cur = 0;
        if (ProcessMemory(peak, cur)) {
            // Divided by 2^30, so the peak appears in GiB: 1610612736 bytes give 1.5.
            line += st.Str(static_cast<double>(peak) / 1073741824.0, 8, 2, u',');
            line += u'/';
            line += IntToStr(static_cast<Int64>(cur));
            line += u'/';
            // Subtracted as signed numbers, because the working set can shrink: from 5000 to 3000
            // must give -2000, not a huge unsigned value.
            line += IntToStr(static_cast<Int64>(cur) - static_cast<Int64>(LetztesWorkingSet));
            LetztesWorkingSet = cur;
        }
        line += u": ";
        Word h, m, sec, ms;
        d.GetTime(h, m, sec, ms);
        line += IntToStr(ms);
        line += u' ';
        line += Trim(s);
        // Opened and closed for each line, so earlier lines are already handed to the system if
        // the program dies, and a changed folder applies from the next line on.
        std::ofstream out(ProtokollDateiPfad(), std::ios::binary | std::ios::app);
        if (!out) return;
        out << StringToAnsi(line) << "\r\n";
    } catch (...) {
        // A protocol line that cannot be written is dropped silently.
    }
}

void ProtokolliereAusnahme(const String& methode, const String& meldung) {
    try {
        static Tssobject protokoll;
        String line = u"exception " + methode;
        if (!meldung.empty()) line += u" " + meldung;
        protokoll.ssProt(line, true);
    } catch (...) {
        // Out of memory while building the line: there is nowhere left to report it.
    }
}

// Works only inside a catch block: it rethrows the current exception to learn its type and text.
// Elsewhere there is none and the result is empty.
String AusnahmeMeldung() {
    String meldung;
    if (std::exception_ptr p = std::current_exception()) {
        try {
            std::rethrow_exception(p);
        } catch (const Exception& e) {
            meldung = e.Message();
        } catch (const std::exception& e) {
            meldung = Utf8ToString(e.what());
        } catch (...) {
            // An exception without a text: the line names the method alone.
        }
    }
    return meldung;
}

void ProtokolliereAusnahme(const String& methode) { ProtokolliereAusnahme(methode, AusnahmeMeldung()); }

// Reduces a full signature to class and method: "void TScreenSS::Lockwindow(int)" is cut at the
// bracket, then after the last space, and becomes "TScreenSS.Lockwindow".
String MethodenName(const std::source_location& wo) {
    std::string_view f = wo.function_name();
    f = f.substr(0, f.find('('));
    if (const auto b = f.rfind(' '); b != std::string_view::npos) f = f.substr(b + 1);
    std::string s(f);
    for (std::size_t p; (p = s.find("::")) != std::string::npos;) s.replace(p, 2, ".");
    return Utf8ToString(s);
}

void Tssobject::ssMeldunganAlle(Cardinal Meldung, std::uintptr_t wp, std::intptr_t lp, const String& s) {
    IFormMeldungSink* sink = g_sink;
    if (!sink || !sink->ScreenExists()) return;
    TFormMeldung m;
    m.Meldung = Meldung;
    m.wp = wp;
    m.lp = lp;
    if (!s.empty()) {
        // A text replaces the lp passed in. The message shares ownership of the string, so the
        // pointer in lp is valid only while some copy of m.text lives.
        m.text = std::make_shared<const String>(s);
        m.lp = reinterpret_cast<std::intptr_t>(m.text->c_str());
    }
    sink->PostToAllForms(m);
}

void Tssobject::waitms(Integer Milliseconds) { Dates().waitms(Milliseconds); }
