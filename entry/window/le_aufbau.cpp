// The steps of the entry window's build that work on its controls once they exist: the options
// bar's layout and colour-style choices, the menus of the panes' close buttons, the tab strip, the
// DOK and LDK captions, the window's position and the own-call labels.
#include "entry/window/logeingabe.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/styles.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_buttons.h"

#include <algorithm>
#include <cmath>

namespace {

enumFarbschema Schema() { return LayoutObjekt().Farbschema(); }

}  // namespace

// Adds the layout and colour-style choices to the right of what already lies on the options bar.
// It has to run after the bar's other controls are placed, since their bounds decide where the
// choices start.
void TLogEingabeAM::BaueOptionenCombos() {
    TWinControl* leiste = panelOptionenLeiste ? static_cast<TWinControl*>(panelOptionenLeiste) : paneluntenalle;
    Integer links = 0;
    for (Integer i = 0; i < leiste->ControlCount(); ++i) {
        TControl* c = leiste->Controls(i);
        // Finds the first free position, 4 beyond the rightmost control. A control at 100 with a
        // width of 50 gives 154; an empty bar gives 0.
        links = std::max(links, c->Left() + c->Width() + 4);
    }
    // Makes a panel with a drop-down list in it and moves links on by the width plus 4, so the
    // order of the calls is the order on the bar. Starting at 154, the first choice of 120 puts
    // the second at 278.
    auto wahl = [&](const char16_t* panel, const char16_t* name, Integer breite, const char16_t* hint) {
        auto* p = new TPanel(this);
        p->SetName(String(panel));
        p->SetParent(leiste);
        p->SetBevelOuter(bvNone);
        // Naming a VCL panel can also set its caption, so the caption is emptied after the name is
        // given.
        p->SetCaption(String());
        p->SetBounds(links, 0, breite, 32);
        links += breite + 4;
        auto* c = new TComboBox(this);
        c->SetName(String(name));
        c->SetParent(p);
        c->SetStyle(csDropDownList);
        c->SetBounds(0, 4, breite, 24);
        if (hint) {
            c->SetHint(Uebersetze(hint));
            c->SetShowHint(true);
        }
        // The choice takes the width of its panel.
        p->OnResize = [p, c](TObject*) { c->SetWidth(p->ClientWidth()); };
        return c;
    };
    comboOptionenleisteLayout = wahl(u"panelOptionenleisteLayout", u"comboOptionenleisteLayout", 120, nullptr);
    // The order of the entries is fixed: the index goes to LayoutUmschaltung as it is, and
    // AufbauLayoutWahl selects the entry whose index equals the value of aktlbmode. A new entry in
    // between would shift both.
    for (const char16_t* t : {u"Standard", u"Papier", u"Xpress", u"weitere"}) comboOptionenleisteLayout->Items().Add(Uebersetze(t));
    comboOptionenleisteLayout->OnChange = [this](TObject*) {
        LayoutUmschaltung(eLBCombo, comboOptionenleisteLayout->ItemIndex());
    };
    comboOptionenleisteFarbschema =
        wahl(u"panelOptionenleisteFarbschema", u"comboOptionenleisteFarbschema", 110, u"Layoutumschaltung");
    comboOptionenleisteFarbschema->OnChange = [this](TObject*) {
        const Integer i = comboOptionenleisteFarbschema->ItemIndex();
        // The translated caption is passed on, not the name of the style. An index below 0 means
        // that nothing is selected.
        if (i >= 0) FarbschemaCombo(comboOptionenleisteFarbschema->Items()[i]);
    };
}

// Pairs each known installed style with its translated caption, caption first. The order is that
// of the installed list, and unknown styles drop out: "Charcoal Dark Slate", "Other", "Windows"
// gives the entries for Nacht and Standard.
std::vector<std::pair<String, String>> TLogEingabeAM::FarbschemaStile(const std::vector<String>& installiert) {
    static const std::pair<const char16_t*, const char16_t*> kBekannt[] = {
        {u"Windows", u"Standard"}, {u"Aqua Light Slate", u"Silber"}, {u"Charcoal Dark Slate", u"Nacht"}};
    std::vector<std::pair<String, String>> r;
    for (const String& stil : installiert)
        for (const auto& [name, caption] : kBekannt)
            if (stil == name) r.emplace_back(Uebersetze(caption), stil);
    return r;
}

void TLogEingabeAM::AufbauLayoutWahl() {
    if (btnContestbetrieb) btnContestbetrieb->SetVisible(aktlbmode == eLELayoutXPress);
    if (comboOptionenleisteLayout) comboOptionenleisteLayout->SetItemIndex(Integer(aktlbmode));
}

void TLogEingabeAM::AufbauFarbschemaWahl() {
    if (!comboOptionenleisteFarbschema) return;
    TComboBox& c = *comboOptionenleisteFarbschema;
    // Emptied first, so that the list can be filled again without doubling its entries.
    c.Items().Clear();
    const String aktiv = TStyleManager::ActiveStyle().Name();
    // Stays -1 when the active style is not among the known ones; the list then shows no selection
    // instead of a wrong one.
    Integer wahl = -1;
    for (const auto& [caption, stil] : FarbschemaStile(TStyleManager::StyleNames())) {
        const Integer i = c.Items().Add(caption);
        if (stil == aktiv) wahl = i;
    }
    c.SetItemIndex(wahl);
}

// Turns the close buttons of the quick check, statistics and satellite panes into menu buttons,
// but only where the eKV7FktRechts function is on. Otherwise they keep their look and their click
// handler.
void TLogEingabeAM::AufbauSchliessKnoepfe() {
    if (!KV7Fkt(eKV7FktRechts)) return;
    struct TKnopf {
        const char16_t* name;
        enumLEFenster fenster;
        const char16_t* hint;
    };
    static const TKnopf kKnoepfe[] = {
        {u"paneluntenrechtsQuickcheckschliessen", efQuickCheck, u"QuickCheck-Einstellungen"},
        {u"btnStatObenschliessen", efStat, u"Statistik-Einstellungen"},
        {u"panelUntenrechtsSATschliessen", efSat, u"SAT-Einstellungen"},
        {u"btnSatObenschliessen", efSat, u"SAT-Einstellungen"},
    };
    for (const TKnopf& k : kKnoepfe) {
        // A name that is not found, or belongs to another kind of control, is passed over, so the
        // table may list buttons that a window does not have.
        auto* b = dynamic_cast<TqkBitBtn*>(FindComponent(k.name));
        if (!b) continue;
        // The button opens the pane's menu in place of closing the pane.
        if (LEControlFAufteilung) b->SetqkMenue(LEControlFAufteilung->PopUp3strichMenue(k.fenster));
        b->OhnePfeil = true;
        b->SetqkKind(bkKOption);
        b->SetCaption(String());
        b->SetHint(Uebersetze(k.hint));
        b->SetShowHint(true);
        // The former click handler has to go, or it would still run on a click.
        b->OnClick = nullptr;
    }
}

void TLogEingabeAM::AufbauReiter() {
    if (Schema() != eFarbschemaKV2 && btnLEEnde) btnLEEnde->SetCaption(Uebersetze(u"Schließen"));
    // Starts with the markers hidden. Any of these pointers may be null.
    for (TLabel* m : {lneudxcc, lneudok, lneuldk, lneuiota, imglocneu, imgstateneu, imgcountyneu})
        if (m) m->SetVisible(false);
    if (!leTabs) return;
    leTabs->SetTabHeight(Wert2ScreenX(30, eFontFaktorHeight));
    if (oSetups && !Setups().getLayout()->FontName_.empty()) leTabs->Font().SetName(Setups().getLayout()->FontName_);
    // Nine tenths of the window's font size, rounded and at least 1: size 10 gives 9, size 12
    // gives 11.
    leTabs->Font().SetSize(std::max<Integer>(1, Integer(std::lround(Font().Size() * 0.9))));
}

// Prepares the window for screen readers: menus are no longer drawn by the program, and the
// buttons carry their key and purpose as text instead of a picture.
void TLogEingabeAM::AufbauBlinde() {
    for (Integer i = 0; i < ComponentCount(); ++i)
        if (auto* m = dynamic_cast<TPopupMenu*>(Components(i))) m->SetOwnerDraw(false);
    struct TKnopf {
        TButton* b;
        const char16_t* taste;
        const char16_t* text;
    };
    // Built on each call, not static, because it holds the button pointers of this window. Null
    // buttons are skipped below.
    const TKnopf knoepfe[] = {{btnDatum, u"F2", u"Datum Zeit"},   {btnLEKarte, u"F3", u"Karte"},
                              {btnLESat, u"Alt+F3", u"SAT"},      {btnLENotiz, u"F4..F7", u"Notiz"},
                              {btnLECallbook, u"F8", u"Callbook"}, {btnLELabel, u"F9", u"Labeldruck"},
                              {btnLEStats, u"Alt+S", u"Statistik"}, {btnSpeichern, u"F10", u"Speichern"},
                              {btnLog, u"F11", u"zum Log"},       {btnLEClear, u"F12", u"Reset"},
                              {btnLogvorgabe, u"Alt+F12", u"Optionen"}, {btnLEEnde, u"Alt+F4", u"Schließen"}};
    for (const TKnopf& k : knoepfe) {
        if (!k.b) continue;
        // The key comes first and only the text after it is translated, as in "F10:|Speichern".
        k.b->SetCaption(String(k.taste) + u":|" + Uebersetze(k.text));
        // A button of another class keeps its look and only gets the new caption.
        if (auto* q = dynamic_cast<TqkBitBtn*>(k.b)) {
            // A screen reader reads the caption; the picture goes.
            q->SetqkKind(bkCustom);
            q->SetqkKindKv5(bkCustom);
            q->SetImages(nullptr);
            q->SetImageName(String());
            q->SetHotImageName(String());
            q->SetPressedImageName(String());
            if (!q->Glyph().Empty()) q->SetGlyph(TBitmap());
            if (!q->ImageNormal().Empty()) q->SetImageNormal(TPngImage());
        }
    }
    // The options button at the bar's right edge takes the width of its caption.
    if (btnLogvorgabe) btnLogvorgabe->SetWidth(Canvas().TextWidth(btnLogvorgabe->Caption()) + Wert2ScreenX(16, eFontFaktorWidth));
}

void TLogEingabeAM::AufbauCaptions() {
    // Both fields are used without a test, so the entry fields must exist before this step runs.
    Felder.estn->SetMaxLength(12);
    Felder.eloc->SetMaxLength(10);
    if (tabWeitereRAC) tabWeitereRAC->SetCaption(Uebersetze(u"CB-F8"));
    // The station remark stands on the station page.
    for (TControl* c : {static_cast<TControl*>(Felder.eMyStnBem), static_cast<TControl*>(Felder.lMyStnBem)})
        if (c) c->SetVisible(true);
    if (!oSetups) return;
    const ToSetupWeitere& w = *Setups().getWeitere();
    auto caption = [](TLabel* l, const String& text) {
        // A blank text from the setups keeps the caption the label already has. Trimming serves
        // only the test; the text itself is set as it was entered.
        if (l && !Trim(text).empty()) l->SetCaption(text);
    };
    caption(Felder.Label(Felder.edok_), w.DOK);
    caption(Felder.Label(Felder.eLDK_), w.LDK);
}

void TLogEingabeAM::AufbauWeitereOrt() {
    auto* rechts = dynamic_cast<TWinControl*>(FindComponent(u"panelobenrechts1"));
    if (!pcontrolweitere || !rechts) return;
    // Hidden until the split places the pane: the place may hold another pane.
    pcontrolweitere->SetVisible(false);
    pcontrolweitere->SetParent(rechts);
    pcontrolweitere->SetAlign(alClient);
}

void TLogEingabeAM::AufbauWeitereSeite() {
    if (!pControlweiterekv4 || !dbProjectHaupt_) return;
    // When no page belongs to the stored LETab value, the active page stays as it is.
    if (TTabSheet* s = WeitereSeiteVonLETab(dbProjectHaupt_->getLogVorgabe_().LETab)) pControlweiterekv4->SetActivePage(s);
}

void TLogEingabeAM::AufbauWeitereFensterProc() {
    // The saved procedure also marks that the step has been done. A second run would save the
    // replacement as the old procedure, and the original one would be lost.
    if (!pControlweiterekv4 || pControlweiterekv4AltWndProc) return;
    pControlweiterekv4AltWndProc = pControlweiterekv4->WindowProc;
    pControlweiterekv4->WindowProc = [this](TMessage& m) { pControlweiterekv4WndProc(m); };
    // The pages take the new area at once.
    pControlweiterekv4->SetTabHeight(pControlweiterekv4->TabHeight());
}

// Chooses the place by how the window was opened. With nuroben set, it is maximized if another
// entry window called it, and otherwise takes the position stored in the project. Without nuroben
// it lies over the window it came from, if there is one.
void TLogEingabeAM::AufbauFensterposition() {
    const Integer sw = Screen ? Screen->Width() : 0, sh = Screen ? Screen->Height() : 0;
    const Integer maxgroesse = oSetups ? Setups().getLayout()->MaxBildgroesse : 0;
    // Limits a maximized window: 1 holds the width to the screen, 2 also holds the height to half
    // of it, so 540 on a screen 1080 high. Other values set no limit.
    auto begrenze = [&] {
        if (maxgroesse == 1 || maxgroesse == 2) Constraints().MaxWidth = sw;
        if (maxgroesse == 2) Constraints().MaxHeight = sh / 2;
    };
    if (nuroben) {
        if (dynamic_cast<TLogEingabeAM*>(aufrufform)) {
            SetBounds(0, 0, Width(), Height());
            SetWindowState(wsMaximized);
            begrenze();
            return;
        }
        TdbProject* p = dbProjectHaupt_;
        // Without a project or a known screen size there is nothing to place by, and the window
        // stays where it is.
        if (!p || sw <= 0 || sh <= 0) return;
        // A stored width of 0 or less counts as not stored, and the present width is kept.
        Integer breite = p->lewidth() > 0 ? p->lewidth() : Width();
        Integer l = p->leleft(), t = p->letop();
        breite = std::min(breite, sw);
        // A window that does not fit on the screen is centred (its height follows at the show).
        if (l < 0 || t < 0 || l + breite > sw || t >= sh) {
            // On a screen 1920 wide, a window of 800 stored at 1500 would end at 2300, so it moves
            // to (1920 - 800) / 2 = 560.
            l = (sw - breite) / 2;
            t = (sh - Height()) / 2;
        }
        // A window higher than the screen gets a negative top from the centring; the lower bound
        // of 0 keeps its upper edge visible.
        SetBounds(std::max<Integer>(0, l), std::max<Integer>(0, t), breite, Height());
        return;
    }
    if (VonForm && VonForm != this) {
        const bool maximiert = VonForm->WindowState() == wsMaximized;
        // The state goes back to normal before the bounds are set, and maximizing comes last, so
        // that the bounds are not applied to a maximized window.
        SetWindowState(wsNormal);
        SetBounds(VonForm->Left(), VonForm->Top(), VonForm->Width(), VonForm->Height());
        if (maximiert) {
            SetWindowState(wsMaximized);
            begrenze();
        }
    }
}

void TLogEingabeAM::AufbauCallLabels() {
    TdbProject* p = dbProjectHaupt_;
    // A differing call sign in the project replaces the caption; a blank one leaves the label's
    // own text.
    if (p && !Trim(p->abweichendesRufzeichen()).empty() && lCall) lCall->SetCaption(Trim(p->abweichendesRufzeichen()));
    if (!lCall) return;
    // Has to come before the loop, which copies this font to the other two labels.
    lCall->Font().SetSize(RemFontX(2.0, nullptr));
    const enumFarbschema fs = Schema();
    const bool ohne = fs == eFarbschemaNachtKV7 || fs == eFarbschemaKontrastKV7;
    for (const char16_t* n : {u"lcall2", u"lcall3"})
        if (auto* l = dynamic_cast<TLabel*>(FindComponent(n))) {
            l->Font().Assign(lCall->Font());
            // Labels are only hidden here; in the other colour schemes their visibility is left
            // alone.
            if (ohne) l->SetVisible(false);
        }
}

// Carries the project's start satellite over into the setups. Without a project, setups or a
// stored name, the setups keep the satellite they have.
void TLogEingabeAM::AufbauStartSat() {
    TdbProject* p = dbProjectHaupt_;
    if (!p || !oSetups) return;
    const String sat = AnsiToString(p->neuRecProject().LogVorgabe.satname.Ansi());
    // A single blank means "no start satellite".
    if (sat.empty() || sat == u" ") return;
    // Works on a copy and hands it back whole, so the other satellite settings are kept and the
    // change goes through setSat.
    ToSetupSat s = *Setups().getSat();
    s.LEStartSat = sat;
    Setups().setSat(s);
}
