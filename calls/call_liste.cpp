/*
 * Supplies the call list's browser with row texts, headers, sort orders, search filters and cell
 * editing. Most of it depends on the browser's current key number, which SpaltenDerOrdnung turns
 * into a sequence of columns; rows and headers are built from that same sequence and so stay
 * aligned. The constructor hooks painting, calculated fields and editing into the browser's
 * callbacks. Row building uses tables opened at first use and kept with the controller, while
 * saving a cell and printing open one of their own. The range class at the end delivers the calls
 * for printing.
 */
#include "calls/call_liste.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dbcgrids.h"
#include "platform/vcl/grids.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/locator.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"
#include "ui/lists/such_panel.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "ui/lists/such_regel_manager.h"
#include "ui/menus/tools_fkt.h"
#include "storage/db_zeilen_link.h"

#include <array>
#include <vector>

// One shared object, made at first use. Its QSLBildVorhanden callback may be unset, so MarkerText
// tests it before the call.
TCallListeBilder& CallListeBilder() {
    static TCallListeBilder b;
    return b;
}

namespace {

// The columns a row or header is made of.
enum enumCBSpalte : Byte { sCall, sName, sQTH, sDIG, sAGCW, sQSL, sMF, sDOK, sLDK, sLoc, sEx, sMWert };

// Key 14 is left out because it is the LDK order. Keys 8 to 13 are membership fields 1 to 6 and 15
// to 18 are fields 7 to 10: 13 - 7 = 6, but 15 - 8 = 7. The conversions below do not check their
// input, so other keys must be kept away with this test.
bool IstMKey(Word key) { return (key >= 8 && key <= 13) || (key >= 15 && key <= 18); }
// The membership field (1 to 10) of a membership order.
int MNrDesKeys(Word key) { return key <= 13 ? key - 7 : key - 8; }
// The order of membership field n.
Word KeyDesM(int n) { return static_cast<Word>(n <= 6 ? n + 7 : n + 8); }

// The column that the order sorts by stands first; KurzZeile, KeyWert and DoBrowTextSelectCell
// rely on that and take front() as the key column.
std::vector<enumCBSpalte> SpaltenDerOrdnung(Word key) {
    switch (key) {
    case 1: return {sCall, sName, sQTH, sDIG, sAGCW, sQSL, sMF, sDOK, sLDK, sLoc, sEx};
    case 2: return {sDIG, sCall, sName, sQTH, sAGCW, sQSL, sMF, sDOK, sLDK, sLoc, sEx};
    case 3: return {sAGCW, sCall, sName, sQTH, sDIG, sQSL, sMF, sDOK, sLDK, sLoc, sEx};
    case 4: return {sEx, sCall, sName, sQTH, sDIG, sAGCW, sMF, sDOK, sLDK, sQSL, sLoc};
    case 5: return {sName, sQTH, sCall, sDIG, sAGCW, sQSL, sMF, sDOK, sLDK, sLoc, sEx};
    case 6: return {sMF, sCall, sName, sQTH, sDIG, sAGCW, sQSL, sDOK, sLDK, sLoc, sEx};
    case 7: return {sDOK, sLDK, sCall, sName, sQTH, sDIG, sAGCW, sQSL, sMF, sLoc, sEx};
    case 14: return {sLDK, sDOK, sCall, sName, sQTH, sDIG, sAGCW, sQSL, sMF, sLoc, sEx};
    default:
        // A membership order puts its value in front as a twelfth column, while the other orders
        // rearrange the same eleven.
        if (IstMKey(key)) return {sMWert, sCall, sName, sQTH, sDIG, sAGCW, sQSL, sMF, sDOK, sLDK, sLoc, sEx};
        // An unknown key is shown in call order. Key 1 has its own case, so the recursion ends
        // after one step.
        return SpaltenDerOrdnung(1);
    }
}

// n must be 1 to 10; it is not checked.
ToSetupZusatzfelderRec& MFeld(int n) { return Setups().getZusatzfelder()->M[n]; }
ToSetupWeitere& Weitere() { return *Setups().getWeitere(); }

String Wert(TdbCall& c, enumCBSpalte s, Word key) {
    switch (s) {
    case sCall: return c.Call();
    case sName: return c.Name();
    case sQTH: return c.QTH();
    case sDIG: return c.DIG();
    case sAGCW: return c.AGCW();
    case sQSL: return c.QSLvia();
    case sMF: return c.MF();
    case sDOK: return c.DOK();
    case sLDK: return c.LDK();
    case sLoc: return c.Loc();
    case sEx: return c.ExCall();
    // The one column whose content depends on the key, which says which membership field is meant.
    case sMWert: return IstMKey(key) ? c.M(MNrDesKeys(key)) : String();
    }
    return {};
}

// The titles are brought to a set width for each column, so a comparison has to trim them first,
// as DoBrowTextSelectCell does.
String Titel(enumCBSpalte s, Word key) {
    const auto& S = Strings();
    auto pad = [&](const char16_t* t, Byte n) { return S.PadCut(Uebersetze(t), n, true); };
    switch (s) {
    case sCall: return pad(u"CALL", 10);
    case sName: return pad(u"Name", 10);
    case sQTH: return pad(u"QTH", 10);
    case sDIG: return pad(u"DIG", 6);
    case sAGCW: return pad(u"AGCW", 6);
    case sQSL: return pad(u"QSLvia", 7);
    case sMF: return pad(u"MF", 4);
    case sDOK: return S.PadCut(Uebersetze(Weitere().DOK), 8, true);
    case sLDK: return S.PadCut(Uebersetze(Weitere().LDK), 8, true);
    case sLoc: return pad(u"Loc", 6);
    case sEx: return pad(u"EXCALL", 10);
    case sMWert: return IstMKey(key) ? S.PadCut(MFeld(MNrDesKeys(key)).Name, 10, true) : String();
    }
    return {};
}

// 0 means that no order can be chosen through the column: QTH, QSLvia and Loc. The membership
// column also gets 0, since its key depends on the field and not on the column.
Word KeyDerSpalte(enumCBSpalte s) {
    switch (s) {
    case sCall: return 1;
    case sDIG: return 2;
    case sAGCW: return 3;
    case sEx: return 4;
    case sName: return 5;
    case sMF: return 6;
    case sDOK: return 7;
    case sLDK: return 14;
    default: return 0;
    }
}

// The footer caption of an order.
String KeyCaption(Word key) {
    const String nr = Uebersetze(u"Nr").substr(0, 2);
    switch (key) {
    case 1: return u"CALL";
    case 2: return u"DIG-" + nr;
    case 3: return u"AGCW-" + nr;
    case 4: return u"EXCALL";
    case 5: return u"Name";
    case 6: return u"MF" + nr;
    case 7: return SpracheDeutsch == 1 ? u"DOK" : u"ZIP";
    case 14: return u"LDK";
    default: return IstMKey(key) ? MFeld(MNrDesKeys(key)).Name : String();
    }
}

// The narrow layout's second field and its marker.
String KurzZeile(TdbCall& c, Word key) {
    // The order's own value comes first and the call second; only the call order has the name in
    // second place.
    switch (key) {
    case 1: return c.Call() + u"[14] " + c.Name();
    case 5: return c.Name() + u"[20] " + c.Call();
    default: {
        const auto sp = SpaltenDerOrdnung(key);
        return Wert(c, sp.front(), key) + u"[10] " + c.Call();
    }
    }
}


// The sort list's texts in their order.
std::vector<String> SortTexte() {
    // DoBrowSortList2Key reads positions in this list. The first seven texts fit keys 1 to 7, the
    // eighth is the LDK with key 14, and hidden membership fields are left out, which moves the
    // later ones up.
    std::vector<String> t = {Uebersetze(u"Call"), Uebersetze(u"DIG"),  Uebersetze(u"AGCW"),
                             Uebersetze(u"ExCall"), Uebersetze(u"Name"), Uebersetze(u"MF"),
                             Weitere().DOKLang, Weitere().LDKLang};
    for (int n = 1; n <= 10; ++n)
        if (MFeld(n).vis) t.push_back(MFeld(n).Name);
    return t;
}

}  // namespace

// =============================================================================================

TDatenCallCBBrowCtrl::TDatenCallCBBrowCtrl(TqkBrow* b, bool Uebernahme_, TdbBase* BrowdbFeld, TqkForm* SkalForm_,
                                           enumbrLayoutInhalt ebrLayout)
    : TDatenBrowCtrl(b, Uebernahme_, BrowdbFeld, SkalForm_, ebrLayout) {
    const bool blinde = Setups().getLayout()->Blinde;
    // With the layout function on and Blinde off, list layout 1 is offered in place of the long
    // table; otherwise the long table stays.
    if (KV7Fkt(eKV7FktLayout) && !blinde)
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutKurz) | brLayoutBit(ebrLayoutIcons) | brLayoutBit(ebrLayoutListe1), ebrLayout);
    else
        brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutKurz) | brLayoutBit(ebrLayoutIcons), ebrLayout);
    brow->brThemaMusterID = eThemaMusterIDCB;
    ID = 32;
    // The callbacks are in place before InitBrowser, so whatever it sets off already finds them.
    // They hold this object, which is why the destructor empties them.
    brow->OnCalcFields = [this](TDataSet* d) { DoBrowCalcFields(d); };
    brow->OnBrowEditorModusSave = [this](TObject* s, const String& h, const String& v) { DoBrowEditorModusSave(s, h, v); };
    brow->OnBrowTextSelectCell = [this](TObject* s, Integer c, Integer r, const String& h) { return DoBrowTextSelectCell(s, c, r, h); };
    brow->OnBrowTextausZelle = [this](TObject* s, Integer c, Integer r, const String& v) { DoBrowTextausZelle(s, c, r, v); };
    const bool obenSuche = KV7Fkt(eKV7FktSuchpanelTop);
    brow->InitBrowser(ID, BrowdbFeld, 1, nullptr, false, TKeyStr{}, TKeyStr{}, !obenSuche, SkalForm_, false, true, true, true);
    brow->GridsetOnDrawColumnCell([this](TObject* s, const TRect& r, Integer dc, TColumn* c, TGridDrawState st) {
        CallListeBrowOnDrawColumnCell(s, r, dc, c, st);
    });
    // The painted rows of the data list: where the display does not hand its row painter to the
    // controller, the controller paints the panels of list layout 1 itself.
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
        dl && dl->Grid && !dynamic_cast<IqkDBListeCtrlDienste*>(dl)) {
        // The painter found here is kept: it still draws the layouts other than list layout 1, and
        // the destructor puts it back.
        malerAlt_ = dl->Grid->OnPaintPanel;
        dl->Grid->OnPaintPanel = [this, dl](TDBCtrlGrid* g, Integer i) {
            if (brow->brLayout == ebrLayoutListe1) BrowOnDrawDBListePanel(dl->Grid, i);
            else if (malerAlt_) malerAlt_(g, i);
        };
    }
    // The cards of the painted data list: its row text is the data list's current item text.
    brow->OnDrawColumnCell = [this](TObject*, const TRect& r, Integer, TColumn*, TGridDrawState st) {
        // Looked up at each paint, because the display may be missing or of another kind by then.
        auto* dl = brow ? dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get()) : nullptr;
        if (!dl || !dl->Grid || brow->brLayout != ebrLayoutIcons) return;
        MaleKarte(dl->Grid->Canvas(), r, dl->aktitemtext, (st & (gdFocused | gdSelected | gdRowSelected | gdHotTrack)) != 0);
    };
    if (obenSuche) {
        const String hinweis = Uebersetze(u"Call") + u", " + Uebersetze(u"Name") + u", " + Uebersetze(u"Mitgliedschaft") + u" " +
                               Uebersetze(u"u.a.");
        const String info =
            Uebersetze(u"Du kannst hier Rufzeichen, DIG, AGCW, ExCall, MF, DOK, LDK, Name oder M-Mitgliedschaften einzeln oder "
                       u"kombiniert eingeben.") +
            u"\r\n" + Uebersetze(u"Beispiel 1: ") + u"\"" + Uebersetze(u"Zeige mir alle Rufzeichen mit DIG.") + u"\"\r\n" +
            Uebersetze(u"Beispiel 2: ") + u"\"DL1ABC\"";
        InitSuche(hinweis, 32, info, 5, 15);
    }
}

TDatenCallCBBrowCtrl::~TDatenCallCBBrowCtrl() {
    // Without a browser there are no hooks to take back.
    if (!brow) return;
    brow->GridsetOnDrawColumnCell({});
    brow->OnDrawColumnCell = nullptr;
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get()); dl && dl->Grid && malerAlt_)
        dl->Grid->OnPaintPanel = malerAlt_;
    brow->OnCalcFields = nullptr;
    brow->OnBrowEditorModusSave = nullptr;
    brow->OnBrowTextSelectCell = nullptr;
    brow->OnBrowTextausZelle = nullptr;
}

// Opened at first use and kept, so building a row does not open the table again. DoBrowBuildRow
// and DoBrowCalcFields share this object and move it to another record, so nothing read from it
// should be relied on after the next row.
TdbCall& TDatenCallCBBrowCtrl::Buildrow() {
    if (!dbCallBuildrow) dbCallBuildrow = std::make_unique<TdbCall>(eCallCB, eTreiberSQLite, eDBFlushNein);
    return *dbCallBuildrow;
}

// A second table object, because the note is looked up while the row's own record is still being
// read from c.
TdbCall& TDatenCallCBBrowCtrl::NotizBuildrow() {
    if (!dbCallNBuildrow) dbCallNBuildrow = std::make_unique<TdbCall>(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
    return *dbCallNBuildrow;
}

// Four fixed places, blank where nothing applies: N for a note, Q for a QSL picture, B for a
// remark, @ for an e-mail text. A call with a note and an e-mail text gives "N  @". Without mitNQ
// the first two look-ups are left out.
String TDatenCallCBBrowCtrl::MarkerText(TdbCall& c, bool mitNQ) {
    String m(4, u' ');
    const String call = Trim(c.Call());
    if (mitNQ && !call.empty()) {
        if (NotizBuildrow().FindeCall(call, false)) m[0] = u'N';
        const auto& bilder = CallListeBilder();
        if (bilder.QSLBildVorhanden && bilder.QSLBildVorhanden(call, Setups().getExtern()->Programme.NutzeOrbelle)) m[1] = u'Q';
    }
    if (!Trim(c.CallBem()).empty()) m[2] = u'B';
    if (!Trim(c.EMailwww()).empty()) m[3] = u'@';
    return m;
}

String TDatenCallCBBrowCtrl::KeyWert(TdbCall& c, Word key) const {
    // A shortcut only: the first column of order 1 is the call as well.
    if (key == 1) return c.Call();
    return Wert(c, SpaltenDerOrdnung(key).front(), key);
}

String TDatenCallCBBrowCtrl::ADIFDesCalls(const String& call) {
    // The four tables are created together on the first call, so testing one pointer is enough.
    // The last three are handed to the first one's search.
    if (!dbPrefixBuildrow) {
        dbPrefixBuildrow = std::make_unique<TdbPrefix>(ePrefix);
        dbPrefixEBuildrow = std::make_unique<TdbPrefix>(ePrefixEig);
        dbPrefixSBuildrow = std::make_unique<TdbPrefix>(ePrefixSpecial);
        dbPrefixCtyBuildrow = std::make_unique<TdbPrefix>(ePrefixCty);
    }
    if (Trim(call).empty()) return {};
    // 0 means found. With any other answer the text is empty, and the card row has nothing between
    // its two [0] markers.
    if (dbPrefixBuildrow->FindePrefixHeute(call, false, dbPrefixEBuildrow.get(), dbPrefixSBuildrow.get(), dbPrefixCtyBuildrow.get(), 1) != 0)
        return {};
    return IntToStr(dbPrefixBuildrow->ADIFNr());
}

void TDatenCallCBBrowCtrl::DoBrowBuildRow(RowRec& RR) {
    TdbCall& c = Buildrow();
    TDataSet* ds = brow->getBrowTyp() == eBrowTypDBliste ? brow->GetDataSet() : nullptr;
    TdbZeilenLink link(c, ds);
    // In the data list display the record comes through the link to the data set; otherwise
    // FindByRef loads it by its reference. If that fails too, the row is emptied so that no text
    // of an earlier record stays in it.
    if (!link.an() && !c.FindByRef(RR.Ref)) {
        RR.Row = {};
        return;
    }
    const Word key = brow->GetCurrentKeyNr();
    const enumbrLayoutInhalt layout = brow->brLayout;
    String row;
    if (layout == ebrLayoutKurz) {
        // The narrow row has no markers, which saves the note and picture look-ups for each row.
        row = KurzZeile(c, key);
    } else {
        const String marker = MarkerText(c, true);
        if (layout == ebrLayoutIcons) {
            // In the call and name orders the last field repeats the name, in the others it holds
            // the order's own value, so a card row has the same number of fields in every order.
            const String schluessel = key == 1 || key == 5 ? c.Name() + u"[20]" : KeyWert(c, key) + u"[10]";
            row = marker + u"[0]" + ADIFDesCalls(c.Call()) + u"[0]" + c.Call() + u"[14]" + c.Name() + u"[20]" + c.QTH() + u"[20]" +
                  schluessel;
        } else {
            row = marker;
            // Columns and then visible membership fields, in the same sequence as the header loops
            // in DoBrowSetHeaderFooter. If one side changes alone, values stand under the wrong
            // titles.
            for (enumCBSpalte s : SpaltenDerOrdnung(key)) row += u";" + Wert(c, s, key);
            for (int n = 1; n <= 10; ++n)
                if (MFeld(n).vis) row += u";" + c.M(n);
            row += u";";
        }
    }
    RR.Row = StringToAnsi(row);
}

// Hands the browser the titles, the footer caption, the key behind each column and the list that
// pairs titles with database columns. Only the long layout fills the column keys; in the narrow
// and the card layout they stay 0.
void TDatenCallCBBrowCtrl::DoBrowSetHeaderFooter() {
    if (!brow || !brow->PBrowser) return;
    const auto& S = Strings();
    const Word key = brow->GetCurrentKeyNr();
    const String caption = KeyCaption(key);
    const auto spalten = SpaltenDerOrdnung(key);
    String kopf;
    TCol2key col2key{};
    TbrFormat format{};
    if (brow->brLayout == ebrLayoutKurz) {
        String k;
        if (key == 1) k = u"Call[14] / Name";
        else if (key == 2 || key == 3 || key == 6 || key == 7 || key == 14) k = caption + u"[6] / Call";
        else if (key == 5) k = caption + u"[20] / Call";
        else k = caption + u"[10] / Call";
        kopf = S.PadCut(k, 40, true);
        brow->brLayoutUeberschriftKurz = Trim(kopf);
    } else if (brow->brLayout == ebrLayoutIcons) {
        kopf = S.PadCut(u"Call / " + caption, 30, true);
    } else {
        // Ten blanks head the marker column. It has no order, so entry 0 of col2key stays 0 and
        // the counting below starts at 1.
        kopf = String(10, u' ');
        std::size_t spalte = 1;
        for (enumCBSpalte s : spalten) {
            kopf += u";" + Titel(s, key);
            // A column beyond the end of the array still gets its title but no key.
            if (spalte < col2key.size()) col2key[spalte] = s == sMWert ? 0 : KeyDerSpalte(s);
            ++spalte;
        }
        int extra = 0;
        for (int n = 1; n <= 10; ++n) {
            if (!MFeld(n).vis) continue;
            kopf += u";" + MFeld(n).Name + u" ";
            ++extra;
            // The limit of six counts visible fields, not field numbers. With field 1 hidden and 2
            // to 8 visible, field 7 is the sixth and gets key 15, while field 8 gets 0.
            if (spalte < col2key.size()) col2key[spalte] = extra <= 6 ? KeyDesM(n) : 0;
            ++spalte;
        }
        kopf += u";" + String(255, u' ');
    }
    // The names after the colons are those DoBrowEditorModusSave compares its header with, so a
    // renamed column has to change in both places. The membership fields are listed here whether
    // visible or not.
    String felder = u"CALL:cbCall;Name:CB_NAME;DIG:CB_DIG;AGCW:CB_AGCW;EXCALL:CB_EXCALL;MF:CB_MF;" + Weitere().DOK + u":CB_DOK;" +
                    Weitere().LDK + u":CB_LDK;";
    for (int n = 1; n <= 10; ++n) felder += MFeld(n).Name + u":CB_M" + IntToStr(n) + u";";
    brow->SetHeaderFooter(kopf, caption, col2key, format, felder);
}

void TDatenCallCBBrowCtrl::DoBrowInitSortList() {
    brow->Sortlistitemsclear();
    for (const String& t : SortTexte()) brow->SortlistItemsadd(t, u"");
}

// i + 1 is right for the first seven entries. The LDK and the membership fields are found by their
// text, since hidden fields shift the positions: with fields 1 and 2 hidden, entry 8 is field 3
// and needs key 10, not 9.
Integer TDatenCallCBBrowCtrl::DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr&) {
    Integer key = i + 1;
    const auto texte = SortTexte();
    const String text = i >= 0 && static_cast<std::size_t>(i) < texte.size() ? texte[static_cast<std::size_t>(i)] : String();
    if (!text.empty()) {
        // The LDK stands at position 7, where i + 1 would give 8, the order of membership field 1.
        if (text == Weitere().LDKLang) key = 14;
        for (int n = 1; n <= 10; ++n)
            if (MFeld(n).vis && text == MFeld(n).Name) key = KeyDesM(n);
    }
    // For orders other than the call, the low key is ten blanks followed by 1. LKey keeps its
    // value when the function is switched off.
    if (KV7Fkt(eKV7FktAllg)) LKey = key > 1 ? Strings().Str2KeyStr(String(10, u' ') + u"1") : TKeyStr{};
    if (panelsuchetop) panelsuchetop->SetCheckboxNurCaption_(text);
    return key;
}

String TDatenCallCBBrowCtrl::DoBrowGetCalcField(const String& Fieldname, TdbCall& c) {
    if (Fieldname == u"Loc") return c.Loc();
    if (Fieldname == u"QTH") return c.QTH();
    if (Fieldname == u"QSLvia") return c.QSLvia();
    // The marker field stays empty in the narrow layout, which again saves the look-ups.
    if (Fieldname == u"_") return brow && brow->brLayout == ebrLayoutKurz ? String() : MarkerText(c, true);
    return {};
}

// To be called from within a catch block: the log call is given only the place, while the message
// also shows the table's name and the exception's text.
void TDatenCallCBBrowCtrl::Feldfehler(const std::exception& e) {
    ProtokolliereAusnahme(u"TDatenCallCBBrowCtrl.DoBrowCalcFields");
    Messages().qkHinweis(Uebersetze(u"Datenbankfehler"), Uebersetze(u"Feldzugriff fehlgeschlagen"),
                         ToDatCall::GetDatName(eCallCB) + u" " + Utf8ToString(e.what()), false);
}

void TDatenCallCBBrowCtrl::DoBrowCalcFields(TDataSet* DataSet) {
    if (!DataSet) return;
    try {
        TdbCall& c = Buildrow();
        TdbZeilenLink link(c, DataSet);
        // Fields the data set does not have are skipped. An exception in one field ends the loop,
        // so the fields after it are not set for this row.
        for (const char16_t* name : {u"Loc", u"QTH", u"QSLvia", u"_"})
            if (TField* f = DataSet->FindField(name)) f->SetAsString(DoBrowGetCalcField(name, c));
    } catch (const std::exception& e) {
        Feldfehler(e);
    }
}

// Writes one edited cell. It works on its own table object, so the record that Buildrow holds for
// the display is not disturbed.
void TDatenCallCBBrowCtrl::DoBrowEditorModusSave(TObject*, const String& Header, const String& Value) {
    TdbCall db(eCallCB, eTreiberSQLite, eDBFlushNein);
    // The record is read afresh before the change; if that fails, nothing is written.
    if (!db.reloadRef(brow->GetCurrentDatRef())) return;
    // Ties a column name to its getter and setter, so another plain text column needs just one
    // more entry. Loc and the membership fields are handled apart, as one needs a check and the
    // others a number.
    struct Feld {
        const char16_t* id;
        String (TdbCallBase::*lies)() const;
        void (TdbCallBase::*setze)(const String&);
    };
    static const Feld felder[] = {
        {u"cbCall", &TdbCallBase::Call, &TdbCallBase::SetCall},       {u"CB_NAME", &TdbCallBase::Name, &TdbCallBase::SetName},
        {u"CB_DIG", &TdbCallBase::DIG, &TdbCallBase::SetDIG},          {u"CB_AGCW", &TdbCallBase::AGCW, &TdbCallBase::SetAGCW},
        {u"CB_EXCALL", &TdbCallBase::ExCall, &TdbCallBase::SetExCall}, {u"CB_MF", &TdbCallBase::MF, &TdbCallBase::SetMF},
        {u"CB_DOK", &TdbCallBase::DOK, &TdbCallBase::SetDOK},          {u"CB_LDK", &TdbCallBase::LDK, &TdbCallBase::SetLDK},
        {u"QTH", &TdbCallBase::QTH, &TdbCallBase::SetQTH},             {u"QSLvia", &TdbCallBase::QSLvia, &TdbCallBase::SetQSLvia},
    };
    bool geaendert = false;
    bool bekannt = false;
    for (const Feld& f : felder) {
        if (Header != f.id) continue;
        bekannt = true;
        // Compared before the value is set; afterwards both would be equal and no change would be
        // noticed.
        geaendert = (db.*f.lies)() != Value;
        (db.*f.setze)(Value);
    }
    if (!bekannt && Header == u"Loc") {
        bekannt = true;
        // A text that is no locator leaves the stored one as it is.
        if (Locator().CheckLocPrim(Value)) {
            geaendert = db.Loc() != Value;
            db.SetLoc(Value);
        }
    }
    // bekannt in the condition skips this loop for a column handled above and ends it at the first
    // match.
    for (int n = 1; !bekannt && n <= 10; ++n) {
        if (Header != u"CB_M" + IntToStr(n)) continue;
        bekannt = true;
        geaendert = db.M(n) != Value;
        db.SetM(n, Value);
    }
    // An unknown column, a refused locator and an unchanged value all end here without a write.
    if (!geaendert) return;
    brow->TextausZelleChanged = true;
    db.Change(eDBChangeStd);
}

void TDatenCallCBBrowCtrl::DoBrowTextausZelle(TObject* sender, Integer ACol, Integer, const String& Value) {
    // No record stands behind a reference of 0 or less, so there is nothing to save.
    if (brow->GetCurrentDatRef() <= 0) return;
    String kopf;
    // In a string grid the column is known by its title in row 0. Another kind of sender leaves
    // the name empty; no field matches that, and nothing is saved.
    if (auto* sg = dynamic_cast<TStringGrid*>(sender)) kopf = Trim(sg->Cells(ACol, 0));
    DoBrowEditorModusSave(sender, kopf, Value);
}

// Every column may be edited but the current order's own key column.
bool TDatenCallCBBrowCtrl::DoBrowTextSelectCell(TObject*, Integer, Integer, const String& Header) {
    const String h = Trim(Header);
    if (h.empty()) return false;
    const Word key = brow->GetCurrentKeyNr();
    const auto spalten = SpaltenDerOrdnung(key);
    const enumCBSpalte eigene = key == 5 ? sName : spalten.front();
    // Both texts of the key column block editing: in order 2 the title DIG as well as the caption
    // that starts with "DIG-".
    return h != Trim(Titel(eigene, key)) && h != Trim(KeyCaption(key));
}

// With nur, one column chosen by the current order is searched; otherwise the call, the
// memberships and the name are searched together, and the current order's column is flagged. An
// empty search text skips the rules, so the empty filter and the limit 0 below bring back the
// whole list.
void TDatenCallCBBrowCtrl::DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool nur) {
    String filter;
    Integer limit = 0;
    if (!RegelMgr.GetSuchbegriff().empty()) {
        const Word key = brow->GetCurrentKeyNr();
        RegelMgr.ResetFelder();
        if (nur) {
            String feld;
            switch (key) {
            case 2: feld = u"CB_DIG"; break;
            case 3: feld = u"CB_AGCW"; break;
            case 4: feld = u"CB_EXCall"; break;
            case 6: feld = u"CB_MF"; break;
            case 7: feld = u"CB_DOK"; break;
            case 14: feld = u"CB_LDK"; break;
            default: feld = IstMKey(key) ? u"CB_M" + IntToStr(MNrDesKeys(key)) : String(u"cbCall"); break;
            }
            RegelMgr.AddFeld(0, feld, eMatchBeginntMit, eStrNoTest, false, u"", false);
        } else {
            RegelMgr.AddFeld(0, u"cbCall", eMatchBeginntMit, eStrCall, false, u"", false);
            RegelMgr.AddFeld(0, u"CB_DIG", eMatchBeginntMit, estrDIG, key == 2, u"", false);
            RegelMgr.AddFeld(0, u"CB_AGCW", eMatchBeginntMit, estrAGCW, key == 3, u"", false);
            RegelMgr.AddFeld(0, u"CB_EXCALL", eMatchBeginntMit, eStrCall, key == 4, u"", false);
            RegelMgr.AddFeld(0, u"CB_MF", eMatchBeginntMit, eStrMF, key == 6, u"", false);
            RegelMgr.AddFeld(0, u"CB_DOK", eMatchBeginntMit, eStrDOK, key == 7, u"", false);
            RegelMgr.AddFeld(0, u"CB_LDK", eMatchBeginntMit, eStrLDK, key == 14, u"", false);
            // The name matches anywhere in its text, while the other columns must begin with the
            // search text.
            RegelMgr.AddFeld(0, u"CB_NAME", eMatchEnthaelt, eStrName, key == 5, u"", false);
            for (int n = 1; n <= 10; ++n) {
                const auto& m = MFeld(n);
                // Hidden fields, fields without a name and fields named only M and their own
                // number, such as M3 for field 3, take no part in the search.
                if (!m.vis || m.Name.empty() || m.Name == u"M" + IntToStr(n)) continue;
                // Relies on the ten test kinds following one another from estrM1: field 4 uses
                // estrM1 + 3.
                RegelMgr.AddFeld(0, u"CB_M" + IntToStr(n), eMatchBeginntMit, static_cast<enumStrTest>(estrM1 + n - 1), key == KeyDesM(n),
                                 u"", false);
            }
        }
        filter = RegelMgr.execute(u"Call,Rufzeichen,Calls,Station,Stationen,OM,OMs,OP,OPs", limit, brow->GetFDFilter());
    }
    // Bounds, filter and limit are all set before the update, so the browser reloads once with the
    // complete search.
    brow->SetLowHighKey(TKeyStr{}, TKeyStr{});
    brow->SetFDFilter(filter, false);
    brow->SetFDLimit(limit);
    brow->SetAndUpdateBrowser(0, eBrowRefNone, true, RegelMgr.GetSuchbegriff());
}

void TDatenCallCBBrowCtrl::Zeilendruck() {
    // Declared before the range, which is given its address, so the table is still there until the
    // range is gone.
    TdbCall db(eCallCB, eTreiberSQLite, eDBFlushNein);
    TZDVonBisCall bereich(brow, nullptr, &db, Uebersetze(u"Call-Liste"));
    if (bereich.Initialisiert) ToolsFkt().DoListeDruck(17, &bereich);
}

// =============================================================================================

TZDVonBisCall::TZDVonBisCall(TqkBrow* b, TdbProject* p, TdbBase* o, const String& caption) : TZDVonBisAlle(b, p, o, caption) {
    // Zeilendruck prints only when this is set.
    Initialisiert = true;
    DatName = u"CALLIST";
    // Key 1 is the call order, which fits GetS: it delivers the call as the text of a record.
    SaveKeyNr = 1;
    VonSprung = false;
    BisAbbruch = false;
    keinExport = true;
    Laenge = 10;
    FrageName = Uebersetze(u"Call");
    VBTyp = eVonBisString;
}

String TZDVonBisCall::GetS(Integer) {
    // dbObject is held as the general table type. If it is no call table the cast gives null and
    // the text is empty.
    auto* c = dynamic_cast<TdbCall*>(dbObject);
    return c ? Trim(c->Call()) : String();
}
