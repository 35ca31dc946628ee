// Sound output on ALSA: the output, input and MIDI device lists, the program's preferred devices,
// blocking playback of WAV data and one asynchronous sound at a time. Besides ALSA's own device
// names, an output device "file:" + path is a sink that appends the PCM data played to that file
// (tests and machines without a sound card).
//
// Threads: every function may be called from the UI thread; the asynchronous sound plays on a
// thread of its own, which SpieleAsynchron and StoppeKlang end before they return.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Device names in the system's order; names are cut to 31 characters.
std::vector<std::string> KlangAusgabeGeraete();
std::vector<std::string> KlangEingabeGeraete();
std::vector<std::string> MidiAusgabeGeraete();

// The program's own default devices ("default" until one is chosen); 0 on success, 2 (device out
// of range) when the name is none of the list's and no sink.
int SetzeBevorzugteAusgabe(const std::string& name);
int SetzeBevorzugteEingabe(const std::string& name);
int SetzeBevorzugteMidiAusgabe(const std::string& name);
std::string BevorzugteAusgabe();

// Plays a RIFF/WAVE image (PCM, 8 or 16 bit) on the preferred output and returns when it ended.
// False with the reason when the data are no such image or the device refuses.
bool SpieleWav(std::string_view wav, std::string& fehler);
// Reads and plays the file; false when it cannot be read.
bool SpieleWavDatei(const std::string& pfad, std::string& fehler);
// Stops what plays asynchronously and plays `wav` on a thread; returns at once.
void SpieleAsynchron(std::string wav);
void StoppeKlang();

// A short sine tone as a RIFF/WAVE image (16 bit mono, 22050 Hz), for the built-in sounds.
std::string SinusWav(int hz, int ms);
