// The band object: the 26 bands of the program with their one-character band codes, names,
// band values, frequency names, band limits of the three IARU regions and the FT8/FT4 calling
// frequencies. Look-ups never raise; they answer a neutral value (' ', -1, 0, an empty text).
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"

#include <array>

// One band. Frequencies in MHz, band values in metres (-1: no alternative value).
struct TKv5Band {
    Char cCode = u' ';
    String sName;
    String Gruppe;
    String sNameADIF;
    double dWert = 0;
    double dWertAlt1 = -1;
    double dWertAlt2 = -1;
    String sFreqName;
    double dFreqWert = 0;
    double dFreqMin = 0;  // active lower limit (exclusive in Freq2Code)
    double dFreqMax = 0;  // active upper limit (inclusive)
    double dFreqMin1 = 0, dFreqMin2 = 0, dFreqMin3 = 0;
    double dFreqMax1 = 0, dFreqMax2 = 0, dFreqMax3 = 0;
    String sNameCAB;
    String sFreqCAB;
    std::array<String, 20> sNameAlt;  // in capitals; unused slots empty
};

using TarrKv5Band = std::array<TKv5Band, 26>;

enum enumBandname : Byte {
    eBandnameADIF = 0,
    eBandname5Zeichen = 1,
    eBandName4Zeichen = 2,
    eBandnameOhneLZ = 3,
    eBandnameMitFrageZeichen = 4,
    eBandnameNormal = 5,
    eBandnameMin = 6,
};

// A calling frequency (MHz) with its band code; an empty slot has frequency 0 and code ' '.
struct TBandFreqSlot {
    double Freq = 0;
    Char Code = u' ';
};

class ToBaender : public TObject {
public:
    ToBaender();

    Integer MinIndex() const { return 0; }
    Integer MaxIndex() const { return 25; }

    Char Index2BandCode(Integer i) const;
    Integer BandC2Index(Char c) const;
    Integer BandCode2Index(Char c) const { return BandC2Index(c); }
    String Index2Bandname(Integer i, enumBandname e) const;
    String BandCode2Freqname(Char c) const;
    String Code2BandName(Char c, bool adif) const;
    String Code2CabName(Char c, bool Freq) const;
    Char CabName2Code(StringView s) const;
    double Code2Freq(Char c, Char modecode) const;

    Char Freq2Code(double r) const;
    Char FreqS2Code(StringView s) const;
    double Freq2Band(double f) const;
    String Freq2BandName(double d, enumBandname Mode) const;
    String Freq2BandName(StringView s, enumBandname Mode) const;

    Char Band2Code(double b) const;
    String Band2Name(double B, bool adif) const;
    double Band2Freq(double B, StringView mode) const;
    double GetFreqWert(Integer index, StringView mode) const;

    Char BandName2Code(StringView s) const;
    String BandName2Gruppe(StringView s) const;
    double BandName2Freq(StringView band, StringView mode) const;
    String BandName2FreqS(StringView band, StringView mode) const;
    String FreqName2BandName(StringView s) const;
    double FreqName2Freq(StringView s) const;

    double FreqGrenzen(double f, bool f_kann_band_sein, bool zehn, StringView Mode) const;
    String FreqGrenzenStr(StringView fs, bool f_kann_band_sein, bool zehn, StringView Mode) const;

    void SetBandgrenzenIARU(Byte region);
    // Whether band c is offered in the IARU region of the settings.
    bool Mitband(Char c) const;

    bool TestFT8Freq(double KHz) const;
    bool TestFT4Freq(double KHz) const;
    double RoundFT8Freq(double KHz) const;
    double RoundFT4Freq(double KHz) const;

    // Band list texts.
    String alleBaender() const;
    void getListeFreqnamen(TStrings& ts) const;
    String VerkuerzeBandliste(StringView Baender, bool testkomplett) const;
    Byte strTest(StringView s, String& sresult) const;

    const TKv5Band& Band(Integer i) const { return arrBaender[size_t(i)]; }

private:
    TarrKv5Band arrBaender;
    std::array<TBandFreqSlot, 30> FT8Freqs;  // slots 1 to 30 at [0] to [29]
    std::array<TBandFreqSlot, 20> FT4Freqs;  // slots 1 to 20 at [0] to [19]

    Integer Freq2Index(double r) const;
    Integer Name2Index(StringView s, bool mitCabFreq) const;
    Integer FreqName2Index(StringView s) const;
};

// The program-wide band object.
// Created and freed by the module tables.ref.
ToBaender& Baender();
extern ToBaender* oBaender;
