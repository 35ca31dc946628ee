// The running program with a node server of the test's own on 127.0.0.1 as cluster node 1, opened
// automatically: the first start writes the node, a restart reads it.
#pragma once

#include "apps/tests/common/cluster_knoten.h"
#include "apps/tests/common/laufendes_programm.h"
#include "core/settings/setups.h"
#include "platform/sys/tests/common/tcp_server.h"

#include <functional>
#include <string>

namespace kvtest {

class TKnotenProgramm : public TLaufendesProgramm {
protected:
    // Starts the program (`vorSchreiben` as for Starte), writes the test's node as node 1 and starts
    // it again, so that the cluster link reads it.
    void StarteMitKnoten(const std::string& praefix, const std::function<void()>& vorSchreiben = {}) {
        Starte(praefix, {}, vorSchreiben);
        ASSERT_TRUE(SchreibeClusterKnoten(LokalerKnoten(server.Port())));
        Neustart();
    }
    // The current look: the colourful scheme and the new layout (for `vorSchreiben`).
    static void AktuellesAussehen() {
        oSetups->getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
        oSetups->getLayout()->LayoutKv5_intern = 1;
    }
    // A DX spot line as a node sends it, by DL2XYZ at 1530Z.
    static String DXZeile(const String& call, const String& freq) {
        return u"DX de DL2XYZ:    " + freq + u"  " + call + u"       CQ CQ                          1530Z";
    }

    TcpServer server;
};

}  // namespace kvtest
