/*
 * Gives the widget library its menu colours, scroll step and popup drawing. Apart from QkSpur, the
 * public functions first ask the matching hook in QkLayoutDienste() and return its answer; the
 * code after that is the default while the hook is empty. The defaults read the colour scheme and
 * the global oSetups, oGrafik and oProgrammFkt, and have a plain answer for each of these being
 * null.
 */
#include "ui/widgets/qk_layout_dienste.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_paint.h"

#include <algorithm>

namespace {
// Without oGrafik the colour comes back unchanged and Dunkel below answers false, so the colour
// rules still give a result.
TColor Prozent(TColor c, float p) { return oGrafik ? oGrafik->GetColorProzent_gc(c, p) : c; }
// A colour counts as dark when the black-or-white choice for it is white.
bool Dunkel(TColor c) { return oGrafik && oGrafik->GetColorSchwarzWeiss_gc(c, 0) == clWhite; }
}  // namespace

TColor QkLinksMenueFarbe(TColor hg, enumFarbNr nr, bool Bild, bool MouseOver, bool akt) {
    if (QkLayoutDienste().LinksMenue_GetColor) return QkLayoutDienste().LinksMenue_GetColor(hg, nr, Bild, MouseOver, akt);
    const enumFarbschema s = QkFarbschema();
    // The first match wins: current caption, current picture, hovered picture, hovered caption,
    // then rest. An entry both current and hovered therefore looks current.
    if (akt && !Bild) {
        switch (s) {
        case eFarbschemaNachtKV7: return 0x02734C4B;
        case eFarbschemaNachtKV5: return Prozent(hg, 10);
        case eFarbschemaKontrastKV5: return 0x02909795;
        case eFarbschemaKontrastKV7: return 0x02FA7B3E;
        default: {
            const TColor c = oSetups ? oSetups->getLayout()->EingCaptionPanelColor_gc : hg;
            return QkColorSwitch(c, u"Menu", u"ItemHighlight");
        }
        }
    }
    // Pictures take their colour from the entry's number nr, dark for current and medium for
    // hover; captions work from the background hg.
    if (akt) return s == eFarbschemaKontrastKV7 ? TColor(0x020173FF) : QkFarbNrFarbe(nr, eFarbNrBereichDunkel);
    if (MouseOver && Bild) return s == eFarbschemaKontrastKV7 ? TColor(0x02FFC9B7) : QkFarbNrFarbe(nr, eFarbNrBereichMittel);
    if (MouseOver) {
        switch (s) {
        case eFarbschemaNachtKV7: return 0x023D2928;
        case eFarbschemaNachtKV5: return Prozent(hg, 20);
        case eFarbschemaKontrastKV5: return Prozent(0x02909795, -30);
        case eFarbschemaKontrastKV7: return 0x02AFCDFA;
        default: return Dunkel(hg) ? Prozent(hg, 60) : Prozent(hg, -10);
        }
    }
    if (s == eFarbschemaKontrastKV7) return QkColorSwitch(hg, u"Panel", u"Hintergrund");
    return hg;
}

TColor QkKV7GridCaptionpanelColor(bool mitStyles) {
    if (QkLayoutDienste().KV7GridCaptionpanelColor) return QkLayoutDienste().KV7GridCaptionpanelColor(mitStyles);
    const TColor c = oSetups ? oSetups->getLayout()->EingCaptionPanelColor_gc : clBtnFace;
    return mitStyles ? QkColorSwitch(c, u"Panel", u"Hintergrund") : c;
}

Integer QkFarbSubSchema() { return QkLayoutDienste().FarbSubSchema ? QkLayoutDienste().FarbSubSchema() : 0; }

void QkScrollBoxMouseWheel(TScrollBox* sb, TShiftState Shift, Integer WheelDelta, TPoint MousePos, bool& Handled) {
    if (QkLayoutDienste().ScrollBoxMouseWheel) {
        QkLayoutDienste().ScrollBoxMouseWheel(sb, Shift, WheelDelta, MousePos, Handled);
        return;
    }
    if (!sb) return;
    // One increment of the bar (8 design units, by the main window's height factor) against the
    // wheel's direction.
    Integer schritt = 8;
    // At least 1, so that a small height factor cannot round the step to 0 and stop the wheel.
    if (oSetups && oSetups->KV7Fkt(eKV7FktAllg) && oProgrammFkt)
        if (auto* f = dynamic_cast<TqkForm*>(oProgrammFkt->GetHauptSkalForm()))
            schritt = std::max<Integer>(1, f->Wert2ScreenX(8, eFontFaktorHeight));
    // Only the sign of WheelDelta counts, so 120 and 240 move by the same step. The position is
    // held at 0 or above here.
    if (WheelDelta > 0) sb->SetVertScrollPos(std::max<Integer>(0, sb->VertScrollPos() - schritt));
    else if (WheelDelta < 0) sb->SetVertScrollPos(sb->VertScrollPos() + schritt);
    // Set for a delta of 0 too, but a null box returns earlier and leaves it alone.
    Handled = true;
}

void QkPopupMessen(TMenuItem* item, TCanvas* canvas, Integer& Width, Integer& Height, TqkForm* f) {
    if (QkLayoutDienste().GlobPopupMeasureItemallg) {
        QkLayoutDienste().GlobPopupMeasureItemallg(item, canvas, Width, Height, f);
        return;
    }
    if (!item || !canvas) return;
    // Sizes only grow from what the caller passed in. The 32 are the 16 that QkPopupZeichnen
    // leaves before the caption and as much after it: a text 100 wide asks for 132.
    Width = std::max<Integer>(Width, canvas->TextWidth(item->Caption()) + 32);
    Height = std::max<Integer>(Height, canvas->TextHeight(u"X") + 8);
}

void QkPopupZeichnen(TMenuItem* item, TCanvas* canvas, const TRect& r, bool Selected, TqkForm* f, bool datum) {
    if (QkLayoutDienste().GlobPopupDrawItemallg) {
        QkLayoutDienste().GlobPopupDrawItemallg(item, canvas, r, Selected, f, datum);
        return;
    }
    if (!item || !canvas) return;
    canvas->Brush().SetStyle(bsSolid);
    canvas->Brush().SetColor(Selected ? clHighlight : clMenu);
    canvas->FillRect(r);
    // A clear brush lets the text keep the background just filled.
    canvas->Brush().SetStyle(bsClear);
    canvas->Font().SetColor(Selected ? clHighlightText : clMenuText);
    // Centred by the height of one line: a row of 24 with text of 16 starts 4 below the top.
    canvas->TextOut(r.Left + 16, r.Top + (r.Height() - canvas->TextHeight(u"X")) / 2, item->Caption());
}

void QkSpur(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}
