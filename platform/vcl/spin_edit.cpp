/*
 * Keeps a number as the text of a single-line edit: Value parses and clamps that text on every
 * read, SetValue clamps and writes it back. Typing is filtered character by character, so the text
 * may lie outside the limits until an arrow key rewrites it.
 */
#include "platform/vcl/spin_edit.h"

#include "platform/rtl/sysutils.h"
#include "platform/vcl/messages.h"

TSpinEdit::TSpinEdit(TComponent* AOwner) : TEdit(AOwner) { SetText(u"0"); }

void TSpinEdit::SetMinValue(Integer v) {
    min_ = v;
    if (max_ < min_) max_ = min_;
}

void TSpinEdit::SetMaxValue(Integer v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
}

// Both limits 0: no limits.
Integer TSpinEdit::Begrenzt(Integer v) const {
    if (min_ == 0 && max_ == 0) return v;
    return v < min_ ? min_ : v > max_ ? max_ : v;
}

Integer TSpinEdit::Value() const {
    Integer v = 0;
    if (!TryStrToInt(Trim(Text()), v)) return min_;
    return Begrenzt(v);
}

void TSpinEdit::SetValue(Integer v) { SetText(IntToStr(Begrenzt(v))); }

void TSpinEdit::KeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_UP || Key == VK_DOWN) {
        SetValue(Value() + (Key == VK_UP ? increment_ : -increment_));
        Key = 0;
        return;
    }
    TEdit::KeyDown(Key, Shift);
}

void TSpinEdit::KeyPress(Char& Key) {
    const bool minus = Key == u'-' && min_ < 0 && SelStart() == 0;
    // Control characters below 0x20, such as Backspace, pass so that editing still works.
    if (Key >= 0x20 && !(Key >= u'0' && Key <= u'9') && !minus) Key = 0;
    if (Key) TEdit::KeyPress(Key);
}
