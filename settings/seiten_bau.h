// Building the controls of a settings page or dialog: section headers, check boxes, labels,
// edits and buttons, placed from the top of a panel, their captions passing the dictionary.
#pragma once

#include "foundation/dictionary.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"

namespace kv::detail {

class TSeitenBau {
public:
    TSeitenBau(TComponent* owner, TWinControl* parent, Integer breite) : o_(owner), p_(parent), b_(breite) {}

    TPanel* Abschnitt(const char16_t* text, Integer y) {
        auto* s = Neu<TPanel>(o_, p_);
        s->SetTag(10004);
        s->SetBevelOuter(bvNone);
        s->SetAlignment(taLeftJustify);
        s->SetCaption(u"  " + Uebersetze(text));
        s->Font().SetStyle(fsBold);
        s->SetBounds(8, y, b_, 22);
        return s;
    }
    TCheckBox* Box(const char16_t* name, const char16_t* text, Integer y, Integer x = 16) {
        auto* c = Neu<TCheckBox>(o_, p_, name);
        c->SetCaption(Uebersetze(text));
        c->SetBounds(x, y, b_ - x, 20);
        return c;
    }
    // A check box with a caption of two lines: the caption is a wrapping label beside the box,
    // which toggles the box when clicked.
    TCheckBox* Box2(const char16_t* name, const char16_t* text, Integer y, Integer x = 16) {
        auto* c = Neu<TCheckBox>(o_, p_, name);
        c->SetCaption(String());
        c->SetBounds(x, y, 20, 20);
        TLabel* l = Text(Uebersetze(text), x + 19, y + 2, b_ - x - 19, 34);
        l->SetFocusControl(c);
        l->OnClick = [c](TObject*) {
            if (c->Enabled()) c->SetChecked(!c->Checked());
        };
        return c;
    }
    TLabel* Text(const String& text, Integer x, Integer y, Integer w, Integer h = 18, const String& name = String()) {
        auto* l = Neu<TLabel>(o_, p_, name);
        l->SetAutoSize(false);
        l->SetWordWrap(h > 20);
        l->SetCaption(text);
        l->SetBounds(x, y, w, h);
        return l;
    }
    TEdit* Edit(const char16_t* name, Integer x, Integer y, Integer w) {
        auto* e = Neu<TEdit>(o_, p_, name);
        e->SetText(String());
        e->SetBounds(x, y, w, 22);
        return e;
    }
    TqkBitBtn* Knopf(const char16_t* name, const char16_t* text, Integer x, Integer y, Integer w) {
        auto* k = Neu<TqkBitBtn>(o_, p_, name);
        k->SetCaption(Uebersetze(text));
        k->SetBounds(x, y, w, 28);
        return k;
    }
    Integer Breite() const { return b_; }

private:
    TComponent* o_;
    TWinControl* p_;
    Integer b_;
};

}  // namespace kv::detail
