// Two containers of painted controls: TqkPaintFlowPanel, a flow panel that paints its background
// with the program's patterns and measures its children for the page switcher bar (width, rows,
// the width of two rows) and sizes the bar's buttons, and TqkPaintScrollBox, a scroll box whose
// painted children are redrawn whenever it scrolls so that their patterns stay aligned with the
// window. The scroll box has no paint surface of its own on this platform: it shows its parent's
// colour behind its children (what the pattern painter leaves in ordinary windows).
#pragma once

#include "core/facade/paint_type.h"
#include "platform/vcl/panels.h"
#include "ui/widgets/qk_panel.h"

class TqkPaintFlowPanel : public TFlowPanel {
public:
    explicit TqkPaintFlowPanel(TComponent* AOwner);

    TqkPaintProc OnPaint;
    enumPaintPanelMuster Muster() const { return fMuster; }
    void SetMuster(enumPaintPanelMuster Value);
    void SetThemaMusterID(enumThemaMusterID id);
    enumThemaMusterID GetThemaMusterID() const { return ThemaMusterID; }

    // Height := the lowest bottom edge of the counted children (0 when none counts).
    void SetAutoHeight() { SetHeight(AutoHeight()); }
    Integer AutoHeight();
    // The summed widths of the counted children, plus the safety distance when above 0.
    Integer getMaxWidth();
    // The number of distinct rows of the counted children, at most 3.
    Integer AnzahlZeilen();
    // The width the children need in two rows: the wider half plus the safety distance.
    Integer getHalbeBreite();
    // Sizes the bar's buttons (only inside a page switcher bar; runs on every resize).
    void AnpassungBtns();
    // Sets the width; the right-hand group (pos 2) then shrinks to its buttons plus 10 pixels,
    // keeping its right edge.
    void SetWidthOrMargins(Integer w, Byte pos);
    void ZeichneNeu();

    // Pixels added to measured widths.
    Integer sicherheitsabstand = 0;
    TNotifyEvent OnZeichneNeu;

protected:
    void Paint() override;

private:
    enumPaintPanelMuster fMuster = ePaintPNone;
    enumThemaMusterID ThemaMusterID = eThemaMusterIDNone;
};

class TqkPaintScrollBox : public TScrollBox {
public:
    explicit TqkPaintScrollBox(TComponent* AOwner);

    TNotifyEvent OnScrollVert;
    TNotifyEvent OnScrollHorz;
    enumPaintPanelMuster Muster() const { return fMuster; }
    void SetMuster(enumPaintPanelMuster Value);
    void SetThemaMusterID(enumThemaMusterID id);
    enumThemaMusterID GetThemaMusterID() const { return ThemaMusterID; }
    // The shared wheel scrolling of scroll boxes, then every painted child redrawn.
    void ScrollBoxMouseWheel(TObject* Sender, TShiftState Shift, Integer WheelDelta, TPoint MousePos, bool& Handled);
    // Repaints the box and every painted child at once.
    void ZeichneAlleNeu();

    Integer althpos = 0;
    Integer altvpos = 0;

protected:
    void WndProc(TMessage& Message) override;

private:
    enumPaintPanelMuster fMuster = ePaintPNone;
    enumThemaMusterID ThemaMusterID = eThemaMusterIDNone;
};
