/*
 * Builds the text items of the band list and turns a picked item back into a band name.
 * GetBandListe reads the configured region and the own call on each run, so a change of either
 * shows in the next list built. BandName relies on the item format used there: the name comes
 * first and an opening bracket ends it.
 */
#include "entry/settings/band_auswahl.h"

#include "core/settings/setups.h"
#include "foundation/lifetime.h"
#include "platform/rtl/sysutils.h"
#include "tables/ref/band_table.h"

TAuswahlBandFkt* oAuswahlBandFkt = nullptr;
TAuswahlBandFkt& AuswahlBandFkt() { return Gestartet(oAuswahlBandFkt, "TAuswahlBandFkt"); }

bool TAuswahlBandFkt::KlasseN() {
    return oSetups && Setups().GetGlobCall(false, false, nullptr).rfind(u"DN9", 0) == 0;
}

String TAuswahlBandFkt::BandName(const String& item) {
    // Cutting at the bracket drops the limits and a class mark alike: "  20 m (14 - 14.35 MHz) *"
    // becomes "20 m". Text without a bracket is only trimmed.
    const size_t p = item.find(u'(');
    return Trim(p == String::npos ? item : item.substr(0, p));
}

void TAuswahlBandFkt::GetBandListe(TStringList& liste) const {
    // Without settings the region is 0, which gets the same limits as region 1.
    const Byte region = oSetups ? Setups().getWeitere()->BandgrenzenIARU : 0;
    const bool r2 = region == 2;
    const bool n = KlasseN();
    // item, whether class N may use it (no mark)
    auto neu = [&](const char16_t* item, bool frei = false) { liste.Add(String(item) + (n && !frei ? u" *" : u"")); };
    neu(u"2189 m (0.1357 - 0.1378 MHz)");
    neu(u" 630 m (0.472 -  0.479 MHz)");
    neu(u" 160 m (1.81 -  2 MHz)");
    neu(r2 ? u"  80 m (3.5 - 4 MHz)" : u"  80 m (3.5 - 3.9 MHz)");
    neu(u"  60 m (5,3515 - 5,3665 MHz)");
    neu(r2 ? u"  40 m (7 - 7.3 MHz)" : u"  40 m (7 - 7.2 MHz)");
    neu(u"  30 m (10.1 - 10.15 MHz)");
    neu(u"  20 m (14 - 14.35 MHz)");
    neu(u"  17 m (18.068 - 18.168 MHz)");
    neu(u"  15 m (21 - 21.45 MHz)");
    neu(u"  12 m (24.89 - 24.99 MHz)");
    neu(u"  10 m (28 - 29.70 MHz)", true);
    neu(u"   6 m (50 - 54 MHz) [DL: bis 51 MHz]");
    neu(u"   4 m (70 - 71 MHz) [DL: bis 70.03 MHz]");
    neu(region <= 1 ? u"   2 m (144 - 146 MHz)" : u"   2 m (144 - 148 MHz)", true);
    if (Baender().Mitband(u'y')) neu(u" 1.25m (222 - 228 MHz)");
    neu(r2 ? u"  70cm (420 - 450 MHz)" : u"  70cm (430 - 440 MHz)", true);
    if (Baender().Mitband(u'x')) neu(u"  33cm (902 - 928 MHz)");
    neu(u"  23cm (1240 - 1300 MHz)");
    neu(u"  13cm (2320 - 2450 MHz)");
    neu(u"   9cm (3400 - 3475 MHz)");
    neu(u"   6cm (5650 - 5850 MHz)");
    neu(u"   3cm (10000 - 10500 MHz)");
    neu(u" 1,2cm (24000 - 24250 MHz)");
    neu(u" 0,6cm (47 GHz - 47.2 GHz)");
}
