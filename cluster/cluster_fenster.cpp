/*
 * Builds the cluster window in code and answers its events: the spot list with band plan and
 * button bar above, map and statistics below. The constructor makes controls, menus and timers
 * first, then the database handles and the list controller that work on them. Button, menu and key
 * handlers stay thin: they pick a view, open or close a source through Clusterss() or call
 * ClusterBrowCtrl, and then have map or statistics refreshed. The working area hangs on
 * pFormCluster_, which may sit in another form, so the carrying form is looked up each time. Flags
 * such as aktiv, forminitok and resizedirekt tie showing, resizing and closing together.
 */
#include "cluster/cluster_fenster.h"

#include "cluster/cluster_archiv.h"
#include "cluster/cluster_brow.h"
#include "cluster/cluster_fenster_rollen.h"
#include "cluster/cluster_fkt.h"
#include "cluster/cluster_modul.h"
#include "cluster/cluster_tabellen.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "devices/link/cat_ss.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "tables/ref/mode_table.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/qk_splitter.h"

#include <algorithm>

namespace {

// Defined ahead of the two roles that take them as constructor arguments: objects of one source
// file are initialised from top to bottom, so the roles receive finished objects.
TClusterKartenFabrikNull g_karteNull;
TClusterStatTabellenFabrikNull g_statNull;
TRolle<IClusterKartenFabrik> g_karte("IClusterKartenFabrik", "kv_maps_engine", g_karteNull);
TRolle<IClusterStatTabellenFabrik> g_stat("IClusterStatTabellenFabrik", "kv_statistics", g_statNull);

// Used both as the window's help context and by the help button, so both open the same topic.
constexpr Integer kHilfe = 500100001;

// Without the program object the line is dropped silently, so tracing also works while the program
// starts or ends. `einaus` is 1 for an entry and 2 for an exit line; FormShow uses 11 and 12.
void ClTrace(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) ProgrammFkt().SQLMonitor(s, einaus);
}
// The entry and exit lines of an operation.
struct TSpur {
    // Made as a local variable at the top of an operation. The destructor writes the exit line on
    // each way out, early returns and exceptions included, so the entry and exit lines stay
    // paired.
    explicit TSpur(const char16_t* m) : m_(m) { ClTrace(u"TClusterBrow." + m_ + u" in", 1); }
    ~TSpur() { ClTrace(u"TClusterBrow." + m_ + u" out", 2); }
    String m_;
};

// Asked anew on each call instead of being kept in a variable.
bool NeuLayout() { return KV7Fkt(eKV7FktNurNeuLayout); }

// A panel aligned in its parent; aligned panels keep the order they were made in.
template <class T>
T* AusgerichtetesPanel(TComponent* owner, TWinControl* parent, const char16_t* name, TAlign a, Integer groesse) {
    auto* p = Neu<T>(owner, parent, name);
    // The factor grows with the number of controls in the parent, so a new panel starts further
    // right and further down than its siblings: with three controls counted it starts at
    // 3000/3000. Alignment sorts panels of the same side by this position, which is why it is set
    // before SetAlign.
    p->SetLeft(parent->ControlCount() * 1000);
    p->SetTop(parent->ControlCount() * 1000);
    p->SetBevelOuter(bvNone);
    p->SetCaption(String());
    p->SetAlign(a);
    // Alignment leaves one dimension free, and `groesse` is that one: the width at the left and
    // right, the height otherwise. For alClient it is ignored. With alNone it becomes the height,
    // so callers that pass alNone and 0 give the panel its real bounds afterwards.
    if (a == alLeft || a == alRight) p->SetWidth(groesse);
    else if (a != alClient) p->SetHeight(groesse);
    return p;
}
// Same construction as Leiste; the difference is the class, a TqkPaintPanel here and a plain
// TPanel there.
TqkPaintPanel* Flaeche(TComponent* owner, TWinControl* parent, const char16_t* name, TAlign a, Integer groesse) {
    return AusgerichtetesPanel<TqkPaintPanel>(owner, parent, name, a, groesse);
}
TPanel* Leiste(TComponent* owner, TWinControl* parent, const char16_t* name, TAlign a, Integer groesse) {
    return AusgerichtetesPanel<TPanel>(owner, parent, name, a, groesse);
}

}  // namespace

// Hands out the role itself and not the factory in it, so a caller works on the same object as
// this window.
TRolle<IClusterKartenFabrik>& ClusterKartenFabrikRolle() { return g_karte; }
TRolle<IClusterStatTabellenFabrik>& ClusterStatTabellenFabrikRolle() { return g_stat; }

// ------------------------------------------------------------------------------------------------
// creation

TqkBitBtn* TClusterBrow::Knopf(TWinControl* parent, const char16_t* name, const char16_t* caption, Integer breite) {
    // Makes an unaligned button. The far left position only fixes the order for callers that align
    // it later; callers that want a fixed place set the bounds again.
    auto* b = Neu<TqkBitBtn>(this, parent, name);
    b->SetCaption(Uebersetze(caption));
    b->SetBounds(parent->ControlCount() * 1000, 0, breite, 24);
    return b;
}

TqkSpeedButton* TClusterBrow::Ansicht(TWinControl* parent, const char16_t* name, const char16_t* caption,
                                      Integer gruppe) {
    auto* b = Neu<TqkSpeedButton>(this, parent, name);
    b->SetCaption(Uebersetze(caption));
    // Buttons with the same group number release each other, so one is down at a time. The view
    // buttons share group 1, Stop and Start share group 2; handlers rely on this when they press a
    // button from code.
    b->SetGroupIndex(gruppe);
    b->SetBounds(parent->ControlCount() * 1000, 2, 80, 24);
    b->SetAlign(alLeft);
    return b;
}

// Appends an item at the end of the menu, so the order of the calls is the order on screen. The
// item belongs to the form and is freed with it. A null or empty name leaves it unnamed, which
// lets several items do without one, since names must be unique within their owner.
TMenuItem* TClusterBrow::Punkt(TMenu* m, const char16_t* name, const char16_t* caption, std::function<void()> aktion) {
    auto* i = new TMenuItem(this);
    if (name && *name) i->SetName(name);
    // A lone "-" is the menu's sign for a separator and must reach the item untranslated.
    i->SetCaption(String(caption) == u"-" ? String(u"-") : Uebersetze(caption));
    if (aktion) i->OnClick = [a = std::move(aktion)](TObject*) { a(); };
    m->Items().Add(i);
    return i;
}

// Leaves a window that is complete but idle: the timers are stopped apart from the monitoring
// timer of the classic layout, and the list's data access is locked until FormShow. A window can
// therefore be built ahead of its first showing.
TClusterBrow::TClusterBrow(TComponent* AOwner, TqkForm* vonForm, const String& k, const String& kz, bool ohneopen)
    : TqkForm(AOwner, false), VonForm(vonForm), kuerzel(k), kuerzelzusatz(kz), initohneopen(ohneopen) {
    TSpur spur(u"FormCreate");
    SetName(u"ClusterBrow");
    SetCaption(Uebersetze(u"DX Cluster"));
    SetHelpContext(kHilfe);
    SetClientSize(1292, 748);
    // The minimum size applies only to a window without a suffix. One with a suffix may become
    // narrower than 640, and IstSchmaleAnsicht likewise looks at such windows only.
    if (kuerzelzusatz.empty()) {
        Constraints().MinWidth = 640;
        Constraints().MinHeight = 480;
    }
    // Lets the form see a key before the focused control does; F12, Escape and the forwarding in
    // ListenTaste depend on it.
    SetKeyPreview(true);
    Font().SetName(u"Arial");
    Font().SetHeight(-12);
    SeitenbildArt = eSeitenbildFensterClusterBrow;
    panellinks = Leiste(this, this, u"panellinks", alLeft, 10);
    panellinks->SetVisible(false);
    prandlinkskv4 = Leiste(this, this, u"prandlinkskv4", alLeft, Wert2ScreenX(20, eFontFaktorWidth));
    prandrechtskv4_ = Leiste(this, this, u"prandrechtskv4_", alRight, Wert2ScreenX(20, eFontFaktorWidth));
    pFormCluster_ = Flaeche(this, this, u"pFormCluster_", alClient, 0);
    BaueOben();
    BaueUnten();
    // Has to follow BaueOben, because it hangs its menus on btnFunktionen and
    // btnClustermonitorAnzeige, which are made there.
    BaueMenues();
    BaueTimer();
    BaueLegenden();

    // Both handles belong to this window. dbCluster is also lent to the list controller as a plain
    // pointer, and BrowBrowEnter moves it to the chosen row, so it has to outlive the controller.
    dbCluster = std::make_unique<TdbCluster>(eCluster, eTreiberSQLite);
    dbClusterBuildrow = std::make_unique<TdbCluster>(eCluster, eTreiberSQLite);
    dbCluster->Clear();
    dbClusterBuildrow->Clear();
    setupindex = 0;
    Setups().InitCluster(false, false);
    // Counterpart of the decrement in the destructor, where the count decides whether the sources
    // are closed.
    ++ClusterFensterOffen;

    // The handlers look the controller up when they are called. It does not exist yet at this
    // point and is gone again during destruction; in both cases they do nothing, or answer 0 for
    // the column width.
    Brow->OnCalcFields = [this](TDataSet* d) {
        if (ClusterBrowCtrl) ClusterBrowCtrl->DoBrowCalcFields(d);
    };
    Brow->OnBrowColWidthsEx = [this](Integer i, const String& caption) -> Integer {
        return ClusterBrowCtrl ? ClusterBrowCtrl->DoBrowColWidthsEx(i, caption, MinAnsicht || IstSchmaleAnsicht(), formskaliert)
                               : 0;
    };
    // Made only now because it takes the list and dbCluster as arguments. `initohneopen` goes in
    // negated: a window created with true passes false here.
    ClusterBrowCtrl = std::make_unique<TClusterBrowCtrl>(Brow, 66, false, dbCluster.get(), 1, !initohneopen, GetSkalForm());
    ClusterBrowCtrl->aktgeraet = aktgeraet;
    // Set before UpdateBrow; FormShow takes the lock off again.
    Brow->Datenzugriff_gesperrt = true;
    ClusterBrowCtrl->UpdateBrow();
    Brow->SetSortlistVisible(false);
    InitStatTabelle();
    // The splitter goes together with the lower panel, otherwise a bar would stay on screen with
    // nothing below it to resize.
    if (!Setups().getCluster()->Anzeige.Karte) {
        panelUnten->SetVisible(false);
        splitterobenunten->SetVisible(false);
    }
    if (KV7Fkt(eKV7FktRechts)) {
        ClusterControlRechtsCtrl = std::make_unique<TClusterControlRechtsCtrl>(
            this, false, [this](bool l, bool kk, bool s) { AktualisiereVonRechts(l, kk, s); });
        for (TMenuItem* m : {menueFeldauswahlVollbild, menueFeldauswahlTeilbild}) {
            m->OnMeasureItem = [this](TObject* s, TCanvas* c, Integer& w, Integer& h) {
                menueFeldauswahlVollbildMeasureItem(s, c, w, h);
            };
            m->OnDrawItem = [this](TObject* s, TCanvas* c, const TRect& r, bool sel) {
                menueFeldauswahlVollbildDrawItem(s, c, r, sel);
            };
        }
        if (GetSkalForm() != this && !btnFeldauswahl) {
            // Built on the window itself, out of the bar: the right-hand panel's strip takes it in.
            btnFeldauswahl = Neu<TqkBitBtn>(this, this, u"btnFeldauswahl");
            btnFeldauswahl->SetCaption(Uebersetze(u"Fenster") + u": " + Uebersetze(u"Vollbild"));
            btnFeldauswahl->SetqkMenue(MenueFeldauswahl);
            btnFeldauswahl->SetHeight(Wert2ScreenX(40, eFontFaktorHeight));
            Integer hw = Width();
            if (TCustomForm* h = oProgrammFkt ? ProgrammFkt().GetHauptSkalForm() : nullptr) hw = h->Width();
            // The button takes at most a third of the reference width. If the scaled width comes
            // to 140, a main window 1292 wide allows 430 and the button gets 140; at 360 wide the
            // third wins and it gets 120. Without a main form this window's own width counts.
            btnFeldauswahl->SetWidth(std::min(Wert2ScreenX(140, eFontFaktorWidth), hw / 3));
        }
    }
    AnpassungLayout();
    if (NeuLayout()) {
        lUebersichtCaption->SetCaption(Uebersetze(u"DX-Meldungen"));
        Brow->browmax = Setups().getClusterFenster()->BrowMax;
        btnSimulation->SetVisible(false);
        btnSetupkv4->SetVisible(!KV7Fkt(eKV7FktRechts));
        btnHilfekv4->SetVisible(!KV7Fkt(eKV7FktRechts));
        btnEndekv4->SetVisible(KV7Fkt(eKV7FktStartschalter));
        // Both buttons fill the same small holder, so they lie on top of each other and only one
        // may be visible at a time; btnStart was made hidden.
        for (TqkSpeedButton* b : {btnStop, btnStart}) {
            b->SetParent(btnPauseUG);
            b->SetAlign(alClient);
            b->SetShowHint(true);
        }
        btnStop->SetHint(Uebersetze(u"Liste anhalten. Alle Meldungen werden im Hintergrund weiterhin empfangen."));
        btnStart->SetHint(Uebersetze(
            u"Alle Meldungen empfangen, die in der Pause eingegangen sind, und weiter auf Empfang bleiben."));
        // A right click on the monitor button opens the monitor choice.
        btnMonitor->SetPopupMenu(PopupClusterMonitor);
        // BaueMenues creates this menu with AutoPopup off, and in that state the right click would
        // not open it.
        PopupClusterMonitor->SetAutoPopup(true);
        cAlarmUrsache->SetVisible(false);
        btnClustermonitorAnzeige->SetVisible(false);
        for (TqkSplitter* sp : {splitterobenunten, Splitter1}) sp->MitMuster(true);
    }
    // The function buttons stand below the view buttons in every layout: beside them a narrow bar
    // would leave the view buttons no room.
    panelschalterrechtskv4->SetParent(panelschalterlinks);
    panelschalterrechtskv4->SetAlign(alBottom);
    panelschalterrechtskv4->SetHeight(Wert2ScreenX(NeuLayout() ? 65 : 50, eFontFaktorHeight));
    // The classic bar: 120 units and 30 for the classic look, the view buttons above the functions.
    if (!NeuLayout()) {
        // The monitor choice stands level with the view buttons, two lines high.
        btnClustermonitorAnzeige->SetAlignWithMargins(true);
        btnClustermonitorAnzeige->Margins().SetTop(0);
        // The margin takes away what the button must not use: with a bar 64 high and 40 for the
        // button, 24 stay free below it.
        btnClustermonitorAnzeige->Margins().SetBottom(panelButtons->Height() - Wert2ScreenX(40, eFontFaktorHeight));
    }
    ResizeUndInitBtnClusterBandplan(false, false);
    Brow->OnDoBrowMax = [this](TObject*) { OnDoBrowMax(); };
    SetzeLampe(0);
    // Set before InitForm runs, so that the form's initialisation already finds the content panel.
    Form_ClientElement = pFormCluster_;
    InitForm();
    // True only once InitForm is through. FormShow takes it back for a moment around its own
    // resize passes.
    forminitok = true;
    ErzeugeKarte();
    // The classic layout starts the monitoring right away, the new one waits for FormShow.
    // UpdateallesPrim does nothing while this timer is off.
    TimerClusterUeberwachung->SetEnabled(!NeuLayout());
}

// Takes things down so that no object outlives what it points to: first the module's pointers and
// the timers, then the controllers, then the database handles lent to them, and at last the
// content panel with the list in it.
TClusterBrow::~TClusterBrow() {
    TSpur spur(u"FormDestroy");
    // Freed by its owner (the main window at its end): the module forgets it.
    if (oKVModulClusterFkt)
        for (TClusterBrow** p : {&oKVModulClusterFkt->clusterformHaupttab, &oKVModulClusterFkt->ClusterformExtern,
                                 &oKVModulClusterFkt->ClusterFormZoom})
            if (*p == this) *p = nullptr;
    // The timer callbacks capture this window and use the controllers freed below, so they are
    // stopped first. The timer objects themselves belong to the form and go with it.
    for (TTimer* t : {TimerClusterUeberwachung, timerClusterUpdate, TimerPreloads, TimerUpdatealles, TimerRechts,
                      TimerZeichneAlleCluster, TimerLocanzeige, TimerFormResize, TimerUntenLinksKarteResize,
                      KarteZoomInOutTimer, TimerHintClustershape, TimerLegendeBandPlan, TimerLegendeAktivitaetskarte})
        if (t) t->SetEnabled(false);
    ClusterControlRechtsCtrl.reset();
    // Counted down before the test: the last window goes from 1 to 0 and closes the sources, while
    // with a second window open 1 remains and they stay. The Hintergrund switch keeps them open
    // even after the last one.
    --ClusterFensterOffen;
    // Closing one window leaves the sources to every other window and pane that still shows them.
    if (oclusterss && !Clusterss().Hintergrund && ClusterFensterOffen <= 0) Clusterss().close(false, false, eDCD_Alle);
    ClusterBrowCtrl.reset();
    qkStatTabelle_.reset();
    Clusterkarte_.reset();
    dbClusterBuildrow.reset();
    dbCluster.reset();
    // The content panel may sit in the main window; it goes with this window.
    delete pFormCluster_;
    // GetSkalForm tests this pointer for null, so it must not keep the freed address.
    pFormCluster_ = nullptr;
}

// Fills the upper half from the edges inwards: header rows at the top, button bar at the bottom,
// margins at the sides, and the list in what is left. Parts that must exist for others, such as
// the panels, are made before their contents.
void TClusterBrow::BaueOben() {
    paneloben = Flaeche(this, pFormCluster_, u"paneloben", alClient, 0);
    panelbrowobenkv4 = Leiste(this, paneloben, u"panelbrowobenkv4", alTop, 24);
    lUtils = Neu<TLabel>(this, panelbrowobenkv4, u"lUtils");
    lUtils->SetCaption(Uebersetze(u"Korvane für"));
    lCall = Neu<TLabel>(this, panelbrowobenkv4, u"lCall");
    lCall->Font().SetStyle(fsBold);
    for (TLabel* l : {lUtils, lCall}) {
        l->SetAutoSize(true);
        l->SetTop(4);
    }
    panelbrowobenkv4->OnResize = [this](TObject*) { panelobenResize(); };
    panelbrowobenkv5 = Flaeche(this, paneloben, u"panelbrowobenkv5", alTop, 28);
    lUebersichtCaption = Neu<TLabel>(this, panelbrowobenkv5, u"lUebersichtCaption");
    lUebersichtCaption->SetBounds(10, 5, 400, 18);
    lUebersichtCaption->SetCaption(Uebersetze(u"DX-Cluster"));
    lUebersichtCaption->Font().SetStyle(fsBold);

    // The button bar at the bottom; above it Panel2 with the list and the stack below the list.
    panelButtons = Flaeche(this, paneloben, u"panelButtons", alBottom, 64);
    BaueLeiste();
    panelbrowlinks = Flaeche(this, paneloben, u"panelbrowlinks", alLeft, Wert2ScreenX(30, eFontFaktorWidth));
    panelbrowrechts = Flaeche(this, paneloben, u"panelbrowrechts", alRight, Wert2ScreenX(30, eFontFaktorWidth));
    Panel2 = Flaeche(this, paneloben, u"Panel2", alClient, 0);
    StackPanel1 = Leiste(this, Panel2, u"StackPanel1", alBottom, 0);
    // Starts at height 0 and follows its visible rows: text input, alarm reason and band plan.
    // Hiding one of them gives its height back to the list above.
    StackPanel1->SetAutoSize(true);
    panelclustertext = Leiste(this, StackPanel1, u"panelclustertext", alTop, 28);
    Label1 = Neu<TLabel>(this, panelclustertext, u"Label1");
    Label1->SetBounds(8, 7, 180, 16);
    Label1->SetCaption(Uebersetze(u"Eingabe Text oder TNC-Kdo.:"));
    eClusterTextListe = Neu<TComboBox>(this, panelclustertext, u"eClusterTextListe");
    eClusterTextListe->SetBounds(190, 3, 420, 22);
    eClusterTextListe->OnEnter = [this](TObject*) { eClusterTextListeEnter(); };
    eClusterTextListe->OnExit = [this](TObject*) { eClusterTextListeExit(); };
    eClusterTextListe->OnKeyDown = [this](TObject*, Word& k, TShiftState s) { eClusterTextListeKeyDown(k, s); };
    btnHoleMacro = Knopf(panelclustertext, u"btnHoleMacro", u"F12:", 50);
    // This row is not aligned, so the start position given by Knopf is replaced by a fixed one.
    btnHoleMacro->SetBounds(616, 3, 50, 22);
    btnHoleMacro->OnClick = [this](TObject*) { btnHoleMacroClick(); };
    btnClustertextsenden = Knopf(panelclustertext, u"btnClustertextsenden", u"absenden", 80);
    btnClustertextsenden->SetBounds(670, 3, 80, 22);
    btnClustertextsenden->OnClick = [this](TObject*) { btnClustertextsendenClick(); };
    panelclustertext->SetVisible(false);
    panelclustertext->OnResize = [this](TObject*) { panelclustertextResize(); };
    panelAlarmursache = Leiste(this, StackPanel1, u"panelAlarmursache", alTop, 22);
    lalarmgrund = Neu<TLabel>(this, panelAlarmursache, u"lalarmgrund");
    lalarmgrund->SetBounds(8, 3, 600, 16);
    lalarmgrund->SetCaption(Uebersetze(u"Meldung"));
    panelAlarmursache->SetVisible(false);
    BaueBandplan();

    Brow = Neu<TqkBrow>(this, Panel2, u"Brow");
    Brow->SetAlign(alClient);
    // The controller is made long after the list, so the callbacks test for it on each call
    // instead of being connected later.
    Brow->OnBuildRow = [this](RowRec& rr) {
        if (ClusterBrowCtrl) ClusterBrowCtrl->DoBrowBuildRow(rr);
    };
    Brow->OnSetHeaderFooter = [this] {
        if (ClusterBrowCtrl) ClusterBrowCtrl->DoBrowSetHeaderFooter(true, aktgeraet);
    };
    Brow->OnInitSortList = [this] {
        if (ClusterBrowCtrl) ClusterBrowCtrl->DoBrowInitSortList();
    };
    // Goes through this window's own method and not straight to the controller, because the
    // monitored source can change the key and the column widths are to be saved first.
    Brow->OnSortList2Key = [this](Integer i, TKeyStr& l, TKeyStr& h) -> Integer { return BrowSortList2Key(i, l, h); };
    Brow->OnBrowDoppelKlick = [this] { BrowBrowEnter(); };
    Brow->OnBrowScroll = [this] { BrowAfterScroll(); };
}

// Builds the bar in three groups: sources at the left, views in the middle, functions at the
// right. Positions and sizes are starting values; the constructor and the resize handlers move
// some of the buttons into other panels afterwards.
void TClusterBrow::BaueLeiste() {
    // Left: the source buttons over the connection row.
    panelclusterschalterneu = Flaeche(this, panelButtons, u"panelclusterschalterneu", alLeft, 260);
    panelschalterneuoben = Leiste(this, panelclusterschalterneu, u"panelschalterneuoben", alTop, 30);
    // The connection row under the source buttons; the layout pass gives it its height.
    panelschalterneuunten = Leiste(this, panelclusterschalterneu, u"panelschalterneuunten", alTop, 45);
    panelclusterschalterneu->OnResize = [this](TObject*) { panelclusterschalterneuResize(); };
    btnclusterTNC = Knopf(panelschalterneuoben, u"btnclusterTNC", u"TNC", 50);
    btnClusterTelnet1 = Knopf(panelschalterneuoben, u"btnClusterTelnet1", u"Int1", 50);
    btnClusterTelnet2 = Knopf(panelschalterneuoben, u"btnClusterTelnet2", u"Int2", 50);
    btnClusterCloud = Knopf(panelschalterneuoben, u"btnClusterCloud", u"Cloud", 50);
    btnClusterDigi1 = Knopf(panelschalterneuoben, u"btnClusterDigi1", u"WSJT", 50);
    // Steps of 51 put the five buttons at 2, 53, 104, 155 and 206. The last one ends at 256 and so
    // fits the panel's 260.
    Integer x = 2;
    for (TqkBitBtn* b : {btnclusterTNC, btnClusterTelnet1, btnClusterTelnet2, btnClusterCloud, btnClusterDigi1}) {
        b->SetBounds(x, 3, 50, 24);
        b->SetqkKindKv5(bkLeuchtpunktgrau);
        x += 51;
    }
    btnclusterTNC->OnClick = [this](TObject*) { btnclusterTNCClick(); };
    btnClusterTelnet1->OnClick = [this](TObject*) { btnClusterTelnet1Click(); };
    btnClusterTelnet2->OnClick = [this](TObject*) { btnClusterTelnet2Click(); };
    btnClusterCloud->OnClick = [this](TObject*) { btnClusterCloudClick(); };
    // The other four buttons connect or disconnect their source; this one only selects its source
    // for the monitor.
    btnClusterDigi1->OnClick = [this](TObject*) { MonitorQuelle(eDCD_Digi1); };
    btnClusterDigi1->SetVisible(false);
    imgVerbindung_KV7 = Neu<TImage>(this, panelschalterneuunten, u"imgVerbindung_KV7");
    imgVerbindung_KV7->SetBounds(4, 7, 15, 15);
    imgVerbindung_alt = Neu<TImage>(this, panelschalterneuunten, u"imgVerbindung_alt");
    imgVerbindung_alt->SetBounds(4, 7, 15, 15);
    // One lamp per layout: the new one takes its pictures from the right-hand collection.
    imgVerbindung_alt->SetVisible(!KV7Fkt(eKV7FktNurNeuLayout));
    imgVerbindung_KV7->SetVisible(KV7Fkt(eKV7FktNurNeuLayout));
    btnTrennenUG = Leiste(this, panelschalterneuunten, u"btnTrennenUG", alNone, 0);
    btnTrennenUG->SetBounds(22, 2, 110, 26);
    btnTrennen = Knopf(btnTrennenUG, u"btnTrennen", u"Trennen", 110);
    // The button fills its holder, so the holder's bounds count and not the width passed to Knopf.
    btnTrennen->SetAlign(alClient);
    btnTrennen->OnClick = [this](TObject*) { btnTrennen_altClick(); };
    // Starts 4 units behind the disconnect holder, which ends at 22 + 110 = 132. It stays empty in
    // the classic layout; in the new one the constructor moves Stop and Start into it.
    btnPauseUG = Leiste(this, panelschalterneuunten, u"btnPauseUG", alNone, 0);
    btnPauseUG->SetBounds(136, 2, 60, 26);

    // The classic choice of the monitor source; its caption names the monitored source.
    btnClustermonitorAnzeige = Knopf(panelButtons, u"btnClustermonitorAnzeige", u"", 110);
    btnClustermonitorAnzeige->SetCaption(Uebersetze(u"Anzeige") + u"|" + Uebersetze(u"Internet") + u" 1");
    btnClustermonitorAnzeige->SetAlign(alLeft);
    // One unit behind the source panel, so that left alignment puts the button directly after it:
    // with the panel at 0 and 260 wide, at 261.
    btnClustermonitorAnzeige->SetLeft(panelclusterschalterneu->Left() + panelclusterschalterneu->Width() + 1);

    // The band-plan area beside the source buttons (wide button bar, new layout).
    ScrollBoxBandplan = Neu<TScrollBox>(this, panelButtons, u"ScrollBoxBandplan");
    // Left + 1 lies between the source panel and the monitor choice, which stands at Left + width
    // + 1. When it becomes visible it therefore slides in between the two.
    ScrollBoxBandplan->SetBounds(panelclusterschalterneu->Left() + 1, 0, 200, 64);
    ScrollBoxBandplan->SetAlign(alLeft);
    ScrollBoxBandplan->SetBorderStyle(bsNone);
    ScrollBoxBandplan->HorzScrollBar().SetVisible(false);
    ScrollBoxBandplan->SetVisible(false);

    // Middle: the view buttons and the pause switch.
    panelschalterlinks = Flaeche(this, panelButtons, u"panelschalterlinks", alClient, 0);
    btnMonitor = Ansicht(panelschalterlinks, u"btnMonitor", u"&Monitor", 1);
    btnAlarm = Ansicht(panelschalterlinks, u"btnAlarm", u"Ala&rm", 1);
    btnDXSpot = Ansicht(panelschalterlinks, u"btnDXSpot", u"D&X-Spot", 1);
    btnANNWWV = Ansicht(panelschalterlinks, u"btnANNWWV", u"ANN/&WWV", 1);
    btnTX = Ansicht(panelschalterlinks, u"btnTX", u"&TX", 1);
    btnSucheunsichtbar = Ansicht(panelschalterlinks, u"btnSucheunsichtbar", u"", 1);
    // Belongs to view group 1 without being shown. A search presses it from code, which releases
    // the five visible view buttons, since the hits belong to none of those views.
    btnSucheunsichtbar->SetVisible(false);
    btnMonitor->OnClick = [this](TObject*) { btnMonitorClick(); };
    btnAlarm->OnClick = [this](TObject*) { btnAlarmClick(); };
    btnDXSpot->OnClick = [this](TObject*) { btnDXSpotClick(); };
    btnANNWWV->OnClick = [this](TObject*) { btnANNWWVClick(); };
    btnTX->OnClick = [this](TObject*) { btnTXClick(); };
    btnSucheunsichtbar->OnClick = [this](TObject*) { btnTXClick(); };
    // Pause and resume beside the view buttons; the new layout moves them into the connection row.
    btnStop = Ansicht(panelschalterlinks, u"btnStop", u"Stop", 2);
    btnStart = Ansicht(panelschalterlinks, u"btnStart", u"Stop", 2);
    // Start counts as pressed from the beginning: a new window is receiving and not paused.
    btnStart->SetDown(true);
    btnStart->SetVisible(false);
    btnStop->OnClick = [this](TObject*) { btnStopClick(); };
    btnStart->OnClick = [this](TObject*) { btnStartClick(); };
    btnClustermonitorAnzeige2 = Knopf(panelschalterlinks, u"btnClustermonitorAnzeige2", u"▼", 24);
    btnClustermonitorAnzeige2->SetAlign(alLeft);
    btnClustermonitorAnzeige2->SetHint(Uebersetze(u"Auswahl des Monitorfensters"));
    btnClustermonitorAnzeige2->OnClick = [this](TObject*) { btnClustermonitorAnzeige2Click(); };
    btnSimulation = Knopf(panelschalterlinks, u"btnSimulation", u"Simulation", 90);
    btnSimulation->SetAlign(alLeft);
    btnSimulation->OnClick = [this](TObject*) { btnSimulationClick(); };
    btnSpotsendenAlt = Knopf(panelschalterlinks, u"btnSpotsendenAlt", u"Senden", 70);
    btnSpotsendenAlt->SetAlign(alLeft);
    btnSpotsendenAlt->SetVisible(false);
    btnSpotsendenAlt->OnClick = [this](TObject*) { btnSpotsendenAltClick(); };
    panelschalterlinks->OnResize = [this](TObject*) { panelschalterlinksResize(); };
    BaueTNCStreifen();

    // Right: the function buttons, or their menu when the bar is narrow.
    panelschalterrechtskv4 = Flaeche(this, panelButtons, u"panelschalterrechtskv4", alRight, 560);
    btnHilfekv4 = Knopf(panelschalterrechtskv4, u"btnHilfekv4", u"Hilfe", 70);
    btnDXkv4 = Knopf(panelschalterrechtskv4, u"btnDXkv4", u"Spot-Archiv", 90);
    btnEndekv4 = Knopf(panelschalterrechtskv4, u"btnEndekv4", u"Schließen", 80);
    btnLoeschenkv4 = Knopf(panelschalterrechtskv4, u"btnLoeschenkv4", u"Löschen", 70);
    btnSetupkv4 = Knopf(panelschalterrechtskv4, u"btnSetupkv4", u"Setup", 70);
    btnSpotSendenKv4 = Knopf(panelschalterrechtskv4, u"btnSpotSendenKv4", u"Senden", 70);
    btnSuchekv4 = Knopf(panelschalterrechtskv4, u"btnSuchekv4", u"Suche", 70);
    btnWWVkv4 = Knopf(panelschalterrechtskv4, u"btnWWVkv4", u"WWV-Archiv", 90);
    btnFunktionen = Knopf(panelschalterrechtskv4, u"btnFunktionen", u"Funktionen", 100);
    btnFunktionen->SetVisible(false);
    for (TqkBitBtn* b : {btnHilfekv4, btnDXkv4, btnEndekv4, btnLoeschenkv4, btnSetupkv4, btnSpotSendenKv4,
                         btnSuchekv4, btnWWVkv4, btnFunktionen})
        b->SetAlign(alRight);
    btnHilfekv4->OnClick = [this](TObject*) { btnHilfekv3Click(); };
    btnDXkv4->OnClick = [this](TObject*) { btnDXkv3Click(); };
    btnEndekv4->OnClick = [this](TObject*) { btnEndekv3Click(); };
    btnLoeschenkv4->OnClick = [this](TObject*) { btnLoeschenkv3Click(); };
    btnSetupkv4->OnClick = [this](TObject*) { btnSetupkv3Click(); };
    btnSpotSendenKv4->OnClick = [this](TObject*) { btnSpotsendenAltClick(); };
    btnSuchekv4->OnClick = [this](TObject*) { btnSuchekv3Click(); };
    btnWWVkv4->OnClick = [this](TObject*) { btnWWVkv3Click(); };
}

// Makes the band and mode switches without placing them; they all begin at 0/0 and get their place
// when ResizeUndInitBtnClusterBandplan lays out the bar.
void TClusterBrow::BaueBandplan() {
    panelClusterBandplanUG = Flaeche(this, StackPanel1, u"panelClusterBandplanUG", alTop, 30);
    // Sized by the band-plan layout; its holder takes its height.
    panelClusterBandplan = Flaeche(this, panelClusterBandplanUG, u"panelClusterBandplan", alNone, 0);
    panelClusterBandplan->SetBounds(0, 0, 400, 30);
    // The number is what identifies a switch; it goes to the controller on a click. The captions
    // are not unique: "6" stands for both 11 and 18. Numbers above 100 are the mode switches and
    // get the wider panel, 44 instead of 34.
    static const std::pair<Integer, const char16_t*> schalter[] = {
        {1, u"160"}, {2, u"80"}, {3, u"60"},  {4, u"40"},  {5, u"30"},  {6, u"20"},  {7, u"17"},
        {8, u"15"},  {9, u"12"}, {10, u"10"}, {11, u"6"},  {12, u"4"},  {13, u"2"},  {14, u"70"},
        {15, u"23"}, {16, u"13"}, {17, u"9"}, {18, u"6"},  {19, u"3"},  {101, u"CW"}, {102, u"PH"},
        {103, u"FT4,8"}, {104, u"Dig"},
    };
    for (const auto& [tag, caption] : schalter) {
        auto* p = Neu<TqkPaintPanel>(this, panelClusterBandplan);
        p->SetTag(tag);
        p->SetCaption(caption);
        p->SetCursor(crHandPoint);
        p->SetBounds(0, 0, tag > 100 ? 44 : 34, 22);
        p->OnClick = [this, tag](TObject*) {
            if (!ClusterBrowCtrl) return;
            // The switch is turned first, because the repaint of the bar, the list filter and the
            // map that follow all have to see the new state.
            ClusterBrowCtrl->UmschaltungEinBandPlanSchalter(tag);
            ResizeUndInitBtnClusterBandplan(true, false);
            ClusterBrowCtrl->SetBrowFilterBandPlan();
            // Values of kartemodus below 10 redraw the spots, 10 and above run the locator display
            // at once instead of waiting for its ten-second timer. panelbandplanalleeinClick makes
            // the same choice, so a change here belongs there too.
            if (kartemodus < 10) ZeichneAlleCluster();
            else TimerLocanzeigeTimer();
        };
        p->OnMouseEnter = [this, p](TObject*) { Panel103MouseEnter(p); };
        p->OnMouseLeave = [this](TObject*) { Panel103MouseLeave(); };
    }
    panelbandplanalleein = Neu<TqkPaintPanel>(this, panelClusterBandplan, u"panelbandplanalleein");
    panelbandplanalleein->SetCaption(u"+");
    panelbandplanalleein->SetBounds(0, 0, 20, 22);
    panelbandplanalleein->SetHint(Uebersetze(u"alle Bandschalter einschalten"));
    panelbandplanalleein->OnClick = [this](TObject*) { panelbandplanalleeinClick(true); };
    panelbandplanalleaus = Neu<TqkPaintPanel>(this, panelClusterBandplan, u"panelbandplanalleaus");
    panelbandplanalleaus->SetCaption(u"-");
    panelbandplanalleaus->SetBounds(0, 0, 20, 22);
    panelbandplanalleaus->SetHint(Uebersetze(u"alle Bandschalter ausschalten"));
    panelbandplanalleaus->OnClick = [this](TObject*) { panelbandplanalleeinClick(false); };
    panellegende = Leiste(this, panelClusterBandplan, u"panellegende", alNone, 0);
    panellegende->SetBounds(0, 0, 154, 18);
    // The two stay-home figures of the band bar (hidden): the first underlines while the pointer
    // is over it.
    lstatstayhome_h_alt = Neu<TLabel>(this, panelClusterBandplan, u"lstatstayhome_h_alt");
    lstatstayhome_s_alt = Neu<TLabel>(this, panelClusterBandplan, u"lstatstayhome_s_alt");
    for (TLabel* l : {lstatstayhome_h_alt, lstatstayhome_s_alt}) {
        l->SetCaption(String());
        l->SetVisible(false);
    }
    lstatstayhome_h_alt->OnMouseEnter = [this](TObject*) { lstatstayhome_h_alt->Font().SetStyle(fsUnderline); };
    lstatstayhome_h_alt->OnMouseLeave = [this](TObject*) { lstatstayhome_h_alt->Font().SetStyle(TFontStyles()); };
    cAlarmUrsache = Neu<TCheckBox>(this, panelClusterBandplanUG, u"cAlarmUrsache");
    cAlarmUrsache->SetCaption(Uebersetze(u"Alarmgrund"));
    cAlarmUrsache->SetAlign(alRight);
    cAlarmUrsache->SetWidth(100);
    cAlarmUrsache->OnClick = [this](TObject*) { cAlarmUrsacheClick(); };
}

void TClusterBrow::BaueUnten() {
    splitterobenunten = Neu<TqkSplitter>(this, pFormCluster_, u"splitterobenunten");
    panelUnten = Flaeche(this, pFormCluster_, u"panelUnten", alBottom, 220);
    // Aligned only after panelUnten has taken the bottom edge, so the splitter comes to lie above
    // it. A splitter resizes the neighbour on the side it is aligned to, so this position is what
    // makes it drag the lower panel. Splitter1 follows the same pattern with the right-hand panel.
    splitterobenunten->SetAlign(alBottom);
    splitterobenunten->SetHeight(6);
    panelUntenrechts = Flaeche(this, panelUnten, u"panelUntenrechts", alRight, 420);
    paneluntenrechtsstat = Flaeche(this, panelUntenrechts, u"paneluntenrechtsstat", alClient, 0);
    panelUntenrechts->OnResize = [this](TObject*) { panelUntenrechtsResize(); };
    Splitter1 = Neu<TqkSplitter>(this, panelUnten, u"Splitter1");
    Splitter1->SetAlign(alRight);
    Splitter1->SetWidth(6);
    panelUntenlinks = Flaeche(this, panelUnten, u"panelUntenlinks", alClient, 0);
    panelUntenlinksKarte = Flaeche(this, panelUntenlinks, u"panelUntenlinksKarte", alClient, 0);
    panelKarteMitte = Flaeche(this, panelUntenlinksKarte, u"panelKarteMitte", alClient, 0);
    splitterobenunten->OnMoved = [this](TObject*) { splitterobenuntenMoved(); };
    Splitter1->OnMoved = [this](TObject*) { Splitter1Moved(); };
    BaueKarte();
}

// Items call the same click handlers as the buttons, so a view or function behaves alike from
// both. The menus belong to the form; a button only refers to one.
void TClusterBrow::BaueMenues() {
    PopupClusterMonitor = new TPopupMenu(this);
    PopupClusterMonitor->SetName(u"PopupClusterMonitor");
    // In the classic layout the menu opens from its buttons alone; the constructor switches this
    // on for the new layout.
    PopupClusterMonitor->SetAutoPopup(false);
    menClusterMonitorTNC = Punkt(PopupClusterMonitor, u"menClusterMonitorTNC", u"TNC", [this] { MonitorQuelle(eDCD_TNC); });
    menClusterMonitorTelnet1 =
        Punkt(PopupClusterMonitor, u"menClusterMonitorTelnet1", u"Internet 1", [this] { MonitorQuelle(eDCD_Telnet1); });
    menClusterMonitorTelnet2 =
        Punkt(PopupClusterMonitor, u"menClusterMonitorTelnet2", u"Internet 2", [this] { MonitorQuelle(eDCD_Telnet2); });
    menClusterMonitorVUZazuv = Punkt(PopupClusterMonitor, u"menClusterMonitorVUZazuv", u"KV Cloud", [this] {
        MonitorQuelle(eDCD_ClusterCloud);
        // This source alone also has the view bar laid out again after the choice.
        panelschalterlinksResize();
    });
    const char16_t* digi[] = {u"WSJT-X", u"Digi2", u"Digi3", u"Digi4", u"Digi5"};
    // The loop runs over the array of menu items and reads one caption for each, so that array
    // must not hold more than the five captions given above.
    for (size_t i = 0; i < menClusterMonitorDigi.size(); ++i) {
        menClusterMonitorDigi[i] = Punkt(PopupClusterMonitor, nullptr, digi[i], [this] { MonitorQuelle(eDCD_Digi1); });
        menClusterMonitorDigi[i]->SetVisible(false);
    }

    MenueFeldauswahl = new TPopupMenu(this);
    MenueFeldauswahl->SetName(u"MenueFeldauswahl");
    menueFeldauswahlVollbild =
        Punkt(MenueFeldauswahl, u"menueFeldauswahlVollbild", u"Vollbild", [this] { menueFeldauswahlVollbildClick(); });
    menueFeldauswahlTeilbild =
        Punkt(MenueFeldauswahl, u"menueFeldauswahlTeilbild", u"Verkleinert", [this] { menueFeldauswahlTeilbildClick(); });

    PopupMenuFunktionen = new TPopupMenu(this);
    PopupMenuFunktionen->SetName(u"PopupMenuFunktionen");
    Punkt(PopupMenuFunktionen, u"menFunktionenMonitor", u"Monitor", [this] { btnMonitorClick(); });
    Punkt(PopupMenuFunktionen, u"menFunktionenDX", u"DX-Spots", [this] { btnDXSpotClick(); });
    Punkt(PopupMenuFunktionen, u"menFunktionenAlarm", u"Alarm", [this] { btnAlarmClick(); });
    Punkt(PopupMenuFunktionen, u"menFunktionenANN", u"ANN,WWV", [this] { btnANNWWVClick(); });
    Punkt(PopupMenuFunktionen, nullptr, u"-", nullptr);
    Punkt(PopupMenuFunktionen, u"menFunktionenLoeschen", u"Löschen", [this] { btnLoeschenkv3Click(); });
    Punkt(PopupMenuFunktionen, u"menFunktionenSenden", u"Senden", [this] { btnSpotsendenAltClick(); });
    Punkt(PopupMenuFunktionen, u"menFunktionenSpotArchiv", u"Spot-Archiv", [this] { btnDXkv3Click(); });
    Punkt(PopupMenuFunktionen, u"menFunktionenWWVArchiv", u"WWV-Archiv", [this] { btnWWVkv3Click(); });
    Punkt(PopupMenuFunktionen, u"menFunktionenSuche", u"Suche", [this] { btnSuchekv3Click(); });
    btnFunktionen->SetqkMenue(PopupMenuFunktionen);
    btnClustermonitorAnzeige->SetqkMenue(PopupClusterMonitor);
    // Stands after the last item was added: SelbstGemalt reaches the items present at the time of
    // the call, and one added later would get no paint handler.
    for (TPopupMenu* m : {PopupClusterMonitor, PopupClusterKarte, PopupMenuFunktionen}) SelbstGemalt(m);
    // The field choice paints in the right-hand panel's look; its handlers come with that panel.
    MenueFeldauswahl->SetOwnerDraw(true);
}

// Accepts null, so a menu that was not built can stay in the caller's list. The owner-draw switch
// belongs to the menu, the handlers to each item, so both have to be set.
void TClusterBrow::SelbstGemalt(TMenu* m) {
    if (!m) return;
    m->SetOwnerDraw(true);
    SelbstGemalt(m->Items());
}

// Calls itself for each item, so submenus of any depth get the handlers; an item without children
// ends the descent.
void TClusterBrow::SelbstGemalt(TMenuItem& eltern) {
    for (Integer i = 0; i < eltern.Count(); ++i) {
        TMenuItem* m = eltern.Items(i);
        m->OnMeasureItem = [this](TObject* s, TCanvas* c, Integer& w, Integer& h) { MenuItem44MeasureItem(s, c, w, h); };
        m->OnDrawItem = [this](TObject* s, TCanvas* c, const TRect& r, bool sel) { MenuItem44DrawItem(s, c, r, sel); };
        SelbstGemalt(*m);
    }
}

// Without the layout object the item stays undrawn and the measuring handler leaves the size as it
// came in.
void TClusterBrow::MenuItem44DrawItem(TObject* Sender, TCanvas* ACanvas, const TRect& ARect, bool Selected) {
    if (ACanvas && oLayout) LayoutObjekt().GlobPopupDrawItem(Sender, *ACanvas, ARect, Selected, GetSkalForm());
}

void TClusterBrow::MenuItem44MeasureItem(TObject* Sender, TCanvas* ACanvas, Integer& Width, Integer& Height) {
    if (ACanvas && oLayout) LayoutObjekt().GlobPopupMeasureItem(Sender, *ACanvas, Width, Height, GetSkalForm());
}

void TClusterBrow::menueFeldauswahlVollbildDrawItem(TObject* Sender, TCanvas* ACanvas, const TRect& ARect,
                                                    bool Selected) {
    if (!ACanvas) return;
    // Until the panel's builder stands the items take the program's look rather than none.
    if (TRechtsCtrlBasis* r = ClusterControlRechtsCtrl ? ClusterControlRechtsCtrl->Rechts() : nullptr)
        r->PopupDrawItem(Sender, *ACanvas, ARect, Selected, GetSkalForm());
    else MenuItem44DrawItem(Sender, ACanvas, ARect, Selected);
}

void TClusterBrow::menueFeldauswahlVollbildMeasureItem(TObject* Sender, TCanvas* ACanvas, Integer& Width,
                                                       Integer& Height) {
    if (!ACanvas) return;
    // Has to pick the same painter as the drawing handler; if measuring and drawing differed, the
    // item's size would not fit its content.
    if (TRechtsCtrlBasis* r = ClusterControlRechtsCtrl ? ClusterControlRechtsCtrl->Rechts() : nullptr)
        r->PopupMeasureItem(Sender, *ACanvas, Width, Height, GetSkalForm());
    else MenuItem44MeasureItem(Sender, ACanvas, Width, Height);
}

void TClusterBrow::BaueTimer() {
    // Every timer starts stopped and is switched on where it is needed. The handlers that are to
    // run once per start switch their timer off as their first step. The callbacks read the
    // members when they fire, so they may name controls that are built later.
    auto timer = [this](Cardinal ms, std::function<void()> f) {
        auto* t = new TTimer(this);
        t->SetEnabled(false);
        t->SetInterval(ms);
        t->OnTimer = [f = std::move(f)](TObject*) { f(); };
        return t;
    };
    TimerClusterUeberwachung = timer(200, [this] { TimerClusterUeberwachungTimer(); });
    timerClusterUpdate = timer(1500, [this] { timerClusterUpdateTimer(); });
    TimerPreloads = timer(1000, [this] {
        // Switched off during the step, so no further tick falls due while it runs. If Vorladen
        // answers true the timer starts again and the next step follows a second later; false ends
        // the series.
        TimerPreloads->SetEnabled(false);
        try {
            if (oPreloadsFkt && PreloadsFkt().Vorladen(ePreloadsCluster)) TimerPreloads->SetEnabled(true);
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"TClusterBrow.TimerPreloadsTimer");  // the timer stays stopped
        }
    });
    TimerUpdatealles = timer(1000, [this] {
        // The timer is left running here: during a resize or while the window is not active the
        // update is put off and tried again a second later.
        if (inpformcluster_resize || !aktiv) return;
        TimerUpdatealles->SetEnabled(false);
        UpdateallesPrim();
    });
    TimerRechts = timer(100, [this] {
        // Runs once per start, before the test for the right-hand panel, so that it does not keep
        // ticking in a program without one.
        TimerRechts->SetEnabled(false);
        if (!KV7Fkt(eKV7FktRechts)) return;
        SetRechtsCtrlAktiv();
        AktualisiereRechts();
    });
    TimerZeichneAlleCluster = timer(1000, [this] { ZeichneAlleClusterPrim(); });
    TimerLocanzeige = timer(10000, [this] {
        // The timer may go on ticking behind a hidden window; the test keeps that from costing a
        // redraw.
        if (aktiv) TimerLocanzeigeTimer();
    });
    TimerFormResize = timer(100, [this] {
        TimerFormResize->SetEnabled(false);
        TimerFormResizeTimer();
    });
    TimerUntenLinksKarteResize = timer(1, [this] { TimerUntenLinksKarteResizeTimer(); });
    KarteZoomInOutTimer = timer(500, [this] { KarteZoomInOutTimerTimer(); });
    TimerHintClustershape = timer(10000, [this] { TimerHintClustershapeTimer(); });
    // Delays the legend by a second. It is brought to the front because it lies over other
    // controls of the same area.
    TimerLegendeBandPlan = timer(1000, [this] {
        TimerLegendeBandPlan->SetEnabled(false);
        pHintBandPlan->SetVisible(true);
        pHintBandPlan->BringToFront();
    });
    TimerLegendeAktivitaetskarte = timer(1000, [this] {
        TimerLegendeAktivitaetskarte->SetEnabled(false);
        pHintAktivitaetskarte->SetVisible(true);
        pHintAktivitaetskarte->BringToFront();
    });
    // WMClusterStatus and WMClusterWin are also methods of this class. The leading :: selects the
    // message number; without it the name would mean the method.
    SetMessageHandler(::WMClusterStatus, [this](TMessage& m) { WMClusterStatus(m.WParam); });
    SetMessageHandler(::WMClusterWin, [this](TMessage& m) { WMClusterWin(m.WParam, m.LParam); });
    SetMessageHandler(WMClusterRechtsAktualisieren, [this](TMessage&) { WMClusterRechts(); });
    SetMessageHandler(::FormShow_auf_Haupttab, [this](TMessage& m) { FormShowAufHaupttab(Integer(m.LParam)); });
    OnShow = [this](TObject*) { FormShow(); };
    OnKeyDown = [this](TObject*, Word& k, TShiftState s) { FormKeyDown(k, s); };
    OnKeyUp = [this](TObject*, Word& k, TShiftState s) { FormKeyUp(k, s); };
    // Closing is always allowed. The state is saved here, while the window is still on screen.
    // DoFormCloseOderHide clears aktiv, so PreFormDestroy does not save a second time.
    OnCloseQuery = [this](TObject*, bool& darf) {
        darf = true;
        if (aktiv) DoFormCloseOderHide();
    };
    OnClose = [this](TObject*, TCloseAction& a) {
        // Closing only hides the window; it stays in memory for the next showing and is freed by
        // its owner. A window opened from a log entry form also reports the closing to that form
        // and stores its position.
        a = caHide;
        if (TLogeingamFkt::FormIstLE(VonForm)) {
            TLogeingamFkt::OnCloseClusterZoom(VonForm);
            if (oLayout) LayoutObjekt().SpeicherFensterPosition(this, kuerzel + kuerzelzusatz);
        }
    };
    // Returns to the remembered view only if the log entry form has the cluster marked active. An
    // unknown letter changes nothing here, and the answer in `gewaehlt` is not needed.
    OnActivate = [this](TObject*) {
        if (TLogeingamFkt::ClusterIstAktiv(VonForm) != 1) return;
        bool gewaehlt = false;
        WaehleAnsichtNachBuchstabe(Setups().getClusterFenster()->ClusterAktiviertesFenster, gewaehlt);
    };
    OnResize = [this](TObject*) {
        ClTrace(u"TClusterBrow.FormResize in B/H:" + IntToStr(Width()) + u"/" + IntToStr(Height()), 1);
        ClTrace(u"TClusterBrow.FormResize out", 2);
    };
    // The content panel resizes with this window and, on the main tab, with the main window.
    pFormCluster_->OnResize = [this](TObject*) { pFormCluster_Resize(); };
}

// ------------------------------------------------------------------------------------------------
// use, show and leave

void TClusterBrow::InitMitDaten() {
    // Takes back the mark that DoFormCloseOderHide left, because a hidden window is used again and
    // not rebuilt.
    closeverlangt = false;
    // The next full-size initialisation takes the program window's bounds as they are then.
    kvhauptwinwidth = 0;
    timerClusterUpdate->SetEnabled(false);
}

void TClusterBrow::InitMember() {
    if (oClusterFkt) ClusterFkt().membernichtladen = false;
}

// Tests the content panel and not this form, because on the main tab the panel sits in the main
// window while this form stays out of sight. Without the program object the answer is false.
bool TClusterBrow::AufHaupttab() { return oProgrammFkt && ProgrammFkt().SichtbarInHauptwin(pFormCluster_); }

TCustomForm* TClusterBrow::GetTraegerForm() {
    // Looks at where the panel hangs right now, so the result changes when it is moved to the main
    // tab and back. Without a parent this window answers for it.
    TWinControl* p = pFormCluster_->Parent();
    if (p == this || !p) return this;
    return GetParentForm(p);
}

// The form whose scale counts: the owner (the main window for the window of the main tab, also
// while it is preloaded or between two showings), else the form that shows the working area.
TqkForm* TClusterBrow::GetSkalForm() {
    if (auto* f = dynamic_cast<TqkForm*>(Owner())) return f;
    if (TWinControl* p = pFormCluster_ ? pFormCluster_->Parent() : nullptr)
        if (auto* f = dynamic_cast<TqkForm*>(p->Owner())) return f;
    return this;
}

// `gewaehlt` is only ever set to true here. With view 'D' already showing, 'D' triggers no click
// and so no new sorting, but still counts as chosen. A letter outside the five leaves the flag
// alone, and FormShow then falls back to the monitor.
void TClusterBrow::WaehleAnsichtNachBuchstabe(Char v, bool& gewaehlt) {
    const Char akt = AktFenster();
    switch (v) {
        case u'A': if (akt != u'A') btnAlarmClick(); break;
        case u'D': if (akt != u'D') btnDXSpotClick(); break;
        case u'M': if (akt != u'M') btnMonitorClick(); break;
        case u'T': if (akt != u'T') btnTXClick(); break;
        case u'W': if (akt != u'W') btnANNWWVClick(); break;
        default: return;
    }
    gewaehlt = true;
}

void TClusterBrow::FormShow() {
    ClTrace(u"TClusterBrow.FormShow in", 11);
    // Read before any view button is pressed, because each press stores its own view as the
    // remembered one.
    const Char ansicht = Setups().getClusterFenster()->ClusterAktiviertesFenster;
    const Byte tab = Setups().getClusterFenster()->ClustertabbeiStart;
    TimerClusterUeberwachung->SetEnabled(true);
    Brow->Datenzugriff_gesperrt = false;
    ResetFensterGroesse();
    InitMember();
    panelUntenlinksKarte->SetVisible(true);
    panelUntenrechts->SetVisible(Setups().getCluster()->Anzeige.Karte);
    paneluntenrechtsstat->SetVisible(true);
    bool gewaehlt = false;
    // Decides which view opens. A log entry form with an active cluster gets the remembered view;
    // otherwise, if LEMerken is on, it gets the one set as start tab: 1 for DX spots, 2 for alarm,
    // anything else the monitor. Without a calling form only a free-standing window restores its
    // view. The remaining cases leave `gewaehlt` false and open the monitor below.
    if (VonForm) {
        if (!TLogeingamFkt::FormIstLE(VonForm)) {
            if (Setups().getAnimation()->HauptfensterWegbeiLE) VonForm->SetVisible(false);
        } else if (TLogeingamFkt::ClusterIstAktiv(VonForm) == 1) {
            WaehleAnsichtNachBuchstabe(ansicht, gewaehlt);
        } else if (Setups().getCluster()->Anzeige.LEMerken) {
            if (tab == 1) btnDXSpotClick();
            else if (tab == 2) btnAlarmClick();
            else btnMonitorClick();
            gewaehlt = true;
        }
    } else if (!AufHaupttab() && GetSkalForm() == this) {
        WaehleAnsichtNachBuchstabe(ansicht, gewaehlt);
    }
    if (!gewaehlt) {
        btnMonitorClick();
        UpdateCLStatWin(false, 0);
    }
    // Both resize passes run once by direct call under these two flags, which return to their
    // normal values straight after, so that later resizes take the usual way.
    forminitok = false;
    resizedirekt = true;
    pFormCluster_Resize();
    panelUntenlinksKarteResize();
    resizedirekt = false;
    forminitok = true;
    if (KV7Fkt(eKV7FktPreload)) TimerPreloads->SetEnabled(true);
    // A request to open the right-hand panel may have been left before the window was shown. The
    // mark is cleared before the panel opens, so it is carried out once; the parameter goes after
    // the call that needs it. Without a request the panel is refreshed by the timer 100 ms later.
    if (eNebenFkt == eNebenFkt_OeffneRechts && KV7Fkt(eKV7FktRechts)) {
        SetRechtsCtrlAktiv();
        AktualisiereRechts();
        eNebenFkt = eNebenFkt_None;
        GetSkalForm()->OeffneRechts(sNebenFktParam);
        sNebenFktParam.clear();
    } else {
        TimerRechts->SetEnabled(true);
    }
    // Settings are copied, changed and written back as a whole. The copy is taken this late so
    // that it includes what the view buttons above have stored; an earlier one would overwrite it.
    ToSetupClusterFenster cf = *Setups().getClusterFenster();
    cf.BeimLetztenAufrufGenutzt = true;
    Setups().setClusterFenster(cf);
    UnterdrueckeFlackern(true, true);
    ClTrace(u"TClusterBrow.FormShow out", 12);
}

void TClusterBrow::FormShowAufHaupttab(Integer fenstertag) {
    ClTrace(u"TClusterbrow.FormShow_auf_Haupttab in", 1);
    pFormCluster_->SetVisible(true);
    if (oProgrammFkt && ProgrammFkt().GetHauptSkalForm()) ProgrammFkt().GetHauptSkalForm()->Repaint();
    if (oKVModulClusterFkt) KVModulClusterFkt().OnShowClusterHaupttab(Byte(fenstertag));
    // Does not refresh the right-hand panel now but leaves it to the next UpdateallesPrim, which
    // clears the mark.
    rechtsaktualisiertbeishow = true;
    ClTrace(u"TClusterbrow.FormShow_auf_Haupttab out", 2);
}

void TClusterBrow::Updatealles(bool erzwingen) {
    // Unforced calls only start the timer, so several of them within a second end in one update.
    if (erzwingen) UpdateallesPrim();
    else TimerUpdatealles->SetEnabled(true);
}

void TClusterBrow::UpdateallesPrim() {
    if (!aktiv || !TimerClusterUeberwachung->Enabled()) return;
    TSpur spur(u"UpdateallesPrim");
    // Also cancels an update that is already waiting, so a forced call does not cause a second one
    // shortly after.
    TimerUpdatealles->SetEnabled(false);
    UpdateClusterKarte(false);
    UpdateCLStatWin(false, 0);
    if (rechtsaktualisiertbeishow) AktualisiereRechts();
    rechtsaktualisiertbeishow = false;
    // The same request as in FormShow, for one that arrives when the window is already showing.
    // Whichever place comes first clears it.
    if (eNebenFkt == eNebenFkt_OeffneRechts && KV7Fkt(eKV7FktRechts)) {
        eNebenFkt = eNebenFkt_None;
        GetSkalForm()->OeffneRechts(sNebenFktParam);
        sNebenFktParam.clear();
    }
}

void TClusterBrow::DoFormCloseOderHide() {
    TSpur spur(u"DoFormCloseOderHide");
    if (oProgrammFkt) ProgrammFkt().CheckSetVisibleHauptwin();
    // Cleared before the rest, so that handlers testing it treat the window as gone from here on.
    aktiv = false;
    closeverlangt = true;
    timerClusterUpdate->SetEnabled(false);
    TimerClusterUeberwachung->SetEnabled(false);
    if (ClusterBrowCtrl) {
        // The column widths are kept separately for the narrow and the wide list, so the current
        // kind is passed along. This has to happen while the panel still has its width.
        ClusterBrowCtrl->MerkeSpalten(MinAnsicht || IstSchmaleAnsicht());
        if (oLayout) LayoutObjekt().SpeicherFensterPosition(this, kuerzel + kuerzelzusatz);
    }
    // Only a free-standing window stores its bounds here. One opened from another form, one on the
    // main tab or one that is itself the main form would write a size that says nothing about the
    // cluster window.
    if (!VonForm && !AufHaupttab() && GetSkalForm() == this && !(oProgrammFkt && ProgrammFkt().GetHauptSkalForm() == this)) {
        ToSetupClusterFenster cf = *Setups().getClusterFenster();
        cf.zaradorStateZoom = WindowState() == wsMaximized ? 0 : 1;
        // In the new layout a maximised or minimised window keeps the bounds stored earlier, so it
        // can return to its normal size later. The classic layout stores the current bounds in
        // each state.
        if (!(NeuLayout() && WindowState() != wsNormal)) {
            cf.zaradorLeftZoom = Left();
            cf.zaradorTopZoom = Top();
            cf.zaradorWidthZoom = Width();
            cf.zaradorHeightZoom = Height();
        }
        Setups().setClusterFenster(cf);
    }
}

void TClusterBrow::PreFormDestroy() {
    // After a normal close aktiv is already false and nothing is saved twice; this covers a window
    // destroyed while still in use.
    if (aktiv) DoFormCloseOderHide();
}

// ------------------------------------------------------------------------------------------------
// sizing (cluster_fenster_groesse.cpp)

bool TClusterBrow::IstSchmaleAnsicht() {
    // At a scale of 1 a panel 599 wide is narrow and one 600 wide is not. Without a suffix the
    // answer is false at any width.
    return !kuerzelzusatz.empty() && pFormCluster_->Width() < Wert2ScreenX(600, eFontFaktorWidth);
}

// ------------------------------------------------------------------------------------------------
// keys

void TClusterBrow::FormKeyDown(Word& Key, TShiftState Shift) {
    // The list hands a key it does not take back to this form: the key came from here.
    if (inListenTaste) return;
    if (Key == VK_F12) {
        // A cleared key is not passed on to the focused control. It is cleared before the macro
        // choice opens, because that may keep the handler busy for some time.
        Key = 0;
        btnHoleMacroClick();
        return;
    }
    if (Key == VK_ESCAPE) {
        // In the text line Escape begins a node command ("ESC "): the line takes it.
        if (eClusterTextListe && eClusterTextListe->Focused()) return;
        Key = 0;
        if (Messages().qkJaNeinFrage(Uebersetze(u"Beenden"), String(), Uebersetze(u"Cluster-Modul verlassen?"), false)) {
            if (AufHaupttab()) {
                // Posted and not called, so the main window hides the tab only after this key
                // handler has returned. A window of its own can close directly.
                if (oProgrammFkt && ProgrammFkt().GetHauptSkalForm())
                    PostMessage(ProgrammFkt().GetHauptSkalForm()->Handle(), WMHideall, 0, 0);
            } else {
                Close();
            }
        }
        return;
    }
    // Alt alone shows the handles on the splitters. A held key repeats, and anfasserda keeps them
    // from being put up again until FormKeyUp has removed them.
    if (Shift == ssAlt && Setups().getLayout()->Fensteranfasser && !anfasserda && oLayout) {
        LayoutObjekt().ZeigeSplitterAnfasser(pFormCluster_);
        anfasserda = true;
    }
    ListenTaste(Key, Shift);
}

namespace {
// Keys that edit or move within a text field's text: the field takes them itself.
bool TextfeldTaste(Word Key, TShiftState Shift) {
    // The shift state also carries mouse buttons; masking them out lets the comparisons below test
    // for exact combinations.
    const TShiftState art = Shift & (ssShift | ssCtrl | ssAlt);
    switch (Key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_HOME:
    // Shift and Ctrl are left to the field here, for selecting and for jumping by words. Up, Down,
    // the page keys and Enter are not in the switch, so they go to the list and move it while the
    // cursor stays in the search field.
    case VK_END: return (art & ssAlt) == 0;
    case VK_BACK:
    case VK_DELETE:
    // One modifier at most: Shift+Delete edits the text, Ctrl+Shift+Delete does not and goes to
    // the list.
    case VK_INSERT: return art == 0 || art == ssShift || art == ssCtrl;
    default: break;
    }
    // Only the usual editing shortcuts stay in the field: Ctrl+C is kept, Ctrl+F is handed to the
    // list.
    if (art == ssCtrl) return Key == 'A' || Key == 'C' || Key == 'V' || Key == 'X' || Key == 'Y' || Key == 'Z';
    if (art != 0 && art != ssShift) return false;
    // The keys that type a character.
    return Key == VK_SPACE || (Key >= '0' && Key <= '9') || (Key >= 'A' && Key <= 'Z') ||
           (Key >= VK_NUMPAD0 && Key <= VK_DIVIDE) || (Key >= 0xBA && Key <= 0xE2);
}
}  // namespace

// A key on a focused part of the list goes to the list's own key handling (rows, pages, Enter),
// so that each key is handled once:
// - the list's grid takes every key typed in it before the form sees it (its painted parent asks
//   it first), runs the list's key handling and hands the keys the list does not take on to this
//   form: those are not passed back;
// - a text field of the list (its search field) keeps the keys that edit its text;
// - any other key goes to the list before the part gets it; a key the list takes is cleared, one it
//   hands back here is not handled a second time (inListenTaste).
void TClusterBrow::ListenTaste(Word& Key, TShiftState Shift) {
    if (Key == 0 || !Brow || inListenTaste) return;
    // On the main tab the focus lives in the main window, so the form is looked up through the
    // panel; this window's own ActiveControl would be the wrong one.
    TCustomForm* form = GetParentForm(pFormCluster_);
    TWinControl* fokus = form ? form->ActiveControl() : nullptr;
    // The list's parts are recognised by their owner, whatever panel they sit in. A key for a
    // control outside the list ends here and reaches that control unchanged.
    if (!fokus || fokus->Owner() != Brow || !fokus->Focused()) return;
    if (auto* grid = dynamic_cast<TWinControl*>(Brow->GetDBControl()); grid && (fokus == grid || grid->ContainsControl(fokus)))
        return;
    if ((dynamic_cast<TEdit*>(fokus) || dynamic_cast<TComboBox*>(fokus)) && TextfeldTaste(Key, Shift)) return;
    inListenTaste = true;
    // Resets the mark even if the key handling throws; left standing, it would make FormKeyDown
    // ignore every further key.
    struct TEnde {
        bool& b;
        ~TEnde() { b = false; }
    } ende{inListenTaste};
    // The key goes in by reference, so if the list clears it, it is also cleared for the form and
    // the focused control.
    Brow->BrowGridOnKeyDown(fokus, Key, Shift);
}

void TClusterBrow::FormKeyUp(Word& Key, TShiftState Shift) {
    (void)Key;
    (void)Shift;
    // Any released key takes the handles away, not just Alt, so none are left behind after a
    // combination such as Alt with a letter.
    if (!anfasserda) return;
    if (oLayout) LayoutObjekt().EntferneSplitterAnfasser(pFormCluster_);
    anfasserda = false;
}

// ------------------------------------------------------------------------------------------------
// buttons and menus

void TClusterBrow::btnHilfekv3Click() {
    if (Application) Application->HelpContext(kHilfe);
}

void TClusterBrow::btnEndekv3Click() {
    if (AufHaupttab()) {
        if (oProgrammFkt && ProgrammFkt().GetHauptSkalForm())
            PostMessage(ProgrammFkt().GetHauptSkalForm()->Handle(), WMHideall, 0, 0);
    } else {
        Close();
    }
}

void TClusterBrow::btnLoeschenkv3Click() {
    if (!ClusterBrowCtrl) return;
    ClusterBrowCtrl->Loeschen();
    // The row is read after the deletion, so the statistics follow the row the cursor stands on
    // now. Without a valid row they are left as they are.
    if (const Integer ref = Brow->GetCurrentDatRef(); ref > 0) UpdateCLStatWin(false, ref);
}

void TClusterBrow::btnSuchekv3Click() {
    // Searches within the list shown at the moment, which is why its key number goes along. If the
    // search answers false, the list and the pressed view button stay as they were.
    if (!ClusterFkt().SucheSpots(this, Byte(Brow->GetCurrentKeyNr()))) return;
    Brow->ResetBrow(6, 0, String(), String(), true, true, eBrowRefExakt);
    btnSucheunsichtbar->SetDown(true);
}

void TClusterBrow::btnSetupkv3Click() {
    if (!ClusterBrowCtrl) return;
    ClusterBrowCtrl->Setup();
    // Sorts the current view again so that changed settings show. The numbers are those the view
    // buttons pass themselves: 0 monitor, 2 DX spots, 3 alarm. With another view down the list is
    // not sorted again.
    if (btnMonitor->Down()) ClusterBrowCtrl->ClusterBrowSortClick(0, true);
    else if (btnDXSpot->Down()) ClusterBrowCtrl->ClusterBrowSortClick(2, true);
    else if (btnAlarm->Down()) ClusterBrowCtrl->ClusterBrowSortClick(3, true);
    ResizeUndInitBtnClusterBandplan(false, true);
}

void TClusterBrow::btnDXkv3Click() {
    if (oClusterDXFkt) ClusterDXFkt().ZeigeSpotArchiv();
    Brow->SetAndUpdateBrowser(0, eBrowRefLetzte, true, u"");
    if (const Integer ref = Brow->GetCurrentDatRef(); ref > 0) UpdateCLStatWin(false, ref);
}

void TClusterBrow::btnWWVkv3Click() {
    if (oClusterWWVFkt) ClusterWWVFkt().ZeigeSpotArchiv();
    Brow->SetAndUpdateBrowser(0, eBrowRefLetzte, true, u"");
    if (Brow->GetCurrentRec() == 0) UpdateCLStatWin(false, Brow->GetCurrentDatRef());
}

// One of the five view buttons: it stays down, the view is remembered and the list shows it.
void TClusterBrow::ZeigeAnsicht(TqkSpeedButton* btn, Char fenster, Integer sortierung) {
    // Needed because the view handlers are also called from the menu, from FormShow and from the
    // setup path, where no mouse has pressed the button. It releases the other buttons of the
    // group.
    btn->SetDown(true);
    MerkeAktivesFenster(fenster);
    if (ClusterBrowCtrl) ClusterBrowCtrl->ClusterBrowSortClick(sortierung, true);
}
// Letter and sort number belong together: M 0, T 1, D 2, A 3, W 4. WaehleAnsichtNachBuchstabe
// reads the same letters back from the settings, so both places have to change together.
void TClusterBrow::btnMonitorClick() { ZeigeAnsicht(btnMonitor, u'M', 0); }
void TClusterBrow::btnTXClick() { ZeigeAnsicht(btnTX, u'T', 1); }
void TClusterBrow::btnDXSpotClick() { ZeigeAnsicht(btnDXSpot, u'D', 2); }
void TClusterBrow::btnAlarmClick() { ZeigeAnsicht(btnAlarm, u'A', 3); }
void TClusterBrow::btnANNWWVClick() { ZeigeAnsicht(btnANNWWV, u'W', 4); }

void TClusterBrow::btnStopClick() {
    if (ClusterBrowCtrl) ClusterBrowCtrl->Stop();
    // Gives the pressed state of group 2 back to btnStart, so btnStop does not stay down after its
    // click.
    btnStart->SetDown(true);
}
void TClusterBrow::btnStartClick() {
    if (ClusterBrowCtrl) ClusterBrowCtrl->Start();
}

void TClusterBrow::UmschaltenQuelle(enumDCD q) {
    // Asks the source itself and not the look of the button, so a connection lost in the meantime
    // is opened again by the click. btnTrennen uses the same path with eDCD_Alle.
    if (Clusterss().isopen(q)) Clusterss().close(false, false, q);
    else Clusterss().open(q);
}

void TClusterBrow::btnTrennen_altClick() { UmschaltenQuelle(eDCD_Alle); }
void TClusterBrow::btnclusterTNCClick() { UmschaltenQuelle(eDCD_TNC); }
void TClusterBrow::btnClusterTelnet1Click() { UmschaltenQuelle(eDCD_Telnet1); }
void TClusterBrow::btnClusterTelnet2Click() { UmschaltenQuelle(eDCD_Telnet2); }

void TClusterBrow::btnClusterCloudClick() {
    // The cloud online log is taken into use only when its source opens.
    if (Clusterss().isopen(eDCD_ClusterCloud)) {
        Clusterss().close(false, false, eDCD_ClusterCloud);
        return;
    }
    Clusterss().open(eDCD_ClusterCloud);
    // Asked again because opening may fail; then the setting stays untouched. Closing the source
    // does not take the setting back.
    if (Clusterss().isopen(eDCD_ClusterCloud)) {
        ToSetupExtern e = *Setups().getExtern();
        e.NutzeCloudOnlineLog = true;
        Setups().setExtern(e);
    }
}

void TClusterBrow::btnClustermonitorAnzeige2Click() {
    // The menu wants screen coordinates. The point 0/Height is the button's lower left corner, so
    // the menu drops down below it.
    const TPoint p = btnClustermonitorAnzeige2->ClientToScreen(TPoint{0, btnClustermonitorAnzeige2->Height()});
    PopupClusterMonitor->Popup(p.X, p.Y);
}

void TClusterBrow::panelbandplanalleeinClick(bool an) {
    // Set even without a list controller; only the display that follows needs one.
    ClusterFkt().SetBandplanAlle(an);
    if (!ClusterBrowCtrl) return;
    ResizeUndInitBtnClusterBandplan(true, false);
    ClusterBrowCtrl->SetBrowFilterBandPlan();
    if (kartemodus < 10) ZeichneAlleCluster();
    else TimerLocanzeigeTimer();
}

void TClusterBrow::Feldauswahl(bool teilbild) {
    // Choosing the size already in use does nothing, which spares the locking and the complete new
    // layout.
    if (teilbild == MinAnsicht) return;
    TSpur spur(teilbild ? u"menueFeldauswahlTeilbildClick" : u"menueFeldauswahlVollbildClick");
    const String wo = String(teilbild ? u"TClusterBrow.menueFeldauswahlTeilbildClick" : u"TClusterBrow.menueFeldauswahlVollbildClick") +
                      u" pformcluster_";
    // Remembers whether this call took the lock. If an outer step already holds it, it is neither
    // taken again nor released here, since that would uncover the half-finished window too early.
    bool gesperrt = false;
    if (!allwindowlocked && oScreenSS) {
        gesperrt = ScreenSS().Lockwindow(pFormCluster_, wo);
        allwindowlocked = gesperrt;
    }
    // Restores things on each way out, after an exception as well: first the flag, then the lock
    // if it was taken here, and the list is refreshed last, when the panel can paint again.
    struct TEnde {
        TClusterBrow& f;
        bool gesperrt;
        String wo;
        ~TEnde() {
            f.resizedirekt = false;
            if (gesperrt) {
                ScreenSS().Unlockwindow(f.pFormCluster_, wo);
                f.allwindowlocked = false;
            }
            f.Brow->RefreshBrow(true);
        }
    } ende{*this, gesperrt, wo};
    resizedirekt = !teilbild;
    // Saved under the old value of MinAnsicht, before it changes in the next step; otherwise the
    // widths of one view would be stored as those of the other.
    if (aktiv && ClusterBrowCtrl) ClusterBrowCtrl->MerkeSpalten(MinAnsicht);
    MinAnsicht = teilbild;
    if (ClusterBrowCtrl) ClusterBrowCtrl->minansicht = teilbild;
    if (btnFeldauswahl)
        btnFeldauswahl->SetCaption(Uebersetze(u"Fenster") + u": " + Uebersetze(teilbild ? u"verkleinert" : u"Vollbild"));
    // Keeps the resize events set off by the new window size from laying out the content step by
    // step. One explicit pass follows once the size is final, with the map hidden until then.
    sperreformresize = true;
    panelUntenlinksKarte->SetVisible(false);
    InitFensterGroesse_();
    sperreformresize = false;
    if (teilbild) resizedirekt = true;
    pFormCluster_Resize();
    panelUntenlinksKarte->SetVisible(true);
    ResetSplitter();
    if (Clusterkarte_) Clusterkarte_->ResetLandabgrenzungEingestellt();
    UpdateCLStatWin(false, 0);
}

void TClusterBrow::menueFeldauswahlTeilbildClick() { Feldauswahl(true); }
void TClusterBrow::menueFeldauswahlVollbildClick() { Feldauswahl(false); }

// ------------------------------------------------------------------------------------------------
// list

Char TClusterBrow::AktFenster() { return ClusterBrowCtrl ? ClusterBrowCtrl->AktFenster() : u'M'; }

Integer TClusterBrow::BrowSortList2Key(Integer i, TKeyStr& lkey, TKeyStr& hkey) {
    // Without a controller the two keys stay as the caller passed them.
    if (!ClusterBrowCtrl) return 1;
    // 0 is the number the monitor view sorts by. If the sources report open and one particular
    // source is monitored, key 7 is used in its place; with eDCD_Alle it stays 0. The change is
    // made on a copy, so the caller keeps its own number.
    if (i == 0 && oclusterss && Clusterss().isopen(eDCD_Alle) && aktgeraet != eDCD_Alle) i = 7;
    // Stores the widths before the list is given its new key, while the columns on screen are
    // still those of the old one.
    if (aktiv) ClusterBrowCtrl->MerkeSpalten(MinAnsicht || IstSchmaleAnsicht());
    ClusterBrowCtrl->aktgeraet = aktgeraet;
    return ClusterBrowCtrl->DoBrowSortList2Key(i, lkey, hkey, aktgeraet);
}

void TClusterBrow::BrowAfterScroll() {
    if (Brow->sperreafterscroll) return;
    Integer ref = 0;
    // A failed read is reported and then counts as row 0, so scrolling goes on instead of breaking
    // off.
    try {
        ref = Brow->GetCurrentDatRef();
    } catch (const Exception& e) {
        Messages().qkFehler(u"KVCI " + e.Message());
        ref = 0;
    }
    // Scroll events also come without a change of row. Comparing with the last row keeps the
    // statistics from being worked out again; an error counts as a change once and then stays
    // quiet.
    if (ref != altref) {
        altref = ref;
        UpdateCLStatWin(false, ref);
    }
}

TClusterUebergabe ClusterZeileUebergabe(const String& zeile_) {
    // Takes the frequency out of a raw spot line. For "DX de XX0XX:  14025.0  YY0YY  CW" the part
    // after the prefix is cut at the colon, leaving "14025.0  YY0YY  CW"; the first double blank
    // ends the word "14025.0", and mhz becomes 14.025.
    TClusterUebergabe u;
    String zeile = zeile_.substr(0, 255);
    // The prefix is looked for in the upper-case copy and cut from the original at the same
    // position, so both must have the same length; the limit of 255 is applied before the copy is
    // made.
    const String gross = UpperCase(zeile);
    const auto p = gross.find(u"DX DE");
    String rest = Trim(p == String::npos ? zeile : zeile.substr(p + 5));
    String spotter, nach;
    auto trenne = [&](const String& sep) {
        const auto q = rest.find(sep);
        // A colon at the very start counts as not found, because no spotter stands before it; the
        // second branch below then deals with the line.
        if (q == String::npos || q == 0) return false;
        spotter = rest.substr(0, q);
        nach = Trim(rest.substr(q + sep.size()));
        return true;
    };
    if (!trenne(u":  ") && !trenne(u": ")) {
        // No spotter before the colon: the character right after the colon goes unless it is a
        // blank; with one blank the next character goes.
        const auto q = rest.find(u':');
        // Two examples: ":x 14025.0" loses the x and becomes ": 14025.0"; ": x 14025.0" loses it
        // too and becomes ":  14025.0". Both then yield "14025.0". The size checks keep a colon at
        // the end of the line from being read past.
        if (q != String::npos) {
            if (q + 1 < rest.size() && rest[q + 1] != u' ') rest.erase(q + 1, 1);
            else if (q + 2 < rest.size() && rest[q + 1] == u' ' && rest[q + 2] != u' ') rest.erase(q + 2, 1);
        }
        // Searched again because the erasure may only now have brought colon and blank together.
        // If there is still no such pair, `nach` stays empty and no frequency is found.
        const auto r = rest.find(u": ");
        nach = r == String::npos ? String() : Trim(rest.substr(r + 2));
    }
    // The frequency ends at the first two blanks; a line with single blanks only ends it at the
    // first blank (the call's digits are no part of it).
    auto b = nach.find(u"  ");
    if (b == String::npos) b = nach.find(u' ');
    const String wort = Trim(b == String::npos ? nach : nach.substr(0, b));
    // Drops everything but digits, point and comma, so "14025.0kHz" becomes "14025.0".
    for (Char c : wort)
        if ((c >= u'0' && c <= u'9') || c == u'.' || c == u',') u.freqtext += c;
    // The line gives kHz and the log entry takes MHz, hence the division. Without a digit in the
    // word, mhz keeps its default. The text is kept as well, because BrowBrowEnter uses it to work
    // out the mode.
    if (!u.freqtext.empty()) u.mhz = Strings().Str2Double(u.freqtext) / 1000.0;
    return u;
}

void TClusterBrow::BrowBrowEnter() {
    TSpur spur(u"BrowBrowEnter");
    // Without a log entry form there is nobody to take the spot, so the double click only
    // refreshes the statistics for the row.
    if (!TLogeingamFkt::FormIstLE(VonForm)) {
        if (const Integer ref = Brow->GetCurrentDatRef(); ref > 0) UpdateCLStatWin(false, ref);
        return;
    }
    auto* le = dynamic_cast<TLogEingabeAM*>(VonForm);
    // The previous state is remembered instead of being assumed false, so a lock set further out
    // survives this call.
    const bool sperre = Clusterss().ClusterSperre;
    Clusterss().ClusterSperre = true;
    // Puts both states back on each way out, including the early return for a missing row and
    // exceptions during the handover. The pointers are tested again because the objects may have
    // gone in the meantime.
    struct TZurueck {
        bool sperre;
        bool catpause;
        ~TZurueck() {
            if (oclusterss) Clusterss().ClusterSperre = sperre;
            if (oCatSS) oCatSS->catpause = catpause;
        }
    } zurueck{sperre, oCatSS && oCatSS->catpause};
    const Integer ref = Brow->GetCurrentDatRef();
    // FindeZeile moves dbCluster to the row, and the fields below are read from it, so the line,
    // call and IOTA are taken before the handover starts.
    if (ref <= 0 || !dbCluster->FindeZeile(ref)) return;
    const String zeile = dbCluster->getS();
    const TClusterUebergabe u = ClusterZeileUebergabe(zeile);
    bool digital = false;
    String mode = ClusterFkt().GetMode(UpperCase(zeile), digital);
    // The mode named in the text comes first; only if there is none is it worked out from the
    // stored mode code and the frequency.
    if (mode.empty()) mode = Modi().GetModeCode2string(dbCluster->clModecode(), u.freqtext);
    const String call = dbCluster->DXCall();
    const String iota = dbCluster->IOTA();
    // Pauses the transceiver link during the handover, so its readings do not mix with the values
    // being entered. It is put back right after, not only at the end of the method.
    if (oCatSS) oCatSS->catpause = true;
    ProgrammFkt().CheckSetVisibleHauptwin();
    LogeingamFkt().UebernahmeAusCluster(le, u.mhz, call, iota, mode);
    if (oCatSS) oCatSS->catpause = zurueck.catpause;
    // The window gets out of the way after the handover unless it is set to stay open, the log
    // entry form has its own external cluster, or the area sits on the main tab, where minimising
    // this form would have no use.
    if (!Setups().getCluster()->Anzeige.ZoomOffen && !TLogeingamFkt::LEmitExternCluster(le) && !AufHaupttab())
        SetWindowState(wsMinimized);
}
