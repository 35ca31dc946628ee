// TKeyerWinkeySS: a WinKeyer (or a compatible keyer) on port entry 5. The program writes text
// characters and command bytes; the keyer forms the Morse itself. What the keyer sends back is
// only awaited on opening (its answer to host open) and otherwise discarded unread. All
// operations run on the UI thread; their waits keep the messages flowing and have limits.
#pragma once

#include "foundation/ssobject.h"

class TRS232Object;

class TKeyerWinkeySS final : public Tssobject {
public:
    // InitZustand receives the state text for the user. True when the keyer answered host open.
    bool open(String& InitZustand);
    void close(bool Verzoegerung);
    bool isOpen();
    Byte hasCommerror();
    // Writes the text (upper-cased) with its speed marks; returns once the bytes are written.
    void SendCW(const AnsiString& s, bool direkt);
    void SetCWSpeed(Integer bpm);
    void StopCW();
    Integer GetCWSpeed() const { return bpm; }
    bool BeimSenden() const { return bolbeimsenden; }
    void ssProt(const String& s, bool erzwingen = false) override;

    bool bolbeimsenden = false;
    Integer bpm = 0;

    // The bytes one text character goes out as: printable characters, some as merged signs
    // ("=" and "*" as B+T); nothing for control and 8-bit characters. Pure.
    static AnsiString Zeichen(unsigned char c);

private:
    TRS232Object& Port();
    bool IniKeyerWinkey();
    void DeiniKeyerWinkey();
    void WarteFrei();
    void SchreibeText(const AnsiString& t);
    Integer pendingChange_ = 0;
};

extern TKeyerWinkeySS* oKeyerWinkeySS;
