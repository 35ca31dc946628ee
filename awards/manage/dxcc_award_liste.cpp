/*
 * Shows the DXCC award table of one logbook in a browser control, as plain text rows or as a drawn
 * list. Reinit sets up the layouts and the browser, hooks in the calculated fields and the
 * painter, and can jump to one entity. Row texts, painted cells and dataset fields all get their
 * display values from DoBrowGetCalcField, which reads one award record and one prefix record that
 * the controller keeps and reuses for each row. The browser's current key number, 1 to 8, decides
 * column order, headings, emphasis and which fields a search looks at, so the switches over it
 * have to agree with each other.
 */
#include "awards/manage/dxcc_award_liste.h"

#include "awards/tables/dxcc_award_tabelle.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dbcgrids.h"
#include "platform/vcl/stdctrls.h"
#include "storage/db_zeilen_link.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/projects/project.h"
#include "tables/ref/band_table.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"
#include "ui/lists/such_regel_manager.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "ui/widgets/qk_panel.h"

namespace {

// An end date of 0 means no end, so it never counts as past. Today itself is not past either; the
// day before is.
bool IstVorbei(Integer bis) { return bis > 0 && bis < Dates().Today(); }

// A missing date becomes eight blanks, as wide as the yy-mm-dd text, so the cell keeps its width.
// The painter trims these blanks to detect that there is no date.
String Datum8(Integer d, const char16_t* bild) { return d > 0 ? Dates().DateToDateString(d, bild) : String(8, u' '); }

// The drawn list's grid gets the controller's painter whenever the list starts.
struct TMaler {
    // Plain pointers that own nothing: the controller and the list must both outlive this handler.
    // `alt` is the painter that was installed before it.
    TDxccawardBrowCtrl* ctrl;
    TqkBrowDBListe* dl;
    std::function<void(TDBCtrlGrid*, Integer)> alt;
    void operator()(TDBCtrlGrid* g, Integer i) const {
        // The layout is tested at every paint because the user can change it while the handler
        // stays installed. Other layouts go on to the earlier painter, if there was one.
        if (ctrl->brow && ctrl->brow->brLayout == ebrLayoutListe1) ctrl->BrowOnDrawDBListePanel(dl->Grid, i);
        else if (alt) alt(g, i);
    }
};

}  // namespace

// `OhneAktual` is an output, written once here: true when the list is opened for a given entity.
// The entity is only stored now; Reinit moves to it once the browser exists.
TDxccawardBrowCtrl::TDxccawardBrowCtrl(TqkBrow* b, bool& OhneAktual, const String& dxcc, TdbProject* p, TdbDXCCAward* browdbfeld,
                                       TqkForm* SkalForm_)
    : TDatenBrowCtrl(b, false, browdbfeld, SkalForm_, ebrLayoutLang), adxcc(dxcc), dbProject(p) {
    OhneAktual = !adxcc.empty();
    brow->brLayoutListe1ItemHeight = 40;
    // With this switch the search panel is set up here. Without it, Reinit passes the opposite
    // value to InitBrowser and DoBrowSortList2Key manages the search controls in the footer.
    if (KV7Fkt(eKV7FktSuchpanelTop)) {
        const String hinweis = Uebersetze(u"DXCC") + u", " + Uebersetze(u"Band") + u", " + Uebersetze(u"Mode") + u", " + Uebersetze(u"Call");
        const String info = Uebersetze(u"Mode, Band oder DXCC können einzeln oder kombiniert eingeben werden.") + u"\r\n" +
                            Uebersetze(u"Beispiel 1: \"Zeige mir alle QSOs auf 20m im Mode SSB.\"") + u"\r\n" +
                            Uebersetze(u"Beispiel 2: \"DL 20m SSB\"");
        InitSuche(hinweis, 21, info, 0, 5);
    }
}

TDxccawardBrowCtrl::~TDxccawardBrowCtrl() {
    if (!brow) return;
    // Puts back the painter that Reinit displaced, if one was kept. The list control belongs to
    // the browser and can outlive this controller.
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get()); dl && dl->Grid && malerAlt_)
        dl->Grid->OnPaintPanel = malerAlt_;
    // The handler captures `this`, so it has to be cleared before the controller is gone.
    brow->OnCalcFields = nullptr;
}

// The cast holds because the constructor takes nothing but a TdbDXCCAward for this field. A null
// table stays null, which is why Reinit tests the result.
TdbDXCCAward* TDxccawardBrowCtrl::AwardTabelle() const { return static_cast<TdbDXCCAward*>(browdbFeld); }

// Created at first use and kept for the controller's lifetime. Being separate from the browser's
// own table object, it can be loaded row by row without moving that object from its record.
TdbDXCCAward& TDxccawardBrowCtrl::Buildrow() {
    if (!dbDXCCAwardBuildrow) dbDXCCAwardBuildrow = std::make_unique<TdbDXCCAward>(eDXCCAward, dbProject, eTreiberSQLite);
    return *dbDXCCAwardBuildrow;
}

// Also created once and reused. It stays on the entity looked up last, so its values mean
// something only right after a successful FindeDXCC.
TdbPrefix& TDxccawardBrowCtrl::PrefixBuildrow() {
    if (!dbPrefixBuildrow) dbPrefixBuildrow = std::make_unique<TdbPrefix>(ePrefix);
    return *dbPrefixBuildrow;
}

void TDxccawardBrowCtrl::Reinit() {
    const bool blinde = Setups().getLayout()->Blinde;
    // The drawn list is offered only with the layout switch on and the setting `Blinde` off.
    // Otherwise the long and short text layouts are available, starting with the long one.
    if (KV7Fkt(eKV7FktLayout) && !blinde)
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutKurz) | brLayoutBit(ebrLayoutListe1), ebrLayoutListe1);
    else
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutKurz), ebrLayoutLang);
    brow->brThemaMusterID = eThemaMusterIDDipAuswertung;
    brow->OnCalcFields = [this](TDataSet* d) { DoBrowCalcFields(d); };
    brow->InitBrowser(21, browdbFeld, 1, nullptr, false, TKeyStr{}, TKeyStr{}, !KV7Fkt(eKV7FktSuchpanelTop), SkalForm, false, true,
                      true, true);
    if (brow->GridUntergrund) brow->GridUntergrund->SetMuster(static_cast<enumPaintPanelMuster>(19));
    // The type test keeps a second Reinit from wrapping the painter again. Without it malerAlt_
    // would hold this controller's own painter, and the destructor would put back a handler that
    // points to a destroyed controller. Lists that offer IqkDBListeCtrlDienste keep their own
    // painter.
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
        dl && dl->Grid && !dynamic_cast<IqkDBListeCtrlDienste*>(dl) && dl->Grid->OnPaintPanel.target_type() != typeid(TMaler)) {
        malerAlt_ = dl->Grid->OnPaintPanel;
        dl->Grid->OnPaintPanel = TMaler{this, dl, malerAlt_};
    }
    // The key text is built for the browser's current order, because the jump needs both that key
    // and the record reference. If the entity has no entry, the browser stays where InitBrowser
    // left it.
    if (!adxcc.empty() && AwardTabelle() && AwardTabelle()->SearchDXCC(adxcc, eDBLimit1, eDBSearchCheckedAlle, false))
        brow->SetAndUpdateBrowserEx(AwardTabelle()->getCurrentKeyStr(Byte(brow->GetCurrentKeyNr())), AwardTabelle()->getWorkRefNr(),
                                    eBrowRefExakt, true);
}

// Turns a display name into the text for the record currently loaded in `a`. An unknown name gives
// an empty string. `prefix` is a work record that the calls for Land and DXCC reposition.
String TDxccawardBrowCtrl::DoBrowGetCalcField(const String& f, TdbDXCCAward& a, TdbPrefix& prefix) {
    // Answers whether the prefix table lists the entity with an end date in the past. FindeDXCC
    // returns 0 on success and leaves `prefix` on the entity; `imPrefix` reports that, so the
    // caller may read its other fields.
    auto geloescht = [&](bool& imPrefix) {
        imPrefix = prefix.FindeDXCC(a.DXCC(), true) == 0;
        return imPrefix && IstVorbei(prefix.bis());
    };
    if (f == u"ModeS") {
        switch (a.eMode()) {
        case eDXAWModeCW: return u"CW";
        case eDXAWModePhone: return u"Phone";
        case eDXawModeDigital: return u"Digital";
        default: return u"Mixed";
        }
    }
    // Text from ":SAT:" on is cut, so "Germany:SAT:X" becomes "Germany". A country name from the
    // prefix table then replaces the stored one; an entity not found there keeps the stored name.
    // The suffix is added only if the name does not already contain "deleted".
    if (f == u"Land") {
        String l = a.eLand_();
        if (const size_t p = l.find(u":SAT:"); p != String::npos) l = l.substr(0, p);
        bool bekannt = false;
        const bool del = geloescht(bekannt);
        if (bekannt) l = prefix.Country();
        if (del && !l.empty() && l.find(u"deleted") == String::npos) l += u" (deleted)";
        return l;
    }
    if (f == u"DXCC") {
        String x = a.DXCC();
        bool bekannt = false;
        // The entry's own end date counts here as well, unlike for Land. An entry retired only by
        // that date therefore gets the dash but no "(deleted)". For example "Y2" becomes "Y2-",
        // while "Y2-" stays as it is.
        const bool del = geloescht(bekannt) || IstVorbei(a.bis());
        if (del && (x.empty() || x.back() != u'-')) x += u"-";
        return x;
    }
    if (f == u"Special") return a.dxSpecial();
    if (f == u"Remarks") return a.dxRemarks();
    if (f == u"Band") return Baender().Code2BandName(a.eBand(), false);
    if (f == u"QSODatum") return Dates().DateToDateString(a.eQSODatum(), u"dd/mm/yy");
    // An entry without a stored mark is shown as "J".
    if (f == u"QSLR") return a.eqslr().empty() ? String(u"J") : a.eqslr();
    if (f == u"EDatum") return Datum8(a.eDatum(), u"yy-mm-dd");
    if (f == u"BDatum") return Datum8(a.bDatum(), u"yy-mm-dd");
    return String();
}

// Builds the text of one row. In a dataset list the record is linked to the dataset's row; if no
// link comes about, the record is read by RR.Ref. If that fails too, RR.Row is left unchanged.
void TDxccawardBrowCtrl::DoBrowBuildRow(RowRec& RR) {
    TdbDXCCAward& a = Buildrow();
    TDataSet* ds = brow->getBrowTyp() == eBrowTypDBliste ? brow->GetDataSet() : nullptr;
    TdbZeilenLink link(a, ds);
    if (!link.an() && !a.reloadRef(RR.Ref)) return;
    TdbPrefix& p = PrefixBuildrow();
    auto F = [&](const char16_t* n) { return DoBrowGetCalcField(n, a, p); };
    const String C = a.eQSOCall(), D = F(u"QSODatum"), B = F(u"Band"), M = F(u"ModeS"), X = F(u"DXCC");
    const Word key = brow->GetCurrentKeyNr();
    String s;
    if (brow->brLayout == ebrLayoutKurz || brow->brLayout == ebrLayoutListe1) {
        // Each number in brackets follows its cell's text: with key 3, entity DL, mode CW and band
        // 20m the row starts "DL[12] CW[8] 20m[8] ". The cell order has to match the `kurz` titles
        // in DoBrowSetHeaderFooterDruck.
        switch (key) {
        case 3: s = X + u"[12] " + M + u"[8] " + B + u"[8] " + C + u"[8]"; break;
        case 4: s = B + u"[8] " + M + u"[8] " + X + u"[12] " + C + u"[8]"; break;
        case 5: s = M + u"[8] " + B + u"[8] " + X + u"[12] " + C + u"[8]"; break;
        case 6: s = B + u"[8] " + X + u"[12] " + M + u"[8] " + C + u"[8]"; break;
        case 7: s = M + u"[8] " + X + u"[12] " + B + u"[8] " + C + u"[8]"; break;
        case 8: s = IntToStr(a.Nummer()) + u"[10] " + X + u"[12] " + M + u"[8] " + B + u"[8] "; break;
        default: s = X + u"[12] " + B + u"[8] " + M + u"[8] " + C + u"[8]";
        }
    } else {
        const String L = F(u"Land"), Q = F(u"QSLR"), E = F(u"EDatum"), Fd = F(u"BDatum");
        const String rest = Q + u";" + E + u";" + Fd;
        // The cells are separated by semicolons and must stand in the same order as the headings
        // that DoBrowSetHeaderFooterDruck builds for the same key. A change to one switch needs
        // the same change in the other.
        switch (key) {
        case 4: s = B + u";" + X + u";" + L + u";" + M + u";" + C + u";" + D + u";" + rest; break;
        case 5: s = M + u";" + X + u";" + L + u";" + B + u";" + C + u";" + D + u";" + rest; break;
        case 6: s = B + u";" + M + u";" + X + u";" + L + u";" + C + u";" + D + u";" + rest; break;
        case 7: s = M + u";" + B + u";" + X + u";" + L + u";" + C + u";" + D + u";" + rest; break;
        // Key 8 (the running number) shows the cells of key 1.
        default: s = C + u";" + D + u";" + B + u";" + M + u";" + X + u";" + L + u";" + rest;
        }
        // Only key 1 puts the running number in front, and the heading does the same with "Nr".
        if (key == 1) s = Strings().Str(a.Nummer(), 5) + u";" + s;
        s = u" " + s + u";" + a.dxSpecial() + u";" + a.dxRemarks();
    }
    RR.Row = StringToAnsi(s);
}

// With `druck` set, it only hands the column titles back in `ds`, using the long form whatever the
// layout and leaving the browser's header alone. Otherwise it also sets the header on the browser.
void TDxccawardBrowCtrl::DoBrowSetHeaderFooterDruck(String& ds, bool druck) {
    const Word key = brow->GetCurrentKeyNr();
    if (!druck && (brow->brLayout == ebrLayoutKurz || brow->brLayout == ebrLayoutListe1)) {
        static const char16_t* kurz[] = {u"DXCC / Band / Mode", u"DXCC / Band / Mode", u"DXCC / Band / Mode", u"DXCC / Mode / Band",
                                         u"Band / Mode / DXCC", u"Mode / Band / DXCC", u"Band / DXCC / Mode", u"Mode / DXCC / Band",
                                         u"Nummer / DXCC"};
        // The table has nine entries for the indexes 0 to 8; a higher key falls back to the title
        // of key 1 rather than reading past the end.
        ds = kurz[key <= 8 ? key : 1];
    } else {
        const auto& S = Strings();
        const String Ca = S.PadCut(u"Call", 12, true), Qd = S.PadCut(u"QSO_Date", 8, true), Ba = S.PadCut(u"Band", 6, true),
                     Mo = S.PadCut(u"Mode", 6, true), Dx = S.PadCut(u"DXCC.", 6, true), Co = S.PadCut(u"Country", 20, true);
        const String rest = String(u"QSLr") + u";" + Uebersetze(u"eingereicht.") + u"    ;" + Uebersetze(u"bestätigt") + u"     ";
        String h;
        switch (key) {
        case 4: h = Ba + u";" + Dx + u";" + Co + u";" + Mo + u";" + Ca + u";" + Qd + u";" + rest; break;
        case 5: h = Mo + u";" + Dx + u";" + Co + u";" + Ba + u";" + Ca + u";" + Qd + u";" + rest; break;
        case 6: h = Ba + u";" + Mo + u";" + Dx + u";" + Co + u";" + Ca + u";" + Qd + u";" + rest; break;
        case 7: h = Mo + u";" + Ba + u";" + Dx + u";" + Co + u";" + Ca + u";" + Qd + u";" + rest; break;
        default: h = Ca + u";" + Qd + u";" + Ba + u";" + Mo + u";" + Dx + u";" + Co + u";" + rest;
        }
        if (key == 1) h = u"Nr  ;" + h;
        if (druck) {
            // Printing ends here, so the Special and Remarks titles are added for the screen only.
            ds = h;
            return;
        }
        ds = h + u";" + S.PadCut(u"Special", 10, true) + u";" + S.PadCut(u"Remarks", 100, true);
    }
    brow->SetHeaderFooter(ds, String(), TCol2key{}, TbrFormat{}, u"Nr:rowID;");
}

// Does nothing until the browser and an open table exist. The text in `ds` can be dropped, since
// the called method has already set the header.
void TDxccawardBrowCtrl::DoBrowSetHeaderFooter() {
    if (!brow || !brow->PBrowser || !browdbFeld || !browdbFeld->getDB()) return;
    String ds;
    DoBrowSetHeaderFooterDruck(ds, false);
}

// The position of a line is its meaning: DoBrowSortList2Key converts it to a key number, so adding
// or moving a line requires changing that conversion too.
void TDxccawardBrowCtrl::DoBrowInitSortList() {
    brow->Sortlistitemsclear();
    for (const char16_t* s : {u"DXCC - Band - Mode", u"DXCC - Mode - Band", u"Band - Mode - DXCC", u"Mode - Band - DXCC",
                              u"Band - DXCC - Mode", u"Mode - DXCC - Band"})
        brow->SortlistItemsadd(Uebersetze(s), u"");
}

Integer TDxccawardBrowCtrl::DoBrowSortList2Key(Integer i, TKeyStr&, TKeyStr&) {
    // Key 2 has no line in the sort list, so positions after the first skip it: 0 gives key 1, 1
    // gives key 3 and 5 gives key 7. Key 8 is not reachable from this list.
    const Integer key = i <= 0 ? i + 1 : i + 2;
    if (!KV7Fkt(eKV7FktSuchpanelTop)) {
        // The quick search in the footer is shown only for keys below 4, the orders that begin
        // with the entity. The SQL checkbox additionally needs the long layout.
        if (brow->eFooterSuchFeld) brow->eFooterSuchFeld->SetVisible(key < 4);
        if (brow->ImageFooterSchnellsuche_alt) brow->ImageFooterSchnellsuche_alt->SetVisible(key < 4);
        if (brow->checkboxFooterSuchfeldSQL) brow->checkboxFooterSuchfeldSQL->SetVisible(key < 4 && brow->brLayout == ebrLayoutLang);
    }
    return key;
}

void TDxccawardBrowCtrl::BrowOnDrawDBListeUeberschrift() {
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get())) dl->Headpanelschriftklein = true;
    const bool schmal = KV7Fkt(eKV7FktNurNeuLayout) && (brow->browmax || !Setups().getLayout()->zeilenabstandGrossAllg);
    auto e = [](const char16_t* c, const char16_t* rest) { return Uebersetze(c) + rest; };
    // Where a heading has a fourth value, it is the key number of the order starting with that
    // column: 8 for the number, 1 for DXCC, 4 for Band and 5 for Mode.
    brow->brLayoutListe1Ueberschrift = u" ,1,50;" + e(u"Nr", u",5,50,8;") + Uebersetze(u"DXCC") +
                                       (schmal ? u",15,300,1;" : u",15,400,1;") + e(u"Band", u",7,100,4;") +
                                       e(u"Mode", u",7,100,5;") + e(u"Call", u",10,150;") + e(u"QSO-Datum", u",10,120;") +
                                       e(u"QSLr", u",5,50;") + e(u"Eingereicht", u",10,150;") +
                                       e(u"Special && Bemerkung", u",100,1000;");
}

// Paints one row of the drawn list. VorbereitungPaintPanel fills in the reference, colour, state
// and rectangle that PaintPanelVorTextout needs, so it runs first; if either call answers false,
// no cells are drawn.
void TDxccawardBrowCtrl::BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid*, Integer Index) {
    auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
    if (!dl) return;
    Integer aref = -1, t1 = 0, t2 = 0, tm = 0;
    TColor mc = 0;
    TGridDrawState st = 0;
    TRect r{};
    if (!dl->VorbereitungPaintPanel(false, Index, aref, mc, st, r, t1, t2, tm)) return;
    TdbDXCCAward& a = Buildrow();
    TdbPrefix& p = PrefixBuildrow();
    TdbZeilenLink link(a, brow->GetDataSet());
    if (!dl->PaintPanelVorTextout(aref, st, mc, r, -1, Index)) return;
    const Word key = brow->GetCurrentKeyNr();
    const bool breit = !brow->browmax && Setups().getLayout()->zeilenabstandGrossAllg && KV7Fkt(eKV7FktNurNeuLayout);
    auto F = [&](const char16_t* n) { return DoBrowGetCalcField(n, a, p); };
    // Puts the label before a date only if there is one. Datum8 delivers eight blanks for a
    // missing date, which Trim reduces to nothing, so no lone label appears.
    auto mitVor = [](const String& s, const char16_t* vor) {
        return Trim(s).empty() ? String() : Uebersetze(vor) + u":  " + s;
    };
    Integer left = dl->GetTextLinks(1, 50);
    // The comparison with `key` marks the column that leads the current order: the number for 8,
    // DXCC for 1 to 3, Band for 4 and 6, Mode for 5 and 7. All cells share `left`, so the order of
    // the calls is the order of the columns.
    dl->DoText(IntToStr(a.Nummer()), left, 5, 50, key == 8, false, true, 0, false, false);
    dl->DoText(F(u"DXCC"), left, 5, breit ? 135 : 100, key >= 1 && key <= 3, false, true, 0, false, false);
    if (breit) dl->DoText(F(u"Land"), left, 10, 365, false, false, true, 0, false, false);
    else dl->DoText(F(u"Land"), left, 10, 200, false, false, false, 0, false, false);
    dl->DoText(F(u"Band"), left, 7, 100, key == 4 || key == 6, false, true, 0, false, false);
    dl->DoText(F(u"ModeS"), left, 7, 100, key == 5 || key == 7, false, true, 0, false, false);
    dl->DoText(a.eQSOCall(), left, 10, 150, false, false, true, 0, false, false);
    dl->DoText(F(u"QSODatum"), left, 10, 120, false, false, true, 0, false, false);
    dl->DoText(F(u"QSLR"), left, 5, 50, false, false, true, 0, false, false);
    const String e = mitVor(F(u"EDatum"), u"Eingereicht"), b = mitVor(F(u"BDatum"), u"Bestätigt");
    // The wide form pairs submission with confirmation and Special with Remarks, two texts to a
    // cell. The narrow form gives each of the four its own cell.
    if (breit) {
        dl->DoText2(e, b, left, 10, 150, false, false, false, clBlack);
        dl->DoText2(a.dxSpecial(), a.dxRemarks(), left, 100, 1000, false, false, false, clBlack);
    } else {
        dl->DoText(e, left, 5, 70, false, false, true, 0, false, false);
        dl->DoText(b, left, 5, 70, false, false, true, 0, false, false);
        dl->DoText(a.dxSpecial(), left, 10, 100, false, false, true, 0, false, false);
        dl->DoText(a.dxRemarks(), left, 100, 1000, false, false, true, 0, false, false);
    }
}

// Turns the search text into a filter. With `nur` set, only fields belonging to the current order
// are searched; otherwise mode, band, number and entity are all candidates. An empty search text
// leaves the filter empty and the limit 0, which removes an earlier search.
void TDxccawardBrowCtrl::DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool nur) {
    String filter;
    Integer limit = 0;
    if (!RegelMgr.GetSuchbegriff().empty()) {
        // The field list is built anew for each search, because the sort order and `nur` may have
        // changed since the last one.
        RegelMgr.ResetFelder();
        auto feld = [&](const char16_t* n, enumMatchOperator op, enumStrTest t) { RegelMgr.AddFeld(0, n, op, t, false, u"", false); };
        if (nur) {
            switch (brow->GetCurrentKeyNr()) {
            case 4:
                // Band, mode, entity: the leading columns of the order.
                feld(u"eBand", eMatchGleich, estrBandCode);
                feld(u"eMode", eMatchGleich, eStrModeCodeAward);
                break;
            case 5:
                feld(u"eMode", eMatchGleich, eStrModeCodeAward);
                feld(u"eBand", eMatchGleich, estrBandCode);
                break;
            case 6: feld(u"eBand", eMatchGleich, estrBandCode); break;
            case 7: feld(u"eMode", eMatchEnthaelt, eStrModeCodeAward); break;
            case 8: feld(u"hrowID", eMatchGleich, eStrInt); break;
            default: feld(u"DXCC_", eMatchUndef, eStrDXCC3);
            }
        } else {
            feld(u"eMode", eMatchGleich, eStrModeCodeAward);
            feld(u"eBand", eMatchGleich, estrBandCode);
            feld(u"hrowID", eMatchGleich, eStrInt);
            feld(u"DXCC_", eMatchUndef, eStrDXCC3);
        }
        filter = RegelMgr.execute(u"DXCC,Land,DXCCs,Länder", limit, brow->GetFDFilter());
    }
    // The key range is cleared along with setting the new filter, so limits from an earlier range
    // cannot hide matches. Filter and limit are in place before the one update that shows the
    // result.
    brow->SetLowHighKey(TKeyStr{}, TKeyStr{});
    brow->SetFDFilter(filter, true);
    brow->SetFDLimit(limit);
    brow->SetAndUpdateBrowser(0, eBrowRefNone, true, RegelMgr.GetSuchbegriff());
}

// Fills the display columns of the dataset's current row; Reinit installs it as the OnCalcFields
// handler. A dataset without a "DXCC." column is ignored.
void TDxccawardBrowCtrl::DoBrowCalcFields(TDataSet* DataSet) {
    if (!DataSet || !DataSet->FindField(u"DXCC.")) return;
    TdbDXCCAward& a = Buildrow();
    TdbPrefix& p = PrefixBuildrow();
    try {
        TdbZeilenLink link(a, DataSet);
        auto setze = [&](const String& feld, const char16_t* wert) {
            // Columns the dataset does not have are skipped, so one list of names serves different
            // column sets. The two dates are therefore tried under their fixed names and again
            // under their translated titles.
            if (TField* f = DataSet->FindField(feld)) f->SetAsString(DoBrowGetCalcField(wert, a, p));
        };
        setze(u"Mode", u"ModeS");
        setze(u"Country", u"Land");
        setze(u"DXCC.", u"DXCC");
        setze(u"QSO_Date", u"QSODatum");
        setze(u"Appl.", u"EDatum");
        setze(u"Endorsed", u"BDatum");
        setze(u"Band", u"Band");
        setze(u"QSLr", u"QSLR");
        setze(u"Special", u"Special");
        setze(u"Remarks", u"Remarks");
        setze(Uebersetze(u"eingereicht."), u"EDatum");
        setze(Uebersetze(u"bestätigt"), u"BDatum");
    } catch (const Exception& e) {
        ProtokolliereAusnahme(u"TDxccawardBrowCtrl.DoBrowCalcFields");
        const String tabelle = dbProject ? ToDatDXCCAward::TabellenName(dbProject->autore()) : String();
        Messages().qkHinweis(Uebersetze(u"Datenbankfehler"), Uebersetze(u"Feldzugriff fehlgeschlagen"),
                             tabelle + u" " + Utf8ToString(e.what()), false);
    }
}
