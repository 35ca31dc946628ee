/*
 * Computes where the content block and the list, map and chart dashboards stand, in one or two
 * columns, from sizes alone and without touching a control.
 */
#include "statistics/statistik_einzel.h"

#include "statistics/statistik_karte_tab.h"

#include <algorithm>
#include <cmath>

TEinzelnLayout BerechneEinzelnLayout(const TEinzelnEingabe& e, const TEinzelnMasse& m) {
    TEinzelnLayout r;
    const Integer fw = e.flowBreite;
    const Integer halb = fw / 2;
    const Integer n = 1 + Integer(e.liste) + Integer(e.karte) + Integer(e.diagramm);
    // With the default lengths a flow of 900 gives a column of 500, and one of 1600 gives
    // min(1000, 800) = 800.
    Integer w = fw < m.spalte ? std::min(m.schmal, fw) : std::min(m.spalte, halb);
    Integer h = Integer(std::lround(double(w - m.kartenrand) / kKarteSeitenverhaeltnis)) + m.kartenrand;
    if (e.scrollHoehe < h) {
        // A low box: the dashboards keep the map's aspect by shrinking in width too.
        h = e.scrollHoehe;
        w = Integer(std::lround(h * kKarteSeitenverhaeltnis));
    }
    r.w = w;
    r.h = h;
    Integer c = e.inhaltHoehe;
    // Shrinking for a low box can make room for two columns in a narrow flow: at 900 wide, a
    // column of 400 fits into the half of 450.
    r.zweiSpalten = halb >= w && n > 1;
    const Integer links = (halb - w) / 2;
    const Integer rechts = halb + (halb - w) / 2;
    const Integer mitte = (fw - w) / 2;
    if (r.zweiSpalten) {
        // Without a list the block matches the dashboard beside it. With one it keeps its own
        // height and the map follows below it.
        if (!e.liste) c = h;
        r.inhalt = Bounds(links, 0, w, c);
    } else {
        r.inhalt = Bounds(mitte, 0, w, c);
    }
    Integer y = c;
    if (e.liste) {
        if (r.zweiSpalten) {
            r.liste = Bounds(rechts, 0, w, std::min(h, e.panelEinzelnHoehe - m.rand));
        } else {
            r.liste = Bounds(mitte, y, w, h);
            y += h;
        }
    }
    if (e.karte) {
        if (!r.zweiSpalten) {
            r.karte = Bounds(mitte, y, w, h);
            y += h;
        } else if (e.liste) {
            r.karte = Bounds(links, y, w, h);
            y += h;
        } else {
            r.karte = Bounds(rechts, 0, w, h);
        }
    }
    if (e.diagramm) {
        if (!r.zweiSpalten) r.diagramm = Bounds(mitte, y, w, h);
        else if (e.liste || e.karte) r.diagramm = Bounds(links, y, w, h);
        else r.diagramm = Bounds(rechts, 0, w, h);
    }
    Integer f = std::max(r.inhalt.Height(), e.scrollHoehe);
    for (const TRect* d : {&r.liste, &r.karte, &r.diagramm})
        if (!d->IsEmpty()) f = std::max(f, d->Bottom);
    r.flowHoehe = f;
    // The list can be stretched only now that the flow's height is known: flow 1400, panel 900 and
    // gap 20 put its bottom at 880.
    if (e.liste && r.zweiSpalten)
        r.liste.Bottom = r.liste.Top + std::min(f, e.panelEinzelnHoehe) - r.liste.Top - m.rand;
    return r;
}
