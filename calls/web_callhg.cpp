#include "calls/web_callhg.h"

#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"

#include <ctime>

namespace {

constexpr size_t kMaxAntwort = 64 * 1024;  // a seven-line answer; more is not read

String Heute() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char b[16];
    std::strftime(b, sizeof b, "%Y-%m-%d", &tm);
    return Utf8ToString(b);
}

}  // namespace

TdbwebRIDovuVI::TdbwebRIDovuVI() {
    UseNetClient = true;
    MitInet = true;
    ewebcalldb = eWebCallDBRIDovuVI;
    Kuerzel = u"RIDovuVI";
    Name = u"DE-Daziz [IV]";
}

bool TdbwebRIDovuVI::AbfrageCall(const String& call, const String& datum, TdbwebCall_AbfrageFertigProc fertig) {
    AbfrageCall_datum = datum;
    return TdbWebbase::AbfrageCall(call, std::move(fertig));
}

String TdbwebRIDovuVI::Adresse(const String& call) {
    // The service is always asked over https (its https address is the setting).
    String basis = SetupDomainHTTPS;
    while (!basis.empty() && basis.back() == u'/') basis.pop_back();
    return basis + u"/" + u"mylog/getCallHG.htm" + u"?Call=" + call;
}

bool TdbwebRIDovuVI::AbfrageCall_Anfrage1(String& url, std::unique_ptr<TMultipartFormData>&, std::unique_ptr<TStringList>&,
                                          bool& post, bool& weiter, Integer& timeout) {
    if (AbfrageCall_datum.empty()) AbfrageCall_datum = Heute();
    url = Adresse(AbfrageCall_call);
    post = false;
    weiter = false;
    timeout = 500;
    return true;
}

void TdbwebRIDovuVI::AbfrageCall_Auswerten() {
    const String text = responseAbfrageCall ? responseAbfrageCall->DataString() : String();
    Parse(AbfrageCall_call, text);
}

void TdbwebRIDovuVI::Parse(const String& call, const String& sdata) {
    ssProt(u"Web" + Kuerzel + u"_P in");
    LeereCallData(LastResult);
    std::vector<String> z;
    size_t von = 0;
    const String text = sdata.size() > kMaxAntwort ? sdata.substr(0, kMaxAntwort) : sdata;
    for (;;) {
        const size_t p = text.find(u'\n', von);
        z.push_back(text.substr(von, p == String::npos ? String::npos : p - von));
        if (p == String::npos) break;
        von = p + 1;
    }
    if (!text.empty() && !z.empty() && AnsiUpperCase(z[0]) == AnsiUpperCase(call)) {
        auto zeile = [&](size_t n) { return n <= z.size() ? z[n - 1] : String(); };
        LastResult[27] = u"1";
        LastResult[1] = AnsiUpperCase(call);
        LastResult[26] = zeile(2);
        LastResult[3] = zeile(3);
        LastResult[2] = zeile(4);
        LastResult[8] = zeile(5);
        LastResult[30] = zeile(6);
        LastResult[31] = zeile(7);
        LastResult[9] = Name;
    }
    ssProt(u"Web" + Kuerzel + u"_P out (" + LastResult[27] + u")");
}

bool TdbwebRIDovuVI::HoleDirektAusWebUndPruefe(String& falsch, const String& Call, const String& Loc, const String& Name_,
                                               const String& QTH, const String& IOTA, const String& DOK, const String& Datum) {
    falsch.clear();
    if (Call.empty()) return true;
    const String datei = TempDatei(u"checkio.txt");
    if (!GetDateiDirekt(Adresse(Call), datei, eWebGetDateiDirektRead, 0, true)) return true;
    String text;
    try {
        TStringList l;
        l.LoadFromFile(datei, TEncoding::UTF8);
        text = l.Text();
    } catch (const Exception&) {
        // The answer cannot be read: the check raises no objection.
        ProtokolliereAusnahme(u"TdbwebRIDovuVI.HoleDirektAusWebUndPruefe");
        return true;
    }
    text = StringReplace(text, u"\r\n", u"\n", rfReplaceAll);
    Parse(Call, text);
    if (LastResult[1] != AnsiUpperCase(Call) || LastResult[27] != u"1") return true;
    if (!LastResult[31].empty() && !Datum.empty() && LastResult[31] >= Datum) return true;
    auto beide = [](const String& a, const String& b) { return !a.empty() && !b.empty(); };
    const String loc = LastResult[26], name = LastResult[3], qth = LastResult[2], iota = LastResult[8], dok = LastResult[30];
    if (beide(loc, Loc) && AnsiUpperCase(loc) != Loc) falsch += u"  Loc: " + loc;
    if (beide(name, Name_) && AnsiUpperCase(name) != AnsiUpperCase(Name_)) falsch += u"  Name: " + name;
    if (beide(qth, QTH) && AnsiUpperCase(qth) != AnsiUpperCase(QTH)) falsch += u"  QTH: " + qth;
    if (beide(iota, IOTA) && AnsiUpperCase(iota) != AnsiUpperCase(IOTA)) {
        const String mitStrich = IOTA.substr(0, 2) + u"-" + (IOTA.size() > 2 ? IOTA.substr(2) : String());
        if (AnsiUpperCase(iota) != AnsiUpperCase(mitStrich)) falsch += u"  IOTA: " + iota;
    }
    if (beide(dok, DOK) && AnsiUpperCase(dok) != AnsiUpperCase(DOK)) falsch += u"  DOK: " + dok;
    return falsch.empty();
}
