// TRotorSS: the antenna rotor on port entry 4, for the controllers "Yaesu GS232B", "Hygain DCU-1",
// "Hygain DCU-3" and "CBOX 2003". Every operation runs on the UI thread.
#pragma once

#include "devices/link/rs232.h"
#include "ui/menus/geraete_rolle.h"

#include <vector>

class TTimer;

// The commands of a rotor type: turn to a direction (one or two commands, three digits), query,
// stop; none for an unknown type. The direction text as the rotor reads it from a reply (empty:
// none). Pure.
std::vector<AnsiString> RotorDrehBefehle(const AnsiString& typ, const AnsiString& ddd);
AnsiString RotorAbfrageBefehl(const AnsiString& typ);
AnsiString RotorStopBefehl(const AnsiString& typ);
AnsiString RotorRichtungAus(const AnsiString& typ, const AnsiString& puffer);
// The three digits sent for a typed direction and path ("Long": the opposite direction); false
// when the text is empty or no number. A decimal is rounded; values up to 999 pass (overlap).
bool RotorZiffern(const String& richtung, const String& pfad, AnsiString& ddd);

class TRotorSS final : public Tssobject, public IRotorSS, public IPortEmpfaenger {
public:
    TRotorSS() = default;

    bool autohide = false;
    bool bolbeimsenden = false;
    Integer aktrichtung = 0;
    bool bolRotorRun_ = false;
    bool auto_ = false;
    String strRichtungRotor_;
    bool TimernurbeiCall_ = false;
    AnsiString sRotorTyp;
    bool cluster = false;
    // The hint of the last open for the caller's switch; empty after a good one.
    String Hinweis;

    // The receive buffer is cut to this size (a controller that reports on its own).
    static constexpr size_t kMaxPuffer = 1024;

    bool isOpen() override;
    bool hasCommerror() override;
    bool open(TTimer* timer, bool manuell) override;
    void close(TTimer* timer, bool verzoegerung) override;
    void Stop(TTimer* timer) override;
    bool Abfrage() override;
    String strRichtungRotor() override { return strRichtungRotor_; }
    void SendeRichtung(const String& richtung) override { SendeRichtung(richtung, u""); }
    void SendeRichtung(const String& Zielrichtung, const String& Path_);
    void StopRotor() override;
    void Plus() override;
    void Minus() override;
    bool Auto() override { return auto_; }
    void GetProtokolle(TStringList& l) override;
    bool bolRotorRun() override { return bolRotorRun_; }
    void GetInfoFromRotor() override;
    String GetLastEmpfang() override;
    void SetAuto(bool a) override { auto_ = a; }
    void SetCluster(bool c) override { cluster = c; }
    void ssProt(const String& s, bool erzwingen = false) override;

    void Empfangen(TRS232Object& port) override;
    void ReadRotorAnswer();

private:
    void IniRotor();
    void DeiniRotor();
    void Schreibe(const AnsiString& befehl, const String& stoppText, const String& zweiText, const String& ausText,
                  const String& inText, const String& ausZu);
};

extern TRotorSS* oRotorSS;
