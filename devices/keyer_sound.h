// TSoundkarteSysSS: Morse tones on the sound card. A text is played as one queued stream of
// 8000 Hz 16-bit samples, one buffer per character, the next character made while the previous
// plays; each buffer's end is handed to the UI thread, which posts the keyer state and, after the
// last, tells the keyer facade that sending has ended. Ten objects exist (1 to 10); the facade
// uses object 1. Every operation runs on the UI thread.
#pragma once

#include "foundation/ssobject.h"

#include <cstdint>
#include <memory>
#include <vector>

class TPcmStrom;

class TSoundkarteSysSS final : public Tssobject {
public:
    explicit TSoundkarteSysSS(Byte nr);
    ~TSoundkarteSysSS() override;

    // Opens the output (device name, empty or unknown: the preferred output); a spacing or volume
    // of -1 counts as 0. False with a warning box when the device refuses.
    bool OpenWaveOut(const AnsiString& geraet, Integer bpm, Integer spacing, Integer volume, Integer frequenz);
    bool IsOpen() const;
    void close();
    // Starts playing and returns at once; ignored while a text plays and for an empty text.
    void SendCW(const AnsiString& text, bool direkt);
    // Drops the rest of the text and waits, with the messages flowing, until the character
    // playing has ended.
    void StopCW();
    // Below 20 the speed is 20.
    void SetCWSpeed(Integer bpm);
    Integer GetCWSpeed() const { return BPM; }
    void ChangeSpacing(Integer dots) { spacing = dots < 0 ? 0 : dots; }
    void ChangeVolume(Integer achtel);
    bool BeimSenden();
    // Samples of one dot at BPM + offset.
    Integer GetDotLength(Integer offset) const;
    void ssProt(const String& s, bool erzwingen = false) override;

    // The samples of the character at codeptr (1-based) of codestr, with its gap; consumes a
    // speed token first unless cwdirekt. Advances codeptr.
    std::vector<int16_t> NaechstesZeichen();

    Byte eigSoundkarteNr = 0;
    bool key_down = false;
    Integer codeptr = 0;
    AnsiString codestr;
    Integer VolumePosition = 0, spacing = 0, BPM = 0, dotlength = 0, frequenz = 0, deltabpm = 0;
    bool Betriebszeichen = false, cwdirekt = false;

private:
    void Ton(std::vector<int16_t>& p, Integer n);
    void BaueSinus();
    void Weiter();
    void Gespielt();

    std::unique_ptr<TPcmStrom> strom_;
    std::vector<int16_t> sine_table_;
    Integer angle_ = 0;
    unsigned offen_ = 0;  // buffers queued and not yet reported played
};

// Objects 1 to 10 (index 0 unused); made and freed by the module devices.keyer.
extern TSoundkarteSysSS* oSoundkarteSysSS[11];
