// The station's devices: the program-wide objects of the radio devices (rig control, CW keyer, GPS
// receiver, rotor, sound output) and the state of their serial ports, as one role that the radio
// devices module provides (foundation/rollen.h). Declared here because the menus' input line is the
// lowest caller (it keys its text); the side panels, the main window, the entry window and its
// panes reach the same objects through StationsGeraete().
//
// Every operation of the role and of the device objects is called on the UI thread. A device the
// provider does not have, or the role without a provider, answers none: the caller works without
// that device (the null object has no device and no port was ever opened).
#pragma once

#include "core/settings/setup_geraete.h"
#include "foundation/rollen.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <functional>

class TTimer;

// TCatSS: the rig control (the transceiver's CAT port).
class ICatSS {
public:
    virtual ~ICatSS() = default;
    virtual bool isOpen() = 0;
    // The last communication of the port failed.
    virtual bool hasCommerror() = 0;
    // Opens the configured transceiver with the stored device settings (CAT_Nr chooses the slot);
    // `zustand` comes back as the state text ("CAT aktiviert" or the reason). `timerExtern` is called
    // on every poll tick (empty: no timer handler). True when open.
    virtual bool open(String& zustand, std::function<void()> timerExtern, bool manuell) = 0;
    // `woher` names the caller in the protocol; `hauptfenster` also informs the main window.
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
    // The type names of manufacturer Manu (1 to 7) in table order.
    virtual void GetTRXTypen(TStringList& tstyp, Integer Manu) = 0;
    // The baud rates of a type (by Typ, or by Typname when Typ is 0); adr the type's CI-V address
    // (manufacturer 1); baudnr the index of slot Nr's stored rate (Nr 5: CAT keying), else the last.
    virtual bool GetTRXBaudUndCIV(Integer Nr, TStringList& tsbaud, Integer Manu, Integer Typ, const String& Typname,
                                  String& adr, Integer& baudnr) = 0;
    // The rig control runs in its test mode.
    virtual bool sstest() = 0;
    virtual void ssProt(const String& s) = 0;
    // The settings dialog's test connection (a device without them answers: no maker, no query
    // running, nothing received). The maker code and type index of the open transceiver.
    virtual Byte bytTrxManufact() { return 0; }
    virtual Byte bytTrxTyp() { return 0; }
    // A query is running (bolCatRun), set by the caller around GetCatInfoFromTrx.
    virtual bool bolCatRun() { return false; }
    virtual void SetCatRun(bool) {}
    // Sends the frequency and mode query and waits about 150 ms with the messages flowing; an
    // answer that arrives updates strQrgA and strMode.
    virtual void GetCatInfoFromTrx() {}
    // The last text received on the port; empty when it is closed.
    virtual String GetLastEmpfang() { return {}; }
    // The switches auto, verzoegert and standardtimer, acting before the next opening.
    virtual void SetSchalter(bool, bool, Byte) {}
};

// The values a CW message is built from (TKeyerSS.SendeZeile); all 8-bit texts.
struct TLEKeyerZeile {
    Integer Taste = 0;
    Byte Schema = 0;
    AnsiString RSTs_oSlash, RSTs_mSlash, ECall, EName, EQTH, FCall, RSTNr, FName;
};

// TKeyerSS: the CW keyer (sound card, WinKeyer, serial-line keying or CAT).
class IKeyerSS {
public:
    virtual ~IKeyerSS() = default;
    // The keyer of the configured type is open.
    virtual bool isOpen() = 0;
    // Opens the keyer of the type of the device settings with the text set `schema`; `cattimer` is
    // the entry's CAT poll (empty: none). True when open.
    virtual bool open(Byte schema, std::function<void()> cattimer) = 0;
    virtual bool Sending() = 0;
    // The kind of the keyer object.
    virtual enumKeyerTyp eKeyerTyp() = 0;
    virtual Byte Schema() = 0;
    virtual AnsiString CQ() = 0;
    virtual void SetCQ(const AnsiString& cq) = 0;
    // Sends the text (system code page) at once, or appends it to the pending text while busy.
    virtual void SendeKeyerDirekt(const AnsiString& s) = 0;
    virtual void SendeZeile(const TLEKeyerZeile& z) = 0;
    virtual void ChangeSpeedPgUpDown(bool hoch) = 0;
    // The speed in letters per minute.
    virtual Integer GetSpeed() = 0;
    virtual void Stop() = 0;
    virtual bool StopCW_moeglich() = 0;
    // Closes an open keyer, sets its kind and shows the modal editor of the function-key texts.
    virtual void EingabeTexte(Integer page, bool ShowCQ, bool ShowLoc, bool ShowDOK, enumKeyerTyp keyertyp,
                              const String& SavedateiName) = 0;
    virtual void Protokoll(const String& zeile) = 0;
    // Opens the keyer of kind `art` (eKeyerNone: the stored Keyer_Typ) with its stored settings;
    // an open keyer of that kind only takes the scheme. True when ready. A device without it
    // opens nothing.
    virtual bool OpenArt(enumKeyerTyp, Byte, std::function<void()>) { return false; }
    // Closes an open keyer (with the closing progress when `verzoegerung`).
    virtual void close(bool) {}
    // Sends the text in upper case through the open keyer; nothing for an empty text.
    virtual void Sende(const AnsiString&, bool) {}
};

// TGPSSS: the GPS receiver.
class IGPSSS {
public:
    virtual ~IGPSSS() = default;
    virtual bool isOpen() = 0;
    virtual bool hasCommerror() = 0;
    // Opens the receiver with the stored GPS settings; with a timer sets its interval
    // (GPS_Intervall, at least 1000 ms) and enables it on success (none: no timer).
    virtual bool open(TTimer* timer, bool manuell) = 0;
    // Closes the receiver's port; returns when it is closed (after the delayed close with
    // `verzoegerung`). The timer, when given, stops.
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
    // A query is in progress (bolgpsRun); the last text received (empty when closed); the flag
    // auto, acting at once. A device without them: none, nothing, ignored.
    virtual bool bolgpsRun() { return false; }
    virtual String GetLastEmpfang() { return {}; }
    virtual void SetAuto(bool) {}
};

// TRotorSS: the antenna rotor.
class IRotorSS {
public:
    virtual ~IRotorSS() = default;
    virtual bool isOpen() = 0;
    virtual bool hasCommerror() = 0;
    // Opens the stored rotor number (1 when it is 0); with a timer sets its interval
    // (Rotor_Intervall, at least 1000 ms), enabled only with Rotor_Timer (none: no timer).
    virtual bool open(TTimer* timer, bool manuell) = 0;
    // Returns when the port is closed (after the delayed close). The timer, when given, stops.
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
    virtual void GetProtokolle(TStringList& l) = 0;
    // A query is in progress (bolRotorRun); the direction query of the rotor type (the answer
    // updates strRichtungRotor when it arrives); the last text received (empty when closed); the
    // flags auto and cluster, acting at once. A device without them: none, nothing, ignored.
    virtual bool bolRotorRun() { return false; }
    virtual void GetInfoFromRotor() {}
    virtual String GetLastEmpfang() { return {}; }
    virtual void SetAuto(bool) {}
    virtual void SetCluster(bool) {}
};

// TSoundSS: the sound output.
class ISoundSS {
public:
    virtual ~ISoundSS() = default;
    virtual void GetOutDevices(TStringList& ts) = 0;
    // The OK sound.
    virtual void Beep() = 0;
    // A text in Morse code.
    virtual void Morse(const String& text) = 0;
    // A wave file of the program folder.
    virtual void PlayWAV(const String& datei) = 0;
};

// TRS232Object of a serial port slot (1 CAT, 2 GPS, 3 TNC, 4 rotor): open, the COM number it was
// opened with (0: never), its last communication error.
struct TGeraetePort {
    bool offen = false;
    Byte comport = 0;
    Byte commerror = 0;
};

class IStationsGeraete {
public:
    virtual ~IStationsGeraete() = default;
    // The program's device objects; none: the program has no such device.
    virtual ICatSS* Cat() = 0;
    virtual IKeyerSS* Keyer() = 0;
    virtual IGPSSS* GPS() = 0;
    virtual IRotorSS* Rotor() = 0;
    virtual ISoundSS* Sound() = 0;
    // The serial port of a slot.
    virtual TGeraetePort Port(Integer slot) = 0;
};

// Until the radio devices register: no device, no port ever opened.
class TStationsGeraeteNull final : public IStationsGeraete {
public:
    ICatSS* Cat() override { return nullptr; }
    IKeyerSS* Keyer() override { return nullptr; }
    IGPSSS* GPS() override { return nullptr; }
    IRotorSS* Rotor() override { return nullptr; }
    ISoundSS* Sound() override { return nullptr; }
    TGeraetePort Port(Integer) override { return {}; }
};

// "IStationsGeraete", provided by kv_devices_link.
TRolle<IStationsGeraete>& StationsGeraeteRolle();
inline IStationsGeraete& StationsGeraete() { return StationsGeraeteRolle()(); }
