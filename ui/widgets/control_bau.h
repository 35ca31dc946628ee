// A control made in code: created with its owner, named when a name is given, and put on its
// parent. The page and dialog builders of the settings windows make their controls with it.
#pragma once

#include "platform/vcl/controls.h"

template <class T>
T* Neu(TComponent* owner, TWinControl* parent, const String& name = String()) {
    auto* c = new T(owner);
    if (!name.empty()) c->TComponent::SetName(name);
    c->SetParent(parent);
    return c;
}
