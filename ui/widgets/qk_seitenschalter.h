// TqkSeitenschalterPanel: the button bar of module windows in the new layout. One strip at the top
// of a host panel holds the window's page and function buttons in three painted flow panels (left,
// middle, right, by Tag 1 to 3). When the window is too narrow the groups wrap into rows, the left
// and middle groups shrink to two rows when the right one would need too many, and the less
// important buttons of the right group move into the pop-up menu of a "mehr" button.
#pragma once

#include "platform/vcl/menus.h"
#include "ui/widgets/qk_flowpanel.h"
#include "ui/widgets/qk_panel.h"

class TqkBitBtn;
class TqkForm;

class TqkSeitenschalterPanel : public TqkPaintPanel {
public:
    explicit TqkSeitenschalterPanel(TComponent* AOwner);

    // Sets the bar up (once, after creation): its more level (0: no more menu; 1: only the
    // unimportant buttons go there; n > 1: every button not important once the right group needs
    // n rows), the bevel lines above and below it.
    void Init(TqkForm* ownerform, Integer ShowWeitereStufe, bool parentanpassen, TControl* bevel1, TControl* bevel2);
    // Lays out the three groups (also the bar's OnResize).
    void Update() override;
    // The height the bar needs.
    Integer getAutoheight();
    // Creates the more button in tpf, looking like abtn (nothing when it exists).
    void ErstelleBtnWeitere(TqkBitBtn* abtn, TqkPaintFlowPanel* tpf);

    TqkPaintFlowPanel* fpuntenlinks = nullptr;
    TqkPaintFlowPanel* fpuntenmitte = nullptr;
    TqkPaintFlowPanel* fpuntenrechts = nullptr;
    bool inflowpanelresize = false;
    TqkBitBtn* btnWeitere = nullptr;
    TPopupMenu* menueweitere = nullptr;
    bool parentanpassen = false;
    TControl* bevel1 = nullptr;
    TControl* bevel2 = nullptr;
    Integer ShowWeitereStufe = 0;
    TqkForm* ownerform = nullptr;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void GleicheHoehe();
    void FuelleMenueWeitere(TqkPaintFlowPanel* R);
    void FuelleMenueNachZeilen(TqkPaintFlowPanel* R);
    void NeuerMenuePunkt(TqkBitBtn* btn);
    void LeereOderErstelleMenue(TComponent* owner);
    void MenueMeasureItem(TObject* Sender, TCanvas* ACanvas, Integer& Width, Integer& Height);
    void MenueDrawItem(TObject* Sender, TCanvas* ACanvas, const TRect& ARect, bool Selected);
};
