/*
 * Plays queued sample buffers on a thread of the stream's own while the owner thread only fills
 * the queue. Oeffne picks an ALSA device or a file sink and starts the matching loop; Schreibe
 * appends a buffer and wakes that loop. A buffer taken from warte is counted in spielend until its
 * notice has run, which is why Wartend adds the two. Schliesse raises ende, joins the thread and
 * only then releases the device and the shared Zustand.
 */
#include "platform/sound/pcm_strom.h"

#include "platform/sound/klang.h"

#include <alsa/asoundlib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>

namespace {

using Uhr = std::chrono::steady_clock;

struct TPuffer {
    std::vector<int16_t> proben;
    std::function<void()> gespielt;
};

}  // namespace

// m guards warte, spielend, ende and unterlaeufe. sink and pcm are set before the thread starts,
// so it reads them without the lock.
struct TPcmStrom::Zustand {
    mutable std::mutex m;
    std::condition_variable cv;
    std::deque<TPuffer> warte;  // not begun
    size_t spielend = 0;        // begun, notice not yet run
    bool ende = false;
    unsigned unterlaeufe = 0;
    std::string sink;  // file path; empty: ALSA
    snd_pcm_t* pcm = nullptr;
    std::thread t;
};

namespace {

// The sink: appends and waits for the buffer's playing time on absolute deadlines, so the stream
// keeps 8000 samples per second over any number of buffers.
void SpieleSink(TPcmStrom::Zustand& z) {
    std::ofstream f(z.sink, std::ios::binary | std::ios::app);
    Uhr::time_point takt{};
    for (;;) {
        TPuffer b;
        {
            std::unique_lock l(z.m);
            z.cv.wait(l, [&] { return z.ende || !z.warte.empty(); });
            if (z.ende) return;
            b = std::move(z.warte.front());
            z.warte.pop_front();
            ++z.spielend;
        }
        const auto jetzt = Uhr::now();
        if (takt < jetzt) takt = jetzt;  // idle before: the stream starts anew
        f.write(reinterpret_cast<const char*>(b.proben.data()), static_cast<std::streamsize>(b.proben.size() * 2));
        f.flush();
        // Multiplying before dividing keeps the fractions of a millisecond: 100 samples give 100 *
        // 1000000 / 8000 = 12500 µs.
        takt += std::chrono::microseconds(static_cast<long long>(b.proben.size()) * 1000000 / TPcmStrom::kRate);
        {
            std::unique_lock l(z.m);
            // Schreibe signals cv too, but the predicate looks only at ende: a new buffer cannot
            // cut this wait short, Schliesse can.
            z.cv.wait_until(l, takt, [&] { return z.ende; });
            if (z.ende) return;
        }
        // Runs without m held, so a notice may use functions that lock it. spielend falls
        // afterwards, so a Wartend during the notice still counts this buffer.
        if (b.gespielt) b.gespielt();
        std::lock_guard l(z.m);
        --z.spielend;
    }
}

// ALSA: each buffer is written in small pieces; its notice runs when the device's delay says its
// last sample has left the speaker.
void SpieleAlsa(TPcmStrom::Zustand& z) {
    struct TOffen {
        uint64_t ende;  // frames written up to this buffer's end
        std::function<void()> gespielt;
    };
    std::deque<TOffen> offen;
    uint64_t geschrieben = 0;
    auto melde = [&] {
        snd_pcm_sframes_t delay = 0;
        if (snd_pcm_delay(z.pcm, &delay) < 0) delay = 0;
        // Frames written minus frames still in the device: with 480 written and a delay of 200,
        // 280 are played, so a buffer ending at 160 is reported and one ending at 320 waits. The
        // min keeps the unsigned difference from wrapping.
        const uint64_t gespielt = geschrieben - std::min<uint64_t>(geschrieben, static_cast<uint64_t>(delay));
        while (!offen.empty() && offen.front().ende <= gespielt) {
            if (offen.front().gespielt) offen.front().gespielt();
            offen.pop_front();
            std::lock_guard l(z.m);
            --z.spielend;
        }
    };
    for (;;) {
        TPuffer b;
        {
            std::unique_lock l(z.m);
            if (z.ende) return;
            // Nothing signals cv when the device moves on, so while notices are outstanding the
            // loop polls every 2 ms instead of sleeping until the next Schreibe.
            if (z.warte.empty() && !offen.empty()) {
                l.unlock();
                melde();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                continue;
            }
            z.cv.wait(l, [&] { return z.ende || !z.warte.empty(); });
            if (z.ende) return;
            b = std::move(z.warte.front());
            z.warte.pop_front();
            ++z.spielend;
        }
        const int16_t* p = b.proben.data();
        size_t rest = b.proben.size();
        while (rest > 0) {
            {
                std::lock_guard l(z.m);
                if (z.ende) return;
            }
            // At most 160 frames, 20 ms, per write, so ende is checked and older notices run while
            // a long buffer is still being written.
            const snd_pcm_uframes_t stueck = rest < 160 ? rest : 160;
            snd_pcm_sframes_t n = snd_pcm_writei(z.pcm, p, stueck);
            if (n == -EPIPE && !offen.empty()) {  // dry although a buffer was still playing
                std::lock_guard l(z.m);
                ++z.unterlaeufe;
            }
            // A successful recovery returns 0, so nothing advances and the same piece is written
            // again. If it fails, the rest of the buffer is dropped, but its notice is still
            // queued below.
            if (n < 0) n = snd_pcm_recover(z.pcm, static_cast<int>(n), 1);
            if (n < 0) break;
            p += n;
            rest -= static_cast<size_t>(n);
            geschrieben += static_cast<uint64_t>(n);
            melde();
        }
        offen.push_back({geschrieben, std::move(b.gespielt)});
        melde();
    }
}

}  // namespace

TPcmStrom::TPcmStrom() = default;

TPcmStrom::~TPcmStrom() { Schliesse(); }

bool TPcmStrom::Oeffne(const std::string& geraet, std::string& fehler) {
    Schliesse();
    auto z = std::make_shared<Zustand>();
    const std::string name = geraet.empty() ? BevorzugteAusgabe() : geraet;
    if (name.rfind("file:", 0) == 0) {
        z->sink = name.substr(5);
        // Opened here only to report an unwritable path to the caller; SpieleSink opens the file
        // again for itself.
        std::ofstream f(z->sink, std::ios::binary | std::ios::app);
        if (!f) return fehler = "sink not writable", false;
    } else {
        if (int e = snd_pcm_open(&z->pcm, name.c_str(), SND_PCM_STREAM_PLAYBACK, 0); e < 0)
            return fehler = snd_strerror(e), false;
        if (int e = snd_pcm_set_params(z->pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1, 60000);
            e < 0) {
            snd_pcm_close(z->pcm);
            return fehler = snd_strerror(e), false;
        }
    }
    // The raw pointer stays valid because Schliesse joins the thread before it lets go of z_.
    Zustand* roh = z.get();
    z->t = std::thread([roh] {
        if (roh->sink.empty()) SpieleAlsa(*roh);
        else SpieleSink(*roh);
    });
    z_ = std::move(z);
    return true;
}

void TPcmStrom::Schliesse() {
    if (!z_) return;
    {
        std::lock_guard l(z_->m);
        z_->ende = true;
        z_->warte.clear();
    }
    z_->cv.notify_all();
    // The thread uses pcm without a lock, so it must have ended before the device is closed. The
    // drop then discards what is still buffered instead of playing it out.
    if (z_->t.joinable()) z_->t.join();
    if (z_->pcm) {
        snd_pcm_drop(z_->pcm);
        snd_pcm_close(z_->pcm);
    }
    z_.reset();
}

bool TPcmStrom::Offen() const { return z_ != nullptr; }

void TPcmStrom::Schreibe(std::vector<int16_t> proben, std::function<void()> gespielt) {
    if (!z_) return;
    {
        std::lock_guard l(z_->m);
        z_->warte.push_back({std::move(proben), std::move(gespielt)});
    }
    z_->cv.notify_all();
}

void TPcmStrom::Verwerfe() {
    if (!z_) return;
    std::lock_guard l(z_->m);
    z_->warte.clear();
}

size_t TPcmStrom::Wartend() const {
    if (!z_) return 0;
    std::lock_guard l(z_->m);
    return z_->warte.size() + z_->spielend;
}

unsigned TPcmStrom::Unterlaeufe() const {
    if (!z_) return 0;
    std::lock_guard l(z_->m);
    return z_->unterlaeufe;
}
