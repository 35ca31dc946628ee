/*
 * Drives the spot list in the cluster pane of a QSO entry by passing user actions on to a grid
 * controller, which exists only once initClusterBrowser has built it; until then the forwarding
 * methods do nothing. Switching the list saves the choice in the window settings and the columns
 * of the old list, then lets the controller re-sort. The source is held in aktgeraet and copied to
 * the controller, so both must be changed together. The counter ClusterFensterOffen, shared with
 * other cluster windows, decides at the end whether the connections close too.
 */
#include "cluster/cluster_pane_fkt.h"

#include "cluster/cluster_fenster_rollen.h"
#include "cluster/cluster_fkt.h"
#include "cluster/cluster_link.h"
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "entry/panes/cluster_ctrl.h"
#include "entry/panes/cluster_pane.h"
#include "entry/panes/le_aufteilung.h"
#include "entry/panes/stat_pane.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "tables/projects/project_base.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"

namespace {

// Tracing is dropped while the program object does not exist, so the constructor and destructor
// may call this early or late in the program's life.
void Trace(const String& s) {
    if (oProgrammFkt) ProgrammFkt().SQLMonitor(s);
}
void Prot(const String& s) {
    if (oclusterss) Clusterss().ssProt(s);
}

}  // namespace

TLogeingabe_ClusterFkt::TLogeingabe_ClusterFkt(TLogeingam_ClusterForm* owner, TLogEingabeAM* le)
    : LEOwner(le), ClusterOwner(owner) {
    Trace(u"TLogeingabe_ClusterFkt.Init in");
    if (oClusterFkt) ClusterFkt().membernichtladen = true;
    CtrlInitOK = true;
    // eDCD_Alle means that no single source is chosen; SortList2Key then leaves key 0 as it is.
    aktgeraet = eDCD_Alle;
    Setups().InitCluster(false, false);
    // Paired with the decrement in the destructor. A path that skipped one of the two would keep
    // the sources open for good or close them under another window.
    ++ClusterFensterOffen;
    Trace(u"TLogeingabe_ClusterFkt.Init out");
}

TLogeingabe_ClusterFkt::~TLogeingabe_ClusterFkt() {
    CtrlInitOK = false;
    // Counted down before the test below, so that the last window sees 0. With Hintergrund set the
    // connections outlive even that one.
    --ClusterFensterOffen;
    // The sources stay open while another cluster window or pane still shows them.
    if (oclusterss && !Clusterss().Hintergrund && ClusterFensterOffen <= 0) Clusterss().close(false, false, eDCD_Alle);
    // The controller holds a plain pointer to dbCluster, so it has to go before the tables.
    ClusterBrowCtrl.reset();
    dbClusterbuildrow.reset();
    dbCluster.reset();
}

void TLogeingabe_ClusterFkt::InitDaten() {
    // Only missing tables are made, so a second call keeps the object the controller points to.
    if (!dbCluster) dbCluster = std::make_unique<TdbCluster>(eCluster, eTreiberSQLite);
    if (!dbClusterbuildrow) dbClusterbuildrow = std::make_unique<TdbCluster>(eCluster, eTreiberSQLite);
}

void TLogeingabe_ClusterFkt::initClusterBrowser(TqkBrow* brow) {
    Trace(u"TLogeingabe_ClusterFkt.initClusterBrowser in");
    // Stored before anything can fail, so brow_ can be set while there is still no controller.
    // Methods that need both test both.
    brow_ = brow;
    try {
        InitDaten();
        TLEControlCluster* lc = ClusterOwner ? ClusterOwner->LECtrl : nullptr;
        if (lc) lc->altclustertext.clear();
        Setups().InitCluster(false, false);
        // Ends in the handler below, which clears CtrlInitOK and thereby keeps TimerUpdate idle.
        if (!brow) throw Exception(u"keine Liste");
        // Both handlers look the controller up at each call. They can therefore be bound before it
        // exists, and give no result, or width 0, while it is missing. They capture this, so the
        // grid must not fire them after this object is gone.
        brow->OnCalcFields = [this](TDataSet* d) {
            if (ClusterBrowCtrl) ClusterBrowCtrl->DoBrowCalcFields(d);
        };
        brow->OnBrowColWidthsEx = [this](Integer i, const String& caption) -> Integer {
            return ClusterBrowCtrl ? ClusterBrowCtrl->DoBrowColWidthsEx(i, caption, false, LEOwner && LEOwner->formskaliert) : 0;
        };
        ClusterBrowCtrl = std::make_unique<TClusterBrowCtrl>(brow, 37, false, dbCluster.get(), 2, LEOwner && LEOwner->forminitok,
                                                             static_cast<TqkForm*>(LEOwner));
        // The source goes in before the first UpdateBrow, so that the controller never builds the
        // list for another source than the pane's.
        ClusterBrowCtrl->aktgeraet = aktgeraet;
        ClusterBrowCtrl->UpdateBrow();
        BrowClusterInit = true;
        if (LEOwner && LEOwner->aktdbProjectLE() && LEOwner->aktdbProjectLE()->LEFenstereng(LEOwner->aktlbmode)) {
            brow->brAbgerundet = false;
            if (brow->GridUntergrund) brow->GridUntergrund->SetMuster(ePaintPNone);
        }
        if (oLayout) LayoutObjekt().BrowserKv4(brow);
        if (TDBGrid* g = brow->DatenGrid()) g->SetOptions(g->Options() | dgColLines | dgRowLines);
        brow->SetSortlistVisible(false);
        brow->setfooterpanelvisible(false);
        // An entry that is already up connects at once. One still being built only leaves a flag
        // in its LECtrl, so that connecting waits for the form. With nuroben, or in the two search
        // displays, nothing connects by itself.
        if (oclusterss && Clusterss().automatisch && LEOwner && !LEOwner->nuroben &&
            LEOwner->eShowLogWas != eShowLogCheckKomfortsuche && LEOwner->eShowLogWas != eShowLogCheckSchnellsuche) {
            if (LEOwner->forminitok) Clusterss().openAutomatisch(eDCD_Alle);
            else if (lc) lc->startclusterbeiformshow = true;
        }
        brow->SetAndUpdateBrowser(0, eBrowRefLetzte, true, u"");
        // Reads back the number Umschalten stored: 1 gives the DX spots, 2 the alarms, anything
        // else the monitor.
        if (Setups().getCluster()->Anzeige.LEMerken) {
            switch (Setups().getClusterFenster()->ClustertabbeiStart) {
                case 1: DXSpot(); break;
                case 2: Alarm(); break;
                default: Monitor(); break;
            }
        } else {
            Monitor();
        }
        // Switched on last, when grid and controller are complete.
        if (lc && lc->TimerClusterUeberwachung) lc->TimerClusterUeberwachung->SetEnabled(true);
    } catch (const std::exception&) {
        // A controller built before the failure stays in place and still serves the forwarding
        // methods; only the timed refresh stops, through CtrlInitOK.
        ProtokolliereAusnahme(u"TLogeingabe_ClusterFkt.initClusterBrowser");
        Prot(u"LE exception InitClusterBrowser");
        CtrlInitOK = false;
    }
    Trace(u"TLogeingabe_ClusterFkt.initClusterBrowser out");
}

void TLogeingabe_ClusterFkt::BuildRow(RowRec& rr) {
    if (ClusterBrowCtrl) ClusterBrowCtrl->DoBrowBuildRow(rr);
}

void TLogeingabe_ClusterFkt::InitSortList() {
    if (!ClusterBrowCtrl) return;
    ClusterBrowCtrl->DoBrowInitSortList();
    if (brow_) brow_->SetSortlistVisible(false);
}

void TLogeingabe_ClusterFkt::SetHeaderFooter() {
    if (ClusterBrowCtrl) ClusterBrowCtrl->DoBrowSetHeaderFooter(false, aktgeraet);
}

Integer TLogeingabe_ClusterFkt::SortList2Key(Integer i, TKeyStr& lkey, TKeyStr& hkey) {
    MerkeClusterSpalten();
    if (!ClusterBrowCtrl) return 1;
    // With one source chosen and the link open, key 0 becomes 7, the same key Quelle sorts the
    // monitor by. With eDCD_Telnet1 a request for 0 thus lists by 7; with eDCD_Alle it stays 0.
    if (i == 0 && oclusterss && Clusterss().isopen(eDCD_Alle) && aktgeraet != eDCD_Alle) i = 7;
    return ClusterBrowCtrl->DoBrowSortList2Key(i, lkey, hkey, aktgeraet);
}

void TLogeingabe_ClusterFkt::MerkeClusterSpalten() {
    // The flag is up while Umschalten re-sorts; the next line also holds saving back until the
    // entry's timerstart carries tag 1.
    if (!ClusterBrowCtrl || !brow_ || SpaltenNichtMerken) return;
    if (!LEOwner || !LEOwner->timerstart || LEOwner->timerstart->Tag() != 1) return;
    ClusterBrowCtrl->MerkeSpalten(false);
}

void TLogeingabe_ClusterFkt::Umschalten(Char buchstabe, Integer eintrag) {
    ToSetupClusterFenster cf = *Setups().getClusterFenster();
    cf.ClusterAktiviertesFenster = buchstabe;
    // Only these three lists change the start number. Going from the alarms (2) to the own
    // transmissions leaves 2 in place, while the letter above becomes T.
    if (buchstabe == u'A') cf.ClustertabbeiStart = 2;
    else if (buchstabe == u'D') cf.ClustertabbeiStart = 1;
    else if (buchstabe == u'M') cf.ClustertabbeiStart = 0;
    Setups().setClusterFenster(cf);
    // The order matters: the columns of the list being left are saved first. The flag then blocks
    // a second save through SortList2Key during the re-sort, when the grid may already be changing
    // to the new list.
    MerkeClusterSpalten();
    SpaltenNichtMerken = true;
    if (ClusterBrowCtrl) ClusterBrowCtrl->ClusterBrowSortClick(Byte(eintrag), false);
    SpaltenNichtMerken = false;
}

void TLogeingabe_ClusterFkt::Quelle(enumDCD q) {
    MerkeClusterSpalten();
    aktgeraet = q;
    if (ClusterBrowCtrl) {
        ClusterBrowCtrl->aktgeraet = q;
        // Only the monitor is re-sorted for the new source; any other list stays as it is and the
        // controller just notes the source.
        if (ClusterBrowCtrl->AktFenster() == u'M') ClusterBrowCtrl->ClusterBrowSortClick(7, false);
    }
}

void TLogeingabe_ClusterFkt::ClusterDigiAn(Integer nr) {
    Trace(u"TLogeingabe_ClusterFkt.Digian in");
    MerkeClusterSpalten();
    // Number 3 gives eDCD_Digi1 + 2, so the five digital sources must stay consecutive in the
    // enumeration.
    if (nr >= 1 && nr <= 5) aktgeraet = static_cast<enumDCD>(eDCD_Digi1 + nr - 1);
    if (ClusterBrowCtrl) {
        ClusterBrowCtrl->aktgeraet = aktgeraet;
        if (ClusterBrowCtrl->AktFenster() == u'M') ClusterBrowCtrl->ClusterBrowSortClick(7, false);
    }
    Trace(u"TLogeingabe_ClusterFkt.Digian out");
}

void TLogeingabe_ClusterFkt::Start() {
    if (ClusterBrowCtrl) ClusterBrowCtrl->Start();
}
void TLogeingabe_ClusterFkt::Stop() {
    if (ClusterBrowCtrl) ClusterBrowCtrl->Stop();
}
void TLogeingabe_ClusterFkt::Loeschen() {
    if (ClusterBrowCtrl) ClusterBrowCtrl->Loeschen();
}
void TLogeingabe_ClusterFkt::Cmd() {
    if (ClusterBrowCtrl) ClusterBrowCtrl->Senden(true, aktgeraet);
}

void TLogeingabe_ClusterFkt::TimerUpdate() {
    if (!LEOwner || !CtrlInitOK || LEOwner->closeverlangt || !ClusterOwner || !ClusterBrowCtrl || !brow_) return;
    try {
        Prot(u"LEC Timer in");
        // A hidden or disabled grid is left alone; its new spots appear with the first tick that
        // finds it showing and enabled.
        if (brow_->Showing() && brow_->IsEnabled()) {
            Prot(u"LEC Timer 2");
            brow_->SetAndUpdateBrowser(0, eBrowRefLetzte, true, u"");
            Prot(u"LEC Timer 4");
            if (ClusterOwner->LECtrl) ClusterOwner->LECtrl->FarbenBtnClusterBandplan();
        }
        Prot(u"LEC Timer out");
    } catch (const std::exception&) {
        // The exception ends here, so one failed refresh does not stop later ticks from trying
        // again.
        ProtokolliereAusnahme(u"TLogeingabe_ClusterFkt.TimerUpdate");
        Prot(u"LE exception TimerClusterUpdate");
    }
}

bool TLogeingabe_ClusterFkt::Spot(Integer ref, TLEStatSpot& spot) {
    if (!brow_) return false;
    // Zero or less stands for the current row. If that gives no positive number, or the row is no
    // longer in the table, the answer is false and spot stays untouched.
    if (ref <= 0) ref = brow_->GetCurrentDatRef();
    // A table object of its own, so that the search does not move the cursor the grid reads with.
    TdbCluster t(eCluster, eTreiberSQLite);
    if (ref <= 0 || !t.FindeZeile(ref)) return false;
    spot.call = t.DXCall();
    spot.dxcc = t.DXCC();
    spot.iota = t.IOTA();
    spot.loc = t.Loc();
    spot.bandcode = t.clBandcode();
    spot.modecode = t.clModecode();
    return true;
}

void TLogeingabe_ClusterFkt::Statistik() {
    Trace(u"TLogeingabe_ClusterFkt.Statistik in");
    TLEStatSpot spot;
    if (!Spot(0, spot)) return;
    ClusterZeigeDXCCStatistik(LEOwner ? LEOwner->aktdbProjectLE() : nullptr, spot.dxcc, spot.bandcode, spot.modecode, [] {
        Messages().qkHinweis(Uebersetze(u"DXCluster"), Uebersetze(u"Statistik"),
                             Uebersetze(u"Kein Statistik-Eintrag zum aktuellen DXCC vorhanden."), false);
    });
    Trace(u"TLogeingabe_ClusterFkt.Statistik out");
}

void TLogeingabe_ClusterFkt::UmschaltungAlarmUrsache() {
    // Guards against a call coming in during RefreshBrow, which would turn the switch straight
    // back.
    if (inUmschaltungAlarmUrsache) return;
    inUmschaltungAlarmUrsache = true;
    // Changes the settings object in place, unlike Umschalten, which works on a copy and hands it
    // back.
    Setups().getCluster()->Alarm.alarmUrsache = !Setups().getCluster()->Alarm.alarmUrsache;
    if (BrowClusterInit && brow_) brow_->RefreshBrow(true);
    inUmschaltungAlarmUrsache = false;
}

void TLogeingabe_ClusterFkt::AktiviereFensterBeiStart() {
    TLEControlFAufteilung* a = LEOwner ? LEAufteilung(LEOwner) : nullptr;
    if (!a || !a->In_aktiveModule(efCluster) || !ClusterBrowCtrl || !brow_) return;
    brow_->UpdateBrowserScreen();
    const Char akt = ClusterBrowCtrl->AktFenster();
    // Switches only when another list is showing, since each switch writes the settings and sorts
    // the grid anew.
    switch (Setups().getClusterFenster()->ClusterAktiviertesFenster) {
        case u'A': if (akt != u'A') Alarm(); break;
        case u'D': if (akt != u'D') DXSpot(); break;
        case u'M': if (akt != u'M') Monitor(); break;
        case u'T': if (akt != u'T') TX(); break;
        case u'W': if (akt != u'W') ANNWWV(); break;
        default: break;
    }
}

void TLogeingabe_ClusterFkt::ClusterBrowSortClick(Integer eintrag) {
    if (ClusterBrowCtrl) ClusterBrowCtrl->ClusterBrowSortClick(Byte(eintrag), false);
}
void TLogeingabe_ClusterFkt::Setup() {
    if (ClusterBrowCtrl) ClusterBrowCtrl->Setup();
}
void TLogeingabe_ClusterFkt::UmschaltungEinBandPlanSchalter(Integer tag) {
    if (ClusterBrowCtrl) ClusterBrowCtrl->UmschaltungEinBandPlanSchalter(tag);
}
void TLogeingabe_ClusterFkt::SetBrowFilterBandPlan() {
    if (ClusterBrowCtrl) ClusterBrowCtrl->SetBrowFilterBandPlan();
}
void TLogeingabe_ClusterFkt::ResizeUndInitBtnClusterBandplan(TqkPaintPanel* panel, TqkPaintPanel* plus, TqkPaintPanel* minus,
                                                             TPanel* legende, bool horizontal, Integer maxbreite,
                                                             Integer maxhoehe, bool gross, bool reinit, bool erzwingen) {
    if (ClusterBrowCtrl)
        ClusterBrowCtrl->ResizeUndInitBtnClusterBandplan(panel, plus, minus, legende, horizontal, maxbreite, maxhoehe, gross,
                                                         reinit, erzwingen);
}
void TLogeingabe_ClusterFkt::FarbenBtnClusterBandplan(TqkPaintPanel* panel, TPanel* legende, TPanel* kartelegende) {
    if (ClusterBrowCtrl) ClusterBrowCtrl->FarbenBtnClusterBandplan(panel, legende, kartelegende);
}
