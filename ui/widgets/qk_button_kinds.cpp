// The kind tables of the program's button: glyph resource, caption and modal result per kind, and
// the glyph bitmaps, drawn on first request (two cells: normal and greyed) and kept for the run.
#include "ui/widgets/qk_buttons.h"

#include <cmath>
#include <memory>

namespace {

// One row per kind, found by position: kind k lies at kKinds[k - 1], so bkOK (1) takes row 0. The
// strings are literals and nobody frees them.
struct KindEintrag {
    // Needs the four characters "QKBB" in front, because ArtVon cuts four off without looking. The
    // fifth character also picks the cell size in GlyphAusResource.
    const char16_t* glyph;
    // "&" marks the accelerator and "|" parts two lines, as SetqkautoWidth measures them. The
    // first character other than "&" becomes the letter of a glyph that has no symbol of its own.
    const char16_t* caption;  // nullptr: an empty caption
    // Handed unchanged to the button by SetqkKind; 0 means that the kind ends no modal form.
    TModalResult result;
};

// Kinds 1 to 61.
constexpr KindEintrag kKinds[] = {
    {u"QKBBOK", u"OK", 1},
    {u"QKBBCANCEL", u"Cancel", 2},
    {u"QKBBHELP", u"&Help", 0},
    {u"QKBBYES", u"&Yes", 6},
    {u"QKBBNO", u"&No", 7},
    {u"QKBBCLOSE", u"&Close", 0},
    {u"QKBBABORT", u"Cancel", 3},
    {u"QKBBRETRY", u"&Repeat", 4},
    {u"QKBBIGNORE", u"&Ignore", 5},
    {u"QKBBALL", u"&All", 12},
    {u"QKBBWEITER", u"&Continue", 15},
    {u"QKBBZURUECK", u"&Back", 16},
    {u"QKBBEDIT", u"&Properties", 17},
    {u"QKBBUEBERNAHME", u"&Apply", 1},
    {u"QKBBDRUCK", u"&Print", 0},
    {u"QKBBNEU", u"&New", 0},
    {u"QKBBAENDERN", u"&Change", 0},
    {u"QKBBLOESCHEN", u"&Delete", 0},
    {u"QKBBZUSATZ", u"&more|functions", 0},
    {u"QKBBSUCHE", u"&advanced|search", 0},
    {u"QKBBSTAT", u"&Statistics", 0},
    {u"QKBBGHELP", u"&Help", 0},
    {u"QKBBGCLOSE", u"&Close", 0},
    {u"QKBBGDRUCK", u"&Print", 0},
    {u"QKBBGNEU", u"&New", 0},
    {u"QKBBGAENDERN", u"&Change", 0},
    {u"QKBBGLOESCHEN", u"&Delete", 0},
    {u"QKBBGSUCHE", u"&advanced search", 0},
    {u"QKBBGEINLESEN", u"&Import", 0},
    {u"QKBBOPTION", u"&Options", 0},
    {u"QKBBGOPTION", u"&Options", 0},
    {u"QKBBGHISTORY", u"&History", 0},
    {u"QKBBGAUSWAHLBLAU", u"&Select", 0},
    {u"QKBBGZF", u"&ZF", 0},
    {u"QKBBGEXPORT", u"&Export", 0},
    {u"QKBBEXPORT", u"&Export", 0},
    {u"QKBBGMOVELR", u"&Move", 0},
    {u"QKBBGCOPYLR", u"&Copy", 0},
    {u"QKBBGKOPIE", u"&Copy", 0},
    {u"QKBBGAMPELGELB", u"Wait", 0},
    {u"QKBBGAMPELROT", u"Stop", 0},
    {u"QKBBGAMPELGRUEN", u"List &QSO", 0},
    {u"QKBBGLISTE", u"&List", 0},
    {u"QKBBGTABELLE", u"&Table", 0},
    {u"QKBBGSTATISTIK", u"&Statistics", 0},
    {u"QKBBGMATRIX", u"&Matrix", 0},
    {u"QKBBGSTART", u"&Start", 0},
    {u"QKBBGDIAGRAMM", u"&Diagram", 0},
    {u"QKBBGHTML", u"&HTML", 0},
    {u"QKBBHTML", u"&HTML", 0},
    {u"QKBBGKARTE", u"&Map", 0},
    {u"QKBBGLABEL", u"&QSL-Templates", 0},
    {u"QKBBKSCHLIESSEN", nullptr, 0},
    {u"QKBBKZURUECK", nullptr, 0},
    {u"QKBBKVORWAERTS", nullptr, 0},
    {u"QKBBKABBRUCH", nullptr, 0},
    {u"QKBBKRESET", nullptr, 0},
    {u"QKBBKFAV", nullptr, 0},
    {u"QKBBKOPTION", nullptr, 0},
    {u"QKBBKEDITDOWN", nullptr, 0},
    {u"QKBBKEDITUP", nullptr, 0},
};
// The number 61 stands as a literal in the range checks of GlyphName, GlyphVonKind, CaptionVonKind
// and ModalResultVonKind. A new row needs those checks changed as well. The assertion compares the
// length only, so a row in the wrong place goes unnoticed and gives a kind the caption and result
// of its neighbour.
static_assert(std::size(kKinds) == 61);

// The names of the kinds, by value.
constexpr const char16_t* kNamen[] = {
    u"bkCustom", u"bkOK", u"bkCancel", u"bkHelp", u"bkYes", u"bkNo", u"bkClose", u"bkAbort", u"bkRetry",
    u"bkIgnore", u"bkAll", u"bkWeiter", u"bkZurueck", u"bkEdit", u"bkUebernahme", u"bkDruck", u"bkNeu",
    u"bkAendern", u"bkLoeschen", u"bkZusatz", u"bkSuche", u"bkStat", u"bkGHelp", u"bkGClose", u"bkGDruck",
    u"bkGNeu", u"bkGAendern", u"bkGLoeschen", u"bkGSuche", u"bkGEinlesen", u"bkOption", u"bkGOption",
    u"bkGHistory", u"bkGAuswahlblau", u"bkGZF", u"bkGExport", u"bkExport", u"bkGMoveLR", u"bkGCopyLR",
    u"bkGKopie", u"bkGAmpelgelb", u"bkGAmpelrot", u"bkGAmpelgruen", u"bkGListe", u"bkGTabelle", u"bkGStatistik",
    u"bkGMatrix", u"bkGStart", u"bkGDiagramm", u"bkGHTML", u"bkHTML", u"bkGKarte", u"bkGLabel",
    u"bkKSchliessen", u"bkKZurueck", u"bkKVorwaerts", u"bkKAbbruch", u"bkKReset", u"bkKFAV", u"bkKOption",
    u"bkKEditDown", u"bkKEditUp", u"bkGAuswahlblauAlle", u"bkGAuswahlKeine", u"bkSpeichernAlsDatei",
    u"bkExportEMail", u"bkExportWeb", u"bkGAuswahlrot", u"bkGAuswahlrotAlle", u"bkGSpalten",
    u"bkGDruckvorschau", u"bkGExportEMail", u"bkGSat", u"bkGReset", u"bkGZurueck", u"bkGUhrzeit", u"bkGNotiz",
    u"bkGCallbook", u"bkGLex", u"bkGSpeichern", u"bkSpeichern", u"bkKClose", u"bkKClose12", u"bkGF11",
    u"bkUhrzeit", u"bkSAT", u"bkCallbook", u"bkLabel", u"bkTabelle", u"bkF11", u"bkReset", u"bkKarte",
    u"bkNotiz", u"bkListe", u"bkGRundeNeu", u"bkGRundeAendern", u"bkGRundeAbmelden", u"bkGRundeAlleabmelden",
    u"bkGQSLsetzen", u"bkGweitereFunktionen", u"bkweitereFunktionen", u"bkAward", u"bkGAward", u"bkGBackup",
    u"bkGRestore", u"bkGAutorestore", u"bkKHilfe", u"bkKNeu", u"bkKLoeschen", u"bkKDatum", u"bkKUhrzeit",
    u"bkKSpeichern", u"bkKUebernahme", u"bkKAuswahl", u"bkKDocAuswahl", u"bkKWeblink", u"bkGAktivieren",
    u"bkAktivieren", u"bkGhaken1blau", u"bkhaken1blau", u"bkGhaken1rot", u"bkhaken1rot", u"bkGhaken1gruen",
    u"bkHaken1gruen", u"bkGhaken3blau", u"bkhaken3blau", u"bkGhaken3rot", u"bkhaken3rot", u"bkGhaken3gruen",
    u"bkHaken3gruen", u"bkGAbgleich", u"bkAbgleich", u"bkHome", u"bkGHome", u"bkGArchiv", u"bkArchiv",
    u"bkCluster", u"bkUpload", u"bkGUpload", u"bkDownload", u"bkGDownload", u"bkInfo", u"bkGInfo", u"bkKZoom",
    u"bkGKarteWelt", u"bkGKarteEU", u"bkGStatErweitert", u"bkDNLog", u"bkGDNLog", u"bkGHinzufuegen", u"bkGOK",
    u"bkDateiSuchen", u"bkGDateiSuchen", u"bkOrdnerSuchen", u"bkGOrdnerSuchen", u"bkEinlesen", u"bkKopie",
    u"bkkKopie", u"bkkPfeilschwarz", u"bkGNetzwerk", u"bkGSlide", u"bkSlide", u"bkkSlide", u"bkGvor", u"bkVor",
    u"bkkVor", u"bkGzur", u"bkZur", u"bkkZur", u"bkGPause", u"bkPause", u"bkkPause", u"bkGStop", u"bkStop",
    u"bkkStop", u"bkGLupe", u"bkLupe", u"bkqslvaendern", u"bkqslvansicht32", u"bkqslvingruppe32",
    u"bkqslvausgruppe32", u"bkqslvgruppeneu32", u"bkqslvloeschen32", u"bkqslvneu32", u"bkqslvslide32",
    u"bkLeuchtpunktgrau", u"bkLeuchtpunktGruen", u"bkLeuchtpunktHellgruen", u"bkLeuchtpunktRot",
    u"bkLeuchtstrichgrau", u"bkLeuchtstrichGruen", u"bkLeuchtstrichRot", u"bkLeuchtpunktGelb",
    u"bkGEQSLFotobox", u"bkkLupeRechts", u"bkkOK", u"bkGQSLsetzens", u"bkGQSLsetzenr", u"bkGLeeren", u"bkGZoom",
    u"bkGDesigner", u"bkGMehr", u"bkGCheckMinus", u"bkGAuswahlFilter", u"bkMehr", u"bkkMehr", u"bkZoom",
    u"bkSpeichernUnter", u"bkGSpeichernUnter", u"bkStart", u"bkGCallbookLE", u"bkGLabelLE", u"bkGNotizLE",
    u"bkGResetLE", u"bkGSpeichernLE", u"bkGTabelleLE", u"bkGHilfeLE", u"bkGOptionenLE",
};
// This table starts with bkCustom at 0 and is indexed by the kind itself, while kKinds is shifted
// by one: kNamen[61] is bkKEditUp, whose row is kKinds[60]. The order must stay that of the enum
// values, which the length check does not cover.
static_assert(std::size(kNamen) == kv::detail::kBitBtnKindAnzahl);

// Gives nullptr for a kind without a resource name, and GlyphVonKind then draws from kNamen
// instead. Four later kinds borrow a name from the table, which changes their picture: bkGSpalten
// becomes the grey list of QKBBGOPTION, whereas its own name would lead GlyphAusName to the blue
// table.
const char16_t* GlyphName(TqkBitBtnKind k) {
    if (k >= 1 && k <= 61) return kKinds[k - 1].glyph;
    switch (k) {
    case bkSpeichernAlsDatei:
    case bkExportEMail:
    case bkExportWeb: return u"QKBBEXPORT";
    case bkGSpalten: return u"QKBBGOPTION";
    default: return nullptr;
    }
}

// --- drawing the glyphs

enum class Symbol { Haken, Kreuz, Frage, Rechts, Links, Hoch, Runter, Plus, Minus, Punkt, Kreislauf, Drucker, Stift,
                    Lupe, Liste, Tabelle, Balken, Buchstabe };

// What ZeichneSymbol needs to know apart from size and letter. The colour serves as pen and as
// brush colour, so closed shapes come out filled with it.
struct GlyphArt {
    Symbol symbol;
    TColor farbe;
};

// TColor holds blue, green, red from the high byte down: kRot 0x1C1CD0 is red 208 with green and
// blue 28. No symbol colour may equal clOlive, since ErstelleGlyph makes that colour transparent
// and the symbol would vanish.
constexpr TColor kGruen = 0x00A000, kRot = 0x1C1CD0, kBlau = 0xC06000, kGrau = 0x606060, kGelb = 0x00C8F0,
                 kDunkel = 0x404040;

// Looks up the symbol for a resource name by its part after the prefix. "QKBBGNEU" becomes "GNEU"
// and gives the green plus. The size letter stays in the key, so NEU and GNEU need a row each.
GlyphArt ArtVon(StringView name) {
    const String n(name.substr(4));  // without "QKBB"
    struct Zuordnung {
        const char16_t* name;
        GlyphArt art;
    };
    static const Zuordnung z[] = {
        {u"OK", {Symbol::Haken, kGruen}},         {u"YES", {Symbol::Haken, kGruen}},
        {u"UEBERNAHME", {Symbol::Haken, kGruen}}, {u"GAUSWAHLBLAU", {Symbol::Haken, kBlau}},
        {u"CANCEL", {Symbol::Kreuz, kRot}},       {u"NO", {Symbol::Kreuz, kRot}},
        {u"ABORT", {Symbol::Kreuz, kRot}},        {u"CLOSE", {Symbol::Kreuz, kRot}},
        {u"GCLOSE", {Symbol::Kreuz, kRot}},       {u"KSCHLIESSEN", {Symbol::Kreuz, kDunkel}},
        {u"KABBRUCH", {Symbol::Kreuz, kRot}},     {u"HELP", {Symbol::Frage, kBlau}},
        {u"GHELP", {Symbol::Frage, kBlau}},       {u"RETRY", {Symbol::Kreislauf, kBlau}},
        {u"KRESET", {Symbol::Kreislauf, kDunkel}}, {u"GHISTORY", {Symbol::Kreislauf, kBlau}},
        {u"IGNORE", {Symbol::Minus, kGrau}},      {u"ALL", {Symbol::Liste, kBlau}},
        {u"WEITER", {Symbol::Rechts, kGruen}},    {u"KVORWAERTS", {Symbol::Rechts, kDunkel}},
        {u"GSTART", {Symbol::Rechts, kGruen}},    {u"GMOVELR", {Symbol::Rechts, kBlau}},
        {u"GCOPYLR", {Symbol::Rechts, kBlau}},    {u"ZURUECK", {Symbol::Links, kGruen}},
        {u"KZURUECK", {Symbol::Links, kDunkel}},  {u"EDIT", {Symbol::Stift, kBlau}},
        {u"AENDERN", {Symbol::Stift, kBlau}},     {u"GAENDERN", {Symbol::Stift, kBlau}},
        {u"DRUCK", {Symbol::Drucker, kDunkel}},   {u"GDRUCK", {Symbol::Drucker, kDunkel}},
        {u"NEU", {Symbol::Plus, kGruen}},         {u"GNEU", {Symbol::Plus, kGruen}},
        {u"GKOPIE", {Symbol::Plus, kBlau}},       {u"LOESCHEN", {Symbol::Minus, kRot}},
        {u"GLOESCHEN", {Symbol::Minus, kRot}},    {u"ZUSATZ", {Symbol::Liste, kDunkel}},
        {u"OPTION", {Symbol::Liste, kGrau}},      {u"GOPTION", {Symbol::Liste, kGrau}},
        {u"KOPTION", {Symbol::Liste, kDunkel}},   {u"GLISTE", {Symbol::Liste, kBlau}},
        {u"SUCHE", {Symbol::Lupe, kBlau}},        {u"GSUCHE", {Symbol::Lupe, kBlau}},
        {u"STAT", {Symbol::Balken, kBlau}},       {u"GSTATISTIK", {Symbol::Balken, kBlau}},
        {u"GDIAGRAMM", {Symbol::Balken, kGruen}}, {u"GEINLESEN", {Symbol::Runter, kBlau}},
        {u"KEDITDOWN", {Symbol::Runter, kDunkel}}, {u"GEXPORT", {Symbol::Hoch, kBlau}},
        {u"EXPORT", {Symbol::Hoch, kBlau}},       {u"KEDITUP", {Symbol::Hoch, kDunkel}},
        {u"GAMPELGELB", {Symbol::Punkt, kGelb}},  {u"GAMPELROT", {Symbol::Punkt, kRot}},
        {u"GAMPELGRUEN", {Symbol::Punkt, kGruen}}, {u"GKARTE", {Symbol::Punkt, kBlau}},
        {u"KFAV", {Symbol::Punkt, kGelb}},        {u"GTABELLE", {Symbol::Tabelle, kBlau}},
        {u"GMATRIX", {Symbol::Tabelle, kGruen}},
    };
    // Whole names are compared, so the order of the rows has no effect and "NEU" does not catch
    // "GNEU".
    for (const Zuordnung& e : z)
        if (n == e.name) return e.art;
    // Reached by GZF, GHTML, HTML and GLABEL among the table kinds. They show the first letter of
    // their caption on a blue plate, for example Q for "&QSL-Templates".
    return {Symbol::Buchstabe, kBlau};
}

void Linie(TCanvas& c, Integer x1, Integer y1, Integer x2, Integer y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// Draws the symbol into the square cell at (x0, 0) of size s.
void ZeichneSymbol(TCanvas& c, Integer x0, Integer s, GlyphArt art, Char buchstabe) {
    // The line width grows with the cell but never falls below 2: size 15 gives 2 instead of 1,
    // size 24 gives 3 and size 32 gives 4.
    const Integer d = std::max(2, s / 8);
    const Integer m = s / 6;  // margin
    // Left, top, right, bottom and centre of the drawing area. For s = 24 and x0 = 0 the margin is
    // 4, so the area runs from 4 to 20 with its centre at 12. Only the x values carry x0; the cell
    // always starts at the top of the bitmap.
    const Integer l = x0 + m, t = m, r = x0 + s - m, b = s - m, cx = x0 + s / 2, cy = s / 2;
    c.Pen().SetColor(art.farbe);
    c.Pen().SetWidth(d);
    c.Brush().SetColor(art.farbe);
    switch (art.symbol) {
    case Symbol::Haken:
        // For s = 24 the tick runs from (4, 12) down to (10, 18) and up to (20, 6). Both strokes
        // must use the same middle point, or the tick shows a gap.
        Linie(c, l, cy, cx - s / 12, b - s / 10);
        Linie(c, cx - s / 12, b - s / 10, r, t + s / 10);
        break;
    case Symbol::Kreuz:
        Linie(c, l, t, r, b);
        Linie(c, l, b, r, t);
        break;
    case Symbol::Plus:
        Linie(c, cx, t, cx, b);
        Linie(c, l, cy, r, cy);
        break;
    case Symbol::Minus: Linie(c, l, cy, r, cy); break;
    case Symbol::Rechts:
        c.Polygon({{l, t}, {r, cy}, {l, b}});
        break;
    case Symbol::Links:
        c.Polygon({{r, t}, {l, cy}, {r, b}});
        break;
    case Symbol::Hoch:
        c.Polygon({{l, b}, {cx, t}, {r, b}});
        break;
    case Symbol::Runter:
        c.Polygon({{l, t}, {cx, b}, {r, t}});
        break;
    case Symbol::Punkt: c.Ellipse(l, t, r, b); break;
    case Symbol::Kreislauf:
        c.Brush().SetStyle(bsClear);
        // The arc runs counterclockwise from the direction of the top right corner to that of the
        // right middle. That leaves an opening at the upper right, where the arrow head below is
        // set.
        c.Arc(l, t, r, b, r, t, r, cy);
        c.Brush().SetColor(art.farbe);
        c.Polygon({{r - s / 8, t - 1}, {r + 1, t + s / 5}, {r - s / 4, t + s / 6}});
        break;
    case Symbol::Drucker:
        c.Brush().SetStyle(bsClear);
        c.Rectangle(l, cy - s / 8, r, b - s / 8);
        c.Rectangle(l + s / 8, t, r - s / 8, cy - s / 8);
        break;
    case Symbol::Stift:
        Linie(c, l, b, r - s / 10, t + s / 10);
        Linie(c, l, b, l + s / 5, b);
        break;
    case Symbol::Lupe:
        c.Brush().SetStyle(bsClear);
        c.Ellipse(l, t, cx + s / 8, cy + s / 8);
        Linie(c, cx + s / 12, cy + s / 12, r, b);
        break;
    case Symbol::Liste:
        // Three lines; for s = 24 they lie at y = 6, 11 and 16. Multiplying before dividing keeps
        // the rounding loss small: at s = 15 the third offset is 2 * 11 / 3 = 7, not 6.
        for (Integer i = 0; i < 3; ++i) Linie(c, l, t + s / 10 + i * (b - t) / 3, r, t + s / 10 + i * (b - t) / 3);
        break;
    case Symbol::Tabelle:
        c.Pen().SetWidth(1);
        c.Brush().SetStyle(bsClear);
        c.Rectangle(l, t, r, b);
        Linie(c, l, cy, r, cy);
        Linie(c, cx, t, cx, b);
        break;
    case Symbol::Balken:
        // Three bars of different height; for s = 24 they span x = 4 to 8, 10 to 14 and 16 to 20,
        // with their tops at 12, 4 and 9.
        c.Rectangle(l, cy, l + s / 6, b);
        c.Rectangle(cx - s / 12, t, cx + s / 12, b);
        c.Rectangle(r - s / 6, cy - s / 8, r, b);
        break;
    case Symbol::Frage:
    case Symbol::Buchstabe: {
        // The letter gets a filled plate in the symbol colour and is written on it in white. The
        // question mark has no plate and takes the symbol colour itself, as white would be lost on
        // the background.
        if (art.symbol == Symbol::Buchstabe) {
            c.Pen().SetWidth(1);
            c.RoundRect(x0 + 1, 1, x0 + s - 1, s - 1, s / 3, s / 3);
        }
        c.Brush().SetStyle(bsClear);
        c.Font().SetName(u"Arial");
        c.Font().SetStyle(fsBold);
        // A negative height asks for the character height without the internal leading, here three
        // quarters of the cell: 24 for size 32, 11 for size 15.
        c.Font().SetHeight(-(s * 3 / 4));
        c.Font().SetColor(art.symbol == Symbol::Frage ? art.farbe : clWhite);
        TRect rt = Rect(x0, 0, x0 + s, s);
        DrawText(&c, String(1, art.symbol == Symbol::Frage ? u'?' : buchstabe), 1, rt,
                 DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        break;
    }
    }
    // Several branches leave the brush at bsClear; a later fill on this canvas would then draw
    // nothing. Pen, colours and font are not put back.
    c.Brush().SetStyle(bsSolid);
}

// The greyed cell: every pixel that is not the background becomes a grey of its brightness.
void GrauZelle(TBitmap& bmp, Integer x0, Integer s, TColor hintergrund) {
    // The three parts are taken straight from the value, so the background must be a plain RGB
    // colour and not a system colour index. The bitmap must have 32 bits per pixel and reach at
    // least to x0 + 2 * s.
    const Byte hr = GetRValue(hintergrund), hg = GetGValue(hintergrund), hb = GetBValue(hintergrund);
    for (Integer y = 0; y < s; ++y) {
        Byte* zeile = bmp.ScanLine(y);
        for (Integer x = 0; x < s; ++x) {
            // The normal cell (q) is read and the cell to its right (p) is written. The four bytes
            // of a pixel are blue, green, red, alpha, which is why red is compared at index 2.
            Byte* p = zeile + (x0 + s + x) * 4;
            const Byte* q = zeile + (x0 + x) * 4;
            // Background pixels are copied exactly, so that they still match the transparent
            // colour in the greyed cell. A pixel that differs by a single step counts as part of
            // the symbol.
            if (q[2] == hr && q[1] == hg && q[0] == hb) {
                p[0] = hb, p[1] = hg, p[2] = hr, p[3] = 255;
                continue;
            }
            // The weights add up to 100, so the brightness stays within 0 to 255 and the grey
            // within 128 to 255. kRot gives (208 * 30 + 28 * 59 + 28 * 11) / 100 = 82 and so grey
            // 169. No such grey can equal clOlive, whose blue part is 0.
            const Integer hell = (q[2] * 30 + q[1] * 59 + q[0] * 11) / 100;
            const Byte g = Byte(128 + hell / 2);
            p[0] = p[1] = p[2] = g;
            p[3] = 255;
        }
    }
}

// The steps depend on each other: both cells are filled with the background first, the symbol goes
// into the left one, and the grey copy is made from the finished symbol. The result is 2 * s wide
// and s high, which fits the two glyphs that SetqkKind announces.
std::unique_ptr<TBitmap> ErstelleGlyph(Integer s, GlyphArt art, Char buchstabe) {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetPixelFormat(pf32bit);
    bmp->SetSize(2 * s, s);
    TCanvas& c = bmp->Canvas();
    c.Brush().SetColor(clOlive);
    c.FillRect(Rect(0, 0, 2 * s, s));
    ZeichneSymbol(c, 0, s, art, buchstabe);
    GrauZelle(*bmp, 0, s, clOlive);
    // With tmFixed the colour set next is the transparent one; in automatic mode the VCL would
    // take it from a corner pixel of the bitmap.
    bmp->SetTransparentMode(tmFixed);
    bmp->SetTransparentColor(clOlive);
    bmp->SetTransparent(true);
    return bmp;
}

// A glyph resource: the kinds with "G" after "QKBB" are 32 pixels, those with "K" 15, the others 24.
std::unique_ptr<TBitmap> GlyphAusResource(StringView name, const char16_t* caption) {
    Integer s = 24;
    if (name.size() > 4 && name[4] == u'G') s = 32;
    if (name.size() > 4 && name[4] == u'K') s = 15;
    // Stays "?" when there is no caption or when it holds nothing but "&". The letter shows only
    // if ArtVon finds no symbol.
    Char buchstabe = u'?';
    if (caption)
        for (const char16_t* p = caption; *p; ++p)
            if (*p != u'&') {
                buchstabe = *p;
                break;
            }
    return ErstelleGlyph(s, ArtVon(name), buchstabe);
}

// The kinds of the newer looks only have no resource: their glyph is drawn from the name, with the
// same sizes by the letter after "bk".
std::unique_ptr<TBitmap> GlyphAusName(StringView name) {
    const String n(name);
    Integer s = 24;
    // Position of the first character after "bk" and the size letter, used for the letter glyph.
    // In "bkkSlide" the second k is the size letter, so the cell is 15 pixels and rest is 3.
    size_t rest = 2;
    if (n.size() > 2 && n[2] == u'G') s = 32, rest = 3;
    if (n.size() > 2 && (n[2] == u'K' || n[2] == u'k')) s = 15, rest = 3;
    // Searches the whole name and minds upper and lower case, hence the pairs such as "haken" and
    // "Haken" below. The first branch that matches wins, so a new word must be placed with regard
    // to names that already match a later one.
    auto hat = [&](StringView teil) { return n.find(teil) != String::npos; };
    GlyphArt art{Symbol::Buchstabe, kBlau};
    if (hat(u"Leuchtpunkt") || hat(u"Leuchtstrich")) {
        // A name without one of the listed colours ends in grey, as "bkLeuchtpunktgrau" does.
        const TColor f = hat(u"Hellgruen") ? TColor(0x40E040) : hat(u"Gruen") ? kGruen : hat(u"Rot") ? kRot
                         : hat(u"Gelb") ? kGelb : kGrau;
        art = {hat(u"Leuchtpunkt") ? Symbol::Punkt : Symbol::Minus, f};
    } else if (hat(u"haken") || hat(u"Haken") || hat(u"OK")) {
        // Green is the fallback: "bkGhaken3rot" gives a red tick and "bkhaken1blau" a blue one,
        // while "bkGhaken1gruen" and "bkGOK" name neither colour and come out green.
        art = {Symbol::Haken, hat(u"rot") ? kRot : hat(u"blau") ? kBlau : kGruen};
    } else if (hat(u"Zurueck") || hat(u"zur") || hat(u"Zur")) {
        art = {Symbol::Links, kGruen};
    } else if (hat(u"Vor") || hat(u"vor") || hat(u"Start") || hat(u"Slide")) {
        art = {Symbol::Rechts, kGruen};
    } else if (hat(u"Loeschen") || hat(u"Stop") || hat(u"Close") || hat(u"Leeren") || hat(u"Keine")) {
        art = {Symbol::Kreuz, kRot};
    } else if (hat(u"Neu") || hat(u"neu") || hat(u"Hinzufuegen") || hat(u"Mehr") || hat(u"Kopie")) {
        art = {Symbol::Plus, kGruen};
    } else if (hat(u"Lupe") || hat(u"Zoom") || hat(u"Suchen")) {
        art = {Symbol::Lupe, kBlau};
    } else if (hat(u"Upload") || hat(u"Export")) {
        art = {Symbol::Hoch, kBlau};
    } else if (hat(u"Download") || hat(u"Einlesen") || hat(u"Speichern") || hat(u"Backup")) {
        art = {Symbol::Runter, kBlau};
    } else if (hat(u"Reset") || hat(u"Abgleich") || hat(u"Restore") || hat(u"restore")) {
        art = {Symbol::Kreislauf, kBlau};
    } else if (hat(u"Stat") || hat(u"Award")) {
        art = {Symbol::Balken, kBlau};
    } else if (hat(u"Tabelle") || hat(u"Spalten") || hat(u"Archiv")) {
        art = {Symbol::Tabelle, kBlau};
    } else if (hat(u"Liste") || hat(u"Funktionen") || hat(u"Pause")) {
        art = {Symbol::Liste, kDunkel};
    } else if (hat(u"Karte") || hat(u"Home") || hat(u"Info")) {
        art = {Symbol::Punkt, kBlau};
    } else if (hat(u"Hilfe")) {
        art = {Symbol::Frage, kBlau};
    }
    // Used when no branch matched: "bkqslvslide32" finds no symbol, because "Slide" is searched
    // with a capital S, and shows a Q. Letters a to z are raised to capitals.
    const Char c = rest < n.size() ? n[rest] : u'?';
    return ErstelleGlyph(s, art, c >= u'a' && c <= u'z' ? Char(c - u'a' + u'A') : c);
}

// One slot per kind, created with the first call and empty until its glyph is asked for. Slots are
// filled without a lock, so calls must come from one thread.
std::array<std::unique_ptr<TBitmap>, kv::detail::kBitBtnKindAnzahl>& Cache() {
    static std::array<std::unique_ptr<TBitmap>, kv::detail::kBitBtnKindAnzahl> cache;
    return cache;
}

}  // namespace

// The bitmap stays the property of the cache; the pointer is good until GlyphCacheLeeren runs.
// bkCustom and values past the last kind give nullptr and never touch the cache.
const TBitmap* GlyphVonKind(TqkBitBtnKind k) {
    if (k == bkCustom || k >= kv::detail::kBitBtnKindAnzahl) return nullptr;
    auto& slot = Cache()[k];
    if (!slot) {
        // The caption is needed only for the letter glyph. Kinds above 61 that reach this branch
        // pass nullptr, which does no harm, as the names they borrow have a symbol in ArtVon.
        if (const char16_t* name = GlyphName(k)) slot = GlyphAusResource(name, k >= 1 && k <= 61 ? kKinds[k - 1].caption : nullptr);
        else slot = GlyphAusName(kNamen[k]);
    }
    return slot.get();
}

// An empty result has two meanings, told apart by vorhanden. Kinds 53 to 61 report true, so
// SetqkKind clears the caption; kinds above 61 and bkCustom report false, and the button keeps the
// caption it has.
String CaptionVonKind(TqkBitBtnKind k, bool& vorhanden) {
    vorhanden = k >= 1 && k <= 61;
    if (!vorhanden || !kKinds[k - 1].caption) return String();
    return kKinds[k - 1].caption;
}

TModalResult ModalResultVonKind(TqkBitBtnKind k) { return k >= 1 && k <= 61 ? kKinds[k - 1].result : mrNone; }

// Frees the bitmaps but keeps the slots, so a later GlyphVonKind draws its glyph anew. Pointers
// handed out before are invalid afterwards.
void GlyphCacheLeeren() {
    for (auto& b : Cache()) b.reset();
}
