// The band list of the band picker: one item per band, the name right-aligned in six characters,
// the band limits of the configured region and, for a class-N own call ("DN9"), a " *" on the
// bands that class may not use.
#pragma once

#include "platform/rtl/classes.h"

class TAuswahlBandFkt {
public:
    // Appends the band items to `liste`.
    void GetBandListe(TStringList& liste) const;
    // The band name of an item: the text before the first "(", trimmed.
    static String BandName(const String& item);
    // Whether the own call marks items for class N.
    static bool KlasseN();
};

extern TAuswahlBandFkt* oAuswahlBandFkt;
TAuswahlBandFkt& AuswahlBandFkt();
