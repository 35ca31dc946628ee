/*
 * Arranges the controls of the entry window for the chosen layout and fits them to its width,
 * height, fonts and colours. Controls are recorded once as descriptors, each with an original and
 * a current copy; a pass resets the current copies, changes them step by step and writes them to
 * the real controls at its end. `AnpassungLayout` drives that order: reset and base arrangement,
 * width, fonts, editor height, row heights, apply. Methods with a `struktur` flag work on the
 * descriptor when it is set and on the live control otherwise; the tabbed layout mostly works
 * live. Lookups by component name may give null, so callers check for it.
 */
#include "entry/layout/le_control_layout.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "entry/layout/le_entwurf.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/styles.h"
#include "tables/ref/mode_table.h"
#include "tables/ref/protocol_service.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/grafik_farben.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_hole.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <cmath>

namespace {

// The button group of the small-window buttons (the window's own).
constexpr Integer kKleineSchalterGruppe = 77;

// Does nothing while no facade is set, so the layout code can trace without a check of its own.
void Trace(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

void Prot(const String& s) {
    if (oProtSS) oProtSS->ssProt(s);
}

// The value labels that show data, not a caption.
const char16_t* const kWertLabels[] = {u"lIOTAName_Wert", u"lLocal_Wert", u"lDXCC_Wert_tabs", u"lWAZ_Wert_tabs",
                                        u"lITU_Wert_tabs", u"lKont_Wert_tabs", u"lPrefix_Wert", u"lBeam_Wert",
                                        u"lEntf_Wert", u"lRegion_wert", u"lDOKName_Wert"};

// The value edits that keep the panel colours.
const char16_t* const kWertEdits[] = {u"eDXCC_wert", u"eKont_Wert", u"eITU_Wert",
                                       u"eWAZ_Wert", u"eLDKName", u"eQSLinfo_wert"};

// Compares without regard to case, so an entry in a list matches a component name that differs
// from it just in capitals.
bool NameIn(const String& n, const auto& liste) {
    for (const char16_t* s : liste)
        if (SameText(n, s)) return true;
    return false;
}

// The captions of the fields that keep their left edge in a horizontal pass.
bool VorFestemFeld(const TLabel* l) {
    const TControl* e = l->FocusControl();
    return e && NameIn(e->Name(), std::initializer_list<const char16_t*>{u"ecall", u"eDate", u"eutcf", u"erstr", u"ersts",
                                                                        u"ecallrem"});
}

bool IstPanel(const TControl* c) { return dynamic_cast<const TPanel*>(c) != nullptr; }
bool IstStack(const TControl* c) { return dynamic_cast<const TStackPanel*>(c) != nullptr; }

// Packs one preset font into a value that can be compared as a whole; the reset uses this to see
// whether name, size, colour or style changed since the last time.
TLEVorgabeFont VorgabeFont(const qkstring50& name, std::int32_t size, std::int32_t color, Byte style) {
    return {AnsiToString(name.Ansi()), size, color, style};
}

}  // namespace

// Builds the input mask with `n` places after the comma. 3 gives "######,###", 0 leaves the bare
// comma at the end, and a negative number counts as 0. Above 9 the tail is filled with blanks: 12
// gives nine digit places followed by three blanks.
String LEFrequenzMaske(Integer n) {
    String tail = u"#########";
    if (n < 0) n = 0;
    if (n > 9) tail += String(static_cast<size_t>(n - 9), u' ');
    return u"######," + tail.substr(0, static_cast<size_t>(n));
}

// Without a main project `LEFelderLayout_` keeps its initial value; later passes read it from the
// project again, so a project that arrives after construction still takes effect.
TLEControlLayout::TLEControlLayout(TLogEingabeAM& LEOwner) : LEOwner_(&LEOwner) {
    if (TdbProject* p = Haupt()) LEFelderLayout_ = p->GetLEFelderLayout();
    FontScaleCtrl = std::make_unique<TFontScaleCtrl>(LEOwner_);
}

TLEControlLayout::~TLEControlLayout() {
    FontScaleCtrl.reset();
    // The mode field merely borrows the list owned here. The pointer is taken back before the list
    // is freed, or the field would keep one to freed memory; a list that someone else has set in
    // the meantime stays.
    if (auto* m = dynamic_cast<TqkEditAutoHole*>(K(u"eMode")))
        if (m->List == emodelist.get()) m->List = nullptr;
    emodelist.reset();
}

// Finds a caption through its `FocusControl`, so it works without any naming rule between caption
// and field. The first match in the window's component order wins; null in gives null out.
TLabel* TLEControlLayout::LabelVon(const TControl* e) const {
    if (!e) return nullptr;
    for (Integer i = 0; i < LEOwner_->ComponentCount(); ++i)
        if (auto* l = dynamic_cast<TLabel*>(LEOwner_->Components(i)); l && l->FocusControl() == e) return l;
    return nullptr;
}

// Searches the window on every call and keeps no pointer. The result is null when there is no such
// component or when it is no visual control.
TControl* TLEControlLayout::K(const char16_t* name) const {
    return dynamic_cast<TControl*>(LEOwner_->FindComponent(name));
}

TWinControl* TLEControlLayout::W(const char16_t* name) const { return dynamic_cast<TWinControl*>(K(name)); }

TdbProject* TLEControlLayout::Haupt() const { return LEOwner_->dbProjectLEHaupt(); }

// Points into the project's own record, so a write through it changes the project's presets. Null
// means there is no main project.
TLogVorgabe* TLEControlLayout::Vorgabe() const {
    TdbProject* p = Haupt();
    return p ? &p->neuRecProject().LogVorgabe : nullptr;
}

Integer TLEControlLayout::S(Integer n, Integer art) const {
    return LEOwner_->Wert2ScreenX(n, static_cast<enumFontFaktor>(art));
}

// Brings a design value to the resolution that the current descriptors are in. The reset
// multiplies recorded positions by the same ratio, so values that go into a descriptor must use
// this and not `S`. Recorded at 96 and shown at 144, an `S` result of 10 becomes 15; at equal
// resolutions `S` is returned unchanged.
Integer TLEControlLayout::Sd(Integer n, Integer art) const {
    const Integer ppi = LEOwner_->PixelsPerInch();
    const Integer v = S(n, art);
    return (DictFelderStrukturPPI > 0 && ppi != DictFelderStrukturPPI) ? RundeGerade(static_cast<double>(v) * ppi / DictFelderStrukturPPI)
                                                                       : v;
}

// ------------------------------------------------------------------------------------------------
// descriptors

TFeldangaben* TLEControlLayout::D(const TControl* c) {
    // Null before the recording has run and for controls that were not recorded. Most accessors
    // take that as the sign to work on the live control instead.
    if (!dictDa_ || !c) return nullptr;
    auto it = dict_.find(c);
    return it == dict_.end() ? nullptr : &it->second;
}

const TFeldangaben* TLEControlLayout::D(const TControl* c) const {
    if (!dictDa_ || !c) return nullptr;
    auto it = dict_.find(c);
    return it == dict_.end() ? nullptr : &it->second;
}

bool TLEControlLayout::HatDescriptor(const TControl* c) const { return D(c) != nullptr; }

// Returns a copy: changes to it do not reach the dictionary. An unrecorded control gives a default
// descriptor, so a caller who must tell the two apart asks `HatDescriptor` first.
TFeldangaben TLEControlLayout::GetFeldangaben(const TControl* c) const {
    const TFeldangaben* d = D(c);
    return d ? *d : TFeldangaben{};
}

// Records a control and then, recursively, what it contains. A parent enters `reihe_` before its
// children. A control without a name is left out together with its whole subtree, because the
// recursion stands at the end and is never reached for it.
void TLEControlLayout::Erfasse(TControl* c, bool z) {
    if (!c || c->Name().empty()) return;
    // A button whose caption is just this one character gets no descriptor, so the passes over the
    // descriptors leave it alone.
    if (auto* b = dynamic_cast<TButton*>(c); b && b->Caption() == String(1, char16_t(0xE1F7))) return;
    TFeldAngabenRec r;
    r.left = c->Left();
    r.top = c->Top();
    r.width = c->Width();
    r.height = c->Height();
    r.stylename = c->StyleName();
    r.Hint = c->Hint();
    r.showhint = c->ShowHint();
    auto* wc = dynamic_cast<TWinControl*>(c);
    if (wc) r.taborder = wc->TabOrder();
    r.styleelements = c->StyleElements();
    // Font and colour are read for the kinds of control that `Anwenden` later gives them back to;
    // each of those branches calls this once.
    auto schrift = [&] {
        r.fontsize = c->Font().Size();
        r.fontstyle = c->Font().Style();
        r.fontcolor = c->Font().Color();
        r.fontname = c->Font().Name();
        r.parentfont = c->ParentFont();
        r.color = c->Color();
        r.parentcolor = c->ParentColor();
    };
    if (auto* e = dynamic_cast<TEdit*>(c)) {
        r.autosize = c->AutoSize();
        schrift();
        r.Borderstyle = e->BorderStyle();
        r.onkeydown = e->OnKeyDown;
        r.onkeypress = e->OnKeyPress;
        r.dragmode = c->DragMode();
        // This kind of edit shows its hint in a label of its own. A hidden label is recorded as an
        // empty text, which `Anwenden` reads as the order to keep it hidden.
        if (auto* q = dynamic_cast<TqkEdit*>(c))
            r.texthint = (q->labelhint_ && q->labelhintvisible) ? q->labelhint_->Caption() : String();
        else
            r.texthint = e->TextHint();
    } else if (auto* l = dynamic_cast<TLabel*>(c)) {
        r.autosize = c->AutoSize();
        schrift();
        r.caption = l->Caption();
        r.alignment = l->Alignment();
        r.TextLayout = l->Layout();
        r.dragmode = c->DragMode();
        // Marks labels whose caption is live data. Without the mark each apply step would put back
        // the text they happened to show when they were recorded.
        r.caption_enthaelt_wert = NameIn(c->Name(), kWertLabels);
    } else if (IstStack(c)) {
        r.autosize = c->AutoSize();
        schrift();
        r.dragmode = c->DragMode();
    } else if (auto* p = dynamic_cast<TPanel*>(c)) {
        r.autosize = c->AutoSize();
        schrift();
        r.caption = p->Caption();
        r.alignment = p->Alignment();
        r.dragmode = c->DragMode();
    } else if (dynamic_cast<TShape*>(c)) {
        r.dragmode = c->DragMode();
    } else if (dynamic_cast<TMemo*>(c) || dynamic_cast<TRichEdit*>(c)) {
        r.fontsize = c->Font().Size();
        r.fontname = c->Font().Name();
    }
    r.tag = c->Tag();
    r.parent = c->Parent();
    r.align = c->Align();
    r.alignwithmargins = c->AlignWithMargins();
    r.marginsleft = c->Margins().Left();
    r.marginstop = c->Margins().Top();
    r.marginsright = c->Margins().Right();
    r.marginsbottom = c->Margins().Bottom();
    r.visible = c->Visible();
    if (auto* q = dynamic_cast<TqkEdit*>(c)) r.tag2 = q->Tag2();
    // The mark starts at `panelMitteDaten` and is handed down through the recursion, so everything
    // inside that panel carries it too.
    r.ZusatzDaten = z || SameText(c->Name(), u"panelMitteDaten");
    // Recording a control again replaces its descriptor but must not add it to the order twice,
    // since the passes would then scale it twice.
    if (!dict_.count(c)) reihe_.push_back(c);
    dict_[c] = TFeldangaben{r, r};
    if (wc)
        for (Integer i = 0; i < wc->ControlCount(); ++i) Erfasse(wc->Controls(i), r.ZusatzDaten);
}

// The first call records the controls and then goes on into the reset; later calls do just the
// reset. Either way the current copies afterwards hold the original arrangement at the present
// resolution, which is the starting point of every pass.
void TLEControlLayout::ControlsInDictFelderStrukturOderReset() {
    if (!dictDa_) {
        Trace(u"TLEControlLayout.ControlsInDictFelderStrukturOderReset(add) in", 1);
        const bool themes = LayoutObjekt().UseThemes();
        for (Integer i = 0; i < LEOwner_->ComponentCount(); ++i) {
            auto* c = dynamic_cast<TControl*>(LEOwner_->Components(i));
            if (!c) continue;
            // The style name is set before the recording below, so that it becomes part of the
            // descriptor. Set afterwards, it would be undone by the next apply step. The value
            // edits are excepted.
            if (!themes && oSetups && oSetups->KV7Fkt(eKV7FktNurNeuLayout) &&
                (dynamic_cast<TCheckBox*>(c) || dynamic_cast<TRadioButton*>(c) || dynamic_cast<TRadioGroup*>(c) ||
                 dynamic_cast<TCheckListBox*>(c) || dynamic_cast<TEdit*>(c)) &&
                !NameIn(c->Name(), kWertEdits))
                c->SetStyleName(u"KV7 Color Main");
        }
        dictDa_ = true;
        // The resolution at recording time is the base for all later conversions; it must belong
        // to the same moment as the recorded positions.
        DictFelderStrukturPPI = LEOwner_->PixelsPerInch();
        if (TControl* pe = K(u"panelEditor")) paneleditorstartwidth = pe->Width();
        for (const char16_t* n : {u"panelEditor", u"pcontrolweitere", u"panelQSO", u"panel_tabs_temp"})
            Erfasse(K(n), false);
        Trace(u"TLEControlLayout.ControlsInDictFelderStrukturOderReset(add) out", 2);
    }
    Trace(u"TLEControlLayout.ControlsInDictFelderStrukturOderReset(reset) in", 1);
    bool geaendert = false;
    if (const TLogVorgabe* v = Vorgabe()) {
        const TLEVorgabeFont t = VorgabeFont(v->fontTextName, v->fonttextsize, v->fonttextcolor, v->fonttextstyle);
        const TLEVorgabeFont e = VorgabeFont(v->fontEingName, v->fontEingsize, v->fontEingcolor, v->fontEingstyle);
        const TLEVorgabeFont s = VorgabeFont(v->fontSchName, v->fontSchsize, v->fontSchcolor, v->fontSchstyle);
        const TLEVorgabeFont n = VorgabeFont(v->fontcnameName, v->fontcnamesize, v->fontcnamecolor, v->fontcnamestyle);
        // One differing font out of the four is enough. The new values are remembered at once, so
        // the next reset sees no change unless the presets are edited again.
        geaendert = !(t == altfontText && e == altfontEing && s == altfontSch && n == altfontcname);
        altfontText = t;
        altfontEing = e;
        altfontSch = s;
        altfontcname = n;
    }
    if (geaendert) {
        TdbProject* p = Haupt();
        // The quick scaling is set to 0 while the preset fonts are put on the controls and
        // restored straight after. The sizes read into the originals below are therefore not taken
        // at the user's current scale, which would otherwise be built into every later pass.
        const std::int16_t scale = p ? p->LEScaleI() : 0;
        if (p) p->setLEScaleI(0);
        Schriftenausvorgabe(false, false);
        if (p) p->setLEScaleI(scale);
    }
    const Integer ppi = LEOwner_->PixelsPerInch();
    tasten_.clear();
    ++resetGeneration_;
    for (TControl* c : reihe_) {
        TFeldangaben& d = dict_[c];
        // Just labels, edits and panels take over the new font from the live control; other kinds
        // keep the font they were recorded with.
        if (geaendert && (dynamic_cast<TLabel*>(c) || dynamic_cast<TEdit*>(c) || IstPanel(c))) {
            d.orig.fontsize = c->Font().Size();
            d.orig.fontname = c->Font().Name();
            d.orig.fontcolor = c->Font().Color();
            d.orig.fontstyle = c->Font().Style();
        }
        // Each pass starts again from the original. Working on from the last result would pile the
        // factors up: 1.1 applied twice is 1.21.
        d.akt = d.orig;
        // Positions, sizes and margins follow a changed resolution: recorded at 96 and now at 144,
        // a left edge of 20 becomes 30. Font sizes are not converted here. The original stays in
        // its own resolution, so moving between screens adds no rounding error.
        if (DictFelderStrukturPPI > 0 && ppi != DictFelderStrukturPPI) {
            auto skal = [&](Integer v) { return RundeGerade(static_cast<double>(v) * ppi / DictFelderStrukturPPI); };
            d.akt.left = skal(d.orig.left);
            d.akt.top = skal(d.orig.top);
            d.akt.width = skal(d.orig.width);
            d.akt.height = skal(d.orig.height);
            d.akt.marginsleft = skal(d.orig.marginsleft);
            d.akt.marginstop = skal(d.orig.marginstop);
            d.akt.marginsright = skal(d.orig.marginsright);
            d.akt.marginsbottom = skal(d.orig.marginsbottom);
        }
    }
    Trace(u"TLEControlLayout.ControlsInDictFelderStrukturOderReset(reset) out", 2);
}

// Writes one descriptor into its control. The order counts, since setting one property can change
// another: the align comes before the bounds, the parent flags after fonts and colours, and
// visibility near the end, when place and parent are settled.
void TLEControlLayout::Anwenden(TControl* c, const TFeldAngabenRec& a) {
    c->SetAlign(a.align);
    c->SetStyleName(a.stylename);
    c->SetHint(a.Hint);
    c->SetShowHint(a.showhint);
    // A control aligned to the client area gets its bounds from its parent, so the recorded ones
    // are not written.
    if (a.align != alClient) {
        // A low shape aligned to the top or bottom serves as a line. Its height is held at 2
        // pixels or less, so that the scaling does not turn it into a bar.
        if (dynamic_cast<TShape*>(c) && (a.align == alTop || a.align == alBottom) &&
            a.height < S(5, eFontFaktorWidth))
            c->SetBounds(a.left, a.top, a.width, std::min<Integer>(S(1, eFontFaktorWidth), 2));
        else
            c->SetBounds(a.left, a.top, a.width, a.height);
    }
    c->SetStyleElements(a.styleelements);
    // Changing name, style or colour of a font clears `ParentFont`, and setting a colour clears
    // `ParentColor`. Both flags are therefore written after the values they belong to.
    auto schrift = [&] {
        c->Font().SetStyle(a.fontstyle);
        c->Font().SetColor(a.fontcolor);
        if (!a.fontname.empty()) c->Font().SetName(a.fontname);
        c->SetParentFont(a.parentfont);
        c->SetColor(a.color);
        c->SetParentColor(a.parentcolor);
    };
    bool farbeNeu = false;
    if (auto* e = dynamic_cast<TEdit*>(c)) {
        // Compared before anything is written, because afterwards both sides would be equal. The
        // result is used at the very end of the method.
        farbeNeu = e->Font().Color() != a.fontcolor || e->ParentFont() != a.parentfont;
        if (a.fontsize > 0) e->Font().SetSize(a.fontsize);
        schrift();
        // Setting the parent flag can bring in the parent's font together with its size, so the
        // recorded size is set once more. A size of 0 or less means none was recorded and is
        // skipped.
        if (a.fontsize > 0) e->Font().SetSize(a.fontsize);
        e->SetBorderStyle(a.Borderstyle);
        // The caption inside an empty entry edit is its hint label.
        if (auto* q = dynamic_cast<TqkEdit*>(c)) {
            const bool drinnen = !a.texthint.empty();
            // The hint label is touched just when its visibility or its text differs from the
            // descriptor, which spares every unchanged field the work in each pass.
            if (drinnen != q->labelhintvisible || (drinnen && q->labelhint_ && q->labelhint_->Caption() != a.texthint))
                q->showLabelHint(drinnen, a.texthint, LEOwner_);
        } else {
            e->SetTextHint(a.texthint);
        }
        // The window sets its key handlers after the descriptors were recorded: a pass hands them
        // over only where the swap gave the field the call field's handlers.
        if (tasten_.count(c)) {
            e->OnKeyDown = a.onkeydown;
            e->OnKeyPress = a.onkeypress;
        }
        e->SetAutoSize(a.autosize);
        e->SetDragMode(a.dragmode);
    } else if (auto* l = dynamic_cast<TLabel*>(c)) {
        schrift();
        if (a.fontsize > 0) l->Font().SetSize(a.fontsize);
        if (!a.caption_enthaelt_wert) l->SetCaption(a.caption);
        l->SetAlignment(a.alignment);
        l->SetLayout(a.TextLayout);
        // Switching the automatic size off first makes the second call a real change when it is
        // wanted, so the label measures itself again with its new caption and font.
        l->SetAutoSize(false);
        l->SetAutoSize(a.autosize);
        l->SetDragMode(a.dragmode);
    } else if (IstStack(c)) {
        c->SetAutoSize(a.autosize);
        schrift();
        if (a.fontsize > 0) c->Font().SetSize(a.fontsize);
        c->SetDragMode(a.dragmode);
    } else if (auto* p = dynamic_cast<TPanel*>(c)) {
        p->SetAutoSize(a.autosize);
        schrift();
        if (a.fontsize > 0) p->Font().SetSize(a.fontsize);
        if (!a.caption_enthaelt_wert) p->SetCaption(a.caption);
        p->SetAlignment(a.alignment);
        p->SetDragMode(a.dragmode);
    } else if (dynamic_cast<TMemo*>(c) || dynamic_cast<TRichEdit*>(c)) {
        if (a.fontsize > 0) c->Font().SetSize(a.fontsize);
    }
    c->SetTag(a.tag);
    // A descriptor without a parent leaves the control where it is. The comparison avoids setting
    // the same parent again.
    if (a.parent && c->Parent() != a.parent) {
        if (auto* q = dynamic_cast<TqkEdit*>(c))
            q->SetEditParent(a.parent);
        else
            c->SetParent(a.parent);
    }
    c->Margins().SetBounds(a.marginsleft, a.marginstop, a.marginsright, a.marginsbottom);
    c->SetAlignWithMargins(a.alignwithmargins);
    if (auto* q = dynamic_cast<TqkEdit*>(c)) q->SetTag2(a.tag2);
    // The page control itself hides the pages that are not active, so a recorded false says
    // nothing about a page; tab sheets are made visible regardless.
    c->SetVisible(a.visible || dynamic_cast<TTabSheet*>(c) != nullptr);
    // Whatever state the flag had, switching it on and then off contains one real change, after
    // which the recorded set returns. Assigning an equal set alone might be ignored and leave the
    // edit with its former font colour.
    if (farbeNeu) {
        c->SetStyleElements(c->StyleElements() | seFont);
        c->SetStyleElements(c->StyleElements() & ~seFont);
        c->SetStyleElements(a.styleelements);
    }
}

void TLEControlLayout::DictFelderStrukturInControls(bool erzwingen) {
    // The tabbed layout applies the descriptors when `erzwingen` is set, as `InitLEFelderLayoutn`
    // does before it builds the pages. The apply step at the end of a pass would otherwise undo
    // that build.
    if (LEFelderLayout_ == eLEFelderLayoutTabs && !erzwingen) return;
    if (!dictDa_) return;
    Trace(u"TLEControlLayout.DictFelderStrukturInControls in", 1);
    TWinControl* sperre = W(u"panelobeninner");
    if (!sperre) sperre = W(u"panelEditor");
    const bool gesperrt = oScreenSS && sperre && oScreenSS->Lockwindow(sperre, u"DictFelderStrukturInControls");
    // The destructor lifts the lock on every way out, exceptions included, and just when the lock
    // was really obtained.
    struct TEnde {
        TWinControl* w;
        bool g;
        ~TEnde() {
            if (g && oScreenSS) oScreenSS->Unlockwindow(w, u"DictFelderStrukturInControls");
        }
    } ende{sperre, gesperrt};
    TControl* pe = K(u"panelEditor");
    TControl* pw = K(u"pcontrolweitere");
    TControl* pwo = K(u"panelWeitereoben");
    for (TControl* c : reihe_) {
        // The editor and the page control for further fields are containers that other code
        // places, so they are skipped, as are the controls lying directly in that page control or
        // in `panelWeitereoben`. What lies deeper is applied.
        if (c == pe || c == pw) continue;
        if (c->Parent() && (c->Parent() == pw || c->Parent() == pwo)) continue;
        if (NameIn(c->Name(), std::initializer_list<const char16_t*>{u"panelQSO", u"tabWeitereRAC", u"tabweitereStation",
                                                                      u"tabWeitereNotiz", u"tabweitereCall", u"tabWeitereLog"}))
            continue;
        // The page control of the tabbed layout and its pages keep what the page build gave them.
        if (dynamic_cast<TPageControl*>(c) || dynamic_cast<TTabSheet*>(c) || dynamic_cast<TScrollBox*>(c))
            if (TControl* q = K(u"panelQSO"); q && static_cast<TWinControl*>(q)->ContainsControl(c)) continue;
        const TFeldAngabenRec& a = dict_[c].akt;
        // In the tabbed layout, edits and captions whose descriptor places them on `panelEditor`
        // are left as they are: those positions belong to the other layouts.
        if (LEFelderLayout_ == eLEFelderLayoutTabs && a.parent == pe &&
            (dynamic_cast<TEdit*>(c) || dynamic_cast<TLabel*>(c)))
            continue;
        try {
            Anwenden(c, a);
        } catch (const Exception&) {
            // One control that refuses its descriptor leaves the others to be applied.
            ProtokolliereAusnahme(u"TLEControlLayout.DictFelderStrukturInControls");
        }
    }
    // Tab positions last, in ascending order, so that each lands where its descriptor says
    // whatever order the controls were handed theirs.
    std::vector<std::pair<Integer, TWinControl*>> tabs;
    // A control takes part when it really sits in the container its descriptor names. One that was
    // skipped above may be elsewhere, where its recorded place means nothing.
    for (TControl* c : reihe_)
        if (auto* wc = dynamic_cast<TWinControl*>(c); wc && c != pe && c != pw && c->Parent() == dict_[c].akt.parent)
            tabs.push_back({dict_[c].akt.taborder, wc});
    // Groups the controls by container and sorts by place within each. Comparing the parent
    // pointers serves the grouping alone; the order of the containers among themselves has no
    // effect.
    std::stable_sort(tabs.begin(), tabs.end(), [](const auto& a, const auto& b) {
        return a.second->Parent() != b.second->Parent() ? a.second->Parent() < b.second->Parent() : a.first < b.first;
    });
    // Consecutive places per container: two descriptors with the same place keep their order.
    TWinControl* behaelter = nullptr;
    // The recorded places may have gaps or repeats: 3, 3 and 7 in one container become 0, 1 and 2.
    // The count starts again with each new container.
    Integer platz = 0;
    for (const auto& [t, wc] : tabs) {
        if (wc->Parent() != behaelter) behaelter = wc->Parent(), platz = 0;
        wc->SetTabOrder(platz++);
    }
    // Controls aligned to the same side line up by their position. A left edge of -1 puts the
    // switch column at the left end of the right-aligned ones.
    if (TControl* ms = K(u"panelMitteSchalter"); ms && ms->Align() == alRight) ms->SetLeft(-1);
    if (LEFelderLayout_ == eLEFelderLayoutTabs)
        if (TControl* q = K(u"panelQSO")) q->BringToFront();
    Trace(u"TLEControlLayout.DictFelderStrukturInControls out", 2);
}

// ------------------------------------------------------------------------------------------------
// finders

TqkEdit* TLEControlLayout::GetEditMitNummerTag(Integer _tag, bool Struktur) {
    if (LEFelderLayout_ == eLEFelderLayoutTabs) Struktur = false;
    TControl* pe = K(u"panelEditor");
    // During a pass the descriptor is ahead of the live control, so parent and number are both
    // taken from it. When nothing matches, the answer is null and the live controls are not asked.
    if (Struktur && dictDa_) {
        for (TControl* c : reihe_)
            if (auto* e = dynamic_cast<TqkEdit*>(c); e && dict_[c].akt.parent == pe && dict_[c].akt.tag == _tag) return e;
        return nullptr;
    }
    // The fields of the tabbed layout may lie at any depth inside `panelQSO`, so all components of
    // the window are tried. In the other layouts the direct children of the editor are enough.
    if (LEFelderLayout_ == eLEFelderLayoutTabs) {
        auto* q = W(u"panelQSO");
        for (Integer i = 0; q && i < LEOwner_->ComponentCount(); ++i)
            if (auto* e = dynamic_cast<TqkEdit*>(LEOwner_->Components(i)); e && e->Tag() == _tag && q->ContainsControl(e))
                return e;
        return nullptr;
    }
    auto* w = dynamic_cast<TWinControl*>(pe);
    for (Integer i = 0; w && i < w->ControlCount(); ++i)
        if (auto* e = dynamic_cast<TqkEdit*>(w->Controls(i)); e && e->Tag() == _tag) return e;
    return nullptr;
}

namespace {
// An edit of the window with that number inside one of the containers.
TWinControl* EditIn(TComponent* owner, Integer nr, std::initializer_list<TControl*> behaelter) {
    for (Integer i = 0; i < owner->ComponentCount(); ++i)
        if (auto* e = dynamic_cast<TEdit*>(owner->Components(i)); e && e->Tag() == nr)
            for (TControl* b : behaelter)
                if (auto* w = dynamic_cast<TWinControl*>(b); w && w->ContainsControl(e)) return e;
    return nullptr;
}
}  // namespace

// Works on live controls and tries the narrower search for `TqkEdit` first, so such a field wins
// over a plain edit with the same number.
TWinControl* TLEControlLayout::GetEditMitNummerTag(Integer nr) {
    if (TqkEdit* e = GetEditMitNummerTag(nr, false)) return e;
    // Fields of any edit kind, also those of the tabbed layout that no page shows now.
    if (LEFelderLayout_ == eLEFelderLayoutTabs) return EditIn(LEOwner_, nr, {K(u"panelQSO"), K(u"tabcontainerweitere")});
    auto* pe = W(u"panelEditor");
    for (Integer i = 0; pe && i < pe->ControlCount(); ++i)
        if (auto* e = dynamic_cast<TEdit*>(pe->Controls(i)); e && e->Tag() == nr) return e;
    return nullptr;
}

// As above for the pages with further fields: first an entry edit lying directly on one of the
// pages, then an edit of any kind at any depth inside them.
TWinControl* TLEControlLayout::GetEditMitNummerTagBeiWeitere(Integer nr) {
    if (TqkEdit* e = GetEditMitNummerTagBeiWeitere(nr, false)) return e;
    return EditIn(LEOwner_, nr, {K(u"paneltabweiterecallM"), K(u"scrolltabweitereLog"), K(u"tabweitereStation"),
                                 K(u"paneltabweiterestation")});
}

// Searches by the second number, `Tag2`, and just among the fields on the editor. Unlike the
// search by tag it has no branch for `panelQSO`, so in the tabbed layout it looks at the editor's
// direct children.
TqkEdit* TLEControlLayout::GetEditMitNummerTag2(Integer slot, bool struktur) {
    if (LEFelderLayout_ == eLEFelderLayoutTabs) struktur = false;
    TControl* pe = K(u"panelEditor");
    if (struktur && dictDa_) {
        for (TControl* c : reihe_)
            if (auto* e = dynamic_cast<TqkEdit*>(c); e && dict_[c].akt.parent == pe && dict_[c].akt.tag2 == slot) return e;
        return nullptr;
    }
    auto* w = dynamic_cast<TWinControl*>(pe);
    for (Integer i = 0; w && i < w->ControlCount(); ++i)
        if (auto* e = dynamic_cast<TqkEdit*>(w->Controls(i)); e && e->Tag2() == slot) return e;
    return nullptr;
}

namespace {
// Returns the first label that points to `e`. The switch decides where to look, in the recorded
// controls or in the whole window; the link itself is read from the live label in both cases.
TLabel* LabelZu(TComponent* owner, const std::vector<TControl*>& reihe, bool mitDict, const TControl* e) {
    if (!e) return nullptr;
    if (mitDict) {
        for (TControl* c : reihe)
            if (auto* l = dynamic_cast<TLabel*>(c); l && l->FocusControl() == e) return l;
        return nullptr;
    }
    for (Integer i = 0; i < owner->ComponentCount(); ++i)
        if (auto* l = dynamic_cast<TLabel*>(owner->Components(i)); l && l->FocusControl() == e) return l;
    return nullptr;
}
}  // namespace

TLabel* TLEControlLayout::GetLabelMitNummerTag2(Integer slot, bool struktur) {
    if (LEFelderLayout_ == eLEFelderLayoutTabs) struktur = false;
    return LabelZu(LEOwner_, reihe_, struktur && dictDa_, GetEditMitNummerTag2(slot, struktur));
}

TqkEdit* TLEControlLayout::GetEditMitNummerTagBeiWeitere(Integer _tag, bool struktur) {
    if (LEFelderLayout_ == eLEFelderLayoutTabs) struktur = false;
    std::vector<TControl*> seiten;
    for (const char16_t* n : {u"paneltabweiterecallM", u"scrolltabweitereLog", u"tabweitereStation", u"paneltabweiterestation"})
        if (TControl* c = K(n)) seiten.push_back(c);
    // Accepts direct parents only and rejects null. Pages that do not exist in the window were
    // never added to the list, so a missing parent cannot match a missing page.
    auto aufSeite = [&](const TControl* p) { return p && std::find(seiten.begin(), seiten.end(), p) != seiten.end(); };
    if (struktur && dictDa_) {
        for (TControl* c : reihe_)
            if (auto* e = dynamic_cast<TqkEdit*>(c); e && aufSeite(dict_[c].akt.parent) && dict_[c].akt.tag == _tag) return e;
        return nullptr;
    }
    for (Integer i = 0; i < LEOwner_->ComponentCount(); ++i)
        if (auto* e = dynamic_cast<TqkEdit*>(LEOwner_->Components(i)); e && aufSeite(e->Parent()) && e->Tag() == _tag)
            return e;
    return nullptr;
}

TLabel* TLEControlLayout::GetLabelMitNummerTagBeiWeitere(Integer _tag, bool struktur) {
    if (LEFelderLayout_ == eLEFelderLayoutTabs) struktur = false;
    return LabelZu(LEOwner_, reihe_, struktur && dictDa_, GetEditMitNummerTagBeiWeitere(_tag, struktur));
}


// ------------------------------------------------------------------------------------------------
// accessors

#define KV_LE_GET(Name, feld, Prop)                                          \
    Integer TLEControlLayout::Get##Name(TControl* c, bool struktur) const { \
        if (struktur)                                                        \
            if (const TFeldangaben* d = D(c)) return d->akt.feld;            \
        return c ? c->Prop() : 0;                                            \
    }
// These getters and the setters below share one fallback: with `struktur` the descriptor is used
// if there is one, otherwise the live control. A value set in a descriptor is not visible until
// the apply step. A null control reads as 0 and ignores writes.
KV_LE_GET(Left, left, Left)
KV_LE_GET(Top, top, Top)
KV_LE_GET(Width, width, Width)
KV_LE_GET(Height, height, Height)
#undef KV_LE_GET

#define KV_LE_SET(Name, feld, Prop)                                                \
    void TLEControlLayout::Set##Name(TControl* c, Integer v, bool struktur) {      \
        if (!c) return;                                                            \
        if (struktur)                                                              \
            if (TFeldangaben* d = D(c)) {                                          \
                d->akt.feld = v;                                                   \
                return;                                                            \
            }                                                                      \
        c->Set##Prop(v);                                                           \
    }
KV_LE_SET(Left, left, Left)
KV_LE_SET(Top, top, Top)
KV_LE_SET(Width, width, Width)
KV_LE_SET(Height, height, Height)
#undef KV_LE_SET

void TLEControlLayout::SetBounds(TControl* c, Integer l, Integer t, Integer w, Integer h, bool struktur) {
    if (!c) return;
    if (TFeldangaben* d = struktur ? D(c) : nullptr) {
        d->akt.left = l;
        d->akt.top = t;
        d->akt.width = w;
        d->akt.height = h;
        return;
    }
    c->SetBounds(l, t, w, h);
}

// In a descriptor the text waits for the apply step, which hands it to labels and panels, except
// to those marked as showing a value.
void TLEControlLayout::SetCaption(TControl* c, const String& s, bool struktur) {
    if (!c) return;
    if (TFeldangaben* d = struktur ? D(c) : nullptr) {
        d->akt.caption = s;
        return;
    }
    c->SetText(s);
}

// Differs from `SetCaption` in the live case alone: a control that is no panel is left untouched.
void TLEControlLayout::SetCaptionPanel(TControl* c, const String& s, bool struktur) {
    if (!c) return;
    if (TFeldangaben* d = struktur ? D(c) : nullptr) {
        d->akt.caption = s;
        return;
    }
    if (IstPanel(c)) c->SetText(s);
}

void TLEControlLayout::SetVisible(TControl* c, bool v, bool struktur) {
    if (!c) return;
    if (TFeldangaben* d = struktur ? D(c) : nullptr) {
        d->akt.visible = v;
        return;
    }
    c->SetVisible(v);
}

// `scaleleftstattwidth` concerns aligned labels in the width pass: their width is then what the
// parent leaves beside the scaled left edge. The live branch has no use for it.
void TLEControlLayout::SetAlign(TControl* c, TAlign a, bool struktur, bool scaleleftstattwidth) {
    if (!c) return;
    if (TFeldangaben* d = struktur ? D(c) : nullptr) {
        d->akt.align = a;
        d->akt.scaleleftstattwidth = scaleleftstattwidth;
        return;
    }
    c->SetAlign(a);
}

void TLEControlLayout::SetParent(TControl* c, TWinControl* p, bool struktur) {
    if (!c) return;
    if (TFeldangaben* d = struktur ? D(c) : nullptr) {
        d->akt.parent = p;
        return;
    }
    c->SetParent(p);
}

// Once the recording exists, an unrecorded control gives null here and not its live parent. That
// differs from the position getters, which fall back to the control.
TWinControl* TLEControlLayout::GetParent(TControl* c, bool struktur) const {
    if (!c) return nullptr;
    if (struktur && dictDa_) {
        const TFeldangaben* d = D(c);
        return d ? d->akt.parent : nullptr;
    }
    return c->Parent();
}

void TLEControlLayout::SetStyleName(TControl* c, const String& s, bool struktur) {
    if (!c) return;
    if (TFeldangaben* d = struktur ? D(c) : nullptr) {
        d->akt.stylename = s;
        return;
    }
    c->SetStyleName(s);
}

// An empty text also switches the hint off, so no empty box can pop up over the control.
void TLEControlLayout::SetHint(TControl* c, const String& s, bool struktur) {
    if (!c) return;
    if (TFeldangaben* d = struktur ? D(c) : nullptr) {
        d->akt.Hint = s;
        d->akt.showhint = !s.empty();
        return;
    }
    c->SetHint(s);
    c->SetShowHint(!s.empty());
}

// A position noted by `BehalteTabPosition` overrides the caller's value in both modes. Layout code
// can therefore number its fields freely without disturbing the places set by the log defaults.
void TLEControlLayout::SetTabOrder(TControl* c, Integer v, bool struktur) {
    if (!c) return;
    if (auto it = tabVorgabe_.find(c); it != tabVorgabe_.end()) v = it->second;
    if (TFeldangaben* d = struktur ? D(c) : nullptr) {
        d->akt.taborder = v;
        return;
    }
    if (auto* w = dynamic_cast<TWinControl*>(c)) w->SetTabOrder(v);
}

// Null drops all noted positions. Otherwise the position is remembered for later passes and also
// written to the descriptor at once, so that it counts in a pass already under way.
void TLEControlLayout::BehalteTabPosition(TWinControl* feld, Integer pos) {
    if (!feld) {
        tabVorgabe_.clear();
        return;
    }
    tabVorgabe_[feld] = pos;
    if (TFeldangaben* d = D(feld)) d->akt.taborder = pos;
}

// The descriptor takes a colour for any kind of control, the live branch for panels alone.
void TLEControlLayout::SetColor(TControl* c, TColor v, bool struktur) {
    if (!c) return;
    if (TFeldangaben* d = struktur ? D(c) : nullptr) {
        d->akt.color = v;
        return;
    }
    if (IstPanel(c)) c->SetColor(v);
}

// Yields 0 for null and for a live control that is no panel. As 0 is also black, the result says
// nothing about whether a colour was found.
TColor TLEControlLayout::GetColor(TControl* c, bool struktur) const {
    if (!c) return 0;
    if (struktur)
        if (const TFeldangaben* d = D(c)) return d->akt.color;
    return IstPanel(c) ? c->Color() : 0;
}

void TLEControlLayout::SetParentColor(TControl* c, bool v, bool struktur) {
    if (!c) return;
    if (TFeldangaben* d = struktur ? D(c) : nullptr) {
        d->akt.parentcolor = v;
        return;
    }
    if (IstPanel(c) || dynamic_cast<TEdit*>(c)) c->SetParentColor(v);
}

void TLEControlLayout::SetAlignWithMargins(TControl* c, bool v, bool struktur) {
    if (!c) return;
    if (TFeldangaben* d = struktur ? D(c) : nullptr) {
        d->akt.alignwithmargins = v;
        return;
    }
    c->SetAlignWithMargins(v);
}

void TLEControlLayout::SetTextLayout(TControl* c, TTextLayout v, bool struktur) {
    if (!c) return;
    if (TFeldangaben* d = struktur ? D(c) : nullptr) {
        d->akt.TextLayout = v;
        return;
    }
    if (auto* l = dynamic_cast<TLabel*>(c)) l->SetLayout(v);
}

void TLEControlLayout::SetAutoSize(TControl* c, bool v, bool struktur) {
    if (!c) return;
    if (TFeldangaben* d = struktur ? D(c) : nullptr) {
        d->akt.autosize = v;
        return;
    }
    if (IstPanel(c) || dynamic_cast<TLabel*>(c)) c->SetAutoSize(v);
}

namespace {
// Kinds whose live font size is read and written here. For the rest `SetFontsize` does nothing
// without a descriptor and `GetFontsize` answers 9.
bool MitFontsize(const TControl* c) {
    return dynamic_cast<const TLabel*>(c) || dynamic_cast<const TEdit*>(c) || IstPanel(c) ||
           dynamic_cast<const TRichEdit*>(c);
}
}  // namespace

void TLEControlLayout::SetFontsize(TControl* c, Integer v, bool struktur) {
    if (!c) return;
    if (TFeldangaben* d = struktur ? D(c) : nullptr) {
        d->akt.fontsize = v;
        return;
    }
    if (MitFontsize(c)) c->Font().SetSize(v);
}

Integer TLEControlLayout::GetFontsize(TControl* c, bool struktur) const {
    if (!c) return 9;
    // With the recording in place, an unrecorded control gives the default of 9, even if its live
    // font has another size.
    if (struktur && dictDa_) {
        const TFeldangaben* d = D(c);
        return d ? d->akt.fontsize : 9;
    }
    return MitFontsize(c) ? c->Font().Size() : 9;
}

// ------------------------------------------------------------------------------------------------
// building the fields

void TLEControlLayout::EntwurfPlatzieren() {
    // Places the design once in the life of the object. The flag is raised before the call, so a
    // call back into this method during the placing returns at once.
    if (entwurf_) return;
    entwurf_ = true;
    LEEntwurfAnwenden(*LEOwner_);
}

// Prepares a pass. The design is placed before the controls are recorded, as the recording would
// otherwise keep positions from before it; the special arrangements of the layouts come after the
// reset, which would wipe them out. The first two parameters are not used.
void TLEControlLayout::InitLEFelderLayoutn(bool, bool, bool EingabefelderZuruecksetzen) {
    Trace(u"TLEControlLayout.InitLEFelderLayoutn in", 1);
    TdbProject* p = Haupt();
    if (p) LEFelderLayout_ = p->GetLEFelderLayout();
    EntwurfPlatzieren();
    const ToSetupWeitere* weitere = oSetups ? oSetups->getWeitere() : nullptr;
    FrequenzMaske = LEFrequenzMaske(weitere ? weitere->AnzNachkomma : 0);
    for (const char16_t* n : {u"efreq1", u"efreq2"})
        if (auto* q = dynamic_cast<TqkEdit*>(K(n))) q->SetPictureMask(qkstring255(std::string_view(StringToAnsi(FrequenzMaske))));
    const bool mitNull = weitere && weitere->MitNull;
    if (auto* q = dynamic_cast<TqkEdit*>(K(u"ecall"))) q->MitNull = mitNull;
    if (auto* q = dynamic_cast<TqkEdit*>(K(u"eqslvia"))) q->MitNull = mitNull;
    if (auto* q = dynamic_cast<TqkEdit*>(K(u"especial"))) q->MitNull = true;

    // Report fields: the listener log has "WKD" and its own report, no end time.
    const bool swl = p && p->SWLMode();
    TControl* lRSTs = LabelVon(K(u"ersts"));
    if (lRSTs) lRSTs->SetCaption(Uebersetze(swl ? u"WKD" : u"RST s"));
    if (auto* q = dynamic_cast<TqkEdit*>(K(u"ersts"))) q->MitNull = swl && mitNull;
    // The received report field shrinks from 117 to 41 units in the listener log, where `eRSTwkd`
    // is shown as well.
    if (TControl* e = K(u"erstr")) e->SetWidth(S(swl ? 41 : 117, eFontFaktorWidth));
    const std::vector<TControl*> wkd = {K(u"eRSTwkd"), LabelVon(K(u"eRSTwkd"))};
    const std::vector<TControl*> ende = {K(u"eutct"), LabelVon(K(u"eutct"))};
    for (TControl* c : wkd)
        if (c) {
            // A hidden field is also disabled, so it cannot be reached while the other mode is on.
            c->SetVisible(swl);
            c->SetEnabled(swl);
        }
    for (TControl* c : ende)
        if (c) {
            c->SetVisible(!swl);
            c->SetEnabled(!swl);
        }
    if (TControl* c = K(u"btnOptionenleisteLoc")) c->SetCaption(String());
    if (TControl* c = K(u"lCall"); c && oSetups) {
        String call = oSetups->GetGlobCall(true, false, nullptr);
        // With the setting on, each digit 0 in the displayed call turns into a slashed one: AB0C
        // reads ABØC. Only the caption changes, not the stored call.
        if (mitNull) std::replace(call.begin(), call.end(), u'0', u'\u00D8');
        c->SetCaption(call);
    }

    ControlsInDictFelderStrukturOderReset();
    // The reset brings back the recorded look: the report fields keep the mode set above.
    for (TControl* c : wkd) SetVisible(c, swl, true);
    for (TControl* c : ende) SetVisible(c, !swl, true);
    if (lRSTs) SetCaption(lRSTs, lRSTs->Caption(), true);
    // The live width above was set with `S`; the descriptor needs `Sd`, because the reset may have
    // converted it to another resolution.
    SetWidth(K(u"erstr"), Sd(swl ? 41 : 117, eFontFaktorWidth), true);
    // The full pass sets this for the tabbed layout: all controls go back to their recorded state
    // before the pages are built again.
    if (EingabefelderZuruecksetzen) DictFelderStrukturInControls(true);
    // While the window is still being built, the recording is all that is wanted. Colours, bars
    // and arrangement wait for the first call after the window is ready.
    if (!LEOwner_->forminitok) {
        Trace(u"TLEControlLayout.AnpassungLayout out (erstmal nur Maße speichern)", 2);
        return;
    }
    // Steps below that show or hide a bar can ask for a full pass of their own. The flag makes
    // `AnpassungLayout` return at once during that time, and the small guard object clears it
    // again on every way out.
    sperreAnpassungLayout = true;
    struct TFrei {
        bool& b;
        ~TFrei() { b = false; }
    } frei{sperreAnpassungLayout};
    setzeFarben(true);
    if (const TLogVorgabe* v = Vorgabe()) {
        zeigeReiter(v->Reiter != 0, true);
        // The bar the window built shows only the items its presets offer, shown or not.
        OptionenleisteTeileSichtbar();
        if (v->OptionenleisteZeigen) setOptionenleiste(true, true, true);
    }
    if (TLogVorgabe* v = Vorgabe(); v && p) {
        // An empty `amEigLoc` is filled with the first six characters of `EigLoc` from the setup,
        // and the project is told of the change. A value already present stays, and then no change
        // is reported.
        if (Trim(AnsiToString(v->L_.amEigLoc.Ansi())).empty() && oSetups) {
            const String eig = oSetups->getEigDaten()->EigLoc.substr(0, 6);
            if (!eig.empty()) {
                v->L_.amEigLoc = std::string_view(StringToAnsi(eig));
                p->Change(eDBChangeStd);
            }
        }
        if (TControl* c = K(u"btnOptionenleisteLoc")) c->SetCaption(Trim(AnsiToString(v->L_.amEigLoc.Ansi())));
    }
    if (LEFelderLayout_ == eLEFelderLayoutKlein) LayoutKlein(true, true);
    if (LEFelderLayout_ == eLEFelderLayoutEasy) LayoutEasy(true);
    if (LEFelderLayout_ != eLEFelderLayoutTabs) LayoutKorrekturPositionenKV7();
    if (LEFelderLayout_ == eLEFelderLayoutTabs) {
        if (auto* pages = dynamic_cast<TPageControl*>(K(u"pagesQSO"))) {
            // The page last shown is opened again; the first time it is `tabQSOFavoriten`. It is
            // activated just if it still belongs to this page control.
            if (!lasttabqso) lasttabqso = dynamic_cast<TTabSheet*>(K(u"tabQSOFavoriten"));
            if (lasttabqso && lasttabqso->PageControl() == pages) pages->SetActivePage(lasttabqso);
        }
        LayoutTabs_Aufbau(true);
    }
    FeldtauschKomplett(true);
    InitModeList();
    // The lower panes open and fold under the mouse.
    if (LEOwner_->PanelAnimationBeimStart()) LEOwner_->setAllPanelAnimation();
    Trace(u"TLEControlLayout.InitLEFelderLayoutn out", 2);
}

// ------------------------------------------------------------------------------------------------
// the full pass

void TLEControlLayout::AnpassungLayout() {
    // Three states block a pass: the window is not ready, `InitLEFelderLayoutn` is at work, or a
    // pass is already running. The last one matters because the pass itself changes the editor's
    // size, which would call it again.
    if (!LEOwner_->forminitok || sperreAnpassungLayout || inAnpassungLayout) return;
    if (TdbProject* p = Haupt()) LEFelderLayout_ = p->GetLEFelderLayout();
    erstanpassunglayout = true;
    Trace(u"TLEControlLayout.AnpassungLayout in", 1);
    inAnpassungLayout = true;
    const bool sperren = oScreenSS && oScreenSS->LockForm(LEOwner_->Handle(), u"AnpassungLayout");
    if (Screen) {
        Screen->SetCursor(crHourGlass);
        Screen->SetCursor(crDefault);
        Screen->SetCursor(crHourGlass);
    }
    Prot(u"LECL.HOURG+");
    resizesperren = true;
    // Ends the pass on success and on failure alike. It must run in both cases, or the form would
    // stay locked, the cursor would remain an hourglass and `inAnpassungLayout` would block every
    // later pass.
    auto ende = [&] {
        try {
            DictFelderStrukturInControls(false);
        } catch (const Exception&) {
            // The pass ends below whatever the apply step met; the next pass applies again.
            ProtokolliereAusnahme(u"TLEControlLayout.AnpassungLayout");
        }
        // The tab positions of the log defaults stay over the layout's own.
        std::vector<std::pair<Integer, TWinControl*>> vorgabe;
        for (const auto& [c, pos] : tabVorgabe_)
            if (auto* wc = dynamic_cast<TWinControl*>(const_cast<TControl*>(c))) vorgabe.push_back({pos, wc});
        // Ascending, since giving a control a tab position shifts the ones behind it. With 5 set
        // first and 2 afterwards, the control at 5 could be pushed on to 6.
        std::sort(vorgabe.begin(), vorgabe.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [pos, wc] : vorgabe) wc->SetTabOrder(pos);
        resizesperren = false;
        // A small-window button that is down shows its window again and stays the only one down.
        for (const char16_t* n : {u"btnLEFlaggeKlein", u"btnLEKarteKlein", u"btnLESatKlein", u"btnLEClusterklein", u"btnLELandinfoKlein"})
            if (auto* b = dynamic_cast<TSpeedButton*>(K(n)); b && b->Visible() && b->Down()) {
                try {
                    if (b->OnClick) b->OnClick(b);
                } catch (const Exception&) {
                    // The window stays as it was; the button keeps its state below.
                    ProtokolliereAusnahme(u"TLEControlLayout.AnpassungLayout");
                }
                ResetKleineSchalter(b);
            }
        // The tab header's captions may have taken another font: they line up again.
        LEOwner_->PlatziereReiterKopf();
        LEOwner_->WeitereSeitenNachLayout();
        if (FontScaleCtrl) FontScaleCtrl->reinit();
        inAnpassungLayout = false;
        // The lock is lifted after all changes to the window, so that it is drawn once with the
        // finished arrangement.
        if (sperren && oScreenSS) oScreenSS->LockForm(0, u"AnpassungLayout");
        if (Screen) Screen->SetCursor(crDefault);
        Prot(u"LECL.HOURG-");
        Trace(u"TLEControlLayout.AnpassungLayout out", 2);
    };
    try {
        // The order is binding. The reset would erase any earlier scaling, and the editor's height
        // must be known before the rows are stretched. The captions are corrected twice, because
        // the height step moves labels again after the first correction.
        InitLEFelderLayoutn(false, true, LEFelderLayout_ == eLEFelderLayoutTabs);
        setzeumaufgrossprim(W(u"panelEditor"), true, 0, String(), true);
        ScaleLEprim();
        setEditorTopHeightUndScaleFelder(true);
        LayoutKorrekturCaptionsKV7(true);
        setzeumaufhoeheprim(W(u"panelEditor"), true);
        LayoutKorrekturCaptionsKV7(true);
    } catch (...) {
        // The window is brought back to a usable state first; then the exception goes on to the
        // caller.
        ende();
        throw;
    }
    ende();
}

void TLEControlLayout::PaneleditorResize() {
    TControl* pe = K(u"panelEditor");
    Trace(u"TLEControlLayout.Paneleditorresize in (" + IntToStr(pe ? pe->Height() : 0) + u"/" +
              IntToStr(pe ? pe->Width() : 0) + u")",
          1);
    // In the tabbed layout a change of size starts no full pass. In the others, a resize caused by
    // a running pass ends at the guards of `AnpassungLayout`.
    if (LEFelderLayout_ != eLEFelderLayoutTabs) AnpassungLayout();
    Trace(u"TLEControlLayout.Paneleditorresize out", 2);
}

void TLEControlLayout::ResetKleineSchalter(TControl* aktiv) {
    // The five small-window buttons act as one radio group: `aktiv` down (none: all up).
    for (const char16_t* n : {u"btnLEClusterklein", u"btnLEFlaggeKlein", u"btnLEKarteKlein", u"btnLESatKlein", u"btnLELandinfoKlein"})
        if (auto* b = dynamic_cast<TSpeedButton*>(K(n))) {
            // A speed button with group index 0 cannot stay down, so it joins the group first.
            // `AllowAllUp` has to be set before `Down`, as the last pressed button of a group
            // could not be released without it.
            if (b->GroupIndex() == 0) b->SetGroupIndex(kKleineSchalterGruppe);
            b->SetAllowAllUp(true);
            b->SetDown(b == aktiv);
        }
}

// ------------------------------------------------------------------------------------------------
// width

Integer TLEControlLayout::Us(Integer a, Integer b, bool bump) const {
    // Limits a font size to the preset `b`, or to 10 when `b` is 0; `bump` then lifts exactly 9 to
    // 10. Taking `S` as 1:1, 14 with preset 12 gives 12, 14 with preset 0 gives 10. With `bump`,
    // 14 with preset 9 gives 10, so the lift may exceed the preset.
    if (b > 0 && S(b, eFontfaktorSchrift) < a) a = S(b, eFontfaktorSchrift);
    if (b == 0 && S(10, eFontfaktorSchrift) < a) a = S(10, eFontfaktorSchrift);
    if (bump && a == S(9, eFontfaktorSchrift)) a = S(10, eFontfaktorSchrift);
    return a;
}

// The lower limit for fonts. Callers apply it after `Us`, so a preset below 8 still gives a size
// of 8.
Integer TLEControlLayout::Ls(Integer a) const { return std::max(a, S(8, eFontfaktorSchrift)); }

void TLEControlLayout::setzeumaufgrossprim(TWinControl* c, bool struktur, double faktor, const String&, bool mitfontsize) {
    if (!c) return;
    if (struktur && LEFelderLayout_ != eLEFelderLayoutTabs) {
        // The full pass hands in a factor of 0, which the descriptor version replaces by the one
        // from `Editorfaktor` when `c` is the editor.
        setzeumaufgrossprimStruktur(c, faktor, mitfontsize);
        return;
    }
    // The controls themselves: only the middle data area is re-laid out live.
    if (keinsetzeumaufgross) return;
    if (LEFelderLayout_ == eLEFelderLayoutTabs && c == K(u"panelEditor")) return;
}

Integer TLEControlLayout::EditorRaum() const {
    TControl* pe = K(u"panelEditor");
    if (!pe) return 0;
    // The right-hand areas beside the editor, and whatever else shares its row in its container
    // (panes aligned to the left or right of it take their width off the editor's room).
    std::vector<TControl*> gezaehlt;
    Integer r = 0;
    auto zaehle = [&](TControl* o, bool mitRaendern) {
        // Counts a control once and just while it is visible. The list is needed because the loop
        // below can meet areas that were already counted by name.
        if (!o || !o->Visible() || std::find(gezaehlt.begin(), gezaehlt.end(), o) != gezaehlt.end()) return;
        gezaehlt.push_back(o);
        r += o->Width();
        // Margins take up room on the parent just when the control uses them. A bar of 150 with 3
        // on each side takes 156 from a row of 1000 and leaves 844.
        if (mitRaendern && o->AlignWithMargins()) r += o->Margins().Left() + o->Margins().Right();
    };
    zaehle(K(u"panelOptionenleisteEditorRechts"), true);
    if (TControl* o = K(u"panelobenrechts"); o && o->Visible()) {
        zaehle(o, false);
        zaehle(K(u"splitterrechts1"), true);
    }
    TWinControl* innen = W(u"panelobeninner");
    TControl* links = K(u"panelobenlinks");
    if (!innen) innen = pe->Parent();
    if (!innen) return pe->Width();
    // The loop over the siblings runs when the editor sits in one of the two known containers; in
    // any other parent they are not counted.
    if (TWinControl* p = pe->Parent(); p && (p == innen || p == links))
        for (Integer i = 0; i < p->ControlCount(); ++i) {
            TControl* k = p->Controls(i);
            if (k != pe && (k->Align() == alLeft || k->Align() == alRight)) zaehle(k, true);
        }
    if (LayoutObjekt().UseThemes()) r += 4;
    // The fields never get less than the least width of their area.
    const Integer mindest = links ? links->Constraints().MinWidth : 0;
    // Applies even if the side areas are wider than the container, where the difference would be
    // negative.
    return std::max(innen->ClientWidth() - r, mindest);
}

Integer TLEControlLayout::EntwurfsBreite() const {
    // The arrangement's own right edge, and whatever of the editor's fields reaches further.
    TControl* pe = K(u"panelEditor");
    Integer r = entwurfBreite_;
    for (TControl* c : reihe_) {
        const TFeldAngabenRec& a = dict_.at(c).akt;
        // Hidden fields and aligned ones do not widen the result, since aligned ones follow their
        // container. Each field counts with a margin of 5 to its right. Only if nothing gives a
        // width does the constant of the design step in.
        if (a.parent == pe && a.visible && a.align == alNone) r = std::max(r, a.left + a.width + Sd(5, eFontFaktorWidth));
    }
    return r > 0 ? r : Sd(LEEntwurfBreite(), eFontFaktorWidth);
}

Integer TLEControlLayout::CheckokBreite() const {
    const TLogVorgabe* v = Vorgabe();
    const Integer fonttextsize = v ? v->fonttextsize : 0;
    // The room for the box grows with the text font once that is above 10: with 35 as the base and
    // a size of 14 it is 35 * 14 / 10 = 49.
    const Integer b = fonttextsize > S(10, eFontfaktorSchrift) ? RundeGerade(Sd(35, eFontFaktorWidth) * fonttextsize / 10.0)
                                                               : Sd(35, eFontFaktorWidth);
    // The box and its caption stay whole.
    TControl* ok = K(u"checkok");
    const TFeldangaben* d = ok ? D(ok) : nullptr;
    if (!d) return b;
    // A copy, so that filling in the live caption for the measuring does not alter the descriptor.
    TFeldAngabenRec text = d->akt;
    if (text.caption.empty()) text.caption = ok->Caption();
    return std::max(b, TextBreite(text) + Sd(20, eFontFaktorWidth));
}

// Returns the horizontal factor for the fields and, on the way, sets the editor's width as well as
// `untenFaktor_` and `kleinDatenUnten_`. The width step reads both members afterwards, so this has
// to run first.
double TLEControlLayout::Editorfaktor(TWinControl* pe) {
    if (LayoutObjekt().UseThemes() && pe->Align() != alClient) pe->SetLeft(2);
    // The fields are laid out for the design width of the editor; the factor stretches them to the
    // room the editor really has.
    const Integer breite = pe->Align() == alClient || GetWidth(pe, true) <= 0 ? EntwurfsBreite() : GetWidth(pe, true);
    const Integer raum = EditorRaum();
    // A room of 1200 for a design of 800 gives 1.5. Without a usable width the factor is 1.
    double f = breite > 0 ? static_cast<double>(raum) / breite : 1.0;
    // Both belong to the small layout. They are cleared on each call, or a change of layout would
    // carry over the old values.
    untenFaktor_ = 0;
    kleinDatenUnten_ = false;
    // The small layout's data panel keeps its width: the fields up to the right edge of the name
    // (the check box reaches S(5) past it) share what it leaves. Fields that would get less than
    // their design width take the editor's whole width and the data panel goes below them. The
    // block below the grid has a width of its own and fills the editor.
    Integer fest = 0;
    if (TControl *md = K(u"panelMitteDaten"), *ename = K(u"ename"); md && ename && LEFelderLayout_ == eLEFelderLayoutKlein) {
        const Integer raster = GetLeft(ename, true) + GetWidth(ename, true);
        const Integer ueber = Sd(5, eFontFaktorWidth), daneben = ueber + Sd(4, eFontFaktorWidth) + GetWidth(md, true);
        if (raster > 0) {
            // With a panel 520 wide, `daneben` is 5 + 4 + 520 = 529. For fields that end at 500, a
            // room of 1100 leaves 571: the panel stays beside them and the factor is 571 / 500 =
            // 1.142. A room of 1000 leaves just 471, so the panel goes below and the factor is 995
            // / 500 = 1.99.
            kleinDatenUnten_ = raum - daneben < raster;
            f = static_cast<double>(raum - (kleinDatenUnten_ ? ueber : daneben)) / raster;
        }
        Integer unten = 0;
        const Integer untenTop = Sd(LEEntwurfUntenTop(), eFontFaktorHeight);
        for (TControl* c : reihe_) {
            const TFeldAngabenRec& a = dict_.at(c).akt;
            if (a.parent == pe && a.visible && a.align == alNone && a.top >= untenTop)
                unten = std::max(unten, a.left + a.width + Sd(5, eFontFaktorWidth));
        }
        // Fields from `untenTop` downwards are stretched by their own right edge and not by that
        // of the name field, so both blocks fill the editor independently.
        if (unten > 0) untenFaktor_ = static_cast<double>(raum) / unten;
        if (f <= 0) f = 1;
        if (untenFaktor_ < 0) untenFaktor_ = 0;
        if (pe->Align() != alClient) pe->SetWidth(raum);
        return f;
    }
    // Zero or a negative value would collapse or mirror the fields; the design width is used
    // instead.
    if (f <= 0) f = 1;
    if (pe->Align() != alClient) pe->SetWidth(RundeGerade(f * (breite - fest)) + fest);
    // In the easy layout the fields end before the small windows and the switch column, which
    // keep their widths at the editor's right edge; the pages of further fields below them keep
    // within the editor.
    if (TControl *kf = K(u"panelmitteKleineFenster"), *ok = K(u"checkok"); kf && ok && LEFelderLayout_ == eLEFelderLayoutEasy) {
        TControl* ms = K(u"panelMitteSchalter");
        // The box, its width and a gap of 20 make up the fields' design width here. A room of 1200
        // less 300 for the small windows and 100 for the switches leaves 800; over 700 that is
        // about 1.14. The smaller of this and the general factor wins, while the editor keeps the
        // width set above.
        const Integer nenner = GetLeft(ok, true) + CheckokBreite() + Sd(20, eFontFaktorWidth);
        const double fe =
            nenner > 0 ? static_cast<double>(EditorRaum() - GetWidth(kf, true) - (ms ? GetWidth(ms, true) : 0)) / nenner : 0;
        if (fe > 0) f = std::min(f, fe);
    }
    return f;
}

// Scales the descriptors whose current parent is `c` and goes on into panels with their own
// factor. A panel gets its new width before its contents are visited, so steps inside can rely on
// it. `keinsetzeumaufgross` switches the whole step off.
void TLEControlLayout::setzeumaufgrossprimStruktur(TWinControl* c, double faktor, bool mitfontsize) {
    if (keinsetzeumaufgross || !c) return;
    TControl* pe = K(u"panelEditor");
    double f = faktor;
    const TLogVorgabe* v = Vorgabe();
    const Integer fonttextsize = v ? v->fonttextsize : 0;
    const Integer fontEingsize = v ? v->fontEingsize : 0;
    const Integer fontcnamesize = v ? v->fontcnamesize : 0;
    if (c == pe) {
        Trace(u"TLEControlLayout.setzeumaufgrossprimStruktur (paneleditor) in", 1);
        f = Editorfaktor(c);
    }
    if (f == 0) f = 1;
    // `s` follows the text font and not the window's width. It places the fields whose captions
    // stand before them at a fixed left edge: a text size of 12 against 10 moves them by 1.2, so
    // the caption keeps enough room.
    double s = LEOwner_->Form_SkalFaktorFontWidth;
    if (fonttextsize > 0) s *= static_cast<double>(S(fonttextsize, eFontfaktorSchrift)) / S(10, eFontfaktorSchrift);
    if (s == 0) s = 1;
    const double fFelder = f;
    const Integer untenTop = Sd(LEEntwurfUntenTop(), eFontFaktorHeight);
    for (TControl* k : reihe_) {
        TFeldangaben& d = dict_[k];
        TFeldAngabenRec& a = d.akt;
        if (a.parent != c) continue;
        const String& n = k->Name();
        // Set anew for each control, because the lower block may have its own factor and the next
        // field must not inherit it.
        f = c == pe && untenFaktor_ > 0 && a.top >= untenTop ? untenFaktor_ : fFelder;
        // Left and right edge scale alike, so that rows with a common right edge keep it.
        auto horizontal = [&] {
            const Integer l = a.left;
            a.left = RundeGerade(f * l);
            // The width comes from the rounded right edge. With 1.3, a field from 12 to 24 runs
            // from 16 to 31 and is 15 wide; rounding its width alone would give 16 and push it 1
            // over a neighbour that starts at 24.
            a.width = RundeGerade(f * (l + a.width)) - a.left;
        };
        if (dynamic_cast<TEdit*>(k)) {
            // The tag 9999 takes an edit out of the scaling; buttons, panels and labels below
            // follow the same rule.
            if (a.tag == 9999) continue;
            if (NameIn(n, std::initializer_list<const char16_t*>{u"ecall", u"eDate", u"eutcf", u"erstr", u"ersts", u"ecallrem"})) {
                const Integer neu = RundeGerade(a.left * s);
                // The left edge moves with the font, the right edge with the window. From 50 with
                // a width of 100, a factor of 1.5 and `s` at 1.2, the field starts at 60 and gets
                // 150 + 75 - 60 = 165, so it ends at 225, which is 1.5 * 150.
                a.width = RundeGerade(f * a.width) + RundeGerade(f * a.left) - neu;
                a.left = neu;
            } else {
                horizontal();
            }
            efontsize = a.fontsize;
            if (mitfontsize) {
                efontsize = RundeGerade(a.fontsize * f);
                // Call and name have a preset size of their own as upper limit. If it is not set,
                // they are limited like the other entry fields.
                if ((SameText(n, u"ecall") || SameText(n, u"ename")) && fontcnamesize >= 1)
                    efontsize = std::min(efontsize, fontcnamesize);
                else
                    efontsize = Us(efontsize, fontEingsize, false);
                efontsize = Ls(efontsize);
            }
            a.fontsize = efontsize;
            // Leaves the style just the font, so that the edit's background comes from its own
            // colour in this scheme.
            if (LayoutObjekt().Farbschema() == eFarbschemaKontrastKV5) a.styleelements = seFont;
        } else if (dynamic_cast<TMemo*>(k) || dynamic_cast<TComboBox*>(k)) {
            horizontal();
            a.fontsize = Ls(Us(RundeGerade(a.fontsize * f), fontEingsize, false));
        } else if (dynamic_cast<TRichEdit*>(k)) {
            horizontal();
            a.fontsize = Ls(Us(RundeGerade(a.fontsize * f), fonttextsize, false));
        } else if (dynamic_cast<TCheckBox*>(k)) {
            // Check boxes move but are not stretched.
            a.left = RundeGerade(f * a.left);
            if (SameText(n, u"checkok") && c == pe) {
                // The "i.O." box keeps its size for its caption; in the standard layout it closes
                // the rows at the editor's right edge.
                a.width = CheckokBreite();
                // Uses the live width of the editor, which `Editorfaktor` has already set in this
                // pass.
                if (LEFelderLayout_ == eLEFelderLayoutMax && pe) a.left = pe->Width() - a.width - S(10, eFontfaktorSchrift);
            }
        } else if (dynamic_cast<TButton*>(k) || dynamic_cast<TBevel*>(k) || dynamic_cast<TImage*>(k)) {
            if (a.tag == 9999) continue;
            if (a.align == alNone) horizontal();
            bfontsize = a.fontsize;
        } else if (IstPanel(k)) {
            if (a.tag == 9999) continue;
            // The middle strip: the switch column keeps its place, the small windows their size;
            // the data panel shares what the strip leaves; the small layout's strip is fixed.
            if (SameText(n, u"panelMitteSchalter")) {
                a.left = 0;
                continue;
            }
            // The small windows are set against the right edge of the strip, so the helper needs
            // the strip's new width and not a factor.
            if (SameText(n, u"panelmitteKleineFenster") && LEFelderLayout_ == eLEFelderLayoutEasy) {
                EasyKleineFenster();
                continue;
            }
            if (SameText(n, u"panelmitteKleineFenster") || SameText(n, u"cardpanelKleineFensterUG")) continue;
            if (SameText(n, u"panelMitteDaten") && LEFelderLayout_ == eLEFelderLayoutKlein) {
                // The fixed width also ends the step for this panel: its contents are not visited
                // and keep their sizes, fonts included.
                a.width = Sd(520, eFontFaktorWidth);
                continue;
            }
            double fk = f;
            if (SameText(n, u"panelmittedatendaten") && LEFelderLayout_ != eLEFelderLayoutKlein && a.width > 0) {
                TControl *md = K(u"panelMitteDaten"), *ms = K(u"panelMitteSchalter"), *kf = K(u"panelmitteKleineFenster");
                // The data panel fills the strip between the switches and the small windows. A
                // strip of 900 less 60 and 240 leaves 600, which is a factor of 1.5 for a panel
                // 400 wide. A negative remainder keeps the panel's width.
                const double g = static_cast<double>((md ? GetWidth(md, true) : 0) - (ms ? GetWidth(ms, true) : 0) -
                                                     (kf ? GetWidth(kf, true) : 0)) /
                                 a.width;
                fk = g < 0 ? 1 : g;
            }
            const Integer l = a.left;
            a.left = RundeGerade(fk * l);
            a.width = RundeGerade(fk * (l + a.width)) - a.left;
            // In the easy layout the strip reaches to the editor's right edge.
            if (SameText(n, u"panelMitteDaten") && LEFelderLayout_ == eLEFelderLayoutEasy && pe) a.width = pe->Width() - a.left;
            pfontsize = mitfontsize ? Ls(Us(RundeGerade(a.fontsize * fk), fonttextsize, true)) : a.fontsize;
            a.fontsize = pfontsize;
            // The contents take the panel's own factor, so they stretch with the panel and not
            // with the editor.
            setzeumaufgrossprimStruktur(static_cast<TWinControl*>(k), fk, mitfontsize);
        } else if (dynamic_cast<TLabel*>(k)) {
            if (a.tag == 9999) continue;
            if (a.align != alNone) {
                a.width = RundeGerade(f * a.width);
                // Some aligned labels keep their scaled left edge and take the rest of the
                // parent's width instead of a scaled width.
                if (a.scaleleftstattwidth && a.parent) a.width = GetWidth(a.parent, true) - RundeGerade(f * a.left);
            } else if (!NameIn(n, std::initializer_list<const char16_t*>{u"lecall", u"leDate", u"leUTC", u"lRSTr",
                                                                          u"lRSTs", u"lecallrem"}) &&
                       !VorFestemFeld(static_cast<TLabel*>(k))) {
                a.left = RundeGerade(f * a.left);
            }
            // Keeps a caption at least 2 pixels away from the edge of its panel, also after
            // shrinking.
            if (IstPanel(a.parent)) a.left = std::max<Integer>(a.left, 2);
            lfontsize = a.fontsize;
            if (mitfontsize) lfontsize = Ls(Us(RundeGerade(a.fontsize * f), fonttextsize, true));
            a.fontsize = lfontsize;
        }
    }
    if (c == pe && LEFelderLayout_ == eLEFelderLayoutMax) {
        // A strongly narrowed editor leaves the box no room at the right edge: it then follows the
        // received QSL field of its row.
        TControl *ok = K(u"checkok"), *qslr = K(u"eqslr");
        if (ok && qslr && dict_.count(ok) && dict_.count(qslr)) {
            TFeldAngabenRec &a = dict_[ok].akt, &q = dict_[qslr].akt;
            if (q.visible && q.parent == pe) {
                const Integer luft = Sd(2, eFontFaktorWidth);
                a.left = std::max(a.left, q.left + q.width + luft);
                // Past the editor's edge the received QSL field gives up the room, then the gap
                // before its caption and the sent field, which moves it and its caption left.
                const Integer rand = std::min(pe->Width(), EditorRaum());
                const Integer mindest = Sd(18, eFontFaktorWidth);
                if (Integer ueber = a.left + a.width - rand; ueber > 0) {
                    // The field shrinks by the overhang but not below `mindest`. With a width of
                    // 60 and a minimum of 18, an overhang of 30 leaves 30. An overhang of 50
                    // leaves 18, and the remaining 8 go to the next step.
                    q.width = std::max(std::min(q.width, q.width - ueber), mindest);
                    a.left = q.left + q.width + luft;
                }
                TControl *qslw = K(u"eQSLw"), *lqslr = LabelVon(qslr);
                if (Integer ueber = a.left + a.width - rand; ueber > 0 && qslw && dict_.count(qslw)) {
                    TFeldAngabenRec& sw = dict_[qslw].akt;
                    TFeldAngabenRec* lr = lqslr && dict_.count(lqslr) ? &dict_[lqslr].akt : nullptr;
                    const Integer luecke = lr ? std::max<Integer>(lr->left - (sw.left + sw.width) - Sd(3, eFontFaktorWidth), 0) : 0;
                    const Integer schmaler = std::max<Integer>(sw.width - mindest, 0);
                    // Uses up the gap first and the sent field's width second. For an overhang of
                    // 20 with a gap of 12, all 20 are gained: the sent field loses 8, while the
                    // received field, its caption and the box move 20 to the left.
                    const Integer weg = std::min(ueber, luecke + schmaler);
                    sw.width -= std::max<Integer>(weg - luecke, 0);
                    q.left -= weg;
                    if (lr) lr->left -= weg;
                    a.left = q.left + q.width + luft;
                }
            }
        }
    }
    // Runs after the loop, because it lines fields up against the final right edge of the name
    // field.
    if (c == pe && LEFelderLayout_ == eLEFelderLayoutKlein) KleinNachBreite();
    if (c == pe) {
        pe->Show();
        Trace(u"TLEControlLayout.setzeumaufgrossprimStruktur (paneleditor) out", 2);
    }
}

// Sets the row of the small layout from right to left. Each position is worked out from the one
// just set, so the order of the steps must stay: box, received field, its caption, sent field, its
// caption, and last the width of the remarks.
void TLEControlLayout::KleinNachBreite() {
    const bool s = true;
    auto L = [&](TControl* c) { return c ? GetLeft(c, s) : 0; };
    auto Wd = [&](TControl* c) { return c ? GetWidth(c, s) : 0; };
    auto setL = [&](TControl* c, Integer v) {
        if (c) SetLeft(c, v, s);
    };
    const Integer fuenf = Sd(5, eFontFaktorWidth);
    TControl *ename = K(u"ename"), *ok = K(u"checkok"), *md = K(u"panelMitteDaten");
    if (!ename) return;
    // The box at the right end of the name's column, the QSL fields before it, the remarks up to
    // the sent caption.
    if (ok) setL(ok, L(ename) + Wd(ename) - Wd(ok) + fuenf);
    TControl *eqslr = K(u"eqslr"), *eQSLw = K(u"eQSLw"), *lqslr = LabelVon(eqslr), *lqslw = LabelVon(eQSLw);
    const Integer okLinks = ok ? L(ok) : L(ename) + Wd(ename) + fuenf;
    // The captions in the font the width pass gave them.
    for (TControl* l : {lqslr, lqslw})
        if (const TFeldangaben* d = l ? D(l) : nullptr) SetWidth(l, TextBreite(d->akt), s);
    // If the box is missing, `okLinks` stands for the place just past the name field, so the row
    // still has an end to start from.
    setL(eqslr, okLinks - Wd(eqslr) - fuenf);
    setL(lqslr, L(eqslr) - Wd(lqslr) - fuenf);
    setL(eQSLw, L(lqslr) - Wd(eQSLw) - fuenf);
    // (A gap before the sent field keeps its caption clear of the field.)
    setL(lqslw, L(eQSLw) - Wd(lqslw) - Sd(3, eFontFaktorWidth));
    if (TControl* erem = K(u"eremarks"); erem && lqslw)
        SetWidth(erem, std::max<Integer>(L(lqslw) - L(erem) - fuenf, 0), s);
    if (!md) return;
    if (!kleinDatenUnten_) {
        // The gap of 4 is the one `Editorfaktor` has deducted together with the box's 5 and the
        // panel's width; a change here needs the same change there, or the panel no longer ends at
        // the editor's edge.
        setL(md, okLinks + Wd(ok) + Sd(4, eFontFaktorWidth));
        return;
    }
    // Below the lowest row of the fields, at the editor's left edge.
    TControl* pe = K(u"panelEditor");
    Integer unten = 0;
    for (TControl* c : reihe_) {
        const TFeldAngabenRec& a = dict_.at(c).akt;
        // Looks at fields and the box above the lower block. The data panel itself is left out, as
        // its old place would otherwise push it further down.
        if (c != md && a.parent == pe && a.visible && a.align == alNone && (dynamic_cast<TEdit*>(c) || c == ok) &&
            a.top < Sd(LEEntwurfUntenTop(), eFontFaktorHeight))
            unten = std::max(unten, a.top + a.height);
    }
    setL(md, Sd(2, eFontFaktorWidth));
    SetTop(md, unten + Sd(6, eFontFaktorHeight), s);
    // An editor narrower than the panel cuts its right end (the small windows' margin).
    if (pe && pe->Width() - Sd(4, eFontFaktorWidth) < Wd(md)) SetWidth(md, std::max<Integer>(pe->Width() - Sd(4, eFontFaktorWidth), 0), s);
}

void TLEControlLayout::EasyKleineFenster() {
    const bool s = true;
    TControl *pe = K(u"panelEditor"), *md = K(u"panelMitteDaten"), *mdd = K(u"panelmittedatendaten");
    TControl *kf = K(u"panelmitteKleineFenster"), *ms = K(u"panelMitteSchalter"), *pKont = K(u"pKont");
    if (!pe || !md || !mdd || !kf) return;
    auto Wd = [&](TControl* c) { return c ? GetWidth(c, s) : 0; };
    // The small windows at the right edges of the editor and of the strip, the data between.
    if (TControl* ug = K(u"cardpanelKleineFensterUG")) SetLeft(ug, pe->Width() + GetLeft(md, s) - Wd(kf), s);
    // Works in the strip's coordinates, whereas the ground panel above is placed in the editor's
    // and so adds the strip's left edge.
    SetLeft(kf, Wd(md) - Wd(kf), s);
    // The data end before the small windows. A strip of 1000 with windows of 240 puts these at
    // 760; less 60 for the switches and two gaps of 10 the data get 680. A negative result becomes
    // 0.
    SetWidth(mdd, std::max<Integer>(GetLeft(kf, s) - Wd(ms) - 2 * Sd(10, eFontFaktorWidth), 0), s);
    for (const char16_t* n : {u"pDOK", u"pIOTA", u"pRegion"})
        if (TControl* c = K(n)) SetWidth(c, std::max<Integer>(Wd(mdd) - GetLeft(c, s) - Wd(pKont) - Sd(20, eFontFaktorWidth), 0), s);
    if (pKont) {
        // The three panels share one left edge, worked out from the width of `pKont`, so that they
        // stand in a column at the right end of the data.
        const Integer links = Wd(mdd) - Wd(pKont) - Sd(10, eFontFaktorWidth);
        for (const char16_t* n : {u"pKont", u"pWAZ", u"pITU"})
            if (TControl* c = K(n)) SetLeft(c, links, s);
    }
}

// ------------------------------------------------------------------------------------------------
// height

double TLEControlLayout::Hoehenfaktor(bool ende) const {
    // A splitter value is a percentage and has priority: 120 gives 1.2 whatever `ende` says,
    // because the two presets below apply just when it is 0. Of these, the wide spacing with 1.35
    // overrides the 1.1 for a contrast scheme on a high screen.
    TdbProject* p = Haupt();
    const Integer s = p ? p->getsplitterobenunten_(LEOwner_->aktlbmode) : 0;
    double h = 0;
    const enumFarbschema fs = LayoutObjekt().Farbschema();
    if ((fs == eFarbschemaKontrastKV5 || fs == eFarbschemaKontrastKV7) && !Winskal().vergroessert(LEOwner_) &&
        oScreenSS && oScreenSS->currentheight(LEOwner_) > S(800, eFontFaktorHeight) && s == 0)
        h = 1.1;
    if (s == 0 && oSetups && oSetups->getLayout()->LE_EditAbstandGross) h = 1.35;
    if (h == 0) h = 1;
    if (s != 0) h = ende ? s / 100.0 : h * s / 100.0;
    return h;
}

// Works out where the editor starts and how high the area above the splitter is, beginning with
// the design heights of the layouts. `top` and `height` are raised together for whatever lies
// above the editor, so its own share stays about the same.
void TLEControlLayout::BerechneEditorTopHeightUndScaleFelder(Integer& top, Integer& height, bool struktur) {
    Trace(u"TLEControlLayout.BerechneEditorTopHeightUndScaleFelder in", 1);
    if (LEFelderLayout_ == eLEFelderLayoutTabs) struktur = false;
    top = 62;
    switch (LEFelderLayout_) {
        case eLEFelderLayoutEasy: height = 261; break;
        case eLEFelderLayoutKlein: height = 184; break;
        default: height = 316; break;
    }
    if (TControl* b = K(u"paneluntenbuttons")) {
        height += b->Height() - S(1, eFontFaktorNo) - 6;
        top += b->Height() - S(1, eFontFaktorNo);
    }
    // The header's height depends on its rows. With tabs and buttons it is 71 and `top` grows by
    // 49 + 25 = 74; with tabs alone it is 46 and 49; with buttons alone it is 31 and 34.
    if (TControl* u = K(u"letabsuntergrund"); u && u->Visible()) {
        height += 51;
        top += 49;
        TControl* c = K(u"panelButtonsC");
        TControl* t = K(u"leTabs");
        if (!c || !c->Visible()) {
            u->SetHeight(S(46, eFontFaktorHeight));
        } else if (!t || !t->Visible()) {
            height -= 15;
            top -= 15;
            u->SetHeight(S(31, eFontFaktorHeight));
        } else {
            height += 25;
            top += 25;
            u->SetHeight(S(71, eFontFaktorHeight));
        }
    }
    // Small switches let the editor begin higher up. The total height stays, so the editor gains
    // these 15.
    if (const TLogVorgabe* v = Vorgabe(); v && v->schalterklein) top -= 15;

    // Fields grown for big preset fonts.
    TWinControl* pe = W(u"panelEditor");
    TdbProject* p = Haupt();
    // Fields are grown just after the field swap has succeeded, as the positions noted here have
    // to be those after the swap.
    if (Feldtauschok && FontScaleCtrl && pe && p) {
        const TLogVorgabe* v = Vorgabe();
        auto fs = [&](Integer n, bool edit) { return FontScaleCtrl->getFSize(1, n, edit, p); };
        const Integer schwelle = (LayoutObjekt().Farbschema() == eFarbschemaKV2) ? 10 : 9;
        if (!FontScaleCtrl->notiert()) {
            for (const char16_t* n : {u"panelEditor", u"pcontrolweitere", u"panelmittedatendaten"})
                FontScaleCtrl->NotiereEinWC(W(n), this, struktur);
        }
        const double skal = oSetups ? oSetups->GetFontSkalFaktor() : 1.0;
        if (FontScaleCtrl->getGeaendert(K(u"ecall")) || fs(v->fontEingsize, true) > 10 || skal != 1 ||
            fs(v->fonttextsize, false) > schwelle) {
            double m = std::max(TFontScaleCtrl::getAfaktor(fs(v->fontEingsize, true)),
                                TFontScaleCtrl::getAfaktor(fs(v->fonttextsize, false)));
            if (oSetups && oSetups->getLayout()->Kontrast) m += 0.05;
            // This is the growth and not the factor: with `m` at 0.2 and both scales at 1 it is
            // 0.2, so a value of 0 changes nothing.
            const double f = (m + 1) * skal / FontScaleCtrl->tsorigpos_fontskalfaktor - 1;
            TFontScaleAusser a;
            a.ausserohnename = true;
            for (const char16_t* n : {u"panelmitteKleineFenster", u"cardpanelKleineFensterUG"})
                if (TControl* c = K(n)) a.ausser.push_back(c);
            // Both containers are reset before they are grown. The small windows are on the list
            // of exceptions and keep their size.
            FontScaleCtrl->ResetEinWC(pe, false, false, a, this, struktur);
            FontScaleCtrl->ResetEinWC(W(u"pcontrolweitere"), false, false, a, this, struktur);
            if (TControl* md = K(u"panelMitteDaten")) {
                // The data strip moves down by the share that the fields above it grow, and the
                // area gets higher by the same amount: from 150 with 0.2 that is 30. It then joins
                // the exceptions, so the scaling below does not move it again.
                const Integer d = static_cast<Integer>(GetTop(md, struktur) * f);
                height += d;
                SetTop(md, GetTop(md, struktur) + d, struktur);
                a.ausser.push_back(md);
            }
            FontScaleCtrl->SetEinWC(pe, f, f, false, false, a, this, struktur);
            FontScaleCtrl->SetEinWC(W(u"pcontrolweitere"), f, f, false, false, a, this, struktur);
        }
    }
    height = S(height, eFontFaktorNo);
    top = S(top, eFontFaktorNo);
    // A bar shown below the editor needs height of its own. This is why showing or hiding the chat
    // line calls for a full pass.
    for (const char16_t* n : {u"panelOptionenleisteEditorUnten", u"panelChatleisteEditorUnten"})
        if (TControl* c = K(n); c && c->Visible()) height += LEOwner_->Screen2WertX(c->Height(), eFontFaktorNo);
    // Both values are kept as they are before the height factor is applied.
    origpanelobenheight = height;
    origpaneleditortop = top;
    // Just the part below `top` is stretched, since header and buttons keep their height. 378 with
    // a top of 62 and a factor of 1.2 gives 316 * 1.2, rounded to 379, plus 62 = 441.
    height = RundeGerade((height - top) * Hoehenfaktor(true)) + top;
    Trace(u"TLEControlLayout.BerechneEditorTopHeightUndScaleFelder out", 2);
}

void TLEControlLayout::setEditorTopHeightUndScaleFelder(bool struktur) {
    Trace(u"TLEControlLayout.setEditorTopHeightUndScaleFelder in", 1);
    Integer top = 0, height = 0;
    BerechneEditorTopHeightUndScaleFelder(top, height, LEFelderLayout_ == eLEFelderLayoutTabs ? false : struktur);
    TControl* pe = K(u"panelEditor");
    TControl* oben = K(u"panelObenOuter");
    // Without an upper area of its own the editor fills its container and keeps its place.
    if (pe && oben) {
        // The part above the editor grows with the height font factor. The top takes that
        // difference, and so does the total height below; otherwise the editor would lose it.
        pe->SetTop(top + S(60, eFontFaktorHeight) - S(60, eFontFaktorNo));
        height += S(60, eFontFaktorHeight) - S(60, eFontFaktorNo);
        oben->SetHeight(height + (LayoutObjekt().UseThemes() ? 4 : 0));
    }
    Trace(u"TLEControlLayout.setEditorTopHeightUndScaleFelder out", 2);
}

void TLEControlLayout::setzeumaufhoeheprim(TWinControl* c, bool struktur) {
    if (!c) return;
    TdbProject* p = Haupt();
    const String wert = IntToStr(p ? p->getsplitterobenunten_(LEOwner_->aktlbmode) : 0);
    double h = Hoehenfaktor(false);
    if (struktur && LEFelderLayout_ != eLEFelderLayoutTabs) {
        Trace(u"TLEControlLayout.setzeumaufhoeheprimStruktur (paneleditor) in (" + wert + u")", 1);
        // A factor of 1 leaves the rows as they are, so the extra room for captions inside this
        // step is not applied either.
        if (h != 1) setzeumaufhoeheprimStruktur(c, h);
        Trace(u"TLEControlLayout.setzeumaufhoeheprimStruktur (paneleditor) out", 2);
    } else {
        // The live variant limits the stretching to 1.35, even if the splitter asks for more.
        if (LEFelderLayout_ == eLEFelderLayoutTabs) h = std::min(h, 1.35);
        Trace(u"TLEControlLayout.setzeumaufhoeheprimControls (paneleditor) in (" + wert + u")", 1);
        if (h != 1) setzeumaufhoeheprimControls(c, h);
        Trace(u"TLEControlLayout.setzeumaufhoeheprimControls (paneleditor) out", 2);
    }
}

void TLEControlLayout::setzeumaufhoeheprimStruktur(TWinControl* c, double h) {
    TControl* pe = K(u"panelEditor");
    if (c == pe) {
        // The first height seen is kept as the base. Multiplying the current height would let the
        // editor grow with every pass.
        if (origpaneleditorheight == 0) origpaneleditorheight = pe->Height();
        if (pe->Align() != alClient) pe->SetHeight(S(RundeGerade(h * origpaneleditorheight), eFontFaktorHeight));
    }
    for (TControl* k : reihe_) {
        TFeldAngabenRec& a = dict_[k].akt;
        if (a.parent != c || a.tag == 9999) continue;
        if (dynamic_cast<TEdit*>(k)) {
            if (a.align != alNone) {
                // An aligned edit has no top or height of its own to scale; its margins do that
                // job. A margin of 0 becomes 15 % of the parent's height, so that the field does
                // not stick to the upper edge.
                a.marginstop = static_cast<Integer>(h * a.marginstop);
                if (a.marginstop == 0 && a.parent) a.marginstop = RundeGerade(0.15 * a.parent->Height());
                a.marginsbottom = static_cast<Integer>(h * a.marginsbottom);
            } else if (c == pe && h > 1) {
                // Half of the gain goes to the field and half above it, where the caption stands.
                // At 1.5, a field at 100 with a height of 20 starts at 150 + 5 = 155 and is 30 - 5
                // = 25 high. It still ends at 180, which is 1.5 * 120.
                const Integer e = RundeGerade((h * a.height - a.height) * 0.5);
                a.top = RundeGerade(h * a.top) + e;
                a.height = RundeGerade(h * a.height) - e;
            } else if (c == pe) {
                a.top = RundeGerade(h * a.top);
                a.height = RundeGerade(h * a.height);
            } else {
                // Inside a panel the field follows the panel's height, which was scaled before
                // this call: it starts at 15 % and leaves a narrow strip at the bottom.
                const Integer ph = GetHeight(c, true);
                a.top = RundeGerade(0.15 * ph);
                a.height = ph - a.top - RundeGerade(h * S(1, eFontFaktorHeight));
            }
        } else if (dynamic_cast<TMemo*>(k) || dynamic_cast<TComboBox*>(k) || dynamic_cast<TCheckBox*>(k) ||
                   dynamic_cast<TImage*>(k) || dynamic_cast<TButton*>(k) || dynamic_cast<TBevel*>(k)) {
            a.top = RundeGerade(h * a.top);
            a.height = RundeGerade(h * a.height);
        } else if (IstPanel(k) || dynamic_cast<TScrollBox*>(k) || dynamic_cast<TPageControl*>(k)) {
            // Scroll boxes and page controls keep their own bounds here, but their contents are
            // still visited.
            if (IstPanel(k)) {
                a.top = RundeGerade(h * a.top);
                a.height = RundeGerade(h * a.height);
            }
            // The panel of the small windows is scaled itself, while its contents keep their
            // heights.
            if (!SameText(k->Name(), u"panelmitteKleineFenster")) setzeumaufhoeheprimStruktur(static_cast<TWinControl*>(k), h);
        } else if (auto* l = dynamic_cast<TLabel*>(k)) {
            TControl* fc = l->FocusControl();
            if (!dynamic_cast<TEdit*>(fc)) {
                // A label without an edit scales on the editor and is centred in any other
                // container.
                a.top = c == pe ? RundeGerade(h * a.top) : (c->Height() - a.height) / 2;
            } else {
                a.top = RundeGerade(h * a.top);
                // The field has moved down by a part of its own gain, so its caption follows: with
                // 1.5 and a field 20 high, by 6 more.
                if (h > 1) a.top += RundeGerade(h * 0.2 * GetHeight(fc, true));
            }
        }
    }
}

// The live counterpart for the tabbed layout. It follows the real parents instead of the recorded
// ones and writes at once, so each call builds on the bounds it finds. Edits that are not aligned
// keep their height and are centred.
void TLEControlLayout::setzeumaufhoeheprimControls(TWinControl* c, double h) {
    TControl* pe = K(u"panelEditor");
    for (Integer i = 0; i < c->ControlCount(); ++i) {
        TControl* k = c->Controls(i);
        if (k->Tag() == 9999) continue;
        if (dynamic_cast<TEdit*>(k)) {
            if (k->Align() != alNone) {
                k->Margins().SetTop(static_cast<Integer>(h * k->Margins().Top()));
                k->Margins().SetBottom(static_cast<Integer>(h * k->Margins().Bottom()));
            } else {
                k->SetTop((c->Height() - k->Height()) / 2);
            }
        } else if (IstPanel(k)) {
            k->SetBounds(k->Left(), RundeGerade(h * k->Top()), k->Width(), RundeGerade(h * k->Height()));
            if (!SameText(k->Name(), u"panelmitteKleineFenster")) setzeumaufhoeheprimControls(static_cast<TWinControl*>(k), h);
        } else if (auto* l = dynamic_cast<TLabel*>(k)) {
            if (!l->FocusControl()) l->SetTop((c->Height() - l->Height()) / 2);
            else l->SetTop(RundeGerade(h * l->Top()) + (h > 1 ? RundeGerade(h * 0.2 * l->FocusControl()->Height()) : 0));
        } else {
            k->SetBounds(k->Left(), RundeGerade(h * k->Top()), k->Width(), RundeGerade(h * k->Height()));
        }
    }
    (void)pe;
}

// ------------------------------------------------------------------------------------------------
// fonts, colours, modes

void TLEControlLayout::ScaleLEprim() {
    Trace(u"TLEControlLayout.ScaleLE in", 1);
    Schriftenausvorgabe(true, false);
    TdbProject* p = Haupt();
    const Integer scale = p ? p->LEScaleI() : 100;
    // The side panes follow the scale when it applies to the other parts.
    const Integer b = p && p->LEScaleAndere() && p->LEScaleI() != 0 ? p->LEScaleI() : 100;
    // A scale of 120 for the other parts together with the contrast setting gives 1.2 * 1.05 =
    // 1.26. If the scale is 0 or does not apply to them, 100 is used.
    LEOwner_->LEScaleAlle = b / 100.0 * (oSetups && oSetups->getLayout()->Kontrast ? 1.05 : 1.0);
    if (TControl* g = K(u"btnSchriftgross")) g->SetColor(scale > 100 ? clLime : clBlack);
    // The lit button shows the direction of the scaling. 0 means no scaling is set, so it must not
    // count as smaller than 100.
    if (TControl* k = K(u"btnSchriftklein")) k->SetColor(scale != 0 && scale < 100 ? clLime : clBlack);
    Trace(u"TLEControlLayout.ScaleLE out", 2);
}

void TLEControlLayout::SetEditColor(TWinControl* feld) {
    auto* e = dynamic_cast<TEdit*>(feld);
    if (!e) return;
    // Value edits take their colour from the panel they lie on and leave before the entry colours
    // below are applied.
    if (NameIn(e->Name(), kWertEdits)) {
        e->SetParentColor(true);
        return;
    }
    TColor grund = clWindow;
    if (LayoutObjekt().UseThemes()) grund = LayoutObjekt().ColorSwitch_gc(grund, u"Edit", u"Hintergrund");
    e->SetParentColor(false);
    // Disabled fields take the face colour of buttons, so they can be told from those open for
    // input, with or without a theme.
    e->SetColor(e->Enabled() ? grund : clBtnFace);
}

// Goes from the general to the special, each step overriding the one before: first the preset
// colour, then the theme, then the black of the night schemes. Panels that copy the window's
// colour come after these, so the order of the blocks must stay.
void TLEControlLayout::setzeFarben(bool struktur) {
    Trace(u"TLEControlLayout.setzeFarben in", 1);
    if (LEFelderLayout_ == eLEFelderLayoutTabs) struktur = false;
    LEOrigColor = LEOwner_->Color();
    if (const TLogVorgabe* v = Vorgabe(); v && v->LogEingColor > 0) LEOwner_->SetColor(static_cast<TColor>(v->LogEingColor));
    if (TControl* c = K(u"lCall")) {
        // Without style elements the label shows the font colour set next; a style would otherwise
        // replace it.
        c->SetStyleElements(0);
        c->Font().SetColor(static_cast<TColor>(0x00FFFFFF));
    }
    if (TControl* c = K(u"lcall3")) c->Font().SetColor(static_cast<TColor>(0x02F4C4AC));
    if (TControl* c = K(u"lcall2")) c->Font().SetColor(static_cast<TColor>(0x02EA8655));
    const enumFarbschema fs = LayoutObjekt().Farbschema();
    if (LayoutObjekt().UseThemes()) {
        const TColor b = LayoutObjekt().ColorSwitch_gc(static_cast<TColor>(0x00FFFFFF), u"Panel", u"Hintergrund");
        if (TControl* c = K(u"lCall")) c->Font().SetColor(Grafik().GetColorProzent_gc(b, 60));
        if (TControl* c = K(u"lcall3")) c->Font().SetColor(Grafik().GetColorProzent_gc(b, 30));
        if (TControl* c = K(u"lcall2")) c->Font().SetColor(Grafik().GetColorProzent_gc(b, -20));
        LEOwner_->SetColor(b);
        if (TControl* c = K(u"lCall"); c && (fs == eFarbschemaNachtKV7 || fs == eFarbschemaKontrastKV7)) {
            c->SetStyleName(u"Windows");
            c->Font().SetColor(static_cast<TColor>(fs == eFarbschemaNachtKV7 ? 0x02715C5B : 0x02E2DCDA));
            c->Font().SetStyle(fsBold);
        }
    }
    if (fs == eFarbschemaNachtKV5 || fs == eFarbschemaNachtKV7) LEOwner_->SetColor(static_cast<TColor>(0x00000000));
    if (TControl* c = K(u"paneluntenalle")) {
        c->SetParentColor(false);
        c->SetColor(LEOwner_->Color());
    }
    {
        TControl* md = K(u"panelMitteDaten");
        TControl* mdd = K(u"panelmittedatendaten");
        if (md && mdd) {
            // The night schemes write the pane's captions and values light: the pane keeps the
            // strip's face as the scheme's style draws it. Lightened, or taken from the desktop's
            // light face, it would leave them unreadable.
            const TColor grund = GetColor(md, struktur);
            // A negative colour value is one of the system colours, whose real shade the active
            // style decides. The style is asked just when it also draws the strip's background.
            const bool styleFace = grund < 0 && (md->StyleElements() & seClient);
            if ((fs == eFarbschemaNachtKV5 || fs == eFarbschemaNachtKV7) && styleFace)
                SetColor(mdd, StyleServices(md).GetSystemColor(grund), struktur);
            else
                SetColor(mdd, Grafik().GetColorProzent_gc(grund, 40), struktur);
        }
        if (TControl* kf = K(u"panelmitteKleineFenster"); kf && mdd) {
            // Small windows and their ground take the colour from the data panel, which therefore
            // has to be set before them.
            const TColor c0 = GetColor(mdd, struktur);
            SetColor(kf, LayoutObjekt().ColorSwitch_gc(c0, u"Panel", u"Hintergrund"), struktur);
        }
        if (TControl* ug = K(u"cardpanelKleineFensterUG"); ug && mdd) SetColor(ug, GetColor(mdd, struktur), struktur);
    }
    Trace(u"TLEControlLayout.setzeFarben out", 2);
}

void TLEControlLayout::InitModeList() {
    // An existing list is emptied and filled again, not replaced, so the pointer the mode field
    // may already hold stays valid.
    if (!emodelist)
        emodelist = std::make_unique<TStringList>();
    else
        emodelist->Clear();
    if (oModi)
        for (Integer i = 0; i < oModi->AnzModiZusTab(); ++i) {
            const String m = oModi->GetModiZusTab(i);
            if (!Trim(m).empty()) emodelist->Add(m);
        }
    // Catches both a missing mode table and one that yields nothing but blank entries; the field
    // is then offered the standard modes.
    if (emodelist->Count() == 0)
        for (const String& m : StandardModiListe)
            if (!m.empty()) emodelist->Add(m);
    if (auto* m = dynamic_cast<TqkEditAutoHole*>(K(u"eMode"))) m->List = emodelist.get();
}

String TLEControlLayout::GetRSTsCaption(bool lang) {
    TdbProject* p = Haupt();
    if (p && p->SWLMode()) return lang ? u"WKD" : u"Wd";
    return lang ? u"RST s" : u"Rs";
}

namespace {
// The quick scaling stays between 50 and 400 %, so the 16-bit value never wraps.
constexpr Integer kScaleMin = 50, kScaleMax = 400;
}  // namespace

bool TLEControlLayout::btnSchriftgross() {
    TdbProject* p = Haupt();
    if (!p) return true;
    // If the scale applies to no part yet, the fields are switched on and it starts at 100; the
    // press would otherwise show no effect.
    if (!p->LEScaleFelder() && !p->LEScaleListe() && !p->LEScaleAndere()) {
        p->setLEScaleI(100);
        p->setLEScaleFelder(true);
    }
    if (p->LEScaleI() == 0) p->setLEScaleI(100);
    // Each press takes 10 % more of the current value, so 100 becomes 110 and then 121, up to the
    // limit. A stored value outside the range is brought back into it here as well.
    p->setLEScaleI(std::clamp(RundeGerade(p->LEScaleI() * 1.1), kScaleMin, kScaleMax));
    AnpassungLayout();
    return true;
}

bool TLEControlLayout::btnSchriftklein() {
    TdbProject* p = Haupt();
    if (!p) return true;
    if (!p->LEScaleFelder() && !p->LEScaleListe() && !p->LEScaleAndere()) {
        p->setLEScaleI(100);
        p->setLEScaleFelder(true);
    }
    if (p->LEScaleI() == 0) p->setLEScaleI(100);
    // Dividing by the same 1.1 makes the buttons opposites apart from rounding: 110 returns to
    // 100, and 100 goes to 91.
    p->setLEScaleI(std::clamp(RundeGerade(p->LEScaleI() / 1.1), kScaleMin, kScaleMax));
    AnpassungLayout();
    return true;
}

void TLEControlLayout::btnSchrifteinstellung() {
    // The pass runs just if the settings report back true.
    if (FontScaleCtrl && FontScaleCtrl->Einstellung(1, Haupt())) AnpassungLayout();
}

