// What ToLayoutBasis.ResizeAllqkBrow asks of a record list (TqkBrow of the list browser, which
// implements it): lay itself out at once instead of after its resize delay.
#pragma once

class IqkBrowResize {
public:
    virtual ~IqkBrowResize() = default;
    // The list's resizeerzwingen flag: while set, its resize runs at once.
    virtual void SetResizeerzwingen(bool b) = 0;
    // The list's Resize.
    virtual void BrowResize() = 0;
};
