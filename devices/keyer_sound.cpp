/*
 * Sends Morse as a sine tone through a PCM stream, one buffer of samples per character. SendCW
 * stores the text and returns after queueing the first buffers; from then on each finished buffer
 * calls Gespielt on the main thread, which lets Weiter render the next character. key_down marks a
 * running send, codeptr the next character (1-based) and offen_ the buffers not yet reported as
 * played. OpenWaveOut must have succeeded before a text is accepted. The instance with number 1
 * tells the keyer facade when a send ends.
 */
#include "devices/keyer_sound.h"

#include "core/settings/setups.h"
#include "devices/keyer.h"
#include "devices/keyer_morse.h"
#include "devices/keyer_warten.h"
#include "devices/link/sound.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/sound/klang.h"
#include "platform/sound/pcm_strom.h"
#include "platform/vcl/dialogs.h"

#include <cmath>

TSoundkarteSysSS* oSoundkarteSysSS[11] = {};

namespace {
constexpr double kPi = 3.14159265358979323846;
}

TSoundkarteSysSS::TSoundkarteSysSS(Byte nr) : eigSoundkarteNr(nr), sine_table_(32768) {}

TSoundkarteSysSS::~TSoundkarteSysSS() {
    // The stream goes first, so that it cannot queue another call after the queue has been
    // cleared; a call left there would run on a destroyed object.
    strom_.reset();
    RemoveQueuedCalls(this);
}

void TSoundkarteSysSS::ssProt(const String& s, bool erzwingen) { Tssobject::ssProt(u"KeyerSoundss" + s, erzwingen); }

// Length of a dot in samples. Both divisions are integer, so the speed moves in steps of five: 100
// to 104 all give 20, then 480 and, times 0.965, 463 samples.
Integer TSoundkarteSysSS::GetDotLength(Integer offset) const {
    const Integer wpm = (BPM + offset) / 5;
    if (wpm <= 0) return 0;
    return static_cast<Integer>(std::lround((9600 / wpm) * 0.965));
}

void TSoundkarteSysSS::BaueSinus() {
    // The volume counts in eighths: 0 is silence, 8 the full range of 32767. The table holds one
    // full sine period.
    const double vol = VolumePosition / 8.0;
    for (int i = 0; i < 32768; ++i)
        sine_table_[static_cast<size_t>(i)] = static_cast<int16_t>(std::lround(vol * 32767 * std::sin(2 * kPi * i / 32768)));
}

bool TSoundkarteSysSS::OpenWaveOut(const AnsiString& geraet, Integer bpm, Integer sp, Integer volume, Integer freq) {
    // Ends a send still running on the old stream, including its report, before the settings
    // change.
    close();
    SetCWSpeed(bpm);
    spacing = sp == -1 ? 0 : sp;
    VolumePosition = volume == -1 ? 0 : volume;
    frequenz = freq;
    BaueSinus();
    key_down = false;
    codeptr = 0;
    codestr.clear();
    std::string name;
    if (!geraet.empty() && SetzeBevorzugteAusgabe(AnsiToUtf8(geraet)) == 0) name = AnsiToUtf8(geraet);
    auto s = std::make_unique<TPcmStrom>();
    std::string fehler;
    if (!s->Oeffne(name, fehler)) {
        MessageDlg(u"Error opening waveform audio!\r\n" + Utf8ToString(fehler), mtWarning, mbOK, 0);
        return false;
    }
    // Taken over only after a successful open, so IsOpen stays false after a failure.
    strom_ = std::move(s);
    return true;
}

bool TSoundkarteSysSS::IsOpen() const { return strom_ != nullptr; }

void TSoundkarteSysSS::close() {
    if (!strom_) return;
    strom_.reset();
    RemoveQueuedCalls(this);
    // Remembered before the flag is cleared. The report comes last, when the state already reads
    // as closed and idle.
    const bool lief = key_down;
    key_down = false;
    offen_ = 0;
    if (lief && eigSoundkarteNr == 1 && oKeyerSS) oKeyerSS->SendenBeendet();
}

void TSoundkarteSysSS::SetCWSpeed(Integer bpm) {
    BPM = bpm < 20 ? 20 : bpm;
    deltabpm = 0;
    // Takes effect during a send too, from the next rendered character on; buffers already queued
    // keep their speed.
    dotlength = GetDotLength(0);
}

void TSoundkarteSysSS::ChangeVolume(Integer achtel) {
    VolumePosition = achtel;
    BaueSinus();
}

bool TSoundkarteSysSS::BeimSenden() {
    ssProt(String(u" bs ") + (key_down ? u"J" : u"N") + (key_down ? u"J" : u"N") + IntToStr(codeptr) + AnsiToString(codestr));
    return key_down;
}

void TSoundkarteSysSS::Ton(std::vector<int16_t>& p, Integer n) {
    angle_ = 0;
    // A full turn is 2^30 steps at 8000 samples per second, and the upper 15 bits of the angle
    // index the table. A tone of 800 Hz advances about 3277 entries per sample, ten samples to a
    // period.
    const Integer step = static_cast<Integer>(std::lround(frequenz * 1073741824.0 / 8000));
    for (Integer i = 1; i <= n; ++i) {
        Integer v = sine_table_[static_cast<size_t>(angle_ >> 15)];
        // Fades the tone in over its first 31 samples and out over its last 32, which avoids key
        // clicks. Each pass takes a ninth off: sample 1 gets 32 passes, about 2 percent of its
        // level, and sample 31 gets two.
        if (i < 32)
            for (Integer k = 0; k < 33 - i; ++k) v = v * 8 / 9;
        if (i > n - 32)
            for (Integer k = 0; k < i - n + 33; ++k) v = v * 8 / 9;
        p.push_back(static_cast<int16_t>(v));
        angle_ = (angle_ + step) & 0x3FFFFFFF;
    }
}

std::vector<int16_t> TSoundkarteSysSS::NaechstesZeichen() {
    std::vector<int16_t> p;
    if (!cwdirekt && codeptr >= 1 && static_cast<size_t>(codeptr) <= codestr.size()) {
        const char c = codestr[static_cast<size_t>(codeptr) - 1];
        if (c == '+' || c == '-') {
            size_t e = codestr.find(' ', static_cast<size_t>(codeptr) - 1);
            if (e == AnsiString::npos) e = codestr.size();
            const AnsiString t = codestr.substr(static_cast<size_t>(codeptr) - 1, e - (static_cast<size_t>(codeptr) - 1));
            bool gueltig = t.size() == 1;
            Integer n = 25;
            if (!gueltig && t.size() <= 4) {
                gueltig = true;
                n = 0;
                for (size_t i = 1; i < t.size(); ++i) {
                    if (t[i] < '0' || t[i] > '9') gueltig = false;
                    else n = n * 10 + (t[i] - '0');
                }
            }
            // At BPM 100, "+30 TEST" sets deltabpm to 30 and the dot to 356 samples, and codeptr
            // moves from 1 to 5, past the token and its blank, to the "T". A malformed token falls
            // through and is sent as characters.
            if (gueltig) {
                if (c == '+') deltabpm = n;
                else if (n < BPM) deltabpm = -n;
                deltabpm = TempoGrenzen(BPM + deltabpm) - BPM;
                dotlength = GetDotLength(deltabpm);
                codeptr += static_cast<Integer>(t.size()) + 1;
            }
        }
    }
    // A token at the end of the text leaves codeptr behind it, and the buffer stays empty.
    if (codeptr < 1 || static_cast<size_t>(codeptr) > codestr.size()) return p;
    const size_t pos = static_cast<size_t>(codeptr);
    const unsigned char c = static_cast<unsigned char>(codestr[pos - 1]);
    const char* muster = "";
    // A blank ends the reach of a speed token; its own pause is the gap added at the end, already
    // at the base speed.
    if (c == ' ') {
        deltabpm = 0;
        dotlength = GetDotLength(0);
    } else {
        muster = MorseZeichen(c);
    }
    const Integer d = dotlength;
    for (const char* m = muster; *m; ++m) {
        if (*m == '-' || *m == '.') {
            Ton(p, *m == '-' ? 3 * d : d);
            p.insert(p.end(), static_cast<size_t>(d), 0);
        } else {
            p.insert(p.end(), static_cast<size_t>(2 * d), 0);
        }
    }
    // The member flag hides the function of the same name, hence the "::". Leaving out the letter
    // gap leaves one dot of silence between the two letters, so they sound as one sign.
    const bool lauf = Betriebszeichen && ::Betriebszeichen(codestr, pos);
    if (!lauf) p.insert(p.end(), static_cast<size_t>((spacing + 2) * d), 0);
    ++codeptr;
    return p;
}

// Queues the next character while the stream still plays the one before: one buffer ahead.
void TSoundkarteSysSS::Weiter() {
    while (strom_ && offen_ < 2 && codeptr >= 1 && static_cast<size_t>(codeptr) <= codestr.size()) {
        std::vector<int16_t> p = NaechstesZeichen();
        // Counted before the buffer is handed over, so its end report always finds it included.
        // The report moves to the main thread, where the counters are changed, with this object as
        // owner so that RemoveQueuedCalls can drop it.
        ++offen_;
        ssMeldunganAlle(WMKeyerStatus, 3, 0, String());
        strom_->Schreibe(std::move(p), [this] { QueueOnMainThread([this] { Gespielt(); }, this); });
    }
}

void TSoundkarteSysSS::Gespielt() {
    if (offen_ > 0) --offen_;
    ssProt(u" wout in " + IntToStr(codeptr) + u" " + AnsiToString(codestr));
    if (!key_down) return;
    Weiter();
    if (offen_ == 0) {
        // Cleared before the report, because SendCW refuses a text while key_down is set.
        key_down = false;
        ssProt(u" wout out");
        if (eigSoundkarteNr == 1 && oKeyerSS) oKeyerSS->SendenBeendet();
    }
}

void TSoundkarteSysSS::SendCW(const AnsiString& text, bool direkt) {
    ssProt(u" scw in " + AnsiToString(text));
    // A second text during a send is dropped, not queued.
    if (key_down || !strom_ || text.empty()) return;
    key_down = true;
    ssProt(u" scw out1 ");
    Betriebszeichen = Setups().getGeraete()->Keyer.Betriebszeichen;
    deltabpm = 0;
    dotlength = GetDotLength(0);
    codeptr = 1;
    codestr = text;
    cwdirekt = direkt;
    angle_ = 0;
    offen_ = 0;
    Weiter();
    if (offen_ == 0) {  // only a speed token: nothing to play
        key_down = false;
        if (eigSoundkarteNr == 1 && oKeyerSS) oKeyerSS->SendenBeendet();
    }
    ssProt(u" scw out2 ");
}

void TSoundkarteSysSS::StopCW() {
    // With the text empty, Weiter finds no further character, even if a buffer ends during the
    // wait below.
    codestr.clear();
    if (strom_) strom_->Verwerfe();
    // The buffer that plays ends within its own length (below 20 s for any character).
    KeyerWarteBis([this] { return !key_down || !strom_ || strom_->Wartend() == 0; }, 20000);
    // The stream is empty but the end reports have not all run. They are removed and the send is
    // finished here; left in the queue, they would count down the buffers of the next text.
    if (strom_ && strom_->Wartend() == 0 && key_down) {
        RemoveQueuedCalls(this);
        offen_ = 0;
        key_down = false;
        if (eigSoundkarteNr == 1 && oKeyerSS) oKeyerSS->SendenBeendet();
    }
}
