// The beacon tracker: the 18 HF beacons that send in turn for ten seconds on each of five bands,
// which one sends on which band in the current slot, watching one band or following one beacon
// from band to band, retuning the transceiver when the band to listen on changes, and the power
// step down to which the operator heard each beacon on each band (in memory only).
// TBakenFkt is made and freed by the module devices.baken. UI thread only.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <array>
#include <functional>
#include <memory>

struct TBake {
    String Call, Land, Loc, QTH;
    // Heard level per band number 1..5: 0 none, 1 at 100 W, 2 at 10 W, 3 at 1 W, 4 at 0.1 W.
    std::array<Integer, 6> Watt{};
};
using TarrBaken = std::array<TBake, 19>;  // 1..18 in transmission order

// The tuning the tracker sends: frequency in MHz and mode. UI thread.
using TBakenTuner = std::function<void(double mhz, const String& mode)>;
// Minute and second of the clock the slots follow. UI thread.
using TBakenUhr = std::function<void(Integer& minute, Integer& sec)>;

class TBakenFkt {
public:
    TBakenFkt();
    void Reinit();
    void InitArrBaken();
    void BakenReihenfolge(Integer minute, Integer sec);
    void Abfrage(bool doabfrage, bool autoweiter, bool& hoerbar, String& wartezeits);
    Integer GetBandnummer() const;
    Integer GetBandindex() const { return BandIndex; }
    void SetBandindex(Integer i);
    void SetBakenindex(Integer i) { BakenIndex = i; }
    double GetAktBand() const { return aktband; }
    void SetAktBand(double d) { aktband = d; }
    String GetaktBake() const;
    // Opens the program's CAT link when it is closed; the next query tunes again. CatGeoeffnet
    // tells afterwards whether this call opened it.
    void StartCat();
    bool CatGeoeffnet = false;
    // Minute and second of the slots' clock, and its second of the day (changes once a second).
    void Uhrzeit(Integer& minute, Integer& sec) const { Zeit(minute, sec); }
    Integer Tageszeit() const;
    // Own calls that may use the beacon window's pickers without a CAT link: the comma list of the
    // setting "BakenRufzeichenOhneCat" (none unless configured). UI thread.
    String RufzeichenOhneCat() const;

    Integer BakenIndex = 0;
    String naechsterCall;
    Integer BandIndex = 0;
    double aktband = 0, neuband = 0;
    std::unique_ptr<TStringList> tsBaender, tsBaken;
    TarrBaken arrBaken;
    std::array<String, 6> CallAktuell;
    String aktCall, aktWatt;

    // Where the tuning goes (default: the program's CAT link) and the clock (default: the
    // computer's time of day). Tests set their own.
    TBakenTuner Tuner;
    TBakenUhr Uhr;

private:
    void Zeit(Integer& minute, Integer& sec) const;
    void Tune(bool doabfrage);
    Integer Position(const String& call) const;
    // The band moved on in the last seconds of this three-minute cycle already.
    bool weiterGemacht_ = false;
};

extern TBakenFkt* oBakenFkt;
TBakenFkt& BakenFkt();
