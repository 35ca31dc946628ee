// The QSL picture of a QSO: eQSL card files by call, date, time, band and mode, picture-exchange
// files by call, then the picture stores; names made from a call keep only A-Z, 0-9, "_" and "-".
#include "entry/panes/logeingam_fkt.h"
#include "entry/panes/le_qsl_rolle.h"
#include "entry/panes/panes_hooks.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/ref/band_table.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

namespace {

// Only letters A-Z, digits, "_" and "-": no folder part and no wildcard can come from outside.
String NurDateiZeichen(const String& s) {
    String r;
    for (Char c : s)
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-') r += c;
    return r;
}

String DateiName(const String& call) {
    String n = Strings().Konvert2Filename(UpperCase(Trim(call)));
    const size_t p = n.find(u"_P");
    if (p != String::npos && p + 2 == n.size()) n.resize(p);
    return NurDateiZeichen(n);
}

// One folder's entry names, folded to lower case and sorted, with the folder's change time.
struct TOrdnerListe {
    std::filesystem::file_time_type zeit;
    std::vector<std::pair<String, String>> namen;  // folded, as on disk
};

}  // namespace

// The listings of the searched folders: a card folder can hold many thousand files, so each is
// read again only when its change time moved.
struct TQSLOrdnerListen {
    std::map<String, TOrdnerListe> ordner;
};

namespace {

class TOrdnerNamen {
public:
    explicit TOrdnerNamen(TQSLOrdnerListen& listen) : listen_(listen) {}
    // The first entry of folder p in name order that matches the mask; n is the name the mask
    // begins with.
    String Erster(const String& p, const String& n, const String& muster) {
        const TOrdnerListe& l = Von(p);
        const String vorn = AnsiLowerCase(n);
        String r;
        for (auto it = std::lower_bound(l.namen.begin(), l.namen.end(), std::pair<String, String>{vorn, String()});
             it != l.namen.end() && it->first.rfind(vorn, 0) == 0; ++it)
            if (kv::sys::MatchesMask(it->second, muster) && (r.empty() || it->second < r)) r = it->second;
        return r.empty() ? r : p + r;
    }

private:
    const TOrdnerListe& Von(const String& p) {
        std::error_code fehler;
        const auto zeit = std::filesystem::last_write_time(std::filesystem::path(StringToUtf8(p)), fehler);
        auto it = listen_.ordner.find(p);
        if (it != listen_.ordner.end() && !fehler && it->second.zeit == zeit) return it->second;
        TOrdnerListe l;
        l.zeit = fehler ? std::filesystem::file_time_type::min() : zeit;
        TSearchRec f;
        for (Integer rc = FindFirst(p + u"*", faAnyFile, f); rc == 0; rc = FindNext(f))
            l.namen.emplace_back(AnsiLowerCase(f.Name), f.Name);
        FindClose(f);
        std::sort(l.namen.begin(), l.namen.end());
        return listen_.ordner[p] = std::move(l);
    }
    TQSLOrdnerListen& listen_;
};

struct TSuche {
    String ymd, hm, band, mode;
    TOrdnerNamen* ordner = nullptr;

    String Datiert(const String& p, const String& n, const String& e) const {
        String r = ordner->Erster(p, n, n + u"-" + ymd + u"*" + e);
        const String genau = p + n + u"-" + ymd + hm + u"-" + band + u"-" + mode + e;
        if (FileExists(genau)) return genau;
        const String ohneZeit = ordner->Erster(p, n, n + u"-" + ymd + u"????-" + band + u"-" + mode + e);
        return ohneZeit.empty() ? r : ohneZeit;
    }
    String Undatiert(const String& p, const String& n, const String& e) const {
        for (const String& m : {n + u"-*" + e, n + u" *" + e, n + u"_*" + e}) {
            String r = ordner->Erster(p, n, m);
            if (!r.empty()) return r;
        }
        return FileExists(p + n + e) ? p + n + e : String();
    }
};

}  // namespace

bool TLogeingamFkt::FindeQSLFoto(const String& scall, const String& sdatum, const String& sutc, const String& smode,
                                 const String& sfreq, bool& dbho, bool& dbhc, String& datei, TdbProject* logbuch) {
    datei.clear();
    dbho = dbhc = false;
    if (scall.size() < 3 || !oSetups) return false;
    const ToSetupDirs& d = *Setups().getDirs();
    const String name = DateiName(scall);
    const String basis = DateiName(oPrefix ? Prefix().CallAusCall(scall) : scall);
    if (name.size() < 3) return false;
    const bool einmal = basis == name && KV7Fkt(eKV7FktSpeed);
    String B = d.DirEQSLKarten;
    if (logbuch && !Trim(logbuch->eqslordner()).empty())
        B += NurDateiZeichen(Strings().Konvert2Filename(Trim(logbuch->eqslordner()))) + u"/";
    const String ordner[3] = {B, B + u"Eingang/", B + u"Ablage/"};
    if (!qslOrdner_) qslOrdner_ = std::make_shared<TQSLOrdnerListen>();
    TOrdnerNamen liste(*qslOrdner_);
    TSuche s;
    s.ordner = &liste;
    s.ymd = NurDateiZeichen(Dates().DMY2YMD(sdatum));
    s.hm = NurDateiZeichen(Dates().H_M2HM(sutc));
    s.band = Trim(sfreq).empty() ? String() : NurDateiZeichen(UpperCase(Baender().Freq2BandName(sfreq, eBandnameOhneLZ)));
    s.mode = NurDateiZeichen(UpperCase(smode));
    auto treffer = [&](String r) {
        if (r.empty()) return false;
        datei = r;
        return true;
    };
    for (const char16_t* e : {u".JPG", u".PNG"})
        for (const String& p : ordner)
            if (treffer(s.Datiert(p, name, e))) return true;
    const String& Q = d.DirBildertauschQSL;
    auto tauschDatei = [&](const String& n) {
        for (const char16_t* e : {u".JPG", u".PNG", u".GIF"})
            if (FileExists(Q + n + e)) return treffer(Q + n + e);
        return false;
    };
    if (tauschDatei(name) || (!einmal && tauschDatei(basis))) return true;
    ILEQSL& qsl = LEQSL();
    if (qsl.QSLBildImSpeicher(scall, false)) return dbho = true;
    const bool qv = Setups().getExtern()->Programme.NutzeOrbelle;
    if (qv && qsl.QSLBildImSpeicher(scall, true)) return dbhc = true;
    const String namen[2] = {name, basis};
    const int anzahl = einmal ? 1 : 2;
    for (int i = 0; i < anzahl; ++i)
        for (const char16_t* e : {u".JPG", u".PNG"})
            for (const String& p : ordner)
                if (treffer(s.Undatiert(p, namen[i], e))) return true;
    if (qv)
        for (int i = 0; i < anzahl; ++i)
            for (const char16_t* e : {u".JPG", u".PNG"})
                if (treffer(s.Undatiert(Q, namen[i], e))) return true;
    return false;
}
