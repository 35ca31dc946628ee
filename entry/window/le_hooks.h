// Services of later parts that the QSO entry window's save and post-processing call: the statistics
// counters of a logbook, the web QSO exchange, the list of maintenance calls, the entry functions,
// sound and the call-book look-up. Each member names the module that will
// fill it; an unset member does nothing (no counters, nothing queued, no maintenance call).
#pragma once

#include "platform/rtl/types.h"
#include "tables/projects/extern_senden.h"

#include <functional>

class TdbQSO;
class TdbProject;
class TdbCall;
class TdbPrefix;
class TLogEingabeAM;
struct TRERec;
struct TBRec;

struct TLogEingabeHooks {
    // Whether the program-wide own call is one of the configured maintenance calls (main window,
    // which keeps that list; empty by default). Unset: no call is one.
    std::function<bool(const String& call)> IstWartungsCall;

    // TLogeingamFkt.GetWertePrim (entry panes): from the QSO's call and date, fills country, zones,
    // continent, district names and the tab's display record; `welche` 0 preparing, 1 call left,
    // 2 IOTA, 3 DOK/LDK/IOTA, 4 date changed. Unset: the values stay as they are.
    std::function<void(Byte welche, bool aend, bool caend, bool mitPrefixMeldung, bool cadd, TLogEingabeAM* owner,
                       TdbProject* logbuch, TdbQSO* qso, TdbCall* cb, TdbCall* hg, TdbCall* notiz, TdbPrefix* prefix,
                       TdbPrefix* prefixEig, TdbPrefix* prefixSpecial, TdbPrefix* prefixCty, bool NeuEingabe,
                       TRERec& RERec, bool WerteinEditor)>
        GetWertePrim;
    // TLogeingamFkt.PostEdit_Call_1 (entry panes): clears what belonged to the old call, fills the
    // call-book values and times of a new call and counts its earlier QSOs into BRec. Unset: nothing.
    std::function<void(bool& bda, const String& altCall, TdbProject* logbuch, TdbQSO* qso, TdbCall* cb, TdbCall* hg,
                       TdbCall* notiz, TdbPrefix* prefix, TdbPrefix* prefixEig, TdbPrefix* prefixSpecial,
                       TdbPrefix* prefixCty, bool NeuEingabe, TRERec& RERec, TBRec& BRec, bool vonCallChange,
                       TLogEingabeAM* owner, bool QSOvonExterneADIF, bool QSOvonFotobox, bool OhneWebUndUpdate)>
        PostEdit_Call_1;
    // TLogeingamFkt.BRecInQSO (entry panes): fills the QSO's empty name, QTH, IOTA, QSL via, DXCC,
    // state and county from the values of the call's earlier QSOs. Unset: the QSO stays as it is.
    std::function<void(const TBRec& BRec, TdbQSO* qso, TdbPrefix* prefix, TLogEingabeAM* owner)> BRecInQSO;
    // The entry functions (entry panes) forget the call and date of the window's last web look-up,
    // so that the next QSO looks its call up again; with `auchWebseite` also the call whose page the
    // web pane shows. Unset: nothing is remembered to forget.
    std::function<void(TLogEingabeAM* owner, bool auchWebseite)> AbfrageVergessen;
    // TLogeingamFkt.TestDiplomFilter (entry panes): the award check of the entry's QSO. Unset: none.
    std::function<void(TLogEingabeAM* owner)> TestDiplomFilter;
    // TLogeingamFkt.mehrereCQZonen / mehrereITUZonen (entry panes): whether the entity has several
    // CQ zones (itu false) or ITU zones. Unset: one zone each.
    std::function<bool(const String& dxcc, bool itu)> MehrereZonen;


};
TLogEingabeHooks& LogEingabeHooks();
