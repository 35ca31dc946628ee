// A number edit between MinValue and MaxValue: only digits (and a leading minus where MinValue is
// negative) can be typed, the up and down keys step by Increment, and Value reads the text kept
// within the limits (MinValue for a text that is no number).
#pragma once

#include "platform/vcl/stdctrls.h"

class TSpinEdit : public TEdit {
public:
    explicit TSpinEdit(TComponent* AOwner);
    Integer MinValue() const { return min_; }
    void SetMinValue(Integer v);
    Integer MaxValue() const { return max_; }
    void SetMaxValue(Integer v);
    Integer Increment() const { return increment_; }
    void SetIncrement(Integer v) { increment_ = v; }
    Integer Value() const;
    void SetValue(Integer v);

    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyPress(Char& Key) override;

private:
    Integer Begrenzt(Integer v) const;
    Integer min_ = 0, max_ = 0, increment_ = 1;
};
