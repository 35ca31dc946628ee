// The program-wide string toolkit ToStrings: trimming, padding, cutting, replacing, number reading
// and mask formatting, conversions between the program's text and the 8-bit texts and keys of stored
// records, link keys, CSV and ADIF field primitives and the field value recognizer.
#pragma once

#include "foundation/qkstring.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <cstdint>
#include <variant>
#include <string_view>
#include <vector>

enum enumStrTest : std::uint8_t {
    eStrNoTest, eStrString, eStrDatenStreng, eStrZahl, eStrIntpositiv, eStrInt, eStrCall, eStrZeit,
    eStrITU, eStrCQ, eStrUSStaat, eStrUSCounty, eStrModeCodeAward, eStrRemarks, eStrDatumStd,
    eStrDatumYMD, eStrDatumDate, eStrDXCC, eStrDXCC3, eStrDXCC4, eStrDXCCalle, eStrBand,
    estrBandCode, eStrFreq, eStrSat, estrIOTAName, eStrMode, eStrModeCode, eStrPrefix, eStrDOK,
    eStrLDK, eStrWAE, eStrQSLS, eStrQSLR, eStrName, estrQTH, estrDIG, estrAGCW, eStrMF,
    estrM1, estrM2, estrM3, estrM4, estrM5, estrM6, estrM7, estrM8, estrM9, estrM10,
    eStrLoc4, eStrLoc6, eStrLoc, eStrLand, eStrIOTA, estrKontinent, eStrOrt, estrLighthouse, eStrTeil,
};

// One argument of FormatBuf: an integer, a real number or a text.
using TFormatArg = std::variant<Int64, double, String>;

class ToStrings {
public:
    using SV = std::u16string_view;

    // Reused by the comma-text helpers between calls.
    mutable TStringList TSCommaTemp;

    // --- case, trim, pad, cut
    String trim(SV s) const;
    String AnsiUpperCase(SV s) const;
    String AnsiLowerCase(SV s) const;
    qkstring255 AnsiUpperCase(const qkstring255& s) const;
    qkstring255 StUpcase(const qkstring255& s) const;
    qkstring255 StLocase(const qkstring255& s) const;
    String FastUpperCase(SV s) const;
    String FastLowerCase(SV s) const;
    Char UpCase(Char c) const;
    qkstring255 _TrimSpaces(const qkstring255& s) const;
    qkstring255 _TrimLastSpaces(const qkstring255& s) const;
    String _TrimLastSpaces(SV s) const;
    qkstring255 TrimSpacesmit0(const qkstring255& s) const;
    String PadCh(SV s, Char Ch, Byte Len) const;
    String Pad(SV s, Byte Len) const;
    String LeftPadCh(SV s, Char Ch, Byte Len) const;
    String LeftPad(SV s, Byte Len) const;
    qkstring255 CharStr(Char Ch, Byte Len) const;
    qkstring255 CenterCh(const qkstring255& s, char Ch, Byte Width) const;
    qkstring255 Center(const qkstring255& s, Byte Width) const;
    String PadCut(SV s, Byte Laenge, bool isam) const;
    qkstring255 PadCut(const qkstring255& s, Byte Laenge, bool isam) const;
    TKeyStr PadCut(const TKeyStr& s, Byte Laenge, bool isam) const;
    String PadCutUpcase(SV s, Byte Laenge, bool isam) const;
    bool Empty(SV s) const;

    // --- search, cut out, replace (positions 1-based)
    Integer strPos1(SV needle, SV s) const;
    Integer ansistrPos1(const AnsiString& needle, const AnsiString& s) const;
    String strCopy1(SV s, Integer start, Integer count) const;
    AnsiString ansistrCopy1(const AnsiString& s, Integer start, Integer count) const;
    void strinsert1(SV was, String& wohin, Integer pos) const;
    void strDelete1(String& s, Integer index, Integer count) const;
    void strDelete1(AnsiString& s, Integer index, Integer count) const;
    void strDelete1(TKeyStr& s, Integer index, Integer count) const;
    void strDeleteIf(String& s, SV needle, Integer pos) const;
    String strAb(SV s, SV s1, bool inklusive) const;
    String strAb(SV s, Integer Zeichen) const;
    String strBis(SV s, SV s1, bool inklusive) const;
    String strBis(SV s, Integer Zeichen) const;
    AnsiString ansistrAb(const AnsiString& s, const AnsiString& s1, bool inklusive) const;
    AnsiString ansistrBis(const AnsiString& s, const AnsiString& s1, bool inklusive) const;
    String strZwischen(SV s, SV s1, SV s2, bool inklusive) const;
    String strZwischen(SV s, Integer start, SV s2) const;
    String strErsetze(SV s, SV was, SV durch) const;
    String CharReplace(SV Source, Char oldChar, Char newChar) const;
    String Konvert2Filename(SV s) const;
    String DoStrichNull(SV s) const;
    String EntferneStrichNull(SV s) const;
    String Konv2MW(SV s) const;
    Integer strCmp(SV a, SV b) const;
    Integer strCmp(const TKeyStr& a, const TKeyStr& b) const;
    bool strEqual(SV a, SV b) const;
    String strCombine(SV op, SV s1, SV s2) const;
    String Str(bool b, SV ja, SV nein) const;
    String QuotedStr(SV s) const;

    // --- conversions between text kinds
    qkstring255 Str2qkShortString(SV s) const;
    String Str(const qkstring255& s) const;
    template <int N>
    String Str(const qkstring<N>& s) const { return Str(qkstring255(s)); }
    template <int N>
    void Short(qkstring<N>& dest, Integer max_len, const AnsiString& s) const {
        Integer n = std::min<Integer>({static_cast<Integer>(s.size()), 255, max_len, N});
        dest.Assign(std::string_view(s).substr(0, static_cast<std::size_t>(std::max<Integer>(n, 0))));
    }
    void SetLenAnsi(AnsiString& s, Integer NewLength) const;
    template <int N>
    void SetLenShort(qkstring<N>& s, Integer NewLength) const { s.SetLength(NewLength); }
    Integer StrLen(SV s) const;
    Integer StrLen(const qkstring255& s) const;
    Integer StrLen(const TKeyStr& s) const;
    Char* StrPCopy(Char* Dest, SV Source) const;
    Char str2char(SV s) const;
    qkAnsichar str2qkansichar(SV s) const;
    String char2str(qkAnsichar c) const;
    String char2str(Char c) const;
    qkAnsichar Char2qkAnsichar(Char c) const;
    Char qkAnsichar2Char(qkAnsichar c) const;
    qkAnsichar Chr(Byte b) const;
    TKeyStr Str2KeyStr(SV s) const;
    TKeyStr Str2KeyStr(const qkstring255& s) const;
    String KeyStr2Str(const TKeyStr& k) const;
    String dbStr(const void* buf, Byte l) const;
    AnsiString dbStrmove(const void* buf, Byte l) const;
    void putdbStr(void* buf, Byte l, SV s) const;

    // --- number parsing
    Integer StrToInt_(SV s) const;
    Integer StrToIntPunkt(SV s) const;
    double StrToFloat(SV s) const;  // raises EConvertError for a text that is no number
    bool vals(SV s, double& r) const;
    bool vals1000000e(SV s, double& r) const;
    double Str2Double(SV s) const;
    double Str2Double1000000(SV s) const;
    bool IstZahl(SV s, bool streng) const;

    // --- number formatting
    String IntToStr(Int64 v) const;
    String IntToHex(UInt64 Value, Integer Digits) const;
    String FloatToStr(double v) const;
    String FloatToStrF(double Value, Integer Precision, Integer Digits) const;  // number with separators
    // Formats `Format` (its first FmtLen characters) with the arguments into Buffer, at most
    // BufLen characters (no terminating zero), and answers the number written. Directives:
    // "%" [index ":"] ["-"] [width] ["." precision] and one of d u x e f g n m s ("%%" is "%");
    // a missing or mismatched argument raises EConvertError.
    Cardinal FormatBuf(Char* Buffer, Cardinal BufLen, const Char* Format, Cardinal FmtLen,
                       const std::vector<TFormatArg>& Args) const;
    String GetStringPreis(double v) const;
    qkstring255 __Form(const qkstring255& sMask, double R) const;
    qkstring255 __LongIntForm(const qkstring255& sMask, Integer L) const;
    String _Formansi(SV Mask, double R) const;
    String Str(Integer i, Integer width) const;
    String Str(Int64 i, Integer width) const;
    String Str(Byte i, Integer width) const;
    String NullStr(Integer i, Integer width) const;
    String NullStr(Int64 i, Integer width) const;
    String Str(double e, Integer width, Integer decimals, Char Komma) const;
    String NullStr(double e, Integer width, Integer decimals, Char Komma) const;
    String PunktStr(Integer i, Integer width, Integer maxwidth) const;
    String PunktStr(Int64 i, Integer width, Integer maxwidth) const;
    String PunktStr(double e, Integer width, Integer decimals, Char Komma) const;
    String PunktStrKV7(Int64 i, Integer width, Integer maxwidth) const;
    String PunktStrKV7(double e, Integer width, Integer decimals, Char Komma) const;
    String Double2Str(double v) const;
    // The thousands separator used for formatting (blank, no-break space and U+2019 become ".").
    Char TausenderTrenner() const;

    // --- keys and links
    String int2link(Integer a, bool isam) const;
    String link2KeyStr(Integer a, bool isam) const;
    String str2link(SV s, bool isam) const;
    String IncStr(SV s, Byte b, Char Leerz) const;

    // --- lists
    void explode(SV trenner, SV s, std::vector<String>* ts) const;
    String implode(SV trenner, const std::vector<String>& ts) const;
    void explode(SV trenner, SV s, TStrings* ts) const;
    String implode(SV trenner, const TStrings& ts) const;
    // Loads the lines of a text file (UTF-8, else Windows-1252) for reading only, while other
    // programs may have it open for reading and writing; false when it cannot be read.
    bool LoadIntoStringsReadOnly(const String& aFileName, std::vector<String>& aStrings) const;
    bool LoadIntoStringsReadOnly(const String& aFileName, TStrings& aStrings) const;

    // --- CSV and ADIF field primitives
    String FindeWertCSVPrim(Integer Spalte, SV line, bool& da, bool dotrim) const;
    String FindeWertCSV(Integer Spalte, SV line, bool dotrim) const;
    String FindeWertCSVFast(Integer Spalte, SV line) const;
    // Every column of the line in one pass, as FindeWertCSV gives them one by one (element 0 is
    // column 1).
    std::vector<String> WerteCSV(SV line, bool dotrim) const;
    void SetzeWertCSV(Integer Spalte, SV wert, String& line) const;
    Integer GetIntCSV(Integer Spalte, SV line) const;
    double GetFloatCSV(Integer Spalte, SV line) const;
    String FindeWertComma(Integer Spalte, SV line) const;
    void SetzeWertComma(Integer Spalte, SV wert, String& line) const;
    void Semikolon2Komma(std::vector<String>& TS) const;
    void Komma2Semikolon(std::vector<String>& TS) const;
    void Semikolon2Komma(TStrings& TS) const;
    void Komma2Semikolon(TStrings& TS) const;
    String StrADIFs(SV head, SV wert, SV typ = {}) const;
    // Appends the field to `out` (no temporary); the same text as StrADIFs.
    void StrADIFsAppend(String& out, SV head, SV wert, SV typ = {}) const;
    String FindeWertADIFs(SV strADIFVarName, SV strLine, SV strLineorig = {}) const;

    // --- field value recognizer
    Byte strTest(enumStrTest e, SV sorig, String& sresult) const;
    String str(enumStrTest e) const;
    String str(int e) const;
};

// The one toolkit object of the program; Strings() creates it on first use (also from static
// initialisers of other modules).
ToStrings& Strings();
extern ToStrings* oStrings;
