// TdbwebPrefixCty: the client of the country files. GetCtyDaten fetches the current archive from
// the country-file download page, unpacks its "cty.csv" into the temporary folder and asks the
// program's portal whether that file is newer than the prefix data the portal holds;
// ErstellePrefixCtyDatei compares the country file with the program's prefix table, writes the
// inspection lists and the special-prefix file "kv6prefixs2.csv", and merges that with the
// portal's table into the dated table "kv6prefixs3.csv". Maintenance operations; UI thread.
#pragma once

#include "calls/web_base.h"

#include <vector>

// The country-file download page: the stored setting "CtyDownloadSeite" (an http or https address
// ending in "/"; empty by default: no download). The maintainers whose tables get the source mark
// "1" are the program's data-maintainer calls (`ToSetups.IstDatenpflegeCall`). Any thread.
inline constexpr const char16_t* kCtySeiteWert = u"CtyDownloadSeite";
String WebCtyDownloadSeite();

class TdbwebPrefixCty : public TdbWebbase {
public:
    TdbwebPrefixCty();

    // True when the unpacked country file is newer than a date the portal reports.
    bool GetCtyDaten();
    void ErstellePrefixCtyDatei();

    // The entity prefix of the country file as the program's tables write it (table A), and the
    // look-up prefix likewise (table B).
    static String TabelleA(const String& p);
    static String TabelleB(const String& l);
    // Merges the portal's table with the new special prefixes (both prepared and sorted: key
    // padded to 30, then ";" and the fields); D the new date, `quelle` the source mark.
    static std::vector<String> Mische(const std::vector<String>& alt, const std::vector<String>& neu, const String& D,
                                      const String& quelle);
    // The portal's page of the prefix data.
    static String PortalSeite();
};
