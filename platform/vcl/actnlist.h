// Actions: a command with its caption, state and handler, shared by the menus and bars that show it.
#pragma once

#include "platform/vcl/menus.h"

#include <functional>
#include <vector>

class TAction : public TComponent {
public:
    explicit TAction(TComponent* AOwner);
    ~TAction() override;

    const String& Caption() const { return caption_; }
    void SetCaption(const String& v);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Checked() const { return checked_; }
    void SetChecked(bool v);
    const String& Hint() const { return hint_; }
    void SetHint(const String& v) { hint_ = v; }
    Integer ImageIndex() const { return imageIndex_; }
    void SetImageIndex(Integer v);
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut v) { shortCut_ = v; }

    // Runs OnExecute of an enabled action; answers whether a handler ran.
    virtual bool Execute();
    // Runs OnUpdate (where the program sets the action's state); answers whether there is one.
    virtual bool Update();
    TNotifyEvent OnExecute;
    TNotifyEvent OnUpdate;

    // Told when caption or state change (the controls that show the action repaint), and with
    // freed set once when the action goes.
    void AddChangeListener(const void* key, std::function<void(bool freed)> f);
    void RemoveChangeListener(const void* key);

private:
    void Changed();
    String caption_, hint_;
    bool enabled_ = true, visible_ = true, checked_ = false;
    Integer imageIndex_ = -1;
    TShortCut shortCut_ = 0;
    std::vector<std::pair<const void*, std::function<void(bool)>>> listeners_;
};
