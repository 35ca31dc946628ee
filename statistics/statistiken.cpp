/*
 * Turns statistic kinds and chart periods into words and back, and reduces a set of kinds to a
 * single one. GetStatString builds its text either from the fixed word table kFest or from names
 * held in the settings, with the fixed words going through the dictionary. Sets with several kinds
 * are settled by order, and GetStatTypFromSet and GetStatString use two different orders, so they
 * can pick different kinds for the same set. If the settings object does not exist yet, the names
 * taken from it are empty.
 */
#include "statistics/statistiken.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "platform/rtl/classes.h"

ToStatistiken* oStatistiken = nullptr;

ToStatistiken& Statistiken() { return Gestartet(oStatistiken, "ToStatistiken"); }

namespace {

// The first word of form 1: "Details für aktuelle", "… aktuellen", "… aktuelles".
enum TAktuell : Byte { eAktuelle, eAktueller, eAktuelles };

// The ending follows the gender of the noun put behind it (aktuellen Kontinent, aktuelle CQ-Zone,
// aktuelles DXCC), so the phrase is a dictionary key in three versions.
String Details(TAktuell a) {
    switch (a) {
    case eAktuelle: return Uebersetze(u"Details für aktuelle");
    case eAktueller: return Uebersetze(u"Details für aktuellen");
    default: return Uebersetze(u"Details für aktuelles");
    }
}

// A kind with fixed words: form 0, form 1 (first word and noun), the noun of form 2, forms 3, 4
// and 5/6.
struct TFesteTexte {
    enumStatTyp typ;
    const char16_t* name;
    TAktuell aktuell;
    const char16_t* aktuellWort;
    const char16_t* alleWort;
    const char16_t* form3;
    const char16_t* form4;
    const char16_t* form5;
};

// Rows are found by typ, so their order is free. The words are dictionary keys: a changed spelling
// here needs the same change there. A kind passed to fest() in GetStatString needs a row, or it
// leaves the text unchanged.
const TFesteTexte kFest[] = {
    {stCont, u"Kontinent", eAktueller, u"Kontinent", u"Kontinente", u"Kontinenten", u"Kontinent", u"Kontinente"},
    {stWAE, u"WAE", eAktuelles, u"WAE", u"WAE", u"WAE", u"WAE", u"WAE"},
    {stLoc2, u"Loc-Großfeld", eAktuelles, u"Loc-Großfeld", u"Loc-Großfelder", u"Loc-Großfeldern", u"Loc-Großfeld",
     u"Loc-Großfelder"},
    {stIOTA, u"IOTA", eAktuelle, u"IOTA-Nr", u"IOTA-Nummern", u"IOTA", u"IOTA", u"IOTA"},
    {stLoc6, u"Loc-Kleinstfeld", eAktuelles, u"Loc-Kleinstfeld", u"Loc-Kleinstfelder", u"Loc-Kleinstfeldern",
     u"Loc-Kleinstfeld", u"Loc-Kleinstfelder"},
    {stLoc4, u"Locator", eAktueller, u"Locator", u"Locator", u"Locator-Feldern", u"Locator", u"Locator-Felder"},
    {stState, u"US-Staat", eAktueller, u"US-Staat", u"US-Staaten", u"US-Staaten", u"US-Staat", u"US-Staaten"},
    {stITU, u"ITU", eAktuelle, u"ITU-Zone", u"ITU-Zonen", u"ITU-Zonen", u"ITU-Zone", u"ITU-Zonen"},
    {stCQ, u"CQ", eAktuelle, u"CQ-Zone", u"CQ-Zonen", u"CQ-Zonen", u"CQ-Zone", u"CQ-Zonen"},
    {stDXCC, u"DXCC", eAktuelles, u"DXCC", u"DXCC", u"DXCC", u"DXCC", u"DXCC"},
    {stCounty, u"US-County", eAktuelles, u"US-County", u"US-Counties", u"US-Counties", u"US-County", u"US-Counties"},
    {stSpecial, u"Special", eAktueller, nullptr, u"Special-Einträge", u"Special-Einträgen", u"Spezial-Eintrag",
     u"Special-Einträge"},
    {stCall, u"Call", eAktuelles, u"Rufzeichen", u"Call-Einträge", u"Call-Einträgen", u"Call", u"Call-Einträge"},
};

// For stCQ with the German words: form 0 "CQ", 1 "Details für aktuelle CQ-Zone", 2 "alle
// CQ-Zonen", 3 "CQ-Zonen", 4 "CQ-Zone", 5 and 6 "CQ-Zonen".
String FestText(const TFesteTexte& t, Byte typ) {
    switch (typ) {
    case 0: return Uebersetze(t.name);
    case 1:
        if (!t.aktuellWort)  // "Special" "Eintrag", joined with a hyphen
            return Details(t.aktuell) + u" " + Uebersetze(u"Special") + u"-" + Uebersetze(u"Eintrag");
        return Details(t.aktuell) + u" " + Uebersetze(t.aktuellWort);
    case 2: return Uebersetze(u"alle") + u" " + Uebersetze(t.alleWort);
    case 3: return Uebersetze(t.form3);
    case 4: return Uebersetze(t.form4);
    case 5:
    case 6: return Uebersetze(t.form5);
    default: return {};
    }
}

// A kind named by the settings (log fields, DOK, LDK); form 4 of DOK and LDK is the bare name.
String NameText(const String& n, Byte typ, bool form4Eintrag) {
    switch (typ) {
    case 0: return n;
    case 1: return Details(eAktueller) + u" " + n + u"-" + Uebersetze(u"Eintrag");
    case 2: return Uebersetze(u"alle") + u" " + n + u"-" + Uebersetze(u"Einträge");
    case 3: return n + u"-" + Uebersetze(u"Einträgen");
    case 4: return form4Eintrag ? n + u"-" + Uebersetze(u"Eintrag") : n;
    case 5:
    case 6: return n + u"-" + Uebersetze(u"Einträge");
    default: return {};
    }
}

String UebersichtText(Byte typ) {
    switch (typ) {
    case 0: return Uebersetze(u"Übersicht");
    case 1: return Uebersetze(u"Details für aktuelle Statistik-Felder");
    case 2: return Uebersetze(u"alle Statistik-Felder");
    case 3: return Uebersetze(u"Statistik-Feldern");
    case 4: return Uebersetze(u"Statistik-Feld");
    case 5: return Uebersetze(u"Statistik-Felder");
    case 6: return Uebersetze(u"QSO");
    default: return {};
    }
}

// Log field i (1 to 10) of the settings.
String LogName(int i) {
    if (!oSetups) return {};
    return oSetups->getZusatzfelder()->L[static_cast<std::size_t>(i)].Name;
}

// Splits at 6 because the log kinds lie in two runs: 6 gives stLog1 + 5, 7 gives stLog7 and 10
// gives stLog7 + 3.
enumStatTyp LogTyp(int i) { return enumStatTyp(i <= 6 ? stLog1 + (i - 1) : stLog7 + (i - 7)); }

}  // namespace

ToStatistiken::ToStatistiken() = default;
// The unique_ptr members hold TStringList, which the header just forward-declares. Destroying them
// needs the full type, so the destructor has to stay in a source file that includes it.
ToStatistiken::~ToStatistiken() = default;

// The first match in kFolge wins: a set of stCQ and stDOK gives stDOK. stUebersicht is not in the
// list, so the overview alone ends in the stDXCC fallback like the empty set.
enumStatTyp ToStatistiken::GetStatTypFromSet(enumsetStatTyp was) const {
    static constexpr enumStatTyp kFolge[] = {
        stDXCC, stDOK,  stLoc6, stLog1, stLog2, stCont, stLog3,  stWAE, stLog4, stLoc2, stLog5, stIOTA,    stLog6,
        stLog7, stLog8, stLog9, stLog10, stLDK, stLoc4, stState, stITU, stCQ,   stCounty, stSpecial, stCall,
    };
    for (enumStatTyp e : kFolge)
        if (StatIn(e, was)) return e;
    return stDXCC;
}

char16_t ToStatistiken::GetStatChar(enumStatTyp was) const { return StatZeichen(was); }

String ToStatistiken::GetStatString(enumsetStatTyp was, Byte typ) const {
    if (typ > 6) return {};
    String r;
    // Every block whose kind is in the set replaces the text: the last one evaluated wins.
    if (was == 0 || StatIn(stUebersicht, was)) r = UebersichtText(typ);
    auto fest = [&](enumStatTyp e) {
        if (!StatIn(e, was)) return;
        for (const TFesteTexte& t : kFest)
            if (t.typ == e) r = FestText(t, typ);
    };
    auto log = [&](int i) {
        if (StatIn(LogTyp(i), was)) r = NameText(LogName(i), typ, true);
    };
    // The names of DOK and LDK come from the settings and are not translated; without settings the
    // name is empty.
    auto bezirk = [&](enumStatTyp e) {
        if (!StatIn(e, was)) return;
        const String n = oSetups ? (e == stDOK ? oSetups->getWeitere()->DOKLang : oSetups->getWeitere()->LDKLang) : String();
        r = NameText(n, typ, false);
    };
    // The order of these calls decides sets with more than one kind and must not be rearranged:
    // stLog1 with stDXCC gives the DXCC text, stDXCC with stCall the one of stCall.
    log(1);
    log(2);
    fest(stCont);
    log(3);
    fest(stWAE);
    log(4);
    fest(stLoc2);
    log(5);
    log(6);
    log(7);
    log(8);
    log(9);
    log(10);
    fest(stIOTA);
    fest(stLoc6);
    bezirk(stLDK);
    fest(stLoc4);
    bezirk(stDOK);
    fest(stState);
    fest(stITU);
    fest(stCQ);
    fest(stDXCC);
    fest(stCounty);
    fest(stSpecial);
    fest(stCall);
    return r;
}

String ToStatistiken::i2Zeitraum(Integer i, bool ZR) {
    switch (i) {
    case 0: return Uebersetze(u"Stunden");
    case 1: return ZR ? Uebersetze(u"Wochentage") : Uebersetze(u"Tage");
    case 2: return Uebersetze(u"Wochen");
    case 3: return Uebersetze(u"Monate");
    case 4: return Uebersetze(u"Vierteljahre");
    default: return Uebersetze(u"Jahre");
    }
}

// Two passes, so that a match in the current language goes before one in German. "Tage" and
// "Wochentage" both give 1, hence a name from i2Zeitraum leads back to its number whatever ZR was.
Integer ToStatistiken::Zeitraum2i(const String& s) {
    static constexpr struct {
        const char16_t* name;
        Integer nr;
    } kNamen[] = {{u"Jahre", 5}, {u"Vierteljahre", 4}, {u"Monate", 3}, {u"Wochen", 2},
                  {u"Tage", 1},  {u"Wochentage", 1},   {u"Stunden", 0}};
    for (const auto& n : kNamen)
        if (s == Uebersetze(n.name)) return n.nr;
    for (const auto& n : kNamen)
        if (s == n.name) return n.nr;
    return 5;
}

// Lists and their dates are dropped together, so that no date remains for a list that is gone. The
// kept report of ReportStat is separate and stays; ResetReportStat is for that.
void ToStatistiken::LoescheKummulativ() {
    tsaltwert_conf.reset();
    tsaltwert_wkd.reset();
    Datumalt_wkd = 0;
    Datumalt_conf = 0;
}
