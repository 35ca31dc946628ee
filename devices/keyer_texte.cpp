/*
 * Holds the built-in texts of three message sets and gives access to one set's fields in the keyer
 * settings. A set's texts share one string split at ";", so field k, label k and flag k belong to
 * the same key. KeyerSatz turns a set number into pointers into a settings object; ResetTexte
 * fills a copy of the device settings through them and then stores the whole copy.
 */
#include "devices/keyer_texte.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"

TCWKeyerEingFkt* oCWKeyerEingFkt = nullptr;

TCWKeyerEingFkt& CWKeyerEingFkt() { return Gestartet(oCWKeyerEingFkt, "TCWKeyerEingFkt"); }

namespace {

struct TStandardSatz {
    const char16_t* zeile;
    const char16_t* kuerzel[11];
    bool uebersetzt[11];
    Byte autoA, autoE;
};

// Each line ends twelve fields with ";", the last two empty. autoA and autoE are key numbers: in
// the first set 5 is "#FCALL #RSTS - #CTRLNR BK" and 10 is "CFM TU".
const TStandardSatz kSaetze[3] = {
    {u"#CQ DE #ECALL #ECALL #CQ;#ECALL;#FCALL;#RSTS;#FCALL #RSTS - #CTRLNR BK;QSO B4;QRZ?;?;AGN;CFM TU;;;",
     {u"CQ", u"Ecall", u"Partner", u"RST geg", u"RST + Nr", u"QSO b4", u"QRZ ?", u"?", u"AGN", u"Ende", u"Frei"},
     {false, false, true, true, true, false, false, false, false, true, true},
     5,
     10},
    {u"CQ CQ DE #ECALL CQ DE #ECALL #ECALL AR K;#FCALL DE #ECALL * GD DR OP * UR RST IS #RSTS * MY NAME IS #ENAME * "
     u"QTH IS #EQTH * OK ?  BK;DE #ECALL * TNX FER QSO * 73 * #FCALL DE #ECALL  K;#ECALL ? BK;#FCALL;R #RSTS TU;CFM "
     u"MY NAME IS #ENAME * QTH #EQTH HW? BK;BT;?;QRZ ? DE #ECALL;;;",
     {u"CQ", u"Antwort", u"Ende", u"Ecall ?", u"Fcall", u"r RST", u"NameQTH", u"Trennz.", u"?", u"QRZ", u"Frei"},
     {false, true, true, false, false, false, true, true, false, false, true},
     2,
     3},
    {u"CQ CQ DE #ECALL #ECALL AR K;#FCALL  UR RST - #RSTS #RSTS TU;DE #ECALL K;#ECALL ? BK;#FCALL ?;AGN BKN;CFM TU;BT;"
     u"?;QRZ? DE #ECALL BK;;;",
     {u"CQ", u"Antwort", u"Ecall", u"Ecall ?", u"Fcall ?", u"agn", u"cfm tu", u"Trennz.", u"?", u"QRZ?", u"Frei"},
     {false, true, false, false, false, false, false, true, false, false, true},
     2,
     7},
};

}  // namespace

String KeyerStandardZeile(Byte nr) { return nr >= 1 && nr <= 3 ? String(kSaetze[nr - 1].zeile) : String(); }

String KeyerText(const String& zeile, Integer k) { return Strings().FindeWertCSV(k, zeile, true); }

bool KeyerSatzLeer(const String& zeile) {
    for (Char c : zeile)
        if (c != u';' && c > u' ') return false;
    return true;
}

// The pointers lead into k, so they are valid only as long as that object lives.
TKeyerSatz KeyerSatz(ToSetupGeraeteKeyer& k, Integer schema) {
    if (schema <= 1)
        return {&k.Texte1, &k.Kuerzel1, &k.Frei1, &k.Merken1, &k.TempTexte1, &k.autoATaste1, &k.autoETaste1};
    if (schema == 2)
        return {&k.Texte2, &k.Kuerzel2, &k.Frei2, &k.Merken2, &k.TempTexte2, &k.autoATaste2, &k.autoETaste2};
    return {&k.Texte3, &k.Kuerzel3, &k.Frei3, &k.Merken3, &k.TempTexte3, &k.autoATaste3, &k.autoETaste3};
}

void TCWKeyerEingFkt::ResetTexte(Byte Nr) {
    NurUIThread("TCWKeyerEingFkt.ResetTexte");
    // The check must come first: KeyerSatz would take 7 as set 3, while kSaetze has no such entry.
    if (Nr < 1 || Nr > 3) return;
    const TStandardSatz& d = kSaetze[Nr - 1];
    ToSetupGeraete g = *Setups().getGeraete();
    TKeyerSatz s = KeyerSatz(g.Keyer, Nr);
    *s.texte = d.zeile;
    // Of the flags only those of key 11 are set afterwards; the other keys keep theirs.
    for (Integer i = 1; i <= 11; ++i) {
        const String k = d.kuerzel[i - 1];
        (*s.kuerzel)[i] = d.uebersetzt[i - 1] ? Uebersetze(k) : k;
    }
    (*s.kuerzel)[12].clear();
    (*s.frei)[11] = true;
    (*s.merken)[11] = true;
    *s.autoA = d.autoA;
    *s.autoE = d.autoE;
    Setups().setGeraete(std::move(g));
}
