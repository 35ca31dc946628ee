// TGPSSS: the GPS receiver on port entry 2. It reads NMEA 0183 position sentences and turns the
// position into a six-character locator. Every operation runs on the UI thread.
#pragma once

#include "devices/link/rs232.h"
#include "ui/menus/geraete_rolle.h"

class TTimer;

// The position of a receive buffer as the receiver reports it: latitude and longitude texts
// ("4807.038N", "01131.000E"), both empty when no complete sentence with a fix carries one. Pure.
struct TGPSPosition {
    String lat, lon;
};
TGPSPosition GPSPositionAus(const AnsiString& puffer);
// The locator of a position text pair; empty when a text is empty, no number, or both are 0. Pure
// apart from the locator object.
String GPSLocator(const String& lat, const String& lon);

class TGPSSS final : public Tssobject, public IGPSSS, public IPortEmpfaenger {
public:
    TGPSSS() = default;

    bool autohide = false;
    bool bolgpsRun_ = false;
    bool auto_ = false;
    String strlatgps_, strlonggps_;
    bool TimernurbeiCall_ = false;
    // The hint of the last open for the caller's switch ("GPS deaktiviert. …"); empty after a good one.
    String Hinweis;

    // The receive buffer is cut to this size, the oldest data first.
    static constexpr size_t kMaxPuffer = 4096;

    bool isOpen() override;
    bool hasCommerror() override;
    Byte Commerror();
    bool open(TTimer* timer, bool manuell) override;
    void close(TTimer* timer, bool verzoegerung) override;
    void Stop(TTimer* timer) override;
    bool Abfrage() override;
    String strlatgps() override { return strlatgps_; }
    String strlonggps() override { return strlonggps_; }
    String getLoc() override;
    bool sstest() override { return Tssobject::sstest; }
    bool TimernurbeiCall() override { return TimernurbeiCall_; }
    bool Auto() override { return auto_; }
    bool bolgpsRun() override { return bolgpsRun_; }
    String GetLastEmpfang() override;
    void SetAuto(bool a) override { auto_ = a; }
    void ssProt(const String& s, bool erzwingen = false) override;

    // The port's hand-over (entry 2): ReadGPSAnswer.
    void Empfangen(TRS232Object& port) override;
    void ReadGPSAnswer();

private:
    void IniGPS();
    void DeiniGPS();
    void GetGPSInfo();
};

// The program's receiver; made and freed by the module.
extern TGPSSS* oGPSSS;
