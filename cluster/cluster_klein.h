// The entry's small spot list: up to fifteen one-line labels under the entry fields into which the
// newest spots scroll as the parser stores them (newest at line MaxLabelLEKlein), with its colours,
// cursors and hints, and its waiting texts. One program-wide instance (oClusterKlein), made and
// freed by the module cluster.spots. Everything here runs on the UI thread.
#pragma once

#include "platform/gfx/graphics.h"
#include "platform/rtl/types.h"

#include <array>
#include <functional>

class TdbCluster;
struct TLEKleinCluster;
struct ToSetupCluster;

// The line of a spot: a DX spot as call (10), blank, frequency column (8), blank, the fifth column
// by `reihenfolge` (1 "hh:mm" of the spot time, 2 IOTA, else DXCC), 40 blanks and the mode letter;
// any other line as its text, "DX de …:" taken off.
String ClusterKleinZeile(const TdbCluster& t, Byte reihenfolge);
// The frequency column (8 characters) from a DX spot's text.
String ClusterKleinFrequenz(const String& s);
// The font colour of a spot's line (before the night schemes' 60 %) and whether it takes the hand
// cursor (a double click takes it into the log).
TColor ClusterKleinFarbe(const TdbCluster& t, const ToSetupCluster& c, bool& hand);

class TClusterKlein {
public:
    // Puts the spot of the table's current row into the list when it qualifies (Anzeige.LEKleinAlle,
    // LEKleinDX, LEKleinAlarm) and shows the list. Nothing while `ruht` (the link is paused or
    // closing) or without a table.
    void UpdateClusterKlein(TdbCluster* t, bool ruht);
    // Empties the list; with a source open (`quelleOffen`) the entry shows the waiting texts.
    void LoescheClusterKlein(bool quelleOffen);
    // The lines as the labels show them (1..15).
    const String& Text(int i) const { return text_[std::size_t(i)]; }
    TColor Farbe(int i) const { return farbe_[std::size_t(i)]; }
    bool Hand(int i) const { return hand_[std::size_t(i)]; }

    // The lines the entry's panel holds, 1 to 15; 0 is taken as 6. The entry sets it when its panel
    // is resized.
    Integer MaxLabelLEKlein = 0;

    // Where the list is shown: the small list of the QSO entry while it is active (none otherwise),
    // unless a caller sets another. `karte`: only while its card shows the small spot list.
    std::function<TLEKleinCluster*(bool karte)> Ziel;

private:
    void Zeige(TLEKleinCluster& k);
    std::array<String, 16> text_{};
    std::array<TColor, 16> farbe_{};
    std::array<bool, 16> hand_{};
};

extern TClusterKlein* oClusterKlein;
TClusterKlein& ClusterKlein();
