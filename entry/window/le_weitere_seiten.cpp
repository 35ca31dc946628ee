// The QSO extra window of the entry (pane efWeitere): the pane with its title strip, the page
// control of the further log, call, note, station and call-book pages, the call-book display on
// the last page, and the handlers that arrange them.
#include "entry/window/logeingabe.h"

#include "core/settings/general_switches.h"
#include "entry/window/le_zusatz_intern.h"
#include "foundation/dictionary.h"
#include "platform/gfx/graphics.h"
#include "platform/vcl/page_messages.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/qk_splitview.h"

#include <algorithm>

namespace {

// Decides only where pcontrolweitereResize puts the close button.
bool NeuesLayoutWeitere() { return KV7Fkt(eKV7FktNurNeuLayout); }

// A window without LEControlLayout counts as not locked, so the resize handlers still run then.
bool ResizeGesperrt(TLogEingabeAM& w) { return w.LEControlLayout && w.LEControlLayout->Resizesperren(); }

}  // namespace

// Creates the controls from the outside in, since each needs its parent. The pages must exist
// before the field panels and notes are moved onto them. The handlers set here can fire while
// members are still null, which is why they test their controls first.
void TLogEingabeAM::BaueWeitereSeiten() {
    auto X = [this](Integer n) { return Wert2ScreenX(n, eFontFaktorWidth); };
    auto Y = [this](Integer n) { return Wert2ScreenX(n, eFontFaktorHeight); };
    // The strip, the title and the page control share this handler. The label takes its own mouse
    // events, so a click on the title would not reach the strip below it.
    auto aktiviere = [this](TObject*, TMouseButton, TShiftState, Integer, Integer) {
        ActivateFenster(efWeitere, false, true);
    };
    // The pane waits hidden on the form until the build moves it to the right-hand area.
    pcontrolweitere = new TqkPanel(this);
    pcontrolweitere->SetName(u"pcontrolweitere");
    pcontrolweitere->SetParent(this);
    pcontrolweitere->SetVisible(false);
    pcontrolweitere->SetBevelOuter(bvNone);
    pcontrolweitere->SetCaption(String());
    pcontrolweitere->SetBounds(0, 0, X(280), Y(420));
    // Set after the first SetBounds, so sizing the pane here does not call the handler yet.
    pcontrolweitere->OnResize = [this](TObject* s) { pcontrolweitereResize(s); };

    // The title strip: the pane's menu, its title and its close button.
    panelWeitereoben = new TqkPaintPanel(this);
    panelWeitereoben->SetName(u"panelWeitereoben");
    panelWeitereoben->SetParent(pcontrolweitere);
    panelWeitereoben->SetAlign(alTop);
    panelWeitereoben->SetBevelOuter(bvNone);
    panelWeitereoben->SetCaption(String());
    panelWeitereoben->SetHeight(Y(22));
    panelWeitereoben->OnMouseDown = aktiviere;
    auto* menue = new TButton(this);
    menue->TComponent::SetName(u"btnWeitereObenmenue");
    menue->SetParent(panelWeitereoben);
    menue->SetAlign(alLeft);
    menue->SetWidth(X(22));
    menue->SetCaption(u"\u2261");
    // The menu opens at the button's lower left corner, the client point (0, height) turned into
    // screen coordinates. Without LEControlFAufteilung, or when it offers no menu, the click does
    // nothing.
    menue->OnClick = [this, menue](TObject*) {
        if (TPopupMenu* m = LEControlFAufteilung ? LEControlFAufteilung->PopUp3strichMenue(efWeitere) : nullptr) {
            const TPoint p = menue->ClientToScreen(TPoint{0, menue->Height()});
            m->Popup(p.X, p.Y);
        }
    };
    auto* titel = new TLabel(this);
    titel->SetName(u"lWeitereoben");
    titel->SetParent(panelWeitereoben);
    titel->SetBounds(X(28), Y(3), X(200), Y(16));
    titel->SetCaption(Uebersetze(u"QSO-Zusatzfenster"));
    titel->OnMouseDown = aktiviere;
    btnWeitereObenschliessen2_ = new TqkBitBtn(this);
    btnWeitereObenschliessen2_->TComponent::SetName(u"btnWeitereObenschliessen2_");
    btnWeitereObenschliessen2_->SetParent(panelWeitereoben);
    btnWeitereObenschliessen2_->SetCaption(u"x");
    // These bounds hold only until pcontrolweitereResize first aligns the button.
    btnWeitereObenschliessen2_->SetBounds(X(250), Y(3), X(16), Y(16));
    btnWeitereObenschliessen2_->OnClick = [this](TObject*) {
        if (LEControlFAufteilung) LEControlFAufteilung->SchliesseTeilFenster(efWeitere);
    };
    panelweitereunten = LEPanelNeu(*this, pcontrolweitere, u"panelweitereunten", alBottom);
    panelweitereunten->SetHeight(Y(15));
    panelweitereunten->SetVisible(false);

    pControlweiterekv4 = new TPageControl(this);
    pControlweiterekv4->SetName(u"pControlweiterekv4");
    pControlweiterekv4->SetParent(pcontrolweitere);
    pControlweiterekv4->SetAlign(alClient);
    pControlweiterekv4->SetTabHeight(Y(25));
    pControlweiterekv4->OnMouseDown = aktiviere;
    // The tabs stand in the order of these calls, so moving a call moves its tab, and the F4 to F8
    // in the captions would no longer run from left to right.
    auto seite = [this](const char16_t* name, const char16_t* caption) {
        auto* t = new TTabSheet(this);
        t->SetName(name);
        t->SetPageControl(pControlweiterekv4);
        t->SetCaption(Uebersetze(caption));
        return t;
    };
    tabWeitereLog = seite(u"tabWeitereLog", u"...-F4");
    tabweitereCall = seite(u"tabweitereCall", u"Call-F5");
    tabWeitereNotiz = seite(u"tabWeitereNotiz", u"Notiz-F6");
    tabweitereStation = seite(u"tabweitereStation", u"Stn-F7");
    tabWeitereRAC = seite(u"tabWeitereRAC", u"Callbook-F8");

    // The field panels fill their pages; their fields stand where the form puts them.
    const std::pair<enumLEFeldSeite, TTabSheet*> heim[] = {
        {eLESeiteLog, tabWeitereLog}, {eLESeiteCallM, tabweitereCall}, {eLESeiteStation, tabweitereStation}};
    // A field page without a panel is passed over and its tab stays empty.
    for (const auto& [s, t] : heim)
        if (TPanel* p = Felder.Seite(s)) {
            p->SetParent(t);
            p->SetAlign(alClient);
        }
    Felder.PlatziereSeiten(X, Y);

    // The log note above the call note, each under its caption, sharing the page's height.
    for (TControl* c : {static_cast<TControl*>(Felder.lmemoLogNotiz), static_cast<TControl*>(Felder.memoLogNotiz),
                        static_cast<TControl*>(Felder.lmemoCallNotiz), static_cast<TControl*>(Felder.memoCallNotiz)})
        if (c) c->SetParent(tabWeitereNotiz);
    for (TMemo* m : {Felder.memoLogNotiz, Felder.memoCallNotiz})
        if (m) m->SetScrollBars(ssBoth);
    // The height left after two captions and three margins is halved. Unscaled, a page 300 high
    // gives (300 - 32 - 18) / 2 = 125: the log note runs from 22 to 147, the call note from 169 to
    // 294, with 6 left below. Under a height of 90 the minimum of 20 per note applies and the
    // lower one runs past the page. X and Y are captured by value because the handler outlives
    // this method.
    tabWeitereNotiz->OnResize = [this, X, Y](TObject*) {
        // The notes may have been given another parent by then; their bounds there must not be
        // touched from here.
        if (!Felder.memoLogNotiz || !Felder.memoCallNotiz || Felder.memoLogNotiz->Parent() != tabWeitereNotiz) return;
        const Integer rand = X(6), label = Y(16), b = std::max<Integer>(tabWeitereNotiz->ClientWidth() - 2 * rand, 0);
        const Integer h = std::max<Integer>((tabWeitereNotiz->ClientHeight() - 2 * label - 3 * rand) / 2, Y(20));
        Felder.lmemoLogNotiz->SetBounds(rand, rand, b, label);
        Felder.memoLogNotiz->SetBounds(rand, rand + label, b, h);
        Felder.lmemoCallNotiz->SetBounds(rand, 2 * rand + label + h, b, label);
        Felder.memoCallNotiz->SetBounds(rand, 2 * rand + 2 * label + h, b, h);
    };

    // The call-book page: search call and button in the first row, the address below, the split
    // view with the buttons at the bottom.
    eCBCall_ = new TEdit(this);
    eCBCall_->SetName(u"eCBCall_");
    eCBCall_->SetParent(tabWeitereRAC);
    eCBCall_->SetCharCase(ecUpperCase);
    eCBCall_->SetBounds(X(6), Y(6), X(80), Y(20));
    btnCallbooksuche_ = new TqkBitBtn(this);
    btnCallbooksuche_->TComponent::SetName(u"btnCallbooksuche_");
    btnCallbooksuche_->SetParent(tabWeitereRAC);
    btnCallbooksuche_->SetCaption(Uebersetze(u"Call suchen"));
    btnCallbooksuche_->SetBounds(X(92), Y(4), X(90), Y(24));
    btnCallbooksuche_->OnClick = [this](TObject* s) { btnCallbooksuche_Click(s); };
    eCBQTH = new TMemo(this);
    eCBQTH->SetName(u"eCBQTH");
    eCBQTH->SetParent(tabWeitereRAC);
    // The text comes from ZeigeCallbookSeite, which replaces it as a whole, so typing here would
    // be lost.
    eCBQTH->SetReadOnly(true);
    eCBQTH->SetScrollBars(ssVertical);
    eCBQTH->SetBounds(X(6), Y(34), X(260), Y(120));
    panelcallbookunten_ = new TqkHorizSplitView(this);
    panelcallbookunten_->SetName(u"panelcallbookunten_");
    panelcallbookunten_->SetParent(tabWeitereRAC);
    panelcallbookunten_->SetPlacement(hsvpBottom);
    panelcallbookunten_->SetAlign(alBottom);
    panelcallbookunten_->SetCloseStyle(hsvcCompact);
    panelcallbookunten_->SetBevelOuter(bvNone);
    panelcallbookunten_->SetCaption(String());
    panelcallbookunten_->SetHeight(Y(36));
    // Before each movement the button rows are hidden; after opening they return and the page is
    // laid out again. Both directions share one pair of methods, told apart by the flag.
    panelcallbookunten_->OnOpening = [this](TObject*) { CallbookVorAnimation(true); };
    panelcallbookunten_->OnClosing = [this](TObject*) { CallbookVorAnimation(false); };
    panelcallbookunten_->OnOpened = [this](TObject*) { CallbookNachAnimation(true); };
    panelcallbookunten_->OnClosed = [this](TObject*) { CallbookNachAnimation(false); };
    // Both strips fill the same split view, so just one of them should be visible at a time.
    auto leiste = [this](const char16_t* name) {
        auto* p = new TqkPaintPanel(this);
        p->SetName(name);
        p->SetParent(panelcallbookunten_);
        p->SetAlign(alClient);
        p->SetBevelOuter(bvNone);
        p->SetCaption(String());
        return p;
    };
    panelcallbookuntenmin_ = leiste(u"panelcallbookuntenmin_");
    panelcallbookuntenmin_->SetVisible(false);
    panelcallbookbuttons = leiste(u"panelcallbookbuttons");
    // The width of 150 is a starting value; tabWeitereRACResize later fits it to the translated
    // caption.
    auto knopf = [this](const char16_t* name, const char16_t* caption, Integer links) {
        auto* b = new TqkBitBtn(this);
        b->TComponent::SetName(name);
        b->SetParent(panelcallbookbuttons);
        b->SetCaption(Uebersetze(caption));
        b->SetBounds(links, Wert2ScreenX(4, eFontFaktorHeight), Wert2ScreenX(150, eFontFaktorWidth),
                     Wert2ScreenX(24, eFontFaktorHeight));
        return b;
    };
    btnSaveCallbook = knopf(u"btnSaveCallbook", u"Name/QTH in Log einsetzen", X(6));
    btnSaveCallbook->OnClick = [this](TObject* s) { btnSaveCallbookClick(s); };
    // 162 is the first button's left edge 6 plus its width 150 plus a gap of 6; the resize keeps
    // the same gap with the real width.
    btnexterneCalldatensetup_ = knopf(u"btnexterneCalldatensetup_", u"Web- Optionen", X(162));
    btnexterneCalldatensetup_->OnClick = [this](TObject* s) { btnexterneCalldatensetupClick(s); };
    tabWeitereRAC->OnResize = [this](TObject* s) { tabWeitereRACResize(s); };
}

// Counterpart of LETabVonWeitereSeite; a change to the numbers must be made in both. The way back
// is not exact for every number: 0 leads to the call page, which answers 1.
TTabSheet* TLogEingabeAM::WeitereSeiteVonLETab(Integer letab) const {
    switch (letab) {
    case 2: return tabWeitereNotiz;
    case 3: return tabweitereStation;
    case 4: return tabWeitereRAC;
    case 5: return tabWeitereLog;
    // 0, 1 and negative numbers fall to the call page; from 6 upwards there is no page here.
    default: return letab < 6 ? tabweitereCall : nullptr;
    }
}

// The null test comes first because page members are null before the build, and a null argument
// would otherwise match one of them. A page that is not one of these five also gives -1.
Integer TLogEingabeAM::LETabVonWeitereSeite(const TTabSheet* s) const {
    if (!s) return -1;
    if (s == tabweitereCall) return 1;
    if (s == tabWeitereNotiz) return 2;
    if (s == tabweitereStation) return 3;
    if (s == tabWeitereRAC) return 4;
    if (s == tabWeitereLog) return 5;
    return -1;
}

void TLogEingabeAM::pControlweiterekv4WndProc(TMessage& m) {
    // The former procedure runs first, since the correction below builds on the rectangle it has
    // computed.
    if (pControlweiterekv4AltWndProc) pControlweiterekv4AltWndProc(m);
    // The page control's tabs always stand at the top here.
    if (m.Msg != TCM_ADJUSTRECT || m.WParam != 0 || !m.LParam || !pControlweiterekv4) return;
    // With WParam 0 the message turns the control's window rectangle into the display area of its
    // pages, and LParam points to that rectangle, which is changed in place.
    auto& r = *reinterpret_cast<TRect*>(m.LParam);
    // Left, right and bottom go out to the client edges, which removes the frame around the pages.
    // Only the top keeps the computed value, less 6, so the pages move up closer to the tabs.
    r.Left = 0;
    r.Right = pControlweiterekv4->ClientWidth();
    r.Bottom = pControlweiterekv4->ClientHeight();
    r.Top -= 6;
}

// The close button has two homes: the title strip while that is visible, otherwise, in the new
// layout only, the pane itself. In the old layout with a hidden strip it stays where it was.
void TLogEingabeAM::pcontrolweitereResize(TObject*) {
    if (ResizeGesperrt(*this) || !aktiv || !forminitok || !btnWeitereObenschliessen2_ || !pcontrolweitere) return;
    TqkBitBtn& b = *btnWeitereObenschliessen2_;
    if (panelWeitereoben && panelWeitereoben->Visible()) {
        b.SetParent(panelWeitereoben);
        b.SetAlign(NeuesLayoutWeitere() ? alLeft : alRight);
        return;
    }
    if (!NeuesLayoutWeitere()) return;
    b.SetParent(pcontrolweitere);
    // The alignment from the strip must go first, or it would override the position set below.
    b.SetAlign(alNone);
    const Integer raender = b.AlignWithMargins() ? b.Margins().Left() + b.Margins().Right() : 0;
    b.SetTop(2);
    // Measured from the right edge: unscaled, a pane 280 wide with a button of 16 and margins of 3
    // on both sides gives 280 - 16 - 6 - 20 = 238.
    b.SetLeft(pcontrolweitere->Width() - b.Width() - raender - Wert2ScreenX(20, eFontFaktorWidth));
    // The page control fills the pane and would otherwise cover the button.
    b.BringToFront();
}

// Lays the page out from left to right and top to bottom, each step using the sizes set before it,
// so the order matters. The flag stops re-entry: reopening the split view runs
// CallbookNachAnimation, which calls this method again.
void TLogEingabeAM::tabWeitereRACResize(TObject*) {
    if (ResizeGesperrt(*this) || intabweitereracresize || !tabWeitereRAC) return;
    intabweitereracresize = true;
    // Clears the flag on every way out, early returns and exceptions included; left set, it would
    // block all later layouts of the page.
    struct TEnde {
        bool& f;
        ~TEnde() { f = false; }
    } ende{intabweitereracresize};
    auto X = [this](Integer n) { return Wert2ScreenX(n, eFontFaktorWidth); };
    // The buttons take the width of their captions.
    for (TqkBitBtn* b : {btnSaveCallbook, btnexterneCalldatensetup_, btnCallbooksuche_})
        if (b) {
            // The caption is measured on a bitmap's canvas with the button's own font, then gets a
            // padding of 8 on either side.
            TBitmap m;
            m.Canvas().Font().Assign(b->Font());
            b->SetWidth(m.Canvas().TextWidth(b->Caption()) + X(8) * 2);
        }
    if (eCBCall_) eCBCall_->SetWidth(X(80));
    if (btnCallbooksuche_ && eCBCall_) {
        btnCallbooksuche_->SetLeft(eCBCall_->Left() + eCBCall_->Width() + X(6));
        // Centres the field on the button, never above the page's edge: button top 4, height 24
        // and field height 20 give 4 + (24 - 20) / 2 = 6.
        eCBCall_->SetTop(std::max<Integer>(btnCallbooksuche_->Top() + (btnCallbooksuche_->Height() - eCBCall_->Height()) / 2, 0));
    }
    // Looked up by name and checked by type; without such a control the step is skipped.
    if (auto* mail = dynamic_cast<TControl*>(FindComponent(u"pEMail")); mail && btnCallbooksuche_) {
        mail->SetWidth(X(100));
        mail->SetHeight(btnCallbooksuche_->Height());
        mail->SetTop(btnCallbooksuche_->Top());
        mail->SetLeft(btnCallbooksuche_->Left() + btnCallbooksuche_->Width() + X(6));
        if (lemailadresse_) lemailadresse_->Font().SetSize(RemFontX(1, nullptr));
    }
    if (btnSaveCallbook && btnexterneCalldatensetup_)
        btnexterneCalldatensetup_->SetLeft(btnSaveCallbook->Left() + btnSaveCallbook->Width() + X(6));
    // The address fills the page between the search row and the bottom pane.
    if (eCBQTH && btnCallbooksuche_) {
        const Integer oben = btnCallbooksuche_->Top() + btnCallbooksuche_->Height() + X(6);
        const Integer unten = panelcallbookunten_ && panelcallbookunten_->Visible() ? panelcallbookunten_->Top() : tabWeitereRAC->ClientHeight();
        // The field's left edge serves as margin on both sides: a page 300 wide with a left edge
        // of 6 gives a width of 288. Width and height stop at 0 on a tiny page.
        eCBQTH->SetBounds(eCBCall_ ? eCBCall_->Left() : 0, oben,
                          std::max<Integer>(tabWeitereRAC->ClientWidth() - 2 * (eCBCall_ ? eCBCall_->Left() : 0), 0),
                          std::max<Integer>(unten - oben - X(4), 0));
    }
    if (!panelcallbookunten_ || !panelcallbookunten_->Visible()) return;
    TqkHorizSplitView& s = *panelcallbookunten_;
    s.SetWidth(tabWeitereRAC->ClientWidth());
    // The opened height follows the buttons: top 4, height 24 and 5 below make 33. Without the
    // button the present height is its own target, so the method ends at the next test.
    const Integer soll = btnexterneCalldatensetup_ ? btnexterneCalldatensetup_->Top() + btnexterneCalldatensetup_->Height() + X(5)
                                                   : s.OpenedHeight();
    if (s.OpenedHeight() == soll) return;
    // A new opened height: closed without animation and opened again without activating the pane.
    const bool offen = s.Opened();
    const bool animation = s.UseAnimation;
    // Remembered because closing and opening run CallbookVorAnimation, which hides this strip.
    const bool minSichtbar = panelcallbookuntenmin_ && panelcallbookuntenmin_->Visible();
    s.UseAnimation = false;
    if (offen) s.Close(true);
    s.SetHeight(soll);
    if (offen) {
        // Consumed by CallbookNachAnimation, which skips the activation once and resets the flag.
        // Without it a mere resize would activate this pane.
        keinActivateBeiCallbookOpen = true;
        s.Open(true);
    }
    s.UseAnimation = animation;
    if (panelcallbookuntenmin_) panelcallbookuntenmin_->SetVisible(minSichtbar);
}

// Hides both strips for the movement in either direction; the flag only goes into the trace.
void TLogEingabeAM::CallbookVorAnimation(bool oeffnen) {
    LEZusatzTrace(String(u"TLogEingabeAM.CallbookVorAnimation ") + (oeffnen ? u"ja" : u"nein"));
    if (panelcallbookuntenmin_) panelcallbookuntenmin_->SetVisible(false);
    if (panelcallbookbuttons) panelcallbookbuttons->SetVisible(false);
}

// After closing, the buttons stay hidden. After opening, they and the mail control are shown
// before the layout runs, so that it works with the final visibility.
void TLogEingabeAM::CallbookNachAnimation(bool geoeffnet) {
    LEZusatzTrace(String(u"TLogEingabeAM.CallbookNachAnimation ") + (geoeffnet ? u"ja" : u"nein"));
    if (!geoeffnet) {
        if (panelcallbookbuttons) panelcallbookbuttons->SetVisible(false);
        return;
    }
    // The label shows only while the address field does not.
    if (lemailadresse_ && eemailadresse_) lemailadresse_->SetVisible(!eemailadresse_->Visible());
    if (panelcallbookbuttons) panelcallbookbuttons->SetVisible(true);
    if (auto* mail = dynamic_cast<TControl*>(FindComponent(u"pEMail"))) mail->SetVisible(true);
    if (!keinActivateBeiCallbookOpen) ActivateFenster(efWeitere, false, true);
    // Reset on every opening, so that the next one by the user activates the pane again.
    keinActivateBeiCallbookOpen = false;
    tabWeitereRACResize(tabWeitereRAC);
}

// Outside the tabs layout the four entry pages get their tabs back; in the tabs layout their
// visibility is left as it is. The call-book page is not touched in either case. A missing
// LEControlLayout counts as not tabs.
void TLogEingabeAM::WeitereSeitenNachLayout() {
    const bool tabs = LEControlLayout && LEControlLayout->LEFelderLayout() == eLEFelderLayoutTabs;
    if (!tabs)
        for (TTabSheet* t : {tabweitereCall, tabWeitereLog, tabWeitereNotiz, tabweitereStation})
            if (t) t->SetTabVisible(true);
    // The resize handlers are called directly, because a layout change need not alter a size and
    // so might not trigger them.
    if (tabWeitereNotiz && tabWeitereNotiz->OnResize) tabWeitereNotiz->OnResize(tabWeitereNotiz);
    tabWeitereRACResize(tabWeitereRAC);
    pcontrolweitereResize(pcontrolweitere);
}

// Replaces the former address, so an empty list leaves the memo empty. The call is entered even
// when there is no memo. No search is started and no page is brought to the front.
void TLogEingabeAM::ZeigeCallbookSeite(const String& call, const std::vector<String>& zeilen) {
    if (eCBCall_) eCBCall_->SetText(call);
    if (!eCBQTH) return;
    eCBQTH->Lines().Clear();
    for (const String& z : zeilen) eCBQTH->Lines().Add(z);
}
