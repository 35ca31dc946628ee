/*
 * Draws the pictures of the main toolbar, one per page, into a normal and a hot image list and
 * sizes the bar to them. A page's place in kSeitenTabelle is also its button index and its entry
 * in both lists, so the order has to agree everywhere. WaehleBild chooses icon and background, and
 * ZeichneBtnBild paints them with the caption. A page title repaints the entries with that page
 * highlighted, and an empty title rebuilds the bar if it has changed. CheckChangeToolbarHoehe
 * forces a rebuild when the window height asks for another picture size.
 */
#include "ui/widgets/ob4_toolbar_layout.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/bild_ressourcen.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_nachbarn.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

struct TSeite {
    // The key handed to the translation; code that compares titles uses the translated text.
    const char16_t* caption;
    const char16_t* icon;
};

constexpr TSeite kSeitenTabelle[TOB4ContainerControlLayout::kSeiten] = {
    {u"Statistik", u"stat"}, {u"QSL-Karten", u"qsl"},     {u"DXCC", u"dxcc"},        {u"IOTA", u"iota"},
    {u"Lighthouse", u"lh"},  {u"Rufzeichen", u"call"},    {u"Präfix", u"prefix"},    {u"Locator", u"loc"},
    {u"Orte (Welt)", u"ortew"}, {u"Orte (DL)", u"ortedl"},
};

constexpr TColor kGruen = 0x2BA540;

bool Layout() { return oSetups && oSetups->KV7Fkt(eKV7FktLayout); }

TColor Markiert() { return Layout() && oSetups ? oSetups->getLayout()->ColorKarten[0] : kGruen; }

// Replaces entry index of the list by the picture (the list keeps its other entries and order).
void Ersetze(TImageList* l, Integer index, const TBitmap& bild) {
    // The pictures are copied out first, because replacing one means clearing the list and adding
    // them all again.
    std::vector<std::unique_ptr<TBitmap>> alle;
    for (Integer i = 0; i < l->Count(); ++i) {
        auto b = std::make_unique<TBitmap>();
        l->GetBitmap(i, *b);
        alle.push_back(std::move(b));
    }
    if (index < 0 || index >= Integer(alle.size())) {
        // An index outside the list appends, so repainting an empty list in page order still gives
        // page i entry i.
        l->Add(bild);
        return;
    }
    l->Clear();
    for (Integer i = 0; i < Integer(alle.size()); ++i) l->Add(i == index ? bild : *alle[i]);
}

}  // namespace

String TOB4ContainerControlLayout::SeitenCaption(Integer i) {
    return i >= 0 && i < kSeiten ? Uebersetze(kSeitenTabelle[i].caption) : String();
}

Integer TOB4ContainerControlLayout::Ww(Integer v) {
    TqkForm* f = OBOwner ? OBOwner->Form() : nullptr;
    return f ? f->Wert2ScreenX(v, eFontFaktorWidth) : v;
}

Integer TOB4ContainerControlLayout::Wh(Integer v) {
    TqkForm* f = OBOwner ? OBOwner->Form() : nullptr;
    return f ? f->Wert2ScreenX(v, eFontFaktorHeight) : v;
}

Integer TOB4ContainerControlLayout::WaehleBild(const String& Titel, bool f1, bool f2, String& icon,
                                               TColor& hintergrund) {
    hintergrund = 0x72706F;
    const enumFarbschema s = QkFarbschema();
    if ((s == eFarbschemaNachtKV5 || s == eFarbschemaKontrastKV7) && Layout())
        hintergrund = QkColorSwitch(hintergrund, u"Button", u"Hintergrund");
    else if (s == eFarbschemaNachtKV7 && Layout())
        hintergrund = QkColorSwitch(hintergrund, u"Panel", u"Hintergrund");
    Integer index = -1;
    // Titles are compared with the translated captions. An unknown title leaves index at −1 and
    // icon empty, and ZeichneBtnBild then paints the caption alone.
    for (Integer i = 0; i < kSeiten && index < 0; ++i)
        if (Titel == SeitenCaption(i)) index = i;
    icon.clear();
    if (index >= 0) {
        TImageList* l = OBOwner ? OBOwner->ImageListHaupt() : nullptr;
        const bool gross = l && l->Height() >= 70;
        // For the first page this gives imgob4stat36, or imgob4statg40 when highlighted with a
        // list at least 70 high.
        icon = String(u"imgob4") + kSeitenTabelle[index].icon + (f1 && f2 ? u"g" : u"") + (gross ? u"40" : u"36");
    }
    if (f1 && f2) hintergrund = Markiert();
    return index;
}

void TOB4ContainerControlLayout::ZeichneBtnBild(TImageList* liste, TImage* ti, bool hot, const String& caption,
                                                TColor hintergrund, const String& icon, bool punkte, Integer index,
                                                bool markiert) {
    TImageList* haupt = OBOwner ? OBOwner->ImageListHaupt() : liste;
    // Font steps follow the main list's height even when the hot list is painted, so both pictures
    // start from the same caption size before the hot one is enlarged.
    const Integer listH = haupt ? haupt->Height() : (liste ? liste->Height() : 36);
    const Integer W = liste ? liste->Width() : (ti ? ti->Width() : listH);
    const Integer H = liste ? liste->Height() : listH + Wh(10);
    TBitmap bmp;
    bmp.SetSize(W, H);
    TCanvas& cv = bmp.Canvas();
    cv.Brush().SetStyle(bsSolid);
    cv.Brush().SetColor(hot && markiert ? Markiert() : hintergrund);
    cv.FillRect(Rect(0, 0, W, H));
    TqkForm* f = OBOwner ? OBOwner->Form() : nullptr;
    cv.Font().SetName(oSetups ? oSetups->GetFontNameUI() : String(u"Segoe UI"));
    cv.Font().SetStyle(0);
    auto groesse = [f, &cv](double faktor) { return f ? f->RemFontX(faktor, &cv) : Integer(std::lround(9 * faktor)); };
    // Later settings override earlier ones. Where Wh leaves values as they are, a list height of
    // 84 keeps factor 0.9, 65 gets a font height of −10 and 50 gets factor 0.8; painting without a
    // list takes factor 1.1.
    cv.Font().SetSize(groesse(0.9));
    const bool klein = listH < Wh(70);
    if (klein) cv.Font().SetHeight(-Wh(10));
    if (listH <= Wh(60)) cv.Font().SetSize(groesse(0.8));
    if (!liste) cv.Font().SetSize(groesse(1.1));
    if (hot) cv.Font().SetHeight(cv.Font().Height() < 0 ? cv.Font().Height() - (klein ? 1 : 2)
                                                        : cv.Font().Height() + (klein ? 1 : 2));
    cv.Font().SetColor(hintergrund == clBtnFace ? clBlack : clWhite);
    const Integer th = cv.TextHeight(caption.empty() ? String(u"X") : caption);
    const TGraphic* bild = nullptr;
    if (oBildressourcenFkt && !icon.empty())
        if (TFormBildressourcenOB* ob = oBildressourcenFkt->OB()) bild = ob->Grafik(icon);
    // Centred in the space above the caption: with H 84, a picture 40 high and th 12 it starts at
    // 16.
    if (bild) cv.Draw((W - bild->Width()) / 2, (H - bild->Height() - th) / 2, *bild);
    cv.Brush().SetStyle(bsClear);
    cv.TextOut((W - cv.TextWidth(caption)) / 2, H - th - 3, caption);
    if (punkte) cv.TextOut(W - cv.TextWidth(u"...") - 8, H - th - 3, u"...");
    // A given ti takes the result and the list is left alone; otherwise a negative index appends
    // and any other goes to Ersetze.
    if (ti) {
        ti->Picture().SetGraphic(&bmp);
    } else if (liste) {
        if (index >= 0) Ersetze(liste, index, bmp);
        else liste->Add(bmp);
    }
}

void TOB4ContainerControlLayout::SetzeBreiten() {
    // OBOwner must be set; CheckChangeToolbarHoehe tests it before calling.
    TToolBar* bar = OBOwner->ToolBar1();
    TImageList* l = OBOwner->ImageListHaupt();
    if (!bar || !l) return;
    bar->SetWidth(Ww(5) + l->Width());
    bar->SetButtonWidth(l->Width());
    if (TSplitView* p = OBOwner->panellinks())
        p->SetWidth(oSetups && oSetups->KV7Fkt(eKV7FktAllg) ? l->Width() : Ww(5) + l->Width());
}

void TOB4ContainerControlLayout::ErstelleToolbar(TToolBar* Toolbar, TImageList* imgListe, TImageList* imgListeHot) {
    if (!OBOwner || !Toolbar || !imgListe) return;
    QkSpur(u"TOB4ContainerControlLayout.ErstelleToolbar in", 1);
    for (Integer i = 0; i < kSeiten; ++i)
        if (TToolButton* b = OBOwner->ToolButton(i)) b->SetImageIndex(i);
    const Integer a = Wh(imgListe->Height());
    Toolbar->SetTransparent(false);
    // The bar is disabled and its lists are detached while they are emptied and refilled, so it
    // does not work with half-filled lists.
    Toolbar->SetEnabled(false);
    Toolbar->SetImages(nullptr);
    Toolbar->SetHotImages(nullptr);
    Toolbar->SetIndent(0);
    Toolbar->SetWidth(Ww(5) + imgListe->Width());
    Toolbar->SetButtonWidth(imgListe->Width());
    Toolbar->SetButtonHeight(Wh(20));
    Toolbar->SetEdgeBorders(0);
    Toolbar->SetTransparent(true);
    imgListe->Clear();
    if (imgListeHot) imgListeHot->Clear();
    // Index −1 appends, which after the clearing above gives page i entry i in both lists.
    for (Integer i = 0; i < kSeiten; ++i) {
        String icon;
        TColor hg;
        WaehleBild(SeitenCaption(i), false, false, icon, hg);
        ZeichneBtnBild(imgListe, nullptr, false, SeitenCaption(i), hg, icon, false, -1, true);
        if (imgListeHot) ZeichneBtnBild(imgListeHot, nullptr, true, SeitenCaption(i), hg, icon, false, -1, true);
    }
    Toolbar->SetTop(Wh(5));
    Toolbar->SetHeight(9 * Wh(8) + 9 * a);
    Toolbar->SetImages(imgListe);
    if (imgListeHot) Toolbar->SetHotImages(imgListeHot);
    Toolbar->SetWidth(Ww(5) + imgListe->Width());
    Toolbar->SetButtonWidth(imgListe->Width());
    // The bar's buttons do not grow to their pictures on this platform: they are made as high as
    // the pictures, which the bar's height leaves room for.
    Toolbar->SetButtonHeight(std::max(Wh(20), imgListe->Height()));
    Toolbar->SetEnabled(true);
    if (TSplitView* p = OBOwner->panellinks()) {
        p->SetWidth(oSetups && oSetups->KV7Fkt(eKV7FktAllg) ? imgListe->Width() : Ww(5) + imgListe->Width());
        p->SetStyleName(u"Windows");
        p->SetStyleElements(seFont);
    }
    Toolbar->SetStyleName(u"Windows");
    Toolbar->SetStyleElements(seFont);
    QkSpur(u"TOB4ContainerControlLayout.ErstelleToolbar out (imageliste.width:" + IntToStr(imgListe->Width()) + u")", 2);
}

void TOB4ContainerControlLayout::AktualisiereToolbarhaupt(const String& Titel, bool erzwingen) {
    if (!OBOwner) return;
    QkSpur(u"TOB4ContainerControlLayout.AktualisiereToolbarHaupt in", 1);
    // Forcing matters only with an empty title: the rebuild below then runs even if no page was
    // painted since the last one.
    if (erzwingen) toolbarchanged = true;
    for (Integer i = 0; i < kSeiten; ++i)
        if (TToolButton* b = OBOwner->ToolButton(i)) b->SetDown(false);
    TImageList* haupt = OBOwner->ImageListHaupt();
    TImageList* hot = OBOwner->ImageListHauptHot();
    if (!Titel.empty()) {
        for (Integer i = 0; i < kSeiten; ++i) {
            const String c = SeitenCaption(i);
            String icon;
            TColor hg;
            // The last flag is true for the chosen page alone. The title "-" equals none of the
            // captions in the table, so the normal pictures are painted without highlight.
            WaehleBild(c, true, c == Titel, icon, hg);
            if (haupt) ZeichneBtnBild(haupt, nullptr, false, c, hg, icon, false, i, true);
            if (hot) {
                // Chosen anew with both flags set: the hot picture takes the highlighted icon and
                // colour on every page.
                WaehleBild(c, true, true, icon, hg);
                ZeichneBtnBild(hot, nullptr, true, c, hg, icon, false, i, true);
            }
        }
        if (TToolBar* bar = OBOwner->ToolBar1()) bar->Repaint();
        // Notes that the pictures differ from a fresh build, so the next empty title rebuilds them
        // once.
        toolbarchanged = true;
    } else {
        if (toolbarchanged) {
            ErstelleToolbar(OBOwner->ToolBar1(), haupt, hot);
            for (Integer i = 0; i < kSeiten; ++i)
                if (TToolButton* b = OBOwner->ToolButton(i)) b->SetEnabled(true);
        }
        toolbarchanged = false;
    }
    if (Titel == u"-") {
        if (TFlowPanel* fp = OBOwner->FlowPanelToolbar()) {
            // The entries take the left panel's colour, or the flow panel's own without one, and
            // the label colour is chosen to read on it.
            const TColor farbe = OBOwner->panellinks() ? OBOwner->panellinks()->Color() : fp->Color();
            const TColor schrift = oGrafik ? oGrafik->GetColorSchwarzWeiss_gc(farbe, 0) : clWhite;
            for (Integer i = 0; i < fp->ControlCount(); ++i) {
                auto* p = dynamic_cast<TPanel*>(fp->Controls(i));
                if (!p) continue;
                for (Integer j = 0; j < p->ControlCount(); ++j) {
                    if (auto* v = dynamic_cast<TVirtualImage*>(p->Controls(j))) {
                        const String n = v->ImageName();
                        const size_t strich = n.find(u'-');
                        v->SetImageName((strich == String::npos ? n : n.substr(0, strich)) + u"std");
                    }
                    if (auto* l = dynamic_cast<TLabel*>(p->Controls(j))) l->Font().SetColor(schrift);
                }
                p->SetColor(farbe);
            }
        }
    }
    QkSpur(u"TOB4ContainerControlLayout.AktualisiereToolbarHaupt out", 2);
}

void TOB4ContainerControlLayout::ErstelleErsatzmenueBild(TImage* ti, const String& Titel) {
    String icon;
    TColor hg;
    // No page is highlighted here, and the picture goes into ti because no list is passed on.
    WaehleBild(Titel, false, false, icon, hg);
    ZeichneBtnBild(nullptr, ti, false, Titel, hg, icon, false, -1, false);
}

void TOB4ContainerControlLayout::EinstellungImageListe(Integer, Integer olddpi, Integer newdpi) {
    if (!OBOwner) return;
    QkSpur(u"TOB4ContainerControlLayout.EinstellungImageListe in", 1);
    const Integer h = OBOwner->ImageListeHeight(olddpi, newdpi);
    TImageList* haupt = OBOwner->ImageListHaupt();
    // Both lists change size together. The pictures are not repainted here;
    // CheckChangeToolbarHoehe follows with a forced rebuild.
    if (haupt && h > 0 && h != haupt->Height()) {
        haupt->SetSize(h, h);
        if (TImageList* hot = OBOwner->ImageListHauptHot()) hot->SetSize(h, h);
    }
    QkSpur(u"TOB4ContainerControlLayout.EinstellungImageListe out", 2);
}

void TOB4ContainerControlLayout::CheckChangeToolbarHoehe() {
    if (!OBOwner || !OBOwner->Form() || !OBOwner->ImageListHaupt()) return;
    QkSpur(u"TOB4ContainerControlLayout.CheckChangeToolbarHoehe in", 1);
    TqkForm* f = OBOwner->Form();
    TqkForm* skal = f->GetSkalForm() ? f->GetSkalForm() : f;
    Integer m = skal->Height();
    if (Screen)
        if (TMonitor* mon = Screen->MonitorFromWindow(skal->Handle())) m = mon->Height();
    // Converted back to unscaled units, because the constants below are given in them; Wh scales
    // the result again.
    m = f->Screen2WertX(m, eFontFaktorHeight);
    const Integer formH = f->Screen2WertX(skal->Height(), eFontFaktorHeight);
    Integer h = std::min(m, formH);
    Integer b;
    if (Layout()) {
        // The form height counts here even if the monitor is lower. A height of 690 gives 560 / 7
        // − 5 = 75 before scaling.
        h = formH;
        b = Wh((h - 130) / 7 - 5);
    } else {
        // A height of 910 gives 800 / 10 − 5 = 75 before scaling.
        b = Wh((h - 110) / 10 - 5);
    }
    // ziel only decides whether to rebuild; the size itself comes from ImageListeHeight in
    // EinstellungImageListe.
    const Integer ziel = h < 980 ? b : 84;
    if (ziel != OBOwner->ImageListHaupt()->Height()) {
        EinstellungImageListe(1, 100, 100);
        AktualisiereToolbarhaupt(String(), true);
    }
    // Runs after a possible rebuild so that the widths follow the list's present size.
    SetzeBreiten();
    QkSpur(u"TOB4ContainerControlLayout.CheckChangeToolbarHoehe out", 2);
}
