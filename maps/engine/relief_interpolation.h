// The relief of the physical map: the flat colour bands the base map paints get short colour
// gradients at their boundaries, lightened or darkened so that slopes read as relief. One scan
// row by row and one column by column over an unchanged copy, each blending at every boundary
// between two runs of equal colour, and the two results averaged. UI thread (the map drawing).
#pragma once

#include "platform/gfx/bitmap32.h"
#include "platform/rtl/types.h"

#include <array>
#include <functional>

// What one run reads of the map's state.
struct TReliefLauf {
    // The conditions under which the relief is drawn at all: the full drawing stage (0), not the
    // azimuthal view, neither suppressed nor stopped by the interactive mouse, no high-contrast
    // layout, the physical base map without the political one.
    Integer ZeichneStufe = 0;
    bool Azimutal = false;
    bool Unterdrueckt = false;        // unterdrueckeinterpolation
    bool AbbruchInteraktiv = false;   // abbruchinteraktiv
    bool Kontrast = false;            // ToSetupLayout.Kontrast
    bool Physis = true;               // czeichnePhysis
    bool Politisch = false;           // czeichnePolitisch
    bool DLKarte = false;             // czeichneDL: the Germany map
    bool Sattransparent = false;
    bool IstSat = false;
    double Zoomfaktor = 1;            // d_zoomfaktor
    double MaxZoom = 1;               // GetMaxZoom
    double FontFaktorMonitor = 1;
    double Sathell = 0;               // d_sathell
    // Columns 0..19 of the active physical, Germany and political colour rows ($BBGGRR).
    std::array<TColor, 20> FarbenPhys{}, FarbenDL{}, FarbenPol{};
    // Asked before every 100th line of each pass: true when the drawing is to stop (the map then
    // keeps its flat bands).
    std::function<bool()> CheckMessages;
    // The drawing's stop flag, tested while the row pass walks a row.
    std::function<bool()> AbbruchZeichnen;
    // Trace lines of the layer.
    std::function<void(const String&)> Protokoll;
};

// Blends the band boundaries of `bild` in place. Answers false when nothing was to be done or a
// stop request ended it; the bitmap is then unchanged.
bool ReliefInterpolation(TBitmap32& bild, const TReliefLauf& lauf);

// Per channel the truncated mean; the top byte of the result is 0.
TColor32 MischeFarbe(TColor32 a, TColor32 b);
// Per channel trunc((1 − f)·a + f·b), then, when e ≠ 1, times e capped at 255; top byte 0.
TColor32 MischeFarbeHell(TColor32 a, TColor32 b, double f, double e);
