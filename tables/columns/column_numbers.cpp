/*
 * Answers how a logbook column is named, ranked and formatted, and in which order columns stand,
 * for two numberings. Current numbers are looked up in kZeilen, old numbers 1 to 49 index kAlt,
 * and the Alt value of a kZeilen row leads from the first to the second. Captions from both tables
 * pass through Aufbereiten, while the names of extra fields, DOK and LDK come from the
 * TSpaltenNamen the caller passes in. For the order, StandardSpaltenfolge builds a default list,
 * which can serve SpaltenNr2GlobCNrAus as fallback when no stored row exists. The tables are
 * constant and the functions keep no state between calls.
 */
#include "tables/columns/column_numbers.h"

#include "foundation/dictionary.h"

#include <algorithm>
#include <array>

namespace {

// Nr, FeldName, Austausch, Breite, Markiert, Fest, FestBreite, Rang, Format, FormatC, Alt, SQL
constexpr TGlobCNrZeile kZeilen[] = {
    {1, u"Datum", u"QSO_DATE", 8, nullptr, nullptr, 0, u"A04", u"yyyy-mm-dd", 0, 2, false},
    {2, u"Call", u"CALL", 16, nullptr, nullptr, 0, u"A02", nullptr, 16, 1, false},
    {3, u"DXCC", u"DXCC_PFX", 6, nullptr, nullptr, 0, u"C04", nullptr, 6, 24, false},
    {4, u"WAZ", u"CQZ", 3, nullptr, nullptr, 0, u"C10", nullptr, 3, 29, false},
    {5, u"Kontinent", u"CONT", 4, nullptr, nullptr, 0, u"C12", nullptr, 4, 31, false},
    {6, u"Locator", u"GRIDSQUARE", 6, nullptr, nullptr, 0, u"C03", nullptr, 7, 15, false},
    {7, u"DOK", nullptr, 8, u"DOK", u"DOK", 8, u"C05", nullptr, 8, 18, false},
    {8, u"US-State", u"STATE", 5, nullptr, nullptr, 0, u"C08", nullptr, 5, 26, false},
    {9, u"US-County", u"CNTY", 25, nullptr, nullptr, 0, u"C07", nullptr, 25, 25, false},
    {10, u"IOTA", u"IOTA", 6, nullptr, nullptr, 0, u"C09", nullptr, 6, 27, false},
    {11, u"WAE", u"WAE", 6, nullptr, nullptr, 0, u"C13", nullptr, 6, 32, false},
    {12, u"QSLr", u"QSL_RCVD", 3, nullptr, nullptr, 0, u"A17", nullptr, 1, 22, true},
    {13, u"QSLs", u"QSL_SENT", 3, nullptr, nullptr, 0, u"A18", nullptr, 1, 23, true},
    {14, nullptr, u"MC", 2, nullptr, nullptr, 0, u"A11", nullptr, 0, 0, true},
    {15, nullptr, u"BC", 2, nullptr, nullptr, 0, u"A09", nullptr, 0, 0, true},
    {16, u"Mode", u"MODE", 6, nullptr, nullptr, 0, u"A11", nullptr, 6, 5, true},
    {17, nullptr, nullptr, 0, nullptr, u"Band", 0, u"A09", nullptr, 4, 0, false},
    {18, u"Freq1", u"FREQ", 12, nullptr, nullptr, 0, u"A09", u"9999999.9999", 0, 4, true},
    {19, u"Name", u"NAME", 20, nullptr, nullptr, 0, u"C01", nullptr, 20, 8, true},
    {20, u"QTH", u"QTH", 20, nullptr, nullptr, 0, u"C02", nullptr, 20, 21, false},
    {21, u"ITU", u"ITUZ", 4, nullptr, nullptr, 0, u"C11", nullptr, 4, 30, false},
    {22, u"FESTDXCC", nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, 0, 52, false},
    {23, nullptr, u"EXCALL", 10, nullptr, u"EXCALL", 10, u"C14", nullptr, 10, 0, false},
    {24, nullptr, u"DIG", 6, nullptr, u"DIG", 6, u"D02", nullptr, 6, 0, false},
    {25, nullptr, u"AGCW", 6, nullptr, u"AGCW", 6, u"D01", nullptr, 6, 0, false},
    {26, nullptr, u"MF", 4, nullptr, u"MF", 4, u"D03", nullptr, 4, 0, false},
    {27, nullptr, u"CALLCOMMENT", 120, nullptr, u"Call-Bem", 120, u"F04", nullptr, 120, 0, false},
    {28, nullptr, u"TIME_ON", 8, nullptr, nullptr, 0, u"A06", u"hh:mm", 0, 3, false},
    {29, u"Remarks", u"COMMENT", 25, nullptr, nullptr, 0, u"F01", nullptr, 25, 10, true},
    {30, u"RSTs", u"RST_SENT", 10, nullptr, nullptr, 0, u"A12", nullptr, 10, 6, false},
    {31, u"RSTr", u"RST_RCVD", 10, nullptr, nullptr, 0, u"A13", nullptr, 10, 7, false},
    {32, u"Eig.PWR", u"TX_PWR", 10, nullptr, nullptr, 0, u"E01", nullptr, 10, 14, false},
    {33, u"Eig.Ant", u"MY_ANT", 10, nullptr, nullptr, 0, u"E02", nullptr, 10, 16, false},
    {34, u"Eig.TRX", u"MY_TRX", 10, nullptr, nullptr, 0, u"E03", nullptr, 10, 17, false},
    {35, u"SAT", u"SAT_NAME", 6, nullptr, nullptr, 0, u"A15", nullptr, 6, 13, false},
    {36, u"QSLvia", u"QSL_VIA", 10, nullptr, nullptr, 0, u"C15", nullptr, 10, 9, false},
    {37, u"End", u"TIME_OFF", 8, nullptr, nullptr, 0, u"A07", u"hh:mm", 0, 11, false},
    {38, u"Special", u"SPECIAL", 10, nullptr, nullptr, 0, u"A16", nullptr, 10, 19, false},
    {40, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, 0, 12, false},
    {41, u"Freq2", u"FREQ_RX", 12, nullptr, nullptr, 0, u"A10", u"9999999.9999", 0, 12, false},
    {42, u"Eig.Loc", u"MY_GRIDSQUARE", 6, nullptr, nullptr, 0, u"E04", nullptr, 7, 20, false},
    {44, u"UTC", u"TIME_ON", 8, nullptr, nullptr, 0, u"A06", u"hh:mm", 0, 3, true},
    {45, u"WKD", u"WKD", 14, nullptr, nullptr, 0, u"A03", nullptr, 14, 6, false},
    {46, u"LCZus", nullptr, 0, nullptr, u"LogCheck", 6, u"A01", nullptr, 6, 46, false},
    {47, u"Selektiert", nullptr, 0, u"SEL", nullptr, 0, nullptr, nullptr, 0, 51, false},
    {48, u"RST WKD", u"RSTWKD", 7, nullptr, nullptr, 0, u"A14", nullptr, 7, 28, false},
    {49, u"LocPref", nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, 0, 50, false},
    {50, nullptr, u"CNTY", 25, nullptr, nullptr, 0, u"C07", nullptr, 0, 53, false},
    {51, nullptr, nullptr, 0, nullptr, nullptr, 10, u"D04", nullptr, 10, 0, false},
    {52, nullptr, nullptr, 0, nullptr, nullptr, 10, u"D05", nullptr, 10, 0, false},
    {53, nullptr, nullptr, 0, nullptr, nullptr, 10, u"D06", nullptr, 10, 0, false},
    {54, nullptr, nullptr, 0, nullptr, nullptr, 10, u"D07", nullptr, 10, 0, false},
    {55, nullptr, nullptr, 0, nullptr, nullptr, 10, u"D08", nullptr, 10, 0, false},
    {56, nullptr, nullptr, 0, nullptr, nullptr, 10, u"D09", nullptr, 10, 0, false},
    {57, nullptr, u"CALLNOTIZ", 120, nullptr, u"CALLNOTE", 50, u"F02", nullptr, 50, 0, false},
    {58, nullptr, nullptr, 0, nullptr, u"CN", 0, nullptr, nullptr, 1, 0, false},
    {59, u"Nummer", nullptr, 0, nullptr, nullptr, 0, u"A08", nullptr, 0, 0, false},
    {60, u"L 1", nullptr, 0, u"L1", nullptr, 10, u"B01", nullptr, 10, 0, false},
    {61, u"L 2", nullptr, 0, u"L2", nullptr, 10, u"B02", nullptr, 10, 0, false},
    {62, u"L 3", nullptr, 0, u"L3", nullptr, 10, u"B03", nullptr, 10, 0, false},
    {63, u"L 4", nullptr, 0, u"L4", nullptr, 10, u"B04", nullptr, 10, 0, false},
    {64, u"L 5", nullptr, 0, u"L5", nullptr, 10, u"B05", nullptr, 10, 0, false},
    {65, u"L 6", nullptr, 0, u"L6", nullptr, 10, u"B06", nullptr, 10, 0, false},
    {66, u"Lognotiz", u"NOTES", 120, nullptr, nullptr, 0, u"F03", nullptr, 50, 0, false},
    {67, nullptr, nullptr, 0, nullptr, u"LN", 0, nullptr, nullptr, 1, 0, false},
    {68, u"KM", nullptr, 0, nullptr, nullptr, 0, u"A19", nullptr, 7, 0, false},
    {69, u"LDK", nullptr, 8, u"LDK", u"LDK", 8, u"C06", nullptr, 0, 0, false},
    {70, u"Eingreicht", u"ENDORSED", 12, nullptr, u"Eingereicht", 12, u"E05", nullptr, 0, 0, false},
    {71, u"Bestätigt", u"CONFIRMED", 12, nullptr, u"Bestätigt", 12, u"E06", nullptr, 0, 0, false},
    {72, u"Gesperrt", u"NOTCONFIRMED", 12, nullptr, u"Gesperrt", 12, u"E07", nullptr, 0, 0, false},
    {73, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, 0, 0, false},
    {74, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, 0, 0, false},
    {75, u"L 7", nullptr, 0, u"L7", nullptr, 10, u"B07", nullptr, 10, 0, false},
    {76, u"L 8", nullptr, 0, u"L8", nullptr, 10, u"B08", nullptr, 10, 0, false},
    {77, u"L 9", nullptr, 0, u"L9", nullptr, 10, u"B09", nullptr, 10, 0, false},
    {78, u"L 10", nullptr, 0, u"L10", nullptr, 10, u"B10", nullptr, 10, 0, false},
    {79, nullptr, nullptr, 0, nullptr, nullptr, 10, u"D10", nullptr, 10, 0, false},
    {80, nullptr, nullptr, 0, nullptr, nullptr, 10, u"D11", nullptr, 10, 0, false},
    {81, nullptr, nullptr, 0, nullptr, nullptr, 10, u"D12", nullptr, 10, 0, false},
    {82, nullptr, nullptr, 0, nullptr, nullptr, 10, u"D13", nullptr, 10, 0, false},
    {83, u"Datum ESC", nullptr, 0, u"DatumESC", nullptr, 0, u"A05", nullptr, 0, 0, false},
    {86, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, 0, 0, false},
    {87, u"res", nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, 0, 0, false},
};

// Old numbering: caption, exchange name, width, literal format or count of "c".
struct TAltZeile {
    // Null for old numbers 38 to 43, whose names AltFeldname takes from the member names instead.
    const char16_t* Caption;
    const char16_t* Austausch;
    int Breite;
    // Null means one c per character of Breite. The literal c of numbers 22 and 23 keeps their
    // format at one character although Breite is 3.
    const char16_t* Format;
};
// Entry altNr - 1 belongs to old number altNr, so the order must match the Alt values in kZeilen.
// Alt values 50 to 53 lie beyond this table; the look-ups below answer them with empty text or
// width 0.
constexpr TAltZeile kAlt[49] = {
    {u"Call", u"CALL", 14, nullptr},           {u"Datum", u"QSO_DATE", 8, u"yyyy-mm-dd"},
    {u"UTC", u"TIME_ON", 8, u"hh:mm"},         {u"Freq1", u"FREQ", 12, u"9999999.9999"},
    {u"Mode", u"MODE", 6, nullptr},            {u"RSTs", u"RST_SENT", 10, nullptr},
    {u"RSTr", u"RST_RCVD", 10, nullptr},       {u"Name", u"NAME", 20, nullptr},
    {u"QSL_VIA", u"QSL_VIA", 10, nullptr},     {u"Remarks", u"COMMENT", 25, nullptr},
    {u"ZEnde", u"TIME_OFF", 8, u"hh:mm"},      {u"Freq2", u"FREQ_RX", 12, u"9999999.9999"},
    {u"SAT", u"SAT_NAME", 6, nullptr},         {u"Pow", u"TX_PWR", 10, nullptr},
    {u"Loc", u"GRIDSQUARE", 6, nullptr},       {u"Ant", u"MY_ANT", 10, nullptr},
    {u"TRX", u"MY_TRX", 10, nullptr},          {u"DOK", u"DOK", 8, nullptr},
    {u"Special", u"SPECIAL", 10, nullptr},     {u"EigLoc", u"MY_GRIDSQUARE", 6, nullptr},
    {u"QTH", u"QTH", 20, nullptr},             {u"Qr", u"QSL_RCVD", 3, u"c"},
    {u"Qs", u"QSL_SENT", 3, u"c"},             {u"DXCC", u"DXCC_PFX", 6, nullptr},
    {u"USCounty", u"CNTY", 25, nullptr},       {u"USState", u"STATE", 5, nullptr},
    {u"IOTA", u"IOTA", 6, nullptr},            {u"RSTWKD", u"RSTWKD", 7, nullptr},
    {u"CQ", u"CQZ", 3, nullptr},               {u"ITU", u"ITUZ", 4, nullptr},
    {u"Kont", u"CONT", 4, nullptr},            {u"WAE", u"WAE", 6, nullptr},
    {u"AGCW", u"AGCW", 6, nullptr},            {u"DIG", u"DIG", 6, nullptr},
    {u"ExCall", u"EXCALL", 10, nullptr},       {u"MF", u"MF", 4, nullptr},
    {u"Call-Bem", u"CALL_COMMENT", 120, nullptr},
    {nullptr, nullptr, 10, nullptr},           {nullptr, nullptr, 10, nullptr},
    {nullptr, nullptr, 10, nullptr},           {nullptr, nullptr, 10, nullptr},
    {nullptr, nullptr, 10, nullptr},           {nullptr, nullptr, 10, nullptr},
    {u"LOGNOTE", u"LOGNOTE", 50, nullptr},     {u"CALLNOTE", u"CALLNOTE", 50, nullptr},
    {u"LogCheck", u"LogCheck", 6, nullptr},    {u"Band", u"Band", 4, nullptr},
    {u"Lognotiz vorh.", u"Lognote_exists", 14, u"c"},
    {u"Callnotiz vorh.", u"Callnote_exists", 15, u"c"},
};

// Null entries of the tables read as empty text.
String Txt(const char16_t* s) { return s ? String(s) : String(); }

// Fills up with dots and never cuts: DOK at width 8 becomes DOK....., while a longer text or a
// width of 0 leaves the text as it is.
String Punkte(String s, int breite) {
    if (static_cast<int>(s.size()) < breite) s.append(static_cast<size_t>(breite) - s.size(), u'.');
    return s;
}

// Translation and then padding (flag 8) or capitals (flag 1), as for fixed captions.
String Aufbereiten(const String& s, Byte e, int breite, bool uebersetzen) {
    String t = (uebersetzen && (e & (kFnUebersetzen | kFnAuffuellen))) ? Uebersetze(s) : s;
    // Padding wins over capitals: with both flags set the text gets dots and keeps its letter
    // case. It comes after translation so that the translated text is what fills the width.
    if (e & kFnAuffuellen) return Punkte(t, breite);
    if (e & kFnUebersetzen) return SpaltenGrossschrift(t);
    return t;
}

// Index 0..9 of an extra field M (true) or L (false); -1 for other numbers.
int ZusatzIndex(int nr, bool& istM) {
    // Each kind has two number ranges, six fields and then four more, hence the + 6: M number 80
    // gives 80 - 79 + 6 = 7, L number 60 gives 0. With a result of -1, istM says nothing.
    istM = true;
    if (nr >= 51 && nr <= 56) return nr - 51;
    if (nr >= 79 && nr <= 82) return nr - 79 + 6;
    istM = false;
    if (nr >= 60 && nr <= 65) return nr - 60;
    if (nr >= 75 && nr <= 78) return nr - 75 + 6;
    return -1;
}

} // namespace

// The result points into the constant table and stays valid; it is null for a number without a
// row.
const TGlobCNrZeile* GlobCNrZeile(int GlobCNr) {
    // The position cannot be computed from the number, because numbers such as 39 and 43 have no
    // row and those behind them move up.
    for (const auto& z : kZeilen)
        if (z.Nr == GlobCNr) return &z;
    return nullptr;
}

// Only a-z and A-Z change, so an umlaut keeps its case. Each letter is first lowered and then
// raised again at the start of a word: QSO_DATE becomes Qso_Date.
String SpaltenGrossschrift(const String& s) {
    String r = s;
    bool gross = true;
    for (auto& c : r) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        if (gross && c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
        gross = (c == u' ' || c == u'#' || c == u'-' || c == u'.' || c == u'_');
    }
    return r;
}

// Tries three sources and takes the first that yields text: exchange and marker names (flags 2 and
// 128), then the extra-field or fixed caption, then the column-list entry. A lone dot serves
// inside as the sign for a hidden column and ends the search with empty text.
String GlobCNr2FeldnameAktuell(int GlobCNr, bool logcheck, Byte e, bool egb, const TSpaltenNamen& namen,
                               const TSpaltenEintrag* eintrag) {
    // Answered before any flag is looked at, so this caption is never translated, padded or
    // capitalised.
    if (GlobCNr == 17) return u"Band";
    if (GlobCNr == 28) GlobCNr = 44;
    const TGlobCNrZeile* z = GlobCNrZeile(GlobCNr);
    String cap;
    bool fest = false;
    if (z && (e & (kFnAustausch | kFnMarkiert))) {
        // Rows 7 and 69 hold no exchange name in the table; theirs come from the caller.
        String a = GlobCNr == 7 ? namen.DOK : GlobCNr == 69 ? namen.LDK : Txt(z->Austausch);
        if (!a.empty()) cap = Aufbereiten(a, e, z->AustauschBreite, false);
        // A marker name replaces the exchange name and skips padding and capitals. Where a row has
        // none, the exchange name stays. For column 60 flag 128 gives L1 whether or not the field
        // is visible, since the visibility test comes only in the next stage.
        if ((e & kFnMarkiert) && z->Markiert) cap = z->Markiert;
        fest = !cap.empty();
    }
    if (cap.empty() && z) {
        bool istM = false;
        const int zi = ZusatzIndex(GlobCNr, istM);
        if (zi >= 0) {
            // Visibility is kept apart for M and L, so the index alone does not identify a field;
            // istM picks the array.
            const bool vis = istM ? namen.Mvis[zi] : namen.Lvis[zi];
            cap = vis ? Aufbereiten(istM ? namen.M[zi] : namen.L[zi], e, z->FestBreite, true) : String(u".");
        } else if (GlobCNr == 46 && !logcheck) {
            cap = u".";
        } else if ((GlobCNr == 58 || GlobCNr == 67) && !(e & kFnCNLN)) {
            cap = u".";
        } else if (GlobCNr >= 70 && GlobCNr <= 72 && !egb) {
            // award columns have no fixed caption outside an award evaluation's lists
        } else if (z->Fest) {
            // Captions with FestBreite 0, such as CN and LN, are never padded.
            cap = Aufbereiten(z->Fest, e, z->FestBreite, true);
        }
        // Returning here keeps a hidden column from picking up the name in its column-list entry.
        // The award columns 70 to 72 differ: without egb their caption stays empty, not a dot, and
        // the search goes on to that entry.
        if (cap == u".") return String();
        fest = !cap.empty();
    }
    if (cap.empty()) {
        // The last source: without an entry, or with one whose intern is 1, the column has no
        // caption.
        if (!eintrag || eintrag->intern == 1) return String();
        const bool ueb = (e & (kFnUebersetzen | kFnAuffuellen)) != 0;
        cap = ueb ? Uebersetze(eintrag->FeldName) : eintrag->FeldName;
        int laenge = eintrag->FeldLaenge;
        // Limits the dots, not the text: a field of length 120 is padded to 50 characters, and a
        // longer name stays whole.
        if ((e & kFnAuffuellen) && laenge > 50) laenge = 50;
        // Unlike in Aufbereiten, flag 1 still capitalises when flag 8 is set, but only a name that
        // already fills the length; a shorter one then gets dots instead.
        if (static_cast<int>(cap.size()) < laenge) {
            if (ueb) cap = Uebersetze(cap);
            if (e & kFnAuffuellen) cap = Punkte(cap, laenge);
            else if (e & kFnUebersetzen) cap = SpaltenGrossschrift(cap);
        } else if (e & kFnUebersetzen) {
            cap = SpaltenGrossschrift(cap);
        }
        return cap;
    }
    if (fest && (e & (kFnUebersetzen | kFnAuffuellen))) cap = Uebersetze(cap);
    return cap;
}

// A rank is a letter and two digits, such as C05, and its letter is one that GruppenUeberschrift
// has a heading for. Rows without a rank and unknown numbers give empty text.
String GlobCNr2FeldrangAktuell(int GlobCNr, bool logcheck) {
    // Column 46 has rank A01 in the table, but is hidden here under the same condition as its
    // caption.
    if (GlobCNr == 46 && !logcheck) return String();
    const TGlobCNrZeile* z = GlobCNrZeile(GlobCNr);
    return z ? Txt(z->Rang) : String();
}

// A literal format goes before the count: column 1 gives yyyy-mm-dd, column 2 gives 16 times c. A
// row with neither, such as 59, gives empty text, the same as an unknown number.
String ZielFormatAktuell(int GlobCNr) {
    const TGlobCNrZeile* z = GlobCNrZeile(GlobCNr);
    if (!z) return String();
    if (z->Format) return z->Format;
    return String(static_cast<size_t>(z->FormatC), u'c');
}

// Gives 0 when there is no row or no old counterpart. The way back is not unique: 28 and 44 both
// give 3, 40 and 41 both give 12.
int GlobCNr2FeldindexAlt(int GlobCNr) {
    const TGlobCNrZeile* z = GlobCNrZeile(GlobCNr);
    return z ? z->Alt : 0;
}

String AltFeldname(int altNr, bool austausch, bool swlMode, const TSpaltenNamen& namen) {
    if (altNr < 1 || altNr > 49) return String();
    // Replaces caption and exchange name alike, as it comes before the table and ignores
    // austausch.
    if (altNr == 6 && swlMode) return u"WKD";
    // Old numbers 38 to 43 are the first six member fields, M[0] to M[5], which the current
    // numbering calls 51 to 56. The table holds null for them, so this must come before the
    // look-up.
    if (altNr >= 38 && altNr <= 43) return namen.M[altNr - 38];
    const TAltZeile& z = kAlt[altNr - 1];
    return Txt(austausch ? z.Austausch : z.Caption);
}

int AltFeldbreite(int altNr) { return (altNr >= 1 && altNr <= 49) ? kAlt[altNr - 1].Breite : 0; }

String ZielFormatAlt(int altNr) {
    if (altNr < 1 || altNr > 49) return String();
    const TAltZeile& z = kAlt[altNr - 1];
    if (z.Format) return z.Format;
    return String(static_cast<size_t>(z.Breite), u'c');
}

String GlobCNr2FeldnameAlt(int altNr, Byte e, bool swlMode, const TSpaltenNamen& namen) {
    const String s = AltFeldname(altNr, (e & kFnAustausch) != 0, swlMode, namen);
    // Without this return, flag 8 would turn a missing name into a row of dots.
    if (s.empty()) return s;
    return Aufbereiten(s, e, AltFeldbreite(altNr), true);
}

// The list holds old numbers when altesFormat is set and current ones otherwise, so its entries
// must be looked up with the functions of the same numbering. Both begin with date, time and call:
// 2, 3, 1 in the old one, 1, 44, 2 in the current one.
std::vector<int> StandardSpaltenfolge(enumLbWas was, bool altesFormat) {
    if (was == eLbDXAW || was == eLbUndo) return {};
    const bool lc = was == eLbQSO || was == eLbQSO2 || was == eLbLogLCS;
    if (altesFormat) {
        std::vector<int> f = {2,  3,  1,  5,  47, 23, 22, 8,  21, 18, 15, 27, 24, 10, 9,  6,  7,
                              4,  11, 12, 13, 14, 16, 17, 19, 20, 26, 25, 28, 29, 30, 31};
        // 47 is left out of the appended numbers because it already stands in fifth place.
        for (int i = 32; i <= 46; ++i) f.push_back(i);
        f.push_back(48);
        f.push_back(49);
        if (lc) {
            // Source and target overlap, so the copy runs from the back; from the front it would
            // spread the first value over the whole range. The list keeps its 49 entries.
            std::copy_backward(f.begin(), f.begin() + 24, f.begin() + 25);
            f[0] = 46;
        }
        return f;
    }
    std::vector<int> f = {1, 44, 2, 16, 17, 13, 12, 19, 20, 7, 6, 3, 18, 68};
    // At most one column is put in front, chosen by the kind of logbook; 0 leaves the list at its
    // 14 entries. The award columns 70 to 72 are led this way only in the current numbering.
    int erste = 0;
    if (lc) erste = 46;
    else if (was == eLbFiEingereicht) erste = 70;
    else if (was == eLbFiBestaetigt) erste = 71;
    else if (was == eLbFiGesperrt) erste = 72;
    if (erste) f.insert(f.begin(), erste);
    return f;
}

// Positions count from 1. A stored row replaces the standard list as a whole, never place by
// place.
int SpaltenNr2GlobCNrAus(const Byte* gespeichert, int laenge, const std::vector<int>& standard, int index,
                         bool minus1wennleer) {
    // A first byte of 0 marks the stored row as empty. In a used row a later 0, or a position
    // outside laenge, returns 0, and minus1wennleer has no effect.
    if (gespeichert && laenge > 0 && gespeichert[0] != 0)
        return (index >= 1 && index <= laenge) ? gespeichert[index - 1] : 0;
    int r = (index >= 1 && index <= static_cast<int>(standard.size())) ? standard[index - 1] : 0;
    // Past the end of the standard list the position itself becomes the number: with 14 entries,
    // index 20 gives 20, or -1 when minus1wennleer is set.
    if (r == 0) r = minus1wennleer ? -1 : index;
    return r;
}

// The letters are those that begin the ranks in kZeilen; another letter gives empty text.
String GruppenUeberschrift(char16_t buchstabe) {
    switch (buchstabe) {
    case u'A': return Uebersetze(u"Hauptfelder");
    case u'B': return Uebersetze(u"Zusatzfelder");
    case u'C': return Uebersetze(u"Gegenstation");
    case u'D': return Uebersetze(u"Mitgliedschaften");
    case u'E': return Uebersetze(u"Eigene Station");
    case u'F': return Uebersetze(u"Bemerkungen");
    default: return String();
    }
}
