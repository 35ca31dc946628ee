// The one routine that paints a chart record: bars (or, on request, lines) per band, per mode,
// over time or per recurring period, with title, axes, value scale, legend and labels, onto any
// canvas at any size and offset (the picture on screen, the animation steps, the live drawing
// during an evaluation and the printer). It records the rectangle and caption of every bar and
// point for the hover. UI thread only.
#pragma once

#include "core/facade/paint_type.h"
#include "platform/rtl/types.h"
#include "statistics/stat_diagramm_daten.h"

class TCanvas;
class TControl;
class TImage;
class TqkForm;

// Where a chart is drawn: the window's layout and page, for scaling and the themed background.
struct TDiagrammUmgebung {
    bool neu = false;            // the new layout
    bool uebersicht = false;     // the window's overview tab is the active page
    TqkForm* form = nullptr;     // the statistics window (scaling, fonts); none: unscaled
    TControl* bild = nullptr;    // the chart's picture (themed background, bitmap resolution)
    enumThemaMusterID muster = eThemaMusterIDNone;
    enumsetStatTyp fensterStatWas = 0;  // the window's kinds (titles of the new-entity charts)
};

// Paints R; true when it was empty (leer) or had a value scale, false with nothing to show.
bool ZeichneDiagrammGUI(TStatDiagrammRec& R, const TStatControlDiagrammFkt& fkt, TCanvas& canvas, Integer width,
                        Integer height, Integer left, Integer top, bool leer, double faktor,
                        const TDiagrammUmgebung& u);
// The scale step and number of grid lines of a largest value (new layout: by its size).
void DiagrammSkala(Integer geswert, bool neu, Integer& schritt, Integer& linien);
// The background of the chart (new layout: with the night scheme's teal replaced).
TColor DiagrammHintergrund(bool neu, bool uebersicht);
// Transparent rounded corners of the picture (five pixels of RGB 243, 242, 241 per corner).
void EckenTransparent(TImage* bild);
inline constexpr TColor kDiagrammEckenFarbe = 0x00F1F2F3;  // RGB 243, 242, 241
