// The express settings file ".xpr": 82 lines, one value each, Windows-1252, CR LF.
#include "core/settings/setups.h"
#include "entry/settings/le_einstellungen_ctrl.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "foundation/system_dialogs.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using R_ = TLEEinstellungenCtrlRec;

// The flag lines in file order; nullptr marks where the exchange positions (lines 40-42) and the
// three texts (70-72) stand.
std::vector<bool*> FlagsVor(R_& R) {
    return {&R.checkdatumdeaktivieren_b, &R.checkutcdeaktivieren_b, &R.checkenddeaktivieren_b,
            &R.checkrstsdeaktivieren_b, &R.checkrstrdeaktivieren_b, &R.checknamedeaktivieren_b,
            &R.checkqthdeaktivieren_b, &R.checklocdeaktivieren_b, &R.checkfreq1deaktivieren_b,
            &R.checkfreq2deaktivieren_b, &R.checkmodedeaktivieren_b, &R.checksatdeaktivieren_b,
            &R.checkdokdeaktivieren_b, &R.checkbox1_b, &R.cl_b[0], &R.cl_b[1], &R.cl_b[2], &R.cl_b[3], &R.cl_b[4],
            &R.cl_b[5], &R.cl_b[6], &R.cl_b[7], &R.cl_b[8], &R.cl_b[9], &R.checkdigdeaktivieren_b,
            &R.checkagcwdeaktivieren_b, &R.checkmfdeaktivieren_b, &R.checkexcalldeaktivieren_b,
            &R.checkiotadeaktivieren_b, &R.checkqslviadeaktivieren_b, &R.checkspezialdeaktivieren_b,
            &R.checkqslrdeaktivieren_b, &R.checkqslsdeaktivieren_b, &R.checkremdeaktivieren_b,
            &R.checkcallremdeaktivieren_b, &R.checkstationdeaktivieren_b, &R.checkusstatedeaktivieren_b,
            &R.checkbox40_b, &R.checkbox41_b};
}
std::vector<bool*> FlagsMitte(R_& R) {
    return {&R.NurRST_b,      &R.checkrstsbehalten_b, &R.checkutcbehalten_b, &R.checkbox2_b,   &R.checkbox3_b,
            &R.checkbox4_b,   &R.checkbox5_b,         &R.checkbox6_b,        &R.checkbox7_b,   &R.checkbox8_b,
            &R.checkbox9_b,   &R.checkbox10_b,        &R.checkbox11_b,       &R.checkbox12_b,  &R.checkbox13_b,
            &R.checkrstrbehalten_b, &R.csL_b[0],      &R.csL_b[1],           &R.csL_b[2],      &R.csL_b[3],
            &R.csL_b[4],      &R.csL_b[5],            &R.csL_b[6],           &R.csL_b[7],      &R.csL_b[8],
            &R.csL_b[9],      &R.checklfdnr_b};
}

String Flag(bool b) { return b ? String(u"1") : String(u"0"); }

// Takes a comma or a point as decimal sign, so "3,75" gives 3.75. Blank text gives 0; strtod also
// gives 0 for text that does not begin with a number and ignores whatever follows one.
double Zahl(const String& t) {
    std::string s = StringToUtf8(Trim(t));
    for (char& c : s)
        if (c == ',') c = '.';
    return s.empty() ? 0 : std::strtod(s.c_str(), nullptr);
}

// Whole numbers only: "7" gives 7, while "7,5" or text that is no number gives 0. A sign is
// accepted, so the caller has to check the range.
Integer Ganz(const String& s) {
    Integer n = 0;
    return s.find(u',') == String::npos && TryStrToInt(Trim(s), n) ? n : 0;
}

// The last position of the exchange list: ten fixed entries and the ten additional fields.
constexpr Integer kXPressPositionen = 19;

String ContestOrdner() { return oSetups ? Setups().getDirs()->DirContest : String(); }

}  // namespace

// Works on a copy because FlagsVor and FlagsMitte hand out pointers to non-const members. The
// lines are added strictly in the order in which ImportXPress reads them.
void TLEEinstellungenCtrl::ExportXPress(const TLEEinstellungenCtrlRec& Rc) {
    TLEEinstellungenCtrlRec R = Rc;
    // Points are replaced before the extension is added, so a name such as "Test 1.2" reaches
    // Konvert2Filename as "Test 1_2" and the only point left is the one of ".xpr".
    String name = R.eVRem_s;
    for (Char& c : name)
        if (c == u'.') c = u'_';
    name = Strings().Konvert2Filename(name) + u".xpr";
    const String datei = SysDialogs().GetSaveDateiname(Uebersetze(u"Einstellungen speichern"), ContestOrdner(), name,
                                                       u"*.xpr", u"xpr");
    if (datei.empty()) return;
    TStringList ts;
    for (bool* b : FlagsVor(R)) ts.Add(Flag(*b));
    // Negative positions are written as 0, so -1 and 0 both come back from the file as 0.
    ts.Add(IntToStr(R.RSTFeld2_i < 0 ? 0 : R.RSTFeld2_i));
    ts.Add(IntToStr(R.RSTFeld3_i < 0 ? 0 : R.RSTFeld3_i));
    ts.Add(IntToStr(R.RSTFeld4_i < 0 ? 0 : R.RSTFeld4_i));
    for (bool* b : FlagsMitte(R)) ts.Add(Flag(*b));
    // The text is parsed and written anew with a comma and ten decimals: "3.75" becomes
    // 3,7500000000, padded to width 20. Blank text is written as a zero, not as an empty line.
    ts.Add(Strings().Str(Zahl(R.eVQRG1_s), 20, 10, u','));
    ts.Add(R.eVMode_s);
    ts.Add(R.eVRSTs_s);
    for (Integer i = 0; i < 10; ++i) ts.Add(Flag(R.cvm_b[i]));
    try {
        ts.SaveToFile(datei, TEncoding::ANSI);
    } catch (const Exception& e) {
        // The user sees that nothing was written; the line goes to the protocol.
        ProtokolliereAusnahme(u"TLEEinstellungenCtrl.ExportXPress");
        Messages().qkFehler(e.Message());
        return;
    }
    Messages().qkHinweis(Uebersetze(u"Conteste"), Uebersetze(u"Die Contesteinstellung wurde exportiert."),
                         Uebersetze(u"TIPP: Sende diese Einstellungsdatei an die Korvane-Hotline, damit andere User "
                                    u"sich diese von der Webseite laden können."),
                         false);
}

// Returns true once a file was loaded, however few lines it held. After a cancelled dialog or a
// failed load it returns false and R is untouched.
bool TLEEinstellungenCtrl::ImportXPress(TLEEinstellungenCtrlRec& R) {
    String nurDir, nurName;
    const String datei =
        SysDialogs().GetOpenDateiname(Uebersetze(u"XPress-Einstellungen laden"), ContestOrdner(), u"*.xpr", String(),
                                      nurDir, nurName);
    if (datei.empty()) return false;
    TStringList ts;
    try {
        ts.LoadFromFile(datei, TEncoding::ANSI);
    } catch (const Exception& e) {
        ProtokolliereAusnahme(u"TLEEinstellungenCtrl.ImportXPress");
        Messages().qkFehler(e.Message());
        return false;
    }
    // A short file sets the values it holds and leaves the rest as they were; values out of their
    // range import as nothing (positions 0, texts cut to what the defaults hold).
    const Integer n = ts.Count();
    Integer z = 0;
    auto da = [&] { return z < n; };
    // Only a line that is exactly "1" sets the flag; "0", an empty line or " 1" clears it.
    auto flag = [&](bool& b) {
        if (da()) b = ts[z] == u"1";
        ++z;
    };
    // 19 is kept, while 20, -1 and "7,5" all become 0.
    auto position = [&](Integer& i) {
        if (da()) {
            const Integer v = Ganz(ts[z]);
            i = v >= 0 && v <= kXPressPositionen ? v : 0;
        }
        ++z;
    };
    // An empty line clears the text. Nothing is trimmed, so the padding of an exported number
    // stays in the text until Zahl trims it at the next export.
    auto text = [&](String& t, size_t laenge) {
        if (da()) t = ts[z].substr(0, laenge);
        ++z;
    };
    for (bool* b : FlagsVor(R)) flag(*b);
    position(R.RSTFeld2_i);
    position(R.RSTFeld3_i);
    position(R.RSTFeld4_i);
    for (bool* b : FlagsMitte(R)) flag(*b);
    text(R.eVQRG1_s, 40);  // width 20 and ten decimals
    text(R.eVMode_s, 6);
    text(R.eVRSTs_s, 20);
    for (Integer i = 0; i < 10; ++i) flag(R.cvm_b[i]);
    return true;
}
