// The program's panels: TqkPanel (border and bevel colours, drop shadow, animated pop-up),
// TqkMousePanel (with mouse enter and leave events), TqkTransPanel (shows what lies behind it) and
// the painted panel TqkPaintPanel, whose face the pattern painter draws by its pattern and topic.
#pragma once

#include "core/facade/paint_type.h"
#include "core/settings/setup_layout.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/image_controls.h"

#include <functional>
#include <memory>

// Colour numbers of the layout settings' colour table.
enum enumFarbNr : Byte {
    eFarbNrNone,
    eFarbNrAllg,
    eFarbNrQSO,
    eFarbNrLogCheck,
    eFarbNrStatistik,
    eFarbNrKarten,
    eFarbNrZARador,
    eFarbNrSat,
    eFarbNrQSL,
    eFarbNrLexikon,
    eFarbNrKalender,
    eFarbNrAktiv,
    eFarbNrWeitere,
};

// The side an animated pop-up panel opened on.
enum enumAnimRichtung : Byte {
    eAnimRichtungNachLinks,
    eAnimRichtungNachOben,
    eAnimRichtungNachRechts,
    eAnimRichtungNachUnten,
};

class TqkShadowWindow;

// The program's standard panel: a panel with a single-colour border, its own bevel colours, a drop
// shadow to its right and below it, and an animated pop-up opening next to another control.
class TqkPanel : public TPanel {
public:
    explicit TqkPanel(TComponent* AOwner);
    ~TqkPanel() override;

    // 0: the standard frame. Another colour switches the bevels off and frames the panel in it.
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value);
    TColor LightColor() const { return FLightColor; }
    void SetLightColor(TColor Value);
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor Value);
    bool Shadow() const { return FShadow; }
    void SetShadow(bool Value);
    virtual void ShowShadow();
    virtual void HideShadow();
    // Whether drop shadows are wanted (this platform has no system switch for them: the panel's
    // own Shadow setting answers).
    bool ShadowAvailable();
    // Positions, sizes and fonts of the panel and its controls times M/D.
    void ChangeScale_(Integer M, Integer D);

    // Opens the panel as a pop-up beside DockControl on the side asked for, or on another side
    // when that one lacks the room of MinBreite × MinHoehe (design units); slides it in.
    void AnimOpen(enumAnimRichtung eRichtung, TControl* DockControl);
    // Slides the panel out towards where it came from and hides it.
    void AnimClose();
    void SetMinHoeheBreite(Integer h, Integer b) {
        MinHoehe = h;
        MinBreite = b;
    }

    enumAnimRichtung animRichtung = eAnimRichtungNachLinks;
    Integer MinHoehe = 250;
    Integer MinBreite = 300;

    TqkShadowWindow* RShadow() const { return FRShadow; }
    TqkShadowWindow* BShadow() const { return FBShadow; }
    // The panel face as TqkPanel paints it.
    void PaintPanelFlach() { TqkPanel::Paint(); }

protected:
    void Paint() override;

private:
    void CMVisibleChanged(TMessage& m);
    TColor FBorderColor = 0;
    TColor FLightColor = clBtnHighlight;
    TColor FShadowColor = clBtnShadow;
    TqkShadowWindow* FRShadow = nullptr;
    TqkShadowWindow* FBShadow = nullptr;
    bool FShadow = false;
};

// A panel with mouse enter and leave events (OnMouseEnter, OnMouseLeave), raised only while the
// panel is enabled.
class TqkMousePanel : public TqkPanel {
public:
    explicit TqkMousePanel(TComponent* AOwner);
};

// A panel that shows what lies behind it: the face of its parent under it, copied when the panel
// is first erased and again after every move or resize.
class TqkTransPanel : public TqkPanel {
public:
    explicit TqkTransPanel(TComponent* AOwner);
    ~TqkTransPanel() override;
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    // The copy behind the panel; none before the first erase.
    TBitmap* Background() const { return FBackground.get(); }

protected:
    void Paint() override;

private:
    void WMEraseBkgnd(TMessage& m);
    std::unique_ptr<TBitmap> FBackground;
};

using TqkPaintProc = std::function<void()>;

class TqkPaintPanel : public TqkMousePanel {
public:
    explicit TqkPaintPanel(TComponent* AOwner);

    TqkPaintProc OnPaint;
    enumPaintPanelMuster Muster() const { return fMuster; }
    virtual void SetMuster(enumPaintPanelMuster Value);
    void SetMusterPrim(enumPaintPanelMuster m) { fMuster = m; }
    enumThemaMusterID GetThemaMusterID() const { return ThemaMusterID; }
    void SetThemaMusterID(enumThemaMusterID id, bool MitPaint);
    void SetListItemAktivFarbe(enumFarbNr FarbNr, bool keinschalter) {
        ListItemAktivFarbNr = FarbNr;
        ListItemAktivFarbNrKeinSchalter = keinschalter;
    }
    TCanvas& getCanvas() { return Canvas(); }
    HDC getCanvasHandle() { return Canvas().Handle(); }
    void ZeichneNeu();
    void ForceOnResize();
    // Corner radius and frame width in pixels that the pattern painter uses for this panel.
    Integer RundungGezeichnet();
    Integer RahmenGezeichnet();
    ~TqkPaintPanel() override;

    // The panel's own 32-bit image: only the main window's background panel gets one (created by
    // the painter, owned by the panel's owner, lying inside the panel); freed with the panel.
    TImage32* ti32 = nullptr;

    bool forcewechsel = false;
    enumFarbNr ListItemAktivFarbNr = eFarbNrNone;
    bool ListItemAktivFarbNrKeinSchalter = false;
    bool RundungOhneRahmen = false;
    TColor SpezialUntergrundfarbe = 0;
    TColor SpezialFuellfarbe = 0;
    TColor SpezialRahmenfarbe = 0;
    Integer SpezialRahmenBreite = 0;
    bool SpezialLinksGlatt = false, SpezialRechtsGlatt = false;
    bool SpezialLinksUnsichtbar = false, SpezialRechtsUnsichtbar = false;
    bool SpezialRahmenfarbeNutzen = false;
    TNotifyEvent OnZeichneNeu;
    bool OhneFontcolor = false;
    bool Rundunggross = false;
    bool parentparentistImage32 = false;
    bool parentparentparentistImage32 = false;

protected:
    void Paint() override;

private:
    void CMChildKey(TMessage& m);
    enumPaintPanelMuster fMuster = ePaintPNone;
    enumThemaMusterID ThemaMusterID = eThemaMusterIDNone;
};
