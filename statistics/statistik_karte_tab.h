// The map tab of the statistics window: the map engine as the window's maps use it, the maps'
// role (made by the map module), the rules of the map dashboard (which maps, in which order and
// size, their marker scale and area) and the export and print of the world map. Everything runs on
// the UI thread.
#pragma once

#include "foundation/rollen.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/types.h"
#include "tables/small/statistik_typen.h"

#include <functional>
#include <memory>
#include <vector>

class IStatistikKarte;
class TImage;
class TqkForm;
class TWinControl;

// The areas the map engine can limit a map to.
enum enumKarteLandabgrenzung : Byte {
    eKarteLandabgrenzungKeine,
    eKarteLandabgrenzungwelt,
    eKarteLandabgrenzungEU,
    eKarteLandabgrenzungAS,
    eKarteLandabgrenzungAF,
    eKarteLandabgrenzungSA,
    eKarteLandabgrenzungNA,
    eKarteLandabgrenzungOC,
    eKarteLandabgrenzungAN,
    eKarteLandabgrenzungDLaufWelt,
    eKarteLandabgrenzung500,
    eKarteLandabgrenzung1000,
    eKarteLandabgrenzung3000,
    eKarteLandabgrenzung3500,
    eKarteLandabgrenzung6000,
    eKarteLandabgrenzung10000,
};

// One map of the statistics window (TKarteAllBasis as the window uses it). The engine makes its
// drawing panel inside the panel it was made for and its picture on that panel; the window moves
// the drawing panel between the map's cell and the enlarged-map panel. Called on the UI thread.
class IStatKarteEngine {
public:
    virtual ~IStatKarteEngine() = default;
    // Drawing of this map is to stop (set when the window goes away).
    virtual bool StopZeichnen() const = 0;
    virtual void SetStopZeichnen(bool v) = 0;
    // The drawing rectangle inside the drawing panel.
    virtual void setKarteRect(Integer left, Integer top, Integer width, Integer height) = 0;
    virtual void resetzoomfaktor() = 0;
    // The area set last (eKarteLandabgrenzungKeine: none), set one, forget it.
    virtual enumKarteLandabgrenzung GetLandabgrenzungEingestellt() const = 0;
    virtual void SetLandabgrenzung(enumKarteLandabgrenzung b) = 0;
    virtual void ResetLandabgrenzungEingestellt() = 0;
    // The panel the map draws into, and the map picture on it.
    virtual TWinControl* OwnerPanel() = 0;
    virtual TImage* KarteImage() = 0;
    // Redraws the map.
    virtual void zeichnealle() = 0;
    // The map as the statistics report places the entries on it (none: the entries are only counted).
    virtual IStatistikKarte* StatistikKarte() = 0;
    // The operator zoomed or moved the map: the callback asks for a redraw.
    virtual void SetInteraktiv(bool an, std::function<void()> geaendert) = 0;
    // The map's hint: shown for a point (text, rectangle in the control's coordinates), hidden.
    virtual void SetHintCallbacks(std::function<void(TWinControl* c, const String& text, Integer x1, Integer y1,
                                                     Integer x2, Integer y2)> zeigen,
                                  std::function<void()> aus) = 0;
};

// The maps of the statistics window, provided by the map module. Called on the UI thread.
class IStatKarten {
public:
    virtual ~IStatKarten() = default;
    // A map whose drawing panel sits in panel (all margins 0), owned by the caller.
    virtual std::unique_ptr<IStatKarteEngine> ErzeugeKarte(TqkForm* fenster, TWinControl* panel) = 0;
    // Whether the maps are drawn (false: the maps stay empty pictures).
    virtual bool Zeichnet() const = 0;
    // The modal large map of the logbook: 1 locators, 2 DXCC entities.
    virtual void ZeigeKarteModal(Integer art) = 0;
};

// Without the map module: each map is an empty white picture on its drawing panel that keeps its
// rectangle and area; the large map says that its module is missing.
class TStatKartenNull final : public IStatKarten {
public:
    std::unique_ptr<IStatKarteEngine> ErzeugeKarte(TqkForm* fenster, TWinControl* panel) override;
    bool Zeichnet() const override { return false; }
    void ZeigeKarteModal(Integer art) override;
};

TRolle<IStatKarten>& StatKartenRolle();

// The aspect ratio (width : height) of the world map.
inline constexpr double kKarteSeitenverhaeltnis = 1.99415;

// Map number (1..6) and map kind: 1 world, 2 6000 km, 3 3000 km, 4 1000 km, 5 500 km,
// 6 10000 km; any other number is the world map, any other kind number 1.
enumStatKartetyp KarteNr2Typ(Integer nr);
Integer KarteTyp2NrWert(enumStatKartetyp kt);

// The map numbers a KarteDashboard setting shows, in the order "W", "7", "6", "3", "1", "5", each
// once; other characters are ignored; an empty setting shows the world map.
std::vector<Byte> KarteDashboardNummern(const String& einstellung);

// The size of one map cell of the map dashboard.
struct TKarteZellGroesse {
    Byte nr = 0;
    Integer breite = 0;
    Integer hoehe = 0;
};
// The cell sizes for the chosen maps in a map area of W × H, with the gap m and the width limit
// "wide" (both already scaled). Six maps are sized as five (the sixth like the other regional maps).
std::vector<TKarteZellGroesse> KarteDashboardGroessen(const std::vector<Byte>& nummern, Integer W, Integer H,
                                                      Integer m, Integer wide);

// The marker scale of map nr (1.0, 3.0, 6.0, 18.0, 30.0, 3.0), and the regional area of maps 2..6.
double KartePunktskal(Integer nr);
enumKarteLandabgrenzung KarteRegionalBereich(Integer nr);

// The area of map 1 for the statistic kind, first matching rule: with the new drawing (layout7) a
// DOK or LDK statistic: "DL" Germany in the world, else the continent of the entity (kontinent, ""
// when the entity is unknown); a county statistic North America; otherwise the Europe view of a
// locator statistic and WAE Europe, every other kind the world. false: no area (zoom reset).
bool KarteBereichWelt(enumsetStatTyp was, const String& dxcc, const std::function<String(const String&)>& kontinent,
                      bool layout7, enumKarteLandabgrenzung& bereich);

// --- export and print of the world map

enum enumBildFormat : Byte { eBildFormatJPEG, eBildFormatBMP, eBildFormatPNG };
// The file and format of an export from the save dialog's answer (filter 1 JPEG, 2 bitmap, 3 PNG):
// JPEG for a name ending in "jpg" or "jpeg" or the JPEG filter; PNG for a name ending in ".png" or
// the PNG filter; a bitmap otherwise. ".jpg", ".png" or ".bmp" is appended when the file name (not
// its folder) has no extension.
enumBildFormat ExportBildFormat(String& datei, Integer filter);

// A marker drawn on the classic map, relative to the map picture.
struct TKarteMarke {
    Integer left = 0, top = 0, width = 0, height = 0;
    TColor brush = 0, pen = 0;
};
// The export picture: the map with the markers as ellipses, "Korvane reg. " + call at (x, y) top
// left and the web address 5 from the top, 10 from the right, black on white in Arial.
std::unique_ptr<TBitmap> ErstelleExportBild(const TGraphic& karte, const std::vector<TKarteMarke>& marken,
                                            const String& call, const String& web, Integer x, Integer y,
                                            Integer schriftgroesse);
// Writes the picture in the format; raises EInvalidGraphic when it cannot be written.
void SchreibeExportBild(const TBitmap& bild, const String& datei, enumBildFormat format);
