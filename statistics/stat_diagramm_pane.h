// The chart pane of the statistics window as the window's tabs reach it: the chart tab, the
// overview's dashboard that may hold the time chart, and the mouse routing over chart panels.
// The pane itself (TStatControlDiagrammCtrl) evaluates and draws the six charts; the window makes
// it on first use (InitDiagramm) and owns it. Everything runs on the UI thread.
#pragma once

#include "platform/rtl/types.h"

class TObject;

// The chart kinds, one byte, in this order.
enum enumDiagrammTyp : Byte {
    eDiagrammTypStart = 0,
    eDiagrammTypBand = 1,
    eDiagrammTypMode = 2,
    eDiagrammTypZeitAlle = 3,
    eDiagrammTypZeitNeu = 4,
    eDiagrammTypZeitKumm = 5,
    eDiagrammTypZeitraum = 6,
};

// Called on the UI thread only.
class IStatDiagrammPane {
public:
    virtual ~IStatDiagrammPane() = default;
    // Chart kind to chart panel number (new layout 1..6, classic layout always 1) and back.
    virtual Byte Diagrammtyp2Nr(enumDiagrammTyp dt) const = 0;
    virtual enumDiagrammTyp Nr2Diagrammtyp(Byte nr) const = 0;
    // Evaluates and draws one chart kind on the user's request.
    virtual void Auswertung(enumDiagrammTyp dt) = 0;
    // Draws chart nr (evaluating first when needed); true when drawn with a value scale.
    virtual bool GUI_Zeichne(Byte nr, bool mitberechnung, bool leer) = 0;
    // Fits chart nr's picture to its panel and redraws it when visible.
    virtual void GUI_Resize(Byte nr, bool leer) = 0;
    // Redraws every visible chart.
    virtual void ZeichneAlleDiagramme() = 0;
    // Every chart is evaluated again on its next drawing.
    virtual void DiagrammeReset() = 0;
    virtual void SetStopZeichnen(bool b) = 0;
    // The chart settings dialog (the sender tells whether a restriction notice called it).
    virtual void Einstellungen(TObject* sender) = 0;
    // The first chart shown as a picture file, and on the printer.
    virtual void ExportBild() = 0;
    virtual void Drucke() = 0;
    // Hover over chart nr at the picture position (x, y): the value hint.
    virtual void imgmousemove(Byte nr, Integer x, Integer y) = 0;
    // True while ZeichneAlleDiagramme runs (the window reports itself busy meanwhile).
    virtual bool InZeichnen() const = 0;
};
