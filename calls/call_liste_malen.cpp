// The call list controller: the marker icons of the data grid, the cards of the card layout and
// the panels of the painted data list.
#include "calls/call_liste.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dbgrids.h"
#include "tables/calls/call_table.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/lists/brow_datengrid.h"
#include "ui/lists/dbliste.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

#include <cmath>

namespace {

TColor Prozent(TColor c, double p) { return Grafik().GetColorProzent_gc(c, static_cast<float>(p)); }

constexpr TColor kSilber = 0xC0C0C0;
constexpr TColor kGrau = 0x808080;

// The scaled drawing inside a box whose top-left corner is the origin.
struct TIconStift {
    TCanvas& cv;
    TRect box;
    // Added to x before scaling, so the icon's offset grows with the form as well: x 2 with links
    // 30 is scaled as 32.
    Integer links;
    TqkForm* skal;
    Integer X(Integer x) const { return box.Left + (skal ? skal->Wert2ScreenX(links + x, eFontFaktorWidth) : links + x); }
    Integer Y(Integer y) const { return box.Top + (skal ? skal->Wert2ScreenX(y, eFontFaktorHeight) : y); }
    // Pen width of one unit, held at 1 or more so that a small scale cannot round it down to 0.
    Integer Eins() const { return skal ? std::max<Integer>(1, skal->Wert2ScreenX(1, eFontFaktorWidth)) : 1; }
    void Linie(Integer x1, Integer y1, Integer x2, Integer y2, TColor c) const {
        cv.Pen().SetColor(c);
        cv.Pen().SetWidth(Eins());
        cv.MoveTo(X(x1), Y(y1));
        cv.LineTo(X(x2), Y(y2));
    }
    void Kasten(Integer x1, Integer y1, Integer x2, Integer y2, TColor fuellung) const {
        // The fill goes first so the edge lines stay visible on top. Grey on the left and top and
        // black on the right and bottom make the box look raised.
        cv.Brush().SetStyle(bsSolid);
        cv.Brush().SetColor(fuellung);
        cv.FillRect(TRect{X(x1), Y(y1), X(x2), Y(y2)});
        Linie(x1, y2, x1, y1, kGrau);
        Linie(x1, y1, x2, y1, kGrau);
        Linie(x2, y1, x2, y2, clBlack);
        Linie(x2, y2, x1, y2, clBlack);
    }
    void Buchstabe(Integer x, Integer y, const String& s, TColor farbe) const {
        // The font is copied and put back at the end, and the brush returns to solid, because
        // later drawing shares the same canvas. The clear brush in between keeps the letter from
        // painting a background over the icon. The size is rounded: a set size of 11 gives 9.9 and
        // so 10.
        const TFont alt = cv.Font();
        const Integer groesse = static_cast<Integer>(std::lround(Setups().GetFontSize() * 0.9));
        cv.Font().SetSize(groesse);
        cv.Font().SetColor(farbe);
        cv.Brush().SetStyle(bsClear);
        cv.TextOut(X(x), Y(y), s);
        cv.SetFont(alt);
        cv.Brush().SetStyle(bsSolid);
    }
};

void ZeichneNotizIcon(TCanvas& cv, const TRect& box, Integer links, TqkForm* skal) {
    const TIconStift s{cv, box, links, skal};
    cv.Brush().SetStyle(bsSolid);
    cv.Brush().SetColor(clYellow);
    cv.Pen().SetColor(clBlack);
    cv.Polygon({{s.X(9), s.Y(0)}, {s.X(-1), s.Y(5)}, {s.X(5), s.Y(14)}, {s.X(15), s.Y(8)}});
    s.Linie(9, 0, -1, 5, kGrau);
    s.Linie(9, 0, 15, 9, kGrau);
    s.Linie(0, 6, 5, 14, clBlack);
    s.Linie(5, 13, 15, 8, clBlack);
    s.Linie(5, 10, 12, 6, kGrau);
    s.Linie(4, 8, 10, 5, kGrau);
    s.Linie(3, 6, 9, 3, kGrau);
}

void ZeichneQSLIcon(TCanvas& cv, const TRect& box, Integer links, TqkForm* skal) {
    const TIconStift s{cv, box, links, skal};
    s.Kasten(2, 1, 19, 13, 0xAAFFFF);
    s.Linie(2, 1, 10, 8, kGrau);
    s.Linie(19, 1, 10, 8, kGrau);
    s.Linie(5, 3, 16, 3, kGrau);
    s.Linie(6, 4, 15, 4, clWhite);
    s.Linie(7, 5, 14, 5, clWhite);
    s.Linie(9, 6, 12, 6, clWhite);
    s.Linie(10, 7, 11, 7, clWhite);
}

void ZeichneBemerkungIcon(TCanvas& cv, const TRect& box, Integer links, TqkForm* skal) {
    const TIconStift s{cv, box, links, skal};
    s.Kasten(2, 1, 12, 15, 0xFFCCCC);
    s.Buchstabe(3, 2, u"B", clBlack);
}

void ZeichneEMailIcon(TCanvas& cv, const TRect& box, Integer links, TqkForm* skal) {
    const TIconStift s{cv, box, links, skal};
    cv.Brush().SetStyle(bsSolid);
    cv.Brush().SetColor(clRed);
    cv.Pen().SetColor(clRed);
    cv.Ellipse(s.X(0), s.Y(1), s.X(14), s.Y(15));
    s.Buchstabe(2, 0, u"@", clWhite);
}

}  // namespace

void ZeichneCallMarker(TCanvas& cv, const TRect& box, const String& m, TqkForm* skal) {
    // A letter counts only at its own index, so unset markers must stay as blanks: " Q" paints the
    // QSL icon, "Q" alone paints nothing. The offsets do not follow the letter order; from left to
    // right the icons stand as N at 0, B at 15, Q at 30 and @ at 52.
    if (m.size() >= 1 && m[0] == u'N') ZeichneNotizIcon(cv, box, 0, skal);
    if (m.size() >= 2 && m[1] == u'Q') ZeichneQSLIcon(cv, box, 30, skal);
    if (m.size() >= 3 && m[2] == u'B') ZeichneBemerkungIcon(cv, box, 15, skal);
    if (m.size() >= 4 && m[3] == u'@') ZeichneEMailIcon(cv, box, 52, skal);
}

// The fields of a card's row text (see DoBrowBuildRow).
struct TCallKarte {
    String marker, adif, call, name, qth, schluessel;
};

// Splits a row text in which each value is followed by a bracketed number, and drops the numbers.
// "N   [0]230[0]DL1ABC[14]Max[20]Ulm[20]X[10]" yields "N   ", "230", "DL1ABC", "Max", "Ulm" and
// "X". The values themselves must hold no square brackets, since these are the only separators.
static TCallKarte ZerlegeKarte(const String& text) {
    std::vector<String> werte;
    const std::size_t a = text.find(u'[');
    werte.push_back(text.substr(0, a));
    std::size_t p = a;
    while (p != String::npos && werte.size() < 6) {
        const std::size_t e = text.find(u']', p);
        if (e == String::npos) break;
        const std::size_t n = text.find(u'[', e + 1);
        werte.push_back(text.substr(e + 1, n == String::npos ? String::npos : n - e - 1));
        p = n;
    }
    // Fills missing values with empty strings, so the six accesses below are valid for a short or
    // empty text too.
    werte.resize(6);
    return {werte[0], werte[1], werte[2], werte[3], werte[4], Trim(werte[5])};
}

void TDatenCallCBBrowCtrl::CallListeBrowOnDrawColumnCell(TObject* Sender, const TRect& Rect, Integer DataCol, TColumn* Column,
                                                         TGridDrawState State) {
    if (!brow) return;
    if (brow->brLayout == ebrLayoutIcons) {
        ZeichneKarte(Rect, State, DataCol);
        return;
    }
    // Only the first column outside the short layout is painted here; other cells go to the grid's
    // general painter.
    if (DataCol > 0 || brow->brLayout == ebrLayoutKurz) {
        if (auto* dg = dynamic_cast<TqkBrowDatenGridCtrl*>(brow->BrowDBGridCtrl.get()))
            dg->BrowGridOnDrawColumnCell(Sender, Rect, DataCol, Column, State);
        return;
    }
    TDBGrid* g = brow->DatenGrid();
    if (!g) return;
    TCanvas& cv = g->Canvas();
    // A focused cell keeps the brush colour already set on the canvas, so its highlight is not
    // overwritten.
    if ((State & gdFocused) == 0) cv.Brush().SetColor(LayoutObjekt().ColorSwitch_gc(static_cast<TColor>(0xEFFFFF), u"Grid", u"Zelle"));
    cv.FillRect(Rect);
    String marker;
    try {
        TDataSet* ds = brow->GetDataSet();
        // Without a field "_" the marker stays empty and the cell shows just its background, which
        // was filled before the field is read.
        if (TField* f = ds ? ds->FindField(u"_") : nullptr) marker = f->AsString();
    } catch (const std::exception& e) {
        Feldfehler(e);
        return;
    }
    ZeichneCallMarker(cv, Rect, marker, SkalForm);
}

String TDatenCallCBBrowCtrl::KartenText() {
    // A text the list control already holds for the current item takes precedence; the record is
    // read only when there is none.
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get()); dl && !dl->aktitemtext.empty()) return dl->aktitemtext;
    TDataSet* ds = brow->GetDataSet();
    if (!ds) return {};
    // The card text of the data grid's current record, built as the row builder builds it.
    TdbCall& c = Buildrow();
    RowRec rr;
    if (auto* q = dynamic_cast<TFDQuery*>(ds)) {
        // The shared build record is tied to the grid's query only while the text is put together,
        // and has to be released before returning.
        c.LinkTable(q);
        const String marker = MarkerText(c, true);
        const Word key = brow->GetCurrentKeyNr();
        // For keys 1 and 5 the name itself serves as key value. MaleKarte then finds it equal to
        // the name field and leaves out the red line.
        const String schluessel = key == 1 || key == 5 ? c.Name() + u"[20]" : KeyWert(c, key) + u"[10]";
        const String s = marker + u"[0]" + ADIFDesCalls(c.Call()) + u"[0]" + c.Call() + u"[14]" + c.Name() + u"[20]" + c.QTH() +
                         u"[20]" + schluessel;
        c.UnLinkTable();
        return s;
    }
    return {};
}

void TDatenCallCBBrowCtrl::ZeichneKarte(const TRect& Rect, TGridDrawState State, Integer DataCol) {
    TDBGrid* g = brow->DatenGrid();
    auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
    // Paints on the data grid when there is one, else on the grid of the list control; with
    // neither there is nothing to do.
    TCanvas* ziel = g ? &g->Canvas() : (dl && dl->Grid ? &dl->Grid->Canvas() : nullptr);
    if (!ziel) return;
    (void)DataCol;
    const bool aktuell = (State & gdFocused) != 0 || (State & (gdSelected | gdRowSelected)) != 0;
    const bool maus = (State & gdHotTrack) != 0;
    String text;
    try {
        // If reading the record fails, the text stays empty and a blank card is still painted, so
        // no old picture remains in the cell.
        text = KartenText();
    } catch (const std::exception& e) {
        Feldfehler(e);
    }
    MaleKarte(*ziel, Rect, text, aktuell || maus);
}

void TDatenCallCBBrowCtrl::MaleKarte(TCanvas& cv, const TRect& Rect, const String& text, bool hervor) {
    const TCallKarte k = ZerlegeKarte(text);
    // Scaled width when the zoom switch is on and a form is set, else a fixed 161 pixels.
    const Integer W = KV7Fkt(eKV7FktZoom) && SkalForm ? SkalForm->Wert2ScreenX(261, eFontFaktorWidth) : 161;
    const Integer C = (Rect.Left + Rect.Right) / 2;
    cv.Brush().SetStyle(bsSolid);
    cv.Brush().SetColor(clWhite);
    cv.FillRect(Rect);
    cv.Brush().SetColor(Prozent(kSilber, 20));
    cv.FillRect(TRect{C - W / 2, Rect.Top + 8, C + W / 2, Rect.Bottom - 6});
    // One pixel smaller at the right and bottom, which leaves a thin rim of the first shade around
    // the shadow.
    cv.Brush().SetColor(Prozent(kGrau, 10));
    cv.FillRect(TRect{C - W / 2, Rect.Top + 8, C + W / 2 - 1, Rect.Bottom - 7});
    // The distance between card and shadow. In a cell of 200 by 100 pixels at the origin with W
    // 161, the shadow spans x 20 to 180 and y 8 to 94. A normal card lies at 18 to 178 and 6 to
    // 92; a highlighted one is only one pixel off and looks pressed down.
    const Integer d = hervor ? 1 : 2;
    const TRect karte{C - W / 2 - d, Rect.Top + 8 - d, C + W / 2 - d, Rect.Bottom - 6 - d};
    letzteKarte_ = karte;
    letzteKarteSchattiert_ = !hervor;
    cv.Brush().SetColor(clWhite);
    cv.Pen().SetColor(Prozent(kSilber, 60));
    cv.Rectangle(karte);
    if (letzteKarteSchattiert_) {
        const Integer bw = karte.Right - karte.Left, bh = karte.Bottom - karte.Top;
        // Starts at 1 and stops one short of the far edge, so the frame drawn above survives.
        for (Integer y = 1; y < bh - 1; ++y)
            for (Integer x = 1; x < bw - 1; ++x) {
                // The percentage falls from the top left to the bottom right. For a card of 160 by
                // 86 it is 310.6 at pixel (1, 1) and 44.8 at (158, 84). Pixels that come out white
                // are skipped, as the ground is already white.
                const TColor f = Prozent(kSilber, ((bw - x) * 0.6 + (bh - y)) * 1.5 + 40);
                if ((ColorToRGB(f) & 0xFFFFFF) < 0xFFFFFF) cv.SetPixels(karte.Left + x, karte.Top + y, f);
            }
    }
    auto skal = [this](Integer v) { return SkalForm ? SkalForm->Wert2ScreenX(v, eFontFaktorNo) : v; };
    const TRect flagge{karte.Left + skal(3), karte.Top + skal(2), karte.Left + skal(40), karte.Top + skal(20)};
    if (!Trim(k.adif).empty()) {
        try {
            DrawFlaggeInZelle(cv, flagge, flaggen_, Trim(k.adif), false);
        } catch (const std::exception&) {
            // A flag that cannot be drawn is only logged, and the rest of the card is still
            // painted.
            ProtokolliereAusnahme(u"TDatenCallCBBrowCtrl.ZeichneKarte");
        }
    }
    // Hangs on the flag's lower edge and so moves with its scaling. Only the left and top of this
    // box matter to the icons; its width and height do not clip them.
    ZeichneCallMarker(cv, TRect{karte.Left, flagge.Bottom, karte.Left + 83, flagge.Bottom + 30}, k.marker, SkalForm);
    const TFont alt = cv.Font();
    const Integer groesse = Setups().GetFontSize();
    const Integer rechts = karte.Right - 7;
    cv.Brush().SetStyle(bsClear);
    cv.Font().SetSize(static_cast<Integer>(std::lround(groesse * 1.3)));
    cv.Font().SetStyle(fsBold);
    cv.Font().SetColor(clNavy);
    const String call = Trim(k.call);
    // Measured while the larger call font is active, because both lines below are placed from this
    // height. The text height is taken after the size changes, for the same reason.
    const Integer hCall = cv.TextHeight(u"Wg");
    cv.TextOut(rechts - cv.TextWidth(call), karte.Top + 1, call);
    cv.Font().SetSize(groesse);
    const Integer hText = cv.TextHeight(u"Wg");
    // Shows the key value only when it adds something to the card. With name "Max" and QTH "Ulm",
    // a key value "Ulm" is left out, while "JN48" appears in red.
    letzteKarteRot_ = !k.schluessel.empty() && k.schluessel != Trim(k.name) && k.schluessel != Trim(k.qth);
    if (letzteKarteRot_) {
        cv.Font().SetColor(clRed);
        cv.TextOut(rechts - cv.TextWidth(k.schluessel), karte.Top + 1 + hCall, k.schluessel);
    }
    cv.Font().SetStyle(0);
    cv.Font().SetColor(clBlack);
    String nq = Trim(k.name);
    // The comma appears only between two values: "Max" and "Ulm" give "Max,Ulm", a lone QTH gives
    // "Ulm".
    if (!Trim(k.qth).empty()) nq += (nq.empty() ? u"" : u",") + Trim(k.qth);
    // Right-aligned, but never starting left of the card; a text that is too long runs out at the
    // right instead.
    cv.TextOut(std::max(karte.Left, rechts - cv.TextWidth(nq)), karte.Top + 2 + hCall + hText, nq);
    cv.SetFont(alt);
    cv.Brush().SetStyle(bsSolid);
}

void TDatenCallCBBrowCtrl::BrowOnDrawDBListeUeberschrift() {
    // The number pairs must match the sums of the columns in BrowOnDrawDBListePanel. The second
    // heading covers call, name, contact date and mail picture: 15+15+7+4 = 41 and 135+135+70+50 =
    // 390. The place heading covers QTH and QSL picture: 20+4 = 24 and 250+50 = 300. Changing a
    // width there means changing it here.
    brow->brLayoutListe1Ueberschrift = u" ,4,50;Rufzeichen && Kontakt,41,390;Ort,24,300;Mitgliedschaften,100,1000;";
}

// Exactly 20 characters stay whole; 21 become 20 plus the dots, 23 in all.
String TDatenCallCBBrowCtrl::PanelBemerkung(const String& bem) { return bem.size() > 20 ? bem.substr(0, 20) + u"..." : bem; }

// Each entry brings its own closing ", ", the last one included, and the free membership text gets
// one more space in front when something precedes it: DIG "12" and "X" give "DIG (12),  X, ".
String TDatenCallCBBrowCtrl::PanelMitgliedschaften(TdbCall& c) {
    String s;
    if (!Trim(c.DIG()).empty()) s += u"DIG (" + Trim(c.DIG()) + u"), ";
    if (!Trim(c.AGCW()).empty()) s += u"AGCW (" + Trim(c.AGCW()) + u"), ";
    if (!Trim(c.MF()).empty()) s += u"MF (" + Trim(c.MF()) + u"), ";
    if (!Trim(c.Mitglied()).empty()) s += (s.empty() ? u"" : u" ") + Trim(c.Mitglied()) + u", ";
    return s;
}

String TDatenCallCBBrowCtrl::PanelOrt(TdbCall& c) {
    // Collecting the filled parts first keeps separators away from gaps: DOK "A01", no LDK and
    // locator "JN48" give "DOK:A01 / JN48".
    std::vector<String> teile;
    if (!Trim(c.DOK()).empty()) teile.push_back(u"DOK:" + Trim(c.DOK()));
    if (!Trim(c.LDK()).empty()) teile.push_back(u"LDK:" + Trim(c.LDK()));
    if (!Trim(c.Loc()).empty()) teile.push_back(Trim(c.Loc()));
    String zweite;
    for (const String& t : teile) zweite += (zweite.empty() ? u"" : u" / ") + t;
    return zweite;
}

String TDatenCallCBBrowCtrl::KontaktDatum(const String& call) {
    TdbProject* logbuch = Projecte().getAktProject();
    if (!logbuch || !oMatchQSO || call.empty()) return {};
    if (!dbqsobuildrow) dbqsobuildrow = std::make_unique<TdbQSO>(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    const String filter = oMatchQSO->ErstelleSQL(2, eMatchGleich, call, &logbuch->QSOSicht(), true, eStrNoTest);
    // An empty filter must stop here, because a search without one would return the first QSO of
    // the whole log, whatever its call. A single record is enough, since the date key puts the
    // wanted one first.
    if (filter.empty() || !dbqsobuildrow->Erste(eKDatumESC, eDBLimit1, filter)) return {};
    return dbqsobuildrow->LbGet(1);
}

void TDatenCallCBBrowCtrl::BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid*, Integer Index) {
    const String trace = u"TDatenCallCBBrowCtrl.BrowOnDrawDBListePanel";
    ProgrammFkt().SQLMonitor(trace + u" in");
    auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
    if (!dl) return;
    Integer aref = -1, t1 = 0, t2 = 0, tm = 0;
    TColor mc = 0;
    TGridDrawState st = 0;
    TRect r{};
    // Fills the record number, colour, state and rectangle used below; when it returns false,
    // nothing of the panel is painted.
    if (!dl->VorbereitungPaintPanel(false, Index, aref, mc, st, r, t1, t2, tm)) return;
    TdbCall& c = Buildrow();
    auto* q = dynamic_cast<TFDQuery*>(brow->GetDataSet());
    if (!q) return;
    c.LinkTable(q);
    // Releases the shared build record on each way out from here on, including the early return
    // below and exceptions.
    struct Loese {
        TdbCall& c;
        ~Loese() { c.UnLinkTable(); }
    } loese{c};
    ProgrammFkt().SQLMonitor(trace + u" 1");
    if (!dl->PaintPanelVorTextout(aref, st, mc, r, -1, Index)) return;
    ProgrammFkt().SQLMonitor(trace + u" 1b");
    TBitmap bild;
    ProgrammFkt().imagelistbrowser_GetBitmap(5, &bild);
    // Starts after the first heading column, whose pair is also 4 and 50.
    Integer left = dl->GetTextLinks(4, 50);
    ProgrammFkt().SQLMonitor(trace + u" 2");
    const String call = Trim(c.Call());
    // A former call is shown as a second line beneath the current one, in a column of the same
    // width either way.
    if (!Trim(c.ExCall()).empty()) dl->DoText2(call, u"Ex:  " + Trim(c.ExCall()), left, 15, 135, true, false, true, clBlack);
    else dl->DoText(call, left, 15, 135, true, true, true, 0, false, false);
    dl->DoText(Trim(c.Name()), left, 15, 135, false, false, true, 0, false, false);
    ProgrammFkt().SQLMonitor(trace + u" 3");
    // Runs a logbook query for each painted panel, so its cost is felt when scrolling.
    dl->DoText(KontaktDatum(call), left, 7, 70, false, false, true, 0, false, false);
    ProgrammFkt().SQLMonitor(trace + u" 4");
    if (!Trim(c.EMailwww()).empty()) dl->DoBild(&bild, left, 4, 50);
    else dl->DoBild(nullptr, left, 4, 50);
    dl->DoText2(Trim(c.QTH()), PanelOrt(c), left, 20, 250, false, false, false, clBlack);
    ProgrammFkt().SQLMonitor(trace + u" 5");
    const String marker = MarkerText(c, true);
    TBitmap qsl;
    ProgrammFkt().imagelistbrowser_GetBitmap(6, &qsl);
    // Index 1 relies on MarkerText returning all four positions, with blanks for unset letters.
    dl->DoBild(marker[1] == u'Q' ? &qsl : nullptr, left, 4, 50);
    dl->DoText(PanelMitgliedschaften(c), left, 20, 250, false, false, true, 0, false, false);
    TBitmap bem;
    ProgrammFkt().imagelistbrowser_GetBitmap(4, &bem);
    if (!Trim(c.CallBem()).empty()) dl->DoBildText(&bem, PanelBemerkung(Trim(c.CallBem())), left, 4, 50, false, false);
    else dl->DoBildText(nullptr, u"", left, 4, 50, false, false);
    ProgrammFkt().SQLMonitor(trace + u" out");
}
