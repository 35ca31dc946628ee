#include "ui/widgets/qk_nachbarn.h"

#include "core/settings/setups.h"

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
    font.SetStyle(fett ? (font.Style() | fsBold) : (font.Style() & ~TFontStyles(fsBold)));
}
