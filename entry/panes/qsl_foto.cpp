// The QSL picture of a QSO: eQSL card files by call, date, time, band and mode, picture-exchange
// files by call, then the picture stores; names made from a call keep only A-Z, 0-9, "_" and "-".
#include "entry/panes/logeingam_fkt.h"
#include "entry/panes/panes_hooks.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/ref/band_table.h"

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

String ErsterTreffer(const String& ordner, const String& muster) {
    TSearchRec f;
    String r;
    if (FindFirst(ordner + muster, faAnyFile, f) == 0) r = ordner + f.Name;
    FindClose(f);
    return r;
}

struct TSuche {
    String ymd, hm, band, mode;

    String Datiert(const String& p, const String& n, const String& e) const {
        String r = ErsterTreffer(p, n + u"-" + ymd + u"*" + e);
        const String genau = p + n + u"-" + ymd + hm + u"-" + band + u"-" + mode + e;
        if (FileExists(genau)) return genau;
        const String ohneZeit = ErsterTreffer(p, n + u"-" + ymd + u"????-" + band + u"-" + mode + e);
        return ohneZeit.empty() ? r : ohneZeit;
    }
    static String Undatiert(const String& p, const String& n, const String& e) {
        for (const String& m : {n + u"-*" + e, n + u" *" + e, n + u"_*" + e}) {
            String r = ErsterTreffer(p, m);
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
    TSuche s;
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
    const TLogeingamHooks& h = LogeingamHooks();
    if (h.QSLBildImSpeicher && h.QSLBildImSpeicher(scall, false)) return dbho = true;
    const bool qv = Setups().getExtern()->Programme.NutzeOrbelle;
    if (qv && h.QSLBildImSpeicher && h.QSLBildImSpeicher(scall, true)) return dbhc = true;
    const String namen[2] = {name, basis};
    const int anzahl = einmal ? 1 : 2;
    for (int i = 0; i < anzahl; ++i)
        for (const char16_t* e : {u".JPG", u".PNG"})
            for (const String& p : ordner)
                if (treffer(TSuche::Undatiert(p, namen[i], e))) return true;
    if (qv)
        for (int i = 0; i < anzahl; ++i)
            for (const char16_t* e : {u".JPG", u".PNG"})
                if (treffer(TSuche::Undatiert(Q, namen[i], e))) return true;
    return false;
}
