// The column primitives with which a row panel is filled from left to right: one text, two lines,
// a picture, a picture with a text below it; the left start after the first column; the cell
// texts recorded per row and the text under a position for the hint.
#include "ui/lists/dbliste.h"

#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste_intern.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

using kv::detail::Naechste;

namespace {

// Without the string helper nothing counts as a number, and DBListeZahlKuerzen then returns its
// text unchanged.
bool IstZahl(const String& s) { return oStrings && oStrings->IstZahl(s, false); }

// DrawText takes a single "&" as the mark for an underlined letter; doubled, it is shown as one.
// Calls with DT_NOPREFIX must get the text without this step.
String Ampersand(const String& s) { return StringReplace(s, u"&", u"&&", rfReplaceAll); }

}  // namespace

// A date "dd.mm.yyyy" wider than the room loses its century; when even that does not fit and the
// text may wrap, a blank after the day and month lets it break there.
String kv::detail::DBListeDatum(const String& s, Integer a, bool umbruch, const std::function<Integer(const String&)>& wide) {
    String t = s;
    Integer tw = t.empty() ? 0 : wide(t);
    bool gekuerzt = false;
    // "24.12.2023" has its second dot at position 5; the first six characters plus the last two
    // give "24.12.23". A text that already fits is not touched.
    if (t.size() == 10 && a < tw && t[5] == u'.') {
        t = t.substr(0, 6) + t.substr(8, 2);
        tw = wide(t);
        gekuerzt = true;
    }
    // If the short form is still too wide, the break is made with the full year again, "24.12.
    // 2023", because the year then has a line of its own. A date that arrived as "24.12.23"
    // becomes "24.12. 23".
    if (t.size() == 8 && a < tw && umbruch && t[5] == u'.') t = gekuerzt ? s.substr(0, 6) + u" " + s.substr(6) : t.substr(0, 6) + u" " + t.substr(6);
    return t;
}

// Only the zeros of a decimal fraction go, and one digit stays behind the separator: "12.500"
// becomes "12.50" and "12.5" but never "12", "1.000" never "1" (it may be a thousand). A number
// with more than one separator (thousands grouped) is left as it stands.
String kv::detail::DBListeZahlKuerzen(String s, Integer breite, const std::function<Integer(const String&)>& wide) {
    if (!IstZahl(s)) return s;
    size_t trenner = String::npos;
    Integer anzahl = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == u'.' || s[i] == u',') {
            trenner = i;
            ++anzahl;
        }
    // From here trenner is the only separator. The loop stops as soon as the text fits, so
    // "12.500" may end as "12.50"; at "12.5" the size 4 equals trenner + 2 and nothing more is
    // removed, even if the text is still too wide.
    if (anzahl != 1) return s;
    while (wide(s) > breite && s.size() > trenner + 2 && s.back() == u'0') s.pop_back();
    return s;
}

// Start position as a share of the panel width, capped by a design width: 10 per cent of 800 is
// 80, and a scaled cap of 60 would reduce it to 60.
Integer TqkBrowDBListe::GetTextLinks(Integer prozent, Integer maxwidth) {
    const Integer PW = Grid ? Grid->PanelWidth() : 0;
    return std::min(w(maxwidth), Naechste(prozent * PW / 100.0));
}

void TqkBrowDBListe::AddArrZellenText(const String& s) {
    // aktindexzellen is set while a panel is being prepared; outside the valid range the text is
    // dropped rather than written to a wrong row.
    if (aktindexzellen < 0 || aktindexzellen >= static_cast<Integer>(arrZellen.size())) return;
    arrZellen[static_cast<size_t>(aktindexzellen)].text += s + u";";
}

// Looks for the owner's blank-separated search words, ignoring case. The first hit colours the
// whole text, not just the word. The old colours and mode are handed back through the parameters,
// and the caller must restore them when gesetzt is true.
void TqkBrowDBListe::Suchmarke(const String& text, TCanvas& cv, bool& gesetzt, TColor& altBrush, TColor& altFont, int& altModus) {
    const String& worte = Owner->Suchmarkierung;
    if (worte.empty() || text.empty()) return;
    const String gross = AnsiUpperCase(text);
    size_t von = 0;
    while (von < worte.size()) {
        size_t bis = worte.find(u' ', von);
        if (bis == String::npos) bis = worte.size();
        const String wort = worte.substr(von, bis - von);
        // Two blanks in a row yield an empty word, which would be found in every text and
        // therefore has to be skipped.
        if (!wort.empty() && gross.find(AnsiUpperCase(wort)) != String::npos) {
            if (!gesetzt) {
                altBrush = cv.Brush().Color();
                altFont = cv.Font().Color();
                altModus = cv.BkMode();
                gesetzt = true;
            }
            // In transparent mode the yellow behind the letters would not appear.
            cv.SetBkMode(OPAQUE);
            cv.Brush().SetColor(clYellow);
            cv.Font().SetColor(clBlack);
            return;
        }
        von = bis + 1;
    }
}

// Draws the separator behind a column that starts at left and is a wide. An aktabstand of 0 means
// the normal gap g.
void TqkBrowDBListe::Linien(Integer left, Integer a, Integer aktabstand, Integer g) {
    if (!linienw && !liniens) return;
    TCanvas& cv = Leinwand();
    const Integer PW = Grid->PanelWidth(), PH = Grid->PanelHeight();
    if (aktabstand == 0) aktabstand = g;
    const TColor b = cv.Brush().Color();
    TColor spen = slinepencolorallg1, wpen = wlinepencolorallg1;
    // The pens follow the row's colour set, recognised by the brush colour. Callers must therefore
    // undo a search mark before they come here.
    if (b == rectbrushcolormouseover) {
        spen = slinepencolormouseover;
        wpen = wlinepencolormouseover;
    } else if (b == rectbrushcolormark) {
        spen = slinepencolormark;
        wpen = wlinepencolormark;
    } else if (b == rectbrushcolorallg2) {
        spen = slinepencolorallg2;
        wpen = wlinepencolorallg2;
    }
    const TColor altPen = cv.Pen().Color();
    if (colorsuebergeben) cv.Pen().SetColor(spen);
    // The line runs through the middle of the gap: left 20, a 70 and a gap of 10 give x = 95.
    const Integer x = left + a + aktabstand / 2;
    if (liniens && linienw && rectbrushcolorallg1 == rectbrushcolorallg2) {
        const TBrushStyle st = cv.Brush().Style();
        cv.Brush().SetStyle(bsClear);
        // Top and left edges lie at -1, outside the panel, so only the right and bottom edges are
        // seen: one call draws the vertical and the horizontal line. The clear brush keeps the
        // text already painted from being covered.
        cv.Rectangle(-1, -1, x, PH);
        cv.Brush().SetStyle(st);
    } else if (liniens) {
        cv.MoveTo(x, 0);
        cv.LineTo(x, PH);
    } else {
        if (colorsuebergeben) cv.Pen().SetColor(wpen);
        cv.MoveTo(0, PH - 1);
        cv.LineTo(PW, PH - 1);
    }
    cv.Pen().SetColor(altPen);
}

// Paints one text column and moves left to the start of the next. Canvas colours and font style
// are the same afterwards as before, so columns do not influence each other.
void TqkBrowDBListe::DoText(const String& s_, Integer& left, Integer prozent, Integer maxwidth, bool fett, bool gross, bool umbruch,
                            Integer aktabstand, bool rechtsbuendig, bool mittig) {
    (void)gross;
    if (!Grid) return;
    TCanvas& cv = Leinwand();
    const TColor altFont = cv.Font().Color(), altBrush = cv.Brush().Color();
    const TFontStyles altStil = cv.Font().Style();
    ++aktspalte;
    String s = Trim(s_);
    // The entry looks like "Text{20,100};". GetText later reads the start position from it, so
    // left must be recorded before it is moved on.
    AddArrZellenText(s + u"{" + IntToStr(left) + u"," + IntToStr(maxwidth) + u"}");
    const Integer PW = Grid->PanelWidth(), PH = Grid->PanelHeight();
    const Integer TH = cv.TextHeight(u"X");
    // Wrapping needs room for nearly two lines; below 1.8 text heights the text stays on one line.
    if (headpanelklein || PH < TH * 1.8) umbruch = false;
    const Integer g = aktabstand > 0 ? 0 : w(10);
    cv.SetBkMode(TRANSPARENT);
    bool marke = false;
    TColor mBrush = 0, mFont = 0;
    int mModus = TRANSPARENT;
    Suchmarke(s, cv, marke, mBrush, mFont, mModus);
    // A search hit goes before the colour of the active column, so the yellow mark stays visible
    // there.
    const bool farbSpalte = !marke && MitColorSpalte && IstAktSpalte(aktspalte);
    if (farbSpalte) {
        cv.Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(aktcolorspalte, 2));
        cv.Brush().SetColor(aktcolorspalte);
    }
    if (fett && !farbSpalte) cv.Font().SetStyle(altStil | fsBold);
    Integer tw = s.empty() ? 0 : cv.TextWidth(s);
    Integer b = maxwidth;
    // With prozent 100 maxwidth is taken as it is, unscaled, and in practice the remaining panel
    // width sets the limit. Otherwise the smaller of scaled maximum and percentage counts.
    if (prozent != 100) b = std::min(w(maxwidth), Naechste(prozent * PW / 100.0));
    // With b = 80 and g = 10, a is 70. If the column starts at 350 in a panel of 400, only 50
    // remain and a drops to 40, so the column ends at the panel edge.
    const Integer a = std::min(b, PW - left) - g;
    auto breite = [&cv](const String& t) { return cv.TextWidth(t); };
    s = kv::detail::DBListeDatum(s, a, umbruch, breite);
    tw = s.empty() ? 0 : cv.TextWidth(s);
    const bool trennbar = s.find(u'-') != String::npos || s.find(u' ') != String::npos;
    const bool themen = Owner->brThemaMusterID != eThemaMusterIDNone;
    if (umbruch && a < tw && trennbar && !Owner->browmax) {
        // DrawText breaks at blanks, so each hyphen gets one behind it. Existing blanks after
        // hyphens are removed first, otherwise they would double: "A-B- C" becomes "A- B- C".
        String t = StringReplace(s, u"- ", u"-", rfReplaceAll);
        t = StringReplace(t, u"-", u"- ", rfReplaceAll);
        TRect r = Rect(left + g, topz1, left + g + a, PH);
        DrawText(cv.Handle(), t, -1, r, DT_WORDBREAK | DT_NOPREFIX);
    } else {
        // With left 20, a 70 and g 10 the text runs from 30 to 90 while the column ends at 100,
        // which leaves the gap free on both sides.
        TRect r = Rect(left + g, topzm, left + a, PH - 1);
        if (!umbruch) r.Bottom = r.Top + zeilenabstand;
        if (rechtsbuendig) {
            r.Left = r.Right - tw;
            // A text wider than the column keeps its start and loses its end. For numbers,
            // trailing decimal zeros are given up first, so that less of the value is cut off.
            if (r.Left < left) {
                r.Left = left;
                s = kv::detail::DBListeZahlKuerzen(s, r.Width(), [&cv](const String& t) { return cv.TextWidth(t); });
            }
        } else if (mittig) {
            r.Left = (a - tw) / 2 + left;
        }
        // TextRect fills its rectangle with the brush and would wipe out the theme pattern.
        // DrawText in transparent mode sets only the letters.
        if (themen) {
            DrawText(cv.Handle(), Ampersand(s), -1, r, DT_LEFT | DT_TOP | DT_SINGLELINE);
        } else {
            cv.TextRect(r, r.Left, r.Top, s);
        }
    }
    cv.Font().SetStyle(altStil);
    if (marke) {
        cv.Brush().SetColor(mBrush);
        cv.Font().SetColor(mFont);
        cv.SetBkMode(mModus);
    }
    Linien(left, a, aktabstand, g);
    // When no room is left for a column that takes the rest, left still moves on by maxwidth, past
    // the cramped spot. In the normal case a + g is the full column width.
    if (prozent == 100 && a < 10)
        left += maxwidth + g;
    else
        left += a + g;
    cv.Font().SetColor(altFont);
    cv.Brush().SetColor(altBrush);
}

// Paints two lines in one column, or a single text across both lines when the other one is empty
// and it does not fit. Like DoText it moves left on and restores the canvas.
void TqkBrowDBListe::DoText2(const String& s1_, const String& s2_, Integer& left, Integer prozent, Integer maxwidth, bool fett1, bool fett2,
                             bool gross1, TColor acolor) {
    (void)gross1;
    if (!Grid) return;
    TCanvas& cv = Leinwand();
    const TColor altFont = cv.Font().Color(), altBrush = cv.Brush().Color();
    const TFontStyles altStil = cv.Font().Style();
    ++aktspalte;
    String s1 = Trim(s1_), s2 = Trim(s2_);
    // This entry carries no "{left,width}" part, and GetText passes over entries without one.
    if (!arrZellen.empty()) arrZellen.back().text += s1 + u"/" + s2 + u";";
    const Integer PW = Grid->PanelWidth(), PH = Grid->PanelHeight();
    const Integer g = w(10);
    const Integer b = std::min(w(maxwidth), Naechste(prozent * PW / 100.0));
    const Integer a = std::min(b, PW - left) - g;
    cv.SetBkMode(TRANSPARENT);
    // 0 means no background of its own. Otherwise the text colour is chosen to contrast with the
    // given one.
    if (acolor != 0) {
        cv.Brush().SetColor(acolor);
        cv.FillRect(Bounds(left - g, 0, a, PH));
        cv.Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(acolor, 2));
    }
    // Besides measuring, this leaves the font in the requested weight.
    auto breite = [&](const String& s, bool fett) {
        cv.Font().SetStyle(fett ? altStil | fsBold : altStil);
        return s.empty() ? 0 : cv.TextWidth(s);
    };
    auto datum = [&](String& s, bool fett, bool anderLeer) {
        // Called for the weight it sets: DBListeDatum measures with the current font, and bold
        // text is wider. The date may only wrap when the other line is empty, as it then takes up
        // both.
        breite(s, fett);
        s = kv::detail::DBListeDatum(s, a, anderLeer, [&cv](const String& t) { return cv.TextWidth(t); });
        return breite(s, fett);
    };
    const Integer tw1 = datum(s1, fett1, s2.empty());
    const Integer tw2 = datum(s2, fett2, s1.empty());
    // Each line is searched and restored separately, so a hit in the first does not colour the
    // second.
    auto zeile = [&](const String& s, bool fett, TRect r, unsigned format) {
        cv.Font().SetStyle(fett ? altStil | fsBold : altStil);
        bool marke = false;
        TColor mb = 0, mf = 0;
        int mm = TRANSPARENT;
        Suchmarke(s, cv, marke, mb, mf, mm);
        DrawText(cv.Handle(), format & DT_NOPREFIX ? s : Ampersand(s), -1, r, format);
        if (marke) {
            cv.Brush().SetColor(mb);
            cv.Font().SetColor(mf);
            cv.SetBkMode(mm);
        }
    };
    const TRect r = Rect(left + g, topz1, left + g + a, PH);
    const bool nurEine = s1.empty() != s2.empty();
    const String& eine = s1.empty() ? s2 : s1;
    // Exactly one text is present and wider than the column, so it may wrap down to the panel's
    // bottom.
    if (nurEine && (s1.empty() ? tw2 : tw1) > a) {
        String t = StringReplace(eine, u"- ", u"-", rfReplaceAll);
        t = StringReplace(t, u"-", u"- ", rfReplaceAll);
        zeile(t, s1.empty() ? fett2 : fett1, r, DT_WORDBREAK | DT_NOPREFIX);
    } else {
        zeile(s1, fett1, r, DT_LEFT | DT_TOP | DT_SINGLELINE);
        TRect r2 = r;
        OffsetRect(r2, 0, zweiteZeile);
        zeile(s2, fett2, r2, DT_LEFT | DT_TOP | DT_SINGLELINE);
    }
    cv.Font().SetStyle(altStil);
    Linien(left, a, g, g);
    left += a + g;
    cv.Font().SetColor(altFont);
    cv.Brush().SetColor(altBrush);
}

void TqkBrowDBListe::DoBild(const TBitmap* tb, Integer& left, Integer prozent, Integer maxwidth) {
    if (!Grid) return;
    const Integer g = w(10);
    ++aktspalte;
    const Integer PW = Grid->PanelWidth();
    // The width only decides where the next column begins; the picture itself is drawn unscaled.
    // Without a picture the column still keeps its place.
    const Integer a = std::min({w(maxwidth), Naechste(prozent * PW / 100.0), PW - left}) - g;
    if (tb) Leinwand().Draw(left, topzm, *tb);
    left += a + g;
}

void TqkBrowDBListe::DoBildText(const TBitmap* tb, const String& s_, Integer& left, Integer prozent, Integer maxwidth, bool fett,
                                bool gross) {
    (void)gross;
    if (!Grid) return;
    TCanvas& cv = Leinwand();
    cv.SetBkMode(TRANSPARENT);
    String s = Trim(s_);
    const Integer g = w(10);
    const Integer PW = Grid->PanelWidth(), PH = Grid->PanelHeight();
    // Unlike in the other primitives, a still contains the gap here, so g is taken off for the
    // text and left moves on by a alone.
    const Integer a = std::min({w(maxwidth), Naechste(prozent * PW / 100.0), PW - left});
    const TFontStyles altStil = cv.Font().Style();
    if (fett) cv.Font().SetStyle(altStil | fsBold);
    // Follows the setting of bold so that the width is measured in the final weight. There is only
    // one line below the picture, hence no wrapping.
    s = kv::detail::DBListeDatum(s, a - g, false, [&cv](const String& t) { return cv.TextWidth(t); });
    if (tb) cv.Draw(left, topz1, *tb);
    TRect r = Rect(left, topz1 + zeilenabstand, left + a - g, PH);
    DrawText(cv.Handle(), Ampersand(s), -1, r, DT_LEFT | DT_TOP | DT_SINGLELINE);
    cv.Font().SetStyle(altStil);
    left += a;
}

// Finds the text at x in the row with reference ref. From "A{20,100};B{120,100};" x = 60 yields
// "A", 130 yields "B" and 10 nothing. On a hit the hint anchor is moved to the start of that
// column; without one it keeps its old value.
String TqkBrowDBListe::GetText(Integer x, Integer ref) {
    const TZellenArrayCtrl* z = nullptr;
    for (const TZellenArrayCtrl& c : arrZellen)
        if (c.hrowID == ref) {
            z = &c;
            break;
        }
    if (!z) return {};
    String result;
    const Integer PH = Grid ? Grid->PanelHeight() : 0;
    size_t von = 0;
    while (von < z->text.size()) {
        size_t bis = z->text.find(u';', von);
        if (bis == String::npos) bis = z->text.size();
        const String e = z->text.substr(von, bis - von);
        von = bis + 1;
        const size_t auf = e.find(u'{');
        if (auf == String::npos) continue;
        const size_t komma = e.find(u',', auf);
        const Integer links = StrToIntDef(e.substr(auf + 1, komma == String::npos ? String::npos : komma - auf - 1), 0);
        // Entries are recorded from left to right, so the first one starting beyond x ends the
        // search, and the last one before it is the answer.
        if (x < links) return result;
        result = e.substr(0, auf);
        lastHintX = links;
        lastHintY = z->index * PH;
        HintAnker = Point(lastHintX, lastHintY);
    }
    return result;
}
