// TFlagge: the flag of a DXCC entity on a map, taken from the picture store by ADIF number, still
// or waving. A frame bends the flag by two travelling sine waves, shades it along the slopes and
// lays it over the map background under the control; frames are computed at three times the
// control's size in fixed pixel arrays and reduced with half-tone stretching.
#pragma once

#include "platform/gfx/graphics.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"

#include <functional>
#include <memory>
#include <vector>

// What the flag reads of the map it lies on (the map engine implements it).
class IFlaggeKarte {
public:
    virtual ~IFlaggeKarte() = default;
    virtual bool zeigeflagge() const = 0;       // the map shows flags
    virtual bool hatDxFlagge() const = 0;       // the map has its own flag control
    virtual TControl* OwnerPanel() const = 0;   // the panel that holds the map
    virtual bool stopflaggen() const = 0;       // flag animation paused
    virtual bool czeichneDL() const = 0;        // the German map is drawn
    virtual bool czeichneFlaggend() const = 0;  // map flags are drawn
    virtual TImage* _GetKarteImage() const = 0; // may be none
    virtual TComponent* GetOwner() const = 0;   // none while the map has none
};

// The flag pictures of the picture store (a picture-store object of the flag kind).
class IFlaggeBilder {
public:
    virtual ~IFlaggeBilder() = default;
    // The entity of the current picture (0 for none).
    virtual Integer ADIF() const = 0;
    // Positions on the first picture of the entity.
    virtual bool FindeMitADIF(Integer adif) = 0;
    // Loads the current picture into the bitmap and sizes the bitmap to it.
    virtual bool LadeInBMP(TBitmap& bmp) = 0;
};

// The flag picture object comes from QSL cards and pictures (ui/reftables/flaggen_rolle.h).

namespace kv::detail {
// rnd: to the nearest integer, a half to the even neighbour.
Integer FlaggeRnd(double x);
// A period of n frames at the timer interval (stretched when the interval is below 150 ms).
Integer FlaggePeriode(Integer n, Cardinal intervallMs);
// The wave margin of a still flag h pixels high.
Integer FlaggeRand(Integer h);
// The slant of a new wave set from a random number 0..13.
Integer FlaggeVersatz(Integer n);
}  // namespace kv::detail

class TFlagge : public TImage {
public:
    static constexpr Integer kSpalten = 1622;
    static constexpr Integer kZeilen = 636;

    explicit TFlagge(TComponent* AOwner);
    ~TFlagge() override;

    // Creates the control on the panel (hidden) and its still picture; a QSO-entry flag is
    // captured at scale 3.
    void Init(TWinControl* parent, IFlaggeKarte* karte, bool mitSchatten, bool LEFlagge, TPopupMenu* menue);
    // Shows the flag of the entity at (x, y), or by the placement rule for x = y = -1; ADIF -1
    // shows the last entity again.
    void loadADIF(Integer x, Integer y, Integer adif);
    void reload(Integer adif);
    // One timer step of drawing.
    void Show();
    void EnableFlaggeTimer(bool an);
    bool IsEnabled() const;
    // One tick of the timer (what its event runs).
    void TimerStep();
    // One frame of the waving flag.
    void Frame();

    // --- state
    std::unique_ptr<TBitmap> tempbmp;
    Integer FHoehe = 0, FBreite = 0;
    Integer GesamterZeitDurchgang = 0;
    bool mitSchatten = false;
    bool InFlagge = false;
    Integer wellenrandoben = 4, wellenrandunten = 4;
    Integer randschatten = 6;
    bool animiert = false;
    TTimer* FTimer = nullptr;
    float sgrenze_verschlucken = 0;
    Integer iadifnr = 0;
    Integer ASkal = 1;
    bool LEFlagge = false;
    IFlaggeKarte* ownerkarte = nullptr;
    TPopupMenu* flaggemenue = nullptr;
    std::unique_ptr<IFlaggeBilder> dbf;
    TImage* flaggeimage = nullptr;
    bool zentriert = false;

    struct TFl {
        std::vector<TColor> F, Untergrund, temppixels;
        std::vector<float> colorfaktor;
        std::vector<double> wellenversatz;
        std::vector<bool> gezeichnet;
        std::vector<Integer> maxrealspalten;
        bool untergrundgeladen = false;
        Integer AlteZeitDehnungZeile1 = 0, AlteZeitDehnungZeile2 = 0, AlteXDehnungZeile1 = 0, AlteXDehnungZeile2 = 0;
        Integer AlterZeitdurchgangZeile = 0, AktuellerZeitdurchgangZeile = 0;
        Integer AktuelleZeitDehnungZeile1 = 0, AktuelleZeitDehnungZeile2 = 0, AktuelleXDehnungZeile1 = 0,
                AktuelleXDehnungZeile2 = 0;
        Integer NeustartZeitdurchgangZeile = 0, LetzterZeitdurchgangZeile = 0;
        Integer AktuellerSpaltenversatz = 0, AlterSpaltenVersatz = 0;
        // Index of column c (1-based), row r (1-based).
        static size_t I(Integer c, Integer r) { return size_t(c - 1) * kZeilen + size_t(r - 1); }
    } Fl;

    // The random numbers of the waves (R(n): 0..n-1); tests put in their own.
    std::function<Integer(Integer n)> Zufall;
    // The area a frame covers (columns, rows) as the last frame computed it.
    Integer letzteSpalten = 0, letzteZeilen = 0;

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

private:
    double Skal(double x) const;
    Integer T(Integer n) const { return kv::detail::FlaggePeriode(n, FTimer ? FTimer->Interval() : 143); }
    Integer R(Integer n) { return n <= 0 ? 0 : (Zufall ? Zufall(n) : std::rand() % n); }
    TPoint Platz(Integer x, Integer y, Integer w, Integer h) const;
    void NeueWellen(bool start, Integer s);
    void Platzhalter(TBitmap& b, Integer w, Integer h);
    void ErfasseF();
    void ErfasseUntergrund();
    TColor Schattiere(TColor c, Integer col, Integer r, double l);
    // The extent of the captured picture F (columns, rows).
    Integer fBreite_ = 0, fHoehe_ = 0;
};
