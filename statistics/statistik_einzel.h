// The single-statistics tab of the statistics window in the new layout: where the content block
// and the list, map and chart dashboards stand in the scrolled flow. UI thread (pure geometry).
#pragma once

#include "platform/gfx/graphics.h"
#include "platform/rtl/types.h"

// The lengths of the layout, already in pixels (design units at scale 1).
struct TEinzelnMasse {
    Integer spalte = 1000;      // the widest column
    Integer schmal = 500;       // the column below a narrow flow
    Integer rand = 20;          // the gap around the list
    Integer kartenrand = 40;    // what a dashboard adds to its map's height
};

struct TEinzelnEingabe {
    Integer flowBreite = 0;
    Integer scrollHoehe = 0;          // height of the scroll box
    Integer panelEinzelnHoehe = 0;    // height of the tab's panel
    Integer inhaltHoehe = 0;          // the content block's own height (selection, result, DXCC choice)
    bool liste = false, karte = false, diagramm = false;
};

struct TEinzelnLayout {
    Integer w = 0, h = 0;   // column width and dashboard height
    bool zweiSpalten = false;
    TRect inhalt, liste, karte, diagramm;  // left, top, right, bottom; empty when not in use
    Integer flowHoehe = 0;
};

// The layout of the content block and the dashboards in use.
TEinzelnLayout BerechneEinzelnLayout(const TEinzelnEingabe& e, const TEinzelnMasse& m);
