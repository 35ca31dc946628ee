// A gapless queued PCM output: 8000 samples per second, 16-bit mono. Buffers are played one after
// the other without a gap; each buffer's notice runs when the device has played it. Besides
// ALSA's device names, "file:" + path is a sink that appends the samples to that file, paced at
// 8000 samples per second as a device would play them.
//
// Threads: Oeffne, Schliesse, Schreibe, Verwerfe and the queries are called by one owner thread
// (the UI thread); the stream plays on a thread of its own, which also runs the notices.
// Schliesse ends that thread before it returns; a notice then no longer runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TPcmStrom {
public:
    static constexpr unsigned kRate = 8000;

    TPcmStrom();
    ~TPcmStrom();
    TPcmStrom(const TPcmStrom&) = delete;
    TPcmStrom& operator=(const TPcmStrom&) = delete;

    // Opens the device (empty: the preferred output) and starts the stream's thread; false with
    // the reason when the device refuses.
    bool Oeffne(const std::string& geraet, std::string& fehler);
    void Schliesse();
    bool Offen() const;
    // Queues the samples; `gespielt` runs on the stream's thread once they have been played.
    void Schreibe(std::vector<int16_t> proben, std::function<void()> gespielt);
    // Drops the queued buffers that have not begun to play (their notices do not run).
    void Verwerfe();
    // Queued buffers not yet played, the one playing included.
    size_t Wartend() const;
    // Times the device ran dry while a buffer was still queued (always 0 for the sink).
    unsigned Unterlaeufe() const;

    struct Zustand;

private:
    std::shared_ptr<Zustand> z_;
};
