// The member lists of the two confirmation portals ("eqslm.txt" and "lotwm.txt" in the temporary
// folder), which mark a spotted call as a user of electronic confirmations, and the name of a
// spot's alarm sound. The downloads go through the online services' role below. Everything here
// runs on the UI thread.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

#include <functional>
#include <string>
#include <vector>

// The downloads of the member lists (TdbwebeQSL / TdbwebLotW.GetMemberListe).
class IClusterMemberListen {
public:
    virtual ~IClusterMemberListen() = default;
    // Starts the download of the eQSL (`eqsl`) or the LoTW list into `datei`; `fertig` runs on the
    // UI thread when it ended, whatever its outcome. False when nothing was started. UI thread.
    virtual bool GetMemberListe(bool eqsl, const String& datei, std::function<void()> fertig) = 0;
};
// Until the online services register: nothing is fetched, the lists stay as the files have them.
class TClusterMemberListenNull final : public IClusterMemberListen {
public:
    bool GetMemberListe(bool, const String&, std::function<void()>) override { return false; }
};
// "IClusterMemberListen", provided by kv_online.
TRolle<IClusterMemberListen>& ClusterMemberListenRolle();

class TClusterMember {
public:
    // Makes sure both lists are loaded or being fetched, once per program run: a file missing,
    // empty or older than 6 days (Weitere.lasteqslmember / lastlotwmember) is fetched, else read.
    // Nothing while membernichtladen (TClusterFkt) is set.
    void LadeWebMembers();
    // "E", "L", "EL" or empty: the call is a whole line of the eQSL / LoTW list (without case).
    String IstWebMember(const String& acall);

    std::vector<std::string> eqslMembers, lotwMembers;  // sorted, upper case
    bool memberabgerufen = false;

private:
    void Lade(bool eqsl, bool holen);
    void Fertig(bool eqsl);
};

extern TClusterMember* oClusterMember;
TClusterMember& ClusterMember();

// The alarm sound of a spot: by the first kind set (IOTA, announcement, WWV, search hit, talk, the
// parser's other alarm, DX spot by its band letter `bc`), "ok" for none; "_voice" added with
// `voice`, then ".wav".
String ClusterAlarmDatei(bool ii, bool dx, bool iota, bool ann, bool wwv, bool suche, bool talk, Char bc, bool voice);
