// The columns of the standard editor: every column starts a fixed gap right of the one before,
// its captions share one left edge, its edits another, and widths stretch so that rows end on
// common right edges. Works on the descriptors; fields the window does not have are left out and
// their neighbours take the place they would have given.
#include "entry/layout/le_control_layout.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <initializer_list>

void TLEControlLayout::LayoutKorrekturPositionenKV7() {
    if (oSetups && !oSetups->KV7Fkt(eKV7FktAllg)) return;
    if (LEFelderLayout_ == eLEFelderLayoutTabs) return;
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(u"TLEControlLayout.LayoutKorrekturPositionenKV7 in", 1);
    entwurfBreite_ = 0;
    if (LEFelderLayout_ == eLEFelderLayoutMax) PositionenMax();
    if (LEFelderLayout_ == eLEFelderLayoutKlein) PositionenKlein();
    if (LEFelderLayout_ == eLEFelderLayoutEasy) PositionenEasy();
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(u"TLEControlLayout.LayoutKorrekturPositionenKV7 out", 2);
}

void TLEControlLayout::PositionenMax() {
    const bool s = true;
    auto e = [&](const char16_t* n) { return K(n); };
    auto lab = [&](const char16_t* n) -> TControl* { return LabelVon(K(n)); };
    auto L = [&](TControl* c) { return c ? GetLeft(c, s) : 0; };
    auto T = [&](TControl* c) { return c ? GetTop(c, s) : 0; };
    auto Wd = [&](TControl* c) { return c ? GetWidth(c, s) : 0; };
    auto R = [&](TControl* c) { return L(c) + Wd(c); };
    auto setL = [&](TControl* c, Integer v) {
        if (c) SetLeft(c, v, s);
    };
    auto setT = [&](TControl* c, Integer v) {
        if (c) SetTop(c, v, s);
    };
    auto setW = [&](TControl* c, Integer v) {
        if (c) SetWidth(c, std::max<Integer>(v, 0), s);
    };
    auto X = [&](Integer n) { return Sd(n, eFontFaktorWidth); };
    // The widest right edge of the captions of a column.
    auto rechtsLabels = [&](std::initializer_list<const char16_t*> edits) {
        Integer r = 0;
        for (const char16_t* n : edits)
            if (TControl* l = lab(n)) r = std::max(r, R(l));
        return r;
    };
    TControl* pe = K(u"panelEditor");
    // The captions take the width of their text, as labels that size themselves.
    for (TControl* c : reihe_)
        if (auto* l = dynamic_cast<TLabel*>(c); l && GetParent(c, s) == pe && l->FocusControl())
            SetWidth(c, TextBreite(dict_[c].akt), s);

    // Column 1: call, date, UTC with the end time, reports, call remark.
    const std::initializer_list<const char16_t*> spalte1 = {u"ecall", u"eDate", u"eutcf", u"ersts", u"erstr", u"ecallrem"};
    for (const char16_t* n : spalte1) setL(lab(n), X(10));
    const Integer x1 = rechtsLabels(spalte1) + X(5);
    for (const char16_t* n : spalte1) setL(e(n), x1);
    TControl *eutcf = e(u"eutcf"), *eutct = e(u"eutct"), *lutct = lab(u"eutct");
    setL(lutct, R(eutcf) + X(5));
    setL(eutct, R(lutct) + X(5));
    TControl* ecall = e(u"ecall");
    setW(ecall, (eutct ? R(eutct) : R(ecall)) - L(ecall));
    for (const char16_t* n : {u"eDate", u"ersts", u"erstr"}) setW(e(n), Wd(ecall));
    TdbProject* p = Haupt();
    if (p && p->SWLMode()) {
        TControl* w = e(u"eRSTwkd");
        setL(w, L(eutct));
        setW(w, Wd(eutct));
        setL(lab(u"eRSTwkd"), L(lutct));
        if (TControl* lw = lab(u"eRSTwkd")) setW(e(u"erstr"), L(lw) - L(e(u"erstr")) - X(10));
    }
    // Column 2: name, QTH, locator, the two frequencies.
    const std::initializer_list<const char16_t*> spalte2 = {u"ename", u"eqth", u"eloc", u"efreq1", u"efreq2"};
    for (const char16_t* n : spalte2) setL(lab(n), R(ecall) + X(10));
    TControl* efreq1 = e(u"efreq1");
    const Integer x2 = std::max(R(lab(u"efreq1")), rechtsLabels(spalte2) + X(2));
    for (const char16_t* n : spalte2) setL(e(n), x2);
    setW(e(u"eloc"), Wd(efreq1));
    if (TControl* k = K(u"btnKalkloc")) SetVisible(k, false, s);
    TControl* ecallrem = e(u"ecallrem");
    setW(ecallrem, R(efreq1) - L(ecallrem));
    // Column 3: mode, SAT, US state (in the row of Freq 2), remarks (in the call remark's row).
    const std::initializer_list<const char16_t*> spalte3 = {u"eMode", u"esat_", u"estate", u"eremarks"};
    for (const char16_t* n : spalte3) setL(lab(n), R(efreq1) + X(10));
    TControl *estate = e(u"estate"), *eMode = e(u"eMode");
    const Integer x3 = rechtsLabels(spalte3);
    for (const char16_t* n : spalte3) setL(e(n), x3);
    setW(e(u"esat_"), Wd(eMode));
    setW(estate, Wd(eMode));
    TControl *efreq2 = e(u"efreq2"), *erstr = e(u"erstr"), *ersts = e(u"ersts");
    setT(lab(u"estate"), T(lab(u"efreq2")));
    setT(estate, T(efreq2));
    // Without a call remark the remarks take the row below the received report.
    const Integer zeile = T(erstr) - T(ersts);
    setT(lab(u"eremarks"), ecallrem ? T(lab(u"ecallrem")) : T(lab(u"erstr")) + zeile);
    setT(e(u"eremarks"), ecallrem ? T(ecallrem) : T(erstr) + zeile);
    TControl* ename = e(u"ename");
    setW(ename, R(eMode) - L(ename));
    setW(e(u"eqth"), Wd(ename));
    // Column 4: DOK, DIG, AGCW, MF and the county (in the row of the US state).
    const std::initializer_list<const char16_t*> spalte4 = {u"edok_", u"edig", u"eagcw", u"emf", u"eCounty"};
    for (const char16_t* n : spalte4) setL(lab(n), R(ename) + X(10));
    const Integer x4 = rechtsLabels(spalte4) + X(5);
    TControl* edok = e(u"edok_");
    for (const char16_t* n : spalte4) setL(e(n), x4);
    for (const char16_t* n : {u"edig", u"eagcw", u"emf", u"eCounty"}) setW(e(n), Wd(edok));
    TControl* erem = e(u"eremarks");
    setW(erem, R(edok) - L(erem));
    setT(lab(u"eCounty"), T(lab(u"estate")));
    setT(e(u"eCounty"), T(estate));
    // Column 5: ex-call, IOTA, QSL via, special, QSL sent, station; then QSL received and power.
    const std::initializer_list<const char16_t*> spalte5 = {u"eexcall", u"eIOTANr", u"eqslvia", u"especial", u"eQSLw",
                                                            u"estn"};
    for (const char16_t* n : spalte5) setL(lab(n), R(edok) + X(10));
    const Integer x5 = rechtsLabels(spalte5) + X(10);
    TControl *eQSLw = e(u"eQSLw"), *estn = e(u"estn");
    for (const char16_t* n : spalte5) setL(e(n), x5);
    setW(estn, R(eQSLw) - L(estn));
    TControl *lqslr = lab(u"eqslr"), *lpwr = lab(u"epwr"), *epwr = e(u"epwr"), *eqslr = e(u"eqslr");
    const Integer x6 = std::max(R(estn), R(eQSLw)) + X(10);
    setL(lqslr, x6);
    setL(lpwr, x6);
    setL(epwr, std::max(R(lpwr), R(lqslr)) + X(5));
    setL(eqslr, L(epwr));
    // The "i.O." check box closes the rows; without it its place stays free.
    TControl* checkok = K(u"checkok");
    const Integer okLinks = R(eqslr) + X(10);
    setL(checkok, okLinks);
    const Integer okRechts = checkok ? R(checkok) : okLinks + X(35);
    setW(epwr, okRechts - L(epwr) - X(7));
    const Integer rExcall = R(epwr);
    for (const char16_t* n : {u"eexcall", u"eIOTANr", u"eqslvia", u"especial"}) setW(e(n), rExcall - L(e(n)));
    entwurfBreite_ = okRechts;
    // M24-M27: the middle strip takes the editor's width, its values stand right in their panels.
    auto setH = [&](TControl* c, Integer v) {
        if (c) SetHeight(c, v, s);
    };
    auto Y = [&](Integer n) { return Sd(n, eFontFaktorHeight); };
    setW(K(u"panelMitteDaten"), okRechts - X(4));
    MitteSchalterBreiten(s);
    for (const char16_t* n : {u"btnLESatKlein", u"btnLEFlaggeKlein", u"btnLEClusterklein", u"btnLEKarteKlein"}) setW(K(n), X(25));
    for (const char16_t* n : {u"panelMitteDaten", u"panelmitteKleineFenster", u"panelMitteSchalter"}) setH(K(n), Y(112));
    for (const char16_t* n : {u"lRegion_wert", u"lPrefix_Wert", u"lDOKName_Wert", u"lIOTAName_Wert"}) setH(K(n), Y(19));
    if (TControl *dxcc = K(u"eDXCC_wert"), *waz = K(u"eWAZ_Wert"); dxcc && waz) {
        setT(dxcc, T(waz));
        setH(dxcc, GetHeight(waz, s));
    }
    if (TControl* c = K(u"lDXCCInfo")) SetAlign(c, alRight, s, false);
    if (TControl* c = K(u"lPrefix_Wert")) SetAutoSize(c, false, s);
    for (auto [wert, panel] : {std::pair{u"lIOTAName_Wert", u"pIOTA"}, std::pair{u"lDOKName_Wert", u"pDOK"},
                               std::pair{u"lRegion_wert", u"pRegion"}, std::pair{u"lPrefix_Wert", u"pPrefix"}})
        if (TControl *w = K(wert), *p = K(panel); w && p) {
            SetAlign(w, alRight, s, false);
            setW(w, Wd(p) - X(60));
        }
    setL(K(u"eDXCC_wert"), X(60));
}

void TLEControlLayout::MitteSchalterBreiten(bool s) {
    for (const char16_t* n : {u"btncat_", u"btnqslfoto", u"btncw_", u"btncontrolcenter_", u"btntransverter_"})
        if (TControl* c = K(n); c && c->Parent() == K(u"panelMitteSchalter")) SetWidth(c, Sd(45, eFontFaktorWidth), s);
    if (TControl *ms = K(u"panelMitteSchalter"), *cat = K(u"btncat_"); ms && cat)
        SetWidth(ms, GetWidth(cat, s) + Sd(6, eFontFaktorWidth), s);
}

// ------------------------------------------------------------------------------------------------
// the small layout: fifteen fields in five rows and three columns

void TLEControlLayout::LayoutKlein(bool, bool struktur) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(u"TLEControlLayout.LayoutKlein in", 1);
    const bool s = struktur;
    auto lab = [&](const char16_t* n) -> TControl* { return LabelVon(K(n)); };
    auto verstecke = [&](TControl* c) {
        if (c) SetVisible(c, false, s);
    };
    for (const char16_t* n : {u"lLocal_Wert", u"eWAZ_Wert"})
        if (TControl* c = K(n)) SetAlign(c, alNone, s, false);
    for (const char16_t* n : {u"ecallrem", u"efreq2", u"esat_", u"edig", u"eagcw", u"emf", u"eexcall", u"eIOTANr",
                              u"especial", u"eqslvia", u"estate", u"eCounty", u"estn", u"epwr"}) {
        verstecke(K(n));
        verstecke(lab(n));
    }
    for (const char16_t* n : {u"pWAZ", u"pITU", u"btnHoleDXCC_alt", u"pIOTA"}) verstecke(K(n));
    // The rows of the first column, read before anything moves.
    const char16_t* const erste[5] = {u"ecall", u"eDate", u"eutcf", u"ersts", u"erstr"};
    Integer LT[5], ET[5];
    for (int i = 0; i < 5; ++i) {
        TControl* e = K(erste[i]);
        TControl* l = LabelVon(e);
        LT[i] = l ? GetTop(l, s) : 0;
        ET[i] = e ? GetTop(e, s) : 0;
    }
    TControl* erstr = K(u"erstr");
    const Integer EH = erstr ? GetHeight(erstr, s) : Sd(20, eFontFaktorHeight);
    // Columns in design units of the editor (its data area starts at 463).
    TControl* pe = K(u"panelEditor");
    auto x = [&](Integer n) {
        if (s) return Sd(n, eFontFaktorWidth);
        const Integer b = (pe ? pe->Width() : 0) - S(520, eFontFaktorWidth);
        return RundeGerade(static_cast<double>(n) * b / S(463, eFontFaktorWidth));
    };
    auto w = [&](Integer n) { return s ? Sd(n, eFontFaktorWidth) : S(n, eFontFaktorWidth); };
    const struct {
        const char16_t* edit;  // the label of this edit
        bool spalte;           // x(n) else w(n)
        Integer links;
        int zeile;
    } labels[] = {{u"eDate", false, 2, 3},  {u"eutcf", false, 2, 4},  {u"eutct", true, 92, 4},   {u"ersts", false, 2, 1},
                  {u"erstr", false, 2, 2},  {u"eqth", true, 176, 3},   {u"ename", true, 176, 2},  {u"eloc", true, 176, 1},
                  {u"efreq1", true, 176, 0}, {u"eMode", true, 312, 0}, {u"eremarks", true, 176, 4}, {u"edok_", true, 312, 1},
                  {u"eQSLw", true, 344, 4}, {u"eqslr", true, 413, 4},  {u"eRSTwkd", true, 96, 2}};
    for (const auto& l : labels)
        if (TControl* c = lab(l.edit)) {
            SetLeft(c, l.spalte ? x(l.links) : w(l.links), s);
            SetTop(c, LT[l.zeile], s);
        }
    const struct {
        const char16_t* edit;
        Integer links;
        int zeile;
        Integer breite;
        Integer tab;  // -1: unchanged
    } felder[] = {{u"ecall", 48, 0, 117, -1},  {u"ersts", 48, 1, 117, 1},    {u"erstr", 48, 2, 117, 2},
                  {u"eDate", 48, 3, 117, 3},   {u"eutcf", 48, 4, 43, 4},     {u"efreq1", 228, 0, 73, 5},
                  {u"eMode", 360, 0, 90, 6},   {u"eloc", 228, 1, 73, 7},     {u"edok_", 360, 1, 90, 8},
                  {u"ename", 228, 2, 221, 9},  {u"eqth", 228, 3, 221, 10},   {u"eremarks", 228, 4, 109, 11},
                  {u"eQSLw", 388, 4, 25, 12},  {u"eqslr", 426, 4, 23, 13},   {u"eutct", 121, 4, 43, 14}};
    for (const auto& f : felder)
        if (TControl* c = K(f.edit)) {
            SetBounds(c, x(f.links), ET[f.zeile], x(f.breite), EH, s);
            if (f.tab >= 0) SetTabOrder(c, f.tab, s);
        }
    if (TControl* k = K(u"btnKalkloc")) SetVisible(k, false, s);
    if (TControl* q = K(u"eQSLw"))
        if (TControl* lq = lab(u"eQSLw")) SetLeft(q, GetLeft(lq, s) + RundeGerade(GetWidth(lq, s) * 1.1), s);
    if (TControl* wkd = K(u"eRSTwkd")) SetBounds(wkd, w(124), s ? Sd(46, eFontFaktorHeight) : S(46, eFontFaktorHeight), w(41), EH, s);
    for (const char16_t* n : {u"btnleqs_alt", u"btnleqr_alt"}) verstecke(K(n));
    // The data area at the right edge of the editor: its panels in the rows of the fields.
    auto h = [&](Integer n) { return s ? Sd(n, eFontFaktorHeight) : S(n, eFontFaktorHeight); };
    const Integer LH = lab(u"erstr") ? GetHeight(lab(u"erstr"), s) : h(17);
    if (TControl* md = K(u"panelMitteDaten")) {
        SetBounds(md, x(463), h(2), w(520), h(113), s);
        SetWidth(md, w(520), s);
    }
    const struct {
        const char16_t* name;
        Integer links;
        Integer oben;  // -1..-5: the row ET1..ET5; else raw
        Integer breite;
        Integer hoehe;  // -1: LH, -2: EH, else h(n)
    } daten[] = {{u"lRegion_wert", 54, 1, 149, -1}, {u"lPrefix_Wert", 54, 1, 57, -1},   {u"eDXCC_wert", 54, 1, 57, -2},
                 {u"lDXCCInfo", 124, 1, 40, -1},    {u"lDOKName_Wert", 54, 1, 185, -1}, {u"eKont_Wert", 40, 1, 33, -2},
                 {u"pRegion", 8, -4, 221, -2},      {u"pPrefix", 8, -3, 169, -2},       {u"pDXCC", 8, -2, 169, -2},
                 {u"pDOK", 8, -5, 312, -2},         {u"pKont", 116, -3, 116, -2},       {u"pLocal", 8, -1, 100, -2},
                 {u"pQRBUG", 116, -1, 116, -2},     {u"pBeamUG", 116, -2, 116, -2}};
    for (const auto& d : daten)
        if (TControl* c = K(d.name)) {
            const Integer oben = d.oben < 0 ? ET[-d.oben - 1] : d.oben;
            const Integer hoehe = d.hoehe == -1 ? LH : d.hoehe == -2 ? EH : h(d.hoehe);
            SetBounds(c, w(d.links), oben, w(d.breite), hoehe, s);
            if (SameText(d.name, u"pLocal"))
                if (TControl* lw = K(u"lLocal_Wert")) {
                    SetAlign(lw, alNone, s, false);
                    SetTop(lw, 1, s);
                    if (TControl* b = K(u"lBeam_Wert")) SetFontsize(lw, GetFontsize(b, s), s);
                }
        }
    if (TControl* c = K(u"imgdxccneu")) SetBounds(c, w(124), h(1), w(40), h(15), s);
    if (TControl* c = K(u"imgdokneu")) SetBounds(c, w(256), 1, w(49), 15, s);
    if (TControl* lw = K(u"lLocal_Wert")) SetLeft(lw, w(54), s);
    if (TControl* ms = K(u"panelMitteSchalter")) {
        SetLeft(ms, w(240), s);
        MitteSchalterBreiten(s);
        if (TControl* kf = K(u"panelmitteKleineFenster")) SetLeft(kf, GetLeft(ms, s) + GetWidth(ms, s), s);
    }
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(u"TLEControlLayout.LayoutKlein out", 2);
}

void TLEControlLayout::PositionenKlein() {
    const bool s = true;
    auto e = [&](const char16_t* n) { return K(n); };
    auto lab = [&](const char16_t* n) -> TControl* { return LabelVon(K(n)); };
    auto L = [&](TControl* c) { return c ? GetLeft(c, s) : 0; };
    auto Wd = [&](TControl* c) { return c ? GetWidth(c, s) : 0; };
    auto R = [&](TControl* c) { return L(c) + Wd(c); };
    auto setL = [&](TControl* c, Integer v) {
        if (c) SetLeft(c, v, s);
    };
    auto setW = [&](TControl* c, Integer v) {
        if (c) SetWidth(c, std::max<Integer>(v, 0), s);
    };
    auto X = [&](Integer n) { return Sd(n, eFontFaktorWidth); };
    TControl* pe = K(u"panelEditor");
    for (TControl* c : reihe_)
        if (auto* l = dynamic_cast<TLabel*>(c); l && GetParent(c, s) == pe && l->FocusControl())
            SetWidth(c, TextBreite(dict_[c].akt), s);
    // K2-K6: the first column, the end time beside the start.
    for (const char16_t* n : {u"ecall", u"eDate", u"eutcf", u"ersts", u"erstr"}) setL(lab(n), X(10));
    Integer breiteste = 0;
    for (const char16_t* n : {u"ecall", u"eDate", u"eutcf", u"ersts", u"erstr"}) breiteste = std::max(breiteste, Wd(lab(n)));
    const Integer x1 = X(10) + breiteste + X(20);
    for (const char16_t* n : {u"ecall", u"eDate", u"eutcf", u"ersts", u"erstr"}) setL(e(n), x1);
    TControl *eutcf = e(u"eutcf"), *eutct = e(u"eutct"), *lutct = lab(u"eutct"), *ecall = e(u"ecall");
    setL(lutct, R(eutcf) + X(5));
    setL(eutct, R(lutct) + X(5));
    setW(ecall, (eutct ? R(eutct) : R(ecall)) - L(ecall));
    for (const char16_t* n : {u"eDate", u"ersts", u"erstr"}) setW(e(n), Wd(ecall));
    TdbProject* p = Haupt();
    if (p && p->SWLMode()) {
        TControl* w = e(u"eRSTwkd");
        setL(w, R(e(u"ersts")) - Wd(eutcf));
        setW(w, Wd(eutcf));
        setL(lab(u"eRSTwkd"), L(lutct));
        setW(e(u"erstr"), Wd(eutcf));
    }
    // K7-K10: frequency, locator, name, QTH and remarks; mode and DOK beside them.
    for (const char16_t* n : {u"ename", u"eqth", u"eloc", u"efreq1", u"eremarks"}) setL(lab(n), R(ecall) + X(10));
    TControl *efreq1 = e(u"efreq1"), *eMode = e(u"eMode"), *ename = e(u"ename");
    Integer x2 = 0;
    for (const char16_t* n : {u"ename", u"eqth", u"eloc", u"efreq1", u"eremarks"}) x2 = std::max(x2, R(lab(n)));
    setL(efreq1, x2);
    setW(efreq1, Wd(eMode) + X(20));
    for (const char16_t* n : {u"ename", u"eqth", u"eloc", u"eremarks"}) setL(e(n), L(efreq1));
    setW(e(u"eloc"), Wd(efreq1));
    if (TControl* k = K(u"btnKalkloc")) SetVisible(k, false, s);
    setL(lab(u"eMode"), R(efreq1) + X(10));
    setL(lab(u"edok_"), L(lab(u"eMode")));
    const Integer x3 = std::max(R(lab(u"eMode")), R(lab(u"edok_"))) + X(10);
    setL(eMode, x3);
    setL(e(u"edok_"), x3);
    setW(ename, R(eMode) - L(ename));
    setW(e(u"eqth"), Wd(ename));
    // K12-K14: QSL received and sent lined up from the right end of the name leftwards.
    TControl* checkok = K(u"checkok");
    const Integer okBreite = checkok ? Wd(checkok) : X(35);
    const Integer okLinks = R(ename) - okBreite + X(5);
    setL(checkok, okLinks);
    TControl *eqslr = e(u"eqslr"), *lqslr = lab(u"eqslr"), *eQSLw = e(u"eQSLw"), *lqslw = lab(u"eQSLw");
    setL(eqslr, okLinks - Wd(eqslr) - X(5));
    setL(lqslr, L(eqslr) - Wd(lqslr) - X(5));
    setL(eQSLw, L(lqslr) - Wd(eQSLw) - X(5));
    setL(lqslw, L(eQSLw) - Wd(lqslw));
    TControl* erem = e(u"eremarks");
    setW(erem, L(lqslw) - L(ename) - X(5));
    // K11: the small-window buttons and their panel; K15, K16: the data panel right of the check box.
    for (const char16_t* n : {u"btnLESatKlein", u"btnLEFlaggeKlein", u"btnLEClusterklein", u"btnLEKarteKlein"}) setW(K(n), X(25));
    TControl* kf = K(u"panelmitteKleineFenster");
    setW(kf, X(224));
    if (TControl* ug = K(u"cardpanelKleineFensterUG")) {
        SetAlign(ug, alRight, s, false);
        setW(ug, Wd(kf) - X(35));
    }
    TControl* md = K(u"panelMitteDaten");
    setW(md, X(520));
    setW(K(u"panelmittedatendaten"), L(K(u"panelMitteSchalter")));
    setL(md, okLinks + okBreite + X(4));
    entwurfBreite_ = okLinks + okBreite + (md ? Wd(md) : 0) + X(4);
}

// ------------------------------------------------------------------------------------------------
// the easy layout: fewer fields, the second frequency as the band

void TLEControlLayout::LayoutEasy(bool struktur) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(u"TLEControlLayout.LayoutEasy in", 1);
    const bool s = struktur;
    auto e = [&](const char16_t* n) { return K(n); };
    auto lab = [&](const char16_t* n) -> TControl* { return LabelVon(K(n)); };
    auto L = [&](TControl* c) { return c ? GetLeft(c, s) : 0; };
    auto T = [&](TControl* c) { return c ? GetTop(c, s) : 0; };
    auto Wd = [&](TControl* c) { return c ? GetWidth(c, s) : 0; };
    auto setL = [&](TControl* c, Integer v) {
        if (c) SetLeft(c, v, s);
    };
    auto setT = [&](TControl* c, Integer v) {
        if (c) SetTop(c, v, s);
    };
    auto setW = [&](TControl* c, Integer v) {
        if (c) SetWidth(c, std::max<Integer>(v, 0), s);
    };
    auto verstecke = [&](const char16_t* edit) {
        for (TControl* c : {e(edit), lab(edit)})
            if (c) SetVisible(c, false, s);
    };
    auto caption = [&](const char16_t* edit, const char16_t* t) {
        if (TControl* l = lab(edit)) SetCaption(l, Uebersetze(t), s);
    };
    auto w = [&](Integer n) { return s ? Sd(n, eFontFaktorWidth) : S(n, eFontFaktorWidth); };
    // Part A on the controls: the satellite and log buttons are not offered.
    for (const char16_t* n : {u"btnLESat", u"btnLog"})
        if (TControl* c = K(n)) c->SetVisible(false);
    for (const char16_t* n : {u"lLocal_Wert", u"eWAZ_Wert"})
        if (TControl* c = K(n)) SetAlign(c, alNone, s, false);
    for (const char16_t* n : {u"btnleqs_alt", u"btnleqr_alt"})
        if (TControl* c = K(n)) SetVisible(c, false, s);
    // IOTA, QSL via and special move into the places of DIG, AGCW and MF.
    setL(lab(u"edok_"), L(lab(u"edok_")) - w(10));
    const struct {
        const char16_t *neu, *alt;
    } schieben[] = {{u"eIOTANr", u"edig"}, {u"eqslvia", u"eagcw"}, {u"especial", u"emf"}};
    for (const auto& v : schieben)
        if (e(v.alt)) {
            setL(lab(v.neu), L(lab(v.alt)) - w(10));
            setL(e(v.neu), L(e(v.alt)));
        }
    for (const char16_t* n : {u"estate", u"eCounty", u"estn"}) verstecke(n);
    // The second frequency becomes the band, in the row of the first one.
    caption(u"efreq2", u"Band");
    TControl *efreq1 = e(u"efreq1"), *efreq2 = e(u"efreq2"), *eMode = e(u"eMode");
    setL(efreq2, L(eMode));
    setL(lab(u"efreq2"), L(lab(u"eMode")));
    setT(lab(u"efreq2"), T(lab(u"efreq1")));
    setT(efreq2, T(efreq1));
    if (TControl* k = K(u"btnKalkloc")) {
        setW(e(u"eloc"), Wd(e(u"eloc")) - Wd(k));
        setL(k, L(e(u"eloc")) + Wd(e(u"eloc")));
        SetVisible(k, true, s);
    }
    setW(eMode, Wd(efreq2));
    for (const char16_t* n : {u"epwr", u"esat_", u"eutct"}) verstecke(n);
    // The remarks take the row the second frequency left.
    setL(lab(u"eremarks"), L(lab(u"efreq1")));
    caption(u"eremarks", u"B&em.");
    caption(u"eloc", u"&Loc.");
    TControl *erem = e(u"eremarks"), *ename = e(u"ename");
    setL(erem, L(efreq1));
    setT(lab(u"eremarks"), T(lab(u"efreq2")) == T(lab(u"efreq1")) ? T(lab(u"erstr")) : T(lab(u"eremarks")));
    setT(erem, T(e(u"erstr")));
    setW(erem, Wd(ename));
    verstecke(u"eexcall");
    TControl* especial = e(u"especial");
    setW(especial, Wd(especial) - w(30));
    for (const char16_t* n : {u"eIOTANr", u"edok_", u"eqslvia"}) setW(e(n), Wd(especial));
    TControl *eqslr = e(u"eqslr"), *eQSLw = e(u"eQSLw");
    setL(eqslr, L(especial) + Wd(especial) - Wd(eqslr));
    setL(lab(u"eqslr"), L(eqslr) - Wd(lab(u"eqslr")) - w(2));
    setL(eQSLw, L(especial));
    setL(lab(u"eQSLw"), L(lab(u"especial")));
    for (const char16_t* n : {u"edig", u"eagcw", u"emf", u"ecallrem"}) verstecke(n);
    caption(u"eqth", u"Ort");
    caption(u"efreq1", u"Freq.");
    caption(u"eDate", u"Datum");
    setW(eMode, L(e(u"eqth")) + Wd(e(u"eqth")) - L(eMode));
    setW(efreq2, Wd(eMode));
    EasyDaten(s);
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(u"TLEControlLayout.LayoutEasy out", 2);
}

void TLEControlLayout::EasyDaten(bool s) {
    auto L = [&](TControl* c) { return c ? GetLeft(c, s) : 0; };
    auto T = [&](TControl* c) { return c ? GetTop(c, s) : 0; };
    auto Wd = [&](TControl* c) { return c ? GetWidth(c, s) : 0; };
    auto H = [&](TControl* c) { return c ? GetHeight(c, s) : 0; };
    auto setL = [&](TControl* c, Integer v) {
        if (c) SetLeft(c, v, s);
    };
    auto setT = [&](TControl* c, Integer v) {
        if (c) SetTop(c, v, s);
    };
    auto setW = [&](TControl* c, Integer v) {
        if (c) SetWidth(c, std::max<Integer>(v, 0), s);
    };
    auto setH = [&](TControl* c, Integer v) {
        if (c) SetHeight(c, std::max<Integer>(v, 0), s);
    };
    auto w = [&](Integer n) { return s ? Sd(n, eFontFaktorWidth) : S(n, eFontFaktorWidth); };
    auto h = [&](Integer n) { return s ? Sd(n, eFontFaktorHeight) : S(n, eFontFaktorHeight); };
    TWinControl* pe = W(u"panelEditor");
    TControl *md = K(u"panelMitteDaten"), *mdd = K(u"panelmittedatendaten"), *kf = K(u"panelmitteKleineFenster");
    TControl *ms = K(u"panelMitteSchalter"), *ug = K(u"cardpanelKleineFensterUG");
    // 10: the small window stands in the editor; the strip moves up by a row.
    if (ug) {
        SetAlign(ug, alNone, s, false);
        SetParent(ug, pe, s);
    }
    setT(md, T(md) - H(K(u"eCounty")));
    // 11: four small-window buttons in a row, centred on the window's middle.
    TControl *flagge = K(u"btnLEFlaggeKlein"), *karte = K(u"btnLEKarteKlein"), *sat = K(u"btnLESatKlein"),
             *land = K(u"btnLELandinfoKlein");
    if (sat) SetVisible(sat, true, s);
    if (TControl* c = K(u"btnLEClusterklein")) SetVisible(c, false, s);
    if (flagge) {
        setW(flagge, Wd(flagge) + w(4));
        setH(flagge, H(flagge) + h(4));
        for (TControl* b : {karte, sat, land}) {
            setW(b, Wd(flagge));
            setH(b, H(flagge));
        }
    }
    const Integer m = Wd(ug) / 2;
    setL(flagge, m - Wd(flagge) - Wd(karte));
    setL(karte, m - Wd(karte));
    setL(land, m);
    setL(sat, m + Wd(sat));
    for (TControl* b : {flagge, karte, sat, land}) setT(b, h(3));
    if (land) SetVisible(land, true, s);
    // 12, 13: the data panels in three rows, their values after a common column.
    TControl *pRegion = K(u"pRegion"), *pIOTA = K(u"pIOTA"), *pDXCC = K(u"pDXCC"), *pDOK = K(u"pDOK");
    setT(pRegion, h(12));
    setL(pIOTA, w(3));
    setL(pDXCC, L(pIOTA));
    setL(pDOK, L(pIOTA));
    setW(pDXCC, w(188));
    setL(pRegion, w(216));
    setT(pDXCC, T(pRegion));
    if (TControl* c = K(u"pPrefix")) SetVisible(c, false, s);
    setT(pIOTA, T(pDXCC) + H(pDXCC) + h(1));
    setT(pDOK, T(pIOTA) + H(pIOTA) + h(1));
    setW(pIOTA, L(K(u"eQSLw")) - L(pIOTA) - w(10));
    setW(pDOK, Wd(pIOTA));
    setW(pRegion, Wd(pIOTA));
    for (auto [wert, panel] : {std::pair{u"eDXCC_wert", pDXCC}, std::pair{u"lIOTAName_Wert", pIOTA}, std::pair{u"lDOKName_Wert", pDOK}})
        if (TControl* c = K(wert)) {
            setL(c, w(95));
            setW(c, Wd(panel) - L(c) - w(2));
        }
    if (pRegion) SetCaptionPanel(pRegion, Uebersetze(u"Land:"), s);
    if (TControl* c = K(u"lRegion_wert")) {
        setL(c, w(94));
        setW(c, Wd(pRegion) - L(c) - w(2));
    }
    // 14: the marks "new" at the right of their panels.
    for (auto [bild, panel] : {std::pair{u"imgdxccneu", pDXCC}, std::pair{u"imgdokneu", pDOK}, std::pair{u"imgiotaneu", pIOTA}})
        if (TControl* c = K(bild)) {
            setW(c, w(40));
            setL(c, Wd(panel) - w(2) - Wd(c));
        }
    setL(K(u"lDXCCInfo"), L(K(u"imgdxccneu")));
    // 15, 16: beam and distance, the zones beside the data.
    TControl *beam = K(u"pBeamUG"), *qrb = K(u"pQRBUG");
    setT(beam, T(pIOTA));
    setT(qrb, T(pDOK));
    setL(beam, L(ug) + Wd(ug) / 2 - Wd(beam) / 2);
    setL(qrb, L(beam));
    TControl *pKont = K(u"pKont"), *pWAZ = K(u"pWAZ"), *pITU = K(u"pITU");
    setL(pKont, w(200));
    setL(pWAZ, L(pKont));
    setL(pITU, L(pKont));
    setW(pKont, w(100));
    setW(pWAZ, Wd(pKont));
    setW(pITU, Wd(pKont));
    setT(pKont, T(pRegion));
    setT(pWAZ, T(pIOTA));
    setT(pITU, T(pDOK));
    for (auto [wert, panel] : {std::pair{u"eKont_Wert", pKont}, std::pair{u"eWAZ_Wert", pWAZ}, std::pair{u"eITU_Wert", pITU}})
        if (TControl* c = K(wert)) {
            setL(c, w(60));
            setW(c, Wd(panel) - L(c) - w(2));
        }
    // 17: two rows less.
    setH(md, H(md) - 2 * H(pDOK));
    // 19: beam and distance into the small-window panel.
    for (TControl* c : {beam, qrb})
        if (c && kf) SetParent(c, static_cast<TWinControl*>(kf), s);
    setL(qrb, L(beam));
    // 20: the other station's local time beside the UTC field.
    if (TControl *loc = K(u"pLocal"), *utc = K(u"eutcf"), *call = K(u"ecall"); loc && utc && call) {
        SetParent(loc, pe, s);
        setT(loc, T(utc) + h(1));
        if (auto* p = dynamic_cast<TPanel*>(loc)) p->SetBevelOuter(bvNone);
        setL(loc, L(utc) + Wd(utc) + w(5));
        setW(loc, Wd(call) + L(call) - L(loc));
        SetCaptionPanel(loc, Uebersetze(u"GSt.:"), s);
    }
    // 22, 23: the data beside the small windows; the small window at the editor's right edge.
    const Integer P = pe ? pe->Width() : 0;
    setW(kf, w(190));
    setW(mdd, P - Wd(kf) - w(10));
    setL(kf, L(mdd) + Wd(mdd) + w(5));
    if (ug) setL(ug, P - Wd(ug) - w(10));
    setH(kf, h(76));
    // 25, 26.
    setL(beam, w(8));
    setW(beam, Wd(kf) - w(16));
    setL(qrb, w(8));
    setW(qrb, Wd(beam));
    setW(mdd, L(kf) - Wd(ms) - 2 * w(10));
}

void TLEControlLayout::PositionenEasy() {
    const bool s = true;
    auto e = [&](const char16_t* n) { return K(n); };
    auto lab = [&](const char16_t* n) -> TControl* { return LabelVon(K(n)); };
    auto L = [&](TControl* c) { return c ? GetLeft(c, s) : 0; };
    auto Wd = [&](TControl* c) { return c ? GetWidth(c, s) : 0; };
    auto R = [&](TControl* c) { return L(c) + Wd(c); };
    auto setL = [&](TControl* c, Integer v) {
        if (c) SetLeft(c, v, s);
    };
    auto setW = [&](TControl* c, Integer v) {
        if (c) SetWidth(c, std::max<Integer>(v, 0), s);
    };
    auto X = [&](Integer n) { return Sd(n, eFontFaktorWidth); };
    auto rechtsLabels = [&](std::initializer_list<const char16_t*> edits) {
        Integer r = 0;
        for (const char16_t* n : edits)
            if (TControl* l = lab(n)) r = std::max(r, R(l));
        return r;
    };
    TControl* pe = K(u"panelEditor");
    for (TControl* c : reihe_)
        if (auto* l = dynamic_cast<TLabel*>(c); l && GetParent(c, s) == pe && l->FocusControl())
            SetWidth(c, TextBreite(dict_[c].akt), s);
    // E2-E4: call, date, UTC and the reports.
    const std::initializer_list<const char16_t*> spalte1 = {u"ecall", u"eDate", u"eutcf", u"ersts", u"erstr"};
    for (const char16_t* n : spalte1) setL(lab(n), X(10));
    TControl* ecall = e(u"ecall");
    const Integer x1 = rechtsLabels(spalte1) + X(10);
    for (const char16_t* n : spalte1) setL(e(n), x1);
    for (const char16_t* n : {u"eDate", u"ersts", u"erstr"}) setW(e(n), Wd(ecall));
    TdbProject* p = Haupt();
    if (p && p->SWLMode()) {
        TControl *w = e(u"eRSTwkd"), *eutcf = e(u"eutcf");
        setL(w, R(e(u"ersts")) - Wd(eutcf));
        setW(w, Wd(eutcf));
        setW(e(u"erstr"), Wd(eutcf));
        setL(lab(u"eRSTwkd"), R(e(u"erstr")) + X(10));
    }
    // E5-E8: name, QTH, locator, frequency and remarks; mode and band beside them.
    const std::initializer_list<const char16_t*> spalte2 = {u"ename", u"eqth", u"eloc", u"efreq1", u"eremarks"};
    for (const char16_t* n : spalte2) setL(lab(n), R(ecall) + X(10));
    TControl *efreq1 = e(u"efreq1"), *eMode = e(u"eMode"), *efreq2 = e(u"efreq2"), *ename = e(u"ename");
    const Integer x2 = rechtsLabels(spalte2) + X(2);
    for (const char16_t* n : spalte2) setL(e(n), x2);
    setW(e(u"eloc"), Wd(efreq1));
    setL(lab(u"eMode"), R(efreq1) + X(10));
    setL(lab(u"efreq2"), L(lab(u"eMode")));
    const Integer x3 = std::max(R(lab(u"eMode")), R(lab(u"efreq2"))) + X(10);
    setL(eMode, x3);
    setL(efreq2, x3);
    setW(ename, R(eMode) - L(ename));
    for (const char16_t* n : {u"eqth", u"eremarks"}) setW(e(n), Wd(ename));
    setW(efreq2, Wd(eMode));
    // E9-E12: DOK, IOTA, QSL via, special, QSL sent; QSL received and the check box after them.
    const std::initializer_list<const char16_t*> spalte4 = {u"edok_", u"eIOTANr", u"eqslvia", u"especial", u"eQSLw"};
    for (const char16_t* n : spalte4) setL(lab(n), R(ename) + X(10));
    const Integer x4 = rechtsLabels(spalte4) + X(10);
    for (const char16_t* n : spalte4) setL(e(n), x4);
    TControl *eQSLw = e(u"eQSLw"), *eqslr = e(u"eqslr"), *lqslr = lab(u"eqslr");
    setL(lqslr, R(eQSLw) + X(10));
    setL(eqslr, R(lqslr) + X(5));
    TControl* checkok = K(u"checkok");
    setL(checkok, R(eqslr) + X(10));
    const Integer okRechts = checkok ? R(checkok) : R(eqslr) + X(10) + X(35);
    for (const char16_t* n : {u"edok_", u"eIOTANr", u"eqslvia", u"especial"}) setW(e(n), okRechts - L(e(n)));
    // E13-E15: the data, the switch column and the small windows side by side below the fields.
    TControl *md = K(u"panelMitteDaten"), *mdd = K(u"panelmittedatendaten"), *ms = K(u"panelMitteSchalter"),
             *kf = K(u"panelmitteKleineFenster");
    // The switch column on the left and the data after it keep their alignment; the small
    // windows follow the data.
    if (ms) SetAlign(ms, alLeft, s, false);
    if (mdd) SetAlign(mdd, alLeft, s, false);
    if (kf) SetAlign(kf, alNone, s, false);
    setW(mdd, okRechts);
    MitteSchalterBreiten(s);
    setL(kf, Wd(ms) + Wd(mdd) + X(6));
    entwurfBreite_ = kf ? R(kf) : okRechts + X(20);
    setW(md, entwurfBreite_);
    // E16: the values stand right in their panels.
    if (TControl* c = K(u"lDXCCInfo")) SetAlign(c, alRight, s, false);
    for (const char16_t* n : {u"lIOTAName_Wert", u"lDOKName_Wert", u"lRegion_wert"})
        if (TControl* c = K(n)) {
            SetAlign(c, alRight, s, true);
            setL(c, X(60));
        }
    setL(K(u"eDXCC_wert"), X(60));
}
