// The search of the stored spots and its marks: the rows of the live spot table, the DX archive or
// the WWV archive that match the criteria of a search dialog get the search mark "J", after the
// marks of the previous search were cleared. And the cluster setup dialog's controller, kept
// between uses while the program preloads its dialogs. Everything here runs on the UI thread.
#pragma once

#include "platform/rtl/types.h"

#include <functional>
#include <memory>

// The criteria as typed: an empty text, or a date ("yyyy-mm-dd") or time ("hh:mm") that cannot be
// read or is 0 ("00:00"), sets no condition. Every text reaches SQL only as a bound value.
struct TClusterSuchKriterien {
    String asDXCC;            // a prefix valid today stands for its DXCC
    String DatumVon, DatumBis;  // archives only
    String UTCvon, UTCbis;    // the spot time, no wrap at midnight
    String dxcall;            // the DX call begins with it
    String iota;
    String dxde;              // the spotter: "DX DE " + it in the line (live table), DeCall (DX archive)
    String atext;             // in the line or comment, without regard to case
};

// Each answers true when the search ran to its end (also when it marked nothing); false when the
// table could not be read or its condition failed in the database: then the marks are not a
// result. The link's ClusterSperre is set while they run.
// The live spot table, over the list the search was started from (its key number `BrowGKN`:
// 2 announcements, 3 DX spots, 4 alarms, 6 spy list, any other all lines; 7 counts as 1).
bool SucheUndMarkiereCluster(const TClusterSuchKriterien& k, Integer BrowGKN);
// The DX archive ("KVDXCI").
bool SucheUndMarkiereClusterDX(const TClusterSuchKriterien& k);
// The WWV archive ("KVWWVCI"): dates, times and text only.
bool SucheUndMarkiereClusterWWV(const TClusterSuchKriterien& k);

// A date "yyyy-mm-dd" as a day number and a time "hh:mm" in seconds; 0 when not readable.
Integer ClusterSuchDatum(const String& s);
Integer ClusterSuchZeit(const String& s);

// The cluster setup dialog's controller as the keeping below uses it.
class IClusterSetupDialogCtrl {
public:
    virtual ~IClusterSetupDialogCtrl() = default;
    // Binds a kept controller to a new use: the page `tabindex`, or the page group `nurThema`.
    virtual void InitMitDaten(Integer tabindex, bool nurThema) = 0;
    // Shows the dialog modally; true when confirmed. Its last page is in tabindex afterwards.
    virtual bool Execute() = 0;

    bool PreloadUngueltig = false;  // the kept dialog must not be used again
    Integer setupID = 0;            // the settings generation it was built for
    Integer tabindex = 0;
};

// The controller kept between uses. `neu` makes a controller: for one use (InitDirekt: `preload`
// false, with the page and the page group) or in advance (Preload: `preload` true). UI thread.
class TClusterSetupHalter {
public:
    using TNeu = std::function<std::unique_ptr<IClusterSetupDialogCtrl>(bool preload, Integer tabindex, bool nurThema)>;
    explicit TClusterSetupHalter(TNeu neu) : neu_(std::move(neu)) {}

    // Shows the dialog on page `tabindex` (in/out); a kept controller is used again unless it was
    // marked invalid or the settings generation changed. False when the dialog ended by an error.
    bool ShowClusterSetup(Integer& tabindex, bool nurThema);
    // Builds the dialog in advance; true when it built a new one.
    bool LadeVorClusterSetup();
    void EntferneSetupPreload() { ctrl_.reset(); }
    bool Haelt() const { return ctrl_ != nullptr; }

    // The settings generation (ToSetups.getSetupAllg.setupid) and the preload switch; the program's
    // settings unless a caller sets them.
    std::function<Integer()> SetupID;
    std::function<bool()> Preload;

private:
    void VerwirfUngueltig();
    TNeu neu_;
    std::unique_ptr<IClusterSetupDialogCtrl> ctrl_;
};
