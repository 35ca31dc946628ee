#include "ui/widgets/qk_edit_teile.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "ui/widgets/grafik_farben.h"

#include <algorithm>
#include <cmath>

TqkEditBtn::TqkEditBtn(TComponent* AOwner) : TBitBtn(AOwner) {
    SetOwnerDraw(true);
    SetTabStop(false);
    SetMessageHandler(CN_DRAWITEM, [this](TMessage& m) { Zeichne(m); });
}

void TqkEditBtn::SetTransparent(bool v) {
    transparent_ = v;
    Invalidate();
}

void TqkEditBtn::SetFuellfarbe(TColor c) {
    fuell_ = c;
    Invalidate();
}

void TqkEditBtn::SetRahmenfarbe(TColor c) {
    rahmen_ = c;
    Invalidate();
}

void TqkEditBtn::SetBild(TqkEditBild b) {
    bild_ = b;
    Invalidate();
}

void TqkEditBtn::Zeichne(TMessage& m) {
    auto* dis = reinterpret_cast<TDrawItemStruct*>(m.LParam);
    if (!dis || !dis->hDC) return;
    TCanvas& cv = *dis->hDC;
    TRect r = dis->rcItem;
    const bool gedrueckt = dis->itemState & ODS_SELECTED;
    const bool aktiv = !(dis->itemState & ODS_DISABLED);
    TColor grund = transparent_ ? (Parent() ? Parent()->Color() : clWindow) : fuell_;
    if (grund == clNone) grund = clWindow;
    cv.Brush().SetStyle(bsSolid);
    cv.Brush().SetColor(grund);
    cv.FillRect(r);
    cv.Brush().SetColor(transparent_ ? TColor(clBtnShadow) : rahmen_);
    if (transparent_ || rahmen_ != fuell_) cv.FrameRect(r);
    if (MouseInControl() && aktiv) {
        cv.Brush().SetColor(kv::detail::QkFarbeProzent(grund, kv::detail::QkSchwarzWeiss(grund) == clWhite ? 20 : -8));
        TRect innen = r;
        innen.Left += 1;
        innen.Top += 1;
        innen.Right -= 1;
        innen.Bottom -= 1;
        cv.FillRect(innen);
    }
    if (gedrueckt) {
        r.Left += 1;
        r.Top += 1;
    }
    const String text = Caption();
    if (!text.empty()) {
        cv.SetFont(Font());
        cv.Font().SetColor(aktiv ? Font().Color() : TColor(clGrayText));
        cv.Brush().SetStyle(bsClear);
        DrawText(cv.Handle(), text, -1, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        return;
    }
    kv::detail::ZeichneEditBild(cv, bild_, r, aktiv);
}

namespace kv::detail {

namespace {
// The widget library's colour rules, as the drawing helper has them.
ToGrafikFarben& Farben() {
    static ToGrafikFarben f;
    return f;
}
}  // namespace

TColor QkFarbeProzent(TColor col, double prozent) { return Farben().GetColorProzent_gc(col, static_cast<float>(prozent)); }

TColor QkSchwarzWeiss(TColor col, Byte modus) { return Farben().GetColorSchwarzWeiss_gc(col, modus); }

bool QkKV7(enumKV7Fkt e) { return oSetups && oSetups->KV7Fkt(e); }

void QkTrace(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

void ZeichneEditBild(TCanvas& cv, TqkEditBild bild, const TRect& r, bool enabled) {
    const TColor farbe = enabled ? TColor(clWindowText) : TColor(clGrayText);
    const Integer cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
    const Integer s = std::max<Integer>(4, std::min(r.Width(), r.Height()) / 2 - 1);
    cv.Pen().SetStyle(psSolid);
    cv.Pen().SetWidth(1);
    cv.Pen().SetColor(farbe);
    cv.Brush().SetStyle(bsSolid);
    cv.Brush().SetColor(farbe);
    switch (bild) {
    case TqkEditBild::Keins: break;
    case TqkEditBild::Auswahl:
        cv.Polygon({{cx - s / 2, cy - s / 4}, {cx + s / 2, cy - s / 4}, {cx, cy + s / 4}});
        break;
    case TqkEditBild::Uebernahme: {
        const TColor gruen = enabled ? TColor(0x008000) : TColor(clGrayText);
        cv.Pen().SetColor(gruen);
        cv.Brush().SetColor(gruen);
        cv.Polygon({{cx + s / 3, cy - s / 2}, {cx + s / 3, cy + s / 2}, {cx - s / 2, cy}});
        break;
    }
    case TqkEditBild::Dokument: {
        const Integer w = s, h = s + s / 3;
        const Integer l = cx - w / 2, t = cy - h / 2, k = w / 3;
        cv.Brush().SetColor(clWindow);
        cv.Polygon({{l, t}, {l + w - k, t}, {l + w, t + k}, {l + w, t + h}, {l, t + h}});
        cv.Polyline({{l + w - k, t}, {l + w - k, t + k}, {l + w, t + k}});
        break;
    }
    case TqkEditBild::Weblink: {
        cv.Brush().SetStyle(bsClear);
        cv.Ellipse(cx - s / 2, cy - s / 2, cx + s / 2 + 1, cy + s / 2 + 1);
        cv.Ellipse(cx - s / 5, cy - s / 2, cx + s / 5 + 1, cy + s / 2 + 1);
        cv.MoveTo(cx - s / 2, cy);
        cv.LineTo(cx + s / 2 + 1, cy);
        break;
    }
    case TqkEditBild::Datum: {
        const Integer w = s + 2, h = s + 1;
        const Integer l = cx - w / 2, t = cy - h / 2;
        cv.Brush().SetColor(clWindow);
        cv.Rectangle(l, t, l + w, t + h);
        cv.Brush().SetColor(enabled ? TColor(0x0000C0) : TColor(clGrayText));
        cv.FillRect(Rect(l, t, l + w, t + std::max<Integer>(2, h / 4)));
        cv.Brush().SetColor(farbe);
        for (Integer y = t + h / 4 + 2; y + 1 < t + h; y += 3)
            for (Integer x = l + 2; x + 1 < l + w; x += 3) cv.FillRect(Rect(x, y, x + 2, y + 1));
        break;
    }
    case TqkEditBild::Uhrzeit: {
        cv.Brush().SetColor(clWindow);
        cv.Ellipse(cx - s / 2, cy - s / 2, cx + s / 2 + 1, cy + s / 2 + 1);
        cv.MoveTo(cx, cy);
        cv.LineTo(cx, cy - s / 3);
        cv.MoveTo(cx, cy);
        cv.LineTo(cx + s / 4, cy);
        break;
    }
    }
}

}  // namespace kv::detail
