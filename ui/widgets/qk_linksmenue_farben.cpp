// How the entries of the left-hand menu look: the tree rows drawn by the menu, the bottom entries
// recoloured whenever their current or hover mark changes.
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "platform/rtl/sysutils.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_linksmenue.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_paint.h"

#include <algorithm>
#include <cmath>

namespace {

// Entries with this picture are treated apart: BaumDrawItem takes it from the right-hand
// collection at a smaller size, and its colour suffixes are joined with an underscore instead of a
// hyphen.
constexpr const char16_t* kPfeilLinks = u"Pfeile\\pfeil_nav_links";

bool Enthaelt(const String& s, const String& teil) { return s.find(teil) != String::npos; }
// A colour counts as dark when its black-or-white contrast colour is white. Without oGrafik
// nothing is dark and SW gives 0 (black), so dark grey pictures and black text still go together.
bool Dunkel(TColor c) { return oGrafik && oGrafik->GetColorSchwarzWeiss_gc(c, 0) == clWhite; }
TColor SW(TColor c) { return oGrafik ? oGrafik->GetColorSchwarzWeiss_gc(c, 0) : 0; }

TColor IH() {
    const TColor c = oSetups ? oSetups->getLayout()->EingCaptionPanelColor_gc : clHighlight;
    return QkColorSwitch(c, u"Menu", u"ItemHighlight");
}

TImageCollection* SammlungRechts() { return oProgrammFkt ? oProgrammFkt->imagecollectionrechts() : nullptr; }

String Unterstriche(String s) {
    std::replace(s.begin(), s.end(), u'-', u'_');
    return s;
}

// Draws the named picture of the collection proportionally into r.
void ZeichneBild(TCanvas& canvas, TImageCollection* sammlung, const String& name, const TRect& r) {
    // A missing collection or an unknown name draws nothing; the background painted before stays
    // visible.
    if (!sammlung) return;
    const Integer i = sammlung->GetIndexByName(name);
    if (i >= 0) sammlung->Draw(canvas, r, i, true);
}

// A picture of 30 x 25 in a column of 60 x 40 starts 15 from the left and 7 from the top (15 / 2
// rounded down). One larger than the column sticks out on both sides.
TRect Zentriert(const TRect& spalte, Integer w, Integer h) {
    const Integer l = spalte.Left + (spalte.Width() - w) / 2;
    const Integer t = spalte.Top + (spalte.Height() - h) / 2;
    return Rect(l, t, l + w, t + h);
}

}  // namespace

// The node's absolute index is used directly as the position in arr, so the tree's nodes must
// stand in the same order as the entries, starting with the first.
void TqkLinksMenue::BaumDrawItem(TTreeView* Sender, TTreeNode* Node, TCustomDrawState State, bool& DefaultDraw) {
    if (arr.empty() || !Node || !tv) return;
    try {
        const Integer i = Node->AbsoluteIndex();
        // Leaves before DefaultDraw is cleared, so a node without an entry keeps the tree's
        // standard drawing.
        if (i >= Integer(arr.size())) return;
        DefaultDraw = false;
        const TSchalterLinks& e = arr[i];
        const TRect R = Node->DisplayRect(false);
        if (R.Height() > 1000) return;
        TCanvas& cv = Sender->Canvas();
        cv.Font().SetStyle(0);
        const enumFarbschema s = QkFarbschema();
        const bool gewaehlt = (State & cdsSelected) || Node->Selected();
        const bool heiss = i == tv->Getmouseoverindex();
        TColor col, col2;
        Byte muster;
        // Selection wins over hover. A hovered sub-entry takes the plain branch and shows the
        // hover only in its text colour.
        if (gewaehlt) {
            col = C(false, false, true);
            col2 = C(true, false, true);
            muster = 0;
        } else if (heiss && e.haupt) {
            col = C(false, true, false);
            col2 = C(true, true, false);
            muster = 0;
            const TColor hg = oSetups ? oSetups->HintergrundColor_gc(true, eFarbschemaNo) : Color();
            if (s == eFarbschemaBuntKV7 && Muster() == ePaintPSeiten && Dunkel(hg)) muster = ePaintPSeitenHell;
        } else {
            col = C(false, false, false);
            col2 = 0;
            muster = Muster();
        }
        // The row's colour first: the pattern painter draws nothing for the tree in ordinary
        // windows, where the tree's own colour shows.
        cv.Brush().SetStyle(bsSolid);
        cv.Brush().SetColor(col);
        cv.FillRect(R);
        if (muster != 0 && s != eFarbschemaKV2)
            PaintFkt().Paint(enumPaintPanelMuster(muster), eThemaMusterIDNone, tv, &cv, 0, &R, 0, 0);
        const Integer zeile = R.Height();
        const Integer c = Ww(60), w = Width();
        // The width decides what fits. With c = 60, a width of 80 (ratio 1.33) shows only the
        // picture and f is the whole row; 180 (3.0) shows only text, with f a third of the row
        // height as indent; 240 (4.0) shows both, with f = 60. The test for c > 0 keeps the
        // division valid.
        const bool nurBild = c > 0 && double(w) / c < 1.5;
        const bool nurText = !nurBild && c > 0 && double(w) / c < 3.5;
        const Integer f = nurBild ? w : nurText ? zeile / 3 : c;
        if (e.haupt && !e.imagenamelinks.empty()) {
            const TRect spalte = Rect(R.Left, R.Top, R.Left + f, R.Bottom);
            if (gewaehlt || heiss) {
                cv.Brush().SetStyle(bsSolid);
                cv.Brush().SetColor(col2);
                cv.FillRect(spalte);
            } else {
                // No fill here, so the row's pattern stays visible behind the picture; col2 only
                // decides the picture's shade.
                col2 = C(true, false, false);
            }
            if (!nurText) {
                const bool pfeil = e.imagenamelinks == kPfeilLinks;
                TImageCollection* sammlung = pfeil ? SammlungRechts() : imagecollectionlinks;
                const Integer bw = pfeil ? Ww(20) : Ww(30);
                const Integer bh = std::min(pfeil ? Wh(15) : Wh(25), zeile);
                String suffix;
                // A name containing "-blau" gets no contrast suffix. With MitAktivBild, hover and
                // selection still add "-aktiv", except that the arrow picture ignores selection.
                if (MitAktivBild && heiss) suffix = u"-aktiv";
                else if (!Enthaelt(e.imagenamelinks, u"-blau")) suffix = Dunkel(col2) ? u"-weiss" : u"-dgrau";
                if (pfeil) suffix = Unterstriche(suffix);
                else if (gewaehlt && MitAktivBild) suffix = u"-aktiv";
                ZeichneBild(cv, sammlung, e.imagenamelinks + suffix, Zentriert(spalte, bw, bh));
            }
        }
        if (f != w) {
            cv.Font().SetSize(Schrift(1, &cv));
            if (TqkForm* form = dynamic_cast<TqkForm*>(Owner())) cv.Font().SetName(form->Font().Name());
            QkCheckStyleKontrast(cv.Font(), false);
            const bool hover = !(State & cdsSelected) && heiss && !e.haupt;
            cv.Font().SetColor(hover ? IH() : SW(col));
            // Clear brush, so the text doesn't paint a box over the pattern.
            cv.Brush().SetStyle(bsClear);
            // Drawn as the node shows it: a doubled ampersand is one.
            String text = e.anzeigecaption.empty() ? e.caption : e.anzeigecaption;
            // Searching on from p + 1 reduces each pair separately: four ampersands become two,
            // not one.
            for (size_t p = text.find(u"&&"); p != String::npos; p = text.find(u"&&", p + 1)) text.erase(p, 1);
            // Centred by the height of "X" rather than of the text itself, so the rows line up
            // whatever their captions contain.
            cv.TextOut(R.Left + f + zeile / 3, R.Top + (zeile - cv.TextHeight(u"X")) / 2, text);
        }
        if (e.mitPfeil) {
            const bool offen = Node->Expanded();
            const String name = offen ? (Dunkel(col) ? u"Pfeile\\pfeil_nav_oben_weiss" : u"Pfeile\\pfeil_nav_oben_dgrau")
                                      : (Dunkel(col) ? u"Pfeile\\pfeil_nav_unten_weiss" : u"Pfeile\\pfeil_nav_unten_dgrau");
            const Integer pw = Ww(12), ph = Wh(9);
            const Integer top = R.Top + (zeile - ph) / 2;
            const Integer left = nurBild ? R.Right - pw : R.Right - f + (f - pw) / 2;
            ZeichneBild(cv, SammlungRechts(), name, Rect(left, top, left + pw, top + ph));
        }
    } catch (const Exception&) {
        // The row stays as far as it was drawn; the next paint draws it again.
    }
}

// Resets the entry to its plain look first and then applies the current or hover look, so one call
// after any change of the marks is enough. Current wins over hover.
void TqkLinksMenue::FaerbeUnten(Integer i) {
    if (i < 0 || i >= Integer(arr.size())) return;
    TSchalterLinks& e = arr[i];
    if (!e.Unten || !e.p) return;
    if (e.sh) e.sh->Brush().SetStyle(bsClear);
    e.p->SetMuster(Muster());
    e.p->SetColor(C(false, false, false));
    if (e.aktuell) {
        e.p->SetMuster(ePaintPNone);
        e.p->SetColor(C(false, false, true));
        if (e.sh) {
            e.sh->Brush().SetStyle(bsSolid);
            e.sh->Brush().SetColor(C(true, false, true));
        }
    } else if (e.mouseover && e.haupt) {
        e.p->SetMuster(Muster() == ePaintPSeiten ? ePaintPSeitenHell : ePaintPNone);
        e.p->SetColor(C(false, true, false));
        if (QkFarbschema() != eFarbschemaBuntKV7) e.p->SetMuster(ePaintPNone);
        if (e.sh) e.sh->Brush().SetColor(C(true, true, false));
    }
    if (e.l) {
        // The current entry keeps the font style it has; the others are set back to plain.
        e.l->Font().SetStyle(e.aktuell ? e.l->Font().Style() : 0);
        e.l->Font().SetSize(Schrift(1, &e.l->Canvas()));
        QkCheckStyleKontrast(e.l->Font(), false);
    }
    // Must come last: it derives shades from the panel and shape colours set above.
    FaerbeBilder(i);
}

void TqkLinksMenue::FaerbeBilder(Integer i) {
    if (i < 0 || i >= Integer(arr.size())) return;
    TSchalterLinks& e = arr[i];
    if (!e.p) return;
    const TColor col = e.p->Color();
    TColor col2 = col;
    // A clear shape lets the panel show through, so the panel's colour then decides the picture's
    // shade.
    if (e.sh && e.sh->Brush().Style() != bsClear) col2 = e.sh->Brush().Color();
    if (e.imglinks) {
        String suffix = Dunkel(col2) ? u"-weiss" : u"-dgrau";
        if (e.imagenamelinks == kPfeilLinks) suffix = Unterstriche(suffix);
        e.imglinks->SetImageName(e.imagenamelinks + suffix);
    }
    if (e.imgpfeil) {
        // The arrow's direction is read from its present picture name, and only the shade is
        // exchanged; a name without "unten" becomes the up arrow.
        const bool unten = Enthaelt(e.imgpfeil->ImageName(), u"unten");
        if (!unten) e.imgpfeil->SetImageName(Dunkel(col) ? u"Pfeile\\pfeil_nav_oben_weiss" : u"Pfeile\\pfeil_nav_oben_dgrau");
        else e.imgpfeil->SetImageName(Dunkel(col) ? u"Pfeile\\pfeil_nav_unten_weiss" : u"Pfeile\\pfeil_nav_unten_dgrau");
    }
    if (e.l) {
        TColor f = SW(col);
        if (!e.aktuell && !e.haupt && e.mouseover) f = IH();
        // In this scheme the fixed colour replaces both the contrast and the hover colour, so it
        // has to be set after them.
        if (QkFarbschema() == eFarbschemaNachtKV7) f = 0x026D9CC6;
        e.l->Font().SetColor(f);
    }
}
