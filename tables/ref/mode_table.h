// The mode object: the 13 mode codes 'a' to 'm' with names and mode groups, the user's display
// names and further mode names, the offered modes and the single modes of the statistics; mode
// text parsing, ADIF mode and submode, default reports and the mode proposed by a frequency.
// Look-ups never raise; they answer ' ', 0, an empty text or eModeGruppeNotDef.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"

#include <array>

enum enumModeGruppe : Byte {
    eModeGruppeCW = 0,
    eModeGruppeFM = 1,
    eModeGruppePhone = 2,
    eModeGruppeDigi = 3,
    eModeGruppeFT8FT4 = 4,
    eModeGruppeSonst = 5,
    eModeGruppeNotDef = 6,
};

// Set of enumModeGruppe values, bit n for value n.
using enumsetModeGruppe = Byte;

enum enumDXAwMode : Byte {
    eDXAWModeCW = 0,
    eDXAWModePhone = 1,
    eDXAWModeMixed = 2,
    eDXAWModeAndere = 3,
    eDXAwModeKeiner = 4,
    eDXawModeDigital = 5,
};

struct KV3Mode {
    Char code = u' ';
    String Name;
    enumModeGruppe Gruppe = eModeGruppeNotDef;
    std::array<String, 30> wNamen;
    Byte Gruppe_ = 0;
};

using TarrKV3Mode = std::array<KV3Mode, 13>;

// The offered modes used while the user's table is empty.
extern const std::array<String, 20> StandardModiListe;

class ToModi : public TObject {
public:
    ToModi();

    Integer MinIndex() const { return 1; }
    Integer MaxIndex() const { return 13; }
    Char Index2ModeCode(Integer i) const;
    Integer ModeCode2Index(Char mc) const;
    Char GetMaxModeCode() const { return u'm'; }

    const String& getModeRTTY() const { return sModeRTTY; }
    const String& getModeAMTOR() const { return sModeAMTOR; }
    const String& getModePactor() const { return sModePactor; }
    const String& getModeSSTV() const { return sModeSSTV; }
    const String& getModeATV() const { return sModeATV; }
    const String& getModeFAX() const { return sModeFAX; }
    void setModeRTTY(StringView s) { sModeRTTY = String(s); }
    void setModeAMTOR(StringView s) { sModeAMTOR = String(s); }
    void setModePactor(StringView s) { sModePactor = String(s); }
    void setModeSSTV(StringView s) { sModeSSTV = String(s); }
    void setModeATV(StringView s) { sModeATV = String(s); }
    void setModeFAX(StringView s) { sModeFAX = String(s); }

    enumModeGruppe GetModeGruppe(Char c) const;
    void SetModeGruppe(Char c, enumModeGruppe e);
    String GetModeCode2Cab(Char c) const;
    enumDXAwMode GetModeCodeAward(StringView mode, bool DXCC_DLD) const;
    static Char DXAwMode2Char(enumDXAwMode e);
    static enumDXAwMode Char2DXAwMode(Char c);
    String GetModeCode2string(Char mode, StringView sfreq) const;
    String SpecialFreq2Modestring(StringView sfreq) const;
    String alleModi() const;
    String alleModiDigital() const;
    bool ModeIstDigital(StringView mode) const;

    Integer AnzModiZus() const { return 13; }
    String GetModiZus(Integer i) const;
    void AddModiZus(StringView s, Integer i);
    void ClearModiZus();
    Integer AnzModiZusTab() const { return 20; }
    String GetModiZusTab(Integer i) const;
    void AddModiZusTab(StringView s);
    void ClearModiZusTab();
    Integer AnzEinzelModiAlt() const { return tsEinzelModi.Count(); }
    String GetEinzelModiAlt(Integer i) const;
    void AddEinzelModiAlt(StringView s);
    void ClearEinzelModiAlt() { tsEinzelModi.Clear(); }

    // Mode texts.
    Char GetModeCode(StringView Mode) const;
    bool InMode(StringView m1, StringView m2) const;
    void ModeHinzufuegen(StringView NeuerMode, StringView Gruppe);
    String ModeErsetzung(StringView wert, String& submode) const;
    void Mode59(String& ersttext, StringView mode, bool contest, bool rcvd, StringView vorgabe) const;
    String ModeAusFreq(StringView Freq) const;
    Byte strTest(bool mitBC, StringView s, String& sresult) const;

private:
    String sModeRTTY;
    String sModeAMTOR;
    String sModePactor;
    String sModeSSTV;
    String sModeATV;
    String sModeFAX;
    TStringList tsEinzelModi;
    std::array<String, 13> arrModiZus;
    TarrKV3Mode arrModi;
    std::array<String, 20> arrModiZusTab;

    const String& VergleichsName(Integer row) const;
    String CodesDerGruppe(enumModeGruppe g) const;
};

// The program-wide mode object.
// Created and freed by the module tables.ref.
ToModi& Modi();
extern ToModi* oModi;
