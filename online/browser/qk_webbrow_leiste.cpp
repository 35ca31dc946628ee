// The browser panel's button bar and title line: the buttons with their flags and order, the
// address box's own row on narrow panels, the strip the bar shrinks to, the hover display of the
// navigation buttons, the title line's colours and the sizes after a zoom. UI thread only.
#include "online/browser/qk_webbrow.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/panes/logeingam_fkt.h"
#include "foundation/dictionary.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/gradient.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>

namespace {

// Builds one bare row of the bar: no bevels, no caption, 22 units high and not yet scaled. The
// owner frees it, the parent shows it. AnpassungnachZoom sets the scaled height later for the
// three rows it knows.
TqkPaintPanel* Reihe(TComponent* owner, TWinControl* parent, TAlign align, const String& name) {
    auto* p = new TqkPaintPanel(owner);
    p->SetName(name);
    p->SetParent(parent);
    p->SetBevelOuter(bvNone);
    p->SetBevelInner(bvNone);
    p->SetShowCaption(false);
    p->SetHeight(22);
    p->SetAlign(align);
    return p;
}

}  // namespace

// Answers false as long as there is no settings object, because the test of oSetups comes first
// and KV7Fkt is then not asked.
bool TqkWebbrow::NurNeu() { return oSetups && KV7Fkt(eKV7FktNurNeuLayout); }

// Scales a design measure to the screen through the owning form, with its height factor if hoehe
// is set and its width factor otherwise. If the owner is no TqkForm the value comes back unscaled,
// so callers can use S without a check of their own.
Integer TqkWebbrow::S(Integer wert, bool hoehe) const {
    auto* f = dynamic_cast<TqkForm*>(Owner());
    if (!f) return wert;
    return f->Wert2ScreenX(wert, false, hoehe ? eFontFaktorHeight : eFontFaktorWidth);
}

// Creates the child controls, wires their events and calls Flagroutine last. That order matters:
// Flagroutine and ButtonReihenfolge use the buttons, the address box and the rows without a null
// check. The controls belong to the panel, which frees them.
void TqkWebbrow::BaueLeiste() {
    shapebuttonswebbrowser = new TShape(this);
    shapebuttonswebbrowser->SetParent(this);
    shapebuttonswebbrowser->Pen().SetColor(clSilver);
    shapebuttonswebbrowser->Brush().SetColor(clSilver);
    shapebuttonswebbrowser->SetHeight(1);
    shapebuttonswebbrowser->SetVisible(false);

    panelbuttonswebbrowser = Reihe(this, this, alTop, u"panelbuttonswebbrowser");
    panelbuttonswebbrowser->SetTop(0);
    panelbuttonswebbrowser->SetParentColor(true);
    // The handler may already fire while the bar is being built. Reihe has set alTop by then and
    // Streifen returns for anything but alNone, so it doesn't reach the button pointers that are
    // still unset.
    panelbuttonswebbrowser->OnResize = [this](TObject*) { Streifen(); };
    buttonzeile1 = Reihe(this, panelbuttonswebbrowser, alTop, u"buttonzeile1");
    buttonzeile1->SetVisible(false);
    buttonzeile2 = Reihe(this, panelbuttonswebbrowser, alBottom, u"buttonzeile2");
    // Fills what the buttons leave free in the second row. On wide panels it holds the address
    // box.
    panelewebbrowser = Reihe(this, buttonzeile2, alClient, u"panelewebbrowser");

    // One row of the button table: feld is the address of the member that receives the new button,
    // kind and kv5 are its two looks, ml and mr its left and right margins in design units.
    struct TKnopf {
        TqkBitBtn** feld;
        Integer breite;
        const char16_t* hint;
        TqkBitBtnKind kind, kv5;
        Integer ml, mr;
        TAlign align;
    };
    // The margins here appear again in AnpassungnachZoom, which sets them scaled, so a change must
    // be made in both places. The large-window button goes to the right in the new layout and then
    // stays out of the left-hand ordering.
    const TKnopf knoepfe[] = {
        {&btnwebbrowserzurueck, 22, u"Zurück", bkKZurueck, bkKZurueck, 10, 3, alLeft},
        {&btnwebbrowservorwaerts, 22, u"Vorwärts", bkKVorwaerts, bkKVorwaerts, 3, 3, alLeft},
        {&btnwebbrowserabbruch, 22, u"Abbrechen", bkKAbbruch, bkKAbbruch, 0, 0, alLeft},
        {&BtnWebbrowserSchliessenUnten, 22, u"Browser schliessen", bkKSchliessen, bkKClose, 0, 0, alRight},
        {&btnwebbrowserreset, 22, u"Aktualisieren", bkKReset, bkKReset, 3, 3, alLeft},
        {&btnwebbrowseredit, 22, u"Webbrowser zur Dateneingabe freigeben", bkKEditUp, bkKEditUp, 3, 3, alLeft},
        {&btnwebbrowserfavoriten, 32, u"Favoriten", bkKFAV, bkKFAV, 5, 5, alLeft},
        {&btnwebbrowserextern, 22, u"großes Webbrowserfenster öffnen", bkKOption, bkKZoom, 5, 5, NurNeu() ? alRight : alLeft},
        {&btnwebbrowsereinstellungen, 25, u"Webbrowser-Einstellungen", bkKOption, bkKOption, 5, 10, alLeft},
    };
    for (const TKnopf& k : knoepfe) {
        auto* b = new TqkBitBtn(this);
        b->SetParent(buttonzeile2);
        b->SetWidth(k.breite);
        b->SetHeight(22);
        b->SetHint(Uebersetze(k.hint));
        b->SetShowHint(true);
        b->SetqkKind(k.kind);
        b->SetqkKindKv5(k.kv5);
        b->SetAlignWithMargins(true);
        b->Margins().SetBounds(k.ml, 0, k.mr, 0);
        b->SetAlign(k.align);
        *k.feld = b;
    }
    // Controls with the same alignment are placed in the order of their Left values, so this is a
    // sort position and not a final coordinate. ButtonReihenfolge sets it again.
    btnwebbrowserfavoriten->SetLeft(100);
    btnwebbrowseredit->qkVirtSchrift = true;
    btnwebbrowsereinstellungen->OhnePfeil = true;
    if (NurNeu())
        for (TqkBitBtn* b : {btnwebbrowserzurueck, btnwebbrowservorwaerts, btnwebbrowserreset, btnwebbrowserextern,
                             btnwebbrowsereinstellungen})
            b->qkVirtSchrift = true;
    btnwebbrowserzurueck->OnClick = [this](TObject*) { Zurueck(); };
    btnwebbrowservorwaerts->OnClick = [this](TObject*) { Vorwaerts(); };
    btnwebbrowserabbruch->OnClick = [this](TObject*) { Abbruch(); };
    // The panel doesn't close itself. It makes the browser usable again and passes the wish on to
    // the owner, if one has set a handler; the close button of the title line does the same.
    BtnWebbrowserSchliessenUnten->OnClick = [this](TObject*) {
        FreigabeWebbrowser(true);
        if (onBtnObenschliessenClick) onBtnObenschliessenClick(this);
    };
    btnwebbrowserreset->OnClick = [this](TObject*) { Reload(); };
    btnwebbrowseredit->OnClick = [this](TObject* s) { btnwebbrowsereditClick(s); };
    // The menu is attached at the click and not while building, because popupfavoriten may be set
    // by the owner only later. Without a menu the click just frees the browser.
    btnwebbrowserfavoriten->OnClick = [this](TObject*) {
        FreigabeWebbrowser(true);
        if (popupfavoriten) btnwebbrowserfavoriten->SetqkMenue(popupfavoriten);
    };
    btnwebbrowserextern->OnClick = [this](TObject*) {
        FreigabeWebbrowser(true);
        ShowWebbrowExtern(String(), String());
    };
    btnwebbrowsereinstellungen->OnClick = [this](TObject*) {
        FreigabeWebbrowser(true);
        if (onBtnEinstellungenClick) onBtnEinstellungenClick(this);
    };

    ewebbrowser = new TComboBox(this);
    ewebbrowser->SetParent(panelewebbrowser);
    // These bounds count only while the box has no alignment. The first btnwebbrowsereditClick
    // moves it into a row with alClient, and from then on AnpassungnachZoom leaves its bounds
    // alone.
    ewebbrowser->SetBounds(188, 0, 229, 18);
    ewebbrowser->Font().SetName(u"Arial");
    if (oSetups) ewebbrowser->Font().SetSize(Setups().GetFontSize());
    // Starts hidden and is opened by btnwebbrowsereditClick; Flagroutine can hide it but not show
    // it.
    ewebbrowser->SetVisible(false);
    ewebbrowser->OnEnter = [this](TObject*) { FreigabeWebbrowser(true); };
    ewebbrowser->OnClick = [this](TObject*) { FreigabeWebbrowser(true); };
    // Enter (key 13) opens the text as typed. Checking the address is left to NavigateTo.
    ewebbrowser->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
        if (key == 13) NavigateTo(ewebbrowser->Text());
    };

    panelwebbrowseroben = Reihe(this, this, alTop, u"panelwebbrowseroben");
    panelwebbrowseroben->SetTop(0);
    GradientWebbrowserCaption = new TSRGradient(this);
    GradientWebbrowserCaption->SetParent(panelwebbrowseroben);
    GradientWebbrowserCaption->SetAlign(alClient);
    GradientWebbrowserCaption->SetStartColor(clNavy);
    GradientWebbrowserCaption->SetEndColor(clBlue);
    GradientWebbrowserCaption->SetDirection(gdDownRight);
    GradientWebbrowserCaption->SetStepWidth(1);
    GradientWebbrowserCaption->SetStyle(gsVertical);
    GradientWebbrowserCaption->SetBuffered(true);
    GradientWebbrowserCaption->SetCursor(crHandPoint);
    lCaptionWebbrowser = new TLabel(this);
    lCaptionWebbrowser->SetParent(panelwebbrowseroben);
    lCaptionWebbrowser->SetAutoSize(false);
    lCaptionWebbrowser->SetBounds(8, 3, 108, 16);
    lCaptionWebbrowser->SetCaption(u"Webbrowser");
    lCaptionWebbrowser->Font().SetName(u"Arial");
    lCaptionWebbrowser->Font().SetHeight(-13);
    lCaptionWebbrowser->Font().SetColor(clYellow);
    lCaptionWebbrowser->SetTransparent(true);
    lCaptionWebbrowser->SetCursor(crHandPoint);
    // Takes the label out of the visual style's drawing, so that the font colour set here and in
    // AnpassungTitel is the one that shows.
    lCaptionWebbrowser->SetStyleElements(0);
    ShapeWebbrowserCaption = new TShape(this);
    ShapeWebbrowserCaption->SetParent(panelwebbrowseroben);
    ShapeWebbrowserCaption->SetAlign(alClient);
    // The frame lies over the whole title line, so its inside must stay clear or the gradient
    // would be covered.
    ShapeWebbrowserCaption->Brush().SetStyle(bsClear);
    ShapeWebbrowserCaption->Pen().SetColor(clRed);
    ShapeWebbrowserCaption->SetCursor(crHandPoint);
    btnWebbrowserObenschliessen = new TqkBitBtn(this);
    // In the new layout the button sits in the title line and is placed by that line's OnResize.
    // Otherwise it joins the second button row and is aligned right there, which is why OnResize
    // checks the parent first.
    btnWebbrowserObenschliessen->SetParent(NurNeu() ? static_cast<TWinControl*>(panelwebbrowseroben) : buttonzeile2);
    btnWebbrowserObenschliessen->SetHint(Uebersetze(u"Webbrowser schließen"));
    btnWebbrowserObenschliessen->SetShowHint(true);
    btnWebbrowserObenschliessen->SetqkKind(bkKSchliessen);
    btnWebbrowserObenschliessen->SetqkKindKv5(bkKClose);
    btnWebbrowserObenschliessen->SetBounds(0, 3, 16, 16);
    if (!NurNeu()) btnWebbrowserObenschliessen->SetAlign(alRight);
    btnWebbrowserObenschliessen->OnClick = [this](TObject*) {
        FreigabeWebbrowser(true);
        if (onBtnObenschliessenClick) onBtnObenschliessenClick(this);
    };
    lwebbrowseraktivieren = new TLabel(this);
    lwebbrowseraktivieren->SetParent(panelwebbrowseroben);
    lwebbrowseraktivieren->SetCaption(Uebersetze(u"aktivieren"));
    lwebbrowseraktivieren->Font().SetColor(clWhite);
    lwebbrowseraktivieren->Font().SetStyle(fsUnderline);
    lwebbrowseraktivieren->SetTransparent(true);
    lwebbrowseraktivieren->SetTop(5);
    lwebbrowseraktivieren->SetCursor(crHandPoint);
    // The system browser has no page to lock, so there is nothing to activate.
    lwebbrowseraktivieren->SetVisible(false);
    // A click on the title line does the same as the edit button: it opens or closes the address
    // box.
    for (TControl* c : std::initializer_list<TControl*>{GradientWebbrowserCaption, lCaptionWebbrowser, lwebbrowseraktivieren})
        c->OnClick = [this](TObject* s) { btnwebbrowsereditClick(s); };
    // A VCL TShape publishes no OnClick, so the frame answers to the mouse button going down
    // instead.
    ShapeWebbrowserCaption->OnMouseDown = [this](TObject* s, TMouseButton, TShiftState, Integer, Integer) {
        btnwebbrowsereditClick(s);
    };
    panelwebbrowseroben->OnResize = [this](TObject*) {
        const Integer w = panelwebbrowseroben->ClientWidth();
        if (btnWebbrowserObenschliessen->Parent() == panelwebbrowseroben && btnWebbrowserObenschliessen->Visible())
            btnWebbrowserObenschliessen->SetLeft(w - btnWebbrowserObenschliessen->Width() - 2);
        lwebbrowseraktivieren->SetLeft(w - lwebbrowseraktivieren->Width() - 70);
    };
    // The title line stays hidden until SetShowTitel turns it on.
    panelwebbrowseroben->SetVisible(false);

    paneltrennerlinks = new TqkPanel(this);
    paneltrennerlinks->SetParent(this);
    paneltrennerlinks->SetBevelOuter(bvNone);
    paneltrennerlinks->SetWidth(1);
    paneltrennerlinks->SetAlign(alLeft);
    Flagroutine();
}

// Lets the base class lay out first and then renews the heights of wrapped labels, but only if the
// width has changed, since a new height alone doesn't alter the wrapping.
void TqkWebbrow::Resize() {
    TqkWebbrowSystem::Resize();
    if (ClientWidth() == breiteGewrappt_) return;
    // Stored before the loop: if a label's new height leads to another Resize at the same width,
    // that call stops at the check above.
    breiteGewrappt_ = ClientWidth();
    // Off and on again: an auto-sized label with word wrap takes its height for its present width.
    for (Integer i = 0; i < ControlCount(); ++i)
        if (auto* l = dynamic_cast<TLabel*>(Controls(i)); l && l->AutoSize() && l->WordWrap()) {
            l->SetAutoSize(false);
            l->SetAutoSize(true);
        }
}

// Keeps the wish in the flag and lets Flagroutine apply it, so the single buttons are set from
// their flags at the same time.
void TqkWebbrow::SetShowButtons(bool v) {
    Fpanelbuttonswebbrowservisible = v;
    Flagroutine();
}

void TqkWebbrow::SetShowTitel(bool v) {
    panelwebbrowseroben->SetVisible(v);
    Invalidate();
}

// Can be asked before the title line has been built and then answers false.
bool TqkWebbrow::ShowTitel() const { return panelwebbrowseroben && panelwebbrowseroben->Visible(); }

// Carries the stored visibility flags over to the controls and then restores the order. Code that
// changes a flag has to come through here, or through HoverTimer, before the change shows.
void TqkWebbrow::Flagroutine() {
    // Only ever hides the box. An open box stays open if its flag allows it, a closed one stays
    // closed until btnwebbrowsereditClick.
    ewebbrowser->SetVisible(FeWebbrowservisible && ewebbrowser->Visible());
    btnwebbrowserzurueck->SetVisible(FbtnWebbrowserzurueckvisible);
    btnwebbrowservorwaerts->SetVisible(FbtnWebbrowserVorwaertsvisible);
    BtnWebbrowserSchliessenUnten->SetVisible(FBtnWebbrowserSchliessenUntenvisible);
    btnwebbrowserreset->SetVisible(FbtnWebbrowserResetvisible);
    btnwebbrowseredit->SetVisible(FbtnWebbrowserEditvisible);
    btnwebbrowserextern->SetVisible(FbtnWebbrowserExternvisible);
    btnwebbrowserfavoriten->SetVisible(FbtnWebbrowserFavoritenvisible);
    btnwebbrowsereinstellungen->SetVisible(FbtnWebbrowsereinstellungenvisible);
    // The stop button has no flag in this method and goes off with each call.
    btnwebbrowserabbruch->SetVisible(false);
    panelbuttonswebbrowser->SetVisible(Fpanelbuttonswebbrowservisible);
    ButtonReihenfolge();
}

// Fixes the order of the buttons through their Left values, which the alignment uses for sorting.
void TqkWebbrow::ButtonReihenfolge() {
    // Each button set to -1 moves in front of those already placed, so the list runs from right to
    // left: the back button comes last and ends up before the others. Buttons aligned right are
    // skipped.
    for (TqkBitBtn* b : {btnwebbrowseredit, btnwebbrowserextern, btnwebbrowsereinstellungen, btnwebbrowserfavoriten,
                         btnwebbrowserreset, btnwebbrowserabbruch, btnwebbrowservorwaerts, btnwebbrowserzurueck})
        if (b->Align() == alLeft) b->SetLeft(-1);
    // A large Left puts the close button at the outer end of the right-aligned group.
    BtnWebbrowserSchliessenUnten->SetLeft(1000);
    btnwebbrowserfavoriten->SetLeft(100);
    // Comes after the loop, so that the settings button finally stands in front of the back
    // button.
    btnwebbrowsereinstellungen->SetLeft(0);
    shapebuttonswebbrowser->SetAlign(panelbuttonswebbrowser->Align());
    // The thin line takes the bar's alignment and sorts itself to the side facing the page. For a
    // bar at the top with Top 0 it gets 100 and lands below it; for one at the bottom with Top 378
    // it gets 278 and lands above it.
    shapebuttonswebbrowser->SetTop(panelbuttonswebbrowser->Top() + (panelbuttonswebbrowser->Align() == alBottom ? -100 : 100));
}

// Opens or closes the address box. Below a scaled width of 800 the box gets a row of its own and
// the bar becomes two rows high; from there on it shares the button row. HoverTimer also calls
// this to close an open box.
void TqkWebbrow::btnwebbrowsereditClick(TObject*) {
    FreigabeWebbrowser(true);
    const Integer rand = S(20);
    if (Width() < S(800)) {
        // On narrow panels the visibility of the first row is the state that gets toggled, and the
        // box follows it.
        const bool zeigen = !buttonzeile1->Visible();
        buttonzeile1->SetVisible(zeigen);
        ewebbrowser->SetVisible(zeigen);
        if (zeigen) {
            // Unless the bar stands at the bottom, the two rows swap sides so that the buttons
            // keep their place at the top and the address row opens beneath them. At the bottom
            // the address row stays above the buttons, as built.
            if (panelbuttonswebbrowser->Align() != alBottom) {
                buttonzeile1->SetAlign(alBottom);
                buttonzeile2->SetAlign(alTop);
            }
            // The rows are aligned inside the bar, so the bar must grow to hold both: unscaled 22
            // + 22 = 44. Closing takes it back to the second row's height.
            panelbuttonswebbrowser->SetHeight(buttonzeile1->Height() + buttonzeile2->Height());
            ewebbrowser->SetParent(buttonzeile1);
            ewebbrowser->SetAlignWithMargins(true);
            ewebbrowser->Margins().SetBounds(rand, 0, rand, 0);
            ewebbrowser->SetAlign(alClient);
            ewebbrowser->SetVisible(true);
        } else {
            panelbuttonswebbrowser->SetHeight(buttonzeile2->Height());
        }
        return;
    }
    // On wide panels the box moves into the room between the buttons, and its own visibility is
    // what gets toggled.
    buttonzeile1->SetVisible(false);
    ewebbrowser->SetParent(panelewebbrowser);
    ewebbrowser->SetAlignWithMargins(true);
    ewebbrowser->Margins().SetBounds(rand, 0, rand, 0);
    ewebbrowser->SetAlign(alClient);
    ewebbrowser->SetVisible(!ewebbrowser->Visible());
}

// Puts the input focus on the address box through the form that GetSkalForm returns. A box that
// can't take the focus, for instance a hidden one, is left alone.
void TqkWebbrow::AktiviereEdit(TqkForm* f) {
    if (!ewebbrowser || !f || !ewebbrowser->CanFocus()) return;
    if (TqkForm* s = f->GetSkalForm()) s->SetActiveControl(ewebbrowser);
}

void TqkWebbrow::setTitle(const String& s) { lCaptionWebbrowser->SetCaption(s); }

// Sets the size of the free-standing bar. It has work to do only after setschalterleisteausblenden
// has taken the alignment away; an aligned bar is sized by its parent.
void TqkWebbrow::Streifen() {
    // SetBounds below fires the bar's OnResize, which calls this method again. The flag ends that
    // second call at once.
    if (streifenLaeuft_ || panelbuttonswebbrowser->Align() != alNone) return;
    streifenLaeuft_ = true;
    const Integer h = panelbuttonswebbrowser->Height();
    TqkBitBtn* e = btnwebbrowsereinstellungen;
    TqkBitBtn* c = BtnWebbrowserSchliessenUnten;
    // The back button's visibility tells whether the bar is open: open, it spans the panel; shut,
    // it shrinks to a strip, at the left in the new layout and at the right in the old.
    if (btnwebbrowserzurueck->Visible())
        panelbuttonswebbrowser->SetBounds(0, 0, ClientWidth(), h);
    else if (NurNeu())
        panelbuttonswebbrowser->SetBounds(0, 0, e->Width() + 2 * e->Margins().Right(), h);
    else {
        // The strip is as wide as the close button with its margins. Unscaled that is 22 + 0 + 0 =
        // 22, so on a panel 640 wide it starts at 618.
        const Integer w = c->Width() + c->Margins().Left() + c->Margins().Right();
        panelbuttonswebbrowser->SetBounds(ClientWidth() - w, 0, w, h);
    }
    if (NurNeu() && e->Visible() && btnwebbrowserfavoriten->Visible()) {
        e->SetLeft(0);
        // The room left beside the settings button, the large-window button and the group from
        // back to favourites. With a row of 640 and a group of 200 this is 640 - 22 - 25 - 200 =
        // 393, so the group gets a left margin of 196 and stands in the middle. On a row too
        // narrow the margin is 0.
        const Integer rest = buttonzeile2->Width() - btnwebbrowserextern->Width() - e->Width() -
                             (btnwebbrowserfavoriten->Left() + btnwebbrowserfavoriten->Width() - btnwebbrowserzurueck->Left());
        btnwebbrowserzurueck->Margins().SetLeft(std::max<Integer>(0, rest / 2));
    }
    streifenLaeuft_ = false;
}

// Turns the bar into a strip that opens under the mouse. With false only the flag is stored; the
// alignment and the buttons stay as they are.
void TqkWebbrow::setschalterleisteausblenden(bool b) {
    schalterleisteausblenden = b;
    if (!b) return;
    panelbuttonswebbrowser->SetAlign(alNone);
    // The settings button is missing from this list on purpose of the strip: it is what stays
    // visible in it. The hiding must come before Streifen, which reads the back button to choose
    // the width.
    for (TqkBitBtn* k : {btnwebbrowserabbruch, BtnWebbrowserSchliessenUnten, btnwebbrowserzurueck, btnwebbrowservorwaerts,
                         btnwebbrowserreset, btnwebbrowserfavoriten, btnwebbrowseredit, btnwebbrowserextern})
        k->SetVisible(false);
    Streifen();
    // Without an alignment the bar lies over the page instead of beside it, so it has to be in
    // front.
    panelbuttonswebbrowser->BringToFront();
}

// Notes whether the bar should open or shut and lets HoverTimer do it 200 ms later. The timer's
// Tag holds the wish, 1 for open and 0 for shut. Shutting before the first opening does nothing,
// since no timer exists yet.
void TqkWebbrow::Zeigepanelbuttonswebbrowser(bool zeigen) {
    if (zeigen) {
        if (!timerpanelbuttonsvisible) {
            timerpanelbuttonsvisible = std::make_unique<TTimer>(nullptr);
            timerpanelbuttonsvisible->SetEnabled(false);
            timerpanelbuttonsvisible->SetInterval(200);
            timerpanelbuttonsvisible->OnTimer = [this](TObject*) { HoverTimer(); };
        }
        // Repeating the same wish doesn't restart the wait, so a steady stream of mouse moves
        // can't put the opening off.
        if (timerpanelbuttonsvisible->Tag() == 1) return;
        timerpanelbuttonsvisible->SetTag(1);
    } else {
        if (!timerpanelbuttonsvisible || timerpanelbuttonsvisible->Tag() == 0) return;
        timerpanelbuttonsvisible->SetTag(0);
    }
    // Off and on starts the 200 ms afresh. If the mouse leaves again within that time, the wish to
    // shut replaces the one to open and the bar doesn't flicker.
    timerpanelbuttonsvisible->SetEnabled(false);
    timerpanelbuttonsvisible->SetEnabled(true);
}

// Carries out the wish in Tag once per start of the timer. The back button stands for the bar's
// present state, so a wish that is already met changes no button.
void TqkWebbrow::HoverTimer() {
    timerpanelbuttonsvisible->SetEnabled(false);
    TqkBitBtn* acht[] = {btnwebbrowserabbruch, BtnWebbrowserSchliessenUnten, btnwebbrowserzurueck, btnwebbrowservorwaerts,
                         btnwebbrowserreset, btnwebbrowseredit, btnwebbrowserfavoriten, btnwebbrowserextern};
    if (timerpanelbuttonsvisible->Tag() == 1 && !btnwebbrowserzurueck->Visible()) {
        btnwebbrowserabbruch->SetVisible(false);
        BtnWebbrowserSchliessenUnten->SetVisible(FBtnWebbrowserSchliessenUntenvisible);
        btnwebbrowserzurueck->SetVisible(FbtnWebbrowserzurueckvisible);
        btnwebbrowservorwaerts->SetVisible(FbtnWebbrowserVorwaertsvisible);
        btnwebbrowserreset->SetVisible(FbtnWebbrowserResetvisible);
        btnwebbrowseredit->SetVisible(FbtnWebbrowserEditvisible);
        btnwebbrowserfavoriten->SetVisible(FbtnWebbrowserFavoritenvisible);
        btnwebbrowserextern->SetVisible(FbtnWebbrowserExternvisible);
        // Rising values of 1000, 2000 and so on to 5000 give the alignment the order from left to
        // right; the settings button then goes in front with 0.
        Integer links = 1000;
        for (TqkBitBtn* b : {btnwebbrowserzurueck, btnwebbrowservorwaerts, btnwebbrowserreset, btnwebbrowseredit,
                             btnwebbrowserfavoriten}) {
            b->SetLeft(links);
            links += 1000;
        }
        btnwebbrowsereinstellungen->SetLeft(0);
        panelbuttonswebbrowser->BringToFront();
    } else if (timerpanelbuttonsvisible->Tag() == 0 && btnwebbrowserzurueck->Visible()) {
        btnwebbrowsereinstellungen->Invalidate();
        for (TqkBitBtn* b : acht) b->SetVisible(false);
        // Closes an open address box as well. This must happen before Streifen, which takes over
        // the bar's height and would otherwise keep that of two rows.
        if (ewebbrowser->Visible()) btnwebbrowsereditClick(this);
    }
    Streifen();
}

// Passes the colours to the base class and then to the longer overload, which colours this panel's
// own title line. The second colour serves there as the font colour.
void TqkWebbrow::AnpassungTitel(TColor caption, TColor linieOderSchrift, TColor verlauf1, TColor verlauf2, TColor knoepfe,
                                bool aktiv, Byte titelstil) {
    TqkWebbrowSystem::AnpassungTitel(caption, linieOderSchrift, verlauf1, verlauf2, knoepfe, aktiv, titelstil);
    AnpassungTitel(caption, linieOderSchrift, verlauf1, verlauf2, knoepfe, aktiv, NurNeu(), Integer(0));
}

void TqkWebbrow::AnpassungTitel(TColor pColor, TColor lColor, TColor gcolor1, TColor gcolor2, TColor bcolor, bool btnAktiv,
                                bool kv5, Integer) {
    // Colours may arrive before the title line has been built; there is nothing to paint then.
    if (!panelwebbrowseroben) return;
    panelwebbrowseroben->SetParentColor(false);
    panelwebbrowseroben->SetColor(pColor);
    GradientWebbrowserCaption->SetStartColor(gcolor1);
    GradientWebbrowserCaption->SetEndColor(gcolor2);
    lCaptionWebbrowser->Font().SetColor(lColor);
    btnWebbrowserObenschliessen->SetqkDeaktiviert(!btnAktiv);
    if (kv5) {
        ShapeWebbrowserCaption->Pen().SetColor(pColor);
        if (panelbuttonswebbrowser->ParentColor()) {
            panelbuttonswebbrowser->SetParentColor(false);
            panelbuttonswebbrowser->SetColor(bcolor);
            panelbuttonswebbrowser->SetParentColor(true);
        }
        paneltrennerlinks->SetParentColor(false);
        paneltrennerlinks->SetColor(pColor);
        lwebbrowseraktivieren->Font().SetColor(lColor);
    } else {
        ShapeWebbrowserCaption->SetVisible(false);
        GradientWebbrowserCaption->SetStyle(TGradStyle(7));
    }
    // The cast below relies on this check of the owner. The row is laid out first, because the
    // loop afterwards reads the row's font colour.
    if (TLogeingamFkt::FormIstLE(Owner()) && oLogeingamFkt) {
        const Byte wann = btnAktiv ? 2 : 1;
        LogeingamFkt().DoLayoutPanelOben(static_cast<TqkForm*>(Owner()), buttonzeile2, wann, efWebBrowserHaupt1);
        for (Integer i = 0; i < buttonzeile2->ControlCount(); ++i) {
            auto* b = dynamic_cast<TqkBitBtn*>(buttonzeile2->Controls(i));
            if (!b) continue;
            // With the style's font element removed a button draws its text in its own colour,
            // here that of the row. When inactive the element is put back and the style decides
            // again. Children that are no buttons are passed over.
            if (wann == 2) {
                b->SetStyleElements(b->StyleElements() & ~TStyleElements(seFont));
                b->Font().SetColor(buttonzeile2->Font().Color());
            } else {
                b->SetStyleElements(b->StyleElements() | seFont);
            }
        }
    }
    Invalidate();
}

// Sets sizes and margins from the unscaled design numbers rather than from the present ones, so
// that repeated zooming doesn't add up rounding errors. Without a TqkForm as owner S returns the
// design numbers themselves.
void TqkWebbrow::AnpassungnachZoom() {
    for (TqkPaintPanel* p : {panelbuttonswebbrowser, buttonzeile1, buttonzeile2}) p->SetHeight(S(22, true));
    for (TqkBitBtn* b : {btnwebbrowserzurueck, btnwebbrowservorwaerts, btnwebbrowserabbruch, BtnWebbrowserSchliessenUnten,
                         btnwebbrowserreset, btnwebbrowseredit, btnwebbrowserextern})
        b->SetWidth(S(22));
    btnwebbrowserfavoriten->SetWidth(S(32));
    btnwebbrowsereinstellungen->SetWidth(S(25));
    struct TRand {
        TqkBitBtn* b;
        Integer l, r;
    };
    for (const TRand& m : {TRand{btnwebbrowserzurueck, 10, 3}, TRand{btnwebbrowservorwaerts, 3, 3}, TRand{btnwebbrowserreset, 3, 3},
                           TRand{btnwebbrowseredit, 3, 3}, TRand{btnwebbrowserfavoriten, 5, 5}, TRand{btnwebbrowserextern, 5, 5},
                           TRand{btnwebbrowsereinstellungen, 5, 10}})
        m.b->Margins().SetBounds(S(m.l), 0, S(m.r), 0);
    // Once aligned, the box gets its place from its row, and fixed bounds would only disturb that.
    if (ewebbrowser->Align() == alNone) ewebbrowser->SetBounds(S(188), 0, S(229), S(18, true));
    if (oSetups) {
        auto* f = dynamic_cast<TqkForm*>(Owner());
        ewebbrowser->Font().SetSize(f ? f->Wert2ScreenX(Setups().GetFontSize(), true, eFontfaktorSchrift) : Setups().GetFontSize());
    }
    btnwebbrowserfavoriten->SetLeft(S(100));
    lCaptionWebbrowser->SetBounds(S(8), S(3, true), S(108), S(16, true));
    btnWebbrowserObenschliessen->SetWidth(S(20));
    lwebbrowseraktivieren->SetLeft(panelwebbrowseroben->Width() - lwebbrowseraktivieren->Width() - S(70));
    if (auto* f = dynamic_cast<TqkForm*>(Owner())) {
        // The close button's font size is the source; the other buttons take over the result so
        // that they match.
        const Integer groesse = f->RemFontX(BtnWebbrowserSchliessenUnten->Font().Size(), nullptr);
        BtnWebbrowserSchliessenUnten->Font().SetSize(groesse);
        for (TqkBitBtn* b : {btnwebbrowserzurueck, btnwebbrowservorwaerts, btnwebbrowserreset, btnwebbrowsereinstellungen,
                             btnwebbrowserfavoriten, btnwebbrowseredit, btnwebbrowserextern})
            b->Font().SetSize(groesse);
    }
    // The back button's margin was set to its plain value above. In strip mode this call works out
    // the centring margin and the strip's width again from the new sizes.
    Streifen();
}

// Only for the new layout: the settings button opens the menu, and its click handler is dropped so
// that the owner's onBtnEinstellungenClick isn't called as well. In the old layout the click stays
// as it is.
void TqkWebbrow::SetEinstellungenMenue(TPopupMenu* p) {
    if (!NurNeu()) return;
    btnwebbrowsereinstellungen->SetqkMenue(p);
    btnwebbrowsereinstellungen->OnClick = nullptr;
}
