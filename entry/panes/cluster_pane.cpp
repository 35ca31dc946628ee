/*
 * Runs the DX cluster pane of the entry: a spot list that can give way to an activity map, with a
 * band plan and a two-size button bar. The constructor builds the widgets first and obtains Ctrl,
 * the object behind the list, last, so the handlers test it for null. Status takes single reports
 * of the link, while TimerUeberwachung brings captions, check marks and visibility back in line
 * with link and settings; AnpassungButtons then fits the buttons to that visibility. A double
 * click takes the current spot into the entry, or into a separate one when the entry is the
 * Top-Alarm window.
 */
#include "entry/panes/cluster_pane.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/panes/cluster_ctrl.h"
#include "entry/panes/le_aufteilung.h"
#include "entry/panes/le_cluster_rolle.h"
#include "entry/panes/le_intern.h"
#include "entry/panes/le_karte.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/panes/logpane_hooks.h"
#include "entry/panes/stat_pane.h"
#include "entry/window/le_zusatz_intern.h"
#include "entry/window/logeingabe.h"
#include "entry/window/modul_le.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/ref/protocol_service.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/bild_ressourcen.h"

#include <algorithm>
#include <exception>
#include <memory>

using kv::detail::LEProt;
using kv::detail::LETrace;

// The tag identifies a switch, not the caption: "6" stands here twice, for the tags 11 and 18.
// BaueBandplan treats tags above 100 as mode switches and the rest as bands, and hands the tag on
// to Ctrl when a switch is clicked, so a renumbering would change what the click does.
const std::array<TLEBandplanSchalter, 23> kLEBandplanSchalter{{
    {1, u"160"}, {2, u"80"}, {3, u"60"},  {4, u"40"},  {5, u"30"},  {6, u"20"},  {7, u"17"},   {8, u"15"},
    {9, u"12"},  {10, u"10"}, {11, u"6"},  {12, u"4"},  {13, u"2"},  {14, u"70"}, {15, u"23"},  {16, u"13"},
    {17, u"9"},  {18, u"6"},  {19, u"3"}, {101, u"CW"}, {102, u"PH"}, {103, u"FT4,8"}, {104, u"Dig"},
}};

// Sorts a spot count into the classes of the legend hint: 0 means no activity and 1 to 3 pick the
// shape at index class minus 1. The limits belong to the lower class, so 7 gives 1, 8 gives 2, 13
// gives 2 and 14 gives 3. A negative count is treated like zero.
Integer LEBandplanKlasse(Integer spots) {
    if (spots <= 0) return 0;
    if (spots <= 7) return 1;
    if (spots <= 13) return 2;
    return 3;
}

namespace {

// Writes only what differs (the tick runs every 300 ms).
void SetzeText(TLabel* l, const String& s) {
    // The comparison keeps an unchanged caption from being painted again on each tick, which would
    // flicker. After a real change Repaint draws at once instead of waiting for the next paint
    // message.
    if (l && l->Caption() != s) {
        l->SetCaption(s);
        l->Repaint();
    }
}
void SetzeText(TButton* b, const String& s) {
    if (b && b->Caption() != s) {
        b->SetCaption(s);
        b->Repaint();
    }
}
void Sichtbar(TControl* c, bool v) {
    if (c && c->Visible() != v) c->SetVisible(v);
}
void Sichtbar(TMenuItem* m, bool v) {
    if (m && m->Visible() != v) m->SetVisible(v);
}
// Null is accepted on purpose: the window table in TickFenster has no function item for TX and
// passes null here.
void Haken(TMenuItem* m, bool v) {
    if (m && m->Checked() != v) m->SetChecked(v);
}
// A check mark set by the program is no click of the user.
void Haken(TCheckBox* c, bool v) {
    if (!c || c->Checked() == v) return;
    // In VCL a change of Checked fires OnClick as well. The handler is therefore taken off during
    // the change and put back afterwards. Otherwise the tick, which copies the stopped state of
    // the link into cClusterStartStop, would itself call Ctrl->Stop or Ctrl->Start, and the
    // mirrored map and band boxes would switch again.
    TNotifyEvent klick = std::move(c->OnClick);
    c->OnClick = nullptr;
    c->SetChecked(v);
    c->OnClick = std::move(klick);
}
void Aktiv(TMenuItem* m, bool v) {
    if (m && m->Enabled() != v) m->SetEnabled(v);
}
void Aktiv(TControl* c, bool v) {
    if (c && c->Enabled() != v) c->SetEnabled(v);
}

enumFarbschema Schema() { return LayoutObjekt().Farbschema(); }

// The activity scale until the grid controller colours it: green over yellow to red.
TColor LegendenFarbe(Integer i) {
    const Integer t = i * 255 / 10;
    // Two linear ramps meet at step 5. Step 0 gives (9, 162, 23), step 5 gives (255, 221, 30) and
    // step 10 gives (255, 58, 50), the same three colours the legend hint uses for its classes.
    // The upper ramp runs over t from 127 to 255: step 6 has t = 153, which makes green 221 - 163
    // * 26 / 128 = 188. Valid input is 0 to 10.
    return i <= 5 ? RGB(9 + (255 - 9) * i / 5, 162 + (221 - 162) * i / 5, 23 + (30 - 23) * i / 5)
                  : RGB(255, 221 - (221 - 58) * (t - 127) / 128, 30 + (50 - 30) * (t - 127) / 128);
}

// Without the protocol object the text is dropped, so the catch blocks of the tick can report
// without a check of their own.
void Fehler(const char16_t* text) {
    if (oProtSS) oProtSS->ssProt(text, true);
}

// Gives null when there is no entry or no project, and the callers decide what that means: the
// mouse handler then does nothing, while the closed bar shows its compact buttons. The pointer
// leads into the project's own record, so it is fetched anew for each use and not kept.
const TLogVorgabe* Vorgabe(TLogEingabeAM* le) {
    TdbProject* p = le ? le->dbProjectLEHaupt() : nullptr;
    return p ? &p->neuRecProject().LogVorgabe : nullptr;
}

TPanel* Leiste(TComponent* owner, TWinControl* parent, const char16_t* name, TAlign a, Integer groesse) {
    auto* p = new TPanel(owner);
    p->SetName(name);
    p->SetParent(parent);
    // Aligned panels keep the order they were made in.
    p->SetLeft(parent->ControlCount() * 1000);
    // The new panel already counts here because SetParent ran before: the third child gets 3000
    // and so starts behind its siblings at 1000 and 2000. The position has to be set before
    // SetAlign, since alignment orders the panels by it.
    p->SetTop(parent->ControlCount() * 1000);
    p->SetBevelOuter(bvNone);
    p->SetCaption(String());
    p->SetAlign(a);
    // The one size given is the width for panels at the left or right and the height otherwise.
    // With alClient it has no lasting effect, so callers pass 0. Panels with alNone keep their
    // place and need SetBounds from the caller, or from AnpassungButtons in the case of the middle
    // group.
    if (a == alLeft || a == alRight)
        p->SetWidth(groesse);
    else
        p->SetHeight(groesse);
    return p;
}

TCheckBox* Box(TComponent* owner, TWinControl* parent, const char16_t* name, const String& caption,
               const String& hint, Integer top, Integer breite) {
    auto* c = new TCheckBox(owner);
    c->SetName(name);
    c->SetParent(parent);
    c->SetCaption(caption);
    c->SetHint(hint);
    c->SetShowHint(true);
    // The height of 15 sets the step for stacked boxes: those in panelClusterBtnStop use the tops
    // 1, 16, 31 and 46 and end at 61, which fits the opened bar height of 63.
    c->SetBounds(2, top, breite, 15);
    return c;
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// creation

TqkBitBtn* TLogeingam_ClusterForm::Knopf(TWinControl* parent, const char16_t* name, const char16_t* caption,
                                         Integer breite) {
    auto* b = new TqkBitBtn(this);
    // The qualified call runs the SetName of TComponent itself, whatever a class further down may
    // define under that name.
    b->TComponent::SetName(name);
    b->SetParent(parent);
    b->SetCaption(Uebersetze(caption));
    b->SetBounds(0, 0, breite, 22);
    return b;
}

TMenuItem* TLogeingam_ClusterForm::Punkt(TMenu* m, const char16_t* name, const char16_t* caption,
                                         std::function<void()> aktion) {
    auto* i = new TMenuItem(this);
    // Component names must be unique within an owner, so separators and other unnamed entries pass
    // null and stay without a name.
    if (name && *name) i->SetName(name);
    i->SetCaption(caption[0] == u'-' && caption[1] == 0 ? String(u"-") : Uebersetze(caption));
    // An entry without an action keeps OnClick empty, so a click on it does nothing here. The
    // action is moved into the handler and lives as long as the menu item.
    if (aktion) i->OnClick = [a = std::move(aktion)](TObject*) { a(); };
    m->Items().Add(i);
    return i;
}

bool TLogeingam_ClusterForm::KV7NurNeu() const { return KV7Fkt(eKV7FktNurNeuLayout); }

// The order of the steps matters. The browser, bars and menus come first, because the list object
// is handed the finished form; Ctrl follows, and only then come the adjustments for the program
// variant, which overwrite captions and visibility set while building. From then until the
// destructor Ctrl is not null, as a null list stands in when the cluster functions deliver none.
TLogeingam_ClusterForm::TLogeingam_ClusterForm(TLogEingabeAM* le, TLEControlCluster* ctrl)
    : TqkForm(nullptr, false), LEOwner(le), LECtrl(ctrl) {
    LETrace(u"TLogeingam_ClusterForm.FormCreate in");
    SetName(u"Logeingam_ClusterForm");
    SetHelpContext(310100001);
    SetClientSize(760, 420);
    Font().SetName(u"Arial");
    Font().SetHeight(-12);
    pForm = new TqkPaintPanel(this);
    pForm->SetName(u"pForm");
    pForm->SetParent(this);
    pForm->SetAlign(alClient);
    // The whole visible content hangs on this one panel and not directly on pForm. That lets the
    // pane be put under another parent in one piece, which is why later code asks this panel, not
    // the form, whether the pane is visible.
    paneluntenrechtscluster = new TqkPanel(this);
    paneluntenrechtscluster->SetName(u"paneluntenrechtscluster");
    paneluntenrechtscluster->SetParent(pForm);
    paneluntenrechtscluster->SetAlign(alClient);
    paneluntenrechtscluster->SetBevelOuter(bvNone);
    paneluntenrechtscluster->SetCaption(String());

    // Caption bar.
    panelClusteroben = new TqkPaintPanel(this);
    panelClusteroben->SetName(u"panelClusteroben");
    panelClusteroben->SetParent(paneluntenrechtscluster);
    panelClusteroben->SetAlign(alTop);
    panelClusteroben->SetHeight(22);
    panelClusteroben->SetColor(RGB(0, 0, 128));
    lClustercaption_ = new TLabel(this);
    lClustercaption_->SetName(u"lClustercaption_");
    lClustercaption_->SetParent(panelClusteroben);
    lClustercaption_->SetBounds(6, 3, 500, 16);
    lClustercaption_->SetCaption(Uebersetze(u"DX Cluster"));
    lClustercaption_->Font().SetColor(clYellow);
    lClustercaption_->Font().SetStyle(fsBold);
    lClustercaption_->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer, Integer) { Activate(true); };
    btnClusterObenschliessen_ = Knopf(panelClusteroben, u"btnClusterObenschliessen_", u"", 22);
    btnClusterObenschliessen_->SetqkKind(bkKClose);
    btnClusterObenschliessen_->SetCaption(String());
    btnClusterObenschliessen_->SetHint(Uebersetze(u"DX Cluster schließen"));
    btnClusterObenschliessen_->SetAlign(alRight);
    btnClusterObenschliessen_->OnClick = [this](TObject*) {
        if (TLEControlFAufteilung* a = LEAufteilung(LEOwner)) a->SchliesseTeilFenster(efCluster);
    };

    BaueLeisten();
    BaueBandplan();

    // The activity map in place of the list.
    panelClusterKarte = Leiste(this, paneluntenrechtscluster, u"panelClusterKarte", alRight, 200);
    // Starts hidden, so the list fills the pane. UmschaltungKarte changes the alignment to
    // alClient when the map takes the place of the list and back to alRight afterwards.
    panelClusterKarte->SetVisible(false);
    panellegendeKarteUntergrund = Leiste(this, panelClusterKarte, u"panellegendeKarteUntergrund", alBottom, 18);
    panellegendeKarte = Leiste(this, panellegendeKarteUntergrund, u"panellegendeKarte", alNone, 18);
    panellegendeKarte->SetBounds(0, 0, 154, 18);
    // Eleven cells of 14 pixels fill exactly the 154 pixels of the legend. The captions 7 and 13
    // are the upper limits of the first two classes in LEBandplanKlasse.
    for (Integer i = 0; i < 11; ++i) {
        auto* z = new TPanel(this);
        z->SetParent(panellegendeKarte);
        z->SetBevelOuter(bvNone);
        z->SetBounds(i * 14, 2, 14, 14);
        z->SetCaption(i == 0 ? u"1" : i == 3 ? u"7" : i == 6 ? u"13" : i == 10 ? u"27" : u"");
        z->Font().SetHeight(-9);
        z->SetColor(LegendenFarbe(i));
    }
    panellegendeKarteUntergrund->OnResize = [this](TObject*) {
        // Centres the legend in its strip: at a width of 354 it starts at (354 - 154) / 2 = 100.
        // In a strip of 100 the result would be -27, and the lower limit 0 keeps the first cells
        // in view.
        panellegendeKarte->SetLeft(std::max<Integer>(0, (panellegendeKarteUntergrund->Width() - panellegendeKarte->Width()) / 2));
    };
    btnKarteMenue = Knopf(panellegendeKarteUntergrund, u"btnKarteMenue", u"", 18);
    btnKarteMenue->SetHint(Uebersetze(u"spezielle Termin-Optionen"));
    btnKarteMenue->SetAlign(alRight);
    btnKarteMenue->SetVisible(false);
    panelclusterkartekarte = Leiste(this, panelClusterKarte, u"panelclusterkartekarte", alClient, 0);
    panelClusterKarte->OnResize = [this](TObject*) {
        if (TLEControlKarte* k = LEControlKarte(LEOwner)) k->ResizeCluster();
    };

    BrowCluster = new TqkBrow(this);
    BrowCluster->SetName(u"BrowCluster");
    BrowCluster->SetParent(paneluntenrechtscluster);
    BrowCluster->SetAlign(alClient);
    // The browser exists before Ctrl does, and the destructor releases Ctrl while the browser is
    // still there. These callbacks can come in both phases, hence the test; the sort callback then
    // answers 1.
    BrowCluster->OnBuildRow = [this](RowRec& rr) {
        if (Ctrl) Ctrl->BuildRow(rr);
    };
    BrowCluster->OnInitSortList = [this] {
        if (Ctrl) Ctrl->InitSortList();
    };
    BrowCluster->OnSetHeaderFooter = [this] {
        if (Ctrl) Ctrl->SetHeaderFooter();
    };
    BrowCluster->OnSortList2Key = [this](Integer i, TKeyStr& l, TKeyStr& h) -> Integer {
        return Ctrl ? Ctrl->SortList2Key(i, l, h) : 1;
    };
    BrowCluster->OnBrowDoppelKlick = [this] { UebernahmeDoppelklick(); };
    BrowCluster->OnBrowEnter = [this] { Activate(false); };

    BaueMenues();

    // Works as a delayed single update: Status switches it on when spots have arrived, and its
    // handler switches it off again after the list was updated.
    timerClusterUpdate = new TTimer(this);
    timerClusterUpdate->SetEnabled(false);
    timerClusterUpdate->SetInterval(1500);
    timerClusterUpdate->OnTimer = [this](TObject*) { timerClusterUpdateTimer(); };
    // Asks every 2 seconds whether the entry has become active and stops after the first time it
    // has. Only then is the postponed loading of the list carried out.
    ClusterInitTimer = new TTimer(this);
    ClusterInitTimer->SetInterval(2000);
    ClusterInitTimer->OnTimer = [this](TObject*) { ClusterInitTimerTimer(); };
    ClusterInitTimer->SetEnabled(true);
    TimerLegendeBandPlan = new TTimer(this);
    TimerLegendeBandPlan->SetEnabled(false);
    TimerLegendeBandPlan->SetInterval(1000);
    // Gives the legend hint its delay of one second. ZeigeLegendeBandplan has already filled and
    // placed the hint when this fires; the timer only shows it and switches itself off, so that
    // one hover shows it once.
    TimerLegendeBandPlan->OnTimer = [this](TObject*) {
        TimerLegendeBandPlan->SetEnabled(false);
        pHintBandPlan->SetVisible(true);
        pHintBandPlan->BringToFront();
    };

    // keinresize is left as it is only when eKV7FktSpeed is on and the entry has not finished its
    // own set-up (forminitok). In that case the handler that runs after the bar has opened or
    // closed is one place that releases it later.
    if (!(KV7Fkt(eKV7FktSpeed) && LEOwner && !LEOwner->forminitok)) BrowCluster->keinresize = false;
    Ctrl = LEClusterDienste().Liste(*this, LEOwner);
    if (!Ctrl) Ctrl = std::make_unique<TLEClusterListeNull>();  // without the cluster windows: no spots
    LEClusterDienste().MemberNichtLaden(true);
    // With eKV7FktSpeed the band plan is not set up here, which keeps the creation short.
    if (!KV7Fkt(eKV7FktSpeed)) InitBeiShow();
    menLEClusterAlarmUrsache->SetVisible(true);
    cClusterAlarmUrsache->SetVisible(true);
    if (KV7NurNeu()) {
        cClusterAlarmUrsache->SetCaption(Uebersetze(u"Alarm-Grund"));
        cClustermap_->SetCaption(Uebersetze(u"Aktivitätskarte"));
        cClusterBand_->SetCaption(Uebersetze(u"Bandauswahl"));
        btnClusterBtnMax->SetCaption(Uebersetze(u"Funktionen"));
        btnClusterBtnMax->SetHint(Uebersetze(u"weitere Funktionen"));
    }
    btnclusterspot->SetVisible(true);
    if (KV7Fkt(eKV7FktAllg)) {
        panelbandplanalleein->SetVisible(true);
        panelbandplanalleaus->SetVisible(true);
        panellegende->SetVisible(false);
        btnClusterzoom2_->SetqkKind(bkZoom);
        btnClusterzoom2_->SetCaption(Uebersetze(u"Zoom"));
        // The compact bar offers one way to the band plan, the check box in the new layout and the
        // button "Auswahl" otherwise. InitScrollClusterBandplan follows the same rule but hides
        // both when the band plan is set to be shown permanently.
        panelcclusterbanduntenmin->SetVisible(KV7NurNeu());
        btnClusterBandplanMin_->SetVisible(!KV7NurNeu());
    }
    if (KV7Fkt(eKV7FktRechts) && LEOwner) {
        if (TLEControlFAufteilung* a = LEAufteilung(LEOwner)) btnClusterObenschliessen_->SetqkMenue(a->PopUp3strichMenue(efCluster));
        btnClusterObenschliessen_->SetqkKind(bkKOption);
        btnClusterObenschliessen_->SetHint(Uebersetze(u"ZARador-Einstellungen"));
        // The button opens the options menu from here on. Its old handler has to go, or a click
        // would close the pane as well.
        btnClusterObenschliessen_->OnClick = nullptr;
        btnClusterBtnMax->SetqkKind(bkCustom);
        btnClusterBtnMax->SetCaption(Uebersetze(KV7NurNeu() ? u"Funktionen" : u"Einstellungen"));
    }
    LETrace(u"TLogeingam_ClusterForm.FormCreate out");
}

TLogeingam_ClusterForm::~TLogeingam_ClusterForm() {
    // The list object was created with this form and may use its widgets, so it is released while
    // they still exist.
    Ctrl.reset();
    // The main panel may sit in the entry window; it goes with this form.
    delete paneluntenrechtscluster;
    // In VCL a window control frees the controls lying on it, so with the panel the browser and
    // the bars are gone too. Code that runs after this point must not touch their pointers.
    paneluntenrechtscluster = nullptr;
}

// Builds the bar below the list as a split view with two faces: a low compact bar and the full bar
// with all buttons. Only one of them is shown at rest, and the handlers set here exchange them
// around the animation. The widgets made here are used by BaueMenues, which attaches the menus, so
// this has to run first.
void TLogeingam_ClusterForm::BaueLeisten() {
    const bool neu = KV7NurNeu();
    panelClusterunten_ = new TqkHorizSplitView(this);
    panelClusterunten_->SetName(u"panelClusterunten_");
    panelClusterunten_->SetParent(paneluntenrechtscluster);
    panelClusterunten_->SetPlacement(hsvpBottom);
    panelClusterunten_->SetAlign(alBottom);
    panelClusterunten_->SetCloseStyle(hsvcCompact);
    panelClusterunten_->SetCompactHeight(neu ? 27 : 17);
    panelClusterunten_->SetOpenedHeight(neu ? 74 : 63);
    panelClusterunten_->SetCaption(String());
    // While the bar moves, both faces and the band plan are hidden and the browser ignores size
    // changes; otherwise the list would be laid out anew with each step of the movement. Opening
    // and closing share this handler, and the one for the finished movement undoes it.
    panelClusterunten_->OnOpening = [this](TObject*) {
        BrowCluster->keinresize = true;
        Sichtbar(panelbuttonsclusterkv4, false);
        Sichtbar(panelbuttonsclusterkv4min, false);
        Sichtbar(ScrollBoxClusterBandplanLE, false);
    };
    panelClusterunten_->OnClosing = panelClusterunten_->OnOpening;
    // Runs once the movement has ended. Resizing is allowed again before Resize is called, so the
    // list takes its final size in one go. The band plan returns if it is permanent or was
    // switched on, but not while the map is shown, as it belongs to the list.
    auto fertig = [this](bool offen) {
        BrowCluster->keinresize = false;
        BrowCluster->Resize();
        const bool immer = oSetups && Setups().getCluster()->Sonst.bandplanImmer;
        Sichtbar(ScrollBoxClusterBandplanLE, (immer || ClusterBandPlanVisible) && !cClustermap_->Checked());
        if (offen) {
            Sichtbar(panelbuttonsclusterkv4, true);
            if (LEOwner) LEOwner->ActivateFenster(efCluster, false, true);
        } else {
            const TLogVorgabe* lv = Vorgabe(LEOwner);
            // The compact bar stays hidden only if a default record exists, btnanimiert is off and
            // btneinblenden is on. In that case the full bar opens when the mouse enters, see
            // SetPanelAnimation. Without a record the compact bar is shown, so that the functions
            // stay within reach.
            Sichtbar(panelbuttonsclusterkv4min, !lv || lv->btnanimiert || !lv->btneinblenden);
            Sichtbar(panelbuttonsclusterkv4, false);
        }
    };
    panelClusterunten_->OnOpened = [fertig](TObject*) { fertig(true); };
    panelClusterunten_->OnClosed = [fertig](TObject*) { fertig(false); };
    beveluntenCluster = Leiste(this, panelClusterunten_, u"beveluntenCluster", alTop, 1);

    // Compact bar.
    panelbuttonsclusterkv4min = new TqkPaintPanel(this);
    panelbuttonsclusterkv4min->SetName(u"panelbuttonsclusterkv4min");
    panelbuttonsclusterkv4min->SetParent(panelClusterunten_);
    panelbuttonsclusterkv4min->SetAlign(alTop);
    panelbuttonsclusterkv4min->SetHeight(neu ? 26 : 16);
    panelbuttonsclusterkv4min->SetVisible(false);
    imgTrennen2_alt = new TImage(this);
    imgTrennen2_alt->SetName(u"imgTrennen2_alt");
    imgTrennen2_alt->SetParent(panelbuttonsclusterkv4min);
    imgTrennen2_alt->SetBounds(3, 1, 15, 15);
    labeltrennen2 = new TLabel(this);
    labeltrennen2->SetName(u"labeltrennen2");
    labeltrennen2->SetParent(panelbuttonsclusterkv4min);
    labeltrennen2->SetBounds(22, 1, 120, 15);
    labeltrennen2->SetCaption(Uebersetze(u"mit TNC verbunden"));
    paneluntenclustertrenner = Leiste(this, panelbuttonsclusterkv4min, u"paneluntenclustertrenner", alRight, 1);
    panelcclusterbanduntenmin = Leiste(this, panelbuttonsclusterkv4min, u"panelcclusterbanduntenmin", alRight, 110);
    panelcclusterbanduntenmin->SetVisible(false);
    cClusterBand2 = Box(this, panelcclusterbanduntenmin, u"cClusterBand2", Uebersetze(u"Bandauswahl"),
                        Uebersetze(u"Bandplan unter der Liste anzeigen"), 1, 100);
    cClusterBand2->OnClick = [this](TObject* s) { cClusterBand_Click(s); };
    btnclusterspot = Knopf(panelbuttonsclusterkv4min, u"btnclusterspot", u"Spot", 59);
    btnclusterspot->SetHint(Uebersetze(u"Spot senden"));
    btnclusterspot->SetAlign(alRight);
    btnclusterspot->SetVisible(false);
    btnclusterspot->OnClick = [this](TObject*) { StatistikOderCmd(false); };
    panelcclustermapuntenmin = Leiste(this, panelbuttonsclusterkv4min, u"panelcclustermapuntenmin", alRight, 70);
    cClustermap2_ = Box(this, panelcclustermapuntenmin, u"cClustermap2_", Uebersetze(u"Karte"),
                        Uebersetze(u"statt der Liste die Aktivitätskarte anzeigen"), 1, 65);
    cClustermap2_->SetVisible(false);
    cClustermap2_->OnClick = [this](TObject*) { UmschaltungKarte(cClustermap2_->Checked()); };
    btnClusterBandplanMin_ = Knopf(panelbuttonsclusterkv4min, u"btnClusterBandplanMin_", u"Auswahl", 84);
    btnClusterBandplanMin_->SetAlign(alRight);
    btnClusterBandplanMin_->SetVisible(false);
    btnClusterBandplanMin_->OnClick = [this](TObject*) {
        // Haken sets the mark without firing the click, so the handler is called by hand. The
        // button can only switch the band plan on: if it is already visible, cClusterBand_Click
        // finds mark and state equal and does nothing.
        Haken(cClusterBand_, true);
        cClusterBand_Click(cClusterBand_);
    };
    btnClusterBtnMax = Knopf(panelbuttonsclusterkv4min, u"btnClusterBtnMax", u"Einstellungen", 120);
    btnClusterBtnMax->SetqkKind(bkKOption);
    btnClusterBtnMax->SetCaption(Uebersetze(u"Einstellungen"));
    btnClusterBtnMax->SetAlign(alRight);
    btnClusterBtnMax->OnClick = [this](TObject*) { StartPanelAnimation(true, true); };

    // Full bar: the left stack, the middle group, "Funktionen".
    panelbuttonsclusterkv4 = new TqkPaintPanel(this);
    panelbuttonsclusterkv4->SetName(u"panelbuttonsclusterkv4");
    panelbuttonsclusterkv4->SetParent(panelClusterunten_);
    panelbuttonsclusterkv4->SetAlign(alClient);
    panelbuttonsclusterkv4Links = Leiste(this, panelbuttonsclusterkv4, u"panelbuttonsclusterkv4Links", alLeft, 440);
    panelclusterschalterneu = Leiste(this, panelbuttonsclusterkv4Links, u"panelclusterschalterneu", alLeft, 200);
    panelschalterneuunten = Leiste(this, panelclusterschalterneu, u"panelschalterneuunten", alTop, 24);
    imgtrennen1_alt = new TImage(this);
    imgtrennen1_alt->SetName(u"imgtrennen1_alt");
    imgtrennen1_alt->SetParent(panelschalterneuunten);
    imgtrennen1_alt->SetBounds(4, 5, 15, 15);
    btnTrennen_ = Knopf(panelschalterneuunten, u"btnTrennen_", u"Trennen", 90);
    btnTrennen_->SetLeft(22);
    btnTrennen_->SetqknichtFlat(false);
    btnTrennen_->Font().SetColor(clRed);
    btnTrennen_->Font().SetStyle(fsUnderline);
    btnTrennen_->OnClick = [this](TObject*) { btnTrennen_Click(); };
    panelschalterneuoben = Leiste(this, panelclusterschalterneu, u"panelschalterneuoben", alClient, 0);
    // The order of the sources is a fixed agreement: index 0 is TNC, 1 and 2 are the Telnet links,
    // 3 is the cloud and 4 the digital source. TickQuellen turns the index plus 1 into an enumDCD
    // and Status does the reverse, so a new source must not be put in between.
    const char16_t* namen[] = {u"btnclusterTNC", u"btnClusterTelnet1", u"btnClusterTelnet2", u"btnClusterCloud",
                               u"btnClusterDigi1"};
    const char16_t* texte[] = {u"TNC", u"Int1", u"Int2", u"Cloud", u"WSJT"};
    Integer x = 2;
    for (size_t i = 0; i < btnQuelle.size(); ++i) {
        TqkBitBtn* b = Knopf(panelschalterneuoben, namen[i], texte[i], 48);
        b->SetLeft(x);
        b->SetqkKindKv5(bkLeuchtpunktgrau);
        x += 50;
        btnQuelle[i] = b;
    }
    btnQuelle[0]->OnClick = [this](TObject*) { LECtrl->Trennen(eDCD_TNC); };
    btnQuelle[1]->OnClick = [this](TObject*) { LECtrl->Trennen(eDCD_Telnet1); };
    btnQuelle[2]->OnClick = [this](TObject*) { LECtrl->Trennen(eDCD_Telnet2); };
    btnQuelle[3]->OnClick = [this](TObject*) { btnClusterCloudClick(); };
    btnQuelle[4]->SetVisible(false);  // no action for the digital source
    Shape1 = Leiste(this, panelbuttonsclusterkv4Links, u"Shape1", alLeft, 1);
    btnClusterFensterNeu = Knopf(panelbuttonsclusterkv4Links, u"btnClusterFensterNeu", u"", 90);
    // Knopf places its buttons at 0, which would sort this one before the panels already there.
    // The large left position puts it behind them before it is aligned, as Leiste does for panels.
    btnClusterFensterNeu->SetLeft(panelbuttonsclusterkv4Links->ControlCount() * 1000);
    btnClusterFensterNeu->SetAlign(alLeft);
    btnClusterFensterNeu->SetCaption(Uebersetze(u"Liste") + u":|" + Uebersetze(u"Monitor"));
    Shape2 = Leiste(this, panelbuttonsclusterkv4Links, u"Shape2", alLeft, 1);
    btnClustermonitorAnzeige = Knopf(panelbuttonsclusterkv4Links, u"btnClustermonitorAnzeige", u"", 90);
    btnClustermonitorAnzeige->SetLeft(panelbuttonsclusterkv4Links->ControlCount() * 1000);
    btnClustermonitorAnzeige->SetAlign(alLeft);
    btnClustermonitorAnzeige->SetCaption(Uebersetze(u"Anzeige") + u":|" + Uebersetze(u"Internet") + u" 1");
    Shape3 = Leiste(this, panelbuttonsclusterkv4Links, u"Shape3", alLeft, 1);
    panelClusterBtnStop = Leiste(this, panelbuttonsclusterkv4Links, u"panelClusterBtnStop", alLeft, neu ? 110 : 92);
    cClusterStartStop = Box(this, panelClusterBtnStop, u"cClusterStartStop", Uebersetze(u"Stop"),
                            Uebersetze(u"Aktualisierung der Liste stoppen"), 1, 100);
    cClusterStartStop->OnClick = [this](TObject*) {
        if (!Ctrl) return;
        if (cClusterStartStop->Checked())
            Ctrl->Stop();
        else
            Ctrl->Start();
    };
    cClusterBand_ = Box(this, panelClusterBtnStop, u"cClusterBand_", Uebersetze(u"Band"),
                        Uebersetze(u"Bandplan unter der Liste anzeigen"), 16, 100);
    cClusterBand_->OnClick = [this](TObject* s) { cClusterBand_Click(s); };
    cClustermap_ = Box(this, panelClusterBtnStop, u"cClustermap_", Uebersetze(u"Karte"),
                       Uebersetze(u"statt der Liste die Aktivitätskarte anzeigen"), 31, 100);
    cClustermap_->OnClick = [this](TObject*) { UmschaltungKarte(cClustermap_->Checked()); };
    cClusterAlarmUrsache = Box(this, panelClusterBtnStop, u"cClusterAlarmUrsache", Uebersetze(u"Alarm-G."),
                               Uebersetze(u"Alarmgrund in Bemerkungsspalte anzeigen. Diese Einstellung kann im "
                                          u"Clustersetup dauerhaft geändert werden."),
                               46, 100);
    cClusterAlarmUrsache->SetVisible(false);

    btnClusterFunktionen = Knopf(panelbuttonsclusterkv4, u"btnClusterFunktionen", u"Funktionen", 90);
    btnClusterFunktionen->SetqkKind(neu ? bkGweitereFunktionen : bkCustom);
    btnClusterFunktionen->SetCaption(Uebersetze(u"Funktionen"));
    btnClusterFunktionen->SetVisible(false);
    panelClusterSchalterMitte = Leiste(this, panelbuttonsclusterkv4, u"panelClusterSchalterMitte", alNone, 240);
    panelClusterSchalterMitteoben = Leiste(this, panelClusterSchalterMitte, u"panelClusterSchalterMitteoben", alTop,
                                           neu ? 36 : 25);
    panelClusterSchalterMitteunten =
        Leiste(this, panelClusterSchalterMitte, u"panelClusterSchalterMitteunten", alClient, 0);
    btnClusterTopAlarm = Knopf(panelClusterSchalterMitteoben, u"btnClusterTopAlarm", u"Top-Alarm", 76);
    btnClusterTopAlarm->OnClick = [this](TObject*) { btnClusterTopAlarmClick(); };
    btnClusterStatistik_ = Knopf(panelClusterSchalterMitteoben, u"btnClusterStatistik_", u"Statistik", 76);
    btnClusterStatistik_->OnClick = [this](TObject*) { StatistikOderCmd(true); };
    btnClusterCmd = Knopf(panelClusterSchalterMitteoben, u"btnClusterCmd", u"Cmd", 76);
    btnClusterCmd->OnClick = [this](TObject*) { StatistikOderCmd(false); };
    btnclusterloeschen_ = Knopf(panelClusterSchalterMitteunten, u"btnclusterloeschen_", u"Löschen", 76);
    btnclusterloeschen_->OnClick = [this](TObject*) {
        if (Ctrl) Ctrl->Loeschen();
    };
    btnClusterSetup_ = Knopf(panelClusterSchalterMitteunten, u"btnClusterSetup_", u"Setup", 76);
    btnClusterSetup_->OnClick = [this](TObject*) { btnClusterSetup_Click(); };
    btnClusterZoom_ = Knopf(panelClusterSchalterMitteunten, u"btnClusterZoom_", u"Zoom", 76);
    btnClusterZoom_->SetVisible(false);
    btnClusterZoom_->OnClick = [this](TObject*) { btnClusterZoom_Click(); };
    btnClusterzoom2_ = Knopf(panelClusterSchalterMitteunten, u"btnClusterzoom2_", u"Zoom", 76);
    btnClusterzoom2_->OnClick = [this](TObject*) { btnClusterZoom_Click(); };
    // A change of width has to lay out the rows again at once. Calls without a change cost little,
    // because AnpassungButtons compares the state with that of its last run.
    panelbuttonsclusterkv4->OnResize = [this](TObject*) { AnpassungButtons(); };
}

// Builds the strip with one switch per band and mode, the two buttons for all bands, the legend
// and the hint that explains a switch. The positions are only a start;
// ResizeUndInitBtnClusterBandplan of the list object gets the strip later and works on it. The
// strip starts hidden and is shown by the band plan methods.
void TLogeingam_ClusterForm::BaueBandplan() {
    ScrollBoxClusterBandplanLE = new TqkMousePanel(this);
    ScrollBoxClusterBandplanLE->SetName(u"ScrollBoxClusterBandplanLE");
    ScrollBoxClusterBandplanLE->SetParent(paneluntenrechtscluster);
    ScrollBoxClusterBandplanLE->SetAlign(alBottom);
    ScrollBoxClusterBandplanLE->SetHeight(22);
    ScrollBoxClusterBandplanLE->SetBevelOuter(bvNone);
    ScrollBoxClusterBandplanLE->SetCaption(String());
    ScrollBoxClusterBandplanLE->SetVisible(false);
    panelscrollboxClusterBandplanLE = new TqkPaintPanel(this);
    panelscrollboxClusterBandplanLE->SetName(u"panelscrollboxClusterBandplanLE");
    panelscrollboxClusterBandplanLE->SetParent(ScrollBoxClusterBandplanLE);
    panelscrollboxClusterBandplanLE->SetAlign(alClient);
    panelscrollboxClusterBandplanLE->SetHeight(22);
    Integer x = 0;
    for (size_t i = 0; i < kLEBandplanSchalter.size(); ++i) {
        auto* p = new TqkPaintPanel(this);
        p->SetParent(panelscrollboxClusterBandplanLE);
        p->SetTag(kLEBandplanSchalter[i].tag);
        p->SetCaption(kLEBandplanSchalter[i].caption);
        p->SetCursor(crHandPoint);
        // Mode switches (tags from 101) are created but hidden, and they take no room. The 19 band
        // switches use 19 * 41 = 779 pixels, so "+" starts at 779, "-" at 799 and the legend at
        // 823.
        const bool modus = kLEBandplanSchalter[i].tag > 100;
        p->SetBounds(x, 0, 41, 22);
        p->SetVisible(!modus);
        if (!modus) x += 41;
        p->OnClick = [this, p](TObject*) { BandplanSchalterClick(p); };
        p->OnMouseEnter = [this, p](TObject*) { ZeigeLegendeBandplan(p); };
        // Leaving covers both cases: if the delay is still running, the hint never appears, and if
        // it is already shown, it goes.
        p->OnMouseLeave = [this](TObject*) {
            TimerLegendeBandPlan->SetEnabled(false);
            Sichtbar(pHintBandPlan, false);
        };
        bandplanschalter[i] = p;
    }
    panelbandplanalleein = new TqkPaintPanel(this);
    panelbandplanalleein->SetParent(panelscrollboxClusterBandplanLE);
    panelbandplanalleein->SetCaption(u"+");
    panelbandplanalleein->SetHint(Uebersetze(u"alle Bandschalter einschalten"));
    panelbandplanalleein->SetBounds(x, 0, 20, 22);
    panelbandplanalleein->SetVisible(false);
    panelbandplanalleein->OnClick = [this](TObject*) { BandplanAlle(true); };
    panelbandplanalleaus = new TqkPaintPanel(this);
    panelbandplanalleaus->SetParent(panelscrollboxClusterBandplanLE);
    panelbandplanalleaus->SetCaption(u"-");
    panelbandplanalleaus->SetHint(Uebersetze(u"alle Bandschalter ausschalten"));
    panelbandplanalleaus->SetBounds(x + 20, 0, 20, 22);
    panelbandplanalleaus->SetVisible(false);
    panelbandplanalleaus->OnClick = [this](TObject*) { BandplanAlle(false); };
    panellegende = Leiste(this, panelscrollboxClusterBandplanLE, u"panellegende", alNone, 22);
    panellegende->SetBounds(x + 44, 2, 154, 18);
    for (Integer i = 0; i < 11; ++i) {
        auto* z = new TPanel(this);
        z->SetParent(panellegende);
        z->SetBevelOuter(bvNone);
        z->SetBounds(i * 14, 0, 14, 18);
        z->SetCaption(i == 0 ? u"1" : i == 3 ? u"7" : i == 6 ? u"13" : i == 10 ? u"27" : u"");
        z->SetColor(LegendenFarbe(i));
    }

    // The legend hint.
    pHintBandPlan = new TqkPaintPanel(this);
    pHintBandPlan->SetName(u"pHintBandPlan");
    pHintBandPlan->SetParent(paneluntenrechtscluster);
    pHintBandPlan->SetBounds(0, 0, 330, 120);
    pHintBandPlan->SetColor(clInfoBk);
    pHintBandPlan->SetVisible(false);
    lLegendeBand = new TLabel(this);
    lLegendeBand->SetParent(pHintBandPlan);
    lLegendeBand->SetBounds(8, 6, 300, 16);
    lLegendeBand->SetCaption(Uebersetze(u"Band"));
    lLegendeAktivitaet = new TLabel(this);
    lLegendeAktivitaet->SetParent(pHintBandPlan);
    lLegendeAktivitaet->SetBounds(8, 24, 314, 16);
    pLegendeAktivitaet = Leiste(this, pHintBandPlan, u"pLegendeAktivitaet", alNone, 26);
    pLegendeAktivitaet->SetBounds(8, 42, 314, 26);
    // The colours are those of the legend scale at the steps 0, 5 and 10. The thick red outline
    // marks the class that applies; ZeigeLegendeBandplan makes it invisible on the other shapes.
    const TColor fuellung[3] = {RGB(9, 162, 23), RGB(255, 221, 30), RGB(255, 58, 50)};
    const char16_t* worte[3] = {u"wenig", u"mittel", u"hoch"};
    for (size_t i = 0; i < 3; ++i) {
        auto* s = new TShape(this);
        s->SetParent(pLegendeAktivitaet);
        s->SetBounds(static_cast<Integer>(i) * 100, 2, 16, 16);
        s->Pen().SetColor(clRed);
        s->Pen().SetWidth(3);
        s->Brush().SetColor(fuellung[i]);
        shLegende[i] = s;
        auto* l = new TLabel(this);
        l->SetParent(pLegendeAktivitaet);
        l->SetBounds(static_cast<Integer>(i) * 100 + 20, 2, 78, 16);
        l->SetCaption(Uebersetze(worte[i]));
        lLegende[i] = l;
    }
    lLegendeAnzeige = new TLabel(this);
    lLegendeAnzeige->SetParent(pHintBandPlan);
    lLegendeAnzeige->SetBounds(8, 72, 314, 40);
    lLegendeAnzeige->SetWordWrap(true);
}

// Creates the four menus and ties them to buttons made in BaueLeisten, except for the map menu,
// which is only filled here. Several items do double duty: AnpassungButtons reads their visibility
// to decide which buttons to show, and AktualisiereListeBeiRechts reads their check marks to find
// the current window.
void TLogeingam_ClusterForm::BaueMenues() {
    PopupCluster = new TPopupMenu(this);
    PopupCluster->SetName(u"PopupCluster");
    menLEClusterVerbinden = Punkt(PopupCluster, u"menLEClusterVerbinden", u"Verbinden", [this] { btnTrennen_Click(); });
    menLEClusterTrennen = Punkt(PopupCluster, u"menLEClusterTrennen", u"Trennen", [this] { btnTrennen_Click(); });
    menLEClusterStart = Punkt(PopupCluster, u"menLEClusterStart", u"Start", [this] {
        if (Ctrl) Ctrl->Start();
    });
    menLEClusterStop = Punkt(PopupCluster, u"menLEClusterStop", u"Stop", [this] {
        if (Ctrl) Ctrl->Stop();
    });
    Punkt(PopupCluster, nullptr, u"-", nullptr);
    // Makes a menu action from a method of the list object. Ctrl is looked up at the time of the
    // click and not when the menu is built, since at that time it does not exist yet.
    auto fenster = [this](void (ILEClusterListe::*f)()) {
        return [this, f] {
            if (Ctrl) (Ctrl.get()->*f)();
        };
    };
    menLEClusterMonitor = Punkt(PopupCluster, u"menLEClusterMonitor", u"Monitor", fenster(&ILEClusterListe::Monitor));
    menLEClusterAlarm = Punkt(PopupCluster, u"menLEClusterAlarm", u"Alarm", fenster(&ILEClusterListe::Alarm));
    menLEClusterDX = Punkt(PopupCluster, u"menLEClusterDX", u"DX", fenster(&ILEClusterListe::DXSpot));
    menLEClusterAnnWWV = Punkt(PopupCluster, u"menLEClusterAnnWWV", u"ANN/WWV", fenster(&ILEClusterListe::ANNWWV));
    menLEClusterTX = Punkt(PopupCluster, u"menLEClusterTX", u"TX", fenster(&ILEClusterListe::TX));
    Punkt(PopupCluster, nullptr, u"-", nullptr);
    menLEClusterLoeschen = Punkt(PopupCluster, u"menLEClusterLoeschen", u"Löschen", fenster(&ILEClusterListe::Loeschen));
    menLEClusterStatistik = Punkt(PopupCluster, u"menLEClusterStatistik", u"Statistik", [this] { StatistikOderCmd(true); });
    menLEClusterCmd = Punkt(PopupCluster, u"menLEClusterCmd", u"Cmd", [this] { StatistikOderCmd(false); });
    menLEClusterZoom = Punkt(PopupCluster, u"menLEClusterZoom", u"Zoom", [this] { btnClusterZoom_Click(); });
    menLEClusterSetup = Punkt(PopupCluster, u"menLEClusterSetup", u"Setup", [this] { btnClusterSetup_Click(); });
    menLEClustermap = Punkt(PopupCluster, u"menLEClustermap", u"Aktivitätskarte",
                            [this] { UmschaltungKarte(!menLEClustermap->Checked()); });
    menLEClusterSuchbegriffe = Punkt(PopupCluster, u"menLEClusterSuchbegriffe", u"Suchbegriffe", [] {
        Integer seite = 3;
        LEClusterDienste().ShowClusterSetup(seite, true);
        if (oSetups) Setups().InitCluster(false, false);
    });
    menLEClusterAlarmUrsache = Punkt(PopupCluster, u"menLEClusterAlarmUrsache", u"Alarmgrund anzeigen", nullptr);
    menLEClusterAlarmUrsache->SetVisible(false);
    menLEClusterTopAlarm = Punkt(PopupCluster, u"menLEClusterTopAlarm", u"zu Top-Alarm wechseln",
                                 [this] { btnClusterTopAlarmClick(); });
    Punkt(PopupCluster, nullptr, u"-", nullptr);
    // Maps the running number of a source to the call that selects it. 1 is the TNC and 4 the
    // cloud; the two in between are Telnet links, whose own numbers start at 1, so 2 becomes
    // TelnetAn(1) and 3 becomes TelnetAn(2). The function menu and the monitor menu share it.
    auto quelle = [this](Integer q) {
        return [this, q] {
            if (!Ctrl) return;
            if (q == 1)
                Ctrl->TNCAn();
            else if (q == 4)
                Ctrl->ClusterCloudAn();
            else
                Ctrl->TelnetAn(q - 1);
        };
    };
    menLEClusterQuelle[0] = Punkt(PopupCluster, u"menLEClusterTNC", u"TNC", quelle(1));
    menLEClusterQuelle[1] = Punkt(PopupCluster, u"menLEClusterTelnet1", u"Telnet 1", quelle(2));
    menLEClusterQuelle[2] = Punkt(PopupCluster, u"menLEClusterTelnet2", u"Telnet 2", quelle(3));
    menLEClusterQuelle[3] = Punkt(PopupCluster, u"menLEClusterVUZazuv", u"Korvane Cloud", quelle(4));
    menLEClusterQuelle[3]->SetVisible(false);
    for (const char16_t* d : {u"Digi1", u"Digi2", u"Digi3", u"Digi4", u"Digi5"}) Punkt(PopupCluster, nullptr, d, nullptr);
    btnClusterFunktionen->SetqkMenue(PopupCluster);

    PopupClusterFenster = new TPopupMenu(this);
    menClusterFensterMonitor = Punkt(PopupClusterFenster, u"menClusterFensterMonitor", u"Monitor",
                                     fenster(&ILEClusterListe::Monitor));
    menClusterFensterDX = Punkt(PopupClusterFenster, u"menClusterFensterDX", u"DX-Spot", fenster(&ILEClusterListe::DXSpot));
    menClusterFensterAlarm =
        Punkt(PopupClusterFenster, u"menClusterFensterAlarm", u"Alarm", fenster(&ILEClusterListe::Alarm));
    menClusterFensterANN =
        Punkt(PopupClusterFenster, u"menClusterFensterANN", u"ANN/WWV", fenster(&ILEClusterListe::ANNWWV));
    menClusterFensterTX = Punkt(PopupClusterFenster, u"menClusterFensterTX", u"TX", fenster(&ILEClusterListe::TX));
    btnClusterFensterNeu->SetqkMenue(PopupClusterFenster);

    PopupClusterMonitor = new TPopupMenu(this);
    menClusterMonitorQuelle[0] = Punkt(PopupClusterMonitor, u"menClusterMonitorTNC", u"TNC", quelle(1));
    menClusterMonitorQuelle[1] = Punkt(PopupClusterMonitor, u"menClusterMonitorTelnet1", u"Internet 1", quelle(2));
    menClusterMonitorQuelle[2] = Punkt(PopupClusterMonitor, u"menClusterMonitorTelnet2", u"Internet 2", quelle(3));
    menClusterMonitorQuelle[3] = Punkt(PopupClusterMonitor, u"menClusterMonitorVUZazuv", u"KV Cloud", quelle(4));
    for (const char16_t* d : {u"WSJT-X", u"Digi2", u"Digi3", u"Digi4", u"Digi5"})
        Punkt(PopupClusterMonitor, nullptr, d, nullptr);
    btnClustermonitorAnzeige->SetqkMenue(PopupClusterMonitor);

    PopupClusterKarte = new TPopupMenu(this);
    PopupClusterKarte->SetAutoPopup(false);
    const char16_t* modi[] = {u"Aktivität Welt",          u"Aktivität Umkreis 3000 km", u"Aktivität Umkreis 1000 km",
                              u"Aktivität Umkreis 500 km", u"Aktivität Umkreis 6000 km",
                              u"Aktivität Umkreis 10000 km"};
    // The position in the list gives the mode number, 10 to 15, the range LEClusterKartenModus
    // knows. The order is not one of rising radius: 3000 km is 11, 500 km is 13 and 10000 km is
    // 15. A new entry in the middle would shift the modes behind it.
    for (Integer i = 0; i < 6; ++i) {
        TMenuItem* m = Punkt(PopupClusterKarte, nullptr, modi[i], [this, tag = 10 + i] {
            if (TLEControlKarte* k = LEControlKarte(LEOwner)) k->WechsleClusterKarte(tag);
        });
        m->SetTag(10 + i);
        m->SetRadioItem(true);
        m->SetGroupIndex(1);
        menClusterKarteModus[static_cast<size_t>(i)] = m;
    }
    menClusterKarteLocatorschwarz_alt =
        Punkt(PopupClusterKarte, u"menClusterKarteLocatorschwarz_alt", u"Locatorlinien und -schrift hervorheben", [this] {
            // The check mark itself holds the state that GetCheckedMenueClusterKarte reports, so
            // it is turned over first and the map is updated afterwards.
            menClusterKarteLocatorschwarz_alt->SetChecked(!menClusterKarteLocatorschwarz_alt->Checked());
            if (TLEControlKarte* k = LEControlKarte(LEOwner)) k->updateLEKarteCluster(true);
        });
    menClusterKarteKontrast_alt =
        Punkt(PopupClusterKarte, u"menClusterKarteKontrast_alt", u"Land und Grenzen hervorheben", [this] {
            menClusterKarteKontrast_alt->SetChecked(!menClusterKarteKontrast_alt->Checked());
            if (TLEControlKarte* k = LEControlKarte(LEOwner)) k->updateLEKarteCluster(true);
        });
}

// Does the set-up that depends on the entry window and on the screen scale. With eKV7FktSpeed the
// browser is also barred from its data here; InitInClusterInitTimer lifts the bar once the entry
// is active, so opening the entry does not wait for the spots.
void TLogeingam_ClusterForm::DoOnCreate() {
    if (KV7Fkt(eKV7FktSpeed)) BrowCluster->Datenzugriff_gesperrt = true;
    if (LEOwner) {
        if (TPanel* p = LEOwner->panelbuttons) panelClusterunten_->SetColor(p->Color());
        if (oLogeingamFkt) LogeingamFkt().DoLayoutPanelOben(LEOwner, panelClusteroben, 0, efCluster);
    }
    const bool neu = KV7NurNeu();
    panelClusterunten_->SetOpenedHeight(Wert2ScreenX(neu ? 74 : 63, eFontFaktorHeight));
    // The bar starts in its opened state, with the height just scaled for the current screen.
    panelClusterunten_->SetHeight(panelClusterunten_->OpenedHeight());
    if (BrowCluster->CaptionPanel) BrowCluster->CaptionPanel->SetVisible(false);
    if (BrowCluster->eFooterSuchFeld) BrowCluster->eFooterSuchFeld->SetVisible(false);
    if (BrowCluster->checkboxFooterSuchfeldSQL) BrowCluster->checkboxFooterSuchfeldSQL->SetVisible(false);
    if (BrowCluster->btnFooterSortListNeuUG) BrowCluster->btnFooterSortListNeuUG->SetVisible(false);
    menLEClusterQuelle[3]->SetVisible(true);
    menLEClustermap->SetVisible(true);
    cClustermap2_->SetVisible(true);
    btnKarteMenue->SetVisible(true);
    btnQuelle[4]->SetVisible(false);
}

void TLogeingam_ClusterForm::InitBeiShow() {
    LETrace(u"TLogeingam_ClusterForm.InitBeiShow in");
    InitScrollClusterBandplan();
    LETrace(u"TLogeingam_ClusterForm.InitBeiShow out");
}

void TLogeingam_ClusterForm::InitInClusterInitTimer() {
    // The lock serves as the mark that loading is still due. Without it there is nothing to catch
    // up on, and a second call returns here, so the data is not initialised twice.
    if (!BrowCluster->Datenzugriff_gesperrt) return;
    LETrace(u"TLogEingabeAM.locktimerTimer ClusterUpdatebrow in");
    // The lock has to go before InitDaten and TimerUpdate, which fill the list through the
    // browser.
    BrowCluster->Datenzugriff_gesperrt = false;
    if (Ctrl) {
        Ctrl->InitDaten();
        Ctrl->TimerUpdate();
    }
    LETrace(u"TLogEingabeAM.locktimerTimer ClusterUpdatebrow out");
}

void TLogeingam_ClusterForm::ClusterInitTimerTimer() {
    // As long as the entry is not active the timer keeps running and asks again 2 seconds later.
    // It is switched off before the loading starts, so a slow start cannot set it off a second
    // time.
    if (!LEOwner || !LEOwner->aktiv) return;
    ClusterInitTimer->SetEnabled(false);
    InitInClusterInitTimer();
}

void TLogeingam_ClusterForm::AktiviereFenster(bool aktiv, bool selected, bool mouseover) {
    if (LEOwner && oLogeingamFkt)
        LogeingamFkt().LayoutTeilFenster(LEOwner, aktiv, selected, mouseover, paneluntenrechtscluster, panelClusteroben,
                                         panelbuttonsclusterkv4, panelbuttonsclusterkv4min, paneluntenclustertrenner,
                                         efCluster);
    if (Schema() == eFarbschemaBuntKV7) panelscrollboxClusterBandplanLE->SetMuster(aktiv ? ePaintPSeitenHell : ePaintPNone);
}

// Lets the button bar follow the mouse. On entering it opens if btneinblenden is set, or if the
// compact bar is hidden and btnnausblenden is not set; without a default record nothing opens.
// Leaving closes it with Close(false). The band plan strip gets the same handlers so that the bar
// reacts the same way there.
void TLogeingam_ClusterForm::SetPanelAnimation() {
    auto enter = [this](TObject*) {
        const TLogVorgabe* lv = Vorgabe(LEOwner);
        if (!lv) return;
        if (lv->btneinblenden || (!panelbuttonsclusterkv4min->Visible() && !lv->btnnausblenden))
            panelClusterunten_->Open(false);
    };
    paneluntenrechtscluster->OnMouseEnter = enter;
    ScrollBoxClusterBandplanLE->OnMouseEnter = enter;
    auto leave = [this](TObject*) { panelClusterunten_->Close(false); };
    paneluntenrechtscluster->OnMouseLeave = leave;
    ScrollBoxClusterBandplanLE->OnMouseLeave = leave;
}

// The parameter sofort counts only for closing; opening passes true in both cases.
void TLogeingam_ClusterForm::StartPanelAnimation(bool enterleave, bool sofort) {
    if (enterleave)
        panelClusterunten_->Open(true);
    else
        panelClusterunten_->Close(sofort);
}

void TLogeingam_ClusterForm::DoFormCloseOderHide() {
    // The columns are noted only if the list is really on display. The panel's own Visible says
    // nothing about its parent, hence the second test below, and the Top-Alarm window is left out
    // altogether so that its shape does not replace the normal widths.
    if (!BrowCluster || !paneluntenrechtscluster->Visible() || !Ctrl) return;
    TWinControl* p = paneluntenrechtscluster->Parent();
    if (p && !p->Visible()) return;
    if (LEOwner && LEOwner->IsTopAlarm) return;
    Ctrl->MerkeClusterSpalten();
}

void TLogeingam_ClusterForm::RealignTopAlarm() {
    LETrace(u"TLogeingam_ClusterForm.RealignTopAlarm in");
    TLogEingabeAM* le = LEOwner;
    if (!le) return;
    // Upright, the window is a strip at the left edge, 300 units wide and as high as the window it
    // was called from. Lying, it is a strip at the top with that window's width and 300 units of
    // height. Without a calling window it keeps its own height or width.
    const bool hochkant = oSetups && Setups().getWeitere()->topalarmhochkant;
    TControl* von = le->VonForm;
    if (hochkant) {
        le->SetBounds(0, 0, le->Wert2ScreenX(300, eFontFaktorWidth), von ? von->Height() : le->Height());
    } else {
        le->SetBounds(0, 0, von ? von->Width() : le->Width(), le->Wert2ScreenX(300, eFontFaktorWidth));
    }
    if (le->panelTopAlarmLog && le->panelTopAlarmStat) {
        le->panelTopAlarmLog->SetAlign(hochkant ? alTop : alLeft);
        le->panelTopAlarmStat->SetAlign(hochkant ? alBottom : alRight);
        if (hochkant) {
            // Log and statistics take a third each at the two ends and leave the last third free
            // between them: at a height of 900 both get 300. The size is taken after SetBounds, so
            // it refers to the new shape.
            le->panelTopAlarmLog->SetHeight(le->Height() / 3);
            le->panelTopAlarmStat->SetHeight(le->Height() / 3);
        } else {
            le->panelTopAlarmLog->SetWidth(le->Width() / 3);
            le->panelTopAlarmStat->SetWidth(le->Width() / 3);
        }
    }
    LETrace(u"TLogeingam_ClusterForm.RealignTopAlarm out");
}

void TLogeingam_ClusterForm::AnpassungMenueClusterKarte(Integer modus) {
    if (oSetups) {
        const ToSetupClusterFenster* f = Setups().getClusterFenster();
        Haken(menClusterKarteLocatorschwarz_alt, f->ClusterKarteSchriftschwarz_alt);
        Haken(menClusterKarteKontrast_alt, f->ClusterKarteKontrast_alt);
    }
    if (KV7Fkt(eKV7FktAllg)) {
        menClusterKarteLocatorschwarz_alt->SetVisible(false);
        menClusterKarteKontrast_alt->SetVisible(false);
    }
    // Marks the item whose tag equals the mode. For a mode outside 10 to 15 no item matches and
    // none stays marked.
    for (TMenuItem* m : menClusterKarteModus) Haken(m, m->Tag() == modus);
}

bool TLogeingam_ClusterForm::GetCheckedMenueClusterKarte(Integer i) const {
    if (i == 0) return menClusterKarteLocatorschwarz_alt->Checked();
    if (i == 1) return menClusterKarteKontrast_alt->Checked();
    return false;
}

Integer TLogeingam_ClusterForm::GetCurrent() {
    // 0 stands for no current row. The browser object is tested first, since without it there is
    // no row to ask for.
    if (!BrowCluster->PBrowser || !BrowCluster->iAktueller()) return 0;
    return BrowCluster->GetCurrentDatRef();
}

Word TLogeingam_ClusterForm::GetKeyNr() const { return BrowCluster->PBrowser ? BrowCluster->GetCurrentKeyNr() : Word(0); }

void TLogeingam_ClusterForm::OnOpenZoom() {
    // The two zoom buttons stand for the same function and replace each other: this one while the
    // separate window is open, btnClusterzoom2_ while it is closed. AnpassungButtons derives the
    // visibility of the second from the first, so both must be switched together.
    btnClusterZoom_->SetVisible(true);
    btnClusterzoom2_->SetVisible(false);
}

void TLogeingam_ClusterForm::OnCloseZoom() {
    btnClusterZoom_->SetVisible(false);
    btnClusterzoom2_->SetVisible(true);
    BrowCluster->Invalidate();
}

// Brings the list in line with changed settings. The column layout is exchanged only if it is one
// of the two handled here and not the wanted one; other layouts stay. Then the sort order of the
// window marked in the function menu is applied again, and the band plan is set up by force.
void TLogeingam_ClusterForm::AktualisiereListeBeiRechts() {
    const bool auto_ = oSetups && Setups().getClusterFenster()->SpaltenbreitenAuto && KV7Fkt(eKV7FktLayout);
    if (BrowCluster->PBrowser) {
        if (BrowCluster->brLayout == ebrLayoutLang && auto_)
            BrowCluster->ChangebrLayout(ebrLayoutListe1, 0, 0, false);
        else if (BrowCluster->brLayout == ebrLayoutListe1 && !auto_)
            BrowCluster->ChangebrLayout(ebrLayoutLang, 0, 0, false);
    }
    if (Ctrl) {
        // The check marks are kept by TickFenster and tell which window is shown. The numbers
        // select the sort order: 0 for the monitor, 2 for DX, 3 for alarm and 4 for ANN/WWV. If
        // none of the four is marked, the order stays as it is.
        if (menLEClusterMonitor->Checked())
            Ctrl->ClusterBrowSortClick(0);
        else if (menLEClusterDX->Checked())
            Ctrl->ClusterBrowSortClick(2);
        else if (menLEClusterAlarm->Checked())
            Ctrl->ClusterBrowSortClick(3);
        else if (menLEClusterAnnWWV->Checked())
            Ctrl->ClusterBrowSortClick(4);
    }
    InitBtnClusterBandplan(false, true);
}

void TLogeingam_ClusterForm::AktualisiereKarteBeiRechts() {
    if (TLEControlKarte* k = LEControlKarte(LEOwner)) k->updateLEKarteCluster(true);
}

void TLogeingam_ClusterForm::KorrekturNachDPIWechsel() {
    // The pixel height from DoOnCreate is no longer right after a change of scale, so it is
    // computed again from the same unscaled values. Both places have to use the same numbers.
    panelClusterunten_->SetOpenedHeight(Wert2ScreenX(KV7NurNeu() ? 74 : 63, eFontFaktorHeight));
    panelClusterunten_->SetHeight(panelClusterunten_->OpenedHeight());
}

void TLogeingam_ClusterForm::AnpassungNachZoom(bool erzwingen) {
    if (!KV7Fkt(eKV7FktZoom)) return;
    LETrace(u"TLogeingam_ClusterForm.AnpassungNachZoom in");
    TqkForm::AnpassungNachZoom(erzwingen);
    KorrekturNachDPIWechsel();
    // Clearing the remembered state forces a new layout. Text widths can change with the zoom
    // while the visible buttons and the bar width stay equal, and AnpassungButtons would otherwise
    // return early.
    altbtnzustand.clear();
    AnpassungButtons();
    LETrace(u"TLogeingam_ClusterForm.AnpassungNachZoom out");
}

TqkForm* TLogeingam_ClusterForm::GetSkalForm() {
    if (LEOwner) return LEOwner->GetSkalForm();
    return this;
}

void TLogeingam_ClusterForm::Activate(bool fokus) {
    LETrace(u"TLogeingam_ClusterForm.Activate in");
    if (LEOwner) {
        if (fokus) LEOwner->LEActiveControl(BrowCluster);
        LEOwner->ActivateFenster(efCluster, false, true);
    }
    InitBtnClusterBandplan(false, false);
    // -1 makes the next comparison in AfterScroll fail even if the row is the same as before. If
    // the statistics and the quick check follow the list, they are therefore refreshed when the
    // user comes back to the pane.
    if (Ctrl) Ctrl->altref = -1;
    AfterScroll();
    LETrace(u"TLogeingam_ClusterForm.Activate out");
}

// ------------------------------------------------------------------------------------------------
// surveillance

void TLogeingam_ClusterForm::SetzeLicht(Integer licht) {
    licht_ = licht;
    const char16_t* name = licht == 2 ? u"imgleuchtpunkthgruenpng15"
                           : licht == 1 ? u"imgleuchtpunktgruenpng15"
                                        : u"imgleuchtpunktgraupng15";
    if (const TGraphic* g = BildressourcenFkt().Allg()->Grafik(name))
        for (TImage* i : {imgtrennen1_alt, imgTrennen2_alt})
            if (i->Visible()) i->Picture().Assign(g);
}

void TLogeingam_ClusterForm::SetzeQuellenKnopf(TqkBitBtn* b, TqkBitBtnKind k) {
    if (b->qkKindKv5() == k) return;
    b->SetqkKindKv5(k);
    if (LEOwner) LayoutObjekt().AnpassungEinButtonKv5(b, false, LEOwner);
    b->Invalidate();
}

void TLogeingam_ClusterForm::KleinClusterZuruecksetzen() {
    if (!LECtrl || !oSetups) return;
    TLEKleinCluster& k = LECtrl->KleinListe();
    // Labels may be missing, so each is tested. The second line is filled with what is being
    // waited for: the setting for all reports goes before the others, and DX together with alarm
    // has its own text. If none of the settings is on, the line stays empty.
    for (TLabel* l : k.lcluster)
        if (l) l->SetCaption(String());
    if (k.lcluster[0]) k.lcluster[0]->SetCaption(Uebersetze(u"Cluster auf Empfang..."));
    const ToSetupClusterAnzeige& a = Setups().getCluster()->Anzeige;
    const enumFarbschema s = Schema();
    const bool nacht = s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7;
    String text;
    TColor farbe = RGB(252, 233, 226);
    if (a.LEKleinAlle) {
        text = u"warte auf Meldungen...";
        farbe = RGB(251, 252, 208);
    } else if (a.LEKleinDX && a.LEKleinAlarm) {
        text = u"warte auf DX+Alarm...";
    } else if (a.LEKleinDX) {
        text = u"warte auf DX-Spots...";
    } else if (a.LEKleinAlarm) {
        text = u"warte auf Alarm-Spots...";
    }
    if (k.lcluster[1] && !text.empty()) k.lcluster[1]->SetCaption(Uebersetze(text));
    if (k.pFensterKleinCluster)
        k.pFensterKleinCluster->SetColor(nacht && LayoutObjekt().ColorSwitch_gc(farbe, u"Grid", u"Zelle"));
}

void TLogeingam_ClusterForm::TickVerbindung(ILEClusterLink*, bool offen) {
    if (offen) {
        // lichtTag_ says that the light differs from the resting state. Status sets it when it
        // shows the flash for a report, and the next tick turns the light back to green, or to
        // grey if the link has closed meanwhile. At 0 the picture is left alone.
        if (lichtTag_ != 0) {
            SetzeLicht(1);
            lichtTag_ = 0;
        }
        const String verbunden = Uebersetze(u"verbunden");
        // The caption doubles as the memory of the last state. The small cluster display is reset
        // only when the text changes here; a reset on each tick would wipe the spots shown there.
        if (labeltrennen2->Caption() != verbunden) {
            SetzeText(labeltrennen2, verbunden);
            KleinClusterZuruecksetzen();
        }
        SetzeText(btnTrennen_, Uebersetze(u"Trennen"));
    } else {
        if (lichtTag_ != 0) {
            lichtTag_ = 0;
            SetzeLicht(0);
        }
        SetzeText(labeltrennen2, Uebersetze(u"getrennt"));
        SetzeText(btnTrennen_, Uebersetze(u"Verbinden"));
    }
    // The two menu items follow the text of the button, so button and menu offer the same action.
    const bool trennen = btnTrennen_->Caption() == Uebersetze(u"Trennen");
    Sichtbar(menLEClusterTrennen, trennen);
    Sichtbar(menLEClusterVerbinden, !trennen);
    String c = Uebersetze(u"DX Cluster");
    const TLogVorgabe* lv = Vorgabe(LEOwner);
    if (!(lv && lv->btnnausblenden)) {
        const String sl = BrowCluster->PBrowser ? BrowCluster->getSortListCaption() : String();
        // The sort caption carries an arrow for its menu, which does not belong in the title.
        // "Zeit" with two blanks and the arrow turns into "DX Cluster (Zeit)". With btnnausblenden
        // set, the title stays without the sort order.
        const String sort = Trim(Strings().strErsetze(sl, u"  \u25BC", u""));
        // Without a sort order (no spot list) the caption stays plain.
        if (!sort.empty()) c += u" (" + sort + u")";
    }
    SetzeText(lClustercaption_, c);
}

// Brings the source buttons and both source menus up to date. It relies on the checks of
// TimerUeberwachung, which has made sure of Ctrl and oSetups before the call; a call from
// elsewhere would need the same checks.
void TLogeingam_ClusterForm::TickQuellen(ILEClusterLink* link) {
    const ToSetupClusterSonst& so = Setups().getCluster()->Sonst;
    const bool sichtbar[4] = {so.TNC, so.Telnet1 != 0, so.Telnet2 != 0, so.KVClusterCloud};
    const String name[4] = {Uebersetze(u"TNC"), Uebersetze(u"Internet") + u" 1", Uebersetze(u"Internet") + u" 2",
                            Uebersetze(u"KV Cloud")};
    for (Integer i = 0; i < 4; ++i) {
        // Each source has its own try, so a failure in one is logged and the others are still
        // updated.
        try {
            const enumDCD q = static_cast<enumDCD>(i + 1);
            const bool offen = link && link->isopen(q);
            TMenuItem* m = menClusterMonitorQuelle[static_cast<size_t>(i)];
            TMenuItem* f = menLEClusterQuelle[static_cast<size_t>(i)];
            if (offen) {
                Aktiv(m, true);
                // eDCD_Alle means that no source has been chosen for the display yet. The first
                // open one in the order of the loop is taken: with Telnet 1 and the cloud both
                // open it is Telnet 1, because the choice is already made when the cloud's turn
                // comes.
                if (Ctrl->aktgeraet == eDCD_Alle) Ctrl->aktgeraet = q;
                Haken(m, Ctrl->aktgeraet == q);
            } else {
                Haken(m, false);
                Aktiv(m, false);
            }
            // The function menu copies the state just set in the monitor menu, so the two cannot
            // drift apart.
            Haken(f, m->Checked());
            Aktiv(f, m->Enabled());
            TqkBitBtn* b = btnQuelle[static_cast<size_t>(i)];
            const TqkBitBtnKind k = b->qkKindKv5();
            // An open source rests at green. Light green comes from Status as a sign of traffic,
            // and this tick takes it back, which makes the button blink while reports come in. A
            // closed source turns grey.
            if (offen && k != bkLeuchtpunktGruen && k != bkLeuchtpunktHellgruen)
                SetzeQuellenKnopf(b, bkLeuchtpunktGruen);
            else if (offen && k == bkLeuchtpunktHellgruen)
                SetzeQuellenKnopf(b, bkLeuchtpunktGruen);
            else if (!offen && k != bkLeuchtpunktgrau)
                SetzeQuellenKnopf(b, bkLeuchtpunktgrau);
            Sichtbar(b, sichtbar[i]);
            Sichtbar(m, sichtbar[i]);
            Sichtbar(f, sichtbar[i]);
            if (Ctrl->aktgeraet == q) {
                const String t = LayoutObjekt().UseThemes() ? name[i] + u" \u25BC"
                                                                 : Uebersetze(u"Anzeige") + u":|" + name[i];
                SetzeText(btnClustermonitorAnzeige, t);
            }
        } catch (const Exception&) {
            Fehler(u"LE exception TimerClusterÜberwachung CG");
        }
    }
    // Stands after the loop so that red wins over the colour given there: as long as the cloud use
    // is switched off in the settings, the cloud button shows red whatever its connection state.
    if (oSetups && !Setups().getExtern()->NutzeCloudOnlineLog) SetzeQuellenKnopf(btnQuelle[3], bkLeuchtpunktRot);
    try {
        // Fits the panel to the right edge of its last visible button plus 2. With TNC and Telnet
        // 2 shown, Telnet 2 ends at 102 + 48 = 150 and the panel becomes 152 wide. The width is
        // written only if it differs, as a new width moves the panels beside it.
        Integer rechts = 0;
        for (TControl* c : {static_cast<TControl*>(btnQuelle[3]), static_cast<TControl*>(btnQuelle[0]),
                            static_cast<TControl*>(btnQuelle[1]), static_cast<TControl*>(btnQuelle[2]),
                            static_cast<TControl*>(btnQuelle[4]), static_cast<TControl*>(btnTrennen_)})
            if (c->Visible()) rechts = std::max(rechts, c->Left() + c->Width());
        if (panelclusterschalterneu->Width() != rechts + 2) panelclusterschalterneu->SetWidth(rechts + 2);
    } catch (const Exception&) {
        Fehler(u"LE exception TimerClusterÜberwachung PBG");
    }
}

void TLogeingam_ClusterForm::TickFenster() {
    const Char akt = Ctrl->AktFenster();
    struct TF {
        Char c;
        const char16_t* text;
        TMenuItem *fenster, *funktion;
    };
    // Connects the letter of the current window with its caption and its items in the two menus.
    // The letters are those AktFenster returns and are also tested in TimerUeberwachung. TX has no
    // function item here, which Haken accepts.
    const TF fenster[] = {{u'M', u"Monitor", menClusterFensterMonitor, menLEClusterMonitor},
                          {u'A', u"Alarm", menClusterFensterAlarm, menLEClusterAlarm},
                          {u'W', u"ANN", menClusterFensterANN, menLEClusterAnnWWV},
                          {u'T', u"TX", menClusterFensterTX, nullptr},
                          {u'D', u"DX-Spots", menClusterFensterDX, menLEClusterDX}};
    for (const TF& f : fenster) {
        try {
            Haken(f.fenster, akt == f.c);
            Haken(f.funktion, akt == f.c);
            if (akt == f.c) {
                const String t = LayoutObjekt().UseThemes() ? Uebersetze(f.text) + u" \u25BC"
                                                                 : Uebersetze(u"Liste") + u":|" + Uebersetze(f.text);
                SetzeText(btnClusterFensterNeu, t);
            }
        } catch (const Exception&) {
            Fehler(u"LE exception TimerClusterÜberwachung CF");
        }
    }
}

// The periodic comparison of the pane with link and settings. It polls instead of reacting to
// single events, so a missed report corrects itself with the next tick. The order counts: first
// the menu items get their visibility, and only at the end does AnpassungButtons read it to show
// and place the buttons.
void TLogeingam_ClusterForm::TimerUeberwachung() {
    ILEClusterLink* link = LEClusterLink();
    // The update block of the link is lifted on each tick, even if the entry is not ready or is
    // closing and the rest is left out.
    if (link) link->keinbrowupdate = false;
    if (!LEOwner || !Ctrl || !Ctrl->CtrlInitOK || LEOwner->closeverlangt || !oSetups) return;
    try {
        const bool offen = link && link->isopen(eDCD_Alle);
        // An inner try lets the remaining steps run when this one fails; the outer one catches
        // what has no guard of its own.
        try {
            TickVerbindung(link, offen);
        } catch (const Exception&) {
            Fehler(u"LE exception TimerClusterÜberwachung CAV");
        }
        const bool angehalten = link && link->angehalten;
        Haken(cClusterStartStop, angehalten);
        Sichtbar(menLEClusterStop, !angehalten);
        Sichtbar(menLEClusterStart, angehalten);
        TickQuellen(link);
        const Char fenster = Ctrl->AktFenster();
        const auto auf = [link](enumDCD q) { return link && link->isopen(q); };
        // Commands need a Telnet link or, with the TNC, its TX window. If only the TNC is open and
        // the monitor is shown, the item is hidden, and with it the button that AnpassungButtons
        // derives from it.
        Sichtbar(menLEClusterCmd, auf(eDCD_Telnet1) || auf(eDCD_Telnet2) || (auf(eDCD_TNC) && fenster == u'T'));
        Sichtbar(menClusterFensterTX, auf(eDCD_TNC));
        Sichtbar(menLEClusterTX, auf(eDCD_TNC));
        Sichtbar(menLEClusterStatistik, fenster == u'A' || fenster == u'D');
        Sichtbar(menLEClusterLoeschen, fenster == u'A' || fenster == u'D');
        // When the last source has closed, the list does not stay on key 9 but returns to the
        // monitor order. The columns are noted before, while the list still has the layout they
        // belong to.
        if (!offen && GetKeyNr() == 9) {
            Ctrl->MerkeClusterSpalten();
            Ctrl->ClusterBrowSortClick(0);
        }
        Sichtbar(btnClustermonitorAnzeige, fenster == u'M');
        TickFenster();
        {
            // The flag tells the list object that the marks are being changed by the program. The
            // outer catch clears it as well, so an exception between the two assignments does not
            // leave it set.
            Ctrl->inUmschaltungAlarmUrsache = true;
            const bool a = Setups().getCluster()->Alarm.alarmUrsache;
            Haken(menLEClusterAlarmUrsache, a);
            Haken(cClusterAlarmUrsache, a);
            Ctrl->inUmschaltungAlarmUrsache = false;
        }
        // With a permanent band plan the boxes are marked and locked, since switching it off would
        // have no effect: UmschaltungBandplan returns at once under this setting.
        if (Setups().getCluster()->Sonst.bandplanImmer) {
            Haken(cClusterBand_, true);
            Haken(cClusterBand2, true);
            Aktiv(cClusterBand_, false);
            Aktiv(cClusterBand2, false);
            Sichtbar(panelcclusterbanduntenmin, false);
        } else {
            Aktiv(cClusterBand_, true);
            Aktiv(cClusterBand2, true);
            Sichtbar(panelcclusterbanduntenmin, KV7NurNeu());
        }
        try {
            AnpassungButtons();
        } catch (const Exception&) {
            Fehler(u"LE exception TimerClusterÜberwachung Resize");
        }
    } catch (const Exception&) {
        if (Ctrl) Ctrl->inUmschaltungAlarmUrsache = false;
        Fehler(u"LE exception TimerClusterÜberwachung");
    }
}

// Places the buttons of the full bar for the current width. It sets the visibility wanted by the
// menu items, widens the buttons to their text, lays the two middle rows out from the right and
// hides what does not fit, with "Funktionen" as the way to the hidden ones. It runs on ticks and
// on size changes and therefore has to end quickly when nothing has changed.
void TLogeingam_ClusterForm::AnpassungButtons() {
    if (panelClusterunten_->InAction()) return;
    if (beveluntenCluster->Width() != panelClusterunten_->Width()) beveluntenCluster->SetWidth(panelClusterunten_->Width());
    const Integer breite = panelbuttonsclusterkv4->ClientWidth();
    // A short key for what the layout depends on: a digit for each of four visible items, followed
    // by the width. Delete and Cmd shown at a width of 800 give "13800". If key and group width
    // equal those of the last run, the placing is skipped.
    String sig;
    if (menLEClusterLoeschen->Visible()) sig += u"1";
    if (menLEClusterStatistik->Visible()) sig += u"2";
    if (menLEClusterCmd->Visible()) sig += u"3";
    if (btnClustermonitorAnzeige->Visible()) sig += u"4";
    sig += IntToStr(breite);
    if (sig == altbtnzustand && panelClusterSchalterMitte->Width() == altpanelClusterSchalterMittewidth) return;
    altbtnzustand = sig;
    const bool neu = KV7NurNeu();
    const Integer rand = Wert2ScreenX(16, eFontFaktorWidth);
    // Text width plus scaled margin plus 8, and 22 more for the two kinds with a symbol. A text of
    // 60 with a margin of 16 makes 84, or 106 for the zoom button. 40 is the least width set.
    auto autoBreite = [this, rand](TqkBitBtn* b) {
        const Integer glyph = b->qkKind() == bkZoom || b->qkKind() == bkGweitereFunktionen ? 22 : 0;
        const Integer w = Canvas().TextWidth(b->Caption()) + rand + 8 + glyph;
        if (b->Width() != w) b->SetWidth(std::max<Integer>(w, 40));
    };
    for (TqkBitBtn* b : {btnClusterTopAlarm, btnClusterzoom2_, btnClusterCmd, btnClusterStatistik_, btnClusterSetup_,
                         btnclusterloeschen_})
        autoBreite(b);
    // Both zoom buttons get the same width, so exchanging them does not shift the row.
    btnClusterZoom_->SetWidth(btnClusterzoom2_->Width());
    // Visibility before fitting.
    Sichtbar(panelClusterSchalterMitte, true);
    // The fitting below only hides buttons. What an earlier, narrower layout took away has to be
    // shown again here, or it would stay hidden after the window is widened.
    Sichtbar(btnClusterTopAlarm, !neu);
    Sichtbar(btnClusterSetup_, !KV7Fkt(eKV7FktRechts));
    Sichtbar(btnClusterzoom2_, !btnClusterZoom_->Visible());
    Sichtbar(btnClusterFensterNeu, true);
    Sichtbar(panelClusterBtnStop, true);
    Sichtbar(btnClusterFunktionen, neu);
    Sichtbar(btnclusterloeschen_, menLEClusterLoeschen->Visible());
    Sichtbar(btnClusterStatistik_, menLEClusterStatistik->Visible());
    Sichtbar(btnClusterCmd, menLEClusterCmd->Visible());
    // The middle group sits between the left stack and the right edge (left of "Funktionen" when
    // that is shown); each row is laid out right to left, and a button that would reach into the
    // left stack goes, "Funktionen" taking its place.
    const Integer funktionen = btnClusterFunktionen->Width() + 4;
    const Integer hoehe = panelbuttonsclusterkv4->ClientHeight();
    // Two rows share the height after 6 pixels are taken off, but a row does not get lower than
    // 22: a height of 62 gives 28, a height of 40 gives 22.
    const Integer reihe = std::max<Integer>(22, (hoehe - 6) / 2);
    // The right end of the left stack in the coordinates of the bar. The middle group starts here,
    // so positions inside it are reckoned from this value.
    const Integer grenze = panelbuttonsclusterkv4Links->Left() + panelClusterBtnStop->Left() + panelClusterBtnStop->Width();
    // Places one row from right to left. With the limit 400 and the right edge 800, a first button
    // of 76 gets x = 724 and lies at 324 within the group; a second one of the same width follows
    // at 722 - 76 = 646, so at 246. Hidden buttons take no room.
    const auto lege = [&](std::initializer_list<TqkBitBtn*> knoepfe, Integer rechts, bool& versteckt) {
        Integer x = rechts;
        for (TqkBitBtn* b : knoepfe) {
            if (!b->Visible()) continue;
            x -= b->Width();
            // The width stays subtracted when a button does not fit, so x remains below the limit
            // and the rest of the row goes too. The order of the list is thus a ranking: the first
            // names stay longest.
            if (x < grenze) {
                b->SetVisible(false);
                versteckt = true;
                continue;
            }
            b->SetBounds(x - grenze, 0, b->Width(), reihe);
            x -= 2;
        }
    };
    const auto ordne = [&](Integer rechts, bool& versteckt) {
        lege({btnClusterCmd, btnClusterStatistik_, btnClusterTopAlarm}, rechts, versteckt);
        lege({btnClusterzoom2_, btnClusterZoom_, btnClusterSetup_, btnclusterloeschen_}, rechts, versteckt);
    };
    bool versteckt = false;
    // The first pass reserves room for "Funktionen" only if it is already shown, otherwise just a
    // margin of 2.
    ordne(breite - (btnClusterFunktionen->Visible() ? funktionen : 2), versteckt);
    if (versteckt && !btnClusterFunktionen->Visible()) {
        // "Funktionen" takes room of its own: lay the rows out again beside it.
        Sichtbar(btnClusterFunktionen, true);
        // Buttons hidden in the first pass are skipped here, so the second pass can only hide
        // more, not bring one back.
        ordne(breite - funktionen, versteckt);
    }
    panelClusterSchalterMitte->SetBounds(grenze, 0, std::max<Integer>(0, breite - grenze), hoehe);
    // The rows were created aligned; without alNone the alignment would override the bounds set
    // next.
    panelClusterSchalterMitteoben->SetAlign(alNone);
    panelClusterSchalterMitteunten->SetAlign(alNone);
    panelClusterSchalterMitteoben->SetBounds(0, 2, panelClusterSchalterMitte->Width(), reihe);
    panelClusterSchalterMitteunten->SetBounds(0, 4 + reihe, panelClusterSchalterMitte->Width(), reihe);
    if (!btnClusterzoom2_->Visible() && !btnClusterCmd->Visible() && !btnClusterStatistik_->Visible() &&
        !btnClusterSetup_->Visible())
        Sichtbar(panelClusterSchalterMitte, false);
    if (btnClusterFunktionen->Visible()) {
        btnClusterFunktionen->SetBounds(breite - btnClusterFunktionen->Width() - 2, (hoehe - reihe) / 2,
                                        btnClusterFunktionen->Width(), reihe);
        btnClusterFunktionen->BringToFront();
        const Integer fl = btnClusterFunktionen->Left();
        // If "Funktionen" itself reaches into the left stack, it keeps its place and the panel
        // with the check boxes gives way. The two list buttons are tested in the same manner
        // below.
        if (fl < grenze) Sichtbar(panelClusterBtnStop, false);
        for (TControl* c : {static_cast<TControl*>(btnClustermonitorAnzeige), static_cast<TControl*>(btnClusterFensterNeu)})
            if (c->Visible() && c->Left() != 2000 && fl < panelbuttonsclusterkv4Links->Left() + c->Left() + c->Width())
                c->SetVisible(false);
    }
    // The width is noted after the placing. If something else changes it later, the comparison at
    // the start fails and the rows are laid out anew.
    altpanelClusterSchalterMittewidth = panelClusterSchalterMitte->Width();
    InitBtnClusterBandplan(false, false);
}

// Takes single reports of the link and shows them at once, without waiting for the tick. Code 2
// reports activity on the connection, 5 asks for an update of the list, and 20 to 24 belong to the
// five sources. Other codes are ignored, as are reports that come before the list is ready.
void TLogeingam_ClusterForm::Status(WPARAM code) {
    if (!LEOwner || !Ctrl || !Ctrl->CtrlInitOK) return;
    try {
        ILEClusterLink* link = LEClusterLink();
        switch (code) {
        case 2:
            SetzeLicht(2);
            lichtTag_ = 1;
            SetzeText(labeltrennen2, Uebersetze(u"verbunden"));
            SetzeText(btnTrennen_, Uebersetze(u"Trennen"));
            Sichtbar(menLEClusterTrennen, true);
            Sichtbar(menLEClusterVerbinden, false);
            break;
        case 5:
            // With the package setting, spots are collected: the list is updated only when the
            // timer fires, at least 1.5 seconds later. Otherwise it is updated at once, and the
            // timer started below adds one more update afterwards.
            if (oSetups && Setups().getCluster()->Anzeige.Paket) {
                if (timerClusterUpdate->Interval() < 1500) timerClusterUpdate->SetInterval(1500);
            } else {
                Ctrl->TimerUpdate();
            }
            timerClusterUpdate->SetEnabled(true);
            break;
        case 20:
        case 21:
        case 22:
        case 23:
        case 24: {
            // Code 20 becomes source 1 at index 0, code 24 source 5 at index 4, in the order of
            // btnQuelle. Only an open source lights up, and the next tick of TickQuellen turns the
            // cloud, TNC and Telnet buttons back to green.
            const enumDCD q = static_cast<enumDCD>(code - 19);
            TqkBitBtn* b = btnQuelle[static_cast<size_t>(q - 1)];
            if (link && link->isopen(q) && b->qkKindKv5() != bkLeuchtpunktHellgruen)
                SetzeQuellenKnopf(b, bkLeuchtpunktHellgruen);
            break;
        }
        default: break;
        }
    } catch (const Exception&) {
        // A report of the link must not stop the entry; the next tick repaints the state.
        ProtokolliereAusnahme(u"TLogeingam_ClusterForm.Status");
    }
}

void TLogeingam_ClusterForm::timerClusterUpdateTimer() {
    // While the entry is not active the timer stays on, so the update is tried again at the next
    // interval and not lost. After a completed update it is switched off until Status starts it
    // again.
    if (!LEOwner || LEOwner->closeverlangt || !LEOwner->aktiv) return;
    if (Ctrl) Ctrl->TimerUpdate();
    timerClusterUpdate->SetEnabled(false);
}

// ------------------------------------------------------------------------------------------------
// band plan

void TLogeingam_ClusterForm::InitScrollClusterBandplan() {
    LETrace(u"TLogeingam_ClusterForm.InitScrollClusterBandplan in");
    const bool immer = oSetups && Setups().getCluster()->Sonst.bandplanImmer;
    const bool karte = cClustermap_->Checked();
    const bool an = immer || cClusterBand_->Checked();
    // The band plan belongs to the list and stays hidden while the map is shown, even if it is
    // switched on or permanent.
    Sichtbar(ScrollBoxClusterBandplanLE, an && !karte);
    Sichtbar(btnClusterBandplanMin_, !immer && !KV7NurNeu());
    Sichtbar(panelcclusterbanduntenmin, !immer && KV7NurNeu());
    if (an) {
        ScrollBoxClusterBandplanLE->SetAlign(alBottom);
    } else {
        ScrollBoxClusterBandplanLE->SetAlign(alNone);
        // Switched off, the strip is taken out of the alignment so that the list gets its room,
        // and it is parked over the last 22 pixels of the list. With the list at 22 and a height
        // of 300 it lies at 300.
        ScrollBoxClusterBandplanLE->SetBounds(BrowCluster->Left(), BrowCluster->Top() + BrowCluster->Height() - 22,
                                              BrowCluster->Width(), 22);
        ScrollBoxClusterBandplanLE->SetVisible(false);
    }
    InitBtnClusterBandplan(false, false);
    LETrace(u"TLogeingam_ClusterForm.InitScrollClusterBandplan out");
}

void TLogeingam_ClusterForm::InitBtnClusterBandplan(bool reinit, bool erzwingen) {
    // Without a grid controller there is nobody to lay out and colour the switches, so they stay
    // as they are.
    if (!Ctrl || !Ctrl->HatGridCtrl()) return;
    LETrace(u"TLogeingam_ClusterForm.InitBtnClusterBandplan in");
    Ctrl->ResizeUndInitBtnClusterBandplan(panelscrollboxClusterBandplanLE, panelbandplanalleein, panelbandplanalleaus,
                                          panellegende, true, BrowCluster->Width(), 0, false, reinit, erzwingen);
    LETrace(u"TLogeingam_ClusterForm.InitBtnClusterBandplan out");
}

void TLogeingam_ClusterForm::FarbenBtnClusterBandplan() {
    if (Ctrl) Ctrl->FarbenBtnClusterBandplan(panelscrollboxClusterBandplanLE, panellegende, panellegendeKarte);
}

void TLogeingam_ClusterForm::cClusterBand_Click(TObject* sender) {
    auto* c = dynamic_cast<TCheckBox*>(sender);
    // Both band boxes use this handler. It acts only if the new mark differs from the present
    // state, so a call that repeats the state does not toggle the plan back.
    if (!c || !Ctrl || c->Checked() == ClusterBandPlanVisible) return;
    UmschaltungBandplan();
}

void TLogeingam_ClusterForm::UmschaltungBandplan() {
    if (oSetups && Setups().getCluster()->Sonst.bandplanImmer) return;
    // The strip is taken out of the alignment and laid over the lower edge of the list before it
    // changes. When it is switched on, it is docked again below, and from then on the list ends
    // above it.
    ScrollBoxClusterBandplanLE->SetAlign(alNone);
    ScrollBoxClusterBandplanLE->SetBounds(BrowCluster->Left(),
                                          BrowCluster->Top() + BrowCluster->Height() - ScrollBoxClusterBandplanLE->Height(),
                                          BrowCluster->Width(), ScrollBoxClusterBandplanLE->Height());
    ClusterBandPlanVisible = !ClusterBandPlanVisible;
    if (!ClusterBandPlanVisible) {
        panelscrollboxClusterBandplanLE->SetVisible(false);
        ScrollBoxClusterBandplanLE->SetVisible(false);
    } else {
        // With the map on display only the state is turned over; the strip stays hidden until the
        // list is back and a later step evaluates ClusterBandPlanVisible.
        ScrollBoxClusterBandplanLE->SetVisible(!cClustermap_->Checked());
        ScrollBoxClusterBandplanLE->SetAlign(alBottom);
        panelscrollboxClusterBandplanLE->SetVisible(true);
    }
    // The inner panel keeps its own Visible even while the strip around it is hidden for the map.
    // The marks therefore show the chosen state and not what can be seen at the moment.
    const bool v = panelscrollboxClusterBandplanLE->Visible();
    Haken(cClusterBand_, v);
    Haken(cClusterBand2, v);
}

void TLogeingam_ClusterForm::BandplanSchalterClick(TqkPaintPanel* schalter) {
    if (!Ctrl) return;
    // The switch is turned over first, then the strip is set up again from the new state, and the
    // filter is applied to the list last.
    Ctrl->UmschaltungEinBandPlanSchalter(schalter->Tag());
    InitBtnClusterBandplan(true, false);
    Ctrl->SetBrowFilterBandPlan();
}

void TLogeingam_ClusterForm::BandplanAlle(bool an) {
    LEClusterDienste().SetBandplanAlle(an);
    InitBtnClusterBandplan(false, true);
    if (Ctrl) Ctrl->SetBrowFilterBandPlan();
}

// Fills and places the hint for one switch and starts the delay after which it is shown. The
// details come from the hint text of the switch, a CSV line with the band name in field 1 and the
// number of spots in field 2. An empty name is replaced by the caption, and a count that is no
// number is taken as 0.
void TLogeingam_ClusterForm::ZeigeLegendeBandplan(TqkPaintPanel* schalter) {
    TimerLegendeBandPlan->SetEnabled(false);
    legendeSchalter_ = schalter;
    const String hint = schalter->Hint();
    const String band = Strings().FindeWertCSV(1, hint, true);
    const Integer n = StrToIntDef(Strings().FindeWertCSV(2, hint, true), 0);
    lLegendeBand->SetCaption(band.empty() ? schalter->Caption() : band);
    lLegendeBand->Font().SetStyle(fsBold);
    if (n > 0) {
        // The strip with the three shapes gets the height it needs or, without activity, a single
        // pixel, so that the text below moves up.
        pLegendeAktivitaet->SetHeight(shLegende[0]->Top() + shLegende[0]->Height() + Wert2ScreenX(5, eFontFaktorHeight));
        lLegendeAktivitaet->SetCaption(Uebersetze(u"Aktivität auf dem Band in den letzten 30 min:"));
    } else {
        pLegendeAktivitaet->SetHeight(1);
        lLegendeAktivitaet->SetCaption(Uebersetze(u"Keine Aktivität auf dem Band in den letzten 30 min."));
    }
    const char16_t* worte[3] = {u"wenig", u"mittel", u"hoch"};
    for (size_t i = 0; i < 3; ++i) {
        // The hint is shared by all switches, so the marks of the last one are cleared first.
        shLegende[i]->Pen().SetStyle(psClear);
        lLegende[i]->SetCaption(Uebersetze(worte[i]));
        lLegende[i]->Font().SetStyle(TFontStyles{});
        shLegende[i]->Invalidate();
    }
    if (const Integer k = LEBandplanKlasse(n); k > 0) {
        const size_t i = static_cast<size_t>(k - 1);
        // Only the shape of the matching class gets its outline back and the number behind its
        // word. With 9 spots the class is 2, so the middle shape is outlined and its label reads
        // "mittel (9)". With 0 none is marked.
        shLegende[i]->Pen().SetStyle(psSolid);
        lLegende[i]->SetCaption(Uebersetze(worte[i]) + u" (" + IntToStr(n) + u")");
        lLegende[i]->Font().SetStyle(fsBold);
    }
    // The parts are stacked from top to bottom, each from the lower edge of the one before, so the
    // order of these three lines must stay.
    pLegendeAktivitaet->SetTop(lLegendeAktivitaet->Top() + lLegendeAktivitaet->Height() + 2);
    lLegendeAnzeige->SetTop(pLegendeAktivitaet->Top() + pLegendeAktivitaet->Height() + 4);
    pHintBandPlan->SetHeight(lLegendeAnzeige->Top() + lLegendeAnzeige->Height() + 4);
    // Whether a band is shown is read from the pattern of its switch: the two filled patterns mean
    // on, and the text offers the opposite action.
    const enumPaintPanelMuster m = schalter->Muster();
    lLegendeAnzeige->SetCaption(
        m == ePaintPColorItemVoll || m == ePaintPSeitenItemVoll
            ? Uebersetze(u"Band wird zurzeit angezeigt. Mausklick auf den Schalter, um das Band auszublenden")
            : Uebersetze(u"Band wird zurzeit nicht angezeigt. Mausklick auf den Schalter, um das Band einzublenden"));
    TimerLegendeBandPlan->SetEnabled(true);
    const TPoint p = paneluntenrechtscluster->ScreenToClient(schalter->ClientToScreen(TPoint{0, schalter->Height()}));
    Integer top = p.Y;
    // The hint lies below the switch if there is room, otherwise above. With the lower edge of the
    // switch at 400, a hint of 120 and a pane of 420 it would end at 520, so it goes to 400 - 22 -
    // 120 = 258.
    if (top + pHintBandPlan->Height() > paneluntenrechtscluster->Height())
        top = p.Y - schalter->Height() - pHintBandPlan->Height();
    pHintBandPlan->SetBounds(p.X, top, pHintBandPlan->Width(), pHintBandPlan->Height());
}

// ------------------------------------------------------------------------------------------------
// map, commands, take-over

void TLogeingam_ClusterForm::UmschaltungKarte(bool an) {
    // Exchanges list and map. It needs the grid controller and does nothing without one. The three
    // controls for the map are brought to the same state without firing their clicks, which would
    // lead back into this method.
    if (!Ctrl || !Ctrl->HatGridCtrl()) return;
    Haken(cClustermap_, an);
    Haken(cClustermap2_, an);
    Haken(menLEClustermap, an);
    const bool immer = oSetups && Setups().getCluster()->Sonst.bandplanImmer;
    Sichtbar(BrowCluster, !an);
    Sichtbar(ScrollBoxClusterBandplanLE, !an && immer);
    panelClusterKarte->SetAlign(an ? alClient : alRight);
    Sichtbar(panelClusterKarte, an);
    TLEControlKarte* k = LEControlKarte(LEOwner);
    if (!k) return;
    if (an) {
        // The map is created in its panel before it is drawn, and this happens after the panel has
        // become visible and has its full size. Going back to the list closes the map again.
        k->createLEKarteCluster(panelclusterkartekarte);
        k->updateLEKarteCluster(true);
    } else {
        k->CloseLEKarteCluster();
    }
}

void TLogeingam_ClusterForm::btnTrennen_Click() {
    if (LECtrl) LECtrl->Trennen(eDCD_Alle);
}

void TLogeingam_ClusterForm::btnClusterCloudClick() {
    // The cloud use is switched on only by a click that connects, not by one that disconnects.
    if (oSetups && !LEClusterOffen(eDCD_ClusterCloud)) {
        // The settings are changed on a copy and handed back as a whole through setExtern. This
        // comes before Trennen, so the use is already allowed when the connection is made.
        ToSetupExtern e = *Setups().getExtern();
        e.NutzeCloudOnlineLog = true;
        Setups().setExtern(e);
    }
    if (LECtrl) LECtrl->Trennen(eDCD_ClusterCloud);
}

void TLogeingam_ClusterForm::StatistikOderCmd(bool statistik) {
    if (!Ctrl) return;
    const bool neu = KV7NurNeu();
    // In the older layout the pane gives up its active state while the function runs and takes it
    // back afterwards. The new layout leaves the active window alone.
    if (!neu && LEOwner) LEOwner->ActivateFenster(efNone, false, true);
    if (statistik)
        Ctrl->Statistik();
    else
        Ctrl->Cmd();
    if (!neu && LEOwner) LEOwner->ActivateFenster(efCluster, false, true);
}

void TLogeingam_ClusterForm::btnClusterSetup_Click() {
    TLogeingamFkt::SetupCluster(LEOwner);
    // The set-up may have changed what the list shows, so the sort order is applied again; without
    // a browser object there is none.
    if (BrowCluster->PBrowser) BrowCluster->Wechsle_Sortierung(true);
}

void TLogeingam_ClusterForm::btnClusterZoom_Click() {
    LETrace(u"TLogeingam_ClusterForm.btnClusterZoom_Click in");
    // The separate cluster window belongs to the cluster module.
    if (!LEClusterDiensteRolle().Registriert()) {
        ZeigeModulFehlt(u"Cluster-Zoom");
        LETrace(u"TLogeingam_ClusterForm.btnClusterZoom_Click out");
        return;
    }
    TdbProject* p = LEOwner ? LEOwner->dbProjectLEHaupt() : nullptr;
    // The text is built from the project name and the mode of the entry, such as "_Test_2" for
    // project "Test" in mode 2, so different projects and modes give different texts.
    if (LECtrl && p) LECtrl->ClusterExtern(u"_" + p->Name() + u"_" + IntToStr(LEOwner->aktlbmode));
    LETrace(u"TLogeingam_ClusterForm.btnClusterZoom_Click out");
}

void TLogeingam_ClusterForm::btnClusterTopAlarmClick() {
    if (!LEOwner) return;
    // An unsaved QSO is asked for before the entry closes.
    TKVModulLEFkt::FrageQSOSpeichern(*LEOwner, Uebersetze(u"Top-Alarm"),
                                     Uebersetze(u"Für den Top-Alarm wird das QSO-Eingabefenster geschlossen und neu "
                                                u"geöffnet. Damit Eingaben nicht verloren gehen, sollte das aktuelle QSO "
                                                u"gespeichert werden."));
    // The radio link is closed before the entry goes, because the entry opened next needs the
    // connection for itself.
    if (TLECat* cat = LECat(LEOwner)) cat->SchliesseCatUndKeyer(u"CL TO");
    if (oSetups) {
        ToSetupCluster c = *Setups().getCluster();
        c.Anzeige.TopAlarm = true;
        Setups().setCluster(c);
    }
    // These marks stop the timers of the pane: TimerUeberwachung and timerClusterUpdateTimer
    // return when they see them. They are set before Close so that no update runs into the closing
    // window.
    LEOwner->closeverlangt = true;
    LEOwner->aktiv = false;
    PreloadUngueltig = true;
    LEOwner->Close();
    // The message is posted and not sent, so the main window opens the new entry only after this
    // click handler has returned. The handler belongs to a button of the window that is being
    // closed.
    ProgrammFkt().HauptwinPostMessage(WMLENeuOeffnen, 0, 0);
}

void TLogeingam_ClusterForm::ClusterBrowOnAfterScroll() {
    // The browser can block this step, for instance so that a change made by the program is not
    // taken for scrolling by the user.
    if (BrowCluster->sperreafterscroll) return;
    LETrace(u"TLogEingabeAM.ClusterBrowOnAfterScroll in");
    AfterScroll();
    LETrace(u"TLogEingabeAM.ClusterBrowOnAfterScroll out");
}

void TLogeingam_ClusterForm::AfterScroll() {
    if (panelClusterunten_->InAction() || !LEOwner) return;
    TLEControlFAufteilung* a = LEAufteilung(LEOwner);
    if (!a || !Ctrl) return;
    LETrace(u"TLogeingam_ClusterForm.AfterScroll in");
    const auto& sh = LEStatHooks().AktivesFenster;
    const enumLEFenster aktiv = sh ? sh(*LEOwner) : efNone;
    // The other panes follow the list if it is the active window. They also follow while the entry
    // fields are active, provided statistics and cluster are both shown and the call field is
    // empty; as soon as a call is being typed, moving spots must not replace its statistics.
    const bool folgen = aktiv == efCluster ||
                        (a->In_aktiveModule(efStat) && a->In_aktiveModule(efCluster) && aktiv == efEingabe &&
                         Trim(LEOwner->Felder.ecall ? LEOwner->Felder.ecall->Text() : String()).empty());
    if (folgen) {
        Integer ref = 0;
        try {
            // The reference is read from the data set's own row field and stays 0 when the set is
            // closed or at its end.
            if (TDataSet* ds = BrowCluster->GetDataSet())
                if (ds->Active() && !ds->Eof())
                    if (TField* f = ds->FindField(u"hrowID")) ref = f->AsInteger();
        } catch (const std::exception&) {
            // A data set without its row field ends the step: the panes keep the spot they show.
            ref = Ctrl->altref;
        }
        if (ref != Ctrl->altref) {
            // The number is noted before the panes are updated. Scrolling events for the same spot
            // then end at the comparison, and Activate can force an update by setting it to -1.
            Ctrl->altref = ref;
            if (TLEControlStat* s = LEControlStat(LEOwner))
                s->UpdateLEStatWinTimer(KV7Fkt(eKV7FktSpeed), false, ref, eAktStatCluster);
            if (oSetups && Setups().getCluster()->Anzeige.LEKarteAktualisieren)
                if (const auto& k = LogPaneHooks().KarteZeile) k(LEOwner, ref);
            LEOwner->UpdateQuickCheck(ref);
        }
    }
    LETrace(u"TLogeingam_ClusterForm.AfterScroll out");
}

namespace {

// Fills the entry from a decoded spot: the entry functions' take-over (fields, reports by mode,
// rig, date, post-processing) under a paused CAT poll, then the spot's time and the focus.
void UebernahmeInsLE(TLogEingabeAM& le, const TLESpot& spot, double freq, const String& zeit, const String& zahl) {
    TLECat* cat = LECat(&le);
    // The poll of the radio is held while the fields are filled, or its next answer could
    // overwrite the frequency and mode of the spot.
    if (cat) cat->CatPause(true);
    try {
        const String call = spot.DXCall.substr(0, 255);
        const String mode = LESpotMode(spot.Zeile, spot.clModecode, zahl);
        LEProt(u"LE dblclick 1 :" + call);
        if (oLogeingamFkt) LogeingamFkt().UebernahmeAusCluster(&le, freq, call, spot.IOTA, mode);
        const TLEFelder& f = le.Felder;
        const auto zeile = [&](const char16_t* n) {
            LEProt(String(n) + call + u"/" + (f.ecall ? f.ecall->Text() : String()) + u" " +
                   (f.efreq1 ? f.efreq1->Text() : String()) + u" " + mode + u"/" + String(1, spot.clModecode) + u"/" +
                   (f.eMode ? f.eMode->Text() : String()));
        };
        zeile(u"LE dblclick 2 :");
        zeile(u"LE dblclick 3 :");
        zeile(u"LE dblclick 4 :");
        // Only a time of exactly four characters is taken, and only if the setting allows it:
        // "1234" becomes "12:34". Otherwise the field keeps what it had.
        if (zeit.size() == 4 && oSetups && Setups().getCluster()->Sonst.Zeituebernahme && f.eutcf)
            f.eutcf->SetText(zeit.substr(0, 2) + u":" + zeit.substr(2, 2));
        // The focus goes to the first report field that can take it, because the call and
        // frequency are already filled and the report is what the user enters next.
        if (f.ersts && f.ersts->CanFocus())
            le.LEActiveControl(f.ersts);
        else if (f.erstr && f.erstr->CanFocus())
            le.LEActiveControl(f.erstr);
    } catch (...) {
        // The pause must also end when the take-over fails, otherwise the radio would no longer be
        // polled. The exception is passed on, and the caller logs it.
        if (cat) cat->CatPause(false);
        throw;
    }
    if (cat) cat->CatPause(false);
}

}  // namespace

void TLogeingam_ClusterForm::UebernahmeDoppelklick() {
    LEProt(u"LE dblclick in");
    ILEClusterLink* link = LEClusterLink();
    // The lock is remembered and put back at the end instead of simply being cleared, so a lock
    // that was already set by someone else survives the double click.
    const bool sperre = link && link->ClusterSperre;
    if (link) link->ClusterSperre = true;
    TLESpot spot;
    bool da = false;
    try {
        if (BrowCluster->PBrowser && BrowCluster->iAktueller()) {
            std::unique_ptr<ILESpotTabelle> t = LEClusterDienste().Spots();
            // The spot is loaded from the spot table by the reference of the current row. If it
            // has disappeared meanwhile, da stays false and nothing is taken over.
            da = t && t->reloadRef(BrowCluster->GetCurrentDatRef(), spot);
        }
        if (da && LEOwner) {
            // Only a valid spot clears the QSO being typed.
            if (Trim(spot.DXCall).empty()) {
                Messages().qkHinweis(Uebersetze(u"DX-Cluster"), Uebersetze(u"Kein gültiger Eintrag"),
                                     Uebersetze(u"Es können nur valide Meldungen aus dem DX-Alarm übernommen werden. "
                                                u"Die sind im DX- oder Alarmfenster aufgeführt oder im Monitorfenster "
                                                u"farblich hervorgehoben"),
                                     false);
            } else {
                LEProt(u"LE dblclick: " + spot.Zeile);
                double freq = 0;
                String zeit, zahl;
                LEClusterZeileZerlegen(spot.Zeile, freq, zeit, zahl);
                // A line from which no frequency can be read leaves the entry untouched.
                if (freq > 0) {
                    if (LEOwner->IsTopAlarm)
                        UebernahmeTopAlarm(spot, freq, zeit, zahl);
                    else
                        UebernahmeInsLE(*LEOwner, spot, freq, zeit, zahl);
                }
            }
        }
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TLogeingam_ClusterForm.UebernahmeDoppelklick");
    }
    if (link) link->ClusterSperre = sperre;
    LEProt(u"LE dblclick out");
}

// Takes a spot while the entry is the Top-Alarm window. The QSO goes into a second entry, which is
// filled, shown modally and deleted after it closes; the Top-Alarm window stays open behind it.
void TLogeingam_ClusterForm::UebernahmeTopAlarm(const TLESpot& spot, double freq, const String& zeit,
                                                const String& zahl) {
    // The Top-Alarm window itself is only cleared; a separate entry takes the QSO.
    LEOwner->btnLEClearClickPrim(false);
    auto* neu = new TLogEingabeAM(LEOwner, LEOwner, eShowZuvuzev, eLEMneu, false, LEOwner->aktdbProjectLE(), false,
                                  false);
    try {
        neu->PreEingabe(false, false, false, true, false, true);
        UebernahmeInsLE(*neu, spot, freq, zeit, zahl);
        // Its show prepares a new QSO again: the spot goes in once more after it.
        const TNotifyEvent show = neu->OnShow;
        // The flag is shared because the handler captures by copy and cannot change a plain value.
        // It limits the second filling to the first show; a later one would overwrite what the
        // user has typed. The spot and its parts are copied into the handler too, so it does not
        // depend on the caller's variables.
        auto erst = std::make_shared<bool>(true);
        neu->OnShow = [neu, show, erst, spot, freq, zeit, zahl](TObject* s) {
            if (show) show(s);
            if (!*erst) return;
            *erst = false;
            UebernahmeInsLE(*neu, spot, freq, zeit, zahl);
        };
        neu->ShowModal();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TLogeingam_ClusterForm.UebernahmeTopAlarm");
    }
    // Reached after the modal window has closed and also after a logged exception, so the second
    // entry does not outlive this method in either case.
    delete neu;
}
