/*
 * Answers questions about scheme, themes, layout, colours and fonts for the other widgets. A
 * function that has a hook in the one shared TqkFormDienste object asks it first; an empty hook
 * leads to the settings, where they exist, or to a fixed value, so the functions work before any
 * hook is filled.
 */
#include "ui/widgets/qk_nachbarn.h"

#include "core/settings/setups.h"
#include "foundation/ssobject.h"
#include "ui/widgets/qk_form.h"

TqkFormDienste& QkFormDienste() {
    static TqkFormDienste d;
    return d;
}

enumFarbschema QkFarbschema() {
    if (QkFormDienste().Farbschema) return QkFormDienste().Farbschema();
    return oSetups ? oSetups->AktFarbschema() : eFarbschemaNo;
}

bool QkUseThemes() { return QkFormDienste().UseThemes ? QkFormDienste().UseThemes() : false; }

bool QkLayoutKv5() {
    if (QkFormDienste().layoutKv5) return QkFormDienste().layoutKv5();
    return oSetups && oSetups->getLayout()->LayoutKv5_intern != 0;
}

TColor QkColorSwitch(TColor c, const String& element, const String& teil) {
    return QkFormDienste().ColorSwitch_gc ? QkFormDienste().ColorSwitch_gc(c, element, teil) : c;
}

void QkCheckStyleKontrast(TFont& font, bool Listen) {
    if (QkFormDienste().CheckStyleKontrast) {
        QkFormDienste().CheckStyleKontrast(font, Listen);
        return;
    }
    const bool fett = oSetups && (oSetups->GetFontBold() || oSetups->getLayout()->Kontrast);
    // Only the bold flag changes; italic and the other styles stay.
    font.SetStyle(fett ? (font.Style() | fsBold) : (font.Style() & ~TFontStyles(fsBold)));
}

Integer QkPixelsPerInch(const TControl* c) {
    auto* f = dynamic_cast<TqkForm*>(c ? GetParentForm(c) : nullptr);
    return f ? f->PixelsPerInch() : ScreenPixelsPerInch;
}

void QkChangeFontDpi(TControl* c, TFont& font, Integer neufontsize, Integer neufontheight) {
    if (QkFormDienste().changefontdpi) {
        QkFormDienste().changefontdpi(c, font, neufontsize, neufontheight);
        return;
    }
    try {
        const Integer ppi = QkPixelsPerInch(c);
        if (font.PixelsPerInch() == ppi) return;
        // Read before the density changes, so the last branch can put back exactly this pixel
        // height.
        const Integer hoehe = font.Height();
        // Set before the size, because points turn into pixels through it: 10 points at 144 per
        // inch make a height of 20 pixels.
        font.SetPixelsPerInch(ppi);
        if (neufontsize > 0)
            font.SetSize(neufontsize);
        else if (neufontheight < 0)
            font.SetHeight(neufontheight);
        else
            font.SetHeight(hoehe);
    } catch (...) {
        // The font stays as far as it got.
        ProtokolliereAusnahme(u"ToLayoutBasis.changefontdpi");
    }
}
