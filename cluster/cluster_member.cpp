/*
 * Tells whether a call stands in one of two member lists and names the sound file of an alarm. The
 * first query runs LadeWebMembers, which decides for each list between reading the file on disk
 * and asking the role for a download. Both ways end in LiesListe, the download by way of Fertig.
 * The binary search works only because lists and query are both upper case and the lists are
 * sorted.
 */
#include "cluster/cluster_member.h"

#include "cluster/cluster_fkt.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/lifetime.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

TClusterMember* oClusterMember = nullptr;

TClusterMember& ClusterMember() { return Gestartet(oClusterMember, "TClusterMember"); }

namespace {

TClusterMemberListenNull g_null;
TRolle<IClusterMemberListen> g_rolle("IClusterMemberListen", "kv_online", g_null);

String Datei(bool eqsl) {
    String d = Setups().DirTemp();
    if (!d.empty() && d.back() != u'/' && d.back() != u'\\') d += u'/';
    return d + (eqsl ? u"eqslm.txt" : u"lotwm.txt");
}

std::filesystem::path Pfad(bool eqsl) { return std::filesystem::path(StringToUtf8(Datei(eqsl))); }

bool LeerOderFehlt(bool eqsl) {
    std::error_code f;
    // For a missing file file_size returns the largest possible value, not 0, so the error code
    // has to be tested as well.
    return std::filesystem::file_size(Pfad(eqsl), f) == 0 || f;
}

// The file's lines, upper case and sorted; false when it cannot be read.
bool LiesListe(bool eqsl, std::vector<std::string>& liste) {
    std::ifstream in(Pfad(eqsl), std::ios::binary);
    if (!in) return false;
    // Collected in a separate list and moved over at the end, so `liste` keeps its content when
    // the file cannot be opened.
    std::vector<std::string> neu;
    std::string z;
    while (std::getline(in, z)) {
        while (!z.empty() && (z.back() == '\r' || z.back() == ' ')) z.pop_back();
        if (z.empty()) continue;
        // The unsigned char matters: toupper is undefined for negative values, which a plain char
        // above 127 can have.
        std::ranges::transform(z, z.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        neu.push_back(std::move(z));
    }
    std::ranges::sort(neu);
    liste = std::move(neu);
    return true;
}

}  // namespace

TRolle<IClusterMemberListen>& ClusterMemberListenRolle() { return g_rolle; }

// Does nothing for a list that is already filled. With `holen` the method only starts the
// download, and the list stays empty until Fertig has run.
void TClusterMember::Lade(bool eqsl, bool holen) {
    std::vector<std::string>& liste = eqsl ? eqslMembers : lotwMembers;
    if (!liste.empty()) return;
    if (!holen) {
        LiesListe(eqsl, liste);
        return;
    }
    ClusterMemberListenRolle()().GetMemberListe(eqsl, Datei(eqsl), [this, eqsl] {
        // The run may have ended meanwhile: the completion belongs to the living object only.
        if (oClusterMember == this) Fertig(eqsl);
    });
}

void TClusterMember::Fertig(bool eqsl) {
    if (LeerOderFehlt(eqsl)) return;  // nothing arrived: the next run tries again
    ToSetupWeitere& w = *Setups().getWeitere();
    (eqsl ? w.lasteqslmember : w.lastlotwmember) = Dates().Today();
    LiesListe(eqsl, eqsl ? eqslMembers : lotwMembers);
}

void TClusterMember::LadeWebMembers() {
    // This exit leaves memberabgerufen unset, so the lists can still be loaded once
    // membernichtladen is cleared.
    if (memberabgerufen || ClusterFkt().membernichtladen) return;
    try {
        const Integer heute = Dates().Today();
        const ToSetupWeitere& w = *Setups().getWeitere();
        // A list fetched on day 100 is still read from the file on day 106 (106 < 106 is false)
        // and fetched again from day 107.
        Lade(true, LeerOderFehlt(true) || w.lasteqslmember + 6 < heute);
        Lade(false, LeerOderFehlt(false) || w.lastlotwmember + 6 < heute);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TClusterFkt.LadeWebMembers");  // the lists stay as they are
    }
    // Set after a failure too, so later calls do not repeat the attempt for each spot.
    memberabgerufen = true;
}

// While a first download is still running its list is empty, so a member may get no letter yet.
String TClusterMember::IstWebMember(const String& acall) {
    LadeWebMembers();
    std::string c = StringToAnsi(Trim(acall));
    std::ranges::transform(c, c.begin(), [](unsigned char z) { return char(std::toupper(z)); });
    String r;
    if (std::ranges::binary_search(eqslMembers, c)) r += u"E";
    if (std::ranges::binary_search(lotwMembers, c)) r += u"L";
    return r;
}

String ClusterAlarmDatei(bool ii, bool dx, bool iota, bool ann, bool wwv, bool suche, bool talk, Char bc, bool voice) {
    String name = u"ok";
    if (iota) name = u"IOTA";
    else if (ann) name = u"ann";
    else if (wwv) name = u"wwv";
    else if (suche) name = u"rr";
    else if (talk) name = u"talk";
    else if (ii) name = u"ok";
    else if (dx) {
        static const char16_t* const kBaender[] = {u"dx160", u"dx80", u"dx40", u"dx30", u"dx20",
                                                   u"dx17",  u"dx15", u"dx12", u"dx10"};
        // The letter is the index into the table: 'c' gives entry 2, "dx40", and with `voice` the
        // file "dx40_voice.wav". Letters outside a to i fall back to "dx".
        name = bc >= u'a' && bc <= u'i' ? String(kBaender[bc - u'a']) : String(u"dx");
    }
    return name + (voice ? u"_voice" : u"") + u".wav";
}
