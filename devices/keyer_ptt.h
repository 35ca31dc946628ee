// TKeyerPTTSS: CW keyed on the control lines of a serial port (one line keys, one switches to
// transmit), on port entry 6 or on an entry that already has the COM port open. The Morse timing
// runs on a timing thread of its own, started by SendCW for one text: it switches the lines
// through the port (the UI thread keeps off the port meanwhile) on the steady clock; SendCW waits
// on the UI thread with the messages flowing, so the window answers while a letter is keyed.
#pragma once

#include "foundation/ssobject.h"

#include <atomic>
#include <chrono>
#include <vector>

class TRS232Object;

// The element string of a text: "." dot, "-" dash, "1" end of letter, "2" word gap, and (unless
// direkt) a speed token copied from the text with "-" written as "*", followed by a blank. Pure.
AnsiString PTTElemente(const AnsiString& text, bool direkt, bool betriebszeichen);

class TKeyerPTTSS final : public Tssobject {
public:
    TKeyerPTTSS();
    ~TKeyerPTTSS() override;

    // All operations: UI thread.
    bool open(String& InitZustand);
    void close(bool Verzoegerung);
    bool isOpen();
    Byte hasCommerror();
    // Keys the text; returns when it is sent or stopped. A second send while one runs is refused.
    void SendCW(const AnsiString& s, bool direkt);
    // The running send ends after its current letter.
    void StopCW();
    void SetCWSpeed(Integer wert) { bpm = wert; }
    Integer GetCWSpeed() const { return bpm; }
    void Dauerstrich(bool anaus);
    bool BeimSenden() const { return bolbeimsenden; }
    void ssProt(const String& s, bool erzwingen = false) override;

    bool bolbeimsenden = false;
    AnsiString sbuffer, codestr;
    Integer bpm = 0;
    bool Betriebszeichen = false;
    Byte rs232nr = 6;
    bool dauerstrich = false;

private:
    TRS232Object* Port();
    void DeiniKeyerPTT();
    // Any thread (the timing thread while a send runs, else the UI thread).
    void SetzePTT(bool on);
    void SetzeKey(bool on);
    void Takt(const AnsiString& elemente, bool direkt);

    std::atomic<bool> stop_{false};
    std::atomic<bool> fertig_{true};
    std::atomic<unsigned> elemente_{0};
    std::atomic<int> zeile_{0};  // Keyer_PTT_Line, read once per send
    Integer einheiten_ = 0;
    double msProEinheit_ = 0;
};

extern TKeyerPTTSS* oKeyerPTTSS;
