// What the spot line parser (TClusterFkt::AddCluster, cluster_parser.cpp) calls of the cluster's
// parts that are built beside it: the alarm sound, the companion-app hand-over, the view of the
// main cluster window, the reset of the cluster windows and the refresh of the entry's small spot
// list. Each member is set by the part that provides it; an unset member does nothing (no sound,
// no hand-over, view 0, no window to reset). Every member is called on the UI thread.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

class TdbCluster;

// The parameters of one alarm sound (TClusterFkt.PlayClusterAlarm): the announcement flag, the
// row's DX flag, the kind flags, the band code and the spoken variant.
struct TClusterAlarmTon {
    bool ii = false, dx = false, iota = false, ann = false, wwv = false, suche = false, talk = false;
    Char bc = 0;
    bool voice = false;
};

struct TClusterParserRufe {
    // TClusterFkt.PlayClusterAlarm: plays the alarm of that kind without waiting.
    std::function<void(const TClusterAlarmTon&)> PlayClusterAlarm;
    // TClusterFkt.TetherSendeClusterDX: hands the DX spot's archive row to the companion app.
    std::function<void(TdbCluster& dbClusterDX)> TetherSendeClusterDX;
    // TExternFkt.Tether_Senden of an announcement text under "ClusterMeldung", when the companion
    // app asked for the cluster state.
    std::function<void(const String& text)> TetherSendeMeldung;
    // GetKeyNrAktBrow: key number of the view the main cluster window shows (8: TNC connection).
    std::function<Integer()> GetKeyNrAktBrow;
    // TKVModulClusterFkt.ResetBrowCluster: the cluster windows start anew (TNC disconnected).
    std::function<void()> ResetBrowCluster;
    // TClusterFkt.UpdateCluster / UpdateClusterKlein: the spot lists and the entry's small spot
    // list show the new rows (called by the cluster link).
    std::function<void()> UpdateCluster;
    std::function<void()> UpdateClusterKlein;
};
