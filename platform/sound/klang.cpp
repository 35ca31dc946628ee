/*
 * Plays PCM wave data on an ALSA device or appends its samples to a file, lists the devices, keeps
 * the preferred names and generates sine tones. Playback runs through Spiele, which has Lies find
 * the samples inside the caller's buffer, copies the output name under g_m and then writes piece
 * by piece. SpieleWav and SpieleWavDatei block until the end, while SpieleAsynchron runs the same
 * path on the single thread g_async, which StoppeKlang ends through g_stop.
 */
#include "platform/sound/klang.h"

#include <alsa/asoundlib.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

namespace {

std::mutex g_m;
std::string g_aus = "default", g_ein = "default", g_midi = "default";
// Not covered by g_m, so StoppeKlang and SpieleAsynchron must not run on two threads at once. A
// finished sound leaves the thread joinable until StoppeKlang joins it, and destroying a joinable
// std::thread terminates the process.
std::thread g_async;
std::atomic<bool> g_stop{false};

std::vector<std::string> Hinweise(const char* art, const char* richtung) {
    std::vector<std::string> r;
    void** hints = nullptr;
    if (snd_device_name_hint(-1, art, &hints) != 0 || !hints) return r;
    for (void** h = hints; *h; ++h) {
        char* name = snd_device_name_get_hint(*h, "NAME");
        char* io = snd_device_name_get_hint(*h, "IOID");
        // ALSA gives no IOID for a device that works in both directions, so a null io passes
        // either filter. Both strings belong to the caller, and free accepts null.
        if (name && (!richtung || !io || std::strcmp(io, richtung) == 0)) r.emplace_back(std::string(name).substr(0, 31));
        std::free(name);
        std::free(io);
    }
    snd_device_name_free_hint(hints);
    return r;
}

// Stores the name and answers 0, or answers 2 and leaves ziel as it was when the name is not
// known. The list is built before the lock is taken, so g_m is not held while ALSA enumerates.
int Setze(std::string& ziel, const std::string& name, const std::vector<std::string>& liste) {
    bool da = name == "default" || name == "null" || name.rfind("file:", 0) == 0;
    for (const auto& n : liste) da = da || n == name;
    if (!da) return 2;
    std::lock_guard l(g_m);
    ziel = name;
    return 0;
}

struct TWav {
    unsigned kanaele = 0, rate = 0, bits = 0;
    // Points into the buffer given to Lies, which must outlive it.
    std::string_view daten;
};

// Little-endian; the caller makes sure that four bytes exist at i. The cast to uint8_t keeps bytes
// from 0x80 up from being sign-extended into the higher ones.
uint32_t U32(std::string_view s, size_t i) {
    return uint32_t(uint8_t(s[i])) | uint32_t(uint8_t(s[i + 1])) << 8 | uint32_t(uint8_t(s[i + 2])) << 16 |
           uint32_t(uint8_t(s[i + 3])) << 24;
}
uint16_t U16(std::string_view s, size_t i) { return uint16_t(uint8_t(s[i]) | uint8_t(s[i + 1]) << 8); }

bool Lies(std::string_view s, TWav& w, std::string& fehler) {
    if (s.size() < 12 || s.substr(0, 4) != "RIFF" || s.substr(8, 4) != "WAVE") return fehler = "no RIFF/WAVE data", false;
    bool fmt = false;
    for (size_t p = 12; p + 8 <= s.size();) {
        const std::string_view id = s.substr(p, 4);
        const uint32_t n = U32(s, p + 4);
        const size_t rumpf = p + 8, rest = s.size() - rumpf;
        // A chunk that claims more than is left is cut to the rest, so a truncated file plays as
        // far as it goes.
        const size_t len = n > rest ? rest : n;
        if (id == "fmt " && len >= 16) {
            if (U16(s, rumpf) != 1) return fehler = "unsupported wave format", false;
            w.kanaele = U16(s, rumpf + 2);
            w.rate = U32(s, rumpf + 4);
            w.bits = U16(s, rumpf + 14);
            fmt = true;
        } else if (id == "data") {
            w.daten = s.substr(rumpf, len);
            if (!fmt) return fehler = "data before format", false;
            if ((w.bits != 8 && w.bits != 16) || w.kanaele < 1 || w.kanaele > 2 || w.rate == 0)
                return fehler = "unsupported wave format", false;
            return true;
        }
        // Chunks are padded to even length: a body of 5 bytes at 20 puts the next header at 26.
        p = rumpf + len + (len & 1);
    }
    return fehler = "no wave data", false;
}

bool Spiele(std::string_view wav, std::string& fehler, const std::atomic<bool>* stop) {
    TWav w;
    if (!Lies(wav, w, fehler)) return false;
    std::string geraet;
    {
        std::lock_guard l(g_m);
        geraet = g_aus;
    }
    // Bytes per frame, 4 for 16-bit stereo. Lies admits only 8 or 16 bits and one or two channels,
    // so this is not 0 in the divisions below.
    const unsigned rahmen = w.kanaele * (w.bits / 8);
    if (geraet.rfind("file:", 0) == 0) {
        std::ofstream f(geraet.substr(5), std::ios::binary | std::ios::app);
        f.write(w.daten.data(), static_cast<std::streamsize>(w.daten.size()));
        // The sink keeps the sound's duration, as a device would.
        const auto ms = static_cast<long>(w.daten.size() / rahmen * 1000 / w.rate);
        // Sleeps in short steps so that a stop is noticed soon: 25 ms become 10, 10 and 5.
        for (long t = 0; t < ms && !(stop && *stop); t += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms - t < 10 ? ms - t : 10));
        return f.good() || (fehler = "sink not writable", false);
    }
    snd_pcm_t* pcm = nullptr;
    if (int e = snd_pcm_open(&pcm, geraet.c_str(), SND_PCM_STREAM_PLAYBACK, 0); e < 0)
        return fehler = snd_strerror(e), false;
    const snd_pcm_format_t fmt = w.bits == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
    if (int e = snd_pcm_set_params(pcm, fmt, SND_PCM_ACCESS_RW_INTERLEAVED, w.kanaele, w.rate, 1, 100000); e < 0) {
        snd_pcm_close(pcm);
        return fehler = snd_strerror(e), false;
    }
    const char* p = w.daten.data();
    snd_pcm_uframes_t frames = w.daten.size() / rahmen;
    while (frames > 0 && !(stop && *stop)) {
        // Small pieces let the loop look at stop between writes; 1024 frames last about 46 ms at
        // 22050 Hz.
        const snd_pcm_uframes_t stueck = frames < 1024 ? frames : 1024;
        snd_pcm_sframes_t n = snd_pcm_writei(pcm, p, stueck);
        // A successful recovery answers 0, so nothing is advanced and the same piece is written
        // again.
        if (n < 0) n = snd_pcm_recover(pcm, static_cast<int>(n), 1);
        if (n < 0) break;
        p += n * rahmen;
        frames -= static_cast<snd_pcm_uframes_t>(n);
    }
    // A stop discards what is still queued, while a normal end waits until it has been heard.
    if (stop && *stop) snd_pcm_drop(pcm);
    else snd_pcm_drain(pcm);
    snd_pcm_close(pcm);
    return true;
}

}  // namespace

std::vector<std::string> KlangAusgabeGeraete() { return Hinweise("pcm", "Output"); }
std::vector<std::string> KlangEingabeGeraete() { return Hinweise("pcm", "Input"); }
std::vector<std::string> MidiAusgabeGeraete() { return Hinweise("rawmidi", "Output"); }

int SetzeBevorzugteAusgabe(const std::string& n) { return Setze(g_aus, n, KlangAusgabeGeraete()); }
int SetzeBevorzugteEingabe(const std::string& n) { return Setze(g_ein, n, KlangEingabeGeraete()); }
int SetzeBevorzugteMidiAusgabe(const std::string& n) { return Setze(g_midi, n, MidiAusgabeGeraete()); }
std::string BevorzugteAusgabe() {
    std::lock_guard l(g_m);
    return g_aus;
}

bool SpieleWav(std::string_view wav, std::string& fehler) { return Spiele(wav, fehler, nullptr); }

bool SpieleWavDatei(const std::string& pfad, std::string& fehler) {
    std::ifstream f(pfad, std::ios::binary);
    if (!f) return fehler = "cannot open", false;
    const std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return Spiele(s, fehler, nullptr);
}

void StoppeKlang() {
    g_stop = true;
    if (g_async.joinable()) g_async.join();
    // Cleared only after the join, or the running sound could miss the request and the next one
    // would stop at once.
    g_stop = false;
}

void SpieleAsynchron(std::string wav) {
    // Needed before the assignment below, since assigning to a joinable std::thread terminates the
    // process.
    StoppeKlang();
    g_async = std::thread([w = std::move(wav)] {
        std::string fehler;
        Spiele(w, fehler, &g_stop);  // a sound that cannot play is left out, as the system does
    });
}

// 16-bit mono at 22050 Hz, a form that Lies accepts. ms must lie between 0 and 194783, as the
// product is computed in 32 bits.
std::string SinusWav(int hz, int ms) {
    const uint32_t rate = 22050, n = rate * static_cast<uint32_t>(ms) / 1000;
    std::string s;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](uint16_t v) {
        s += char(v & 0xFF);
        s += char(v >> 8);
    };
    s += "RIFF";
    // Counts everything after the first 8 bytes: 1000 ms give 22050 samples, 44100 data bytes and
    // 44136 here.
    u32(36 + n * 2);
    s += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    s += "data";
    u32(n * 2);
    for (uint32_t i = 0; i < n; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(2 * M_PI * hz * i / rate))));
    return s;
}
