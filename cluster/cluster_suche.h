// The user's search terms and VIP terms over one spot line, and the gate of the acoustic alarm.
// UI thread (the spot parser's).
#pragma once

#include "core/settings/setup_cluster.h"

#include <vector>

// What the search terms look at of one line.
struct TClusterSuchZeile {
    bool dx = false;      // the main row is a DX spot
    String zeile;         // the whole line, upper case
    String dxcc, dxcall;  // of the archive row
    String bemerkung;     // the archive row's comment
};

// Entry `text` with option `option` (0..8) on the line: 0 no hit, 1 hit, 2 a negative option's
// term was found. Terms are separated by ","; "(date)" or "(date-date)" behind a term limits it
// to those UTC days (`heuteUTC` is today).
Byte ClusterSuchEintrag(const String& text, Byte option, const TClusterSuchZeile& z, Integer heuteUTC);
class TClusterVIPListe;
// The hit of the 20 entries with their extra conditions (1..20), else 21 for a VIP term matching
// the DX call, else 0. `vip`: the VIP list of the settings already split (else split here).
Byte ClusterSuchTreffer(const ToSetupCluster& s, const TClusterSuchZeile& z, Integer heuteUTC,
                        const TClusterVIPListe* vip = nullptr);

enum enumClusterAlarmArt : Byte { eAlarmArtDX, eAlarmArtIOTA, eAlarmArtANN, eAlarmArtWWV, eAlarmArtSuche, eAlarmArtTalk };
// Whether an alarm of that kind sounds by the acoustic settings (Klingel, AkustischNur).
bool ClusterAlarmHoerbar(const ToSetupClusterAlarm& a, enumClusterAlarmArt art);

// The VIP list (Alarm.AlarmVIP: every entry followed by " -- "; a term, then "," or a blank and a
// comment), split once when the settings change.
class TClusterVIPListe {
public:
    explicit TClusterVIPListe(const String& liste = {});
    // The comment of the first term found in the call (" " for a term without one), else empty.
    String Kommentar(const String& dxcall) const;

private:
    std::vector<std::pair<String, String>> eintraege_;  // upper-case term, comment
};

// The exclusion list (Anzeige.Ausschluesse: every entry followed by " -- "), split once when the
// settings change.
class TClusterAusschluesse {
public:
    explicit TClusterAusschluesse(const String& liste = {});
    // The whole line (upper case): an entry in double quotes matches a word of the line, any other
    // entry a word that begins with it.
    bool Trifft(const String& zeile) const;
    // Entries of one key ("CALL:", "DECALL:", "DXCC:", "DEDXCC:"): the calls match by their
    // beginning, the DXCCs as a whole.
    bool TrifftKey(const String& key, const String& wert) const;

private:
    std::vector<String> eintraege_;  // upper case
};
