// The map engine and the map panel as the entry's map pane reaches them, and the grayline geometry
// of the day/night shading; the maps' role (le_karten_rolle.h) makes the panels.
#pragma once

#include "platform/gfx/bitmap32.h"
#include "platform/rtl/types.h"
#include "tables/prefix/prefix_record.h"

#include <array>
#include <functional>
#include <memory>

class TdbProject;
class TControl;
class TForm;
class TLogEingabeAM;
class TWinControl;

// The map geometry the day/night shading needs: the visible extent in degrees, the picture size
// in pixels, the view and the moment drawn.
struct TGrayLineRec {
    double LaengeLinks = 0, LaengeRechts = 0;  // degrees east, −180 to 180
    double BreiteOben = 0, BreiteUnten = 0;    // degrees north
    Integer Breite = 0, Hoehe = 0;             // pixels
    Integer Darstellungsart = 0;               // 0 rectangular, 1 globe, 2 azimuthal
    Integer Reserve = 0;
    double Zeitpunkt = 0;  // TDateTime (UTC)
};
static_assert(sizeof(TGrayLineRec) == 56, "the stored grayline record is 56 bytes");

// Where a map panel sits.
enum enumKarteWo : Byte { eKarteWo_LEKlein = 1, eKarteWo_LE = 2 };

// The engine object of a map panel (TKarteAllBasis as the entry reaches it).
class TLEKarteEngine {
public:
    virtual ~TLEKarteEngine() = default;
    // One zoom step in or out around the point; (−1, −1) is the centre. Redraws.
    virtual void ZoomPlusMinus(bool plus, Integer x, Integer y) = 0;
    virtual void resetzoomfaktor() = 0;
    virtual void MoveLeft(Integer schritt) = 0;
    virtual void MoveTop(Integer schritt) = 0;
    virtual void MoveBottom(Integer schritt) = 0;
    virtual void MoveRight(Integer schritt) = 0;
    virtual void MoveLeftmore() = 0;
    virtual void MoveTopmore() = 0;
    virtual void MoveBottommore() = 0;
    virtual void MoveRightmore() = 0;
    virtual void EnablePositionTimer(bool an) = 0;
    virtual void EnableTimerResize(bool an) = 0;
    virtual bool TimerResizeEnabled() const = 0;
    virtual Integer GetDarstellungsart() const = 0;
    // Water transparency and pattern before a drawing.
    virtual void setWassertransparent(bool erlaubt, bool MitMuster, bool MitUG) = 0;
    virtual void EingabeFlagge(Integer art) = 0;
    // The interactive mouse handling on the map picture (left button).
    virtual void KarteMouseDownInteraktiv(Integer x, Integer y) = 0;
    virtual void ExecuteShapeZoom(Integer x, Integer y) = 0;
    // Enables the move buttons (left, right, top, bottom, then the four page moves) by the part
    // of the map that is visible.
    virtual void resetMoveButtons_alt(const std::array<TControl*, 8>& knoepfe) = 0;
    virtual TGrayLineRec getGrayLineRec() const = 0;
    // The picture of the last drawing without shading; none before the first.
    virtual const TBitmap32* tempbitmapA32() const = 0;
    // Fields of the engine the entry writes or reads.
    Byte b_zoomlinse = 0;
    bool stopmousemove = false;
    bool keinCheckMessages = false;
    bool czeichneDL = false;
};

// A map panel of the entry (TqkKarte).
class TLEKartenPanel {
public:
    virtual ~TLEKartenPanel() = default;
    virtual TWinControl* Control() = 0;
    virtual void InitKarte(enumKarteWo wo, TForm* owner, TdbProject* logbuch) = 0;
    // The panel holds a map.
    virtual bool IstAssigned() const = 0;
    virtual TLEKarteEngine* Karte() = 0;
    virtual TPrefix& aktKartePrefix() = 0;
    virtual void SetCall(const String& s) = 0;
    virtual void SetLoc(const String& s) = 0;
    virtual void SetDXCC(const String& s) = 0;
    virtual void SetIOTA(const String& s) = 0;
    virtual void SetEigLoc(const String& s) = 0;
    virtual String GetLoc() const = 0;
    // Hands the prefix record to the engine and redraws for the values set.
    virtual void updateKarte(bool erzwingen, TdbProject* logbuch) = 0;
    virtual void zeichneKarte() = 0;
    virtual void ResizeKarte() = 0;
    virtual void ReinitMenue() = 0;
    virtual void EntferneKarte() = 0;
    virtual void WebBrowserDetailsAnAus(bool ein) = 0;
    // The bitmap of the map's picture control and its repaint; none without a picture control.
    virtual TBitmap32* Bild() = 0;
    virtual void BildNeuZeichnen() = 0;
    // Events before and after each drawing and after each update.
    std::function<void()> OnPreZeichne, OnPostZeichne, OnPostUpdate;
};

