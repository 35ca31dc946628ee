// The fonts of the log preset on the entry's controls: which of the four preset fonts a control
// takes, the defaults of unset fonts, the scaled sizes and the colour corrections of the schemes.
#include "entry/layout/le_control_layout.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "entry/window/logeingabe.h"
#include "foundation/screen_service.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/winskal.h"

namespace {

// Drops the text when oProgrammFkt is not there yet or any more, so callers need no null check.
// Schriftenausvorgabe passes 1 on entry and 2 on exit.
void Trace(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// Only the button kinds matter to the writers: Name looks for kButton and kSpeed, Size for
// kButton, kSpeed and kPages. The other values are treated alike.
enum TArt { kLabel, kButton, kPanel, kEdit, kPages, kSpeed, kMemo, kCheck };

struct TSchrift {
    String name;
    Integer size = 0;
    TColor color = 0;
    TFontStyles style = 0;
    // The size alone decides. A preset font with a name, colour or style but size 0 counts as
    // unset, and the callers then take their defaults for all four values.
    bool gesetzt() const { return size >= 1; }
};

TSchrift Lies(const qkstring50& n, std::int32_t size, std::int32_t color, Byte style) {
    return {Trim(AnsiToString(n.Ansi())), size, static_cast<TColor>(color), static_cast<TFontStyles>(style)};
}

// Compares with SameText, so upper and lower case in a control's name make no difference.
bool In(const String& n, std::initializer_list<const char16_t*> l) {
    for (const char16_t* s : l)
        if (SameText(n, s)) return true;
    return false;
}

}  // namespace

namespace kv::detail {

// One run of the preset fonts: the preset copy, the scheme and the writers of either mode.
class TLESchriftLauf {
public:
    // Takes a snapshot of preset, scheme and scaling for the whole run; a change made during the
    // run is not seen. Without a project v_ keeps its initial value, the scale is 100 and the
    // three scaling switches are off.
    TLESchriftLauf(TLEControlLayout& l, TLogEingabeAM& w, bool struktur) : l_(l), w_(w), struktur_(struktur) {
        TdbProject* p = w.dbProjectLEHaupt();
        if (p) v_ = p->neuRecProject().LogVorgabe;
        text_ = Lies(v_.fontTextName, v_.fonttextsize, v_.fonttextcolor, v_.fonttextstyle);
        eing_ = Lies(v_.fontEingName, v_.fontEingsize, v_.fontEingcolor, v_.fontEingstyle);
        sch_ = Lies(v_.fontSchName, v_.fontSchsize, v_.fontSchcolor, v_.fontSchstyle);
        cname_ = Lies(v_.fontcnameName, v_.fontcnamesize, v_.fontcnamecolor, v_.fontcnamestyle);
        fs_ = LayoutObjekt().Farbschema();
        themes_ = LayoutObjekt().UseThemes();
        kontrast_ = oSetups && oSetups->getLayout()->Kontrast;
        scale_ = p ? p->LEScaleI() : 100;
        felder_ = p && p->LEScaleFelder();
        liste_ = p && p->LEScaleListe();
        andere_ = p && p->LEScaleAndere();
        skal_ = oSetups ? oSetups->GetFontSkalFaktor() : 1.0;
    }

    // The first matching class wins, so a derived class must be tested before its base; a control
    // matching none stays untouched. With d null the writers change the control itself. With d set
    // they change only the descriptor, and c is just read for its class, name, tag and parents.
    void Fuer(TControl* c, TFeldAngabenRec* d) {
        c_ = c;
        d_ = d;
        const String& n = c->Name();
        const bool nacht = fs_ == eFarbschemaNachtKV5 || fs_ == eFarbschemaNachtKV7;
        // The text font, or without one Arial 10: white in the two night schemes, otherwise navy,
        // and bold only in eFarbschemaKV2.
        auto navy = [&](TArt art) {
            if (text_.gesetzt()) {
                Farbe(text_.color);
                NameUndSize(text_.name, text_.size, art);
                Stil(text_.style);
            } else {
                Farbe(nacht ? clWhite : clNavy);
                NameUndSize(u"Arial", 10, art);
                Stil(fs_ == eFarbschemaKV2 ? fsBold : 0);
            }
        };
        // The button font, or black Arial 10 without bold in every scheme; only kontrast_ can
        // still add bold, in Stil.
        auto knopf = [&](TArt art) {
            if (sch_.gesetzt()) {
                Farbe(sch_.color);
                NameUndSize(sch_.name, sch_.size, art);
                Stil(sch_.style);
            } else {
                Farbe(clBlack);
                NameUndSize(u"Arial", 10, art);
                Stil(0);
            }
        };
        if (dynamic_cast<TLabel*>(c)) {
            // Returning before ParentFont leaves the label's font wholly as it is. Labels are
            // skipped from 9999 upwards, the button classes below only at exactly 9999.
            if (c->Tag() >= 9999) return;
            ParentFont();
            if (SameText(n, u"lLocal_Wert")) {
                navy(kLabel);
            } else if (text_.gesetzt()) {
                Farbe(text_.color);
                NameUndSize(text_.name, text_.size, kLabel);
                Stil(text_.style);
            } else {
                // Without a text font the colour is set only in eFarbschemaKV2. In the other
                // schemes a label keeps the colour it has, unlike lLocal_Wert, which goes through
                // navy.
                NameUndSize(u"Arial", 10, kLabel);
                if (fs_ == eFarbschemaKV2) {
                    Farbe(clNavy);
                    Stil(fsBold);
                } else {
                    Stil(0);
                }
            }
        } else if (dynamic_cast<TCheckBox*>(c)) {
            ParentFont();
            navy(kCheck);
        } else if (dynamic_cast<TPanel*>(c)) {
            if (In(n, {u"panelKarteoben", u"paneluntenalle", u"panelSAToben", u"panelStatoben", u"panelWeitereoben",
                       u"paneluntenrechtsQuickcheck", u"panelsatlistkopf"}))
                return;
            ParentFont();
            navy(kPanel);
        } else if (dynamic_cast<TEdit*>(c)) {
            ParentFont();
            Edit(n, nacht);
        } else if (dynamic_cast<TMemo*>(c)) {
            ParentFont();
            if (eing_.gesetzt()) {
                Farbe(Weiss(eing_.color));
                NameUndSize(eing_.name, eing_.size, kMemo);
                Stil(eing_.style);
            } else {
                Farbe(clBlack);
                NameUndSize(u"Arial", 10, kMemo);
                Stil(0);
            }
        } else if (dynamic_cast<TSpeedButton*>(c) || dynamic_cast<TqkSpeedButton*>(c)) {
            if (c->Tag() == 9999 || In(n, {u"btnKarteEinstellungen", u"btnkartezoom"})) return;
            ParentFont();
            knopf(kSpeed);
        } else if (auto* q = dynamic_cast<TqkBitBtn*>(c)) {
            if (c->Tag() == 9999 || InMitteSchalter(c)) return;
            ParentFont();
            // Not done through knopf, because the default size here is 9 instead of 10 and the
            // name must stay when qkVirtSchrift is set. As NameUndSize is bypassed, the font swap
            // and the extra point of the contrast mode do not apply; the bold from Stil does.
            Farbe(sch_.gesetzt() ? sch_.color : clBlack);
            if (!q->qkVirtSchrift) Name(sch_.gesetzt() ? sch_.name : String(u"Arial"), kButton);
            Size(sch_.gesetzt() ? sch_.size : 9, kButton);
            Stil(sch_.gesetzt() ? sch_.style : 0);
        } else if (dynamic_cast<TButton*>(c)) {
            // The tag and the panelMitteSchalter test count only for a TBitBtn; a plain TButton
            // gets the button font whatever its tag.
            if (dynamic_cast<TBitBtn*>(c) && (c->Tag() == 9999 || InMitteSchalter(c))) return;
            ParentFont();
            knopf(kButton);
        } else if (dynamic_cast<TPageControl*>(c)) {
            if (SameText(n, u"pControlweiterekv4")) return;
            ParentFont();
            knopf(kPages);
        }
    }

private:
    // Works in layers, and the later one wins: first the entry or text font, then the cname font
    // for ecall and ename, last the text font for the value fields. Moving a block changes which
    // preset is seen.
    void Edit(const String& n, bool nacht) {
        const bool wert = In(n, {u"eDXCC_wert", u"eKont_Wert", u"eWAZ_Wert", u"eQSLinfo_wert", u"eITU_Wert"});
        // An input field stands on the light window colour in every scheme, also at night: its
        // text is black there, never white on white. The info pane's value fields stand on the
        // pane, which the night schemes keep dark: light text there.
        if (!eing_.gesetzt()) {
            StyleElements(true);
            Farbe(nacht && wert ? clWhite : clBlack);
            Stil(0);
            NameUndSize(u"Arial", 10, kEdit);
        } else if (c_->Tag() == 0) {
            if (!text_.gesetzt()) {
                Farbe(nacht ? clWhite : clNavy);
                NameUndSize(u"Arial", 10, kEdit);
                Stil(fs_ == eFarbschemaKV2 ? fsBold : 0);
            } else {
                StyleElementsNach(text_.color);
                Farbe(text_.color);
                NameUndSize(text_.name, text_.size, kEdit);
                Stil(text_.style);
            }
        } else {
            const TColor f = Weiss(eing_.color);
            StyleElementsNach(f);
            Farbe(f);
            Stil(eing_.style);
            NameUndSize(eing_.name, eing_.size, kEdit);
        }
        // This font counts as given by its size or its style, not by gesetzt(). With size 0 and
        // style fsBold the field gets Arial 10 bold; a colour alone has no effect.
        if ((SameText(n, u"ecall") || SameText(n, u"ename")) && (cname_.size > 0 || cname_.style != 0)) {
            const TColor f = Weiss(cname_.color);
            StyleElementsNach(f);
            Farbe(f);
            Stil(cname_.style);
            NameUndSize(cname_.name.empty() ? String(u"Arial") : cname_.name, cname_.size > 0 ? cname_.size : 10, kEdit);
        }
        if (wert) {
            // Leaves out seClient, so the style does not paint the background of the value fields
            // and their own colour shows.
            if (themes_ && fs_ != eFarbschemaKontrastKV5) SetStyle(seFont | seBorder);
            if (text_.gesetzt()) {
                Farbe(text_.color);
                NameUndSize(text_.name, text_.size, kEdit);
                Stil(text_.style);
            }
        }
    }

    // Searches the whole parent chain, so a button nested deeper inside the panel is found too.
    // The control itself is not tested.
    bool InMitteSchalter(const TControl* c) const {
        for (const TWinControl* p = c->Parent(); p; p = p->Parent())
            if (SameText(p->Name(), u"panelMitteSchalter")) return true;
        return false;
    }
    // White drawn black in the bright schemes.
    TColor Weiss(TColor c) const {
        const bool hell = fs_ == eFarbschemaBuntKV5 || fs_ == eFarbschemaBuntKV7 || fs_ == eFarbschemaKontrastKV5 ||
                          fs_ == eFarbschemaKontrastKV7;
        return (hell && c == clWhite) ? clBlack : c;
    }
    // Must come before the other writers: while ParentFont is on, the control takes its font from
    // the parent and a later change there would replace the one set here.
    void ParentFont() {
        if (d_)
            d_->parentfont = false;
        else if (c_->ParentFont())
            c_->SetParentFont(false);
    }
    // Like the other writers it goes to the descriptor if there is one, and otherwise touches the
    // control only when the value differs.
    void Farbe(TColor f) {
        if (d_)
            d_->fontcolor = f;
        else if (c_->Font().Color() != f)
            c_->Font().SetColor(f);
    }
    void Stil(TFontStyles s) {
        // Added to every style, so even Stil(0) gives bold in contrast mode.
        if (kontrast_) s |= fsBold;
        if (d_)
            d_->fontstyle = s;
        else if (c_->Font().Style() != s)
            c_->Font().SetStyle(s);
    }
    void Name(const String& name, TArt art) {
        const String alt = d_ ? d_->fontname : c_->Font().Name();
        // Buttons with these symbol fonts show their caption as icons; another font would turn the
        // icons into wrong characters. Only the name is kept, the size is still set.
        if ((art == kButton || art == kSpeed) && (alt == u"Segoe MDL2 Assets" || alt == u"Segoe UI Symbol")) return;
        String neu = name;
        // This is the size the target holds when Name runs; NameUndSize hands over the new one
        // only afterwards.
        const Integer size = d_ ? d_->fontsize : c_->Font().Size();
        if (neu == u"MS Sans Serif" && size > 10) neu = u"Arial";
        if (d_)
            d_->fontname = neu;
        else if (c_->Font().Name() != neu)
            c_->Font().SetName(neu);
    }
    void NameUndSize(String name, Integer size, TArt art) {
        if (kontrast_ && (name == u"Arial" || name == u"Verdana" || (oScreenSS && oScreenSS->IstFontUI(name)))) {
            // Has to look at the name before it is replaced below. Arial 10 becomes the semi-bold
            // font in size 11, while a font known only to IstFontUI is swapped at its old size.
            if (name == u"Arial" || name == u"Verdana") ++size;
            if (oSetups) name = oSetups->GetFontNameSemiBold();
        }
        Name(name, art);
        Size(size, art);
    }
    // With a descriptor its parent decides the scaling, not the parent the control has at the
    // moment. Only buttons and page controls are capped.
    void Size(Integer size, TArt art) {
        TWinControl* parent = d_ ? d_->parent : c_->Parent();
        const Integer n = Schriftgroesse(parent, size, art == kButton || art == kPages || art == kSpeed);
        if (d_)
            d_->fontsize = n;
        else if (c_->Font().Size() != n)
            c_->Font().SetSize(n);
    }
    void SetStyle(TStyleElements e) {
        if (d_)
            d_->styleelements = e;
        else if (c_->StyleElements() != e)
            c_->SetStyleElements(e);
    }
    // With seFont in the set the VCL style determines the text colour, without it the control's
    // own font colour is used. A TqkEdit also loses seClient in the cases below, so that its own
    // background colour is drawn.
    void StyleElements(bool mitFont) {
        TStyleElements e = mitFont ? seAll : (seClient | seBorder);
        if (dynamic_cast<TqkEdit*>(c_)) {
            TControl* pe = dynamic_cast<TControl*>(w_.FindComponent(u"panelEditor"));
            const TControl* p = d_ ? d_->parent : c_->Parent();
            // pe may be null when panelEditor is not found; p && p == pe rules that out before
            // pe->Color() is read. Only a direct child of the panel matches.
            if ((!themes_ && p && p == pe && pe->Color() != clWhite) ||
                (themes_ && (fs_ == eFarbschemaNachtKV7 || fs_ == eFarbschemaKontrastKV7)))
                e &= ~seClient;
        }
        SetStyle(e);
    }
    // Leaves the text to the style only for the standard colour: black without themes, white in
    // the three dark-styled schemes. Any other colour drops seFont so that it becomes visible.
    // With themes in the remaining schemes the elements stay as they were.
    void StyleElementsNach(TColor c) {
        const bool styled = fs_ == eFarbschemaNachtKV5 || fs_ == eFarbschemaNachtKV7 || fs_ == eFarbschemaKontrastKV7;
        if (!themes_)
            StyleElements(c == clBlack);
        else if (styled)
            StyleElements(c == clWhite);
    }
    // The nearest of the two named panels above the container picks the switch: felder_ for
    // panelobenlinks, liste_ for paneluntenlinks, andere_ if neither is found or the container is
    // null. With scale_ 120, felder_ on and skal_ 1.25 a field gets 150, with felder_ off 125. A
    // scale_ of 0 counts as 100.
    Integer SkalierungProzent(const TWinControl* container) const {
        double b = 100;
        if (scale_ != 100 && scale_ != 0 && (felder_ || liste_ || andere_)) {
            const TWinControl* p = container;
            while (p && !SameText(p->Name(), u"panelobenlinks") && !SameText(p->Name(), u"paneluntenlinks")) p = p->Parent();
            if (p && SameText(p->Name(), u"panelobenlinks"))
                b = felder_ ? scale_ : 100;
            else if (p)
                b = liste_ ? scale_ : 100;
            else
                b = andere_ ? scale_ : 100;
        }
        return RundeGerade(b * skal_);
    }
    // Applies the percentage first, so size 10 at 150 becomes 15, then converts to the screen. A
    // percentage of 0 or less leaves the size alone. The cap for buttons is lifted once skal_
    // exceeds 1.0, so that a larger font factor can take effect.
    Integer Schriftgroesse(const TWinControl* container, Integer size, bool kappen) const {
        const Integer p = SkalierungProzent(container);
        if (p > 0) size = RundeGerade(static_cast<double>(size) * p / 100);
        const Integer zwoelf = w_.Wert2ScreenX(12, eFontfaktorSchrift);
        if (kappen && size > zwoelf && skal_ <= 1.0) size = zwoelf;
        return w_.Wert2ScreenX(size, eFontfaktorSchrift);
    }

    TLEControlLayout& l_;
    TLogEingabeAM& w_;
    bool struktur_;
    TLogVorgabe v_{};
    TSchrift text_, eing_, sch_, cname_;
    enumFarbschema fs_ = eFarbschemaNo;
    bool themes_ = false, kontrast_ = false, felder_ = false, liste_ = false, andere_ = false;
    Integer scale_ = 100;
    double skal_ = 1.0;
    // The target of the current Fuer call, read by all writers. A null d_ means writing directly
    // to the control.
    TControl* c_ = nullptr;
    TFeldAngabenRec* d_ = nullptr;
};

}  // namespace kv::detail

void TLEControlLayout::Schriftenausvorgabe(bool Struktur, bool MinFuerTabs) {
    // A nested call, set off while fonts are being changed, returns at once without a trace.
    if (inschriftenausvorgabe) return;
    const String kopf = String(u"TLEControlLayout.SchriftenAusvorgabe Struktur:") + (Struktur ? u"ja" : u"nein");
    Trace(kopf + u" in", 1);
    // The tab layout is handled through the component list, not the descriptors. The trace text is
    // already built and shows the value the caller passed.
    if (LEFelderLayout_ == eLEFelderLayoutTabs) Struktur = false;
    inschriftenausvorgabe = true;
    // Clears the flag on every way out, also on an exception; otherwise all later calls would
    // return at the guard above.
    struct TFrei {
        bool& b;
        ~TFrei() { b = false; }
    } frei{inschriftenausvorgabe};
    kv::detail::TLESchriftLauf lauf(*this, *LEOwner_, Struktur);
    if (Struktur && DictDa()) {
        // The controls outside the descriptors directly, then every descriptor.
        std::function<void(TWinControl*)> baum = [&](TWinControl* c) {
            for (Integer i = 0; i < c->ControlCount(); ++i) {
                TControl* k = c->Controls(i);
                // Skipping comes before the recursion, so everything inside these four containers
                // is left out as well.
                if (In(k->Name(), {u"panelEditor", u"pcontrolweitere", u"panelQSO", u"SplitViewRechts"})) continue;
                lauf.Fuer(k, nullptr);
                if (auto* w = dynamic_cast<TWinControl*>(k)) baum(w);
            }
        };
        baum(LEOwner_);
        // Writes into the descriptors only; the controls themselves are not changed by this loop.
        for (TControl* c : DictReihenfolge()) lauf.Fuer(c, &AktVon(c));
    } else {
        // Goes through all components the window owns, whatever their parent, including those in
        // the containers skipped above. Components that are not controls drop out at the cast.
        for (Integer i = 0; i < LEOwner_->ComponentCount(); ++i) {
            auto* c = dynamic_cast<TControl*>(LEOwner_->Components(i));
            if (!c) continue;
            // MinFuerTabs works only in this branch and limits the run to three fields; the
            // descriptor branch does not look at it.
            if (MinFuerTabs && !In(c->Name(), {u"lecallrem", u"ecall", u"eDate"})) continue;
            lauf.Fuer(c, nullptr);
        }
    }
    Trace(kopf + u" out ", 2);
}
