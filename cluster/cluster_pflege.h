// The upkeep of the spot tables: the archives trimmed at the program's end, stale rows taken out
// of the live spot table, the locator fields of the last hour's DX spots counted for the maps,
// and the DX spots' texts for the companion app. Everything here runs on the UI thread.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

class TdbCluster;

// Trims the DX archive to 2000 and the WWV archive to 1000 spots (up to 3000 / 2000 by deleting the
// oldest rows, above that rebuilt from the newest ones through the scratch tables).
void VerringereClusterdateien();

// Deletes the rows of the live spot table received more than an hour before `jetzt` or after it
// (local seconds of the day; the current time when negative); nothing between 00:00 and 00:59.
void LoescheAlteClustermeldungen(Integer jetzt = -1);

// The key under which a locator is counted at the map level `locstat` (2, 4, 32, 35; any other
// level: the whole locator) and the key's width.
String ClusterLocSchluessel(const String& loc, Integer locstat, std::size_t& breite);
// The colour of a field counted `anzahl` times.
Integer ClusterLocFarbe(Integer anzahl);
// Empties "QVLOCA" and fills it with the locator fields of the DX spots received in the last hour
// (local receive times, also across midnight) under the band plan's filter: DX and spotter
// locators each count where `sichtbar` (the map shows the locator; none: every locator) holds.
// `jetzt`/`heute`: local seconds and day; the clock when negative.
void ClusterLocFeldErstelleDBfuerAnzeigeAufClusterKarteNeu(const std::function<bool(const String& loc)>& sichtbar,
                                                           Integer locstat, Integer jetzt = -1, Integer heute = -1);

// The companion app as the cluster hands it its spots (the online services provide it; the
// hand-over takes no action in this system). UI thread.
class IClusterTether {
public:
    virtual ~IClusterTether() = default;
    // The app asked for the cluster state (TExternFkt.AbfrageClusterZustand_erfolgt).
    virtual bool ClusterZustandAbgefragt() = 0;
    // TExternFkt.Tether_Senden with the mode eExternSendenAddEingabe.
    virtual void Senden(const String& schluessel, const String& text) = 0;
};

// The text "ClusterMeldung" of the table's current DX spot (13 fields separated by ";");
// `member`: the DX call's member marks ("E", "L", "EL" or empty).
String TetherClusterMeldung(const TdbCluster& t, const String& member);
// Hands the current DX spot to the app when it asked for the cluster state.
void TetherSendeClusterDX(const TdbCluster& t, IClusterTether* app, const String& member);
// The DX archive's spots of today (UTC) less than 30 minutes from now among its last five, oldest
// first. `jetztUTC`/`heuteUTC`: the clock when negative.
void TetherSendeLetzte5(IClusterTether* app, const std::function<String(const String& call)>& member,
                        Integer jetztUTC = -1, Integer heuteUTC = -1);
