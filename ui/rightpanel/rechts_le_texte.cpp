// The QSO entry side panel: chapter summaries, the XPress report parts, the tab-order list, the
// font descriptions, the favourite lists and the geometry texts of the previews.
#include "ui/rightpanel/rechts_le.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_intern.h"
#include "ui/widgets/qk_form.h"

#include <cmath>

namespace {

String T(const char16_t* s) { return Uebersetze(s); }

void Add(String& s, const String& neu) { TRechtsCtrlBasis::AddEingestellt(s, neu, true); }

// The text before and after the first occurrence of c (all before it when there is none).
std::pair<String, String> Teile(const String& s, Char c) {
    // Only the first c splits the text, so later ones stay in the second half: "a/b/c" gives "a"
    // and "b/c". RSTsTeilen relies on the empty second half when c is missing.
    size_t k = s.find(c);
    if (k == String::npos) return {s, String()};
    return {s.substr(0, k), s.substr(k + 1)};
}

// A null list and an empty list both give an empty string, so callers may pass a list that was not
// created yet. Two entries A and B become "A","B".
String Quotiere(const TStringList* l) {
    String s;
    if (!l) return s;
    for (Integer i = 0; i < l->Count(); ++i) {
        if (!s.empty()) s += u",";
        s += u"\"" + (*l)[i] + u"\"";
    }
    return s;
}

// The display name of a tab-order entry: its parenthesised part removed, the first two
// characters cut, blanks trimmed.
String Anzeigename(const String& e) {
    // Traced for "03Name (2)": erasing the bracket leaves "03Name ", cutting two characters leaves
    // "Name ", and trimming gives "Name". The result serves as a key in FeldreihenfolgeAusListe,
    // so a change here alters which entries are found again.
    String s = e;
    size_t a = s.find(u'(');
    if (a != String::npos) {
        // The bracket is removed only when a closing one exists and stands behind the opening one;
        // otherwise the length passed to erase would be wrong.
        size_t b = s.find(u')');
        if (b != String::npos && b >= a) s.erase(a, b - a + 1);
    }
    // The size test comes first because substr(2) throws on a text shorter than two characters;
    // such an entry ends up with an empty display name.
    s = s.size() > 2 ? s.substr(2) : String();
    return Trim(s);
}

// The design value v in the owner's pixels (height factor; width factor for breite).
Integer Skal(TqkForm* f, Integer v, bool breite = false) {
    // Without an owner the design value is returned unscaled, so the geometry texts can still be
    // built.
    return f ? f->Wert2ScreenX(v, breite ? eFontFaktorWidth : eFontFaktorHeight) : v;
}

}  // namespace

// --- summaries

String TLogeingamControlRechtsCtrl::EingestelltVorgabewerte() const {
    // Lists the names of the fields that have a default, not their values. In the XPress layout
    // RSTs and Rem are left out even when they hold text, while RSTr is still listed.
    const TLEEinstellungenCtrlRec& LE = RechtsRec.LE;
    const bool xpress = LayoutModus() == eLELayoutXPress;
    String s;
    double f = 0;
    // StrToFloat may throw on free text. Catching it here keeps one bad frequency from losing the
    // whole summary.
    try {
        f = Strings().StrToFloat(LE.eVQRG1_s);
    } catch (...) {
        f = 0;  // a default frequency that is no number counts as none
    }
    // The frequency must exceed 1 to be listed, so 0, 1 and unreadable text all count as no
    // default.
    if (f > 1) Add(s, T(u"Freq1"));
    if (!LE.eVMode_s.empty()) Add(s, T(u"Mode"));
    if (!xpress && !LE.eVRSTs_s.empty()) Add(s, T(u"RSTs"));
    if (!LE.eVRSTr_s.empty()) Add(s, T(u"RSTr"));
    // The QSL fields are trimmed before the test, so a value of blanks alone counts as empty; the
    // neighbouring fields are tested untrimmed.
    if (!Trim(LE.eVQSLs_s).empty()) Add(s, T(u"QSLs"));
    if (!Trim(LE.eVQSLr_s).empty()) Add(s, T(u"QSLr"));
    if (!LE.eVSpecial_s.empty()) Add(s, T(u"Spezial"));
    if (!xpress && !LE.eVRem_s.empty()) Add(s, T(u"Rem"));
    if (!LE.eVStation_s.empty()) Add(s, T(u"Stn"));
    if (!LE.eVEigLoc_s.empty()) Add(s, T(u"EigLoc"));
    if (!LE.eVEigAnt_s.empty()) Add(s, T(u"EigAnt"));
    if (!LE.eVEigTRX_s.empty()) Add(s, T(u"EigTRX"));
    if (!LE.eVEigPwr_s.empty()) Add(s, T(u"Pwr"));
    // Visibility flag, default value and caption of a user field share the index n. A hidden field
    // is skipped even if it still holds a default.
    for (int n = 0; n < kLEUserFelder; ++n)
        if (LE.L_v[n] && !LE.eVL_s[n].empty()) Add(s, LE.csL_s[n]);
    // The captions of the two additional fields come from the setups, so without oSetups neither
    // can be named and both are dropped.
    if (oSetups) {
        const auto& M = oSetups->getZusatzfelder()->M;
        if (LE.m1_v && !LE.eVM1_s.empty()) Add(s, M[1].Name);
        if (LE.m2_v && !LE.eVM2_s.empty()) Add(s, M[2].Name);
    }
    TRechtsCtrlBasis::EndEingestellt(s);
    return s;
}

String TLogeingamControlRechtsCtrl::EingestelltBehalten() const {
    const TLEEinstellungenCtrlRec& LE = RechtsRec.LE;
    String s;
    // This entry brings its own caption from the record and is added untranslated, unlike the
    // table below, whose texts go through T.
    if (LE.checkrstsbehalten_b) Add(s, LE.checkrstsbehalten_s);
    // Each row pairs a condition with its caption, and the row order is the order in the summary.
    // RSTr also needs its visibility flag, so a ticked but hidden box is not reported.
    const std::pair<bool, const char16_t*> werte[] = {
        {LE.checkrstrbehalten_v && LE.checkrstrbehalten_b, u"RSTr"},
        {LE.checkutcbehalten_b, u"UTC"},
        {LE.checkbox2_b, u"Freq1"},
        {LE.checkbox3_b, u"Freq2"},
        {LE.checkbox4_b, u"Mode"},
        {LE.checkbox5_b, u"Sat"},
        {LE.checkbox6_b, u"Rem"},
        {LE.checkbox7_b, u"Special"},
        {LE.checkbox8_b, u"QSLs"},
        {LE.checkbox9_b, u"EigLoc"},
        {LE.checkbox10_b, u"EigAnt"},
        {LE.checkbox11_b, u"EigTRX"},
        {LE.checkbox12_b, u"Pwr"},
        {LE.checkbox13_b, u"Datum"},
    };
    for (const auto& [an, text] : werte)
        if (an) Add(s, T(text));
    for (int n = 0; n < kLEUserFelder; ++n)
        if (LE.L_v[n] && LE.csL_b[n]) Add(s, LE.csL_s[n]);
    TRechtsCtrlBasis::EndEingestellt(s);
    return s;
}

String TLogeingamControlRechtsCtrl::EingestelltAussehen() const {
    const TLEEinstellungenCtrlRec& LE = RechtsRec.LE;
    String s;
    static const char16_t* const layouts[] = {u"Layout \"Standard\"", u"Layout \"Easy\"", u"Layout \"Klein\"",
                                              u"Layout \"Individuell\""};
    // The layout number is a direct index into the array above, so the order of the texts must
    // match the stored values 0 to 3. The range test keeps any other number from reading outside
    // the array; it then adds no layout text.
    if (LE.rLELayout_i >= 0 && LE.rLELayout_i <= 3) Add(s, T(layouts[LE.rLELayout_i]));
    if (LayoutModus() == eLELayoutXPress) {
        if (LE.NurRST_b) {
            Add(s, T(u"Eingabe nur in RST"));
        } else if (LE.RSTFeld2_i + LE.RSTFeld3_i + LE.RSTFeld4_i <= 0) {
            Add(s, T(u"Keine Felder festgelegt"));
        } else {
            std::vector<String> felder = kv::detail::rechts::KommaListe(LE.RstFelder_s);
            // The stored field numbers are zero-based positions in RstFelder_s. A number beyond
            // the list, for instance after the list got shorter, yields an empty name instead of
            // an invalid access.
            auto feld = [&](Integer i) { return i >= 0 && i < Integer(felder.size()) ? felder[i] : String(); };
            String v = T(u"Felder") + u": ";
            if (LE.RSTFeld2_i >= 0) v += feld(LE.RSTFeld2_i);
            if (LE.RSTFeld3_i >= 0) v += u"," + feld(LE.RSTFeld3_i);
            if (LE.RSTFeld4_i >= 0) v += u"," + feld(LE.RSTFeld4_i);
            Add(s, v);
        }
    }
    Add(s, RechtsRec.nLE_EditAbstandGross_b ? T(u"kleiner Abstand") : T(u"großer Abstand"));
    TRechtsCtrlBasis::EndEingestellt(s);
    return s;
}

String TLogeingamControlRechtsCtrl::EingestelltAktivieren() const {
    const TLEEinstellungenCtrlRec& LE = RechtsRec.LE;
    String s;
    // Both members of an item are pointers to bool members of the settings record. A null
    // bedingung means the entry has no precondition; otherwise that flag must be set too before
    // the item is listed as deactivated.
    for (const TLEListenItem& it : DeaktivierenItems())
        if ((!it.bedingung || LE.*it.bedingung) && LE.*it.wert) Add(s, T(it.text));
    for (int n = 0; n < kLEUserFelder; ++n)
        if (LE.L_v[n] && LE.cl_b[n]) Add(s, LE.cl_s[n]);
    // The empty test has to come before the heading is added, since it decides between the two
    // headings.
    if (s.empty()) return u"<b>" + T(u"alle Eingabefelder aktiviert") + u"</b> ";
    return u"<b>" + T(u"deaktiviert:") + u"</b> " + s;
}

String TLogeingamControlRechtsCtrl::EingestelltReihenfolge() const {
    String namen;
    for (const String& n : kv::detail::rechts::KommaListe(RechtsRec.Reihenfolge_s)) {
        if (!namen.empty()) namen += u", ";
        namen += Trim(n);
    }
    // At most 30 characters of the joined names are shown. substr accepts a shorter text, and the
    // dots are appended in either case.
    return u"<b>" + T(u"aktuell:") + u"</b> " + namen.substr(0, 30) + u"...";
}

String TLogeingamControlRechtsCtrl::EingestelltSWL() const {
    String s;
    Add(s, RechtsRec.LE.checkswl_b ? T(u"SWL-Modus") : T(u"kein SWL-Modus"));
    TRechtsCtrlBasis::EndEingestellt(s);
    return s;
}

String TLogeingamControlRechtsCtrl::EingestelltDatumUhrzeit() const {
    const TLEEinstellungenCtrlRec& LE = RechtsRec.LE;
    String s;
    Add(s, LE.eVDatumAuto_b ? T(u"Datum automatisch") : T(u"Datum manuell oder \"F2\""));
    // The order of the tests sets the precedence: with automatic time on, saving wins over call
    // entry if both flags are set, and the plain text remains when neither is.
    if (LE.eVZeitauto_b)
        Add(s, LE.eVZeitSpeichern_b ? T(u"UTC automatisch beim Speichern")
               : LE.eVZeitCall_b    ? T(u"UTC automatisch bei Calleingabe")
                                    : T(u"UTC automatisch"));
    else
        Add(s, T(u"UTC manuell oder \"F2\""));
    // Exactly one end time text is added. Setting the end on saving outranks an offset, so the
    // offset is shown only when eVEndEnd_b is off: an offset of 5 reads "Endzeit 5 min nach UTC".
    // An empty offset means the end time equals UTC.
    if (!LE.eVEndAuto_b)
        Add(s, T(u"Endzeit manuell"));
    else if (LE.eVEndEnd_b)
        Add(s, T(u"Endzeit automatisch beim Speichern"));
    else if (!LE.eVUTCOffset_s.empty())
        Add(s, T(u"Endzeit") + u" " + LE.eVUTCOffset_s + u" " + T(u"min nach UTC"));
    else
        Add(s, T(u"Endzeit wie UTC"));
    TRechtsCtrlBasis::EndEingestellt(s);
    return s;
}

String TLogeingamControlRechtsCtrl::EingestelltWeitereFestlegungen() const {
    String s;
    Add(s, RechtsRec.AnimFlagge_b ? T(u"Flagge animieren") : T(u"Flagge nicht animieren"));
    TRechtsCtrlBasis::EndEingestellt(s);
    return s;
}

String TLogeingamControlRechtsCtrl::EingestelltMonitore() const {
    String l;
    // This list is joined by hand because the bold heading depends on whether any window was
    // added, which is known only after the three calls.
    auto add = [&](bool an, const char16_t* text) {
        if (!an) return;
        if (!l.empty()) l += u",";
        l += T(text);
    };
    add(RechtsRec.externcluster_b, u"DX-Alarm");
    add(RechtsRec.externkarte_b, u"Karte");
    add(RechtsRec.externwebbrow_b, u"Webbrowser");
    if (l.empty()) return u"<b>" + T(u"eingestellt:") + u"</b>" + T(u"nein");
    return u"<b>" + T(u"Extra-Fenster für:") + u"</b>" + l;
}

// --- the XPress report

void TLogeingamControlRechtsCtrl::RSTsTeilen() {
    // Splits the stored report into the separate input parts; RSTsZusammensetzen is the reverse.
    // Outside the XPress layout both return at once and leave the record as it is.
    if (LayoutModus() != eLELayoutXPress) return;
    TLERechtsRec& R = RechtsRec;
    const String& rst = R.LE.eVRSTs_s;
    // The first three characters cover both report lengths: "599 12/A" gives "599", and "59 12/A"
    // gives "59 ", trimmed to "59".
    R.eRSTscontest1_s = Trim(rst.substr(0, 3));
    // The other parts are cleared first, because the branches below fill them only if the
    // separator is found; otherwise values of the previous report would remain.
    R.eRSTscontestlfdnr_s.clear();
    R.eRSTscontest3_s.clear();
    R.eRSTscontest4_s.clear();
    auto werte = [&](const String& rest) {
        auto [a, b] = Teile(rest, u'/');
        R.eRSTscontest3_s = a;
        R.eRSTscontest4_s = b;
    };
    if (R.LE.checklfdnr_b) {
        // With serial numbers on, the number comes from the counter and not from the report text;
        // a counter of 0 or less shows 001. Only what follows the first slash is read from the
        // text: "59 001/AB/CD" gives AB and CD.
        R.eRSTscontestlfdnr_s = R.LE.lfdnr_i > 0 ? Strings().NullStr(R.LE.lfdnr_i, 3) : String(u"001");
        if (rst.find(u'/') != String::npos) werte(Teile(rst, u'/').second);
    } else if (rst.find(u' ') != String::npos) {
        werte(Trim(Teile(rst, u' ').second));
    }
}

void TLogeingamControlRechtsCtrl::RSTsZusammensetzen() {
    if (LayoutModus() != eLELayoutXPress) return;
    TLERechtsRec& R = RechtsRec;
    // An empty first part falls back to 59, so the stored report does not start with a blank.
    String s = R.eRSTscontest1_s.empty() ? String(u"59") : R.eRSTscontest1_s;
    if (R.LE.checklfdnr_b) {
        s += u" " + R.eRSTscontestlfdnr_s;
        // The slash for the third part is written even if that part is empty but the fourth is
        // filled. "59 001//CD" then splits back into an empty third and CD as fourth part; with a
        // single slash CD would move to the third.
        if (!R.eRSTscontest3_s.empty() || !R.eRSTscontest4_s.empty()) s += u"/" + R.eRSTscontest3_s;
    } else {
        s += u" " + R.eRSTscontest3_s;
    }
    if (!R.eRSTscontest4_s.empty()) s += u"/" + R.eRSTscontest4_s;
    R.LE.eVRSTs_s = s;
    // A number typed by hand is taken over into the counter, which RSTsTeilen shows next time.
    // Text that is no number leaves the counter unchanged.
    if (Strings().IstZahl(R.eRSTscontestlfdnr_s, false)) R.LE.lfdnr_i = Strings().StrToInt_(R.eRSTscontestlfdnr_s);
}

// --- the tab order

void TLogeingamControlRechtsCtrl::ListeAusFeldreihenfolge() {
    TLERechtsRec& R = RechtsRec;
    R.ReihenfolgeOrig_s.clear();
    R.Reihenfolge_s.clear();
    if (!R.LE.Feldreihenfolge_ts) return;
    // Sorting happens in a temporary list, so the order in Feldreihenfolge_ts itself is not
    // touched.
    TStringList sortiert;
    sortiert.SetSorted(true);
    for (Integer i = 0; i < R.LE.Feldreihenfolge_ts->Count(); ++i) sortiert.Add((*R.LE.Feldreihenfolge_ts)[i]);
    for (Integer i = 0; i < sortiert.Count(); ++i) {
        if (i > 0) {
            R.ReihenfolgeOrig_s += u",";
            R.Reihenfolge_s += u",";
        }
        // Both texts are built in the same pass: one keeps the full entries, the other their
        // display names. FeldreihenfolgeAusListe needs the full ones to translate the names back.
        R.ReihenfolgeOrig_s += u"\"" + sortiert[i] + u"\"";
        R.Reihenfolge_s += u"\"" + Anzeigename(sortiert[i]) + u"\"";
    }
}

void TLogeingamControlRechtsCtrl::FeldreihenfolgeAusListe() {
    TLERechtsRec& R = RechtsRec;
    if (!R.LE.Feldreihenfolge_ts) R.LE.Feldreihenfolge_ts = std::make_unique<TStringList>();
    R.LE.Feldreihenfolge_ts->Clear();
    std::vector<String> orig = kv::detail::rechts::KommaListe(R.ReihenfolgeOrig_s);
    for (const String& name : kv::detail::rechts::KommaListe(R.Reihenfolge_s))
        for (const String& e : orig)
            if (Anzeigename(e) == name) {
                // The full entry is stored, not the display name, so its two leading characters
                // and bracketed part survive. Names that match no original entry are dropped, and
                // the first match wins.
                R.LE.Feldreihenfolge_ts->Add(e);
                break;
            }
}

// --- fonts

String TLogeingamControlRechtsCtrl::SchriftText(const String& name, Integer size, TFontStyles style, TColor farbe) {
    // The result has four parts separated by semicolons: name, size, style letters in the order i,
    // b, u, and colour as a number. Arial with size 0, bold and italic, colour 255 gives
    // "Arial;10;ib;255".
    String st;
    if (style & fsItalic) st += u"i";
    if (style & fsBold) st += u"b";
    if (style & fsUnderline) st += u"u";
    return name + u";" + IntToStr(size == 0 ? 10 : size) + u";" + st + u";" + IntToStr(Int64(farbe));
}

void TLogeingamControlRechtsCtrl::SchriftenInTexte() {
    TLERechtsRec& R = RechtsRec;
    // Without a current project the white background flag keeps its previous value.
    if (TdbProject* p = AktProject()) R.EingabebereichColorWeiss_b = p->getLogVorgabe_().EingabebereichColorWeiss;
    const TLEEinstellungenCtrlRec& LE = R.LE;
    R.SchriftEingabefelder = SchriftText(LE.lSchriftEingabefelderfname_s, LE.lSchriftEingabefelderfsizeWert_i,
                                         LE.lSchriftEingabefelderfstyle_f, LE.lSchriftEingabefelderfcolor_gc);
    R.SchriftText = SchriftText(LE.lSchriftTextfname_s, LE.lSchriftTextfsizeWert_i, LE.lSchriftTextfstyle_f,
                                LE.lSchriftTextfcolor_gc);
    R.SchriftSchalter = SchriftText(LE.lSchriftSchalterfname_s, LE.lSchriftSchalterfsizeWert_i,
                                    LE.lSchriftSchalterfstyle_f, LE.lSchriftSchalterfcolor_gc);
    R.SchriftCallName = SchriftText(LE.lSchriftCallnamefname_s, LE.lSchriftCallnamefsizeWert_i,
                                    LE.lSchriftCallnamefstyle_f, LE.lSchriftCallnamefcolor_gc);
}

// --- favourites

void TLogeingamControlRechtsCtrl::FavoritenRechtsUebernehmen() {
    if (!QSOFelderFavoritenAuswahlCtrl) return;
    TQSOFelderFavoritenAuswahlCtrlRec& F = RechtsRec.Fav;
    if (!F.tsrechts) F.tsrechts = std::make_unique<TStringList>();
    F.tsrechts->Clear();
    // The list is rebuilt from the edited text, the opposite direction to FavoritenLaden, which
    // writes the text from the list.
    for (const String& e : kv::detail::rechts::KommaListe(RechtsRec.tabsfavoritenrechts_s)) F.tsrechts->Add(e);
}

void TLogeingamControlRechtsCtrl::FavoritenLaden() {
    if (!QSOFelderFavoritenAuswahlCtrl) return;
    TQSOFelderFavoritenAuswahlCtrlRec& F = RechtsRec.Fav;
    QSOFelderFavoritenAuswahlCtrl->EntferneDatenRec(F);
    QSOFelderFavoritenAuswahlCtrl->InitDatenRec(F);
    // The texts are taken from the lists only after InitDatenRec has run on the record; read
    // earlier, they would not reflect its result.
    RechtsRec.tabsfavoritenlinks_s = Quotiere(F.tsLinks.get());
    RechtsRec.tabsfavoritenrechts_s = Quotiere(F.tsrechts.get());
    // This copy of the right-hand list is joined without quotes, so A,B here corresponds to
    // "A","B" in tabsfavoritenrechts_s. The two texts cannot be compared directly.
    alttabsfavoriten.clear();
    if (F.tsrechts)
        for (Integer i = 0; i < F.tsrechts->Count(); ++i) {
            if (i > 0) alttabsfavoriten += u",";
            alttabsfavoriten += (*F.tsrechts)[i];
        }
}

// --- geometry texts of the previews

String TLogeingamControlRechtsCtrl::TextFensteraufteilung() const {
    ILogEingabeRechts* f = Fenster();
    if (!f) return String();
    const TLERechtsRec& R = RechtsRec;
    String s;
    if (!R.nebeneinander_b) s += u"vertikal ";
    if (R.eingabeunten_b) s += u"unten ";
    if (f->HatFAufteilung()) {
        static const std::pair<enumLEFensterPos, const char16_t*> zellen[] = {
            {efrechts1, u"12"}, {efrechts2, u"13"}, {efunten1, u"22"}, {efunten2, u"23"}, {efunten3, u"24"}};
        for (const auto& [pos, nr] : zellen) {
            enumLEFenster m = f->Get_aktiveModule(pos);
            // Empty cells and those holding the entry or the log are not mentioned; only
            // additional modules get an entry such as p12(Karte).
            if (m == efNone || m == efEingabe || m == efLog) continue;
            s += String(u"p") + nr + u"(" + ModulName(m) + u") ";
        }
    }
    // With the entry at the bottom the two additional windows swap sides, so the upper one is
    // written as p+u and the lower as p+o. ZusatzfensterNeuSichtbar follows the same swap.
    if (R.ZusatzFensterO) s += R.eingabeunten_b ? u" p+u" : u" p+o";
    if (R.ZusatzFensterU) s += R.eingabeunten_b ? u" p+o" : u" p+u";
    Integer unten = f->HoeheUntenAlle();
    // The upper height as a percentage of HoeheUntenAlle: 250 of 1000 gives 25. A total of zero or
    // less gives 0 and avoids the division.
    Integer prozent = unten > 0 ? Integer(std::nearbyint(double(f->HoeheObenOuter()) * 100.0 / unten)) : 0;
    s += u" T%(" + IntToStr(prozent) + u")";
    // After the description come eight numbers separated by semicolons; TextLELayout and
    // TextFarben return the same eight without a description. The fourth is a height, here a third
    // of the total in integer division, so 200 gives 66.
    s += u";0;0;0;" + IntToStr(unten / 3) + u";0;" + IntToStr(Skal(RechtsOwner, 20)) + u";0;" +
         IntToStr(Skal(RechtsOwner, 20));
    return s;
}

String TLogeingamControlRechtsCtrl::TextLELayout() const {
    // The preview takes a fifth of the owner's height, 120 of 600; without an owner it is 0.
    Integer h = RechtsOwner ? RechtsOwner->Height() / 5 : 0;
    return u"0;0;0;" + IntToStr(h) + u";0;" + IntToStr(Skal(RechtsOwner, 0)) + u";0;" + IntToStr(Skal(RechtsOwner, 5));
}

String TLogeingamControlRechtsCtrl::TextFarben() const {
    Integer h = RechtsOwner ? RechtsOwner->Height() / 6 : 0;
    return u"0;0;0;" + IntToStr(h) + u";0;" + IntToStr(Skal(RechtsOwner, 20)) + u";0;" +
           IntToStr(Skal(RechtsOwner, 20));
}

String TLogeingamControlRechtsCtrl::ModulName(enumLEFenster m) {
    switch (m) {
    case efRunde: return T(u"Runde");
    case efWeitere: return T(u"QSO-Zusatzfenster");
    case efCluster: return T(u"DX-Alarm");
    case efStat: return T(u"Statistik");
    case efSat: return T(u"SAT");
    case efKarte: return T(u"Karte");
    case efQuickCheck: return T(u"QuickCheck");
    case efWebBrowserHaupt1: return T(u"Webbrowser");
    // Modules without a caption give an empty text, not an error.
    default: return String();
    }
}

bool TLogeingamControlRechtsCtrl::ZusatzfensterNeuSichtbar(bool oben) const {
    ILogEingabeRechts* f = Fenster();
    // Without an entry window (the search index) the links are never shown.
    if (!f || !f->HatFAufteilung()) return false;
    const bool unten = RechtsRec.eingabeunten_b;
    // The cell depends on both flags: with the entry at the top, the upper link stands for
    // efrechts2 and the lower for efunten3; with the entry at the bottom it is the other way
    // round. The link shows only while its cell is free.
    enumLEFensterPos pos = oben ? (unten ? efunten3 : efrechts2) : (unten ? efrechts2 : efunten3);
    return f->Get_aktiveModule(pos) == efNone;
}
