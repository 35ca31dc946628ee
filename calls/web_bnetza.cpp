#include "calls/web_bnetza.h"

#include "core/settings/setups.h"
#include "foundation/file_object.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"

String WebBNetzAHost = u"ans.bundesnetzagentur.de";

namespace {

constexpr size_t kMaxSeite = size_t(4) << 20;

String Ersetze(const String& s, const String& a, const String& b) { return StringReplace(s, a, b, rfReplaceAll); }

// The value of a hidden field: behind its name, a quote, " value=" and a quote, up to the next
// quote followed by " />".
String Verborgen(const String& seite, const String& feld) {
    const String vor = feld + u"\" value=\"";
    const size_t p = seite.find(vor);
    if (p == String::npos) return String();
    const size_t a = p + vor.size();
    const size_t e = seite.find(u"\" />", a);
    return e == String::npos ? String() : seite.substr(a, e - a);
}

}  // namespace

TdbwebBNetzA::TdbwebBNetzA() {
    UseNetClient = true;
    MitInet = false;
    ewebcalldb = eWebCallDBBNetzA;
    Kuerzel = u"BNetzA";
    Name = u"Bundesnetzagentur";
    NameVarianten = u"\"Bundesnetzagentur\",\"BNetzA\",\"RegTP\"";
}

String TdbwebBNetzA::Adresse() const { return WebSS().gethttps() + WebBNetzAHost + u"/Amateurfunk/Rufzeichen.aspx"; }

bool TdbwebBNetzA::IstDeutschesRufzeichen(const String& call) {
    const String c = AnsiUpperCase(Trim(call));
    if (c.size() < 2) return true;
    const Char z = c[1];
    return c[0] == u'D' && ((z >= u'A' && z <= u'D') || (z >= u'F' && z <= u'R'));
}

bool TdbwebBNetzA::AbfrageCall_Anfrage1(String& url, std::unique_ptr<TMultipartFormData>&, std::unique_ptr<TStringList>&,
                                        bool& post, bool& weiter, Integer& timeout) {
    url = Adresse();
    post = false;
    weiter = true;
    timeout = 500;
    return IstDeutschesRufzeichen(AbfrageCall_call);
}

bool TdbwebBNetzA::AbfrageCall_Anfrage2(String& url, std::unique_ptr<TMultipartFormData>& form,
                                        std::unique_ptr<TStringList>& liste, bool& post, bool& weiter, Integer& timeout) {
    String seite;
    if (Async_AbfrageCall && Async_AbfrageCall->ResponseStreamMem) {
        Async_AbfrageCall->ResponseStreamMem->SetPosition(0);
        seite = Utf8ToString(Async_AbfrageCall->ResponseStreamMem->ReadAll());
    }
    url = Adresse();
    AddPostFeld(u"Text1", AnsiLowerCase(Trim(AbfrageCall_call)), true, form, liste);
    AddPostFeld(u"__EVENTTARGET", u"Bt_Suche", true, form, liste);
    for (const char16_t* f : {u"__VIEWSTATE", u"__VIEWSTATEGENERATOR", u"__EVENTVALIDATION"})
        AddPostFeld(f, Verborgen(seite, f), true, form, liste);
    post = true;
    weiter = false;
    timeout = 500;
    return true;
}

void TdbwebBNetzA::AbfrageCall_Auswerten() {
    ParseBNetzA(AbfrageCall_call, false, responseAbfrageCall ? responseAbfrageCall->DataString() : String());
}

bool TdbwebBNetzA::ParseBNetzA(const String& acall, bool ausDatei, const String& text) {
    ssProt(u"WebBNetzA_P in");
    const String call = AnsiUpperCase(acall);
    LeereCallData(LastResult);
    std::vector<String> zeilen;
    if (ausDatei) {
        const String datei = TempDatei(u"bna.txt");
        TStringList l;
        bool offen = FileExists(datei);
        if (offen) {
            try {
                l.LoadFromFile(datei);
            } catch (const Exception&) {
                // Locked or unreadable: the older mode finds nothing.
                ProtokolliereAusnahme(u"TdbwebBNetzA.ParseBNetzA");
                offen = false;
            }
        }
        if (!offen) {
            ssProt(u"WebBNetzA_P out");
            return false;
        }
        zeilen = l.ToStringArray();
    } else {
        const String t = text.size() > kMaxSeite ? text.substr(0, kMaxSeite) : text;
        size_t von = 0;
        for (;;) {
            const size_t p = t.find(u"\r\n", von);
            zeilen.push_back(t.substr(von, p == String::npos ? String::npos : p - von));
            if (p == String::npos) break;
            von = p + 2;
        }
    }
    bool nachKopf = false;
    for (String zeile : zeilen) {
        const String roh = zeile;
        if (zeilen.size() == 1) {
            const size_t p = zeile.find(u"Betriebsort");
            zeile = p == String::npos ? String() : zeile.substr(p + 11);
            nachKopf = true;
        }
        if (nachKopf) {
            zeile = Ersetze(Ersetze(zeile, u"\t", u""), u"'", u"");
            zeile = Ersetze(zeile, u"&nbsp;", u" ");
            if (zeile.find(call) != String::npos) {
                for (int i = 0; i < 3; ++i) {
                    const size_t a = zeile.find(u"<td");
                    if (a == String::npos) break;
                    const size_t e = zeile.find(u"/td>", a);
                    if (e == String::npos) break;
                    zeile.erase(a, e + 4 - a);
                }
                if (const size_t a = zeile.find(u"<td"); a != String::npos) {
                    const size_t b = a + 4;
                    const size_t e = zeile.find(u"</td>", b);
                    zeile = b > zeile.size() ? String() : zeile.substr(b, e == String::npos ? String::npos : e - b);
                }
                for (;;) {
                    const size_t a = zeile.find(u'<');
                    if (a == String::npos) break;
                    const size_t e = zeile.find(u'>', a);
                    if (e == String::npos) break;
                    zeile.erase(a, e + 1 - a);
                }
                zeile = Ersetze(Trim(zeile), u";", u",");
                const std::pair<const char16_t*, const char16_t*> utf8[] = {
                    {u"Ã\u0178", u"ss"}, {u"Ã¶", u"ö"}, {u"Ã¼", u"ü"}, {u"Ã¤", u"ä"}, {u"Ã\u0153", u"Ü"}, {u"Ã\u2013", u"Ö"},
                    {u"Ã¡", u"á"}};
                for (const auto& [a, b] : utf8) zeile = Ersetze(zeile, a, b);
                LastResult[2] = zeile;
                break;
            }
        }
        if (roh.find(u"Betriebsort") != String::npos) nachKopf = true;
    }
    LastResult[1] = call;
    if (!LastResult[2].empty() && LastResult[2].find(u',') == String::npos) LastResult[2] += u",";
    const bool gefunden = !LastResult[2].empty();
    LastResult[9] = Name + u":";
    if (gefunden) {
        if (oSetups && Setups().getExtern()->Callbook.alteversion) {
            if (WebCallUebertrageInLastResultAll) WebCallUebertrageInLastResultAll(LastResult);
        } else {
            LastResult[27] = u"1";
        }
    }
    ssProt(u"WebBNetzA_P out");
    return gefunden;
}

bool TdbwebBNetzA::callbookautoalt_sucheundParseBNetzA(const String& acall, const String&) {
    ssProt(u"WebBNetzA_Salt in");
    if (!oSetups || !Setups().getExtern()->Callbook.alteversion) return false;
    if (AnsiUpperCase(LastResult[1]) != AnsiUpperCase(acall)) {
        const bool r = ParseBNetzA(AnsiUpperCase(acall), true, String());
        ssProt(u"WebBNetzA_Salt out");
        return r;
    }
    bool r = false;
    if (!LastResult[2].empty()) {
        r = StrToIntDef(LastResult[27], 0) != 0;
        if (WebCallUebertrageInLastResultAll) WebCallUebertrageInLastResultAll(LastResult);
    }
    ssProt(u"WebBNetzA_Salt out (" + String(r ? u"1" : u"0") + u")");
    return r;
}
