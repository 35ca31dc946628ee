// Building the controls of the entry-settings pages in code: a cursor that places headings,
// notes, check boxes and labelled edits top-down in a column of a panel.
#pragma once

#include "foundation/dictionary.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"

namespace kv::detail::le_seiten {

// Lays out a page from top to bottom: each placing method creates a control for owner o_ inside
// p_, puts it at x_, y_ and moves y_ down by its own step, so the order of calls is the order on
// screen. Nothing here measures the text or checks the panel's height. x(), y() and breite() hand
// out references, so a page can move the cursor between calls, and SetParent counts only for
// controls made after it.
class TBau {
public:
    TBau(TComponent* owner, TWinControl* parent, Integer x = 16, Integer y = 12, Integer breite = 520)
        : o_(owner), p_(parent), x_(x), y_(y), b_(breite) {}

    TLabel* Ueberschrift(const String& text) {
        y_ += 4;
        TLabel* l = Label(text, true);
        y_ += 4;
        return l;
    }
    TLabel* Label(const String& text, bool fett = false, Integer hoehe = 18) {
        auto* l = Neu<TLabel>(o_, p_);
        l->SetCaption(Uebersetze(text));
        l->SetWordWrap(true);
        // With AutoSize off the text has to fit the given height and does not push y_ further, so
        // a longer note needs its own hoehe; the contest panel passes 32.
        l->SetAutoSize(false);
        l->SetBounds(x_, y_, b_, hoehe);
        if (fett) l->Font().SetStyle(fsBold);
        y_ += hoehe + 2;
        return l;
    }
    TCheckBox* Box(const String& name, const String& caption, Integer breite = 0) {
        auto* c = Neu<TCheckBox>(o_, p_, name);
        c->SetCaption(Uebersetze(caption));
        c->SetBounds(x_, y_, breite ? breite : b_, 20);
        y_ += 22;
        return c;
    }
    // A label and its edit in one row; the label focuses the edit.
    TEdit* Edit(const String& name, const String& caption, TLabel** label = nullptr, Integer labelBreite = 90,
                Integer breite = 160) {
        auto* l = Neu<TLabel>(o_, p_);
        l->SetCaption(Uebersetze(caption));
        // Three pixels lower than the edit, to bring the label level with the text in the 22-pixel
        // field.
        l->SetBounds(x_, y_ + 3, labelBreite, 18);
        auto* e = Neu<TEdit>(o_, p_, name);
        e->SetText(String());
        e->SetBounds(x_ + labelBreite, y_, breite, 22);
        l->SetFocusControl(e);
        if (label) *label = l;
        y_ += 26;
        return e;
    }
    TqkBitBtn* Knopf(const String& name, const String& caption, Integer breite = 160) {
        auto* k = Neu<TqkBitBtn>(o_, p_, name);
        k->SetCaption(Uebersetze(caption));
        k->SetBounds(x_, y_, breite, 26);
        y_ += 30;
        return k;
    }
    void Abstand(Integer d = 8) { y_ += d; }
    Integer& x() { return x_; }
    Integer& y() { return y_; }
    Integer& breite() { return b_; }
    TWinControl* parent() const { return p_; }
    void SetParent(TWinControl* p) { p_ = p; }

private:
    TComponent* o_;
    TWinControl* p_;
    Integer x_, y_, b_;
};

}  // namespace kv::detail::le_seiten
