// The cluster functions object TClusterFkt: the resolution of a spot's calls through a small
// cache and the prefix and call tables. One program-wide instance (oClusterFkt), made and freed by
// the module cluster.tabellen. Everything here runs on the UI thread.
#pragma once

#include "platform/rtl/types.h"

#include <vector>

class TdbPrefix;
class TdbCall;

class TClusterFkt {
public:
    // Continent, locator, DXCC (also in aprefix) and WAE area of a spotted or spotting call; true
    // when the cache or the prefix table knew it. aloc: a locator the caller has (in) and the one
    // to use (out). The call tables give the locator of a call without extra prefix or suffix.
    bool GetPrefixWerte(TdbPrefix& dbprefix, TdbCall* dbCallCB, TdbCall* dbCallHG, const String& call,
                        String& acontinent, String& aloc, String& adxcc, String& aprefix, String& awae,
                        TdbPrefix* dbPrefixEig = nullptr, TdbPrefix* dbPrefixSpec = nullptr);

    // The recent answers: lines "call;continent;locator;DXCC;WAE", sorted, at most 201.
    std::vector<String> tsPrefixCache;
    // Where the last answer of GetPrefixWerte came from: "C" the cache, "P:" + locator the prefix
    // table, then " CB:" / " HG:" + locator from the call tables, " kein DXCC gefunden".
    String LetztePrefixQuelle;
    // Six-character locators the reference data put in place of a German station's own locator;
    // the call background table's locator replaces them.
    std::vector<String> PlatzhalterLocs = {u"JO40AA", u"JN49AA"};
};

extern TClusterFkt* oClusterFkt;
TClusterFkt& ClusterFkt();
