// TCatSS: the rig control on port entry 1. It holds the table of the transceiver types it can
// drive, greets the chosen transceiver, polls it for frequency and mode, decodes the replies of
// every make (ICOM CI-V, the ";" text makes, YAESU binary and text, TENTEC and JRC with CR), sends
// frequency and mode, and remembers the transceiver's own setting to tune it back. Every operation
// runs on the UI thread; the waits keep the program's messages flowing, so replies are decoded in
// the middle of them.
#pragma once

#include "core/settings/setup_common.h"
#include "devices/link/rs232.h"
#include "ui/menus/geraete_rolle.h"

#include <array>
#include <functional>

class TTimer;

// The makes (0: none chosen).
enum : Byte { kCatKeiner = 0, kCatICOM = 1, kCatKENWOOD = 2, kCatYAESU = 3, kCatELECRAFT = 4, kCatTENTEC = 5,
              kCatPOWERSDR = 6, kCatJRC = 7 };

// One row of the rig table: the name shown, ICOM's default CI-V address (two hex digits), the baud
// rates 300 … 115200.
struct recTrxTyp {
    String strTrxName;
    String strTrxTag;
    bool bol0k3 = false, bol1k2 = false, bol4k8 = false, bol9k6 = false, bol19k2 = false, bol38k4 = false,
         bol57k6 = false, bol115k2 = false;
};

// The rig table, one section a make in storage order; the model is the row index of its section.
struct TTRXTyp {
    std::array<recTrxTyp, 78> ICOM;
    std::array<recTrxTyp, 10> KENWOOD;
    std::array<recTrxTyp, 3> ELECRAFT;
    std::array<recTrxTyp, 42> YAESU;
    std::array<recTrxTyp, 4> TENTEC;
    std::array<recTrxTyp, 1> POWERSDR;
    std::array<recTrxTyp, 1> JRC;
    // The rows of make `manu` (none for an unknown make).
    const recTrxTyp* Zeilen(Integer manu, size_t& anzahl) const;
};

// ICOM's model texts (without "IC-") and default addresses, by the model index.
struct TICEintrag {
    const char16_t* modell;
    const char16_t* adresse;
};
extern const std::array<TICEintrag, 78> TICFeld;

// Trims the text; "$" and hex digits read as hex, decimal digits as decimal, anything else 0. Pure.
Integer CatStrToInt(const String& s);
Integer CatStrToInt(const AnsiString& s);

// The YAESU models that speak the ";" text protocol; the others speak five-byte binary. Pure.
bool YaesuText(Byte typ);

class TCatSS final : public Tssobject, public ICatSS, public IPortEmpfaenger {
public:
    TCatSS();
    ~TCatSS() override;

    // State of the transceiver as last reported.
    AnsiString strPower;  // "PC" reply, at most 15 characters
    String strDT;         // ELECRAFT data sub-mode
    bool bolVFOA = false, bolVFOB = false, bolMemory = false, bolCall = false;
    bool bolCWNAR = false, bolFMNAR = false, bolAMNAR = false, bolFSKNAR = false;
    Integer intMemory = 0;
    Integer intKenwoodID = 0;
    // A frequency or CW is being sent: polls are skipped. Keyers set it around their sending.
    bool bolbeimsenden = false;
    TDateTime zeitgesendet = 0;   // first poll since the greeting
    TDateTime zeitempfangen = 0;  // first decoded frequency since the greeting
    bool autotrennen = false;
    Integer BPM = 0;  // CW speed over CAT
    TQPCCounter QPCTimer;
    TTimer* TimerCat = nullptr;  // owned by the application
    bool bolCatRun_ = false;
    AnsiString strTag;  // CI-V address, two upper-case hex digits (ICOM only)
    bool catpause = false;
    // No polls while set; the keyers set it while they key over the CAT port.
    bool anhalten = false;
    String strQrgA_;  // MHz, digits with "." or ",", at most 12 characters
    String strMode_;  // at most 8 characters
    Byte bytTrxManufact_ = 0, bytTrxTyp_ = 0;
    bool autohide = false;
    bool auto_ = false;
    bool verzoegert = false;
    Byte standardtimer = 0;
    bool ssZuruecksetzen = true;
    bool ssModenichtsetzen = false;
    bool ssModenichtabfragen_ = false;
    Arr1<String, 6> sscatmodetrx, sscatmodeprog;
    Arr1<double, 3> sscatoffsetvon{}, sscatoffsetbis{}, sscatoffset_{};
    bool ssCatOffsetan_ = false;
    double altcatfreq = 0;
    String altcatmode;
    bool altcatmerken = false;
    String trxname;
    bool TimernurbeiCall_ = false;
    Arr1<String, 4> TrxNamen;
    Byte AktTrxNr_ = 0;
    std::function<void()> OnTimerExtern;
    TTRXTyp arrTRXTyp;

    // Opening and closing.
    // Opens the active transceiver (CAT_Nr) with its stored settings, greets it and starts the poll
    // timer; `btncathint` comes back as the hint for the caller's switch, `OnTimer` runs on every
    // tick. False with the reason in commerror (10 suppressed, 11 port, 12/13 no answer).
    bool open_(String& btncathint, std::function<void()> OnTimer, bool manuell);
    // Stops polling, says goodbye and closes the port; without `hauptwin` while the on-air state is
    // published only the caller's handler is dropped and the object keeps polling on its own.
    void close_(bool Verzoegerung, const String& woher, bool hauptwin);
    // Stops polling and silences the port without closing it.
    void Stop_();
    bool BeimSenden() const { return bolbeimsenden; }
    Byte Commerror();

    // The exchange with the transceiver.
    bool IniCat_();
    void DeiniCat();
    void GetCatInfoFromTrx() override;
    // Decodes the replies at the front of port 1's receive buffer; the port's hand-over calls it.
    void ReadTrxAnswer();
    // Sends frequency (MHz, 0: keep) and mode (empty: keep) in the transceiver's commands.
    void SendeFreqMode(double freq, const String& mode) override;
    // First text of the two when `freq` lies on 160 m, 80 m, 40 m or 630 m, else the second.
    AnsiString WahlNachBand(double freq, const AnsiString& tief, const AnsiString& hoch);
    void SetCWSpeed(Integer bpm) { BPM = bpm; }

    // ICatSS.
    bool isOpen() override;
    bool hasCommerror() override;
    bool open(String& zustand, std::function<void()> timerExtern, bool manuell) override {
        return open_(zustand, std::move(timerExtern), manuell);
    }
    void close(bool verzoegerung, const String& woher, bool hauptfenster) override {
        close_(verzoegerung, woher, hauptfenster);
    }
    void Stop() override { Stop_(); }
    Integer Abfrage() override;
    String strQrgA() override { return strQrgA_; }
    String strMode() override { return strMode_; }
    bool CheckAutoTrennen() override;
    void catmerken(double mhz, const String& mode) override;
    void zurueck() override;
    void resetaltcat() override;
    void SetCatPause(bool pause) override { catpause = pause; }
    bool TimernurbeiCall() override { return TimernurbeiCall_; }
    void SetOnTimerExtern(std::function<void()> f) override { OnTimerExtern = std::move(f); }
    bool Auto() override { return auto_; }
    bool ssCatOffsetan() override { return ssCatOffsetan_; }
    void SetssCatOffsetan(bool an) override { ssCatOffsetan_ = an; }
    // The first transverter offset (0: no transverter set up).
    double sscatoffset() override { return sscatoffset_[1]; }
    bool ssModenichtabfragen() override { return ssModenichtabfragen_; }
    String TrxName(Integer nr) override { return nr >= 1 && nr <= 4 ? TrxNamen[nr] : String(); }
    Integer AktTrxNr() override { return AktTrxNr_; }
    void GetTRXTypen(TStringList& tstyp, Integer Manu) override;
    bool GetTRXBaudUndCIV(Integer Nr, TStringList& tsbaud, Integer Manu, Integer Typ, const String& Typname,
                          String& adr, Integer& baudnr) override;
    bool sstest() override { return Tssobject::sstest; }
    void ssProt(const String& s) override { ssProt(s, false); }
    void ssProt(const String& s, bool erzwingen) override;
    Byte bytTrxManufact() override { return bytTrxManufact_; }
    Byte bytTrxTyp() override { return bytTrxTyp_; }
    bool bolCatRun() override { return bolCatRun_; }
    void SetCatRun(bool r) override { bolCatRun_ = r; }
    String GetLastEmpfang() override;
    void SetSchalter(bool a, bool v, Byte st) override {
        auto_ = a;
        verzoegert = v;
        standardtimer = st;
    }

    // The port's hand-over (entry 1): ReadTrxAnswer.
    void Empfangen(TRS232Object& port) override;

    // Decoded replies since the object was made; a wait for a reply watches it.
    unsigned Antworten() const { return antworten_; }
    // The longest wait for a reply to a request, in milliseconds.
    static constexpr Integer kAntwortFrist = 1000;

private:
    void InitTRXTypen();
    void TimerCatIntern();
    // Waits `ms` with the messages flowing; then, when `frist` and no reply was decoded since
    // `vorher`, on up to kAntwortFrist from the request. Sets the port's time-out flag then.
    void WarteAufAntwort(Integer ms, unsigned vorher, bool frist);
    void Schreibe(const AnsiString& s);
    void Beantwortet();
    void LiesYaesu(const AnsiString& b, String& freqDiesmal);
    void Endschritte(const String& freqDiesmal);
    void SendeICOM(double freq, const String& mode, bool& abbruch);
    void SendeText(double freq, const String& mode);
    void SendeTENTEC(double freq, const String& mode);
    void SendeJRC(double freq, const String& mode);
    void SendeYAESU(double freq, const String& mode);
    unsigned antworten_ = 0;
};

// The program's rig control; made and freed by the module.
extern TCatSS* oCatSS;
