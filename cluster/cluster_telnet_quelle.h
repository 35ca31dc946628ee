// A telnet session as one of the cluster link's sources: the link opens, pauses, stops and closes
// it through the source interface, and every piece the node sends goes to the link's entry as it
// came, with the far end's close reported behind it. Everything runs on the UI thread.
#pragma once

#include "cluster/cluster_link_quellen.h"
#include "cluster/cluster_telnet.h"

#include <functional>

class TTelnetQuelle final : public IClusterQuelle {
public:
    // `nr` 1 or 2; `eingang` outlives the source (the link owns it). `nutzerVerlangt` answers at
    // each open whether the user asked for the connection (a host that does not resolve is shown
    // in a box then); unset: always.
    TTelnetQuelle(Byte nr, IClusterLinkEingang& eingang, std::function<bool()> nutzerVerlangt = {});

    // UI thread, called by the link.
    bool open() override;
    void close(bool verzoegert) override;
    void stop() override;
    bool isopen() override { return session_.isopen(); }
    bool sende(const AnsiString& s) override { return session_.sende(s); }
    void anhalten(bool b) override;
    Byte commerror() override { return session_.hasCommError(); }

    TTelnetSS& Session() { return session_; }

private:
    TTelnetSS session_;
    IClusterLinkEingang& eingang_;
    std::function<bool()> nutzerVerlangt_;
};
