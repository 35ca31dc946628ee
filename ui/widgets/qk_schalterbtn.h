// What the page switcher bar and its flow panels use of the program's bit button (TqkBitBtn),
// which implements this interface: its flags, its automatic width and drop-down menu, and a new
// "more" button of its own class and look.
#pragma once

#include "platform/vcl/controls.h"

class TPopupMenu;
class TqkForm;

class IqkSchalterBtn {
public:
    virtual ~IqkSchalterBtn() = default;
    // Important: never moved into the more menu. Unimportant: moved at more level 1. Unsichtbar:
    // hidden because it is in the more menu.
    virtual bool wichtig() const = 0;
    virtual bool unwichtig() const = 0;
    virtual bool unsichtbar() const = 0;
    virtual void SetUnsichtbar(bool b) = 0;
    // qkautoWidth: the width follows the caption, with this minimum in pixels.
    virtual void SetQkAutoWidth(Integer minimum) = 0;
    // qkMenue: the pop-up menu the button drops down.
    virtual void SetQkMenue(TPopupMenu* m) = 0;
    // The more button: a new button of this class owned by ownerform, lying in parent, with this
    // button's Layout, Height, Font, Margin, Spacing and start-page background flag; kind
    // bkZusatz with the new-layout kind bkGMehr, the caption given, wichtig on, automatic width
    // autoBreite, and the new layout's look (ToLayoutBasis.AnpassungEinButtonKv5, not blue). The
    // answer implements this interface too.
    virtual TControl* ErstelleBtnWeitere(TqkForm* ownerform, TWinControl* parent, const String& caption,
                                         Integer autoBreite) = 0;
};
