/*
 * Gives the service clients thread-aware logging, an address check and simple file and text
 * helpers. The logging calls run at once on the UI thread and are queued from other threads, so a
 * queued line may appear later than the work it describes. The file helpers read and write ANSI
 * text and report failure by their result, not by an exception of their own.
 */
#include "online/services/dienst_hilfen.h"

#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "online/web/web_ss.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/rtl/textconv.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace kv::detail {

void DienstProt(const String& s, bool erzwingen) {
    // Text and flag are captured by value because a queued call runs after this function has
    // returned. The web object is tested inside, at the moment of writing; without it the line is
    // dropped.
    auto schreibe = [s, erzwingen] {
        if (oWebSS) oWebSS->ssProt(u"WebDB " + s, erzwingen);
    };
    if (IsMainThread()) schreibe();
    else QueueOnMainThread(schreibe);
}

// The message boxes' hook comes first, then the web object; with neither, nothing opens.
void OeffneAdresse(const String& url) {
    if (MessageDialogHooks().Go2Internet) MessageDialogHooks().Go2Internet(url);
    else if (oWebSS) oWebSS->Go2Internet(url);
}

void DienstSpur(const String& s, Integer art) {
    if (IsMainThread()) WebSpur(s, art);
    else QueueOnMainThread([s, art] { WebSpur(s, art); });
}

// Each loopback form is matched with the ":" or "/" that ends the host, so a longer host name that
// merely begins with localhost does not pass.
bool SichereAdresse(const String& url) {
    const String u = LowerCase(url);
    return u.rfind(u"https://", 0) == 0 || u.rfind(u"http://127.0.0.1:", 0) == 0 || u.rfind(u"http://127.0.0.1/", 0) == 0 ||
           u.rfind(u"http://localhost:", 0) == 0 || u.rfind(u"http://localhost/", 0) == 0;
}

std::vector<String> DateiZeilen(const String& pfad, size_t max) {
    std::vector<String> r;
    std::ifstream f(StringToUtf8(pfad), std::ios::binary);
    if (!f) return r;
    // The buffer takes the full `max` at once and is then cut to what was read. A file longer than
    // that ends in a partial last line.
    std::string inhalt(max, '\0');
    f.read(inhalt.data(), std::streamsize(max));
    inhalt.resize(size_t(f.gcount()));
    size_t von = 0;
    // A line end at the very end adds no empty line, while empty lines in between are kept: "a",
    // CR LF, CR LF, "b" gives three lines.
    while (von < inhalt.size()) {
        size_t bis = inhalt.find('\n', von);
        if (bis == std::string::npos) bis = inhalt.size();
        std::string z = inhalt.substr(von, bis - von);
        if (!z.empty() && z.back() == '\r') z.pop_back();
        r.push_back(AnsiToString(AnsiString(z.begin(), z.end())));
        von = bis + 1;
    }
    return r;
}

String HeuteUTCText() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char b[16];
    std::strftime(b, sizeof b, "%Y-%m-%d", &tm);
    return Utf8ToString(b);
}

bool InListe(const String& liste, const String& call) {
    const String c = UpperCase(Trim(call));
    // An empty call matches nothing, not even an empty item between two commas.
    if (c.empty()) return false;
    size_t von = 0;
    while (von <= liste.size()) {
        size_t bis = liste.find(u',', von);
        if (bis == String::npos) bis = liste.size();
        if (UpperCase(Trim(liste.substr(von, bis - von))) == c) return true;
        von = bis + 1;
    }
    return false;
}

long long DateiGroesse(const String& pfad) {
    std::error_code ec;
    const auto n = std::filesystem::file_size(StringToUtf8(pfad), ec);
    // Any error of the query gives -1, so an empty file (0) stays distinct from a missing one.
    return ec ? -1 : static_cast<long long>(n);
}

// Creates the file when it does not exist. A write error seen on the stream also answers false.
bool HaengeAn(const String& pfad, const std::vector<String>& zeilen) {
    std::ofstream f(StringToUtf8(pfad), std::ios::binary | std::ios::app);
    if (!f) return false;
    for (const String& z : zeilen) {
        const AnsiString a = StringToAnsi(z);
        f.write(a.data(), std::streamsize(a.size()));
        f.write("\r\n", 2);
    }
    return bool(f);
}

}  // namespace kv::detail
