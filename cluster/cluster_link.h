// The cluster link Tclusterss: the program's one object behind ILEClusterLink that owns the cluster
// sources and hands their text, line by line, to the spot parser. oclusterss is made and freed by
// the module cluster.tabellen. Everything here runs on the UI thread.
#pragma once

#include "entry/panes/cluster_dienste.h"
#include "foundation/ssobject.h"

#include <memory>

class TdbPrefix;
class TdbCall;

class Tclusterss : public ILEClusterLink, public Tssobject {
public:
    Tclusterss();
    ~Tclusterss() override;

    bool isopen(enumDCD quelle) override;
    bool open(enumDCD quelle) override;
    void close(bool programmende, bool dateienloeschen, enumDCD quelle) override;
    void ssProt(const String& s, bool erzwingen = false) override;

    // Shared tables of the parser; none: the parser opens its own for the line.
    TdbPrefix* dbPrefix = nullptr;
    TdbPrefix* dbPrefixEig = nullptr;
    TdbPrefix* dbPrefixSpec = nullptr;
    TdbCall* dbCallHG = nullptr;
    TdbCall* dbCallCB = nullptr;
    // Total parse time (ms) and lines parsed since the program's start.
    std::int32_t gesamte_addzeit = 0, gesamte_addanzahl = 0;
    std::int64_t addzeitMikro = 0;  // the same sum in microseconds, of which gesamte_addzeit is the ms
    // Set while a source is being closed: the parser does nothing.
    bool TrennenVerlangt = false;
    // TNC state the parser follows: channel 1 connected, current and requested channel, monitor off.
    bool kanal1connected = false;
    Char aktkanal = u'0', aktkanalverlangt = u'0';
    bool NoMonitorverlangt = false;
};

extern Tclusterss* oclusterss;
Tclusterss& Clusterss();
