// The program's panels: TqkPanel (a panel with its own shadow switches), TqkMousePanel (with mouse
// enter and leave events) and the painted panel TqkPaintPanel, whose face the pattern painter draws
// by its pattern and topic.
#pragma once

#include "core/facade/paint_type.h"
#include "core/settings/setup_layout.h"
#include "platform/vcl/extctrls.h"

#include <functional>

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

class TqkPanel : public TPanel {
public:
    explicit TqkPanel(TComponent* AOwner) : TPanel(AOwner) {}
    virtual void ZeigeSchatten() {}
    virtual void VersteckeSchatten() {}
    // The plain panel face.
    void PaintPanelFlach() { TPanel::Paint(); }
};

class TqkMousePanel : public TqkPanel {
public:
    using TqkPanel::TqkPanel;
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
    void ZeichneNeu();
    void ForceOnResize();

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
