// The controller's part for the "Daten" pages: the extra fields, the call suffixes, the QSL marks,
// AutoQSL, the statistics check after an import, the personal data beside the general page's and
// the modes, loaded into the record and written back from it, and the operations those pages call.
#include "settings/einstellungen_ctrl.h"

#include "core/settings/setup_zusatzfelder.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/dialogs.h"
#include "settings/einstellungen_form.h"
#include "settings/einstellungen_modi_auswahl.h"
#include "tables/ref/mode_table.h"
#include "ui/menus/tools_fkt.h"

namespace {

// The parent groups shown for the codes 101, 102, 103, 105, 104, 106 (in the record's order).
Integer GruppeZuIndex(enumModeGruppe g) {
    // Groups outside the first three all become 3, so the mapping loses information: SetzeGruppe
    // turns 3 back into eModeGruppeSonst, whatever the group was before. Loading and saving
    // through this pair is therefore neutral only for CW, Phone, Digi and Sonst.
    switch (g) {
    case eModeGruppeCW: return 0;
    case eModeGruppePhone: return 1;
    case eModeGruppeDigi: return 2;
    default: return 3;
    }
}

// Counterpart of GruppeZuIndex. An index outside 0..3, such as the -1 set by InitDatenRecDaten,
// reaches the default branch and leaves the mode object untouched.
void SetzeGruppe(ToModi& m, Char code, Integer index) {
    switch (index) {
    case 0: m.SetModeGruppe(code, eModeGruppeCW); break;
    case 1: m.SetModeGruppe(code, eModeGruppePhone); break;
    case 2: m.SetModeGruppe(code, eModeGruppeDigi); break;
    case 3: m.SetModeGruppe(code, eModeGruppeSonst); break;
    default: break;  // no choice: the group stays
    }
}

// The band flags in the display order: 160, 80, 60, 40 … 6 m, 4 m, 2 m … 3 cm. The 60 m and 4 m
// flags are kept apart in the stored group.
void BaenderInRec(const TAutoQSLCheck& c, Arr1<bool, 19>& b) {
    // k runs through the 19 display positions while i runs through the 17 stored flags. Positions
    // 1..2 take Baender[1..2], 3 takes Baender60, 4..11 take Baender[3..10], 12 takes Baender4 and
    // 13..19 take Baender[11..17]. The 6 m box at position 11, for example, comes from
    // Baender[10].
    Integer k = 1;
    for (std::size_t i = 1; i <= 2; ++i) b[k++] = c.Baender[i];
    b[k++] = c.Baender60 != 0;
    for (std::size_t i = 3; i <= 10; ++i) b[k++] = c.Baender[i];
    b[k++] = c.Baender4 != 0;
    for (std::size_t i = 11; i <= 17; ++i) b[k++] = c.Baender[i];
}

// Must walk the positions in exactly the same order as BaenderInRec. If a band is inserted or
// moved in one of the two functions alone, the flags behind it land on the wrong bands at the next
// save.
void BaenderAusRec(const Arr1<bool, 19>& b, TAutoQSLCheck& c) {
    Integer k = 1;
    for (std::size_t i = 1; i <= 2; ++i) c.Baender[i] = b[k++];
    c.Baender60 = ByteFlag(b[k++]);
    for (std::size_t i = 3; i <= 10; ++i) c.Baender[i] = b[k++];
    c.Baender4 = ByteFlag(b[k++]);
    for (std::size_t i = 11; i <= 17; ++i) c.Baender[i] = b[k++];
}

// A letter of the 8-bit code page the names are stored in, a digit or "_".
bool NamensZeichen(Char c) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_') return true;
    // This range holds the accented Latin letters, among them the German umlauts and ß. The two
    // exceptions inside it are the multiplication sign (0xD7) and the division sign (0xF7).
    if (c >= 0xC0 && c <= 0xFF) return c != 0xD7 && c != 0xF7;
    // Š, š, Œ, œ, Ž, ž and Ÿ have one-byte codes in Windows-1252 but lie above 0xFF in UTF-16, so
    // the range test before does not catch them.
    return c == 0x160 || c == 0x161 || c == 0x152 || c == 0x153 || c == 0x17D || c == 0x17E || c == 0x178;
}

// A mark that is not set is stored as character 0. It becomes an empty text here instead of a
// string holding one NUL character.
String ZeichenText(Char c) { return c == 0 ? String() : String(1, c); }

}  // namespace

void TEinstellungenKVCtrlProgramm::InitDatenRecDaten(TEinstellungenKVCtrlRec& R) {
    // Without the prefix object the suffixes in the record stay as they are.
    // SpeichereDatenRecDaten has the same condition, so such a record does not write them either.
    if (oPrefix)
        for (Integer i = 1; i <= 18; ++i) R.Callsuffix[std::size_t(i)] = Prefix().getCallSuffix(i);

    ToSetups& s = Setups();
    const ToSetupZusatzfelder& Z = *s.getZusatzfelder();
    for (std::size_t k = 1; k <= 10; ++k) {
        const ToSetupZusatzfelderRec& L = Z.L[k];
        const ToSetupZusatzfelderRec& M = Z.M[k];
        R.eL_s[k] = L.Name;
        R.eM_s[k] = M.Name;
        R.eLvis_b[k] = L.vis;
        R.eMvis_b[k] = M.vis;
        R.cL_i[k] = L.schreibweise;
        R.cM_i[k] = M.schreibweise;
        R.eLdoc_b[k] = L.doc;
        // "doc" and "link" exclude each other: a field marked as one has the box of the other
        // disabled. With doc set and link clear, eLlink_e is false and eLdoc_e is true, so the
        // user must clear doc before choosing link.
        R.eLlink_e[k] = !L.doc;
        R.eLlink_b[k] = L.link;
        R.eLdoc_e[k] = !L.link;
        R.eMdoc_b[k] = M.doc;
        R.eMlink_e[k] = !M.doc;
        R.eMlink_b[k] = M.link;
        R.eMdoc_e[k] = !M.link;
        R.eLauto_b[k] = L.auto_;
    }
    R.eMEMail_i = static_cast<Byte>(Z.MEmail & 0xFF);

    const ToSetupQSL& Q = *s.getQSL();
    R.eQSLs_autoqsl_c = Q.QSLsentAutoQSL;
    // The stored letter is placed in quotes inside the translated text. For the letter Y the
    // untranslated caption ends in: auf "Y" ). With no letter set, the quotes stay empty.
    R.lautoqsl_s = Uebersetze(u"( automatisches Setzen von QSLsent auf") + u" \"" + ZeichenText(Q.QSLsentAutoQSL) + u"\" )";
    R.autoqslImport_b = Q.AutoQSLImport != 0;
    R.checkkeineaqsl_b = Q.AutoQSLNfuerkeine != 0;
    R.checkqslvorschlag_b = Q.QSLVorschlag;
    // AutoQSL and the import check further down share the type TAutoQSLCheck. A condition added to
    // that type needs its record field, load line and save line twice, once for each use.
    const TAutoQSLCheck& A = Q.AutoQSLCheck;
    R.autoqslNeuCall_b = A.neues_Call != 0;
    R.autoqslnichtgearbeitet_b = A.nicht_gearbeitet != 0;
    R.autoqslnichtbandg_b = A.nicht_im_band_gearbeitet != 0;
    R.autoqslnichtbandb_b = A.nicht_im_band_bestaetigt != 0;
    R.autoqslnichtbandmodeg_b = A.nicht_in_bandmode_gearbeitet != 0;
    R.autoqslnichtbandmodeb_b = A.nicht_in_bandmode_bestaetigt != 0;
    for (std::size_t i = 1; i <= 11; ++i) R.autoqslfelder_state[i] = A.Felder[i];
    for (std::size_t i = 1; i <= 7; ++i) R.autoqslmodi_state[i] = A.Modi[i];
    BaenderInRec(A, R.autoqslbaender_state);

    const ToSetupStatistik& S = *s.getStatistik();
    const TAutoQSLCheck& I = S.ImportStatCheck;
    R.ImportStatCheckImport_b = S.ImportStatCheckImport;
    R.ImportstatcheckNeuCall_b = I.neues_Call != 0;
    R.Importstatchecknichtgearbeitet_b = I.nicht_gearbeitet != 0;
    R.Importstatchecknichtbandg_b = I.nicht_im_band_gearbeitet != 0;
    R.Importstatchecknichtbandb_b = I.nicht_im_band_bestaetigt != 0;
    R.Importstatchecknichtbandmodeg_b = I.nicht_in_bandmode_gearbeitet != 0;
    R.Importstatchecknichtbandmodeb_b = I.nicht_in_bandmode_bestaetigt != 0;
    for (std::size_t i = 1; i <= 11; ++i) R.Importstatcheckfelder_state[i] = I.Felder[i];
    for (std::size_t i = 1; i <= 7; ++i) R.Importstatcheckmodi_state[i] = I.Modi[i];
    BaenderInRec(I, R.Importstatcheckbaender_state);

    const ToSetupEigDaten& E = *s.getEigDaten();
    R.eExCall_s = {{E.VExCall1, E.VExCall2, E.VExCall3, E.VExCall4}};
    R.eMitglied_s = {{E.VMitglied1, E.VMitglied2, E.VMitglied3, E.VMitglied4, E.VMitglied5}};
    R.eStation_s = {{E.VStation1, E.VStation2, E.VStation3}};

    // Names start at kind 2, because kind 1 has no editable name, whereas the letters and colours
    // below exist for kind 1 too.
    for (std::size_t k = 2; k <= 5; ++k) R.eqslart_s[k] = Q.QSLart[k];
    for (std::size_t k = 1; k <= 5; ++k) {
        R.eqslb_c[k] = Q.QSLbestaetigt[k];
        R.eqslv_c[k] = Q.QSLversenden[k];
        R.eqsls_c[k] = Q.QSLgesendet[k];
        R.pqslfarbe_gc[k] = Q.QSLfarbe_gc[k];
    }

    if (oModi) {
        const ToModi& m = Modi();
        // Slot k holds the further names of group k + 1. The second bound keeps the index inside
        // the 13 slots of the member array, whatever number the mode object reports.
        for (Integer k = 0; k < m.AnzModiZus() && k < 13; ++k) _GlobModiZus[std::size_t(k)] = m.GetModiZus(k);
        // No choice until the modes page shows one: a group the page would show as "Mixed" (FM,
        // FT8/FT4, none) stays what it is when the page was never filled.
        R.cbModiRTTY_i = R.cbModiAmtor_i = R.cbModiPaktor_i = R.cbModiATV_i = R.cbModiFax_i = R.cbModiSSTV_i = -1;
    }
}

// The four groups are changed through the caller's references, and this method does not store
// them. The call suffixes and the modes take another path: they go straight into the shared prefix
// and mode objects and are in effect as soon as this method has run.
void TEinstellungenKVCtrlProgramm::SpeichereDatenRecDaten(const TEinstellungenKVCtrlRec& R, ToSetupEigDaten& E,
                                                          ToSetupQSL& Q, ToSetupStatistik& S,
                                                          ToSetupZusatzfelder& Z) {
    if (oPrefix)
        for (Integer i = 1; i <= 18; ++i) Prefix().setCallSuffix(i, R.Callsuffix[std::size_t(i)]);

    E.VExCall1 = R.eExCall_s[1];
    E.VExCall2 = R.eExCall_s[2];
    E.VExCall3 = R.eExCall_s[3];
    E.VExCall4 = R.eExCall_s[4];
    E.VMitglied1 = R.eMitglied_s[1];
    E.VMitglied2 = R.eMitglied_s[2];
    E.VMitglied3 = R.eMitglied_s[3];
    E.VMitglied4 = R.eMitglied_s[4];
    E.VMitglied5 = R.eMitglied_s[5];
    E.VStation1 = R.eStation_s[1];
    E.VStation2 = R.eStation_s[2];
    E.VStation3 = R.eStation_s[3];

    for (std::size_t k = 1; k <= 10; ++k) {
        ToSetupZusatzfelderRec& L = Z.L[k];
        ToSetupZusatzfelderRec& M = Z.M[k];
        // The names are converted here but not checked. PruefeZusatzfelder tests the same
        // converted text, so a caller that ran it first knows that what is written here passed the
        // test.
        M.Name = ZusatzfeldName(R.eM_s[k]);
        L.Name = ZusatzfeldName(R.eL_s[k]);
        M.vis = R.eMvis_b[k];
        L.vis = R.eLvis_b[k];
        // The letter case is kept as one byte, so an item index must lie in 0..255 to come back
        // unchanged at the next load.
        L.schreibweise = static_cast<Byte>(R.cL_i[k] & 0xFF);
        M.schreibweise = static_cast<Byte>(R.cM_i[k] & 0xFF);
        L.doc = R.eLdoc_b[k];
        M.doc = R.eMdoc_b[k];
        L.link = R.eLlink_b[k];
        M.link = R.eMlink_b[k];
        L.auto_ = R.eLauto_b[k];
    }
    Z.MEmail = R.eMEMail_i;

    Q.QSLsentAutoQSL = R.eQSLs_autoqsl_c;
    Q.AutoQSLImport = ByteFlag(R.autoqslImport_b);
    Q.AutoQSLNfuerkeine = ByteFlag(R.checkkeineaqsl_b);
    Q.QSLVorschlag = R.checkqslvorschlag_b;
    TAutoQSLCheck& A = Q.AutoQSLCheck;
    A.neues_Call = ByteFlag(R.autoqslNeuCall_b);
    A.nicht_gearbeitet = ByteFlag(R.autoqslnichtgearbeitet_b);
    A.nicht_im_band_gearbeitet = ByteFlag(R.autoqslnichtbandg_b);
    A.nicht_im_band_bestaetigt = ByteFlag(R.autoqslnichtbandb_b);
    A.nicht_in_bandmode_gearbeitet = ByteFlag(R.autoqslnichtbandmodeg_b);
    A.nicht_in_bandmode_bestaetigt = ByteFlag(R.autoqslnichtbandmodeb_b);
    for (std::size_t i = 1; i <= 11; ++i) A.Felder[i] = R.autoqslfelder_state[i];
    for (std::size_t i = 1; i <= 7; ++i) A.Modi[i] = R.autoqslmodi_state[i];
    BaenderAusRec(R.autoqslbaender_state, A);
    // Kind 1 is left out as in the load. Its record entry was never filled, and writing it would
    // overwrite the name held in the group.
    for (std::size_t k = 2; k <= 5; ++k) Q.QSLart[k] = R.eqslart_s[k];
    for (std::size_t k = 1; k <= 5; ++k) {
        Q.QSLbestaetigt[k] = R.eqslb_c[k];
        Q.QSLversenden[k] = R.eqslv_c[k];
        Q.QSLgesendet[k] = R.eqsls_c[k];
        // clBtnFace in the record does not count as a colour to save: the group keeps the colour
        // it already has for this kind.
        if (R.pqslfarbe_gc[k] != clBtnFace) Q.QSLfarbe_gc[k] = R.pqslfarbe_gc[k];
    }

    TAutoQSLCheck& I = S.ImportStatCheck;
    I.neues_Call = ByteFlag(R.ImportstatcheckNeuCall_b);
    I.nicht_gearbeitet = ByteFlag(R.Importstatchecknichtgearbeitet_b);
    I.nicht_im_band_gearbeitet = ByteFlag(R.Importstatchecknichtbandg_b);
    I.nicht_im_band_bestaetigt = ByteFlag(R.Importstatchecknichtbandb_b);
    I.nicht_in_bandmode_gearbeitet = ByteFlag(R.Importstatchecknichtbandmodeg_b);
    I.nicht_in_bandmode_bestaetigt = ByteFlag(R.Importstatchecknichtbandmodeb_b);
    for (std::size_t i = 1; i <= 11; ++i) I.Felder[i] = R.Importstatcheckfelder_state[i];
    for (std::size_t i = 1; i <= 7; ++i) I.Modi[i] = R.Importstatcheckmodi_state[i];
    BaenderAusRec(R.Importstatcheckbaender_state, I);
    S.ImportStatCheckImport = R.ImportStatCheckImport_b;

    if (oModi) {
        ToModi& m = Modi();
        // The list is emptied and then rebuilt with all 13 slots, blank ones included. A text the
        // user cleared thus disappears from the mode object too, and each slot keeps its group
        // number.
        m.ClearModiZus();
        for (Integer k = 0; k < 13; ++k) m.AddModiZus(_GlobModiZus[std::size_t(k)], k);
        // The codes do not follow the numeric order: ATV is 105 and FAX is 104. GetModi reads with
        // the same pairs of code and field, and both places must agree or the two groups swap
        // their parents.
        SetzeGruppe(m, Char(101), R.cbModiRTTY_i);
        SetzeGruppe(m, Char(102), R.cbModiAmtor_i);
        SetzeGruppe(m, Char(103), R.cbModiPaktor_i);
        SetzeGruppe(m, Char(105), R.cbModiATV_i);
        SetzeGruppe(m, Char(104), R.cbModiFax_i);
        SetzeGruppe(m, Char(106), R.cbModiSSTV_i);
    }
}

// Characters are replaced one for one, so the length stays the same: "Info-Feld 2" becomes
// "Info_Feld_2". Other characters pass through unchanged, and it is left to PruefeZusatzfelder to
// reject them.
String TEinstellungenKVCtrlProgramm::ZusatzfeldName(const String& name) {
    String n = StringReplace(name, u" ", u"_", rfReplaceAll);
    return StringReplace(n, u"-", u"_", rfReplaceAll);
}

// Goes through L1..L10, then M1..M10, and reports the first bad name. The notice quotes the
// converted name, not the typed one. "Höhe-m" passes as "Höhe_m", while "Feld.1" is refused
// because of the dot. An empty name has no character to fail on and passes.
String TEinstellungenKVCtrlProgramm::PruefeZusatzfelder(const TEinstellungenKVCtrlRec& R) {
    for (Integer art = 0; art < 2; ++art)
        for (std::size_t k = 1; k <= 10; ++k) {
            const String name = ZusatzfeldName(art == 0 ? R.eL_s[k] : R.eM_s[k]);
            bool gut = true;
            for (Char c : name) gut = gut && NamensZeichen(c);
            if (gut) continue;
            return Uebersetze(u"Zusatzfeld") + u" " + (art == 0 ? u"L" : u"M") + IntToStr(Integer(k)) + u": \"" + name +
                   u"\" - " + Uebersetze(u"Der Name darf nur Buchstaben, Ziffern und \"_\" enthalten.");
        }
    return String();
}

void TEinstellungenKVCtrlProgramm::EditiereLListe(Byte n) {
    if (n < 1 || n > 10) return;
    // Works on a copy of the stored group, so leaving the memo without OK changes nothing. The
    // copy does not contain edits that so far exist only in the dialog's record, and these are not
    // stored along with the list.
    ToSetupZusatzfelder Z = *Setups().getZusatzfelder();
    TStringList zeilen;
    String rest = Z.L[n].Liste;
    // Cuts off the part before each semicolon: "A;B;C" adds A and B and leaves C in rest, which is
    // added after the loop. An empty rest adds no line, so an empty list opens an empty memo.
    for (Integer p = Pos(u";", rest); p > 0; p = Pos(u";", rest)) {
        zeilen.Add(Copy(rest, 1, p - 1));
        rest = Copy(rest, p + 1, Length(rest));
    }
    if (!rest.empty()) zeilen.Add(rest);
    // A line with ";" would split into two entries: the memo opens again with what was typed.
    for (;;) {
        String text;
        if (!ToolsFkt().EingabeMemo(Uebersetze(u"Listeneinträge"), &zeilen, text, String(), false, false, false,
                                    String(), nullptr, String()))
            return;
        Integer falsch = -1;
        // Stops at the first line with a semicolon, which the notice then quotes; -1 means that
        // none was found.
        for (Integer i = 0; i < zeilen.Count() && falsch < 0; ++i)
            if (Pos(u";", zeilen[i]) > 0) falsch = i;
        if (falsch < 0) break;
        Messages().qkHinweis(Uebersetze(u"Listeneinträge"), Messages().caUngueltig,
                             Uebersetze(u"Ein Listeneintrag darf kein \";\" enthalten:") + u" " + zeilen[falsch], false);
    }
    String liste;
    for (Integer i = 0; i < zeilen.Count(); ++i) liste += zeilen[i] + u";";
    // Removes the semicolon behind the last entry: the lines A and B give "A;B;" and then "A;B".
    // The test is needed because pop_back on an empty string is undefined.
    if (!liste.empty()) liste.pop_back();
    Z.L[n].Liste = liste;
    Setups().setZusatzfelder(Z);
}

void TEinstellungenKVCtrlProgramm::setlautoqslcaption(const String& s) {
    // A controller made without a window has no Form; the call then does nothing.
    if (Form && Form->lautoqsl) Form->lautoqsl->SetCaption(s);
}

// Takes the further names from _GlobModiZus and not from the mode object, so the page shows what
// InputModeZus collected before it is saved. It also replaces the -1 of the load with real group
// indexes: once a record has been through here, saving it writes the six parent groups.
void TEinstellungenKVCtrlProgramm::GetModi(TEinstellungenKVCtrlRec& R) const {
    const ToModi& m = Modi();
    auto x = [this](Integer nr) -> const String& { return _GlobModiZus[std::size_t(nr - 1)]; };
    // Appends the further names to the fixed text. With "X" entered for group 3 the result is "AM,
    // X ,..."; without an entry it stays "AM".
    auto mit = [&](const String& basis, Integer nr) { return x(nr).empty() ? basis : basis + u", " + x(nr) + u" ,..."; };
    // This order fixes two numberings at once: entry i is group 5 + i in lModi_s and name i + 1 in
    // lGruppe_s. FAX, at i = 3, thus fills lModi_s[8] and lGruppe_s[4].
    const String namen[6] = {m.getModeRTTY(), m.getModeAMTOR(), m.getModePactor(),
                             m.getModeFAX(),  m.getModeATV(),   m.getModeSSTV()};
    R.lModi_s[1] = mit(u"CW", 1);
    R.lModi_s[2] = mit(u"SSB, USB, LSB", 2);
    R.lModi_s[3] = mit(u"AM", 3);
    R.lModi_s[4] = mit(u"FM", 4);
    for (Integer i = 0; i < 6; ++i) R.lModi_s[std::size_t(5 + i)] = mit(namen[i], 5 + i);
    // Group 11 has no fixed text of its own, so the entry stands without a leading comma, or the
    // line stays empty.
    R.lModi_s[11] = x(11).empty() ? String() : x(11) + u" ,...";
    R.lModi_s[12] = mit(u"PSK, PSK31, PSK-31", 12);
    R.lModi_s[13] = mit(u"PKT, PACKET, PR", 13);
    for (Integer i = 0; i < 6; ++i) R.lGruppe_s[std::size_t(i + 1)] = namen[i];
    // The RTTY name can itself be a list with commas. The group label then falls back to the plain
    // word, while lModi_s[5] keeps the full list.
    if (Pos(u",", namen[0]) > 0) R.lGruppe_s[1] = u"RTTY";
    R.cbModiRTTY_i = GruppeZuIndex(m.GetModeGruppe(Char(101)));
    R.cbModiAmtor_i = GruppeZuIndex(m.GetModeGruppe(Char(102)));
    R.cbModiPaktor_i = GruppeZuIndex(m.GetModeGruppe(Char(103)));
    R.cbModiATV_i = GruppeZuIndex(m.GetModeGruppe(Char(105)));
    R.cbModiFax_i = GruppeZuIndex(m.GetModeGruppe(Char(104)));
    R.cbModiSSTV_i = GruppeZuIndex(m.GetModeGruppe(Char(106)));
}

void TEinstellungenKVCtrlProgramm::ModiTabelle() {
    ToModi& m = Modi();
    // Hands the names collected by InputModeZus to the mode object before the dialog opens. This
    // is not taken back on cancel; the restore below concerns only the table slots.
    m.ClearModiZus();
    for (Integer k = 0; k < 13; ++k) m.AddModiZus(_GlobModiZus[std::size_t(k)], k);
    std::array<String, 20> alt;
    for (Integer i = 0; i < m.AnzModiZusTab() && i < 20; ++i) alt[std::size_t(i)] = m.GetModiZusTab(i);
    TEinstellungenModiAuswahlCtrl c(Form ? static_cast<TComponent*>(Form.get()) : Application);
    // Reached with true, the dialog's choice stays in the mode object. Otherwise the table is
    // cleared and refilled from the copy in its old order.
    if (c.Execute()) return;
    m.ClearModiZusTab();
    for (const String& s : alt) m.AddModiZusTab(s);
}

namespace {

using TGetName = const String& (ToModi::*)() const;
using TSetName = void (ToModi::*)(StringView);

// Serves the six groups through a getter and setter that must belong to the same group, or the
// prompt would show one name and overwrite another. On cancel InputBox returns the text it was
// given, so the old name is simply set again. Trim is used for the test alone; blanks around a new
// name are kept.
void Umbenennen(TGetName get, TSetName set) {
    ToModi& m = Modi();
    const String alt = (m.*get)();
    const String neu = InputBox(Uebersetze(u"Modi editieren"), Uebersetze(u"Name der Modegruppe ändern:"), alt);
    // An empty name would show as an empty entry in every mode list.
    if (!Trim(neu).empty()) (m.*set)(neu);
}

}  // namespace

void TEinstellungenKVCtrlProgramm::EditModegruppeRTTY() { Umbenennen(&ToModi::getModeRTTY, &ToModi::setModeRTTY); }
void TEinstellungenKVCtrlProgramm::EditModegruppeAMTOR() { Umbenennen(&ToModi::getModeAMTOR, &ToModi::setModeAMTOR); }
void TEinstellungenKVCtrlProgramm::EditModegruppePactor() {
    Umbenennen(&ToModi::getModePactor, &ToModi::setModePactor);
}
void TEinstellungenKVCtrlProgramm::EditModegruppeFAX() { Umbenennen(&ToModi::getModeFAX, &ToModi::setModeFAX); }
void TEinstellungenKVCtrlProgramm::EditModegruppeATV() { Umbenennen(&ToModi::getModeATV, &ToModi::setModeATV); }
void TEinstellungenKVCtrlProgramm::EditModegruppeSSTV() { Umbenennen(&ToModi::getModeSSTV, &ToModi::setModeSSTV); }

void TEinstellungenKVCtrlProgramm::InputModeZus(Byte nr, const String& gruppe) {
    if (nr < 1 || nr > 13) return;
    // A reference into the member array, so the answer of InputBox replaces the slot directly.
    // Cancel returns the old text; an emptied input removes the further names of this group.
    String& x = _GlobModiZus[std::size_t(nr - 1)];
    x = InputBox(Uebersetze(u"Modi editieren (mit Semikolon trennen)"),
                 gruppe + u": " + Uebersetze(u"weitere Modi oder -Schreibweisen hinzufügen:"), x);
}

void TEinstellungenKVCtrlProgramm::ResetCallSuffix(TEinstellungenKVCtrlRec& R) {
    // The defaults are active before the dialog is confirmed. Reading them back keeps the record
    // equal to the table; otherwise the next save would write the record's older suffixes over
    // them.
    Prefix().resetCallSuffix();
    for (Integer i = 1; i <= 18; ++i) R.Callsuffix[std::size_t(i)] = Prefix().getCallSuffix(i);
}
