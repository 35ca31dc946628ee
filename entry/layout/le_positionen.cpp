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
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <initializer_list>

// The structure-aware reads and writes of one step, by control; a missing control reads as 0 and
// takes no write. w(n) and h(n) are design units on the screen as the step's mode keeps them.
struct TLEControlLayout::TGeo {
    TLEControlLayout& lo;
    bool s;
    TControl* e(const char16_t* n) const { return lo.K(n); }
    TControl* lab(const char16_t* n) const { return lo.LabelVon(lo.K(n)); }
    Integer L(TControl* c) const { return c ? lo.GetLeft(c, s) : 0; }
    Integer T(TControl* c) const { return c ? lo.GetTop(c, s) : 0; }
    Integer Wd(TControl* c) const { return c ? lo.GetWidth(c, s) : 0; }
    Integer H(TControl* c) const { return c ? lo.GetHeight(c, s) : 0; }
    Integer R(TControl* c) const { return L(c) + Wd(c); }
    void setL(TControl* c, Integer v) const {
        if (c) lo.SetLeft(c, v, s);
    }
    void setT(TControl* c, Integer v) const {
        if (c) lo.SetTop(c, v, s);
    }
    void setW(TControl* c, Integer v) const {
        if (c) lo.SetWidth(c, std::max<Integer>(v, 0), s);
    }
    void setH(TControl* c, Integer v) const {
        if (c) lo.SetHeight(c, std::max<Integer>(v, 0), s);
    }
    Integer w(Integer n) const { return s ? lo.Sd(n, eFontFaktorWidth) : lo.S(n, eFontFaktorWidth); }
    Integer h(Integer n) const { return s ? lo.Sd(n, eFontFaktorHeight) : lo.S(n, eFontFaktorHeight); }
    // A mark of a field at the given left edge in the field's row.
    void marke(const char16_t* name, Integer links, TControl* feld) const {
        if (TControl* m = lo.K(name)) {
            setL(m, links);
            if (feld) setT(m, T(feld));
        }
    }
    // The frequency-scan mark after the first frequency, the locator's "new" mark at its end.
    void frequenzUndLocator() const {
        TControl *f = e(u"efreq1"), *l = e(u"eloc");
        if (f) marke(u"imgFreqscan", R(f), f);
        if (l) marke(u"imglocneu", R(l) - Wd(lo.K(u"imglocneu")), l);
    }
    // The widest right edge of the captions of the given edits.
    Integer rechtsLabels(std::initializer_list<const char16_t*> edits) const {
        Integer r = 0;
        for (const char16_t* n : edits)
            if (TControl* l = lab(n)) r = std::max(r, R(l));
        return r;
    }
};

void TLEControlLayout::LayoutKorrekturPositionenKV7() {
    if (oSetups && !oSetups->KV7Fkt(eKV7FktAllg)) return;
    if (LEFelderLayout_ == eLEFelderLayoutTabs) return;
    ProgrammFkt().SQLMonitor(u"TLEControlLayout.LayoutKorrekturPositionenKV7 in", 1);
    entwurfBreite_ = 0;
    // The least width of the upper left pane: 500 (small layout 800) design units by the layout's
    // share of the font factor.
    const double F = Schriftfaktor();
    const double anteil = LEFelderLayout_ == eLEFelderLayoutKlein ? 0.2 : LEFelderLayout_ == eLEFelderLayoutEasy ? 0.7 : 0.8;
    SetConstraintswidth(RundeGerade(S(LEFelderLayout_ == eLEFelderLayoutKlein ? 800 : 500, eFontFaktorWidth) * ((F - 1) * anteil + 1)));
    if (LEFelderLayout_ == eLEFelderLayoutMax) PositionenMax();
    if (LEFelderLayout_ == eLEFelderLayoutKlein) PositionenKlein();
    if (LEFelderLayout_ == eLEFelderLayoutEasy) PositionenEasy();
    ProgrammFkt().SQLMonitor(u"TLEControlLayout.LayoutKorrekturPositionenKV7 out", 2);
}

void TLEControlLayout::PositionenMax() {
    const bool s = true;
    const TGeo g{*this, s};
    TControl* pe = K(u"panelEditor");
    // The captions take the width of their text, as labels that size themselves.
    for (TControl* c : reihe_)
        if (auto* l = dynamic_cast<TLabel*>(c); l && GetParent(c, s) == pe && l->FocusControl())
            SetWidth(c, TextBreite(dict_[c].akt), s);

    // Column 1: call, date, UTC with the end time, reports, call remark.
    const std::initializer_list<const char16_t*> spalte1 = {u"ecall", u"eDate", u"eutcf", u"ersts", u"erstr", u"ecallrem"};
    for (const char16_t* n : spalte1) g.setL(g.lab(n), g.w(10));
    const Integer x1 = g.rechtsLabels(spalte1) + g.w(5);
    for (const char16_t* n : spalte1) g.setL(g.e(n), x1);
    TControl *eutcf = g.e(u"eutcf"), *eutct = g.e(u"eutct"), *lutct = g.lab(u"eutct");
    g.setL(lutct, g.R(eutcf) + g.w(5));
    g.setL(eutct, g.R(lutct) + g.w(5));
    TControl* ecall = g.e(u"ecall");
    g.setW(ecall, (eutct ? g.R(eutct) : g.R(ecall)) - g.L(ecall));
    for (const char16_t* n : {u"eDate", u"ersts", u"erstr"}) g.setW(g.e(n), g.Wd(ecall));
    TdbProject* p = Haupt();
    if (p && p->SWLMode()) {
        TControl* w = g.e(u"eRSTwkd");
        g.setL(w, g.L(eutct));
        g.setW(w, g.Wd(eutct));
        g.setL(g.lab(u"eRSTwkd"), g.L(lutct));
        if (TControl* lw = g.lab(u"eRSTwkd")) g.setW(g.e(u"erstr"), g.L(lw) - g.L(g.e(u"erstr")) - g.w(10));
    }
    // Column 2: name, QTH, locator, the two frequencies.
    const std::initializer_list<const char16_t*> spalte2 = {u"ename", u"eqth", u"eloc", u"efreq1", u"efreq2"};
    for (const char16_t* n : spalte2) g.setL(g.lab(n), g.R(ecall) + g.w(10));
    TControl* efreq1 = g.e(u"efreq1");
    const Integer x2 = std::max(g.R(g.lab(u"efreq1")), g.rechtsLabels(spalte2) + g.w(2));
    for (const char16_t* n : spalte2) g.setL(g.e(n), x2);
    g.setW(g.e(u"eloc"), g.Wd(efreq1));
    if (TControl* k = K(u"btnKalkloc")) SetVisible(k, false, s);
    g.frequenzUndLocator();
    TControl* ecallrem = g.e(u"ecallrem");
    g.setW(ecallrem, g.R(efreq1) - g.L(ecallrem));
    // Column 3: mode, SAT, US state (in the row of Freq 2), remarks (in the call remark's row).
    const std::initializer_list<const char16_t*> spalte3 = {u"eMode", u"esat_", u"estate", u"eremarks"};
    for (const char16_t* n : spalte3) g.setL(g.lab(n), g.R(efreq1) + g.w(10));
    TControl *estate = g.e(u"estate"), *eMode = g.e(u"eMode");
    const Integer x3 = g.rechtsLabels(spalte3);
    for (const char16_t* n : spalte3) g.setL(g.e(n), x3);
    // The state's "new" mark at the edge the state field has before it takes the mode's width.
    if (estate) g.marke(u"imgstateneu", g.R(estate), nullptr);
    g.setW(g.e(u"esat_"), g.Wd(eMode));
    g.setW(estate, g.Wd(eMode));
    TControl *efreq2 = g.e(u"efreq2"), *erstr = g.e(u"erstr"), *ersts = g.e(u"ersts");
    if (estate && efreq2) g.marke(u"imgstateneu", g.L(K(u"imgstateneu")), efreq2);
    g.setT(g.lab(u"estate"), g.T(g.lab(u"efreq2")));
    g.setT(estate, g.T(efreq2));
    // Without a call remark the remarks take the row below the received report.
    const Integer zeile = g.T(erstr) - g.T(ersts);
    g.setT(g.lab(u"eremarks"), ecallrem ? g.T(g.lab(u"ecallrem")) : g.T(g.lab(u"erstr")) + zeile);
    g.setT(g.e(u"eremarks"), ecallrem ? g.T(ecallrem) : g.T(erstr) + zeile);
    TControl* ename = g.e(u"ename");
    g.setW(ename, g.R(eMode) - g.L(ename));
    g.setW(g.e(u"eqth"), g.Wd(ename));
    // Column 4: DOK, DIG, AGCW, MF and the county (in the row of the US state).
    const std::initializer_list<const char16_t*> spalte4 = {u"edok_", u"edig", u"eagcw", u"emf", u"eCounty"};
    for (const char16_t* n : spalte4) g.setL(g.lab(n), g.R(ename) + g.w(10));
    const Integer x4 = g.rechtsLabels(spalte4) + g.w(5);
    TControl* edok = g.e(u"edok_");
    for (const char16_t* n : spalte4) g.setL(g.e(n), x4);
    for (const char16_t* n : {u"edig", u"eagcw", u"emf", u"eCounty"}) g.setW(g.e(n), g.Wd(edok));
    TControl* erem = g.e(u"eremarks");
    g.setW(erem, g.R(edok) - g.L(erem));
    g.setT(g.lab(u"eCounty"), g.T(g.lab(u"estate")));
    g.setT(g.e(u"eCounty"), g.T(estate));
    if (TControl* county = g.e(u"eCounty")) g.marke(u"imgcountyneu", g.R(county), estate ? estate : county);
    // Column 5: ex-call, IOTA, QSL via, special, QSL sent, station; then QSL received and power.
    const std::initializer_list<const char16_t*> spalte5 = {u"eexcall", u"eIOTANr", u"eqslvia", u"especial", u"eQSLw",
                                                            u"estn"};
    for (const char16_t* n : spalte5) g.setL(g.lab(n), g.R(edok) + g.w(10));
    const Integer x5 = g.rechtsLabels(spalte5) + g.w(10);
    TControl *eQSLw = g.e(u"eQSLw"), *estn = g.e(u"estn");
    for (const char16_t* n : spalte5) g.setL(g.e(n), x5);
    g.setW(estn, g.R(eQSLw) - g.L(estn));
    TControl *lqslr = g.lab(u"eqslr"), *lpwr = g.lab(u"epwr"), *epwr = g.e(u"epwr"), *eqslr = g.e(u"eqslr");
    const Integer x6 = std::max(g.R(estn), g.R(eQSLw)) + g.w(10);
    g.setL(lqslr, x6);
    g.setL(lpwr, x6);
    g.setL(epwr, std::max(g.R(lpwr), g.R(lqslr)) + g.w(5));
    g.setL(eqslr, g.L(epwr));
    // The "i.O." check box closes the rows; without it its place stays free.
    TControl* checkok = K(u"checkok");
    const Integer okLinks = g.R(eqslr) + g.w(10);
    g.setL(checkok, okLinks);
    const Integer okRechts = checkok ? g.R(checkok) : okLinks + g.w(35);
    g.setW(epwr, okRechts - g.L(epwr) - g.w(7));
    const Integer rExcall = g.R(epwr);
    for (const char16_t* n : {u"eexcall", u"eIOTANr", u"eqslvia", u"especial"}) g.setW(g.e(n), rExcall - g.L(g.e(n)));
    entwurfBreite_ = okRechts;
    // The middle strip takes the editor's width, its values stand right in their panels.
    g.setW(K(u"panelMitteDaten"), okRechts - g.w(4));
    MitteSchalterBreiten(s);
    for (const char16_t* n : {u"btnLESatKlein", u"btnLEFlaggeKlein", u"btnLEClusterklein", u"btnLEKarteKlein"}) g.setW(K(n), g.w(25));
    for (const char16_t* n : {u"panelMitteDaten", u"panelmitteKleineFenster", u"panelMitteSchalter"}) g.setH(K(n), g.h(112));
    for (const char16_t* n : {u"lRegion_wert", u"lPrefix_Wert", u"lDOKName_Wert", u"lIOTAName_Wert"}) g.setH(K(n), g.h(19));
    if (TControl *dxcc = K(u"eDXCC_wert"), *waz = K(u"eWAZ_Wert"); dxcc && waz) {
        g.setT(dxcc, g.T(waz));
        g.setH(dxcc, GetHeight(waz, s));
    }
    if (TControl* c = K(u"lDXCCInfo")) SetAlign(c, alRight, s, false);
    if (TControl* c = K(u"lPrefix_Wert")) SetAutoSize(c, false, s);
    for (auto [wert, panel] : {std::pair{u"lIOTAName_Wert", u"pIOTA"}, std::pair{u"lDOKName_Wert", u"pDOK"},
                               std::pair{u"lRegion_wert", u"pRegion"}, std::pair{u"lPrefix_Wert", u"pPrefix"}})
        if (TControl *w = K(wert), *p = K(panel); w && p) {
            SetAlign(w, alRight, s, false);
            g.setW(w, g.Wd(p) - g.w(60));
        }
    g.setL(K(u"eDXCC_wert"), g.w(60));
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
    ProgrammFkt().SQLMonitor(u"TLEControlLayout.LayoutKlein in", 1);
    const bool s = struktur;
    const TGeo g{*this, s};
    auto verstecke = [&](TControl* c) {
        if (c) SetVisible(c, false, s);
    };
    for (const char16_t* n : {u"lLocal_Wert", u"eWAZ_Wert"})
        if (TControl* c = K(n)) SetAlign(c, alNone, s, false);
    for (const char16_t* n : {u"ecallrem", u"efreq2", u"esat_", u"edig", u"eagcw", u"emf", u"eexcall", u"eIOTANr",
                              u"especial", u"eqslvia", u"estate", u"eCounty", u"estn", u"epwr"}) {
        verstecke(K(n));
        verstecke(g.lab(n));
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
    const struct {
        const char16_t* edit;  // the label of this edit
        bool spalte;           // x(n) else g.w(n)
        Integer links;
        int zeile;
    } labels[] = {{u"eDate", false, 2, 3},  {u"eutcf", false, 2, 4},  {u"eutct", true, 92, 4},   {u"ersts", false, 2, 1},
                  {u"erstr", false, 2, 2},  {u"eqth", true, 176, 3},   {u"ename", true, 176, 2},  {u"eloc", true, 176, 1},
                  {u"efreq1", true, 176, 0}, {u"eMode", true, 312, 0}, {u"eremarks", true, 176, 4}, {u"edok_", true, 312, 1},
                  {u"eQSLw", true, 344, 4}, {u"eqslr", true, 413, 4},  {u"eRSTwkd", true, 96, 2}};
    for (const auto& l : labels)
        if (TControl* c = g.lab(l.edit)) {
            SetLeft(c, l.spalte ? x(l.links) : g.w(l.links), s);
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
        if (TControl* lq = g.lab(u"eQSLw")) SetLeft(q, GetLeft(lq, s) + RundeGerade(GetWidth(lq, s) * 1.1), s);
    if (TControl* wkd = K(u"eRSTwkd")) SetBounds(wkd, g.w(124), s ? Sd(46, eFontFaktorHeight) : S(46, eFontFaktorHeight), g.w(41), EH, s);
    for (const char16_t* n : {u"btnleqs_alt", u"btnleqr_alt"}) verstecke(K(n));
    // The data area at the right edge of the editor: its panels in the rows of the fields.
    const Integer LH = g.lab(u"erstr") ? GetHeight(g.lab(u"erstr"), s) : g.h(17);
    if (TControl* md = K(u"panelMitteDaten")) {
        SetBounds(md, x(463), g.h(2), g.w(520), g.h(113), s);
        SetWidth(md, g.w(520), s);
    }
    const struct {
        const char16_t* name;
        Integer links;
        Integer oben;  // -1..-5: the row ET1..ET5; else raw
        Integer breite;
        Integer hoehe;  // -1: LH, -2: EH, else g.h(n)
    } daten[] = {{u"lRegion_wert", 54, 1, 149, -1}, {u"lPrefix_Wert", 54, 1, 57, -1},   {u"eDXCC_wert", 54, 1, 57, -2},
                 {u"lDXCCInfo", 124, 1, 40, -1},    {u"lDOKName_Wert", 54, 1, 185, -1}, {u"eKont_Wert", 40, 1, 33, -2},
                 {u"pRegion", 8, -4, 221, -2},      {u"pPrefix", 8, -3, 169, -2},       {u"pDXCC", 8, -2, 169, -2},
                 {u"pDOK", 8, -5, 312, -2},         {u"pKont", 116, -3, 116, -2},       {u"pLocal", 8, -1, 100, -2},
                 {u"pQRBUG", 116, -1, 116, -2},     {u"pBeamUG", 116, -2, 116, -2}};
    for (const auto& d : daten)
        if (TControl* c = K(d.name)) {
            const Integer oben = d.oben < 0 ? ET[-d.oben - 1] : d.oben;
            const Integer hoehe = d.hoehe == -1 ? LH : d.hoehe == -2 ? EH : g.h(d.hoehe);
            SetBounds(c, g.w(d.links), oben, g.w(d.breite), hoehe, s);
            if (SameText(d.name, u"pLocal"))
                if (TControl* lw = K(u"lLocal_Wert")) {
                    SetAlign(lw, alNone, s, false);
                    SetTop(lw, 1, s);
                    if (TControl* b = K(u"lBeam_Wert")) SetFontsize(lw, GetFontsize(b, s), s);
                }
        }
    if (TControl* c = K(u"imgdxccneu")) SetBounds(c, g.w(124), g.h(1), g.w(40), g.h(15), s);
    if (TControl* c = K(u"imgdokneu")) SetBounds(c, g.w(256), 1, g.w(49), 15, s);
    if (TControl* lw = K(u"lLocal_Wert")) SetLeft(lw, g.w(54), s);
    if (TControl* ms = K(u"panelMitteSchalter")) {
        SetLeft(ms, g.w(240), s);
        MitteSchalterBreiten(s);
        if (TControl* kf = K(u"panelmitteKleineFenster")) SetLeft(kf, GetLeft(ms, s) + GetWidth(ms, s), s);
    }
    ProgrammFkt().SQLMonitor(u"TLEControlLayout.LayoutKlein out", 2);
}

void TLEControlLayout::PositionenKlein() {
    const bool s = true;
    const TGeo g{*this, s};
    TControl* pe = K(u"panelEditor");
    for (TControl* c : reihe_)
        if (auto* l = dynamic_cast<TLabel*>(c); l && GetParent(c, s) == pe && l->FocusControl())
            SetWidth(c, TextBreite(dict_[c].akt), s);
    // The first column, the end time beside the start.
    for (const char16_t* n : {u"ecall", u"eDate", u"eutcf", u"ersts", u"erstr"}) g.setL(g.lab(n), g.w(10));
    Integer breiteste = 0;
    for (const char16_t* n : {u"ecall", u"eDate", u"eutcf", u"ersts", u"erstr"}) breiteste = std::max(breiteste, g.Wd(g.lab(n)));
    const Integer x1 = g.w(10) + breiteste + g.w(20);
    for (const char16_t* n : {u"ecall", u"eDate", u"eutcf", u"ersts", u"erstr"}) g.setL(g.e(n), x1);
    TControl *eutcf = g.e(u"eutcf"), *eutct = g.e(u"eutct"), *lutct = g.lab(u"eutct"), *ecall = g.e(u"ecall");
    g.setL(lutct, g.R(eutcf) + g.w(5));
    g.setL(eutct, g.R(lutct) + g.w(5));
    g.setW(ecall, (eutct ? g.R(eutct) : g.R(ecall)) - g.L(ecall));
    for (const char16_t* n : {u"eDate", u"ersts", u"erstr"}) g.setW(g.e(n), g.Wd(ecall));
    TdbProject* p = Haupt();
    if (p && p->SWLMode()) {
        TControl* w = g.e(u"eRSTwkd");
        g.setL(w, g.R(g.e(u"ersts")) - g.Wd(eutcf));
        g.setW(w, g.Wd(eutcf));
        g.setL(g.lab(u"eRSTwkd"), g.L(lutct));
        g.setW(g.e(u"erstr"), g.Wd(eutcf));
    }
    // Frequency, locator, name, QTH and remarks; mode and DOK beside them.
    for (const char16_t* n : {u"ename", u"eqth", u"eloc", u"efreq1", u"eremarks"}) g.setL(g.lab(n), g.R(ecall) + g.w(10));
    TControl *efreq1 = g.e(u"efreq1"), *eMode = g.e(u"eMode"), *ename = g.e(u"ename");
    Integer x2 = 0;
    for (const char16_t* n : {u"ename", u"eqth", u"eloc", u"efreq1", u"eremarks"}) x2 = std::max(x2, g.R(g.lab(n)));
    g.setL(efreq1, x2);
    // The scan mark keeps the place the old width gives it.
    if (efreq1) g.marke(u"imgFreqscan", g.R(efreq1), efreq1);
    g.setW(efreq1, g.Wd(eMode) + g.w(20));
    for (const char16_t* n : {u"ename", u"eqth", u"eloc", u"eremarks"}) g.setL(g.e(n), g.L(efreq1));
    g.setW(g.e(u"eloc"), g.Wd(efreq1));
    if (TControl* k = K(u"btnKalkloc")) SetVisible(k, false, s);
    if (TControl* l = g.e(u"eloc")) g.marke(u"imglocneu", g.R(l) - g.Wd(K(u"imglocneu")), l);
    g.setL(g.lab(u"eMode"), g.R(efreq1) + g.w(10));
    g.setL(g.lab(u"edok_"), g.L(g.lab(u"eMode")));
    const Integer x3 = std::max(g.R(g.lab(u"eMode")), g.R(g.lab(u"edok_"))) + g.w(10);
    g.setL(eMode, x3);
    g.setL(g.e(u"edok_"), x3);
    g.setW(ename, g.R(eMode) - g.L(ename));
    g.setW(g.e(u"eqth"), g.Wd(ename));
    // QSL received and sent lined up from the right end of the name leftwards.
    TControl* checkok = K(u"checkok");
    const Integer okBreite = checkok ? g.Wd(checkok) : g.w(35);
    const Integer okLinks = g.R(ename) - okBreite + g.w(5);
    g.setL(checkok, okLinks);
    TControl *eqslr = g.e(u"eqslr"), *lqslr = g.lab(u"eqslr"), *eQSLw = g.e(u"eQSLw"), *lqslw = g.lab(u"eQSLw");
    g.setL(eqslr, okLinks - g.Wd(eqslr) - g.w(5));
    g.setL(lqslr, g.L(eqslr) - g.Wd(lqslr) - g.w(5));
    g.setL(eQSLw, g.L(lqslr) - g.Wd(eQSLw) - g.w(5));
    g.setL(lqslw, g.L(eQSLw) - g.Wd(lqslw));
    TControl* erem = g.e(u"eremarks");
    g.setW(erem, g.L(lqslw) - g.L(ename) - g.w(5));
    // The small-window buttons and their panel; the data panel right of the check box.
    for (const char16_t* n : {u"btnLESatKlein", u"btnLEFlaggeKlein", u"btnLEClusterklein", u"btnLEKarteKlein"}) g.setW(K(n), g.w(25));
    TControl* kf = K(u"panelmitteKleineFenster");
    g.setW(kf, g.w(224));
    if (TControl* ug = K(u"cardpanelKleineFensterUG")) {
        SetAlign(ug, alRight, s, false);
        g.setW(ug, g.Wd(kf) - g.w(35));
    }
    TControl* md = K(u"panelMitteDaten");
    g.setW(md, g.w(520));
    g.setW(K(u"panelmittedatendaten"), g.L(K(u"panelMitteSchalter")));
    g.setL(md, okLinks + okBreite + g.w(4));
    entwurfBreite_ = okLinks + okBreite + (md ? g.Wd(md) : 0) + g.w(4);
}

// ------------------------------------------------------------------------------------------------
// the easy layout: fewer fields, the second frequency as the band

void TLEControlLayout::LayoutEasy(bool struktur) {
    ProgrammFkt().SQLMonitor(u"TLEControlLayout.LayoutEasy in", 1);
    const bool s = struktur;
    const TGeo g{*this, s};
    auto verstecke = [&](const char16_t* edit) {
        for (TControl* c : {g.e(edit), g.lab(edit)})
            if (c) SetVisible(c, false, s);
    };
    auto caption = [&](const char16_t* edit, const char16_t* t) {
        if (TControl* l = g.lab(edit)) SetCaption(l, Uebersetze(t), s);
    };
    // On the controls: no zoom of the log pane; the satellite and log buttons are not
    // offered, the others of the button bar close ranks.
    if (LEOwner_->LEControlLog)
        if (TControl* zoom = LEOwner_->LEControlLog->GetBtnZoom()) zoom->SetVisible(false);
    for (const char16_t* n : {u"btnLESat", u"btnLog"})
        if (TControl* c = K(n)) c->SetVisible(false);
    {
        // Only the buttons of the date button's bar close ranks (the log defaults button stands
        // at the end of the outer bar); the help and close buttons follow the row, so that
        // nothing of it lies on another.
        TControl* vor = K(u"btnDatum");
        TWinControl* leiste = vor ? vor->Parent() : nullptr;
        auto nach = [&](TControl* c) {
            if (!c || c->Parent() != leiste || c == vor) return;
            if (vor) c->SetLeft(vor->Left() + vor->Width());
            if (c->Visible()) vor = c;
        };
        for (const char16_t* n : {u"btnLEKarte", u"btnLENotiz", u"btnLECallbook", u"btnLELabel", u"btnLEStats", u"btnSpeichern",
                                  u"btnLogvorgabe", u"panelSchriftgroesse", u"btnLEClear", u"btnLEHilfe", u"btnLEEnde",
                                  u"btnexterneCallDaten_"})
            nach(K(n));
    }
    for (const char16_t* n : {u"lLocal_Wert", u"eWAZ_Wert"})
        if (TControl* c = K(n)) SetAlign(c, alNone, s, false);
    for (const char16_t* n : {u"btnleqs_alt", u"btnleqr_alt"})
        if (TControl* c = K(n)) SetVisible(c, false, s);
    // IOTA, QSL via and special move into the places of DIG, AGCW and MF.
    g.setL(g.lab(u"edok_"), g.L(g.lab(u"edok_")) - g.w(10));
    const struct {
        const char16_t *neu, *alt;
    } schieben[] = {{u"eIOTANr", u"edig"}, {u"eqslvia", u"eagcw"}, {u"especial", u"emf"}};
    for (const auto& v : schieben)
        if (g.e(v.alt)) {
            g.setL(g.lab(v.neu), g.L(g.lab(v.alt)) - g.w(10));
            g.setL(g.e(v.neu), g.L(g.e(v.alt)));
        }
    for (const char16_t* n : {u"estate", u"eCounty", u"estn"}) verstecke(n);
    // The second frequency becomes the band, in the row of the first one.
    caption(u"efreq2", u"Band");
    if (auto* band = dynamic_cast<TqkEdit*>(K(u"efreq2"))) {
        band->SetDataType(dtString);
        band->SetPictureMask(qkstring255{});
        band->SetAutoSelect(false);
    }
    TControl *efreq1 = g.e(u"efreq1"), *efreq2 = g.e(u"efreq2"), *eMode = g.e(u"eMode");
    g.setL(efreq2, g.L(eMode));
    g.setL(g.lab(u"efreq2"), g.L(g.lab(u"eMode")));
    g.setT(g.lab(u"efreq2"), g.T(g.lab(u"efreq1")));
    g.setT(efreq2, g.T(efreq1));
    if (TControl* k = K(u"btnKalkloc")) {
        g.setW(g.e(u"eloc"), g.Wd(g.e(u"eloc")) - g.Wd(k));
        g.setL(k, g.L(g.e(u"eloc")) + g.Wd(g.e(u"eloc")));
        SetVisible(k, true, s);
    }
    g.setW(eMode, g.Wd(efreq2));
    for (const char16_t* n : {u"epwr", u"esat_", u"eutct"}) verstecke(n);
    // The remarks take the row the second frequency left.
    g.setL(g.lab(u"eremarks"), g.L(g.lab(u"efreq1")));
    caption(u"eremarks", u"B&em.");
    caption(u"eloc", u"&Loc.");
    TControl *erem = g.e(u"eremarks"), *ename = g.e(u"ename");
    g.setL(erem, g.L(efreq1));
    g.setT(g.lab(u"eremarks"), g.T(g.lab(u"efreq2")) == g.T(g.lab(u"efreq1")) ? g.T(g.lab(u"erstr")) : g.T(g.lab(u"eremarks")));
    g.setT(erem, g.T(g.e(u"erstr")));
    g.setW(erem, g.Wd(ename));
    verstecke(u"eexcall");
    TControl* especial = g.e(u"especial");
    g.setW(especial, g.Wd(especial) - g.w(30));
    for (const char16_t* n : {u"eIOTANr", u"edok_", u"eqslvia"}) g.setW(g.e(n), g.Wd(especial));
    TControl *eqslr = g.e(u"eqslr"), *eQSLw = g.e(u"eQSLw");
    g.setL(eqslr, g.L(especial) + g.Wd(especial) - g.Wd(eqslr));
    g.setL(g.lab(u"eqslr"), g.L(eqslr) - g.Wd(g.lab(u"eqslr")) - g.w(2));
    g.setL(eQSLw, g.L(especial));
    g.setL(g.lab(u"eQSLw"), g.L(g.lab(u"especial")));
    for (const char16_t* n : {u"edig", u"eagcw", u"emf", u"ecallrem"}) verstecke(n);
    caption(u"eqth", u"Ort");
    caption(u"efreq1", u"Freq.");
    caption(u"eDate", u"Datum");
    g.setW(eMode, g.L(g.e(u"eqth")) + g.Wd(g.e(u"eqth")) - g.L(eMode));
    g.setW(efreq2, g.Wd(eMode));
    EasyDaten(s);
    ProgrammFkt().SQLMonitor(u"TLEControlLayout.LayoutEasy out", 2);
}

void TLEControlLayout::EasyDaten(bool s) {
    const TGeo g{*this, s};
    TWinControl* pe = W(u"panelEditor");
    TControl *md = K(u"panelMitteDaten"), *mdd = K(u"panelmittedatendaten"), *kf = K(u"panelmitteKleineFenster");
    TControl *ms = K(u"panelMitteSchalter"), *ug = K(u"cardpanelKleineFensterUG");
    // The small window stands in the editor; the strip moves up by a row.
    if (ug) {
        SetAlign(ug, alNone, s, false);
        SetParent(ug, pe, s);
    }
    g.setT(md, g.T(md) - g.H(K(u"eCounty")));
    // Four small-window buttons in a row, centred on the window's middle.
    TControl *flagge = K(u"btnLEFlaggeKlein"), *karte = K(u"btnLEKarteKlein"), *sat = K(u"btnLESatKlein"),
             *land = K(u"btnLELandinfoKlein");
    if (sat) SetVisible(sat, true, s);
    if (TControl* c = K(u"btnLEClusterklein")) SetVisible(c, false, s);
    if (flagge) {
        g.setW(flagge, g.Wd(flagge) + g.w(4));
        g.setH(flagge, g.H(flagge) + g.h(4));
        for (TControl* b : {karte, sat, land}) {
            g.setW(b, g.Wd(flagge));
            g.setH(b, g.H(flagge));
        }
    }
    const Integer m = g.Wd(ug) / 2;
    g.setL(flagge, m - g.Wd(flagge) - g.Wd(karte));
    g.setL(karte, m - g.Wd(karte));
    g.setL(land, m);
    g.setL(sat, m + g.Wd(sat));
    for (TControl* b : {flagge, karte, sat, land}) g.setT(b, g.h(3));
    if (land) SetVisible(land, true, s);
    // The data panels in three rows, their values after a common column.
    TControl *pRegion = K(u"pRegion"), *pIOTA = K(u"pIOTA"), *pDXCC = K(u"pDXCC"), *pDOK = K(u"pDOK");
    g.setT(pRegion, g.h(12));
    g.setL(pIOTA, g.w(3));
    g.setL(pDXCC, g.L(pIOTA));
    g.setL(pDOK, g.L(pIOTA));
    g.setW(pDXCC, g.w(188));
    g.setL(pRegion, g.w(216));
    g.setT(pDXCC, g.T(pRegion));
    if (TControl* c = K(u"pPrefix")) SetVisible(c, false, s);
    g.setT(pIOTA, g.T(pDXCC) + g.H(pDXCC) + g.h(1));
    g.setT(pDOK, g.T(pIOTA) + g.H(pIOTA) + g.h(1));
    g.setW(pIOTA, g.L(K(u"eQSLw")) - g.L(pIOTA) - g.w(10));
    g.setW(pDOK, g.Wd(pIOTA));
    g.setW(pRegion, g.Wd(pIOTA));
    for (auto [wert, panel] : {std::pair{u"eDXCC_wert", pDXCC}, std::pair{u"lIOTAName_Wert", pIOTA}, std::pair{u"lDOKName_Wert", pDOK}})
        if (TControl* c = K(wert)) {
            g.setL(c, g.w(95));
            g.setW(c, g.Wd(panel) - g.L(c) - g.w(2));
        }
    if (pRegion) SetCaptionPanel(pRegion, Uebersetze(u"Land:"), s);
    if (TControl* c = K(u"lRegion_wert")) {
        g.setL(c, g.w(94));
        g.setW(c, g.Wd(pRegion) - g.L(c) - g.w(2));
    }
    // The marks "new" at the right of their panels.
    for (auto [bild, panel] : {std::pair{u"imgdxccneu", pDXCC}, std::pair{u"imgdokneu", pDOK}, std::pair{u"imgiotaneu", pIOTA}})
        if (TControl* c = K(bild)) {
            g.setW(c, g.w(40));
            g.setL(c, g.Wd(panel) - g.w(2) - g.Wd(c));
        }
    g.setL(K(u"lDXCCInfo"), g.L(K(u"imgdxccneu")));
    // Beam and distance, the zones beside the data.
    TControl *beam = K(u"pBeamUG"), *qrb = K(u"pQRBUG");
    g.setT(beam, g.T(pIOTA));
    g.setT(qrb, g.T(pDOK));
    g.setL(beam, g.L(ug) + g.Wd(ug) / 2 - g.Wd(beam) / 2);
    g.setL(qrb, g.L(beam));
    TControl *pKont = K(u"pKont"), *pWAZ = K(u"pWAZ"), *pITU = K(u"pITU");
    g.setL(pKont, g.w(200));
    g.setL(pWAZ, g.L(pKont));
    g.setL(pITU, g.L(pKont));
    g.setW(pKont, g.w(100));
    g.setW(pWAZ, g.Wd(pKont));
    g.setW(pITU, g.Wd(pKont));
    g.setT(pKont, g.T(pRegion));
    g.setT(pWAZ, g.T(pIOTA));
    g.setT(pITU, g.T(pDOK));
    for (auto [wert, panel] : {std::pair{u"eKont_Wert", pKont}, std::pair{u"eWAZ_Wert", pWAZ}, std::pair{u"eITU_Wert", pITU}})
        if (TControl* c = K(wert)) {
            g.setL(c, g.w(60));
            g.setW(c, g.Wd(panel) - g.L(c) - g.w(2));
        }
    // Two rows less.
    g.setH(md, g.H(md) - 2 * g.H(pDOK));
    // Beam and distance into the small-window panel.
    for (TControl* c : {beam, qrb})
        if (c && kf) SetParent(c, static_cast<TWinControl*>(kf), s);
    g.setL(qrb, g.L(beam));
    // The other station's local time beside the UTC field.
    if (TControl *loc = K(u"pLocal"), *utc = K(u"eutcf"), *call = K(u"ecall"); loc && utc && call) {
        SetParent(loc, pe, s);
        g.setT(loc, g.T(utc) + g.h(1));
        if (auto* p = dynamic_cast<TPanel*>(loc)) p->SetBevelOuter(bvNone);
        g.setL(loc, g.L(utc) + g.Wd(utc) + g.w(5));
        g.setW(loc, g.Wd(call) + g.L(call) - g.L(loc));
        SetCaptionPanel(loc, Uebersetze(u"GSt.:"), s);
    }
    // The data beside the small windows; the small window at the editor's right edge.
    const Integer P = pe ? pe->Width() : 0;
    g.setW(kf, g.w(190));
    g.setW(mdd, P - g.Wd(kf) - g.w(10));
    g.setL(kf, g.L(mdd) + g.Wd(mdd) + g.w(5));
    if (ug) g.setL(ug, P - g.Wd(ug) - g.w(10));
    g.setH(kf, g.h(76));
    // Beam and distance across the small-window panel, the data up to the switches.
    g.setL(beam, g.w(8));
    g.setW(beam, g.Wd(kf) - g.w(16));
    g.setL(qrb, g.w(8));
    g.setW(qrb, g.Wd(beam));
    g.setW(mdd, g.L(kf) - g.Wd(ms) - 2 * g.w(10));
}

void TLEControlLayout::PositionenEasy() {
    const bool s = true;
    const TGeo g{*this, s};
    TControl* pe = K(u"panelEditor");
    for (TControl* c : reihe_)
        if (auto* l = dynamic_cast<TLabel*>(c); l && GetParent(c, s) == pe && l->FocusControl())
            SetWidth(c, TextBreite(dict_[c].akt), s);
    // Call, date, UTC and the reports.
    const std::initializer_list<const char16_t*> spalte1 = {u"ecall", u"eDate", u"eutcf", u"ersts", u"erstr"};
    for (const char16_t* n : spalte1) g.setL(g.lab(n), g.w(10));
    TControl* ecall = g.e(u"ecall");
    const Integer x1 = g.rechtsLabels(spalte1) + g.w(10);
    for (const char16_t* n : spalte1) g.setL(g.e(n), x1);
    for (const char16_t* n : {u"eDate", u"ersts", u"erstr"}) g.setW(g.e(n), g.Wd(ecall));
    TdbProject* p = Haupt();
    if (p && p->SWLMode()) {
        TControl *w = g.e(u"eRSTwkd"), *eutcf = g.e(u"eutcf");
        g.setL(w, g.R(g.e(u"ersts")) - g.Wd(eutcf));
        g.setW(w, g.Wd(eutcf));
        g.setW(g.e(u"erstr"), g.Wd(eutcf));
        g.setL(g.lab(u"eRSTwkd"), g.R(g.e(u"erstr")) + g.w(10));
    }
    // Name, QTH, locator, frequency and remarks; mode and band beside them.
    const std::initializer_list<const char16_t*> spalte2 = {u"ename", u"eqth", u"eloc", u"efreq1", u"eremarks"};
    for (const char16_t* n : spalte2) g.setL(g.lab(n), g.R(ecall) + g.w(10));
    TControl *efreq1 = g.e(u"efreq1"), *eMode = g.e(u"eMode"), *efreq2 = g.e(u"efreq2"), *ename = g.e(u"ename");
    const Integer x2 = g.rechtsLabels(spalte2) + g.w(2);
    for (const char16_t* n : spalte2) g.setL(g.e(n), x2);
    g.setW(g.e(u"eloc"), g.Wd(efreq1));
    g.frequenzUndLocator();
    g.setL(g.lab(u"eMode"), g.R(efreq1) + g.w(10));
    g.setL(g.lab(u"efreq2"), g.L(g.lab(u"eMode")));
    const Integer x3 = std::max(g.R(g.lab(u"eMode")), g.R(g.lab(u"efreq2"))) + g.w(10);
    g.setL(eMode, x3);
    g.setL(efreq2, x3);
    g.setW(ename, g.R(eMode) - g.L(ename));
    for (const char16_t* n : {u"eqth", u"eremarks"}) g.setW(g.e(n), g.Wd(ename));
    g.setW(efreq2, g.Wd(eMode));
    // DOK, IOTA, QSL via, special, QSL sent; QSL received and the check box after them.
    const std::initializer_list<const char16_t*> spalte4 = {u"edok_", u"eIOTANr", u"eqslvia", u"especial", u"eQSLw"};
    for (const char16_t* n : spalte4) g.setL(g.lab(n), g.R(ename) + g.w(10));
    const Integer x4 = g.rechtsLabels(spalte4) + g.w(10);
    for (const char16_t* n : spalte4) g.setL(g.e(n), x4);
    TControl *eQSLw = g.e(u"eQSLw"), *eqslr = g.e(u"eqslr"), *lqslr = g.lab(u"eqslr");
    g.setL(lqslr, g.R(eQSLw) + g.w(10));
    g.setL(eqslr, g.R(lqslr) + g.w(5));
    TControl* checkok = K(u"checkok");
    g.setL(checkok, g.R(eqslr) + g.w(10));
    const Integer okRechts = checkok ? g.R(checkok) : g.R(eqslr) + g.w(10) + g.w(35);
    for (const char16_t* n : {u"edok_", u"eIOTANr", u"eqslvia", u"especial"}) g.setW(g.e(n), okRechts - g.L(g.e(n)));
    // The data, the switch column and the small windows side by side below the fields.
    TControl *md = K(u"panelMitteDaten"), *mdd = K(u"panelmittedatendaten"), *ms = K(u"panelMitteSchalter"),
             *kf = K(u"panelmitteKleineFenster");
    // The switch column on the left and the data after it keep their alignment; the small
    // windows follow the data.
    if (ms) SetAlign(ms, alLeft, s, false);
    if (mdd) SetAlign(mdd, alLeft, s, false);
    if (kf) SetAlign(kf, alNone, s, false);
    g.setW(mdd, okRechts);
    MitteSchalterBreiten(s);
    g.setL(kf, g.Wd(ms) + g.Wd(mdd) + g.w(6));
    entwurfBreite_ = kf ? g.R(kf) : okRechts + g.w(20);
    g.setW(md, entwurfBreite_);
    // The values stand right in their panels.
    if (TControl* c = K(u"lDXCCInfo")) SetAlign(c, alRight, s, false);
    for (const char16_t* n : {u"lIOTAName_Wert", u"lDOKName_Wert", u"lRegion_wert"})
        if (TControl* c = K(n)) {
            SetAlign(c, alRight, s, true);
            g.setL(c, g.w(60));
        }
    g.setL(K(u"eDXCC_wert"), g.w(60));
}
