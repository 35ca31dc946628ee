/*
 * Lets the user assign extra windows to the two right and three lower places of the QSO entry and
 * stores the result in the project per layout mode. ZeigeFensteraufteilung hands the entry's live
 * places through TLogeingamFkt to a cached controller, whose Execute copies them into a record,
 * runs the modal form and writes the record back on OK. In the form, a menu pick, a layout option
 * or newly loaded data leads to rebuild, where FensterSetzen resolves duplicates and gaps before
 * the preview is redrawn. Controller and form remember their setup number and are discarded when
 * it changes.
 */
#include "entry/panes/le_fenster_dialog.h"

#include "core/settings/setups.h"
#include "entry/panes/le_intern.h"
#include "entry/panes/le_webpanes_rolle.h"
#include "entry/panes/logeingam_fkt.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/cluster_rolle.h"

#include <exception>

namespace {

// Only tells the user that f is already placed; the caller has to empty the rejected place itself.
void Konflikt(enumLEFenster f) {
    Messages().qkHinweis(Uebersetze(u"Fensteraufteilung"), Uebersetze(u"Zuordnung nicht möglich"),
                         TLEEinstellungenFensterCtrl::fname(f) + u": " + Uebersetze(u"Das Fenster existiert bereits"),
                         false);
}

// Every listed place that holds f becomes empty (nothing for efNone).
void Befreie(enumLEFenster f, std::initializer_list<enumLEFenster*> andere) {
    if (f == efNone) return;
    // The list must leave out the place f was read from, because that place holds f too and would
    // be emptied with the others.
    for (enumLEFenster* a : andere)
        if (*a == f) *a = efNone;
}

// Indexed with enumLEFensterPos cast to int, like the label and menu names in the form's
// constructor, so the order has to follow the enum. Waehle passes a name from here and rebuild
// searches the table to get the position back.
const char16_t* kKnopf[5] = {u"btnr1", u"btnu1", u"btnu2", u"btnr2", u"btnu3"};

}  // namespace

// ------------------------------------------------------------------------------------------------
// controller

TLEEinstellungenFensterCtrl::~TLEEinstellungenFensterCtrl() = default;

// The letters stand for places in this order: a and b are right 1 and 2, c to e are lower 1 to 3.
// The setup number is 0 when there is no settings object, the same fallback that the later
// comparisons use.
void TLEEinstellungenFensterCtrl::InitDirekt(TdbProject* p, enumLEFenster a, enumLEFenster b, enumLEFenster c,
                                             enumLEFenster d, enumLEFenster e, bool karte, bool cluster, bool web,
                                             TLogEingabeAM* le) {
    dbProject = p;
    r1 = a;
    r2 = b;
    u1 = c;
    u2 = d;
    u3 = e;
    externkarte = karte;
    externcluster = cluster;
    externwebbrow = web;
    LEForm = le;
    setupid = oSetups ? Setups().getSetupAllg()->setupid : 0;
}

// Loading and saving both take the mode from here, so the options are written back to the layout
// they were read from. Without an entry form the standard layout is used.
enumLELayoutMode TLEEinstellungenFensterCtrl::Modus() const { return LEForm ? LEForm->aktlbmode : eLELayoutStd; }

// Works on the caller's five places directly; akt is the place that was just changed. That place
// normally wins and any other place with the same window is emptied without a message. A second or
// third place that repeats an earlier one of its own side loses instead: with lower 1 = Karte,
// choosing Karte for lower 2 shows the conflict message and empties lower 2.
void TLEEinstellungenFensterCtrl::FensterSetzen(enumLEFensterPos akt, enumLEFenster& r1, enumLEFenster& r2,
                                                enumLEFenster& u1, enumLEFenster& u2, enumLEFenster& u3) {
    switch (akt) {
    case efrechts1: Befreie(r1, {&r2, &u1, &u2, &u3}); break;
    case efunten1: Befreie(u1, {&r1, &r2, &u2, &u3}); break;
    case efunten2:
        if (u2 != efNone && u2 == u1) {
            Konflikt(u2);
            u2 = efNone;
        }
        Befreie(u2, {&r1, &r2, &u1, &u3});
        break;
    case efrechts2:
        if (r2 != efNone && r2 == r1) {
            Konflikt(r2);
            r2 = efNone;
        }
        Befreie(r2, {&r1, &u1, &u2, &u3});
        break;
    case efunten3:
        if (u3 != efNone && u3 == u2) {
            Konflikt(u3);
            u3 = efNone;
        }
        // Reached with a window only if the comparison with lower 2 found no match, so at most one
        // message appears per choice.
        if (u3 != efNone && u3 == u1) {
            Konflikt(u3);
            u3 = efNone;
        }
        Befreie(u3, {&r1, &r2, &u1, &u2});
        break;
    default: break;
    }
    // The places of a side close up towards the first one. The order matters: lower 2 must move to
    // lower 1 before lower 3 can move into lower 2. For example none, Karte, SAT becomes Karte,
    // SAT, none.
    if (r1 == efNone) {
        r1 = r2;
        r2 = efNone;
    }
    if (u1 == efNone) {
        u1 = u2;
        u2 = efNone;
    }
    if (u2 == efNone) {
        u2 = u3;
        u3 = efNone;
    }
}

void TLEEinstellungenFensterCtrl::InitDatenRec(TLEEinstellungenFensterCtrlRec& R) {
    R = TLEEinstellungenFensterCtrlRec{};
    const enumLELayoutMode m = Modus();
    // The QSO list in lower 1 (efLog) is presented as an empty place, so this flag is what tells
    // "QSO list" from "nothing at all". With efLog the flag is false and u1_e is efNone; with
    // efNone the flag is true and u1_e is efNone as well.
    R.untennichts_b = u1 == efNone;
    R.u1_e = u1 == efLog ? efNone : u1;
    R.r1_e = r1;
    R.r2_e = r2;
    R.u2_e = u2;
    R.u3_e = u3;
    if (dbProject) {
        // The project stores the opposite sense, so the value is negated here and again in
        // SpeichereDatenRec; the two have to stay in step.
        R.nebeneinander_b = !dbProject->splittervh_unten(m);
        R.ceingabeunten_b = dbProject->LEEingabeunten(m);
        R.cFensterEng_b = dbProject->LEFenstereng(m);
        R.externauto_b = dbProject->externauto(m) != 0;
        R.externclusternichtschliessen_b = dbProject->externclusternichtschliessen(m) == 1;
    }
    // These three come from the controller's own fields and not from the project, so they are
    // filled even when there is no project.
    R.externkarte_b = externkarte;
    R.externcluster_b = externcluster;
    R.externwebbrow_b = externwebbrow;
}

void TLEEinstellungenFensterCtrl::SpeichereDatenRec(const TLEEinstellungenFensterCtrlRec& R) {
    // Without a project nothing is taken over, not even the three external flags, although Execute
    // still returns true after OK.
    if (!dbProject) return;
    const enumLELayoutMode m = Modus();
    enumLEFenster neu1 = R.u1_e;
    externkarte = R.externkarte_b;
    externcluster = R.externcluster_b;
    externwebbrow = R.externwebbrow_b;
    // Reverses the mapping of InitDatenRec: an empty lower 1 goes back to efLog unless the flag
    // asks for nothing below. A place loaded as efLog and left alone is therefore stored as efLog
    // again.
    if (R.untennichts_b) neu1 = efNone;
    else if (neu1 == efNone) neu1 = efLog;
    dbProject->setLEAnzeigeUnten1(neu1, m);
    dbProject->setLEAnzeigeUnten2(R.u2_e, m);
    dbProject->setLEAnzeigeUnten3(R.u3_e, m);
    dbProject->setLEAnzeigerechts1(R.r1_e, m);
    dbProject->setLEAnzeigerechts2(R.r2_e, m);
    dbProject->setSplittervh_unten(!R.nebeneinander_b, m);
    dbProject->setLEEingabeunten(R.ceingabeunten_b, m);
    dbProject->setLEFenstereng(R.cFensterEng_b, m);
    // One byte holds both the automatic opening and the choice of windows: 1 for the map, 2 for
    // the cluster, 4 for the web browser. Map and web browser give 5. Automatic opening without a
    // chosen window gives 0, which InitDatenRec reads back as switched off.
    Byte b = 0;
    if (R.externauto_b)
        b = static_cast<Byte>((R.externkarte_b ? 1 : 0) + (R.externcluster_b ? 2 : 0) + (R.externwebbrow_b ? 4 : 0));
    dbProject->setexternauto(b, m);
    dbProject->setexternclusternichtschliessen(R.externclusternichtschliessen_b ? 1 : 0, m);
    dbProject->Change(eDBChangeStd, u"LE Fensteraufteilung");
}

// Builds the form ahead of time without showing it. Execute reuses it as long as its setup number
// still matches.
void TLEEinstellungenFensterCtrl::Preload() {
    if (!Form) Form = std::make_unique<TLEEinstellungenFensterForm>(nullptr, this);
}

bool TLEEinstellungenFensterCtrl::Execute() {
    bool ok = false;
    const Integer aktuell = oSetups ? Setups().getSetupAllg()->setupid : 0;
    // A form built under another setup is dropped before the test for a missing form, so the next
    // line builds a new one.
    if (Form && Form->SetupID != aktuell) Form.reset();
    if (!Form) Form = std::make_unique<TLEEinstellungenFensterForm>(nullptr, this);
    Form->Ctrl = this;
    TLEEinstellungenFensterCtrlRec R;
    InitDatenRec(R);
    try {
        Form->DatenInForm(R);
        if (Form->ShowTransparentModal(nullptr) == mrOk) {
            Form->DatenAusForm(R);
            SpeichereDatenRec(R);
            ok = true;
        }
    } catch (const std::exception&) {
        // A failure while the dialog runs counts as Cancel; nothing was stored.
        ProtokolliereAusnahme(u"TLEEinstellungenFensterCtrl.Execute");
        ok = false;
    }
    EntferneDatenRec(R);
    // With the preload switch on, the form stays for the next call; DatenInForm then overwrites
    // its places and check marks.
    if (!(oSetups && Setups().KV7Fkt(eKV7FktPreload))) Form.reset();
    return ok;
}

// ------------------------------------------------------------------------------------------------
// form

enumLEFenster& TLEEinstellungenFensterForm::Art(enumLEFensterPos p) {
    switch (p) {
    case efrechts1: return r1;
    case efrechts2: return r2;
    case efunten1: return u1;
    case efunten2: return u2;
    default: return u3;
    }
}

TLEEinstellungenFensterForm::TLEEinstellungenFensterForm(TComponent* owner, TLEEinstellungenFensterCtrl* c)
    : TqkForm(owner, false), Ctrl(c) {
    SetName(u"LEEinstellungenFensterForm");
    SetCaption(Uebersetze(u"Fensteraufteilung"));
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(640, 560);
    // The controls are created with the form as owner, which frees them; the stored pointers must
    // not be deleted separately.
    auto label = [this](TWinControl* p, const String& text, Integer x, Integer y, Integer w, Integer h) {
        auto* l = new TLabel(this);
        l->SetParent(p);
        l->SetBounds(x, y, w, h);
        l->SetWordWrap(true);
        l->SetCaption(text);
        return l;
    };
    auto panel = [this](const char16_t* name, TWinControl* p, Integer x, Integer y, Integer w, Integer h) {
        auto* q = new TPanel(this);
        q->SetName(name);
        q->SetParent(p);
        q->SetBounds(x, y, w, h);
        q->SetBevelOuter(bvNone);
        q->SetCaption(String());
        q->SetColor(clWhite);
        return q;
    };
    auto* kopf = label(this, Uebersetze(u"Zusatzfenster der QSO-Eingabe"), 16, 10, 600, 22);
    kopf->Font().SetSize(13);
    kopf->Font().SetStyle(fsBold);
    label(this, Uebersetze(u"Fensteraufteilung"), 16, 36, 600, 18)->Font().SetStyle(fsBold);
    label(this,
          Uebersetze(u"Das QSO-Eingabefenster kann bis zu 5 Zusatzfenster aufnehmen (2 oben und 3 unten). Hier kann "
                     u"die Aufteilung festgelegt werden."),
          16, 58, 608, 34);
    label(this,
          Uebersetze(u"Im QSO-Eingabefenster befinden sich zwischen den Zusatzfenstern Linien, die man mit der Maus "
                     u"verschieben kann, um die Fenster in der Größe zu ändern."),
          16, 94, 608, 34);

    // The preview: red one-pixel lines between white places.
    Panelalle = panel(u"Panelalle", this, 16, 134, 608, 250);
    // The lines are simply the red parent showing through one-pixel gaps. In the upper half the
    // entry fields cover 0 to 301, right 1 starts at 303 and right 2 at 455, which leaves columns
    // 302 and 454 red.
    Panelalle->SetColor(clRed);
    poben = panel(u"poben", Panelalle, 1, 1, 606, 110);
    poben->SetColor(clRed);
    panelunten = panel(u"panelunten", Panelalle, 1, 112, 606, 137);
    panelunten->SetColor(clRed);
    pqso = panel(u"pqso", poben, 0, 0, 302, 110);
    pqso->SetCaption(Uebersetze(u"QSO-Eingabefelder"));
    plog = panel(u"plog", panelunten, 0, 0, 200, 137);
    plog->SetCaption(Uebersetze(u"QSO-Liste"));
    // Created hidden, but still needed: DatenInForm puts untennichts_b into it and DatenAusForm
    // reads it from there.
    checkuntennichts = new TCheckBox(this);
    checkuntennichts->SetParent(plog);
    checkuntennichts->SetBounds(4, 112, 190, 20);
    checkuntennichts->SetCaption(Uebersetze(u"untere Fenster unsichtbar"));
    checkuntennichts->SetVisible(false);
    punten = panel(u"punten", panelunten, 201, 0, 405, 137);
    punten->SetColor(clRed);
    pPos[efrechts1] = panel(u"pr1", poben, 303, 0, 151, 110);
    pPos[efrechts2] = panel(u"pr2", poben, 455, 0, 151, 110);
    pPos[efunten1] = panel(u"pu1", punten, 0, 0, 134, 137);
    pPos[efunten2] = panel(u"pu2", punten, 135, 0, 134, 137);
    pPos[efunten3] = panel(u"pu3", punten, 270, 0, 135, 137);
    const char16_t* lnamen[5] = {u"lr1", u"lu1", u"lu2", u"lr2", u"lu3"};
    const char16_t* mnamen[5] = {u"PopupAufteilungrechts_1", u"PopupAufteilungunten1", u"PopupAufteilungunten2",
                                 u"PopupAufteilungrechts_2", u"PopupAufteilungunten3"};
    // Builds link label, button and popup menu for one place per pass. The index doubles as the
    // position, so pPos, lPos, btnPos and menuPos can all be addressed with either.
    for (int i = 0; i < 5; ++i) {
        const auto pos = static_cast<enumLEFensterPos>(i);
        TPanel* p = pPos[i];
        p->SetVerticalAlignment(taAlignTop);
        auto* l = new TLabel(this);
        l->SetName(lnamen[i]);
        l->SetParent(p);
        l->SetAlign(alClient);
        l->SetAlignment(taCenter);
        l->SetLayout(tlCenter);
        l->SetWordWrap(true);
        l->Font().SetColor(clBlue);
        l->Font().SetStyle(fsUnderline);
        l->SetCaption(Uebersetze(u"weiteres Zusatzfenster öffnen"));
        lPos[i] = l;
        auto* b = new TButton(this);
        b->TComponent::SetName(String(kKnopf[i]));
        b->SetParent(p);
        b->SetCaption(Uebersetze(u"ändern"));
        b->SetAlign(alBottom);
        b->SetHeight(26);
        btnPos[i] = b;
        auto* m = new TPopupMenu(this);
        m->SetName(mnamen[i]);
        m->SetOwnerDraw(true);
        menuPos[i] = m;
        const bool rechts = pos == efrechts1 || pos == efrechts2;
        // Both sides offer the same eight windows; only the position of the QSO-Zusatzfenster
        // entry differs.
        std::vector<std::pair<enumLEFenster, const char16_t*>> items;
        if (rechts)
            items = {{efWeitere, u"QSO-Zusatzfenster"}, {efStat, u"Statistik"}, {efCluster, u"DXCluster"},
                     {efKarte, u"Karte"},   {efSat, u"SAT"},      {efRunde, u"Runde"},
                     {efQuickCheck, u"QuickCheck"}, {efWebBrowserHaupt1, u"Webbrowser"}};
        else
            items = {{efStat, u"Statistik"}, {efCluster, u"DXCluster"}, {efKarte, u"Karte"},
                     {efSat, u"SAT"},        {efRunde, u"Runde"},       {efWeitere, u"QSO-Zusatzfenster"},
                     {efQuickCheck, u"QuickCheck"}, {efWebBrowserHaupt1, u"Webbrowser"}};
        items.push_back({efNone, u"WM-Webbrowser"});
        items.push_back({efNone, pos == efunten1 ? u"unten nichts" : u"nichts"});
        for (size_t k = 0; k < items.size(); ++k) {
            auto* it = new TMenuItem(m);
            it->SetCaption(Uebersetze(items[k].second));
            it->SetTag(items[k].first);
            // The next to last entry stays hidden and gets no click handler. With eight windows
            // plus two closing entries that is k = 8 of 10; adding an entry after "nichts" would
            // hide the wrong one.
            const bool wm = k + 2 == items.size();
            it->SetVisible(!wm);
            if (!wm) {
                const enumLEFenster f = items[k].first;
                // Position and window are captured by value, since the loop variables are gone by
                // the time the user clicks.
                it->OnClick = [this, pos, f](TObject*) { Waehle(pos, f); };
            }
            TqkForm* form = this;
            it->OnMeasureItem = [form](TObject* s, TCanvas* cv, Integer& wd, Integer& ht) {
                if (cv) LayoutObjekt().GlobPopupMeasureItem(s, *cv, wd, ht, form);
            };
            it->OnDrawItem = [form](TObject* s, TCanvas* cv, const TRect& r, bool sel) {
                if (cv) LayoutObjekt().GlobPopupDrawItem(s, *cv, r, sel, form);
            };
            m->Items().Add(it);
        }
        b->OnClick = [this, i, b](TObject*) {
            // The point below the button's lower left corner, in screen coordinates, so the menu
            // drops down from the button.
            const TPoint pt = b->ClientToScreen(TPoint{0, b->Height()});
            menuPos[i]->Popup(pt.X, pt.Y);
        };
        // The link stands in for the button of an empty place: it uncovers the button and then
        // clicks it to open the menu at once. If the menu is closed without a choice, the button
        // remains until the next rebuild hides it again.
        l->OnClick = [this, i](TObject*) {
            btnPos[i]->SetVisible(true);
            pPos[i]->SetCaption(Uebersetze(u"nichts"));
            lPos[i]->SetVisible(false);
            btnPos[i]->Click();
        };
    }

    lunterezusatzfenster = label(this, Uebersetze(u"untere Zusatzfenster:"), 16, 396, 160, 20);
    rnebeneinander = new TRadioButton(this);
    rnebeneinander->SetName(u"rnebeneinander");
    rnebeneinander->SetParent(this);
    rnebeneinander->SetBounds(180, 394, 140, 22);
    rnebeneinander->SetCaption(Uebersetze(u"nebeneinander"));
    ruebereinander = new TRadioButton(this);
    ruebereinander->SetName(u"ruebereinander");
    ruebereinander->SetParent(this);
    ruebereinander->SetBounds(330, 394, 140, 22);
    ruebereinander->SetCaption(Uebersetze(u"übereinander"));
    auto box = [this](const char16_t* name, TWinControl* p, const String& text, Integer x, Integer y, Integer w) {
        auto* c = new TCheckBox(this);
        c->SetName(name);
        c->SetParent(p);
        c->SetBounds(x, y, w, 22);
        c->SetCaption(text);
        return c;
    };
    ceingabeunten = box(u"ceingabeunten", this, Uebersetze(u"QSO-Eingabefelder unten"), 16, 422, 280);
    cFenstereng = box(u"cFenstereng", this, Uebersetze(u"Fenster eng aneinander (Platz sparen)"), 300, 422, 320);
    // Connected only after all four controls exist, because rebuild reads ceingabeunten and
    // rnebeneinander.
    for (TWinControl* c : {static_cast<TWinControl*>(rnebeneinander), static_cast<TWinControl*>(ruebereinander),
                           static_cast<TWinControl*>(ceingabeunten), static_cast<TWinControl*>(cFenstereng)})
        c->OnClick = [this](TObject*) { rebuild(String()); };
    lzweitermonitor = label(this, Uebersetze(u"Einstellungen für zweiten Monitor"), 16, 450, 300, 20);
    lzweitermonitor->Font().SetColor(clBlue);
    lzweitermonitor->Font().SetStyle(fsUnderline);
    panelzweitermonitor = panel(u"panelzweitermonitor", this, 16, 448, 608, 70);
    panelzweitermonitor->SetVisible(false);
    // Swaps the link for the panel lying at the same spot. DatenInForm does not swap them back, so
    // a form kept by preload opens with the panel still unfolded.
    lzweitermonitor->OnClick = [this](TObject*) {
        panelzweitermonitor->SetVisible(true);
        lzweitermonitor->SetVisible(false);
    };
    label(panelzweitermonitor, Uebersetze(u"Extrafenster:"), 0, 4, 100, 18);
    label(panelzweitermonitor, Uebersetze(u"(für 2.Monitor)"), 0, 24, 100, 18);
    cCluster = box(u"cCluster", panelzweitermonitor, Uebersetze(u"DX-Cluster"), 110, 2, 110);
    cKarte = box(u"cKarte", panelzweitermonitor, Uebersetze(u"Karte"), 225, 2, 90);
    cWebbrowser = box(u"cWebbrowser", panelzweitermonitor, Uebersetze(u"Webbrowser"), 320, 2, 120);
    cexternauto = box(u"cexternauto", panelzweitermonitor, Uebersetze(u"alle automatisch öffnen"), 445, 2, 160);
    cexternclusternichtschliessen =
        box(u"cexternclusternichtschliessen", panelzweitermonitor, Uebersetze(u"nicht schließen"), 110, 26, 130);
    label(panelzweitermonitor, Uebersetze(u"(DXCluster bleibt auch nach Schließen des QSO-Fensters offen)"), 245, 29,
          360, 18);

    btnEndekv4 = new TButton(this);
    btnEndekv4->TComponent::SetName(String(u"btnEndekv4"));
    btnEndekv4->SetParent(this);
    btnEndekv4->SetBounds(404, 524, 104, 28);
    btnEndekv4->SetCaption(u"OK");
    btnEndekv4->SetModalResult(mrOk);
    btnEndekv4->SetDefault(true);
    btnabbruchkv4 = new TButton(this);
    btnabbruchkv4->TComponent::SetName(String(u"btnabbruchkv4"));
    btnabbruchkv4->SetParent(this);
    btnabbruchkv4->SetBounds(520, 524, 104, 28);
    btnabbruchkv4->SetCaption(Uebersetze(u"Abbruch"));
    btnabbruchkv4->SetModalResult(mrCancel);
    btnabbruchkv4->SetCancel(true);
    // Comes after the last control has been created, so that the layout covers the whole form.
    InitForm();
    LayoutObjekt().FormLayout(this, false, false);
    SetupID = oSetups ? Setups().getSetupAllg()->setupid : 0;
}

void TLEEinstellungenFensterForm::DatenInForm(const TLEEinstellungenFensterCtrlRec& R) {
    r1 = R.r1_e;
    r2 = R.r2_e;
    u1 = R.u1_e;
    u2 = R.u2_e;
    u3 = R.u3_e;
    checkuntennichts->SetChecked(R.untennichts_b);
    rnebeneinander->SetChecked(R.nebeneinander_b);
    ruebereinander->SetChecked(!R.nebeneinander_b);
    cKarte->SetChecked(R.externkarte_b);
    cCluster->SetChecked(R.externcluster_b);
    cWebbrowser->SetChecked(R.externwebbrow_b);
    cexternauto->SetChecked(R.externauto_b);
    cexternclusternichtschliessen->SetChecked(R.externclusternichtschliessen_b);
    ceingabeunten->SetChecked(R.ceingabeunten_b);
    cFenstereng->SetChecked(R.cFensterEng_b);
    // Only the visibility changes. The hidden controls keep the values set above, and DatenAusForm
    // still reads them on OK.
    if (oSetups && Setups().KV7Fkt(eKV7FktRechts)) {
        // The current generation keeps only the five places here; the rest is in the side panel.
        for (TControl* c : {static_cast<TControl*>(cFenstereng), static_cast<TControl*>(lzweitermonitor),
                            static_cast<TControl*>(panelzweitermonitor), static_cast<TControl*>(checkuntennichts),
                            static_cast<TControl*>(rnebeneinander), static_cast<TControl*>(ruebereinander),
                            static_cast<TControl*>(lunterezusatzfenster), static_cast<TControl*>(ceingabeunten)})
            c->SetVisible(false);
    }
    rebuild(String());
}

void TLEEinstellungenFensterForm::DatenAusForm(TLEEinstellungenFensterCtrlRec& R) {
    R.r1_e = r1;
    R.r2_e = r2;
    R.u1_e = u1;
    R.u2_e = u2;
    R.u3_e = u3;
    R.untennichts_b = checkuntennichts->Checked();
    R.nebeneinander_b = rnebeneinander->Checked();
    R.externkarte_b = cKarte->Checked();
    R.externcluster_b = cCluster->Checked();
    R.externwebbrow_b = cWebbrowser->Checked();
    R.externauto_b = cexternauto->Checked();
    R.externclusternichtschliessen_b = cexternclusternichtschliessen->Checked();
    R.ceingabeunten_b = ceingabeunten->Checked();
    R.cFensterEng_b = cFenstereng->Checked();
}

// The choice goes in first and rebuild then settles the consequences. With lower 1 = Karte and
// lower 2 = SAT, choosing Karte for right 1 empties lower 1, and SAT moves up from lower 2 to
// lower 1.
void TLEEinstellungenFensterForm::Waehle(enumLEFensterPos pos, enumLEFenster f) {
    Art(pos) = f;
    rebuild(kKnopf[pos]);
}

void TLEEinstellungenFensterForm::rebuild(const String& akt) {
    // A name that matches no button leaves right 1 as the changed place, so duplicates in loaded
    // data are settled in favour of right 1.
    enumLEFensterPos pos = efrechts1;
    for (int i = 0; i < 5; ++i)
        if (akt == kKnopf[i]) pos = static_cast<enumLEFensterPos>(i);
    TLEEinstellungenFensterCtrl::FensterSetzen(pos, r1, r2, u1, u2, u3);
    for (int i = 0; i < 5; ++i) {
        const auto p = static_cast<enumLEFensterPos>(i);
        const enumLEFenster f = Art(p);
        pPos[i]->SetCaption(TLEEinstellungenFensterCtrl::fname(f));
        btnPos[i]->SetVisible(f != efNone);
        // An empty place offers its link only if the place before it on the same side is taken, so
        // places are filled without gaps. With only lower 1 taken, lower 2 shows the link and
        // lower 3 does not.
        bool link = f == efNone;
        if (p == efrechts2 && r1 == efNone) link = false;
        if (p == efunten2 && u1 == efNone) link = false;
        if (p == efunten3 && u2 == efNone) link = false;
        lPos[i]->SetVisible(link);
        for (Integer k = 0; k < menuPos[i]->Items().Count(); ++k) {
            TMenuItem* it = menuPos[i]->Items().Items(k);
            // The hidden entry carries efNone too; the visibility test keeps the mark of an empty
            // place on "nichts" alone.
            it->SetChecked(it->Visible() && static_cast<enumLEFenster>(it->Tag()) == f);
        }
    }
    // With the entry fields at the bottom the two halves change places. The lower windows then
    // appear on top and are captioned as upper ones, while their positions in the data stay the
    // same.
    const bool unten = ceingabeunten->Checked();
    lunterezusatzfenster->SetCaption(Uebersetze(unten ? u"obere Zusatzfenster" : u"untere Zusatzfenster") + u":");
    poben->SetTop(unten ? 138 : 1);
    panelunten->SetTop(unten ? 1 : 112);
    const bool neben = rnebeneinander->Checked();
    const Integer b = punten->Width(), h = punten->Height();
    for (int i = 0; i < 3; ++i) {
        // Maps 0 to 2 to the lower places, whose enum values are not consecutive. The step is one
        // pixel more than a third, which leaves the red line visible: stacked in a height of 137,
        // the panels are 45 high and start at 0, 46 and 92, ending exactly at 137.
        TPanel* p = pPos[i == 0 ? efunten1 : i == 1 ? efunten2 : efunten3];
        if (neben) p->SetBounds(i * (b / 3 + 1), 0, b / 3 - (i < 2 ? 0 : -1), h);
        else p->SetBounds(0, i * (h / 3 + 1), b, h / 3);
    }
}

// ------------------------------------------------------------------------------------------------
// opening from the entry

bool TLogeingamFkt::EinstellungFensteraufteilung(TLogEingabeAM* LEForm, TdbProject* p, enumLEFenster r1,
                                                 enumLEFenster r2, enumLEFenster u1, enumLEFenster u2,
                                                 enumLEFenster u3, bool karte, bool cluster, bool web) {
    // The controller outlives a call when preload is on, so its setup number is compared before
    // reuse; a new one takes its form with it as well.
    const Integer aktuell = oSetups ? Setups().getSetupAllg()->setupid : 0;
    if (fensterCtrl_ && fensterCtrl_->setupid != aktuell) fensterCtrl_.reset();
    if (!fensterCtrl_) fensterCtrl_ = std::make_shared<TLEEinstellungenFensterCtrl>();
    fensterCtrl_->InitMitDaten(p, r1, r2, u1, u2, u3, karte, cluster, web, LEForm);
    fensterCtrl_->setupid = aktuell;
    bool ok = false;
    // Execute handles failures of the running dialog itself, but it builds the form and fills the
    // record outside its own try block. An Exception from there ends here and counts as Cancel.
    try {
        ok = fensterCtrl_->Execute();
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TLogeingamFkt.EinstellungFensteraufteilung");
        ok = false;
    }
    if (!(oSetups && Setups().KV7Fkt(eKV7FktPreload))) fensterCtrl_.reset();
    return ok;
}

// Returns true only if this call built the controller and its form; an existing controller for the
// current setup is left untouched.
bool TLogeingamFkt::LadeVorLEEinstellungenFenster() {
    kv::detail::LETrace(u"TLogeingamFkt.LadeVorLEEinstellungenFenster in");
    const Integer aktuell = oSetups ? Setups().getSetupAllg()->setupid : 0;
    if (fensterCtrl_ && fensterCtrl_->setupid != aktuell) fensterCtrl_.reset();
    bool gebaut = false;
    if (!fensterCtrl_) {
        fensterCtrl_ = std::make_shared<TLEEinstellungenFensterCtrl>();
        fensterCtrl_->Preload();
        fensterCtrl_->setupid = aktuell;
        gebaut = true;
    }
    kv::detail::LETrace(u"TLogeingamFkt.LadeVorLEEinstellungenFenster out");
    return gebaut;
}

void TLEControlFAufteilung::ZeigeFensteraufteilung() {
    const TLEAufteilungDiensteHooks& d = LEAufteilungDiensteHooks();
    // An unset hook counts as no external map being open.
    const bool karte = d.KarteExternVorhanden && d.KarteExternVorhanden(LE());
    const bool web = LEWebPanes().WebbrowExternSichtbar(LE());
    const bool cluster = DXCluster().ExternOffen();
    if (!oLogeingamFkt) return;
    // The dialog starts from the places the entry is using now, not from those stored in the
    // project.
    if (LogeingamFkt().EinstellungFensteraufteilung(&LE(), dbProjectLEHaupt(), aktiveModule[efrechts1],
                                                    aktiveModule[efrechts2], aktiveModule[efunten1],
                                                    aktiveModule[efunten2], aktiveModule[efunten3], karte, cluster,
                                                    web)) {
        // Runs only after OK, when the project already holds the new values, so externauto returns
        // the byte just saved.
        FensteraufteilungBeimStart(false);
        if (dbProjectLEHaupt()) FensteraufteilungExtern(dbProjectLEHaupt()->externauto(aktlbmode), false);
    }
}
