// The built-in pictures, drawn from their names. A name is split into its function word (the
// motif), its colour words ("weiss", "dgrau", "nachtblau" …), its size and its state or variant
// ("g" greyed, "_n_mo" button at rest with the mouse over it, "Hell"/"Dunkel"/"Nacht" …).
#include "ui/widgets/bild_motive.h"

#include "platform/gfx/bitmap32.h"
#include "platform/rtl/sysutils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kv::detail {

namespace {

// ---------------------------------------------------------------------------------------------
// Colours of the pictures (TColor32, 0xAARRGGBB)

constexpr TColor32 kBlau = 0xFF0A6AAE, kBlauHell = 0xFF2F86D0, kBlauDunkel = 0xFF08508A;
// kGrauG is the colour MaleBild sets last, for names with the grey flag, so it overrides a colour
// word, white and blue. kGrau is what LEDs and strokes fall back to when their name holds no
// colour word.
constexpr TColor32 kSymbol = 0xFF3C3C3C, kGrau = 0xFF808080, kGrauG = 0xFFA8A8A8;

// farbe must not be 0, because FarbeAus returns 0 for "no colour word" and its callers test the
// result as a truth value. The word has to be in lower case, since the names are lowered before
// the search.
struct FarbWort {
    const char16_t* wort;
    TColor32 farbe;
};
// Longer words first, so that "hgrau" is not read as "grau".
const FarbWort kFarben[] = {
    {u"kontrasthblaustark", 0xFF6F95FF}, {u"kontrasthblau", 0xFFB7C9FF}, {u"kontrastdblau", 0xFF001555},
    {u"kontrastblau", 0xFF001555},       {u"kontrastorange", 0xFFFF7301}, {u"nachtblau", 0xFF6D9CC6},
    {u"nachtgold", 0xFFD6A85B},          {u"menueblau", 0xFF2B78C5},     {u"menuegruen", 0xFF32A852},
    {u"dunkelgruen", 0xFF1B7A2F},        {u"hellgruen", 0xFF7AD35A},     {u"mittelgrau", 0xFF909090},
    {u"hellgrau", 0xFFC8C8C8},           {u"hgruen", 0xFF7AD35A},        {u"kvblau", kBlau},
    {u"dblau", 0xFF0B2E5A},              {u"dgrau", 0xFF505050},         {u"hgrau", 0xFFC8C8C8},
    {u"schwarz", 0xFF1E1E1E},            {u"weiss", 0xFFFFFFFF},         {u"gruen", 0xFF2EA043},
    {u"grau", kGrau},                    {u"blau", kBlau},               {u"gelb", 0xFFF2C200},
    {u"rot", 0xFFD83B2E},                {u"orange", 0xFFFF8C1A},        {u"nacht", 0xFFB8C4D6},
    {u"dunkel", 0xFF404040},             {u"bunt", 0xFF1E88E5},          {u"farbig", 0xFF1E88E5},
};

// Lowers A to Z only; umlauts and other letters stay as they are. That is enough here, because the
// words in the tables are plain ASCII. Every name has to pass through this before it is compared
// with them.
String Klein(const String& s) {
    String r = s;
    for (Char& c : r)
        if (c >= u'A' && c <= u'Z') c = Char(c - u'A' + u'a');
    return r;
}

// The size test comes first because s.size() - e.size() is unsigned and would wrap round for a
// text shorter than the ending.
bool EndetMit(const String& s, StringView e) { return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0; }
bool BeginntMit(const String& s, StringView e) { return s.size() >= e.size() && s.compare(0, e.size(), e) == 0; }
bool Enthaelt(const String& s, StringView e) { return s.find(e) != String::npos; }

// The first colour word in the text (none: 0).
TColor32 FarbeAus(const String& klein) {
    // npos is the largest size_t, so the first word found beats this start value without a case of
    // its own.
    size_t best = String::npos;
    TColor32 farbe = 0;
    size_t laenge = 0;
    for (const FarbWort& f : kFarben) {
        const size_t p = klein.find(f.wort);
        if (p == String::npos) continue;
        const size_t l = std::char_traits<char16_t>::length(f.wort);
        // The earliest position wins, and at the same position the longer word. In "hgrau" the
        // word "hgrau" is found at 0 and "grau" at 1, so the first is taken; in "dunkelgruen" both
        // "dunkel" and "dunkelgruen" start at 0 and the length decides, 11 against 6. With this
        // rule the result does not hang on the order of the table.
        if (p < best || (p == best && l > laenge)) {
            best = p;
            farbe = f.farbe;
            laenge = l;
        }
    }
    return farbe;
}

// ---------------------------------------------------------------------------------------------
// Motifs

enum enumForm : Byte {
    eFormGlyphe,     // a glyph of the icon font
    eFormLED,        // a lit dot
    eFormStrich,     // a short thick stroke
    eFormTaste,      // a key cap with the text
    eFormFlaeche,    // a button face without symbol
};

// For the drawn forms (LED, stroke, key cap, bare face) glyphe is 0. The text is set only for
// eFormTaste, and MaleBild uses it there without a null test, so a new key cap entry needs its
// text.
struct Motiv {
    const char16_t* wort;  // lower case
    Char glyphe;
    enumForm form = eFormGlyphe;
    const char16_t* text = nullptr;
};

// Function words of the image controls and the image collection, matched at the start of the
// name's base (the longest word wins).
const Motiv kMotive[] = {
    // button icons
    {u"abbrechen", 0xE5CD}, {u"abbruch", 0xE5CD}, {u"aendern", 0xE3C9}, {u"aktivieren", 0xE8AC},
    {u"anfasserl", 0xF1E6}, {u"anfassero", 0xF1E0}, {u"anfasserr", 0xF1DF}, {u"anfasseru", 0xF1E3},
    {u"archiv", 0xE149}, {u"auswahlblau", 0xE9B7}, {u"auswahlrotalle", 0xE877}, {u"auswahlfilter", 0xEF4F},
    {u"austausch", 0xE8D4}, {u"autorestore", 0xE863}, {u"award", 0xEA23}, {u"backup", 0xE864},
    {u"close", 0xE5CD}, {u"checkeine", 0xE834}, {u"checkmehrere", 0xE9B7}, {u"checkminus", 0xE909},
    {u"dateisuchen", 0xE880}, {u"datenabgleich", 0xE627}, {u"diagramm", 0xE26B}, {u"dnlog", 0xE2C0},
    {u"docoeffnen", 0xEAF3}, {u"doc", 0xE873}, {u"druckvorschau", 0xF1C5}, {u"drucken", 0xE8AD},
    {u"druck", 0xE8AD}, {u"eqslfotobox", 0xE413}, {u"exportemail", 0xF187}, {u"export", 0xF09B},
    {u"f11", 0, eFormTaste, u"F11"}, {u"f8", 0, eFormTaste, u"F8"}, {u"favorit_mit_rand", 0xE83A},
    {u"favorit", 0xE838}, {u"globus", 0xE80B}, {u"hakenkeiner", 0xE835}, {u"haken", 0xE5CA},
    {u"hilfe", 0xE887}, {u"hinzufuegen", 0xE145}, {u"history", 0xE889}, {u"home", 0xE88A},
    {u"html", 0xE86F}, {u"import", 0xF090}, {u"infoblatt", 0xEF42}, {u"info", 0xE88E},
    {u"internet", 0xE894}, {u"kalenderklein", 0xE878}, {u"kalendermonat", 0xEFE7},
    {u"kalenderwoche", 0xEFE8}, {u"kalendertag", 0xE936}, {u"kalender", 0xE878}, {u"karteeu", 0xE55B},
    {u"kartewelt", 0xE80B}, {u"kopie", 0xE14D}, {u"labeldesigner", 0xF10A}, {u"labeldruck", 0xE555},
    {u"leeren", 0xE0B8}, {u"lex", 0xEA19}, {u"listeneu", 0xE03B}, {u"liste", 0xE896},
    {u"loeschen", 0xE872}, {u"markieren", 0xE834}, {u"mehr", 0xE5D3}, {u"nachlinks", 0xE5CB}, {u"nachrechts", 0xE5CC},
    {u"netzwerk", 0xEB2F}, {u"neu", 0xE89C}, {u"notiz", 0xF1FC}, {u"oeffnen", 0xE2C8}, {u"ok", 0xE5CA},
    {u"optionen", 0xE429}, {u"ordnersuchen", 0xE2C8}, {u"papierkorb", 0xE872}, {u"pfeilschwarz", 0xE5DF},
    {u"playgruen", 0xE037}, {u"play_start", 0xE037}, {u"play_pause", 0xE034}, {u"play", 0xE037},
    {u"pause", 0xE034}, {u"pressed", 0, eFormFlaeche}, {u"qsleingangr", 0xE168}, {u"qsleingangs", 0xEF5F},
    {u"qslvaendern", 0xE3C9}, {u"qslvansicht", 0xE8F4}, {u"qslvausgruppe", 0xE15C},
    {u"qslvgruppeneu", 0xE2CC}, {u"qslvingruppe", 0xE147}, {u"qslvloeschen", 0xE872},
    {u"qslvneu", 0xE43E}, {u"qslvslide", 0xE41B}, {u"qsl", 0xE0D0}, {u"reseto", 0xF053},
    {u"reset", 0xF053}, {u"restore", 0xE8BA}, {u"rundeabmelden", 0xEF66}, {u"rundeaendern", 0xE7EF},
    {u"rundealleabmelden", 0xE7AD}, {u"rundeneu", 0xE7F0}, {u"sat", 0xEB3A}, {u"senden", 0xE163},
    {u"setup", 0xE8B8}, {u"slide", 0xE41B}, {u"spalten", 0xE8EC}, {u"speichernunter", 0xEB60},
    {u"speichern", 0xE161}, {u"staterweitert", 0xF092}, {u"stattabelle", 0xE265}, {u"start", 0xE037},
    {u"stop", 0xE047}, {u"strich", 0, eFormStrich}, {u"suche", 0xE8B6}, {u"sync", 0xE627},
    {u"uebernahme", 0xE890}, {u"uhr", 0xE8B5}, {u"vor", 0xE044}, {u"weiterefunktionen", 0xE5D3},
    {u"weiter", 0xE5C8}, {u"web", 0xE894}, {u"zeichenfl", 0xE3C6}, {u"zoom_in", 0xE8FF},
    {u"zoom_out", 0xE900}, {u"zoom-plus", 0xE147}, {u"zoom-minus", 0xE15C}, {u"zoom", 0xE8FF},
    {u"zurueck", 0xE5C4}, {u"zur", 0xE045}, {u"leuchtpunkt", 0, eFormLED}, {u"led_", 0, eFormLED},
    {u"lupe", 0xE8B6},
    // main-window tiles
    {u"abgleich", 0xE627}, {u"diplom", 0xEA3F}, {u"dxcluster", 0xEBBA}, {u"email", 0xE0BE},
    {u"etiketten", 0xE892}, {u"karten", 0xE55B}, {u"lexikon", 0xEA19}, {u"logcheck", 0xF0C5},
    {u"qslkarten", 0xE0D0}, {u"qsoqsl", 0xE745}, {u"statistik", 0xE26B}, {u"stat", 0xE26B},
    {u"update", 0xE62A},
    // atlas tool bar
    {u"call", 0xF106}, {u"dxcc", 0xE80B}, {u"iota", 0xEB3E}, {u"lh", 0xE518}, {u"loc", 0xE55C},
    {u"ortedl", 0xE0C8}, {u"ortew", 0xE55F}, {u"prefix", 0xE9EF},
    // label windows
    {u"bearbeiten", 0xE3C9}, {u"erstellen", 0xE89C}, {u"zusatzfunktionen", 0xE87B},
    // image collection
    {u"pfeil_normal_links", 0xE5CB}, {u"pfeil_normal_oben", 0xE5CE}, {u"pfeil_normal_rechts", 0xE5CC},
    {u"pfeil_normal-fett_links", 0xE5E0}, {u"pfeil_normal-fett_rechts", 0xE5E1},
    {u"pfeil_nav_links", 0xE5C4}, {u"pfeil_nav_oben", 0xE5D8}, {u"pfeil_nav_rechts", 0xE5C8},
    {u"pfeil_nav_unten", 0xE5DB}, {u"doppelpfeil", 0xEA50}, {u"brow_bottom", 0xE258}, {u"brow_top", 0xE25A},
    {u"brow_max", 0xE5D0}, {u"brow_normal", 0xE5D1}, {u"brow_sortierung", 0xE164},
    {u"browlayouticons", 0xE9B0}, {u"browlayoutkurz", 0xE8E9}, {u"browlayoutliste", 0xE8EF},
    {u"browlayouttabelle", 0xF101}, {u"browsortierung", 0xE164}, {u"schliessen", 0xE5CD},
    {u"buddy", 0xE7FD}, {u"stift", 0xE3C9}, {u"schritt_ok", 0xE86C}, {u"ds_auto", 0xE863},
    {u"ds_backup", 0xE864}, {u"ds_restore", 0xE8BA}, {u"stern", 0xE838}, {u"kontrast", 0xEB37},
    {u"rechtseinstellungen", 0xE8B8}, {u"rechtshilfe", 0xE887}, {u"rechtsinfo", 0xE88E},
    {u"zahnrad", 0xE8B8}, {u"rechts_letzteeinstellungen", 0xE889}, {u"rechts_plus", 0xE145},
    {u"option3strich", 0xE5D2}, {u"start-weitere", 0xE5C3}, {u"start-lex", 0xEA19},
    {u"start-zarador", 0xEA3F}, {u"start-qsl", 0xE0D0}, {u"start-sat", 0xEB3A}, {u"start-karten", 0xE55B},
    {u"start-stat", 0xE26B}, {u"start-lc", 0xF0C5}, {u"start-qso", 0xE745}, {u"start-beenden", 0xE8AC},
    {u"hauptmenue_alt_cluster", 0xEBBA}, {u"hauptmenue_alt_karten", 0xE55B}, {u"hauptmenue_alt_lc", 0xF0C5},
    {u"hauptmenue_alt_qso", 0xE745}, {u"hauptmenue_alt_stat", 0xE26B}, {u"hauptmenue_alt_kal", 0xE878},
    {u"hauptmenue_alt_lex", 0xEA19}, {u"hauptmenue_alt_qsl", 0xE0D0}, {u"hauptmenue_alt_sat", 0xEB3A},
    {u"caption-baken", 0xE1E2}, {u"caption-chat", 0xE0B7}, {u"caption-contest", 0xEA23},
    {u"caption-datenabgleich", 0xE627}, {u"caption-dateneditor", 0xF8EE}, {u"caption-diplom", 0xEA3F},
    {u"caption-dx-alarm", 0xE7F4}, {u"caption-liste", 0xE896}, {u"caption-zuvuzev", 0xE0BA},
    {u"caption-logcheck", 0xF0C5}, {u"caption-qso-foto", 0xE412}, {u"caption-satelliten", 0xEB3A},
    {u"caption-statistik", 0xE26B}, {u"caption-update", 0xE62A}, {u"caption-labelneu", 0xE609},
    {u"caption-labelliste", 0xE0EE}, {u"caption-label", 0xE892}, {u"caption-vorlagen", 0xE871},
    {u"caption-bibliothek", 0xE02F}, {u"caption-drucken", 0xE8AD}, {u"webbrow-setup", 0xE8B8},
    {u"webbrow-edit", 0xE3C9}, {u"webbrow-zoom", 0xE8FF}, {u"webbrow-reset", 0xE5D5},
    {u"webbrow-vorwaerts", 0xE5C8}, {u"webbrow-zurueck", 0xE5C4}, {u"karte-zoomdetails", 0xEB2D},
    {u"karte-zoomwelt", 0xE80B}, {u"karte-zoomminus", 0xE900}, {u"karte-zoomplus", 0xE8FF},
    {u"logcheck-komfortsuche", 0xF02F}, {u"links_email", 0xE0BE}, {u"links_etiketten", 0xE892},
    {u"links_karten", 0xE55B}, {u"links_symbole", 0xE574}, {u"lekleincluster", 0xEBBA},
    {u"lekleinflagge", 0xE153}, {u"lekleinkarte", 0xE55B}, {u"lekleinsat", 0xEB3A}, {u"lehilfe", 0xE887},
    {u"leinfo", 0xE88E}, {u"lekarte", 0xE55B}, {u"leoptionen", 0xE429}, {u"leqsl", 0xE0D0},
    {u"lereset", 0xF053}, {u"lesat", 0xEB3A}, {u"lespeichern", 0xE161}, {u"lestartseite", 0xE88A},
    {u"lestat", 0xE26B}, {u"leutc", 0xE8B5}, {u"leweitere", 0xE5D3},
};

// Returns a pointer into the static table, which the caller must not free, or null when no word
// fits; an empty base fits none. Callers have to handle null: MaleBild draws a letter tile,
// MaleSammlungsBild takes a substitute glyph.
const Motiv* MotivFuer(const String& basis) {
    const Motiv* best = nullptr;
    size_t laenge = 0;
    for (const Motiv& m : kMotive) {
        const size_t l = std::char_traits<char16_t>::length(m.wort);
        // The length is compared first, so a text comparison is made only for words that could
        // improve the result. "druckvorschau" matches "druck" with 5 letters and "druckvorschau"
        // with 13, and the longer one stays whatever the order of the entries. Of two equal words
        // the earlier entry would win.
        if (l > laenge && BeginntMit(basis, StringView(m.wort, l))) {
            best = &m;
            laenge = l;
        }
    }
    return best;
}

// Glyphs of the numbered small icons, by number.
const Char kNummeriert[] = {0xE5CA, 0xE5CD, 0xE145, 0xE15B, 0xE3C9, 0xE872, 0xE8B6, 0xE88E, 0xE887, 0xE8B8,
                            0xE5C4, 0xE5C8, 0xE5CE, 0xE5CF, 0xE838, 0xE161, 0xE8AD, 0xE0BE, 0xE55B, 0xE878,
                            0xE8B5, 0xE627, 0xE864, 0xE26B, 0xE80B, 0xE896, 0xE0D0, 0xEB3A, 0xE7FD, 0xE153,
                            0xE5D5, 0xE14D, 0xE2C8, 0xEBBA, 0xE7F4, 0xE8FF, 0xE900, 0xE037, 0xE047, 0xE034,
                            0xE8F4, 0xE89C, 0xE5D3, 0xE0C8, 0xE86C, 0xE8AC, 0xE1E2, 0xEA23};

// ---------------------------------------------------------------------------------------------
// Drawing on 32-bit bitmaps

// A transparent 32-bit bitmap that blends what is drawn on it by the alphas of both sides, so
// translucent strokes on transparent pixels keep their own colour.
TBitmap32 Leinwand(Integer w, Integer h) {
    // The merge mode is set here once, so the helpers below can lay several translucent shapes
    // over each other without setting it themselves.
    TBitmap32 b(w, h);
    b.SetCombineMode(cmMerge);
    b.Clear(clTransparent32);
    return b;
}

// Fills the outline given by the points, with smoothed edges. The points run round the figure
// once, without repeating the first at the end; the fill closes the last gap. Circles, rounded
// rectangles and the diagonal bands all go through here.
void Fuellfigur(TBitmap32& b, const std::vector<TFloatPoint>& punkte, TColor32 farbe) {
    TPolygon32 p;
    p.SetAntialiased(true);
    p.SetAntialiasMode(am8times);
    for (const TFloatPoint& q : punkte) p.Add(FixedPoint(q.X, q.Y));
    p.DrawFill(b, farbe);
}

std::vector<TFloatPoint> RundesRechteckPunkte(float x, float y, float w, float h, float r) {
    // A radius above half a side would make the corner arcs overlap. A 20 by 10 rectangle with r =
    // 8 is therefore drawn with r = 5, which gives round ends.
    r = std::min({r, w / 2, h / 2});
    std::vector<TFloatPoint> p;
    // The corner centres are listed as top right, bottom right, bottom left, top left, and the
    // start angles match that order. As y grows downwards, rising angles run clockwise, so the
    // four arcs join into one outline. Changing one array without the others would make the
    // outline cross itself.
    const float cx[4] = {x + w - r, x + w - r, x + r, x + r}, cy[4] = {y + r, y + h - r, y + h - r, y + r};
    const float start[4] = {-90, 0, 90, 180};
    for (int e = 0; e < 4; ++e)
        for (int i = 0; i <= 8; ++i) {
            // Each corner is a quarter turn in 8 steps of 11.25 degrees, 9 points with both ends,
            // so the whole outline has 36 points. The straight sides need no points of their own.
            const float a = (start[e] + 90.0f * i / 8) * 3.14159265f / 180.0f;
            p.push_back({cx[e] + r * std::cos(a), cy[e] + r * std::sin(a)});
        }
    return p;
}

void RundesRechteck(TBitmap32& b, float x, float y, float w, float h, float r, TColor32 farbe) {
    Fuellfigur(b, RundesRechteckPunkte(x, y, w, h, r), farbe);
}

void Kreis(TBitmap32& b, float cx, float cy, float r, TColor32 farbe) {
    std::vector<TFloatPoint> p;
    // The circle is a polygon of 48 corners, 7.5 degrees apart. The loop stops before 48, since
    // that angle would give the first point again.
    for (int i = 0; i < 48; ++i) {
        const float a = i * 2 * 3.14159265f / 48;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    Fuellfigur(b, p, farbe);
}

// The glyph centred in r, its height that of r.
void Glyphe(TBitmap32& b, Char code, TColor32 farbe, const TRect& r) {
    // Code 0 is the tables' mark for "no symbol", so it draws nothing.
    if (!code || r.IsEmpty()) return;
    b.Font().SetName(kBildSymbolschrift);
    // In the manner of VCL fonts, a negative height means the height of the characters themselves,
    // not that of the line with its extra space.
    b.Font().SetHeight(-r.Height());
    b.Font().SetStyle(0);
    const String t(1, code);
    // The extent depends on the font, so it can be measured only after name, height and style are
    // set. The differences below may be negative when the symbol is larger than r; it then sticks
    // out evenly on both sides.
    const TSize s = b.TextExtent(t);
    b.RenderText(r.Left + (r.Width() - s.cx) / 2, r.Top + (r.Height() - s.cy) / 2, t, 1, farbe);
}

// Sets name, height and style in full at each call, because the bitmap has one font that Glyphe
// changes too; Logo calls both on the same bitmap. The text is centred in r but neither wrapped
// nor cut.
void Text(TBitmap32& b, const String& t, TColor32 farbe, const TRect& r, Integer hoehe, bool fett) {
    b.Font().SetName(u"DejaVu Sans");
    b.Font().SetHeight(-hoehe);
    b.Font().SetStyle(fett ? TFontStyles(fsBold) : TFontStyles(0));
    const TSize s = b.TextExtent(t);
    b.RenderText(r.Left + (r.Width() - s.cx) / 2, r.Top + (r.Height() - s.cy) / 2, t, 1, farbe);
}

TColor32 Mische(TColor32 a, TColor32 b, float t) {
    auto k = [&](int sh) {
        const int x = (a >> sh) & 0xFF, y = (b >> sh) & 0xFF;
        return TColor32(std::clamp(int(std::lround(x + (y - x) * t)), 0, 255)) << sh;
    };
    return k(24) | k(16) | k(8) | k(0);
}

// A vertical gradient with soft diagonal bands and a glow: the stand-in of photos and backgrounds.
void Hintergrund(TBitmap32& b, TColor32 oben, TColor32 unten, Integer baender, bool glanz) {
    const Integer W = b.Width(), H = b.Height();
    // The last row gets exactly the lower colour because the divisor is H - 1; a picture one row
    // high would divide by zero and takes the upper colour instead.
    for (Integer y = 0; y < H; ++y) b.HorzLineS(0, y, W - 1, Mische(oben, unten, H > 1 ? float(y) / (H - 1) : 0));
    for (Integer i = 0; i < baender; ++i) {
        // Each band starts 22 percent of the width after the one before and leans left by 0.9 of
        // the height on its way down. At 800 by 500 the first runs from x = 120 at the top to x =
        // -330 at the bottom; parts outside the picture are simply not seen.
        const float x0 = W * (0.15f + 0.22f * i), d = H * 0.9f;
        Fuellfigur(b, {{x0, 0}, {x0 + W * 0.08f, 0}, {x0 + W * 0.08f - d, float(H)}, {x0 - d, float(H)}},
                   SetAlpha(0xFFFFFFFF, 14));
    }
    if (glanz) Kreis(b, W * 0.78f, H * 0.3f, H * 0.45f, SetAlpha(0xFFFFFFFF, 22));
}

// Overlay pictures: transparent, with faint arcs like radio waves.
void Ueberlagerung(TBitmap32& b, Byte alpha, bool balken) {
    b.Clear(clTransparent32);
    const Integer W = b.Width(), H = b.Height();
    if (balken) {
        // The bars start at H * (2 + 3i) / 17, so five of them spread evenly over the height. With
        // H = 270 they start at 31, 79, 127, 174 and 222, each 270 / 40 + 1 = 7 rows high. The + 1
        // keeps a bar visible on low pictures.
        for (Integer i = 0; i < 5; ++i) b.FillRectTS(0, H * (2 + 3 * i) / 17, W, H * (2 + 3 * i) / 17 + H / 40 + 1, SetAlpha(0xFFFFFFFF, alpha));
        return;
    }
    b.SetPenColor(SetAlpha(0xFFFFFFFF, alpha));
    // Six arcs share a centre just below the lower edge, at 82 percent of the width. Their radii
    // grow from 0.18 to 1.08 of the height, so the outer ones reach across most of the picture.
    for (Integer r = 1; r <= 6; ++r) {
        const float rad = H * 0.18f * r;
        TFloatPoint alt{};
        for (Integer i = 0; i <= 40; ++i) {
            // From 200 to 340 degrees the sine is negative, which with y pointing down means the
            // arc bulges upwards into the picture.
            const float a = (200.0f + 140.0f * i / 40) * 3.14159265f / 180.0f;
            const TFloatPoint p{W * 0.82f + rad * std::cos(a), H * 1.05f + rad * std::sin(a)};
            // Point 0 only opens an arc. Drawing there would start a line at the top left corner,
            // as alt still holds its zero value.
            if (i > 0) b.LineFS(alt.X, alt.Y, p.X, p.Y, SetAlpha(0xFFFFFFFF, alpha), true);
            alt = p;
        }
    }
}

// The left square of side H carries the mark, the rest of the width the text, so W has to be
// clearly larger than H. With H = 66 the symbol gets a field of 44 at offset 11 and the text a
// height of 29.
void Logo(TBitmap32& b, const String& text, TColor32 farbe, TColor32 akzent) {
    b.Clear(clTransparent32);
    const Integer W = b.Width(), H = b.Height();
    Kreis(b, H * 0.5f, H * 0.5f, H * 0.42f, akzent);
    Glyphe(b, 0xEBBA, 0xFFFFFFFF, Bounds(H / 6, H / 6, H * 2 / 3, H * 2 / 3));
    Text(b, text, farbe, Rect(H, 0, W, H), H * 9 / 20, true);
}

// A face of a painted button: rounded square with the symbol in white.
void Flaeche(TBitmap32& b, TColor32 fuell, Char glyphe, float rand) {
    // rand is the margin on each side as a part of the shorter side. At 40 by 40 and 0.22 the
    // symbol gets 40 * 0.56, cut to 22 pixels, and starts at 9. Glyph 0 leaves the face bare,
    // which the pressed look and the LED faces use.
    const Integer W = b.Width(), H = b.Height();
    RundesRechteck(b, 0, 0, float(W), float(H), std::min(W, H) * 0.18f, fuell);
    if (glyphe) {
        const Integer g = Integer(std::min(W, H) * (1 - 2 * rand));
        Glyphe(b, glyphe, 0xFFFFFFFF, Bounds((W - g) / 2, (H - g) / 2, g, g));
    }
}

void LED(TBitmap32& b, TColor32 farbe) {
    // Three circles in painting order: a rim a quarter darker than the colour, the lit disc over
    // it, and a translucent white highlight towards the top left. The order matters, as each
    // covers part of the one before.
    const float r = std::min(b.Width(), b.Height()) / 2.0f;
    Kreis(b, b.Width() / 2.0f, b.Height() / 2.0f, r * 0.92f, Mische(farbe, 0xFF000000, 0.25f));
    Kreis(b, b.Width() / 2.0f, b.Height() / 2.0f, r * 0.75f, farbe);
    Kreis(b, b.Width() / 2.0f - r * 0.25f, b.Height() / 2.0f - r * 0.25f, r * 0.25f, SetAlpha(0xFFFFFFFF, 150));
}

// Turns the drawing surface into the bitmap type that the Male… functions hand out; the caller
// owns the result. afDefined makes later drawing respect the alpha channel; otherwise the
// transparent surroundings would show as a solid box.
std::unique_ptr<TBitmap> AlsBitmap(const TBitmap32& b) {
    auto r = std::make_unique<TBitmap>();
    r->Assign(&b);
    r->SetAlphaFormat(afDefined);
    return r;
}

// ---------------------------------------------------------------------------------------------
// Names of image controls

struct Zerlegt {
    String basis;      // lower case, without prefix, size and flags
    String art;        // "btn", "haupt", "ob4", "muster", "" (others)
    Integer groesse = 0;
    // grau comes from a "g" after a digit, or from a final "g" on the "haupt" and "ob4" kinds.
    // variante comes from a "b" after a digit and means blue. gross, from "wgross", makes MaleBild
    // use 96 pixels whatever groesse says.
    bool grau = false, variante = false, weiss = false, gross = false;
};

// Takes the name apart from the outside in: prefix, endings, flags, size, and at last the tile
// letters. Each step relies on the ones before having cleared the end of the text.
// "imgBtnAbbrechen24g_KV7" loses "imgbtn", then "_kv7", then the "g" (grey), then "24" (the size),
// and leaves "abbrechen" with the kind "btn".
Zerlegt Zerlege(const String& name) {
    Zerlegt z;
    String s = Klein(name);
    for (const auto& [p, a] : {std::pair<const char16_t*, const char16_t*>{u"imgbtn", u"btn"}, {u"imghaupt", u"haupt"},
                               {u"imhhaupt", u"haupt"}, {u"imgob4", u"ob4"}, {u"imgugseitenmuster", u"muster"},
                               {u"imagelogo", u""}, {u"img", u""}, {u"svgrechts", u"rechts"}, {u"svg", u""},
                               {u"png", u""}}) {
        // The first prefix that fits is taken and the search stops, so longer prefixes must stand
        // before the shorter ones they begin with: "imgbtn" before "img", "svgrechts" before
        // "svg".
        if (BeginntMit(s, p)) {
            s = s.substr(std::char_traits<char16_t>::length(p));
            z.art = a;
            break;
        }
    }
    // Endings can be stacked in different orders, as in "_ts6_de" or "_de_svg", so the list is run
    // again until a full pass removes nothing.
    bool weiter = true;
    while (weiter) {
        weiter = false;
        for (const char16_t* e : {u"_kv7", u"_ts5", u"_ts6", u"_de", u"_eng", u"_alt", u"_svg", u"_transparent", u"_"}) {
            // The second condition keeps an ending from eating the whole name; at least one
            // character is left.
            if (EndetMit(s, e) && s.size() > std::char_traits<char16_t>::length(e)) {
                s.resize(s.size() - std::char_traits<char16_t>::length(e));
                weiter = true;
            }
        }
    }
    // Has to come before the test for a single "g" or "b" and before the digits, because this
    // ending carries no number: the size is fixed at 96 later.
    if (EndetMit(s, u"wgross")) {
        z.weiss = z.gross = true;
        s.resize(s.size() - 6);
    }
    // The letter counts as a flag only straight after a digit, so a word that merely ends in "g"
    // or "b" is left alone. At least one character must stand before that digit.
    if (!s.empty() && (s.back() == u'g' || s.back() == u'b') && s.size() >= 3 && s[s.size() - 2] >= u'0' &&
        s[s.size() - 2] <= u'9') {
        (s.back() == u'g' ? z.grau : z.variante) = true;
        s.pop_back();
    }
    size_t d = s.size();
    while (d > 0 && s[d - 1] >= u'0' && s[d - 1] <= u'9') --d;
    const String ziffern = s.substr(d);
    // Only the last two digits are the size; digits before them belong to the word. "f1124"
    // becomes "f11" with size 24, and "haken324" becomes "haken3" with size 24. A single digit
    // stays in the name, so "f8" is kept whole and the size remains 0, meaning "use the default".
    if (ziffern.size() >= 2) {
        z.groesse = StrToIntDef(ziffern.substr(ziffern.size() - 2), 0);
        s = s.substr(0, s.size() - 2);
    }
    // Drops the underscore that joined the word to its size, as in "name_24".
    if (EndetMit(s, u"_")) s.pop_back();
    // On these two kinds the colour letter stands before the size, so it can be seen only now that
    // the digits are gone. "imgHauptKartenW40" has become "kartenw"; the "w" makes it white and
    // leaves "karten". Other kinds keep the letter, as it may belong to the word.
    if (z.art == u"haupt" || z.art == u"ob4") {
        if (EndetMit(s, u"w")) {
            z.weiss = true;
            s.pop_back();
        } else if (EndetMit(s, u"g") && !EndetMit(s, u"abgleich")) {
            z.grau = true;
            s.pop_back();
        }
    }
    z.basis = s;
    return z;
}

// Pictures with names of their own: backgrounds, overlays, logos, bands.
std::unique_ptr<TBitmap> Sonderbild(const String& klein) {
    // These names contain "ugseiten" as well and would be taken for page backgrounds further down.
    // Null sends them back to MaleBild, which draws them by their kind "muster".
    if (BeginntMit(klein, u"imgugseitenmuster")) return nullptr;  // the topic watermarks
    // Searches anywhere in the name, so the tests below have to go from the special to the
    // general: "ugstart_transparent" and "ugseiten_balken" must be handled before the plain
    // "ugstart" and "ugseiten". The sizes of these pictures are fixed; digits in the name play no
    // part.
    auto gibt = [&](StringView w) { return Enthaelt(klein, w); };
    const bool ts = gibt(u"_ts") || gibt(u"fensterkopf");
    if (gibt(u"ugall_transparent") || gibt(u"ugstart_transparent")) {
        TBitmap32 b = Leinwand(480, 270);
        Ueberlagerung(b, gibt(u"ugall") ? 34 : 46, false);
        return AlsBitmap(b);
    }
    if (gibt(u"ugseiten_balken")) {
        TBitmap32 b = Leinwand(480, 270);
        Ueberlagerung(b, 20, true);
        return AlsBitmap(b);
    }
    if (gibt(u"ugseiten") || gibt(u"ugstart")) {
        // Start pages and ordinary pages have the same 8:5 shape. The start page is larger and
        // gets three bands and a glow, the others two bands and no glow.
        const bool start = gibt(u"ugstart");
        TBitmap32 b = Leinwand(start ? 800 : 640, start ? 500 : 400);
        TColor32 oben = ts ? 0xFF2E7D5B : kBlau, unten = ts ? 0xFF1B4D38 : 0xFF064170;
        if (gibt(u"grau")) {
            oben = 0xFF8A8F96;
            unten = 0xFF5C6168;
        } else if (gibt(u"hell")) {
            // Moves both ends of the gradient towards white, the upper one further. kBlau,
            // 0xFF0A6AAE, becomes 0xFF91BCDB at 0.55. Grey has been tested first, so a name with
            // both words stays plain grey.
            oben = Mische(oben, 0xFFFFFFFF, 0.55f);
            unten = Mische(unten, 0xFFFFFFFF, 0.45f);
        }
        Hintergrund(b, oben, unten, start ? 3 : 2, start);
        return AlsBitmap(b);
    }
    if (gibt(u"fensterkopf")) {
        TBitmap32 b = Leinwand(600, 60);
        const bool grau = gibt(u"grau");
        Hintergrund(b, grau ? 0xFFB0B4BA : 0xFF3B8F6A, grau ? 0xFF8A8F96 : 0xFF2E7D5B, 1, false);
        return AlsBitmap(b);
    }
    // The word "logo" alone is not enough: the name must also hold one of the product words or
    // begin with "imagelogo". What fails here goes on to the search for motifs.
    if (gibt(u"logo") && !gibt(u"logograu") && (gibt(u"kv") || gibt(u"velmora") || BeginntMit(klein, u"imagelogo"))) {
        const bool klein_ = gibt(u"klein");
        TBitmap32 b = Leinwand(klein_ ? 180 : 300, klein_ ? 40 : 66);
        // Grey goes before night, and night before the default white. A grey logo also gets a grey
        // mark instead of the blue one.
        const TColor32 farbe = gibt(u"grau") ? 0xFF8A8A8A : gibt(u"nacht") ? 0xFFD8E0EA : 0xFFFFFFFF;
        Logo(b, u"Korvane", farbe, gibt(u"grau") ? 0xFF8A8A8A : kBlau);
        return AlsBitmap(b);
    }
    if (klein == u"imgverlauf") {
        TBitmap32 b = Leinwand(16, 100);
        // Black that fades out downwards: the alpha is 90 in row 0, 45 in row 50 and exactly 0 in
        // row 99, hence the divisor 99 for 100 rows.
        for (Integer y = 0; y < 100; ++y) b.HorzLineS(0, y, 15, SetAlpha(0xFF000000, Byte(90 - y * 90 / 99)));
        return AlsBitmap(b);
    }
    if (klein == u"imgrechtsvorschau") {
        TBitmap32 b = Leinwand(200, 150);
        b.Clear(0xFFF4F6F8);
        b.FillRectS(0, 0, 200, 24, kBlau);
        // Six text lines of 8 rows, 18 apart. i % 3 varies their right ends in turn, 150, 120, 90,
        // so they look like written lines.
        for (Integer i = 0; i < 6; ++i) b.FillRectS(12, 36 + i * 18, 150 - (i % 3) * 30, 44 + i * 18, 0xFFC8CDD3);
        return AlsBitmap(b);
    }
    // Null means "no name of its own"; MaleBild then takes the name apart.
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

bool IstSVGName(const String& name) {
    // Tells by the name alone whether a picture is a vector one, in upper or lower case. SVGBild
    // serves such names with SVG text, MaleBild draws pixels.
    const String k = Klein(name);
    return BeginntMit(k, u"svg") || EndetMit(k, u"_svg");
}

// Draws the picture for the name of an image control. Names with a picture of their own go first,
// then the watermarks, the numbered icons, and at last the motif found in the base of the name.
// Every path ends in a bitmap, even for an unknown or empty name, so the result is never null; it
// belongs to the caller.
std::unique_ptr<TBitmap> MaleBild(const String& name) {
    const String klein = Klein(name);
    if (auto b = Sonderbild(klein)) return b;
    const Zerlegt z = Zerlege(name);

    // Topic watermarks: faint, large.
    if (z.art == u"muster") {
        Char g = 0;
        for (const auto& [t, c] : {std::pair<const char16_t*, Char>{u"iota", 0xEB3E}, {u"buddy", 0xE7FB}, {u"brief", 0xE158},
                                   {u"kontinente", 0xE80B}, {u"globus", 0xE894}, {u"usa", 0xE153},
                                   {u"pokal", 0xEA23}, {u"sat", 0xEB3A}, {u"diagramm", 0xE26B}})
            if (BeginntMit(z.basis, t)) g = c;
        // Watermarks have a fixed size. The symbol is drawn in the middle square of 300 with an
        // alpha of about 30 of 255, so text laid over it stays readable. An unknown topic gets the
        // same glyph as "kontinente".
        TBitmap32 b = Leinwand(400, 300);
        b.Clear(clTransparent32);
        const TColor32 farbe = Enthaelt(z.basis, u"nacht") ? SetAlpha(0xFF9FB4D0, 34)
                               : Enthaelt(z.basis, u"hell") ? SetAlpha(0xFFFFFFFF, 30)
                                                           : SetAlpha(0xFF0A2A4A, 30);
        Glyphe(b, g ? g : 0xE80B, farbe, Rect(50, 0, 350, 300));
        return AlsBitmap(b);
    }

    Integer s = z.groesse;
    // "wgross" beats a number in the name; without either, tiles get 40 pixels and everything else
    // 24.
    if (z.gross) s = 96;
    if (s <= 0) s = z.art == u"haupt" || z.art == u"ob4" ? 40 : 24;
    Integer w = s, h = s;
    // Here the digits at the end are the number of the icon, not its size, so the size that
    // Zerlege read from them has to be replaced.
    if (BeginntMit(klein, u"imgbtn18x16x")) {
        w = 18;
        h = 16;
    }
    if (BeginntMit(klein, u"imgbtn15x15x")) w = h = 15;
    TBitmap32 b = Leinwand(w, h);
    b.Clear(clTransparent32);

    // The colour: from a colour word, greyed, white, or the kind's own.
    TColor32 farbe = z.art == u"haupt" || z.art == u"ob4" ? kBlau : kSymbol;
    // From here on the later line wins: colour word, white, blue variant, grey. A name with a
    // colour word and the grey flag is therefore drawn grey, which the disabled look relies on.
    if (TColor32 f = FarbeAus(z.basis)) farbe = f;
    if (z.weiss) farbe = 0xFFFFFFFF;
    if (z.variante) farbe = kBlau;
    if (z.grau) farbe = kGrauG;

    if (BeginntMit(klein, u"imgbtn15x15x") || BeginntMit(klein, u"imgbtn18x16x")) {
        // Both prefixes are 12 characters long, and a final "b" is left out of the number:
        // "imgbtn18x16x50b" gives 50. Text that is no number gives 0.
        const Integer nr = StrToIntDef(klein.substr(12, klein.size() - 12 - (EndetMit(klein, u"b") ? 1 : 0)), 0);
        // The remainder keeps any number inside the table of 48 glyphs, so 50 shows entry 2. These
        // icons know only two colours, blue with the final "b" and the symbol grey without; the
        // colour worked out above is not used.
        Glyphe(b, kNummeriert[size_t(nr) % std::size(kNummeriert)], EndetMit(klein, u"b") ? kBlau : kSymbol,
               Rect(0, 0, w, h));
        return AlsBitmap(b);
    }
    // Colour words in the base do no harm, since only its beginning is compared.
    const Motiv* m = MotivFuer(z.basis);
    if (!m) {
        // Unknown words: a tile with the first letter.
        RundesRechteck(b, 0, 0, float(w), float(h), w * 0.2f, farbe);
        // The letter is raised to upper case by taking off 32, but only for a to z; a digit or
        // umlaut is shown as it is, and an empty base gives a question mark.
        Text(b, String(1, z.basis.empty() ? u'?' : Char(z.basis[0] - (z.basis[0] >= u'a' && z.basis[0] <= u'z' ? 32 : 0))),
             0xFFFFFFFF, Rect(0, 0, w, h), h * 2 / 3, true);
        return AlsBitmap(b);
    }
    switch (m->form) {
    case eFormLED:
        // A lamp shows the colour named in its base, or grey for "off". The white, blue and grey
        // flags have no effect on it, nor on the stroke below.
        LED(b, FarbeAus(z.basis) ? FarbeAus(z.basis) : kGrau);
        break;
    case eFormStrich:
        // The stroke lies in the middle, 80 percent wide and 20 percent high. Its corner radius is
        // half its height, so the ends are round.
        RundesRechteck(b, w * 0.1f, h * 0.4f, w * 0.8f, h * 0.2f, h * 0.1f, FarbeAus(z.basis) ? FarbeAus(z.basis) : kGrau);
        break;
    case eFormTaste:
        RundesRechteck(b, 1, h * 0.15f, w - 2.0f, h * 0.7f, h * 0.12f, farbe);
        // Two fifths of the height, but no less than 6 pixels: 24 gives 9, while 12 would give 4
        // and is raised to 6.
        Text(b, m->text, 0xFFFFFFFF, Rect(0, 0, w, h), std::max<Integer>(6, h * 2 / 5), true);
        break;
    case eFormFlaeche:
        Flaeche(b, kBlauDunkel, 0, 0);
        break;
    default: {
        Char g = m->glyphe;
        // Check marks "…1" single, "…3" double.
        if (BeginntMit(z.basis, u"haken") && Enthaelt(z.basis, u"3")) g = 0xE877;
        Glyphe(b, g, farbe, Rect(0, 0, w, h));
        break;
    }
    }
    return AlsBitmap(b);
}

// Draws an entry of the image collection in the wanted size. The endings are cut off in turn,
// first the button state, then the colour scheme, so that the rest holds just the motif and its
// own colour words. Unlike MaleBild it takes the size from the caller and returns null if a side
// is not positive.
std::unique_ptr<TBitmap> MaleSammlungsBild(const String& item, Integer w, Integer h) {
    if (w <= 0 || h <= 0) return nullptr;
    // Only the part after the last backslash names the picture; the folder in front, which
    // ExpandiereSammlung adds, must not take part in the search for words.
    const size_t schnitt = item.rfind(u'\\');
    const String name = schnitt == String::npos ? item : item.substr(schnitt + 1);
    String k = Klein(name);
    TBitmap32 b = Leinwand(w, h);
    b.Clear(clTransparent32);
    // State of a button face ("_n" normal, "_k" small, "_mo" mouse over, "_p" pressed, "_b" bare).
    String zustand;
    for (const char16_t* e : {u"_b_schwarz", u"_b_weiss", u"_b_mo", u"_b_p", u"_k_mo", u"_k_p", u"_n_mo", u"_n_p",
                              u"_b", u"_k", u"_n"}) {
        // At most one state is removed, and it is kept with its underscores because the drawing
        // below tells the faces apart by its beginning and its end.
        if (EndetMit(k, e)) {
            zustand = e;
            k.resize(k.size() - zustand.size());
            break;
        }
    }
    // Colour-scheme states.
    TColor32 farbe = 0;
    for (const auto& [e, c] : {std::pair<const char16_t*, TColor32>{u"_bunt_std", 0xFFFFFFFF}, {u"_bunt_aktiv", 0xFFFFD24D},
                               {u"_nacht_std", 0xFFC8C8C8}, {u"_nacht_aktiv", 0xFF6D9CC6},
                               {u"_kontrast_std", 0xFF001555}, {u"_kontrast_aktiv", 0xFFFF7301},
                               {u"_kontrast_mo", kBlau}, {u"-blau-aktiv", 0xFF1565C0}, {u"-aktiv", 0xFFFF8C1A},
                               {u"_grau_inaktiv", 0xFFC8C8C8}}) {
        // "-blau-aktiv" stands before "-aktiv" in the list because a name with the first also ends
        // in the second. Cutting the ending off keeps its "bunt" or "nacht" from being read as the
        // colour of a lamp further down.
        if (EndetMit(k, e)) {
            farbe = c;
            k.resize(k.size() - std::char_traits<char16_t>::length(e));
            break;
        }
    }
    // The picture of the dark layout ("…_klein-dunkel" beside "…_klein-bunt") stands on a dark
    // button face: light, in the night colour.
    if (!farbe && EndetMit(k, u"-dunkel")) farbe = 0xFFB8C4D6;
    // Here the first hit stays, the other way round from MaleBild: scheme, dark layout, colour
    // word, symbol grey. The dark layout has to be asked before this line, since "dunkel" is also
    // a colour word and would give a dark grey.
    if (!farbe) farbe = FarbeAus(k);
    if (!farbe) farbe = kSymbol;
    const Motiv* m = MotivFuer(k);
    // An unknown motif gets a general glyph here, not the letter tile of MaleBild.
    Char g = m ? m->glyphe : 0xE3C6;
    if (m && m->form == eFormFlaeche) g = 0;
    // Contrast pictures: "_s" black, "_w" white, "_50"/"_25" translucent, "p" pressed.
    if (BeginntMit(k, u"kontrast9")) {
        farbe = Enthaelt(k, u"_w") ? 0xFFFFFFFF : 0xFF1E1E1E;
        // The order of these steps counts. A pressed picture mixes in blue after the alpha is set,
        // and Mische treats the alpha too: 128 becomes 192 and 64 becomes 160, so the pressed
        // state is also less translucent.
        if (Enthaelt(k, u"_50")) farbe = SetAlpha(farbe, 128);
        if (Enthaelt(k, u"_25")) farbe = SetAlpha(farbe, 64);
        if (EndetMit(k, u"p")) farbe = Mische(farbe, kBlau, 0.5f);
    }
    const bool led = m && m->form == eFormLED;
    // A lamp keeps its own colour apart from farbe, so neither the scheme nor the button state can
    // change what it signals.
    const TColor32 ledFarbe = FarbeAus(k) ? FarbeAus(k) : kGrau;
    if (!zustand.empty() && zustand != u"_b_schwarz" && zustand != u"_b_weiss" && !BeginntMit(zustand, u"_b")) {
        // A face: normal or small size, at rest, with the mouse over it, pressed.
        const TColor32 fuell = EndetMit(zustand, u"_mo") ? kBlauHell : EndetMit(zustand, u"_p") ? kBlauDunkel : kBlau;
        // The small face gets a narrower margin, 0.14 instead of 0.22, so that its symbol stays
        // legible: on 40 pixels it has 28 instead of 22.
        const bool klein_ = BeginntMit(zustand, u"_k");
        if (led) {
            Flaeche(b, fuell, 0, 0);
            const Integer d = std::min(w, h) / 2;
            // LED fills whatever bitmap it gets, so the lamp is drawn on a surface of its own,
            // half as large as the face, and then laid on the middle. On 40 by 40 that is 20
            // pixels at offset 10.
            TBitmap32 l = Leinwand(d, d);
            l.Clear(clTransparent32);
            LED(l, ledFarbe);
            // Without blending, the transparent corners of the lamp's square would replace the
            // face beneath and leave holes in it.
            l.SetDrawMode(dmBlend);
            b.Draw((w - d) / 2, (h - d) / 2, l);
        } else {
            Flaeche(b, fuell, g, klein_ ? 0.14f : 0.22f);
        }
        return AlsBitmap(b);
    }
    // States without a face change only the colour of the symbol, and they override the scheme
    // colour. A plain "_b" matches none of these lines and keeps the colour found above.
    if (zustand == u"_b_schwarz") farbe = 0xFF1E1E1E;
    else if (zustand == u"_b_weiss") farbe = 0xFFFFFFFF;
    else if (zustand == u"_b_mo") farbe = kBlauHell;
    else if (zustand == u"_b_p") farbe = kBlauDunkel;
    if (led) {
        LED(b, ledFarbe);
    } else if (m && m->form == eFormFlaeche) {
        Flaeche(b, kBlauDunkel, 0, 0);
    } else {
        // "with frame" and "on a white background" variants get a ring or a white disc.
        if (Enthaelt(k, u"weisserug")) Kreis(b, w / 2.0f, h / 2.0f, std::min(w, h) / 2.0f, 0xFFFFFFFF);
        // Drawn last so that it lies over the white disc, where there is one.
        Glyphe(b, g, farbe, Rect(0, 0, w, h));
    }
    return AlsBitmap(b);
}

// Paints a simple map that differs only by n: the same number and size always give the same
// picture. Returns null if a side is not positive.
std::unique_ptr<TBitmap> MaleKarte(Integer n, Integer w, Integer h) {
    if (w <= 0 || h <= 0) return nullptr;
    TBitmap32 b = Leinwand(w, h);
    Hintergrund(b, 0xFF3F7FBF, 0xFF2A5F99, 0, false);
    // Land masses, moved a little per map.
    const float d = n * 0.037f;
    // Centres of the land masses as parts of width and height, so the map fits any size.
    const std::pair<float, float> land[] = {{0.2f, 0.35f}, {0.27f, 0.7f}, {0.52f, 0.3f}, {0.55f, 0.62f}, {0.75f, 0.4f}, {0.82f, 0.75f}};
    for (const auto& [x, y] : land) {
        // A mass pushed out on the right comes back in on the left: for n = 10 the shift is 0.37,
        // and 0.75 becomes 1.12, thus 0.12. Only x moves, the heights stay.
        const float cx = w * std::fmod(x + d, 1.0f), cy = h * y;
        Kreis(b, cx, cy, std::min(w, h) * 0.16f, 0xFF6FA85A);
        // A smaller, lighter circle set off to the lower right breaks up the round outline of the
        // first.
        Kreis(b, cx + w * 0.05f, cy + h * 0.04f, std::min(w, h) * 0.11f, 0xFF86B96A);
    }
    b.SetPenColor(SetAlpha(0xFFFFFFFF, 60));
    // The counters start at 1 and stop before the divisor, which gives five lines across and seven
    // down, with none on the edges.
    for (Integer i = 1; i < 6; ++i) b.HorzLineTS(0, h * i / 6, w - 1, SetAlpha(0xFFFFFFFF, 50));
    for (Integer i = 1; i < 8; ++i) b.VertLineTS(w * i / 8, 0, h - 1, SetAlpha(0xFFFFFFFF, 50));
    return AlsBitmap(b);
}

// Picks a picture for place i of an image list. Unlike the collection and the maps it has no test
// of the size, so w and h must be positive. The list names are compared as they come, with upper
// and lower case counting.
std::unique_ptr<TBitmap> MaleListenBild(const String& liste, Integer i, Integer w, Integer h) {
    TBitmap32 b = Leinwand(w, h);
    b.Clear(clTransparent32);
    // Steps of 7 through 48 glyphs touch each one once before any repeats, as the two numbers
    // share no divisor, so neighbouring places look different. The length of the list's name
    // shifts the start: "leblau", 6 letters, at place 1 gives entry 13.
    const Char g = kNummeriert[size_t(i * 7 + Integer(liste.size())) % std::size(kNummeriert)];
    const TColor32 farbe = liste == u"leblau" ? kBlau : kSymbol;
    // List "2" shows white symbols on a blue button face; the other lists have the bare symbol.
    if (liste == u"2") Flaeche(b, kBlau, g, 0.2f);
    else Glyphe(b, g, farbe, Rect(0, 0, w, h));
    return AlsBitmap(b);
}

// ---------------------------------------------------------------------------------------------
// SVG pictures

std::string SVGBild(const String& name) {
    // Builds the SVG text for a name by looking for words anywhere in it. The first test that fits
    // decides: backgrounds, then logos and titles, then the symbols. An unknown name still gets a
    // valid document, a box with three lines.
    const String k = Klein(name);
    const bool weiss = Enthaelt(k, u"_weiss");
    const bool grau = Enthaelt(k, u"grau");
    // White goes before grey, grey before dark blue, and normal blue is the default.
    const char* farbe = weiss ? "#FFFFFF" : grau ? "#8A8A8A" : Enthaelt(k, u"dblau") ? "#0B2E5A" : "#0A6AAE";
    // snprintf cuts what does not fit without any error, and a cut text would be broken SVG.
    // Whoever lengthens one of the patterns below has to keep it under 512 characters with the
    // colours filled in.
    char buf[512];
    // The view box equals the width and height, so the coordinates in the drawings are pixels at
    // normal size and scale along with the picture.
    auto dokument = [](int w, int h, const std::string& inhalt) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
               std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\">" + inhalt +
               "</svg>";
    };
    // Start backgrounds of the label windows.
    if (Enthaelt(k, u"ugstart")) {
        // Uses the same green and grey tones as the start backgrounds in Sonderbild; changing one
        // place alone would make the bitmap and vector versions differ.
        std::snprintf(buf, sizeof buf,
                      "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"%s\"/>"
                      "<stop offset=\"1\" stop-color=\"%s\"/></linearGradient></defs><rect width=\"800\" height=\"500\" fill=\"url(#g)\"/>"
                      "<path d=\"M120 0 L180 0 L-270 500 L-330 500 Z\" fill=\"#FFFFFF\" fill-opacity=\"0.06\"/>"
                      "<circle cx=\"620\" cy=\"150\" r=\"220\" fill=\"#FFFFFF\" fill-opacity=\"0.08\"/>",
                      grau ? "#8A8F96" : "#2E7D5B", grau ? "#5C6168" : "#1B4D38");
        return dokument(800, 500, buf);
    }
    // Logos and titles: the product name beside its mark.
    if (Enthaelt(k, u"logokv") || Enthaelt(k, u"velmora") || Enthaelt(k, u"title")) {
        std::snprintf(buf, sizeof buf,
                      "<circle cx=\"30\" cy=\"30\" r=\"26\" fill=\"%s\"/>"
                      "<path d=\"M30 16 L30 46 M18 24 Q30 10 42 24 M12 18 Q30 -2 48 18\" stroke=\"#FFFFFF\" stroke-width=\"4\" fill=\"none\" stroke-linecap=\"round\"/>"
                      "<text x=\"68\" y=\"42\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"30\" fill=\"%s\">Korvane</text>",
                      farbe, weiss ? "#FFFFFF" : "#1E1E1E");
        return dokument(260, 60, buf);
    }
    // Symbols of the label windows (grey variants for the inactive look).
    std::string figur;
    // The patterns hold "%s" where the colour goes, from one to four times. Because that count
    // varies they are not given to snprintf but filled in by the loop at the end, which puts the
    // same colour in each place. A new pattern can therefore use "%s" freely, but no other format
    // codes.
    if (Enthaelt(k, u"bearbeiten")) figur = "<path d=\"M14 50 L18 36 L42 12 L52 22 L28 46 Z M14 50 L28 46\" fill=\"%s\"/>";
    else if (Enthaelt(k, u"drucken")) figur = "<rect x=\"18\" y=\"10\" width=\"28\" height=\"14\" fill=\"%s\"/><rect x=\"8\" y=\"24\" width=\"48\" height=\"20\" rx=\"4\" fill=\"%s\"/><rect x=\"18\" y=\"38\" width=\"28\" height=\"16\" fill=\"#FFFFFF\" stroke=\"%s\" stroke-width=\"3\"/>";
    else if (Enthaelt(k, u"erstellen")) figur = "<path d=\"M14 6 L38 6 L50 18 L50 58 L14 58 Z\" fill=\"%s\"/><path d=\"M32 26 L32 46 M22 36 L42 36\" stroke=\"#FFFFFF\" stroke-width=\"5\"/>";
    else if (Enthaelt(k, u"zusatzfunktionen")) figur = "<rect x=\"8\" y=\"8\" width=\"20\" height=\"20\" rx=\"3\" fill=\"%s\"/><rect x=\"36\" y=\"8\" width=\"20\" height=\"20\" rx=\"3\" fill=\"%s\"/><rect x=\"8\" y=\"36\" width=\"20\" height=\"20\" rx=\"3\" fill=\"%s\"/><rect x=\"36\" y=\"36\" width=\"20\" height=\"20\" rx=\"3\" fill=\"%s\"/>";
    // Side-panel symbols.
    else if (Enthaelt(k, u"trx")) figur = "<rect x=\"6\" y=\"18\" width=\"52\" height=\"30\" rx=\"4\" fill=\"%s\"/><circle cx=\"42\" cy=\"33\" r=\"8\" fill=\"#FFFFFF\"/><rect x=\"12\" y=\"26\" width=\"18\" height=\"6\" fill=\"#FFFFFF\"/><path d=\"M46 18 L54 4\" stroke=\"%s\" stroke-width=\"3\"/>";
    else if (Enthaelt(k, u"gps")) figur = "<path d=\"M32 60 C18 40 12 32 12 24 A20 20 0 0 1 52 24 C52 32 46 40 32 60 Z\" fill=\"%s\"/><circle cx=\"32\" cy=\"24\" r=\"7\" fill=\"#FFFFFF\"/>";
    else if (Enthaelt(k, u"rotor")) figur = "<circle cx=\"32\" cy=\"32\" r=\"24\" fill=\"none\" stroke=\"%s\" stroke-width=\"5\"/><path d=\"M32 32 L32 8 M24 16 L32 6 L40 16\" stroke=\"%s\" stroke-width=\"5\" fill=\"none\"/>";
    else if (Enthaelt(k, u"keyer")) figur = "<rect x=\"8\" y=\"40\" width=\"48\" height=\"12\" rx=\"3\" fill=\"%s\"/><path d=\"M20 40 L44 22\" stroke=\"%s\" stroke-width=\"5\"/><circle cx=\"46\" cy=\"20\" r=\"7\" fill=\"%s\"/>";
    else if (Enthaelt(k, u"telnet")) {
        // Any name with "telnet" but not "telnet2" shows a 1. This symbol is filled in here
        // because it needs a second colour and the digit: the digit is blue on the white variant,
        // where white would vanish.
        const char* nr = Enthaelt(k, u"telnet2") ? "2" : "1";
        std::snprintf(buf, sizeof buf,
                      "<rect x=\"6\" y=\"8\" width=\"52\" height=\"36\" rx=\"3\" fill=\"%s\"/><rect x=\"24\" y=\"46\" width=\"16\" height=\"8\" fill=\"%s\"/>"
                      "<text x=\"32\" y=\"36\" text-anchor=\"middle\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"24\" fill=\"%s\">%s</text>",
                      farbe, farbe, weiss ? "#0A6AAE" : "#FFFFFF", nr);
        return dokument(64, 64, buf);
    } else if (Enthaelt(k, u"tnc")) figur = "<rect x=\"6\" y=\"14\" width=\"52\" height=\"36\" rx=\"4\" fill=\"%s\"/><path d=\"M12 32 Q20 20 28 32 T44 32 T56 32\" stroke=\"#FFFFFF\" stroke-width=\"3\" fill=\"none\"/>";
    else if (Enthaelt(k, u"webabfrage")) figur = "<circle cx=\"32\" cy=\"32\" r=\"24\" fill=\"none\" stroke=\"%s\" stroke-width=\"4\"/><ellipse cx=\"32\" cy=\"32\" rx=\"10\" ry=\"24\" fill=\"none\" stroke=\"%s\" stroke-width=\"3\"/><path d=\"M8 32 L56 32 M12 20 L52 20 M12 44 L52 44\" stroke=\"%s\" stroke-width=\"3\"/>";
    else if (Enthaelt(k, u"externelogs")) figur = "<path d=\"M14 6 L40 6 L50 16 L50 58 L14 58 Z\" fill=\"%s\"/><path d=\"M20 24 L44 24 M20 34 L44 34 M20 44 L36 44\" stroke=\"#FFFFFF\" stroke-width=\"3\"/>";
    else figur = "<rect x=\"8\" y=\"8\" width=\"48\" height=\"48\" rx=\"8\" fill=\"%s\"/><path d=\"M18 24 L46 24 M18 32 L46 32 M18 40 L38 40\" stroke=\"#FFFFFF\" stroke-width=\"3\"/>";
    std::string inhalt;
    for (size_t p = 0; p < figur.size(); ++p) {
        // At a match both characters of the mark are passed over, one by the ++p below and one by
        // the loop. At the last character compare sees only what is left, so it neither matches
        // nor reads past the end.
        if (figur.compare(p, 2, "%s") == 0) {
            inhalt += farbe;
            ++p;
        } else {
            inhalt += figur[p];
        }
    }
    return dokument(64, 64, inhalt);
}

// ---------------------------------------------------------------------------------------------
// Name lists

std::vector<String> ExpandiereNamen(const char16_t* liste) {
    // Expands a short list in which names are parted by commas or line breaks and may carry
    // endings in brackets: "imgA(24,32g), imgB" gives "imgA24", "imgA32g" and "imgB". The order is
    // kept and duplicates are not removed.
    std::vector<String> r;
    const String s(liste);
    size_t i = 0;
    auto leer = [&] {
        while (i < s.size() && (s[i] == u' ' || s[i] == u',' || s[i] == u'\n')) ++i;
    };
    // Each round must begin on a character that is no separator, here and again at the end of the
    // loop; otherwise the scan for the name would stop at once and i would not move on.
    leer();
    while (i < s.size()) {
        size_t e = i;
        while (e < s.size() && s[e] != u',' && s[e] != u'(' && s[e] != u'\n') ++e;
        String basis = Trim(s.substr(i, e - i));
        i = e;
        if (i < s.size() && s[i] == u'(') {
            // If the closing bracket is absent, everything up to the end of the text counts as
            // endings.
            const size_t zu = s.find(u')', i);
            const String innen = s.substr(i + 1, (zu == String::npos ? s.size() : zu) - i - 1);
            size_t a = 0;
            // The <= is on purpose: an empty part is an ending too. "x()" gives "x", and "x(,24)"
            // gives "x" and "x24". After the last part a is size + 1, which ends the loop.
            while (a <= innen.size()) {
                size_t b = innen.find(u',', a);
                if (b == String::npos) b = innen.size();
                const String suffix = Trim(innen.substr(a, b - a));
                r.push_back(basis + suffix);
                a = b + 1;
            }
            i = zu == String::npos ? s.size() : zu + 1;
        } else if (!basis.empty()) {
            r.push_back(basis);
        }
        leer();
    }
    return r;
}

// Expands the list of one folder of the collection. Entries are parted by semicolons, and endings
// stand in braces, parted by spaces: folder "F" with "x{- _n _n_mo}; y" gives "F\x", "F\x_n",
// "F\x_n_mo" and "F\y". A single "-" stands for the name without ending.
std::vector<String> ExpandiereSammlung(const String& folder, const char16_t* liste) {
    std::vector<String> r;
    const String vor = folder.empty() ? String() : folder + u"\\";
    const String s(liste);
    size_t i = 0;
    while (i < s.size()) {
        size_t e = s.find(u';', i);
        if (e == String::npos) e = s.size();
        const String teil = Trim(s.substr(i, e - i));
        // Moves on before the two continue statements below; placed after them, an empty or plain
        // entry would be read for ever.
        i = e + 1;
        if (teil.empty()) continue;
        const size_t auf = teil.find(u'{');
        if (auf == String::npos) {
            r.push_back(vor + teil);
            continue;
        }
        const String basis = Trim(teil.substr(0, auf));
        // Without a closing brace the length becomes huge and substr takes the rest of the entry.
        // Text after the brace is ignored.
        const String innen = teil.substr(auf + 1, teil.find(u'}') - auf - 1);
        size_t a = 0;
        // Unlike the brackets in ExpandiereNamen, empty braces give no name at all; the bare name
        // has to be asked for with "-".
        while (a < innen.size()) {
            while (a < innen.size() && innen[a] == u' ') ++a;
            size_t b = innen.find(u' ', a);
            if (b == String::npos) b = innen.size();
            const String suffix = innen.substr(a, b - a);
            // Spaces at the end of the braces leave an empty part, which is passed over so that
            // the bare name does not slip in.
            if (!suffix.empty()) r.push_back(vor + basis + (suffix == u"-" ? String() : suffix));
            a = b + 1;
        }
    }
    return r;
}

}  // namespace kv::detail
