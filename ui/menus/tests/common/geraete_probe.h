// Stand-ins for the radio devices, which are not part of the program yet: device objects whose
// operations answer "closed, nothing sent", for tests to override what they look at, and the role
// put in for the length of a test.
#pragma once

#include "ui/menus/geraete_rolle.h"

#include <functional>
#include <memory>

namespace kv::test {

// Holds no state: the setters drop their argument, so after SetssCatOffsetan(true) ssCatOffsetan
// still answers false. A test that needs a setting remembered derives from this and overrides both
// methods.
struct TCatProbe : ICatSS {
    bool isOpen() override { return false; }
    bool hasCommerror() override { return false; }
    // The callback is dropped and will not run, and the String reference keeps what the caller put
    // in.
    bool open(String&, std::function<void()>, bool) override { return false; }
    void close(bool, const String&, bool) override {}
    void Stop() override {}
    // Answers 1 here, an Integer, where the GPS and rotor probes answer false.
    Integer Abfrage() override { return 1; }
    String strQrgA() override { return {}; }
    String strMode() override { return u"-?-"; }
    bool CheckAutoTrennen() override { return false; }
    void catmerken(double, const String&) override {}
    void SendeFreqMode(double, const String&) override {}
    void zurueck() override {}
    void resetaltcat() override {}
    void SetCatPause(bool) override {}
    bool TimernurbeiCall() override { return false; }
    // The function is not kept, so a test that wants to fire it must override this and store it.
    void SetOnTimerExtern(std::function<void()>) override {}
    bool Auto() override { return false; }
    bool ssCatOffsetan() override { return false; }
    void SetssCatOffsetan(bool) override {}
    double sscatoffset() override { return 0; }
    bool ssModenichtabfragen() override { return false; }
    String TrxName(Integer) override { return {}; }
    Integer AktTrxNr() override { return 0; }
    // The list is neither cleared nor filled; entries the caller already had stay in it.
    void GetTRXTypen(TStringList&, Integer) override {}
    // With false, the list and the String and Integer references are left untouched, so the caller
    // reads back its own starting values.
    bool GetTRXBaudUndCIV(Integer, TStringList&, Integer, Integer, const String&, String&, Integer&) override {
        return false;
    }
    bool sstest() override { return false; }
    void ssProt(const String&) override {}
};

// Like the probe above it forgets what it is told: CQ stays empty after SetCQ, and GetSpeed stays
// 0 after ChangeSpeedPgUpDown.
struct TKeyerProbe : IKeyerSS {
    bool isOpen() override { return false; }
    bool open(Byte, std::function<void()>) override { return false; }
    bool Sending() override { return false; }
    enumKeyerTyp eKeyerTyp() override { return eKeyerNone; }
    Byte Schema() override { return 0; }
    AnsiString CQ() override { return {}; }
    void SetCQ(const AnsiString&) override {}
    void SendeKeyerDirekt(const AnsiString&) override {}
    void SendeZeile(const TLEKeyerZeile&) override {}
    void ChangeSpeedPgUpDown(bool) override {}
    Integer GetSpeed() override { return 0; }
    void Stop() override {}
    bool StopCW_moeglich() override { return false; }
    void EingabeTexte(Integer, bool, bool, bool, enumKeyerTyp, const String&) override {}
    void Protokoll(const String&) override {}
};

// The timers passed in are neither started nor stopped nor kept, so a test may pass a null pointer
// to this probe.
struct TGPSProbe : IGPSSS {
    bool isOpen() override { return false; }
    bool hasCommerror() override { return false; }
    bool open(TTimer*, bool) override { return false; }
    void close(TTimer*, bool) override {}
    void Stop(TTimer*) override {}
    bool Abfrage() override { return false; }
    String strlatgps() override { return {}; }
    String strlonggps() override { return {}; }
    String getLoc() override { return {}; }
    bool sstest() override { return false; }
    bool TimernurbeiCall() override { return false; }
    bool Auto() override { return false; }
};

// Plus, Minus and SendeRichtung leave strRichtungRotor empty; a test that checks a direction has
// to record it in an override.
struct TRotorProbe : IRotorSS {
    bool isOpen() override { return false; }
    bool hasCommerror() override { return false; }
    bool open(TTimer*, bool) override { return false; }
    void close(TTimer*, bool) override {}
    void Stop(TTimer*) override {}
    bool Abfrage() override { return false; }
    String strRichtungRotor() override { return {}; }
    void SendeRichtung(const String&) override {}
    void StopRotor() override {}
    void Plus() override {}
    void Minus() override {}
    bool Auto() override { return false; }
    void GetProtokolle(TStringList&) override {}
};

// Has no open state to report; GetOutDevices leaves the list as it was passed in.
struct TSoundProbe : ISoundSS {
    void GetOutDevices(TStringList&) override {}
    void Beep() override {}
    void Morse(const String&) override {}
    void PlayWAV(const String&) override {}
};

// The devices a test hands in (none where it leaves a pointer empty), registered as the station's
// devices while the object lives.
class TGeraeteEinsatz final : public IStationsGeraete {
public:
    // The pointers are not owned: the test keeps each device alive while it is set here. The
    // getters read them at each call, so a test can swap or clear a device midway.
    ICatSS* cat = nullptr;
    IKeyerSS* keyer = nullptr;
    IGPSSS* gps = nullptr;
    IRotorSS* rotor = nullptr;
    ISoundSS* sound = nullptr;
    // Asked anew at each Port call with the slot wanted; while it is unset, a default TGeraetePort
    // is returned for each slot.
    std::function<TGeraetePort(Integer slot)> port;

    TGeraeteEinsatz() : einsatz_(StationsGeraeteRolle(), *this) {}
    ICatSS* Cat() override { return cat; }
    IKeyerSS* Keyer() override { return keyer; }
    IGPSSS* GPS() override { return gps; }
    IRotorSS* Rotor() override { return rotor; }
    ISoundSS* Sound() override { return sound; }
    TGeraetePort Port(Integer slot) override { return port ? port(slot) : TGeraetePort{}; }

private:
    // Declared last on purpose of order: the pointers and port are initialised before the object
    // is registered, and the registration ends before they are destroyed.
    TRolleEinsatz<IStationsGeraete> einsatz_;
};

}  // namespace kv::test
