// TLEControlCat: the entry's link to the station devices: CAT on and off with the automatic start
// and its 60 s retry, the CAT poll that carries frequency and mode into the entry, the return of
// the rig, the transverter, GPS with the own locator, the keyer, the rotor, the device settings,
// and the device items and lamps of the options bar.
#pragma once

#include "core/facade/button_kind.h"
#include "entry/window/le_teile.h"
#include "ui/menus/geraete_rolle.h"

#include <array>

class TLogEingabeAM;
class TTimer;

// The lamps of the options bar (Art and Tag: 1 flash pending, 2 CAT error, 0 steady).
enum enumLELampe : Byte {
    eLampeCAT, eLampeGPS, eLampeRotor, eLampeKeyer, eLampeExternADIF,
    eLampeCatKlein, eLampeCWKlein, eLampeTransverter, eLampeAnzahl
};
struct TLELampe {
    TqkBitBtnKind Art = bkLeuchtpunktgrau;
    Integer Tag = 0;
};

class TLEControlCat : public TLECat {
public:
    explicit TLEControlCat(TLogEingabeAM* owner);
    ~TLEControlCat() override;

    // --- CAT
    void CATAnAus(bool automatisch, bool verzoegerung, bool formende) override;
    void CATTimer() override;
    void OnTimerCatAutoStart();
    void CatStartAuto();
    void FreqModeZuCAT(double f, const String& m) override;
    void CatPause(bool an) override;
    void ResetAltCat() override;
    void StartAuto() override;
    void CatZurueck() override;
    bool CatIsOpen() override;
    bool CatTransverterIstAn();
    bool CatKeineModeAbfrage();
    void TransverterAnAus(bool an) override;
    void CatTransverterAnAus() override;
    void CatUmschaltung(Integer trx) override;
    void CatEinstellungen() override;
    // --- GPS, keyer, rotor
    void GPSAnAus(bool verzoegerung, bool formende) override;
    void GPSTimer() override;
    void GPSStartAuto();
    bool GPSIsOpen();
    void GPSEinstellungen() override;
    void KeyerAnAus() override;
    bool KeyerIsOpen();
    void KeyerEinstellungen() override;
    void RotorAnAus(bool verzoegerung, bool formende) override;
    void RotorTimer() override;
    void RotorStartAuto();
    bool RotorIsOpen();
    void RotorSetzen(const AnsiString& richtung) override;
    void RotorStop() override;
    void RotorPlus() override;
    void RotorMinus() override;
    void RotorEinstellungen() override;
    // --- options bar
    void AnpassungSchalterOptionenleiste(bool lesesetup) override;
    void CatStatus(WPARAM zustand);
    void GPSStatus(WPARAM zustand);
    void KeyerStatus(WPARAM zustand);
    void RotorStatus(WPARAM zustand);
    void TimerOptionenLeiste() override;

    // --- the window's part
    void GeraeteAus() override;
    void SchliesseCatUndKeyer(const String& grund) override;
    void GeraetEin(Byte geraet) override;
    void GeraetUmschalten(Byte geraet) override;
    void Status(UINT msg, WPARAM wParam, LPARAM lParam) override;

    const TLELampe& Lampe(enumLELampe l) const { return lampen_[l]; }

    TLogEingabeAM* LEOwner = nullptr;
    bool formende = false;
    TTimer* TimerCatAutoStart = nullptr;  // owned by the window
    bool incattimer = false, inrotortimer = false, ingpstimer = false;
    String CatZustand;  // the state text of the CAT button's hint

private:
    // False when the poll must not write into the entry now (change mode, focus rule).
    bool PollGesperrt(ICatSS& cat, bool& abbruch);
    void SetzeLampe(enumLELampe l, TqkBitBtnKind art, Integer tag);
    void ZeigeFreqscan();
    std::function<void()> CatEreignis();
    std::array<TLELampe, eLampeAnzahl> lampen_{};
};
