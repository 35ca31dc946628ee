// The QSO list controller: the cards of the icon layout.
#include "log/list/qso_liste.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/db/db_query.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dbgrids.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/projects/row_text.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/band_table.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "ui/widgets/qk_grafik.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

TColor Heller(TColor c, float prozent) { return Grafik().GetColorProzent_gc(c, prozent); }

}  // namespace

// Splits the card text into up to eight values; each bracketed part ends a value and is itself
// dropped. "12[0] AB[3] CD" gives "12", " AB" and " CD". The last value runs to the end of the
// text, and a bracket that is never closed ends the split.
TDatenQSOBrowPrimCtrl::TKarte TDatenQSOBrowPrimCtrl::KartenText(const String& text) {
    TKarte k;
    std::vector<String> werte;
    size_t p = 0;
    while (p < text.size() && werte.size() < 8) {
        const size_t a = text.find(u'[', p);
        werte.push_back(text.substr(p, a == String::npos ? String::npos : a - p));
        if (a == String::npos) break;
        const size_t e = text.find(u']', a);
        if (e == String::npos) break;
        p = e + 1;
    }
    // Missing values become empty strings, so the fixed indexes below stay in range for a short
    // text.
    werte.resize(8);
    k.flagge = Trim(werte[0]);
    k.call = werte[1];
    k.datum = werte[2];
    k.zeit = werte[3];
    k.freq = Trim(werte[4]);
    k.mode = werte[5];
    k.qslr = werte[6];
    k.name = werte[7];
    if (oBaender && !k.freq.empty()) {
        // The comma is replaced in a copy, so k.freq keeps its own spelling. "14,200" is read as
        // 14.2 for the band lookup.
        String f = k.freq;
        for (Char& c : f)
            if (c == u',') c = u'.';
        double d = 0;
        try {
            d = std::stod(StringToUtf8(f));
        } catch (const std::exception&) {
            d = 0;  // no frequency: no band
        }
        k.band = Baender().Freq2BandName(d, eBandnameMitFrageZeichen);
    }
    return k;
}

// Paints in layers, back to front: shadow, card face, texts, flag. The card is centred in the
// cell. With W 161 and a cell from 0 to 200, the centre is 100 and W / 2 is 80, so a card at rest
// runs from 18 to 178.
void TDatenQSOBrowPrimCtrl::ZeichneZuvuzevKarte(TCanvas& cv, const TRect& zelle, const TKarte& k, bool hervor) {
    Integer W = 161;
    if (KV7Fkt(eKV7FktAllg) && brow) W = brow->Wert2ScreenX(261, false, eFontFaktorWidth);
    const Integer c = (zelle.Left + zelle.Right) / 2, top = zelle.Top, bottom = zelle.Bottom;
    const TColor silber = RGB(192, 192, 192), grau = RGB(128, 128, 128);
    cv.Brush().SetStyle(bsSolid);
    cv.Brush().SetColor(Heller(silber, 20));
    cv.FillRect(TRect{c - W / 2, top + 8, c + W / 2, bottom - 6});
    // The darker fill is one pixel smaller at the right and bottom, which leaves the lighter one
    // as the outer edge of the shadow.
    cv.Brush().SetColor(Heller(grau, 10));
    cv.FillRect(TRect{c - W / 2, top + 8, c + W / 2 - 1, bottom - 7});
    // The card is shifted up and left over its shadow. At rest two pixels of shadow stay visible
    // at the right and bottom, when raised one.
    const Integer o = hervor ? 1 : 2;
    const TRect karte{c - W / 2 - o, top + 8 - o, c + W / 2 - o, bottom - 6 - o};
    cv.Brush().SetColor(clWhite);
    cv.Pen().SetColor(Heller(silber, 60));
    cv.Rectangle(karte);
    if (!hervor) {
        // Light at the top left, darker silver toward the bottom right. Every card of a list has
        // the same size: its face is worked out once and kept.
        const Integer bw = karte.Right - karte.Left, bh = karte.Bottom - karte.Top;
        // The face fills the card inside its one-pixel frame, so a card of two pixels or less has
        // nothing to paint.
        if (bw > 2 && bh > 2) {
            // The face depends on the card size alone, so it is rebuilt only when width or height
            // differ from the kept bitmap, for example after a change of scaling.
            if (!kartenGrund_ || kartenGrund_->Width() != bw - 2 || kartenGrund_->Height() != bh - 2) {
                auto b = std::make_unique<TBitmap>();
                b->SetSize(bw - 2, bh - 2);
                TCanvas& bc = b->Canvas();
                bc.Brush().SetStyle(bsSolid);
                bc.Brush().SetColor(clWhite);
                bc.FillRect(TRect{0, 0, bw - 2, bh - 2});
                for (Integer y = 1; y < bh - 1; ++y)
                    for (Integer x = 1; x < bw - 1; ++x) {
                        // The percentage falls toward the bottom right. For a card of 160 by 66 it
                        // is (159 * 0.6 + 65) * 1.5 + 40 = 280.6 at the first pixel and 44.8 at
                        // the last.
                        const float p = static_cast<float>(((bw - x) * 0.6 + (bh - y)) * 1.5 + 40);
                        const TColor f = Heller(silber, p);
                        // The bitmap is already white, so white pixels need no write.
                        if ((ColorToRGB(f) & 0xFFFFFF) != 0xFFFFFF) bc.SetPixels(x - 1, y - 1, f);
                    }
                kartenGrund_ = std::move(b);
            }
            cv.Draw(karte.Left + 1, karte.Top + 1, *kartenGrund_);
        }
    }
    // The font is copied here and put back after the texts, because the canvas belongs to the
    // caller. The clear brush lets the gradient show behind the letters.
    const TFont alt = cv.Font();
    cv.Brush().SetStyle(bsClear);
    const Integer groesse = oSetups ? Setups().GetFontSize() : 9;
    const Integer rechts = karte.Right - 7, links = karte.Left + 3;
    cv.Font().SetColor(clNavy);
    cv.Font().SetStyle(fsBold);
    // The call is set a fifth larger than the other texts: size 9 gives 10.8, rounded to 11.
    cv.Font().SetSize(static_cast<Integer>(std::lround(groesse * 1.2)));
    const String call = Trim(k.call);
    // The height must be measured while the large bold font is still set. It comes from a fixed
    // sample and not from the call, so the lines below start at the same height even when the call
    // is empty.
    const Integer h1 = cv.TextHeight(u"Wg");
    cv.TextOut(rechts - cv.TextWidth(call), karte.Top + 2 - 1, call);
    cv.Font().SetColor(clBlack);
    cv.Font().SetStyle(0);
    cv.Font().SetSize(groesse);
    const String dz = Trim(k.datum) + u" " + Trim(k.zeit);
    const Integer h2 = cv.TextHeight(u"Wg");
    cv.TextOut(rechts - cv.TextWidth(dz), karte.Top + 2 + h1, dz);
    const Integer y3 = karte.Top + 2 + h1 + h2;
    cv.Font().SetColor(clRed);
    cv.Font().SetStyle(fsBold);
    const String q = Trim(k.qslr);
    // Without a mark the width is 0, and the mode and band text moves to the right edge; otherwise
    // it ends where the mark begins.
    const Integer w3 = q.empty() ? 0 : cv.TextWidth(q);
    if (!q.empty()) cv.TextOut(rechts - w3, y3, q);
    cv.Font().SetColor(clBlack);
    cv.Font().SetStyle(0);
    const String mb = Trim(k.mode) + u" " + Trim(k.band) + u" ";
    cv.TextOut(rechts - w3 - cv.TextWidth(mb), y3, mb);
    cv.Font().SetColor(clNavy);
    // The name shares the line with mode and band, so its rectangle ends at the right text margin
    // or at zelle.Left + W, whichever comes first.
    cv.TextRect(TRect{links, y3, std::min(zelle.Left + W, rechts), y3 + h2}, links, y3, Trim(k.name));
    cv.SetFont(alt);
    cv.Brush().SetStyle(bsSolid);
    // The flag of the entity at the top left.
    if (!k.flagge.empty() && k.flagge != u"0" && brow) {
        const TRect f{links, karte.Top + 2, karte.Left + brow->Wert2ScreenX(40, false, eFontFaktorNo),
                      karte.Top + brow->Wert2ScreenX(20, false, eFontFaktorNo)};
        // A flag that cannot be drawn is logged and left out; the texts of the card are already
        // painted by then.
        try {
            DrawFlaggeInZelle(cv, f, dbkFlaggeBuildrow, k.flagge, false);
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"TDatenQSOBrowPrimCtrl.ZeichneZuvuzevKarte");
        }
    }
}

// Puts the flag number and "[0] " in front of the row text, so KartenText finds the flag as its
// first value and the call as its second.
String TDatenQSOBrowPrimCtrl::KartenZeile(TDataSet* ds) {
    if (!dbProjectFest || !brow) return {};
    TdbQSO& q = RowQSO();
    TZeilenLinkFest link(q, ds);
    // Without a link the shared record could still stand on some other row, so no text is given.
    if (!link.an) return {};
    String row = QSOZeilenText(*dbProjectFest, q, eLbWas, true, lcstring, mitlandname, nullptr, nullptr, ebrLayoutIcons,
                               brow->GetCurrentKeyNr());
    return Trim(FlaggenNummer(q, RowPrefix())) + u"[0] " + row;
}

void TDatenQSOBrowPrimCtrl::ZeichneZuvuzevIconsDBGrid(TCanvas& cv, const TRect& Rect, const String& text, TGridDrawState State,
                                                      bool maus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(u"TDatenQSOBrowPrimCtrl.ZeichneZuvuzevIconsDBGrid (Top:" + IntToStr(Rect.Top) + u")");
    // The current card takes precedence over the one under the mouse when the background is
    // chosen.
    const bool aktuell = (State & gdSelected) != 0 || (State & gdFocused) != 0;
    cv.Brush().SetColor(aktuell ? RGB(204, 228, 247) : maus ? RGB(229, 243, 255) : clWhite);
    cv.FillRect(Rect);
    // An empty text leaves the plain background, which is how a row that could not be read
    // appears.
    if (Trim(text).empty()) return;
    ZeichneZuvuzevKarte(cv, Rect, KartenText(text), aktuell || maus);
}

void TDatenQSOBrowPrimCtrl::VerbindeKarten() {
    if (!brow) return;
    // The data list's icon layout hands each card to the list's cell painter, with the row text
    // of the panel as the data list's current item text.
    brow->OnDrawColumnCell = [this](TObject*, const TRect& r, Integer, TColumn*, TGridDrawState st) {
        auto* dl = brow ? dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get()) : nullptr;
        if (!dl || !dl->Grid || brow->brLayout != ebrLayoutIcons) return;
        ZeichneZuvuzevIconsDBGrid(dl->Grid->Canvas(), r, dl->aktitemtext, st, false);
    };
    TDBGrid* g = brow->DatenGrid();
    if (!g) return;
    // The grid's own painter has to be saved before it is replaced. If kartenAlt_ held the new
    // painter itself, drawing in another layout would call itself without end.
    kartenAlt_ = g->OnDrawColumnCell;
    g->OnDrawColumnCell = [this, g](TObject* s, const TRect& r, Integer dc, TColumn* col, TGridDrawState st) {
        if (!brow || brow->brLayout != ebrLayoutIcons) {
            if (kartenAlt_) kartenAlt_(s, r, dc, col, st);
            // The flag goes on after the grid's own painter has run, because it covers what that
            // painter put into the cell.
            if (brow && dc == 0 && col && FlaggenSpalte()) ZeichneFlaggenZelle(g->Canvas(), r, col->Field());
            return;
        }
        String text;
        try {
            text = KartenZeile(brow->GetDataSet());
        } catch (const std::exception& e) {
            // The card of a row that cannot be read stays empty.
            ProtokolliereAusnahme(u"TDatenQSOBrowPrimCtrl.ZeichneZuvuzevIconsDBGrid", Utf8ToString(e.what()));
            text.clear();
        }
        ZeichneZuvuzevIconsDBGrid(g->Canvas(), r, text, st, false);
    };
}

// Without settings there is no flag column; the test of oSetups has to come first, as the next
// term reads them.
bool TDatenQSOBrowPrimCtrl::FlaggenSpalte() const {
    return oSetups && Setups().getAnimation()->Flaggenlist && eShowLogWas == eShowZuvuzev;
}

// A missing field leaves the number empty, and the flag routine is still called with it. The card
// painter differs here: it skips an empty number and "0".
void TDatenQSOBrowPrimCtrl::ZeichneFlaggenZelle(TCanvas& cv, const TRect& r, TField* feld) {
    // Drawn as every cell first; the flag of the cell's number then takes the cell in the grid's
    // cell colour (the number is not shown).
    String nummer;
    try {
        if (feld) nummer = Trim(feld->DisplayText());
    } catch (const std::exception& e) {
        // A row that cannot be read keeps an empty flag cell.
        ProtokolliereAusnahme(u"TDatenQSOBrowPrimCtrl.ZeichneFlaggenZelle", Utf8ToString(e.what()));
        nummer.clear();
    }
    try {
        DrawFlaggeInZelle(cv, r, dbkFlaggeBuildrow, nummer, true);
    } catch (const std::exception& e) {
        // A flag picture that cannot be read leaves the cell empty; painting goes on.
        ProtokolliereAusnahme(u"TDatenQSOBrowPrimCtrl.ZeichneFlaggenZelle", Utf8ToString(e.what()));
    }
}

void TDatenQSOBrowPrimCtrl::TrenneKarten() {
    // Takes away the list's cell painter, which holds a pointer to this controller.
    if (brow) brow->OnDrawColumnCell = nullptr;
    TDBGrid* g = brow ? brow->DatenGrid() : nullptr;
    if (g && kartenAlt_) g->OnDrawColumnCell = kartenAlt_;
    kartenAlt_ = nullptr;
}
