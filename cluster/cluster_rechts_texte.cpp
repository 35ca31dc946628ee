// The summaries in the chapter heads of the DX-alarm panel: what is set, built from the working
// record, the active logbook's statistics flags and the cluster text files.
#include "cluster/cluster_rechts.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"

namespace {

// The German literal is what Uebersetze is asked for, so rewording one here changes the dictionary
// lookup as well as the display.
String T(const char16_t* s) { return Uebersetze(s); }
void Add(String& s, const String& teil, bool komma = true) { TRechtsCtrlBasis::AddEingestellt(s, teil, komma); }
// Takes the text by value because EndEingestellt works on a reference; a summary method can thus
// finish and return its text in one expression, even from a temporary.
String Ende(String s) {
    TRechtsCtrlBasis::EndEingestellt(s);
    return s;
}

// Tests oProjecte before calling Projecte(). A null answer is a normal case: the statistics
// summaries check for it and then list nothing.
TdbProject* Logbuch() { return oProjecte ? Projecte().getAktProject() : nullptr; }

using TSetupFlag = bool TClusterSetupEingCtrlRec::*;

// The DX bands of the band summary, short waves last (60 m is not part of it).
struct TSummenBand {
    // The band doubles as the index into sc_band for the name shown. The two member pointers let
    // one loop read either the spot selection or the alarm selection.
    enumClusterRechtsBand band;
    TSetupFlag dx, alarm;
};
// The row order is the output order, from 3 cm up to 160 m. Keep the size equal to the number of
// rows: with fewer rows the rest would hold null member pointers, which Bandliste dereferences.
constexpr TSummenBand kSummenBaender[18] = {
    {eCRB3cm, &TClusterSetupEingCtrlRec::e3_checked, &TClusterSetupEingCtrlRec::ea3_checked},
    {eCRB6cm, &TClusterSetupEingCtrlRec::e6c_checked, &TClusterSetupEingCtrlRec::ea6c_checked},
    {eCRB9cm, &TClusterSetupEingCtrlRec::e9_checked, &TClusterSetupEingCtrlRec::ea9_checked},
    {eCRB13cm, &TClusterSetupEingCtrlRec::e13_checked, &TClusterSetupEingCtrlRec::ea13_checked},
    {eCRB23cm, &TClusterSetupEingCtrlRec::e23_checked, &TClusterSetupEingCtrlRec::ea23_checked},
    {eCRB70cm, &TClusterSetupEingCtrlRec::e70_checked, &TClusterSetupEingCtrlRec::ea70_checked},
    {eCRB2m, &TClusterSetupEingCtrlRec::e2_checked, &TClusterSetupEingCtrlRec::ea2_checked},
    {eCRB4m, &TClusterSetupEingCtrlRec::e4_checked, &TClusterSetupEingCtrlRec::ea4_checked},
    {eCRB6m, &TClusterSetupEingCtrlRec::e6_checked, &TClusterSetupEingCtrlRec::ea6_checked},
    {eCRB10m, &TClusterSetupEingCtrlRec::e10_checked, &TClusterSetupEingCtrlRec::ea10_checked},
    {eCRB12m, &TClusterSetupEingCtrlRec::e12_checked, &TClusterSetupEingCtrlRec::ea12_checked},
    {eCRB15m, &TClusterSetupEingCtrlRec::e15_checked, &TClusterSetupEingCtrlRec::ea15_checked},
    {eCRB17m, &TClusterSetupEingCtrlRec::e17_checked, &TClusterSetupEingCtrlRec::ea17_checked},
    {eCRB20m, &TClusterSetupEingCtrlRec::e20_checked, &TClusterSetupEingCtrlRec::ea20_checked},
    {eCRB30m, &TClusterSetupEingCtrlRec::e30_checked, &TClusterSetupEingCtrlRec::ea30_checked},
    {eCRB40m, &TClusterSetupEingCtrlRec::e40_checked, &TClusterSetupEingCtrlRec::ea40_checked},
    {eCRB80m, &TClusterSetupEingCtrlRec::e80_checked, &TClusterSetupEingCtrlRec::ea80_checked},
    {eCRB160m, &TClusterSetupEingCtrlRec::e160_checked, &TClusterSetupEingCtrlRec::ea160_checked},
};

// Collects the ticked bands as quoted names, each with a leading comma and blank, and lets
// VerkuerzeBandliste shorten the result. With alarm set it reads the ea... flags instead of the
// e... flags.
String Bandliste(const TClusterControlRechtsCtrl& p, bool alarm) {
    String s;
    for (const TSummenBand& b : kSummenBaender)
        if (p.RechtsRec.Setup.*(alarm ? b.alarm : b.dx)) s += u", \"" + p.sc_band[b.band] + u"\"";
    // Must come before the substr(2) below, which drops the first separator and would start past
    // the end of an empty text.
    if (s.empty()) return s;
    s = Baender().VerkuerzeBandliste(s.substr(2), true);
    // Keeps the chapter head short: a text of 31 characters is cut to 30 and grows to 33 with the
    // dots, while one of exactly 30 stays whole. Since the long waves come last, they are the
    // first to be cut.
    if (s.size() > 30) s = s.substr(0, 30) + u"...";
    return s;
}

// Shared by the spot and the alarm summary, which differ just in the four flags they pass. All
// four set collapse to one word; none set leaves the text empty.
String Modiliste(const TClusterControlRechtsCtrl& p, bool cw, bool ssb, bool ft, bool digi) {
    String s;
    if (cw && ssb && ft && digi) {
        Add(s, T(u"alle"));
    } else {
        if (cw) Add(s, p.sc_ecw);
        if (ssb) Add(s, p.sc_essb);
        if (ft) Add(s, p.sc_eft8ft4);
        if (digi) Add(s, p.sc_edigirest);
    }
    return s;
}

// Builds a count with its noun. With " VIP-" as the middle part, 1 gives "1 VIP-Eintrag" and 3
// gives "3 VIP-Einträge"; zero or less gives an empty text, so an empty file shows no count.
String Eintraege(Integer n, const char16_t* vor, const char16_t* eins, const char16_t* mehr) {
    if (n <= 0) return {};
    return IntToStr(n) + vor + T(n == 1 ? eins : mehr);
}

}  // namespace

// Joins the names itself instead of using Add and Ende, because this line has its own form with a
// bold title. Cloud and TNC switched on give "<b>Kanäle</b> eingeschaltet: Cloud, TNC" before
// translation.
String TClusterControlRechtsCtrl::GruppeTextKanaele() const {
    const TClusterSetupEingCtrlRec& S = RechtsRec.Setup;
    String liste;
    auto add = [&](bool an, const char16_t* name) {
        if (!an) return;
        if (!liste.empty()) liste += u", ";
        liste += name;
    };
    add(S.cKVClusterCloud_checked, u"Cloud");
    add(S.etelnet1_checked, u"Int.1");
    add(S.etelnet2_checked, u"Int.2");
    add(S.cwsjtx_b, u"WSJT-X");
    add(S.eTNCNutzen_checked, u"TNC");
    String s = u"<b>" + T(u"Kanäle") + u"</b>";
    return liste.empty() ? s + u" " + T(u"alle ausgeschaltet") : s + u" " + T(u"eingeschaltet") + u": " + liste;
}

// Three texts cover the two switches: autostart alone, autostart joined with staying open, and
// staying open alone. With both off the summary has no part.
String TClusterControlRechtsCtrl::KapitelTextAutostart() const {
    const TClusterSetupEingCtrlRec& S = RechtsRec.Setup;
    String s;
    if (S.estartauto_checked) {
        String t = T(u"DX-Alarm startet automatisch");
        if (S.ehintergrund_checked) t += u" " + T(u"und") + u" " + T(u"bleibt geöffnet");
        Add(s, t);
    } else if (S.ehintergrund_checked) {
        Add(s, T(u"DX-Alarm-Kanäle bleiben nach Schliessen geöffnet"));
    }
    return Ende(s);
}

// The flags consulted depend on where the panel sits. In the cluster window the map switch and
// BandplanGross_b decide; elsewhere eBandplanKlein_checked alone decides whether the band
// selection is mentioned. In both places BandplanModi_b adds the modes to the wording.
String TClusterControlRechtsCtrl::KapitelTextAnzeigegross() const {
    const TClusterRechtsRec& R = RechtsRec;
    String s;
    auto bandplan = [&] { Add(s, T(R.BandplanModi_b ? u"Band- und Modeauswahl anzeigen" : u"Bandauswahl anzeigen")); };
    if (ClusterFenster()) {
        // With the map on there is one combined phrase per case, so the parts are not added
        // singly. Map on, band plan on and modes off, for example, gives "Karte, Statistik und
        // Bandauswahl anzeigen".
        if (R.Setup.eAnzeigeKarte_checked) {
            if (!R.BandplanGross_b)
                Add(s, T(u"Karte und Statistik anzeigen"));
            else if (R.BandplanModi_b)
                Add(s, T(u"Karte, Statistik, Band-/Modeauswahl anzeigen"));
            else
                Add(s, T(u"Karte, Statistik und Bandauswahl anzeigen"));
        } else if (R.BandplanGross_b) {
            bandplan();
        }
    } else if (R.Setup.eBandplanKlein_checked) {
        bandplan();
    }
    return Ende(s);
}

String TClusterControlRechtsCtrl::KapitelTextModi() const {
    const TClusterSetupEingCtrlRec& S = RechtsRec.Setup;
    return Ende(Modiliste(*this, S.ecw_checked, S.essb_checked, S.eft8ft4_checked, S.edigirest_checked));
}

String TClusterControlRechtsCtrl::KapitelTextBaender() const {
    String s;
    Add(s, Bandliste(*this, false));
    return Ende(s);
}

String TClusterControlRechtsCtrl::KapitelTextModiAlarm() const {
    const TClusterSetupEingCtrlRec& S = RechtsRec.Setup;
    // While the alarm follows the spot selection, the alarm's own mode flags are not consulted,
    // whatever they hold.
    if (RechtsRec.ModiAlarmWieDX_b) {
        String s;
        Add(s, T(u"wie bei DX-Spots"));
        return Ende(s);
    }
    return Ende(Modiliste(*this, S.eacw_checked, S.eassb_checked, S.eaFT8FT4_checked, S.eadigirest_checked));
}

String TClusterControlRechtsCtrl::KapitelTextBaenderAlarm() const {
    String s;
    Add(s, RechtsRec.BaenderAlarmWieDX_b ? T(u"wie bei DX-Spots") : Bandliste(*this, true));
    return Ende(s);
}

// Reads the display flags of the active logbook, not the working record, unless the statistics
// table follows the spot selection.
String TClusterControlRechtsCtrl::KapitelTextModiStat() const {
    String s;
    if (RechtsRec.ModiStatTabelleWieDX_b) {
        Add(s, T(u"wie bei DX-Spots"));
        return Ende(s);
    }
    const TdbProject* p = Logbuch();
    if (!p) return Ende(s);
    const ToModi& m = Modi();
    // The first value of each pair means hidden, so a mode is listed when its flag is false. The
    // row order is the order in the summary.
    const std::pair<bool, String> modi[13] = {
        {p->stabclncw(), T(u"CW")},          {p->stabclnssb(), T(u"SSB")},         {p->stabclnam(), T(u"AM")},
        {p->stabclnfm(), T(u"FM")},          {p->stabclnrtty(), m.getModeRTTY()},  {p->stabclnamtor(), m.getModeAMTOR()},
        {p->stabclnpactor(), m.getModePactor()}, {p->stabclnfax(), m.getModeFAX()}, {p->stabclnatv(), m.getModeATV()},
        {p->stabclnsstv(), m.getModeSSTV()}, {p->stabclnsonstige(), T(u"sonstige")}, {p->stabclnpsk(), T(u"PSK")},
        {p->stabclnpacket(), T(u"PACKET")}};
    // Stays true until one mode is found hidden. With nothing hidden the thirteen names are
    // replaced by "alle"; with just FM hidden the other twelve are listed.
    bool keiner = true;
    for (const auto& [verborgen, name] : modi) keiner = keiner && !verborgen;
    if (keiner) {
        Add(s, T(u"alle"));
    } else {
        for (const auto& [verborgen, name] : modi)
            if (!verborgen) Add(s, name);
    }
    return Ende(s);
}

// Condenses the logbook's visible bands into the groups KW, UKW and SHF. A complete group is shown
// by its name, an incomplete one by its single bands, and three complete groups become "alle".
String TClusterControlRechtsCtrl::KapitelTextBaenderStat() const {
    String s;
    if (RechtsRec.BaenderStatTabelleWieDX_b) {
        Add(s, T(u"wie bei DX-Spots"));
        return Ende(s);
    }
    const TdbProject* p = Logbuch();
    if (!p) return Ende(s);
    // Answers whether a band is shown. The table is indexed by the enum value, so its entries must
    // keep the order of enumClusterRechtsBand; a band inserted in one place alone would shift the
    // answers of those after it.
    auto gez = [&](enumClusterRechtsBand b) {
        static const std::array<bool (TdbProject::*)() const, eCRBAnzahl> flags = {
            &TdbProject::stabcln2189m, &TdbProject::stabcln630m, &TdbProject::stabcln160m, &TdbProject::stabcln80m,
            &TdbProject::stabcln60m,   &TdbProject::stabcln40m,  &TdbProject::stabcln30m,  &TdbProject::stabcln20m,
            &TdbProject::stabcln17m,   &TdbProject::stabcln15m,  &TdbProject::stabcln12m,  &TdbProject::stabcln10m,
            &TdbProject::stabcln6m,    &TdbProject::stabcln4m,   &TdbProject::stabcln2m,   &TdbProject::stabcln1p25m,
            &TdbProject::stabcln70c_,  &TdbProject::stabcln33c,  &TdbProject::stabcln23c,  &TdbProject::stabcln13c,
            &TdbProject::stabcln9c,    &TdbProject::stabcln6c,   &TdbProject::stabcln3c,   &TdbProject::stabcl1p2c};
        const bool f = (p->*flags[b])();
        // The flag for 1.2 cm has the opposite sense of the others: true means shown there, while
        // it means hidden for the rest.
        return b == eCRB1p2cm ? f : !f;
    };
    auto alle = [&](std::initializer_list<enumClusterRechtsBand> l) {
        for (enumClusterRechtsBand b : l)
            if (!gez(b)) return false;
        return true;
    };
    auto jede = [&](std::initializer_list<enumClusterRechtsBand> l) {
        for (enumClusterRechtsBand b : l)
            if (gez(b)) Add(s, sc_band[b]);
    };
    // These lists decide when a group counts as complete. The bands 2189 m, 630 m, 60 m, 1.25 m,
    // 33 cm and 1.2 cm are left out, so hiding one of them does not break up a group or the word
    // "alle".
    const auto kw = {eCRB160m, eCRB80m, eCRB40m, eCRB30m, eCRB20m, eCRB17m, eCRB15m, eCRB12m, eCRB10m};
    const auto ukw = {eCRB6m, eCRB4m, eCRB2m, eCRB70cm, eCRB23cm};
    const auto shf = {eCRB13cm, eCRB9cm, eCRB6cm, eCRB3cm};
    if (alle(kw) && alle(ukw) && alle(shf)) {
        Add(s, T(u"alle"));
        return Ende(s);
    }
    // These two bands belong to no group and are named singly whenever they are shown, except when
    // "alle" has already been answered.
    jede({eCRB2189m, eCRB630m});
    // With 80 m hidden, for example, KW is not complete, and the visible bands are named one by
    // one, here including 60 m.
    if (alle(kw))
        Add(s, T(u"KW"));
    else
        jede({eCRB160m, eCRB80m, eCRB60m, eCRB40m, eCRB30m, eCRB20m, eCRB17m, eCRB15m, eCRB12m, eCRB10m});
    if (alle(ukw))
        Add(s, T(u"UKW"));
    else
        jede({eCRB6m, eCRB4m, eCRB2m, eCRB1p25m, eCRB70cm, eCRB33cm, eCRB23cm});
    if (alle(shf)) {
        Add(s, T(u"SHF"));
        return Ende(s);
    }
    jede({eCRB13cm, eCRB9cm, eCRB6cm, eCRB3cm, eCRB1p2cm});
    return Ende(s);
}

// As in the other statistics summaries, a set flag means hidden. Without a logbook the text has no
// part.
String TClusterControlRechtsCtrl::KapitelTextWerteStat() const {
    String s;
    if (const TdbProject* p = Logbuch()) {
        const std::pair<bool, const char16_t*> werte[6] = {{p->stabclncall(), u"Call"}, {p->stabclndxcc(), u"DXCC"},
                                                           {p->stabclnloc(), u"Locator"}, {p->stabclnwae(), u"WAE"},
                                                           {p->stabclncq(), u"CQ"},     {p->stabclniota(), u"IOTA"}};
        for (const auto& [verborgen, name] : werte)
            if (!verborgen) Add(s, T(name));
    }
    return Ende(s);
}

String TClusterControlRechtsCtrl::KapitelTextAlarmBei() const {
    const TClusterSetupEingCtrlRec& S = RechtsRec.Setup;
    String s;
    if (S.ealarmiota_checked) Add(s, T(u"IOTA"));
    if (S.ealarmsuche_checked) Add(s, T(u"Suchbegriff"));
    if (S.ealarmtalk_checked) Add(s, T(u"Talk"));
    if (S.ealarmcontest_checked) Add(s, T(u"Contest"));
    // The local and the general announcement alarm share one word, so that ANN does not appear
    // twice when both are on.
    if (S.ealarmlocal_checked || S.ealarmall_checked) Add(s, T(u"ANN"));
    if (S.ealarmWWV_checked) Add(s, T(u"WWV"));
    return Ende(s);
}

// The stored value is the index into the rule texts, so their order must match the meaning of
// eDXCCAlarm_i. A value outside 0 to 6 gives an empty text instead of reading past the table.
String TClusterControlRechtsCtrl::KapitelTextAlarmDXCC() const {
    static constexpr const char16_t* regeln[7] = {u"jeder DX-Spot",
                                                  u"nicht gearbeitetes DXCC",
                                                  u"nicht bestätigtes DXCC",
                                                  u"DXCC im Band nicht gearbeitet",
                                                  u"DXCC im Band nicht bestätigt",
                                                  u"DXCC im Band/Mode nicht gearbeitet",
                                                  u"DXCC im Band/Mode nicht bestätigt"};
    const Integer i = RechtsRec.eDXCCAlarm_i;
    return Ende(i >= 0 && i < 7 ? T(regeln[i]) : String());
}

namespace {
// The option is an unsigned byte, so the upper bound is the one check needed; a value of 9 or more
// gives no text.
String SuchOptionText(Byte o) {
    static constexpr const char16_t* texte[9] = {u"in gesamter Meldung",    u"= DXCC",
                                                 u"= Call",                 u"als Wort in Bemerkung",
                                                 u"als Wortteil in Bemerkung", u"nicht in der Meldung",
                                                 u"nicht im DXCC",          u"nicht im Call",
                                                 u"nicht in der Bemerkung"};
    return o < 9 ? T(texte[o]) : String();
}
}  // namespace

String TClusterControlRechtsCtrl::KapitelTextAlarmSuche() const {
    const TClusterSetupEingCtrlRec& S = RechtsRec.Setup;
    String s;
    Add(s, Eintraege(Integer(ClusterDateiEintraege(u"KVCLUSTERALARMVIP.TXT").size()), u" VIP-", u"Eintrag",
                     u"Einträge"));
    // The slots count from 1 and the first four are shown here, each followed by its search
    // option. The term "EU" in slot 1 with option 0 gives "Suche:EU in gesamter Meldung"; empty
    // slots are skipped.
    for (size_t n = 1; n <= 4; ++n) {
        const String term = AnsiToString(S.suche[n]);
        if (term.empty()) continue;
        const String teil = term + u" " + SuchOptionText(S.sucheOptionen[n]);
        Add(s, n == 1 ? T(u"Suche") + u":" + teil : teil);
    }
    return Ende(s);
}

String TClusterControlRechtsCtrl::KapitelTextAlarmAnzeige() const {
    const TClusterSetupEingCtrlRec& S = RechtsRec.Setup;
    String s;
    if (S.ealarmursache_checked) Add(s, T(u"Ursache bei Bemerkung anzeigen"));
    // 0 means silent, 1 means CW and any other value is named as voice. The restriction to one
    // kind of alarm is added just when there is a sound to restrict.
    if (S.eakustisch_i == 0) {
        Add(s, T(u"kein akustischer Alarm"));
    } else {
        Add(s, T(S.eakustisch_i == 1 ? u"Alarm als CW" : u"Alarm als Stimme"));
        static constexpr const char16_t* nur[4] = {nullptr, u"nur bei Suchbegriff", u"nur bei DXCC", u"nur bei IOTA"};
        // The range test protects the table, whose entry 0 is null and means no restriction. The
        // restriction is added with the comma switched off, as it belongs to the sound named
        // before it.
        if (S.cAkustisch_i >= 1 && S.cAkustisch_i <= 3) Add(s, T(nur[S.cAkustisch_i]), false);
    }
    return Ende(s);
}

String TClusterControlRechtsCtrl::KapitelTextSpalten() const {
    const TClusterRechtsRec& R = RechtsRec;
    String s;
    Add(s, T(R.Setup.eSpaltenbreitenAuto_checked ? u"autom.Breite" : u"keine autom.Breite"));
    if (R.AlarmUrsache_b) Add(s, T(u"Alarmursache"));
    if (R.DXCCName_b) Add(s, T(u"DXCC"));
    if (R.DXCCFlagge_b) Add(s, T(u"Flaggen"));
    return Ende(s);
}

String TClusterControlRechtsCtrl::KapitelTextWeitere() const {
    const TClusterRechtsRec& R = RechtsRec;
    String s;
    // The maximised state is mentioned for the panel of the cluster window alone.
    if (ClusterFenster()) Add(s, T(R.BrowMax_b ? u"maximiert" : u"nicht maximiert"));
    if (R.Setup.eArchiv_checked) Add(s, T(u"mit Archiv"));
    if (R.Setup.ezoomoffen_checked) Add(s, T(u"Zoom-Fenster offenlassen"));
    return Ende(s);
}

String TClusterControlRechtsCtrl::KapitelTextMacros() const {
    String s;
    Add(s, Eintraege(Integer(ClusterDateiEintraege(u"KVCLUSTERMACROS.TXT").size()), u" ", u"Eintrag", u"Einträge"));
    return Ende(s);
}

String TClusterControlRechtsCtrl::KapitelTextNichtanzeigen() const {
    const TClusterSetupEingCtrlRec& S = RechtsRec.Setup;
    String s;
    // A distance limit takes precedence: the Europe switch is looked at only when the value is
    // none of 1, 2 or 3.
    switch (S.rAbsender_i) {
        case 1: Add(s, T(u"bis 3000km")); break;
        case 2: Add(s, T(u"bis 1000km")); break;
        case 3: Add(s, T(u"bis 500km")); break;
        default:
            if (S.eNurEuropa_checked) Add(s, T(u"in EU"));
    }
    if (S.cnurDX_checked) Add(s, T(u"nur DX-Stationen"));
    return Ende(s);
}

// Shows the number of entries and the entries themselves: a file holding A and B gives "2
// Ausschlüsse (A, B)". An empty list skips the whole part, brackets included.
String TClusterControlRechtsCtrl::KapitelTextSpam() const {
    const std::vector<String> e = ClusterDateiEintraege(u"VUZIDADUVEDIVEDURADAV.TXT");
    String s;
    if (!e.empty()) {
        String liste;
        for (const String& x : e) liste += (liste.empty() ? u"" : u", ") + x;
        Add(s, Eintraege(Integer(e.size()), u" ", u"Ausschluss", u"Ausschlüsse") + u" (" + liste + u")");
    }
    return Ende(s);
}
