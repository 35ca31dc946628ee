#include "ui/widgets/combobox98.h"

TComboBox98::TComboBox98(TComponent* aOwner) : TComboBox(aOwner) {
    // The completion is the box's own, case-sensitive and from the first item.
    SetAutoComplete(false);
}

void TComboBox98::KeyDown(Word& Key, TShiftState Shift) {
    TComboBox::KeyDown(Key, Shift);
    FKey = Key;
}

void TComboBox98::Change() {
    TComboBox::Change();
    if (Style() != csDropDown && Style() != csSimple) return;
    if (!FComplete || FKey == VK_BACK || FKey == VK_DELETE) return;
    if (Text().size() < FMinLength || Items().Count() == 0) return;
    // Texts written here raise no change of their own: the combo box reports typing only.
    String t = Text();
    if (FUpCaseText == 1 && !t.empty() && t[0] >= u'a' && t[0] <= u'z') {
        t[0] = Char(t[0] - u'a' + u'A');
        SetText(t);
    } else if (FUpCaseText == 2) {
        String gross = t;
        for (Char& ch : gross)
            if (ch >= u'a' && ch <= u'z') ch = Char(ch - u'a' + u'A');
        if (gross != t) SetText(gross);
    }
    t = Text();
    String rest;
    if (!kv::detail::FindeVervollstaendigung(t, Items(), rest)) return;
    bool tun = true;
    if (OnComplete) OnComplete(this, FKey, rest, tun);
    if (!tun) return;
    SetText(Text() + rest);
    SetSelStart(Integer(t.size()));
    SetSelLength(Integer(Text().size() - t.size()));
}
