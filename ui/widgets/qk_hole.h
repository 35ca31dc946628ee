// Look-up edits. TqkHole: an entry field with a take-over button at its right end; the button or
// Alt+Down asks the owner for a value through the field's OnDblClick. TqkEditAutoHole: the same,
// completing the typed text from the owner's list of candidates: the first candidate that begins
// with the text is appended and the appended part selected, so that typing goes on over it.
#pragma once

#include "ui/widgets/qk_edit.h"

#include <functional>

// Sender, the last key pressed, and the completion about to be made: the handler may change the
// appended text or cancel the completion.
using TOnComplete = std::function<void(TObject* Sender, Word Key, String& CompleteWith, bool& DoComplete)>;

class TqkHole : public TqkEdit {
public:
    explicit TqkHole(TComponent* aowner);
    void SetEnabled(bool Value) override;
    void KeyDown(Word& Key, TShiftState Shift) override;

    TqkEditBtn* btn = nullptr;

protected:
    void Notification(TComponent* component, TOperation operation) override;
    // Alt+Down: the Down key with exactly the Alt key held.
    static bool IstAltRunter(Word Key, TShiftState Shift);
    // Asks the owner for a value (OnDblClick with the given sender).
    void Hole(TObject* sender);
    void LayoutHole(TObject* sender);
};

class TqkEditAutoHole : public TqkHole {
public:
    explicit TqkEditAutoHole(TComponent* aOwner);
    void KeyDown(Word& Key, TShiftState Shift) override;

    bool Complete() const { return FComplete; }
    void SetComplete(bool v) { FComplete = v; }
    // 0 the text as typed, 1 first letter a to z in upper case, 2 all in upper case.
    Byte UpCaseText() const { return FUpCaseText; }
    void SetUpCaseText(Byte v) { FUpCaseText = v; }
    Word MinLengthComplete() const { return FMinLength; }
    void SetMinLengthComplete(Word v) { FMinLength = v; }
    TOnComplete OnComplete;
    // The candidates, in the order they are tried; the owner's, not freed by the edit.
    TStringList* List = nullptr;

protected:
    void Change() override;

private:
    bool FComplete = true;
    Byte FUpCaseText = 2;
    Word FKey = 0;
    Word FMinLength = 0;
    bool inVervollstaendigung_ = false;
};

namespace kv::detail {
// The first of the candidates that begins with the text (exactly, letter case included): true and
// the rest of it after the text.
bool FindeVervollstaendigung(const String& text, const TStrings& kandidaten, String& rest);
}  // namespace kv::detail
