// Fonts, sizes and gaps of a window that follow the configured font (the last step of every
// window layout), the same for the controls of one panel, and the bottom bar of the
// generation-5 look.
#include "foundation/global_routines.h"
#include "foundation/screen_service.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/controllist.h"
#include "platform/vcl/dbcgrids.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/gradient.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/smallctrls.h"
#include "ui/layout/layout_form_intern.h"
#include "ui/layout/layout_intern.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

using namespace kv::detail;

namespace {

const String kKv7ColorMain = u"KV7 Color Main";

// The fold tries the types from left to right and stops at the first match. Since dynamic_cast
// does the test, descendants of a listed type match too, and a null pointer gives false.
template <class... T>
bool IstEins(const TObject* c) {
    return ((dynamic_cast<const T*>(c) != nullptr) || ...);
}

// Controls whose own font grows with the font factor.
bool MitSchriftgroesse(const TControl* c) {
    return IstEins<TRadioButton, TSpeedButton, TButton, TLabel, TEdit, TGroupBox, TListBox, TComboBox, TStaticText,
                   TMemo, TRichEdit, TCheckBox, TPanel>(c);
}

// Controls that take the configured font in place of "Arial".
bool MitArialErsatz(const TControl* c) {
    return IstEins<TLabel, TRadioButton, TEdit, TGroupBox, TListBox, TStaticText, TControlList, TPanel, TButton,
                   TSpeedButton, TCheckBox>(c);
}

// A font taken from the parent is left alone, since it already follows the parent's size. A font
// of its own is multiplied from its present size: 8 at ff 1.5 becomes 12, and a second call would
// make it 18.
void Schriftgroesse(TControl* c, double fw, double fh, double ff) {
    (void)fw;
    // A control list returns here in either case; with an inherited font its item height stays as
    // it is too.
    if (auto* liste = dynamic_cast<TControlList*>(c)) {
        if (!liste->ParentFont()) {
            liste->Font().SetSize(Rund(liste->Font().Size() * ff));
            liste->SetItemHeight(Rund(liste->ItemHeight() * fh));
        }
        return;
    }
    if (!c->ParentFont() && MitSchriftgroesse(c)) c->Font().SetSize(Rund(c->Font().Size() * ff));
    if (auto* cl = dynamic_cast<TCheckListBox*>(c)) cl->SetItemHeight(Rund(cl->ItemHeight() * fh));
}

// Bounds, margins, padding and grid cells times the factors.
void Masse(TControl* c, double fw, double fh) {
    // Position and size are rounded one by one, so edges can shift by a pixel: left 11 and width
    // 11 at 1.3 become 14 and 14, a right edge of 28, while 22 * 1.3 would round to 29.
    c->SetBounds(Rund(c->Left() * fw), Rund(c->Top() * fh), Rund(c->Width() * fw), Rund(c->Height() * fh));
    TMargins& m = c->Margins();
    m.SetBounds(Rund(m.Left() * fw), Rund(m.Top() * fh), Rund(m.Right() * fw), Rund(m.Bottom() * fh));
    if (auto* w = dynamic_cast<TWinControl*>(c)) {
        TPadding& p = w->Padding();
        p.SetBounds(Rund(p.Left() * fw), Rund(p.Top() * fh), Rund(p.Right() * fw), Rund(p.Bottom() * fh));
    }
    if (auto* g = dynamic_cast<TGridPanel*>(c)) {
        // Absolute columns and rows alike grow by the height factor.
        for (TCellCollection* cells : {&g->ColumnCollection(), &g->RowCollection()})
            for (Integer i = 0; i < cells->Count(); ++i)
                if (TCellItem* it = cells->Items(i); it->SizeStyle() == ssAbsolute) it->SetValue(it->Value() * fh);
    }
}

// Must run after Schriftgroesse and Masse: button margin and row height come from the font size
// already in force, and the line height undoes what Masse did. Column widths are multiplied on
// every call, so the caller decides whether they take part.
void ButtonUndGrid(TControl* c, double fw, bool spaltenSkalieren) {
    // The margin follows the font size: 12 gives 9, 14 gives 15. A margin of 0 or less stays, and
    // so does any margin at width factors up to 1.2.
    if (auto* b = dynamic_cast<TqkBitBtn*>(c); b && b->Margin() > 0 && fw > 1.2)
        b->SetMargin(3 * b->Font().Size() - 27);
    if (auto* z = dynamic_cast<TZelkLinie*>(c)) z->SetHeight(1);
    if (auto* g = dynamic_cast<TStringGrid*>(c)) {
        if (spaltenSkalieren)
            for (Integer i = 0; i < g->ColCount(); ++i) g->SetColWidths(i, Rund(g->ColWidths(i) * fw));
        g->Canvas().Font().SetSize(g->Font().Size());
        g->SetDefaultRowHeight(Rund(1.4 * g->Canvas().TextHeight(u"X")));
    }
}

// Works down the tree below tw with the same factors; tw itself keeps its bounds and font. Fonts
// go before sizes because ButtonUndGrid reads them. A font factor of 0 or less scales the bounds
// and leaves the fonts.
void SkaliereKinder(TWinControl* tw, double fb, double fh, double ff) {
    std::vector<TControl*> kinder;
    for (Integer i = 0; i < tw->ControlCount(); ++i) kinder.push_back(tw->Controls(i));
    if (ff > 0)
        for (TControl* c : kinder) Schriftgroesse(c, fb, fh, ff);
    for (TControl* c : kinder) {
        Masse(c, fb, fh);
        ButtonUndGrid(c, fb, true);
        if (auto* w = dynamic_cast<TWinControl*>(c)) SkaliereKinder(w, fb, fh, ff);
    }
}

}  // namespace

// Sets the form's own font first, then with autosize scales the fonts and bounds of its
// components, then applies names and styles of the new layout and adjusts the buttons. The result
// is that of Winskal().ScaleForm; without mitscaleall it is false, so false does not mean that
// nothing was changed.
bool ToLayoutBasis::FormKv4(TqkForm* f, bool autosize, bool mitscaleall, TPanel* testobject) {
    if (!f) return false;
    LayoutSpur(u"ToLayoutBasis.FormKv4 in (" + f->Name() + u")", 1);
    SQLMonitorMarke(u"formlayout", u"formkv4 in");
    bool ergebnis = false;
    const Integer groesse = f->RemFontX(1, nullptr);
    const bool scale = f->BerechneFontFaktor(false);
    const double fw = f->Form_SkalFaktorFontWidth, fh = f->Form_SkalFaktorFontHeight, ff = f->Form_SkalFaktorFontFont;
    const String F = FontName();
    // Size, name and weight reach the window's controls in one change.
    for (TFont* ziel : {&f->Font(), &f->Canvas().Font()}) {
        TFont schrift;
        KopiereSchrift(schrift, *ziel);
        schrift.SetSize(groesse);
        schrift.SetName(F);
        CheckStyleKontrast(schrift, false);
        ziel->Assign(schrift);
    }
    const std::vector<TComponent*> alle = Komponenten(f);

    // A pass of its own ahead of the bounds, because ButtonUndGrid below derives margins and row
    // heights from the new font sizes.
    if (autosize && scale) {
        SQLMonitorMarke(u"formlayout", u"formkv4 Fontgrößen bei autosize");
        for (TComponent* k : alle)
            if (auto* c = dynamic_cast<TControl*>(k)) Schriftgroesse(c, fw, fh, ff);
    }
    if (autosize) {
        SQLMonitorMarke(u"formlayout", u"formkv4 1b atosize");
        if (scale) f->SetClientSize(Rund(f->ClientWidth() * fw), Rund(f->ClientHeight() * fh));
        const bool ui = ScreenSS().IstFontUI(F);
        // The containers align once, after every control has its new bounds (children first).
        std::vector<TWinControl*> behaelter{f};
        for (TComponent* k : alle)
            if (auto* w = dynamic_cast<TWinControl*>(k)) behaelter.push_back(w);
        // Must stay paired with the EnableAlign block below, under the same condition; leaving
        // between the two would keep the containers from aligning.
        if (scale)
            for (TWinControl* w : behaelter) w->DisableAlign();
        for (TComponent* k : alle) {
            auto* c = dynamic_cast<TControl*>(k);
            if (!c) continue;
            if (ui && MitArialErsatz(c) && c->Font().Name() == u"Arial") {
                c->Font().SetName(F);
                // Compared for equality: bold alone becomes the semi-bold family with an empty
                // style, while bold together with italic keeps both.
                if (c->Font().Style() == TFontStyles(fsBold)) {
                    c->Font().SetStyle(0);
                    if (oSetups) c->Font().SetName(oSetups->GetFontNameSemiBold());
                }
            }
            if (scale) Masse(c, fw, fh);
            ButtonUndGrid(c, fw, scale);
        }
        if (scale)
            for (auto w = behaelter.rbegin(); w != behaelter.rend(); ++w) (*w)->EnableAlign();
        // Keeps the window 50 below the desktop size: at a desktop width of 1920 a window of 1900
        // shrinks to 1870, and one of 1870 stays. Maximized windows and those without a sizeable
        // border are not touched.
        if (f->WindowState() != wsMaximized && f->BorderStyle() == bsSizeable) {
            const Integer dw = ScreenSS().alldesktopwidth(), dh = ScreenSS().alldesktopheight();
            if (dw - f->Width() < 50) f->SetWidth(dw - 50);
            if (dh - f->Height() < 50) f->SetHeight(dh - 50);
        }
    }
    if (NeuLayout()) {
        SQLMonitorMarke(u"formlayout", u"formkv4 1a KV7 Fontnamen, Styles");
        const bool themes = UseThemes();
        const bool editThemes = UseEditThemes();
        for (TComponent* k : alle) {
            auto* c = dynamic_cast<TControl*>(k);
            if (!c) continue;
            if (IstEins<TPanel, TLabel, TEdit, TCheckBox, TCheckListBox, TRadioButton, TRadioGroup, TControlList,
                        TButton, TSpeedButton, TStringGrid, TStaticText>(c))
                c->Font().SetName(F);
            if (themes && dynamic_cast<TListBox*>(c) && Farbschema() == eFarbschemaKontrastKV7) c->SetStyleName(kKv7ColorMain);
            // Without themes these controls get a style by name. A TqkBitBtn is left out even
            // where it derives from a listed button type.
            if (!themes &&
                (IstEins<TCheckBox, TRadioButton, TRadioGroup, TToggleSwitch, TScrollBox, TListBox, TControlList,
                         TDBCtrlGrid, TDrawGrid>(c) ||
                 (IstEins<TButton, TSpeedButton>(c) && !dynamic_cast<TqkBitBtn*>(c)))) {
                c->SetStyleName(kKv7ColorMain);
                // Without seFont the style no longer sets the text colour, so the control's own
                // font colour counts.
                c->SetStyleElements(c->StyleElements() & ~TStyleElements(seFont));
            }
            if (auto* e = dynamic_cast<TqkEdit*>(c)) e->InitEnterExit();
            if (!themes && IstEins<TEdit, TComboBox, TMemo>(c)) {
                c->SetStyleName(kKv7ColorMain);
                TStyleElements se = c->StyleElements() & ~TStyleElements(seFont);
                if (!editThemes) se &= ~TStyleElements(seClient);
                c->SetStyleElements(se);
            }
            if (auto* st = dynamic_cast<TStaticText*>(c)) st->SetTransparent(themes);
        }
    }
    if (!autosize)
        for (TComponent* k : alle)
            if (auto* b = dynamic_cast<TqkBitBtn*>(k)) b->SetqkautoWidth(f->Wert2ScreenX(16, eFontFaktorWidth));
    SQLMonitorMarke(u"formlayout", u"formkv4 2");
    if (QkFormDienste().AnpassungButtonsKv5) QkFormDienste().AnpassungButtonsKv5(f, f);
    SQLMonitorMarke(u"formlayout", u"formkv4 3");
    styleweg(f);
    SQLMonitorMarke(u"formlayout", u"formkv4 4");
    if (mitscaleall) ergebnis = Winskal().ScaleForm(f, testobject);
    LayoutSpur(u"ToLayoutBasis.FormKv4 out", 2);
    return ergebnis;
}

void ToLayoutBasis::SkaliereElementeAufPanel(TWinControl* tw, double faktorb, double faktorh, double faktorf) {
    if (tw) SkaliereKinder(tw, faktorb, faktorh, faktorf);
}

// Picks the height of the bottom panel, then places the button panel in it; either panel may be
// null. Where H returns its argument, a height of 180 stays on a tall screen, with the buttons at
// top 32 and height 135; on a small one it becomes 150, with the buttons at top 10 and height 140.
void ToLayoutBasis::AnpassungPanelUnten(TqkForm* f, Integer paneluntenheight, TPanel* panelunten,
                                        TPanel* panelbuttonskv4) {
    auto h_ = [f](Integer v) { return H(f, v); };
    const bool zoomed = W(f, 100) != 100;
    const bool small = ScreenSS().currentheight(f) < h_(900) || zoomed;
    bool changed = false;
    Integer h = paneluntenheight;
    // Captures h by reference, so calls after the reduction below test the new height.
    auto ist = [&](std::initializer_list<Integer> werte) {
        for (Integer v : werte)
            if (h == v || h == h_(v)) return true;
        return false;
    };
    Integer neu = -1;
    if (h == h_(120) && small)
        neu = h_(80);
    else if (ist({170}) && small)
        neu = h_(140);
    else if (ist({180}) && small)
        neu = h_(150);
    if (neu >= 0) {
        h = neu;
        changed = true;
    }
    if (panelunten) panelunten->SetHeight(h);
    if (!panelbuttonskv4) return;
    panelbuttonskv4->SetHeight(h - h_(45));
    panelbuttonskv4->SetTop(h_(32));
    Integer c = h_(32);
    // 80 and 150 are listed because 120 and 180 were just reduced to them. 140 is not, so a
    // reduced 170 keeps its top at 32 and, with H returning its argument, gets height 108.
    if (h == 160 || ist({130, 121}) || (ist({120, 170, 150, 80}) && small)) {
        panelbuttonskv4->SetTop(h_(10));
        c = h_(10);
        if (!zoomed && ist({121})) {
            panelbuttonskv4->SetTop(h_(32));
            c = h_(32);
        }
        if (ist({130, 121})) changed = true;
    }
    // Replaces the height set above so that the button panel ends exactly at the bottom edge; c
    // holds the same value as its top.
    if (changed) panelbuttonskv4->SetHeight(h - c);
}

// Hides the bevels, builds the strip at the top of the bottom bar once, sets heights and patterns,
// then handles buttons and title. Bevels and panels may be null, and a height of 0 stands for H(f,
// 120).
void ToLayoutBasis::FormLayoutKv5(TBevel* bevelunten, TBevel* bevelunten2, TqkPaintPanel* panelunten,
                                  TqkPaintPanel* panelbuttonskv4, Integer paneluntenheight, TqkPaintPanel* pForm,
                                  TPanel* panelCalllIstoben, TqkForm* f, bool mitKv5Logo, bool mitMuster, bool tskopf) {
    if (paneluntenheight == 0) paneluntenheight = H(f, 120);
    if (f) styleweg(f);
    const enumFarbschema schema = Farbschema();
    if (schema == eFarbschemaKontrastKV5) mitMuster = false;
    const enumPaintPanelMuster muster = tskopf ? ePaintPSeitenTS : ePaintPSeiten;
    if (mitMuster && pForm) pForm->SetMuster(muster);
    if (bevelunten) bevelunten->SetVisible(false);
    if (bevelunten2) bevelunten2->SetVisible(false);
    if (panelunten) {
        // A gradient already on the panel shows that the strip was built before; without this
        // check each further call would add another pair of controls.
        bool hatVerlauf = false;
        for (Integer i = 0; i < panelunten->ControlCount(); ++i)
            if (dynamic_cast<TSRGradient*>(panelunten->Controls(i))) hatVerlauf = true;
        if (!hatVerlauf && schema != eFarbschemaKontrastKV5 && !NeuLayout()) {
            auto* g = new TSRGradient(panelunten);
            g->SetParent(panelunten);
            g->SetAlign(alTop);
            g->SetBuffered(true);
            g->SetDirection(gdDownRight);
            g->SetStepWidth(1);
            g->SetHeight(H(f, 2));
            g->SetStyle(gsHorizontal);
            g->SetStartColor(clWhite);
            g->SetEndColor(f ? f->Color() : TColor(clBtnFace));
            auto* abstand = new TqkPaintPanel(panelunten->Owner());
            abstand->SetParent(panelunten);
            const bool klein = ScreenSS().currentheight(f) < H(f, 900) || W(f, 100) != 100;
            abstand->SetHeight(klein ? H(f, 8) : H(f, 30));
            if (mitMuster) abstand->SetMuster(muster);
            abstand->SetParentColor(true);
            abstand->SetBevelInner(bvNone);
            abstand->SetBevelOuter(bvNone);
            abstand->SetAlign(alTop);
            // Among controls aligned to the top the smaller Top comes first, so this puts the
            // spacer above the gradient.
            abstand->SetTop(g->Top() - 1);
        }
        AnpassungPanelUnten(f, paneluntenheight, panelunten, panelbuttonskv4);
        if (mitMuster && !tskopf) {
            panelunten->SetMuster(ePaintPSeitenHell);
            if (panelbuttonskv4) panelbuttonskv4->SetMuster(ePaintPSeitenHell);
        }
        if (NeuLayout() && dynamic_cast<TPanel*>(panelunten->Parent())) {
            if (panelbuttonskv4) panelbuttonskv4->SetMuster(ePaintPSeiten);
            panelunten->SetAlignWithMargins(true);
            panelunten->Margins().SetBounds(W(f, 35), H(f, 15), W(f, 35), H(f, 5));
            panelunten->SetMuster(muster);
        }
        if (panelbuttonskv4) changebtn(f, panelbuttonskv4, 32, mitMuster, 0);
    }
    if (panelCalllIstoben) ErstelleTitelGradientenKv5(f, panelCalllIstoben, false, true, mitKv5Logo, false, tskopf);
}
