// The small modal dialogs of the cluster: choosing and sending a macro, sending a DX spot, the
// three searches (DX archive, spot lists, WWV archive), simulating a received spot and the free
// line. Each controller lives for one call: Init, Execute once, freed; its form exists only inside
// Execute. The operations of TClusterFkt that run them (MacroAuswaehlenUndSenden,
// DXMeldungAbfragenUndSenden, SucheDXSpots, SucheSpots, SucheWWV, DXMeldungAbfragenUndSimulieren,
// ClusterzeileEingabe, TextOderMacroSenden) are declared with TClusterFkt (cluster_fkt.h) and
// built in cluster_dialoge.cpp. Everything here runs on the UI thread.
#pragma once

#include "cluster/cluster_fkt.h"
#include "entry/panes/cluster_dienste.h"
#include "platform/rtl/types.h"

#include <vector>

class TComponent;

// --- the records (one field per control: "_s" an edit, "_b" a check box of the same name)

struct TClusterMacroCtrlRec {
    std::vector<String> tsListe;  // the macro names
    Integer tsListeItemindex = -1;
};

struct TClusterSendenCtrlRec {
    String eAllgemein_s, eDXCall_s, eDXDE_s, eUTCvon_s, efreq_s;
    bool checktelnetdxsenden_b = false, checktelnetutcsenden_b = false, checktelnetlocsenden_b = false;
};

struct TClusterSucheDXSpotCtrlRec {
    String eAllgemein_s, eDXCall_s, eDXDE_s, eDXCC_s, eIOTA_s, eUTCvon_s, eUTCbis_s, eDatumVon_s, eDatumBis_s;
};

struct TClusterSucheCtrlRec {
    String eAllgemein_s, eDXCall_s, eDXDE_s, eDXCC_s, eIOTA_s, eUTCvon_s, eUTCbis_s;
};

struct TClusterSucheWWVCtrlRec {
    String eAllgemein_s, eUTCvon_s, eUTCbis_s, eDatumVon_s, eDatumBis_s;
};

struct TClusterSimulationCtrlRec {
    String eAllgemein_s, eDXCall_s, eDXDE_s, eUTCvon_s, efreq_s;
};

struct TClusterZeileEingCtrlRec {
    String ezeile_s, caption_s, lbemerk_s;
    std::vector<String> ts;  // the line history, newest first
};

// --- the controllers; Execute answers true when the dialog was confirmed

// "Cluster (Macros)": the macros of the source's macro file; the chosen one is sent.
class TClusterMacroCtrl {
public:
    void Init(TComponent* aowner, enumDCD eDCD);
    bool Execute();
    TComponent* aowner = nullptr;
    enumDCD eDCD = eDCD_Alle;
};

// "DXCluster": a DX spot to the source. "Text senden" closes it (false) and offers the free line.
class TClusterSendenCtrl {
public:
    void Init(TComponent* aowner, enumDCD eDCD, Integer browkeynr, const String& freq, const String& call,
              const String& utc);
    bool Execute();
    // The line that was sent (empty when none went out).
    const String& getText() const { return stext; }
    // The free-line (or macro) path for the same source and list.
    void TextSenden();
    TComponent* aowner = nullptr;
    enumDCD eDCD = eDCD_Alle;
    String freq, call, utc;
    String stext;
    Integer browkeynr = 0;
};

// "Suche" over the DX archive ("KVDXCI"): marks the matching spots.
class TClusterSucheDXSpotCtrl {
public:
    void Init(TComponent* aowner);
    bool Execute();
    TComponent* aowner = nullptr;
};

// "Suche" over the live spot table, within the list of key number BrowGKN.
class TClusterSucheCtrl {
public:
    void Init(TComponent* aowner, Byte BrowGKN);
    bool Execute();
    TComponent* aowner = nullptr;
    Byte BrowGKN = 0;
};

// "Suche" over the WWV archive ("KVWWVCI").
class TClusterSucheWWVCtrl {
public:
    void Init(TComponent* aowner);
    bool Execute();
    TComponent* aowner = nullptr;
};

// "Cluster-Simulation": a received spot made from the input and parsed as from the TNC.
class TClusterSimulationCtrl {
public:
    void Init(TComponent* aowner);
    bool Execute();
    TComponent* aowner = nullptr;
};

// The free line with its history "KVCLUSTERTEXT.TXT" in the temp folder (at most 20 lines,
// newest first). Execute answers 1 (OK: `text` holds the line), 2 (the user asked for a macro:
// "Makro" or F12; history and text untouched) or 0.
class TClusterZeileEingCtrl {
public:
    void Init(TComponent* aowner, const String& caption, const String& aufforderung, const String& text);
    Byte Execute();
    TComponent* aowner = nullptr;
    String caption, aufforderung, text;
};

// The history as kept after `zeile` was confirmed: moved or put on top, at most 20 lines.
void ClusterZeileHistorie(std::vector<String>& ts, const String& zeile);
