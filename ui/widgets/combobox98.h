// TComboBox98: a combo box that completes the typed text from its own items, as the completing
// look-up edit does: the first item that begins with the text is appended and the appended part
// selected. Only the styles with an edit part (csDropDown, csSimple) complete.
#pragma once

#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_hole.h"

class TComboBox98 : public TComboBox {
public:
    explicit TComboBox98(TComponent* aOwner);
    void KeyDown(Word& Key, TShiftState Shift) override;

    bool Complete() const { return FComplete; }
    void SetComplete(bool v) { FComplete = v; }
    // 0 the text as typed, 1 first letter a to z in upper case, 2 the letters a to z in upper case.
    Byte UpCaseText() const { return FUpCaseText; }
    void SetUpCaseText(Byte v) { FUpCaseText = v; }
    Word MinLengthComplete() const { return FMinLength; }
    void SetMinLengthComplete(Word v) { FMinLength = v; }
    TOnComplete OnComplete;

protected:
    void Change() override;

private:
    bool FComplete = true;
    Byte FUpCaseText = 2;
    Word FKey = 0;
    Word FMinLength = 0;
};
