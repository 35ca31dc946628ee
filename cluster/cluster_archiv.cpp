/*
 * Shows the spot archive in a list window with search, printing, deletion and statistics, for DX
 * spots or, with wwv_ set, for WWV messages. The window controller creates the table object and
 * the data functions, and its browser controller turns records into rows, headings and search
 * filters. Much depends on the browser's current key: in the DX list 1 is the date, 2 the call, 3
 * the DXCC, 4 the IOTA and 5 the search result, laid out like 2. Row text, heading, sort list and
 * print range each branch on that key and have to be changed together.
 */
#include "cluster/cluster_archiv.h"

#include "cluster/cluster_brow.h"
#include "cluster/cluster_fenster_rollen.h"
#include "cluster/cluster_link.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/db_zeilen_link.h"
#include "tables/projects/project_list.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"
#include "ui/lists/such_regel_manager.h"
#include "ui/menus/tools_fkt.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

TClusterDXFkt* oClusterDXFkt = nullptr;
TClusterWWVFkt* oClusterWWVFkt = nullptr;
TClusterDXFkt& ClusterDXFkt() { return Gestartet(oClusterDXFkt, "TClusterDXFkt"); }
TClusterWWVFkt& ClusterWWVFkt() { return Gestartet(oClusterWWVFkt, "TClusterWWVFkt"); }

namespace {

// Takes out the bell character (code 7), which cluster text may carry and a list cannot show. It
// works on a copy, so the record keeps its text.
String OhneBEL(String s) {
    s.erase(std::remove(s.begin(), s.end(), Char(7)), s.end());
    return s;
}

// Holds the cluster input lock for as long as it lives (incoming lines wait meanwhile).
class TClusterSperre {
public:
    TClusterSperre() {
        // The lock is a flag and not a counter: the first instance to end releases it, so two of
        // them must not be nested. The link is tested here and in the destructor because it may
        // not exist.
        if (oclusterss) oclusterss->ClusterSperre = true;
    }
    ~TClusterSperre() {
        if (oclusterss) oclusterss->ClusterSperre = false;
    }
    // A copy would release the lock in its own destructor while the first holder still needs it.
    TClusterSperre(const TClusterSperre&) = delete;
    TClusterSperre& operator=(const TClusterSperre&) = delete;
};

// Null as long as there is no project list, so callers pass on a pointer that may be null.
TdbProject* AktLogbuch() { return oProjecte ? Projecte().getAktProject() : nullptr; }

}  // namespace

// =============================================================================================
// Range

TZDVonBisDXCluster::TZDVonBisDXCluster(TqkBrow* b, TdbProject* p, TdbBase* o, const String& header, bool wwv)
    : TZDVonBisAlle(b, p, o, header), wwv_(wwv) {
    // The range question follows the key the list is sorted by. Without a browser the key is 0,
    // which matches no case below and leaves Initialisiert false.
    const Word k = b ? b->GetCurrentKeyNr() : 0;
    DatName = wwv ? u"WWVSPOT" : u"DXSPOT";
    SaveKeyNr = 1;
    VonSprung = true;
    BisAbbruch = true;
    keinExport = false;
    Initialisiert = true;
    auto setze = [&](const char16_t* frage, Integer laenge, enumVonBis typ) {
        FrageName = Uebersetze(frage);
        Laenge = laenge;
        VBTyp = typ;
    };
    // A DX list on key 4 asks for an IOTA of up to 8 characters, and key 5, the search result,
    // asks for the call as key 2 does. A key without a case clears Initialisiert, and Zeilendruck
    // then prints nothing.
    if (k == 1) setze(u"Datum", 10, eVonBisDate);
    else if (wwv && k == 2) setze(u"Text", 8, eVonBisString);
    else if (!wwv && (k == 2 || k == 5)) setze(u"DXCall", 8, eVonBisString);
    else if (!wwv && k == 3) setze(u"DXCC", 8, eVonBisString);
    else if (!wwv && k == 4) setze(u"IOTA", 8, eVonBisString);
    else Initialisiert = false;
}

// Gives the current record's value for a text range. The cases must name the same field as the
// constructor's question for that key; for the date key the result is empty and GetD supplies the
// value.
String TZDVonBisDXCluster::GetS(Integer) {
    auto* c = dynamic_cast<TdbCluster*>(dbObject);
    if (!c || !Liste) return {};
    const Word k = Liste->GetCurrentKeyNr();
    if (wwv_) return k == 2 ? c->getS() : String();
    switch (k) {
        case 2:
        case 5: return c->DXCall();
        case 3: return c->DXCC();
        case 4: return c->IOTA();
        default: return {};
    }
}

// Counterpart of GetS for the date range: 0 for any key other than 1, or when the record is no
// cluster record.
Integer TZDVonBisDXCluster::GetD(Integer) {
    auto* c = dynamic_cast<TdbCluster*>(dbObject);
    return c && Liste && Liste->GetCurrentKeyNr() == 1 ? c->Datum() : 0;
}

// =============================================================================================
// List controller

TClusterDXBrowCtrl::TClusterDXBrowCtrl(TqkBrow* b, bool Uebernahme_, TdbBase* browdbfeld_, TqkForm* SkalForm_,
                                       enumbrLayoutInhalt ebrLayout, bool wwv)
    : TDatenBrowCtrl(b, Uebernahme_, browdbfeld_, SkalForm_, ebrLayout), wwv_(wwv) {
    // Rows are built with a table object of their own, so drawing the list does not move
    // browdbfeld off its record. It is made before the callbacks below are set, because they read
    // from it.
    dbClusterbuildrow = std::make_unique<TdbCluster>(Art(), eTreiberSQLite);
    brow->brThemaMusterID = wwv ? eThemaMusterIDClusterWWV : eThemaMusterIDClusterDX;
    // With Blinde set the list starts in the long text layout, otherwise in the layout whose rows
    // BrowOnDrawDBListePanel paints.
    if (Setups().getLayout()->Blinde) brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutLang), ebrLayoutLang);
    else brow->InitAnsichtDirekt(brLayoutBit(ebrLayoutListe1), ebrLayoutListe1);
    brow->OhneDrag = true;
    // This callback and the painter's capture this and are set before InitBrowser, so that they
    // are in place when the browser starts to work. The destructor takes OnCalcFields away again.
    brow->OnCalcFields = [this](TDataSet* d) { DoBrowCalcFields(d); };
    maler_.Binde(brow, [this](TqkPaintDBCtrlGrid* g, Integer i) { BrowOnDrawDBListePanel(g, i); });
    ID = wwv ? 26 : 25;
    brow->InitBrowser(ID, browdbfeld_, 1, nullptr, false, TKeyStr{}, TKeyStr{}, true, SkalForm_, false, true, true, false);
    if (KV7Fkt(eKV7FktSuchpanelTop)) {
        String info;
        if (!wwv)
            info = Uebersetze(u"Du kannst hier Datum, Rufzeichen, DXCC oder IOTA der DX-Meldung einzeln oder kombiniert eingeben.") +
                   u"\r\n" + Uebersetze(u"Beispiel 1: ") + u"\"" + Uebersetze(u"Zeige mir alle Spots vom 01.12. aus Italien.") +
                   u"\"\r\n" + Uebersetze(u"Beispiel 2: ") + u"\"DL1ABC 01.12.\"";
        InitSuche(Uebersetze(u"Datum") + u", " + Uebersetze(u"Call"), ID, info, 5, 15);
    }
    // The list is placed on its newest spot once its window has loaded it (TClusterDXListeCtrl::
    // PostCreate): a load here would be replaced by the window's first load at once.
    if (brow->eFooterSuchFeld) brow->eFooterSuchFeld->SetVisible(false);
    if (brow->imgFootersucheneu) brow->imgFootersucheneu->SetVisible(false);
    if (wwv && brow->checkboxFooterSuchfeldSQL) brow->checkboxFooterSuchfeldSQL->SetVisible(false);
}

// Looks up the last record in the order of the current key, which is the newest spot on the date
// key, and puts the list on it. An empty archive goes to the browser as reference 0.
void TClusterDXBrowCtrl::ZeigeNeuesten() {
    if (auto* t = dynamic_cast<TdbCluster*>(browdbFeld); t && t->Letzte(brow->GetCurrentKeyNr(), eDBLimit1))
        brow->SetAndUpdateBrowser(t->getWorkRefNr(), eBrowRefLetzte, true, u"");
    else
        brow->SetAndUpdateBrowser(0, eBrowRefLetzte, true, u"");
}

TClusterDXBrowCtrl::~TClusterDXBrowCtrl() {
    // The callback holds this controller's address; if the browser called it after the destructor,
    // it would run on a destroyed object.
    if (brow) brow->OnCalcFields = nullptr;
}

// The one place that turns a record into column text; calculated fields, text rows and the painted
// list all go through it. An unknown column name gives an empty text. Freq. is the stored value
// times 1000, so 14.025 is shown as 14025 with one decimal.
AnsiString TClusterDXBrowCtrl::DoBrowGetCalcField(const String& f, TdbCluster& db) {
    String s;
    if (f == u"Datum.") s = Dates().DateToDateString(db.Datum(), ShortDatePicture);
    else if (f == u"UTC") s = Dates().TimeToTimeString(db.Zeit(), u"hh:mm");
    else if (f == u"TNC/Telnet") {
        // The source is accepted both as a digit character and as the plain number, so u'1' and 1
        // both show Tel1. Other values leave the column empty.
        switch (db.Cltel()) {
            case u'0': case 0: s = u"TNC"; break;
            case u'1': case 1: s = u"Tel1"; break;
            case u'2': case 2: s = u"Tel2"; break;
            default: break;
        }
    } else if (f == u"Format") s = db.Alarm() == u'J' ? String(1, Char(2)) : String(u" ");
    else if (wwv_) {
        // From here on the WWV list knows just its message text; the DX columns below stay empty
        // for it.
        if (f == u"s") s = OhneBEL(db.getS());
    } else if (f == u"Freq.") s = Strings().PunktStr(db.Freq() * 1000, 9, 1, u'.');
    else if (f == u"DX de") s = db.DeCall();
    else if (f == u"Bemerkung") {
        // A known spotter locator goes in front of the remark: JO31 with the text CQ gives "[de
        // JO31] CQ".
        if (!db.DeLoc().empty()) s = u"[de " + db.DeLoc() + u"] ";
        s = OhneBEL(s + db.getS());
        if (db.DeCall() == u"VUZAZUV" && !db.Loc().empty()) s += u" " + db.Loc();
    }
    return StringToAnsi(s);
}

// Fills the calculated fields of the data set's current record. The link lets dbClusterbuildrow
// read that record for the length of the block, and an exception is logged and shown here instead
// of passing through the data set's event.
void TClusterDXBrowCtrl::DoBrowCalcFields(TDataSet* DataSet) {
    if (!DataSet || !dbClusterbuildrow) return;
    try {
        TdbZeilenLink link(*dbClusterbuildrow, DataSet);
        auto setze = [&](const char16_t* feld, const char16_t* quelle) {
            // A field the data set does not have is skipped, so a layout without that column does
            // no harm.
            if (TField* fld = ClusterFeld(*DataSet, feld)) fld->SetAsString(AnsiToString(DoBrowGetCalcField(quelle, *dbClusterbuildrow)));
        };
        setze(u"TNC/Telnet", u"TNC/Telnet");
        if (wwv_) {
            setze(u"ANN,WWV,Talk", u"s");
        } else {
            for (const char16_t* n : {u"Datum.", u"UTC", u"Freq.", u"Bemerkung", u"DX de"}) setze(n, n);
        }
    } catch (const std::exception& e) {
        ProtokolliereAusnahme(u"TClusterDXBrowCtrl.DoBrowCalcFields");
        Messages().qkFehler(ToDatCluster::GetDatName(Art()) + u" " + Utf8ToString(e.what()));
    }
}

// In the database list the record is read through the link. In other browser types there is no
// data set, so the record is loaded by its reference, and if that fails RR.Row stays as it was.
void TClusterDXBrowCtrl::DoBrowBuildRow(RowRec& RR) {
    TdbCluster& db = *dbClusterbuildrow;
    TDataSet* ds = brow->getBrowTyp() == eBrowTypDBliste ? brow->GetDataSet() : nullptr;
    TdbZeilenLink link(db, ds);
    if (!link.an() && !db.reloadRef(RR.Ref)) return;
    auto F = [&](const char16_t* n) { return AnsiToString(DoBrowGetCalcField(n, db)); };
    String s;
    if (wwv_) {
        s = F(u"s");
    } else {
        // The columns must come in the same order as in DoBrowSetHeaderFooter for the same key. On
        // key 4 both begin with IOTA, call, frequency and DXCC.
        switch (brow->GetCurrentKeyNr()) {
            case 1: s = F(u"Datum.") + u";" + F(u"UTC") + u";" + db.DXCall() + u";" + F(u"Freq.") + u";" + db.DXCC() + u";" + F(u"Bemerkung") + u";" + F(u"DX de"); break;
            case 2:
            case 5: s = db.DXCall() + u";" + F(u"Freq.") + u";" + db.DXCC() + u";" + F(u"Bemerkung") + u";" + F(u"UTC") + u";" + F(u"Datum.") + u";" + F(u"DX de"); break;
            case 3: s = db.DXCC() + u";" + db.DXCall() + u";" + F(u"Freq.") + u";" + F(u"Bemerkung") + u";" + F(u"UTC") + u";" + F(u"Datum.") + u";" + F(u"DX de"); break;
            case 4: s = db.IOTA() + u";" + db.DXCall() + u";" + F(u"Freq.") + u";" + db.DXCC() + u";" + F(u"Bemerkung") + u";" + F(u"UTC") + u";" + F(u"Datum.") + u";" + F(u"DX de"); break;
            default: break;
        }
    }
    // The first character is the alarm mark, character 2 for a spot with an alarm and a blank
    // otherwise. It stands directly before the first column without a semicolon, so it adds no
    // column. While printing, a blank replaces it to keep the control character off the paper.
    RR.Row = StringToAnsi((inzeilendruck ? String(u" ") : F(u"Format")) + s + u";" + F(u"TNC/Telnet"));
}

void TClusterDXBrowCtrl::DoBrowSetHeaderFooter() {
    if (!brow || !brow->PBrowser) return;
    const auto& S = Strings();
    const Word k = brow->GetCurrentKeyNr();
    // Index is the column counted from 0, value is the key that belongs to it. On key 1, column 0
    // (date) has key 1, column 2 (call) key 2 and column 4 (DXCC) key 3; columns left at 0 have
    // none. Moving a column means moving its index here.
    TCol2key map{};
    String kopf;
    if (wwv_) {
        if (k == 1 || k == 2) kopf = S.PadCut(u"  ANN,WWV,Talk", 200, true);
        kopf += u";TNC/Telnet";
        brow->SetHeaderFooter(kopf, u"", map, TbrFormat{}, u"");
        return;
    }
    auto sp = [&](const char16_t* c) -> String {
        const String n(c);
        Byte w = 5;
        // The date column is as wide as ShortDatePicture, the same picture DoBrowGetCalcField
        // formats the date with, so the date fits exactly.
        if (n == u"Datum.") w = Byte(String(ShortDatePicture).size());
        else if (n == u"UTC") w = 5;
        else if (n == u"Call" || n == u"DX de") w = 11;
        else if (n == u"Freq.") w = 9;
        else if (n == u"DXCC") w = 5;
        else if (n == u"Bemerkung") w = 30;
        else if (n == u"IOTA") w = 6;
        return S.PadCut(n, w, true);
    };
    auto join = [&](std::initializer_list<const char16_t*> l) {
        String r;
        for (const char16_t* c : l) r += (r.empty() ? String() : String(u";")) + sp(c);
        return r;
    };
    switch (k) {
        case 1: kopf = join({u"Datum.", u"UTC", u"Call", u"Freq.", u"DXCC", u"Bemerkung", u"DX de"}); map[0] = 1, map[2] = 2, map[4] = 3; break;
        case 2:
        case 5: kopf = join({u"Call", u"Freq.", u"DXCC", u"Bemerkung", u"UTC", u"Datum.", u"DX de"}); map[0] = 2, map[2] = 3, map[5] = 1; break;
        case 3: kopf = join({u"DXCC", u"Call", u"Freq.", u"Bemerkung", u"UTC", u"Datum.", u"DX de"}); map[0] = 3, map[1] = 2, map[5] = 1; break;
        case 4: kopf = join({u"IOTA", u"Call", u"Freq.", u"DXCC", u"Bemerkung", u"UTC", u"Datum.", u"DX de"}); map[0] = 4, map[1] = 2, map[3] = 3, map[6] = 1; break;
        default: break;
    }
    brow->SetHeaderFooter(kopf + u";TNC/Telnet", u"", map, TbrFormat{}, u"Call:DXCall");
}

// The order of the entries is fixed by DoBrowSortList2Key, which takes position plus one as the
// key: Datum at 0 is key 1, and Suchergebnis at 4 is key 5 in the DX list. A new entry in the
// middle would shift the keys after it.
void TClusterDXBrowCtrl::DoBrowInitSortList() {
    brow->Sortlistitemsclear();
    if (wwv_) {
        for (const char16_t* c : {u"Datum", u"Suchergebnis"}) brow->SortlistItemsadd(Uebersetze(c), u"");
        return;
    }
    for (const char16_t* c : {u"Datum", u"Call", u"DXCC", u"IOTA", u"Suchergebnis"}) brow->SortlistItemsadd(Uebersetze(c), u"");
}

Integer TClusterDXBrowCtrl::DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) {
    // The search result entry sets both bounds to "J", the mark on found records, so the list
    // shows just those. For the other entries the bounds are cleared.
    if (i == SuchPosition()) LKey = HKey = Strings().Str2KeyStr(u"J");
    else LKey = HKey = TKeyStr{};
    return i + 1;
}

void TClusterDXBrowCtrl::BrowOnDrawDBListeUeberschrift() {
    // The number pairs are the same as in BrowOnDrawDBListePanel, so the headings stand over their
    // columns. The part after a pair names the sort keys, 2-3 for the column that shows call and
    // DXCC together.
    const String a = u" ,4,50;";
    if (wwv_)
        brow->brLayoutListe1Ueberschrift = a + Uebersetze(u"Datum") + u",20,100,1;" + Uebersetze(u"Bemerkung") + u",100,1000;";
    else
        brow->brLayoutListe1Ueberschrift = a + Uebersetze(u"Datum") + u",20,100,1;" + Uebersetze(u"Call") + u",20,100,2-3;" +
                                           Uebersetze(u"Freq") + u",20,100;" + Uebersetze(u"Bemerkung") + u",100,1000;";
}

// Paints one row of the database list. VorbereitungPaintPanel must come first, as it supplies the
// reference, colour, state and rectangle that PaintPanelVorTextout needs; if either returns false,
// no text is drawn.
void TClusterDXBrowCtrl::BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid*, Integer Index) {
    auto* dl = dynamic_cast<TqkBrowDBListe*>(brow->BrowDBListeCtrl.get());
    if (!dl || !dbClusterbuildrow) return;
    Integer aref = -1, t1 = 0, t2 = 0, tm = 0;
    TColor mc = 0;
    TGridDrawState st = 0;
    TRect r{};
    if (!dl->VorbereitungPaintPanel(false, Index, aref, mc, st, r, t1, t2, tm)) return;
    TdbZeilenLink link(*dbClusterbuildrow, brow->GetDataSet());
    if (!dl->PaintPanelVorTextout(aref, st, mc, r, -1, Index)) return;
    TdbCluster& db = *dbClusterbuildrow;
    const Word k = brow->GetCurrentKeyNr();
    auto F = [&](const char16_t* n) { return AnsiToString(DoBrowGetCalcField(n, db)); };
    Integer x = dl->GetTextLinks(4, 50);
    if (wwv_) {
        dl->DoText(F(u"Datum."), x, 20, 100, k == 1, false, true, 0, false, false);
        dl->DoText(F(u"s"), x, 100, 1000, false, false, true, 0, false, false);
        return;
    }
    // Columns are drawn in the heading's order. The comparisons with k mark the text that belongs
    // to the current sort key, with separate flags for call and DXCC in their shared column.
    dl->DoText2(F(u"Datum."), F(u"UTC"), x, 20, 100, k == 1, false, false, clBlack);
    dl->DoText2(db.DXCall(), db.DXCC(), x, 20, 100, k == 2, k == 3, false, clBlack);
    dl->DoText(F(u"Freq."), x, 20, 100, false, false, true, 0, false, false);
    dl->DoText2(F(u"DX de"), F(u"Bemerkung"), x, 100, 1000, false, false, false, clBlack);
}

// Builds the filter from the search text and reloads the list. With an empty search text the
// filter stays empty and the limit 0, which takes an earlier search back.
void TClusterDXBrowCtrl::DoOnBtnSuchePrim(TqkSuchRegelManager& R, bool nur) {
    String filter;
    Integer limit = 0;
    if (!R.GetSuchbegriff().empty()) {
        R.ResetFelder();
        const Word k = brow->GetCurrentKeyNr();
        auto test = [](Integer n) { return static_cast<enumStrTest>(n); };
        if (wwv_) {
            R.AddFeld(0, u"Datum", eMatchGleich, test(16), false, u"", false);
            filter = R.execute(u"Cluster,Clustermeldung,Meldung", limit, brow->GetFDFilter());
        } else {
            struct TFeld {
                Word key;
                const char16_t* name;
                enumMatchOperator op;
                Integer test;
            };
            // Each entry ties a key to the field searched for it and the way it is compared: the
            // date must be equal, the other three need only begin with the search text.
            static constexpr TFeld kFelder[4] = {{1, u"Datum", eMatchGleich, 16},
                                                 {2, u"DXCall", eMatchBeginntMit, 6},
                                                 {3, u"DXCC", eMatchBeginntMit, 18},
                                                 {4, u"IOTA", eMatchBeginntMit, 53}};
            // With nur set, just the field of the current key is searched, on key 3 the DXCC.
            // Otherwise all four are added and the current key's field is flagged.
            for (const TFeld& f : kFelder)
                if (!nur || f.key == k) R.AddFeld(0, f.name, f.op, test(f.test), !nur && f.key == k, u"", false);
            filter = R.execute(u"Cluster,Clustermeldung,Meldung,Meldungen,Clustermeldungen,DX-Meldung,DXMeldung,DX-Meldungem,"
                               u"DXMeldungen,Spot,Spots,DX-Spot,DXSpot,DX-Spots,DXSpots",
                               limit, brow->GetFDFilter());
        }
    }
    // The bounds are cleared first, since those left by the search result entry would still limit
    // the list to marked records. The reload comes last, when bounds, filter and limit are all in
    // place.
    brow->SetLowHighKey(TKeyStr{}, TKeyStr{});
    brow->SetFDFilter(filter, false);
    brow->SetFDLimit(limit);
    brow->SetAndUpdateBrowser(0, eBrowRefNone, true, R.GetSuchbegriff());
}

// After a successful search the list switches to the search result entry of the sort list; after a
// cancelled one it stays as it is.
void TClusterDXBrowCtrl::NachSuche(bool ok, Integer) {
    if (ok) brow->ResetBrow(Byte(SuchPosition()), 0, u"", u"", true, true, eBrowRefExakt);
}

// Lets the user replace the selection by all found records, but only while the list stands on the
// search result key. On another key, or if the user declines, the base class's answer and list
// hold. Nothing is deleted here.
bool TClusterDXBrowCtrl::VorLoeschen(TStrings& TS) {
    bool r = TDatenBrowCtrl::VorLoeschen(TS);
    const Word k = brow->GetCurrentKeyNr();
    if (k != Word(SuchPosition() + 1)) return r;
    if (!Messages().qkJaNeinFrage(Uebersetze(u"DX-Spot-Archiv"), Uebersetze(u"Löschen"),
                                  Uebersetze(u"alle gefundenen Datensätze löschen?"), false))
        return r;
    TS.Clear();
    TdbCluster t(Art(), eTreiberSQLite);
    // Starts at the first record marked "J" and goes on in that order until the mark changes or
    // the records end. The IndexOf test keeps a reference from being entered twice.
    for (bool weiter = t.SearchSuchergebnis(u'J', eDBLimitAll); weiter && t.Suchergebnis() == u'J';
         weiter = t.Naechste(false, true)) {
        const String ref = IntToStr(t.getWorkRefNr());
        if (TS.IndexOf(ref) < 0) TS.Add(ref);
    }
    return true;
}

// Prints the list for a range the user chooses. While the flag is set, DoBrowBuildRow leaves out
// the alarm mark; the catch makes sure the flag is reset after a failed print as well.
void TClusterDXBrowCtrl::Zeilendruck() {
    inzeilendruck = true;
    try {
        // Declared before the range object, which keeps a pointer to it, so it is destroyed after
        // it.
        TdbCluster t(Art(), eTreiberSQLite);
        brow->SetAndUpdateBrowserEx(u"", brow->GetCurrentDatRef(), eBrowRefExakt, true);
        std::unique_ptr<TZDVonBisDXCluster> b;
        if (wwv_) b = std::make_unique<TZDVonBisWWVCluster>(brow, AktLogbuch(), &t, Uebersetze(u"WWV-Spot-Liste"));
        else b = std::make_unique<TZDVonBisDXCluster>(brow, AktLogbuch(), &t, Uebersetze(u"DXSpot-Liste"));
        // No print without a range question, which is the case when the current key has none. 7
        // and 6 select the WWV and the DX list.
        if (b->Initialisiert) ToolsFkt().DoListeDruck(wwv_ ? 7 : 6, b.get());
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TClusterDXBrowCtrl.Zeilendruck");
    }
    inzeilendruck = false;
}

// =============================================================================================
// Data functions

bool TClusterDXFkt::Open() {
    // There is nothing to open for WWV, so it reports success; for the DX archive the result tells
    // whether a driver is there.
    if (wwv_) return true;
    // The family opens the archive's shared driver with its first table object.
    TdbCluster t(eClusterDX, eTreiberSQLite);
    return t.getDB() != nullptr;
}

// The shared driver stays with the family, which closes it with the data.
void TClusterDXFkt::Close() {}

// Deletes the records whose references stand in the list, after one question for all of them. The
// result is true as soon as one record was deleted, even if others could not be.
bool TClusterDXFkt::Loeschen(const TStrings& TS) {
    // Incoming cluster lines wait through the questions and the deletes; none is lost.
    TClusterSperre sperre;
    if (TS.Count() == 0) return false;
    const String frage = TS.Count() > 1 ? u"alle selektierten Einträge löschen?" : u"Clustereintrag löschen?";
    if (!Messages().qkJaNeinFrage(Uebersetze(u"Löschen"), Uebersetze(u"Sicherheitsabfrage"), Uebersetze(frage), true)) return false;
    TdbCluster t(wwv_ ? eClusterWWV : eClusterDX, eTreiberSQLite);
    bool eins = false;
    for (Integer i = 0; i < TS.Count(); ++i) {
        const Integer ref = StrToIntDef(TS.Strings(i), 0);
        // A text that is no number becomes 0 and is skipped. The record has to be loaded first,
        // because Loesche works on the current one; a reference that no longer exists is passed
        // over.
        if (ref > 0 && t.reloadRef(ref) && t.Loesche()) eins = true;
    }
    return eins;
}

// VorSuche can call the search off before the dialog opens, and NachSuche learns how the dialog
// ended. Without a browser controller just the dialog runs.
void TClusterDXFkt::Suche(IDatenBrowCtrl* BrowCtrl) {
    if (BrowCtrl && !BrowCtrl->VorSuche()) return;
    const bool ok = wwv_ ? ClusterFensterDialoge().SucheWWV() : ClusterFensterDialoge().SucheDXSpots();
    if (BrowCtrl) BrowCtrl->NachSuche(ok, 0);
}

void TClusterDXFkt::ZeigeSpotArchiv() {
    std::unique_ptr<TClusterDXListeCtrl> c;
    if (wwv_) c = std::make_unique<TClusterWWVListeCtrl>(nullptr);
    else c = std::make_unique<TClusterDXListeCtrl>(nullptr);
    // The controller belongs to this function and is destroyed when Execute returns.
    c->Execute();
}

void TClusterDXFkt::ZeigeDXCCStatistik(TdbCluster& db) {
    // The function given along is the answer for a DXCC without a statistics entry. The logbook
    // passed may be null.
    ClusterZeigeDXCCStatistik(AktLogbuch(), db.DXCC(), db.clBandcode(), db.clModecode(),
                              [] { Messages().qkFehler(Uebersetze(u"Kein Statistikeintrag zum DXCC vorhanden.")); });
}

// =============================================================================================
// List window controller

TClusterDXListeCtrl::TClusterDXListeCtrl(TComponent* AOwner_, bool wwv) : wwv_(wwv) {
    browdbfeld = new TdbCluster(wwv ? eClusterWWV : eClusterDX, eTreiberSQLite);
    // The cast gives both branches a common type, since the two functions return different
    // classes.
    DatenFkt = wwv ? static_cast<TDatenFkt*>(&ClusterWWVFkt()) : &ClusterDXFkt();
    Init(AOwner_, false, wwv ? u"liWWV" : u"liDXS", nullptr, false);
    HelpIndex = 500100001;
    Caption = Uebersetze(wwv ? u"WWV-Spot-Archiv" : u"DX-Spot-Archiv");
    MitDruck = true;
    // Spots come from the cluster, so the list offers no entering or changing, just printing,
    // deleting and searching. The first extra button empties the archive; the second, the DXCC
    // statistics, exists for DX spots alone.
    MitNeu = false;
    MitAendern = false;
    MitLoeschen = true;
    MitSuche = true;
    MitZusatzfunktion1 = true;
    Zusatzfunktion1caption = Uebersetze(u"Datenbank löschen");
    MitZusatzfunktion2 = !wwv;
    if (!wwv) Zusatzfunktion2caption = Uebersetze(u"Statistik");
}

// The browser controller needs the form's browser. Without a form BrowCtrl stays null, which is
// why the functions below test it.
void TClusterDXListeCtrl::InitBrowCtrl() {
    if (!DatenListeForm) return;
    if (wwv_) BrowCtrl = std::make_unique<TClusterWWVBrowCtrl>(DatenListeForm->Brow, false, browdbfeld, DatenListeForm, ebrLayoutLang);
    else BrowCtrl = std::make_unique<TClusterDXBrowCtrl>(DatenListeForm->Brow, false, browdbfeld, DatenListeForm, ebrLayoutLang);
}

void TClusterDXListeCtrl::PostCreate() {
    TDatenListeCtrl::PostCreate();
    // The list's first load stands on its first row: the archive opens on its newest spot.
    if (auto* c = dynamic_cast<TClusterDXBrowCtrl*>(BrowCtrl.get())) c->ZeigeNeuesten();
}

// Empties the whole archive after a question, whatever is selected or filtered, then reloads the
// list from reference 0. It returns true even if the user declines.
bool TClusterDXListeCtrl::ListeZusatzfunktion1() {
    if (Messages().qkJaNeinFrage(Uebersetze(u"Spot-Archiv"), Uebersetze(u"Löschen"),
                                 Uebersetze(u"alle Einträge des Spotarchivs löschen?"), true)) {
        TdbCluster t(wwv_ ? eClusterWWV : eClusterDX, eTreiberSQLite);
        t.LeereTabelle(false);
        if (BrowCtrl && BrowCtrl->brow) BrowCtrl->brow->SetAndUpdateBrowser(0, eBrowRefExakt, true, u"");
    }
    return true;
}

bool TClusterDXListeCtrl::ListeZusatzfunktion2() {
    // Without a current row, and in the WWV list, there is nothing to show. The record is loaded
    // into a table object of its own, so the list's position is not touched, and a record deleted
    // meanwhile opens no statistics.
    if (wwv_ || !BrowCtrl || !BrowCtrl->brow || !BrowCtrl->brow->iAktueller()) return true;
    TdbCluster t(eClusterDX, eTreiberSQLite);
    if (t.reloadRef(BrowCtrl->brow->GetCurrentDatRef())) ClusterDXFkt().ZeigeDXCCStatistik(t);
    return true;
}
