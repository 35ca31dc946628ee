/*
 * Converts between column numbers, key numbers and sort choices by walking the column list from
 * the front, so a result holds only for the same list in the same order.
 */
#include "tables/columns/column_keys.h"

int GlobCNr2InternindexIn(const TSpaltenSchluesselListe& l, int GlobCNr) {
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i].Wert == GlobCNr) return static_cast<int>(i) + 1;
    return 0;
}

Byte getKeyLenIn(const TSpaltenSchluesselListe& l, int GlobCNr) {
    const int p = GlobCNr2InternindexIn(l, GlobCNr);
    return p > 0 ? l[static_cast<size_t>(p) - 1].keylen : Byte(0);
}

int KeyNr2GlobCNrIn(const TSpaltenSchluesselListe& l, int key) {
    int nr = 4;
    for (const auto& s : l) {
        if (s.keylen == 0) continue;
        if (++nr == key) return s.Wert;
    }
    // Keys below 5 match no column, as counting starts there, and end here too.
    return 1;
}

int GlobCNr2KeyNr_neuIn(const TSpaltenSchluesselListe& l, int GlobCNr) {
    int nr = 4;
    for (const auto& s : l) {
        if (s.keylen == 0) continue;
        ++nr;
        if (s.Wert == GlobCNr) return nr;
    }
    return -1;
}

int GlobCNr2SortListIndexIn(const TSpaltenSchluesselListe& l, const TSpaltenCaption& caption, int GlobCNr) {
    int wahl = 0;
    for (const auto& s : l) {
        if (s.keylen == 0) continue;
        const bool mitCaption = caption && !caption(s.Wert).empty();
        if (s.Wert == GlobCNr) return mitCaption ? wahl : -1;
        if (mitCaption) ++wahl;
    }
    return -1;
}

int SortlistIndex2KeyNrIn(const TSpaltenSchluesselListe& l, const TSpaltenCaption& caption, int sortlistindex,
                          bool aktuell) {
    if (sortlistindex < 0) return 0;
    // These logbooks use a fixed mapping: choices 0, 1, 2, 3, 4 give keys 1, 2, 4, 17, 5.
    if (!aktuell) return sortlistindex == 2 ? 4 : sortlistindex == 3 ? 17 : sortlistindex + 1;
    int key = 4, wahl = 0;
    for (const auto& s : l) {
        if (s.keylen == 0) continue;
        // The key advances for captionless columns too, the choice does not: with three keyed
        // columns, the second without caption, choice 1 gives key 7.
        ++key;
        if (!caption || caption(s.Wert).empty()) continue;
        if (wahl++ == sortlistindex) return key;
    }
    return 0;
}
