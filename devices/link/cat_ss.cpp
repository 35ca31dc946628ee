/*
 * Drives a radio transceiver over the serial port object in slot 1, asking for its frequency and
 * mode and sending it new ones. open_ copies the settings, opens the port and greets the rig
 * through IniCat_; after that a timer polls through Abfrage and GetCatInfoFromTrx. Requests wait
 * while messages keep flowing, so ReadTrxAnswer runs inside that wait, decodes the port's buffer,
 * counts the reply in antworten_ and hands the result to Endschritte. SendeFreqMode translates
 * mode and frequency, picks the maker's own sender and then queries again. bolCatRun_ and
 * bolbeimsenden keep a poll from starting during a running exchange.
 */
#include "devices/link/cat_ss.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "tables/ref/band_table.h"
#include "ui/menus/fortschritt.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

TCatSS* oCatSS = nullptr;

// The position is the rig's type number: InitTRXTypen copies entry i into ICOM row i, and
// bytTrxTyp_ indexes this table directly when a frequency is read or sent. New models therefore go
// at the end. Addresses are not unique: "7400", "7400/2" and "7400/3" share 66, so an address
// cannot identify a row. Rows 57 and 58, the two "mit -D1" ones, are also tested by number in
// ReadTrxAnswer.
const std::array<TICEintrag, 78> TICFeld = {{
    {u"271", u"20"},          {u"275", u"10"},          {u"375", u"12"},          {u"471", u"22"},
    {u"475", u"14"},          {u"575", u"16"},          {u"703", u"68"},          {u"706", u"48"},
    {u"706MkII", u"4E"},      {u"706MkII-G", u"58"},    {u"707", u"3E"},          {u"718", u"5E"},
    {u"725", u"28"},          {u"726", u"30"},          {u"728", u"38"},          {u"729", u"3A"},
    {u"735", u"04"},          {u"736", u"40"},          {u"737", u"3C"},          {u"738", u"44"},
    {u"746", u"56"},          {u"746Pro", u"66"},       {u"751", u"1C"},          {u"756", u"50"},
    {u"756Pro", u"5C"},       {u"756ProII", u"64"},     {u"761", u"1E"},          {u"765", u"2C"},
    {u"775", u"46"},          {u"78", u"62"},           {u"781", u"26"},          {u"820", u"42"},
    {u"821", u"4C"},          {u"910", u"60"},          {u"970", u"2E"},          {u"1271", u"24"},
    {u"1275", u"18"},         {u"R-10", u"52"},         {u"R7000", u"08"},        {u"R71", u"1A"},
    {u"R7100", u"34"},        {u"R72", u"32"},          {u"R75", u"5A"},          {u"R8500", u"4A"},
    {u"R9000", u"2A"},        {u"756ProIII", u"6E"},    {u"7000", u"70"},         {u"7800", u"6A"},
    {u"735/2", u"04"},        {u"7700", u"74"},         {u"703/2", u"68"},        {u"7600", u"7A"},
    {u"7400", u"66"},         {u"7700/2", u"74"},       {u"9100", u"7C"},         {u"7200", u"76"},
    {u"7000/2", u"70"},       {u"7600 mit -D1", u"7A"}, {u"7800 mit -D1", u"6A"}, {u"7100", u"88"},
    {u"7400/2", u"66"},       {u"7600/2", u"7A"},       {u"7800/2", u"6A"},       {u"706MkII-G/2", u"58"},
    {u"7400/3", u"66"},       {u"7300", u"94"},         {u"7410", u"80"},         {u"7850", u"8E"},
    {u"7850/2", u"8E"},       {u"7300/2", u"94"},       {u"9100/2", u"7C"},       {u"7600/3", u"7A"},
    {u"756ProIII/2", u"6E"},  {u"7410/2", u"80"},       {u"7610", u"98"},         {u"9700", u"A2"},
    {u"705", u"A4"},          {u"7760", u"B2"},
}};

namespace {

using Uhr = std::chrono::steady_clock;

// Can be null, so callers test it before use, except where isOpen or an earlier test has already
// shown that it exists.
TRS232Object* Port() { return RS232Objekte[1]; }

// The index is the mode code in decimal reading: the code byte 0x17 arrives as the text "17" and
// finds "DV" at 17. The empty strings hold the places of unused codes and must stay, or the later
// names would move.
const char* const kICOMModen[18] = {"LSB", "USB", "AM",    "CW", "RTTY", "FM", "WFM", "CW-R", "RTTY-R",
                                    "",    "",    "",      "PSK", "PSK-R", "",  "",    "",     "DV"};
// Digits 1 to 9 (index 0 unused).
const char* const kKENWOODModen[10] = {"", "LSB", "USB", "CW", "FM", "AM", "FSK", "CW-R", "", "FSK-R"};
// Same positions as the KENWOOD table, but 6 and 9 are called RTTY here and FSK there. SendeText
// relies on this when it renames RTTY to FSK for the other makers.
const char* const kELECRAFTModen[10] = {"", "LSB", "USB", "CW", "FM", "AM", "RTTY", "CW-R", "", "RTTY-R"};

// The undecoded rest kept after a pass (hex text counts two characters a byte); what goes beyond
// is a rig sending garbage without end marker, and its oldest part goes.
constexpr size_t kMaxRest = 1024;
// A YAESU buffer holds one status block; the longest is 690 characters.
constexpr size_t kMaxYaesu = 4096;
// A CI-V frame is a few dozen bytes; a start without "FD" after this many characters is dropped.
constexpr size_t kMaxFrame = 128;

// Characters von..bis (from 1, both included) of s, clipped to it.
AnsiString Teil(const AnsiString& s, size_t von, size_t bis) {
    // A start of 0, a start past the end or a reversed range gives an empty string instead of an
    // exception, so the decoders can cut fields from short replies. Teil("IF00014", 3, 5) is
    // "000".
    if (von < 1 || von > s.size() || bis < von) return {};
    return s.substr(von - 1, std::min(bis, s.size()) - von + 1);
}
// Past the end the result is '\0', which matches no digit or mode code, so callers can compare
// without testing the length first.
char Zeichen(const AnsiString& s, size_t k) { return k >= 1 && k <= s.size() ? s[k - 1] : '\0'; }
AnsiString OhneNullen(AnsiString s) {
    // Stops at the first character that is not '0', the point included: "0014.2" becomes "14.2",
    // "00.5" becomes ".5", and a text of zeros alone becomes empty.
    size_t i = 0;
    while (i < s.size() && s[i] == '0') ++i;
    return s.substr(i);
}
// Inserts "." so that it becomes the k-th character, then drops the leading zeros.
AnsiString MitPunkt(AnsiString s, size_t k) {
    // MitPunkt("00014195000", 6) gives "00014.195000" and then "14.195000". A text shorter than k
    // - 1 gets its point at the end. k counts from 1 and must not be 0.
    s.insert(std::min(k - 1, s.size()), ".");
    return OhneNullen(std::move(s));
}
AnsiString B(Byte b) { return AnsiString(1, static_cast<char>(b)); }
// Built byte by byte because zero bytes are ordinary parts of the binary commands; a plain string
// literal would end at the first one.
AnsiString Bytes(std::initializer_list<Byte> l) {
    AnsiString s;
    for (Byte b : l) s += static_cast<char>(b);
    return s;
}
String A(const AnsiString& s) { return AnsiToString(s); }
AnsiString Kurz(const String& s, size_t n) { return StringToAnsi(s).substr(0, n); }

// The frequency with ten decimals and a point: its MHz digits and its decimals.
struct TFreqText {
    AnsiString mhz, dez;
};
// Splits by text rather than arithmetic, so all senders take their digits from the same rounding:
// 14.195 gives mhz "14" and dez "1950000000". Negative values count as 0.
TFreqText FreqText(double freq) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10f", freq < 0 ? 0.0 : freq);
    AnsiString t = buf;
    // printf writes the decimal separator of the current C locale, so a comma has to become a
    // point before the split looks for one.
    for (char& c : t)
        if (c == ',') c = '.';
    const size_t p = t.find('.');
    if (p == AnsiString::npos) return {t, "0000000000"};
    return {t.substr(0, p), t.substr(p + 1)};
}
// Only lengthens. Text that is already longer than n stays whole, so a caller that needs a fixed
// width must cut it or test its size.
AnsiString LinksNullen(AnsiString s, size_t n) {
    if (s.size() < n) s.insert(0, n - s.size(), '0');
    return s;
}
// Gives exactly n characters, cutting on the right or filling up with zeros. After LinksNullen
// this makes fixed digit fields: "00014" followed by ten decimals, cut to 11, is "00014195000".
AnsiString RechtsNullen(AnsiString s, size_t n) {
    if (s.size() > n) s.resize(n);
    if (s.size() < n) s.append(n - s.size(), '0');
    return s;
}
// The frequency as whole hertz (the decimals beyond the hertz cut off).
AnsiString Hertz(double freq) {
    // 14.195 becomes "14" plus "195000", so "14195000".
    const TFreqText t = FreqText(freq);
    AnsiString h = OhneNullen(t.mhz + t.dez.substr(0, 6));
    // Zero, or less than one hertz, leaves no digit after the zeros are dropped; "0" keeps the
    // number conversion in HertzZahl from throwing.
    return h.empty() ? AnsiString("0") : h;
}
unsigned long long HertzZahl(double freq) { return std::stoull(Hertz(freq)); }

// Waits with the messages flowing until `fertig` holds or `bis` has passed.
template <class F>
bool PumpeBis(F fertig, Uhr::time_point bis) {
    // The condition is tested before and after the messages, so a reply handled in this very pass
    // ends the wait at once. Messages are processed at least once even if the deadline has already
    // passed, unless the condition holds from the start. Timers and other handlers of this object
    // can run in here, which is why callers guard themselves with bolCatRun_ or bolbeimsenden.
    for (;;) {
        if (fertig()) return true;
        VerarbeiteNachrichten();
        if (fertig()) return true;
        // The remaining time is worked out anew in every pass and spent in slices of at most 5 ms,
        // so the condition is looked at often and the deadline is not overrun by a long sleep.
        const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(bis - Uhr::now()).count();
        if (rest <= 0) return false;
        CheckSynchronize(static_cast<int>(std::min<long long>(rest, 5)));
    }
}
void Warte(Integer ms) {
    // The condition never holds, so the full time passes, with replies being decoded meanwhile.
    PumpeBis([] { return false; }, Uhr::now() + std::chrono::milliseconds(ms));
}

// Returns the index of the first match in von..bis, both included, or -1.
Integer ModePos(const char* const* tab, Integer von, Integer bis, const String& mode) {
    // The tables contain empty strings as placeholders; without this test an empty mode would
    // match one of them and be sent as a real code.
    if (mode.empty()) return -1;
    const AnsiString m = StringToAnsi(mode);
    for (Integer i = von; i <= bis; ++i)
        if (m == tab[i]) return i;
    return -1;
}

// Only switches flags on and ignores unknown rates, so the row must have been cleared before.
void Raten(recTrxTyp& r, std::initializer_list<Integer> raten) {
    for (Integer b : raten) {
        switch (b) {
            case 300: r.bol0k3 = true; break;
            case 1200: r.bol1k2 = true; break;
            case 4800: r.bol4k8 = true; break;
            case 9600: r.bol9k6 = true; break;
            case 19200: r.bol19k2 = true; break;
            case 38400: r.bol38k4 = true; break;
            case 57600: r.bol57k6 = true; break;
            case 115200: r.bol115k2 = true; break;
            default: break;
        }
    }
}

}  // namespace

// ---------------------------------------------------------------- helpers

Integer CatStrToInt(const String& s) {
    // A leading "$" means hexadecimal, otherwise decimal. Whatever is not purely digits gives 0,
    // signs included: "$1F" is 31, "12a" and "-5" are 0. Callers cannot tell a bad text from a
    // real zero.
    const String t = Trim(s);
    if (t.empty()) return 0;
    if (t[0] == u'$') {
        if (t.size() == 1) return 0;
        // Every character is checked because stoul would accept a valid beginning and ignore the
        // rest, and would throw if there were no digit at all.
        for (size_t i = 1; i < t.size(); ++i) {
            const Char c = t[i];
            if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'))) return 0;
        }
        // More than eight hex digits do not fit: no number.
        if (t.size() > 9) return 0;
        // Eight digits may exceed the positive range of Integer, and "$FFFFFFFF" comes out
        // negative. hexMal in LiesYaesu casts the result back to 32 unsigned bits for that reason.
        return static_cast<Integer>(std::stoul(StringToAnsi(t.substr(1)), nullptr, 16));
    }
    for (Char c : t)
        if (c < u'0' || c > u'9') return 0;
    return Strings().StrToInt_(t);
}
Integer CatStrToInt(const AnsiString& s) { return CatStrToInt(AnsiToString(s)); }

// Tells the YAESU models with text commands ending in ";" from those with five-byte binary
// commands. The numbers are positions in the YAESU list of InitTRXTypen. open_, GetCatInfoFromTrx,
// LiesYaesu and SendeYAESU all follow this answer, so a model added here changes how its port is
// opened, asked, decoded and commanded at once.
bool YaesuText(Byte typ) {
    switch (typ) {
        case 20: case 23: case 24: case 27: case 29: case 30: case 31: case 32: case 33: case 34: case 35:
        case 37: case 38: case 39: case 40:
            return true;
        default:
            return false;
    }
}

// An unknown maker gives a null pointer with count 0, so a loop over the rows simply does nothing.
// The pointer leads into this object and is valid only as long as it lives.
const recTrxTyp* TTRXTyp::Zeilen(Integer manu, size_t& anzahl) const {
    switch (manu) {
        case kCatICOM: anzahl = ICOM.size(); return ICOM.data();
        case kCatKENWOOD: anzahl = KENWOOD.size(); return KENWOOD.data();
        case kCatYAESU: anzahl = YAESU.size(); return YAESU.data();
        case kCatELECRAFT: anzahl = ELECRAFT.size(); return ELECRAFT.data();
        case kCatTENTEC: anzahl = TENTEC.size(); return TENTEC.data();
        case kCatPOWERSDR: anzahl = POWERSDR.size(); return POWERSDR.data();
        case kCatJRC: anzahl = JRC.size(); return JRC.data();
        default: anzahl = 0; return nullptr;
    }
}

// ---------------------------------------------------------------- object and rig table

TCatSS::TCatSS() {
    // Restoring is allowed until open_ has read the rig's own setting.
    ssZuruecksetzen = true;
    InitTRXTypen();
}

// The timer is stopped and its handler, which captured this object, is detached before the delete,
// so no tick can reach a half-destroyed object. The port is not owned here and is closed through
// close_ or Stop_.
TCatSS::~TCatSS() {
    if (TimerCat) {
        TimerCat->SetEnabled(false);
        TimerCat->OnTimer = nullptr;
        delete TimerCat;
        TimerCat = nullptr;
    }
}

// Fills the rig lists offered to the user. A row's position is the type number that is stored in
// the settings and tested throughout the decoders and senders, so rows must not be reordered;
// additions belong at the end.
void TCatSS::InitTRXTypen() {
    // Raten only sets flags, so a second call would otherwise keep rates from before.
    arrTRXTyp = TTRXTyp{};
    for (size_t i = 0; i < TICFeld.size(); ++i) {
        recTrxTyp& r = arrTRXTyp.ICOM[i];
        r.strTrxName = String(u"IC-") + TICFeld[i].modell;
        r.strTrxTag = TICFeld[i].adresse;
        Raten(r, {300, 1200, 4800, 9600, 19200, 38400, 57600, 115200});
    }
    // The null entry at position 5 becomes the translated text for all other models. Position 6,
    // TS-940, matters to ReadTrxAnswer, which looks for its mode digit in another place.
    const char16_t* kenwood[10] = {u"TS-50",  u"TS-2000", u"TS-480", u"TS-570", u"TS-870",
                                   nullptr,   u"TS-940",  u"TS-850", u"TS-950", u"TS-590S"};
    for (size_t i = 0; i < 10; ++i) {
        recTrxTyp& r = arrTRXTyp.KENWOOD[i];
        r.strTrxName = kenwood[i] ? String(kenwood[i]) : Uebersetze(u"[alle anderen]");
        if (i == 0) Raten(r, {4800});
        else if (i == 1) Raten(r, {4800, 9600, 19200, 38400, 57600, 115200});
        else Raten(r, {1200, 4800, 9600, 19200, 38400, 57600, 115200});
    }
    const char16_t* elecraft[3] = {u"K2", u"K3", u"K4"};
    for (size_t i = 0; i < 3; ++i) {
        arrTRXTyp.ELECRAFT[i].strTrxName = elecraft[i];
        Raten(arrTRXTyp.ELECRAFT[i], {4800, 9600, 19200, 38400});
    }
    // Names for the sets of baud rates that several YAESU models share; the switch below turns
    // them into flags.
    enum Satz { k48, k847, k897, kStd, kStdPlus, kAlle };
    struct Y {
        const char16_t* name;
        Satz satz;
    };
    // Positions count from 0, so FT-847 is 1, FT-767 is 26 and FT-818 is 41. Names with a slash
    // are separate types because their replies or commands can differ: FT-1000MP, /2 and /3 are 3,
    // 12 and 17, and LiesYaesu decodes each with its own formula.
    const Y yaesu[42] = {
        {u"FT-747", k48},         {u"FT-847", k847},      {u"FT-897", k897},      {u"FT-1000MP", k48},
        {u"FT-100", kStd},        {u"FT-757", kStd},      {u"FT-840", kStd},      {u"FT-857", kStd},
        {u"FT-890", kStd},        {u"FT-900", kStd},      {u"FT-920", kStd},      {u"FT-990", kStd},
        {u"FT-1000MP/2", kStdPlus}, {u"FT-757/2", kStd},  {u"FT-817", kStd},      {u"FT-990/2", kStd},
        {u"FT-897/2", k897},      {u"FT-1000MP/3", kStdPlus}, {u"FT-857D", kStd}, {u"FT-817/2", kStd},
        {u"FT-2000", kStdPlus},   {u"FT-100/2", kStd},    {u"FT-817/3", kStdPlus}, {u"FT-450", kStdPlus},
        {u"FT-950", kAlle},       {u"FT-920/2", kStd},    {u"FT-767", kStd},      {u"FT-9000", kStdPlus},
        {u"FT-736", k48},         {u"FT-5000MP", kStdPlus}, {u"FT-DX3000", kStdPlus}, {u"FT-5000DX", kStdPlus},
        {u"FT-991", kAlle},       {u"FT-1200DX", kStdPlus}, {u"FT-891", kAlle},   {u"FT-DX101D", kAlle},
        {u"FT-980", kStdPlus},    {u"FT-DX10", kAlle},    {u"FT-DX1200", kStdPlus}, {u"FT-DX101MP", kAlle},
        {u"FT-710", kAlle},       {u"FT-818", kStdPlus},
    };
    for (size_t i = 0; i < 42; ++i) {
        recTrxTyp& r = arrTRXTyp.YAESU[i];
        r.strTrxName = yaesu[i].name;
        switch (yaesu[i].satz) {
            case k48: Raten(r, {4800}); break;
            case k847: Raten(r, {4800, 9600, 57600}); break;
            case k897: Raten(r, {4800, 9600, 38400}); break;
            case kStd: Raten(r, {4800, 9600, 38400, 57600}); break;
            case kStdPlus: Raten(r, {4800, 9600, 38400, 57600, 115200}); break;
            case kAlle: Raten(r, {4800, 9600, 19200, 38400, 57600, 115200}); break;
        }
    }
    const char16_t* tentec[4] = {u"ARGONAUT", u"JUPITER", u"ORION", u"OMNI_VII"};
    for (size_t i = 0; i < 4; ++i) {
        arrTRXTyp.TENTEC[i].strTrxName = tentec[i];
        Raten(arrTRXTyp.TENTEC[i], {i == 0 ? 1200 : 57600});
    }
    arrTRXTyp.POWERSDR[0].strTrxName = Uebersetze(u"ALLE");
    Raten(arrTRXTyp.POWERSDR[0], {57600});
    arrTRXTyp.JRC[0].strTrxName = Uebersetze(u"ALLE");
    Raten(arrTRXTyp.JRC[0], {4800});
}

// The caller can use the list position as type number, which is why sorting is switched off before
// the names are added. An unknown maker leaves the list empty.
void TCatSS::GetTRXTypen(TStringList& tstyp, Integer Manu) {
    tstyp.Clear();
    tstyp.SetSorted(false);
    size_t n = 0;
    const recTrxTyp* z = arrTRXTyp.Zeilen(Manu, n);
    for (size_t i = 0; i < n; ++i) tstyp.Add(z[i].strTrxName);
}

// Fills tsbaud with the rates of one model and sets baudnr to the entry to preselect. adr is
// written only for ICOM and otherwise keeps what the caller had in it.
bool TCatSS::GetTRXBaudUndCIV(Integer Nr, TStringList& tsbaud, Integer Manu, Integer Typ, const String& Typname,
                              String& adr, Integer& baudnr) {
    tsbaud.Clear();
    tsbaud.SetSorted(false);
    size_t n = 0;
    const recTrxTyp* z = arrTRXTyp.Zeilen(Manu, n);
    // Type 0 may be the real first row or simply a number that was never set, so a given name
    // decides. If the name is not in the list, the type stays 0.
    if (Typ == 0 && !Typname.empty())
        for (size_t i = 0; i < n; ++i)
            if (z[i].strTrxName == Typname) Typ = static_cast<Integer>(i);
    // A type beyond the table leaves the rate list empty, and baudnr then ends as -1.
    if (Typ >= 0 && static_cast<size_t>(Typ) < n) {
        const recTrxTyp& r = z[Typ];
        // Ascending order matters: the fallback below takes the last entry as the highest rate.
        const std::pair<bool, const char16_t*> raten[] = {
            {r.bol0k3, u"300"},     {r.bol1k2, u"1200"},   {r.bol4k8, u"4800"},   {r.bol9k6, u"9600"},
            {r.bol19k2, u"19200"},  {r.bol38k4, u"38400"}, {r.bol57k6, u"57600"}, {r.bol115k2, u"115200"},
        };
        for (const auto& [an, text] : raten)
            if (an) tsbaud.Add(text);
        if (Manu == kCatICOM) adr = r.strTrxTag;
    }
    String gespeichert;
    if (oSetups) {
        // Numbers 2 to 4 are the other rigs and 5 is the CAT port of the keyer; anything else
        // falls back to the first rig.
        PoSetupGeraete g = Setups().getGeraete();
        if (Nr >= 2 && Nr <= 4) gespeichert = g->CAT.EinCAT[static_cast<size_t>(Nr)].RS232.Baud;
        else if (Nr == 5) gespeichert = g->Keyer.Keyer_CAT_CAT.RS232.Baud;
        else gespeichert = g->CAT.EinCAT[1].RS232.Baud;
    }
    baudnr = tsbaud.IndexOf(gespeichert);
    // A saved rate the model does not offer, or none saved, selects the last and so the fastest
    // one.
    if (baudnr < 0) baudnr = tsbaud.Count() - 1;
    // Says only that the type number was not negative, not that a row exists for it.
    return Typ >= 0;
}

// ---------------------------------------------------------------- small parts

void TCatSS::ssProt(const String& s, bool erzwingen) { Tssobject::ssProt(u"catss " + s, erzwingen); }

bool TCatSS::isOpen() { return Port() && Port()->bolOpenRs232; }
// The object's own error comes before that of the port, so a reason set by open_ or by a timeout
// is not hidden by a port error.
Byte TCatSS::Commerror() { return commerror != 0 ? commerror : Port() ? Port()->commerror : 0; }
bool TCatSS::hasCommerror() { return Commerror() != 0; }
String TCatSS::GetLastEmpfang() { return isOpen() ? A(Port()->strRs232Rx) : String(); }
// The argument is not looked at: decoding works on the port in slot 1, whichever object calls.
void TCatSS::Empfangen(TRS232Object&) { ReadTrxAnswer(); }

// Without a port the command is dropped silently; callers that need to know test the port
// beforehand.
void TCatSS::Schreibe(const AnsiString& s) {
    if (TRS232Object* p = Port()) p->WriteStringRS232(s);
}

// The count goes up before the event is set, so a wait that ends through the event already finds
// the new number. Replies that are not understood set the event alone and do not count as an
// answer.
void TCatSS::Beantwortet() {
    ++antworten_;
    if (TRS232Object* p = Port()) p->SetEventhndRxFinish();
}

// ms is a pause that is kept in full even if the reply comes sooner. vorher is the reply count
// from before the request went out; with frist set, bolTimeOut then tells whether the count has
// moved. Taking vorher after writing could miss a quick reply and report a timeout.
void TCatSS::WarteAufAntwort(Integer ms, unsigned vorher, bool frist) {
    // The clock starts before the pause, so the pause is part of kAntwortFrist and does not extend
    // it.
    const auto start = Uhr::now();
    TRS232Object* p = Port();
    if (ms > 0) Warte(ms);
    if (!frist || !p) return;
    // A port closed meanwhile ends the wait too, as no reply can come any more. The second test
    // below then still reports a timeout, because the count has not moved.
    const bool da = PumpeBis([&] { return antworten_ != vorher || !p->bolOpenRs232; },
                             start + std::chrono::milliseconds(kAntwortFrist));
    p->bolTimeOut = !da || antworten_ == vorher;
}

AnsiString TCatSS::WahlNachBand(double freq, const AnsiString& tief, const AnsiString& hoch) {
    // Codes a, b, c and w choose the first text, every other band code the second. SendeYAESU uses
    // it to choose between two CW commands.
    const Char c = Baender().Freq2Code(freq);
    return c == u'a' || c == u'b' || c == u'c' || c == u'w' ? tief : hoch;
}

// ---------------------------------------------------------------- greeting, goodbye, poll

bool TCatSS::IniCat_() {
    // Returns true when the port is open and the first query did not time out. The greeting itself
    // is not judged; GetCatInfoFromTrx decides, so a model without a request, such as FT-736,
    // passes.
    try {
        Warte(150);
        bolbeimsenden = false;
        // Both times start anew with each opening, since CheckAutoTrennen measures from the first
        // request and is satisfied by the first reply.
        zeitgesendet = 0;
        zeitempfangen = 0;
        TRS232Object* p = Port();
        if (!p || !p->bolOpenRs232) return false;
        p->bolTimeOut = false;
        ssProt(u"inicat in M:" + IntToStr(bytTrxManufact_) + u" T:" + IntToStr(bytTrxTyp_));
        switch (bytTrxManufact_) {
            case kCatICOM:
            case kCatTENTEC:
                bolVFOA = true;
                break;
            case kCatKENWOOD:
                // Warte lets the timer fire, and without this flag Abfrage could put a poll
                // between the two greeting commands.
                bolCatRun_ = true;
                // The lone ";" ends a command fragment the rig may still hold, so that "ID;" is
                // read from its start.
                Schreibe(";");
                Schreibe("ID;");
                Warte(150);
                bolCatRun_ = false;
                break;
            case kCatYAESU:
                bolVFOA = true;
                // FT-847, FT-767, FT-736 and FT-980 get five zero bytes before anything else is
                // asked of them. The counterpart at the end is in DeiniCat, for the first two.
                if (bytTrxTyp_ == 1 || bytTrxTyp_ == 26 || bytTrxTyp_ == 28 || bytTrxTyp_ == 36)
                    Schreibe(Bytes({0, 0, 0, 0, 0}));
                break;
            case kCatELECRAFT:
                bolCatRun_ = true;
                Schreibe("ID;");
                bolCatRun_ = false;
                break;
            case kCatPOWERSDR:
                bolCatRun_ = true;
                Schreibe(";");
                Schreibe("ID;");
                bolCatRun_ = false;
                break;
            default:
                break;
        }
        if (!p->bolTimeOut) GetCatInfoFromTrx();
        if (p->bolTimeOut) {
            ssProt(u"inicat out TimeOut");
            return false;
        }
        ssProt(u"inicat out");
        return true;
    } catch (...) {
        // Left set, this flag would make Abfrage refuse every later poll.
        bolCatRun_ = false;
        ssProt(u"inicat Exception");
        return false;
    }
}

void TCatSS::DeiniCat() {
    // Must run while the port is still open, so close_, Stop_ and open_ call it before they shut
    // the port. For most rigs it only empties the receive buffer.
    try {
        TRS232Object* p = Port();
        if (!p || !p->bolOpenRs232) return;
        p->ssProt(u"1 deinicat in");
        p->ClrRS232Rx();
        if (bytTrxManufact_ == kCatYAESU) {
            // Only FT-847 (1) and FT-767 (26) get a closing command; for the latter the code also
            // waits for the port to finish before the caller goes on to close it.
            if (bytTrxTyp_ == 1) {
                Schreibe(Bytes({0, 0, 0, 0, 0x80}));
            } else if (bytTrxTyp_ == 26) {
                Schreibe(Bytes({1, 0, 0, 0, 0}));
                p->WaitForFinish();
            }
        }
        ssProt(u"deinicat out");
    } catch (...) {
        ssProt(u"deinicat Exception");
    }
}

// Sends one request for frequency and mode and waits for the reply, which ReadTrxAnswer decodes
// during the wait. Results are left in the members, and bolTimeOut on the port tells whether the
// rig answered. The flag set here must be cleared on every way out, or polling stops for good.
void TCatSS::GetCatInfoFromTrx() {
    bolCatRun_ = true;
    TRS232Object* p = Port();
    if (!p || !p->bolOpenRs232) {
        bolCatRun_ = false;
        return;
    }
    try {
        ssProt(u"getcatinfofromtrx in");
        // Lets bytes still in the port's queue be processed before the new request, so that an old
        // reply is not taken for the new one. Limited to 99 rounds, since a rig that sends without
        // pause would otherwise hold the program here.
        if (!p->mcatcomm2)
            for (int i = 0; i < 99 && p->bolOpenRs232 && p->InQueRs232() > 0; ++i) VerarbeiteNachrichten();
        // Stays -1 unless a reply in memory mode brings a channel number.
        intMemory = -1;
        // Taken after the queue has been worked off and before anything is written, so exactly the
        // replies from here on count.
        const unsigned vorher = antworten_;
        // Judged anew for every request: a rig that answers again is no longer timed out.
        p->bolTimeOut = false;
        const Byte t = bytTrxTyp_;
        switch (bytTrxManufact_) {
            case kCatICOM: {
                // Without an address no frame can be built, and ReadTrxAnswer could not recognise
                // a reply either.
                if (strTag.empty()) {
                    ssProt(u"getcatinfofromtrx out strtag=leer");
                    bolCatRun_ = false;
                    return;
                }
                // strTag holds two hex digits, so "94" becomes the byte 0x94.
                const Byte adr = static_cast<Byte>(CatStrToInt("$" + strTag));
                p->ClrRS232Rx();
                // Two FE bytes, the rig's address, E0 as the program's own address, command 03 for
                // the frequency, FD as end. The reply has the two addresses exchanged: FE FE E0 94
                // 03 ... FD for a rig at 94.
                Schreibe(Bytes({0xFE, 0xFE, adr, 0xE0, 0x03, 0xFD}));
                WarteAufAntwort(150, vorher, true);
                // A silent rig is not asked for its mode as well. This way out also skips the
                // request time and status message 3 that the other makers get at the end.
                if (p->bolTimeOut) {
                    commerror = 14;
                    ssProt(u"getcatinfofromtrx out timeout");
                    bolCatRun_ = false;
                    return;
                }
                Schreibe(Bytes({0xFE, 0xFE, adr, 0xE0, 0x04, 0xFD}));
                // Not judged: the frequency reply has already shown that the rig is there. The
                // mode is decoded if it comes within the pause, and otherwise on a later call of
                // ReadTrxAnswer.
                WarteAufAntwort(150, antworten_, false);
                break;
            }
            case kCatKENWOOD:
                Schreibe("IF;");
                WarteAufAntwort(150, vorher, true);
                break;
            case kCatYAESU: {
                AnsiString anfrage;
                // Five-byte requests with the command code last, chosen by type number. FT-736
                // (28) is in none of the groups, so nothing is sent for it and no timeout is set.
                switch (t) {
                    case 0: case 4: case 5: case 13: case 21: case 25: anfrage = Bytes({0, 0, 0, 0, 0x10}); break;
                    case 1: case 2: case 7: case 16: case 18: case 19: case 22: case 41:
                        anfrage = Bytes({0, 0, 0, 0, 0x03});
                        break;
                    case 3: case 6: case 8: case 9: case 10: case 11: case 12: case 15: case 17:
                        anfrage = Bytes({0, 0, 0, 2, 0x10});
                        break;
                    case 14: anfrage = Bytes({0, 0, 0, 0, 0x1F}); break;
                    case 26: case 36: anfrage = Bytes({0, 0, 0, 0, 0x01}); break;
                    default: break;
                }
                if (YaesuText(t)) {
                    // The text replies stay in the buffer until decoded: it is emptied once.
                    p->ClrRS232Rx();
                    Schreibe("FA;");
                    // FT-DX101D and FT-710 get 400 ms after each command. Replies that arrive in
                    // these pauses still count, because vorher was taken before the first write.
                    if (t == 35 || t == 40) Warte(400);
                    Schreibe("MD0;");
                    if (t == 35 || t == 40) Warte(400);
                    WarteAufAntwort(0, vorher, true);
                } else if (!anfrage.empty()) {
                    p->ClrRS232Rx();
                    Schreibe(anfrage);
                    WarteAufAntwort(0, vorher, true);
                }
                break;
            }
            case kCatELECRAFT:
                Schreibe("IF;");
                // For K4 the additional "DT;" asks which data mode is in use; ReadTrxAnswer uses
                // the reply to replace the general RTTY by DATA, AFSK, FSK or PSK.
                if (t == 2) {
                    waitms(100);
                    Schreibe("DT;");
                }
                WarteAufAntwort(0, vorher, true);
                break;
            case kCatTENTEC:
                Schreibe("?A\r");
                // ORION (2) has its own mode query; its reply starts with "@RMM" instead of "M".
                Schreibe(t == 2 ? "?RMM\r" : "?M\r");
                WarteAufAntwort(0, vorher, true);
                break;
            case kCatPOWERSDR:
                Schreibe("IF;");
                WarteAufAntwort(0, vorher, true);
                break;
            case kCatJRC:
                Schreibe("I\r");
                WarteAufAntwort(0, vorher, true);
                break;
            default:
                break;
        }
        // Keeps the time of the first request only. CheckAutoTrennen measures from it how long the
        // rig has been silent.
        if (zeitgesendet == 0) zeitgesendet = Now();
        ssMeldunganAlle(WMCatStatus, 3, 0, u"");
        ssProt(p->bolTimeOut ? u"getcatinfofromtrx out timeout" : u"getcatinfofromtrx out");
    } catch (...) {
        ssProt(u"getcatinfofromtrx Exception");
    }
    bolCatRun_ = false;
}

// ---------------------------------------------------------------- reply decoding

void TCatSS::ReadTrxAnswer() {
    TRS232Object* p = Port();
    if (!p) return;
    // A reference to the port's own buffer: decoded replies are removed from it below and an
    // unfinished one stays for the next call. For ICOM and the binary YAESU models open_ asks the
    // port for hex text, so there a byte is two characters; the other makers' replies are searched
    // as they came.
    AnsiString& b = p->strRs232Rx;
    String freqDiesmal;
    try {
        if (ProtokollAktiv) ssProt(u"readtrxanswer in " + A(b.substr(0, 500)));
        // Sets this call's frequency text and, when not empty, strQrgA.
        auto frequenz = [&](const AnsiString& f) {
            freqDiesmal = A(f.substr(0, 12));
            if (!freqDiesmal.empty()) strQrgA_ = freqDiesmal;
        };
        auto mode = [&](const char* m) { strMode_ = A(AnsiString(m).substr(0, 8)); };
        size_t pos = 0;  // what the pass has used, removed once at its end
        switch (bytTrxManufact_) {
            case kCatICOM: {
                if (strTag.empty()) {
                    ssProt(u"readtrxanswer out strtag=leer");
                    return;
                }
                // Frames to the program (E0) and to everyone (00) are taken, the latter being sent
                // when the operator turns the dial. The comparison is on text, so strTag must be
                // two upper-case hex digits, as open_ prepares it.
                const AnsiString antwort = "FEFEE0" + strTag, rundruf = "FEFE00" + strTag;
                bool muell = false;
                for (;;) {
                    // A frame starts with "FEFE" on a byte boundary; whatever stands before it is garbage.
                    size_t i = pos;
                    // Steps by two characters, which is one byte, so that an "FE" made of halves
                    // of two neighbouring bytes is not found. A single "FE" at the very end is
                    // kept, because the second one may still be on its way.
                    while (i + 2 <= b.size() && !(b.compare(i, 2, "FE") == 0 &&
                                                  (i + 4 > b.size() || b.compare(i + 2, 2, "FE") == 0)))
                        i += 2;
                    while (i + 6 <= b.size() && b.compare(i, 6, "FEFEFE") == 0) i += 2;
                    if (i > pos) muell = true;
                    pos = i;
                    if (pos + 4 > b.size()) break;
                    // The "FD" of this frame, on a byte boundary; a new "FEFE" first means it was cut off.
                    size_t j = pos + 4;
                    bool abgebrochen = false;
                    while (j + 2 <= b.size() && b.compare(j, 2, "FD") != 0) {
                        if (b.compare(j, 2, "FE") == 0 && j + 4 <= b.size() && b.compare(j + 2, 2, "FE") == 0) {
                            abgebrochen = true;
                            break;
                        }
                        j += 2;
                    }
                    if (abgebrochen) {
                        pos = j;
                        muell = true;
                        continue;
                    }
                    if (j + 2 > b.size()) {
                        // Still arriving, unless it is longer than any frame.
                        if (b.size() - pos > kMaxFrame) {
                            // Giving up just one byte instead of the whole rest lets the search
                            // find a genuine frame start further on.
                            pos += 2;
                            muell = true;
                            continue;
                        }
                        break;
                    }
                    // The head is four bytes: FE, FE, receiver, sender. What remains up to FD is
                    // the command code and its data; a frame that ends inside the head has an
                    // empty rest.
                    const AnsiString kopf = b.substr(pos, 8);
                    const AnsiString nutz = pos + 8 <= j ? b.substr(pos + 8, j - pos - 8) : AnsiString();
                    pos = j + 2;
                    if (kopf != antwort && kopf != rundruf) continue;  // others' frames, own echo
                    const AnsiString cmd = nutz.substr(0, 2);
                    if (cmd == "00" || cmd == "03") {
                        AnsiString daten = nutz.substr(std::min<size_t>(2, nutz.size()));
                        // The data are decimal digits, so an "FE" in them belongs to something
                        // else and is cut off together with what follows.
                        if (cmd == "03")
                            if (const size_t fe = daten.find("FE"); fe != AnsiString::npos) daten.resize(fe);
                        if (daten.size() < 2) continue;
                        AnsiString f;
                        // The lowest digits come first, so the pairs are put together from the
                        // end: "0050191400" becomes "0014195000", and with the point at place 5
                        // this is "14.195000".
                        for (size_t k = daten.size(); k >= 2; k -= 2) f += daten.substr(k - 2, 2);
                        // A single FF means no frequency. The blanks in this text make Endschritte
                        // reject it, so strQrgA_ ends up empty instead of keeping the old value.
                        if (f == "FF") {
                            f = ".      ";
                        } else {
                            const String modell = TICFeld[bytTrxTyp_ < 78 ? bytTrxTyp_ : 0].modell;
                            size_t k = 5;
                            // Four data bytes carry two MHz digits, five carry four: "00501914"
                            // turns into "14195000" and needs its point at place 3. The
                            // unsolicited frames of "7400/2" have it at 6.
                            if (daten.size() == 8 || modell == u"735" || modell == u"703") k = 3;
                            else if (cmd == "00" && modell == u"7400/2") k = 6;
                            f = MitPunkt(f, k);
                        }
                        if (!f.empty()) frequenz(f);
                        Beantwortet();
                    } else if (cmd == "04") {
                        const AnsiString code = nutz.substr(std::min<size_t>(2, nutz.size()), 2);
                        const AnsiString filter = nutz.size() >= 6 ? nutz.substr(4, 2) : AnsiString();
                        // The two characters are deliberately read as a decimal number, since the
                        // code is written digit by digit: "12" is index 12, PSK. "FF" is no number
                        // and gives 0, and the test on code below keeps it from becoming LSB.
                        const Integer c = CatStrToInt(code);
                        if (c > 17) continue;  // no mode of the table: ignored
                        strMode_ = u"-?-";
                        if (!code.empty() && code != "FF") mode(kICOMModen[c]);
                        // Picks the narrow flag of the mode just decoded, or none. Filter 02 sets
                        // it and 01 clears it; another filter leaves it as it was. SendeICOM reads
                        // the CW flag again when it sets that mode.
                        bool* nar = strMode_ == u"FM" ? &bolFMNAR : strMode_ == u"AM" ? &bolAMNAR
                                    : strMode_ == u"CW"                     ? &bolCWNAR
                                                                            : nullptr;
                        if (nar && filter == "02") *nar = true;
                        if (nar && filter == "01") *nar = false;
                        // For the two "mit -D1" models filter 01 or 03 in a sideband mode marks
                        // data operation, so "USB" becomes "USB-D1".
                        if ((bytTrxTyp_ == 57 || bytTrxTyp_ == 58) && (strMode_ == u"LSB" || strMode_ == u"USB") &&
                            (filter == "01" || filter == "03"))
                            strMode_ = A(Kurz(strMode_ + u"-D1", 8));
                        Beantwortet();
                    }
                }
                if (muell) p->SetEventhndRxFinish();  // garbage ends a wait too
                break;
            }
            case kCatKENWOOD:
            case kCatPOWERSDR:
            case kCatELECRAFT: {
                const Byte m = bytTrxManufact_;
                // Works through all complete commands up to ";". A remainder without one stays in
                // the buffer, because pos stops behind the last semicolon.
                for (size_t e; (e = b.find(';', pos)) != AnsiString::npos;) {
                    AnsiString r = b.substr(pos, e - pos + 1);
                    pos = e + 1;
                    // A reply cut off by the rig runs into the next one: the last command counts.
                    if (const size_t k = r.rfind("IF"); k != 0 && k != AnsiString::npos) r.erase(0, k);
                    // A command without content, such as "IF;", carries nothing to decode and does
                    // not count as an answer.
                    if (r.size() < 3 || r[2] == ';') continue;
                    const AnsiString cmd = r.substr(0, 2);
                    bool genutzt = true;
                    if (cmd == "ID") {
                        // Characters 3 to 5 are the number: "ID019;" gives 19.
                        intKenwoodID = CatStrToInt(Teil(r, 3, 5));
                    } else if (cmd == "PC") {
                        strPower = Teil(r, 3, 5);
                    } else if (cmd == "IF" && (m != kCatPOWERSDR || bytTrxTyp_ == 0)) {
                        // Character 31 is the last one read; a shorter reply means nothing.
                        if (r.size() < 32) continue;
                        // Characters 3 to 13 are eleven digits in hertz: "00014195000" becomes
                        // "14.195000".
                        const AnsiString f = MitPunkt(Teil(r, 3, 13), 6);
                        const char vfo = Zeichen(r, 31);
                        if (m == kCatELECRAFT) {
                            bolVFOA = vfo == '0';
                            bolVFOB = vfo == '1';
                            freqDiesmal = A(f.substr(0, 12));
                            if ((bolVFOA || bolVFOB) && !freqDiesmal.empty()) strQrgA_ = freqDiesmal;
                        } else {
                            bolVFOA = vfo == '0';
                            bolVFOB = vfo == '1';
                            bolMemory = vfo == '2';
                            // Only PowerSDR and TS-2000 use this value for the call channel. The
                            // same two have a memory number of three digits, read further down
                            // from character 26 instead of 27.
                            if (m == kCatPOWERSDR || bytTrxTyp_ == 1) bolCall = vfo == '3';
                            frequenz(f);
                            if (bolMemory)
                                intMemory = CatStrToInt(m == kCatPOWERSDR || bytTrxTyp_ == 1 ? Teil(r, 26, 28)
                                                                                              : Teil(r, 27, 28));
                        }
                        // TS-940 has its mode digit at character 24, the others at 30.
                        const char d = Zeichen(r, m == kCatKENWOOD && bytTrxTyp_ == 6 ? 24 : 30);
                        // An unknown digit, or 8 with its empty table entry, leaves the mode empty
                        // rather than showing the old one.
                        strMode_.clear();
                        if (d >= '1' && d <= '9') mode(m == kCatELECRAFT ? kELECRAFTModen[d - '0'] : kKENWOODModen[d - '0']);
                        // K4 reports RTTY for all its data modes. The last "DT" reply tells which
                        // one it is; until one has come the mode is called DATA.
                        if (m == kCatELECRAFT && bytTrxTyp_ == 2 && strMode_ == u"RTTY") {
                            strMode_ = u"DATA";
                            if (!strDT.empty()) strMode_ = strDT;
                        }
                    } else if (cmd == "FW") {
                        const AnsiString w = Teil(r, 3, 6);
                        // The reply has no mode in it, so it is applied to the mode decoded last:
                        // "0000" means narrow and "0001" wide, for FM and AM alone.
                        bool* nar = strMode_ == u"FM" ? &bolFMNAR : strMode_ == u"AM" ? &bolAMNAR : nullptr;
                        if (nar && w == "0000") *nar = true;
                        if (nar && w == "0001") *nar = false;
                    } else if (cmd == "DT" && m == kCatELECRAFT) {
                        switch (Zeichen(r, 3)) {
                            case '0': strDT = u"DATA"; break;
                            case '1': strDT = u"AFSK"; break;
                            case '2': strDT = u"FSK"; break;
                            case '3': strDT = u"PSK"; break;
                            default: strDT.clear(); break;
                        }
                        // The reply to "DT;" may arrive after the "IF" reply, so a data mode
                        // already shown is corrected here. Speech and CW modes stay, since the rig
                        // reports its data setting in those too.
                        static const char16_t* const sprache[] = {u"CW", u"AM", u"FM", u"LSB", u"USB", u"SSB"};
                        if (!strDT.empty() &&
                            std::none_of(std::begin(sprache), std::end(sprache), [&](const char16_t* s) { return strMode_ == s; }))
                            strMode_ = strDT;
                    } else {
                        // An unknown command ends the wait through the event but is not counted,
                        // so the request is still judged as unanswered.
                        genutzt = false;
                    }
                    if (genutzt) Beantwortet();
                    else p->SetEventhndRxFinish();
                }
                break;
            }
            case kCatTENTEC: {
                const Byte t = bytTrxTyp_;
                while (pos < b.size()) {
                    // "A" and "@A" carry four binary bytes, which may hold a CR themselves.
                    size_t laenge = 0;
                    const bool istA = b[pos] == 'A';
                    // "@AF" is a text reply with the same beginning and must not be cut at a fixed
                    // length.
                    const bool istAtA = b.compare(pos, 2, "@A") == 0 && b.compare(pos, 3, "@AF") != 0;
                    if (istA || istAtA) {
                        laenge = istA ? 6 : 7;
                        // The binary reply has not arrived in full; it stays in the buffer for the
                        // next call.
                        if (b.size() - pos < laenge) break;
                        // No CR in the expected place means that this is not the binary form after
                        // all, so the text search takes over.
                        if (b[pos + laenge - 1] != '\r') laenge = 0;
                    }
                    if (laenge == 0) {
                        const size_t e = b.find('\r', pos);
                        if (e == AnsiString::npos) break;
                        laenge = e - pos + 1;
                    }
                    const AnsiString r = b.substr(pos, laenge);
                    pos += laenge;
                    bool genutzt = false;
                    auto tabelle = [&](char c, std::initializer_list<std::pair<char, const char*>> l) {
                        // A code missing from the table shows as "-?-", but the reply still counts
                        // as an answer.
                        strMode_ = u"-?-";
                        for (const auto& [k, v] : l)
                            if (k == c) mode(v);
                        genutzt = true;
                    };
                    // ORION and OMNI_VII both know the "@RMM" form. Codes 2 and 3 are both shown
                    // as CW.
                    if ((t == 2 || t == 3) && r.compare(0, 4, "@RMM") == 0) {
                        tabelle(Zeichen(r, 5), {{'0', "USB"}, {'1', "LSB"}, {'2', "CW"}, {'3', "CW"}, {'4', "AM"},
                                                {'5', "FM"}, {'6', "FSK"}});
                    } else if (t != 2 && r.size() >= 2 && r[0] == 'M') {
                        if (t == 3)
                            tabelle(Zeichen(r, 2), {{'0', "AM"}, {'1', "USB"}, {'2', "LSB"}, {'3', "CW"}, {'4', "FM"},
                                                    {'5', "CW"}, {'6', "FSK"}});
                        else
                            tabelle(Zeichen(r, 2), {{'0', "AM"}, {'1', "USB"}, {'2', "LSB"}, {'3', "CW"}, {'4', "FM"}});
                    }
                    // Four bytes, highest first, in hertz: 00 D8 99 38 is 14195000 and so 14.195
                    // MHz. SendeTENTEC writes the same order.
                    if ((istA || istAtA) && r.size() == (istA ? 6u : 7u)) {
                        const size_t a = istA ? 1 : 2;
                        unsigned long hz = 0;
                        for (size_t k = 0; k < 4; ++k) hz = hz << 8 | static_cast<unsigned char>(r[a + k]);
                        frequenz(StringToAnsi(Strings().FloatToStr(static_cast<double>(hz) / 1000000.0)));
                        genutzt = true;
                    } else if (r.compare(0, 3, "@AF") == 0 && r.size() >= 12) {
                        frequenz(MitPunkt(Teil(r, 4, 11), 5));
                        genutzt = true;
                    }
                    if (genutzt) Beantwortet();
                    else p->SetEventhndRxFinish();
                }
                break;
            }
            case kCatJRC: {
                for (size_t e; (e = b.find('\r', pos)) != AnsiString::npos;) {
                    const AnsiString r = b.substr(pos, e - pos + 1);
                    pos = e + 1;
                    // Character 4 is the mode digit and characters 5 to 12 are the frequency in
                    // hertz: "14195000" becomes "14.195000". The digit's order RTTY, CW, USB, LSB,
                    // AM, FM is the one SendeJRC sends.
                    if (r[0] == 'I' && r.size() >= 13) {
                        frequenz(MitPunkt(Teil(r, 5, 12), 3));
                        strMode_.clear();
                        static const char* const jrc[] = {"RTTY", "CW", "USB", "LSB", "AM", "FM"};
                        const char c = Zeichen(r, 4);
                        if (c >= '0' && c <= '5') mode(jrc[c - '0']);
                        bolVFOA = true;
                        Beantwortet();
                    } else {
                        bolVFOA = true;
                        p->SetEventhndRxFinish();
                    }
                }
                break;
            }
            case kCatYAESU:
                // Nothing is removed from the buffer here, as the blocks are read at fixed places
                // from its start. GetCatInfoFromTrx therefore has to empty it before each request,
                // or old data would shift the new block.
                LiesYaesu(b, freqDiesmal);
                if (b.size() > kMaxYaesu) b.clear();
                break;
            default:
                break;
        }
        if (bytTrxManufact_ != kCatYAESU) {
            b.erase(0, std::min(pos, b.size()));
            // Always removes an even number of characters, so that hex pairs stay whole: with 1030
            // characters 6 go, with 1027 it is 4.
            if (b.size() > kMaxRest) b.erase(0, (b.size() - kMaxRest + 1) / 2 * 2);
        }
        // Runs after every pass, even if no reply was complete; an empty freqDiesmal tells it that
        // this call brought no frequency.
        Endschritte(freqDiesmal);
    } catch (...) {
        ssProt(u"readtrxanswer Exception");
    }
}

// Decodes one YAESU reply according to the type number. Binary models deliver one block as hex
// text, and each case first checks that the block is long enough; a plain return means that more
// must arrive and nothing is counted. Since the buffer is kept, a later call starts again from the
// first character and overwrites the results with the same values.
void TCatSS::LiesYaesu(const AnsiString& b, String& freqDiesmal) {
    const Byte t = bytTrxTyp_;
    auto frequenz = [&](const AnsiString& f) {
        freqDiesmal = A(f.substr(0, 12));
        if (!freqDiesmal.empty()) strQrgA_ = freqDiesmal;
    };
    // For frequencies sent as decimal digits, two to a byte. FT-857 sends "01419500" in units of
    // 10 Hz; with "0" added and the point at place 4 this becomes "14.195000".
    auto ziffern = [&](size_t von, size_t bis, const AnsiString& anhang, size_t punkt) {
        frequenz(MitPunkt(Teil(b, von, bis) + anhang, punkt));
    };
    // For frequencies sent as binary numbers; faktor turns the unit into hertz and teiler the
    // hertz into MHz. FT-840 sends "15A8EC", which is 1419500, times 10 and divided by 1000000 is
    // 14.195.
    auto hexMal = [&](size_t von, size_t bis, double faktor, double teiler) {
        const double v = static_cast<double>(static_cast<std::uint32_t>(CatStrToInt("$" + Teil(b, von, bis))));
        frequenz(StringToAnsi(Strings().Double2Str(v * faktor / teiler)));
    };
    auto tabelle = [&](const AnsiString& feld, std::initializer_list<std::pair<const char*, const char*>> l) {
        strMode_ = u"-?-";
        for (const auto& [k, v] : l)
            if (feld == k) strMode_ = A(v);
    };
    auto fertig = [&] { Beantwortet(); };
    const size_t n = b.size();
    if (YaesuText(t)) {
        // Needs the closing ";" as well, otherwise half a number would be taken for the frequency.
        if (const size_t fa = b.find("FA"); fa != AnsiString::npos && b.find(';', fa) != AnsiString::npos) {
            AnsiString f = b.substr(fa + 2);
            f.resize(f.find(';'));
            // "FA014195000;" gives 14195000 and so 14.195.
            if (!f.empty()) frequenz(StringToAnsi(Strings().Double2Str(CatStrToInt(f) / 1000000.0)));
            fertig();
        }
        // The mode reply alone is not counted, so a wait can end with the frequency. When the mode
        // arrives later, the "FA" text is still in the buffer and the whole is decoded once more.
        if (const size_t md = b.find("MD0"); md != AnsiString::npos && md + 3 < n) {
            const char c = b[md + 3];
            const char* m = nullptr;
            // The groups differ in what codes 6, 9, E and F mean. For the first group E and F have
            // no meaning.
            const bool gruppe1 = t == 20 || t == 23 || t == 24 || t == 27 || t == 29 || t == 30 || t == 33 || t == 38;
            const bool gruppe2 = t == 31 || t == 32 || t == 34;
            const bool dx10 = t == 37;
            switch (c) {
                case '1': m = "LSB"; break;
                case '2': m = "USB"; break;
                case '3': case '7': m = "CW"; break;
                case '4': case 'B': m = "FM"; break;
                case '5': case 'D': m = "AM"; break;
                case '6': case '9': m = gruppe1 ? "FSK" : "RTTY"; break;
                case '8': case 'A': case 'C': m = "PKT"; break;
                case 'E': m = gruppe1 ? nullptr : gruppe2 ? "C4FM" : dx10 ? "PSK" : "PKT"; break;
                case 'F': m = gruppe1 || gruppe2 ? nullptr : "PKT"; break;
                default: break;
            }
            // An unknown code leaves the mode as it was, unlike the binary models, which show
            // "-?-".
            if (m) strMode_ = A(m);
        }
        return;
    }
    // The mode codes shared by several models.
    const std::initializer_list<std::pair<const char*, const char*>> ft857 = {
        {"00", "LSB"}, {"01", "USB"}, {"02", "CW"}, {"03", "CW-R"}, {"04", "AM"}, {"06", "WFM"}, {"08", "FM"}, {"0A", "RTTY"}};
    const std::initializer_list<std::pair<const char*, const char*>> ft817 = {
        {"00", "LSB"}, {"01", "USB"}, {"02", "CW"}, {"03", "CW"}, {"04", "AM"},
        {"06", "FM"},  {"08", "FM"},  {"0A", "RTTY"}, {"0C", "PKT"}};
    const std::initializer_list<std::pair<const char*, const char*>> ft100 = {
        {"0", "LSB"}, {"1", "USB"}, {"2", "CW"}, {"3", "CW"}, {"4", "AM"}, {"5", "RTTY"}, {"6", "FM"}, {"7", "FM"}};
    const std::initializer_list<std::pair<const char*, const char*>> ft757 = {
        {"0", "LSB"}, {"1", "USB"}, {"2", "CW"}, {"3", "CW"}, {"4", "AM"}, {"5", "FM"}};
    const std::initializer_list<std::pair<const char*, const char*>> ft1000 = {
        {"00", "LSB"}, {"01", "USB"}, {"02", "CW"}, {"03", "AM"}, {"04", "FM"}, {"05", "RTTY"}, {"06", "PKT"}};
    const std::initializer_list<std::pair<const char*, const char*>> ft990 = {
        {"0", "LSB"}, {"1", "USB"}, {"2", "CW"}, {"3", "CW"}, {"4", "FM"}, {"5", "RTTY"}, {"6", "PKT"}};
    switch (t) {
        case 0:  // FT-747
            // The block is 345 bytes, so 690 characters. Reading earlier would find the fields but
            // leave the rest of the block to arrive after the answer was counted.
            if (n < 690) return;
            ziffern(3, 12, "", 5);
            {
                // Byte 25 has one bit for each mode. The tests go from the highest bit to the
                // lowest, so if several are set the last match wins.
                const Integer bits = CatStrToInt("$" + Teil(b, 49, 50));
                strMode_ = u"-?-";
                if (bits & 0x10) strMode_ = u"LSB";
                if (bits & 0x08) strMode_ = u"USB";
                if (bits & 0x04) strMode_ = u"CW";
                if (bits & 0x02) strMode_ = u"AM";
                if (bits & 0x01) strMode_ = u"FM";
            }
            return fertig();
        case 1: {  // FT-847
            if (n < 10) return;
            ziffern(1, 8, "0", 4);
            // Codes with 8 in front are the narrow forms of the same modes: "02" is CW wide and
            // "82" is CW narrow. Only the flag of the mode in use is changed.
            const AnsiString m = Teil(b, 9, 10);
            tabelle(m, {{"00", "LSB"}, {"01", "USB"}, {"02", "CW"}, {"03", "CW-R"}, {"04", "AM"}, {"08", "FM"},
                        {"82", "CW"}, {"83", "CW-R"}, {"84", "AM"}, {"88", "FM"}});
            if (m == "02" || m == "03") bolCWNAR = false;
            if (m == "82" || m == "83") bolCWNAR = true;
            if (m == "04") bolAMNAR = false;
            if (m == "84") bolAMNAR = true;
            if (m == "08") bolFMNAR = false;
            if (m == "88") bolFMNAR = true;
            return fertig();
        }
        case 2:
        case 16:  // FT-897
            if (n < 10) return;
            ziffern(1, 8, "", 4);
            tabelle(Teil(b, 9, 10), {{"00", "LSB"}, {"01", "USB"}, {"02", "CW"}, {"82", "CW"}, {"03", "CW-R"},
                                     {"83", "CW-R"}, {"04", "AM"}, {"06", "WFM"}, {"08", "FM"}, {"0A", "RTTY"},
                                     {"0C", "PKT"}});
            return fertig();
        case 7:  // FT-857
            if (n < 10) return;
            ziffern(1, 8, "0", 4);
            tabelle(Teil(b, 9, 10), ft857);
            return fertig();
        case 18: {  // FT-857D
            if (n < 10) return;
            ziffern(1, 8, "0", 4);
            const AnsiString m = Teil(b, 9, 10);
            // The shared table does not know 82, 88 and 0C and leaves "-?-"; the three lines below
            // replace that.
            tabelle(m, ft857);
            if (m == "82") strMode_ = u"CW";
            if (m == "88") strMode_ = u"FM";
            if (m == "0C") strMode_ = u"PKT";
            return fertig();
        }
        case 19: case 22: case 41:  // FT-817/2, FT-817/3, FT-818
            if (n < 10) return;
            ziffern(1, 8, "0", 4);
            tabelle(Teil(b, 9, 10), ft817);
            return fertig();
        case 14:  // FT-817: the frequency bytes, then the mode byte as with its variants
            if (n < 16) return;
            ziffern(1, 8, "", 4);
            tabelle(Teil(b, 9, 10), ft817);
            return fertig();
        case 4:  // FT-100
            if (n < 12) return;
            ziffern(3, 10, "", 5);
            tabelle(Teil(b, 12, 12), ft100);
            return fertig();
        case 21:  // FT-100/2
            if (n < 12) return;
            // This variant counts in steps of 1.25 Hz: the value 11356000 is 14.195 MHz.
            hexMal(3, 10, 1.25, 1000000.0);
            tabelle(Teil(b, 12, 12), ft100);
            return fertig();
        case 5:  // FT-757
            if (n < 150) return;
            ziffern(13, 20, "", 5);
            tabelle(Teil(b, 20, 20), ft757);
            return fertig();
        case 13:  // FT-757/2
            if (n < 150) return;
            // The bytes come lowest first, so the pairs are collected from behind: "00", "95",
            // "41", "01" at characters 11 to 18 become "014.19500" and then "14.19500". The point
            // falls between the two digits of one byte.
            frequenz(OhneNullen(Teil(b, 17, 18) + Teil(b, 15, 15) + "." + Teil(b, 16, 16) + Teil(b, 13, 14) +
                                Teil(b, 11, 12)));
            tabelle(Teil(b, 20, 20), ft757);
            return fertig();
        case 6:  // FT-840
            if (n < 16) return;
            hexMal(5, 10, 10, 1000000.0);
            tabelle(Teil(b, 16, 16), ft757);
            return fertig();
        case 8: case 9:  // FT-890, FT-900
            if (n < 16) return;
            hexMal(5, 10, 10, 1000000.0);
            tabelle(Teil(b, 16, 16), {{"0", "LSB"}, {"1", "USB"}, {"2", "CW"}, {"3", "AM"}, {"4", "FM"}});
            return fertig();
        case 10: case 25:  // FT-920
            if (n < 16) return;
            hexMal(3, 10, 1, 1000000.0);
            tabelle(Teil(b, 16, 16), {{"0", "LSB"}, {"1", "CW"}, {"2", "AM"}, {"3", "FM"}});
            // The table looks at the lower half of the byte, where LSB and USB both have 0; the 4
            // in the upper half tells them apart.
            if (Teil(b, 15, 16) == "40") strMode_ = u"USB";
            return fertig();
        case 11:  // FT-990
            if (n < 16) return;
            hexMal(3, 8, 10, 1000000.0);
            // Code 3 is CW with the narrow filter, so the flag is cleared first and set again only
            // for that code.
            bolCWNAR = false;
            tabelle(Teil(b, 16, 16), ft990);
            if (Teil(b, 16, 16) == "3") bolCWNAR = true;
            return fertig();
        case 15:  // FT-990/2
            if (n < 24) return;
            hexMal(11, 16, 10, 1000000.0);
            tabelle(Teil(b, 24, 24), ft990);
            if (Teil(b, 24, 24) == "3") bolCWNAR = true;
            return fertig();
        case 3: {  // FT-1000MP: the value may come as 16 times its real one, less a multiple
            if (n < 32) return;
            // Seven hex digits in units of 10 Hz. Padded to eight decimal digits with a "0" behind
            // and the point at place 4, 1419500 becomes "14.195000".
            const Integer v = CatStrToInt("$" + Teil(b, 3, 9));
            const AnsiString t10 = MitPunkt(LinksNullen(StringToAnsi(IntToStr(v)), 8) + "0", 4);
            double f = Strings().Str2Double(A(t10));
            static const double bereiche[10][2] = {
                {0.00625, 0.11249},   {10.59826, 10.642},   {21.12777, 21.22151}, {31.70728, 31.92602},
                {42.41179, 42.59928}, {53.08505, 53.33504}, {63.82081, 64.0708},  {74.55657, 74.74406},
                {85.22983, 85.47982}, {95.96559, 96.24684}};
            // Inside one of the ranges the value read is converted with the row number k: 21.2
            // lies in row 2 and gives 16 * 21.2 - 2 * 167.77216 = 3.65568. Values outside all
            // rows, such as 14.195, stay as read.
            for (int k = 0; k < 10; ++k)
                if (f >= bereiche[k][0] && f <= bereiche[k][1]) {
                    f = 16 * f - k * 167.77216;
                    break;
                }
            frequenz(StringToAnsi(Strings().Double2Str(f)));
            tabelle(Teil(b, 15, 16), ft1000);
            return fertig();
        }
        case 12:  // FT-1000MP/2
            if (n < 32) return;
            // Here the value counts sixteenths of 10 Hz, hence the divisor 16000000.
            hexMal(3, 10, 10, 16000000.0);
            tabelle(Teil(b, 15, 16), ft1000);
            return fertig();
        case 17:  // FT-1000MP/3
            if (n < 32) return;
            hexMal(3, 8, 10, 1000000.0);
            tabelle(Teil(b, 15, 16), ft1000);
            return fertig();
        case 26:
        case 36:  // FT-767, FT-980
            if (n < 86) return;
            frequenz(OhneNullen(Teil(b, 2, 3) + Teil(b, 4, 4) + "." + Teil(b, 5, 5) + Teil(b, 6, 7) + Teil(b, 8, 9)));
            if (t == 26)
                tabelle(Teil(b, 7, 7), {{"0", "LSB"}, {"1", "USB"}, {"2", "CW"}, {"3", "AM"}, {"4", "FM"}, {"5", "FSK"}});
            else
                tabelle(Teil(b, 6, 6), {{"0", "LSB"}, {"1", "USB"}, {"2", "CW"}, {"3", "CW"}, {"4", "AM"}, {"5", "AM"},
                                        {"6", "FM"}, {"7", "FSK"}});
            return fertig();
        default:  // FT-736 and unknown models: nothing to read
            return;
    }
}

// Last stage of each decoding pass: renames the mode, removes unusable frequency text, adds the
// transverter offset and tells the windows. The mode must already be the rig's own name here,
// since the user's pairs are matched against it.
void TCatSS::Endschritte(const String& freqDiesmalIn) {
    String freqDiesmal = freqDiesmalIn;
    TRS232Object* p = Port();
    if (ProtokollAktiv) ssProt(u"readtrxanswer f:" + freqDiesmal + u"-" + u"m:" + strMode_);
    const String vorModus = strMode_;
    // Six pairs set by the user turn the rig's mode name into the program's. The pairs are applied
    // in order, so a new name can be matched again by a later pair. SendeFreqMode goes the
    // opposite way before sending.
    for (size_t i = 1; i <= 6; ++i)
        if (!sscatmodetrx[i].empty() && strMode_ == sscatmodetrx[i]) strMode_ = A(Kurz(sscatmodeprog[i], 8));
    if (ssModenichtabfragen_) strMode_.clear();
    if (strMode_ != vorModus) ssProt(u"readtrxanswer Modeumsetzung auf: " + strMode_);
    const String vorFreq = strQrgA_;
    // An empty text passes this test, so a missing frequency is not treated as an invalid one.
    auto gueltig = [](const String& s) {
        return std::all_of(s.begin(), s.end(), [](Char c) { return (c >= u'0' && c <= u'9') || c == u'.' || c == u','; });
    };
    if (!gueltig(strQrgA_)) strQrgA_.clear();
    if (!gueltig(freqDiesmal)) freqDiesmal.clear();
    if (strQrgA_.size() > 12) strQrgA_.resize(12);
    // Only a frequency decoded in this very call gets the offset. strQrgA_ already contains it
    // from an earlier call, and adding it again would move the display further with every pass.
    if (!freqDiesmal.empty() && ssCatOffsetan_) {
        double f = Strings().Str2Double(freqDiesmal);
        if (f < 0.1) f = 0;
        // An upper limit of 0 means no limit. With a range of 28 to 30 and an offset of 116, 28.3
        // becomes 144.3. The ranges are tested one after the other against the value already
        // shifted, so overlapping or adjoining ranges can add up.
        for (size_t i = 1; i <= 3; ++i)
            if (f >= sscatoffsetvon[i] && (f <= sscatoffsetbis[i] || sscatoffsetbis[i] == 0)) f += sscatoffset_[i];
        freqDiesmal = Strings().Double2Str(f);
        if (!freqDiesmal.empty()) strQrgA_ = freqDiesmal.substr(0, 12);
    }
    if (strQrgA_ != vorFreq) ssProt(u"readtrxanswer Transverterumsetzung auf: " + freqDiesmal);
    // The first valid frequency after opening; from then on CheckAutoTrennen no longer asks for a
    // disconnect.
    if (!freqDiesmal.empty() && zeitempfangen == 0) zeitempfangen = Now();
    // Sent whenever something can be shown, even if this pass decoded nothing new. The text is
    // what is left in the buffer.
    if (!strQrgA_.empty() || !strMode_.empty())
        ssMeldunganAlle(WMCatStatus, 2, 0, p ? A(p->strRs232Rx.substr(0, 50)) : String());
    if (ProtokollAktiv) ssProt(u"readtrxanswer out " + (p ? A(p->strRs232Rx.substr(0, 500)) : String()));
}

// ---------------------------------------------------------------- opening, polling, closing

bool TCatSS::open_(String& btncathint, std::function<void()> OnTimer, bool manuell) {
    // Succeeds only when the port opened and the rig answered, and only then does the timer run.
    // commerror keeps the reason otherwise: 10 for an automatic start that is suppressed, 11 for
    // no port connection, 12 for a silent rig and 13 for a silent rig at an automatic start.
    bool ergebnis = false;
    try {
        // The timer survives closing and is used again. It is stopped first so that no poll runs
        // while the settings below are being replaced.
        if (TimerCat) {
            TimerCat->SetEnabled(false);
        } else {
            TimerCat = new TTimer(nullptr);
            TimerCat->SetEnabled(false);
            TimerCat->OnTimer = [this](TObject*) { TimerCatIntern(); };
        }
        OnTimerExtern = std::move(OnTimer);
        commerror = 10;
        // After a failed automatic start autohide blocks further automatic ones, which would each
        // cost the full waiting time. An opening by hand lifts the block.
        if (manuell) autohide = false;
        else if (autohide) return false;
        commerror = 0;
        PoSetupGeraete g = Setups().getGeraete();
        const ToSetupGeraeteCAT& c = g->CAT;
        ssProt(u"open in Nr." + IntToStr(c.CAT_Nr));
        auto_ = c.CAT_auto != 0;
        verzoegert = c.CAT_verzoegert != 0;
        standardtimer = c.CAT_standardtimer;
        // A number outside 1 to 4 reads the settings of the first rig, which keeps the index
        // within the table. Numbers above 4 are refused further down.
        const size_t nr = c.CAT_Nr >= 1 && c.CAT_Nr <= 4 ? c.CAT_Nr : 1;
        const ToSetupGeraeteEinCAT& e = c.EinCAT[nr];
        ssZuruecksetzen = e.NichtZuruecksetzen == 0;
        ssModenichtsetzen = e.Modenichtsetzen != 0;
        ssModenichtabfragen_ = e.Modenichtabfragen != 0;
        bytTrxManufact_ = e.Hersteller;
        bytTrxTyp_ = e.Typ;
        for (size_t i = 1; i <= 6; ++i) {
            sscatmodetrx[i] = e.modetrx[i];
            sscatmodeprog[i] = e.modeprog[i];
        }
        for (size_t i = 1; i <= 3; ++i) {
            sscatoffsetvon[i] = e.offsetvon[i];
            sscatoffsetbis[i] = e.offsetbis[i];
            sscatoffset_[i] = e.offset[i];
        }
        autotrennen = e.autotrennen;
        // The setting counts ports from 0, the port object from 1.
        const Byte portNr = static_cast<Byte>(e.RS232.Port + 1);
        const Integer baud = Strings().StrToInt_(Trim(e.RS232.Baud));
        TimernurbeiCall_ = c.CAT_Timer == 0;
        if (bytTrxManufact_ == kCatICOM) {
            strTag.clear();
            if (!Trim(e.RS232.CIV).empty()) {
                // Brings the address into the form the decoder compares with: " 5e" becomes "5E"
                // and "5" becomes "05". An empty setting leaves strTag empty, and then no query is
                // sent.
                const Integer a = CatStrToInt(u"$" + Trim(e.RS232.CIV));
                strTag = StringToAnsi(IntToHex(static_cast<UInt64>(a & 0xFF), 2));
                for (char& ch : strTag) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            }
            if (Port()) Port()->ssProt(u"1 open strtag: " + e.RS232.CIV + u"/" + IntToStr(bytTrxTyp_));
        } else {
            strTag.clear();
        }
        // At least one second between polls, whatever the setting says.
        TimerCat->SetInterval(c.CAT_Intervall < 1000 ? 1000 : c.CAT_Intervall);
        // No maker, an unknown maker, a rig number above 4 or a missing port ends here. The
        // members already hold the new settings by then, but nothing has been opened.
        if (bytTrxManufact_ == kCatKeiner || bytTrxManufact_ > kCatJRC || c.CAT_Nr > 4 || !Port()) return false;
        AktTrxNr_ = c.CAT_Nr;
        for (size_t i = 1; i <= 4; ++i) TrxNamen[i] = c.EinCAT[i].Typname;
        trxname = e.Typname;
        // Asks the port for hex text wherever the rig speaks in binary. The decoders for ICOM and
        // the binary YAESU models count two characters a byte and depend on it; TENTEC also sends
        // binary bytes but is decoded from the raw ones.
        const Byte wandle = bytTrxManufact_ == kCatICOM || (bytTrxManufact_ == kCatYAESU && !YaesuText(bytTrxTyp_));
        TRS232Object& p = *Port();
        const String fehler = p.OpenRs232(e.RS232.mitCATcomm2 != 0, bytTrxManufact_, wandle, portNr,
                                          static_cast<Cardinal>(baud < 0 ? 0 : baud), e.RS232.nVCC == 0,
                                          e.RS232.Stop1Bit != 0, e.RS232.RTS2, e.RS232.DTR2, 0, 0, 0, 0);
        btncathint = Uebersetze(u"CAT aktiviert");
        if (fehler.empty() && p.bolOpenRs232) {
            IniCat_();
            // bolTimeOut from the first query decides, along with a port that is still open after
            // the waiting.
            if (!p.bolTimeOut && p.bolOpenRs232) {
                TimerCat->SetEnabled(true);
                ssProt(u"open out");
                return true;
            }
            // The port works but the rig is silent. The closing command has to go out before the
            // port is shut.
            TimerCat->SetEnabled(false);
            DeiniCat();
            p.CloseRs232();
            btncathint = Uebersetze(u"CAT deaktiviert. Keine Verbindung mit TRX.");
            commerror = 12;
            ssProt(u"open out (deaktiviert, da Timeout)");
            // At an automatic start the user is told once; autohide then keeps the next attempts
            // from waiting again.
            if (!manuell) {
                Messages().qkHinweis(
                    Uebersetze(u"QSO-Eingabe"), Uebersetze(u"Die CAT-Schnittstelle konnte nicht initialisiert werden."),
                    Uebersetze(u"Die Option \"CAT automatisch starten\" wurde vom Programm deaktiviert.") + u"\r\n\r\n" +
                        Uebersetze(u"(Beim nächsten erfolgreichen Einschalten der CAT-Schnittstelle über den CAT-Schalter "
                                   u"wird diese Option wieder vom Programm aktiviert. Bis dahin wird das Programm aber "
                                   u"nicht durch unnötige CAT-Abfragen verlangsamt.)"),
                    false);
                autohide = true;
                commerror = 13;
            }
            ssMeldunganAlle(WMCatStatus, 4, 0, u"");
            return false;
        }
        // An error box appears only after an opening by hand; an automatic start reports through
        // the hint, commerror and status message 4.
        if (manuell) Messages().qkHinweis(u"CAT", Uebersetze(u"Fehler beim Verbindungsaufbau zum TRX"), fehler, false);
        TimerCat->SetEnabled(false);
        btncathint = Uebersetze(
            u"CAT deaktiviert. Keine Verbindung über Schnittstelle. Evtl. blockiert ein anderes Programm den COM-Port.");
        commerror = 11;
        ssProt(u"open out (deaktiviert, da keine Verbindung)");
        ssMeldunganAlle(WMCatStatus, 4, 0, u"");
    } catch (...) {
        ssProt(u"open Exception");
    }
    return ergebnis;
}

void TCatSS::TimerCatIntern() {
    // With an external handler set, the tick belongs entirely to it and this object does not poll
    // by itself. Without one, polling goes on only while the on-air publication needs the
    // frequency.
    if (OnTimerExtern) {
        // A copy: the handler may replace itself.
        auto f = OnTimerExtern;
        f();
        return;
    }
    ssProt(u"Catss CAT-Timer intern in ");
    // Both switches must be on; without settings the pointer is null and the first branch ends the
    // tick.
    const PoSetupExtern x = oSetups ? Setups().getExtern() : nullptr;
    if (!x || !x->ROzuVaz_Aktiv) ssProt(u"Catss CAT-Timer intern out (RXoA aus)");
    else if (!x->NutzeCloudOnlineLog) ssProt(u"Catss CAT-Timer intern out (Datenschutz aus)");
    else if (isOpen()) {
        Abfrage();
        ssProt(u"Catss CAT-Timer intern out");
    } else {
        ssProt(u"Catss CAT-Timer intern out (cat aus)");
    }
}

// Returns 0 when the rig was asked, 1 when no request was made and 2 when it did not answer.
Integer TCatSS::Abfrage() {
    ssProt(u"Abfrage in");
    Integer r = 0;
    // The waits inside a query let messages through, so the timer can arrive here while one is
    // running; a second request would mix up the replies. The comma expression writes the reason
    // to the log and yields 1, and the first reason that applies is the one logged.
    if (bolCatRun_) r = (ssProt(u"Abfrage out (Abfrage läuft bereits)"), 1);
    else if (!isOpen()) r = (ssProt(u"Abfrage out (Schnittstelle nicht geöffnet)"), 1);
    else if (bolbeimsenden) r = (ssProt(u"Abfrage out (beim Senden)"), 1);
    else if (anhalten) r = (ssProt(u"Abfrage out (angehalten)"), 1);
    if (r == 1) return 1;
    GetCatInfoFromTrx();
    if (Port() && Port()->bolTimeOut) {
        // Status 4 follows the status 3 sent by GetCatInfoFromTrx, so the windows end on the
        // failure.
        ssMeldunganAlle(WMCatStatus, 4, 0, u"");
        ssProt(u"Abfrage out (Timeout)");
        r = 2;
    }
    // catpause changes only the log text here; the query has already been made.
    ssProt(catpause ? u"Abfrage out (CATpause)" : u"Abfrage out");
    return r;
}

bool TCatSS::CheckAutoTrennen() {
    // One valid frequency since opening is enough to rule out the disconnect for good.
    if (!autotrennen || zeitempfangen != 0) return false;
    // Times are in days, so the factor makes seconds, and the tiny addition keeps a full second
    // from being cut to the one before by rounding. 30.9 s counts as 30 and is not enough, 31 s
    // is. The result has a meaning only after a first request has set zeitgesendet.
    const double sekunden = std::trunc((Now() - zeitgesendet) * 86400.0 + 1e-6);
    return sekunden > 30;
}

namespace {
// While this holds, close_ from another window and Stop_ leave the port open, because
// TimerCatIntern goes on polling for the publication.
bool OnAirVeroeffentlicht() {
    if (!oSetups) return false;
    const PoSetupExtern x = Setups().getExtern();
    return x->ROzuVaz_Aktiv && x->NutzeCloudOnlineLog;
}
}  // namespace

// Called from the main window (hauptwin) it really closes. Called from elsewhere during on-air
// publication it only gives up the external handler, and the timer that keeps running then polls
// through TimerCatIntern.
void TCatSS::close_(bool Verzoegerung, const String& woher, bool hauptwin) {
    try {
        const Byte nr = oSetups ? Setups().getGeraete()->CAT.CAT_Nr : 0;
        ssProt(u"Catss close in Nr." + IntToStr(nr) + u" " + woher);
        const bool onAir = OnAirVeroeffentlicht();
        if (TimerCat && (hauptwin || !onAir)) TimerCat->SetEnabled(false);
        // Dropped before any return, so that the timer cannot call into a window that is going
        // away.
        OnTimerExtern = nullptr;
        if (!hauptwin && onAir) {
            ssProt(u"Catss close out 1");
            return;
        }
        if (!isOpen()) {
            ssProt(u"Catss close out 2");
            return;
        }
        // The closing command needs the open port and therefore comes before the delay and the
        // closing itself.
        DeiniCat();
        // The wait takes place only if both the caller and the rig's setting ask for it. Warte
        // keeps the messages flowing, so the bar is redrawn during these three seconds.
        if (Verzoegerung && verzoegert) {
            // Thirty steps of 100 ms on a bar of thirty.
            TFortschrittWinCtrl f;
            f.Init(Application, Uebersetze(u"Deinitialisiere CAT-Schnittstelle"), u"", 30, false, false, false);
            f.Execute();
            bool abbruch = false;
            for (int i = 1; i <= 30; ++i) {
                Warte(100);
                f.UpdateAnzeige(u"", i, abbruch, 0);
            }
        }
        try {
            Port()->CloseRs232();
        } catch (...) {
            // If closing throws, the flag is cleared by hand; otherwise isOpen would go on
            // reporting a connection.
            Port()->bolOpenRs232 = false;
        }
        ssProt(u"Catss close out 3");
    } catch (...) {
        ssProt(u"Catss close exception");
    }
}

void TCatSS::Stop_() {
    try {
        ssProt(u"Catss stop_");
        // The same rule as in close_: during publication only the external handler goes, and port
        // and timer carry on.
        if (OnAirVeroeffentlicht()) {
            OnTimerExtern = nullptr;
            return;
        }
        if (TimerCat) TimerCat->SetEnabled(false);
        if (isOpen()) {
            // Unlike close_ there is no delay and no bar, and the port is ended through its Stop.
            DeiniCat();
            Port()->Stop();
        }
    } catch (...) {
    }
}

// ---------------------------------------------------------------- remembering and restoring

void TCatSS::resetaltcat() {
    // Starts the memory afresh: altcatmerken set means that values may still be recorded.
    // catmerken fills them, the first SendeFreqMode freezes them, and zurueck sends them back and
    // opens the memory again.
    ssProt(u"resetaltcat");
    altcatmerken = true;
    altcatfreq = 0;
    altcatmode.clear();
}

void TCatSS::catmerken(double freq, const String& mode) {
    ssProt(u"merken in");
    // Once the program has tuned the rig, recording stops; otherwise the program's own frequency
    // would overwrite the one the operator had set.
    if (altcatmerken) {
        ssProt(u"merken 1 " + Strings().Double2Str(freq) + u" " + mode);
        // Each value is taken only if usable, so a poll without a mode does not erase the mode
        // remembered before.
        if (freq > 0.1) altcatfreq = freq;
        if (!mode.empty()) altcatmode = mode;
    }
    ssProt(u"merken out");
}

void TCatSS::zurueck() {
    ssProt(u"zurueck in");
    // Still set means that nothing has been sent since the last reset or restore, so there is
    // nothing to undo.
    if (!altcatmerken) {
        ssProt(u"zurueck 1");
        // Frequency, mode and the setting must all be there. If not, the log below names what was
        // missing: F0, M0 or Z0.
        if (altcatfreq > 0 && !altcatmode.empty() && ssZuruecksetzen) {
            ssProt(u"zurueck 2");
            SendeFreqMode(altcatfreq, altcatmode);
        } else {
            String s = u"zurueck 3 ";
            if (altcatfreq <= 0) s += u"F0 ";
            if (altcatmode.empty()) s += u"M0 ";
            if (!ssZuruecksetzen) s += u"Z0 ";
            ssProt(s);
        }
        // Has to come after the sending, because SendeFreqMode clears this flag itself.
        altcatmerken = true;
    }
    ssProt(u"zurueck out");
}

// ---------------------------------------------------------------- frequency and mode

void TCatSS::SendeFreqMode(double freq, const String& modeIn) {
    TRS232Object* p = Port();
    if (!p || !p->bolOpenRs232) return;
    // Cleared even if the call is then refused as busy: from the first attempt on, the remembered
    // values are kept for zurueck.
    altcatmerken = false;
    if (bolbeimsenden) {
        ssProt(u"sendfreqmode sendet bereits");
        return;
    }
    bolbeimsenden = true;
    // Clears bolbeimsenden on every way out, exceptions and early returns included. Left set, it
    // would block all later sending and polling.
    struct Frei {
        bool& f;
        ~Frei() { f = false; }
    } frei{bolbeimsenden};
    try {
        String mode = modeIn;
        // Shows the wanted frequency at once, before the rig confirms it. It is the value before
        // any transverter conversion.
        if (freq > 0) strQrgA_ = Strings().Double2Str(freq).substr(0, 12);
        const TFreqText ft = FreqText(freq);
        ssProt(u"sendfreqmode in (Freq:" + A(ft.mhz + "." + ft.dez) + u" Mode:" + mode + u") " +
               A(p->strRs232Rx.substr(0, 100)));
        const String vorMode = mode;
        // The user's pairs in the other direction, from the program's name to the rig's.
        for (size_t i = 1; i <= 6; ++i)
            if (!sscatmodeprog[i].empty() && mode == sscatmodeprog[i]) mode = sscatmodetrx[i];
        if (mode != vorMode) ssProt(u"sendfreqmode (Mode " + vorMode + u" -> " + mode + u")");
        if (freq > 0 && ssCatOffsetan_) {
            double f = freq < 0.1 ? 0 : freq;
            for (size_t i = 1; i <= 3; ++i)
                if (f >= sscatoffsetvon[i] && (f <= sscatoffsetbis[i] || sscatoffsetbis[i] == 0)) f -= sscatoffset_[i];
            if (f != freq)
                ssProt(u"sendfreqmode (Freq " + Strings().Double2Str(freq) + u" -> " + Strings().Double2Str(f) + u")");
            freq = f;
        }
        // As before a query: what is still in the queue is worked off first, for at most 99
        // rounds, so that an old reply does not follow the new command.
        if (!p->mcatcomm2)
            for (int i = 0; i < 99 && p->bolOpenRs232 && p->InQueRs232() > 0; ++i) VerarbeiteNachrichten();
        mode = Trim(mode);
        // After this an empty mode makes the senders below leave out the mode command.
        if (ssModenichtsetzen) mode.clear();
        // Only "SSB" follows the frequency; a side asked for goes as asked. Without a frequency the
        // rig's last one decides.
        if (mode == u"SSB") {
            const double f = freq > 0 ? freq : Strings().Str2Double(strQrgA_);
            // Above 10 MHz, or on the band with code v, it is the upper sideband: 14.2 gives USB
            // and 7.1 gives LSB.
            mode = f > 10 || Baender().Freq2Code(f) == u'v' ? u"USB" : u"LSB";
        }
        bool abbruch = false;
        switch (bytTrxManufact_) {
            case kCatICOM: SendeICOM(freq, mode, abbruch); break;
            case kCatKENWOOD:
            case kCatELECRAFT:
            case kCatPOWERSDR: SendeText(freq, mode); break;
            case kCatYAESU: SendeYAESU(freq, mode); break;
            case kCatTENTEC: SendeTENTEC(freq, mode); break;
            case kCatJRC: SendeJRC(freq, mode); break;
            default: break;
        }
        // The ICOM sender had no address, so a query would fail in the same way.
        if (abbruch) return;
        // Reads back what the rig really took over. FT-990/2 (15) and FT-920/2 (25) are left to
        // the next regular poll.
        if (!(bytTrxManufact_ == kCatYAESU && (bytTrxTyp_ == 15 || bytTrxTyp_ == 25))) GetCatInfoFromTrx();
        bolCatRun_ = false;
    } catch (...) {
        bolCatRun_ = false;
        ssProt(u"sendfreqmode Exception");
    }
    ssProt(u"sendfreqmode out");
}

// Sends the mode first and the frequency second, each as its own frame with a pause after it.
// abbruch tells the caller that no frame for the frequency could be made.
void TCatSS::SendeICOM(double freq, const String& mode, bool& abbruch) {
    TRS232Object& p = *Port();
    p.ClrRS232Rx();
    const Byte adr = static_cast<Byte>(CatStrToInt("$" + strTag));
    if (!mode.empty()) {
        const Integer pos = ModePos(kICOMModen, 0, 17, mode);
        // Turns the table index into a byte with one decimal digit in each half: 17 becomes 0x17.
        // A name that is not in the table goes out as code 0.
        const Byte m = pos < 0 ? 0 : static_cast<Byte>((pos / 10) * 16 + pos % 10);
        AnsiString f = Bytes({0xFE, 0xFE, adr, 0xE0, 0x06, m});
        // The filter byte 02 keeps the narrow CW filter that ReadTrxAnswer has noted; without it
        // the mode command would leave the choice to the rig.
        if (mode == u"CW" && bolCWNAR) f += B(0x02);
        f += B(0xFD);
        Schreibe(f);
        ssProt(u"sendfreqmode " + mode + u"-" + A(ProtokollForm(f)));
        Warte(150);
    }
    if (freq > 0) {
        const TFreqText t = FreqText(freq);
        const AnsiString mhz = LinksNullen(t.mhz, 4);
        const AnsiString d = t.dez;
        auto bcd = [](char hi, char lo) { return static_cast<Byte>((hi - '0') << 4 | (lo - '0')); };
        const size_t m = mhz.size();
        if (strTag.empty()) {
            ssProt(u"sendfreqmode out strtag=leer");
            bolbeimsenden = false;
            abbruch = true;
            return;
        }
        AnsiString f = Bytes({0xFE, 0xFE, adr, 0xE0, 0x05});
        // Lowest digits first, two to a byte, the reverse of what ReadTrxAnswer puts together:
        // 14.195 goes out as 00 50 19 14 00.
        f += B(bcd(d[4], d[5]));
        f += B(bcd(d[2], d[3]));
        f += B(bcd(d[0], d[1]));
        f += B(bcd(mhz[m - 2], mhz[m - 1]));
        const String modell = TICFeld[bytTrxTyp_ < 78 ? bytTrxTyp_ : 0].modell;
        // The two 735 rows take four bytes, without the one for hundreds and thousands of MHz.
        if (modell != u"735" && modell != u"735/2") f += B(bcd(mhz[m - 4], mhz[m - 3]));
        f += B(0xFD);
        Schreibe(f);
        ssProt(u"sendfreqmode " + Strings().Double2Str(freq) + u"-" + A(ProtokollForm(f)));
        Warte(150);
    }
}

void TCatSS::SendeText(double freq, const String& modeIn) {
    const Byte m = bytTrxManufact_;
    String mode = modeIn;
    const TFreqText t = FreqText(freq);
    // Five MHz digits and six decimals: 14.195 gives "00014195000".
    const AnsiString hz11 = RechtsNullen(LinksNullen(t.mhz, 5) + t.dez, 11);
    auto frequenz = [&] {
        if (freq <= 0) return;
        // Goes to the VFO that the last "IF" reply reported as active.
        const AnsiString f = (bolVFOB ? "FB" : "FA") + hz11 + ";";
        Schreibe(f);
        ssProt(u"sendfreqmode " + Strings().Double2Str(freq) + u"-" + A(f));
        if (m == kCatKENWOOD) Warte(150);
        if (m == kCatELECRAFT) waitms(100);
    };
    auto modus = [&] {
        if (mode.empty()) return;
        // The table used for these makers has FSK where the program says RTTY.
        if (m != kCatELECRAFT && mode == u"RTTY") mode = u"FSK";
        const Integer pos = ModePos(m == kCatELECRAFT ? kELECRAFTModen : kKENWOODModen, 1, 9, mode);
        // A mode without a number becomes "MD;", which only asks for the mode and changes nothing.
        const AnsiString f = pos < 0 || std::string(m == kCatELECRAFT ? kELECRAFTModen[pos] : kKENWOODModen[pos]).empty()
                                 ? AnsiString("MD;")
                                 : "MD" + std::to_string(pos) + ";";
        Schreibe(f);
        ssProt(u"sendfreqmode " + mode + u"-" + A(f));
        if (m == kCatKENWOOD) Warte(150);
        if (m == kCatELECRAFT) waitms(100);
    };
    // K2, K3 and K4 get the frequency before the mode, the others the mode before the frequency.
    if (m == kCatELECRAFT) {
        frequenz();
        modus();
    } else {
        modus();
        frequenz();
    }
}

void TCatSS::SendeTENTEC(double freq, const String& modeIn) {
    String mode = modeIn == u"RTTY" ? String(u"FSK") : modeIn;
    const Byte t = bytTrxTyp_;
    if (!mode.empty()) {
        struct Z {
            const char16_t* mode;
            char argonaut, orion, omni;
        };
        // One character per model family. The 0 for FSK in the first column means that this family
        // has no such code, and then no mode command is sent.
        static const Z tab[] = {{u"AM", '0', '4', '0'}, {u"USB", '1', '0', '1'}, {u"LSB", '2', '1', '2'},
                                {u"CW", '3', '2', '3'}, {u"FM", '4', '5', '4'}, {u"FSK", 0, '6', '6'}};
        char c = 0;
        for (const Z& z : tab)
            if (mode == z.mode) c = t == 2 ? z.orion : t == 3 ? z.omni : z.argonaut;
        if (c) {
            // ORION takes the character once, the others take it twice.
            const AnsiString f = t == 2 ? AnsiString("*RMM") + c + "\r" : AnsiString("*M") + c + c + "\r";
            Schreibe(f);
            ssProt(u"sendfreqmode " + mode + u"-" + A(f));
        }
    }
    if (freq > 0) {
        // The command has room for four bytes, so the hertz are limited to 32 bits. The highest
        // byte goes first: 14.195 MHz is 00 D8 99 38.
        const unsigned long long h = HertzZahl(freq) & 0xFFFFFFFFull;
        const AnsiString f = "*A" + Bytes({static_cast<Byte>(h >> 24), static_cast<Byte>(h >> 16),
                                           static_cast<Byte>(h >> 8), static_cast<Byte>(h)}) +
                             "\r";
        Schreibe(f);
        ssProt(u"sendfreqmode " + Strings().Double2Str(freq) + u"-" + A(ProtokollForm(f)));
    }
}

void TCatSS::SendeJRC(double freq, const String& mode) {
    // "H1" puts the rig under remote control and "H0" at the end releases it. The mode and
    // frequency parts catch their own exceptions, so that an error in one skips neither the other
    // nor the release.
    Schreibe("H1\r");
    ssProt(u"sendfreqmode remote an");
    try {
        if (!mode.empty()) {
            static const char16_t* const tab[] = {u"RTTY", u"CW", u"USB", u"LSB", u"AM", u"FM"};
            AnsiString f = "D";
            // The position in the table is the digit sent; ReadTrxAnswer decodes with the same
            // order.
            for (int i = 0; i < 6; ++i)
                if (mode == tab[i]) f += static_cast<char>('0' + i);
            f += "\r";
            Schreibe(f);
            ssProt(u"sendfreqmode " + mode + u"-" + A(f));
        }
    } catch (...) {
    }
    try {
        if (freq > 0) {
            const TFreqText t = FreqText(freq);
            // Two MHz digits and six decimals, then the VFO: 14.195 on A is "F14195000A".
            const AnsiString f = "F" + RechtsNullen(LinksNullen(t.mhz, 2) + t.dez, 8) + (bolVFOB ? "B\r" : "A\r");
            Schreibe(f);
            ssProt(u"sendfreqmode " + Strings().Double2Str(freq) + u"-" + A(f));
        }
    } catch (...) {
    }
    Schreibe("H0\r");
    ssProt(u"sendfreqmode remote aus");
}

// Builds both commands first and writes them afterwards, mode before frequency. A mode unknown to
// the model leaves its command empty, and then just the frequency is sent.
void TCatSS::SendeYAESU(double freq, const String& mode) {
    const Byte t = bytTrxTyp_;
    bolVFOA = true;
    const TFreqText ft = FreqText(freq);
    AnsiString modeBefehl, freqBefehl;
    AnsiString ziffern;
    // Looks up the mode in a model's list. c is written only on a match, so a failed search leaves
    // it unchanged for a second list.
    auto code = [&](std::initializer_list<std::pair<const char16_t*, Byte>> l, Byte& c) {
        for (const auto& [k, v] : l)
            if (mode == k) return c = v, true;
        return false;
    };
    if (YaesuText(t)) {
        // These models want nine digits, "014195000", the other text models eight, "14195000".
        const bool neun = t == 32 || t == 34 || t == 35 || t == 37 || t == 39 || t == 40;
        const bool dx = t == 35 || t == 37 || t == 39 || t == 40;
        if (mode == u"LSB") modeBefehl = "MD01;";
        else if (mode == u"USB") modeBefehl = "MD02;";
        else if (mode == u"CW") modeBefehl = dx ? WahlNachBand(freq, "MD07", "MD03") + ";" : AnsiString("MD03;");
        else if (mode == u"FM") modeBefehl = "MD04;";
        else if (mode == u"AM") modeBefehl = "MD05;";
        else if (mode == u"RTTY" || mode == u"FSK") modeBefehl = "MD06;";
        else if (mode == u"PKT") modeBefehl = "MD08;";
        else if (mode == u"C4FM" && (t == 32 || t == 34)) modeBefehl = "MD0E;";
        if (freq > 0) {
            ziffern = LinksNullen(Hertz(freq), neun ? 9 : 8);
            freqBefehl = "FA" + ziffern + ";";
        }
        // The same two models that get a pause after each request in GetCatInfoFromTrx.
        const bool warten = t == 35 || t == 40;
        if (!modeBefehl.empty()) {
            Schreibe(modeBefehl);
            if (warten) waitms(400);
        }
        if (!freqBefehl.empty()) {
            Schreibe(freqBefehl);
            if (warten) waitms(400);
        }
    } else {
        // Four BCD bytes of the frequency in 10 Hz units; from 1000 MHz on they cannot hold it.
        const bool msbZuerst = t == 1 || t == 2 || t == 18 || t == 22 || t == 28 || t == 41;
        // 14.195 gives "01419500", packed into the bytes 01 41 95 00. Models outside the list
        // above want the lowest byte first, so 00 95 41 01.
        ziffern = RechtsNullen(LinksNullen(ft.mhz, 3) + ft.dez, 8);
        AnsiString bcd;
        for (size_t k = 0; k < 8; k += 2)
            bcd += static_cast<char>((ziffern[k] - '0') << 4 | (ziffern[k + 1] - '0'));
        if (!msbZuerst) std::reverse(bcd.begin(), bcd.end());
        const bool zuHoch = ft.mhz.size() > 3;
        Byte c = 0;
        // The model groups differ in command codes and layout. Groups B and C have the mode code
        // in the first byte, the remaining models in the fourth; the frequency command is 01, 08
        // or 0A.
        const bool gruppeB = t == 1 || t == 2 || t == 16 || t == 28 || t == 7 || t == 18 || t == 19 || t == 22 || t == 41;
        const bool gruppeC = t == 26 || t == 36;
        Byte freqOp = 0x0A;
        if (gruppeB) {
            freqOp = 0x01;
            // FT-847 has no codes for RTTY and PKT, so the second list is not tried for it.
            const bool mitDaten = t != 1;
            if (code({{u"LSB", 0x00}, {u"USB", 0x01}, {u"CW", 0x02}, {u"AM", 0x04}, {u"FM", 0x08}}, c) ||
                (mitDaten && code({{u"RTTY", 0x0A}, {u"PKT", 0x0C}}, c)))
                modeBefehl = Bytes({c, 0, 0, 0, 0x07});
        } else if (gruppeC) {
            freqOp = 0x08;
            const bool ok = t == 26 ? code({{u"LSB", 0x10}, {u"USB", 0x11}, {u"CW", 0x12}, {u"AM", 0x13}, {u"FM", 0x14},
                                           {u"FSK", 0x15}}, c)
                                    : code({{u"LSB", 0x10}, {u"USB", 0x11}, {u"CW", 0x12}, {u"AM", 0x14}, {u"FM", 0x17},
                                           {u"FSK", 0x16}}, c);
            if (ok) modeBefehl = Bytes({c, 0, 0, 0, 0x0A});
        } else {
            bool ok = false;
            // The remaining models agree on LSB, USB, CW and AM; they differ in the FM code and in
            // whether RTTY and PKT exist.
            if (t == 0 || t == 6 || t == 8 || t == 9 || t == 14)
                ok = code({{u"LSB", 0}, {u"USB", 1}, {u"CW", 2}, {u"AM", 4}, {u"FM", 6}}, c);
            else if (t == 5 || t == 13)
                ok = code({{u"LSB", 0}, {u"USB", 1}, {u"CW", 2}, {u"AM", 4}, {u"FM", 5}}, c);
            else if (t == 4 || t == 21)
                ok = code({{u"LSB", 0}, {u"USB", 1}, {u"CW", 2}, {u"AM", 4}, {u"FM", 6}, {u"RTTY", 5}}, c);
            else if (t == 3 || t == 12 || t == 17 || t == 10 || t == 25 || t == 11 || t == 15)
                ok = code({{u"LSB", 0}, {u"USB", 1}, {u"CW", 2}, {u"AM", 4}, {u"FM", 6}, {u"RTTY", 8}, {u"PKT", 0x0A}}, c);
            if (ok) modeBefehl = Bytes({0, 0, 0, c, 0x0C});
        }
        if (freq > 0) {
            // Only the frequency is left out then; a mode command still goes to the rig.
            if (zuHoch) ssProt(u"sendfreqmode " + A(ft.mhz) + u" MHz: kein Frequenzbefehl (zu hoch für das Gerät)");
            else freqBefehl = bcd + B(freqOp);
        }
        if (!modeBefehl.empty()) Schreibe(modeBefehl);
        if (!freqBefehl.empty()) Schreibe(freqBefehl);
        // Both FT-990 types get further commands after the mode: two for CW and one for everything
        // else, the latter also when no mode was asked for.
        if (t == 11 || t == 15) {
            if (mode == u"CW") {
                Schreibe(Bytes({0, 0, 0, 2, 0x8C}));
                Schreibe(Bytes({0, 0, 0, 1, 0x09}));
            } else {
                Schreibe(Bytes({0, 0, 0, 0, 0x8C}));
            }
        }
    }
    ssProt(u"sendfreqmode " + A(ziffern) + u"-" + A(ProtokollForm(modeBefehl)) + u"-" + A(ProtokollForm(freqBefehl)));
}
