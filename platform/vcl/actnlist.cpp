// Actions.
#include "platform/vcl/actnlist.h"

#include <algorithm>

TAction::TAction(TComponent* AOwner) : TComponent(AOwner) {}

// The list is moved out first, so a listener that calls RemoveChangeListener from its callback
// changes the emptied member and not the list being walked.
TAction::~TAction() {
    auto listeners = std::move(listeners_);
    listeners_.clear();
    for (auto& [key, f] : listeners) f(true);
}

void TAction::Changed() {
    auto listeners = listeners_;  // a listener may remove itself
    for (auto& [key, f] : listeners) f(false);
}

void TAction::SetCaption(const String& v) {
    // An unchanged value ends here, so a listener that sets the same caption again does not start
    // another round.
    if (v == caption_) return;
    caption_ = v;
    Changed();
}

void TAction::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    Changed();
}

void TAction::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    Changed();
}

void TAction::SetChecked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    Changed();
}

void TAction::SetImageIndex(Integer v) {
    if (v == imageIndex_) return;
    imageIndex_ = v;
    Changed();
}

// Update comes first so that OnUpdate can still enable or disable the action just before the
// check.
bool TAction::Execute() {
    Update();
    if (!enabled_ || !OnExecute) return false;
    OnExecute(this);
    return true;
}

bool TAction::Update() {
    if (!OnUpdate) return false;
    OnUpdate(this);
    return true;
}

// A key holds one listener at most: adding again under the same key replaces the earlier function.
void TAction::AddChangeListener(const void* key, std::function<void(bool)> f) {
    RemoveChangeListener(key);
    listeners_.emplace_back(key, std::move(f));
}

void TAction::RemoveChangeListener(const void* key) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [key](const auto& l) { return l.first == key; }),
                     listeners_.end());
}
