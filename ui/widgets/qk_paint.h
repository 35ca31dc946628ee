// TqkPaintFkt: the one painter behind every patterned control. Paint decides what a pattern means
// in the current colour scheme and layout and draws it: background patterns show the part of a
// window-sized page or start background that lies under the control (so nested panels look cut
// out of one picture), item patterns draw rounded rectangles with frame and caption, one pattern
// a line along the left edge. Besides: the page backgrounds a window keeps, the topic watermarks
// and the main window's start background.
#pragma once

#include "core/facade/paint_type.h"
#include "platform/gfx/bitmap32.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/image_controls.h"
#include "ui/widgets/qk_panel.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TqkForm;
class TBildressourcenForm;

// Shades of an area colour.
enum enumFarbNrBereich : Byte { eFarbNrBereichDunkel, eFarbNrBereichMittel, eFarbNrBereichHell };

// What the painter reads and writes of the main window besides its base form; the main window
// implements it next to the facade's main-window interface.
class IqkHauptwinHintergrund {
public:
    virtual ~IqkHauptwinHintergrund() = default;
    // The main window's background panel and its right-hand main panel (origin of the shared page
    // background); none when absent.
    virtual TqkPaintPanel* UntergrundPanel() = 0;
    virtual TWinControl* panelhauptrechts() = 0;
    // The current start photo and the second, faded picture of the older layout; none or empty
    // when there is none.
    virtual TBitmap32* tbfotos2() = 0;
    virtual TBitmap32* tbfotos3() = 0;
    // The photo's title and author labels (their sizes are read).
    virtual TControl* lFotoTitel() = 0;
    virtual TControl* lFotoAutor() = 0;
    // The start page shows the calendar (the start-page layout says so).
    virtual bool KalenderSichtbar() = 0;

    // Written by the start background: the upper and lower line, the edges of the drawn photo.
    Integer linieobentop = 0;
    Integer linieuntentop = 0;
    Integer imagefotos2left = 0;
    Integer imagefotos2right = 0;
    Integer imagefotos2bottom = 0;
    bool imagefotos2gezeichnet = false;
};

// What the painter needs of later parts; unset hooks answer as noted.
struct TqkPaintDienste {
    // ToLayoutBasis.eFarbNrFarbe; default: from the layout settings' colour table (the general
    // colour HintergrundStd_gc shaded 0.9 dark and 1.2 light).
    std::function<TColor(enumFarbNr nr, enumFarbNrBereich bereich)> eFarbNrFarbe;
};
TqkPaintDienste& QkPaintDienste();
TColor QkFarbNrFarbe(enumFarbNr nr, enumFarbNrBereich bereich);

class TqkPaintFkt {
public:
    TqkPaintFkt();
    ~TqkPaintFkt();
    TqkPaintFkt(const TqkPaintFkt&) = delete;
    TqkPaintFkt& operator=(const TqkPaintFkt&) = delete;

    // The background colour for which the built-in pictures were made (refreshed by Paint).
    TColor OrigHintergrund_gc = 0;
    TqkForm* HWin = nullptr;                 // the main window (refreshed by Paint)
    TBildressourcenForm* ResWin = nullptr;   // the picture set of the layout (refreshed by Paint)
    // Watermark cache by row colour number.
    std::array<std::unique_ptr<TBitmap>, 11> tbtempmuster;
    std::array<TColor, 11> tbtempmusterColor{};
    std::array<enumThemaMusterID, 11> tbtempmusterID{};
    // Replacement watermark pictures from the temporary folder, loaded on first need.
    std::unique_ptr<TImage> testimghell, testimgdunkel;
    // A replacement file that could not be read is not read again.
    bool testimghellDefekt = false, testimgdunkelDefekt = false;
    bool forcewechselThemaMuster = false;

    // Draws the pattern (and watermark) for tw on the canvas or, without one, on the device
    // context, into destausschnitt or the whole control, shifted by (dx, dy). True when the face is
    // painted; false tells the caller to paint the control its ordinary way.
    bool Paint(enumPaintPanelMuster Muster, enumThemaMusterID ThemaMusterID, TControl* tw, TCanvas* twcanvas, HDC twdc,
               const TRect* destausschnitt, Integer destverschiebungx, Integer destverschiebungy);
    // A painted panel's face, drawn in a work bitmap of its size and then onto its canvas.
    bool PaintPanel(TqkPaintPanel* p, TCanvas& canvas);

    // --- rounded items and frames
    static void BerechneRundungRahmen(Integer& rundung, Integer& rahmen, TPanel* tp, enumPaintPanelMuster Muster);
    void ZeichneItem(TControl* tw, TCanvas& canvas, enumPaintPanelMuster Muster);

    // --- page backgrounds
    void ZeichneSeitenbildNeu(TControl* tw, enumPaintPanelMuster Muster, enumThemaMusterID ThemaMusterID,
                              TImage* bild, bool common, TqkForm* referenz);
    void ErstelleTbUntergrundHauptwin(TControl* tw, enumPaintPanelMuster Muster, TqkForm* referenz);
    void UebertrageThemaMusterAufHauptwin(TControl* tw, enumThemaMusterID id);
    TBitmap* ZeichneExternSeitenbild(TControl* tw, TqkForm* W, enumPaintPanelMuster Muster, enumThemaMusterID id,
                                     TImage* bild);

    // --- theme patterns
    TImage* GetThemaMusterBild(enumThemaMusterID id, TColor col);
    bool ThemaMusterSeitenverhaeltnis() const { return true; }
    void PaintThemaMuster(TWinControl* tw, TCanvas* twcanvas, HDC twdc, const TRect* destausschnitt,
                          Integer destverschiebungx, Integer destverschiebungy, enumThemaMusterID musterid, Byte colornr);

    // --- the main window's start background
    void ZeichneKVHauptwinNeu(TqkPaintPanel* tw);

    // --- rectangles
    void BerechneRechtecke(TControl* tw, TRect& source, TRect& dest, bool mainwindow, TWinControl* referenz,
                           const TRect* destausschnitt, Integer dx, Integer dy);
    void KopiereRechteck(TCanvas* canvas, HDC dc, const TRect& dest, TCanvas& quelle, const TRect& source);
    void KopiereBitmap(TCanvas* canvas, HDC dc, const TRect& dest, TBitmap* bmp, const TRect& source);

    // The main window's parts the painter uses (none without a main window).
    IqkHauptwinHintergrund* Hauptwin();

private:
    void Linkslinie(TControl* tw, TCanvas& canvas);
    void Eckenglaettung(TControl* tw, TCanvas& canvas, const TRect& dest, enumPaintPanelMuster Muster, TqkForm* ref,
                        const TRect& source);
    void SetzeGrundwerte();
    // The overlay picture stretched to a size, kept for the next background of that size.
    const TBitmap* Ueberlagerung(TImage* bild, Integer w, Integer h);
    struct UeberlagerungsCache {
        const TGraphic* quelle = nullptr;
        Integer w = 0, h = 0;
        std::unique_ptr<TBitmap> bild;
    };
    std::vector<UeberlagerungsCache> ueberlagerung_;  // the last few, newest last
    std::unique_ptr<TBitmap> arbeit_;  // work bitmap of PaintPanel
    bool arbeitBelegt_ = false;
};

// The one painter; created by the widget library's start, freed at its end.
extern TqkPaintFkt* oPaintFkt;
TqkPaintFkt& PaintFkt();
