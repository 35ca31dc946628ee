/*
 * Drives one cluster list: it turns stored records into rows, headings and calculated fields for a
 * TqkBrow browser and handles its sort, stop, start and clear actions. The browser's current key
 * number steers nearly all of it: 3 and 4 are lists with columns, while 1, 2, 6, 7, 8 and 9 show
 * the raw line. The constructor hooks the browser events and calls reinit. Later, DoBrowBuildRow
 * and DoBrowCalcFields both fetch their values from DoBrowGetCalcField, which splits the raw line
 * with ClusterZeileZerlegen. Header and rows read the same column setting, so their order has to
 * change together.
 */
#include "cluster/cluster_brow.h"

#include "cluster/cluster_fenster_rollen.h"
#include "cluster/cluster_fkt.h"
#include "cluster/cluster_klein.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_member.h"
#include "cluster/cluster_setup_dialog.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dbgrids.h"
#include "storage/db_zeilen_link.h"
#include "tables/prefix/prefix_finder.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/lists/dbliste.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "platform/vcl/dbcgrids.h"

#include <cmath>

namespace {

// Does nothing while the program facade does not exist, so it can be called at any stage.
void Trace(const String& s) {
    if (oProgrammFkt) ProgrammFkt().SQLMonitor(s);
}

// Text of s after the first occurrence of sub (trimmed), empty when absent.
String NachErstem(const String& s, const String& sub) {
    const Integer p = Pos(sub, s);
    return p > 0 ? Trim(Copy(s, p + Integer(sub.size()))) : String();
}
// Text before the first sub, not trimmed. Empty both when sub is absent and when s begins with it,
// so callers that must tell the two apart test Pos again.
String VorErstem(const String& s, const String& sub) {
    const Integer p = Pos(sub, s);
    return p > 0 ? Copy(s, 1, p - 1) : String();
}

Char Zeichen(Integer code) { return static_cast<Char>(code); }

// The fixed DX-list columns: code, caption, header text, width main / pane.
struct TSpalte {
    Integer code;
    const char16_t* caption;
    const char16_t* kopf;
    Byte haupt, pane;
};
// The entry for code n has to stand at index n - 1: DoBrowSetHeaderFooter reads the caption by
// that index, while the other users search by code.
constexpr TSpalte kSpalten[8] = {
    {1, u"Call", u"Call", 15, 10},        {2, u"QRG kHz", u"QRG kHz", 14, 11}, {3, u"DXCC", u"DXCC", 7, 5},
    {4, u"Beam °", u"Beam °", 8, 6},      {5, u"@", u"@ ", 3, 3},              {6, u"Bemerkung", u"Bemerkung", 39, 39},
    {7, u"UTC", u"UTC", 7, 7},            {8, u"DX de", u"DX de", 15, 15},
};

// One digit per column in display order: "173" stands for Call, UTC, DXCC. An empty result makes
// the callers fall back to the fixed order 1 to 8.
String SpaltenCodes() {
    const String s = oSetups ? Setups().getClusterFenster()->BrowSpalten : String();
    return s;
}

bool Zahl(const String& s) { return Strings().IstZahl(s, false); }

// Accepts a decimal comma as well as a point. The result is NaN for text that stod rejects or that
// is out of range, so callers test with isnan before formatting.
double ZuDouble(const String& s) {
    String t = s;
    for (Char& c : t)
        if (c == u',') c = u'.';
    try {
        return std::stod(StringToUtf8(t));
    } catch (const std::exception&) {
        // A text that is no number stays unformatted: the caller keeps the digits as they stand.
        return std::nan("");
    }
}

}  // namespace

// =============================================================================================
// Line splitter, format code, captions, width tables

TField* ClusterFeld(TDataSet& ds, const String& name) {
    // The exact name wins; otherwise the name is tried without its blanks, so "QRG kHz" also finds
    // a field "QRGkHz". A name that has no blank is not searched twice, and nullptr means the
    // dataset has no such field.
    if (TField* f = ds.FindField(name)) return f;
    String kurz;
    for (Char c : name)
        if (c != u' ') kurz += c;
    return kurz != name ? ds.FindField(kurz) : nullptr;
}

TClusterZeilenTeile ClusterZeileZerlegen(const String& zeile) {
    TClusterZeilenTeile t;
    const Integer p = Pos(u"DX DE", UpperCase(zeile));
    // Positions count from 1. Behind "DX DE" the rest starts at p + 5; a line without that mark
    // loses its first four characters instead.
    String R = Trim(Copy(zeile, p > 0 ? p + 5 : 5));
    // A colon with two blanks is tried before one with a single blank, and a colon with none comes
    // last. The first form that yields a spotter ends the search.
    String spotter = VorErstem(R, u":  ");
    if (Pos(u":  ", R) > 0) R = NachErstem(R, u":  ");
    if (spotter.empty()) {
        spotter = VorErstem(R, u": ");
        if (spotter.empty() && Pos(u':', R) > 0) {
            // A colon without blanks behind: one blank after the first colon, as the small list
            // reads such a line.
            const Integer k = Pos(u':', R);
            // Both inserted blanks are needed for the ":  " search that follows. "N0CALL:14025.0"
            // becomes "N0CALL:  14025.0", and the text behind the colon is then cut off in the
            // same way as for the single-blank form.
            R = Copy(R, 1, k) + u"  " + Trim(Copy(R, k + 1));
            spotter = Trim(VorErstem(R, u":  "));
        }
        if (!spotter.empty() || Pos(u": ", R) > 0) R = NachErstem(R, u": ");
    }
    // The first word counts as the frequency once it holds a digit; other characters than digits,
    // point and comma are dropped from it, so "14025.0" stays whole.
    String wort = Pos(u' ', R) > 0 ? Trim(VorErstem(R, u" ")) : Trim(R);
    for (Char c : wort)
        if ((c >= u'0' && c <= u'9') || c == u'.' || c == u',') t.Digits += c;
    // With a frequency present two words go, the frequency and the call; without one only a single
    // word goes. R is empty afterwards if no blank is left in it.
    if (!t.Digits.empty()) R = NachErstem(R, u" ");
    R = NachErstem(R, u" ");
    // A double blank ends the remark, because the columns of a line are padded with blanks. Single
    // blanks inside the remark are kept.
    String remark = Pos(u"  ", R) > 0 ? Trim(VorErstem(R, u"  ")) : Trim(R);
    const bool endetZ = !R.empty() && (R.back() == u'Z' || R.back() == u'z');
    // A closing time such as "1234Z" takes five characters and the blank before it a sixth, so six
    // are cut. This replaces the double-blank result, which would have lost the part of a remark
    // behind two blanks inside it.
    if (endetZ) remark = Trim(Copy(R, 1, Integer(R.size()) - 6));
    if (remark.empty() && !R.empty() && !endetZ) remark = R;
    t.Spotter = spotter;
    t.Remark = remark;
    return t;
}

// Gives the one-character format code that DoBrowBuildRow puts at the start of a row. It is a
// control character with the value 1 to 9, or a blank for a plain row; a key number not listed
// here gives an empty string.
String ClusterFormatCode(const TdbClusterBase& rec, Word keynr) {
    // Picks one of three codes by rank: a search hit (a) beats a DX row (b), and c is the rest. An
    // alarm row in list 3 that is DX but no search hit gets code 7.
    auto mit = [&](Integer a, Integer b, Integer c) {
        return String(1, Zeichen(rec.Suche() == u'J' ? a : rec.DX() == u'J' ? b : c));
    };
    switch (keynr) {
        case 3:
            return rec.Alarm() == u'J' ? mit(6, 7, 2) : String(1, Zeichen(4));
        case 4:
            return mit(8, 9, 5);
        case 1:
        case 2:
        case 6:
        case 7:
        case 8:
        case 9: {
            String f = u" ";
            if (rec.Alarm() == u'J') f = mit(6, 7, 2);
            else if (rec.DX() == u'J') f = String(1, Zeichen(1));
            // The order of these steps is the rank. Option F overrides both the alarm and the DX
            // code, and the next test can still blank the result for rows in list 2 that carry no
            // ANN flag.
            if (rec.Option() == u'F') f = String(1, Zeichen(3));
            if (keynr == 2 && rec.ANN() != u'J') f = u" ";
            return f;
        }
        default:
            return {};
    }
}

// Reverse of the heading text: finds the column code for a caption, ignoring blanks at both ends.
// Only code 6 is compared in translated form, just as it is shown; 0 means no such column.
Integer ClusterCaption2Nr(const String& caption) {
    const String c = Trim(caption);
    for (const TSpalte& s : kSpalten) {
        const String name = s.code == 6 ? Uebersetze(s.caption) : String(s.caption);
        if (c == name) return s.code;
    }
    return 0;
}

// The 200 bytes hold a table of 10 keys by 10 columns with two bytes per value, low byte first.
// Both indexes count from 1, and anything outside 1 to 10 reads as 0.
Integer ClusterSpaltenWert(const std::array<Byte, 200>& t, Integer key, Integer spalte) {
    if (key < 1 || key > 10 || spalte < 1 || spalte > 10) return 0;
    // Key 2, column 3 gives (1 * 10 + 2) * 2 = 24, so the value lies in bytes 24 and 25.
    const std::size_t o = std::size_t(((key - 1) * 10 + (spalte - 1)) * 2);
    // The step through int16_t restores the sign: bytes FF FF read as -1, not 65535.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(t[o] | (t[o + 1] << 8)));
}

// Counterpart of ClusterSpaltenWert with the same layout. An index outside 1 to 10 leaves the
// table untouched, and wert has to lie within -32768 to 32767 to be read back unchanged.
void SetzeClusterSpaltenWert(std::array<Byte, 200>& t, Integer key, Integer spalte, Integer wert) {
    if (key < 1 || key > 10 || spalte < 1 || spalte > 10) return;
    const std::size_t o = std::size_t(((key - 1) * 10 + (spalte - 1)) * 2);
    const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(wert));
    t[o] = static_cast<Byte>(v & 0xFF);
    t[o + 1] = static_cast<Byte>(v >> 8);
}

// =============================================================================================
// Row painter of the data list

void TClusterZeilenmaler::Binde(TqkBrow* b, std::function<void(TqkPaintDBCtrlGrid*, Integer)> maler) {
    // Binds only to a data list that has a grid and does not offer IqkDBListeCtrlDienste. In any
    // other case the object stays unbound and its destructor does nothing.
    auto* dl = b ? dynamic_cast<TqkBrowDBListe*>(b->BrowDBListeCtrl.get()) : nullptr;
    if (!dl || !dl->Grid || dynamic_cast<IqkDBListeCtrlDienste*>(dl)) return;
    brow_ = b;
    // The earlier handler is kept twice: here for the destructor to put back, and inside the new
    // handler for the other layouts. Bind once per object, as a second call would save the first
    // binding as the earlier handler.
    alt_ = dl->Grid->OnPaintPanel;
    gebunden_ = true;
    // The layout is checked at each paint, so switching the layout needs no new binding. The
    // handler holds plain pointers to browser and list, which must outlive it.
    dl->Grid->OnPaintPanel = [b, dl, maler = std::move(maler), alt = alt_](TDBCtrlGrid* g, Integer i) {
        if (b->brLayout == ebrLayoutListe1) maler(dl->Grid, i);
        else if (alt) alt(g, i);
    };
}

TClusterZeilenmaler::~TClusterZeilenmaler() {
    // The browser has to be alive at this point, because the list is looked up through it again.
    if (!gebunden_ || !brow_) return;
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow_->BrowDBListeCtrl.get()); dl && dl->Grid) dl->Grid->OnPaintPanel = alt_;
}

// =============================================================================================
// Controller

TClusterBrowCtrl::TClusterBrowCtrl(TqkBrow* b, Integer browID, bool Uebernahme_, TdbBase* browdbfeld_, Byte welcher,
                                   bool canopencluster, TqkForm* SkalForm_)
    : TDatenBrowCtrl(b, Uebernahme_, browdbfeld_, SkalForm_,
                     oSetups && Setups().getClusterFenster()->SpaltenbreitenAuto ? ebrLayoutListe1 : ebrLayoutLang) {
    Trace(u"TClusterBrowCtrl.Init in");
    // Set before reinit, which reads it to decide on the colours; the draw handler below also
    // chooses its painter by it.
    welcherbrow = welcher;
    ID = browID;
    dbClusterbuildrow = std::make_unique<TdbCluster>(eCluster, eTreiberSQLite);
    dbPrefixbuildrow = std::make_unique<TdbPrefix>(ePrefix);
    const bool autoBreiten = Setups().getClusterFenster()->SpaltenbreitenAuto;
    const enumbrLayoutInhalt t = autoBreiten ? ebrLayoutListe1 : ebrLayoutLang;
    if (browID != 37) brow->brThemaMusterID = eThemaMusterIDCluster;
    if (!Setups().getLayout()->Blinde) brow->InitAnsichtDirekt(brLayoutBit(t), t);
    else brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang), t);
    // This handler and those further down capture this, so the destructor has to take them off
    // again. It is in place before reinit sets up the browser.
    brow->OnCalcFields = [this](TDataSet* d) { DoBrowCalcFields(d); };
    maler_.Binde(brow, [this](TqkPaintDBCtrlGrid* g, Integer i) { BrowOnDrawDBListePanel(g, i); });
    Setups().InitCluster(false, false);
    Byte start = 1;
    reinit(browID, start);
    // Brings the browser into line if its layout after reinit does not match the automatic-width
    // setting.
    if (brow->brLayout == ebrLayoutLang && autoBreiten) brow->ChangebrLayout(ebrLayoutListe1, 0, 0, false);
    else if (brow->brLayout == ebrLayoutListe1 && !autoBreiten) brow->ChangebrLayout(ebrLayoutLang, 0, 0, false);
    brow->OnDrawColumnCell = [this](TObject* s, const TRect& r, Integer c, TColumn* col, TGridDrawState st) {
        if (welcherbrow == 1) BrowOnDrawColumnCellFenster(s, r, c, col, st);
        else BrowOnDrawColumnCellKlein(s, r, c, col, st);
    };
    if (canopencluster && oclusterss && Clusterss().automatisch) Clusterss().openAutomatisch(eDCD_Alle);
    if (brow->imgFootersucheneu) brow->imgFootersucheneu->SetVisible(false);
    if (brow->eFooterSuchFeld) {
        brow->eFooterSuchFeld->SetVisible(false);
        brow->eFooterSuchFeld->SetEnabled(false);
    }
    if (brow->checkboxFooterSuchfeldSQL) brow->checkboxFooterSuchfeldSQL->SetVisible(false);
    brow->MitSuche = false;
    brow->SetSortlistEnabled(false);
    brow->OhneDrag = true;
    if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get())) {
        dl->HeaderDragDrop = [this](TObject* s, THeaderSection* f, THeaderSection* to, bool& allow) {
            HeaderSektionGezogen(s, f, to, allow);
        };
        dl->SpaltenverschiebenErlaubt();
    }
    Trace(u"TClusterBrowCtrl.Init out");
}

TClusterBrowCtrl::~TClusterBrowCtrl() {
    // The browser may live on after the controller, so the handlers that point here are removed
    // before the record objects they use are released. The paint handler is put back by maler_
    // when that member is destroyed, after this body has run.
    if (brow) {
        brow->OnCalcFields = nullptr;
        brow->OnDrawColumnCell = nullptr;
        if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get())) dl->HeaderDragDrop = nullptr;
    }
    dbClusterbuildrow.reset();
    dbPrefixbuildrow.reset();
    dbkFlaggeBuildrow.reset();
    dbClusterDraw.reset();
}

// Without a browser the answer is 1, the monitor list.
Word TClusterBrowCtrl::Key() { return brow ? brow->GetCurrentKeyNr() : 1; }
// Keys 1 and 9 are the two monitor lists; 9 shows the lines of one device.
bool TClusterBrowCtrl::IstMonitor() {
    const Word k = Key();
    return k == 1 || k == 9;
}

// Sets the browser up from scratch. startkey is output only: the value passed in is overwritten
// with 1, or with 8 (the TX list) while channel 1 is connected and current.
void TClusterBrowCtrl::reinit(Integer browid, Byte& startkey) {
    Trace(u"TClusterBrowCtrl.reinit in");
    startkey = 1;
    TKeyStr wert{};
    if (oclusterss && Clusterss().kanal1connected && Clusterss().aktkanal == u'1') {
        startkey = 8;
        // Serves as lower and upper bound alike, which limits the TX list to channel 1. With key 1
        // both bounds stay empty.
        wert = Strings().Str2KeyStr(u"1");
    }
    brow->InitBrowser(browid, browdbFeld, startkey, nullptr, false, wert, wert, true, SkalForm, false, true, true, false);
    brow->brLayoutListe1ItemHeight = 30;
    if (browid != 37) brow->brThemaMusterID = eThemaMusterIDCluster;
    if (welcherbrow != 3 && oLayout) {
        const TColor kopf = LayoutObjekt().ColorSwitch_gc(clBtnFace, u"Panel", u"Hintergrund");
        if (brow->HeadPanel) brow->HeadPanel->SetColor(kopf);
        if (brow->GridUntergrund) brow->GridUntergrund->SetColor(kopf);
        if (brow->FooterPanel && Setups().AktFarbschema() != eFarbschemaKontrastKV7) brow->FooterPanel->SetColor(kopf);
        if (brow->FooterPanel) brow->FooterPanel->SetMuster(ePaintPNone);
    }
    if (brow->GridUntergrund) {
        const enumFarbschema s = Setups().AktFarbschema();
        const bool flach = s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7 || s == eFarbschemaKontrastKV7;
        brow->GridUntergrund->SetMuster(flach ? ePaintPNone : ePaintPSeitenAbgerundetO);
    }
    if (oClusterFkt) brow->SetFDFilter(ClusterFkt().GetBrowFilterBandPlan(), false);
    Trace(u"TClusterBrowCtrl.reinit out");
}

// Computes one column value from the record db. dbPrefix may be null, which costs only the country
// name and the ADIF number; keynr matters for "Format" alone.
String TClusterBrowCtrl::DoBrowGetCalcField(const String& Fieldname, TdbCluster& db, TdbPrefix* dbPrefix, Byte keynr) {
    const ToSetupCluster& sc = *Setups().getCluster();
    if (Fieldname == u"_") {
        if (!sc.Anzeige.TNCTelnet) return {};
        // The source is accepted as a digit character and as a plain number, so '1' and 1 both
        // give "Tel1". DoBrowSortList2Key builds its channel key in the same two forms, depending
        // on the driver.
        switch (db.Cltel()) {
            case u'0':
            case 0:
                return u"TNC";
            case u'1':
            case 1:
                return u"Tel1";
            case u'2':
            case 2:
                return u"Tel2";
            case u'3':
            case 3:
                return u"KVC";
            default:
                return {};
        }
    }
    if (Fieldname == u"Format") return ClusterFormatCode(db, keynr);
    if (Fieldname == u"s") return db.getS();
    if (Fieldname == u"UTC") {
        // DX rows show Zeit; other rows show Zeit2 and stay blank when it is not set.
        if (db.DX() == u'J') return Dates().TimeToTimeString(db.Zeit(), u"hh:mm");
        return db.Zeit2() > 0 ? Dates().TimeToTimeString(db.Zeit2(), u"hh:mm") : String();
    }
    // Everything below exists for DX rows only. The fields above have to be handled before this
    // test, since non-DX rows need them too.
    if (db.DX() != u'J') return {};
    if (Fieldname == u"Beam °") return db.Beam() > 0 ? Trim(Strings().Str(db.Beam(), 3, 1, u',')) : String();
    if (Fieldname == u"DXCC" || Fieldname == u"ADIF") {
        const String dxcc = db.DXCC();
        // gleich tells whether dbPrefix stands on this row's country, so its fields may be read
        // directly. If it does not, the cache lookups by country code step in. An empty code never
        // counts as a match.
        bool gleich = dbPrefix && dbPrefix->Prefix() == dxcc && !dxcc.empty();
        // One-entry cache: the prefix handle moves to the spot's country only when it differs.
        if (dbPrefix && !gleich && !dxcc.empty() && dbPrefix->FindeDXCC(dxcc, true) == 0 && dbPrefix->Prefix() == dxcc)
            gleich = true;
        if (Fieldname == u"ADIF") {
            String a = gleich ? IntToStr(dbPrefix->ADIFNr()) : dbPrefix ? dbPrefix->_FindeADIFNrCache(dxcc) : String();
            return a == u"0" ? String() : a;
        }
        String s = dxcc;
        if (Setups().getClusterFenster()->DXCCname) {
            if (!gleich) {
                const String name = dbPrefix ? dbPrefix->FindeCountryCache(dxcc) : String();
                // When no name is found, the bare country code is shown without a trailing blank.
                if (!name.empty()) s += u" " + name;
            } else if (dxcc == u"JW") {
                s += u" Svalbard / Bear Isl.";
            } else {
                s += u" " + dbPrefix->Country();
            }
        }
        return s;
    }
    if (Fieldname == u"@") {
        String m = oclusterss ? ClusterMember().IstWebMember(db.DXCall()) : String();
        // A single letter gets a blank in front, so it sits in the middle of the three-character
        // column.
        return m.size() == 1 ? u" " + m : m;
    }
    if (Fieldname == u"QRG kHz" || Fieldname == u"Bemerkung" || Fieldname == u"DX de") {
        const TClusterZeilenTeile t = ClusterZeileZerlegen(db.getS());
        if (Fieldname == u"QRG kHz") {
            String q = t.Digits;
            // Only text that is a number throughout is brought to one decimal; otherwise the
            // digits are shown as the line had them.
            if (Zahl(q)) {
                const double d = ZuDouble(q);
                if (!std::isnan(d)) q = Trim(Strings().Str(d, 8, 1, u','));
            }
            return q;
        }
        if (Fieldname == u"DX de") {
            String s = t.Spotter;
            if (!db.DeLoc().empty()) s += u" -" + db.DeLoc();
            return s;
        }
        String r = t.Remark;
        if (t.Spotter == u"VUZAZUV") r += u" " + db.Loc();
        const ToSetupClusterAlarm& a = sc.Alarm;
        // The reason text goes behind the remark and takes precedence. Only with that switch off
        // can the new-country mark appear, and then it goes in front.
        if (a.alarmUrsache) {
            r = Trim(r) + u" " + db.GetAlarmUrsache();
        } else if ((a.stat_nichtbandmodebestaetigt || a.stat_nichtbandmodegearbeitet || a.stat_nichtbandbestaetigt ||
                    a.stat_nichtbandgearbeitet) &&
                   db.AlarmWo() == 30) {
            r = u"(KV:DXCC neu) " + r;
        }
        return r;
    }
    return {};
}

// Fills the calculated fields of the dataset's current row. The monitor lists 1 and 9 have none,
// and a field the dataset lacks is skipped.
void TClusterBrowCtrl::DoBrowCalcFields(TDataSet* DataSet) {
    if (!DataSet || !dbClusterbuildrow) return;
    try {
        // Must stay alive while the fields are computed, because db reads this dataset's row
        // through it.
        TdbZeilenLink link(*dbClusterbuildrow, DataSet);
        TdbCluster& db = *dbClusterbuildrow;
        auto setze = [&](const char16_t* name) {
            if (TField* f = ClusterFeld(*DataSet, name)) f->SetAsString(DoBrowGetCalcField(name, db, dbPrefixbuildrow.get(), 0));
        };
        const Word k = Key();
        const bool quelle = Setups().getCluster()->Anzeige.TNCTelnet;
        if (k == 3 || k == 4) {
            if (db.DX() == u'J') {
                for (const char16_t* n : {u"QRG kHz", u"Beam °", u"@", u"Bemerkung", u"UTC", u"DX de", u"DXCC"}) setze(n);
            } else {
                // A row in list 3 or 4 that is not DX has no other column to fill, as
                // DoBrowGetCalcField would return empty text for the rest.
                setze(u"UTC");
            }
            if (quelle) setze(u"_");
        } else if (k == 2 || k == 6 || k == 7 || k == 8) {
            if (quelle) setze(u"_");
        }
    } catch (const std::exception&) {
        // A row whose values cannot be read keeps the values set so far; the list goes on.
        ProtokolliereAusnahme(u"TClusterBrowCtrl.DoBrowCalcFields");
    }
}

// Builds the row as one string of cells separated by semicolons, with the format code in front.
// RR.Row is left as it was when the record cannot be loaded or the key has no list.
void TClusterBrowCtrl::DoBrowBuildRow(RowRec& RR) {
    if (!dbClusterbuildrow) return;
    TdbCluster& db = *dbClusterbuildrow;
    TDataSet* ds = brow->getBrowTyp() == eBrowTypDBliste ? brow->GetDataSet() : nullptr;
    TdbZeilenLink link(db, ds);
    // In the data list the values come from the current dataset row; if that link is not active,
    // the record is loaded by its reference.
    if (!link.an() && !db.reloadRef(RR.Ref)) return;
    const Word k = Key();
    String S = DoBrowGetCalcField(u"_", db, dbPrefixbuildrow.get(), Byte(k));
    // The source becomes a cell of its own, and DoBrowSetHeaderFooter adds a matching empty
    // heading. The monitor rows leave it out, and so does their heading.
    if (!S.empty()) S += u";";
    const String F = ClusterFormatCode(db, k);
    String row;
    if (k == 1 || k == 9) {
        row = F + u" " + db.getS();
    } else if (k == 2 || k == 6 || k == 7 || k == 8) {
        row = F + S + u" " + db.getS();
    } else if (k == 3 || k == 4) {
        if (db.DX() == u'J') {
            auto wert = [&](Integer code) -> String {
                switch (code) {
                    case 1: return UpperCase(db.DXCall());
                    case 2: return DoBrowGetCalcField(u"QRG kHz", db, dbPrefixbuildrow.get(), 0);
                    case 3: return DoBrowGetCalcField(u"DXCC", db, dbPrefixbuildrow.get(), 0);
                    case 4: return DoBrowGetCalcField(u"Beam °", db, dbPrefixbuildrow.get(), 0);
                    case 5: return DoBrowGetCalcField(u"@", db, dbPrefixbuildrow.get(), 0);
                    case 6: return DoBrowGetCalcField(u"Bemerkung", db, dbPrefixbuildrow.get(), 0);
                    case 7: return DoBrowGetCalcField(u"UTC", db, dbPrefixbuildrow.get(), 0);
                    case 8: return DoBrowGetCalcField(u"DX de", db, dbPrefixbuildrow.get(), 0);
                    default: return {};
                }
            };
            // The cells follow the header's column order; the fixed order without one.
            const String codes = SpaltenCodes();
            // The first cell follows directly on the format code and the source. With the setting
            // "173" a row reads Call;UTC;DXCC; behind them, each configured cell closing with a
            // semicolon.
            row = F + S;
            if (codes.empty()) {
                for (Integer c = 1; c <= 8; ++c) row += wert(c) + (c < 8 ? u";" : u"");
            } else {
                for (Char ch : codes)
                    if (ch >= u'1' && ch <= u'8') row += wert(ch - u'0') + u";";
            }
        } else {
            // Five empty cells push the raw line into the sixth place, Bemerkung in the fixed
            // order, and the time into the seventh, UTC.
            row = F + S + u";;;;;" + db.getS() + u";" + DoBrowGetCalcField(u"UTC", db, dbPrefixbuildrow.get(), 0) + u";";
        }
    } else {
        return;
    }
    RR.Row = StringToAnsi(row);
}

// Heading text brought to the column's width: for code 1 that is 15 characters in the main window
// and 10 in a pane. An unknown code gives empty text.
String TClusterBrowCtrl::HeaderText(Integer code, bool haupt) const {
    for (const TSpalte& s : kSpalten)
        if (s.code == code) {
            const String t = s.code == 6 ? Uebersetze(s.kopf) : String(s.kopf);
            return Strings().PadCut(t, haupt ? s.haupt : s.pane, true);
        }
    return {};
}

// Sets heading, footer, font and colour for the current key. haupt selects the wide columns and
// also allows font size and row height to change; in a pane both stay as they are.
void TClusterBrowCtrl::DoBrowSetHeaderFooter(bool haupt, enumDCD geraet) {
    Trace(u"TClusterBrowCtrl.DoBrowSetHeaderFooter in");
    // Kept even when the browser is not ready and the method leaves early.
    aktgeraet = geraet;
    if (!brow || !brow->PBrowser || !brow->PBrowser->UsedDriver) {
        Trace(u"TClusterBrowCtrl.DoBrowSetHeaderFooter out");
        return;
    }
    const auto& St = Strings();
    String footer, header = u".       ";
    auto titel = [&](const String& s) { return St.PadCut(s, 200, true); };
    const Word k = Key();
    switch (k) {
        case 1: header = titel(u"  Monitor"); break;
        case 2: header = titel(u"  ANN,WWV,Talk"); break;
        case 6: header = titel(u"  Spy"); break;
        case 7: header = titel(u"  " + Uebersetze(u"Suchergebnis")); break;
        case 8: header = titel(u"  TX"); break;
        case 9:
            switch (geraet) {
                case eDCD_TNC: header = titel(u"  TNC-Monitor"); break;
                case eDCD_Telnet1: header = titel(u"  Telnet1-Monitor"); break;
                case eDCD_Telnet2: header = titel(u"  Telnet2-Monitor"); break;
                case eDCD_ClusterCloud: header = titel(u"  Korvane-Cloud"); break;
                default: header = titel(u"  Monitor"); break;
            }
            break;
        case 3:
        case 4: {
            const String codes = SpaltenCodes();
            // The default text must go before the columns are appended. Their order has to match
            // the cells DoBrowBuildRow writes, so both walk through the same codes.
            header.clear();
            if (!codes.empty()) {
                for (Char ch : codes)
                    if (ch >= u'1' && ch <= u'8') header += HeaderText(ch - u'0', haupt) + u";";
            } else {
                for (Integer c = 1; c <= 7; ++c) header += HeaderText(c, haupt) + u";";
                // The last column is padded to 200 characters so that it takes the rest of the
                // line, like the single headings made by titel.
                header += St.PadCut(u"DX de", 200, true);
            }
            footer = k == 3 ? u"  DX " : u"  Alarm";
            if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get())) {
                // Clearing first keeps columns of an earlier, longer setting from staying behind.
                // Entries are filled from index 1 up to 100; index 0 keeps its default.
                dl->DBListeFelder.fill(TBrowDBListeFelderRec{});
                Integer i = 1;
                auto eintrag = [&](Integer code, bool konfiguriert) {
                    if (i > 100) return;
                    // The slot is used up before the code is checked, so a character outside 1 to
                    // 8 leaves an empty entry and the ones after it keep their position in the
                    // setting.
                    TBrowDBListeFelderRec& r = dl->DBListeFelder[std::size_t(i++)];
                    if (code < 1 || code > 8) return;
                    r.globcindex = code;
                    r.OptAnzeigeName = code == 5 ? String(konfiguriert ? u"L/E" : u"@")
                                       : code == 6 ? Uebersetze(u"Bemerkung")
                                                   : String(kSpalten[code - 1].caption);
                };
                if (!codes.empty())
                    for (Char ch : codes) eintrag(ch >= u'1' && ch <= u'8' ? ch - u'0' : 0, true);
                else
                    for (Integer c = 1; c <= 8; ++c) eintrag(c, false);
            }
            break;
        }
        default: break;
    }
    const ToSetupCluster& sc = *Setups().getCluster();
    // Makes room for the source cell that DoBrowBuildRow puts in front of the rows; the lists 1
    // and 9 show no source.
    if (sc.Anzeige.TNCTelnet && k != 1 && k != 9) header = u"    ;" + header;
    header = u" " + header;
    if (oclusterss && Clusterss().angehalten) footer += u"  (" + Uebersetze(u"angehalten") + u")";

    const ToSetupClusterFarben& f = sc.Farben;
    String name;
    Integer size = 0;
    TColor farbe = 0;
    if (k == 1 || k == 9) name = f.FontMonitorName, size = f.FontMonitorSize, farbe = f.FarbeMonitor_gc;
    else if (k == 3) name = f.FontDXName, size = f.FontDXSize, farbe = f.FarbeSonst_gc;
    else if (k == 4) name = f.FontAlarmName, size = f.FontAlarmSize, farbe = f.FarbeAlarm_gc;
    else name = f.FontANNName, size = f.FontANNSize, farbe = f.FarbeSonst_gc;
    for (TFont* font : {brow->GridAnzeigeFont(), brow->DatenListeFont()})
        if (font && !name.empty()) {
            font->SetName(name);
            // An empty font name leaves the font untouched altogether, including its size. The
            // size is scaled to the form first and then by the font factor.
            if (haupt && size > 0 && SkalForm)
                font->SetSize(Integer(std::lround(SkalForm->Wert2ScreenX(size, true, eFontFaktorNo) * Setups().GetFontSkalFaktor())));
        }
    if (TControl* c = brow->GetDBControl()) {
        // Keeps the three colour bytes and drops the top byte, which in a TColor can mark special
        // values.
        if (auto* w = dynamic_cast<TWinControl*>(c)) w->SetColor(farbe & 0xFFFFFF);
    }
    if (haupt && brow->brLayout == ebrLayoutListe1) {
        const double fk = Setups().GetFontSkalFaktor();
        // Passes the inverse of the factor applied to the font: 1.25 becomes 0.8. A factor of zero
        // or less counts as 1, which avoids the division.
        brow->GridSetDefaultRowHeightalt(0, fk > 0 ? 1.0 / fk : 1.0);
    }
    brow->SetHeaderFooter(header, footer, TCol2key{}, TbrFormat{},
                          u"Call:DXCall;Monitor:s;TNC-Monitor:s;Telnet1-Monitor:s;Telnet2-Monitor:s;Korvane-Cloud:s;WSJT-X:s;"
                          u"Digital2:s;Digital3:s;Digital4:s;Digital5:s;ANN,WWV,Talk:s;Spy:s;Suchergebnis:s;TX:s;");
    Trace(u"TClusterBrowCtrl.DoBrowSetHeaderFooter out");
}

void TClusterBrowCtrl::DoBrowInitSortList() {
    // The position of an entry is what DoBrowSortList2Key receives and ClusterBrowSortClick
    // switches on. Adding or moving an entry means changing both.
    brow->Sortlistitemsclear();
    for (const String& s : {String(u"Monitor"), String(u"TX"), String(u"DX"), String(u"Alarm"), String(u"ANN, WWV, Talk"),
                            String(u"Spy"), Uebersetze(u"Suchergebnis"), String(u"CL/TEL")})
        brow->SortlistItemsadd(s, u"");
}

// Turns a sort list position into a key number and fills the key bounds for it. Unless the CL/TEL
// list is chosen with its action allowed, the browser's own key is put back before returning, so
// the caller has to apply the returned one.
Integer TClusterBrowCtrl::DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey, enumDCD eDCD) {
    const Word k0 = Key();
    // In the order of the sort list: position 2 (DX) gives key 3, position 7 (CL/TEL) gives key 9.
    // A position outside 0 to 7 falls back to the monitor, key 1.
    static constexpr Word kKeys[8] = {1, 8, 3, 4, 2, 6, 7, 9};
    const Word K = i >= 0 && i < 8 ? kKeys[i] : 1;
    Tclusterss* l = oclusterss;
    struct TSperre {
        Tclusterss* l;
        bool alt;
        explicit TSperre(Tclusterss* l_) : l(l_), alt(l_ && l_->ClusterSperre) {
            if (l) l->ClusterSperre = true;
        }
        // Runs on each way out, exceptions included, so the lock cannot stay set after this
        // method.
        ~TSperre() {
            if (l) l->ClusterSperre = false;
        }
    } sperre(l);
    brow->SetKeyNr(K, false);
    Char C = u'0';
    // These lists are picked by a flag that is 'J' when set, hence the lower bound. The keys 8 and
    // 9 go by channel and set both bounds.
    if (K == 2 || K == 3 || K == 4 || K == 6 || K == 7) LKey = Strings().Str2KeyStr(u"J");
    if (K == 8) {
        LKey = HKey = Strings().Str2KeyStr(u"1");
        C = u'1';
    }
    if (K == 9) {
        const Integer nr = DCDNr(eDCD);
        // SQLite tables hold the device as a digit character, the other drivers as the bare
        // number: device 2 is '2' or the value 2.
        const Char c = brow->getBrowTreiberTyp() == eTreiberSQLite ? Char(u'0' + nr) : Char(nr);
        LKey = HKey = Strings().Str2KeyStr(String(1, c));
    }
    if (l) {
        l->NoMonitorverlangt = false;
        if (eDCD == eDCD_TNC) {
            // Choosing TX on the TNC asks for no monitor and selects channel 1; any other list
            // turns the monitor on again. OhneBefehle holds back the commands, but the wish is
            // still noted in NoMonitorverlangt.
            if (K == 8) {
                l->NoMonitorverlangt = true;
                if (!l->OhneBefehle) {
                    l->schreibe("\x1bM N", false, false, eDCD_TNC);
                    l->schreibe(AnsiString("\x1bs ") + char(C), false, false, eDCD_TNC);
                }
            } else if (!l->OhneBefehle) {
                l->schreibe("\x1bM UISC", false, false, eDCD_TNC);
            }
        }
        // A connected channel 1 keeps the requested channel as it is.
        if (!l->kanal1connected) l->aktkanalverlangt = C;
    }
    if (!brow->SortList2KeyOhneAction) {
        TdbCluster t(eCluster, eTreiberSQLite);
        t.Letzte(K, eDBLimit1);
    }
    if (!(K == 9 && !brow->SortList2KeyOhneAction)) brow->SetKeyNr(k0, false);
    return K;
}

// One letter for the current list. The monitor lists and Spy (key 6) have none of their own and
// share 'M'.
Char TClusterBrowCtrl::AktFenster() {
    switch (Key()) {
        case 2: return u'W';
        case 3: return u'D';
        case 4: return u'A';
        case 7: return u'S';
        case 8: return u'T';
        default: return u'M';
    }
}

// sortindex is the position in the sort list, not the key number: 2 means DX here, while the key
// of that list is 3.
void TClusterBrowCtrl::ClusterBrowSortClick(Byte sortindex, bool haupt) {
    const String ja = haupt ? u"ja" : u"nein";
    Trace(u"TClusterBrowCtrl.ClusterBrowSortClick in " + IntToStr(sortindex) + u" " + ja);
    // Comes first, so that the font below is applied to the newly chosen list.
    brow->ResetBrow(sortindex, 0, u"", u"", true, true, eBrowRefExakt);
    Trace(u"TClusterBrowCtrl.ClusterBrowSortClick 1 in " + IntToStr(sortindex) + u" " + ja);
    if (Setups().AktFarbschema() != eFarbschemaKV2) {
        const ToSetupClusterFarben& f = Setups().getCluster()->Farben;
        String name;
        Integer size = 0;
        // Positions 0 and 7 are the two monitor lists. TX, Spy and the search result share the
        // font of the ANN list, as they do in DoBrowSetHeaderFooter.
        switch (sortindex) {
            case 0:
            case 7: name = f.FontMonitorName, size = f.FontMonitorSize; break;
            case 2: name = f.FontDXName, size = f.FontDXSize; break;
            case 3: name = f.FontAlarmName, size = f.FontAlarmSize; break;
            default: name = f.FontANNName, size = f.FontANNSize; break;
        }
        Trace(u"TClusterBrowCtrl.ClusterBrowSortClick 2 in " + IntToStr(sortindex) + u" " + ja);
        // A pane passes size 0 and sets only the font name.
        brow->GridSetFontSettingsX(name, haupt ? size : 0, TFontStyles{});
        brow->Wechsle_Sortierung(true);
        Trace(u"TClusterBrowCtrl.ClusterBrowSortClick 3 in " + IntToStr(sortindex) + u" " + ja);
    }
    Trace(u"TClusterBrowCtrl.ClusterBrowSortClick 4 in " + IntToStr(sortindex) + u" " + ja);
    if (oclusterss) Clusterss().MeldeAktualisierung();
    Trace(u"TClusterBrowCtrl.ClusterBrowSortClick out");
}

void TClusterBrowCtrl::Senden(bool Cmd, enumDCD eDCD) {
    ClusterFensterDialoge().TextOderMacroSenden(Key(), Cmd, eDCD, true);
}

void TClusterBrowCtrl::Setup() {
    Trace(u"TClusterBrowCtrl.Setup in");
    ::ShowClusterSetup(setupindex, false);
    const auto& v = Setups().getLayout()->spalten.ClusterGrossSpaltenVollbild;
    bool alleNull = true;
    // One width other than zero is enough to keep the present columns. With all at zero, the
    // remembered header is dropped before the list is set up again.
    for (Byte b : v) alleNull = alleNull && b == 0;
    if (alleNull) {
        if (auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get())) dl->altFDHeader.clear();
        brow->Wechsle_Sortierung(true);
    }
    Trace(u"TClusterBrowCtrl.Setup out");
}

void TClusterBrowCtrl::Stop() {
    // The state has to change before the list is refreshed, because the footer text for a halted
    // list is taken from it. Start keeps the same order.
    if (oclusterss) Clusterss().anhalten(true);
    brow->Wechsle_Sortierung(true);
}

void TClusterBrowCtrl::Start() {
    if (oclusterss) Clusterss().anhalten(false);
    brow->Wechsle_Sortierung(true);
}

// Empties the current list after a question. What that means depends on the key: 1 and 9 clear the
// whole table, 7 deletes the records, and 2, 3, 4, 6 and 8 only take the mark off, so those
// records remain in the monitor.
void TClusterBrowCtrl::Loeschen() {
    Trace(u"TClusterBrowCtrl.Loeschen in");
    if (!brow->iAktueller()) {
        Trace(u"TClusterBrowCtrl.Loeschen out");
        return;
    }
    const Word k = Key();
    const char16_t* frage = nullptr;
    switch (k) {
        case 1:
        case 9: frage = u"Alle Fenster leeren ?"; break;
        case 2: frage = u"ANN/WWV/Talk-Fenster leeren ?"; break;
        case 3: frage = u"DX-Fenster leeren ?"; break;
        case 4: frage = u"Alarm-Fenster leeren ?"; break;
        case 6: frage = u"Alle Spion-Datensätze löschen ?"; break;
        case 7: frage = u"Alle Datensätze im Fenster löschen ?"; break;
        case 8: frage = u"TX-Fenster leeren ?"; break;
        default: break;
    }
    // A key without a question text skips the dialog and then matches no case below, so nothing is
    // removed.
    if (frage && !Messages().qkJaNeinFrage(Uebersetze(u"Leeren"), Uebersetze(u"Sicherheitsabfrage"), Uebersetze(frage), true)) {
        Trace(u"TClusterBrowCtrl.Loeschen out");
        return;
    }
    TdbCluster t(eCluster, eTreiberSQLite);
    const ToSetupClusterAnzeige& a = Setups().getCluster()->Anzeige;
    const bool offen = oclusterss && Clusterss().isopen(eDCD_Alle);
    // Each loop ends at the first record found that no longer carries its flag.
    auto jeFlag = [&](const std::function<bool()>& finde, const std::function<bool()>& hatFlag,
                      const std::function<void()>& aendere) {
        // Each round searches anew instead of stepping on, since a changed record no longer
        // belongs to the searched flag. A search may also land on a neighbouring record, hence the
        // second test.
        while (finde() && hatFlag()) {
            aendere();
            // A record that could not be saved would be found again in the next round, and the
            // loop would never end.
            if (!t.Change()) break;
        }
    };
    switch (k) {
        case 1:
        case 9:
            t.LeereTabelle(false);
            if (oClusterKlein) ClusterKlein().LoescheClusterKlein(offen);
            break;
        case 2:
            jeFlag([&] { return t.SearchANN(u'J', eDBLimit1, {}); }, [&] { return t.ANN() == u'J'; }, [&] { t.SetANN(0); });
            break;
        case 3:
            jeFlag([&] { return t.SearchDX(u'J', eDBLimit1, {}); }, [&] { return t.DX() == u'J'; }, [&] {
                // The alarm flag goes along with the DX flag, so these rows vanish from the alarm
                // list as well.
                t.SetDX(0);
                t.SetAlarm(0);
            });
            if (a.LEKleinDX && oClusterKlein) ClusterKlein().LoescheClusterKlein(offen);
            break;
        case 4:
            jeFlag([&] { return t.SearchAlarm(u'J', eDBLimit1, {}); }, [&] { return t.Alarm() == u'J'; },
                   [&] { t.SetAlarm(0); });
            if (a.LEKleinAlarm && oClusterKlein) ClusterKlein().LoescheClusterKlein(offen);
            break;
        case 6:
            jeFlag([&] { return t.SearchSuche(u'J', eDBLimit1, {}); }, [&] { return t.Suche() == u'J'; },
                   [&] { t.SetSuche(0); });
            break;
        case 7:
            // These records are deleted, not just unmarked. A failed deletion ends the loop, as
            // the same record would come up again.
            while (t.SearchSuchergebnis(u'J', eDBLimit1) && t.Suchergebnis() == u'J')
                if (!t.Loesche()) break;
            break;
        case 8: {
            // Lines of channel 0 are the TX list's own rest: setting them to channel 0 again would
            // never end the loop.
            const Char c = oclusterss ? Clusterss().aktkanalverlangt : u'0';
            if (c != u'0')
                jeFlag([&] { return t.SearchKanal(c, eDBLimit1); }, [&] { return t.Kanal() == c; },
                       [&] { t.SetKanal(u'0'); });
            break;
        }
        default: break;
    }
    // Refreshes the view at the record the loop last worked on.
    brow->SetAndUpdateBrowser(t.getWorkRefNr(), eBrowRefExakt, true, u"");
    Trace(u"TClusterBrowCtrl.Loeschen out");
}
