// TqkSplitter: the program's splitter bar. It paints in the colours of the colour schemes; in
// pattern mode it shows its parent panel's paint pattern with a thin line in the middle and the
// plain bar while the mouse is over it; and it carries two grips, one on each neighbouring panel
// next to the bar, with which the user drags the bar.
#pragma once

#include "platform/vcl/extctrls.h"
#include "ui/widgets/qk_panel.h"

class TqkSplitter : public TSplitter {
public:
    explicit TqkSplitter(TComponent* AOwner);

    // Creates the grips (nothing when one exists) and places them.
    void ErstelleAnfasser();
    // Places the grips at the corners of their panels that touch the bar.
    void PositioniereAnfasser();
    void ZeigeAnfasser(bool b);
    void EntferneAnfasser();
    void MitMuster(bool b);
    bool HatMuster() const { return MitMuster_b; }
    // Starts the hover check; forms that hook the bar's mouse events call it from theirs.
    void DoOnMouseEnter(TObject* Sender);
    void DoOnMouseLeave(TObject* Sender);

    TqkTransPanel* p1 = nullptr;  // the grip on panel1
    TqkTransPanel* p2 = nullptr;  // the grip on panel2
    TPanel* panel1 = nullptr;     // the panel that fills the rest of the parent
    TPanel* panel2 = nullptr;     // the panel on the bar's own side
    TTimer* Timer = nullptr;      // the hover check
    bool MitMuster_b = false;
    bool Aktiv = false;           // the mouse is over the bar

    // Colours of the bar in the current scheme: bevel highlight and shadow, and the middle line
    // of the pattern mode.
    void Farben(TColor& hell, TColor& dunkel, TColor& linie);

protected:
    void Paint() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void HoverCheck();
    TImage* BildVon(TqkTransPanel* p) const;
    void AnfasserDown(TqkTransPanel* p, TImage* bild, TShiftState Shift, Integer X, Integer Y);
    void AnfasserMove(TImage* bild, TShiftState Shift, Integer X, Integer Y);
    void AnfasserUp(TImage* bild, TShiftState Shift, Integer X, Integer Y);

    // A drag started from a grip: the screen points of the press and of the bar's drag start.
    TImage* ziehBild_ = nullptr;
    TPoint ziehStart_;
    TPoint ziehPunkt_;
};
