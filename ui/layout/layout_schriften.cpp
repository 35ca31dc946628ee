// Fonts of a window: components prepared before the layout, fonts brought to the window's
// resolution, the form font handed down after a zoom, bold and semibold faces for contrast.
#include "core/settings/setups.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/controllist.h"
#include "platform/vcl/dbcgrids.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/headerctrl.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/listview.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/treeview.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_intern.h"
#include "ui/layout/layout_nachbarn.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"

using kv::detail::ControlPPI;
using kv::detail::LayoutSpur;

namespace kv::detail {
Integer ControlPPI(const TControl* c) {
    for (const TControl* p = c; p; p = p->Parent())
        if (auto* f = dynamic_cast<const TqkForm*>(p)) return f->PixelsPerInch();
    return Screen ? Screen->PixelsPerInch() : ScreenPixelsPerInch;
}
}  // namespace kv::detail

namespace {

template <class... T>
bool IstEins(const TControl* c) {
    return ((dynamic_cast<const T*>(c) != nullptr) || ...);
}

// Panels that place their children themselves (flow, grid, stack and category panels): the
// window layer derives them from TPanel, the class library from its custom panel.
bool IstEigenerPanel(const TControl* c) {
    return IstEins<TFlowPanel, TGridPanel, TStackPanel, TCategoryPanel, TCategoryPanelSurface>(c);
}

bool IstIconFont(const TFont& f) { return f.Name() == u"Segoe MDL2 Assets" || f.Name() == u"Symbol"; }

// Inherits the parent's font again, as it is: a copy from a font that counts in another
// resolution would be scaled by its size in points.
void ErbeNeu(TControl* c) {
    if (TWinControl* p = c->Parent()) c->Font().SetPixelsPerInch(p->Font().PixelsPerInch());
    c->SetParentFont(false);
    c->SetParentFont(true);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Resolution

void ToLayoutBasis::changefontdpi(TControl* c, TFont& font, Integer neufontsize, Integer neufontheight) {
    try {
        const Integer ppi = ControlPPI(c);
        if (font.PixelsPerInch() == ppi) return;
        const Integer hoehe = font.Height();
        // Rescaled as a change of resolution and then set: only the final size is applied.
        font.SetPixelsPerInch(ppi);
        if (neufontsize > 0)
            font.SetSize(neufontsize);
        else if (neufontheight < 0)
            font.SetHeight(neufontheight);
        else
            font.SetHeight(hoehe);
    } catch (...) {
        // The font stays as far as it got; the walk over the window goes on.
        ProtokolliereAusnahme(u"ToLayoutBasis.changefontdpi");
    }
}

namespace {

// Ppi of the control differ from its font's: an inherited font is inherited again, any other is
// moved.
void StandardRegel(ToLayoutBasis& l, TControl* c) {
    if (ControlPPI(c) == c->Font().PixelsPerInch()) return;
    if (c->ParentFont())
        ErbeNeu(c);
    else
        l.changefontdpi(c, c->Font(), 0, 0);
}

// A canvas font that counts in another resolution than the control's font is moved to the
// control's and takes the control font's height when that is given as a character height.
void CanvasRegel(ToLayoutBasis& l, TControl* c, TFont& canvasFont) {
    const TFont& f = c->Font();
    if (canvasFont.PixelsPerInch() == f.PixelsPerInch()) return;
    l.changefontdpi(c, canvasFont, 0, f.Height() < 0 ? f.Height() : 0);
}

TCanvas* CanvasVon(TControl* c) {
    if (auto* g = dynamic_cast<TDBCtrlGrid*>(c)) return &g->Canvas();
    if (auto* t = dynamic_cast<TTreeView*>(c)) return &t->Canvas();
    if (auto* cc = dynamic_cast<TCustomControl*>(c)) return &cc->Canvas();
    return nullptr;
}

void KindSchrift(ToLayoutBasis& l, TWinControl* w, TControl* c) {
    const Integer ppiW = ControlPPI(w);
    if (IstEins<TTabSheet, TPageControl>(c)) {
        StandardRegel(l, c);
    } else if (dynamic_cast<TLabel*>(c)) {
        if (ppiW == c->Font().PixelsPerInch()) return;
        if (c->ParentFont()) {
            ErbeNeu(c);
            if (ppiW != c->Font().PixelsPerInch()) l.changefontdpi(c, c->Font(), 0, 0);
        } else {
            l.changefontdpi(c, c->Font(), 0, 0);
        }
    } else if (IstEins<TButton, TRadioButton, TEdit>(c)) {
        StandardRegel(l, c);
    } else if (dynamic_cast<TRichEdit*>(c)) {
        if (ControlPPI(c) == c->Font().PixelsPerInch()) return;
        if (c->ParentFont())
            ErbeNeu(c);
        else
            l.changefontdpi(c, c->Font(), c->Font().Size(), 0);
    } else if (IstEins<TComboBox, TRadioGroup, TListBox>(c)) {
        StandardRegel(l, c);
    } else if (IstEigenerPanel(c) ||
               IstEins<TSplitView, TListView, TControlList, TScrollBox>(c)) {
        StandardRegel(l, c);
    } else if (auto* p = dynamic_cast<TPanel*>(c)) {
        // A panel on a 32-bit image control takes the font of the image control's owner.
        auto* bild = dynamic_cast<TImage32*>(p->Parent());
        auto* besitzer = bild ? dynamic_cast<TControl*>(bild->Owner()) : nullptr;
        if (p->ParentFont() && besitzer) {
            if (ControlPPI(p) != p->Font().PixelsPerInch()) p->Font().Assign(besitzer->Font());
        } else {
            StandardRegel(l, p);
        }
    } else if (auto* b = dynamic_cast<TImage32*>(c)) {
        if (ControlPPI(b) != b->Canvas().Font().PixelsPerInch()) l.changefontdpi(b, b->Canvas().Font(), 0, 0);
    } else if (IstEins<TDBGrid, TDBCtrlGrid, TStringGrid, TTreeView, THeaderControl>(c)) {
        // The grids of this window layer have no title font of their own.
        StandardRegel(l, c);
        if (TCanvas* cv = CanvasVon(c)) CanvasRegel(l, c, cv->Font());
    }
}

}  // namespace

void ToLayoutBasis::AnpassungPixelsPerInch(TWinControl* w, bool einstieg) {
    if (!w) return;
    if (einstieg) LayoutSpur(u"ToLayoutBasis.AnpassungPixelsPerInch in " + w->Name(), 1);
    if (auto* f = dynamic_cast<TqkForm*>(w)) {
        TCustomForm* aktiv = Screen ? Screen->ActiveForm() : nullptr;
        if (f->DefaultMonitor() == dmActiveForm && aktiv && aktiv != f && ControlPPI(aktiv) != f->PixelsPerInch())
            f->ChangeDPI(ControlPPI(aktiv));
        if (f->PixelsPerInch() != f->Canvas().Font().PixelsPerInch()) changefontdpi(f, f->Canvas().Font(), 0, 0);
    }
    const Integer ppiW = ControlPPI(w);
    for (Integer i = 0; i < w->ControlCount(); ++i) {
        TControl* c = w->Controls(i);
        // Only a base form has a resolution of its own.
        if (auto* qf = dynamic_cast<TqkForm*>(c); qf && qf->PixelsPerInch() != ppiW) qf->ScaleForPPI(ppiW);
        KindSchrift(*this, w, c);
        if (auto* wc = dynamic_cast<TWinControl*>(c)) AnpassungPixelsPerInch(wc, false);
    }
    if (einstieg) LayoutSpur(u"ToLayoutBasis.AnpassungPixelsPerInch out " + w->Name(), 2);
}

void ToLayoutBasis::styleweg(TComponent* t) {
    if (!t) return;
    if (auto* p = dynamic_cast<TPanel*>(t)) {
        p->SetParentBackground(false);
    } else if (auto* m = dynamic_cast<TPopupMenu*>(t)) {
        m->SetAutoHotkeys(maManual);
    } else if (auto* mm = dynamic_cast<TMainMenu*>(t)) {
        mm->SetAutoHotkeys(maManual);
        if (UseThemes()) mm->SetOwnerDraw(false);
    }
    for (Integer i = 0; i < t->ComponentCount(); ++i) styleweg(t->Components(i));
    if (auto* f = dynamic_cast<TForm*>(t)) {
        AnpassungPixelsPerInch(f, true);
        KorrekturSpeedButtons(f);
    }
}

// ---------------------------------------------------------------------------------------------
// Weight and face

void ToLayoutBasis::CheckStyleKontrast(TFont& f, bool) {
    const bool fett = oSetups && (oSetups->GetFontBold() || oSetups->getLayout()->Kontrast);
    f.SetStyle(fett ? (f.Style() | fsBold) : (f.Style() & ~TFontStyles(fsBold)));
}

void ToLayoutBasis::SetFontSemibold(TFont& f) {
    const String& n = f.Name();
    if (ScreenSS().IstFontUI(n) || n == u"Arial" || n == u"Verdana")
        if (oSetups) f.SetName(oSetups->GetFontNameSemiBold());
    f.SetStyle(fsBold);
}

void ToLayoutBasis::SetFontKontrast(TFont& f, const String& fname) {
    if (!oSetups) return;
    const String ziel = fname == u"-" ? oSetups->getLayout()->FontName_ : !fname.empty() ? fname : f.Name();
    if (oSetups->getLayout()->Kontrast) {
        SetFontSemibold(f);
        return;
    }
    f.SetStyle(0);
    if (f.Name() != ziel) f.SetName(ziel);
}

// ---------------------------------------------------------------------------------------------
// The form font after a zoom

namespace {

// The form font for a control whose font is not inherited; icon fonts keep their name.
void NimmFormFont(ToLayoutBasis& l, TForm* f, TControl* c, bool iconFontBleibt) {
    if (c->ParentFont()) return;
    TFont& font = c->Font();
    font.SetSize(f->Font().Size());
    if (!(iconFontBleibt && IstIconFont(font))) font.SetName(f->Font().Name());
    l.CheckStyleKontrast(font, false);
}

String ListenFontName() {
    if (!oSetups) return {};
    const ToSetupLayout* l = oSetups->getLayout();
    return l->Kontrast && l->Listen_fett ? oSetups->GetFontNameUI() : oSetups->GetFontName();
}

}  // namespace

void ToLayoutBasis::AnpassungFontsizeNachZoom(TForm* f, TWinControl* tw, TControl* ausser, bool einstieg) {
    if (!f) return;
    if (einstieg) LayoutSpur(u"ToLayoutBasis.AnpassungFontsizeNachZoom all in " + f->Name(), 1);
    if (tw && tw != ausser) {
        try {
            for (Integer i = 0; i < tw->ControlCount(); ++i) {
                TControl* c = tw->Controls(i);
                if (c == ausser) continue;
                auto* wc = dynamic_cast<TWinControl*>(c);
                if (dynamic_cast<TLabel*>(c)) {
                    NimmFormFont(*this, f, c, true);
                } else if (auto* e = dynamic_cast<TEdit*>(c)) {
                    NimmFormFont(*this, f, c, false);
                    // The edit works out its height again.
                    const bool autoSize = e->AutoSize();
                    e->SetAutoSize(true);
                    e->SetAutoSize(autoSize);
                } else if (IstEins<TCheckBox, TRadioButton, TListBox>(c)) {
                    NimmFormFont(*this, f, c, false);
                } else if (IstEins<TButton, TSpeedButton>(c)) {
                    NimmFormFont(*this, f, c, true);
                } else if (auto* brow = dynamic_cast<IqkBrowLayout*>(c)) {
                    if (wc) AnpassungFontsizeNachZoom(f, wc, ausser, false);
                    const String name = ListenFontName();
                    if (TFont* g = brow->GridAnzeigeFont()) g->SetName(name);
                    if (TFont* d = brow->DatenListeFont()) d->SetName(name);
                    brow->ScaleBrow(brow->FScale() == 0 ? 1.0 : brow->FScale());
                } else if (IstEins<TComboBox, TRichEdit>(c)) {
                    NimmFormFont(*this, f, c, false);
                } else if (dynamic_cast<TPanel*>(c) && !IstEigenerPanel(c)) {
                    NimmFormFont(*this, f, c, false);
                    AnpassungFontsizeNachZoom(f, wc, ausser, false);
                    if (auto* such = dynamic_cast<IqkSuchPanelFormteil*>(c)) such->ResizeNachDpi();
                } else if (dynamic_cast<TPanel*>(c)) {
                    AnpassungFontsizeNachZoom(f, wc, ausser, false);
                } else if (IstEins<TScrollBox, TPageControl, TTabSheet>(c) && !dynamic_cast<TCategoryPanelGroup*>(c)) {
                    NimmFormFont(*this, f, c, false);
                    AnpassungFontsizeNachZoom(f, wc, ausser, false);
                } else if (wc) {
                    AnpassungFontsizeNachZoom(f, wc, ausser, false);
                }
            }
        } catch (const Exception&) {
            // The rest of this container keeps its fonts; the containers further out go on.
            ProtokolliereAusnahme(u"ToLayoutBasis.AnpassungFontsizeNachZoom");
        }
    }
    if (einstieg) LayoutSpur(u"ToLayoutBasis.AnpassungFontsizeNachZoom All out " + f->Name(), 2);
}
