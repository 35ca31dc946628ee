/*
 * Gives an edit field a button that fetches a value and, in the derived class, completes typed
 * text. The button click and Alt+Down both end in Hole, which runs OnDblClick. For completion,
 * KeyDown stores the key first and Change then uses it to decide whether to search the list, so
 * the two depend on that order. Texts written by Change raise Change again, and a flag stops that
 * inner call after its notification.
 */
#include "ui/widgets/qk_hole.h"

#include "foundation/string_toolkit.h"
#include "ui/widgets/qk_nachbarn.h"

#include <cmath>

using kv::detail::QkKV7;

namespace kv::detail {

// For "HA" and the list BERLIN, HAMBURG, HANNOVER the rest is "MBURG". An equal candidate gives
// true with an empty rest, an empty text matches the first candidate, and without a match rest is
// untouched.
bool FindeVervollstaendigung(const String& text, const TStrings& kandidaten, String& rest) {
    for (Integer i = 0; i < kandidaten.Count(); ++i) {
        const String k = kandidaten.Get(i);
        if (k.size() >= text.size() && k.compare(0, text.size(), text) == 0) {
            rest = k.substr(text.size());
            return true;
        }
    }
    return false;
}

}  // namespace kv::detail

// ---------------------------------------------------------------------------------------------
// TqkHole

TqkHole::TqkHole(TComponent* aowner) : TqkEdit(aowner) {
    OnResize = [this](TObject* s) { LayoutHole(s); };
    auto neuZeichnen = [this](TObject*) {
        // The handlers are set before the button exists, and the setters below may already raise
        // them.
        if (btn) btn->Repaint();
    };
    OnChange = neuZeichnen;
    OnExit = neuZeichnen;
    OnEnter = neuZeichnen;
    OnClick = neuZeichnen;
    SetParentFont(true);
    SetDataType(dtString);
    SetAutoSize(false);
    SetText(String());
    SetMaxLength(10);

    btn = new TqkEditBtn(this);
    btn->SetParent(this);
    btn->SetLayout(blGlyphLeft);
    btn->SetMargin(-1);
    btn->SetCaption(String());
    if (QkKV7(eKV7FktLayout)) {
        // Leaves only the border to the style, so the fill and font colours set below take effect.
        btn->SetStyleElements(seBorder);
        const bool client = StyleElements() & seClient;
        if (client) {
            const TColor c = QkColorSwitch(0xFFFFFF, u"Edit", u"Hintergrund");
            btn->SetTransparent(false);
            btn->SetFuellfarbe(c);
            btn->SetRahmenfarbe(c);
        }
        btn->qkVirtSchrift = true;
        btn->SetCaption(String(1, Char(0x25C4)));
        btn->Font().SetName(u"Arial");
        const enumFarbschema fs = QkFarbschema();
        if (client) btn->Font().SetColor(fs == eFarbschemaNachtKV5 || fs == eFarbschemaNachtKV7 ? clLime : clGreen);
        else btn->Font().SetColor(kv::detail::QkSchwarzWeiss(QkColorSwitch(0xFFFFFF, u"Panel", u"Hintergrund")));
    } else {
        btn->SetBild(TqkEditBild::Uebernahme);
    }
    btn->SetWidth(18);
    btn->SetTop(0);
    btn->SetCursor(crHandPoint);
    btn->SetHint(Hint());
    btn->SetShowHint(true);
    // The click passes the button as sender, whereas Alt+Down passes the field.
    btn->OnClick = [this](TObject*) { Hole(btn); };

    SetBounds(Left(), Top(), btn->Width() + 75, 23);
    if ((oSetups && oSetups->getLayout()->Blinde) || (QkKV7(eKV7FktLayout) && !Enabled())) btn->Hide();
    LayoutHole(this);
}

void TqkHole::Notification(TComponent* component, TOperation operation) {
    TqkEdit::Notification(component, operation);
    // Clears the pointer when the button is freed, which the null tests in the other methods rely
    // on.
    if (operation == opRemove && component == btn) btn = nullptr;
}

void TqkHole::LayoutHole(TObject*) {
    if (!btn) return;
    const Integer w = Skaliert(18);
    // Unscaled and 93 wide, the button starts at 72 and leaves 3 pixels free at the right and
    // below.
    btn->SetBounds(Width() - w - 3, 0, w, Height() - 3);
    btn->Font().SetSize(static_cast<Integer>(std::nearbyint(0.8 * Font().Size())));
}

void TqkHole::SetEnabled(bool Value) {
    if (btn) {
        // In this layout a disabled field hides its button, and layout and painting are redone
        // only when that changes.
        if (QkKV7(eKV7FktLayout) && btn->Visible() != Value) {
            btn->SetVisible(Value);
            Repaint();
            LayoutHole(this);
        }
        btn->SetEnabled(Value);
    }
    if (Value != Enabled()) TqkEdit::SetEnabled(Value);
}

bool TqkHole::IstAltRunter(Word Key, TShiftState Shift) {
    return Key == VK_DOWN && (Shift & (ssShift | ssAlt | ssCtrl)) == ssAlt;
}

void TqkHole::Hole(TObject* sender) {
    if (btn) btn->Repaint();
    if (OnDblClick) OnDblClick(sender);
    // Tested again, since the handler may have led to the button being freed.
    if (btn) btn->Repaint();
}

void TqkHole::KeyDown(Word& Key, TShiftState Shift) {
    if (IstAltRunter(Key, Shift)) {
        // A zero key marks the stroke as handled, and the base class does not see it.
        Key = 0;
        Hole(this);
        return;
    }
    TqkEdit::KeyDown(Key, Shift);
}

// ---------------------------------------------------------------------------------------------
// TqkEditAutoHole

TqkEditAutoHole::TqkEditAutoHole(TComponent* aOwner) : TqkHole(aOwner) {}

void TqkEditAutoHole::KeyDown(Word& Key, TShiftState Shift) {
    TqkHole::KeyDown(Key, Shift);
    // Stored after the inherited call, so a key handled there is kept as 0.
    FKey = Key;
}

void TqkEditAutoHole::Change() {
    TqkHole::Change();
    // The texts written back below raise their own change; that one only notifies.
    if (inVervollstaendigung_) return;
    // After Backspace or Delete a completion would put back what was just erased.
    if (!List || !FComplete || FKey == VK_BACK || FKey == VK_DELETE) return;
    if (Text().size() < FMinLength || List->Count() == 0) return;
    inVervollstaendigung_ = true;
    struct Zurueck {
        bool& b;
        // Resets the flag on every way out, the early returns included.
        ~Zurueck() { b = false; }
    } zurueck{inVervollstaendigung_};
    String t = Text();
    // Case is adjusted before the search because the comparison is exact; the new text stays even
    // if nothing matches.
    if (FUpCaseText == 1 && !t.empty() && t[0] >= u'a' && t[0] <= u'z') {
        t[0] = Char(t[0] - u'a' + u'A');
        SetText(t);
    } else if (FUpCaseText == 2) {
        const String gross = Strings().AnsiUpperCase(t);
        if (gross != t) SetText(gross);
    }
    // Read again, because the branch for all upper case changes the field but not t.
    t = Text();
    String rest;
    if (!kv::detail::FindeVervollstaendigung(t, *List, rest)) return;
    bool tun = true;
    if (OnComplete) OnComplete(this, FKey, rest, tun);
    if (!tun) return;
    SetText(Text() + rest);
    // With "HA" and "MBURG" the selection starts at 2 and is 5 long, so the next typed character
    // replaces it.
    SetSelStart(Integer(t.size()));
    SetSelLength(Integer(Text().size() - t.size()));
}
