// TSoundSS: the program's sound service: device lists and preferred devices, the multimedia error
// texts, wave files from the two sound folders, a text as a row of character sounds, the built-in
// wave resources and the message-box sounds. Every operation runs on the UI thread; playing a
// wave file blocks until it has ended.
#pragma once

#include "foundation/ssobject.h"
#include "ui/menus/geraete_rolle.h"

#include <filesystem>

// The text of a multimedia result code (taken modulo 65536). Pure.
String translate_mm_error(Integer code);
// The file of a character sound ("C.WAV", "STRICH.WAV", "FRAGEZ.WAV", " .WAV"); empty for a
// character without a sound. Pure.
String MorseDatei(Char c);
// The pause after a character sound in ms: 100, or CWSpeed × 5 + 10 with CgleichT. Pure.
Integer MorsePause(bool CgleichT, Byte CWSpeed);
// The file `name` inside `ordner`, its name compared without regard to case where the exact one is
// missing; empty when there is none, or when the name would leave the folder. Any thread.
std::filesystem::path FindeKlangDatei(const String& ordner, const String& name);

class TSoundSS final : public Tssobject, public ISoundSS {
public:
    Integer ChangePrimarySndOutDevice(Integer nr);
    Integer ChangePrimarySndInDevice(Integer nr);
    Integer ChangePrimaryMidiOutDevice(Integer nr);
    void GetOutDevices(TStringList& ts) override;
    void GetInDevices(TStringList& ts);
    void GetMidiOutDevices(TStringList& ts);
    Integer GetOutDeviceNr(const AnsiString& name);
    void Morse(const String& s, bool CgleichT);
    void Morse(const String& text) override { Morse(text, false); }
    void PlayWAV(const String& s) override;
    // Raises Exception when the program has no resource of that name.
    void PlayWAVRessource(const String& AResName);
    void Beep(Cardinal uType);
    void Beep() override { Beep(0); }
    // A file of the sound folders, or a built-in resource name; waits for its end with `warte`.
    void PlaySound(const String& s, bool warte);
    // The file PlayWAV plays for `s`: DirWAV_Daten first, then DirWAV_Prog; empty when none.
    std::filesystem::path WAVDatei(const String& s);
};

extern TSoundSS* oSoundSS;
