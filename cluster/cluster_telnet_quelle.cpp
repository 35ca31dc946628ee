#include "cluster/cluster_telnet_quelle.h"

TTelnetQuelle::TTelnetQuelle(Byte nr, IClusterLinkEingang& eingang, std::function<bool()> nutzerVerlangt)
    : session_(nr), eingang_(eingang), nutzerVerlangt_(std::move(nutzerVerlangt)) {
    session_.Empfaenger = [this](const AnsiString& stueck) {
        eingang_.AuswertungClusterZeile(stueck, session_.Quelle(), true);
    };
    session_.Getrennt = [this] { eingang_.QuelleGeschlossen(session_.Quelle()); };
}

bool TTelnetQuelle::open() {
    // A stopped session takes nothing until it is opened anew.
    session_.stopped = false;
    session_.open(!nutzerVerlangt_ || nutzerVerlangt_());
    // The connect's outcome follows as an event; the session counts as open once it stands.
    return session_.isopen();
}

void TTelnetQuelle::close(bool) {
    const bool war = session_.isopen();
    session_.close();
    // The session reports no close of its own after close(): the link hands on the rest here.
    if (war) eingang_.QuelleGeschlossen(session_.Quelle());
}

void TTelnetQuelle::stop() { session_.stop(); }

void TTelnetQuelle::anhalten(bool b) {
    if (b) session_.pause();
    else session_.resume();
}
