// TqkPaintDBCtrlGrid: the panel grid of the record lists' data-list view. Its empty room shows
// the pattern painter's page background instead of the plain grid colour, the record panel under
// the mouse is outlined, an empty list shows a centred notice, the panels an owner painted
// highlighted are remembered so that they can be repainted when the mouse moves on, and keys
// typed in it reach its OnKeyDown (through its painted panel, as child keys).
#pragma once

#include "core/facade/paint_type.h"
#include "platform/vcl/dbcgrids.h"

#include <array>
#include <functional>

using PDBCtrlGridDrawUeberschriftProc = std::function<void()>;

class TqkPaintDBCtrlGrid : public TDBCtrlGrid {
public:
    explicit TqkPaintDBCtrlGrid(TComponent* AOwner);

    enumPaintPanelMuster Muster() const { return fMuster; }
    void SetMuster(enumPaintPanelMuster Value);
    void SetThemaMusterID(enumThemaMusterID id);
    enumThemaMusterID GetThemaMusterID() const { return ThemaMusterID; }

    // Remembers a panel the owner painted highlighted (at most ten).
    void AddDrawIndex(Integer aindex);
    void LoescheDrawindexe();
    bool DrawIndexeVorhanden();
    // The mouse is over a record panel other than the one outlined at the last paint.
    bool CanDrawZeileUnterMouse(Integer x, Integer y);
    // Repaints the remembered panels and the outlined one, so that the next paint outlines the
    // panel under the mouse.
    void DrawZeileUnterMouse(Integer x, Integer y);
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    // A key typed in a control of the grid (CM_CHILDKEY): to OnKeyDown, and no further.
    void CMChildKey(TMessage& m);

    bool ignorieredrawindex = false;
    // Each remembered panel as its index + 1; 0 is a free slot.
    std::array<Integer, 10> drawindex{};
    Integer hotindex = -1;
    PDBCtrlGridDrawUeberschriftProc OnDrawueberschrift;
    TObject* BrowDBListeCtrl = nullptr;

    Integer AltFocusPanel() const { return altFocusPanel; }

protected:
    void Paint() override;
    void PaintBackground(TCanvas& Canvas) override;

private:
    bool MusterMalen() const;
    bool Leer() const;
    void LeerText(TCanvas& cv);
    // The record panels the mouse is over (edges included), in index order.
    std::vector<Integer> PanelsUnterMaus() const;
    void MaleMuster(TCanvas& cv, const TRect& r);

    Integer altFocusPanel = -1;
    TRect altR{};
    enumPaintPanelMuster fMuster = ePaintPNone;
    enumThemaMusterID ThemaMusterID = eThemaMusterIDNone;
};

// The pattern painter for a rectangle of a control (the painted panels' painter); until it is
// filled, or when it answers false, the room is filled in the control's colour.
struct TqkMusterMalerDienste {
    std::function<bool(enumPaintPanelMuster m, enumThemaMusterID t, TControl* c, TCanvas& cv, const TRect& r)> Paint;
};
TqkMusterMalerDienste& QkMusterMaler();
