// The spot lists' painting: the data list's header text, column budgets and rows, the data grid's
// cells, the source mark, the grid column widths from the layout settings and the column order.
#include "cluster/cluster_brow.h"
#include "cluster/cluster_brow_farben.h"

#include "core/facade/program_facade.h"
#include "core/settings/setup_layout.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/headerctrl.h"
#include "platform/vcl/stdctrls.h"
#include "storage/db_zeilen_link.h"
#include "tables/prefix/prefix_finder.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/lists/dbliste.h"
#include "ui/widgets/grafik_farben.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "ui/widgets/winskal.h"

#include <cmath>

namespace {

// TColor holds its bytes as blue, green, red, so 0x800000 is half-strength blue with no green or
// red.
constexpr TColor kNavy = 0x800000;

}  // namespace

bool ClusterNeuesDXCCBetonung(const ToSetupClusterAlarm& a, const String& bemerkung);

namespace {

// Pos counts from 1 and answers 0 for no match, hence the tests for > 0. Both the German texts and
// their translations are searched, so a remark that was stored in German is still recognised after
// the user changes the language.
bool NeuesDXCCText(const String& s) {
    for (const char16_t* t : {u"neues DXCC", u"(KV:DXCC neu)", u"DXCC nicht bestätigt)", u"nicht bestätigt)", u"DXCC neu)"})
        if (Pos(t, s) > 0) return true;
    // The alarm texts are written in the user's language (TdbCluster::GetAlarmUrsache).
    return Pos(Uebersetze(u"neues DXCC"), s) > 0 || Pos(Uebersetze(u"nicht bestätigt") + u")", s) > 0;
}

// Any one of the four band or band-and-mode rules is enough, but a single active new-DXCC rule
// switches the emphasis off for all rows. Without the alarm cause in the remark there would be no
// text to search.
bool Betonung(const ToSetupClusterAlarm& a) {
    return a.alarmUrsache && !a.stat_neuesdxccgearbeitet && !a.stat_neuesdxccbestaetigt &&
           (a.stat_nichtbandmodebestaetigt || a.stat_nichtbandmodegearbeitet || a.stat_nichtbandbestaetigt ||
            a.stat_nichtbandgearbeitet);
}

// The reverse of ClusterCaption2Nr. The captions are fixed German keys for DoBrowGetCalcField and
// must not be translated here. An unknown code gives an empty name.
String Spalte(Integer code) {
    switch (code) {
        case 1: return u"Call";
        case 2: return u"QRG kHz";
        case 3: return u"DXCC";
        case 4: return u"Beam °";
        case 5: return u"@";
        case 6: return u"Bemerkung";
        case 7: return u"UTC";
        case 8: return u"DX de";
        default: return {};
    }
}

// The title caption of grid column i (data grid or string grid).
String TitelVon(TqkBrow& b, Integer i) {
    // A string grid keeps its captions in row 0, a data grid in the column titles. i counts from
    // 0. A missing grid or an index out of range gives an empty caption, which MerkeSpalten skips
    // because it has no column code.
    if (b.getBrowTyp() == eBrowTypStringgrid) {
        TStringGrid* g = b.BrowStringGridCtrl ? b.BrowStringGridCtrl->Grid : nullptr;
        return g && i >= 0 && i < g->ColCount() ? g->Cells(i, 0) : String();
    }
    TDBGrid* g = b.DatenGrid();
    return g && i >= 0 && i < g->Columns().Count() ? g->Columns().Items(i)->Title().Caption : String();
}

}  // namespace

// =============================================================================================
// Colours

TColor ClusterTextFarbe(Integer code, const ToSetupClusterFarben& f, TColor normal) {
    // Used for whole data-list rows. The window key plays no part here, whereas
    // ClusterZellFarbenBerechnen picks other colours for codes 2, 6 and 7 in the alarm list.
    switch (code) {
        case 1: return f.FontDXColor_gc;
        case 2: return f.FontAlarmColorSonst_gc;
        case 3: return f.FontANNColor_gc;
        case 4: return f.FontDXInDXColor_gc;
        case 5: return f.FontAlarmInAlarmColorSonst_gc;
        case 6: return f.FontAlarmColorSuche_gc;
        case 7: return f.FontAlarmColorDX_gc;
        case 8: return f.FontAlarmInAlarmColorSuche_gc;
        case 9: return f.FontAlarmInAlarmColorDX_gc;
        default: return normal;
    }
}

// Works in a fixed order: daytime background, current-row override, alternate shade, text,
// contrast texts, and last the night schemes, which recolour what the earlier steps produced. A
// new colour rule belongs before the night branches, or it stays at daytime brightness.
TClusterZeilenFarben ClusterZeilenFarbenBerechnen(const TClusterZeilenEingabe& e) {
    const ToSetupClusterFarben& f = e.farben;
    TClusterZeilenFarben z;
    TColor B = e.gridFarbe, T = f.FontNormalColor_gc;
    const bool fenster = e.welcherbrow == 1;
    // The cluster window and the KV2 scheme mark the current row in navy. Panes under the other
    // schemes use the program-wide marking colour.
    const TColor hl = e.schema != eFarbschemaKV2 && !fenster ? GlobZellenMarkierFarbe : kNavy;
    if (e.aktuell) {
        B = hl;
        if (!fenster && oLayout) B = LayoutObjekt().ColorSwitch_gc(B, u"Grid", u"ZelleHighlight");
        // Only codes 1, 2, 6 and 7 replace the marking colour with their own. The switch follows
        // the theme lookup so that a spot's colour wins over the theme's highlight. Codes such as
        // 3 or 9 keep the highlight.
        switch (e.code) {
            case 1: B = f.FontDXColor_gc; break;
            case 2: B = f.FontAlarmColorSonst_gc; break;
            case 6: B = f.FontAlarmColorSuche_gc; break;
            case 7: B = f.FontAlarmColorDX_gc; break;
            default: break;
        }
    }
    // B2 starts equal to B, so without the grid pattern, or without a layout object, odd and even
    // rows look alike. A theme pattern counts only in the cluster window.
    TColor B2 = B;
    if (e.mitGridMuster && oLayout) B2 = LayoutObjekt().GridWechselfarbe(B, fenster && e.themaMuster);
    T = ClusterTextFarbe(e.code, f, T);
    TColor M = B, L = 0xCCCCCC, C = hl;
    // For these codes the current row's background becomes the spot's text colour. The row stays
    // readable because CT, worked out below from C, replaces T there.
    if (e.aktuell && (e.code == 1 || e.code == 2 || e.code == 6 || e.code == 7)) C = T;
    ToGrafik& g = Grafik();
    // The mask clears the high byte so that only the three colour bytes enter the contrast
    // decision.
    TColor MT = g.GetColorSchwarzWeiss_gc(M & 0xFFFFFF, 0);
    // M still equals B at this point, so the test asks whether the row's background already is the
    // theme's highlight colour. Only then does the theme's highlight text fit; on other
    // backgrounds the contrast colour stays.
    if (!fenster && oLayout && LayoutObjekt().UseThemes() && M == LayoutObjekt().ColorSwitch_gc(B, u"Grid", u"ZelleHighlight"))
        MT = LayoutObjekt().ColorSwitch_gc(MT, u"Grid", u"ZelleTextHighlight");
    TColor CT = g.GetColorSchwarzWeiss_gc(C & 0xFFFFFF, 0);
    if (e.schema == eFarbschemaNachtKV5) {
        // B is overwritten first, and both B2 and the contrast test for T then work from the
        // darkened value. C, CT, M and MT keep their daytime colours in this scheme.
        B = g.GetColorProzent_gc(B, -60);
        B2 = g.GetColorProzent_gc(B, -60);
        T = g.GetColorSchwarzWeiss_gc(B, 0) == 0xFFFFFF ? g.GetColorProzent_gc(T, 80) : g.GetColorProzent_gc(T, -60);
    } else if (e.schema == eFarbschemaNachtKV7) {
        // S keeps the daytime background, because B is overwritten below while the alternate shade
        // and the colour pairs still depend on the old value.
        const TColor S = B;
        // The layout engine fills these through references. They start with the current colours,
        // so without a layout object rb and sl simply hand back B and L. The other results are not
        // used further.
        TColor rb = B, rp = B, sl = L, wl = L, fc = T;
        TPenStyle ps{};
        if (oLayout)
            LayoutObjekt().GetColorsGridRowDB(false, false, false, 0, rb, rp, sl, wl, fc, ps, false, false, 0, 0, 0, true);
        C = g.GetSchattenHSL(C, 0.2f);
        M = g.GetSchattenHSL(M, 0.2f);
        B = B2 = rb;
        L = sl;
        if (e.mitGridMuster) {
            B2 = g.GetSchattenHSL(S, 0.15f);
            // Sets the alternate and mouse-over colours as a pair and puts the current row on the
            // scheme's background, replacing the darkened C from above.
            auto paar = [&](TColor b2, TColor m) {
                B2 = b2;
                M = m;
                C = Setups().HintergrundColor_gc(true, eFarbschemaNo);
            };
            // The whole value is compared, high byte included: 0x02BFEBFF matches, 0x00BFEBFF does
            // not. Masking S before this point would disable the pairs. A background that matches
            // none keeps the 0.15 shade.
            if (S == TColor(0x02BFEBFF)) paar(0x021B0035, 0x0225004A);
            else if (S == TColor(0x02D0FCFB) || S == TColor(0x0280FFFF)) paar(0x02322525, 0x02200040);
            else if (S == TColor(0x02E0FEE7)) paar(0x02404000, 0x02555500);
        }
        // Fits a text colour to its background: where white would be the contrast colour the text
        // is changed by 50 percent, otherwise it gets an HSL shade of 0.5.
        auto korr = [&](TColor text, TColor hg) {
            return g.GetColorSchwarzWeiss_gc(hg & 0xFFFFFF, 0) == 0xFFFFFF ? g.GetColorProzent_gc(text, 50) : g.GetSchattenHSL(text, 0.5f);
        };
        // Runs after B, C and M are final. Earlier, the texts would be matched to backgrounds that
        // are about to change.
        T = korr(T, B);
        CT = korr(CT, C);
        MT = korr(MT, M);
    }
    // The high bytes are passed on as they are, unlike in ClusterZellFarbenBerechnen, which clears
    // them.
    z.B = B, z.B2 = B2, z.T = T, z.L = L, z.C = C, z.CT = CT, z.M = M, z.MT = MT;
    return z;
}

// The cell counterpart of ClusterZeilenFarbenBerechnen. It yields one background and one text
// because selection and odd row are already known here, and it also decides the font style.
TClusterZellFarben ClusterZellFarbenBerechnen(const TClusterZellEingabe& e) {
    const ToSetupClusterFarben& f = e.farben;
    const bool fenster = e.welcherbrow == 1;
    TClusterZellFarben z;
    TColor B = e.gridFarbe;
    if (e.selektiert) {
        B = fenster || e.schema == eFarbschemaKV2 ? kNavy : GlobZellenMarkierFarbe;
        switch (e.code) {
            case 2: B = f.FontAlarmColorSonst_gc; break;
            case 6: B = f.FontAlarmColorSuche_gc; break;
            case 7: B = f.FontAlarmColorDX_gc; break;
            case 1: B = f.FontDXColor_gc; break;
            default: break;
        }
    } else if (e.ungeradeZeile && e.mitGridMuster && oLayout) {
        B = LayoutObjekt().GridWechselfarbe(B, fenster && e.themaMuster);
    }
    // Key 4 is the alarm list. There codes 2, 6 and 7 take the alarm-in-alarm colours, so code 7
    // has the same colour as code 9.
    const bool alarmliste = e.key == 4;
    TColor T = f.FontNormalColor_gc;
    bool fett = false;
    switch (e.code) {
        case 1: T = f.FontDXColor_gc; fett = true; break;
        case 2: T = alarmliste ? f.FontAlarmInAlarmColorSonst_gc : f.FontAlarmColorSonst_gc; fett = true; break;
        // The one code whose text colour depends on the host. It is also never bold.
        case 3: T = fenster ? f.FontANNColor_gc : f.FontAlarmInAlarmColorDX_gc; break;
        case 4: T = f.FontDXInDXColor_gc; fett = true; break;
        case 5: T = f.FontAlarmInAlarmColorSonst_gc; fett = true; break;
        case 6: T = alarmliste ? f.FontAlarmInAlarmColorSuche_gc : f.FontAlarmColorSuche_gc; fett = true; break;
        case 7: T = alarmliste ? f.FontAlarmInAlarmColorDX_gc : f.FontAlarmColorDX_gc; fett = true; break;
        case 8: T = f.FontAlarmInAlarmColorSuche_gc; fett = true; break;
        case 9: T = f.FontAlarmInAlarmColorDX_gc; fett = true; break;
        default: break;
    }
    // Bold belongs to the KV2 scheme: in the cluster window for the codes marked above, in the
    // panes for code 2 alone. Other schemes start with the plain style.
    if (e.schema == eFarbschemaKV2) z.stil = (fenster ? fett : e.code == 2) ? fsBold : 0;
    // Replaces the style rather than adding to it. A code 7 cell in the cluster window under KV2
    // turns from bold to italic; under another scheme, or in a pane, it becomes bold.
    if ((e.code == 7 || e.code == 9) && e.betonung) z.stil = fenster && e.schema == eFarbschemaKV2 ? fsItalic : fsBold;
    ToGrafik& g = Grafik();
    // Must come before T is replaced on the next line, or the background would turn white or
    // black. It also corrects the background chosen earlier: for code 7 in the alarm list that was
    // FontAlarmColorDX_gc, while T holds FontAlarmInAlarmColorDX_gc.
    if (e.selektiert && (e.code == 1 || e.code == 2 || e.code == 6 || e.code == 7)) B = T;
    if (e.selektiert) T = fenster ? clWhite : g.GetColorSchwarzWeiss_gc(B & 0xFFFFFF, 0);
    if (e.schema == eFarbschemaNachtKV5) {
        B = g.GetColorProzent_gc(B, -60);
        T = g.GetColorSchwarzWeiss_gc(B, 0) == 0xFFFFFF ? g.GetColorProzent_gc(T, 80) : g.GetColorProzent_gc(T, -60);
    } else if (e.schema == eFarbschemaNachtKV7) {
        // B1 is kept apart from B because the comparisons below need the daytime value with its
        // high byte. Text contrast is then judged against B1, the colour really painted.
        TColor B1 = g.GetSchattenHSL(B, 0.12f);
        if (B == TColor(0x02BFEBFF)) B1 = 0x021B0035;
        else if (B == TColor(0x02D0FCFB) || B == TColor(0x0280FFFF)) B1 = 0x02322525;
        else if (B == TColor(0x02E0FEE7)) B1 = 0x02402000;
        T = g.GetColorSchwarzWeiss_gc(B1 & 0xFFFFFF, 0) == 0xFFFFFF ? g.GetColorProzent_gc(T, 50) : g.GetSchattenHSL(T, 0.2f);
        B = B1;
    }
    // Cleared last, since the comparisons above rely on the high byte. For example 0x021B0035
    // leaves as 0x1B0035.
    z.B = B & 0xFFFFFF;
    z.T = T & 0xFFFFFF;
    return z;
}

// =============================================================================================
// Header text and column budgets

void TClusterBrowCtrl::BrowOnDrawDBListeUeberschrift() {
    const Word k = Key();
    // Every heading starts with this blank column. An entry is a caption and two numbers,
    // separated by commas and closed by a semicolon; key 1 in German gives "
    // ,4,50;Monitor,100,150;".
    const String a = u" ,4,50;";
    switch (k) {
        case 1: brow->brLayoutListe1Ueberschrift = a + Uebersetze(u"Monitor") + u",100,150;"; break;
        case 2: brow->brLayoutListe1Ueberschrift = a + Uebersetze(u"ANN WWV Talk") + u",100,1000;"; break;
        case 3:
        case 4: {
            Integer abstand = 0;
            // Keys 3 and 4 have real columns, so no heading text is set; the field widths are
            // worked out instead. The distance returned is not needed here.
            SetzeSpaltenZeichen(abstand, false);
            break;
        }
        case 6: brow->brLayoutListe1Ueberschrift = a + u"Spy,100,1000;"; break;
        case 7: brow->brLayoutListe1Ueberschrift = a + Uebersetze(u"Suchergebnis") + u",100,1000;"; break;
        case 8: brow->brLayoutListe1Ueberschrift = a + u"TX,100,1000;"; break;
        case 9: {
            // Names the source the list is limited to. With eDCD_TNC the result in German is "
            // ,4,50;Monitor (TNC),100,200;"; without a particular source it is plain "Monitor"
            // with 1000 as the last number.
            const char16_t* t = u"Monitor";
            Integer w = 1000;
            switch (aktgeraet) {
                case eDCD_TNC: t = u"Monitor (TNC)", w = 200; break;
                case eDCD_Telnet1: t = u"Monitor (Internet 1)", w = 200; break;
                case eDCD_Telnet2: t = u"Monitor (Internet 2)", w = 200; break;
                case eDCD_ClusterCloud: t = u"Korvane-Cloud", w = 200; break;
                default: break;
            }
            brow->brLayoutListe1Ueberschrift = a + Uebersetze(t) + u",100," + IntToStr(w) + u";";
            break;
        }
        default: break;
    }
}

// Gives each field a minimum and a preferred width in characters, then has the list turn them into
// widths on screen. With another layout, or without a data list, it leaves with abstand at 0.
void TClusterBrowCtrl::SetzeSpaltenZeichen(Integer& abstand, bool mitcanvas) {
    abstand = 0;
    if (brow->brLayout != ebrLayoutListe1) return;
    auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
    if (!dl) return;
    TqkForm* f = dynamic_cast<TqkForm*>(brow->Owner());
    if (!f) f = SkalForm;
    // Space kept free at the left: 30 units when the source mark is drawn there, 5 otherwise. It
    // is scaled by the owner form or else SkalForm, and taken unscaled when there is neither.
    const bool quelle = Setups().getCluster()->Anzeige.TNCTelnet && !IstMonitor();
    const Integer fest = f ? f->Wert2ScreenX(quelle ? 30 : 5, eFontFaktorWidth) : (quelle ? 30 : 5);
    // A zero in the first field means the table is not filled yet. Afterwards the character counts
    // stay, so changed DXCC name or flag settings reach them only once that field is back at zero.
    if (dl->DBListeFelder[1].minZeichen == 0) {
        const ToSetupClusterFenster& cf = *Setups().getClusterFenster();
        for (Integer i = 1; i <= 100; ++i) {
            TBrowDBListeFelderRec& r = dl->DBListeFelder[std::size_t(i)];
            switch (r.globcindex) {
                case 1: r.minZeichen = 7, r.optzeichen = 14; break;
                case 2: r.minZeichen = 6, r.optzeichen = 10, r.MinAnzeigeName = u"kHz", r.rechtsbuendig_ = true; break;
                case 3:
                    // With name and flag shown this gives 3 + 1 + 2 = 6 characters at least and 5
                    // + 10 + 5 = 20 preferred; with neither, 3 and 5.
                    r.minZeichen = 3 + (cf.DXCCname ? 1 : 0) + (cf.DXCCflagge ? 2 : 0);
                    r.optzeichen = 5 + (cf.DXCCname ? 10 : 0) + (cf.DXCCflagge ? 5 : 0);
                    break;
                case 4: r.minZeichen = 3, r.optzeichen = 5, r.MinAnzeigeName = u"°", r.rechtsbuendig_ = true; break;
                case 5: r.minZeichen = 2, r.optzeichen = 3, r.MinAnzeigeName = u"@"; break;
                case 6: r.minZeichen = 15, r.optzeichen = 50; break;
                case 7: r.minZeichen = 5, r.optzeichen = 5; break;
                case 8: r.minZeichen = 7, r.optzeichen = 12, r.MinAnzeigeName = u"de"; break;
                default: break;
            }
            // Covers column codes the switch does not know: their preferred width falls back to
            // the minimum.
            if (r.globcindex > 0 && r.optzeichen == 0) r.optzeichen = r.minZeichen;
        }
    }
    // Runs on every call, also when the table was already filled, because the available width may
    // have changed since.
    dl->BerechneDBListeFeldBreiten(fest, abstand, mitcanvas);
}

// =============================================================================================
// Data-list rows

void TClusterBrowCtrl::BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid*, Integer Index) {
    auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
    if (!dl || !dbClusterbuildrow) return;
    Integer aref = -1, t1 = 0, t2 = 0, tm = 0;
    TColor mc = 0;
    TGridDrawState st = 0;
    TRect r{};
    // The preparation fills the state, the row rectangle and the other values through references.
    // It stands left of the || and therefore runs even when the layout test then ends the
    // painting.
    if (!dl->VorbereitungPaintPanel(false, Index, aref, mc, st, r, t1, t2, tm) || brow->brLayout != ebrLayoutListe1) return;
    TCanvas& cv = dl->Grid->Canvas();
    // Remembered before the steps below can touch the canvas font; it is the style for rows
    // without emphasis.
    const TFontStyles zeilenstil = cv.Font().Style();
    // Ties the record to the data set's row for as long as link lives. It has to stay a named
    // variable, since all field reads below go through db.
    TdbZeilenLink link(*dbClusterbuildrow, brow->GetDataSet());
    TdbCluster& db = *dbClusterbuildrow;
    const Word k = Key();
    Integer abstand = 0;
    // For keys 3 and 4 the widths are worked out directly, with the canvas, because the drawing
    // below needs abstand. The heading method would discard it.
    if (k == 3 || k == 4) SetzeSpaltenZeichen(abstand, true);
    else BrowOnDrawDBListeUeberschrift();
    const String fmt = ClusterFormatCode(db, k);
    const ToSetupCluster& sc = *Setups().getCluster();
    const bool quelle = sc.Anzeige.TNCTelnet && k != 1 && k != 9;
    const String tag = quelle ? DoBrowGetCalcField(u"_", db, dbPrefixbuildrow.get(), Byte(k)) : String();

    TClusterZeilenEingabe e{sc.Farben};
    // The format code is the character's own number, so chr(7) gives 7. A blank gives 32, which
    // lands in the default branches just as 0 does and means a normal row.
    e.code = fmt.empty() ? 0 : Integer(fmt[0]);
    e.aktuell = (st & 1) != 0;
    e.welcherbrow = welcherbrow;
    e.schema = Setups().AktFarbschema();
    e.gridFarbe = dl->Grid->Color();
    e.mitGridMuster = Setups().getClusterFenster()->MitGridMuster;
    e.themaMuster = brow->brThemaMusterID != eThemaMusterIDNone;
    const TClusterZeilenFarben z = ClusterZeilenFarbenBerechnen(e);
    TFontStyles stil = zeilenstil;
    // The settings are tested first, so the remark is read only for alarm rows under a matching
    // rule.
    if ((e.code == 7 || e.code == 9) && Betonung(sc.Alarm)) {
        try {
            if (NeuesDXCCText(dl->GetFeldWert(u"Bemerkung"))) stil = e.schema == eFarbschemaKV2 ? fsItalic : fsBold;
        } catch (const std::exception&) {
            // A remark that cannot be read paints the row without emphasis.
            ProtokolliereAusnahme(u"TClusterBrowCtrl.BrowOnDrawDBListePanel");
        }
    }
    // Five groups of five, each being background twice, line twice, then text: normal row,
    // alternate row, current row, mouse-over, current row again. The list reads them by position,
    // so the order must not change.
    std::array<TColor, 25> farben{z.B,  z.B,  z.L, z.L, z.T,  z.B2, z.B2, z.L, z.L, z.T,  z.C,  z.C, z.L,
                                  z.L,  z.CT, z.M, z.M, z.L, z.L,  z.MT, z.C,  z.C, z.L, z.L, z.CT};
    dl->SetDBListeColor(farben, Setups().getClusterFenster()->Spaltenlinien, true, false);
    // Needs the colours set just before. A false result ends the row here; otherwise the mark and
    // the texts follow, on top of what has been painted.
    if (!dl->PaintPanelVorTextout(aref, st, mc, r, abstand, Index)) return;
    ZeichneQuelleInZelle(tag, cv, TRect{0, 0, 40, 40});
    TqkForm* f = dynamic_cast<TqkForm*>(brow->Owner());
    Integer x = f ? f->Wert2ScreenX(quelle ? 30 : 5, eFontFaktorWidth) : (quelle ? 30 : 5);
    cv.Font().SetStyle(stil);
    // These keys have no columns: the whole line is drawn as one text, starting right of the
    // source mark.
    if (k != 3 && k != 4) {
        dl->DoText(DoBrowGetCalcField(u"s", db, dbPrefixbuildrow.get(), Byte(k)), x, 100, 1000, false, false, false, 0, false, false);
        return;
    }
    Integer letzte = 0;
    // Two passes are needed because the last used field gets all the remaining width, and which
    // one that is only becomes known after the whole table was walked.
    for (Integer i = 1; i <= 100; ++i) {
        TBrowDBListeFelderRec& rec = dl->DBListeFelder[std::size_t(i)];
        if (rec.globcindex <= 0) continue;
        letzte = i;
        if (rec.globcindex == 1) rec.Wert = UpperCase(db.DXCall());
        else rec.Wert = DoBrowGetCalcField(Spalte(rec.globcindex), db, dbPrefixbuildrow.get(), 0);
        // Puts this one call into mixed case, first occurrence only. The token has seven letters,
        // so the rest starts at p + 7: "VUZAZUV-1" has p = 1 and becomes "VUzazuv-1".
        if (rec.globcindex == 8 && Pos(u"VUZAZUV", rec.Wert) > 0) {
            const Integer p = Pos(u"VUZAZUV", rec.Wert);
            rec.Wert = Copy(rec.Wert, 1, p - 1) + u"VUzazuv" + Copy(rec.Wert, p + 7);
        }
        // Emptied for all other columns, because the field records outlive the row and would
        // otherwise carry an old flag key along.
        rec.Zusatz = rec.globcindex == 3 ? DoBrowGetCalcField(u"ADIF", db, dbPrefixbuildrow.get(), 0) : String();
    }
    const Integer h = brow->Wert2ScreenX(17, false, eFontFaktorHeight);
    for (Integer i = 1; i <= letzte; ++i) {
        TBrowDBListeFelderRec& rec = dl->DBListeFelder[std::size_t(i)];
        if (rec.globcindex <= 0) continue;
        dl->DoText(rec.Wert, x, 100, i == letzte ? 1000 : rec.aktwidth, false, false, false, abstand, rec.rechtsbuendig_, rec.mittig);
        if (rec.globcindex == 3 && !rec.Zusatz.empty() && Setups().getClusterFenster()->DXCCflagge) {
            const Integer ph = r.Bottom - r.Top;
            // Clears the ground up to the flag before drawing it. With x = 100 and abstand = 60
            // the fill runs from 74 to 129 and the flag from 104 to 130. Vertically the flag is
            // centred by the scaled height h.
            cv.FillRect(TRect{x - 26, 1, x - 26 + abstand / 2 + 25, ph - 1});
            const Integer top = (ph - h) / 2;
            const Integer left = x + abstand / 2 - 26;
            DrawFlaggeInZelle(cv, TRect{left, top, left + 26, top + 17}, dbkFlaggeBuildrow, rec.Zusatz, false);
        }
        x += abstand;
    }
}

// =============================================================================================
// Data-grid cells

void TClusterBrowCtrl::ZeichneQuelleInZelle(const String& tag, TCanvas& cv, const TRect& r) {
    const Word k = Key();
    // Repeats the callers' conditions, so the row painter can call this with an empty tag and
    // nothing is drawn.
    if (k == 1 || k == 9 || !Setups().getCluster()->Anzeige.TNCTelnet || tag.empty()) return;
    // A copy, not a reference: the canvas font is changed in place below and is restored from
    // here, together with the pen and brush colours, for the cell texts that follow.
    const TFont altFont = cv.Font();
    const TColor altPen = cv.Pen().Color(), altBrush = cv.Brush().Color();
    const Integer x = r.Left, y = r.Top;
    cv.Font().SetColor(0x808080);
    cv.Font().SetStyle(0);
    cv.Font().SetName(u"ARIAL");
    cv.Font().SetSize(7);
    auto rechteck = [&](TColor pen, Integer x1, Integer y1, Integer x2, Integer y2) {
        cv.Pen().SetColor(pen);
        cv.Rectangle(x1, y1, x2, y2);
    };
    // TNC and KVC share one picture, a grey box with one red and three green lamps, and differ
    // only in the label. The label is written before the brush turns grey, because TextOut fills
    // its background with the brush.
    if (Pos(u"TNC", tag) > 0 || Pos(u"KVC", tag) > 0) {
        cv.TextOut(x, y + 7, Pos(u"TNC", tag) > 0 ? u"TNC" : u"KVC");
        cv.Brush().SetColor(0xC0C0C0);
        rechteck(0x808080, x, y + 2, x + 18, y + 8);
        rechteck(0x0000FF, x + 2, y + 5, x + 6, y + 7);
        rechteck(0x00FF00, x + 6, y + 5, x + 8, y + 7);
        rechteck(0x00FF00, x + 10, y + 5, x + 12, y + 7);
        rechteck(0x00FF00, x + 14, y + 5, x + 16, y + 7);
    } else if (Pos(u"Tel1", tag) > 0 || Pos(u"Tel2", tag) > 0) {
        // Two boxes joined by a blue line, with the number of the connection beside them. The line
        // runs down from the upper box at (3, 8) to (3, 13) and right to the lower box at (10,
        // 13).
        cv.TextOut(x + 10, y, Pos(u"Tel1", tag) > 0 ? u"1" : u"2");
        cv.Brush().SetColor(0x808000);
        rechteck(0x808080, x, y + 2, x + 6, y + 8);
        rechteck(0x808080, x + 10, y + 10, x + 16, y + 16);
        cv.Pen().SetColor(0xFF0000);
        cv.MoveTo(x + 3, y + 8);
        cv.LineTo(x + 3, y + 13);
        cv.LineTo(x + 10, y + 13);
    }
    cv.Font().Assign(altFont);
    cv.Pen().SetColor(altPen);
    cv.Brush().SetColor(altBrush);
}

namespace {

// What both cell painters need from the current row: the format code, and the source tag, which
// stays empty where no mark is shown.
struct TZelle {
    Integer code = 0;
    String quelle;
};

}  // namespace

// With fehlerZeigen a failure to read the source field is logged and shown, and the cell is
// painted without a mark. Without it the exception passes on to the caller.
static TZelle LeseZelle(TClusterBrowCtrl& c, bool fehlerZeigen) {
    TZelle z;
    if (!c.dbClusterDraw) c.dbClusterDraw = std::make_unique<TdbCluster>(eCluster, eTreiberSQLite);
    TDataSet* ds = c.brow->GetDataSet();
    const Word k = c.brow->GetCurrentKeyNr();
    {
        // The inner block ends the link before the source tag is read, which comes from the data
        // set's own field and not from the record.
        TdbZeilenLink link(*c.dbClusterDraw, ds);
        const String f = ClusterFormatCode(*c.dbClusterDraw, k);
        z.code = f.empty() ? 0 : Integer(f[0]);
    }
    if (Setups().getCluster()->Anzeige.TNCTelnet && k != 1 && k != 9 && ds) {
        if (!fehlerZeigen) {
            if (TField* fld = ClusterFeld(*ds, u"_")) z.quelle = fld->AsString();
        } else {
            try {
                if (TField* fld = ClusterFeld(*ds, u"_")) z.quelle = fld->AsString();
            } catch (const std::exception& e) {
                ProtokolliereAusnahme(u"TClusterBrowCtrl.BrowOnDrawColumnCellFenster");
                Messages().qkFehler(ToDatCluster::GetDatName(eCluster) + u" " + Utf8ToString(e.what()));
            }
        }
    }
    return z;
}

void TClusterBrowCtrl::BrowOnDrawColumnCellFenster(TObject* Sender, const TRect& Rect, Integer DataCol, TColumn* Column,
                                                   TGridDrawState State) {
    auto* grid = dynamic_cast<TDBGrid*>(Sender);
    if (!grid) return;
    const TZelle zelle = LeseZelle(*this, true);
    TCanvas& cv = grid->Canvas();
    const Word k = Key();
    if (TFont* lf = brow->GridAnzeigeFont()) {
        cv.Font().SetName(lf->Name());
        cv.Font().SetSize(lf->Size());
    }
    const ToSetupCluster& sc = *Setups().getCluster();
    TClusterZellEingabe e{sc.Farben};
    e.code = zelle.code;
    e.welcherbrow = 1;
    e.key = k;
    e.schema = Setups().AktFarbschema();
    e.gridFarbe = grid->Color();
    // At least 1, so an empty rectangle cannot cause a division by zero. The row number comes from
    // the position: with a height of 20, Top = 60 is row 3, which is odd and gets the alternate
    // shade.
    const Integer hoehe = std::max<Integer>(1, Rect.Bottom - Rect.Top);
    e.selektiert = brow->AktiveAnzeige() && brow->AktiveAnzeige()->isCurRowCol(Word(Rect.Top / hoehe), Word(DataCol));
    e.ungeradeZeile = (Rect.Top / hoehe) % 2 == 1;
    e.mitGridMuster = Setups().getClusterFenster()->MitGridMuster;
    e.themaMuster = brow->brThemaMusterID != eThemaMusterIDNone;
    if (e.code == 7 || e.code == 9) e.betonung = ClusterNeuesDXCCBetonung(sc.Alarm, LeseFeld(brow->GetDataSet(), u"Bemerkung"));
    // While sources are shown, column 0 holds only the mark. It keeps the plain grid colour even
    // when selected, and the return stops the default drawing from writing the tag's text over the
    // picture.
    if (DataCol == 0 && k != 1 && k != 9 && sc.Anzeige.TNCTelnet) {
        cv.Brush().SetColor(e.gridFarbe & 0xFFFFFF);
        cv.FillRect(Rect);
        ZeichneQuelleInZelle(zelle.quelle, cv, TRect{Rect.Left + 1, Rect.Top + 1, Rect.Right - 1, Rect.Bottom - 1});
        return;
    }
    const TClusterZellFarben z = ClusterZellFarbenBerechnen(e);
    cv.Font().Assign(grid->Font());
    cv.Font().SetColor(z.T);
    cv.Font().SetStyle(z.stil);
    cv.Brush().SetColor(z.B);
    cv.Pen().SetColor(0xCCCCCC);
    // One pixel larger on each side, so that the frames of neighbouring cells overlap into single
    // lines. Font and brush are set beforehand because the default drawing below uses them.
    cv.Rectangle(Rect.Left - 1, Rect.Top - 1, Rect.Right + 1, Rect.Bottom + 1);
    grid->DefaultDrawColumnCell(Rect, DataCol, Column, State);
    if (Column && Trim(Column->Title().Caption) == u"DXCC" && Setups().getClusterFenster()->DXCCflagge && dbClusterDraw) {
        const String adif = DoBrowGetCalcField(u"ADIF", *dbClusterDraw, dbPrefixbuildrow.get(), 0);
        if (!adif.empty()) {
            const Integer s28 = brow->Wert2ScreenX(28, false, eFontFaktorWidth), s17 = brow->Wert2ScreenX(17, false, eFontFaktorWidth);
            // Clears the right end of the cell first, since a long DXCC text may reach under the
            // flag. In a cell 25 high with s17 = 17 the flag starts 4 pixels below the top.
            cv.FillRect(TRect{Rect.Right - s28, Rect.Top, Rect.Right, Rect.Bottom - 1});
            const Integer top = Rect.Top + (Rect.Bottom - Rect.Top - s17) / 2;
            DrawFlaggeInZelle(cv, TRect{Rect.Right - 28, top, Rect.Right, top + 17}, dbkFlaggeBuildrow, adif, false);
        }
    }
}

// The panes' version does without the cell frame and the DXCC flag. It also leaves themaMuster
// unset, which the colour function regards only for host 1.
void TClusterBrowCtrl::BrowOnDrawColumnCellKlein(TObject* Sender, const TRect& Rect, Integer DataCol, TColumn* Column,
                                                 TGridDrawState State) {
    auto* grid = dynamic_cast<TDBGrid*>(Sender);
    if (!grid) return;
    const TZelle zelle = LeseZelle(*this, false);
    TCanvas& cv = grid->Canvas();
    const Word k = Key();
    cv.Font().SetName(grid->Font().Name());
    if (TFont* lf = brow->GridAnzeigeFont()) cv.Font().SetSize(lf->Size());
    const ToSetupCluster& sc = *Setups().getCluster();
    TClusterZellEingabe e{sc.Farben};
    e.code = zelle.code;
    e.welcherbrow = welcherbrow;
    e.key = k;
    e.schema = Setups().AktFarbschema();
    e.gridFarbe = grid->Color();
    const Integer hoehe = std::max<Integer>(1, Rect.Bottom - Rect.Top);
    e.selektiert = brow->AktiveAnzeige() && brow->AktiveAnzeige()->isCurRowCol(Word(Rect.Top / hoehe), Word(DataCol));
    e.ungeradeZeile = (Rect.Top / hoehe) % 2 == 1;
    e.mitGridMuster = Setups().getClusterFenster()->MitGridMuster;
    if (e.code == 7 || e.code == 9) e.betonung = ClusterNeuesDXCCBetonung(sc.Alarm, LeseFeld(brow->GetDataSet(), u"Bemerkung"));
    if (DataCol == 0 && k != 1 && k != 9 && sc.Anzeige.TNCTelnet) {
        cv.Brush().SetColor(e.gridFarbe & 0xFFFFFF);
        cv.FillRect(Rect);
        ZeichneQuelleInZelle(zelle.quelle, cv, TRect{Rect.Left + 1, Rect.Top + 1, Rect.Right - 1, Rect.Bottom - 1});
        return;
    }
    const TClusterZellFarben z = ClusterZellFarbenBerechnen(e);
    cv.Font().SetColor(z.T);
    cv.Font().SetStyle(z.stil);
    cv.Brush().SetColor(z.B);
    cv.FillRect(Rect);
    grid->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

// =============================================================================================
// Column widths and order

const std::array<Byte, 200>& TClusterBrowCtrl::Breiten(bool minansicht_) const {
    // The panes share one width table whatever the view; only the cluster window tells the reduced
    // view from the full one.
    const ToSetupLayoutSpalten& s = Setups().getLayout()->spalten;
    if (welcherbrow != 1) return s.ClusterKleinSpalten;
    return minansicht_ ? s.ClusterGrossSpaltenVerkleinert : s.ClusterGrossSpaltenVollbild;
}

Integer TClusterBrowCtrl::DoBrowColWidths(Integer i, bool minansicht_, bool formskaliert) {
    const Word k = Key();
    const bool quelle = Setups().getCluster()->Anzeige.TNCTelnet;
    const double fak = brow->FScale() * Setups().GetFontSkalFaktor();
    Integer w = 0;
    if (!IstMonitor()) {
        // i counts from 1. The source column, when shown, comes first with a fixed width and is
        // not in the table, so the others move by one: i = 2 reads stored column 1.
        if (quelle && i == 1) {
            w = Integer(std::lround(fak * 24));
        } else {
            const Integer v = ClusterSpaltenWert(Breiten(minansicht_), k, quelle ? i - 1 : i);
            w = Integer(std::lround(fak * Winskal().Wert2Screenalt(formskaliert, v, SkalForm)));
        }
        w = std::max<Integer>(w, 10);
        // A width above 80 percent of the list is taken as unusable and replaced, not cut down. In
        // a list 500 wide, 450 exceeds 400 and becomes the scaled 100.
        if (w > Integer(std::lround(brow->Width() * 0.8))) w = SkalForm ? SkalForm->Wert2ScreenX(100, eFontFaktorWidth) : 100;
    }
    // Only keys 3 and 4 have several columns. Elsewhere the line takes the full width, and a
    // source column before it keeps its own width except under key 1.
    if (k == 3 || k == 4) return w;
    if (i <= 1 && quelle) return k == 1 ? brow->Width() : w;
    return brow->Width();
}

Integer TClusterBrowCtrl::DoBrowColWidthsEx(Integer i, const String& caption, bool minansicht_, bool formskaliert) {
    if (IstMonitor()) return 0;
    const double fak = brow->FScale() * Setups().GetFontSkalFaktor();
    Integer w = 0;
    // Looks the width up by caption, so it stays right after the user has moved columns. A caption
    // without a column code gives 0; an empty one falls back to the position.
    const String c = Trim(caption);
    if (!c.empty()) {
        const Integer nr = Caption2Nr(c);
        if (nr > 0)
            w = Integer(std::lround(fak * Winskal().Wert2Screenalt(formskaliert, ClusterSpaltenWert(Breiten(minansicht_), Key(), nr), SkalForm)));
    } else {
        w = DoBrowColWidths(i, minansicht_, formskaliert);
    }
    if (w > Integer(std::lround(brow->Width() * 0.8))) w = Integer(std::lround(fak * Winskal().Wert2Screenalt(formskaliert, 100, SkalForm)));
    return w;
}

void TClusterBrowCtrl::MerkeSpalten(bool verkleinert) {
    if (!brow || brow->brLayout != ebrLayoutLang) return;
    // While an adjustment after zooming is still pending, the widths on screen are not final and
    // must not reach the settings.
    if (auto* f = dynamic_cast<TqkForm*>(brow->Owner()); f && f->Form_anpassungnachzoomvorgemerkt) return;
    ToSetupLayout l = *Setups().getLayout();
    if (!IstMonitor()) {
        const Word k = Key();
        // Must choose the same table as Breiten, which reads these widths back. It is a reference
        // into the local copy l, which setLayout then stores as a whole.
        auto& t = welcherbrow != 1 ? l.spalten.ClusterKleinSpalten
                  : verkleinert    ? l.spalten.ClusterGrossSpaltenVerkleinert
                                   : l.spalten.ClusterGrossSpaltenVollbild;
        const Integer n = brow->GridColCount();
        for (Integer i = 0; i < n; ++i) {
            // Stored under the caption's code and not the grid position, so moved columns keep
            // their own widths. Captions without a code are passed over.
            const Integer c = Caption2Nr(TitelVon(*brow, i));
            if (c == 0) continue;
            SetzeClusterSpaltenWert(t, k, c, brow->GridColWidths(brow->GridFixedCols() + i, true, true));
        }
    }
    Setups().setLayout(l);
}

// BrowSpalten holds one character per column in display order, and von and nach count from 1. With
// "ABCD", moving 1 to 3 takes out "A", leaves "BCD" and gives "BCAD". A von outside the string
// changes nothing and sends no message.
void TClusterBrowCtrl::VerschiebeSpalte(Integer von, Integer nach) {
    ToSetupClusterFenster cf = *Setups().getClusterFenster();
    String s = cf.BrowSpalten;
    if (von < 1 || Integer(s.size()) < von) return;
    const Char ch = s[std::size_t(von - 1)];
    s.erase(std::size_t(von - 1), 1);
    // Taken after the erase, so the limit is the shortened string: a target past the end appends
    // the column, one below 1 puts it first.
    const Integer n = std::clamp<Integer>(nach - 1, 0, Integer(s.size()));
    s = s.substr(0, std::size_t(n)) + String(1, ch) + s.substr(std::size_t(n));
    cf.BrowSpalten = s;
    Setups().setClusterFenster(cf);
    // To every form through the program's message sink (the cluster window refreshes its panel).
    Tssobject melder;
    // Sent only after the new order is stored, so a form that reads the settings on receipt finds
    // it.
    melder.ssMeldunganAlle(WM_APP + 506, 0, 1, {});
}

void TClusterBrowCtrl::GridSpalteVerschoben(TObject*, Integer FromIndex, Integer ToIndex) { VerschiebeSpalte(FromIndex, ToIndex); }

void TClusterBrowCtrl::UeberschriftGezogen(TObject* Sender, TObject* Source) {
    // The Tag of each heading label serves as its column position. If either object is of another
    // kind nothing is moved, but the list is still sorted and refreshed.
    auto* quelle = dynamic_cast<TLabel*>(Source);
    auto* ziel = dynamic_cast<TControl*>(Sender);
    if (quelle && ziel) VerschiebeSpalte(quelle->Tag(), ziel->Tag());
    brow->Wechsle_Sortierung(true);
    brow->SetAndUpdateBrowser(0, eBrowRefLetzte, true, u"");
}

void TClusterBrowCtrl::HeaderSektionGezogen(TObject*, THeaderSection* FromSection, THeaderSection* ToSection, bool& AllowDrag) {
    // The section IDs are used as column positions counting from 1, so they have to match the
    // order in BrowSpalten.
    if (FromSection && ToSection) VerschiebeSpalte(FromSection->ID(), ToSection->ID());
    brow->Wechsle_Sortierung(true);
    brow->SetAndUpdateBrowser(0, eBrowRefLetzte, true, u"");
    AllowDrag = true;
}

bool ClusterNeuesDXCCBetonung(const ToSetupClusterAlarm& a, const String& bemerkung) {
    // The settings come first, which spares the text search and the translations when no rule
    // applies.
    return Betonung(a) && NeuesDXCCText(bemerkung);
}

String LeseFeld(TDataSet* ds, const String& feld) {
    // A missing data set and a missing field both give an empty text, which the cell painters then
    // treat as a remark without emphasis.
    TField* f = ds ? ClusterFeld(*ds, feld) : nullptr;
    return f ? f->AsString() : String();
}
