// The QSO list controller: the painted panels of the data-list layout and their field table.
#include "log/list/qso_liste.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dbcgrids.h"
#include "storage/db_treiber.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/lists/dbliste.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

#include <algorithm>
#include <array>

namespace {

// Sends a trace line to the SQL monitor, and drops it while no program facade exists. The panel
// painting passes 1 on entry and 2 on each exit, so a new early return there needs its own call
// with 2.
void Trace(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

// Links a table object to the data list's row for one panel; unlinks on every path.
struct TPanelLink {
    TdbBase& db;
    // Remembers whether the constructor linked anything. A data set that is not a TFDQuery leaves
    // the table object alone, and the destructor then must not unlink it.
    bool an = false;
    TPanelLink(TdbBase& d, TDataSet* ds) : db(d) {
        if (auto* q = dynamic_cast<TFDQuery*>(ds)) {
            db.LinkTable(q);
            an = true;
        }
    }
    ~TPanelLink() {
        if (an) db.UnLinkTable();
    }
    // Copying is ruled out because two copies would both unlink the same table object.
    TPanelLink(const TPanelLink&) = delete;
    TPanelLink& operator=(const TPanelLink&) = delete;
};

// Whether the key list ("3-12", "6-36") names key k.
bool KeyInListe(const String& liste, Integer k) {
    // Keys are compared as whole numbers between dashes, so 3 is found in "3-12" but not in
    // "36-12". The four tests cover a lone key, the first, a middle and the last one.
    const String s = IntToStr(k);
    if (liste == s) return true;
    if (liste.rfind(s + u"-", 0) == 0) return true;
    if (liste.find(u"-" + s + u"-") != String::npos) return true;
    // The size test comes first because the unsigned subtraction would wrap for a list no longer
    // than the key. For key 12 in "3-12" the comparison starts at 4 - 2 - 1 = 1 and sees "-12".
    return liste.size() > s.size() && liste.compare(liste.size() - s.size() - 1, String::npos, u"-" + s) == 0;
}

}  // namespace

// A field is bold when the current sort key is in its key list. Fields 2 and 45, the two call
// signs, are also bold under any key if the CallFett setting is on.
bool TDatenQSOBrowPrimCtrl::FeldFett(const String& keyliste, Integer k, Integer globcindex) {
    if (KeyInListe(keyliste, k)) return true;
    return (globcindex == 2 || globcindex == 45) && oSetups && Setups().getWeitere()->CallFett;
}

// Gives the left edge of the text in screen pixels: 50 units when the flag list leaves room for a
// flag, otherwise 20. The table QVLB keeps the narrow edge even with flags switched on, and
// without settings there are no flags at all.
Integer TDatenQSOBrowPrimCtrl::LinkerRand() {
    const bool flaggen = oSetups && Setups().getAnimation()->Flaggenlist && eShowLogWas == eShowZuvuzev;
    TdbQSO* q = dbQSOBuildrow.get();
    const bool qvlb = q && q->getDB() && q->getDB()->SqLiteTreiber && q->getDB()->SqLiteTreiber->TabelleName == u"QVLB";
    return brow->Wert2ScreenX(flaggen && !qvlb ? 50 : 20, false, eFontFaktorWidth);
}

// Prepares the field table for the data list and returns the column gap. It returns 0 without
// touching the table when the list control, the project or the Liste1 layout is absent. Header and
// panel painting both come through here, so their widths follow the same rules.
Integer TDatenQSOBrowPrimCtrl::InitDBListeFelder(bool mitcanvas) {
    Integer abstand = 0;
    auto* dl = brow ? dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get()) : nullptr;
    if (!dl || brow->brLayout != ebrLayoutListe1 || !dbProjectFest) return abstand;
    RowQSO();
    const Integer fest = LinkerRand();
    // A minimum of 0 in slot 1 means that the table has not been filled yet. Later calls skip the
    // switch and only recompute the widths, so a changed setting such as the number of decimals
    // reaches the table only after the minimum is back at 0.
    if (dl->DBListeFelder[1].minZeichen == 0) {
        const Integer stellen = oSetups ? Setups().getWeitere()->AnzNachkomma : 4;
        const bool l20 = ID == 20, l63 = ID == 63;
        const String land = Uebersetze(u"DXCC / Land");
        for (Integer i = 1; i <= 100; ++i) {
            TBrowDBListeFelderRec& f = dl->DBListeFelder[static_cast<size_t>(i)];
            if (f.globcindex <= 0) continue;
            Integer mn = 0, opt = 0;
            bool rechts = false;
            String hint, kurz;
            switch (f.globcindex) {
            case 1: mn = 8, opt = 10; break;
            case 2: mn = 8, opt = l20 ? 13 : l63 ? 12 : 14; break;
            case 3:
            // Fields 3 and 11 may show a country name or a short form. The caption decides: the
            // translated "DXCC / Land" gets 15 to 20 characters, anything else 4 to 5.
            case 11:
                mn = f.OptAnzeigeName == land ? 15 : 4;
                opt = f.OptAnzeigeName == land ? 20 : 5;
                break;
            case 4: mn = 3, opt = 4, hint = u"CQ-Zone", kurz = u"CQ"; break;
            case 5: mn = 3, opt = 4; break;
            case 6: mn = 5, opt = l20 || l63 ? 8 : 6, kurz = u"Loc"; break;
            case 7:
            case 69: mn = 3, opt = 6; break;
            // Fields given no optimum, like this one, are stored with optzeichen 0.
            case 8: mn = 2; break;
            case 9: mn = 8, opt = 15; break;
            case 10: mn = 6; break;
            case 12: mn = 3, opt = l20 ? 7 : 5, hint = u"QSL-Vermerk \"empfangen\""; break;
            case 13: mn = 3, opt = l20 ? 7 : 5, hint = u"QSL-Vermerk \"gesendet\""; break;
            case 16: mn = 3, opt = 5, kurz = u"Md."; break;
            case 17:
            case 40: mn = 4, opt = 6, rechts = true; break;
            case 18:
            // The width grows with the decimals from the settings. With 4 decimals the minimum is
            // 7 and the optimum 10, or 8 in list 63.
            case 41: mn = stellen + 3, opt = stellen + (l63 ? 4 : 6), rechts = true; break;
            case 19: mn = 8, opt = l20 || l63 ? 10 : 15; break;
            case 20: mn = 8, opt = 15; break;
            case 21: mn = 3, opt = 4, hint = u"ITU-Zone"; break;
            case 23:
            case 36: mn = 6, opt = 10; break;
            case 24:
            case 25:
            case 26: mn = 5, opt = 6; break;
            case 27:
            case 29: mn = 10, opt = l63 ? 10 : 20; break;
            case 28:
            case 44: mn = 5; break;
            case 30: mn = 3, opt = 6, kurz = u"Rs"; break;
            case 31: mn = 3, opt = 6, kurz = u"Rr"; break;
            case 32: mn = 3, opt = 5, rechts = true, hint = u"eigene Power"; break;
            case 33: mn = 6, opt = 14, hint = u"eigene Antenne"; break;
            case 34: mn = 6, opt = 14, hint = u"eigener TRX"; break;
            case 35: mn = 6, opt = 10; break;
            case 37: mn = 5, hint = u"Endzeit des QSO"; break;
            case 38:
            case 46: mn = 8, opt = l63 ? 10 : 14; break;
            case 42: mn = 4, opt = l20 || l63 ? 8 : 6, hint = u"Eigener Locator"; break;
            case 45: mn = 6, opt = l20 ? 13 : l63 ? 12 : 14, hint = u"Call 2.QSO-Partner (SWL)"; break;
            case 48: mn = 3, opt = 6, hint = u"RST der 2.Station", kurz = u"Rw"; break;
            case 59: mn = 6, rechts = true, hint = u"QSO-Nummer im Log", f.OptAnzeigeName = u"Nr."; break;
            case 68: mn = 5, rechts = true, hint = u"Entfernung in km"; break;
            default:
                // Both groups get the same widths and differ in alignment: 51 to 56 and 79 to 82
                // are set flush right, 60 to 65 and 75 to 78 flush left.
                if ((f.globcindex >= 51 && f.globcindex <= 56) || (f.globcindex >= 79 && f.globcindex <= 82)) {
                    mn = 8, opt = 14, rechts = true;
                } else if ((f.globcindex >= 60 && f.globcindex <= 65) || (f.globcindex >= 75 && f.globcindex <= 78)) {
                    mn = 8, opt = 14;
                }
                break;
            }
            // A field number the switch does not know keeps whatever its entry held before.
            if (mn == 0) continue;
            f.minZeichen = mn;
            f.optzeichen = opt;
            f.rechtsbuendig_ = rechts;
            // An empty hint or short name leaves the entry's own text in place instead of clearing
            // it.
            if (!hint.empty()) f.hint = f.globcindex == 30 || f.globcindex == 31 ? hint : Uebersetze(hint);
            if (!kurz.empty()) f.MinAnzeigeName = kurz;
        }
    }
    // This runs on every call, even when the table was filled long ago, with the left edge as the
    // fixed part of the width.
    dl->BerechneDBListeFeldBreiten(fest, abstand, mitcanvas);
    return abstand;
}

void TDatenQSOBrowPrimCtrl::BrowOnDrawDBListeUeberschrift() {
    HaengePanelMaler();
    InitDBListeFelder(false);
}

// Paints one row of the data list in two passes. The first fills Wert of each used field from the
// linked row, then the widths are computed, and the second pass writes the texts. The field table
// is shared by all rows, so Wert holds just the values of the row painted last.
void TDatenQSOBrowPrimCtrl::BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid*, Integer Index) {
    const String spur = u"TDatenQSOBrowPrimCtrl.BrowOnDrawDBListePanel " + IntToStr(Index);
    Trace(spur + u" in", 1);
    auto* dl = brow ? dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get()) : nullptr;
    Integer aref = -1, t1 = 0, t2 = 0, tm = 0;
    TColor mc = 0;
    TGridDrawState st = 0;
    TRect r{};
    if (!dl || !dbProjectFest || !dl->VorbereitungPaintPanel(false, Index, aref, mc, st, r, t1, t2, tm)) {
        Trace(spur + u" out", 2);
        return;
    }
    if (brow->brLayout != ebrLayoutListe1) {
        Trace(spur + u" out", 2);
        return;
    }
    TdbQSO& q = RowQSO();
    TdbPrefix& pf = RowPrefix();
    RowCall();
    // The link must stand before any value is read and lasts until the method returns, including
    // the early return further down.
    TPanelLink link(q, brow->GetDataSet());
    CallbookZuZeile(q);
    // The callbook record is handed on only when dbCallbenoetigt is 2; otherwise the field
    // calculation gets a null pointer.
    TdbCall* cb = dbCallbenoetigt == 2 ? dbCallBuildrow.get() : nullptr;
    const bool land = dbProjectFest->GetTyp() == eProjectProject && dbProjectFest->neuRecProject().LogVorgabe.dxcclandname != 0;
    for (Integer i = 1; i <= 100; ++i) {
        TBrowDBListeFelderRec& f = dl->DBListeFelder[static_cast<size_t>(i)];
        // The first entry without a field number ends the list, here and in the text loop below.
        // Fields must therefore lie without gaps from slot 1 on.
        if (f.globcindex <= 0) break;
        String name;
        switch (f.globcindex) {
        // These names are fixed keys for DoBrowGetCalcField and replace the entry's Feldname.
        // Except for "Nr.", the dotted ones are the same that HeaderZuGlobCNr uses when saving.
        case 2: name = u"Call."; break;
        case 3: name = land ? Uebersetze(u"DXCC / Land") : f.Feldname; break;
        case 6: name = u"Locator."; break;
        case 7: name = u"DOK."; break;
        case 18: name = u"Freq1."; break;
        case 29: name = u"Remarks."; break;
        case 41: name = u"Freq2."; break;
        case 59: name = u"Nr."; break;
        case 69: name = u"LDK."; break;
        default: name = f.Feldname; break;
        }
        f.Wert = DoBrowGetCalcField(name, q, pf, cb);
    }
    const Integer abstand = InitDBListeFelder(true);
    if (!dl->PaintPanelVorTextout(aref, st, mc, r, abstand, Index)) {
        Trace(spur + u" out (vortextout false)", 2);
        return;
    }
    Integer x0 = brow->Wert2ScreenX(20, false, eFontFaktorWidth);
    // Comparing the two edges brings in the QVLB exception from LinkerRand: for that table both
    // are equal and no flag is drawn.
    const bool flaggen = oSetups && Setups().getAnimation()->Flaggenlist && eShowLogWas == eShowZuvuzev &&
                         LinkerRand() > brow->Wert2ScreenX(20, false, eFontFaktorWidth);
    if (flaggen) {
        x0 = LinkerRand();
        const String adif = Trim(DoBrowGetCalcField(u"ADIF", q, pf, cb));
        // The flag is drawn only while the list is not shifted sideways and the row has a country
        // number other than 0. Without a flag x0 stays at the wide edge, so the columns of all
        // rows still line up.
        if (!adif.empty() && adif != u"0" && dl->linksstart == 0 && dl->Grid) {
            const Integer ph = dl->Grid->PanelHeight();
            // Centres a height of 17 units in the panel, moves it up by one and never goes above
            // the panel. At scale 1 a panel of 25 gives (25 - 17) / 2 - 1 = 3.
            const Integer top = std::max<Integer>(0, (ph - brow->Wert2ScreenX(17, false, eFontFaktorHeight)) / 2 -
                                                          brow->Wert2ScreenX(1, false, eFontFaktorHeight));
            const Integer links = brow->Wert2ScreenX(10, false, eFontFaktorWidth);
            // A failure while drawing the flag is logged and the texts of the row are still
            // painted.
            try {
                DrawFlaggeInZelle(dl->Grid->Canvas(), TRect{links, top, links + 100, top + 40}, dbkFlaggeBuildrow, adif, false);
            } catch (const std::exception&) {
                ProtokolliereAusnahme(u"TDatenQSOBrowPrimCtrl.BrowOnDrawDBListePanel");
            }
            // Registers the country name together with the strip left of the text. With x0 at 50
            // the suffix reads "{0,50}".
            dl->AddArrZellenText(DoBrowGetCalcField(Uebersetze(u"DXCC / Land"), q, pf, cb) + u"{0," + IntToStr(x0) + u"}");
        }
    }
    // Only a negative linksstart shifts the text: with x0 at 50 and linksstart at -30 writing
    // starts at 20.
    Integer x = x0 + (dl->linksstart < 0 ? dl->linksstart : 0);
    const Integer k = brow->GetCurrentKeyNr();
    for (Integer i = 1; i <= 100; ++i) {
        TBrowDBListeFelderRec& f = dl->DBListeFelder[static_cast<size_t>(i)];
        if (f.globcindex <= 0) break;
        dl->DoText(f.Wert, x, 100, f.aktwidth, FeldFett(f.key, k, f.globcindex), false, false, abstand, f.rechtsbuendig_, false);
        x += abstand;
    }
    // Subtracting linksstart takes the shift out again, so an end at 370 with linksstart -30 gives
    // a width of 400. It is stored before SetLinksRechtsVisible runs.
    dl->Alltextwidth = x - dl->linksstart;
    dl->SetLinksRechtsVisible();
    Trace(spur + u" out", 2);
}

// Collects the row colours for the data list from the layout object, as five row states with five
// colours each.
void TDatenQSOBrowPrimCtrl::BrowOnDrawDBListeColors() {
    if (!KV7Fkt(eKV7FktAllg) || !brow) return;
    auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
    if (!dl) return;
    bool le = false, muster = false;
    TColor farbe = 0, farbe2 = 0, linie = 0;
    // Only list 39 takes its pattern and second colour from the project. For the other lists le
    // stays false and the colours passed in are 0.
    if (ID == 39 && dbProjectFest) {
        const TLogVorgabe& lv = dbProjectFest->neuRecProject().LogVorgabe;
        le = true;
        muster = lv.GridMuster != 0;
        farbe = dl->Grid ? dl->Grid->Color() : TColor(clWhite);
        farbe2 = static_cast<TColor>(lv.LogListeColor2);
        const enumFarbschema s = LayoutObjekt().Farbschema();
        // In the night and contrast schemes the line takes the grid's own background colour,
        // otherwise the global second list colour.
        linie = s == eFarbschemaNachtKV7 || s == eFarbschemaKontrastKV7 ? farbe : GlobListenFarbe2;
    }
    std::array<TColor, 25> f{};
    // The order of the states fixes the place in the array: plain row 1, plain row 2, current,
    // under the mouse, marked.
    struct TSatz {
        bool current, mouseover, mark;
        Integer nr;
    } const saetze[5] = {{false, false, false, 1}, {false, false, false, 2}, {true, false, false, 1},
                         {false, true, false, 1}, {false, false, true, 1}};
    for (size_t i = 0; i < 5; ++i) {
        TPenStyle ps = psSolid;
        // State i fills f[i * 5] to f[i * 5 + 4], so the current row, state 2, owns entries 10 to
        // 14.
        LayoutObjekt().GetColorsGridRowDB(saetze[i].current, saetze[i].mouseover, saetze[i].mark, saetze[i].nr, f[i * 5],
                                    f[i * 5 + 1], f[i * 5 + 2], f[i * 5 + 3], f[i * 5 + 4], ps, le, muster, farbe, farbe2,
                                    linie, true);
    }
    dl->SetDBListeColor(f, false, false, oSetups && Setups().getLayout()->MitSpaltenColorLog);
}
