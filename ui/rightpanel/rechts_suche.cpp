// The panel's closing chapters (recent settings, search results, owl, lexicon topics), the search
// field of the top strip and the settings search, and opening a hit.
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/registry_strings.h"
#include "foundation/screen_service.h"
#include "foundation/string_toolkit.h"
#include "platform/gfx/graphics.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/controllist.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/panels.h"
#include "ui/lists/such_panel.h"
#include "ui/lists/such_regel_manager.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_dienste.h"
#include "ui/rightpanel/webbrowser_rolle.h"
#include "ui/rightpanel/rechts_intern.h"
#include "ui/rightpanel/rechts_suche_dienste.h"
#include "ui/rightpanel/statistik_rolle.h"
#include "ui/rightpanel/lexikon_rolle.h"
#include "ui/rightpanel/suche_datei.h"
#include "ui/widgets/qk_form.h"

#include <algorithm>
#include <array>
#include <deque>
#include <unordered_map>
#include <unordered_set>

using namespace kv::detail::rechts;

// One instance for the whole program, made on the first call. Its function members are optional:
// the users here test each one before calling it, so an unset service leaves out its part of the
// search instead of failing.
TRechtsSucheDienste& RechtsSucheDienste() {
    static TRechtsSucheDienste d;
    return d;
}

namespace {

// The empty handler, passed where an element has no event of its own.
const TNotifyEvent kKein;

// Result lists are handed over as quoted, comma-separated items (see ItemText); a quote left
// inside a caption would end its item early.
String OhneQuotes(String s) {
    s.erase(std::remove(s.begin(), s.end(), u'"'), s.end());
    return s;
}

// The German area name, translated by the caller. nullptr means the area has no name here;
// AddStdRest then leaves out the note under the recent settings.
const char16_t* BereichName(enumHauptModul m) {
    switch (m) {
        case eHauptModul_Startseite: return u"Startseite und Programmeinstellungen";
        case eHauptModul_WebQSOAustausch: return u"Web-QSO-Austausch";
        case eHauptModul_QSLUebersicht: return u"QSL-Übersicht";
        case eHauptModul_QSLBibliotheken: return u"QSL-Bibliotheken";
        case eHauptModul_Chat: return u"Chat-Fenster";
        case eHauptModul_Sat: return u"Sat-Fenster";
        case eHauptModul_Dateneditoren: return u"Dateneditoren";
        case eHauptModul_Abgleich: return u"Datenabgleich";
        case eHauptModul_Log: return u"allgemeine Einstellungen für QSO-Listen";
        case eHauptModul_LE: return u"QSO-Eingabe";
        case eHauptModul_LC: return u"LogCheck";
        case eHauptModul_Update: return u"Updatefenster";
        case eHauptModul_Cluster: return u"DX-Alarm";
        case eHauptModul_Diplom: return u"Diplomauswertungen";
        case eHauptModul_Statistik: return u"Statistikfenster";
        case eHauptModul_Label: return u"QSL-Label";
        case eHauptModul_Karten: return u"Karte";
        case eHauptModul_Contest: return u"Conteste";
        default: return nullptr;
    }
}

// The lexicon topics of an area as one comma-separated list of quoted names. The same text feeds
// the control list and is split again by LexikonThemaOnClick, so the position in the list is the
// index of the topic. An empty text means no topic chapter. The raw strings need the "~" delimiter
// because names such as "Abkürzungen (allg.)" contain the sequence that would end a plain raw
// string.
const char16_t* Themen(enumHauptModul m) {
    switch (m) {
        case eHauptModul_Startseite:
            return uR"~("Ausbreitung/Bandnutzung","Bandpläne","Betriebsdienst","Digimode","Einsteiger","Jux-Begriffe/Humoriges","Nationale Feiertage","Q-Gruppen","Umrechnungen","Wellenbereiche","Funkwetter")~";
        case eHauptModul_QSLBibliotheken: return uR"~("VIPs","DXCC-Gebiete")~";
        case eHauptModul_Chat: return uR"~("Abkürzungen (allg.)","AFU-Abkürzungen")~";
        case eHauptModul_Sat: return uR"~("Bandpläne","Packet Radio","Raumfahrtbegriffe","Satelliten")~";
        case eHauptModul_Dateneditoren:
            return uR"~("Abkürzungen (allg.)","AFU-Abkürzungen","DXCC-Gebiete","Spezielle Präfixe")~";
        case eHauptModul_Log:
            return uR"~("DXCC-Gebiete","Abkürzungen (allg.)","AFU-Abkürzungen","Bandpläne","Betriebsdienst","Spezielle Präfixe")~";
        case eHauptModul_LE:
            return uR"~("Abkürzungen (allg.)","AFU-Abkürzungen","Bandpläne","DXCC-Gebiete","DXCC Antarktis","Funkwellenausbreitung","Funkwetter","Spezielle Präfixe")~";
        case eHauptModul_LC: return uR"~("Abkürzungen (allg.)","AFU-Abkürzungen","Diplom","Spezielle Präfixe")~";
        case eHauptModul_Cluster:
            return uR"~("Abkürzungen (allg.)","AFU-Abkürzungen","Ausbreitung/Bandnutzung","Bandpläne","Packet Radio","Spezielle Präfixe")~";
        case eHauptModul_Diplom: return uR"~("Diplom","Spezielle Präfixe","Umrechnungen")~";
        case eHauptModul_Statistik: return uR"~("Abkürzungen (allg.)","AFU-Abkürzungen")~";
        case eHauptModul_Label: return uR"~("Abkürzungen (allg.)","AFU-Abkürzungen","Diplom")~";
        case eHauptModul_Karten: return uR"~("DXCC-Gebiete","DXCC Antarktis","Funkwetter")~";
        case eHauptModul_Contest:
            return uR"~("AFU-Abkürzungen","Ausbreitung/Bandnutzung","Bandpläne","Kontest","Spezielle Präfixe","Umrechnungen","Funkwetter","Software")~";
        default: return u"";
    }
}

// One item of a result list: "#"-mark, first line, second line, picture.
template <size_t N>
String ItemText(const std::array<TZuletztBesuchtRec, N>& a, bool mitMarke) {
    // Records without a first line are skipped, while OeffneSuchergebnis uses the index of the
    // clicked item directly on the array. The filled records must therefore stand together at the
    // front. A record with the captions "Farben" and "Karte" and the picture "p" becomes
    // "Farben;Karte;p" in quotes, or "#Farben;Karte;p" when marked.
    String s;
    for (const TZuletztBesuchtRec& r : a) {
        if (r.anzeigecaption1.empty()) continue;
        if (!s.empty()) s += u",";
        s += u"\"" + String(mitMarke && r.haupt ? u"#" : u"") + r.anzeigecaption1 + u";" + r.anzeigecaption2 + u";" +
             r.anzeigebildname + u"\"";
    }
    return s;
}

// A scored entry of one search: fields as the result lines ("score;number;…").
struct TTreffer {
    Integer punkte = 0;
    std::vector<String> f;  // fields 2 … of the entry
    // The score is padded to five digits so that comparing texts orders the scores as numbers: 12
    // with the fields 7 and Farben gives "00012;7;Farben", which sorts below "00100;…".
    String Text() const {
        String s = IntToStr(punkte);
        while (s.size() < 5) s = u"0" + s;
        for (const String& x : f) s += u";" + x;
        return s;
    }
};

// Highest score first; equal scores by the rest of the text, descending, ignoring case.
void Ordne(std::vector<TTreffer>& t) {
    // The upper-case keys are made once per entry, because a sort compares the same entry many
    // times.
    std::vector<String> schluessel;
    schluessel.reserve(t.size());
    for (const TTreffer& x : t) schluessel.push_back(oStrings->AnsiUpperCase(x.Text()));
    // Indexes are sorted, not the texts; equal keys keep their order.
    std::vector<size_t> k(t.size());
    for (size_t i = 0; i < k.size(); ++i) k[i] = i;
    std::sort(k.begin(), k.end(), [&](size_t a, size_t b) {
        const int c = schluessel[a].compare(schluessel[b]);
        // c > 0 gives the descending order. std::sort is not stable, so the index has to decide
        // between equal keys.
        return c != 0 ? c > 0 : a < b;
    });
    std::vector<TTreffer> neu;
    neu.reserve(t.size());
    // Each index occurs once in k, so every entry is moved out exactly once before t is replaced.
    for (size_t i : k) neu.push_back(std::move(t[i]));
    t = std::move(neu);
}

// An empty search text counts as not contained, although find would report it at position 0. The
// gates in Suche rely on this: an empty translation must not close them.
bool Enthaelt(const String& s, const String& t) { return !t.empty() && s.find(t) != String::npos; }

// Appends the decimal digits of v (IntToStr).
void HaengeZahlAn(String& s, Integer v) {
    Char tmp[12];
    size_t n = 0;
    // Widened first, because the smallest Integer has no positive counterpart in its own type. The
    // digits come out lowest first and are appended backwards: 307 fills tmp with 7, 0, 3. The do
    // loop makes sure that 0 still yields one digit.
    long long x = v;
    if (x < 0) {
        s += u'-';
        x = -x;
    }
    do {
        tmp[n++] = Char(u'0' + x % 10);
        x /= 10;
    } while (x > 0);
    while (n > 0) s += tmp[--n];
}

// Hashes texts and views alike, so that a map of texts is searched with a view.
struct TTextHash {
    using is_transparent = void;
    // A String converts to a view before hashing, so a stored text and a view with the same
    // characters get the same hash. Together with std::equal_to<> this lets find run without
    // building a temporary String.
    size_t operator()(StringView s) const { return std::hash<StringView>()(s); }
};

// The upper case of one character as AnsiUpperCase maps it (that mapping keeps the length).
Char Gross(Char c) {
    if (c < 0x80) return UpCase(c);
    // Filled on demand, one character at a time; 0 marks a character that has not been mapped yet.
    static std::array<Char, 0x100> latin{};
    if (c < 0x100) {
        Char& g = latin[c];
        if (!g) g = oStrings->AnsiUpperCase(StringView(&c, 1))[0];
        return g;
    }
    return oStrings->AnsiUpperCase(StringView(&c, 1))[0];
}

// AnsiUpperCase of s into a buffer that keeps its capacity from line to line.
void GrossIn(StringView s, String& ziel) {
    // Works character by character, so positions in ziel match those in s. Plain letters are
    // shifted directly and only characters from 0x80 up take the slower way through Gross.
    ziel.assign(s);
    for (Char& c : ziel) {
        if (c >= u'a' && c <= u'z') c = Char(c - 32);
        else if (c >= 0x80) c = Gross(c);
    }
}

// True when the upper case of s begins with w (w in upper case).
bool BeginntGross(StringView s, const String& w) {
    // A text shorter than w can't begin with it, and the check keeps s[i] in range. An empty w
    // would give true, which is why the function search skips empty words first.
    if (s.size() < w.size()) return false;
    for (size_t i = 0; i < w.size(); ++i)
        if (Gross(s[i]) != w[i]) return false;
    return true;
}

// The fields of an index line as WerteCSV(line, true) reads them, as views: into the line when it
// has no quotes (split at every ";", trimmed), else into texts kept in `halter` for the search.
void Felder(ToStrings& st, const String& zeile, std::vector<StringView>& w, std::deque<String>& halter) {
    // w is emptied here but halter is not: the caller decides how long the texts of quoted lines
    // have to live. The views point into zeile or halter, so both must outlive every view that is
    // kept.
    w.clear();
    if (zeile.empty()) return;
    if (zeile.find(u'"') == String::npos) {
        const StringView z(zeile);
        for (size_t cur = 0;;) {
            const size_t p = z.find(u';', cur);
            StringView f = z.substr(cur, p == StringView::npos ? StringView::npos : p - cur);
            while (!f.empty() && f.front() <= u' ') f.remove_prefix(1);
            while (!f.empty() && f.back() <= u' ') f.remove_suffix(1);
            // The field is stored before the end is tested, so a trailing ";" still yields a last
            // empty field: "12; Farben ;" gives "12", "Farben" and "". A completely empty line
            // gives no field at all.
            w.push_back(f);
            if (p == StringView::npos) break;
            cur = p + 1;
        }
        return;
    }
    for (String& f : st.WerteCSV(zeile, true)) {
        // halter is a deque because adding at its end leaves the existing elements where they are.
        // In a vector, growth would move the texts and break the views taken earlier.
        halter.push_back(std::move(f));
        w.push_back(halter.back());
    }
}

// Field numbers start at 1, as in the index lines. A number outside the line gives an empty view,
// so short lines need no check by the caller.
StringView FeldV(const std::vector<StringView>& w, Integer n) {
    return n >= 1 && n <= static_cast<Integer>(w.size()) ? w[size_t(n - 1)] : StringView();
}

// A hit among the functions or further settings, as views until it is among the shown ones:
// number (field 3 as a number), then fields 4, 1, 2, 5 and 6.
struct TTrefferV {
    Integer punkte = 0;
    Integer n = 0;
    std::array<StringView, 5> f;
    // Copies the views into texts of their own. The order of the result is what `satz` in Suche
    // reads: f[0] the number, f[1] field 4, f[2] field 1, f[3] field 2, f[4] field 5 and f[5]
    // field 6.
    TTreffer Treffer() const {
        TTreffer t{punkte, {IntToStr(n)}};
        for (StringView x : f) t.f.emplace_back(x);
        return t;
    }
};

// The order of Ordne on the text "score;fields" in upper case, descending, equal texts by
// their index: the zero-padded scores decide unless they are equal (a shorter padded score that
// is a prefix of the other meets ";", which is above every digit); then the fields in upper case.
class TTrefferOrdnung {
public:
    // Keeps a reference to t, which must neither change nor go away while the order is in use. The
    // digits of each number are written once here, so that the comparisons needn't convert them
    // again.
    explicit TTrefferOrdnung(const std::vector<TTrefferV>& t) : t_(t) {
        zahl_.resize(t.size());
        for (size_t i = 0; i < t.size(); ++i) Ziffern(t[i].n, zahl_[i]);
    }
    // a before b.
    bool operator()(size_t a, size_t b) const {
        const Integer pa = t_[a].punkte, pb = t_[b].punkte;
        if (pa != pb) {
            // Five-digit scores order as numbers; other widths as their padded texts do.
            if (pa >= 0 && pa <= 99999 && pb >= 0 && pb <= 99999) return pa > pb;
            // Outside five digits the padded texts decide, not the numbers: "99999;" is greater
            // than "100000;" because 9 is above 1, so 99999 comes first. This keeps the result
            // equal to that of Ordne.
            return Gepolstert(pa).compare(Gepolstert(pb)) > 0;
        }
        const int c = Rest(a, b);
        return c != 0 ? c > 0 : a < b;
    }

private:
    // The digits lie inside the object; twelve places hold the sign and ten digits. View() points
    // into it, so zahl_ must keep its size after the constructor.
    struct TZiffern {
        std::array<Char, 12> z{};
        size_t n = 0;
        StringView View() const { return StringView(z.data(), n); }
    };
    // IntToStr of v without a heap text.
    static void Ziffern(Integer v, TZiffern& d) {
        Char tmp[12];
        size_t n = 0;
        long long x = v;
        const bool minus = x < 0;
        if (minus) x = -x;
        do {
            tmp[n++] = Char(u'0' + x % 10);
            x /= 10;
        } while (x > 0);
        d.n = 0;
        if (minus) d.z[d.n++] = u'-';
        while (n > 0) d.z[d.n++] = tmp[--n];
    }
    static String Gepolstert(Integer p) {
        String s = IntToStr(p);
        while (s.size() < 5) s = u"0" + s;
        return s + u";";
    }
    // Compares ";"-joined fields of a and b in upper case.
    int Rest(size_t a, size_t b) const {
        // Walks through the joined text one character at a time without building it. Part 0 is the
        // number, parts 1 to 5 are the fields f[0] to f[4]. For n = 3 and f[0] = "Farben" it
        // delivers 3;FARBEN; and so on.
        struct Lauf {
            const TTrefferOrdnung& o;
            size_t i;
            size_t teil = 0, pos = 0;
            StringView Teil(size_t k) const { return k == 0 ? o.zahl_[i].View() : o.t_[i].f[k - 1]; }
            // The next character, false at the end (the six fields joined by ";").
            bool Naechstes(Char& c) {
                while (teil < 6) {
                    StringView s = Teil(teil);
                    if (pos < s.size()) {
                        const Char x = s[pos++];
                        c = x < 0x80 ? (x >= u'a' && x <= u'z' ? Char(x - 32) : x) : Gross(x);
                        return true;
                    }
                    ++teil;
                    pos = 0;
                    // A ";" stands only between the parts. After the last one the loop ends and
                    // the walk reports its end.
                    if (teil < 6) {
                        c = u';';
                        return true;
                    }
                }
                return false;
            }
        };
        Lauf x{*this, a}, y{*this, b};
        for (;;) {
            Char cx = 0, cy = 0;
            const bool hx = x.Naechstes(cx), hy = y.Naechstes(cy);
            // If only one side has ended, it is a prefix of the other and counts as smaller, just
            // as with String::compare. Both ending together means the texts are equal.
            if (!hx || !hy) return hx == hy ? 0 : (hx ? 1 : -1);
            if (cx != cy) return cx < cy ? -1 : 1;
        }
    }
    const std::vector<TTrefferV>& t_;
    std::vector<TZiffern> zahl_;
};

// The first `anzahl` hits in the order of Ordne.
std::vector<TTreffer> Beste(const std::vector<TTrefferV>& t, size_t anzahl) {
    std::vector<size_t> k(t.size());
    for (size_t i = 0; i < k.size(); ++i) k[i] = i;
    const TTrefferOrdnung ordnung(t);
    // Fewer hits than places are possible; partial_sort must not be given a middle behind the end.
    const size_t n = std::min(anzahl, k.size());
    // Only the first n places are put in order, the rest stays unsorted, which is cheaper than a
    // full sort for the few lines shown. The lambda refers to `ordnung`; passing the object itself
    // would copy its digit table, as algorithms take and hand on their comparator by value.
    std::partial_sort(k.begin(), k.begin() + std::ptrdiff_t(n), k.end(),
                      [&ordnung](size_t a, size_t b) { return ordnung(a, b); });
    std::vector<TTreffer> beste;
    beste.reserve(n);
    // Texts are first made here, for the hits that are shown. Up to this point the source lines
    // and the texts in halter must still be there.
    for (size_t i = 0; i < n; ++i) beste.push_back(t[k[i]].Treffer());
    return beste;
}

}  // namespace

// --- closing chapters

void TRechtsCtrlBasis::AddStdRest(bool mitzuletztbesucht) {
    // 0 means that there is no such chapter. ZeigeZuletztBesucht and ZuletztBesuchtUmschalten test
    // for it, so the ID of an earlier build must not remain when the chapter is left out this
    // time.
    ID_KapitelBtn_Zuletztbesucht = 0;
    String gespeichert;
    LeseRegistryString(u"KV", u"7", u"Rechts" + IntToStr(Integer(ModulIndex)), gespeichert);
    if (ModulIndex == eHauptModul_Sonst) mitzuletztbesucht = false;
    if (mitzuletztbesucht) {
        AddStdKapitel(Uebersetze(u"Meine letzten Einstellungen"), false, eRechtsCtrlFeldtypNone, String(), nullptr,
                      String(), nullptr, kKein, eRechtsCtrlEinstellungenUnten, false, String());
        // The ID has to be fetched directly after adding, since GetLastID refers to the latest
        // element and the next Add call would change it.
        ID_KapitelBtn_Zuletztbesucht = GetLastID();
        SetLastAddVisible(false);
        if (const char16_t* name = BereichName(ModulIndex))
            AddStdAnmerkung(Uebersetze(u"Zuletzt getätigte Einstellungen im Bereich") + u" \"" + Uebersetze(name) +
                                u"\".",
                            eRechtsCtrlEinstellungenUnten);
        arrZuletztBesucht.fill(TZuletztBesuchtRec{});
        TStringList l;
        l.SetCommaText(gespeichert);
        // At most five stored entries are taken over, even if the registry text holds more. The
        // array is emptied beforehand, so a shorter list leaves empty records at its end, which
        // don't become items.
        for (Integer i = 0; i < 5 && i < l.Count(); ++i) GetElementPfad(l[i], arrZuletztBesucht[size_t(i)]);
        BaueZuletztBesuchtText();
        AddStdControlList(&szuletztbesucht, 2, [this](TObject* o) { ZuletztBesuchtOnClick(o); },
                          eRechtsCtrlEinstellungenUnten);
    }
    AufbauTsElemente();
    struct Kapitel {
        const char16_t* caption;
        String* text;
        Integer* id;
        Integer nr;
    };
    // Each result chapter with its text, the place for its ID and its list number. The numbers 1,
    // 3 and 4 are those by which OeffneSuchergebnis picks the array; 2 belongs to the recent
    // settings. The lists get the address of the text, and Suche later passes the same address to
    // UpdateElement.
    const Kapitel kapitel[3] = {
        {u"Einstellungen im aktuellen Fenster", &ssuchergebnis_Akt, &ID_KapitelBtn_Suchergebnis_akt, 1},
        {u"Funktionen", &ssuchergebnis_Funktionen, &ID_KapitelBtn_Suchergebnis_Funktionen, 3},
        {u"weitere Einstellungen, Eule", &ssuchergebnis_Weitere, &ID_KapitelBtn_Suchergebnis_Weitere, 4}};
    // The arrays may still hold the hits of an earlier search. Building the texts from them again
    // keeps these hits available after the panel has been described anew.
    ssuchergebnis_Akt = ItemText(arrSuchergebnis_Akt, true);
    ssuchergebnis_Funktionen = ItemText(arrSuchergebnis_Funktionen, true);
    ssuchergebnis_Weitere = ItemText(arrSuchergebnis_Weitere, true);
    for (const Kapitel& k : kapitel) {
        AddStdKapitel(Uebersetze(k.caption), false, eRechtsCtrlFeldtypNone, String(), nullptr, String(), nullptr, kKein,
                      eRechtsCtrlSuchergebnis, true, String());
        *k.id = GetLastID();
        SetLastAddVisible(false);
        AddStdControlList(k.text, k.nr, [this](TObject* o) { SuchergebnisOnClick(o); }, eRechtsCtrlSuchergebnis);
    }
    // The owl's information.
    const Integer m = ownerform ? ownerform->Wert2ScreenX(5, false, eFontFaktorHeight) : 5;
    const TRect rand(m, m, m, m);
    AddStdUeberschrift(Uebersetze(u"Informationen (EULE)"), false, eRechtsCtrlInfosOben, true);
    // Made once and kept when the panel is rebuilt: the image element gets this pointer, and
    // SucheLexikonUndEule uses the same pointer to refresh it.
    if (!tbEule) {
        Integer bw = ownerform ? ownerform->Wert2ScreenX(250, false, eFontFaktorHeight) : 250;
        Integer bh = ownerform ? ownerform->Wert2ScreenX(150, false, eFontFaktorHeight) : 150;
        tbEule = std::make_unique<TBitmap>(bw, bh);
    }
    // Must follow each Add call directly, because both GetLastID and SetLastAddVisible refer to
    // the element added last.
    auto merke = [this](Integer& id, bool verbergen) {
        id = GetLastID();
        if (verbergen) SetLastAddVisible(false);
    };
    const TNotifyEvent eule = [this](TObject* o) { EuleLinkClick(o); };
    AddStdAbsatz(true, eRechtsCtrlInfosOben);
    merke(ID_Absatz_Eule, true);
    AddStdUeberschrift(u"Eule", true, eRechtsCtrlInfosOben, false);
    merke(ID_Ueberschrift_Eule, true);
    AddStdLabel(String(), eRechtsCtrlInfosOben);
    merke(ID_Label_Eule, true);
    AddStdInternLink(Uebersetze(u"QSOs anzeigen"), eule, String(), eRechtsCtrlInfosOben);
    merke(ID_Link_EuleLog, true);
    AddStdInternLink(Uebersetze(u"Bilder anzeigen"), eule, String(), eRechtsCtrlInfosOben);
    merke(ID_Link_EuleBilder, true);
    AddStdInternLink(String(), eule, String(), eRechtsCtrlInfosOben);
    merke(ID_Link_EuleWeitere, true);
    const Integer fh = ownerform ? ownerform->Height() : 0;
    AddStdImage(tbEule.get(), TRect(0, 0, 0, fh / 8), rand, eRechtsCtrlInfosOben, 0, kKein);
    merke(ID_Image_Eule, false);
    AddStdKarte(TRect(0, 0, 100, 200), rand, eRechtsCtrlInfosOben);
    merke(ID_Karte_Eule, false);
    AddStdStatTabelle(TRect(0, 0, 100, fh / 5), rand, eRechtsCtrlInfosOben);
    merke(ID_Stattabelle_Eule, false);
    // The lexicon's topics of this window and the heading of a lexicon hit.
    sLexikon = Themen(ModulIndex);
    // 0 stands for a window without topics. SucheLexikonUndEule tests for it before it uses the
    // ID.
    ID_KapitelBtn_Lexikon = 0;
    if (!sLexikon.empty()) {
        AddStdKapitelEx(Uebersetze(u"Lexikon-Themengruppen"),
                        Uebersetze(u"Auswahl an Lexikon-Themen für das aktuelle Programmfenster. Ein Klick auf einen "
                                   u"Eintrag der folgenden Liste öffnet das Lexikon. Alternativ kannst Du auch oben im "
                                   u"Suchfeld direkt nach einem Begriff suchen."),
                        Uebersetze(u"ausgewählte Themen"), false, eRechtsCtrlFeldtypNone, String(), nullptr, String(),
                        nullptr, kKein, eRechtsCtrlInfosOben, true);
        // SucheLexikonUndEule switches this element and also the one three IDs before it. The
        // elements added up to this point must therefore keep their number and order.
        ID_KapitelBtn_Lexikon = GetLastID();
        AddStdControlList(&sLexikon, 5, [this](TObject* o) { LexikonThemaOnClick(o); }, eRechtsCtrlInfosOben);
    }
    AddStdAbsatz(true, eRechtsCtrlEinstellungenMitte);
    merke(ID_Absatz_Lexikon, true);
    AddStdUeberschrift(Uebersetze(u"Suchbegriffe im Lexikon") + u":", true, eRechtsCtrlInfosOben, false);
    merke(ID_Ueberschrift_Lexikon, true);
    if (Form_qkWebbrowRechtsInfos && Form_qkWebbrowRechtsInfos->Control())
        Form_qkWebbrowRechtsInfos->Control()->SetVisible(false);
}

// --- the search field of the top strip

void TRechtsCtrlBasis::BaueSuchfeld() {
    // Without the top strip no field is made and suchpaneltop stays as it is. The other methods
    // treat a null pointer as "no search field".
    if (!Form_PanelRechtsTopInner) return;
    auto* s = new TqkSuchPanel(Form_PanelRechtsTopInner);
    s->SetParent(Form_PanelRechtsTopInner);
    // The handler given here only starts the delay in SuchpanelTopOnSuche; the search itself runs
    // later from the timer.
    s->InitSuche(Uebersetze(u"Suche in Einstellungen & Funktionen"), Form_PanelRechtsTopInner, 0,
                 [this](TObject* o) { SuchpanelTopOnSuche(o); }, 0, 0, String(), false, nullptr, true);
    s->SetAlign(alClient);
    s->SetAlignWithMargins(true);
    Integer zehn = ownerform ? ownerform->Wert2ScreenX(10, eFontFaktorWidth) : 10;
    s->Margins().SetBounds(zehn, 0, zehn, 0);
    s->setOnEditEnter([this](TObject* o) { SuchpanelTopOnEditEnter(o); });
    suchpaneltop = s;
}

void TRechtsCtrlBasis::SuchfeldFarben(TColor rahmen, TColor lupe) {
    if (!suchpaneltop) return;
    suchpaneltop->setRahmenfarbe(rahmen);
    suchpaneltop->setLupeFarbe(lupe);
    suchpaneltop->InvalidateAll();
}

void TRechtsCtrlBasis::SucheFuerSeite(int) {
    // Searches at once, without the delay of the timer. With an empty text nothing happens and the
    // lists stay as they are. The page number is not used.
    if (suchpaneltop && !SuchText().empty()) Suche(nullptr);
}

// Takes the way through the timer, so the results are not there yet when this returns.
void TRechtsCtrlBasis::SucheStarten() { SuchpanelTopOnSuche(nullptr); }

String TRechtsCtrlBasis::SuchText() const {
    // Without a field the text of the last search is used. With a field, the search term of its
    // rule manager goes before the raw input.
    if (!suchpaneltop) return Suchfeld;
    return suchpaneltop->RegelMgr ? suchpaneltop->RegelMgr->GetSuchbegriff() : suchpaneltop->GetEingabe();
}

void TRechtsCtrlBasis::SuchpanelTopOnSuche(TObject*) {
    if (!TimerSuche) {
        TimerSuche = std::make_unique<TTimer>(nullptr);
        TimerSuche->SetInterval(1000);
        TimerSuche->OnTimer = [this](TObject* o) { Suche(o); };
    }
    // Switching off and on again restarts the interval, so a search runs only after a second
    // without a new call: calls at 0, 400 and 800 ms lead to a single search at about 1800 ms.
    TimerSuche->SetEnabled(false);
    TimerSuche->SetEnabled(true);
}

void TRechtsCtrlBasis::SuchpanelTopOnEditEnter(TObject*) {
    // Brings back the result chapters that still have hits; SuchergebnisOnClick only hides them
    // and leaves their texts in place.
    VisibleElementByID(ID_KapitelBtn_Suchergebnis_akt, !ssuchergebnis_Akt.empty(), false);
    VisibleElementByID(ID_KapitelBtn_Suchergebnis_Funktionen, !ssuchergebnis_Funktionen.empty(), false);
    VisibleElementByID(ID_KapitelBtn_Suchergebnis_Weitere, !ssuchergebnis_Weitere.empty(), false);
    ZeigeZuletztBesucht(false, true);
    // A text without any hits is searched again, but only if the timer exists, that is, after
    // SuchpanelTopOnSuche has run at least once.
    if (!SuchText().empty() && ssuchergebnis_Akt.empty() && ssuchergebnis_Funktionen.empty() &&
        ssuchergebnis_Weitere.empty() && TimerSuche)
        TimerSuche->SetEnabled(true);
}

// --- recent settings against the search field

void TRechtsCtrlBasis::ZeigeZuletztBesucht(bool zeigen, bool umschalten) {
    if (!GueltigeID(ID_KapitelBtn_Zuletztbesucht) || ID_KapitelBtn_Zuletztbesucht == 0) return;
    // Read before the visibility is changed. KapitelEinAus toggles, so it may be called only on a
    // real change; calling this twice with the same value must not flip the chapter back.
    const bool war = arr[ID_KapitelBtn_Zuletztbesucht].visible;
    VisibleElementByID(ID_KapitelBtn_Zuletztbesucht, zeigen, false);
    // The search field's element and the recent settings exclude each other. When the recent
    // settings appear, the three result chapters are hidden as well.
    VisibleElementByID(ID_Suche_Suchfeld, !zeigen, false);
    if (zeigen) {
        VisibleElementByID(ID_KapitelBtn_Suchergebnis_akt, false, false);
        VisibleElementByID(ID_KapitelBtn_Suchergebnis_Funktionen, false, false);
        VisibleElementByID(ID_KapitelBtn_Suchergebnis_Weitere, false, false);
    }
    // KapitelEinAus expects the index plus one, as in OeffneSuchergebnis: for the chapter at 40 it
    // is called with 41.
    if (umschalten && zeigen != war) KapitelEinAus(ID_KapitelBtn_Zuletztbesucht + 1);
    if (TShape* linie = Form_PanelRechtsEinstellungenUntenTrennlinie) {
        linie->SetVisible(zeigen);
        linie->SetTop(0);
    }
    // The button follows the state recorded in arr, not the wish passed in.
    if (btnBalken[4]) btnBalken[4]->SetDown(arr[ID_KapitelBtn_Zuletztbesucht].visible);
}

void TRechtsCtrlBasis::ZuletztBesuchtUmschalten(TObject*) {
    if (ID_KapitelBtn_Zuletztbesucht > 0 && GueltigeID(ID_KapitelBtn_Zuletztbesucht))
        ZeigeZuletztBesucht(!arr[ID_KapitelBtn_Zuletztbesucht].visible, true);
}

void TRechtsCtrlBasis::BtnZuletztBesuchtClick(TObject* Sender) { ZuletztBesuchtUmschalten(Sender); }

// --- the search

void TRechtsCtrlBasis::Suche(TObject*) {
    // A TTimer fires repeatedly until it is switched off; this makes it run once per request.
    if (TimerSuche) TimerSuche->SetEnabled(false);
    // A search requested while another is still running is dropped. The flag is cleared by Ende
    // below.
    if (intimersuche) return;
    intimersuche = true;
    const bool lockHier = !panelrechtslocked && Form_SplitViewRechtsInner;
    if (lockHier) panelrechtslocked = ScreenSS().Lockwindow(Form_SplitViewRechtsInner, u"TRechtsCtrlBasis.Suche");
    // True only if this call took the lock itself. A lock held from outside must stay in place
    // when the search ends.
    const bool gesperrtHier = lockHier && panelrechtslocked;
    const TCursor cursor = ownerform ? ownerform->Cursor() : crDefault;
    if (ownerform) ownerform->SetCursor(crHandPoint);
    // Undoes lock, cursor and flag on every way out, including an exception. Without it, one
    // failed search would leave intimersuche set and block all later ones.
    struct Ende {
        TRechtsCtrlBasis* p;
        bool lock;
        TCursor cursor;
        ~Ende() {
            if (lock) {
                ScreenSS().Unlockwindow(p->Form_SplitViewRechtsInner, u"TRechtsCtrlBasis.Suche");
                p->panelrechtslocked = false;
            }
            if (p->ownerform) p->ownerform->SetCursor(cursor);
            p->intimersuche = false;
        }
    } ende{this, gesperrtHier, cursor};
    DatenAusForm();
    Suchfeld = SuchText();
    ToStrings& st = *oStrings;
    const String abfrage = TSucheDatei::Schluessel(Suchfeld);
    std::vector<String> woerter;
    if (!abfrage.empty()) {
        // The key is split at single blanks: "FARBE KARTE" gives two words. Two blanks in a row
        // would give an empty word, which never counts because Enthaelt rejects it.
        for (size_t pos = 0;;) {
            size_t b = abfrage.find(u' ', pos);
            woerter.push_back(abfrage.substr(pos, b == String::npos ? String::npos : b - pos));
            if (b == String::npos) break;
            pos = b + 1;
        }
    }
    // Arrays and texts are emptied before the gates are tested, so a section that is left out
    // shows nothing instead of the hits of the previous search.
    arrSuchergebnis_Akt.fill({});
    arrSuchergebnis_Funktionen.fill({});
    arrSuchergebnis_Weitere.fill({});
    TSucheDatei datei(TSucheDatei::Standardname());
    datei.Lade();
    ssuchergebnis_Akt.clear();
    ssuchergebnis_Funktionen.clear();
    ssuchergebnis_Weitere.clear();
    // Buffers kept across the lines: the line in upper case, its fields, quoted lines' fields.
    String gross;
    std::vector<StringView> w;
    std::deque<String> halter;
    // Counts how many search words occur in the line, each at most once however often it appears:
    // FARBE and KARTE score 2 on "Karte;Farben;Farbe". As a side effect the upper-case line is
    // left in `gross`.
    auto zaehle = [&](const String& zeile) {
        GrossIn(zeile, gross);
        Integer v = 0;
        for (const String& x : woerter)
            if (Enthaelt(gross, x)) ++v;
        return v;
    };
    // A search text containing one of these words leaves out both settings sections, 1 and 3, and
    // keeps the functions. They are matched as parts of the text, so STARTSEITE closes the gate
    // too. The spellings with a small umlaut cover a key in which it was not raised.
    const bool gateS = !abfrage.empty() && !Enthaelt(abfrage, u"START") &&
                       !Enthaelt(abfrage, st.AnsiUpperCase(Uebersetze(u"AUSFÜHREN"))) &&
                       !Enthaelt(abfrage, u"AUSFÜHREN") && !Enthaelt(abfrage, u"AUSFüHREN") &&
                       !Enthaelt(abfrage, u"ÖFFNEN") && !Enthaelt(abfrage, u"öFFNEN");
    // The counterpart: words for settings leave out the functions. A text with words of both
    // kinds, such as START OPTION, closes both gates.
    const bool gateF = !abfrage.empty() && !Enthaelt(abfrage, u"EINSTELL") &&
                       !Enthaelt(abfrage, st.AnsiUpperCase(Uebersetze(u"SETUP"))) && !Enthaelt(abfrage, u"OPTION") &&
                       !Enthaelt(abfrage, u"EINRICHTEN");
    const bool einstellungen = Form_PanelRechtsEinstellungen ? Form_PanelRechtsEinstellungen->Visible() : true;
    if (einstellungen) {
        // 1: the groups and chapters of this panel.
        if (gateS && tsElemente) {
            std::vector<TTreffer> t;
            // Maps the number to a position in t. Positions stay valid while t grows; pointers to
            // its entries would not.
            std::unordered_map<String, size_t, TTextHash, std::equal_to<>> index;
            // Adds v to the entry with this number or starts a new one, so several matching lines
            // raise the same target: scores of 1 and 2 for number 12 make one entry with 3. The
            // caption of the first line is kept.
            auto gutschrift = [&](Integer v, StringView nr, StringView caption) {
                if (auto it = index.find(nr); it != index.end()) {
                    t[it->second].punkte += v;
                    return;
                }
                index.emplace(String(nr), t.size());
                t.push_back({v, {String(nr), OhneQuotes(OhneFett(String(caption)))}});
            };
            for (Integer i = 0; i < tsElemente->Count(); ++i) {
                // Caught per line, so one unreadable entry is logged and the others are still
                // searched.
                try {
                    const String& z = (*tsElemente)[i];
                    // May be emptied for every line here, because gutschrift copies what it keeps.
                    // Sections 2 and 3 keep views and therefore empty it only once before their
                    // loops.
                    halter.clear();
                    Felder(st, z, w, halter);
                    Integer el = st.StrToInt_(FeldV(w, 7));
                    // Elements that are hidden at the moment, or whose number no longer fits arr,
                    // are not offered as hits.
                    if (!GueltigeID(el) || !arr[el].visible) continue;
                    Integer v = zaehle(z);
                    if (v == 0) continue;
                    gutschrift(v, FeldV(w, 3), FeldV(w, 4));
                    Integer k = st.StrToInt_(FeldV(w, 5));
                    // One line can credit two targets: the one in fields 3 and 4 and, if field 5
                    // is above 0, also the one in fields 5 and 6.
                    if (k > 0) gutschrift(v, IntToStr(k), FeldV(w, 6));
                } catch (const Exception& e) {
                    ProtokolliereAusnahme(u"TRechtsCtrlBasis.Suche", e.Message());
                }
            }
            std::vector<String> schluessel;
            std::vector<Integer> punkte;
            for (const TTreffer& x : t) {
                // Built from the same caption that OeffneSuchergebnis stores with Merke; if the
                // two differed, learned hits would not be recognised. Keys and points run parallel
                // to t.
                schluessel.push_back(TSucheDatei::ZeileEinstellung(abfrage, x.f[1]));
                punkte.push_back(0);
            }
            datei.Bewerte(abfrage, u"::e::", schluessel, punkte);
            // The learned points have to be added before sorting, or they would have no effect on
            // the order.
            for (size_t k = 0; k < t.size(); ++k) t[k].punkte += punkte[k];
            Ordne(t);
            size_t n = 0;
            for (const TTreffer& x : t) {
                if (n >= arrSuchergebnis_Akt.size()) break;
                // Number 0 takes up no place; the next hit moves up.
                if (x.f[0] == u"0") continue;
                TZuletztBesuchtRec& r = arrSuchergebnis_Akt[n++];
                r.RegEintrag = GetElementText(st.StrToInt_(x.f[0]), String());
                GetElementPfad(r.RegEintrag, r);
                r.anzeigebildname = u"weitere\\lupe-links_";
                if (r.anzeigecaption2.empty()) r.anzeigecaption2 = Uebersetze(u"allgemeine Einstellungen");
            }
            // Removes neighbours with the same two captions and keeps the earlier one, which has
            // the better place. Running from the back, a removal only shifts records that have
            // already been compared: A, A, B becomes A, B and leaves an empty record at the end.
            // The test for an empty caption skips the unused places.
            for (size_t i = arrSuchergebnis_Akt.size() - 1; i >= 1; --i) {
                TZuletztBesuchtRec& a = arrSuchergebnis_Akt[i];
                const TZuletztBesuchtRec& b = arrSuchergebnis_Akt[i - 1];
                if (a.anzeigecaption1 == b.anzeigecaption1 && a.anzeigecaption2 == b.anzeigecaption2 &&
                    !a.anzeigecaption1.empty()) {
                    for (size_t j = i; j + 1 < arrSuchergebnis_Akt.size(); ++j)
                        arrSuchergebnis_Akt[j] = arrSuchergebnis_Akt[j + 1];
                    arrSuchergebnis_Akt.back() = {};
                }
            }
            ssuchergebnis_Akt = ItemText(arrSuchergebnis_Akt, true);
        }
        // Filing rule of the functions and further settings.
        // The first entry of a group (number and area) or of a function (area and caption).
        using TIndex = std::unordered_map<String, size_t, TTextHash, std::equal_to<>>;
        const String eigenesModul = IntToStr(Integer(ModulIndex));
        String schluessel;
        // Files a line under its key or adds v to the entry already there. A group with number 12
        // in area 5 has the key "g|12|5", a function "Drucken" in the same area "f|5|Drucken". The
        // prefix keeps the two kinds apart within the same map.
        auto ablegen = [&](std::vector<TTrefferV>& t, TIndex& index, const std::vector<StringView>& w, Integer v) {
            Integer n = st.StrToInt_(FeldV(w, 3));
            StringView a = FeldV(w, 1);
            Integer s = n == -1 ? st.StrToInt_(FeldV(w, 5)) : 0;
            StringView c = n == -1 ? FeldV(w, 6) : StringView();
            schluessel.assign(n >= 0 ? u"g|" : u"f|");
            if (n >= 0) {
                HaengeZahlAn(schluessel, n);
                schluessel += u'|';
                schluessel += a;
            } else {
                schluessel += a;
                schluessel += u'|';
                schluessel += c;
            }
            // Functions whose field 5 is not above 0 are never merged; each of their lines stays
            // an entry of its own.
            if (n >= 0 || s > 0)
                if (auto it = index.find(StringView(schluessel)); it != index.end()) {
                    t[it->second].punkte += v;
                    return;
                }
            // Groups of the window's own area are left out, since section 1 already covers the
            // current panel. Functions of the own area are kept.
            if (a != eigenesModul || n == -1) {
                // Must come before push_back, because t.size() is then exactly the position of the
                // new entry. try_emplace leaves an existing first entry untouched.
                if (n >= 0 || n == -1) index.try_emplace(schluessel, t.size());
                // Only views are stored. The lines of the list and the texts in halter must stay
                // unchanged until Beste has copied the chosen hits.
                t.push_back({v, n, {FeldV(w, 4), a, FeldV(w, 2), FeldV(w, 5), FeldV(w, 6)}});
            }
        };
        // Turns a hit into the record that is shown and opened. A negative number marks a
        // function, with its caption first and the area second; for a setting the area comes first
        // and the group caption second.
        auto satz = [&](const TTreffer& x, TZuletztBesuchtRec& r) {
            r.grknr = st.StrToInt_(x.f[0]);
            r.modulnr = enumHauptModul(st.StrToInt_(x.f[2]));
            r.grkcaption = x.f[1];
            r.modulcaption = x.f[3];
            if (r.grknr < 0) {
                r.anzeigecaption1 = OhneQuotes(x.f[5]);
                r.anzeigecaption2 = OhneQuotes(x.f[3]);
                r.fktnr = st.StrToInt_(x.f[4]);
                r.fktcaption = x.f[5];
                r.haupt = !r.fktcaption.empty() && r.fktcaption[0] == u'#';
                r.anzeigebildname = u"weitere\\play_start_";
            } else {
                r.anzeigecaption1 = OhneQuotes(x.f[3]);
                // The bold part of a group caption becomes a prefix: "<b>Anzeige</b>Farben" is
                // shown as "Anzeige: Farben".
                String c = OhneQuotes(st.strErsetze(st.strErsetze(x.f[1], u"<b>", u""), u"</b>", u": "));
                r.anzeigecaption2 = c.empty() ? Uebersetze(u"Einstellungen") : c;
                r.anzeigebildname = u"weitere\\lupe-links_";
            }
        };
        // The learned hits: 1000 for the first entry whose line the file holds (the keys are made
        // only when the file has a line for this search text).
        auto bonus = [&](std::vector<TTrefferV>& t, const char16_t* marke, bool funktion) {
            if (!datei.HatZeilen(abfrage, marke)) return;
            std::vector<String> schluessel;
            std::vector<Integer> punkte;
            for (const TTrefferV& x : t) {
                Integer modul = st.StrToInt_(x.f[1]);
                // Functions are known by field 6, settings by field 4. The lines built from this
                // must equal those that OeffneSuchergebnis passes to Merke for the same record, or
                // the bonus is lost.
                const StringView cap = x.n < 0 ? x.f[4] : x.f[0];
                schluessel.push_back(funktion
                                         ? TSucheDatei::ZeileFunktion(abfrage, modul, st.StrToInt_(x.f[3]), String(cap))
                                         : TSucheDatei::ZeileWeitere(abfrage, modul, x.n, String(cap)));
                punkte.push_back(0);
            }
            datei.Bewerte(abfrage, marke, schluessel, punkte);
            for (size_t k = 0; k < t.size(); ++k) t[k].punkte += punkte[k];
        };
        // 2: functions.
        const TStringList* fkt = RechtsSucheDienste().Funktionen ? RechtsSucheDienste().Funktionen() : nullptr;
        if (gateF && fkt) {
            std::vector<TTrefferV> t;
            TIndex index;
            t.reserve(size_t(fkt->Count()));
            index.reserve(size_t(fkt->Count()));
            // Emptied once for the whole section: the stored hits may hold views into it.
            halter.clear();
            for (Integer i = 0; i < fkt->Count(); ++i) {
                try {
                    const String& zeile = (*fkt)[i];
                    GrossIn(zeile, gross);
                    Felder(st, zeile, w, halter);
                    const StringView caption = FeldV(w, 6);
                    Integer v = 0;
                    bool aus = false;
                    for (const String& x : woerter) {
                        if (x.empty()) continue;
                        size_t p = gross.find(x);
                        if (p == String::npos) continue;
                        // A word directly after "~" excludes the whole line, whatever the other
                        // words score. Only the first occurrence of each word is looked at.
                        if (p > 0 && gross[p - 1] == u'~') aus = true;
                        ++v;
                        // A second point if the caption begins with the word: LOG scores 2 on the
                        // caption "Logbuch drucken", but 1 if it occurs only elsewhere in the
                        // line.
                        if (BeginntGross(caption, x)) ++v;
                    }
                    if (!aus && v > 0) ablegen(t, index, w, v);
                } catch (const Exception& e) {
                    ProtokolliereAusnahme(u"TRechtsCtrlBasis.Suche", e.Message());
                }
            }
            bonus(t, u"::f::", true);
            const std::vector<TTreffer> beste = Beste(t, arrSuchergebnis_Funktionen.size());
            // Beste returns no more entries than the array has places. Unused places stay empty
            // from the fill at the start.
            for (size_t k = 0; k < beste.size(); ++k) satz(beste[k], arrSuchergebnis_Funktionen[k]);
            ssuchergebnis_Funktionen = ItemText(arrSuchergebnis_Funktionen, false);
        }
        // 3: further settings of the other areas.
        const TStringList* alle = RechtsSucheDienste().Einstellungen ? RechtsSucheDienste().Einstellungen() : nullptr;
        if (gateS && alle) {
            std::vector<TTrefferV> t;
            TIndex index;
            t.reserve(size_t(alle->Count()));
            index.reserve(size_t(alle->Count()));
            halter.clear();
            const std::unordered_set<StringView> gelernt = datei.ElementZeilen(abfrage);
            for (Integer i = 0; i < alle->Count(); ++i) {
                try {
                    const String& zeile = (*alle)[i];
                    Integer v = zaehle(zeile);
                    // A line learned for this search text gets 100 points and so passes the next
                    // test even if none of the words occurs in it.
                    if (gelernt.count(zeile)) v += 100;
                    if (v <= 0) continue;
                    // Split only now, because most of the cost can be saved for lines without a
                    // score.
                    Felder(st, zeile, w, halter);
                    ablegen(t, index, w, v);
                } catch (const Exception& e) {
                    ProtokolliereAusnahme(u"TRechtsCtrlBasis.Suche", e.Message());
                }
            }
            bonus(t, u"::w::", false);
            const std::vector<TTreffer> beste = Beste(t, arrSuchergebnis_Weitere.size());
            for (size_t k = 0; k < beste.size(); ++k) satz(beste[k], arrSuchergebnis_Weitere[k]);
            ssuchergebnis_Weitere = ItemText(arrSuchergebnis_Weitere, false);
        }
    }
    // Independent of the gates and of the settings panel; only the visibility of the information
    // panel decides.
    if (Form_PanelRechtsInfos && Form_PanelRechtsInfos->Visible()) SucheLexikonUndEule();
    const std::pair<String*, Integer> listen[3] = {{&ssuchergebnis_Akt, ID_KapitelBtn_Suchergebnis_akt},
                                                   {&ssuchergebnis_Funktionen, ID_KapitelBtn_Suchergebnis_Funktionen},
                                                   {&ssuchergebnis_Weitere, ID_KapitelBtn_Suchergebnis_Weitere}};
    for (const auto& [text, id] : listen) {
        UpdateElement(text);
        VisibleElementByID(id, !text->empty(), !text->empty());
    }
    ZeigeZuletztBesucht(false, true);
    if (TWinControl* unten = Form_PanelRechtsEinstellungenUntenInner)
        for (Integer k = 0; k < unten->ComponentCount(); ++k) {
            auto* c = dynamic_cast<TControl*>(unten->Components(k));
            if (!c || (!dynamic_cast<TButton*>(c) && !dynamic_cast<TSpeedButton*>(c))) continue;
            auto* gp = dynamic_cast<TGridPanel*>(c->Parent());
            // The buttons are recognised by their translated hint, so this text must match the one
            // given where they are made. The unfold button is hidden during a search and its grid
            // column set to 0 so that no gap remains; SuchergebnisOnClick brings both back.
            if (c->Hint() == Uebersetze(u"Suchergebnis aufklappen")) {
                c->SetVisible(false);
                if (gp && gp->ColumnCollection().Count() > 3) gp->ColumnCollection().Items(3)->SetValue(0);
            } else if (c->Hint() == Uebersetze(u"Sucheingabe löschen")) {
                // The button for clearing the input is only there while there is something to
                // clear; its column follows.
                c->SetVisible(!Suchfeld.empty());
                if (gp && gp->ColumnCollection().Count() > 2)
                    gp->ColumnCollection().Items(2)->SetValue(
                        c->Visible() && ownerform ? ownerform->Wert2ScreenX(25, false, eFontFaktorNo) : 0);
            }
        }
    datei.Speichere();
}

void TRechtsCtrlBasis::SucheLexikonUndEule() {
    const String text = oStrings->AnsiUpperCase(SuchText());
    // Has to come first: its result decides which page is loaded, and with the owl's answer
    // whether the topic list is shown.
    const bool lex = Lexikon().LexikonGetHTML(text);
    VisibleElementByID(ID_Ueberschrift_Lexikon, lex, false);
    if (IRechtsWebbrow* b = Form_qkWebbrowRechtsInfos) {
        b->NavigateTo(lex ? (oSetups ? oSetups->DirTemp() : String()) + u"eule.htm" : String(u"about:blank"));
        if (b->Control()) b->Control()->SetVisible(lex);
    }
    TEuleDaten d;
    d.stattabelle = stattabelle;
    const bool eule = RechtsSucheDienste().EuleGetDaten && RechtsSucheDienste().EuleGetDaten(ownerform, text, tbEule.get(), d);
    // Taken over even when the owl found nothing, so that no link of the previous search remains.
    linkeuleLog = d.LinkLog;
    linkeuleBilder = d.LinkBilder;
    linkeuleWeitere = d.LinkWeitere;
    VisibleElementByID(ID_Absatz_Eule, eule, false);
    if (ID_KapitelBtn_Lexikon > 0) {
        // The topic list is only a fallback for when neither lexicon nor owl has an answer. Both
        // elements belong together and must be switched alike.
        VisibleElementByID(ID_KapitelBtn_Lexikon, !lex && !eule, false);
        VisibleElementByID(ID_KapitelBtn_Lexikon - 3, !lex && !eule, false);
    }
    VisibleElementByID(ID_Absatz_Lexikon, !eule, false);
    if (eule && d.bild) DatenInForm(tbEule.get());
    VisibleElementByID(ID_Image_Eule, eule && d.bild, false);
    if (eule) {
        // The texts are set before their elements are shown below; without a hit they are left
        // alone, as the elements are hidden then.
        ChangeCaption(ID_Label_Eule, d.Text, false);
        ChangeCaption(ID_Ueberschrift_Eule, d.Ueberschrift, false);
    }
    VisibleElementByID(ID_Label_Eule, eule && !d.Text.empty(), false);
    VisibleElementByID(ID_Ueberschrift_Eule, eule && !d.Ueberschrift.empty(), false);
    VisibleElementByID(ID_Link_EuleLog, eule && !linkeuleLog.empty() && d.log, false);
    VisibleElementByID(ID_Link_EuleBilder, eule && !linkeuleBilder.empty() && d.bild, false);
    if (eule && !linkeuleWeitere.empty()) ChangeCaption(ID_Link_EuleWeitere, linkeuleWeitere, false);
    VisibleElementByID(ID_Link_EuleWeitere, eule && !linkeuleWeitere.empty(), false);
    VisibleElementByID(ID_Karte_Eule, eule && d.karte, false);
    VisibleElementByID(ID_Stattabelle_Eule, eule && d.log, false);
    if (eule && d.log && stattabelle) {
        // The table's container takes the panel's width less its own margins; the table fills it.
        if (TWinControl* c = stattabelle->Parent())
            c->SetWidth(std::max<Integer>(0, mwidth - c->Margins().Left() - c->Margins().Right()));
        Statistik().ZeichneStatTabelle(stattabelle);
    }
    auto ja = [](bool b) { return String(b ? u"ja" : u"nein"); };
    // With a log and a picture but no map the report reads "LogDa:ja KarteDa:nein BildDa:ja".
    ProgrammFkt().SendeSuchabfrage(997, text, u"LogDa:" + ja(d.log) + u" KarteDa:" + ja(d.karte) + u" BildDa:" + ja(d.bild));
}

// --- opening a hit

void TRechtsCtrlBasis::SuchergebnisOnClick(TObject* Sender) {
    Integer index = -1, liste = 0;
    ListeVon(Sender, index, liste);
    // No list above the sender or no selected item: nothing is opened and the results stay
    // visible.
    if (index < 0) return;
    OeffneSuchergebnis(index, liste);
    // Runs even if OeffneSuchergebnis ended early, for example after a refused window change. The
    // texts are kept, so the chapters can be shown again without a new search.
    VisibleElementByID(ID_KapitelBtn_Suchergebnis_akt, false, false);
    VisibleElementByID(ID_KapitelBtn_Suchergebnis_Funktionen, false, false);
    VisibleElementByID(ID_KapitelBtn_Suchergebnis_Weitere, false, false);
    if (TShape* linie = Form_PanelRechtsEinstellungenUntenTrennlinie) {
        linie->SetVisible(false);
        linie->SetTop(0);
    }
    if (TWinControl* unten = Form_PanelRechtsEinstellungenUntenInner)
        for (Integer k = 0; k < unten->ComponentCount(); ++k) {
            auto* c = dynamic_cast<TControl*>(unten->Components(k));
            if (!c || (!dynamic_cast<TButton*>(c) && !dynamic_cast<TSpeedButton*>(c))) continue;
            if (c->Hint() != Uebersetze(u"Suchergebnis aufklappen")) continue;
            // With the results hidden, the unfold button and its column return; Suche had removed
            // them.
            c->SetVisible(true);
            if (auto* gp = dynamic_cast<TGridPanel*>(c->Parent()); gp && gp->ColumnCollection().Count() > 3)
                gp->ColumnCollection().Items(3)->SetValue(ownerform ? ownerform->Wert2ScreenX(20, false, eFontFaktorNo) : 20);
        }
    ZeigeZuletztBesucht(false, true);
}

void TRechtsCtrlBasis::ZuletztBesuchtOnClick(TObject* Sender) {
    Integer index = -1, liste = 0;
    ListeVon(Sender, index, liste);
    if (index < 0) return;
    // The list is always the recent settings here, so the number found by ListeVon is not needed.
    OeffneSuchergebnis(index, 2);
    ZeigeZuletztBesucht(false, true);
}

void TRechtsCtrlBasis::LexikonThemaOnClick(TObject* Sender) {
    Integer index = -1, liste = 0;
    ListeVon(Sender, index, liste);
    std::vector<String> themen = KommaListe(sLexikon);
    // The list was filled from the same text, so index and topic agree. The check also catches -1
    // from a click outside an item.
    if (index >= 0 && index < Integer(themen.size())) ProgrammFkt().ZeigeGlossan(themen[size_t(index)]);
}

void TRechtsCtrlBasis::ListeVon(TObject* Sender, Integer& index, Integer& liste) {
    index = -1;
    liste = 0;
    // The sender may be a control inside an item, so the parents are climbed until a TControlList
    // is met. Its hint holds the list number. If none is found, -1 and 0 remain.
    for (auto* c = dynamic_cast<TControl*>(Sender); c; c = c->Parent())
        if (auto* cl = dynamic_cast<TControlList*>(c)) {
            index = cl->ItemIndex();
            liste = oStrings->StrToInt_(cl->Hint());
            return;
        }
}

void TRechtsCtrlBasis::OeffneSuchergebnis(Integer Index, Integer Liste) {
    TZuletztBesuchtRec r;
    // Generic, so that it works for arrays of different types or sizes. An index out of range
    // leaves r empty.
    auto hole = [&](const auto& a) {
        if (Index >= 0 && Index < Integer(a.size())) r = a[size_t(Index)];
    };
    if (Liste == 1) hole(arrSuchergebnis_Akt);
    if (Liste == 2) hole(arrZuletztBesucht);
    if (Liste == 3) hole(arrSuchergebnis_Funktionen);
    if (Liste == 4) hole(arrSuchergebnis_Weitere);
    TSucheDatei datei(TSucheDatei::Standardname());
    datei.Lade();
    Suchfeld = SuchText();
    const String abfrage = TSucheDatei::Schluessel(Suchfeld);
    // Writes the file on every return below. It is declared after `datei` and so runs before that
    // object is destroyed.
    struct Speichern {
        TSucheDatei& d;
        ~Speichern() { d.Speichere(); }
    } speichern{datei};
    auto frage = [&](const char16_t* ueberschrift) {
        return Messages().qkJaNeinFrage(Uebersetze(u"Fensterwechsel"), Uebersetze(ueberschrift),
                                        Uebersetze(u"Fensterwechsel zu") + u" \"" + r.modulcaption + u"\" ?", true);
    };
    // Opens the target from a timer, so that this click handler can finish first. The record is
    // copied because a new search may refill the arrays before the timer fires.
    auto spaeter = [&] {
        if (!TimerSuchergebnis_alle) {
            TimerSuchergebnis_alle = std::make_unique<TTimer>(nullptr);
            TimerSuchergebnis_alle->SetInterval(1);
            TimerSuchergebnis_alle->OnTimer = [this](TObject* o) { TimerSuchergebnisAlleTimer(o); };
        }
        TimerSuchergebnis_alleRec = r;
        TimerSuchergebnis_alle->SetEnabled(true);
    };
    if (Liste == 3) {
        // Remembered before the question, so the choice counts for later searches even if the
        // window change is then refused.
        datei.Merke(abfrage, u"::f::", TSucheDatei::ZeileFunktion(abfrage, Integer(r.modulnr), r.fktnr, r.fktcaption));
        if (r.modulnr != ModulIndex && !frage(u"Funktion starten")) return;
        spaeter();
        return;
    }
    if (Liste == 4) {
        datei.Merke(abfrage, u"::w::", TSucheDatei::ZeileWeitere(abfrage, Integer(r.modulnr), r.grknr, r.grkcaption));
        // The question comes only for a setting in another area; an entry with a negative number
        // is opened without asking.
        if (r.modulnr != ModulIndex && r.grknr >= 0 && !frage(u"Einstellungen öffnen")) return;
        spaeter();
        return;
    }
    if (r.anzeigecaption_alt.empty()) return;
    // g is the group and k the chapter to open; -1 means not found.
    Integer g = -1, k = -1;
    // The nearest group at or before i. 0 if there is none, and then no group is opened below.
    auto gruppeVor = [&](Integer i) {
        for (Integer j = i; j >= 0; --j)
            if (arr[j].Feldattribut == eRechtsCtrlGruppe) return j;
        return Integer(0);
    };
    // The stored number is used only if it still points to a group or a chapter. After the panel
    // has changed it may point to another kind of element; then the caption decides.
    if (GueltigeID(r.grknr) && r.grknr > 0) {
        if (arr[r.grknr].Feldattribut == eRechtsCtrlGruppe) {
            g = r.grknr;
        } else if (arr[r.grknr].Feldattribut == eRechtsCtrlKapitel) {
            k = r.grknr;
            g = gruppeVor(k);
        }
    }
    if (g < 0 && k < 0) {
        const String such = oStrings->AnsiUpperCase(r.grkcaption);
        // Compares without case and bold marks, starting at index 1; the first group or chapter
        // with this caption wins.
        for (Integer i = 1; i < Integer(arr.size()); ++i) {
            bool gleich = oStrings->AnsiUpperCase(OhneFett(arr[i].Caption)) == such;
            if (!gleich) continue;
            if (arr[i].Feldattribut == eRechtsCtrlGruppe) {
                g = i;
                break;
            }
            if (arr[i].Feldattribut == eRechtsCtrlKapitel) {
                k = i;
                g = gruppeVor(i);
                break;
            }
        }
    }
    if (g < 0 && k < 0) {
        Messages().qkHinweis(Uebersetze(u"Einstellungen"), Uebersetze(u"Das Thema wurde nicht gefunden."),
                             Uebersetze(u"Wahrscheinlich wurde das Thema bei einem Programmupdate umbenannt und ist "
                                        u"unter einer leicht geänderten Bezeichnung bei den Einstellungen weiterhin "
                                        u"vorhanden."),
                             false);
        return;
    }
    // Remembered only once the target has been found, so an entry that no longer exists gains no
    // points.
    datei.Merke(abfrage, u"::e::", TSucheDatei::ZeileEinstellung(abfrage, r.grkcaption));
    ProgrammFkt().SendeSuchabfrage(998, SuchText(), r.grkcaption);
    if (k >= 0) {
        // The lock is taken only if none is held, and `hier` is true only if that succeeded. Frei
        // therefore never releases a lock taken elsewhere.
        const bool hier = !panelrechtslocked && Form_SplitViewRechtsInner &&
                          (panelrechtslocked = ScreenSS().Lockwindow(Form_SplitViewRechtsInner,
                                                                    u"TRechtsCtrlBasis.OeffneSuchergebnis"));
        struct Frei {
            TRechtsCtrlBasis* p;
            bool hier;
            ~Frei() {
                if (!hier) return;
                ScreenSS().Unlockwindow(p->Form_SplitViewRechtsInner, u"TRechtsCtrlBasis.OeffneSuchergebnis");
                p->panelrechtslocked = false;
            }
        } frei{this, hier};
        // The two calls count differently: for a group at 10 and its chapter at 14 they get 9 and
        // 15. The group is opened before its chapter.
        if (g > 0) OeffneGruppeManuell(g - 1);
        // KapitelEinAus toggles, so a chapter that is already open ("auf") must be left alone or
        // it would close.
        if (k + 1 < Integer(arr.size()) && arr[k].Zusatz != u"auf") KapitelEinAus(k + 1);
    } else if (g > 0) {
        OeffneGruppeManuell(g - 1);
    }
}

void TRechtsCtrlBasis::TimerSuchergebnisAlleTimer(TObject*) {
    // Switched off first, so that the timer can't fire again while the module is being opened.
    if (TimerSuchergebnis_alle) TimerSuchergebnis_alle->SetEnabled(false);
    // A copy, because another click may overwrite the member while the module is being opened.
    const TZuletztBesuchtRec r = TimerSuchergebnis_alleRec;
    const bool funktion = r.grknr < 0;
    ProgrammFkt().SendeSuchabfrage(funktion ? 1000 : 999, SuchText(),
                                   r.modulcaption + u": " + (funktion ? r.fktcaption : r.grkcaption));
    // A function number of -1 tells the service that a setting is meant; the caption is then that
    // of the group.
    if (RechtsSucheDienste().OeffneModul)
        RechtsSucheDienste().OeffneModul(r.modulnr, funktion ? r.fktnr : -1, funktion ? r.fktcaption : r.grkcaption);
}
