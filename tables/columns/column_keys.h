// Sort keys of a logbook's column list: keys 1 to 4 are fixed, every column with a key length
// has a key, numbered from 5 in list order.
#pragma once

#include "platform/rtl/types.h"

#include <functional>
#include <vector>

// The parts of a column-list entry (position = index + 1) that the keys depend on.
struct TSpaltenSchluessel {
    Byte Wert = 0;
    Byte keylen = 0;
};
using TSpaltenSchluesselListe = std::vector<TSpaltenSchluessel>;

// Position (from 1) of the column whose Wert is `GlobCNr`; 0 when there is none.
int GlobCNr2InternindexIn(const TSpaltenSchluesselListe& l, int GlobCNr);
// Key length of that column; 0 when the column is not in the list.
Byte getKeyLenIn(const TSpaltenSchluesselListe& l, int GlobCNr);
// Wert of the keyed column with key number `key`; 1 when there is none.
int KeyNr2GlobCNrIn(const TSpaltenSchluesselListe& l, int key);
// Key number of a column (4 plus its place among the keyed columns); -1 when it has no key.
int GlobCNr2KeyNr_neuIn(const TSpaltenSchluesselListe& l, int GlobCNr);

// Caption of a column number, with the flags the caller's operation asks for.
using TSpaltenCaption = std::function<String(int GlobCNr)>;

// Sort choice (0-based among keyed columns with a caption) of a column; -1 without key or caption.
int GlobCNr2SortListIndexIn(const TSpaltenSchluesselListe& l, const TSpaltenCaption& caption, int GlobCNr);
// Key number of a sort choice; `aktuell` false for logbooks that are not of the current generation.
int SortlistIndex2KeyNrIn(const TSpaltenSchluesselListe& l, const TSpaltenCaption& caption, int sortlistindex,
                          bool aktuell);
