// TqkForm.SetzeSeitenleistenFarben: the colours of the layout settings for a form with a side bar.
#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>

namespace {

// The texts that are shortened on a label wider than the side bar.
void KuerzeText(TLabel* l) {
    // The whole caption has to match, so a caption already shortened is left alone and a second
    // run changes nothing.
    static const std::pair<const char16_t*, const char16_t*> kurz[] = {
        {u"Datensicherung (Backup)", u"Backup"},
        {u"Datensicherung (Restore)", u"Restore"},
        {u"Zuvuzev als Liste \u00F6ffnen", u"Zuvuzev als Liste"},
    };
    for (const auto& [lang, kurzText] : kurz)
        if (l->Caption() == lang) l->SetCaption(kurzText);
}

}  // namespace

// Works from the outside in: the form's own colour, its direct labels and panels, then up to two
// levels of controls inside those panels, and at the end the strip picture and the side panel.
// Each of the three parameters may be null and is then skipped; without the settings object
// nothing happens at all.
void TqkForm::SetzeSeitenleistenFarben(TImage* image, TLabel* label, TqkPaintPanel* panel) {
    if (!oSetups) return;
    IKVHauptWin* haupt = oProgrammFkt ? oProgrammFkt->HauptWin() : nullptr;
    const bool istHaupt = haupt && haupt->Form() == this;
    // Used twice: as the widest a side-bar label may be and as the right edge of the strip painted
    // below.
    const Integer w156 = Wert2ScreenX(156, eFontFaktorWidth);

    if (label) {
        label->SetCaption(ProduktHinweis());
        // The one-pixel bitmap only lends a canvas for measuring in the label's font. The width is
        // that of the manufacturer text and one space.
        TBitmap mass(1, 1);
        mass.Canvas().Font().Assign(label->Font());
        label->SetWidth(mass.Canvas().TextWidth(ProduktHersteller() + u" "));
    }

    const ToSetupLayout layout = *oSetups->getLayout();
    const TColor hintergrund = oSetups->HintergrundColor_gc(true, eFarbschemaNo);
    SetColor(hintergrund);
    std::vector<TControl*> eigene = haupt ? haupt->PanelsMitEigenerFarbe() : std::vector<TControl*>{};
    const auto hatEigeneFarbe = [&](TControl* c) { return std::find(eigene.begin(), eigene.end(), c) != eigene.end(); };

    for (Integer i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (auto* l = dynamic_cast<TLabel*>(c)) {
            const NativeInt t = l->Tag();
            // The tag decides the treatment. Below 100 only the font colour is set, with 99 taking
            // the heading colour and 98 keeping its own; from 100 to 1999 only caption and width
            // are touched.
            if (t / 100 == 0) {
                if (t == 99)
                    l->Font().SetColor(layout.UeberschriftColorKlassisch_gc);
                else if (t != 98)
                    l->Font().SetColor(layout.SchriftColor_gc);
            } else if (t >= 100 && t < 2000) {
                // With tag 300, a label that is too wide first loses its four leading spaces; one
                // with tag 305 goes straight to the shorter texts. The width is asked again
                // afterwards because a label that sizes itself may fit by then.
                if (t % 100 == 0 && l->Width() > w156 && l->Caption().rfind(u"    ", 0) == 0)
                    l->SetCaption(l->Caption().substr(4));
                if (l->Width() > w156) KuerzeText(l);
                l->SetWidth(w156);
            }
        } else if (auto* p = dynamic_cast<TPanel*>(c)) {
            // A panel with its own colour keeps it, but its children are still visited below.
            if (!hatEigeneFarbe(p)) p->SetColor(layout.HGColorEingFenster_gc);
            for (Integer j = 0; j < p->ControlCount(); ++j) {
                TControl* k = p->Controls(j);
                if (auto* brow = dynamic_cast<IqkBrowFormteil*>(k)) {
                    brow->SetzeSeitenleistenFarben(layout.HGColorEingFenster_gc,
                                                   QkColorSwitch(GlobListenFarbe2, u"Grid", u"Zelle"),
                                                   GlobListenSchriftFarbe);
                } else if (auto* kp = dynamic_cast<TPanel*>(k)) {
                    // Only tag 99 takes the background colour, yet the children of the other
                    // nested panels are searched as well.
                    if (kp->Tag() == 99) kp->SetColor(layout.HGColorEingFenster_gc);
                    for (Integer n = 0; n < kp->ControlCount(); ++n) {
                        TControl* e = kp->Controls(n);
                        if (auto* b2 = dynamic_cast<IqkBrowFormteil*>(e))
                            b2->SetzeSeitenleistenFarben(layout.HGColorEingFenster_gc, GlobListenFarbe2,
                                                         GlobListenSchriftFarbe);
                        else if (auto* ep = dynamic_cast<TPanel*>(e); ep && ep->Tag() == 99)
                            ep->SetColor(layout.HGColorEingFenster_gc);
                    }
                }
            }
        }
    }
    // Popup menus are drawn by the window layer here; with the layout for blind users nothing
    // further changes.

    const TColor schatten = SetupColorProzent(layout.MenueColor_gc, -25);
    // At one pixel per unit the bitmap is 170 by 14 and the shadow covers columns 16 to 155, which
    // leaves 16 columns of background on the left and 14 on the right.
    if (image) {
        const Integer h14 = Wert2ScreenX(14, eFontFaktorHeight), w170 = Wert2ScreenX(170, eFontFaktorWidth);
        const Integer w16 = Wert2ScreenX(16, eFontFaktorWidth);
        TBitmap bmp(w170, h14);
        bmp.Canvas().Brush().SetColor(hintergrund);
        bmp.Canvas().FillRect(TRect{0, 0, w170, h14});
        bmp.Canvas().Brush().SetColor(schatten);
        bmp.Canvas().FillRect(TRect{w16, 0, w156, h14});
        image->Picture().Assign(&bmp);
        Integer hoehe = ClientHeight();
        // On the main form the status panel's height is taken off the picture; other forms use the
        // full client height.
        if (istHaupt && haupt->StatusPanel()) hoehe -= haupt->StatusPanel()->Height();
        image->SetBounds(image->Left(), image->Top(), w170, hoehe);
    }
    if (panel) {
        panel->SetColor(schatten);
        // Without style elements the active style does not replace the colour just set.
        panel->SetStyleElements(0);
    }
}
