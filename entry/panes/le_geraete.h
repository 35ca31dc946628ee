// The station devices as the entry's rig link sees them: the transceiver link, the GPS receiver
// and the rotor (program-wide objects of the radio devices). The radio devices module fills the
// hooks; unset or none, the entry works without that device.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

class TTimer;

class ILECatSS {
public:
    virtual ~ILECatSS() = default;
    virtual bool isOpen() = 0;
    // Opens the configured transceiver; `zustand` comes back as the state text ("CAT aktiviert"
    // or the reason). `timerExtern` is called on every poll tick. True when open.
    virtual bool open(String& zustand, std::function<void()> timerExtern, bool manuell) = 0;
    virtual void close(bool verzoegerung, const String& woher, bool hauptfenster) = 0;
    // Stops polling; the link stays open.
    virtual void Stop() = 0;
    // One query: 0 made, 1 none made (busy, closed, sending, halted), 2 timeout.
    virtual Integer Abfrage() = 0;
    virtual String strQrgA() = 0;  // MHz of the last answer
    virtual String strMode() = 0;  // "-?-": not reported
    virtual bool CheckAutoTrennen() = 0;
    virtual void catmerken(double mhz, const String& mode) = 0;
    virtual void SendeFreqMode(double mhz, const String& mode) = 0;
    virtual void zurueck() = 0;
    virtual void resetaltcat() = 0;
    virtual void SetCatPause(bool pause) = 0;
    // CAT_Timer off: poll only while the call field has the focus.
    virtual bool TimernurbeiCall() = 0;
    virtual void SetOnTimerExtern(std::function<void()> f) = 0;
    // CAT_auto.
    virtual bool Auto() = 0;
    virtual bool ssCatOffsetan() = 0;
    virtual void SetssCatOffsetan(bool an) = 0;
    virtual double sscatoffset() = 0;
    virtual bool ssModenichtabfragen() = 0;
    // The name of transceiver slot 1 to 4 (empty: none), and the active slot.
    virtual String TrxName(Integer nr) = 0;
    virtual Integer AktTrxNr() = 0;
};

class ILEGPSSS {
public:
    virtual ~ILEGPSSS() = default;
    virtual bool isOpen() = 0;
    // Sets the timer's interval (GPS_Intervall, at least 1000 ms) and enables it on success.
    virtual bool open(TTimer* timer, bool manuell) = 0;
    virtual void close(TTimer* timer, bool verzoegerung) = 0;
    virtual void Stop(TTimer* timer) = 0;
    virtual bool Abfrage() = 0;
    virtual String strlatgps() = 0;
    virtual String strlonggps() = 0;
    // Six-character locator of the last position; empty when unknown.
    virtual String getLoc() = 0;
    virtual bool sstest() = 0;
    virtual bool TimernurbeiCall() = 0;
    // GPS_auto.
    virtual bool Auto() = 0;
};

class ILERotorSS {
public:
    virtual ~ILERotorSS() = default;
    virtual bool isOpen() = 0;
    // Sets the timer's interval (Rotor_Intervall, at least 1000 ms); enabled only with Rotor_Timer.
    virtual bool open(TTimer* timer, bool manuell) = 0;
    virtual void close(TTimer* timer, bool verzoegerung) = 0;
    virtual void Stop(TTimer* timer) = 0;
    virtual bool Abfrage() = 0;
    virtual String strRichtungRotor() = 0;
    virtual void SendeRichtung(const String& richtung) = 0;
    virtual void StopRotor() = 0;
    virtual void Plus() = 0;
    virtual void Minus() = 0;
    // Rotor_auto.
    virtual bool Auto() = 0;
};

struct TLEGeraeteHooks {
    // The program's transceiver link, GPS receiver and rotor (radio devices). Unset or none: absent.
    std::function<ILECatSS*()> CatSS;
    std::function<ILEGPSSS*()> GPSSS;
    std::function<ILERotorSS*()> RotorSS;
};
TLEGeraeteHooks& LEGeraeteHooks();
