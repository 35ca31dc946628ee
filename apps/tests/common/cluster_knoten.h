// The cluster setup of the road tests: node 1 is the test's own node, opened automatically on
// telnet 1 alone, with the login "DL1ABC".
#pragma once

#include "cluster/cluster_setup_tabelle.h"

#include <string>

namespace kvtest {

// "TEST;127.0.0.1:<port>;": a node of the test's own on this machine.
inline std::string LokalerKnoten(int port) { return "TEST;127.0.0.1:" + std::to_string(port) + ";"; }

// Writes the setup with `knoten` as node 1 in place of every earlier record; false when the record
// was not stored. The program reads it at its next start.
inline bool SchreibeClusterKnoten(const std::string& knoten) {
    TClusterSetup r = ClusterSetupStandard();
    r.telnet1Host.Assign(knoten.c_str());
    r.automatisch = 1;
    r._telnet1 = 1;
    r._telnet2 = 0;
    r._TNC = 0;
    r.Tel1Init[0].Assign("DL1ABC");
    TdbClustersetup t(eClustersetup, eTreiberSQLite);
    t.LeereTabelle(false);
    t.Clear();
    t.setRec(r);
    return t.Add();
}

}  // namespace kvtest
