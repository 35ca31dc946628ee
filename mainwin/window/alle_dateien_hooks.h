// What the main window's close of all database files asks of later parts: each member names the
// module that fills it; an unset member does nothing.
#pragma once

#include <functional>

struct TAlleDateienHooks {
    // Closes the cluster setup table for good, with its correction of outdated node addresses
    // (cluster.tabellen). UI thread.
    std::function<void()> ClusterSchliessen;
    // Closes the active logbook's DXCC award table for good, with its correction of changed
    // entity prefixes (awards.manage.dxcc). UI thread.
    std::function<void()> DXCCAwardSchliessen;
};
TAlleDateienHooks& AlleDateienHooks();
