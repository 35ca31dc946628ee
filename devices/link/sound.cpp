/*
 * Turns names, texts and message-box codes into wave playback and lets the user choose among the
 * sound and MIDI devices. A file name is looked up in two folders and played until it ends, while
 * a built-in name yields a tone generated in memory. A text becomes a row of character files, each
 * played in turn with a pause after it. Device choices are made by position in a freshly read
 * device list, so a number is meaningful only against the same list order.
 */
#include "devices/link/sound.h"

#include "core/settings/setups.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sound/klang.h"

#include <chrono>
#include <map>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

TSoundSS* oSoundSS = nullptr;

// The cast to unsigned comes before the modulo so that a negative code still gives a valid key: -1
// becomes 65535, which has no entry and gets the fallback text. 65540 is reduced to 4, "device
// already allocated".
String translate_mm_error(Integer code) {
    static const std::map<int, const char16_t*> texte = {
        {0, u"no error"}, {1, u"unspecified error"}, {2, u"device ID out of range"}, {3, u"driver failed enable"},
        {4, u"device already allocated"}, {5, u"device handle is invalid"}, {6, u"no device driver present"},
        {7, u" memory allocation error"}, {8, u"function isn't supported"}, {9, u"error value out of range"},
        {10, u"invalid flag passed"}, {11, u"invalid parameter passed"}, {32, u"unsupported wave format"},
        {33, u"still something playing"}, {65, u"still something playing"}, {34, u"header not prepared"},
        {64, u"header not prepared"}, {35, u"device is synchronous"}, {66, u"no current map"},
        {67, u"hardware is still busy"}, {68, u"port no longer connected"}, {69, u"invalid setup"},
        {97, u"request not completed"}, {166, u"request not completed"}, {129, u"time struct size"},
        {165, u"bad parameters"}, {167, u"joystick is unplugged"}, {257, u"file not found"}, {258, u"out of memory"},
        {259, u"cannot open"}, {260, u"cannot close"}, {261, u"cannot read"}, {262, u"cannot write"},
        {263, u"cannot seek"}, {264, u"cannot expand file"}, {265, u"chunk not found"}, {266, u"file is unbuffered"},
    };
    const auto it = texte.find(static_cast<int>(static_cast<Cardinal>(code) % 65536u));
    return it == texte.end() ? String(u"invalid parameter passed to error translation routine!") : String(it->second);
}

// Only ASCII letters are folded to upper case, so an umlaut yields an empty name. The slash and
// question mark need spelled-out names because FindeKlangDatei refuses a name with a slash and
// some file systems forbid the question mark.
String MorseDatei(Char c) {
    if (c >= u'a' && c <= u'z') c = static_cast<Char>(c - u'a' + u'A');
    if (c == u'/') return u"STRICH.WAV";
    if (c == u'?') return u"FRAGEZ.WAV";
    const bool ton = c == u' ' || c == u'+' || c == u',' || c == u'.' || c == u'=' || (c >= u'0' && c <= u'9') ||
                     (c >= u'A' && c <= u'Z');
    return ton ? String(1, c) + u".WAV" : String();
}

// The product is computed as an int, so the largest speed, 255, gives 1285 without overflow; speed
// 20 gives 110.
Integer MorsePause(bool CgleichT, Byte CWSpeed) { return CgleichT ? CWSpeed * 5 + 10 : 100; }

std::filesystem::path FindeKlangDatei(const String& ordner, const String& name) {
    namespace fs = std::filesystem;
    // Separators and dot names are refused before the path is joined, which keeps the result
    // directly inside the folder.
    if (ordner.empty() || name.empty() || name.find(u'/') != String::npos || name.find(u'\\') != String::npos ||
        name == u"." || name == u"..")
        return {};
    const fs::path dir = StringToUtf8(ordner);
    std::error_code ec;
    const fs::path genau = dir / StringToUtf8(name);
    if (fs::is_regular_file(genau, ec)) return genau;
    const String gross = UpperCase(name);
    // A missing or unreadable folder sets the error code instead of throwing, and the loop then
    // ends with an empty result. Directory order is unspecified, so among names differing only in
    // case either may be found.
    for (fs::directory_iterator it(dir, ec), ende; !ec && it != ende; it.increment(ec))
        if (UpperCase(Utf8ToString(it->path().filename().string())) == gross && it->is_regular_file(ec))
            return it->path();
    return {};
}

namespace {

void Liste(TStringList& ts, const std::vector<std::string>& namen) {
    ts.Clear();
    for (const auto& n : namen) ts.Add(Utf8ToString(n));
}

// An index outside the list returns 2, which translate_mm_error words as "device ID out of range";
// otherwise the setter's own result is passed on.
Integer Waehle(Integer nr, const std::vector<std::string>& liste, int (*setze)(const std::string&)) {
    if (nr < 0 || nr >= static_cast<Integer>(liste.size())) return 2;
    return setze(liste[static_cast<size_t>(nr)]);
}

// The program's built-in wave resources and the message-box sounds.
std::string Ressource(const String& name) {
    const String n = UpperCase(name);
    if (n == u"OK" || n == u"BEEP") return SinusWav(880, 120);
    if (n == u"FEHLER") return SinusWav(330, 300);
    if (n == u"FRAGE") return SinusWav(660, 150);
    if (n == u"ACHTUNG") return SinusWav(440, 250);
    if (n == u"INFO") return SinusWav(1000, 150);
    return {};
}

}  // namespace

Integer TSoundSS::ChangePrimarySndOutDevice(Integer nr) {
    return Waehle(nr, KlangAusgabeGeraete(), &SetzeBevorzugteAusgabe);
}
Integer TSoundSS::ChangePrimarySndInDevice(Integer nr) {
    return Waehle(nr, KlangEingabeGeraete(), &SetzeBevorzugteEingabe);
}
Integer TSoundSS::ChangePrimaryMidiOutDevice(Integer nr) {
    return Waehle(nr, MidiAusgabeGeraete(), &SetzeBevorzugteMidiAusgabe);
}

void TSoundSS::GetOutDevices(TStringList& ts) { Liste(ts, KlangAusgabeGeraete()); }
void TSoundSS::GetInDevices(TStringList& ts) { Liste(ts, KlangEingabeGeraete()); }
void TSoundSS::GetMidiOutDevices(TStringList& ts) { Liste(ts, MidiAusgabeGeraete()); }

// An empty name means the first device and gives 0 even when the list is empty; an unknown name
// gives -1.
Integer TSoundSS::GetOutDeviceNr(const AnsiString& name) {
    if (name.empty()) return 0;
    const auto l = KlangAusgabeGeraete();
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i] == name) return static_cast<Integer>(i);
    return -1;
}

std::filesystem::path TSoundSS::WAVDatei(const String& s) {
    const ToSetupDirs& d = *Setups().getDirs();
    if (auto p = FindeKlangDatei(d.DirWAV_Daten, s); !p.empty()) return p;
    return FindeKlangDatei(d.DirWAV_Prog, s);
}

// A missing file is skipped silently; only a failed playback is logged.
void TSoundSS::PlayWAV(const String& s) {
    const auto p = WAVDatei(s);
    if (p.empty()) return;
    std::string fehler;
    if (!SpieleWavDatei(p.string(), fehler)) ssProt(u"PlayWAV " + s + u" " + Utf8ToString(fehler));
}

// At most 255 characters are played. The speed is read once, so a change takes effect with the
// next text. A character without a sound name adds no pause, but one whose file is missing still
// does.
void TSoundSS::Morse(const String& s, bool CgleichT) {
    const Integer pause = MorsePause(CgleichT, Setups().getAnimation()->CWSpeed);
    const size_t n = s.size() < 255 ? s.size() : 255;
    for (size_t i = 0; i < n; ++i) {
        const String datei = MorseDatei(s[i]);
        if (datei.empty()) continue;
        PlayWAV(datei);
        waitms(pause);
    }
}

void TSoundSS::PlayWAVRessource(const String& AResName) {
    std::string wav = Ressource(AResName);
    if (wav.empty()) throw Exception(u"Die angegebene Ressource wurde nicht gefunden: " + AResName);
    SpieleAsynchron(std::move(wav));
}

// The mask keeps only the icon bits of a message-box type: 0x24, a question with Yes and No,
// becomes 0x20 and plays FRAGE.
void TSoundSS::Beep(Cardinal uType) {
    switch (uType & 0xF0) {
        case 0x10: PlayWAVRessource(u"FEHLER"); break;
        case 0x20: PlayWAVRessource(u"FRAGE"); break;
        case 0x30: PlayWAVRessource(u"ACHTUNG"); break;
        case 0x40: PlayWAVRessource(u"INFO"); break;
        default: PlayWAVRessource(u"OK"); break;
    }
}

// Built-in names win over files, so "ok" never reaches the folders.
void TSoundSS::PlaySound(const String& s, bool warte) {
    std::string wav = Ressource(s);
    if (wav.empty()) {
        const auto p = WAVDatei(s);
        if (p.empty()) return;
        std::string fehler;
        if (warte) {
            SpieleWavDatei(p.string(), fehler);
            return;
        }
        // The whole file is loaded into memory so that files and built-in tones share the same
        // asynchronous call below.
        std::ifstream f(p, std::ios::binary);
        wav.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    } else if (warte) {
        std::string fehler;
        SpieleWav(wav, fehler);
        return;
    }
    SpieleAsynchron(std::move(wav));
}
