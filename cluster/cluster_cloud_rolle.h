// The cloud cluster as the link's timer reaches it: the online library's worker that fetches new
// spots and hands them to the link (TExternFkt.ClusterCloud_Abfrage, ClusterCloud_isopen). A role
// (foundation/rollen.h) the online library registers when it lands; until then there is no worker:
// the cloud source is never open and a query does nothing. UI thread.
#pragma once

#include "foundation/rollen.h"

class IClusterCloud {
public:
    virtual ~IClusterCloud() = default;
    // The worker exists.
    virtual bool isopen() = 0;
    // Asks the worker for the spots since the last query.
    virtual void Abfrage() = 0;
};
class TClusterCloudNull final : public IClusterCloud {
public:
    bool isopen() override { return false; }
    void Abfrage() override {}
};
// "IClusterCloud", provided by kv_online.
TRolle<IClusterCloud>& ClusterCloudRolle();
