// Painting the row panels of the data list: the preparation of a panel, its background, row
// colours and column band, the active column, the panels inside a rectangle, and the panels of the
// short and icon layouts, which the controller paints itself.
#include "ui/lists/dbliste.h"

#include "core/settings/setups.h"
#include "platform/db/data_source.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/headerctrl.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste_intern.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_paint.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

#include <cmath>

using kv::detail::Naechste;

// Sizes passed to w and h are design units. Both run through the owner's Wert2ScreenX without its
// second option and differ only in the font factor, width for one and height for the other.
// Results are screen units and can be mixed with PanelWidth or TextWidth; unconverted literals
// cannot.
Integer TqkBrowDBListe::w(Integer n) const { return Owner->Wert2ScreenX(n, false, eFontFaktorWidth); }
Integer TqkBrowDBListe::h(Integer n) const { return Owner->Wert2ScreenX(n, false, eFontFaktorHeight); }
TCanvas& TqkBrowDBListe::Leinwand() const { return Grid->Canvas(); }

// Wide spacing: narrow-line lists with a spacing setting, other lists with wide rows in the new layout.
bool kv::detail::DBListeWeiteZeilen(TqkBrow* b) {
    // Without settings the list falls back to narrow spacing, so the layout pointer is only
    // fetched once oSetups is known to exist.
    if (!oSetups) return false;
    const auto* l = oSetups->getLayout();
    if (b->BrowHatEngeZeilen()) return l->zeilenabstandAltUndLog != 0;
    return l->zeilenabstandGrossAllg && oSetups->KV7Fkt(eKV7FktNurNeuLayout);
}

// Works out the vertical positions from the panel height and the height of an "X" in the font the
// canvas holds at the moment of the call. The results stay in members because DoText, DoText2,
// DoBild and DoBildText read them there.
void TqkBrowDBListe::Zeilenhoehen() {
    TCanvas& cv = Leinwand();
    const Integer TH = cv.TextHeight(u"X");
    const Integer PH = Grid->PanelHeight();
    // Two lines are centred as a block. With PH 30, TH 16 and h(2) = 2 this gives (30 - 2 - 32) /
    // 2 = -2, so the lines are taller than the panel; halving the negative value to -1 cuts less
    // off the top line.
    topz1 = (PH - h(2) - 2 * TH) / 2;
    if (topz1 < 0) topz1 /= 2;
    zeilenabstand = Naechste(TH * (kv::detail::DBListeWeiteZeilen(Owner) ? 1.1 : 0.9));
    topz2 = topz1 + zeilenabstand;
    // Only a maximised list whose two lines do not fit pushes the second line closer, to 0.6 of
    // the text height. DoText2 uses this offset; topz2 keeps the normal spacing.
    zweiteZeile = topz1 < 0 && Owner->browmax ? Naechste(TH * 0.6) : zeilenabstand;
    // The single line is centred on its own. The short layout uses the full panel height, the
    // others leave out h(2) as the two-line case does.
    topzm = Owner->brLayout == ebrLayoutKurz ? (PH - TH) / 2 : (PH - h(2) - TH) / 2;
}

// Decides whether panel Index is to be painted and fetches what the painting needs. False means
// that the caller has nothing left to do: the panel was skipped, there is no data, or the
// controller has already painted it. The order matters: the redraw list is handled before the
// early exits for missing data, so it is emptied even when no row can be shown.
bool TqkBrowDBListe::VorbereitungPaintPanel(bool standard, Integer Index, Integer& aref, TColor& markcolor, TGridDrawState& GState,
                                            TRect& brect, Integer& topz1_, Integer& topz2_, Integer& topzm_) {
    if (!Grid) return false;
    TqkPaintDBCtrlGrid& g = *Grid;
    const bool letztes = Index + 1 == g.PanelCount();
    if (!g.ignorieredrawindex) {
        bool irgendeins = false, dabei = false;
        // drawindex holds panel numbers counted from 1, and 0 marks a free entry. As soon as one
        // entry is set, only the listed panels and the current panel pass; with no entry set,
        // nothing is held back. An entry 4 therefore lets Index 3 through.
        for (Integer d : g.drawindex) {
            irgendeins = irgendeins || d != 0;
            dabei = dabei || d == Index + 1;
        }
        if (irgendeins && !dabei && Index != g.PanelIndex()) {
            // The list applies to one pass over the panels, and the last panel ends that pass. It
            // must be emptied even if that panel itself is skipped, otherwise the restriction
            // would carry over into the next pass.
            if (letztes) g.LoescheDrawindexe();
            return false;
        }
    }
    if (letztes) {
        g.LoescheDrawindexe();
        g.ignorieredrawindex = false;
    }
    if (OnGetueberschrift) OnGetueberschrift();
    TDataSet* ds = GetDataSet();
    if (!ds || !ds->Active() || ds->IsEmpty() || !CellcountsInitialisiert) return false;
    // BrowListeOnPaintPanel calls this method again with standard = true. That flag skips this
    // branch on the second entry and so prevents endless recursion; the false returned here keeps
    // the caller from painting over the finished panel.
    if (!standard && (Owner->brLayout == ebrLayoutKurz || Owner->brLayout == ebrLayoutIcons)) {
        BrowListeOnPaintPanel(Grid, Index);
        return false;
    }
    if (!g.Visible()) return false;
    TField* f = ds->FindField(u"hrowID");
    // -1 stands for a row without a usable reference, because the field is absent or null.
    // PaintPanelVorTextout never highlights such a row and returns false for it.
    aref = f && !f->IsNull() ? f->AsInteger() : -1;
    // There is one record per panel index. A panel that now shows another row reuses its record
    // and only gets the new reference, so arrZellen does not grow with scrolling.
    Integer pos = -1;
    for (size_t i = 0; i < arrZellen.size(); ++i)
        if (arrZellen[i].index == Index) pos = static_cast<Integer>(i);
    if (pos < 0) {
        arrZellen.push_back({});
        pos = static_cast<Integer>(arrZellen.size()) - 1;
    }
    arrZellen[static_cast<size_t>(pos)].index = Index;
    arrZellen[static_cast<size_t>(pos)].hrowID = aref;
    // AddArrZellenText appends to the record at this position, so it has to be set before a column
    // is painted.
    aktindexzellen = pos;
    markcolor = Grafik().GetColorProzent_gc(QkColorSwitch(static_cast<TColor>(0x800000), u"Grid", u"ZelleHighlight"), 15);
    GState = Index == g.PanelIndex() ? gdSelected : 0;
    brect = Rect(0, 0, g.PanelWidth(), g.PanelHeight());
    // Must run before the three members are copied to the caller, since they would otherwise still
    // hold the values of the previous panel height.
    Zeilenhoehen();
    topz1_ = topz1;
    topz2_ = topz2;
    topzm_ = topzm;
    return true;
}

// Tells whether column i belongs to the current sort key. DoText raises aktspalte before it asks,
// so the first text column asks for entry 1, not 0.
bool TqkBrowDBListe::IstAktSpalte(Integer i) {
    if (i < 0 || i > 100) return false;
    const String k = IntToStr(Owner->GetCurrentKeyNr());
    const String& s = Ueberschriften[static_cast<size_t>(i)].schluessel;
    if (s.empty()) return false;
    // The key may stand alone or next to a hyphen: for key 3 the entries "3", "3-4" and "1-3"
    // match.
    return s.find(k + u"-") != String::npos || s == k || s.find(u"-" + k) != String::npos;
}

// Paints everything that lies behind the texts and sets the canvas colours for them. It has to run
// before the column primitives: it resets the column counter, empties the recorded row text and
// chooses the brush colour by which Linien later picks its pens.
bool TqkBrowDBListe::PaintPanelVorTextout(Integer aref, TGridDrawState GState, TColor markcolor, TRect& brect, Integer aktabstand,
                                          Integer index) {
    (void)aktabstand;
    if (!Grid) return false;
    AnpassungUeberschriften();
    aktspalte = 0;
    Integer pos = -1;
    for (size_t i = 0; i < arrZellen.size(); ++i)
        if (arrZellen[i].hrowID == aref) {
            pos = static_cast<Integer>(i);
            break;
        }
    if (pos < 0) {
        arrZellen.push_back({});
        arrZellen.back().index = index;
        arrZellen.back().hrowID = aref;
        pos = static_cast<Integer>(arrZellen.size()) - 1;
    }
    TZellenArrayCtrl& z = arrZellen[static_cast<size_t>(pos)];
    // The column primitives append to this text, so without the reset each repaint would add the
    // same cells again.
    z.text.clear();
    z.mark = (GState & gdSelected) != 0;
    aktindexzellen = pos;
    const TRect panel = Grid->GetPanelRect(index);
    TColor zeilenSchrift = clNone;
    bool zeilenMarke = false;
    // The handler can supply a text colour and a mark for the row. Both variables start neutral,
    // so a handler that leaves them alone changes nothing.
    if (OnZeilenFarbe && aref >= 0) OnZeilenFarbe(aref, zeilenSchrift, zeilenMarke);
    const bool marked = Owner->internselect_istmarkiert_FindRef(aref) || zeilenMarke;
    // Selection, focus and marking look alike from here on, except in the last branch of the
    // colour choice below, which tells a selected row from a merely marked one.
    const bool highlighted = ((GState & (gdSelected | gdFocused)) || marked) && aref >= 0;

    TCanvas& cv = Leinwand();
    cv.Brush().SetColor(static_cast<TColor>(0xFFFFFF));
    cv.Pen().SetColor(static_cast<TColor>(0xFFFFFF));
    cv.Font().SetColor(static_cast<TColor>(0));
    if (highlighted) {
        cv.Brush().SetColor(markcolor);
        // Without colour sets the text stays readable on the highlight.
        if (!colorsuebergeben) cv.Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(markcolor, 0));
    }

    auto S = [](TColor c, float f) { return Grafik().GetSchattenHSL(c, f); };
    const enumFarbschema schema = QkFarbschema();
    switch (schema) {
    case eFarbschemaNachtKV5:
        colorspalte = static_cast<TColor>(0x2505050);
        colorspaltemarkiert = S(colorspalte, 1.6f);
        colorspaltemouseover = S(colorspalte, 0.6f);
        break;
    case eFarbschemaNachtKV7:
        colorspalte = static_cast<TColor>(0x23D2928);
        colorspaltemarkiert = colorspaltemouseover = static_cast<TColor>(0x26D9CC6);
        break;
    case eFarbschemaKontrastKV5:
        colorspalte = static_cast<TColor>(0xE0E0E0);
        colorspaltemarkiert = S(colorspalte, 0.8f);
        colorspaltemouseover = S(colorspalte, 0.9f);
        break;
    case eFarbschemaKontrastKV7:
        colorspalte = QkColorSwitch(static_cast<TColor>(0xFFFFFF), u"Edit", u"Hintergrund");
        colorspaltemarkiert = static_cast<TColor>(0x20173FF);
        colorspaltemouseover = static_cast<TColor>(0x2AFCDFA);
        break;
    default: {
        // A stored colour of 0 counts as not set and gives way to the built-in one; black can
        // therefore not be chosen as column colour.
        const TColor s = oSetups ? oSetups->getLayout()->SpaltenColor_ : 0;
        colorspalte = s != 0 ? s : static_cast<TColor>(0x2CAEDFF);
        colorspaltemarkiert = colorspaltemouseover = S(colorspalte, 0.8f);
    }
    }
    // The highlight goes before the mouse: a highlighted row under the pointer keeps the marked
    // column colour.
    aktcolorspalte = highlighted ? colorspaltemarkiert : index == LastIndexMouseover ? colorspaltemouseover : colorspalte;

    cv.Font().SetSize(Grid->Font().Size());
    cv.Font().SetName(Grid->Font().Name());
    QkCheckStyleKontrast(cv.Font(), true);
    // The handler runs before the row colours are compared and used below, so colours it changes
    // already apply to this panel.
    if (OnGetColors) OnGetColors();

    // colornr tells the pattern painter which background it lies on: 0 and 1 for the two row
    // colours, 2 for the highlight, 3 for the row under the mouse. The column band passes 4 or 5
    // instead.
    Byte colornr = 0;
    auto satz = [&cv](TColor brush, TColor pen, TColor font) {
        cv.Brush().SetColor(brush);
        cv.Pen().SetColor(pen);
        cv.Font().SetColor(font);
    };
    auto allg1 = [&] { satz(rectbrushcolorallg1, rectpencolorallg1, fontcolorallg1); };
    auto allg2 = [&] { satz(rectbrushcolorallg2, rectpencolorallg2, fontcolorallg2); };
    auto maus = [&] { satz(rectbrushcolormouseover, rectpencolormouseover, fontcolormouseover); };
    auto mark = [&] { satz(rectbrushcolormark, rectpencolormark, fontcolormark); };
    const bool unterschiedlich = rectbrushcolorallg1 != rectbrushcolorallg2;
    TRect fuellen = brect;
    const enumbrLayoutInhalt l = Owner->brLayout;
    if (colorsuebergeben) {
        if (l == ebrLayoutKurz) {
            if (unterschiedlich) liniens = false;
            if (highlighted) {
                mark();
                colornr = 2;
            } else if (index == LastIndexMouseover) {
                Grid->hotindex = index;
                maus();
                colornr = 3;
            } else {
                const Integer C = std::max<Integer>(1, Grid->ColCount());
                const Integer r = index / C;
                // Gives the tiles a chessboard. With 4 columns the shade must swap from row to
                // row: index 1 and 3 in row 0, but 4 and 6 in row 1. With 3 columns plain odd
                // indexes (1, 3, 5, 7) alternate by themselves, because each row starts on the
                // other parity.
                const bool zwei = (C % 2 == 0 && ((r % 2 == 0 && index % 2 == 1) || (r % 2 == 1 && index % 2 == 0))) ||
                                  (C % 2 == 1 && index % 2 == 1);
                if (zwei) {
                    allg2();
                    colornr = unterschiedlich ? 1 : 0;
                } else {
                    allg1();
                }
            }
            // Leaves one pixel column at the right edge unfilled, which separates neighbouring
            // tiles.
            fuellen.Right -= 1;
        } else if (l == ebrLayoutListe1 || l == ebrLayoutListe2 || l == ebrLayoutListe3) {
            // The coloured column band takes the place of the vertical lines, so only one of the
            // two is shown.
            liniens = !MitColorSpalte;
            if (highlighted) {
                mark();
                colornr = 2;
            } else if (index == LastIndexMouseover) {
                Grid->hotindex = index;
                maus();
                colornr = 3;
            } else if (index % 2 == 1) {
                allg1();
            } else {
                allg2();
                colornr = unterschiedlich ? 1 : 0;
            }
        } else {
            if ((GState & (gdSelected | gdFocused)) && aref >= 0)
                maus();
            else if (!marked || aref < 0)
                allg1();
            else
                mark();
        }
    }
    // The owner's text colour of the row; a highlighted row keeps the highlight's.
    if (!highlighted && zeilenSchrift != clNone) cv.Font().SetColor(zeilenSchrift);
    cv.FillRect(fuellen);
    const enumThemaMusterID muster = Owner->brThemaMusterID;
    // Patterns are left out in the schemes listed here, and further down also on highlighted rows,
    // where the plain highlight colour is to remain.
    const bool musterErlaubt = muster != eThemaMusterIDNone && schema != eFarbschemaKV2 && schema != eFarbschemaNachtKV5 &&
                               schema != eFarbschemaKontrastKV5 && schema != eFarbschemaKontrastKV7;
    if (musterErlaubt && !highlighted)
        PaintFkt().PaintThemaMuster(Grid, &cv, cv.Handle(), &fuellen, -panel.Left, -panel.Top, muster, colornr);

    if (MitColorSpalte && (l == ebrLayoutListe1 || l == ebrLayoutListe2 || l == ebrLayoutListe3) && HeaderControl) {
        // The band changes brush and pen, and both are put back after each section. Linien
        // recognises the row colour set by the current brush colour, so a brush left on the band
        // colour would lead it to the wrong pens.
        const TColor b = cv.Brush().Color(), p = cv.Pen().Color();
        for (Integer i = 0; i <= 100 && i < HeaderControl->Sections().Count(); ++i) {
            if (!IstAktSpalte(i)) continue;
            THeaderSection* s = HeaderControl->Sections().Items(i);
            // Section positions count from the header's own left edge; linksstart moves them to
            // where the columns begin in the panel.
            const Integer L = s->Left() + linksstart, W = s->Width();
            TRect band = Rect(L, 0, L + W, brect.Bottom);
            cv.Brush().SetColor(aktcolorspalte);
            cv.FillRect(band);
            cv.Pen().SetColor(Grafik().GetColorProzent_gc(aktcolorspalte, 30));
            cv.MoveTo(band.Left, brect.Bottom - 1);
            cv.LineTo(band.Right, brect.Bottom - 1);
            if (musterErlaubt && !highlighted)
                PaintFkt().PaintThemaMuster(Grid, &cv, cv.Handle(), &band, -panel.Left, -panel.Top, muster,
                                            index == LastIndexMouseover ? 5 : 4);
            cv.Brush().SetColor(b);
            cv.Pen().SetColor(p);
        }
    }
    // With two row colours the change of shade separates the rows. With a single one this bottom
    // line does it, drawn after the band so that it runs across it.
    if (!unterschiedlich) {
        const TColor p = cv.Pen().Color();
        cv.Pen().SetColor(wlinepencolorallg1);
        cv.MoveTo(brect.Left, brect.Bottom - 1);
        cv.LineTo(brect.Right - 1, brect.Bottom - 1);
        cv.Pen().SetColor(p);
    }
    return aref >= 0;
}

// Sorts the recorded panels by two rectangles: those touching the current one are entered with
// mark true, those touching only the larger one with mark false, and the rest are left out. The
// entries are copies, so arrZellen keeps its own marks.
void TqkBrowDBListe::ErstelleArrMarkierungImBereich(Integer maxleft, Integer maxtop, Integer maxright, Integer maxbottom, Integer aktleft,
                                                    Integer akttop, Integer aktright, Integer aktbottom) {
    arrMarkierung.clear();
    if (!Grid) return;
    const Integer PW = Grid->PanelWidth(), PH = Grid->PanelHeight();
    if (PW <= 0 || PH <= 0) return;
    const Integer cols = std::max<Integer>(1, Grid->ClientWidth() / PW), rows = std::max<Integer>(1, Grid->ClientHeight() / PH);
    auto ueber = [](Integer l1, Integer t1, Integer r1, Integer b1, Integer l2, Integer t2, Integer r2, Integer b2) {
        return l1 <= r2 && l2 <= r1 && t1 <= b2 && t2 <= b1;
    };
    for (const TZellenArrayCtrl& z : arrZellen) {
        Integer c, r;
        // Horizontal orientation fills column by column, vertical row by row. Index 5 is column 2,
        // row 2 with 4 rows per column, but column 3, row 2 with 3 columns per row. Both counts
        // are at least 1, which keeps the divisions valid.
        if (Grid->Orientation() == goHorizontal) {
            c = z.index / rows + 1;
            r = z.index % rows + 1;
        } else {
            c = z.index % cols + 1;
            r = z.index / cols + 1;
        }
        // The + 1 keeps neighbours apart, since the comparison counts touching edges as overlap:
        // with PW 200 the first column covers 1 to 200 and the second 201 to 400.
        const Integer l = (c - 1) * PW + 1, t = (r - 1) * PH + 1, rr = c * PW, bb = r * PH;
        if (ueber(l, t, rr, bb, aktleft, akttop, aktright, aktbottom)) {
            arrMarkierung.push_back(z);
            arrMarkierung.back().mark = true;
        } else if (ueber(l, t, rr, bb, maxleft, maxtop, maxright, maxbottom)) {
            arrMarkierung.push_back(z);
            arrMarkierung.back().mark = false;
        }
    }
}

// Paints one whole panel of the icon or short layout. VorbereitungPaintPanel gets here for these
// two layouts and is called back for the row data; for other layouts nothing is drawn.
void TqkBrowDBListe::BrowListeOnPaintPanel(TDBCtrlGrid* DBCtrlGrid, Integer Index) {
    (void)DBCtrlGrid;
    Integer aref = -1, t1 = 0, t2 = 0, tm = 0;
    TColor markcolor = 0;
    TGridDrawState st = 0;
    TRect brect;
    if (!VorbereitungPaintPanel(true, Index, aref, markcolor, st, brect, t1, t2, tm)) return;
    const Integer PW = Grid->PanelWidth(), PH = Grid->PanelHeight();
    auto zeilenText = [&]() -> String {
        if (Owner->OnBuildRow) {
            RowRec rr;
            rr.Ref = aref;
            Owner->OnBuildRow(rr);
            return AnsiToString(rr.Row);
        }
        return IntToStr(aref);
    };
    TCanvas& cv = Leinwand();
    if (Owner->brLayout == ebrLayoutIcons) {
        PaintPanelVorTextout(aref, st, markcolor, brect, -1, Index);
        for (auto& u : Ueberschriften) kv::detail::LeereUeberschrift(u);
        const Integer W = w(260), H = w(200);
        brect = Bounds((PW - W) / 2, (PH - H) / 2, W, H);
        if ((st & (gdSelected | gdFocused)) || Owner->internselect_istmarkiert_FindRef(aref)) {
            cv.Brush().SetColor(markcolor);
            cv.FillRect(Rect(0, 0, PW, PH));
        }
        // Stored pictures fit only one size of icon and panel, so any change of these measures
        // drops them all.
        if (W != arrBitmapwidth || H != arrBitmapheight || PH != arrBitmappheight) {
            arrBitmap.clear();
            arrBitmapwidth = W;
            arrBitmapheight = H;
            arrBitmappheight = PH;
        }
        // Pictures are kept by row reference. A hit is drawn directly, without building the row
        // text or calling the cell painter again.
        for (const TBitmapArrayCtrl& b : arrBitmap)
            if (b.nr == aref && b.tb) {
                cv.Draw(brect.Left, brect.Top, *b.tb);
                return;
            }
        // Set before the cell painter is called, which receives no column (nullptr) but can rely
        // on the text of this row being in aktitemtext.
        aktitemtext = zeilenText();
        cv.Font().SetSize(20);
        // The icon is painted by the data grid's cell painter when it has one, else the row text.
        if (Owner->OnDrawColumnCell)
            Owner->OnDrawColumnCell(Grid, brect, 1, nullptr, st);
        else
            cv.TextRect(brect, brect.Left + 4, brect.Top + 4, aktitemtext);
        TBitmapArrayCtrl e;
        e.nr = aref;
        e.s = aktitemtext;
        e.tb = std::make_unique<TBitmap>();
        e.tb->SetSize(W, H);
        // The finished icon is copied back from the panel canvas, so this has to follow the
        // painting above.
        e.tb->Canvas().CopyRect(Rect(0, 0, W, H), cv, brect);
        arrBitmap.push_back(std::move(e));
        return;
    }
    if (Owner->brLayout != ebrLayoutKurz) return;
    // The row text in pieces, each ended by "]".
    const String text = zeilenText();
    std::vector<String> teile;
    size_t von = 0;
    // "A[3]B[5]C" becomes "A[3]", "B[5]" and "C". A text ending in "]" leaves no empty piece
    // behind.
    while (von < text.size()) {
        const size_t e = text.find(u']', von);
        if (e == String::npos) {
            teile.push_back(text.substr(von));
            break;
        }
        teile.push_back(text.substr(von, e - von + 1));
        von = e + 1;
    }
    if (!PaintPanelVorTextout(aref, st, markcolor, brect, -1, Index)) return;
    // DoText takes left by reference and moves it to the start of the next column, so the pieces
    // line up without further arithmetic here.
    Integer left = w(20);
    for (size_t i = 0; i < teile.size(); ++i) {
        const bool letztes = i + 1 == teile.size();
        const String& t = teile[i];
        const size_t auf = t.find(u'[');
        if (auf == String::npos) {
            DoText(t, left, letztes ? 100 : 20, letztes ? 1000 : 100, false, false, true, 0, false, false);
            continue;
        }
        const String nur = t.substr(0, auf);
        // The length leaves out both brackets: for "F[2]" the size is 4 and auf is 1, so one
        // character, "2", is read. Anything that is not a number counts as 0.
        const Integer n = StrToIntDef(t.substr(auf + 1, t.size() - auf - 2), 0);
        if (letztes) {
            DoText(nur, left, 100, 1000, false, false, true, 0, false, false);
        } else {
            const Integer breite = cv.TextWidth(String(static_cast<size_t>(std::max<Integer>(n, 0)), u'X'));
            TqkForm* f = Owner->GetSkalForm();
            // DoText scales its maximum width with w() itself, so the measured screen width is
            // first turned back into design units.
            const Integer design = f ? f->Screen2WertX(breite, false, eFontFaktorWidth) : breite;
            // The room of n letters lies inside the gap of 10 that DoText keeps on either side,
            // and the share of the tile (4 per cent a letter) must not cut it: otherwise a short
            // piece ("F[2]") had no room left on a tile of usual width and was not drawn at all.
            const Integer noetig = breite + 2 * w(10), PW = Grid ? Grid->PanelWidth() : 0;
            Integer prozent = 4 * n;
            // With PW 300, w(10) = 10 and two letters of 8 pixels, 36 pixels are needed, but 8 per
            // cent gives only 24; (3600 + 299) / 300 raises it to 12 per cent, exactly 36. The
            // limit is 99 because DoText treats 100 as "take the remaining width".
            if (PW > 0 && prozent * PW < noetig * 100) prozent = std::min<Integer>(99, (noetig * 100 + PW - 1) / PW);
            DoText(nur, left, prozent, design + 2 * 10, false, false, true, 0, false, false);
        }
    }
}
