// The cluster functions object TClusterFkt: the resolution of a spot's calls through a small
// cache and the prefix and call tables. One program-wide instance (oClusterFkt), made and freed by
// the module cluster.tabellen. Everything here runs on the UI thread.
#pragma once

#include "cluster/cluster_parser.h"
#include "cluster/cluster_suche.h"
#include "entry/panes/cluster_dienste.h"
#include "platform/rtl/types.h"

#include <deque>
#include <utility>
#include <vector>

class TdbPrefix;
class TdbCall;
class TdbCluster;
class TComponent;

class TClusterFkt {
public:
    // Parses one line a cluster source delivered (without its line end) into a row of "KVCI" (and
    // of the archives): kind of line, exclusions, calls, band and mode, DX filters, repetitions,
    // alarms and search terms. dbClusterTemp may be none (a cursor is opened for the searches);
    // waralarm is set to 1 when the line raised an alarm, never cleared. UI thread.
    void AddCluster(TdbCluster* dbCluster, TdbCluster* dbClusterDX, TdbCluster* dbClusterTemp,
                    const String& clusterzeile, Byte& waralarm, enumDCD eDCD);

    // --- sending (cluster_link_senden.cpp), UI thread
    // The names of the macros of the source's macro file ("KVDIGIMACROS.TXT" for the digital
    // sources, else "KVCLUSTERMACROS.TXT") that apply to it, appended in file order.
    void MacroLadeListe(std::vector<String>& liste, enumDCD eDCD);
    // Sends the lines of the macro `name` to the source.
    void MacroSende(const String& name, enumDCD eDCD);
    // Builds the spot line, keeps the three switches in the cluster setup row and sends it; the
    // line sent, or empty when nothing went out.
    String DXSende(const String& freq, const String& dxcall, const String& atext, const String& adxde,
                   bool dxdesenden, bool utcsenden, bool locsenden, enumDCD eDCD);
    // Builds one incoming line of the own call from the values and parses it as from the TNC.
    void DXSimuliere(const String& freq, const String& dxcall, const String& atext);

    // --- the dialogs (cluster_dialoge.h, cluster_dialoge.cpp), UI thread
    // The macro dialog for the source; the chosen macro is sent. Nothing for the cloud source.
    bool MacroAuswaehlenUndSenden(TComponent* aowner, enumDCD eDCD);
    // The spot dialog prefilled with frequency and call; the line sent, else empty (also for the
    // cloud source).
    String DXMeldungAbfragenUndSenden(TComponent* aowner, enumDCD eDCD, Integer browkeynr, const String& freq,
                                      const String& call);
    // The search dialogs; true when confirmed (the marks are then set on the matching spots).
    bool SucheDXSpots(TComponent* aowner);
    bool SucheSpots(TComponent* aowner, Byte BrowGKN);
    bool SucheWWV(TComponent* aowner);
    // The simulation dialog; always empty.
    String DXMeldungAbfragenUndSimulieren(TComponent* aowner);
    // The free-line dialog: 1 send `text` (the line entered), 2 the user wants a macro, 0 nothing.
    Byte ClusterzeileEingabe(const String& caption, const String& aufforderung, String& text);
    // A free text (Cmd false) or a command (Cmd true) for the source, or a macro; browkeynr is the
    // sort key of the calling spot list (the TNC takes text only from key 8 or from outside a list).
    void TextOderMacroSenden(Integer browkeynr, bool Cmd, enumDCD eDCD);
    // The last free text sent.
    String alttext;

    // The parts the parser calls that are built beside it (cluster_parser.h).
    TClusterParserRufe Rufe;
    // The texts of the last ten DX spots for the map, oldest first.
    std::deque<String> LetzteZeichneClusterMeldungen;
    // Lines stored since the last pruning of "KVCI" (0..1999).
    Integer clusteradded = 0;

    // Continent, locator, DXCC (also in aprefix) and WAE area of a spotted or spotting call; true
    // when the cache or the prefix table knew it. aloc: a locator the caller has (in) and the one
    // to use (out). The call tables give the locator of a call without extra prefix or suffix.
    bool GetPrefixWerte(TdbPrefix& dbprefix, TdbCall* dbCallCB, TdbCall* dbCallHG, const String& call,
                        String& acontinent, String& aloc, String& adxcc, String& aprefix, String& awae,
                        TdbPrefix* dbPrefixEig = nullptr, TdbPrefix* dbPrefixSpec = nullptr);

    // The mode named as a word in a spot comment (upper case), or empty; istdigi is set for a
    // digital mode and left as it was for an empty comment.
    String GetMode(const String& sbemerk, bool& istdigi) const;

    // The band-plan switches (ToSetupCluster.DXBPlan): every band and mode group on or off /
    // the switch of one button (tags 1..19 bands, 101..104 mode groups).
    void SetBandplanAlle(bool b);
    void UmschaltungEinBandPlanSchalter(Integer tag);
    // The filter of the spot lists by the band plan; empty when nothing is filtered.
    String GetBrowFilterBandPlan() const;
    // Records the spot of `zeile` in the activity lists of its band and mode group.
    void AktualisiereBandPlan(Char bandcode, Char modecode, Integer datum, Integer zeit2);
    // Entries of a band's ("a".."z") or a mode list's (1..3) activity; 0 while no source is open.
    Integer ClusterBandplanAnzahlBand(Char band) const;
    Integer ClusterBandplanAnzahlMode(Integer liste) const;
    bool MitBandPlanModi() const { return true; }

    // Set by the cluster link while any of its sources is open.
    bool QuelleOffen = false;
    // The link's switches from the stored settings: keep running in the background, start
    // automatically.
    bool Hintergrund = false, automatisch = false;
    // Do not load the member lists now (the cluster panes set it).
    bool membernichtladen = false;
    // Activity lists: 0..25 bands "a".."z", 28..30 mode lists 1..3; entries "Datum;Zeit2".
    std::vector<std::vector<std::pair<Integer, Integer>>> tsbandplan = std::vector<std::vector<std::pair<Integer, Integer>>>(31);

    // The recent answers: lines "call;continent;locator;DXCC;WAE", sorted, at most 201.
    std::vector<String> tsPrefixCache;
    // Where the last answer of GetPrefixWerte came from: "C" the cache, "P:" + locator the prefix
    // table, then " CB:" / " HG:" + locator from the call tables, " kein DXCC gefunden".
    String LetztePrefixQuelle;

private:
    // The exclusion and VIP lists split once per settings change.
    String ausschluesseText_, vipText_;
    TClusterAusschluesse ausschluesse_;
    TClusterVIPListe vip_;
    const TClusterAusschluesse& Ausschluesse(const String& liste);
    const TClusterVIPListe& VIPListe(const String& liste);
};

extern TClusterFkt* oClusterFkt;
TClusterFkt& ClusterFkt();
