/*
 * Shows the map pane of the entry window and keeps it, the small map and the external maps on the
 * contact being typed, selected in the log or taken from the cluster. BaueFenster makes the
 * controls once, createLEKarte binds the engine to the current logbook, and updateLEKarte collects
 * the data, hands it to the panels and redraws if it differs from the remembered altzeige values.
 * Mouse events only restart a timer, whose tick opens or collapses the floating button bar.
 * Shading of the small map is requested after its updates, picked up by a thread in a handshake,
 * and taken back only if map number and call still match.
 */
#include "entry/panes/le_karte.h"

#include "core/program/edge_frage.h"
#include "core/settings/setups.h"
#include "entry/panes/le_cluster_rolle.h"
#include "entry/panes/le_intern.h"
#include "mainwin/window/online_rollen.h"
#include "entry/panes/le_karte_thread.h"
#include "entry/panes/le_karten_rolle.h"
#include "entry/panes/le_sat.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/panes/stat_pane.h"
#include "entry/window/le_hooks.h"
#include "entry/window/le_zusatz_hooks.h"
#include "foundation/dictionary.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "platform/rtl/textconv.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/rightpanel/cluster_rolle.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>
#include <exception>

using kv::detail::LEFeld;
using kv::detail::LETrace;

namespace {

// Counted up before use, so map numbers start at 1; 0 is left for "no map", the value
// EntferneKarten sets.
UInt64 g_kartenNr = 0;  // UI thread only

constexpr Integer kLinksAussen = 20000;  // "far right": the left position that pushes a control to the end

// The map pane as the split docks it: the pane's panel of the window's map object.
class TKarteTeilfenster : public TLETeilfenster {
public:
    // Reuses the controls if the map already has them, because BaueFenster then returns at once.
    // The map object is held by reference, so it must outlive this adapter.
    TKarteTeilfenster(TLEControlKarte& k, TLEControlFAufteilung& a) : k_(k) { k_.BaueFenster(a.container); }
    TPanel* Hauptpanel() override { return k_.panelUntenrechtsKarte; }
    void VorAndocken(enumLEFensterPos) override {}
    void NachAndocken(enumLEFensterPos) override {
        // The order matters: the engine is bound to the logbook first, then the remembered locator
        // is made invalid, and the forced update draws last. Reference 0 stands for the contact in
        // the entry fields.
        k_.createLEKarte();
        k_.InvalidatePosKarte();
        k_.updateLEKarte(true, 0, false);
    }
    bool FormDa() const override { return true; }
    TWinControl* FokusControl() override { return nullptr; }
    void TimerAus() override { k_.TimerAus(); }
    void TimerAn() override {}
    TControl* PanelOben() override { return nullptr; }

private:
    TLEControlKarte& k_;
};

// Without loaded settings this is false, so early callers get the older layout.
bool NurNeuLayout() { return oSetups && Setups().KV7Fkt(eKV7FktNurNeuLayout); }

}  // namespace

namespace {
// The logbook as the settings see it, for its own locator.
class TKarteSetupProjekt : public ISetupProjekt {
public:
    // The pointer is only borrowed and may be null; the getters then answer with empty text or 0.
    explicit TKarteSetupProjekt(TdbProject* p) : p_(p) {}
    String abweichendesRufzeichen() const override { return p_ ? p_->abweichendesRufzeichen() : String(); }
    Byte aktlbmode() const override { return 0; }
    Integer autore() const override { return p_ ? p_->autore() : 0; }
    String VorgabeEigLoc() const override {
        // Trimmed, so that a locator field holding only blanks counts as empty.
        return p_ ? Trim(AnsiToString(p_->neuRecProject().LogVorgabe.L_.amEigLoc.view())) : String();
    }

private:
    TdbProject* p_;
};
}  // namespace

// Accepts a null logbook, in which case the settings decide alone; before the settings are loaded
// the result is empty. The adapter lives on the stack, so the pointer passed to GetEigLoc is valid
// during that call only.
String LEKarteEigLoc(TdbProject* logbuch) {
    if (!oSetups) return String();
    const TKarteSetupProjekt p(logbuch);
    return Setups().GetEigLoc(&p);
}

// Null for a null window, for a window without a map object and for an object of another type, so
// callers test one result for all three cases.
TLEControlKarte* LEControlKarte(TLogEingabeAM* w) {
    return w ? dynamic_cast<TLEControlKarte*>(w->LEControlKarte.get()) : nullptr;
}

std::unique_ptr<TLETeilfenster> NeuesKarteTeilfenster(TLogEingabeAM& w, TLEControlFAufteilung& a) {
    // The split may dock the pane before the window made its other parts.
    if (!w.LEControlKarte && LETeileHooks().ErstelleKarte) w.LEControlKarte = LETeileHooks().ErstelleKarte(w);
    TLEControlKarte* k = LEControlKarte(&w);
    // No pane without a map object: if the window has none and no hook can make one, the split
    // gets null.
    if (!k) return nullptr;
    return std::make_unique<TKarteTeilfenster>(*k, a);
}

// The timer is borrowed from the window. One that exists already keeps its interval and state; a
// new one belongs to the window and starts switched off at 10000 ms, that is 10 s.
TLEControlKarte::TLEControlKarte(TLogEingabeAM* owner) : LEOwner(owner) {
    if (!owner) return;
    // The window's timer; its tick calls the map through the window (a map made before the
    // window's options bar makes it).
    if (!owner->TimerLocanzeige) {
        owner->TimerLocanzeige = new TTimer(owner);
        owner->TimerLocanzeige->SetEnabled(false);
        owner->TimerLocanzeige->SetInterval(10000);
    }
    TimerLocanzeige = owner->TimerLocanzeige;
}

TLEControlKarte::~TLEControlKarte() {
    // The controls and the timer belong to the window and outlive the pane: they must not call it.
    if (timerpanelkarteuntenvisible) {
        // Switched off before its handler is taken away, because the handler captures this object.
        timerpanelkarteuntenvisible->SetEnabled(false);
        timerpanelkarteuntenvisible->OnTimer = nullptr;
    }
    // Clears the whole set of events on each listed control, whether it was used or not. The list
    // also holds the control of qkKarte, so the loop has to run before that panel is released.
    for (TControl* c : mitEreignis_) {
        c->OnResize = nullptr;
        c->OnMouseEnter = nullptr;
        c->OnMouseLeave = nullptr;
        c->OnMouseDown = nullptr;
        c->OnMouseUp = nullptr;
        c->OnClick = nullptr;
    }
    qkKarte.reset();
    qkKarteKlein.reset();
    LEKarteCluster.reset();
    if (TimerLocanzeige) TimerLocanzeige->SetEnabled(false);
}

TdbProject* TLEControlKarte::Logbuch() { return LEOwner ? LEOwner->aktdbProjectLE() : nullptr; }

// Makes one button of the bar. The hover handlers are needed on each button, since moving from the
// map onto a button leaves the map and would otherwise collapse the bar. The button is also
// entered in mitEreignis_, so that the destructor can detach it. OnClick is left to the caller.
TSpeedButton* TLEControlKarte::Knopf(TWinControl* parent, const char16_t* name, const char16_t* caption,
                                     const char16_t* hint) {
    auto* b = new TSpeedButton(LEOwner);
    b->TComponent::SetName(String(name));
    b->SetParent(parent);
    b->SetCaption(caption);
    b->SetHint(Uebersetze(hint));
    b->SetShowHint(true);
    b->SetFlat(true);
    b->OnMouseEnter = [this](TObject*) { MausRein(); };
    b->OnMouseLeave = [this](TObject*) { MausRaus(); };
    mitEreignis_.push_back(b);
    return b;
}

// Runs once: a later call returns at once and keeps the first parent, even if another one is
// passed. The window owns the controls, which is why the destructor detaches handlers and does not
// delete them.
void TLEControlKarte::BaueFenster(TWinControl* parent) {
    if (panelUntenrechtsKarte) return;
    TLogEingabeAM& w = *LEOwner;
    auto panel = [&w](const char16_t* name, TWinControl* p, TAlign a) { return kv::detail::LEPanel(w, name, p, a); };
    panelUntenrechtsKarte = panel(u"panelUntenrechtsKarte", parent, alClient);
    panelUntenrechtsKarte->SetBevelOuter(bvLowered);
    panelKarteoben = panel(u"panelKarteoben", panelUntenrechtsKarte, alTop);
    // Sizes here are given in unscaled units; Wert2ScreenX turns them into pixels for the window.
    panelKarteoben->SetHeight(w.Wert2ScreenX(22, eFontFaktorHeight));
    lKartecaption_ = new TLabel(&w);
    lKartecaption_->SetName(u"lKartecaption_");
    lKartecaption_->SetParent(panelKarteoben);
    lKartecaption_->SetBounds(w.Wert2ScreenX(6, eFontFaktorWidth), w.Wert2ScreenX(3, eFontFaktorHeight),
                              w.Wert2ScreenX(200, eFontFaktorWidth), w.Wert2ScreenX(16, eFontFaktorHeight));
    lKartecaption_->SetCaption(Uebersetze(u"Karte (QSO)"));
    panelKarte = panel(u"panelKarte", panelUntenrechtsKarte, alClient);
    panelKarte->SetColor(clWhite);
    panelKarte->OnResize = [this](TObject*) { Resize(); };
    panelKarte->OnMouseEnter = [this](TObject*) { MausRein(); };
    panelKarte->OnMouseLeave = [this](TObject*) { MausRaus(); };

    // The floating bar over the map's top edge: settings, the stack of zoom buttons, the move
    // buttons, "Zoom" and the close button.
    panelKarteunten = panel(u"panelKarteunten", panelKarte, alNone);
    // Only the height is fixed here. Left, top and width come from PlatziereLeiste, which acts
    // only as long as the bar is aligned alNone.
    panelKarteunten->SetHeight(w.Wert2ScreenX(22, eFontFaktorHeight));
    panelKarteunten->OnMouseEnter = [this](TObject*) { MausRein(); };
    panelKarteunten->OnMouseLeave = [this](TObject*) { MausRaus(); };
    btnKarteEinstellungen = Knopf(panelKarteunten, u"btnKarteEinstellungen", u"\u2261", u"Einstellungen");
    btnKarteEinstellungen->SetAlign(alLeft);
    btnKarteEinstellungen->OnClick = [this](TObject*) { KarteEinstellungen(); };
    paneluntenkartetrenner = panel(u"paneluntenkartetrenner", panelKarteunten, alLeft);
    paneluntenkartetrenner->SetWidth(1);
    StackPanelKarteButtons = panel(u"StackPanelKarteButtons", panelKarteunten, alClient);
    StackPanelKarteButtons->OnMouseEnter = [this](TObject*) { MausRein(); };
    StackPanelKarteButtons->OnMouseLeave = [this](TObject*) { MausRaus(); };
    btnZoomLinse = Knopf(StackPanelKarteButtons, u"btnZoomLinse", u"+", u"Vergrößern");
    btnZoomLinse->OnClick = [this](TObject*) { ZoomLinse(); };
    btnZoomminus = Knopf(StackPanelKarteButtons, u"btnZoomminus", u"\u2212", u"Verkleinern");
    btnZoomminus->OnClick = [this](TObject*) { ZoomMinus(); };
    btnZoomVoll = Knopf(StackPanelKarteButtons, u"btnZoomVoll", u"\u25CB", u"Zoom zurücksetzen");
    btnZoomVoll->OnClick = [this](TObject*) { ZoomVoll(); };
    btnzoomhand_ = Knopf(StackPanelKarteButtons, u"btnzoomhand_", u"\u270B", u"Kartenausschnitt verschieben");
    btnzoomhand_->OnClick = [this](TObject*) { KarteZoomHand(); };
    btnkartedetails = Knopf(StackPanelKarteButtons, u"btnkartedetails", u"i", u"Web-Detailkarte anzeigen");
    // A speed button stays pressed only with a group index other than 0, and the single button of
    // a group can be released again only with AllowAllUp. Both are needed for Down() to tell the
    // click handler whether the details go on or off.
    btnkartedetails->SetAllowAllUp(true);
    btnkartedetails->SetGroupIndex(41);
    btnkartedetails->OnClick = [this](TObject*) { KarteDetails(btnkartedetails->Down()); };
    struct TBewegung {
        const char16_t *name, *caption, *hint;
        void (TLEControlKarte::*op)();
    };
    // The order of the rows is the index in moveButtons. It decides the order from left to right
    // in AnpassungnachZoom and the order in which the engine receives the buttons after a drawing.
    // The loop below runs over moveButtons, so the table needs at least as many rows as that
    // array.
    static const TBewegung bewegung[8] = {
        {u"btnMoveLeft", u"\u2039", u"etwas nach links", &TLEControlKarte::MoveLeft},
        {u"btnMoveRight", u"\u203A", u"etwas rechts", &TLEControlKarte::MoveRight},
        {u"btnMoveTop", u"\u02C4", u"etwas nach oben", &TLEControlKarte::MoveTop},
        {u"btnMoveBottom", u"\u02C5", u"etwas nach unten", &TLEControlKarte::MoveBottom},
        {u"btnMoveLeftMore", u"\u00AB", u"Seite nach links", &TLEControlKarte::MoveLeftMore},
        {u"btnMoveRightMore", u"\u00BB", u"Seite nach rechts", &TLEControlKarte::MoveRightMore},
        {u"btnMoveTopMore", u"\u2191", u"Seite nach oben", &TLEControlKarte::MoveTopMore},
        {u"btnMoveBottomMore", u"\u2193", u"Seite nach unten", &TLEControlKarte::MoveBottomMore},
    };
    for (size_t i = 0; i < moveButtons.size(); ++i) {
        const TBewegung& b = bewegung[i];
        moveButtons[i] = Knopf(StackPanelKarteButtons, b.name, b.caption, b.hint);
        // The method pointer is captured by value, so each button keeps its own operation after
        // the loop has moved on.
        moveButtons[i]->OnClick = [this, op = b.op](TObject*) { (this->*op)(); };
    }
    btnkartezoom = Knopf(panelKarteunten, u"btnkartezoom", u"\u2197", u"Karte in neuem Fenster öffnen");
    btnkartezoom->SetAlign(alRight);
    btnkartezoom->OnClick = [this](TObject*) {
        // The split's automatic opening stays silent without the maps; the button says so.
        if (!LEKartenRolle().Registriert()) ZeigeModulFehlt(u"Karte in neuem Fenster öffnen");
        KarteExtern(String());
    };
    btnKarteObenschliessen = Knopf(panelKarteunten, u"btnKarteObenschliessen", u"x", u"Karte schließen");
    btnKarteObenschliessen->SetAlign(alRight);
    btnKarteObenschliessen->OnClick = [this](TObject*) {
        if (TLEControlFAufteilung* a = LEAufteilung(LEOwner)) a->SchliesseTeilFenster(efKarte);
    };
    qkKarte = LEKarten().ErzeugePanel(w, panelKarte);
    // There may be no panel or no control in it. The frame and the bar are built all the same, and
    // later code tests qkKarte before using it.
    if (qkKarte && qkKarte->Control()) {
        qkKarte->Control()->SetAlign(alClient);
        qkKarte->Control()->OnMouseEnter = [this](TObject*) { MausRein(); };
        qkKarte->Control()->OnMouseLeave = [this](TObject*) { MausRaus(); };
        qkKarte->Control()->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, Integer x, Integer y) {
            KarteMouseDown(b, x, y);
        };
        qkKarte->Control()->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, Integer x, Integer y) {
            KarteMouseUp(b, x, y);
        };
    }
    // The pane starts collapsed; the first tick after the mouse enters shows both again.
    StackPanelKarteButtons->SetVisible(false);
    btnkartezoom->SetVisible(false);
    // These controls got their handlers directly and not through Knopf, so they are listed by
    // hand. A control that is given handlers here later must be added too, otherwise it would
    // still call the pane after its destruction.
    for (TControl* c : {static_cast<TControl*>(panelKarte), static_cast<TControl*>(panelKarteunten),
                        static_cast<TControl*>(StackPanelKarteButtons)})
        mitEreignis_.push_back(c);
    if (qkKarte && qkKarte->Control()) mitEreignis_.push_back(qkKarte->Control());
}

// ------------------------------------------------------------------------------------------------
// set-up

void TLEControlKarte::Wassertransparenz(TLEKartenPanel& p) {
    // Called through OnPreZeichne, so a changed colour scheme or window layout takes effect with
    // the next drawing. The engine is fetched only when the panel has one assigned.
    TLEKarteEngine* e = p.IstAssigned() ? p.Karte() : nullptr;
    if (!e || !oSetups) return;
    TdbProject* lb = LEOwner->dbProjectLEHaupt();
    const bool eng = lb && lb->LEFenstereng(LEOwner->aktlbmode);
    // The first argument depends on the colour scheme alone. The second is true only if the main
    // logbook does not use the narrow layout and nuroben is off.
    e->setWassertransparent(Setups().AktFarbschema() != eFarbschemaKV2, !eng && !LEOwner->nuroben, true);
}

// Needs the controls from BaueFenster and returns without them. It may run again, and does so on
// each docking, which binds the engine to the logbook that is current then.
void TLEControlKarte::createLEKarte() {
    if (!panelUntenrechtsKarte) return;
    if (qkKarte) {
        qkKarte->InitKarte(eKarteWo_LE, LEOwner, Logbuch());
        qkKarte->OnPreZeichne = [this] {
            if (qkKarte) Wassertransparenz(*qkKarte);
        };
        qkKarte->OnPostZeichne = [this] {
            // The buttons are copied one by one because an array of TSpeedButton pointers does not
            // convert to an array of TControl pointers, though each single pointer does.
            std::array<TControl*, 8> k{};
            for (size_t i = 0; i < k.size(); ++i) k[i] = moveButtons[i];
            if (TLEKarteEngine* e = Engine()) e->resetMoveButtons_alt(k);
        };
    }
    // KarteDetails may have left the bar at alTop. Without the way back to alNone, PlatziereLeiste
    // would refuse to place it.
    panelKarteunten->SetAlign(alNone);
    StackPanelKarteButtons->SetVisible(false);
    btnkartezoom->SetVisible(false);
    // Collapsed the older layout shows only the close button, the newer one only the settings.
    btnKarteEinstellungen->SetVisible(NurNeuLayout());
    // A text that no real field holds. Whatever the next updateLEKarte finds, even empty fields,
    // differs from it and is drawn.
    altzeigelocators = altzeigeeigloc = altzeigeiota = altzeigedxcc = u"ÄÄÄÄ";
    AnpassungnachZoom();
    panelKarteunten->BringToFront();
    // Goes through the same method as the "+" button, so the set-up also ends with that button
    // released and the default cursor set.
    ZoomLinse();
}

// Takes the window's own small panel if there is one and otherwise makes a hidden one. Panel and
// map object are reused on later calls, while the binding to the logbook and the map number are
// renewed each time.
void TLEControlKarte::createLEKarteKlein() {
    if (!FensterKleinKarte) FensterKleinKarte = LEOwner->FensterKleinKarte;
    if (!FensterKleinKarte) {
        FensterKleinKarte = new TPanel(LEOwner);
        FensterKleinKarte->SetName(u"FensterKleinKarte");
        FensterKleinKarte->SetParent(LEOwner);
        FensterKleinKarte->SetBevelOuter(bvNone);
        FensterKleinKarte->SetCaption(String());
        FensterKleinKarte->SetVisible(false);
    }
    if (!qkKarteKlein) qkKarteKlein = LEKarten().ErzeugePanel(*LEOwner, FensterKleinKarte);
    if (!qkKarteKlein) return;
    if (qkKarteKlein->Control()) qkKarteKlein->Control()->SetAlign(alClient);
    qkKarteKlein->InitKarte(eKarteWo_LEKlein, LEOwner, Logbuch());
    // With a new number, shading pictures still being computed for the previous set-up no longer
    // match and are refused in ThreadUpdateLE.
    kleinNr = ++g_kartenNr;
    qkKarteKlein->OnPreZeichne = [this] {
        if (qkKarteKlein) Wassertransparenz(*qkKarteKlein);
    };
    qkKarteKlein->OnPostUpdate = [this] { ShadingAnfordern(); };
}

void TLEControlKarte::KarteKleinAn() {
    TLEControlFAufteilung* a = LEAufteilung(LEOwner);
    // The cluster is closed only if it does not run in the background and is not docked either.
    // Without a split nothing is closed.
    if (!DXCluster().Hintergrund() && a && !a->In_aktiveModule(efCluster)) DXCluster().Schliessen();
    if (TLEControlSat* s = LEControlSat(LEOwner)) s->TimerKleinAus();
    createLEKarteKlein();
    // The window's own panel is shown by the window itself; only a panel made in
    // createLEKarteKlein is made visible and raised here.
    if (FensterKleinKarte && FensterKleinKarte == LEOwner->FensterKleinKarte) {
        LEOwner->ZeigeKleineKarte(FensterKleinKarte);
    } else if (FensterKleinKarte) {
        FensterKleinKarte->SetVisible(true);
        FensterKleinKarte->BringToFront();
    }
    LEKarten().FlaggeFreigeben(*LEOwner);
    // Forced and last, after the panel is visible and the flag has been released.
    if (qkKarteKlein) qkKarteKlein->updateKarte(true, Logbuch());
}

// ------------------------------------------------------------------------------------------------
// choosing and drawing the contact

String TLEControlKarte::EigLocMitFallback(const String& feld) {
    // The first source that is not empty wins: the given field, then the default of the logbook,
    // then the user's own data in the settings. With an empty field and a logbook default of
    // "JO62QM" the result is "JO62QM", and the settings are not asked.
    String s = feld;
    TdbProject* p = Logbuch();
    if (s.empty() && p) s = AnsiToString(p->getLogVorgabeP()->L_.amEigLoc.view());
    if (s.empty() && oSetups) s = Setups().getEigDaten()->EigLoc;
    return s;
}

// The caption is more than display: updateLEKarte reads it back to learn whether the map last
// showed a cluster spot. An equal text is not set again.
void TLEControlKarte::SetzeCaption(const String& s) {
    if (lKartecaption_ && lKartecaption_->Caption() != s) lKartecaption_->SetCaption(s);
}

// Tells whether anyone would see the result: an external map, the docked pane, the pressed button
// of the small map or the companion app. The app does not count for updates that come from the
// cluster.
bool TLEControlKarte::Aktiv(bool vonCluster) {
    if (ExternVorhanden()) return true;
    if (TLEControlFAufteilung* a = LEAufteilung(LEOwner); a && a->In_aktiveModule(efKarte)) return true;
    if (LEOwner->btnLEKarteKlein && LEOwner->btnLEKarteKlein->Down()) return true;
    // The companion app counts only while its link is switched on in the settings.
    return !vonCluster && oSetups && Setups().getExtern()->Programme.NutzeApp && AppLink().AppOffen();
}

// Brings all maps to one contact. aref is a record or spot number, 0 or -1 means the entry fields;
// which table a positive number belongs to follows from the active pane and vonCluster. erzwingen
// redraws even if nothing changed. The call has no effect before the form is initialised or
// without a split.
void TLEControlKarte::updateLEKarte(bool erzwingen, Integer aref, bool vonCluster) {
    TLogEingabeAM& w = *LEOwner;
    if (!w.forminitok || !LEAufteilung(&w)) return;
    // Reference 0 passes every time, because the typed text may have changed. Another number
    // passes only when it is new: 17 followed by 17 stops here the second time unless it is
    // forced.
    if (!(aref == 0 || aref != altUpdateKarteRef || erzwingen)) return;
    LETrace(u"TLEControlKarte.updateLEKarte in");
    // Stored before -1 becomes 0, so a repeated -1 is held back by the test above while a repeated
    // 0 is not.
    altUpdateKarteRef = aref;
    if (aref == -1) aref = 0;
    ++anzupdatekarteorig;
    if (!Aktiv(vonCluster)) {
        LETrace(u"TLEControlKarte.updateLEKarte out (nicht aktiv)");
        return;
    }
    try {
        TLEFelder& f = w.Felder;
        String eigloc = EigLocMitFallback(f.eEigLoc ? f.eEigLoc->Text() : String());
        String dxcc = f.eDXCC_wert ? f.eDXCC_wert->Text() : String();
        String call = f.ecall ? f.ecall->Text() : String();
        String loc = f.eloc ? f.eloc->Text() : String();
        // Keeps the typed locator, since loc may be replaced by that of a log record. The
        // companion app receives both, in the order typed locator, DXCC, IOTA, chosen locator,
        // call, separated by semicolons.
        const String getippt = loc;
        String iota = f.eIOTANr ? f.eIOTANr->Text() : String();
        // Keeps the index into the prefix records within 0 to 100, also when the window reports a
        // tab of -1.
        const Integer tab = std::clamp<Integer>(w.TabIndex(), 0, 100);
        TPrefix prefix = LEKartePrefix[tab];
        aktkarteref = aref;
        const enumLEFenster aktivesFenster = w.activatedFenster;
        // An active map pane counts as the log here, so that a click into the map does not lose
        // the log record shown.
        bool ausLog = (aktivesFenster == efLog || aktivesFenster == efKarte) && aref > 0;
        // The exception to that: if the map shows a spot, aref is a spot number. With spot 12 on
        // the map and a click into it, log record 12 would be looked up without this switch. It
        // applies only with the setting on and an empty call field.
        if (lKartecaption_ && lKartecaption_->Caption() == Uebersetze(u"Karte (DXCluster)") &&
            aktivesFenster == efKarte && oSetups && Setups().getCluster()->Anzeige.LEKarteAktualisieren && call.empty()) {
            vonCluster = true;
            ausLog = false;
        }
        // Replaces the prefix only when the entity is found, for which FindeDXCC returns 0.
        // Otherwise the record of the tab stays in use.
        auto prefixVon = [&prefix](const String& d) {
            if (!oPrefix) return;
            TdbPrefix p(ePrefix);
            if (p.FindeDXCC(d, true) == 0) prefix = p.GetRecPrefix();
        };
        if (ausLog) {
            SetzeCaption(Uebersetze(u"Karte (Log)"));
            if (TdbProject* lb = Logbuch()) {
                TdbQSO q(&lb->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
                // If the record is not found, the values read from the entry fields above stay in
                // place.
                if (q.FindByRef(aref)) {
                    call = q.LbGet(2);
                    dxcc = q.LbGet(3);
                    loc = q.LbGet(6);
                    iota = q.LbGet(10);
                    // The own locator stored with the contact comes first, so that the path starts
                    // where that contact was made; only an empty one falls back to the defaults.
                    eigloc = EigLocMitFallback(q.LbGet(42));
                    prefixVon(dxcc);
                }
            }
        } else if ((aktivesFenster == efCluster || vonCluster) && aref > 0) {
            SetzeCaption(Uebersetze(u"Karte (DXCluster)"));
            TLEStatSpot spot;
            if (LEClusterDienste().Spot(w, aref, spot)) {
                call = spot.call;
                dxcc = spot.dxcc;
                iota = spot.iota;
                prefixVon(dxcc);
            }
        } else {
            SetzeCaption(Uebersetze(u"Karte (QSO)"));
            // The record of the tab normally fits already. The table is searched only when the
            // DXCC field holds something else, and an empty field leaves the record alone.
            if (prefix.DXCC != dxcc && !dxcc.empty()) prefixVon(dxcc);
        }
        // Compares with what was last drawn. The call is not part of it: a new call with the same
        // entity, locators and IOTA reaches the panels but causes no drawing by itself.
        const bool geaendert =
            iota != altzeigeiota || eigloc != altzeigeeigloc || loc != altzeigelocators || dxcc != altzeigedxcc;
        ILEKarten& h = LEKarten();
        // The panels receive their values even if nothing changed; the costly drawing depends on
        // the test further down.
        if (qkKarte) {
            qkKarte->aktKartePrefix() = prefix;
            qkKarte->SetCall(call);
            qkKarte->SetLoc(loc);
            qkKarte->SetDXCC(dxcc);
            qkKarte->SetIOTA(iota);
            qkKarte->SetEigLoc(eigloc);
        }
        if (qkKarteKlein) {
            qkKarteKlein->SetLoc(loc);
            qkKarteKlein->SetDXCC(dxcc);
            qkKarteKlein->SetEigLoc(eigloc);
            qkKarteKlein->aktKartePrefix() = prefix;
        }
        h.SetExternLoc(w, loc);
        if (geaendert || erzwingen) {
            altzeigeiota = iota;
            altzeigeeigloc = eigloc;
            altzeigelocators = loc;
            altzeigedxcc = dxcc;
            for (TLEKartenPanel* p : {qkKarte.get(), qkKarteKlein.get()}) {
                if (!p) continue;
                TLEKarteEngine* e = p->IstAssigned() ? p->Karte() : nullptr;
                // The flag is set for the duration of the drawing and put back to its former
                // value, not simply to false, so that a caller who had set it already still finds
                // it set. The catch block does the same before it passes the exception on.
                const bool alt = e ? e->keinCheckMessages : false;
                if (e) e->keinCheckMessages = true;
                try {
                    p->updateKarte(erzwingen, Logbuch());
                } catch (...) {
                    if (e) e->keinCheckMessages = alt;
                    throw;
                }
                if (e) e->keinCheckMessages = alt;
            }
            TdbProject* lb = Logbuch();
            // This external map follows the cluster only if the logbook has externauto switched on
            // for the current mode. Updates from the log or the entry fields reach it in any case.
            if (h.ExternKValtAktiv(w) && (!vonCluster || (lb && lb->externauto(w.aktlbmode) != 0)))
                h.PositioniereUndZeichne(w, false, prefix, call, dxcc, loc, iota, eigloc, lb);
            if (h.ExternOB4Aktiv(w)) h.PositioniereUndZeichne(w, true, prefix, call, dxcc, loc, iota, eigloc, lb);
            // Call and locators leave the program only while the companion-app link is switched on.
            if (!vonCluster && oSetups && Setups().getExtern()->Programme.NutzeApp)
                AppLink().TetherSenden(u"LEKarte", getippt + u";" + dxcc + u";" + iota + u";" + loc + u";" + call,
                                       eExternSendenAddEingabe);
        }
    } catch (const std::exception&) {
        // A standard exception is logged and ends here, so a failed drawing does not reach the
        // caller, and the trace still gets its closing line.
        ProtokolliereAusnahme(u"TLEControlKarte.updateLEKarte");
    }
    LETrace(u"TLEControlKarte.updateLEKarte out");
}

// Forced, because the contact is usually the same as before the window was hidden and an ordinary
// update would then draw nothing.
void TLEControlKarte::UpdateKarteOnShow() {
    if (LEAufteilung(LEOwner) && qkKarte && qkKarte->IstAssigned() && LEAufteilung(LEOwner)->In_aktiveModule(efKarte))
        updateLEKarte(true, 0, false);
}

// Puts an impossible locator into both the panel and the remembered value, so that the next update
// counts as a change even if the real locator is still the same.
void TLEControlKarte::InvalidatePosKarte() {
    if (qkKarte) qkKarte->SetLoc(u"ÖÖÖ");
    altzeigelocators = u"ÖÖÖ";
}

// ------------------------------------------------------------------------------------------------
// shading of the small map

void TLEControlKarte::ShadingAnfordern() {
    // No request without settings, with the shading option switched off or during a top alarm. The
    // next test adds the conditions of the engine, among them that its resize timer is not
    // running.
    if (!oSetups || !Setups().getKarten()->StartGraylineMitte || LEOwner->IsTopAlarm) return;
    TLEKarteEngine* e = qkKarteKlein && qkKarteKlein->IstAssigned() ? qkKarteKlein->Karte() : nullptr;
    if (!e || e->GetDarstellungsart() == 2 || e->TimerResizeEnabled() || e->czeichneDL) return;
    LEKarteThreadStarten();
    // Grayline data and bitmap are copied, so the map can go on drawing without changing what the
    // thread will be given.
    leGrayLineRec = e->getGrayLineRec();
    if (!LEtempbitmapA32) LEtempbitmapA32 = std::make_unique<TBitmap32>();
    if (const TBitmap32* b = e->tempbitmapA32()) *LEtempbitmapA32 = *b;
    // Raised last, when the data for the thread is complete.
    leKarteThreadangefordert = true;
}

// Returns 1 when a job was handed over and 0 when there was none. Without a thread an open request
// is dropped, so it cannot start later with outdated data.
Integer TLEControlKarte::ThreadHandshake() {
    if (!LEKarteThread) {
        leKarteThreadangefordert = false;
        return 0;
    }
    return Handshake(*LEKarteThread);
}

// Moves an open request into the thread object and clears it, so each request is handed over once.
// Several requests between two handshakes become one job, with the data of the latest.
Integer TLEControlKarte::Handshake(TLEKarteThread& t) {
    Integer r = 0;
    if (leKarteThreadangefordert) {
        t.msgthreadstart = true;
        t.acall = StringToAnsi(LEOwner->LEGet(2));
        t.agcrec = leGrayLineRec;
        // The thread gets a bitmap of its own, so that it shares no pixels with the pane. Without
        // a stored bitmap it gets null.
        t.tempbitmapA32 = LEtempbitmapA32 ? std::make_unique<TBitmap32>(*LEtempbitmapA32) : nullptr;
        t.eigloc = LEKarteEigLoc(LEOwner->aktdbProjectLE());
        // Travels with the job, together with the call, and comes back to ThreadUpdateLE, where
        // both are compared with the present state.
        t.kartennr = kleinNr;
        r = 1;
    }
    leKarteThreadangefordert = false;
    return r;
}

// Takes the finished shading picture. Example: a job starts for map number 3, and the small map is
// set up again as number 4; the picture arrives with 3 and is discarded. The comparison with the
// present call catches a contact that changed in the meantime.
void TLEControlKarte::ThreadUpdateLE(const TBitmap32& bild, const AnsiString& call, UInt64 kartennr) {
    // A picture for a small map that was removed or made anew, or for another call, is dropped.
    if (!qkKarteKlein || !qkKarteKlein->IstAssigned() || kartennr != kleinNr) return;
    if (call != StringToAnsi(LEOwner->LEGet(2))) return;
    TBitmap32* ziel = qkKarteKlein->Bild();
    if (!ziel) return;
    *ziel = bild;
    qkKarteKlein->BildNeuZeichnen();
}

// ------------------------------------------------------------------------------------------------
// bar, zoom and move

void TLEControlKarte::Resize() {
    LETrace(u"TLEControlKarte.Resize in");
    // The bar follows the new width even if there is no engine yet.
    PlatziereLeiste();
    if (TLEKarteEngine* e = Engine()) {
        // The engine's own resize timer is held during the direct resize and then returns to the
        // state it had before, so a timer that was off is not started by this.
        const bool alt = e->TimerResizeEnabled();
        e->EnableTimerResize(false);
        qkKarte->ResizeKarte();
        e->EnableTimerResize(alt);
    }
    LETrace(u"TLEControlKarte.Resize out");
}

// This and the next seven methods are the targets of the button table in BaueFenster, so they must
// keep the form void without parameters. Each does nothing without an engine. The plain ones pass
// 1 to the engine, the ones with "More" use its separate methods.
void TLEControlKarte::MoveLeft() {
    if (TLEKarteEngine* e = Engine()) e->MoveLeft(1);
}
void TLEControlKarte::MoveTop() {
    if (TLEKarteEngine* e = Engine()) e->MoveTop(1);
}
void TLEControlKarte::MoveBottom() {
    if (TLEKarteEngine* e = Engine()) e->MoveBottom(1);
}
void TLEControlKarte::MoveRight() {
    if (TLEKarteEngine* e = Engine()) e->MoveRight(1);
}
void TLEControlKarte::MoveLeftMore() {
    if (TLEKarteEngine* e = Engine()) e->MoveLeftmore();
}
void TLEControlKarte::MoveTopMore() {
    if (TLEKarteEngine* e = Engine()) e->MoveTopmore();
}
void TLEControlKarte::MoveBottomMore() {
    if (TLEKarteEngine* e = Engine()) e->MoveBottommore();
}
void TLEControlKarte::MoveRightMore() {
    if (TLEKarteEngine* e = Engine()) e->MoveRightmore();
}

// Common end of the zoom operations: releases the "+" button, sets the engine's zoom mode to 2 and
// restores the default cursor, which KarteZoomHand may have changed.
void TLEControlKarte::NachZoom() {
    if (btnZoomLinse) btnZoomLinse->SetDown(false);
    if (TLEKarteEngine* e = Engine()) e->b_zoomlinse = 2;
    if (qkKarte && qkKarte->Control()) qkKarte->Control()->SetCursor(crDefault);
}

void TLEControlKarte::ZoomLinse() {
    TLEKarteEngine* e = Engine();
    if (!e) return;
    // A click on a button has no point on the map, so both coordinates are -1.
    e->ZoomPlusMinus(true, -1, -1);
    NachZoom();
}

void TLEControlKarte::ZoomMinus() {
    TLEKarteEngine* e = Engine();
    if (!e) return;
    e->ZoomPlusMinus(false, -1, -1);
    NachZoom();
}

void TLEControlKarte::ZoomVoll() {
    if (TLEKarteEngine* e = Engine()) {
        e->resetzoomfaktor();
        NachZoom();
    }
    // The reset alone does not go through a drawing here, so one is asked for afterwards.
    if (qkKarte) qkKarte->zeichneKarte();
}

void TLEControlKarte::KarteZoomHand() {
    TLEKarteEngine* e = Engine();
    if (!e || !btnzoomhand_ || !btnzoomhand_->Down()) return;
    e->b_zoomlinse = 2;
    if (qkKarte->Control()) qkKarte->Control()->SetCursor(static_cast<TCursor>(18));
}

// Lays the buttons out in one row and gives the collapsed bar its first size. At a scale of 1 the
// first four buttons stand at 10, 37, 64 and 91, each 22 wide with a gap of 5. The eight move
// buttons follow from 118 in steps of 20, the last one at 258.
void TLEControlKarte::AnpassungnachZoom() {
    if (!panelKarteunten) return;
    TLogEingabeAM& w = *LEOwner;
    const auto X = [&w](Integer n) { return w.Wert2ScreenX(n, eFontFaktorWidth); };
    for (TSpeedButton* b : {btnZoomLinse, btnZoomminus, btnZoomVoll}) b->SetAllowAllUp(true);
    btnZoomLinse->SetDown(false);
    Integer links = X(10);
    for (TSpeedButton* b : {btnZoomLinse, btnZoomminus, btnZoomVoll, btnkartedetails}) {
        b->SetBounds(links, 0, X(22), X(22));
        links += X(22) + X(5);
    }
    for (TSpeedButton* b : moveButtons) {
        b->SetBounds(links, 0, X(18), X(22));
        links += X(18) + X(2);
    }
    btnkartedetails->SetVisible(true);
    btnzoomhand_->SetVisible(false);
    btnkartezoom->SetWidth(X(22));
    btnKarteEinstellungen->SetWidth(X(25));
    if (NurNeuLayout()) {
        btnKarteObenschliessen->SetVisible(false);
        panelKarteunten->SetBounds(X(2), 0, btnKarteEinstellungen->Width() + 2 * X(5), X(22));
    } else {
        btnKarteObenschliessen->SetVisible(true);
        // Controls aligned alRight are ordered by their left position. The large value keeps the
        // close button at the outer edge, to the right of btnkartezoom.
        btnKarteObenschliessen->SetLeft(kLinksAussen);
        const Integer b = btnKarteObenschliessen->Width();
        panelKarteunten->SetBounds(panelKarte->ClientWidth() - b, 0, b, X(22));
    }
    // Has the last word on the bounds, because it also takes into account whether the bar is open.
    PlatziereLeiste();
}

// Only notes the wish to show the bar in the timer's tag, 1 for show and 0 for hide. The timer is
// made on first use and acts 200 ms after the last mouse event.
void TLEControlKarte::MausRein() {
    if (!timerpanelkarteuntenvisible) {
        timerpanelkarteuntenvisible = new TTimer(LEOwner);
        timerpanelkarteuntenvisible->SetEnabled(false);
        timerpanelkarteuntenvisible->SetInterval(200);
        timerpanelkarteuntenvisible->OnTimer = [this](TObject*) { timerpanelkarteuntenvisibleTimer(); };
    }
    timerpanelkarteuntenvisible->SetTag(1);
    // Switching off and on starts the interval again. Leaving the map at 0 ms and entering a
    // button at 20 ms leaves tag 1 and a single tick at about 220 ms, so the bar does not flicker
    // between map and buttons.
    timerpanelkarteuntenvisible->SetEnabled(false);
    timerpanelkarteuntenvisible->SetEnabled(true);
}

// Without a timer the mouse has not been over the pane yet and there is nothing to collapse.
void TLEControlKarte::MausRaus() {
    if (!timerpanelkarteuntenvisible) return;
    timerpanelkarteuntenvisible->SetTag(0);
    timerpanelkarteuntenvisible->SetEnabled(false);
    timerpanelkarteuntenvisible->SetEnabled(true);
}

void TLEControlKarte::timerpanelkarteuntenvisibleTimer() {
    // Works as a single shot: the timer rests until the next mouse event.
    if (timerpanelkarteuntenvisible) timerpanelkarteuntenvisible->SetEnabled(false);
    if (!panelKarteunten) return;
    const bool zeigen = !timerpanelkarteuntenvisible || timerpanelkarteuntenvisible->Tag() == 1;
    if (zeigen) {
        StackPanelKarteButtons->SetVisible(true);
        btnkartezoom->SetVisible(true);
        btnKarteEinstellungen->SetLeft(0);
        if (NurNeuLayout()) {
            paneluntenkartetrenner->SetVisible(false);
        } else {
            btnKarteEinstellungen->SetVisible(true);
            // btnkartezoom has just become visible again, so the close button is pushed to the
            // outer edge once more.
            btnKarteObenschliessen->SetLeft(kLinksAussen);
        }
        panelKarteunten->BringToFront();
    } else if (panelKarte->Visible()) {
        StackPanelKarteButtons->SetVisible(false);
        btnkartezoom->SetVisible(false);
        // Collapsed, the newer layout keeps the settings button as the remaining handle, while the
        // older one keeps the close button.
        if (!NurNeuLayout()) btnKarteEinstellungen->SetVisible(false);
    }
    PlatziereLeiste();
}

void TLEControlKarte::PlatziereLeiste() {
    // While the web details are shown the bar is aligned alTop, and setting bounds by hand would
    // work against that alignment.
    if (!panelKarteunten || panelKarteunten->Align() != alNone) return;
    TLogEingabeAM& w = *LEOwner;
    const auto X = [&w](Integer n) { return w.Wert2ScreenX(n, eFontFaktorWidth); };
    const Integer breite = panelKarte->ClientWidth();
    const bool themen = NurNeuLayout();
    // The visibility of the button stack serves as the open or collapsed state. For a map 400
    // wide, the open bar covers 2 to 399 in the newer layout and 1 to 400 in the older one.
    if (StackPanelKarteButtons->Visible()) {
        if (themen)
            panelKarteunten->SetBounds(2, 2, breite - 1 - 2, panelKarteunten->Height());
        else
            panelKarteunten->SetBounds(1, 0, breite - 1, panelKarteunten->Height());
    } else if (themen) {
        panelKarteunten->SetBounds(2, 2, btnKarteEinstellungen->Width() + 2 * X(5), panelKarteunten->Height());
    } else {
        // Flush with the right edge: with a button 20 wide and a map 400 wide, the bar is 22 wide
        // and starts at 378.
        const Integer b = btnKarteObenschliessen->Width() + 2;
        btnKarteObenschliessen->SetLeft(kLinksAussen);
        panelKarteunten->SetBounds(breite - b, 0, b, panelKarteunten->Height());
    }
}

void TLEControlKarte::KarteMouseDown(TMouseButton button, Integer x, Integer y) {
    LETrace(u"TLEControlKarte.KarteMouseDown in");
    TLogEingabeAM& w = *LEOwner;
    // Must be read before ActivateFenster makes the map the active pane. Null, when another pane
    // was active, tells KarteMouseUp to leave the focus where it is.
    altLEKarteactivecontrol = w.activatedFenster == efEingabe ? w.LEActiveControl() : nullptr;
    w.ActivateFenster(efKarte, false, false);
    if (TLEKarteEngine* e = Engine()) {
        e->stopmousemove = true;
        if (button == mbLeft) e->KarteMouseDownInteraktiv(x, y);
    }
    LETrace(u"TLEControlKarte.KarteMouseDown out");
}

void TLEControlKarte::KarteMouseUp(TMouseButton button, Integer x, Integer y) {
    LETrace(u"TLEControlKarte.KarteMouseUp in");
    TLogEingabeAM& w = *LEOwner;
    if (button == mbLeft)
        if (TLEKarteEngine* e = Engine()) e->ExecuteShapeZoom(x, y);
    // In the older layout a click into the map gives the focus back to the entry field used
    // before.
    if (altLEKarteactivecontrol && !NurNeuLayout()) {
        w.LEActiveControl(altLEKarteactivecontrol);
        // updateLEKarte returns at once while forminitok is false, so going back to the entry
        // cannot replace the contact on the map. The flag must be true again afterwards, or the
        // map would stop following.
        w.forminitok = false;
        w.ActivateFenster(efEingabe, false, false);
        w.forminitok = true;
    }
    LETrace(u"TLEControlKarte.KarteMouseUp out");
}

// ------------------------------------------------------------------------------------------------
// other maps and settings

void TLEControlKarte::ZeigeKarteGross() {
    LETrace(u"TLEControlKarte.ZeigeKarteGross in");
    try {
        TLogEingabeAM& w = *LEOwner;
        // The flag animation pauses while the modal map is shown.
        ILEKarten& h = LEKarten();
        // Remembers whether the animation was running, so that it is restarted afterwards only in
        // that case.
        const bool flagge = h.FlaggeLaeuft(w);
        if (flagge) h.FlaggeTimer(w, false);
        LETrace(u"TLEControlKarte.ZeigeKarteGross 1");
        try {
            h.ZeigeKarteModal(w, w.Felder.ecall ? w.Felder.ecall->Text() : String(),
                              w.Felder.eloc ? w.Felder.eloc->Text() : String(), GetPrefix(), Logbuch(), altzeigeeigloc);
        } catch (const std::exception&) {
            // The restart is needed on this way out too; the outer handler then traces the
            // exception and ends it.
            if (flagge) h.FlaggeTimer(w, true);
            throw;
        }
        if (flagge) h.FlaggeTimer(w, true);
        // Not forced: the map is redrawn only if the entry fields differ from what it last showed.
        updateLEKarte(false, 0, false);
    } catch (const std::exception&) {
        LETrace(u"TLEControlKarte.ZeigeKarteGross exception");
        return;
    }
    LETrace(u"TLEControlKarte.ZeigeKarteGross out");
}

void TLEControlKarte::KarteExtern(const String& kuerzelzusatz) {
    LEOwner->ActivateFenster(efKarte, false, false);
    LEKarten().ZeigeLEKarteExtern(*LEOwner, kuerzelzusatz);
    // Forced and with the last reference, so that the newly opened window shows the same contact
    // although nothing has changed.
    updateLEKarte(true, aktkarteref, false);
}

void TLEControlKarte::KarteEinstellungen() {
    LEOwner->ActivateFenster(efKarte, false, false);
    LEKarten().EinstellungFarben(*LEOwner);
    // Both maps rebuild their menus after the settings dialog has returned.
    if (qkKarteKlein) qkKarteKlein->ReinitMenue();
    if (qkKarte) qkKarte->ReinitMenue();
}

void TLEControlKarte::KarteDetails(bool ein) {
    if (!oSetups) return;
    // Without the embedded browser the user is asked whether to use it.
    if (!Setups().MitEdge()) {
        if (FrageEdgeNutzen()) FrageEdgeInstallieren(true);
        // Ends here whatever the answer was; the details are not opened by this click.
        return;
    }
    if (!qkKarte) return;
    qkKarte->WebBrowserDetailsAnAus(ein);
    if (ein) {
        // Takes the bar out of its floating position, so PlatziereLeiste leaves it alone until the
        // details are closed.
        panelKarteunten->SetAlign(alTop);
        StackPanelKarteButtons->SetVisible(false);
        btnkartezoom->SetVisible(false);
    } else {
        // The stack must be visible and the alignment back at alNone before PlatziereLeiste runs,
        // because it reads both to choose the bounds of the open bar.
        StackPanelKarteButtons->SetVisible(true);
        btnkartezoom->SetVisible(true);
        panelKarteunten->SetAlign(alNone);
        PlatziereLeiste();
    }
    btnZoomLinse->SetDown(false);
}

void TLEControlKarte::CloseExtern() {
    LEKarten().CloseLEKarteExtern(*LEOwner);
}

bool TLEControlKarte::ExternVorhanden() {
    ILEKarten& h = LEKarten();
    return h.ExternKValtAktiv(*LEOwner) || h.ExternOB4Aktiv(*LEOwner);
}

void TLEControlKarte::EingabeFlagge() {
    if (TLEKarteEngine* e = Engine()) e->EingabeFlagge(0);
}

void TLEControlKarte::TimerAus() {
    if (TLEKarteEngine* e = Engine()) e->EnablePositionTimer(false);
}

void TLEControlKarte::EntferneKarten() {
    // Removes the maps but keeps the panel objects, so createLEKarte and createLEKarteKlein can
    // set them up again.
    for (TLEKartenPanel* p : {qkKarte.get(), qkKarteKlein.get()})
        if (p) p->EntferneKarte();
    // A picture still on its way belongs to the removed map.
    kleinNr = 0;
    // An open request would now go out with number 0, the same value kleinNr holds, and the
    // comparison of numbers could not refuse its picture.
    leKarteThreadangefordert = false;
}

void TLEControlKarte::EntferneTempBitmap() { LEtempbitmapA32.reset(); }

// Gives up maps and shading bitmap ahead of the destructor, which still has to detach the handlers
// and release the panels.
void TLEControlKarte::PreDestroy() {
    EntferneKarten();
    EntferneTempBitmap();
}

// ------------------------------------------------------------------------------------------------
// prefix records per tab

void TLEControlKarte::SetPrefix(TdbPrefix* dbPrefix) {
    // Null gives an empty record of type ePrefix, which is how ResetPrefix clears the tab.
    TPrefix r = dbPrefix ? dbPrefix->GetRecPrefix() : TPrefix{};
    const enumPrefix art = dbPrefix ? dbPrefix->GetTyp() : ePrefix;
    // Own, special and country-file records carry the ADIF number of their DXCC entity.
    if ((art == ePrefixEig || art == ePrefixSpecial || art == ePrefixCty) && oPrefix && !r.DXCC.empty()) {
        TdbPrefix p(ePrefix);
        // If the entity is not in the main table, the number from the given record is kept.
        if (p.FindeDXCC(r.DXCC, true) == 0) r.ADIFNr = p.GetRecPrefix().ADIFNr;
    }
    const Integer tab = std::clamp<Integer>(LEOwner->TabIndex(), 0, 100);
    // Stored for the current tab, so each tab keeps its own country. Both maps get the record as
    // well, but nothing is drawn until the next update.
    LEKartePrefix[tab] = r;
    if (qkKarte) qkKarte->aktKartePrefix() = r;
    if (qkKarteKlein) qkKarteKlein->aktKartePrefix() = r;
}

void TLEControlKarte::ResetPrefix() { SetPrefix(nullptr); }
// Returns a copy, so changes to it do not reach the stored record; SetPrefix is the way to do
// that.
TPrefix TLEControlKarte::GetPrefix() { return LEKartePrefix[std::clamp<Integer>(LEOwner->TabIndex(), 0, 100)]; }
