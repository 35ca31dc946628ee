// The panel structure dump to the trace monitor, and the owner-drawn popup menu items of the
// windows with a panel.
#include "core/settings/setups.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_dienste.h"
#include "ui/rightpanel/rechts_intern.h"
#include "ui/rightpanel/zeile_panel.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_kleine_controls.h"
#include "ui/rightpanel/webbrowser_rolle.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_paint.h"

#include <cmath>
#include <typeinfo>

using namespace kv::detail::rechts;

namespace {

// Needs a live object, since typeid looks through the pointer for the dynamic type. The type name
// is read backwards until a character that cannot be part of an identifier.
String Klassenname(const TObject* o) {
    // The demangled-free class name: the identifier at the end of the type name.
    std::string n = typeid(*o).name();
    // For "class TPanel" the loop stops at the blank and "TPanel" remains. Digits count as
    // identifier characters, so a name like "6TPanel" stays whole. The cast to unsigned char is
    // required because isalnum is undefined for negative char values.
    size_t i = n.size();
    while (i > 0 && (std::isalnum(static_cast<unsigned char>(n[i - 1])) || n[i - 1] == '_')) --i;
    return Utf8ToString(n.substr(i));
}

// The blanks on both sides separate the text from its neighbours in the dump line; an empty
// caption still shows as a pair of quotes.
String Zitat(const String& s) { return u" \"" + s + u"\" "; }

// PF marks a font inherited from the parent; otherwise the control's own font size follows FS:.
String Schrift(TControl* c) { return c->ParentFont() ? String(u" PF") : u" FS:" + IntToStr(c->Font().Size()); }

}  // namespace

// Finds the member field that points to c by comparing addresses, and falls back to the component
// name. c must not be null, because the fallback calls it.
String TRechtsCtrlBasis::FeldnameVon(TControl* c) const {
    struct Eintrag {
        const void* p;
        const char16_t* n;
    };
    // Built anew on each call because it holds the current pointer values of this object. A
    // control field without an entry here appears in the dump under its component name only.
    const Eintrag felder[] = {
        {Form_LabelRechtsEinAusInfo, u"Form_LabelRechtsEinAusInfo"},
        {Form_BtnRechtsEinAus_, u"Form_BtnRechtsEinAus_"},
        {Form_ImgRechtsEinAusImgVirt, u"Form_ImgRechtsEinAusImgVirt"},
        {Form_ImgRechtsEinAusUG, u"Form_ImgRechtsEinAusUG"},
        {Form_PanelRechtsEinAusZusatz, u"Form_PanelRechtsEinAusZusatz"},
        {Form_PanelRechtsTop, u"Form_PanelRechtsTop"},
        {Form_PanelRechtsTopInner, u"Form_PanelRechtsTopInner"},
        {Form_SplitViewRechts, u"Form_SplitViewRechts"},
        {Form_SplitViewRechtsInner, u"Form_SplitViewRechtsInner"},
        {Form_PanelBtnRechts, u"Form_PanelBtnRechts"},
        {Form_PanelBtnUnten, u"Form_PanelBtnUnten"},
        {Form_PanelBtnUntenInner, u"Form_PanelBtnUntenInner"},
        {Form_PanelRechtsEinstellungen, u"Form_PanelRechtsEinstellungen"},
        {Form_PanelRechtsEinstellungenOben, u"Form_PanelRechtsEinstellungenOben"},
        {Form_PanelRechtsEinstellungenObenInner, u"Form_PanelRechtsEinstellungenObenInner"},
        {Form_PanelRechtsEinstellungenMitte, u"Form_PanelRechtsEinstellungenMitte"},
        {Form_PanelRechtsEinstellungenMitteInner, u"Form_PanelRechtsEinstellungenMitteInner"},
        {Form_PanelRechtsEinstellungenUnten, u"Form_PanelRechtsEinstellungenUnten"},
        {Form_PanelRechtsEinstellungenUntenInner, u"Form_PanelRechtsEinstellungenUntenInner"},
        {Form_PanelRechtsEinstellungenHeader, u"Form_PanelRechtsEinstellungenHeader"},
        {Form_PanelRechtsEinstellungenHeader_VirtButton, u"Form_PanelRechtsEinstellungenHeader_VirtButton"},
        {Form_PanelRechtsEinstellungenHeader_Prechts, u"Form_PanelRechtsEinstellungenHeader_Prechts"},
        {Form_PanelRechtsEinstellungenHeader_Poben, u"Form_PanelRechtsEinstellungenHeader_Poben"},
        {Form_PanelRechtsEinstellungenHeader_Punten, u"Form_PanelRechtsEinstellungenHeader_Punten"},
        {Form_PanelRechtsEinstellungenHeader_L0, u"Form_PanelRechtsEinstellungenHeader_L0"},
        {Form_ScrollboxRechtsEinstellungenBox, u"Form_ScrollboxRechtsEinstellungenBox"},
        {Form_PanelRechtsHilfe, u"Form_PanelRechtsHilfe"},
        {Form_PanelRechtsHilfeOben, u"Form_PanelRechtsHilfeOben"},
        {Form_PanelRechtsHilfeObenInner, u"Form_PanelRechtsHilfeObenInner"},
        {Form_PanelRechtsHilfeUnten, u"Form_PanelRechtsHilfeUnten"},
        {Form_PanelRechtsHilfeUntenInner, u"Form_PanelRechtsHilfeUntenInner"},
        {Form_PanelRechtsInfos, u"Form_PanelRechtsInfos"},
        {Form_PanelRechtsInfosOben, u"Form_PanelRechtsInfosOben"},
        {Form_PanelRechtsInfosObenInner, u"Form_PanelRechtsInfosObenInner"},
        {Form_PanelRechtsInfosUnten, u"Form_PanelRechtsInfosUnten"},
        {Form_PanelRechtsInfosUntenInner, u"Form_PanelRechtsInfosUntenInner"},
        {Form_PanelInfoTextHint, u"Form_PanelInfoTextHint"},
        {dummyLabelEl, u"dummyLabelEl"},
        {dummyLabelZH, u"dummyLabelZH"},
    };
    // Raw addresses are compared, so an entry matches only if its pointer and the TControl pointer
    // have the same address. Fields that are still null are skipped.
    for (const Eintrag& e : felder)
        if (e.p && e.p == static_cast<const void*>(c)) return e.n;
    // The two browser fields are wrappers, so the control they hold is compared instead of the
    // field itself.
    if (Form_qkwebbrowRechtsHilfe && Form_qkwebbrowRechtsHilfe->Control() == c) return u"Form_qkwebbrowRechtsHilfe";
    if (Form_qkWebbrowRechtsInfos && Form_qkWebbrowRechtsInfos->Control() == c) return u"Form_qkWebbrowRechtsInfos";
    return c->Name();
}

// Builds one dump line for c: position, attribute word, class, name, tag, visibility, bounds and
// alignment, then details that depend on the control class, and finally the field name.
String TRechtsCtrlBasis::StrukturZeile(TControl* c, const String& pos) {
    String z = pos;
    NativeInt tag = c->Tag();
    // Tags are one-based indexes into arr: tag 3 belongs to arr[2], and tag 0 means the control
    // has no record.
    if (tag >= 1 && tag <= NativeInt(arr.size())) {
        // Indexed by Feldattribut, so the order of the words is fixed. A nullptr entry or a value
        // from 15 upwards adds no word; the number itself still appears in the braces near the end
        // of the line.
        static const char16_t* const kAttr[15] = {nullptr,        u" Gruppe",     u" GruppeBtn",  u" EndGruppe",
                                                  u" Kapitel",    u" KapitelBtn", u" Überschrift", u" InternLink",
                                                  u" Absatz",     u" Bedeutend",  nullptr,         nullptr,
                                                  nullptr,        u" Anmerkung",  u" GruppeLink"};
        Byte a = arr[tag - 1].Feldattribut;
        if (a < 15 && kAttr[a]) z += kAttr[a];
    }
    z += u" " + Klassenname(c) + u" " + c->Name();
    z += u" " + IntToStr(tag);
    z += c->Visible() ? u" v+" : u" v-";
    // With active margins the outer size follows in brackets: width 100 with margins of 3 left and
    // right is written as 100(106).
    bool rand = c->AlignWithMargins();
    const TMargins& m = c->Margins();
    z += u" Bounds:" + IntToStr(c->Left()) + u"." + IntToStr(c->Top()) + u"." + IntToStr(c->Width());
    if (rand) z += u"(" + IntToStr(c->Width() + m.Left() + m.Right()) + u")";
    z += u"." + IntToStr(c->Height());
    if (rand) z += u"(" + IntToStr(c->Height() + m.Top() + m.Bottom()) + u")";
    switch (c->Align()) {
        case alTop: z += u" T"; break;
        case alLeft: z += u" L"; break;
        case alBottom: z += u" B"; break;
        case alRight: z += u" R"; break;
        case alClient: z += u" C"; break;
        case alNone: z += u" N"; break;
        default: break;
    }
    // Stands apart from the label chain below, so a control can pass through several of these
    // class checks and collect the details of each.
    if (dynamic_cast<TPanel*>(c)) {
        z += Zitat(c->Caption());
        if (c->AutoSize()) z += u" a";
        z += Schrift(c);
    }
    // Tested before TLabel, so a control that is both takes this branch and gets no font mark.
    if (dynamic_cast<TVarLabel*>(c)) {
        z += Zitat(c->Caption());
        if (c->AutoSize()) z += u" a";
    } else if (dynamic_cast<TLabel*>(c)) {
        z += Zitat(c->Caption());
        if (c->AutoSize()) z += u" a";
        z += Schrift(c);
    }
    if (dynamic_cast<TButton*>(c) || dynamic_cast<TSpeedButton*>(c) || dynamic_cast<TqkCheckBox*>(c) ||
        dynamic_cast<TRadioButton*>(c))
        z += Zitat(c->Caption()) + Schrift(c);
    if (auto* vi = dynamic_cast<TVirtualImage*>(c)) {
        z += Zitat(vi->ImageName());
        if (vi->Center()) z += u" c";
    }
    // Placement inside a stack panel is stored in the parent's collection, not in the control,
    // hence the lookup through Parent(). A negative index means the parent has no entry for c.
    if (auto* st = dynamic_cast<TStackPanel*>(c->Parent())) {
        Integer i = st->ControlCollection().IndexOf(c);
        if (i >= 0) {
            // Both tables are indexed directly by the positioning values, so their order must
            // follow the order of those enumerations.
            static const char16_t* const kV[5] = {u" St", u" Sc", u" Sb", u" Sf", u" Svd"};
            static const char16_t* const kH[5] = {u" Sl", u" Sc", u" Sr", u" Sf", u" Shd"};
            auto* it = st->ControlCollection().Items(i);
            z += kV[it->VerticalPositioning()];
            z += kH[it->HorizontalPositioning()];
        }
    }
    // Two columns with value 50 give GC:2(50/50/). The cast to Int64 drops any fraction.
    if (auto* g = dynamic_cast<TGridPanel*>(c)) {
        z += u" GC:" + IntToStr(g->ColumnCollection().Count()) + u"(";
        for (Integer k = 0; k < g->ColumnCollection().Count(); ++k)
            z += IntToStr(Int64(g->ColumnCollection().Items(k)->Value())) + u"/";
        z += u")";
    }
    if (auto* ts = dynamic_cast<TqkToggleSwitch*>(c)) {
        if (c->AutoSize()) z += u" a";
        z += u" (TW:" + IntToStr(ts->ThumbWidth()) + u",SW:" + IntToStr(ts->Width()) + u",SH:" +
             IntToStr(ts->Height()) + u")";
    }
    if (tag > 0) {
        TRechtsCtrlRec r = GetArrRec(c);
        z += u" {" + IntToStr(Integer(r.Feldtyp)) + u" " + IntToStr(Integer(r.Feldattribut)) + u"}";
    }
    z += Zitat(FeldnameVon(c));
    return z;
}

// Writes everything below hauptcontrol to the trace, parents before their children. The root
// itself gets no line, and a null root writes nothing, not even the heading.
void TRechtsCtrlBasis::ZeigeStruktur(TControl* hauptcontrol) {
    if (!hauptcontrol) return;
    Spur(u"TRechtsCtrlBasis.Struktur ");
    // A std::function because the lambda has to call itself by name. Capturing by reference is
    // fine here, as it runs only while this method is active.
    std::function<void(TWinControl*, const String&)> gehe = [&](TWinControl* w, const String& praefix) {
        for (Integer i = 0; i < w->ControlCount(); ++i) {
            TControl* c = w->Controls(i);
            // The index path grows with depth: the first child is ".0", and its third child is ".0
            // .2", the blanks making the nesting visible.
            String pos = praefix + u"." + IntToStr(i);
            Spur(StrukturZeile(c, pos));
            if (auto* k = dynamic_cast<TWinControl*>(c)) gehe(k, pos + u"   ");
        }
    };
    if (auto* w = dynamic_cast<TWinControl*>(hauptcontrol)) gehe(w, String());
}

void TRechtsCtrlBasis::BtnZeigeStruktur(TObject*) {
    ZeigeStruktur(Form_PanelRechtsEinAusStrip);
    ZeigeStruktur(Form_SplitViewRechts);
}

// --- owner-drawn popup menu items

namespace {

// Used for both measuring and drawing, so that the measured width fits the text painted later.
// Without a form the font keeps its size, and the resolution is adjusted only if it differs from
// the form's.
void PopupSchrift(TCanvas& c, TqkForm* f) {
    if (oSetups && oSetups->KV7Fkt(eKV7FktAllg) && f && c.Font().PixelsPerInch() != f->PixelsPerInch())
        LayoutObjekt().changefontdpi(f, c.Font(), 0, 0);
    if (oSetups) c.Font().SetName(oSetups->GetFontName());
    LayoutObjekt().CheckStyleKontrast(c.Font(), false);
    if (f) c.Font().SetSize(f->RemFontX(1.2, &c));
}

// W and H scale a design measure with the form's width or height factor; without a form the value
// is used as it is.
Integer W(TqkForm* f, Integer v) { return f ? f->Wert2ScreenX(v, eFontFaktorWidth) : v; }
Integer H(TqkForm* f, Integer v) { return f ? f->Wert2ScreenX(v, eFontFaktorHeight) : v; }
bool Nacht() { return Farbschema() == eFarbschemaNachtKV5 || Farbschema() == eFarbschemaNachtKV7; }
TColor Prozent(TColor c, float p) { return Grafik().GetColorProzent_gc(c, p); }
TColor Stil(TColor c, const char16_t* e, const char16_t* t) { return LayoutObjekt().ColorSwitch_gc(c, e, t); }

}  // namespace

// Without a form, a text width of 90 gives 90 + 20 + 40 = 150, while 50 gives 110 and is raised to
// the minimum of 120. A Sender that is no menu item is measured with an empty caption.
void TRechtsCtrlBasis::PopupMeasureItem(TObject* Sender, TCanvas& acanvas, Integer& Width, Integer& Height,
                                        TqkForm* f) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    PopupSchrift(acanvas, f);
    String caption = item ? item->Caption() : String();
    Width = acanvas.TextWidth(caption) + W(f, 20) + W(f, 40);
    // The height comes from "X" and not from the caption, so text rows share one height whatever
    // their letters. A caption of "-" marks a separator and gets a flat row.
    Height = caption == u"-" ? H(f, 5) : acanvas.TextHeight(u"X") + H(f, 8);
    Width = std::max(Width, W(f, 120));
}

// Paints in a fixed order: background, stripe at the left edge, then either the separator line or
// the caption. A Sender that is no menu item leaves the canvas untouched.
void TRechtsCtrlBasis::PopupDrawItem(TObject* Sender, TCanvas& acanvas, const TRect& arect, bool Selected,
                                     TqkForm* f) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item) return;
    if (oSetups && oSetups->KV7Fkt(eKV7FktAllg) && f && acanvas.Font().PixelsPerInch() != f->PixelsPerInch())
        LayoutObjekt().changefontdpi(f, acanvas.Font(), 0, 0);
    const enumFarbschema s = Farbschema();
    // a is the stripe colour for the selected item, m the one for a checked item; a is also the
    // base of the backgrounds outside the night schemes.
    TColor a = QkFarbNrFarbe(farbnr, eFarbNrBereichHell);
    TColor m = QkFarbNrFarbe(farbnr, eFarbNrBereichMittel);
    if (Nacht()) {
        a = QkLinksMenueFarbe(0, farbnr, true, true, false);
        m = QkLinksMenueFarbe(0, farbnr, true, false, true);
    }
    // Kept in a variable because a disabled item returns to this background further down, whatever
    // was chosen in between.
    const TColor n = Stil(Prozent(a, 90), u"Menu", u"ItemNormal");
    acanvas.Brush().SetColor(n);
    const bool separator = item->Caption() == u"-";
    // Selection takes precedence over the check mark: an item that is both gets the selection
    // background and the stripe in a.
    if (Selected && item->Enabled()) {
        if (Nacht())
            acanvas.Brush().SetColor(QkLinksMenueFarbe(n, farbnr, false, true, false));
        else if (s == eFarbschemaKontrastKV5)
            acanvas.Brush().SetColor(Prozent(0x02909795, -30));
        else if (s == eFarbschemaKontrastKV7)
            acanvas.Brush().SetColor(0x02FFC9B7);
        else
            acanvas.Brush().SetColor(Stil(Prozent(a, 80), u"Menu", u"ItemHighlight"));
    } else if (item->Checked()) {
        if (Nacht())
            acanvas.Brush().SetColor(QkLinksMenueFarbe(n, farbnr, false, false, true));
        else if (s == eFarbschemaKontrastKV5)
            acanvas.Brush().SetColor(0x02909795);
        else if (s == eFarbschemaKontrastKV7)
            acanvas.Brush().SetColor(0x02FA7B3E);
        else
            acanvas.Brush().SetColor(Stil(Prozent(a, 60), u"Menu", u"ItemHighlight"));
    }
    // Derived from the brush colour, so it must come after the background is chosen; the disabled
    // text colour then replaces it.
    acanvas.Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(acanvas.Brush().Color(), 0));
    if (!item->Enabled()) {
        acanvas.Font().SetColor(Stil(0x02808080, u"Menu", u"ItemDisabledText"));
        acanvas.Brush().SetColor(n);
    }
    acanvas.FillRect(arect);
    // Remembered because the stripe below changes the brush.
    TColor b = acanvas.Brush().Color();
    bool streifenA = Selected && item->Enabled() && !separator;
    // A checked item keeps its stripe even when disabled, though its background has been reset to
    // normal.
    if (streifenA || item->Checked()) {
        TColor sc = streifenA ? a : m;
        acanvas.Brush().SetColor(sc);
        acanvas.Pen().SetColor(sc);
        acanvas.FillRect(TRect{arect.Left, arect.Top, arect.Left + W(f, 10), arect.Bottom});
        acanvas.Brush().SetColor(b);
    }
    // Without a form, a row of 0,0,200,21 gives a text area of 32,1,199,20, so the caption starts
    // well clear of the 10 wide stripe.
    TRect t{arect.Left + W(f, 2) + W(f, 30), arect.Top + H(f, 1), arect.Right - W(f, 1), arect.Bottom - H(f, 1)};
    // The line starts at 12 when unscaled, just right of the stripe area. No caption is drawn, so
    // the font setup below is skipped.
    if (separator) {
        Grafik().Line_gc(acanvas, t.Left - W(f, 30) + W(f, 10), t.Top + W(f, 3), t.Right, t.Top + W(f, 3),
                         Nacht() ? TColor(0x02808080) : TColor(0x02C0C0C0));
        return;
    }
    PopupSchrift(acanvas, f);
    // The two interim values are overwritten by the last call, which requests the same factor of
    // 1.2 as PopupSchrift.
    if (f && (Selected || acanvas.TextHeight(u"X") == f->Canvas().TextHeight(u"X"))) {
        acanvas.Font().SetSize(8);
        acanvas.Font().SetHeight(-8);
        acanvas.Font().SetSize(f->RemFontX(1.2, &acanvas));
    }
    // Centres the text line: an area from 1 to 20 with text height 13 gives 1 + (19 - 13) / 2 = 4.
    Integer y = t.Top + (t.Bottom - t.Top - acanvas.TextHeight(u"X")) / 2;
    // A clear brush keeps TextOut from painting a box behind the letters over the background.
    acanvas.Brush().SetStyle(bsClear);
    acanvas.TextOut(t.Left, y, item->Caption());
}
