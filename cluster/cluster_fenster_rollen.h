// What the cluster windows (the spot grid, the QSO entry's pane and the spot archives) need of
// others: the cluster dialogs that send a text or a macro and search the archives, and the
// statistics counters with their table window. Every operation is called on the UI thread.
#pragma once

#include "entry/panes/cluster_dienste.h"
#include "foundation/rollen.h"
#include "platform/rtl/types.h"

class TdbProject;

// The cluster dialogs (TClusterFkt.TextOderMacroSenden, SucheDXSpots, SucheWWV).
class IClusterFensterDialoge {
public:
    virtual ~IClusterFensterDialoge() = default;
    // The send dialog for the window kind `keynr`: a command line with `cmd`, to the source, with
    // the current spot when `mitSpot`.
    virtual void TextOderMacroSenden(Word keynr, bool cmd, enumDCD quelle, bool mitSpot) = 0;
    // The search dialogs of the DX and the WWV archive: they mark the spots found; true when the
    // search ran.
    virtual bool SucheDXSpots() = 0;
    virtual bool SucheWWV() = 0;
};
// Says that the dialog is not part of the program yet.
class TClusterFensterDialogeNull final : public IClusterFensterDialoge {
public:
    void TextOderMacroSenden(Word, bool, enumDCD, bool) override;
    bool SucheDXSpots() override;
    bool SucheWWV() override;
};
// "IClusterFensterDialoge", provided by kv_cluster (the module of the cluster dialogs).
TRolle<IClusterFensterDialoge>& ClusterFensterDialogeRolle();
inline IClusterFensterDialoge& ClusterFensterDialoge() { return ClusterFensterDialogeRolle()(); }

// The statistics counters of a logbook (TdbStatistik, kind eStatistikKV) and their table window
// (TLogFkt.ZeigeStatistikTabelle).
class IClusterStatistikTabelle {
public:
    virtual ~IClusterStatistikTabelle() = default;
    // Whether the counters are part of the program.
    virtual bool Da() = 0;
    // SearchName of the country entry (type stDXCC) named `dxcc` in the counters of the logbook
    // (none: the active one); its name comes back in `sname`. False when there is none.
    virtual bool SucheDXCC(TdbProject* logbuch, const String& dxcc, String& sname) = 0;
    // The statistics table window on page 0 for the country with the spot's band and mode codes.
    virtual void ZeigeTabelle(TdbProject* logbuch, const String& dxcc, const String& sname, Char bandcode, Char modecode) = 0;
};
class TClusterStatistikTabelleNull final : public IClusterStatistikTabelle {
public:
    bool Da() override { return false; }
    bool SucheDXCC(TdbProject*, const String&, String&) override { return false; }
    void ZeigeTabelle(TdbProject*, const String&, const String&, Char, Char) override {}
};
// "IClusterStatistikTabelle", provided by kv_statistics.
TRolle<IClusterStatistikTabelle>& ClusterStatistikTabelleRolle();
inline IClusterStatistikTabelle& ClusterStatistikTabelle() { return ClusterStatistikTabelleRolle()(); }

// Asks the counters for the spot's country and shows its table; `keinEintrag` when the counters
// have no entry of exactly that name. Without the counters the user is told that they are not
// part of the program yet.
void ClusterZeigeDXCCStatistik(TdbProject* logbuch, const String& dxcc, Char bandcode, Char modecode,
                               const std::function<void()>& keinEintrag);

// The cluster panes and windows open now: a pane's end closes the sources only when none is left.
// Counted by the pane's function object and the cluster window. UI thread.
extern Integer ClusterFensterOffen;

// Registers the dialogs' stand-in in the module start and takes it back in its end.
void ClusterFensterRollenRegistrieren();
void ClusterFensterRollenAbmelden();
